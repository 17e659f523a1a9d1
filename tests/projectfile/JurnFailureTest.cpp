// Why a project file did not read: the reader names what was wrong with each kind of bad file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/internal/CDV_VrimJurnFailure.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "support/TestSupport.h"

namespace jurn_failure_test {

namespace
{
// A small project as the program writes it, with the root's version given.
std::string Project(const char* version)
{
    return std::string("<xml version=\"1.0\" encoding=\"UTF-8\">\n") + "<quorvane version_major=\"" + version +
           "\" version_minor=\"1\" product=\"tarvelmax6\">\n"
           "<vrim5_data mat_wu=\"12000\" mat_hu=\"12000\">\n"
           "<pages current=\"0\">\n"
           "<page id=\"1\" name=\"A\" >\n"
           "<objects>\n"
           "</objects>\n"
           "</page>\n"
           "</pages>\n"
           "</vrim5_data>\n"
           "</quorvane>\n"
           "\n"
           "</xml>\n";
}

// The project cut off after its sixth line, as a copy that stopped half-way leaves it.
std::string Truncated()
{
    const std::string whole = Project("6");
    size_t end = 0;
    for (int line = 0; line < 6; ++line)
        end = whole.find('\n', end) + 1;
    return whole.substr(0, end);
}

const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89";

struct Case
{
    const char* name;
    std::string bytes;
    CDV_VrimJurnFailureKind kind;
    int64_t line;
    int64_t column;
    int64_t version;
    const char* detail;
};
}  // namespace

TEST(JurnFailure, EachBadFileGivesItsOwnReason)
{
    vrimtest::TempDir dir;
    const Case cases[] = {
        {"picture.jurn6", std::string(kPng, sizeof kPng - 1), CDV_VrimJurnFailureKind::NotXml, 0, 0, 0, ""},
        {"cut.jurn6", Truncated(), CDV_VrimJurnFailureKind::Damaged, 7, 1, 0, "no element found"},
        {"empty.jurn6", "", CDV_VrimJurnFailureKind::Empty, 0, 0, 0, ""},
        {"drawing.jurn6", "<?xml version=\"1.0\"?>\n<svg width=\"10\"/>\n", CDV_VrimJurnFailureKind::NotProject, 0, 0,
         0, "svg"},
        {"tag.jurn6", "<xml>\n<quorvane version_major=\"6\">\n<vrim5_data a=\"1\" a=\"2\"/>\n</quorvane></xml>\n",
         CDV_VrimJurnFailureKind::Damaged, 3, 19, 0, "duplicate attribute"},
    };
    for (const Case& c : cases)
    {
        const std::string file = dir.File(c.name);
        ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes)) << c.name;
        CDV_VrimDocument document(nullptr);
        CDV_VrimJurnReader reader;
        EXPECT_FALSE(reader.Read(CDV_Path(file), &document, 0)) << c.name;
        const CDV_VrimJurnFailure& failure = reader.GetFailure();
        EXPECT_EQ(failure.m_Kind, c.kind) << c.name;
        EXPECT_EQ(failure.m_nLine, c.line) << c.name;
        EXPECT_EQ(failure.m_nColumn, c.column) << c.name;
        EXPECT_EQ(failure.m_nVersion, c.version) << c.name;
        EXPECT_EQ(failure.m_strDetail, c.detail) << c.name;
    }
}

// Files of every version read, a newer program's as far as this one knows it; the reader says
// which version the file gave.
TEST(JurnFailure, TheFixtureReadsWholeWhateverItsVersion)
{
    vrimtest::TempDir dir;
    for (const char* version : {"6", "7", "8"})
    {
        const std::string file = dir.File(std::string("v") + version + ".jurn6");
        ASSERT_TRUE(vrimtest::WriteBytes(file, Project(version)));
        CDV_VrimDocument document(nullptr);
        CDV_VrimJurnReader reader;
        EXPECT_TRUE(reader.Read(CDV_Path(file), &document, 0)) << version;
        EXPECT_EQ(reader.GetFailure().m_Kind, CDV_VrimJurnFailureKind::None) << version;
        EXPECT_EQ(document.GetPageCount(), 1) << version;
        EXPECT_EQ(reader.GetFormatVersionRead(), std::stoll(version)) << version;
        EXPECT_EQ(reader.ReadNewerFormat(), std::string(version) == "8") << version;
    }
    // A newer file whose content this version could not read says so.
    const CDV_VrimJurnFailure newer = DiagnoseJurnFile(CDV_Path(dir.File("v8.jurn6")));
    EXPECT_EQ(newer.m_Kind, CDV_VrimJurnFailureKind::NewerVersion);
    EXPECT_EQ(newer.m_nVersion, 8);
    // A file the reader would take gives no fault of the file itself.
    EXPECT_EQ(DiagnoseJurnFile(CDV_Path(dir.File("v6.jurn6"))).m_Kind, CDV_VrimJurnFailureKind::Content);
}

TEST(JurnFailure, TheSystemsReasonsAreKept)
{
    vrimtest::TempDir dir;
    CDV_VrimJurnReader reader;
    CDV_VrimDocument document(nullptr);
    EXPECT_FALSE(reader.Read(CDV_Path(dir.File("gone.jurn6")), &document, 0));
    EXPECT_EQ(reader.GetFailure().m_Kind, CDV_VrimJurnFailureKind::Missing);

    const std::string folder = dir.File("folder.jurn6");
    ASSERT_TRUE(vrimtest::WriteBytes(folder + "/inside", "x"));
    EXPECT_FALSE(reader.Read(CDV_Path(folder), &document, 0));
    EXPECT_EQ(reader.GetFailure().m_Kind, CDV_VrimJurnFailureKind::Unreadable);
    EXPECT_EQ(reader.GetFailure().m_strDetail, "Is a directory");

    if (geteuid() != 0)  // the superuser reads any file
    {
        const std::string locked = dir.File("locked.jurn6");
        ASSERT_TRUE(vrimtest::WriteBytes(locked, Project("6")));
        ASSERT_EQ(chmod(locked.c_str(), 0), 0);
        EXPECT_FALSE(reader.Read(CDV_Path(locked), &document, 0));
        EXPECT_EQ(reader.GetFailure().m_Kind, CDV_VrimJurnFailureKind::Unreadable);
        EXPECT_EQ(reader.GetFailure().m_strDetail, "Permission denied");
    }
}

}  // namespace jurn_failure_test

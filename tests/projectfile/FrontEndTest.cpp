// Choice of the version class by file extension.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace front_end_test {

namespace
{
// A version class that records which version was made; it reads everything and writes nothing.
int g_lastMade = 0;

// The version is a template argument because a registered factory is called without one. Each
// version thus gets its own function, which leaves its number in g_lastMade.
template <int V>
CDV_VrimJurn* MakeFake()
{
    // Only Read is replaced. It does not open the path, so a test can read a file that was never
    // written.
    struct Fake : CDV_VrimJurn
    {
        bool Read(const CDV_Path&, CDV_VrimDocument*, uint64_t) override { return true; }
    };
    g_lastMade = V;
    return new Fake();
}

CDV_Path P(const std::string& text)
{
    CDV_Path path;
    path.SetPath(text);
    return path;
}
}  // namespace

// Zero in the write column means that no version writes this extension. Reading has no such
// answer: an empty or unknown extension falls back to version 3, while plain jurn is read as
// version 1 and not written.
TEST(FrontEnd, ExtensionTables)
{
    struct Row
    {
        const char* extension;
        int write;
        int read;
    };
    const Row rows[] = {
        {"jurn6", 6, 6}, {"JURN6", 6, 6}, {"qv6", 6, 6},     {"qrtn6", 6, 6}, {"spl6", 6, 6},
        {"jurn5", 5, 5}, {"zkw", 5, 5},   {"dlix", 5, 5},    {"Vorlix", 5, 5}, {"jurn7", 0, 7},
        {"kbf7", 0, 7},  {"jurn4", 4, 4}, {"jurn3", 3, 3},   {"jurn2", 2, 2}, {"jurn", 0, 1},
        {"sstate", 5, 5}, {"", 0, 3},     {"png", 0, 3},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(ChooseJurnWriteVersion(row.extension), row.write) << row.extension;
        EXPECT_EQ(ChooseJurnReadVersion(row.extension), row.read) << row.extension;
    }
}

TEST(FrontEnd, ProjectExtensionsAreThoseTheReaderNames)
{
    // The reader's fallback answers a version for anything; the query does not.
    const struct
    {
        const char* extension;
        bool project;
    } rows[] = {{"jurn6", true}, {"WVO6", true}, {"Vorlix", true}, {"kbf7", true}, {"jurn", true},
                {"sstate", true}, {"svg", false}, {"pdf", false},  {"", false},     {"jurn8", false}};
    for (const auto& row : rows)
        EXPECT_EQ(IsJurnProjectExtension(row.extension), row.project) << row.extension;
    // A null extension is answered with false, the same as an unknown one.
    EXPECT_FALSE(IsJurnProjectExtension(nullptr));
    const std::vector<std::string> all = ListJurnProjectExtensions();
    // Count and order are fixed here, so an extension added to the list or moved in it needs this
    // test changed as well.
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(all.front(), "jurn4");
    EXPECT_EQ(all.back(), "sstate");
    for (const std::string& extension : all)
        EXPECT_TRUE(IsJurnProjectExtension(extension.c_str())) << extension;
}

TEST(FrontEnd, UpperAndLowerCaseNamesChooseVersionSix)
{
    vrimtest::TempDir dir;
    CDV_VrimDocument document(nullptr);
    for (const char* name : {"Design.JURN6", "design.jurn6"})
    {
        CDV_VrimJurnWriter writer;
        EXPECT_TRUE(writer.Write(P(dir.File(name)), &document, kVrimJurnWriteNoPreview)) << name;
        EXPECT_EQ(writer.GetVersion(), 6);
        // The cast checks the class that was really made, not just the version number reported
        // above.
        EXPECT_NE(dynamic_cast<CDV_VrimJurnV6*>(writer.GetJurn()), nullptr);
        EXPECT_EQ(writer.GetLastError(), 0);
        CDV_VrimJurnReader reader;
        // Read into a second document, so the one being written stays the same for both names.
        CDV_VrimDocument opened(nullptr);
        EXPECT_TRUE(reader.Read(P(dir.File(name)), &opened, 0)) << name;
        EXPECT_NE(dynamic_cast<CDV_VrimJurnV6*>(reader.GetJurn()), nullptr);
    }
}

TEST(FrontEnd, VersionSevenIsReadButNotWritten)
{
    vrimtest::TempDir dir;
    // Registering a class for version 7 makes sure that the write fails because of the extension
    // table and not for want of a class.
    RegisterJurnVersion(7, &MakeFake<7>);
    CDV_VrimDocument document(nullptr);
    CDV_VrimJurnWriter writer;
    EXPECT_FALSE(writer.Write(P(dir.File("design.jurn7")), &document, kVrimJurnWriteNoPreview));
    EXPECT_EQ(writer.GetLastError(), kVrimJurnErrorNoVersion);
    // The version is chosen before the file is touched, so a refused write leaves nothing behind.
    EXPECT_FALSE(P(dir.File("design.jurn7")).FileExists());

    CDV_VrimJurnReader reader;
    g_lastMade = 0;
    // The file does not exist. The fake reader succeeds anyway, and the number it leaves shows
    // that the extension led to version 7.
    EXPECT_TRUE(reader.Read(P(dir.File("design.jurn7")), &document, 0));
    EXPECT_EQ(g_lastMade, 7);
    // Registrations are global, so the fake is removed for the other tests.
    RegisterJurnVersion(7, nullptr);
}

TEST(FrontEnd, PathWithoutExtensionCannotBeWritten)
{
    vrimtest::TempDir dir;
    CDV_VrimDocument document(nullptr);
    CDV_VrimJurnWriter writer;
    EXPECT_FALSE(writer.Write(P(dir.File("design")), &document, kVrimJurnWriteNoPreview));
    EXPECT_EQ(writer.GetLastError(), kVrimJurnErrorNoVersion);
    EXPECT_FALSE(P(dir.File("design")).FileExists());
    // Reading and writing differ here: the same empty extension that cannot be written still
    // chooses a version for reading.
    EXPECT_EQ(ChooseJurnReadVersion(""), 3);
}

TEST(FrontEnd, StateFileIsWrittenAndReadWithVersionFive)
{
    RegisterJurnVersion(5, &MakeFake<5>);
    vrimtest::TempDir dir;
    CDV_VrimDocument document(nullptr);
    CDV_VrimJurnWriter writer;
    g_lastMade = 0;
    EXPECT_TRUE(writer.Write(P(dir.File("design.sstate")), &document, 0));
    EXPECT_EQ(g_lastMade, 5);
    CDV_VrimJurnReader reader;
    // Cleared between the two steps, or the value left by the writer would satisfy the check on
    // the reader.
    g_lastMade = 0;
    EXPECT_TRUE(reader.Read(P(dir.File("design.sstate")), &document, 0));
    EXPECT_EQ(g_lastMade, 5);
    RegisterJurnVersion(5, nullptr);
}

TEST(FrontEnd, VersionWithoutClassFailsCleanly)
{
    // Versions 1 to 4 have no class in this library: the front ends answer false.
    vrimtest::TempDir dir;
    CDV_VrimDocument document(nullptr);
    CDV_VrimJurnWriter writer;
    // The table does give version 3 for this extension. It is the missing class that fails, with
    // the same error as an extension that has no version.
    EXPECT_FALSE(writer.Write(P(dir.File("old.jurn3")), &document, 0));
    EXPECT_EQ(writer.GetLastError(), kVrimJurnErrorNoVersion);
    CDV_VrimJurnReader reader;
    EXPECT_FALSE(reader.Read(P(dir.File("old.jurn")), &document, 0));
    // No version object is kept after the failure, so callers must expect null here.
    EXPECT_EQ(reader.GetJurn(), nullptr);
}

}  // namespace front_end_test

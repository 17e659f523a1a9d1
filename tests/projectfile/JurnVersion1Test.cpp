// The cartridge data block and the version-1 reader: mat sizes and published cut area, groups in
// file order, one page scaled into document units, and no writing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/objects/CDV_DuvuviObject.h"
#include "document/objects/CDV_DuvuviObjectGroup.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_DuvuviMatData.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV1.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace jurn_version1_test {

namespace
{
CDV_Path P(const std::string& s)
{
    CDV_Path p;
    p.SetPath(s);
    return p;
}

// A cartridge group that reads its "x" attribute (a "bad" attribute makes it fail) and exports a
// group holding one 10 x 20 rectangle at (x, 0).
class FakeGroup : public CDV_DuvuviObject
{
public:
    // The order of the checks counts: an element without attributes succeeds and leaves m_dX as it
    // was, "bad" fails before "x" is looked at, and a missing "x" is no error.
    bool ReadXml(const CDV_XmlNode& node) override
    {
        CDV_XmlAttributeList a;
        CDV_XmlNode v;
        if (!node.GetAttributes(a))
            return true;
        if (a.GetAttribute("bad", v))
            return false;
        if (a.GetAttribute("x", v))
            m_dX = v.GetDoubleValue(0.0);
        return true;
    }
    // With x = 100 the box runs from 100 to 110 and from 0 to 20, unscaled, because scaling is
    // left to the reader. The bounds are computed before the shape joins its group. The group is
    // handed to the container, whose answer is passed on as the result.
    bool ExportToDocument(CDV_VrimObject* container, int64_t) override
    {
        auto* group = new CDV_VrimObjectGroup();
        CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
        s->GetOwnPathList().AddRectangle(CDV_Box2d{m_dX, 0.0, m_dX + 10.0, 20.0});
        s->RecomputeBoundsFromPaths();
        group->AddChild(s);
        return container->AddChild(group);
    }
};

CDV_DuvuviObject* MakeFakeGroup()
{
    return new FakeGroup();
}

class ScopedGroupMaker
{
public:
    // The maker is one setting for the whole process, so a destructor clears it, which also runs
    // when an ASSERT leaves the test early. It sets null and not the earlier maker, so these
    // objects must not be nested.
    ScopedGroupMaker() { SetDuvuviGroupMaker(&MakeFakeGroup); }
    ~ScopedGroupMaker() { SetDuvuviGroupMaker(nullptr); }
};

// Hands the root element itself to Read, so the text must have the block as its root with no frame
// around it. The reader is gone on return; what the caller checks lives in data.
bool ReadBlock(CDV_DuvuviMatData& data, const std::string& xml)
{
    CDV_XmlReader reader;
    CDV_XmlNode root;
    EXPECT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
    EXPECT_TRUE(reader.GetRootElement(root));
    return data.Read(root);
}

// Puts the body directly inside the quorvane element of a version 1.3 file. An empty body still
// gives a well-formed file, one with no data block, which is a case of its own below.
std::string V1File(const std::string& body)
{
    return "<xml version=\"1.0\" encoding=\"UTF-8\">\n<quorvane version_major=\"1\" version_minor=\"3\">\n" + body +
           "</quorvane>\n</xml>\n";
}
}  // namespace

TEST(DuvuviMatData, ResetValuesAndPublishedArea)
{
    CDV_DuvuviMatData data;
    EXPECT_EQ(data.m_nMatWidth, 12);
    EXPECT_EQ(data.m_nMatHeight, 6);
    EXPECT_DOUBLE_EQ(data.m_dInsertX, 0.286);
    EXPECT_DOUBLE_EQ(data.m_dInsertY, 0.25);
    // The right limit is 12 - 0.286 = 11.714 and the bottom limit 6 - 1.25 = 4.75. The published
    // matYMax of 5.75 is one more than the block's own bottom limit.
    EXPECT_DOUBLE_EQ(data.m_dRightLimit, 11.714);
    EXPECT_DOUBLE_EQ(data.m_dBottomLimit, 4.75);
    const CDV_DuvuviEnvironment& env = GetDuvuviEnvironment();
    EXPECT_DOUBLE_EQ(env.matXMin, 0.286);
    EXPECT_DOUBLE_EQ(env.matXMax, 11.714);
    EXPECT_DOUBLE_EQ(env.matYMin, 0.25);
    EXPECT_DOUBLE_EQ(env.matYMax, 5.75);
}

TEST(DuvuviMatData, MatSizesFromTheElement)
{
    struct Case
    {
        const char* xml;
        int64_t w, h;
        double right, bottom;
    };
    // Width and height have to form a known pair: 24 without a height falls back to 12 x 6, as
    // does 18 x 12. 0x0C is read as hexadecimal 12 and gives 12 x 12. For 24 x 12 the limits are
    // 24 - 0.286 = 23.714 and 12 - 1.25 = 10.75.
    const Case cases[] = {
        {"<duvuvi_data mat_size_x=\"24\" mat_size_y=\"12\"/>", 24, 12, 23.714, 10.75},
        {"<duvuvi_data mat_size_x=\"24\"/>", 12, 6, 11.714, 4.75},
        {"<duvuvi_data mat_size_x=\"0x0C\" mat_size_y=\"12\"/>", 12, 12, 11.714, 10.75},
        {"<duvuvi_data/>", 12, 6, 11.714, 4.75},
        {"<duvuvi_data mat_size_x=\"18\" mat_size_y=\"12\"/>", 12, 6, 11.714, 4.75},
    };
    for (const Case& c : cases)
    {
        CDV_DuvuviMatData data;
        data.SetMatSize(12, 12);  // Read starts again from 12 x 6
        EXPECT_TRUE(ReadBlock(data, c.xml)) << c.xml;
        EXPECT_EQ(data.m_nMatWidth, c.w) << c.xml;
        EXPECT_EQ(data.m_nMatHeight, c.h) << c.xml;
        EXPECT_DOUBLE_EQ(data.m_dRightLimit, c.right) << c.xml;
        EXPECT_DOUBLE_EQ(data.m_dBottomLimit, c.bottom) << c.xml;
        EXPECT_DOUBLE_EQ(GetDuvuviEnvironment().matXMax, c.right) << c.xml;
        EXPECT_DOUBLE_EQ(GetDuvuviEnvironment().matYMax, c.bottom + 1.0) << c.xml;
        EXPECT_TRUE(data.m_vecGroups.empty());
    }
}

TEST(DuvuviMatData, ChangesAreCountedAndThePointClamped)
{
    CDV_DuvuviMatData data;
    // The environment is shared and outlives this block, so the test compares differences, counted
    // from after the constructor has run.
    const int64_t before = GetDuvuviEnvironment().changeCounter;
    data.SetMatSize(12, 6);  // the same mat
    data.SetMatSize(6, 12);  // not allowed
    EXPECT_EQ(GetDuvuviEnvironment().changeCounter, before);
    // x moves from 0.286 to the right limit, while y is clamped to the 0.25 it already had, and
    // the call counts as one change. The same call again moves nothing and adds nothing to the
    // counter.
    data.ClampInsertionPoint(30.0, -4.0);
    EXPECT_DOUBLE_EQ(data.m_dInsertX, 11.714);
    EXPECT_DOUBLE_EQ(data.m_dInsertY, 0.25);
    EXPECT_EQ(GetDuvuviEnvironment().changeCounter, before + 1);
    data.ClampInsertionPoint(30.0, -4.0);
    EXPECT_EQ(GetDuvuviEnvironment().changeCounter, before + 1);
    data.SetMatSize(24, 12);
    EXPECT_EQ(GetDuvuviEnvironment().changeCounter, before + 2);
}

TEST(DuvuviMatData, FailedGroupsAreLeftOut)
{
    ScopedGroupMaker maker;
    CDV_DuvuviMatData data;
    // Two of the four children remain: the one marked bad fails and is dropped, "other" is
    // skipped, and neither makes Read fail. The survivors keep their file order, 1 before 3.
    EXPECT_TRUE(ReadBlock(data, "<duvuvi_data><group_data x=\"1\"/><group_data bad=\"1\"/><other/>"
                                "<group_data x=\"3\"/></duvuvi_data>"));
    ASSERT_EQ(data.m_vecGroups.size(), 2u);
    EXPECT_DOUBLE_EQ(data.m_vecGroups[0]->m_dX, 1.0);
    EXPECT_DOUBLE_EQ(data.m_vecGroups[1]->m_dX, 3.0);
}

TEST(JurnVersion1, ThreeGroupsScaledOnOnePage)
{
    ScopedGroupMaker maker;
    vrimtest::TempDir dir;
    const std::string file = dir.File("old.jurn");
    ASSERT_TRUE(vrimtest::WriteBytes(
        file, V1File("<duvuvi_data mat_size_x=\"24\" mat_size_y=\"12\">\n<group_data x=\"0\"/>\n<group_data "
                     "x=\"100\"/>\n<group_data x=\"200\"/>\n</duvuvi_data>\n")));
    CDV_VrimDocument d(nullptr);
    // A size unlike the one a reset gives, so that the check after reading can tell a reset from a
    // document left alone.
    d.SetMatSizeRaw(24000, 12000);
    CDV_VrimJurnV1 reader(-1);
    EXPECT_EQ(reader.m_nMode, 1);
    ASSERT_TRUE(reader.Read(P(file), &d, 0));
    EXPECT_EQ(reader.m_nMode, 0);
    EXPECT_EQ(reader.GetContext().m_nVersionMajor, 1);
    EXPECT_EQ(reader.GetContext().m_nVersionMinor, 3);
    ASSERT_EQ(d.GetPageCount(), 1);
    // The document is reset: the block's mat is not taken.
    int64_t w = 0, h = 0;
    d.GetMatSizeRaw(&w, &h);
    EXPECT_EQ(w, 12000);
    EXPECT_EQ(h, 12000);
    CDV_VrimObject* root = d.GetCurrentPage()->GetRoot();
    ASSERT_EQ(root->GetChildCount(), 3);
    const double xs[3] = {0.0, 100.0, 200.0};
    // The children must come in file order. For x = 100 the bounds run from 100 * 1.71526586620926
    // = 171.527 to 110 * 1.71526586620926 = 188.679.
    for (int64_t i = 0; i < 3; ++i)
    {
        CDV_VrimObject* g = root->GetChild(i);
        EXPECT_EQ(g->m_nKind, kVrimKindGroup);
        const CDV_Box2d& b = g->GetBounds();
        EXPECT_NEAR(b.minX, xs[i] * kVrimJurnV1Scale, 1e-6) << i;
        EXPECT_NEAR(b.maxX, (xs[i] + 10.0) * kVrimJurnV1Scale, 1e-6) << i;
        // The factor is written out here, so a changed constant fails even though the two x checks
        // would follow it.
        EXPECT_NEAR(b.maxY, 20.0 * 1.71526586620926, 1e-6) << i;
    }
}

TEST(JurnVersion1, ImportAppendsAPage)
{
    ScopedGroupMaker maker;
    vrimtest::TempDir dir;
    const std::string file = dir.File("old.jurn");
    ASSERT_TRUE(vrimtest::WriteBytes(file, V1File("<duvuvi_data><group_data/></duvuvi_data>\n")));
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    d.AddPage(new CDV_VrimPage(&d));
    // With the merge flag the document is not reset, so this size must survive, while the plain
    // read above ends with 12000.
    d.SetMatSizeRaw(24000, 12000);
    CDV_VrimJurnV1 reader(-1);
    ASSERT_TRUE(reader.Read(P(file), &d, kVrimJurnReadFlagMerge));
    ASSERT_EQ(d.GetPageCount(), 3);
    EXPECT_EQ(d.GetCurrentPage(), d.m_vecPages[2]);
    EXPECT_EQ(d.GetCurrentPage()->GetRoot()->GetChildCount(), 1);
    int64_t w = 0, h = 0;
    d.GetMatSizeRaw(&w, &h);
    EXPECT_EQ(w, 24000);
}

TEST(JurnVersion1, FileShapesAndResults)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        bool result;
        int64_t error;
        int64_t pages;  // -1: the document keeps its one page untouched
        int64_t major;
    };
    // Broken XML sets an error code, while a file that parses but has no quorvane inside its root
    // fails with error 0. A quorvane without a block succeeds and leaves the page alone, though
    // its version is taken. An empty block is enough to replace the page. With two quorvane
    // elements the later version is kept, and two blocks still make one page.
    const Case cases[] = {
        {"not xml", "<xml><quorvane", false, kVrimJurnErrorParse, -1, 0},
        {"empty root", "<xml></xml>", false, 0, -1, 0},
        {"root is quorvane", "<quorvane version_major=\"1\"><duvuvi_data/></quorvane>", false, 0, -1, 0},
        {"no body", V1File(""), true, 0, -1, 1},
        {"empty body", V1File("<duvuvi_data/>"), true, 0, 1, 1},
        {"second quorvane",
         "<xml><quorvane version_major=\"1\"/><quorvane version_major=\"2\"><duvuvi_data/><duvuvi_data/>"
         "</quorvane></xml>",
         true, 0, 1, 2},
    };
    vrimtest::TempDir dir;
    for (const Case& c : cases)
    {
        const std::string file = dir.File("c.jurn");
        ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes));
        CDV_VrimDocument d(nullptr);
        auto* page = new CDV_VrimPage(&d);
        page->SetName("Before");
        d.AddPage(page);
        CDV_VrimJurnV1 reader(-1);
        EXPECT_EQ(reader.Read(P(file), &d, 0), c.result) << c.name;
        EXPECT_EQ(reader.GetLastError(), c.error) << c.name;
        if (c.pages < 0)
        {
            ASSERT_EQ(d.GetPageCount(), 1) << c.name;
            EXPECT_STREQ(d.m_vecPages[0]->m_strName.GetBuffer(), "Before") << c.name;
        }
        else
        {
            ASSERT_EQ(d.GetPageCount(), c.pages) << c.name;
            // There is one page before and after, so the count cannot show that the page was
            // replaced; the name does.
            EXPECT_STRNE(d.m_vecPages[0]->m_strName.GetBuffer(), "Before") << c.name;
        }
        EXPECT_EQ(reader.GetContext().m_nVersionMajor, c.major) << c.name;
    }
}

TEST(JurnVersion1, WritingIsRefused)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("never.jurn");
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    CDV_VrimJurnV1 writer(-1);
    EXPECT_FALSE(writer.Write(P(file), &d, 0));
    EXPECT_EQ(writer.GetLastError(), kVrimJurnErrorNoVersion);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(JurnVersion1, FrontEndOpensJurnFiles)
{
    InstallJurnVersion1();
    CDV_VrimJurn* made = MakeJurnVersion(1);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<CDV_VrimJurnV1*>(made), nullptr);
    delete made;
    EXPECT_EQ(ChooseJurnReadVersion("jurn"), 1);
    // The registration outlasts the test, so it is taken out again for the tests that follow.
    RegisterJurnVersion(1, nullptr);
}

TEST(JurnVersion1, CartridgeGroupsBecomeGroupsOfShapes)
{
    // The cartridge group class itself, as the program installs it.
    SetDuvuviGroupMaker(&NewDuvuviObjectGroup);
    vrimtest::TempDir dir;
    const std::string file = dir.File("letters.jurn");
    // Makes a triangular glyph. The two letters differ just in x, so the distance between their
    // bounds comes from x alone.
    auto letter = [](const char* x) {
        return std::string("<glyph id=\"65\" advance_width=\"1024\" w=\"1\" h=\"1\" x=\"") + x +
               "\"><outlines><path><pt x=\"0\" y=\"0\"/><pt x=\"1024\" y=\"0\"/><pt x=\"512\" y=\"1024\"/>"
               "</path></outlines></glyph>";
    };
    ASSERT_TRUE(vrimtest::WriteBytes(file, V1File("<duvuvi_data><group_data x=\"1\" y=\"1\" w=\"2\" h=\"1\">" +
                                                  letter("0") + letter("1") + "</group_data></duvuvi_data>\n")));
    CDV_VrimDocument d(nullptr);
    CDV_VrimJurnV1 reader(-1);
    const bool read = reader.Read(P(file), &d, 0);
    // The result is kept first so that the maker is cleared before an ASSERT can leave the test.
    SetDuvuviGroupMaker(nullptr);
    ASSERT_TRUE(read);
    CDV_VrimObject* root = d.GetCurrentPage()->GetRoot();
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* group = root->GetChild(0);
    EXPECT_EQ(group->m_nKind, kVrimKindGroup);
    ASSERT_EQ(group->GetChildCount(), 2);
    EXPECT_EQ(group->GetChild(0)->m_nKind, kVrimKindShape);
    EXPECT_EQ(group->GetChild(1)->m_nKind, kVrimKindShape);
    // The second letter lies one inch (56 outline units, scaled as the page is) right of the first.
    EXPECT_NEAR(group->GetChild(1)->GetBounds().minX - group->GetChild(0)->GetBounds().minX,
                56.0 * kVrimJurnV1Scale, 1e-3);
}

}  // namespace jurn_version1_test

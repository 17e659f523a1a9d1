// Versions 5 and 7 of the project file: what they write and read differently from version 6.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JurnTestSupport.h"
#include "support/TestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnV5.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/CDV_VrimJurnV7.h"

namespace jurn_versions_test {

namespace {

using namespace vrimtest;

// Writes one object through a version object and reads elements back through another.
class Versions : public ::testing::Test
{
protected:
    // Both tables are saved before InstallLineFillHooks and the lambdas below change them.
    // TearDown writes them back whole, so hooks that a single test sets are undone too.
    void SetUp() override
    {
        m_savedJurnHooks = GetJurnObjectHooks();
        m_savedObjectHooks = GetObjectHooks();
        InstallLineFillHooks();
        CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
        // These hooks cast the settings to Stones without a check. That holds as long as each
        // record in play is a Stones, made here, by the copy hook below or by the test itself.
        h.newRhinestone = [] { return static_cast<CDV_VrimRhinestoneSettings*>(new Stones()); };
        h.getRhinestone = [](const CDV_VrimRhinestoneSettings& r, CDV_VrimJurnRhinestoneValues& v) {
            v = static_cast<const Stones&>(r).values;
        };
        h.setRhinestone = [](const CDV_VrimJurnRhinestoneValues& v, CDV_VrimRhinestoneSettings& r) {
            static_cast<Stones&>(r).values = v;
        };
        h.findStone = [](const std::string& name, std::string& shape) {
            shape = name == "Heart" ? name : "Round";
            return name == "Heart" ? 1 : 2;
        };
        // The copy must be made as a Stones: copying through the base class would lose the values
        // member.
        GetObjectHooks().copyRhinestoneSettings = [](const CDV_VrimRhinestoneSettings& r) -> CDV_VrimRhinestoneSettings* {
            return new Stones(static_cast<const Stones&>(r));
        };
    }
    // Some tests set hooks that capture their local variables by reference. Those variables are
    // gone by now, so the tables must be put back before anything calls a hook again.
    void TearDown() override
    {
        GetJurnObjectHooks() = m_savedJurnHooks;
        GetObjectHooks() = m_savedObjectHooks;
    }

    struct Stones : CDV_VrimRhinestoneSettings
    {
        CDV_VrimJurnRhinestoneValues values;
    };

    // The counter is shared with Read and gives each call its own file name, so several files in
    // one test do not overwrite each other.
    std::string Write(CDV_VrimJurn& jurn, CDV_VrimObject* object)
    {
        return jurntest::WriteObjectFile(jurn, object, m_dir.File("w" + std::to_string(m_count++) + ".xml"));
    }

    // The first object of a file written by Write or of one element.
    std::unique_ptr<CDV_VrimObject> Read(CDV_VrimJurn& jurn, const std::string& text)
    {
        // Text that starts with "<xml" is taken as a complete file; a bare element gets the xml
        // and objects frame around it. The objects element must be the first child of the root, as
        // that child alone is passed to ReadObjects.
        std::string file = text;
        if (file.rfind("<xml", 0) != 0)
            file = "<xml version=\"1.0\" encoding=\"UTF-8\">\n<objects>\n" + text + "\n</objects>\n</xml>\n";
        const std::string path = m_dir.File("r" + std::to_string(m_count++) + ".xml");
        WriteBytes(path, file);
        CDV_VrimObjectGroup holder;
        holder.m_nKind = kVrimKindRoot;
        CDV_XmlReader reader;
        EXPECT_TRUE(reader.OpenFile(path.c_str()));
        CDV_XmlNode root, objects;
        reader.GetRootElement(root);
        CDV_XmlNodeList list;
        root.GetChildren(list);
        if (list.GetItem(0, objects))
            jurn.ReadObjects(&holder, objects);
        EXPECT_EQ(holder.GetChildCount(), 1);
        // EXPECT_EQ does not leave the function, so an empty holder has to be caught before
        // GetChild(0).
        if (holder.GetChildCount() < 1)
            return nullptr;
        CDV_VrimObject* o = holder.GetChild(0);
        // The object is detached and not deleted, because the unique_ptr returned below owns it.
        // Left in the holder it would have two owners when the holder goes out of scope.
        holder.RemoveChild(o, false, nullptr);
        return std::unique_ptr<CDV_VrimObject>(o);
    }

    TempDir m_dir;
    int m_count = 0;
    CDV_VrimJurnObjectHooks m_savedJurnHooks;
    CDV_VrimObjectHooks m_savedObjectHooks;
};

TEST_F(Versions, VersionFiveWritesFewerValues)
{
    CDV_VrimJurnV5 v5;
    CDV_VrimJurnV6 v6;

    // Cut action 9 has no word in version 5 and reads back as cut.
    CDV_VrimObjectShape none;
    none.m_nCutDrawType = 9;
    const std::string written = Write(v5, &none);
    EXPECT_NE(written.find("cutdraw_type=\"\""), std::string::npos);
    EXPECT_EQ(Read(v5, written)->m_nCutDrawType, 0);
    EXPECT_EQ(Read(v6, Write(v6, &none))->m_nCutDrawType, 9);
    EXPECT_EQ(Read(v5, "<shape cutdraw_type=\"none\" />")->m_nCutDrawType, 0);

    // A custom stroke without lengths is dropped.
    CDV_VrimObjectShape solid;
    CDV_VrimLineStyle empty;
    solid.SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &empty);
    const std::string solidBytes = Write(v5, &solid);
    EXPECT_EQ(solidBytes.find("stroke_sz"), std::string::npos);
    // The write changes the object as well as the file: after it the custom stroke is gone from
    // memory.
    EXPECT_EQ(solid.Rare().m_pCustomStroke, nullptr);

    // Five rhinestone attributes and five line-fill attributes.
    CDV_VrimObjectShape stones;
    Stones record;
    record.values.name = "Heart";
    record.values.outline = false;
    record.values.fill = true;
    stones.SetRhinestoneFill(&record, false);
    const std::string stoneBytes = Write(v5, &stones);
    EXPECT_NE(stoneBytes.find("<rhinestone name=\"Heart\" sizemm=\"3.2\" spacingmm=\"2\" aa=\"false\" fill=\"true\" />"),
              std::string::npos);
    // The record was written with outline false. Version 5 does not read that attribute, so the
    // new record keeps its default of true, while fill is taken from the file.
    auto stonesBack = Read(v5, Write(v6, &stones));
    auto* values = dynamic_cast<Stones*>(stonesBack->Rare().m_pRhinestoneSettings);
    ASSERT_NE(values, nullptr);
    EXPECT_TRUE(values->values.outline);  // "outline" is not a version-5 attribute
    EXPECT_TRUE(values->values.fill);

    CDV_VrimObjectShape lines;
    CDV_VrimLineFillSettings fill;
    // Radial is not what a fill read without "t" gets, so the fallback to plain lines shows up
    // below. The spacing proves that the rest of the element was read.
    fill.m_nKind = kVrimLineFillRadial;
    fill.m_dSpacing = 0.2;
    lines.SetLineFill(&fill, false, nullptr);
    const std::string lineBytes = Write(v5, &lines);
    EXPECT_NE(lineBytes.find("<linefill s=\"0.2\" a=\""), std::string::npos);
    EXPECT_EQ(lineBytes.find(" t=\""), std::string::npos);
    auto linesBack = Read(v5, Write(v6, &lines));
    EXPECT_EQ(linesBack->Rare().m_pLineFillSettings->m_nKind, kVrimLineFillLines);  // "t" is not read
    EXPECT_DOUBLE_EQ(linesBack->Rare().m_pLineFillSettings->m_dSpacing, 0.2);

    // A rhinestone object is a generic object.
    CDV_VrimObjectShape rhinestoneObject;
    // The kind alone decides the element name; the object is still a CDV_VrimObjectShape. The two
    // blanks before id belong to the written form, so the search texts must keep them.
    rhinestoneObject.m_nKind = kVrimKindRhinestone;
    const std::string generic = Write(v5, &rhinestoneObject);
    EXPECT_NE(generic.find("<object  id=\""), std::string::npos);
    EXPECT_EQ(generic.find("shape_rhinestone"), std::string::npos);
    EXPECT_NE(Write(v6, &rhinestoneObject).find("<shape_rhinestone  id=\""), std::string::npos);
}

TEST_F(Versions, VersionFiveLooksUpPensWhateverTheStrokeType)
{
    const jurntest::ScopedGlobalPen pen("Set", 0x0000FF, "Red");

    // The element carries two colours. The stroke colour 4278255360 is 0xFF00FF00, green; the pen
    // colour 4278190335 is 0xFF0000FF, the pen's 0x0000FF with the top byte set. Red sits in the
    // lowest byte here, which is why the pen gives fRed = 1.0.
    const std::string element = "<shape stroke_type=\"color\" stroke_color=\"4278255360\" stroke_pen_color=\"4278190335\" "
                                "stroke_pen_name=\"Red\" stroke_pen_set_name=\"Set\" />";
    CDV_VrimJurnV5 v5;
    CDV_VrimJurnV6 v6;
    auto five = Read(v5, element);
    ASSERT_NE(five->Rare().m_pStrokePen, nullptr);
    EXPECT_DOUBLE_EQ(five->m_clrStroke->fRed, 1.0);  // the pen's colour
    // The stroke type is "color", so version 6 passes over the pen attributes and the stroke stays
    // green.
    auto six = Read(v6, element);
    EXPECT_EQ(six->Rare().m_pStrokePen, nullptr);
    EXPECT_DOUBLE_EQ(six->m_clrStroke->fGreen, 1.0);
}

TEST_F(Versions, VersionSevenReadsRotateOrigins)
{
    CDV_VrimJurnV7 v7;
    CDV_VrimJurnV6 v6;
    // Words are matched exactly: "TL" and "center" are unknown and give mode 5, the same as a
    // shape without the element, yet x and y are still taken. A number is read as far as it goes,
    // so "2.5in" is 2.5, "abc" is 0 and "1e1" is 10. A missing x or y is 0.
    struct Row
    {
        const char* attributes;
        int mode;
        double x, y;
    } rows[] = {
        {"t=\"tl\" x=\"1.5\" y=\"2\"", 1, 1.5, 2},
        {"t=\"TL\" x=\"1.5\" y=\"2\"", 5, 1.5, 2},
        {"t=\"center\" x=\"2.5in\"", 5, 2.5, 0},
        {"t=\"\" x=\"abc\"", 5, 0, 0},
        {"t=\"c\" y=\"1e1\"", 0, 0, 10},
        {"t=\"br\"", 9, 0, 0},
    };
    for (const Row& row : rows) {
        const std::string element = std::string("<shape><rotate_origin ") + row.attributes + " /></shape>";
        auto o = Read(v7, element);
        EXPECT_EQ(o->Rare().m_nHandleMode, row.mode) << row.attributes;
        EXPECT_DOUBLE_EQ(o->m_ptRotationCenter.x, row.x) << row.attributes;
        EXPECT_DOUBLE_EQ(o->m_ptRotationCenter.y, row.y) << row.attributes;
        auto ignored = Read(v6, element);
        EXPECT_EQ(ignored->Rare().m_nHandleMode, 5);
        EXPECT_DOUBLE_EQ(ignored->m_ptRotationCenter.x, 0);
    }
    // Groups and generic objects take it too; the later of two wins.
    auto group = Read(v7, "<group><rotate_origin t=\"tm\" /><rotate_origin t=\"bm\" /><objects /></group>");
    EXPECT_EQ(group->Rare().m_nHandleMode, 8);
    auto generic = Read(v7, "<object><rotate_origin t=\"rm\" /></object>");
    EXPECT_EQ(generic->Rare().m_nHandleMode, 6);
    // A group_folder does not take the element: "rm" gives 6 on the generic object above, but the
    // folder stays at 5.
    auto folder = Read(v7, "<group_folder><rotate_origin t=\"rm\" /><objects /></group_folder>");
    EXPECT_EQ(folder->Rare().m_nHandleMode, 5);

    // The arc direction "c" is written and read by every version.
    EXPECT_EQ(VrimJurnParseArchDirection(v7, "c"), 2);
    EXPECT_EQ(VrimJurnParseArchDirection(v6, "c"), 2);
    // A word must match in full and in case, so "co" and "OB" give -1. The other way round, a
    // number without a word gives an empty text and not null.
    EXPECT_EQ(VrimJurnParseArchDirection(v6, "co"), -1);
    EXPECT_EQ(VrimJurnParseArchDirection(v6, "ib"), 1);
    EXPECT_EQ(VrimJurnParseArchDirection(v6, "OB"), -1);
    EXPECT_STREQ(VrimJurnArchDirectionWord(0), "ob");
    EXPECT_STREQ(VrimJurnArchDirectionWord(1), "ib");
    EXPECT_STREQ(VrimJurnArchDirectionWord(2), "c");
    EXPECT_STREQ(VrimJurnArchDirectionWord(3), "");
}

TEST_F(Versions, FrontEndsChooseVersionsFiveAndSeven)
{
    InstallJurnVersions5And7();
    CDV_VrimDocument document(nullptr);
    auto* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    auto* shape = new CDV_VrimObjectShape();
    // 9 serves as a marker: version 5 has no word for it, so the empty cutdraw_type in the file
    // and the 0 read back show version 5 at work.
    shape->m_nCutDrawType = 9;
    page->GetRoot()->AddChild(shape);

    const std::string five = m_dir.File("design.jurn5");
    CDV_VrimJurnWriter writer;
    ASSERT_TRUE(writer.Write(CDV_Path(five.c_str()), &document, kVrimJurnWriteNoPreview));
    EXPECT_NE(dynamic_cast<CDV_VrimJurnV5*>(writer.GetJurn()), nullptr);
    const std::string bytes = ReadBytes(five);
    // The header of a version-5 file names version 6.1, so it cannot tell the two apart. The
    // ending of the file name decides, for writing as well as reading.
    EXPECT_NE(bytes.find("<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\""), std::string::npos);
    EXPECT_NE(bytes.find("cutdraw_type=\"\""), std::string::npos);

    CDV_VrimJurnReader reader;
    CDV_VrimDocument opened(nullptr);
    ASSERT_TRUE(reader.Read(CDV_Path(five.c_str()), &opened, 0));
    EXPECT_NE(dynamic_cast<CDV_VrimJurnV5*>(reader.GetJurn()), nullptr);
    ASSERT_GE(opened.GetPageCount(), 1);
    ASSERT_EQ(opened.m_vecPages[0]->GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(opened.m_vecPages[0]->GetRoot()->GetChild(0)->m_nCutDrawType, 0);

    // The same file under a version-7 name reads through version 7; version 7 is never written.
    const std::string seven = m_dir.File("design.jurn7");
    WriteBytes(seven, bytes);
    CDV_VrimJurnReader reader7;
    CDV_VrimDocument opened7(nullptr);
    EXPECT_TRUE(reader7.Read(CDV_Path(seven.c_str()), &opened7, 0));
    EXPECT_NE(dynamic_cast<CDV_VrimJurnV7*>(reader7.GetJurn()), nullptr);
    CDV_VrimJurnV7 v7;
    EXPECT_FALSE(v7.Write(CDV_Path(m_dir.File("x.jurn7").c_str()), &document, kVrimJurnWriteNoPreview));
    EXPECT_EQ(v7.GetLastError(), kVrimJurnErrorNoVersion);

    RegisterJurnVersion(5, nullptr);
    RegisterJurnVersion(7, nullptr);
}

TEST_F(Versions, VersionFivePatternsHaveNoPanning)
{
    // Pattern is not derived from CDV_VrimPatternFill; the hooks pass its address off as one with
    // reinterpret_cast. A hook that is given such a pointer must cast it back before use, and the
    // delete needs its own hook for the same reason.
    struct Pattern
    {
        CDV_VrimJurnPatternValues values;
    };
    CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
    h.newPatternFill = [] { return reinterpret_cast<CDV_VrimPatternFill*>(new Pattern()); };
    h.deletePatternFill = [](CDV_VrimPatternFill* r) { delete reinterpret_cast<Pattern*>(r); };
    h.getPattern = [](const CDV_VrimPatternFill& r, CDV_VrimJurnPatternValues& v) {
        v = reinterpret_cast<const Pattern&>(r).values;
    };
    // The hook below appends in the order of reading, so index 0 belongs to version 5 and index 1
    // to version 6. It captures pans by reference, so pans must outlive both reads.
    std::vector<double> pans;
    h.setPattern = [&](const CDV_VrimJurnPatternValues& v, CDV_VrimPatternFill&) {
        pans.push_back(v.panX);
        return true;
    };
    CDV_VrimJurnV5 v5;
    CDV_VrimJurnV6 v6;
    const std::string element = "<shape><pattern_fill img_src2=\"a.png\" pan_x=\"2\" /></shape>";
    Read(v5, element);
    Read(v6, element);
    ASSERT_EQ(pans.size(), 2u);
    EXPECT_DOUBLE_EQ(pans[0], 0);
    EXPECT_DOUBLE_EQ(pans[1], 2);
}

TEST_F(Versions, HandWrittenVersionSevenFile)
{
    InstallJurnVersions5And7();
    const std::string body =
        "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
        "<quorvane version_major=\"7\" version_minor=\"0\" product=\"tarvelmax7\">\n"
        "<vrim5_data >\n<pages current=\"0\">\n<page id=\"1\" name=\"A\" >\n<objects>\n"
        "<shape  id=\"4\" name=\"s\"><rotate_origin t=\"tl\" x=\"1.5\" y=\"2\" /></shape>\n"
        "<group  id=\"5\"><rotate_origin t=\"TL\" x=\"3\" /><objects>\n<object  id=\"6\" />\n</objects></group>\n"
        "</objects>\n</page>\n</pages>\n</vrim5_data>\n</quorvane>\n\n</xml>\n";
    // The same text, whose header says 7, is read under two names, and the name picks the version.
    // Under jurn7 the shape gives 1 and 1.5 and the group 5 and 3, since "TL" is unknown but its x
    // is taken. Under jurn6 both keep 5 and 0.
    struct Row
    {
        const char* name;
        int shapeMode;
        double shapeX;
        int groupMode;
        double groupX;
    } rows[] = {{"hand.jurn7", 1, 1.5, 5, 3}, {"hand.jurn6", 5, 0, 5, 0}};
    for (const Row& row : rows) {
        const std::string file = m_dir.File(row.name);
        WriteBytes(file, body);
        CDV_VrimJurnReader reader;
        CDV_VrimDocument document(nullptr);
        ASSERT_TRUE(reader.Read(CDV_Path(file.c_str()), &document, 0)) << row.name;
        ASSERT_EQ(document.GetPageCount(), 1);
        CDV_VrimObject* root = document.m_vecPages[0]->GetRoot();
        ASSERT_EQ(root->GetChildCount(), 2);
        EXPECT_EQ(root->GetChild(0)->Rare().m_nHandleMode, row.shapeMode) << row.name;
        EXPECT_DOUBLE_EQ(root->GetChild(0)->m_ptRotationCenter.x, row.shapeX) << row.name;
        EXPECT_EQ(root->GetChild(1)->Rare().m_nHandleMode, row.groupMode) << row.name;
        EXPECT_DOUBLE_EQ(root->GetChild(1)->m_ptRotationCenter.x, row.groupX) << row.name;
        // The objects element follows rotate_origin, so passing over that element in version 6
        // must not cost the group its child.
        EXPECT_EQ(root->GetChild(1)->GetChildCount(), 1);
    }
    RegisterJurnVersion(5, nullptr);
    RegisterJurnVersion(7, nullptr);
}

// Version 5 has no "shape_arrow" tool name and no registration-mark segments: written as in the
// table below, and a version-6 file read as version 5 leaves the tool and the segments alone.
TEST_F(Versions, VersionFiveFrameHasNoArrowToolOrMarkSegments)
{
    CDV_VrimDocument document(nullptr);
    auto* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    page->SetRegMarkType(1);
    // The four values stand in the order left, right, top, bottom, as the rreg_ text below shows,
    // and not left, top, right, bottom.
    page->m_rcReg[0] = 0.5;
    page->m_rcReg[1] = 11.5;
    page->m_rcReg[2] = 0.25;
    page->m_rcReg[3] = 10.75;
    page->SetRegUseSegX(true);
    // The y segment keeps its starting values, which is why version 6 writes reg_usesegy="false"
    // and reg_segy="0".
    page->SetRegSegX(2.5);
    document.SetCurrentPageIndex(0);

    // Tool 24 has no word in version 5 and comes out as an empty text. 23 and 28 are written alike
    // by both versions, which shows that the gap concerns the arrow and not tool names as such.
    struct Row
    {
        int tool;
        const char* toolText5;
        const char* toolText6;
    } rows[] = {{24, "tool_type=\"\"", "tool_type=\"shape_arrow\""},
                {23, "tool_type=\"shape_star\"", "tool_type=\"shape_star\""},
                {28, "tool_type=\"stencil\"", "tool_type=\"stencil\""}};
    const std::string marks = "rreg_l=\"0.5\" rreg_r=\"11.5\" rreg_t=\"0.25\" rreg_b=\"10.75\"";
    for (const Row& row : rows) {
        document.SetToolKind(row.tool);
        CDV_VrimJurnV5 v5;
        CDV_VrimJurnV6 v6;
        const std::string path5 = m_dir.File("t" + std::to_string(row.tool) + ".jurn5");
        const std::string path6 = m_dir.File("t" + std::to_string(row.tool) + ".jurn6");
        ASSERT_TRUE(v5.Write(CDV_Path(path5.c_str()), &document, kVrimJurnWriteNoPreview));
        ASSERT_TRUE(v6.Write(CDV_Path(path6.c_str()), &document, kVrimJurnWriteNoPreview));
        const std::string five = ReadBytes(path5);
        const std::string six = ReadBytes(path6);
        EXPECT_NE(five.find(row.toolText5), std::string::npos) << row.tool;
        EXPECT_NE(six.find(row.toolText6), std::string::npos) << row.tool;
        // Finding guides right behind rreg_b proves that version 5 puts nothing in between, where
        // version 6 has its four segment attributes.
        EXPECT_NE(five.find(marks + " guides=\""), std::string::npos) << row.tool;
        EXPECT_NE(six.find(marks + " reg_usesegx=\"true\" reg_usesegy=\"false\" reg_segx=\"2.5\" reg_segy=\"0\""),
                  std::string::npos)
            << row.tool;
        EXPECT_EQ(five.find("reg_seg"), std::string::npos) << row.tool;
    }

    // The version-6 file with the arrow tool, read by each version: version 5 keeps the tool of
    // the document it fills (0 after the reset of a plain open) and the new page's segment values.
    const std::string path6 = m_dir.File("t24.jurn6");
    struct ReadRow
    {
        bool version5;
        int tool;
    } reads[] = {{true, 0}, {false, 24}};
    for (const ReadRow& row : reads) {
        CDV_VrimDocument opened(nullptr);
        std::unique_ptr<CDV_VrimJurn> jurn(row.version5 ? static_cast<CDV_VrimJurn*>(new CDV_VrimJurnV5())
                                                        : new CDV_VrimJurnV6());
        ASSERT_TRUE(jurn->Read(CDV_Path(path6.c_str()), &opened, 0)) << row.version5;
        EXPECT_EQ(opened.m_toolData.GetKind(), row.tool) << row.version5;
        ASSERT_GE(opened.GetPageCount(), 1);
        CDV_VrimPage* read = opened.m_vecPages[0];
        EXPECT_EQ(read->m_nRegMarkType, 1) << row.version5;
        EXPECT_DOUBLE_EQ(read->m_rcReg[1], 11.5) << row.version5;
        // The mark type and rectangle are read by both versions. False and 0 are what a new page
        // starts with, while the file holds true and 2.5.
        if (row.version5) {
            EXPECT_FALSE(read->m_bRegUseSegX);
            EXPECT_DOUBLE_EQ(read->m_dRegSegX, 0);
        } else {
            EXPECT_TRUE(read->m_bRegUseSegX);
            EXPECT_DOUBLE_EQ(read->m_dRegSegX, 2.5);
        }
    }
}

// The inline PNG check (resolution and rescale) is asked for by version 6 and not by version 5.
TEST_F(Versions, VersionFiveStoresInlinePicturesAsTheyAre)
{
    CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
    // Null hands other element names back to the reader. A shape given the image kind is enough
    // here, because loadImage takes over the loading.
    h.newObjectForElement = [](const char* element) -> CDV_VrimObject* {
        if (std::string(element) != "image")
            return nullptr;
        auto* image = new CDV_VrimObjectShape();
        image->m_nKind = kVrimKindImage;
        return image;
    };
    std::vector<int> checks;
    // Records the flag and reports success without looking at the picture data, so the outcome
    // rests on the flag alone. Place 1 is what arrives for data held inside the element.
    h.loadImage = [&](CDV_VrimObject*, const CDV_VrimJurnImageValues& v, int place, const CDV_Path&) {
        EXPECT_EQ(place, 1);
        checks.push_back(v.checkPng ? 1 : 0);
        return true;
    };
    const std::string element =
        "<image img_w=\"2\" img_h=\"2\" img_dpix=\"150\" img_dpiy=\"150\" img_data_type=\"png\" img_data=\"AAEC\" />";
    CDV_VrimJurnV5 v5;
    CDV_VrimJurnV6 v6;
    CDV_VrimJurnV7 v7;
    Read(v5, element);
    Read(v6, element);
    Read(v7, element);
    // One entry per read, in the order 5, 6, 7: version 7 asks for the check just as version 6
    // does.
    EXPECT_EQ(checks, (std::vector<int>{0, 1, 1}));
}

}  // namespace

}  // namespace jurn_versions_test

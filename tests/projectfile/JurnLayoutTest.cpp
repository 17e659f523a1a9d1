// Version-6 file layout: the skeleton, pages, hand-written files, transforms and path lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimTileSet.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

// The declaration has to stay outside the namespaces below. Inside them it would name a different
// function, and the call in SetUp would not link.
void InstallSelectionHooks();

namespace jurn_layout_test {

namespace {

CDV_Path P(const std::string& text)
{
    CDV_Path path;
    path.SetPath(text);
    return path;
}

class JurnLayout : public ::testing::Test
{
protected:
    void SetUp() override { InstallSelectionHooks(); }

    // Writes the document without preview and notes, so the text holds the layout that these tests
    // compare. Both the result and the stored error are checked here, and callers can go straight
    // on to the file.
    std::string WriteDoc(CDV_VrimDocument& d, const std::string& name)
    {
        CDV_VrimJurnV6 jurn;
        const std::string file = m_dir.File(name);
        EXPECT_TRUE(jurn.Write(P(file), &d, kVrimJurnWriteNoPreview | kVrimJurnWriteNoNotes));
        EXPECT_EQ(jurn.GetLastError(), 0);
        return file;
    }

    // A version-6 file around the given body content.
    std::string Hand(const std::string& name, const std::string& bodyAttributes, const std::string& pages)
    {
        // The frame matches what the writer produces for version 6. The pages text is put in as it
        // is, so it must bring its own "pages" element, or be empty for a body without pages.
        const std::string file = m_dir.File(name);
        vrimtest::WriteBytes(file, "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                                   "<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n"
                                   "<vrim5_data " + bodyAttributes + " >\n" + pages +
                                       "</vrim5_data>\n</quorvane>\n\n</xml>\n");
        return file;
    }

    // A file of one page holding the tiles element, followed by a guide.
    std::string TilesPage(const std::string& name, const std::string& tiles)
    {
        // The guide comes after the tiles on purpose: a test can tell from it whether the reader
        // carried on with the page after the tile set.
        return Hand(name, "", "<pages current=\"0\">\n<page id=\"1\" name=\"A\" >\n" + tiles +
                                  "<guides>\n<guide d=\"h\" x=\"0\" y=\"2\"/>\n</guides>\n</page>\n</pages>\n");
    }

    vrimtest::TempDir m_dir;
};

// The shape is made on the heap and the tests never delete it. They hand it to a page's root with
// AddChild.
CDV_VrimObjectShape* Square(double x, double y, double size)
{
    auto* shape = new CDV_VrimObjectShape();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    list.MoveTo(0, x, y);
    list.LineTo(x + size, y);
    list.LineTo(x + size, y + size);
    list.EndSubpath(1);
    return shape;
}

TEST_F(JurnLayout, WrittenFileHasTheExactSkeleton)
{
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    const std::string text = vrimtest::ReadBytes(WriteDoc(d, "a.jurn6"));
    // The comparison stops right after the opening quote of the page id, since the id is handed
    // out by the document and isn't fixed by the layout.
    const std::string first = "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                              "<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n"
                              "<vrim5_data mat_wu=\"12000\" mat_hu=\"12000\" material_wu=\"12000\" "
                              "material_hu=\"12000\" mat_orientation=\"vertical\" mat_units=\"in\" mat_zoom=\"1\" "
                              "tool_type=\"arrow\" >\n<pages current=\"0\">\n<page id=\"";
    EXPECT_EQ(text.substr(0, first.size()), first);
    const std::string last = "</pages>\n</vrim5_data>\n</quorvane>\n\n</xml>\n";
    // Stops the test when the text is too short. Otherwise the subtraction below would wrap around
    // and substr would throw.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST_F(JurnLayout, PagesRoundTrip)
{
    CDV_VrimDocument d(nullptr);
    auto* one = new CDV_VrimPage(&d);
    d.AddPage(one);
    one->SetName("First & \"one\"");
    CDV_Color red;
    red.SetFromRgbValue(0x0000FF);
    one->SetColor(red);
    one->SetRegMarkType(1);
    // The four values differ from each other, so a mix-up of two edges in writing or reading would
    // show.
    one->m_rcReg[0] = 0.5;
    one->m_rcReg[1] = 11.5;
    one->m_rcReg[2] = 0.25;
    one->m_rcReg[3] = 10.75;
    one->SetRegUseSegX(true);
    one->SetRegSegX(2.5);
    one->SetRegSegY(7);  // not read back: reg_usesegy is false
    one->SetShowGuides(false);
    auto* g = new CDV_VrimGuideline();
    g->m_nOrientation = kVrimGuideVertical;
    g->m_dX = 3.25;
    g->m_strName.Assign("mid");
    one->GetGuidelines()->GetGuidelineSet().Add(g);

    auto* two = new CDV_VrimPage(&d);
    d.AddPage(two);
    two->SetName("Second");
    // The second page uses the other kind of registration mark, given by four corner points. Eight
    // different numbers make a swapped corner or axis visible.
    two->SetRegMarkType(2);
    two->m_ptRegTL = {1, 2};
    two->m_ptRegTR = {3, 4};
    two->m_ptRegBL = {5, 6};
    two->m_ptRegBR = {7, 8};
    // The first page is made current explicitly, and the index has to survive the round trip.
    d.SetCurrentPageIndex(0);

    const std::string file = WriteDoc(d, "pages.jurn6");
    // The colour is stored as a decimal number with its alpha byte: 0xFF0000FF is 255 * 16777216 +
    // 255 = 4278190335.
    EXPECT_NE(vrimtest::ReadBytes(file).find("color=\"4278190335\""), std::string::npos);

    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 jurn;
    ASSERT_TRUE(jurn.Read(P(file), &r, 0));
    ASSERT_EQ(r.GetPageCount(), 2);
    CDV_VrimPage* a = r.m_vecPages[0];
    CDV_VrimPage* b = r.m_vecPages[1];
    EXPECT_EQ(r.GetCurrentPage(), a);
    // Page ids come from the file. They are not handed out anew when a document is read without
    // flags.
    EXPECT_EQ(a->GetId(), one->GetId());
    EXPECT_EQ(b->GetId(), two->GetId());
    EXPECT_STREQ(a->m_strName.GetBuffer(), "First & \"one\"");
    EXPECT_EQ(CDV_Color(a->m_clrPage).ToARGB(), 0xFF0000FFu);
    EXPECT_EQ(a->m_nRegMarkType, 1);
    EXPECT_EQ(a->m_rcReg[0], 0.5);
    EXPECT_EQ(a->m_rcReg[1], 11.5);
    EXPECT_EQ(a->m_rcReg[2], 0.25);
    EXPECT_EQ(a->m_rcReg[3], 10.75);
    EXPECT_TRUE(a->m_bRegUseSegX);
    EXPECT_EQ(a->m_dRegSegX, 2.5);
    EXPECT_EQ(a->m_dRegSegY, 0.0);
    EXPECT_FALSE(a->m_bShowGuides);
    auto& guides = a->GetGuidelines()->GetGuidelineSet();
    ASSERT_EQ(guides.m_vecVertical.size(), 1u);
    EXPECT_EQ(guides.m_vecVertical[0]->m_dX, 3.25);
    EXPECT_STREQ(guides.m_vecVertical[0]->m_strName.GetBuffer(), "mid");
    EXPECT_EQ(b->m_nRegMarkType, 2);
    EXPECT_EQ(b->m_ptRegTL.x, 1);
    EXPECT_EQ(b->m_ptRegTR.y, 4);
    EXPECT_EQ(b->m_ptRegBL.x, 5);
    EXPECT_EQ(b->m_ptRegBR.y, 8);
    // The counter must end up beyond the highest id read, or the next page added would get an id
    // that is already taken.
    EXPECT_EQ(r.m_nNextPageId, two->GetId() + 1);
}

TEST_F(JurnLayout, DuplicateGuideIsMergedAndCurrentOutOfRangeIsIgnored)
{
    // The index 5 points beyond the two pages, so it is ignored and the last page read stays
    // current. A direction other than "h", such as "x" here, makes a vertical guide, while the
    // second horizontal guide at the same place adds nothing.
    const std::string file = Hand("g.jurn6", "",
                                  "<pages current=\"5\">\n<page id=\"1\" name=\"A\" >\n<guides>\n"
                                  "<guide d=\"h\" x=\"0\" y=\"2\"/>\n<guide d=\"h\" x=\"0\" y=\"2\"/>\n"
                                  "<guide d=\"x\" x=\"4\" y=\"0\"/>\n</guides>\n</page>\n"
                                  "<page id=\"2\" name=\"B\" >\n</page>\n</pages>\n");
    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 jurn;
    ASSERT_TRUE(jurn.Read(P(file), &r, 0));
    ASSERT_EQ(r.GetPageCount(), 2);
    EXPECT_EQ(r.GetCurrentPage(), r.m_vecPages[1]);
    auto& set = r.m_vecPages[0]->GetGuidelines()->GetGuidelineSet();
    EXPECT_EQ(set.m_vecHorizontal.size(), 1u);
    EXPECT_EQ(set.m_vecVertical.size(), 1u);
}

TEST_F(JurnLayout, SelectionAndObjectsRoundTrip)
{
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    CDV_VrimObjectShape* first = Square(0, 0, 10);
    CDV_VrimObjectShape* second = Square(20, 0, 10);
    page->GetRoot()->AddChild(first);
    page->GetRoot()->AddChild(second);
    // The file refers to selected objects by id, so the ids must be settled before the selection
    // is written.
    page->RenumberObjects();
    page->GetSelection()->AddObject(second, false, false);
    // Kept as a number, because the object read back is a different one and can be matched by its
    // id alone.
    const int64_t secondId = second->m_nId;
    const std::string file = WriteDoc(d, "sel.jurn6");

    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 jurn;
    ASSERT_TRUE(jurn.Read(P(file), &r, 0));
    CDV_VrimPage* read = r.m_vecPages[0];
    ASSERT_EQ(read->GetRoot()->GetChildCount(), 2);
    ASSERT_EQ(read->GetSelection()->GetCount(), 1);
    EXPECT_EQ(read->GetSelection()->GetObject(0)->m_nId, secondId);
    // The selection must point at the object in the page's own tree, not at a copy of it.
    EXPECT_EQ(read->GetSelection()->GetObject(0), read->GetRoot()->GetChild(1));
}

TEST_F(JurnLayout, HandWrittenBodies)
{
    // One row gives the attributes of the body element and the values the document must have after
    // reading. What a row doesn't mention is expected at its default.
    struct Row
    {
        const char* attributes;
        int tool;
        int units;
        int64_t matW, matH, materialW, materialH;
    };
    // Unknown words fall back to 0 and units are matched in lower case, so "MM" gives 0 where "mm"
    // gives 1. The material follows the mat: a mat width of 24000 wins over a material width of
    // 12000. The older attributes mat_w and mat_h count in whole units of 1000, so 24.5 becomes
    // 24500.
    const Row rows[] = {
        {"tool_type=\"stencil\"", 28, 0, 12000, 12000, 12000, 12000},
        {"tool_type=\"nothing\"", 0, 0, 12000, 12000, 12000, 12000},
        {"mat_units=\"mm\"", 0, 1, 12000, 12000, 12000, 12000},
        {"mat_units=\"cm\"", 0, 2, 12000, 12000, 12000, 12000},
        {"mat_units=\"MM\"", 0, 0, 12000, 12000, 12000, 12000},
        {"mat_wu=\"24000\" mat_hu=\"12000\" material_wu=\"12000\" material_hu=\"12000\"", 0, 0, 24000, 12000, 24000,
         12000},
        {"mat_w=\"24.5\" mat_h=\"12\"", 0, 0, 24500, 12000, 24500, 12000},
    };
    for (const Row& row : rows)
    {
        const std::string file = Hand("b.jurn6", row.attributes, "");
        CDV_VrimDocument r(nullptr);
        CDV_VrimJurnV6 jurn;
        ASSERT_TRUE(jurn.Read(P(file), &r, 0)) << row.attributes;
        EXPECT_EQ(r.m_toolData.GetKind(), row.tool) << row.attributes;
        EXPECT_EQ(r.m_nMatUnits, row.units) << row.attributes;
        EXPECT_EQ(r.m_nMatWidth, row.matW) << row.attributes;
        EXPECT_EQ(r.m_nMatHeight, row.matH) << row.attributes;
        EXPECT_EQ(r.m_nMaterialWidth, row.materialW) << row.attributes;
        EXPECT_EQ(r.m_nMaterialHeight, row.materialH) << row.attributes;
        // A file without a page gets one empty current page.
        ASSERT_EQ(r.GetPageCount(), 1);
        EXPECT_EQ(r.GetCurrentPage(), r.m_vecPages[0]);
        EXPECT_TRUE(r.m_vecPages[0]->IsEmpty());
    }
}

TEST_F(JurnLayout, RootAsDocumentElementReadsFalseButProbes)
{
    // This file has a real XML declaration, so "quorvane" is the document element itself and not a
    // child of an "xml" element, which is where Read looks for it. The probe accepts both forms.
    const std::string file = m_dir.File("decl.jurn6");
    vrimtest::WriteBytes(file, "<?xml version=\"1.0\"?>\n<quorvane version_major=\"6\" version_minor=\"1\">\n"
                               "<vrim5_data><pages></pages></vrim5_data></quorvane>\n");
    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 jurn;
    EXPECT_FALSE(jurn.Read(P(file), &r, 0));
    // False together with error 0 means that the file parsed but had no root in the expected
    // place. Callers can tell this from a parse error.
    EXPECT_EQ(jurn.GetLastError(), 0);
    EXPECT_TRUE(CDV_VrimJurn().ProbeHeader(P(file)));
}

TEST_F(JurnLayout, MalformedOrTruncatedFileChangesNothing)
{
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    page->SetName("Kept");
    page->GetRoot()->AddChild(Square(0, 0, 5));
    const std::string full = vrimtest::ReadBytes(WriteDoc(d, "full.jurn6"));
    // A file cut in half, plain text and an empty file must all fail as parse errors.
    const std::string cases[] = {full.substr(0, full.size() / 2), "not xml at all", ""};
    // The same document goes through all the cases, so a change made by one failed read would also
    // show in the next.
    for (const std::string& bytes : cases)
    {
        const std::string file = m_dir.File("bad.jurn6");
        vrimtest::WriteBytes(file, bytes);
        CDV_VrimJurnV6 jurn;
        EXPECT_FALSE(jurn.Read(P(file), &d, 0));
        EXPECT_EQ(jurn.GetLastError(), kVrimJurnErrorParse);
        ASSERT_EQ(d.GetPageCount(), 1);
        // Compares the pointer, not just the content: the old page itself must survive, as other
        // code may still hold on to it.
        EXPECT_EQ(d.m_vecPages[0], page);
        EXPECT_STREQ(page->m_strName.GetBuffer(), "Kept");
        EXPECT_EQ(page->GetRoot()->GetChildCount(), 1);
    }
}

// Merging spreads the pages of the file: the objects of the first go into a folder on the current
// page, and the second is added as a page of its own.
TEST_F(JurnLayout, MergingTwoPagesIntoTheOpenDocument)
{
    CDV_VrimDocument star(nullptr);
    auto* p1 = new CDV_VrimPage(&star);
    star.AddPage(p1);
    p1->SetName("One");
    p1->GetRoot()->AddChild(Square(0, 0, 1));
    p1->GetRoot()->AddChild(Square(2, 0, 1));
    auto* p2 = new CDV_VrimPage(&star);
    star.AddPage(p2);
    p2->SetName("Two");
    // The file name matters, since its stem is added to the name of the merged page: "Two" from
    // Star.jurn6 becomes "Two (Star)".
    const std::string file = WriteDoc(star, "Star.jurn6");

    CDV_VrimDocument open(nullptr);
    auto* current = new CDV_VrimPage(&open);
    open.AddPage(current);
    CDV_VrimJurnV6 jurn;
    ASSERT_TRUE(jurn.Read(P(file), &open, kVrimJurnReadFlagMerge));
    ASSERT_EQ(open.GetPageCount(), 2);
    EXPECT_EQ(open.m_vecPages[0], current);
    ASSERT_EQ(current->GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* folder = current->GetRoot()->GetChild(0);
    // The two squares arrive grouped, so the root has a single child, a folder with two children.
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_EQ(folder->GetChildCount(), 2);
    EXPECT_STREQ(open.m_vecPages[1]->m_strName.GetBuffer(), "Two (Star)");
    // Page ids stay unique in the document after the merge.
    EXPECT_NE(open.m_vecPages[1]->GetId(), current->GetId());
    // Both documents number their pages on their own, so the merged page needs an id that is new
    // here, and the counter has to move past it.
    EXPECT_GT(open.m_nNextPageId, open.m_vecPages[1]->GetId());
}

TEST_F(JurnLayout, CanvasRoundTripAndLimits)
{
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    auto* canvas = new CDV_VrimObjectCanvas();
    CDV_VrimCanvasSettings& s = canvas->m_settings;
    s.m_nId = 41;
    s.m_nSource = kDV_CanvasSourceFile;
    s.m_dX = 1.5;
    s.m_dY = 2;
    s.m_dWidth = 8;
    s.m_dHeight = 6;
    s.m_dAngle = 30;
    s.m_bKeepRatio = true;
    s.m_bFlipHorizontal = true;
    s.m_bFlipVertical = false;
    s.m_bUseFillColor = true;
    s.m_FillColor.SetFromRgbValue(0x00FF00);
    s.m_strViewName.Assign("Front/Back");
    // The view and size names contain a slash, an ampersand and angle brackets to test the
    // escaping.
    s.m_strSizeName.Assign("M & <L>");
    page->SetCanvas(canvas);
    std::string text = vrimtest::ReadBytes(WriteDoc(d, "c.jurn6"));
    // The fourteen attributes in their order.
    const size_t start = text.find("<canvas ");
    ASSERT_NE(start, std::string::npos);
    // Cutting at the first ">" gives the whole tag, because the one in the size name is written as
    // "&gt;".
    const std::string tag = text.substr(start, text.find('>', start) - start);
    // The text is compared up to "fc" and again from "vn" on. The fill colour between them is
    // checked further down by its value after reading.
    EXPECT_EQ(tag.substr(0, tag.find(" fc=")),
              "<canvas id=\"41\" st=\"f\" x=\"1.5\" y=\"2\" w=\"8\" h=\"6\" kr=\"true\" a=\"30\" "
              "fh=\"true\" fv=\"false\" ufc=\"true\"");
    EXPECT_NE(tag.find("\" vn=\"Front/Back\" sn=\"M &amp; &lt;L&gt;\""), std::string::npos) << tag;
    // Each row replaces one attribute in the written file and lists the four fields that such an
    // edit may change. The rest must read back as written.
    struct Row
    {
        const char* from;
        const char* to;
        double width;
        double angle;
        int32_t source;
        int64_t id;
    };
    // Angles are brought into one turn, so -90 becomes 270, while values that can't be reduced
    // sensibly, such as 1e300, infinity and nan, give 0. A width that is too small or not a number
    // leaves the default of 1, the source letter is read in either case, and a negative id becomes
    // 0.
    const Row rows[] = {
        {nullptr, nullptr, 8, 30, kDV_CanvasSourceFile, 41},
        {"w=\"8\"", "w=\"0.05\"", 1, 30, kDV_CanvasSourceFile, 41},  // refused: the default stays
        {"w=\"8\"", "w=\"nan\"", 1, 30, kDV_CanvasSourceFile, 41},
        {"a=\"30\"", "a=\"-90\"", 8, 270, kDV_CanvasSourceFile, 41},
        {"a=\"30\"", "a=\"1e300\"", 8, 0, kDV_CanvasSourceFile, 41},
        {"a=\"30\"", "a=\"inf\"", 8, 0, kDV_CanvasSourceFile, 41},
        {"a=\"30\"", "a=\"nan\"", 8, 0, kDV_CanvasSourceFile, 41},
        {"st=\"f\"", "st=\"L\"", 8, 30, kDV_CanvasSourceLibrary, 41},
        {"id=\"41\"", "id=\"-5\"", 8, 30, kDV_CanvasSourceFile, 0},
    };
    for (const Row& row : rows)
    {
        std::string bytes = text;
        // A null "from" marks the row that reads the file unchanged.
        if (row.from)
        {
            // The first match in the whole file is replaced, so the text to look for must not
            // occur before the canvas element.
            const size_t at = bytes.find(row.from);
            ASSERT_NE(at, std::string::npos) << row.from;
            bytes.replace(at, std::strlen(row.from), row.to);
        }
        const std::string file = m_dir.File("c2.jurn6");
        vrimtest::WriteBytes(file, bytes);
        CDV_VrimDocument r(nullptr);
        CDV_VrimJurnV6 jurn;
        ASSERT_TRUE(jurn.Read(P(file), &r, 0)) << (row.to ? row.to : "");
        CDV_VrimObject* read = r.m_vecPages[0]->m_pCanvas;
        ASSERT_NE(read, nullptr);
        // The kind is checked first, because the static_cast below would be undefined for another
        // object type.
        ASSERT_EQ(read->m_nKind, kVrimKindCanvas);
        const CDV_VrimCanvasSettings& t = static_cast<CDV_VrimObjectCanvas*>(read)->m_settings;
        const std::string label = row.to ? row.to : "as written";
        EXPECT_EQ(t.m_nId, row.id) << label;
        EXPECT_EQ(t.m_nSource, row.source) << label;
        EXPECT_EQ(t.m_dX, 1.5) << label;
        EXPECT_EQ(t.m_dY, 2) << label;
        EXPECT_EQ(t.m_dWidth, row.width) << label;
        EXPECT_EQ(t.m_dHeight, 6) << label;
        EXPECT_EQ(t.m_dAngle, row.angle) << label;
        EXPECT_TRUE(t.m_bKeepRatio) << label;
        EXPECT_TRUE(t.m_bFlipHorizontal) << label;
        EXPECT_FALSE(t.m_bFlipVertical) << label;
        EXPECT_TRUE(t.m_bUseFillColor) << label;
        EXPECT_EQ(CDV_Color(t.m_FillColor).ToARGB(), 0xFF00FF00u) << label;
        EXPECT_STREQ(t.m_strViewName.GetBuffer(), "Front/Back") << label;
        EXPECT_STREQ(t.m_strSizeName.GetBuffer(), "M & <L>") << label;
        // Comparing the complete settings makes sense for the unchanged file alone. It also covers
        // fields that the single checks leave out.
        if (!row.from)
            EXPECT_TRUE(t == s);
    }
}

TEST_F(JurnLayout, CanvasElementWithoutSizeReadsAsOneByOne)
{
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    page->SetCanvas(new CDV_VrimObjectCanvas());
    std::string text = vrimtest::ReadBytes(WriteDoc(d, "c3.jurn6"));
    // The leading space belongs to the search text: it keeps a match from starting inside a longer
    // attribute name, and erasing it leaves the tag well formed.
    for (const char* name : {" w=\"1\"", " h=\"1\""})
    {
        const size_t at = text.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        text.erase(at, std::strlen(name));
    }
    const std::string file = m_dir.File("c4.jurn6");
    vrimtest::WriteBytes(file, text);
    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 jurn;
    ASSERT_TRUE(jurn.Read(P(file), &r, 0));
    auto* read = static_cast<CDV_VrimObjectCanvas*>(r.m_vecPages[0]->m_pCanvas);
    ASSERT_NE(read, nullptr);
    // Missing sizes must not read as zero. The canvas keeps the size of a new one, 1 by 1.
    EXPECT_EQ(read->m_settings.m_dWidth, 1.0);
    EXPECT_EQ(read->m_settings.m_dHeight, 1.0);
    EXPECT_EQ(read->m_settings.m_nSource, kDV_CanvasSourceLibrary);
}

TEST_F(JurnLayout, ProjectNotesRoundTrip)
{
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    d.m_publishInfo.m_strTitle.Assign("Box <1>");
    d.m_publishInfo.m_strAuthor.Assign("Ann");
    const std::string file = m_dir.File("n.jurn6");
    // The helper WriteDoc leaves the notes out, so this test calls Write itself and suppresses the
    // preview alone.
    CDV_VrimJurnV6 writer;
    ASSERT_TRUE(writer.Write(P(file), &d, kVrimJurnWriteNoPreview));
    const std::string text = vrimtest::ReadBytes(file);
    // The title is escaped in the file, and reading must give back the plain angle brackets.
    EXPECT_NE(text.find("<project_notes title=\"Box &lt;1&gt;\" author=\"Ann\""), std::string::npos);
    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 reader;
    ASSERT_TRUE(reader.Read(P(file), &r, 0));
    EXPECT_STREQ(r.m_publishInfo.m_strTitle.GetBuffer(), "Box <1>");
    EXPECT_STREQ(r.m_publishInfo.m_strAuthor.GetBuffer(), "Ann");
}

TEST_F(JurnLayout, PlacingPagesByReadFlags)
{
    CDV_VrimDocument source(nullptr);
    auto* sp = new CDV_VrimPage(&source);
    source.AddPage(sp);
    sp->SetName("Read");
    sp->GetRoot()->AddChild(Square(0, 0, 1));
    const std::string file = WriteDoc(source, "one.jurn6");

    {
        // Merging into a single empty page: the read page takes its place.
        CDV_VrimDocument open(nullptr);
        open.AddPage(new CDV_VrimPage(&open));
        CDV_VrimJurnV6 jurn;
        // With both flags set the open document still has one page afterwards, which now carries
        // the name from the file with the file's stem added.
        ASSERT_TRUE(jurn.Read(P(file), &open, kVrimJurnReadFlagMerge | kVrimJurnReadFlagMergeSingle));
        ASSERT_EQ(open.GetPageCount(), 1);
        EXPECT_STREQ(open.m_vecPages[0]->m_strName.GetBuffer(), "Read (one)");
        EXPECT_EQ(open.GetCurrentPage(), open.m_vecPages[0]);
    }
    {
        // Flag 4: no reset, the page of the same id is replaced, the mat stays.
        CDV_VrimDocument open(nullptr);
        auto* keep = new CDV_VrimPage(&open);
        open.AddPage(keep);
        auto* old = new CDV_VrimPage(&open);
        open.AddPage(old);
        // The ids are set by hand, because the replacement goes by id. The old page gets the id
        // stored in the file, and the other one gets an id 10 higher, so it can't match.
        old->SetId(sp->GetId());
        keep->SetId(sp->GetId() + 10);
        // The file holds the default mat width of 12000, so a different width in the open document
        // shows whether it was overwritten.
        open.SetMatSizeRaw(24000, 12000);
        CDV_VrimJurnV6 jurn;
        ASSERT_TRUE(jurn.Read(P(file), &open, kVrimJurnReadFlagReplace));
        ASSERT_EQ(open.GetPageCount(), 2);
        EXPECT_EQ(open.m_vecPages[0], keep);
        // The new page takes the place of the old one in the list, and its name has no suffix,
        // unlike after a merge.
        EXPECT_STREQ(open.m_vecPages[1]->m_strName.GetBuffer(), "Read");
        EXPECT_EQ(open.m_vecPages[1]->GetRoot()->GetChildCount(), 1);
        EXPECT_EQ(open.m_nMatWidth, 24000);
    }
    {
        // A root without a body reads true and leaves the document alone.
        const std::string empty = m_dir.File("nobody.jurn6");
        vrimtest::WriteBytes(empty, "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                                    "<quorvane version_major=\"6\" version_minor=\"1\">\n<preview />\n</quorvane>\n</xml>\n");
        CDV_VrimDocument open(nullptr);
        auto* only = new CDV_VrimPage(&open);
        open.AddPage(only);
        CDV_VrimJurnV6 jurn;
        EXPECT_TRUE(jurn.Read(P(empty), &open, 0));
        // The header is evaluated even though there is no body, so the version is known
        // afterwards.
        EXPECT_EQ(jurn.GetContext().m_nVersionMajor, 6);
        ASSERT_EQ(open.GetPageCount(), 1);
        EXPECT_EQ(open.m_vecPages[0], only);
    }
}

// ---- Transforms and path lists ----

// Writes one element with the writer function into a file and parses it back.
template <class F>
std::string WriteFragment(const std::string& file, F&& write)
{
    // Returns the raw text, for checks of the exact form. The file stays on disk, so the caller
    // can parse it with FirstChild.
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    EXPECT_TRUE(writer.Open(P(file), options, true));
    write(writer);
    // The writer has to be closed before the bytes are read, or the end of the file could be
    // lacking.
    EXPECT_TRUE(writer.Close());
    return vrimtest::ReadBytes(file);
}

// Gives the first element below the document element and false as soon as one step fails. The
// reader comes from the caller and not from a local variable, so it is still there while the node
// is being used.
bool FirstChild(CDV_XmlReader& reader, const std::string& file, CDV_XmlNode& node)
{
    CDV_XmlNode root;
    CDV_XmlNodeList list;
    return reader.OpenFile(file.c_str()) && reader.GetRootElement(root) && root.GetChildren(list) &&
           list.GetItem(0, node);
}

TEST_F(JurnLayout, TransformReading)
{
    struct Row
    {
        const char* attributes;
        double expected[9];
    };
    // Nine times -1 stands for "no transform" and gives the identity. As soon as one value
    // differs, -1 is an ordinary number, as in the second row. Attributes that are missing keep
    // their identity values, so "a" and "g" alone change just the elements 0 and 6, and the
    // exponent form is understood.
    const Row rows[] = {
        {"a=\"-1\" b=\"-1\" c=\"-1\" d=\"-1\" e=\"-1\" f=\"-1\" g=\"-1\" h=\"-1\" i=\"-1\"", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"a=\"-1\" b=\"-1\" c=\"-1\" d=\"-1\" e=\"-1\" f=\"-1\" g=\"-1\" h=\"-1\" i=\"2\"",
         {-1, -1, -1, -1, -1, -1, -1, -1, 2}},
        {"a=\"2\" g=\"1.5e+06\"", {2, 0, 0, 0, 1, 0, 1.5e6, 0, 1}},
    };
    for (const Row& row : rows)
    {
        const std::string file = m_dir.File("t.xml");
        vrimtest::WriteBytes(file, std::string("<xml><transform ") + row.attributes + " /></xml>");
        CDV_XmlReader reader;
        CDV_XmlNode node;
        ASSERT_TRUE(FirstChild(reader, file, node));
        CDV_VrimObjectShape shape;
        CDV_VrimJurnV6 jurn;
        EXPECT_TRUE(jurn.ReadTransform(&shape, node));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(shape.GetMatrix()[i], row.expected[i]) << row.attributes << " " << i;
    }
}

TEST_F(JurnLayout, TransformRoundTrip)
{
    CDV_VrimObjectShape shape;
    // All these numbers are binary fractions with few digits, so they pass through the text
    // without loss and can be compared for equality.
    const double m[9] = {0.5, 0.25, 0, -0.25, 0.5, 0, 12.125, -3.5, 1};
    shape.m_mtxTransform.Set(m);
    const std::string file = m_dir.File("tr.xml");
    CDV_VrimJurnV6 jurn;
    const std::string text = WriteFragment(file, [&](CDV_XmlWriter& w) { jurn.WriteTransform(&shape, w); });
    EXPECT_NE(text.find("<transform a=\"0.5\" b=\"0.25\" c=\"0\" d=\"-0.25\" e=\"0.5\" f=\"0\" g=\"12.125\" "
                        "h=\"-3.5\" i=\"1\" />\n"),
              std::string::npos);
    CDV_XmlReader reader;
    CDV_XmlNode node;
    ASSERT_TRUE(FirstChild(reader, file, node));
    CDV_VrimObjectShape back;
    jurn.ReadTransform(&back, node);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(back.GetMatrix()[i], m[i]);
}

TEST_F(JurnLayout, PathListRoundTrip)
{
    // Numbers are written and read in the C locale whatever the user's locale.
    vrimtest::ScopedCommaLocale comma;
    // A fixed seed makes whatever is drawn from std::rand the same in each run, so a failure can
    // be repeated.
    std::srand(7);
    CDV_VrimObjectShape shape;
    CDV_VrimPathList& list = shape.GetOwnPathList();
    // A closed square, an open curve and an empty subpath.
    list.MoveTo(0, 1.25, 2.5);
    list.LineTo(10.125, 2.5);
    list.LineTo(10.125, 7.75);
    list.EndSubpath(1);
    list.MoveTo(0, 0.333333, 100.5);
    list.CurveTo(1, 101, 2, 102, 3.5, 100);
    list.EndSubpath(0);
    // The counts are taken from the list itself, because the number of stored points need not
    // equal the number of calls that built the subpath.
    const int64_t closedPoints = list.GetSubpath(0)->GetPointCount();
    const int64_t curvePoints = list.GetSubpath(1)->GetPointCount();
    // Set by hand to have a value other than the default, which the file shows as t="i".
    list.GetSubpath(1)->m_nContainment = 2;

    const std::string file = m_dir.File("pl.xml");
    CDV_VrimJurnV6 jurn;
    const std::string text = WriteFragment(file, [&](CDV_XmlWriter& w) { jurn.WritePathList(&shape, w); });
    // A closed subpath ends in " Z;" and an open one in " ;". Reading gets the closed flag back
    // from this ending.
    EXPECT_NE(text.find(" Z;\"/>\n"), std::string::npos);
    EXPECT_NE(text.find(" ;\"/>\n"), std::string::npos);
    EXPECT_NE(text.find(" t=\"i\""), std::string::npos);

    CDV_XmlReader reader;
    CDV_XmlNode node;
    ASSERT_TRUE(FirstChild(reader, file, node));
    CDV_VrimObjectShape back;
    EXPECT_TRUE(jurn.ReadPathList(&back, node));
    CDV_VrimPathList& got = back.GetOwnPathList();
    ASSERT_EQ(got.GetSubpathCount(), 2);
    EXPECT_TRUE(got.GetSubpath(0)->m_bClosed);
    EXPECT_FALSE(got.GetSubpath(1)->m_bClosed);
    EXPECT_EQ(got.GetSubpath(1)->m_nContainment, 2);
    EXPECT_EQ(got.GetSubpath(0)->GetPointCount(), closedPoints);
    // Must hold before the loop below, which uses the index of the read points on the original
    // list too.
    ASSERT_EQ(got.GetSubpath(1)->GetPointCount(), curvePoints);
    for (int s = 0; s < 2; ++s)
    {
        for (int i = 0; i < got.GetSubpath(s)->GetPointCount(); ++i)
        {
            const CDV_VrimPathPoint* a = list.GetSubpath(s)->GetPoint(i);
            const CDV_VrimPathPoint* b = got.GetSubpath(s)->GetPoint(i);
            // Six significant digits of the offset coordinate survive.
            EXPECT_NEAR(b->m_dBaseX, a->m_dBaseX, 1e-2) << s << " " << i;
            EXPECT_NEAR(b->m_dBaseY, a->m_dBaseY, 1e-2) << s << " " << i;
            EXPECT_EQ(b->m_nType, a->m_nType);
        }
    }
}

TEST_F(JurnLayout, PathTextReading)
{
    // With emx, s and i at 0 only the point offsets apply; they are computed with the shared
    // constants so the test states plain coordinates.
    auto at = [](double x, double y, int64_t k) {
        // The file holds each coordinate with its offsets added, and the reader takes them off
        // again. The point offsets depend on the counter k, so a text is valid for one position in
        // the path only.
        int64_t sx = 0, sy = 0, px = 0, py = 0;
        VrimJurnScramble::SubpathOffsets(0, 0, 0, &sx, &sy);
        VrimJurnScramble::PointOffsets(0, 0, k, &px, &py);
        char text[128];
        // "%g" keeps six significant digits. Whole numbers up to 999999 are printed exactly, which
        // the strict tolerance for the point 3,4 relies on.
        std::snprintf(text, sizeof text, "%g,%g", x + static_cast<double>(sx + px), y + static_cast<double>(sy + py));
        return std::string(text);
    };
    // The counter starts here and goes up by one for each point, hence k0 for the move and k0 + 1
    // for the line after it.
    const int64_t k0 = VrimJurnScramble::kCounterStart;
    struct Row
    {
        std::string pts;
        bool read;
        int points;
    };
    // The first two rows are valid, one open and one closed. The others must leave no points
    // behind: an unknown letter after "M", a single point with the semicolon directly after it,
    // and no points at all.
    const Row rows[] = {
        {"Mp:" + at(1, 2, k0) + " Lc:" + at(3, 4, k0 + 1) + " ;", true, 2},
        // Exponent forms are read, so the subpath is kept.
        {"Mp:" + at(1e-05, 2e+06, k0) + " Lp:" + at(3, 4, k0 + 1) + " Z;", true, 2},
        {"Mq:1,2 ;", false, 0},
        {"Mp:1,2;", false, 0},
        {"", false, 0},
    };
    for (const Row& row : rows)
    {
        const std::string file = m_dir.File("p.xml");
        std::string pth = "<pth i=\"0\" t=\"ue\" s=\"0\"";
        // The row with the empty text leaves the "pts" attribute out altogether, it doesn't write
        // an empty one.
        if (!row.pts.empty())
            pth += " pts=\"" + row.pts + "\"";
        vrimtest::WriteBytes(file, "<xml><path_list emx=\"0\" >" + pth + "/></path_list></xml>");
        CDV_XmlReader reader;
        CDV_XmlNode node;
        ASSERT_TRUE(FirstChild(reader, file, node));
        CDV_VrimObjectShape back;
        CDV_VrimJurnV6 jurn;
        // A subpath that can't be read is skipped and isn't an error, so the result is true for
        // the bad rows as well.
        EXPECT_TRUE(jurn.ReadPathList(&back, node));
        CDV_VrimPathList& got = back.GetOwnPathList();
        if (!row.read)
        {
            EXPECT_EQ(got.GetTotalPointCount(), 0) << row.pts;
            continue;
        }
        ASSERT_EQ(got.GetSubpathCount(), 1) << row.pts;
        CDV_VrimSubpath* sub = got.GetSubpath(0);
        EXPECT_EQ(sub->m_nContainment, 0);
        ASSERT_GE(sub->GetPointCount(), row.points) << row.pts;
        // The second point shows that the counter moved on: with the offsets of k0 it would not
        // come out at 3,4.
        EXPECT_NEAR(sub->GetPoint(1)->m_dBaseX, 3, 1e-9);
        EXPECT_NEAR(sub->GetPoint(1)->m_dBaseY, 4, 1e-9);
    }
}

// ---- Tile sets of pages ----

TEST_F(JurnLayout, TilesAreWrittenInTheirExactFormAndReadBack)
{
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    CDV_VrimTileSet& set = page->m_tiles;
    const int64_t area[4] = {0, 0, 192, 96};
    // The area is 192 wide and 96 high. With two even columns it splits into tiles of 192 / 2 =
    // 96, one from 0 to 96 and one from 96 to 192.
    set.ResetToArea(area);
    set.SetColEven(2);
    set.SetRowType(kVrimTileFixed);
    set.SetColOverlap(true);
    set.SetColOverlapInch(0.5);
    // The row overlap stays switched off, but its amount must still be written and read back.
    set.SetRowOverlapInch(0.125);
    // Puts the right tile first. The order of the tiles is part of the data, so the file has to
    // list the one with l="96" before the other.
    set.MoveTile(1, 0);
    // After the move index 1 is the left tile, and that is the one which becomes inactive.
    set.m_vTiles[1]->m_bActive = 0;

    const std::string file = WriteDoc(d, "t.jurn6");
    const std::string bytes = vrimtest::ReadBytes(file);
    // The text runs on into "<selection>" to pin down that no line break follows "</tiles>".
    const std::string want =
        "<tiles col_type=\"even\" row_type=\"fixed\" col_even=\"2\" row_even=\"1\" col_fixed=\"1\" "
        "row_fixed=\"1\" col_overlap=\"true\" col_overlap_inch=\"0.5\" row_overlap=\"false\" "
        "row_overlap_inch=\"0.125\" >\n"
        "<tile l=\"96\" t=\"0\" r=\"192\" b=\"96\" active=\"true\" />\n"
        "<tile l=\"0\" t=\"0\" r=\"96\" b=\"96\" active=\"false\" />\n"
        "</tiles><selection>";
    EXPECT_NE(bytes.find(want), std::string::npos) << bytes;

    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 reader;
    ASSERT_TRUE(reader.Read(P(file), &r, 0));
    ASSERT_EQ(r.GetPageCount(), 1);
    const CDV_VrimTileSet& back = r.m_vecPages[0]->m_tiles;
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.m_vTiles[0]->m_nLeft, 96);
    EXPECT_EQ(back.m_vTiles[1]->m_nRight, 96);
    EXPECT_EQ(back.m_vTiles[0]->m_bActive, 1);
    EXPECT_EQ(back.m_vTiles[1]->m_bActive, 0);
    // Each tile points back to its set. After reading, this must be the set inside the new page.
    EXPECT_EQ(back.m_vTiles[1]->m_pOwner, &back);
    EXPECT_EQ(back.m_nRowType, kVrimTileFixed);
    EXPECT_EQ(back.m_nColEven, 2);
    EXPECT_EQ(back.m_bColOverlap, 1);
    EXPECT_EQ(back.m_dColOverlapInch, 0.5);
    EXPECT_EQ(back.m_dRowOverlapInch, 0.125);
}

TEST_F(JurnLayout, AnEmptyPageWritesAnElementWithoutTiles)
{
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    const std::string file = WriteDoc(d, "e.jurn6");
    // The element is written even when there are no tiles, with all its attributes at their
    // defaults.
    EXPECT_NE(vrimtest::ReadBytes(file).find(
                  "<tiles col_type=\"even\" row_type=\"even\" col_even=\"1\" row_even=\"1\" col_fixed=\"1\" "
                  "row_fixed=\"1\" col_overlap=\"false\" col_overlap_inch=\"0\" row_overlap=\"false\" "
                  "row_overlap_inch=\"0\" >\n</tiles>"),
              std::string::npos);
}

TEST_F(JurnLayout, HandWrittenValuesReadWithTheirBasesAndMissingAttributesGiveZero)
{
    // Whole numbers are read with the base that their prefix names: "0x3" is 3 and "010" is octal,
    // so 8. An unknown type word such as "odd" gives the even type, and "no" reads as inactive.
    const std::string file = TilesPage("h.jurn6",
                                  "<tiles col_type=\"custom\" row_type=\"odd\" col_even=\"0x3\" >\n"
                                  "<tile l=\"010\" r=\"20\" b=\"30\" active=\"TRUE\" />\n"
                                  "<tile t=\"5\" active=\"no\" />\n</tiles>");
    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 jurn;
    ASSERT_TRUE(jurn.Read(P(file), &r, 0));
    const CDV_VrimTileSet& set = r.m_vecPages[0]->m_tiles;
    EXPECT_EQ(set.m_nColType, kVrimTileCustom);
    EXPECT_EQ(set.m_nRowType, kVrimTileEven);
    EXPECT_EQ(set.m_nColEven, 3);
    ASSERT_EQ(set.GetCount(), 2);
    EXPECT_EQ(set.m_vTiles[0]->m_nLeft, 8);
    EXPECT_EQ(set.m_vTiles[0]->m_nTop, 0);
    EXPECT_EQ(set.m_vTiles[0]->m_bActive, 1);
    EXPECT_EQ(set.m_vTiles[1]->m_nTop, 5);
    EXPECT_EQ(set.m_vTiles[1]->m_bActive, 0);
}

TEST_F(JurnLayout, HostileTileSetsFallBackToTheDefaultsAndTheRestOfThePageReads)
{
    // The set has 10001 tiles, each harmless by itself, so it is the number that gets it refused.
    std::string many = "<tiles >\n";
    for (int i = 0; i < 10001; ++i)
        many += "<tile l=\"0\" t=\"0\" r=\"1\" b=\"1\" active=\"true\" />\n";
    many += "</tiles>";
    // Sizes that are tiny, zero or not a number are refused, and so are too many cells: 200 * 200
    // = 40000, and 1e11 * 1e11 = 1e22 doesn't even fit into 64 bits. The same goes for the tile
    // from -9e18 to 9e18, whose width of 1.8e19 is beyond the signed 64-bit limit of about 9.2e18.
    const std::string cases[] = {
        "<tiles col_type=\"fixed\" col_fixed=\"0.001\" >\n<tile l=\"0\" t=\"0\" r=\"9\" b=\"9\" />\n</tiles>",
        "<tiles row_fixed=\"0\" >\n</tiles>",
        "<tiles col_fixed=\"nan\" >\n</tiles>",
        "<tiles col_even=\"100000000000\" row_even=\"100000000000\" >\n</tiles>",
        "<tiles col_even=\"200\" row_even=\"200\" >\n</tiles>",
        "<tiles >\n<tile l=\"-9000000000000000000\" t=\"0\" r=\"9000000000000000000\" b=\"1\" />\n</tiles>",
        many,
    };
    int n = 0;
    for (const std::string& tiles : cases)
    {
        const std::string file = TilesPage("bad" + std::to_string(n++) + ".jurn6", tiles);
        CDV_VrimDocument r(nullptr);
        CDV_VrimJurnV6 jurn;
        // A bad tile set doesn't fail the file. Read still succeeds and the page is there.
        ASSERT_TRUE(jurn.Read(P(file), &r, 0)) << tiles.substr(0, 80);
        ASSERT_EQ(r.GetPageCount(), 1);
        const CDV_VrimTileSet& set = r.m_vecPages[0]->m_tiles;
        // The set is dropped as a whole and not value by value. In the first case col_type="fixed"
        // would be valid by itself, yet the type reads as even and the tile in it is gone.
        EXPECT_EQ(set.GetCount(), 0) << tiles.substr(0, 80);
        EXPECT_EQ(set.m_nColType, kVrimTileEven);
        EXPECT_EQ(set.m_nColEven, 1);
        EXPECT_EQ(set.m_nRowEven, 1);
        EXPECT_EQ(set.m_dColFixed, 1.0);
        EXPECT_EQ(set.m_dRowFixed, 1.0);
        // The guides after the tiles are still read.
        EXPECT_EQ(r.m_vecPages[0]->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.size(), 1u);
    }
}

}  // namespace

}  // namespace jurn_layout_test

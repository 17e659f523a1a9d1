// The glyph's entries in the hooks: new glyphs by kind and element name, the glyph measures,
// and a glyph written into a project file and read back with its values and outline.
#include <gtest/gtest.h>

#include <memory>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/JurnTestSupport.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontHooks.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/internal/CDV_VrimObjectGroupTextVertical.h"
#include "text/CDV_VrimTextRegistration.h"
#include "TextTestFonts.h"

namespace glyph_hooks_test {

namespace {

class GlyphHooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        // The tests below reach glyphs through the hook tables, so the text classes have to be
        // registered before any hook is called.
        RegisterTextClasses();
        ASSERT_TRUE(m_font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
    }

    std::unique_ptr<CDV_VrimObjectGlyph> Build(uint16_t character)
    {
        auto g = std::make_unique<CDV_VrimObjectGlyph>();
        CDV_VrimGlyphParams p;
        p.m_nCharacter = character;
        // The parameters hold only a pointer to the fixture's font, which outlives the glyphs
        // because those are local to each test.
        p.m_pFont = &m_font;
        EXPECT_TRUE(g->SetGlyph(p));
        return g;
    }

    std::string Write(CDV_VrimObject* object)
    {
        // Write and Read share one counter, so no two files of a test get the same name.
        return jurntest::WriteObjectFile(m_jurn, object, m_dir.File("w" + std::to_string(m_count++) + ".xml"));
    }

    std::unique_ptr<CDV_VrimObjectGroup> Read(const std::string& text)
    {
        const std::string path = m_dir.File("r" + std::to_string(m_count++) + ".xml");
        vrimtest::WriteBytes(path, text);
        auto holder = std::make_unique<CDV_VrimObjectGroup>();
        // Marks the group as a root, so that it can stand in for a page's root and receive the
        // objects read.
        holder->m_nKind = kVrimKindRoot;
        CDV_XmlReader reader;
        EXPECT_TRUE(reader.OpenFile(path.c_str()));
        CDV_XmlNode root, objects;
        EXPECT_TRUE(reader.GetRootElement(root));
        CDV_XmlNodeList list;
        root.GetChildren(list);
        // The first child of the root element is taken as the object list. If there is none, the
        // holder comes back empty and the caller's check of the child count fails.
        if (list.GetItem(0, objects))
            m_jurn.ReadObjects(holder.get(), objects);
        return holder;
    }

    CDV_VrimFont m_font;
    vrimtest::TempDir m_dir;
    CDV_VrimJurnV6 m_jurn;
    int m_count = 0;
};

TEST_F(GlyphHooks, NewGlyphsByKindAndElement)
{
    // The hook returns a new object that the caller owns, hence the unique_ptr. Unknown kinds and
    // element names give null, as the last two checks show.
    std::unique_ptr<CDV_VrimObject> byKind(GetObjectHooks().newObjectOfKind(5));
    ASSERT_NE(byKind, nullptr);
    EXPECT_NE(dynamic_cast<CDV_VrimObjectGlyph*>(byKind.get()), nullptr);
    std::unique_ptr<CDV_VrimObject> byName(GetJurnObjectHooks().newObjectForElement("glyph"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->m_nKind, 5);
    EXPECT_EQ(GetObjectHooks().newObjectOfKind(4711), nullptr);
    EXPECT_EQ(GetJurnObjectHooks().newObjectForElement("no_such_element"), nullptr);
}

TEST_F(GlyphHooks, GlyphMeasures)
{
    auto g = Build('H');
    CDV_VrimTextHooks& text = GetTextHooks();
    EXPECT_EQ(text.getGlyphCharacter(g.get()), uint32_t('H'));
    EXPECT_EQ(text.getGlyphAdvance(g.get()), g->m_dAdvanceWidth);
    // Room added after a glyph (as a shift along a path gives it) widens its advance.
    const double before = g->m_dAdvanceWidth;
    text.addGlyphAdvance(g.get(), 0.25);
    EXPECT_DOUBLE_EQ(g->m_dAdvanceWidth, before + 0.25);
    EXPECT_DOUBLE_EQ(text.getGlyphAdvance(g.get()), before + 0.25);
    // Both start at -1, so the 0 expected for the right bearing must have been written by the
    // hook.
    double left = -1, right = -1;
    text.getGlyphBearings(g.get(), &left, &right);
    EXPECT_EQ(left, g->m_dLeftBearing);
    EXPECT_EQ(right, 0.0);
    EXPECT_EQ(GetJurnObjectHooks().getHiliteBox(g.get()), g->GetHiliteBox());
    EXPECT_EQ(GetFontHooks().getGlyphFont(g.get()), &g->GetFont());
    CDV_VrimObjectGroup other;
    // An object that is not a glyph gives null, so the hook may be asked about other objects too.
    EXPECT_EQ(GetFontHooks().getGlyphFont(&other), nullptr);
}

TEST_F(GlyphHooks, GlyphKeepsValuesFontAndOutlineThroughAProjectFile)
{
    auto g = Build('H');
    // The values differ from the defaults, so one that is lost in writing or reading shows up in
    // the comparison.
    g->SetFontSize(false, 0, 2.0);
    g->SetTracking(1.5);
    g->SetLine(2);
    g->Translate(5, 1.0, 0.5);
    const std::string bytes = Write(g.get());
    // The character is written as its decimal code, 72 for 'H'.
    EXPECT_NE(bytes.find("glyph_id=\"72\" line=\"2\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("font_size=\"2\" font_tracking=\"1.5\""), std::string::npos);
    // The em has to be in the file, since a glyph read without one gets 1024 instead of 96.
    EXPECT_NE(bytes.find("em=\"96\""), std::string::npos);
    EXPECT_NE(bytes.find("<font src=\"file\" name=\""), std::string::npos);
    EXPECT_NE(bytes.find("<hilite_box "), std::string::npos);

    auto back = Read(bytes);
    ASSERT_EQ(back->GetChildCount(), 1);
    auto* r = dynamic_cast<CDV_VrimObjectGlyph*>(back->GetChild(0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetCharacter(), 'H');
    EXPECT_DOUBLE_EQ(r->m_dFontSize, 2.0);
    EXPECT_DOUBLE_EQ(r->m_dTracking, 1.5);
    // Numbers are written with six significant digits, points with two decimals.
    EXPECT_NEAR(r->m_dAdvanceWidth, g->m_dAdvanceWidth, 1e-5);
    EXPECT_NEAR(r->m_dAscent, g->m_dAscent, 1e-5);
    EXPECT_EQ(r->m_dEmSize, 96.0);
    EXPECT_EQ(r->m_pathList.GetSubpathCount(), g->m_pathList.GetSubpathCount());
    const CDV_Box2d& a = r->GetBoundsInternal();
    const CDV_Box2d& b = g->GetBoundsInternal();
    // Rounding to two decimals moves a coordinate by at most 0.005, and the tolerance of 0.02
    // leaves some room above that.
    EXPECT_NEAR(a.minX, b.minX, 0.02);
    EXPECT_NEAR(a.minY, b.minY, 0.02);
    EXPECT_NEAR(a.maxX, b.maxX, 0.02);
    EXPECT_NEAR(a.maxY, b.maxY, 0.02);
    const CDV_Box2d& ca = r->GetHiliteBox()->GetBoundsInternal();
    const CDV_Box2d& cb = g->GetHiliteBox()->GetBoundsInternal();
    EXPECT_NEAR(ca.minX, cb.minX, 0.02);
    EXPECT_NEAR(ca.maxY, cb.maxY, 0.02);
}

TEST_F(GlyphHooks, GlyphWithoutEmTakes1024AndItsOutlineBoxFromThePaths)
{
    // The root is an ordinary element called xml, with a closing tag, and not an XML declaration.
    // That makes objects its first child, where Read looks for it.
    auto holder = Read("<xml version=\"1.0\" encoding=\"UTF-8\">\n<objects>\n<glyph glyph_id=\"65\" >"
                       "<path_list><path closed=\"true\" ><point x=\"0\" y=\"0\" /></path></path_list>"
                       "</glyph>\n</objects>\n</xml>\n");
    ASSERT_EQ(holder->GetChildCount(), 1);
    auto* g = dynamic_cast<CDV_VrimObjectGlyph*>(holder->GetChild(0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_dEmSize, 1024.0);
    // The factor turns em units into 96 units to the inch: 96 / 1024 = 0.09375.
    EXPECT_DOUBLE_EQ(g->m_dUnitFactor, 96.0 / 1024.0);
    EXPECT_EQ(g->GetCharacter(), 'A');
}

TEST_F(GlyphHooks, GlyphOnAPageStartsATextOfItsDirection)
{
    CDV_VrimDocument document(nullptr);
    auto* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    // The page takes the glyph over through release. The plain pointer is kept to check below that
    // the very same object, not a copy, ended up in the text.
    CDV_VrimObjectGlyph* h = Build('H').release();
    ASSERT_TRUE(page->AddObject(h, 0, nullptr));
    auto vertical = std::make_unique<CDV_VrimObjectGlyph>();
    CDV_VrimGlyphParams p;
    p.m_nCharacter = 'V';
    p.m_pFont = &m_font;
    p.m_nGlyphType = kVrimGlyphVertical;
    ASSERT_TRUE(vertical->SetGlyph(p));
    ASSERT_TRUE(page->AddObject(vertical.release(), 0, nullptr));
    CDV_VrimObject* root = page->GetRoot();
    // The vertical glyph does not join the horizontal text before it; each direction gets a text
    // of its own.
    ASSERT_EQ(root->GetChildCount(), 2);
    auto* line = dynamic_cast<CDV_VrimObjectGroupText*>(root->GetChild(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(dynamic_cast<CDV_VrimObjectGroupTextVertical*>(line), nullptr);
    ASSERT_EQ(line->GetChildCount(), 1);
    EXPECT_EQ(line->GetChild(0), h);
    EXPECT_NE(dynamic_cast<CDV_VrimObjectGroupTextVertical*>(root->GetChild(1)), nullptr);
}

TEST_F(GlyphHooks, GlyphOnAPageGoesIntoTheSelectedText)
{
    CDV_VrimDocument document(nullptr);
    auto* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    auto* text = new CDV_VrimObjectGroupText();
    ASSERT_TRUE(page->AddObject(text, 0, nullptr));
    // The hook table is shared by the whole process, so a full copy is kept and put back at the
    // end.
    const CDV_VrimDocumentHooks saved = GetDocumentHooks();
    int selectionStandIn = 0;
    CDV_VrimSelection* const own = page->m_pSelection;  // made when the selection hooks are installed
    // Only the address counts: the replaced getSingleText ignores its argument, and
    // deleteSelection is removed so that it is not called with this pointer. The page's own
    // pointer must be back in place before the page is destroyed.
    page->m_pSelection = reinterpret_cast<CDV_VrimSelection*>(&selectionStandIn);
    GetDocumentHooks().getSingleText = [text](CDV_VrimSelection*) -> CDV_VrimObject* { return text; };
    GetDocumentHooks().deleteSelection = nullptr;
    // EXPECT is used until the hooks are restored, because a failing ASSERT would leave the
    // function early and skip the restoring lines.
    EXPECT_TRUE(page->AddObject(Build('a').release(), 0, nullptr));
    EXPECT_TRUE(page->AddObject(Build('b').release(), 0, nullptr));
    page->m_pSelection = own;
    GetDocumentHooks() = saved;
    EXPECT_EQ(page->GetRoot()->GetChildCount(), 1);
    ASSERT_EQ(text->GetChildCount(), 2);
    // Glyphs go in at the cursor, which moves on with each one: 'a' at 0, 'b' at 1, and the cursor
    // ends at 2.
    EXPECT_EQ(text->GetGlyphAt(1)->GetCharacter(), 'b');
    EXPECT_EQ(text->GetCursor(), 2);
}

}  // namespace

}  // namespace glyph_hooks_test

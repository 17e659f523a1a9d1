// Texts in project files: straight and vertical texts are written through the text hooks and
// come back as real texts with the same glyphs, places and paragraph settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/internal/CDV_VrimObjectGroupTextVertical.h"
#include "text/internal/CDV_VrimTextLineLayout.h"
#include "text/CDV_VrimTextRegistration.h"
#include "TextTestFonts.h"

namespace text_project_file_test {

namespace {

// Shared fixture: Type fills a text from one test font, Write and Read take an object through a
// file and back, and ExpectSameGlyphs compares the result with the original.
class TextProjectFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test fonts are set up first and the classes registered before any object is written
        // or read. A fatal failure here keeps the test body from running.
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        RegisterTextClasses();
        ASSERT_TRUE(m_font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
    }

    void Type(CDV_VrimObjectGroupText& text, const std::u16string& characters, int type)
    {
        for (char16_t c : characters) {
            // Each character, a line break included, becomes a glyph of its own, so "Ab\ncd"
            // counts five. The glyph is allocated here and handed over to the text by TypeGlyph.
            auto* g = new CDV_VrimObjectGlyph();
            CDV_VrimGlyphParams p;
            p.m_nCharacter = c;
            p.m_pFont = &m_font;
            p.m_dSize = 0.5;
            p.m_nGlyphType = type;
            // A failure leaves only this helper; the calling test goes on with the glyphs typed so
            // far.
            ASSERT_TRUE(g->SetGlyph(p));
            text.TypeGlyph(g, nullptr);
            // The size is applied after the glyph has been typed, when it already belongs to the
            // text.
            text.ApplyRequestedSize(g);
        }
    }

    std::string Write(CDV_VrimObject* object, const std::string& path)
    {
        CDV_FileTypeInfo info;
        InitFileTypeInfo(info);
        CDV_XmlWriter w;
        // EXPECT is used because the function returns a value, which the fatal ASSERT macros do
        // not allow.
        EXPECT_TRUE(w.Open(path.c_str(), info, true));
        w.WriteString("<objects>\n");
        m_jurn.WriteObject(object, w);
        w.WriteString("</objects>");
        EXPECT_TRUE(w.Close());
        // The bytes are read only after Close, so that everything buffered has reached the file.
        // Callers search them for tags and attributes.
        return vrimtest::ReadBytes(path);
    }

    std::unique_ptr<CDV_VrimObjectGroup> Read(const std::string& path)
    {
        auto holder = std::make_unique<CDV_VrimObjectGroup>();
        // The holder plays the part of the document root that receives the objects read.
        holder->m_nKind = kVrimKindRoot;
        CDV_XmlReader reader;
        EXPECT_TRUE(reader.OpenFile(path.c_str()));
        CDV_XmlNode root, objects;
        EXPECT_TRUE(reader.GetRootElement(root));
        CDV_XmlNodeList list;
        root.GetChildren(list);
        // This mirrors Write, where the objects element is the first child of the root. If it is
        // absent, the holder stays empty, so callers check its child count before taking a child.
        if (list.GetItem(0, objects))
            m_jurn.ReadObjects(holder.get(), objects);
        return holder;
    }

    // Same characters, lines and outline points, glyph by glyph (to the four decimals the file
    // keeps of the outline before the glyph scales it).
    static void ExpectSameGlyphs(CDV_VrimObjectGroupText& a, CDV_VrimObjectGroupText& b)
    {
        // The counts are compared with ASSERT at each level, since the loops below use the count
        // of one side to index both.
        ASSERT_EQ(a.GetChildCount(), b.GetChildCount());
        for (int64_t i = 0; i < a.GetChildCount(); ++i) {
            CDV_VrimObjectGlyph* ga = a.GetGlyphAt(i);
            CDV_VrimObjectGlyph* gb = b.GetGlyphAt(i);
            ASSERT_TRUE(ga && gb);
            EXPECT_EQ(ga->GetCharacter(), gb->GetCharacter());
            EXPECT_EQ(ga->GetLine(), gb->GetLine());
            const CDV_VrimPathList& pa = ga->GetOwnPathList();
            const CDV_VrimPathList& pb = gb->GetOwnPathList();
            ASSERT_EQ(pa.GetSubpathCount(), pb.GetSubpathCount()) << i;
            for (int64_t s = 0; s < pa.GetSubpathCount(); ++s) {
                CDV_VrimSubpath* sa = pa.GetSubpath(s);
                CDV_VrimSubpath* sb = pb.GetSubpath(s);
                ASSERT_EQ(sa->GetPointCount(), sb->GetPointCount());
                for (int k = 0; k < sa->GetPointCount(); ++k) {
                    // Rounding to four decimals is off by at most 0.00005. The tolerance of 0.005
                    // leaves room for that error to grow a hundredfold when the glyph scales its
                    // outline.
                    EXPECT_NEAR(sa->GetPoint(k)->m_dX, sb->GetPoint(k)->m_dX, 5e-3);
                    EXPECT_NEAR(sa->GetPoint(k)->m_dY, sb->GetPoint(k)->m_dY, 5e-3);
                }
            }
        }
    }

    static double CellLeft(CDV_VrimObjectGlyph* glyph)
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The left edge is returned as two points; only the x of the first is used, which is the
        // cell's left side for upright text. The cell depends on the advance, not on the ink.
        glyph->GetHiliteBox()->GetLeftEdge(&x1, &y1, &x2, &y2);
        return x1;
    }

    // Glyphs keep a pointer to this font through their parameters. As a fixture member it outlives
    // the texts, which are locals of the test bodies.
    CDV_VrimFont m_font;
    CDV_VrimJurnV6 m_jurn;
    vrimtest::TempDir m_dir;
};

TEST_F(TextProjectFile, StraightAndVerticalTextsReopenAsRealTexts)
{
    CDV_VrimObjectGroupText straight;
    Type(straight, u"Ab\ncd", kVrimGlyphHorizontal);
    straight.SetAlignment(kVrimTextAlignCentre);
    straight.SetLineSpacing(0.125);
    CDV_VrimObjectGroupTextVertical column;
    Type(column, u"xyz", kVrimGlyphVertical);
    CDV_VrimObjectGroup group;
    // The group receives copies because the originals live on the stack and must not be owned by
    // it.
    group.AddChild(straight.Clone(3, 0xffff));
    group.AddChild(column.Clone(3, 0xffff));

    const std::string path = m_dir.File("texts.xml");
    const std::string bytes = Write(&group, path);
    EXPECT_NE(bytes.find("<group_text "), std::string::npos);
    EXPECT_NE(bytes.find("<group_text_vert "), std::string::npos);
    // Both attributes are searched as one string, so their order and the single space between them
    // are checked too.
    EXPECT_NE(bytes.find("justify=\"c\" lspace=\"0.125\""), std::string::npos);

    auto holder = Read(path);
    ASSERT_EQ(holder->GetChildCount(), 1);
    CDV_VrimObject* readGroup = holder->GetChild(0);
    ASSERT_EQ(readGroup->GetChildCount(), 2);
    auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(readGroup->GetChild(0));
    auto* vertical = dynamic_cast<CDV_VrimObjectGroupTextVertical*>(readGroup->GetChild(1));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(text->GetLayoutKind(), kVrimTextLayoutStraight);
    EXPECT_EQ(vertical->GetLayoutKind(), kVrimTextLayoutVertical);
    // The value -1 is no expected alignment, so a getter that leaves the variable untouched is
    // noticed.
    int32_t alignment = -1;
    text->GetAlignment(alignment);
    EXPECT_EQ(alignment, kVrimTextAlignCentre);
    EXPECT_EQ(text->GetLineSpacing(), 0.125);
    // The line break must survive as a character of the text, not just as a change of line.
    EXPECT_EQ(text->MakeNameFromText(0, false), "Ab\ncd");
    EXPECT_EQ(vertical->MakeNameFromText(0, false), "xyz");
    // The comparison uses the copies inside the group, as these are the objects that were written.
    ExpectSameGlyphs(*static_cast<CDV_VrimObjectGroupText*>(group.GetChild(0)), *text);
    ExpectSameGlyphs(*static_cast<CDV_VrimObjectGroupText*>(group.GetChild(1)), *vertical);
    // The reader leaves the cursor after the last glyph, and typing goes on from there.
    EXPECT_EQ(text->GetCursor(), 5);
}

TEST_F(TextProjectFile, FullAlignmentIsWrittenAndReadAsF)
{
    CDV_VrimObjectGroupText straight;
    Type(straight, u"ab cd", kVrimGlyphHorizontal);
    straight.SetAlignment(kVrimTextAlignFull);
    const std::string path = m_dir.File("full.xml");
    const std::string bytes = Write(&straight, path);
    // The letter is checked in the file itself: writer and reader agreeing on some other letter
    // would pass the round trip below but break the format.
    EXPECT_NE(bytes.find("justify=\"f\""), std::string::npos);
    auto holder = Read(path);
    ASSERT_EQ(holder->GetChildCount(), 1);
    auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(holder->GetChild(0));
    ASSERT_NE(text, nullptr);
    int32_t alignment = -1;
    text->GetAlignment(alignment);
    EXPECT_EQ(alignment, kVrimTextAlignFull);
}

TEST_F(TextProjectFile, AMovedTextKeepsItsPlaceAndTypesOnAfterReopening)
{
    CDV_VrimObjectGroupText straight;
    Type(straight, u"ab", kVrimGlyphHorizontal);
    straight.Translate(4, 1.0, 0.5);
    // The edge is taken after the move, so it includes the translation that has to survive the
    // file.
    const double left = straight.GetGlyphAt(0)->GetBounds().minX;
    const std::string path = m_dir.File("moved.xml");
    Write(&straight, path);
    auto holder = Read(path);
    ASSERT_EQ(holder->GetChildCount(), 1);
    auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(holder->GetChild(0));
    ASSERT_NE(text, nullptr);
    ExpectSameGlyphs(straight, *text);
    EXPECT_NEAR(text->GetGlyphAt(0)->GetBounds().minX, left, 5e-3);
    // Typing on keeps the first glyphs where they are.
    Type(*text, u"c", kVrimGlyphHorizontal);
    EXPECT_NEAR(text->GetGlyphAt(0)->GetBounds().minX, left, 5e-3);
    // The new glyph's cell follows the second one's by its advance; the cells came back whole.
    EXPECT_NEAR(CellLeft(text->GetGlyphAt(2)), CellLeft(text->GetGlyphAt(1)) + text->GetGlyphAt(1)->m_dAdvanceWidth * 96.0,
                5e-3);
    EXPECT_NEAR(CellLeft(text->GetGlyphAt(0)), CellLeft(straight.GetGlyphAt(0)), 5e-3);
}

}  // namespace

}  // namespace text_project_file_test

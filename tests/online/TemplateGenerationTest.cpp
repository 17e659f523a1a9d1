// Filling bound objects and generating pages of filled copies of a template page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Color.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/internal/CDV_VrimTemplateFill.h"
#include "online/CDV_VrimTemplateInstall.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "TextTestFonts.h"

namespace template_generation_test {

namespace template_generation_test
{

// Spells a text object in plain ASCII so expectations can be ordinary string literals. A character
// below 0x80 is copied as it is, and a higher one becomes "U+" with its decimal code, so 0xE9
// reads "U+233". An object for which VrimTextOf gives null yields an empty string, because the
// loop tests the pointer before asking for a count.
std::string TextOf(CDV_VrimObject* object)
{
    std::string out;
    CDV_VrimObjectGroupText* text = VrimTextOf(object);
    for (int64_t i = 0; text && i < text->GetChildCount(); ++i)
    {
        const uint16_t c = text->GetGlyphAt(i)->GetCharacter();
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else
            out += "U+" + std::to_string(c);
    }
    return out;
}

// Gives each test a fresh document with one page and the source list that belongs to that
// document. Only the document is deleted in TearDown; the page and the list are reached through it
// and must not be deleted by a test.
class TemplateFilling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body but still runs TearDown, which then deletes
        // a null m_document harmlessly.
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        ASSERT_TRUE(m_font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
        InstallTemplateDataSources();
        // Copying objects goes through this hook, so it is set before any page is generated. It
        // passes the flags on to Clone and answers null for a null source.
        GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int flags, int attributes) {
            return source ? source->Clone(flags, attributes) : nullptr;
        };
        m_document = new CDV_VrimDocument(nullptr);
        m_page = new CDV_VrimPage(m_document);
        m_document->AddPage(m_page);
        m_list = VrimTemplateSourcesOf(m_document);
        ASSERT_NE(m_list, nullptr);
    }
    void TearDown() override { delete m_document; }

    // Builds a text by typing one glyph per UTF-16 unit and, if a source is given, binds the text
    // to it. The caller takes the result over: tests either hold it in a unique_ptr or add it to a
    // page root, never both.
    CDV_VrimObjectGroupText* NewText(const std::u16string& characters, CDV_VrimTemplateDataSource* source)
    {
        auto* text = new CDV_VrimObjectGroupText;
        for (char16_t c : characters)
        {
            auto* glyph = new CDV_VrimObjectGlyph;
            CDV_VrimGlyphParams params;
            params.m_nCharacter = c;
            params.m_pFont = &m_font;
            EXPECT_TRUE(glyph->SetGlyph(params));
            EXPECT_TRUE(text->TypeGlyph(glyph, nullptr));
            // The requested size is applied once the glyph is part of the text, so this follows
            // TypeGlyph.
            text->ApplyRequestedSize(glyph);
        }
        if (source)
        {
            text->SetDataSource(source);
            text->SetDataSourceUse(1);
        }
        return text;
    }

    template <typename T>
    T* Make(const char* name)
    {
        // The name is set first because Add checks it. With false as the second argument a name
        // already in use is refused instead of being changed. The list keeps the source, so the
        // returned pointer is only borrowed.
        auto* source = new T;
        source->SetName(name);
        EXPECT_TRUE(m_list->Add(source, false));
        return source;
    }

    CDV_VrimFont m_font;
    CDV_VrimDocument* m_document = nullptr;
    CDV_VrimPage* m_page = nullptr;
    CDV_VrimTemplateDataSourceList* m_list = nullptr;
};

TEST_F(TemplateFilling, ACodeValueReplacesTheTextAndAdvances)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("n");
    code->SetCode("TAG100");
    std::unique_ptr<CDV_VrimObjectGroupText> text(NewText(u"abcdefgh", code));
    // Position 0 gives the code itself, and a successful fill moves the position on by one. The
    // second fill therefore counts the trailing number up from 100 to 101.
    EXPECT_TRUE(code->ApplyTo(text.get()));
    EXPECT_EQ(TextOf(text.get()), "TAG100");
    EXPECT_EQ(code->GetPosition(), 1);
    EXPECT_TRUE(code->ApplyTo(text.get()));
    EXPECT_EQ(TextOf(text.get()), "TAG101");
}

TEST_F(TemplateFilling, ANonAsciiValueFillsOneGlyphPerCharacter)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("n");
    // The bytes C3 A9 are the UTF-8 form of character 233, so these five bytes are three
    // characters. The bound text starts with a single glyph and has to grow to three.
    code->SetCode("\xC3\xA9t\xC3\xA9");
    code->SetAutoIncrement(false);
    std::unique_ptr<CDV_VrimObjectGroupText> text(NewText(u"x", code));
    EXPECT_TRUE(code->ApplyTo(text.get()));
    EXPECT_EQ(TextOf(text.get()), "U+233tU+233");
    // Four units come out: character 233, a replacement 0xFFFD for the stray FF byte, the letter
    // a, and one unit for the four-byte sequence instead of a surrogate pair. The literal is split
    // after \xFF because the hex escape would otherwise swallow the following a.
    EXPECT_EQ(VrimTemplateCodeUnits("\xC3\xA9\xFF" "a\xF0\x9F\x98\x80").size(), 4u);
    EXPECT_EQ(VrimTemplateCodeUnits("\xC3\xA9\xFF" "a\xF0\x9F\x98\x80")[1], 0xFFFD);
}

TEST_F(TemplateFilling, CentredTextKeepsItsCentre)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("n");
    code->SetCode("ii");
    std::unique_ptr<CDV_VrimObjectGroupText> text(NewText(u"WWWWWW", code));
    text->SetAlignment(1);
    // Taken as a copy, because filling the text changes its bounds and the old ones are needed for
    // the comparison.
    const CDV_Box2d before = text->GetBounds();
    ASSERT_TRUE(code->ApplyTo(text.get()));
    const CDV_Box2d after = text->GetBounds();
    EXPECT_LT(after.maxX - after.minX, (before.maxX - before.minX) / 2);
    // Two narrow letters replace six wide ones, so the box must shrink on both sides. Keeping
    // either edge fixed would move the midpoint and fail here.
    EXPECT_NEAR((after.minX + after.maxX) / 2, (before.minX + before.maxX) / 2, 1e-6);
}

TEST_F(TemplateFilling, CsvColoursImagesAndEmptyCells)
{
    vrimtest::TempDir dir;
    // Four spellings of a colour: six digits, six digits after a hash, three digits and a
    // malformed value. F80 doubles each digit to FF 88 00, hence the green part of 0x88 / 255,
    // while "ab" comes out black.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("c.csv"), "00ff00\n#00ff00\nF80\nab\n"));
    auto* file = new CDV_VrimTemplateDataSourceFileCsv;
    ASSERT_TRUE(file->Load(CDV_Path(dir.File("c.csv")), CDV_VrimCsvSeparator(), false));
    auto* csv = new CDV_VrimTemplateDataSourceCsv;
    csv->SetName("colours");
    csv->SetFile(file);
    csv->SetAutoIncrement(true);
    // Data type 0 makes the cell a fill colour. Further down, 1 makes it an image and 2 makes it
    // text.
    csv->m_nDataType = 0;
    ASSERT_TRUE(m_list->Add(csv, false));
    std::unique_ptr<CDV_VrimObjectGroupText> text(NewText(u"A", nullptr));
    const double expected[4][3] = {{0, 1, 0}, {0, 1, 0}, {1, 0x88 / 255.0, 0}, {0, 0, 0}};
    for (const auto& rgb : expected)
    {
        // Each successful fill advances one row, so the loop walks the four rows in the order of
        // the expected table and leaves the position at 4.
        ASSERT_TRUE(csv->ApplyTo(text.get()));
        CDV_Color colour;
        text->GetFillColor(colour);
        double r = 0, g = 0, b = 0;
        colour.GetRGB(r, g, b);
        EXPECT_NEAR(r, rgb[0], 1e-9);
        EXPECT_NEAR(g, rgb[1], 1e-9);
        EXPECT_NEAR(b, rgb[2], 1e-9);
    }
    EXPECT_EQ(csv->GetPosition(), 4);

    // An image source does not apply to a text: nothing changes, nothing advances.
    csv->m_nDataType = 1;
    EXPECT_FALSE(csv->ApplyTo(text.get()));
    EXPECT_EQ(csv->GetPosition(), 4);

    // An empty cell empties the text, reports no outline and still advances.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("t.csv"), "a,x\nb,\n"));
    // Loading again into the same file object gives the source new data without attaching anything
    // anew, since it still points to this object.
    ASSERT_TRUE(file->Load(CDV_Path(dir.File("t.csv")), CDV_VrimCsvSeparator(), false));
    csv->m_nDataType = 2;
    csv->m_nStartColumnNumber = 2;
    // Position 1 with start column 2 selects the second cell of the row "b,", which is empty.
    csv->SetPosition(1);
    EXPECT_FALSE(csv->ApplyTo(text.get()));
    EXPECT_EQ(TextOf(text.get()), "");
    EXPECT_EQ(csv->GetPosition(), 2);
}

TEST(TemplateImagePath, FolderTokensAndParts)
{
    vrimtest::TempDir dir;
    // Both variables are redirected into the temporary folder, so the result does not depend on
    // the desktop of whoever runs the test. SetToDesktop then supplies the expected prefix.
    vrimtest::ScopedEnv home("HOME", dir.Str());
    vrimtest::ScopedEnv desktop("XDG_DESKTOP_DIR", dir.File("Desk"));
    CDV_Path desk;
    ASSERT_TRUE(desk.SetToDesktop());
    EXPECT_EQ(VrimTemplateImagePath("{desktop}/art/logo.png", CDV_Path()).GetPathString(),
              desk.GetPathString() + "/art/logo.png");
    // The project token stands for the folder of the project file, /p/q. The comma and the
    // backslashes act as separators, and "a" is cancelled by the ".." after it, which leaves
    // img/b.png.
    EXPECT_EQ(VrimTemplateImagePath("{Project},img\\a\\..\\b.png", CDV_Path("/p/q/file.vrim")).GetPathString(),
              "/p/q/img/b.png");
    // Without a folder token the result is relative: the leading slash and the "." part both drop
    // out.
    EXPECT_EQ(VrimTemplateImagePath("/x/./y.png", CDV_Path()).GetPathString(), "x/y.png");
    // Tokens are matched whole. {drive} becomes the root, {drivers} stays as literal text although
    // it begins the same way, and {other} is dropped.
    EXPECT_EQ(VrimTemplateImagePath("{drive}/x.png", CDV_Path()).GetPathString(), "/x.png");
    EXPECT_EQ(VrimTemplateImagePath("{drivers}/x.png", CDV_Path()).GetPathString(), "{drivers}/x.png");
    EXPECT_EQ(VrimTemplateImagePath("{other}/x.png", CDV_Path()).GetPathString(), "x.png");
    // A volume name of ".." adds nothing to the path, so it cannot climb out of the folder that
    // holds the volumes.
    EXPECT_EQ(VrimTemplateImagePath("{drive-..}/x.png", CDV_Path()).GetPathString(), "x.png");
    const std::string volume = VrimTemplateImagePath("{drive-Work}/x.png", CDV_Path()).GetPathString();
    // Only the last 11 characters, the length of "/Work/x.png", are compared, which leaves the
    // folder in front of the volume name open.
    EXPECT_EQ(volume.substr(volume.size() - 11), "/Work/x.png");
}

TEST_F(TemplateFilling, FittingInKeepModeSqueezesALongerValue)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("n");
    // Several texts are filled from this source, and each must get the same value for their widths
    // to be comparable.
    code->SetAutoIncrement(false);
    code->SetCode("abcdefghijkl");
    std::unique_ptr<CDV_VrimObjectGroupText> loose(NewText(u"abc", code));
    const double before = loose->GetWidth();
    ASSERT_TRUE(code->ApplyTo(loose.get()));
    const double unfitted = loose->GetWidth();
    EXPECT_GT(unfitted, before * 2);

    // Built from the same letters as the first text, so the width measured there before filling
    // also serves as the target here.
    std::unique_ptr<CDV_VrimObjectGroupText> fitted(NewText(u"abc", code));
    fitted->SetDataSourceUseSize(1);
    fitted->SetDataSourceWidthType(kVrimFitKeep);
    ASSERT_TRUE(code->ApplyTo(fitted.get()));
    EXPECT_EQ(TextOf(fitted.get()), "abcdefghijkl");
    EXPECT_NEAR(fitted->GetWidth(), before, before * 0.1);
    EXPECT_TRUE(std::isfinite(fitted->GetWidth()));

    // A shorter value is spread by letter spacing, never squeezed.
    code->SetCode("ab");
    // The same short value without fitting is the yardstick for the spread text below.
    std::unique_ptr<CDV_VrimObjectGroupText> shortLoose(NewText(u"abcdefgh", code));
    ASSERT_TRUE(code->ApplyTo(shortLoose.get()));
    std::unique_ptr<CDV_VrimObjectGroupText> spread(NewText(u"abcdefgh", code));
    spread->SetDataSourceUseSize(1);
    spread->SetDataSourceWidthType(kVrimFitKeep);
    ASSERT_TRUE(code->ApplyTo(spread.get()));
    EXPECT_GT(spread->GetWidth(), shortLoose->GetWidth() * 1.5);
    // A width factor of 1 shows that the glyph itself was not stretched to fill the width.
    EXPECT_DOUBLE_EQ(spread->GetGlyphAt(0)->m_dWidthFactor, 1.0);
}

TEST_F(TemplateFilling, AValueOfSpacesIsNotFitted)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("n");
    code->SetAutoIncrement(false);
    code->SetCode("   ");
    std::unique_ptr<CDV_VrimObjectGroupText> text(NewText(u"abc", code));
    text->SetDataSourceUseSize(1);
    text->SetDataSourceWidthType(kVrimFitGrowToMax);
    // The result is not checked. Spaces offer nothing visible to scale by, and a division by a
    // zero width would show up as infinite or NaN bounds, which the last check rules out.
    code->ApplyTo(text.get());
    EXPECT_EQ(TextOf(text.get()), "   ");
    const CDV_Box2d& box = text->GetBounds();
    EXPECT_TRUE(std::isfinite(box.minX) && std::isfinite(box.maxX));
}

// ---- page generation ----

class TemplatePages : public TemplateFilling
{
protected:
    // Lists the texts in child order, so an expectation fixes both the values and the order in
    // which the objects took them.
    std::vector<std::string> PageTexts(CDV_VrimPage* page)
    {
        std::vector<std::string> out;
        for (CDV_VrimObject* object : page->GetRoot()->m_vecChildren)
            out.push_back(TextOf(object));
        return out;
    }
};

TEST_F(TemplatePages, TwoBoundTextsTakeTheNextValuesPageByPage)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("n");
    code->SetCode("N1");
    m_page->GetRoot()->AddChild(NewText(u"xx", code));
    CDV_VrimObjectGroupText* second = NewText(u"yy", code);
    second->SetPosition(0, 2);
    m_page->GetRoot()->AddChild(second);
    // Two generated pages are added behind the template page, which stays at index 0, so the
    // document ends with three.
    m_document->m_templateSettings.SetPageCount(2);
    CDV_VrimTemplateDataSourceUtils utils;
    ASSERT_TRUE(utils.GeneratePages(m_document));
    ASSERT_EQ(m_document->GetPageCount(), 3);
    // Both texts draw from one source, and each fill advances it. The first page uses N1 and N2,
    // and the second goes on with N3 and N4.
    EXPECT_EQ(PageTexts(m_document->m_vecPages[1]), (std::vector<std::string>{"N1", "N2"}));
    EXPECT_EQ(PageTexts(m_document->m_vecPages[2]), (std::vector<std::string>{"N3", "N4"}));

    m_document->SetCurrentPageIndex(0);
    // The page number counts from 0, so 1 is the second generated page. It shows N3 and N4 even
    // though generation has already advanced the source, so the values follow from the page
    // number. The caller owns the returned page.
    std::unique_ptr<CDV_VrimPage> preview(utils.BuildPreviewPage(m_document, 1));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(PageTexts(preview.get()), (std::vector<std::string>{"N3", "N4"}));
}

TEST_F(TemplatePages, StartRecordAndGrid)
{
    auto* code = Make<CDV_VrimTemplateDataSourceCode>("n");
    code->SetCode("1");
    m_page->GetRoot()->AddChild(NewText(u"x", code));
    CDV_VrimTemplateDataSourceSettings& settings = m_document->m_templateSettings;
    // Record 3 of a code that starts at 1 is the value 3, so pages 1 to 3 show 3, 4 and 5, which
    // is i + 2.
    settings.SetStartRecord(3);
    settings.SetPageCount(3);
    CDV_VrimTemplateDataSourceUtils utils;
    ASSERT_TRUE(utils.GeneratePages(m_document));
    ASSERT_EQ(m_document->GetPageCount(), 4);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(PageTexts(m_document->m_vecPages[i]), std::vector<std::string>{std::to_string(i + 2)});

    settings.SetStartRecord(1);
    settings.SetColumns(3);
    settings.SetRows(2);
    // The grid has six cells but only four copies are asked for, so two cells stay empty. Each
    // copy takes the next value, as a separate page would.
    settings.SetCopiesPerPage(4);
    settings.SetPageCount(1);
    m_document->SetCurrentPageIndex(0);
    std::unique_ptr<CDV_VrimPage> preview(utils.BuildPreviewPage(m_document, 0));
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetRoot()->GetChildCount(), 4);
    EXPECT_EQ(PageTexts(preview.get()), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(TemplatePages, ATemplateWithoutBindingsStillYieldsThePages)
{
    CDV_VrimObjectGroupText* text = NewText(u"k", nullptr);
    // Placed away from the origin so that the position checks below prove the copies are moved and
    // do not merely keep the template's place.
    text->SetPosition(3, 4);
    m_page->GetRoot()->AddChild(text);
    m_document->m_templateSettings.SetPageCount(2);
    CDV_VrimTemplateDataSourceUtils utils;
    ASSERT_TRUE(utils.GeneratePages(m_document));
    ASSERT_EQ(m_document->GetPageCount(), 3);
    EXPECT_EQ(PageTexts(m_document->m_vecPages[2]), std::vector<std::string>{"k"});
    EXPECT_FALSE(utils.GeneratePages(nullptr));
    // One copy: the template starts 0.1 inch from the page's left and top.
    double x = 0, y = 0;
    m_document->m_vecPages[1]->GetRoot()->m_vecChildren[0]->GetPosition(&x, &y);
    EXPECT_NEAR(x, 0.1, 1e-9);
    EXPECT_NEAR(y, 0.1, 1e-9);

    // Three columns, two rows and four copies: three in the first row, one in the second.
    CDV_VrimTemplateDataSourceSettings& settings = m_document->m_templateSettings;
    settings.SetColumns(3);
    settings.SetRows(2);
    settings.SetCopiesPerPage(4);
    m_document->SetCurrentPageIndex(0);
    std::unique_ptr<CDV_VrimPage> preview(utils.BuildPreviewPage(m_document, 0));
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetRoot()->GetChildCount(), 4);
    // Neighbouring copies are one template size plus 0.5 apart. The fourth copy does not fit the
    // three columns, so x returns to 0.1 and y becomes 0.1 + h + 0.5.
    const double w = text->GetWidth(), h = text->GetHeight();
    const double expected[4][2] = {{0.1, 0.1}, {0.1 + w + 0.5, 0.1}, {0.1 + 2 * (w + 0.5), 0.1}, {0.1, 0.1 + h + 0.5}};
    for (int i = 0; i < 4; ++i)
    {
        preview->GetRoot()->m_vecChildren[static_cast<size_t>(i)]->GetPosition(&x, &y);
        EXPECT_NEAR(x, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(y, expected[i][1], 1e-9) << i;
    }
}

}  // namespace template_generation_test

}  // namespace template_generation_test

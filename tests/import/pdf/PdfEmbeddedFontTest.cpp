// Text in the font programs a PDF embeds: opened from memory once per import, its glyphs drawn
// as their outlines (one shape a shown string) before any installed font of the same name; a
// program that cannot be opened, or none, is drawn in the installed font of its name as a text
// object, or else in fontconfig's stand-in for it as outlines. Also the in-memory font record
// itself.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include FT_OUTLINE_H

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PdfTestFiles.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObject.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace pdf_embedded_font_test {

namespace {

const char kSerifFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
const char kSansFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char kOpenTypeFile[] = "/usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf";
// fontconfig's stand-in for Times (fonts-urw-base35).
const char kTimesFile[] = "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf";

std::string ReadWhole(const char* path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Str(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

// A page showing `content` in font F1 = object 5, a font of `subtype` and `baseFont` whose
// descriptor (6) embeds `program` as object 7 under `fileKey` (none when the program is empty).
pdftest::Writer FontPage(const std::string& content, const std::string& baseFont, const std::string& program,
                         const std::string& fileKey = "FontFile2", const std::string& fileHead = "<<",
                         bool deflate = true, const std::string& subtype = "TrueType")
{
  pdftest::Writer w = pdftest::OnePage(content, "<< /Font << /F1 5 0 R >> >>");
  w.Object(5, "<< /Type /Font /Subtype /" + subtype + " /BaseFont /" + baseFont +
                  " /FirstChar 32 /LastChar 126 /FontDescriptor 6 0 R >>");
  std::string descriptor = "<< /Type /FontDescriptor /FontName /" + baseFont +
                           " /Flags 32 /FontBBox [0 -200 1000 900] /ItalicAngle 0 /Ascent 900 /Descent -200"
                           " /CapHeight 700 /StemV 80";
  if (!program.empty())
  {
    descriptor += " /" + fileKey + " 7 0 R";
    w.Stream(7, fileHead, program, deflate);
  }
  w.Object(6, descriptor + " >>");
  return w;
}

class PdfEmbeddedFont : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = CDV_VrimFont::GetCurrentFontList();
    m_Fonts.LoadSystemFonts(false);
    CDV_VrimFont::SetCurrentFontList(&m_Fonts);
    m_strSerif = ReadWhole(kSerifFile);
    m_strSans = ReadWhole(kSansFile);
  }
  void TearDown() override { CDV_VrimFont::SetCurrentFontList(m_pPrevious); }

  bool Ready() const { return !m_strSerif.empty() && !m_strSans.empty() && m_Fonts.GetCount(kVrimFontListAll) > 0; }

  // The glyphs of the page's texts, in order.
  static std::vector<CDV_VrimObjectGlyph*> Glyphs(CDV_VrimObject* page)
  {
    std::vector<CDV_VrimObjectGlyph*> out;
    for (int64_t i = 0; page && i < page->GetChildCount(); ++i)
      for (int64_t j = 0; j < page->GetChild(i)->GetChildCount(); ++j)
      {
        CDV_VrimObject* text = page->GetChild(i)->GetChild(j);
        for (int64_t k = 0; k < text->GetChildCount(); ++k)
          if (auto* glyph = dynamic_cast<CDV_VrimObjectGlyph*>(text->GetChild(k)))
            out.push_back(glyph);
      }
    return out;
  }

  // The advance of the character in the font file, built as the importer builds its glyphs.
  static double FileAdvance(const char* file, uint16_t character)
  {
    CDV_VrimFont font;
    if (!font.LoadFromFile(CDV_Path(file)))
      return -1.0;
    CDV_VrimGlyphParams params;
    params.m_pFont = &font;
    params.m_nCharacter = character;
    params.m_dSize = 24.0 / 96.0;
    CDV_VrimObjectGlyph glyph;
    if (!glyph.SetGlyph(params))
      return -1.0;
    return glyph.m_dAdvanceWidth;
  }

  CDV_VrimFontList m_Fonts;
  CDV_VrimFontList* m_pPrevious = nullptr;
  std::string m_strSerif, m_strSans;
};

// The glyph of the character in the font file as FreeType reads it: its advance and its box in
// ems, and its contour count.
struct SDV_FileGlyph
{
  double advance = -1.0, left = 0.0, right = 0.0;
  int contours = 0;
};

SDV_FileGlyph FileGlyph(const char* file, uint32_t character)
{
  SDV_FileGlyph out;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0)
    return out;
  if (FT_New_Face(library, file, 0, &face) == 0)
  {
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
    {
      const double em = face->units_per_EM;
      out.advance = face->glyph->advance.x / em;
      FT_BBox box;
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      out.left = box.xMin / em;
      out.right = box.xMax / em;
      out.contours = face->glyph->outline.n_contours;
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return out;
}

// The shapes of a page in order (the outlines of its texts), and whether it holds text objects.
std::vector<CDV_VrimObject*> Shapes(CDV_VrimObject* page, bool& anyGlyph)
{
  std::vector<CDV_VrimObject*> out;
  anyGlyph = false;
  std::function<void(CDV_VrimObject*)> walk = [&](CDV_VrimObject* o) {
    if (dynamic_cast<CDV_VrimObjectGlyph*>(o))
      anyGlyph = true;
    else if (o->m_nKind == kVrimKindShape)
      out.push_back(o);
    for (int64_t i = 0; i < o->GetChildCount(); ++i)
      walk(o->GetChild(i));
  };
  walk(page);
  return out;
}

// Points to design units (96 an inch).
constexpr double kUnits = 96.0 / 72.0;

TEST_F(PdfEmbeddedFont, TextIsDrawnAsTheEmbeddedProgramsOutlines)
{
  if (!Ready())
    GTEST_SKIP() << "the DejaVu fonts are not installed";
  CDV_VrimObjectImporterPdf importer;
  // Without Widths the program's own advances lay the glyphs out.
  const pdftest::Writer w = FontPage("BT /F1 24 Tf 10 10 Td (AW) Tj (A) Tj ET", "ABCDEF+VrimTestSerif", m_strSerif);
  std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(w.Build(), 0, 0));
  ASSERT_TRUE(page);
  bool anyGlyph = false;
  const std::vector<CDV_VrimObject*> shapes = Shapes(page.get(), anyGlyph);
  EXPECT_FALSE(anyGlyph);
  ASSERT_EQ(shapes.size(), 2u);
  const SDV_FileGlyph a = FileGlyph(kSerifFile, 'A'), wide = FileGlyph(kSerifFile, 'W');
  ASSERT_GT(a.advance, 0.0);
  // One shape a shown string: the contours of its glyphs, its width from A's left edge to W's
  // right edge after A's advance; the second string starts after both advances.
  EXPECT_EQ(shapes[0]->GetOwnPathList().GetSubpathCount(), a.contours + wide.contours);
  const CDV_Box2d first = shapes[0]->GetBounds(), second = shapes[1]->GetBounds();
  EXPECT_NEAR(first.maxX - first.minX, (a.advance + wide.right - a.left) * 24 * kUnits, 0.01);
  EXPECT_NEAR(second.minX - first.minX, (a.advance + wide.advance) * 24 * kUnits, 0.01);
  int fillType = 0;
  shapes[0]->GetFillType(fillType);
  EXPECT_EQ(fillType, 1);
  // One program for the two strings of the import.
  EXPECT_EQ(importer.m_mapFontPrograms.size(), 1u);
}

TEST_F(PdfEmbeddedFont, WhichProgramTheTextGets)
{
  if (!Ready())
    GTEST_SKIP() << "the DejaVu fonts are not installed";
  const std::string garbage(4000, '\x5A');
  struct Case
  {
    const char* what;
    std::string baseFont, program, fileKey;
    bool deflate;
    const char* file;  // the program or stand-in drawn as outlines; null: a text object in an installed font
  };
  const Case cases[] = {
      {"deflated FontFile2", "ABCDEF+VrimTestSerif", m_strSerif, "FontFile2", true, kSerifFile},
      {"a second program", "GHIJKL+VrimTestSans", m_strSans, "FontFile2", true, kSansFile},
      {"uncompressed FontFile2", "ABCDEF+VrimTestSerif", m_strSerif, "FontFile2", false, kSerifFile},
      {"the program under FontFile", "ABCDEF+VrimTestSerif", m_strSerif, "FontFile", true, kSerifFile},
      {"an embedded program before an installed font of its name", "ABCDEF+DejaVuSerif", m_strSans, "FontFile2", true,
       kSansFile},
      {"a program FreeType refuses", "ABCDEF+Times-Roman", garbage, "FontFile2", true, kTimesFile},
      {"no program", "Times-Roman", "", "FontFile2", true, kTimesFile},
      {"no program, a font installed by its name", "DejaVuSerif", "", "FontFile2", true, nullptr},
  };
  for (const Case& c : cases)
  {
    CDV_VrimObjectImporterPdf importer;
    const pdftest::Writer w =
        FontPage("BT /F1 24 Tf 10 10 Td (A) Tj ET", c.baseFont, c.program, c.fileKey, "<<", c.deflate);
    std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(w.Build(), 0, 0));
    ASSERT_TRUE(page) << c.what;
    bool anyGlyph = false;
    const std::vector<CDV_VrimObject*> shapes = Shapes(page.get(), anyGlyph);
    if (!c.file)
    {
      EXPECT_TRUE(anyGlyph) << c.what;
      EXPECT_TRUE(shapes.empty()) << c.what;
      continue;
    }
    EXPECT_FALSE(anyGlyph) << c.what;
    ASSERT_EQ(shapes.size(), 1u) << c.what;
    const SDV_FileGlyph a = FileGlyph(c.file, 'A');
    const CDV_Box2d box = shapes[0]->GetBounds();
    EXPECT_NEAR(box.maxX - box.minX, (a.right - a.left) * 24 * kUnits, 0.01) << c.what;
    EXPECT_EQ(shapes[0]->GetOwnPathList().GetSubpathCount(), a.contours) << c.what;
  }
}

TEST_F(PdfEmbeddedFont, OpenTypeProgramInFontFile3)
{
  const std::string program = ReadWhole(kOpenTypeFile);
  if (!Ready() || program.empty())
    GTEST_SKIP() << "the URW fonts are not installed";
  CDV_VrimObjectImporterPdf importer;
  const pdftest::Writer w = FontPage("BT /F1 24 Tf 10 10 Td (A) Tj ET", "ABCDEF+VrimTestBook", program, "FontFile3",
                                     "<< /Subtype /OpenType", true, "Type1");
  std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(w.Build(), 0, 0));
  ASSERT_TRUE(page);
  bool anyGlyph = false;
  const std::vector<CDV_VrimObject*> shapes = Shapes(page.get(), anyGlyph);
  ASSERT_EQ(shapes.size(), 1u);
  const SDV_FileGlyph a = FileGlyph(kOpenTypeFile, 'A');
  const CDV_Box2d box = shapes[0]->GetBounds();
  EXPECT_NEAR(box.maxX - box.minX, (a.right - a.left) * 24 * kUnits, 0.01);
  EXPECT_EQ(shapes[0]->GetOwnPathList().GetSubpathCount(), a.contours);
}

// Cairo's PDF output: a TrueType subset with its own codes and a ToUnicode map. The font's name
// is changed (same length, so the offsets hold) so that no installed font answers it.
std::string CairoTextPdf(const char* file, const char* text, const std::string& psName, const std::string& rename)
{
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0)
    return bytes;
  if (FT_New_Face(library, file, 0, &face) != 0)
  {
    FT_Done_FreeType(library);
    return bytes;
  }
  cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes, 200, 100);
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_face(cr, fontFace);
  cairo_set_font_size(cr, 24);
  cairo_move_to(cr, 10, 50);
  cairo_show_text(cr, text);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  cairo_font_face_destroy(fontFace);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  for (size_t at = bytes.find(psName); at != std::string::npos; at = bytes.find(psName, at))
    bytes.replace(at, psName.size(), rename);
  return bytes;
}

TEST_F(PdfEmbeddedFont, CairoSubsetFontsGiveTheFontsOwnGlyphs)
{
  if (!Ready())
    GTEST_SKIP() << "the DejaVu fonts are not installed";
  const struct
  {
    const char* file;
    const char* psName;
    const char* rename;
    const char* fileKey;
  } cases[] = {
      {kSerifFile, "DejaVuSerif", "VrimTstSerf", "/FontFile2"},            // TrueType subset
      {kOpenTypeFile, "URWBookman-Light", "VrimTestBookman1", "/FontFile3"},  // CFF subset
  };
  for (const auto& c : cases)
  {
    if (ReadWhole(c.file).empty())
      continue;
    const std::string pdf = CairoTextPdf(c.file, "Hello", c.psName, c.rename);
    ASSERT_NE(pdf.find(c.fileKey), std::string::npos) << c.file;
    CDV_VrimObjectImporterPdf importer;
    std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(pdf, 0, 0));
    ASSERT_TRUE(page) << c.file;
    bool anyGlyph = false;
    const std::vector<CDV_VrimObject*> shapes = Shapes(page.get(), anyGlyph);
    ASSERT_EQ(shapes.size(), 1u) << c.file;
    // The subset's glyphs are the font's own: their contours, and the extent from H's left edge
    // to o's right edge after the advances of H, e and the two l.
    int contours = 0;
    double advances = 0.0;
    for (char ch : std::string("Hell"))
      advances += FileGlyph(c.file, static_cast<uint32_t>(ch)).advance;
    for (char ch : std::string("Hello"))
      contours += FileGlyph(c.file, static_cast<uint32_t>(ch)).contours;
    EXPECT_EQ(shapes[0]->GetOwnPathList().GetSubpathCount(), contours) << c.file;
    const CDV_Box2d box = shapes[0]->GetBounds();
    const double width = advances + FileGlyph(c.file, 'o').right - FileGlyph(c.file, 'H').left;
    // The page's widths are cairo's advances (whole units of its 24-point size where it hints
    // metrics), not quite the program's own: within a tenth of a unit over the four.
    EXPECT_NEAR(box.maxX - box.minX, width * 24 * kUnits, 0.1) << c.file;
  }
}

}  // namespace

// ---------------------------------------------------------------- the font record in memory

namespace {

TEST(MemoryFontRecord, LoadsFromBytesAndCopiesWithItsName)
{
  const std::string bytes = ReadWhole(kSerifFile);
  if (bytes.empty())
    GTEST_SKIP() << "DejaVu Serif is not installed";
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  CDV_VrimFont font;
  ASSERT_TRUE(font.LoadFromMemory(data, bytes.size(), CDV_String("Embedded One")));
  EXPECT_EQ(font.GetKind(), kVrimFontKindFile);
  EXPECT_TRUE(font.IsMemoryFont());
  EXPECT_EQ(Str(font.GetName()), "Embedded One");
  EXPECT_EQ(Str(font.GetCreationName()), "Embedded One");
  EXPECT_EQ(font.GetUnitsPerEm(), 2048.0);
  const std::string key = font.GetPath().GetPathString();
  EXPECT_TRUE(IsVrimMemoryFontKey(key));
  // The same bytes give the same key; the store answers a copy of them.
  EXPECT_EQ(RegisterVrimMemoryFont(data, bytes.size()), key);
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadVrimMemoryFont(key, back));
  EXPECT_EQ(std::string(back.begin(), back.end()), bytes);
  // Other bytes, another key.
  const std::string other = ReadWhole(kSansFile);
  if (!other.empty())
  {
    EXPECT_NE(RegisterVrimMemoryFont(reinterpret_cast<const uint8_t*>(other.data()), other.size()), key);
  }
  // A copy opens the same program again and keeps the given name.
  CDV_VrimFont copy(font);
  EXPECT_TRUE(copy.IsMemoryFont());
  EXPECT_EQ(copy.GetPath().GetPathString(), key);
  EXPECT_EQ(Str(copy.GetName()), "Embedded One");
  EXPECT_NE(copy.GetFace(nullptr), nullptr);
}

TEST(MemoryFontRecord, RefusedBytes)
{
  CDV_VrimFont font;
  const uint8_t junk[64] = {1, 2, 3};
  EXPECT_FALSE(font.LoadFromMemory(junk, sizeof junk, CDV_String("Junk")));
  EXPECT_EQ(font.GetKind(), kVrimFontKindNone);
  // Bytes FreeType cannot open are not kept.
  std::vector<uint8_t> kept;
  const std::string junkKey = RegisterVrimMemoryFont(junk, sizeof junk);
  ASSERT_FALSE(junkKey.empty());
  EXPECT_TRUE(ReadVrimMemoryFont(junkKey, kept));
  EXPECT_FALSE(font.LoadFromMemory(junk, sizeof junk, CDV_String("Junk")));
  EXPECT_FALSE(ReadVrimMemoryFont(junkKey, kept));
  EXPECT_FALSE(font.LoadFromMemory(nullptr, 10, CDV_String("None")));
  EXPECT_FALSE(font.LoadFromMemory(junk, 0, CDV_String("Empty")));
  EXPECT_EQ(RegisterVrimMemoryFont(junk, 0), "");
  std::vector<uint8_t> none;
  EXPECT_FALSE(ReadVrimMemoryFont("memory-font:0000000000000000-1", none));
  EXPECT_FALSE(IsVrimMemoryFontKey("/tmp/memory-font:x"));
  // A key never reaches the file system: a file of that name is not read.
  CDV_VrimFont byName;
  EXPECT_FALSE(byName.LoadFromFile(CDV_Path("memory-font:0000000000000000-1")));
}

}  // namespace

}  // namespace pdf_embedded_font_test

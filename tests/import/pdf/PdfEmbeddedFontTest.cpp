// Text in the font programs a PDF embeds: opened from memory, named by the PDF font's base name,
// one face per import; installed fonts still come first and a program that cannot be opened
// falls back to the default font. Also the in-memory font record itself.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PdfTestFiles.h"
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

TEST_F(PdfEmbeddedFont, TextIsDrawnWithTheEmbeddedTrueTypeProgram)
{
  if (!Ready())
    GTEST_SKIP() << "the DejaVu fonts are not installed";
  CDV_VrimObjectImporterPdf importer;
  const pdftest::Writer w = FontPage("BT /F1 24 Tf 10 10 Td (AW) Tj (A) Tj ET", "ABCDEF+VrimTestSerif", m_strSerif);
  std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(w.Build(), 0, 0));
  ASSERT_TRUE(page);
  const std::vector<CDV_VrimObjectGlyph*> glyphs = Glyphs(page.get());
  ASSERT_EQ(glyphs.size(), 3u);
  const double serifA = FileAdvance(kSerifFile, 'A'), serifW = FileAdvance(kSerifFile, 'W');
  ASSERT_GT(serifA, 0.0);
  for (CDV_VrimObjectGlyph* glyph : glyphs)
  {
    const CDV_VrimFont& font = glyph->GetFont();
    EXPECT_EQ(font.GetKind(), kVrimFontKindFile);
    EXPECT_TRUE(font.IsMemoryFont());
    // Named by the base name without its subset prefix; no file name from the document.
    EXPECT_EQ(Str(font.GetName()), "VrimTestSerif");
    EXPECT_EQ(font.GetPath().GetPathString().find("VrimTestSerif"), std::string::npos);
  }
  // The embedded program's own advances (DejaVu Serif), not those of the default font.
  EXPECT_DOUBLE_EQ(glyphs[0]->m_dAdvanceWidth, serifA);
  EXPECT_DOUBLE_EQ(glyphs[1]->m_dAdvanceWidth, serifW);
  EXPECT_DOUBLE_EQ(glyphs[2]->m_dAdvanceWidth, serifA);
  EXPECT_NE(FileAdvance(kSansFile, 'A'), serifA);
  // One face for the two texts of the import.
  EXPECT_EQ(importer.m_mapEmbeddedFonts.size(), 1u);
}

TEST_F(PdfEmbeddedFont, WhichFontTheTextGets)
{
  if (!Ready())
    GTEST_SKIP() << "the DejaVu fonts are not installed";
  // The default font, as a text without any font of its own gets it.
  CDV_VrimFont* fallback = m_Fonts.GetDefaultFont(0);
  ASSERT_NE(fallback, nullptr);
  const std::string defaultName = Str(fallback->GetName());
  const std::string garbage(4000, '\x5A');
  struct Case
  {
    const char* what;
    std::string baseFont, program, fileKey, fileHead;
    bool deflate;
    bool memory;           // drawn with the embedded program
    double advanceOfA;     // expected advance of "A" (0: only not the serif's)
  };
  const double serifA = FileAdvance(kSerifFile, 'A'), sansA = FileAdvance(kSansFile, 'A');
  const Case cases[] = {
      {"deflated FontFile2", "ABCDEF+VrimTestSerif", m_strSerif, "FontFile2", "<<", true, true, serifA},
      {"a second program", "GHIJKL+VrimTestSans", m_strSans, "FontFile2", "<<", true, true, sansA},
      {"uncompressed FontFile2 is not read", "ABCDEF+VrimTestSerif", m_strSerif, "FontFile2", "<<", false, false, 0},
      {"FontFile (Type 1) is not read", "ABCDEF+VrimTestSerif", m_strSerif, "FontFile", "<<", true, false, 0},
      {"a program FreeType refuses", "ABCDEF+VrimTestSerif", garbage, "FontFile2", "<<", true, false, 0},
      {"no program", "ABCDEF+VrimTestSerif", "", "FontFile2", "<<", true, false, 0},
  };
  for (const Case& c : cases)
  {
    CDV_VrimObjectImporterPdf importer;
    const pdftest::Writer w = FontPage("BT /F1 24 Tf (A) Tj ET", c.baseFont, c.program, c.fileKey, c.fileHead, c.deflate);
    std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(w.Build(), 0, 0));
    ASSERT_TRUE(page) << c.what;
    const std::vector<CDV_VrimObjectGlyph*> glyphs = Glyphs(page.get());
    ASSERT_EQ(glyphs.size(), 1u) << c.what;
    EXPECT_EQ(glyphs[0]->GetFont().IsMemoryFont(), c.memory) << c.what;
    if (c.memory)
      EXPECT_DOUBLE_EQ(glyphs[0]->m_dAdvanceWidth, c.advanceOfA) << c.what;
    else
      EXPECT_EQ(Str(glyphs[0]->GetFont().GetName()), defaultName) << c.what;
  }
}

TEST_F(PdfEmbeddedFont, AnInstalledFontOfTheBaseNameComesFirst)
{
  if (!Ready())
    GTEST_SKIP() << "the DejaVu fonts are not installed";
  int style = 0;
  if (!m_Fonts.FindFontByPostScriptName(CDV_String("DejaVuSerif"), &style, 0))
    GTEST_SKIP() << "DejaVu Serif is not in the font list";
  CDV_VrimObjectImporterPdf importer;
  // The page embeds DejaVu Sans under the name of the installed DejaVu Serif.
  const pdftest::Writer w = FontPage("BT /F1 24 Tf (A) Tj ET", "ABCDEF+DejaVuSerif", m_strSans);
  std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(w.Build(), 0, 0));
  ASSERT_TRUE(page);
  const std::vector<CDV_VrimObjectGlyph*> glyphs = Glyphs(page.get());
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_FALSE(glyphs[0]->GetFont().IsMemoryFont());
  EXPECT_EQ(glyphs[0]->GetFont().GetKind(), kVrimFontKindSystem);
  EXPECT_TRUE(importer.m_mapEmbeddedFonts.empty());
}

TEST_F(PdfEmbeddedFont, OpenTypeProgramInFontFile3)
{
  const std::string program = ReadWhole(kOpenTypeFile);
  if (!Ready() || program.empty())
    GTEST_SKIP() << "the URW fonts are not installed";
  CDV_VrimObjectImporterPdf importer;
  const pdftest::Writer w =
      FontPage("BT /F1 24 Tf (A) Tj ET", "ABCDEF+VrimTestBook", program, "FontFile3", "<< /Subtype /OpenType", true, "Type1");
  std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(w.Build(), 0, 0));
  ASSERT_TRUE(page);
  const std::vector<CDV_VrimObjectGlyph*> glyphs = Glyphs(page.get());
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_TRUE(glyphs[0]->GetFont().IsMemoryFont());
  EXPECT_EQ(Str(glyphs[0]->GetFont().GetName()), "VrimTestBook");
  EXPECT_DOUBLE_EQ(glyphs[0]->m_dAdvanceWidth, FileAdvance(kOpenTypeFile, 'A'));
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
    const std::vector<CDV_VrimObjectGlyph*> glyphs = Glyphs(page.get());
    ASSERT_EQ(glyphs.size(), 5u) << c.file;
    const char text[] = "Hello";
    for (size_t i = 0; i < 5; ++i)
    {
      EXPECT_TRUE(glyphs[i]->GetFont().IsMemoryFont()) << c.file << " " << i;
      EXPECT_EQ(glyphs[i]->GetCharacter(), static_cast<uint16_t>(text[i])) << c.file << " " << i;
      EXPECT_DOUBLE_EQ(glyphs[i]->m_dAdvanceWidth, FileAdvance(c.file, static_cast<uint16_t>(text[i])))
          << c.file << " " << i;
      EXPECT_GT(glyphs[i]->GetOwnPathList().GetSubpathCount(), 0) << c.file << " " << i;
    }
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
    EXPECT_NE(RegisterVrimMemoryFont(reinterpret_cast<const uint8_t*>(other.data()), other.size()), key);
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

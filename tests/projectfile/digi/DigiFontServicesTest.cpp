// Content font files as the text library uses them: their font bytes, record and sample picture
// are read only with a content key, and the face cache and the font previews reach them through
// the installed services.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/CDV_ContentKey.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentFont.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontHooks.h"
#include "text/CDV_VrimFontPreview.h"
#include "text/CDV_VrimFontSample.h"
#include "text/CDV_VrimTextServices.h"
#include "text/TextTestFonts.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace digi_font_services_test {

namespace {

// The tests replace entries in three process-wide tables: the content file hooks, the font hooks
// and the text services. All three are copied before each test and put back after it.
class DigiFontServices : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    m_savedDigi = GetDigiHooks();
    m_savedFont = GetFontHooks();
    m_savedText = GetTextServices();
    m_fontFile = vrimtest::TextTestFontFile("DejaVuSans.ttf");
  }
  void TearDown() override
  {
    GetDigiHooks() = m_savedDigi;
    GetFontHooks() = m_savedFont;
    GetTextServices() = m_savedText;
  }

  // A content font file holding the fixture font, with its sample picture when asked.
  std::string WriteContentFont(const std::string& name, bool withPicture)
  {
    // Cleared first because an earlier call in the same test may have installed the drawing hook.
    // The hook has to be in place before SetFontFile, since the thumbnail size is read from the
    // tag straight after that call.
    GetDigiHooks().drawFontThumbnail = nullptr;
    if (withPicture)
      GetDigiHooks().drawFontThumbnail = [](CDV_VrimFont& font, std::vector<uint8_t>& png) {
        return DrawVrimFontSamplePng(font, png);
      };
    auto* tag = new CDV_VrimDigiFile_TagContentFont();
    EXPECT_TRUE(tag->SetFontFile(CDV_Path(m_fontFile)));
    // Copied while the tag is still at hand; it is given to the file below. The two members
    // describe the file written last, so a second call replaces the values of the first.
    m_nPictureWidth = tag->m_nThumbnailWidth;
    m_nPictureHeight = tag->m_nThumbnailHeight;
    CDV_VrimDigiFont file;
    file.SetHeader(new CDV_VrimDigiFile_TagHeader());
    file.SetFont(tag);
    const std::string path = m_dir.File(name);
    EXPECT_TRUE(file.SaveToFile(CDV_Path(path), 0, nullptr));
    return path;
  }

  vrimtest::TempDir m_dir;
  std::string m_fontFile;
  int m_nPictureWidth = 0;
  int m_nPictureHeight = 0;
  CDV_VrimDigiHooks m_savedDigi;
  CDV_VrimFontHooks m_savedFont;
  CDV_VrimTextServices m_savedText;
};

// Four bytes per pixel, stored blue, green, red, are put together as 0xRRGGBB: the bytes 00 FF 00
// give 0x00FF00.
uint32_t PixelAt(CDV_DrawContext& ctx, int64_t x, int64_t y)
{
  bool copy = false;
  const uint8_t* p = ctx.GetPixelData(copy) + y * ctx.GetStride() + x * 4;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

TEST_F(DigiFontServices, FontBytesAndRecordComeOnlyWithAKey)
{
  const std::string content = WriteContentFont("sans.vrimfont", false);
  const std::string original = vrimtest::ReadBytes(m_fontFile);
  ASSERT_FALSE(original.empty());

  // The buffer starts out filled, so finding it empty shows that the refused call cleared it.
  std::vector<uint8_t> data{1, 2, 3};
  EXPECT_FALSE(CDV_VrimDigiFont::LoadFontData(CDV_Path(content), nullptr, data));
  EXPECT_TRUE(data.empty());
  ASSERT_TRUE(CDV_VrimDigiFont::LoadFontData(CDV_Path(content), GetDefaultContentKey(), data));
  // The font's bytes, padded to whole blocks of 48.
  ASSERT_GE(data.size(), original.size());
  EXPECT_EQ(data.size() % 48, 0u);
  // Just the first part is compared, because the padding behind the font's own bytes is not part
  // of the font file.
  EXPECT_EQ(std::string(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(original.size())), original);
  EXPECT_FALSE(CDV_VrimDigiFont::LoadFontData(CDV_Path(m_dir.File("none.vrimfont")), GetDefaultContentKey(), data));

  EXPECT_EQ(CDV_VrimDigiFont::LoadFontRecord(CDV_Path(content), nullptr), nullptr);
  std::unique_ptr<CDV_VrimFont> record(CDV_VrimDigiFont::LoadFontRecord(CDV_Path(content), GetDefaultContentKey()));
  ASSERT_NE(record, nullptr);
  // The font file loaded directly serves as the reference for the name, so no name is written into
  // the test.
  CDV_VrimFont plain;
  ASSERT_TRUE(plain.LoadFromFile(CDV_Path(m_fontFile)));
  EXPECT_EQ(record->GetKind(), static_cast<uint32_t>(kVrimFontKindContent));
  EXPECT_STREQ(record->GetName().GetBuffer(), plain.GetName().GetBuffer());
  // The record points to the content file, not to the font file it was made from.
  EXPECT_EQ(record->GetPath().GetPathString(), content);
}

TEST_F(DigiFontServices, InstalledServicesOpenTheFaceOfAContentFont)
{
  const std::string content = WriteContentFont("face.vrimfont", false);
  // Resetting the table first ensures that the function called below was put there by
  // InstallDigiFontServices.
  GetFontHooks() = CDV_VrimFontHooks();
  InstallDigiFontServices();
  std::unique_ptr<CDV_VrimFont> record(GetFontHooks().createContentFontRecord(CDV_Path(content), GetDefaultContentKey()));
  ASSERT_NE(record, nullptr);
  // The call without a key comes first, so the later success also shows that a refusal is not
  // remembered for the font.
  EXPECT_EQ(record->GetFace(nullptr), nullptr);
  FT_Face face = record->GetFace(GetDefaultContentKey());
  ASSERT_NE(face, nullptr);
  EXPECT_STREQ(face->family_name, "DejaVu Sans");
}

TEST_F(DigiFontServices, PreviewShowsTheStoredPictureGreyWithAKeyAndNothingWithout)
{
  const std::string content = WriteContentFont("pic.vrimfont", true);
  // A font stored without a picture has a thumbnail of 1 x 1, so a greater width proves that one
  // was drawn.
  ASSERT_GT(m_nPictureWidth, 1);
  std::unique_ptr<CDV_Image> picture(CDV_VrimDigiFont::LoadPreviewImage(CDV_Path(content), GetDefaultContentKey()));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetWidth(), m_nPictureWidth);
  EXPECT_EQ(picture->GetHeight(), m_nPictureHeight);
  EXPECT_EQ(CDV_VrimDigiFont::LoadPreviewImage(CDV_Path(content), nullptr), nullptr);
  // This call overwrites the remembered picture size, so the size checks have to stand above it.
  const std::string bare = WriteContentFont("bare.vrimfont", false);
  EXPECT_EQ(CDV_VrimDigiFont::LoadPreviewImage(CDV_Path(bare), GetDefaultContentKey()), nullptr);

  InstallDigiFontServices();
  CDV_VrimFont font;
  font.SetContentFont(CDV_Path(content));
  CDV_VrimFontPreviewList list;
  list.Rebuild({&font});
  // The cast gives both entries of the braced list the same type, which the loop needs in order to
  // deduce one.
  for (const CDV_ContentKey* key : {static_cast<const CDV_ContentKey*>(nullptr), GetDefaultContentKey()})
  {
    CDV_DrawContext ctx;
    ASSERT_TRUE(ctx.Create(200, 30, 1));
    // Pure green cannot be mistaken for grey, since its channels differ, so painted and unpainted
    // pixels can be told apart.
    ctx.FillAll(0x00FF00);
    // Drawing reports success in both cases; a missing key just leaves the row without a picture.
    EXPECT_TRUE(list.GetPointerAt(0)->Draw(ctx, DV_RECT{0, 0, 200, 30}, CDV_Color(0, 0, 0), kVrimPreviewRowLayout, key));
    // The pixel at x = 11 lies just left of the picture and keeps the background with or without a
    // key. The column at 12, counted below, is the first one covered.
    EXPECT_EQ(PixelAt(ctx, 11, 15), 0x00FF00u);
    // With the key the picture fills the rest of the row in grey; without it nothing is drawn.
    int grey = 0, untouched = 0;
    for (int64_t y = 0; y < 30; ++y)
    {
      const uint32_t p = PixelAt(ctx, 12, y);
      untouched += p == 0x00FF00u;
      grey += ((p >> 16) & 0xFF) == ((p >> 8) & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF);
    }
    EXPECT_EQ(untouched, key ? 0 : 30);
    EXPECT_EQ(grey, key ? 30 : 0);
  }
}

}  // namespace

}  // namespace digi_font_services_test

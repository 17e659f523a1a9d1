// The tables behind the appearance, style and hints sections: the colour palette and its menu
// tags, the colour swatches, the line-style entries, the shadow-style entries, the cut line types
// and the hint page names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/CDV_VrimLineStyle.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "support/TestSupport.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "workspace/sections/CDV_VrimAppearanceMenus.h"
#include "workspace/sections/CDV_VrimHintPages.h"
#include "workspace/sections/CDV_VrimStyleTables.h"

namespace {

// Red, green and blue of a packed 0x??BBGGRR value as #RRGGBB.
uint32_t Rgb(uint64_t packed)
{
  return static_cast<uint32_t>(((packed & 0xFF) << 16) | (packed & 0xFF00) | ((packed >> 16) & 0xFF));
}

// B, G, R, A of an image pixel.
std::vector<int> PixelAt(const CDV_CGImage& image, int64_t x, int64_t y)
{
  const uint8_t* p = image.GetData() + y * image.GetStride() + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(ColorPalette, HoldsTheFiftyOneColoursInOrder)
{
  std::vector<uint64_t> palette;
  BuildColorPalette(palette);
  ASSERT_EQ(palette.size(), 51u);
  const std::map<size_t, uint32_t> samples = {{0, 0xFFFFFF}, {1, 0x000000}, {2, 0xFF0000}, {3, 0xFFFF00},
                                              {7, 0xFF00FF}, {8, 0xBE1E2D}, {29, 0xEE2A7B}, {30, 0xC2B59B},
                                              {39, 0x3C2415}, {40, 0x1E1E1E}, {41, 0x414242}, {50, 0xF0F0F0}};
  for (const auto& [index, rgb] : samples)
    EXPECT_EQ(Rgb(palette[index]), rgb) << index;
  for (uint64_t entry : palette)
    EXPECT_EQ(entry >> 24, 0xFFu);
  // Packed with red in the low byte.
  EXPECT_EQ(palette[2], 0xFF0000FFu);
}

TEST(ColorPalette, MenuTagsNameAPaletteEntryOrACustomColour)
{
  std::vector<uint64_t> palette;
  BuildColorPalette(palette);
  CDV_ColorPickerDialog::ResetCustomColors();
  CDV_Color custom(0.2, 0.4, 0.6);
  CDV_ColorPickerDialog::SetCustomColor(15, custom);

  struct Case { int64_t tag; bool taken; uint32_t argb; };
  const Case cases[] = {
      {1000, true, 0xFFFFFFFF}, {1002, true, 0xFF0000FF}, {1050, true, 0xFFF0F0F0}, {1051, false, 0},
      {999, false, 0},          {2000, true, 0xFFFFFFFF}, {2015, true, 0xFF996633}, {2016, false, 0},
      {0, false, 0},            {-1, false, 0}};
  for (const Case& c : cases) {
    CDV_Color color;
    color.SetStandardColor(4);
    EXPECT_EQ(ColorOfMenuTag(palette, c.tag, color), c.taken) << c.tag;
    if (c.taken)
      EXPECT_EQ(color.ToARGB(), c.argb) << c.tag;
    else
      EXPECT_EQ(color.ToARGB(), 0xFFFF0000u) << c.tag;  // left as it was (blue)
  }
  CDV_ColorPickerDialog::ResetCustomColors();
}

TEST(ColorPalette, SwatchFillsTheInsetRectangleAndFramesItInBlack)
{
  std::vector<uint64_t> palette;
  BuildColorPalette(palette);
  EXPECT_EQ(PaletteSwatchColor(palette, 2), 0x0000FFu);
  EXPECT_EQ(PaletteSwatchColor(palette, 51), 0u);
  EXPECT_EQ(PaletteSwatchColor(palette, -1), 0u);
  EXPECT_EQ(CustomSwatchColor(16), 0u);

  CDV_CGImageRef swatch = MakeColorSwatchImage(80, 20, PaletteSwatchColor(palette, 2));
  ASSERT_NE(swatch, nullptr);
  EXPECT_EQ(swatch->GetWidth(), 80);
  EXPECT_EQ(swatch->GetHeight(), 20);
  EXPECT_EQ(PixelAt(*swatch, 40, 10), (std::vector<int>{0, 0, 255, 255}));  // red inside
  EXPECT_EQ(PixelAt(*swatch, 1, 1)[3], 0);                                   // transparent outside
  EXPECT_EQ(PixelAt(*swatch, 40, 2)[3], 0);
  const std::vector<int> frame = PixelAt(*swatch, 40, 4);  // the half-width black frame line
  EXPECT_GT(frame[3], 0);
  EXPECT_LT(frame[2], 200);
  EXPECT_EQ(MakeColorSwatchImage(8, 20, 0), nullptr);
}

TEST(LineStyleList, OneEntryPerStyleNumberedDownToZero)
{
  CDV_VrimLineStyleList styles(reinterpret_cast<const void*>(0x5157));
  for (int i = 0; i < 3; ++i)
    styles.Add(new CDV_VrimLineStyle());
  const std::vector<SDV_LineStyleEntry> entries = MakeLineStyleEntries(&styles);
  ASSERT_EQ(entries.size(), 3u);
  const std::string blanks(25, ' ');
  EXPECT_EQ(entries[0].title, "2" + blanks);
  EXPECT_EQ(entries[1].title, "1" + blanks);
  EXPECT_EQ(entries[2].title, "0" + blanks);
  for (const SDV_LineStyleEntry& entry : entries) {
    ASSERT_NE(entry.image, nullptr);
    EXPECT_EQ(entry.image->GetWidth(), 100);
    EXPECT_EQ(entry.image->GetHeight(), 20);
  }
  EXPECT_EQ(LineStyleIndexOf(&styles, styles.GetStyle(2)), 2);
  CDV_VrimLineStyle stranger;
  EXPECT_EQ(LineStyleIndexOf(&styles, &stranger), -1);
  EXPECT_EQ(LineStyleIndexOf(nullptr, &stranger), -1);
  EXPECT_TRUE(MakeLineStyleEntries(nullptr).empty());
  EXPECT_EQ(LineStyleEntryTitle(0, 12), "11" + blanks);
}

TEST(LineStyleList, AListAProjectMadeFirstTakesTheBuiltInsAndTheUsersFolder)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("custom_strokes.xml"),
                                   "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                                   "<custom_stroke p0=\"5\" p1=\"1\" />\n</xml>\n"));
  CDV_VrimAppFolders* folders = GetAppFolders(nullptr);
  ASSERT_NE(folders, nullptr);
  const CDV_Path kept = folders->GetFolder(kDV_AppFolderLineStyles);
  DestroyLineStyleList(nullptr);
  // A project read before the workspace asked: the list holds the project's custom style only.
  CDV_VrimLineStyleList* made = CreateLineStyleList(nullptr);
  ASSERT_NE(made, nullptr);
  const double lengths[kVrimDashLengthCount] = {3, 1};
  auto* custom = new CDV_VrimLineStyle();
  custom->SetLineDashPattern(lengths);
  custom->m_bCustom = 1;
  made->Add(custom);
  // The program's folders are not known yet: the built-ins go in, nothing is read or kept.
  folders->GetFolder(kDV_AppFolderLineStyles) = CDV_Path();
  ASSERT_EQ(GetWorkspaceLineStyles(), made);
  EXPECT_EQ(made->GetCount(), 7);
  EXPECT_EQ(made->GetStyle(6), custom);
  EXPECT_FALSE(made->SaveCustom());
  // Once they are, the user's custom styles are read and the list keeps them in that folder.
  folders->GetFolder(kDV_AppFolderLineStyles) = CDV_Path(dir.Str());
  ASSERT_EQ(GetWorkspaceLineStyles(), made);
  ASSERT_EQ(made->GetCount(), 8);
  EXPECT_EQ(made->GetStyle(7)->m_dLengths[0], 5.0);
  EXPECT_EQ(made->m_pathFolder.GetPathString(), dir.Str());
  EXPECT_TRUE(made->SaveCustom());
  EXPECT_EQ(GetWorkspaceLineStyles()->GetCount(), 8);  // read once
  DestroyLineStyleList(nullptr);
  folders->GetFolder(kDV_AppFolderLineStyles) = kept;
}

TEST(ShadowStyles, EntriesGiveKindCornerAndRows)
{
  struct Case { int64_t entry; int kind; int corner; bool size; bool miter; };
  const Case cases[] = {{0, 0, -1, false, false}, {1, 1, 2, true, true},  {2, 1, 1, true, false},
                        {3, 1, 0, true, false},   {4, 2, -1, false, false}, {5, 3, 2, true, true},
                        {6, 3, 1, true, false},   {7, 3, 0, true, false},  {8, 0, -1, false, false},
                        {-1, 0, -1, false, false}};
  for (const Case& c : cases) {
    const SDV_ShadowStyleEntry& entry = ShadowStyleEntry(c.entry);
    EXPECT_EQ(entry.kind, c.kind) << c.entry;
    EXPECT_EQ(entry.corner, c.corner) << c.entry;
    EXPECT_EQ(entry.sizeRow, c.size) << c.entry;
    EXPECT_EQ(entry.miterRow, c.miter) << c.entry;
  }
  struct Back { int kind; int corner; int64_t entry; };
  const Back backs[] = {{0, 2, 0}, {1, 2, 1}, {1, 1, 2}, {1, 0, 3}, {2, 0, 4}, {2, 2, 4},
                        {3, 2, 5}, {3, 1, 6}, {3, 0, 7}, {4, 3, 0}, {1, 5, 0}};
  for (const Back& b : backs)
    EXPECT_EQ(ShadowStyleEntryOf(b.kind, b.corner), b.entry) << b.kind << " " << b.corner;
  EXPECT_TRUE(ShadowMiterRowShown(3, 2));
  EXPECT_FALSE(ShadowMiterRowShown(2, 2));
  EXPECT_FALSE(ShadowSizeRowShown(2));
}

TEST(CutLineTypes, CommonListAndEntries)
{
  const std::vector<int64_t> common = CutLineTypesOf(nullptr);
  EXPECT_EQ(common, (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(CutLineTypeAt(common, 0), 9);
  EXPECT_EQ(CutLineTypeAt(common, 6), 5);
  EXPECT_EQ(CutLineTypeAt(common, 7), 0);
  EXPECT_EQ(CutLineTypeAt(common, -1), 0);
  EXPECT_EQ(CutLineTypeEntryOf(common, 1), 2);
  EXPECT_EQ(CutLineTypeEntryOf(common, 10), 7);
  EXPECT_EQ(CutLineTypeEntryOf(common, 8), -1);
  // A list ending with FlexCut for VZK: type 7 is its last real entry.
  const std::vector<int64_t> vzk = {9, 0, 1, 7};
  EXPECT_EQ(CutLineTypeEntryOf(vzk, 7), 3);
  EXPECT_EQ(CutLineTypeEntryOf(vzk, 10), 4);
  EXPECT_EQ(CutLineTypeTitle(6), "FlexCut (Summa)");
  EXPECT_EQ(CutLineTypeTitle(7), "FlexCut (VZK)");
  EXPECT_EQ(CutLineTypeTitle(8), "");
}

TEST(HintPages, TopicsAndLanguageSuffixes)
{
  EXPECT_STREQ(HintPageStem(0), "index");
  EXPECT_STREQ(HintPageStem(9), "weld");
  EXPECT_STREQ(HintPageStem(21), "menubar");
  EXPECT_EQ(HintPageStem(22), nullptr);
  EXPECT_EQ(HintPageStem(-1), nullptr);
  struct Case { const char* code; const char* name; };
  const Case cases[] = {{"DE", "drawing_DE.html"}, {"de", "drawing_DE.html"}, {"EN", "drawing.html"},
                        {"en", "drawing.html"},    {"", "drawing.html"},       {"pt_BR", "drawing_PT_BR.html"},
                        {"../x", "drawing.html"},  {"FRENCH", "drawing.html"}, {"de/..", "drawing.html"}};
  for (const Case& c : cases)
    EXPECT_EQ(MakeLocalizedHintName("drawing", c.code), c.name) << c.code;
  std::map<int64_t, std::string> localized, plain;
  BuildHintMaps("FR", localized, plain);
  EXPECT_EQ(localized.size(), 22u);
  EXPECT_EQ(localized[9], "weld_FR.html");
  EXPECT_EQ(plain[9], "weld.html");
  EXPECT_EQ(localized.count(22), 0u);
}

TEST(HintPages, FilesFallBackToEnglishAndVariantsTakeTheAnchor)
{
  vrimtest::TempDir dir;
  for (const char* name : {"index.html", "weld.html", "drawing_advanced.html", "drawing.html"})
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File(name), "<p>x</p>"));
  const CDV_Path folder(dir.Str());
  CDV_Path file;
  std::string fragment = "old";

  std::map<int64_t, std::string> localized, plain;
  BuildHintMaps("FR", localized, plain);
  ASSERT_TRUE(FindHintTopicFile(folder, localized, plain, 9, nullptr, file, fragment));
  EXPECT_EQ(file.GetFileName(), "weld.html");
  EXPECT_EQ(fragment, "");
  EXPECT_FALSE(FindHintTopicFile(folder, localized, plain, 22, nullptr, file, fragment));
  EXPECT_FALSE(FindHintTopicFile(folder, localized, plain, -1, nullptr, file, fragment));
  EXPECT_FALSE(FindHintTopicFile(folder, localized, plain, 4, nullptr, file, fragment));  // no page at all

  ASSERT_TRUE(FindHintTopicFile(folder, localized, plain, 3, "tools", file, fragment));
  EXPECT_EQ(file.GetFileName(), "drawing.html");
  EXPECT_EQ(fragment, "tools");

  BuildHintMaps("DE", localized, plain);
  ASSERT_TRUE(FindHintTopicFile(folder, localized, plain, 3, "_advanced", file, fragment));
  EXPECT_EQ(file.GetFileName(), "drawing_advanced.html");
  EXPECT_EQ(fragment, "");
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("drawing_DE_advanced.html"), "<p>de</p>"));
  ASSERT_TRUE(FindHintTopicFile(folder, localized, plain, 3, "_advanced", file, fragment));
  EXPECT_EQ(file.GetFileName(), "drawing_DE_advanced.html");

  // A variant may not leave the folder.
  EXPECT_FALSE(FindHintFile(folder, "index.html", "_/../../etc/passwd", file, fragment));
}

}  // namespace

// Type 42 fonts whose glyphs are downloaded as a document needs them: the sfnts strings carry no
// glyf or loca table and each glyph shown is a string of the font's GlyphDirectory (an array by
// glyph number, or a dictionary keyed by it). The glyphs come in as the font draws them, each
// where the advances before it put it: the font's own widths, or those of its Metrics
// dictionary where a glyph has an entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"
#include "import/ps/internal/CDV_PsHostFonts.h"
#include "support/TestSupport.h"
#include "support/Type42GlyphDirectoryEps.h"

namespace ps_type42_glyph_directory_test {

using vrimtest::EDV_GlyphDirectoryForm;

// Document units a point.
constexpr double kUnits = 96.0 / 72.0;
constexpr double kSize = 60.0;

std::string DejaVuSansFile()
{
  CDV_PsHostFonts fonts;
  const std::string file = fonts.GetFontFile(fonts.FindFont("DejaVuSans"));
  const std::string name = "/DejaVuSans.ttf";
  return file.size() > name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0 ? file
                                                                                                      : std::string();
}

// The EPS imported from a file of its own; null when the import fails. `complete` says whether
// nothing was left out.
std::unique_ptr<CDV_VrimObject> ImportEps(const std::string& eps, bool& complete)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("downloaded.eps");
  complete = false;
  if (eps.empty() || !vrimtest::WriteBytes(file, eps))
    return nullptr;
  CDV_VrimObjectImporterPs importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file), 0));
  complete = importer.m_nError == 0 && importer.m_vLeftOut.empty();
  return group;
}

TEST(PsType42GlyphDirectory, GlyphsComeFromTheDirectoryEachAtItsAdvance)
{
  const std::string path = DejaVuSansFile();
  ASSERT_FALSE(path.empty()) << "DejaVu Sans (fonts-dejavu-core) is not installed";
  vrimtest::CDV_TrueTypeTables font;
  ASSERT_TRUE(font.Read(path));
  const uint32_t h = font.GlyphOf('H'), o = font.GlyphOf('o'), b = font.GlyphOf('b');
  const double em = font.UnitsPerEm();
  // Each glyph shown by itself: one filled outline each, H of one contour, o and b of two. The
  // glyphs put into the directory later come before the o is shown.
  const std::string content = "/DownloadedSans findfont " + std::to_string(static_cast<int>(kSize)) +
                              " scalefont setfont 20 30 moveto (H) show DownloadGlyphs (o) show (b) show\n";
  using enum EDV_GlyphDirectoryForm;
  const struct
  {
    const char* name;
    EDV_GlyphDirectoryForm form;
    const char* metrics;
    // In ems: the widths of H and o (below 0 the font's own), the side bearing that moves o.
    double widthOfH, widthOfO, shiftOfO[2];
    const char* later = "";  // the glyphs put into the directory after H is shown
    int metricsCount = 0;
  } cases[] = {
      {"array", kArray, "", -1.0, -1.0, {0.0, 0.0}},
      {"dictionary", kDictionary, "", -1.0, -1.0, {0.0, 0.0}},
      {"array, width", kArray, "/c111 0.9 def", -1.0, 0.9, {0.0, 0.0}},
      {"dictionary, side bearing and width", kDictionary, "/c111 [0.05 1.25] def", -1.0, 1.25, {0.05, 0.0}},
      {"array, four numbers", kArray, "/c72 [0 0 0.7 0] def /c111 [-0.1 0.2 0.5 0] def", 0.7, 0.5, {-0.1, 0.2}},
      {"array, o and b later", kArray, "", -1.0, -1.0, {0.0, 0.0}, "ob"},
      {"dictionary, o and b later", kDictionary, "/c111 0.9 def", -1.0, 0.9, {0.0, 0.0}, "ob"},
      {"array, MetricsCount 2", kArray, "", -1.0, -1.0, {0.0, 0.0}, "", 2},
      {"dictionary, MetricsCount 4", kDictionary, "", -1.0, -1.0, {0.0, 0.0}, "o", 4},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const vrimtest::SDV_Type42GlyphDirectoryFont how{
        .form = c.form, .characters = "Hob", .later = c.later, .metrics = c.metrics, .metricsCount = c.metricsCount};
    const std::string eps = vrimtest::Type42GlyphDirectoryEps(font, how, content, 300, 150);
    ASSERT_FALSE(eps.empty());
    // The program the file carries has no glyph descriptions of its own.
    ASSERT_EQ(eps.find("676C7966"), std::string::npos);  // "glyf"
    ASSERT_EQ(eps.find("6C6F6361"), std::string::npos);  // "loca"
    bool complete = false;
    std::unique_ptr<CDV_VrimObject> group = ImportEps(eps, complete);
    ASSERT_TRUE(group);
    EXPECT_TRUE(complete);
    ASSERT_EQ(group->GetChildCount(), 3);
    EXPECT_EQ(group->GetChild(0)->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_EQ(group->GetChild(1)->GetOwnPathList().GetSubpathCount(), 2);
    EXPECT_EQ(group->GetChild(2)->GetOwnPathList().GetSubpathCount(), 2);
    // The widths of H and o in points.
    const double widthOfH = (c.widthOfH >= 0.0 ? c.widthOfH : font.Advance(h) / em) * kSize;
    const double widthOfO = (c.widthOfO >= 0.0 ? c.widthOfO : font.Advance(o) / em) * kSize;
    // Each glyph's left edge lies its outline's xMin past the point the advances before it reach
    // (and o's its side bearing further); the bottoms as the outlines' yMin, y downward.
    const CDV_Box2d hBox = group->GetChild(0)->GetBounds(), oBox = group->GetChild(1)->GetBounds(),
                    bBox = group->GetChild(2)->GetBounds();
    const double hEdge = font.LeftEdge(h) / em * kSize;
    EXPECT_NEAR((oBox.minX - hBox.minX) / kUnits, widthOfH + (font.LeftEdge(o) / em + c.shiftOfO[0]) * kSize - hEdge,
                1e-6);
    EXPECT_NEAR((bBox.minX - hBox.minX) / kUnits, widthOfH + widthOfO + font.LeftEdge(b) / em * kSize - hEdge, 1e-6);
    auto bottom = [&](uint32_t glyph) { return vrimtest::CDV_TrueTypeTables::S16(font.GlyphData(glyph), 4) / em; };
    EXPECT_NEAR((hBox.maxY - oBox.maxY) / kUnits, (bottom(o) + c.shiftOfO[1] - bottom(h)) * kSize, 1e-6);
  }
}

// The same glyphs in one string shown at once: one fill of the five contours, as wide as the
// advances and the edges of its first and last glyph make it.
TEST(PsType42GlyphDirectory, AStringOfDownloadedGlyphsIsOneFill)
{
  const std::string path = DejaVuSansFile();
  ASSERT_FALSE(path.empty()) << "DejaVu Sans (fonts-dejavu-core) is not installed";
  vrimtest::CDV_TrueTypeTables font;
  ASSERT_TRUE(font.Read(path));
  const vrimtest::SDV_Type42GlyphDirectoryFont how{.characters = "Hob", .metrics = "/c111 1.5 def"};
  bool complete = false;
  std::unique_ptr<CDV_VrimObject> group =
      ImportEps(vrimtest::Type42GlyphDirectoryEps(
                    font, how, "/DownloadedSans findfont 60 scalefont setfont 20 30 moveto DownloadGlyphs (Hob) show\n",
                    300, 150),
                complete);
  ASSERT_TRUE(group);
  EXPECT_TRUE(complete);
  ASSERT_EQ(group->GetChildCount(), 1);
  EXPECT_EQ(group->GetChild(0)->GetOwnPathList().GetSubpathCount(), 5);
  const double em = font.UnitsPerEm();
  const uint32_t h = font.GlyphOf('H'), b = font.GlyphOf('b');
  const int bRight = vrimtest::CDV_TrueTypeTables::S16(font.GlyphData(b), 6);
  const CDV_Box2d box = group->GetChild(0)->GetBounds();
  EXPECT_NEAR((box.maxX - box.minX) / kUnits, (font.Advance(h) - font.LeftEdge(h) + bRight) / em * kSize + 1.5 * kSize,
              1e-6);
}

}  // namespace ps_type42_glyph_directory_test

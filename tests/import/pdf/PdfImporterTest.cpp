// The PDF importer: design objects, clip groups, colours, widths, dashes, rotation, images.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PdfTestFiles.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObject.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "support/MaskedSquaresFiles.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"

namespace pdf_importer_test {

namespace {

std::unique_ptr<CDV_VrimObject> Import(const pdftest::Writer& w, uint64_t flags = 0, int64_t page = 0)
{
  CDV_VrimObjectImporterPdf importer;
  return std::unique_ptr<CDV_VrimObject>(importer.ImportFromMemory(w.Build(), page, flags));
}

std::unique_ptr<CDV_VrimObject> ImportContent(const std::string& content, const std::string& extra = "",
                                              const std::string& mediaBox = "[0 0 200 100]")
{
  return Import(pdftest::OnePage(content, "<< >>", mediaBox, extra));
}

std::string NameOf(CDV_VrimObject* o)
{
  return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

CDV_VrimSubpath* FirstSubpath(CDV_VrimObject* o)
{
  return o->GetOwnPathList().GetSubpathCount() > 0 ? o->GetOwnPathList().GetSubpath(0) : nullptr;
}

TEST(PdfImporter, PointsBecomeUnitsOfAnInch)
{
  auto group = ImportContent("0 0 100 100 re f");
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), 1);
  const CDV_Box2d b = group->GetChild(0)->GetBounds();
  EXPECT_NEAR(b.maxX - b.minX, 133.333333, 1e-4);
  EXPECT_NEAR(b.maxY - b.minY, 133.333333, 1e-4);
  EXPECT_NEAR(b.minX, 0, 1e-9);
  EXPECT_NEAR(b.minY, 0, 1e-9);
  EXPECT_EQ(NameOf(group.get()), "memory.pdf");
}

TEST(PdfImporter, YTurnsDownward)
{
  // A small square at the top of the contents (high PDF y) lands at the top (small y).
  auto group = ImportContent("0 0 100 10 re f 0 40 10 10 re f");
  ASSERT_EQ(group->GetChildCount(), 2);
  const CDV_Box2d top = group->GetChild(1)->GetBounds();
  EXPECT_NEAR(top.minY, 0, 1e-6);
  EXPECT_NEAR(top.maxY, 10 * 4.0 / 3, 1e-6);
  const CDV_Box2d bar = group->GetChild(0)->GetBounds();
  EXPECT_NEAR(bar.maxY, 50 * 4.0 / 3, 1e-6);
}

TEST(PdfImporter, PageSizedClipGoesASmallerOneStays)
{
  // The clip covers everything drawn: removed.
  auto whole = ImportContent("q 0 0 100 100 re W n 1 0 0 rg 10 10 50 50 re f 0 0 100 100 re S Q");
  ASSERT_GE(whole->GetChildCount(), 1);
  CDV_VrimObject* plain = whole->GetChild(0);
  int clip = -1;
  plain->GetClip(clip);
  EXPECT_EQ(clip, 0);
  EXPECT_EQ(NameOf(plain), "<clipped 1>");
  for (int64_t i = 0; i < plain->GetChildCount(); ++i)
    EXPECT_NE(NameOf(plain->GetChild(i)), "<ClipPath>");

  // A smaller clip keeps the clipping group over what it cuts (a stroke here; a fill of straight
  // lines would be cut to the clip instead).
  auto part = ImportContent("0 0 100 100 re S q 10 10 20 20 re W n 0 0 100 100 re S Q");
  CDV_VrimObject* clipped = nullptr;
  for (int64_t i = 0; i < part->GetChildCount(); ++i)
    if (NameOf(part->GetChild(i)) == "<clipped 1>")
      clipped = part->GetChild(i);
  ASSERT_NE(clipped, nullptr);
  clipped->GetClip(clip);
  EXPECT_EQ(clip, 1);
  ASSERT_EQ(clipped->GetChildCount(), 2);
  CDV_VrimObject* folder = clipped->GetChild(1);
  EXPECT_EQ(NameOf(folder), "<ClipPath>");
  ASSERT_EQ(folder->GetChildCount(), 1);
  EXPECT_EQ(NameOf(folder->GetChild(0)), "clippath");
}

// Clip groups whose clip hides nothing lose it, what lies wholly outside a clip goes, and fills
// of straight lines are cut to a convex clip: the design is as large as what shows. Each page
// holds a 0 0 100 100 stroked frame; the clip is drawn inside q ... Q.
struct SDV_ClipCase
{
  const char* name;
  const char* content;
  double width, height;  // of the whole import, in points
  int clipGroups;        // clipping groups left
};

int CountClipGroups(CDV_VrimObject* o)
{
  int clip = 0;
  o->GetClip(clip);
  int n = clip == 1 ? 1 : 0;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    n += CountClipGroups(o->GetChild(i));
  return n;
}

TEST(PdfImporter, ClipsLeaveNothingOutsideWhatShows)
{
  const SDV_ClipCase cases[] = {
      {"fill far outside goes", "q 10 10 20 20 re W n 500 500 10 10 re f Q", 100, 100, 0},
      {"fill over the clip is cut", "q 10 10 20 20 re W n -5000 -5000 10000 10000 re f Q", 100, 100, 0},
      {"turned square clip cuts", "q 50 -20 m 220 50 l 50 220 l -120 50 l h W n -9000 -9000 20000 20000 re f Q", 340,
       240, 0},
      {"curved fill keeps its clip", "q 10 10 20 20 re W n 0 0 m 0 5000 5000 5000 5000 0 c f Q", 100, 100, 1},
      {"L-shaped clip keeps its clip",
       "q 10 10 m 30 10 l 30 20 l 20 20 l 20 30 l 10 30 l h W n -5000 -5000 10000 10000 re f Q", 100, 100, 1},
      {"fill inside loses the clip", "q 10 10 20 20 re W n 12 12 5 5 re f Q", 100, 100, 0},
  };
  for (const SDV_ClipCase& c : cases)
  {
    // A page that holds what shows of every case.
    auto group = ImportContent(std::string("0 0 100 100 re S ") + c.content, "", "[-150 -50 250 250]");
    ASSERT_TRUE(group) << c.name;
    group->RecomputeBoundsRecursive(true);
    const CDV_Box2d b = group->GetBounds();
    if (c.clipGroups == 0)
    {
      EXPECT_NEAR(b.maxX - b.minX, c.width * 4.0 / 3, 1e-3) << c.name;
      EXPECT_NEAR(b.maxY - b.minY, c.height * 4.0 / 3, 1e-3) << c.name;
    }
    EXPECT_EQ(CountClipGroups(group.get()), c.clipGroups) << c.name;
  }
  // The cut fill of the turned clip is that square itself: four corners and the closing point.
  auto turned = ImportContent("q 50 -20 m 220 50 l 50 220 l -120 50 l h W n -9000 -9000 20000 20000 re f Q", "",
                              "[-150 -50 250 250]");
  ASSERT_EQ(turned->GetChildCount(), 1);
  CDV_VrimObject* o = turned->GetChild(0);
  while (o->GetChildCount() == 1 && o->m_nKind != kVrimKindShape)
    o = o->GetChild(0);
  ASSERT_EQ(o->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_EQ(FirstSubpath(o)->GetPointCount(), 5);
}

TEST(PdfImporter, NestedClipsNumberInOrder)
{
  // The fill shows in both clips (what lies wholly outside a clip is dropped).
  auto group = ImportContent("0 0 200 100 re S q 10 10 50 50 re W n q 20 20 10 10 re W n 0 0 25 25 re f Q Q");
  CDV_VrimObject* outer = nullptr;
  for (int64_t i = 0; i < group->GetChildCount(); ++i)
    if (NameOf(group->GetChild(i)) == "<clipped 1>")
      outer = group->GetChild(i);
  ASSERT_NE(outer, nullptr);
  ASSERT_GE(outer->GetChildCount(), 1);
  EXPECT_EQ(NameOf(outer->GetChild(0)), "<clipped 2>");
}

TEST(PdfImporter, ColoursWidthsAndCaps)
{
  auto group = ImportContent("2 -1 0.5 rg 0 0 10 10 re f 0 0 w 0 0 m 10 10 l S 3 w 1 J 1 j 0 0 m 5 5 l S");
  ASSERT_EQ(group->GetChildCount(), 3);
  CDV_Color fill;
  group->GetChild(0)->GetFillColor(fill);
  // Channels above 1 give 255, below 0 give 0; 0.5 gives 127.
  EXPECT_EQ(fill.ToARGB(), 0xFF7F00FFu);
  double width = 0;
  group->GetChild(1)->GetStrokeWidth(width);
  EXPECT_NEAR(width, 0.5 * 4 / 3, 1e-9);
  group->GetChild(2)->GetStrokeWidth(width);
  EXPECT_NEAR(width, 4.0, 1e-9);
  int type = -1;
  group->GetChild(1)->GetFillType(type);
  EXPECT_EQ(type, 0);
  group->GetChild(1)->GetStrokeType(type);
  EXPECT_EQ(type, 1);
}

TEST(PdfImporter, WidthsFollowTheScaleOfTheMatrix)
{
  auto group = ImportContent("2 0 0 2 0 0 cm 3 w 0 0 m 10 0 l S");
  double width = 0;
  group->GetChild(0)->GetStrokeWidth(width);
  EXPECT_NEAR(width, 3 * 2 * 4.0 / 3, 1e-9);
}

TEST(PdfImporter, RectangleUnderATurnedMatrixKeepsItsCorners)
{
  auto group = ImportContent("0.7071 0.7071 -0.7071 0.7071 50 0 cm 0 0 10 10 re f");
  CDV_VrimSubpath* s = FirstSubpath(group->GetChild(0));
  ASSERT_NE(s, nullptr);
  // Four corners and the closing point.
  ASSERT_EQ(s->GetPointCount(), 5);
  EXPECT_TRUE(s->m_bClosed);
  EXPECT_NEAR(s->GetPoint(4)->m_dX, s->GetPoint(0)->m_dX, 1e-9);
  // The first corner is the lowest point of the diamond: its x is the middle of the bounds.
  const CDV_Box2d b = group->GetChild(0)->GetBounds();
  EXPECT_NEAR(s->GetPoint(0)->m_dX, (b.minX + b.maxX) / 2, 1e-3);
}

TEST(PdfImporter, DashesAreCappedAtTenEntries)
{
  auto group = ImportContent("[3 0 6 6 6 6 6 6 6 6 6 6 6 6] 0 d 0 0 m 100 0 l S");
  CDV_VrimLineStyle* style = group->GetChild(0)->GetCustomStroke();
  ASSERT_NE(style, nullptr);
  EXPECT_DOUBLE_EQ(style->m_dLengths[0], 4);  // 3 points are 4 units
  EXPECT_DOUBLE_EQ(style->m_dLengths[1], 1);  // 0 becomes 1
  EXPECT_DOUBLE_EQ(style->m_dLengths[9], 8);
  EXPECT_EQ(style->m_nCount, 10);
}

// The corners of a subpath, its closing point (on its first) not counted.
std::vector<std::pair<double, double>> Corners(const CDV_VrimSubpath* subpath)
{
  std::vector<std::pair<double, double>> corners;
  for (int i = 0; i < subpath->GetPointCount(); ++i)
  {
    const CDV_VrimPathPoint* p = subpath->GetPoint(i);
    if (p->IsAnchor())
      corners.emplace_back(std::round(p->m_dX * 0.75 * 1000) / 1000, std::round(p->m_dY * 0.75 * 1000) / 1000);
  }
  if (corners.size() > 1 && corners.front() == corners.back())
    corners.pop_back();
  return corners;
}

// A fill closes every subpath of its path, as PDF fills do (f, F, f*, b, B, B*), and is cut
// closed; a stroke alone leaves an open subpath open, and b and s close theirs with a line.
TEST(PdfImporter, FillsCloseTheirOpenSubpathsStrokesDoNot)
{
  struct Case
  {
    const char* content;
    std::vector<bool> closed;  // each subpath of the one shape
    int corners;               // of the first subpath
  } cases[] = {
      {"10 10 m 110 10 l 110 90 l 10 90 l f", {true}, 4},
      {"10 10 m 110 10 l 110 90 l 10 90 l F", {true}, 4},
      {"10 10 m 110 10 l 110 90 l 10 90 l f*", {true}, 4},
      {"10 10 m 110 10 l 110 90 l B", {true}, 3},
      {"10 10 m 110 10 l 110 90 l B*", {true}, 3},
      {"10 10 m 110 10 l 110 90 l b", {true}, 3},
      {"10 10 m 110 10 l 110 90 l S", {false}, 3},
      {"10 10 m 110 10 l 110 90 l s", {true}, 3},
      {"10 10 m 110 10 l 110 60 80 90 10 60 c f", {true}, 3},
      {"10 10 m 110 10 l 110 90 l 10 10 l f", {true}, 3},
      {"10 10 m 50 10 l 30 50 l 60 10 m 100 10 l 80 50 l 110 10 m 150 10 l 130 50 l f", {true, true, true}, 3},
      {"10 10 m 50 10 l 30 50 l 60 10 m 100 10 l 80 50 l S", {false, false}, 3},
  };
  for (const Case& c : cases)
  {
    auto group = ImportContent(c.content);
    ASSERT_TRUE(group) << c.content;
    ASSERT_EQ(group->GetChildCount(), 1) << c.content;
    const CDV_VrimPathList& list = group->GetChild(0)->GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), static_cast<int64_t>(c.closed.size())) << c.content;
    for (size_t i = 0; i < c.closed.size(); ++i)
      EXPECT_EQ(list.GetSubpath(static_cast<int64_t>(i))->m_bClosed, c.closed[i]) << c.content << " " << i;
    EXPECT_EQ(static_cast<int>(Corners(list.GetSubpath(0)).size()), c.corners) << c.content;
  }
}

// At the size of a large drawing: 100,000 triangles filled with f, none closed with h. Every
// one comes in closed, its three corners where they were drawn.
TEST(PdfImporter, AHundredThousandOpenFillsComeInClosedEachInItsPlace)
{
  constexpr int kColumns = 400, kCount = 100000;
  std::string content;
  content.reserve(static_cast<size_t>(kCount) * 40);
  for (int i = 0; i < kCount; ++i)
  {
    const std::string x = std::to_string(2 * (i % kColumns)), y = std::to_string(2 * (i / kColumns));
    const std::string x1 = std::to_string(2 * (i % kColumns) + 1), y1 = std::to_string(2 * (i / kColumns) + 1);
    content += x + " " + y + " m " + x1 + " " + y + " l " + x + " " + y1 + " l f\n";
  }
  auto group = Import(pdftest::OnePage(content, "<< >>", "[0 0 800 500]"));
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), kCount);
  const CDV_Box2d all = group->GetBounds();
  std::vector<bool> seen(kCount, false);
  for (int64_t i = 0; i < kCount; ++i)
  {
    CDV_VrimObject* shape = group->GetChild(i);
    ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1) << i;
    const CDV_VrimSubpath* subpath = FirstSubpath(shape);
    ASSERT_TRUE(subpath->m_bClosed) << i;
    ASSERT_EQ(Corners(subpath).size(), 3u) << i;
    const CDV_Box2d b = shape->GetBounds();
    ASSERT_NEAR((b.maxX - b.minX) * 0.75, 1.0, 1e-9) << i;
    const int index = pdftest::GridCell(b.minX, b.maxY, all.minX, all.maxY, kColumns, 2.0);
    ASSERT_TRUE(index >= 0 && index < kCount && !seen[index]) << i << ": " << index;
    seen[index] = true;
  }
}

TEST(PdfImporter, RotatedPageTurnsClockwiseAsViewersShowIt)
{
  // A bar along the bottom and a square at the top-left of the contents.
  auto group = ImportContent("0 0 100 10 re f 0 40 10 10 re f", "/Rotate 90");
  ASSERT_EQ(group->GetChildCount(), 2);
  const CDV_Box2d all = group->GetBounds();
  const CDV_Box2d square = group->GetChild(1)->GetBounds();
  // Width and height swap; the square goes to the top-right.
  EXPECT_NEAR(all.maxX - all.minX, 50 * 4.0 / 3, 1e-6);
  EXPECT_NEAR(all.maxY - all.minY, 100 * 4.0 / 3, 1e-6);
  EXPECT_NEAR(square.maxX, all.maxX, 1e-6);
  EXPECT_NEAR(square.minY, all.minY, 1e-6);
  // /Rotate -270 is the same turn.
  auto same = ImportContent("0 0 100 10 re f 0 40 10 10 re f", "/Rotate -270");
  EXPECT_NEAR(same->GetChild(1)->GetBounds().maxX, same->GetBounds().maxX, 1e-6);
}

TEST(PdfImporter, ImagesAndTheSkipFlag)
{
  pdftest::Writer w =
      pdftest::OnePage("q 20 0 0 10 5 5 cm /Im0 Do Q 0 0 100 100 re S", "<< /XObject << /Im0 5 0 R >> >>");
  w.Stream(5, "<< /Subtype /Image /Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceGray", "ab");
  auto with = Import(w);
  ASSERT_EQ(with->GetChildCount(), 2);
  EXPECT_EQ(with->GetChild(0)->m_nKind, kVrimKindImage);
  EXPECT_EQ(NameOf(with->GetChild(0)), "img");
  const CDV_Box2d b = with->GetChild(0)->GetBounds();
  EXPECT_NEAR(b.maxX - b.minX, 20 * 4.0 / 3, 1e-6);
  EXPECT_NEAR(b.maxY - b.minY, 10 * 4.0 / 3, 1e-6);
  auto without = Import(w, kDV_PdfImportSkipImages);
  ASSERT_EQ(without->GetChildCount(), 1);
  EXPECT_NE(without->GetChild(0)->m_nKind, kVrimKindImage);
}

TEST(PdfImporter, BadInputGivesAnEmptyGroup)
{
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> junk(importer.ImportFromMemory("not a pdf", 0, 0));
  ASSERT_TRUE(junk);
  EXPECT_EQ(junk->GetChildCount(), 0);
  // A page outside the document.
  auto outside = Import(pdftest::OnePage("0 0 10 10 re f"), 0, 3);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->GetChildCount(), 0);
  // A page that fails halfway keeps what was built.
  auto half = ImportContent("0 0 10 10 re f (oops) 5 l 0 0 20 20 re f");
  EXPECT_EQ(half->GetChildCount(), 1);
}

// The page entry places nothing for a page that gave nothing, and the error says why: nothing
// on the page the importer reads, a document that needs a password, or no document it can
// read. The page group itself still comes from Import.
TEST(PdfImporter, APageThatGivesNothingSaysWhy)
{
  vrimtest::TempDir dir;
  const std::string drawn = dir.File("drawn.pdf");
  const std::string empty = dir.File("empty.pdf");
  const std::string locked = dir.File("locked.pdf");
  const std::string broken = dir.File("broken.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(drawn, pdftest::OnePage("0 0 10 10 re f").Build()));
  // Only a saved state and a marked-content span: nothing to import.
  ASSERT_TRUE(vrimtest::WriteBytes(empty, pdftest::OnePage("q /Artifact BMC EMC Q").Build()));
  ASSERT_EQ(vrimtest::RunCommand({"qpdf", "--encrypt", "user", "owner", "256", "--", drawn, locked}), 0);
  ASSERT_TRUE(vrimtest::WriteBytes(broken, "%PDF-1.4\nnot a document\n"));
  const struct
  {
    std::string file;
    int64_t error;
  } cases[] = {
      {drawn, 0},
      {empty, kDV_ImportErrorNothingToImport},
      {locked, kDV_ImportErrorNeedsPassword},
      {broken, kDV_ImportErrorUnreadable},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.file);
    CDV_VrimObjectImporterPdf importer;
    std::unique_ptr<CDV_VrimObject> placed(importer.ImportPage(CDV_Path(c.file.c_str()), 0, 0));
    EXPECT_EQ(importer.m_nError, c.error);
    EXPECT_EQ(placed != nullptr, c.error == 0);
    CDV_VrimObjectImporterPdf direct;
    std::unique_ptr<CDV_VrimObject> group(direct.Import(CDV_Path(c.file.c_str()), 0, 0));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetChildCount(), c.error == 0 ? 1 : 0);
    EXPECT_EQ(direct.m_nError, c.error);
  }
}

// A page that imports but could not be drawn whole says what was left out: pictures that cannot
// be read are counted, a page cut short by its limits says so, and the rest comes in.
TEST(PdfImporter, WhatAPageLeftOutIsNamed)
{
  const struct
  {
    const char* name;
    const char* content;
    uint64_t maxOperators;
    std::vector<std::string> leftOut;
  } cases[] = {
      {"whole", "0 0 10 10 re f /Ok Do", 0, {}},
      {"one picture", "0 0 10 10 re f /Bad1 Do /Ok Do", 0, {"1 picture in a format that cannot be read"}},
      {"three pictures",
       "/Bad1 Do 0 0 10 10 re f /Bad2 Do /Bad1 Do",
       0,
       {"3 pictures in a format that cannot be read"}},
      {"limits",
       "0 0 10 10 re f 20 0 10 10 re f 40 0 10 10 re f 60 0 10 10 re f",
       6,
       {"what the page draws after its limits of size and time"}},
      {"both",
       "/Bad1 Do 0 0 10 10 re f 20 0 10 10 re f 40 0 10 10 re f 60 0 10 10 re f",
       7,
       {"1 picture in a format that cannot be read", "what the page draws after its limits of size and time"}},
  };
  for (const auto& c : cases)
  {
    pdftest::Writer w = pdftest::OnePage(c.content, "<< /XObject << /Ok 5 0 R /Bad1 6 0 R /Bad2 7 0 R >> >>");
    w.Stream(5, "<< /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8", "a");
    w.Stream(6, "<< /Subtype /Image /Width 4 /Height 4 /ColorSpace /DeviceGray /Filter /JPXDecode", "not JPEG 2000");
    w.Stream(7, "<< /Subtype /Image /Width 4 /Height 4 /ColorSpace /DeviceGray /Filter /JBIG2Decode", "not JBIG2");
    CDV_VrimObjectImporterPdf importer;
    if (c.maxOperators)
      importer.m_limits.m_nMaxOperators = c.maxOperators;
    std::unique_ptr<CDV_VrimObject> group(importer.ImportFromMemory(w.Build(), 0, 0));
    ASSERT_TRUE(group) << c.name;
    EXPECT_GE(group->GetChildCount(), 1) << c.name;
    EXPECT_EQ(importer.m_vLeftOut, c.leftOut) << c.name;
  }
}

// The leaves below `o` (shapes, glyphs and pictures, not the groups).
int CountLeaves(CDV_VrimObject* o)
{
  int n = o->GetChildCount() == 0 && o->m_nKind != kVrimKindGroup ? 1 : 0;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    n += CountLeaves(o->GetChild(i));
  return n;
}

// Layers: with layer A hidden and B shown by the document's default configuration, and the
// membership dictionaries of both by each policy, what a viewer draws is what comes in.
TEST(PdfImporter, ContentOfHiddenLayersIsLeftOut)
{
  struct Case
  {
    const char* name;
    const char* configuration;  // the catalog's /D
    const char* content;
    int leaves;
    double width;  // of the whole import, in points
  };
  const char* const kAOff = "<< /ON [6 0 R] /OFF [5 0 R] >>";
  const Case cases[] = {
      {"marked with the hidden layer", kAOff, "0 0 10 10 re f /OC /A BDC 50 0 10 10 re f EMC", 1, 10},
      {"marked with the shown layer", kAOff, "/OC /B BDC 50 0 10 10 re f EMC 0 0 10 10 re f", 2, 60},
      {"membership policies", kAOff,
       "/OC /AllOn BDC 20 0 10 10 re f EMC /OC /AnyOff BDC 40 0 10 10 re f EMC "
       "/OC /AllOff BDC 60 0 10 10 re f EMC /OC /AnyOn BDC 80 0 10 10 re f EMC",
       2, 50},
      {"inside a mark of no layer, and after it", kAOff, "/P BMC /OC /A BDC 50 0 10 10 re f EMC 0 0 10 10 re f EMC", 1,
       10},
      {"a path ended unpainted leaves no cut line", kAOff, "/OC /A BDC 50 0 10 10 re n EMC 0 0 10 10 re f", 1, 10},
      {"a clip set in a hidden layer applies", kAOff, "q /OC /A BDC 0 0 20 20 re W n EMC 10 10 100 100 re f Q", 1, 10},
      {"a form of the hidden layer, and a form that leaves its mark open", kAOff,
       "/HiddenForm Do /OpenForm Do 0 0 10 10 re f", 2, 70},
      {"an annotation of the hidden layer", kAOff, "0 0 10 10 re f", 1, 10},
      {"all off but the shown list", "<< /BaseState /OFF /ON [6 0 R] >>",
       "/OC /A BDC 50 0 10 10 re f EMC /OC /B BDC 0 0 10 10 re f EMC", 1, 10},
      {"no configuration: every layer shows", nullptr, "/OC /A BDC 50 0 10 10 re f EMC 0 0 10 10 re f", 3, 120},
  };
  for (const Case& c : cases)
  {
    pdftest::Writer w =
        pdftest::OnePage(c.content,
                         "<< /Properties << /A 5 0 R /B 6 0 R /AllOn 7 0 R /AnyOn 8 0 R /AnyOff 9 0 R /AllOff 10 0 R >>"
                         " /XObject << /HiddenForm 11 0 R /OpenForm 12 0 R >> >>",
                         "[0 0 200 100]", "/Annots [13 0 R]");
    w.Object(1, c.configuration
                    ? std::string("<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R] /D ") +
                          c.configuration + " >> >>"
                    : std::string("<< /Type /Catalog /Pages 2 0 R >>"));
    w.Object(5, "<< /Type /OCG /Name (A) >>");
    w.Object(6, "<< /Type /OCG /Name (B) >>");
    w.Object(7, "<< /Type /OCMD /OCGs [5 0 R 6 0 R] /P /AllOn >>");
    w.Object(8, "<< /Type /OCMD /OCGs [5 0 R 6 0 R] /P /AnyOn >>");
    w.Object(9, "<< /Type /OCMD /OCGs [5 0 R 6 0 R] /P /AnyOff >>");
    w.Object(10, "<< /Type /OCMD /OCGs [5 0 R 6 0 R] /P /AllOff >>");
    w.Stream(11, "<< /Type /XObject /Subtype /Form /BBox [0 0 200 100] /OC 5 0 R", "50 0 10 10 re f");
    w.Stream(12, "<< /Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << /Properties << /A 5 0 R >> >>",
             "60 0 10 10 re f /OC /A BDC 70 0 10 10 re f");
    w.Object(13, "<< /Type /Annot /Subtype /Square /Rect [100 0 120 20] /OC 5 0 R /AP << /N 14 0 R >> >>");
    w.Stream(14, "<< /Type /XObject /Subtype /Form /BBox [0 0 20 20]", "0 0 20 20 re f");
    auto group = Import(w);
    ASSERT_TRUE(group) << c.name;
    EXPECT_EQ(CountLeaves(group.get()), c.leaves) << c.name;
    const CDV_Box2d b = group->GetBounds();
    EXPECT_NEAR((b.maxX - b.minX) * 0.75, c.width, 1e-6) << c.name;
  }
}

// At the size of a large drawing: 100,000 squares, each in a mark of its own, every second one
// of the hidden layer. Exactly the other 50,000 come in, each where it was drawn.
TEST(PdfImporter, AHundredThousandMarkedSquaresHalfOfThemHidden)
{
  constexpr int kColumns = 400, kCount = 100000;
  std::string content;
  content.reserve(static_cast<size_t>(kCount) * 48);
  for (int i = 0; i < kCount; ++i)
    content += std::string(i % 2 ? "/OC /A BDC " : "/OC /B BDC ") + std::to_string(2 * (i % kColumns)) + " " +
               std::to_string(2 * (i / kColumns)) + " 1 1 re f EMC\n";
  pdftest::Writer w = pdftest::OnePage(content, "<< /Properties << /A 5 0 R /B 6 0 R >> >>", "[0 0 800 500]");
  w.Object(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R] /D << /OFF [5 0 R] >> >> >>");
  w.Object(5, "<< /Type /OCG /Name (A) >>");
  w.Object(6, "<< /Type /OCG /Name (B) >>");
  auto group = Import(w);
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), kCount / 2);
  // The import stands at the origin: a square's place, in points, is its column and row times 2.
  const CDV_Box2d all = group->GetBounds();
  std::vector<bool> seen(kCount, false);
  for (int64_t i = 0; i < group->GetChildCount(); ++i)
  {
    const CDV_Box2d b = group->GetChild(i)->GetBounds();
    const int index = pdftest::GridCell(b.minX, b.maxY, all.minX, all.maxY, kColumns, 2.0);
    ASSERT_TRUE(index >= 0 && index < kCount && index % 2 == 0 && !seen[index]) << i << ": " << index;
    seen[index] = true;
  }
}

// Text of a hidden layer is laid out as invisible text is: what follows stands where it would.
TEST(PdfImporter, HiddenTextMovesThePenAsInvisibleTextDoes)
{
  const auto placed = [](const std::string& content) {
    pdftest::Writer w = pdftest::OnePage(content, "<< /Properties << /A 5 0 R >> /Font << /F1 6 0 R >> >>");
    w.Object(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R] /D << /OFF [5 0 R] >> >> >>");
    w.Object(5, "<< /Type /OCG /Name (A) >>");
    w.Object(6, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return Import(w);
  };
  // A mark at the text's start: the import's box runs from it to the right of the "C".
  auto hidden = placed("0 10 1 1 re f BT /F1 40 Tf 0 10 Td /OC /A BDC (AB) Tj EMC (C) Tj ET");
  auto invisible = placed("0 10 1 1 re f BT /F1 40 Tf 0 10 Td 3 Tr (AB) Tj 0 Tr (C) Tj ET");
  ASSERT_TRUE(hidden && invisible);
  EXPECT_EQ(CountLeaves(hidden.get()), 2);
  EXPECT_EQ(CountLeaves(invisible.get()), 2);
  const CDV_Box2d a = hidden->GetBounds(), b = invisible->GetBounds();
  // Two letters' advance (some 53 points at 40 points) and a "C" (some 29 points).
  EXPECT_GT((a.maxX - a.minX) * 0.75, 70.0);
  EXPECT_DOUBLE_EQ(a.maxX - a.minX, b.maxX - b.minX);
  EXPECT_DOUBLE_EQ(a.maxY - a.minY, b.maxY - b.minY);
}

// A Type 3 font's glyph is a content stream of its own: invisible text (mode 3) and text of a
// hidden layer run none, as pdftocairo draws them, and the text after them stands where it would.
TEST(PdfImporter, InvisibleType3TextDrawsNoGlyph)
{
  const char* const contents[] = {
      "0 g BT /T3 40 Tf 0 0 Td (a) Tj 3 Tr (a) Tj 0 Tr (a) Tj ET",
      "0 g BT /T3 40 Tf 0 0 Td (a) Tj /OC /A BDC (a) Tj EMC (a) Tj ET",
  };
  for (const char* content : contents)
  {
    pdftest::Writer w = pdftest::OnePage(content, "<< /Properties << /A 5 0 R >> /Font << /T3 6 0 R >> >>");
    w.Object(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R] /D << /OFF [5 0 R] >> >> >>");
    w.Object(5, "<< /Type /OCG /Name (A) >>");
    w.Object(6,
             "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 750 750] /FontMatrix [0.001 0 0 0.001 0 0]"
             " /CharProcs << /sq 7 0 R >> /Encoding << /Type /Encoding /Differences [97 /sq] >>"
             " /FirstChar 97 /LastChar 97 /Widths [1000] /Resources << >> >>");
    w.Stream(7, "<<", "1000 0 0 0 750 750 d1 0 0 750 750 re f");
    auto group = Import(w);
    ASSERT_TRUE(group) << content;
    EXPECT_EQ(CountLeaves(group.get()), 2) << content;
    // Squares of 30 points at 0 and at 80 (three advances of 40, the second unpainted).
    const CDV_Box2d b = group->GetBounds();
    EXPECT_NEAR((b.maxX - b.minX) * 0.75, 110.0, 1e-6) << content;
  }
}

TEST(PdfImporter, FromFileAndFirstPage)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("drawing.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, pdftest::OnePage("0 0 10 10 re f").Build("JUNK")));
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file.c_str()), 0));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->GetChildCount(), 1);
  EXPECT_EQ(NameOf(group.get()), "drawing.pdf");
  EXPECT_EQ(importer.GetPageCount(CDV_Path(file.c_str())), 1);  // counted past the leading junk too
}

}  // namespace

namespace {

TEST(PdfImporterFlat, OnePictureAtThreeHundredDots)
{
  auto image = Import(pdftest::OnePage("1 0 0 rg 0 0 72 36 re f"), kDV_PdfImportFlat);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->m_nKind, kVrimKindImage);
  EXPECT_EQ(NameOf(image.get()), "memory.pdf");
  const CDV_Box2d b = image->GetBounds();
  EXPECT_NEAR(b.maxX - b.minX, 96, 0.5);
  EXPECT_NEAR(b.maxY - b.minY, 48, 0.5);
}

TEST(PdfImporterFlat, HugePagesAreLowered)
{
  CDV_VrimObjectImporterPdf importer;
  importer.m_limits.m_nMaxImagePixels = 10000;
  // 200 x 200 inches would be 60,000 pixels a side at 300 dpi.
  std::unique_ptr<CDV_VrimObject> image(importer.ImportFromMemory(
      pdftest::OnePage("0 0 14400 14400 re f", "<< >>", "[0 0 14400 14400]").Build(), 0, kDV_PdfImportFlat));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->m_nKind, kVrimKindImage);
  const CDV_Box2d b = image->GetBounds();
  EXPECT_NEAR(b.maxX - b.minX, 200 * 96, 200);
}

}  // namespace

}  // namespace pdf_importer_test

// One Luminosity soft mask over 100,000 squares: the mask paints the page white and its middle
// third black, and the cut takes what shows of each square: the 210 rows above and below the bar
// whole, the row the bar's edge crosses cut to what shows, the 105 rows within it nothing (66,715
// outlines).
TEST(PdfImporterMasks, ASoftMaskOverAHundredThousandSquaresGivesWhatShows)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("masked.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, vrimtest::MaskedSquaresPdf(100000)));
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportFile(CDV_Path(file.c_str()), 0));
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(vrimtest::MaskedCutOutlineCount(design.get()), 66715u);
}

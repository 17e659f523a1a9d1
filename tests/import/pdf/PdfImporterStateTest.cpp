// The importer's state across the content streams of a page: forms that leave it unbalanced,
// clips and forms that paint nothing, and what lies outside the page.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PdfTestFiles.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObject.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

namespace pdf_importer_state_test {

namespace {

std::unique_ptr<CDV_VrimObject> Import(const pdftest::Writer& w)
{
  CDV_VrimObjectImporterPdf importer;
  return std::unique_ptr<CDV_VrimObject>(importer.ImportFromMemory(w.Build(), 0, 0));
}

int CountClipGroups(CDV_VrimObject* o)
{
  int clip = 0;
  o->GetClip(clip);
  int n = clip != 0 ? 1 : 0;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    n += CountClipGroups(o->GetChild(i));
  return n;
}

int CountLeaves(CDV_VrimObject* o)
{
  if (o->GetChildCount() == 0)
    return o->m_nKind == kVrimKindShape || o->m_nKind == kVrimKindImage ? 1 : 0;
  int n = 0;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    n += CountLeaves(o->GetChild(i));
  return n;
}

int CountSubpaths(CDV_VrimObject* o)
{
  int n = static_cast<int>(o->GetOwnPathList().GetSubpathCount());
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    n += CountSubpaths(o->GetChild(i));
  return n;
}

// The width and height of the import, in points.
std::pair<double, double> SizeOf(CDV_VrimObject* o)
{
  const CDV_Box2d b = o->GetBounds();
  return {(b.maxX - b.minX) * 0.75, (b.maxY - b.minY) * 0.75};
}

// A page of `content` with the form /Fm of `formHead` (its dictionary without ">>") and
// `formContent`.
pdftest::Writer PageWithForm(const std::string& content, const std::string& formHead, const std::string& formContent)
{
  pdftest::Writer w = pdftest::OnePage(content, "<< /XObject << /Fm 5 0 R >> >>", "[0 0 600 400]");
  w.Stream(5, "<< /Type /XObject /Subtype /Form " + formHead, formContent);
  return w;
}

// A form keeps its state to itself, whatever its content does: a stray Q ends its stream (as
// viewers end it) and leaves its box's clip and the page's state alone, a q it leaves open ends
// with it, a path it leaves unfinished (an operator short of operands ends its stream) goes
// with it.
TEST(PdfImporterState, AFormKeepsItsStateToItself)
{
  struct Case
  {
    const char* name;
    const char* page;
    const char* form;
    double width, height;  // of the import, points
    int leaves, subpaths;
  } cases[] = {
      // The stray Q ends the form: the 400 square after it is not drawn.
      {"stray Q", "/Fm Do", "0 0 50 50 re f Q 0 0 400 400 re f", 50, 50, 1, 1},
      {"two stray Q", "q /Fm Do Q", "0 0 50 50 re f Q Q 0 0 400 400 re f", 50, 50, 1, 1},
      // After the form the page draws where it would have, outside the form's clip.
      {"q left open", "/Fm Do 300 0 10 10 re f", "q 1 0 0 1 20 0 cm 0 0 50 50 re f", 290, 50, 2, 2},
      {"a Q too many", "q 1 0 0 1 10 0 cm /Fm Do Q 300 0 10 10 re f",
       "q 1 0 0 1 20 0 cm 0 0 50 50 re f Q Q 1 0 0 1 5 0 cm", 280, 50, 2, 2},
      // The form's unfinished triangle does not join the page's next path.
      {"unfinished path", "/Fm Do 200 0 m 300 0 l 300 100 l h f", "0 g 0 0 m 50 0 l 50 50 l 0.5 rg", 100, 100, 1, 1},
      {"unfinished at a stray Q", "/Fm Do 200 0 m 300 0 l 300 100 l h f", "0 0 m 50 0 l 50 50 l Q", 100, 100, 1, 1},
      // Nor does the page's path begun before the form lose its start.
      {"path across the form", "200 0 m /Fm Do 300 0 l 300 100 l h f", "0 0 m 50 0 l 50 50 l 0.5 rg", 100, 100, 1, 1},
  };
  for (const Case& c : cases)
  {
    auto group = Import(PageWithForm(c.page, "/BBox [0 0 100 100]", c.form));
    ASSERT_TRUE(group) << c.name;
    const auto [width, height] = SizeOf(group.get());
    EXPECT_NEAR(width, c.width, 1e-6) << c.name;
    EXPECT_NEAR(height, c.height, 1e-6) << c.name;
    EXPECT_EQ(CountLeaves(group.get()), c.leaves) << c.name;
    EXPECT_EQ(CountSubpaths(group.get()), c.subpaths) << c.name;
    EXPECT_EQ(CountClipGroups(group.get()), 0) << c.name;
  }
}

// At the size of a large drawing: 10,000 forms, each drawing its square twice too large (the box
// clips it to one point), leaving a triangle unfinished and then restoring a state it never
// saved, with a larger square after that. Exactly 10,000 squares of one point come in, each in
// its place.
TEST(PdfImporterState, TenThousandFormsWithAStrayRestoreEachInItsPlace)
{
  constexpr int kColumns = 100, kCount = 10000;
  std::string content;
  for (int i = 0; i < kCount; ++i)
    content +=
        "q 1 0 0 1 " + std::to_string(2 * (i % kColumns)) + " " + std::to_string(2 * (i / kColumns)) + " cm /Fm Do Q\n";
  auto group = Import(
      PageWithForm(content, "/BBox [0 0 1 1]", "q 2 0 0 2 0 0 cm 0 0 1 1 re f Q 0 0 m 1 0 l 1 1 l Q 0 0 3 3 re f"));
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), kCount);
  const CDV_Box2d all = group->GetBounds();
  std::vector<bool> seen(kCount, false);
  for (int64_t i = 0; i < kCount; ++i)
  {
    // Each form's square, alone in the group of the box that clipped it.
    CDV_VrimObject* square = group->GetChild(i);
    ASSERT_EQ(CountLeaves(square), 1) << i;
    ASSERT_EQ(CountClipGroups(square), 0) << i;
    while (square->GetChildCount() == 1)
      square = square->GetChild(0);
    ASSERT_EQ(square->m_nKind, kVrimKindShape) << i;
    ASSERT_EQ(square->GetOwnPathList().GetSubpathCount(), 1) << i;
    const CDV_Box2d b = square->GetBounds();
    ASSERT_NEAR((b.maxX - b.minX) * 0.75, 1.0, 1e-9) << i;
    ASSERT_NEAR((b.maxY - b.minY) * 0.75, 1.0, 1e-9) << i;
    const int index = pdftest::GridCell(b.minX, b.maxY, all.minX, all.maxY, kColumns, 2.0);
    ASSERT_TRUE(index >= 0 && index < kCount && !seen[index]) << i << ": " << index;
    seen[index] = true;
  }
}

// A clip or a form that paints nothing brings no object, however large its box; content that
// paints nothing (unpainted paths, hidden layers, invisible text, a text clip with nothing
// after it) never widens the import.
TEST(PdfImporterState, WhatPaintsNothingBringsNothing)
{
  struct Case
  {
    const char* name;
    const char* page;
    const char* formHead;
    const char* form;
  } cases[] = {
      {"empty form of a vast box", "/Fm Do", "/BBox [-32768 -32768 32768 32768]", "q Q"},
      {"form of unpainted paths", "/Fm Do", "/BBox [-32768 -32768 32768 32768]", "-30000 -30000 m 30000 30000 l n"},
      {"form of a clip and nothing", "/Fm Do", "/BBox [-32768 -32768 32768 32768]", "-30000 -30000 60000 60000 re W n"},
      {"nested empty forms", "/Fm Do", "/BBox [-32768 -32768 32768 32768] /Resources << /XObject << /In 6 0 R >> >>",
       "q -20000 -20000 40000 40000 re W n /In Do Q"},
      {"clip and nothing", "q -5000 -5000 10000 10000 re W n Q", "/BBox [0 0 1 1]", ""},
      {"text clip and nothing", "q BT /F1 200 Tf 7 Tr -3000 0 Td (WWWWWWWWWW) Tj ET Q", "/BBox [0 0 1 1]", ""},
      {"hidden layer", "/OC /H BDC q -5000 -5000 10000 10000 re W n -4000 -4000 8000 8000 re f Q EMC",
       "/BBox [0 0 1 1]", ""},
  };
  for (const Case& c : cases)
  {
    pdftest::Writer w = pdftest::OnePage(
        std::string("0 0 10 10 re f ") + c.page,
        "<< /XObject << /Fm 5 0 R >> /Font << /F1 7 0 R >> /Properties << /H 8 0 R >> >>", "[0 0 600 400]");
    w.Object(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [8 0 R] /D << /OFF [8 0 R] >> >> >>");
    w.Stream(5, std::string("<< /Type /XObject /Subtype /Form ") + c.formHead, c.form);
    w.Stream(6, "<< /Type /XObject /Subtype /Form /BBox [-1000 -1000 1000 1000]", "q Q");
    w.Object(7, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    w.Object(8, "<< /Type /OCG /Name (H) >>");
    auto group = Import(w);
    ASSERT_TRUE(group) << c.name;
    EXPECT_EQ(group->GetChildCount(), 1) << c.name;
    EXPECT_EQ(CountClipGroups(group.get()), 0) << c.name;
    const auto [width, height] = SizeOf(group.get());
    EXPECT_NEAR(width, 10, 1e-6) << c.name;
    EXPECT_NEAR(height, 10, 1e-6) << c.name;
  }
}

// What lies outside the part of the page viewers show (its CropBox within its MediaBox) is
// clipped away as viewers clip it: it goes where it is wholly outside, fills of straight lines are
// cut to the page, and what else reaches past the page stays in a clipping group of the page's
// rectangle; content on the page brings no clip, nor does what a clip hides past the page.
TEST(PdfImporterState, WhatLiesOutsideThePageIsClippedAway)
{
  struct Case
  {
    const char* name;
    const char* boxes;  // the page's MediaBox and CropBox entries
    const char* content;
    double width, height;  // of the import, or of the clip where one stays, points
    int clipGroups;
  } cases[] = {
      {"on the page", "/MediaBox [0 0 600 400]", "10 10 100 100 re f", 100, 100, 0},
      {"far outside goes", "/MediaBox [0 0 600 400]", "10 10 100 100 re f 3000 10 1600 100 re f", 100, 100, 0},
      {"a fill across the edge is cut", "/MediaBox [0 0 600 400]", "500 10 200 100 re f", 100, 100, 0},
      {"a curve across the edge keeps the page's clip", "/MediaBox [0 0 600 400]",
       "500 10 m 800 10 800 110 500 110 c h f", 600, 400, 1},
      {"the crop box", "/MediaBox [0 0 600 400] /CropBox [100 100 300 300]", "0 0 600 400 re f 150 150 m 400 150 l S",
       200, 200, 1},
      {"a crop box past the media box", "/MediaBox [0 0 600 400] /CropBox [-100 -100 300 300]", "-50 -50 400 400 re f",
       300, 300, 0},
      {"hidden by a clip past the page", "/MediaBox [0 0 600 400]",
       "q 10 10 100 100 re W n 0 0 m 0 5000 5000 5000 5000 0 c f Q", 100, 100, 1},
  };
  for (const Case& c : cases)
  {
    pdftest::Writer w;
    w.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    w.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    w.Object(3, std::string("<< /Type /Page /Parent 2 0 R ") + c.boxes + " /Resources << >> /Contents 4 0 R >>");
    w.Stream(4, "<<", c.content);
    auto group = Import(w);
    ASSERT_TRUE(group) << c.name;
    group->RecomputeBoundsRecursive(true);
    EXPECT_EQ(CountClipGroups(group.get()), c.clipGroups) << c.name;
    if (c.clipGroups == 0)
    {
      const auto [width, height] = SizeOf(group.get());
      EXPECT_NEAR(width, c.width, 1e-6) << c.name;
      EXPECT_NEAR(height, c.height, 1e-6) << c.name;
    }
    else
    {
      // The clip is the page's rectangle (or the clip of the content).
      CDV_VrimObject* clipped = group->GetChild(0);
      int clip = 0;
      clipped->GetClip(clip);
      ASSERT_EQ(clip, 1) << c.name;
      const CDV_Box2d area = clipped->GetChild(clipped->GetChildCount() - 1)->GetBounds();
      EXPECT_NEAR((area.maxX - area.minX) * 0.75, c.width, 1e-6) << c.name;
      EXPECT_NEAR((area.maxY - area.minY) * 0.75, c.height, 1e-6) << c.name;
    }
  }
  // A shading without a clip fills the part of the page that shows.
  pdftest::Writer shaded;
  shaded.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  shaded.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  shaded.Object(3,
                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 400] /CropBox [100 100 300 300] /Resources "
                "<< /Shading << /Sh 5 0 R >> >> /Contents 4 0 R >>");
  shaded.Stream(4, "<<", "/Sh sh");
  shaded.Object(5,
                "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 600 0] /Function << /FunctionType 2 "
                "/Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>");
  auto shading = Import(shaded);
  ASSERT_TRUE(shading);
  const auto [shadedWidth, shadedHeight] = SizeOf(shading.get());
  EXPECT_NEAR(shadedWidth, 200, 1e-6);
  EXPECT_NEAR(shadedHeight, 200, 1e-6);
  // A page whose drawing lies wholly outside it shows nothing.
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> nothing(
      importer.ImportFromMemory(pdftest::OnePage("3000 10 1600 100 re f", "<< >>", "[0 0 600 400]").Build(), 0, 0));
  ASSERT_TRUE(nothing);
  EXPECT_EQ(nothing->GetChildCount(), 0);
  EXPECT_EQ(importer.m_nError, kDV_ImportErrorNothingToImport);
}

}  // namespace

}  // namespace pdf_importer_state_test

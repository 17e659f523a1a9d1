// The EPS/PostScript importer: shapes, colours, clip groups, pictures, scaling to design units,
// failures and the PDF fall-back of the import filters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPointBlocks.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/ps/CDV_PsImporterSetup.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"

namespace ps_importer_test {

constexpr double kUnits = 96.0 / 72.0;

// The header, and R (x y w h): a closed rectangle path.
const char* const kHeader =
    "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 200 200\n%%EndComments\n"
    "/R { /h exch def /w exch def moveto w 0 rlineto 0 h rlineto w neg 0 rlineto closepath } def\n";

struct ImportResult
{
  std::unique_ptr<CDV_VrimObject> group;
  int64_t error = 0;
  bool partial = false;
  int64_t stopLine = 0;
  std::vector<std::string> leftOut;
};

ImportResult ImportBytes(const std::string& bytes, const std::string& name = "art.eps")
{
  vrimtest::TempDir dir;
  const std::string file = dir.File(name);
  EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
  CDV_VrimObjectImporterPs importer;
  ImportResult r;
  r.group.reset(importer.ImportFile(CDV_Path(file), 0));
  r.error = importer.m_nError;
  r.partial = importer.IsPartial();
  r.stopLine = importer.GetStopLine();
  r.leftOut = importer.m_vLeftOut;
  return r;
}

ImportResult ImportProgram(const std::string& program)
{
  return ImportBytes(kHeader + program + "\n");
}

std::string NameOf(CDV_VrimObject* o)
{
  return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

int FillTypeOf(CDV_VrimObject* o)
{
  int type = -1;
  o->GetFillType(type);
  return type;
}

int StrokeTypeOf(CDV_VrimObject* o)
{
  int type = -1;
  o->GetStrokeType(type);
  return type;
}

// Colours read back as 0xFFBBGGRR.
uint32_t FillOf(CDV_VrimObject* o)
{
  CDV_Color c;
  o->GetFillColor(c);
  return c.ToARGB();
}

uint32_t StrokeOf(CDV_VrimObject* o)
{
  CDV_Color c;
  o->GetStrokeColor(c);
  return c.ToARGB();
}

TEST(PsImporter, TriangleBecomesOneBlackShapeAtTheOrigin)
{
  ImportResult r = ImportProgram("0 0 moveto 100 0 lineto 100 100 lineto closepath fill");
  ASSERT_TRUE(r.group);
  EXPECT_EQ(NameOf(r.group.get()), "art.eps");
  ASSERT_EQ(r.group->GetChildCount(), 1);
  CDV_VrimObject* shape = r.group->GetChild(0);
  EXPECT_EQ(FillTypeOf(shape), 1);
  EXPECT_EQ(StrokeTypeOf(shape), 0);
  EXPECT_EQ(FillOf(shape), 0xFF000000u);
  const CDV_Box2d b = shape->GetBounds();
  EXPECT_NEAR(b.minX, 0.0, 1e-9);
  EXPECT_NEAR(b.minY, 0.0, 1e-9);
  EXPECT_NEAR(b.maxX - b.minX, 133.333333, 1e-5);
  EXPECT_NEAR(b.maxY - b.minY, 133.333333, 1e-5);
  ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
  CDV_VrimSubpath* sub = shape->GetOwnPathList().GetSubpath(0);
  EXPECT_TRUE(sub->IsClosedOrEndsMeet());
  EXPECT_EQ(sub->GetAnchorCount(), 3);
}

// Filling closes an open subpath, as the painting does; stroking leaves it open. The closed
// form has the anchors of the same path closed by the program.
TEST(PsImporter, FillingClosesOpenSubpathsStrokingDoesNot)
{
  struct Case
  {
    const char* program;
    bool closed;
    int64_t anchors;
  };
  const Case cases[] = {
      {"0 0 moveto 100 0 lineto 100 100 lineto fill", true, 3},
      {"0 0 moveto 100 0 lineto 100 100 lineto eofill", true, 3},
      {"0 0 moveto 100 0 lineto 100 100 lineto stroke", false, 3},
      {"0 0 moveto 100 0 lineto 100 100 lineto 0 0 lineto stroke", true, 3},
      {"0 0 moveto 100 0 lineto 100 100 lineto closepath stroke", true, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.program);
    ImportResult r = ImportProgram(c.program);
    ASSERT_TRUE(r.group);
    ASSERT_EQ(r.group->GetChildCount(), 1);
    CDV_VrimObject* shape = r.group->GetChild(0);
    ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
    CDV_VrimSubpath* sub = shape->GetOwnPathList().GetSubpath(0);
    EXPECT_EQ(sub->m_bClosed, c.closed);
    EXPECT_EQ(sub->GetAnchorCount(), c.anchors);
  }
  // A clip path closes too: its mask shape is closed.
  ImportResult r = ImportProgram("0 0 moveto 100 0 lineto 50 80 lineto clip newpath 0 0 20 20 R fill");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 1);
  CDV_VrimObject* clipped = r.group->GetChild(0);
  ASSERT_EQ(clipped->GetChildCount(), 2);
  CDV_VrimObject* mask = clipped->GetChild(1);
  ASSERT_EQ(mask->GetChildCount(), 1);
  EXPECT_TRUE(mask->GetChild(0)->GetOwnPathList().GetSubpath(0)->m_bClosed);
}

TEST(PsImporter, TheTopOfTheArtworkLandsAtTheTop)
{
  // A small square high on the page (large PostScript y) ends at small design y.
  ImportResult r = ImportProgram("0 0 100 10 R fill 0 40 10 10 R fill");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 2);
  const CDV_Box2d top = r.group->GetChild(1)->GetBounds();
  EXPECT_NEAR(top.minY, 0.0, 1e-6);
  EXPECT_NEAR(top.maxY, 10 * kUnits, 1e-6);
  const CDV_Box2d bar = r.group->GetChild(0)->GetBounds();
  EXPECT_NEAR(bar.maxY, 50 * kUnits, 1e-6);
}

struct PackCase
{
  double r, g, b;
  uint32_t packed;
};

class PsImporterPackTest : public ::testing::TestWithParam<PackCase>
{
};

TEST_P(PsImporterPackTest, ChannelsAreTheIntegerPart)
{
  const PackCase& c = GetParam();
  EXPECT_EQ(CDV_VrimObjectImporterPs::PackColor(c.r, c.g, c.b), c.packed);
}

INSTANTIATE_TEST_SUITE_P(Colors, PsImporterPackTest,
                         ::testing::Values(PackCase{1.0, 0.5, 0.0, 0xFF007FFFu}, PackCase{0.003, 0.003, 0.003, 0xFF000000u},
                                           PackCase{1.5, 1.5, 1.5, 0xFFFFFFFFu}, PackCase{0.0, 0.0, 1.0, 0xFFFF0000u},
                                           PackCase{NAN, -2.0, 0.2, 0xFF330000u}));

TEST(PsImporter, FillAndStrokeTakeTheirColours)
{
  ImportResult r = ImportProgram(
      "1 0.5 0 setrgbcolor 0 0 moveto 50 0 lineto 50 50 lineto closepath fill "
      "0 0 1 setrgbcolor 3 setlinewidth 0 0 moveto 80 80 lineto stroke");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 2);
  CDV_VrimObject* filled = r.group->GetChild(0);
  EXPECT_EQ(FillTypeOf(filled), 1);
  EXPECT_EQ(FillOf(filled), 0xFF007FFFu);
  CDV_VrimObject* stroked = r.group->GetChild(1);
  EXPECT_EQ(FillTypeOf(stroked), 0);
  EXPECT_EQ(StrokeTypeOf(stroked), 1);
  EXPECT_EQ(StrokeOf(stroked), 0xFFFF0000u);
  ASSERT_EQ(stroked->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_FALSE(stroked->GetOwnPathList().GetSubpath(0)->IsClosedOrEndsMeet());
}

// Spot colours as separating programs use them paint in their process colours times the tint
// (as Ghostscript paints them), and what comes after them imports: each file comes in as its
// twin written with setcmykcolor.
TEST(PsImporter, CustomColoursPaintTheirProcessColoursTimesTheTint)
{
  const char* const spots =
      "/Spot1 0 1 0.5 0 (Spot One) findcmykcustomcolor def /Spot2 0.2 0 0 0.4 (Spot Two) findcmykcustomcolor def "
      "Spot1 0.5 setcustomcolor 0 0 50 50 R fill Spot2 1 setcustomcolor 60 0 50 50 R fill "
      "Spot1 0 setcustomcolor 120 0 50 50 R fill 0 setgray 0 60 50 50 R fill";
  const char* const process =
      "0 0.5 0.25 0 setcmykcolor 0 0 50 50 R fill 0.2 0 0 0.4 setcmykcolor 60 0 50 50 R fill "
      "0 0 0 0 setcmykcolor 120 0 50 50 R fill 0 setgray 0 60 50 50 R fill";
  ImportResult a = ImportProgram(spots);
  ImportResult b = ImportProgram(process);
  ASSERT_TRUE(a.group);
  ASSERT_TRUE(b.group);
  EXPECT_FALSE(a.partial);
  ASSERT_EQ(a.group->GetChildCount(), 4);
  ASSERT_EQ(b.group->GetChildCount(), 4);
  for (int64_t i = 0; i < 4; ++i)
    EXPECT_EQ(FillOf(a.group->GetChild(i)), FillOf(b.group->GetChild(i))) << i;
  EXPECT_NE(FillOf(a.group->GetChild(0)), FillOf(a.group->GetChild(1)));
  EXPECT_EQ(FillOf(a.group->GetChild(3)), 0xFF000000u);
}

TEST(PsImporter, FillThenStrokeOfOnePathGivesTwoShapes)
{
  ImportResult r = ImportProgram("0 0 moveto 50 0 lineto 50 50 lineto closepath gsave fill grestore stroke");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 2);
  EXPECT_EQ(FillTypeOf(r.group->GetChild(0)), 1);
  EXPECT_EQ(StrokeTypeOf(r.group->GetChild(1)), 1);
}

// Imported shapes hold only what the artwork sets: none of them makes the record of rarely
// set values, a layer colour, a source file or a transform of its own, and each keeps only the
// colour it paints with.
TEST(PsImporter, ImportedShapesStoreOnlyWhatTheySet)
{
  ImportResult r = ImportProgram("0 0 moveto 50 0 lineto 50 50 lineto closepath "
                                 "gsave 0 1 0 setrgbcolor fill grestore 2 setlinewidth stroke");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 2);
  for (int64_t i = 0; i < 2; ++i)
  {
    CDV_VrimObject* shape = r.group->GetChild(i);
    EXPECT_EQ(shape->m_pRare, nullptr) << i;
    EXPECT_FALSE(shape->m_clrLayer.HasStorage()) << i;
    EXPECT_FALSE(shape->m_pathSource.HasStorage()) << i;
    EXPECT_FALSE(shape->m_mtxTransform.HasStorage()) << i;
  }
  EXPECT_EQ(FillOf(r.group->GetChild(0)), 0xFF00FF00u);
  EXPECT_EQ(StrokeOf(r.group->GetChild(1)), 0xFF000000u);
  // Each shape stores the one colour it paints with; the other stays the default grey.
  EXPECT_TRUE(r.group->GetChild(0)->m_clrFill.HasStorage());
  EXPECT_FALSE(r.group->GetChild(0)->m_clrStroke.HasStorage());
  EXPECT_FALSE(r.group->GetChild(1)->m_clrFill.HasStorage());
  EXPECT_TRUE(r.group->GetChild(1)->m_clrStroke.HasStorage());
  EXPECT_EQ(FillOf(r.group->GetChild(1)), 0xFF888888u);
}

TEST(PsImporter, ClipThenTwoFillsGiveAClippedGroup)
{
  ImportResult r = ImportProgram(
      "0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath clip newpath "
      "1 0 0 setrgbcolor -20 -20 60 60 R fill 0 1 0 setrgbcolor 50 50 80 80 R fill");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 1);
  CDV_VrimObject* clipped = r.group->GetChild(0);
  EXPECT_EQ(NameOf(clipped), "<clipped>");
  int clip = -1;
  clipped->GetClip(clip);
  EXPECT_EQ(clip, 1);
  ASSERT_EQ(clipped->GetChildCount(), 3);
  EXPECT_EQ(FillOf(clipped->GetChild(0)), 0xFF0000FFu);
  EXPECT_EQ(FillOf(clipped->GetChild(1)), 0xFF00FF00u);
  CDV_VrimObject* mask = clipped->GetChild(2);
  EXPECT_EQ(NameOf(mask), "<ClipMask>");
  ASSERT_EQ(mask->GetChildCount(), 1);
  CDV_VrimObject* edge = mask->GetChild(0);
  EXPECT_EQ(FillTypeOf(edge), 1);
  EXPECT_EQ(FillOf(edge), 0xFFFFFFFFu);
  EXPECT_EQ(StrokeTypeOf(edge), 0);
  int action = -1;
  edge->GetCutDrawType(action);
  EXPECT_EQ(action, 4);
}

TEST(PsImporter, NestedClipsNestBeforeTheOuterMask)
{
  ImportResult r = ImportProgram(
      "0 0 100 100 R clip newpath 10 10 50 50 R clip newpath 0 0 20 20 R fill");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 1);
  CDV_VrimObject* outer = r.group->GetChild(0);
  ASSERT_EQ(outer->GetChildCount(), 2);
  EXPECT_EQ(NameOf(outer->GetChild(0)), "<clipped>");
  EXPECT_EQ(NameOf(outer->GetChild(1)), "<ClipMask>");
  CDV_VrimObject* inner = outer->GetChild(0);
  ASSERT_EQ(inner->GetChildCount(), 2);
  EXPECT_EQ(FillTypeOf(inner->GetChild(0)), 1);
  EXPECT_EQ(NameOf(inner->GetChild(1)), "<ClipMask>");
}

TEST(PsImporter, GrestoreEndsTheClip)
{
  ImportResult r = ImportProgram("gsave 0 0 100 100 R clip newpath 0 0 20 20 R fill grestore 0 0 10 10 R fill");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 2);
  EXPECT_EQ(NameOf(r.group->GetChild(0)), "<clipped>");
  EXPECT_EQ(r.group->GetChild(0)->GetChildCount(), 2);
  EXPECT_EQ(FillTypeOf(r.group->GetChild(1)), 1);
}

TEST(PsImporter, ArcDrawsAClosedCircle)
{
  ImportResult r = ImportProgram("100 100 50 0 360 arc fill");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 1);
  const CDV_Box2d b = r.group->GetChild(0)->GetBounds();
  EXPECT_NEAR(b.maxX - b.minX, 100 * kUnits, 0.05 * kUnits);
  EXPECT_NEAR(b.maxY - b.minY, 100 * kUnits, 0.05 * kUnits);
  EXPECT_TRUE(r.group->GetChild(0)->GetOwnPathList().GetSubpath(0)->IsClosedOrEndsMeet());
}

TEST(PsImporter, CompoundPathBecomesOneShape)
{
  ImportResult r = ImportProgram(
      "*u 0 0 m 100 0 l 100 100 l 0 100 l f 20 20 m 80 20 l 80 80 l 20 80 l f *U 0 0 m 5 0 l 5 5 l f");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 2);
  EXPECT_EQ(r.group->GetChild(0)->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_EQ(r.group->GetChild(1)->GetOwnPathList().GetSubpathCount(), 1);
}

// A move left after the closing of a path (as cairo writes "h x y m f") adds no subpath of one
// point beside the drawn one; a path of nothing but a move keeps its lone point.
TEST(PsImporter, LoneMoveBesideDrawnSubpathsIsLeftOut)
{
  struct Case
  {
    const char* program;
    int64_t subpaths;
    int64_t points;  // over all subpaths
  };
  const Case cases[] = {
      {"0 0 moveto 100 0 lineto 100 100 lineto closepath 0 0 moveto fill", 1, 4},
      {"0 0 moveto 100 0 lineto 100 100 lineto closepath 0 0 moveto stroke", 1, 4},
      {"5 5 moveto 0 0 moveto 100 0 lineto 50 50 0 100 0 0 curveto closepath 9 9 moveto fill", 1, 6},
      {"0 0 moveto 100 0 lineto 100 100 lineto closepath 20 20 moveto 30 20 lineto 30 30 lineto fill", 2, 8},
      {"10 10 moveto fill", 1, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.program);
    ImportResult r = ImportProgram(c.program);
    ASSERT_TRUE(r.group);
    ASSERT_EQ(r.group->GetChildCount(), 1);
    const CDV_VrimPathList& list = r.group->GetChild(0)->GetOwnPathList();
    EXPECT_EQ(list.GetSubpathCount(), c.subpaths);
    EXPECT_EQ(list.GetTotalPointCount(), c.points);
  }
}

// The points of an import are made many at a time; they all go back to the heap with the
// imported objects.
TEST(PsImporter, ImportedPointsAreReleasedWithTheObjects)
{
  const int64_t before = CDV_VrimPathPointBlocks::LiveBlockCount();
  std::string program;
  for (int i = 0; i < 300; ++i)
    program += std::to_string(i % 150) + " 10 moveto 40 0 rlineto 0 40 rlineto fill\n";
  ImportResult r = ImportProgram(program);
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 300);
  const CDV_VrimSubpath* sub = r.group->GetChild(299)->GetOwnPathList().GetSubpath(0);
  ASSERT_EQ(sub->GetPointCount(), 4);
  EXPECT_TRUE(sub->m_vecPoints[0]->IsInBlock());
  EXPECT_FALSE(sub->m_vecPoints[3]->IsInBlock());  // the fill's closing line is the subpath's own
  EXPECT_GT(CDV_VrimPathPointBlocks::LiveBlockCount(), before);
  r.group.reset();
  EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount(), before);
}

// A picture of one column and two rows, red over blue, in a 100-point square.
const char* const kPicture =
    "gsave 100 100 scale /DeviceRGB setcolorspace << /ImageType 1 /Width 1 /Height 2 "
    "/BitsPerComponent 8 /Decode [0 1 0 1 0 1] /ImageMatrix [1 0 0 -2 0 2] "
    "/DataSource currentfile /ASCII85Decode filter >> image\nrr<$!!<3~>\ngrestore\n";

TEST(PsImporter, PictureFillsItsSquareFirstRowOnTop)
{
  ImportResult r = ImportProgram(kPicture);
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 1);
  CDV_VrimObject* object = r.group->GetChild(0);
  ASSERT_EQ(object->m_nKind, kVrimKindImage);
  auto* image = static_cast<CDV_VrimObjectImage*>(object);
  double m[9];
  image->GetImageMatrix(m);
  const double expected[9] = {100 * kUnits, 0, 0, 0, 50 * kUnits, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(m[i], expected[i], 1e-6) << i;
}

TEST(PsImporter, PictureDrawnAfterAShapeComesFirst)
{
  ImportResult r = ImportProgram(std::string("0 0 10 10 R fill\n") + kPicture);
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 2);
  EXPECT_EQ(r.group->GetChild(0)->m_nKind, kVrimKindImage);
  EXPECT_NE(r.group->GetChild(1)->m_nKind, kVrimKindImage);
}

TEST(PsImporter, ShadingInsideAClipFillsTheClipWithAGradient)
{
  ImportResult r = ImportProgram(
      "0 0 100 50 R clip newpath << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] "
      "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >> shfill");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 1);
  CDV_VrimObject* clipped = r.group->GetChild(0);
  ASSERT_EQ(clipped->GetChildCount(), 2);
  EXPECT_EQ(FillTypeOf(clipped->GetChild(0)), 3);
  // The gradient's rectangle covers the clip.
  const CDV_Box2d fill = clipped->GetChild(0)->GetBounds();
  EXPECT_NEAR(fill.maxX - fill.minX, 100 * kUnits, 1e-6);
  EXPECT_NEAR(fill.maxY - fill.minY, 50 * kUnits, 1e-6);
  EXPECT_EQ(NameOf(clipped->GetChild(1)), "<ClipMask>");
}

TEST(PsImporter, PatternFillBecomesAGradientUntilTheNextColour)
{
  ImportResult r = ImportProgram(
      "<< /PatternType 2 /Shading << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] "
      "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >> >> matrix makepattern "
      "/P exch def P setpattern 0 0 100 50 R eofill "
      "0 1 0 setrgbcolor 0 60 10 10 R fill");
  ASSERT_TRUE(r.group) << r.error << " after " << r.stopLine;
  ASSERT_EQ(r.group->GetChildCount(), 2);
  EXPECT_EQ(FillTypeOf(r.group->GetChild(0)), 3);
  EXPECT_EQ(FillTypeOf(r.group->GetChild(1)), 1);
  EXPECT_EQ(FillOf(r.group->GetChild(1)), 0xFF00FF00u);
}

TEST(PsImporter, EmptyArtworkGivesAnEmptyGroup)
{
  ImportResult r = ImportProgram("1 2 add pop");
  ASSERT_TRUE(r.group);
  EXPECT_EQ(r.group->GetChildCount(), 0);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.stopLine, 0);
}

// Page backgrounds: rectangles painted by rectfill (in any colour, white too) and the page that
// clippath gives without a clip (the header's box, or a letter page) are kept.
TEST(PsImporter, PageBackgroundsAreKept)
{
  // The background fills a letter page: the system's paper here.
  const vrimtest::ScopedEnv paper("PAPERSIZE", "letter");
  ImportResult r = ImportBytes("%!PS\n1 setgray 0 0 612 792 rectfill 0 0 1 setrgbcolor [100 100 200 100 400 400 10 10] rectfill\n",
                               "page.ps");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 2);
  EXPECT_EQ(FillTypeOf(r.group->GetChild(0)), 1);
  EXPECT_EQ(FillOf(r.group->GetChild(0)), 0xFFFFFFFFu);
  EXPECT_NEAR(r.group->GetChild(0)->GetBounds().maxX, 612 * kUnits, 1e-6);
  EXPECT_NEAR(r.group->GetChild(0)->GetBounds().maxY, 792 * kUnits, 1e-6);
  // One shape for both rectangles of the array, in the second colour.
  EXPECT_EQ(r.group->GetChild(1)->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_EQ(FillOf(r.group->GetChild(1)), 0xFFFF0000u);

  ImportResult boxed = ImportBytes("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 10 20 110 70\n%%EndComments\n"
                                   "clippath 0.5 setgray fill 20 30 moveto 30 0 rlineto 0 10 rlineto fill\n");
  ASSERT_TRUE(boxed.group);
  ASSERT_EQ(boxed.group->GetChildCount(), 2);
  const CDV_Box2d page = boxed.group->GetChild(0)->GetBounds();
  EXPECT_NEAR(page.maxX - page.minX, 100 * kUnits, 1e-6);
  EXPECT_NEAR(page.maxY - page.minY, 50 * kUnits, 1e-6);
  // Under a clip, clippath gives the clip.
  ImportResult clipped = ImportProgram("0 0 40 20 R clip clippath 0 0 1 setrgbcolor fill");
  ASSERT_TRUE(clipped.group);
  ASSERT_EQ(clipped.group->GetChildCount(), 1);
  const CDV_Box2d within = clipped.group->GetChild(0)->GetChild(0)->GetBounds();
  EXPECT_NEAR(within.maxX - within.minX, 40 * kUnits, 1e-6);
}

// A rectangle clip that cuts nothing (as a page set-up clips to the page) leaves its contents in
// place; one that cuts stays a clip group.
TEST(PsImporter, RectangleClipsThatCutNothingGo)
{
  ImportResult whole = ImportProgram("q 0 0 200 200 rectclip 10 10 50 50 R fill 100 100 20 20 R fill Q");
  ASSERT_TRUE(whole.group);
  ASSERT_EQ(whole.group->GetChildCount(), 2);
  EXPECT_EQ(FillTypeOf(whole.group->GetChild(0)), 1);
  ImportResult cut = ImportProgram("q 0 0 50 50 rectclip 10 10 100 20 R fill Q");
  ASSERT_TRUE(cut.group);
  ASSERT_EQ(cut.group->GetChildCount(), 1);
  EXPECT_EQ(NameOf(cut.group->GetChild(0)), "<clipped>");
}

// A page of 20,000 squares under the clips a writer of pieces puts down (one rectangle clip
// round the page, one round each piece of 200 squares, as cairo's EPS pieces have): every
// rectangle clip that cuts nothing goes, nested ones too, and the ones that cut stay clip groups,
// all in drawing order at the top of the import.
TEST(PsImporter, RectangleClipsThatCutNothingGoOnALargePage)
{
  constexpr int kSquares = 20000, kPiece = 200, kRow = 150;
  const auto squareAt = [](int i) { return CDV_Point(3.0 * (i % kRow), 3.0 * (i / kRow)); };
  // What the top of the import holds: a square (drawn at `at`) or a clip group that cuts.
  struct Expected
  {
    CDV_Point at;
    bool clip;
  };
  std::vector<Expected> expected;
  std::string program =
      "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 460 420\n%%EndComments\n"
      "/R { /h exch def /w exch def moveto w 0 rlineto 0 h rlineto w neg 0 rlineto closepath } def\n"
      "gsave -10 -10 480 440 rectclip\n";
  char line[160];
  for (int first = 0, piece = 0; first < kSquares; first += kPiece, ++piece)
  {
    // The piece's clip: its squares' box, grown by 2 points.
    CDV_Box2d box{1e300, 1e300, -1e300, -1e300};
    for (int i = first; i < first + kPiece; ++i)
    {
      const CDV_Point p = squareAt(i);
      box = CDV_Box2d{std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x + 2),
                      std::max(box.maxY, p.y + 2)};
    }
    std::snprintf(line, sizeof line, "gsave %g %g %g %g rectclip\n", box.minX - 2, box.minY - 2,
                  box.maxX - box.minX + 4, box.maxY - box.minY + 4);
    program += line;
    for (int i = first; i < first + kPiece; ++i)
    {
      const CDV_Point p = squareAt(i);
      std::snprintf(line, sizeof line, "%g %g 2 2 R fill\n", p.x, p.y);
      program += line;
      expected.push_back({p, false});
      if (i != first + kPiece / 2)
        continue;
      // Each tenth piece, from the fourth, a 3-point square cut by a 1-point clip (kept); each
      // tenth, from the eighth, a square in a clip of its own that cuts nothing (gone).
      const CDV_Point q = squareAt(first);
      if (piece % 10 == 3)
      {
        std::snprintf(line, sizeof line, "gsave %g %g 1 1 rectclip %g %g 3 3 R fill grestore\n", q.x, q.y, q.x, q.y);
        program += line;
        expected.push_back({q, true});
      }
      else if (piece % 10 == 7)
      {
        std::snprintf(line, sizeof line, "gsave %g %g 3 3 rectclip %g %g 2 2 R fill grestore\n", q.x - 0.5, q.y - 0.5,
                      q.x, q.y);
        program += line;
        expected.push_back({q, false});
      }
    }
    program += "grestore\n";
  }
  program += "grestore\n";

  ImportResult r = ImportBytes(program);
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), static_cast<int64_t>(expected.size()));
  // Every object where its square was drawn, relative to the first one (the import moves the
  // drawing to the origin and turns y downward).
  const CDV_Box2d origin = r.group->GetChild(0)->GetBounds();
  int64_t wrong = 0, first = -1, clips = 0;
  for (size_t i = 0; i < expected.size(); ++i)
  {
    CDV_VrimObject* o = r.group->GetChild(static_cast<int64_t>(i));
    bool right = o->GetParent() == r.group.get();
    CDV_VrimObject* square = o;
    if (expected[i].clip)
    {
      ++clips;
      right = right && NameOf(o) == "<clipped>" && o->GetChildCount() == 2 && NameOf(o->GetChild(1)) == "<ClipMask>";
      square = o->GetChildCount() > 0 ? o->GetChild(0) : o;
    }
    else
    {
      right = right && o->GetChildCount() == 0 && FillTypeOf(o) == 1;
    }
    const CDV_Box2d b = square->GetBounds();
    const double side = (expected[i].clip ? 3 : 2) * kUnits;
    right = right && std::fabs(b.minX - origin.minX - (expected[i].at.x - expected[0].at.x) * kUnits) < 1e-6 &&
            std::fabs(b.maxY - origin.maxY + (expected[i].at.y - expected[0].at.y) * kUnits) < 1e-6 &&
            std::fabs(b.maxX - b.minX - side) < 1e-6 && std::fabs(b.maxY - b.minY - side) < 1e-6;
    if (!right && first < 0)
      first = static_cast<int64_t>(i);
    wrong += right ? 0 : 1;
  }
  EXPECT_EQ(wrong, 0) << "first wrong object: " << first;
  EXPECT_EQ(clips, kSquares / kPiece / 10);
}

// Shadings: shfill without a clip paints the page, an axial shading that does not extend only
// the band between its ends; a fill with a shading pattern takes its gradient; a shading that no
// gradient holds fills with one colour.
TEST(PsImporter, ShadingsPaintTheirAreaWithTheirColours)
{
  const std::string function = "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >>";
  ImportResult extended = ImportBytes("%!PS-Adobe-3.0\n%%BoundingBox: 0 0 300 200\n%%EndComments\n"
                                      "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [100 0 200 0] /Extend [true true] " +
                                      function + " >> shfill\n");
  ASSERT_TRUE(extended.group);
  ASSERT_EQ(extended.group->GetChildCount(), 1);
  EXPECT_EQ(FillTypeOf(extended.group->GetChild(0)), 3);
  EXPECT_NEAR(extended.group->GetChild(0)->GetBounds().maxX, 300 * kUnits, 1e-6);
  CDV_VrimGradient* gradient = nullptr;
  extended.group->GetChild(0)->GetGradient(gradient);
  ASSERT_NE(gradient, nullptr);
  ASSERT_EQ(gradient->m_vStops.size(), 2u);
  // The axis from x 100 to 200 points, on the page whose left edge is the group's.
  EXPECT_NEAR(gradient->m_ptDraw[0].x, 100 * kUnits, 1e-6);
  EXPECT_NEAR(gradient->m_ptDraw[1].x, 200 * kUnits, 1e-6);

  ImportResult band = ImportBytes("%!PS-Adobe-3.0\n%%BoundingBox: 0 0 300 200\n%%EndComments\n"
                                  "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [100 0 200 0] " + function +
                                  " >> shfill\n");
  ASSERT_TRUE(band.group);
  ASSERT_EQ(band.group->GetChildCount(), 1);
  const CDV_Box2d b = band.group->GetChild(0)->GetBounds();
  EXPECT_NEAR(b.maxX - b.minX, 100 * kUnits, 1e-6);
  EXPECT_NEAR(b.maxY - b.minY, 200 * kUnits, 1e-6);

  ImportResult pattern = ImportProgram("<< /PatternType 2 /Shading << /ShadingType 3 /ColorSpace /DeviceRGB "
                                       "/Coords [50 50 0 50 50 40] " + function +
                                       " >> >> matrix makepattern setpattern 10 10 80 80 R fill");
  ASSERT_TRUE(pattern.group);
  ASSERT_EQ(pattern.group->GetChildCount(), 1);
  EXPECT_EQ(FillTypeOf(pattern.group->GetChild(0)), 3);

  ImportResult flat = ImportProgram("<< /PatternType 2 /Shading << /ShadingType 1 /ColorSpace /DeviceRGB "
                                    "/Background [0 0.5 0.5] >> >> matrix makepattern setpattern 0 0 30 30 R fill");
  ASSERT_TRUE(flat.group);
  ASSERT_EQ(flat.group->GetChildCount(), 1);
  EXPECT_EQ(FillTypeOf(flat.group->GetChild(0)), 1);
  EXPECT_EQ(FillOf(flat.group->GetChild(0)), 0xFF808000u);
}

// The picture of the first image in the group, read back from the image object.
struct ReadPicture
{
  int64_t width = 0, height = 0, bits = 0;
  std::vector<uint32_t> pixels;  // 0xAABBGGRR, first row first
};

ReadPicture FirstPicture(CDV_VrimObject* group)
{
  ReadPicture out;
  for (int64_t i = 0; group && i < group->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = group->GetChild(i);
    if (child->m_nKind != kVrimKindImage)
      continue;
    CDV_Image picture;
    if (!static_cast<CDV_VrimObjectImage*>(child)->LoadImageFile(picture))
      return out;
    out.width = picture.GetWidth();
    out.height = picture.GetHeight();
    out.bits = picture.GetBitsPerPixel();
    for (int64_t y = 0; y < out.height; ++y)
      for (int64_t x = 0; x < out.width; ++x)
      {
        uint32_t packed = 0;
        picture.GetPixelColor(x, y, packed);
        out.pixels.push_back((packed & 0xFFFFFFu) | (static_cast<uint32_t>(picture.GetAlphaAt(x, y)) << 24));
      }
    return out;
  }
  return out;
}

// Placed images in every form: the operand forms of image and colorimage with string,
// procedure and current-file data, the dictionary form through a filter, several data sources,
// samples of fewer bits, and imagemask as the fill colour over a clear ground.
TEST(PsImporter, PlacedImagesComeInWithTheirSamples)
{
  const struct
  {
    const char* name;
    std::string program;
    int64_t width, height;
    std::vector<uint32_t> pixels;  // RGB, or RGB with alpha for a mask
  } cases[] = {
      {"grey string", "2 2 8 [2 0 0 -2 0 2] {<00ff80c0>} image", 2, 2, {0x000000, 0xFFFFFF, 0x808080, 0xC0C0C0}},
      {"colour from the file",
       "/picstr 6 string def 2 2 8 [2 0 0 -2 0 2] {currentfile picstr readhexstring pop} false 3 colorimage\n"
       "ff000000ff00\n0000ffffffff\n",
       2, 2, {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}},
      {"dictionary through a filter",
       "/DeviceRGB setcolorspace << /ImageType 1 /Width 2 /Height 1 /BitsPerComponent 8 /Decode [0 1 0 1 0 1] "
       "/ImageMatrix [2 0 0 -1 0 1] /DataSource currentfile /ASCIIHexDecode filter >> image\n102030405060>\n",
       2, 1, {0x302010, 0x605040}},
      {"three sources", "1 1 8 [1 0 0 -1 0 1] {<ff>} {<80>} {<00>} true 3 colorimage", 1, 1, {0x0080FF}},
      {"one bit", "8 1 1 [8 0 0 -1 0 1] {<a5>} image", 8, 1,
       {0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF}},
      {"mask", "1 0 0 setrgbcolor 2 1 false [2 0 0 -1 0 1] {<40>} imagemask", 2, 1, {0xFF0000FF, 0x000000FF}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    ImportResult r = ImportBytes("%!PS\n100 100 translate 200 200 scale\n" + c.program + "\nshowpage\n", "picture.ps");
    ASSERT_TRUE(r.group);
    ASSERT_EQ(r.group->GetChildCount(), 1);
    // Every picture fills the unit square: 200 points a side.
    const CDV_Box2d b = r.group->GetChild(0)->GetBounds();
    EXPECT_NEAR(b.maxX - b.minX, 200 * kUnits, 1e-6);
    EXPECT_NEAR(b.maxY - b.minY, 200 * kUnits, 1e-6);
    const ReadPicture picture = FirstPicture(r.group.get());
    ASSERT_EQ(picture.width, c.width);
    ASSERT_EQ(picture.height, c.height);
    const bool mask = std::string(c.name) == "mask";
    EXPECT_EQ(picture.bits, mask ? 32 : 24);
    ASSERT_EQ(picture.pixels.size(), c.pixels.size());
    for (size_t i = 0; i < c.pixels.size(); ++i)
    {
      const uint32_t got = mask ? picture.pixels[i] : picture.pixels[i] & 0xFFFFFFu;
      // A clear pixel's colour does not count.
      const uint32_t expected = mask && (c.pixels[i] >> 24) == 0 ? got & 0xFFFFFFu : c.pixels[i];
      EXPECT_EQ(got, expected) << i;
    }
  }
}

// Text comes in as the outlines of its glyphs in the system's design of the font (Helvetica is
// the metric-compatible Nimbus Sans, whose "H" spans 83 to 644 and 0 to 729 of 1000 units),
// one shape for each string in the fill colour. Marks at two corners pin the page.
const char* const kCorners = "0 0 1 1 R fill 199 199 1 1 R fill\n";

TEST(PsImporter, ShownTextComesInAsGlyphOutlines)
{
  ImportResult r = ImportProgram(std::string(kCorners) +
                                 "/Helvetica findfont 100 scalefont setfont 1 0 0 setrgbcolor 10 20 moveto (H) show\n"
                                 "/Helvetica 10 selectfont 0 0 1 setrgbcolor 10 150 moveto (Hello) show");
  ASSERT_TRUE(r.group);
  EXPECT_EQ(r.error, 0);
  ASSERT_EQ(r.group->GetChildCount(), 4);
  CDV_VrimObject* h = r.group->GetChild(2);
  EXPECT_EQ(FillTypeOf(h), 1);
  EXPECT_EQ(StrokeTypeOf(h), 0);
  EXPECT_EQ(FillOf(h), 0xFF0000FFu);
  const CDV_Box2d b = h->GetBounds();
  EXPECT_NEAR(b.minX, (10 + 8.3) * kUnits, 1e-6);
  EXPECT_NEAR(b.maxX, (10 + 64.4) * kUnits, 1e-6);
  EXPECT_NEAR(b.minY, (200 - 20 - 72.9) * kUnits, 1e-6);
  EXPECT_NEAR(b.maxY, (200 - 20) * kUnits, 1e-6);
  ASSERT_EQ(h->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_EQ(h->GetOwnPathList().GetSubpath(0)->GetAnchorCount(), 12);
  // H, e (two contours), l, l, o (two): seven contours in one shape; the word starts at the
  // H's left side and ends at the o's right (36 and 510 of its 556 units).
  CDV_VrimObject* word = r.group->GetChild(3);
  EXPECT_EQ(FillOf(word), 0xFFFF0000u);
  EXPECT_EQ(word->GetOwnPathList().GetSubpathCount(), 7);
  const CDV_Box2d w = word->GetBounds();
  EXPECT_NEAR(w.minX, (10 + 0.83) * kUnits, 1e-6);
  EXPECT_NEAR(w.maxX, (10 + (722 + 556 + 222 + 222 + 510) / 100.0) * kUnits, 0.01);
}

// The show operators advance as they say: "l" (68 to 152 of its 222 units) shown twice at 100
// points from x 10 ends where the second glyph's right side lands.
TEST(PsImporter, TextAdvancesAsItsOperatorSays)
{
  const struct
  {
    const char* name;
    const char* program;
    double right;  // points
  } cases[] = {
      {"show", "(ll) show", 10 + 22.2 + 15.2},
      {"ashow", "5 0 (ll) ashow", 10 + 27.2 + 15.2},
      {"widthshow", "7 0 108 (ll) widthshow", 10 + 29.2 + 15.2},
      {"widthshowOtherCharacter", "7 0 32 (ll) widthshow", 10 + 22.2 + 15.2},
      {"awidthshow", "7 0 108 5 0 (ll) awidthshow", 10 + 34.2 + 15.2},
      {"xshow", "(ll) [30 0] xshow", 10 + 30 + 15.2},
      {"xyshow", "(ll) [40 0 0 0] xyshow", 10 + 40 + 15.2},
      {"showTwice", "(l) show (l) show", 10 + 22.2 + 15.2},
      {"charpathFill", "(ll) true charpath fill", 10 + 22.2 + 15.2},
      {"stringwidth", "10 0 (ll) stringwidth pop 1 R fill", 10 + 44.4},
      {"standardEncoding",
       "/Helvetica findfont dup length dict copy dup /Encoding StandardEncoding put /H2 exch definefont "
       "100 scalefont setfont FontDirectory /H2 known { 10 0 moveto (ll) show } if",
       10 + 22.2 + 15.2},
      {"reencoded",
       "/Helvetica findfont dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall "
       "/Encoding ISOLatin1Encoding def currentdict end /Helvetica-ISO exch definefont pop "
       "/Helvetica-ISO 100 selectfont 10 0 moveto (l\\351) show",
       10 + 22.2 + 51.3},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    ImportResult r = ImportProgram(std::string("0 0 1 1 R fill /Helvetica 100 selectfont 10 0 moveto ") + c.program);
    ASSERT_TRUE(r.group);
    EXPECT_EQ(r.error, 0);
    // One shape a string.
    const int strings = std::string(c.name) == "showTwice" ? 2 : 1;
    ASSERT_EQ(r.group->GetChildCount(), 1 + strings);
    EXPECT_NEAR(r.group->GetChild(strings)->GetBounds().maxX, c.right * kUnits, 1e-6);
  }
}

// A Type 3 font draws each glyph with its own procedure, in glyph space at the text position,
// and advances by the width it gives setcachedevice (or setcharwidth).
TEST(PsImporter, TypeThreeGlyphsPaintWithTheirProcedures)
{
  const std::string font =
      "/T3 8 dict begin /FontType 3 def /FontMatrix [0.01 0 0 0.01 0 0] def /FontBBox [0 0 100 100] def "
      "/Encoding 256 array def 0 1 255 { Encoding exch /.notdef put } for Encoding 65 /sq put "
      "/BuildChar { pop pop 120 0 0 0 100 100 setcachedevice 0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto "
      "closepath fill } def currentdict end definefont pop ";
  ImportResult r = ImportProgram(std::string(kCorners) + font + "/T3 findfont 20 scalefont setfont 10 10 moveto (AA) show");
  ASSERT_TRUE(r.group);
  EXPECT_EQ(r.error, 0);
  ASSERT_EQ(r.group->GetChildCount(), 4);
  const double left[2] = {10, 34};
  for (int i = 0; i < 2; ++i)
  {
    const CDV_Box2d b = r.group->GetChild(2 + i)->GetBounds();
    EXPECT_NEAR(b.minX, left[i] * kUnits, 1e-6) << i;
    EXPECT_NEAR(b.maxX, (left[i] + 20) * kUnits, 1e-6) << i;
    EXPECT_NEAR(b.minY, (200 - 30) * kUnits, 1e-6) << i;
    EXPECT_NEAR(b.maxY, (200 - 10) * kUnits, 1e-6) << i;
  }
  // stringwidth runs the procedures without painting.
  ImportResult width = ImportProgram(font + "/T3 findfont 20 scalefont setfont 0 0 (AAA) stringwidth pop 5 R fill");
  ASSERT_TRUE(width.group);
  ASSERT_EQ(width.group->GetChildCount(), 1);
  EXPECT_NEAR(width.group->GetChild(0)->GetBounds().maxX, 72 * kUnits, 1e-6);
}

// A PostScript program need not follow the document conventions: "%!" alone on the first line
// starts it, and its first token (a number here) is its own, not a header's.
// Text in a font whose glyphs cannot be drawn is counted and named: a Type 42 font whose
// program is no TrueType font (or has no program), a Type 1 font of encrypted charstrings. The
// text in the system's font beside it comes in.
// setcolor in a Separation space takes one tint and in a DeviceN space one for each colorant,
// and paints the colour the tint transform gives in the alternate space (as Ghostscript paints
// it); what follows imports. Each program comes in as its twin written in the alternate space.
TEST(PsImporter, SpotColourSpacesPaintTheirAlternateColours)
{
  const struct
  {
    const char* name;
    const char* spot;
    const char* twin;
  } cases[] = {
      {"separation over CMYK",
       "[/Separation /Spot /DeviceCMYK { dup 0.5 mul exch 0 exch 0 } ] setcolorspace 0.8 setcolor",
       "0.4 0 0.8 0 setcmykcolor"},
      {"separation over gray", "[/Separation (Gray Spot) /DeviceGray { 1 exch sub } ] setcolorspace 1 setcolor",
       "0 setgray"},
      {"DeviceN over RGB", "[/DeviceN [/A /B] /DeviceRGB { 0.5 } ] setcolorspace 0.2 0.9 setcolor",
       "0.2 0.9 0.5 setrgbcolor"},
      {"DeviceN of three", "[/DeviceN [/A /B /C] [/DeviceGray] { add add 3 div } ] setcolorspace 0.3 0.6 0.9 setcolor",
       "0.6 setgray"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string after = " 0 0 50 50 R fill count 0 eq { 0 0 1 setrgbcolor 60 0 50 50 R fill } if";
    ImportResult spot = ImportProgram(std::string(c.spot) + after);
    ImportResult twin = ImportProgram(std::string(c.twin) + after);
    ASSERT_TRUE(spot.group);
    ASSERT_TRUE(twin.group);
    EXPECT_FALSE(spot.partial);
    EXPECT_EQ(spot.error, 0);
    ASSERT_EQ(spot.group->GetChildCount(), 2);
    ASSERT_EQ(twin.group->GetChildCount(), 2);
    for (int64_t i = 0; i < 2; ++i)
      EXPECT_EQ(FillOf(spot.group->GetChild(i)), FillOf(twin.group->GetChild(i))) << i;
  }
}

// A program of several pages comes in as its first page, the others named as left out; what
// fails on a later page costs nothing; an EPS that ends in showpage has one page.
TEST(PsImporter, AProgramOfSeveralPagesGivesItsFirst)
{
  const struct
  {
    const char* name;
    std::string program;
    int64_t shapes;
    std::vector<std::string> leftOut;
  } cases[] = {
      {"one page", "0 0 50 50 R fill 60 0 50 50 R fill showpage", 2, {}},
      {"three pages",
       "0 0 50 50 R fill showpage 60 0 50 50 R fill showpage 0 60 50 50 R fill showpage",
       1,
       {"2 pages after the first"}},
      {"a failing second page",
       "0 0 50 50 R fill 60 60 50 50 R fill showpage 1 setgray nosuchoperator showpage",
       2,
       {"1 page after the first"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    ImportResult r = ImportProgram(c.program);
    ASSERT_TRUE(r.group);
    EXPECT_EQ(r.error, 0);
    EXPECT_FALSE(r.partial);
    EXPECT_EQ(r.group->GetChildCount(), c.shapes);
    EXPECT_EQ(r.leftOut, c.leftOut);
  }
}

// A program without a bounding box lays itself out on the system's default paper, as Ghostscript
// does (libpaper: PAPERSIZE first): its clip path fills the page.
TEST(PsImporter, AProgramWithoutABoxTakesTheSystemsPaper)
{
  const struct
  {
    const char* paper;
    double width, height;  // points
  } cases[] = {{"a4", 595, 842}, {"letter", 612, 792}, {"a5", 420, 595}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.paper);
    const vrimtest::ScopedEnv paper("PAPERSIZE", c.paper);
    ImportResult r = ImportBytes("%!PS\nclippath fill showpage\n", "page.ps");
    ASSERT_TRUE(r.group);
    ASSERT_EQ(r.group->GetChildCount(), 1);
    const CDV_Box2d b = r.group->GetChild(0)->GetBounds();
    EXPECT_NEAR(b.maxX - b.minX, c.width * kUnits, 1e-6);
    EXPECT_NEAR(b.maxY - b.minY, c.height * kUnits, 1e-6);
  }
}

TEST(PsImporter, TextInFontsThatCannotBeDrawnIsNamed)
{
  const std::string type42 =
      "/Broken 8 dict begin /FontType 42 def /FontMatrix [1 0 0 1 0 0] def\n"
      "/FontBBox [0 0 1 1] def /Encoding StandardEncoding def\n"
      "/CharStrings 2 dict dup begin /.notdef 0 def /A 1 def end def\n";
  const struct
  {
    const char* name;
    std::string font;
    std::string text;
    const char* leftOut;
  } cases[] = {
      {"garbage program", type42 + "/sfnts [<00010000000000000000000000>] def", "(A) show (AA) show",
       "2 texts in a font that cannot be drawn"},
      {"no program", type42, "(A) show", "1 text in a font that cannot be drawn"},
      {"program not strings", type42 + "/sfnts [1 2] def", "(A) true charpath newpath",
       "1 text in a font that cannot be drawn"},
      {"type 1 charstrings",
       "/Broken 8 dict begin /FontType 1 def /FontMatrix [0.001 0 0 0.001 0 0] def\n"
       "/Encoding StandardEncoding def /CharStrings 1 dict dup begin /A <0102> def end def",
       "(A) show", "1 text in a font that cannot be drawn"},
      {"empty string", type42, "() show", nullptr},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    ImportResult r = ImportProgram(c.font + " currentdict end /Broken exch definefont pop\n" +
                                   "/Helvetica 40 selectfont 10 100 moveto (H) show\n" +
                                   "/Broken 40 selectfont 10 10 moveto " + c.text + " (A) stringwidth pop pop");
    ASSERT_TRUE(r.group);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.group->GetChildCount(), 1);
    EXPECT_EQ(r.leftOut, c.leftOut ? std::vector<std::string>{c.leftOut} : std::vector<std::string>{});
  }
}

TEST(PsImporter, ProgramsWithoutTheConventionsRun)
{
  const struct
  {
    const char* name;
    std::string bytes;
    double width;  // points
  } cases[] = {
      {"Bare", "%!\n100 100 moveto 72 0 rlineto 0 36 rlineto closepath fill\n", 72},
      {"PS", "%!PS\n% a plain comment\n/box { 0 0 moveto 0 rlineto 0 exch rlineto closepath } def\n10 50 box fill\n", 50},
      {"NoEndComments", "%!PS-Adobe-3.0\n%%Title: x\n20 20 moveto 30 0 rlineto 0 30 rlineto fill\n", 30},
      {"EmbeddedDocumentLater", "%!\n0 0 moveto 40 0 rlineto 0 40 rlineto fill\n%%BeginDocument: a.eps\n%!PS-Adobe-3.0 EPSF-3.0\n%%EndDocument\n", 40},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    ImportResult r = ImportBytes(c.bytes, "art.ps");
    ASSERT_TRUE(r.group);
    EXPECT_EQ(r.error, 0);
    ASSERT_EQ(r.group->GetChildCount(), 1);
    const CDV_Box2d b = r.group->GetChild(0)->GetBounds();
    EXPECT_NEAR(b.maxX - b.minX, c.width * kUnits, 1e-6);
  }
}

// Ghostscript runs a program without a signature line: one that begins with a comment or a
// definition imports as one with "%!".
TEST(PsImporterFiles, ProgramWithoutSignatureLineImports)
{
  for (const char* program :
       {" %!\n0 0 moveto 72 0 lineto 0 72 lineto fill\n", "% a program\n0 0 moveto 72 0 lineto 0 72 lineto fill\n",
        "/tri { 0 0 moveto 72 0 lineto 0 72 lineto } def tri fill\n"})
  {
    ImportResult r = ImportBytes(program);
    ASSERT_TRUE(r.group) << program;
    EXPECT_EQ(r.error, 0) << program;
    ASSERT_EQ(r.group->GetChildCount(), 1) << program;
    const CDV_Box2d b = r.group->GetChild(0)->GetBounds();
    EXPECT_NEAR(b.maxX - b.minX, 96.0, 1e-6) << program;
  }
}

struct FailCase
{
  const char* name;
  std::string bytes;
  int64_t error;
};

class PsImporterFailTest : public ::testing::TestWithParam<FailCase>
{
};

TEST_P(PsImporterFailTest, AnswersNullWithTheCode)
{
  ImportResult r = ImportBytes(GetParam().bytes);
  EXPECT_FALSE(r.group);
  EXPECT_EQ(r.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PsImporterFailTest,
    ::testing::Values(FailCase{"Pdf", "%PDF-1.4\n1 0 obj << >> endobj\n%%EOF\n", 12},
                      FailCase{"NotPostScript", "hello world\n", 11},
                      FailCase{"NoSignatureAndNoComment", "0 0 moveto 1 0 lineto 0 1 lineto fill\n", 11},
                      FailCase{"HeaderNeverEnds", "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 1 1\n", 0},
                      FailCase{"FailsBeforePainting", std::string(kHeader) + "(x) setlinewidth 0 0 10 10 R fill\n", 2}),
    [](const ::testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

TEST(PsImporter, FailureAfterPaintingKeepsWhatWasPainted)
{
  // After the signature line: two header lines, the definition of R and the first fill; the
  // faulty operator is read as the fifth line (the blank line does not count).
  ImportResult r = ImportProgram("0 0 10 10 R fill\n\n(x) setlinewidth\n0 0 20 20 R fill");
  ASSERT_TRUE(r.group);
  EXPECT_EQ(r.group->GetChildCount(), 1);
  EXPECT_EQ(r.error, 2);
  EXPECT_TRUE(r.partial);
  EXPECT_EQ(r.stopLine, 5);
}

TEST(PsImporter, DosBinaryHeaderIsSkipped)
{
  std::string header("\xC5\xD0\xD3\xC6", 4);
  header.append(26, '\0');
  ImportResult r = ImportBytes(header + kHeader + "0 0 30 30 R fill\n");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 1);
  EXPECT_NEAR(r.group->GetChild(0)->GetBounds().maxX, 40.0, 1e-6);
}

TEST(PsImporter, PathWithInfiniteCoordinatesIsDropped)
{
  ImportResult r = ImportProgram("0 0 moveto 1e308 10 mul 0 lineto 0 10 lineto fill 0 0 10 10 R fill");
  ASSERT_TRUE(r.group);
  ASSERT_EQ(r.group->GetChildCount(), 1);
  EXPECT_NEAR(r.group->GetChild(0)->GetBounds().maxX, 10 * kUnits, 1e-6);
}

// The PDF importer as the fall-back sees it: a group named after its call.
class FakePdfImporter : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObject* ImportFile(const CDV_Path&, uint64_t) override
  {
    ++s_nCalls;
    NoteLeftOut(2, kDV_LeftOutPicture, kDV_LeftOutPictures);
    auto* group = new CDV_VrimObjectGroup();
    group->SetName("from pdf");
    return group;
  }
  static int s_nCalls;
};
int FakePdfImporter::s_nCalls = 0;

struct FallbackCase
{
  const char* name;
  const char* filter;
  std::string bytes;
  int pdfCalls;
  const char* result;  // name of the group, or "" for none
};

class PsImporterFallbackTest : public ::testing::TestWithParam<FallbackCase>
{
protected:
  void SetUp() override
  {
    InstallPostscriptImporter();
    RegisterObjectImporter("pdf", [] { return std::make_unique<FakePdfImporter>(); });
    FakePdfImporter::s_nCalls = 0;
  }
  void TearDown() override { RegisterObjectImporter("pdf", nullptr); }
};

TEST_P(PsImporterFallbackTest, ReachesThePdfImporterWhenItShould)
{
  const FallbackCase& c = GetParam();
  vrimtest::TempDir dir;
  const std::string file = dir.File(std::string("art") + (c.filter + 1));
  ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes));
  int64_t error = 0;
  std::vector<std::string> leftOut = {"stale"};
  std::unique_ptr<CDV_VrimObject> group(ImportPostscriptArtwork(c.filter, CDV_Path(file), 0, error, &leftOut));
  EXPECT_EQ(FakePdfImporter::s_nCalls, c.pdfCalls);
  // What the PDF importer left out of the file comes back with its group.
  EXPECT_EQ(leftOut, std::string(c.result) == "from pdf"
                         ? std::vector<std::string>{"2 pictures in a format that cannot be read"}
                         : std::vector<std::string>{});
  if (std::string(c.result).empty())
  {
    EXPECT_FALSE(group);
  }
  else
  {
    ASSERT_TRUE(group);
    EXPECT_EQ(NameOf(group.get()), c.result);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Filters, PsImporterFallbackTest,
    ::testing::Values(FallbackCase{"AiHoldingPdf", "*.ai", "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n1 0 obj << >> endobj\n", 1, "from pdf"},
                      FallbackCase{"AiNotPostScript", "*.ai", "garbage\n", 1, "from pdf"},
                      FallbackCase{"AiPostScript", "*.ai", std::string(kHeader) + "0 0 5 5 R fill\n", 0, "art.ai"},
                      FallbackCase{"EpsHoldingPdf", "*.eps", "%PDF-1.4\n", 1, "from pdf"},
                      FallbackCase{"EpsNotPostScript", "*.eps", "garbage\n", 0, ""},
                      FallbackCase{"EpsPostScript", "*.eps", std::string(kHeader) + "0 0 5 5 R fill\n", 0, "art.eps"},
                      FallbackCase{"OtherFilter", "*.svg", std::string(kHeader), 0, ""}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST(PsImporter, RegisteredUnderPostscript)
{
  InstallPostscriptImporter();
  std::unique_ptr<CDV_VrimObjectImporter> importer = CreateObjectImporter("postscript");
  ASSERT_TRUE(importer);
  EXPECT_NE(dynamic_cast<CDV_VrimObjectImporterPs*>(importer.get()), nullptr);
  EXPECT_TRUE(importer->CanImportFile(CDV_Path("/nonexistent/x.txt")));
}

}  // namespace ps_importer_test

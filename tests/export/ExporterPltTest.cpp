// The plot file writer: exact files for a square and an empty page, the origin corners, the
// extent of a vertical mat, the curve flattening per quality, numbers in the C locale and the
// failures that leave no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExportPageFixture.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "export/CDV_VrimObjectExporterPlt.h"
#include "geometry/CDV_VrimSubpath.h"

namespace exporter_plt_test {

using exporttest::CountOf;
using exporttest::PageFixture;

namespace {

std::string ExportPlt(PageFixture& f, const std::string& name = "out.plt")
{
  // A failed export is recorded without ending the test, and the text is read back under the same
  // name.
  CDV_VrimObjectExporterPlt exporter;
  EXPECT_TRUE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath(name), &f.m_Options));
  return f.Read(name);
}

}  // namespace

TEST(ExporterPlt, InchSquareGivesTheNinetyThreeByteFile)
{
  PageFixture f;
  f.AddInchSquare();
  const std::string text = ExportPlt(f);
  // The default scale is 1016 plotter units to the inch, so the square from one to two inches runs
  // from 1016 to 2032. The outline returns to its first corner before the pen lifts and goes to
  // 0,0.
  EXPECT_EQ(text,
            "IN;VS32,1;PW0.350,1;P0;PU1016,1016;PD2032,1016;PD2032,2032;PD1016,2032;PD1016,1016;PU0,0;!PG;");
  EXPECT_EQ(text.size(), 93u);
  EXPECT_EQ(f.m_Options.m_dPageWidth, 12.0);
  EXPECT_EQ(f.m_Options.m_dPageHeight, 12.0);
}

TEST(ExporterPlt, EmptyPageGivesTheThirtyThreeByteFile)
{
  PageFixture f;
  const std::string text = ExportPlt(f);
  EXPECT_EQ(text, "IN;VS32,1;PW0.350,1;P0;PU0,0;!PG;");
  EXPECT_EQ(text.size(), 33u);
}

TEST(ExporterPlt, OptionsReachTheHeaderAndTheScale)
{
  PageFixture f;
  f.AddPolygon({{96, 48}, {144, 48}}, false);
  f.m_Options.m_nPenSpeed = 7;
  f.m_Options.m_dPenWidth = 1.25;
  f.m_Options.m_nUnitsPerInch = 40;
  // With 40 units to the inch, 96 design units give 40, 48 give 20 and 144 give 60. The pen width
  // is written with three decimals, the speed as a whole number.
  EXPECT_EQ(ExportPlt(f), "IN;VS7,1;PW1.250,1;P0;PU40,20;PD60,20;PU0,0;!PG;");
}

struct OriginCase
{
  // Values 0 to 3 select a corner of the mat. The cases also pass 7, which has to behave like 0.
  int64_t origin;
  const char* firstMove;
};

class ExporterPltOrigin : public ::testing::TestWithParam<OriginCase>
{
};

TEST_P(ExporterPltOrigin, MapsTheSquaresCornerOnATwelveInchMat)
{
  PageFixture f;
  f.AddInchSquare();
  f.m_Options.m_nOrigin = GetParam().origin;
  const std::string text = ExportPlt(f);
  // The default header "IN;VS32,1;PW0.350,1;P0;" is 23 characters long, so the first pen move
  // starts at index 23. A change to the header's defaults shifts this offset.
  EXPECT_EQ(text.substr(23, std::string(GetParam().firstMove).size()), GetParam().firstMove) << text;
}

// The mat is 12 × 1016 = 12192 units wide and high. Mirroring turns 1016 into 12192 − 1016 = 11176
// and 2032 into 10160: origin 1 mirrors X, 2 mirrors Y and 3 mirrors both.
INSTANTIATE_TEST_SUITE_P(Corners, ExporterPltOrigin,
                         ::testing::Values(OriginCase{0, "PU1016,1016;PD2032,1016;"},
                                           OriginCase{1, "PU11176,1016;PD10160,1016;"},
                                           OriginCase{2, "PU1016,11176;PD2032,11176;"},
                                           OriginCase{3, "PU11176,11176;PD10160,11176;"},
                                           OriginCase{7, "PU1016,1016;PD2032,1016;"}));

TEST(ExporterPlt, VerticalMatExchangesTheExtent)
{
  PageFixture f(12.0, 24.0, kVrimOrientationVertical);
  f.AddInchSquare();
  f.m_Options.m_nOrigin = 3;
  const std::string text = ExportPlt(f);
  // The options are read after the export and hold the extent as shown, 24 wide and 12 high,
  // although the mat was given as 12 × 24.
  EXPECT_EQ(f.m_Options.m_dPageWidth, 24.0);
  EXPECT_EQ(f.m_Options.m_dPageHeight, 12.0);
  // X = 24 × 1016 = 24384 and Y = 12 × 1016 = 12192 mirror the corner (1016, 1016).
  EXPECT_EQ(text.substr(23, 20), "PU23368,11176;PD2235") << text;
}

struct CurveCase
{
  // Qualities 2, 1 and 0 go from fine to coarse. The case with 9 shows that an unknown value is
  // flattened like 0.
  int64_t quality;
  double lengthDesignUnits;
  size_t penDowns;
};

class ExporterPltCurve : public ::testing::TestWithParam<CurveCase>
{
};

TEST_P(ExporterPltCurve, FlattensIntoLengthOverDivisorPieces)
{
  PageFixture f;
  f.AddStraightCurve(96, 96 + GetParam().lengthDesignUnits, 96);
  f.m_Options.m_nCurveQuality = GetParam().quality;
  const std::string text = ExportPlt(f);
  // Each piece of the flattened curve is one PD command, so counting them gives the number of
  // pieces.
  EXPECT_EQ(CountOf(text, "PD"), GetParam().penDowns) << text;
  // One PU travels to the start of the curve and the other is the closing PU0,0. More would mean
  // that the curve was broken up.
  EXPECT_EQ(CountOf(text, "PU"), 2u);
  // The curve ends on its end anchor.
  const std::string end = "PD" + std::to_string(static_cast<int64_t>((96 + GetParam().lengthDesignUnits) * 1016 / 96)) +
                          ",1016;PU0,0;!PG;";
  // The end is truncated to a whole plotter unit: for the short curve 98 × 1016 / 96 = 1037.17
  // becomes 1037. Comparing the tail of the text shows that no rounding of the pieces moves the
  // last point.
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

// 96 design units are 1016 plotter units: 1016 / 10 = 101, / 30 = 33, / 40 = 25; a curve of 2
// design units (21 plotter units) gives fewer than 4 pieces and is raised to 3.
INSTANTIATE_TEST_SUITE_P(Qualities, ExporterPltCurve,
                         ::testing::Values(CurveCase{2, 96.0, 101}, CurveCase{1, 96.0, 33}, CurveCase{0, 96.0, 25},
                                           CurveCase{9, 96.0, 25}, CurveCase{0, 2.0, 3}, CurveCase{2, 2.0, 3}));

TEST(ExporterPlt, CurveDivisors)
{
  EXPECT_EQ(CDV_VrimObjectExporterPlt::CurveDivisor(0), 40);
  EXPECT_EQ(CDV_VrimObjectExporterPlt::CurveDivisor(1), 30);
  EXPECT_EQ(CDV_VrimObjectExporterPlt::CurveDivisor(2), 10);
  // A value below the known range takes the coarse divisor 40, just as one above it does.
  EXPECT_EQ(CDV_VrimObjectExporterPlt::CurveDivisor(-1), 40);
}

TEST(ExporterPlt, PenWidthIsWrittenWithAPointUnderACommaLocale)
{
  vrimtest::ScopedCommaLocale comma;
  if (!comma.Available())
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  PageFixture f;
  EXPECT_EQ(ExportPlt(f), "IN;VS32,1;PW0.350,1;P0;PU0,0;!PG;");
}

TEST(ExporterPlt, HiddenObjectsAreLeftOutAndGroupsWriteTheirChildren)
{
  PageFixture f;
  // If it were written, this line would appear as PU0,0;PD508,0 ahead of the others.
  CDV_VrimObjectShape* hidden = f.AddPolygon({{0, 0}, {48, 0}}, false);
  hidden->SetVisible(false);
  CDV_VrimObjectShape* first = f.AddPolygon({{96, 0}, {192, 0}}, false);
  CDV_VrimObjectShape* second = f.AddPolygon({{0, 96}, {0, 192}}, false);
  // Both shapes are taken off the page before they join the group, since they would otherwise hang
  // under two parents. They are used again right after, so the removal must leave them alive.
  f.m_pPage->GetRoot()->RemoveChild(first, false, nullptr);
  f.m_pPage->GetRoot()->RemoveChild(second, false, nullptr);
  auto* group = new CDV_VrimObjectGroup();
  group->AddChild(first);
  group->AddChild(second);
  // The group's bounds come from its children, so they are computed once both are in and before
  // the page gets the group.
  group->RecomputeBoundsFromChildren();
  f.m_pPage->GetRoot()->AddChild(group);
  // The children come out in the order they were added, each with its own pen-up move, and the
  // group itself adds no command.
  EXPECT_EQ(ExportPlt(f), "IN;VS32,1;PW0.350,1;P0;PU1016,0;PD2032,0;PU0,1016;PD0,2032;PU0,0;!PG;");
}

TEST(ExporterPlt, NullPageFailsAndWritesNothing)
{
  PageFixture f;
  CDV_VrimObjectExporterPlt exporter;
  EXPECT_FALSE(exporter.Export(&f.m_Document, nullptr, f.FilePath("none.plt"), &f.m_Options));
  // The return value alone would not show a half-written file, so the folder is checked too.
  EXPECT_FALSE(std::filesystem::exists(f.m_Dir.File("none.plt")));
}

TEST(ExporterPlt, UnwritableTargetFails)
{
  PageFixture f;
  f.AddInchSquare();
  CDV_VrimObjectExporterPlt exporter;
  EXPECT_FALSE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath("missing/out.plt"), &f.m_Options));
  // A folder of that name cannot be replaced by the file: it stays as it was.
  ASSERT_TRUE(vrimtest::WriteBytes(f.m_Dir.File("taken.plt/keep"), "old"));
  EXPECT_FALSE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath("taken.plt"), &f.m_Options));
  EXPECT_EQ(f.Read("taken.plt/keep"), "old");
}

TEST(ExporterPlt, BlackoutStylesLeaveTheirHolesOut)
{
  for (int style : {0, 2, 3}) {
    PageFixture f;
    CDV_VrimObjectShape* shape = f.AddPolygon({{0, 0}, {96, 0}}, false);
    CDV_VrimPathList& list = shape->GetOwnPathList();
    // AddPolygon has made the first subpath. This adds a second open line, 96 units below it, to
    // the same shape.
    list.MoveTo(0, 0, 96);
    list.LineTo(96, 96);
    list.EndSubpath(0);
    shape->RecomputeBoundsFromPaths();
    ASSERT_EQ(list.GetSubpathCount(), 2);
    // The containment marks are set by hand, because two parallel lines don't enclose each other.
    // The test thus depends on the marks and the style, not on geometry.
    list.GetSubpath(0)->m_nContainment = CDV_VrimSubpath::kOuter;
    list.GetSubpath(1)->m_nContainment = CDV_VrimSubpath::kInner;
    shape->m_nStyle = style;
    // Style 0 writes both subpaths, while styles 2 and 3 drop the one marked as inner.
    const std::string text = ExportPlt(f);
    if (style == 0)
      EXPECT_EQ(text, "IN;VS32,1;PW0.350,1;P0;PU0,0;PD1016,0;PU0,1016;PD1016,1016;PU0,0;!PG;");
    else
      EXPECT_EQ(text, "IN;VS32,1;PW0.350,1;P0;PU0,0;PD1016,0;PU0,0;!PG;") << style;
  }
}

TEST(ExporterPlt, VerticalMatCutAreaRunsAcrossItsLongSide)
{
  // A 12 × 24 mat shown vertical is 24 inches wide: a square 20 inches from the left is inside
  // the cut area and comes out whole.
  PageFixture f(12.0, 24.0, kVrimOrientationVertical);
  // 1920 / 96 = 20 inches give 20320 plotter units and 21 inches give 21336. Both exceed 12
  // inches, so a cut area that kept the unturned width would lose the square.
  f.AddPolygon({{1920, 96}, {2016, 96}, {2016, 192}, {1920, 192}}, true);
  EXPECT_EQ(ExportPlt(f),
            "IN;VS32,1;PW0.350,1;P0;PU20320,1016;PD21336,1016;PD21336,2032;PD20320,2032;PD20320,1016;PU0,0;!PG;");
}

}  // namespace exporter_plt_test

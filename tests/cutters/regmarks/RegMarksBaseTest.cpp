/*
 * Checks the registration marks of a cut job and the placement transform worked out from them. The
 * first tests take the mark settings through their setters, copies, preferences, project
 * attributes and type names, and check which mark shapes survive clearing and copying. The
 * correction tests store expected corner positions, set measured ones and run ApplyMarkCorrection,
 * or call the calculation functions directly with points in inches. ApplyMarkCorrection leaves its
 * result in a transform shared by the whole program, and the hook that supplies the cutter's units
 * is shared too, so the test that sets the hook clears it at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_FileTypes.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/TestSupport.h"

namespace reg_marks_base_test {

namespace {

// Coordinates are in document units, 96 to the inch, so 96 is 1 inch and 48 half an inch. The
// callers put the plain pointer into a marks object and do not delete it themselves.
CDV_VrimObjectShape* NewSquare(double left, double top, double side)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, left + side, top + side});
    // The rectangle went straight into the path list, so the bounds have to be worked out again
    // before anything measures the shape.
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// Exposes the protected correction step.
class TestMarks : public CDV_VrimRegMarksBase
{
public:
    using CDV_VrimRegMarksBase::ApplyMarkCorrection;
    using CDV_VrimRegMarksBase::CDV_VrimRegMarksBase;
    using CDV_VrimRegMarksBase::StoreExpected;
};

}  // namespace

TEST(RegMarksBase, ConstructionValues)
{
    CDV_VrimRegMarksBase marks;
    EXPECT_EQ(marks.GetMarkType(), 0);
    EXPECT_EQ(marks.GetSize(), 20.0);
    EXPECT_EQ(marks.GetThick(), 0.25);
    EXPECT_EQ(marks.GetOffset(), 0.25);
    EXPECT_EQ(marks.GetSensitivity(), 19);
    EXPECT_EQ(marks.GetSegmentX(), 500.0);
    EXPECT_EQ(marks.GetMarginLeft(), 0.625);
    EXPECT_TRUE(marks.m_bProgramStartsScan);
    EXPECT_TRUE(marks.m_bNameMarks);
    EXPECT_TRUE(marks.GetRebuildMarks());
    EXPECT_EQ(marks.m_nFieldVisibility, 31);
    EXPECT_FALSE(marks.IsShown());
}

TEST(RegMarksBase, RangeCheckedSetters)
{
    CDV_VrimRegMarksBase marks;
    // The limits themselves are allowed: 2 and 100 pass, 1.9 does not. A refused value returns
    // false and leaves the earlier one in place.
    EXPECT_FALSE(marks.SetSize(1.9));
    EXPECT_EQ(marks.GetSize(), 20.0);
    EXPECT_TRUE(marks.SetSize(2.0));
    EXPECT_TRUE(marks.SetSize(100.0));
    EXPECT_EQ(marks.GetSize(), 100.0);
    EXPECT_FALSE(marks.SetSensitivity(25));
    EXPECT_TRUE(marks.SetSensitivity(-24));
    EXPECT_EQ(marks.GetSensitivity(), -24);
    EXPECT_TRUE(marks.SetSegmentX(0.0));
    EXPECT_FALSE(marks.SetSegmentX(-0.1));
    EXPECT_EQ(marks.GetSegmentX(), 0.0);
    EXPECT_FALSE(marks.SetThick(5.01));
    // NAN compares false with both limits. The check must therefore accept what lies inside the
    // range; one that only rejected what is below or above would let it through.
    EXPECT_FALSE(marks.SetOffset(NAN));
    EXPECT_FALSE(marks.SetMarginTop(4.01));
    EXPECT_TRUE(marks.SetMarginTop(0.3));
}

TEST(RegMarksBase, BarcodeTextSetsTheRebuildFlagOnlyWhenItChanges)
{
    CDV_VrimRegMarksBase marks;
    // The flag is true on a new object, so it has to be cleared before a change can be seen.
    marks.SetRebuildMarks(false);
    // True means that the text was accepted, not that it changed. A new object's text is already
    // empty, so the flag stays off.
    EXPECT_TRUE(marks.SetBarcodeText(CDV_String("")));
    EXPECT_FALSE(marks.GetRebuildMarks());
    marks.SetBarcodeText(CDV_String("Job"));
    EXPECT_TRUE(marks.GetRebuildMarks());
    marks.SetRebuildMarks(false);
    marks.SetBarcodeText(CDV_String("Job"));
    EXPECT_FALSE(marks.GetRebuildMarks());
}

TEST(RegMarksBase, FitsInRectChecksTheOuterEdgesOfEachCorner)
{
    CDV_VrimRegMarksBase marks;
    // With no marks there is nothing to check, and any rectangle fits.
    EXPECT_TRUE(marks.FitsInRect(0, 0, 1, 1));
    // A 0.5-inch mark at (1, 1) inches.
    marks.m_pMarkTL = NewSquare(96, 96, 48);
    // The arguments are left, top, right and bottom in inches. Touching an edge counts as fitting,
    // and moving the left edge to 1.01 already cuts into the mark.
    EXPECT_TRUE(marks.FitsInRect(1.0, 1.0, 2.0, 2.0));   // on the left edge
    EXPECT_FALSE(marks.FitsInRect(1.01, 1.0, 2.0, 2.0));
    // The bottom-right mark is held against the right and bottom edges. It ends at 96 + 48 = 144
    // units, which is 1.5 inches, so 1.49 is too narrow.
    marks.m_pMarkBR = NewSquare(96, 96, 48);
    EXPECT_TRUE(marks.FitsInRect(0, 0, 1.5, 1.5));
    EXPECT_FALSE(marks.FitsInRect(0, 0, 1.49, 1.5));
}

TEST(RegMarksBase, ClearMarksWithFlagOneKeepsFourCodeObjects)
{
    CDV_VrimRegMarksBase marks;
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (CDV_VrimObject*& code : marks.m_pCodeObjects)
        code = NewSquare(0, 0, 1);
    marks.m_pMarkTL = NewSquare(0, 0, 1);
    marks.m_vSegmentMarksX1.push_back(NewSquare(0, 0, 1));
    marks.m_vSegmentPointsX1.push_back({1, 2});
    // Flag 1 deletes the corner marks, the segment marks with their points, and the code objects
    // at 2 and 3; the other code objects stay. Flag 0, used below, removes those as well.
    marks.ClearMarks(1);
    int kept = 0;
    for (CDV_VrimObject* code : marks.m_pCodeObjects)
        kept += code != nullptr;
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(marks.m_pCodeObjects[2], nullptr);
    EXPECT_EQ(marks.m_pCodeObjects[3], nullptr);
    EXPECT_EQ(marks.m_pMarkTL, nullptr);
    EXPECT_TRUE(marks.m_vSegmentMarksX1.empty());
    EXPECT_TRUE(marks.m_vSegmentPointsX1.empty());
    marks.ClearMarks(0);
    for (CDV_VrimObject* code : marks.m_pCodeObjects)
        EXPECT_EQ(code, nullptr);
}

TEST(RegMarksBase, CopiesTakeValuesButNotMarks)
{
    CDV_VrimRegMarksBase marks;
    marks.SetSize(30.0);
    marks.m_pMarkTL = NewSquare(0, 0, 1);
    // A copy takes the settings and starts with no marks, so no shape ends up with two owners.
    CDV_VrimRegMarksBase copy(marks);
    EXPECT_EQ(copy.GetSize(), 30.0);
    EXPECT_EQ(copy.m_pMarkTL, nullptr);
    CDV_VrimRegMarksBase other;
    other.m_pMarkTR = NewSquare(0, 0, 1);
    // Assignment follows the same rule from the other side: the target keeps the marks it has and
    // does not gain the source's top-left one.
    other = marks;
    EXPECT_EQ(other.GetSize(), 30.0);
    EXPECT_NE(other.m_pMarkTR, nullptr);   // its own marks stay
    EXPECT_EQ(other.m_pMarkTL, nullptr);
}

TEST(RegMarksBase, PreferencesRoundTripAndClampOnRead)
{
    vrimtest::TempDir dir;
    vrimtest::ScopedEnv env("XDG_CONFIG_HOME", dir.Str());
    // The managers are reset after the variable is set, so that the preferences are opened in the
    // temporary folder and not taken from an earlier test. The reset at the end runs while that
    // folder still exists.
    CDV_PrefsManager::ResetAllForTesting();
    CDV_PrefsManager prefs("com.example.regmarks");
    CDV_VrimRegMarksBase marks;
    marks.SetOffset(0.5);
    marks.SetSize(12.0);
    marks.SetThick(0.5);
    marks.SetUseSegmentsX(true);
    marks.SetUseSegmentsY(true);
    marks.SetSegmentX(250.0);
    marks.SetSegmentY(300.0);
    marks.SetSensitivity(-7);
    marks.SetOffsetType(2);
    marks.SetBarcodeKind(2);
    marks.WritePrefs("cut1", prefs);
    EXPECT_TRUE(prefs.HasKey("cut1_offset_type"));
    EXPECT_TRUE(prefs.HasKey("cut1_seg_marks_y"));

    CDV_VrimRegMarksBase read;
    // A value different from the 2 of the written object. It is still 1 after reading, so
    // ReadPrefs does not bring the barcode kind across.
    read.SetBarcodeKind(1);
    read.ReadPrefs("cut1", prefs);
    EXPECT_EQ(read.GetOffset(), 0.5);
    EXPECT_EQ(read.GetSize(), 12.0);
    EXPECT_EQ(read.GetThick(), 0.5);
    EXPECT_TRUE(read.UsesSegmentsX());
    EXPECT_TRUE(read.UsesSegmentsY());
    EXPECT_EQ(read.GetSegmentX(), 250.0);
    EXPECT_EQ(read.GetSegmentY(), 300.0);
    EXPECT_EQ(read.GetSensitivity(), -7);
    EXPECT_EQ(read.GetOffsetType(), 2);
    EXPECT_EQ(read.GetBarcodeKind(), 1);

    // Stray values are brought into the set's ranges.
    prefs.SetDouble("cut1_size", 1e9);
    prefs.SetDouble("cut1_thick", 0.0);
    prefs.SetLong("cut1_sens", 99);
    prefs.SetInt("cut1_offset_type", 7);
    read.ReadPrefs("cut1", prefs);
    EXPECT_EQ(read.GetOffsetType(), 2);
    EXPECT_EQ(read.GetSize(), 100.0);
    EXPECT_EQ(read.GetThick(), 0.1);
    EXPECT_EQ(read.GetSensitivity(), 24);
    CDV_PrefsManager::ResetAllForTesting();
}

TEST(RegMarksBase, ProjectAttributesLeaveTheLastQuoteOpen)
{
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    // Without the header the text holds nothing but the attributes.
    options.m_bHeader = false;
    CDV_XmlWriterMemory writer;
    ASSERT_TRUE(writer.Open(options));
    CDV_VrimRegMarksBase marks;
    marks.SetOffsetType(1);
    marks.SetUseSegmentsY(true);
    marks.SetBarcodeNumber(42);
    // The output stops after the number of the last attribute, with no closing quote. A caller
    // that writes on has to supply the quote itself.
    marks.WriteProjectAttributes(writer);
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(writer.GetText(),
              "ty=\"p\" mg=\"0.25\" sz=\"20\" th=\"0.25\" usx=\"false\" sx=\"500\" usy=\"true\" sy=\"500\" "
              "scc=\"false\" sen=\"19\" ubc=\"false\" bc=\"42\n");
}

TEST(RegMarksBase, MarkTypeNamesCoverEveryLayout)
{
    // The position in this list is the type number, so the order must stay as it is.
    const char* names[] = {"2", "3t", "3b", "4", "1tl", "1tr", "1bl", "1br",
                           "paper", "2tl", "2bl", "3ta", "opos", "3tbr", "3bbr", "4c"};
    for (int32_t i = 0; i < 16; ++i) {
        EXPECT_STREQ(GetRegMarkTypeName(i), names[i]);
        int32_t back = -1;
        EXPECT_TRUE(RegMarkTypeFromName(names[i], back));
        EXPECT_EQ(back, i);
    }
    int32_t type = -1;
    // A number in digits is accepted as well, up to 15. Names come first, though: "2" is the name
    // of type 0 and "4" that of type 3, as the loop above shows.
    EXPECT_TRUE(RegMarkTypeFromName("12", type));
    EXPECT_EQ(type, 12);
    EXPECT_FALSE(RegMarkTypeFromName("16", type));
    EXPECT_FALSE(RegMarkTypeFromName("", type));
    EXPECT_EQ(GetRegMarkTypeName(16), nullptr);
}

// ---------------------------------------------------------------- correction

namespace {

// Expected marks of a 10 x 8 inch rectangle at (1, 1), in device units of 1016 per inch.
void StoreRectangle(TestMarks& marks)
{
    // Positions go in at 96 units per inch and are kept in device units: 11 * 96 becomes 11 *
    // 1016.
    marks.StoreExpected(CDV_VrimRegMarksBase::kTL, 96, 96);
    marks.StoreExpected(CDV_VrimRegMarksBase::kTR, 11 * 96, 96);
    marks.StoreExpected(CDV_VrimRegMarksBase::kBL, 96, 9 * 96);
    marks.StoreExpected(CDV_VrimRegMarksBase::kBR, 11 * 96, 9 * 96);
}

void MeasureAsExpected(TestMarks& marks)
{
    for (int i = 0; i < 4; ++i)
        marks.m_ptMeasured[i] = marks.GetExpected(i);
}

// Leaves out the bottom-left corner. The top-right one is shared by both sides: with top-left it
// gives the width, with bottom-right the height.
constexpr unsigned kThreeTop = kVrimCornerTL | kVrimCornerTR | kVrimCornerBR;

}  // namespace

TEST(CutCorrection, EqualMarksGiveTheIdentity)
{
    TestMarks marks;
    StoreRectangle(marks);
    EXPECT_DOUBLE_EQ(marks.GetExpected(CDV_VrimRegMarksBase::kTR).x, 11 * 1016.0);
    MeasureAsExpected(marks);
    // A calibration far from the identity, so that any of it leaking into the placement transform
    // would show in the checks below.
    SetCutCalibrationTransform(1, 1, 1.05, 1.05, 3, 0, 0);
    ASSERT_TRUE(marks.ApplyMarkCorrection(kThreeTop, false));
    const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
    EXPECT_DOUBLE_EQ(t.m_dOffsetX, 0.0);
    EXPECT_DOUBLE_EQ(t.m_dScaleX, 1.0);
    EXPECT_DOUBLE_EQ(t.m_dScaleY, 1.0);
    EXPECT_DOUBLE_EQ(t.m_dRotation, 0.0);
    // The centre is in inches again: halfway between 1 and 11 is 6, and between 1 and 9 is 5.
    EXPECT_DOUBLE_EQ(t.m_dCenterX, 6.0);
    EXPECT_DOUBLE_EQ(t.m_dCenterY, 5.0);
    ResetCutCalibrationTransform();
}

TEST(CutCorrection, OneDegreeLargerMeasuredAngleGivesMinusOne)
{
    // TL lies at 170 degrees from TR as expected and at 171 degrees as measured.
    const double e = 170.0 / kVrimDegreesPerRadian, m = 171.0 / kVrimDegreesPerRadian;
    // The top-left point is placed on a circle of radius 10 around the top-right one. Only the
    // angle differs between the two sets, not the length.
    const CDV_VrimCutPoint expected[4] = {{11 + 10 * std::cos(e), 1 + 10 * std::sin(e)}, {11, 1}, {1, 9}, {11, 9}};
    const CDV_VrimCutPoint measured[4] = {{11 + 10 * std::cos(m), 1 + 10 * std::sin(m)}, {11, 1}, {1, 9}, {11, 9}};
    CDV_VrimCutPlacementTransform t;
    ASSERT_TRUE(CalculateThreeMarkCorrection(expected, measured, kThreeTop, t));
    // The rotation is the expected angle minus the measured one: 170 - 171 = -1.
    EXPECT_NEAR(t.m_dRotation, -1.0, 1e-9);
}

TEST(CutCorrection, ATurnAcrossTheHalfTurnIsStoredAsThePlainDifference)
{
    // Expected TL-to-TR angle just below +180 degrees, measured just above -180: -2 degrees.
    const double e = 179.0 / kVrimDegreesPerRadian, m = -179.0 / kVrimDegreesPerRadian;
    CDV_VrimCutPoint expected[4] = {{10 * std::cos(e), 10 * std::sin(e)}, {0, 0}, {0, 0}, {0, 8}};
    CDV_VrimCutPoint measured[4] = {{10 * std::cos(m), 10 * std::sin(m)}, {0, 0}, {0, 0}, {0, 8}};
    CDV_VrimCutPlacementTransform t;
    ASSERT_TRUE(CalculateThreeMarkCorrection(expected, measured, kThreeTop, t));
    // 179 - (-179) = 358. The difference is not brought into the range of a half turn either way,
    // so code that compares or limits the rotation has to expect such values.
    EXPECT_NEAR(t.m_dRotation, 358.0, 1e-9);
}

TEST(CutCorrection, CoincidentOrWildMarksKeepTheIdentity)
{
    TestMarks marks;
    StoreRectangle(marks);
    MeasureAsExpected(marks);
    // With both top corners in one place the expected width is zero, and no scale or angle can be
    // taken from it.
    marks.m_ptExpected[CDV_VrimRegMarksBase::kTR] = marks.m_ptExpected[CDV_VrimRegMarksBase::kTL];
    SetCutCalibrationTransform(1, 1, 1.05, 1.05, 3, 0, 0);
    EXPECT_FALSE(marks.ApplyMarkCorrection(kThreeTop, false));
    EXPECT_EQ(marks.GetCorrectionError(), "marks could not be used");
    // A failed correction must leave the identity behind, neither a half-computed transform nor
    // the calibration.
    EXPECT_EQ(CutPlacementTransform().m_dScaleX, 1.0);
    EXPECT_EQ(CutPlacementTransform().m_dOffsetX, 0.0);

    StoreRectangle(marks);
    MeasureAsExpected(marks);
    marks.m_ptMeasured[CDV_VrimRegMarksBase::kTR].x = NAN;
    EXPECT_FALSE(marks.ApplyMarkCorrection(kThreeTop, false));
    MeasureAsExpected(marks);
    marks.m_ptMeasured[CDV_VrimRegMarksBase::kTR].x *= 2.0;   // twice as wide: no print does that
    EXPECT_FALSE(marks.ApplyMarkCorrection(kThreeTop, false));
    MeasureAsExpected(marks);
    // A good run after the failures succeeds and also empties the error text.
    EXPECT_TRUE(marks.ApplyMarkCorrection(kThreeTop, false));
    EXPECT_TRUE(marks.GetCorrectionError().empty());
}

TEST(CutCorrection, LayoutsWithoutTheTopRightCornerUseTheCornersKept)
{
    const CDV_VrimCutPoint expected[4] = {{1, 1}, {11, 1}, {1, 9}, {11, 9}};
    // Measured: moved by (0.1, 0.2); TR was never measured.
    CDV_VrimCutPoint measured[4] = {{1.1, 1.2}, {0, 0}, {1.1, 9.2}, {11.1, 9.2}};
    CDV_VrimCutPlacementTransform t;
    // Without the top-right corner the bottom-left one joins the two sides. The unmeasured corner
    // holds (0, 0) and would spoil the result if it were read.
    ASSERT_TRUE(CalculateThreeMarkCorrection(expected, measured, kVrimCornerTL | kVrimCornerBL | kVrimCornerBR, t));
    EXPECT_NEAR(t.m_dOffsetX, 0.1, 1e-12);
    EXPECT_NEAR(t.m_dOffsetY, 0.2, 1e-12);
    EXPECT_NEAR(t.m_dScaleX, 1.0, 1e-12);
    EXPECT_NEAR(t.m_dScaleY, 1.0, 1e-12);
    EXPECT_NEAR(t.m_dRotation, 0.0, 1e-12);
    // Two opposite corners are not enough; three are needed.
    EXPECT_FALSE(CalculateThreeMarkCorrection(expected, measured, kVrimCornerTL | kVrimCornerBR, t));
}

TEST(CutCorrection, PositionsAreConvertedWithTheUnitsTheyWereRecordedIn)
{
    // Different units for the two axes, so that a mix-up of x and y would show. The hook has to be
    // in place before StoreRectangle, which converts with the units valid at that moment.
    GetRegMarksHooks().getCutterUnits = [](CDV_VrimCutter*, double* x, double* y) {
        *x = 100.0;
        *y = 200.0;
    };
    TestMarks marks;
    StoreRectangle(marks);
    EXPECT_DOUBLE_EQ(marks.GetExpected(CDV_VrimRegMarksBase::kBR).y, 9 * 200.0);
    MeasureAsExpected(marks);
    for (int i = 0; i < 4; ++i)
        marks.m_ptMeasured[i].x += 10.0;   // 0.1 inch at 100 units per inch
    ASSERT_TRUE(marks.ApplyMarkCorrection(kThreeTop, false));
    EXPECT_NEAR(CutPlacementTransform().m_dOffsetX, 0.1, 1e-12);
    EXPECT_NEAR(CutPlacementTransform().m_dCenterY, 5.0, 1e-12);
    // The hook is shared, and if it stayed set, later tests would convert with 100 and 200 instead
    // of 1016.
    GetRegMarksHooks().getCutterUnits = nullptr;
    ResetCutCalibrationTransform();
}

TEST(CutCorrection, FourMarksPrintTheScaleLines)
{
    const CDV_VrimCutPoint expected[4] = {{1, 1}, {11, 1}, {1, 9}, {11, 9}};
    // The width grows from 10 to 10.1 and the height from 8 to 8.08, so both scales are 1.01.
    const CDV_VrimCutPoint measured[4] = {{1, 1}, {11.1, 1}, {1, 9.08}, {11.1, 9.08}};
    CDV_VrimCutPlacementTransform t;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(CalculateFourMarkCorrection(expected, measured, t));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "SCALE old 1.010000, 1.010000\nSCALE new 1.010000, 1.010000\n");
    EXPECT_NEAR(t.m_dScaleX, 1.01, 1e-12);
    // The centre moves from (1 + 11) / 2 = 6 to (1 + 11.1) / 2 = 6.05.
    EXPECT_NEAR(t.m_dOffsetX, 0.05, 1e-12);
}

}  // namespace reg_marks_base_test

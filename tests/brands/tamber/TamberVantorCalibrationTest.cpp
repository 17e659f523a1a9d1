// The Tamber Vantor laser windows' arithmetic: the editors' units and range, the laser move,
// the mat origin and the "3b" top-right mark.
#include <gtest/gtest.h>

#include "brands/tamber/internal/CDV_VrimTamberVantorCalibration.h"

namespace tamber_vantor_calibration_test {

TEST(TamberVantorEditors, AcceptTwoThousandUnitsEitherWayAndNoMore)
{
  struct Row
  {
    double shown;
    int unit;
    bool accepted;
    int64_t units;
  };
  const Row rows[] = {{2000, kVrimTamberVantorDeviceUnits, true, 2000},
                      {-2000, kVrimTamberVantorDeviceUnits, true, -2000},
                      {2001, kVrimTamberVantorDeviceUnits, false, 0},
                      {-2001, kVrimTamberVantorDeviceUnits, false, 0},
                      {2000.4, kVrimTamberVantorDeviceUnits, true, 2000},
                      {2000.5, kVrimTamberVantorDeviceUnits, false, 0},
                      {-12.5, kVrimTamberVantorDeviceUnits, true, -13},
                      {1.0, kVrimTamberVantorInch, true, 1016},
                      {1.968, kVrimTamberVantorInch, true, 1999},
                      {1.969, kVrimTamberVantorInch, false, 0},
                      {25.4, kVrimTamberVantorMillimetre, true, 1016},
                      {-50.1, kVrimTamberVantorMillimetre, false, 0}};
  for (const Row& row : rows)
  {
    int64_t units = 0;
    EXPECT_EQ(ParseTamberVantorOffset(row.shown, row.unit, 1016.0, units), row.accepted) << row.shown;
    EXPECT_EQ(units, row.units) << row.shown;
  }
  int64_t units = 7;
  EXPECT_FALSE(ParseTamberVantorOffset(1.0, kVrimTamberVantorInch, 0.0, units));
  EXPECT_EQ(units, 7);
}

TEST(TamberVantorEditors, ShowTheStoredValueInEachUnit)
{
  EXPECT_EQ(FormatTamberVantorOffset(508, kVrimTamberVantorInch, 1016.0), "0.500");
  EXPECT_EQ(FormatTamberVantorOffset(508, kVrimTamberVantorMillimetre, 1016.0), "12.700");
  EXPECT_EQ(FormatTamberVantorOffset(-508, kVrimTamberVantorDeviceUnits, 1016.0), "-508");
  int64_t back = 0;
  ASSERT_TRUE(ParseTamberVantorOffset(12.7, kVrimTamberVantorMillimetre, 1016.0, back));
  EXPECT_EQ(back, 508);
}

TEST(TamberVantorLaser, TheOffsetGrowsByTheHeadsMoveNotByItsPosition)
{
  int64_t lx = 100, ly = -40;
  ApplyTamberVantorLaserMove(5000, 6000, 5120, 5950, lx, ly);
  EXPECT_EQ(lx, 220);
  EXPECT_EQ(ly, -90);
}

TEST(TamberVantorMatOrigin, StoresBoyOnlyAboveTheLaserLine)
{
  struct Row
  {
    int64_t y;
    int64_t boy;
  };
  for (const Row& row : {Row{301, 1}, Row{300, 0}, Row{250, 0}, Row{340, 40}})
  {
    int64_t box = 0, boy = -1;
    ComputeTamberVantorMatOrigin(90, row.y, 120, 300, box, boy);
    EXPECT_EQ(box, -30) << row.y;
    EXPECT_EQ(boy, row.boy) << row.y;
  }
}

TEST(TamberVantorMarks, ThreeBDerivesTheTopRightMark)
{
  const double tl[2] = {100, 5000}, bl[2] = {120, 200}, br[2] = {4020, 230};
  double tr[2] = {0, 0};
  DeriveTamberVantorTopRight(tl, bl, br, tr);
  EXPECT_EQ(tr[0], 4000.0);
  EXPECT_EQ(tr[1], 5030.0);
}

}  // namespace tamber_vantor_calibration_test

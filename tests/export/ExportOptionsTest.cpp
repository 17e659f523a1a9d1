/*
 * Checks the shared export options record and the exporter base class: the init function
 * overwrites a changed record with the defaults, two flag names reach the same storage, and the
 * base exporter reports failure.
 */
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimObjectExporter.h"

#include <gtest/gtest.h>

#include "foundation/CDV_Path.h"

namespace export_options_test {

TEST(ExportOptions, InitRestoresEveryDefault)
{
  CDV_VrimExportOptions options;
  // Five fields are changed first, so that the defaults below prove a reset and not just a fresh
  // record.
  options.m_dDpi = 300.0;
  options.m_bDesignSpaceCompatible = 1;
  options.m_nPenSpeed = 5;
  options.m_dCutZ = -1.0;
  options.m_bTiled = 1;
  InitExporterOptions(&options);
  EXPECT_EQ(options.m_dDpi, 72.0);
  EXPECT_EQ(options.m_bSelectionOnly, 0);
  EXPECT_EQ(options.m_bRegMarks, 0);
  EXPECT_EQ(options.m_bMachineSvg, 0);
  EXPECT_EQ(options.m_bSpotColor, 0);
  EXPECT_EQ(options.m_dPageWidth, 1.0);
  EXPECT_EQ(options.m_dPageHeight, 1.0);
  EXPECT_EQ(options.m_dPenWidth, 0.35);
  EXPECT_EQ(options.m_nPenSpeed, 32);
  EXPECT_EQ(options.m_nUnitsPerInch, 1016);
  EXPECT_EQ(options.m_nOrigin, 0);
  EXPECT_EQ(options.m_nCurveQuality, 1);
  EXPECT_EQ(options.m_nUnits, 0);
  EXPECT_EQ(options.m_nFeedRate, 1000);
  EXPECT_EQ(options.m_dTravelZ, 2.0);
  EXPECT_EQ(options.m_dCutZ, 2.0);
  EXPECT_EQ(options.m_bTiled, 0);
  EXPECT_EQ(options.m_pTiles, nullptr);
}

// A write through one name is read back through the other, so code cannot set the two flags
// independently.
TEST(ExportOptions, CompatibleFlagIsOneByteUnderBothNames)
{
  CDV_VrimExportOptions options;
  options.m_bDesignSpaceCompatible = 1;
  EXPECT_EQ(options.m_bMachineSvg, 1);
}

TEST(ObjectExporter, BaseWritesNothing)
{
  CDV_VrimObjectExporter exporter;
  CDV_VrimExportOptions options;
  // The base returns false even with null for the first two arguments, and without needing a
  // usable path.
  EXPECT_FALSE(exporter.Export(nullptr, nullptr, CDV_Path("/nonexistent/x.svg"), &options));
}

}  // namespace export_options_test

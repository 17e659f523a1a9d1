// The DXF importer.
#include <gtest/gtest.h>

#include "import/dxf/CDV_VrimObjectImporterDxf.h"

TEST(DxfImporter, UnitsCanBeLocked)
{
  CDV_VrimObjectImporterDxf importer;
  EXPECT_EQ(importer.m_nUnits, 1);
  importer.SetUnits(4, true);
  EXPECT_EQ(importer.m_nUnits, 4);
  EXPECT_TRUE(importer.m_bUnitsLocked);
}

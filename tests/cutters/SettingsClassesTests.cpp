// The settings classes of the HP-GL families: constructor values, SetDefaults rows, mark sets,
// presets and the operations of single models.
#include <gtest/gtest.h>

#include "TestCutter.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace settings_classes_tests {

using namespace devtest;

// Builds settings records directly on a test cutter, runs SetDefaults on them and compares the
// fields with the values expected for each model. The argument of SetDefaults selects which groups
// of fields are written, so a test can refresh everything or one group alone. Related models are
// set side by side where one of them departs from the other's values.
TEST(HpglSettings, SignKeyDefaults)
{
  TestCutter cutter;
  CDV_VrimCutterSettings_SignKeySK s(&cutter, "SK");
  s.SetDefaults(kVrimAllDefaults);
  EXPECT_EQ(s.m_nUnitsPerInchX, 800);
  EXPECT_EQ(s.m_nUnitsPerInchDefault, 800);
  EXPECT_EQ(s.m_nConnectionKinds, kVrimConnUsb | kVrimConnPrinter);
  EXPECT_EQ(s.m_SerialLine.m_nBaudRate, 38400);
  EXPECT_EQ(s.m_nAfterCut, 1);
  EXPECT_EQ(s.m_nLaserOffsetX, 682);
  EXPECT_EQ(s.m_nLaserOffsetY, 972);
  EXPECT_TRUE(s.m_bUseSoftwareSpeed);
  EXPECT_EQ(s.m_nCommandLanguage, 1);
  // The mask picks out bits 0, 1, 2 and 15, which must all be set; the other bits are not checked.
  EXPECT_EQ(s.m_nDialogFeatures & 0x8007u, 0x8007u);
  EXPECT_EQ(s.GetRegMarkMode(), 1);
  EXPECT_EQ(s.GetCopiesAxisKind(), 4);
}

TEST(HpglSettings, VicSignSubModelsHaveNoLaserOffset)
{
  TestCutter cutter;
  CDV_VrimCutterSettings_VicSign family(&cutter, "VicSign");
  // The family record is the contrast: it gets 445 where this sub-model gets 0 from the same call.
  CDV_VrimCutterSettings_VicSignHL hl(&cutter, "HL");
  family.SetDefaults(kVrimAllDefaults);
  hl.SetDefaults(kVrimAllDefaults);
  EXPECT_EQ(family.m_nDefaultLaserOffsetX, 445);
  EXPECT_EQ(family.m_nLaserOffsetY, 445);
  EXPECT_EQ(hl.m_nDefaultLaserOffsetX, 0);
  EXPECT_EQ(hl.m_nLaserOffsetY, 0);
  EXPECT_EQ(hl.m_nCutMode, 1);
}

TEST(HpglSettings, HpglBaseLaserOffset)
{
  TestCutter cutter;
  CDV_VrimCutterSettings_Hpgl s(&cutter, "Base");
  s.SetDefaults(kVrimAllDefaults);
  EXPECT_EQ(s.m_nDefaultLaserOffsetX, 572);
  EXPECT_EQ(s.m_nDefaultLaserOffsetY, 952);
  // The offset in use is filled along with its default, so a fresh record starts with both equal.
  EXPECT_EQ(s.m_nLaserOffsetX, 572);
  EXPECT_EQ(s.m_nLaserOffsetY, 952);
}

TEST(HpglSettings, MarshAndStencilExpress)
{
  TestCutter cutter;
  CDV_VrimCutterSettings_Marsh marsh(&cutter, "Marsh");
  CDV_VrimCutterSettings_MarshStencilExpress stencil(&cutter, "Stencil Express");
  marsh.SetDefaults(kVrimAllDefaults);
  stencil.SetDefaults(kVrimAllDefaults);
  EXPECT_EQ(marsh.m_nDefaultLaserOffsetX, 445);
  EXPECT_EQ(marsh.m_nLaserOffsetY, 445);
  EXPECT_EQ(stencil.m_nDefaultLaserOffsetX, 0);
  EXPECT_EQ(stencil.m_nLaserOffsetX, 0);
  EXPECT_EQ(stencil.m_nDefaultLaserOffsetY, 0);
  EXPECT_EQ(stencil.m_nLaserOffsetY, 0);
  // Cleared first, so that the 1 expected below has to come from the cut mode call and cannot be
  // left over from the full reset above.
  marsh.m_nCutMode = 0;
  stencil.m_nCutMode = 0;
  marsh.SetDefaults(kVrimDefaultsCutMode);
  stencil.SetDefaults(kVrimDefaultsCutMode);
  EXPECT_EQ(marsh.m_nCutMode, 1);
  EXPECT_EQ(stencil.m_nCutMode, 1);
  EXPECT_EQ(marsh.m_nConnectionKinds, kVrimConnUsb);
  EXPECT_EQ(marsh.m_SerialLine.m_nBaudRate, 9600);
  EXPECT_EQ(marsh.GetRegMarkMode(), 1);
}

}  // namespace settings_classes_tests

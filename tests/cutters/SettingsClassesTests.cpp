// The settings classes of the HP-GL families: constructor values, SetDefaults rows, mark sets,
// presets and the operations of single models.
#include <gtest/gtest.h>

#include "TestCutter.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace settings_classes_tests {

using namespace devtest;

namespace {

// The mark-set classes the models embed, made as plain sets for the test.
struct MarkClasses
{
  MarkClasses()
  {
    for (EDV_VrimRegMarksClass marksClass :
         {EDV_VrimRegMarksClass::Standard, EDV_VrimRegMarksClass::Terrak, EDV_VrimRegMarksClass::AutoScan,
          EDV_VrimRegMarksClass::AutoScanLikCut, EDV_VrimRegMarksClass::AutoScanZumbraiDrell})
      RegisterRegMarksClass(marksClass, [](CDV_VrimCutter* cutter) { return new CDV_VrimRegMarksBase(cutter); });
  }
  ~MarkClasses() { ClearRegMarksClasses(); }
};

}  // namespace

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
  EXPECT_EQ(s.m_nDialogFeatures & 0x8007u, 0x8007u);
  EXPECT_EQ(s.GetRegMarkMode(), 1);
  EXPECT_EQ(s.GetCopiesAxisKind(), 4);
}

TEST(HpglSettings, VicSignSubModelsHaveNoLaserOffset)
{
  TestCutter cutter;
  CDV_VrimCutterSettings_VicSign family(&cutter, "VicSign");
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
  EXPECT_EQ(s.m_nLaserOffsetX, 572);
  EXPECT_EQ(s.m_nLaserOffsetY, 952);
}

TEST(HpglSettings, LikCutMarkSetsAndForce)
{
  MarkClasses marks;
  TestCutter cutter;
  CDV_VrimCutterSettings_LikCut s31(&cutter, "S31");
  ASSERT_NE(s31.GetRegMarks(), nullptr);
  s31.m_nRegMarkType = 0;
  CDV_VrimRegMarksBase* first = s31.GetRegMarks();
  s31.m_nRegMarkType = 3;
  CDV_VrimRegMarksBase* second = s31.GetRegMarks();
  EXPECT_NE(first, second);
  EXPECT_EQ(second, s31.GetSecondRegMarks());
  EXPECT_EQ(s31.ConvertForce(7), 10);
  EXPECT_EQ(s31.ConvertForce(110), 80);
  EXPECT_EQ(s31.GetRegMarkMode(), 2);
  EXPECT_TRUE(s31.AcceptsDeviceId("xx RT_GA01 yy"));

  CDV_VrimCutterSettings_LikCutS41 s41(&cutter, "S41");
  EXPECT_EQ(s41.ConvertForce(7), 35);
  EXPECT_TRUE(s41.AcceptsDeviceId("LIKCUT S41 V2"));
  EXPECT_FALSE(s41.AcceptsDeviceId("LIKCUT S31"));
  EXPECT_FALSE(s41.AcceptsDeviceId(nullptr));
  CDV_VrimCutterSettings_LikCutS501 s501(&cutter, "S501");
  EXPECT_EQ(s501.GetRegMarks(), nullptr);
  EXPECT_EQ(s501.GetRegMarkMode(), 0);
  s501.SetDefaults(kVrimAllDefaults);
  EXPECT_EQ(s501.m_SerialLine.m_nTcpPort, 11110);
  EXPECT_EQ(s501.m_SerialLine.m_nReadTimeout, 50);
}

TEST(HpglSettings, PrimeraConnectionsAndBlade)
{
  TestCutter cutter;
  CDV_VrimCutterSettings_Primera s(&cutter, "Primera");
  s.m_ToolData.RebuildToolData();
  s.SetDefaults(kVrimAllDefaults);
  std::vector<int64_t> types;
  s.GetConnectionTypeList(types);
  EXPECT_EQ(types, (std::vector<int64_t>{4, 3, 0}));
  EXPECT_EQ(s.m_nUnitsPerInchX, 1000);
  EXPECT_EQ(s.m_nLastConnection, 4);
  ASSERT_NE(s.GetCutTool(0), nullptr);
  EXPECT_DOUBLE_EQ(s.GetCutTool(0)->m_dBladeOffset, 10.0);
  EXPECT_DOUBLE_EQ(s.GetCutTool(0)->m_dOvercut, 20.0);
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

TEST(HpglSettings, TwoToolModelsHaveSecondManagers)
{
  MarkClasses marks;
  TestCutter cutter;
  CDV_VrimCutterSettings_LikCut s31(&cutter, "S31");
  s31.m_ToolData.RebuildToolData();
  s31.SetDefaults(kVrimAllDefaults);
  CDV_VrimCutMaterialPresetManager* own = s31.GetMaterialPresets(0);
  CDV_VrimCutMaterialPresetManager* second = s31.GetMaterialPresets(1);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(own, second);
  EXPECT_EQ(second->GetOwner(), own);
  EXPECT_NE(s31.GetBladePresets(1), s31.GetBladePresets(0));
  ASSERT_TRUE(s31.SetCurrentTool(1));
  EXPECT_EQ(s31.GetMaterialPresetManager(), second);
  ASSERT_TRUE(s31.SetCurrentTool(0));
  EXPECT_EQ(s31.GetMaterialPresetManager(), own);
  EXPECT_FALSE(s31.SetCurrentTool(2));
  EXPECT_EQ(s31.m_nRotaryToolOffsetX, 1092);
  EXPECT_STREQ(s31.m_SerialLine.m_strLineIds[3].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE2");
  s31.CreateDefaultMaterialPresets();
  ASSERT_NE(own->GetDefaultCutPreset(), nullptr);
  EXPECT_STREQ(own->GetDefaultCutPreset()->GetName(), "Copy Paper");
  EXPECT_EQ(own->GetDefaultCutPreset()->m_nSecondPressure, 30);

  CDV_VrimCutterSettings_LikCutS41 s41(&cutter, "S41");
  EXPECT_EQ(s41.GetMaterialPresets(1), s41.GetMaterialPresets(0));
}

}  // namespace settings_classes_tests

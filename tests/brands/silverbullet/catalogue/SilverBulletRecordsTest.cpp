// The Silver Bullet records of the brand's catalogue: the "Professional" and the two-tool
// "Platinum Pro", their constructor values, what registration (SetDefaults with every bit) gives
// them and their built-in presets (the Platinum Pro's for each of its tools).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelSettingsRow.h"
#include "TestCutter.h"
#include "brands/silverbullet/internal/CDV_VrimCutterSettings_SilverBullet.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace silverbullet_records_test {

using namespace devtest;
using modelrow::BuiltInNames;

namespace {

// The mark sets the records embed, made as plain sets for the test.
struct MarkClasses
{
  MarkClasses()
  {
    for (EDV_VrimRegMarksClass marksClass : {EDV_VrimRegMarksClass::Terrak, EDV_VrimRegMarksClass::AutoScan})
      RegisterRegMarksClass(marksClass, [](CDV_VrimCutter* cutter) { return new CDV_VrimRegMarksBase(cutter); });
  }
  ~MarkClasses() { ClearRegMarksClasses(); }
};

}  // namespace

TEST(SilverBulletRecords, TheProfessionalAndThePlatinumProRegisterTheirValues)
{
  MarkClasses marks;
  TestCutter cutter;
  CDV_VrimCutterSettings_SilverBullet professional(&cutter, "Professional");
  CDV_VrimCutterSettings_SilverBulletPlatinumPro platinum(&cutter, "Platinum Pro");
  for (CDV_VrimCutterSettings* s :
       {static_cast<CDV_VrimCutterSettings*>(&professional), static_cast<CDV_VrimCutterSettings*>(&platinum)})
  {
    s->SetDefaults(kVrimAllDefaults);
    EXPECT_EQ(s->m_nLaserOffsetX, 682);
    EXPECT_EQ(s->m_nLaserOffsetY, 972);
    EXPECT_TRUE(s->m_bUseSoftwareSpeed);
    EXPECT_EQ(s->m_SerialLine.m_nBaudRate, 38400);
    EXPECT_EQ(s->m_SerialLine.m_nFlowControl, 5);
    EXPECT_EQ(s->m_nRegMarkType, 1);
  }
  EXPECT_EQ(professional.m_nDialogFeatures & 0xffffu, 0x8207u);
  EXPECT_EQ(platinum.m_nDialogFeatures & 0xffffu, 0x8007u);
  EXPECT_EQ(professional.m_nDefaultCutSpeed, 67);
  EXPECT_EQ(professional.m_nDefaultCutForce, 10);
  EXPECT_EQ(professional.m_nDefaultPenSpeed, 40);
  EXPECT_EQ(professional.m_nDefaultPenForce, 10);
  EXPECT_EQ(platinum.m_nDefaultCutSpeed, 67);
  EXPECT_EQ(platinum.m_nDefaultCutForce, 8);
  EXPECT_EQ(platinum.m_nDefaultPenSpeed, 30);
  EXPECT_EQ(platinum.m_nDefaultPenForce, 5);
  // The Platinum Pro: two tools with presets of their own and its camera.
  EXPECT_EQ(platinum.m_nToolCount, 2);
  EXPECT_EQ(professional.m_nToolCount, 1);
  EXPECT_STREQ(platinum.m_strCameraName.GetBuffer(), "ENDOSCOPE HDCAM");
  EXPECT_NE(platinum.GetMaterialPresetManagerForTool(0), platinum.GetMaterialPresetManagerForTool(1));
}

TEST(SilverBulletRecords, BuiltInPresetsCopyPaperAndPen)
{
  MarkClasses marks;
  TestCutter cutter;
  CDV_VrimCutterSettings_SilverBulletPlatinumPro platinum(&cutter, "Platinum Pro");
  platinum.SetDefaults(kVrimAllDefaults);
  platinum.CreateDefaultMaterialPresets();
  // Tool 2 keeps presets of its own: both tools list the built-in presets.
  CDV_VrimCutMaterialPresetManager* second = platinum.GetMaterialPresetManagerForTool(1);
  EXPECT_EQ(BuiltInNames(second), (std::vector<std::string>{"Copy Paper", "Pen"}));
  CDV_VrimCutMaterialPresetManager* manager = platinum.GetMaterialPresetManager();
  ASSERT_EQ(BuiltInNames(manager), (std::vector<std::string>{"Copy Paper", "Pen"}));
  const CDV_VrimCutMaterialPreset* paper = manager->GetBuiltInPreset(0);
  EXPECT_EQ(paper->m_nType, kVrimToolCut);
  EXPECT_EQ(paper->m_nSpeed, 67);
  EXPECT_EQ(paper->m_nPressure, 5);
  EXPECT_EQ(paper->m_nMoveSpeed, 67);
  const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(1);
  EXPECT_EQ(pen->m_nType, kVrimToolDraw);
  EXPECT_EQ(pen->m_nSpeed, 30);
  EXPECT_EQ(pen->m_nPressure, 30);

  CDV_VrimCutterSettings_SilverBullet professional(&cutter, "Professional");
  professional.SetDefaults(kVrimAllDefaults);
  professional.CreateDefaultMaterialPresets();
  EXPECT_EQ(BuiltInNames(professional.GetMaterialPresetManager()), (std::vector<std::string>{"Copy Paper", "Pen"}));
}

}  // namespace silverbullet_records_test

// Single cases of the MoMo and Liyu records (the KNK, Mimaki, Pazzles, Mutoh and Zumbra records are
// tested beside their brands): the extra attributes of the MoMo and the built-in material lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "KnkToPazzlesTestSupport.h"
#include "RecordCasesTestSupport.h"
#include "CutterTestSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MoMo.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace model_settings_knk_to_pazzles_cases_test {

namespace {

using cuttertest::AsRecording;
using cuttertest::ParsedXml;
using cuttertest::RecordingRegistries;

using recordcases::ExpectPresets;
using recordcases::ModelElement;
using recordcases::Numbers;
using recordcases::PresetRow;
using recordcases::ReadModel;
using recordcases::SettingsAttributeNames;

// Runs single cases on the MoMo, Tessun and Liyu records, each with the recording mark set classes
// in place. A test builds its records through Registered, or through WithPresets when it looks at
// the built-in materials, then reads fields, presets or the written XML. The registries are a
// fixture member, so they exist before a test body builds its first record and outlast the records
// that are local to that body.
class KnkToPazzlesCases : public recordcases::RecordCases
{
protected:
  RecordingRegistries m_registries{cuttertest::KnkToPazzlesMarkClasses(), {}};
};

TEST_F(KnkToPazzlesCases, TwoToolRecordsSwitchToTheMirrors)
{
  auto momo = Registered<CDV_VrimCutterSettings_MoMo>("MM-VAD");
  recordcases::ExpectSecondToolMirrors(momo.get());
}

// ---------------------------------------------------------------- Tessun and MoMo

TEST_F(KnkToPazzlesCases, TessunMaterials)
{
  auto tessun = WithPresets<CDV_VrimCutterSettings_TessunAutoMark>("Tessun");
  auto manual = WithPresets<CDV_VrimCutterSettings_TessunManual>("TessunManual");
  // The two pointers have different types, and a braced list in a range-for needs a single one,
  // hence the casts to the common base.
  for (CDV_VrimCutterSettings* record :
       {static_cast<CDV_VrimCutterSettings*>(tessun.get()), static_cast<CDV_VrimCutterSettings*>(manual.get())})
  {
    ExpectPresets(record->m_MaterialPresetsOwn, {{"Copy Paper", 0, 4, 50}, {"Pen", 1, 4, 30}});
    EXPECT_EQ(record->m_MaterialPresetsOwn.GetBuiltInPreset(1)->m_nMoveSpeed, 4);
    EXPECT_STREQ(record->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
  }
}

// The last connection is rewritten even when SetDefaults gets no group bit: TCP is put in by hand,
// and a call with 0 must bring USB back. The earlier check that the USB bit is part of 0x61 makes
// sure the selected connection is one the record offers.
TEST_F(KnkToPazzlesCases, MoMoSelectsAnOfferedConnection)
{
  auto momo = Registered<CDV_VrimCutterSettings_MoMo>("MM-VAH");
  EXPECT_EQ(momo->m_nConnectionKinds, 0x61u);
  EXPECT_EQ(momo->m_nLastConnection, kVrimLastUsb);
  EXPECT_TRUE(momo->m_nConnectionKinds & kVrimConnUsb);
  momo->m_nLastConnection = kVrimLastTcp;
  momo->SetDefaults(0);
  EXPECT_EQ(momo->m_nLastConnection, kVrimLastUsb);
}

// Follows the extra attributes out to XML and back in, then checks the material lists of both
// tools and the tool head names.
TEST_F(KnkToPazzlesCases, MoMoExtraAttributesAndPresets)
{
  auto momo = WithPresets<CDV_VrimCutterSettings_MoMo>("MM-CAH");
  momo->m_bCylinderMode = true;
  const std::string element = ModelElement(*momo);
  const std::vector<std::string> names = SettingsAttributeNames(element);
  const std::vector<std::string> extra = {"cylinder_mode", "enable_motor", "zo_cal",  "zo_calx",
                                          "zo_caly",       "zo_calxa",     "zo_calya"};
  // Guards the subtraction below: with fewer than seven names, names.end() - extra.size() would
  // point before the start of the vector.
  ASSERT_GE(names.size(), extra.size());
  // Compares only the tail of the list, so the seven extra names must come last and in this order,
  // whatever common attributes precede them.
  EXPECT_EQ(std::vector<std::string>(names.end() - extra.size(), names.end()), extra);
  EXPECT_NE(element.find(" cylinder_mode=\"true\""), std::string::npos);

  // Clears the flag set for writing, so the true found after reading can only come from the XML.
  momo->SetDefaults(0);
  EXPECT_FALSE(momo->m_bCylinderMode);
  ReadModel(*momo, "<model n=\"MM-CAH\"><settings lx=\"30\" cylinder_mode=\"true\" zo_calya=\"12\" /></model>");
  EXPECT_TRUE(momo->m_bCylinderMode);
  EXPECT_EQ(momo->m_ZeroOffset.m_nCalYA, 12);
  // The element carries lx="30", yet the offset is expected to stay 0: this read must take up the
  // extra attributes without applying that one.
  EXPECT_EQ(momo->m_nLaserOffsetX, 0);

  // Each tool is asked for its own manager, and both must hold the same two presets.
  for (int tool : {0, 1})
  {
    CDV_VrimCutMaterialPresetManager* manager = momo->GetMaterialPresetManagerForTool(tool);
    ExpectPresets(*manager, {{"Copy Paper", 0, 10, 50}, {"Pen", 1, 10, 50}});
    EXPECT_EQ(manager->GetBuiltInPreset(0)->m_nMoveSpeed, 10);
    EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  }
  CDV_ControlDropListDummy heads;
  momo->FillToolHeadDropList(&heads);
  EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (L)", "2 (R)"}));
}

// ---------------------------------------------------------------- Liyu records

TEST_F(KnkToPazzlesCases, LiyuDfCountsItsOwnUnitsAndTheBrandRecordKeepsItsOwn)
{
  // DF departs from the brand record in both groups: 998 units per inch against 1016, and laser
  // offsets of 0 against 445. Building both in one test shows that DF's values don't leak into the
  // brand record.
  auto df = Registered<CDV_VrimCutterSettings_LiyuDF>("DF");
  EXPECT_EQ(df->m_nUnitsPerInchDefault, 998);
  EXPECT_EQ(df->m_nUnitsPerInchX, 998);
  EXPECT_EQ(df->m_nUnitsPerInchY, 998);
  EXPECT_EQ(df->m_nDefaultLaserOffsetX, 0);
  EXPECT_EQ(df->m_nLaserOffsetY, 0);
  auto liyu = Registered<CDV_VrimCutterSettings_Liyu>("Liyu");
  EXPECT_EQ(liyu->m_nUnitsPerInchX, 1016);
  EXPECT_EQ(liyu->m_nDefaultLaserOffsetX, 445);
  EXPECT_EQ(liyu->m_nLaserOffsetY, 445);
}

// The record holds two sets: the brand's stays reachable through GetFirstRegMarks, while
// GetRegMarks answers the scanning one, whose defaults must have run exactly once.
TEST_F(KnkToPazzlesCases, LiyuTcAaKeepsTheBrandSetAndAnswersTheScanSet)
{
  auto tcaa = Registered<CDV_VrimCutterSettings_LiyuTCAA>("TC-AA");
  // AsRecording may give null, so this is asserted before the class name is read through it.
  ASSERT_NE(AsRecording(tcaa->GetFirstRegMarks()), nullptr);
  EXPECT_EQ(AsRecording(tcaa->GetFirstRegMarks())->m_strClass, "CDV_VrimRegMarks");
  EXPECT_EQ(AsRecording(tcaa->GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanLumaTip3");
  EXPECT_EQ(AsRecording(tcaa->GetRegMarks())->m_nDefaultsCalls, 1);
}

}  // namespace

}  // namespace model_settings_knk_to_pazzles_cases_test

// How a sub-model settings class is built: constructor values, the model's SetDefaults rows under
// their group bits, registration overwriting what both write, fields neither touches keeping the
// base values through any reset, preset defaults reaching the built-in presets, and a model over a
// brand base whose SetDefaults runs first.
#include <gtest/gtest.h>

#include <memory>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace model_settings_test {

namespace {

using Row = CDV_VrimDefaultRow;
using S = CDV_VrimCutterSettings;

// A model in the manner of the settings tables.
const CDV_VrimModelTable& SignModelTable()
{
  static const CDV_VrimModelTable table = [] {
    CDV_VrimModelTable t;
    t.m_vecConstructor = {
        VrimOrBits(&S::m_nDialogFeatures, 0x8007),
        VrimOrBits(&S::m_nCapabilities, 0x160fbd7f),
        VrimOrBits(&S::m_nCapabilitiesEx, 0x240),
        VrimDefault<uint64_t>(0, &S::m_nModelFlags, 2),
        VrimDefault<int32_t>(0, &S::m_nCommandLanguage, 1),
        VrimDefault<bool>(0, &S::m_bCustomScorePressure, true),
        VrimDefault<int64_t>(0, &S::m_nDefaultCutSpeed, 33),
        VrimDefault<int64_t>(0, &S::m_nDefaultBladeOffset, 25),
        VrimDefault<int64_t>(0, &S::m_nMaxBladeDepth, 10),
        // Also written by SetDefaults: registration overwrites it.
        VrimDefault<int64_t>(0, &S::m_nBladeCompWidth, 99),
    };
    t.m_vecDefaults = {
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetX, 682),
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetY, 972),
        VrimDefault<uint64_t>(0, &S::m_nConnectionKinds, 0x41),
        VrimDefault<int32_t>(0, &S::m_nLastConnection, kVrimLastUsb),
        VrimDefault<int64_t>(0x1, &S::m_nUnitsPerInchDefault, 800),
        VrimDefault<int64_t>(0x1, &S::m_nUnitsPerInchX, 800),
        VrimDefault<int64_t>(0x1, &S::m_nUnitsPerInchY, 800),
        VrimDefault<int64_t>(0x2, &S::m_nBladeCompWidth, 28),
        VrimDefault<int64_t>(0x2, &S::m_nBladeCompMinAngle, 33),
        VrimDefault<bool>(0x1000, &S::m_bUseSoftwareSpeed, true),
        VrimDefault<int32_t>(0x4, &S::m_nRegMarkType, 1),
        VrimLineDefault(0x80, Row::Target::LineBaud, 38400),
        VrimLineDefault(0x80, Row::Target::LineParity, 0),
        VrimLineDefault(0x80, Row::Target::LineFlow, 12),
        VrimPortDefault(0x100, kVrimPortSlotUsb, kVrimPortUsb),
        VrimPortDefault(0x100, kVrimPortSlotPrinter, kVrimPortPrinter),
    };
    t.m_nRegMarkMode = 1;
    return t;
  }();
  return table;
}

// A model over the HP-GL base whose SetDefaults runs first.
const CDV_VrimModelTable& HpglModelTable()
{
  static const CDV_VrimModelTable table = [] {
    CDV_VrimModelTable t;
    t.m_vecDefaults = {VrimDefault<int64_t>(0x1, &S::m_nUnitsPerInchX, 1000),
                       VrimDefault<double>(0x1000, &S::m_dAfterCutAdvance, 2.5)};
    t.m_bBaseFirst = true;
    return t;
  }();
  return table;
}

// A family that registers its records in order, the first current.
class Family : public CDV_VrimCutter
{
public:
  Family() : m_sign(this, "Sign", SignModelTable()), m_hpgl(this, "Plotter", HpglModelTable())
  {
    m_strDisplayName = "Family";
    AddSettings(&m_sign);
    AddSettings(&m_hpgl);
  }
  int GetOriginCorner() override { return 3; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_sign; }

  TDV_VrimModelSettings<> m_sign;
  TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl> m_hpgl;
};

TEST(ModelSettings, ConstructorValuesAndTheBaseDefaultsBeforeRegistration)
{
  TDV_VrimModelSettings<> record(nullptr, "Sign", SignModelTable());
  EXPECT_EQ(record.m_nDialogFeatures, 0x8007u);
  EXPECT_EQ(record.m_nCapabilities, 0x160fbd7fu);
  EXPECT_EQ(record.m_nCapabilitiesEx, 0x240u);
  EXPECT_EQ(record.m_nModelFlags, 2u);
  EXPECT_EQ(record.m_nCommandLanguage, 1);
  EXPECT_EQ(record.m_nBladeCompWidth, 99);
  EXPECT_EQ(record.m_nUnitsPerInchX, 1016);  // the base's SetDefaults ran in the base constructor
  EXPECT_EQ(record.m_nConnectionKinds, 1u);
  EXPECT_EQ(record.GetRegMarkMode(), 1);
  EXPECT_EQ(record.GetRegMarks(), nullptr);
  EXPECT_STREQ(record.m_strBladePresetFile.GetBuffer(), "Blade_Sign.xml");
}

TEST(ModelSettings, RegistrationAppliesTheModelsDefaults)
{
  Family family;
  const CDV_VrimCutterSettings& s = family.m_sign;
  EXPECT_EQ(s.m_nBladeCompWidth, 28);  // the constructor's 99 did not survive
  EXPECT_EQ(s.m_nUnitsPerInchDefault, 800);
  EXPECT_EQ(s.m_nUnitsPerInchY, 800);
  EXPECT_EQ(s.m_nDefaultLaserOffsetX, 682);
  EXPECT_EQ(s.m_nDefaultLaserOffsetY, 972);
  EXPECT_EQ(s.m_nConnectionKinds, 0x41u);
  EXPECT_TRUE(s.m_bUseSoftwareSpeed);
  EXPECT_EQ(s.m_SerialLine.m_nBaudRate, 38400);
  EXPECT_EQ(s.m_SerialLine.m_nFlowControl, 12);
  EXPECT_EQ(s.m_SerialLine.m_nFormat, 0x13110008u);  // not a model row: the base's value
  EXPECT_EQ(s.m_Ports[kVrimPortSlotPrinter].m_nType, static_cast<uint32_t>(kVrimPortPrinter));
  EXPECT_EQ(s.m_nToolSurfaceHeight, 300);
  EXPECT_EQ(family.m_sign.GetCutTool(0) != nullptr, true);  // registration built the tool records
}

TEST(ModelSettings, FieldsTheModelDoesNotWriteSurviveAnyReset)
{
  Family family;
  CDV_VrimCutterSettings& s = family.m_sign;
  s.m_nToolSurfaceHeight = 450;
  s.m_nAfterCut = 3;
  s.m_nCutMode = 2;
  s.m_nBladeCompWidth = 50;
  s.m_nUnitsPerInchX = 1234;
  s.m_nDefaultLaserOffsetX = 1;
  s.SetDefaults(0x1);
  EXPECT_EQ(s.m_nUnitsPerInchX, 800);
  EXPECT_EQ(s.m_nBladeCompWidth, 50);        // group 0x2 not asked for
  EXPECT_EQ(s.m_nDefaultLaserOffsetX, 682);  // every call
  s.SetDefaults(0xfffff);
  EXPECT_EQ(s.m_nBladeCompWidth, 28);
  EXPECT_EQ(s.m_nToolSurfaceHeight, 450);  // the base's 300 is a constructor value: untouched
  EXPECT_EQ(s.m_nAfterCut, 3);
  EXPECT_EQ(s.m_nCutMode, 2);

  TDV_VrimModelSettings<> fresh(nullptr, "Fresh", SignModelTable());
  fresh.SetDefaults(0xfffff);
  EXPECT_EQ(fresh.m_nToolSurfaceHeight, 300);
  EXPECT_EQ(fresh.m_nBladeCompWidth, 28);
}

TEST(ModelSettings, PresetDefaultsOfTheConstructorReachTheBuiltInPresets)
{
  Family family;
  vrimtest::TempDir dir;
  ASSERT_TRUE(family.LoadPresets(CDV_Path(dir.Str()), false));
  CDV_VrimBladePresetManager* blades = family.m_sign.GetBladePresetManager();
  ASSERT_GE(blades->GetBuiltInCount(), 1);
  EXPECT_STREQ(blades->GetBuiltInPreset(0)->GetName(), "Blade");
  EXPECT_EQ(blades->GetBuiltInPreset(0)->m_nBladeOffset, 25);
  CDV_VrimCutMaterialPresetManager* materials = family.m_sign.GetMaterialPresetManager();
  materials->SetListKind(0);
  ASSERT_GE(materials->GetBuiltInViewCount(), 1);
  EXPECT_STREQ(materials->GetBuiltInPreset(0)->GetName(), "Cut");
  EXPECT_EQ(materials->GetBuiltInPreset(0)->m_nSpeed, 33);
  EXPECT_EQ(materials->GetCutCustomPreset()->m_nSpeed, 33);
  EXPECT_DOUBLE_EQ(family.m_sign.GetCutTool(0)->m_dBladeOffset, 25.0);
}

TEST(ModelSettings, AModelOverABrandBaseRunsTheBasesDefaultsFirst)
{
  Family family;
  CDV_VrimCutterSettings& s = family.m_hpgl;
  EXPECT_EQ(s.m_nDefaultLaserOffsetX, 572);  // the HP-GL base's
  EXPECT_EQ(s.m_nUnitsPerInchDefault, 1016);
  EXPECT_EQ(s.m_nUnitsPerInchX, 1000);  // the model's row after it
  EXPECT_DOUBLE_EQ(s.m_dAfterCutAdvance, 2.5);
  EXPECT_EQ(s.GetCopiesAxisKind(), 4);
  EXPECT_EQ(s.GetRegMarkMode(), 0);
}

TEST(ModelSettings, TheMarkSetComesFromTheRegistryWithItsDefaultsAndLayout)
{
  int made = 0;
  RegisterRegMarksClass(EDV_VrimRegMarksClass::Gazelle, [&made](CDV_VrimCutter* cutter) {
    ++made;
    return new CDV_VrimRegMarksBase(cutter);
  });
  CDV_VrimModelTable table;
  table.m_MarkClass = EDV_VrimRegMarksClass::Gazelle;
  table.m_nMarkType = 13;
  table.m_nRegMarkMode = 2;
  TDV_VrimModelSettings<> record(nullptr, "Marks", table);
  EXPECT_EQ(made, 1);
  ASSERT_NE(record.GetRegMarks(), nullptr);
  EXPECT_EQ(record.GetRegMarks()->GetMarkType(), 13);
  EXPECT_EQ(record.GetRegMarkMode(), 2);
  RegisterRegMarksClass(EDV_VrimRegMarksClass::Gazelle, nullptr);
  TDV_VrimModelSettings<> without(nullptr, "NoMarks", table);
  EXPECT_EQ(without.GetRegMarks(), nullptr);
}

}  // namespace

}  // namespace model_settings_test

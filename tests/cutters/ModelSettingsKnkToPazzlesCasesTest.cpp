// Single cases of the KNK Force, KNK Zing Orbit, Zumbra, MoMo, Liyu, Mimaki, Mutoh and Pazzles
// records: the KNK Force depth and speed lists and mark-set choice, the Zumbra force conversion,
// device names and line values, the extra attributes of the Zing Orbit and MoMo, the Mimaki
// tool command, and the built-in material lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "KnkToPazzlesTestSupport.h"
#include "CutterTestSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/models/CDV_VrimCutterSettings_KnkForce.h"
#include "cutters/models/CDV_VrimCutterSettings_KnkOrbit.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MoMo.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MutohValueCut.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToPazzles.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Zumbra.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace model_settings_knk_to_pazzles_cases_test {

namespace {

using cuttertest::AsRecording;
using cuttertest::ParsedXml;
using cuttertest::RecordingRegistries;

std::vector<std::string> Numbers(int count)
{
    std::vector<std::string> numbers;
    for (int i = 1; i <= count; ++i)
        numbers.push_back(std::to_string(i));
    return numbers;
}

std::string ModelElement(CDV_VrimCutterSettings& settings)
{
    return cuttertest::WriteToString([&](CDV_XmlWriter& writer) { EXPECT_TRUE(settings.WriteModelElement(writer)); });
}

void ReadModel(CDV_VrimCutterSettings& settings, const std::string& modelText)
{
    ParsedXml xml("<xml>" + modelText + "</xml>");
    ASSERT_TRUE(xml.Ok());
    ASSERT_TRUE(settings.ReadModelElement(xml.First("model")));
}

// The attribute names of the settings element in the order written.
std::vector<std::string> SettingsAttributeNames(const std::string& element)
{
    const size_t start = element.find("<settings");
    const size_t end = element.find('>', start);
    std::vector<std::string> names;
    size_t at = start;
    while ((at = element.find("=\"", at)) != std::string::npos && at < end) {
        size_t begin = element.rfind(' ', at) + 1;
        names.push_back(element.substr(begin, at - begin));
        at = element.find('"', at + 2) + 1;
    }
    return names;
}

class KnkToPazzlesCases : public ::testing::Test
{
protected:
    // Constructed, registered and given its presets as a family does.
    template <typename T>
    std::unique_ptr<T> Registered(const char* model)
    {
        auto record = std::make_unique<T>(nullptr, model);
        record->SetDefaults(0xfffff);
        record->RebuildToolData();
        return record;
    }

    template <typename T>
    std::unique_ptr<T> WithPresets(const char* model)
    {
        auto record = Registered<T>(model);
        record->FillAllDefaultBladePresets();
        record->FillAllDefaultMaterialPresets();
        // Listed as the cutter lists them after loading.
        for (int64_t tool = 0; tool < record->m_nToolCount; ++tool)
            record->GetMaterialPresetManagerForTool(tool)->SetListKind(0);
        return record;
    }

    RecordingRegistries m_registries{cuttertest::KnkToPazzlesMarkClasses(), {}};
};

// ---------------------------------------------------------------- built-in presets

struct PresetRow
{
    const char* name;
    int32_t type;
    int64_t speed, pressure;
};

void ExpectPresets(CDV_VrimCutMaterialPresetManager& manager, const std::vector<PresetRow>& rows)
{
    ASSERT_EQ(manager.GetBuiltInCount(), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        CDV_VrimCutMaterialPreset* preset = manager.GetBuiltInPreset(static_cast<int>(i));
        ASSERT_NE(preset, nullptr) << i;
        EXPECT_STREQ(preset->GetName(), rows[i].name) << i;
        EXPECT_EQ(preset->m_nType, rows[i].type) << rows[i].name;
        EXPECT_EQ(preset->m_nSpeed, rows[i].speed) << rows[i].name;
        EXPECT_EQ(preset->m_nPressure, rows[i].pressure) << rows[i].name;
    }
}

// ---------------------------------------------------------------- KNK Force

TEST_F(KnkToPazzlesCases, KnkForceDepthListFollowsTheToolSurfaceHeight)
{
    auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
    CDV_ControlDropListDummy list;
    force->FillFirstDepthList(&list);
    EXPECT_EQ(list.GetItems(), Numbers(370));  // the tool surface height 300

    for (int64_t height : {669, 700, 5000}) {
        force->m_nToolSurfaceHeight = height;
        CDV_ControlDropListDummy first, second;
        force->FillFirstDepthList(&first);
        force->FillSecondDepthList(&second);
        EXPECT_EQ(first.GetItems(), std::vector<std::string>{"1"}) << height;
        EXPECT_EQ(second.GetItems(), std::vector<std::string>{"1"}) << height;
    }
    force->m_nToolSurfaceHeight = 668;
    force->FillSecondDepthList(&list);
    EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(KnkToPazzlesCases, KnkForceZSpeedListsAndToolHeads)
{
    auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
    using Fill = void (CDV_VrimCutterSettings::*)(CDV_ControlDropList*);
    for (Fill fill : {&CDV_VrimCutterSettings::FillLiftSpeedList, &CDV_VrimCutterSettings::FillPlungeSpeedList,
                      &CDV_VrimCutterSettings::FillDownSpeedList, &CDV_VrimCutterSettings::FillUpSpeedList}) {
        CDV_ControlDropListDummy list;
        (force.get()->*fill)(&list);
        EXPECT_EQ(list.GetItems(), Numbers(40));
    }
    CDV_ControlDropListDummy heads;
    force->FillToolHeadDropList(&heads);
    EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (left)", "2 (right)"}));
}

TEST_F(KnkToPazzlesCases, KnkForceOffersOnlyTcpWhateverWasChosen)
{
    auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
    force->m_nConnectionKinds = kVrimConnUsb;
    force->m_nLastConnection = kVrimLastUsb;
    force->SetDefaults(0);  // no group: the connection is still written
    EXPECT_EQ(force->m_nConnectionKinds, 0x20u);
    EXPECT_EQ(force->m_nLastConnection, 7);
    EXPECT_STREQ(GetLastConnectionText(force->m_nLastConnection), "tcpip");
    EXPECT_EQ(force->m_nDefaultLaserOffsetX, 850);
    EXPECT_EQ(force->m_nDefaultLaserOffsetY, 228);
}

TEST_F(KnkToPazzlesCases, KnkForceAutoScanLayoutChoosesTheSecondSet)
{
    auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
    ASSERT_NE(AsRecording(force->GetFirstRegMarks()), nullptr);
    ASSERT_NE(AsRecording(force->GetScanRegMarks()), nullptr);
    EXPECT_EQ(AsRecording(force->GetScanRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanKnkForce");
    EXPECT_EQ(AsRecording(force->GetScanRegMarks())->m_nDefaultsCalls, 1);

    force->m_nRegMarkType = 11;
    EXPECT_EQ(force->GetRegMarkMode(), 2);
    EXPECT_EQ(force->GetRegMarks(), force->GetScanRegMarks());
    for (int32_t layout : {0, 1, 3, 10, 12}) {
        force->m_nRegMarkType = layout;
        EXPECT_EQ(force->GetRegMarkMode(), 1) << layout;
        EXPECT_EQ(force->GetRegMarks(), force->GetFirstRegMarks()) << layout;
    }
}

TEST_F(KnkToPazzlesCases, KnkForceRotaryOffsetAndJobGroups)
{
    auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
    EXPECT_EQ(force->m_nRotaryToolOffsetX, 0);
    EXPECT_EQ(force->m_nRotaryToolOffsetY, 1778);
    force->m_nRotaryToolOffsetY = 5;
    force->m_nAfterCut = 3;
    force->m_bMirrorH = true;
    force->m_dSetOriginX = 2.5;
    force->SetDefaults(0x1000);
    EXPECT_EQ(force->m_nRotaryToolOffsetY, 5);  // only under 0x40000
    EXPECT_EQ(force->m_nAfterCut, 1);
    EXPECT_FALSE(force->m_bMirrorH);
    EXPECT_DOUBLE_EQ(force->m_dSetOriginX, 2.5);
    force->SetDefaults(0x40000 | kVrimDefaultsOriginOffset);
    EXPECT_EQ(force->m_nRotaryToolOffsetY, 1778);
    EXPECT_DOUBLE_EQ(force->m_dSetOriginX, 0.0);
}

TEST_F(KnkToPazzlesCases, KnkForceIgnoresTheOriginOffsetOfTheFile)
{
    auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
    ReadModel(*force, "<model n=\"KNKForce\"><settings box=\"40\" boy=\"50\" lx=\"12\" /></model>");
    EXPECT_EQ(force->m_nOriginOffsetX, 0);
    EXPECT_EQ(force->m_nOriginOffsetY, 0);
    EXPECT_EQ(force->m_nLaserOffsetX, 12);

    ASSERT_TRUE(force->SaveState());
    EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_KnkForce::SAVE_STATE_KNKFORCE*>(force->m_pSaveState), nullptr);
    force->m_nLaserOffsetX = 99;
    force->RestoreState();
    EXPECT_EQ(force->m_nLaserOffsetX, 12);
}

TEST_F(KnkToPazzlesCases, KnkForceMaterialsCarryDepthsAndZSpeeds)
{
    auto force = WithPresets<CDV_VrimCutterSettings_KnkForce>("KNKForce");
    struct ForceRow
    {
        const char* name;
        int64_t speed, passes, zSpeed, szd, ezd;
    };
    const std::vector<ForceRow> rows = {
        {"Acetate - 5 mil", 25, 1, 40, 40, 40},     {"Aluminum 36 gauge", 15, 3, 25, 15, 35},
        {"Art Paper", 25, 1, 40, 90, 90},           {"Candle Wax", 15, 1, 40, 12, 12},
        {"Chipboard", 15, 2, 40, 100, 110},         {"Contact Paper", 25, 1, 25, 12, 12},
        {"Craft Foam - 0.07\"", 25, 1, 25, 12, 12}, {"Craft Plastic", 25, 5, 40, 85, 125},
        {"Duck Tape", 25, 1, 40, 70, 70},           {"Fabric", 25, 2, 40, 10, 10},
        {"Foam Sheets", 25, 2, 40, 50, 70},         {"Foil", 25, 1, 40, 20, 20},
        {"Grungepaper", 25, 2, 40, 40, 50},         {"Leather", 25, 2, 40, 15, 15},
        {"Magnet - 0.035\"", 25, 2, 40, 130, 140},  {"Paper", 25, 1, 40, 70, 70},
        {"Posterboard", 25, 2, 40, 95, 95},         {"Shrinky Dink", 40, 2, 40, 45, 55},
        {"Vellum", 25, 1, 40, 20, 20},              {"Vinyl", 25, 1, 40, 20, 20},
        {"Pen", 25, 1, 15, 35, 35},
    };
    for (CDV_VrimCutMaterialPresetManager* manager :
         {force->GetMaterialPresetManagerForTool(0), force->GetMaterialPresetManagerForTool(1)}) {
        ASSERT_EQ(manager->GetBuiltInCount(), 21);
        EXPECT_EQ(manager->GetFieldMask() & 0x6C00, 0x6C00u);
        for (int i = 0; i < 21; ++i) {
            const ForceRow& row = rows[i];
            CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
            ASSERT_NE(preset, nullptr);
            EXPECT_STREQ(preset->GetName(), row.name);
            EXPECT_EQ(preset->m_nType, i == 20 ? 1 : 0) << row.name;
            EXPECT_EQ(preset->m_nSpeed, row.speed) << row.name;
            EXPECT_EQ(preset->m_nPressure, i == 20 ? 10 : 50) << row.name;
            EXPECT_EQ(preset->m_nMoveSpeed, row.speed) << row.name;
            EXPECT_EQ(preset->m_nPasses, row.passes) << row.name;
            EXPECT_EQ(preset->m_nPlungeSpeed, row.zSpeed) << row.name;
            EXPECT_EQ(preset->m_nLiftSpeed, row.zSpeed) << row.name;
            EXPECT_EQ(preset->m_nStartDepth, row.szd) << row.name;
            EXPECT_EQ(preset->m_nEndDepth, row.ezd) << row.name;
            EXPECT_TRUE(preset->Has(kVrimPresetStartDepth | kVrimPresetEndDepth)) << row.name;
        }
        EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Paper");
        EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
    }
    CDV_VrimCutMaterialPreset* pen = force->GetMaterialPresetManagerForTool(0)->GetBuiltInPreset(20);
    EXPECT_STREQ(pen->m_strHolder.GetBuffer(), force->m_BladePresetsOwn.GetDefaultDrawPreset()->GetName());

    // The custom presets start from the machine's own values, whatever the preset defaults say.
    CDV_VrimCutMaterialPreset* cut = force->GetMaterialPresetManager()->GetCutCustomPreset();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->m_nSpeed, 40);
    EXPECT_EQ(cut->m_nMoveSpeed, 40);
    EXPECT_EQ(cut->m_nPressure, 50);
    EXPECT_EQ(cut->m_nPlungeSpeed, 20);
    EXPECT_EQ(cut->m_nLiftSpeed, 20);
    EXPECT_EQ(cut->m_nStartDepth, 80);
    EXPECT_EQ(cut->m_nEndDepth, 80);
    CDV_VrimCutMaterialPreset* draw = force->GetMaterialPresetManager()->GetDrawCustomPreset();
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->m_nPlungeSpeed, 15);
    EXPECT_EQ(draw->m_nStartDepth, 35);
    EXPECT_EQ(draw->m_nEndDepth, 35);
    EXPECT_EQ(draw->m_nMoveSpeed, 25);
}

TEST_F(KnkToPazzlesCases, TwoToolRecordsSwitchToTheMirrors)
{
    auto force = Registered<CDV_VrimCutterSettings_KnkForce>("KNKForce");
    auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
    auto momo = Registered<CDV_VrimCutterSettings_MoMo>("MM-VAD");
    for (CDV_VrimCutterSettings* record : {static_cast<CDV_VrimCutterSettings*>(force.get()),
                                           static_cast<CDV_VrimCutterSettings*>(cm1.get()),
                                           static_cast<CDV_VrimCutterSettings*>(momo.get())}) {
        CDV_VrimCutMaterialPresetManager* own = &record->m_MaterialPresetsOwn;
        ASSERT_TRUE(record->SetCurrentTool(1));
        EXPECT_NE(record->GetMaterialPresetManager(), own);
        EXPECT_EQ(record->GetMaterialPresetManager(), record->GetMaterialPresetManagerForTool(1));
        EXPECT_EQ(record->GetBladePresetManager(), record->GetBladePresetManagerForTool(1));
        EXPECT_FALSE(record->SetCurrentTool(2));
        ASSERT_TRUE(record->SetCurrentTool(0));
        EXPECT_EQ(record->GetMaterialPresetManager(), own);
        EXPECT_EQ(record->GetBladePresetManager(), &record->m_BladePresetsOwn);
    }
    auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
    EXPECT_FALSE(idrell->SetCurrentTool(1));
}

// ---------------------------------------------------------------- Zumbra

TEST_F(KnkToPazzlesCases, ZumbraForceConversion)
{
    auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
    const std::pair<int64_t, int64_t> cases[] = {{1, 10}, {10, 10}, {11, 8}, {12, 8},
                                                 {13, 9}, {14, 10}, {110, 80}};
    for (const auto& [force, sent] : cases)
        EXPECT_EQ(cm1->ForceToDeviceValue(force), sent) << force;
    auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
    EXPECT_EQ(idrell->ForceToDeviceValue(110), 1100);
    EXPECT_EQ(idrell->ForceToDeviceValue(1), 10);
}

TEST_F(KnkToPazzlesCases, ZumbraRecognisesItsMachineByName)
{
    auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
    auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
    EXPECT_TRUE(cm1->MatchesDeviceName("RT_GA01"));
    EXPECT_TRUE(cm1->MatchesDeviceName("Zumbra RT_GA01 #2"));
    EXPECT_FALSE(cm1->MatchesDeviceName("RT_GA02"));
    EXPECT_FALSE(cm1->MatchesDeviceName("ZB_iDrell"));
    EXPECT_FALSE(cm1->MatchesDeviceName(nullptr));
    EXPECT_TRUE(idrell->MatchesDeviceName("my ZB_iDrell"));
    EXPECT_FALSE(idrell->MatchesDeviceName("RT_GA01"));
    EXPECT_FALSE(idrell->MatchesDeviceName(""));
}

TEST_F(KnkToPazzlesCases, ZumbraMarkSetByLayout)
{
    auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
    EXPECT_EQ(AsRecording(cm1->GetTwoMarkSet())->m_strClass, "CDV_VrimRegMarks_AutoScanZumbra");
    EXPECT_EQ(AsRecording(cm1->GetFourMarkSet())->m_strClass, "CDV_VrimRegMarks_AutoScanZumbra4");
    cm1->m_nRegMarkType = 0;
    EXPECT_EQ(cm1->GetRegMarks(), cm1->GetTwoMarkSet());
    cm1->m_nRegMarkType = 3;
    EXPECT_EQ(cm1->GetRegMarks(), cm1->GetFourMarkSet());
    EXPECT_EQ(cm1->GetRegMarkMode(), 2);
}

TEST_F(KnkToPazzlesCases, ZumbraLineValuesAndPresetDefaults)
{
    auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
    const CDV_VrimLineConfiguration& line = cm1->m_SerialLine;
    EXPECT_EQ(line.m_nReadTimeout, 50);
    EXPECT_STREQ(line.m_strLineIds[0].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE0");
    EXPECT_STREQ(line.m_strLineIds[1].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE2");
    EXPECT_STREQ(line.m_strLineIds[2].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE0");
    EXPECT_STREQ(line.m_strLineIds[3].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE1");
    EXPECT_EQ(cm1->m_nRotaryToolOffsetX, 1092);
    EXPECT_EQ(cm1->m_nRotaryToolOffsetY, 0);
    EXPECT_EQ(cm1->m_nDefaultScorePressure, 35);

    // The line values only under the line group.
    cm1->m_SerialLine.m_nReadTimeout = 7;
    cm1->SetDefaults(0xfffff & ~static_cast<uint64_t>(kVrimDefaultsLine));
    EXPECT_EQ(cm1->m_SerialLine.m_nReadTimeout, 7);

    CDV_ControlDropListDummy heads;
    cm1->FillToolHeadDropList(&heads);
    EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (right)", "2 (left)"}));
}

TEST_F(KnkToPazzlesCases, ZumbraMaterialsOnBothRecords)
{
    const std::vector<std::pair<const char*, std::pair<int64_t, int64_t>>> rows = {
        {"Basic Heat Transfer Vinyl", {60, 40}},
        {"Chameleon Heat Transfer Vinyl", {60, 40}},
        {"Chameleon Permanent Adhesive Vinyl", {60, 40}},
        {"Cold Color-changing Permanent Adhesive Vinyl", {60, 40}},
        {"Copy Paper", {40, 30}},
        {"Cardstock", {50, 35}},
        {"Flocked Heat Transfer Vinyl", {60, 40}},
        {"Glitter Cardstock", {60, 40}},
        {"Glitter Heat Transfer Vinyl", {60, 40}},
        {"Glossy Permanent Adhesive Vinyl", {35, 20}},
        {"Glossy Self-adhesive Vinyl", {77, 40}},
        {"Holographic Heat Transfer Vinyl", {60, 40}},
        {"Holographic Permanent Adhesive Vinyl", {60, 40}},
        {"Hot Color-changing Permanent Adhesive Vinyl", {35, 20}},
        {"Matte Metallic Permanent Adhesive Vinyl", {60, 40}},
        {"Matte Permanent Adhesive Vinyl", {110, 40}},
        {"Matte Self-adhesive Vinyl", {90, 40}},
        {"Mesh Hole Heat Transfer Vinyl", {60, 40}},
        {"Metallic Heat Trasnfer Vinyl", {60, 40}},
        {"Metallic Permanent Adhesive Vinyl", {77, 40}},
        {"Pattern Heat Transfer Vinyl", {60, 40}},
        {"Reflective Heat Transfer Vinyl", {43, 20}},
        {"Shimmer Permanent Adhesive Vinyl", {60, 40}},
        {"Soft Metallic Permanent Adhesive Vinyl", {60, 40}},
        {"Sublimation Paper (105g)", {60, 40}},
        {"Sublimation Paper (120g)", {39, 20}},
    };
    auto cm1 = WithPresets<CDV_VrimCutterSettings_Zumbra>("CM1");
    auto idrell = WithPresets<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
    for (CDV_VrimCutMaterialPresetManager* manager :
         {cm1->GetMaterialPresetManagerForTool(0), cm1->GetMaterialPresetManagerForTool(1),
          idrell->GetMaterialPresetManagerForTool(0)}) {
        ASSERT_EQ(manager->GetBuiltInCount(), 27);
        for (int i = 0; i < 26; ++i) {
            CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
            EXPECT_STREQ(preset->GetName(), rows[i].first);
            EXPECT_EQ(preset->m_nType, 0) << rows[i].first;
            EXPECT_EQ(preset->m_nSpeed, 5) << rows[i].first;
            EXPECT_EQ(preset->m_nMoveSpeed, 5) << rows[i].first;
            EXPECT_EQ(preset->m_nPressure, rows[i].second.first) << rows[i].first;
            EXPECT_EQ(preset->m_nSecondPressure, rows[i].second.second) << rows[i].first;
        }
        CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(26);
        EXPECT_STREQ(pen->GetName(), "Pen");
        EXPECT_EQ(pen->m_nType, 1);
        EXPECT_EQ(pen->m_nPressure, 45);
        EXPECT_FALSE(pen->Has(kVrimPresetSecondPressure));
        EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
        EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
    }
    // The CM1's custom cut preset takes the preset defaults; the iDrell's keeps "Copy Paper".
    EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nSpeed, 5);
    EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nPressure, 50);
    EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nSecondPressure, 35);
    EXPECT_EQ(idrell->GetMaterialPresetManager()->GetCutCustomPreset()->m_nPressure, 40);
    EXPECT_EQ(idrell->GetMaterialPresetManager()->GetDrawCustomPreset()->m_nPressure, 45);
}

// ---------------------------------------------------------------- KNK Zing Orbit and MoMo

TEST_F(KnkToPazzlesCases, ZingOrbitNeverTakesTheLaserOffsetFromTheFile)
{
    auto orbit = Registered<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
    ReadModel(*orbit, "<model n=\"Zing Orbit\"><settings lx=\"100\" ly=\"50\" orbit_mode=\"c\" diameter=\"2.5\" "
                      "enable_motor=\"true\" zo_cal=\"true\" zo_calx=\"-1500\" zo_caly=\"230\" /></model>");
    EXPECT_EQ(orbit->m_nLaserOffsetX, 0);
    EXPECT_EQ(orbit->m_nLaserOffsetY, 0);
    EXPECT_EQ(orbit->m_nOrbitMode, 2);
    EXPECT_DOUBLE_EQ(orbit->m_dDiameter, 2.5);
    EXPECT_TRUE(orbit->m_ZeroOffset.m_bEnableMotor);
    EXPECT_TRUE(orbit->m_ZeroOffset.m_bCalibrated);
    EXPECT_EQ(orbit->m_ZeroOffset.m_nCalX, -1500);
    EXPECT_EQ(orbit->m_ZeroOffset.m_nCalY, 230);
    EXPECT_EQ(orbit->m_ZeroOffset.m_nCalXA, -1638);  // missing: kept

    // An unknown orbit mode is ignored; "n" and "e" are taken.
    ReadModel(*orbit, "<model n=\"Zing Orbit\"><settings orbit_mode=\"x\" /></model>");
    EXPECT_EQ(orbit->m_nOrbitMode, 2);
    ReadModel(*orbit, "<model n=\"Zing Orbit\"><settings orbit_mode=\"e\" /></model>");
    EXPECT_EQ(orbit->m_nOrbitMode, 1);
    ReadModel(*orbit, "<model n=\"Zing Orbit\"><settings orbit_mode=\"N\" /></model>");
    EXPECT_EQ(orbit->m_nOrbitMode, 1);
}

TEST_F(KnkToPazzlesCases, ZingOrbitZeroOffsetDefaults)
{
    CDV_VrimCutterSettings_KnkOrbit fresh(nullptr, "Zing Orbit");
    EXPECT_FALSE(fresh.m_ZeroOffset.m_bCalibrated);
    EXPECT_EQ(fresh.m_ZeroOffset.m_nCalXA, 0);
    EXPECT_EQ(fresh.m_ZeroOffset.m_nCalYA, 0);

    auto orbit = Registered<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
    EXPECT_EQ(orbit->m_ZeroOffset.m_nCalXA, -1638);
    EXPECT_EQ(orbit->m_ZeroOffset.m_nCalYA, 225);
    orbit->m_ZeroOffset.m_nCalX = 1;
    orbit->m_ZeroOffset.m_nWorkX = 2;
    orbit->m_ZeroOffset.m_bCalibrated = true;
    orbit->m_nOrbitMode = 1;
    orbit->m_dDiameter = 3.0;
    orbit->SetDefaults(0);
    EXPECT_EQ(orbit->m_ZeroOffset.m_nCalX, 1);  // only under 0x10
    EXPECT_EQ(orbit->m_ZeroOffset.m_nWorkX, -1638);
    EXPECT_EQ(orbit->m_nOrbitMode, 0);
    EXPECT_DOUBLE_EQ(orbit->m_dDiameter, 1.0);
    EXPECT_TRUE(orbit->m_ZeroOffset.m_bCalibrated);  // no SetDefaults resets it
    orbit->SetDefaults(kVrimDefaultsLaserOffset);
    EXPECT_EQ(orbit->m_ZeroOffset.m_nCalX, -1638);
}

TEST_F(KnkToPazzlesCases, ZingOrbitWritesItsAttributesInOrder)
{
    auto orbit = Registered<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
    orbit->m_nOrbitMode = 1;
    const std::string element = ModelElement(*orbit);
    const std::vector<std::string> names = SettingsAttributeNames(element);
    const std::vector<std::string> extra = {"orbit_mode", "diameter", "enable_motor", "zo_cal",
                                            "zo_calx",    "zo_caly",  "zo_calxa",     "zo_calya"};
    ASSERT_GE(names.size(), extra.size());
    EXPECT_EQ(std::vector<std::string>(names.end() - extra.size(), names.end()), extra);
    EXPECT_NE(element.find(" orbit_mode=\"e\""), std::string::npos);
    EXPECT_NE(element.find(" zo_calx=\"-1638\""), std::string::npos);

    orbit->m_nOrbitMode = 7;
    EXPECT_NE(ModelElement(*orbit).find(" orbit_mode=\"\""), std::string::npos);

    // Read back into a fresh record.
    orbit->m_nOrbitMode = 2;
    orbit->m_ZeroOffset.m_nCalYA = 300;
    auto copy = Registered<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
    ReadModel(*copy, ModelElement(*orbit));
    EXPECT_EQ(copy->m_nOrbitMode, 2);
    EXPECT_EQ(copy->m_ZeroOffset.m_nCalYA, 300);
}

TEST_F(KnkToPazzlesCases, ZingOrbitAndTessunMaterials)
{
    auto orbit = WithPresets<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit");
    ExpectPresets(orbit->m_MaterialPresetsOwn, {{"Copy Paper", 0, 10, 50}, {"Pen", 1, 10, 30}});
    EXPECT_EQ(orbit->m_MaterialPresetsOwn.GetBuiltInPreset(1)->m_nMoveSpeed, 10);
    EXPECT_STREQ(orbit->m_MaterialPresetsOwn.GetBuiltInPreset(1)->m_strHolder.GetBuffer(),
                 orbit->m_BladePresetsOwn.GetDrawCustomPreset()->GetName());

    auto tessun = WithPresets<CDV_VrimCutterSettings_TessunAutoMark>("Tessun");
    auto manual = WithPresets<CDV_VrimCutterSettings_TessunManual>("TessunManual");
    for (CDV_VrimCutterSettings* record : {static_cast<CDV_VrimCutterSettings*>(tessun.get()),
                                           static_cast<CDV_VrimCutterSettings*>(manual.get())}) {
        ExpectPresets(record->m_MaterialPresetsOwn, {{"Copy Paper", 0, 4, 50}, {"Pen", 1, 4, 30}});
        EXPECT_EQ(record->m_MaterialPresetsOwn.GetBuiltInPreset(1)->m_nMoveSpeed, 4);
        EXPECT_STREQ(record->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
    }
}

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

TEST_F(KnkToPazzlesCases, MoMoExtraAttributesAndPresets)
{
    auto momo = WithPresets<CDV_VrimCutterSettings_MoMo>("MM-CAH");
    momo->m_bCylinderMode = true;
    const std::string element = ModelElement(*momo);
    const std::vector<std::string> names = SettingsAttributeNames(element);
    const std::vector<std::string> extra = {"cylinder_mode", "enable_motor", "zo_cal",  "zo_calx",
                                            "zo_caly",       "zo_calxa",     "zo_calya"};
    ASSERT_GE(names.size(), extra.size());
    EXPECT_EQ(std::vector<std::string>(names.end() - extra.size(), names.end()), extra);
    EXPECT_NE(element.find(" cylinder_mode=\"true\""), std::string::npos);

    momo->SetDefaults(0);
    EXPECT_FALSE(momo->m_bCylinderMode);
    ReadModel(*momo, "<model n=\"MM-CAH\"><settings lx=\"30\" cylinder_mode=\"true\" zo_calya=\"12\" /></model>");
    EXPECT_TRUE(momo->m_bCylinderMode);
    EXPECT_EQ(momo->m_ZeroOffset.m_nCalYA, 12);
    EXPECT_EQ(momo->m_nLaserOffsetX, 0);

    for (int tool : {0, 1}) {
        CDV_VrimCutMaterialPresetManager* manager = momo->GetMaterialPresetManagerForTool(tool);
        ExpectPresets(*manager, {{"Copy Paper", 0, 10, 50}, {"Pen", 1, 10, 50}});
        EXPECT_EQ(manager->GetBuiltInPreset(0)->m_nMoveSpeed, 10);
        EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
    }
    CDV_ControlDropListDummy heads;
    momo->FillToolHeadDropList(&heads);
    EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (L)", "2 (R)"}));
}

// ---------------------------------------------------------------- 10.141 records

TEST_F(KnkToPazzlesCases, MimakiToolCommand)
{
    auto mimaki = Registered<CDV_VrimCutterSettings_Mimaki>("CG-60SL");
    CDV_VrimCutterSettingsToolData* tool = mimaki->GetTool(0);
    ASSERT_NE(tool, nullptr);
    CDV_String command;
    tool->m_dBladeOffset = 0.0;
    mimaki->GetToolCommand(tool, command);
    EXPECT_STREQ(command.GetBuffer(), "ZO0.00;");
    tool->m_dBladeOffset = 1016.0;
    mimaki->GetToolCommand(tool, command);
    EXPECT_STREQ(command.GetBuffer(), "ZO25.40");
    tool->m_dBladeOffset = 10.0;
    mimaki->GetToolCommand(tool, command);
    EXPECT_STREQ(command.GetBuffer(), "ZO0.25");
    EXPECT_TRUE(mimaki->m_bModelSwitch);
}

TEST_F(KnkToPazzlesCases, LiyuDfCountsItsOwnUnitsAndTheBrandRecordKeepsItsOwn)
{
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

TEST_F(KnkToPazzlesCases, LiyuTcAaKeepsTheBrandSetAndAnswersTheScanSet)
{
    auto tcaa = Registered<CDV_VrimCutterSettings_LiyuTCAA>("TC-AA");
    ASSERT_NE(AsRecording(tcaa->GetFirstRegMarks()), nullptr);
    EXPECT_EQ(AsRecording(tcaa->GetFirstRegMarks())->m_strClass, "CDV_VrimRegMarks");
    EXPECT_EQ(AsRecording(tcaa->GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanLumaTip3");
    EXPECT_EQ(AsRecording(tcaa->GetRegMarks())->m_nDefaultsCalls, 1);
}

TEST_F(KnkToPazzlesCases, PazzlesVueUnitsAndLineValues)
{
    auto vue = Registered<CDV_VrimCutterSettings_PazzlesVue>("PazzlesVue");
    EXPECT_EQ(vue->m_nUnitsPerInchDefault, 1595);
    EXPECT_EQ(vue->m_nUnitsPerInchX, 1596);
    EXPECT_EQ(vue->m_nUnitsPerInchY, 1613);
    EXPECT_EQ(vue->m_SerialLine.m_nReadTimeout, 100);
    EXPECT_EQ(vue->m_SerialLine.m_nWriteTimeout, 200);
    auto pazzles = Registered<CDV_VrimCutterSettings_Pazzles>("Pazzles");
    EXPECT_EQ(pazzles->m_nUnitsPerInchY, 1595);
    EXPECT_EQ(pazzles->m_SerialLine.m_nReadTimeout, 500);  // the line record's own
}

TEST_F(KnkToPazzlesCases, PazzlesMaterials)
{
    auto pazzles = WithPresets<CDV_VrimCutterSettings_Pazzles>("Pazzles");
    ExpectPresets(pazzles->m_MaterialPresetsOwn, {{"Copy Paper", 0, 3, 10},
                                                  {"Construction Paper", 0, 3, 13},
                                                  {"Cardstock", 0, 3, 15},
                                                  {"Chipboard", 0, 2, 25},
                                                  {"Vellum", 0, 3, 14},
                                                  {"Vinyl", 0, 3, 13},
                                                  {"Pen", 0, 4, 3}});
    // The pen is a cut preset that holds the pen.
    EXPECT_STREQ(pazzles->m_MaterialPresetsOwn.GetBuiltInPreset(6)->m_strHolder.GetBuffer(),
                 pazzles->m_BladePresetsOwn.GetDrawCustomPreset()->GetName());
    EXPECT_STREQ(pazzles->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
    // The blade preset from the record's values.
    CDV_VrimBladePreset* blade = pazzles->m_BladePresetsOwn.GetBuiltInPreset(0);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->m_nBladeOffset, 38);
    EXPECT_EQ(blade->m_nOvercut, 46);

    auto vue = WithPresets<CDV_VrimCutterSettings_PazzlesVue>("PazzlesVue");
    ExpectPresets(vue->m_MaterialPresetsOwn, {{"Acrylic (0.2 mm)", 0, 2, 35},
                                              {"Balsa Wood (1.75 mm)", 0, 3, 30},
                                              {"Cardstock (Thick)", 0, 3, 15},
                                              {"Cardstock (Smooth)", 0, 4, 18},
                                              {"Cardstock (Textured)", 0, 3, 18},
                                              {"Chipboard", 0, 2, 35},
                                              {"Copy Paper", 0, 3, 10},
                                              {"Fabric", 0, 3, 20},
                                              {"Fabric Paper", 0, 2, 15},
                                              {"Felt Paper (1.75 mm)", 0, 3, 40},
                                              {"Flocked Paper", 0, 3, 15},
                                              {"Pen", 1, 2, 8}});
    EXPECT_EQ(vue->m_MaterialPresetsOwn.GetBuiltInPreset(11)->m_nMoveSpeed, 2);
    EXPECT_STREQ(vue->m_MaterialPresetsOwn.GetDefaultCutPreset()->GetName(), "Copy Paper");
}

TEST_F(KnkToPazzlesCases, RecordsWithoutAListKeepTheBasePresets)
{
    auto mutoh = WithPresets<CDV_VrimCutterSettings_MutohSC>("SC");
    ExpectPresets(mutoh->m_MaterialPresetsOwn, {{"Cut", 0, 20, 10}, {"Pen", 1, 10, 8}});
    auto mighty = WithPresets<CDV_VrimCutterSettings_PazzlesMighty>("PazzlesMighty");
    ExpectPresets(mighty->m_MaterialPresetsOwn, {{"Cut", 0, 20, 10}, {"Pen", 1, 10, 8}});
}

TEST_F(KnkToPazzlesCases, MutohValueCutIsAVzkRecordWithTheSecondMarkSet)
{
    auto vc = Registered<CDV_VrimCutterSettings_MutohValueCut>("VC");
    EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_VzkKarvexIV*>(vc.get()), nullptr);
    ASSERT_NE(AsRecording(vc->GetFirstRegMarks()), nullptr);
    EXPECT_EQ(AsRecording(vc->GetFirstRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk");
    ASSERT_NE(AsRecording(vc->GetRegMarks()), nullptr);
    EXPECT_EQ(AsRecording(vc->GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk2");
    EXPECT_EQ(AsRecording(vc->GetRegMarks())->m_nDefaultsCalls, 1);
    EXPECT_EQ(vc->m_nDialogFeatures & 0x8000004, 0x8000004u);
    EXPECT_EQ(vc->m_nDialogFeaturesEx & 0x6, 0x6u);
    EXPECT_EQ(vc->m_nCapabilities, 0x17ef717bu);
    EXPECT_EQ(vc->m_nCapabilitiesEx, 0x240u);
    EXPECT_EQ(vc->m_nModelFlags, 8u);
    EXPECT_EQ(vc->m_nRegMarkScanFlags, 1u);
    EXPECT_TRUE(vc->m_bOneJobPerTool && vc->m_bHolderFlag && vc->m_bNoToolSelect && vc->m_bAllowNegativeCoords &&
                vc->m_bCustomScorePressure);
    EXPECT_EQ(vc->m_BladePresetsOwn.GetFieldMask(), 12u);
    const uint64_t mask = vc->m_MaterialPresetsOwn.GetFieldMask();
    EXPECT_EQ(mask & 0x178, 0x150u);  // boi, ovi and qi; neither bo nor ov
}

}  // namespace

}  // namespace model_settings_knk_to_pazzles_cases_test

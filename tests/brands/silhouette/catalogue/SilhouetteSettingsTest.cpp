// The Silhouette settings classes: every row of their table after the family registered the
// record, the defaults, the two carriages and the built-in presets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "brands/silhouette/internal/CDV_VrimCutter_Silhouette.h"
#include "brands/silhouette/internal/CDV_VrimCutterSettings_Silhouette.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace silhouette_settings_test {

namespace {

using cuttertest::RecordingRegistries;
using cuttertest::SelectingDropList;

// One class of the table, reached through a family that registered it.
struct SettingsRow
{
    // Used for failure messages, and by the ResetTool test to pick out the CAMEO 4 and CAMEO 5.
    const char* name;
    // Gives a new family on each call; the caller owns it and reaches the settings through it.
    std::function<CDV_VrimCutter*()> make;
    // Compared as whole masks, so a single bit gained or lost fails the row.
    uint64_t capabilities, capabilitiesEx;
    int64_t tools, bladeDepths;
    uint64_t connections;
};

// Wraps the construction of T, so rows of different family classes can share one field type.
template <class T>
std::function<CDV_VrimCutter*()> Make()
{
    return [] { return new T(); };
}

// Eight rows, one for each settings class; the first stands for the SD, CAMEO (1/2) and Portrait,
// which share theirs.
const std::vector<SettingsRow>& Rows()
{
    // Some rows differ by a single capability bit: the CAMEO 4 has 0x40000 more than the CAMEO 3
    // (0x561f297b against 0x561b297b), the Curio lacks 0x10000 and the Portrait 3 lacks 0x100000
    // of the Portrait 2 value.
    static const std::vector<SettingsRow> rows = {
        {"Silhouette", Make<CDV_VrimCutter_Silhouette>(), 0x161b297b, 0x1240, 1, 0, 0x1},
        {"CAMEO 3", Make<CDV_VrimCutter_SilhouetteCameo3>(), 0x561b297b, 0x1340, 2, 10, 0x9},
        {"CAMEO 4", Make<CDV_VrimCutter_SilhouetteCameo4>(), 0x561f297b, 0x1340, 2, 10, 0x9},
        {"CAMEO 5", Make<CDV_VrimCutter_SilhouetteCameo5>(), 0x561f297b, 0x1340, 2, 10, 0x9},
        {"Curio", Make<CDV_VrimCutter_SilhouetteCurio>(), 0x561a297b, 0x1240, 2, 0, 0x1},
        {"Portrait 2", Make<CDV_VrimCutter_SilhouettePortrait2>(), 0x561b297b, 0x1240, 1, 0, 0x9},
        {"Portrait 3", Make<CDV_VrimCutter_SilhouettePortrait3>(), 0x560b297b, 0x1240, 1, 0, 0x9},
        {"Portrait 4", Make<CDV_VrimCutter_SilhouettePortrait4>(), 0x560b297b, 0x1240, 1, 0, 0x9},
    };
    return rows;
}

struct PresetValues
{
    std::string name;
    int64_t speed, pressure;
    bool draw;
};

// Copies the built-in presets into plain values, in view order, so that a whole list can be
// compared at once. The list kind is set to 0 before counting and stays so for the loops that the
// callers run afterwards.
std::vector<PresetValues> BuiltIns(CDV_VrimCutMaterialPresetManager* manager)
{
    std::vector<PresetValues> values;
    manager->SetListKind(0);
    for (int i = 0; i < manager->GetBuiltInViewCount(); ++i) {
        const CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
        // A preset of type 1 draws; other types count as cutting.
        values.push_back({preset->GetName(), preset->m_nSpeed, preset->m_nPressure, preset->m_nType == 1});
    }
    return values;
}

// EXPECT_EQ on two vectors compares their elements with this operator, so each field that should
// count must be listed here.
bool operator==(const PresetValues& a, const PresetValues& b)
{
    return a.name == b.name && a.speed == b.speed && a.pressure == b.pressure && a.draw == b.draw;
}

// The order is part of the check. The pen stands last, at index 5, where the test of the first
// class looks it up.
const std::vector<PresetValues> kListA = {
    {"Copy Paper", 10, 10, false}, {"Construction Paper", 10, 25, false}, {"Cardstock", 5, 30, false},
    {"Vellum", 3, 14, false},      {"Vinyl", 8, 9, false},                {"Pen", 10, 10, true},
};

// Sorted by name apart from the pen at the end. The six presets also found in the list above keep
// their speed and pressure; Chipboard, Fabric, Foil and Stencil are added.
const std::vector<PresetValues> kListC = {
    {"Cardstock", 5, 30, false}, {"Chipboard", 1, 30, false}, {"Construction Paper", 10, 25, false},
    {"Copy Paper", 10, 10, false}, {"Fabric", 5, 30, false}, {"Foil", 5, 30, false},
    {"Stencil", 2, 30, false},   {"Vellum", 3, 14, false},   {"Vinyl", 8, 9, false},
    {"Pen", 10, 10, true},
};

class SilhouetteSettings : public ::testing::Test
{
protected:
    // Only the mark class is given; the device list stays empty.
    RecordingRegistries m_registries{{"CDV_VrimRegMarksSilhouette"}, {}};
};

TEST_F(SilhouetteSettings, EveryRowOfTheTable)
{
    for (const SettingsRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        // The log of requested mark classes is static and outlives a family. It has to be emptied
        // before the next family is built, or the names of earlier rows would be counted with this
        // one.
        RecordingRegistries::MarkClassesAsked().clear();
        std::unique_ptr<CDV_VrimCutter> family(row.make());
        CDV_VrimCutterSettings* s = family->GetCurrentSettings();
        // The constructor's values.
        EXPECT_EQ(s->m_nDialogFeatures, 0x5u);
        EXPECT_EQ(s->m_nCapabilities, row.capabilities);
        EXPECT_EQ(s->m_nCapabilitiesEx, row.capabilitiesEx);
        EXPECT_EQ(s->m_nToolCount, row.tools);
        EXPECT_EQ(s->m_nMaxBladeDepth, row.bladeDepths);
        EXPECT_TRUE(s->m_bCustomScorePressure);
        EXPECT_EQ(s->m_nDefaultScorePressure, 5);
        EXPECT_FALSE(s->m_bShowBladeValues);
        EXPECT_FALSE(s->m_bListUserBladePresets);
        // The same 18 comes back as the built-in blade's offset and as the 18.0 that ResetTool
        // writes in the tests below.
        EXPECT_EQ(s->m_nDefaultBladeOffset, 18);
        EXPECT_EQ(s->m_nDefaultOvercut, 0);
        EXPECT_EQ(s->m_nDefaultCutSpeed, 8);
        EXPECT_EQ(s->m_nDefaultCutForce, 10);
        EXPECT_EQ(s->m_nDefaultPenSpeed, 8);
        EXPECT_EQ(s->m_nDefaultPenForce, 10);
        EXPECT_FALSE(s->m_bPresetMoveSpeed);
        // The model's SetDefaults, run by the registration.
        EXPECT_EQ(s->m_nConnectionKinds, row.connections);
        EXPECT_EQ(s->m_nLastConnection, kVrimLastUsb);
        // The default and both axes have to agree; 508 is also the factor in the origin flip of
        // the families.
        EXPECT_EQ(s->m_nUnitsPerInchDefault, 508);
        EXPECT_EQ(s->m_nUnitsPerInchX, 508);
        EXPECT_EQ(s->m_nUnitsPerInchY, 508);
        EXPECT_EQ(s->m_nBladeCompWidth, 0);
        EXPECT_EQ(s->m_nBladeCompMinAngle, 0);
        EXPECT_TRUE(s->m_bUseSoftwareSpeed);
        EXPECT_EQ(s->m_nCutMode, 0);
        EXPECT_EQ(s->m_SerialLine.m_nBaudRate, 9600);
        EXPECT_EQ(s->m_SerialLine.m_nParity, 0);
        EXPECT_EQ(s->m_SerialLine.m_nFormat, 0x13110008u);
        EXPECT_EQ(s->m_SerialLine.m_nFlowControl, 0);
        EXPECT_EQ(s->m_SerialLine.m_nReadTimeout, 500);
        EXPECT_EQ(s->m_SerialLine.m_nWriteTimeout, 0);
        EXPECT_EQ(s->m_SerialLine.m_nFurther[2], 500);
        // The mark set: asked for by class, its defaults run once; the sensor reads the marks.
        EXPECT_EQ(RecordingRegistries::MarkClassesAsked(),
                  std::vector<std::string>(family->GetSettingsCount(), "CDV_VrimRegMarksSilhouette"));
        auto* marks = cuttertest::AsRecording(s->GetRegMarks());
        ASSERT_NE(marks, nullptr);
        EXPECT_EQ(marks->m_strClass, "CDV_VrimRegMarksSilhouette");
        // Running the defaults a second time would overwrite values set in between, so the count
        // must be exactly 1.
        EXPECT_EQ(marks->m_nDefaultsCalls, 1);
        EXPECT_EQ(s->GetRegMarkMode(), 2);
        // The family hands out the mark set of its current record, not one of its own.
        EXPECT_EQ(family->GetRegMarks(), s->GetRegMarks());
    }
}

TEST_F(SilhouetteSettings, UnitsGroupAloneRewritesTheConnections)
{
    CDV_VrimCutter_SilhouetteCameo4 family;
    CDV_VrimCutterSettings* s = family.GetCurrentSettings();
    // Each value is first moved away from its default, so a reset, or its absence, can be seen.
    s->m_nUnitsPerInchDefault = s->m_nUnitsPerInchX = s->m_nUnitsPerInchY = 1016;
    s->m_nLaserOffsetX = 77;
    s->m_nLaserOffsetY = -5;
    s->m_nConnectionKinds = 0x3f;
    s->m_nLastConnection = kVrimLastTcp;
    s->m_nAfterCut = 4;
    // Group 0x1 restores the units and the connections (0x3f goes back to 0x9) and must leave the
    // laser offsets at 77 and -5.
    s->SetDefaults(0x1);
    EXPECT_EQ(s->m_nUnitsPerInchDefault, 508);
    EXPECT_EQ(s->m_nUnitsPerInchX, 508);
    EXPECT_EQ(s->m_nUnitsPerInchY, 508);
    EXPECT_EQ(s->m_nConnectionKinds, 0x9u);
    EXPECT_EQ(s->m_nLastConnection, kVrimLastUsb);
    EXPECT_EQ(s->m_nLaserOffsetX, 77);
    EXPECT_EQ(s->m_nLaserOffsetY, -5);
    // The job group sets the software speed and nothing else: the after-cut action stays.
    s->m_bUseSoftwareSpeed = false;
    s->SetDefaults(0x1000);
    EXPECT_TRUE(s->m_bUseSoftwareSpeed);
    EXPECT_EQ(s->m_nAfterCut, 4);
    // The offsets belong to group 0x10, which now clears the 77 that survived the two calls
    // before.
    s->SetDefaults(0x10);
    EXPECT_EQ(s->m_nLaserOffsetX, 0);
}

TEST_F(SilhouetteSettings, CameoFourSecondCarriageUsesTheMirrors)
{
    CDV_VrimCutter_SilhouetteCameo4 family;
    CDV_VrimCutterSettings* s = family.GetCurrentSettings();
    // Both managers are noted before the switch, because the getters without a tool number follow
    // the current tool.
    CDV_VrimCutMaterialPresetManager* first = s->GetMaterialPresetManager();
    CDV_VrimBladePresetManager* firstBlades = s->GetBladePresetManager();
    ASSERT_TRUE(s->SetCurrentTool(1));
    EXPECT_NE(s->GetMaterialPresetManager(), first);
    EXPECT_NE(s->GetBladePresetManager(), firstBlades);
    EXPECT_EQ(s->GetMaterialPresetManager(), s->GetMaterialPresetManagerForTool(1));
    EXPECT_EQ(s->GetBladePresetManager(), s->GetBladePresetManagerForTool(1));
    EXPECT_EQ(s->GetMaterialPresetManagerForTool(0), first);
    EXPECT_EQ(s->GetBladePresetManagerForTool(0), firstBlades);
    // The second carriage's blade manager points back to the first one as its owner; it is not
    // independent.
    EXPECT_EQ(s->GetBladePresetManager()->GetOwner(), firstBlades);
    CDV_VrimCutMaterialPresetManager* second = s->GetMaterialPresetManager();
    // Two carriages allow tools 0 and 1. The refused 2 must leave the second carriage current, not
    // fall back to the first.
    EXPECT_FALSE(s->SetCurrentTool(2));
    EXPECT_EQ(s->GetMaterialPresetManager(), second);
    ASSERT_TRUE(s->SetCurrentTool(0));
    EXPECT_EQ(s->GetMaterialPresetManager(), first);
}

TEST_F(SilhouetteSettings, PortraitThreeRefusesTheSecondToolButListsBothHeads)
{
    CDV_VrimCutter_SilhouettePortrait3 family;
    CDV_VrimCutterSettings* s = family.GetCurrentSettings();
    // The tool count is 1, so tool 1 is refused, yet the list below still shows two heads: its
    // length cannot serve as the number of tools that can be chosen.
    EXPECT_FALSE(s->SetCurrentTool(1));
    EXPECT_EQ(s->GetMaterialPresetManager(), s->GetMaterialPresetManagerForTool(0));
    SelectingDropList list;
    family.FillToolHeadDropList(&list);
    EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"1 (red)", "2 (blue)"}));
    // The first class has one carriage and no tool head list.
    CDV_VrimCutter_Silhouette sd;
    SelectingDropList none;
    // An entry put in beforehand shows that the call leaves the list untouched; clearing it
    // without adding anything would fail too.
    none.AddString("old");
    sd.FillToolHeadDropList(&none);
    EXPECT_EQ(none.GetItems(), std::vector<std::string>{"old"});
}

TEST_F(SilhouetteSettings, ResetToolSetsBladeDepthOnCameoFourAndFive)
{
    for (const SettingsRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CDV_VrimCutter> family(row.make());
        CDV_VrimCutterSettings* s = family->GetCurrentSettings();
        CDV_VrimCutterSettingsToolData* tool = s->GetTool(0);
        ASSERT_NE(tool, nullptr);
        // The four values start away from their defaults, so each one that ResetTool writes shows
        // up: 1.0 becomes 18.0, 9.0 becomes 0.0 and 3 passes become 1.
        tool->m_nBladeDepth = 7;
        tool->m_dBladeOffset = 1.0;
        tool->m_dOvercut = 9.0;
        tool->m_nPasses = 3;
        s->ResetTool(tool);
        EXPECT_DOUBLE_EQ(tool->m_dBladeOffset, 18.0);
        EXPECT_DOUBLE_EQ(tool->m_dOvercut, 0.0);
        EXPECT_EQ(tool->m_nPasses, 1);
        // The name is a C string, so it is turned into std::string first; comparing the pointers
        // would not compare the text.
        const bool depthReset = std::string(row.name) == "CAMEO 4" || std::string(row.name) == "CAMEO 5";
        // Only two classes set the depth, to 4. The CAMEO 3 has ten blade depths in the table as
        // well, but keeps the 7.
        EXPECT_EQ(tool->m_nBladeDepth, depthReset ? 4 : 7);
    }
}

TEST_F(SilhouetteSettings, FirstClassPresetsAreListA)
{
    CDV_VrimCutter_Silhouette family;
    CDV_VrimCutterSettings* s = family.GetCurrentSettings();
    // The tests that look at presets fill both kinds themselves before reading the managers.
    s->FillAllDefaultBladePresets();
    s->FillAllDefaultMaterialPresets();
    CDV_VrimCutMaterialPresetManager* manager = s->GetMaterialPresetManager();
    EXPECT_EQ(BuiltIns(manager), kListA);
    for (int i = 0; i < manager->GetBuiltInViewCount(); ++i) {
        const CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
        // Has tells whether the preset sets a pass count at all; the value alone would not, as the
        // Curio test shows.
        EXPECT_TRUE(preset->Has(kVrimPresetPasses)) << preset->GetName();
        EXPECT_EQ(preset->m_nPasses, 1);
    }
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
    EXPECT_EQ(manager->GetDefaultDrawPreset(), nullptr);  // the pen is no default here
    // The last entry of the expected list, at index 5.
    const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(5);
    EXPECT_TRUE(pen->Has(kVrimPresetHolder));
    EXPECT_STREQ(pen->m_strHolder.GetBuffer(), "< Custom Draw Preset >");
    // The custom presets start from the model's defaults.
    EXPECT_EQ(manager->GetCutCustomPreset()->m_nSpeed, 8);
    EXPECT_EQ(manager->GetCutCustomPreset()->m_nPressure, 10);
    // The custom cut preset takes its second pressure from the default score pressure, 5, and its
    // first from the cut force, 10.
    EXPECT_EQ(manager->GetCutCustomPreset()->m_nSecondPressure, 5);
    EXPECT_EQ(manager->GetDrawCustomPreset()->m_nSpeed, 8);
    EXPECT_EQ(manager->GetDrawCustomPreset()->m_nPressure, 10);
    // The base blade presets with the model's offset.
    CDV_VrimBladePresetManager* blades = s->GetBladePresetManager();
    ASSERT_EQ(blades->GetBuiltInCount(), 2);
    EXPECT_STREQ(blades->GetBuiltInPreset(0)->GetName(), "Blade");
    EXPECT_EQ(blades->GetBuiltInPreset(0)->m_nBladeOffset, 18);
    EXPECT_EQ(blades->GetBuiltInPreset(0)->m_nOvercut, 0);
}

TEST_F(SilhouetteSettings, LaterClassesHaveListCOnBothManagers)
{
    CDV_VrimCutter_SilhouetteCameo3 family;
    CDV_VrimCutterSettings* s = family.GetCurrentSettings();
    s->FillAllDefaultBladePresets();
    s->FillAllDefaultMaterialPresets();
    // Each carriage has its own manager, and both must hold the full list with the same defaults.
    for (int64_t tool : {0, 1}) {
        SCOPED_TRACE(tool);
        CDV_VrimCutMaterialPresetManager* manager = s->GetMaterialPresetManagerForTool(tool);
        EXPECT_EQ(BuiltIns(manager), kListC);
        for (int i = 0; i < manager->GetBuiltInViewCount(); ++i) {
            EXPECT_TRUE(manager->GetBuiltInPreset(i)->Has(kVrimPresetPasses));
            EXPECT_EQ(manager->GetBuiltInPreset(i)->m_nPasses, 1);
        }
        ASSERT_NE(manager->GetDefaultCutPreset(), nullptr);
        // The default is not simply the first entry: "Copy Paper" stands fourth in this list.
        EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
        // Here the pen is the default for drawing, while the first class has none and returns
        // null.
        ASSERT_NE(manager->GetDefaultDrawPreset(), nullptr);
        EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
        EXPECT_EQ(manager->GetCutCustomPreset()->m_nSpeed, 8);
        EXPECT_EQ(manager->GetCutCustomPreset()->m_nSecondPressure, 5);
        EXPECT_EQ(manager->GetDrawCustomPreset()->m_nPressure, 10);
    }
    // Equal contents but separate objects, so changing a preset of one carriage does not change
    // the other's.
    EXPECT_NE(s->GetMaterialPresetManagerForTool(0)->GetBuiltInPreset(0),
              s->GetMaterialPresetManagerForTool(1)->GetBuiltInPreset(0));
    // List B: "Blade" and "Auto Blade" (offset only, the second an automatic blade), then "Pen".
    CDV_VrimBladePresetManager* blades = s->GetBladePresetManager();
    ASSERT_EQ(blades->GetBuiltInCount(), 3);
    const CDV_VrimBladePreset* blade = blades->GetBuiltInPreset(0);
    const CDV_VrimBladePreset* autoBlade = blades->GetBuiltInPreset(1);
    const CDV_VrimBladePreset* pen = blades->GetBuiltInPreset(2);
    EXPECT_STREQ(blade->GetName(), "Blade");
    EXPECT_EQ(blade->m_nFlags, 0x1u);
    EXPECT_EQ(blade->m_nBladeOffset, 18);
    EXPECT_STREQ(autoBlade->GetName(), "Auto Blade");
    // Bit 0x40 is the only difference in flags from the plain blade (0x41 against 0x1).
    EXPECT_EQ(autoBlade->m_nFlags, 0x41u);
    EXPECT_EQ(autoBlade->m_nBladeOffset, 18);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nFlags, 0x3u);
    EXPECT_EQ(pen->m_nType, 1);
    EXPECT_EQ(pen->m_nBladeOffset, 0);
    // The automatic blade is the one selected after filling, although it stands second.
    EXPECT_EQ(blades->GetCurrentPreset(), autoBlade);
    // The list shows bare names and no custom entry.
    SelectingDropList list;
    s->FillBladePresetDropList(&list);
    EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"Blade", "Auto Blade", "Pen"}));
}

TEST_F(SilhouetteSettings, CurioPresetsCarryNoPassCount)
{
    CDV_VrimCutter_SilhouetteCurio family;
    CDV_VrimCutterSettings* s = family.GetCurrentSettings();
    s->FillAllDefaultBladePresets();
    s->FillAllDefaultMaterialPresets();
    CDV_VrimCutMaterialPresetManager* manager = s->GetMaterialPresetManager();
    // The names, speeds and pressures match the other later classes; only the pass count, checked
    // next, is not set.
    EXPECT_EQ(BuiltIns(manager), kListC);
    for (int i = 0; i < manager->GetBuiltInViewCount(); ++i)
        EXPECT_FALSE(manager->GetBuiltInPreset(i)->Has(kVrimPresetPasses)) << manager->GetBuiltInPreset(i)->GetName();
    // The base blade presets, listed once, the second carriage starting from the same blade.
    CDV_VrimBladePresetManager* blades = s->GetBladePresetManagerForTool(0);
    ASSERT_EQ(blades->GetBuiltInCount(), 2);
    EXPECT_STREQ(blades->GetBuiltInPreset(0)->GetName(), "Blade");
    EXPECT_EQ(blades->GetBuiltInPreset(0)->m_nBladeOffset, 18);
    EXPECT_EQ(blades->GetBuiltInPreset(0)->m_nOvercut, 0);
    EXPECT_STREQ(blades->GetBuiltInPreset(1)->GetName(), "Pen");
    CDV_VrimBladePresetManager* second = s->GetBladePresetManagerForTool(1);
    EXPECT_EQ(second->GetBuiltInCount(), 2);
    // The second carriage's current blade is the very preset object of the first manager, not an
    // equal one from its own list. The two therefore depend on each other: the first must outlive
    // any use of this pointer.
    EXPECT_EQ(second->GetCurrentPreset(), blades->GetBuiltInPreset(0));
}

TEST_F(SilhouetteSettings, LaterClassesTakeTheirOwnSnapshotClass)
{
    CDV_VrimCutter_SilhouettePortrait2 family;
    CDV_VrimCutterSettings* s = family.GetCurrentSettings();
    ASSERT_TRUE(s->SaveState());
    // The Portrait 2 uses the snapshot type declared in the Curio settings. The cast tells the
    // types apart at run time and gives null for a snapshot of another class.
    EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_SilhouetteCurio::SAVE_STATE_CURIO*>(s->m_pSaveState), nullptr);
    // The snapshot is dropped before the family goes out of scope; the same is done for the SD
    // below.
    s->DiscardState();
    CDV_VrimCutter_Silhouette sd;
    ASSERT_TRUE(sd.GetCurrentSettings()->SaveState());
    // SaveState has just succeeded, so null here stands for a snapshot of a different class, not
    // for a missing one.
    EXPECT_EQ(dynamic_cast<CDV_VrimCutterSettings_SilhouetteCurio::SAVE_STATE_CURIO*>(sd.GetCurrentSettings()->m_pSaveState),
              nullptr);
    sd.GetCurrentSettings()->DiscardState();
}

}  // namespace

}  // namespace silhouette_settings_test

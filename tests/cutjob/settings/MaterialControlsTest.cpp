// The material control group on a host window: which rows a sub-model shows, the tool values,
// and the material presets (the custom preset rule, adding and removing).
#include <gtest/gtest.h>

#include <QtWidgets/QSlider>

#include "GroupTestSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_Path.h"
#include "ui/native/CDVNS_Native.h"

namespace material_controls_test {

namespace {

using namespace grouptest;

// The two sliders that nearly all the tests need. Each test adds the further capability bits for
// the rows it checks.
constexpr uint64_t kSliders = kVrimCapA_Speed | kVrimCapA_Pressure;

// Each test gets a new cutter, device, document and folders. The usual order is to prepare the
// settings and presets, call Open, then set a control and send its command by hand through
// OnCommand.
class MaterialGroupTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallHostLayout(m_folder);
    // Points the cutter preferences at this test's temporary folder, so presets written by one
    // test cannot show up in another.
    SetCutterPrefsFolder(CDV_Path(m_prefs.Str().c_str()));
  }

  // A host window over the cutter's first sub-model with the capability words.
  std::unique_ptr<HostDialog> Open(uint64_t wordA, uint64_t wordB = 0)
  {
    // The words are set before the window is created, because OnInitDialog attaches and fills the
    // controls during creation and the visible rows depend on them.
    m_cutter.Settings().m_nCapabilities = wordA;
    m_cutter.Settings().m_nCapabilitiesEx = wordB;
    auto host = std::make_unique<HostDialog>(&m_document, &m_device);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed creation is
    // reported here but the host is still returned.
    EXPECT_TRUE(host->CreateFromNib(GetAppInstance(), kHostWindowClass, nullptr, 1));
    return host;
  }

  // Three built-in presets and two user presets in the material presets of the sub-model.
  void AddPresets()
  {
    // Call this before Open, so the presets are there when the window fills its list. The built-in
    // names are not in alphabetical order and "Mine B" is added before "Mine A", which lets the
    // tests see that built-in presets keep their order while user presets are sorted.
    CDV_VrimCutMaterialPresetManager& manager = m_cutter.Settings().m_MaterialPresetsOwn;
    manager.Clear();
    for (const char* name : {"Card", "Vinyl", "Paper"})
      manager.AddBuiltInPreset(new CDV_VrimCutMaterialPreset(name, 5, 5, 0), false);
    for (const char* name : {"Mine B", "Mine A"}) {
      auto* preset = new CDV_VrimCutMaterialPreset(name, 7, 3, 0);
      preset->m_bBuiltIn = false;
      manager.AddUserPreset(preset, 0);
    }
    manager.SetListKind(0);
  }

  void MoveSlider(CDV_VrimSliderGroup& group, int value)
  {
    // QSlider limits a value to its range, so a value outside it would not arrive as given. A
    // failed assertion leaves only this helper, and the calling test goes on.
    auto* slider = qobject_cast<QSlider*>(AsWidget(group.m_slider.GetNativeView()));
    ASSERT_NE(slider, nullptr);
    slider->setValue(value);
  }

  uitest::LayoutFolder m_folder;
  vrimtest::TempDir m_prefs;
  TestCutter m_cutter;
  // Takes the address of m_cutter, which therefore has to be declared above it: members are built
  // in order and destroyed in reverse.
  BlockingDevice m_device{&m_cutter};
  CDV_VrimDocument m_document{nullptr};
};

TEST_F(MaterialGroupTest, TheToolListIsShownOnlyForTwoOrMoreTools)
{
  for (int64_t tools : {1, 2}) {
    m_cutter.Settings().m_nToolCount = tools;
    // The tool records are rebuilt after the count changes and before the window opens. With one
    // tool the label and the list are hidden, yet the list still holds its one entry.
    m_cutter.Settings().RebuildToolData();
    auto host = Open(kVrimCapA_Material | kSliders);
    EXPECT_EQ(Shown(host->m_staticTool), tools == 2) << tools;
    EXPECT_EQ(Shown(host->m_comboTool), tools == 2) << tools;
    EXPECT_EQ(Entries(host->m_comboTool).size(), size_t(tools));
  }
}

TEST_F(MaterialGroupTest, APenToolHidesSecondPressureOffsetAndOvercut)
{
  const uint64_t wordA = kVrimCapA_Material | kSliders | kVrimCapA_Holder | kVrimCapA_OffsetField |
                         kVrimCapA_OvercutField;
  // The blade first: every row is there.
  auto host = Open(wordA, kVrimCapB_SecondPressure);
  EXPECT_TRUE(Shown(host->m_SecondPressure.m_slider));
  EXPECT_TRUE(Shown(host->m_editBladeOffset));
  EXPECT_TRUE(Shown(host->m_editOvercut));
  EXPECT_FALSE(Shown(host->m_checkPromptForPenColorChange));
  EXPECT_EQ(Entries(host->m_comboHolderAuto).size(), 3u);

  // The pen: the holder-kind list switches the tool slot to its draw record.
  host->m_dropHolderKind.SetCurSel(kVrimToolDraw);
  // The same call a user's choice would lead to. It replaces the current tool record, so the
  // record is fetched again below and no pointer from before the switch is used.
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagHolderKind);
  ASSERT_NE(host->GetCurrentToolRecord(), nullptr);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nKind, kVrimToolDraw);
  EXPECT_FALSE(Shown(host->m_SecondPressure.m_slider));
  EXPECT_FALSE(Shown(host->m_SecondPressure.m_staticCaption));
  EXPECT_FALSE(Shown(host->m_editBladeOffset));
  EXPECT_FALSE(Shown(host->m_staticBladeOffset));
  EXPECT_FALSE(Shown(host->m_editOvercut));
  EXPECT_FALSE(Shown(host->m_staticOvercut));
  EXPECT_TRUE(Shown(host->m_checkPromptForPenColorChange));
  EXPECT_EQ(Entries(host->m_comboHolderAuto).size(), 2u);
  // Only the second pressure goes away with the pen; the first one applies to both kinds of tool.
  EXPECT_TRUE(Shown(host->m_Pressure.m_slider));
}

TEST_F(MaterialGroupTest, ABladePromptInTheFileSelectsThePromptEntryAndClearsForce)
{
  CDV_VrimCutterSettingsToolData* tool = m_cutter.Settings().GetCutTool(0);
  ASSERT_NE(tool, nullptr);
  // Both flags are set on purpose, to show that the prompt wins. Opening the window selects entry
  // 0 and also clears force in the tool data itself, so filling the controls can change the
  // settings.
  tool->m_bBladePrompt = true;
  tool->m_bForceDefaults = true;
  auto host = Open(kVrimCapA_Material | kSliders | kVrimCapA_Holder);
  EXPECT_EQ(host->m_comboHolderAuto.GetCurSel(), 0);
  EXPECT_FALSE(tool->m_bForceDefaults);
  // Entry 2 stores force without the prompt.
  host->m_comboHolderAuto.SetCurSel(2);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagHolderOption);
  EXPECT_TRUE(tool->m_bForceDefaults);
  EXPECT_FALSE(tool->m_bBladePrompt);
}

TEST_F(MaterialGroupTest, ThePassesListHasTwentyEntriesAndStoresEntryPlusOne)
{
  auto host = Open(kVrimCapA_Material | kSliders | kVrimCapA_Passes, kVrimCapB_Depths);
  EXPECT_EQ(Entries(host->m_comboMultiCut).size(), 20u);
  EXPECT_EQ(Entries(host->m_comboMultiCut)[19], "20");
  // Entry 0 stands for one pass, which has a single depth: the label reads "Depth:" and the end
  // depth is hidden. Entry 3 below stores four passes, and the label and the second list change
  // with it.
  host->m_comboMultiCut.SetCurSel(0);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPasses);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nPasses, 1);
  EXPECT_EQ(LabelText(host->m_staticStartDepth), "Depth:");
  EXPECT_FALSE(Shown(host->m_dropEndDepth));
  host->m_comboMultiCut.SetCurSel(3);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPasses);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nPasses, 4);
  EXPECT_EQ(LabelText(host->m_staticStartDepth), "Start Depth:");
  EXPECT_TRUE(Shown(host->m_dropEndDepth));
}

TEST_F(MaterialGroupTest, SetUnitsAnswersTheMeasureCodeAndKeepsTheFactorForOtherUnits)
{
  auto host = Open(kVrimCapA_Material);
  struct Case
  {
    int64_t unit, code;
    double factor;
  };
  // The order of the cases matters. Unit 2 sets the factor to 2.54, and unit 5, which answers code
  // 1, leaves that factor in place. Unit 0 answers code 1 as well but sets the factor to 1.0.
  for (const Case& c : {Case{1, 2, 25.4}, Case{2, 3, 2.54}, Case{5, 1, 2.54}, Case{0, 1, 1.0}}) {
    EXPECT_EQ(host->SetUnits(c.unit), c.code) << c.unit;
    EXPECT_DOUBLE_EQ(host->GetDisplayFactor(), c.factor) << c.unit;
  }
}

TEST_F(MaterialGroupTest, TheCustomPresetsFollowTheBuiltInOnes)
{
  AddPresets();
  auto host = Open(kVrimCapA_Material | kSliders);
  // The tests below rely on these positions: 0 to 2 are built-in, 3 is the custom cut preset, 4
  // the custom draw preset, and the user presets start at 5.
  EXPECT_EQ(Entries(host->m_comboPreset),
            (std::vector<std::string>{"Card", "Vinyl", "Paper", "< Custom Cut Preset >", "< Custom Draw Preset >",
                                      "Mine A", "Mine B"}));
  // Removing entry 5 removes the first user preset.
  host->m_comboPreset.SetCurSel(5);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagMaterial);
  EXPECT_TRUE(Shown(host->m_buttonRemovePreset));
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagRemovePreset);
  EXPECT_EQ(Entries(host->m_comboPreset),
            (std::vector<std::string>{"Card", "Vinyl", "Paper", "< Custom Cut Preset >", "< Custom Draw Preset >",
                                      "Mine B"}));
  // With its preset gone, the selection falls back to the custom cut preset, which cannot be
  // removed, so the button is hidden again.
  EXPECT_EQ(host->m_comboPreset.GetCurSel(), 3);
  EXPECT_FALSE(Shown(host->m_buttonRemovePreset));
}

TEST_F(MaterialGroupTest, MovingTheSpeedSliderSwitchesToTheCustomPresetAndLeavesTheUserPreset)
{
  AddPresets();
  auto host = Open(kVrimCapA_Material | kSliders);
  host->m_comboPreset.SetCurSel(5);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagMaterial);
  CDV_VrimCutMaterialPreset* mine = m_cutter.Settings().m_MaterialPresetsOwn.GetUserPreset(0);
  ASSERT_NE(mine, nullptr);
  ASSERT_STREQ(mine->GetName(), "Mine A");
  // Choosing the preset copied its speed of 7 into the tool record. The move to 9 below must reach
  // the record and the custom preset, while "Mine A" keeps its 7.
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nSpeed, 7);

  MoveSlider(host->m_Speed, 9);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagSpeedSlider);
  EXPECT_EQ(host->m_comboPreset.GetCurSel(), 3);
  CDV_VrimCutMaterialPreset* custom = m_cutter.Settings().m_MaterialPresetsOwn.GetCutCustomPreset();
  EXPECT_EQ(host->GetCurrentToolRecord()->GetMaterialPreset(), custom);
  EXPECT_EQ(custom->m_nSpeed, 9);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nSpeed, 9);
  EXPECT_EQ(mine->m_nSpeed, 7);
  EXPECT_TRUE(host->IsModified());
}

TEST_F(MaterialGroupTest, ASliderMovedWhileUpdatingOnlyRelabels)
{
  auto host = Open(kVrimCapA_Material | kSliders);
  const int64_t before = host->GetCurrentToolRecord()->m_nPressure;
  // If the pressure were 10 already, the checks below would hold even if the handler stored it by
  // mistake.
  ASSERT_NE(before, 10);
  host->SetUpdating(true);
  MoveSlider(host->m_Pressure, 10);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPressureSlider);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nPressure, before);
  EXPECT_EQ(LabelText(host->m_Pressure.m_staticValue), "10");
  EXPECT_FALSE(host->IsModified());
  host->SetUpdating(false);
  // The slider is not moved again. The same command now stores the 10 it still shows, so the
  // updating flag alone made the difference.
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagPressureSlider);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nPressure, 10);
  EXPECT_TRUE(host->IsModified());
}

TEST_F(MaterialGroupTest, ChoosingADrawPresetSwitchesTheToolToItsPenRecord)
{
  AddPresets();
  auto host = Open(kVrimCapA_Material | kSliders);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nKind, kVrimToolCut);
  // Entry 4 is the custom draw preset. The tool's selector and the holder-kind list have to follow
  // the preset, or the window would show one kind of tool and edit the other.
  host->m_comboPreset.SetCurSel(4);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagMaterial);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nKind, kVrimToolDraw);
  EXPECT_EQ(host->m_dropHolderKind.GetCurSel(), kVrimToolDraw);
  EXPECT_EQ(m_cutter.Settings().m_ToolData.GetToolSelector(0), kVrimToolDraw);
}

TEST_F(MaterialGroupTest, ARemovedPresetIsGoneFromTheFileAfterReload)
{
  AddPresets();
  auto host = Open(kVrimCapA_Material | kSliders);
  const CDV_Path folder(m_prefs.Str().c_str());
  m_cutter.Settings().m_MaterialPresetsOwn.SetModified(true);
  // This first save puts both user presets into the file, so there is something to remove from it.
  ASSERT_TRUE(m_cutter.Settings().SaveMaterialPresets(folder));
  host->m_comboPreset.SetCurSel(6);  // "Mine B"
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagMaterial);
  // No save follows, so the remove command has to write the file itself for the check below to
  // hold.
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagRemovePreset);

  TestCutter reloaded;
  // The second cutter must use the same file name, so that it reads what the first one wrote and
  // shares nothing else with it.
  reloaded.Settings().m_strMaterialPresetFile.Assign(m_cutter.Settings().m_strMaterialPresetFile);
  ASSERT_TRUE(reloaded.Settings().LoadMaterialPresets(folder));
  CDV_VrimCutMaterialPresetManager& manager = reloaded.Settings().m_MaterialPresetsOwn;
  manager.SetListKind(0);
  std::vector<std::string> names;
  for (int i = 0; i < manager.GetUserViewCount(); ++i)
    names.push_back(manager.GetUserPreset(i)->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"Mine A"}));
}

TEST_F(MaterialGroupTest, AddingAnExistingNameInOtherCaseIsRefusedUnlessForced)
{
  AddPresets();
  auto host = Open(kVrimCapA_Material | kSliders);
  CDV_VrimCutMaterialPresetManager& manager = m_cutter.Settings().m_MaterialPresetsOwn;
  // Names are compared without regard to case, so "MINE a" clashes with "Mine A": the answer is -1
  // and the count stays at 2.
  EXPECT_EQ(host->AddMaterialPreset("MINE a", 4, 4, false), -1);
  EXPECT_EQ(manager.GetUserCount(), 2);
  EXPECT_EQ(host->AddMaterialPreset("Felt", 4, 6, false), 1);
  EXPECT_EQ(manager.GetUserCount(), 3);
  EXPECT_EQ(Entries(host->m_comboPreset).back(), "Mine B");
  // "Felt" sorts before both "Mine" presets and so takes the first user position.
  EXPECT_EQ(Entries(host->m_comboPreset)[5], "Felt");
  // Forcing adds a further preset beside the one of the same name and does not replace it, so the
  // count goes from 3 to 4.
  EXPECT_EQ(host->AddMaterialPreset("MINE a", 4, 4, true), 1);
  EXPECT_EQ(manager.GetUserCount(), 4);
}

TEST_F(MaterialGroupTest, AnOffsetEqualInWholeDeviceUnitsChangesNothing)
{
  AddPresets();
  auto host = Open(kVrimCapA_Material | kSliders | kVrimCapA_OffsetField);
  host->m_comboPreset.SetCurSel(5);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagMaterial);
  CDV_VrimCutterSettingsToolData* tool = host->GetCurrentToolRecord();
  tool->m_dBladeOffset = 10.2;  // device units at 1016 per inch
  CDV_VrimCutMaterialPreset* mine = tool->GetMaterialPreset();
  mine->SetBladeOffset(10, true);
  // Choosing the preset may have marked the window modified. Clearing the flag leaves the checks
  // below to see only the effect of the edits.
  host->SetModified(false);
  // 0.255 mm is 10.2 device units: the same whole unit.
  host->m_editBladeOffset.SetText("0.255", false);
  // The answer is true although nothing changes: it says that the field was handled, not that a
  // value was stored. One millimetre is 1016 / 25.4 = 40 device units, so 0.255 gives 10.2, and
  // comparing whole units finds 10 on both sides.
  EXPECT_TRUE(host->OnEditEnd(host->m_editBladeOffset.GetNativePeer()));
  EXPECT_EQ(tool->GetMaterialPreset(), mine);
  EXPECT_FALSE(host->IsModified());
  // 0.5 mm is 20 units: the custom preset takes it.
  host->m_editBladeOffset.SetText("0.5", false);
  EXPECT_TRUE(host->OnEditEnd(host->m_editBladeOffset.GetNativePeer()));
  EXPECT_EQ(tool->GetMaterialPreset(), m_cutter.Settings().m_MaterialPresetsOwn.GetCutCustomPreset());
  EXPECT_EQ(tool->GetMaterialPreset()->m_nBladeOffset, 20);
  EXPECT_EQ(mine->m_nBladeOffset, 10);
}

TEST_F(MaterialGroupTest, AddingAPresetHandsTheShownValuesToTheWindowAndSelectsTheNewPreset)
{
  AddPresets();
  auto host = Open(kVrimCapA_Material | kSliders | kVrimCapA_Passes);
  host->m_comboPreset.SetCurSel(1);  // "Vinyl"
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagMaterial);
  MoveSlider(host->m_Speed, 8);
  MoveSlider(host->m_Pressure, 2);
  // Entry 2 means three passes. The test sends no command for this list before the add command, so
  // the add command has to pick up the shown value.
  host->m_comboMultiCut.SetCurSel(2);
  std::string name;
  int64_t speed = 0, pressure = 0, passes = 0;
  // The runner takes the place of the window that asks for a name, so the test needs no user. It
  // captures local variables by reference and must be reset before they go out of scope.
  SetAddMaterialPresetRunner([&](CDV_VrimCutSettingsMaterialControls4&, CDV_VrimCutMaterialPresetManager* manager,
                                 CDV_VrimCutMaterialPreset* preset) {
    name = preset->GetName();
    speed = preset->m_nSpeed;
    pressure = preset->m_nPressure;
    // The -1 tells a preset that carries no passes value from one that carries a wrong number.
    passes = preset->Has(kVrimPresetPasses) ? preset->m_nPasses : -1;
    // The window saves the preset under the name the user typed.
    preset->m_strName.Assign("Thick vinyl");
    manager->AddUserPreset(preset, 0);
    manager->RefreshLists();
    // The preset is made current only after it has been added and the lists refreshed. The
    // material list then selects it by its new name.
    manager->SetCurrentPreset(preset);
    return kDV_EndOK;
  });
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagAddPreset);
  SetAddMaterialPresetRunner(nullptr);
  // The sliders moved: the values are the custom preset's now.
  EXPECT_EQ(name, "< Custom Cut Preset >");
  EXPECT_EQ(speed, 8);
  EXPECT_EQ(pressure, 2);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(Entries(host->m_comboPreset)[host->m_comboPreset.GetCurSel()], "Thick vinyl");
  EXPECT_TRUE(Shown(host->m_buttonRemovePreset));
  EXPECT_STREQ(host->GetCurrentToolRecord()->GetMaterialPreset()->GetName(), "Thick vinyl");
}

TEST_F(MaterialGroupTest, TheArrowsStepTheirSliderAndStoreTheValue)
{
  auto host = Open(kVrimCapA_Material | kSliders);
  MoveSlider(host->m_Speed, 5);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagSpeedSlider);
  EXPECT_TRUE(host->OnStepperAction(kVrimTagSpeedArrows, 1));
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nSpeed, 6);
  // A direction of 0 steps down just as -1 does, so the speed goes 5, 6, 5, 4.
  EXPECT_TRUE(host->OnStepperAction(kVrimTagSpeedArrows, 0));
  EXPECT_TRUE(host->OnStepperAction(kVrimTagSpeedArrows, -1));
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nSpeed, 4);
  EXPECT_EQ(LabelText(host->m_Speed.m_staticValue), "4");
  // The passes tag belongs to no arrows, so the call is refused.
  EXPECT_FALSE(host->OnStepperAction(kVrimTagPasses, 1));
}

TEST_F(MaterialGroupTest, AReadOnlyOwnerShowsTheSlidersDisabled)
{
  m_cutter.Settings().m_nCapabilities = kVrimCapA_Material | kSliders;
  HostDialog host(&m_document, &m_device);
  // Read-only is set before creation, because the controls are enabled or disabled while the
  // window is being set up. Open creates the window itself and leaves no room for this, so the
  // test builds its own host.
  host.SetReadOnly(true);
  ASSERT_TRUE(host.CreateFromNib(GetAppInstance(), kHostWindowClass, nullptr, 1));
  EXPECT_TRUE(Shown(host.m_Speed.m_slider));
  EXPECT_FALSE(Enabled(host.m_Speed.m_slider));
  EXPECT_TRUE(Shown(host.m_Pressure.m_slider));
  EXPECT_FALSE(Enabled(host.m_Pressure.m_slider));
  // The arrows keep the visibility the layout gave them.
  EXPECT_TRUE(Shown(host.m_Speed.m_arrows));
}

TEST_F(MaterialGroupTest, ChoosingThePenHolderSwitchesTheToolToItsPenRecord)
{
  // The default offset is set before the blade presets are created, since they take it over. The
  // field then shows 10 / 40 = 0.25 mm.
  m_cutter.Settings().m_nDefaultBladeOffset = 10;
  m_cutter.Settings().CreateDefaultBladePresets();
  m_cutter.Settings().m_bShowBladeValues = false;
  auto host = Open(kVrimCapA_Material | kSliders | kVrimCapA_Holder | kVrimCapA_OffsetField);
  EXPECT_EQ(Entries(host->m_comboHolder), (std::vector<std::string>{"Blade", "Pen", "< Custom Cut Preset >"}));
  EXPECT_EQ(host->m_comboHolder.GetCurSel(), 0);
  // 10 device units at 1016 per inch.
  CDV_String offset;
  host->m_editBladeOffset.GetTextString(offset);
  EXPECT_STREQ(offset.GetBuffer(), "0.25");
  // Entry 1 is "Pen". Choosing a holder switches the tool record as the holder-kind list does, and
  // that list has to follow.
  host->m_comboHolder.SetCurSel(1);
  host->CDV_VrimCutSettingsGeneralControls4::OnCommand(kVrimTagHolder);
  ASSERT_NE(host->GetCurrentToolRecord(), nullptr);
  EXPECT_EQ(host->GetCurrentToolRecord()->m_nKind, kVrimToolDraw);
  EXPECT_STREQ(host->GetCurrentToolRecord()->GetBladePreset()->GetName(), "Pen");
  EXPECT_EQ(host->m_dropHolderKind.GetCurSel(), kVrimToolDraw);
  EXPECT_FALSE(Shown(host->m_editBladeOffset));
  EXPECT_TRUE(host->IsModified());
}

}  // namespace

}  // namespace material_controls_test

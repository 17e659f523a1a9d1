// The KNK cut windows in the cut settings window, offscreen over their shipped layouts: the
// Force's and the Orbit's general panes, the Force's load-tool button that ends the window and
// opens the replace-tool window before the cut goes on, and the Force's colour-job and material
// preset editor layouts.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CutWindowTestSupport.h"
#include "brands/knk/internal/CDV_VrimCutSettings2Pane_General4_KnkForce.h"
#include "brands/knk/internal/CDV_VrimCutSettings2Pane_General4_KnkOrbit.h"
#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/knk/internal/CDV_VrimKnkCutDialogs.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceDialogsSetup.h"
#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/objects/CDV_VrimObject.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "support/TypeName.h"

namespace knk_cut_windows_test {

using namespace cuttest;

namespace {

// The cut settings windows with the brand's windows registered over the common ones.
class KnkCutWindow : public CutWindowFixture
{
protected:
  void SetUp() override
  {
    CutWindowFixture::SetUp();
    ASSERT_TRUE(RegisterKnkBrand());
  }
};

// The window the runner makes for the family's cut step hosts the family's general pane, shown
// in the pane's own layout; the Orbit's pane lists its three orbit modes.
TEST_F(KnkCutWindow, TheFamilysCutWindowHostsItsGeneralPane)
{
  struct Case
  {
    int32_t family;
    bool (*isPane)(CDV_Dialog*);
    const char* controller;
    const char* listTag;  // a list of the family pane, its entry count and first entry
    int entries;
    const char* first;
  };
  const Case cases[] = {
      {kVrimFamilyKnkZingOrbit,
       [](CDV_Dialog* p) { return dynamic_cast<CDV_VrimCutSettings2Pane_General4_KnkOrbit*>(p) != nullptr; },
       "CDVNS_VrimCutSettingsPane_GeneralViewController_KnkOrbit", "mOrb", 3, "None"},
      {kVrimFamilyKnkForce,
       [](CDV_Dialog* p) { return dynamic_cast<CDV_VrimCutSettings2Pane_General4_KnkForce*>(p) != nullptr; },
       "CDVNS_VrimCutSettingsPane_GeneralViewController_KnkForce", nullptr, 0, nullptr},
  };
  for (const Case& c : cases)
  {
    const CDV_VrimCutDialogRequest request = FamilyCutRequest(c.family);
    std::unique_ptr<CDV_Dialog> made(FindCutWindow(CDV_VrimCutDialogKind::Cut, c.family).m_Factory(request));
    auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(made.get());
    ASSERT_NE(window, nullptr) << c.family;
    const PaneShown shown = ShowGeneralPane(*window, c.listTag);
    EXPECT_EQ(Code(shown.m_nCode), "not!") << c.family;
    EXPECT_TRUE(c.isPane(window->GetGeneralPane())) << c.family;
    EXPECT_EQ(shown.m_strController, c.controller) << c.family;
    if (c.listTag != nullptr)
    {
      EXPECT_EQ(shown.m_nEntries, c.entries) << c.family;
      EXPECT_EQ(shown.m_strFirst, c.first) << c.family;
    }
  }
}

// The Force's load-tool button ends the cut window with its code; the runner opens the
// replace-tool window, and after it the cut goes on in a fresh cut window.
TEST_F(KnkCutWindow, TheForcesLoadToolOpensTheReplaceToolWindowAndTheCutGoesOn)
{
  ASSERT_TRUE(InstallCutDeviceDialogs());
  m_Cutter.m_nCompanyId = kVrimFamilyKnkForce;
  RecordingRunner runner(&m_Workspace);
  runner.m_bPassOn = true;
  bool loadToolShown = false, toolWindow = false;
  WhenShown(kVrimCutSettingsWindowClass, [&] {
    WhenShown("CDVNS_VrimHpglReplaceToolWindowController", [&] {
      toolWindow = true;
      WhenShown(kVrimCutSettingsWindowClass, [] { Button("not!")->click(); });
      Button("not!")->click();
    });
    loadToolShown = !Button("bTlr")->isHidden();
    Button("bTlr")->click();
  });
  runner.StartCutCommand(&m_Cutter, 0);
  EXPECT_TRUE(loadToolShown);
  EXPECT_TRUE(toolWindow);
  std::vector<std::string> codes;
  for (int64_t code : runner.m_vCodes)
    codes.push_back(Code(code));
  EXPECT_EQ(codes, (std::vector<std::string>{"bTlr", "not!"}));
}

// The Force's colour-job window is the common window, in the Force's own layout.
TEST_F(KnkCutWindow, TheForcesColourJobWindowIsTheCommonOneInItsOwnLayout)
{
  const SDV_VrimCutWindow common = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, kVrimFamilyKnk);
  const SDV_VrimCutWindow force = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, kVrimFamilyKnkForce);
  ASSERT_TRUE(common.m_Factory);
  ASSERT_TRUE(force.m_Factory);
  EXPECT_STREQ(force.m_pszLayout, "CDVNS_VrimCutColorJobWindowController_KnkForce");
  EXPECT_EQ(force.m_nDialogId, 2918);
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = kVrimFamilyKnkForce;
  request.m_pCutter = &m_Cutter;
  request.m_pDocument = &m_Workspace.m_Document;
  request.m_pJobList = &m_Jobs;
  std::unique_ptr<CDV_Dialog> made(force.m_Factory(request)), plain(common.m_Factory(request));
  ASSERT_NE(made, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(vrimtest::TypeName(typeid(*made)), vrimtest::TypeName(typeid(*plain)));
}

// The layers pane opens the Force's material preset editor in the Force's layout, every other
// family's in the common one.
TEST_F(KnkCutWindow, TheForcesPresetEditorHasItsOwnLayout)
{
  EXPECT_STREQ(FindMaterialPresetLayout(kVrimFamilyKnkForce), "CDVNS_VrimEditMaterialPresetWindowController_KnkForce");
  for (int32_t family : {kVrimFamilyKnk, kVrimFamilyKnkZingOrbit})
    EXPECT_STREQ(FindMaterialPresetLayout(family), "CDVNS_VrimEditMaterialPresetWindowController") << family;
}

// The material preset editor the layers pane of the cut settings window opens over the selected
// layer: the Force's own layout for the Force, the common one for the KNK.
TEST_F(KnkCutWindow, TheLayersPaneOpensThePresetEditorInTheFamilysLayout)
{
  const std::pair<int32_t, const char*> cases[] = {
      {kVrimFamilyKnkForce, "CDVNS_VrimEditMaterialPresetWindowController_KnkForce"},
      {kVrimFamilyKnk, "CDVNS_VrimEditMaterialPresetWindowController"}};
  CDV_VrimCutMaterialPresetManager* manager = m_Cutter.m_Settings.GetMaterialPresetManager();
  auto* card = new CDV_VrimCutMaterialPreset("Card", 20, 30, 0);
  card->m_bBuiltIn = false;
  manager->AddUserPreset(card, 0);
  manager->RefreshLists();
  CDV_VrimObject* shape = vrimtest::NewRect(3, 1, 1, 1);
  m_Workspace.m_Document.GetCurrentPage()->AddObject(shape, 0, nullptr);
  shape->SetCutMaterialPreset(manager->FindByName("Card", kVrimFindInUser));
  ApplicationSettings().SetBool("cutmpreset", true);
  for (const auto& c : cases)
  {
    const int32_t family = c.first;
    const char* layout = c.second;
    m_Cutter.m_nCompanyId = family;
    auto window = MakeWindow(m_Cutter);
    bool editorShown = false, rowSelected = false;
    Run(*window, [&] {
      // The user opens the Layers tab.
      if (auto* tabs = qobject_cast<QTabWidget*>(Tagged("tbCt")))
        tabs->setCurrentIndex(1);
      uitest::Flush();
      CDV_Dialog* pane = window->GetPanes().size() > 1 ? window->GetPanes()[1] : nullptr;
      CDVNS_ControllerBase* controller = pane != nullptr ? pane->GetNativeControllerOf() : nullptr;
      QWidget* root = controller != nullptr ? controller->PeekRootView() : nullptr;
      const QList<CDVNS_VrimCutLayersNSView*> lists =
          root != nullptr ? root->findChildren<CDVNS_VrimCutLayersNSView*>() : QList<CDVNS_VrimCutLayersNSView*>();
      QAbstractButton* edit = nullptr;
      if (root != nullptr)
        for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
          if (button->property("tag").toLongLong() == uitest::TagOf("bLps"))
            edit = button;
      if (!lists.isEmpty() && edit != nullptr)
      {
        // The user clicks down the list until a row is picked (the edit button beside its preset
        // takes it), then the edit button.
        for (int y = 16; y < lists.front()->height() && !edit->isEnabled(); y += 32)
        {
          QTest::mouseClick(lists.front(), Qt::LeftButton, Qt::NoModifier, QPoint(120, y));
        }
        rowSelected = edit->isEnabled();
        WhenShown(layout, [&] {
          editorShown = true;
          Button("ok  ")->click();
        });
        edit->click();
      }
      Button("not!")->click();
    });
    EXPECT_TRUE(rowSelected) << family;
    EXPECT_TRUE(editorShown) << family << " " << layout;
  }
  ApplicationSettings().SetBool("cutmpreset", false);
}

}  // namespace

}  // namespace knk_cut_windows_test

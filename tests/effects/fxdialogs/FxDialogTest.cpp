// The shape-effect windows over their layouts: the kind table, the preview overlay, the undo step
// on OK and Cancel, refused values and the shared automatic-preview setting.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeFxWorkspace.h"
#include "FxTestSupport.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/fx/CDV_VrimFx3dRotate.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/fx/CDV_VrimFxTitleCrawl.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace fx_dialog_test {

namespace {

// An undo action that counts its undos and its end.
class CountingAction : public CDV_UndoAction_Vrim
{
public:
  CountingAction(int& deleted, int& undone)
      : CDV_UndoAction_Vrim(nullptr, "FX", CDV_Path(), 0, 1), m_deleted(deleted), m_undone(undone)
  {
  }
  ~CountingAction() override { ++m_deleted; }
  bool Undo() override
  {
    ++m_undone;
    return true;
  }

private:
  int& m_deleted;
  int& m_undone;
};

class FakeSettings : public CDV_VrimFxSettingsStore
{
public:
  bool GetBool(const char* key, bool defaultValue) const override
  {
    auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
  }
  int64_t GetInteger(const char*, int64_t defaultValue) const override { return defaultValue; }
  void SetBool(const char* key, bool value) override { m_values[key] = value; }
  std::map<std::string, bool> m_values;
};

// The window's undo action counts its undos and its end; the workspace keeps what it is given.
class FakeWorkspace : public fxtest::FakeFxWorkspace
{
public:
  FakeWorkspace()
  {
    m_pSettings = &m_settings;
    m_keepActions = true;
    m_makeAction = [this](const char*, uint64_t) { return new CountingAction(m_deleted, m_undone); };
  }

  FakeSettings m_settings;
  int m_deleted = 0;
  int m_undone = 0;
};

class FxDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallFxDialogs();
    m_workspace.m_pPage = &m_page;
  }
  void TearDown() override
  {
    for (int kind = 1; kind <= 21; ++kind)
      if (const char* name = GetFxLayoutName(kind))
        ForgetNativeControllerClass(name);
    uitest::Flush();
  }

  // A 2-inch square on the page, selected.
  CDV_VrimObjectShape* AddSquare()
  {
    CDV_VrimObjectShape* shape = fxtest::NewBox(0.0, 0.0, 192.0, 192.0);
    m_page.GetRoot()->AddChild(shape);
    m_selection.AddToList(shape, false);
    return shape;
  }

  int64_t Run(CDV_VrimFxDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, GetFxControllerName(dialog.GetFxKind()), action);
  }

  size_t OverlayCount(int layer) const { return m_page.GetOverlay().GetEntries(layer).size(); }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
  CDV_VrimPage m_page{nullptr};
  CDV_VrimSelection m_selection{nullptr};
  FakeWorkspace m_workspace;
};

using uitest::Click;
using uitest::Find;

TEST(FxDialogKinds, CommandsControllersAndTheDialogId)
{
  struct Row
  {
    const char* command;
    int32_t kind;
    const char* controller;
  };
  const Row rows[] = {
      {"mO3r", 1, "CDVNS_VrimFx3dRotateWindowController"},
      {"mOAr", 2, "IDD_TOOLS_FX_ARCH"},
      {"mOBr", 3, "CDVNS_VrimFxBarrelDistortionWindowController"},
      {"mObW", 4, "CDVNS_VrimFxBridgeWarpWindowController"},
      {"mOBl", 5, "CDVNS_VrimFxBulgeWindowController"},
      {"mOPr", 10, "IDD_TOOLS_FX_PERSPECTIVE"},
      {"mOTc", 16, "CDVNS_VrimFxTitleCrawlWindowController"},
      {"mOWv", 18, "CDVNS_VrimFxWaveWindowController"},
  };
  for (const Row& row : rows)
  {
    EXPECT_EQ(GetFxKindOfCommand(uitest::TagOf(row.command)), row.kind) << row.command;
    EXPECT_STREQ(GetFxControllerName(row.kind), row.controller);
  }
  EXPECT_STREQ(GetFxControllerName(14), "CDVNS_VrimFxRoundCornersWindowController");
  EXPECT_STREQ(GetFxControllerName(20), "CDVNS_VrimFxWrapperWindowController");
  EXPECT_EQ(GetFxControllerName(12), nullptr);
  EXPECT_EQ(GetFxControllerName(15), nullptr);
  EXPECT_EQ(GetFxControllerName(9), nullptr);
  EXPECT_EQ(GetFxKindOfCommand(uitest::TagOf("mOQR")), 0);
  EXPECT_EQ(kVrimFxDialogId, 2982);
  InstallFxDialogs();
  EXPECT_EQ(NewFxDialog(99, nullptr, nullptr), nullptr);
  std::unique_ptr<CDV_VrimFxDialog> made(NewFxDialog(16, nullptr, nullptr));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetFxKind(), 16);
  // A dialog of a kind without a window is not shown and is deleted.
  EXPECT_EQ(ShowFxDialog(nullptr, nullptr, nullptr), 0);
}

TEST_F(FxDialogTest, CancelAfterPreviewsUndoesTheStepAndLeavesOnlyTheDocument)
{
  CDV_VrimObjectShape* square = AddSquare();
  CDV_VrimFxDialog_3dRotate dialog(&m_workspace, &m_selection);
  ASSERT_FALSE(m_workspace.m_undoNames.empty());
  EXPECT_EQ(m_workspace.m_undoNames.back(), "FX");
  size_t layer2 = 0, layer0 = 9, layer1 = 9, afterSecond = 0;
  const int64_t code = Run(dialog, [&] {
    dialog.m_editX.SetText("60", false);
    ASSERT_TRUE(Click("bUpd"));
    layer2 = OverlayCount(2);
    layer0 = OverlayCount(0);
    layer1 = OverlayCount(1);
    ASSERT_TRUE(Click("bUpd"));
    afterSecond = OverlayCount(2);
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(layer2, 1u);
  EXPECT_EQ(layer0, 0u);
  EXPECT_EQ(layer1, 0u);
  EXPECT_EQ(afterSecond, 1u);
  EXPECT_EQ(dialog.GetPreviewCount(), 2);
  EXPECT_EQ(OverlayCount(2), 0u);
  EXPECT_TRUE(m_workspace.m_keptActions.empty());
  // The fake's before-snapshot cannot be written (no document): the action is dropped without
  // replaying it, so a missing snapshot can never wipe the pages.
  EXPECT_EQ(m_workspace.m_undone, 0);
  EXPECT_EQ(m_workspace.m_deleted, 1);
  EXPECT_EQ(dialog.GetUndoAction(), nullptr);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(m_page.GetRoot()->GetChild(0), square);
  EXPECT_EQ(m_workspace.m_endCodes, (std::vector<int64_t>{kDV_EndCancel}));
}

TEST_F(FxDialogTest, OkAppliesTheEffectAsOneStepInThePlaceOfTheInput)
{
  CDV_VrimObjectShape* square = AddSquare();
  const int64_t id = square->m_nId;
  CDV_VrimFxDialog_3dRotate dialog(&m_workspace, &m_selection);
  const int64_t code = Run(dialog, [&] {
    dialog.m_editZ.SetText("90", false);
    ASSERT_TRUE(Click("bUpd"));
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_EQ(m_workspace.m_keptActions.size(), 1u);
  EXPECT_STREQ(m_workspace.m_keptActions[0]->GetDescription().GetBuffer(), "FX");
  EXPECT_EQ(m_workspace.m_undone, 0);
  EXPECT_EQ(dialog.GetUndoAction(), nullptr);
  EXPECT_EQ(m_selection.GetCount(), 0);
  EXPECT_EQ(OverlayCount(2), 0u);
  EXPECT_EQ(m_workspace.m_nPanelRefreshes, 1);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* result = m_page.GetRoot()->GetChild(0);
  EXPECT_EQ(result->m_nId, id);
  // The applied outline is refitted: cubics, not the preview's short lines.
  const CDV_VrimSubpath* outline = result->GetOwnPathList().GetSubpath(0);
  EXPECT_LT(outline->GetPointCount(), 200);
  EXPECT_TRUE(outline->m_vecPoints[1]->IsControlPoint());
  const CDV_Box2d box = fxtest::PointsBox(fxtest::Anchors(&result->GetOwnPathList()));
  EXPECT_NEAR(box.minX, 0.0, 0.2);
  EXPECT_NEAR(box.maxY, 192.0, 0.2);
}

TEST_F(FxDialogTest, TypedAnglesFoldAndARefusedPerspectiveKeepsOkFromActing)
{
  AddSquare();
  CDV_VrimFxDialog_3dRotate dialog(&m_workspace, &m_selection);
  int sliderX = 0, sliderPerspective = -1;
  double storedX = 0.0, storedY = 0.0;
  bool stillOpen = false;
  Run(dialog, [&] {
    dialog.m_editX.SetText("450", false);
    dialog.OnEditEnd(uitest::TagOf("eOfx"));
    dialog.m_editY.SetText("-725", false);
    dialog.OnEditEnd(uitest::TagOf("eOfy"));
    sliderX = Find<QSlider>("sOfx")->value();
    storedX = dialog.GetRotate()->m_settings.m_dAngleX;
    storedY = dialog.GetRotate()->m_settings.m_dAngleY;
    dialog.m_editPerspective.SetText("120", false);
    dialog.OnEditEnd(uitest::TagOf("ePer"));
    sliderPerspective = Find<QSlider>("sPer")->value();
    ASSERT_TRUE(Click("ok  "));
    stillOpen = uitest::ModalWindow() != nullptr && m_workspace.m_keptActions.empty();
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_DOUBLE_EQ(storedX, 90.0);
  EXPECT_DOUBLE_EQ(storedY, -5.0);
  EXPECT_EQ(sliderX, 90);
  EXPECT_EQ(sliderPerspective, 0);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(m_workspace.m_keptActions.empty());
}

TEST_F(FxDialogTest, TheAutomaticPreviewIsStoredUnderBothKeysAndCarriesToTheNextDialog)
{
  AddSquare();
  {
    CDV_VrimFxDialog_TitleCrawl dialog(&m_workspace, &m_selection);
    int64_t previewsOff = -1, previewsOn = -1;
    Run(dialog, [&] {
      auto* check = Find<QAbstractButton>("cUpd");
      ASSERT_NE(check, nullptr);
      EXPECT_FALSE(check->isChecked());
      dialog.m_editAngle.SetText("-40", false);
      dialog.OnEditEnd(uitest::TagOf("eAng"));
      previewsOff = dialog.GetPreviewCount();
      check->click();
      dialog.m_editAngle.SetText("-50", false);
      dialog.OnEditEnd(uitest::TagOf("eAng"));
      previewsOn = dialog.GetPreviewCount();
      ASSERT_TRUE(Click("not!"));
    });
    EXPECT_EQ(previewsOff, 0);
    EXPECT_EQ(previewsOn, 1);
  }
  EXPECT_TRUE(m_workspace.m_settings.m_values.at("fx_auto_update_preview"));
  EXPECT_TRUE(m_workspace.m_settings.m_values.at("fx_auto_update"));
  // The later key wins when the two disagree.
  m_workspace.m_settings.m_values["fx_auto_update_preview"] = false;
  EXPECT_TRUE(ReadFxAutoUpdate(&m_workspace.m_settings));
  CDV_VrimFxDialog_Perspective next(&m_workspace, &m_selection);
  bool checked = false;
  int64_t previews = 0;
  Run(next, [&] {
    checked = Find<QAbstractButton>("cUpd")->isChecked();
    previews = next.GetPreviewCount();  // the first preview comes with the window
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(previews, 1);
}

TEST_F(FxDialogTest, TitleCrawlRefusesAZeroHeightAndAHorizonThroughTheSelection)
{
  AddSquare();
  CDV_VrimFxDialog_TitleCrawl dialog(&m_workspace, &m_selection);
  std::string shownHeight, shownAfterZero;
  bool refusedZero = false, refusedHorizon = false;
  Run(dialog, [&] {
    shownHeight = Find<QLineEdit>("eHei")->text().toStdString();
    dialog.m_editHeight.SetText("0", false);
    dialog.OnEditEnd(uitest::TagOf("eHei"));
    shownAfterZero = Find<QLineEdit>("eHei")->text().toStdString();
    refusedZero = !dialog.ControlsToData();
    dialog.m_editHeight.SetText("0.5", false);
    refusedHorizon = !dialog.ControlsToData();
    dialog.m_editHeight.SetText("3", false);
    EXPECT_TRUE(dialog.ControlsToData());
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(shownHeight, "3.000");
  EXPECT_EQ(shownAfterZero, "0");
  EXPECT_TRUE(refusedZero);
  EXPECT_TRUE(refusedHorizon);
}

TEST_F(FxDialogTest, UnitsScaleTheShownHeight)
{
  AddSquare();
  CDV_VrimFxDialog_TitleCrawl dialog(&m_workspace, &m_selection);
  std::string inMillimetres;
  Run(dialog, [&] {
    dialog.SetUnits(1);
    inMillimetres = Find<QLineEdit>("eHei")->text().toStdString();
    dialog.m_editHeight.SetText("50.8", false);
    EXPECT_TRUE(dialog.ControlsToData());
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(inMillimetres, "76.200");
  EXPECT_DOUBLE_EQ(dialog.GetTitleCrawl()->m_settings.m_dHeight, 2.0);
  EXPECT_DOUBLE_EQ(dialog.GetUnitFactor(), 25.4);
}

}  // namespace

}  // namespace fx_dialog_test

// The outline effects through the workspace: the shadow's single add-layer undo step walked back
// and forth, and the wrap values kept across a restart of the preferences.
#include "WorkspaceEditTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/fx/CDV_VrimFxDialog_Wrapper.h"
#include "effects/fx/CDV_VrimFxWrapper.h"
#include "foundation/CDV_PrefsManager.h"

namespace fx_outline_command_test {

using namespace wsedit;

namespace {

// Drives the outline effects the way the menu does: a command code gives an effect kind, the kind
// gives a dialog, and the dialog changes the page through the workspace. The fixture puts the undo
// files and the effect dialogs in place, and the tests then read the page's top-level names or the
// undo count. The wrap test works on application settings that outlive one test, so it keeps a
// copy of them first and stores it again at the end.
class FxOutlineCommandTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    // Installed before the base set-up, so that the workspace is already built with the undo files
    // in place.
    m_undo.Install();
    WorkspaceEditTest::SetUp();
    InstallFxDialogs();
  }
  std::vector<std::string> TopNames()
  {
    std::vector<std::string> out;
    for (CDV_VrimObject* o : TopLevel())
      out.push_back(Name(o));
    return out;
  }
  ScopedUndoFiles m_undo;
};

TEST_F(FxOutlineCommandTest, TheOutlineCommandsNameTheirKinds)
{
  struct Row
  {
    int64_t code;
    int32_t kind;
  };
  for (const Row& row : {Row{DV_FourCC("mOcs"), 6}, Row{DV_FourCC("mOds"), 7}, Row{DV_FourCC("mORy"), 13},
                         Row{DV_FourCC("mNrd"), 14}, Row{DV_FourCC("mOTu"), 17}, Row{DV_FourCC("mOWr"), 20},
                         Row{DV_FourCC("mO3d"), 0}}) {
    // A kind of 0 means that the command has no effect dialog, so the row with 0 stops after this
    // check.
    EXPECT_EQ(GetFxKindOfCommand(row.code), row.kind) << row.code;
    if (row.kind != 0) {
      std::unique_ptr<CDV_VrimFxDialog> dialog(NewFxDialog(row.kind, &m_workspace, Sel()));
      EXPECT_NE(dialog, nullptr) << row.code;
    }
  }
}

TEST_F(FxOutlineCommandTest, DropShadowIsOneStepThatUndoAndRedoWalk)
{
  AddRect("square", 1.0, 1.0, 2.0, 2.0, true);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  // Counted after the square is added, so that the difference below is the dialog's own step.
  const int64_t steps = manager->GetCount();
  std::unique_ptr<CDV_VrimFxDialog> dialog(NewFxDialog(kVrimFxKindDropShadow, &m_workspace, Sel()));
  ASSERT_NE(dialog, nullptr);
  dialog->InitControls();
  ASSERT_TRUE(dialog->OnOK());
  dialog->EndWithCode(kDV_EndOK);
  EXPECT_EQ(manager->GetCount(), steps + 1);
  // Names run from the bottom of the page to the top, so the shadow lies under the square.
  EXPECT_EQ(TopNames(), (std::vector<std::string>{"Shadow", "square"}));
  m_workspace.OnUndo();
  EXPECT_EQ(TopNames(), (std::vector<std::string>{"square"}));
  m_workspace.OnRedo();
  EXPECT_EQ(TopNames(), (std::vector<std::string>{"Shadow", "square"}));
}

TEST_F(FxOutlineCommandTest, WrapValuesSurviveARestart)
{
  vrimtest::TempDir home;
  vrimtest::ScopedEnv config{"XDG_CONFIG_HOME", home.File("config")};
  // Reset after the environment is changed, so that the preferences start over in the temporary
  // directory.
  CDV_PrefsManager::ResetAllForTesting();
  CDV_VrimFxWrapperSettings before;
  LoadFxWrapperSettings(m_workspace.GetFxSettings(), before);
  CDV_VrimFxWrapperSettings chosen;
  ASSERT_TRUE(chosen.SetTopDiameter(3.0));
  ASSERT_TRUE(chosen.SetBottomDiameter(2.0));
  ASSERT_TRUE(chosen.SetSlantHeight(4.0));
  chosen.SetOffsetX(0.5);
  chosen.SetOffsetY(-0.25);
  chosen.m_bKeepProportions = 0;
  ASSERT_TRUE(chosen.SetStretchX(0.8));
  ASSERT_TRUE(chosen.SetStretchY(1.2));
  chosen.m_bAddTemplate = 0;
  // The values go into the workspace's effect settings, but the save below takes
  // ApplicationSettings(); the test holds only while both are the same record.
  StoreFxWrapperSettings(m_workspace.GetFxSettings(), chosen);
  ASSERT_TRUE(SaveAppPreferences(ApplicationSettings()));
  // A new start reads them back.
  CDV_PrefsManager::ResetAllForTesting();
  // A separate settings object, so the values below can come only from what was saved and not from
  // the record still in memory.
  CDV_VrimApplicationSettings restarted;
  ASSERT_TRUE(LoadAppPreferences(restarted));
  EXPECT_EQ(restarted.GetDouble("fx_wrapper_td"), 3.0);
  EXPECT_EQ(restarted.GetDouble("fx_wrapper_bd"), 2.0);
  EXPECT_EQ(restarted.GetDouble("fx_wrapper_sh"), 4.0);
  EXPECT_EQ(restarted.GetDouble("fx_wrapper_x"), 0.5);
  EXPECT_EQ(restarted.GetDouble("fx_wrapper_y"), -0.25);
  // Compared exactly, although 0.8 has no exact binary form: the saved form must give back the
  // very same double.
  EXPECT_EQ(restarted.GetDouble("fx_wrapper_w"), 0.8);
  EXPECT_EQ(restarted.GetDouble("fx_wrapper_h"), 1.2);
  EXPECT_FALSE(restarted.GetBool("fx_wrapper_at"));
  EXPECT_FALSE(restarted.GetBool("fx_wrapper_kp"));
  // The shared record goes back to what it held.
  StoreFxWrapperSettings(m_workspace.GetFxSettings(), before);
  CDV_PrefsManager::ResetAllForTesting();
}

}  // namespace

}  // namespace fx_outline_command_test

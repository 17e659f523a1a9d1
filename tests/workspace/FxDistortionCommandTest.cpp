// The distortion effects through the workspace: the effects that gather their results in a new
// group and the spherical map give one undo step "FX" that undo and redo walk back and forth.
#include "WorkspaceEditTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObject.h"
#include "effects/fx/CDV_VrimFxBarrelDistortion.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/fx/CDV_VrimFxDialog_BarrelDistortion.h"
#include "effects/fx/CDV_VrimFxDialog_SphericalMap.h"
#include "effects/fx/CDV_VrimFxSphericalMap.h"

namespace fx_distortion_command_test {

using namespace wsedit;

namespace {

class FxDistortionCommandTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    m_undo.Install();
    WorkspaceEditTest::SetUp();
    InstallFxDialogs();
  }
  // Runs the dialog of the kind as OK would, after the given settings.
  void ApplyKind(int32_t kind, const std::function<void(CDV_VrimFxDialog&)>& settings)
  {
    std::unique_ptr<CDV_VrimFxDialog> dialog(NewFxDialog(kind, &m_workspace, Sel()));
    ASSERT_NE(dialog, nullptr);
    dialog->InitControls();
    settings(*dialog);
    dialog->UpdatePreview();
    ASSERT_TRUE(dialog->OnOK());
    dialog->EndWithCode(kDV_EndOK);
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

TEST_F(FxDistortionCommandTest, BarrelGroupReplacesTheInputsAndUndoRedoWalkTheStep)
{
  AddRect("keep", 5.0, 5.0, 1.0, 1.0, false);
  AddRect("square", 1.0, 1.0, 2.0, 2.0, true);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  const int64_t steps = manager->GetCount();
  ApplyKind(kVrimFxKindBarrelDistortion, [](CDV_VrimFxDialog& d) {
    static_cast<CDV_VrimFxDialog_BarrelDistortion&>(d).GetBarrel()->m_settings.SetStrength(100);
  });
  EXPECT_EQ(manager->GetCount(), steps + 1);
  EXPECT_STREQ(manager->GetUndoAction()->GetDescription().GetBuffer(), "FX");
  EXPECT_EQ(TopNames(), (std::vector<std::string>{"keep", "<barreldistort>"}));
  ASSERT_EQ(TopLevel()[1]->GetChildCount(), 1);
  EXPECT_EQ(Name(TopLevel()[1]->GetChild(0)), "square");
  // The corners stay, so the group covers the square's box again.
  EXPECT_NEAR(Left(TopLevel()[1]), 1.0, 0.01);
  EXPECT_NEAR(Top(TopLevel()[1]), 1.0, 0.01);

  m_workspace.OnUndo();
  EXPECT_EQ(TopNames(), (std::vector<std::string>{"keep", "square"}));
  m_workspace.OnRedo();
  EXPECT_EQ(TopNames(), (std::vector<std::string>{"keep", "<barreldistort>"}));
}

TEST_F(FxDistortionCommandTest, SphericalMapStepRedoesToTheMappedShape)
{
  CDV_VrimObject* square = AddRect("square", 1.0, 1.0, 2.0, 2.0, true);
  const int64_t id = square->m_nId;
  ApplyKind(kVrimFxKindSphericalMap, [](CDV_VrimFxDialog& d) {
    static_cast<CDV_VrimFxDialog_SphericalMap&>(d).GetSphere()->m_settings.m_nRotateY = 180;
  });
  ASSERT_EQ(TopLevel().size(), 1u);
  EXPECT_EQ(TopLevel()[0]->m_nId, id);
  EXPECT_EQ(TopLevel()[0]->GetOwnPathList().GetSubpathCount(), 0);
  m_workspace.OnUndo();
  ASSERT_EQ(TopLevel().size(), 1u);
  EXPECT_EQ(TopLevel()[0]->GetOwnPathList().GetSubpathCount(), 1);
  // Redo restores the state after the effect, not the one before it.
  m_workspace.OnRedo();
  ASSERT_EQ(TopLevel().size(), 1u);
  EXPECT_EQ(TopLevel()[0]->GetOwnPathList().GetSubpathCount(), 0);
}

}  // namespace

}  // namespace fx_distortion_command_test

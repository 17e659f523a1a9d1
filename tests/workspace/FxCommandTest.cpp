// The shape-effect windows through the workspace: the undo step "FX" on the document, Cancel
// bringing back the pages with their transforms, and the page overlay on the mat view.
#include "WorkspaceEditTestSupport.h"

#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObject.h"
#include "effects/fx/CDV_VrimFx3dRotate.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceImageFxHost.h"

namespace fx_command_test {

using namespace wsedit;

namespace {

// What the page holds, as numbers: per top-level object its id, kind, matrix and points.
std::vector<double> PageState(const std::vector<CDV_VrimObject*>& objects)
{
  std::vector<double> out;
  for (CDV_VrimObject* o : objects)
  {
    out.push_back(static_cast<double>(o->m_nId));
    out.push_back(o->m_nKind);
    for (int i = 0; i < 9; ++i)
      out.push_back(o->GetMatrix()[i]);
    for (const CDV_VrimSubpath* s : o->GetOwnPathList().m_vecSubpaths)
      for (const CDV_VrimPathPoint* p : s->m_vecPoints)
      {
        out.push_back(p->m_dX);
        out.push_back(p->m_dY);
      }
  }
  return out;
}

bool IsIdentity(const double* m)
{
  static const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i)
    if (m[i] != kIdentity[i])
      return false;
  return true;
}

class FxCommandTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    m_undo.Install();
    WorkspaceEditTest::SetUp();
    InstallFxDialogs();
  }
  // A selected 1-inch square with a pending scale in its transform.
  CDV_VrimObject* AddScaledSquare()
  {
    CDV_VrimObject* o = AddRect("square", 1.0, 1.0, 1.0, 1.0, true);
    o->Scale(4, 2.0, 1.0);
    return o;
  }
  ScopedUndoFiles m_undo;
};

TEST_F(FxCommandTest, CancelAfterPreviewsLeavesThePageAndTheUndoHistory)
{
  AddScaledSquare();
  AddRect("other", 4.0, 1.0, 1.0, 1.0, false);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  const int64_t steps = manager->GetCount();
  const std::vector<double> before = PageState(TopLevel());
  ASSERT_FALSE(IsIdentity(TopLevel()[0]->GetMatrix()));
  {
    CDV_VrimFxDialog_3dRotate dialog(&m_workspace, Sel());
    ASSERT_NE(dialog.GetUndoAction(), nullptr);
    dialog.InitControls();
    // The transform is baked into the points while the window is open.
    EXPECT_TRUE(IsIdentity(TopLevel()[0]->GetMatrix()));
    dialog.GetRotate()->m_settings.SetAngleZ(45);
    dialog.UpdatePreview();
    dialog.UpdatePreview();
    EXPECT_EQ(Page()->GetOverlay().GetEntries(2).size(), 1u);
    EXPECT_TRUE(Page()->GetOverlay().IsEmpty(0));
    ASSERT_TRUE(dialog.OnCancel());
    dialog.EndWithCode(kDV_EndCancel);
  }
  EXPECT_TRUE(Page()->GetOverlay().IsEmpty(2));
  EXPECT_EQ(manager->GetCount(), steps);
  EXPECT_EQ(PageState(TopLevel()), before);
  EXPECT_EQ(Name(TopLevel()[0]), "square");
}

TEST_F(FxCommandTest, OkGivesOneFxStepWhoseUndoRestoresTheTransforms)
{
  CDV_VrimObject* square = AddScaledSquare();
  const int64_t id = square->m_nId;
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  const int64_t steps = manager->GetCount();
  const std::vector<double> before = PageState(TopLevel());
  {
    CDV_VrimFxDialog_3dRotate dialog(&m_workspace, Sel());
    dialog.InitControls();
    dialog.GetRotate()->m_settings.SetAngleZ(90);
    dialog.UpdatePreview();
    ASSERT_TRUE(dialog.OnOK());
    dialog.EndWithCode(kDV_EndOK);
  }
  EXPECT_EQ(manager->GetCount(), steps + 1);
  ASSERT_NE(manager->GetUndoAction(), nullptr);
  EXPECT_STREQ(manager->GetUndoAction()->GetDescription().GetBuffer(), "FX");
  EXPECT_TRUE(Page()->GetOverlay().IsEmpty(2));
  ASSERT_EQ(TopLevel().size(), 1u);
  CDV_VrimObject* result = TopLevel()[0];
  EXPECT_EQ(result->m_nId, id);
  EXPECT_EQ(Name(result), "square");
  // A quarter turn of the 2 x 1 inch outline about its centre stands it 2 inches tall.
  EXPECT_NEAR((result->GetBounds().maxY - result->GetBounds().minY) / g_dUnitsPerInch, 2.0, 0.01);
  m_workspace.OnUndo();
  EXPECT_EQ(PageState(TopLevel()), before);
  EXPECT_FALSE(IsIdentity(TopLevel()[0]->GetMatrix()));
}

TEST_F(FxCommandTest, TheAutomaticPreviewIsSharedWithTheImageEffects)
{
  CDV_VrimWorkspaceImageFxHost imageHost(m_workspace);
  EXPECT_FALSE(ReadFxAutoUpdate(m_workspace.GetFxSettings()));
  WriteFxAutoUpdate(m_workspace.GetFxSettings(), true);
  EXPECT_TRUE(imageHost.GetLivePreview());
  EXPECT_TRUE(ApplicationSettings().GetBool("fx_auto_update"));
  imageHost.SetLivePreview(false);
  EXPECT_FALSE(ReadFxAutoUpdate(m_workspace.GetFxSettings()));
}

TEST_F(FxCommandTest, TheEffectCommandsNameTheirKinds)
{
  const int64_t codes[] = {DV_FourCC("mO3r"), DV_FourCC("mOAr"), DV_FourCC("mOBr"), DV_FourCC("mObW"),
                           DV_FourCC("mOBl"), DV_FourCC("mOPr"), DV_FourCC("mOTc"), DV_FourCC("mOWv")};
  const int32_t kinds[] = {1, 2, 3, 4, 5, 10, 16, 18};
  for (size_t i = 0; i < 8; ++i)
    EXPECT_EQ(GetFxKindOfCommand(codes[i]), kinds[i]) << i;
}

TEST_F(FxCommandTest, OverlayObjectsBelongToThePageAndClearingFreesOnlyOwnedOnes)
{
  CDV_VrimObject* shared = vrimseltest::NewRect(0, 0, 1, 1);
  m_workspace.AddOverlayObject(vrimseltest::NewRect(0, 0, 1, 1), 2);
  Page()->AddOverlayObject(shared, 1, false);
  EXPECT_EQ(Page()->GetOverlay().GetEntries(2).size(), 1u);
  EXPECT_EQ(Page()->GetOverlay().GetObjects(1), (std::vector<CDV_VrimObject*>{shared}));
  m_workspace.ClearOverlay(true);
  EXPECT_TRUE(Page()->GetOverlay().IsEmpty(1));
  EXPECT_TRUE(Page()->GetOverlay().IsEmpty(2));
  // The entry the page did not own survives the clearing.
  EXPECT_EQ(shared->GetChildCount(), 0);
  delete shared;
  // Another layer is refused; the page deletes what it would have owned.
  Page()->AddOverlayObject(vrimseltest::NewRect(0, 0, 1, 1), 3);
  EXPECT_TRUE(Page()->GetOverlay().IsEmpty(0));
}

}  // namespace

}  // namespace fx_command_test

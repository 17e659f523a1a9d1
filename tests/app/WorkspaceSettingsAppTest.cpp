// Settings the running workspace applies: "Never fill open paths" of the Preferences window
// decides whether the open part of a filled shape is filled on the mat, and the zoom the project
// was left at comes back with the first project of the next start.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>

#include <cmath>
#include <string>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "app/internal/CDV_VrimOptionsDialog.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/ObjectTestShapes.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace workspace_settings_app_test {

namespace {

class WorkspaceSettingsApp : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    LaunchWithNewProject();
  }
  void TearDown() override
  {
    LaunchFixture::TearDown();
    // The drawing module's switch is the process's: the next test starts from the default.
    ApplicationSettings().Reset();
    g_bOpenPathsUnfilled = 1;
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPage* Page() { return Workspace()->GetCurrentPage(); }
  QPoint At(double x, double y)
  {
    double px = 0, py = 0;
    Workspace()->GetMatView()->DocToView(px, py, x, y);
    return QPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
  }
  // The mat as the user sees it.
  QImage MatPicture()
  {
    Workspace()->RedrawMat(0);
    uitest::Flush();
    return MatView()->grab().toImage();
  }
  static bool IsRed(const QImage& picture, const QPoint& at)
  {
    const QColor c = picture.pixelColor(at);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
  }
  // Sets "Never fill open paths" in the Preferences window and confirms it.
  void SetNeverFillOpenPaths(bool on)
  {
    uitest::RunModal(
        [&] {
          EXPECT_TRUE(Workspace()->OnCommand(DV_FourCC("pref")));
          return int64_t(0);
        },
        [&] {
          CDVNS_WindowController* controller = uitest::ModalController();
          ASSERT_NE(controller, nullptr);
          auto* options = dynamic_cast<CDV_VrimOptionsDialog*>(controller->m_pCPPDlg);
          ASSERT_NE(options, nullptr);
          auto* box = qobject_cast<QCheckBox*>(
              options->GetEditPane().GetNativeControllerOf()->GetNativeControl(uitest::TagOf("cFop")));
          ASSERT_NE(box, nullptr);
          box->setChecked(on);
          options->OnCommand(kDV_EndOK, nullptr);
        });
    uitest::Flush();
  }
};

}  // namespace

TEST_F(WorkspaceSettingsApp, NeverFillOpenPathsLeavesTheOpenPartOfAFilledShapeUnfilled)
{
  // A red shape of a closed square (1 to 2 inches) and an open U (3 to 5 inches, open at the top).
  auto* shape = new CDV_VrimObjectShape();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 192, 192});
  vrimtest::AddPolyline(shape, {{288, 96}, {288, 288}, {480, 288}, {480, 96}}, false);
  CDV_Color red;
  red.SetRGB(0x0000FF);
  shape->SetFillType(1);
  shape->SetFillColor(red);
  Page()->AddObject(shape, 0, nullptr);
  EXPECT_TRUE(ApplicationSettings().GetBool("fill_closed_only"));  // on by default

  QImage picture = MatPicture();
  EXPECT_TRUE(IsRed(picture, At(1.5, 1.5)));
  EXPECT_FALSE(IsRed(picture, At(4.0, 2.0)));

  SetNeverFillOpenPaths(false);
  EXPECT_FALSE(ApplicationSettings().GetBool("fill_closed_only"));
  picture = MatPicture();
  EXPECT_TRUE(IsRed(picture, At(1.5, 1.5)));
  EXPECT_TRUE(IsRed(picture, At(4.0, 2.0)));

  SetNeverFillOpenPaths(true);
  picture = MatPicture();
  EXPECT_FALSE(IsRed(picture, At(4.0, 2.0)));
}

TEST_F(WorkspaceSettingsApp, TheZoomTheProjectWasLeftAtComesBackAtTheNextStart)
{
  // The mat is not fitted to the window: the project shows at its own zoom.
  ApplicationSettings().SetBool("auto_scale_mat_to_fit_window", false);
  ASSERT_TRUE(Workspace()->OnCommand(DV_FourCC("mZma")));
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(Workspace()->OnCommand(DV_FourCC("mZmi")));
  uitest::Flush();
  EXPECT_NEAR(Workspace()->GetDocument()->m_dZoom, 1.3, 1e-9);
  Workspace()->ExitApplication();
  EXPECT_NEAR(CDV_PrefsManager(kDV_VrimPrefsApplicationId).GetDoubleOr("last_mat_zoom", 0.0), 1.3, 1e-9);

  m_delegate.reset();
  uitest::Flush();
  g_bTerminateAllowed = false;
  LaunchWithNewProject();
  EXPECT_NEAR(Workspace()->GetDocument()->m_dZoom, 1.3, 1e-9);
  EXPECT_NEAR(Workspace()->GetMatView()->GetZoom(), 1.3, 1e-9);
}

}  // namespace workspace_settings_app_test

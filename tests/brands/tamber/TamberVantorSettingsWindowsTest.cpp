// The Vantor 1 and Vantor 2 cutter settings windows: the cut run's settings step of a cutter of
// family 118 or 119 opens the common settings window in the machine's own layout, with the base
// window's rows and behaviour, once the brand has registered the layouts.
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <string>

#include "CutWindowTestSupport.h"
#include "OlderSettingsWindowFixture.h"
#include "brands/tamber/CDV_VrimTamberBrand.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorSettingsWindows.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"

namespace tamber_vantor_settings_windows_test {

namespace {

using namespace cuttest;
using namespace oldersettingstest;
using uitest::IsNotHidden;

struct Case
{
  int32_t family;
  const char* layout;
  const char* scale;  // typed into the X scale field
  int64_t units;      // the units per inch OK stores
};

// The cut windows' fixture clears the runner's windows and registers the cut settings' own: the
// brand registers its windows over them as start-up does, and again after the test for the
// program's other tests. One window per test, as the controls are found by their tags among all
// windows.
class TamberVantorSettingsWindow : public OlderSettingsWindow, public testing::WithParamInterface<Case>
{
protected:
  void SetUp() override
  {
    OlderSettingsWindow::SetUp();
    ASSERT_TRUE(RegisterTamberBrand());
  }
  void TearDown() override
  {
    OlderSettingsWindow::TearDown();
    RegisterTamberBrand();
  }
};

TEST_P(TamberVantorSettingsWindow, TheSettingsStepOpensTheMachinesLayoutAndStoresTheScale)
{
  const Case c = GetParam();
  m_Cutter.m_nCompanyId = c.family;
  Settings().m_nDialogFeatures = kVrimOldScale;
  Settings().m_nDialogFeaturesEx = 0;
  std::string root;
  bool unitsShown = false, scaleShown = false, marksShown = true;
  WhenShown(c.layout, [&] {
    QWidget* window = Tagged("mUni")->window();
    root = window->objectName().toStdString();
    unitsShown = IsNotHidden("mUni");
    scaleShown = IsNotHidden("eRsx");
    marksShown = IsNotHidden("mBrt");
    window->grab().save(QString::fromStdString(uitest::PictureFolder(m_Dir) + "/" + c.layout + ".png"));
    auto* field = qobject_cast<QLineEdit*>(Tagged("eRsx"));
    ASSERT_NE(field, nullptr);
    field->setText(c.scale);
    Button("ok  ")->click();
  });
  // Cut > Cutter Settings... sends the runner the settings command of the current cutter.
  CDV_VrimCutUI runner(&m_Workspace);
  EXPECT_TRUE(runner.StartCutCommand(&m_Cutter, CUTRUN_SETTINGS_ONLY));
  EXPECT_EQ(root, c.layout);
  EXPECT_TRUE(unitsShown);
  EXPECT_TRUE(scaleShown);
  EXPECT_FALSE(marksShown);
  EXPECT_EQ(Settings().m_nUnitsPerInchX, c.units);
  const SDV_VrimCutWindow window = FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, c.family);
  EXPECT_STREQ(window.m_pszLayout, c.layout);
  EXPECT_EQ(window.m_nDialogId, 2948);
}

INSTANTIATE_TEST_SUITE_P(Families, TamberVantorSettingsWindow,
                         testing::Values(Case{118, "CDVNS_VrimCutterSettingsWindowController_Vantor1", "2.000", 2032},
                                         Case{119, "CDVNS_VrimCutterSettingsWindowController_Vantor2", "1.500", 1524}));

// The third Vantor has the Vantor 2's steps but the common settings window.
TEST(TamberVantorSettingsWindows, OnlyTheFamiliesTheTraitsNameShowTheVantorLayouts)
{
  ClearCutWindows();
  RegisterCutSettingsDialogs();
  ASSERT_TRUE(RegisterTamberVantorSettingsWindows());
  EXPECT_STREQ(FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, 120).m_pszLayout,
               "CDVNS_VrimCutterSettingsWindowController");
  EXPECT_STREQ(FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, 5).m_pszLayout,
               "CDVNS_VrimCutterSettingsWindowController");
  ClearCutWindows();
  RegisterTamberBrand();
}

}  // namespace

}  // namespace tamber_vantor_settings_windows_test

// The Vzk cutters' own older settings window: the segment-sections switch, the job code that
// takes digits only, the fields' input kinds, and the registration that opens it, in its own
// layout, for the families whose traits name it.
#include <QtWidgets/QAbstractButton>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OlderSettingsWindowFixture.h"
#include "brands/vzk/CDV_VrimVzkBrand.h"
#include "brands/vzk/internal/CDV_VrimVzkCutterSettingsDialog.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace vzk_settings_window_test {

namespace {

using namespace oldersettingstest;
using uitest::IsNotHidden;

// The cut windows' fixture clears the runner's windows and registers the cut settings' own: the
// brand registers its windows over them as start-up does, and again after the test for the
// program's other tests.
class VzkSettingsWindow : public OlderSettingsWindow
{
protected:
  void SetUp() override
  {
    OlderSettingsWindow::SetUp();
    ASSERT_TRUE(RegisterVzkBrand());
  }
  void TearDown() override
  {
    OlderSettingsWindow::TearDown();
    RegisterVzkBrand();
  }
};

TEST_F(VzkSettingsWindow, TheVzkFamiliesOpenTheVzkWindowInItsLayout)
{
  // The cut run's settings step asks the registry for the cutter's family.
  const SDV_VrimCutWindow vzk = FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, kVrimFamilyVzk);
  EXPECT_STREQ(vzk.m_pszLayout, "CDVNS_VrimCutterSettingsWindowController_Vzk");
  EXPECT_EQ(vzk.m_nDialogId, 2948);
  ASSERT_TRUE(vzk.m_Factory);
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = kVrimFamilyVzk;
  request.m_pWorkspace = &m_Workspace;
  request.m_pCutter = &m_Cutter;
  std::unique_ptr<CDV_Dialog> window(vzk.m_Factory(request));
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettingsDialog_Vzk*>(window.get()), nullptr);
  // Exactly the families whose traits name the Vzk window have it.
  for (int32_t family = kVrimFamilyFirstCode; family <= kVrimFamilyLastCode; ++family)
  {
    const bool named = GetCutterFamilyTraits(family).m_SettingsWindow == EDV_VrimCutterSettingsWindow::Vzk;
    const char* layout = FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, family).m_pszLayout;
    EXPECT_EQ(layout != nullptr && std::string(layout) == kVrimCutterSettingsWindowClassVzk, named) << family;
  }
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyVzk).m_SettingsWindow, EDV_VrimCutterSettingsWindow::Vzk);
}

TEST_F(VzkSettingsWindow, TheVzkWindowAlwaysShowsSegmentSections)
{
  std::map<std::string, bool> shown;
  RunWindow<CDV_VrimCutterSettingsDialog_Vzk>(
      kVrimOldMarks | kVrimOldSegmentX | kVrimOldSegmentY, 0,
      [&](CDV_VrimCutterSettingsDialog_Vzk& d) {
        for (const char* tag : {"cSst", "cSgx", "cSgy"})
          shown[tag] = IsNotHidden(tag);
        Button("not!")->click();
      },
      kVrimCutterSettingsWindowClassVzk);
  EXPECT_EQ(shown, (std::map<std::string, bool>{{"cSst", true}, {"cSgx", true}, {"cSgy", false}}));
}

TEST_F(VzkSettingsWindow, TheVzkJobCodeTakesDigitsOnly)
{
  std::string title;
  bool stayed = false;
  const int64_t code = RunWindow<CDV_VrimCutterSettingsDialog_Vzk>(
      kVrimOldMarks | kVrimOldJobCode, kVrimOld2JobCodeText,
      [&](CDV_VrimCutterSettingsDialog_Vzk& d) {
        if (auto* box = qobject_cast<QAbstractButton*>(Tagged("cMbc")))
          title = box->text().toStdString();
        d.m_checkJobCode.SetCheck(true);
        d.m_editJobCode.SetText("12a4", false);
        Button("ok  ")->click();
        stayed = d.IsVisible();
        d.m_editJobCode.SetText("1234", false);
        Button("ok  ")->click();
      },
      kVrimCutterSettingsWindowClassVzk);
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(title, "Print job code");
  EXPECT_TRUE(stayed);
  EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"10001/3236 257"}));
  EXPECT_TRUE(Marks().UsesBarcode());
  EXPECT_STREQ(Marks().GetBarcodeText().GetBuffer(), "1234");
}

TEST_F(VzkSettingsWindow, FieldsTakeTheirKindsOfInput)
{
  std::vector<int64_t> kinds;
  RunWindow<CDV_VrimCutterSettingsDialog_Vzk>(
      kVrimOldScale | kVrimOldBladeOffset | kVrimOldSensitivity | kVrimOldSurfaceHeight | kVrimOldMarks,
      kVrimOld2JobCodeText,
      [&](CDV_VrimCutterSettingsDialog_Vzk& d) {
        for (CDV_ControlEditBox* field : {&d.m_editX, &d.m_editMarkSize, &d.m_editBladeOriginOffsetX,
                                          &d.m_editMarkSensitivity, &d.m_editToolSurfaceHeight, &d.m_editJobCode})
          kinds.push_back(field->GetDisplayOption());
        Button("not!")->click();
      },
      kVrimCutterSettingsWindowClassVzk);
  EXPECT_EQ(kinds, (std::vector<int64_t>{6, 6, 5, 3, 4, 4}));
}

}  // namespace

}  // namespace vzk_settings_window_test

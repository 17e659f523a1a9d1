// The older settings window's test fixture: the cut windows' fixture with the cutter's
// preferences saved into the test's folder, and the window run modally with two capability words.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "CutWindowTestSupport.h"
#include "cutjob/settings/CDV_VrimCutterSettingsDialog.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"

namespace oldersettingstest {

using namespace cuttest;

inline std::string Text(CDV_ControlEditBox& field)
{
  CDV_String text;
  field.GetTextString(text);
  return text.GetBuffer();
}

class OlderSettingsWindow : public CutWindowFixture
{
protected:
  // OK makes the cutter save its preferences: into the test's folder.
  void SetUp() override
  {
    CutWindowFixture::SetUp();
    SetCutterPrefsFolder(CDV_Path(m_Dir.Str()));
  }
  void TearDown() override
  {
    SetCutterPrefsFolder(CDV_Path());
    CutWindowFixture::TearDown();
  }
  devtest::TestSettings& Settings() { return m_Cutter.m_Settings; }
  CDV_VrimRegMarksBase& Marks() { return m_Cutter.m_Settings.m_Marks; }
  // Runs the window with the words; the action runs inside it and must end it.
  // A window of another class names its own layout.
  template <class Dialog = CDV_VrimCutterSettingsDialog>
  int64_t RunWindow(uint64_t word1, uint64_t word2, const std::type_identity_t<std::function<void(Dialog&)>>& action,
                    const char* windowClass = kVrimCutterSettingsWindowClass)
  {
    Dialog dialog(&m_Workspace, &m_Cutter, word1, word2);
    return uitest::RunModal(
        [&] { return dialog.DoModal(GetAppInstance(), windowClass, nullptr, kVrimCutterSettingsDialogId, nullptr); },
        [&] { action(dialog); });
  }
};

}  // namespace oldersettingstest

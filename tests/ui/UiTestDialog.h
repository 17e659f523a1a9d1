// A dialog of the toolkit tests over the layout "CDVNS_TestWindowController": a label 'lblA', a
// field 'edtA', a stepper 'stpA', a Cancel button "not!" and an OK button "ok  ".
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/TDV_Event.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

namespace uitest {

inline constexpr const char* kTestWindowClass = "CDVNS_TestWindowController";

// Writes the test layout into the folder and declares its controller class.
void InstallTestWindowLayout(LayoutFolder& folder, const std::string& labelText = "Hello");

class TestDialog : public CDV_Dialog
{
public:
  bool AttachControls() override;
  bool OnInitDialog() override;
  bool ControlsToData() override { return m_bAcceptData; }
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  bool OnClose() override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  CDV_ControlStaticText m_Label;
  CDV_ControlEditBox m_Edit;
  CDV_ControlButton m_Ok;
  CDV_ControlButton m_Cancel;

  bool m_bAcceptData = true;
  int m_nInitCount = 0;
  int m_nCloseCount = 0;
  std::vector<int64_t> m_Commands;
  std::vector<std::pair<int64_t, int64_t>> m_Steps;
  std::vector<CDVNS_Control_Impl*> m_Edited;
  std::function<void(TestDialog&)> m_OnInit;      // runs at the end of OnInitDialog
  std::function<bool(TestDialog&, int64_t)> m_OnCommand;  // runs first; true: handled
};

// A listener that counts its calls and its end.
class CountingListener : public TDV_EventHandler<CDV_Dialog*>
{
public:
  CountingListener(int& calls, int& ends, CDV_Dialog*& last) : m_calls(calls), m_ends(ends), m_last(last) {}
  ~CountingListener() override { ++m_ends; }
  void Invoke(CDV_Dialog* dialog) override
  {
    ++m_calls;
    m_last = dialog;
  }

private:
  int& m_calls;
  int& m_ends;
  CDV_Dialog*& m_last;
};

}  // namespace uitest

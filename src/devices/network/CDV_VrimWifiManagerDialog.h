// The network service window: start or restart the receiving service, stop it, start it with
// the program, require a password from peers. Its values are stored when the window ends with
// the confirm code or is closed.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimLocalNetworkReceiver;

// The window's controller class and dialog id.
inline constexpr const char* kDV_WifiManagerController = "CDVNS_VrimWifiManagerWindowController";
inline constexpr int64_t kDV_WifiManagerDialogId = 2955;
// Texts of the start button: the service is not running (1120) or is running (1121).
inline constexpr int kDV_StringStartService = 1120;
inline constexpr int kDV_StringRestartService = 1121;

class CDV_VrimWifiManagerDialog : public CDV_Dialog
{
public:
  // The receiver stands for the main window the dialog belongs to.
  explicit CDV_VrimWifiManagerDialog(CDV_VrimLocalNetworkReceiver* workspace);

  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  bool OnInitDialog() override;
  bool OnClose() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Runs the window modally over the parent; its end code.
  int64_t Run(void* parent);

  CDV_ControlEditBox m_editPassword;
  CDV_ControlButton m_buttonRestart;
  CDV_ControlButton m_buttonStop;
  CDV_ControlCheckBox m_checkAutoStart;
  CDV_ControlCheckBox m_checkRequirePassword;

private:
  void StoreOnce();

  CDV_VrimLocalNetworkReceiver* m_pWorkspace;
  bool m_bStored = false;
};

// Declares the window's controller class to the window layer; true when it is known.
bool DeclareWifiManagerController();

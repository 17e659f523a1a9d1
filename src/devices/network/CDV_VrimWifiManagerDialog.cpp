/*
 * Shows the network service's settings in a modal window and carries out its start, restart and
 * stop buttons through the receiver. Opening attaches the controls and fills them from the
 * receiver's settings; the start button and closing the window write them back. m_bStored links
 * these two writes, so values stored by a successful start are not stored again on close. A null
 * receiver is allowed: the boxes show as off and the start button does nothing.
 */
#include "devices/network/CDV_VrimWifiManagerDialog.h"

#include "devices/network/CDV_VrimLocalNetworkReceiver.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiPeerRegistry.h"

CDV_VrimWifiManagerDialog::CDV_VrimWifiManagerDialog(CDV_VrimLocalNetworkReceiver* workspace)
    : m_pWorkspace(workspace)
{
}

int64_t CDV_VrimWifiManagerDialog::Run(void* parent)
{
  return DoModal(GetAppInstance(), kDV_WifiManagerController, parent, kDV_WifiManagerDialogId, nullptr);
}

bool CDV_VrimWifiManagerDialog::AttachControls()
{
  // The codes cPas, bStp and bDis come back as the id in OnCommand, so a code changed here has to
  // change there too.
  AttachControl(DV_FourCC("ePas"), &m_editPassword);
  AttachControl(DV_FourCC("bDis"), &m_buttonRestart);
  AttachControl(DV_FourCC("bStp"), &m_buttonStop);
  AttachControl(DV_FourCC("cAut"), &m_checkAutoStart);
  AttachControl(DV_FourCC("cPas"), &m_checkRequirePassword);
  return true;
}

bool CDV_VrimWifiManagerDialog::InitControls()
{
  return true;
}

void CDV_VrimWifiManagerDialog::DataToControls()
{
  CDV_LocalNetworkSettings* settings = m_pWorkspace ? m_pWorkspace->GetSettings() : nullptr;
  const bool require = settings && settings->GetRequirePassword();
  m_checkAutoStart.SetCheck(settings && settings->GetAutoStart());
  m_checkRequirePassword.SetCheck(require);
  // The password itself stays in the secret store: the field starts empty and an empty field
  // keeps the stored one.
  m_editPassword.Enable(require);
  const bool running = m_pWorkspace && m_pWorkspace->ServiceExists() && m_pWorkspace->IsServiceRunning();
  m_buttonRestart.SetTextFromStringId(running ? kDV_StringRestartService : kDV_StringStartService);
}

bool CDV_VrimWifiManagerDialog::ControlsToData()
{
  // Without settings this returns before m_bStored is set, which is harmless: a later StoreOnce
  // comes here again and finds nothing to write.
  CDV_LocalNetworkSettings* settings = m_pWorkspace ? m_pWorkspace->GetSettings() : nullptr;
  if (!settings)
    return true;
  const bool require = m_checkRequirePassword.GetCheck() != 0;
  settings->SetRequirePassword(require);
  // With the box unchecked the field is not read at all, so text typed before unchecking is
  // dropped and the stored password stays for later.
  if (require) {
    CDV_String text;
    m_editPassword.GetTextString(text);
    if (text.GetBuffer() && *text.GetBuffer())
      settings->SetPassword(text.GetBuffer());
  }
  settings->SetAutoStart(m_checkAutoStart.GetCheck() != 0);
  m_bStored = true;
  return true;
}

void CDV_VrimWifiManagerDialog::StoreOnce()
{
  if (!m_bStored)
    ControlsToData();
}

bool CDV_VrimWifiManagerDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimWifiManagerDialog::OnClose()
{
  StoreOnce();
  return CDV_Dialog::OnClose();
}

int64_t CDV_VrimWifiManagerDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == DV_FourCC("cPas")) {
    m_editPassword.Enable(m_checkRequirePassword.GetCheck() != 0);
    return 1;
  }
  if (id == DV_FourCC("bStp")) {
    if (m_pWorkspace && m_pWorkspace->ServiceExists())
      m_pWorkspace->StopService();
    m_buttonRestart.SetTextFromStringId(kDV_StringStartService);
    return 1;
  }
  if (id == DV_FourCC("bDis")) {
    if (!m_pWorkspace)
      return 1;
    // The values shown are the ones the service starts with (a password typed just now).
    ControlsToData();
    // Passing false makes the server without starting it; StartService below does the starting, or
    // the restart when it already runs.
    if (!m_pWorkspace->ServiceExists())
      m_pWorkspace->StartLocalNetworkService(false);
    m_pWorkspace->StartService();
    // The window ends only once the service runs. After a failed start it stays open, and
    // m_bStored is cleared so that what the user changes next is still stored on close.
    if (m_pWorkspace->IsServiceRunning())
      EndDialog(kDV_EndOK);
    else
      m_bStored = false;
    return 1;
  }
  return 0;
}

bool DeclareWifiManagerController()
{
  return DeclareNativeControllerClass(kDV_WifiManagerController, CDV_ControllerKind::Window);
}

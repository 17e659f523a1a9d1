/*
 * Shows the message that no cutter was found, with its text and window class chosen by the
 * cutter's family code.
 */
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"

const char* GetCutterNotFoundWindowClass(int32_t familyCode, bool connectedOverTcp)
{
  const char* window = GetCutterNotFoundController(familyCode);
  // TCP wins over the family's own class; a family without a class gets the network one too.
  return window == nullptr || connectedOverTcp ? kVrimCutterNotFoundTcpWindowClass : window;
}

CDV_VrimCutterNotFoundDialog::CDV_VrimCutterNotFoundDialog(int32_t familyCode) : m_nFamily(familyCode) {}

bool CDV_VrimCutterNotFoundDialog::AttachControls()
{
  AttachControl(kVrimCutterNotFoundMessageTag, &m_staticMessage);
  return true;
}

bool CDV_VrimCutterNotFoundDialog::InitControls()
{
  m_staticMessage.SetTextId(GetMessageId(m_nFamily));
  return true;
}

bool CDV_VrimCutterNotFoundDialog::OnInitDialog()
{
  // Attached first, because InitControls writes to the message control.
  AttachControls();
  InitControls();
  return true;
}

int64_t CDV_VrimCutterNotFoundDialog::OnCommand(int64_t id, int64_t*)
{
  if (id != kDV_EndOK)
    return 0;
  EndDialog(kDV_EndOK);
  return 1;
}

/*
 * Holds a device and its marks for a wait window that does no scanning itself: it binds two
 * buttons and turns a press on either into the code the dialog ends with.
 */
#include "printcut/scan/CDV_VrimProgressScanMarksDialog.h"

CDV_VrimProgressScanMarksDialog::CDV_VrimProgressScanMarksDialog(CDV_VrimDevice* device, CDV_VrimRegMarksBase* marks)
    : m_pDevice(device), m_pMarks(marks)
{
}

CDV_VrimProgressScanMarksDialog::~CDV_VrimProgressScanMarksDialog() = default;

bool CDV_VrimProgressScanMarksDialog::OnInitDialog()
{
  AttachControl(kVrimTagScanDone, &m_buttonDone);
  AttachControl(kVrimTagScanStop, &m_buttonStop);
  return true;
}

int64_t CDV_VrimProgressScanMarksDialog::OnCommand(int64_t id, int64_t*)
{
  if (id == kVrimTagScanDone)
  {
    EndDialog(kDV_EndOK);
    return 1;
  }
  if (id == kVrimTagScanStop)
  {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  return 0;
}

/*
 * Lets the user try the cut settings of one cutter: a button runs the device's test cut while the
 * window stays open. The shared material controls show and read the values, and edits go to the
 * cutter's current settings record. The constructor takes a snapshot of that record, cancel and
 * the close button put it back, and the destructor drops it, so OK keeps the edits.
 */
#include "cutjob/settings/internal/CDV_VrimCutterTestCutDialog.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"

namespace {

constexpr int64_t kTagTestCut = DV_FourCC("bCut");
constexpr int64_t kTagDefaults = DV_FourCC("bDef");

CDV_VrimDocument* CurrentDocument(CDV_VrimCutWorkspace* workspace)
{
  return workspace ? workspace->GetDocument() : nullptr;
}

}  // namespace

CDV_VrimCutterTestCutDialog::CDV_VrimCutterTestCutDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimCutter* cutter,
                                                         CDV_VrimDevice* device)
    : CDV_VrimCutSettingsMaterialControls4(this, CurrentDocument(workspace), cutter),
      m_pWorkspace(workspace),
      m_pSettings(cutter ? cutter->GetCurrentSettings() : nullptr),
      m_pDevice(device),
      m_pTestDocument(CurrentDocument(workspace))
{
  if (cutter != nullptr)
  {
    int64_t low = 1, high = 1;
    cutter->GetSpeedRange(low, high);
    SetSpeedRange(low, high);
    cutter->GetForceRange(low, high);
    SetPressureRange(low, high);
  }
  // The snapshot has to exist before a control can change the record. The SaveState here is paired
  // with the DiscardState in the destructor.
  if (m_pSettings != nullptr)
    m_pSettings->SaveState();
}

CDV_VrimCutterTestCutDialog::~CDV_VrimCutterTestCutDialog()
{
  if (m_pSettings != nullptr)
    m_pSettings->DiscardState();
}

bool CDV_VrimCutterTestCutDialog::AttachControls()
{
  const bool attached = CDV_VrimCutSettingsMaterialControls4::AttachControls();
  AttachControl(kTagDefaults, &m_buttonSetDefaults);
  return attached;
}

bool CDV_VrimCutterTestCutDialog::InitControls()
{
  const bool ok = CDV_VrimCutSettingsMaterialControls4::InitControls();
  CDV_VrimCutter* cutter = GetCutter();
  // Without a cutter the word is 0, so the holder controls are not attached and AttachOptionalRows
  // gets no bits.
  const uint64_t capA = cutter ? cutter->GetCapabilities() : 0;
  if (capA & kVrimCapA_Holder)
    AttachHolderControls();
  AttachOptionalRows(capA);
  return ok;
}

void CDV_VrimCutterTestCutDialog::DataToControls()
{
  CDV_VrimCutSettingsMaterialControls4::DataToControls();
}

bool CDV_VrimCutterTestCutDialog::ControlsToData()
{
  return CDV_VrimCutSettingsMaterialControls4::ControlsToData();
}

bool CDV_VrimCutterTestCutDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimCutterTestCutDialog::OnCommand(int64_t id, int64_t* result)
{
  // The shared controls get the id first; one they handle never reaches the switch.
  if (CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return 1;
  switch (id)
  {
    // ControlsToData runs before the device is asked, so the values on screen are read first. With
    // a refused value or no device nothing is cut, yet the command still counts as handled.
    case kTagTestCut:
      // A refused value stops the test cut; the window stays open either way.
      if (ControlsToData() && m_pDevice != nullptr)
      {
        // Counts attempts, so a test cut that the device reports as failed is included.
        ++m_nTestCuts;
        // A cutter that cannot be reached is told, as the cut itself tells it.
        if (!m_pDevice->TestCut() && m_pWorkspace != nullptr)
        {
          CDV_VrimCutter* cutter = GetCutter();
          m_pWorkspace->ShowCutStatus(cutter ? cutter->GetCompanyId() : 0, kVrimDeviceNotFound);
        }
      }
      return 1;
    case kTagDefaults: return 1;
    // Cancel is taken here, ahead of HandleOkCancel, because the record must go back to its
    // snapshot before the window ends.
    case kDV_EndCancel:
      if (m_pSettings != nullptr)
        m_pSettings->RestoreState();
      EndDialog(kDV_EndCancel);
      return 1;
    default: break;
  }
  return HandleOkCancel(id);
}

bool CDV_VrimCutterTestCutDialog::OnClose()
{
  // The close button does not pass through the cancel case, so the record is put back here too.
  if (m_pSettings != nullptr)
    m_pSettings->RestoreState();
  return CDV_Dialog::OnClose();
}

int64_t CDV_VrimCutterTestCutDialog::OnStepper(int64_t id, int64_t step)
{
  return CDV_VrimCutSettingsMaterialControls4::OnStepperAction(id, step) ? 1 : 0;
}

int64_t CDV_VrimCutterTestCutDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  return CDV_VrimCutSettingsMaterialControls4::OnEditEnd(edited) ? 1 : 0;
}

void RegisterTestCutDialog()
{
  RegisterCutWindow(CDV_VrimCutDialogKind::TestCut, {[](const CDV_VrimCutDialogRequest& request) -> CDV_Dialog* {
                                                       auto* dialog = new CDV_VrimCutterTestCutDialog(
                                                           request.m_pWorkspace, request.m_pCutter, request.m_pDevice);
                                                       dialog->SetCutRunner(request.m_pRunner);
                                                       return dialog;
                                                     },
                                                     kVrimTestCutWindowClass, kVrimTestCutDialogId});
}

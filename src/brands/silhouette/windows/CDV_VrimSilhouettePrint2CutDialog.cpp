/*
 * Leads the user through print and cut: print the page with its marks, jog the head, have the
 * marks read, then cut. The dialog has two states, kept in m_bMarksFound. Until the marks are
 * found, a pad report starts a scan; afterwards it takes over the material data and ends the
 * dialog with OK. The Next button goes the same way through the pad, so both share
 * OnBladePosition.
 */
#include "brands/silhouette/internal/CDV_VrimSilhouettePrint2CutDialog.h"

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "printcut/wizards/CDV_VrimPrint2CutShared.h"

namespace {

constexpr int32_t kSilhouetteBrand = 107;
constexpr uint64_t kSilhouetteReadPauseMs = 500;

}  // namespace

CDV_VrimSilhouettePrint2CutDialog::CDV_VrimSilhouettePrint2CutDialog(CDV_VrimCutWorkspace* owner,
                                                                     CDV_VrimDocument* document,
                                                                     CDV_VrimCutJobList* jobs, CDV_VrimDevice* device,
                                                                     CUT_PRINT_STATE* familyRecord)
    : CDV_VrimSilhouetteControllerDialogBase(owner, device),
      CDV_VrimCutSettingsMaterialControls4(this, document, device ? device->m_pCutter : nullptr),
      m_pFamilyRecord(familyRecord),
      m_pJobList(jobs),
      m_pDocument(document)
{
  // The cutter comes from the device, so without a device there are no settings either and the
  // preset list stays as it is.
  CDV_VrimCutter* cutter = CDV_VrimCutSettingsMaterialControls4::GetCutter();
  CDV_VrimCutterSettings* settings = cutter != nullptr ? cutter->GetCurrentSettings() : nullptr;
  if (settings != nullptr && settings->GetMaterialPresetManager() != nullptr)
    settings->GetMaterialPresetManager()->SetListKind(1);
  m_pMarks = TakeCutterRanges(*this);
}

CDV_VrimSilhouettePrint2CutDialog::~CDV_VrimSilhouettePrint2CutDialog() = default;

bool CDV_VrimSilhouettePrint2CutDialog::OnInitDialog()
{
  // The base attaches the pad, which OnInitControls then sets up, so it has to run first.
  CDV_VrimSilhouetteControllerDialogBase::OnInitDialog();
  return OnInitControls();
}

bool CDV_VrimSilhouettePrint2CutDialog::OnInitControls()
{
  CDV_VrimCutSettingsMaterialControls4::AttachControls();
  CDV_VrimCutSettingsMaterialControls4::InitControls();
  m_bMarksFound = false;
  AttachControl(kVrimTagDetectingMarks, &m_staticDetectingMarks);
  m_staticDetectingMarks.SetText("", false);
  AttachControl(kVrimTagNext, &m_buttonNext);
  AttachControl(kVrimTagPrint, &m_buttonPrint);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  AttachControl(kVrimTagScan, &m_buttonScan);
  // The scan button stays hidden until a first scan succeeds; before that, Next does the scanning.
  m_buttonScan.Show(false);
  if (m_pMarks != nullptr)
    m_pMarks->SetShow(true);
  m_HintFolder.SetPath(GetResourceFolderPath() + "/Hints/silhouette/PrintCut");
  AttachControl(kVrimTagHelp, &m_controlHelp);
  m_HintFile.SetChildPath("intro.html", m_HintFolder);
  ShowHintFileIn(m_controlHelp, m_HintFile);
  m_buttonNext.Enable(true);
  m_controlBladeMover.SetPadMode(1);
  m_controlBladeMover.EnablePad(true);
  DataToControls();
  // Connecting comes last, when the controls are already filled. If it fails, the user gets the
  // cutter-not-found window and the initialisation returns false.
  if (m_pDevice != nullptr && m_pDevice->Connect(m_pDocument, nullptr))
    return true;
  ShowCutterNotFound();
  return false;
}

void CDV_VrimSilhouettePrint2CutDialog::ShowCutterNotFound()
{
  CDV_VrimCutterNotFoundDialog notFound(kSilhouetteBrand);
  notFound.DoModal(GetAppInstance(), kVrimCutterNotFoundSilhouetteController, GetParentHandle(),
                   kVrimCutterNotFoundDialogId, nullptr);
}

void CDV_VrimSilhouettePrint2CutDialog::DataToControls()
{
  CDV_VrimCutSettingsMaterialControls4::DataToControls();
}

bool CDV_VrimSilhouettePrint2CutDialog::ControlsToData()
{
  if (!CDV_VrimCutSettingsMaterialControls4::ControlsToData())
    return false;
  // Without a job list there is nothing to rebuild, and the material data alone count as success.
  // Otherwise the jobs are built again, so that they match the settings just read.
  if (m_pJobList == nullptr)
    return true;
  return RebuildPrint2CutJobs(m_pJobList, m_pWorkspace, CDV_VrimCutJobBuildOptions());
}

int64_t CDV_VrimSilhouettePrint2CutDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (CDV_VrimCutSettingsMaterialControls4::OnCommand(id))
    return 1;
  switch (id)
  {
    case kVrimTagPrint: OnPrint(); return 1;
    case kVrimTagScan: OnScan(); return 1;
    case kVrimTagCalibrate: OnCalibrateLaser(); return 1;
    case kVrimTagNext: OnNext(); return 1;
    case kDV_EndCancel:
      // The laser must go off before EndWithCode, which closes the device. The marks shown at the
      // start are hidden again.
      if (m_pDevice != nullptr)
        m_pDevice->LaserOff();
      if (m_pMarks != nullptr)
        m_pMarks->SetShow(false);
      EndWithCode(kDV_EndCancel);
      return 1;
    default: return 0;
  }
}

int64_t CDV_VrimSilhouettePrint2CutDialog::OnStepper(int64_t id, int64_t step)
{
  return CDV_VrimCutSettingsMaterialControls4::OnStepperAction(id, step) ? 1 : 0;
}

int64_t CDV_VrimSilhouettePrint2CutDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  return CDV_VrimCutSettingsMaterialControls4::OnEditEnd(edited) ? 1 : 0;
}

void CDV_VrimSilhouettePrint2CutDialog::OnPadReport(int64_t* x, int64_t* y, uint64_t flags)
{
  OnBladePosition(x != nullptr ? *x : 0, y != nullptr ? *y : 0, flags);
}

// Position and flags play no part: any report moves the dialog on by one step. If the material
// data cannot be taken, the dialog stays open.
void CDV_VrimSilhouettePrint2CutDialog::OnBladePosition(int64_t, int64_t, uint64_t)
{
  if (!m_bMarksFound)
  {
    ScanMarks();
    return;
  }
  // The cut key ends here too: the material data are taken on every way to the cut.
  if (ControlsToData())
    EndDialog(kDV_EndOK);
}

void CDV_VrimSilhouettePrint2CutDialog::OnCalibrateLaser()
{
  EndWithCode(kVrimEndCalibrate);
}

bool CDV_VrimSilhouettePrint2CutDialog::OnScan()
{
  return ScanMarks();
}

void CDV_VrimSilhouettePrint2CutDialog::EndWithCode(int64_t code)
{
  // Closes the connection on the ways out that do not cut. The OK path calls EndDialog directly
  // and so leaves the device open.
  if (m_pDevice != nullptr)
    m_pDevice->Close();
  EndDialog(code);
}

void CDV_VrimSilhouettePrint2CutDialog::EnableControls(bool enable)
{
  m_buttonNext.Enable(enable);
  m_buttonPrint.Enable(enable);
  m_buttonCancel.Enable(enable);
  m_buttonScan.Enable(enable);
  m_controlBladeMover.EnablePad(enable);
}

// Once the user has jogged the head, the mode is 1, whatever was scanned before. Without a jog the
// first scan uses 2 and each later one 6.
int64_t CDV_VrimSilhouettePrint2CutDialog::GetScanMode() const
{
  auto* silhouette = dynamic_cast<const CDV_VrimDeviceSilhouette*>(m_pDevice);
  if (silhouette != nullptr && silhouette->m_nJogCount > 0)
    return 1;
  return m_nScanCount == 0 ? 2 : 6;
}

// Returns true even when no marks were read; the outcome is in m_bMarksFound. That flag is cleared
// at the start, so a failed repeat takes back an earlier success, and the next report scans again
// instead of cutting.
bool CDV_VrimSilhouettePrint2CutDialog::ScanMarks()
{
  m_bMarksFound = false;
  // The pause and the reading run inside this call, so the controls are locked for its whole
  // length and released on both outcomes.
  EnableControls(false);
  m_staticDetectingMarks.SetTextId(kVrimStringSilhouetteReading);
  CDV_VrimDevice::SleepMs(kSilhouetteReadPauseMs);
  const int64_t mode = GetScanMode();
  auto* silhouette = dynamic_cast<CDV_VrimDeviceSilhouette*>(m_pDevice);
  // A missing device, or one of another kind, counts as a failed reading and ends in the same
  // message.
  const bool read = silhouette != nullptr && silhouette->ReadRegistrationMarks(mode);
  if (read)
  {
    m_bMarksFound = true;
    m_buttonScan.Show(true);
    m_staticDetectingMarks.SetTextId(kVrimStringSilhouetteMarksRead);
    m_buttonNext.SetTextFromStringId(kVrimStringCut);
  }
  else
  {
    if (m_pWorkspace != nullptr)
      m_pWorkspace->ShowMessage(kVrimStringTitleWizard, kVrimStringSilhouetteReadFailed, kVrimStyleError);
    m_staticDetectingMarks.SetTextId(kVrimStringSilhouetteMarksNotRead);
  }
  EnableControls(true);
  // Counted after the mode was chosen, and for failures too: the first scan sees 0 and gets mode
  // 2, and a retry without a jog sees 1 and gets 6.
  ++m_nScanCount;
  return true;
}

void CDV_VrimSilhouettePrint2CutDialog::OnNext()
{
  // Data that cannot be taken stop the step before the pad reports anything, so no scan starts
  // with them.
  if (ControlsToData())
    m_controlBladeMover.PressOk();
}

void CDV_VrimSilhouettePrint2CutDialog::OnPrint()
{
  if (m_pWorkspace != nullptr)
    m_pWorkspace->PrintDocument(nullptr);
}

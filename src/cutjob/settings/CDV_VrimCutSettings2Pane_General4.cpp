/*
 * Joins the general control group to the cut window: toolkit events go to the group, and the
 * group's owner operations come back here and are passed to the host or the cutter. Tick boxes
 * write into the current settings record first and then have the preview follow. Actions that need
 * another window or the runner end the cut window with a code. The host may be null, so each call
 * to it is tested.
 */
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"

CDV_VrimCutSettings2Pane_General4::CDV_VrimCutSettings2Pane_General4(CDV_VrimCutSettings2Dialog* host,
                                                                     CDV_VrimDocument* document,
                                                                     CDV_VrimDevice* device)
    : CDV_Dialog(), CDV_VrimCutSettingsGeneralControls4(this, document, device), m_pHost(host)
{
  // Both bases are built by now, so the group can already reach its cutter for the ranges.
  SetRangesFromCutter();
}

CDV_VrimCutSettings2Pane_General4::~CDV_VrimCutSettings2Pane_General4() = default;

bool CDV_VrimCutSettings2Pane_General4::AttachControls()
{
  return CDV_VrimCutSettingsGeneralControls4::AttachControls();
}

bool CDV_VrimCutSettings2Pane_General4::InitControls()
{
  return true;
}

bool CDV_VrimCutSettings2Pane_General4::OnInitDialog()
{
  // The controls must be attached before InitControls, which a derived pane may override to work
  // on them.
  AttachControls();
  return InitControls();
}

void CDV_VrimCutSettings2Pane_General4::DataToControls()
{
  CDV_VrimCutSettingsGeneralControls4::DataToControls();
  // The mirror state is handed over without a redraw because OnValuesShown refreshes the preview
  // right after; redrawing here would draw it twice.
  if (m_pHost)
    m_pHost->ApplyMirrorToPreview(false);
  OnValuesShown();
}

bool CDV_VrimCutSettings2Pane_General4::ControlsToData()
{
  return CDV_VrimCutSettingsGeneralControls4::ControlsToData();
}

int64_t CDV_VrimCutSettings2Pane_General4::SetUnits(int64_t unit)
{
  return CDV_VrimCutSettingsGeneralControls4::SetUnits(unit);
}

int64_t CDV_VrimCutSettings2Pane_General4::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return CDV_VrimCutSettingsGeneralControls4::OnCommand(id) ? 1 : 0;
}

int64_t CDV_VrimCutSettings2Pane_General4::OnStepper(int64_t id, int64_t step)
{
  return OnStepperAction(id, step) ? 1 : 0;
}

int64_t CDV_VrimCutSettings2Pane_General4::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  // What counts is the field whose editing ended, not the one that now has the focus.
  return OnEditEnd(edited) ? 1 : 0;
}

int64_t CDV_VrimCutSettings2Pane_General4::OnMouseDown(int64_t, int64_t)
{
  return 0;
}

int64_t CDV_VrimCutSettings2Pane_General4::OnMouseUp(int64_t, int64_t)
{
  return 0;
}

void CDV_VrimCutSettings2Pane_General4::OnValuesShown()
{
  // Flag 1 refills the preview's objects but leaves the zoom as the user set it; 3 would re-fit it
  // as well.
  if (m_pHost)
    m_pHost->RefreshPreview(1);
}

CDV_VrimCutModeTarget* CDV_VrimCutSettings2Pane_General4::GetPreviewData()
{
  return m_pHost ? m_pHost->GetPreviewData() : nullptr;
}

CDV_VrimCutJobList* CDV_VrimCutSettings2Pane_General4::GetJobList()
{
  return m_pHost ? m_pHost->GetJobList() : nullptr;
}

void CDV_VrimCutSettings2Pane_General4::OnCutSelection()
{
  // The record changes at once, without waiting for ControlsToData. The preview call comes second,
  // so that it finds the new value in the record.
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_bSelectionOnly = m_checkCutSelection.GetCheck() != 0;
  if (m_pHost)
    m_pHost->ApplyCutSelectionToPreview();
}

void CDV_VrimCutSettings2Pane_General4::OnMirrorH()
{
  // As with the selection box, the record is written before the preview is told; here the preview
  // is asked to redraw, since no other refresh follows.
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_bMirrorH = m_checkMirrorH.GetCheck() != 0;
  if (m_pHost)
    m_pHost->ApplyMirrorToPreview(true);
}

void CDV_VrimCutSettings2Pane_General4::OnMirrorV()
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_bMirrorV = m_checkMirrorV.GetCheck() != 0;
  if (m_pHost)
    m_pHost->ApplyMirrorToPreview(true);
}

void CDV_VrimCutSettings2Pane_General4::SelectModel(int64_t index)
{
  // Only the index is set here; ranges and lists follow through ShowModel, and the window learns
  // of the change through OnModelShown.
  if (CDV_VrimCutter* cutter = GetCutter())
    cutter->SetSubModelIndex(index);
}

void CDV_VrimCutSettings2Pane_General4::ShowModel()
{
  CDV_VrimCutter* cutter = GetCutter();
  if (cutter == nullptr)
    return;
  // The list names the family's sub-models: it selects the chosen one, not the model number the
  // family hands its device (Vinyl Express's "Enduracut 2" is model 2 of its Vzk device).
  const int64_t current = cutter->GetSelectedModelIndex();
  // An index outside the list falls back to the first entry. With 3 entries, 0 to 2 are selected
  // as they are, while 3 or -1 selects 0.
  m_comboModel.SetCurSel(current >= 0 && current < m_comboModel.GetCount() ? current : 0);
  // The ranges depend on the sub-model, so they are updated after the choice is shown.
  UpdateSpeedPressureRanges();
}

void CDV_VrimCutSettings2Pane_General4::OnModelSettings()
{
  // The settings window follows whatever the store answered.
  ControlsToData();
  // The modal run ends with this code, and the runner opens the sub-model settings when it
  // receives it.
  if (m_pHost)
    m_pHost->EndWithCode(kVrimCodeSettings);
}

bool CDV_VrimCutSettings2Pane_General4::CanShowNetworkService()
{
  CDV_VrimCutWorkspace* workspace = m_pHost != nullptr ? m_pHost->GetWorkspace() : nullptr;
  return workspace != nullptr && workspace->CanRunWorkspaceCommand(kVrimTagNetworkService);
}

bool CDV_VrimCutSettings2Pane_General4::OnNetworkService()
{
  CDV_VrimCutWorkspace* workspace = m_pHost != nullptr ? m_pHost->GetWorkspace() : nullptr;
  return workspace != nullptr && workspace->RunWorkspaceCommand(kVrimTagNetworkService);
}

void CDV_VrimCutSettings2Pane_General4::OnTestCut()
{
  // The jog pad must give its connection back first, since the test needs the cutter's port for
  // itself.
  if (m_pHost)
    m_pHost->ReleaseBladeMover();
  ControlsToData();
  CDV_VrimCutter* cutter = GetCutter();
  // The family's traits choose the road: either the window ends with the test cut code and the
  // runner does the test, or the device cuts it at once while the window stays open.
  if (cutter != nullptr && GetCutterFamilyTraits(cutter->GetCompanyId()).m_bTestCutEndsCutWindow)
  {
    if (m_pHost)
      m_pHost->EndWithCode(kVrimCodeTestCut);
    return;
  }
  if (CDV_VrimDevice* device = GetDevice())
    device->TestCut();
}

bool CDV_VrimCutSettings2Pane_General4::TestConnection()
{
  // The group's test opens its own connection, so the pad's is given back before it starts.
  if (m_pHost)
    m_pHost->ReleaseBladeMover();
  return CDV_VrimCutSettingsGeneralControls4::TestConnection();
}

void CDV_VrimCutSettings2Pane_General4::OnModelShown()
{
  if (m_pHost)
    m_pHost->OnSubModelChanged();
}

void CDV_VrimCutSettings2Pane_General4::OnTestConnectionRunning(bool running)
{
  // Called with true when the test starts and false when it is over, so the window cannot be ended
  // while the cutter is being tested.
  if (m_pHost)
    m_pHost->HoldEndButtons(running);
}

void CDV_VrimCutSettings2Pane_General4::ShowValues()
{
  // The full road is taken, so the preview is refilled too; the layers pane relies on this after
  // its preset editor closes.
  DataToControls();
}

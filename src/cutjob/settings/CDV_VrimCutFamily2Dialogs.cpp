#include "cutjob/settings/CDV_VrimCutFamily2Dialogs.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4_Ecraft.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4_KnkForce.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4_KnkOrbit.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General_Silhouette4.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace {

// The general pane's view from the layout of the class, in the window's pane container.
bool CreateFamilyPaneView(CDV_VrimCutSettings2Dialog* dialog, CDV_Dialog* pane, const char* viewClass)
{
  if (pane == nullptr)
    return false;
  return pane->CreateChildFromNib(GetAppInstance(), viewClass, kVrimCutPaneContainerTag, nullptr, dialog,
                                  kVrimCutPaneGeneralId, false);
}

}  // namespace

// ---- eCraft

CDV_VrimCutSettings2Pane_General4* CDV_VrimCutEcraft2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General4_Ecraft(this);
}

bool CDV_VrimCutEcraft2Dialog::CreateGeneralPaneView()
{
  return CreateFamilyPaneView(this, m_pGeneral.get(), kVrimCutPaneGeneralEcraftClass);
}

// ---- KNK Force

CDV_VrimCutSettings2Pane_General4* CDV_VrimCutKnkForce2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General4_KnkForce(this, m_pDocument, m_pDevice);
}

bool CDV_VrimCutKnkForce2Dialog::CreateGeneralPaneView()
{
  return CreateFamilyPaneView(this, m_pGeneral.get(), kVrimCutPaneGeneralKnkForceClass);
}

// ---- KNK Zing Orbit

CDV_VrimCutSettings2Pane_General4* CDV_VrimCutKnkOrbit2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General4_KnkOrbit(this);
}

bool CDV_VrimCutKnkOrbit2Dialog::CreateGeneralPaneView()
{
  return CreateFamilyPaneView(this, m_pGeneral.get(), kVrimCutPaneGeneralKnkOrbitClass);
}

// ---- Silhouette

CDV_VrimCutSettings2Pane_General4* CDV_VrimCutSilhouette2Dialog::CreateGeneralPane()
{
  return new CDV_VrimCutSettings2Pane_General_Silhouette4(this, m_pDocument, m_pDevice);
}

bool CDV_VrimCutSilhouette2Dialog::AttachControls()
{
  const bool attached = CDV_VrimCutSettings2Dialog::AttachControls();
  AttachControl(kVrimCutCalibrateTag, &m_buttonCalibrate);
  return attached;
}

bool CDV_VrimCutSilhouette2Dialog::InitControls()
{
  CDV_VrimCutSettings2Dialog::InitControls();
  m_buttonCalibrate.Show(true);
  return true;
}

int64_t CDV_VrimCutSilhouette2Dialog::OnCommand(int64_t id, int64_t* result)
{
  if (CDV_VrimCutSettings2Dialog::OnCommand(id, result))
    return 1;
  if (id != kVrimCutCalibrateTag)
    return 0;
  EndWithCode(kVrimCodeCalibrate);
  return 1;
}

// ---- the family table

CDV_VrimCutSettings2Dialog* CreateFamilyCutDialog(const CDV_VrimCutDialogRequest& request)
{
  const int32_t family = request.m_nFamily;
  if (GetCutDialogClassName(family) == nullptr)
    return nullptr;
  CDV_VrimCutWorkspace* workspace = request.m_pWorkspace;
  CDV_VrimDocument* document = request.m_pDocument;
  CDV_VrimCutJobList* jobs = request.m_pJobList;
  CDV_VrimDevice* device = request.m_pDevice;
  CDV_VrimCutSettings2Dialog* dialog = nullptr;
  if (family == kVrimFamilyEcraft)
    dialog = new CDV_VrimCutEcraft2Dialog(workspace, document, jobs, device);
  else if (family == kVrimFamilyGerber || family == kVrimFamilyRoland)
    dialog = new CDV_VrimCutRoland2Dialog(workspace, document, jobs, device);
  else if (family == kVrimFamilyGraphtec || family == kVrimFamilySsk)
    dialog = new CDV_VrimCutGraphtec2Dialog(workspace, document, jobs, device);
  else if (family == kVrimFamilyKnkForce)
    dialog = new CDV_VrimCutKnkForce2Dialog(workspace, document, jobs, device);
  else if (family == kVrimFamilyKnkZingOrbit)
    dialog = new CDV_VrimCutKnkOrbit2Dialog(workspace, document, jobs, device);
  else if (family >= kVrimFamilySilhouette && family <= kVrimFamilySilhouettePortrait4)
    dialog = new CDV_VrimCutSilhouette2Dialog(workspace, document, jobs, device);
  else
    dialog = new CDV_VrimCutSettings2Dialog(workspace, document, jobs, device);
  dialog->OnCreated();
  dialog->SetCutRunner(request.m_pRunner);
  return dialog;
}

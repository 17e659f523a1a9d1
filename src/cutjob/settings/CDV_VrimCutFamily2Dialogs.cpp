#include "cutjob/settings/internal/CDV_VrimCutFamily2Dialogs.h"

#include <cstring>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_General4_Ecraft.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_General4_KnkForce.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_General4_KnkOrbit.h"
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_General_Silhouette4.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"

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

namespace {

template <class T>
CDV_VrimCutSettings2Dialog* MakeCutDialog(const CDV_VrimCutDialogRequest& request)
{
  return new T(request.m_pWorkspace, request.m_pDocument, request.m_pJobList, request.m_pDevice);
}

// The classes of the cut windows by the names the runner picks for the families
// (GetCutDialogClassName).
struct SDV_FamilyCutDialog
{
  const char* m_pszClass;
  CDV_VrimCutSettings2Dialog* (*m_pMake)(const CDV_VrimCutDialogRequest& request);
};

const SDV_FamilyCutDialog kFamilyCutDialogs[] = {
    {"CDV_VrimCutEcraft2Dialog", MakeCutDialog<CDV_VrimCutEcraft2Dialog>},
    {"CDV_VrimCutRoland2Dialog", MakeCutDialog<CDV_VrimCutRoland2Dialog>},
    {"CDV_VrimCutGraphtec2Dialog", MakeCutDialog<CDV_VrimCutGraphtec2Dialog>},
    {"CDV_VrimCutKnkForce2Dialog", MakeCutDialog<CDV_VrimCutKnkForce2Dialog>},
    {"CDV_VrimCutKnkOrbit2Dialog", MakeCutDialog<CDV_VrimCutKnkOrbit2Dialog>},
    {"CDV_VrimCutSilhouette2Dialog", MakeCutDialog<CDV_VrimCutSilhouette2Dialog>},
    {"CDV_VrimCutSettings2Dialog", MakeCutDialog<CDV_VrimCutSettings2Dialog>},
};

}  // namespace

CDV_VrimCutSettings2Dialog* CreateFamilyCutDialog(const CDV_VrimCutDialogRequest& request)
{
  const char* name = GetCutDialogClassName(request.m_nFamily);
  if (name == nullptr)
    return nullptr;
  for (const SDV_FamilyCutDialog& row : kFamilyCutDialogs)
  {
    if (std::strcmp(row.m_pszClass, name) != 0)
      continue;
    CDV_VrimCutSettings2Dialog* dialog = row.m_pMake(request);
    dialog->OnCreated();
    dialog->SetCutRunner(request.m_pRunner);
    return dialog;
  }
  return nullptr;
}

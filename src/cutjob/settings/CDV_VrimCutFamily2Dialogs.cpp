#include "cutjob/settings/internal/CDV_VrimCutFamily2Dialogs.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyTraits.h"

// ---- the family table

namespace {

template <class T>
CDV_VrimCutSettings2Dialog* MakeCutDialog(const CDV_VrimCutDialogRequest& request)
{
  return new T(request.m_pWorkspace, request.m_pDocument, request.m_pJobList, request.m_pDevice);
}

// The cut window of a kind of the families' traits records (null: none).
CDV_VrimCutSettings2Dialog* MakeCutDialogOfKind(EDV_VrimCutWindow kind, const CDV_VrimCutDialogRequest& request)
{
  switch (kind)
  {
    case EDV_VrimCutWindow::None: return nullptr;
    case EDV_VrimCutWindow::Settings: return MakeCutDialog<CDV_VrimCutSettings2Dialog>(request);
    case EDV_VrimCutWindow::Roland: return MakeCutDialog<CDV_VrimCutRoland2Dialog>(request);
    case EDV_VrimCutWindow::Graphtec: return MakeCutDialog<CDV_VrimCutGraphtec2Dialog>(request);
    // The brand folders register their own windows for the families whose traits name them.
    case EDV_VrimCutWindow::Ecraft:
    case EDV_VrimCutWindow::Silhouette: return nullptr;
  }
  return nullptr;
}

}  // namespace

CDV_VrimCutSettings2Dialog* CreateFamilyCutDialog(const CDV_VrimCutDialogRequest& request)
{
  CDV_VrimCutSettings2Dialog* dialog =
      MakeCutDialogOfKind(GetCutterFamilyTraits(request.m_nFamily).m_CutWindow, request);
  return FinishCutDialog(dialog, request);
}

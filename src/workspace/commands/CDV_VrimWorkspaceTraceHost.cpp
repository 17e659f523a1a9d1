/*
 * Runs the trace window over the workspace and answers what the window asks of it through a host
 * object. The live trace options belong to the workspace and are made on first use, so they
 * outlast each window; the host only forwards to them. Beside them the workspace keeps a snapshot,
 * a separate copy that later edits of the live options do not reach. The trace mode, the prompt
 * choice and the mask brush size go through the application settings. For the SVG export an object
 * is put on a page of a temporary document and taken off again.
 */
#include "workspace/internal/commands/CDV_VrimWorkspaceTraceHost.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include <memory>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "trace/CDV_VrimAutotrace4Dialog.h"
#include "trace/CDV_VrimAutotraceTracers.h"
#include "image/CDV_TraceOptions.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

// Lets 0, 1 and 2 through and turns anything else into -1. Both the reading and the writing of
// "trace_m" go through it, so a mode outside the range is neither taken over nor stored.
int64_t TraceModeSettingOf(int32_t mode)
{
  return mode >= 0 && mode <= 2 ? mode : -1;
}

CDV_TraceOptions& CDV_VrimWorkspaceUI::GetTraceOptions()
{
  // The setting is read only when the options are first made; later calls return the same object
  // with whatever was changed in it since.
  if (!m_pTraceOptions) {
    m_pTraceOptions = std::make_shared<CDV_TraceOptions>();
    const int64_t mode = ApplicationSettings().GetCode("trace_m");
    if (TraceModeSettingOf(static_cast<int32_t>(mode)) >= 0)
      m_pTraceOptions->traceMode = static_cast<int32_t>(mode);
  }
  return *m_pTraceOptions;
}

void CDV_VrimWorkspaceUI::OpenTraceWindow()
{
  // Host and tracers are locals handed to the window by address, so the window has to be deleted
  // before this function returns.
  CDV_VrimWorkspaceTraceHost host(*this);
  CDV_VrimAutotraceTracers tracers;
  auto* dialog = new CDV_VrimAutotrace4Dialog(&host, &tracers);
  dialog->DoModal(GetAppInstance(), kDV_AutotraceLayoutName, GetOwner(), kVrimAutotraceDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
  // Read after the window has closed, to pick up a mode changed there. The result of DoModal is
  // not looked at, so the mode is kept however the window ended.
  const int64_t kept = TraceModeSettingOf(GetTraceOptions().traceMode);
  if (kept >= 0)
    ApplicationSettings().SetCode("trace_m", kept);
}

CDV_VrimWorkspaceTraceHost::CDV_VrimWorkspaceTraceHost(CDV_VrimWorkspaceUI& workspace)
    : CDV_VrimWorkspaceEditing(workspace), m_Workspace(workspace)
{
}

CDV_TraceOptions& CDV_VrimWorkspaceTraceHost::GetTraceOptions()
{
  return m_Workspace.GetTraceOptions();
}

CDV_VrimObject* CDV_VrimWorkspaceTraceHost::GetFirstSelectedObject()
{
  CDV_VrimSelection* selection = GetSelection();
  return selection && selection->GetCount() > 0 ? selection->GetObject(0) : nullptr;
}

int64_t CDV_VrimWorkspaceTraceHost::GetMeasureUnit()
{
  // The document counts its units from 0 (inches, millimetres, centimetres).
  const CDV_VrimDocument* document = GetDocument();
  // Without a document the unit is inches, as it is for any unit value not listed.
  switch (document ? document->m_nMatUnits : kVrimUnitsInches) {
    case kVrimUnitsMillimetres:
      return kDV_MeasureMillimetres;
    case kVrimUnitsCentimetres:
      return kDV_MeasureCentimetres;
    default:
      return kDV_MeasureInches;
  }
}

void CDV_VrimWorkspaceTraceHost::SetTraceOptionsSnapshot(const CDV_TraceOptions& options)
{
  m_Workspace.m_pTraceOptionsSnapshot = std::make_shared<CDV_TraceOptions>(options);
}

const CDV_TraceOptions& CDV_VrimWorkspaceTraceHost::GetTraceOptionsSnapshot()
{
  // When no snapshot was set, the first call copies the live options, and that copy stays until
  // SetTraceOptionsSnapshot replaces it.
  if (!m_Workspace.m_pTraceOptionsSnapshot)
    m_Workspace.m_pTraceOptionsSnapshot = std::make_shared<CDV_TraceOptions>(GetTraceOptions());
  return *m_Workspace.m_pTraceOptionsSnapshot;
}

bool CDV_VrimWorkspaceTraceHost::GetTracePromptContinue()
{
  return ApplicationSettings().GetBool("trace_prompt_continue");
}

void CDV_VrimWorkspaceTraceHost::SetTracePromptContinue(bool on)
{
  ApplicationSettings().SetBool("trace_prompt_continue", on);
}

int64_t CDV_VrimWorkspaceTraceHost::GetTraceMaskBrushSize()
{
  return ApplicationSettings().GetInt("trace_mps");
}

void CDV_VrimWorkspaceTraceHost::SetTraceMaskBrushSize(int64_t size)
{
  ApplicationSettings().SetInt("trace_mps", size);
}

// Takes only an object without a parent, since it is added to another page here; the caller still
// holds it afterwards.
bool CDV_VrimWorkspaceTraceHost::WriteTraceSvg(CDV_VrimObject* object, const CDV_Path& target)
{
  // The object visits a page of its own for the export and comes back where it was.
  if (object == nullptr || object->GetParent() != nullptr)
    return false;
  double x = 0.0, y = 0.0;
  object->GetPosition(&x, &y);
  auto document = std::make_unique<CDV_VrimDocument>(nullptr);
  // The page is the object's size: the mat limits of a user's document do not apply here.
  const CDV_Box2d bounds = object->GetBounds();
  // Bounds are in drawing units, so they are divided down to inches first: a width of 3 *
  // g_dUnitsPerInch becomes 3.0 before the conversion.
  document->m_nMatWidth = CDV_VrimDocument::UnitsToThousandths((bounds.maxX - bounds.minX) / g_dUnitsPerInch);
  document->m_nMatHeight = CDV_VrimDocument::UnitsToThousandths((bounds.maxY - bounds.minY) / g_dUnitsPerInch);
  document->m_nOrientation = kVrimOrientationHorizontal;
  auto* page = new CDV_VrimPage(document.get());
  document->AddPage(page);
  if (!page->AddObject(object, 0, nullptr))
    return false;
  object->SetPosition(0.0, 0.0);
  CDV_VrimExportOptions options;
  InitExporterOptions(&options);
  CDV_VrimObjectExporterSvg exporter;
  const bool written = exporter.Export(document.get(), page, target, &options);
  // The object must be off the page and its page pointer cleared before the temporary document
  // goes at the end of the function. This runs whether or not the export succeeded.
  object->RemoveFromParent();
  object->SetPageRecursive(nullptr);
  object->SetPosition(x, y);
  return written;
}

// Printing the current page, the material-size commands and the cut runner's requests for the
// tiling window and for printing.
#include <algorithm>
#include <memory>

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutjob/settings/CDV_VrimCustomMaterialSizeDialog.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "printcut/print/CDV_PagePrinting.h"
#include "printcut/print/CDV_Printer.h"
#include "printcut/print/CDV_PrinterSystem.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

// ---------------------------------------------------------------------------------------------
// Material sizes
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnMaterialSizeCommand(int64_t code)
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  int64_t width = document->m_nMaterialWidth;
  int64_t height = document->m_nMaterialHeight;
  if (code == kVrimMaterialSizeOtherCode)
  {
    if (!RunCustomMaterialSizeWindow(width, height))
      return;
  }
  else if (const SDV_SizeCode* row = FindSizeCode(GetMaterialSizeTable(), code))
  {
    width = row->width;
    height = row->height;
  }
  else
  {
    return;
  }
  // The material never exceeds the mat.
  width = std::min(width, document->m_nMatWidth);
  height = std::min(height, document->m_nMatHeight);
  SetMaterialSize(width, height, true);
}

bool CDV_VrimWorkspaceUI::RunCustomMaterialSizeWindow(int64_t& width, int64_t& height)
{
  // The window's first value is the height ("eMth"), its second the width ("eMtw").
  int64_t first = height, second = width;
  CDV_VrimCustomMaterialSizeDialog dialog(&first, &second);
  if (dialog.DoModal(GetAppInstance(), kVrimCustomMaterialSizeClass, GetOwner(), kVrimCustomMaterialSizeDialogId,
                     nullptr) != kDV_EndOK)
    return false;
  height = first;
  width = second;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------------------------

int CDV_VrimWorkspaceUI::PrintDocument(CDV_VrimDocument* document)
{
  if (document == nullptr)
    document = GetDocument();
  if (document == nullptr)
    return kDV_PrintErrNoPrinter;
  CDV_Printer* printer = m_pDataList ? m_pDataList->GetPrinter() : nullptr;
  if (printer == nullptr || printer->GetPageFormat() == nullptr)
    return kDV_PrintErrNoPrinter;
  CDV_PrintPageFormat format = *printer->GetPageFormat();
  CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings();
  INIT_SETTINGS request;
  request.m_bPrintOutlines = ApplicationSettings().GetBool("print_outlines_only") ? 1 : 0;
  // The marks are offered as the document shows them (its marks switch), or as the print-and-cut
  // run that asked for the print shows them.
  const bool marksShown = ApplicationSettings().GetBool("doc_show_reg_marks") || (marks != nullptr && marks->IsShown());
  request.m_bPrintRegMarks = marksShown ? 1 : 0;
  request.m_bPrintSelection = 0;
  request.m_strTitle = document->m_strName.GetBuffer();
  request.m_pPageFormat = &format;
  CDV_VrimPrintDialog dialog(this, &request);
  if (!dialog.Run())
    return kDV_PrintErrCancelled;
  std::unique_ptr<CDV_VrimPrintDialogSettings> options(dialog.TakeResult(true));
  if (!options)
    return kDV_PrintErrCancelled;
  // The panel may have turned the paper: the printer keeps the format that was printed on.
  printer->SetPageFormat(format);
  // One page is printed, whatever range the panel was given; the user hears of it.
  const bool range = options->m_pSettings && options->m_pSettings->m_nLastPage > 1;
  CDV_PrintFitChecks checks;
  checks.m_pParent = GetOwner();
  // The marks around the design keep the margins of Preferences > Print and Cut (stored left,
  // right, top, bottom).
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  checks.m_dMarkMargins[0] = settings.m_fPrintCutEdge[0];
  checks.m_dMarkMargins[1] = settings.m_fPrintCutEdge[2];
  checks.m_dMarkMargins[2] = settings.m_fPrintCutEdge[1];
  checks.m_dMarkMargins[3] = settings.m_fPrintCutEdge[3];
  // Moving the design in is an edit of the page: one undo step.
  checks.moveDesign = [this](CDV_VrimPage* page, double dx, double dy) {
    bool ran = false, moved = false;
    RunObjectCommand(*this, "Move Design onto the Paper", kDV_CommandPageMode, 0, nullptr, [&](CDV_UndoAction*) {
      ran = true;
      moved = MovePageObjectsBy(page, dx, dy);
    });
    // A document without an undo history still has its design moved.
    if (!ran)
      moved = MovePageObjectsBy(page, dx, dy);
    RedrawMatRelayout();
    return moved;
  };
  const int result = PrintWithMarksCheck(document, document->GetCurrentPage(), *options, format,
                                         kVrimPrintRenderDocument, request.m_strTitle.GetBuffer(), checks);
  if (result == 0 && range)
    ShowMessageBox(GetOwner(), "Print", "%s", "Only the current page was printed: one page is printed at a time.");
  return result;
}

void CDV_VrimWorkspaceUI::TogglePrintOutlinesOnly()
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  settings.SetBool("print_outlines_only", !settings.GetBool("print_outlines_only"));
  UpdateViewChecks();
}

bool CDV_VrimWorkspaceUI::PrintSetupAndRedraw()
{
  CDV_Printer* printer = m_pDataList ? m_pDataList->GetPrinter() : nullptr;
  if (printer == nullptr || printer->GetPageFormat() == nullptr)
    return false;
  printer->PageSetup();
  RedrawMatRelayout();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The cut runner's requests
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceCutHost::EditTiles(CDV_VrimPage* page)
{
  // The tiling window works on the current page's tiles.
  if (page == nullptr || page == m_pWorkspace->GetCurrentPage())
    m_pWorkspace->OnTiling();
}

bool CDV_VrimWorkspaceCutHost::PrintDocument(CDV_VrimDocument* document)
{
  return m_pWorkspace->PrintDocument(document) == 0;
}

bool CDV_VrimWorkspaceCutHost::CanRunWorkspaceCommand(int64_t code)
{
  return m_pWorkspace->IsCommandBuilt(code) && m_pWorkspace->HasWhatCommandNeeds(code);
}

bool CDV_VrimWorkspaceCutHost::RunWorkspaceCommand(int64_t code)
{
  return m_pWorkspace->OnCommand(code);
}

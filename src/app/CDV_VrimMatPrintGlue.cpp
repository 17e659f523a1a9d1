/*
 * Gives the mat the paper size, margins and orientation of the printer that belongs to the
 * document's owner list.
 */
#include "app/internal/CDV_VrimMatPrintGlue.h"

#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "printcut/print/CDV_Printer.h"
#include "workspace/mat/CDV_VrimMatHooks.h"

void InstallMatPrintArea()
{
  GetMatRenderHooks().getPrintArea = [](CDV_VrimDocument* document, SDV_MatPrintArea& area) {
    // Without a document, an owner list or a printer the hook returns false and leaves area
    // untouched.
    CDV_Printer* printer = document && document->m_pOwnerList ? document->m_pOwnerList->GetPrinter() : nullptr;
    if (!printer)
      return false;
    // A null buffer must not reach the string assignment, so it becomes an empty name.
    area.printerName = printer->m_strPrinterName.GetBuffer() ? printer->m_strPrinterName.GetBuffer() : "";
    area.width = printer->m_dPaperWidth;
    area.height = printer->m_dPaperHeight;
    area.marginLeft = printer->m_dMarginLeft;
    area.marginTop = printer->m_dMarginTop;
    area.marginRight = printer->m_dMarginRight;
    area.marginBottom = printer->m_dMarginBottom;
    // Orientations 1 and 3 turn the page.
    area.landscape = printer->m_nOrientation == 1 || printer->m_nOrientation == 3;
    return true;
  };
}

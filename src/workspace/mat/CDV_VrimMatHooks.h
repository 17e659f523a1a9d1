// What the mat view draws from services above the workspace: the printer's printable area and
// the registration-mark set shown on the mat. The application fills them at start-up; tests
// fill fakes.
#pragma once

#include <functional>
#include <string>

class CDV_VrimDocument;
class CDV_VrimRegMarksBase;

// The workspace printer's page in inches, its name and its orientation.
struct SDV_MatPrintArea
{
  std::string printerName;
  double width = 8.5, height = 11.0;
  double marginLeft = 0.25, marginTop = 0.25, marginRight = 0.25, marginBottom = 0.25;
  bool landscape = false;
};

struct CDV_VrimMatRenderHooks
{
  // The page of the printer of the document's list; false when there is no printer. Unset: the
  // page format the mark sets use, without a printer name.
  std::function<bool(CDV_VrimDocument* document, SDV_MatPrintArea& area)> getPrintArea;
};

CDV_VrimMatRenderHooks& GetMatRenderHooks();

// The hooks' answers, or their stand-ins.
bool GetMatPrintArea(CDV_VrimDocument* document, SDV_MatPrintArea& area);
// The mark set whose marks the mat shows: the current cutter's.
CDV_VrimRegMarksBase* GetMatRegMarkSettings();

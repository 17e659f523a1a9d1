#include "export/CDV_VrimObjectExporterGCode.h"

#include <vector>

#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportProcessor.h"
#include "export/internal/CDV_VrimProductName.h"
#include "foundation/CDV_NumberText.h"

bool CDV_VrimObjectExporterGCode::Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                                         CDV_VrimExportOptions* options)
{
  if (!BeginExport(document, page, options, true))
    return false;

  m_text.clear();
  m_text += "( ";
  m_text += kVrimProductName;
  m_text += " )\nG54\nG21\nG90\n";
  WalkInMillimetres(m_vOutput);
  m_text += "M05\nM30\n";

  const bool written = WriteExportFile(path, m_text);
  m_text.clear();
  return written;
}

void CDV_VrimObjectExporterGCode::AppendMove(const char* command, double x, double y)
{
  m_text += command;
  m_text += " X";
  m_text += DoubleToFixedText(x, 3);
  m_text += " Y";
  m_text += DoubleToFixedText(y, 3);
  m_text += '\n';
}

void CDV_VrimObjectExporterGCode::StartAt(double x, double y)
{
  m_text += "G00 Z";
  m_text += DoubleToFixedText(m_pOptions->m_dTravelZ, 3);
  m_text += '\n';
  AppendMove("G00", x, y);
  m_text += "G01 Z";
  m_text += DoubleToFixedText(m_pOptions->m_dCutZ, 3);
  m_text += " F";
  m_text += Int64ToText(m_pOptions->m_nFeedRate);
  m_text += '\n';
}

void CDV_VrimObjectExporterGCode::LineTo(double x, double y)
{
  AppendMove("G01", x, y);
}

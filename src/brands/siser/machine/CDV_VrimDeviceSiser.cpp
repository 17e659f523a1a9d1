/*
 * Supplies the Siser wording for the job steps that differ from the SkyCut device.
 */
#include "brands/siser/internal/CDV_VrimDeviceSiser.h"

void CDV_VrimDeviceSiser::Rewind(int64_t x, int64_t y)
{
  (void)x, (void)y;
  MoveTo(0, 0);
  // Writes the move out before "!PG;" is queued, so the two leave separately.
  WritePackets(true, false);
  m_strCommands += "!PG;";
  WritePackets(true, false);
}

void CDV_VrimDeviceSiser::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                           int64_t height)
{
  (void)marks, (void)x, (void)y;
  m_strCommands.AppendFormat("IN;TB26,%lld,%lld;CT1;", static_cast<long long>(height), static_cast<long long>(width));
}

// Sends the same "PU;" for whichever tool is given, even a null one.
void CDV_VrimDeviceSiser::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  (void)tool;
  m_strCommands += "PU;";
  Flush();
}

void CDV_VrimDeviceSiser::AppendFooter()
{
  m_strCommands += "!PG;";
  if (m_bUseRegMarks)
    m_strCommands += "!PG;";
}

/*
 * Switches on two flags after the auto-scan base constructor has run.
 */
#include "printcut/regmarks/internal/CDV_VrimRegMarksSettingSets.h"

CDV_VrimRegMarks_Tessun::CDV_VrimRegMarks_Tessun(CDV_VrimCutter* cutter) : CDV_VrimRegMarks_AutoScan(cutter)
{
  m_bNameMarks = true;
  m_bDirectionArrow = true;
}

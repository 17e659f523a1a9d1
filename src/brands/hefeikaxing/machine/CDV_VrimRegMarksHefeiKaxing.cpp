/*
 * Holds the line thickness at its default of 1.0 by writing it back wherever it could change.
 */
#include "brands/hefeikaxing/internal/CDV_VrimRegMarksHefeiKaxing.h"

CDV_VrimRegMarks_AutoScanHefeiKaxing::CDV_VrimRegMarks_AutoScanHefeiKaxing(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_AutoScan(cutter)
{
  m_nScanMode = 2;
  m_bProgramStartsScan = false;
  m_dThickDefault = m_dThick = 1.0;
}

void CDV_VrimRegMarks_AutoScanHefeiKaxing::SetDefaults()
{
  m_dThick = m_dThickDefault;
  m_dSize = m_dSizeDefault;
  m_dOffset = m_dOffsetDefault;
}

bool CDV_VrimRegMarks_AutoScanHefeiKaxing::SetThick(double)
{
  // SetThick(3.0) therefore leaves 1.0 and still returns true.
  m_dThick = m_dThickDefault;
  return true;
}

void CDV_VrimRegMarks_AutoScanHefeiKaxing::ReadPrefs(const char* prefix, CDV_PrefsManager& prefs)
{
  // The base reads first, so a stored thickness is overwritten afterwards.
  CDV_VrimRegMarks_AutoScan::ReadPrefs(prefix, prefs);
  m_dThick = m_dThickDefault;
}

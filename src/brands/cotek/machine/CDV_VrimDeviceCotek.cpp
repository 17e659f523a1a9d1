#include "brands/cotek/machine/CDV_VrimDeviceCotek.h"

#include "devices/core/CDV_VrimDeviceGlobals.h"

CDV_VrimDeviceCotek::CDV_VrimDeviceCotek()
{
  m_pPort = &m_Port;
  m_nCrossX = 500;
  m_nCrossY = 500;
}

CDV_VrimDeviceCotek::~CDV_VrimDeviceCotek()
{
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

bool CDV_VrimDeviceCotek::BuildHeader()
{
  m_strCommands = "IN;PA;PU;";
  return true;
}

void CDV_VrimDeviceCotek::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("PU%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceCotek::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("PD%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceCotek::AdjustRegMarksOrigin()
{
  if (!m_bUseRegMarks)
    return;
  m_nOriginX -= g_PrintCutReferencePoint.x.load(std::memory_order_relaxed);
  m_nOriginY -= g_PrintCutReferencePoint.y.load(std::memory_order_relaxed);
}

void CDV_VrimDeviceCotek::AppendFooter()
{
  m_strCommands += "PG;";
}

#include "devices/tessun/CDV_VrimDeviceJanome.h"

#include "cutters/CDV_VrimCutter.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/CDV_VrimFamilyForms.h"

void CDV_VrimDeviceJanome::Jog(int64_t dx, int64_t dy)
{
  if (!m_bHeaderSent)
    Initialize();
  MoveTo(m_nHeadX + dx, m_nHeadY + dy);
  Flush();
}

int64_t CDV_VrimDeviceJanome::XJogSign()
{
  return (m_pCutter && m_pCutter->GetOriginKind() == 2) ? 1 : -1;
}

// The machine's y axis runs against the HP-GL one: a plus jog moves toward smaller y.
void CDV_VrimDeviceJanome::JogYPlus(int64_t step) { Jog(0, -GetJogStep(step)); }

void CDV_VrimDeviceJanome::JogYMinus(int64_t step) { Jog(0, GetJogStep(step)); }

void CDV_VrimDeviceJanome::JogXPlus(int64_t step) { Jog(XJogSign() * GetJogStep(step), 0); }

void CDV_VrimDeviceJanome::JogXMinus(int64_t step) { Jog(-XJogSign() * GetJogStep(step), 0); }

void CDV_VrimDeviceJanome::MoveToStart(int64_t x, int64_t y)
{
  MoveTo(x + g_nLaserOffsetX, y + g_nLaserOffsetY);
}

bool CDV_VrimDeviceJanome::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  return familyforms::ReadFourMarksWithTail(*this, marks, kDV_FourMarkReadRequest);
}

void CDV_VrimDeviceJanome::FormatMove(int64_t x, int64_t y) { CDV_VrimDeviceHpgl::FormatMove(x, y); }

void CDV_VrimDeviceJanome::FormatDraw(int64_t x, int64_t y) { CDV_VrimDeviceHpgl::FormatDraw(x, y); }

TDV_ConnectionTestMotion CDV_VrimDeviceJanome::GetConnectionTestMotion()
{
  // AppendTestMoves: to (0, 1500) and back, to (1500, 0) and back.
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 0, 1500);
}

void CDV_VrimDeviceJanome::AppendTestMoves()
{
  MoveTo(0, 1500);
  MoveTo(0, 0);
  MoveTo(1500, 0);
  MoveTo(0, 0);
}

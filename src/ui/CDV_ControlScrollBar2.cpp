/*
 * Holds scroll settings as plain numbers. OnInit makes no peer, so CreateWithTextId answers true
 * only when the control already had one.
 */
#include "ui/CDV_ControlScrollBar2.h"

CDV_ControlScrollBar2::CDV_ControlScrollBar2()
    : m_nLineStep(1), m_nPageStep(10), m_nThirdStep(1), m_nMinimum(0), m_nMaximum(0)
{
}

CDV_ControlScrollBar2::~CDV_ControlScrollBar2() = default;

bool CDV_ControlScrollBar2::CreateWithTextId(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, int stringId)
{
  (void)parent;
  (void)id;
  (void)frame;
  (void)stringId;
  if (m_pNative == nullptr)
    OnInit();
  return m_pNative != nullptr;
}

bool CDV_ControlScrollBar2::OnInit()
{
  return true;
}

void CDV_ControlScrollBar2::SetRange(int64_t minimum, int64_t maximum, bool redraw)
{
  (void)redraw;
  // The bounds are stored as given, without ordering them.
  m_nMinimum = minimum;
  m_nMaximum = maximum;
}

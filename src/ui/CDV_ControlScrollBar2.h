// The scroll-bar control: no native peer of its own; it keeps a scroll event, its steps and its
// range for the views that scroll by it.
#pragma once

#include <cstdint>

#include "foundation/TDV_Event.h"
#include "ui/CDV_Control.h"

class CDV_ControlScrollBar2 : public CDV_Control
{
public:
  CDV_ControlScrollBar2();
  ~CDV_ControlScrollBar2() override;

  // Creates nothing: runs OnInit and answers whether the control has a peer (false).
  bool CreateWithTextId(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, int stringId) override;
  bool OnInit() override;

  // The line step (the first of the three steps).
  void SetStep(int64_t step) { m_nLineStep = step; }
  int64_t GetLineStep() const { return m_nLineStep; }
  int64_t GetPageStep() const { return m_nPageStep; }
  int64_t GetThirdStep() const { return m_nThirdStep; }
  // Stores the range (the redraw flag is kept for callers; there is nothing to draw).
  void SetRange(int64_t minimum, int64_t maximum, bool redraw);
  int64_t GetMinimum() const { return m_nMinimum; }
  int64_t GetMaximum() const { return m_nMaximum; }

  TDV_Event<long>& GetScrollEvent() { return m_ScrollEvent; }

protected:
  TDV_Event<long> m_ScrollEvent;
  int64_t m_nLineStep;   // 1
  int64_t m_nPageStep;   // 10
  int64_t m_nThirdStep;  // 1
  int64_t m_nMinimum;
  int64_t m_nMaximum;
};

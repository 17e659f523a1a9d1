/*
 * Refuses creation from code and zeroes its reserved words; the remaining behaviour comes from
 * CDV_Control.
 */
#include "ui/CDV_ControlRadioButton.h"

CDV_ControlRadioButton::CDV_ControlRadioButton() : m_Reserved{0, 0} {}

CDV_ControlRadioButton::~CDV_ControlRadioButton() = default;

bool CDV_ControlRadioButton::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  (void)parent;
  (void)id;
  (void)frame;
  (void)text;
  return false;
}

// The radio button: a control without a native peer of its own. Windows hold radio buttons
// without calling anything on them.
#pragma once

#include <cstdint>

#include "ui/CDV_Control.h"

class CDV_ControlRadioButton : public CDV_Control
{
public:
  CDV_ControlRadioButton();
  ~CDV_ControlRadioButton() override;

  // A radio button is never created in code: false.
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;

protected:
  int64_t m_Reserved[2];  // zero
};

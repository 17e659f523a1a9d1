// The list box: a control with nothing of its own (nothing in the program creates one).
#pragma once

#include "ui/CDV_Control.h"

class CDV_ControlListBox : public CDV_Control
{
};

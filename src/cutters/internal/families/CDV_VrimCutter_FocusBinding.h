// The Focusbinding family: three machines on one record; the model index tells the device which
// machine it drives.
#pragma once

#include "cutters/families/CDV_VrimNamedModelsCutter.h"

class CDV_VrimCutter_FocusBinding : public CDV_VrimNamedModelsCutter
{
public:
    CDV_VrimCutter_FocusBinding();
};

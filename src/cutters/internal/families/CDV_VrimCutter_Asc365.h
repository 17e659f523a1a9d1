// The ASC365 family: the listed "ASC-1" and a "JK" record that is built but not listed; only
// an index of 1 set from outside reaches it. The key is kept in capitals.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Asc365 : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Asc365();
};

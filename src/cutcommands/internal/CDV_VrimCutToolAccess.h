// What the command lists read of a tool-data record beyond its pass count: the blade offset
// and the overcut (both 0 when the tool's settings switch them off).
#pragma once

#include "cutcommands/CDV_VrimCommandBuilderBase.h"

// A tool-data record that carries blade values.
class CDV_VrimBladeToolData
{
public:
    virtual ~CDV_VrimBladeToolData() = default;
    // Offset and overcut in device units, 0 and 0 when the settings switch them off.
    virtual void GetBladeValues(double& offset, double& overcut) const = 0;
};

// The blade values of a tool-data record; false (values untouched) when it carries none.
bool ReadBladeValues(const CDV_VrimBuilderToolData* tool, double& offset, double& overcut);

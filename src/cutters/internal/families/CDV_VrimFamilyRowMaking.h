// Short forms for writing a family row: its identity, device, corner and mat logo, and its
// records registered in the order they are built (the first answers any index outside them).
#pragma once

#include <vector>

#include "cutters/families/CDV_VrimTableCutter.h"

TDV_VrimFamilyRow VrimListedFamilyRow(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device,
                                      int corner, int matLogo, std::vector<TDV_VrimSubModelRow> records);

// A record of class T with its model name.
template <class T>
TDV_VrimSubModelRow VrimRecordRow(const char* modelName)
{
    return {modelName, VrimMakeSettings<T>};
}

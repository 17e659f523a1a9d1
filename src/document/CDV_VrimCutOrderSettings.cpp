#include "document/CDV_VrimCutOrderSettings.h"

#include <cstring>

namespace {

const char* const kWords[] = {"co", "fo", "bf", "fb"};

}  // namespace

const char* CDV_VrimCutOrderSettings::OrderTypeWord(int32_t type)
{
    return type >= 0 && type < 4 ? kWords[type] : kWords[0];
}

bool CDV_VrimCutOrderSettings::ParseOrderType(const char* word, int32_t& type)
{
    if (!word)
        return false;
    for (int32_t i = 0; i < 4; ++i)
        if (std::strcmp(word, kWords[i]) == 0) {
            type = i;
            return true;
        }
    return false;
}

CDV_VrimCutOrderSettings& GetDefaultCutOrderSettings()
{
    static CDV_VrimCutOrderSettings defaults;
    return defaults;
}

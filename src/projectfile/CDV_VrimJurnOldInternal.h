// Helpers shared by the element readers and writers of versions 2 to 4.
#pragma once

#include <cstdint>

class CDV_XmlAttributeList;

// VrimJurnOldIntValue of an attribute, when present.
bool VrimJurnOldGetInt(const CDV_XmlAttributeList& list, const char* name, int64_t& out);

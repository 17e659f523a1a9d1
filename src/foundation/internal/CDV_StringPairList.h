// A list of owned entries that each hold two strings (a key and a value, or a text and its
// replacement), as the monogram texts keep them.
#pragma once

#include <vector>

#include "foundation/CDV_String.h"

struct CDV_StringPairEntry
{
  CDV_String m_strFirst;
  CDV_String m_strSecond;
};

using CDV_StringPairList = std::vector<CDV_StringPairEntry*>;

// Deletes every entry (null entries are skipped) and leaves the list empty; the vector keeps its
// storage.
void ClearStringPairList(CDV_StringPairList& list);

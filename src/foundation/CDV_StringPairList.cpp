#include "foundation/internal/CDV_StringPairList.h"

void ClearStringPairList(CDV_StringPairList& list)
{
  for (CDV_StringPairEntry* entry : list)
    delete entry;
  list.clear();
}

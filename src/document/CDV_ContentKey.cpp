#include "document/CDV_ContentKey.h"

const CDV_ContentKey* GetDefaultContentKey()
{
  static const CDV_ContentKey key;
  return &key;
}

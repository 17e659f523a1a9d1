// The position of a pointer in a list of pointers (a document's pages, the workspace's line
// styles): compared from the first element on, the first match wins.
#pragma once

#include <cstdint>
#include <vector>

// The zero-based position of `pointer` in `list`; -1 when it is not there (null included, unless
// the list holds a null).
template <class Element, class Pointer>
int64_t FindPointerIndex(const std::vector<Element*>& list, const Pointer* pointer)
{
  for (size_t i = 0; i < list.size(); ++i)
    if (static_cast<const void*>(list[i]) == static_cast<const void*>(pointer))
      return static_cast<int64_t>(i);
  return -1;
}

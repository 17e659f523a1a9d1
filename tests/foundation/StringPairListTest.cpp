// The string-pair list: clearing deletes the entries, skips null ones and keeps the storage.
#include <gtest/gtest.h>

#include "foundation/internal/CDV_StringPairList.h"

namespace {

TEST(StringPairList, ClearingDeletesEveryEntryAndKeepsTheStorage)
{
  CDV_StringPairList list;
  ClearStringPairList(list);  // an empty list: nothing to do
  EXPECT_TRUE(list.empty());
  list.reserve(8);
  list.push_back(new CDV_StringPairEntry{CDV_String("a"), CDV_String("b")});
  list.push_back(nullptr);
  list.push_back(new CDV_StringPairEntry{CDV_String("c"), CDV_String("d")});
  const size_t capacity = list.capacity();
  ClearStringPairList(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), capacity);
}

}  // namespace

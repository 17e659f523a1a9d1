// The list helpers of the local network server: append, remove by name and host, find by name.
#include <gtest/gtest.h>

#include "devices/network/CDV_LocalNetworkServer.h"
#include "devices/network/internal/CDV_LocalNetworkServiceList.h"
#include "foundation/CDV_String.h"

namespace service_list_tests {

namespace {

// Checks the list helpers alone, with no server or network: services are made on the heap, put
// into a list of plain pointers, then searched and removed. OwnedList holds the list and deletes
// what is still in it when the test ends.
CDV_LocalNetworkService* MakeService(const char* name, const char* host)
{
  auto* service = new CDV_LocalNetworkService;
  service->m_Name = name;
  service->m_Host = host;
  return service;
}

struct OwnedList
{
  CDV_LocalNetworkServiceList list;
  // A failed ASSERT returns from the test early; freeing in the destructor covers that way out
  // too.
  ~OwnedList()
  {
    for (CDV_LocalNetworkService* service : list)
      delete service;
  }
};

TEST(LocalNetworkServiceList, NullIsNotAdded)
{
  OwnedList owned;
  EXPECT_FALSE(AddLocalNetworkService(owned.list, nullptr));
  EXPECT_TRUE(owned.list.empty());
  CDV_LocalNetworkService* service = MakeService("Cutter", "a");
  EXPECT_TRUE(AddLocalNetworkService(owned.list, service));
  ASSERT_EQ(owned.list.size(), 1u);
  // The list holds the very pointer it was given, not a copy.
  EXPECT_EQ(owned.list[0], service);
}

TEST(LocalNetworkServiceList, RemoveTakesTheFirstOfTwoEqualEntries)
{
  OwnedList owned;
  // Removing from an empty list answers false.
  EXPECT_FALSE(RemoveLocalNetworkService(owned.list, CDV_String("Cutter"), CDV_String("a")));
  CDV_LocalNetworkService* first = MakeService("Cutter", "a");
  CDV_LocalNetworkService* other = MakeService("Cutter", "b");
  CDV_LocalNetworkService* second = MakeService("Cutter", "a");
  AddLocalNetworkService(owned.list, first);
  AddLocalNetworkService(owned.list, other);
  AddLocalNetworkService(owned.list, second);
  EXPECT_TRUE(RemoveLocalNetworkService(owned.list, CDV_String("Cutter"), CDV_String("a")));
  ASSERT_EQ(owned.list.size(), 2u);
  // From a, b, a the first a goes and b, a remain: the later entries move up and keep their order.
  EXPECT_EQ(owned.list[0], other);
  EXPECT_EQ(owned.list[1], second);
}

TEST(LocalNetworkServiceList, LetterCaseCounts)
{
  OwnedList owned;
  AddLocalNetworkService(owned.list, MakeService("Cutter", "Host"));
  EXPECT_EQ(FindLocalNetworkService(owned.list, CDV_String("cutter")), nullptr);
  EXPECT_FALSE(RemoveLocalNetworkService(owned.list, CDV_String("cutter"), CDV_String("Host")));
  // The name matches here and only the host differs in case, so this shows that the host is
  // compared exactly as well.
  EXPECT_FALSE(RemoveLocalNetworkService(owned.list, CDV_String("Cutter"), CDV_String("host")));
  EXPECT_EQ(owned.list.size(), 1u);
  EXPECT_EQ(FindLocalNetworkService(owned.list, CDV_String("Cutter")), owned.list[0]);
}

// The search looks at the name alone, so of two hosts with one name the entry added first wins. An
// unknown name gives null.
TEST(LocalNetworkServiceList, FindGivesTheFirstOfEqualNames)
{
  OwnedList owned;
  CDV_LocalNetworkService* first = MakeService("Cutter", "a");
  AddLocalNetworkService(owned.list, first);
  AddLocalNetworkService(owned.list, MakeService("Cutter", "b"));
  EXPECT_EQ(FindLocalNetworkService(owned.list, CDV_String("Cutter")), first);
  EXPECT_EQ(FindLocalNetworkService(owned.list, CDV_String("Plotter")), nullptr);
}

}  // namespace

}  // namespace service_list_tests

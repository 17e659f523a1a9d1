// The string-list and matrix routines kept with the design library.

#include "library/internal/CDV_VrimSharedHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shared_helpers_test {

// Every string is allocated with new and the list holds bare pointers, so a test that calls this
// has to end with Free.
CDV_VrimStringList MakeList(std::initializer_list<const char*> texts)
{
  CDV_VrimStringList list;
  for (const char* t : texts)
    list.push_back(new CDV_String(t));
  return list;
}

// Copies the texts out, so that EXPECT_EQ compares contents and not the addresses held in the
// list.
std::vector<std::string> Texts(const CDV_VrimStringList& list)
{
  std::vector<std::string> out;
  for (const CDV_String* s : list)
    out.push_back(s->GetBuffer());
  return out;
}

void Free(CDV_VrimStringList& list)
{
  for (CDV_String* s : list)
    delete s;
  list.clear();
}

TEST(SharedHelpers, UniqueNamesTakeTheFirstFreeSuffix)
{
  CDV_VrimStringList list = MakeList({"a", "a_1", "b"});
  struct Case
  {
    const char* in;
    const char* out;
  };
  // "a" skips the taken "a_1" and becomes "a_2". "A" stays as it is because case counts, and "a_1"
  // gets a suffix of its own, "a_1_1", instead of counting on to "a_2".
  const Case cases[] = {{"a", "a_2"}, {"c", "c"}, {"b", "b_1"}, {"A", "A"}, {"a_1", "a_1_1"}};
  for (const Case& c : cases)
  {
    CDV_String text(c.in);
    MakeUniqueStringInList(list, text);
    EXPECT_STREQ(text.GetBuffer(), c.out) << c.in;
  }
  Free(list);
}

TEST(SharedHelpers, FindRemoveAndJoinCompareWithCase)
{
  CDV_VrimStringList list = MakeList({"a", "B", "a", "cd"});
  EXPECT_EQ(FindStringInList(list, CDV_String("A")), -1);
  EXPECT_EQ(FindStringInList(list, CDV_String("a")), 0);
  EXPECT_EQ(FindStringInList(list, CDV_String("cd")), 3);
  // The old text shows that joining replaces the target's content and does not append to it.
  CDV_String joined("old");
  JoinStringList(list, joined);
  EXPECT_STREQ(joined.GetBuffer(), "aBacd");

  // Of the two equal entries only the first goes; the later "a" stays behind "B".
  EXPECT_TRUE(RemoveStringFromList(list, CDV_String("a")));
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"B", "a", "cd"}));
  EXPECT_FALSE(RemoveStringFromList(list, CDV_String("b")));
  EXPECT_FALSE(RemoveStringAt(list, -1));
  // Three strings are left, so 3 is one past the last valid index.
  EXPECT_FALSE(RemoveStringAt(list, 3));
  EXPECT_TRUE(RemoveStringAt(list, 2));
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"B", "a"}));
  CDV_VrimStringList empty;
  JoinStringList(empty, joined);
  EXPECT_STREQ(joined.GetBuffer(), "");
  Free(list);
}

TEST(SharedHelpers, MatricesAreSetInRowOrderAndMultiplied)
{
  double a[9];
  SetMatrix3x3(a, 1, 2, 0, 3, 4, 0, 5, 6, 1);
  EXPECT_EQ(std::vector<double>(a, a + 9), (std::vector<double>{1, 2, 0, 3, 4, 0, 5, 6, 1}));
  double b[9];
  SetMatrix3x3(b, 0, 1, 0, 1, 0, 0, 10, 20, 1);  // swap x and y, then move by (10, 20)
  double c[9];
  MultiplyMatrix3x3Unrolled(a, b, c);
  // Points are rows, so a's last row (5, 6, 1) times b gives 5*0 + 6*1 + 10 = 16 and 5*1 + 6*0 +
  // 20 = 25. With the factors swapped the result would differ.
  EXPECT_EQ(std::vector<double>(c, c + 9), (std::vector<double>{2, 1, 0, 4, 3, 0, 16, 25, 1}));
  // The point (1, 1) through A then B: A gives (9, 12), B gives (22, 29).
  double x = 0, y = 0;
  ASSERT_TRUE(TransformPointProjective(c, x, y, 1, 1));
  EXPECT_DOUBLE_EQ(x, 22);
  EXPECT_DOUBLE_EQ(y, 29);
}

TEST(SharedHelpers, PartNamesOfAnEntryWithoutContentFileAreNone)
{
  CDV_VrimFileEntryVrimMonogramText text;
  EXPECT_TRUE(CollectPartNames(&text));
  EXPECT_TRUE(text.m_Items.empty());
  CDV_VrimFileEntryVrimCanvas canvas;
  EXPECT_TRUE(CollectPartNames(&canvas));
  // The cast gives the null pointer an entry type, which a bare nullptr would leave open.
  EXPECT_FALSE(CollectPartNames(static_cast<CDV_VrimFileEntryVrimMonogram*>(nullptr)));
}

}  // namespace shared_helpers_test

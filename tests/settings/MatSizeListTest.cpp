#include "settings/CDV_VrimMatSizeList.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"

namespace mat_size_list_test {

namespace {

CustomMatSize* Entry(const char* name, int32_t unit, int64_t width, int64_t height)
{
  auto* entry = new CustomMatSize;
  entry->name.Assign(name);
  entry->unit = unit;
  entry->width = width;
  entry->height = height;
  return entry;
}

// The list as "name unit w h" items joined by ";".
std::string Describe(const MatSizeList& list)
{
  std::string out;
  for (const auto& entry : list.m_Entries)
    out += (out.empty() ? "" : ";") + std::string(entry->name.GetBuffer()) + " " +
           std::to_string(entry->unit) + " " + std::to_string(entry->width) + " " +
           std::to_string(entry->height);
  return out;
}

// Each test gets its own preferences folder, a fresh cache and an empty registry.
class MatSizeListTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    DeleteAllMatSizeLists();
  }
  void TearDown() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    DeleteAllMatSizeLists();
  }

  // The stored keys of the store file, as the next handle reads them from disk.
  static std::string Keys(CDV_PrefsManager& prefs)
  {
    std::string out;
    for (const char* key : {"custom_mat_sz", "custom_mat_name_0", "custom_mat_u_0",
                            "custom_mat_w_0", "custom_mat_h_0", "custom_mat_name_1",
                            "custom_mat_u_1", "custom_mat_w_1", "custom_mat_h_1",
                            "custom_mat_name_2"})
    {
      std::string text;
      int64_t number = 0;
      if (prefs.GetString(key, text))
        out += std::string(key) + "=" + text + " ";
      else if (prefs.GetLong(key, number))
        out += std::string(key) + "=" + std::to_string(number) + " ";
    }
    return out;
  }

  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
};

TEST_F(MatSizeListTest, EmptyListWritesOnlyTheCount)
{
  MatSizeList list(nullptr);
  CDV_PrefsManager prefs("mat.sizes.test");
  list.Save(prefs);
  EXPECT_EQ(Keys(prefs), "custom_mat_sz=0 ");
}

TEST_F(MatSizeListTest, TwoEntriesAreStoredUnderTheirPositions)
{
  MatSizeList list(nullptr);
  list.Append(Entry("Big", 1, 20000, 30000));
  list.Append(Entry("Small", 0, 4000, 6000));
  CDV_PrefsManager prefs("mat.sizes.test");
  list.Save(prefs);
  EXPECT_EQ(Keys(prefs),
            "custom_mat_sz=2 custom_mat_name_0=Big custom_mat_u_0=cm custom_mat_w_0=20000 "
            "custom_mat_h_0=30000 custom_mat_name_1=Small custom_mat_u_1=in custom_mat_w_1=4000 "
            "custom_mat_h_1=6000 ");
  MatSizeList read(nullptr);
  read.Load(prefs);
  EXPECT_EQ(Describe(read), "Big 1 20000 30000;Small 0 4000 6000");
}

TEST_F(MatSizeListTest, SizesInEachUnit)
{
  CustomMatSize entry;
  struct Case
  {
    int32_t unit;
    bool known;
    double size;
  };
  const Case cases[] = {{0, true, 12.0}, {1, true, 30.48}, {2, true, 304.8}, {3, false, -1.0}};
  for (const Case& c : cases)
  {
    double w = -1.0, h = -1.0;
    EXPECT_EQ(ConvertMatTemplateSize(entry, c.unit, w, h), c.known) << c.unit;
    EXPECT_DOUBLE_EQ(w, c.size) << c.unit;
    EXPECT_DOUBLE_EQ(h, c.size) << c.unit;
  }
  entry.width = 4321;
  double w = 0, h = 0;
  entry.GetSize(0, w, h);
  EXPECT_DOUBLE_EQ(w, 4.321);
}

TEST_F(MatSizeListTest, FindingIgnoresCaseAndWantsTheExactSize)
{
  MatSizeList list(nullptr);
  list.Append(Entry("Big", 1, 20000, 30000));
  list.Append(Entry("Small", 0, 4000, 6000));
  EXPECT_EQ(list.FindByName(CDV_String("big")), list.GetAt(0));
  EXPECT_EQ(list.FindByName(CDV_String("")), nullptr);
  int64_t index = -1;
  EXPECT_EQ(FindMatTemplate(list, CDV_String("SMALL"), 4000, 6000, &index), list.GetAt(1));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.Find(CDV_String("Small"), 6000, 4000), nullptr);
  CustomMatSize stranger;
  EXPECT_FALSE(list.Remove(&stranger));
  EXPECT_TRUE(list.Remove(list.GetAt(0)));
  EXPECT_EQ(Describe(list), "Small 0 4000 6000");
}

TEST_F(MatSizeListTest, LoadingReadsUnitsWithCaseAndSkipsGapsAndStaleKeys)
{
  CDV_PrefsManager prefs("mat.sizes.test");
  prefs.SetLong("custom_mat_sz", 3);
  prefs.SetString("custom_mat_name_0", "Upper");
  prefs.SetString("custom_mat_u_0", "CM");
  prefs.SetLong("custom_mat_w_0", 1000);
  prefs.SetLong("custom_mat_h_0", 2000);
  prefs.SetString("custom_mat_name_2", "Third");
  prefs.SetString("custom_mat_u_2", "mm");
  prefs.SetLong("custom_mat_w_2", 3000);
  prefs.SetLong("custom_mat_h_2", 4000);
  prefs.SetString("custom_mat_name_3", "Stale");
  MatSizeList list(nullptr);
  list.Append(Entry("Kept", 0, 1, 1));
  list.Load(prefs);
  EXPECT_EQ(Describe(list), "Kept 0 1 1;Upper 0 1000 2000;Third 2 3000 4000");
}

TEST_F(MatSizeListTest, HugeCountsReturn)
{
  CDV_PrefsManager prefs("mat.sizes.test");
  for (int64_t count : {INT64_MAX, int64_t{-5}})
  {
    prefs.SetLong("custom_mat_sz", count);
    prefs.SetString("custom_mat_name_0", "First");
    prefs.SetString("custom_mat_name_999", "Far");
    prefs.SetString("custom_mat_name_1000", "Beyond");
    MatSizeList list(nullptr);
    list.Load(prefs);  // returns at once: the missing names end the reading
    EXPECT_EQ(Describe(list), count > 0 ? "First 0 12000 12000" : "") << count;
  }
}

TEST_F(MatSizeListTest, RegistryKeepsOneListPerKey)
{
  int owner = 0;
  MatSizeList* shared = CreateMatSizeList(nullptr);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(AddMatTemplateList(nullptr), nullptr);
  MatSizeList* own = CreateMatSizeList(&owner);
  EXPECT_EQ(FindMatTemplateList(nullptr), shared);
  EXPECT_EQ(FindMatSizeList(&owner), own);
  EXPECT_TRUE(DeleteMatSizeList(nullptr));
  EXPECT_FALSE(DeleteMatSizeList(nullptr));
  EXPECT_EQ(FindMatSizeList(&owner), own);
  DeleteAllMatSizeLists();
  EXPECT_EQ(FindMatSizeList(&owner), nullptr);
}

TEST_F(MatSizeListTest, AppPreferencesCarryTheSharedList)
{
  MatSizeList* shared = CreateMatSizeList(nullptr);
  shared->Append(Entry("Big", 1, 20000, 30000));
  CDV_VrimApplicationSettings settings;
  ASSERT_TRUE(SaveAppPreferences(settings));
  shared->Clear();
  ASSERT_TRUE(LoadAppPreferences(settings));
  EXPECT_EQ(Describe(*shared), "Big 1 20000 30000");
  // Without a shared list nothing is written and nothing read.
  DeleteAllMatSizeLists();
  CDV_PrefsManager prefs(kDV_VrimPrefsApplicationId);
  prefs.SetLong("custom_mat_sz", 0);
  ASSERT_TRUE(SaveAppPreferences(settings));
  int64_t count = -1;
  CDV_PrefsManager again(kDV_VrimPrefsApplicationId);
  again.GetLong("custom_mat_sz", count);
  EXPECT_EQ(count, 0);
}

}  // namespace

}  // namespace mat_size_list_test

// The editions' registry: the built-in editions of the brands without a folder, a brand's edition
// registered by key and number, the same registration again, and the registrations it refuses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimEditions.h"

namespace editions_test {

namespace {

// Brand numbers and keys no edition of the program has.
constexpr int64_t kFreeNumber = 41;
constexpr int64_t kOtherFreeNumber = 42;
// A number no test registers an edition for (the registry outlives each test).
constexpr int64_t kUnregisteredNumber = 43;

}  // namespace

TEST(Editions, TheBrandsWithoutAFolderAreBuiltIn)
{
  const std::optional<SDV_VrimEdition> quillmart = FindEditionByKey("quillmart");
  ASSERT_TRUE(quillmart.has_value());
  EXPECT_EQ(quillmart->m_nBrand, 5);
  EXPECT_EQ(quillmart->m_KeptCodes, std::vector<int32_t>{76});
  EXPECT_EQ(quillmart->m_BuiltKeys, std::vector<std::string>{});
  EXPECT_FALSE(EditionBuildsFamily(5, "silhouette"));
  EXPECT_TRUE(EditionKeepsFamily(5, 76));
  EXPECT_FALSE(EditionKeepsFamily(5, 107));

  const std::optional<SDV_VrimEdition> sheenwell = FindEditionByKey("sheenwell");
  ASSERT_TRUE(sheenwell.has_value());
  EXPECT_EQ(sheenwell->m_nBrand, 7);
  EXPECT_TRUE(EditionBuildsFamily(7, "silhouette"));
  EXPECT_TRUE(EditionKeepsFamily(7, 107));

  EXPECT_EQ(FindEditionOfBrand(7)->m_sKey, "sheenwell");
  EXPECT_FALSE(FindEditionByKey("Quillmart").has_value());  // keys compare with case
  EXPECT_FALSE(FindEditionByKey(nullptr).has_value());
  EXPECT_FALSE(FindEditionOfBrand(0).has_value());
}

TEST(Editions, ARegisteredEditionNarrowsItsNumbersLists)
{
  ASSERT_TRUE(RegisterEdition(
      {"test-edition", kFreeNumber, std::vector<int32_t>{3}, std::vector<std::string>{"alpha", "beta"}}));
  EXPECT_EQ(FindEditionByKey("test-edition")->m_nBrand, kFreeNumber);
  EXPECT_EQ(FindEditionOfBrand(kFreeNumber)->m_sKey, "test-edition");
  EXPECT_TRUE(EditionBuildsFamily(kFreeNumber, "beta"));
  EXPECT_FALSE(EditionBuildsFamily(kFreeNumber, "gamma"));
  EXPECT_FALSE(EditionBuildsFamily(kFreeNumber, nullptr));
  EXPECT_TRUE(EditionKeepsFamily(kFreeNumber, 3));
  EXPECT_FALSE(EditionKeepsFamily(kFreeNumber, 4));
  // A number without an edition narrows nothing.
  EXPECT_TRUE(EditionBuildsFamily(kUnregisteredNumber, "gamma"));
  EXPECT_TRUE(EditionKeepsFamily(kUnregisteredNumber, 4));

  // The same edition registered again replaces what it keeps and builds.
  ASSERT_TRUE(RegisterEdition({"test-edition", kFreeNumber, std::nullopt, std::nullopt}));
  EXPECT_TRUE(EditionBuildsFamily(kFreeNumber, "gamma"));
  EXPECT_TRUE(EditionKeepsFamily(kFreeNumber, 4));
}

TEST(Editions, AKeyOrNumberHeldByAnotherEditionIsRefused)
{
  ASSERT_TRUE(RegisterEdition({"test-held", kOtherFreeNumber, std::nullopt, std::vector<std::string>{"alpha"}}));
  // Another key for the number, the key with another number: refused, the first stays.
  EXPECT_FALSE(RegisterEdition({"test-other", kOtherFreeNumber, std::nullopt, std::nullopt}));
  EXPECT_FALSE(RegisterEdition({"test-held", kOtherFreeNumber + 10, std::nullopt, std::nullopt}));
  EXPECT_FALSE(FindEditionByKey("test-other").has_value());
  EXPECT_FALSE(FindEditionOfBrand(kOtherFreeNumber + 10).has_value());
  EXPECT_FALSE(EditionBuildsFamily(kOtherFreeNumber, "beta"));
  // A built-in edition's number is held too.
  EXPECT_FALSE(RegisterEdition({"test-five", 5, std::nullopt, std::nullopt}));
  EXPECT_EQ(FindEditionOfBrand(5)->m_sKey, "quillmart");
  // No key, no number.
  EXPECT_FALSE(RegisterEdition({"", kFreeNumber + 20, std::nullopt, std::nullopt}));
  EXPECT_FALSE(RegisterEdition({"test-zero", 0, std::nullopt, std::nullopt}));
  EXPECT_FALSE(FindEditionByKey("test-zero").has_value());
}

}  // namespace editions_test

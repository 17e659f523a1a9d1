// The list of every supported family that start-up builds from the installed family
// constructors: each family once, sorted by the name lists show without regard to case, and
// narrowed to the brand's families for an edition made for one brand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "brands/CDV_VrimBrands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "support/FamilyAnswerRows.h"

namespace supported_family_list_test {

namespace {

std::string Shown(CDV_VrimCutter* cutter)
{
    CDV_String name;
    cutter->GetDisplayName(name);
    return name.GetBuffer();
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

class SupportedFamilyList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeleteAllCutterListsForTesting();
        ClearCutterFamilies();
        InstallCutterFamilies();
        RegisterVrimBrands();
    }
    void TearDown() override
    {
        DeleteAllCutterListsForTesting();
        ClearCutterFamilies();
        SetBundleBrandNumber(0);
    }

    // The names of the list built for the brand number, in list order.
    std::vector<std::string> BuiltNames(int64_t brand, std::vector<std::string>* keys = nullptr)
    {
        SetBundleBrandNumber(brand);
        CDV_VrimCutterList list(kVrimSupportedCutterList);
        BuildCutterList(&list);
        std::vector<std::string> names;
        for (CDV_VrimCutter* cutter : list.m_vecCutters) {
            names.push_back(Shown(cutter));
            if (keys)
                keys->push_back(cutter->GetKey().GetBuffer());
        }
        ClearCutterList(&list, true);
        return names;
    }

    cuttertest::RecordingRegistries m_registries{{}, {}};
};

TEST_F(SupportedFamilyList, DefaultEditionHasEveryFamilyOnceSortedByName)
{
    std::vector<std::string> keys;
    std::vector<std::string> names = BuiltNames(0, &keys);

    // The Vinyl4 family shows a web shop's label; it stands where its name sorts.
    const auto vinyl4 = std::find(keys.begin(), keys.end(), "vinyl4");
    ASSERT_NE(vinyl4, keys.end());
    const size_t at = static_cast<size_t>(vinyl4 - keys.begin());
    const std::string label = Lower(names[at]);
    ASSERT_GT(at, 0u);
    ASSERT_LT(at + 1, names.size());
    EXPECT_LE(Lower(names[at - 1]), label);
    EXPECT_LE(label, Lower(names[at + 1]));
    EXPECT_EQ(std::count(names.begin(), names.end(), names[at]), 1);
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(at));

    // The others: the names of the families' rows, each once, sorted without regard to case.
    std::vector<std::string> rowNames;
    for (const vrimtest::family_answers::FamilyRow& row : vrimtest::family_answers::kFamilyRows)
      if (std::string(row.m_pszName) != "Vinyl4")
        rowNames.push_back(vrimtest::family_answers::ShownName(row));
    ASSERT_EQ(rowNames.size() + 1, std::size(vrimtest::family_answers::kFamilyRows)) << "the Vinyl4 family's row";
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                               [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); }));
    std::vector<std::string> listed = names;
    std::sort(listed.begin(), listed.end());
    std::sort(rowNames.begin(), rowNames.end());
    EXPECT_EQ(listed, rowNames);
    // Every family once: no two share a key.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

TEST_F(SupportedFamilyList, OtherNumbersWithoutABrandBuildEveryFamily)
{
    const std::vector<std::string> all = BuiltNames(0);
    for (int64_t brand : {3, 6, 7, 10, -1})
        EXPECT_EQ(BuiltNames(brand), all) << brand;
}

TEST_F(SupportedFamilyList, BrandEditionsBuildTheirBrandsFamiliesOnly)
{
    struct Case
    {
        int64_t brand;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {1, {"VZK", "VZK i-Drell", "VZK RXII", "VZK RXII-CR"}},
        {2, {"Darvo", "Morvik"}},
        {4, {"Pelliton", "Plotter Generic", "Strandel"}},
        {5, {}},
        {8, {"Galdro", "Irvani"}},
        {9, {"ZUMBrA"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuiltNames(c.brand), c.names) << c.brand;
}

}  // namespace

}  // namespace supported_family_list_test

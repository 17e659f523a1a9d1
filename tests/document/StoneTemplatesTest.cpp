/*
 * Checks the registry of stone picture lists, the loading of a folder into such a list, and the
 * table of stone sizes. The folder tests write small files to a temporary directory and swap the
 * real picture reader for a fake that decides by file name alone, so no drawing is parsed. Lists
 * are registered under a pointer used as key, and null is a valid key. The registry and the reader
 * outlive a single test, so the fixture resets both around each one. The size table needs no such
 * setup.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/fills/CDV_VrimStoneTemplates.h"

namespace stone_templates_test {

namespace {

// Reads a picture file as a group named after the file: "bad" files hold nothing, "pair" files
// hold two shapes, any other one shape.
CDV_VrimObject* FakePicture(const CDV_Path& file)
{
    const std::string name = file.GetFileName();
    if (name.find("bad") != std::string::npos)
        return nullptr;
    auto* group = new CDV_VrimObjectGroup();
    group->SetName(name.c_str());
    group->AddChild(new CDV_VrimObject());
    if (name.find("pair") != std::string::npos)
        group->AddChild(new CDV_VrimObject());
    return group;
}

class StoneTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A list left under the null key would make the next RegisterStoneTemplates(nullptr)
        // return null, so the registry is emptied before as well as after a test.
        ClearStoneTemplates();
        SetStonePictureReader(&FakePicture);
    }
    void TearDown() override
    {
        ClearStoneTemplates();
        SetStonePictureReader(nullptr);
    }
    // The content is irrelevant, as FakePicture looks only at the name. A failed ASSERT leaves
    // just this helper, not the calling test.
    void Touch(const std::string& name) { ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File(name), "<svg/>")); }
    CDV_Path Folder() const { return CDV_Path(m_dir.Str()); }

    vrimtest::TempDir m_dir;
};

TEST_F(StoneTemplates, RegisteringAKeyTwiceKeepsTheFirstList)
{
    CDV_VrimStoneTemplateList* list = RegisterStoneTemplates(nullptr);
    ASSERT_NE(list, nullptr);
    // A repeated key gives null, not the existing list; that one has to be fetched with
    // FindStoneTemplates.
    EXPECT_EQ(RegisterStoneTemplates(nullptr), nullptr);
    EXPECT_EQ(FindStoneTemplates(nullptr), list);
    int other = 0;
    EXPECT_EQ(FindStoneTemplates(&other), nullptr);
    CDV_VrimStoneTemplateList* second = RegisterStoneTemplates(&other);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, list);
    ClearStoneTemplates();
    EXPECT_EQ(FindStoneTemplates(nullptr), nullptr);
}

TEST_F(StoneTemplates, FirstPictureIsTheDefaultWithoutTheRoundStone)
{
    Touch("b heart.svg");
    Touch("a star.SVG");
    Touch("notes.txt");
    Touch("bad.svg");
    CDV_VrimStoneTemplateList* list = RegisterStoneTemplates(nullptr);
    EXPECT_TRUE(LoadStoneTemplates(list, Folder()));
    // Four files give two entries: FakePicture returns null for bad.svg, and notes.txt, which it
    // would accept, is filtered out by the loader.
    ASSERT_EQ(list->m_vEntries.size(), 2u);
    ASSERT_NE(list->m_pDefault, nullptr);
    EXPECT_EQ(list->m_pDefault->GetName(), "a star.SVG");
    EXPECT_EQ(list->m_vEntries[1]->GetName(), "b heart.svg");
}

TEST_F(StoneTemplates, TheRoundStoneIsTheDefaultInAnyLetterCase)
{
    Touch("Stone Sq.svg");
    Touch("STONE ROUND.SVG");
    Touch("pair.svg");
    CDV_VrimStoneTemplateList* list = RegisterStoneTemplates(nullptr);
    LoadStoneTemplates(list, Folder());
    ASSERT_EQ(list->m_vEntries.size(), 3u);
    ASSERT_NE(list->m_pDefault, nullptr);
    EXPECT_EQ(list->m_pDefault->GetName(), "STONE ROUND.SVG");
    EXPECT_EQ(FindStoneTemplateByName(list, "stone sq.SVG"), FindStoneTemplateByName(list, "Stone Sq.svg"));
    // The comparison above would also pass if both lookups gave null, so the hit is checked
    // separately.
    ASSERT_NE(FindStoneTemplateByName(list, "Stone Sq.svg"), nullptr);
    EXPECT_EQ(FindStoneTemplateByName(list, "Stone"), nullptr);
    // A picture of one shape is that shape; one of several stays a group.
    CDV_VrimStoneTemplate* square = FindStoneTemplateByName(list, "Stone Sq.svg");
    // FakePicture returned a group with one child; a count of 0 shows that the group was
    // unwrapped.
    EXPECT_EQ(square->m_pDrawing->GetChildCount(), 0);
    CDV_VrimStoneTemplate* pair = FindStoneTemplateByName(list, "pair.svg");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->m_pDrawing->GetChildCount(), 2);
}

TEST_F(StoneTemplates, AMissingFolderGivesAnEmptyList)
{
    CDV_VrimStoneTemplateList* list = RegisterStoneTemplates(nullptr);
    // A missing folder counts as a successful load of nothing, not as a failure.
    EXPECT_TRUE(LoadStoneTemplates(list, CDV_Path(m_dir.File("none"))));
    EXPECT_TRUE(list->m_vEntries.empty());
    EXPECT_EQ(list->m_pDefault, nullptr);
    EXPECT_FALSE(AddStoneTemplate(list, nullptr));
}

TEST(StoneSizes, TableRowsAndLookup)
{
    const auto& sizes = GetStoneSizes();
    ASSERT_EQ(sizes.size(), 71u);
    EXPECT_EQ(StoneSizeText(21), "SS 10 (2.80 - 2.90 mm) (0.11 inch)");
    EXPECT_EQ(StoneSizeText(0), "SS 000 (0.80 - 0.90 mm) (0.032 - 0.035 inch)");
    EXPECT_EQ(StoneSizeText(70), "SS 75 (17.97 - 18.22 mm) (0.71 - 0.72 inch)");
    EXPECT_EQ(StoneSizeText(71), "");
    EXPECT_STREQ(sizes[23].m_strSS.GetBuffer(), "SS 12");
    EXPECT_STREQ(sizes[23].m_strPP.GetBuffer(), "PP 24");
    EXPECT_STREQ(sizes[32].m_strPP.GetBuffer(), "PP 33");
    EXPECT_STREQ(sizes[33].m_strPP.GetBuffer(), "");
    EXPECT_STREQ(sizes[25].m_strInch.GetBuffer(), "0.133");
    struct Case
    {
        double mm;
        int index;
    };
    // Sizes outside the table are clamped: 0.5 gives the first row and 20.0 the last. The upper
    // end of a range belongs to its row, so 0.9 is still row 0 and 0.91 is row 1.
    const Case cases[] = {{3.2, 23}, {3.25, 24}, {0.5, 0}, {0.9, 0}, {0.91, 1}, {18.22, 70}, {20.0, 70}, {12.5, 66}};
    for (const Case& c : cases)
        EXPECT_EQ(FindStoneSizeIndex(c.mm), c.index) << c.mm;
    for (size_t i = 1; i < sizes.size(); ++i)
        EXPECT_LT(sizes[i - 1].m_dNominal, sizes[i].m_dNominal) << i;
}

}  // namespace

}  // namespace stone_templates_test

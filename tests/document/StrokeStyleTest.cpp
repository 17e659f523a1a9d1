// Line styles (dash patterns) and the custom stroke registry with its file.
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <limits>
#include <string>

#include "document/CDV_VrimLineStyle.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace stroke_style_test {

namespace {

// Wraps the elements in the same frame SaveCustom writes: xml is the root element here, with a
// closing tag, and not a declaration.
std::string StrokeFile(const std::string& elements)
{
    return "<xml version=\"1.0\" encoding=\"UTF-8\">\n" + elements + "\n</xml>\n";
}

}  // namespace

TEST(StrokeStyle, AFreshRegistryHoldsTheSixBuiltInPatterns)
{
    CDV_VrimLineStyleList list(nullptr);
    list.AddDefaults();
    ASSERT_EQ(list.GetCount(), 6);
    const double expected[6][2] = {{0, 0}, {6, 6}, {6, 3}, {5, 2}, {4, 4}, {2, 2}};
    for (int i = 0; i < 6; ++i) {
        const CDV_VrimLineStyle* s = list.GetStyle(i);
        // Index 0 is the solid line, which has no lengths at all; the other five are a dash and a
        // gap.
        EXPECT_EQ(s->m_nCount, i == 0 ? 0 : 2) << i;
        EXPECT_EQ(s->m_bCustom, 0) << i;
        EXPECT_EQ(s->m_dLengths[0], expected[i][0]) << i;
        EXPECT_EQ(s->m_dLengths[1], expected[i][1]) << i;
    }
    // AddDefaults replaces what was there.
    list.Add(new CDV_VrimLineStyle());
    list.AddDefaults();
    EXPECT_EQ(list.GetCount(), 6);
}

// The count covers the lengths before the first one that is not positive. An odd count is made
// even by repeating the last length: {3, 1, 2} becomes 3, 1, 2, 2 with count 4, and nine lengths
// become ten. A zero in front, as in {0, 5, 5}, gives a solid line.
TEST(StrokeStyle, NormalisingCountsTheLeadingPositiveLengths)
{
    struct Case {
        double lengths[kVrimDashLengthCount];
        int64_t count;
        double fourth;  // the length at index 3 afterwards
    };
    // NaN compares false with everything, so a test for "greater than zero" ends the pattern
    // there.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {{3, 1, 2}, 4, 2},
        {{0, 5, 5}, 0, 0},
        {{5, 5}, 2, 0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 4},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 4},
        // A negative or undefined length ends the pattern, so that a dash walk always finishes.
        {{4, -1, 4, 4}, 2, 4},
        {{4, 2, nan, 3}, 2, 3},
    };
    for (const Case& c : cases) {
        CDV_VrimLineStyle style;
        // Set beforehand to show that SetLineDashPattern clears the flag. Code that makes a custom
        // style therefore has to set the flag after the lengths.
        style.m_bCustom = 1;
        style.SetLineDashPattern(c.lengths);
        EXPECT_EQ(style.m_nCount, c.count) << c.lengths[0] << "," << c.lengths[1] << "," << c.lengths[2];
        EXPECT_EQ(style.m_bCustom, 0);
        // Lengths behind the end of the pattern are not wiped: {4, -1, 4, 4} counts 4, 4 as its
        // pattern, yet index 3 still holds its 4.
        EXPECT_EQ(style.m_dLengths[3], c.fourth) << c.lengths[0] << "," << c.lengths[1];
    }
}

TEST(StrokeStyle, LoadCustomTakesTheCountFromTheLengths)
{
    vrimtest::TempDir dir;
    // The sz attribute is missing in the first element and contradicts the lengths in the other
    // two, so the counts below can only come from the lengths.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("custom_strokes.xml"),
                                     StrokeFile("<custom_stroke p0=\"3\" p1=\"1\" p2=\"2\" />\n"
                                                "<custom_stroke sz=\"3\" p0=\"0\" p1=\"5\" />\n"
                                                "<custom_stroke sz=\"7\" p0=\"5\" p1=\"5\" />\n"
                                                "<other p0=\"9\" />")));
    CDV_VrimLineStyleList list(nullptr);
    list.AddDefaults();
    list.SetFolder(CDV_Path(dir.Str()));
    ASSERT_TRUE(list.LoadCustom());
    // Six built-in styles plus three custom ones; the element with another name is skipped.
    ASSERT_EQ(list.GetCount(), 9);
    const CDV_VrimLineStyle* a = list.GetStyle(6);
    EXPECT_EQ(a->m_nCount, 4);
    EXPECT_EQ(a->m_bCustom, 1);
    EXPECT_EQ(a->m_dLengths[0], 3.0);
    EXPECT_EQ(a->m_dLengths[1], 1.0);
    EXPECT_EQ(a->m_dLengths[2], 2.0);
    EXPECT_EQ(a->m_dLengths[3], 2.0);
    // The leading zero makes this a solid line, but it is still added as a style of its own.
    EXPECT_EQ(list.GetStyle(7)->m_nCount, 0);
    EXPECT_EQ(list.GetStyle(8)->m_nCount, 2);
}

TEST(StrokeStyle, AMissingFileChangesNothing)
{
    vrimtest::TempDir dir;
    CDV_VrimLineStyleList list(nullptr);
    list.AddDefaults();
    list.SetFolder(CDV_Path(dir.Str()));
    EXPECT_FALSE(list.LoadCustom());
    EXPECT_EQ(list.GetCount(), 6);
}

TEST(StrokeStyle, SaveCustomWritesOnlyCustomStylesAndEqualOnesTwice)
{
    vrimtest::TempDir dir;
    CDV_VrimLineStyleList list(nullptr);
    list.AddDefaults();
    for (int i = 0; i < 2; ++i) {
        const double lengths[kVrimDashLengthCount] = {3, 1.5};
        CDV_VrimLineStyle* s = new CDV_VrimLineStyle();
        s->SetLineDashPattern(lengths);
        // Must follow SetLineDashPattern, which resets the flag; otherwise SaveCustom would leave
        // the style out.
        s->m_bCustom = 1;
        list.Add(s);
    }
    list.SetFolder(CDV_Path(dir.Str()));
    ASSERT_TRUE(list.SaveCustom());
    // All ten lengths are written, the unused ones as 0.
    const std::string line = "<custom_stroke sz=\"2\" p0=\"3\" p1=\"1.5\" p2=\"0\" p3=\"0\" p4=\"0\" p5=\"0\" "
                             "p6=\"0\" p7=\"0\" p8=\"0\" p9=\"0\" />\n";
    // Two equal styles give two lines, as saving does not merge duplicates. The built-in ones do
    // not appear.
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("custom_strokes.xml")),
              "<xml version=\"1.0\" encoding=\"UTF-8\">\n" + line + line + "\n</xml>\n");

    // This list gets no defaults, so the loaded styles start at index 0, while the same style sits
    // behind the six built-ins at index 6 in the saved list.
    CDV_VrimLineStyleList back(nullptr);
    back.SetFolder(CDV_Path(dir.Str()));
    ASSERT_TRUE(back.LoadCustom());
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_TRUE(*back.GetStyle(0) == *list.GetStyle(6));
    // A folder that cannot hold the file makes the save fail.
    list.SetFolder(CDV_Path(dir.File("missing")));
    EXPECT_FALSE(list.SaveCustom());
}

TEST(StrokeStyle, WithoutAFolderNothingIsReadOrWrittenInTheCurrentDirectory)
{
    vrimtest::TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    // A path built from an empty folder would resolve to the current directory, so the test moves
    // there and puts a valid file in place to be found by mistake.
    std::filesystem::current_path(dir.Str());
    const std::string kept = StrokeFile("<custom_stroke p0=\"3\" p1=\"1\" />");
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("custom_strokes.xml"), kept));
    CDV_VrimLineStyleList list(nullptr);
    list.AddDefaults();
    const double lengths[kVrimDashLengthCount] = {4, 2};
    CDV_VrimLineStyle* custom = new CDV_VrimLineStyle();
    custom->SetLineDashPattern(lengths);
    custom->m_bCustom = 1;
    list.Add(custom);
    EXPECT_FALSE(list.LoadCustom());
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_FALSE(list.SaveCustom());
    // The custom style in the list differs from the one in the file, so an unwanted save would
    // change these bytes.
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("custom_strokes.xml")), kept);
    // The current directory belongs to the whole process and would otherwise carry over into later
    // tests.
    std::filesystem::current_path(before);
}

TEST(StrokeStyle, MissingBuiltInsGoFirstAndRegisteredRecordsStay)
{
    // What a project read leaves: its custom style, and one built-in an object used.
    CDV_VrimLineStyleList list(nullptr);
    const double custom[kVrimDashLengthCount] = {3, 1};
    const double builtIn[kVrimDashLengthCount] = {6, 3};
    CDV_VrimLineStyle* first = new CDV_VrimLineStyle();
    first->SetLineDashPattern(custom);
    first->m_bCustom = 1;
    CDV_VrimLineStyle* second = new CDV_VrimLineStyle();
    second->SetLineDashPattern(builtIn);
    list.Add(first);
    list.Add(second);
    list.AddMissingDefaults();
    CDV_VrimLineStyleList defaults(nullptr);
    defaults.AddDefaults();
    // Two records are present and five built-ins are missing, which makes seven.
    ASSERT_EQ(list.GetCount(), 7);
    for (int64_t i = 0; i < 6; ++i)
        EXPECT_TRUE(*list.GetStyle(i) == *defaults.GetStyle(i)) << i;
    // Compares pointers: the registered {6, 3} record itself moves to its built-in place at index
    // 2, and an equal new copy would not do. The custom style moves from index 0 to behind the
    // built-ins.
    EXPECT_EQ(list.GetStyle(2), second);
    EXPECT_EQ(list.GetStyle(6), first);
    list.AddMissingDefaults();  // nothing more to add
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_EQ(list.GetStyle(6), first);
}

TEST(StrokeStyle, FindEqualComparesFlagCountAndLengths)
{
    CDV_VrimLineStyleList list(nullptr);
    list.AddDefaults();
    CDV_VrimLineStyle probe;
    const double lengths[kVrimDashLengthCount] = {6, 3};
    probe.SetLineDashPattern(lengths);
    EXPECT_EQ(list.FindEqual(probe), list.GetStyle(2));
    probe.m_bCustom = 1;
    EXPECT_EQ(list.FindEqual(probe), nullptr);
    // Lengths beyond the count do not matter.
    CDV_VrimLineStyle solid;
    // A default style has count 0, so index 5 lies beyond its pattern and it still equals the
    // built-in solid line.
    solid.m_dLengths[5] = 7.0;
    EXPECT_EQ(list.FindEqual(solid), list.GetStyle(0));
    CDV_VrimLineStyle* third = list.GetStyle(2);
    EXPECT_TRUE(list.Remove(third));
    // The probe was never added to the list, so there is nothing to remove and the count drops
    // only once.
    EXPECT_FALSE(list.Remove(&probe));
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_FALSE(list.Add(nullptr));
}

TEST(StrokeStyle, RegistryKeepsOneListPerOwner)
{
    int owner = 0;
    CDV_VrimLineStyleList* list = CreateLineStyleList(&owner);
    ASSERT_NE(list, nullptr);
    // A new list starts empty; the built-in patterns come only with AddDefaults.
    EXPECT_EQ(list->GetCount(), 0);
    // As long as the owner has a list, creating another gives null instead of the existing one.
    EXPECT_EQ(CreateLineStyleList(&owner), nullptr);
    EXPECT_EQ(FindLineStyleList(&owner), list);
    EXPECT_TRUE(DestroyLineStyleList(&owner));
    EXPECT_FALSE(DestroyLineStyleList(&owner));
}

}  // namespace stroke_style_test

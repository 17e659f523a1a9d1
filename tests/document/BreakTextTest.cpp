// Breaking texts into words.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GroupingTestFakes.h"
#include "document/objects/CDV_VrimBreakText.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"

namespace break_text_test {

using namespace vrimtest;

namespace {

// The words of the pieces of a folder.
std::vector<std::string> Words(CDV_VrimObject* folder)
{
    std::vector<std::string> words;
    for (CDV_VrimObject* piece : folder->m_vecChildren) {
        CDV_VrimObject* text = piece->m_nKind == kVrimKindTextOnPath ? CDV_VrimObjectGroupPath::GetTextMember(piece)
                                                                      : piece;
        words.push_back(text ? TextOf(text) : "?");
    }
    return words;
}

}  // namespace

TEST(BreakText, AStraightTextBecomesAFolderOfWordsInPlace)
{
    ScopedTextFakes fakes;
    struct Case {
        const char* chars;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"AB CD", {"AB", "CD"}},
        {"  one   two ", {"one", "two"}},
        {"word", {"word"}},
        {"\t\n", {}},
    };
    for (const Case& c : cases) {
        CDV_VrimObjectGroupFolder layer;
        FakeText* text = MakeText(c.chars);
        layer.AddChild(text);
        std::vector<double> places;
        for (CDV_VrimObject* g : text->m_vecChildren)
            if (AsGlyph(g)->m_cChar > ' ')
                places.push_back(g->GetBounds().minX);

        EXPECT_TRUE(BreakTextIntoWords({text}));
        ASSERT_EQ(layer.GetChildCount(), 1) << c.chars;  // the text is gone
        CDV_VrimObject* folder = layer.GetChild(0);
        EXPECT_STREQ(folder->m_strName.GetBuffer(), "<Text Folder>");
        EXPECT_EQ(Words(folder), c.words) << c.chars;
        size_t i = 0;
        for (CDV_VrimObject* piece : folder->m_vecChildren)
            for (CDV_VrimObject* g : piece->m_vecChildren)
                EXPECT_DOUBLE_EQ(g->GetBounds().minX, places[i++]) << c.chars;
        EXPECT_EQ(i, places.size());
    }
}

TEST(BreakText, AnEmptyStraightTextLeavesAnEmptyFolder)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    FakeText* text = MakeText("");
    layer.AddChild(text);
    EXPECT_TRUE(BreakTextIntoWords({text}));
    ASSERT_EQ(layer.GetChildCount(), 1);
    EXPECT_EQ(layer.GetChild(0)->m_nKind, kVrimKindFolder);
    EXPECT_EQ(layer.GetChild(0)->GetChildCount(), 0);
}

TEST(BreakText, AVerticalTextKeepsItsWordsInPlace)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    FakeText* text = MakeText("ab c", 1);
    layer.AddChild(text);
    EXPECT_TRUE(BreakTextIntoWords({text}));
    CDV_VrimObject* folder = layer.GetChild(0);
    EXPECT_EQ(Words(folder), (std::vector<std::string>{"ab", "c"}));
    // The second word's piece is moved down by the advances before it.
    EXPECT_DOUBLE_EQ(folder->GetChild(1)->GetMatrix()[7], 3.0 * g_dUnitsPerInch);
    EXPECT_DOUBLE_EQ(folder->GetChild(1)->GetMatrix()[6], 0.0);
}

TEST(BreakText, APathTextBecomesOneGroupPerWordAlongThePath)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObjectGroupPath* group = new CDV_VrimObjectGroupPath();
    CDV_VrimObjectShape* path = new CDV_VrimObjectShape();
    path->GetOwnPathList().MoveTo(0, 0.0, 0.0);
    path->GetOwnPathList().LineTo(2000.0, 0.0);
    path->GetOwnPathList().EndSubpath(0);
    group->AddChild(path);
    group->AddChild(MakeText("one two three", 2));
    layer.AddChild(group);
    ASSERT_TRUE(group->RebindText(10.0));

    EXPECT_TRUE(BreakTextIntoWords({group}));
    ASSERT_EQ(layer.GetChildCount(), 1);
    CDV_VrimObject* folder = layer.GetChild(0);
    EXPECT_STREQ(folder->m_strName.GetBuffer(), "<Text Folder>");
    EXPECT_EQ(Words(folder), (std::vector<std::string>{"one", "two", "three"}));
    const double starts[] = {10.0, 10.0 + 4.0 * g_dUnitsPerInch, 10.0 + 8.0 * g_dUnitsPerInch};
    for (int i = 0; i < 3; ++i) {
        CDV_VrimObject* piece = folder->GetChild(i);
        EXPECT_EQ(piece->m_nKind, kVrimKindTextOnPath);
        CDV_VrimObject* text = CDV_VrimObjectGroupPath::GetTextMember(piece);
        ASSERT_TRUE(text);
        EXPECT_DOUBLE_EQ(GetTextHooks().getPathOffset(text), starts[i]) << i;
        // Each word follows its own copy of the path.
        EXPECT_NE(CDV_VrimObjectGroupPath::GetPathMember(piece), path);
    }

    // A path text without glyphs is left alone.
    CDV_VrimObjectGroupPath* empty = new CDV_VrimObjectGroupPath();
    empty->AddChild(new CDV_VrimObjectShape());
    FakeText* none = MakeText("", 2);
    empty->AddChild(none);
    layer.AddChild(empty);
    EXPECT_FALSE(BreakPathTextIntoWords(none));
    EXPECT_EQ(layer.GetChild(1), empty);
}

TEST(BreakText, AnArchedTextBecomesArchedWords)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    FakeText* text = MakeText("ab cd", 3);
    text->m_dRadius = 2.0;
    AsGlyph(text->GetChild(3))->m_dArcAngle = 30.0;
    layer.AddChild(text);

    EXPECT_TRUE(BreakTextIntoWords({text}));
    ASSERT_EQ(layer.GetChildCount(), 1);
    CDV_VrimObject* folder = layer.GetChild(0);
    EXPECT_EQ(Words(folder), (std::vector<std::string>{"ab", "cd"}));
    FakeText* second = AsText(folder->GetChild(1));
    EXPECT_EQ(second->m_nLayoutValue, 0);
    EXPECT_EQ(second->m_nArcLayouts, 1);
    // −(a·π/180·R + (w/2)·96) / R in degrees, with R = 192, a = 30, w = 1.
    const double R = 2.0 * g_dUnitsPerInch;
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(second->m_dStartAngle, -(30.0 * pi / 180.0 * R + 0.5 * g_dUnitsPerInch) / R * 180.0 / pi, 1e-9);

    // An arched text without glyphs stays as it is.
    FakeText* empty = MakeText("", 3);
    layer.AddChild(empty);
    EXPECT_FALSE(BreakArchedTextIntoWords(empty));
    EXPECT_EQ(layer.GetChild(1), empty);
}

TEST(BreakText, OtherObjectsAreLeftAlone)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObject* shape = new CDV_VrimObjectShape();
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    layer.AddChild(shape);
    layer.AddChild(group);
    EXPECT_TRUE(BreakTextIntoWords({shape, group, nullptr}));
    EXPECT_EQ(layer.m_vecChildren, (std::vector<CDV_VrimObject*>{shape, group}));
}

}  // namespace break_text_test

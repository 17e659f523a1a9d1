#include "document/CDV_VrimSvgStyleSheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vrim_svg_style_sheet_test {

namespace {

void Load(CDV_VrimSvgStyleSheet& sheet, const std::string& text)
{
    sheet.BeginText(512);
    sheet.AppendText(text.data(), text.size());
    sheet.Parse();
}

std::string Style(CDV_VrimSvgStyleSheet& sheet, const char* classes)
{
    const char* s = sheet.GetClassStyle(classes);
    return s ? std::string(s) : std::string("<null>");
}

TEST(VrimSvgStyleSheet, JoinsTheDeclarationsOfEveryKnownClass)
{
    CDV_VrimSvgStyleSheet sheet;
    Load(sheet, ".a{fill:red}\n.b {stroke:blue;}");
    EXPECT_EQ(Style(sheet, "a b c"), "fill:red;stroke:blue;;");
    EXPECT_EQ(Style(sheet, "  b\t a "), "stroke:blue;;fill:red;");
    EXPECT_EQ(Style(sheet, "c"), "<null>");
    EXPECT_EQ(Style(sheet, nullptr), "<null>");
    EXPECT_FALSE(sheet.HasText());
    EXPECT_EQ(sheet.GetCapacity(), 0);
}

TEST(VrimSvgStyleSheet, SelectorsAreWordsAndTheLaterBlockWins)
{
    CDV_VrimSvgStyleSheet sheet;
    Load(sheet, ".a .b {fill:red} g, h {x} .a{ stroke : none }");
    const auto& classes = sheet.GetClasses();
    ASSERT_EQ(classes.size(), 4u);
    EXPECT_EQ(classes.at("a"), " stroke : none ");
    EXPECT_EQ(classes.at("b"), "fill:red");
    EXPECT_EQ(classes.at("g,"), "x");
    EXPECT_EQ(classes.at("h"), "x");
}

TEST(VrimSvgStyleSheet, CommentsVanishAndALoneSlashStays)
{
    CDV_VrimSvgStyleSheet sheet;
    Load(sheet, "/* head */.a{fill:/*x*/red;a/b}");
    EXPECT_EQ(sheet.GetClasses().at("a"), "fill:red;a/b");
}

TEST(VrimSvgStyleSheet, AnOpenCommentKeepsTheRulesBeforeIt)
{
    CDV_VrimSvgStyleSheet sheet;
    Load(sheet, ".a{fill:red} .b{stroke:blue /* never closed }");
    EXPECT_EQ(sheet.GetClasses().size(), 1u);
    EXPECT_EQ(Style(sheet, "a b"), "fill:red;");
    EXPECT_TRUE(sheet.HasText());
}

TEST(VrimSvgStyleSheet, Base64DataAfterABackslashKeepsSlashStar)
{
    CDV_VrimSvgStyleSheet sheet;
    Load(sheet, ".p{fill:url(data:image/png;base64,\\ AB/*CD)}");
    EXPECT_EQ(sheet.GetClasses().at("p"), "fill:url(data:image/png;base64,\\ AB/*CD)");
}

TEST(VrimSvgStyleSheet, TextGrowsPastItsFirstBufferAndAnEmptyTextStoresNothing)
{
    CDV_VrimSvgStyleSheet sheet;
    sheet.BeginText(512);
    EXPECT_EQ(sheet.GetCapacity(), 512);
    const std::string big = ".big{" + std::string(600, 'x') + "}";
    sheet.AppendText(big.data(), big.size());
    EXPECT_EQ(sheet.GetCapacity(), 512 + 606 + 512);
    EXPECT_EQ(sheet.GetLength(), 606);
    sheet.Parse();
    EXPECT_EQ(sheet.GetClasses().at("big").size(), 600u);

    CDV_VrimSvgStyleSheet empty;
    empty.BeginText(512);
    empty.Parse();
    EXPECT_FALSE(empty.HasText());
    EXPECT_TRUE(empty.GetClasses().empty());
}

}  // namespace

}  // namespace vrim_svg_style_sheet_test

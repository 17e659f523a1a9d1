/*
 * Checks the SVG number readers: one fills a caller's array with a requested count, the other
 * grows a vector until the text gives no more numbers. Both return a status and can report where
 * reading stopped, which the tests compare as an offset into the text. The skipping helpers are
 * checked on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/svg/CDV_SvgNumberLists.h"
#include "support/TestSupport.h"

namespace svg_number_lists_test {

using namespace dvsvgparser;

TEST(SvgNumberLists, ReadsTheRequestedCount)
{
    struct Case
    {
        const char* text;
        int64_t count;
        int status;
        std::vector<double> expected;
        size_t endOffset;
    };
    // Too few numbers give 1001, but those read are kept. In "1 x" the end is 2, since the
    // separator is skipped before the failed read; after the last requested number nothing is
    // skipped, so "3 , 4 rest" ends right behind the 4.
    const Case cases[] = {
        {"1.5,-2", 2, 0, {1.5, -2.0}, 6},
        {"7", 2, 1001, {7.0}, 1},
        {",,4.25", 1, 0, {4.25}, 6},
        {" \t\n\f\r3 , 4 rest", 2, 0, {3.0, 4.0}, 10},
        {"1 x", 2, 1001, {1.0}, 2},
        {"1e2 2E-1", 2, 0, {100.0, 0.2}, 8},
    };
    for (const Case& c : cases)
    {
        double values[4] = {-9, -9, -9, -9};
        const char* end = nullptr;
        EXPECT_EQ(ParseSvgNumbers(c.text, values, c.count, &end), c.status) << c.text;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_DOUBLE_EQ(values[i], c.expected[i]) << c.text;
        EXPECT_EQ(end, c.text + c.endOffset) << c.text;
    }
}

TEST(SvgNumberLists, ZeroCountReadsNothing)
{
    const char* text = "1 2";
    const char* end = nullptr;
    double value = -1;
    EXPECT_EQ(ParseSvgNumbers(text, &value, 0, &end), 0);
    EXPECT_EQ(end, text);
    EXPECT_EQ(value, -1);
    // A negative count acts like zero, and the end pointer may be null.
    EXPECT_EQ(ParseSvgNumbers(text, &value, -3, nullptr), 0);
}

TEST(SvgNumberLists, VerticalTabIsNotWhiteSpace)
{
    const char* text = " \v 1";
    const char* cursor = text;
    SkipSvgSpace(cursor);
    EXPECT_EQ(cursor, text + 1);
    const char* mixed = ", ,\v,";
    cursor = mixed;
    SkipSvgSpaceOrChar(cursor, ',');
    EXPECT_EQ(cursor, mixed + 3);
    const char* parens = "((( 1";
    cursor = parens;
    // Skips the given character only, so it stops at the space after three parentheses.
    SkipSvgChar(cursor, '(');
    EXPECT_EQ(cursor, parens + 3);
}

TEST(SvgNumberLists, OpenListGrowsByDoubling)
{
    std::vector<double> values;
    int64_t count = -1;
    const char* end = nullptr;
    EXPECT_EQ(ParseAllSvgNumbers("", values, count, &end), 0);
    EXPECT_EQ(count, 0);
    // The vector's size is its capacity, five even for empty text; only count tells how many
    // values are valid.
    EXPECT_EQ(values.size(), 5u);

    const char* six = "1 2 3 4 5 6";
    EXPECT_EQ(ParseAllSvgNumbers(six, values, count, &end), 0);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(values.size(), 10u);
    EXPECT_EQ(end, six + 11);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(values[i], i + 1.0);

    const char* units = "10px 20px";
    // The unit stops the list without an error, so 20 is never reached. The vector is reused and
    // filled from its start again.
    EXPECT_EQ(ParseAllSvgNumbers(units, values, count, &end), 0);
    EXPECT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(values[0], 10.0);
    EXPECT_EQ(end, units + 2);
}

TEST(SvgNumberLists, OpenListIsBounded)
{
    std::string text;
    text.reserve(static_cast<size_t>(kDV_SvgOpenListLimit) * 2 + 8);
    for (int64_t i = 0; i < kDV_SvgOpenListLimit + 10; ++i)
        text += "1,";
    std::vector<double> values;
    int64_t count = 0;
    EXPECT_EQ(ParseAllSvgNumbers(text.c_str(), values, count, nullptr), 1);
    EXPECT_LE(static_cast<int64_t>(values.size()), kDV_SvgOpenListLimit);
    EXPECT_EQ(count, static_cast<int64_t>(values.size()));
    // Doubling from 5 first passes 600000 at 655360, so the list has to grow that far before it is
    // refused.
    EXPECT_GT(count, 600000);
}

TEST(SvgNumberLists, NumbersIgnoreTheLocale)
{
    // Needs a name to live until the end of the test; an unnamed temporary would restore the
    // locale before the parse.
    vrimtest::ScopedCommaLocale comma;
    double values[2] = {0, 0};
    EXPECT_EQ(ParseSvgNumbers("2.5,3.75", values, 2, nullptr), 0);
    EXPECT_DOUBLE_EQ(values[0], 2.5);
    EXPECT_DOUBLE_EQ(values[1], 3.75);
}

}  // namespace svg_number_lists_test

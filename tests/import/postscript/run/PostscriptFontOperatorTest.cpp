// Font and text operators: operands consumed, nothing shown, fixed cache figures.
#include "PostscriptRunSupport.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"

#include <gtest/gtest.h>

namespace postscript_font_operator_test {

namespace {

// A row's program runs on a fresh record, so the cache limit set by one row cannot reach the next.
// Stack text, answer and error number are then compared.
struct FontCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    int64_t error;
};

std::ostream& operator<<(std::ostream& out, const FontCase& c)
{
    return out << c.program;
}

class PostscriptFontProgramTest : public ::testing::TestWithParam<FontCase>
{
};

TEST_P(PostscriptFontProgramTest, LeavesTheStack)
{
    const FontCase& c = GetParam();
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

// findfont pushes null for a font, and scalefont and makefont pass null on. stringwidth pushes no
// width, so the pop after it takes the 7 below. setcacheparams takes four objects whatever they
// are, so it may remove the mark or leave it. In the roll rows the limit, on top, goes under the
// other six figures and six pops uncover it: 7.9 is cut to 7, and a name counts as 0.
const FontCase kFontCases[] = {
    {"1 /Helvetica findfont 12 scalefont setfont", "1", true, 0},
    {"/F 5 definefont", "null", true, 0},
    {"/F findfont [1 0 0 1 0 0] makefont", "null", true, 0},
    {"/F findfont setfont currentfont", "null", true, 0},
    {"9 (Hi) show", "9", true, 0},
    {"10 20 (Hi) ashow", "", true, 0},
    {"20 (Hi) ashow", "", false, 3},
    {"1 2 3 (x) widthshow 1 2 3 4 5 (x) awidthshow", "", true, 0},
    {"1 2 3 4 5 awidthshow", "", false, 3},
    {"8 (abc) stringwidth", "8", true, 0},
    {"7 (abc) stringwidth pop", "", true, 0},
    {"{ 99 } (ab) kshow { 98 } (ab) cshow", "", true, 0},
    {"FontDirectory StandardEncoding 1", "1", true, 0},
    {"cachestatus", "1000 10000 1101 11001 1202 12002 13003", true, 0},
    {"5000 setcachelimit cachestatus", "1000 10000 1101 11001 1202 12002 5000", true, 0},
    {"7.9 setcachelimit cachestatus 7 1 roll 6 {pop} repeat", "7", true, 0},
    {"/x setcachelimit cachestatus 7 1 roll 6 {pop} repeat", "0", true, 0},
    {"setcachelimit", "", false, 3},
    {"1 mark 2 3 4 setcacheparams", "1", true, 0},
    {"mark 1 2 3 4 setcacheparams", "-mark-", true, 0},
    {"1 2 3 4 5 6 setcachedevice", "", true, 0},
    {"0 /a (b) 3 4 5 6 7 8 9 10 setcachedevice2", "0", true, 0},
    {"2 3 4 5 6 7 8 9 10 setcachedevice2", "", false, 3},
    {"(ab) true charpath", "", true, 0},
    {"(a) [1] xshow (a) [1 2] xyshow (a) [1] yshow", "", true, 0},
    {"fontmatrixkludge", "[0.001 0.0 0.0 0.001 0.0 0.0]", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Programs, PostscriptFontProgramTest, ::testing::ValuesIn(kFontCases));

TEST(PostscriptFontOperators, CachestatusOnAFreshRecordEndsWithTheDefaultLimit)
{
    PostscriptRunner runner;
    EXPECT_EQ(runner.Vm().m_nCacheLimit, 13003);
    ASSERT_TRUE(runner.RunProgram("12 setcachelimit"));
    // The limit is kept in the record and can still be read after the run has ended.
    EXPECT_EQ(runner.Vm().m_nCacheLimit, 12);
}

TEST(PostscriptFontOperators, FontMatrixArraysAreDistinct)
{
    PostscriptRunner runner;
    // The put goes through the duplicate into the second array. The first keeps its 0.001, so each
    // call must build a new array and not hand out a shared one.
    ASSERT_TRUE(runner.RunProgram("fontmatrixkludge fontmatrixkludge dup 0 5 put"));
    EXPECT_EQ(runner.Stack(), "[0.001 0.0 0.0 0.001 0.0 0.0] [5 0.0 0.0 0.001 0.0 0.0]");
}

TEST(PostscriptFontOperators, CharpathLeavesTheCurrentPath)
{
    PostscriptRunner runner;
    // charpath consumes the string and the boolean but adds no outline and no advance, so the
    // point is still where lineto left it.
    ASSERT_TRUE(runner.RunProgram("0 0 moveto 5 5 lineto (ab) true charpath currentpoint"));
    EXPECT_EQ(runner.Stack(), "5.0 5.0");
}

}  // namespace

}  // namespace postscript_font_operator_test

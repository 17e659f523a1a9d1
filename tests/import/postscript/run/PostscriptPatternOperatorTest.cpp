// Form and pattern operators: the pattern matrix, setpattern and what eofill then hands over.
#include "PostscriptRunSupport.h"

#include "import/postscript/CDV_PostscriptParser_Gradient.h"
#include "import/postscript/internal/CDV_PostscriptVM_DictPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace postscript_pattern_operator_test {

namespace {

// Leaves a pattern dictionary with a red to blue axial shading on the stack. The space at the end
// matters: the tests append a matrix and makepattern directly to this text.
const char* const kAxial =
    "<< /PatternType 2 /Shading << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] "
    "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >> >> ";

// Null when the top object is not a pattern, hence the assertion after each call. The pointer is
// borrowed from the operand stack and is good only while the object stays there.
CDV_PostscriptVM_Object_DictPattern* TopPattern(PostscriptRunner& runner)
{
    return dynamic_cast<CDV_PostscriptVM_Object_DictPattern*>(runner.Vm().m_OperandStack.Peek(0));
}

TEST(PostscriptPatternOperators, IdentityMatrixGivesTheCurrentMatrix)
{
    PostscriptRunner runner;
    ASSERT_TRUE(runner.RunProgram(std::string(kAxial) + "[1 0 0 1 0 0] makepattern"));
    CDV_PostscriptVM_Object_DictPattern* pattern = TopPattern(runner);
    ASSERT_NE(pattern, nullptr);
    // The matrix is stored in nine values, with the shift at indexes 6 and 7.
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(pattern->m_Matrix[i], identity[i]) << i;
    EXPECT_EQ(pattern->m_nPatternType, 2);
    // Must stop the test on null, because the next line reads through the pointer.
    ASSERT_NE(pattern->m_pShading, nullptr);
    EXPECT_EQ(pattern->m_pShading->m_nShadingType, 2);
}

TEST(PostscriptPatternOperators, TheOperandMatrixFollowsTheCurrentMatrix)
{
    PostscriptRunner runner;
    ASSERT_TRUE(runner.RunProgram(std::string("2 2 scale ") + kAxial + "[1 0 0 1 10 0] makepattern"));
    CDV_PostscriptVM_Object_DictPattern* pattern = TopPattern(runner);
    ASSERT_NE(pattern, nullptr);
    // The current matrix acts first and the operand after it, so x goes to 2x+10 and the shift
    // stays 10 instead of being doubled.
    const double expected[9] = {2, 0, 0, 0, 2, 0, 10, 0, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(pattern->m_Matrix[i], expected[i]) << i;
}

TEST(PostscriptPatternOperators, TilingPatternsKeepTheirParameters)
{
    PostscriptRunner runner;
    ASSERT_TRUE(runner.RunProgram("<< /PatternType 1 /PaintType 1 /TilingType 2 /XStep 5 /YStep 7 "
                                  "/BBox [0 0 5 7] /PaintProc { pop } >> [1 0 0 1 0 0] makepattern"));
    CDV_PostscriptVM_Object_DictPattern* pattern = TopPattern(runner);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->m_nPatternType, 1);
    EXPECT_EQ(pattern->m_nTilingType, 2);
    EXPECT_EQ(pattern->m_dXStep, 5.0);
    EXPECT_EQ(pattern->m_dYStep, 7.0);
    // The box is kept as integers, unlike the steps, which are doubles.
    EXPECT_EQ(pattern->m_BBox, (std::vector<int64_t>{0, 0, 5, 7}));
    // makepattern only stores the procedure. Its pop is not run here.
    EXPECT_NE(pattern->m_pPaintProc, nullptr);
}

struct PatternCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    int64_t error;
};

// Lets GoogleTest name the failing program in its output.
std::ostream& operator<<(std::ostream& out, const PatternCase& c)
{
    return out << c.program;
}

class PostscriptPatternProgramTest : public ::testing::TestWithParam<PatternCase>
{
};

TEST_P(PostscriptPatternProgramTest, LeavesTheStack)
{
    const PatternCase& c = GetParam();
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

// The matrix is popped and checked first: with five elements, or with a number in its place, the
// dictionary is still on the stack when the error comes. An operand that is no dictionary is
// popped too, so that row ends empty. An unusable PatternType is no error, but the result stays a
// plain dictionary. setpattern drops an operand that is no pattern without complaint.
const PatternCase kPatternCases[] = {
    {"<< /PatternType 2 >> [1 0 0 1 0] makepattern", "-dict-", false, 6},
    {"<< >> 5 makepattern", "-dict-", false, 2},
    {"1 [1 0 0 1 0 0] makepattern", "", false, 2},
    {"[1 0 0 1 0 0] makepattern", "", false, 3},
    {"makepattern", "", false, 3},
    {"<< /PatternType /x >> [1 0 0 1 0 0] makepattern type", "/dicttype", true, 0},
    {"5 setpattern 1", "1", true, 0},
    {"<< >> setpattern 1", "1", true, 0},
    {"setpattern", "", false, 3},
    {"7 execform", "7", true, 0},
    {"execform", "", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Programs, PostscriptPatternProgramTest, ::testing::ValuesIn(kPatternCases));

// What eofill hands over: a gradient for a current pattern, a colour otherwise.
struct PaintLog
{
    std::vector<std::string> m_Calls;
};

// The user pointer comes first here and last in OnGradient; in both it is the log set as
// m_pUserData.
void OnColor(void* user, double, double, double)
{
    static_cast<PaintLog*>(user)->m_Calls.push_back("color");
}
void OnGradient(CDV_PostscriptParser_Gradient* gradient, void* user)
{
    static_cast<PaintLog*>(user)->m_Calls.push_back("gradient");
    // The callback owns the gradient it receives, so it has to delete it.
    delete gradient;
}

// The first string is the program text between makepattern and the path, the second the one call
// expected from eofill.
class PostscriptSetPatternTest : public ::testing::TestWithParam<std::pair<const char*, const char*>>
{
};

TEST_P(PostscriptSetPatternTest, EofillHandsThePaint)
{
    PostscriptRunner runner;
    PaintLog log;
    runner.Vm().m_pUserData = &log;
    // Only the colour and gradient callbacks are set. The path itself is not logged, which is why
    // exactly one entry is expected.
    runner.Vm().m_pfnSetColor = OnColor;
    runner.Vm().m_pfnGradient = OnGradient;
    ASSERT_TRUE(runner.RunProgram(std::string(kAxial) + "[1 0 0 1 0 0] makepattern " + GetParam().first +
                                  " 0 0 moveto 10 0 lineto 10 10 lineto eofill"));
    // One entry means that eofill hands over either a gradient or a colour, not both. It also
    // guards the access to the first element below.
    ASSERT_EQ(log.m_Calls.size(), 1u);
    EXPECT_EQ(log.m_Calls[0], GetParam().second);
}

// The pattern paints only when it was set and nothing replaced it: a later setgray goes back to a
// colour, and "5 setpattern" leaves the colour in force.
INSTANTIATE_TEST_SUITE_P(Paint, PostscriptSetPatternTest,
                         ::testing::Values(std::make_pair("setpattern", "gradient"),
                                           std::make_pair("pop", "color"),
                                           std::make_pair("setpattern 0 setgray", "color"),
                                           std::make_pair("pop 5 setpattern", "color")));

}  // namespace

}  // namespace postscript_pattern_operator_test

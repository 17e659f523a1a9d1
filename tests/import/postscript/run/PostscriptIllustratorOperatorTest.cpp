// Illustrator operators: paths, colours and painting through the record's callbacks, and the
// entries that are consumed and dropped.
#include "PostscriptRunSupport.h"

#include "import/postscript/internal/CDV_PostscriptVM_IllustratorOperators.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace postscript_illustrator_operator_test {

namespace {

// Uses the same number format as the runner's support code, so that expected strings such as "0.5"
// and "1" match.
std::string Number(double v)
{
    return ShowPostscriptNumber(v);
}

std::string Describe(const CDV_PostscriptVM_Path& path)
{
    return DescribePostscriptPath(path);
}

// The callbacks' calls, one line each.
struct CallLog
{
    std::vector<std::string> m_Calls;
    // The compound value of each filled path as it was on entry to OnFill, before the callback
    // advances it.
    std::vector<int64_t> m_Compounds;
};

// The callbacks are plain function pointers, so the log reaches them as the user pointer and has
// to be cast back.
void OnColor(void* user, double r, double g, double b)
{
    static_cast<CallLog*>(user)->m_Calls.push_back("color " + Number(r) + " " + Number(g) + " " + Number(b));
}
void OnFill(CDV_PostscriptVM_Path* path, void* user)
{
    static_cast<CallLog*>(user)->m_Calls.push_back("fill " + Describe(*path));
    // As the importer does: each path painted inside a compound path advances the counter.
    static_cast<CallLog*>(user)->m_Compounds.push_back(path->GetCompound());
    // Zero means outside a compound path and must stay zero, or later single paths would count as
    // parts of one.
    if (path->GetCompound() != 0)
        path->SetCompoundCounter(path->GetCompound() + 1);
}
void OnStroke(CDV_PostscriptVM_Path* path, void* user)
{
    static_cast<CallLog*>(user)->m_Calls.push_back("stroke " + Describe(*path));
}

using Calls = std::vector<std::string>;

// Hooks the three callbacks of one record to a log, so that a test can check which calls a program
// makes and in what order. Runner and log live through the whole test, so a second Run adds to the
// same log unless it is cleared.
class PostscriptIllustratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDV_PostscriptVM& vm = m_Runner.Vm();
        vm.m_pUserData = &m_Log;
        vm.m_pfnSetColor = OnColor;
        vm.m_pfnFillPath = OnFill;
        vm.m_pfnStrokePath = OnStroke;
    }
    bool Run(const std::string& program) { return m_Runner.RunProgram(program); }
    CDV_PostscriptVM_Object_GState* State() { return m_Runner.Vm().m_GStateStack.GetCurrentGState(); }

    PostscriptRunner m_Runner;
    CallLog m_Log;
};

TEST_F(PostscriptIllustratorTest, OpenAndClosedStrokes)
{
    EXPECT_TRUE(Run("0 0 m 10 0 l 10 10 l S"));
    EXPECT_EQ(m_Log.m_Calls, (Calls{"color 0 0 0", "stroke (0,0 10,0 10,10)"}));
    m_Log.m_Calls.clear();
    // The lower-case s closes the path first, which adds the start point and the z. It also
    // empties the path, so the S that follows strokes nothing but still makes its two calls.
    EXPECT_TRUE(Run("0 0 m 10 0 l 10 10 l s 1 0 0 XA S"));
    EXPECT_EQ(m_Log.m_Calls, (Calls{"color 0 0 0", "stroke (0,0 10,0 10,10 0,0 z)", "color 1 0 0", "stroke "}));
}

TEST_F(PostscriptIllustratorTest, CloseAndFillHandsTheFillColourFirst)
{
    // Yellow ink alone converts to red 1, green 1, blue 0. The f closes the path before filling
    // it.
    EXPECT_TRUE(Run("0 0 1 0 k 0 0 m 10 0 l 10 10 l f"));
    EXPECT_EQ(m_Log.m_Calls, (Calls{"color 1 1 0", "fill (0,0 10,0 10,10 0,0 z)"}));
}

TEST_F(PostscriptIllustratorTest, FillAndStrokeHandTheirColoursInTurn)
{
    // The fill must leave the path in place, since b hands the same closed path to the stroke
    // after it.
    EXPECT_TRUE(Run("0.5 g 1 0 0 XA 0 0 m 4 0 l 4 4 l b"));
    EXPECT_EQ(m_Log.m_Calls, (Calls{"color 0.5 0.5 0.5", "fill (0,0 4,0 4,4 0,0 z)", "color 1 0 0",
                                    "stroke (0,0 4,0 4,4 0,0 z)"}));
    m_Log.m_Calls.clear();
    EXPECT_TRUE(Run("0 0 m 4 0 l B N 0 0 m 1 1 l n"));
    // Both colours are black again although the first program set them, so they do not carry over
    // to a new run. The capital B leaves the path open, and N and n make no calls.
    EXPECT_EQ(m_Log.m_Calls, (Calls{"color 0 0 0", "fill (0,0 4,0)", "color 0 0 0", "stroke (0,0 4,0)"}));
}

TEST_F(PostscriptIllustratorTest, FillOnAnEmptyPathStillCalls)
{
    EXPECT_TRUE(Run("F"));
    EXPECT_EQ(m_Log.m_Calls, (Calls{"color 0 0 0", "fill "}));
}

TEST_F(PostscriptIllustratorTest, CurvesTakeTheirControlPointsFromTheName)
{
    // With v the current point (10, 10) serves as the first control point; with y the end point
    // (30, 30) serves as the second. Only c names both, and starred points are control points.
    EXPECT_TRUE(Run("10 10 m 20 20 30 30 v 20 20 30 30 y 1 2 3 4 5 6 c F"));
    EXPECT_EQ(m_Log.m_Calls, (Calls{"color 0 0 0",
                                    "fill (10,10 10,10* 20,20* 30,30 20,20* 30,30* 30,30 1,2* 3,4* 5,6)"}));
}

TEST_F(PostscriptIllustratorTest, LineWithoutASubpathOnlyMovesTheCurrentPoint)
{
    EXPECT_TRUE(Run("5 6 l currentpoint F"));
    EXPECT_EQ(m_Runner.Stack(), "5.0 6.0");
    EXPECT_EQ(m_Log.m_Calls, (Calls{"color 0 0 0", "fill "}));
}

TEST_F(PostscriptIllustratorTest, CompoundFlagIsSetAndClearedOnlyByItsOperators)
{
    // The first fill sees 0. After *u the flag is 1, and the fill callback raises it to 2; neither
    // S nor N changes it, so the next fill sees 2. A second *u starts again at 1, and *U brings it
    // back to 0.
    EXPECT_TRUE(Run("0 0 m f *u 0 0 m f 0 0 m S N 0 0 m f *u 0 0 m f *U 0 0 m f"));
    EXPECT_EQ(m_Log.m_Compounds, (std::vector<int64_t>{0, 1, 2, 1, 0}));
}

TEST_F(PostscriptIllustratorTest, PaintingWithoutCallbacksOnlyClearsThePath)
{
    // The callbacks are optional: painting must test them for null, and still run on to the 7.
    CDV_PostscriptVM& vm = m_Runner.Vm();
    vm.m_pfnSetColor = nullptr;
    vm.m_pfnFillPath = nullptr;
    vm.m_pfnStrokePath = nullptr;
    EXPECT_TRUE(Run("0 0 m 1 1 l b 7"));
    EXPECT_EQ(m_Runner.Stack(), "7");
    EXPECT_TRUE(m_Log.m_Calls.empty());
}

// A row sets colours in a program and gives the log lines expected for fill and stroke. An
// operator is thus also checked for leaving the other colour alone, which is black by default.
struct ColorCase
{
    const char* program;
    const char* fill;    // the colour handed before the fill
    const char* stroke;  // the colour handed before the stroke
};

std::ostream& operator<<(std::ostream& out, const ColorCase& c)
{
    return out << c.program;
}

class PostscriptIllustratorColorTest : public ::testing::TestWithParam<ColorCase>
{
};

TEST_P(PostscriptIllustratorColorTest, SetsTheColourOfItsCase)
{
    const ColorCase& c = GetParam();
    PostscriptRunner runner;
    CallLog log;
    runner.Vm().m_pUserData = &log;
    runner.Vm().m_pfnSetColor = OnColor;
    // The B added at the end makes the record hand over the fill colour and then the stroke
    // colour. The paint callbacks stay unset, so the log holds these two lines only.
    ASSERT_TRUE(runner.RunProgram(std::string(c.program) + " B"));
    EXPECT_EQ(log.m_Calls, (Calls{c.fill, c.stroke}));
}

// Lower-case names set the fill and capitals the stroke, and the last setter wins whatever its
// colour space. For "0.5 0.5 0 0.5 k" red is 1 - (0.5 * 0.5 + 0.5) = 0.25 and blue is 1 - 0.5. RGB
// values are not clamped: 2 and -1 arrive as given.
const ColorCase kColorCases[] = {
    {"0 0 0 1 k", "color 0 0 0", "color 0 0 0"},
    {"0 0 0 0 K", "color 0 0 0", "color 1 1 1"},
    {"1 0 0 0 k", "color 0 1 1", "color 0 0 0"},
    {"0.5 0.5 0 0.5 k", "color 0.25 0.25 0.5", "color 0 0 0"},
    {"0.25 g 0.75 G", "color 0.25 0.25 0.25", "color 0.75 0.75 0.75"},
    {"0.1 0.2 0.3 Xa 2 -1 0 XA", "color 0.1 0.2 0.3", "color 2 -1 0"},
    {"0 0 0 0 K 0 0 1 0 k", "color 1 1 0", "color 1 1 1"},
    {"0.5 g 0 0 1 0 k", "color 1 1 0", "color 0 0 0"},
};

INSTANTIATE_TEST_SUITE_P(Colors, PostscriptIllustratorColorTest, ::testing::ValuesIn(kColorCases));

// The same kind of row for operators that are judged by their operands alone; no callbacks are set
// in these runs.
struct AiCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    int64_t error;
};

std::ostream& operator<<(std::ostream& out, const AiCase& c)
{
    return out << c.program;
}

class PostscriptIllustratorProgramTest : public ::testing::TestWithParam<AiCase>
{
};

TEST_P(PostscriptIllustratorProgramTest, LeavesTheStack)
{
    const AiCase& c = GetParam();
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

// Operands are taken from the top, so "9 0 /x 1 1 k" stops at the name with 9 and 0 untouched. A
// path operator short of operands, as in "1 l 5", ends the run without an error, and the 5 is
// never pushed. XI with a number in place of its matrix records error 2, yet the program goes on
// and pushes the 1.
const AiCase kAiCases[] = {
    {"0 0 1 k", "", false, 3},
    {"9 0 /x 1 1 k", "9 0", false, 2},
    {"(1) g", "", false, 2},
    {"1 2 Xa", "", false, 3},
    {"1 2 3 4 5 6 7 8 9 Lb LB Np 1", "1", true, 0},
    {"1 2 3 4 5 6 7 8 Lb", "", false, 3},
    {"(Layer 1) Ln 1", "1", true, 0},
    {"5 Ln", "", false, 2},
    {"Ln", "", false, 3},
    {"1 XR 2 D 3 A 4 Ap 5 Ar 6 O 7 R 8", "8", true, 0},
    {"XR", "", false, 3},
    {"R", "", false, 3},
    {"[1 0 0 1 0 0] 1 2 3 4 5 6 7 8 9 10 11 12 XI 1", "1", true, 0},
    {"0 1 2 3 4 5 6 7 8 9 10 11 12 XI 1", "1", true, 2},
    {"1 2 3 4 5 6 7 8 9 10 11 12 XI", "", false, 3},
    {"1 l 5", "", true, 0},
    {"1 2 3 4 5 c 5", "", true, 0},
    {"1 2 3 v 5", "", true, 0},
    {"h H *u *U 1", "1", true, 0},
    {"3 w 2 j 1 J 4 M [] 0 d 1 i currentlinewidth", "3.0", true, 0},
    {"(x) w", "", false, 2},
};

INSTANTIATE_TEST_SUITE_P(Programs, PostscriptIllustratorProgramTest, ::testing::ValuesIn(kAiCases));

TEST(PostscriptIllustratorOperators, SystemAiDictHoldsFortyFiveEntriesOneObjectEach)
{
    const std::vector<std::string>& names = PostscriptIllustratorOperatorNames();
    ASSERT_EQ(names.size(), 45u);
    // First and last name are pinned along with the count, so the order of the list matters too.
    EXPECT_EQ(names.front(), "Lb");
    EXPECT_EQ(names.back(), "R");
    // No runner is made here, so the operators have to be registered explicitly before Populate
    // looks them up.
    InstallPostscriptIllustratorOperators();
    auto* dict = new CDV_PostscriptVM_Object_DictAi();
    ASSERT_TRUE(dict->Populate());
    EXPECT_EQ(dict->GetLength(), 45);
    for (const std::string& name : names)
    {
        CDV_PostscriptVM_Object* entry = dict->Get(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->m_nKind, kPostscriptKindOperator) << name;
        EXPECT_EQ(entry->m_Text, name);
    }
    // Names differ by case, so c and C must not end up sharing one object.
    EXPECT_NE(dict->Get("c"), dict->Get("C"));
    dict->Release();
}

}  // namespace

}  // namespace postscript_illustrator_operator_test

// The painting side of the interpreter: path construction and clipping, graphics state and
// colour, matrices and painting, run through programs; what reaches the paint client is
// recorded in call order.
#include "PostscriptRunSupport.h"

#include "import/postscript/CDV_PostscriptPaintClient.h"
#include "import/postscript/CDV_PostscriptParser_Gradient.h"
#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/internal/CDV_PostscriptVM_DictPattern.h"
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"
#include "import/postscript/internal/CDV_PostscriptVM_Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace postscript_painting_test {

namespace {

// One program with everything it must leave behind. The stack is compared after failed runs too,
// so a failing row also fixes which operands were taken: "5 setgstate" ends with an empty stack,
// while "5 currentgstate" keeps its 5.
struct ProgramCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    // 0 when the run succeeds. In these tables 2 goes with an operand of the wrong kind, 3 with
    // too few operands and 6 with a matrix array that is too short.
    int64_t error;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its program text
// instead of raw bytes. Argument-dependent lookup finds it only while it stays in the namespace of
// ProgramCase.
std::ostream& operator<<(std::ostream& out, const ProgramCase& c)
{
    return out << c.program;
}

// Holds no state: the tables for paths, graphics, matrices and painting all share the one test
// body below, and every case builds its own runner.
class PostscriptPaintingProgramTest : public ::testing::TestWithParam<ProgramCase>
{
};

TEST_P(PostscriptPaintingProgramTest, LeavesTheStack)
{
    const ProgramCase& c = GetParam();
    // A new runner for each case, so no path, matrix or colour carries over between rows. No paint
    // client is attached, so painting operators are judged by their stack effect alone.
    PostscriptRunner runner;
    // The checks do not stop at the first mismatch, so a wrong answer still reports the error code
    // and the stack that explain it.
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

// Points come back in user space whatever the matrix: under "2 2 scale 10 20 translate" the box is
// still 0 -5 5 9. Strings are read as numbers and names count as 0. A path operator short of
// operands leaves an empty stack without the later 9, yet answers true with error 0. For arcto,
// the corner at (100,0) is a right angle, so with radius 50 the tangent points lie 50 away on each
// side: (50,0) and (100,50).
const ProgramCase kPathCases[] = {
    {"5 5 moveto 1 2 rmoveto currentpoint", "6.0 7.0", true, 0},
    {"0 0 moveto 10 0 rlineto 0 10 rlineto currentpoint", "10.0 10.0", true, 0},
    {"0 0 moveto 1 1 2 2 3 4 rcurveto currentpoint", "3.0 4.0", true, 0},
    {"9 10 moveto 1 2 3 4 5 6 curveto closepath currentpoint", "5.0 6.0", true, 0},
    {"/a /b moveto currentpoint", "0.0 0.0", true, 0},
    {"(12) (5) moveto currentpoint", "12.0 5.0", true, 0},
    {"2 2 scale 5 5 moveto 1 1 scale currentpoint", "5.0 5.0", true, 0},
    {"currentpoint", "0.0 0.0", true, 0},
    {"0 0 moveto 100 100 lineto pathbbox", "0.0 0.0 100.0 100.0", true, 0},
    {"2 2 scale 10 20 translate 0 0 moveto 5 -5 lineto 1 1 2 2 3 9 curveto pathbbox", "0.0 -5.0 5.0 9.0", true, 0},
    {"newpath pathbbox", "0.0 0.0 0.0 0.0", true, 0},
    {"7 {} {} {} {} pathforall", "7 {} {} {} {}", true, 0},
    {"1 2 3 4 5 curveto 9", "", true, 0},
    {"1 moveto 9", "", true, 0},
    {"lineto 9", "", true, 0},
    {"flattenpath reversepath strokepath clippath initclip clip eoclip newpath 1", "1", true, 0},
    // The arc family draws: the current point ends where the arc does.
    {"10 20 moveto 0 0 5 0 360 arc currentpoint", "5.0 0.0", true, 0},
    {"0 0 10 0 90 arc currentpoint", "0.0 10.0", true, 0},
    {"0 0 10 90 0 arcn currentpoint", "10.0 0.0", true, 0},
    {"0 0 moveto 100 0 100 100 50 arcto", "50.0 0.0 100.0 50.0", true, 0},
    {"0 0 moveto 100 0 100 100 50 arct currentpoint", "100.0 50.0", true, 0},
    {"1 2 3 4 5 arcto", "1.0 2.0 1.0 2.0", true, 0},
    {"1 2 3 4 arc 9", "", true, 0},
};
// The first argument must differ for each table instantiated on this suite, because it becomes
// part of the test names.
INSTANTIATE_TEST_SUITE_P(Path, PostscriptPaintingProgramTest, ::testing::ValuesIn(kPathCases));

// In the device and indexed rows setcolor takes as many operands as the current space has
// components, so Indexed uses the 5 and leaves the 4, and DeviceRGB with two operands fails with
// 3. Operands are popped from the top: in "1 (x) 0 setrgbcolor" the 0 and the string are gone when
// the error comes, and the 1 stays. Hue 1 is the same red as hue 0. A gstate object keeps its own
// copy of the colour until currentgstate overwrites it.
const ProgramCase kGraphicsCases[] = {
    {"1 0 0 setrgbcolor currenthsbcolor", "0.0 1.0 1.0", true, 0},
    {"0 1 1 sethsbcolor currentrgbcolor", "1.0 0.0 0.0", true, 0},
    {"1 1 1 sethsbcolor currentrgbcolor", "1.0 0.0 0.0", true, 0},
    {"0 0 0 setrgbcolor currentcmykcolor", "0.0 0.0 0.0 1.0", true, 0},
    {"1 1 1 setrgbcolor currentcmykcolor", "0.0 0.0 0.0 0.0", true, 0},
    {"1 0 0 setrgbcolor currentcmykcolor", "0.0 1.0 1.0 0.0", true, 0},
    {"0 0 0 0.5 setcmykcolor currentgray", "0.5", true, 0},
    {"/DeviceRGB setcolorspace currentcolorspace", "[/DeviceRGB 0.0 0.0 0.0]", true, 0},
    {"/DeviceCMYK setcolorspace 0 1 0 0 setcolor currentrgbcolor", "1.0 0.0 1.0", true, 0},
    {"/DeviceCMYK setcolorspace 0 1 0 0 setcolor currentcolor", "[0.0 1.0 0.0 0.0]", true, 0},
    {"/DeviceGray setcolorspace 0.25 setcolor currentcolor", "[0.25]", true, 0},
    {"/Pattern setcolorspace 0.5 setgray 7 /p setcolor currentgray", "0.5", true, 0},
    {"[/Indexed /DeviceRGB 1 <00>] setcolorspace 4 5 setcolor", "4", true, 0},
    {"/DeviceRGB setcolorspace 1 2 setcolor", "", false, 3},
    {"0.2 setgray gsave 0.7 setgray grestore currentgray", "0.2", true, 0},
    {"grestore grestore 1", "1", true, 0},
    {"gsave gsave 0.5 setgray grestoreall currentgray", "0.0", true, 0},
    {"0.5 setgray gstate 0 setgray setgstate currentgray", "0.5", true, 0},
    {"gstate 0.5 setgray currentgstate 0 setgray setgstate currentgray", "0.5", true, 0},
    {"5 currentgstate", "5", false, 2},
    {"5 setgstate", "", false, 2},
    {"7 setlinecap 3 setlinejoin -2 setlinewidth currentlinecap currentlinejoin currentlinewidth", "7.0 3.0 -2.0",
     true, 0},
    {"2.9 setlinecap currentlinecap", "2.0", true, 0},
    {"3 setmiterlimit 0.5 setflat currentmiterlimit currentflat", "3.0 0.5", true, 0},
    {"(x) setlinewidth", "", false, 2},
    {"setlinewidth", "", false, 3},
    {"1 0 0 setrgbcolor 1 (x) 0 setrgbcolor currentrgbcolor", "1", false, 2},
    {"[3 4] 1 setdash currentdash", "[] 0", true, 0},
    {"5 1 setdash", "", false, 2},
    {"true setstrokeadjust currentstrokeadjust 0 setstrokeadjust currentstrokeadjust", "true false", true, 0},
    {"1 setoverprint", "", false, 2},
    {"2 2 scale 0.5 setgray 3 setlinewidth initgraphics currentgray currentlinewidth matrix currentmatrix",
     "0.0 1.0 [1.0 0.0 0.0 1.0 0.0 0.0]", true, 0},
    {"currentblackgeneration length currentundercolorremoval length", "0 0", true, 0},
};
INSTANTIATE_TEST_SUITE_P(Graphics, PostscriptPaintingProgramTest, ::testing::ValuesIn(kGraphicsCases));

// The latest operator acts first on a point: translate then scale sends (1,1) to 1*2+100 = 102,
// while scale then translate gives (1+100)*2 = 202. With a matrix operand, translate, scale and
// rotate overwrite that array and leave the current matrix alone, so the old contents [2 0 0 2 5
// 5] do not matter. The 6.123233996e-17 is the cosine of 90 degrees in double precision, since
// pi/2 has no exact value.
const ProgramCase kMatrixCases[] = {
    {"100 200 translate 2 2 scale 1 1 transform", "102.0 202.0", true, 0},
    {"2 2 scale 100 200 translate 1 1 transform", "202.0 402.0", true, 0},
    {"100 200 translate 2 2 scale 102 202 itransform", "1.0 1.0", true, 0},
    {"10 10 translate 3 4 dtransform", "3.0 4.0", true, 0},
    {"2 4 scale 6 8 idtransform", "3.0 2.0", true, 0},
    {"10 20 matrix translate matrix currentmatrix", "[1.0 0.0 0.0 1.0 10.0 20.0] [1.0 0.0 0.0 1.0 0.0 0.0]",
     true, 0},
    {"10 20 [2 0 0 2 5 5] translate", "[1.0 0.0 0.0 1.0 10.0 20.0]", true, 0},
    {"3 4 matrix scale", "[3.0 0.0 0.0 4.0 0.0 0.0]", true, 0},
    {"90 matrix rotate 0 get", "6.123233996e-17", true, 0},
    {"[1 0 0 1 5 5] [2 0 0 2 0 0] matrix concatmatrix", "[2.0 0.0 0.0 2.0 10.0 10.0]", true, 0},
    {"[2 0 0 2 0 0] matrix invertmatrix", "[0.5 0.0 0.0 0.5 0.0 0.0]", true, 0},
    {"[0.05 0 0 0.05 0 0] matrix invertmatrix", "[0.05 0.0 0.0 0.05 0.0 0.0]", true, 0},
    {"[0.05 0 0 0.05 0 0] setmatrix 1 1 itransform", "0.05 0.05", true, 0},
    {"[1 2 3] currentmatrix", "", false, 6},
    {"5 currentmatrix", "", false, 2},
    {"1 2 [1 0 0 1 7 7] 3 setmatrix 0 0 transform", "1 2 7.0 7.0", true, 0},
    {"1 2 setmatrix", "", false, 2},
    {"[1 2] setmatrix", "", false, 6},
    {"5 5 translate matrix defaultmatrix", "[1.0 0.0 0.0 1.0 0.0 0.0]", true, 0},
    {"5 5 translate [2 0 0 2 0 0] concat 1 1 transform", "7.0 7.0", true, 0},
    {"5 5 translate initmatrix 1 1 transform", "1.0 1.0", true, 0},
    {"[9 9 9 9 9 9] identmatrix", "[1.0 0.0 0.0 1.0 0.0 0.0]", true, 0},
    {"1 [1 2] translate", "1", false, 6},
    {"translate", "", false, 3},
    {"5 translate", "", false, 3},
    {"1 2 [4 0 0 4 1 1] transform", "5.0 9.0", true, 0},
};
INSTANTIATE_TEST_SUITE_P(Matrix, PostscriptPaintingProgramTest, ::testing::ValuesIn(kMatrixCases));

// Painting succeeds with nobody listening, so these rows check how many operands each operator
// takes. The image row with three operands instead of five fails with 3.
const ProgramCase kPaintCases[] = {
    {"0 0 moveto 10 10 lineto fill stroke eofill erasepage 1", "1", true, 0},
    {"10 20 infill", "false", true, 0},
    {"[1 2] ineofill", "false", true, 0},
    {"[1 2] ufill [3] ueofill 1", "1", true, 0},
    {"ufill", "", false, 3},
    {"8 8 1 [8 0 0 8 0 0] {} image 1", "1", true, 0},
    {"1 8 8 8 [8 0 0 8 0 0] {} colorimage", "1", true, 0},
    {"8 8 true [8 0 0 8 0 0] {} imagemask 1", "1", true, 0},
    {"8 [8 0 0 8 0 0] {} image", "", false, 3},
    {"5 shfill", "", false, 2},
    {"shfill", "", false, 3},
};
INSTANTIATE_TEST_SUITE_P(Paint, PostscriptPaintingProgramTest, ::testing::ValuesIn(kPaintCases));

// ---------------------------------------------------------------------------------------------

// Records what reaches the client, one line a call; paths as their points.
class RecordingClient : public CDV_PostscriptPaintClient
{
public:
    // Numbers are written in the short form, so a black fill logs "color 0 0 0" where the operand
    // stack would show 0.0.
    void SetPaintColor(double r, double g, double b) override
    {
        m_Calls.push_back("color " + Number(r) + " " + Number(g) + " " + Number(b));
    }
    void FillPath(CDV_PostscriptVM_Path* path) override
    {
        // The path is turned into text during the call, because the painting operators empty it
        // once they are done.
        m_Calls.push_back("fill " + Describe(*path));
        // A copy, for the same reason: it lets a test look at the points in full precision after
        // the run.
        path->CopyTo(m_LastPath);
    }
    void StrokePath(CDV_PostscriptVM_Path* path) override { m_Calls.push_back("stroke " + Describe(*path)); }
    void ClipPath(CDV_PostscriptVM_Path* path) override { m_Calls.push_back("clip " + Describe(*path)); }
    // Takes ownership: the raw pointer goes into a unique_ptr and the gradient lives as long as
    // the client, so tests can inspect it after the run.
    void SetPendingGradient(CDV_PostscriptParser_Gradient* gradient) override
    {
        m_Calls.push_back("gradient");
        m_Gradients.emplace_back(gradient);
    }
    // Owns its gradient in the same way, but logs another word, so that shfill can be told from a
    // fill with a pattern.
    void PaintShading(CDV_PostscriptParser_Gradient* gradient) override
    {
        m_Calls.push_back("shading");
        m_Gradients.emplace_back(gradient);
    }
    void PaintImage(CDV_PostscriptParser_Image*) override { m_Calls.push_back("image"); }

    static std::string Number(double v) { return ShowPostscriptNumber(v); }
    static std::string Describe(const CDV_PostscriptVM_Path& path) { return DescribePostscriptPath(path); }

    // One list for every kind of call, so that comparing it checks the order between colours,
    // paths and gradients as well.
    std::vector<std::string> m_Calls;
    // Set by fills alone; strokes and clips leave it as it was.
    CDV_PostscriptVM_Path m_LastPath;
    std::vector<std::unique_ptr<CDV_PostscriptParser_Gradient>> m_Gradients;
};

class PostscriptPaintClientTest : public ::testing::Test
{
protected:
    // Runs before each test body, so the callbacks are in place before the first program. The
    // interpreter gets a plain pointer to the client, which the fixture owns.
    void SetUp() override { AttachPostscriptPaintClient(&m_Runner.Vm(), &m_Client); }
    bool Run(const std::string& program) { return m_Runner.RunProgram(program); }

    PostscriptRunner m_Runner;
    RecordingClient m_Client;
};

using Calls = std::vector<std::string>;

TEST_F(PostscriptPaintClientTest, AttachingFillsEveryCallbackAndNullRemovesThem)
{
    CDV_PostscriptVM& vm = m_Runner.Vm();
    EXPECT_EQ(GetPostscriptPaintClient(&vm), &m_Client);
    // The client is reached through separate function pointers, and attaching has to set all
    // seven; one left null would lose its kind of call without an error.
    EXPECT_TRUE(vm.m_pfnSetColor && vm.m_pfnFillPath && vm.m_pfnStrokePath && vm.m_pfnClipPath &&
                vm.m_pfnGradient && vm.m_pfnShading && vm.m_pfnImage);
    AttachPostscriptPaintClient(&vm, nullptr);
    EXPECT_EQ(GetPostscriptPaintClient(&vm), nullptr);
    // With the callbacks removed the program still succeeds, so painting does not depend on a
    // client being there.
    EXPECT_TRUE(Run("0 0 moveto 1 1 lineto fill"));
    EXPECT_TRUE(m_Client.m_Calls.empty());
}

TEST_F(PostscriptPaintClientTest, FillHandsTheFillColourThenTheDeviceSpacePath)
{
    // The matrix maps x to 2x+10 and y to 2y+20, so (0,0), (10,0) and (10,10) arrive as (10,20),
    // (30,20) and (30,40). closepath adds the starting point again and marks the subpath closed,
    // shown as z.
    EXPECT_TRUE(Run("10 20 translate 2 2 scale 0 0 moveto 10 0 rlineto 0 10 rlineto closepath fill"));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"color 0 0 0", "fill (10,20 30,20 30,40 10,20 z)"}));
}

TEST_F(PostscriptPaintClientTest, StrokeHandsTheStrokeColourAndClearsThePath)
{
    // The star marks control points. The fill after the stroke finds an empty path but still hands
    // over its colour and an empty "fill ", which shows that stroke cleared the path.
    EXPECT_TRUE(Run("0.5 setgray 0 0 moveto 1 2 3 4 5 6 curveto stroke fill"));
    EXPECT_EQ(m_Client.m_Calls,
              (Calls{"color 0.5 0.5 0.5", "stroke (0,0 1,2* 3,4* 5,6)", "color 0.5 0.5 0.5", "fill "}));
}

TEST_F(PostscriptPaintClientTest, StrokeAndFillEachHandTheirOwnColour)
{
    CDV_PostscriptVM& vm = m_Runner.Vm();
    CDV_PostscriptVM_Object_GState* gs = vm.m_GStateStack.GetCurrentGState();
    // The first argument chooses the colour: false sets the one for strokes, true the one for
    // fills. setgray in a program changes both, so the state is set directly here to make them
    // differ.
    gs->SetRgb(false, 1, 0, 0);
    gs->SetRgb(true, 0, 0, 1);
    CDV_PostscriptVM_Object_Operator_Stroke stroke;
    CDV_PostscriptVM_Object_Operator_EoFill eofill;
    gs->MoveTo(0, 0);
    gs->LineTo(1, 1);
    // The operators are executed without a program; each takes the path from the current graphics
    // state and empties it, so the second path starts afresh.
    EXPECT_TRUE(stroke.Execute(&vm));
    gs->MoveTo(0, 0);
    gs->LineTo(2, 2);
    EXPECT_TRUE(eofill.Execute(&vm));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"color 1 0 0", "stroke (0,0 1,1)", "color 0 0 1", "fill (0,0 2,2)"}));
    EXPECT_TRUE(gs->m_Path.GetSubPaths().empty());
}

TEST_F(PostscriptPaintClientTest, LinesBeforeAMoveAreDroppedAndTwoMovesKeepAOnePointSubpath)
{
    // Without a current point lineto and curveto add nothing, so the first two segments vanish.
    // The lone (0,0) stays as its own subpath when the second moveto comes. Each closepath appends
    // the start point, hence 7,7 twice at the end.
    EXPECT_TRUE(Run("5 5 lineto 1 2 3 4 5 6 curveto 0 0 moveto 7 7 moveto 8 8 lineto closepath closepath fill"));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"color 0 0 0", "fill (0,0)(7,7 8,8 7,7 7,7 z)"}));
}

TEST_F(PostscriptPaintClientTest, ClipHandsThePathAndClearsIt)
{
    // Were the path kept after clip, the second clip would also hold the first triangle. The
    // closing fill shows that eoclip empties it too.
    EXPECT_TRUE(Run("0 0 moveto 5 0 lineto 5 5 lineto clip 1 1 moveto 2 2 lineto eoclip fill"));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"clip (0,0 5,0 5,5)", "clip (1,1 2,2)", "color 0 0 0", "fill "}));
}

TEST_F(PostscriptPaintClientTest, AfterGSaveLinesNeedANewMoveAndGRestoreBringsThePathBack)
{
    // gsave copies the path, so the inner fill still paints (0,0 1,0), but the current point does
    // not go along and "2 0 lineto" is dropped. grestore brings back both the path and the point,
    // and the line to (3,0) extends it.
    EXPECT_TRUE(Run("0 0 moveto 1 0 lineto gsave 2 0 lineto fill grestore 3 0 lineto fill"));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"color 0 0 0", "fill (0,0 1,0)", "color 0 0 0", "fill (0,0 1,0 3,0)"}));
}

TEST_F(PostscriptPaintClientTest, ANonFiniteCoordinateKeepsThePathFromTheClient)
{
    // 1e308 times 10 overflows to infinity. The first fill hands over its colour but no path, and
    // the path is still cleared, so the next fill gets only its own two points. Under the infinite
    // scale clip makes no call at all, and the stroke after it finds an empty path.
    EXPECT_TRUE(Run("0 0 moveto 1e308 10 mul 0 lineto fill 0 0 moveto 1 1 lineto fill "
                    "1 1e308 10 mul scale 0 0 moveto 1 1 lineto clip stroke"));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"color 0 0 0", "color 0 0 0", "fill (0,0 1,1)", "color 0 0 0", "stroke "}));
}

TEST_F(PostscriptPaintClientTest, AColourThatIsNotFiniteGoesOverAsZero)
{
    // Red overflows to plus infinity and blue to minus infinity; both arrive as 0, while the
    // finite green keeps its 0.5.
    EXPECT_TRUE(Run("1e308 10 mul 0.5 1e308 -10 mul setrgbcolor 0 0 moveto 1 1 lineto fill"));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"color 0 0.5 0", "fill (0,0 1,1)"}));
}

TEST_F(PostscriptPaintClientTest, AFullCircleIsAClosedRingOfFourQuarterCurvesWithinTolerance)
{
    // Asserted, as the checks below read the path that this fill recorded.
    ASSERT_TRUE(Run("0 0 50 0 360 arc closepath fill"));
    const CDV_PostscriptVM_Path& path = m_Client.m_LastPath;
    ASSERT_EQ(path.GetSubPaths().size(), 1u);
    const auto& sub = *path.GetSubPaths()[0];
    EXPECT_EQ(sub.closed, 1);
    // One start point, three points for each of the four quarter curves and one more from
    // closepath: 14 in all.
    ASSERT_EQ(sub.points.size(), 1u + 4 * 3 + 1);
    // Sample every cubic piece and measure the distance from the centre.
    double worst = 0.0;
    // Neighbouring curves share an end point, so the step is 3 and i takes the values 0, 3, 6 and
    // 9. The point added by closepath, at index 13, belongs to no curve and is left out.
    for (size_t i = 0; i + 3 < sub.points.size(); i += 3)
    {
        const auto& p0 = sub.points[i];
        const auto& p1 = sub.points[i + 1];
        const auto& p2 = sub.points[i + 2];
        const auto& p3 = sub.points[i + 3];
        EXPECT_EQ(p1.control, 1);
        EXPECT_EQ(p2.control, 1);
        EXPECT_EQ(p3.control, 0);
        // 33 samples for each curve, both ends included.
        for (int k = 0; k <= 32; ++k)
        {
            const double t = k / 32.0, u = 1 - t;
            const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
            const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
            worst = std::max(worst, std::fabs(std::hypot(x, y) - 50.0));
        }
    }
    // A cubic can only approximate a circle; 0.05 is a thousandth of the radius.
    EXPECT_LT(worst, 0.05);
    EXPECT_NEAR(sub.points.front().x, 50.0, 1e-9);
    // The second to last point is the end of the fourth curve, the last one comes from closepath.
    // Checking this one proves that the arc itself returns to its start.
    EXPECT_NEAR(sub.points[sub.points.size() - 2].x, 50.0, 1e-9);
}

TEST_F(PostscriptPaintClientTest, AnArcStartsWithALineFromTheCurrentPoint)
{
    ASSERT_TRUE(Run("0 0 moveto 10 0 5 0 90 arc stroke"));
    ASSERT_EQ(m_Client.m_Calls.size(), 2u);
    // rfind with position 0 matches only at the beginning, so this is a prefix test. The arc has
    // centre (10,0) and radius 5, so it starts at (15,0), joined to the current point by a line.
    // The exact control points are left open, apart from the first one's x of 15.
    EXPECT_EQ(m_Client.m_Calls[1].rfind("stroke (0,0 15,0 15,", 0), 0u) << m_Client.m_Calls[1];
    // The arc ends at 90 degrees, which is (10,0+5).
    EXPECT_NE(m_Client.m_Calls[1].find(" 10,5)"), std::string::npos) << m_Client.m_Calls[1];
}

TEST_F(PostscriptPaintClientTest, APathPastItsPointLimitEndsTheRun)
{
    m_Runner.Vm().m_Limits.m_nMaxPathPoints = 100;
    // The loop would add 201 lines, but the limit of 100 ends the run while the path is being
    // built, so fill is never reached and the client hears nothing.
    EXPECT_FALSE(Run("0 0 moveto 0 1 200 { 0 lineto } for fill"));
    EXPECT_EQ(m_Runner.Error(), kPostscriptErrorLimit);
    EXPECT_EQ(m_Runner.Vm().m_LimitName, "path points");
    EXPECT_TRUE(m_Client.m_Calls.empty());
}

TEST_F(PostscriptPaintClientTest, CopyingAPathWithEveryGraphicsStateIsBounded)
{
    // 30 points copied by each gsave: the fourth copy passes 100.
    m_Runner.Vm().m_Limits.m_nMaxPathPoints = 100;
    // One moveto and 29 lines make 30 points. Three copies come to 90, which is allowed, so
    // "(after)" is pushed; the fourth gsave fails before "(reached)".
    EXPECT_FALSE(Run("0 0 moveto 0 1 28 { 0 lineto } for gsave gsave gsave (after) gsave (reached) fill"));
    EXPECT_EQ(m_Runner.Error(), kPostscriptErrorLimit);
    EXPECT_EQ(m_Runner.Vm().m_LimitName, "path points");
    EXPECT_EQ(m_Runner.Stack(), "(after)");
    // The copy that went over the limit is counted as well: 4 * 30 = 120.
    EXPECT_EQ(m_Runner.Vm().m_nCopiedPathPoints, 120);
}

TEST_F(PostscriptPaintClientTest, GStateCopiesCountToo)
{
    m_Runner.Vm().m_Limits.m_nMaxPathPoints = 100;
    // One moveto and 49 lines make 50 points. gstate copies them once and currentgstate again,
    // which gives exactly 100 and still passes; setgstate brings the count to 150 and fails.
    // Reaching the limit is allowed, passing it is not.
    EXPECT_FALSE(Run("0 0 moveto 0 1 48 { 0 lineto } for gstate (one) exch currentgstate (two) exch setgstate"));
    EXPECT_EQ(m_Runner.Error(), kPostscriptErrorLimit);
    EXPECT_EQ(m_Runner.Vm().m_nCopiedPathPoints, 150);
}

// ---------------------------------------------------------------------------------------------

const char* const kStitching =
    "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Domain [0 1] /Extend [true false]"
    "   /Function << /FunctionType 3 /Domain [0 1] /Bounds [0.5] /Encode [0 1 0 1] /Functions ["
    "     << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [1 1 1] /N 1 >>"
    "     << /FunctionType 2 /Domain [0 1] /C0 [1 1 1] /C1 [0 0 1] /N 1 >> ] >> >>";

// Writes each stop as position, red, green and blue. Colours are read as RGB, so stops from a
// DeviceGray shading can be compared in the same form.
std::string StopsOf(const CDV_PostscriptParser_Gradient& gradient)
{
    std::string out;
    for (const auto& stop : gradient.m_Stops)
    {
        double r, g, b;
        stop->m_Color.GetRGB(r, g, b);
        out += "(" + RecordingClient::Number(stop->m_dPosition) + " " + RecordingClient::Number(r) + " " +
               RecordingClient::Number(g) + " " + RecordingClient::Number(b) + ")";
    }
    return out;
}

TEST_F(PostscriptPaintClientTest, ShFillHandsAStitchedAxialGradientAndKeepsThePath)
{
    // The fill after shfill still receives the path, so shfill neither uses nor clears it.
    ASSERT_TRUE(Run(std::string("0 0 moveto 5 5 lineto ") + kStitching + " shfill fill"));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"shading", "color 0 0 0", "fill (0,0 5,5)"}));
    ASSERT_EQ(m_Client.m_Gradients.size(), 1u);
    const CDV_PostscriptParser_Gradient& g = *m_Client.m_Gradients[0];
    // The kind equals the ShadingType of the dictionary: 2 for axial, 3 for radial.
    EXPECT_EQ(g.m_nKind, 2);
    EXPECT_EQ(g.m_dX0, 0.0);
    EXPECT_EQ(g.m_dX1, 100.0);
    // Each piece of the stitched function gives its own first and last stop, so the bound 0.5
    // appears twice. Here both are white; with different colours the pair would make a hard edge.
    EXPECT_EQ(StopsOf(g), "(0 1 0 0)(0.5 1 1 1)(0.5 1 1 1)(1 0 0 1)");
}

TEST_F(PostscriptPaintClientTest, ShadingCoordinatesKeepTheirFractionsAndFollowTheMatrix)
{
    ASSERT_TRUE(Run("10 0 translate << /ShadingType 2 /ColorSpace /DeviceGray /Coords [0.5 0 99.9 0] "
                    "/Domain [0.25 0.75] /Function << /FunctionType 2 /Domain [0 1] /N 1 >> >> shfill"));
    ASSERT_EQ(m_Client.m_Gradients.size(), 1u);
    const CDV_PostscriptParser_Gradient& g = *m_Client.m_Gradients[0];
    EXPECT_EQ(g.m_nKind, 2);
    // The end points are moved by the current matrix: 0.5+10 and 99.9+10.
    EXPECT_DOUBLE_EQ(g.m_dX0, 10.5);
    EXPECT_DOUBLE_EQ(g.m_dX1, 109.9);
    // The domain is kept as it was written, while the stop positions always run from 0 to 1; only
    // their colours are taken at 0.25 and 0.75.
    EXPECT_EQ(g.m_dT0, 0.25);
    EXPECT_EQ(g.m_dT1, 0.75);
    // One exponential function of exponent 1: its ends over the shading's domain (black to
    // white by default), which the gradient holds exactly.
    EXPECT_EQ(StopsOf(g), "(0 0.25 0.25 0.25)(1 0.75 0.75 0.75)");
}

TEST_F(PostscriptPaintClientTest, RadialRadiiScaleWithTheMatrix)
{
    ASSERT_TRUE(Run("2 1 scale << /ShadingType 3 /ColorSpace /DeviceRGB /Coords [5 5 0 5 5 10] "
                    "/Function [ << /FunctionType 2 /Domain [0 1] /N 1 >> ] >> shfill"));
    ASSERT_EQ(m_Client.m_Gradients.size(), 1u);
    const CDV_PostscriptParser_Gradient& g = *m_Client.m_Gradients[0];
    EXPECT_EQ(g.m_nKind, 3);
    EXPECT_EQ(g.m_dR0, 0.0);
    // The radius 10 grows by the horizontal factor 2, although the vertical factor is 1. The
    // centre (5,5) becomes (10,5).
    EXPECT_EQ(g.m_dR1, 20.0);
    EXPECT_EQ(g.m_dX0, 10.0);
    EXPECT_EQ(g.m_dY1, 5.0);
    // The one function of the array gives the first component (red) from 0 to 1.
    EXPECT_EQ(StopsOf(g), "(0 0 0 0)(1 1 0 0)");
}

TEST_F(PostscriptPaintClientTest, ARadialShadingWithFourCoordinatesBuildsNoGeometry)
{
    // A radial shading needs six coordinates, two centres and two radii. With four the gradient is
    // still handed over with its kind, but its geometry stays 0 and it has no stops.
    ASSERT_TRUE(Run("<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [0 0 1 1] "
                    "/Function << /FunctionType 2 /Domain [0 1] /N 1 >> >> shfill"));
    ASSERT_EQ(m_Client.m_Gradients.size(), 1u);
    const CDV_PostscriptParser_Gradient& g = *m_Client.m_Gradients[0];
    EXPECT_EQ(g.m_nKind, 3);
    EXPECT_EQ(g.m_dX1, 0.0);
    EXPECT_EQ(g.m_dR1, 0.0);
    EXPECT_TRUE(g.m_Stops.empty());
}

TEST_F(PostscriptPaintClientTest, SampledPiecesGiveTheirFirstAndLastSamples)
{
    ASSERT_TRUE(Run("<< /ShadingType 2 /ColorSpace /DeviceGray /Coords [0 0 1 0] /Function << /FunctionType 3 "
                    "/Domain [0 1] /Bounds [0.5] /Encode [0 1 0 1] /Functions [ "
                    "<< /FunctionType 0 /Domain [0 1] /Range [0 1] /BitsPerSample 8 /Size [1] /DataSource <80> >> "
                    "<< /FunctionType 0 /Domain [0 1] /Range [0 1] /BitsPerSample 8 /Size [3] /DataSource <00FF33> >> "
                    "] >> >> shfill"));
    ASSERT_EQ(m_Client.m_Gradients.size(), 1u);
    // The piece with a single sample gives the same grey at both its ends. The piece with three
    // gives its first and last; the middle one does not become a stop.
    EXPECT_EQ(StopsOf(*m_Client.m_Gradients[0]), "(0 0.501961 0.501961 0.501961)(0.5 0.501961 0.501961 0.501961)"
                                                  "(0.5 0 0 0)(1 0.2 0.2 0.2)");
}

TEST_F(PostscriptPaintClientTest, ASelfReferencingStitchingFunctionIsBounded)
{
    // f is put into its own Functions array, so following the pieces would never end without a
    // bound. The shading still reaches the client, with two black stops.
    ASSERT_TRUE(Run("/f << /FunctionType 3 /Domain [0 1] /Bounds [] /Encode [0 1] >> def "
                    "f /Functions [f] put "
                    "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 1 0] /Function f >> shfill"));
    ASSERT_EQ(m_Client.m_Gradients.size(), 1u);
    EXPECT_EQ(StopsOf(*m_Client.m_Gradients[0]), "(0 0 0 0)(1 0 0 0)");
}

TEST_F(PostscriptPaintClientTest, EoFillWithAPatternHandsAGradientAndNoColour)
{
    CDV_PostscriptVM& vm = m_Runner.Vm();
    CDV_PostscriptVM_Object_GState* gs = vm.m_GStateStack.GetCurrentGState();
    auto* pattern = new CDV_PostscriptVM_Object_DictPattern();
    auto* dict = new CDV_PostscriptVM_Object_Dict();
    dict->Put("PatternType", new CDV_PostscriptVM_Object_Int(1));
    auto* matrix = new CDV_PostscriptVM_Object_Array(6);
    // Load gets an array of the right length but without values; the matrix that counts is set
    // directly on the next line.
    ASSERT_TRUE(pattern->Load(matrix, dict));
    SetAffine(pattern->m_Matrix, 2, 0, 0, 2, 10, 0);
    // The graphics state must hold its own reference, since the local ones are released right
    // after this and the pattern is used further down.
    gs->SetPattern(pattern);
    ::Release(pattern);
    ::Release(dict);
    ::Release(matrix);
    CDV_PostscriptVM_Object_Operator_Fill fill;
    CDV_PostscriptVM_Object_Operator_EoFill eofill;
    gs->MoveTo(0, 0);
    gs->LineTo(1, 0);
    // Fill ignores the pattern and hands over the colour; only eofill below turns it into a
    // gradient.
    EXPECT_TRUE(fill.Execute(&vm));
    gs->MoveTo(0, 0);
    gs->LineTo(2, 0);
    EXPECT_TRUE(eofill.Execute(&vm));
    // Setting a fill colour replaces the pattern, so the last eofill hands over a colour again.
    gs->SetGray(true, 0.5);
    gs->MoveTo(0, 0);
    gs->LineTo(3, 0);
    EXPECT_TRUE(eofill.Execute(&vm));
    EXPECT_EQ(m_Client.m_Calls, (Calls{"color 0 0 0", "fill (0,0 1,0)", "gradient", "fill (0,0 2,0)",
                                       "color 0.5 0.5 0.5", "fill (0,0 3,0)"}));
    ASSERT_EQ(m_Client.m_Gradients.size(), 1u);
    // The pattern dictionary has no shading, so the gradient carries kind 0 and just the matrix,
    // whose horizontal shift sits at index 6.
    EXPECT_EQ(m_Client.m_Gradients[0]->m_nKind, 0);
    EXPECT_EQ(m_Client.m_Gradients[0]->m_Matrix[6], 10.0);
}

}  // namespace

}  // namespace postscript_painting_test

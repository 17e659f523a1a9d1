// The graphics state: colours and their conversions, the colour array by space, path
// construction in device space, the path record, and the graphics-state stack.
#include "import/postscript/internal/CDV_PostscriptVM_GState.h"
#include "PostscriptRunSupport.h"
#include "foundation/CDV_NumberText.h"
#include "geometry/CDV_Matrix3x3.h"

#include <gtest/gtest.h>

namespace postscript_g_state_test {

namespace {

// Shows the state's colour array as text, so that the tests can compare the space name and the
// components in one string.
std::string ColorArray(CDV_PostscriptVM_Object_GState& state)
{
    return ShowPostscriptObject(state.m_ColorArray);
}

TEST(PostscriptGState, ConstructedWithTheDocumentedValues)
{
    CDV_PostscriptVM_Object_GState state;
    EXPECT_EQ(state.m_nKind, kPostscriptKindGState);
    EXPECT_EQ(ColorArray(state), "[/DeviceGray 0.0]");
    EXPECT_DOUBLE_EQ(state.m_LineWidth, 1.0);
    EXPECT_DOUBLE_EQ(state.m_MiterLimit, 10.0);
    EXPECT_DOUBLE_EQ(state.m_Flatness, 1.0);
    // This is the middle figure of the array an Indexed space shows further down, "[/Indexed 0 255
    // 0]".
    EXPECT_EQ(state.m_IndexedColor[1], 255);
    EXPECT_EQ(state.m_AlternateSpace, "DeviceGray");
    // The matrix is stored row by row with the translation in elements 6 and 7, so the identity
    // has its ones at 0, 4 and 8.
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(state.m_Ctm[i], identity[i]);
    EXPECT_TRUE(state.m_Path.GetSubPaths().empty());
}

TEST(PostscriptGState, CmykOfRedGrayAndBlack)
{
    CDV_PostscriptVM_Object_GState state;
    double c, m, y, k;
    // The first argument picks the colour: true is the fill, false the stroke. Red converts to no
    // cyan, full magenta and yellow, and no black.
    state.SetRgb(true, 1, 0, 0);
    state.GetCmyk(true, c, m, y, k);
    EXPECT_DOUBLE_EQ(c, 0);
    EXPECT_DOUBLE_EQ(m, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_DOUBLE_EQ(k, 0);
    // A gray goes into black alone, 1 - 0.5, with the three inks at zero.
    state.SetGray(true, 0.5);
    state.GetCmyk(true, c, m, y, k);
    EXPECT_DOUBLE_EQ(c, 0);
    EXPECT_DOUBLE_EQ(m, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_DOUBLE_EQ(k, 0.5);
    state.SetGray(true, 0);
    state.GetCmyk(true, c, m, y, k);
    EXPECT_DOUBLE_EQ(k, 1);
    // The stroke colour was never set.
    state.GetCmyk(false, c, m, y, k);
    // An unset stroke colour is black, so setting the fill to gray has not touched it.
    EXPECT_DOUBLE_EQ(k, 1);
    state.SetCmyk(false, 0.2, 0.4, 0.6, 0.5);
    double r, g, b;
    state.GetRgb(false, r, g, b);
    // Black scales the inks and is then added: red is 1 - (0.2 * 0.5 + 0.5) = 0.4, green 0.3 and
    // blue 0.2, and the gray is their mean, 0.3. The formula is spelled out because the comparison
    // allows only a few units in the last place.
    EXPECT_DOUBLE_EQ(r, 1 - (0.2 * 0.5 + 0.5));
    EXPECT_DOUBLE_EQ(g, 1 - (0.4 * 0.5 + 0.5));
    EXPECT_DOUBLE_EQ(b, 1 - (0.6 * 0.5 + 0.5));
    EXPECT_DOUBLE_EQ(state.GetGray(false), (r + g + b) / 3);
}

TEST(PostscriptGState, HsbRoundTripAndHueOne)
{
    CDV_PostscriptVM_Object_GState state;
    double r0, g0, b0, r1, g1, b1;
    state.SetHsb(true, 0.0, 0.8, 0.9);
    state.GetRgb(true, r0, g0, b0);
    // Hue is a fraction of a full turn, so 1.0 must wrap round to the same red as 0.0. The largest
    // component is the brightness, 0.9, and the smallest is 0.9 * (1 - 0.8) = 0.18.
    state.SetHsb(true, 1.0, 0.8, 0.9);
    state.GetRgb(true, r1, g1, b1);
    EXPECT_DOUBLE_EQ(r0, r1);
    EXPECT_DOUBLE_EQ(g0, g1);
    EXPECT_DOUBLE_EQ(b0, b1);
    EXPECT_DOUBLE_EQ(r0, 0.9);
    EXPECT_NEAR(b0, 0.9 * 0.2, 1e-12);
    // Hue 1/3 is green.
    state.SetHsb(true, 1.0 / 3.0, 1.0, 1.0);
    state.GetRgb(true, r0, g0, b0);
    EXPECT_NEAR(r0, 0, 1e-12);
    EXPECT_NEAR(g0, 1, 1e-12);
    EXPECT_NEAR(b0, 0, 1e-12);
    double h, s, v;
    state.SetRgb(true, 0.2, 0.4, 0.8);
    state.GetHsb(true, h, s, v);
    // Blue is the largest component, so the sector starts at 4; the spread is 0.8 - 0.2 = 0.6.
    // That gives (-0.2 / 0.6 + 4) * 60 / 360, about 0.611 of a turn.
    EXPECT_NEAR(h, (((0.2 - 0.4) / 0.6) + 4) * 60 / 360, 1e-12);
    // Saturation is the spread over the largest component, 0.6 / 0.8.
    EXPECT_NEAR(s, 0.75, 1e-12);
    EXPECT_NEAR(v, 0.8, 1e-12);
    state.SetHsb(true, h, s, v);
    state.GetRgb(true, r0, g0, b0);
    EXPECT_NEAR(r0, 0.2, 1e-12);
    EXPECT_NEAR(g0, 0.4, 1e-12);
    EXPECT_NEAR(b0, 0.8, 1e-12);
    // With no saturation the hue has no influence, and the brightness is the value of the
    // components.
    state.SetHsb(true, 0.5, 0.0, 0.3);
    state.GetRgb(true, r0, g0, b0);
    EXPECT_DOUBLE_EQ(g0, 0.3);
}

TEST(PostscriptGState, ColorArrayBySpace)
{
    CDV_PostscriptVM_Object_GState state;
    // Only the stroke is set to red and the fill stays black, so the ones in the arrays below show
    // that they are built from the stroke colour.
    state.SetRgb(false, 1, 0, 0);
    const std::pair<const char*, const char*> cases[] = {
        {"DeviceGray", "[/DeviceGray 1.0]"},
        {"DeviceRGB", "[/DeviceRGB 1.0 0.0 0.0]"},
        {"CIEBasedABC", "[/CIEBasedABC 1.0 0.0 0.0]"},
        {"DeviceCMYK", "[/DeviceCMYK 0.0 1.0 1.0 0.0]"},
        {"CIEBasedA", "[/CIEBasedA 1.0]"},
        {"CIEBasedDEF", "[/CIEBasedDEF 1.0 1.0 1.0]"},
        {"CIEBasedDEFG", "[/CIEBasedDEFG 1.0 1.0 1.0 1.0]"},
        {"Indexed", "[/Indexed 0 255 0]"},
        {"Separation", "[/Separation / /DeviceGray 0.0]"},
        {"DeviceN", "[/DeviceN / /DeviceGray 0.0]"},
        {"Pattern", "[/Pattern]"},
        {"Lab", "[/Lab]"},
    };
    for (const auto& [space, expected] : cases)
    {
        // Changing the space rebuilds the array from the stored colour without altering it: red
        // still shows after the passage through DeviceCMYK. DeviceGray shows 1.0 for it and not
        // the mean of a third.
        state.SetColorSpace(space);
        EXPECT_EQ(ColorArray(state), expected) << space;
        EXPECT_EQ(state.GetColorSpaceName(), space);
    }
    // The count is not taken from the array's length: Pattern and Lab arrays hold just the name,
    // yet both count one component.
    const std::pair<const char*, int64_t> counts[] = {
        {"DeviceGray", 1}, {"DeviceRGB", 3},  {"DeviceCMYK", 4},  {"CIEBasedABC", 3},  {"CIEBasedA", 1}, {"Pattern", 1},
        {"Indexed", 3},    {"Separation", 1}, {"CIEBasedDEF", 3}, {"CIEBasedDEFG", 4}, {"DeviceN", 1},   {"Lab", 1},
    };  // a Separation space has one tint, a DeviceN space one for each name (none named here)
    for (const auto& [space, count] : counts)
    {
        state.SetColorSpace(space);
        EXPECT_EQ(state.GetComponentCount(), count) << space;
    }
}

TEST(PostscriptGState, ColorAsArrayAndFromArray)
{
    CDV_PostscriptVM_Object_GState state;
    state.SetRgb(false, 1, 0, 0);
    state.SetColorSpace("DeviceCMYK");
    // Gives the components without the space name, in a new array that the caller has to release.
    CDV_PostscriptVM_Object_Array* color = state.GetColorAsArray();
    EXPECT_EQ(ShowPostscriptObject(color), "[0.0 1.0 1.0 0.0]");
    color->Release();
    state.SetColorSpace("Separation");
    color = state.GetColorAsArray();
    // A Separation space has one component but no value to show for it, so the array holds a null
    // object.
    EXPECT_EQ(ShowPostscriptObject(color), "[null]");
    color->Release();

    state.SetColorSpace("DeviceRGB");
    auto* rgb = new CDV_PostscriptVM_Object_Array();
    // The array takes over the reference of an element appended to it; the test releases only the
    // array. Reals and integers are mixed on purpose, as both must be read as numbers.
    rgb->AppendElement(new CDV_PostscriptVM_Object_Real(0.25));
    rgb->AppendElement(new CDV_PostscriptVM_Object_Int(1));
    rgb->AppendElement(new CDV_PostscriptVM_Object_Real(0.5));
    state.SetColorFromArray(rgb);
    double r, g, b;
    state.GetRgb(true, r, g, b);
    EXPECT_DOUBLE_EQ(r, 0.25);
    EXPECT_DOUBLE_EQ(g, 1.0);
    EXPECT_DOUBLE_EQ(b, 0.5);
    // Setting from an array changes the stroke along with the fill.
    state.GetRgb(false, r, g, b);
    EXPECT_DOUBLE_EQ(r, 0.25);
    state.SetColorSpace("Indexed");
    state.SetColorFromArray(rgb);  // other spaces change nothing
    state.SetColorSpace("DeviceCMYK");
    auto* cmyk = new CDV_PostscriptVM_Object_Array();
    for (double v : {0.0, 0.0, 0.0, 1.0})
        cmyk->AppendElement(new CDV_PostscriptVM_Object_Real(v));
    state.SetColorFromArray(cmyk);
    // Full black with no inks gives gray 0.
    EXPECT_DOUBLE_EQ(state.GetGray(true), 0.0);
    // The array is put in as it stands: no space name is added and the integer 1 is not turned
    // into a real.
    state.SetColorArray(rgb);
    EXPECT_EQ(ColorArray(state), "[0.25 1 0.5]");
    rgb->Release();
    cmyk->Release();
}

TEST(PostscriptGState, SettingAColourReleasesOnlyItsOwnPatternReference)
{
    CDV_PostscriptVM_GStateStack stack;
    auto* pattern = new CDV_PostscriptVM_Object_Dict("pattern");
    // The state takes its own reference, so the count is one from new plus one.
    stack.GetCurrentGState()->SetPattern(pattern);
    EXPECT_EQ(pattern->m_nRefCount, 2);
    // Saving copies the pointer and adds a reference for the copy, which makes three.
    ASSERT_TRUE(stack.GSave());
    EXPECT_EQ(stack.GetCurrentGState()->m_pPattern, pattern);
    EXPECT_EQ(pattern->m_nRefCount, 3);
    // A plain colour replaces the pattern in the top state and gives back one reference. The saved
    // state still points to the pattern, so giving back more would leave it with a dangling
    // pointer.
    stack.GetCurrentGState()->SetGray(true, 0.5);
    EXPECT_EQ(stack.GetCurrentGState()->m_pPattern, nullptr);
    EXPECT_EQ(pattern->m_nRefCount, 2);
    ASSERT_TRUE(stack.GRestore());
    EXPECT_EQ(stack.GetCurrentGState()->m_pPattern, pattern);
    pattern->Release();
}

TEST(PostscriptGState, GSaveKeepsAndGRestoreBringsBackTheFillColour)
{
    CDV_PostscriptVM_GStateStack stack;
    stack.GetCurrentGState()->SetRgb(true, 0.1, 0.2, 0.3);
    ASSERT_TRUE(stack.GSave());
    double r, g, b;
    // The saved copy starts with the same colour; the change below must stay in the copy.
    stack.GetCurrentGState()->GetRgb(true, r, g, b);
    EXPECT_DOUBLE_EQ(r, 0.1);
    stack.GetCurrentGState()->SetRgb(true, 0.9, 0.9, 0.9);
    EXPECT_TRUE(stack.GRestore());
    stack.GetCurrentGState()->GetRgb(true, r, g, b);
    EXPECT_DOUBLE_EQ(r, 0.1);
    EXPECT_DOUBLE_EQ(b, 0.3);
    // The bottom state cannot be restored away: the call answers false and the depth stays 1.
    EXPECT_FALSE(stack.GRestore());
    EXPECT_EQ(stack.GetDepth(), 1);
}

TEST(PostscriptGState, GRestoreAllAfterThreeGSaves)
{
    CDV_PostscriptVM_GStateStack stack;
    CDV_PostscriptVM_Object_GState* bottom = stack.GetCurrentGState();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(stack.GSave());
    EXPECT_EQ(stack.GetDepth(), 4);
    stack.GRestoreAll();
    EXPECT_EQ(stack.GetDepth(), 1);
    // The state left over is the original object and not a copy, so pointers to it taken before
    // the saves still hold.
    EXPECT_EQ(stack.GetCurrentGState(), bottom);
    stack.PopAllGStates();
    // With the stack emptied, the current state is the default one held inside the stack object,
    // so callers still get a state and not null.
    EXPECT_EQ(stack.GetCurrentGState(), &stack.m_DefaultState);
}

TEST(PostscriptGState, GSaveDepthLimit)
{
    CDV_PostscriptVM_GStateStack stack;
    // The limit includes the bottom state: from depth 1 two saves reach 3, and the third is
    // refused without changing the depth.
    stack.m_nMaxDepth = 3;
    EXPECT_TRUE(stack.GSave());
    EXPECT_TRUE(stack.GSave());
    EXPECT_FALSE(stack.GSave());
    EXPECT_EQ(stack.GetDepth(), 3);
}

TEST(PostscriptGState, TransferProceduresAreEmptyAndCurrent)
{
    CDV_PostscriptVM_GStateStack stack;
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(stack.m_TransferProcs[i], nullptr);
        // An empty procedure leaves its operand as it is, so these transfers change no colour.
        EXPECT_EQ(stack.m_TransferProcs[i]->GetLength(), 0);
        EXPECT_TRUE(stack.m_TransferProcs[i]->IsExecutable());
        EXPECT_EQ(stack.m_CurrentTransferProcs[i], stack.m_TransferProcs[i]);
    }
}

// Writes each subpath in brackets, with a "c" after a control point and "closed" at the end where
// it applies. The numbers are formatted without regard to the locale, so the decimal sign does not
// vary.
std::string Points(const CDV_PostscriptVM_Path& path)
{
    std::string out;
    for (const auto& sub : path.GetSubPaths())
    {
        out += "[";
        for (const auto& p : sub->points)
            out += FormatCLocale(" %g,%g%s", p.x, p.y, p.control ? "c" : "");
        out += sub->closed ? " closed]" : " ]";
    }
    return out;
}

TEST(PostscriptGState, PathInDeviceSpace)
{
    CDV_PostscriptVM_Object_GState state;
    // Scales by 2 and moves by (10, 20), so a user point x, y is stored as 2x + 10, 2y + 20.
    SetAffine(state.m_Ctm, 2, 0, 0, 2, 10, 20);
    // Without a moveto there is no subpath to extend. The path stays empty, but the current point
    // moves, and it is kept in user space.
    state.LineTo(5, 5);
    EXPECT_EQ(Points(state.m_Path), "");
    EXPECT_DOUBLE_EQ(state.m_CurrentPoint[0], 5);
    state.MoveTo(100, 100);
    // The offset is added in user space: (100, 100) becomes (110, 105), which is stored as
    // 230,230.
    state.RLineTo(10, 5);
    EXPECT_DOUBLE_EQ(state.m_CurrentPoint[0], 110);
    EXPECT_DOUBLE_EQ(state.m_CurrentPoint[1], 105);
    state.CurveTo(1, 1, 2, 2, 3, 3);
    // The first control point is the current point (3, 3), hence 16,26 twice in a row below, once
    // as an end and once as a control point.
    state.CurveToFromLast(4, 4, 5, 5);
    // The three offsets all count from the current point (5, 5) and not from one another: (6, 5),
    // (7, 5) and (8, 5) become 22,30 24,30 and 26,30.
    state.RCurveTo(1, 0, 2, 0, 3, 0);
    EXPECT_EQ(Points(state.m_Path),
              "[ 210,220 230,230 12,22c 14,24c 16,26 16,26c 18,28c 20,30 22,30c 24,30c 26,30 ]");
}

TEST(PostscriptGState, ClosePathAppendsTheStartAndGSaveCopiesWithoutCurrentSubpath)
{
    CDV_PostscriptVM_GStateStack stack;
    CDV_PostscriptVM_Object_GState* state = stack.GetCurrentGState();
    // Closing with no subpath does nothing.
    state->ClosePath();
    EXPECT_EQ(Points(state->m_Path), "");
    state->MoveTo(0, 0);
    state->LineTo(10, 0);
    state->ClosePath();
    EXPECT_EQ(Points(state->m_Path), "[ 0,0 10,0 0,0 closed]");
    // The start is added to the path as a point, but the state's current point stays at the end of
    // the last line.
    EXPECT_DOUBLE_EQ(state->m_CurrentPoint[0], 10);
    state->m_Path.SetCompound();
    const int64_t serial = state->m_Path.GetSerial();
    ASSERT_TRUE(stack.GSave());
    CDV_PostscriptVM_Object_GState* copy = stack.GetCurrentGState();
    // The copy has the same geometry and so keeps the serial; the compound flag comes along too.
    EXPECT_EQ(copy->m_Path.GetSerial(), serial);
    EXPECT_EQ(copy->m_Path.GetCompound(), 1);
    // The copy has the points but no current subpath, so a line has nothing to extend until the
    // next moveto.
    copy->LineTo(5, 5);
    EXPECT_EQ(Points(copy->m_Path), "[ 0,0 10,0 0,0 closed]");
    // Emptying the path gives it a new serial but does not end the compound path.
    copy->NewPath();
    EXPECT_NE(copy->m_Path.GetSerial(), serial);
    EXPECT_EQ(copy->m_Path.GetCompound(), 1);
    ASSERT_TRUE(stack.GRestore());
    // The original state kept its current subpath, so the line is added even after closing, behind
    // the repeated start.
    stack.GetCurrentGState()->LineTo(3, 3);
    EXPECT_EQ(Points(stack.GetCurrentGState()->m_Path), "[ 0,0 10,0 0,0 3,3 closed]");
}

TEST(PostscriptPathRecord, MovesCurvesCopiesAndSerials)
{
    CDV_PostscriptVM_Path path;
    path.CurveTo(1, 1, 2, 2, 3, 3);
    EXPECT_EQ(Points(path), "");
    path.MoveTo(0, 0);
    // A second move starts a subpath of its own and does not replace the lone point of the first.
    path.MoveTo(1, 1);
    EXPECT_EQ(Points(path), "[ 0,0 ][ 1,1 ]");
    path.CloseSubPath();
    // Closing twice is the same as closing once. At this level the start point is not repeated,
    // unlike ClosePath of the state.
    path.CloseSubPath();
    EXPECT_EQ(Points(path), "[ 0,0 ][ 1,1 closed]");
    double x = 0, y = 0;
    EXPECT_TRUE(path.GetLastPoint(x, y));
    EXPECT_EQ(x, 1);
    CDV_PostscriptVM_Path copy;
    path.SetCompound();
    // Copies subpaths and serial but neither the compound flag nor the current subpath. After a
    // GSave, by contrast, the flag is present in the copy.
    path.CopyTo(copy);
    EXPECT_EQ(copy.GetSerial(), path.GetSerial());
    EXPECT_EQ(copy.GetCompound(), 0);
    EXPECT_EQ(copy.GetCurrentSubPath(), nullptr);
    // The last point is sought in the current subpath, so the answer is false although the copy
    // has points.
    EXPECT_FALSE(copy.GetLastPoint(x, y));
    EXPECT_EQ(Points(copy), "[ 0,0 ][ 1,1 closed]");
    const int64_t before = path.GetSerial();
    path.Clear();
    // Clearing draws a new serial from a rising sequence, so the next one drawn is higher still. A
    // changed serial thus tells a cleared path from the one before.
    EXPECT_GT(path.GetSerial(), before);
    EXPECT_LT(path.GetSerial(), NextPostscriptPathSerial());
    EXPECT_EQ(path.GetCompound(), 1);
    EXPECT_TRUE(path.GetSubPaths().empty());
    path.ResetCompound();
    EXPECT_EQ(path.GetCompound(), 0);
}

TEST(PostscriptGState, MatrixArrays)
{
    auto* array = new CDV_PostscriptVM_Object_Array();
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0})
        array->AppendElement(new CDV_PostscriptVM_Object_Real(v));
    double m[9];
    ArrayToMatrix(array, m);
    // The six numbers fill the first two columns row by row, and the third column is always 0, 0,
    // 1.
    const double expected[9] = {1, 2, 0, 3, 4, 0, 5, 6, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m[i], expected[i]);
    // Four slots are fewer than the six a matrix needs: the existing ones are filled and the array
    // does not grow.
    auto* shorter = new CDV_PostscriptVM_Object_Array(4);
    MatrixToArray(m, shorter);
    EXPECT_EQ(ShowPostscriptObject(shorter), "[1.0 2.0 3.0 4.0]");
    array->Release();
    shorter->Release();
}

TEST(PostscriptGState, ExecutingAGStatePushesACopy)
{
    CDV_PostscriptVM_Object_GState state;
    state.SetRgb(true, 0.5, 0.5, 0.5);
    CDV_PostscriptVM_Object* copy = state.Duplicate();
    EXPECT_NE(copy, &state);
    EXPECT_EQ(copy->m_nKind, kPostscriptKindGState);
    EXPECT_DOUBLE_EQ(static_cast<CDV_PostscriptVM_Object_GState*>(copy)->GetGray(true), 0.5);
    // The copy has a colour array of its own, so rebuilding one does not show in the other.
    EXPECT_NE(static_cast<CDV_PostscriptVM_Object_GState*>(copy)->m_ColorArray, state.m_ColorArray);
    copy->Release();
}

}  // namespace

}  // namespace postscript_g_state_test

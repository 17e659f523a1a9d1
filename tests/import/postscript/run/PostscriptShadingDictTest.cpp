// Pattern, shading and shading-function dictionaries loaded from dictionaries a program made,
// and the path record the graphics state builds on.
#include "PostscriptRunSupport.h"

#include "import/postscript/internal/CDV_PostscriptVM_DictPattern.h"
#include "import/postscript/internal/CDV_PostscriptVM_Path.h"

#include <gtest/gtest.h>

#include <vector>

namespace postscript_shading_dict_test {

namespace {

// Runs a program that leaves one dictionary on the operand stack.
class PostscriptShadingDictTest : public ::testing::Test
{
protected:
    CDV_PostscriptVM_Object* Make(const std::string& program)
    {
        EXPECT_TRUE(m_Runner.RunProgram(program));
        EXPECT_EQ(m_Runner.Vm().m_OperandStack.Count(), 1);
        return m_Runner.Vm().m_OperandStack.At(0);
    }

    PostscriptRunner m_Runner;
};

const char* const kLinear = "/Function << /FunctionType 2 /Domain [0 1] /N 1 >>";

TEST_F(PostscriptShadingDictTest, AxialCoordinatesAndDomainKeepTheirFractions)
{
    CDV_PostscriptVM_Object_DictShading shading;
    ASSERT_TRUE(shading.Load(Make(std::string("<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100.7 0] "
                                              "/Domain [0.5 1] /Extend [true false] /AntiAlias true ") +
                                  kLinear + " >>")));
    EXPECT_EQ(shading.m_nShadingType, 2);
    EXPECT_EQ(shading.m_Coords, (std::vector<double>{0, 0, 100.7, 0}));
    EXPECT_EQ(shading.m_Domain, (std::vector<double>{0.5, 1}));
    EXPECT_EQ(shading.m_Extend, (std::vector<bool>{true, false}));
    EXPECT_TRUE(shading.m_bAntiAlias);
    ASSERT_NE(shading.m_pFunction, nullptr);
    EXPECT_EQ(shading.m_pFunction->m_nFunctionType, 2);
    EXPECT_TRUE(shading.m_Functions.empty());
}

struct LoadCase
{
    const char* dictionary;
    bool loads;
    int64_t type;
};

class PostscriptShadingLoadTest : public PostscriptShadingDictTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(PostscriptShadingLoadTest, LoadsOrFails)
{
    CDV_PostscriptVM_Object_DictShading shading;
    EXPECT_EQ(shading.Load(Make(GetParam().dictionary)), GetParam().loads);
    EXPECT_EQ(shading.m_nShadingType, GetParam().type);
}

const LoadCase kLoadCases[] = {
    {"<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [0 0 1 1] /Function << >> >>", false, 3},
    {"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 1 1 2 2] /Function << >> >>", false, 2},
    {"<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [0 0 1 1 2 2] /Function << >> >>", true, 3},
    {"<< /ShadingType 1 >>", true, 1},
    {"<< /ShadingType 4 /ColorSpace /DeviceRGB >>", false, 4},
    {"<< /ShadingType 2.0 >>", false, -1},
    {"<< /ShadingType 2 /Coords [0 0 1 1] /Function << >> >>", false, 2},
    {"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 1 1] >>", false, 2},
    {"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 1 1] /Function 5 >>", false, 2},
};
INSTANTIATE_TEST_SUITE_P(Shadings, PostscriptShadingLoadTest, ::testing::ValuesIn(kLoadCases));

TEST_F(PostscriptShadingDictTest, AFunctionArrayGivesOneFunctionPerElement)
{
    CDV_PostscriptVM_Object_DictShading shading;
    ASSERT_TRUE(shading.Load(Make("<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 1 0] /Function [ "
                                  "<< /FunctionType 2 /Domain [0 1] /N 1 >> /x "
                                  "<< /FunctionType 2 /Domain [0 1] /N 2 >> ] >>")));
    EXPECT_EQ(shading.m_pFunction, nullptr);
    ASSERT_EQ(shading.m_Functions.size(), 3u);
    EXPECT_EQ(shading.m_Functions[1]->m_nFunctionType, -1);
    EXPECT_EQ(shading.m_Functions[2]->m_dExponent, 2.0);
}

TEST_F(PostscriptShadingDictTest, ExponentialColoursMayBeSingleNumbers)
{
    CDV_PostscriptVM_Object_DictShadingFunction function;
    ASSERT_TRUE(function.Load(Make("<< /FunctionType 2 /Domain [0 1] /C0 0.2 /C1 [0.5 0.75] /N 1.5 /Range [0 1] >>")));
    EXPECT_EQ(function.m_C0, (std::vector<double>{0.2}));
    EXPECT_EQ(function.m_C1, (std::vector<double>{0.5, 0.75}));
    EXPECT_EQ(function.m_dExponent, 1.5);
    EXPECT_EQ(function.m_Range, (std::vector<int64_t>{0, 1}));
}

TEST_F(PostscriptShadingDictTest, StitchingSkipsNonDictionariesAndNeedsItsEntries)
{
    CDV_PostscriptVM_Object_DictShadingFunction function;
    ASSERT_TRUE(function.Load(Make("<< /FunctionType 3 /Domain [0 1] /Bounds [0.25] /Encode [0 1 0 1] /Functions [ "
                                   "<< /FunctionType 2 /Domain [0 1] /N 1 >> /name "
                                   "<< /FunctionType 2 /Domain [0 1] /N 1 >> ] >>")));
    EXPECT_EQ(function.m_Functions.size(), 2u);
    EXPECT_EQ(function.m_Bounds, (std::vector<double>{0.25}));

    PostscriptRunner other;
    ASSERT_TRUE(other.RunProgram("<< /FunctionType 3 /Domain [0 1] /Bounds [0.5] /Functions [] >>"));
    CDV_PostscriptVM_Object_DictShadingFunction partial;
    EXPECT_FALSE(partial.Load(other.Vm().m_OperandStack.At(0)));
    EXPECT_EQ(partial.m_Domain, (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(partial.m_Bounds, (std::vector<double>{0.5}));
}

TEST_F(PostscriptShadingDictTest, SampledFunctionsNeedDomainBitsSizeAndSource)
{
    CDV_PostscriptVM_Object_DictShadingFunction sampled;
    ASSERT_TRUE(sampled.Load(Make("<< /FunctionType 0 /Domain [0 1] /BitsPerSample 4.0 /Size [2] "
                                  "/DataSource <1F> /Order 3 >>")));
    EXPECT_EQ(sampled.m_nBitsPerSample, 4);
    EXPECT_EQ(sampled.m_Size, (std::vector<int64_t>{2}));
    EXPECT_EQ(sampled.m_Samples, (std::vector<uint8_t>{0x1F}));
    EXPECT_EQ(sampled.m_nOrder, 3);

    PostscriptRunner other;
    ASSERT_TRUE(other.RunProgram("<< /FunctionType 0 /Domain [0 1] /BitsPerSample 8 /Size [2] >>"));
    CDV_PostscriptVM_Object_DictShadingFunction noSource;
    EXPECT_FALSE(noSource.Load(other.Vm().m_OperandStack.At(0)));
}

TEST_F(PostscriptShadingDictTest, PatternsOfTypeTwoLoadEvenWithABadShading)
{
    CDV_PostscriptVM_Object_DictPattern pattern;
    CDV_PostscriptVM_Object_Array matrix(6);
    ASSERT_TRUE(pattern.Load(&matrix, Make("<< /PatternType 2 /Shading << /ShadingType 9 >> >>")));
    EXPECT_EQ(pattern.m_nPatternType, 2);
    ASSERT_NE(pattern.m_pShading, nullptr);
    EXPECT_EQ(pattern.m_pShading->m_nShadingType, 9);

    PostscriptRunner other;
    ASSERT_TRUE(other.RunProgram("<< /PatternType 3 >> << /PatternType 2 /Shading 5 >>"));
    CDV_PostscriptVM_Object_DictPattern three, noShading;
    EXPECT_FALSE(three.Load(&matrix, other.Vm().m_OperandStack.At(0)));
    EXPECT_FALSE(noShading.Load(&matrix, other.Vm().m_OperandStack.At(1)));
    EXPECT_FALSE(noShading.Load(nullptr, other.Vm().m_OperandStack.At(0)));
}

TEST_F(PostscriptShadingDictTest, ATilingPatternHoldsItsPaintProcedure)
{
    auto* pattern = new CDV_PostscriptVM_Object_DictPattern();
    CDV_PostscriptVM_Object_Array matrix(6);
    ASSERT_TRUE(pattern->Load(&matrix, Make("<< /PatternType 1 /PaintType 1 /TilingType 2 /BBox [0 0 10.5 10] "
                                            "/XStep 10.5 /YStep 12 /PaintProc { 0 0 moveto } >>")));
    EXPECT_EQ(pattern->m_nPaintType, 1);
    EXPECT_EQ(pattern->m_nTilingType, 2);
    EXPECT_EQ(pattern->m_BBox, (std::vector<int64_t>{0, 0, 10, 10}));
    EXPECT_EQ(pattern->m_dXStep, 10.5);
    EXPECT_EQ(pattern->m_dYStep, 12.0);
    ASSERT_NE(pattern->m_pPaintProc, nullptr);
    CDV_PostscriptVM_Object* proc = pattern->m_pPaintProc;
    const int64_t held = proc->m_nRefCount;
    m_Runner.Vm().m_OperandStack.Clear();
    EXPECT_EQ(proc->m_nRefCount, held - 1);
    EXPECT_EQ(proc->GetLength(), 3);
    ::Release(pattern);
}

// ---------------------------------------------------------------------------------------------

TEST(PostscriptPathRecordTest, SerialsFollowClearAndCopy)
{
    CDV_PostscriptVM_Path a, b;
    EXPECT_GT(b.GetSerial(), a.GetSerial());
    const int64_t before = a.GetSerial();
    a.Clear();
    EXPECT_GT(a.GetSerial(), b.GetSerial());
    EXPECT_NE(a.GetSerial(), before);
    a.MoveTo(1, 2);
    a.CurveTo(3, 4, 5, 6, 7, 8);
    a.CloseSubPath();
    a.CopyTo(b);
    EXPECT_EQ(b.GetSerial(), a.GetSerial());
    ASSERT_EQ(b.GetSubPaths().size(), 1u);
    EXPECT_EQ(b.GetSubPaths()[0]->closed, 1);
    ASSERT_EQ(b.GetSubPaths()[0]->points.size(), 4u);
    EXPECT_EQ(b.GetSubPaths()[0]->points[1].control, 1);
    EXPECT_EQ(b.GetSubPaths()[0]->points[3].control, 0);
    EXPECT_EQ(b.GetPointCount(), 4);
    // The copy has no current subpath: segments wait for a move; the source still extends.
    EXPECT_EQ(b.GetCurrentSubPath(), nullptr);
    b.LineTo(9, 9);
    EXPECT_EQ(b.GetPointCount(), 4);
    a.LineTo(9, 9);
    EXPECT_EQ(a.GetPointCount(), 5);
    double x = 0, y = 0;
    EXPECT_FALSE(b.GetLastPoint(x, y));
    EXPECT_TRUE(a.GetLastPoint(x, y));
    EXPECT_EQ(x, 9.0);
}

TEST(PostscriptPathRecordTest, TheCompoundCounterSurvivesClearButNotACopy)
{
    CDV_PostscriptVM_Path a, b;
    a.SetCompound();
    a.Clear();
    EXPECT_EQ(a.GetCompound(), 1);
    a.CopyTo(b);
    EXPECT_EQ(b.GetCompound(), 0);
    a.ResetCompound();
    EXPECT_EQ(a.GetCompound(), 0);
}

}  // namespace

}  // namespace postscript_shading_dict_test

// The run loop: what ends a run, with what answer and error code, and the document-structuring
// sections that run, skip and recover.
#include "PostscriptRunSupport.h"

#include <gtest/gtest.h>

namespace postscript_run_loop_test {

namespace {

struct RunCase
{
    const char* name;
    const char* program;
    const char* stack;
    bool answer;
    int64_t error;
};

std::ostream& operator<<(std::ostream& out, const RunCase& c)
{
    return out << c.name;
}

class PostscriptRunLoopTest : public ::testing::TestWithParam<RunCase>
{
};

TEST_P(PostscriptRunLoopTest, EndsAsExpected)
{
    const RunCase& c = GetParam();
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

const RunCase kRunCases[] = {
    {"UndefinedNameStays", "1 2 undefinedname", "1 2 undefinedname", true, 0},
    {"PopOnEmptyEndsWithoutCode", "1 pop pop 5 6", "", true, 0},
    {"CloseWithoutMark", "1 2 ]", "", false, 2},
    {"DictionaryCloseWithoutMark", "1 2 >>", "", false, 2},
    {"ArrayAndDictionary", "[ 1 2 3 ] << /a 1 /b >> /a get", "[1 2 3] 1", true, 0},
    {"MarkInsideArray", "[ << 1 ] length", "2", true, 0},
    {"TrailerEnds", "1\n%%Trailer\n2", "1", true, 0},
    {"EofInsidePageEnds", "%%Page: 1 1\n1\n%%EOF\n2\n%%PageTrailer\n3", "1", true, 0},
    {"PageRuns", "%%Page: 1 1\n1\n%%PageTrailer\n3", "1 3", true, 0},
    {"TypecheckInSetupRecovers", "%%BeginSetup\n1 (a) lt\n5\n%%EndSetup\n7", "7", true, 2},
    {"TypecheckInPageEnds", "%%Page: 1 1\n1 (a) lt\n5\n%%PageTrailer\n7", "", false, 2},
    {"TypecheckInLayerEnds", "%AI5_BeginLayer\n1 (a) lt\n%AI5_EndLayer--\n7", "", false, 2},
    {"PrologErrorSkipsToEndSetup", "%%BeginProlog\n1 (a) lt\n2\n%%EndProlog\n3\n%%EndSetup\n4\n%%EndProlog\n5",
     "4 5", true, 2},
    {"QuitInSetupRecovers", "%%BeginSetup\nquit 1\n%%EndSetup\n2", "2", true, 8},
    {"QuitOutsideEnds", "1 quit 2", "1", false, 8},
    {"PaletteSkipped", "%AI5_BeginPalette\n1 2 add { 3 } exec\n%AI5_EndPalette\n4", "4", true, 0},
    {"RasterSkipped", "%AI5_BeginRaster\n9\n%AI5_EndRaster\n4", "4", true, 0},
    {"NonPrintingSkipped", "%AI5_Begin_NonPrinting\n9\n%AI5_End_NonPrinting--\n4", "4", true, 0},
    {"SkipWithoutEndFails", "1\n%AI5_BeginPalette\n9", "1", true, 0},
    {"EndCommentAloneIgnored", "%%EndSetup\n%%PageTrailer\n%AI5_EndLayer--\n1", "1", true, 0},
    {"CommentsInsideProcedures", "{ % note\n 1 } exec", "1", true, 0},
    {"ProcsetIncluded", "%%IncludeResource: procset MyProcs 1 0\n/a 1 def\ncountdictstack /MyProcs /a get", "5 1", true, 0},
    {"OtherResourceIgnored", "%%IncludeResource: font Foo\ncountdictstack", "4", true, 0},
    {"ProcedurePushedNotRun", "{ 1 2 }", "{1 2}", true, 0},
    {"BinarySectionReadAndDropped", "%%BeginBinary: 5\nabcd\n%%EndBinary\n1", "1", true, 0},
    {"RedefinedNameRunsItsNewValue", "/f { 1 } def f /f { 2 } def f /f 5 def f", "1 2 5", true, 0},
    {"NewDefinitionShadowsAnOperator", "1 2 add /add { 9 } def 1 2 add", "3 1 2 9", true, 0},
    {"BeginAndEndChangeWhatANameMeans", "/x 1 def x 5 dict begin /x 2 def x end x", "1 2 1", true, 0},
    {"UndefinedThenDefined", "gg /gg { 4 } def gg", "gg 4", true, 0},
    {"DictionaryStoreThroughPut", "hh currentdict /hh 6 put hh", "hh 6", true, 0},
    {"ProcsetShadows", "/y 1 def y\n%%IncludeResource: procset P\n/y 2 def y end y", "1 2 1", true, 0},
    {"SelfRedefiningProcedureRunsToItsEnd", "/p { /p 7 def 1 2 } def p p", "1 2 7", true, 0},
};
INSTANTIATE_TEST_SUITE_P(Run, PostscriptRunLoopTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PostscriptRunLoop, HeaderGivesTheLanguageLevel)
{
    PostscriptRunner two;
    EXPECT_TRUE(two.RunProgram("%!PS-Adobe-3.0\n%%LanguageLevel: 2\n%%EndComments\nlanguagelevel", true));
    EXPECT_EQ(two.Stack(), "2");
    ASSERT_NE(two.Vm().m_pHeader, nullptr);
    EXPECT_EQ(two.Vm().m_pHeader->m_nLanguageLevel, 2);
    PostscriptRunner five;
    EXPECT_TRUE(five.RunProgram("%!PS-Adobe-3.0\n%%LanguageLevel: 5\n%%EndComments\nlanguagelevel", true));
    EXPECT_EQ(five.Stack(), "3");
    PostscriptRunner skipped;
    EXPECT_TRUE(skipped.RunProgram("languagelevel"));
    EXPECT_EQ(skipped.Stack(), "3");
    EXPECT_EQ(skipped.Vm().m_pHeader, nullptr);
}

TEST(PostscriptRunLoop, NoPostScriptFileFailsWithItsCode)
{
    PostscriptRunner runner;
    EXPECT_FALSE(runner.RunProgram("just text\n1 2 add\n", true));
    EXPECT_EQ(runner.Error(), 11);
    EXPECT_EQ(runner.Stack(), "");
    PostscriptRunner pdf;
    EXPECT_FALSE(pdf.RunProgram("%PDF-1.4\n1 0 obj\n", true));
    EXPECT_EQ(pdf.Error(), 12);
}

TEST(PostscriptRunLoop, UnreadableTokenFailsWithCode3)
{
    PostscriptRunner runner;
    EXPECT_FALSE(runner.RunProgram("1 <4G> 2"));
    EXPECT_EQ(runner.Error(), 3);
    EXPECT_EQ(runner.Stack(), "1");
}

TEST(PostscriptRunLoop, CleanUpLeavesTheOperandStackAndTheDefaultState)
{
    PostscriptRunner runner;
    ASSERT_TRUE(runner.RunProgram("1 2 save pop"));
    EXPECT_EQ(runner.Stack(), "1 2");
    EXPECT_EQ(runner.Vm().m_DictStack.Count(), 0);
    EXPECT_EQ(runner.Vm().m_GStateStack.GetDepth(), 0);
    EXPECT_EQ(runner.Vm().m_GStateStack.GetCurrentGState(), &runner.Vm().m_GStateStack.m_DefaultState);
}

TEST(PostscriptRunLoop, RunFileOfMissingPathAnswersFalseWithoutCode)
{
    PostscriptRunner runner;
    EXPECT_FALSE(RunFile(&runner.Vm(), "/nonexistent/folder/file.ps", kPostscriptRunSkipHeader));
    EXPECT_EQ(runner.Error(), 0);
}

TEST(PostscriptRunLoop, InitialisedRecordIsEmpty)
{
    CDV_PostscriptVM vm;
    InitInterpreter(&vm);
    EXPECT_EQ(vm.m_nCacheLimit, 13003);
    EXPECT_EQ(vm.m_nErrorCode, 0);
    EXPECT_EQ(vm.m_pHeader, nullptr);
    EXPECT_EQ(vm.m_pfnFillPath, nullptr);
    EXPECT_FALSE(vm.m_bRunning);
    EXPECT_EQ(vm.m_GStateStack.GetDepth(), 1);
    DestroyInterpreter(&vm);
}

TEST(PostscriptRunLoop, CorelPageSizeComesFromTheMarkedDictionary)
{
    CDV_PostscriptVM vm;
    InitInterpreter(&vm);
    vm.m_DictStack.InitDictStack(nullptr);
    double width = -1, height = -1;
    EXPECT_FALSE(GetCorelPageSize(&vm, width, height));
    auto* incomplete = new CDV_PostscriptVM_Object_Dict("a");
    incomplete->Put("@BeginSysCorelDict", new CDV_PostscriptVM_Object_Int(1));
    vm.m_DictStack.Push(incomplete);
    EXPECT_FALSE(GetCorelPageSize(&vm, width, height));
    auto* dict = new CDV_PostscriptVM_Object_Dict("b");
    dict->Put("@BeginSysCorelDict", new CDV_PostscriptVM_Object_Int(1));
    dict->Put("$llx", new CDV_PostscriptVM_Object_Int(10));
    dict->Put("$urx", new CDV_PostscriptVM_Object_Real(110.5));
    dict->Put("$lly", new CDV_PostscriptVM_Object_Int(5));
    dict->Put("$ury", new CDV_PostscriptVM_Object_Int(55));
    vm.m_DictStack.Push(dict);
    EXPECT_TRUE(GetCorelPageSize(&vm, width, height));
    EXPECT_DOUBLE_EQ(width, 100.5);
    EXPECT_DOUBLE_EQ(height, 50.0);
    DestroyInterpreter(&vm);
}

TEST(PostscriptRunLoop, StackOfDictionariesSearchedFromTheTop)
{
    PostscriptRunner runner;
    // userdict, systemai_dict, globaldict, systemdict from the top; def goes into the top.
    ASSERT_TRUE(runner.RunProgram("/x 1 def 5 dict begin /x 2 def x end x userdict /x get"));
    EXPECT_EQ(runner.Stack(), "2 1 1");
}

TEST(PostscriptRunLoop, ObjectsARunTiedIntoCyclesEndWithTheRecord)
{
    const int64_t before = CDV_PostscriptVM_Object::LiveObjectCount();
    {
        PostscriptRunner runner;
        // A dictionary that holds itself and an array that holds itself.
        ASSERT_TRUE(runner.RunProgram("/d 1 dict def d /self d put /a [0] def a 0 a put"));
        EXPECT_GT(runner.Vm().m_Objects.Count(), 0);
    }
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveObjectCount(), before);
}

TEST(PostscriptRunLoop, AnObjectMadeOutsideARunIsLeftToItsReferences)
{
    auto* kept = new CDV_PostscriptVM_Object_Int(5);
    {
        PostscriptRunner runner;
        Retain(kept);
        runner.Vm().m_OperandStack.Push(kept);
        ASSERT_TRUE(runner.RunProgram("dup"));
        EXPECT_EQ(kept->m_nRefCount, 2);
    }
    EXPECT_EQ(kept->m_nRefCount, 1);
    EXPECT_EQ(kept->GetInt(), 5);
    Release(kept);
}

}  // namespace

}  // namespace postscript_run_loop_test

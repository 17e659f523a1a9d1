// Array, miscellaneous and resource operators run through the interpreter.
#include "PostscriptRunSupport.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"

#include <gtest/gtest.h>

namespace postscript_resource_operator_test {

namespace {

// A program with the stack, answer and error it must leave. Failing rows compare the stack as
// well, which shows the operands already taken.
struct ResourceCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    int64_t error;
};

std::ostream& operator<<(std::ostream& out, const ResourceCase& c)
{
    return out << c.program;
}

class PostscriptResourceProgramTest : public ::testing::TestWithParam<ResourceCase>
{
};

TEST_P(PostscriptResourceProgramTest, LeavesTheStack)
{
    const ResourceCase& c = GetParam();
    // Resources and the packing flag set by one row cannot reach another, because each has its own
    // runner.
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

const ResourceCase kResourceCases[] = {
    {"3 array aload", "null null null [null null null]", true, 0},
    {"0 array -2 array", "[] []", true, 0},
    {"2.9 array (3) array", "[null null] [null null null]", true, 0},
    {"array", "", false, 3},
    {"1 2 3 3 array astore", "[1 2 3]", true, 0},
    {"[4 5] aload pop add", "9", true, 0},
    {"(ab) aload", "", false, 2},
    {"aload", "", false, 3},
    {"astore", "", false, 3},
    {"currentpacking true setpacking currentpacking false setpacking currentpacking",
     "false true false", true, 0},
    {"setpacking 1", "1", true, 0},
    {"1 setpacking", "", false, 2},
    {"{1 add} bind", "{1 add}", true, 0},
    {"(x) bind", "", false, 2},
    {"bind", "", false, 3},
    {"usertime null version annotatepage", "0 null (1.0)", true, 0},
    {"/MyProcs 5 /ProcSet defineresource pop /MyProcs /ProcSet findresource", "5", true, 0},
    {"/MyProcs 5 /ProcSet defineresource pop /MyProcs /ProcSet undefineresource "
     "/MyProcs /ProcSet findresource",
     "null", true, 0},
    {"(MyProcs) 5 (ProcSet) defineresource pop /MyProcs /ProcSet findresource", "5", true, 0},
    {"/K 1 /ProcSet defineresource /K 2 /ProcSet defineresource /K /ProcSet findresource",
     "1 2 2", true, 0},
    {"/MyProcs /NewCategory findresource", "null", true, 0},
    {"/MyProcs /ProcSet resourcestatus", "false", true, 0},
    {"/MyProcs 5 /ProcSet defineresource pop /MyProcs /ProcSet resourcestatus", "false", true, 0},
    {"/ProcSet findresource", "", false, 3},
    {"1 2 /ProcSet defineresource", "2", true, 0},
    {"2 /ProcSet defineresource", "", false, 3},
    {"/ProcSet undefineresource", "", false, 3},
    {"/Nope /ProcSet undefineresource 1", "1", true, 0},
    {"(*) {} (s) /Font resourceforall 1", "1", true, 0},
    {"{} (s) /Font resourceforall", "", false, 3},
};

INSTANTIATE_TEST_SUITE_P(Programs, PostscriptResourceProgramTest, ::testing::ValuesIn(kResourceCases));

TEST(PostscriptResourceOperators, AstoreKeepsWhatItStoredBeforeRunningOut)
{
    PostscriptRunner runner;
    // Leaves the values 1 and 2 under an array of three, so astore will be one value short.
    ASSERT_TRUE(runner.RunProgram("1 2 3 array"));
    auto* array = static_cast<CDV_PostscriptVM_Object_Array*>(runner.Vm().m_OperandStack.Peek(0));
    ASSERT_NE(array, nullptr);
    // astore takes the array off the stack, which could free it; this reference keeps it alive for
    // the check below and is given back at the end.
    Retain(array);
    EXPECT_FALSE(runner.RunProgram("astore"));
    EXPECT_EQ(runner.Error(), 3);
    EXPECT_EQ(runner.Stack(), "");
    // The array is filled from its last slot down: 2 goes to index 2 and 1 to index 1, then the
    // stack is empty and index 0 keeps its null.
    EXPECT_EQ(ShowPostscriptObject(array), "[null 1 2]");
    Release(array);
}

TEST(PostscriptResourceOperators, DefinedResourcesEndWithTheRun)
{
    PostscriptRunner runner;
    ASSERT_TRUE(runner.RunProgram("/MyProcs 5 /ProcSet defineresource pop"));
    // The operand stack outlives a run, so it is emptied to make sure that the result below comes
    // from the second program alone.
    runner.Vm().m_OperandStack.Clear();
    // The same runner is used again, so null shows that the definition went away with the first
    // run and not with the runner.
    ASSERT_TRUE(runner.RunProgram("/MyProcs /ProcSet findresource"));
    EXPECT_EQ(runner.Stack(), "null");
}

TEST(PostscriptResourceOperators, PackingStartsClearInEveryRun)
{
    PostscriptRunner runner;
    ASSERT_TRUE(runner.RunProgram("true setpacking"));
    // The flag was true when the first run ended; false here means that it is reset for each run.
    ASSERT_TRUE(runner.RunProgram("currentpacking"));
    EXPECT_EQ(runner.Stack(), "false");
}

TEST(PostscriptResourceOperators, BindRecordsTheValuesNamesHaveNow)
{
    PostscriptRunner runner;
    // bind leaves the names in place and attaches to each the value it finds: five from the
    // program's own definition and add from the operators. The third name has no value anywhere.
    ASSERT_TRUE(runner.RunProgram("/five 5 def {five add nothing} bind"));
    auto* procedure = static_cast<CDV_PostscriptVM_Object_Array*>(runner.Vm().m_OperandStack.Peek(0));
    ASSERT_NE(procedure, nullptr);
    auto* five = static_cast<CDV_PostscriptVM_Object_Name*>(procedure->GetElement(0));
    auto* add = static_cast<CDV_PostscriptVM_Object_Name*>(procedure->GetElement(1));
    auto* nothing = static_cast<CDV_PostscriptVM_Object_Name*>(procedure->GetElement(2));
    // The values belonged to the run's dictionaries; only whether one was found is kept.
    ASSERT_EQ(five->m_nKind, kPostscriptKindName);
    ASSERT_EQ(add->m_nKind, kPostscriptKindName);
    ASSERT_EQ(nothing->m_nKind, kPostscriptKindName);
    // Compare this pointer with null and nothing more; the value it pointed to may be gone now
    // that the run is over.
    EXPECT_NE(five->m_pBoundValue, nullptr);
    EXPECT_NE(add->m_pBoundValue, nullptr);
    // A name without a value is no error for bind; it simply stays unbound.
    EXPECT_EQ(nothing->m_pBoundValue, nullptr);
}

}  // namespace

}  // namespace postscript_resource_operator_test

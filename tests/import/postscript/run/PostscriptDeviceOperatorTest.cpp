// Device and string operators, the halftone dictionaries' entries and the run's resource
// categories.
#include "PostscriptRunSupport.h"

#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"
#include "import/postscript/internal/CDV_PostscriptVM_Resources.h"

#include <gtest/gtest.h>

namespace postscript_device_operator_test {

namespace {

// A row is a program with what it must leave behind: the operand stack as text, the run's answer
// and the error number. In the table, rows short of operands expect 3, and the row with an operand
// of the wrong type, "2.0 string", expects 2.
struct DeviceCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    int64_t error;
};

// The test framework prints a parameter through this operator, so a failing row is named by its
// program. It has to stay in the namespace of DeviceCase, where argument-dependent lookup finds
// it.
std::ostream& operator<<(std::ostream& out, const DeviceCase& c)
{
    return out << c.program;
}

class PostscriptDeviceProgramTest : public ::testing::TestWithParam<DeviceCase>
{
};

TEST_P(PostscriptDeviceProgramTest, LeavesTheStack)
{
    const DeviceCase& c = GetParam();
    // A new runner for each row keeps operands and errors of one program out of the next.
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

// For "(abcbc) (bc) search" the first match splits the string: the rest "(bc)", the match "(bc)"
// and the part before it "(a)" are pushed in that order, then true. Without a match the string
// comes back under false. A failing row shows that the operands present are gone as well: "1 2 3
// banddevice" leaves nothing.
const DeviceCase kDeviceCases[] = {
    {"-3 string", "()", true, 0},
    {"3 string length", "3", true, 0},
    {"3 string 0 get", "0", true, 0},
    {"2.0 string", "", false, 2},
    {"string", "", false, 3},
    {"(abcbc) (bc) search", "(bc) (bc) (a) true", true, 0},
    {"(abc) (x) search", "(abc) false", true, 0},
    {"(abc) () search", "(abc) () () true", true, 0},
    {"(abc) search", "", false, 3},
    {"(abc) (ab) anchorsearch", "(c) (ab) true", true, 0},
    {"(abc) (bc) anchorsearch", "(abc) false", true, 0},
    {"(abc) anchorsearch", "", false, 3},
    {"(1 2 add) token", "false", true, 0},
    {"token", "", false, 3},
    {"1 showpage copypage nulldevice 2", "1 2", true, 0},
    {"1 2 3 4 banddevice 5", "5", true, 0},
    {"1 2 3 banddevice", "", false, 3},
    {"1 2 3 4 framedevice", "", true, 0},
    {"1 2 framedevice", "", false, 3},
    {"1 renderbands", "", true, 0},
    {"renderbands", "", false, 3},
    {"currenthalftone length", "4", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Programs, PostscriptDeviceProgramTest, ::testing::ValuesIn(kDeviceCases));

TEST(PostscriptSystemDict, AllItsNamesAreBound)
{
    // The runner has to exist before Populate, which finds its operators in the registry; nothing
    // else here uses it.
    PostscriptRunner runner;  // installs the operator families
    auto* system = new CDV_PostscriptVM_Object_DictSystem();
    ASSERT_TRUE(system->Populate());
    // The list of names and the dictionary must agree in size, so adding an operator means
    // changing both figures.
    EXPECT_EQ(PostscriptSystemOperatorNames().size(), 286u);
    EXPECT_EQ(system->GetLength(), 286);
    for (const std::string& name : PostscriptSystemOperatorNames())
        EXPECT_NE(system->Get(name), nullptr) << name;
    system->Release();
}

TEST(PostscriptHalftoneEntries, TypeFrequencyAndAnglePushOneAndTheSpotFunctionNothing)
{
    PostscriptRunner runner;
    CDV_PostscriptVM& vm = runner.Vm();
    // No program runs here, so the halftone dictionaries are set up by hand before m_pCurrent is
    // read.
    vm.m_HalftoneStack.Setup();
    CDV_PostscriptVM_Object_Dict* current = vm.m_HalftoneStack.m_pCurrent;
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->m_Text, "current");
    for (const char* name : {"HalftoneType", "Frequency", "Angle", "SpotFunction"})
    {
        CDV_PostscriptVM_Object* entry = current->Get(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->m_nKind, kPostscriptKindOperator) << name;
        EXPECT_EQ(entry->m_Text, name);
        // The entries are executed directly against the record and push on its operand stack.
        // SpotFunction also answers true but pushes nothing, so four calls leave three ones.
        EXPECT_TRUE(entry->Execute(&vm)) << name;
    }
    EXPECT_EQ(runner.Stack(), "1 1 1");
    // The default and the current dictionary hold separate entry objects, even under the same
    // name.
    EXPECT_NE(vm.m_HalftoneStack.m_pDefault->Get("Frequency"), current->Get("Frequency"));
}

TEST(PostscriptResources, StandardCategoriesAreMadeInEveryRunAndEmptiedAfter)
{
    // This table is local to the test and has to be filled and cleared by hand; a run does both
    // for its own.
    CDV_PostscriptVM_Resources resources;
    ASSERT_TRUE(InitResources(resources));
    EXPECT_EQ(resources.size(), 33u);
    for (const char* name : {"Category", "Font", "ProcSet", "Pattern", "ShadingType", "TrappingType"})
        EXPECT_NE(FindCategory(resources, name), nullptr) << name;
    EXPECT_EQ(FindCategory(resources, "NewCategory"), nullptr);
    CDV_PostscriptVM_Object* generic = FindResource(resources, "Category", "Generic");
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->m_nKind, kPostscriptKindDict);
    EXPECT_EQ(FindResource(resources, "Font", "Helvetica"), nullptr);

    auto* five = new CDV_PostscriptVM_Object_Int(5);
    // The object comes back as the same pointer and the category takes its own reference: one from
    // new plus one makes two.
    EXPECT_EQ(DefineResource(resources, "Mine", "Key", five), five);
    EXPECT_EQ(five->m_nRefCount, 2);
    EXPECT_EQ(FindResource(resources, "Mine", "Key"), five);
    // Defining null answers null. The key can still be undefined once after that, and the second
    // attempt answers false, as does a category that does not exist.
    EXPECT_EQ(DefineResource(resources, "Mine", "Key", nullptr), nullptr);
    EXPECT_TRUE(UndefineResource(resources, "Mine", "Key"));
    EXPECT_FALSE(UndefineResource(resources, "Mine", "Key"));
    EXPECT_FALSE(UndefineResource(resources, "Nope", "Key"));
    // The category's reference is gone by now, leaving the one from new for the Release below.
    EXPECT_EQ(five->m_nRefCount, 1);
    Release(five);
    ClearResources(resources);
    EXPECT_TRUE(resources.empty());
}

TEST(PostscriptResources, AFontDefinedInOneRunIsGoneInTheNext)
{
    PostscriptRunner runner;
    // Within one run the lookup finds the 5, and the pop removes the copy that defineresource
    // leaves on the stack.
    ASSERT_TRUE(runner.RunProgram("/F 5 /Font defineresource pop /F /Font findresource"));
    EXPECT_EQ(runner.Stack(), "5");
    EXPECT_TRUE(runner.Vm().m_Resources.empty());
    // The operand stack outlives a run, unlike the resources. Without this the old 5 would still
    // lie under the second result.
    runner.Vm().m_OperandStack.Clear();
    ASSERT_TRUE(runner.RunProgram("/F /Font findresource"));
    // A font that is not found gives a null object, and the run still succeeds.
    EXPECT_EQ(runner.Stack(), "null");
}

}  // namespace

}  // namespace postscript_device_operator_test

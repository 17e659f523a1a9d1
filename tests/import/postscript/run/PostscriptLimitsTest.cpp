// Programs from outside stay within the record's limits: each limit ends the run with code 13
// and a log line naming it, without a crash or a hang.
#include "PostscriptRunSupport.h"

#include "foundation/CDV_LogFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>

namespace postscript_limits_test {

namespace {

struct LimitCase
{
  const char* name;
  std::string program;
  const char* limit;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c)
{
  return out << c.name;
}

// The piece `count` times. The table below is made at every start of the program, once for each
// of its tests: the text is doubled (a million pieces in twenty appends) rather than made piece by
// piece.
std::string Repeated(const std::string& piece, int count)
{
  std::string out;
  out.reserve(piece.size() * count);
  std::string block = piece;
  for (; count > 0; count >>= 1)
  {
    if (count & 1)
      out += block;
    if (count > 1)
      block += block;
  }
  return out;
}

// Lowered limits so that each case ends quickly.
void LowerLimits(CDV_PostscriptVM& vm)
{
  vm.m_Limits.m_nMaxExecutedObjects = 1000000;
  vm.m_Limits.m_nMaxOperandStack = 100000;
  vm.m_Limits.m_nMaxLineLength = 100000;
}

class PostscriptLimitTest : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(PostscriptLimitTest, EndsWithTheLimitCode)
{
  const LimitCase& c = GetParam();
  PostscriptRunner runner;
  LowerLimits(runner.Vm());
  EXPECT_FALSE(runner.RunProgram(c.program));
  EXPECT_EQ(runner.Error(), 13);
  EXPECT_EQ(runner.Vm().m_LimitName, c.limit);
  EXPECT_LE(runner.Vm().m_nExecutedObjects, 1000001);
}

const LimitCase kLimitCases[] = {
    {"EmptyLoop", "{} loop", "executed objects"},
    {"LoopInStopped", "{ {} loop } stopped 1", "executed objects"},
    {"LoopInsideForall", "[1 2] { pop {} loop } forall 5", "executed objects"},
    {"ZeroRealIncrement", "1 0.0 0 {} for", "executed objects"},
    {"HugeRepeat", "2147483647 {} repeat", "executed objects"},
    {"HugeIntegerFor", "0 1 9223372036854775807 { pop } for", "executed objects"},
    {"LongForall", "/s (" + std::string(50000, 'x') + ") def { s { pop } forall } loop", "executed objects"},
    {"SelfCall", "/a { a } def a", "execution depth"},
    {"MutualCall", "/a { b } def /b { 1 pop a } def a", "execution depth"},
    {"Marks", Repeated("mark\n", 200000), "operand stack"},
    {"PushesInLoop", "{ 1 } loop", "operand stack"},
    {"CopyDoubling", "1 { count copy } loop", "operand stack"},
    {"DictionaryStack", "{ 0 dict begin } loop", "dictionary stack"},
    {"GSaveDepth", "{ save pop } loop", "gsave depth"},
    {"SectionDepth", Repeated("%%BeginSetup\n", 200), "section depth"},
    {"PageDepth", Repeated("%%Page: 1 1\n", 200), "section depth"},
    {"ProcedureNesting", Repeated("{\n", 1000000), "procedure nesting"},
    {"LongLine", std::string(300000, '1'), "line length"},
};
INSTANTIATE_TEST_SUITE_P(Limits, PostscriptLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PostscriptLimits, PutintervalCountsEveryElement)
{
  PostscriptRunner runner;
  runner.Vm().m_Limits.m_nMaxExecutedObjects = 100000;
  EXPECT_FALSE(runner.RunProgram("/s (" + std::string(50000, 'x') + ") def { s 0 s putinterval } loop"));
  EXPECT_EQ(runner.Vm().m_LimitName, "executed objects");
  EXPECT_LE(runner.Vm().m_nExecutedObjects, 100001);
}

TEST(PostscriptLimits, DefaultsAreTheDocumentedOnes)
{
  CDV_PostscriptVM vm;
  EXPECT_EQ(vm.m_Limits.m_nMaxExecutedObjects, 50000000);
  EXPECT_EQ(vm.m_Limits.m_nMaxSeconds, 60);
  EXPECT_EQ(vm.m_Limits.m_nMaxExecutionDepth, 250);
  EXPECT_EQ(vm.m_Limits.m_nMaxSectionDepth, 64);
  EXPECT_EQ(vm.m_Limits.m_nMaxOperandStack, 100000);
  EXPECT_EQ(vm.m_Limits.m_nMaxDictStack, 1000);
  EXPECT_EQ(vm.m_Limits.m_nMaxGStateDepth, 1000);
}

TEST(PostscriptLimits, DeadlineOnTheRecordsClock)
{
  PostscriptRunner runner;
  int64_t now = 0;
  // Every reading of the clock moves it on by a second.
  runner.Vm().m_fnClock = [&now] { return now += 1000; };
  EXPECT_FALSE(runner.RunProgram("{} loop"));
  EXPECT_EQ(runner.Error(), 13);
  EXPECT_EQ(runner.Vm().m_LimitName, "time");
  EXPECT_LT(runner.Vm().m_nExecutedObjects, 1024 * 70);
}

TEST(PostscriptLimits, DeadlineIsSettable)
{
  PostscriptRunner runner;
  int64_t now = 0;
  runner.Vm().m_fnClock = [&now] { return now += 1000; };
  runner.Vm().m_Limits.m_nMaxSeconds = 5;
  EXPECT_FALSE(runner.RunProgram("{} loop"));
  EXPECT_EQ(runner.Vm().m_LimitName, "time");
  EXPECT_LT(runner.Vm().m_nExecutedObjects, 1024 * 7);
}

TEST(PostscriptLimits, CancelFlagEndsTheRun)
{
  PostscriptRunner runner;
  std::atomic<bool> cancel{true};
  runner.Vm().m_pCancel = &cancel;
  EXPECT_FALSE(runner.RunProgram("{} loop"));
  EXPECT_EQ(runner.Error(), 13);
  EXPECT_EQ(runner.Vm().m_LimitName, "cancel");
  EXPECT_LE(runner.Vm().m_nExecutedObjects, 1024);
}

TEST(PostscriptLimits, LiveObjectCap)
{
  PostscriptRunner runner;
  runner.Vm().m_Limits.m_nMaxLiveObjects = 5000;
  EXPECT_FALSE(runner.RunProgram("{ 0 dict } loop"));
  EXPECT_EQ(runner.Vm().m_LimitName, "live objects");
  EXPECT_LT(runner.Vm().m_OperandStack.Count(), 7000);
}

TEST(PostscriptLimits, LiveByteCap)
{
  PostscriptRunner runner;
  runner.Vm().m_Limits.m_nMaxLiveBytes = 1024 * 1024;
  const int64_t before = CDV_PostscriptVM_Object::MaxLiveBytes();
  // Every pass makes a new name of 10,000 characters.
  EXPECT_FALSE(runner.RunProgram("/s (" + std::string(10000, 'x') + ") def { s cvn } loop"));
  EXPECT_EQ(runner.Vm().m_LimitName, "live bytes");
  // The cap is looked at every 1024 executed objects.
  EXPECT_LT(runner.Vm().m_OperandStack.Count(), 600);
  EXPECT_EQ(CDV_PostscriptVM_Object::MaxLiveBytes(), before);
}

TEST(PostscriptLimits, ProgramsWithinTheLimitsRun)
{
  PostscriptRunner runner;
  LowerLimits(runner.Vm());
  EXPECT_TRUE(runner.RunProgram("/n 0 def 0 1 999 { pop /n n 1 add def } for n [ " + Repeated("1 ", 1000) +
                                "] length " + Repeated("%%BeginSetup\n", 60) + "7"));
  EXPECT_EQ(runner.Error(), 0);
  EXPECT_EQ(runner.Stack(), "1000 1000 7");
}

TEST(PostscriptLimits, LimitIsLoggedByName)
{
  vrimtest::TempDir dir;
  CDV_ProgramLog log(dir.Str(), "PsLog", false);
  CDV_ProgramLog* previous = GetProgramLog();
  SetProgramLog(&log);
  {
    PostscriptRunner runner;
    runner.Vm().m_Limits.m_nMaxExecutedObjects = 1000;
    EXPECT_FALSE(runner.RunProgram("{} loop"));
  }
  SetProgramLog(previous);
  const std::string text = vrimtest::ReadBytes(log.GetFilePath(time(nullptr)));
  EXPECT_NE(text.find("PostScript run ended at its executed objects limit"), std::string::npos) << text;
}

TEST(PostscriptLimits, LaterCodesDoNotHideTheLimit)
{
  PostscriptRunner runner;
  runner.Vm().m_Limits.m_nMaxExecutedObjects = 1000;
  // stopped catches the failing loop; the run must still end at the limit.
  EXPECT_FALSE(runner.RunProgram("{ {} loop } stopped { 1 (a) lt } if 5"));
  EXPECT_EQ(runner.Error(), 13);
  EXPECT_EQ(runner.Stack(), "true");
}

}  // namespace

namespace {

TEST(PostscriptLimits, DeepNestingIsFreedWithoutRecursion)
{
  PostscriptRunner runner;
  // Arrays nested 100,000 deep: freeing them must not recurse once per level.
  EXPECT_TRUE(runner.RunProgram("/a [0] def 100000 { [a] /a exch def } repeat 1"));
  EXPECT_EQ(runner.Stack(), "1");
}

}  // namespace

}  // namespace postscript_limits_test

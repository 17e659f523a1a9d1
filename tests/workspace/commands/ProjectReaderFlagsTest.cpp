// The project reader's flags: inserting gives 1 with the caller's 8, and 16 is added without a
// cutter or when the cutter's settings have their reader switch clear.
#include "CommandTestSupport.h"
#include "workspace/CDV_VrimProjectReaderFlags.h"

namespace project_reader_flags_test {

using namespace cmdtest;

namespace {

// Runs ProjectReaderFlags over a table of open flags, cutter and installed query. The query is a
// process-wide hook that the test replaces for each row and clears at the end.
TEST(ProjectReaderFlags, FollowTheOpenFlagsAndTheCutter)
{
  FakeCutter cutter(12);
  CDV_VrimCutterSettings* asked = nullptr;
  bool switchOn = false;
  struct Case
  {
    int64_t openFlags;
    bool withCutter;
    int query;  // 0 none installed, 1 switch on, 2 switch off
    uint64_t expected;
  };
  // Open flag 2 gives 1 and lets the caller's 8 through: 2 | 8 without a cutter is 1 + 8 + 16 =
  // 25. An 8 without the 2 is dropped, and so are the caller's own 1 and 16, as the last row's 16
  // comes from the switch being off.
  const Case cases[] = {
      {0, false, 0, 16},     {2, false, 0, 17},    {2 | 8, false, 1, 25}, {8, false, 1, 16},
      {0, true, 0, 0},       {2 | 8, true, 0, 9},  {0, true, 1, 0},       {2, true, 1, 1},
      {0, true, 2, 16},      {2 | 8, true, 2, 25}, {1 | 16, true, 2, 16},
  };
  for (const Case& c : cases)
  {
    asked = nullptr;
    switchOn = c.query == 1;
    if (c.query == 0)
      SetCutterReaderSwitchQuery(nullptr);
    else
      SetCutterReaderSwitchQuery([&](CDV_VrimCutterSettings* settings) {
        asked = settings;
        return switchOn;
      });
    EXPECT_EQ(ProjectReaderFlags(c.openFlags, c.withCutter ? &cutter : nullptr), c.expected)
        << c.openFlags << " " << c.withCutter << " " << c.query;
    // Without a cutter the query is not called at all; with one it receives the settings of that
    // same cutter.
    EXPECT_EQ(asked, c.withCutter && c.query != 0 ? &cutter.m_Settings : nullptr);
  }
  SetCutterReaderSwitchQuery(nullptr);
}

TEST(ProjectReaderFlags, TheProgramsSwitchIsTheModelSwitchByte)
{
  FakeCutter cutter(12);
  InstallCutterReaderSwitch();
  // Checked first because a cutter without any query gives 0, which would make the failures below
  // hard to read.
  ASSERT_TRUE(GetCutterReaderSwitchQuery());
  cutter.m_Settings.m_bModelSwitch = false;
  EXPECT_EQ(ProjectReaderFlags(0, &cutter), 16u);
  EXPECT_EQ(ProjectReaderFlags(2, &cutter), 17u);
  cutter.m_Settings.m_bModelSwitch = true;
  EXPECT_EQ(ProjectReaderFlags(0, &cutter), 0u);
  EXPECT_EQ(ProjectReaderFlags(2 | 8, &cutter), 9u);
  EXPECT_EQ(ProjectReaderFlags(0, nullptr), 16u);
  SetCutterReaderSwitchQuery(nullptr);
  EXPECT_FALSE(GetCutterReaderSwitchQuery());
}

}  // namespace

}  // namespace project_reader_flags_test

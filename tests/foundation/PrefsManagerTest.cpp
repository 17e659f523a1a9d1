/*
 * Checks the preference store through its XML file, its shared in-memory cache, and several
 * threads and processes using it at once. Setters change only the cache, and Synchronize or Close
 * carries the changes to the file. That is why a test that wants proof from the file resets the
 * cache and opens a new manager before reading. Forked children act as other running programs, and
 * the fixture points XDG_CONFIG_HOME at a temporary folder of its own for each test.
 */
#include "foundation/CDV_PrefsManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"

namespace prefs_manager_test {

namespace {

constexpr const char* kApp = "com.example.prefs";

class PrefsManagerTest : public ::testing::Test
{
protected:
  PrefsManagerTest() : m_env("XDG_CONFIG_HOME", m_dir.Str()) {}
  void SetUp() override { CDV_PrefsManager::ResetAllForTesting(); }
  void TearDown() override { CDV_PrefsManager::ResetAllForTesting(); }

  // The application id is the folder name below the configuration folder, so one id means one
  // file.
  std::string FilePath() const { return m_dir.File(std::string(kApp) + "/preferences.xml"); }

  // Runs `work` in a child process with a fresh cache, as another running copy of the program
  // would; answers whether it exited with 0.
  template <class Work>
  bool InOtherProcess(Work work)
  {
    pid_t child = fork();
    if (child == 0)
    {
      // fork() copies the parent's memory, cache included; without this reset the child would see
      // the parent's unsynchronised changes.
      CDV_PrefsManager::ResetAllForTesting();
      // _exit ends the child without unwinding the stack or running exit handlers, so it doesn't
      // run the fixture's destructors or go on with the parent's remaining tests.
      _exit(work() ? 0 : 1);
    }
    int status = 0;
    // A failed fork gives -1, which waitpid would take as "any child", so child > 0 is tested
    // first. A child killed by a signal counts as a failure too.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  }

  // Has to be declared before m_env, whose constructor argument is this folder's path.
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_env;
};

TEST_F(PrefsManagerTest, ValueWrittenAndSynchronisedIsReadByTheNextProgram)
{
  {
    CDV_PrefsManager prefs(kApp);
    ASSERT_TRUE(prefs.SetLong("total_cutters", 3));
    ASSERT_TRUE(prefs.Synchronize());
  }
  // Looks at the file's own text, so a fault that writing and reading have in common can't hide.
  EXPECT_NE(vrimtest::ReadBytes(FilePath()).find("<i64 key=\"total_cutters\">3</i64>"),
            std::string::npos);
  // Without the reset the next manager could answer from the cache and the file would go untested.
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager other;
  ASSERT_TRUE(other.Open(kApp));
  int64_t value = 0;
  EXPECT_TRUE(other.GetLong("total_cutters", value));
  EXPECT_EQ(value, 3);
}

TEST_F(PrefsManagerTest, EveryKindSurvivesTheFile)
{
  // Holds markup characters, quotes, a newline, a tab, a two-byte character and the control
  // character 0x01, which XML 1.0 can't carry even as a character reference, so the store has to
  // encode it in some other way.
  const std::string text = "a<b & \"c\"\n\ttab\x01 \xC3\xA9";
  const uint8_t data[] = {0, 1, 0xFF, '<', 0x80};
  CDV_Color cmyk;
  cmyk.SetCMYK(0.1, 0.2, 0.3, 0.4);
  cmyk.SetModel(kDV_ColorModelCMYK);
  cmyk.fAlpha = 0.5;
  CDV_Color rgb;
  rgb.SetRGBComponents(0.25, 0.5, 0.75);
  {
    CDV_PrefsManager prefs(kApp);
    // Outside the 32-bit range, so a value narrowed anywhere on its way through the file would
    // show.
    ASSERT_TRUE(prefs.SetLong("long", -9000000000LL));
    ASSERT_TRUE(prefs.SetInt("int", -7));
    ASSERT_TRUE(prefs.SetBool("bool", true));
    // 0.1 has no exact binary form, and the check below is for exact equality, so the file must
    // hold enough digits to restore the same double.
    ASSERT_TRUE(prefs.SetDouble("double", 0.1));
    ASSERT_TRUE(prefs.SetString("str\xC3\xA9", text.c_str()));
    ASSERT_TRUE(prefs.SetString("empty", ""));
    ASSERT_TRUE(prefs.SetData("data", data, sizeof data));
    ASSERT_TRUE(prefs.SetColor("colour", cmyk));
    ASSERT_TRUE(prefs.SetColor("rgb", rgb));
    // Shorter than the form SetColor writes: few decimals and no closing semicolon. Reading must
    // accept it all the same.
    ASSERT_TRUE(prefs.SetString("grey", "g;0.5;1"));
    ASSERT_TRUE(prefs.SetString("hsb", "h;0.5;1;1;1"));
    ASSERT_TRUE(prefs.SetList("list", {"a", "b c", ""}));
    ASSERT_TRUE(prefs.Close());
  }
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager prefs(kApp);
  int64_t longValue = 0;
  int32_t intValue = 0;
  bool boolValue = false;
  double doubleValue = 0;
  // Starts non-empty so that reading the stored empty string has to overwrite something.
  std::string stringValue = "x";
  std::vector<uint8_t> dataValue;
  CDV_Color colour;
  std::vector<std::string> list;
  EXPECT_TRUE(prefs.GetLong("long", longValue));
  EXPECT_EQ(longValue, -9000000000LL);
  EXPECT_TRUE(prefs.GetInt("int", intValue));
  EXPECT_EQ(intValue, -7);
  EXPECT_TRUE(prefs.GetBool("bool", boolValue));
  EXPECT_TRUE(boolValue);
  EXPECT_TRUE(prefs.GetDouble("double", doubleValue));
  EXPECT_EQ(doubleValue, 0.1);
  EXPECT_TRUE(prefs.GetString("str\xC3\xA9", stringValue));
  EXPECT_EQ(stringValue, text);
  EXPECT_TRUE(prefs.GetString("empty", stringValue));
  EXPECT_EQ(stringValue, "");
  EXPECT_TRUE(prefs.GetData("data", dataValue));
  EXPECT_EQ(dataValue, std::vector<uint8_t>(data, data + sizeof data));
  // This overload hands over an array that the caller owns and must release with delete[].
  uint8_t* block = nullptr;
  size_t length = 0;
  EXPECT_TRUE(prefs.GetData("data", block, length));
  ASSERT_EQ(length, sizeof data);
  EXPECT_EQ(memcmp(block, data, length), 0);
  delete[] block;
  EXPECT_TRUE(prefs.GetColor("colour", colour));
  EXPECT_EQ(colour.nColorMode, kDV_ColorModelCMYK);
  EXPECT_DOUBLE_EQ(colour.fBlack, 0.4);
  EXPECT_DOUBLE_EQ(colour.fAlpha, 0.5);
  EXPECT_TRUE(prefs.GetColor("rgb", colour));
  EXPECT_EQ(colour.nColorMode, kDV_ColorModelRGB);
  EXPECT_DOUBLE_EQ(colour.fBlue, 0.75);
  EXPECT_DOUBLE_EQ(colour.fAlpha, 1.0);
  EXPECT_TRUE(prefs.GetColor("grey", colour));
  EXPECT_DOUBLE_EQ(colour.fGreen, 0.5);
  // Hue is a fraction of the full turn: 0.5 is 180 degrees, which at full saturation and
  // brightness gives red 0, green 1, blue 1.
  EXPECT_TRUE(prefs.GetColor("hsb", colour));   // cyan
  EXPECT_DOUBLE_EQ(colour.fRed, 0.0);
  EXPECT_DOUBLE_EQ(colour.fGreen, 1.0);
  EXPECT_DOUBLE_EQ(colour.fBlue, 1.0);
  EXPECT_TRUE(prefs.GetList("list", list));
  // The empty last item must survive, so a list can't drop what follows its last separator.
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b c", ""}));
}

TEST_F(PrefsManagerTest, TwoProgramsWritingDifferentKeysKeepBoth)
{
  CDV_PrefsManager prefs(kApp);
  // The key has to be in the file first; only then does the later deletion have something to
  // remove there.
  ASSERT_TRUE(prefs.SetString("gone", "1"));
  ASSERT_TRUE(prefs.Synchronize());
  // This program changes "mine" and deletes "gone"; another one meanwhile writes "theirs".
  ASSERT_TRUE(prefs.SetLong("mine", 1));
  ASSERT_TRUE(prefs.DeleteKey("gone"));
  // The child must not see "mine", which is still only in the parent's cache. The file it leaves
  // behind holds both "gone" and "theirs".
  ASSERT_TRUE(InOtherProcess([] {
    CDV_PrefsManager other(kApp);
    int64_t unused = 0;
    return !other.GetLong("mine", unused) && other.SetLong("theirs", 2) && other.Synchronize();
  }));
  int64_t value = 0;
  // Another program's key stays unseen until this one synchronises, which brings in the file's
  // contents as well as writing its own changes.
  EXPECT_FALSE(prefs.GetLong("theirs", value));
  ASSERT_TRUE(prefs.Synchronize());
  EXPECT_TRUE(prefs.GetLong("theirs", value));
  EXPECT_EQ(value, 2);

  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager reread(kApp);
  std::string text;
  EXPECT_TRUE(reread.GetLong("mine", value));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(reread.GetLong("theirs", value));
  EXPECT_EQ(value, 2);
  // The deletion has to be kept as a pending change: the file still had "gone" when the parent
  // synchronised, and a plain merge would bring it back.
  EXPECT_FALSE(reread.GetString("gone", text));
}

TEST_F(PrefsManagerTest, ProgramsSynchronisingAtTheSameTimeLoseNoKey)
{
  constexpr int kRounds = 15;
  // Both processes run their loops without waiting for each other. Reading the file, merging and
  // replacing it must therefore act as one step between processes, or the later writer would drop
  // a key the other had just added.
  pid_t child = fork();
  if (child == 0)
  {
    CDV_PrefsManager::ResetAllForTesting();
    CDV_PrefsManager other(kApp);
    // In the loop ok comes last in the condition, so one failure is remembered while the later
    // rounds still write.
    bool ok = true;
    for (int i = 0; i < kRounds; ++i)
      ok = other.SetLong(("child" + std::to_string(i)).c_str(), i) && other.Synchronize() && ok;
    _exit(ok ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  CDV_PrefsManager prefs(kApp);
  bool ok = true;
  for (int i = 0; i < kRounds; ++i)
    ok = prefs.SetLong(("parent" + std::to_string(i)).c_str(), i) && prefs.Synchronize() && ok;
  int status = 0;
  // The child must have ended before the file is read again, or its last keys might not be there
  // yet.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(ok);

  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager reread(kApp);
  for (int i = 0; i < kRounds; ++i)
  {
    int64_t value = -1;
    EXPECT_TRUE(reread.GetLong(("child" + std::to_string(i)).c_str(), value)) << i;
    EXPECT_TRUE(reread.GetLong(("parent" + std::to_string(i)).c_str(), value)) << i;
  }
}

TEST_F(PrefsManagerTest, ThreadsWritingAndSynchronisingTogetherKeepEveryKey)
{
  constexpr int kThreads = 4;
  constexpr int kRounds = 10;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
  {
    threads.emplace_back([t] {
      // Each thread has its own manager, but all of them work on the cache of one id, so changes
      // arrive while another thread is synchronising.
      CDV_PrefsManager prefs(kApp);
      for (int i = 0; i < kRounds; ++i)
      {
        prefs.SetLong(("t" + std::to_string(t) + "_" + std::to_string(i)).c_str(), i);
        prefs.Synchronize();
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  // 4 threads with 10 rounds leave 40 distinct keys, and each of them is now looked up from the
  // file.
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager reread(kApp);
  for (int t = 0; t < kThreads; ++t)
  {
    for (int i = 0; i < kRounds; ++i)
    {
      int64_t value = -1;
      EXPECT_TRUE(reread.GetLong(("t" + std::to_string(t) + "_" + std::to_string(i)).c_str(), value));
      EXPECT_EQ(value, i);
    }
  }
}

TEST_F(PrefsManagerTest, HandlesOfOneIdShareTheCacheAndOneSyncWritesBoth)
{
  CDV_PrefsManager first(kApp);
  CDV_PrefsManager second(kApp);
  ASSERT_TRUE(first.SetLong("a", 1));
  ASSERT_TRUE(second.SetString("b", "two"));
  std::string text;
  // The second manager's value is visible at once, with no synchronisation in between.
  EXPECT_TRUE(first.GetString("b", text));
  // Only the first manager synchronises, yet the file must also get "b" from the second.
  ASSERT_TRUE(first.Synchronize());
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager reread(kApp);
  int64_t value = 0;
  EXPECT_TRUE(reread.GetLong("a", value));
  EXPECT_TRUE(reread.GetString("b", text));
  EXPECT_EQ(text, "two");
}

TEST_F(PrefsManagerTest, StringBufferIsCutAtACharacterBoundaryAndTerminated)
{
  // A size of 4 leaves 3 bytes for text and one for the terminator. "ab" plus a euro sign is 5
  // bytes, and cutting at 3 would split the sign, so the result steps back to "ab".
  struct Case
  {
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9"},        // a é € : 3 bytes fit exactly
      {"\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC"},  // € € : one euro sign
      {"ab\xE2\x82\xAC", "ab"},                      // the euro sign would be cut
      {"\xF0\x9F\x98\x80", ""},                       // a 4-byte character never fits
      {"abc", "abc"},
      {"abcdef", "abc"},
  };
  CDV_PrefsManager prefs(kApp);
  for (const Case& c : cases)
  {
    ASSERT_TRUE(prefs.SetString("cutter1_company", c.value));
    char buffer[8];
    // The array is larger than the size passed on, and its filler shows whether anything was
    // written past the fourth byte.
    memset(buffer, 'Z', sizeof buffer);
    // A shortened text still counts as success; the caller isn't told of the cut by the return
    // value.
    ASSERT_TRUE(prefs.GetStringBuffer("cutter1_company", buffer, 4)) << c.value;
    EXPECT_STREQ(buffer, c.expected) << c.value;
    EXPECT_EQ(buffer[4], 'Z');
  }
}

TEST_F(PrefsManagerTest, InvalidKeysAndValuesAreRefusedWithTheirCodes)
{
  CDV_PrefsManager prefs(kApp);
  // An empty key, a two-byte sequence missing its second byte, a control character, and a byte
  // that never occurs in UTF-8.
  for (const char* key : {"", "bad\xC3", "a\x01", "\xFF"})
  {
    // Cleared in each round so that a code left by the previous key can't satisfy the check.
    prefs.ClearLastError();
    EXPECT_FALSE(prefs.SetLong(key, 1)) << key;
    EXPECT_EQ(prefs.GetLastError(), 604) << key;
  }
  prefs.ClearLastError();
  EXPECT_FALSE(prefs.SetLong(nullptr, 1));
  EXPECT_EQ(prefs.GetLastError(), 604);

  prefs.ClearLastError();
  // 0xC3 must be followed by a continuation byte and '(' isn't one, so the value is refused, with
  // a code different from that of a bad key.
  EXPECT_FALSE(prefs.SetString("name", "bad\xC3("));
  EXPECT_EQ(prefs.GetLastError(), 605);
  prefs.ClearLastError();
  EXPECT_FALSE(prefs.SetDouble("size", std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(prefs.GetLastError(), 607);
  // A refused setter must leave no key behind, not even an empty one.
  EXPECT_FALSE(prefs.HasKey("name"));
  EXPECT_FALSE(prefs.HasKey("size"));
}

TEST_F(PrefsManagerTest, GettersLeaveTheDestinationUnchangedOnMissingKeysAndOtherTypes)
{
  CDV_PrefsManager prefs(kApp);
  ASSERT_TRUE(prefs.SetString("text", "12"));
  ASSERT_TRUE(prefs.SetLong("number", 5));
  ASSERT_TRUE(prefs.SetDouble("fraction", 2.5));
  // 1 << 40 doesn't fit in 32 bits and its low 32 bits are all zero, so a getter that merely
  // truncated would answer 0.
  ASSERT_TRUE(prefs.SetLong("huge", 1LL << 40));

  // The odd starting values here and below reveal a getter that writes to its destination before
  // it fails.
  int64_t longValue = 77;
  EXPECT_FALSE(prefs.GetLong("text", longValue));
  EXPECT_FALSE(prefs.GetLong("missing", longValue));
  // 2.5 isn't rounded or cut to a whole number; a long can be read as a double, as shown further
  // down, but not this way round.
  EXPECT_FALSE(prefs.GetLong("fraction", longValue));
  EXPECT_EQ(longValue, 77);
  int32_t intValue = 78;
  EXPECT_FALSE(prefs.GetInt("huge", intValue));
  EXPECT_EQ(intValue, 78);
  bool boolValue = true;
  EXPECT_FALSE(prefs.GetBool("number", boolValue));
  EXPECT_TRUE(boolValue);
  std::string text = "keep";
  EXPECT_FALSE(prefs.GetString("number", text));
  EXPECT_EQ(text, "keep");
  CDV_String string("keep");
  EXPECT_FALSE(prefs.GetString("missing", string));
  EXPECT_STREQ(string.GetBuffer(), "keep");
  char buffer[4] = "ab";
  EXPECT_FALSE(prefs.GetStringBuffer("number", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "ab");
  double doubleValue = 1.25;
  EXPECT_FALSE(prefs.GetDouble("text", doubleValue));
  EXPECT_EQ(doubleValue, 1.25);
  // Numbers read across the number kinds.
  EXPECT_TRUE(prefs.GetDouble("number", doubleValue));
  EXPECT_EQ(doubleValue, 5.0);
  // These forms return the fallback, 9, only where the key can't be read; the stored 2.5 wins over
  // it.
  EXPECT_EQ(prefs.GetLongOr("missing", 9), 9);
  EXPECT_EQ(prefs.GetDoubleOr("fraction", 9), 2.5);
}

TEST_F(PrefsManagerTest, FileIsPrivateAndItsFolderToo)
{
  CDV_PrefsManager prefs(kApp);
  ASSERT_TRUE(prefs.SetLong("a", 1));
  ASSERT_TRUE(prefs.Synchronize());
  struct stat st;
  ASSERT_EQ(stat(FilePath().c_str(), &st), 0);
  // The mask drops the file type and keeps the permission and special bits, so exactly read and
  // write for the owner must remain.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(stat(m_dir.File(kApp).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  // A file that was readable by others is narrowed when it is replaced.
  ASSERT_EQ(chmod(FilePath().c_str(), 0644), 0);
  // Gives the next synchronisation a change to write.
  ASSERT_TRUE(prefs.SetLong("a", 2));
  ASSERT_TRUE(prefs.Synchronize());
  ASSERT_EQ(stat(FilePath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(PrefsManagerTest, FolderThatCannotBeMadeFailsWith603)
{
  // An ordinary file stands where a parent folder is needed, so making the folder fails whatever
  // rights the tests run with.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("file"), "x"));
  vrimtest::ScopedEnv env("XDG_CONFIG_HOME", m_dir.File("file") + "/config");
  // Comes after the variable has changed, so that nothing cached for the fixture's folder is used
  // again.
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager prefs(kApp);
  // Succeeds because setting touches only the cache; the unusable path first matters in
  // Synchronize.
  ASSERT_TRUE(prefs.SetLong("a", 1));
  EXPECT_FALSE(prefs.Synchronize());
  EXPECT_EQ(prefs.GetLastError(), 603);
  // The value stays in the cache for a later attempt.
  int64_t value = 0;
  EXPECT_TRUE(prefs.GetLong("a", value));
}

TEST_F(PrefsManagerTest, FailedWriteKeepsTheOldFileAndTheChanges)
{
  CDV_PrefsManager prefs(kApp);
  ASSERT_TRUE(prefs.SetString("old", "value"));
  ASSERT_TRUE(prefs.Synchronize());
  const std::string before = vrimtest::ReadBytes(FilePath());

  // 4096 bytes in one value can't fit below the 1024-byte limit set next, so the new file can't be
  // completed.
  ASSERT_TRUE(prefs.SetString("new", std::string(4096, 'n').c_str()));
  bool synced = true;
  {
    // A file size limit makes every write past it fail, as a full disk does.
    vrimtest::ScopedFileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Set());
    synced = prefs.Synchronize();
  }

  EXPECT_FALSE(synced);
  EXPECT_EQ(prefs.GetLastError(), 603);
  // The old file must be unchanged byte for byte, so the new contents can't be written over it in
  // place.
  EXPECT_EQ(vrimtest::ReadBytes(FilePath()), before);
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(m_dir.File(kApp)))
  {
    (void)entry;
    ++entries;
  }
  // Only preferences.xml may be in the folder; a half-written temporary file left behind would
  // make the count 2.
  EXPECT_EQ(entries, 1u);
  // The change was kept and goes out with the next synchronisation.
  ASSERT_TRUE(prefs.Synchronize());
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager reread(kApp);
  std::string text;
  EXPECT_TRUE(reread.GetString("new", text));
  EXPECT_EQ(text.size(), 4096u);
}

TEST_F(PrefsManagerTest, BrokenFileReadsAsEmptyAndIsReplaced)
{
  // The file breaks off inside an element. Nothing is salvaged from it: "a" must be absent
  // although its value can be read in the text.
  ASSERT_TRUE(vrimtest::WriteBytes(FilePath(), "<preferences><i64 key=\"a\">1"));
  CDV_PrefsManager prefs(kApp);
  // Broken contents don't make opening fail; the program carries on with no preferences.
  EXPECT_TRUE(prefs.Open(kApp));
  EXPECT_FALSE(prefs.HasKey("a"));
  ASSERT_TRUE(prefs.SetLong("b", 2));
  ASSERT_TRUE(prefs.Synchronize());
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager reread(kApp);
  EXPECT_TRUE(reread.HasKey("b"));
}

TEST_F(PrefsManagerTest, ApplicationIdMustNameOneFolder)
{
  CDV_PrefsManager prefs(kApp);
  EXPECT_FALSE(prefs.Open("../escape"));
  EXPECT_FALSE(prefs.Open(""));
  EXPECT_FALSE(prefs.Open(nullptr));
  // A constructor has no result to return, so the bad id shows only at Synchronize, with 603,
  // while setting still works in the cache.
  CDV_PrefsManager bad("a/b");
  ASSERT_TRUE(bad.SetLong("a", 1));
  EXPECT_FALSE(bad.Synchronize());
  EXPECT_EQ(bad.GetLastError(), 603);
  // The id must be refused before any folder is made, even the outer one of "a/b".
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("a")));
}

} // namespace

namespace {

// Uses no fixture, so it sees the XDG_CONFIG_HOME that holds for the whole test program and proves
// that this points to a test folder.
TEST(PrefsManagerDefaults, TestsNeverTouchTheUsersConfigurationAndTheEditionIdIsTheDefault)
{
  const char* config = getenv("XDG_CONFIG_HOME");
  ASSERT_NE(config, nullptr);
  EXPECT_NE(std::string(config).find("vrim-test-config-"), std::string::npos);
  EXPECT_EQ(CDV_PrefsManager::GetDefaultApplicationId(), "com.vandrel.tarvelmax");
  // Neither an id nor Open is given, so the path below must come from the default id.
  CDV_PrefsManager prefs;
  std::string path;
  ASSERT_TRUE(prefs.GetFilePath(path));
  EXPECT_EQ(path, std::string(config) + "/com.vandrel.tarvelmax/preferences.xml");
}

} // namespace

}  // namespace prefs_manager_test

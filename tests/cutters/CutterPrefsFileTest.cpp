/*
 * Checks how a cutter family saves its sub-model records to a preferences file and reads them
 * back, using real files in a temporary folder. The fixture points the process-wide preferences
 * folder at that directory, so a test can inspect the bytes a save left or plant a file for a load
 * to find. Where a round trip matters, one family writes and a fresh one with the same name and
 * key reads, so values in memory cannot stand in for the file. A family's loaded flag decides
 * whether an unforced load reads the file at all.
 */
#include <gtest/gtest.h>

#include "CutterTestSupport.h"
#include "cutters/CDV_VrimCutterList.h"
#include "support/TestSupport.h"

namespace cutter_prefs_file_test {

namespace {

using cuttertest::FakeFamily;

class CutterPrefsFile : public ::testing::Test
{
protected:
    // The folder is a global setting, so it has to be set before a family saves or loads. Without
    // the reset in TearDown this path would stay in force for later tests of the same process.
    void SetUp() override { SetCutterPrefsFolder(CDV_Path(m_folder.Str())); }
    void TearDown() override { SetCutterPrefsFolder(CDV_Path()); }

    std::string Read(const char* name) { return vrimtest::ReadBytes(m_folder.File(name)); }
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    void Write(const char* name, const std::string& text) { ASSERT_TRUE(vrimtest::WriteBytes(m_folder.File(name), text)); }

    vrimtest::TempDir m_folder;
};

TEST_F(CutterPrefsFile, ThreeSubModelsSurviveSaveAndLoad)
{
    FakeFamily a("ANAgraph Express", "anagraphexpress", {"One", "Two", "Three"});
    a.SetSubModelIndex(1);
    a.m_records[0]->m_nBladeCompWidth = 11;
    a.m_records[1]->m_nBladeCompWidth = 22;
    a.m_records[2]->m_nBladeCompWidth = 33;
    ASSERT_TRUE(a.SavePrefs());
    const std::string text = Read("ANAgraph Express.dat");
    // With start position 0 rfind can match at offset 0 only, which makes this a starts-with
    // check.
    EXPECT_EQ(text.rfind("<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                         "<cutter_prefs c=\"anagraphexpress\" m=\"Two\">\n<model n=\"One\" >\n",
                         0),
              0u)
        << text;
    const std::string tail = "</model>\n</cutter_prefs>\n</xml>\n";
    // Guards the unsigned subtraction below, which would wrap around for a text shorter than the
    // tail.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    FakeFamily b("ANAgraph Express", "anagraphexpress", {"One", "Two", "Three"});
    EXPECT_FALSE(b.IsPrefsLoaded());
    ASSERT_TRUE(b.LoadPrefs(false));
    EXPECT_TRUE(b.IsPrefsLoaded());
    EXPECT_EQ(b.GetDeviceModelIndex(), 1);
    EXPECT_EQ(b.m_records[0]->m_nBladeCompWidth, 11);
    EXPECT_EQ(b.m_records[1]->m_nBladeCompWidth, 22);
    EXPECT_EQ(b.m_records[2]->m_nBladeCompWidth, 33);

    // An unforced load after a successful one reads nothing.
    b.m_records[0]->m_nBladeCompWidth = 5;
    EXPECT_TRUE(b.LoadPrefs(false));
    EXPECT_EQ(b.m_records[0]->m_nBladeCompWidth, 5);
    // Forcing ignores the loaded flag: the file still holds 11, and that replaces the 5 set in
    // memory.
    EXPECT_TRUE(b.LoadPrefs(true));
    EXPECT_EQ(b.m_records[0]->m_nBladeCompWidth, 11);
}

// Writing every cutter of a list keeps the file of a cutter this run has not read: it is read
// first, and its model and values go back as they were.
TEST_F(CutterPrefsFile, SavingTheListKeepsTheFilesOfCuttersNotReadYet)
{
    FakeFamily earlier("ANAgraph Express", "anagraphexpress", {"One", "Two", "Three"});
    earlier.SetSubModelIndex(2);
    earlier.m_records[2]->m_nBladeCompWidth = 33;
    ASSERT_TRUE(earlier.SavePrefs());
    const std::string before = Read("ANAgraph Express.dat");

    FakeFamily later("ANAgraph Express", "anagraphexpress", {"One", "Two", "Three"});
    // The premise of the test: only a family that has not been loaded goes through the
    // read-before-write step.
    ASSERT_FALSE(later.IsPrefsLoaded());
    CDV_VrimCutterList list(0);
    list.m_vecCutters.push_back(&later);
    ASSERT_TRUE(SaveAllPrefs(&list));
    // The list holds a pointer to a family on the stack, so it is emptied before it goes out of
    // scope.
    list.m_vecCutters.clear();
    EXPECT_EQ(Read("ANAgraph Express.dat"), before);
    EXPECT_EQ(later.GetDeviceModelIndex(), 2);
}

// The file name comes from the display name, since the key is the same in each case. "AM.CO.ZA"
// loses what follows its last dot, and the slash in "(1/2)" becomes an underscore so that it
// cannot split the name into a folder.
TEST_F(CutterPrefsFile, FileNamesFromTheDisplayNameMember)
{
    struct Case { const char* display; const char* file; };
    const Case cases[] = {
        {"AM.CO.ZA", "AM.CO.dat"},
        {"2Stamp", "2Stamp.dat"},
        {"Silhouette CAMEO (1/2)", "Silhouette CAMEO (1_2).dat"},
    };
    for (const Case& c : cases) {
        FakeFamily family(c.display, "key", {"M"});
        ASSERT_TRUE(family.SavePrefs()) << c.display;
        EXPECT_FALSE(Read(c.file).empty()) << c.file;
        FakeFamily again(c.display, "key", {"M"});
        EXPECT_TRUE(again.LoadPrefs(false)) << c.display;
    }
}

TEST_F(CutterPrefsFile, MatchingRules)
{
    // The first three elements are passed over: a wrong element name, no c, and a c that differs
    // in case. The fourth matches, selects B (index 1) and gives 2 and 3. The fifth has the right
    // key too, but comes later; it would have given index 0 and 4. Inside the match, model "a" and
    // the model without a name reach no record, or a 9 would show.
    Write("Apd.dat", "<xml>\n"
                     "<other c=\"apd\" m=\"B\"/>\n"
                     "<cutter_prefs m=\"B\"/>\n"
                     "<cutter_prefs c=\"Apd\" m=\"B\"><model n=\"A\"><settings cbw=\"1\"/></model></cutter_prefs>\n"
                     "<cutter_prefs c=\"apd\" m=\"B\"><model n=\"A\"><settings cbw=\"2\"/></model>"
                     "<model n=\"a\"><settings cbw=\"9\"/></model><model><settings cbw=\"9\"/></model>"
                     "<model n=\"B\"><settings cbw=\"3\"/></model></cutter_prefs>\n"
                     "<cutter_prefs c=\"apd\" m=\"A\"><model n=\"A\"><settings cbw=\"4\"/></model></cutter_prefs>\n"
                     "</xml>\n");
    FakeFamily family("Apd", "apd", {"A", "B"});
    ASSERT_TRUE(family.LoadPrefs(false));
    EXPECT_EQ(family.GetDeviceModelIndex(), 1);
    EXPECT_EQ(family.m_records[0]->m_nBladeCompWidth, 2);
    EXPECT_EQ(family.m_records[1]->m_nBladeCompWidth, 3);
}

TEST_F(CutterPrefsFile, ElementWithoutModelsCountsAsLoaded)
{
    Write("Fake.dat", "<xml><cutter_prefs c=\"fake\" m=\"Nope\"/></xml>");
    FakeFamily family("Fake", "fake", {"A", "B"});
    family.SetSubModelIndex(1);
    EXPECT_TRUE(family.LoadPrefs(false));
    EXPECT_TRUE(family.IsPrefsLoaded());
    EXPECT_EQ(family.GetDeviceModelIndex(), 1);  // "m" names no sub-model: the current one stays
}

TEST_F(CutterPrefsFile, FailuresLeaveEverythingAsItWas)
{
    FakeFamily family("Fake", "fake", {"A"});
    EXPECT_FALSE(family.LoadPrefs(false));  // no file
    Write("Fake.dat", "<xml><cutter_prefs c=\"fake\"");
    EXPECT_FALSE(family.LoadPrefs(false));  // not well formed
    Write("Fake.dat", "<xml><cutter_prefs c=\"other\"/></xml>");
    EXPECT_FALSE(family.LoadPrefs(false));  // another family's file
    // The flag stays false after all three failures, so an unforced load keeps trying the file
    // until one succeeds.
    EXPECT_FALSE(family.IsPrefsLoaded());

    // Saving does not create the folder; a path that does not exist makes it report failure.
    SetCutterPrefsFolder(CDV_Path(m_folder.File("missing")));
    EXPECT_FALSE(family.SavePrefs());
}

}  // namespace

}  // namespace cutter_prefs_file_test

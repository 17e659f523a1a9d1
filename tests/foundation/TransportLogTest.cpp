#include "foundation/CDV_TransportLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/CDV_DateTime.h"
#include "support/TestSupport.h"

namespace transport_log_test {

namespace {

CDV_Path At(const std::string& path)
{
    return CDV_Path(path);
}

// The names of the files in a folder, sorted.
std::vector<std::string> Names(const vrimtest::TempDir& dir)
{
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(TransportLog, UnsetLogWritesNothing)
{
    CDV_TransportLog log;
    log.Printf("line %d", 1);
    log.PrintfPending("held");
    EXPECT_TRUE(log.IsEmpty());
    EXPECT_EQ(log.GetPendingText(), "");  // not pending: the line is dropped
}

TEST(TransportLog, HeldLinesComeBeforeTheFirstPrintfLine)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("VRIM_Cameo3.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(file, "an earlier run\n"));
    CDV_TransportLog log;
    EXPECT_TRUE(log.SetLogFile(At(file)));
    log.PrintfPending("FindDevice %04x ; %04x", 0x0b4d, 0x1137);
    log.PrintfPending("Device list empty");
    EXPECT_EQ(vrimtest::ReadBytes(file), "an earlier run\n");  // nothing touched yet
    log.Printf("Find Device Failed");
    EXPECT_EQ(vrimtest::ReadBytes(file), "FindDevice 0b4d ; 1137\nDevice list empty\nFind Device Failed\n");
    EXPECT_FALSE(log.IsFilePending());
    log.PrintfPending("after %s", "start");
    EXPECT_EQ(vrimtest::ReadBytes(file),
              "FindDevice 0b4d ; 1137\nDevice list empty\nFind Device Failed\nafter start\n");
}

TEST(TransportLog, PendingLinesOnlyLeaveTheFileAlone)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("VRIM_CutLog.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(file, "old\n"));
    {
        CDV_TransportLog log;
        log.SetLogFile(At(file));
        log.PrintfPending("one");
        EXPECT_EQ(log.GetPendingText(), "one\n");
    }  // the destructor drops the held text
    EXPECT_EQ(vrimtest::ReadBytes(file), "old\n");
}

TEST(TransportLog, MissingFolderDropsLinesAndEndsPending)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("no_folder/VRIM_CutLog.txt");
    CDV_TransportLog log;
    log.SetLogFile(At(file));
    log.Printf("dropped");
    EXPECT_FALSE(log.IsFilePending());
    log.PrintfPending("also dropped");
    EXPECT_EQ(log.GetPendingText(), "");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(TransportLog, ArchiveNames)
{
    CDV_DateTime when;
    when.SetDate(3, 7, 2024);
    when.SetTime(9, 5, 2);
    EXPECT_EQ(CDV_TransportLog::ArchiveName("VRIM_Cameo3.txt", when), "VRIM_Cameo3_2024-3-7-9-5-2.txt");
    EXPECT_EQ(CDV_TransportLog::ArchiveName("log", when), "log_2024-3-7-9-5-2.");
    when.SetDate(12, 31, 2023);
    when.SetTime(23, 59, 59);
    EXPECT_EQ(CDV_TransportLog::ArchiveName("a.b.txt", when), "a.b_2023-12-31-23-59-59.txt");
}

TEST(TransportLog, ArchiveMovesTheEarlierFileAsideAndAppendsToIt)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("VRIM_Graphtec.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(file, "earlier run\n"));
    CDV_TransportLog log;
    log.SetLogFile(At(file));
    log.ArchiveLogFile();
    EXPECT_TRUE(log.IsArchiveRequested());
    CDV_DateTime before;
    log.Printf("No Cutter Found");
    CDV_DateTime after;
    EXPECT_TRUE(log.IsArchived());
    EXPECT_FALSE(log.IsArchiveRequested());
    const std::string a = CDV_TransportLog::ArchiveName("VRIM_Graphtec.txt", before);
    const std::string b = CDV_TransportLog::ArchiveName("VRIM_Graphtec.txt", after);
    const std::vector<std::string> names = Names(dir);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0] == a || names[0] == b) << names[0];
    EXPECT_EQ(vrimtest::ReadBytes(dir.File(names[0])), "earlier run\nNo Cutter Found\n");
    EXPECT_EQ(log.GetFileName(), names[0]);
    // A second request does nothing; a new SetLogFile allows one more archive.
    log.ArchiveLogFile();
    EXPECT_FALSE(log.IsArchiveRequested());
    log.SetLogFile(At(file));
    log.ArchiveLogFile();
    EXPECT_TRUE(log.IsArchiveRequested());
}

TEST(TransportLog, ArchiveWithoutAnEarlierFileStartsTheStampedFile)
{
    vrimtest::TempDir dir;
    CDV_TransportLog log;
    log.SetLogFile(At(dir.File("log")));
    log.ArchiveLogFile();
    log.Printf("x");
    const std::vector<std::string> names = Names(dir);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("log_", 0), 0u);
    EXPECT_EQ(names[0].back(), '.');
    EXPECT_EQ(vrimtest::ReadBytes(dir.File(names[0])), "x\n");
}

TEST(TransportLog, FailedArchiveCopyKeepsTheLogOnItsFile)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("VRIM_Cameo.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(file, "kept\n"));
    CDV_TransportLog log;
    log.SetLogFile(At(file));
    log.ArchiveLogFile();
    // Occupy both names the archive could take so that the copy fails.
    for (int s = 0; s < 3; ++s) {
        CDV_DateTime t;
        t.SetFromUnixTime(static_cast<int64_t>(time(nullptr)) + s);
        std::filesystem::create_directory(dir.File(CDV_TransportLog::ArchiveName("VRIM_Cameo.txt", t)));
    }
    log.Printf("after");
    EXPECT_EQ(log.GetPathString(), file);
    EXPECT_EQ(vrimtest::ReadBytes(file), "kept\nafter\n");
}

TEST(TransportLog, StartLogFileReplacesOrKeeps)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("VRIMLog.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(file, "old\n"));
    CDV_TransportLog log;
    EXPECT_TRUE(log.StartLogFile(At(file), false));
    log.Printf("kept");
    EXPECT_EQ(vrimtest::ReadBytes(file), "old\nkept\n");
    EXPECT_TRUE(log.StartLogFile(At(file), true));
    EXPECT_EQ(vrimtest::ReadBytes(file), "");
    log.Printf("a %d", 1);
    log.PrintfPending("b");
    EXPECT_EQ(vrimtest::ReadBytes(file), "a 1\nb\n");
    EXPECT_FALSE(log.StartLogFile(At(dir.File("missing/x.txt")), true));
}

TEST(TransportLog, LongLinesAreWrittenInFull)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("long.txt");
    CDV_TransportLog log;
    log.StartLogFile(At(file), true);
    // The first buffer of "%s" is 2 * 2 + 256 = 260 bytes: a text of 259 fits, 260 does not.
    const std::string fits(259, 'a');
    const std::string exact(260, 'b');
    const std::string longer(5000, 'c');
    log.Printf("%s", fits.c_str());
    log.Printf("%s", exact.c_str());
    log.Printf("%s", longer.c_str());
    EXPECT_EQ(vrimtest::ReadBytes(file), fits + "\n" + exact + "\n" + longer + "\n");
}

TEST(TransportLog, ElapsedLineLeavesAnEmptyLine)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("t.txt");
    CDV_TransportLog log;
    log.StartLogFile(At(file), true);
    log.LogElapsed(true);
    EXPECT_GT(log.m_nTimeMark, 0u);
    log.LogElapsed(false);
    const std::string text = vrimtest::ReadBytes(file);
    // The first line counts from 1 January 2001 (more than 7e8 seconds), the second from the mark.
    const size_t first = text.find(" sec\n\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_GT(std::stod(text.substr(0, first)), 7e8);
    const std::string second = text.substr(first + 6);
    EXPECT_LT(std::stod(second), 100.0);
    EXPECT_EQ(second.substr(second.size() - 6), " sec\n\n");
    log.ResetTimer();
    EXPECT_EQ(log.m_nTimeMark, 0u);
}

TEST(TransportLog, DeviceLogIsTheSameClass)
{
    EXPECT_TRUE((std::is_same_v<CDV_DeviceLog, CDV_TransportLog>));
}

}  // namespace transport_log_test

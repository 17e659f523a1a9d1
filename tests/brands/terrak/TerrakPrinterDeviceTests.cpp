/*
 * Runs the printer-cutter's device against a scripted machine and checks the text it sends, the
 * marks it stores, its error codes and its pauses. PrinterDevice uses a SheetMachine as its port,
 * and PrinterFixture joins it to a cutter, a document and a progress object. A test queues the
 * reply with Pieces() first and then calls ReadMarks, WaitSheetDone or SendJob, which take one
 * piece per read. Waiting is measured on the fixture's clock, so the two-minute limits can be
 * checked as exact numbers. The pacing tests also point the user data folder at a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/terrak/machine/CDV_VrimDeviceTerrakPrinter.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "foundation/CDV_VrimAppFolders.h"

namespace terrak_printer_device_tests {

using namespace devtest;

namespace {

// A transport that is present and takes everything.
class PresentTransport : public CDV_Device
{
public:
  bool FindAndOpen(int64_t, int64_t, const char*) override { return true; }
  bool Open(const TDV_LineSettings&) override { return true; }
  bool Close() override { return true; }
  bool Write(const void*, uint64_t length, uint64_t& written) override
  {
    written = length;
    return true;
  }
  bool Read(void*, uint64_t, uint64_t& received) override
  {
    received = 0;
    return true;
  }
};

// The replies of the machine, one piece a read; nothing pending gives an empty read.
class SheetMachine : public CapturePort
{
public:
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override
  {
    // Empty reads count too, so a test can match reads against pauses or prove that none took
    // place.
    ++m_nReads;
    received = 0;
    // An empty queue is a successful read of zero bytes: the machine is silent, not broken.
    if (m_Pieces.empty())
      return true;
    const std::string piece = m_Pieces.front();
    m_Pieces.pop_front();
    // The piece has already left the queue whole, so a read delivers at most one piece, and pieces
    // have to fit the caller's buffer.
    received = std::min<uint64_t>(capacity, piece.size());
    std::copy(piece.begin(), piece.begin() + static_cast<ptrdiff_t>(received), static_cast<char*>(buffer));
    return true;
  }
  // The text cut into pieces of `size` bytes.
  void Pieces(const std::string& text, size_t size)
  {
    // "SD" with size 1 queues "S" and "D"; an empty text queues nothing, which stands for a silent
    // machine. The size must be above zero or the loop would not advance.
    for (size_t at = 0; at < text.size(); at += size)
      m_Pieces.push_back(text.substr(at, size));
  }
  std::deque<std::string> m_Pieces;
  int m_nReads = 0;
};

class PrinterDevice : public CDV_VrimDeviceTerrakPrinter
{
public:
  explicit PrinterDevice(CDV_VrimCutter* cutter)
  {
    m_pCutter = cutter;
    m_pPort = &m_Machine;
    m_Machine.m_bOpen = true;
  }
  // The machine is a member of this class and is gone before the base destructor runs, so the port
  // is closed here and the pointer cleared while the machine still exists.
  ~PrinterDevice() override
  {
    // The pacing test's transport is declared after the fixture and so destroyed before it; its
    // slot is emptied before Close() can reach it.
    m_Machine.m_pSlots[kDV_SlotBluetoothLE] = nullptr;
    CDV_VrimDeviceHpgl::Close();
    m_pPort = nullptr;
  }
  SheetMachine m_Machine;
};

struct PrinterFixture
{
  PrinterFixture() : device(&f.m_Cutter)
  {
    device.m_pDocument = &f.m_Document;
    device.m_bPortOpen = true;
    device.m_pProgress = &progress;
  }
  CDV_VrimCutterSettings& Settings() { return f.m_Cutter.m_Settings; }
  CDV_VrimRegMarksBase& Marks() { return f.m_Cutter.m_Settings.m_Marks; }
  std::string Sent() const { return device.m_Machine.Taken(); }
  // The far corner of the material as the device computes it.
  void Corner(double& cx, double& cy)
  {
    double w = 0, h = 0;
    f.m_Document.GetMaterialSize(&w, &h);
    // Height is passed before width. The read tests subtract the reply's numbers from the
    // resulting cx and cy.
    f.m_Cutter.MatToDevice(cx, cy, h * 96.0, w * 96.0);
  }
  // The order of these members matters: the device is built with the address of f's cutter, and as
  // the last member it is destroyed first, while the cutter, document and progress it points to
  // still exist.
  RunFixture f;
  RecordingProgress progress;
  PrinterDevice device;
};

TEST(TerrakPrinter, PacingTextKeepsTheDefaultsUnlessBothValuesAreSound)
{
  struct Case
  {
    const char* text;
    bool ok;
    // The text is a chunk size, then a pause. 512 and 1000 are the largest values taken, a chunk
    // of 0 is refused, and a missing pause counts as 0, as "64" shows.
    uint64_t chunk, pause;
  } cases[] = {{"64;20;", true, 64, 20}, {"64", true, 64, 0},     {"0;5;", false, 20, 20},  {"512;1000;", true, 512, 1000},
               {"513;5;", false, 20, 20}, {"32;1001;", false, 20, 20}, {"abc", false, 20, 20}, {"32;x;", false, 20, 20},
               {"", false, 20, 20},       {"-5;10;", false, 20, 20}, {"16;0", true, 16, 0}};
  for (const Case& c : cases)
  {
    // Both values start at the default 20, so a refused text must leave both alone: "32;1001;" has
    // a usable chunk but still gives 20 and 20.
    uint64_t chunk = 20, pause = 20;
    EXPECT_EQ(ParseBlePacing(c.text, chunk, pause), c.ok) << c.text;
    EXPECT_EQ(chunk, c.chunk) << c.text;
    EXPECT_EQ(pause, c.pause) << c.text;
  }
}

TEST(TerrakPrinter, PacedGrowthNeverGoesNegative)
{
  // The first three points lie on the line (19 − speed) / 9. Speed 500 would give about −53 there,
  // so the result is held at 0.
  EXPECT_DOUBLE_EQ(PacedGrowthForSpeed(10), 1.0);
  EXPECT_DOUBLE_EQ(PacedGrowthForSpeed(1), 2.0);
  EXPECT_DOUBLE_EQ(PacedGrowthForSpeed(19), 0.0);
  EXPECT_DOUBLE_EQ(PacedGrowthForSpeed(500), 0.0);
}

// "BLE.txt" in a data folder of the test's own.
struct DataFolder
{
  DataFolder()
  {
    // A record that already exists is reused and a new one is registered only if there is none;
    // the folder's old path is saved before it is replaced.
    folders = FindFolderPathsRecord(nullptr);
    if (!folders)
      folders = RegisterAppFolders(new CDV_VrimAppFolders, nullptr);
    saved = folders->GetFolder(kDV_AppFolderUserRoot);
    folders->GetFolder(kDV_AppFolderUserRoot).SetPath(dir.Path().string());
  }
  // This body runs before the temporary directory is removed, so the shared record stops pointing
  // there in time.
  ~DataFolder() { folders->GetFolder(kDV_AppFolderUserRoot) = saved; }
  void Write(const std::string& text) { ASSERT_TRUE(vrimtest::WriteBytes((dir.Path() / "BLE.txt").string(), text)); }
  vrimtest::TempDir dir;
  CDV_VrimAppFolders* folders = nullptr;
  CDV_Path saved;
};

TEST(TerrakPrinter, BluetoothLePacingComesFromTheDataFolder)
{
  struct Case
  {
    const char* text;
    uint64_t chunk, pause;
  } cases[] = {{"64", 64, 0}, {"0;5;", 20, 20}, {"100;40;", 100, 40}};
  for (const Case& c : cases)
  {
    DataFolder data;
    // The file has to be in place before OnPortOpened, which picks up the pacing.
    data.Write(c.text);
    PrinterFixture p;
    PresentTransport le;
    p.device.m_Machine.m_pSlots[kDV_SlotBluetoothLE] = &le;
    p.device.OnPortOpened();
    // The transport in the Bluetooth LE slot turns pacing on even when the file's text is refused;
    // "0;5;" then runs with the default 20 and 20.
    EXPECT_TRUE(p.device.m_bPacedWrite);
    EXPECT_EQ(p.device.m_nPacedChunk, c.chunk) << c.text;
    EXPECT_EQ(p.device.m_nPacedPauseMs, c.pause) << c.text;
  }
  DataFolder data;
  data.Write("64;5;");
  PrinterFixture p;
  // The flag is set by hand to show that OnPortOpened clears it when the slot is empty. The valid
  // "64;5;" is then not applied and the chunk stays 20.
  p.device.m_bPacedWrite = true;
  p.device.OnPortOpened();
  EXPECT_FALSE(p.device.m_bPacedWrite);
  EXPECT_EQ(p.device.m_nPacedChunk, 20u);
}

TEST(TerrakPrinter, SearchCommandsBySubModelAndMarkType)
{
  struct Case
  {
    int64_t subModel;
    int32_t markType;
    int orientation;
    const char* sent;
  } cases[] = {
      {0, 0, kVrimOrientationHorizontal, ":NB4;SN1,1;!1:0,0;!2:8000,0;!3:0,6000;!4:8000,6000;"},
      {0, 0, kVrimOrientationVertical, ":NB4;SN1,1;!1:0,0;!2:6000,0;!3:0,8000;!4:6000,8000;"},
      {0, 10, kVrimOrientationHorizontal, ":NB2;SN1,1;!1:0,0;!2:0,6000;"},
      {1, 0, kVrimOrientationHorizontal, "TB28;8000,6000;"},
  };
  for (const Case& c : cases)
  {
    PrinterFixture p;
    p.f.m_Cutter.m_nSubModelIndex = c.subModel;
    p.f.m_Document.m_nOrientation = c.orientation;
    p.Marks().SetMarkType(c.markType);
    p.Marks().SetExpectedMark(1, 1000, 1000);
    // The fractions show that distances are cut, not rounded: 9000.7 − 1000 gives 8000 and 7000.9
    // − 1000 gives 6000. Mark 3 is left unset because marks 1, 2 and 4 are enough for both
    // extents.
    p.Marks().SetExpectedMark(2, 9000.7, 1000);
    p.Marks().SetExpectedMark(4, 9000, 7000.9);
    EXPECT_TRUE(p.device.SearchMarks(&p.Marks()));
    EXPECT_EQ(p.Sent(), c.sent) << c.subModel << " " << c.markType;
  }
}

constexpr const char* kFourMarkReply = "!1:100,200;!2:300,400;!3:500,600;!4:700,800;!OK;";

TEST(TerrakPrinter, FourMarkReplyInPiecesGivesTheTableMarks)
{
  // The sizes run from one byte a read to the whole 48-byte reply in one; 3 and 7 split records at
  // changing places.
  for (size_t piece : {1u, 3u, 7u, 64u})
  {
    PrinterFixture p;
    p.f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
    p.device.m_Machine.Pieces(kFourMarkReply, piece);
    ASSERT_TRUE(p.device.ReadMarks(&p.Marks())) << piece;
    double cx, cy;
    p.Corner(cx, cy);
    double x, y;
    p.Marks().GetMeasuredTR(&x, &y);
    // The cast repeats the device's cut to whole units after subtracting from the corner; the
    // second number is stored as it came.
    EXPECT_EQ(x, static_cast<double>(static_cast<int64_t>(cy - 100)));
    EXPECT_EQ(y, 200);
    p.Marks().GetMeasuredTL(&x, &y);
    EXPECT_EQ(y, 400);
    p.Marks().GetMeasuredBL(&x, &y);
    EXPECT_EQ(y, 600);
    p.Marks().GetMeasuredBR(&x, &y);
    EXPECT_EQ(x, static_cast<double>(static_cast<int64_t>(cy - 700)));
    EXPECT_EQ(y, 800);
    // Every read, empty or not, costs 200 ms.
    const auto pauses = p.f.m_Clock.GetPauseLengths();
    // The count of pauses equals the count of reads, so the last read is followed by a pause as
    // well.
    EXPECT_EQ(pauses.size(), static_cast<size_t>(p.device.m_Machine.m_nReads));
    EXPECT_TRUE(std::all_of(pauses.begin(), pauses.end(), [](uint64_t ms) { return ms == 200; }));
  }
}

TEST(TerrakPrinter, VerticalFourMarkReadUsesTheVerticalColumn)
{
  PrinterFixture p;
  p.f.m_Document.m_nOrientation = kVrimOrientationVertical;
  p.device.m_Machine.Pieces(kFourMarkReply, 5);
  ASSERT_TRUE(p.device.ReadMarks(&p.Marks()));
  double cx, cy;
  p.Corner(cx, cy);
  double x, y;
  p.Marks().GetMeasuredBR(&x, &y);
  // A vertical read swaps the pair: record 1 (100, 200) gives x from the 200 and y from the 100,
  // each subtracted from the corner. It fills the bottom right mark, where a horizontal read fills
  // the top right.
  EXPECT_EQ(x, static_cast<double>(static_cast<int64_t>(cx - 200)));
  EXPECT_EQ(y, static_cast<double>(static_cast<int64_t>(cy - 100)));
  p.Marks().GetMeasuredBL(&x, &y);
  EXPECT_EQ(x, static_cast<double>(static_cast<int64_t>(cx - 800)));
  EXPECT_EQ(y, static_cast<double>(static_cast<int64_t>(cy - 700)));
}

TEST(TerrakPrinter, FailedRepliesStoreNothing)
{
  struct Case
  {
    const char* reply;
    // "FA" gives error 29 even after four good records and an "!OK"; the other bad replies fail
    // with the error left at 0.
    uint64_t error;
  } cases[] = {{"!1:100,200;!2:300,400;!3:500,600;!4:700,800;!OK FA;", 29},
               {"!1:100,200;FA;", 29},
               {"@!1:100,200;", 0},
               {"!1:100,200;!2:300,400;!3:500,600;!4:700,800;!NO;", 0},
               {";", 0}};
  for (const Case& c : cases)
  {
    PrinterFixture p;
    p.device.m_Machine.Pieces(c.reply, 64);
    EXPECT_FALSE(p.device.ReadMarks(&p.Marks())) << c.reply;
    EXPECT_EQ(p.device.m_nLastError, c.error) << c.reply;
    // Starting at −1 makes the later 0 a value the getter wrote, not one left over from here.
    double x = -1, y = -1;
    p.Marks().GetMeasuredTR(&x, &y);
    EXPECT_EQ(x, 0) << c.reply;
  }
}

TEST(TerrakPrinter, SilentMachineAndCancelEndTheMarkRead)
{
  {
    PrinterFixture p;
    // With nothing queued the read gives up after exactly 120000 ms with error 28.
    EXPECT_FALSE(p.device.ReadMarks(&p.Marks()));
    EXPECT_EQ(p.device.m_nLastError, 28u);
    EXPECT_EQ(p.f.m_Clock.NowMs(), 120000u);
  }
  {
    PrinterFixture p;
    // A cancel gives the same error 28 as the time limit, but before the first read, although a
    // good reply is waiting.
    p.progress.m_bCancelled = true;
    p.device.m_Machine.Pieces(kFourMarkReply, 64);
    EXPECT_FALSE(p.device.ReadMarks(&p.Marks()));
    EXPECT_EQ(p.device.m_nLastError, 28u);
    EXPECT_EQ(p.device.m_Machine.m_nReads, 0);
  }
}

TEST(TerrakPrinter, TwoMarkReadStopsAtTheThirdToken)
{
  PrinterFixture p;
  p.f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  p.Marks().SetMarkType(10);
  p.Marks().SetExpectedMark(1, 0, 0);
  p.Marks().SetExpectedMark(2, 3000, 0);
  p.Marks().SetExpectedMark(4, 3000, 4000);
  double cx, cy;
  p.Corner(cx, cy);
  // The record after the status stays unread.
  p.device.m_Machine.Pieces("!1:1000,2000;!2:1000,6000;!OK;", 64);
  // This piece is queued separately so that a read past the status would take it; one piece must
  // be left at the end.
  p.device.m_Machine.Pieces("!3:9,9;", 64);
  ASSERT_TRUE(p.device.ReadMarks(&p.Marks()));
  EXPECT_EQ(p.device.m_Machine.m_Pieces.size(), 1u);
  const double m2x = static_cast<double>(static_cast<int64_t>(cy - 1000));
  double x, y;
  p.Marks().GetMeasuredTR(&x, &y);
  EXPECT_EQ(x, m2x);
  EXPECT_EQ(y, 2000);
  p.Marks().GetMeasuredBR(&x, &y);
  EXPECT_EQ(x, m2x);
  EXPECT_EQ(y, 6000);
  // Edge M2→M4 is (0, 4000) long 4000 as expected (r = 1); M1 lies 3000 along its quarter turn
  // (−1, 0), and M3 4000 along the quarter turn of M2 − M1.
  p.Marks().GetMeasuredTL(&x, &y);
  EXPECT_DOUBLE_EQ(x, m2x - 3000);
  EXPECT_DOUBLE_EQ(y, 2000);
  p.Marks().GetMeasuredBL(&x, &y);
  EXPECT_DOUBLE_EQ(x, m2x - 3000);
  EXPECT_DOUBLE_EQ(y, 6000);
}

TEST(TerrakPrinter, VerticalTwoMarkReadCompletesTheRectangle)
{
  PrinterFixture p;
  p.f.m_Document.m_nOrientation = kVrimOrientationVertical;
  p.Marks().SetMarkType(10);
  // Mark 1 is not set: the expected edge from mark 3 to mark 4 (3000) and the one from mark 2 to
  // mark 4 (4000) are enough to complete the rectangle.
  p.Marks().SetExpectedMark(2, 3000, 0);
  p.Marks().SetExpectedMark(3, 0, 4000);
  p.Marks().SetExpectedMark(4, 3000, 4000);
  p.device.m_Machine.Pieces("!1:1000,2000;!2:4000,2000;!OK;", 9);
  ASSERT_TRUE(p.device.ReadMarks(&p.Marks()));
  double cx, cy;
  p.Corner(cx, cy);
  // Record 1 (1000, 2000) is mark 4 and record 2 (4000, 2000) is mark 3. They share x, and their y
  // values differ by 4000 − 1000 = 3000, the measured edge.
  const double x4 = static_cast<double>(static_cast<int64_t>(cx - 2000));
  const double y4 = static_cast<double>(static_cast<int64_t>(cy - 1000));
  const double y3 = static_cast<double>(static_cast<int64_t>(cy - 4000));
  double x, y;
  p.Marks().GetMeasuredBR(&x, &y);
  EXPECT_EQ(x, x4);
  EXPECT_EQ(y, y4);
  p.Marks().GetMeasuredBL(&x, &y);
  EXPECT_EQ(x, x4);
  EXPECT_EQ(y, y3);
  // Measured edge 3000 as expected (r = 1): mark 2 lies 4000 along the quarter turn, mark 1
  // closes the rectangle.
  p.Marks().GetMeasuredTR(&x, &y);
  EXPECT_DOUBLE_EQ(x, x4 + 4000);
  EXPECT_DOUBLE_EQ(y, y4);
  p.Marks().GetMeasuredTL(&x, &y);
  EXPECT_DOUBLE_EQ(x, x4 + 4000);
  EXPECT_DOUBLE_EQ(y, y4 - 3000);
}

TEST(TerrakPrinter, CoincidingTwoMarksGiveThatPointForAllMarks)
{
  PrinterFixture p;
  p.f.m_Document.m_nOrientation = kVrimOrientationVertical;
  p.Marks().SetMarkType(10);
  p.Marks().SetExpectedMark(1, 0, 0);
  p.Marks().SetExpectedMark(2, 3000, 0);
  p.Marks().SetExpectedMark(3, 0, 4000);
  p.Marks().SetExpectedMark(4, 3000, 4000);
  // Two equal records make an edge of length 0, which has no direction to turn. The read must
  // still succeed and put every corner on that one point, (cx − 700, cy − 500).
  p.device.m_Machine.Pieces("!1:500,700;!2:500,700;!OK;", 4);
  ASSERT_TRUE(p.device.ReadMarks(&p.Marks()));
  double cx, cy;
  p.Corner(cx, cy);
  const double px = static_cast<double>(static_cast<int64_t>(cx - 700));
  const double py = static_cast<double>(static_cast<int64_t>(cy - 500));
  double x, y;
  // The loop goes through pointers to the four getters, so each corner gets the same check.
  for (auto get : {&CDV_VrimRegMarksBase::GetMeasuredTL, &CDV_VrimRegMarksBase::GetMeasuredTR,
                   &CDV_VrimRegMarksBase::GetMeasuredBL, &CDV_VrimRegMarksBase::GetMeasuredBR})
  {
    (p.Marks().*get)(&x, &y);
    EXPECT_EQ(x, px);
    EXPECT_EQ(y, py);
  }
}

TEST(TerrakPrinter, SheetDoneArrivesOneByteAtATime)
{
  PrinterFixture p;
  p.device.m_Machine.Pieces("SD", 1);
  EXPECT_TRUE(p.device.WaitSheetDone());
  // The first byte alone is not an answer: the device keeps "S" and reads again, with a 100 ms
  // pause for each of the two reads.
  EXPECT_EQ(p.device.m_Machine.m_nReads, 2);
  EXPECT_EQ(p.f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{100, 100}));

  PrinterFixture other;
  // A different two-letter answer ends the wait as a failure; only silence runs to the 120000 ms
  // limit below.
  other.device.m_Machine.Pieces("OK", 2);
  EXPECT_FALSE(other.device.WaitSheetDone());

  PrinterFixture silent;
  EXPECT_FALSE(silent.device.WaitSheetDone());
  EXPECT_EQ(silent.f.m_Clock.NowMs(), 120000u);
}

TEST(TerrakPrinter, CrossHeaderFinishAndStart)
{
  PrinterFixture p;
  p.device.m_bAllowNegative = true;
  p.device.m_nHeadX = 500;
  p.device.m_nHeadY = 300;
  EXPECT_TRUE(p.device.DrawCross());
  // The arms reach 100 units to each side of the head at (500, 300), and the last move returns
  // there. This device sends no header after the cross and does not wait for travel.
  EXPECT_EQ(p.Sent(), "U400,300 D600,300 U500,200 D500,400 U500,300 ");
  EXPECT_EQ(p.device.m_nCrossX, 500);
  EXPECT_TRUE(p.f.m_Clock.GetPauseLengths().empty());

  PrinterFixture q;
  q.device.m_bAllowNegative = true;
  g_nLaserOffsetX = 30;
  g_nLaserOffsetY = 40;
  q.device.MoveToStart(0, 0);
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
  q.device.m_bHeaderSent = true;
  q.device.Finish(1);
  EXPECT_EQ(q.Sent(), "U30,-40 U0,0;!PG; ");
  // BuildHeader leaves its text in the command stream, so it is read from there and not from the
  // port.
  q.device.BuildHeader();
  EXPECT_EQ(q.device.m_strCommands.str(), ";:H A L0 ECN U P1;");
}

TEST(TerrakPrinter, SubModelOneRunRepeatsTheJobPerCopy)
{
  PrinterFixture p;
  p.f.m_Cutter.m_nSubModelIndex = 1;
  p.Settings().m_nCopies = 3;
  p.Settings().m_nCopiesDone = 0;
  p.Settings().m_nAfterCut = 2;
  p.Marks().SetExpectedMark(1, 0, 0);
  p.Marks().SetExpectedMark(2, 8000, 0);
  p.Marks().SetExpectedMark(4, 8000, 6000);
  p.device.m_bUseRegMarks = true;
  // The fixture marks the port open for direct calls; the runs through SendJob start from a closed
  // one.
  p.device.m_bPortOpen = false;
  EXPECT_TRUE(p.device.SendJob(p.f.Run(), &p.progress));
  const std::string sent = p.Sent();
  // The search resumes one character after each hit, so it counts every position where the text
  // starts.
  auto count = [&sent](const std::string& text) {
    size_t n = 0;
    for (size_t at = sent.find(text); at != std::string::npos; at = sent.find(text, at + 1))
      ++n;
    return n;
  };
  // Three copies mean three mark searches and three job starts, but a single "@" as the very last
  // byte. The copy counter ends at 3 and the after-cut setting keeps its value.
  EXPECT_EQ(count("TB28;"), 3u);
  EXPECT_EQ(count("IN;PA;"), 3u);
  EXPECT_EQ(count("@"), 1u);
  EXPECT_EQ(sent.back(), '@');
  EXPECT_EQ(p.Settings().m_nCopiesDone, 3);
  EXPECT_EQ(p.Settings().m_nAfterCut, 2);
}

TEST(TerrakPrinter, SubModelZeroMarkRunWaitsForTheSheet)
{
  struct Case
  {
    const char* reply;
    bool ok;
  } cases[] = {{"SD", true}, {"", false}};
  for (const Case& c : cases)
  {
    PrinterFixture p;
    p.Settings().m_bUseSoftwareSpeed = false;
    p.device.m_bUseRegMarks = true;
    p.device.m_bPortOpen = false;
    // The sheet's answer decides the result of the whole run: "SD" in two single bytes lets it
    // succeed, and the empty text leaves the machine silent, so SendJob must return false.
    p.device.m_Machine.Pieces(c.reply, 1);
    EXPECT_EQ(p.device.SendJob(p.f.Run(), &p.progress), c.ok) << c.reply;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // sent text begins with the header.
    EXPECT_EQ(p.Sent().rfind(";:H A L0 ECN U ", 0), 0u) << p.Sent();
    EXPECT_EQ(p.Sent().find('@'), std::string::npos);
  }
}

}  // namespace

}  // namespace terrak_printer_device_tests

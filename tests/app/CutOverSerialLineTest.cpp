// A cut over a serial line for each protocol family, as a user makes it: the cutter manager adds
// the model, a 2-inch square and a 1-inch circle are drawn, Ctrl+K opens the cut window, the
// connection is "Serial (COM)" with a pseudo-terminal's path typed in, and Cut. A small peer on
// the far side of the line plays the machine: it answers what the family's machine answers (status,
// handshakes, acknowledgements) or keeps silent. The bytes it received are read back into outlines
// in the family's units (HP-GL and its dialects, GPGL, G-code, the Ecraft frames, the Pazzles
// packets) and compared with the design: the square's and the circle's sizes, and the distance
// between them, within one device unit (and the blade offset's loops where the window keeps an
// offset). A second cut of every row, with the model's blade offset and overcut, lays out a design
// that a mirror, a quarter turn or a shift would change and puts the received points back onto the
// mat by where the family's machine has its origin and which way its axes run: each shape lies
// where it lies in the design, facing the same way. A machine that does not answer gets nothing and
// the window says why instead of "sent".
// The table covers every family whose cut window offers a serial line, and those whose machine sits
// behind a USB-serial adapter, which the window offers on a named line too. Test Connection says
// how far the family's test moves the head, as far as the bytes on the line move it.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtCore/QElapsedTimer>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSlider>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DesignFixture.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "support/TestSupport.h"
#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "devices/core/CDV_VrimDevice.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "cutjob/tiling/CDV_VrimTilingDialog.h"
#include "cutters/CDV_VrimCutterList.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Sleeper.h"
#include "support/PtyPair.h"
#include "transport/SlowLine.h"

namespace cut_over_serial_line_test {

namespace {

struct Point
{
  double x, y;
};
// An outline as the machine receives it: the move to its start, then the points it cuts to.
using Outline = std::vector<Point>;

// The numbers of a command's text ("12,-3,4" gives 12, -3, 4); others are skipped.
std::vector<double> Numbers(const std::string& text)
{
  std::vector<double> values;
  const char* p = text.c_str();
  while (*p != '\0')
  {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p)
    {
      ++p;
      continue;
    }
    values.push_back(v);
    p = end;
  }
  return values;
}

// HP-GL and its dialects, DMPL and CAMM-GL: commands end with ";" or a blank; "PU" and "U" move
// the pen up, "PD" and "D" cut, each with pairs of numbers. Other commands are skipped.
std::vector<Outline> ReadHpgl(const std::string& bytes)
{
  std::vector<Outline> outlines;
  std::string command;
  // DMPL continues the last command with ",x,y" pairs.
  bool lastUp = true, lastPen = false;
  auto take = [&] {
    size_t at = command.find_first_not_of(" \r\n\t");
    if (at != std::string::npos)
    {
      const std::string c = command.substr(at);
      const bool more = c[0] == ',' && lastPen;
      const bool up = more ? lastUp : c.rfind("PU", 0) == 0 || c[0] == 'U';
      const bool down = more ? !lastUp : c.rfind("PD", 0) == 0 || c[0] == 'D';
      if (up || down)
      {
        const std::vector<double> values = Numbers(c.substr(more ? 0 : c[0] == 'P' ? 2 : 1));
        for (size_t i = 0; i + 1 < values.size(); i += 2)
        {
          if (up || outlines.empty())
            outlines.push_back({});
          outlines.back().push_back({values[i], values[i + 1]});
        }
        lastUp = up;
      }
      lastPen = up || down;
    }
    command.clear();
  };
  for (char c : bytes)
  {
    // A command letter right after a number starts the next command ("...,6094U8128,10160").
    if (std::isalpha(static_cast<unsigned char>(c)) && !command.empty() &&
        std::isdigit(static_cast<unsigned char>(command.back())))
      take();
    if (c == ';' || c == ' ' || c == '\n' || c == '\r')
      take();
    else
      command += c;
  }
  take();
  return outlines;
}

// A 32-bit little-endian word at the position.
int32_t Word32(const std::string& bytes, size_t at)
{
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

// The Ecraft frames: FE FE FE 68, the command byte, its data, the checksum and 16. Moves (0x00,
// 0x10) start an outline, lines (0x01, 0x11) cut to their point; arcs (0x02, 0x03, 0x12, 0x13)
// cut along the circle about their centre to their end point, taken here as the points of the
// circle between the two (both ways round, which for a full circle is the circle). Points are in
// the machine's steps of 1/31.64 mm.
std::vector<Outline> ReadEcraft(const std::string& bytes)
{
  std::vector<Outline> outlines;
  const std::string start("\xFE\xFE\xFE\x68", 4);
  for (size_t at = bytes.find(start); at != std::string::npos; at = bytes.find(start, at + 1))
  {
    if (at + 5 > bytes.size())
      break;
    const uint8_t command = static_cast<uint8_t>(bytes[at + 4]);
    const size_t data = at + 5;
    const int kind = command & 0x0F;
    if ((kind == 0 || kind == 1) && data + 8 <= bytes.size())
    {
      const Point p{double(Word32(bytes, data)), double(Word32(bytes, data + 4))};
      if (kind == 0 || outlines.empty())
        outlines.push_back({});
      outlines.back().push_back(p);
    }
    else if ((kind == 2 || kind == 3) && data + 16 <= bytes.size() && !outlines.empty())
    {
      const Point c{double(Word32(bytes, data)), double(Word32(bytes, data + 4))};
      const Point e{double(Word32(bytes, data + 8)), double(Word32(bytes, data + 12))};
      const Point s = outlines.back().back();
      const double r = std::hypot(s.x - c.x, s.y - c.y);
      const double a0 = std::atan2(s.y - c.y, s.x - c.x), a1 = std::atan2(e.y - c.y, e.x - c.x);
      const bool full = std::hypot(e.x - s.x, e.y - s.y) < 1;
      const int sign = kind == 2 ? 1 : -1;
      double sweep = full ? 2 * M_PI : sign * (a1 - a0);
      while (sweep < 0)
        sweep += 2 * M_PI;
      for (int i = 1; i <= 64; ++i)
      {
        const double a = a0 + sign * sweep * i / 64;
        outlines.back().push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
      }
      outlines.back().push_back(e);
    }
  }
  return outlines;
}

// The Pazzles packets after the greeting "IN;PZINSPV1.0;BJ": two header bytes (the word count's
// low 8 bits; the command code times 8 plus the count's bits 8 and 9) and 16-bit little-endian
// words. A move (2) starts an outline, path data (3) cuts through its points; the hold and cancel
// bytes (0x16, 0x18) stand alone; the other packets are skipped.
std::vector<Outline> ReadPazzles(const std::string& bytes)
{
  std::vector<Outline> outlines;
  const std::string greeting = "IN;PZINSPV1.0;BJ";
  size_t at = bytes.find(greeting);
  at = at == std::string::npos ? 0 : at + greeting.size();
  auto word = [&](size_t i) {
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
  };
  while (at + 2 <= bytes.size())
  {
    const uint8_t b0 = static_cast<uint8_t>(bytes[at]), b1 = static_cast<uint8_t>(bytes[at + 1]);
    const int code = b1 >> 3;
    const size_t count = b0 | ((b1 & 3u) << 8);
    const bool known = code == 2 || code == 3 || code == 4 || code == 5 || code == 7 || code == 15 || code == 17;
    if (!known || at + 2 + 2 * count > bytes.size())
    {
      ++at;  // a single byte (hold, cancel) or what is not a packet
      continue;
    }
    const size_t words = at + 2;
    if (code == 2 && count == 2)
      outlines.push_back({{double(word(words)), double(word(words + 2))}});
    else if (code == 3 && !outlines.empty())
      for (size_t i = 0; i + 1 < count; i += 2)
        outlines.back().push_back({double(word(words + 2 * i)), double(word(words + 2 * i + 2))});
    at = words + 2 * count;
  }
  return outlines;
}

// GPGL: commands end with ETX; "M" moves, "D" cuts through its pairs; escape sequences and
// other commands are skipped.
std::vector<Outline> ReadGpgl(const std::string& bytes)
{
  std::vector<Outline> outlines;
  std::string command;
  auto take = [&] {
    // The prefixed dialect's header "&100,100,100,^0,0,\\0,0," ends without ETX: the command
    // after it starts at its first letter.
    if (!command.empty() && command[0] == '&')
      for (size_t i = 1; i < command.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(command[i])) && command[i - 1] == ',')
        {
          command.erase(0, i);
          break;
        }
    if (!command.empty() && (command[0] == 'M' || command[0] == 'D'))
    {
      const std::vector<double> values = Numbers(command.substr(1));
      for (size_t i = 0; i + 1 < values.size(); i += 2)
      {
        if (command[0] == 'M' || outlines.empty())
          outlines.push_back({});
        outlines.back().push_back({values[i], values[i + 1]});
      }
    }
    command.clear();
  };
  for (size_t i = 0; i < bytes.size(); ++i)
  {
    const char c = bytes[i];
    if (c == '\x03')
      take();
    else if (c == '\x1b')
    {
      // ESC and what follows up to its ":" (a device-control block) or its two bytes.
      take();
      const size_t colon = bytes.find(':', i);
      i = bytes[i + 1] == '.' && colon != std::string::npos ? colon : i + 1;
    }
    else
      command += c;
  }
  return outlines;
}

// The G-code lines of the Zumbra machines: "G0" moves and "G1" cuts to X and Y in millimetres,
// read here in hundredths of a millimetre (2540 to the inch); other lines are skipped.
std::vector<Outline> ReadGcode(const std::string& bytes)
{
  std::vector<Outline> outlines;
  size_t at = 0;
  while (at < bytes.size())
  {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos)
      end = bytes.size();
    const std::string line = bytes.substr(at, end - at);
    at = end + 1;
    const size_t x = line.find('X'), y = line.find('Y');
    const bool move = line.rfind("G0", 0) == 0, cut = line.rfind("G1", 0) == 0;
    if ((!move && !cut) || x == std::string::npos || y == std::string::npos)
      continue;
    if (move || outlines.empty())
      outlines.push_back({});
    outlines.back().push_back(
        {std::strtod(line.c_str() + x + 1, nullptr) * 100, std::strtod(line.c_str() + y + 1, nullptr) * 100});
  }
  return outlines;
}

struct Box
{
  double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
  double Width() const { return maxX - minX; }
  double Height() const { return maxY - minY; }
  double CentreX() const { return (minX + maxX) / 2; }
  double CentreY() const { return (minY + maxY) / 2; }
};

// The outlines that cut something (more than their start point), each as its box.
std::vector<Box> CutBoxes(const std::vector<Outline>& outlines)
{
  std::vector<Box> boxes;
  for (const Outline& o : outlines)
  {
    if (o.size() < 2)
      continue;
    Box b;
    for (const Point& p : o)
      b.minX = std::min(b.minX, p.x), b.minY = std::min(b.minY, p.y), b.maxX = std::max(b.maxX, p.x),
      b.maxY = std::max(b.maxY, p.y);
    if (b.Width() > 0 || b.Height() > 0)
      boxes.push_back(b);
  }
  // A corner loop of the blade offset, or a lead-in cut before the outline proper, is a piece of
  // the shape it touches: boxes that meet are one shape's.
  for (bool merged = true; merged;)
  {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i)
      for (size_t j = i + 1; j < boxes.size() && !merged; ++j)
      {
        Box& a = boxes[i];
        const Box& b = boxes[j];
        if (a.minX > b.maxX || b.minX > a.maxX || a.minY > b.maxY || b.minY > a.maxY)
          continue;
        a.minX = std::min(a.minX, b.minX), a.minY = std::min(a.minY, b.minY), a.maxX = std::max(a.maxX, b.maxX),
        a.maxY = std::max(a.maxY, b.maxY);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
  return boxes;
}

// The clock of the runs, shared by the program and the machine on the line. The program's pauses
// move it on by their length (and give the machine a moment of real time to run), and a wait of
// the program for the line takes its whole length in this clock's time, in steps that each let the
// line be looked at for a millisecond of real time: a wait for an answer that never comes ends
// after its own length, and a machine that answers late does so in the same time as the program
// waits. The time to a message is read on this clock, so that no test waits real seconds.
// The machine's side runs on threads of the test, in real time: the clock moves on only once that
// side has done what it has to do at the present time (read what the line holds for it, sent the
// answers that are due, and let go a moment the test holds), so that how fast those threads get
// the processor is no part of any time read on this clock. Before, a wait of the program spun the
// clock on by 50 ms each real millisecond while a machine's thread of a loaded computer waited
// for the processor to read and answer: a Cancel that waited for the machine's answer ended
// seconds of the clock later, and a drain the test held for the window's next look ran into its
// stall time.
class LineClock : public CDV_Sleeper
{
public:
  // Each millisecond of real time a wait looks at the line stands for this much of the clock.
  static constexpr uint64_t kStepMs = 50;
  // How long (real time) the clock waits for the machine's side before it moves on all the same:
  // a side that never settles shows as a wait that runs out.
  static constexpr int64_t kSettleRealMs = 5000;

  void Sleep(uint64_t milliseconds) override
  {
    WaitForTheMachine();
    m_nNow += milliseconds;
    std::this_thread::sleep_for(std::chrono::microseconds(std::min<uint64_t>(milliseconds, 20) * 10));
  }
  uint64_t NowMs() override { return m_nNow.load(); }
  short WaitForDescriptor(int fd, short events, uint64_t timeoutMs) override
  {
    for (uint64_t waited = 0;;)
    {
      if (IsWorkStopped())
        return 0;
      pollfd entry{fd, events, 0};
      if (poll(&entry, 1, 1) == 1)
        return entry.revents;
      if (waited >= timeoutMs)
        return 0;
      if (!WaitForTheMachine())
        continue;  // the machine did something: look at the line again before time goes on
      const uint64_t step = std::min(kStepMs, timeoutMs - waited);
      m_nNow += step;
      waited += step;
    }
  }
  // What the machine's side still has to do at the present time (null: nothing); set by the
  // machine on the line and by a test that holds a moment.
  void SetBusy(int slot, std::function<bool()> busy)
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Busy[slot] = std::move(busy);
  }
  enum : int
  {
    kMachineSlot,
    kMomentSlot,
    kSlotCount
  };
  // The machine's side: waits (a millisecond of real time at a time) until the clock has passed
  // the time, or the stop flag is set.
  void WaitUntil(uint64_t at, const std::atomic<bool>& stop)
  {
    while (NowMs() < at && !stop)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

private:
  bool Busy()
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const auto& busy : m_Busy)
      if (busy && busy())
        return true;
    return false;
  }
  // Waits (real time, bounded) until the machine's side has nothing to do now; true when it had
  // nothing to begin with.
  bool WaitForTheMachine()
  {
    if (!Busy())
      return true;
    const auto start = std::chrono::steady_clock::now();
    while (Busy() && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kSettleRealMs))
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    return false;
  }

  std::atomic<uint64_t> m_nNow{1000000};
  std::mutex m_Mutex;
  std::function<bool()> m_Busy[kSlotCount];
};

LineClock& TheClock()
{
  static LineClock clock;
  return clock;
}

// How the machine on the far side of the line behaves.
struct Behaviour
{
  enum Kind
  {
    Answers,      // answers what the family's machine answers, at once
    Garbage,      // answers every chunk with bytes that mean nothing in the protocol
    Late,         // answers as the family's machine does, but `lateMs` after what it answers
    ReadsSlowly,  // takes `chunk` bytes every `everyMs` of the clock, and answers them
    Closes,       // the line goes away once `closeAfter` bytes came (the cable pulled)
    Stale,        // says nothing, and the line holds `stale` from an earlier connection
  };
  Kind kind = Answers;
  uint64_t lateMs = 0;
  size_t chunk = 16;
  uint64_t everyMs = 100;
  size_t closeAfter = 0;
  std::string stale;
};

// The machine on the far side of the line: reads all it is sent and answers what `answer` gives
// for what it has read so far (nothing: it keeps silent), as its behaviour says.
class Peer
{
public:
  // What the machine answers to the bytes that just came: at once, and a second later (as a
  // machine that reports the end of its homing does); empty texts send nothing.
  struct Reply
  {
    std::string now, later;
    bool byteAtATime = false;  // each byte of them in a write of its own, a little apart
  };
  using Answer = std::function<Reply(const std::string& fresh)>;
  Peer(vrimtest::PtyPair& pty, Answer answer, Behaviour behaviour = {})
      : m_Pty(pty), m_Answer(std::move(answer)), m_Behaviour(std::move(behaviour))
  {
    if (m_Behaviour.kind == Behaviour::Stale)
      EXPECT_TRUE(m_Pty.LeaveForTheNextReader(m_Behaviour.stale));
    m_Thread = std::thread([this] { Run(); });
    Current() = this;
    TheClock().SetBusy(LineClock::kMachineSlot, [this] { return IsBusy(); });
  }
  ~Peer()
  {
    TheClock().SetBusy(LineClock::kMachineSlot, nullptr);
    Current() = nullptr;
    m_bStop = true;
    m_Thread.join();
  }
  // Whether the machine has something to do at the present time: bytes on the line it would read
  // now, one it is busy with, or an answer whose time has come.
  bool IsBusy()
  {
    if (m_bStop || m_bClosed || m_bHurry)
      return false;
    if (m_bActive || TheClock().NowMs() >= m_nNextDueMs.load())
      return true;
    // A slow machine owes a read once the clock has passed the time of its next one.
    if (m_bHeld || (m_Behaviour.kind == Behaviour::ReadsSlowly && TheClock().NowMs() < m_nNextReadMs.load()))
      return false;
    pollfd entry{m_Pty.Master(), POLLIN, 0};
    return poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
  }
  // Held, the machine reads nothing (a test holds a moment of the send until its Cancel).
  void Hold(bool hold) { m_bHeld = hold; }
  bool IsHeld() const { return m_bHeld; }
  // Called on the machine's thread after each read, with the count received so far (it may hold
  // the machine). Set before the run.
  std::function<void(size_t received)> m_OnRead;
  // The machine on the line now (one at a time), or null.
  static std::atomic<Peer*>& Current()
  {
    static std::atomic<Peer*> current{nullptr};
    return current;
  }
  // The cable pulled by the test: a run that does not end as it should is ended so.
  void HangUp() { m_bHangUp = true; }
  std::string Received()
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Received;
  }
  bool LineClosed() const { return m_bClosed; }
  // Everything the line holds once the program let it go, read at full speed (a machine goes on
  // taking what its line holds): what arrived in all. The read ends after a tenth of a second in
  // which no byte came; where the test's line counts what it passed on to this machine
  // (`handedOn`), it ends as soon as that many came and a few milliseconds brought no more.
  std::string ReceivedAll(const std::function<uint64_t()>& handedOn = nullptr)
  {
    m_bHurry = true;
    size_t last = Received().size();
    const int quietRounds = handedOn ? 3 : 100;
    for (int quiet = 0, rounds = 0; quiet < quietRounds && rounds < 5000 && !m_bClosed; ++rounds)
    {
      pollfd entry{m_Pty.Master(), POLLIN, 0};
      const bool pending = poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const size_t now = Received().size();
      const bool owed = handedOn && now < handedOn();
      quiet = pending || owed || now != last ? 0 : quiet + 1;
      last = now;
    }
    return Received();
  }

private:
  struct Due
  {
    uint64_t at;
    std::string text;
    bool byteAtATime = false;
  };
  void Run()
  {
    LineClock& clock = TheClock();
    std::vector<Due> due;
    const auto noteDue = [&] {
      uint64_t next = std::numeric_limits<uint64_t>::max();
      for (const Due& d : due)
        next = std::min(next, d.at);
      m_nNextDueMs = next;
    };
    while (!m_bStop && !m_bClosed)
    {
      m_bActive = true;
      if (m_bHangUp)
      {
        m_Pty.Close();
        m_bClosed = true;
        break;
      }
      for (size_t i = 0; i < due.size();)
        if (clock.NowMs() >= due[i].at)
        {
          Send(due[i].text, due[i].byteAtATime);
          due.erase(due.begin() + static_cast<std::ptrdiff_t>(i));
        }
        else
          ++i;
      noteDue();
      size_t room = 4096;
      if (m_bHeld && !m_bHurry)
      {
        m_bActive = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      const bool slowly = m_Behaviour.kind == Behaviour::ReadsSlowly && !m_bHurry;
      if (slowly)
      {
        if (clock.NowMs() < m_nNextReadMs)
        {
          m_bActive = false;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          continue;
        }
        room = m_Behaviour.chunk;
      }
      m_bActive = false;
      pollfd entry{m_Pty.Master(), POLLIN, 0};
      if (poll(&entry, 1, due.empty() ? 20 : 1) != 1 || (entry.revents & POLLIN) == 0)
      {
        // Nothing to read: a slow machine gathers no reads it could make later at once.
        if (slowly)
          m_nNextReadMs = std::max(m_nNextReadMs.load(), clock.NowMs());
        continue;
      }
      m_bActive = true;
      char chunk[4096];
      const ssize_t got = read(m_Pty.Master(), chunk, room);
      if (got <= 0)
        continue;
      // The reads keep their pace on the clock, however late this thread got to them.
      if (slowly)
        m_nNextReadMs = std::max(m_nNextReadMs.load(), clock.NowMs() - std::min(clock.NowMs(), m_Behaviour.everyMs)) +
                        m_Behaviour.everyMs;
      const std::string fresh(chunk, size_t(got));
      size_t total = 0;
      {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Received += fresh;
        total = m_Received.size();
      }
      if (m_OnRead && !m_bHurry)
        m_OnRead(total);
      if (m_Behaviour.kind == Behaviour::Closes && total >= m_Behaviour.closeAfter)
      {
        // The cable is pulled: both ends of the line go, and what was on its way is lost.
        m_Pty.Close();
        m_bClosed = true;
        break;
      }
      if (m_Behaviour.kind == Behaviour::Garbage)
      {
        Send("\x7f#?!%zz\r\n");
        continue;
      }
      if (!m_Answer || m_Behaviour.kind == Behaviour::Stale)
        continue;
      const Reply reply = m_Answer(fresh);
      const uint64_t late = m_Behaviour.kind == Behaviour::Late ? m_Behaviour.lateMs : 0;
      if (!reply.now.empty())
      {
        if (late == 0)
          Send(reply.now, reply.byteAtATime);
        else
          due.push_back({clock.NowMs() + late, reply.now, reply.byteAtATime});
      }
      if (!reply.later.empty())
        due.push_back({clock.NowMs() + late + 1000, reply.later, reply.byteAtATime});
      noteDue();
    }
    m_bActive = false;
  }
  void Send(const std::string& text, bool byteAtATime = false)
  {
    for (size_t at = 0; byteAtATime && at < text.size(); ++at)
    {
      if (write(m_Pty.Master(), text.data() + at, 1) != 1)
        ADD_FAILURE() << "the peer could not answer";
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!byteAtATime && !text.empty() &&
        write(m_Pty.Master(), text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      ADD_FAILURE() << "the peer could not answer";
  }

  vrimtest::PtyPair& m_Pty;
  Answer m_Answer;
  Behaviour m_Behaviour;
  std::mutex m_Mutex;
  std::string m_Received;
  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bClosed{false};
  std::atomic<bool> m_bHurry{false};
  std::atomic<bool> m_bHangUp{false};
  // The machine's state as the clock asks for it (IsBusy).
  std::atomic<bool> m_bActive{true};
  std::atomic<uint64_t> m_nNextReadMs{0};
  std::atomic<bool> m_bHeld{false};
  std::atomic<uint64_t> m_nNextDueMs{std::numeric_limits<uint64_t>::max()};
  std::thread m_Thread;
};

const char* const kSent = "The cut data was sent to the cutter.";
const char* const kJobOnTheCutter = "The job is on the cutter. Press Done when it has finished cutting.";
// The same over a line that tells nothing of what its reader took (a bare pseudo-terminal): the
// job was handed to the line and may still be arriving.
const char* const kHandedToTheLine =
    "The cut data was handed to the line, which does not tell what has reached the "
    "cutter: the cutter may still be receiving it.";
const char* const kJobHandedToTheLine =
    "The job was handed to the line; the cutter may still be receiving it. Press Done when it has finished cutting.";

struct Family
{
  const char* name;   // the run's name
  const char* brand;  // the cutter manager's entry
  const char* model;  // its model, or null for the first
  double unitsPerInch;
  double bladeOffset;  // in the family's units, where the window keeps the blade offset
  std::vector<Outline> (*read)(const std::string&);
  Peer::Answer answer;  // the machine's answers on the line
  // What the window says at the end (over the bare pseudo-terminal, which tells nothing of what its
  // reader took); a machine that does not answer gets no design.
  const char* said = kHandedToTheLine;
  bool arrives = true;
  // The cut window's "Cut tiles" ticked (a setting the window keeps for the next cut): the jobs
  // cut the design's parts inside the page's tiles, copies made for the job.
  bool tiles = false;
};

// The Singer machines answer their value queries (";BD:36;" the mat, ";BD:13;" and ";BD:10;")
// with "RCMD=<n>,<a>,<b>;"; a loaded mat has both values above 0.
Peer::Reply SingerAnswers(const std::string& fresh)
{
  Peer::Reply reply;
  for (const char* n : {"36", "13", "10"})
    if (fresh.find(std::string(";BD:") + n + ";") != std::string::npos)
      reply.now += std::string("RCMD=") + n + ",1,1;";
  return reply;
}

// The LikCut machines confirm the mat's eject ("SSSUPLOAD;") and load ("SSSSTART:<w>,<h>;", the
// paper report, then the ready report a while later) and report their progress up to 100 after
// the job's end ("!PG;").
Peer::Reply LikCutAnswers(const std::string& fresh)
{
  Peer::Reply reply;
  if (fresh.find("SSSUPLOAD;") != std::string::npos)
    reply.now += "SSSUPLOADFINISH;";
  if (fresh.find("SSSSTART:") != std::string::npos)
  {
    reply.now += "SSSPAPERERR:OK;";
    reply.later = "SSSSTART;";
  }
  if (fresh.find("!PG;") != std::string::npos)
    reply.now += "SSSRATE:30;SSSRATE:60;SSSRATE:100;";
  return reply;
}

// The Zumbra machines acknowledge every line with "ok", end homing ("HPX") with "RSP_OK:", answer
// the status query "?" with their state and the ready bytes 0x85 0x0D with "ok"; the end of homing
// comes a while after its acknowledgement.
Peer::Reply ZumbraAnswers(const std::string& fresh)
{
  Peer::Reply reply;
  for (size_t i = 0; i < fresh.size(); ++i)
  {
    if (fresh[i] == '?')
      reply.now += "<Idle>\n";
    else if (fresh[i] == '\n' || fresh[i] == '\r')
      reply.now += "ok\n";
  }
  if (fresh.find("HPX\n") != std::string::npos || fresh.find("HAX\n") != std::string::npos)
    reply.later = "RSP_OK:\n";
  return reply;
}

// Machines whose answers come together: the Zumbra's homing acknowledged and ended in one write,
// its lines ended "\r\n"; the LikCut's paper report and ready report in one write.
Peer::Reply ZumbraAnswersTogether(const std::string& fresh)
{
  const Peer::Reply apart = ZumbraAnswers(fresh);
  Peer::Reply reply;
  for (const char c : apart.now + apart.later)
    reply.now += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return reply;
}

Peer::Reply LikCutAnswersTogether(const std::string& fresh)
{
  Peer::Reply reply = LikCutAnswers(fresh);
  reply.now += reply.later;
  reply.later.clear();
  return reply;
}

// The same machines sending their answers a byte at a time.
Peer::Reply ZumbraAnswersByteByByte(const std::string& fresh)
{
  Peer::Reply reply = ZumbraAnswers(fresh);
  reply.byteAtATime = true;
  return reply;
}

Peer::Reply LikCutAnswersByteByByte(const std::string& fresh)
{
  Peer::Reply reply = LikCutAnswers(fresh);
  reply.byteAtATime = true;
  return reply;
}

// A machine that answers each line with "ok" and nothing else (the status query, which has no line
// end, goes unanswered).
Peer::Reply OkPerLine(const std::string& fresh)
{
  Peer::Reply reply;
  for (char c : fresh)
    if (c == '\n')
      reply.now += "ok\n";
  return reply;
}

// The Ecraft machines answer every frame with two answers of 8 bytes; the sixth byte of the
// second holds the machine's status in its high four bits, 0 when it is fine.
Peer::Reply EcraftAnswers(const std::string& fresh)
{
  Peer::Reply reply;
  const std::string start("\xFE\xFE\xFE\x68", 4);
  for (size_t at = fresh.find(start); at != std::string::npos; at = fresh.find(start, at + 1))
    reply.now += std::string(16, '\0');
  return reply;
}

// The Pazzles machines acknowledge the end packet (header 00 38) with 0x06 and report the job
// done with 0x04.
Peer::Reply PazzlesAnswers(const std::string& fresh)
{
  Peer::Reply reply;
  if (fresh.find(std::string("\x00\x38", 2)) != std::string::npos)
    reply.now = "\x06\x04";
  return reply;
}

// A Pazzles machine that acknowledges the end packet and never reports the job done.
Peer::Reply PazzlesAcknowledgesOnly(const std::string& fresh)
{
  Peer::Reply reply = PazzlesAnswers(fresh);
  if (!reply.now.empty())
    reply.now = "\x06";
  return reply;
}

// The Vevor Smart machines answer the status query "TB42;" with their state: the material loaded.
Peer::Reply VevorSmartAnswers(const std::string& fresh)
{
  Peer::Reply reply;
  if (fresh.find("TB42;") != std::string::npos)
    reply.now = "LOADSUCCESS";
  return reply;
}

// Keeps the texts of the messages shown (their informative text, else their main text); a question asked again is answered with
// its escape button, so that a run that keeps asking ends.
class LineAlerts : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    const std::string text = alert.message.empty() ? alert.title : alert.message;
    const bool again = std::find(m_vMessages.begin(), m_vMessages.end(), text) != m_vMessages.end();
    m_vMessages.push_back(text);
    m_vTimes.push_back(TheClock().NowMs());
    return again && alert.escapeButton >= 0 ? alert.escapeButton : 0;
  }
  std::vector<std::string> m_vMessages;
  std::vector<uint64_t> m_vTimes;  // on the line's clock
};

// What a run through the cut window saw of its progress window, on the line's clock.
struct RunWatch
{
  // Cancel is clicked once this holds while the progress window is up (null: never).
  std::function<bool()> cancelWhen;
  // The window is closed with its close button (as the window manager's ×) instead of Cancel.
  bool closeWindow = false;
  bool progressShown = false;
  bool cancelEnabledAtFirstLook = false;
  bool cancelClicked = false;
  uint64_t cutAt = 0, cancelAt = 0, endedAt = 0;
  std::vector<uint64_t> messageTimes;
  // The run must end within this much of the line's clock after Cut (0: kRunBoundMs).
  uint64_t endWithinMs = 0;
  // The run is one to cancel: Done (the user's word that the machine has finished) is never
  // pressed, so that the moment of the Cancel can come after the window offers Done.
  bool neverDone = false;
  // The progress window, from the first look on (its status can be read from any thread).
  std::atomic<CDV_VrimProgressDialog*> window{nullptr};
  // Called as Done is about to be pressed, with what the window says.
  std::function<void(const std::string& status)> atDone;
};

// The bounds of a run's waits. A run still going past one of them fails the test there, with what
// did not happen, and the line is pulled (the machine hangs up) so that the run ends as a lost
// line; a run that goes on even then (its worker heeds neither) ends the test program with the
// failure, since nothing else can end the progress window's modal loop.
// How long Cancel (or the window's close) may take on the line's clock before the test gives up:
// the tests ask for one second.
constexpr uint64_t kCancelBoundMs = 5000;
// How long a run may take on the line's clock when its watch names no time of its own.
constexpr uint64_t kRunBoundMs = 20 * 60 * 1000;
// Real time: after Cancel, after Cut, and after the line was pulled. CTest stops a test at 120 s.
constexpr int64_t kCancelRealBoundMs = 10000;
constexpr int64_t kRunRealBoundMs = 60000;
constexpr int64_t kHangUpRealBoundMs = 10000;

class CutOverSerialLine : public apptest::DesignFixture
{
protected:
  void SetUp() override
  {
    DesignFixture::SetUp();
    SetSleeper(&TheClock());
  }
  void TearDown() override
  {
    DesignFixture::TearDown();
    SetSleeper(nullptr);
  }
  static void Type(const char* tag, const char* text) { uitest::EnterText(Tagged(tag), text); }
  // The cutter manager adds the model; the notes some brands show as it is added are read and
  // closed.
  void AddCutterNotesClosed(const char* brand, const char* model)
  {
    LineAlerts notes;
    SetAlertPresenter(&notes);
    AddCutterFromManager(brand, model);
    SetAlertPresenter(nullptr);
  }
  // Ctrl+K, "Serial (COM)" with the line's path, no blade offset and no overcut, Cut; the progress
  // window is ended once the line may be let go. The messages shown on the way.
  std::vector<std::string> CutOverTheLine(const std::string& path, bool tiles = false, RunWatch* watch = nullptr)
  {
    LineAlerts presenter;
    SetAlertPresenter(&presenter);
    bool cut = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      if (!ChooseEntry("mCnT", "Serial (COM)"))
      {
        ADD_FAILURE() << "the cut window offers no serial line";
        uitest::Click("not!");
        cut = true;
        return;
      }
      auto* cutTiles = qobject_cast<QAbstractButton*>(Tagged("cTil"));
      EXPECT_TRUE(cutTiles != nullptr || !tiles);
      m_bTilesTicked = cutTiles != nullptr && cutTiles->isChecked();
      if (cutTiles && !m_bTilesAsTheyAre && cutTiles->isChecked() != tiles)
        cutTiles->click();
      Type("ePrt", path.c_str());
      if (m_bSoftwareSpeed)
      {
        // "Use software speed & pressure", where the window offers it, and a speed one step
        // away from the preset's (so that it differs from the up speed).
        auto* software = qobject_cast<QAbstractButton*>(Tagged("cFSp"));
        if (software != nullptr && software->isVisible() && software->isEnabled() && !software->isChecked())
          software->click();
        auto* speed = qobject_cast<QSlider*>(Tagged("slSp"));
        if (speed != nullptr && speed->isEnabled() && speed->maximum() > speed->minimum())
          speed->setValue(speed->value() < speed->maximum() ? speed->value() + 1 : speed->value() - 1);
      }
      if (!m_bModelBladeOffset)
      {
        Type("eBof", "0");
        Type("eOvr", "0");
      }
      if (m_bAsShownOnMat)
        m_bCutModeChosen = ChooseEntry("mCmd", "As Shown on Mat");
      if (m_AtTheCutWindow)
        m_AtTheCutWindow();
      if (watch)
        watch->cutAt = TheClock().NowMs();
      cut = uitest::Click("bCut");
    });
    // The progress window as the user sees it: over a serial line the job stays the user's until
    // they press Done (what the window says then is kept); Cancel at the first look, Cancel
    // clicked when the watch says, and when the window went.
    m_strDoneSaid.clear();
    QElapsedTimer doneShown;
    QTimer progress;
    progress.setInterval(1);
    // The run's bounds (above): the real time since Cut and since Cancel, and the line's clock.
    QElapsedTimer sinceCut, sinceCancel, sinceHangUp;
    uint64_t cutOnTheLine = 0;
    QObject::connect(
        &progress, &QTimer::timeout, [this, watch, &doneShown, &sinceCut, &sinceCancel, &sinceHangUp, &cutOnTheLine] {
          CDVNS_WindowController* controller = GetInnermostModalController();
          const bool up = controller != nullptr && controller->GetClassName().toStdString() == kVrimProgressWindowClass;
          if (up && !sinceCut.isValid())
          {
            sinceCut.start();
            cutOnTheLine = watch && watch->cutAt ? watch->cutAt : TheClock().NowMs();
          }
          if (up && !sinceHangUp.isValid())
          {
            const uint64_t now = TheClock().NowMs();
            const uint64_t runBound = watch && watch->endWithinMs ? watch->endWithinMs : kRunBoundMs;
            std::string overdue;
            if (watch && watch->cancelClicked &&
                (now - watch->cancelAt > kCancelBoundMs ||
                 (sinceCancel.isValid() && sinceCancel.elapsed() > kCancelRealBoundMs)))
              overdue = std::string(watch->closeWindow ? "closing the progress window" : "Cancel") +
                        " did not end the cut: the window was still open " + std::to_string(now - watch->cancelAt) +
                        " ms of the line's clock (" + std::to_string(sinceCancel.elapsed()) + " ms of real time) later";
            else if (now - cutOnTheLine > runBound || sinceCut.elapsed() > kRunRealBoundMs)
              overdue = "the cut did not end: the window was still open " + std::to_string(now - cutOnTheLine) +
                        " ms of the line's clock (" + std::to_string(sinceCut.elapsed()) +
                        " ms of real time) after Cut, more than the " + std::to_string(runBound) + " ms it may take";
            if (!overdue.empty())
            {
              ADD_FAILURE() << overdue << "; the line is pulled to end it";
              sinceHangUp.start();
              if (Peer* peer = Peer::Current())
                peer->HangUp();
            }
          }
          else if (up && sinceHangUp.elapsed() > kHangUpRealBoundMs)
          {
            // Nothing ends the run: the test program ends here rather than at CTest's limit.
            std::fprintf(stderr, "FATAL: the cut went on %lld ms after its line was pulled; the test cannot end it\n",
                         static_cast<long long>(sinceHangUp.elapsed()));
            std::fflush(stderr);
            std::_Exit(1);
          }
          const auto pressDone = [this, up, watch, &doneShown] {
            auto* done = up ? qobject_cast<QAbstractButton*>(Tagged("bDon")) : nullptr;
            if (done == nullptr || !done->isVisible() || !done->isEnabled())
              return;
            // The status the send posted after the button reaches the screen soon after it: Done is
            // pressed once it is there, or after at most 10 s with what the window says then.
            if (!doneShown.isValid())
              doneShown.start();
            auto* status = qobject_cast<QLabel*>(Tagged("sSta"));
            const std::string said = status ? status->text().toStdString() : "<no status>";
            if (said == kJobOnTheCutter || said == kJobHandedToTheLine || doneShown.elapsed() > 10000)
            {
              if (watch && watch->atDone)
                watch->atDone(said);
              m_strDoneSaid = said;
              doneShown.invalidate();
              done->click();
            }
          };
          if (!watch)
          {
            pressDone();
            return;
          }
          if (up && !watch->progressShown)
          {
            watch->window = dynamic_cast<CDV_VrimProgressDialog*>(controller->m_pCPPDlg);
            watch->progressShown = true;
            auto* cancel = qobject_cast<QAbstractButton*>(Tagged("not!"));
            watch->cancelEnabledAtFirstLook = cancel != nullptr && cancel->isEnabled();
          }
          bool clickedNow = false;
          if (up && watch->cancelWhen && !watch->cancelClicked && watch->cancelWhen())
          {
            clickedNow = true;
            watch->cancelAt = TheClock().NowMs();
            sinceCancel.start();
            if (watch->closeWindow)
            {
              // The window refuses to go while the send runs (close answers false): it ends once the
              // send has stopped.
              QWidget* window = uitest::ModalWindow();
              if (window != nullptr)
                window->close();
              watch->cancelClicked = window != nullptr;
            }
            else
            {
              // A click on a Cancel the window has turned off does nothing: that is no Cancel.
              auto* cancel = qobject_cast<QAbstractButton*>(Tagged("not!"));
              watch->cancelClicked = cancel != nullptr && cancel->isEnabled() && uitest::Click("not!");
              if (!watch->cancelClicked)
                ADD_FAILURE() << "Cancel was not there to click at the moment";
            }
          }
          // The moment's Cancel comes before the Done the same look would press.
          if (!clickedNow && !watch->neverDone)
            pressDone();
          if (!up && watch->progressShown && watch->endedAt == 0)
            watch->endedAt = TheClock().NowMs();
        });
    progress.start();
    // A machine that was not found is told in a window of its own: its text noted, the window
    // closed.
    QTimer notFound;
    notFound.setInterval(5);
    QObject::connect(&notFound, &QTimer::timeout, [&presenter] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      if (controller == nullptr || controller->GetClassName().toStdString() != kDV_CutterNotFoundController)
        return;
      auto* text = qobject_cast<QLabel*>(Tagged("sMsg"));
      presenter.m_vMessages.push_back(text ? text->text().toStdString() : "(cutter not found)");
      uitest::Click("ok  ");
    });
    notFound.start();
    EXPECT_TRUE(Choose("zUvo"));
    // A machine that does not answer is waited for as long as the family waits: up to a minute.
    const auto ended = [&] {
      const bool gone = cut && GetInnermostModalController() == nullptr;
      // The progress window may go between two ticks of the watch: the first look that finds
      // nothing open is when it went.
      if (gone && watch && watch->progressShown && watch->endedAt == 0)
        watch->endedAt = TheClock().NowMs();
      return gone;
    };
    for (int i = 0; i < 3 && !ended(); ++i)
      uitest::RunUntil(ended);
    EXPECT_TRUE(ended()) << "the cut's windows were still open 90 s after the run: " << uitest::DescribeModalWindow();
    uitest::Flush();
    SetAlertPresenter(nullptr);
    EXPECT_TRUE(cut);
    if (watch)
      watch->messageTimes = presenter.m_vTimes;
    return presenter.m_vMessages;
  }
  // Ctrl+K, "Serial (COM)" with the line's path, Test Connection, and OK to its question (after
  // `atTheQuestion`, which sees the question window); the cut window is closed once the test has
  // reported.
  void TestConnectionOverTheLine(const std::string& path, const std::function<void()>& atTheQuestion)
  {
    bool closed = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
      EXPECT_TRUE(ChooseEntry("mCnT", "Serial (COM)"));
      Type("ePrt", path.c_str());
      WhenShown(kVrimTestConnectionConfirmClass, [&] {
        atTheQuestion();
        uitest::Click("ok  ");
      });
      uitest::Click("bTst");
      if (window)
        window->GetGeneralPane()->WaitForTestConnection();
      uitest::Click("not!");
      closed = true;
    });
    EXPECT_TRUE(Choose("zUvo"));
    EXPECT_TRUE(uitest::RunUntil([&] { return closed && GetInnermostModalController() == nullptr; }));
  }
  // The 2-inch square at (2, 2) and the 1-inch circle at (6, 3), drawn with the shape tools.
  void DrawSquareAndCircle()
  {
    for (CDV_VrimObject* shape : {DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4), DrawShape(kDV_ToolShapeCircle, 6, 3, 7, 4)})
    {
      const bool square = shape->GetBounds().maxX < 5 * 96;
      shape->SetSize(square ? 2 : 1, square ? 2 : 1);
      shape->SetPosition(square ? 2 : 6, square ? 2 : 3);
    }
  }
  // What the progress window said when it offered Done (empty when it never did).
  std::string m_strDoneSaid;
  // Run in the cut window just before Cut (after the line and the options were set).
  std::function<void()> m_AtTheCutWindow;
  // The cut ticks "Use software speed & pressure" where the window offers it.
  bool m_bSoftwareSpeed = false;
  // The cut keeps the blade offset and overcut of the model instead of setting both to 0.
  bool m_bModelBladeOffset = false;
  // The cut mode is set to "As Shown on Mat"; whether the window offered it.
  bool m_bAsShownOnMat = false;
  bool m_bCutModeChosen = false;
  // The cut leaves "Cut by tiles" as the window shows it; whether it was ticked when the window
  // showed.
  bool m_bTilesAsTheyAre = false;
  bool m_bTilesTicked = false;

  // Cut > Print and Cut over the line the cut window chose last: the wizard's Next until it ends
  // (each mark taken where the head is), and the progress window's Done once it offers it.
  void PrintAndCutOverTheLine()
  {
    LineAlerts presenter;
    SetAlertPresenter(&presenter);
    QTimer steps;
    steps.setInterval(20);
    QObject::connect(&steps, &QTimer::timeout, [] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      const std::string shown = controller != nullptr ? controller->GetClassName().toStdString() : "";
      if (shown == "CDVNS_VrimHpglPrint2CutWindowController")
        uitest::Click("bNxt");
      auto* done = shown == kVrimProgressWindowClass ? qobject_cast<QAbstractButton*>(Tagged("bDon")) : nullptr;
      if (done != nullptr && done->isVisible() && done->isEnabled())
        done->click();
    });
    steps.start();
    EXPECT_TRUE(Choose("mP2c"));
    EXPECT_TRUE(uitest::RunUntil([] { return GetInnermostModalController() == nullptr; }, "the end of print and cut"));
    steps.stop();
    SetAlertPresenter(nullptr);
  }
  // Ctrl+N, and OK in the new-project window.
  void NewProjectFromKeys()
  {
    bool shown = false;
    WhenShown("CDVNS_VrimNewProjectWindowController", [&] {
      shown = true;
      uitest::Click("ok  ");
    });
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(shown);
    uitest::Flush();
  }
  // Whether the cut window shows "Cut by tiles" ticked (closed with Cancel).
  bool CutWindowShowsTilesTicked()
  {
    bool ticked = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      auto* box = qobject_cast<QAbstractButton*>(Tagged("cTil"));
      ticked = box != nullptr && box->isChecked();
      uitest::Click("not!");
    });
    EXPECT_TRUE(Choose("zUvo"));
    EXPECT_TRUE(uitest::RunUntil([] { return GetInnermostModalController() == nullptr; }));
    return ticked;
  }
};

std::string Joined(const std::vector<std::string>& texts)
{
  std::string all;
  for (const std::string& t : texts)
    all += t + "\n";
  return all;
}

// What a family sends of the cut's up speed, speed and force (the first cut tool's, as the cut
// window set them) with "Use software speed & pressure" ticked, by the row's name; empty for the
// families that send none of them.
std::string SpeedForceCommands(const std::string& row, int64_t up, int64_t speed, int64_t force)
{
  struct Rule
  {
    std::vector<const char*> rows;
    std::function<std::string()> text;
  };
  const auto f = [](const char* format, auto... values) {
    char text[128];
    std::snprintf(text, sizeof text, format, static_cast<long long>(values)...);
    return std::string(text);
  };
  const std::vector<Rule> rules = {
      {{"Hpgl", "HpglCutInTiles", "HpglOfSumma"}, [&] { return f("VS%lld;FS%lld;", speed, force); }},
      {{"CammGlInItsWrapper", "CammGlOfVinylExpressKarvex", "DmplOfGerber"},
       [&] { return f("VS%lld;!FS%lld;", speed, force); }},
      {{"HpglOfSkyCut", "HpglOfArcSign", "HpglOfMuse", "HpglOfSiser", "HpglOfUkCutter", "HpglOfVexelCut", "HpglOfYow",
        "HpglOfZephmarkSolo", "HpglOfHefeiKaxing"},
       [&] { return f("US%lld;VS%lld;!FS%lld;", up, speed, force); }},
      // The Vzk machines take their speed scale times 3 and force scale times 5.
      {{"HpglOfVzk", "HpglOfBren", "HpglOfVinylExpressEnduracut", "HpglOfVinylExpressPanther", "HpglOfVzkRx2",
        "HpglOfVzkRx2Cr"},
       [&] { return f("VS%lld;FS%lld;", speed * 3, force * 5); }},
      // GPGL: the speed in tenths, the force as it is.
      {{"GpglOfGraphtec", "GpglOfGraphtecCutInTiles", "GpglOfSsk", "GpglOfVinylExpressQSeries"},
       [&] { return f("TC1,%lld\x03TC29,0\x03TC3,%lld\x03", speed * 10, force); }},
      {{"Dmpl", "HpglOfHp", "DmplOfSumma"}, [&] { return f("V%lld;BP%lld;", speed, force); }},
      {{"SingerQueries"}, [&] { return f("T1,0,%lld,%lld;", speed, force); }},
      {{"GcodeOfZumbra"}, [&] { return f("TF %lld,7000\n", speed * 1000); }},
      {{"LikCutMatAndProgress"}, [&] { return f("SP%lld;SSSDDDSETXYAZSPDMM:%lld,10;", force * 5, speed * 5); }},
      {{"HpglOfMimaki"}, [&] { return f("VS%lld;ZF%lld;", speed, force); }},
      {{"DmplOfGaldroDiy"}, [&] { return f("SETSPEED:%lld;SETLFORCE%lld;", up, force); }},
  };
  for (const Rule& rule : rules)
    for (const char* name : rule.rows)
      if (row == name)
        return rule.text();
  return {};
}

// The families of the table, one run each: the square from (2, 2) to (4, 4) and the circle from
// (6, 3) to (7, 4), 4.0311 inches between their centres. The cut ticks "Use software speed &
// pressure" where the window offers it, and the speed and force set in the window are read back
// from the bytes the machine received.
class EveryFamily : public CutOverSerialLine, public ::testing::WithParamInterface<Family>
{
};

TEST_P(EveryFamily, ReceivesTheDesignWholeOverASerialLine)
{
  const Family& f = GetParam();
  const double apart = std::hypot(6.5 - 3, 3.5 - 3);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterNotesClosed(f.brand, f.model);
  // The shapes drawn with the cutter chosen, then sized and placed exactly.
  for (CDV_VrimObject* shape : {DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4), DrawShape(kDV_ToolShapeCircle, 6, 3, 7, 4)})
  {
    const bool square = shape->GetBounds().maxX < 5 * 96;
    shape->SetSize(square ? 2 : 1, square ? 2 : 1);
    shape->SetPosition(square ? 2 : 6, square ? 2 : 3);
  }
  std::vector<std::string> said;
  std::string bytes;
  m_bSoftwareSpeed = true;
  {
    Peer peer(pty, f.answer);
    said = CutOverTheLine(pty.SlavePath(), f.tiles);
    bytes = peer.ReceivedAll();
  }
  const std::vector<Box> boxes = CutBoxes(f.read(bytes));
  if (!f.arrives)
  {
    EXPECT_EQ(boxes.size(), 0u) << bytes;
    EXPECT_EQ(said, (std::vector<std::string>{f.said})) << bytes;
    return;
  }
  ASSERT_EQ(boxes.size(), 2u) << bytes << "\n" << Joined(said);
  // Sizes in the family's units, in either order of the shapes.
  const Box& square = boxes[0].Width() > boxes[1].Width() ? boxes[0] : boxes[1];
  const Box& circle = boxes[0].Width() > boxes[1].Width() ? boxes[1] : boxes[0];
  const double u = f.unitsPerInch, loops = 2 * f.bladeOffset;
  EXPECT_NEAR(square.Width(), 2 * u, 1 + loops) << bytes;
  EXPECT_NEAR(square.Height(), 2 * u, 1 + loops) << bytes;
  EXPECT_NEAR(circle.Width(), 1 * u, 1 + loops) << bytes;
  EXPECT_NEAR(circle.Height(), 1 * u, 1 + loops) << bytes;
  EXPECT_NEAR(std::hypot(square.CentreX() - circle.CentreX(), square.CentreY() - circle.CentreY()), apart * u, 1.5)
      << bytes;
  EXPECT_EQ(said, (std::vector<std::string>{f.said}));
  // Every family's job over the line ends the same way: the window waits for Done, saying that the
  // job was handed to a line that tells nothing of what reached the cutter.
  EXPECT_EQ(m_strDoneSaid, kJobHandedToTheLine);
  // The speed and force set in the window reach the machine in the family's commands.
  CDV_VrimCutter* cutter = GetCurrentCutter();
  CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
  CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetCutTool(0) : nullptr;
  ASSERT_NE(tool, nullptr);
  const std::string commands = SpeedForceCommands(f.name, tool->m_nUpSpeed, tool->m_nSpeed, tool->m_nPressure);
  if (!commands.empty())
  {
    EXPECT_TRUE(settings->m_bUseSoftwareSpeed);
    EXPECT_NE(bytes.find(commands), std::string::npos) << commands << "\n" << bytes;
  }
}

// Where the numbers a family's machine receives lie on the mat, for the table's cut on the 12 by 12
// inch mat standing up (a vertical document, which the cut runner turns a quarter for the machine):
// each of a point's two numbers runs along one edge of the mat, counted from a mat line `at`
// (inches) in the direction `sign`, so that the mat coordinate is at + sign × the number in inches.
struct MatAxis
{
  char along;  // 'x' across the mat to the right, 'y' down it
  double at;   // 0 from the mat's top or left edge, 12 from its bottom or right edge
  double sign;
};
struct MachineFrame
{
  MatAxis first, second;
  const char* origin;  // the mat corner the machine's origin lies at, for the messages
};

// The machine frame of the table's row, by where the family's machine has its origin and how it
// turns a point of the turned mat. Most families mirror (x, y) into (12 − y, 12 − x) in their units
// (the base flip of a turned mat): the origin at the mat's bottom right, the first number up the
// mat and the second from right to left; the GPGL families turn it into (12 − x, 12 − y) and send
// the second number first, which is the same place.
MachineFrame FrameOf(const std::string& row)
{
  const MachineFrame farCorner{{'y', 12, -1}, {'x', 12, -1}, "bottom right"};
  struct Rule
  {
    std::vector<const char*> rows;
    MachineFrame frame;
  };
  const std::vector<Rule> rules = {
      // The Roland models whose origin is at the mat's corner 2, the Gerber (on the Roland device)
      // and the Karvex II keep x and count y back from the far edge: (x, 12 − y).
      {{"CammGlInItsWrapper", "DmplOfGerber", "CammGlOfVinylExpressKarvex"},
       {{'x', 0, 1}, {'y', 12, -1}, "bottom left"}},
      // The Singer machines exchange the two: (y, x); so does the STIKA, whose point stays as it
      // is and whose device sends y first.
      {{"SingerQueries", "CammGlOfRolandStika"}, {{'y', 0, 1}, {'x', 0, 1}, "top left"}},
      // The Zumbra and the Vevor Smart machines leave a point of the turned mat as it is.
      {{"GcodeOfZumbra", "LoadPollOfVevorSmart"}, {{'x', 0, 1}, {'y', 0, 1}, "top left"}},
      // The LikCut machines count x back from the far edge: (12 − x, y); so does the Pazzles
      // Inspiration, for which the runner does not turn the vertical mat.
      {{"LikCutMatAndProgress", "PacketsOfPazzlesInspiration"}, {{'x', 12, -1}, {'y', 0, 1}, "top right"}},
      // The Siser and the Janome (BL) machines: (12 − y, x).
      {{"HpglOfSiser", "LineNamedForJanome"}, {{'y', 12, -1}, {'x', 0, 1}, "bottom left"}},
      // The KNK Force: (12 − x, 12 − y), sent in that order (its axes are the HP-GL ones exchanged).
      {{"LineNamedForKNKForce"}, {{'x', 12, -1}, {'y', 12, -1}, "bottom right"}},
      // The eCraft: the runner does not turn the vertical mat for it, and its x runs against the
      // mat's: (−x, y).
      {{"FramesOfCraftwellEcraft"}, {{'x', 0, -1}, {'y', 0, 1}, "top left, x negative"}},
  };
  for (const Rule& rule : rules)
    for (const char* name : rule.rows)
      if (row == name)
        return rule.frame;
  return farCorner;
}

// A point the machine received, in the family's units, as a point of the mat in inches.
Point OnTheMat(const MachineFrame& frame, const Point& machine, double unitsPerInch)
{
  Point mat{0, 0};
  for (const auto& [axis, value] : {std::make_pair(frame.first, machine.x), std::make_pair(frame.second, machine.y)})
    (axis.along == 'x' ? mat.x : mat.y) = axis.at + axis.sign * value / unitsPerInch;
  return mat;
}

// Each family's cut lands where the design lies on the mat. The design is one that a mirror, a
// quarter turn or a shift changes: a 2-inch square at (2, 2), a 1-inch circle at (6, 3) and the
// triangle tool's triangle, its apex up, in the box from (3, 6) to (5, 8); the cut mode is "As
// Shown on Mat" and the blade offset and overcut are the model's own. The points the machine
// received, put back onto the mat by where the family's machine has its origin and which way its
// axes run, make three shapes whose boxes lie within the blade offset and overcut of the design's,
// and the triangle's three corners are cut where they lie, its apex at the top. Cut by tiles,
// the tile's rectangle lies 3/32 inch in from the mat's corner: the points are moved back by its
// corner.
TEST_P(EveryFamily, CutsEachShapeWhereItLiesOnTheMat)
{
  const Family& f = GetParam();
  if (!f.arrives)
    GTEST_SKIP() << "the machine of this row gets no design";
  CDV_VrimDocument* document = Workspace()->GetDocument();
  double matWidth = 0, matHeight = 0;
  document->GetMatSize(&matWidth, &matHeight);
  ASSERT_EQ(std::make_pair(matWidth, matHeight), std::make_pair(12.0, 12.0));
  ASSERT_EQ(document->m_nOrientation, kVrimOrientationVertical);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterNotesClosed(f.brand, f.model);
  const std::vector<Box> design = {{2, 2, 4, 4}, {6, 3, 7, 4}, {3, 6, 5, 8}};
  for (const auto& [tool, box] :
       {std::make_pair(kDV_ToolShapeRect, design[0]), std::make_pair(kDV_ToolShapeCircle, design[1]),
        std::make_pair(kDV_ToolShapeTriangle, design[2])})
  {
    CDV_VrimObject* shape = DrawShape(tool, box.minX, box.minY, box.maxX, box.maxY);
    shape->SetSize(box.Width(), box.Height());
    shape->SetPosition(box.minX, box.minY);
  }
  std::string bytes;
  m_bModelBladeOffset = true;
  m_bAsShownOnMat = true;
  {
    Peer peer(pty, f.answer);
    CutOverTheLine(pty.SlavePath(), f.tiles);
    bytes = peer.ReceivedAll();
  }
  // The model's blade offset and overcut, in inches, widen what the machine cuts by at most their
  // length (the knife's swivel at the corners, the cut past the start), and the last device unit
  // is rounded.
  CDV_VrimCutter* cutter = GetCurrentCutter();
  CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
  CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetCutTool(0) : nullptr;
  ASSERT_NE(tool, nullptr);
  // The cut mode as shown on the mat: chosen in the window, or the model's only one.
  EXPECT_EQ(settings->m_nCutMode, 0) << (m_bCutModeChosen ? "chosen" : "the window offers no cut modes");
  const double recordUnits = static_cast<double>(settings->m_nUnitsPerInchX);
  const double slack = std::max(tool->m_dBladeOffset / recordUnits, f.bladeOffset / f.unitsPerInch) +
                       tool->m_dOvercut / recordUnits + 2 / f.unitsPerInch;

  const MachineFrame frame = FrameOf(f.name);
  // Cut by tiles, the page's one tile (the design and its margin) is cut as the mat shows it:
  // its rectangle's corner 3/32 inch in from the mat's origin both ways, the shapes with it.
  Point tileCorner{0, 0};
  if (f.tiles)
  {
    const CDV_VrimTileSet& tiles = Page()->m_tiles;
    ASSERT_EQ(tiles.GetCount(), 1);
    int64_t rect[4];
    tiles.GetTileRectWithOverlap(tiles.GetTile(0), rect);
    const double room = 3.0 / 32;
    tileCorner = Point{rect[0] / GetUnitsPerInch() - room, rect[1] / GetUnitsPerInch() - room};
  }
  std::vector<Outline> onTheMat;
  for (const Outline& outline : f.read(bytes))
  {
    onTheMat.push_back({});
    for (const Point& p : outline)
    {
      const Point mat = OnTheMat(frame, p, f.unitsPerInch);
      onTheMat.back().push_back(Point{mat.x + tileCorner.x, mat.y + tileCorner.y});
    }
  }
  const std::vector<Box> cut = CutBoxes(onTheMat);
  std::string cutText;
  for (const Box& b : cut)
  {
    char text[96];
    std::snprintf(text, sizeof text, "(%.3f, %.3f)-(%.3f, %.3f) ", b.minX, b.minY, b.maxX, b.maxY);
    cutText += text;
  }
  SCOPED_TRACE("origin at the mat's " + std::string(frame.origin) + "; cut on the mat: " + cutText);
  ASSERT_EQ(cut.size(), design.size()) << bytes;
  for (const Box& shape : design)
  {
    const bool found = std::any_of(cut.begin(), cut.end(), [&](const Box& b) {
      return std::abs(b.minX - shape.minX) <= slack && std::abs(b.minY - shape.minY) <= slack &&
             std::abs(b.maxX - shape.maxX) <= slack && std::abs(b.maxY - shape.maxY) <= slack;
    });
    EXPECT_TRUE(found) << "no shape cut at (" << shape.minX << ", " << shape.minY << ")-(" << shape.maxX << ", "
                       << shape.maxY << ") within " << slack << " in";
  }
  // The triangle faces up: its apex at the middle of the box's top, its base along the bottom; the
  // top corners of its box are empty.
  const auto cutNear = [&](double x, double y, double within) {
    for (const Outline& outline : onTheMat)
      for (const Point& p : outline)
        if (std::hypot(p.x - x, p.y - y) <= within)
          return true;
    return false;
  };
  for (const Point corner : {Point{4, 6}, Point{3, 8}, Point{5, 8}})
    EXPECT_TRUE(cutNear(corner.x, corner.y, 2 * slack))
        << "no corner of the triangle at (" << corner.x << ", " << corner.y << ")";
  for (const Point empty : {Point{3, 6}, Point{5, 6}})
    EXPECT_FALSE(cutNear(empty.x, empty.y, 0.25)) << "the triangle reaches (" << empty.x << ", " << empty.y << ")";
}

// The end of the messages that tell the user the cutter did not answer.
#define CHECK_LINE \
  " Check that the cutter is switched on and connected, and that its speed and flow control match the settings."
// The Singer machine's mat query unanswered.
const char* const kSingerNoAnswer =
    "The cutter did not answer the mat query \";BD:36;\" within 10 s: the program waited for \"RCMD=36,\" with two "
    "values above 0." CHECK_LINE;
// The Ecraft handshake unanswered.
const char* const kEcraftNoAnswer =
    "The cutter did not answer the handshake within 3 s: the program waited for its two answers of 8 bytes." CHECK_LINE;

INSTANTIATE_TEST_SUITE_P(
    Families, EveryFamily,
    ::testing::Values(Family{"Hpgl", "AM.CO.ZA", "AM-Generic HPGL", 1000, 0, ReadHpgl, nullptr},
                      Family{"CammGlInItsWrapper", "Roland", "GX-24", 1016, 0, ReadHpgl, nullptr},
                      // The STIKA sends y before x.
                      Family{"CammGlOfRolandStika", "Roland", "STIKA", 1016, 0, ReadHpgl, nullptr},
                      // The window has no blade offset field: the 0.3 mm offset of the model loops at corners.
                      Family{"HpglOfVzk", "VZK", "KM24", 1016, 12, ReadHpgl, nullptr},
                      Family{"GpglOfGraphtec", "Graphtec", "CE-6000", 254, 0, ReadGpgl, nullptr},
                      // As a tester cut: "Cut tiles" ticked, the job's copies of the shapes (their
                      // parts inside the tile) are what goes, not the shapes the job names.
                      Family{"GpglOfGraphtecCutInTiles", "Graphtec", "CE-6000", 254, 0, ReadGpgl, nullptr,
                             kHandedToTheLine, true, true},
                      Family{"HpglCutInTiles", "AM.CO.ZA", "AM-Generic HPGL", 1000, 0, ReadHpgl, nullptr,
                             kHandedToTheLine, true, true},
                      Family{"GpglOfSsk", "SSK", nullptr, 508, 0, ReadGpgl, nullptr},
                      Family{"Dmpl", "Houston Instrument", nullptr, 1000, 0, ReadHpgl, nullptr},
                      Family{"HpglOfSkyCut", "SkyCut", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"SingerQueries", "Singer", nullptr, 1016, 0, ReadHpgl, SingerAnswers},
                      Family{"SingerMatQueryUnanswered", "Singer", nullptr, 1016, 0, ReadHpgl, nullptr, kSingerNoAnswer,
                             false},
                      Family{"GcodeOfZumbra", "ZUMBrA", nullptr, 2540, 0, ReadGcode, ZumbraAnswers},
                      Family{"LikCutMatAndProgress", "Likcut", nullptr, 1016, 0, ReadHpgl, LikCutAnswers},
                      Family{"HpglOfMutoh", "Mutoh", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfMyCut", "MyCut", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfMimaki", "Mimaki", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"DmplOfGerber", "Gerber", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfVevor", "Vevor", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfPelliton", "Pelliton", nullptr, 1016, 0, ReadHpgl, nullptr},
                      // The UQD720 writes its coordinates in steps of 1/800 inch.
                      Family{"DmplOfPellitonUqd720", "Pelliton", "UQD720", 800, 0, ReadHpgl, nullptr},
                      Family{"DmplOfGaldor", "Irvani", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfArcSign", "ArcSign", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfBren", "Bren", nullptr, 1016, 12, ReadHpgl, nullptr},
                      Family{"HpglOfBridge", "Bridge", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfDarvo", "Darvo", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"DmplOfGaldro", "Galdro", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"DmplOfGaldroDiy", "Galdro-DIY", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfHefeiKaxing", "HefeiKaxing", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfHp", "HP", nullptr, 1000, 0, ReadHpgl, nullptr},
                      Family{"HpglOfMorvik", "Morvik", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfMuse", "MUSE", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"DmplOfPolaris", "Polaris", nullptr, 1000, 0, ReadHpgl, nullptr},
                      Family{"HpglOfSiser", "Siser", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfStrandel", "Strandel", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfSumma", "Summa", "Summa HPGL", 1000, 0, ReadHpgl, nullptr},
                      Family{"DmplOfSumma", "Summa", "Summa DMPL", 1000, 0, ReadHpgl, nullptr},
                      Family{"HpglOfUkCutter", "UKCutter", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfVexelCut", "VexelCut", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfVinylExpressEnduracut", "Vinyl Express", "Enduracut 2", 1016, 0, ReadHpgl, nullptr},
                      Family{"CammGlOfVinylExpressKarvex", "Vinyl Express", "Karvex II", 1016, 0, ReadHpgl, nullptr},
                      Family{"GpglOfVinylExpressQSeries", "Vinyl Express", "Q Series", 254, 0, ReadGpgl, nullptr},
                      Family{"HpglOfVinyl4", "Vinyl4", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfVinylExpressPanther", "VinylExpress Panther", nullptr, 1016, 12, ReadHpgl, nullptr},
                      Family{"HpglOfVinylExpressRogue", "VinylExpress Rogue", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfVzkRx2", "VZK RXII", nullptr, 1016, 12, ReadHpgl, nullptr},
                      Family{"HpglOfVzkRx2Cr", "VZK RXII-CR", nullptr, 1016, 12, ReadHpgl, nullptr},
                      Family{"HpglOfWestvaleKw", "Westvale", "KW", 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfYow", "YOW!", nullptr, 1016, 0, ReadHpgl, nullptr},
                      Family{"HpglOfZephmarkSolo", "Zephmark SOLO", nullptr, 1016, 0, ReadHpgl, nullptr}),
    [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// Machines and lines that misbehave, for every family that talks back and for the plain
// languages: a machine that is silent, answers garbage, answers later than the family waits,
// reads slowly, or loses its line in the middle of the job, and a line that holds the bytes of
// an earlier connection. Each row is cut twice through the cut window. The first run goes to its
// end: the message is the one that says what the machine or the line did not do (or "sent",
// and then the design arrived whole), it comes within the family's stated wait on the line's
// clock, nothing is said to be sent that did not leave, and a lost line says how many bytes had
// left (never fewer than arrived). The second run is cancelled as soon as the machine has
// something: Cancel was enabled at the first look at the progress window, the run ended within one
// second of the line's clock after the click, the machine's last bytes are the family's stop, and
// the message says how much of the job the cutter had received and that it may still cut it.
struct Misbehaviour
{
  const char* name;
  const char* brand;
  const char* model;
  double unitsPerInch;
  std::vector<Outline> (*read)(const std::string&);
  Peer::Answer answer;
  Behaviour behaviour;
  const char* said;   // the message, or kLost for a lost line (the byte count read from it)
  uint64_t withinMs;  // the family's stated wait: the message comes no later after Cut
  // The family sends the whole job before it waits for the machine (the design then arrives
  // although the machine never answers).
  bool jobBeforeReply = false;
  // The whole job fits in what the line holds: it has left before the progress window is first
  // looked at, so there is no moment to cancel it in.
  bool wholeJobInTheLine = false;
};

const char* const kLost = "(the line lost)";
const std::string kLostStart = "The connection to the cutter was lost (Input/output error) after ";
const std::string kLostEnd =
    " bytes of the job had left the program. The cutter did not get the whole job: check its cable and that it is "
    "switched on, "
    "then cut again.";

const char* const kZumbraNoStatus =
    "The cutter did not answer the status query \"?\" within 10 s: the program waited for its state, such as "
    "\"<Idle>\"." CHECK_LINE;
const char* const kZumbraNotHomed =
    "The cutter did not answer the homing command \"HPX\" within 7 s: the program waited for \"RSP_OK:\", which ends "
    "its homing." CHECK_LINE;
const char* const kLikCutNoUnload =
    "The cutter did not answer the mat unload \"SSSUPLOAD;\" within 25 s: the program waited for "
    "\"SSSUPLOADFINISH;\", which says that the mat is out." CHECK_LINE;
const char* const kLikCutNoPaper =
    "The cutter did not answer the mat load \"SSSSTART:12192,12192;\" within 25 s: the program waited for "
    "\"SSSPAPERERR:OK;\", which says that the paper is in." CHECK_LINE;
const char* const kPazzlesNoAck =
    "The cutter did not answer the end of the job within 10 s: the program waited for the acknowledgement 0x06, then "
    "0x04 when the job is done." CHECK_LINE;
const char* const kVevorNotLoaded =
    "The cutter did not answer the load-status query \"TB42;\" within 120 s: the program waited for \"LOADSUCCESS\", "
    "which says that the material is loaded." CHECK_LINE;

// A machine that answers, but not what the family waits for: the message quotes the first bytes it
// sent (where "<...>" stands, the rest of them, as many as came before the wait ended).
#define CHECK_MODEL \
  " Check that the cutter on this line is the model chosen, and that its speed and flow control match the settings."
#define GARBAGE_START "\"\\x7F#?!%zz\\r\\n"
const char* const kAnythingBetween = "<...>";
const char* const kZumbraHomingGarbage = "The cutter answered the homing command \"HPX\" with " GARBAGE_START
                                         "<...> instead of \"RSP_OK:\", which ends its homing." CHECK_MODEL;
const char* const kSingerMatGarbage = "The cutter answered the mat query \";BD:36;\" with " GARBAGE_START
                                      "<...> instead of \"RCMD=36,\" with two values above 0." CHECK_MODEL;
const char* const kLikCutPaperGarbage =
    "The cutter answered the mat load \"SSSSTART:12192,12192;\" with " GARBAGE_START
    "<...> instead of \"SSSPAPERERR:OK;\", which says that the paper is in." CHECK_MODEL;
const char* const kPazzlesEndGarbage =
    "The cutter answered the end of the job with " GARBAGE_START
    "<...> instead of the acknowledgement 0x06, then 0x04 when the job is done." CHECK_MODEL;
const char* const kVevorLoadGarbage =
    "The cutter answered the load-status query \"TB42;\" with " GARBAGE_START
    "<...> instead of \"LOADSUCCESS\", which says that the material is loaded." CHECK_MODEL;

// Whether the message is the expected one, where "<...>" in it stands for any text.
void ExpectSaid(const std::string& said, const std::string& expected)
{
  const size_t gap = expected.find(kAnythingBetween);
  if (gap == std::string::npos)
  {
    EXPECT_EQ(said, expected);
    return;
  }
  const std::string start = expected.substr(0, gap), end = expected.substr(gap + std::strlen(kAnythingBetween));
  EXPECT_EQ(said.substr(0, start.size()), start) << said;
  ASSERT_GE(said.size(), start.size() + end.size()) << said;
  EXPECT_EQ(said.substr(said.size() - end.size()), end) << said;
}

Behaviour Silent()
{
  Behaviour b;
  b.kind = Behaviour::Stale;  // nothing left in the line, and no answer
  return b;
}
Behaviour Garbage()
{
  Behaviour b;
  b.kind = Behaviour::Garbage;
  return b;
}
Behaviour Late(uint64_t ms)
{
  Behaviour b;
  b.kind = Behaviour::Late;
  b.lateMs = ms;
  return b;
}
Behaviour ReadsSlowly()
{
  Behaviour b;
  b.kind = Behaviour::ReadsSlowly;
  b.chunk = 32;
  b.everyMs = 100;
  return b;
}
Behaviour ClosesAfter(size_t bytes)
{
  Behaviour b;
  b.kind = Behaviour::Closes;
  b.closeAfter = bytes;
  return b;
}
Behaviour StaleBytes(const std::string& bytes)
{
  Behaviour b;
  b.kind = Behaviour::Stale;
  b.stale = bytes;
  return b;
}

// What the line tells the program of its queue: a UART's counts what has not left (the test's
// slow line), a bare pseudo-terminal's (and the hidden queue's) tells nothing.
enum class Told
{
  Exactly,
  Nothing,
};

// The words of a run cancelled once the machine had bytes of it, as the line can tell them: over a
// line that tells exactly, how many bytes the cutter had received; over one that tells nothing, how
// many the program had handed to the line, which the cutter may still receive and cut. Either way,
// that it may still cut them and whether it was sent its stop; the count is never more than the
// machine got in all (nothing it was told of is lost on the way), and the bytes it got after the
// click end with that stop (empty: the family has none). The count said.
const std::string kCancelledStart = "The cut was cancelled. The cutter had received ";
const std::string kCancelledStopSent =
    " of the job and may still cut what it received; nothing more of the job was sent, and the cutter was sent its "
    "stop command. To stop it at once, press the pause or stop key on the cutter, or switch it off.";
const std::string kCancelledNoStop =
    " of the job and may still cut what it received; nothing more of the job was sent. To stop it, press the pause "
    "or stop key on the cutter, or switch it off.";
const std::string kHandedStart = "The cut was cancelled. The program had handed ";
const std::string kHandedStopSent =
    " of the job to the line, which does not tell how much of it has reached the cutter: the cutter may still receive "
    "and cut all of it. Nothing more of the job was sent, and the cutter was sent its stop command after it. To stop "
    "it at once, press the pause or stop key on the cutter, or switch it off.";
const std::string kHandedNoStop =
    " of the job to the line, which does not tell how much of it has reached the cutter: the cutter may still receive "
    "and cut all of it. Nothing more of the job was sent. To stop it, press the pause or stop key on the cutter, or "
    "switch it off.";

std::string Escaped(const std::string& text);

// A run cancelled while the machine had none of the job, only what a handshake asks before it (the
// Zumbra's status queries, ready bytes, homing and the tool's set-up after it): the words count no
// byte of the job.
const std::string kCancelledBeforeTheJob = "The cut was cancelled.";

// How many of the first bytes are those asks (the job's own bytes follow them).
size_t HandshakeLength(const std::string& bytes)
{
  size_t at = 0;
  for (bool found = true; found && at < bytes.size();)
  {
    found = false;
    for (const char* ask : {"?", "\x85\r", "HPX\n", "HAX\n", "TS 0,0,0\n", "TS 0,0,1\n"})
      if (bytes.compare(at, std::strlen(ask), ask) == 0)
      {
        at += std::strlen(ask);
        found = true;
      }
  }
  return at;
}

bool IsHandshakeOnly(const std::string& bytes)
{
  return HandshakeLength(bytes) == bytes.size();
}

uint64_t ExpectCancelledSaying(const std::string& said, const std::string& received, const std::string& stop,
                               Told told = Told::Exactly)
{
  if (said == kCancelledBeforeTheJob)
  {
    EXPECT_GE(received.size(), stop.size());
    if (received.size() < stop.size())
      return 0;
    EXPECT_EQ(received.substr(received.size() - stop.size()), stop) << "the machine's last bytes are not the stop";
    EXPECT_TRUE(IsHandshakeOnly(received.substr(0, received.size() - stop.size())))
        << "the machine had bytes of the job: " << Escaped(received);
    return 0;
  }
  const std::string& start = told == Told::Exactly ? kCancelledStart : kHandedStart;
  const std::string& end = told == Told::Exactly ? (stop.empty() ? kCancelledNoStop : kCancelledStopSent)
                                                 : (stop.empty() ? kHandedNoStop : kHandedStopSent);
  EXPECT_EQ(said.rfind(start, 0), 0u) << said;
  if (said.rfind(start, 0) != 0 || said.size() <= start.size() + end.size() ||
      said.substr(said.size() - end.size()) != end)
  {
    ADD_FAILURE() << "the words are not those of a cancel over this line: " << said;
    return 0;
  }
  const std::string count = said.substr(start.size(), said.size() - start.size() - end.size());
  const uint64_t bytes = count == "1 byte" ? 1 : std::strtoull(count.c_str(), nullptr, 10);
  EXPECT_TRUE(count == "1 byte" || count == std::to_string(bytes) + " bytes") << count;
  EXPECT_GT(bytes, 0u) << said;
  EXPECT_LE(bytes + stop.size(), received.size()) << said;
  if (received.size() < stop.size())
  {
    ADD_FAILURE() << "the machine got fewer bytes than the stop";
    return bytes;
  }
  EXPECT_EQ(received.substr(received.size() - stop.size()), stop) << "the machine's last bytes are not the stop";
  return bytes;
}

// The stop each family of the misbehaving lines sends after a cancel: the G-code machine's "TC",
// the pen lifted where it stands and the end of the job in the HP-GL and DMPL dialects (the Likcut
// machines also give the mat back), the Pazzles cancel byte twice, the Vevor Smart reset; the
// Ecraft frames have none.
std::string FamilyStop(const std::string& brand)
{
  static const std::vector<std::pair<std::string, std::string>> kStops = {
      {"ZUMBrA", "TC\n"},
      {"Singer", "U @;"},
      {"Likcut", "PU;!PG;SSSUPLOAD;"},
      {"Craftwell eCraft", ""},
      {"Pazzles Inspiration", "\x18\x18"},
      {"Vevor Smart", "TB66;"},
  };
  for (const auto& [name, stop] : kStops)
    if (name == brand)
      return stop;
  ADD_FAILURE() << "no stop known for " << brand;
  return {};
}

class MisbehavingLine : public CutOverSerialLine, public ::testing::WithParamInterface<Misbehaviour>
{
};

TEST_P(MisbehavingLine, SaysWhatDidNotHappenAndCancelWorksAtEveryMoment)
{
  const Misbehaviour& c = GetParam();
  AddCutterNotesClosed(c.brand, c.model);
  DrawSquareAndCircle();

  // The run to its end.
  std::vector<std::string> said;
  std::string bytes;
  RunWatch run;
  // The run ends by its own waits: a little later than the row says is a failure already.
  run.endWithinMs = 2 * c.withinMs;
  {
    vrimtest::PtyPair pty;
    ASSERT_TRUE(pty.IsOpen());
    Peer peer(pty, c.answer, c.behaviour);
    said = CutOverTheLine(pty.SlavePath(), false, &run);
    bytes = peer.ReceivedAll();
  }
  ASSERT_EQ(said.size(), 1u) << Joined(said) << bytes;
  ASSERT_EQ(run.messageTimes.size(), 1u);
  EXPECT_TRUE(run.cancelEnabledAtFirstLook);
  EXPECT_LE(run.messageTimes[0] - run.cutAt, c.withinMs) << said[0];
  const std::vector<Box> boxes = CutBoxes(c.read(bytes));
  if (std::string(c.said) == kHandedToTheLine)
  {
    EXPECT_EQ(said[0], kHandedToTheLine);
    EXPECT_EQ(boxes.size(), 2u) << bytes;
  }
  else if (std::string(c.said) == kLost)
  {
    // How many bytes had left the program: never fewer than the machine got before the line went.
    ASSERT_EQ(said[0].rfind(kLostStart, 0), 0u) << said[0];
    ASSERT_GT(said[0].size(), kLostStart.size() + kLostEnd.size()) << said[0];
    ASSERT_EQ(said[0].substr(said[0].size() - kLostEnd.size()), kLostEnd) << said[0];
    const std::string count = said[0].substr(kLostStart.size(), said[0].size() - kLostStart.size() - kLostEnd.size());
    EXPECT_GE(std::strtoull(count.c_str(), nullptr, 10), bytes.size()) << said[0];
    EXPECT_GE(bytes.size(), c.behaviour.closeAfter);
  }
  else
  {
    ExpectSaid(said[0], c.said);
    // Nothing was cut: the machine never got past its handshake (or, where the job goes first,
    // the job arrived whole before the wait for the machine's word).
    EXPECT_EQ(boxes.size(), c.jobBeforeReply ? 2u : 0u) << bytes;
  }

  if (c.wholeJobInTheLine)
    return;
  // The run cancelled once the machine has its first bytes.
  RunWatch cancelled;
  std::string after;
  {
    vrimtest::PtyPair pty;
    ASSERT_TRUE(pty.IsOpen());
    Peer peer(pty, c.answer, c.behaviour);
    cancelled.cancelWhen = [&peer] { return !peer.Received().empty(); };
    said = CutOverTheLine(pty.SlavePath(), false, &cancelled);
    after = peer.ReceivedAll();
  }
  EXPECT_TRUE(cancelled.cancelEnabledAtFirstLook);
  ASSERT_TRUE(cancelled.cancelClicked) << Joined(said);
  ASSERT_GT(cancelled.endedAt, 0u);
  EXPECT_LE(cancelled.endedAt - cancelled.cancelAt, 1000u);
  ASSERT_EQ(said.size(), 1u) << Joined(said);
  // A line that goes at its first few hundred bytes may go before the click arrives: then the loss
  // is what the user is told.
  if (c.behaviour.kind != Behaviour::Closes)
    ExpectCancelledSaying(said[0], after, FamilyStop(c.brand), Told::Nothing);
  else if (said[0].rfind(kLostStart, 0) != 0 && said[0] != kCancelledBeforeTheJob)
    EXPECT_EQ(said[0].rfind(kHandedStart, 0), 0u) << said[0];
}

// Closing the progress window with its close button is Cancel: the send ends within one second of
// the line's clock, the window goes only then, the machine's last bytes are the family's stop, and
// the user is told that the cut was cancelled and what the cutter had received (no failure message
// turns up later). Two silent machines, closed mid-handshake: the Zumbra machine had only the
// handshake's status query, none of the job, and the words say no count of the job's bytes.
struct ClosedMidRun
{
  const char* name;
  const char* brand;
  Peer::Answer answer;
  bool noneOfTheJob = false;
};

class ClosingTheProgressWindow : public CutOverSerialLine, public ::testing::WithParamInterface<ClosedMidRun>
{
};

TEST_P(ClosingTheProgressWindow, CancelsTheSend)
{
  const ClosedMidRun& c = GetParam();
  AddCutterNotesClosed(c.brand, nullptr);
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  Peer peer(pty, c.answer, Silent());
  RunWatch watch;
  watch.closeWindow = true;
  watch.cancelWhen = [&peer] { return !peer.Received().empty(); };
  const std::vector<std::string> said = CutOverTheLine(pty.SlavePath(), false, &watch);
  ASSERT_TRUE(watch.cancelClicked) << Joined(said);
  ASSERT_GT(watch.endedAt, 0u);
  EXPECT_LE(watch.endedAt - watch.cancelAt, 1000u);
  ASSERT_EQ(said.size(), 1u) << Joined(said);
  ExpectCancelledSaying(said[0], peer.ReceivedAll(), FamilyStop(c.brand), Told::Nothing);
  if (c.noneOfTheJob)
    EXPECT_EQ(said[0], kCancelledBeforeTheJob);
}

INSTANTIATE_TEST_SUITE_P(SilentMachines, ClosingTheProgressWindow,
                         ::testing::Values(ClosedMidRun{"Zumbra", "ZUMBrA", ZumbraAnswers, true},
                                           ClosedMidRun{"Singer", "Singer", SingerAnswers}),
                         [](const ::testing::TestParamInfo<ClosedMidRun>& info) {
                           return std::string(info.param.name);
                         });

// Cancel over a line whose output queue empties slowly (a UART's buffer of 512 bytes that the
// machine takes at a quarter of a byte per millisecond of the line's clock), for every family of
// the catalogue whose cut window offers a serial line, one row each. The family's job is first cut
// whole on a fast line; then it is cancelled at four moments: at the handshake (the machine keeps
// silent, Cancel once it has its first bytes), in the middle of the send (the program still has
// bytes to hand to the line), at the end (the whole job handed to the line, not all of it gone),
// and with the progress window's close button in the middle of the send; then the job is cut whole
// again. Each cancelled run ends within one second of the line's clock after the click, the bytes
// the machine got are the start of the family's job (never bytes an earlier run left in the line),
// then the rest of the command the machine was in, then the family's stop; the message says how
// much the cutter had received and that it may still cut it. The last run receives the job whole.
struct CatalogueFamily
{
  std::string name;   // the row's name: the family's key in letters and digits
  std::string brand;  // the cutter manager's entry
};

void PrintTo(const CatalogueFamily& f, std::ostream* out)
{
  *out << f.brand;
}

// The families of the supported list whose cut window offers "Serial (COM)": their first model's
// connection kinds hold the serial line, or their search reaches one. Built once: three tables
// take their rows from it, at every start of the test program.
const std::vector<CatalogueFamily>& SerialFamiliesOfTheCatalogue()
{
  static const std::vector<CatalogueFamily> kRows = [] {
    std::vector<CatalogueFamily> rows;
    CDV_VrimCutterList list{kVrimSupportedCutterList};
    BuildCutterList(&list);
    for (CDV_VrimCutter* cutter : list.m_vecCutters)
    {
      CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings();
      std::unique_ptr<CDV_VrimDevice> device(cutter->CreateDevice());
      if (!settings || !device)
        continue;
      if ((settings->m_nConnectionKinds & GetConnectionTypeMaskBit(kVrimConnTypeSerial)) == 0 &&
          !device->ReachesSerialLine())
        continue;
      CDV_String display;
      cutter->GetDisplayName(display);
      std::string name;
      for (const char* c = cutter->GetKey().GetBuffer(); c && *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
          name += *c;
      rows.push_back({name, display.GetBuffer() ? display.GetBuffer() : ""});
    }
    ClearCutterList(&list, true);
    return rows;
  }();
  return kRows;
}

// What the machine of the family answers on the line (null: it keeps silent, as the plain
// languages' machines do).
Peer::Answer AnswersOf(const std::string& brand)
{
  static const std::vector<std::pair<std::string, Peer::Answer>> kAnswers = {
      {"ZUMBrA", ZumbraAnswers},
      {"Singer", SingerAnswers},
      {"Likcut", LikCutAnswers},
      {"Craftwell eCraft", EcraftAnswers},
      {"Pazzles Inspiration", PazzlesAnswers},
      {"Vevor Smart", VevorSmartAnswers},
  };
  for (const auto& [name, answer] : kAnswers)
    if (name == brand)
      return answer;
  return nullptr;
}

std::string Escaped(const std::string& text);

// Where two byte strings part first, with the 40 bytes before and after in each (empty when they
// are the same).
std::string WhereTheyPart(const std::string& got, const std::string& expected)
{
  size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at])
    ++at;
  if (at == got.size() && at == expected.size())
    return {};
  const size_t from = at > 40 ? at - 40 : 0;
  return "they part at byte " + std::to_string(at) + " of " + std::to_string(got.size()) + " (the job has " +
         std::to_string(expected.size()) + "): got \"" + Escaped(got.substr(from, at - from + 40)) +
         "\" where the job has \"" + Escaped(expected.substr(from, at - from + 40)) + "\"";
}

// The bytes shown with their non-printing ones escaped.
std::string Escaped(const std::string& text)
{
  std::string out;
  for (const unsigned char c : text)
    if (c >= 32 && c < 127)
      out += static_cast<char>(c);
    else
    {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  return out;
}

// Whether the bytes are the start of the job: its first bytes, where a command the job had not
// finished building may be closed with an end byte (a blank or ";").
bool IsStartOfJob(const std::string& bytes, const std::string& whole)
{
  if (bytes.size() <= whole.size() && whole.compare(0, bytes.size(), bytes) == 0)
    return true;
  return !bytes.empty() && (bytes.back() == ' ' || bytes.back() == ';') && bytes.size() - 1 <= whole.size() &&
         whole.compare(0, bytes.size() - 1, bytes, 0, bytes.size() - 1) == 0;
}

// The stop a cancelled job of the family ends with, read from the bytes the machine got after the
// click (`after`) against the family's whole job. The families whose stop is a command of its own
// (the G-code "TC", the Pazzles cancel bytes, the Vevor Smart reset; none for the Ecraft frames)
// have it in FamilyStop's table. In the HP-GL and DMPL dialects the stop lifts the pen where the
// head stands (a pen-up without a point: "PU;", "U;", "U ") and then ends the job as the family's
// own job ends: whatever the whole job sends after its last pen-up move ("PU0,0;", " U0,0 "), its
// footer or the end of its wrapper. In GPGL, whose moves all lift the tool, the stop is how the
// family's job ends after its last cut ("D…" and its end byte). Empty, with a failure, when the bytes
// end otherwise.
std::string StopIn(const std::string& brand, const std::string& whole, const std::string& after)
{
  for (const char* own : {"ZUMBrA", "Pazzles Inspiration", "Vevor Smart", "Craftwell eCraft"})
    if (brand == own)
      return FamilyStop(brand);
  const auto number = [&whole](size_t& p) {
    const size_t start = p;
    if (p < whole.size() && whole[p] == '-')
      ++p;
    while (p < whole.size() && std::isdigit(static_cast<unsigned char>(whole[p])))
      ++p;
    return p > start && std::isdigit(static_cast<unsigned char>(whole[p - 1]));
  };
  // The end of the job's last command of the letter with a point ("U0,0;", "D2540,2540\x03").
  const auto afterLast = [&](char letter, const std::string& ends) {
    size_t end = std::string::npos;
    for (size_t at = whole.find(letter); at != std::string::npos; at = whole.find(letter, at + 1))
    {
      size_t p = at + 1;
      if (!number(p) || p >= whole.size() || whole[p] != ',')
        continue;
      ++p;
      if (!number(p))
        continue;
      if (p < whole.size() && ends.find(whole[p]) != std::string::npos)
        ++p;
      end = p;
    }
    return end;
  };
  const bool gpgl = whole.find('\x03') != std::string::npos && whole.find("PU") == std::string::npos;
  const size_t footerAt = gpgl ? afterLast('D', std::string(1, '\x03')) : afterLast('U', "; ");
  if (footerAt == std::string::npos)
  {
    ADD_FAILURE() << "no " << (gpgl ? "cut" : "pen-up move") << " in the job of " << brand;
    return {};
  }
  const std::string footer = whole.substr(footerAt);
  if (after.size() < footer.size() || after.compare(after.size() - footer.size(), footer.size(), footer) != 0)
  {
    ADD_FAILURE() << "the machine's last bytes do not end the job as the family's job ends (\"" << Escaped(footer)
                  << "\"): " << Escaped(after.substr(after.size() > 60 ? after.size() - 60 : 0));
    return {};
  }
  if (gpgl)
    return footer;
  // The pen lifted where it stands, just before the footer: the family's pen-up without its point
  // (with the blank some dialects put before a command). Where the bytes before it could end the
  // job's last command or begin the lift, the job's own bytes decide.
  const std::string before = after.substr(0, after.size() - footer.size());
  std::string found;
  for (const char* lift : {"U", "U;", "U ", "PU", "PU;", "PU ", " U;", " U ", " PU;"})
  {
    const std::string l(lift);
    if (before.size() < l.size() || before.compare(before.size() - l.size(), l.size(), l) != 0)
      continue;
    if (l[0] == 'U' && before.size() > l.size() && before[before.size() - l.size() - 1] == 'P')
      continue;
    const std::string job = before.substr(0, before.size() - l.size());
    if (found.empty())
      found = l;
    if (IsStartOfJob(job, whole))
      return l + footer;
  }
  if (!found.empty())
    return found + footer;
  ADD_FAILURE() << "the stop lifts no pen before the footer \"" << Escaped(footer)
                << "\": " << Escaped(before.substr(before.size() > 60 ? before.size() - 60 : 0));
  return {};
}

// A machine that reports its cut's end lets the user end the wait before the report: the LikCut
// machines are then told to give the mat back at once, and again as the job ends ("SSSUPLOAD;"
// twice). Which comes first is the user's timing, not an earlier job's bytes: the job is compared
// with one unload at its end. Likewise the G-code machines (whose job begins with the status
// query) are asked for their state ("?") until they say that they are idle: how many times is a
// matter of when their answers come, and the job is compared with one query where it asked again
// at once.
std::string WithOneUnloadAtTheEnd(std::string job)
{
  const std::string unload = "SSSUPLOAD;";
  if (job.size() >= 2 * unload.size() &&
      job.compare(job.size() - 2 * unload.size(), 2 * unload.size(), unload + unload) == 0)
    job.erase(job.size() - unload.size());
  if (job.rfind("?", 0) == 0)
    for (size_t at = job.find("??"); at != std::string::npos; at = job.find("??", at))
      job.erase(at, 1);
  return job;
}

// The grammar a family's machine reads its job with.
enum class Grammar
{
  Hpgl,     // HP-GL, DMPL, CAMM-GL and the other dialects: commands end with ";", a blank or a line end
  Gpgl,     // GP-GL: commands end with ETX or a line end
  Gcode,    // G-code: a command a line
  Packets,  // the Pazzles packets after their greeting
  Frames,   // the Ecraft frames
};

Grammar GrammarOf(const std::string& brand, const std::string& whole)
{
  if (brand == "Pazzles Inspiration")
    return Grammar::Packets;
  if (brand == "Craftwell eCraft")
    return Grammar::Frames;
  if (brand == "ZUMBrA")
    return Grammar::Gcode;
  if (whole.find('\x03') != std::string::npos && whole.find("PU") == std::string::npos)
    return Grammar::Gpgl;
  return Grammar::Hpgl;
}

std::vector<Outline> ReadWith(Grammar grammar, const std::string& bytes)
{
  switch (grammar)
  {
    case Grammar::Gpgl: return ReadGpgl(bytes);
    case Grammar::Gcode: return ReadGcode(bytes);
    case Grammar::Packets: return ReadPazzles(bytes);
    case Grammar::Frames: return ReadEcraft(bytes);
    case Grammar::Hpgl: break;
  }
  return ReadHpgl(bytes);
}

// Where the units of a binary job begin (and the job's end): the Pazzles greeting, then packets of
// a two-byte header and their words, the hold and cancel bytes alone; the Ecraft frames at each
// start mark.
std::vector<size_t> UnitStarts(Grammar grammar, const std::string& whole)
{
  std::vector<size_t> starts{0};
  if (grammar == Grammar::Frames)
  {
    const std::string mark("\xFE\xFE\xFE\x68", 4);
    for (size_t at = whole.find(mark); at != std::string::npos; at = whole.find(mark, at + 1))
      starts.push_back(at);
  }
  else
  {
    const std::string greeting = "IN;PZINSPV1.0;BJ";
    size_t at = whole.rfind(greeting, 0) == 0 ? greeting.size() : 0;
    starts.push_back(at);
    while (at + 2 <= whole.size())
    {
      const uint8_t b0 = static_cast<uint8_t>(whole[at]), b1 = static_cast<uint8_t>(whole[at + 1]);
      if (b0 == 0x16 || b0 == 0x18)
        at += 1;
      else
        at += 2 + 2 * (b0 | ((b1 & 3u) << 8));
      starts.push_back(std::min(at, whole.size()));
    }
  }
  starts.push_back(whole.size());
  return starts;
}

// Whether the machine's parser is between two commands after the job's bytes it got: they are the
// job's first bytes and end with a command's end byte, or at a packet or frame boundary; in the
// text languages a command of a long list of points may be closed with its end byte after a whole
// point (the rest of the list was never built), and end bytes after a whole command (an empty
// command, as a stop that begins with a blank gives) change nothing. An empty start (nothing of
// the job) is a boundary.
bool EndsAtCommandBoundary(Grammar grammar, std::string job, const std::string& whole)
{
  if (job.empty())
    return true;
  if (grammar == Grammar::Packets || grammar == Grammar::Frames)
  {
    const std::vector<size_t> starts = UnitStarts(grammar, whole);
    return job.size() <= whole.size() && whole.compare(0, job.size(), job) == 0 &&
           std::find(starts.begin(), starts.end(), job.size()) != starts.end();
  }
  const std::string ends = grammar == Grammar::Hpgl   ? std::string("; \n\r\x03", 5)
                           : grammar == Grammar::Gpgl ? std::string("\x03\n", 2)
                                                      : std::string("\n");
  const auto isEnd = [&ends](char c) { return ends.find(c) != std::string::npos; };
  const auto isPrefix = [&whole](const std::string& bytes) {
    return bytes.size() <= whole.size() && whole.compare(0, bytes.size(), bytes) == 0;
  };
  // End bytes after the job's own bytes where those end at a boundary: the program closed what it
  // could not tell was closed (an end byte after a cut command is the long-list case below).
  while (!job.empty() && !isPrefix(job) && isEnd(job.back()))
  {
    const std::string shorter = job.substr(0, job.size() - 1);
    if (isPrefix(shorter) && shorter.size() != whole.size() && (shorter.empty() || !isEnd(shorter.back())))
      break;
    job = shorter;
  }
  const bool prefix = isPrefix(job);
  if (prefix)
    return job.size() == whole.size() || isEnd(job.back());
  // The job's command cut after a whole point and closed with its end byte, or a command that the
  // job ends at the next command's letter (DMPL's "…,5631U0,0") closed with one.
  const std::string body = job.substr(0, job.size() - 1);
  if (!isEnd(job.back()) || body.size() >= whole.size() || whole.compare(0, body.size(), body) != 0 || body.empty() ||
      !std::isdigit(static_cast<unsigned char>(body.back())))
    return false;
  if (std::isalpha(static_cast<unsigned char>(whole[body.size()])))
    return true;
  if (whole[body.size()] != ',')
    return false;
  size_t start = body.size();
  while (start > 0 && !isEnd(body[start - 1]))
    --start;
  const std::vector<double> numbers = Numbers(body.substr(start));
  return numbers.size() % 2 == 0;
}

// The points of the outlines, to a tenth of a unit.
std::set<std::pair<long, long>> PointsOf(const std::vector<Outline>& outlines)
{
  std::set<std::pair<long, long>> points;
  for (const Outline& outline : outlines)
    for (const Point& p : outline)
      points.insert({std::lround(p.x * 10), std::lround(p.y * 10)});
  return points;
}

// What the machine got from the job after a cancel (`after`) read with the family's grammar: the
// start of the job up to a command boundary, then the family's stop, and not one point that the
// job does not hold.
void ExpectWholeCommandsThenTheStop(const std::string& brand, const std::string& whole, const std::string& after,
                                    const std::string& stop, bool silent)
{
  ASSERT_GE(after.size(), stop.size());
  const std::string job = WithOneUnloadAtTheEnd(after.substr(0, after.size() - stop.size()));
  const Grammar grammar = GrammarOf(brand, whole);
  if (silent)
    EXPECT_EQ(job.substr(0, 1), whole.substr(0, 1)) << "the run did not begin with the job's first byte";
  else
    EXPECT_TRUE(EndsAtCommandBoundary(grammar, job, whole))
        << "the machine's bytes are not the job's up to a command boundary; they end "
        << Escaped(job.substr(job.size() > 60 ? job.size() - 60 : 0)) << " where the job has "
        << Escaped(whole.substr(job.size() > 60 ? job.size() - 60 : 0, 80));
  const std::set<std::pair<long, long>> ours = PointsOf(ReadWith(grammar, whole));
  for (const Outline& outline : ReadWith(grammar, after))
    for (const Point& p : outline)
      if (ours.count({std::lround(p.x * 10), std::lround(p.y * 10)}) == 0)
      {
        ADD_FAILURE() << "the machine got the point (" << p.x << ", " << p.y << "), which the job does not hold";
        return;
      }
}

// The line's queue: what the program may hand to the line before it has to wait for room.
constexpr size_t kQueueBytes = 128;

class CancelEveryFamily : public CutOverSerialLine, public ::testing::WithParamInterface<CatalogueFamily>
{
};

TEST_P(CancelEveryFamily, StopsTheMachineAtEveryMomentAndTheNextJobIsWhole)
{
  const CatalogueFamily& f = GetParam();
  AddCutterNotesClosed(f.brand.c_str(), nullptr);
  DrawSquareAndCircle();
  const Peer::Answer answer = AnswersOf(f.brand);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  vrimtest::SlowLine line(100, kQueueBytes, true);

  // The job whole, on a fast line. (The first cut of a program's run may differ from the next
  // in a setting the cut keeps: the second is the job.)
  // What the line passed on to the machine since `before`: a read of all of it ends once that came.
  const auto passedOnSince = [&line](uint64_t before) { return [&line, before] { return line.Delivered() - before; }; };
  std::string whole;
  for (int run = 0; run < 2; ++run)
  {
    Peer peer(pty, answer);
    const uint64_t before = line.Delivered();
    const std::vector<std::string> said = CutOverTheLine(pty.SlavePath());
    whole = WithOneUnloadAtTheEnd(peer.ReceivedAll(passedOnSince(before)));
    ASSERT_EQ(said, (std::vector<std::string>{kSent})) << Escaped(whole);
  }
  ASSERT_GT(whole.size(), 3 * kQueueBytes) << "the job fits in the line's queue: " << Escaped(whole);

  struct Moment
  {
    const char* name;
    bool silent;       // the machine answers nothing
    bool closeWindow;  // the progress window's close button instead of Cancel
    bool midSend;      // the program still has bytes of the job to hand to the line
    // Cancel once this holds of what the machine got and what the program handed to the line.
    std::function<bool(uint64_t delivered, uint64_t written)> when;
  };
  const uint64_t size = whole.size();
  const auto middle = [size](uint64_t delivered, uint64_t written) { return delivered >= size / 3 && written < size; };
  std::vector<Moment> moments = {
      {"at the handshake", true, false, false, [](uint64_t delivered, uint64_t) { return delivered > 0; }},
      {"in the middle of the send", false, false, true, middle},
      // The job's last bytes handed to the line (all but what a family sends after the machine's
      // last answer), and not all of them gone.
      {"at the end", false, false, false,
       [size](uint64_t delivered, uint64_t written) { return written + 16 >= size && delivered < written; }},
      {"with the window's close button", false, true, true, middle},
  };
  // In a binary language, a moment when the machine has part of a packet or frame and the line
  // holds the rest (which the cancel drops).
  const Grammar grammar = GrammarOf(f.brand, whole);
  if (grammar == Grammar::Packets || grammar == Grammar::Frames)
  {
    const std::vector<size_t> starts = UnitStarts(grammar, whole);
    moments.push_back({"inside a packet", false, false, false, [starts, size](uint64_t delivered, uint64_t written) {
                         return delivered >= size / 3 && delivered < written &&
                                std::find(starts.begin(), starts.end(), delivered) == starts.end();
                       }});
  }
  for (const Moment& m : moments)
  {
    SCOPED_TRACE(std::string("cancelled ") + m.name);
    line.SetRate(0.25);
    RunWatch watch;
    watch.closeWindow = m.closeWindow;
    uint64_t writtenAtClick = 0, deliveredAtClick = 0;
    size_t heldAtClick = 0;
    const uint64_t writtenBefore = line.Written(), deliveredBefore = line.Delivered(), droppedBefore = line.Dropped();
    std::string after;
    std::vector<std::string> said;
    {
      Peer peer(pty, answer, m.silent ? Silent() : Behaviour{});
      // The line stops handing bytes on at the moment (as the machine takes them), and goes on once
      // Cancel was clicked: the moment lasts until the progress window's next look.
      std::atomic<bool> released{false};
      // (Looked at before each delivery, so that a line that empties at once is held with the
      // bytes in it, and after it, so that a machine that got the last of them is held too.)
      const auto look = [&] {
        if (!released && m.when(line.Delivered() - deliveredBefore, line.Written() - writtenBefore))
          line.Hold(true);
      };
      line.Watch({.before = look, .delivered = [look](uint64_t) { look(); }});
      // While the moment is held the clock stands: the program is at the moment when Cancel comes,
      // however long the window takes to look.
      TheClock().SetBusy(LineClock::kMomentSlot, [&] { return !released && line.IsHeld(); });
      watch.cancelWhen = [&] {
        if (!line.IsHeld())
          return false;
        released = true;
        writtenAtClick = line.Written() - writtenBefore;
        deliveredAtClick = line.Delivered() - deliveredBefore;
        heldAtClick = line.Held();
        line.Hold(false);
        return true;
      };
      said = CutOverTheLine(pty.SlavePath(), false, &watch);
      TheClock().SetBusy(LineClock::kMomentSlot, nullptr);
      line.Watch({});
      line.Hold(false);
      after = peer.ReceivedAll(passedOnSince(deliveredBefore));
    }
    ASSERT_TRUE(watch.cancelClicked) << Joined(said) << after.size() << " of " << size << " bytes";
    ASSERT_GT(watch.endedAt, 0u);
    EXPECT_LE(watch.endedAt - watch.cancelAt, 1000u);
    ASSERT_EQ(said.size(), 1u) << Joined(said);
    const std::string stop = StopIn(f.brand, whole, after);
    ExpectCancelledSaying(said[0], after, stop);
    if (m.midSend)
      EXPECT_LT(writtenAtClick, size);
    EXPECT_LT(deliveredAtClick, size);
    // What the line held was dropped (a line that held a command's worth at least).
    if (heldAtClick >= kQueueBytes / 2)
      EXPECT_GT(line.Dropped(), droppedBefore) << "nothing that had not left was dropped";
    // The machine got the start of this job, the rest of the command it was in, and the stop.
    ASSERT_GE(after.size(), stop.size());
    const std::string job = WithOneUnloadAtTheEnd(after.substr(0, after.size() - stop.size()));
    ExpectWholeCommandsThenTheStop(f.brand, whole, job + stop, stop, m.silent);
    if (!m.silent)
    {
      if (!IsStartOfJob(job, whole))
        EXPECT_EQ(Escaped(whole.substr(0, job.size())), Escaped(job)) << "the machine got bytes that are not the job's";
      EXPECT_LE(job.size(), size);
      // In a language of text the machine's parser is not left inside a number.
      const bool text = std::all_of(whole.begin(), whole.end(), [](char c) {
        return (c >= 32 && c < 127) || c == '\n' || c == '\r' || c == '\x03' || c == '\x1B';
      });
      if (text && !job.empty())
        EXPECT_EQ(std::string("0123456789,.-").find(job.back()), std::string::npos)
            << "the machine's parser was left inside a command: " << Escaped(job.substr(job.size() - 20));
    }
    else
    {
      EXPECT_EQ(job.substr(0, 1), whole.substr(0, 1)) << "the run did not begin with the job's first byte";
    }
  }

  // The next job on the line arrives whole, from its first byte.
  line.SetRate(100);
  {
    Peer peer(pty, answer);
    const uint64_t before = line.Delivered();
    const std::vector<std::string> said = CutOverTheLine(pty.SlavePath());
    EXPECT_EQ(said, (std::vector<std::string>{kSent}));
    const std::string next = WithOneUnloadAtTheEnd(peer.ReceivedAll(passedOnSince(before)));
    EXPECT_EQ(WhereTheyPart(next, whole), "") << "the next job is not the job whole";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CancelEveryFamily, ::testing::ValuesIn(SerialFamiliesOfTheCatalogue()),
                         [](const ::testing::TestParamInfo<CatalogueFamily>& info) { return info.param.name; });

// The same table on the lines users have, which tell the program nothing of what they hold:
// - the hidden queue: the test's slow line as a pseudo-terminal shows itself (it takes some 22 KB
//   while the program sees an empty queue, a drain returns at once, a discard drops what it
//   holds), emptied by the machine at 2 bytes a millisecond of the line's clock;
// - a real pseudo-terminal whose machine reads 32 bytes every 16 ms of the clock (the same rate).
// The design has more circles, as many as make the family's job larger than what such a line
// hides, so that the program still has bytes of the job to hand on in the middle of the send.
// Nothing may be dropped on such a line: what it holds goes out whole, then the rest of the command
// the program had begun, then the family's stop. For every moment the machine's bytes are parsed
// with the family's grammar: the start of the job up to a command (or packet, or frame) boundary,
// then the stop, and no point the job does not hold; the message says how much the program had
// handed to the line and that the cutter may still receive and cut all of it, and the count is
// what reached the machine before the rest of the command and the stop.
enum class UntoldLine
{
  HiddenQueue,
  SlowPseudoTerminal,
};

struct UntoldRow
{
  CatalogueFamily family;
  UntoldLine line;
};

void PrintTo(const UntoldRow& r, std::ostream* out)
{
  *out << r.family.brand << (r.line == UntoldLine::HiddenQueue ? " over the hidden queue" : " over a slow pty");
}

// A job larger than what a line that tells nothing hides, and the most circles drawn for it.
constexpr size_t kUntoldJobBytes = 30 * 1024;
constexpr int kMostCircles = 160;
// The machine of the moments on such a line: 2 bytes a millisecond of the line's clock.
constexpr double kUntoldBytesPerMs = 2.0;
// A Cancel on such a line ends once the line has taken the rest of the command and the stop: a
// pseudo-terminal makes room only as its reader frees half a kilobyte, so its bound has the time
// the machine needs for 2 KB on top of the second the others have.
constexpr uint64_t kUntoldCancelBoundMs = 1000 + static_cast<uint64_t>(2048 / kUntoldBytesPerMs);

class CancelOnAnUntoldLine : public CutOverSerialLine, public ::testing::WithParamInterface<UntoldRow>
{
protected:
  // Eight more 1-inch circles in the rows below the square and the circle (each fifth row again, a
  // tenth of an inch to the right).
  void AddCircles(int& drawn)
  {
    for (int i = 0; i < 8 && drawn < kMostCircles; ++i, ++drawn)
    {
      const double x = 0.3 + 1.4 * (drawn % 8) + 0.1 * (drawn / 40), y = 5.2 + 1.4 * (drawn / 8 % 5);
      CDV_VrimObject* circle = DrawShape(kDV_ToolShapeCircle, x, y, x + 1, y + 1);
      circle->SetSize(1, 1);
      circle->SetPosition(x, y);
    }
  }
};

TEST_P(CancelOnAnUntoldLine, EndsWithWholeCommandsAndTheStopAtEveryMoment)
{
  const CatalogueFamily& f = GetParam().family;
  const bool hiddenQueue = GetParam().line == UntoldLine::HiddenQueue;
  AddCutterNotesClosed(f.brand.c_str(), nullptr);
  DrawSquareAndCircle();
  const Peer::Answer answer = AnswersOf(f.brand);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  std::unique_ptr<vrimtest::SlowLine> hidden;
  std::unique_ptr<vrimtest::CountingLine> counted;
  if (hiddenQueue)
    hidden = std::make_unique<vrimtest::SlowLine>(100, vrimtest::SlowLine::kHiddenBytes, true,
                                                  vrimtest::SlowLine::Shows::Nothing);
  else
    counted = std::make_unique<vrimtest::CountingLine>();
  const auto written = [&] { return hidden ? hidden->Written() : counted->Written(); };
  // What the line passed on to the machine so far (the pseudo-terminal's line passes on at once).
  const auto passedOn = [&] { return hidden ? hidden->Delivered() : counted->Written(); };
  // What the line still holds reaches the machine (the hidden queue is emptied at once), and the
  // machine reads all of it, all that the line passed on since `before`: what it got.
  const auto receivedAll = [&](Peer& peer, uint64_t before) {
    if (hidden)
      hidden->DeliverAll();
    return peer.ReceivedAll([&passedOn, before] { return passedOn() - before; });
  };

  // The job whole, on a fast line (the first cut of a program's run may differ from the next in a
  // setting the cut keeps: the second is the job), with circles added until it is larger than
  // what the line hides; a machine that answers every command (the G-code and Ecraft machines)
  // never lets the line hold more than one, and its job stays as it is.
  const bool answersEachCommand = f.brand == "ZUMBrA" || f.brand == "Craftwell eCraft";
  const size_t jobBytes = answersEachCommand ? 0 : kUntoldJobBytes;
  // Once one row of circles showed what a circle adds, the rows the job still needs are drawn at
  // once, and a row at a time after that while it is still short.
  std::string whole;
  int circles = 0;
  size_t withoutTheLastRow = 0;
  for (int run = 0;; ++run)
  {
    if (hidden)
      hidden->SetRate(100);
    Peer peer(pty, answer);
    const uint64_t before = passedOn();
    const std::vector<std::string> said = CutOverTheLine(pty.SlavePath());
    const std::string got = WithOneUnloadAtTheEnd(receivedAll(peer, before));
    ASSERT_EQ(said, (std::vector<std::string>{kHandedToTheLine})) << Escaped(got.substr(0, 200));
    if (run == 0)
      continue;
    whole = got;
    if (whole.size() >= jobBytes || circles >= kMostCircles)
      break;
    int rows = 1;
    if (circles == 8 && whole.size() > withoutTheLastRow)
    {
      const size_t perRow = whole.size() - withoutTheLastRow;
      rows = static_cast<int>((jobBytes - whole.size() + perRow - 1) / perRow);
    }
    withoutTheLastRow = whole.size();
    for (int row = 0; row < rows; ++row)
      AddCircles(circles);
  }
  ASSERT_GE(whole.size(), jobBytes) << circles << " circles";

  struct Moment
  {
    const char* name;
    bool silent;       // the machine answers nothing
    bool closeWindow;  // the progress window's close button instead of Cancel
    std::function<bool(uint64_t delivered, uint64_t written)> when;
  };
  const uint64_t size = whole.size();
  // In the middle: some of the job arrived, the program has more to hand on than it did.
  const uint64_t some = std::min<uint64_t>(1024, size / 3);
  const auto middle = [size, some](uint64_t delivered, uint64_t written) {
    return delivered >= some && written + some < size;
  };
  std::vector<Moment> moments = {
      {"at the handshake", true, false, [](uint64_t delivered, uint64_t) { return delivered > 0; }},
      {"in the middle of the send", false, false, middle},
      // The job's last bytes handed to the line (all but what a family sends after the machine's
      // last answer), not all of them gone.
      {"at the end", false, false,
       [size](uint64_t delivered, uint64_t written) { return written + 16 >= size && delivered < written; }},
      {"with the window's close button", false, true, middle},
  };
  // In a language of packets, a moment inside one: its header handed on, not all of its words.
  if (GrammarOf(f.brand, whole) == Grammar::Packets)
  {
    const std::vector<size_t> starts = UnitStarts(Grammar::Packets, whole);
    moments.push_back({"inside a packet", false, false, [starts, some](uint64_t delivered, uint64_t written) {
                         return delivered >= some && std::find(starts.begin(), starts.end(), written) == starts.end();
                       }});
  }
  for (const Moment& m : moments)
  {
    SCOPED_TRACE(std::string("cancelled ") + m.name);
    if (hidden)
      hidden->SetRate(kUntoldBytesPerMs);
    RunWatch watch;
    watch.closeWindow = m.closeWindow;
    watch.neverDone = true;
    // A moment that never comes fails once the job has had ten times the time it needs.
    watch.endWithinMs = 10 * static_cast<uint64_t>(static_cast<double>(size) / kUntoldBytesPerMs) + 60000;
    uint64_t writtenAtClick = 0;
    const uint64_t writtenBefore = written(), droppedBefore = hidden ? hidden->Dropped() : 0, passedBefore = passedOn();
    std::string after;
    std::vector<std::string> said;
    {
      Behaviour reader;
      if (!hidden)
      {
        reader.kind = Behaviour::ReadsSlowly;
        reader.chunk = 32;
        reader.everyMs = static_cast<uint64_t>(32 / kUntoldBytesPerMs);
      }
      else if (m.silent)
        reader = Silent();
      Peer peer(pty, m.silent ? nullptr : answer, reader);
      // The line (or the pseudo-terminal's reader) stops at the moment and goes on once Cancel was
      // clicked; meanwhile the clock stands.
      std::atomic<bool> released{false};
      std::atomic<bool> held{false};
      std::atomic<uint64_t> received{0};
      const auto hold = [&](uint64_t delivered, uint64_t handed) {
        if (!released && !held && m.when(delivered, handed))
        {
          held = true;
          if (hidden)
            hidden->Hold(true);
          else
            peer.Hold(true);
        }
      };
      // Outside the branch: the line's callbacks read it during the cut.
      const uint64_t deliveredBefore = hidden ? hidden->Delivered() : 0;
      if (hidden)
      {
        // (Copied into the line's watchers: this block ends before the cut.)
        const auto look = [&] { hold(hidden->Delivered() - deliveredBefore, written() - writtenBefore); };
        hidden->Watch(
            {.before = look,
             .delivered = [look](uint64_t) { look(); },
             .written = [&](uint64_t total) { hold(hidden->Delivered() - deliveredBefore, total - writtenBefore); }});
      }
      else
      {
        // Looked at as the machine reads and before the program writes (the last bytes of a job
        // whose machine answers each line are read as soon as they come).
        peer.m_OnRead = [&](size_t total) {
          received = total;
          hold(total, written() - writtenBefore);
        };
        counted->m_BeforeWrite = [&](uint64_t handed) { hold(received, handed - writtenBefore); };
      }
      TheClock().SetBusy(LineClock::kMomentSlot, [&] { return held && !released; });
      watch.cancelWhen = [&] {
        if (!held)
          return false;
        released = true;
        writtenAtClick = written() - writtenBefore;
        if (hidden)
          hidden->Hold(false);
        else
          peer.Hold(false);
        return true;
      };
      said = CutOverTheLine(pty.SlavePath(), false, &watch);
      TheClock().SetBusy(LineClock::kMomentSlot, nullptr);
      if (hidden)
      {
        hidden->Watch({});
        hidden->Hold(false);
      }
      else
        counted->m_BeforeWrite = nullptr;
      peer.Hold(false);
      after = receivedAll(peer, passedBefore);
    }
    ASSERT_TRUE(watch.cancelClicked) << Joined(said) << after.size() << " of " << size << " bytes; the job whole: "
                                     << Escaped(whole.substr(whole.size() > 80 ? whole.size() - 80 : 0))
                                     << "; what came: "
                                     << Escaped(after.substr(after.size() > 80 ? after.size() - 80 : 0));
    ASSERT_GT(watch.endedAt, 0u);
    EXPECT_LE(watch.endedAt - watch.cancelAt, hiddenQueue ? 1000u : kUntoldCancelBoundMs);
    ASSERT_EQ(said.size(), 1u) << Joined(said);
    // Nothing the line held was dropped: what the program handed on all reached the machine.
    if (hidden)
      EXPECT_EQ(hidden->Dropped(), droppedBefore) << "the cancel dropped what a line that tells nothing held";
    EXPECT_EQ(after.size(), written() - writtenBefore) << "bytes the program handed to the line did not arrive";
    const std::string stop = StopIn(f.brand, whole, after);
    const uint64_t handed = ExpectCancelledSaying(said[0], after, stop, Told::Nothing);
    // The count is what the program had handed on of the job (a handshake before it not counted)
    // when the cancel came: no more than the machine got before the rest of the command and the stop.
    EXPECT_GE(handed, writtenAtClick - std::min<uint64_t>(writtenAtClick, HandshakeLength(after)));
    ExpectWholeCommandsThenTheStop(f.brand, whole, after, stop, m.silent);
  }

  // The next job on the line arrives whole, from its first byte.
  if (hidden)
    hidden->SetRate(100);
  {
    Peer peer(pty, answer);
    const uint64_t before = passedOn();
    const std::vector<std::string> said = CutOverTheLine(pty.SlavePath());
    EXPECT_EQ(said, (std::vector<std::string>{kHandedToTheLine}));
    const std::string next = WithOneUnloadAtTheEnd(receivedAll(peer, before));
    EXPECT_EQ(WhereTheyPart(next, whole), "") << "the next job is not the job whole";
  }
}

std::vector<UntoldRow> UntoldRows(UntoldLine line)
{
  std::vector<UntoldRow> rows;
  for (const CatalogueFamily& f : SerialFamiliesOfTheCatalogue())
    rows.push_back({f, line});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(HiddenQueue, CancelOnAnUntoldLine, ::testing::ValuesIn(UntoldRows(UntoldLine::HiddenQueue)),
                         [](const ::testing::TestParamInfo<UntoldRow>& info) { return info.param.family.name; });
INSTANTIATE_TEST_SUITE_P(SlowPseudoTerminal, CancelOnAnUntoldLine,
                         ::testing::ValuesIn(UntoldRows(UntoldLine::SlowPseudoTerminal)),
                         [](const ::testing::TestParamInfo<UntoldRow>& info) { return info.param.family.name; });

// What the window says at the end of a job, for each kind of protocol, on the two kinds of line.
// Over the slow UART-like line (its queue counts what has not left, 50 bytes a second, so that
// what the line holds outlasts the families' end pauses; 250 for the machines whose answers are
// waited for) "The job is on the cutter" comes only
// once the last slice has left: as the window
// first offers Done (the clock stands until the test has looked), the line holds nothing and the
// machine has every byte the program handed to the line; "sent" follows. Over a pseudo-terminal
// whose machine reads slowly, which tells nothing, the window says that the job was handed to the
// line and may still be arriving, and so does the message at the end.
struct EndWordsRow
{
  const char* name;
  const char* brand;
  const char* model;
  Peer::Answer answer;
  // The slow line's rate (bytes a millisecond): a machine whose answers the program waits for
  // within a stated time gets its bytes five times sooner.
  double bytesPerMs = 0.05;
};

void PrintTo(const EndWordsRow& r, std::ostream* out)
{
  *out << r.name;
}

class EndOfTheJob : public CutOverSerialLine, public ::testing::WithParamInterface<EndWordsRow>
{
};

TEST_P(EndOfTheJob, SaysOnTheCutterOnlyOnceTheLastSliceHasLeftAndHandedOverAPseudoTerminal)
{
  const EndWordsRow& r = GetParam();
  AddCutterNotesClosed(r.brand, r.model);
  DrawSquareAndCircle();
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  for (const bool told : {true, false})
  {
    SCOPED_TRACE(told ? "over the slow line that tells" : "over the slow pseudo-terminal");
    std::unique_ptr<vrimtest::SlowLine> line;
    Behaviour reader;
    if (told)
      line = std::make_unique<vrimtest::SlowLine>(r.bytesPerMs, 4096, true);
    else
    {
      reader.kind = Behaviour::ReadsSlowly;
      reader.chunk = 32;
      reader.everyMs = 16;
    }
    std::string statusThen;
    size_t heldThen = 0;
    uint64_t writtenThen = 0, deliveredThen = 0;
    std::vector<std::string> said;
    std::string got;
    {
      Peer peer(pty, r.answer, reader);
      RunWatch watch;
      std::atomic<bool> looked{false};
      // Once the window says how the job ended, the clock stands until the test has looked.
      TheClock().SetBusy(LineClock::kMomentSlot, [&] {
        CDV_VrimProgressDialog* window = watch.window.load();
        if (window == nullptr || looked)
          return false;
        const std::string status = window->GetStatusText();
        return status == kJobOnTheCutter || status == kJobHandedToTheLine;
      });
      watch.atDone = [&](const std::string& status) {
        if (looked)
          return;
        statusThen = status;
        if (line)
        {
          heldThen = line->Held();
          writtenThen = line->Written();
          deliveredThen = line->Delivered();
        }
        looked = true;
      };
      said = CutOverTheLine(pty.SlavePath(), false, &watch);
      TheClock().SetBusy(LineClock::kMomentSlot, nullptr);
      got = peer.ReceivedAll();
    }
    if (told)
    {
      EXPECT_EQ(statusThen, kJobOnTheCutter);
      EXPECT_EQ(heldThen, 0u) << "the window said that the job is on the cutter while the line still held bytes";
      EXPECT_EQ(deliveredThen, writtenThen)
          << "the window said that the job is on the cutter before its last slice left";
      EXPECT_EQ(said, (std::vector<std::string>{kSent}));
    }
    else
    {
      EXPECT_EQ(statusThen, kJobHandedToTheLine);
      EXPECT_EQ(said, (std::vector<std::string>{kHandedToTheLine}));
    }
    EXPECT_GT(got.size(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ProtocolKinds, EndOfTheJob,
    ::testing::Values(EndWordsRow{"Hpgl", "AM.CO.ZA", "AM-Generic HPGL", nullptr},
                      EndWordsRow{"Dmpl", "AM.CO.ZA", "AM-Generic DMPL", nullptr},
                      EndWordsRow{"CammGl", "Roland", "GX-24", nullptr},
                      EndWordsRow{"Gpgl", "Graphtec", "CE-5000", nullptr},
                      EndWordsRow{"Gcode", "ZUMBrA", nullptr, ZumbraAnswers, 0.25},
                      EndWordsRow{"PazzlesPackets", "Pazzles Inspiration", nullptr, PazzlesAnswers, 0.25},
                      EndWordsRow{"EcraftFrames", "Craftwell eCraft", nullptr, EcraftAnswers, 0.25},
                      EndWordsRow{"HpglWithProgressReports", "Likcut", nullptr, LikCutAnswers, 0.25},
                      EndWordsRow{"HpglWithMatQueries", "Singer", nullptr, SingerAnswers, 0.25},
                      EndWordsRow{"HpglWithLoadPoll", "Vevor Smart", nullptr, VevorSmartAnswers, 0.25}),
    [](const ::testing::TestParamInfo<EndWordsRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Lines, MisbehavingLine,
    ::testing::Values(
        // The G-code machine: its status query, its homing, its acknowledgements.
        Misbehaviour{"ZumbraSilent", "ZUMBrA", nullptr, 2540, ReadGcode, ZumbraAnswers, Silent(), kZumbraNoStatus,
                     10500},
        Misbehaviour{"ZumbraGarbage", "ZUMBrA", nullptr, 2540, ReadGcode, ZumbraAnswers, Garbage(),
                     kZumbraHomingGarbage, 2 * (10 * 300 + 2000 + 7000 + 1000)},
        Misbehaviour{"ZumbraOnlyOkPerLine", "ZUMBrA", nullptr, 2540, ReadGcode, OkPerLine, {}, kZumbraNoStatus, 10500},
        Misbehaviour{"ZumbraLate", "ZUMBrA", nullptr, 2540, ReadGcode, ZumbraAnswers, Late(12000), kZumbraNoStatus,
                     10500},
        Misbehaviour{"ZumbraReadsSlowly", "ZUMBrA", nullptr, 2540, ReadGcode, ZumbraAnswers, ReadsSlowly(),
                     kHandedToTheLine, 600000},
        Misbehaviour{"ZumbraLineLost", "ZUMBrA", nullptr, 2540, ReadGcode, ZumbraAnswers, ClosesAfter(300), kLost,
                     13000},
        Misbehaviour{"ZumbraStaleAnswers", "ZUMBrA", nullptr, 2540, ReadGcode, ZumbraAnswers,
                     StaleBytes("<Idle>\nok\nok\nRSP_OK:\nok\n"), kZumbraNoStatus, 10500},
        // The Singer machines: the mat query.
        Misbehaviour{"SingerSilent", "Singer", nullptr, 1016, ReadHpgl, SingerAnswers, Silent(), kSingerNoAnswer,
                     10500},
        Misbehaviour{"SingerGarbage", "Singer", nullptr, 1016, ReadHpgl, SingerAnswers, Garbage(), kSingerMatGarbage,
                     10500},
        Misbehaviour{"SingerLate", "Singer", nullptr, 1016, ReadHpgl, SingerAnswers, Late(12000), kSingerNoAnswer,
                     10500},
        Misbehaviour{"SingerReadsSlowly", "Singer", nullptr, 1016, ReadHpgl, SingerAnswers, ReadsSlowly(),
                     kHandedToTheLine, 600000},
        Misbehaviour{"SingerLineLost", "Singer", nullptr, 1016, ReadHpgl, SingerAnswers, ClosesAfter(300), kLost,
                     13000},
        Misbehaviour{"SingerStaleAnswers", "Singer", nullptr, 1016, ReadHpgl, SingerAnswers,
                     StaleBytes("RCMD=36,1,1;RCMD=13,1,1;RCMD=10,1,1;"), kSingerNoAnswer, 10500},
        // The LikCut machines: the mat, the paper and the progress reports.
        Misbehaviour{"LikCutSilent", "Likcut", nullptr, 1016, ReadHpgl, LikCutAnswers, Silent(), kLikCutNoUnload,
                     27000},
        Misbehaviour{"LikCutGarbage", "Likcut", nullptr, 1016, ReadHpgl, LikCutAnswers, Garbage(), kLikCutPaperGarbage,
                     27000},
        Misbehaviour{"LikCutLate", "Likcut", nullptr, 1016, ReadHpgl, LikCutAnswers, Late(30000), kLikCutNoUnload,
                     27000},
        Misbehaviour{"LikCutReadsSlowly", "Likcut", nullptr, 1016, ReadHpgl, LikCutAnswers, ReadsSlowly(),
                     kHandedToTheLine, 600000},
        Misbehaviour{"LikCutLineLost", "Likcut", nullptr, 1016, ReadHpgl, LikCutAnswers, ClosesAfter(300), kLost,
                     13000},
        Misbehaviour{"LikCutStaleAnswers", "Likcut", nullptr, 1016, ReadHpgl, LikCutAnswers,
                     StaleBytes("SSSUPLOADFINISH;SSSPAPERERR:OK;SSSSTART;"), kLikCutNoUnload, 27000},
        // The Ecraft frames and their answers.
        Misbehaviour{"EcraftSilent", "Craftwell eCraft", nullptr, 31.64 * 25.4, ReadEcraft, EcraftAnswers, Silent(),
                     kEcraftNoAnswer, 10500},
        Misbehaviour{"EcraftLate", "Craftwell eCraft", nullptr, 31.64 * 25.4, ReadEcraft, EcraftAnswers, Late(12000),
                     kEcraftNoAnswer, 10500},
        Misbehaviour{"EcraftLineLost", "Craftwell eCraft", nullptr, 31.64 * 25.4, ReadEcraft, EcraftAnswers,
                     ClosesAfter(300), kLost, 13000},
        Misbehaviour{"EcraftStaleAnswers", "Craftwell eCraft", nullptr, 31.64 * 25.4, ReadEcraft, EcraftAnswers,
                     StaleBytes(std::string(32, '\0')), kEcraftNoAnswer, 10500},
        // The Pazzles packets: the acknowledgement and the end of the job.
        Misbehaviour{"PazzlesSilent", "Pazzles Inspiration", nullptr, 1595, ReadPazzles, PazzlesAnswers, Silent(),
                     kPazzlesNoAck, 16000, true},
        Misbehaviour{"PazzlesGarbage", "Pazzles Inspiration", nullptr, 1595, ReadPazzles, PazzlesAnswers, Garbage(),
                     kPazzlesEndGarbage, 16000, true},
        Misbehaviour{"PazzlesLate", "Pazzles Inspiration", nullptr, 1595, ReadPazzles, PazzlesAnswers, Late(12000),
                     kPazzlesNoAck, 16000, true},
        Misbehaviour{"PazzlesReadsSlowly", "Pazzles Inspiration", nullptr, 1595, ReadPazzles, PazzlesAnswers,
                     ReadsSlowly(), kHandedToTheLine, 600000},
        Misbehaviour{"PazzlesLineLost", "Pazzles Inspiration", nullptr, 1595, ReadPazzles, PazzlesAnswers,
                     ClosesAfter(300), kLost, 13000},
        Misbehaviour{"PazzlesStaleAnswers", "Pazzles Inspiration", nullptr, 1595, ReadPazzles, PazzlesAnswers,
                     StaleBytes("\x06\x04"), kPazzlesNoAck, 16000, true},
        // The Vevor Smart machines: the load-status poll.
        Misbehaviour{"VevorSmartSilent", "Vevor Smart", nullptr, 1016, ReadHpgl, VevorSmartAnswers, Silent(),
                     kVevorNotLoaded, 128000},
        Misbehaviour{"VevorSmartGarbage", "Vevor Smart", nullptr, 1016, ReadHpgl, VevorSmartAnswers, Garbage(),
                     kVevorLoadGarbage, 128000},
        Misbehaviour{"VevorSmartReadsSlowly", "Vevor Smart", nullptr, 1016, ReadHpgl, VevorSmartAnswers, ReadsSlowly(),
                     kHandedToTheLine, 600000},
        Misbehaviour{"VevorSmartLineLost", "Vevor Smart", nullptr, 1016, ReadHpgl, VevorSmartAnswers, ClosesAfter(300),
                     kLost, 12000},
        Misbehaviour{"VevorSmartStaleAnswers", "Vevor Smart", nullptr, 1016, ReadHpgl, VevorSmartAnswers,
                     StaleBytes("LOADSUCCESS"), kVevorNotLoaded, 128000},
        // The languages that do not talk back: the line lost in the middle of the job, and a machine
        // that takes the bytes slowly.
        Misbehaviour{"HpglLineLost", "AM.CO.ZA", "AM-Generic HPGL", 1000, ReadHpgl, nullptr, ClosesAfter(300), kLost,
                     12000},
        Misbehaviour{"HpglReadsSlowly", "AM.CO.ZA", "AM-Generic HPGL", 1000, ReadHpgl, nullptr, ReadsSlowly(),
                     kHandedToTheLine, 600000, false, true},
        Misbehaviour{"CammGlLineLost", "Roland", "GX-24", 1016, ReadHpgl, nullptr, ClosesAfter(300), kLost, 13000},
        Misbehaviour{"CammGlReadsSlowly", "Roland", "GX-24", 1016, ReadHpgl, nullptr, ReadsSlowly(), kHandedToTheLine,
                     600000, false, true},
        Misbehaviour{"GpglLineLost", "Graphtec", "CE-6000", 254, ReadGpgl, nullptr, ClosesAfter(300), kLost, 13000},
        Misbehaviour{"GpglReadsSlowly", "Graphtec", "CE-6000", 254, ReadGpgl, nullptr, ReadsSlowly(), kHandedToTheLine,
                     600000, false, true},
        Misbehaviour{"DmplLineLost", "Houston Instrument", nullptr, 1000, ReadHpgl, nullptr, ClosesAfter(300), kLost,
                     12000},
        Misbehaviour{"DmplReadsSlowly", "Houston Instrument", nullptr, 1000, ReadHpgl, nullptr, ReadsSlowly(),
                     kHandedToTheLine, 600000, false, true}),
    [](const ::testing::TestParamInfo<Misbehaviour>& info) { return std::string(info.param.name); });

// The families whose machine sits behind a USB-serial adapter (their search opens a serial callout
// device, an FTDI, CP210x or CDC serial chip) or whose search has a branch for serial lines, but
// whose sub-model offered no "Serial (COM)": the window offers the line the user names as well.
INSTANTIATE_TEST_SUITE_P(
    UsbSerialFamilies, EveryFamily,
    ::testing::Values(
        Family{"LineNamedFor2Stamp", "2Stamp", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForAnaGraphExpress", "AnaGraph Express", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForAPD", "APD", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForArtCreation", "ArtCreation", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForArthur", "Arthur", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForArtSign", "ArtSign", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForASC365", "ASC365", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForBDF", "BDF", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForBlackCatCougarLynx", "Black Cat Cougar/Lynx", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForBlacksail", "Blacksail", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForBOYI", "BOYI", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForCalortrans", "Calortrans", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForCopam", "Copam", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForCotek", "Cotek", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"FramesOfCraftwellEcraft", "Craftwell eCraft", nullptr, 31.64 * 25.4, 0, ReadEcraft, EcraftAnswers},
        // The handshake unanswered: the run stops and says that the machine did not answer it.
        Family{"EcraftHandshakeUnanswered", "Craftwell eCraft", nullptr, 31.64 * 25.4, 0, ReadEcraft, nullptr,
               kEcraftNoAnswer, false},
        Family{"LineNamedForCreationPCut", "Creation PCut", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForCrocCut", "Croc-Cut", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForCUYI", "CUYI", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForDGI", "DGI", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForDika", "Dika", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForDragon", "Dragon", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForECUT", "E-CUT", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForEastSign", "EastSign", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForFlyCut", "FlyCut", nullptr, 800, 0, ReadHpgl, nullptr},
        Family{"LineNamedForFocusbinding", "Focusbinding", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForGalaxy", "Galaxy", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForGercutter", "Gercutter", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForGoldcut", "Goldcut", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForHelo", "Helo", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForHighLight", "HighLight", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForIoline", "Ioline", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForJanome", "Janome", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForJiaChen", "JiaChen", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForJinka", "Jinka", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForKasa", "Kasa", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForKatana", "Katana", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForKingCut", "KingCut", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForKNK", "KNK", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForKNKForce", "KNK Force", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForKNKZingOrbit", "KNK Zing Orbit", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForKWCutter", "KWCutter", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForLiyu", "Liyu", nullptr, 998, 0, ReadHpgl, nullptr},
        Family{"LineNamedForMagicTransfer", "MagicTransfer", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForMarsh", "Marsh", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForMasterPlexCutter", "Master Plex Cutter", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForMoMo", "MoMo", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForMoritzu", "Moritzu", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForMyDigiDi", "MyDigiDi", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForOmniSignPlus", "OmniSign Plus", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"PacketsOfPazzlesInspiration", "Pazzles Inspiration", nullptr, 1595, 0, ReadPazzles, PazzlesAnswers},
        Family{"LineNamedForPazzlesMightyCutter", "Pazzles Mighty Cutter", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForPixMax", "PixMax", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForPlotterGeneric", "Plotter Generic", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForRabbit", "Rabbit", nullptr, 1016, 0, ReadHpgl, nullptr},
        // The window has no blade offset field: the model's offset loops at the corners.
        Family{"LineNamedForRamtin", "Ramtin", nullptr, 1016, 12, ReadHpgl, nullptr},
        Family{"LineNamedForRefine", "Refine", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForRheinstern", "Rheinstern", nullptr, 1000, 0, ReadHpgl, nullptr},
        Family{"LineNamedForROHS", "ROHS", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForSaga", "Saga", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForSecabo", "Secabo", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForSeiki", "Seiki", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForSignKey", "SignKey", nullptr, 800, 0, ReadHpgl, nullptr},
        Family{"LineNamedForSignMax", "SignMax", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForSilverBullet", "Silver Bullet", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForSTMRobotics", "STM Robotics", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForTerrak", "Terrak", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForTESSUN", "TESSUN", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForTransmax", "Transmax", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForUKCutter", "UKCutter", "EH", 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForVevor", "Vevor", "KH-A", 1016, 0, ReadHpgl, nullptr},
        Family{"LoadPollOfVevorSmart", "Vevor Smart", nullptr, 1016, 0, ReadHpgl, VevorSmartAnswers},
        Family{"LineNamedForVicSign", "VicSign", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForVinylExpress", "Vinyl Express", "GRC", 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForVinylSystems", "Vinyl Systems", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForWestvale", "Westvale", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForWorkhorse", "Workhorse", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"LineNamedForYingHe", "YingHe", nullptr, 1016, 0, ReadHpgl, nullptr}),
    [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// The cut window shows what the family's stream carries: the generic HP-GL models send "VS" and
// "FS" while "Use software speed & pressure" is ticked, and the window shows the box and both
// sliders (unticked, neither is sent); the Roland GX-24 and CAMMJET CJ-500 send "!FS" and show
// their pressure slider, and the STIKA (which shares the CJ-500's record) sends its speed in tenths
// and no force, and shows no pressure slider; the generic DMPL model sends no speed, no force and
// no HP-GL pen select ("SP"): it shows none of those controls and selects its pen with DMPL's
// "P1;". The Vevor "375" opens with its DMPL start and HP-GL's pen select (";:H A L0 ECN U SP1;",
// as its language has it) and sends no speed or force: it shows none of those controls. The
// Pazzles machines are sent the pressure and speed packets of every job: the window shows both
// sliders and no box that would seem to turn them off, and no second pressure slider, as a Pazzles
// job carries one pressure only. The Roland GX-24 cuts a scoring line with its second pressure
// ("!FS" with the value of the "Second pressure" slider, moved away from the pressure's).
struct StreamControls
{
  const char* name;
  const char* brand;
  const char* model;
  bool tick;                                        // "Use software speed & pressure" ticked where the window shows it
  std::vector<std::pair<const char*, bool>> shown;  // the controls and whether the window shows them
  // What the stream carries, from the first cut tool's speed and force after the cut; and what
  // it does not carry.
  std::function<std::string(int64_t speed, int64_t force)> sends;
  std::vector<const char*> omits;
  // The design's line is a scoring line, cut with the second pressure (the force `sends` is
  // given), which the window's slider sets apart from the pressure.
  bool score = false;
};

void PrintTo(const StreamControls& c, std::ostream* out)
{
  *out << c.name;
}

class StreamMatchesControls : public CutOverSerialLine, public ::testing::WithParamInterface<StreamControls>
{
};

TEST_P(StreamMatchesControls, TheWindowShowsWhatTheStreamCarries)
{
  const StreamControls& c = GetParam();
  AddCutterNotesClosed(c.brand, c.model);
  CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  if (c.score)
    shape->SetCutDrawType(2);
  std::vector<std::pair<std::string, bool>> shown;
  m_AtTheCutWindow = [&] {
    auto* box = qobject_cast<QAbstractButton*>(Tagged("cFSp"));
    if (box != nullptr && uitest::IsShown(box) && box->isChecked() != c.tick)
      box->click();
    auto* second = qobject_cast<QSlider*>(Tagged("slPC"));
    auto* pressure = qobject_cast<QSlider*>(Tagged("slPr"));
    if (c.score && second != nullptr && pressure != nullptr)
      second->setValue(pressure->value() > second->minimum() + 2 ? pressure->value() - 2 : pressure->value() + 2);
    for (const auto& [tag, expected] : c.shown)
    {
      QWidget* control = Tagged(tag);
      shown.push_back({tag, control != nullptr && uitest::IsShown(control) && control->isEnabled()});
    }
  };
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  std::string bytes;
  {
    Peer peer(pty, nullptr);
    CutOverTheLine(pty.SlavePath());
    bytes = peer.ReceivedAll();
  }
  m_AtTheCutWindow = nullptr;
  for (size_t i = 0; i < c.shown.size(); ++i)
    EXPECT_EQ(shown[i].second, c.shown[i].second) << c.shown[i].first;
  CDV_VrimCutter* cutter = GetCurrentCutter();
  CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
  CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetCutTool(0) : nullptr;
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(!c.score || tool->m_nSecondPressure != tool->m_nPressure);
  const std::string sends = c.sends(tool->m_nSpeed, c.score ? tool->m_nSecondPressure : tool->m_nPressure);
  EXPECT_NE(bytes.find(sends), std::string::npos) << sends << "\n" << bytes;
  for (const char* omitted : c.omits)
    EXPECT_EQ(bytes.find(omitted), std::string::npos) << omitted << "\n" << bytes;
}

std::string Formatted(const char* format, int64_t a, int64_t b = 0)
{
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<long long>(a), static_cast<long long>(b));
  return text;
}

// The Pazzles packets of the pressure (code 5) and the speed (code 4), one word each, low byte
// first.
std::string PazzlesSpeedAndPressure(int64_t speed, int64_t force)
{
  const auto packet = [](char code, int64_t value) {
    return std::string{'\x01', static_cast<char>(code * 8), static_cast<char>(value & 0xFF), '\0'};
  };
  return packet(5, force) + packet(4, speed);
}

INSTANTIATE_TEST_SUITE_P(
    Families, StreamMatchesControls,
    ::testing::Values(
        StreamControls{"GenericHpglTicked",
                       "AM.CO.ZA",
                       "AM-Generic HPGL",
                       true,
                       {{"cFSp", true}, {"slSp", true}, {"slPr", true}},
                       [](int64_t speed, int64_t force) { return Formatted("VS%lld;FS%lld;", speed, force); },
                       {}},
        StreamControls{"GenericHpglUnticked",
                       "AM.CO.ZA",
                       "AM-Generic HPGL",
                       false,
                       {{"cFSp", true}, {"slSp", false}, {"slPr", false}},
                       [](int64_t, int64_t) { return std::string("IN;PA;SP1;"); },
                       {"VS", "FS"}},
        StreamControls{"RolandGx24",
                       "Roland",
                       "GX-24",
                       true,
                       {{"cFSp", true}, {"slSp", true}, {"slPr", true}, {"slPC", true}},
                       [](int64_t speed, int64_t force) { return Formatted("VS%lld;!FS%lld;", speed, force); },
                       {}},
        StreamControls{"RolandGx24ScoringLine",
                       "Roland",
                       "GX-24",
                       true,
                       {{"cFSp", true}, {"slSp", true}, {"slPr", true}, {"slPC", true}},
                       [](int64_t, int64_t force) { return Formatted("!FS%lld;", force); },
                       {},
                       true},
        // The STIKA takes its speed in tenths ("VS2.0;") and no force.
        StreamControls{"RolandStika",
                       "Roland",
                       "STIKA",
                       true,
                       {{"cFSp", true}, {"slSp", true}, {"slPr", false}},
                       [](int64_t speed, int64_t) { return Formatted("VS%lld.%lld;", speed / 10, speed % 10); },
                       {";!FS"}},
        StreamControls{"RolandCammjetCj500",
                       "Roland",
                       "CAMMJET CJ-500",
                       true,
                       {{"cFSp", true}, {"slSp", true}, {"slPr", true}},
                       [](int64_t speed, int64_t force) { return Formatted("VS%lld;!FS%lld;", speed, force); },
                       {}},
        StreamControls{"Vevor375",
                       "Vevor",
                       "375",
                       true,
                       {{"cFSp", false}, {"slSp", false}, {"slPr", false}},
                       [](int64_t, int64_t) { return std::string(";:H A L0 ECN U SP1;"); },
                       {"VS", "FS"}},
        StreamControls{"Pazzles",
                       "Pazzles Inspiration",
                       nullptr,
                       false,
                       {{"cFSp", false}, {"slSp", true}, {"slPr", true}, {"slPC", false}},
                       [](int64_t speed, int64_t force) { return PazzlesSpeedAndPressure(speed, force); },
                       {}},
        StreamControls{"GenericDmpl",
                       "AM.CO.ZA",
                       "AM-Generic DMPL",
                       true,
                       {{"cFSp", false}, {"slSp", false}, {"slPr", false}},
                       [](int64_t, int64_t) { return std::string("P1;"); },
                       {"SP", "VS", "FS"}}),
    [](const ::testing::TestParamInfo<StreamControls>& info) { return std::string(info.param.name); });

// Test Connection in the cut window, over the line: the question before the test says how far
// the family's test moves the head, and that is how far the bytes on the line move it (their
// farthest point, in the family's units). The families' tests differ: the Roland goes 2000 units
// along one axis, the Graphtec 2032 of its step, the VZK to (500, 500), the others mostly 500.
struct TestMotionCase
{
  const char* name;
  const char* brand;
  const char* model;
  double unitsPerInch;
  std::vector<Outline> (*read)(const std::string&);
  const char* question;  // the question's words after "has the ... cutter"
};

class TestConnectionSays : public CutOverSerialLine, public ::testing::WithParamInterface<TestMotionCase>
{
};

TEST_P(TestConnectionSays, HowFarTheTestMovesTheHead)
{
  const TestMotionCase& c = GetParam();
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  LineAlerts alerts;
  SetAlertPresenter(&alerts);
  AddCutterFromManager(c.brand, c.model);
  std::string question, bytes;
  {
    Peer peer(pty, nullptr);
    TestConnectionOverTheLine(pty.SlavePath(), [&] {
      if (auto* text = qobject_cast<QLabel*>(Tagged("sMsg")))
        question = text->text().toStdString();
    });
    // The test's bytes have left before it reported: the machine takes what the line holds.
    bytes = peer.ReceivedAll();
  }
  SetAlertPresenter(nullptr);
  double farthest = 0;
  for (const Outline& o : c.read(bytes))
    for (const Point& p : o)
      farthest = std::max(farthest, std::hypot(p.x, p.y));
  char distance[64];
  std::snprintf(distance, sizeof distance, "%.2f in (%.0f mm)", farthest / c.unitsPerInch,
                farthest / c.unitsPerInch * 25.4);
  EXPECT_NE(question.find(distance), std::string::npos) << question << "\n" << bytes;
  EXPECT_NE(question.find(c.question), std::string::npos) << question;
  EXPECT_EQ(question.find("half an inch"), std::string::npos) << question;
}

INSTANTIATE_TEST_SUITE_P(
    Families, TestConnectionSays,
    ::testing::Values(
        TestMotionCase{"Hpgl", "AM.CO.ZA", "AM-Generic HPGL", 1000, ReadHpgl, "move its head 0.50 in (13 mm) and back"},
        TestMotionCase{"Roland", "Roland", "GX-24", 1016, ReadHpgl, "move its head 1.97 in (50 mm) and back"},
        TestMotionCase{"Graphtec", "Graphtec", "CE-6000", 254, ReadGpgl, "move its head 8.00 in (203 mm) and back"},
        TestMotionCase{"Vzk", "VZK", "KM24", 1016, ReadHpgl, "move its head 0.70 in (18 mm) and back"},
        TestMotionCase{"SkyCut", "SkyCut", nullptr, 1016, ReadHpgl, "move its head 0.49 in (12 mm) and back"},
        TestMotionCase{"Janome", "Janome", nullptr, 1016, ReadHpgl, "move its head 1.48 in (38 mm) and back"},
        TestMotionCase{"Summa", "Summa", "Summa HPGL", 1000, ReadHpgl,
                       "move its head 0.10 in (3 mm) and back, cutting a line of one machine step on the way"}),
    [](const ::testing::TestParamInfo<TestMotionCase>& info) { return std::string(info.param.name); });

// Test Connection of the families whose test waits for the machine (the G-code machines, the
// Singer queries, the LikCut handshakes, the Pazzles acknowledgements), through the cut window's button, against a machine that
// is silent, answers garbage, answers later than the step waits, answers within the wait but
// late, or answers as it should; and one test cancelled once the machine has its first bytes. The
// test runs in a progress window whose Cancel is enabled at the first look; it stops at the first
// step the machine did not complete and says which step and what it waited for ("did not answer"
// for silence, "answered … instead of …" with the first bytes for a wrong answer), within the
// step's stated time-out and one second more on the line's clock after the user's OK; it says
// "works" only when every step was answered. Cancel ends it within one second.
struct AnsweringTest
{
  std::string name;
  const char* brand;
  Peer::Answer answer;
  Behaviour behaviour;
  // The message after the port's path (which the test puts in front); "<...>" stands for any text.
  std::string said;
  uint64_t withinMs;  // after OK, on the line's clock (0: the test has no time-out to keep)
  bool cancel = false;
};

const char* const kCancelledTest =
    "The connection test was cancelled; the rest of the test was not sent to the cutter.";

void PrintTo(const AnsweringTest& c, std::ostream* out)
{
  *out << c.name;
}

class TestConnectionOfAnsweringFamilies : public CutOverSerialLine, public ::testing::WithParamInterface<AnsweringTest>
{
};

TEST_P(TestConnectionOfAnsweringFamilies, StopsAtTheFirstUnansweredStepWithinItsTimeOut)
{
  const AnsweringTest& c = GetParam();
  AddCutterNotesClosed(c.brand, nullptr);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  LineAlerts alerts;
  SetAlertPresenter(&alerts);
  uint64_t okAt = 0, cancelAt = 0;
  bool progressShown = false, cancelEnabled = false;
  {
    Peer peer(pty, c.answer, c.behaviour);
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      if (controller == nullptr || controller->GetClassName().toStdString() != kVrimProgressWindowClass)
        return;
      auto* cancel = qobject_cast<QAbstractButton*>(Tagged("not!"));
      if (!progressShown)
      {
        progressShown = true;
        cancelEnabled = cancel != nullptr && cancel->isEnabled();
      }
      if (c.cancel && cancelAt == 0 && !peer.Received().empty())
      {
        cancelAt = TheClock().NowMs();
        uitest::Click("not!");
      }
    });
    watch.start();
    TestConnectionOverTheLine(pty.SlavePath(), [&] { okAt = TheClock().NowMs(); });
  }
  SetAlertPresenter(nullptr);
  EXPECT_TRUE(progressShown) << "the test showed no progress window";
  EXPECT_TRUE(cancelEnabled) << "the progress window's Cancel was not enabled at its first look";
  ASSERT_EQ(alerts.m_vMessages.size(), 1u) << Joined(alerts.m_vMessages);
  const std::string said = alerts.m_vMessages[0];
  if (c.cancel)
  {
    ASSERT_GT(cancelAt, 0u) << said;
    EXPECT_EQ(said, kCancelledTest);
    EXPECT_LE(alerts.m_vTimes[0] - cancelAt, 1000u);
    return;
  }
  ExpectSaid(said, pty.SlavePath() + c.said);
  if (c.withinMs > 0)
  {
    EXPECT_LE(alerts.m_vTimes[0] - okAt, c.withinMs) << said;
  }
}

#define ZUMBRA_SILENT                                                                                        \
  "The cutter did not answer the status query \"?\" within 10 s: the program waited for its state, such as " \
  "\"<Idle>\"." CHECK_LINE
#define SINGER_SILENT                                                                                         \
  "The cutter did not answer the value query \";BD:10;\" within 10 s: the program waited for an answer that " \
  "begins \"RCMD=10,\"." CHECK_LINE
#define PAZZLES_SILENT                                                                                          \
  "The cutter did not answer the end of the job within 10 s: the program waited for the acknowledgement 0x06, " \
  "then 0x04 when the job is done." CHECK_LINE
#define LIKCUT_SILENT                                                                                                  \
  "The cutter did not answer the mat unload \"SSSUPLOAD;\" within 25 s: the program waited for \"SSSUPLOADFINISH;\", " \
  "which says that the mat is out." CHECK_LINE

// One family's rows: its first step's stated wait, and what it says of a silent machine, of the
// garbage answer and when everything was answered; the pauses its test keeps before that step.
struct AnsweringFamily
{
  const char* name;
  const char* brand;
  Peer::Answer answer;
  uint64_t waitMs;
  const char* silent;
  const char* garbage;
  const char* works;
  uint64_t pausesMs = 0;
};

std::vector<AnsweringTest> AnsweringRows(const std::vector<AnsweringFamily>& families)
{
  const std::string stopped = " opened, but the test stopped. ";
  std::vector<AnsweringTest> rows;
  for (const AnsweringFamily& f : families)
  {
    const std::string name = f.name;
    const uint64_t within = f.pausesMs + f.waitMs + 1000;
    rows.push_back({name + "Silent", f.brand, f.answer, Silent(), stopped + f.silent, within});
    rows.push_back({name + "Garbage", f.brand, f.answer, Garbage(), stopped + f.garbage, within});
    rows.push_back({name + "LateBeyondItsWait", f.brand, f.answer, Late(f.waitMs + 2000), stopped + f.silent, within});
    rows.push_back({name + "LateWithinItsWait", f.brand, f.answer, Late(3000), f.works, 0});
    rows.push_back({name + "Good", f.brand, f.answer, {}, f.works, 0});
    rows.push_back({name + "Cancelled", f.brand, f.answer, Silent(), "", 0, true});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Families, TestConnectionOfAnsweringFamilies,
    ::testing::ValuesIn(AnsweringRows({
        {"Zumbra", "ZUMBrA", ZumbraAnswers, 10000, ZUMBRA_SILENT,
         "The cutter answered the status query \"?\" with " GARBAGE_START
         "\" instead of its state, such as \"<Idle>\"." CHECK_MODEL,
         " works: the cutter answered every step of the test (the status query \"?\", the homing command \"HPX\" "
         "and the test's 10 lines)."},
        {"Singer", "Singer", SingerAnswers, 10000, SINGER_SILENT,
         "The cutter answered the value query \";BD:10;\" with " GARBAGE_START
         "<...> instead of an answer that begins \"RCMD=10,\"." CHECK_MODEL,
         " works: the cutter answered every step of the test (the value query \";BD:10;\" and the value query "
         "\";BD:13;\")."},
        {"LikCut", "Likcut", LikCutAnswers, 25000, LIKCUT_SILENT,
         "The cutter answered the mat unload \"SSSUPLOAD;\" with " GARBAGE_START
         "<...> instead of \"SSSUPLOADFINISH;\", which says that the mat is out." CHECK_MODEL,
         " works: the cutter answered every step of the test (the mat unload \"SSSUPLOAD;\", the mat load "
         "\"SSSSTART:12192,12192;\" and the end of the test \"!PG;\")."},
        // The acknowledgement of the end packet, then the report that the moves are done.
        {"Pazzles", "Pazzles Inspiration", PazzlesAnswers, 10000, PAZZLES_SILENT,
         "The cutter answered the end of the job with " GARBAGE_START
         "<...> instead of the acknowledgement 0x06, then 0x04 when the job is done." CHECK_MODEL,
         " works: the cutter answered every step of the test (the end of the job).",
         // The packets' pauses before the wait: 200 ms after the greeting and after each of the
         // pressure, speed and two move packets, and those of the point packets.
         1230},
    })),
    [](const ::testing::TestParamInfo<AnsweringTest>& info) { return info.param.name; });

// The Pazzles test works only when both the acknowledgement and the done report came: a machine
// that acknowledges and never reports done fails it once the report was waited for twice.
INSTANTIATE_TEST_SUITE_P(PazzlesDoneReport, TestConnectionOfAnsweringFamilies,
                         ::testing::Values(AnsweringTest{
                             "PazzlesAcknowledgesButNeverReportsDone",
                             "Pazzles Inspiration",
                             PazzlesAcknowledgesOnly,
                             {},
                             " opened, but the test stopped. The cutter did not answer the end of the job within "
                             "20 s: the program waited for the acknowledgement 0x06, then 0x04 when the job is "
                             "done." CHECK_LINE,
                             1230 + 20000 + 1000}),
                         [](const ::testing::TestParamInfo<AnsweringTest>& info) { return info.param.name; });

// A Cancel over a USB serial adapter, whose line tells when its bytes have left but whose count is
// not exact: the program keeps at most kSerialInFlightBytes in the line, drops nothing of it, and
// says how much the cutter had received to within what its line holds on the way; the count is
// what had reached the machine at the click and no more than what the line held then above it.
// What the line held goes out before the stop: the run ends once it has (a quarter of a byte a
// millisecond here) and a second more.
TEST_F(CutOverSerialLine, CancelOverAUsbSerialAdapterGivesTheCountToWithinWhatItsLineHolds)
{
  AddCutterNotesClosed("AM.CO.ZA", "AM-Generic HPGL");
  DrawSquareAndCircle();
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  vrimtest::SlowLine line(100, 4096, true, vrimtest::SlowLine::Shows::WhenLeft);
  std::string whole;
  for (int run = 0; run < 2; ++run)
  {
    Peer peer(pty, nullptr);
    ASSERT_EQ(CutOverTheLine(pty.SlavePath()), (std::vector<std::string>{kSent}));
    whole = peer.ReceivedAll();
  }
  ASSERT_GT(whole.size(), 3 * kSerialInFlightBytes);
  line.SetRate(0.25);
  RunWatch watch;
  std::atomic<bool> released{false};
  uint64_t deliveredAtClick = 0, writtenBefore = line.Written(), deliveredBefore = line.Delivered();
  std::string after;
  std::vector<std::string> said;
  {
    Peer peer(pty, nullptr);
    line.Watch({.before = [&] {
      if (!released && line.Delivered() - deliveredBefore >= whole.size() / 3 &&
          line.Written() - writtenBefore + 64 < whole.size())
        line.Hold(true);
    }});
    TheClock().SetBusy(LineClock::kMomentSlot, [&] { return !released && line.IsHeld(); });
    watch.neverDone = true;
    watch.cancelWhen = [&] {
      if (!line.IsHeld())
        return false;
      released = true;
      deliveredAtClick = line.Delivered() - deliveredBefore;
      line.Hold(false);
      return true;
    };
    said = CutOverTheLine(pty.SlavePath(), false, &watch);
    TheClock().SetBusy(LineClock::kMomentSlot, nullptr);
    line.Watch({});
    after = peer.ReceivedAll();
  }
  ASSERT_TRUE(watch.cancelClicked);
  EXPECT_LE(watch.endedAt - watch.cancelAt, 1000u + static_cast<uint64_t>(kSerialInFlightBytes / 0.25));
  EXPECT_EQ(line.Dropped(), 0u) << "the cancel dropped what a line whose count is not exact held";
  EXPECT_EQ(after.size(), line.Written() - writtenBefore);
  const std::string stop = StopIn("AM.CO.ZA", whole, after);
  ASSERT_EQ(said.size(), 1u) << Joined(said);
  const std::string start = "The cut was cancelled. The cutter had received ";
  const std::string end =
      " of the job, give or take the 512 bytes its line holds on the way, and may still cut what it "
      "received; nothing more of the job was sent, and the cutter was sent its stop command. To stop "
      "it at once, press the pause or stop key on the cutter, or switch it off.";
  ASSERT_EQ(said[0].rfind(start, 0), 0u) << said[0];
  ASSERT_GT(said[0].size(), start.size() + end.size()) << said[0];
  ASSERT_EQ(said[0].substr(said[0].size() - end.size()), end) << said[0];
  const uint64_t count = std::strtoull(said[0].c_str() + start.size(), nullptr, 10);
  EXPECT_GE(count, deliveredAtClick);
  EXPECT_LE(count, deliveredAtClick + kSerialInFlightBytes);
  EXPECT_LE(count + stop.size(), after.size());
  ExpectWholeCommandsThenTheStop("AM.CO.ZA", whole, after, stop, false);
}

// The print-and-cut wizard of the generic HP-GL model on a serial line: Next sends the head to the
// first mark of the marks around the design of the project being cut, the same place whether or
// not the mat showed the marks before (showing them builds them); Cancel ends the session with the
// head sent home, in the command language of the model's plot files ("PU0,0;" before the footer),
// and with nothing else after it.
TEST_F(CutOverSerialLine, CancelInThePrintAndCutWizardSendsTheHeadHomeInHpgl)
{
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  std::string unshown, shown;
  {
    Peer peer(pty, nullptr);
    // The line is the cutter's once a cut went over it.
    CutOverTheLine(pty.SlavePath());
    for (std::string* bytes : {&unshown, &shown})
    {
      if (bytes == &shown)
      {
        ApplicationSettings().SetBool("doc_show_reg_marks", true);
        Workspace()->RedrawMat(0);
        uitest::Flush();
        MatView()->grab();
      }
      const size_t cut = peer.Received().size();
      bool done = false;
      WhenShown("CDVNS_VrimHpglPrint2CutWindowController", [&] {
        uitest::Click("bNxt");
        uitest::Click("not!");
        done = true;
      });
      ASSERT_TRUE(Choose("mP2c"));
      ASSERT_TRUE(uitest::RunUntil([&] { return done && GetInnermostModalController() == nullptr; },
                                   "the end of the cut and the close of its windows"));
      ASSERT_TRUE(uitest::RunUntil([&] { return peer.Received().size() > cut && peer.Received().back() == '@'; },
                                   "the arrival of the machine's \"@\" at the end of the stream"));
      *bytes = peer.Received().substr(cut);
    }
  }
  ApplicationSettings().SetBool("doc_show_reg_marks", false);
  // The marks surround the square.
  CDV_VrimRegMarksBase* marks = GetCurrentCutter() ? GetCurrentCutter()->GetRegMarks() : nullptr;
  ASSERT_NE(marks, nullptr);
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  EXPECT_TRUE(left < 2 && top < 2 && right > 4 && bottom > 4)
      << "marked " << left << ", " << top << " to " << right << ", " << bottom;
  EXPECT_EQ(unshown, shown);
  EXPECT_EQ(unshown.rfind("IN;PA;SP1;PU", 0), 0u) << unshown;
  EXPECT_EQ(unshown.find("PU0,0;"), unshown.size() - std::string("PU0,0;!PG;@;@").size()) << unshown;
  EXPECT_NE(unshown.rfind("IN;PA;SP1;PU0,0;", 0), 0u) << "the head went to the origin, not to the first mark";
}

// The print-and-cut wizard of the generic HP-GL model on a serial line tells the truth about the
// connection: "No cutter connected" until Next opens the line, then that the line is open (the
// machine sends nothing back on it, so nothing proves a cutter is there); a click on the pad's up
// arrow then moves the head over the line (a pen-up move along the device's x axis).
TEST_F(CutOverSerialLine, ThePrintAndCutWizardSaysTheLineIsOpenOnceNextOpensIt)
{
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  std::string before, after, jog;
  {
    Peer peer(pty, nullptr);
    CutOverTheLine(pty.SlavePath());
    bool done = false;
    size_t sent = 0;
    WhenShown("CDVNS_VrimHpglPrint2CutWindowController", [&] {
      auto readout = [] {
        auto* label = qobject_cast<QLabel*>(Tagged("sPos"));
        return label ? label->text().toStdString() : std::string("<none>");
      };
      before = readout();
      sent = peer.Received().size();
      uitest::Click("bNxt");
      after = readout();
      ASSERT_TRUE(uitest::RunUntil([&] { return peer.Received().find("PU", sent) != std::string::npos; },
                                   "the arrival of a \"PU\" at the machine"));
      uitest::Flush();
      sent = peer.Received().size();
      QWidget* pad = Tagged("uDir");
      ASSERT_NE(pad, nullptr);
      QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(80, 22));
      ASSERT_TRUE(
          uitest::RunUntil([&] { return peer.Received().size() > sent; }, "the arrival of more bytes at the machine"));
      QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(80, 22));
      jog = peer.Received().substr(sent);
      uitest::Click("not!");
      done = true;
    });
    ASSERT_TRUE(Choose("mP2c"));
    ASSERT_TRUE(uitest::RunUntil([&] { return done && GetInnermostModalController() == nullptr; },
                                 "the end of the cut and the close of its windows"));
  }
  EXPECT_EQ(before, "No cutter connected");
  EXPECT_EQ(after, "Line to the cutter open");
  EXPECT_NE(jog.find("PU"), std::string::npos) << jog;
}

// A design that holds nothing to cut (a text of blanks: an object with no outline) is refused by
// the cut window: Cut says "There is nothing to cut.", the window stays for the user to change the
// design or cancel, and the machine gets no byte. Families of every kind of line: the plain
// languages, the handshakes, the frames.
struct EmptyDesignFamily
{
  const char* name;
  const char* brand;
  const char* model;
  Peer::Answer answer;
};

class EmptyDesign : public CutOverSerialLine, public ::testing::WithParamInterface<EmptyDesignFamily>
{
};

TEST_P(EmptyDesign, CutSaysThereIsNothingToCutAndSendsNoByte)
{
  const EmptyDesignFamily& f = GetParam();
  AddCutterNotesClosed(f.brand, f.model);
  ASSERT_NE(TypeText(kDV_ToolText, 3, 3, "   "), nullptr);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  Peer peer(pty, f.answer);
  LineAlerts presenter;
  SetAlertPresenter(&presenter);
  bool cut = false, windowStayed = false;
  WhenShown(kVrimCutSettingsWindowClass, [&] {
    ASSERT_TRUE(ChooseEntry("mCnT", "Serial (COM)"));
    Type("ePrt", pty.SlavePath().c_str());
    cut = uitest::Click("bCut");
    CDVNS_WindowController* controller = GetInnermostModalController();
    windowStayed = controller != nullptr && controller->GetClassName().toStdString() == kVrimCutSettingsWindowClass;
    uitest::Click("not!");
  });
  EXPECT_TRUE(Choose("zUvo"));
  EXPECT_TRUE(uitest::RunUntil([] { return GetInnermostModalController() == nullptr; }, "the close of every window"));
  SetAlertPresenter(nullptr);
  EXPECT_TRUE(cut);
  EXPECT_TRUE(windowStayed);
  EXPECT_EQ(presenter.m_vMessages, (std::vector<std::string>{"There is nothing to cut."}));
  EXPECT_EQ(peer.ReceivedAll(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Families, EmptyDesign,
    ::testing::Values(EmptyDesignFamily{"Hpgl", "AM.CO.ZA", "AM-Generic HPGL", nullptr},
                      EmptyDesignFamily{"Gpgl", "Graphtec", "CE-6000", nullptr},
                      EmptyDesignFamily{"Gcode", "ZUMBrA", nullptr, ZumbraAnswers},
                      EmptyDesignFamily{"Ecraft", "Craftwell eCraft", nullptr, EcraftAnswers},
                      EmptyDesignFamily{"Pazzles", "Pazzles Inspiration", nullptr, PazzlesAnswers}),
    [](const ::testing::TestParamInfo<EmptyDesignFamily>& info) { return std::string(info.param.name); });

// Every family of the catalogue, given a job that holds nothing to cut (no object at all, or only
// an object without an outline), runs it as the cut runner does and ends with the failure the user
// reads as "There is nothing to cut.", before anything is sent: its plot file (where a family's
// whole output goes) is never made.
TEST_F(CutOverSerialLine, EveryFamilyGivenAnEmptyJobSaysSoAndSendsNoByte)
{
  CDV_VrimCutterList* catalogue = GetCutterSelection(kVrimSupportedCutterList);
  ASSERT_NE(catalogue, nullptr);
  CDV_VrimObject* blanks = TypeText(kDV_ToolText, 3, 3, "   ");
  ASSERT_NE(blanks, nullptr);
  EXPECT_EQ(GetDeviceErrorMessage(kVrimDeviceNoShapeToSend).textId, kVrimStringNothingToCut);
  vrimtest::TempDir dir;
  size_t families = 0;
  for (CDV_VrimCutter* cutter : catalogue->m_vecCutters)
  {
    std::unique_ptr<CDV_VrimDevice> device(cutter ? cutter->CreateDevice() : nullptr);
    CDV_VrimCutterSettings* run = cutter ? cutter->GetCurrentSettings() : nullptr;
    if (!device || !run)
      continue;
    ++families;
    for (const bool withBlanks : {false, true})
    {
      SCOPED_TRACE(std::string(cutter->GetKey().GetBuffer()) + (withBlanks ? ", a text of blanks" : ", no object"));
      const std::string file = dir.File("job-" + std::to_string(families) + (withBlanks ? "b" : "e") + ".plt");
      const CDV_Path output(file.c_str());
      device->SetOutputFile(&output);
      CDV_VrimCutJobList jobs;
      auto* job = new CDV_VrimCutJob(0);
      if (withBlanks)
        job->m_vObjects.push_back(blanks);
      jobs.AddJob(job);
      run->m_pRunDocument = Workspace()->GetDocument();
      run->m_pRunJob = job;
      run->m_pRunJobList = &jobs;
      EXPECT_FALSE(device->RunJob(run, nullptr));
      EXPECT_EQ(device->m_nLastError, kVrimDeviceNoShapeToSend);
      run->m_pRunDocument = run->m_pRunJob = run->m_pRunJobList = nullptr;
      device->Close();
      // Nothing was written: not even the header, set-up or park of the family.
      EXPECT_FALSE(std::filesystem::exists(file));
    }
  }
  EXPECT_GT(families, 100u);
}

// A design twice the mat's width cut in 2 by 2 tiles over the line, to families whose machines
// have their origins at different corners of the mat: rectangles over 22 by 8 inches (two across
// each seam), the page's tiles laid out in two even columns and rows, "Cut tiles" ticked, the cut
// mode as shown on the mat, no blade offset. Each tile is a job of its own (the colour-job window
// before each is answered with Cut, and its preview shows the tile's part at the mat's origin, as
// it is cut): every point the machine receives lies on the 12-inch mat, each tile's outlines lie
// inside its rectangle moved to 3/32 inch in from the mat's corner (every tile alike), and moved
// back by their tiles' corners the cut
// outlines cover the design's rectangles exactly: each rectangle is cut whole, in one piece or in
// the pieces the seams cut it into.
class TilesOverTheLine : public CutOverSerialLine, public ::testing::WithParamInterface<Family>
{
};

// The jobs of a stream, each from a start of a job (what the language begins a job with) to the
// next.
std::vector<std::string> SplitJobs(const std::string& bytes, const std::string& start)
{
  std::vector<std::string> jobs;
  for (size_t at = bytes.find(start); at != std::string::npos;)
  {
    const size_t next = bytes.find(start, at + start.size());
    jobs.push_back(bytes.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return jobs;
}

TEST_P(TilesOverTheLine, EachTileArrivesWholeOnTheMatAndTheTilesMakeTheDesign)
{
  const Family& f = GetParam();
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterNotesClosed(f.brand, f.model);
  const std::vector<Box> design = {{1, 1, 5, 3}, {9, 2, 15, 4},  {18, 1, 22, 3},
                                   {2, 6, 6, 9}, {10, 4, 14, 8}, {19, 6, 23, 9}};
  const double u = GetUnitsPerInch();
  for (const Box& b : design)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{b.minX * u, b.minY * u, b.maxX * u, b.maxY * u});
    shape->RecomputeBoundsFromPaths();
    ASSERT_TRUE(Page()->AddObject(shape, 0, nullptr));
  }
  CDV_VrimTileSet& tiles = Page()->m_tiles;
  ASSERT_TRUE(tiles.FitToPage(Page()));
  tiles.SetColEven(2);
  tiles.SetRowEven(2);
  ASSERT_EQ(tiles.GetCount(), 4);
  std::vector<Box> rects;
  for (int64_t i = 0; i < tiles.GetCount(); ++i)
  {
    int64_t r[4];
    tiles.GetTileRectWithOverlap(tiles.GetTile(i), r);
    rects.push_back(Box{r[0] / u, r[1] / u, r[2] / u, r[3] / u});
  }
  // Before each tile's job: the job's preview, then Cut.
  std::vector<Box> previews;
  QTimer jobs;
  jobs.setInterval(5);
  QObject::connect(&jobs, &QTimer::timeout, [&] {
    CDVNS_WindowController* controller = GetInnermostModalController();
    if (controller == nullptr || controller->GetClassName().toStdString() != kVrimColourJobWindowClass)
      return;
    auto* window = dynamic_cast<CDV_VrimCutColorJobDialog*>(controller->m_pCPPDlg);
    DV_REALRECT shown;
    if (window != nullptr && window->m_PreviewData.GetBounds(shown))
      previews.push_back(Box{shown.left, shown.top, shown.right, shown.bottom});
    uitest::Click("bCut");
  });
  jobs.start();
  m_bAsShownOnMat = true;
  std::string bytes;
  {
    Peer peer(pty, f.answer);
    CutOverTheLine(pty.SlavePath(), true);
    bytes = peer.ReceivedAll();
  }
  jobs.stop();
  // The jobs one by one: each starts with the language's "IN;".
  const std::vector<std::string> jobsSent = SplitJobs(bytes, "IN;");
  ASSERT_EQ(jobsSent.size(), rects.size()) << bytes;
  const MachineFrame frame = FrameOf(f.name);
  const double slack = 2 / f.unitsPerInch;
  std::vector<Box> movedBack;
  for (size_t t = 0; t < jobsSent.size(); ++t)
  {
    const double w = rects[t].maxX - rects[t].minX, h = rects[t].maxY - rects[t].minY;
    for (const Outline& outline : f.read(jobsSent[t]))
    {
      Box b;
      for (const Point& machine : outline)
      {
        const Point p = OnTheMat(frame, machine, f.unitsPerInch);
        EXPECT_TRUE(p.x >= -slack && p.y >= -slack && p.x <= 12 + slack && p.y <= 12 + slack)
            << "a point off the mat at (" << p.x << ", " << p.y << ")";
        b.minX = std::min(b.minX, p.x), b.minY = std::min(b.minY, p.y), b.maxX = std::max(b.maxX, p.x),
        b.maxY = std::max(b.maxY, p.y);
      }
      if (outline.size() < 2 || (b.Width() <= 0 && b.Height() <= 0))
        continue;
      // Inside the tile's rectangle, which lies 3/32 inch in from the mat's corner.
      const double room = 3.0 / 32;
      EXPECT_TRUE(b.minX >= room - slack && b.minY >= room - slack && b.maxX <= room + w + slack &&
                  b.maxY <= room + h + slack)
          << "tile " << t + 1 << " cuts past its rectangle: (" << b.minX << ", " << b.minY << ")-(" << b.maxX << ", "
          << b.maxY << ")";
      const double dx = rects[t].minX - room, dy = rects[t].minY - room;
      movedBack.push_back(Box{b.minX + dx, b.minY + dy, b.maxX + dx, b.maxY + dy});
    }
  }
  // Each rectangle of the design is covered by the pieces inside it, edge to edge.
  for (const Box& shape : design)
  {
    double covered = 0;
    for (const Box& piece : movedBack)
    {
      const double w = std::min(piece.maxX, shape.maxX) - std::max(piece.minX, shape.minX);
      const double h = std::min(piece.maxY, shape.maxY) - std::max(piece.minY, shape.minY);
      if (w > slack && h > slack)
      {
        EXPECT_TRUE(piece.minX >= shape.minX - slack && piece.maxX <= shape.maxX + slack &&
                    piece.minY >= shape.minY - slack && piece.maxY <= shape.maxY + slack)
            << "a piece reaches out of the rectangle at (" << shape.minX << ", " << shape.minY << ")";
        covered += w * h;
      }
    }
    EXPECT_NEAR(covered, shape.Width() * shape.Height(), 0.01)
        << "the rectangle at (" << shape.minX << ", " << shape.minY << ") is not cut whole";
  }
  // Each job's preview shows its tile's part where the machine cuts it, inside the mat.
  ASSERT_EQ(previews.size(), 4u);
  for (const Box& shown : previews)
    EXPECT_TRUE(shown.minX >= -slack && shown.minY >= -slack && shown.maxX <= 12 && shown.maxY <= 12)
        << "a preview shows the tile at (" << shown.minX << ", " << shown.minY << ")";
}

// Two projects open, and tiles laid out in one of them (Effects > Tiling, two columns, which
// switches its cutting by tiles on): the other project's cut and its print and cut send the
// machine the very bytes they sent before, and each project's cut window shows its own "Cut by
// tiles", ticked only in the tiled one. The first project holds the 2-inch square and the circle;
// the second a bar twice the mat's width; the generic HP-GL model cuts over the line.
TEST_F(CutOverSerialLine, ProjectsKeepTheirOwnCutByTiles)
{
  DrawSquareAndCircle();
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  CDV_VrimDocument* first = Workspace()->GetDocument();
  std::string cutBefore, printBefore, cutAfter, printAfter;
  bool firstTicked = true, secondTicked = false, secondTickedAfter = false;
  {
    Peer peer(pty, nullptr);
    // The bytes a step sends, once the line is quiet after it.
    const auto sent = [&](const std::function<void()>& step) {
      const size_t before = peer.ReceivedAll().size();
      step();
      return peer.ReceivedAll().substr(before);
    };
    cutBefore = sent([&] { CutOverTheLine(pty.SlavePath()); });
    printBefore = sent([&] { PrintAndCutOverTheLine(); });

    NewProjectFromKeys();
    ASSERT_NE(Workspace()->GetDocument(), first);
    CDV_VrimObject* bar = DrawShape(kDV_ToolShapeRect, 1, 1, 3, 2);
    ASSERT_NE(bar, nullptr);
    bar->SetKeepAspectRatio(false, false);
    bar->SetSize(23, 2);
    bar->SetPosition(0.5, 1);
    WhenShown(kVrimTilingWindowClass, [&] {
      EXPECT_TRUE(ChooseEntry("mCol", "Even"));
      EXPECT_TRUE(uitest::EnterText(Tagged("eCol"), "2"));
      uitest::Click("ok  ");
    });
    ASSERT_TRUE(Choose("mOTl"));
    ASSERT_EQ(Page()->m_tiles.GetCount(), 2);
    secondTicked = CutWindowShowsTilesTicked();

    // Back to the first project from the Window menu.
    QAction* item = uitest::FindMenuItem(m_delegate->window()->menuBar(), 4000);
    ASSERT_NE(item, nullptr);
    item->trigger();
    uitest::Flush();
    ASSERT_EQ(Workspace()->GetDocument(), first);
    m_bTilesAsTheyAre = true;
    cutAfter = sent([&] { CutOverTheLine(pty.SlavePath()); });
    firstTicked = m_bTilesTicked;
    printAfter = sent([&] { PrintAndCutOverTheLine(); });

    QAction* second = uitest::FindMenuItem(m_delegate->window()->menuBar(), 4001);
    ASSERT_NE(second, nullptr);
    second->trigger();
    uitest::Flush();
    ASSERT_NE(Workspace()->GetDocument(), first);
    secondTickedAfter = CutWindowShowsTilesTicked();
  }
  EXPECT_TRUE(secondTicked);
  EXPECT_TRUE(secondTickedAfter);
  EXPECT_FALSE(firstTicked);
  // The square's 2 inches: 2000 units of the model.
  EXPECT_NE(cutBefore.find("PD"), std::string::npos) << cutBefore;
  EXPECT_NE(printBefore.find("PD"), std::string::npos) << printBefore;
  EXPECT_EQ(cutAfter, cutBefore);
  EXPECT_EQ(printAfter, printBefore);
}

// A design wider than the mat cut by tiles from the Tiles tab, as a new user does: two bars from
// end to end, a circle and a triangle across the seams, on a page whose tiles are still the one
// tile the Tiles tab first fits over the design. Ticking "Cut by tiles" lays out as many even
// columns as the design needs for every tile to fit the 12-inch cut area with room at its edges
// (3 for a design twice the mat's width, 2 for one and a half times), and says nothing of tiles
// too large. Cut to the plot-file model (Save to File) and over the line to two families whose
// machines have their origins at other corners, with the model's blade offset, every point of
// every tile lies inside the cut area, off its edges; no cut runs along an edge of the cut area
// (the design has none there: a tile pressed against the edge, or cut along it, would); and put
// back by their tiles, the tiles' cuts fill what the design fills (IoU at least 0.98).
struct TilesFitCase
{
  const char* name;
  Family family;
  bool toFile;           // Save to File rather than over the line
  const char* jobStart;  // what each tile's job sent over the line starts with
  double factor;         // the design's width in mat widths
  int64_t tiles;         // the columns the Tiles tab lays out
  double circleX;        // the circle's centre, on a seam
  double triangleLeft;   // the triangle's box, 4 inches wide
};

class TilesFitTheCutArea : public CutOverSerialLine, public ::testing::WithParamInterface<TilesFitCase>
{
};

// Every even-odd filled outline (closed back to its start) over a grid of cells of 1/40 inch, as
// a set of cells.
std::vector<uint8_t> FillOutlines(const std::vector<Outline>& outlines, int width, int height, double cell)
{
  std::vector<uint8_t> grid(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (const Outline& o : outlines)
  {
    if (o.size() < 3)
      continue;
    for (int row = 0; row < height; ++row)
    {
      const double y = (row + 0.5) * cell;
      std::vector<double> xs;
      for (size_t i = 0; i < o.size(); ++i)
      {
        const Point& a = o[i];
        const Point& b = o[(i + 1) % o.size()];
        if ((a.y <= y) != (b.y <= y))
          xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2)
        for (int col = std::max(0, static_cast<int>(std::ceil(xs[k] / cell - 0.5)));
             col < width && (col + 0.5) * cell <= xs[k + 1]; ++col)
          grid[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] = 1;
    }
  }
  return grid;
}

TEST_P(TilesFitTheCutArea, EveryTileFitsAndTheTilesMakeTheDesign)
{
  const TilesFitCase& c = GetParam();
  const Family& f = c.family;
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterNotesClosed(f.brand, f.model);
  const double width = 12 * c.factor;
  const std::vector<Box> bars = {{0.25, 0.5, width - 0.25, 1.2}, {0.5, 7.0, width - 0.5, 7.8}};
  const double u = GetUnitsPerInch();
  for (const Box& b : bars)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{b.minX * u, b.minY * u, b.maxX * u, b.maxY * u});
    shape->RecomputeBoundsFromPaths();
    ASSERT_TRUE(Page()->AddObject(shape, 0, nullptr));
  }
  const Box circle{c.circleX - 1.5, 2.5, c.circleX + 1.5, 5.5};
  const Box triangle{c.triangleLeft, 2.5, c.triangleLeft + 4, 6};
  for (const auto& [tool, box] :
       {std::make_pair(kDV_ToolShapeCircle, circle), std::make_pair(kDV_ToolShapeTriangle, triangle)})
  {
    CDV_VrimObject* shape = DrawShape(tool, 2, 2, 4, 4);
    ASSERT_NE(shape, nullptr);
    shape->SetKeepAspectRatio(false, false);
    shape->SetSize(box.Width(), box.Height());
    shape->SetPosition(box.minX, box.minY);
  }
  double area[4];
  Workspace()->GetDocument()->GetOrientedCutArea(area);

  // What the Tiles tab shows once "Cut by tiles" is ticked.
  int64_t shownTiles = 0;
  std::string said = "(no window)";
  std::vector<Box> rects;
  const auto readTiles = [&] {
    const CDV_VrimTileSet& tiles = Page()->m_tiles;
    shownTiles = tiles.GetCount();
    rects.clear();
    for (int64_t i = 0; i < tiles.GetCount(); ++i)
    {
      int64_t r[4];
      tiles.GetTileRectWithOverlap(tiles.GetTile(i), r);
      rects.push_back(Box{r[0] / u, r[1] / u, r[2] / u, r[3] / u});
    }
    auto* fit = qobject_cast<QLabel*>(Tagged("sTfi"));
    said = fit == nullptr ? "(no sTfi)" : fit->isHidden() ? "" : fit->text().toStdString();
  };
  // The jobs, one per tile, each as the outlines it cut.
  std::vector<std::string> jobs;
  if (c.toFile)
  {
    const vrimtest::TempDir dir;
    bool saved = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      auto* tiles = qobject_cast<QAbstractButton*>(Tagged("cTil"));
      ASSERT_NE(tiles, nullptr);
      if (!tiles->isChecked())
        tiles->click();
      readTiles();
      WhenShown(kVrimSaveCutWindowClass, [&] {
        auto* save = dynamic_cast<CDV_VrimCutterSaveCutDialog*>(GetInnermostModalController()->m_pCPPDlg);
        ASSERT_NE(save, nullptr);
        save->SetChosenFolder(CDV_Path(dir.File("")));
        save->m_editName.SetText("tiles.plt", false);
        uitest::Click("ok  ");
        saved = true;
      });
      uitest::Click("bSav");
    });
    LineAlerts presenter;
    SetAlertPresenter(&presenter);
    ASSERT_TRUE(Choose("zUvo"));
    ASSERT_TRUE(uitest::RunUntil([&] { return saved && GetInnermostModalController() == nullptr; }));
    SetAlertPresenter(nullptr);
    // The files by their tiles' numbers ("tiles_J1 Tile 1.plt", ...).
    for (int64_t t = 1; t <= shownTiles; ++t)
      jobs.push_back(
          vrimtest::ReadBytes(dir.File("tiles_J" + std::to_string(t) + " Tile " + std::to_string(t) + ".plt")));
  }
  else
  {
    QTimer next;
    next.setInterval(5);
    QObject::connect(&next, &QTimer::timeout, [&] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      if (controller != nullptr && controller->GetClassName().toStdString() == kVrimColourJobWindowClass)
        uitest::Click("bCut");
    });
    next.start();
    m_bModelBladeOffset = true;
    m_bAsShownOnMat = true;
    m_AtTheCutWindow = readTiles;
    std::string bytes;
    {
      Peer peer(pty, f.answer);
      CutOverTheLine(pty.SlavePath(), true);
      bytes = peer.ReceivedAll();
    }
    next.stop();
    jobs = SplitJobs(bytes, c.jobStart);
  }
  EXPECT_EQ(shownTiles, c.tiles);
  EXPECT_EQ(said, "");
  ASSERT_EQ(jobs.size(), static_cast<size_t>(c.tiles));

  const MachineFrame frame = FrameOf(f.name);
  const double room = 3.0 / 32;
  const double edge = 0.02;  // nearer an edge than this is on it
  std::vector<Outline> movedBack;
  for (size_t t = 0; t < jobs.size(); ++t)
  {
    SCOPED_TRACE("tile " + std::to_string(t + 1));
    size_t points = 0, runs = 0;
    for (const Outline& outline : f.read(jobs[t]))
    {
      if (outline.size() < 2)
        continue;  // a move alone, the head's way home
      Outline mat, back;
      for (const Point& machine : outline)
      {
        const Point p = OnTheMat(frame, machine, f.unitsPerInch);
        ++points;
        EXPECT_TRUE(p.x >= area[0] + edge && p.y >= area[1] + edge && p.x <= area[2] - edge && p.y <= area[3] - edge)
            << "a point on or past the cut area's edge at (" << p.x << ", " << p.y << ")";
        mat.push_back(p);
        back.push_back(Point{p.x - room + rects[t].minX, p.y - room + rects[t].minY});
      }
      for (size_t i = 0; i + 1 < mat.size(); ++i)
      {
        const Point& a = mat[i];
        const Point& b = mat[i + 1];
        if (std::hypot(b.x - a.x, b.y - a.y) < 1e-6)
          continue;
        ++runs;
        const bool alongEdge = (std::abs(a.x - area[0]) < edge && std::abs(b.x - area[0]) < edge) ||
                               (std::abs(a.x - area[2]) < edge && std::abs(b.x - area[2]) < edge) ||
                               (std::abs(a.y - area[1]) < edge && std::abs(b.y - area[1]) < edge) ||
                               (std::abs(a.y - area[3]) < edge && std::abs(b.y - area[3]) < edge);
        EXPECT_FALSE(alongEdge) << "a cut along the cut area's edge from (" << a.x << ", " << a.y << ") to (" << b.x
                                << ", " << b.y << ")";
      }
      movedBack.push_back(back);
    }
    EXPECT_GT(points, 0u);
    EXPECT_GT(runs, 0u);
  }
  // The design and the tiles' cuts put back, cell by cell.
  const double cell = 1.0 / 40;
  const int columns = static_cast<int>(std::ceil(width / cell)), rows = static_cast<int>(std::ceil(9 / cell));
  std::vector<Outline> design;
  for (const Box& b : bars)
    design.push_back({{b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {b.minX, b.maxY}});
  Outline round;
  for (int k = 0; k < 720; ++k)
  {
    const double a = k * 3.14159265358979323846 / 360;
    round.push_back({circle.CentreX() + 1.5 * std::cos(a), circle.CentreY() + 1.5 * std::sin(a)});
  }
  design.push_back(round);
  design.push_back(
      {{triangle.minX, triangle.maxY}, {triangle.CentreX(), triangle.minY}, {triangle.maxX, triangle.maxY}});
  const std::vector<uint8_t> want = FillOutlines(design, columns, rows, cell);
  const std::vector<uint8_t> got = FillOutlines(movedBack, columns, rows, cell);
  size_t both = 0, either = 0;
  for (size_t i = 0; i < want.size(); ++i)
  {
    both += want[i] && got[i] ? 1 : 0;
    either += want[i] || got[i] ? 1 : 0;
  }
  ASSERT_GT(either, 0u);
  EXPECT_GE(static_cast<double>(both) / static_cast<double>(either), 0.98) << both << " of " << either << " cells";
}

const Family kTilesToFile{"Hpgl", "AM.CO.ZA", "AM-Generic HPGL", 1000, 0, ReadHpgl, nullptr};
const Family kTilesOverCammGl{"CammGlInItsWrapper", "Roland", "GX-24", 1016, 0, ReadHpgl, nullptr};
const Family kTilesOverGcode{"GcodeOfZumbra", "ZUMBrA", nullptr, 2540, 0, ReadGcode, ZumbraAnswers};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Designs, TilesFitTheCutArea,
    ::testing::Values(TilesFitCase{"PlotFileTwice", kTilesToFile, true, "IN;", 2, 3, 8, 14},
                      TilesFitCase{"PlotFileOneAndAHalf", kTilesToFile, true, "IN;", 1.5, 2, 9, 4},
                      TilesFitCase{"CammGlTwice", kTilesOverCammGl, false, "IN;", 2, 3, 8, 14},
                      TilesFitCase{"CammGlOneAndAHalf", kTilesOverCammGl, false, "IN;", 1.5, 2, 9, 4},
                      TilesFitCase{"GcodeTwice", kTilesOverGcode, false, "HPX\n", 2, 3, 8, 14},
                      TilesFitCase{"GcodeOneAndAHalf", kTilesOverGcode, false, "HPX\n", 1.5, 2, 9, 4}),
    [](const ::testing::TestParamInfo<TilesFitCase>& info) { return std::string(info.param.name); });
// clang-format on

INSTANTIATE_TEST_SUITE_P(Origins, TilesOverTheLine,
                         ::testing::Values(Family{"Hpgl", "AM.CO.ZA", "AM-Generic HPGL", 1000, 0, ReadHpgl, nullptr},
                                           Family{"CammGlInItsWrapper", "Roland", "GX-24", 1016, 0, ReadHpgl, nullptr},
                                           Family{"LikCutMatAndProgress", "Likcut", nullptr, 1016, 0, ReadHpgl,
                                                  LikCutAnswers}),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// Answers that come together in one write, or a byte at a time, over a pseudo-terminal: the
// design arrives whole as with answers that come apart, and no wait waits for an answer that
// already came (the ready report a LikCut machine sent with its paper report is not waited for
// through the 10 s a silent machine gets).
struct TogetherCase
{
  const char* name;
  const char* brand;
  std::vector<Outline> (*read)(const std::string&);
  Peer::Answer answer;
  uint64_t withinMs;  // on the line's clock, from Cut to the window's end
};

class AnswersOverTheLine : public CutOverSerialLine, public ::testing::WithParamInterface<TogetherCase>
{
};

TEST_P(AnswersOverTheLine, AreReadAsAnswersThatComeApart)
{
  const TogetherCase& c = GetParam();
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterNotesClosed(c.brand, nullptr);
  CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  shape->SetSize(2, 2);
  shape->SetPosition(2, 2);
  RunWatch watch;
  std::vector<std::string> said;
  std::string bytes;
  {
    Peer peer(pty, c.answer);
    said = CutOverTheLine(pty.SlavePath(), false, &watch);
    bytes = peer.ReceivedAll();
  }
  // A bare pseudo-terminal tells nothing of what its reader took: the words say so.
  EXPECT_EQ(said, (std::vector<std::string>{kHandedToTheLine})) << bytes;
  EXPECT_EQ(CutBoxes(c.read(bytes)).size(), 1u) << bytes;
  EXPECT_EQ(m_strDoneSaid, kJobHandedToTheLine);
  ASSERT_GT(watch.endedAt, watch.cutAt);
  EXPECT_LT(watch.endedAt - watch.cutAt, c.withinMs) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Families, AnswersOverTheLine,
    ::testing::Values(TogetherCase{"ZumbraHomingInOneWrite", "ZUMBrA", ReadGcode, ZumbraAnswersTogether, 10000},
                      TogetherCase{"ZumbraByteByByte", "ZUMBrA", ReadGcode, ZumbraAnswersByteByByte, 10000},
                      TogetherCase{"LikCutPaperAndReadyInOneWrite", "Likcut", ReadHpgl, LikCutAnswersTogether, 5000},
                      TogetherCase{"LikCutByteByByte", "Likcut", ReadHpgl, LikCutAnswersByteByByte, 10000}),
    [](const ::testing::TestParamInfo<TogetherCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace cut_over_serial_line_test

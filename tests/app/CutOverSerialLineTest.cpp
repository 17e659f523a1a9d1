// A cut over a serial line for each protocol family, as a user makes it: the cutter manager adds
// the model, a 2-inch square and a 1-inch circle are drawn, Ctrl+K opens the cut window, the
// connection is "Serial (COM)" with a pseudo-terminal's path typed in, and Cut. A small peer on
// the far side of the line plays the machine: it answers what the family's machine answers (status,
// handshakes, acknowledgements) or keeps silent. The bytes it received are read back into outlines
// in the family's units (HP-GL and its dialects, GPGL, G-code, the Ecraft frames, the Pazzles
// packets) and compared with the design: the square's and the circle's sizes, and the distance
// between them, within one device unit (and the blade offset's loops where the window keeps an
// offset). A machine that does not answer gets nothing and the window says why instead of "sent".
// The table covers every family whose cut window offers a serial line, and those whose machine sits
// behind a USB-serial adapter, which the window offers on a named line too. Test Connection says
// how far the family's test moves the head, as far as the bytes on the line move it.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DesignFixture.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "cutters/CDV_VrimCutterList.h"
#include "foundation/CDV_Sleeper.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "support/PtyPair.h"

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

// The machine on the far side of the line: reads all it is sent and answers what `answer` gives
// for what it has read so far (nothing: it keeps silent).
class Peer
{
public:
  // What the machine answers to the bytes that just came: at once, and a second later (as a
  // machine that reports the end of its homing does); empty texts send nothing.
  struct Reply
  {
    std::string now, later;
  };
  using Answer = std::function<Reply(const std::string& fresh)>;
  Peer(vrimtest::PtyPair& pty, Answer answer) : m_Pty(pty), m_Answer(std::move(answer))
  {
    m_Thread = std::thread([this] { Run(); });
  }
  ~Peer()
  {
    m_bStop = true;
    m_Thread.join();
  }
  std::string Received()
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Received;
  }

private:
  void Run()
  {
    std::string later;
    auto due = std::chrono::steady_clock::now();
    while (!m_bStop)
    {
      if (!later.empty() && std::chrono::steady_clock::now() >= due)
      {
        Send(later);
        later.clear();
      }
      pollfd entry{m_Pty.Master(), POLLIN, 0};
      if (poll(&entry, 1, 20) != 1 || (entry.revents & POLLIN) == 0)
        continue;
      char chunk[4096];
      const ssize_t got = read(m_Pty.Master(), chunk, sizeof chunk);
      if (got <= 0)
        continue;
      {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Received.append(chunk, size_t(got));
      }
      if (!m_Answer)
        continue;
      const Reply reply = m_Answer(std::string(chunk, size_t(got)));
      Send(reply.now);
      if (!reply.later.empty())
      {
        later += reply.later;
        due = std::chrono::steady_clock::now() + std::chrono::seconds(1);
      }
    }
  }
  void Send(const std::string& text)
  {
    if (!text.empty() && write(m_Pty.Master(), text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      ADD_FAILURE() << "the peer could not answer";
  }

  vrimtest::PtyPair& m_Pty;
  Answer m_Answer;
  std::mutex m_Mutex;
  std::string m_Received;
  std::atomic<bool> m_bStop{false};
  std::thread m_Thread;
};

const char* const kSent = "The cut data was sent to the cutter.";

struct Family
{
  const char* name;   // the run's name
  const char* brand;  // the cutter manager's entry
  const char* model;  // its model, or null for the first
  double unitsPerInch;
  double bladeOffset;  // in the family's units, where the window keeps the blade offset
  std::vector<Outline> (*read)(const std::string&);
  Peer::Answer answer;  // the machine's answers on the line
  // What the window says at the end; a machine that does not answer gets no design.
  const char* said = kSent;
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

// The Vevor Smart machines answer the status query "TB42;" with their state: the material loaded.
Peer::Reply VevorSmartAnswers(const std::string& fresh)
{
  Peer::Reply reply;
  if (fresh.find("TB42;") != std::string::npos)
    reply.now = "LOADSUCCESS";
  return reply;
}

// The clock of the runs: pauses return at once and move the time on, and the time a read of the
// line spends waiting for a byte counts as well, so that a wait for an answer that never comes
// ends after its own length of reads rather than after as many reads as it has pauses.
class LineClock : public CDV_Sleeper
{
public:
  void Sleep(uint64_t milliseconds) override { m_nSlept += milliseconds; }
  uint64_t NowMs() override { return m_Steady.NowMs() + m_nSlept; }

private:
  CDV_SteadySleeper m_Steady;
  std::atomic<uint64_t> m_nSlept{0};
};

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
    return again && alert.escapeButton >= 0 ? alert.escapeButton : 0;
  }
  std::vector<std::string> m_vMessages;
};

class CutOverSerialLine : public apptest::DesignFixture
{
protected:
  void SetUp() override
  {
    SetSleeper(&m_Clock);
    DesignFixture::SetUp();
  }
  void TearDown() override
  {
    DesignFixture::TearDown();
    SetSleeper(nullptr);
    // The window keeps "Cut tiles" for the next cut: the next run starts without.
    ApplicationSettings().SetBool("cuttiles", false);
  }
  static void Type(const char* tag, const char* text) { uitest::EnterText(Tagged(tag), text); }
  // Ctrl+K, "Serial (COM)" with the line's path, no blade offset and no overcut, Cut; the progress
  // window is ended once the line may be let go. The messages shown on the way.
  std::vector<std::string> CutOverTheLine(const std::string& path, bool tiles = false)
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
      if (cutTiles && cutTiles->isChecked() != tiles)
        cutTiles->click();
      Type("ePrt", path.c_str());
      Type("eBof", "0");
      Type("eOvr", "0");
      cut = uitest::Click("bCut");
    });
    // A serial line keeps the connection until the user ends it in the progress window.
    const uitest::ClicksWhenEnabled done(kVrimProgressWindowClass, "bDon");
    // A machine that was not found is told in a window of its own: its text noted, the window
    // closed.
    QTimer notFound;
    notFound.setInterval(5);
    QObject::connect(&notFound, &QTimer::timeout, [&presenter] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      if (controller == nullptr || controller->GetClassName().toStdString() != kVrimCutterNotFoundWindowClass)
        return;
      auto* text = qobject_cast<QLabel*>(Tagged("sMsg"));
      presenter.m_vMessages.push_back(text ? text->text().toStdString() : "(cutter not found)");
      uitest::Click("ok  ");
    });
    notFound.start();
    EXPECT_TRUE(Choose("zUvo"));
    // A machine that does not answer is waited for as long as the family waits: up to a minute.
    const auto ended = [&] { return cut && GetInnermostModalController() == nullptr; };
    for (int i = 0; i < 3 && !ended(); ++i)
      uitest::RunUntil(ended);
    EXPECT_TRUE(ended());
    uitest::Flush();
    SetAlertPresenter(nullptr);
    EXPECT_TRUE(cut);
    return presenter.m_vMessages;
  }

  LineClock m_Clock;
};

std::string Joined(const std::vector<std::string>& texts)
{
  std::string all;
  for (const std::string& t : texts)
    all += t + "\n";
  return all;
}

// The families of the table, one run each: the square from (2, 2) to (4, 4) and the circle from
// (6, 3) to (7, 4), 4.0311 inches between their centres.
class EveryFamily : public CutOverSerialLine, public ::testing::WithParamInterface<Family>
{
};

TEST_P(EveryFamily, ReceivesTheDesignWholeOverASerialLine)
{
  const Family& f = GetParam();
  const double apart = std::hypot(6.5 - 3, 3.5 - 3);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  {
    // Some brands' notes show as the cutter is added: read and closed.
    LineAlerts notes;
    SetAlertPresenter(&notes);
    AddCutterFromManager(f.brand, f.model);
    SetAlertPresenter(nullptr);
  }
  // The shapes drawn with the cutter chosen, then sized and placed exactly.
  for (CDV_VrimObject* shape : {DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4), DrawShape(kDV_ToolShapeCircle, 6, 3, 7, 4)})
  {
    const bool square = shape->GetBounds().maxX < 5 * 96;
    shape->SetSize(square ? 2 : 1, square ? 2 : 1);
    shape->SetPosition(square ? 2 : 6, square ? 2 : 3);
  }
  std::vector<std::string> said;
  std::string bytes;
  {
    Peer peer(pty, f.answer);
    said = CutOverTheLine(pty.SlavePath(), f.tiles);
    bytes = peer.Received();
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
}

const char* const kNoMat = "The cutter reports that no mat is loaded.";
// Code 13, the Ecraft handshake's failure, in the device error table.
const char* const kHandshakeFailed = "The material is too small for this design.";

INSTANTIATE_TEST_SUITE_P(
    Families, EveryFamily,
    ::testing::Values(
        Family{"Hpgl", "AM.CO.ZA", "AM-Generic HPGL", 1000, 0, ReadHpgl, nullptr},
        Family{"CammGlInItsWrapper", "Roland", "GX-24", 1016, 0, ReadHpgl, nullptr},
        // The window has no blade offset field: the 0.3 mm offset of the model loops at corners.
        Family{"HpglOfVzk", "VZK", "KM24", 1016, 12, ReadHpgl, nullptr},
        Family{"GpglOfGraphtec", "Graphtec", "CE-6000", 254, 0, ReadGpgl, nullptr},
        // As a tester cut: "Cut tiles" ticked, the job's copies of the shapes (their
        // parts inside the tile) are what goes, not the shapes the job names.
        Family{"GpglOfGraphtecCutInTiles", "Graphtec", "CE-6000", 254, 0, ReadGpgl, nullptr, kSent, true, true},
        Family{"HpglCutInTiles", "AM.CO.ZA", "AM-Generic HPGL", 1000, 0, ReadHpgl, nullptr, kSent, true, true},
        Family{"GpglOfSsk", "SSK", nullptr, 508, 0, ReadGpgl, nullptr},
        Family{"Dmpl", "Houston Instrument", nullptr, 1000, 0, ReadHpgl, nullptr},
        Family{"HpglOfSkyCut", "SkyCut", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"SingerQueries", "Singer", nullptr, 1016, 0, ReadHpgl, SingerAnswers},
        Family{"SingerMatQueryUnanswered", "Singer", nullptr, 1016, 0, ReadHpgl, nullptr, kNoMat, false},
        Family{"GcodeOfZumbra", "ZUMBrA", nullptr, 2540, 0, ReadGcode, ZumbraAnswers},
        Family{"LikCutMatAndProgress", "Likcut", nullptr, 1016, 0, ReadHpgl, LikCutAnswers},
        Family{"HpglOfMutoh", "Mutoh", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"HpglOfMyCut", "MyCut", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"HpglOfMimaki", "Mimaki", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"DmplOfGerber", "Gerber", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"HpglOfVevor", "Vevor", nullptr, 1016, 0, ReadHpgl, nullptr},
        Family{"HpglOfPelliton", "Pelliton", nullptr, 1016, 0, ReadHpgl, nullptr},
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
        // The handshake unanswered: the run stops with code 13, the failed handshake.
        Family{"EcraftHandshakeUnanswered", "Craftwell eCraft", nullptr, 31.64 * 25.4, 0, ReadEcraft, nullptr,
               kHandshakeFailed, false},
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
    bool closed = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
      EXPECT_TRUE(ChooseEntry("mCnT", "Serial (COM)"));
      Type("ePrt", pty.SlavePath().c_str());
      WhenShown(kVrimTestConnectionConfirmClass, [&] {
        if (auto* text = qobject_cast<QLabel*>(Tagged("sMsg")))
          question = text->text().toStdString();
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
    // The test's bytes have left before it reported.
    bytes = peer.Received();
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

// The print-and-cut wizard of the generic HP-GL model on a serial line: Next sends the head to the
// first mark (the origin, as the design has no marks); Cancel ends the session with the head sent home, in the command language of the
// model's plot files ("PU0,0;" before the footer), and with nothing else after it.
TEST_F(CutOverSerialLine, CancelInThePrintAndCutWizardSendsTheHeadHomeInHpgl)
{
  DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
  vrimtest::PtyPair pty;
  ASSERT_TRUE(pty.IsOpen());
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  std::string bytes;
  {
    Peer peer(pty, nullptr);
    // The line is the cutter's once a cut went over it.
    CutOverTheLine(pty.SlavePath());
    const size_t cut = peer.Received().size();
    bool done = false;
    WhenShown("CDVNS_VrimHpglPrint2CutWindowController", [&] {
      uitest::Click("bNxt");
      uitest::Click("not!");
      done = true;
    });
    ASSERT_TRUE(Choose("mP2c"));
    ASSERT_TRUE(uitest::RunUntil([&] { return done && GetInnermostModalController() == nullptr; }));
    ASSERT_TRUE(uitest::RunUntil([&] { return peer.Received().size() > cut && peer.Received().back() == '@'; }));
    bytes = peer.Received().substr(cut);
  }
  EXPECT_EQ(bytes, "IN;PA;SP1;PU0,0;PU0,0;!PG;@;@");
}

// The print-and-cut wizard of the generic HP-GL model on a serial line tells the truth about the
// connection: "No cutter connected" until Next reaches the cutter, then "Cutter connected"; a
// click on the pad's up arrow then moves the head over the line (a pen-up move along the
// device's x axis).
TEST_F(CutOverSerialLine, ThePrintAndCutWizardSaysTheCutterIsConnectedOnceNextReachesIt)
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
      ASSERT_TRUE(uitest::RunUntil([&] { return peer.Received().find("PU", sent) != std::string::npos; }));
      uitest::Flush();
      sent = peer.Received().size();
      QWidget* pad = Tagged("uDir");
      ASSERT_NE(pad, nullptr);
      QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(80, 22));
      ASSERT_TRUE(uitest::RunUntil([&] { return peer.Received().size() > sent; }));
      QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(80, 22));
      jog = peer.Received().substr(sent);
      uitest::Click("not!");
      done = true;
    });
    ASSERT_TRUE(Choose("mP2c"));
    ASSERT_TRUE(uitest::RunUntil([&] { return done && GetInnermostModalController() == nullptr; }));
  }
  EXPECT_EQ(before, "No cutter connected");
  EXPECT_EQ(after, "Cutter connected");
  EXPECT_NE(jog.find("PU"), std::string::npos) << jog;
}

}  // namespace

}  // namespace cut_over_serial_line_test

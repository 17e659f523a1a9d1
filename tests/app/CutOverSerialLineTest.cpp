// A cut over a serial line for each protocol family, as a user makes it: the cutter manager adds
// the model, a 2-inch square and a 1-inch circle are drawn, Ctrl+K opens the cut window, the
// connection is "Serial (COM)" with a pseudo-terminal's path typed in, and Cut. A small peer on
// the far side of the line plays the machine: it answers what the family's machine answers (status,
// handshakes) or keeps silent. The bytes it received are read back into outlines in the family's
// units and compared with the design: the square's and the circle's sizes, and the distance between
// them, within one device unit.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DesignFixture.h"
#include "cutjob/runner/CDV_VrimProgressDialog.h"
#include "cutters/CDV_VrimCutterList.h"
#include "foundation/CDV_Sleeper.h"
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
  auto take = [&] {
    size_t at = command.find_first_not_of(" \r\n\t");
    if (at != std::string::npos)
    {
      const std::string c = command.substr(at);
      const bool up = c.rfind("PU", 0) == 0 || c[0] == 'U';
      const bool down = c.rfind("PD", 0) == 0 || c[0] == 'D';
      if (up || down)
      {
        const std::vector<double> values = Numbers(c.substr(c[0] == 'P' ? 2 : 1));
        for (size_t i = 0; i + 1 < values.size(); i += 2)
        {
          if (up || outlines.empty())
            outlines.push_back({});
          outlines.back().push_back({values[i], values[i + 1]});
        }
      }
    }
    command.clear();
  };
  for (char c : bytes)
  {
    if (c == ';' || c == ' ' || c == '\n' || c == '\r')
      take();
    else
      command += c;
  }
  take();
  return outlines;
}

// GPGL: commands end with ETX; "M" moves, "D" cuts through its pairs; escape sequences and
// other commands are skipped.
std::vector<Outline> ReadGpgl(const std::string& bytes)
{
  std::vector<Outline> outlines;
  std::string command;
  auto take = [&] {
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
  using Answer = std::function<std::string(const std::string& all, size_t fresh)>;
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
    while (!m_bStop)
    {
      pollfd entry{m_Pty.Master(), POLLIN, 0};
      if (poll(&entry, 1, 20) != 1 || (entry.revents & POLLIN) == 0)
        continue;
      char chunk[4096];
      const ssize_t got = read(m_Pty.Master(), chunk, sizeof chunk);
      if (got <= 0)
        continue;
      std::string all;
      {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Received.append(chunk, size_t(got));
        all = m_Received;
      }
      if (!m_Answer)
        continue;
      const std::string reply = m_Answer(all, size_t(got));
      if (!reply.empty() && write(m_Pty.Master(), reply.data(), reply.size()) < 0)
        continue;
    }
  }

  vrimtest::PtyPair& m_Pty;
  Answer m_Answer;
  std::mutex m_Mutex;
  std::string m_Received;
  std::atomic<bool> m_bStop{false};
  std::thread m_Thread;
};

struct Family
{
  const char* brand;  // the cutter manager's entry
  const char* model;  // its model, or null for the first
  const char* protocol;
  double unitsPerInch;
  double bladeOffset;  // in the family's units, where the window keeps the blade offset
  std::vector<Outline> (*read)(const std::string&);
  Peer::Answer answer;  // the machine's answers on the line
};

class CutOverSerialLine : public apptest::DesignFixture
{
protected:
  void SetUp() override
  {
    DeleteAllCutterListsForTesting();
    SetSleeper(&m_Clock);
    DesignFixture::SetUp();
  }
  void TearDown() override
  {
    DesignFixture::TearDown();
    SetSleeper(nullptr);
    DeleteAllCutterListsForTesting();
  }
  static void Type(const char* tag, const char* text) { uitest::EnterText(Tagged(tag), text); }
  // Ctrl+K, "Serial (COM)" with the line's path, no blade offset and no overcut, Cut; the progress
  // window is ended once the line may be let go. The messages shown on the way.
  std::vector<std::string> CutOverTheLine(const std::string& path)
  {
    apptest::RecordingPresenter presenter;
    SetAlertPresenter(&presenter);
    bool cut = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      EXPECT_TRUE(ChooseEntry("mCnT", "Serial (COM)"));
      Type("ePrt", path.c_str());
      Type("eBof", "0");
      Type("eOvr", "0");
      cut = uitest::Click("bCut");
    });
    // A serial line keeps the connection until the user ends it in the progress window.
    const uitest::ClicksWhenEnabled done(kVrimProgressWindowClass, "bDon");
    EXPECT_TRUE(Choose("zUvo"));
    EXPECT_TRUE(uitest::RunUntil([&] { return cut && GetInnermostModalController() == nullptr; }));
    uitest::Flush();
    SetAlertPresenter(nullptr);
    EXPECT_TRUE(cut);
    return presenter.m_vMessages;
  }

  CDV_VirtualSleeper m_Clock;
};

std::string Joined(const std::vector<std::string>& texts)
{
  std::string all;
  for (const std::string& t : texts)
    all += t + "\n";
  return all;
}

TEST_F(CutOverSerialLine, EveryFamilyReceivesTheDesignWhole)
{
  // The square from (2, 2) to (4, 4), the circle from (6, 3) to (7, 4): 4.0311 inches between
  // their centres.
  const double apart = std::hypot(6.5 - 3, 3.5 - 3);
  const std::vector<Family> families = {
      {"AM.CO.ZA", "AM-Generic HPGL", "HP-GL", 1000, 0, ReadHpgl, nullptr},
      {"Roland", "GX-24", "CAMM-GL in its job wrapper", 1016, 0, ReadHpgl, nullptr},
      // The window has no blade offset field: the 0.3 mm offset of the model loops at the corners.
      {"VZK", "KM24", "HP-GL of VZK", 1016, 12, ReadHpgl, nullptr},
      {"Graphtec", "CE-6000", "GPGL", 254, 0, ReadGpgl, nullptr},
  };
  for (const Family& f : families)
  {
    SCOPED_TRACE(std::string(f.brand) + " " + (f.model ? f.model : "") + " (" + f.protocol + ")");
    vrimtest::PtyPair pty;
    ASSERT_TRUE(pty.IsOpen());
    AddCutterFromManager(f.brand, f.model);
    while (Page()->GetRoot()->GetChildCount() > 0)
    {
      Select({Top()});
      Press(Qt::Key_Delete);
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
      said = CutOverTheLine(pty.SlavePath());
      bytes = peer.Received();
    }
    const std::vector<Box> boxes = CutBoxes(f.read(bytes));
    EXPECT_EQ(boxes.size(), 2u) << bytes << "\n" << Joined(said);
    if (boxes.size() != 2)
      continue;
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
    EXPECT_EQ(said, (std::vector<std::string>{"The cut data was sent to the cutter."}));
  }
}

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

}  // namespace

}  // namespace cut_over_serial_line_test

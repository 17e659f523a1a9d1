// Every family that reads its machine's answers reads them the same however the line delivers
// them: each answer in a read of its own, one answer split in two reads at any byte, or two
// consecutive answers in one read. For each family the steps that read answers run once with the
// answers one a read, and then with every split and every join; the bytes the program sent and
// what the steps answered must not change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brands/ecraft/machine/CDV_VrimDeviceEcraft.h"
#include "brands/galdor/machine/CDV_VrimDeviceGaldorCraft.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkForce.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"
#include "brands/likcut/machine/CDV_VrimDeviceLikCut.h"
#include "brands/pazzles/machine/CDV_VrimDevicePazzles.h"
#include "brands/saga/machine/CDV_VrimDeviceSaga.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"
#include "brands/singer/machine/CDV_VrimDeviceSinger.h"
#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "brands/terrak/machine/CDV_VrimDeviceTerrakPrinter.h"
#include "brands/terrak/machine/CDV_VrimTerrakFourMarkExchange.h"
#include "brands/vevor/machine/CDV_VrimDeviceVevorSmart.h"
#include "brands/vzk/machine/CDV_VrimDeviceVzk.h"
#include "brands/zumbra/machine/CDV_VrimDeviceZumbra.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "devices/hpgl/DeviceTestSupport.h"

namespace reply_delivery_tests {

using namespace devtest;

namespace {

// What a run did: the bytes it sent, what its steps answered and the failure it would show.
std::string Outcome(const std::string& sent, const std::string& answers, const CDV_VrimDevice& device)
{
  return "sent: " + Printable(sent) + "\nanswers: " + answers + "\nerror: " + std::to_string(device.m_nLastError) +
         "\nfailure: " + device.m_strFailure;
}

std::string Flag(bool value)
{
  return value ? "1" : "0";
}

// Two values as "a,b".
template <class T>
std::string Pair(T a, T b)
{
  return std::to_string(a) + "," + std::to_string(b);
}

// The bytes sent with each run of one repeated poll as one: how often a machine is asked again
// while it says nothing is a matter of time, not of how its answers arrive.
std::string OncePerPoll(const std::string& sent, const std::string& poll)
{
  std::string once;
  for (size_t at = 0; at < sent.size();)
    if (sent.compare(at, poll.size(), poll) == 0)
    {
      once += poll;
      while (sent.compare(at, poll.size(), poll) == 0)
        at += poll.size();
    }
    else
      once += sent[at++];
  return once;
}

// A device of a family's class on the capture port, the run's cutter and document.
template <class Device>
struct OnLine
{
  explicit OnLine(const std::vector<std::string>& reads)
  {
    device.m_pCutter = &f.m_Cutter;
    device.m_pPort = &line;
    device.m_pDocument = &f.m_Document;
    line.m_bOpen = true;
    line.ScriptLine(reads);
  }
  ~OnLine() { device.m_pPort = nullptr; }
  RunFixture f;
  CapturePort line;
  Device device;
};

// A family's steps over a line that gives these reads.
struct ReplyRow
{
  const char* m_szFamily;
  std::vector<std::string> m_vAnswers;
  // What the steps answered with the answers one a read (the row's check that its run works).
  std::string m_strAnswered;
  std::function<std::string(const std::vector<std::string>& reads)> m_Run;
  // The line falls quiet after each answer (the family takes an answer as ended then).
  bool m_bQuietAfterEach = false;
};

// The Zumbra machine: its state, the ready bytes' and every line's "ok", the homing's end; the
// header's handshake, a move and two lines, the footer's park, end and state.
std::string RunZumbra(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceZumbra> z(reads);
  const bool header = z.device.BuildHeader();
  z.device.FormatMove(1016, 1016);
  z.device.FormatDraw(2032, 1016);
  z.device.FormatDraw(2032, 2032);
  z.device.AppendFooter();
  return Outcome(z.line.Taken(), Flag(header), z.device);
}

const std::vector<std::string> kZumbraAnswers = {"<Idle|MPos:0,0>\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "RSP_OK:\r\n",
                                                 "<Idle|MPos:0,0>\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "ok\r\n",
                                                 "<Idle|MPos:0,0>\r\n",
                                                 "ok\r\n"};

// The LikCut machine of the first model: the mat out, the paper right, ready, two progress
// reports, and the mat out again after the cut.
std::string RunLikCut(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceLikCut> l(reads);
  const bool header = l.device.BuildHeader();
  l.device.FormatMove(0, 0);
  l.device.FormatDraw(1016, 0);
  l.device.AppendFooter();
  const bool unloaded = l.device.UnloadMat();
  return Outcome(l.line.Taken(), Flag(header) + Flag(unloaded) + " " + l.device.m_strReply, l.device);
}

const std::vector<std::string> kLikCutAnswers = {"SSSUPLOADFINISH;", "SSSPAPERERR:OK;", "SSSSTART;",
                                                 "SSSRATE:50;",      "SSSRATE:100;",    "SSSUPLOADFINISH;"};

// The Pazzles machine: the acknowledgement and the done report of the connection test.
std::string RunPazzles(const std::vector<std::string>& reads)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDevicePazzles> device(&f.m_Cutter);
  device.m_Capture.ScriptLine(reads);
  const bool worked = device.TestConnection(&f.m_Document);
  return Outcome(device.m_Capture.Taken(), Flag(worked), device);
}

// The Singer machine: its two value answers of the connection test.
std::string RunSinger(const std::vector<std::string>& reads)
{
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceSinger> device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  device.m_Capture.ScriptLine(reads);
  const bool worked = device.TestConnection(&f.m_Document);
  return Outcome(device.m_Capture.Taken(), Flag(worked) + " " + device.m_strReply, device);
}

// A family's question asked twice over the line; `ask` gives the answer's two values.
template <class Device, class T, class Ask>
std::string AskTwice(const std::vector<std::string>& reads, Ask ask)
{
  OnLine<Device> d(reads);
  T a{}, b{}, c{}, e{};
  const bool first = ask(d.device, a, b);
  const bool second = ask(d.device, c, e);
  return Outcome(d.line.Taken(), Flag(first) + Flag(second) + " " + Pair(a, b) + " " + Pair(c, e), d.device);
}

// The Silhouette machine's states: ready when asked once and when waited for, busy then idle
// after a flush, the mark search's two answers.
std::string RunSilhouette(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceSilhouette> s(reads);
  const bool ready = s.device.IsReady();
  const bool waited = s.device.WaitUntilReady();
  s.device.AppendCommand("x");
  const bool idle = s.device.FlushAndWaitIdle();
  const bool marks = s.device.WaitForMarkResult(0);
  return Outcome(OncePerPoll(s.line.Taken(), "\x1b\x05"), Flag(ready) + Flag(waited) + Flag(idle) + Flag(marks),
                 s.device);
}

// The Graphtec machine's mark search: busy, found, idle.
std::string RunGraphtec(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceGraphtec> g(reads);
  g.device.m_bPrefixedGpgl = true;
  const bool found = g.device.WaitForMarkResult();
  const std::string sent = OncePerPoll(OncePerPoll(g.line.Taken(), "\x1b.C11:"), "\x1b.C1:");
  return Outcome(sent, Flag(found), g.device);
}

// The SkyCut machine's file handshake: ready for the body, the body taken.
std::string RunSkyCut(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceSkyCut> s(reads);
  const bool ready = s.device.WaitForFileReady();
  const bool done = s.device.WaitForFileDone();
  return Outcome(s.line.Taken(), Flag(ready) + Flag(done), s.device);
}

// The KNK Force machine's mark search: searching, found, and the mark's two values.
std::string RunKnkForce(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceKnkForce> k(reads);
  int64_t x = 0, y = 0;
  const int64_t status = k.device.WaitMarkStatus(x, y);
  return Outcome(OncePerPoll(k.line.Taken(), "mark_status;"),
                 std::to_string(status) + " " + std::to_string(x) + "," + std::to_string(y), k.device);
}

// The KNK Zing Orbit machine's calibration values, twice.
std::string RunKnkOrbit(const std::vector<std::string>& reads)
{
  return AskTwice<CDV_VrimDeviceKnkOrbit, int64_t>(
      reads, [](CDV_VrimDeviceKnkOrbit& k, int64_t& a, int64_t& b) { return k.QueryCalibration(a, b); });
}

// The Terrak machines' four-mark reply, twice.
std::string RunTerrakMarks(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceHpglGeneric> t(reads);
  CDV_VrimTerrakFourMarkExchange exchange;
  const bool first = exchange.ReadReply(t.device, nullptr, nullptr, false);
  const bool second = exchange.ReadReply(t.device, nullptr, nullptr, false);
  return Outcome(t.line.Taken(), Flag(first) + Flag(second), t.device);
}

// The Terrak printer-cutter: the sheet printed, then its four marks and their status.
std::string RunTerrakPrinter(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceTerrakPrinter> t(reads);
  const bool sheet = t.device.WaitSheetDone();
  CDV_VrimRegMarksBase& marks = t.f.m_Cutter.m_Settings.m_Marks;
  const bool read = t.device.ReadMarks(&marks);
  double x = 0, y = 0;
  marks.GetMeasuredBR(&x, &y);
  return Outcome(t.line.Taken(), Flag(sheet) + Flag(read) + " " + std::to_string(y), t.device);
}

// The Vevor Smart machine's load states before a copy.
std::string RunVevor(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceVevorSmart> v(reads);
  v.f.m_Cutter.m_Settings.m_bUseCuttingMat = false;
  const bool header = v.device.BuildHeader();
  return Outcome(OncePerPoll(v.line.Taken(), "TB42;"), Flag(header), v.device);
}

// The Vzk machine's plot limits, twice.
std::string RunVzk(const std::vector<std::string>& reads)
{
  return AskTwice<CDV_VrimDeviceVzk, double>(reads, [](CDV_VrimDeviceVzk& v, double& a, double& b) {
    v.m_bPortOpen = true;
    return v.QueryMediaLimits(a, b);
  });
}

// The Galdor Craft machine's laser offsets, twice.
std::string RunGaldor(const std::vector<std::string>& reads)
{
  return AskTwice<CDV_VrimDeviceGaldorCraft, double>(
      reads, [](CDV_VrimDeviceGaldorCraft& g, double& a, double& b) { return g.GetLaserOffsets(a, b); });
}

// The Tamber Vantor machine's replies, twice.
std::string RunTamber(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceTamberVantor> t(reads);
  const bool first = t.device.ReadReply(3000);
  const std::string one = t.device.m_szReply;
  const bool second = t.device.ReadReply(3000);
  return Outcome(t.line.Taken(), Flag(first) + Flag(second) + " " + one + " " + t.device.m_szReply, t.device);
}

// The Ecraft machine's two answers to each of two frames.
std::string RunEcraft(const std::vector<std::string>& reads)
{
  OnLine<CDV_VrimDeviceEcraft> e(reads);
  const bool first = e.device.Send("FE FE FE 68 0A 0A 16");
  const bool second = e.device.Send("FE FE FE 68 0A 0A 16");
  return Outcome(e.line.Taken(), Flag(first) + Flag(second) + " " + std::to_string(e.device.m_nStatus), e.device);
}

// The Saga machine's answers to two probes of the segment mark scan.
std::string RunSaga(const std::vector<std::string>& reads)
{
  return AskTwice<CDV_VrimDeviceSaga, int64_t>(
      reads, [](CDV_VrimDeviceSaga& d, int64_t& a, int64_t& b) { return d.ProbeLine(10, 20, 30, 40, 19, a, b); });
}

std::string EcraftAnswer(int status)
{
  std::string a("\x68\0\0\0\0\0\0\0", 8);
  a[5] = static_cast<char>(status);
  return a;
}

std::vector<ReplyRow> Rows()
{
  const std::string etx = "\x03";
  return {
      {"Zumbra", kZumbraAnswers, "1", RunZumbra, true},
      {"LikCut", kLikCutAnswers, "11 SSSUPLOADFINISH;", RunLikCut},
      {"Pazzles", {"\x06", "\x04"}, "1", RunPazzles},
      {"Singer", {"RCMD=10,1,1;", "RCMD=13,3,5;"}, "1 RCMD=13,3,5;", RunSinger},
      {"Silhouette", {"0" + etx, "0" + etx, "1" + etx, "0" + etx, "1" + etx, "0 " + etx}, "1111", RunSilhouette},
      {"Graphtec", {" 8" + etx, " 2" + etx, " 0" + etx}, "1", RunGraphtec},
      {"SkyCut", {"PGREADY", "PGOK;"}, "11", RunSkyCut},
      {"KNK Force", {"mark_status=1;", "mark_status=4;", "mark_x=120;", "mark_y=340;"}, "4 120,340", RunKnkForce},
      {"KNK Zing Orbit", {"RCMD=20,12,34;", "RCMD=20,56,78;"}, "11 12,34 56,78", RunKnkOrbit},
      {"Terrak marks",
       {"!1:100,200;!2:300,400;!3:500,600;!4:700,800;!OK;", "!1:110,210;!2:310,410;!3:510,610;!4:710,810;!OK;"},
       "11",
       RunTerrakMarks},
      {"Terrak printer",
       {"SD", "!1:100,200;!2:300,400;!3:500,600;!4:700,800;!OK;"},
       "11 12092.000000",
       RunTerrakPrinter},
      {"Vevor Smart", {"BUSY", "LOADING", "LOADING", "LOADSUCCESS"}, "1", RunVevor},
      {"Vzk", {"0,0,15240,10160\r", "0,0,30480,20320\r"}, "11 10.000000,15.000000 20.000000,30.000000", RunVzk},
      {"Galdor Craft", {"X= 1.5 ,Y= -2.0 ;", "X=3,Y=4;"}, "11 1.500000,-2.000000 3.000000,4.000000", RunGaldor},
      {"Tamber Vantor", {"1;", "2;"}, "11 1 2", RunTamber},
      {"Ecraft", {EcraftAnswer(0), EcraftAnswer(0x50), EcraftAnswer(0), EcraftAnswer(0x0F)}, "11 0", RunEcraft},
      {"Saga", {"MROK1234,5678;", "MROK4321,8765;"}, "11 5678,1234 8765,4321", RunSaga},
  };
}

TEST(ReplyDelivery, EveryFamilyReadsSplitAndJoinedAnswersAsAnswersOneARead)
{
  for (const ReplyRow& row : Rows())
  {
    const std::string alone = row.m_Run(DeliverAnswers(row.m_vAnswers, {}, row.m_bQuietAfterEach));
    EXPECT_NE(alone.find("\nanswers: " + row.m_strAnswered + "\n"), std::string::npos) << row.m_szFamily << "\n"
                                                                                       << alone;
    for (const AnswerDelivery& delivery : EveryDelivery(row.m_vAnswers))
      EXPECT_EQ(row.m_Run(DeliverAnswers(row.m_vAnswers, delivery, row.m_bQuietAfterEach)), alone)
          << row.m_szFamily << ", " << delivery.Name();
  }
}

}  // namespace

}  // namespace reply_delivery_tests

// The segment mark scan: probe answers, the traces of one edge, the corners, the line fit and
// the measured marks the scan stores.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devices/families/FamilyTestSupport.h"
#include "devices/families/CDV_VrimSegmentMarkScan.h"

namespace segment_mark_scan_tests {

namespace {

using namespace devtest;

// A family device that reads its marks with the segment mark scan.
class ScanDevice : public CDV_VrimDeviceFamily, public CDV_VrimSegmentMarkScan
{
public:
  ScanDevice() : CDV_VrimDeviceFamily(Row()), CDV_VrimSegmentMarkScan(static_cast<CDV_VrimDeviceHpgl&>(*this)) {}

private:
  // HP-GL in buffered packets of 64 bytes with 10 ms between them, as the machines that read
  // their marks this way are sent.
  static const TDV_FamilyRow& Row()
  {
    static const TDV_FamilyRow row{
        .className = "ScanDevice", .packet = 64, .pause = 10, .buffered = true, .dialects = {}};
    return row;
  }
};

// The scan's device on the cutter and the capture port.
std::unique_ptr<ScanDevice> MakeScanDevice(CDV_VrimCutter* cutter, CapturePort& port)
{
  return MakeDeviceOn<ScanDevice>(cutter, port);
}

// ---------------------------------------------------------------- probe answers

struct ReplyCase
{
  std::vector<std::string> reads;  // "!" a failed read
  bool ok;
  int64_t y, x;
};

const ReplyCase kReplies[] = {
    {{"MROK1234,567;"}, true, 1234, 567},
    {{"MROK 12 ,\t-34 ;"}, true, 12, -34},
    {{"xxMROK+7,8;rest"}, true, 7, 8},
    {{"MR", "OK12", "34,5", "67;MROK9,9;"}, true, 1234, 567},
    {{"MROKab,cd;"}, true, 0, 0},
    // Fewer than four characters after "MROK", or no "MROK" at all.
    {{"MROK1,2;"}, false, 0, 0},
    {{"OK1234,567;"}, false, 0, 0},
    // Five empty reads are tolerated; the sixth ends the answer with what has arrived.
    {{"MROK12", "", "", "", "", "", ",34;"}, true, 12, 34},
    {{"MROK12,34", "", "", "", "", "", "", ";"}, true, 12, 34},
    {{"MROK12", "", "", "", "", "", "", ",34;"}, false, 0, 0},
    // Failed reads are repeated.
    {{"!", "!", "MROK55,66;"}, true, 55, 66},
    // An answer longer than the buffer fails.
    {{std::string(70, '1')}, false, 0, 0},
    {{"MROK1", std::string(60, '2'), ",3;"}, false, 0, 0},
};

class ProbeReply : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P(ProbeReply, SendsTheProbeAndParsesTheAnswer)
{
  const ReplyCase& c = GetParam();
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  for (const std::string& r : c.reads)
    port.ScriptRead(r == "!" ? std::string() : r, r != "!");
  auto device = MakeScanDevice(&f.m_Cutter, port);
  int64_t x = -1, y = -1;
  EXPECT_EQ(device->ProbeLine(10, 20, 30, 40, 19, x, y), c.ok);
  // The machine's axes are exchanged: y1, x1, y2, x2, sensitivity.
  EXPECT_EQ(port.Taken(), "MK20,10,40,30,19;MS;");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{20, 20}));
  if (c.ok)
  {
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(x, c.x);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ProbeReply, ::testing::ValuesIn(kReplies));

TEST(SegmentMarkScan, ASilentOrFailingPortEndsTheAnswer)
{
  RunFixture f;
  CapturePort port;  // every read fails
  port.m_bOpen = true;
  auto device = MakeScanDevice(&f.m_Cutter, port);
  int64_t a = 0, b = 0;
  EXPECT_FALSE(device->ReadProbeReply(a, b));

  // Twelve failed reads end it, eleven do not.
  for (int i = 0; i < 11; ++i)
    port.ScriptRead("", false);
  port.ScriptRead("MROK1,2345;");
  EXPECT_TRUE(device->ReadProbeReply(a, b));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2345);
  for (int i = 0; i < 12; ++i)
    port.ScriptRead("", false);
  port.ScriptRead("MROK1,2345;");
  EXPECT_FALSE(device->ReadProbeReply(a, b));

  // A cancelled run ends the wait at once.
  RecordingProgress progress;
  progress.m_bCancelled = true;
  device->m_pProgress = &progress;
  CapturePort answering;
  answering.ScriptRead("MROK1,2345;");
  device->m_pPort = &answering;
  EXPECT_FALSE(device->ReadProbeReply(a, b));
  device->m_pProgress = nullptr;
  device->m_pPort = &port;
}

// A port whose every read fails after a second of the virtual clock.
class SlowFailingPort : public CapturePort
{
public:
  explicit SlowFailingPort(CDV_VirtualSleeper& clock) : m_Clock(clock) {}
  bool Read(void*, uint64_t, uint64_t& received) override
  {
    ++m_nReads;
    m_Clock.Advance(1000);
    received = 0;
    return false;
  }
  CDV_VirtualSleeper& m_Clock;
  int m_nReads = 0;
};

TEST(SegmentMarkScan, TheAnswerWaitEndsAfterTenSecondsWithoutAByte)
{
  RunFixture f;
  SlowFailingPort port(f.m_Clock);
  port.m_bOpen = true;
  auto device = MakeScanDevice(&f.m_Cutter, port);
  int64_t a = 0, b = 0;
  EXPECT_FALSE(device->ReadProbeReply(a, b));
  EXPECT_EQ(port.m_nReads, 11);
}

TEST(SegmentMarkScan, LineFit)
{
  // y over x through (0, 1), (10, 3), (20, 8): slope 0.35, intercept 0.5.
  const CDV_VrimScanPointList fitted =
      CDV_VrimSegmentMarkScan::FitEdge({{0, 1}, {10, 3}, {20, 8}}, true);
  ASSERT_EQ(fitted.size(), 3u);
  EXPECT_DOUBLE_EQ(fitted[0].y, 0.5);
  EXPECT_DOUBLE_EQ(fitted[1].y, 4.0);
  EXPECT_DOUBLE_EQ(fitted[2].y, 7.5);
  EXPECT_DOUBLE_EQ(fitted[2].x, 20.0);
  // x over y.
  const CDV_VrimScanPointList v = CDV_VrimSegmentMarkScan::FitEdge({{1, 0}, {3, 10}, {8, 20}}, false);
  EXPECT_DOUBLE_EQ(v[1].x, 4.0);
  // One abscissa: the measured ordinates stay.
  const CDV_VrimScanPointList same = CDV_VrimSegmentMarkScan::FitEdge({{5, 1}, {5, 9}}, true);
  EXPECT_DOUBLE_EQ(same[0].y, 1.0);
  EXPECT_DOUBLE_EQ(same[1].y, 9.0);
}

// ---------------------------------------------------------------- a simulated frame

// A scan device whose probes cross a printed frame: edges along x at y = top and y = top + D2,
// along y at x = left and x = left + D1 (machine terms). Vertical probes report the edge along x
// and horizontal probes the edge along y, each with the sensor's lag in the probe's direction.
class FrameDevice : public ScanDevice
{
public:
  bool ProbeLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t sensitivity, int64_t& x,
                 int64_t& y) override
  {
    ++m_nProbes;
    m_vProbes.push_back({x1, y1, x2, y2});
    EXPECT_EQ(sensitivity, 19);
    if (m_nProbes >= m_nFailFrom && m_nProbes <= m_nFailTo)
      return false;
    if (m_bAllFailAfter2 && m_nProbes > 2)
      return false;
    if (x1 == x2)
    {
      const double lo = std::min(y1, y2), hi = std::max(y1, y2);
      const double edge = std::fabs(m_dTop - lo) < std::fabs(m_dTop + m_dD2 - lo) ? m_dTop : m_dTop + m_dD2;
      if (edge < lo || edge > hi)
        return false;
      x = x1;
      y = static_cast<int64_t>(edge) + (y2 < y1 ? -m_nLag : m_nLag);
      if (m_nSpread && m_nProbes % 2 == 0)
        x += m_nSpread;
      return true;
    }
    const double lo = std::min(x1, x2), hi = std::max(x1, x2);
    const double edge = std::fabs(m_dLeft - lo) < std::fabs(m_dLeft + m_dD1 - lo) ? m_dLeft : m_dLeft + m_dD1;
    if (edge < lo || edge > hi)
      return false;
    y = y1;
    x = static_cast<int64_t>(edge) + (x2 < x1 ? -m_nLag : m_nLag);
    if (m_nSpread && m_nProbes % 2 == 0)
      y += m_nSpread;
    return true;
  }

  double m_dLeft = 0, m_dTop = 0, m_dD1 = 8000, m_dD2 = 6000;
  int64_t m_nLag = 3;
  int64_t m_nSpread = 0;  // added to every second crossing along the edge
  int m_nProbes = 0;
  int m_nFailFrom = 0, m_nFailTo = -1;
  bool m_bAllFailAfter2 = false;
  std::vector<std::vector<int64_t>> m_vProbes;
};

struct FrameFixture
{
  FrameFixture()
  {
    f.m_Cutter.m_Settings.m_Marks.SetExpectedMark(1, 1000, 1000);
    f.m_Cutter.m_Settings.m_Marks.SetExpectedMark(2, 9000, 1000);
    f.m_Cutter.m_Settings.m_Marks.SetExpectedMark(3, 1000, 7000);
    f.m_Cutter.m_Settings.m_Marks.SetExpectedMark(4, 9000, 7000);
    f.m_Cutter.m_Settings.m_Marks.m_dSize = 20.0;    // 800 units
    f.m_Cutter.m_Settings.m_Marks.m_dThick = 0.25;   // line width 10, limit 15
    f.m_Cutter.m_Settings.m_nHomeX = 77;
    device.m_pCutter = &f.m_Cutter;
    device.m_pDocument = &f.m_Document;
    device.m_pPort = &port;
    port.m_bOpen = true;
  }
  ~FrameFixture() { device.m_pPort = nullptr; }
  CDV_VrimRegMarksBase& Marks() { return f.m_Cutter.m_Settings.m_Marks; }

  RunFixture f;
  CapturePort port;
  FrameDevice device;
};

void ExpectMeasured(CDV_VrimRegMarksBase& marks, int corner, double x, double y)
{
  const CDV_VrimCutPoint p = marks.GetMeasured(corner);
  EXPECT_NEAR(p.x, x, 1e-6) << "corner " << corner;
  EXPECT_NEAR(p.y, y, 1e-6) << "corner " << corner;
}

TEST(SegmentMarkScan, HorizontalTraceProbesAndPoints)
{
  FrameFixture s;
  s.device.m_dLineWidth = 10.0;
  s.device.m_dTop = 50;
  CDV_VrimScanPointList out;
  EXPECT_TRUE(s.device.TraceHorizontalEdge({1000, 2000}, 0, 800, 0, 19, out));
  // First point at x 160 (a fifth of the span), then 240 further twice.
  const std::vector<std::vector<int64_t>> probes = {
      {160, 400, 160, -400}, {160, -300, 160, 200}, {400, 347, 400, -253},
      {400, -253, 400, 247},  {640, 347, 640, -253}, {640, -253, 640, 247},
  };
  EXPECT_EQ(s.device.m_vProbes, probes);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_DOUBLE_EQ(out[0].x, 840.0);
  EXPECT_DOUBLE_EQ(out[0].y, 1950.0);
  EXPECT_DOUBLE_EQ(out[2].x, 360.0);
}

TEST(SegmentMarkScan, TraceWithTheFirstPointOnlyFails)
{
  FrameFixture s;
  s.device.m_dLineWidth = 10.0;
  s.device.m_bAllFailAfter2 = true;
  CDV_VrimScanPointList out;
  EXPECT_FALSE(s.device.TraceHorizontalEdge({0, 0}, 0, 800, 0, 19, out));
  EXPECT_EQ(out.size(), 1u);
  // Two attempts of two probes each (the second one stepped back by half a step).
  ASSERT_EQ(s.device.m_vProbes.size(), 6u);
  EXPECT_EQ(s.device.m_vProbes[3][0], 280);  // 400 - 120
}

TEST(SegmentMarkScan, DisagreeingFirstCrossingsEndTheVerticalTraceAtOnce)
{
  FrameFixture s;
  s.device.m_dLineWidth = 10.0;
  s.device.m_nSpread = 150;  // beyond 99 across a vertical edge, within 199 along it
  CDV_VrimScanPointList out;
  EXPECT_FALSE(s.device.TraceVerticalEdge({0, 0}, 0, 800, 0, 19, out));
  EXPECT_EQ(s.device.m_nProbes, 2);
  // Along x the first crossings may disagree: each of the four positions is tried.
  FrameFixture h;
  h.device.m_dLineWidth = 10.0;
  h.device.m_nSpread = 150;
  EXPECT_FALSE(h.device.TraceHorizontalEdge({0, 0}, 0, 800, 0, 19, out));
  EXPECT_EQ(h.device.m_nProbes, 8);
}

TEST(SegmentMarkScan, WholeScanOfAShiftedFrameOnAVerticalDocument)
{
  FrameFixture s;
  s.device.m_dLeft = 10;
  s.device.m_dTop = 20;
  EXPECT_TRUE(s.device.ScanSegmentMarks(&s.Marks()));
  EXPECT_EQ(s.f.m_Cutter.m_Settings.m_nHomeX, 0);
  EXPECT_EQ(s.device.m_nMissingPoints, 0);
  EXPECT_EQ(s.device.m_nProbes, 48);  // six probes per trace, no second scan of corner 1
  EXPECT_EQ(s.device.m_edgeH1.size(), 6u);
  EXPECT_EQ(s.device.m_edgeV2.size(), 6u);
  EXPECT_DOUBLE_EQ(s.device.m_dLineWidth, 10.0);
  // The corners are the frame's, mirrored about the reference point (expected mark 4).
  ExpectMeasured(s.Marks(), 0, 990, 980);
  ExpectMeasured(s.Marks(), 1, 8990, 980);
  ExpectMeasured(s.Marks(), 2, 990, 6980);
  ExpectMeasured(s.Marks(), 3, 8990, 6980);
}

TEST(SegmentMarkScan, CornerOneIsScannedAgainWhenItMissedPoints)
{
  FrameFixture s;
  // The first further probe of corner 1's first edge fails, and so does its retry.
  s.device.m_nFailFrom = 3;
  s.device.m_nFailTo = 4;
  EXPECT_TRUE(s.device.ScanSegmentMarks(&s.Marks()));
  EXPECT_EQ(s.device.m_nMissingPoints, 1);
  EXPECT_EQ(s.device.m_edgeH1.size(), 2u + 3u + 3u);
  EXPECT_EQ(s.device.m_edgeV1.size(), 3u + 3u + 3u);
  EXPECT_EQ(s.device.m_nProbes, 48 + 12);
  ExpectMeasured(s.Marks(), 0, 1000, 1000);
}

TEST(SegmentMarkScan, AFailedCornerEndsTheScanWithNothingStored)
{
  FrameFixture s;
  s.Marks().SetMeasuredTL(5, 5);
  s.device.m_bAllFailAfter2 = true;
  EXPECT_FALSE(s.device.ScanSegmentMarks(&s.Marks()));
  EXPECT_EQ(s.device.m_nProbes, 6);
  ExpectMeasured(s.Marks(), 0, 0, 0);
  EXPECT_TRUE(s.device.m_edgeH1.empty());
}

// A device whose corner scans hand the edges given.
class EdgeDevice : public ScanDevice
{
public:
  bool ScanCorner1(CDV_VrimRegMarksBase*, int64_t) override
  {
    m_edgeH1 = m_H1, m_edgeH2 = m_H2, m_edgeV1 = m_V1, m_edgeV2 = m_V2;
    return true;
  }
  bool ScanCorner2(CDV_VrimRegMarksBase*, int64_t) override { return true; }
  bool ScanCorner3(CDV_VrimRegMarksBase*, int64_t) override { return true; }
  bool ScanCorner4(CDV_VrimRegMarksBase*, int64_t) override { return true; }
  CDV_VrimScanPointList m_H1, m_H2, m_V1, m_V2;
};

TEST(SegmentMarkScan, CornersOfTheFittedEdgesAndOrientation)
{
  for (const bool vertical : {true, false})
  {
    RunFixture f;
    f.m_Document.m_nOrientation = vertical ? kVrimOrientationVertical : kVrimOrientationHorizontal;
    CapturePort port;
    EdgeDevice device;
    device.m_pCutter = &f.m_Cutter;
    device.m_pDocument = &f.m_Document;
    device.m_pPort = &port;
    // A frame from (100, 200) to (900, 600) after the fit (the H edges slightly scattered).
    device.m_H1 = {{150, 599}, {300, 601}, {700, 601}, {850, 599}};
    device.m_H2 = {{150, 199}, {300, 201}, {700, 201}, {850, 199}};
    device.m_V1 = {{900, 250}, {900, 550}};
    device.m_V2 = {{100, 250}, {100, 550}};
    CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
    ASSERT_TRUE(device.ScanSegmentMarks(&marks)) << vertical;
    double W = 0, unused = 0, w = 0, h = 0;
    f.m_Document.GetMaterialSize(&w, &h);
    f.m_Cutter.MatToDevice(W, unused, h * 96.0, w * 96.0);
    auto stored = [&](double x, double y) { return vertical ? CDV_VrimCutPoint{x, y} : CDV_VrimCutPoint{y, W - x}; };
    // C1 (100, 200), C2 (900, 200), C3 (100, 600), C4 (900, 600).
    const int c1 = vertical ? 0 : 2, c2 = vertical ? 1 : 0, c3 = vertical ? 2 : 3, c4 = vertical ? 3 : 1;
    ExpectMeasured(marks, c1, stored(100, 200).x, stored(100, 200).y);
    ExpectMeasured(marks, c2, stored(900, 200).x, stored(900, 200).y);
    ExpectMeasured(marks, c3, stored(100, 600).x, stored(100, 600).y);
    ExpectMeasured(marks, c4, stored(900, 600).x, stored(900, 600).y);
    device.m_pPort = nullptr;
  }
}

TEST(SegmentMarkScan, EdgesThatDoNotMeetStoreNothing)
{
  RunFixture f;
  CapturePort port;
  EdgeDevice device;
  device.m_pCutter = &f.m_Cutter;
  device.m_pDocument = &f.m_Document;
  device.m_pPort = &port;
  device.m_H1 = {{150, 600}, {850, 600}};
  device.m_H2 = {{150, 200}, {850, 200}};
  // Parallel to the H edges.
  device.m_V1 = {{150, 300}, {850, 300}};
  device.m_V2 = {{100, 250}, {100, 550}};
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetMeasuredBR(3, 3);
  EXPECT_FALSE(device.ScanSegmentMarks(&marks));
  for (int i = 0; i < 4; ++i)
    ExpectMeasured(marks, i, 0, 0);
  // A crossing beyond the 5000-unit reach counts as none either.
  device.m_V1 = {{20000, 250}, {20000, 550}};
  EXPECT_FALSE(device.ScanSegmentMarks(&marks));
  device.m_pPort = nullptr;
}

}  // namespace

}  // namespace segment_mark_scan_tests

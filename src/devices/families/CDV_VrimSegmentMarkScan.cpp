/*
 * Finds four printed corner marks by probing their lines and computes where the corners lie.
 * ScanSegmentMarks drives it: each corner is traced along one horizontal and one vertical edge,
 * every trace point coming from a pair of probes sent to the machine, and the points gather in
 * four edge lists shared by neighbouring corners. The lists are then fitted to straight lines,
 * sorted and intersected, and the four crossings go to the mark set. The edge lists, arm length,
 * frame and reference are members, so they must be set up before the first corner is scanned.
 */
#include "devices/families/CDV_VrimSegmentMarkScan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"

namespace {

constexpr double kReach = 5000.0;  // how far a corner segment reaches beyond its edge's points

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A signed decimal integer of the characters in [begin, end) with blanks skipped; what does not
// form a number reads as 0.
int64_t ReadNumber(const char* begin, const char* end)
{
  // Blanks are dropped even between digits, so "- 12 3" reads as -123, while "12a4" stops at the
  // letter and reads as 12.
  std::string text;
  for (const char* p = begin; p < end; ++p)
    if (!IsBlank(*p))
      text.push_back(*p);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value < 100000000000000LL)
      value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

double Distance(const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

CDV_VrimCutPoint EdgePoint(const CDV_VrimCutPoint& reference, const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b)
{
  // The middle of the two hits is taken as the line's centre and subtracted from the reference,
  // which reverses both axes. With the reference at (10000, 8000), hits at (1000, 30) and (1004,
  // 34) give (8998, 7968).
  return {reference.x - (a.x + b.x) / 2.0, reference.y - (a.y + b.y) / 2.0};
}

// A corner segment by its two ends.
struct Segment
{
  CDV_VrimCutPoint a, b;
};

enum SegmentKind
{
  kBack,     // from the last point to 5000 beyond the first
  kThrough,  // from the first point to 5000 beyond the last
  kAhead,    // from the last point to 5000 beyond it
};

bool MakeSegment(const CDV_VrimScanPointList& points, SegmentKind kind, Segment& out)
{
  if (points.size() < 2)
    return false;
  const CDV_VrimCutPoint first = points.front(), last = points.back();
  const double length = Distance(first, last);
  // Written as a negation so that a NaN length is refused too; a zero length has no direction and
  // would divide by zero below.
  if (!(length > 0.0))
    return false;
  const double ux = (last.x - first.x) / length, uy = (last.y - first.y) / length;
  switch (kind)
  {
    case kBack:
      out = {last, {first.x - ux * kReach, first.y - uy * kReach}};
      break;
    case kThrough:
      out = {first, {last.x + ux * kReach, last.y + uy * kReach}};
      break;
    case kAhead:
      out = {last, {last.x + ux * kReach, last.y + uy * kReach}};
      break;
  }
  return true;
}

// The point where both segments meet; false for parallel segments or a crossing outside either.
bool Intersect(const Segment& s, const Segment& t, CDV_VrimCutPoint& at)
{
  // Solves for the fractions u along s and v along t. With s from (0, 0) to (10, 0) and t from (4,
  // -2) to (4, 8), denom is 100, u is 0.4 and v is 0.2, so they meet at (4, 0).
  const double rx = s.b.x - s.a.x, ry = s.b.y - s.a.y;
  const double qx = t.b.x - t.a.x, qy = t.b.y - t.a.y;
  const double denom = rx * qy - ry * qx;
  if (std::fabs(denom) < 1e-12)
    return false;
  const double wx = t.a.x - s.a.x, wy = t.a.y - s.a.y;
  const double u = (wx * qy - wy * qx) / denom;
  const double v = (wx * ry - wy * rx) / denom;
  if (!(u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0))
    return false;
  at = {s.a.x + u * rx, s.a.y + u * ry};
  return true;
}

bool IsVertical(const CDV_VrimDocument* document)
{
  // A missing document counts as vertical here, unlike familyforms::IsVertical, where it counts as
  // not vertical.
  return !document || document->m_nOrientation == kVrimOrientationVertical;
}

}  // namespace

CDV_VrimSegmentMarkScan::CDV_VrimSegmentMarkScan(CDV_VrimDeviceHpgl& device) : m_Device(device) {}

CDV_VrimSegmentMarkScan::~CDV_VrimSegmentMarkScan() = default;

// ---------------------------------------------------------------- probes

bool CDV_VrimSegmentMarkScan::ParseProbeReply(const char* reply, int64_t& first, int64_t& second)
{
  if (!reply)
    return false;
  // The marker may stand anywhere in the reply, so leading bytes are skipped. "MROK120,-35" gives
  // 120 and -35; "MROK1,2" is refused because fewer than four characters follow the marker. On
  // failure the outputs keep their values.
  const char* mark = std::strstr(reply, "MROK");
  if (!mark)
    return false;
  const char* begin = mark + 4;
  const char* end = begin + std::strlen(begin);
  if (end - begin < 4)
    return false;
  const char* comma = std::find(begin, end, ',');
  first = ReadNumber(begin, comma);
  second = comma < end ? ReadNumber(comma + 1, std::find(comma + 1, end, ';')) : 0;
  return true;
}

bool CDV_VrimSegmentMarkScan::ReadProbeReply(int64_t& first, int64_t& second)
{
  CDV_VrimUsb_Base* port = m_Device.m_pPort;
  if (!port)
    return false;
  char reply[kReplyCapacity] = {};
  size_t length = 0;
  // Both counters run over the whole reply and are not reset when bytes arrive.
  int empty = 0, failed = 0;
  bool ended = false;
  m_Device.StartTimer();
  while (!ended)
  {
    // A machine that stays silent, or a user who cancels, ends the wait.
    if (m_Device.IsCancelled() || m_Device.ElapsedMs() > kReplyLimitMs)
      return false;
    char bytes[kReplyCapacity];
    uint64_t received = 0;
    if (!port->ReadReply(bytes, sizeof bytes, received))
    {
      if (++failed >= kFailedReads)
        return false;
      continue;
    }
    if (received == 0)
    {
      // Too many empty reads end the wait without a terminator, and whatever has arrived by then
      // is still parsed.
      if (++empty > kEmptyReads)
        break;
      continue;
    }
    // Restarted with every block of bytes, so the limit bounds the silence between blocks and not
    // the length of the whole reply.
    m_Device.StartTimer();
    for (uint64_t i = 0; i < received && i < sizeof bytes; ++i)
    {
      if (bytes[i] == ';')
      {
        // What follows the reply's end is the next probe's.
        port->KeepReply(bytes + i + 1, std::min<uint64_t>(received, sizeof bytes) - i - 1);
        ended = true;
        break;
      }
      // An answer longer than the buffer is no answer of the machine's.
      if (length + 1 >= sizeof reply)
        return false;
      reply[length++] = bytes[i];
    }
  }
  reply[length] = '\0';
  return ParseProbeReply(reply, first, second);
}

bool CDV_VrimSegmentMarkScan::ProbeLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t sensitivity,
                                        int64_t& x, int64_t& y)
{
  // The machine's axes are the program's exchanged.
  CDV_VrimDeviceHpgl::SleepMs(20);
  // Both the command and the answer carry y before x. Probing from (100, 400) to (100, -400) at
  // sensitivity 30 sends "MK400,100,-400,100,30;MS;", and the reply "MROK12,101;" comes back as x
  // = 101, y = 12.
  m_Device.m_strCommands.Format("MK%lld,%lld,%lld,%lld,%lld;MS;", static_cast<long long>(y1),
                                static_cast<long long>(x1), static_cast<long long>(y2), static_cast<long long>(x2),
                                static_cast<long long>(sensitivity));
  m_Device.Flush();
  CDV_VrimDeviceHpgl::SleepMs(20);
  return ReadProbeReply(y, x);
}

// ---------------------------------------------------------------- traces

bool CDV_VrimSegmentMarkScan::ProbeAcross(bool alongX, int64_t pos, int64_t centre, int64_t from, int64_t to,
                                          int64_t sensitivity, CDV_VrimCutPoint& hit)
{
  // A probe along x stands at x = pos and sweeps in y around the centre; otherwise the roles are
  // exchanged. A failed probe leaves the hit at (0, 0), so callers must check the result before
  // using it.
  int64_t x = 0, y = 0;
  const bool ok = alongX ? ProbeLine(pos, centre + from, pos, centre + to, sensitivity, x, y)
                         : ProbeLine(centre + from, pos, centre + to, pos, sensitivity, x, y);
  hit = {static_cast<double>(x), static_cast<double>(y)};
  return ok;
}

bool CDV_VrimSegmentMarkScan::TraceEdge(const CDV_VrimCutPoint& reference, int64_t from, int64_t to, int64_t at,
                                        int64_t sensitivity, CDV_VrimScanPointList& out, bool alongX)
{
  // Two hits count as the two sides of one printed line only when they lie closer than this; a
  // line width of 40 allows less than 60.
  const double limit = 1.5 * m_dLineWidth;
  const double span = static_cast<double>(to - from);
  const double step = 0.2 * span;
  // Tolerances along the edge and across it.
  const double tolX = alongX ? 99.0 : 199.0, tolY = alongX ? 199.0 : 99.0;
  auto agree = [&](const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b) {
    return std::fabs(a.x - b.x) <= tolX && std::fabs(a.y - b.y) <= tolY;
  };

  CDV_VrimCutPoint a, b;
  bool found = false;
  // The span is signed, so a trace may run either way from its corner. From 0 to 400 the first
  // search tries 80, 160, 240 and 320.
  int64_t pos = from;
  for (int attempt = 0; attempt < 4 && !found; ++attempt)
  {
    pos = static_cast<int64_t>(static_cast<double>(pos) + step);
    // The line is crossed once from each side, so that the middle of both hits falls on its
    // centre. A failed probe moves on to the next position.
    if (!ProbeAcross(alongX, pos, at, 400, -400, sensitivity, a) ||
        !ProbeAcross(alongX, pos, at, -300, 200, sensitivity, b))
      continue;
    if (agree(a, b))
      found = true;
    else if (!alongX)
      return false;
  }
  if (!found)
    return false;
  // A pair that agrees but lies too far apart adds no point, yet its first hit still anchors the
  // steps below.
  if (Distance(a, b) < limit)
    out.push_back(EdgePoint(reference, a, b));

  const double step2 = 0.3 * span;
  const double back = -0.5 * step2;
  // The trace goes on from the measured hit and not from the planned position, so a skewed print
  // stays within the shorter sweeps of 300. With a span of 400 and a hit at 80, the next positions
  // are 200 and 320.
  pos = static_cast<int64_t>(alongX ? a.x : a.y);
  const int64_t centre = static_cast<int64_t>(alongX ? a.y : a.x);
  int further = 0;
  for (int attempt = 0; attempt < 2; ++attempt)
  {
    CDV_VrimCutPoint c, d;
    pos = static_cast<int64_t>(static_cast<double>(pos) + step2);
    if (ProbeAcross(alongX, pos, centre, 300, -300, sensitivity, c))
    {
      if (!ProbeAcross(alongX, pos, centre, -300, 200, sensitivity, d))
        break;
    }
    else
    {
      // A miss steps back by half the stride and tries again: 200 becomes 140 for a span of 400.
      // The next round starts from there, at 260.
      pos = static_cast<int64_t>(static_cast<double>(pos) + back);
      if (!ProbeAcross(alongX, pos, centre, 300, -300, sensitivity, c) ||
          !ProbeAcross(alongX, pos, centre, -300, 200, sensitivity, d))
        continue;
    }
    if (agree(c, d) && Distance(c, d) < limit)
    {
      out.push_back(EdgePoint(reference, c, d));
      ++further;
    }
  }
  // The first point alone is not enough: at least one further point must be found. An edge
  // therefore yields one to three points on success.
  return further > 0;
}

bool CDV_VrimSegmentMarkScan::TraceHorizontalEdge(const CDV_VrimCutPoint& reference, int64_t from, int64_t to,
                                                  int64_t at, int64_t sensitivity, CDV_VrimScanPointList& out)
{
  return TraceEdge(reference, from, to, at, sensitivity, out, true);
}

bool CDV_VrimSegmentMarkScan::TraceVerticalEdge(const CDV_VrimCutPoint& reference, int64_t from, int64_t to,
                                                int64_t at, int64_t sensitivity, CDV_VrimScanPointList& out)
{
  return TraceEdge(reference, from, to, at, sensitivity, out, false);
}

// ---------------------------------------------------------------- corners

bool CDV_VrimSegmentMarkScan::ScanCorner(int64_t hFrom, int64_t hTo, int64_t hAt, CDV_VrimScanPointList& hList,
                                         int64_t vFrom, int64_t vTo, int64_t vAt, CDV_VrimScanPointList& vList,
                                         int64_t sensitivity, size_t* found)
{
  // Collected in local lists first, so a corner whose second edge fails adds nothing to the shared
  // edge lists.
  CDV_VrimScanPointList h, v;
  if (!TraceHorizontalEdge(m_ptReference, hFrom, hTo, hAt, sensitivity, h))
    return false;
  if (!TraceVerticalEdge(m_ptReference, vFrom, vTo, vAt, sensitivity, v))
    return false;
  hList.insert(hList.end(), h.begin(), h.end());
  vList.insert(vList.end(), v.begin(), v.end());
  if (found)
    *found = h.size() + v.size();
  return true;
}

bool CDV_VrimSegmentMarkScan::ScanCorner1(CDV_VrimRegMarksBase* marks, int64_t sensitivity)
{
  (void)marks;
  const int64_t u = m_nArm;
  size_t found = 0;
  if (!ScanCorner(0, u, 0, m_edgeH1, 0, u, 0, m_edgeV1, sensitivity, &found))
    return false;
  // Two edges of at most three points make six the full count; four points found leave 2 missing,
  // which makes ScanSegmentMarks scan this corner again at the end.
  m_nMissingPoints += 6 - static_cast<int64_t>(found);
  return true;
}

bool CDV_VrimSegmentMarkScan::ScanCorner2(CDV_VrimRegMarksBase* marks, int64_t sensitivity)
{
  (void)marks;
  // Corner 2 lies at (0, d2) in the probing frame, whose origin is corner 1. The vertical edge
  // runs from d2 back towards 0, since each trace follows its arm from the corner inwards.
  const int64_t u = m_nArm, d2 = static_cast<int64_t>(m_dFrameY);
  return ScanCorner(0, u, d2, m_edgeH2, d2, d2 - u, 0, m_edgeV1, sensitivity, nullptr);
}

bool CDV_VrimSegmentMarkScan::ScanCorner3(CDV_VrimRegMarksBase* marks, int64_t sensitivity)
{
  (void)marks;
  const int64_t u = m_nArm, d1 = static_cast<int64_t>(m_dFrameX), d2 = static_cast<int64_t>(m_dFrameY);
  // Corner 3 lies diagonally opposite the origin, so both arms run backwards; its points join the
  // lists begun by corner 2 and completed by corner 4.
  return ScanCorner(d1, d1 - u, d2, m_edgeH2, d2, d2 - u, d1, m_edgeV2, sensitivity, nullptr);
}

bool CDV_VrimSegmentMarkScan::ScanCorner4(CDV_VrimRegMarksBase* marks, int64_t sensitivity)
{
  (void)marks;
  const int64_t u = m_nArm, d1 = static_cast<int64_t>(m_dFrameX);
  return ScanCorner(d1, d1 - u, 0, m_edgeH1, 0, u, d1, m_edgeV2, sensitivity, nullptr);
}

// ---------------------------------------------------------------- fit and driver

CDV_VrimScanPointList CDV_VrimSegmentMarkScan::FitEdge(const CDV_VrimScanPointList& points, bool overX)
{
  const double n = static_cast<double>(points.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const CDV_VrimCutPoint& p : points)
  {
    // A vertical edge is fitted with y as the free variable, because its x hardly changes and a
    // slope over x would have almost nothing to divide by.
    const double a = overX ? p.x : p.y, o = overX ? p.y : p.x;
    sx += a, sy += o, sxx += a * a, sxy += a * o;
  }
  const double d = n * sxx - sx * sx;
  CDV_VrimScanPointList fitted = points;
  // An empty list, a single point or points at one and the same position along the edge define no
  // slope and are returned as they came.
  if (d == 0.0)
    return fitted;
  const double slope = (n * sxy - sx * sy) / d;
  const double intercept = (sxx * sy - sx * sxy) / d;
  // Each point keeps its position along the edge and moves onto the least-squares line: (0, 0),
  // (1, 1) and (2, 0) give slope 0 and intercept 1/3, so all three end at y = 1/3.
  for (CDV_VrimCutPoint& p : fitted)
    (overX ? p.y : p.x) = slope * (overX ? p.x : p.y) + intercept;
  return fitted;
}

bool CDV_VrimSegmentMarkScan::ScanSegmentMarks(CDV_VrimRegMarksBase* marks)
{
  m_Device.BeginMarkSearch();
  m_nMissingPoints = 0;
  // The corner scans only append, so points left from an earlier search would distort the fitted
  // lines.
  for (CDV_VrimScanPointList* list : {&m_edgeH1, &m_edgeH2, &m_edgeV1, &m_edgeV2, &m_fitH1, &m_fitH2, &m_fitV1, &m_fitV2})
    list->clear();
  if (!marks)
    return false;
  m_dLineWidth = marks->GetThick() * 40.0;
  // Cleared before any probe is sent, so a scan that fails later does not leave an earlier
  // search's positions in this array.
  for (CDV_VrimCutPoint& p : marks->m_ptMeasured)
    p = {0.0, 0.0};

  CDV_VrimDocument* document = m_Device.m_pDocument;
  const bool vertical = IsVertical(document);
  double W = 0.0;
  if (document && m_Device.m_pCutter)
  {
    double width = 0, height = 0, py = 0;
    document->GetMaterialSize(&width, &height);
    // Height and width are passed exchanged; the resulting W is the extent that the turn between
    // document and probing axes needs when the document is not vertical.
    m_Device.m_pCutter->MatToDevice(W, py, height * 96.0, width * 96.0);
  }
  const CDV_VrimCutPoint m1 = marks->GetExpectedMark(1), m2 = marks->GetExpectedMark(2),
                         m4 = marks->GetExpectedMark(4);
  const double dx = m2.x - m1.x, dy = m4.y - m2.y;
  m_dFrameX = vertical ? dx : dy;
  m_dFrameY = vertical ? dy : dx;
  const CDV_VrimCutterSettings* settings = m_Device.GetSettings();
  const double unitsX = settings ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
  // A mark size of 25.4 at 1016 units per inch gives an arm of 1016 units; this is the span that
  // every trace works in.
  m_nArm = static_cast<int64_t>(marks->GetSize() / 25.4 * unitsX);
  // The reference is the expected mark at the probing origin: mark 4 for a vertical document,
  // otherwise mark 2 turned by (x, y) to (W - y, x). With W = 20000, mark 2 at (9000, 1500)
  // becomes (18500, 9000).
  m_ptReference = vertical ? m4 : CDV_VrimCutPoint{W - m2.y, m2.x};

  const int64_t sensitivity = marks->GetSensitivity();
  if (!ScanCorner1(marks, sensitivity) || !ScanCorner2(marks, sensitivity) || !ScanCorner3(marks, sensitivity) ||
      !ScanCorner4(marks, sensitivity))
    return false;
  // The second pass adds its points to those of the first, and its failure fails the whole scan.
  if (m_nMissingPoints > 0 && !ScanCorner1(marks, sensitivity))
    return false;

  m_fitH1 = FitEdge(m_edgeH1, true);
  m_fitH2 = FitEdge(m_edgeH2, true);
  m_fitV1 = FitEdge(m_edgeV1, false);
  m_fitV2 = FitEdge(m_edgeV2, false);
  auto byX = [](const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b) { return a.x < b.x; };
  auto byY = [](const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b) { return a.y < b.y; };
  // MakeSegment takes the first and last points as the ends of the edge, but the lists are in scan
  // order, one corner after the other, so they are sorted along their edge first.
  std::stable_sort(m_fitH1.begin(), m_fitH1.end(), byX);
  std::stable_sort(m_fitH2.begin(), m_fitH2.end(), byX);
  std::stable_sort(m_fitV1.begin(), m_fitV1.end(), byY);
  std::stable_sort(m_fitV2.begin(), m_fitV2.end(), byY);

  struct CornerRule
  {
    const CDV_VrimScanPointList* h;
    SegmentKind hKind;
    const CDV_VrimScanPointList* v;
    SegmentKind vKind;
    int markVertical, markOther;
  };
  // Because EdgePoint reverses the axes, H1 and V1 near the probing origin have the largest y and
  // x. The last row thus extends both edges upwards and meets at the origin's corner, mark 4 or 2;
  // the first row extends H2 and V2 downwards to the corner opposite, mark 1 or 3.
  const CornerRule rules[4] = {
      {&m_fitH2, kBack, &m_fitV2, kBack, 1, 3},
      {&m_fitH2, kThrough, &m_fitV1, kBack, 2, 1},
      {&m_fitH1, kBack, &m_fitV2, kAhead, 3, 4},
      {&m_fitH1, kAhead, &m_fitV1, kAhead, 4, 2},
  };
  // All four corners first: edges that do not meet leave no measured mark behind.
  CDV_VrimCutPoint corners[4];
  for (int i = 0; i < 4; ++i)
  {
    Segment s, t;
    if (!MakeSegment(*rules[i].h, rules[i].hKind, s) || !MakeSegment(*rules[i].v, rules[i].vKind, t) ||
        !Intersect(s, t, corners[i]))
      return false;
  }
  for (int i = 0; i < 4; ++i)
  {
    // Undoes the turn applied to the reference: with W = 20000, a corner at (18500, 9000) returns
    // to (9000, 1500).
    const CDV_VrimCutPoint p = vertical ? corners[i] : CDV_VrimCutPoint{corners[i].y, W - corners[i].x};
    switch (vertical ? rules[i].markVertical : rules[i].markOther)
    {
      case 1: marks->SetMeasuredTL(p.x, p.y); break;
      case 2: marks->SetMeasuredTR(p.x, p.y); break;
      case 3: marks->SetMeasuredBL(p.x, p.y); break;
      default: marks->SetMeasuredBR(p.x, p.y); break;
    }
  }
  // Runs last, once all four measured marks have been handed over.
  marks->ComputeCorrection(document);
  return true;
}

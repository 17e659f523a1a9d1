/*
 * Turns moves, lines and curves into HPGL command records and adapts cut paths to the blade's
 * offset and overcut. The builder gathers raw points in one current path until EndPath hands it to
 * the list. There FinishPath may turn a closed path, add overcut and shift the points by the blade
 * offset, and StartCorner then adjusts the move before it and may insert a lead-in. Blade values
 * come from the tool data record and the previous path's last segment is kept in the list, so
 * results depend on the order of adding. Mirroring works on the finished points.
 */
#include "cutcommands/CDV_VrimHpglCommands.h"

#include <cmath>

#include "cutcommands/internal/CDV_VrimCutToolAccess.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Angles in degrees. A bend above kCornerTurn gets an arc in ApplyOffset, a change of heading
// above kStartTurn between paths gets a lead-in in StartCorner, and RotateClosed accepts a segment
// within kRotateTolerance of the previous heading.
constexpr double kCornerTurn = 25.0;
constexpr double kStartTurn = 30.0;
constexpr double kRotateTolerance = 5.0;
constexpr double kCornerArcStep = 22.0;

double Rad(double deg)
{
  return deg * (M_PI / 180.0);
}

// The result lies between -180 and 180, so the difference of two directions can reach 360 either
// way.
double SignedDirection(double dx, double dy)
{
  return std::atan2(dy, dx) * (180.0 / M_PI);
}

// Unit vector from a to b; zero for coincident points.
void Unit(const CDV_VrimCommandPoint& a, const CDV_VrimCommandPoint& b, double& ux, double& uy)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  if (len > 0.0)
  {
    ux = dx / len;
    uy = dy / len;
  }
  else
  {
    ux = uy = 0.0;
  }
}

CDV_VrimCommandPoint Shifted(const CDV_VrimCommandPoint& p, double ux, double uy, double d, int64_t flags,
                             int64_t index)
{
  return CDV_VrimCommandPoint{p.x + ux * d, p.y + uy * d, flags, index};
}

double Distance(const CDV_VrimCommandPoint& a, const CDV_VrimCommandPoint& b)
{
  return std::hypot(b.x - a.x, b.y - a.y);
}

double SegmentDirection(const CDV_VrimCommandPoint& a, const CDV_VrimCommandPoint& b)
{
  return CommandDirection(b.x - a.x, b.y - a.y);
}

// The corner arc inside a path: 22-degree steps from F's angle toward G's, the end angle when
// the stepping stopped short of it, then G.
void AppendCornerArc(CDV_VrimCommandPoints& out, const CDV_VrimCommandPoint& C, double r, const CDV_VrimCommandPoint& F,
                     const CDV_VrimCommandPoint& G)
{
  double a1 = SignedDirection(F.x - C.x, F.y - C.y);
  double a2 = SignedDirection(G.x - C.x, G.y - C.y);
  double t = a2 - a1;
  auto raise = [](double& v) {
    while (v < 0.0)
      v += 360.0;
  };
  // A difference beyond 180 means that the short way crosses the seam at 180 degrees, so both
  // angles are raised to non-negative values and t becomes the short sweep. From 170 to -170, t is
  // -340; the angles become 170 and 190 and t becomes 20, which steps upward.
  if (t > 180.0)
  {
    raise(a1);
    raise(a2);
    t -= 360.0;
  }
  else if (t < -180.0)
  {
    raise(a1);
    raise(a2);
    t += 360.0;
  }
  auto at = [&](double a) {
    out.push_back(CDV_VrimCommandPoint{C.x + r * std::cos(Rad(a)), C.y + r * std::sin(Rad(a)), 0, 0});
  };
  double stopped = a1;
  if (t > 0.0)
  {
    for (double a = a1; a < a2; a += kCornerArcStep)
    {
      at(a);
      stopped = a;
    }
  }
  else
  {
    for (double a = a1; a > a2; a -= kCornerArcStep)
    {
      at(a);
      stopped = a;
    }
  }
  // Both loops stop before a2, so the end angle is added whenever the two angles differ: a sweep
  // from 0 to 50 gives points at 0, 22, 44 and 50. With equal angles only G is written.
  if (stopped != a2)
    at(a2);
  CDV_VrimCommandPoint g = G;
  g.flags = 0;
  g.index = 0;
  out.push_back(g);
}

double MirrorValue(double v, bool mirror, double c)
{
  // Fractions are cut off toward zero even on an axis that is not mirrored. With c at 50, a value
  // of 10.7 becomes 90 when mirrored and 10 when not.
  const double vi = std::trunc(v);
  return mirror ? std::trunc(2.0 * c - vi) : vi;
}

void MirrorPoint(double& x, double& y, bool mirrorY, bool mirrorX, double cx, double cy)
{
  x = MirrorValue(x, mirrorX, cx);
  y = MirrorValue(y, mirrorY, cy);
}

void MirrorPoints(CDV_VrimCommandPoints& pts, bool mirrorY, bool mirrorX, double cx, double cy)
{
  for (CDV_VrimCommandPoint& p : pts)
    MirrorPoint(p.x, p.y, mirrorY, mirrorX, cx, cy);
}

}  // namespace

// ------------------------------------------------------------------ records

CDV_VrimHpglCommandCutLine::CDV_VrimHpglCommandCutLine(double x0, double y0, double x1, double y1)
{
  m_dX0 = m_dInitX0 = x0;
  m_dY0 = m_dInitY0 = y0;
  m_dX1 = m_dInitX1 = x1;
  m_dY1 = m_dInitY1 = y1;
}

CDV_VrimHpglCommandCutCurve::CDV_VrimHpglCommandCutCurve(const CDV_VrimCubic& c, double value)
    : m_Curve(c), m_Initial(c), m_dValue(value)
{
}

CDV_VrimHpglCommandStartCut::CDV_VrimHpglCommandStartCut(const CDV_VrimCommandPoint& start,
                                                         const CDV_VrimCommandPoint& end, int64_t count)
    : m_ptStart(start), m_ptEnd(end), m_nCount(count)
{
  m_vLead.push_back(start);
  const double len = Distance(start, end);
  double ux = 0.0, uy = 0.0;
  Unit(start, end, ux, uy);
  // When start and end coincide there is no direction to follow, and the len test leaves just
  // those two points.
  for (double along = 10.0; along - 10.0 < len && len > 0.0; along += 10.0)
    m_vLead.push_back(Shifted(start, ux, uy, along, 0, 0));
  m_vLead.push_back(end);
}

int64_t CDV_VrimHpglCommandCutPath::AddPoint(double x, double y)
{
  // One pierce point marks the whole path, which makes FinishPath skip both overcut and offset for
  // it.
  m_bPierce = 1;
  m_vRaw.push_back(CDV_VrimCommandPoint{x, y, 0, 0});
  return static_cast<int64_t>(m_vRaw.size()) - 1;
}

// Returns the index of the first point this call adds, or -1 if it adds none, for the builder's
// MarkPassStart. On an empty path from (0,0) to (100,0) it adds two points and returns 0; going on
// to (100,50) returns 2. A segment of at most one unit on both axes adds no end point.
int64_t CDV_VrimHpglCommandCutPath::AddSegment(double x0, double y0, double x1, double y1)
{
  int64_t first = -1;
  if (m_vRaw.empty())
  {
    m_vRaw.push_back(CDV_VrimCommandPoint{x0, y0, 0, 0});
    first = 0;
  }
  if (!(std::fabs(x1 - x0) <= 1.0 && std::fabs(y1 - y0) <= 1.0))
  {
    m_vRaw.push_back(CDV_VrimCommandPoint{x1, y1, 0, 0});
    if (first < 0)
      first = static_cast<int64_t>(m_vRaw.size()) - 1;
  }
  return first;
}

int64_t CDV_VrimHpglCommandCutPath::AddCurve(const CDV_VrimCubic& c, double segment)
{
  int64_t first = -1;
  if (m_vRaw.empty())
  {
    m_vRaw.push_back(CDV_VrimCommandPoint{c.p0.x, c.p0.y, 0, 0});
    first = 0;
  }
  // A segment length of zero or less avoids the division and falls to the minimum of 3 steps. A
  // curve of 200 units with segments of 30 gets 6.
  long n = segment > 0.0 ? static_cast<long>(c.LengthApprox() / segment) : 0;
  if (n < 4)
    n = 3;
  StepCubic(c, n, true, [&](const CDV_Point& p) {
    // The distance is taken from the last point stored in the path, whichever segment it came
    // from. The reference must not be used after push_back, which may move the points.
    const CDV_VrimCommandPoint& last = m_vRaw.back();
    if (std::fabs(p.x - last.x) > 1.0 || std::fabs(p.y - last.y) > 1.0)
    {
      m_vRaw.push_back(CDV_VrimCommandPoint{p.x, p.y, 0, 0});
      if (first < 0)
        first = static_cast<int64_t>(m_vRaw.size()) - 1;
    }
  });
  return first;
}

double CDV_VrimHpglCommandCutPath::GetEndDirection() const
{
  // m_vOutput is filled by FinishPath, so a path still being built gives 0.
  const size_t n = m_vOutput.size();
  if (n < 2)
    return 0.0;
  return SegmentDirection(m_vOutput[n - 2], m_vOutput[n - 1]);
}

// ------------------------------------------------------------------ list

void CDV_VrimHpglCommandList::Clear()
{
  // With the path count at zero, StartCorner treats the next path as the first one. The blade
  // values are left as they were.
  CDV_VrimCommandBaseList::Clear();
  m_nPathCount = 0;
  m_dLastDirection = 0.0;
}

// Stores a record without the handling by kind that Add does and without changing m_pLast.
// StartCorner uses it while Add still holds the path back, which puts the new record between the
// move and the path. The record must not be null.
void CDV_VrimHpglCommandList::Insert(CDV_VrimCommandBase* record)
{
  record->m_pList = this;
  m_vRecords.push_back(record);
}

void CDV_VrimHpglCommandList::Add(CDV_VrimCommandBase* record)
{
  if (!record)
    return;
  record->m_pList = this;
  // Read before anything is inserted or appended, so StartCorner gets the record that stood last
  // when the path arrived.
  CDV_VrimCommandBase* previous = m_pLast;
  switch (record->Kind())
  {
    case CDV_VrimCommandKind::CutToolData: {
      double offset = 0.0, overcut = 0.0;
      ReadBladeValues(static_cast<CDV_VrimHpglCommandCutToolData*>(record)->m_pToolData, offset, overcut);
      m_dBladeOffset = offset;
      m_dBladeOffset2 = offset;
      m_dOvercut = overcut;
      // The points are shifted here only if the machine does not apply the offset itself. Paths
      // are finished as they are added, so a tool change affects later paths only.
      m_bOffsetOn = offset > 0.0 && !m_bMachineOffset ? 1 : 0;
      m_bOvercutOn = overcut > 0.0 ? 1 : 0;
      break;
    }
    case CDV_VrimCommandKind::CutPath: {
      auto& path = *static_cast<CDV_VrimHpglCommandCutPath*>(record);
      // The order matters: StartCorner reads the output points that FinishPath makes, and both
      // compare with the previous path, whose last segment may be replaced only after them.
      FinishPath(path);
      StartCorner(path, previous);
      const size_t n = path.m_vOutput.size();
      if (n >= 2)
      {
        m_ptPrevStart = path.m_vOutput[n - 2];
        m_ptPrevEnd = path.m_vOutput[n - 1];
      }
      m_dLastDirection = path.GetEndDirection();
      ++m_nPathCount;
      break;
    }
    default: break;
  }
  Append(record);
}

void CDV_VrimHpglCommandList::StartCorner(CDV_VrimHpglCommandCutPath& path, CDV_VrimCommandBase* previous)
{
  // A path that does not directly follow a move, or is cut without offset, needs no adjusted
  // start.
  if (!previous || previous->Kind() != CDV_VrimCommandKind::Move || !m_bOffsetOn)
    return;
  auto* move = static_cast<CDV_VrimHpglCommandMove*>(previous);
  CDV_VrimCommandPoint A, B;
  if (path.m_vOutput.size() >= 2)
  {
    A = path.m_vOutput[0];
    B = path.m_vOutput[1];
  }
  double ux = 0.0, uy = 0.0;
  Unit(A, B, ux, uy);
  const double dP = SegmentDirection(m_ptPrevStart, m_ptPrevEnd);
  const double dN = SegmentDirection(A, B);
  // The first path has no earlier heading to turn from, so the move goes straight to the first
  // output point and is followed by a second one to the same place.
  if (m_nPathCount == 0 && !m_bForceSwivel)
  {
    move->m_dX = A.x;
    move->m_dY = A.y;
    auto* second = new CDV_VrimHpglCommandMove;
    second->m_dX = A.x;
    second->m_dY = A.y;
    Insert(second);
    return;
  }
  if (std::fabs(dP - dN) > kStartTurn || m_bForceSwivel)
  {
    const double d = m_dBladeOffset;
    // Stepping back by the offset from A gives the uncorrected start of a shifted path. With an
    // offset of 10, that start at (0,0), the previous path heading along +x and this one along +y,
    // A is (0,10), P is (0,0), and the lead-in runs from (10,0) to (0,10) around P.
    const CDV_VrimCommandPoint P = Shifted(A, ux, uy, -d, 0, 0);
    CDV_VrimCommandPoint start = P;
    if (m_nPathCount > 0)
    {
      double px = 0.0, py = 0.0;
      Unit(m_ptPrevStart, m_ptPrevEnd, px, py);
      start = Shifted(P, px, py, d, 0, 0);
    }
    const CDV_VrimCommandPoint end = Shifted(P, ux, uy, d, 0, 0);
    Insert(new CDV_VrimHpglCommandCutLineStart(start, end, P.x, P.y, d));
  }
  move->m_dX = A.x;
  move->m_dY = A.y;
}

void CDV_VrimHpglCommandList::FinishPath(CDV_VrimHpglCommandCutPath& path)
{
  // The steps below read raw[0] and raw[1], so a shorter path is left with no output.
  if (path.m_vRaw.size() < 2)
    return;
  // The path is turned before overcut is added, because turning relies on the last point repeating
  // the first. Offset comes last so that the overcut points are shifted too.
  if (path.m_bClosed)
    RotateClosed(path, SegmentDirection(m_ptPrevStart, m_ptPrevEnd));
  if (m_bOvercutOn && !path.m_bPierce)
    AddOvercut(path);
  if (m_bOffsetOn && !path.m_bPierce)
    ApplyOffset(path);
  else
    path.m_vOutput = path.m_vRaw;
  // A job keeps every path until it is sent: each keeps only the room its points take (the
  // builder's and the offset's spare room would be most of a job of small shapes). The points
  // are copied out of the room they were built in, which the next path is lent.
  CDV_VrimCommandPoints& raw = path.m_vRaw;
  if (raw.capacity() > raw.size())
  {
    CDV_VrimCommandPoints exact(raw.begin(), raw.end());
    raw.swap(exact);
    // After the swap, exact holds the roomy buffer. The larger of it and the present spare is kept
    // for LendRawPoints, the other is freed.
    if (exact.capacity() > m_vRawSpare.capacity())
      m_vRawSpare.swap(exact);
  }
  path.m_vOutput.shrink_to_fit();
}

void CDV_VrimHpglCommandList::LendRawPoints(CDV_VrimCommandPoints& points)
{
  // The swap hands over the spare buffer without copying; clear drops old points but keeps the
  // room. FinishPath can bring the buffer back once the path is added.
  points.swap(m_vRawSpare);
  points.clear();
  if (points.capacity() < 16)
    points.reserve(16);
}

void CDV_VrimHpglCommandList::AddOvercut(CDV_VrimHpglCommandCutPath& path)
{
  CDV_VrimCommandPoints& raw = path.m_vRaw;
  const double oc = m_dOvercut;
  // Both ends are extended in a straight line, whether the path is closed or not: with an overcut
  // of 5, a line from (0,0) to (100,0) runs from (-5,0) to (105,0).
  if (m_bOvercutBothEnds)
  {
    double ux = 0.0, uy = 0.0;
    Unit(raw[0], raw[1], ux, uy);
    const CDV_VrimCommandPoint front = Shifted(raw[0], ux, uy, -oc, 0, 0);
    const size_t n = raw.size();
    Unit(raw[n - 2], raw[n - 1], ux, uy);
    const CDV_VrimCommandPoint back = Shifted(raw[n - 1], ux, uy, oc, 0, 0);
    raw.insert(raw.begin(), front);
    raw.push_back(back);
    return;
  }
  if (!path.m_bClosed)
    return;
  const size_t n = raw.size();
  // A closed path goes over its own beginning again until the overcut is used up. With an overcut
  // of 30 and first sides of 20 and 50, it repeats the first side and ends 10 units along the
  // second. As n is fixed beforehand, it adds one lap at most.
  double remaining = oc;
  for (size_t i = 1; i < n; ++i)
  {
    // Copies, not references, because push_back below may move the points.
    const CDV_VrimCommandPoint from = raw[i - 1];
    const CDV_VrimCommandPoint to = raw[i];
    const double seg = Distance(from, to);
    if (seg < remaining)
    {
      raw.push_back(to);
      remaining -= seg;
    }
    else if (seg == remaining)
    {
      raw.push_back(to);
      return;
    }
    else
    {
      double ux = 0.0, uy = 0.0;
      Unit(from, to, ux, uy);
      raw.push_back(Shifted(from, ux, uy, remaining, 0, 0));
      return;
    }
  }
}

// Shifts the points forward along their segments by the blade offset and swings round sharp
// corners. H and V span the latest output direction, against which the next turn is measured.
// FinishPath guarantees at least two raw points.
void CDV_VrimHpglCommandList::ApplyOffset(CDV_VrimHpglCommandCutPath& path)
{
  const CDV_VrimCommandPoints& raw = path.m_vRaw;
  // Built in the list's working points, then copied to the path at their own size.
  CDV_VrimCommandPoints& out = m_vOffsetWork;
  out.clear();
  // Corners add a few arc points each.
  out.reserve(raw.size() * 6 + 8);
  const double d = m_dBladeOffset;
  double ux = 0.0, uy = 0.0;
  Unit(raw[0], raw[1], ux, uy);
  out.push_back(Shifted(raw[0], ux, uy, d, raw[0].flags, raw[0].index));
  out.push_back(Shifted(raw[1], ux, uy, d, 0, 0));
  CDV_VrimCommandPoint H = out[0];
  CDV_VrimCommandPoint V = out[1];
  for (size_t k = 2; k < raw.size(); ++k)
  {
    const CDV_VrimCommandPoint& E = raw[k - 1];
    const CDV_VrimCommandPoint& M = raw[k];
    const double L = Distance(E, M);
    const double turn = SignedDirection(M.x - E.x, M.y - E.y) - SignedDirection(V.x - H.x, V.y - H.y);
    double mx = 0.0, my = 0.0;
    Unit(E, M, mx, my);
    if (std::fabs(turn) > kCornerTurn)
    {
      // The arc is centred on the corner E, with its radius measured from V because a short
      // segment before may have been shifted by more than the offset. For (0,0), (100,0),
      // (100,100) and an offset of 10, V is (110,0) and r is 10; the arc swings to S at (100,10)
      // and the segment ends at T, (100,110).
      const double r = Distance(V, E);
      const CDV_VrimCommandPoint S = Shifted(E, mx, my, r, 0, 0);
      const CDV_VrimCommandPoint T = Shifted(M, mx, my, r, E.flags, E.index);
      AppendCornerArc(out, E, r, V, S);
      out.push_back(T);
      H = S;
      V = T;
    }
    else
    {
      // A gentle bend gets no arc, only the shifted end. Segments under 10 units are shifted 4
      // units further, and a segment without length is not shifted at all, having no direction.
      const double along = L > 0.0 ? (L < 10.0 ? d + 4.0 : d) : 0.0;
      const CDV_VrimCommandPoint D = Shifted(M, mx, my, along, E.flags, E.index);
      out.push_back(D);
      H = E;
      V = D;
    }
  }
  path.m_vOutput.assign(out.begin(), out.end());
}

// Moves the start of a closed path to the corner whose outgoing segment heads nearest to D, the
// direction in which the previous path ended. The first segment within the tolerance wins; failing
// that, the one with the smallest difference. A path whose first segment already fits is left as
// it is.
void CDV_VrimHpglCommandList::RotateClosed(CDV_VrimHpglCommandCutPath& path, double D)
{
  CDV_VrimCommandPoints& raw = path.m_vRaw;
  const size_t n = raw.size();
  const double firstDiff = std::fabs(SegmentDirection(raw[0], raw[1]) - D);
  if (firstDiff <= kRotateTolerance)
    return;
  size_t start = 0;
  double best = firstDiff;
  size_t bestAt = 0;
  for (size_t j = 1; j + 1 < n; ++j)
  {
    const double diff = std::fabs(SegmentDirection(raw[j], raw[j + 1]) - D);
    if (diff <= kRotateTolerance)
    {
      start = j;
      break;
    }
    if (diff < best)
    {
      best = diff;
      bestAt = j;
    }
  }
  // Zero here means that no later segment was within the tolerance, so the nearest one is taken;
  // if that is still the first segment, nothing changes.
  if (start == 0)
    start = bestAt;
  if (start == 0 || start >= n - 1)
    return;
  // Built in the list's spare buffer, which then takes the path's old points: no path
  // allocates for its turn after the first few.
  CDV_VrimCommandPoints& rotated = m_vSpare;
  rotated.clear();
  rotated.reserve(n);
  // The last raw point repeats the first, so the second loop skips index 0 and the new start is
  // repeated at the end. Corners P0 P1 P2 P3 P0 with start 2 become P2 P3 P0 P1 P2, again n
  // points.
  for (size_t i = start; i < n; ++i)
    rotated.push_back(raw[i]);
  for (size_t i = 1; i < start; ++i)
    rotated.push_back(raw[i]);
  rotated.push_back(raw[start]);
  // The pass marks stay at the positions they had, numbered afresh.
  int64_t number = 1;
  for (size_t i = 0; i < n; ++i)
  {
    const bool marked = raw[i].IsPassStart();
    rotated[i].flags = marked ? 1 : 0;
    rotated[i].index = marked ? number++ : 0;
  }
  raw.swap(rotated);
}

// The Y flag comes before the X flag here, the reverse of the builder's Mirror and MirrorAbout;
// both are bool, so swapped arguments would compile unnoticed. For paths only the output points
// change and the raw points stay.
void CDV_VrimHpglCommandList::Mirror(bool mirrorY, bool mirrorX, double cx, double cy)
{
  for (CDV_VrimCommandBase* r : m_vRecords)
  {
    switch (r->Kind())
    {
      case CDV_VrimCommandKind::Move: {
        auto* m = static_cast<CDV_VrimHpglCommandMove*>(r);
        MirrorPoint(m->m_dX, m->m_dY, mirrorY, mirrorX, cx, cy);
        break;
      }
      case CDV_VrimCommandKind::CutPath:
        MirrorPoints(static_cast<CDV_VrimHpglCommandCutPath*>(r)->m_vOutput, mirrorY, mirrorX, cx, cy);
        break;
      case CDV_VrimCommandKind::CutLineStart:
        MirrorPoints(static_cast<CDV_VrimHpglCommandCutLineStart*>(r)->m_vArc, mirrorY, mirrorX, cx, cy);
        break;
      case CDV_VrimCommandKind::CutLineContinue:
        MirrorPoints(static_cast<CDV_VrimHpglCommandCutLineContinue*>(r)->m_vArc, mirrorY, mirrorX, cx, cy);
        break;
      case CDV_VrimCommandKind::CutLine: {
        auto* l = static_cast<CDV_VrimHpglCommandCutLine*>(r);
        MirrorPoint(l->m_dX1, l->m_dY1, mirrorY, mirrorX, cx, cy);
        break;
      }
      case CDV_VrimCommandKind::CutCurve: {
        auto* c = static_cast<CDV_VrimHpglCommandCutCurve*>(r);
        MirrorPoints(c->m_vFlattened, mirrorY, mirrorX, cx, cy);
        MirrorPoint(c->m_Curve.p2.x, c->m_Curve.p2.y, mirrorY, mirrorX, cx, cy);
        break;
      }
      default: break;
    }
  }
}

// ------------------------------------------------------------------ builder

CDV_VrimHpglCommandBuilder::CDV_VrimHpglCommandBuilder(const CDV_VrimCutterSettings* settings)
    : CDV_VrimCommandBuilderBase(settings), m_List(this)
{
  // Without settings the values keep their defaults.
  if (!settings)
    return;
  // The segment length of the settings' curve quality: 50, 40, 20 units for qualities 0, 1, 2.
  auto* s = const_cast<CDV_VrimCutterSettings*>(settings);
  const int64_t quality = s->GetCurveResolution();
  CDV_VrimHpglSettingsValues values;
  values.unitsPerInch = static_cast<double>(s->m_nUnitsPerInchX);
  values.curveSegment = quality <= 0 ? 50.0 : quality == 1 ? 40.0 : 20.0;
  SetSettingsValues(values);
}

CDV_VrimHpglCommandBuilder::~CDV_VrimHpglCommandBuilder()
{
  CDV_VrimHpglCommandBuilder::Reset();
  // The list does not own the path in progress until EndPath, so Reset cannot free it.
  delete m_pCurrentPath;
}

void CDV_VrimHpglCommandBuilder::SetSettingsValues(const CDV_VrimHpglSettingsValues& values)
{
  m_Values = values;
  // AddOvercut reads this flag from the list as a path ends, so the values must be set before that
  // path's EndPath.
  m_List.m_bOvercutBothEnds = values.overcutBothEnds;
}

void CDV_VrimHpglCommandBuilder::Reset()
{
  m_List.Clear();
  m_nWidenCount = 0;
  m_dLastDirection = 0.0;
  m_nTotalPoints = 0;
}

bool CDV_VrimHpglCommandBuilder::Begin()
{
  Reset();
  StartBounds();
  return true;
}

void CDV_VrimHpglCommandBuilder::CutBeginPierce()
{
  m_bPierce = 1;
  m_List.Add(new CDV_VrimHpglCommandCutBeginPierce);
}

void CDV_VrimHpglCommandBuilder::CutEndPierce()
{
  m_bPierce = 0;
  m_List.Add(new CDV_VrimHpglCommandCutEndPierce);
}

void CDV_VrimHpglCommandBuilder::SetColor(const CDV_Color* color)
{
  auto* r = new CDV_VrimHpglCommandSetColor;
  r->m_pColor = color;
  m_List.Add(r);
}

void CDV_VrimHpglCommandBuilder::EngraveImage(CDV_VrimObject* object, CDV_VrimCutterMapping* cutter)
{
  auto* r = new CDV_VrimHpglCommandEngraveImage;
  r->m_pObject = object;
  m_List.Add(r);
  if (!object || !cutter)
    return;
  CDV_VrimPathList& paths = object->GetOwnPathList();
  if (paths.GetSubpathCount() <= 0)
    return;
  const CDV_VrimSubpath* first = paths.GetSubpath(0);
  if (!first)
    return;
  // Only the bounds are affected: the outline's points, mapped to machine coordinates, are counted
  // so that the image takes part in the centre used by Mirror. No path is made from them.
  for (const CDV_VrimPathPoint* p : first->m_vecPoints)
  {
    double X = 0.0, Y = 0.0;
    cutter->MapToMachine(p->m_dX, p->m_dY, X, Y);
    cutter->AdjustMachinePoint(X, Y);
    CountPoint(X, Y);
  }
}

void CDV_VrimHpglCommandBuilder::MultiCutPass(int64_t count)
{
  auto* r = new CDV_VrimHpglCommandMultiCutPass;
  r->m_nValue = count;
  m_List.Add(r);
}

bool CDV_VrimHpglCommandBuilder::MarkPassStart(int64_t number)
{
  // Marks go on the raw points, so they must be set before EndPath, from where they pass into the
  // output; RotateClosed may renumber them.
  if (!m_pCurrentPath || m_nLastPoint < 0 || m_nLastPoint >= static_cast<int64_t>(m_pCurrentPath->m_vRaw.size()))
    return false;
  CDV_VrimCommandPoint& p = m_pCurrentPath->m_vRaw[static_cast<size_t>(m_nLastPoint)];
  p.flags |= 1;
  p.index = number;
  return true;
}

void CDV_VrimHpglCommandBuilder::SetZDepth(int64_t value)
{
  auto* r = new CDV_VrimHpglCommandSetZDepth;
  r->m_nValue = value;
  m_List.Add(r);
}

void CDV_VrimHpglCommandBuilder::SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
{
  m_pMaterialPreset = preset;
  auto* r = new CDV_VrimHpglCommandMaterialPreset;
  r->m_pPreset = preset;
  m_List.Add(r);
}

void CDV_VrimHpglCommandBuilder::SetToolData(CDV_VrimBuilderToolData* tool)
{
  auto* r = new CDV_VrimHpglCommandCutToolData;
  r->m_pToolData = tool;
  // The record goes through the list, which reads the blade values from it for the paths that
  // follow.
  m_List.Add(r);
  CDV_VrimCommandBuilderBase::SetToolData(tool);
}

void CDV_VrimHpglCommandBuilder::CountPoint(double x, double y)
{
  WidenBounds(x, y);
  ++m_nWidenCount;
}

CDV_VrimHpglCommandCutPath* CDV_VrimHpglCommandBuilder::CurrentPath()
{
  if (!m_pCurrentPath)
  {
    m_pCurrentPath = new CDV_VrimHpglCommandCutPath;
    m_pCurrentPath->m_pList = &m_List;
    // The new path borrows the list's spare buffer, so its points need not grow from nothing.
    m_List.LendRawPoints(m_pCurrentPath->m_vRaw);
  }
  return m_pCurrentPath;
}

void CDV_VrimHpglCommandBuilder::Move(double x, double y)
{
  CountPoint(x, y);
  m_nLastPoint = -1;
  auto* r = new CDV_VrimHpglCommandMove;
  r->m_dX = x;
  r->m_dY = y;
  m_List.Add(r);
}

void CDV_VrimHpglCommandBuilder::CutLine(double x0, double y0, double x1, double y1)
{
  // The end point counts for the bounds even if the segment is then dropped as too short.
  CountPoint(x1, y1);
  if (!m_bPierce && std::fabs(x1 - x0) < 1.0 && std::fabs(y1 - y0) < 1.0)
    return;
  CDV_VrimHpglCommandCutPath* path = CurrentPath();
  // During a pierce only the end point is stored; otherwise the start is added too if the path is
  // empty. m_nLastPoint becomes -1 when no point was added.
  m_nLastPoint = m_bPierce ? path->AddPoint(x1, y1) : path->AddSegment(x0, y0, x1, y1);
  m_dLastDirection = path->GetEndDirection();
}

void CDV_VrimHpglCommandBuilder::CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                          double y3)
{
  // With both control points on their ends the curve is a straight line, so it is passed on as one
  // and needs no stepping.
  if (std::fabs(x1 - x0) <= 0.05 && std::fabs(y1 - y0) <= 0.05 && std::fabs(x2 - x3) <= 0.05 &&
      std::fabs(y2 - y3) <= 0.05)
  {
    CutLine(x0, y0, x3, y3);
    return;
  }
  const CDV_VrimCubic c(x0, y0, x1, y1, x2, y2, x3, y3);
  const CDV_VrimBuilderBounds box = c.Bounds();
  WidenBounds(box);
  ++m_nWidenCount;
  if (std::fabs(x3 - x0) < 1.0 && std::fabs(y3 - y0) < 1.0 && std::fabs(x2 - x1) < 1.0 && std::fabs(y2 - y1) < 1.0 &&
      std::fabs(x1 - x0) < 1.0 && std::fabs(y1 - y0) < 1.0)
    return;
  double segment = 0.0;
  if (m_bSwitch1)
  {
    segment = m_Values.curveSegment;
    // Long segments would be too coarse on a short curve: at 50 units a curve of 250 would get 5
    // steps, at 30 it gets 8.
    if (segment >= 31.0 && c.LengthApprox() < 300.0)
      segment = 30.0;
  }
  else
  {
    // Two 96ths of an inch: 960 units per inch give a segment of 20.
    segment = m_Values.unitsPerInch / 96.0 * 2.0;
  }
  CDV_VrimHpglCommandCutPath* path = CurrentPath();
  m_nLastPoint = path->AddCurve(c, segment);
  m_dLastDirection = path->GetEndDirection();
}

void CDV_VrimHpglCommandBuilder::EndPath(bool closed)
{
  if (!m_pCurrentPath)
    return;
  CDV_VrimHpglCommandCutPath* path = m_pCurrentPath;
  // Ownership leaves the builder here: the path either goes to the list or is deleted below.
  m_pCurrentPath = nullptr;
  m_nLastPoint = -1;
  if (path->m_vRaw.size() >= 2)
  {
    path->m_bClosed = closed ? 1 : 0;
    m_List.Add(path);
    m_dLastDirection = m_List.m_dLastDirection;
    // Counted after Add, when the output exists, so arc and overcut points are included.
    m_nTotalPoints += static_cast<int64_t>(path->m_vOutput.size());
  }
  else
  {
    delete path;
  }
}

void CDV_VrimHpglCommandBuilder::Mirror(bool mirrorX, bool mirrorY)
{
  if (!mirrorX && !mirrorY)
    return;
  double cx = 0.0, cy = 0.0;
  // The centre comes from the bounds collected so far, so mirroring belongs after the last path.
  GetBoundsCenter(cx, cy);
  m_List.Mirror(mirrorY, mirrorX, cx, cy);
}

// Mirrors about a centre given by the caller instead of the job's own bounds.
void CDV_VrimHpglCommandBuilder::MirrorAbout(bool mirrorX, bool mirrorY, double cx, double cy)
{
  if (mirrorX || mirrorY)
    m_List.Mirror(mirrorY, mirrorX, cx, cy);
}

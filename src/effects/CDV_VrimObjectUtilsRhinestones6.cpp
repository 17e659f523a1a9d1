/*
 * Sets round stones along polylines with a gap between neighbours and spreads them so that the
 * last gap closes well. CDV_VrimStoneSets holds outline, fill and trial stones, and AddStone puts
 * one in after a collision test. The path layouts walk a run several times into the trial set,
 * keep the stones with the least mismatch between path length and length covered, and commit them
 * to the outline or fill set. LayPathsEvenly leaves stone counts in the context, which
 * FitRingCounts needs to lay rings with fewer stones. SetSettings has to come first, since it sets
 * the diameters and gaps the collision test reads.
 */
#include "effects/CDV_VrimObjectUtilsRhinestones6.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBlockMargin = 1.5;  // path units a stone may come closer than the gap
constexpr double kRefusedStep = 0.1;  // how much further a refused stone is tried
// Rounding of the centre distance must not turn a clearance of exactly gap - 1.5 into a miss.
constexpr double kBlockTolerance = 1e-9;

double StoneDistance(const CDV_Point& a, const CDV_Point& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The points of a run, a closed run ending on its first point again.
std::vector<CDV_Point> WalkPoints(const CDV_VrimStoneRun& run)
{
    std::vector<CDV_Point> points = run.points;
    if (run.closed && points.size() >= 2)
    {
        const CDV_Point& first = points.front();
        const CDV_Point& last = points.back();
        if (first.x != last.x || first.y != last.y)
            points.push_back(first);
    }
    return points;
}

double PathLength(const std::vector<CDV_Point>& points)
{
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
        length += StoneDistance(points[i - 1], points[i]);
    return length;
}

// Walks the points placing trial stones every `base` units (a refused stone is tried 0.1 further
// until one fits), at most `limit` of them when a limit is given; answers the length covered by
// the stones placed.
double Walk(CDV_VrimStoneSets& sets, const std::vector<CDV_Point>& points, double base, int setFlags,
            int64_t limit = -1)
{
    // Further down a limit of 0 would count as no limit, so it ends here; callers pass 0 when the
    // start stone already makes up the number wanted.
    if (limit == 0)
        return 0.0;
    int64_t placed = 0;
    // A pitch below the smallest one would not advance the walk.
    base = std::max(base, kVrimMinStonePitch);
    double used = 0.0;
    // carry is the path length from the last stone to the start of the segment, target the length
    // from that stone to the next try. With base 10 on (0,0), (25,0), (25,25) the stones go to x
    // 10 and 20, then carry is 5 and the next goes to (25,5), if none is refused. The start point
    // itself is left to the caller.
    double carry = 0.0;
    double target = base;
    for (size_t i = 1; i < points.size() && !sets.CapReached(); ++i)
    {
        CDV_Point prev = points[i - 1];
        const CDV_Point& next = points[i];
        const double length = StoneDistance(prev, next);
        if (length <= 0.0)
            continue;
        const double ux = (next.x - prev.x) / length;
        const double uy = (next.y - prev.y) / length;
        double reach = carry + length;
        while (reach >= target && !sets.CapReached())
        {
            const double along = target - carry;
            const double x = prev.x + ux * along;
            const double y = prev.y + uy * along;
            if (along >= 0.0 && sets.AddStone(setFlags | CDV_VrimStoneSets::kTrial, nullptr, x, y))
            {
                prev = CDV_Point(x, y);
                reach -= target;
                used += target;
                carry = 0.0;
                target = base;
                if (limit > 0 && ++placed >= limit)
                    return used;
            }
            else
            {
                target += kRefusedStep;
            }
        }
        carry = reach;
    }
    return used;
}

}  // namespace

CDV_Point StoneCentre(const CDV_VrimStoneBox& box)
{
    return CDV_Point((box.x0 + box.x1) / 2.0, (box.y0 + box.y1) / 2.0);
}

// ---- CDV_VrimStoneVector ----

void CDV_VrimStoneVector::SetReach(double reach)
{
    // A cell at least as wide as the blocking distance keeps Blocks to the 3 by 3 cells around a
    // stone; 1.0 as the least size also rules out dividing by zero.
    m_dCell = std::max(reach, 1.0);
    m_cells.clear();
    for (size_t i = 0; i < m_vStones.size(); ++i)
    {
        const CDV_Point c = StoneCentre(m_vStones[i]);
        m_cells[CellKey(static_cast<int64_t>(std::floor(c.x / m_dCell)), static_cast<int64_t>(std::floor(c.y / m_dCell)))]
            .push_back(static_cast<uint32_t>(i));
    }
}

void CDV_VrimStoneVector::Add(const CDV_VrimStoneBox& box)
{
    const CDV_Point c = StoneCentre(box);
    m_cells[CellKey(static_cast<int64_t>(std::floor(c.x / m_dCell)), static_cast<int64_t>(std::floor(c.y / m_dCell)))]
        .push_back(static_cast<uint32_t>(m_vStones.size()));
    m_vStones.push_back(box);
}

void CDV_VrimStoneVector::Clear()
{
    m_vStones.clear();
    m_cells.clear();
}

// Works on centre distances, with the given diameter standing for both stones. Diameter 10 and gap
// 4: a centre 12.5 away has clearance 2.5, and 4 - 2.5 = 1.5 blocks, while 12.6 is accepted.
bool CDV_VrimStoneVector::Blocks(const CDV_VrimStoneBox& box, double diameter, double gap) const
{
    const CDV_Point c = StoneCentre(box);
    // Blocking needs a centre distance of at most diameter + gap - 1.5.
    const double reach = diameter + gap - kBlockMargin;
    if (reach < 0.0)
        return false;
    const int64_t span = static_cast<int64_t>(std::ceil(reach / m_dCell));
    const int64_t cx = static_cast<int64_t>(std::floor(c.x / m_dCell));
    const int64_t cy = static_cast<int64_t>(std::floor(c.y / m_dCell));
    for (int64_t dx = -span; dx <= span; ++dx)
        for (int64_t dy = -span; dy <= span; ++dy)
        {
            auto it = m_cells.find(CellKey(cx + dx, cy + dy));
            if (it == m_cells.end())
                continue;
            for (uint32_t index : it->second)
            {
                const double clearance = StoneDistance(StoneCentre(m_vStones[index]), c) - diameter;
                if (gap - clearance >= kBlockMargin - kBlockTolerance)
                    return true;
            }
        }
    return false;
}

// ---- CDV_VrimStoneSets ----

void CDV_VrimStoneSets::SetSettings(const CDV_VrimRhinestoneSettings& settings)
{
    CopyRhinestoneSettings(m_settings, settings);
    ClampRhinestoneSettings(m_settings);
    const double sizes[2] = {m_settings.m_dStoneSize, m_settings.m_dFillStoneSize};
    const double spacings[2] = {m_settings.m_dSpacing, m_settings.m_dFillSpacing};
    const bool adjust[2] = {m_settings.m_bAdjustSpacing, m_settings.m_bFillAdjustSpacing};
    const int64_t percent[2] = {m_settings.m_nAdjustPercent, m_settings.m_nFillAdjustPercent};
    for (int i = 0; i < 2; ++i)
    {
        const double d = StoneMmToUnits(sizes[i]);
        double s = StoneMmToUnits(spacings[i]);
        m_dDiameter[i] = d;
        // The pitch keeps the full spacing, while the gap for the collision test shrinks by the
        // adjust percentage: a spacing of 8 at 25 percent leaves a gap of 6, which gives the
        // tighter walks room.
        m_dPitch[i] = d + s;
        if (adjust[i])
            s -= s * static_cast<double>(percent[i]) / 100.0;
        m_dGap[i] = s;
        m_dSameGap[i] = s;
    }
    // In this mode fill stones are tested among themselves with the row gap, shortened by the fill
    // percentage whether or not adjusting is on: 0.1 at 20 percent gives 96 * 0.1 * 0.8 = 7.68
    // units.
    if (m_settings.m_nFillMode == 7)
        m_dSameGap[1] = 96.0 * m_settings.m_dOuterRowGap * (1.0 - static_cast<double>(m_settings.m_nFillAdjustPercent) / 100.0);
    double reach = 1.0;
    for (int i = 0; i < 2; ++i)
        reach = std::max(reach, m_dDiameter[i] + std::max(m_dGap[i], m_dSameGap[i]));
    m_outline.SetReach(reach);
    m_fill.SetReach(reach);
    m_trial.SetReach(reach);
}

// A given vector is tested alone. Otherwise the flags choose the sets: a stone with just kFill is
// not tested against the outline, nor one with just kOutline against the fill, and the trial
// stones count only under kTrial.
bool CDV_VrimStoneSets::StoneCollides(int flags, const CDV_VrimStoneBox& box, const CDV_VrimStoneVector* vector) const
{
    const int c = (flags & kFill) ? 1 : 0;
    const double d = m_dDiameter[c];
    if (vector)
        return vector->Blocks(box, d, m_dGap[c]);
    if ((flags & kTrial) && m_trial.Blocks(box, d, m_dGap[c]))
        return true;
    if ((flags & kOutline) && m_outline.Blocks(box, d, m_dGap[c]))
        return true;
    if (!(flags & kFill))
        return false;
    return m_fill.Blocks(box, d, m_dSameGap[c]);
}

// False stands for a full set, for flags that name no set, or for a collision. The first case also
// sets the cap flag, which ends the walks and is reset by ClearAll. Trial stones count towards the
// cap.
bool CDV_VrimStoneSets::AddStone(int flags, CDV_VrimStoneVector* vector, double x, double y)
{
    if (m_outline.Size() + m_fill.Size() + m_trial.Size() >= kMaxStones)
    {
        m_bCapReached = true;
        return false;
    }
    CDV_VrimStoneVector* target = vector;
    if (flags & kTrial)
        target = vector ? vector : &m_trial;
    if (!target)
        target = (flags & kOutline) ? &m_outline : ((flags & kFill) ? &m_fill : nullptr);
    if (!target)
        return false;
    const bool fillSize = (flags & kFill) && !(flags & kOutline);
    const double r = StoneMmToUnits(fillSize ? m_settings.m_dFillStoneSize : m_settings.m_dStoneSize) / 2.0;
    const CDV_VrimStoneBox box{x - r, y - r, x + r, y + r};
    if (StoneCollides(flags, box, vector))
        return false;
    target->Add(box);
    return true;
}

void CDV_VrimStoneSets::CommitTrialStones(int setFlags)
{
    CDV_VrimStoneVector& to = (setFlags & kFill) ? m_fill : m_outline;
    // No new collision test here: the stones were accepted when they were laid. The trial set ends
    // empty, ready for the next run.
    for (const CDV_VrimStoneBox& box : m_trial.Stones())
        to.Add(box);
    m_trial.Clear();
}

void CDV_VrimStoneSets::ClearAll()
{
    m_outline.Clear();
    m_fill.Clear();
    m_trial.Clear();
    m_bCapReached = false;
}

// ---- CDV_VrimStoneRunContext ----

CDV_VrimStoneRunContext CDV_VrimStoneRunContext::ForSet(const CDV_VrimRhinestoneSettings& s, int setFlags)
{
    const bool fill = (setFlags & CDV_VrimStoneSets::kFill) != 0;
    CDV_VrimStoneRunContext c;
    c.setFlags = setFlags;
    c.cornerStones = fill ? s.m_bFillCornerStones : s.m_bCornerStones;
    c.stoneSizeMm = fill ? s.m_dFillStoneSize : s.m_dStoneSize;
    c.spacingMm = fill ? s.m_dFillSpacing : s.m_dSpacing;
    c.adjust = fill ? s.m_bFillAdjustSpacing : s.m_bAdjustSpacing;
    c.adjustPercent = fill ? s.m_nFillAdjustPercent : s.m_nAdjustPercent;
    c.adjustMode = fill ? s.m_nFillAdjustMode : s.m_nAdjustMode;
    return c;
}

// ---- CDV_VrimObjectUtilsRhinestones6 ----

double CDV_VrimObjectUtilsRhinestones6::OutlineRowStep(const CDV_VrimRhinestoneSettings& settings)
{
    const double d = settings.m_dRowSpacing / 25.4;
    const double stone = settings.m_dStoneSize / 25.4;
    // The stone widens the step away from zero on either side: a 2.54 mm stone with a row spacing
    // of 2.54 mm gives 0.2 * 96 = 19.2, with -2.54 mm it gives -19.2.
    return (d >= 0.0 ? d + stone : d - stone) * 96.0;
}

// Lays one run at the plain pitch and answers the mismatch between its length and the length
// covered. Closed run of 100, diameter 8, spacing 2: stones at 0 and at 10 to 90, none at 100,
// where the start stone is in the way; 4 + 90 + 4 + 2 = 100, so the mismatch is 0. Fewer than two
// points give no stones and 0.
double CDV_VrimObjectUtilsRhinestones6::LayAlongPath(CDV_VrimStoneSets& sets, const CDV_VrimStoneRun& run,
                                                     CDV_VrimStoneRunContext& context, std::vector<CDV_VrimStoneBox>& out)
{
    out.clear();
    const std::vector<CDV_Point> points = WalkPoints(run);
    if (points.size() < 2)
        return 0.0;
    const double d = StoneMmToUnits(context.stoneSizeMm);
    const double r = d / 2.0;
    const double s = StoneMmToUnits(context.spacingMm);
    const double p = std::max(d + s, kVrimMinStonePitch);
    sets.Trial().Clear();
    // A later run begins on the corner where the one before ended, so it gets no start stone here.
    if (context.runIndex == 0)
        sets.AddStone(context.setFlags | CDV_VrimStoneSets::kTrial, nullptr, points.front().x, points.front().y);
    double used = run.closed ? r : 0.0;
    used += Walk(sets, points, p, context.setFlags);
    double compare = r + used;
    // A closed run needs one more gap back to its first stone. For the same reason the last piece
    // of a split closed path has one pitch added for the stretch back to the start.
    if (run.closed)
        compare += s;
    else if (context.subpathClosed && context.runIndex == context.runCount - 1)
        compare += p;
    out = sets.Trial().Stones();
    return std::fabs(PathLength(points) - compare);
}

// Cuts a path where its direction turns by 45 degrees or more; the corner point ends one piece and
// starts the next. The pieces do not take over the closed flag. The closing point is expected to
// be repeated, as WalkPoints does it: a square comes as five points and makes four pieces, cut at
// points 1, 2 and 3.
void CDV_VrimObjectUtilsRhinestones6::SplitAtCorners(const CDV_VrimStoneRun& run, std::vector<CDV_VrimStoneRun>& list)
{
    const std::vector<CDV_Point>& pts = run.points;
    if (pts.size() < 2)
        return;
    CDV_VrimStoneRun piece;
    piece.points = {pts[0], pts[1]};
    const bool test = pts.size() >= 5 || (pts.size() == 4 && run.closed);
    for (size_t i = 2; i < pts.size(); ++i)
    {
        const CDV_Point& o = pts[i - 2];
        const CDV_Point& q = pts[i - 1];
        const CDV_Point& p = pts[i];
        if (test)
        {
            // The angle at q between the arms to p and to o, brought into 0 to 360, is 180 when
            // the path goes straight on. For (0,0), (10,0), (10,10) it is 90 - 180 = -90, so 270,
            // which is 90 off and cuts.
            double angle = (std::atan2(p.y - q.y, p.x - q.x) - std::atan2(o.y - q.y, o.x - q.x)) * 180.0 / M_PI;
            while (angle < 0.0)
                angle += 360.0;
            while (angle >= 360.0)
                angle -= 360.0;
            if (std::fabs(angle - 180.0) >= 45.0)
            {
                list.push_back(piece);
                piece.points = {q};
            }
        }
        piece.points.push_back(p);
    }
    list.push_back(piece);
}

// Tries several pitches per run and commits the stones of the best one, run by run, so that later
// runs are tested against the earlier ones. context.counts gets one entry per subpath even when
// the cap is reached, which keeps its size equal to the number of subpaths, as FitRingCounts
// requires.
void CDV_VrimObjectUtilsRhinestones6::LayPathsEvenly(CDV_VrimStoneSets& sets, const std::vector<CDV_VrimStoneRun>& subpaths,
                                                     CDV_VrimStoneRunContext& context)
{
    context.counts.clear();
    if (subpaths.empty())
        return;
    const double d = StoneMmToUnits(context.stoneSizeMm);
    const double r = d / 2.0;
    const double s = StoneMmToUnits(context.spacingMm);
    const double p = std::max(d + s, kVrimMinStonePitch);
    // At least one trial per direction.
    const int64_t trials = std::max<int64_t>(1, static_cast<int64_t>(2.0 * p));
    // Pitch 10 at 20 percent: 20 trials, step 0.1. Tighter walks take 10, 9.9 and so on down to
    // 8.1, wider ones 10.1 up to 12, or 10 up to 11.9 when no tighter pass has covered the plain
    // pitch.
    const double step = p * (static_cast<double>(context.adjustPercent) / 100.0) / static_cast<double>(trials);
    const bool modeOk = context.adjust && context.adjustMode >= 0 && context.adjustMode <= 2;
    const bool tighter = modeOk && (context.adjustMode == 0 || context.adjustMode == 1);
    const bool wider = modeOk && (context.adjustMode == 0 || context.adjustMode == 2);
    const double widerStart = tighter ? step : 0.0;
    const bool split = context.cornerStones && context.adjust;
    enum Pass { kNone, kTighter, kWider };

    for (const CDV_VrimStoneRun& subpath : subpaths)
    {
        const size_t before = sets.Outline().Size() + sets.Fill().Size();
        context.subpathClosed = subpath.closed;
        std::vector<CDV_VrimStoneRun> runs;
        if (split)
        {
            CDV_VrimStoneRun whole;
            whole.points = WalkPoints(subpath);
            whole.closed = subpath.closed;
            SplitAtCorners(whole, runs);
        }
        else
        {
            runs.push_back(subpath);
        }
        context.runCount = static_cast<int64_t>(runs.size());
        for (size_t i = 0; i < runs.size() && !sets.CapReached(); ++i)
        {
            context.runIndex = static_cast<int64_t>(i);
            const CDV_VrimStoneRun& run = runs[i];
            std::vector<CDV_VrimStoneBox> best;
            double bestMismatch = LayAlongPath(sets, run, context, best);
            if (context.adjust)
            {
                double bestAdjust = 9999999.0;
                Pass bestPass = kNone;
                const std::vector<CDV_Point> points = WalkPoints(run);
                const double runLength = PathLength(points);
                const bool lastOfClosed = !run.closed && context.subpathClosed && context.runIndex == context.runCount - 1;
                bool stop = false;
                for (Pass pass : {kTighter, kWider})
                {
                    if (stop || (pass == kTighter && !tighter) || (pass == kWider && !wider))
                        continue;
                    for (int64_t k = 0; k < trials && !stop; ++k)
                    {
                        const double a = pass == kTighter ? -static_cast<double>(k) * step
                                                          : widerStart + static_cast<double>(k) * step;
                        sets.Trial().Clear();
                        if (points.size() < 2)
                            break;
                        // The start stone is tried for later runs too; it is refused when a stone
                        // committed by the run before is too near.
                        sets.AddStone(context.setFlags | CDV_VrimStoneSets::kTrial, nullptr, points.front().x, points.front().y);
                        double used = run.closed ? r : 0.0;
                        used += Walk(sets, points, a + p, context.setFlags);
                        double compare = run.closed ? used + r + s : used;
                        if (lastOfClosed)
                            compare += p;
                        const double m = std::fabs(runLength - compare);
                        if (!(m < bestMismatch))
                            continue;
                        // A wider pitch displaces a tighter one only by a gain of at least 1.0:
                        // against a mismatch of 3.0, 2.5 is passed over and 1.9 is taken. Once a
                        // wider one leads, a smaller mismatch is enough.
                        if (pass == kWider && bestPass == kTighter && std::fabs(m - bestMismatch) < 1.0 && a > bestAdjust)
                            continue;
                        best = sets.Trial().Stones();
                        bestAdjust = a;
                        bestMismatch = m;
                        bestPass = pass;
                        if (m < 1.0)
                            stop = true;
                    }
                }
            }
            // The trial set holds the last walk, not the best one, so the best is put back before
            // the commit.
            sets.Trial().Clear();
            for (const CDV_VrimStoneBox& box : best)
                sets.Trial().Add(box);
            sets.CommitTrialStones(context.setFlags);
        }
        context.counts.push_back(static_cast<int64_t>(sets.Outline().Size() + sets.Fill().Size() - before));
    }
}

// ---- Outer rings ----

std::vector<double> CDV_VrimObjectUtilsRhinestones6::OuterRingDistances(const CDV_VrimRhinestoneSettings& settings)
{
    // In units, with diameter 10, start 5, row gap 4, growth 2 and extent 50: 15, then 29 (+14)
    // and 45 (+16); the next step of 18 gives 63 and ends the list. The first ring is kept even
    // when it lies beyond the extent.
    const double d = StoneMmToUnits(settings.m_dFillStoneSize);
    const double gap = settings.m_dOuterRowGap * 96.0;
    const double extent = settings.m_dOuterExtent * 96.0;
    const double growth = settings.m_dOuterGrowth * 96.0;
    std::vector<double> distances;
    // The first ring, then the further ones counted on from it.
    double distance = settings.m_dOuterStart * 96.0 + d;
    distances.push_back(distance);
    for (int i = 1; i <= 10000; ++i)
    {
        distance += static_cast<double>(i - 1) * growth + gap + d;
        if (distance > extent)
            break;
        distances.push_back(distance);
    }
    return distances;
}

// A first count of 20 and a step of 6 give 14, 8 and 2; a ring of zero stones is left out. With a
// step of 0 or less the sum could not climb to firstCount, so the list stays empty.
std::vector<int64_t> CDV_VrimObjectUtilsRhinestones6::OuterRingCounts(int64_t firstCount, int64_t step)
{
    std::vector<int64_t> counts;
    if (step <= 0)
        return counts;
    for (int64_t accumulated = step; accumulated < firstCount && counts.size() < 10000; accumulated += step)
        counts.push_back(firstCount - accumulated);
    return counts;
}

// Lays a ring straight into the fill set, without trial walks. Even rings start with a stone on
// the first point, odd ones one row gap along. The walk moves on by a pitch whether or not a stone
// found its place, so a refusal leaves a hole and does not shift the rest.
void CDV_VrimObjectUtilsRhinestones6::LayRingStones(CDV_VrimStoneSets& sets, const std::vector<CDV_VrimStoneRun>& ring,
                                                    int64_t ringIndex, double pitch)
{
    const CDV_VrimRhinestoneSettings& s = sets.Settings();
    const double gap = s.m_dOuterRowGap * 96.0;
    const double spacing = StoneMmToUnits(s.m_dFillSpacing);
    const bool adjust = s.m_bFillAdjustSpacing;
    const double tolerance = adjust ? 2.0 : 1.0;
    const int64_t search = static_cast<int64_t>(static_cast<double>(s.m_nFillAdjustPercent) / 100.0 * spacing);
    pitch = std::max(pitch, kVrimMinStonePitch);
    // Reach needed for the next stone; above zero so that every stone moves the walk on.
    const double need = std::max(pitch - tolerance, 0.5);
    const int flags = CDV_VrimStoneSets::kFill;
    // A stone at the point, else (adjusting) one up to `search` units further or back along dir.
    auto place = [&](const CDV_Point& at, double ux, double uy) {
        if (sets.AddStone(flags, nullptr, at.x, at.y) || !adjust)
            return;
        // With a search of 4 the tries are 1, 2, 3, 4 ahead, then 5, 4, 3, 2 back. The walk goes
        // on from the unshifted point, so shifts do not add up.
        for (int64_t k = 1; k <= search; ++k)
            if (sets.AddStone(flags, nullptr, at.x + ux * k, at.y + uy * k))
                return;
        for (int64_t k = search + 1; k >= 2; --k)
            if (sets.AddStone(flags, nullptr, at.x - ux * k, at.y - uy * k))
                return;
    };
    for (const CDV_VrimStoneRun& subpath : ring)
    {
        const std::vector<CDV_Point> points = WalkPoints(subpath);
        if (points.size() < 2 || pitch > PathLength(points) / 2.0)
            continue;
        const bool odd = (ringIndex % 2) != 0;
        // Starting with this much already walked brings the first stone one gap in: pitch 20 and
        // gap 5 give a carry of 15 and a stone after 5.
        double carry = odd ? pitch - gap : 0.0;
        if (!odd)
        {
            const double l = StoneDistance(points[0], points[1]);
            place(points[0], l > 0.0 ? (points[1].x - points[0].x) / l : 0.0, l > 0.0 ? (points[1].y - points[0].y) / l : 0.0);
        }
        for (size_t i = 1; i < points.size() && !sets.CapReached(); ++i)
        {
            CDV_Point prev = points[i - 1];
            const CDV_Point& next = points[i];
            double rest = StoneDistance(prev, next);
            if (rest <= 0.0)
                continue;
            const double ux = (next.x - prev.x) / rest;
            const double uy = (next.y - prev.y) / rest;
            while (carry + rest >= need && !sets.CapReached())
            {
                // A stone may come early by up to the tolerance, at the end of a segment: pitch 20
                // while adjusting needs 18, so with 18.5 left it sits on the corner point and not
                // 1.5 round the bend.
                const double along = std::min(std::max(pitch - carry, 0.0), rest);
                const CDV_Point at(prev.x + ux * along, prev.y + uy * along);
                place(at, ux, uy);
                prev = at;
                rest -= along;
                carry = 0.0;
            }
            carry += rest;
        }
    }
}

// ---- The ring-count layout ----

double CDV_VrimObjectUtilsRhinestones6::LayCountAlongPath(CDV_VrimStoneSets& sets, const CDV_VrimStoneRun& run,
                                                          CDV_VrimStoneRunContext& context, int64_t wanted,
                                                          std::vector<CDV_VrimStoneBox>& out)
{
    out.clear();
    const std::vector<CDV_Point> points = WalkPoints(run);
    if (points.size() < 2)
        return 0.0;
    const double d = StoneMmToUnits(context.stoneSizeMm);
    const double r = d / 2.0;
    const double length = PathLength(points);
    const bool lastOfClosed = !run.closed && context.subpathClosed && context.runIndex == context.runCount - 1;
    double c = StoneMmToUnits(context.spacingMm);
    // Starts at three quarters of the even pitch, which leaves slack for refused stones. Length
    // 200, 10 stones, diameter 8: pitch 15, so a gap of 7.
    if (wanted >= 1)
        c = 0.75 * length / static_cast<double>(wanted) - d;
    // One walk at pitch d + gap: the stones placed, at most `wanted`, and the closing mismatch.
    auto walk = [&](double gap, int64_t& placed) {
        const double pitch = d + gap;
        sets.Trial().Clear();
        placed = 0;
        if (context.runIndex == 0)
        {
            if (sets.AddStone(context.setFlags | CDV_VrimStoneSets::kTrial, nullptr, points.front().x, points.front().y))
                placed = 1;
        }
        else
        {
            // A later run counts the stone at its start corner as placed, though it lays none
            // there.
            placed = 1;
        }
        const size_t before = sets.Trial().Size();
        double used = run.closed ? r : 0.0;
        used += Walk(sets, points, pitch, context.setFlags, wanted >= 1 ? std::max<int64_t>(wanted - placed, 0) : -1);
        placed += static_cast<int64_t>(sets.Trial().Size() - before);
        double compare = r + used;
        if (run.closed)
            compare += gap;
        else if (lastOfClosed)
            compare += pitch;
        return std::fabs(length - compare);
    };
    int64_t placed = 0;
    double mismatch = 0.0;
    // Refusals can leave fewer stones than wanted; the gap then shrinks by 0.1 per round, for ten
    // walks at most.
    for (int round = 0; round < 10; ++round)
    {
        mismatch = walk(c, placed);
        if (wanted < 1 || placed >= wanted)
            break;
        c -= 0.1;
    }
    out = sets.Trial().Stones();
    if (mismatch < 2.0 || !context.adjust || wanted < 1)
        return mismatch;
    // A finer search over slightly wider pitches for the best closing.
    const double h = d + c;
    const double twice = std::floor(2.0 * h);
    // If none is refused, 10 stones at pitch 15 account for 150 of a closed 200, a mismatch of 50.
    // h is then 15 and step 0.05, and the search stops near pitch 19.9, where the mismatch falls
    // below 1.
    const double step = twice > 0.0 ? std::min(0.05, 0.5 * h / twice) : 0.05;
    double best = mismatch;
    for (int k = 0; k < 999; ++k)
    {
        int64_t count = 0;
        const double m = walk(c + static_cast<double>(k) * step, count);
        if (count < wanted)
            break;
        if (count == wanted && m < best)
        {
            best = m;
            out = sets.Trial().Stones();
            if (m < 1.0)
                break;
        }
    }
    return best;
}

void CDV_VrimObjectUtilsRhinestones6::FitRunStones(CDV_VrimStoneSets& sets, const CDV_VrimStoneRun& run,
                                                   const std::vector<CDV_VrimStoneBox>& stones,
                                                   CDV_VrimStoneRunContext& context)
{
    // The stones of the runs before this one stay in the trial set.
    const std::vector<CDV_VrimStoneBox> prior = sets.Trial().Stones();
    const int flags = context.setFlags | CDV_VrimStoneSets::kTrial;
    for (const CDV_VrimStoneBox& box : stones)
    {
        const CDV_Point c = StoneCentre(box);
        sets.AddStone(flags, nullptr, c.x, c.y);
    }
    const int64_t n = static_cast<int64_t>(stones.size());
    const std::vector<CDV_Point> points = WalkPoints(run);
    if (n < 2 || points.size() < 2)
    {
        context.stonesLaid += static_cast<int64_t>(sets.Trial().Size() - prior.size());
        return;
    }
    const double d = StoneMmToUnits(context.stoneSizeMm);
    const double r = d / 2.0;
    const double s = StoneMmToUnits(context.spacingMm);
    double f = StoneDistance(points.front(), StoneCentre(stones.front()));
    double gmin = s, gmax = s;
    for (size_t i = 1; i < stones.size(); ++i)
    {
        const double between = StoneDistance(StoneCentre(stones[i - 1]), StoneCentre(stones[i]));
        f += between;
        gmin = std::min(gmin, between - d);
        gmax = std::max(gmax, between - d);
    }
    const double length = PathLength(points);
    int64_t trials = 0;
    double step = 0.0, base = 0.0, closing = 0.0;
    // A chain of stones longer than the run is tightened from the widest pitch, otherwise it is
    // spread from the narrowest. Diameter 8, spacing 2, gaps from 2 to 4: tightening makes 20
    // trials from 12 by -0.3 down to 6.3, spreading 24 trials from 10 by 0.25 up to 15.75. If no
    // trial places exactly n stones, the share as handed in stays.
    if (length < f)
    {
        trials = static_cast<int64_t>(std::floor(2.0 * (d + s)));
        step = trials > 0 ? -0.5 * (gmax + d) / static_cast<double>(trials) : 0.0;
        base = gmax + d;
        closing = gmax;
    }
    else
    {
        trials = static_cast<int64_t>(std::floor(2.0 * (gmax + d)));
        step = trials > 0 ? 0.5 * (gmax + d) / static_cast<double>(trials) : 0.0;
        base = gmin + d;
        closing = gmin;
    }
    const bool lastOfClosed = !run.closed && context.subpathClosed && context.runIndex == context.runCount - 1;
    std::vector<CDV_VrimStoneBox> kept = sets.Trial().Stones();
    double best = 9999999.0;
    for (int64_t j = 0; j < trials; ++j)
    {
        sets.Trial().Clear();
        for (const CDV_VrimStoneBox& box : prior)
            sets.Trial().Add(box);
        // Unlike in LayCountAlongPath, a later run starts from 0, because n counts its own stones
        // alone.
        int64_t placed = 0;
        if (context.runIndex == 0 && sets.AddStone(flags, nullptr, points.front().x, points.front().y))
            placed = 1;
        const size_t before = sets.Trial().Size();
        double used = Walk(sets, points, base + static_cast<double>(j) * step, context.setFlags, std::max<int64_t>(n - placed, 0));
        placed += static_cast<int64_t>(sets.Trial().Size() - before);
        if (run.closed)
            used += r + closing;
        else if (lastOfClosed)
            used += base;
        const double m = std::fabs(length - used);
        if (placed == n && m < best)
        {
            best = m;
            kept = sets.Trial().Stones();
            if (m < 1.0)
                break;
        }
    }
    sets.Trial().Clear();
    for (const CDV_VrimStoneBox& box : kept)
        sets.Trial().Add(box);
    context.stonesLaid += static_cast<int64_t>(kept.size() - prior.size());
}

// Lays the ring's subpaths with countStep fewer stones than context.counts holds for them: 20 with
// a step of 6 gives 14, and a subpath that would drop to 0 or below is skipped. Counts and ring
// must match entry by entry. With corner splitting the stones are first laid on the whole subpath,
// then dealt out to its runs and refitted there.
bool CDV_VrimObjectUtilsRhinestones6::FitRingCounts(CDV_VrimStoneSets& sets, const std::vector<CDV_VrimStoneRun>& ring,
                                                    CDV_VrimStoneRunContext& context)
{
    if (ring.size() != context.counts.size())
        return false;
    const bool split = context.cornerStones && context.adjust;
    for (size_t k = 0; k < ring.size() && !sets.CapReached(); ++k)
    {
        const int64_t first = context.counts[k];
        if (context.countStep >= first)
            continue;
        const int64_t wanted = first - context.countStep;
        const CDV_VrimStoneRun& subpath = ring[k];
        context.subpathClosed = subpath.closed;
        context.runIndex = 0;
        context.runCount = 1;
        std::vector<CDV_VrimStoneBox> stones;
        LayCountAlongPath(sets, subpath, context, wanted, stones);
        // The walks leave their last attempt in the trial set, and FitRunStones would keep it as
        // stones of earlier runs.
        sets.Trial().Clear();
        if (!split)
        {
            for (const CDV_VrimStoneBox& box : stones)
                sets.Trial().Add(box);
            context.stonesLaid += static_cast<int64_t>(stones.size());
            sets.CommitTrialStones(context.setFlags);
            continue;
        }
        CDV_VrimStoneRun whole;
        whole.points = WalkPoints(subpath);
        whole.closed = subpath.closed;
        std::vector<CDV_VrimStoneRun> runs;
        SplitAtCorners(whole, runs);
        context.runCount = static_cast<int64_t>(runs.size());
        size_t next = 0;
        bool havePrevious = false;
        CDV_Point previous;
        for (size_t i = 0; i < runs.size(); ++i)
        {
            const CDV_VrimStoneRun& run = runs[i];
            if (run.points.empty())
                return false;
            context.runIndex = static_cast<int64_t>(i);
            const double length = PathLength(WalkPoints(run));
            const CDV_Point& end = run.points.back();
            // The run's share of the stones, in order along the subpath.
            std::vector<CDV_VrimStoneBox> share;
            // When the next stone lies farther from the previous one than this run is long, it is
            // left for a later run, and this one gets an empty share.
            if (next < stones.size() &&
                !(havePrevious && StoneDistance(previous, StoneCentre(stones[next])) > length))
            {
                share.push_back(stones[next++]);
                double summed = 0.0;
                bool closedShare = StoneDistance(StoneCentre(share.back()), end) < 2.0;
                while (!closedShare && next < stones.size())
                {
                    const CDV_Point c = StoneCentre(stones[next]);
                    const double step = StoneDistance(StoneCentre(share.back()), c);
                    // Run from (0,0) to (40,0) with stones at x 0, 15 and 30: the next, at (40,5),
                    // adds 11.2 to 30 and exceeds 40, and at 5 from the end it waits for the next
                    // run. Less than 2.0 from the end it would still be taken.
                    if (summed + step <= length)
                    {
                        summed += step;
                        share.push_back(stones[next++]);
                        closedShare = StoneDistance(c, end) < 2.0;
                    }
                    else
                    {
                        if (StoneDistance(c, end) < 2.0)
                            share.push_back(stones[next++]);
                        break;
                    }
                }
                previous = StoneCentre(share.back());
                havePrevious = true;
            }
            FitRunStones(sets, run, share, context);
        }
        // The commit waits until the runs are done, because FitRunStones reads the earlier runs'
        // stones from the trial set.
        sets.CommitTrialStones(context.setFlags);
    }
    return true;
}

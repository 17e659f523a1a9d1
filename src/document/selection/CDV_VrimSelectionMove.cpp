// Moving, nudging, aligning and distributing the selected objects. Positions, sizes and
// reference rectangles are inches. Nothing here records undo information: the callers wrap these
// operations in their undo protocol.
#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionInternal.h"

using namespace vrim_selection;

// =============================================================================================
// Moving

bool CDV_VrimSelection::MoveTo(double x, double y)
{
    if (!m_bSnapshot)
        ApplyTopLevelTransforms(0);
    if (m_vecObjects.empty())
        return true;
    CDV_Box2d r;
    GetBounds(r, 0);
    const double dx = x - r.minX / g_dUnitsPerInch;
    const double dy = y - r.minY / g_dUnitsPerInch;
    // The containers' bounds follow once, after every object moved.
    CDV_VrimParentBoundsBatch batch;
    for (CDV_VrimObject* o : m_vecObjects) {
        o->Translate(kVrimSelectionTransformFlags, dx, dy);
        o->UpdateBounds();
    }
    return true;
}

bool CDV_VrimSelection::SetLeft(double x)
{
    CDV_Box2d r;
    GetBounds(r, 0);
    return MoveTo(x, r.minY / g_dUnitsPerInch);
}

bool CDV_VrimSelection::SetTop(double y)
{
    CDV_Box2d r;
    GetBounds(r, 0);
    return MoveTo(r.minX / g_dUnitsPerInch, y);
}

void CDV_VrimSelection::NudgeRefresh()
{
    SetObjectsFlag(1);
    if (GetChangeCount(false) != 0)
        for (CDV_VrimObject* o : m_vecObjects)
            RebuildEffectsOf(o, 1);
    SetObjectsFlag(0);
}

void CDV_VrimSelection::MoveLeftBy(double d)
{
    CDV_Box2d r;
    GetBounds(r, 0);
    SetLeft(r.minX / g_dUnitsPerInch - d);
    NudgeRefresh();
}

void CDV_VrimSelection::MoveRightBy(double d)
{
    CDV_Box2d r;
    GetBounds(r, 0);
    SetLeft(d + r.minX / g_dUnitsPerInch);
    NudgeRefresh();
}

void CDV_VrimSelection::MoveUpBy(double d)
{
    CDV_Box2d r;
    GetBounds(r, 0);
    SetTop(r.minY / g_dUnitsPerInch - d);
    NudgeRefresh();
}

void CDV_VrimSelection::MoveDownBy(double d)
{
    CDV_Box2d r;
    GetBounds(r, 0);
    SetTop(d + r.minY / g_dUnitsPerInch);
    NudgeRefresh();
}

// =============================================================================================
// Aligning

void CDV_VrimSelection::AlignEach(bool horizontal, double (*target)(CDV_VrimObject*, const CDV_Box2d&),
                                  const CDV_Box2d& reference)
{
    std::vector<CDV_VrimObject*> moved;
    {
        // The containers' bounds follow once, after every object moved.
        CDV_VrimParentBoundsBatch batch;
        for (CDV_VrimObject* o : std::vector<CDV_VrimObject*>(m_vecObjects)) {
            double x = 0.0, y = 0.0;
            o->GetPosition(&x, &y);
            const double wanted = target(o, reference);
            // Exact comparison; a NaN on either side counts as different.
            if ((horizontal ? x : y) == wanted)
                continue;
            if (horizontal)
                o->SetLeft(wanted);
            else
                o->SetTop(wanted);
            moved.push_back(o);
        }
    }
    if (moved.empty())
        return;
    SetObjectsFlag(1);
    for (CDV_VrimObject* o : moved)
        RebuildEffectsOf(o, 1);
    SetObjectsFlag(0);
}

void CDV_VrimSelection::AlignLeft(const CDV_Box2d& reference)
{
    AlignEach(true, [](CDV_VrimObject*, const CDV_Box2d& r) { return r.minX; }, reference);
}

void CDV_VrimSelection::AlignCenterHorizontal(const CDV_Box2d& reference)
{
    AlignEach(true, [](CDV_VrimObject* o, const CDV_Box2d& r) { return (r.maxX - r.minX) * 0.5 - o->GetWidth() * 0.5 + r.minX; },
              reference);
}

void CDV_VrimSelection::AlignRight(const CDV_Box2d& reference)
{
    AlignEach(true, [](CDV_VrimObject* o, const CDV_Box2d& r) { return r.maxX - o->GetWidth(); }, reference);
}

void CDV_VrimSelection::AlignTop(const CDV_Box2d& reference)
{
    AlignEach(false, [](CDV_VrimObject*, const CDV_Box2d& r) { return r.minY; }, reference);
}

void CDV_VrimSelection::AlignCenterVertical(const CDV_Box2d& reference)
{
    AlignEach(false, [](CDV_VrimObject* o, const CDV_Box2d& r) { return (r.maxY - r.minY) * 0.5 - o->GetHeight() * 0.5 + r.minY; },
              reference);
}

void CDV_VrimSelection::AlignBottom(const CDV_Box2d& reference)
{
    AlignEach(false, [](CDV_VrimObject* o, const CDV_Box2d& r) { return r.maxY - o->GetHeight(); }, reference);
}

// =============================================================================================
// Distributing

std::vector<CDV_VrimObject*> CDV_VrimSelection::PrepareDistribution(bool leaveOutFirst, bool horizontal)
{
    ApplyTopLevelTransforms(0);
    std::vector<CDV_VrimObject*> objects(m_vecObjects);
    if (leaveOutFirst && !objects.empty())
        objects.erase(objects.begin());
    if (horizontal)
        std::sort(objects.begin(), objects.end(),
                  [](CDV_VrimObject* a, CDV_VrimObject* b) { return a->GetBounds().minX < b->GetBounds().minX; });
    else
        std::sort(objects.begin(), objects.end(),
                  [](CDV_VrimObject* a, CDV_VrimObject* b) { return a->GetBounds().minY < b->GetBounds().minY; });
    return objects;
}

void CDV_VrimSelection::FinishDistribution()
{
    for (CDV_VrimObject* o : std::vector<CDV_VrimObject*>(m_vecObjects))
        RebuildEffectsOf(o, 0);
}

namespace {

struct Placed
{
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
};

// Position and size of an object, read just before it moves.
Placed Measure(CDV_VrimObject* o)
{
    Placed p;
    o->GetPosition(&p.x, &p.y);
    o->GetSize(&p.w, &p.h);
    return p;
}

}  // namespace

void CDV_VrimSelection::DistributeLeftEdges(const CDV_Box2d& R, bool leaveOutFirst)
{
    std::vector<CDV_VrimObject*> p = PrepareDistribution(leaveOutFirst, true);
    const size_t n = p.size();
    if (n < 3)
        return;
    const double step = (R.maxX - Measure(p[n - 1]).w - R.minX) / static_cast<double>(n - 1);
    p[0]->SetPosition(R.minX, Measure(p[0]).y);
    double x = R.minX;
    for (size_t k = 1; k < n; ++k) {
        x += step;
        p[k]->SetPosition(x, Measure(p[k]).y);
    }
    FinishDistribution();
}

void CDV_VrimSelection::DistributeRightEdges(const CDV_Box2d& R, bool leaveOutFirst)
{
    std::vector<CDV_VrimObject*> p = PrepareDistribution(leaveOutFirst, true);
    const size_t n = p.size();
    if (n < 3)
        return;
    const double start = R.minX + Measure(p[0]).w;
    const Placed last = Measure(p[n - 1]);
    p[n - 1]->SetPosition(R.maxX - last.w, last.y);
    const double step = (R.maxX - start) / static_cast<double>(n - 1);
    double r = R.maxX;
    for (size_t k = n - 1; k-- > 0;) {
        r -= step;
        const Placed m = Measure(p[k]);
        p[k]->SetPosition(r - m.w, m.y);
    }
    FinishDistribution();
}

void CDV_VrimSelection::DistributeCentersHorizontal(const CDV_Box2d& R, bool leaveOutFirst)
{
    std::vector<CDV_VrimObject*> p = PrepareDistribution(leaveOutFirst, true);
    const size_t n = p.size();
    if (n < 3)
        return;
    const Placed first = Measure(p[0]);
    const double c0 = first.w * 0.5 + R.minX;
    const double c1 = R.maxX - Measure(p[n - 1]).w * 0.5;
    p[0]->SetPosition(R.minX, first.y);
    const double step = (c1 - c0) / static_cast<double>(n - 1);
    double c = c0;
    for (size_t k = 1; k < n; ++k) {
        c += step;
        const Placed m = Measure(p[k]);
        p[k]->SetPosition(c - m.w * 0.5, m.y);
    }
    FinishDistribution();
}

void CDV_VrimSelection::DistributeHorizontalGaps(const CDV_Box2d& R, bool leaveOutFirst)
{
    std::vector<CDV_VrimObject*> p = PrepareDistribution(leaveOutFirst, true);
    const size_t n = p.size();
    if (n < 3)
        return;
    double total = 0.0;
    for (CDV_VrimObject* o : p)
        total += Measure(o).w;
    const Placed first = Measure(p[0]);
    p[0]->SetPosition(R.minX, first.y);
    const double gap = (R.maxX - R.minX - total) / static_cast<double>(n - 1);
    double x = R.minX + first.w;
    for (size_t k = 1; k < n; ++k) {
        x += gap;
        const Placed m = Measure(p[k]);
        p[k]->SetPosition(x, m.y);
        x += m.w;
    }
    FinishDistribution();
}

void CDV_VrimSelection::DistributeTopEdges(const CDV_Box2d& R, bool leaveOutFirst)
{
    std::vector<CDV_VrimObject*> p = PrepareDistribution(leaveOutFirst, false);
    const size_t n = p.size();
    if (n < 3)
        return;
    const double step = (R.maxY - Measure(p[n - 1]).h - R.minY) / static_cast<double>(n - 1);
    p[0]->SetPosition(Measure(p[0]).x, R.minY);
    double y = R.minY;
    for (size_t k = 1; k < n; ++k) {
        y += step;
        p[k]->SetPosition(Measure(p[k]).x, y);
    }
    FinishDistribution();
}

void CDV_VrimSelection::DistributeBottomEdges(const CDV_Box2d& R, bool leaveOutFirst)
{
    std::vector<CDV_VrimObject*> p = PrepareDistribution(leaveOutFirst, false);
    const size_t n = p.size();
    if (n < 3)
        return;
    const double start = R.minY + Measure(p[0]).h;
    const Placed last = Measure(p[n - 1]);
    p[n - 1]->SetPosition(last.x, R.maxY - last.h);
    const double step = (R.maxY - start) / static_cast<double>(n - 1);
    double b = R.maxY;
    for (size_t k = n - 1; k-- > 0;) {
        b -= step;
        const Placed m = Measure(p[k]);
        p[k]->SetPosition(m.x, b - m.h);
    }
    FinishDistribution();
}

void CDV_VrimSelection::DistributeCentersVertical(const CDV_Box2d& R, bool leaveOutFirst)
{
    std::vector<CDV_VrimObject*> p = PrepareDistribution(leaveOutFirst, false);
    const size_t n = p.size();
    if (n < 3)
        return;
    const Placed first = Measure(p[0]);
    const double c0 = first.h * 0.5 + R.minY;
    const double c1 = R.maxY - Measure(p[n - 1]).h * 0.5;
    p[0]->SetPosition(first.x, R.minY);
    const double step = (c1 - c0) / static_cast<double>(n - 1);
    double c = c0;
    for (size_t k = 1; k < n; ++k) {
        c += step;
        const Placed m = Measure(p[k]);
        p[k]->SetPosition(m.x, c - m.h * 0.5);
    }
    FinishDistribution();
}

void CDV_VrimSelection::DistributeVerticalGaps(const CDV_Box2d& R, bool leaveOutFirst)
{
    std::vector<CDV_VrimObject*> p = PrepareDistribution(leaveOutFirst, false);
    const size_t n = p.size();
    if (n < 3)
        return;
    double total = 0.0;
    for (CDV_VrimObject* o : p)
        total += Measure(o).h;
    const Placed first = Measure(p[0]);
    p[0]->SetPosition(first.x, R.minY);
    const double gap = (R.maxY - R.minY - total) / static_cast<double>(n - 1);
    double y = R.minY + first.h;
    for (size_t k = 1; k < n; ++k) {
        y += gap;
        const Placed m = Measure(p[k]);
        p[k]->SetPosition(m.x, y);
        y += m.h;
    }
    FinishDistribution();
}

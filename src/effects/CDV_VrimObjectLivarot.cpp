// The bridge between document objects and the polygon kernel.
#include "effects/CDV_VrimObjectLivarot.h"

#include <cmath>

#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace {

// A cubic whose controls and end lie this close (each axis) to its start is dropped in
// base-position mode.
const double kLivarotTinyCubic = 0.1;
// Flattening of BuildShape: first pass, even pass and refit tolerance.
const double kLivarotCleanFlatten = 0.03;
const double kLivarotCleanEven = 0.2;
// Flattening of SimplifyFrom before the even pass.
const double kLivarotSimplifyFlatten = 0.03;
const double kLivarotDefaultAccuracy = 0.01;
// Refitted cubics flat within this tolerance come back as lines.
const double kLivarotFlatCubic = 0.01;
// OffsetShape: first tolerance, step, attempts, miter limit.
const float kLivarotOffsetStart = 0.03f;
const double kLivarotOffsetStep = 0.05;
const int kLivarotOffsetAttempts = 10;
const double kLivarotOffsetMiter = 160.0;
// An outset's pieces united at once (source edges), then its unions united at once.
const int kLivarotOutsetGroup = 8;
const int kLivarotOutsetFanIn = 8;
// Holes of an outset narrower on average than two steps of the kernel's 1/32 grid are dropped:
// the grid leaves them where the exact union of the outset's pieces has none (every point of a
// sliver may move by up to 1/sqrt(2) of a step when it is put on the grid, so edges that meet
// exactly may open a gap of up to about 1.4 steps). On the offset benchmarks' star 48 of its 49
// holes were such slivers, 0.009 to 0.034 wide and wholly inside the exact union; its one real
// hole is 0.107 wide and stays.
const double kLivarotNarrowHole = 2.0 / 32.0;
// OffsetShapeCoarse.
const float kLivarotCoarseStart = 0.5f;
const double kLivarotCoarseStep = 0.1;
const int kLivarotCoarseAttempts = 2;
const double kLivarotCoarseMiter = 90.0;
// OffsetStraight.
const double kLivarotStraightFlatten = 1.0;
const double kLivarotStraightMiter = 1000.0;
// Stepped shadow outline.
const double kLivarotShadowStep = 5.0;

bool IsLivarotBlackoutStyle(CDV_VrimObject* object)
{
    int style = 0;
    object->GetStyle(style);
    return style == 2 || style == 3;
}

int NormalizeJoin(int joinKind)
{
    return (joinKind == 1 || joinKind == 2) ? joinKind : 0;
}

bool WithinOnBothAxes(double ax, double ay, double bx, double by, double tolerance)
{
    return std::fabs(ax - bx) < tolerance && std::fabs(ay - by) < tolerance;
}

// A new Shape holding the flattened kernel path as raw edges (closed subpaths).
Shape* PathToRawShape(LivarotPath& path)
{
    Shape* shape = new Shape();
    path.AddToShape(shape, 0, false, true, false);
    return shape;
}

// True when the path holds no curves (moves, lines and closes only).
bool HasStraightSidesOnly(const LivarotPath& path)
{
    for (int i = 0; i < path.CommandCount(); ++i) {
        const int kind = path.Command(i).Kind();
        if (kind != kPathMoveTo && kind != kPathLineTo && kind != kPathCloseSubpath)
            return false;
    }
    return true;
}

Shape* CleanedCopy(Shape* source, int fillRule)
{
    Shape* result = new Shape();
    result->CleanFrom(source, fillRule, false);
    return result;
}

// The clean offset of a clean shape. An outset is built as a union of its pieces, a few edges
// at a time (much cheaper on tangled outlines); when that fails, or for an inset, the raw
// offset is cleaned as a whole.
Shape* CleanOffsetOf(Shape* clean, double distance, int join, double miter)
{
    Shape* result = new Shape();
    if (distance > 0.0 &&
        result->BuildOutsetUnion(clean, join, distance, miter, kLivarotOutsetGroup,
                                 kLivarotOutsetFanIn) == kShapeOk &&
        result->PointCount() > 0) {
        result->DropNarrowHoles(kLivarotNarrowHole);
        return result;
    }
    Shape offset;
    offset.OffsetOf(clean, distance, join, miter);
    result->CleanFrom(&offset, kFillSigned, false);
    if (distance > 0.0)
        result->DropNarrowHoles(kLivarotNarrowHole);
    return result;
}

}  // namespace

CDV_VrimObjectLivarot::CDV_VrimObjectLivarot() = default;

CDV_VrimObjectLivarot::~CDV_VrimObjectLivarot()
{
    delete m_pKernelPath;
    m_pKernelPath = nullptr;
    delete m_pKernelShape;
    m_pKernelShape = nullptr;
    delete m_pPolygonShape;
    m_pPolygonShape = nullptr;
}

CDV_VrimObject* CDV_VrimObjectLivarot::NewInstance()
{
    return new CDV_VrimObjectLivarot();
}

void CDV_VrimObjectLivarot::SetBaseOffset(double dx, double dy)
{
    m_dBaseOffsetX = dx;
    m_dBaseOffsetY = dy;
}

void CDV_VrimObjectLivarot::SetBaseMode(uint8_t mode)
{
    m_bBaseMode = mode;
}

// ---------------------------------------------------------------------------------------------
// Subpaths into the kernel path

void CDV_VrimObjectLivarot::AddSubpathCurrent(const CDV_VrimSubpath* subpath)
{
    AddSubpath(subpath, false);
}

void CDV_VrimObjectLivarot::AddSubpathAtBase(const CDV_VrimSubpath* subpath)
{
    AddSubpath(subpath, true);
}

void CDV_VrimObjectLivarot::AddSubpath(const CDV_VrimSubpath* subpath, bool atBase)
{
    if (!subpath || !m_pKernelPath)
        return;
    // A refit still owed belongs to the path as it was loaded.
    FinishPendingRefit();
    m_bKernelShapeOfPath = false;
    const std::vector<CDV_VrimPathPoint*>& points = subpath->m_vecPoints;
    const size_t n = points.size();
    if (n == 0)
        return;
    auto X = [&](size_t i) {
        return atBase ? points[i]->m_dBaseX + m_dBaseOffsetX : points[i]->m_dX + m_dCurrentOffsetX;
    };
    auto Y = [&](size_t i) {
        return atBase ? points[i]->m_dBaseY + m_dBaseOffsetY : points[i]->m_dY + m_dCurrentOffsetY;
    };
    LivarotPath& path = *m_pKernelPath;
    double sx = X(0), sy = Y(0);
    path.MoveTo(sx, sy);
    size_t i = 1;
    while (i < n) {
        if (!points[i]->IsControlPoint()) {
            sx = X(i);
            sy = Y(i);
            path.LineTo(sx, sy);
            ++i;
            continue;
        }
        if (i + 2 >= n)
            break;
        const double c1x = X(i), c1y = Y(i), c2x = X(i + 1), c2y = Y(i + 1), ex = X(i + 2), ey = Y(i + 2);
        const bool tiny = atBase && WithinOnBothAxes(ex, ey, sx, sy, kLivarotTinyCubic) &&
                          WithinOnBothAxes(c1x, c1y, sx, sy, kLivarotTinyCubic) &&
                          WithinOnBothAxes(c2x, c2y, sx, sy, kLivarotTinyCubic);
        if (!tiny)
            path.CurveTo(ex, ey, 3.0 * (c1x - sx), 3.0 * (c1y - sy), 3.0 * (ex - c2x), 3.0 * (ey - c2y));
        sx = ex;
        sy = ey;
        i += 3;
    }
    if (subpath->m_bClosed)
        path.CloseSubpath();
}

// ---------------------------------------------------------------------------------------------
// Kernel paths back into subpaths

void CDV_VrimObjectLivarot::AppendKernelPath(const LivarotPath& path)
{
    CDV_VrimPathList& list = GetOwnPathList();
    double px = 0.0, py = 0.0;
    for (int i = 0; i < path.CommandCount(); ++i) {
        const PathCommand& cmd = path.Command(i);
        switch (cmd.Kind()) {
        case kPathMoveTo:
            list.MoveTo(2, cmd.x, cmd.y);
            px = cmd.x;
            py = cmd.y;
            break;
        case kPathLineTo:
            list.LineTo(cmd.x, cmd.y);
            px = cmd.x;
            py = cmd.y;
            break;
        case kPathCurveTo:
            list.CurveTo(px + cmd.startDx / 3.0, py + cmd.startDy / 3.0, cmd.x - cmd.endDx / 3.0,
                         cmd.y - cmd.endDy / 3.0, cmd.x, cmd.y);
            px = cmd.x;
            py = cmd.y;
            break;
        case kPathCloseSubpath:
            list.EndSubpath(1);
            break;
        default:
            break;
        }
    }
    list.EndSubpath(2);
    RecomputeBoundsFromPaths();
}

CDV_VrimSubpath* CDV_VrimObjectLivarot::KernelPathToSubpath(const LivarotPath& path)
{
    CDV_VrimSubpath* subpath = new CDV_VrimSubpath(0);
    double px = 0.0, py = 0.0;
    for (int i = 0; i < path.CommandCount(); ++i) {
        const PathCommand& cmd = path.Command(i);
        switch (cmd.Kind()) {
        case kPathMoveTo:
            subpath->MoveTo(cmd.x, cmd.y);
            px = cmd.x;
            py = cmd.y;
            break;
        case kPathLineTo:
            subpath->LineTo(cmd.x, cmd.y);
            px = cmd.x;
            py = cmd.y;
            break;
        case kPathCurveTo: {
            CDV_VrimBezier bz;
            bz.Set(px, py, px + cmd.startDx / 3.0, py + cmd.startDy / 3.0, cmd.x - cmd.endDx / 3.0,
                   cmd.y - cmd.endDy / 3.0, cmd.x, cmd.y);
            if (bz.IsFlat(kLivarotFlatCubic))
                subpath->LineTo(cmd.x, cmd.y);
            else
                subpath->CurveTo(bz.p1.x, bz.p1.y, bz.p2.x, bz.p2.y, cmd.x, cmd.y);
            px = cmd.x;
            py = cmd.y;
            break;
        }
        case kPathCloseSubpath:
            subpath->ClosePath();
            break;
        default:
            break;
        }
    }
    subpath->RecomputeBounds();
    return subpath;
}

// ---------------------------------------------------------------------------------------------
// Loading

CDV_VrimPathList* CDV_VrimObjectLivarot::SourcePathList(CDV_VrimObject* source) const
{
    return source->GetPathList((m_nLoadFlags & kLivarotLoadWorkingList) ? 0xFFFF : 0);
}

Shape* CDV_VrimObjectLivarot::BuildShape(CDV_VrimObject* source)
{
    bool ofPath = false;
    return BuildShapeOfPath(source, ofPath);
}

Shape* CDV_VrimObjectLivarot::BuildShapeOfPath(CDV_VrimObject* source, bool& ofPath)
{
    ofPath = false;
    if (!PrepareKernelPath(source))
        return new Shape();
    ofPath = true;
    return RefitKernelPath();
}

bool CDV_VrimObjectLivarot::PrepareKernelPath(CDV_VrimObject* source)
{
    // A refit still owed for the kernel path being replaced goes into the own paths first.
    FinishPendingRefit();
    m_dCurrentOffsetX = 0.0;
    m_dCurrentOffsetY = 0.0;
    if (!source)
        return false;
    const CDV_VrimPathList* list = SourcePathList(source);
    if (!list || list->GetSubpathCount() == 0)
        return false;

    delete m_pKernelPath;
    m_pKernelPath = new LivarotPath();
    m_bKernelShapeOfPath = false;
    m_pKernelPath->Reset();
    // Blackout styles fill their holes.
    const bool skipInner = IsLivarotBlackoutStyle(source);
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths) {
        if (skipInner && s->m_nContainment == CDV_VrimSubpath::kInner)
            continue;
        AddSubpath(s, m_bBaseMode != 0);
    }
    m_pKernelPath->FlattenWithOrigins(kLivarotCleanFlatten);
    m_vecPolygonCommands.clear();
    m_vecPolygonCommands.shrink_to_fit();
    delete m_pPolygonShape;
    m_pPolygonShape = nullptr;
    m_bPolygonSource = HasStraightSidesOnly(*m_pKernelPath);
    return true;
}

Shape* CDV_VrimObjectLivarot::RefitKernelPath()
{
    // The refit replaces the polygon's commands: a polygon not cleaned yet keeps them (the mitred
    // offsets start from it).
    if (m_bPolygonSource && !m_pPolygonShape && m_vecPolygonCommands.empty()) {
        m_vecPolygonCommands.reserve(m_pKernelPath->CommandCount());
        for (int i = 0; i < m_pKernelPath->CommandCount(); ++i) {
            const PathCommand& cmd = m_pKernelPath->Command(i);
            m_vecPolygonCommands.push_back({cmd.x, cmd.y, cmd.Kind()});
        }
    }
    m_pKernelPath->FlattenEvenly(kLivarotCleanEven);
    // Only the polyline of the refitted path is used: straight sides may come back as lines.
    m_pKernelPath->SetRefitStraightLines(true);
    m_pKernelPath->RefitCurves(kLivarotCleanEven);
    // The Shape takes the polyline of the refitted path (the even polyline would split every
    // straight side into pieces of 0.8); the offsets flatten the same path again.
    m_pKernelPath->FlattenWithOrigins(kLivarotCleanFlatten);
    // The even polyline's room is not needed again while the path is kept for the offsets.
    m_pKernelPath->TrimPoints();
    Shape* raw = PathToRawShape(*m_pKernelPath);
    Shape* clean = CleanedCopy(raw, kFillParity);
    delete raw;
    return clean;
}

void CDV_VrimObjectLivarot::FinishPendingRefit()
{
    if (!m_bRefitPending)
        return;
    m_bRefitPending = false;
    delete m_pKernelShape;
    m_pKernelShape = RefitKernelPath();
    m_bKernelShapeOfPath = true;
    LivarotPath contours;
    m_pKernelShape->WriteToPath(&contours);
    AppendKernelPath(contours);
}

Shape* CDV_VrimObjectLivarot::KernelShape()
{
    FinishPendingRefit();
    return m_pKernelShape;
}

Shape* CDV_VrimObjectLivarot::PolygonShape()
{
    if (!m_bKernelShapeOfPath || !m_bPolygonSource)
        return nullptr;
    if (m_pPolygonShape)
        return m_pPolygonShape;
    Shape* raw = nullptr;
    if (m_bRefitPending) {
        // The kernel path is still the polygon's own polyline.
        raw = PathToRawShape(*m_pKernelPath);
    } else {
        LivarotPath polygon;
        for (const PolygonCommand& c : m_vecPolygonCommands) {
            if (c.kind == kPathMoveTo)
                polygon.MoveTo(c.x, c.y);
            else if (c.kind == kPathLineTo)
                polygon.LineTo(c.x, c.y);
            else
                polygon.CloseSubpath();
        }
        polygon.FlattenWithOrigins(kLivarotCleanFlatten);
        raw = PathToRawShape(polygon);
        m_vecPolygonCommands.clear();
        m_vecPolygonCommands.shrink_to_fit();
    }
    m_pPolygonShape = CleanedCopy(raw, kFillParity);
    delete raw;
    return m_pPolygonShape;
}

bool CDV_VrimObjectLivarot::LoadFromObject(CDV_VrimObject* source, int64_t flags)
{
    if (!source)
        return false;
    FinishPendingRefit();
    m_nLoadFlags = flags;
    m_bBaseMode = (flags & kLivarotLoadBasePositions) ? 1 : 0;
    m_vecIdListA = source->m_vecIdListA;
    m_vecIdListB = source->m_vecIdListB;
    delete m_pKernelShape;
    m_pKernelShape = nullptr;
    if (!PrepareKernelPath(source)) {
        m_pKernelShape = new Shape();
        m_bKernelShapeOfPath = false;
        return true;
    }
    // The refit (and the contours it appends) waits for its first use: a mitred offset of a
    // polygon starts from the polygon itself and never needs it.
    m_bKernelShapeOfPath = true;
    m_bRefitPending = true;
    return true;
}

CDV_VrimPathList* CDV_VrimObjectLivarot::GetPathList(int flags)
{
    FinishPendingRefit();
    return CDV_VrimObjectShape::GetPathList(flags);
}

CDV_VrimPathList& CDV_VrimObjectLivarot::GetOwnPathList()
{
    FinishPendingRefit();
    return CDV_VrimObjectShape::GetOwnPathList();
}

const CDV_Box2d& CDV_VrimObjectLivarot::GetBounds()
{
    FinishPendingRefit();
    return CDV_VrimObjectShape::GetBounds();
}

const CDV_Box2d& CDV_VrimObjectLivarot::GetControlBounds()
{
    FinishPendingRefit();
    return CDV_VrimObjectShape::GetControlBounds();
}

const CDV_Box2d& CDV_VrimObjectLivarot::GetBoundsWithStroke()
{
    FinishPendingRefit();
    return CDV_VrimObjectShape::GetBoundsWithStroke();
}

bool CDV_VrimObjectLivarot::LoadFromShape(Shape* shape, bool refit, double accuracy)
{
    if (!shape)
        return false;
    LivarotPath contours;
    shape->WriteToPath(&contours);
    if (refit) {
        contours.FlattenEvenly(accuracy);
        contours.RefitCurves(accuracy);
    }
    AppendKernelPath(contours);
    return true;
}

bool CDV_VrimObjectLivarot::LoadFromPath(LivarotPath* path)
{
    if (!path)
        return false;
    AppendKernelPath(*path);
    return true;
}

bool CDV_VrimObjectLivarot::SimplifyFrom(CDV_VrimObject* source, double accuracy)
{
    if (!source)
        return false;
    if (!(accuracy > 0.0))
        accuracy = kLivarotDefaultAccuracy;
    // The kernel path is replaced below: a refit still owed goes into the own paths first.
    FinishPendingRefit();
    const CDV_VrimPathList* list = SourcePathList(source);
    if (!list || list->GetSubpathCount() == 0)
        return true;
    const bool skipInner = IsLivarotBlackoutStyle(source);
    // A snapshot: the source may be this object.
    const std::vector<CDV_VrimSubpath*> subpaths = list->m_vecSubpaths;
    CDV_VrimPathList& own = GetOwnPathList();
    for (const CDV_VrimSubpath* s : subpaths) {
        if (skipInner && s->m_nContainment == CDV_VrimSubpath::kInner)
            continue;
        delete m_pKernelPath;
        m_pKernelPath = new LivarotPath();
        m_bKernelShapeOfPath = false;
        AddSubpath(s, m_bBaseMode != 0);
        m_pKernelPath->Flatten(kLivarotSimplifyFlatten);
        m_pKernelPath->FlattenEvenly(accuracy);
        m_pKernelPath->RefitCurves(accuracy);
        CDV_VrimSubpath* refitted = KernelPathToSubpath(*m_pKernelPath);
        delete m_pKernelPath;
        m_pKernelPath = nullptr;
        own.AddSubpath(refitted);
    }
    RecomputeBoundsFromPaths();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Offsets

Shape* CDV_VrimObjectLivarot::OffsetAttempts(int joinKind, double distance, bool coarse)
{
    m_vecOffsetTolerances.clear();
    if (!m_pKernelPath)
        return new Shape();
    const int join = NormalizeJoin(joinKind);
    const double d = static_cast<float>(distance);
    const int attempts = coarse ? kLivarotCoarseAttempts : kLivarotOffsetAttempts;
    const double miter = coarse ? kLivarotCoarseMiter : kLivarotOffsetMiter;
    const double step = coarse ? kLivarotCoarseStep : kLivarotOffsetStep;
    float t = coarse ? kLivarotCoarseStart : kLivarotOffsetStart;
    Shape* result = nullptr;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        delete result;
        m_vecOffsetTolerances.push_back(t);
        Shape* polygon = !coarse && attempt == 1 && join == 2 ? PolygonShape() : nullptr;
        if (polygon) {
            // A mitred offset of straight sides keeps the source's corners.
            result = CleanOffsetOf(polygon, d, join, miter);
        } else if (!coarse && attempt == 1 && m_bKernelShapeOfPath && KernelShape()) {
            // The kernel Shape is the cleaned polyline of this very path at this tolerance.
            result = CleanOffsetOf(m_pKernelShape, d, join, miter);
        } else {
            // Later attempts flatten the refitted path.
            FinishPendingRefit();
            if (coarse)
                m_pKernelPath->Flatten(t);
            else
                m_pKernelPath->FlattenWithOrigins(t);
            Shape* raw = PathToRawShape(*m_pKernelPath);
            Shape* clean = CleanedCopy(raw, kFillParity);
            delete raw;
            result = CleanOffsetOf(clean, d, join, miter);
            delete clean;
        }
        // The sweep leaves behind the points of every edge the fill rule dropped.
        result->DropUnusedPoints();
        t = static_cast<float>(t + step);
        if (result->PointCount() > 0)
            break;
    }
    return result;
}

Shape* CDV_VrimObjectLivarot::OffsetShape(int joinKind, double distance)
{
    return OffsetAttempts(joinKind, distance, false);
}

Shape* CDV_VrimObjectLivarot::OffsetShapeCoarse(int joinKind, double distance)
{
    return OffsetAttempts(joinKind, distance, true);
}

Shape* CDV_VrimObjectLivarot::OffsetStraight(LivarotPath* path, double distance)
{
    if (!path)
        return nullptr;
    path->Flatten(kLivarotStraightFlatten);
    Shape* raw = PathToRawShape(*path);
    Shape* clean = CleanedCopy(raw, kFillParity);
    delete raw;
    Shape* offset = new Shape();
    offset->OffsetOf(clean, static_cast<float>(distance), kJoinBevel, kLivarotStraightMiter);
    delete clean;
    Shape* result = CleanedCopy(offset, kFillSigned);
    delete offset;
    return result;
}

CDV_VrimObjectLivarot* CDV_VrimObjectLivarot::CloneFrom(CDV_VrimObject* source, int flags)
{
    if (!source)
        return nullptr;
    CDV_VrimObjectLivarot* copy = new CDV_VrimObjectLivarot();
    copy->Reset(0, true);
    if (flags & 2)
        copy->m_nId = source->m_nId;
    if (flags & 1)
        copy->SetMatrix(source->GetMatrix(), 4);
    return copy;
}

// ---------------------------------------------------------------------------------------------
// The stepped shadow outline

CDV_VrimObjectLivarot* BuildLivarotShadowOutline(CDV_VrimObject* source, double totalDistance)
{
    if (!source || !(totalDistance > kLivarotShadowStep))
        return nullptr;
    int shadowType = 0;
    source->GetShadowType(shadowType);
    CDV_VrimObject* current = source;
    CDV_VrimObjectLivarot* outline = nullptr;
    double reached = kLivarotShadowStep;
    while (true) {
        CDV_VrimObjectLivarot loader;
        loader.LoadFromObject(current, kLivarotLoadBasePositions);
        Shape* offset = loader.OffsetShape(shadowType, kLivarotShadowStep);
        CDV_VrimObjectLivarot* next = new CDV_VrimObjectLivarot();
        next->m_nShadowType = shadowType;
        next->LoadFromShape(offset, false, 0.0);
        delete offset;
        delete outline;
        outline = next;
        current = outline;
        if (!(reached + kLivarotShadowStep < totalDistance))
            break;
        reached += kLivarotShadowStep;
    }
    return outline;
}

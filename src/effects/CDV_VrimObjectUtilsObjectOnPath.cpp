/*
 * Repeats a motif along a path, as rigid copies or bent point by point, then optionally crops the
 * result with the path's shape and welds the pieces. PlaceOnPath takes the first input as the
 * path, builds the motif from the others and hands each subpath to one of two layout methods. Both
 * flatten the subpath, have PlanCopies settle count, spacing and motif size, and find positions
 * with PointAtDistance. They share m_pMotif and m_MotifBounds, so a motif stretched for one
 * subpath stays stretched for the next.
 */
#include "effects/CDV_VrimObjectUtilsObjectOnPath.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCrossing.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "effects/internal/CDV_VrimObjectUtilsShapeCopy.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr int kRigidCurveSteps = 16;
constexpr int kWarpCurveSteps = 32;
constexpr double kWarpStep = 1.0;  // document units between the warp's path samples
constexpr double kNormalLength = 10.0;
constexpr int kCropFlags = 0x16;
constexpr int64_t kCropFrontOrder = 999999;

double PolylineLength(const std::vector<CDV_Point>& pts)
{
    double length = 0.0;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        length += std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
    return length;
}

// The polyline resampled every `step` units along its length (its corners kept).
std::vector<CDV_Point> Resample(const std::vector<CDV_Point>& pts, double step)
{
    std::vector<CDV_Point> out;
    if (pts.empty())
        return out;
    out.push_back(pts.front());
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const double len = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
        // A segment of length 2.5 with step 1 is cut into 3 equal pieces, so samples are at most
        // one step apart. At least one piece is made, which keeps the end point of a zero-length
        // segment.
        const int pieces = std::max(1, static_cast<int>(std::ceil(len / step)));
        for (int k = 1; k <= pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            out.emplace_back(pts[i].x + (pts[i + 1].x - pts[i].x) * t, pts[i].y + (pts[i + 1].y - pts[i].y) * t);
        }
    }
    return out;
}

// The unit normal on the upper side of a direction (the smaller y for a rightward path).
CDV_Point UpperNormal(const CDV_Point& point, const CDV_Point& normalPoint)
{
    const double dx = normalPoint.x - point.x, dy = normalPoint.y - point.y;
    const double len = std::hypot(dx, dy);
    // The two points coincide when there is no direction to read; straight up is used then, which
    // also avoids dividing by zero.
    return len > 0 ? CDV_Point(dx / len, dy / len) : CDV_Point(0.0, -1.0);
}

CDV_VrimObject* NewGroup()
{
    return new CDV_VrimObjectGroup();
}

}  // namespace

CDV_VrimObjectUtilsObjectOnPath::~CDV_VrimObjectUtilsObjectOnPath()
{
    // The motif group belongs to this object; PlaceOnPath replaces it on each run and the last one
    // is released here.
    delete m_pMotif;
}

// The bounds are a stored copy, so this must run again whenever the motif's children change, as
// CountCopies does after stretching them.
void CDV_VrimObjectUtilsObjectOnPath::ReadMotifBounds()
{
    m_MotifBounds = CDV_Box2d{0, 0, 0, 0};
    if (m_pMotif)
        GetUnionBounds(m_pMotif->m_vecChildren, m_MotifBounds);
}

// On a closed path the distance wraps round. On an open one a negative distance runs backwards
// along the first segment's line, and one past the end fails. On failure point and normal are left
// as they were, and both layout methods rely on that to reuse the last place.
bool CDV_VrimObjectUtilsObjectOnPath::PointAtDistance(const std::vector<CDV_Point>& points, bool closed,
                                                      double distance, CDV_Point& point, CDV_Point& normal)
{
    if (points.size() < 2 || !std::isfinite(distance))
        return false;
    const double total = PolylineLength(points);
    double d = distance;
    if (closed) {
        if (!(total > 0.0))
            return false;
        // fmod keeps the sign, hence the correction below: on a path of length 100, a distance of
        // 250 becomes 50, and -30 becomes 70.
        d = std::fmod(d, total);
        if (d < 0.0)
            d += total;
    }
    auto place = [&](size_t i, double along) {
        const CDV_Point& a = points[i];
        const CDV_Point& b = points[i + 1];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const double ux = len > 0 ? (b.x - a.x) / len : 1.0;
        const double uy = len > 0 ? (b.y - a.y) / len : 0.0;
        point = CDV_Point(a.x + ux * along, a.y + uy * along);
        // This is a second point 10 units off the path, not a vector. For a rightward direction
        // (1, 0) it lies at y - 10, and UpperNormal subtracts the two points to get the direction
        // back.
        normal = CDV_Point(point.x + uy * kNormalLength, point.y - ux * kNormalLength);
    };
    if (d < 0.0) {
        place(0, d);  // before the start, on the first segment's line
        return true;
    }
    double before = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double len = std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
        // Zero-length segments are passed over because they have no direction. A distance that
        // falls exactly on a corner belongs to the segment that ends there.
        if (before + len >= d && len > 0.0) {
            place(i, d - before);
            return true;
        }
        before += len;
    }
    return false;
}

// In repeat mode 1 the path length decides the count and the spacing is widened to fill it.
// Otherwise the count comes from the settings, and the motif itself may be stretched in place.
bool CDV_VrimObjectUtilsObjectOnPath::CountCopies(double length, const CDV_VrimObjectOnPathSettings& settings,
                                                  int64_t& count, double& spacing)
{
    const double scale = GetUnitsPerInch();
    const double w = m_MotifBounds.maxX - m_MotifBounds.minX;
    const double s = settings.m_dSpacing * scale;
    count = 0;
    spacing = s;
    // Written as a negated comparison so that a NaN length is refused too.
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    if (settings.m_nRepeatMode == 1) {
        // A motif plus spacing of no length would never fill the path.
        if (!(s + w > 0.0))
            return false;
        // With length 100, motif width 18 and spacing 4, 100 / 22 gives 4 copies. The spacing then
        // becomes (100 - 72) / 4 = 7, so four steps of 25 cover the path exactly.
        const double n = std::trunc(length / (s + w));
        if (!(n >= 1.0))
            return false;
        count = static_cast<int64_t>(std::min(n, static_cast<double>(kObjectOnPathMaxCopies)));
        spacing = (length - w * static_cast<double>(count)) / static_cast<double>(count);
        return true;
    }
    // The setting counts the repeats after the first copy, so 3 means four copies. Clamping before
    // adding 1 keeps the total between 1 and the maximum and prevents overflow.
    count = std::clamp<int64_t>(settings.m_nRepeatCount, 0, kObjectOnPathMaxCopies - 1) + 1;
    if (settings.m_bStretchToPath && w > 0.0) {
        const double n = static_cast<double>(count);
        // This works out as length / n - s. With length 100, 4 copies and spacing 5, the new width
        // is 20, and 4 * (20 + 5) fills the path. If the spacing leaves no width, the motif keeps
        // its size.
        const double newWidth = w + (length - n * (w + s)) / n;
        if (newWidth > 0.0) {
            double M[9];
            SetIdentityMatrix(M);
            // The motif is moved to x = 0 for the stretch and back again, so its left edge stays
            // put and only the right side moves.
            TranslateAfter(M, -m_MotifBounds.minX, 0.0);
            StretchAfter(M, newWidth / w, 1.0);
            TranslateAfter(M, m_MotifBounds.minX, 0.0);
            for (CDV_VrimObject* child : m_pMotif->m_vecChildren) {
                child->ApplyMatrix(M, 2);
                child->RecomputeBoundsFromPaths();
            }
            ReadMotifBounds();
        }
    }
    return true;
}

bool CDV_VrimObjectUtilsObjectOnPath::PlanCopies(const std::vector<CDV_Point>& points,
                                                 const CDV_VrimObjectOnPathSettings& settings, Layout& layout)
{
    if (!CountCopies(PolylineLength(points), settings, layout.count, layout.spacing))
        return false;
    // Read only after CountCopies, which may have stretched the motif and refreshed these bounds.
    layout.motif = m_MotifBounds;
    layout.width = layout.motif.maxX - layout.motif.minX;
    layout.height = layout.motif.maxY - layout.motif.minY;
    return true;
}

// Returns a new object that the caller owns, or null with fewer than two inputs, a path that does
// not have exactly one subpath, or an empty motif. Cropping runs before welding, so the weld joins
// the pieces that remain.
CDV_VrimObject* CDV_VrimObjectUtilsObjectOnPath::PlaceOnPath(const CDV_VrimObjectOnPathSettings& settings)
{
    if (m_Inputs.size() < 2)
        return nullptr;
    CDV_VrimObject* path = m_Inputs.front();
    if (path->CountSubpaths(true) != 1)
        return nullptr;

    // The motif: every other input as plain shapes in one plain group, kept as a group even
    // with one shape; its children are the shapes themselves (no folders).
    delete m_pMotif;
    CDV_VrimObjectUtilsShapeCopy copier;
    for (size_t i = 1; i < m_Inputs.size(); ++i)
        copier.AddInput(m_Inputs[i], 0);
    CDV_ShapeCopyOptions options;
    options.m_bFolders = 0;
    options.m_bKeepGroup = 1;
    m_pMotif = copier.CopyAsShapes(options);
    if (!m_pMotif)
        return nullptr;
    ReadMotifBounds();
    if (m_pMotif->GetChildCount() == 0)
        return nullptr;

    CDV_VrimObject* result = NewGroup();
    std::vector<const CDV_VrimSubpath*> subpaths;
    std::vector<CDV_VrimObject*> holders;
    CollectPathObjectsOf(path, holders, 4);
    for (CDV_VrimObject* holder : holders)
        if (CDV_VrimPathList* list = holder->GetPathList(4))
            for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
                subpaths.push_back(s);
    for (const CDV_VrimSubpath* subpath : subpaths) {
        CDV_VrimSubpath* reversed = nullptr;
        if (settings.m_bReversePath) {
            // The direction is reversed on a clone, which leaves the caller's path as it was. The
            // clone must live until the layout call returns and is deleted at the end of the pass.
            reversed = subpath->Clone(0);
            reversed->Reverse();
            subpath = reversed;
        }
        CDV_VrimObject* copies =
            settings.m_bWarpToPath ? WarpAlongSubpath(subpath, settings) : PlaceAlongSubpath(subpath, settings);
        // A layout method returns null only when there are no points or no motif. When no copies
        // can be planned it returns an empty group, which is still added.
        if (copies)
            result->AddChild(copies);
        delete reversed;
    }

    if (settings.m_nCrop == 1 || settings.m_nCrop == 2) {
        CDV_VrimObject* cutter = path->NewShapeCopy(false, 4);
        if (cutter) {
            // The subtraction depends on stacking order, so the cutter gets a very high order and
            // the copies get 0, which puts the cutter in front. Mode 1 keeps what lies inside the
            // path's shape, mode 2 what lies outside.
            cutter->m_nOrder = kCropFrontOrder;
            result->m_nOrder = 0;
            CDV_VrimObjectUtilsBoolOp op;
            op.AddInput(cutter, 0);
            op.AddInput(result, 0);
            CDV_VrimObject* cropped = settings.m_nCrop == 1 ? op.Intersect(kCropFlags, 0.1)
                                                            : op.SubtractFrontFromBack(kCropFlags, 0.1);
            delete cutter;
            // If the operation yields nothing, the uncropped copies are kept.
            if (cropped) {
                delete result;
                result = cropped;
            }
        }
    }
    if (settings.m_bWeld) {
        std::vector<CDV_VrimObject*> pieces;
        CollectPathObjectsOf(result, pieces, 0xFFFF);
        // Fewer than two pieces leave nothing to join. The pieces are part of the result, so the
        // old result is deleted only once the union exists, and is kept if the union fails.
        CDV_VrimObject* united = pieces.size() >= 2 ? ClipperUnionObjects(pieces, true) : nullptr;
        if (united) {
            united->SetName("<Union>");
            delete result;
            result = united;
        }
    }
    return result;
}

// Each child of the motif is placed by its own centre, so a motif of several shapes follows a bend
// shape by shape while the shapes keep their form.
CDV_VrimObject* CDV_VrimObjectUtilsObjectOnPath::PlaceAlongSubpath(const CDV_VrimSubpath* subpath,
                                                                  const CDV_VrimObjectOnPathSettings& settings)
{
    const std::vector<CDV_Point> points = FlattenSubpathPoints(subpath, kRigidCurveSteps);
    if (points.empty() || !m_pMotif)
        return nullptr;
    const double scale = GetUnitsPerInch();
    CDV_VrimObject* group = NewGroup();
    Layout layout;
    if (!PlanCopies(points, settings, layout))
        return group;
    const int64_t count = layout.count;
    const double spacing = layout.spacing;
    const CDV_Box2d motif = layout.motif;
    const double w = layout.width;
    const double h = layout.height;
    // The copies are first centred on the path, and this moves them half a height along the upper
    // normal. With height 20 and no offset, alignment 2 shifts by 10 so the bottom edge rests on
    // the path, and alignment 0 shifts by -10 so the top edge does.
    const double e = settings.m_nAlignment == 2 ? h / 2 : settings.m_nAlignment == 0 ? -h / 2 : 0.0;
    const double shift = settings.m_dOffset * scale + e;
    CDV_Point P(0, 0), N(0, -kNormalLength);
    for (int64_t i = 0; i < count; ++i) {
        const double start = settings.m_dStartOffset * scale + static_cast<double>(i) * (spacing + w);
        for (CDV_VrimObject* child : m_pMotif->m_vecChildren) {
            const CDV_Box2d& q = child->GetBounds();
            const double half = (q.maxX - q.minX) / 2;
            // The distance to the child's centre: with the motif starting at x = 5, a child from
            // 15 to 25 and a start of 100, it is 15 - 5 + 100 + 5 = 115.
            const double d = q.minX - motif.minX + start + half;
            PointAtDistance(points, subpath->m_bClosed, d, P, N);  // a miss keeps the last place
            const CDV_Point n = UpperNormal(P, N);
            const CDV_Point u(-n.y, n.x);  // the path's direction at P

            CDV_VrimObject* clone = child->Clone(1, 0xFFFF);
            double M[9];
            SetIdentityMatrix(M);
            // The child's centre line and the motif's middle height onto P.
            TranslateAfter(M, P.x - half - q.minX, P.y - motif.minY - h / 2);
            if (settings.m_bFollowPath) {
                double R[9];
                SetAffine(R, u.x, u.y, -u.y, u.x, 0.0, 0.0);
                // Moving P to the origin and back makes the copy turn about its place on the path;
                // otherwise the turn would swing it round the document origin.
                TranslateAfter(M, -P.x, -P.y);
                PostMultiply(M, R);
                TranslateAfter(M, P.x, P.y);
            }
            // Applied after the turn, so the shift itself is not rotated and runs along the path's
            // normal even when the copies stay upright.
            if (shift != 0.0)
                TranslateAfter(M, n.x * shift, n.y * shift);
            clone->ApplyMatrix(M, 2);
            clone->RecomputeBoundsFromPaths();
            group->AddChild(clone);
        }
    }
    return group;
}

// Bends the outlines themselves: a point's x becomes a distance along the path and its y a height
// along the normal there. Curves are flattened first, so the warped shapes consist of straight
// segments.
CDV_VrimObject* CDV_VrimObjectUtilsObjectOnPath::WarpAlongSubpath(const CDV_VrimSubpath* subpath,
                                                                 const CDV_VrimObjectOnPathSettings& settings)
{
    const std::vector<CDV_Point> points = Resample(FlattenSubpathPoints(subpath, kRigidCurveSteps), kWarpStep);
    if (points.empty() || !m_pMotif)
        return nullptr;
    const double scale = GetUnitsPerInch();
    CDV_VrimObject* group = NewGroup();
    Layout layout;
    if (!PlanCopies(points, settings, layout))
        return group;
    const int64_t count = layout.count;
    const double spacing = layout.spacing;
    const CDV_Box2d motif = layout.motif;
    const double w = layout.width;
    const double h = layout.height;
    // Here the height is measured from the motif's bottom edge, so the alignment values differ
    // from the rigid layout but give the same positions. With height 20 and no offset, alignment 1
    // puts the bottom at -10 and the top at +10.
    const double g = settings.m_nAlignment == 0 ? -h : settings.m_nAlignment == 1 ? -h / 2 : 0.0;
    const double T = settings.m_dOffset * scale + g;
    for (int64_t i = 0; i < count; ++i) {
        const double start = settings.m_dStartOffset * scale + static_cast<double>(i) * (spacing + w);
        for (CDV_VrimObject* child : m_pMotif->m_vecChildren) {
            CDV_VrimObject* clone = child->Clone(1, 0xFFFF);
            CDV_VrimPathList& list = clone->GetOwnPathList();
            std::vector<CDV_VrimSubpath*> warped;
            for (const CDV_VrimSubpath* s : list.m_vecSubpaths) {
                std::vector<CDV_Point> line = FlattenSubpathPoints(s, kWarpCurveSteps);
                // The last flattened point is dropped for closed shapes, because ClosePath below
                // draws the edge back to the start.
                if (s->m_bClosed && line.size() > 1)
                    line.pop_back();
                CDV_VrimSubpath* out = new CDV_VrimSubpath(0);
                CDV_Point P(0, 0), N(0, -kNormalLength);
                for (size_t k = 0; k < line.size(); ++k) {
                    // Points past the end of an open path keep the last P and N found for this
                    // outline, so they gather on one normal there instead of running on.
                    PointAtDistance(points, subpath->m_bClosed, line[k].x - motif.minX + start, P, N);
                    const CDV_Point n = UpperNormal(P, N);
                    // y grows downwards, so a point on the bottom edge gets T and one on the top
                    // edge gets T plus the motif's height.
                    const double lift = T - (line[k].y - motif.maxY);
                    const double x = P.x + n.x * lift, y = P.y + n.y * lift;
                    if (k == 0)
                        out->MoveTo(x, y);
                    else
                        out->LineTo(x, y);
                }
                if (s->m_bClosed)
                    out->ClosePath();
                out->RecomputeBounds();
                warped.push_back(out);
            }
            // The old outlines are cleared only now because the loop above was still reading them;
            // the warped ones wait in their own vector until then.
            list.Clear();
            for (CDV_VrimSubpath* s : warped)
                list.AddSubpath(s);
            clone->RecomputeBoundsFromPaths();
            group->AddChild(clone);
        }
    }
    return group;
}

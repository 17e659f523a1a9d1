// The dash object: the source's outline walked segment by segment with a dash pattern; the pen
// lays pieces while down and moves on while up. Every segment starts a new piece; the state of
// the walk (pattern index, length left, pen) carries over from segment to segment within a
// subpath, and every subpath starts with a full first dash.
#include "document/objects/CDV_VrimObjectDash.h"

#include <cmath>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimLineStyle.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Goes through single precision, so 0.1 comes back as the nearest float. DashSubpath uses it for
// curve coordinates only; the moves and the straight pieces keep the stored doubles.
double DashRound(double v)
{
    return static_cast<double>(static_cast<float>(v));
}

// Infinite and NaN lengths fail, 0.01 itself passes. Since the entries SetSource copies pass this
// test, the walk in DashSubpath moves on after each Toggle.
bool DashUsable(double length)
{
    return std::isfinite(length) && length >= kVrimDashMinLength;
}

}  // namespace

CDV_VrimObjectDash::CDV_VrimObjectDash()
{
    m_nKind = kVrimKindDash;
}

CDV_VrimObjectDash::~CDV_VrimObjectDash() = default;

CDV_VrimObject* CDV_VrimObjectDash::NewInstance()
{
    return new CDV_VrimObjectDash();
}

bool CDV_VrimObjectDash::IsSelected()
{
    if (m_pDashSource)
        return m_pDashSource->IsSelected();
    return m_bSelected != 0;
}

bool CDV_VrimObjectDash::SetSource(CDV_VrimObject* source)
{
    // Both links are set before the pattern is looked at, so they name the new source even when
    // the result is false; a null source clears them.
    SetRare(&CDV_VrimObjectRareFields::m_pFillOwner, source);
    m_pDashSource = source;
    if (!source)
        return false;
    const CDV_VrimLineStyle* pattern = source->GetCustomStroke();
    if (!pattern)
        return false;
    // Entries are copied from the first on until the next one is zero; lengths that are too
    // short, negative or not finite end the pattern as well.
    m_nDashCount = 0;
    for (int k = 0; k < kVrimDashMaxEntries && k < kVrimDashLengthCount; ++k) {
        const double length = pattern->m_dLengths[k];
        if (!DashUsable(length))
            break;
        m_adDashLengths[k] = length;
        ++m_nDashCount;
        // The bound is tested first so that the look-ahead stays inside the source's array.
        // Lengths 5, 3, 0 give a count of 2.
        if (k + 1 >= kVrimDashLengthCount || pattern->m_dLengths[k + 1] == 0.0)
            break;
    }
    // An even count keeps even entries as dashes and odd ones as gaps after the index wraps. An
    // odd pattern repeats its last entry: 5, 3, 2 becomes 5, 3, 2, 2.
    if (m_nDashCount % 2 == 1 && m_nDashCount < kVrimDashMaxEntries) {
        m_adDashLengths[m_nDashCount] = m_adDashLengths[m_nDashCount - 1];
        ++m_nDashCount;
    } else if (m_nDashCount % 2 == 1) {
        // Reached only if the array is full with an odd number of entries, when there is no room
        // for the repeated one.
        --m_nDashCount;
    }
    Rebuild();
    int action = 0;
    source->GetCutDrawType(action);
    SetCutDrawType(action);
    CDV_VrimCutMaterialPreset preset;
    if (source->GetCutMaterialPresetInto(preset) == 0)
        SetCutMaterialPreset(&preset);
    source->ExportAppearance(this);
    int64_t tool = 0;
    source->GetTool(tool);
    SetTool(tool);
    MergeIdListA(source);
    MergeIdListB(source);
    return true;
}

void CDV_VrimObjectDash::Toggle()
{
    // Needs a count above zero for the modulo; Rebuild makes sure of it. With 5, 3 the pen goes
    // from down for 5 to up for 3 and back to down for 5.
    m_bPenDown = m_bPenDown ? 0 : 1;
    m_nDashIndex = (m_nDashIndex + 1) % m_nDashCount;
    m_dDashRemaining = m_adDashLengths[m_nDashIndex];
}

void CDV_VrimObjectDash::Rebuild()
{
    // Released before the checks, so each early return below leaves the object without dashes.
    ReleaseContent();
    if (!m_pDashSource || m_nDashCount < 2)
        return;
    const CDV_VrimPathList* list = m_pDashSource->GetPathList(0xFFFF);
    // DashSubpath appends to m_pathList, so a source that hands back this very list would be
    // changed while it is being read.
    if (!list || list == &m_pathList)
        return;
    // A walk that would lay too many pieces lays none.
    double period = 0.0;
    for (int64_t i = 0; i < m_nDashCount; ++i)
        period += m_adDashLengths[i];
    double total = 0.0;
    // One period is added per subpath because each restarts the pattern. A single line of 80 with
    // 5, 3 gives 88 / 8 * 2 = 22 pieces as the estimate.
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
        total += CDV_VrimSubpath::GetSubpathLength(s->m_vecPoints) + period;
    // The negated comparison also stops on a total that is NaN or infinite. The period can't be
    // zero here, as it sums at least two usable lengths.
    if (!(total / period * static_cast<double>(m_nDashCount) <= kVrimDashMaxPieces))
        return;
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
        DashSubpath(s);
    m_pathList.EndSubpath(0);
    m_pathList.RecomputeBounds();
    m_rcControlBounds = m_pathList.m_rcControlBounds;
    m_rcBounds = m_pathList.m_rcBounds;
}

void CDV_VrimObjectDash::DashSubpath(const CDV_VrimSubpath* subpath)
{
    const std::vector<CDV_VrimPathPoint*>& pts = subpath->m_vecPoints;
    size_t i = 0;
    // The walk needs an anchor to start from, so control points ahead of the first one are
    // skipped; fewer than two points after that lay nothing.
    while (i < pts.size() && pts[i]->IsControlPoint())
        ++i;
    if (pts.size() - i < 2)
        return;
    m_nDashIndex = 0;
    m_dDashRemaining = m_adDashLengths[0];
    m_bPenDown = 1;
    // A reference, not a copy: Toggle writes the next entry's length into the member, and the
    // loops below see it as r at once.
    double& r = m_dDashRemaining;
    CDV_Point S(pts[i]->m_dX, pts[i]->m_dY);
    ++i;
    while (i < pts.size()) {
        const CDV_VrimPathPoint* p = pts[i];
        m_pathList.MoveTo(0, S.x, S.y);
        if (p->IsAnchor()) {
            const CDV_Point E(p->m_dX, p->m_dY);
            double e = static_cast<double>(std::sqrt(static_cast<float>((E.x - S.x) * (E.x - S.x) + (E.y - S.y) * (E.y - S.y))));
            // Strictly greater: a dash that ends exactly at E takes the other branch, which lays
            // it and toggles there.
            if (r > e) {
                if (m_bPenDown)
                    m_pathList.LineTo(E.x, E.y);
                r -= e;
            } else if (e > 0.0) {
                const double len = std::hypot(E.x - S.x, E.y - S.y);
                const double ux = len > 0.0 ? (E.x - S.x) / len : 0.0, uy = len > 0.0 ? (E.y - S.y) / len : 0.0;
                CDV_Point C = S;
                // A line of 10 with 5, 3: a dash to 5, a move to 8, then 5 > 2 draws on to E and
                // leaves r = 3 for the next segment.
                while (e > 0.0) {
                    const CDV_Point P(C.x + ux * r, C.y + uy * r);
                    if (m_bPenDown)
                        m_pathList.LineTo(P.x, P.y);
                    else
                        m_pathList.MoveTo(2, P.x, P.y);
                    C = P;
                    e -= r;
                    Toggle();
                    if (r > e) {
                        if (m_bPenDown)
                            m_pathList.LineTo(E.x, E.y);
                        r -= e;
                        // Needed because e is not reduced in this case; the loop would otherwise
                        // go on past E.
                        break;
                    }
                }
            }
            S = E;
            ++i;
            continue;
        }
        // A cubic segment needs two control points and its anchor.
        if (i + 2 >= pts.size())
            break;
        const CDV_VrimPathPoint* c2 = pts[i + 1];
        const CDV_VrimPathPoint* a = pts[i + 2];
        CDV_VrimBezier curve;
        curve.Set(DashRound(S.x), DashRound(S.y), DashRound(p->m_dX), DashRound(p->m_dY), DashRound(c2->m_dX),
                  DashRound(c2->m_dY), DashRound(a->m_dX), DashRound(a->m_dY));
        double L = curve.GetLengthApprox();
        while (L > 0.0) {
            if (r >= L) {
                if (m_bPenDown)
                    m_pathList.CurveTo(curve.p1.x, curve.p1.y, curve.p2.x, curve.p2.y, curve.p3.x, curve.p3.y);
                r -= L;
                break;
            }
            double t = 1.0;
            // The parameter is sought on what is left of the curve, not on the whole, because
            // curve is replaced by its second part after each split.
            curve.ParamAtLength(t, false, r);
            CDV_VrimBezier first, second;
            curve.SplitAt(first, second, t);
            if (m_bPenDown)
                m_pathList.CurveTo(first.p1.x, first.p1.y, first.p2.x, first.p2.y, first.p3.x, first.p3.y);
            else
                m_pathList.MoveTo(2, first.p3.x, first.p3.y);
            curve.Assign(second);
            L -= r;
            Toggle();
            // When r equals L the loop runs once more, and the test at its head lays the rest and
            // leaves r at 0 for the next segment.
            if (r > L) {
                if (m_bPenDown)
                    m_pathList.CurveTo(curve.p1.x, curve.p1.y, curve.p2.x, curve.p2.y, curve.p3.x, curve.p3.y);
                r -= L;
                break;
            }
        }
        // Goes on from the stored anchor rather than the curve's rounded end, so the rounding
        // doesn't build up along the subpath.
        S = CDV_Point(a->m_dX, a->m_dY);
        i += 3;
    }
}

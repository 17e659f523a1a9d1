/*
 * Slices the inputs along a pattern of rings, stripes or wedges and paints the slices in two
 * alternating colours. Calculate picks a builder by kind; the builder starts a fresh result
 * folder, makes one shape per pattern piece and passes it to CutWith, which intersects it with the
 * inputs and files the slices by the parity of the piece number. Bounds, offsets and widths are in
 * inches and are scaled to path units inside the builders. Apply comes after Calculate and moves
 * the finished folder from the effect to the page.
 */
#include "effects/fx/CDV_VrimFxRays.h"

#include <cmath>
#include <numbers>

#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperShapes.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// How far the stripes and wedges reach beyond the selection's diagonal (path units).
constexpr double kReach = 100.0;

bool BoxesMeet(const CDV_Box2d& a, const CDV_Box2d& b)
{
    // Boxes that merely touch count as meeting.
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

CDV_VrimObjectShape* NewPatternShape()
{
    return CDV_VrimObjectShape::Create();
}

}  // namespace

CDV_VrimFxRaysSettings::CDV_VrimFxRaysSettings()
{
    m_color1.SetStandardColor(1);
    m_color2.SetStandardColor(1);
}

bool CDV_VrimFxRaysSettings::SetAngle(int64_t degrees)
{
    m_nAngle = degrees % 360;
    return true;
}

bool CDV_VrimFxRaysSettings::SetCount(int64_t count)
{
    if (count <= 0 || count > kVrimRaysMaxCount)
        return false;
    m_nCount = count;
    return true;
}

bool CDV_VrimFxRaysSettings::SetWidth(double width)
{
    // The negated comparison also refuses NaN.
    if (!(width > 0.0) || !std::isfinite(width))
        return false;
    m_dWidth = width;
    return true;
}

CDV_VrimFxRays::~CDV_VrimFxRays()
{
    // ReleaseResult leaves null here, so a folder handed to the page is not deleted with the
    // effect.
    delete m_pResult;
}

// Smaller y is the top edge. The offset is added whichever origin is chosen: in bounds from (0,0)
// to (4,2), the centre with an offset of (0.5,0) gives (2.5,1).
void CDV_VrimFxRays::GetOrigin(double& x, double& y) const
{
    const CDV_Box2d& b = m_boundsInches;
    switch (m_settings.m_nOrigin) {
    case kVrimRaysOriginCentre:
        x = (b.minX + b.maxX) / 2.0;
        y = (b.minY + b.maxY) / 2.0;
        break;
    case kVrimRaysOriginTopRight:
        x = b.maxX;
        y = b.minY;
        break;
    case kVrimRaysOriginBottomLeft:
        x = b.minX;
        y = b.maxY;
        break;
    case kVrimRaysOriginBottomRight:
        x = b.maxX;
        y = b.maxY;
        break;
    // Top left and any unknown value end up here.
    default:
        x = b.minX;
        y = b.minY;
        break;
    }
    x += m_settings.m_dOriginX;
    y += m_settings.m_dOriginY;
}

CDV_VrimObjectGroupFolder* CDV_VrimFxRays::ReleaseResult()
{
    CDV_VrimObjectGroupFolder* folder = m_pResult;
    m_pResult = nullptr;
    return folder;
}

void CDV_VrimFxRays::StartResult()
{
    // The earlier folder goes first, so a pointer obtained from GetResult does not outlive a
    // recalculation that builds a pattern.
    delete m_pResult;
    m_pResult = new CDV_VrimObjectGroupFolder();
    m_pResult->SetName("Rays");
    // The order matters: CutWith takes child 0 for even pieces and child 1 for odd ones.
    for (const char* name : {"Color 1", "Color 2"}) {
        auto* folder = new CDV_VrimObjectGroupFolder();
        folder->SetName(name);
        m_pResult->AddChild(folder);
    }
}

void CDV_VrimFxRays::CutWith(CDV_VrimObject* pattern, int64_t k, int minPoints)
{
    // The builder has only just added the paths, and the box test below needs their bounds.
    pattern->RecomputeBoundsFromPaths();
    const CDV_Box2d patternBox = pattern->GetBounds();
    const bool even = k % 2 == 0;
    CDV_VrimObject* folder = m_pResult->GetChild(even ? 0 : 1);
    for (auto& entry : m_inputs) {
        CDV_VrimObject* input = entry.first;
        // A piece whose box misses the input cannot meet it.
        if (!BoxesMeet(patternBox, input->GetBounds()))
            continue;
        CDV_VrimObject* piece = ClipperCombineOutlines(pattern, input, kClipperCombineIntersect, false);
        if (!piece)
            continue;
        const CDV_VrimPathList& paths = piece->GetOwnPathList();
        // An intersection can come back empty or with too few points; such a piece never reaches a
        // folder and has to be deleted here.
        if (paths.GetSubpathCount() == 0 || paths.GetTotalPointCount() < minPoints) {
            delete piece;
            continue;
        }
        piece->SetFillType(1);
        piece->SetStrokeType(0);
        piece->SetFillColor(even ? m_settings.m_color1 : m_settings.m_color2);
        folder->AddChild(piece);
    }
    delete pattern;
}

bool CDV_VrimFxRays::Calculate()
{
    ClearResults();
    switch (m_settings.m_nKind) {
    case kVrimRaysCircle:
        BuildCircles();
        break;
    case kVrimRaysLines:
        BuildLines();
        break;
    case kVrimRaysRadial:
        BuildRadial();
        break;
    // An unknown kind builds nothing, yet the call still reports success.
    default:
        break;
    }
    return true;
}

bool CDV_VrimFxRays::RefitResults()
{
    return true;
}

void CDV_VrimFxRays::BuildCircles()
{
    StartResult();
    const double s = g_dUnitsPerInch;
    const CDV_Box2d& b = m_boundsInches;
    const double diag = std::hypot(b.maxX - b.minX, b.maxY - b.minY);
    const double r = diag + m_settings.m_dOriginX + m_settings.m_dOriginY + 1.0;
    double ox = 0.0, oy = 0.0;
    GetOrigin(ox, oy);
    const double cx = s * ox, cy = s * oy;
    const double step = s * m_settings.m_dWidth;
    // Written this way round, the test also catches NaN. StartResult has already run, so an early
    // return leaves the two colour folders empty.
    if (!(step > 0.0))
        return;
    // Five rings are added to those the reach needs. A reach of 6 inches at a width of 0.25 makes
    // 24 + 5 = 29 rings. The limit is tested on the double, before a conversion to an integer
    // could overflow.
    const double rings = std::trunc(s * r / step + 5.0);
    if (!(rings > 0.0) || rings > static_cast<double>(kVrimRaysMaxPieces))
        return;
    const int64_t n = static_cast<int64_t>(rings);
    for (int64_t k = 0; k < n; ++k) {
        CDV_VrimObjectShape* ring = NewPatternShape();
        CDV_VrimPathList& list = ring->GetOwnPathList();
        // Piece 0 is a full disc with a radius of half a step; each later ring is one step wide
        // and begins where the one before ended. With a step of 18 the disc reaches 9, ring 1 runs
        // from 9 to 27 and ring 2 from 27 to 45.
        const double outer = (static_cast<double>(k) + 0.5) * step;
        if (k > 0) {
            const double inner = outer - step;
            list.AddEllipse(CDV_Box2d{cx - inner, cy - inner, cx + inner, cy + inner});
        }
        list.AddEllipse(CDV_Box2d{cx - outer, cy - outer, cx + outer, cy + outer});
        CutWith(ring, k, 1);
    }
}

void CDV_VrimFxRays::BuildLines()
{
    StartResult();
    const double s = g_dUnitsPerInch;
    const CDV_Box2d& b = m_boundsInches;
    const double diag = std::hypot(b.maxX - b.minX, b.maxY - b.minY);
    // The stripes are centred on the box of the selection; the origin kind plays no part here,
    // only the offsets do.
    const double cx = s * (b.minX + b.maxX) / 2.0, cy = s * (b.minY + b.maxY) / 2.0;
    const double ox = s * m_settings.m_dOriginX, oy = s * m_settings.m_dOriginY;
    const double step = s * m_settings.m_dWidth;
    if (!(step > 0.0))
        return;
    // Serves both as half the length of a stripe and as the distance to be covered on each side of
    // the centre.
    const double l = s * diag + kReach + std::hypot(ox, oy);
    const double stripes = std::trunc(l / step + 0.5);
    // 2n stripes are built, so twice the count is held against the limit.
    if (!(stripes > 0.0) || 2.0 * stripes > static_cast<double>(kVrimRaysMaxPieces))
        return;
    const int64_t n = static_cast<int64_t>(stripes);
    const double a = static_cast<double>(m_settings.m_nAngle) * std::numbers::pi / 180.0;
    const double ca = std::cos(a), sa = std::sin(a);
    for (int64_t k = 0; k < 2 * n; ++k) {
        // Stripe n has its middle on the centre line. For n = 3 and a step of 300 the first stripe
        // starts 1050 before the centre and the last one ends 750 after it.
        const double y0 = cy - static_cast<double>(n) * step - step / 2.0 + static_cast<double>(k) * step;
        const double corners[4][2] = {{cx - l, y0 + step}, {cx - l, y0}, {cx + l, y0}, {cx + l, y0 + step}};
        CDV_VrimObjectShape* stripe = NewPatternShape();
        CDV_VrimPathList& list = stripe->GetOwnPathList();
        for (int i = 0; i < 4; ++i) {
            const double dx = corners[i][0] - cx, dy = corners[i][1] - cy;
            // The corner is turned about the centre first and shifted afterwards, so the offset
            // follows the page axes and not the stripes. A small positive angle carries the
            // right-hand end towards smaller y.
            const double x = cx + ca * dx + sa * dy + ox;
            const double y = cy - sa * dx + ca * dy + oy;
            if (i == 0)
                list.MoveTo(0, x, y);
            else
                list.LineTo(x, y);
        }
        list.EndSubpath(1);
        CutWith(stripe, k, 2);
    }
}

void CDV_VrimFxRays::BuildRadial()
{
    StartResult();
    const double s = g_dUnitsPerInch;
    const CDV_Box2d& b = m_boundsInches;
    const double diag = std::hypot(b.maxX - b.minX, b.maxY - b.minY);
    double gx = 0.0, gy = 0.0;
    GetOrigin(gx, gy);
    const double cx = s * gx, cy = s * gy;
    const double ox = s * m_settings.m_dOriginX, oy = s * m_settings.m_dOriginY;
    const double t = std::hypot(ox, oy) + s * diag + kReach;
    const int64_t n = m_settings.m_nCount;
    if (n <= 0)
        return;
    for (int64_t k = 0; k < n; ++k) {
        // The end angle below uses the same expression with k + 1, so neighbouring wedges share an
        // edge exactly. Ten wedges at angle 0 span 36 degrees each, and wedge 1 runs from 36 to
        // 72. Angles grow towards larger y, the opposite sense to the stripes.
        const double a0 = (static_cast<double>(m_settings.m_nAngle) + static_cast<double>(k) * 360.0 / n) *
                          std::numbers::pi / 180.0;
        const double a1 = (static_cast<double>(m_settings.m_nAngle) + static_cast<double>(k + 1) * 360.0 / n) *
                          std::numbers::pi / 180.0;
        CDV_VrimObjectShape* wedge = NewPatternShape();
        CDV_VrimPathList& list = wedge->GetOwnPathList();
        list.MoveTo(0, cx, cy);
        list.LineTo(cx + t * std::cos(a0), cy + t * std::sin(a0));
        list.LineTo(cx + t * std::cos(a1), cy + t * std::sin(a1));
        list.EndSubpath(1);
        CutWith(wedge, k, 2);
    }
}

CDV_VrimObjectGroup* CDV_VrimFxRays::BuildPreview(int)
{
    // The preview is the folder itself (GetResult), which is no plain group.
    return nullptr;
}

bool CDV_VrimFxRays::Apply()
{
    m_results.clear();
    CDV_VrimPage* page = nullptr;
    std::vector<CDV_VrimObject*> inputs;
    for (auto& entry : m_inputs)
        inputs.push_back(entry.first);
    for (CDV_VrimObject* input : inputs) {
        if (m_pResult) {
            // The ids are merged while the input still exists, and also when the originals are
            // kept.
            m_pResult->MergeIdListA(input);
            m_pResult->MergeIdListB(input);
        }
        // The page has to be read before the input is removed or deleted below.
        if (!page)
            page = input->m_pPage;
        if (m_settings.m_bKeepOriginals)
            continue;
        CDV_VrimObject* parent = input->GetParent();
        if (parent) {
            parent->RemoveChild(input, true, nullptr);
            RemoveEmptyContainers(parent);
        } else {
            delete input;
        }
        // The entry outlives its object, so its source pointer is cleared to keep it from being
        // read later.
        for (auto& entry : m_inputs)
            if (entry.first == input)
                entry.second.m_pSource = nullptr;
    }
    if (page && page->GetRoot() && m_pResult) {
        // Recorded before ReleaseResult, which sets m_pResult to null. Without a page or a root
        // the folder stays with the effect and is deleted with it.
        m_results.push_back(m_pResult);
        page->GetRoot()->AddChild(ReleaseResult());
    }
    return true;
}

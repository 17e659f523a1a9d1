/*
 * Builds a grille of bars and combines it with a host object's outline. BuildLattice gets the
 * vertical and horizontal sets, merges them, centres the grille on the host, combines the two and
 * gives the result the host's stroke, fill and id lists. Sizes and positions are in inches; only
 * path coordinates are scaled by g_dUnitsPerInch. InstallLatticeHooks registers the builder and
 * the settings helpers as hooks for the object and selection code.
 */
#include "effects/CDV_VrimObjectLattice.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "effects/CDV_ClipperShapes.h"

namespace {

constexpr int kStoreTransform = 4;  // the rotation also becomes the base transform
constexpr int kEndOpenSubpath = 2;
constexpr int kEndClosedSubpath = 1;

}  // namespace

CDV_VrimObjectLattice::CDV_VrimObjectLattice()
{
    m_nKind = kVrimKindRhinestone;
}

CDV_VrimObjectLattice::~CDV_VrimObjectLattice() = default;

CDV_VrimObject* CDV_VrimObjectLattice::NewInstance()
{
    return new CDV_VrimObjectLattice();
}

// With a source object set, the lattice reports the source's selection state instead of its own.
bool CDV_VrimObjectLattice::IsSelected()
{
    if (m_pSource)
        return m_pSource->IsSelected();
    return CDV_VrimObjectShape::IsSelected();
}

CDV_VrimObject* BuildLatticeLineSet(const CDV_VrimLatticeSettings& settings, bool vertical, double x, double y,
                                    double w, double h)
{
    double W = w;
    double H = h;
    if (settings.m_dAngle != 0.0 || settings.m_dRotation != 0.0) {
        // The box grows so that the tilted and turned bars still cover the host.
        const float d = std::sqrt(static_cast<float>(w * w + h * h));
        // The diagonal is added on both sides: a 3 by 4 host gives d = 5 and a box of 13 by 14.
        W = w + 2.0 * d;
        H = h + 2.0 * d;
    }
    const double pitch = settings.m_dLineWidth + settings.m_dGap;
    const double s = g_dUnitsPerInch;
    const double bar = settings.m_dLineWidth * s;
    const double step = pitch * s;
    // This is the middle of the possibly grown box, which still starts at x, y. It can therefore
    // lie off the host's centre; BuildLattice moves the finished grille back.
    const double pivotX = x + W / 2.0;
    const double pivotY = y + H / 2.0;

    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& paths = shape->GetOwnPathList();
    int64_t count = 0;
    // A zero, negative or non-finite pitch leaves the count at 0, and the caller gets a shape
    // without bars, not null.
    if (pitch > 0.0 && std::isfinite(pitch)) {
        // The extra bar covers the far edge: a width of 10 with a pitch of 1 gives 11 bars,
        // starting at 0 to 10. The limit is tested before the cast because converting a double too
        // large for int64_t is undefined.
        const double n = (vertical ? W : H) / pitch + 1.0;
        // A crafted record cannot ask for more bars than a set may hold.
        count = n >= CDV_VrimLatticeSettings::kMaxBarsPerSet ? CDV_VrimLatticeSettings::kMaxBarsPerSet
                                                              : static_cast<int64_t>(n > 0.0 ? n : 0.0);
    }
    const double left = x * s;
    const double top = y * s;
    for (int64_t i = 0; i < count; ++i) {
        if (vertical) {
            const double L = left + static_cast<double>(i) * step;
            const double bottom = top + H * s;
            paths.MoveTo(kEndOpenSubpath, L, top);
            paths.LineTo(L + bar, top);
            paths.LineTo(L + bar, bottom);
            paths.LineTo(L, bottom);
        } else {
            const double T = top + static_cast<double>(i) * step;
            const double right = left + W * s;
            paths.MoveTo(kEndOpenSubpath, left, T);
            paths.LineTo(right, T);
            paths.LineTo(right, T + bar);
            paths.LineTo(left, T + bar);
        }
        paths.EndSubpath(kEndClosedSubpath);
    }
    shape->RecomputeBoundsFromPaths();
    shape->SetRotationCenter(pivotX, pivotY);
    // The tilt applies to the vertical bars alone and so changes the angle between the sets; the
    // rotation after it turns both sets alike.
    if (vertical)
        shape->Rotate(kStoreTransform, settings.m_dAngle, settings.m_dAngle);
    shape->Rotate(kStoreTransform, settings.m_dRotation, settings.m_dRotation);
    return shape;
}

CDV_VrimObject* BuildLatticeVerticalLines(const CDV_VrimLatticeSettings& settings, double x, double y, double w,
                                          double h)
{
    // m_nLines is a bit mask: 2 asks for vertical bars, 1 for horizontal ones, 3 for both.
    if (!(settings.m_nLines & 2))
        return nullptr;
    return BuildLatticeLineSet(settings, true, x, y, w, h);
}

CDV_VrimObject* BuildLatticeHorizontalLines(const CDV_VrimLatticeSettings& settings, double x, double y, double w,
                                            double h)
{
    if (!(settings.m_nLines & 1))
        return nullptr;
    return BuildLatticeLineSet(settings, false, x, y, w, h);
}

CDV_VrimObject* BuildLattice(const CDV_VrimLatticeSettings& settings, CDV_VrimObject* host)
{
    if (!host)
        return nullptr;
    double w = 0.0, h = 0.0, x = 0.0, y = 0.0;
    host->GetSize(&w, &h);
    host->GetPosition(&x, &y);
    CDV_VrimObject* vertical = BuildLatticeVerticalLines(settings, x, y, w, h);
    CDV_VrimObject* horizontal = BuildLatticeHorizontalLines(settings, x, y, w, h);
    CDV_VrimObject* bars = nullptr;
    // The union merges the crossings into one outline. Both sets are temporary and are freed here,
    // even when the union yields null.
    if (vertical && horizontal) {
        bars = ClipperCombineOutlines(vertical, horizontal, kClipperCombineUnion, false);
        delete vertical;
        delete horizontal;
    } else {
        bars = vertical ? vertical : horizontal;
    }
    if (!bars)
        return nullptr;
    // The size is measured after merging and turning, since both can change the bounding box.
    double pw = 0.0, ph = 0.0;
    bars->GetSize(&pw, &ph);
    // The grille is centred on the host's bounding box.
    bars->SetPosition(x + w / 2.0 - pw / 2.0, y + h / 2.0 - ph / 2.0);
    // The intersection keeps the parts of the bars inside the host; inverting takes a difference
    // of the two outlines instead.
    const int kind = settings.m_bInvert ? kClipperCombineBackMinusFront : kClipperCombineIntersect;
    CDV_VrimObject* result = ClipperCombineOutlines(bars, host, kind, false);
    delete bars;
    if (!result)
        return nullptr;
    host->CopyAttributesTo(result, kVrimCopyStroke | kVrimCopyFill);
    result->MergeIdListA(host);
    result->MergeIdListB(host);
    result->SetFillOwner(host);
    return result;
}

void InstallLatticeHooks()
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    hooks.copyLatticeSettings = [](const CDV_VrimLatticeSettings& settings) {
        CDV_VrimLatticeSettings* copy = new CDV_VrimLatticeSettings();
        CopyLatticeSettings(*copy, settings);
        return copy;
    };
    // The hook takes the owner first, while BuildLattice takes it second. Its result can be null.
    hooks.newLatticeObject = [](CDV_VrimObject* owner, const CDV_VrimLatticeSettings& settings) {
        return BuildLattice(settings, owner);
    };
    CDV_VrimSelectionServices& selection = GetSelectionServices();
    selection.latticesDiffer = [](const CDV_VrimLatticeSettings& a, const CDV_VrimLatticeSettings& b) {
        return !LatticeSettingsEqual(a, b);
    };
    selection.copyLattice = [](CDV_VrimLatticeSettings& target, const CDV_VrimLatticeSettings& source) {
        CopyLatticeSettings(target, source);
    };
}

/*
 * Calculates the two shadows from a foreground outline that SetInput builds once and Calculate
 * then reuses. The cast shadow maps each input through a perspective projection and leaves
 * uniting, cutting and colouring to BuildResult, while the drop shadow does everything in
 * Calculate and keeps its result until ReleaseResult. Settings and selection bounds are in inches
 * and paths in drawing units, with g_dUnitsPerInch converting between them. SetInput must come
 * before Calculate, which returns false without a foreground.
 */
#include "effects/fx/CDV_VrimFxShadows.h"

#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"

namespace {

// The foreground of the shadows: the union of the inputs, or a copy of the only one.
CDV_VrimObject* MakeForeground(CDV_VrimFx& fx)
{
    std::vector<CDV_VrimObject*> objects;
    for (auto& entry : fx.GetInputs())
        objects.push_back(entry.first);
    if (objects.empty())
        return nullptr;
    // A single input needs no union, but its paths are still copied: the effect deletes its
    // foreground later and must not delete the user's object.
    if (objects.size() == 1)
        return NewFxShapeWithCopy(&objects.front()->GetOwnPathList());
    return ClipperUnionObjects(objects, true);
}

// The shape minus the foreground; the shape itself when nothing is left to cut or the cut fails.
CDV_VrimObject* CutOut(CDV_VrimObject* shape, CDV_VrimObject* foreground)
{
    // Owns the shape but only borrows the foreground. On success the old shape is deleted and a
    // new object returned, so callers must continue with the returned pointer.
    if (!shape || !foreground)
        return shape;
    // The foreground is passed first, as the front, and the shape second, as the back, so back
    // minus front removes the foreground from the shadow.
    CDV_VrimObject* difference = ClipperCombineOutlines(foreground, shape, kClipperCombineBackMinusFront, true);
    if (!difference)
        return shape;
    delete shape;
    return difference;
}

void FillWith(CDV_VrimObject* object, const CDV_Color& color)
{
    object->SetFillType(1);
    object->SetFillColor(color);
}

}  // namespace

CDV_Color DefaultFxShadowColor()
{
    return CDV_Color(0.5, 0.5, 0.5);
}

// ---- Cast shadow ----

bool CDV_VrimTranslateCurve_CastShadow::MapPoint(double& outX, double& outY, double x, double y)
{
    m_bSubdivide = false;
    if (!m_pSettings)
        return false;
    const CDV_VrimFxCastShadowSettings& c = *m_pSettings;
    const double s = g_dUnitsPerInch;
    // The bounds are in inches and are scaled to the path units of x and y. The bottom edge, maxY,
    // is the ground line.
    const double cx = s * (m_bounds.minX + m_bounds.maxX) / 2.0;
    const double height = s * (m_bounds.maxY - m_bounds.minY);
    const double ground = s * m_bounds.maxY;
    // The light, and the point standing upright on the ground (y up, z towards the viewer).
    const double lx = cx + s * c.m_dLightX, ly = height + s * c.m_dLightY, lz = -s * std::fabs(c.m_dLightZ);
    // Page y grows downwards, so it is turned into a height above the ground: a point on the
    // bottom edge gets py = 0.
    const double px = x, py = ground - y, pz = 0.0;
    // The ray from the light through the point meets the ground plane y = 0.
    const double denominator = py - ly;
    // A light offset of 0 above the top puts ly at the height of the top edge, so points on that
    // edge have no ray to the ground and are refused.
    if (denominator == 0.0)
        return false;
    // With ly = 3 and py = 1, j = -3 / -2 = 1.5: the ray runs half as far again beyond the point
    // before it meets the ground. A point with py = 0 gives j = 1 and stays where it is.
    const double j = -ly / denominator;
    const double ix = lx + j * (px - lx);
    const double iy = ly + j * (py - ly);
    const double iz = lz + j * (pz - lz);
    const double d = s * c.m_dViewZ;
    if (iz + d == 0.0)
        return false;
    // Perspective towards the centre line: with d = 2 and iz = 1, the distance from cx shrinks to
    // 2/3. At iz = 0 the factor is 1, which keeps the shadow joined to the shape along the bottom
    // edge.
    const double mx = (ix - cx) * d / (iz + d) + cx;
    const double h = (iy - height) * d / (iz + d) + height;
    // The light's depth enters the ray without its sign; the sign only decides whether the shadow
    // is laid above or below the ground line.
    const double my = c.m_dLightZ > 0.0 ? ground - h : ground + h;
    if (!std::isfinite(mx) || !std::isfinite(my))
        return false;
    outX = mx;
    outY = my;
    return true;
}

CDV_VrimFxCastShadow::~CDV_VrimFxCastShadow()
{
    delete m_pForeground;
}

bool CDV_VrimFxCastShadow::SetInput(CDV_VrimSelection* selection, int flags)
{
    // The base call comes first because MakeForeground reads the inputs it sets.
    CDV_VrimFx::SetInput(selection, flags);
    delete m_pForeground;
    m_pForeground = MakeForeground(*this);
    return m_pForeground != nullptr;
}

bool CDV_VrimFxCastShadow::Calculate()
{
    ClearResults();
    if (!m_pForeground)
        return false;
    // MapPoint refuses every point while this pointer is null, so it is set before the inputs are
    // translated.
    m_mapper.m_pSettings = &m_settings;
    TranslateInputs(m_mapper);
    return true;
}

CDV_VrimObjectGroup* CDV_VrimFxCastShadow::BuildPreview(int copyFlags)
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(copyFlags);
    for (int64_t i = 0; i < group->GetChildCount(); ++i)
        FillWith(group->GetChild(i), m_settings.m_color);
    return group;
}

CDV_VrimObject* CDV_VrimFxCastShadow::BuildResult()
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(0);
    CDV_VrimObject* shape = nullptr;
    if (group->GetChildCount() == 1) {
        shape = group->GetChild(0);
        // The only shadow is taken out of the group before the group is deleted, so that it
        // survives.
        group->RemoveChild(shape, false, nullptr);
        delete group;
    } else if (group->GetChildCount() == 0) {
        // No shadow was produced: the empty group itself is the result, and the cut below is
        // skipped for it.
        shape = group;
    } else {
        std::vector<CDV_VrimObject*> children;
        for (int64_t i = 0; i < group->GetChildCount(); ++i)
            children.push_back(group->GetChild(i));
        shape = ClipperUnionObjects(children, true);
        // The union is a separate object, so the group with its children can go, even when the
        // union failed.
        delete group;
        if (!shape)
            return nullptr;
    }
    if (m_settings.m_bRemoveForeground && shape != group)
        shape = CutOut(shape, m_pForeground);
    // The colour comes last because uniting and cutting both produce new objects.
    FillWith(shape, m_settings.m_color);
    return shape;
}

bool CDV_VrimFxCastShadow::Apply()
{
    return true;
}

// ---- Drop shadow ----

CDV_VrimFxDropShadow::~CDV_VrimFxDropShadow()
{
    delete m_pResult;
    delete m_pInsetOutline;
    delete m_pForeground;
}

bool CDV_VrimFxDropShadow::SetInput(CDV_VrimSelection* selection, int flags)
{
    // Calculate compares only insets above 0 with this value, so -10 never matches and the outline
    // is rebuilt for the new foreground.
    m_dLastInset = -10.0;
    CDV_VrimFx::SetInput(selection, flags);
    delete m_pForeground;
    m_pForeground = MakeForeground(*this);
    return m_pForeground != nullptr;
}

CDV_VrimObject* CDV_VrimFxDropShadow::ReleaseResult()
{
    CDV_VrimObject* result = m_pResult;
    m_pResult = nullptr;
    return result;
}

bool CDV_VrimFxDropShadow::Calculate()
{
    ClearResults();
    if (!m_pForeground)
        return false;
    delete m_pResult;
    m_pResult = NewFxShapeWithCopy(&m_pForeground->GetOwnPathList());
    // The shadow's top-left goes to the selection's top-left plus the offset.
    const CDV_Box2d& box = m_pResult->GetBounds();
    const double s = g_dUnitsPerInch;
    // If the selection and the copy both start at 2 inches, an offset of 0.1 gives dx = 2 + 0.1 -
    // 2 = 0.1. Both shifts are worked out before the paths move, as box refers to the object's own
    // bounds.
    const double dx = m_boundsInches.minX + m_settings.m_dOffsetX - box.minX / s;
    const double dy = m_boundsInches.minY + m_settings.m_dOffsetY - box.minY / s;
    m_pResult->GetOwnPathList().Translate(dx * s, dy * s);
    m_pResult->RecomputeBoundsFromPaths();
    if (!m_settings.m_bPreviewOnly && m_settings.m_bRemoveForeground)
        m_pResult = CutOut(m_pResult, m_pForeground);
    FillWith(m_pResult, m_settings.m_color);
    const double inset = m_settings.m_dInset;
    if (inset > 0.0) {
        // The grown outline depends on the foreground and the inset, not on the offset, so
        // changing only the offset reuses it.
        if (inset != m_dLastInset) {
            delete m_pInsetOutline;
            CDV_VrimObjectUtilsOffset offset;
            offset.AddInput(m_pForeground, 0);
            PathOffsetParams params;
            InitPathOffsetParams(params);
            params.m_dDistance = inset * s;
            m_pInsetOutline = offset.OffsetObject(params);
        }
        // The gap: the shadow minus the grown outline (or the shapes themselves without one).
        CDV_VrimObject* cutter = m_pInsetOutline ? m_pInsetOutline : m_pForeground;
        CDV_VrimObject* pieces = ClipperCombineOutlines(cutter, m_pResult, kClipperCombineBackMinusFront, false);
        // If the cut yields nothing, the shadow stays as it was, without a gap.
        if (pieces) {
            FillWith(pieces, m_settings.m_color);
            delete m_pResult;
            m_pResult = pieces;
        }
        // Remembered even when no outline came back, so the offsetting is not tried again until
        // the inset or the input changes.
        m_dLastInset = inset;
    }
    return true;
}

CDV_VrimObjectGroup* CDV_VrimFxDropShadow::BuildPreview(int)
{
    return nullptr;
}

bool CDV_VrimFxDropShadow::Apply()
{
    return true;
}

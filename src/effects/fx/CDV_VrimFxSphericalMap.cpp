/*
 * Wraps the input paths onto a sphere, turns the sphere about three axes and draws the outcome
 * flat around the selection's centre. Calculate builds the outline circle, then sends the source
 * lists through the mapper, whose MapPoint does the geometry and, with clipping on, tells front
 * from back by depth. The mapper remembers the side of the previous point, so points have to
 * arrive in path order and the counters have to be reset before a new list. The two counts then
 * decide whether a list is emptied, cut by ClipToOutline or left whole.
 */
#include "effects/fx/CDV_VrimFxSphericalMap.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"
#include "effects/internal/fx/CDV_VrimMatrix4.h"

namespace {

// The rounded constants of the wrapping: 2π, π and π/2.
constexpr double kTwoPi = 6.28;
constexpr double kPi = 3.14;
constexpr double kHalfPi = 1.57;
// How far out a point that crosses the horizon is thrown (in sphere radii), so that the cut at
// the outline trims the path exactly there.
constexpr double kHorizonThrow = 5.0;

// The first object of the tree that has a path of its own.
CDV_VrimObject* FirstPathObject(CDV_VrimObject* object)
{
    // The null test lets a caller pass on an empty result directly. The search is depth first in
    // child order, and an object without children counts as a path object.
    if (!object)
        return nullptr;
    if (object->GetChildCount() == 0)
        return object;
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        if (CDV_VrimObject* found = FirstPathObject(object->GetChild(i)))
            return found;
    return nullptr;
}

}  // namespace

bool CDV_VrimFxSphericalMapSettings::SetRadius(double radius)
{
    // Written as a negated comparison so that NaN is refused too. A refused value leaves the old
    // radius in place; a radius of 0 would make MapPoint divide by a zero circumference.
    if (!(radius > 0.0) || !std::isfinite(radius))
        return false;
    m_dRadius = radius;
    return true;
}

void CDV_VrimTranslateCurve_SphericalMap::ResetCounters()
{
    m_nSide = 0;
    m_nFrontCount = 0;
    m_nBackCount = 0;
}

bool CDV_VrimTranslateCurve_SphericalMap::MapPoint(double& outX, double& outY, double x, double y)
{
    const CDV_VrimFxSphericalMapSettings& settings = m_pOwner->m_settings;
    const double s = g_dUnitsPerInch;
    const double W = (m_bounds.maxX - m_bounds.minX) * s;
    const double H = (m_bounds.maxY - m_bounds.minY) * s;
    const double R = settings.m_dRadius * s;
    const double C = kTwoPi * R;
    // W and H cancel out below, so the size of the selection does not change the scale: near the
    // centre an inch on the page becomes an inch of arc. The centre itself gives u = 0.25 and v =
    // 0.5, and a point C / 4 (1.57 R) to its right lands on the outline.
    const double left = m_centre.x - W / 2.0;
    const double top = m_centre.y - H / 2.0;
    // The selection's width lies centred on half the circumference, its height between the poles.
    const double u = ((x - left) + (C / 2.0 - W) / 2.0) / C;
    const double lambda = kTwoPi - kTwoPi * u;
    const double v = ((y - top) + (C / 2.0 - H) / 2.0) / (C / 2.0);
    const double phi = kPi * v;
    double px = R * std::sin(phi) * std::cos(lambda);
    double py = R * std::sin(phi) * std::sin(lambda);
    double pz = R * std::cos(phi);
    // Turn the selection's centre to face the viewer, right and down preserved.
    const double y1 = py * std::cos(kHalfPi) - pz * std::sin(kHalfPi);
    const double z1 = py * std::sin(kHalfPi) + pz * std::cos(kHalfPi);
    py = y1;
    pz = z1;
    // Without this half turn the centre would lie at pz = -R and count as back; after it the
    // centre is at about (0, 0, R).
    const double x2 = px * std::cos(kPi) + pz * std::sin(kPi);
    const double z2 = -px * std::sin(kPi) + pz * std::cos(kPi);
    px = x2;
    pz = z2;
    CDV_VrimMatrix4 M;
    Matrix4SetIdentity(M);
    Matrix4RotateXYZ(M, static_cast<double>(settings.m_nRotateX), static_cast<double>(settings.m_nRotateY),
                     static_cast<double>(settings.m_nRotateZ));
    Matrix4TransformPoint(M, px, py, pz);
    outX = m_centre.x + px;
    outY = m_centre.y + py;
    if (!settings.m_bClipBack)
        return true;
    const bool back = pz < 0.0;
    const int previous = m_nSide;
    m_nSide = back ? -1 : 1;
    if (back)
        ++m_nBackCount;
    else
        ++m_nFrontCount;
    // Of a run of back points only the first gets an image, and only when a front point came
    // before it. A list that starts on the back gives nothing until it reaches the front.
    if (back && previous != 1)
        return false;
    // Both the point that leaves the front and the one that returns to it are thrown out along
    // their own direction. With R = 1 inch, a crossing point 0.3 right and 0.4 below the centre
    // goes to 3 right and 4 below. A point exactly on the centre has no direction and stays where
    // it is.
    if ((back && previous == 1) || (!back && previous == -1)) {
        const double len = std::hypot(px, py);
        if (len > 0.0) {
            outX = m_centre.x + px / len * kHorizonThrow * R;
            outY = m_centre.y + py / len * kHorizonThrow * R;
        }
    }
    return true;
}

CDV_VrimFxSphericalMap::~CDV_VrimFxSphericalMap()
{
    delete m_pOutline;
}

bool CDV_VrimFxSphericalMap::ClipToOutline(CDV_VrimPathList* result)
{
    CDV_VrimObjectShape* back = CDV_VrimObjectShape::Create();
    back->GetOwnPathList().AppendCopy(result, 0);
    back->RecomputeBoundsFromPaths();
    back->m_nOrder = 1;
    CDV_VrimObjectShape* front = CDV_VrimObjectShape::Create();
    front->GetOwnPathList().AppendCopy(m_pOutline, 0);
    front->RecomputeBoundsFromPaths();
    front->m_nOrder = 2;
    bool bCut = false;
    {
        // The inner scope ends the operation before the two shapes it was given are deleted.
        CDV_VrimObjectUtilsBoolOp boolOp;
        boolOp.AddInput(back, 0);
        boolOp.AddInput(front, 0);
        CDV_VrimObject* pieces = boolOp.Intersect(0, 0.0);
        if (CDV_VrimObject* first = FirstPathObject(pieces)) {
            // The result is emptied only once a piece has been found, so a cut that yields nothing
            // leaves the path as it was.
            result->Clear();
            result->AppendCopy(&first->GetOwnPathList(), 0);
            bCut = true;
        }
        delete pieces;
    }
    delete back;
    delete front;
    return bCut;
}

bool CDV_VrimFxSphericalMap::Calculate()
{
    ClearResults();
    const double s = g_dUnitsPerInch;
    const double cx = s * (m_boundsInches.minX + m_boundsInches.maxX) / 2.0;
    const double cy = s * (m_boundsInches.minY + m_boundsInches.maxY) / 2.0;
    const double r = s * m_settings.m_dRadius;
    // The circle has to be rebuilt before the loop, because ClipToOutline copies it as the cutting
    // shape.
    delete m_pOutline;
    m_pOutline = new CDV_VrimPathList();
    m_pOutline->AddCircle(CDV_Box2d{cx - r, cy - r, cx + r, cy + r});
    for (auto& [object, input] : m_inputs) {
        m_mapper.ResetCounters();
        CDV_VrimPathList* result = m_mapper.TranslatePathList(input.m_pSource, m_boundsInches);
        if (!result)
            continue;
        if (m_settings.m_bClipBack) {
            // No front point means the whole path is hidden. The cut runs only if some point was
            // on the back; a path entirely on the front lies within the circle already.
            if (m_mapper.m_nFrontCount == 0)
                result->Clear();
            else if (m_mapper.m_nBackCount > 0)
                ClipToOutline(result);
        }
        delete input.m_pResult;
        input.m_pResult = result;
    }
    return true;
}

CDV_VrimObjectGroup* CDV_VrimFxSphericalMap::BuildPreview(int copyFlags)
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(copyFlags);
    AppendFxGuideShape(group, m_pOutline, true);
    return group;
}

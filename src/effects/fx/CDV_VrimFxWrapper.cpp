/*
 * Bends the selection into the flat pattern that, rolled up, covers a cone-shaped or straight
 * vessel. Calculate first derives the unrolled radii and the sector angle in ComputeCone; MapPoint
 * and BuildTemplate read them, so that order has to stay. Mapped paths and template are laid out
 * around the origin, not on the page, and BuildPreview and Apply shift them onto the selection's
 * centre. Whichever of these two runs first uses the template up, and the next Calculate makes it
 * again.
 */
#include "effects/fx/CDV_VrimFxWrapper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Degrees per radian; the sector angle is kept in degrees.
constexpr double kWrapDegrees = 57.29577951308232;
// Length of a Bezier handle, as a share of the radius, that makes one cubic follow a quarter
// circle.
constexpr double kWrapArcConstant = 0.5522847498;

// Moves the object so that the centre of box (path units) lies on the centre of the rectangle
// (inches).
void CentreBoxOn(CDV_VrimObject* object, const CDV_Box2d& box, const CDV_Box2d& boundsInches)
{
    const double s = g_dUnitsPerInch;
    // The box is divided by the scale because the object is moved in inches here, unlike the path
    // lists in Apply, which are moved in path units.
    const double dx = (boundsInches.minX + boundsInches.maxX) / 2.0 - (box.minX + box.maxX) / 2.0 / s;
    const double dy = (boundsInches.minY + boundsInches.maxY) / 2.0 - (box.minY + box.maxY) / 2.0 / s;
    if (object && (dx != 0.0 || dy != 0.0))
        object->Translate(4, dx, dy);
}

}  // namespace

// ---- Settings ----

bool CDV_VrimFxWrapperSettings::IsVessel(double top, double bottom, double slant)
{
    // The slant has to span at least the difference of the radii: diameters 4 and 2 need a slant
    // of 1 or more. Equality is allowed and describes a flat ring of height 0.
    return std::isfinite(top) && std::isfinite(bottom) && std::isfinite(slant) &&
           slant >= std::fabs(top - bottom) / 2.0;
}

bool CDV_VrimFxWrapperSettings::SetTopDiameter(double x)
{
    // The new value is checked against the other two current dimensions, so the order of calls
    // matters. With bottom 2 and slant 1, a top of 5 is refused until the slant has been raised to
    // 1.5.
    if (!(x > 0.0) || !IsVessel(x, m_dBottomDiameter, m_dSlantHeight))
        return false;
    m_dTopDiameter = x;
    return true;
}

bool CDV_VrimFxWrapperSettings::SetBottomDiameter(double x)
{
    if (!(x > 0.0) || !IsVessel(m_dTopDiameter, x, m_dSlantHeight))
        return false;
    m_dBottomDiameter = x;
    return true;
}

bool CDV_VrimFxWrapperSettings::SetTopRadius(double x)
{
    return x > 0.0 && SetTopDiameter(2.0 * x);
}

bool CDV_VrimFxWrapperSettings::SetBottomRadius(double x)
{
    return x > 0.0 && SetBottomDiameter(2.0 * x);
}

bool CDV_VrimFxWrapperSettings::SetTopCircumference(double x)
{
    return x > 0.0 && SetTopDiameter(x / (2.0 * std::numbers::pi) * 2.0);
}

bool CDV_VrimFxWrapperSettings::SetBottomCircumference(double x)
{
    return x > 0.0 && SetBottomDiameter(x / (2.0 * std::numbers::pi) * 2.0);
}

double CDV_VrimFxWrapperSettings::GetTopCircumference() const
{
    return m_dTopDiameter * std::numbers::pi;
}

double CDV_VrimFxWrapperSettings::GetBottomCircumference() const
{
    return m_dBottomDiameter * std::numbers::pi;
}

bool CDV_VrimFxWrapperSettings::SetSlantHeight(double x)
{
    if (!(x > 0.0) || !IsVessel(m_dTopDiameter, m_dBottomDiameter, x))
        return false;
    m_dSlantHeight = x;
    return true;
}

bool CDV_VrimFxWrapperSettings::SetVerticalHeight(double h)
{
    if (!(h > 0.0) || !std::isfinite(h))
        return false;
    // The slant is the hypotenuse of the radius difference and the height: diameters 4 and 10 with
    // height 4 give a slant of 5. It cannot come out shorter than the difference, so no vessel
    // check is needed.
    const double d = (m_dBottomDiameter - m_dTopDiameter) / 2.0;
    m_dSlantHeight = std::sqrt(d * d + h * h);
    return true;
}

double CDV_VrimFxWrapperSettings::GetVerticalHeight() const
{
    const double d = (m_dBottomDiameter - m_dTopDiameter) / 2.0;
    // The lower limit of 0 catches rounding when the slant just equals the radius difference,
    // where the root would otherwise be NaN.
    return std::sqrt(std::max(0.0, m_dSlantHeight * m_dSlantHeight - d * d));
}

bool CDV_VrimFxWrapperSettings::SetOffsetX(double x)
{
    m_dOffsetX = x;
    return true;
}

bool CDV_VrimFxWrapperSettings::SetOffsetY(double y)
{
    m_dOffsetY = y;
    return true;
}

bool CDV_VrimFxWrapperSettings::SetStretchX(double v)
{
    if (!(v > 0.0))
        return false;
    m_dStretchX = v;
    // Both stretches become the same value; an earlier ratio between them is not kept.
    if (m_bKeepProportions)
        m_dStretchY = v;
    return true;
}

bool CDV_VrimFxWrapperSettings::SetStretchY(double v)
{
    if (!(v > 0.0))
        return false;
    m_dStretchY = v;
    if (m_bKeepProportions)
        m_dStretchX = v;
    return true;
}

// ---- Mapper ----

bool CDV_VrimTranslateCurve_Wrapper::MapPoint(double& outX, double& outY, double x, double y)
{
    const CDV_VrimFxWrapperSettings& w = m_pOwner->m_settings;
    const double s = g_dUnitsPerInch;
    const double u = (x - m_centre.x) * w.m_dStretchX;
    const double v = (y - m_centre.y) * w.m_dStretchY;
    // ComputeCone sets the angle to exactly 0 for equal diameters. A straight wall unrolls to a
    // rectangle, so points are only stretched and offset.
    if (w.m_dSectorAngle == 0.0) {
        outX = w.m_dOffsetX * s + u;
        outY = w.m_dOffsetY * s + v;
        return true;
    }
    // Half-way down the slant lies the radius on which the selection's centre is placed.
    // Horizontal distance is laid off as arc length on it: with a middle radius of 3 inches, 3
    // inches sideways turn the point by 1 radian.
    const double rm = w.m_dInnerRadius + w.m_dSlantHeight / 2.0;
    const double psi = (w.m_dOffsetX * s + u) / (s * rm);
    // With the wider end at the top the pattern lies above the origin and the radius shrinks going
    // down the page. In the other case it lies below and the radius grows going down, so text
    // stays upright in both.
    if (w.m_dTopDiameter >= w.m_dBottomDiameter) {
        const double r = s * (rm - w.m_dOffsetY) - v;
        outX = r * std::sin(psi);
        outY = -r * std::cos(psi);
    } else {
        const double r = s * (rm + w.m_dOffsetY) + v;
        outX = r * std::sin(psi);
        outY = r * std::cos(psi);
    }
    return true;
}

// ---- Effect ----

CDV_VrimFxWrapper::~CDV_VrimFxWrapper()
{
    delete m_pTemplate;
}

void CDV_VrimFxWrapper::ComputeCone()
{
    CDV_VrimFxWrapperSettings& w = m_settings;
    const double top = w.m_dTopDiameter / 2.0, bottom = w.m_dBottomDiameter / 2.0;
    const double rMax = top > bottom ? top : bottom;
    const double rMin = top > bottom ? bottom : top;
    const double l = w.m_dSlantHeight;
    // The setters keep the slant at least as long as the radii differ.
    const double h = std::sqrt(std::max(0.0, l * l - (rMin - rMax) * (rMin - rMax)));
    w.m_dHeight = h;
    // Half the opening angle of the cone. Diameters 4 and 2 with slant 2 give a height of 1.73, an
    // angle of 30 degrees and a sine of 0.5, hence outer radius 4, inner radius 2 and a sector of
    // 180 degrees. With height 0 the quotient is infinite, the sine 1 and the sector a full
    // circle.
    const double theta = std::atan((rMax - rMin) / h);
    const double sigma = std::sin(theta);
    if (sigma != 0.0) {
        w.m_dOuterRadius = rMax / sigma;
        w.m_dInnerRadius = w.m_dOuterRadius - l;
        w.m_dApexHeight = rMin * h / (rMax - rMin);
    } else {
        // A straight wall has no apex, so the radii are only filled in; the sector angle of 0 set
        // below is what sends MapPoint and BuildTemplate down their rectangle branches.
        w.m_dOuterRadius = w.m_dTopDiameter * std::numbers::pi;
        w.m_dInnerRadius = w.m_dOuterRadius;
        w.m_dApexHeight = 0.0;
    }
    w.m_dSectorAngle = sigma * 2.0 * std::numbers::pi * kWrapDegrees;
}

bool CDV_VrimFxWrapper::Calculate()
{
    ClearResults();
    // Has to run before the inputs are translated, because MapPoint reads the radii and the sector
    // angle it stores.
    ComputeCone();
    TranslateInputs(m_mapper);
    delete m_pTemplate;
    m_pTemplate = nullptr;
    BuildTemplate();
    return true;
}

void CDV_VrimFxWrapper::BuildTemplate()
{
    const CDV_VrimFxWrapperSettings& w = m_settings;
    const double s = g_dUnitsPerInch;
    m_pTemplate = new CDV_VrimPathList();
    if (w.m_dSectorAngle == 0.0) {
        const double width = w.m_dTopDiameter * std::numbers::pi * s;
        const double height = w.m_dSlantHeight * s;
        m_pTemplate->AddRectangle(CDV_Box2d{-width / 2.0, -height / 2.0, width / 2.0, height / 2.0});
        return;
    }
    const double u = w.m_dOuterRadius * s, iw = w.m_dInnerRadius * s, k = kWrapArcConstant;
    // The first quarter runs from the top of the circle to its right, the second from there to the
    // bottom.
    auto quarter = [k](double r, bool second) {
        CDV_VrimBezier b;
        if (!second)
            b.Set(0, -r, k * r, -r, r, -k * r, r, 0);
        else
            b.Set(r, 0, r, k * r, k * r, r, 0, r);
        return b;
    };
    // The arcs from the axis (0, −r) clockwise to the cut at half the sector angle.
    std::vector<CDV_VrimBezier> outer, inner;
    // The angle is measured from the x axis while the arcs start at the top, hence the 90 degrees.
    // A sector of 90 cuts the first quarter in its middle; one of 270 keeps the first whole and
    // cuts the second in its middle. Two quarters are enough, since half a sector is at most 180
    // degrees.
    const double a = (w.m_dSectorAngle / 2.0 - 90.0) / kWrapDegrees;
    const CDV_Point origin(0.0, 0.0);
    // Twice the outer radius makes sure that the line reaches past the outer arc.
    const CDV_Point rayEnd(2.0 * u * std::cos(a), 2.0 * u * std::sin(a));
    for (int q = 0; q < 2; ++q) {
        const CDV_VrimBezier o = quarter(u, q == 1), i = quarter(iw, q == 1);
        std::vector<CDV_Point> points;
        std::vector<double> params;
        if (o.IntersectLine(origin, rayEnd, points, params) > 0 && !params.empty()) {
            CDV_VrimBezier left, right;
            o.SplitAt(left, right, params.front());
            outer.push_back(left);
            // Both arcs are scaled copies about the same centre, so the parameter found on the
            // outer one cuts the inner one at the same angle.
            i.SplitAt(left, right, params.front());
            inner.push_back(left);
            break;
        }
        outer.push_back(o);
        inner.push_back(i);
    }
    // A wider bottom turns the pattern upside down, to match the side of the origin that MapPoint
    // uses.
    const double f = w.m_dBottomDiameter > w.m_dTopDiameter ? -1.0 : 1.0;
    CDV_VrimPathList& t = *m_pTemplate;
    // One closed outline: from the axis along the right outer arc, across the cut, back along the
    // inner arc to the axis, then the mirror image on the left with x negated. Arcs walked
    // backwards take their pieces in reverse and their points as p2, p1, p0.
    t.MoveTo(0, outer.front().p0.x, outer.front().p0.y * f);
    for (const CDV_VrimBezier& b : outer)
        t.CurveTo(b.p1.x, b.p1.y * f, b.p2.x, b.p2.y * f, b.p3.x, b.p3.y * f);
    t.LineTo(inner.back().p3.x, inner.back().p3.y * f);
    for (size_t n = inner.size(); n-- > 0;)
        t.CurveTo(inner[n].p2.x, inner[n].p2.y * f, inner[n].p1.x, inner[n].p1.y * f, inner[n].p0.x,
                  inner[n].p0.y * f);
    for (const CDV_VrimBezier& b : inner)
        t.CurveTo(-b.p1.x, b.p1.y * f, -b.p2.x, b.p2.y * f, -b.p3.x, b.p3.y * f);
    t.LineTo(-outer.back().p3.x, outer.back().p3.y * f);
    for (size_t n = outer.size(); n-- > 0;)
        t.CurveTo(-outer[n].p2.x, outer[n].p2.y * f, -outer[n].p1.x, outer[n].p1.y * f, -outer[n].p0.x,
                  outer[n].p0.y * f);
    t.EndSubpath(0);
}

CDV_VrimObjectGroup* CDV_VrimFxWrapper::BuildPreview(int copyFlags)
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(copyFlags);
    if (!m_pTemplate) {
        CentreFxObjectOn(group, m_boundsInches);
        return group;
    }
    AppendFxGuideShape(group, m_pTemplate, false);
    m_pTemplate->RecomputeBounds();
    // The box is copied before the template is deleted. Centring on the template alone, not on the
    // artwork, keeps the offsets visible as a shift within the wrapper.
    const CDV_Box2d box = m_pTemplate->m_rcBounds;
    delete m_pTemplate;
    m_pTemplate = nullptr;
    CentreBoxOn(group, box, m_boundsInches);
    return group;
}

bool CDV_VrimFxWrapper::Apply()
{
    m_results.clear();
    // The group's content is placed on the selection's centre by moving the path lists before
    // any object is made: the union of the results' boxes, and the template's when it is added.
    const bool bTemplate = m_pTemplate && m_settings.m_bAddTemplate;
    // Starts inside out so that the first real box replaces it; lists without subpaths are skipped
    // and do not affect it.
    CDV_Box2d box{1e300, 1e300, -1e300, -1e300};
    auto unite = [&box](CDV_VrimPathList* list) {
        list->RecomputeBounds();
        if (list->GetSubpathCount() == 0)
            return;
        box.minX = std::min(box.minX, list->m_rcBounds.minX);
        box.minY = std::min(box.minY, list->m_rcBounds.minY);
        box.maxX = std::max(box.maxX, list->m_rcBounds.maxX);
        box.maxY = std::max(box.maxY, list->m_rcBounds.maxY);
    };
    bool bAny = false;
    for (auto& entry : m_inputs)
        if (entry.second.m_pResult) {
            unite(entry.second.m_pResult);
            bAny = true;
        }
    if (bTemplate)
        unite(m_pTemplate);
    // Without a single result the originals stay on the page and no group is made; only the
    // template is released.
    if (!bAny) {
        delete m_pTemplate;
        m_pTemplate = nullptr;
        return true;
    }
    const double s = g_dUnitsPerInch;
    const double dx = s * (m_boundsInches.minX + m_boundsInches.maxX) / 2.0 - (box.minX + box.maxX) / 2.0;
    const double dy = s * (m_boundsInches.minY + m_boundsInches.maxY) / 2.0 - (box.minY + box.maxY) / 2.0;
    CDV_VrimPage* page = nullptr;
    auto* group = new CDV_VrimObjectGroup();
    group->SetName("<wrapper>");
    for (auto& [object, input] : m_inputs) {
        if (!input.m_pResult)
            continue;
        // The same shift is used for the results and the template, so they keep their place
        // relative to each other.
        input.m_pResult->Translate(dx, dy);
        CDV_VrimObjectShape* shape = NewFxShapeWithCopy(input.m_pResult);
        // Identifiers, attributes and the page have to be taken from the object here, since it is
        // removed from its parent or deleted further down.
        shape->MergeIdListA(object);
        shape->MergeIdListB(object);
        object->CopyAttributesTo(shape, kVrimFxResultCopyFlags);
        group->AddChild(shape);
        if (!page)
            page = object->m_pPage;
        CDV_VrimObject* parent = object->GetParent();
        if (parent) {
            parent->RemoveChild(object, true, nullptr);
            RemoveEmptyContainers(parent);
        } else {
            delete object;
        }
        // The record may read the released object's own list: forget it.
        input.m_pSource = nullptr;
    }
    if (m_pTemplate) {
        if (bTemplate) {
            m_pTemplate->Translate(dx, dy);
            AppendFxGuideShape(group, m_pTemplate, false);
        }
        delete m_pTemplate;
        m_pTemplate = nullptr;
    }
    // The group goes to the root of the page of the first replaced object, whatever parents the
    // originals had.
    if (page && page->GetRoot())
        page->GetRoot()->AddChild(group);
    m_results.push_back(group);
    return true;
}

void CDV_VrimFxWrapper::OnResultCreated(CDV_VrimObjectShape*)
{
}

void CDV_VrimFxWrapper::OnApplied(CDV_VrimPage* page)
{
    // Does something only while a template is still held; Apply leaves the pointer null.
    if (!page || !m_pTemplate)
        return;
    // The guide helper adds its shape to a group, so a temporary one receives it. The shape is
    // detached before the holder is deleted, because it lives on in the results and on the page.
    auto* holder = new CDV_VrimObjectGroup();
    AppendFxGuideShape(holder, m_pTemplate, false);
    CDV_VrimObject* shape = holder->GetChild(0);
    holder->RemoveChild(shape, false, nullptr);
    delete holder;
    m_results.push_back(shape);
    if (page->GetRoot())
        page->GetRoot()->AddChild(shape);
    delete m_pTemplate;
    m_pTemplate = nullptr;
}

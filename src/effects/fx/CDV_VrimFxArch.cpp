/*
 * Bends paths round an ellipse: horizontal distance from the centre becomes distance walked along
 * the curve, and vertical distance becomes distance along its normal. Calculate builds four Bézier
 * quarters from the width and height settings, and the mapper then sends its points back through
 * MapToArch, which reads those quarters and their cached lengths. The ellipse is also kept as a
 * guide path in m_pTemplate, which the effect owns, adds to the preview and drops on Apply.
 */
#include "effects/internal/fx/CDV_VrimFxArch.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/fx/CDV_VrimFxGuides.h"

namespace {

// The handle length of a quarter ellipse as a fraction of its radius.
constexpr double kQuarterHandle = 0.5522847498;

// Signs of the outward normal in each quarter's quadrant (y grows down).
constexpr double kNormalSignX[4] = {-1.0, 1.0, 1.0, -1.0};
constexpr double kNormalSignY[4] = {-1.0, -1.0, 1.0, 1.0};

}  // namespace

// Sets the arch width. The negated comparison refuses NaN along with zero and negatives, and a
// refused value keeps the old width.
bool SetPositiveValue(CDV_VrimFxArchSettings& settings, double x)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return false;
    settings.m_dArchWidth = x;
    return true;
}

bool CDV_VrimFxArchSettings::SetArchHeight(double x)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return false;
    m_dArchHeight = x;
    return true;
}

// MapToArch works relative to the centre, so it is subtracted before the call and added back after
// it.
bool CDV_VrimTranslateCurve_Arch::MapPoint(double& outX, double& outY, double x, double y)
{
    if (!m_pOwner->MapToArch(outX, outY, x - m_centre.x, y - m_centre.y))
        return false;
    outX += m_centre.x;
    outY += m_centre.y;
    return true;
}

// Takes the middle of the lower edge, since y grows down. Points on that edge get dy = 0 and land
// on the ellipse itself. Bounds from 1 to 3 inches across centre at 2 inches.
void CDV_VrimTranslateCurve_Arch::ComputeCentre()
{
    const double s = g_dUnitsPerInch;
    m_centre = CDV_Point(s * (m_bounds.minX + m_bounds.maxX) / 2.0, s * m_bounds.maxY);
}

CDV_VrimFxArch::~CDV_VrimFxArch()
{
    delete m_pTemplate;
}

// The quarters run left, top, right, bottom and back to left, each starting where the one before
// ends. MapToArch depends on this order and on the lengths stored here.
void CDV_VrimFxArch::BuildQuarters()
{
    const double s = g_dUnitsPerInch;
    const double rx = m_settings.m_dArchWidth * s / 2.0;
    const double ry = m_settings.m_dArchHeight * s / 2.0;
    const double k = kQuarterHandle;
    m_quarters[0].Set(-rx, 0.0, -rx, -k * ry, -k * rx, -ry, 0.0, -ry);
    m_quarters[1].Set(0.0, -ry, k * rx, -ry, rx, -k * ry, rx, 0.0);
    m_quarters[2].Set(rx, 0.0, rx, k * ry, k * rx, ry, 0.0, ry);
    m_quarters[3].Set(0.0, ry, -k * rx, ry, -rx, k * ry, -rx, 0.0);
    for (int q = 0; q < 4; ++q)
        m_dQuarterLength[q] = m_quarters[q].GetLengthApprox();
}

bool CDV_VrimFxArch::Calculate()
{
    ClearResults();
    // Must come before TranslateInputs, whose points are mapped over these quarters, and before
    // the guide, which is drawn from them.
    BuildQuarters();
    TranslateInputs(m_mapper);
    BuildArchGuide();
    return true;
}

// The walk starts at the top of the ellipse. If the quarters were 100 long, dx = 150 would use up
// quarter 1 and stop 50 into quarter 2, and dx = -30 would go 30 back along quarter 0. A dy of -10
// lifts the point 10 outwards.
bool CDV_VrimFxArch::MapToArch(double& outX, double& outY, double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return false;
    const double ry = m_settings.m_dArchHeight * g_dUnitsPerInch / 2.0;
    // The top point has its normal straight up, so no walk is needed.
    if (dx == 0.0) {
        outX = 0.0;
        outY = dy - ry;
        return true;
    }
    // Rightwards the walk follows Q2, Q3, Q4, Q1 forwards; leftwards Q1, Q4, Q3, Q2 backwards.
    static constexpr int kRight[4] = {1, 2, 3, 0};
    static constexpr int kLeft[4] = {0, 3, 2, 1};
    const int* order = dx > 0.0 ? kRight : kLeft;
    const bool reversed = dx < 0.0;
    double remaining = std::fabs(dx);
    const double perimeter = m_dQuarterLength[0] + m_dQuarterLength[1] + m_dQuarterLength[2] + m_dQuarterLength[3];
    // Whole turns round the ellipse end where they started.
    if (perimeter > 0.0 && remaining > perimeter)
        remaining = std::fmod(remaining, perimeter);
    int quarter = order[3];
    double t = 1.0;
    for (int i = 0; i < 4; ++i) {
        quarter = order[i];
        // The last quarter takes whatever length is left, so rounding in the sum cannot run the
        // walk off the end.
        if (remaining > m_dQuarterLength[quarter] && i < 3) {
            remaining -= m_dQuarterLength[quarter];
            continue;
        }
        m_quarters[quarter].ParamAtLength(t, reversed, remaining);
        break;
    }
    CDV_Point P, T;
    m_quarters[quarter].PointAndTangentAt(P, T, reversed, t);
    // Swapping the tangent's parts gives the normal's slope, and the quadrant supplies the signs,
    // so the result is outward whichever way the curve is walked.
    double nx = kNormalSignX[quarter] * std::fabs(T.y);
    double ny = kNormalSignY[quarter] * std::fabs(T.x);
    const double len = std::hypot(nx, ny);
    // A zero tangent has no normal; skipping the division leaves the point on the curve.
    if (len > 0.0) {
        nx /= len;
        ny /= len;
    }
    outX = P.x - dy * nx;
    outY = P.y - dy * ny;
    return true;
}

void CDV_VrimFxArch::BuildArchGuide()
{
    delete m_pTemplate;
    const double s = g_dUnitsPerInch;
    const double cx = s * (m_boundsInches.minX + m_boundsInches.maxX) / 2.0;
    const double cy = s * (m_boundsInches.minY + m_boundsInches.maxY) / 2.0;
    m_pTemplate = new CDV_VrimPathList();
    m_pTemplate->MoveTo(0, m_quarters[0].p0.x + cx, m_quarters[0].p0.y + cy);
    for (const CDV_VrimBezier& q : m_quarters)
        m_pTemplate->CurveTo(q.p1.x + cx, q.p1.y + cy, q.p2.x + cx, q.p2.y + cy, q.p3.x + cx, q.p3.y + cy);
    m_pTemplate->EndSubpath(0);
}

void CDV_VrimFxArch::OnResultCreated(CDV_VrimObjectShape*) {}

void CDV_VrimFxArch::OnApplied(CDV_VrimPage* page)
{
    if (page) {
        delete m_pTemplate;
        m_pTemplate = nullptr;
    }
}

// The guide is used up by one preview; BuildArchGuide, run from Calculate, makes the next one.
CDV_VrimObjectGroup* CDV_VrimFxArch::BuildPreview(int copyFlags)
{
    CDV_VrimObjectGroup* group = CDV_VrimFx::BuildPreview(copyFlags);
    if (group && m_pTemplate) {
        AppendFxGuideShape(group, m_pTemplate, false);
        delete m_pTemplate;
        m_pTemplate = nullptr;
    }
    if (group)
        group->SetFillType(0);
    return group;
}

// Replaces the base Apply: the results go into a single group, and m_results stays empty if none
// is returned.
bool CDV_VrimFxArch::Apply()
{
    m_results.clear();
    if (CDV_VrimObjectGroup* group = ApplyFxResultsAsGroup(*this, nullptr, false))
        m_results.push_back(group);
    // The guide belongs to the preview only.
    delete m_pTemplate;
    m_pTemplate = nullptr;
    return true;
}

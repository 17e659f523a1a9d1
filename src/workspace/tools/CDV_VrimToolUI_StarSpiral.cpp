/*
 * Builds star and spiral outlines from a press point and a drag, and plugs them into the common
 * shape tool sequence. Settings and drag geometry are kept in members in inches, then scaled to
 * path units when an outline is built. Because those members outlast the drag, a later option
 * change can rebuild the same shape with new settings. The star is built the same way throughout,
 * while the spiral is a plain polyline during the drag and is replaced by fitted curves just
 * before the common commit.
 */
#include "workspace/tools/CDV_VrimToolUI_StarSpiral.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/CDV_VrimCurrentStyle.h"
#include "document/CDV_VrimDocumentRecords.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimCurveFitter.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimToolSettings.h"

namespace {

constexpr double kStarSpiralUnits = kDV_ShapeUnitsPerInch;
constexpr double kStarSpiralPi = 3.14159265358979323846;
constexpr double kSpiralDegree = 0.017453292519943295;  // radians
constexpr double kStarClickRadius = 0.01;             // inches: the star a press shows
constexpr double kSpiralFitTolerance = 0.2;       // path units
constexpr double kSpiralLeastStep = 0.0002;             // path units
// That is 1440 points a turn, four for each degree, where the evenly spaced spiral computes one.
constexpr double kSpiralPointsPerTurnCap = 4.0 * 360.0;

}  // namespace

// Appends 2 * points corners that alternate between the outer radius r and r * inner, starting
// with an outer tip at the angle rotation. Five points give ten corners 36 degrees apart; with r =
// 100 and inner = 0.5 their radii run 100, 50, 100 and so on.
void BuildStarOutline(CDV_VrimPathList& paths, int64_t points, double inner, const CDV_Point& c, double r,
                      double rotation)
{
  // Without this, EndSubpath would be called with no corner added.
  if (points <= 0)
    return;
  for (int64_t k = 0; k < 2 * points; ++k) {
    const double radius = (k % 2 == 0) ? r : r * inner;
    const double angle = rotation + static_cast<double>(k) * kStarSpiralPi / static_cast<double>(points);
    paths.LineTo(c.x + radius * std::cos(angle), c.y + radius * std::sin(angle));
  }
  paths.EndSubpath(1);
}

// Computes one point per degree of turn, in path units, and returns the number computed, which can
// exceed the number stored in out because those inside the inner radius are skipped.
int64_t BuildSpiralPoints(const SDV_SpiralSettings& settings, const CDV_Point& press, const CDV_Point& current,
                          std::vector<CDV_Point>& out)
{
  out.clear();
  const CDV_Point C(press.x * kStarSpiralUnits, press.y * kStarSpiralUnits);
  const double R = kStarSpiralUnits * std::hypot(current.x - press.x, current.y - press.y);
  const double inner = kStarSpiralUnits * settings.innerRadius;
  const double T = settings.turns;
  // Points use sin for x and cos for y, so 90 degrees minus the drag's angle makes the spiral set
  // out towards the pointer.
  double theta = 90.0 * kSpiralDegree - std::atan2(current.y - press.y, current.x - press.x);
  const double D = 360.0 * T;
  // Written as a negation so that NaN is refused as well as zero; D is a divisor below.
  if (!(D > 0.0))
    return 0;
  const double F = R / D;
  const double angleStep = settings.clockwise ? -kSpiralDegree : kSpiralDegree;
  // Even spacing: 3 turns and R = 108 give D = 1080 and F = 0.1, so 1080 points are computed and
  // the last lies at radius 107.9, one step short of R.
  if (settings.divergence == 1.0) {
    double G = 0.0;
    int64_t computed = 0;
    for (int64_t i = 1;; ++i) {
      // Skipped points still advance the angle and radius, so an inner radius cuts out the middle
      // without shifting the rest.
      if (G + F >= inner)
        out.emplace_back(C.x + G * std::sin(theta), C.y + G * std::cos(theta));
      ++computed;
      theta += angleStep;
      G += F;
      if (!(D > static_cast<double>(i)))
        break;
    }
    return computed;
  }
  // Growing (or shrinking) spacing: each step changes by n g from the one before, never below
  // the floor, and the count of points is capped, so that a small divergence cannot run on.
  const double g = (settings.divergence - 1.0) / ((T + 1.0) * 1000000.0);
  // For 3 turns and R = 108 the floor is 108 / 4320 = 0.025 and the cap 4321 points. Even at the
  // floor, 4320 steps cover R, so the two limits fit together and should be changed together.
  const double floor = std::max(kSpiralLeastStep, R / (kSpiralPointsPerTurnCap * T));
  const int64_t cap = static_cast<int64_t>(std::ceil(kSpiralPointsPerTurnCap * T)) + 1;
  double G = 0.0, step = F;
  int64_t n = 0;
  while (true) {
    const CDV_Point P(C.x + G * std::sin(theta), C.y + G * std::cos(theta));
    if (G + step >= inner)
      out.push_back(P);
    G += step;
    step = std::max(floor, step + static_cast<double>(n) * g);
    theta += angleStep;
    ++n;
    // Tests the point just handled, so the last one stored may lie slightly beyond R.
    if (std::hypot(P.x - C.x, P.y - C.y) > R || n >= cap)
      break;
  }
  // The whole spiral turns about its centre by the number of points computed.
  const double turn = std::fmod(static_cast<double>(n), 360.0) * kSpiralDegree;
  const double cs = std::cos(turn), sn = std::sin(turn);
  for (CDV_Point& p : out) {
    const double dx = p.x - C.x, dy = p.y - C.y;
    p = CDV_Point(C.x + dx * cs - dy * sn, C.y + dx * sn + dy * cs);
  }
  return n;
}

// Appends to the list without clearing it.
void AddFittedSpiral(CDV_VrimPathList& paths, const std::vector<CDV_Point>& points)
{
  if (points.empty())
    return;
  CDV_VrimCurveFitter fitter;
  CDV_VrimSubpath* fitted = points.size() >= 2 ? fitter.Fit(points, kSpiralFitTolerance) : nullptr;
  if (fitted) {
    paths.AddSubpath(fitted);
    // A subpath taken whole leaves the list's rectangles as they were: the shape's box is that of
    // the fitted curves.
    paths.RecomputeBounds();
    return;
  }
  // Reached with a single point or when the fit yields nothing; only the first point is then kept.
  paths.MoveTo(0, points.front().x, points.front().y);
  paths.EndSubpath(0);
}

// ------------------------------------------------------------------ star

void CDV_VrimToolUI_ShapeStar::ReadPressSettings()
{
  m_nPoints = ReadStarPoints();
  m_dInner = ReadStarInnerRadius();
}

void CDV_VrimToolUI_ShapeStar::BuildOutline(CDV_VrimObject* shape)
{
  BuildStarOutline(shape->GetOwnPathList(), m_nPoints, m_dInner, CDV_Point(m_ptCentre.x * kStarSpiralUnits, m_ptCentre.y * kStarSpiralUnits),
                   m_dRadius * kStarSpiralUnits, m_dRotation);
}

void CDV_VrimToolUI_ShapeStar::BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p)
{
  m_ptCentre = p;
  m_dRadius = kStarClickRadius;
  m_dRotation = 0.0;
  BuildOutline(shape);
  shape->RefreshBounds();
}

// A drag from (2, 2) to (5, 6) gives radius 5 and a rotation of about 53 degrees, which puts the
// first tip exactly under the pointer.
void CDV_VrimToolUI_ShapeStar::Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c)
{
  m_ptCentre = s;
  m_dRadius = std::hypot(c.x - s.x, c.y - s.y);
  m_dRotation = std::atan2(c.y - s.y, c.x - s.x);
  // BuildOutline only appends, so the previous move's star has to go first.
  shape->GetOwnPathList().Clear();
  BuildOutline(shape);
  shape->RefreshBounds();
}

bool CDV_VrimToolUI_ShapeStar::DragRadius(const CDV_Point& s, const CDV_Point& c, double& radius) const
{
  radius = std::hypot(c.x - s.x, c.y - s.y);
  return true;
}

// Centre, radius and rotation stay as the last drag left them; only the point count and inner
// radius are read anew.
void CDV_VrimToolUI_ShapeStar::OnOptionsChanged()
{
  RebuildLastShape([this](CDV_VrimObject* shape) {
    ReadPressSettings();
    BuildOutline(shape);
  });
}

// ------------------------------------------------------------------ spiral

void CDV_VrimToolUI_ShapeSpiral::ReadPressSettings()
{
  m_Settings = ReadSpiralSettings();
}

// Clears the path itself, so press and moves can both call it directly.
void CDV_VrimToolUI_ShapeSpiral::BuildPolyline(CDV_VrimObject* shape)
{
  std::vector<CDV_Point> points;
  BuildSpiralPoints(m_Settings, m_ptPress, m_ptCurrent, points);
  CDV_VrimPathList& paths = shape->GetOwnPathList();
  paths.Clear();
  for (const CDV_Point& p : points)
    paths.LineTo(p.x, p.y);
  paths.EndSubpath(0);
}

void CDV_VrimToolUI_ShapeSpiral::BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p)
{
  m_ptPress = m_ptCurrent = p;
  BuildPolyline(shape);
  shape->RefreshBounds();
}

void CDV_VrimToolUI_ShapeSpiral::Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c)
{
  m_ptPress = s;
  m_ptCurrent = c;
  BuildPolyline(shape);
  shape->RefreshBounds();
}

// Must do its work before the base call, which commits the shape as it then stands. The points are
// recomputed from the members of the last reshape, so the fitted curve follows the polyline on
// screen.
void CDV_VrimToolUI_ShapeSpiral::FinishShape()
{
  CDV_VrimToolData* data = GetToolData();
  CDV_VrimObject* shape = data ? data->m_pShapeObject : nullptr;
  if (shape && m_pMatView->GetDragState() == kDV_ShapeDragState) {
    CDV_Point s, l;
    m_pMatView->GetDragStart(s.x, s.y);
    m_pMatView->GetDragLast(l.x, l.y);
    // The drag record serves only for this test; a click-sized drag skips the fit and goes
    // straight to the base.
    if (!IsClickSizedDrag(s, l)) {
      std::vector<CDV_Point> points;
      BuildSpiralPoints(m_Settings, m_ptPress, m_ptCurrent, points);
      shape->GetOwnPathList().Clear();
      AddFittedSpiral(shape->GetOwnPathList(), points);
      shape->RefreshBounds();
      ApplyStrokeStyleTo(GetCurrentStyle(), shape);
      shape->SetFillType(0);
    }
  }
  CDV_VrimShapeToolUI::FinishShape();
}

// Press and pointer are those of the last drag, so centre and size hold while the new settings
// apply. The curve is fitted at once, with no polyline stage.
void CDV_VrimToolUI_ShapeSpiral::OnOptionsChanged()
{
  RebuildLastShape([this](CDV_VrimObject* shape) {
    ReadPressSettings();
    std::vector<CDV_Point> points;
    BuildSpiralPoints(m_Settings, m_ptPress, m_ptCurrent, points);
    AddFittedSpiral(shape->GetOwnPathList(), points);
  });
}

// ------------------------------------------------------------------ registration

void RegisterStarSpiralTools()
{
  RegisterToolClass(kDV_ToolShapeStar, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ShapeStar(view));
  });
  RegisterToolClass(kDV_ToolShapeSpiral, [](CDV_VrimControlMatUI* view, int32_t) {
    return std::unique_ptr<CDV_VrimToolUI>(new CDV_VrimToolUI_ShapeSpiral(view));
  });
}

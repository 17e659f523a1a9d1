// The star and spiral tools: a drag from the centre sets the size (and for the star the
// rotation: its first point lies toward the pointer); the release adds the shape to the page as
// one undo step. The last shape a tool added stays linked to it until EndEdit, so that a change
// of the tool's footer options rebuilds it in place as one undo step of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"
#include "workspace/tools/CDV_VrimToolSettings.h"
#include "workspace/tools/CDV_VrimToolUI_Shape.h"

// The star outline around the centre c (path units): 2N points, alternately at radius r and
// r x inner, the first at the angle `rotation` (radians, y downward), in one closed subpath.
// Nothing for N of 0 or less.
void BuildStarOutline(CDV_VrimPathList& paths, int64_t points, double inner, const CDV_Point& c, double r,
                      double rotation);

// The spiral's points (path units) for a drag from `press` to `current` (inches): turns T,
// divergence 1 evenly spaced with one point a degree, any other divergence with a spacing that
// grows (or shrinks) from point to point. Points nearer the centre than the inner radius are
// left out. The growing spiral computes at most 4 x 360 x T points (plus one) and never steps
// less than 1 / (4 x 360 x T) of the radius, and is turned about the centre by the number of
// points computed (degrees, modulo 360). Answers the number of points computed.
int64_t BuildSpiralPoints(const SDV_SpiralSettings& settings, const CDV_Point& press, const CDV_Point& current,
                          std::vector<CDV_Point>& out);

// The spiral's points as a fitted open subpath (tolerance 0.2 path units) in the list; nothing
// for no points.
void AddFittedSpiral(CDV_VrimPathList& paths, const std::vector<CDV_Point>& points);

class CDV_VrimToolUI_ShapeStar : public CDV_VrimShapeToolUI
{
public:
  explicit CDV_VrimToolUI_ShapeStar(CDV_VrimControlMatUI* matView) : CDV_VrimShapeToolUI(matView, kDV_ToolShapeStar) {}

  // A change of points or inner radius rebuilds the last star with the same centre, size and
  // rotation.
  void OnOptionsChanged() override;
  virtual void BuildOutline(CDV_VrimObject* shape);

  int64_t m_nPoints = 5;
  double m_dInner = 0.5;
  CDV_Point m_ptCentre;     // inches
  double m_dRadius = 0.0;   // inches
  double m_dRotation = 0.0; // radians

protected:
  void ReadPressSettings() override;
  void BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p) override;
  void Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c) override;
  bool KeepsLastShape() const override { return true; }
  bool DiscardsClicks() const override { return true; }
  // The star grows from its centre as dragged: nothing snaps.
  bool SnapsToTargets() const override { return false; }
  // The press is the centre, the drag the radius.
  bool DragRadius(const CDV_Point& s, const CDV_Point& c, double& radius) const override;
};

class CDV_VrimToolUI_ShapeSpiral : public CDV_VrimShapeToolUI
{
public:
  explicit CDV_VrimToolUI_ShapeSpiral(CDV_VrimControlMatUI* matView)
      : CDV_VrimShapeToolUI(matView, kDV_ToolShapeSpiral) {}

  // A change of the spiral's options rebuilds the last spiral from the same drag.
  void OnOptionsChanged() override;
  // The spiral is fitted and takes the stroke of new objects without fill before it is added.
  void FinishShape() override;

  SDV_SpiralSettings m_Settings;
  CDV_Point m_ptPress, m_ptCurrent;  // inches

protected:
  void ReadPressSettings() override;
  void BuildInitialShape(CDV_VrimObject* shape, const CDV_Point& p) override;
  void Reshape(CDV_VrimObject* shape, const CDV_Point& s, const CDV_Point& c) override;
  bool KeepsLastShape() const override { return true; }
  bool DiscardsClicks() const override { return true; }
  bool TakesDefaultStyle() const override { return false; }
  bool SnapsToTargets() const override { return false; }

private:
  // The raw points of the drag as one open polyline.
  void BuildPolyline(CDV_VrimObject* shape);
};

// Registers the star and spiral tools with the mat view's tool classes.
void RegisterStarSpiralTools();

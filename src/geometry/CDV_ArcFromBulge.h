// The circular arc of a polyline bulge: b is the tangent of a quarter of the arc's included
// angle, positive for a counter-clockwise arc from (x1, y1) to (x2, y2), negative for a clockwise
// one.
#pragma once

struct CDV_BulgeArc
{
  double cx = 0.0;  // centre
  double cy = 0.0;
  double mx = 0.0;  // the arc's middle point (its apex over the chord)
  double my = 0.0;
  double radius = 0.0;      // signed like the bulge
  double startAngle = 0.0;  // radians, in the angle convention described at ArcFromBulge
  double endAngle = 0.0;
  bool negative = false;  // the bulge is negative
};

// The arc between the two points. The angles are those of the directions from the end points to
// the centre, in degrees a1 and a2, shifted by 180 for a negative bulge rising from the first
// point to the second, then each w turned into -w (w > 0) or -w - 360 (otherwise); for b >= 0 an
// end angle below the start angle becomes t·a2 − 180 (t = 1 when y1 < y2, else −1), for b < 0 an
// end angle below the start angle gains 360. False, with the output untouched, for a bulge of 0
// or points closer than 1e-12 (no arc).
bool ArcFromBulge(double bulge, double x1, double y1, double x2, double y2, CDV_BulgeArc& arc);

// The distance between two points.
double PointDistanceXY(double x1, double y1, double x2, double y2);

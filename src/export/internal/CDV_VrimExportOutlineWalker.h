// What the plotter-style exporters (plot file, G-code, DXF) share: the path preparation of a
// page for cutting, the mat size they report, and the walk over the prepared objects that turns
// every subpath into a start, straight pieces, cubic pieces and a closing step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/CDV_VrimBezier.h"

class CDV_Path;
class CDV_VrimDocument;
class CDV_VrimExportProcessor;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimPathPoint;
struct CDV_Box2d;
struct CDV_VrimExportOptions;

// Receives the outline of one subpath after another. Points are the current positions in design
// units, as they stand in the object.
class CDV_VrimExportOutlineSink
{
public:
  virtual ~CDV_VrimExportOutlineSink() = default;
  // The first anchor of a subpath.
  virtual void StartSubpath(const CDV_VrimPathPoint& anchor) = 0;
  // A straight piece to the anchor.
  virtual void LineToAnchor(const CDV_VrimPathPoint& anchor) = 0;
  // A cubic piece from the current point through the two control points to the end anchor.
  virtual void CurveToAnchor(const CDV_VrimPathPoint& control1, const CDV_VrimPathPoint& control2,
                             const CDV_VrimPathPoint& end) = 0;
  // The end of a closed subpath; `start` is its first anchor.
  virtual void CloseSubpath(const CDV_VrimPathPoint& start) = 0;
};

// Writes one output object: nothing for a null, invisible or image object; the children, in
// order, of a container that has any; otherwise every subpath of its path list (holes of
// blackout styles left out). Leading control points are skipped, and a subpath ends early when
// a curve lacks its points.
void WalkExportOutlines(CDV_VrimObject* object, CDV_VrimExportOutlineSink& sink);

// The page's cuttable objects welded, cropped to the document's cut area (taken across the
// vertical mat as it is shown) and dashed, then handed out unfiltered into `out`; the mat size
// in inches as shown (exchanged for a vertical mat) goes into the options' page size.
void PrepareCuttableOutput(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimExportOptions* options,
                           CDV_VrimExportProcessor& processor, std::vector<CDV_VrimObject*>& out);

// The number of straight pieces of a flattened curve: the whole part of `pieces`, and 3 when
// that is below 4.
int64_t CurvePieceCount(double pieces);

// Calls `visit` with the curve's points at t = 1/n, 2/n, ... (n times, t held at 1).
template <class Visit>
void ForEachCurvePoint(const CDV_VrimBezier& curve, int64_t pieces, Visit&& visit)
{
  const double step = 1.0 / double(pieces);
  double t = step;
  for (int64_t i = 0; i < pieces; ++i) {
    CDV_Point point;
    curve.PointAt(point, false, t);
    visit(point);
    t += step;
    if (t > 1.0)
      t = 1.0;
  }
}

// The union of the cached bounds of the objects (design units); false for an empty list.
bool GetOutputBounds(const std::vector<CDV_VrimObject*>& objects, CDV_Box2d& bounds);

// Writes `text` as the whole new content of the file at `path`: into a temporary file beside
// it that then replaces the old file, which stays as it was when anything fails. False then.
bool WriteExportFile(const CDV_Path& path, const std::string& text);

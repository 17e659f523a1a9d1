// What a clipped or masked container shows: the one rule for every consumer of outlines.
//
// The mat draws a container of clip mode 1 through the outline of its last child (the clip path)
// and one of mode 2 through its last child painted as a mask (what that child fills); a clipping
// group (kind 19) among a container's children clips the siblings after it, up to the next one.
// What such a container contributes to its bounds, to a cut, a weld, an offset or an export is
// its content's outlines within that area (nested clips intersect, each by its own fill rule),
// never the clip path or the mask itself. A container that shows nothing contributes nothing.
//
// Content with no cut line of its own is cut along the edge of what shows of it. A picture that a
// clip cuts is cut along the outline of what shows of it (its box within the clip); one that no
// clip cuts is not cut. A pattern's tiles are drawn and never cut: the importer marks the shape
// they fill, which clips them, cut only (cut action 3), and that clip path is handed out as a
// part of its own, within the clips above it (VrimIsCutLineClip).
//
// Areas are kept in Clipper units (path units × 100, see document/CDV_VrimClipperPaths.h).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "clipper.hpp"
#include "geometry/CDV_Point.h"

class CDV_VrimObject;

// An area: rings that wind once, the positive way, round what they cover (holes the other way),
// as a non-zero union gives them.
class CDV_VrimClipRegion
{
public:
  enum class EDV_Place
  {
    kOutside,  // the box and the area do not meet
    kInside,   // the box lies wholly in the area
    kCrosses,  // the box reaches across the area's edge
  };

  CDV_VrimClipRegion() = default;
  explicit CDV_VrimClipRegion(ClipperLib::Paths rings);
  // An axis-parallel rectangle (path units), whose edges stay exact.
  explicit CDV_VrimClipRegion(const CDV_Box2d& rectangle);

  const ClipperLib::Paths& Rings() const { return m_Rings; }
  bool IsEmpty() const { return m_bEmpty; }
  // The area's box in path units (all zero when it is empty).
  const CDV_Box2d& Box() const { return m_Box; }
  // Whether the area is an axis-parallel rectangle given by its exact edges (its box).
  bool IsExactRectangle() const { return m_bExact; }
  // Where a box (path units) lies against the area; a box on the area's edge crosses it.
  EDV_Place Place(const CDV_Box2d& box) const;
  // Whether a point (path units) lies in the area.
  bool Contains(double x, double y) const;

  // What both areas cover.
  static CDV_VrimClipRegion Intersection(const CDV_VrimClipRegion& a, const CDV_VrimClipRegion& b);

private:
  struct Edge
  {
    double x0, y0, x1, y1;
  };
  // Whether an edge meets the box (Clipper units).
  bool EdgeMeetsBox(double left, double top, double right, double bottom) const;
  bool ContainsScaled(double x, double y) const;

  ClipperLib::Paths m_Rings;
  CDV_Box2d m_Box;
  bool m_bEmpty = true;
  bool m_bRectangle = false;
  bool m_bExact = false;
  // The edges in a grid of cells over the area's box (Clipper units), so that a small box is
  // tested against the edges near it only.
  std::vector<Edge> m_vEdges;
  std::vector<std::vector<int>> m_vCells;
  int m_nGrid = 0;
  double m_dLeft = 0.0, m_dTop = 0.0, m_dCellWidth = 1.0, m_dCellHeight = 1.0;
};

using TDV_VrimClipRegionRef = std::shared_ptr<const CDV_VrimClipRegion>;

// Whether the mat draws the object through a clip or a mask: an object with children whose clip
// mode is 1 or 2, or a container with a clipping group (kind 19) among its children.
bool VrimIsClipContainer(CDV_VrimObject* object);
// Whether the object is, or holds, such a container.
bool VrimHoldsClipContainer(CDV_VrimObject* object);
// Whether the object is the outline that clips or masks what it goes with: a clipped or masked
// container's last child, or a clipping group. The commands that take groups apart keep it whole.
bool VrimIsClipOutline(CDV_VrimObject* object);
// Whether a clip path is also a cut line: the shape a pattern's tiles fill, which clips them, as
// its importer marks it (every leaf of it cut only, cut action 3).
bool VrimIsCutLineClip(CDV_VrimObject* clipPath);
// Whether a clip of that area cuts a picture of that box: it shows neither whole nor not at all
// (within a thousandth of an inch; a clip drawn along the picture's own edges leaves it whole).
bool VrimClipCutsPicture(const CDV_VrimClipRegion& area, const CDV_Box2d& picture);

// The area an object covers as a clip path: each visible leaf's outline (every subpath, as a fill
// closes it) by the leaf's own fill rule, united; a picture its box; a clipped or masked container
// what it shows. With `mask` the area it shows as a mask, as the mat draws masks by luminance: its
// filled leaves in painting order, each dark one (a colour, or a gradient of stops all, of
// luminance below one half) hiding what the ones before it showed.
CDV_VrimClipRegion VrimRegionOf(CDV_VrimObject* object, bool mask);

// One part of what a clip container shows: an object of its content and the area that still
// cuts it (null: it shows whole).
struct SDV_VrimVisiblePart
{
  CDV_VrimObject* m_pObject = nullptr;
  TDV_VrimClipRegionRef m_pClip;
};

// The units a consumer takes from an object (CDV_VrimObject::CollectCuttable and its kin); a clip
// container it meets it hands out as one unit.
using FDV_VrimCollectUnits = std::function<void(CDV_VrimObject*, std::vector<CDV_VrimObject*>&)>;

// What a clip container shows, as the units its content's `collect` hands out (for
// CollectCuttable the leaves, texts and other objects a cut takes), each with the area that still
// cuts it: a unit wholly outside is left out, one wholly inside shows whole, a clip container
// among the units is taken apart the same way within its own area. A picture of the content that
// its clip cuts comes as a part with that area whether `collect` hands it out or not (its outline
// is what shows of it); a clip path that is a cut line comes after the content, within `within`.
// `within` clips everything further (null: nothing more). Appended to `out` in drawing order.
void VrimCollectVisibleParts(CDV_VrimObject* container, FDV_VrimCollectUnits collect,
                             std::vector<SDV_VrimVisiblePart>& out, const TDV_VrimClipRegionRef& within = nullptr);

// The outline of one part within its area, in Clipper units: a filled object's area (each
// subpath closed, by its fill rule; a picture its box) cut to the area as closed rings, the lines
// of an object without a fill cut to the area as open paths. Without an area, the whole outline
// (closed subpaths of a filled object as rings, the rest as lines).
void VrimVisiblePaths(const SDV_VrimVisiblePart& part, ClipperLib::Paths& closed, ClipperLib::Paths& open);

// A clip container's rectangles: the box of what it shows and, for control points, the content's
// control boxes within the area; false (both zero) when nothing shows. `internal` measures the
// content by the rectangles it keeps (GetBoundsInternal) rather than those it answers.
bool VrimVisibleBounds(CDV_VrimObject* container, CDV_Box2d& control, CDV_Box2d& exact, bool internal);

// The numbers an object on the mat may hold, and the walk that leaves out the objects whose
// numbers lie beyond them: what an import answers and what a project file brings to its pages
// both pass it, so that no absurd coordinate reaches the mat, the exporters or the cutters.
#pragma once

#include <cstdint>
#include <functional>

class CDV_VrimObject;
class CDV_VrimPage;

// The limits, in inches: every coordinate within a thousand million inches of the origin, where
// a double still places it to a millionth of an inch (drawings in world coordinates keep their
// offsets until they are placed), and no object larger than 100,000 inches (2.54 km) across, a
// hundred times the largest mat, whose steps a cutter's 32-bit coordinates still count at 1,016
// steps an inch.
constexpr double kDV_ObjectFarthestInches = 1e9;
constexpr double kDV_ObjectWidestInches = 1e5;

class CDV_VrimObjectRange
{
public:
  // Coordinates in units of which `unitsPerInch` make an inch (0 or less: the document's).
  explicit CDV_VrimObjectRange(double unitsPerInch = 0.0);

  // Whether the object's own numbers lie in range: its transform (finite) and its points, and for
  // an object that is no group also its bounds, its size and its stroke width. Infinities and
  // NaN never do.
  bool OwnNumbersInRange(CDV_VrimObject* object) const;
  // Deletes the descendants of `parent` whose own numbers lie out of range, depth first, and the
  // groups (and other objects without a path of their own) that are left empty by it; `parent`
  // itself stays. Of the children of `parent`, only those `consider` accepts are looked at (all,
  // without it); `leaving` is told of each object just before it goes, and `kept` of each object
  // looked at that stays, once what it holds is done with (a container after its children).
  // Answers how many objects that are no groups went.
  int64_t LeaveOutChildren(CDV_VrimObject* parent, const std::function<bool(CDV_VrimObject*)>& consider = {},
                           const std::function<void(CDV_VrimObject*)>& leaving = {},
                           const std::function<void(CDV_VrimObject*)>& kept = {}) const;
  // The same for the objects of a page, each taken out of the page's selection before it goes
  // (and then told to `leaving`, when set).
  int64_t LeaveOutOfPage(CDV_VrimPage* page, const std::function<bool(CDV_VrimObject*)>& consider = {},
                         const std::function<void(CDV_VrimObject*)>& leaving = {}) const;
  // How many objects that are no groups the object is or holds.
  static int64_t CountLeaves(CDV_VrimObject* object);

private:
  double m_dFarthest;  // in the units given
  double m_dWidest;
};

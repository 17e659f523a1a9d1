// Snapping: the per-page index of alignment lines (the edges and centres of the page's objects),
// the grid and guide captures, and the queries that pull a dragged point or rectangle onto the
// nearest target. Positions are whole document pixels: inches x 96, truncated toward zero; the
// tolerance is a distance on the design, not on screen.
//
// The lines are a snapshot taken when a drag starts (clear, then add the page's objects); every
// query is a binary search per edge over the sorted lines. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_VrimGuidelineSet;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSelection;

// One alignment line: its position, its extent along the other axis and its object.
struct CDV_VrimSnapLine
{
  int64_t m_nPosition = 0;
  int64_t m_nFrom = 0;
  int64_t m_nTo = 0;
  CDV_VrimObject* m_pObject = nullptr;  // not owned (null for grid and guide captures)
  uint8_t m_bFlag = 0;
  // A grid or guide capture's own position, which need not fall on a whole document pixel (a
  // 10 mm grid line lies between two).
  bool m_bExact = false;
  double m_dExact = 0.0;

  // Where a snapped edge goes, in document pixels.
  double Target() const { return m_bExact ? m_dExact : static_cast<double>(m_nPosition); }
};

// The targets of one query: left (or point) x, centre x, right x, top (or point) y, centre y,
// bottom y. Each points to a line of the index or to its grid-and-guide scratch value; null: no
// match.
struct CDV_VrimSnapResult
{
  enum Slot { kLeft = 0, kCentreX = 1, kRight = 2, kTop = 3, kCentreY = 4, kBottom = 5, kSlots = 6 };
  const CDV_VrimSnapLine* m_pSlots[kSlots] = {};
  void Clear()
  {
    for (const CDV_VrimSnapLine*& slot : m_pSlots)
      slot = nullptr;
  }
  bool HasMatch() const
  {
    for (const CDV_VrimSnapLine* slot : m_pSlots)
      if (slot)
        return true;
    return false;
  }
  const CDV_VrimSnapLine* Get(Slot slot) const { return m_pSlots[slot]; }
};

// Query flags.
constexpr uint32_t kVrimSnapLeft = 0x1;     // the left edge, or the point's x
constexpr uint32_t kVrimSnapTop = 0x2;      // the top edge, or the point's y
constexpr uint32_t kVrimSnapRight = 0x4;
constexpr uint32_t kVrimSnapBottom = 0x8;
constexpr uint32_t kVrimSnapExact = 0x100;  // tolerance 0 for this query

// Document pixels per inch of the snap space.
constexpr double kVrimSnapPixelsPerInch = 96.0;

// The process-wide snap switches (the workspace sets them from the application settings).
void SetSnapTolerance(int64_t tolerance);  // only values above 0 are taken (10 at start)
int64_t GetSnapTolerance();
void SetSnapGridSpacing(double inches);    // 1.0 at start
double GetSnapGridSpacing();
void SetSnapToCentres(bool on);
bool GetSnapToCentres();
void SetSnapIntoGroups(bool on);
bool GetSnapIntoGroups();
void SetSnapToGrid(bool on);
bool GetSnapToGrid();
void SetSnapToGuides(bool on);
bool GetSnapToGuides();

class CDV_VrimSnapIndex
{
public:
  // An index of a page (its guidelines are read from the page at query time), or of no page.
  explicit CDV_VrimSnapIndex(CDV_VrimPage* page = nullptr);
  ~CDV_VrimSnapIndex();
  CDV_VrimSnapIndex(const CDV_VrimSnapIndex&) = delete;
  CDV_VrimSnapIndex& operator=(const CDV_VrimSnapIndex&) = delete;

  // Forgets every line (the guides stay).
  void ClearLines();
  // Adds the lines of every top-level object of the page (nothing for null), collected first
  // and sorted once; with the flag, selected objects (and what is grouped under them) add
  // nothing.
  void AddPageObjects(CDV_VrimPage* page, bool excludeSelected);
  // Adds one object's lines, each inserted at its place.
  void AddObjectLines(CDV_VrimObject* object, bool excludeSelected);
  // Clears the result, fills it and answers the number of slots filled. Coordinates in
  // document pixels.
  int64_t SnapPoint(double x, double y, uint32_t flags, CDV_VrimSnapResult& result);
  int64_t SnapRect(double left, double top, double right, double bottom, uint32_t flags,
                   CDV_VrimSnapResult& result);
  // Draws the alignment lines of a result (in document pixels: the caller sets the view
  // transform) in pure blue, 1 unit wide; answers the number of lines and their bounds.
  int64_t DrawSnapLines(CDV_VrimSelection* selection, const CDV_VrimSnapResult& result, CDV_DrawContext& context,
                        DV_RECT& bounds);

  // The guidelines the queries read: the page's, unless a set was given here (tests).
  void SetGuidelines(const CDV_VrimGuidelineSet* guides) { m_pGuides = guides; }
  const std::vector<CDV_VrimSnapLine>& GetVerticalLines() const { return m_vVertical; }
  const std::vector<CDV_VrimSnapLine>& GetHorizontalLines() const { return m_vHorizontal; }
  // The nearest line to a position in a sorted vector within the tolerance, or null.
  static const CDV_VrimSnapLine* FindNearestLine(const std::vector<CDV_VrimSnapLine>& lines, double position,
                                                 int64_t tolerance);

private:
  void CollectObjectLines(CDV_VrimObject* object, bool excludeSelected, std::vector<CDV_VrimSnapLine>& vertical,
                          std::vector<CDV_VrimSnapLine>& horizontal);
  // Grid and guide captures of one coordinate into the x or y scratch value.
  const CDV_VrimSnapLine* SnapToGrid(double c, int64_t tolerance, CDV_VrimSnapLine& scratch);
  const CDV_VrimSnapLine* SnapToGuides(double c, bool vertical, int64_t tolerance, CDV_VrimSnapLine& scratch);
  const CDV_VrimGuidelineSet* Guides() const;

  std::vector<CDV_VrimSnapLine> m_vVertical;    // sorted by x
  std::vector<CDV_VrimSnapLine> m_vHorizontal;  // sorted by y
  CDV_VrimSnapLine m_ScratchX, m_ScratchY;
  CDV_VrimPage* m_pPage;                          // not owned
  const CDV_VrimGuidelineSet* m_pGuides = nullptr;  // not owned
};

// Whether a design fits the part of the mat the cutter can cut. The cut crops what lies beyond
// the cut area's edges (the collector of the cut jobs crops to it; with tiles, each tile's job is
// cropped where its cut mode keeps positions), so the cut windows ask the user before anything
// leaves for the cutter.
#pragma once

#include <vector>

#include "cutjob/build/CDV_VrimCutJobHooks.h"

class CDV_VrimDocument;
class CDV_VrimPage;

// How far the design reaches past each edge of the document's cut area as the design lies on the
// mat (inches; 0 where it stays inside), and that area.
struct CDV_VrimCutAreaOverhang
{
  double m_dLeft = 0.0;
  double m_dTop = 0.0;
  double m_dRight = 0.0;
  double m_dBottom = 0.0;
  double m_dArea[4] = {0.0, 0.0, 0.0, 0.0};  // left, top, right, bottom

  bool Any() const { return m_dLeft > 0.0 || m_dTop > 0.0 || m_dRight > 0.0 || m_dBottom > 0.0; }
};

// The page's cuttable objects (only the selected ones when `selectionOnly`) against the cut
// area. Less than a thousandth of an inch past an edge counts as inside. False without a
// document, a page or anything to cut.
bool FindCutAreaOverhang(CDV_VrimDocument* document, CDV_VrimPage* page, bool selectionOnly,
                         CDV_VrimCutAreaOverhang& out);

// With the cut's tiles on each active tile is cut on its own, its rectangle moved to the mat's
// origin: only the design inside the active tiles counts, each tile's part where its tile puts
// it. Where the cut mode keeps positions (`keepsPositions`) that part must lie inside the cut
// area; in the other modes it must reach no further from the tile's corner than the cut area is
// wide and high: what it reaches further by shows as overhang on the right or the bottom. Without an active tile that meets the design (the cut is
// then made as without tiles), as FindCutAreaOverhang.
bool FindTiledCutAreaOverhang(CDV_VrimDocument* document, CDV_VrimPage* page, bool selectionOnly,
                              bool keepsPositions, CDV_VrimCutAreaOverhang& out);

// The page's active tiles as the tiles hook gives them, with their bounds (tile units); false
// when there is none.
bool GetActiveCutTiles(CDV_VrimPage* page, std::vector<CDV_VrimCutTile>& tiles, CDV_Box2d& bounds);

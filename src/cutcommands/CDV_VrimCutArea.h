// Whether a design fits the part of the mat the cutter can cut. The cut crops what lies beyond
// the cut area's edges (the collector of the cut jobs crops to it; with tiles, each tile's job is
// cropped to the room its tile has there), so the cut windows ask the user before anything
// leaves for the cutter. Where each tile is cut, and whether it fits, is answered here too.
#pragma once

#include <string>
#include <vector>

#include "cutcommands/CDV_VrimCutJobHooks.h"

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

// With the cut's tiles on each active tile is cut on its own, placed in the cut area
// (PlaceTileInCutArea): only the design inside the active tiles counts, each tile's part where
// its tile puts it, and that part must keep the tile inset from the cut area's far edges: what
// reaches further shows as overhang on the right or the bottom (it is not cut). Without an active
// tile that meets the design (the cut is then made as without tiles), as FindCutAreaOverhang.
bool FindTiledCutAreaOverhang(CDV_VrimDocument* document, CDV_VrimPage* page, bool selectionOnly,
                              CDV_VrimCutAreaOverhang& out);

// Every tile is cut the same way: its rectangle (overlap included) moved to the cut area's
// corner and in from it by this room (tile units, 3/32 inch) on both axes, and it fits when it
// keeps the same room from the far edges. The borders a tile's crop cuts along, and the loops the
// blade's offset adds at the corners, then lie inside the cut area, never on or past its edge.
inline constexpr int64_t kVrimTileCutInset = 9;

// The cut area (inches: left, top, right, bottom) in tile units, rounded inwards.
void GetCutAreaTileUnits(const double area[4], int64_t out[4]);
// Where the tile (tile units, overlap included) is cut on the mat: the rectangle moved so that
// its corner lies kVrimTileCutInset in from the cut area's corner.
void PlaceTileInCutArea(const int64_t rect[4], const double area[4], int64_t placed[4]);
// Whether the placed tile keeps kVrimTileCutInset from the cut area's far edges too.
bool TileFitsCutArea(const int64_t rect[4], const double area[4]);
// The part of the tile (tile units, where it lies in the design) that its job cuts: all of it
// when it fits, else what keeps the inset from the far edges once placed. False when the cut area
// leaves no room.
bool GetTileCutRect(const int64_t rect[4], const double area[4], int64_t cut[4]);
// A length (inches) and a width by height in the document's mat unit, with two decimals and the
// unit's name ("in", "mm", "cm"), as the cut windows tell them.
std::string FormatCutLength(const CDV_VrimDocument* document, double inches);
std::string FormatCutSize(const CDV_VrimDocument* document, double width, double height);

// The widest and highest a tile may be (tile units, overlap included) to fit the cut area; zero
// or less when the area leaves no room.
void GetTileRoom(const double area[4], int64_t& width, int64_t& height);

// The page's active tiles as the tiles hook gives them, with their bounds (tile units); false
// when there is none.
bool GetActiveCutTiles(CDV_VrimPage* page, std::vector<CDV_VrimCutTile>& tiles, CDV_Box2d& bounds);

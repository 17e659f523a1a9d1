// The tiles of one page: a design larger than the mat is cut tile by tile. The set lays its
// tiles out over the design's area (even counts, fixed sizes, or edited by hand), keeps them
// gap-free, finds and moves the borders between tiles (seams), splits, removes and reorders
// tiles. All geometry is in integers of 1/96 inch so that touching edges are exactly equal.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimPage;
class CDV_VrimTileSet;

// Tile units per inch.
constexpr int64_t kVrimTileUnitsPerInch = 96;
// The most tiles a set may hold: layouts and project files asking for more are refused.
constexpr int64_t kVrimMaxTiles = 10000;
// The largest tile coordinate (about ten million inches either way): spans between coordinates
// stay far from overflowing.
constexpr int64_t kVrimMaxTileCoordinate = 1000000000;

// Column and row types.
constexpr int32_t kVrimTileEven = 0;
constexpr int32_t kVrimTileFixed = 1;
constexpr int32_t kVrimTileCustom = 2;

// Seam kinds; bits, so that callers can pass sets of kinds as masks.
constexpr int kVrimSeamLongH = 1;
constexpr int kVrimSeamShortH = 2;
constexpr int kVrimSeamLongV = 4;
constexpr int kVrimSeamShortV = 8;
constexpr int kVrimSeamAll = 65535;

// One tile.
struct CDV_VrimTile
{
  int64_t m_nLeft = 0;
  int64_t m_nTop = 0;
  int64_t m_nRight = 0;
  int64_t m_nBottom = 0;
  uint8_t m_bActive = 1;  // 1 cut, 0 skipped
  CDV_VrimTileSet* m_pOwner = nullptr;
};

// A border between tiles that can be dragged. A horizontal seam (kinds 1, 2) uses the upper and
// lower sides, a vertical one (4, 8) the left and right sides; a seam with one side empty is a
// border of the tile area.
struct CDV_VrimTileSeam
{
  // One side: its tiles (each once), their bounding box and the side's limit (largest left of
  // the left side, smallest right of the right side, largest top of the upper side, smallest
  // bottom of the lower side).
  struct Side
  {
    std::vector<CDV_VrimTile*> m_vTiles;
    int64_t m_rcBox[4] = {0, 0, 0, 0};
    int64_t m_nLimit = 0;
    // Null and tiles already held are not added.
    void Add(CDV_VrimTile* tile, int which);
    bool Empty() const { return m_vTiles.empty(); }
  };
  // Side numbers of Add.
  static constexpr int kLeft = 1;
  static constexpr int kUpper = 2;
  static constexpr int kRight = 3;
  static constexpr int kLower = 4;

  int m_nKind = 0;
  Side m_left;
  Side m_upper;
  Side m_right;
  Side m_lower;

  bool IsVertical() const { return m_nKind == kVrimSeamLongV || m_nKind == kVrimSeamShortV; }
  // Both sides that the kind uses hold tiles.
  bool IsValid() const;
  // One used side is empty: the seam lies on the border of the tile area.
  bool IsBorder() const;
  Side& SideOf(int which);
};

class CDV_VrimTileSet
{
public:
  CDV_VrimTileSet();
  ~CDV_VrimTileSet();
  CDV_VrimTileSet(const CDV_VrimTileSet&) = delete;
  CDV_VrimTileSet& operator=(const CDV_VrimTileSet&) = delete;

  // Empty list, both pointers clear, the defaults.
  void Init();
  // Selected tile null, drag seam and tiles deleted; margin 0.1, even 1 x 1, fixed 1.0 x 1.0,
  // overlaps 0.0 and off.
  void InitDefaults();
  // The source's settings and rectangles; every copied tile is active.
  void CopyFrom(const CDV_VrimTileSet& source);

  // Each re-lays out the tiles when the value changed. A value that would make more than
  // kVrimMaxTiles tiles, or a fixed size under one unit, is refused: false, nothing changes.
  bool SetColType(int32_t type);
  bool SetRowType(int32_t type);
  bool SetColEven(int64_t count);
  bool SetRowEven(int64_t count);
  bool SetColFixed(double inches);
  bool SetRowFixed(double inches);
  void SetColOverlapInch(double inches) { m_dColOverlapInch = inches; }
  void SetRowOverlapInch(double inches) { m_dRowOverlapInch = inches; }
  void SetColOverlap(bool on) { m_bColOverlap = on ? 1 : 0; }
  void SetRowOverlap(bool on) { m_bRowOverlap = on ? 1 : 0; }

  // Left, top, right, bottom of all tiles; zeros for an empty set.
  void GetBounds(int64_t out[4]) const;
  // The tile grown by the switched-on overlaps on all four sides.
  void GetTileRectWithOverlap(const CDV_VrimTile* tile, int64_t out[4]) const;
  // First tile in list order containing the point (inches), edges included.
  CDV_VrimTile* TileAt(double x, double y) const;
  // The seam at the point (inches) within 4 units, built on the heap for the caller; null.
  CDV_VrimTileSeam* HitTestSeam(int mask, double x, double y) const;
  // Moves the seam to the point's coordinate; false when a tile would lose its size.
  bool MoveSeam(CDV_VrimTileSeam* seam, double x, double y);
  // Splits by the kind at the point (inches); true when a tile was split.
  bool Split(int kind, double x, double y);
  // Merges the tile into the neighbours that match one of its whole sides and deletes it.
  bool RemoveTile(CDV_VrimTile* tile);
  // Takes the tile at `from` out and inserts it before the tile that was at `to` (0..count).
  bool MoveTile(int64_t from, int64_t to);
  void SetAllActive(bool active);
  // Rebuilds the tiles from the settings over the current area; false (tiles unchanged) when
  // the layout would make more than kVrimMaxTiles tiles.
  bool Relayout();
  // Makes the tile area follow the page's design; false without a page.
  bool FitToPage(CDV_VrimPage* page);
  // Where FitToPage would put the tiles, the set left as it is: true when they would keep
  // their layout, moved by (dx, dy) units (0, 0 when they stay); false when the fit would put
  // one tile over the design in their place, and without a page.
  bool FittedShift(CDV_VrimPage* page, int64_t& dx, int64_t& dy) const;
  // One active tile equal to the rectangle.
  void ResetToArea(const int64_t rect[4]);
  // Every tile, grown by its overlaps, at most width by height units: true when each is.
  bool TilesFitWithin(int64_t width, int64_t height) const;
  // How many even columns and rows the tile area needs for every tile, grown by its overlaps, to
  // be at most width by height units; 0 in a direction where no count gives that (the overlaps
  // alone reach it).
  void CountTilesNeeded(int64_t width, int64_t height, int64_t& columns, int64_t& rows) const;
  // When a tile, grown by its overlaps, is larger than width by height units, each even direction
  // is laid out again with at least as many columns or rows as it needs (CountTilesNeeded);
  // fixed directions, and tiles that fit already, stay as they are, and a set with a direction
  // edited by hand (custom) is not laid out again. True when every tile fits afterwards.
  bool FitEvenTilesWithin(int64_t width, int64_t height);
  void ClearDragSeam();

  // ---- Reading and list access ----
  // Deletes all tiles (the selection and the drag seam go with them).
  void ClearTiles();
  // Appends a tile owned by this set; false when the set already holds kVrimMaxTiles or a
  // coordinate lies beyond kVrimMaxTileCoordinate.
  bool AppendTile(int64_t left, int64_t top, int64_t right, int64_t bottom, bool active);
  int64_t GetCount() const { return static_cast<int64_t>(m_vTiles.size()); }
  CDV_VrimTile* GetTile(int64_t index) const;
  int64_t IndexOf(const CDV_VrimTile* tile) const;
  // The number of tiles a layout with these settings makes over the current area.
  int64_t CountLayout(int32_t colType, int64_t colEven, double colFixed, int32_t rowType, int64_t rowEven,
                      double rowFixed) const;
  // A fixed size that leaves at least one unit (and is a number).
  static bool IsUsableFixedSize(double inches);

  // ================= Fields =================
  std::vector<CDV_VrimTile*> m_vTiles;      // owned; the cut order
  CDV_VrimTileSeam* m_pDragSeam = nullptr;  // owned
  double m_dMargin = 0.1;
  int32_t m_nColType = kVrimTileEven;
  int32_t m_nRowType = kVrimTileEven;
  int64_t m_nColEven = 1;
  int64_t m_nRowEven = 1;
  double m_dColFixed = 1.0;
  double m_dRowFixed = 1.0;
  double m_dColOverlapInch = 0.0;
  double m_dRowOverlapInch = 0.0;
  uint8_t m_bColOverlap = 0;
  uint8_t m_bRowOverlap = 0;
  CDV_VrimTile* m_pSelectedTile = nullptr;  // not owned; one of m_vTiles or null

private:
  CDV_VrimTileSeam* BuildSeam(CDV_VrimTile* tile, int side, int mask) const;
  // Deletes the tile after forgetting every pointer to it.
  void DeleteTile(CDV_VrimTile* tile);
  // The fit to the page's design: the target area (the design grown by the margin, or the mat
  // on an empty page) and what the fit does with the tiles.
  enum class FitPlacement
  {
    Keep,
    Move,
    Reset
  };
  FitPlacement PlaceOnPage(CDV_VrimPage* page, int64_t target[4], int64_t& dx, int64_t& dy, bool& emptyPage) const;
};

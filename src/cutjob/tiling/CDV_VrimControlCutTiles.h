// The tile list of the cut settings' tiles pane: one 80-pixel row per tile in cut order, with
// its cut check mark, a thumbnail of the design through the tile and the tile's size. A click in
// the check column switches the tile between cut and skipped; dragging a row elsewhere reorders
// the tiles (and with them the cut order and the tile numbers of the job names).
//
// The list draws into its own bitmap; the scroll view that shows it scrolls in rows (its line
// step is the row height) and reports its position through OnScroll.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

class CDV_VrimObject;
class CDV_VrimTileSet;
struct CDV_VrimTile;

// Row geometry (pixels, from a row's top-left).
constexpr int64_t kVrimTileRowHeight = 80;
constexpr int64_t kVrimTileListWidth = 200;
constexpr int64_t kVrimTileCheckLeft = 4;
constexpr int64_t kVrimTileCheckRight = 30;
constexpr int64_t kVrimTileIconLeft = 4;
constexpr int64_t kVrimTileIconRight = 20;
constexpr int64_t kVrimTileIconTop = 32;
constexpr int64_t kVrimTileThumbLeft = 38;
constexpr int64_t kVrimTileThumbTop = 4;
constexpr int64_t kVrimTileThumbSize = 60;
constexpr int64_t kVrimTileLabelLeft = 38;
constexpr int64_t kVrimTileLabelRight = 138;
constexpr int64_t kVrimTileLabelTop = 68;
constexpr int64_t kVrimTileLabelBottom = 76;
// A drag starts once the pointer moved more than this from the press, in x or in y.
constexpr int64_t kVrimTileDragThreshold = 5;

// Row colours (0x00BBGGRR).
constexpr uint32_t kVrimTileListBackground = 0x00323232u;  // 50, 50, 50
constexpr uint32_t kVrimTileRowColor = 0x00C8C8C8u;        // 200, 200, 200
constexpr uint32_t kVrimTileRowSelectedColor = 0x00FFD5B5u;  // 181, 213, 255

// Drag states of the list.
constexpr int32_t kVrimTileListIdle = 0;
constexpr int32_t kVrimTileListPressed = 1;
constexpr int32_t kVrimTileListDragging = 2;

class CDV_VrimControlCutTiles : public CDV_Control, public CDV_CustomViewEvents
{
public:
  // `owner` is the cut settings dialog (not owned; may be null).
  explicit CDV_VrimControlCutTiles(void* owner);
  ~CDV_VrimControlCutTiles() override;

  void WrapNative(CDV_NativeView view) override;
  // Row height 80, first row 0, the check icon, the client size, both bitmaps 200 x 1000.
  bool OnInit() override;
  void Enable(bool enable) override;
  // Keeps the visible height (the rows per page follow it).
  int64_t OnSize(int64_t width, int64_t height) override;
  // The width 200 and the list height (rows x 80).
  void GetContentSize(int64_t& width, int64_t& height) override;
  // The scroll view moved: y is the first visible row.
  void OnScroll(int64_t x, int64_t y) override;
  int64_t GetScrollPosition(int64_t& x, int64_t& y) override;
  // Draws the rows into the list bitmap and puts it (or the drag feedback) into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // The page's tile set and top-level objects (not owned).
  void SetTiles(CDV_VrimTileSet* tiles, const std::vector<CDV_VrimObject*>& objects);
  // Drops the drag feedback and redraws.
  void Refresh();
  void Invalidate(int64_t flag);
  // Fills the list bitmap with the visible rows (what OnDraw shows).
  void DrawList();

  void OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  void OnMouseDrag(int64_t x, int64_t y, uint64_t flags);
  void OnMouseUp(int64_t x, int64_t y, uint64_t flags);
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { OnMouseDrag(x, y, flags); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { OnMouseUp(x, y, flags); }

  // The size label of a tile: "%.2f x %.2f inch".
  static std::string SizeLabel(const CDV_VrimTile* tile);

  // Told after a click in the check column changed a tile, so the pane's preview redraws.
  std::function<void()> m_onTilesChanged;

  CDV_DrawContext& GetListBitmap() { return m_List; }
  bool IsShowingFeedback() const { return m_bShowFeedback; }
  int32_t GetDragState() const { return m_nDragState; }
  int64_t GetDropIndex() const { return m_nDropIndex; }
  int64_t GetFirstRow() const { return m_nFirstRow; }
  int64_t GetDrawnRows() const { return m_nDrawnRows; }

private:
  void DrawRow(const CDV_VrimTile* tile, int64_t top);
  int64_t TileCount() const;

  CDV_DrawContext m_List;
  CDV_DrawContext m_Feedback;
  CDV_Icon m_CheckIcon;
  std::vector<CDV_VrimObject*> m_vObjects;  // not owned
  CDV_VrimTileSet* m_pTiles = nullptr;       // not owned
  bool m_bEnabled = true;
  void* m_pOwnerDialog;
  bool m_bShowFeedback = false;
  int64_t m_nLastCount = -1;
  int64_t m_nRowHeight = kVrimTileRowHeight;
  int64_t m_nFirstRow = 0;
  int64_t m_nWidth = kVrimTileListWidth;
  int64_t m_nHeight = 0;
  int64_t m_nDrawnRows = 0;
  int32_t m_nDragState = kVrimTileListIdle;
  int64_t m_nPressX = 0;
  int64_t m_nPressY = 0;
  int64_t m_nDragIndex = 0;
  int64_t m_nDropIndex = 0;
};

// The tile previews: the design with the tiles drawn over it.
//
// CDV_VrimTilePreviewBase renders the design objects fitted into the control (the tile area and
// the design together) into its display bitmap and keeps a clean copy without tiles, so that the
// tile overlay can be redrawn without rendering the design again. View pixels and design inches
// convert through its zoom and offset: x = (pixel / zoom - offset) / 96.
//
// CDV_VrimControlTilePreview is the tiling dialog's large preview, where borders are dragged,
// tiles split and removed; CDV_VrimControlCutTilePreview is the cut settings' preview, where a
// click switches a tile between cut and skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_Cursor.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimTilingDialog;
struct CDV_VrimTile;
class CDV_VrimTileSet;

// Peer classes of the tile views (served by the window layer).
inline constexpr const char* kVrimPeerClassTilePreview = "CDVNS_VrimTilePreviewNSViewControl_Impl";
inline constexpr const char* kVrimPeerClassCutTilesPreview = "CDVNS_VrimCutTilesPreviewNSViewControl_Impl";
inline constexpr const char* kVrimPeerClassCutTiles = "CDVNS_VrimCutTilesNSViewControl_Impl";
// View classes a layout names.
inline constexpr const char* kVrimTilePreviewViewClass = "CDVNS_VrimTilePreviewNSView";
inline constexpr const char* kVrimCutTilesPreviewViewClass = "CDVNS_VrimCutTilesPreviewNSView";
inline constexpr const char* kVrimCutTilesViewClass = "CDVNS_VrimCutTilesNSView";

// Overlay colours (0x00BBGGRR).
constexpr uint32_t kVrimTileOutlineColor = 0x000000FF;   // red
constexpr uint32_t kVrimTileSelectedColor = 0x0000FF00;  // green
constexpr uint32_t kVrimTileOverlapColor = 0x00FF0000;   // blue
constexpr double kVrimTileSkippedAlpha = 0.85;

class CDV_VrimTilePreviewBase : public CDV_Control, public CDV_CustomViewEvents
{
public:
  CDV_VrimTilePreviewBase();
  ~CDV_VrimTilePreviewBase() override;

  // The tile set drawn over the design (null: the design alone).
  virtual CDV_VrimTileSet* GetTileSet() = 0;

  // The objects to draw (not owned); the preview renders again.
  void SetPreviewObject(const std::vector<CDV_VrimObject*>& objects);
  void ClearPreviewObjects();
  const std::vector<CDV_VrimObject*>& GetPreviewObjects() const { return m_vObjects; }

  // Reads the client size, grows the display bitmap when needed, fills it white and renders.
  int64_t OnSize(int64_t width, int64_t height) override;
  // Makes the clean copy the size of the display bitmap.
  virtual void ResizeBitmaps();
  // Fits the view, renders the design into the display bitmap and copies it into the clean copy.
  virtual void Render();
  // Draws the tiles into the display bitmap.
  virtual void DrawOverlay();
  // The clean copy into the display bitmap, the overlay, then a redraw of the view.
  void RefreshTiles();
  // Puts the display bitmap into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  void Enable(bool enable) override;
  bool IsEnabled() const { return m_bEnabled; }

  // View pixels to design inches and back.
  void PixelToInches(int64_t px, int64_t py, double& x, double& y) const;
  void InchesToPixel(double x, double y, double& px, double& py) const;

  CDV_DrawContext& GetDisplay() { return m_Display; }
  CDV_DrawContext& GetClean() { return m_Clean; }
  int64_t GetViewWidth() const { return m_nWidth; }
  int64_t GetViewHeight() const { return m_nHeight; }
  double GetZoom() const { return m_dZoom; }

protected:
  // The zoom and offset that fit the design and the tile area into the view.
  void FitView();

  std::vector<CDV_VrimObject*> m_vObjects;  // not owned
  CDV_DrawContext m_Display;
  CDV_DrawContext m_Clean;
  CDV_Cursor m_CursorWE;
  CDV_Cursor m_CursorNS;
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
  double m_dZoom = 1.0;     // pixels per design unit
  double m_dOffsetX = 0.0;  // design units
  double m_dOffsetY = 0.0;
  int64_t m_nLastX = 0;     // the last pointer position, view pixels
  int64_t m_nLastY = 0;
  bool m_bEnabled = true;
};

// Drag states of the tiling preview.
constexpr int32_t kVrimTileDragIdle = 0;
constexpr int32_t kVrimTileDragSplitLine = 1;
constexpr int32_t kVrimTileDragSeam = 2;
constexpr int32_t kVrimTileOverHorizontalSeam = 3;
constexpr int32_t kVrimTileOverVerticalSeam = 4;

class CDV_VrimControlTilePreview : public CDV_VrimTilePreviewBase
{
public:
  explicit CDV_VrimControlTilePreview(CDV_VrimTilingDialog* owner);
  ~CDV_VrimControlTilePreview() override;

  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  // The display bitmap, then the guide line while a split line is drawn or a seam dragged.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  void OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  void OnMouseUp(int64_t x, int64_t y, uint64_t flags);
  void OnMouseDrag(int64_t x, int64_t y, uint64_t flags);
  // The working copy of the owner dialog.
  CDV_VrimTileSet* GetTileSet() override;

  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { OnMouseUp(x, y, flags); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { OnMouseDrag(x, y, flags); }
  void OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags) override { OnMouseDrag(x, y, flags); }

  int32_t GetDragState() const { return m_nDragState; }
  // The guide line of the current state: false when none is drawn; otherwise whether it is
  // horizontal and its position (view pixels, y for a horizontal line, x for a vertical one).
  bool GetGuideLine(bool& horizontal, int64_t& position) const;

  // The seam kind a press looks for in each mode (0 to 4), and the split kind of a release
  // (0: none).
  static int MaskOfMode(int32_t mode);
  static int SplitKindOfMode(int32_t mode);

private:
  CDV_VrimTilingDialog* m_pOwner;  // not owned
  int32_t m_nDragState = kVrimTileDragIdle;
};

class CDV_VrimControlCutTilePreview : public CDV_VrimTilePreviewBase
{
public:
  explicit CDV_VrimControlCutTilePreview(CDV_VrimDocument* document);
  ~CDV_VrimControlCutTilePreview() override;

  void WrapNative(CDV_NativeView view) override;
  // Takes the tile set of the document's current page.
  bool OnInit() override;
  // Toggles the active flag of the tile under the point, refreshes and fires the event.
  void OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
  CDV_VrimTileSet* GetTileSet() override { return m_pTiles; }
  void SetTileSet(CDV_VrimTileSet* tiles) { m_pTiles = tiles; }

  // Told with the clicked tile (null when the click hit none).
  std::function<void(CDV_VrimTile*)> m_onTileClicked;

private:
  CDV_VrimDocument* m_pDocument;  // not owned
  CDV_VrimTileSet* m_pTiles = nullptr;  // not owned
};

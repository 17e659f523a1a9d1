// The custom-drawn tab strips of the main window: the page bar (a tab per page of the current
// document, drag to reorder, an add-page button and the pages menu) and the project bar (a tab
// per open project and a new-project button).
//
// Both render the whole strip into an off-screen picture and copy it into their view when it
// paints; the right edge of every drawn tab is kept for hit testing. While a page tab is dragged
// a second picture with the insertion mark is shown. Pictures are in view coordinates (origin
// top left, y down); the upper half of a strip is the lighter grey.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"
#include "ui/CDV_Menu.h"

class CDV_VrimDocument;
class CDV_VrimWorkspaceUI;

// Peer and view classes of the strips (registered by the window layer).
inline constexpr const char* kVrimPeerClassPageBarView = "CDVNS_VrimPageBarNSViewControl_Impl";
inline constexpr const char* kVrimPeerClassProjectBarView = "CDVNS_VrimProjectBarNSViewControl_Impl";
inline constexpr const char* kVrimPageBarViewClass = "CDVNS_VrimPageBarNSView";
inline constexpr const char* kVrimProjectBarViewClass = "CDVNS_VrimProjectBarNSView";
// The first command code of the pages in the pages menu (6500 + page index).
inline constexpr int64_t kVrimPageItemFirst = 6500;

// Fills the pages menu: New Page, Delete Page, a separator and one item per page of the
// document (none without one).
void FillPagesMenu(CDV_Menu& menu, CDV_VrimDocument* document);

// What both strips share: the tab edges, the icons, the two pictures and the mouse entry points.
class CDV_VrimControlPageBarUI : public CDV_Control, public CDV_CustomViewEvents
{
public:
  explicit CDV_VrimControlPageBarUI(CDV_VrimWorkspaceUI* owner);
  ~CDV_VrimControlPageBarUI() override;

  // With a view, the strip's peer binds it; then, in every case, the icons and pictures.
  void WrapNative(CDV_NativeView view) override;
  // (0, 0, width, height) of the view; unchanged without one.
  void GetClientRect(DV_RECT& rect) override;
  // Display mode 0 and a redraw of the view (the strip is rendered again as it paints).
  void Redraw() override;
  // Renders when needed and copies the picture of the display mode into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // Loads the close and add icons and makes both pictures at the client size (each side at
  // least 1); true.
  virtual bool LoadResources();
  virtual int64_t OnMouseDown(int64_t x, int64_t y) = 0;
  virtual int64_t OnDoubleClick(int64_t x, int64_t y) { (void)x, (void)y; return 0; }
  virtual int64_t OnMouseUp(int64_t x, int64_t y) { (void)x, (void)y; return 0; }
  virtual int64_t OnMouseDragged(int64_t x, int64_t y) { (void)x, (void)y; return 0; }
  // The view's entry points: a press (a double click when `twice`) and a double click; true.
  bool MouseDown(int64_t x, int64_t y, uint64_t flags, bool twice);
  bool DoubleClick(int64_t x, int64_t y, uint64_t flags);
  // The strip's menu (null when it has none) and its rebuilding.
  virtual CDV_Menu* GetMenu() { return nullptr; }
  virtual void BuildMenu() {}
  // Lays out and paints the tabs into the main picture, filling the tab edges.
  virtual void DrawBar() = 0;
  // Whether the strip renders on every paint (else only when its size changed).
  virtual bool RendersOnEveryPaint() const { return true; }

  // The gap nearest to x among the tab edges: index and its x. False with no tabs (0, 0) and
  // beyond the last tab (the tab count, the last edge).
  bool FindInsertionPoint(int64_t x, int64_t& index, int64_t& edge) const;
  bool FindDropPosition(int64_t x, int64_t& index, int64_t& edge) const { return FindInsertionPoint(x, index, edge); }
  // Shows the main (0) or the drag (1) picture.
  void SetDisplayMode(int mode);
  int GetDisplayMode() const { return m_nDisplayMode; }
  const std::vector<int64_t>& GetTabEdges() const { return m_vTabEdges; }
  int64_t GetAddWidth() const { return m_nAddWidth; }
  CDV_DrawContext& GetPicture() { return m_BarCanvas; }
  CDV_DrawContext& GetDragPicture() { return m_OverlayCanvas; }
  CDV_VrimWorkspaceUI* GetOwnerWorkspace() const { return m_pOwner; }
  // Renders now at the client size (what a paint does first).
  void Render();

  // The views' mouse events.
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { MouseDown(x, y, flags, false); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { (void)flags, OnMouseUp(x, y); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { (void)flags, OnMouseDragged(x, y); }
  void OnViewDoubleClick(int64_t x, int64_t y, uint64_t flags) override { DoubleClick(x, y, flags); }

protected:
  // The peer class the strip's view is wrapped in.
  virtual const char* PeerClass() const = 0;
  // Makes both pictures at the size when their size differs; false when they cannot be made.
  bool SizePictures(int64_t width, int64_t height);
  // The first tab whose right edge lies beyond x; -1 when none.
  int64_t TabAt(int64_t x) const;
  // The right edge of the last tab (0 without tabs).
  int64_t LastEdge() const { return m_vTabEdges.empty() ? 0 : m_vTabEdges.back(); }
  // Draws one tab of the strips from x: its name, the close mark at `closeLeft` and the
  // separator; `width` is the tab's whole width. Answers the tab's right edge.
  int64_t DrawTab(int64_t x, int64_t width, const CDV_String& name, bool current, int64_t closeLeft);
  // Draws the add button from x with the caption; answers the caption's width m.
  int64_t DrawAddButton(int64_t x, const CDV_String& caption, int64_t iconTop);
  // The baseline of the tabs' and the button's texts.
  int64_t TextBaseline() const;
  // The width of a text in the strip's font (bold for the button caption).
  int64_t TextWidth(const CDV_String& text, bool bold);

  std::vector<int64_t> m_vTabEdges;
  CDV_Icon m_CloseIcon;
  CDV_Icon m_AddIcon;
  CDV_DrawContext m_BarCanvas;
  CDV_DrawContext m_OverlayCanvas;
  int64_t m_nHeight = 0;
  int m_nDisplayMode = 0;
  int64_t m_nAddWidth = 24;
  bool m_bRendered = false;
  CDV_VrimWorkspaceUI* m_pOwner;
};

// The page bar: the pages of the current document.
class CDV_VrimControlPageBar : public CDV_VrimControlPageBarUI
{
public:
  explicit CDV_VrimControlPageBar(CDV_VrimWorkspaceUI* owner);
  ~CDV_VrimControlPageBar() override;

  // The native menu the pages menu fills (the pages menu button's).
  bool AttachPageMenu(CDV_NativeMenu menu);
  // Selects the page under the pointer (its close mark deletes it after a question, its body
  // arms a drag); past the last tab, the add button adds a page.
  int64_t OnMouseDown(int64_t x, int64_t y) override;
  // Selects the page under the pointer and opens its properties.
  int64_t OnDoubleClick(int64_t x, int64_t y) override;
  // Ends a drag: the page moves to the gap under the pointer.
  int64_t OnMouseUp(int64_t x, int64_t y) override;
  // A move of more than 1 pixel from the press starts the drag; the drag shows the insertion
  // mark.
  int64_t OnMouseDragged(int64_t x, int64_t y) override;
  CDV_Menu* GetMenu() override { return &m_PageMenu; }
  void BuildMenu() override { RebuildPageMenu(); }
  void DrawBar() override;
  // The pages menu: new page, delete page, a separator, then one item per page (6500 + index).
  void RebuildPageMenu();

  bool IsDragging() const { return m_bDragging; }
  bool IsArmed() const { return m_bArmed; }
  int64_t GetDropIndex() const { return m_nDropIndex; }

protected:
  const char* PeerClass() const override { return kVrimPeerClassPageBarView; }

private:
  CDV_Menu m_PageMenu;
  bool m_bDragging = false;
  bool m_bArmed = false;
  int64_t m_nPressX = 0;
  int64_t m_nPressY = 0;
  int64_t m_nPressedIndex = 0;
  int64_t m_nDropIndex = 0;
};

// The project bar: the open projects, the current one lighter.
class CDV_VrimControlProjectBar : public CDV_VrimControlPageBarUI
{
public:
  // The strip's right end where a click lands on no tab (it does nothing).
  static constexpr int64_t kRightEdgeZone = 50;

  explicit CDV_VrimControlProjectBar(CDV_VrimWorkspaceUI* owner);
  ~CDV_VrimControlProjectBar() override;

  // Makes the project under the pointer current (its close mark then closes it); past the last
  // tab, the new-project button starts a project. A tab is reachable everywhere, the bar's
  // right end included.
  int64_t OnMouseDown(int64_t x, int64_t y) override;
  void DrawBar() override;
  // Renders the strip anew, then shows it.
  void Redraw() override;
  bool RendersOnEveryPaint() const override { return false; }
  virtual void OnRightEdgeClick() {}

protected:
  const char* PeerClass() const override { return kVrimPeerClassProjectBarView; }
};

// The colour picker's custom-drawn swatch controls:
//   CDV_ControlColorPickerPaletteColors     the pens of a pen set as a grid of 24 x 24 swatches
//   CDV_ControlColorPickerPaletteColorList  the pens as a list of 24-pixel rows (swatch and name)
//   CDV_ControlColorPickerColorBox          a box showing one colour
//   CDV_ControlColorPickerColorBoxCustom    a custom colour box that can be the selected one
//
// Each draws into its own drawing context (kind 2, at the visible size) and copies it into its
// view when the view draws. A click on a swatch or row makes that pen's colour the dialog's
// current colour (through the swatch pane); hovering over the grid shows the pen under the
// pointer on the pane.
//
// The toolkit reaches what lies above it through small interfaces: the pens through
// CDV_SwatchPenSet (TDV_SwatchPenSet adapts any pen-set class), the swatch pane and the colour
// picker dialog through CDV_ColorPickerSwatchPaneHost and CDV_ColorPickerDialogHost, and the
// scroll view that shows a grid or list through CDV_SwatchScrollView.
//
// Fixed values: cells and rows of 24 pixels; grid frame 0x888888 (packed 0x00BBGGRR) with line
// width 1; list row frame 0xCCCCCC; list highlight (181, 213, 255); list swatch (4, 4)-(20, 20);
// list text at x 32 with its baseline 17 pixels below the row top, default face at size 10,
// black; white background. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_Color.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_DrawContext.h"

class CDV_ControlColorPickerColorBoxCustom;

// ---------------------------------------------------------------------------------------------
// What the swatch controls use of the layers above
// ---------------------------------------------------------------------------------------------

// A pen as the swatch controls read it.
struct CDV_SwatchPen
{
  const void* m_pPen = nullptr;  // the pen record itself (owned by its set)
  std::string m_strName;
  CDV_Color m_Color;
  int64_t m_nId = 0;
};

// A pen set: its pens in order, by index.
class CDV_SwatchPenSet
{
public:
  virtual ~CDV_SwatchPenSet() = default;
  virtual int64_t GetPenCount() const = 0;
  // The pen at the index; false when the index is negative or past the end.
  virtual bool GetPen(int64_t index, CDV_SwatchPen& pen) const = 0;
};

// A pen set of the document model as the swatch controls read it: `PenSet` answers
// GetPenCount() and GetPen(index) (a pen pointer, null out of range); a pen has m_strName (a
// CDV_String), m_clrPen (a CDV_Color) and m_nPenId. The set is not owned.
template <class PenSet>
class TDV_SwatchPenSet final : public CDV_SwatchPenSet
{
public:
  explicit TDV_SwatchPenSet(const PenSet* set = nullptr) : m_pSet(set) {}

  void SetSet(const PenSet* set) { m_pSet = set; }
  const PenSet* GetSet() const { return m_pSet; }

  int64_t GetPenCount() const override { return m_pSet != nullptr ? static_cast<int64_t>(m_pSet->GetPenCount()) : 0; }
  bool GetPen(int64_t index, CDV_SwatchPen& out) const override
  {
    if (m_pSet == nullptr || index < 0)
      return false;
    const auto* pen = m_pSet->GetPen(index);
    if (pen == nullptr)
      return false;
    out.m_pPen = pen;
    out.m_strName = pen->m_strName.GetBuffer();
    out.m_Color = pen->m_clrPen;
    out.m_nId = pen->m_nPenId;
    return true;
  }

private:
  const PenSet* m_pSet;
};

// The swatch pane of the colour picker.
class CDV_ColorPickerSwatchPaneHost
{
public:
  virtual ~CDV_ColorPickerSwatchPaneHost() = default;
  // A pen was clicked: its colour becomes the dialog's current colour.
  virtual void SelectPen(const CDV_SwatchPen& pen) = 0;
  // The pen under the pointer, shown in the pane's text; null clears the text.
  virtual void ShowHoveredPen(const CDV_SwatchPen* pen) = 0;
};

// The colour picker dialog.
class CDV_ColorPickerDialogHost
{
public:
  virtual ~CDV_ColorPickerDialogHost() = default;
  // Makes the colour the dialog's current colour.
  virtual void SetCurrentColor(const CDV_Color& color) = 0;
  // Clears the selected look of the previously selected custom box (SetSelected false),
  // remembers the box and gives it the selected look (SetSelected true).
  virtual void SelectCustomBox(CDV_ControlColorPickerColorBoxCustom* box) = 0;
};

// The scroll view that shows a grid or a list.
class CDV_SwatchScrollView
{
public:
  virtual ~CDV_SwatchScrollView() = default;
  virtual void SetVerticalLineStep(int64_t step) = 0;
  // The visible part as (0, 0, width, height).
  virtual void GetVisibleRect(DV_RECT& rect) = 0;
  // The scroll position; y counts lines when the line step is above 1.
  virtual void GetScrollPosition(int64_t& x, int64_t& y) = 0;
  // Clamps the position to the scrollable range, scrolls there, then has the content refresh
  // (Refresh(false)) and redraw.
  virtual void ScrollToClamped(int64_t x, int64_t y) = 0;
};

// ---------------------------------------------------------------------------------------------
// Scrolled content
// ---------------------------------------------------------------------------------------------

// The base of the grid and the list: remembers its scroll view and, while drawing, the view's
// graphics context.
class CDV_SwatchScrollContent : public CDV_Control, public CDV_CustomViewEvents
{
public:
  CDV_SwatchScrollContent();
  ~CDV_SwatchScrollContent() override;

  // (width, rows) of the content.
  void GetContentSize(int64_t& width, int64_t& rows) override = 0;
  // Scrolls the scroll view to the position (clamped) and redraws.
  virtual void ScrollTo(int64_t x, int64_t y);
  // Remembers the scroll view (not owned; null for none).
  virtual void AttachScrollView(CDV_SwatchScrollView* scrollView);
  // The scroll view's visible rectangle; the client rectangle without one.
  virtual void GetVisibleRect(DV_RECT& rect);
  // The scroll view's position; (0, 0) without one. Answers 1 with a scroll view, else 0.
  int64_t GetScrollPosition(int64_t& x, int64_t& y) override;
  // Brings the drawing up to date; empty in the base.
  virtual void Refresh(bool redraw);

  CDV_SwatchScrollView* GetScrollView() const { return m_pScrollView; }

protected:
  // Scrolls back to the top: through the scroll view, which refreshes; without one, Refresh.
  void ScrollToTop();

  CDV_SwatchScrollView* m_pScrollView;          // not owned
  CDV_NativeGraphicsContext m_pDrawingContext;  // the view's context while it draws
};

// ---------------------------------------------------------------------------------------------
// The pen grid
// ---------------------------------------------------------------------------------------------

class CDV_ControlColorPickerPaletteColors : public CDV_SwatchScrollContent
{
public:
  static constexpr int64_t kCellSize = 24;
  static constexpr uint32_t kFrameColor = 0x888888;

  explicit CDV_ControlColorPickerPaletteColors(CDV_ColorPickerSwatchPaneHost* pane = nullptr);
  ~CDV_ControlColorPickerPaletteColors() override;

  // Wraps the grid view in its peer.
  void WrapNative(CDV_NativeView view) override;
  // Line step 24; columns = view width / 24; the view's size becomes the layout; a canvas of
  // that size; Render. True.
  bool OnInit() override;
  // Without a pen set (layoutWidth, 500); with one (client width, rows), 0 rows when the client
  // is narrower than one cell.
  void GetContentSize(int64_t& width, int64_t& rows) override;
  void ScrollTo(int64_t x, int64_t y) override;
  // Keeps the context for Paint, Paint, forgets the context.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  // Render, and redraw when `redraw` is set.
  void Refresh(bool redraw) override;

  // ---- added virtual operations, in order

  // Columns = width / 24, the size becomes the layout, a new canvas, Render, redraw. True.
  virtual bool Layout(const DV_RECT& client);
  // OnClick at the point.
  virtual void OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  // The canvas at the size (kind 2).
  virtual bool CreateCanvas(int64_t width, int64_t height);
  // Renders when the layout changed, then copies the visible block into the kept context.
  virtual void Paint();
  // False when the client width or height is not positive or equals the layout; otherwise
  // columns = width / 24, the size becomes the layout, a new canvas, true.
  virtual bool UpdateLayout();

  // ---- other operations

  // Draws the visible rows (see the .cpp).
  void Render();
  // Shows the set (not owned; null for none) from the top.
  void SetPenSet(const CDV_SwatchPenSet* penSet);
  // Selects the pen under the point (see PenIndexAt): it becomes the selected pen, the grid
  // renders and redraws, and the pane makes its colour the current colour. Nothing without a
  // pen set or a pen there.
  void OnClick(int64_t x, int64_t y);
  // The pen under the point, or null, goes to the pane's hover display.
  void OnHover(int64_t x, int64_t y);
  // x / 24 + (y / 24 + first visible row) x columns; a point right of the last column maps into
  // the next row. -1 for a point left of or above the view.
  int64_t PenIndexAt(int64_t x, int64_t y);
  int64_t GetPenCount() const;
  // The pen at the index; false out of range or without a pen set.
  bool GetPen(int64_t index, CDV_SwatchPen& pen) const;
  // As a click on the pen at the index.
  void SelectPen(int64_t index);

  // CDV_CustomViewEvents: presses go to OnMouseDown, movement to OnHover.
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags) override;

  int64_t GetColumns() const { return m_nColumns; }
  int64_t GetLayoutWidth() const { return m_nLayoutWidth; }
  int64_t GetLayoutHeight() const { return m_nLayoutHeight; }
  int64_t GetContentHeight() const { return m_nContentHeight; }
  const void* GetSelectedPen() const { return m_pSelectedPen; }
  const CDV_SwatchPenSet* GetPenSet() const { return m_pPenSet; }
  CDV_DrawContext& GetCanvas() { return m_Canvas; }

private:
  int64_t m_nColumns;
  CDV_DrawContext m_Canvas;
  int64_t m_nLayoutHeight;
  int64_t m_nLayoutWidth;
  int64_t m_nContentHeight;
  CDV_ColorPickerSwatchPaneHost* m_pPane;  // not owned
  const CDV_SwatchPenSet* m_pPenSet;       // not owned
  const void* m_pSelectedPen;              // the last clicked pen, not owned
};

// ---------------------------------------------------------------------------------------------
// The pen list
// ---------------------------------------------------------------------------------------------

class CDV_ControlColorPickerPaletteColorList : public CDV_SwatchScrollContent
{
public:
  static constexpr int64_t kRowHeight = 24;
  static constexpr uint32_t kRowFrameColor = 0xCCCCCC;
  static constexpr uint32_t kHighlightColor = 0xFFD5B5;  // red 181, green 213, blue 255

  explicit CDV_ControlColorPickerPaletteColorList(CDV_ColorPickerSwatchPaneHost* pane = nullptr);
  ~CDV_ControlColorPickerPaletteColorList() override;

  void WrapNative(CDV_NativeView view) override;
  // Line step 24, a canvas of the view's size, Render. True.
  bool OnInit() override;
  // (contentWidth, pens); 0 rows without a pen set.
  void GetContentSize(int64_t& width, int64_t& rows) override;
  void ScrollTo(int64_t x, int64_t y) override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  void Refresh(bool redraw) override;

  // Shows the set (not owned; null for none) from the top, with no pen selected.
  void SetPenSet(const CDV_SwatchPenSet* penSet);
  // Selects the pen of the row under the point (y / 24 + first visible row; x is not used).
  void OnClick(int64_t x, int64_t y);
  // False when the rectangle's width or height is below 1 or equals the canvas size; otherwise
  // a new canvas of that size, true.
  bool EnsureCanvasSize(const DV_RECT& client);
  // Renders when the canvas was made anew, then copies the visible block into the kept context.
  void Paint();
  bool CreateCanvas(int64_t width, int64_t height);
  // Draws the visible rows (see the .cpp).
  void Render();

  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;

  int64_t GetContentWidth() const { return m_nContentWidth; }
  const void* GetSelectedPen() const { return m_pSelectedPen; }
  CDV_DrawContext& GetCanvas() { return m_Canvas; }

private:
  CDV_DrawContext m_Canvas;
  int64_t m_nContentWidth;
  CDV_ColorPickerSwatchPaneHost* m_pPane;  // not owned
  const CDV_SwatchPenSet* m_pPenSet;       // not owned
  const void* m_pSelectedPen;              // the highlighted row's pen, not owned
  int64_t m_nSelectedPenId;                // its id
};

// ---------------------------------------------------------------------------------------------
// Colour boxes
// ---------------------------------------------------------------------------------------------

class CDV_ControlColorPickerColorBox : public CDV_Control, public CDV_CustomViewEvents
{
public:
  static constexpr uint32_t kShadeColor = 0x888888;

  explicit CDV_ControlColorPickerColorBox(CDV_ColorPickerDialogHost* dialog = nullptr);
  ~CDV_ControlColorPickerColorBox() override;

  // Wraps the box view in its peer.
  void WrapNative(CDV_NativeView view) override;
  // Keeps the context, Render, Paint, forgets the context.
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // ---- added virtual operations, in order

  // Copies the colour and redraws.
  virtual void SetColor(const CDV_Color& color);
  // Makes the box's colour the dialog's current colour.
  virtual void OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  // Draws the canvas into the kept context at the view's size.
  virtual void Paint();
  // A canvas of the client size (made anew when the size changed), filled with the colour;
  // line width 2: white (0, 0)-(w, 0)-(w, h), grey 0x888888 (0, 0)-(0, h)-(w, h).
  virtual void Render();
  // The canvas at the size (kind 2).
  virtual bool CreateCanvas(int64_t width, int64_t height);

  // CDV_CustomViewEvents: presses go to OnMouseDown.
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;

  const CDV_Color& GetColor() const { return m_Color; }
  CDV_DrawContext& GetCanvas() { return m_Canvas; }
  CDV_ColorPickerDialogHost* GetDialogHost() const { return m_pDialogHost; }

protected:
  // Re-creates the canvas at the client size when that differs; whether a canvas of a usable
  // size exists afterwards.
  bool FitCanvasToClient();
  // The colour packed for filling (CDV_Color::ToARGB).
  uint32_t PackedColor() const;

  CDV_DrawContext m_Canvas;
  CDV_Color m_Color;
  CDV_ColorPickerDialogHost* m_pDialogHost;  // not owned
  CDV_NativeGraphicsContext m_pDrawingContext;
};

class CDV_ControlColorPickerColorBoxCustom : public CDV_ControlColorPickerColorBox
{
public:
  static constexpr uint32_t kSelectedFrameColor = 0xFF0000;  // blue

  // Custom box number `index` (the dialog makes 16, numbered 1 to 16), not selected.
  CDV_ControlColorPickerColorBoxCustom(int64_t index, CDV_ColorPickerDialogHost* dialog);
  ~CDV_ControlColorPickerColorBoxCustom() override;

  // Makes the box's colour the dialog's current colour, then asks the dialog to select it.
  void OnMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  // The plain look, or when selected: line width 5, grey (0, 0)-(w, 0)-(w, h), white
  // (0, 0)-(0, h)-(w, h), then line width 3 and blue around the whole box.
  void Render() override;

  // Stores the flag and redraws.
  virtual void SetSelected(bool selected);

  bool IsSelected() const { return m_bSelected != 0; }
  int64_t GetIndex() const { return m_nIndex; }

private:
  uint8_t m_bSelected;
  int64_t m_nIndex;
};

// Scrolled custom content: a scroll-view control and the base of the custom-drawn contents it
// shows.
//
// The scroll view counts vertically in line steps: a content whose rows are 32 pixels high sets
// the vertical line step to 32, answers its height in rows from GetContentSize, and reads the
// first visible row from GetScrollOffset. Horizontal positions are pixels.
//
// With a native peer the scroll view drives a native scroll area; without one (plain tests, or
// before the window exists) it keeps the visible size and the position itself, with the same
// clamping, so that the contents behave alike either way. Main thread only.
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"

class CDV_ControlScrollViewContent;
class CDV_DrawContext;

// Peer class name of the scroll view (registered by the window layer).
inline constexpr const char* kDV_PeerClassScrollView = "CDVNS_ControlScrollView_Impl";

// The native peer of a scroll view. Positions and sizes are pixels.
class CDVNS_ControlScrollView_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlScrollView_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}
  CDVNS_ControlScrollView_Impl* AsScrollViewPeer() override { return this; }

  // The visible part's size; false without a view.
  virtual bool GetVisibleSize(int64_t& width, int64_t& height) = 0;
  virtual void GetScrollPos(int64_t& x, int64_t& y) = 0;
  // Scrolls to the position (the native side keeps it within its range).
  virtual void ScrollTo(int64_t x, int64_t y) = 0;
  // Sizes the document view: per axis the larger of the size and the visible size.
  virtual void FitDocument(int64_t width, int64_t height) = 0;
  // Makes the content's view the document view; false when either view is missing.
  virtual bool AdoptContent(CDV_NativeView content) = 0;
  // One click on the vertical scroller moves this many pixels.
  virtual void SetVerticalLineStep(int64_t step) = 0;
};

class CDV_ControlScrollView : public CDV_Control
{
public:
  CDV_ControlScrollView();
  ~CDV_ControlScrollView() override;

  // Wraps a scroll area in the scroll-view peer.
  void WrapNative(CDV_NativeView view) override;
  // The content's size in pixels (its height in rows times the line step).
  void GetContentSize(int64_t& width, int64_t& height) override;

  // Stores the content (not owned; null for none) and makes its view the document view.
  virtual void SetContent(CDV_ControlScrollViewContent* content);
  // (0, 0, visible width, visible height).
  virtual void GetVisibleRect(DV_RECT& rect);
  // Clamps to 0 .. the range (x in pixels, y in line steps), scrolls, then the content's
  // Refresh(false) and Redraw.
  virtual void ScrollToClamped(int64_t x, int64_t y);
  // Sizes the document view to the content.
  virtual void FitDocumentView();
  // The position: x in pixels, y in line steps (the pending position while a scroll is under
  // way).
  virtual void GetScrollOffset(int64_t& x, int64_t& y);
  // Fits the document view, then as ScrollToClamped.
  virtual void SetScrollOffset(int64_t x, int64_t y);
  // Calls the content's OnViewResized.
  virtual void NotifyContentResized();

  void SetVerticalLineStep(int64_t step);
  int64_t GetVerticalLineStep() const { return m_nLineStepY; }
  // The visible size used while there is no native view.
  void SetDetachedVisibleSize(int64_t width, int64_t height);
  // The scrollable range: x in pixels, y in line steps.
  void GetScrollRange(int64_t& x, int64_t& y);
  CDV_ControlScrollViewContent* GetContent() const { return m_pContent; }

private:
  CDVNS_ControlScrollView_Impl* Peer() const;
  void GetVisibleSize(int64_t& width, int64_t& height);

  CDV_ControlScrollViewContent* m_pContent = nullptr;  // not owned
  int64_t m_nLineStepY = 1;
  int64_t m_nDetachedWidth = 0;
  int64_t m_nDetachedHeight = 0;
  int64_t m_nDetachedX = 0;  // pixels
  int64_t m_nDetachedY = 0;
  bool m_bPending = false;   // a scroll is under way: m_nPending... hold its target
  int64_t m_nPendingX = 0;
  int64_t m_nPendingY = 0;
};

// The base of custom-drawn scrolled content. Mouse events from its native view reach the
// OnView... handlers with the point relative to the visible area's top-left corner.
class CDV_ControlScrollViewContent : public CDV_Control, public CDV_CustomViewEvents
{
public:
  CDV_ControlScrollViewContent();
  ~CDV_ControlScrollViewContent() override;

  // Stores the scroll view (not owned) and has it adopt this content.
  virtual void AttachScrollView(CDV_ControlScrollView* scrollView);
  // The visible size as (0, 0, w, h); the client rectangle without a scroll view.
  virtual void GetVisibleRect(DV_RECT& rect);
  // The scroll view's offset (x pixels, y line steps); (0, 0) without one.
  virtual void GetScrollOffset(int64_t& x, int64_t& y);
  // Scrolls the scroll view there (clamped); nothing without one.
  virtual void ScrollTo(int64_t x, int64_t y);
  // Nothing in the base.
  virtual void Refresh(bool redraw);
  virtual void OnViewResized();

  CDV_ControlScrollView* GetScrollView() const { return m_pScrollView; }

protected:
  // Puts a surface that holds the visible part into the view (the whole scrollable document) at
  // the scroll position; nothing without a context or a surface.
  void DrawVisibleSurface(CDV_NativeGraphicsContext context, CDV_DrawContext* surface);

  CDV_ControlScrollView* m_pScrollView = nullptr;  // not owned
};

// The split bar: a draggable bar between two panes, and the interface of its native peer.
//
// `CDV_ControlSplitBar` draws itself from eight images of the program's resources (a bar and a
// grip, the ridges, for each orientation, each also in a disabled form), turns the presses, drags
// and releases of its native view into the drag protocol BeginDrag, Drag (which calls OnDrag
// while dragging) and EndDrag, and keeps a rectangle of limits within which subclasses move it.
// The main window's side-bar splitters derive from it and move their panes in OnDrag.
//
// The native view reports the pointer in window coordinates (top-left origin, y down) with the
// modifier flags of CDV_UiTypes.h; a double click starts no drag.
#pragma once

#include <array>
#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_Control.h"

class CDVNS_Dialog_Impl;
class CDV_ControlSplitBar;

// Peer class name of the split bar (registered by the window layer).
inline constexpr const char* kDV_PeerClassSplitBar = "CDVNS_ControlSplitBar_Impl";

// The split bar's images, in load order.
inline constexpr const char* kDV_SplitBarImageNames[8] = {
    "HSplitter.png",         "VSplitter.png",         "HRidges.png",         "VRidges.png",
    "HSplitterDisabled.png", "VSplitterDisabled.png", "HRidgesDisabled.png", "VRidgesDisabled.png",
};

// The native peer of a split bar (implemented by the window layer); its view is a
// `CDVNS_NSSplitBarView`.
class CDVNS_ControlSplitBar_Impl : public CDVNS_Control_Impl
{
public:
  // A peer of the bar (the control must be a split bar or null).
  explicit CDVNS_ControlSplitBar_Impl(CDV_Control* control);
  // A view the peer made and that no parent holds goes with the peer.
  ~CDVNS_ControlSplitBar_Impl() override;

  // Keeps a split-bar view and gives it the bar; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // A new split-bar view with the frame (inside `parent` when given), given the bar; whether it
  // was made.
  bool CreateView(const DV_RECT& frame, CDV_NativeView parent) override;
  // Switches the view's handling of the mouse on or off.
  void Enable(bool enable) override;

  CDV_ControlSplitBar* GetSplitBar() const { return m_pSplitBar; }

protected:
  CDV_ControlSplitBar* m_pSplitBar;
  bool m_bOwnsView;
};

class CDV_ControlSplitBar : public CDV_Control
{
public:
  // Orientation 1 uses the vertical images, any other value the horizontal ones. Thickness 7,
  // limits and drag start 0, not dragging.
  explicit CDV_ControlSplitBar(int32_t orientation = 0);
  ~CDV_ControlSplitBar() override;

  // Loads the eight images (kDV_SplitBarImageNames) from the resources folder; stops at the first
  // that is missing or does not decode and answers false. With all eight the thickness becomes
  // the width of "VSplitter.png".
  bool OnInit() override;

  // ---- added virtual operations, in order

  // Makes a split-bar peer and its view with the frame and hands the view to the dialog's peer
  // (its AddControlView); true.
  virtual bool CreateInDialog(const DV_RECT& frame, CDVNS_Dialog_Impl* dialogPeer);
  // With a null parent: nothing, true. Otherwise as CreateInDialog, the view going into the
  // parent control's view (AddSubview); true.
  virtual bool CreateInControl(const DV_RECT& frame, CDVNS_Control_Impl* parentPeer);
  // Stores the drag start and starts dragging; true.
  virtual bool BeginDrag(int64_t x, int64_t y);
  // While dragging: OnDrag with the same arguments. 0.
  virtual int64_t Drag(int64_t x, int64_t y, uint64_t modifiers);
  // Stops dragging; 0.
  virtual int64_t EndDrag(int64_t x, int64_t y, uint64_t modifiers);
  // Nothing in the base; subclasses move the bar and the panes, keeping x minus the drag start's
  // x within the left and right limits.
  virtual void OnDrag(int64_t x, int64_t y, uint64_t modifiers);

  // ---- non-virtual operations

  // The left and right limits.
  void SetRangeH(int64_t minimum, int64_t maximum);
  // The top and bottom limits.
  void SetRangeV(int64_t minimum, int64_t maximum);
  // Draws the bar image of the orientation stretched over (0, 0, width, height) of the bar's
  // frame, then the ridges image at its own size centred on the bar. The disabled images are not
  // drawn. 0.
  int64_t DrawBackground(CDV_NativeGraphicsContext context);
  // The same into a graphics context of the drawing layer.
  void DrawBackgroundInto(CDV_CGContext& context, int64_t width, int64_t height);

  int64_t GetThickness() const { return m_nThickness; }
  bool IsDragging() const { return m_bDragging != 0; }
  int32_t GetOrientation() const { return m_nOrientation; }
  // Left, top, right and bottom limits.
  const DV_RECT& GetLimits() const { return m_Limits; }
  int64_t GetDragStartX() const { return m_nDragStartX; }
  int64_t GetDragStartY() const { return m_nDragStartY; }
  // The image at a load-order index, or null before OnInit loaded it.
  const CDV_CGImage* GetImage(int index) const;

protected:
  // Makes the peer and its view; false when the window layer cannot make them.
  bool CreatePeerAndView(const DV_RECT& frame);

  std::array<CDV_CGImageRef, 8> m_Images;
  int64_t m_nReserved;
  int64_t m_nThickness;
  int64_t m_nReserved2[2];
  uint8_t m_bDragging;
  int32_t m_nOrientation;
  DV_RECT m_Limits;
  int64_t m_nDragStartX;
  int64_t m_nDragStartY;
};

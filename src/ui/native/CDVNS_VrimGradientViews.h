// The native views of the gradient editor and of the line-style preview.
//
// The gradient strip (and the gradient window's large preview) and the line-style preview are
// flipped views that paint by calling their control's OnDraw and take no mouse events. The
// preset list is the document view of a scroll view: it paints the same way and passes presses
// on with the point relative to the visible area's top-left corner, taking the focus first. The
// stop slider's view is the toolkit's (CDVNS_VrimControlFillGradientSliderNSView).
#pragma once

#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_ScrollViews.h"

inline constexpr const char* kVrimFillGradientViewClass = "CDVNS_VrimControlFillGradientNSView";
inline constexpr const char* kVrimFillGradientPeerClass = "CDVNS_VrimControlFillGradientNSViewControl_Impl";
inline constexpr const char* kVrimGradientPresetsViewClass = "CDVNS_VrimControlGradientPresetsNSView";
inline constexpr const char* kVrimGradientPresetsPeerClass = "CDVNS_VrimControlGradientPresetsNSViewControl_Impl";
inline constexpr const char* kVrimLineStylePreviewViewClass = "CDVNS_VrimLineStylePreviewNSView";
inline constexpr const char* kVrimLineStylePreviewPeerClass = "CDVNS_VrimLineStylePreviewNSViewControl_Impl";

class CDVNS_VrimControlFillGradientNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlFillGradientNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimControlFillGradientNSView() override;
};

class CDVNS_VrimLineStylePreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimLineStylePreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimLineStylePreviewNSView() override;
};

class CDVNS_VrimControlGradientPresetsNSView : public CDVNS_NSScrollContentView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlGradientPresetsNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimControlGradientPresetsNSView() override;

  bool isFlipped() const { return true; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

class CDVNS_VrimControlFillGradientNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimControlFillGradientNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimControlFillGradientNSViewControl_Impl() override;
};

class CDVNS_VrimControlGradientPresetsNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimControlGradientPresetsNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimControlGradientPresetsNSViewControl_Impl() override;
};

class CDVNS_VrimLineStylePreviewNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimLineStylePreviewNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimLineStylePreviewNSViewControl_Impl() override;
};

// Registers the three view classes with the layout loader and their peers with the peer
// registry.
void RegisterGradientViewPeers();

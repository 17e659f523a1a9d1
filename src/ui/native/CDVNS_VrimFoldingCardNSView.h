// The OpenGL view of the folding card's preview: a QOpenGLWidget asking for an OpenGL 3.3 core
// context (depth 24, alpha 8) that hands set-up, drawing, resizing, the mouse and the wheel to
// the control it is bound to (CDV_OpenGLViewEvents). A set-up that throws, or a context that
// cannot be made, is reported to the control and never leaves the view.
#pragma once

#include <QtOpenGLWidgets/QOpenGLWidget>

#include "ui/CDV_OpenGLViewEvents.h"
#include "ui/native/CDVNS_CustomView.h"

inline constexpr const char* kVrimFoldingCardViewClass = "CDVNS_VrimFoldingCardNSView";

class CDVNS_VrimFoldingCardNSView : public QOpenGLWidget
{
  Q_OBJECT

public:
  explicit CDVNS_VrimFoldingCardNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimFoldingCardNSView() override;

  bool isFlipped() const { return false; }
  // Whether set-up ran and succeeded.
  bool IsSetUp() const { return m_bSetUp; }

protected:
  void initializeGL() override;
  void paintGL() override;
  void resizeGL(int width, int height) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  CDV_OpenGLViewEvents* Events() const;
  void ReportFailure(const char* message);
  void ReleaseGL();

  bool m_bSetUp = false;
  bool m_bFailed = false;
};

// The peer of the preview control.
class CDVNS_VrimFoldingCardPreviewNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimFoldingCardPreviewNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimFoldingCardPreviewNSViewControl_Impl() override;
};

// Registers the view class and the preview's peer class (the card library declares the window
// controller, `DeclareFoldingCardPreviewWindow`).
void RegisterFoldingCardPreviewPeers();

// The native side of the trace window: the flipped views of the trace preview and the trace
// palette (each copies its control's off-screen buffer and passes the mouse on with the point
// relative to the visible area), and the window controller that hands out the window's special
// views by tag and joins the two views to their scroll views.
#pragma once

#include <QtCore/QPointer>

#include <cstdint>

#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_ScrollViews.h"
#include "ui/native/CDVNS_VrimCutLists.h"

// Paints through its control as the scrolled lists do; the mouse is passed on below.
class CDVNS_VrimAutotraceScrolledView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimAutotraceScrolledView(QWidget* parent = nullptr);
  ~CDVNS_VrimAutotraceScrolledView() override;
};

// The preview: presses, releases, drags and plain moves reach the control with the modifier
// flags; leaving the view restores the arrow cursor.
class CDVNS_VrimAutotracePreviewNSView : public CDVNS_VrimAutotraceScrolledView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimAutotracePreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimAutotracePreviewNSView() override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

// The palette: only presses reach the control, without modifier flags.
class CDVNS_VrimAutotracePaletteNSView : public CDVNS_VrimAutotraceScrolledView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimAutotracePaletteNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimAutotracePaletteNSView() override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The controller of the layout "CDVNS_VrimAutotraceWindowController".
class CDVNS_VrimAutotraceWindowController : public CDVNS_WindowController
{
  Q_OBJECT

public:
  CDVNS_VrimAutotraceWindowController(const QString& className, QWidget* layout);
  ~CDVNS_VrimAutotraceWindowController() override;

  // "uAui", "uPls", "uPlv", "uPrs" and "uPrv" give the special views; other tags the view
  // with that tag.
  QWidget* GetNativeControl(int64_t id) override;
  void windowDidLoad() override;
  void OnWindowWillClose() override;
  // How often the window became active. The first time a dialog that takes
  // CDV_DialogFirstActivation is told.
  int32_t GetBecomeKeyCount() const { return m_BecomeKeyCount; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ScrollViewBoundsChanged(CDVNS_NSScrollView* scrollView);
  CDVNS_NSScrollView* ScrollViewByTag(int64_t id);

  int32_t m_BecomeKeyCount = 0;
};

// Registers the two view classes, their peers and the window controller class, under the layout
// name the tracing window gives it.
void RegisterAutotraceWindowPeers(const char* controllerClass);

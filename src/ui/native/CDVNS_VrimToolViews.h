// The native views of the tools panel, the tool popup and the footer: the tool button view
// (`CDVNS_VrimToolNSButton`) with its peer, the panel's and footer's backgrounds, the popup's
// row view, their controllers, and the tool pictures, which the program paints itself.
#pragma once

#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_VrimToolButtonEvents.h"
#include "ui/native/CDVNS_Controllers.h"

class QToolButton;

class QPalette;

// The picture of that name (the tool, overlay, node and footer button pictures) at a side of
// `size` pixels; a null image for an unknown name.
QImage ToolPicture(const QString& name, int size);
// Whether the palette is a dark one (its window colour is darker than middle grey).
bool IsDarkToolPalette(const QPalette& palette);

class CDVNS_VrimToolNSButton : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_VrimToolNSButton(QWidget* parent = nullptr);
  ~CDVNS_VrimToolNSButton() override;

  // The hold delay before a held button opens its popup (300 ms unless tests change it).
  static void SetHoldDelay(int milliseconds);
  static int GetHoldDelay();

  // The picture shown; false (nothing changes) for an unknown name.
  bool SetIcon(const QString& name);
  const QString& GetIconName() const { return m_strIcon; }
  bool IsMouseOver() const { return m_bMouseOver; }
  bool IsHoldTimerActive() const { return m_HoldTimer.isActive(); }
  // The button the view is bound to, or null.
  CDV_VrimToolButtonEvents* GetButton() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  void OnMouseDownTimer();

  bool m_bMouseOver = false;
  QString m_strIcon;
  QTimer m_HoldTimer;
};

// The peer of a tool button's view.
class CDVNS_VrimToolButton_Impl : public CDVNS_Control_Impl, public CDV_VrimToolButtonPeer
{
public:
  explicit CDVNS_VrimToolButton_Impl(CDV_Control* control);
  ~CDVNS_VrimToolButton_Impl() override;
  bool AttachView(CDV_NativeView view) override;
  bool SetIcon(const char* name) override;
  bool GetScreenFrame(DV_RECT& rect) override;
};

// A bar's background: grey 204 (51 in a dark palette) with a lighter edge along the top and
// left and a darker one along the bottom and right.
class CDVNS_VrimBarBackgroundView : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_VrimBarBackgroundView(QWidget* parent = nullptr, bool followsDarkMode = true);
  // Whether the background turns dark with a dark palette (the footer's does, the panel's not).
  void SetFollowsDarkMode(bool follows) { m_bFollowsDarkMode = follows; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool m_bFollowsDarkMode;
};

// The tools panel's background: when the window leaves it less height than its buttons need, the
// buttons scroll (the wheel over the panel, or the arrows that show at its top and bottom edges)
// so that every tool stays in reach.
class CDVNS_VrimToolsPanelNSView : public CDVNS_VrimBarBackgroundView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimToolsPanelNSView(QWidget* parent = nullptr);
  // How far the buttons are scrolled up (pixels) and how far they can be.
  int GetScrollOffset() const { return m_nOffset; }
  int GetScrollRange() const;
  // Scrolls the buttons up by `pixels` (down for a negative value), within the range.
  void ScrollBy(int pixels);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void childEvent(QChildEvent* event) override;

private:
  // The bottom of the lowest button at no scroll.
  int ContentBottom() const;
  void Place(int offset);
  void UpdateArrows();
  bool IsArrow(const QWidget* widget) const;

  int m_nOffset = 0;  // the scroll
  int m_nShift = 0;   // how far the buttons stand below their places in the layout
  QToolButton* m_pUp = nullptr;
  QToolButton* m_pDown = nullptr;
};

// The tools panel's view controller: the 17 button views by their ids, nothing for any other id.
class CDVNS_VrimToolsPanelViewController : public CDVNS_LayoutViewController
{
  Q_OBJECT

public:
  using CDVNS_LayoutViewController::CDVNS_LayoutViewController;
  QWidget* GetNativeControl(int64_t id) override;
};

// The tool popup's row view: draws the rows and reports presses, moves and releases.
class CDVNS_VrimToolExtrasNSView : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_VrimToolExtrasNSView(QWidget* parent = nullptr);
  void SetController(CDVNS_ControllerBase* controller) { m_pController = controller; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  CDV_Dialog* Dialog() const;
  CDVNS_ControllerBase* m_pController = nullptr;
};

// The tool popup's window controller: a frameless pop-up window filled by the row view.
class CDVNS_VrimToolExtrasWindowController : public CDVNS_WindowController
{
  Q_OBJECT

public:
  using CDVNS_WindowController::CDVNS_WindowController;
  void windowDidLoad() override;
};

// The bridges of the tools panel's, the footer's and the sections' view controllers (panes) and
// of the tool popup's window controller.
class CDVNS_VrimToolsPanelViewController_Impl : public CDVNS_Dialog_Impl
{
public:
  using CDVNS_Dialog_Impl::CDVNS_Dialog_Impl;
};
class CDV_VrimFooterViewController_Impl : public CDVNS_Dialog_Impl
{
public:
  using CDVNS_Dialog_Impl::CDVNS_Dialog_Impl;
};
class CDV_VrimFooterSectionViewController_Impl : public CDVNS_Dialog_Impl
{
public:
  using CDVNS_Dialog_Impl::CDVNS_Dialog_Impl;
};
class CDVNS_VrimToolExtrasWindowController_Impl : public CDVNS_Window_Impl
{
public:
  using CDVNS_Window_Impl::CDVNS_Window_Impl;
};

// Puts `view` in the place of the layout's placeholder with the tag below `root`: same parent,
// frame and tag; the placeholder goes. False when there is no placeholder.
bool ReplacePlaceholderView(QWidget* root, int64_t tag, QWidget* view);

// Registers the views, peers and controllers of the tools panel, the tool popup and the footer;
// the panel's and the popup's controllers under the layout names the workspace gives them.
void RegisterToolViewClasses(const char* toolsPanelController, const char* toolExtrasController);

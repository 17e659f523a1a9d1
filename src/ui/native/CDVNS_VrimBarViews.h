// The native views of the main window's bars: the quick bar's background and icon buttons, the
// page and project bars' strips, and the menu button with its peer.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include "ui/native/CDVNS_CustomView.h"

class QMenu;
class CDV_VrimMenuButton;

// A picture of the program by name; a name ending ".icns" takes the PNG picture of the same base
// name first. Null when there is none.
QImage LoadBarImage(const char* name);

// The quick bar's background: grey 0.7 (0.4 in a dark scheme) with a mid-grey bottom and left
// edge and a dark top and right edge.
class CDVNS_VrimQuickbarView : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_VrimQuickbarView(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
};

// A quick-bar button: its icon (kept in proportion on a button wider than 50, drawn at 0.3
// opacity while off) over the hover picture while the pointer is over an enabled button.
class CDVNS_VrimQuickbarNSButton : public QPushButton
{
  Q_OBJECT

public:
  explicit CDVNS_VrimQuickbarNSButton(QWidget* parent = nullptr);

  // The icon of that name; false (no icon) when there is none.
  bool SetIcon(const char* name);
  bool IsMouseOver() const { return m_bMouseOver; }
  bool HasIcon() const { return !m_ImageNormal.isNull(); }
  // Where the icon lands in the button's bounds.
  QRectF IconRect() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  QImage m_ImageHover;
  QImage m_ImageNormal;
  bool m_bMouseOver = false;
};

// The page and project bars: presses, releases, drags and double clicks go to the strip.
class CDVNS_VrimPageBarNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimPageBarNSView(QWidget* parent = nullptr);

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class CDVNS_VrimProjectBarNSView : public CDVNS_VrimPageBarNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimProjectBarNSView(QWidget* parent = nullptr);
};

// The menu button: a small button with the menu picture that pops its menu up; the owner's
// update callback runs just before the menu shows.
class CDVNS_VrimMenuNSButton : public QToolButton, public CDVNS_CPPControlHolder
{
  Q_OBJECT

public:
  explicit CDVNS_VrimMenuNSButton(QWidget* parent = nullptr);

  void SetCPPControl(CDV_Control* control) override;
  CDV_VrimMenuButton* GetCPPControl() const;
  // The button's own menu (made with the button).
  QMenu* GetOwnMenu() const { return m_pOwnMenu; }
  // Shows this menu in place of its own (null: its own again).
  void UseMenu(QMenu* menu);

protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  void OnAboutToShow();

  QMenu* m_pOwnMenu;
  QImage m_ImageNormal;
  QImage m_ImageHover;
  bool m_bMouseOver = false;
};

// Registers the bars' peers and view classes.
void RegisterVrimBarPeers();

/*
 * Draws the main window's bars and joins their native views to the program's controls. A view is
 * painted and tracked here, while its peer binds it to a control and turns control calls into
 * button or menu calls. Pictures come from LoadBarImage, which gives a null image on failure, so
 * painting tests for null first. The menu button starts on a menu of its own and can be switched
 * to another, and its update handler hangs on whichever one is shown. RegisterVrimBarPeers has to
 * run before a layout or control asks for one of these classes by name.
 */
#include "ui/native/CDVNS_VrimBarViews.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include <string>

#include "foundation/CDV_Path.h"
#include "ui/CDVNS_ControlButton_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_VrimMenuButton.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "ui/native/CDVNS_NativeViews.h"

namespace {

// Peer class names the workspace asks for (see workspace/CDV_VrimQuickbarUI.h and
// workspace/CDV_VrimControlPageBar.h).
constexpr const char* kQuickbarButtonPeer = "CDVNS_VrimQuickbarButton_Impl";
constexpr const char* kPageBarPeer = "CDVNS_VrimPageBarNSViewControl_Impl";
constexpr const char* kProjectBarPeer = "CDVNS_VrimProjectBarNSViewControl_Impl";

// Gives a null image for an empty name, for a name the bundle does not have and for a file Qt
// cannot read, so callers need only test isNull().
QImage LoadImageFile(const std::string& name)
{
  CDV_Path path;
  if (name.empty() || !path.SetToBundleResource(name.c_str()))
    return QImage();
  return QImage(QString::fromStdString(path.GetPathString()));
}

// Asks the status bar view's own test, so both bars change over at the same palette. The palette
// is read at each paint and nothing is cached.
bool IsDark(const QWidget* widget)
{
  return CDVNS_VrimStatusBarView::IsDarkPalette(widget->palette());
}

// The level runs from 0 for black to 1 for white.
QColor GreyF(double level)
{
  return QColor::fromRgbF(static_cast<float>(level), static_cast<float>(level), static_cast<float>(level));
}

// The quick-bar button's peer: icons go to the button's own drawing.
class CDVNS_VrimQuickbarButton_Impl : public CDVNS_ControlButton_Impl
{
public:
  explicit CDVNS_VrimQuickbarButton_Impl(CDV_Control* control) : CDVNS_ControlButton_Impl(control) {}

  // Takes any view that is not null. Its class is tested later, in SetTitle and SetIcon, so a view
  // of another kind still binds.
  bool AttachView(CDV_NativeView view) override
  {
    if (view == nullptr)
      return false;
    return BindView(view);
  }
  bool SetImageName(const char* name) override { return SetIcon(name); }
  bool SetTitle(const char* text)
  {
    auto* button = qobject_cast<QAbstractButton*>(AsWidget(GetView()));
    if (button == nullptr)
      return false;
    button->setText(QString::fromUtf8(text != nullptr ? text : ""));
    return true;
  }
  // The bar's own button keeps the icon itself and scales it when painting. Another kind of button
  // gets its icon through the general helper.
  bool SetIcon(const char* name)
  {
    if (auto* button = qobject_cast<CDVNS_VrimQuickbarNSButton*>(AsWidget(GetView())))
      return button->SetIcon(name);
    return SetButtonIconNamed(GetView(), name);
  }
};

// The menu button's peer over the native button and its menu.
class CDVNS_VrimMenuButtonQt_Impl : public CDVNS_VrimMenuButton_Impl
{
public:
  explicit CDVNS_VrimMenuButtonQt_Impl(CDV_Control* control) : CDVNS_VrimMenuButton_Impl(control) {}

  // Accepts only the native menu button, because every later call relies on Button() finding that
  // class. SetCPPControl comes before the binding and gets the control directly, since the view
  // cannot be relied on to find its control yet.
  bool AttachView(CDV_NativeView view) override
  {
    auto* button = qobject_cast<CDVNS_VrimMenuNSButton*>(AsWidget(view));
    if (button == nullptr)
      return false;
    button->SetCPPControl(m_pControl);
    return BindView(view);
  }
  // Attaches the program's menu to the button's own QMenu, so items added through the menu land in
  // what the button pops up. It needs an attached view first. m_pMenu changes only on success, so
  // a failed call leaves the earlier menu in use.
  bool BindMenu(CDV_Menu* menu) override
  {
    QMenu* own = Button() != nullptr ? Button()->GetOwnMenu() : nullptr;
    if (menu == nullptr || own == nullptr || !menu->AttachNativeMenu(AsNativeMenu(own)))
      return false;
    m_pMenu = menu;
    return true;
  }
  // Changes only what pops up: m_pMenu stays, so the item methods below still act on the bound
  // menu. The handle must really be a QMenu, as the cast does not check it. Null brings the
  // button's own menu back.
  void UsePopupMenu(CDV_NativeMenu menu) override
  {
    if (Button() != nullptr)
      Button()->UseMenu(reinterpret_cast<QMenu*>(menu));
  }
  // Until BindMenu has succeeded there is no menu, and the item methods answer 0, -1 or false
  // instead of failing.
  int64_t GetItemCount() override { return m_pMenu != nullptr ? m_pMenu->GetItemCount() : 0; }
  int64_t IndexOfItem(int64_t tag) override { return m_pMenu != nullptr ? m_pMenu->IndexOfCommand(tag) : -1; }
  bool RemoveItem(int64_t key, bool byIndex) override { return m_pMenu != nullptr && m_pMenu->RemoveItem(key, byIndex); }
  bool RemoveAllItems() override { return m_pMenu != nullptr && m_pMenu->RemoveAllItems(); }
  bool RemoveFirstItem() override { return GetItemCount() > 0 && m_pMenu->RemoveItem(0, true); }
  // The count is tested first so that an empty menu never yields index -1. With three items, index
  // 2 is removed.
  bool RemoveLastItem() override { return GetItemCount() > 0 && m_pMenu->RemoveItem(GetItemCount() - 1, true); }
  bool InsertItem(int64_t index, int64_t tag, const char* title) override
  {
    return m_pMenu != nullptr && m_pMenu->InsertItem(index, tag, title);
  }
  bool AddItem(int64_t tag, const char* title) override { return m_pMenu != nullptr && m_pMenu->AppendItem(tag, title); }
  bool InsertSeparator(int64_t index) override { return m_pMenu != nullptr && m_pMenu->InsertSeparator(index); }
  bool AddSeparator() override { return m_pMenu != nullptr && m_pMenu->AppendSeparator(); }
  bool SetItemTitle(const char* title, int64_t key, bool byIndex) override
  {
    return m_pMenu != nullptr && m_pMenu->SetItemText(title, key, byIndex);
  }
  bool EnableItem(int64_t key, bool byIndex, bool enable) override
  {
    return m_pMenu != nullptr && m_pMenu->EnableItem(key, byIndex, enable);
  }
  bool IsItemEnabled(int64_t key, bool byIndex) override { return m_pMenu != nullptr && m_pMenu->IsItemEnabled(key, byIndex); }
  bool CheckItem(int64_t key, bool byIndex, bool on) override
  {
    return m_pMenu != nullptr && m_pMenu->CheckItem(key, byIndex, on);
  }
  bool UncheckAll() override
  {
    if (m_pMenu == nullptr)
      return false;
    m_pMenu->UncheckAll();
    return true;
  }
  bool IsItemChecked(int64_t key, bool byIndex) override { return m_pMenu != nullptr && m_pMenu->IsItemChecked(key, byIndex); }

private:
  // Looked up afresh at each call, and null before a view is attached.
  CDVNS_VrimMenuNSButton* Button() const { return qobject_cast<CDVNS_VrimMenuNSButton*>(AsWidget(GetView())); }

  // Borrowed: this peer never deletes it, so the menu must outlive its use here.
  CDV_Menu* m_pMenu = nullptr;
};

}  // namespace

// Tries names in a fixed order. "menu.icns" is looked for as "menu.png" and then as "menu.icns";
// "menu" is looked for as given and then as "menu.png". A name with any other extension gets a
// single try.
QImage LoadBarImage(const char* name)
{
  if (name == nullptr || name[0] == '\0')
    return QImage();
  std::string text(name);
  const size_t dot = text.rfind('.');
  if (dot != std::string::npos && text.compare(dot, std::string::npos, ".icns") == 0)
  {
    QImage png = LoadImageFile(text.substr(0, dot) + ".png");
    if (!png.isNull())
      return png;
  }
  QImage image = LoadImageFile(text);
  if (image.isNull() && dot == std::string::npos)
    image = LoadImageFile(text + ".png");
  return image;
}

// ---------------------------------------------------------------------------------------------
// The quick bar
// ---------------------------------------------------------------------------------------------

CDVNS_VrimQuickbarView::CDVNS_VrimQuickbarView(QWidget* parent) : QWidget(parent) {}

// Paints the whole area from the current size, so a resized bar needs no stored geometry.
void CDVNS_VrimQuickbarView::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const int w = width();
  const int h = height();
  painter.fillRect(rect(), GreyF(IsDark(this) ? 0.4 : 0.7));
  painter.setPen(QPen(GreyF(0.5), 1.0));
  // Bottom and left edges mid grey, top and right edges dark.
  painter.drawLine(QPointF(w - 2, h - 1.5), QPointF(1, h - 1.5));
  // The bottom and left lines lie 1.5 inside their edges, the top and right ones 0.5. On a bar of
  // 100 by 30 that is y 28.5 and x 1.5 against y 0.5 and x 99.5.
  painter.drawLine(QPointF(1.5, h - 1), QPointF(1.5, 1));
  painter.setPen(QPen(GreyF(0.2), 1.0));
  painter.drawLine(QPointF(1, 0.5), QPointF(w - 1, 0.5));
  painter.drawLine(QPointF(w - 0.5, 1), QPointF(w - 0.5, h - 1));
}

CDVNS_VrimQuickbarNSButton::CDVNS_VrimQuickbarNSButton(QWidget* parent) : QPushButton(parent)
{
  m_ImageHover = LoadBarImage("tool_hover.icns");
  setFlat(true);
  // Without focus, a click on the bar leaves the keyboard with the widget that had it.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover, true);
}

// A failed load also replaces the old icon, so the button then shows none and HasIcon() turns
// false.
bool CDVNS_VrimQuickbarNSButton::SetIcon(const char* name)
{
  m_ImageNormal = LoadBarImage(name);
  update();
  return !m_ImageNormal.isNull();
}

// Up to a width of 50 the icon fills the button, even if that distorts it. Above that it takes the
// full width and is centred vertically: a 30 by 10 icon on a 60 by 40 button becomes 60 by 20 at y
// 10. The test for a zero width guards the division.
QRectF CDVNS_VrimQuickbarNSButton::IconRect() const
{
  QRectF bounds(rect());
  if (m_ImageNormal.isNull() || bounds.width() <= 50.0 || m_ImageNormal.width() <= 0)
    return bounds;
  const double height = m_ImageNormal.height() * bounds.width() / m_ImageNormal.width();
  return QRectF(0.0, bounds.height() * 0.5 - height * 0.5, bounds.width(), height);
}

// The base class is not called, so neither its frame nor the button's text is drawn.
void CDVNS_VrimQuickbarNSButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (m_bMouseOver && !m_ImageHover.isNull())
    painter.drawImage(QRectF(rect()), m_ImageHover);
  if (m_ImageNormal.isNull())
    return;
  // Set after the hover picture is drawn, so that only the icon fades.
  painter.setOpacity(isEnabled() ? 1.0 : 0.3);
  painter.drawImage(IconRect(), m_ImageNormal);
}

void CDVNS_VrimQuickbarNSButton::enterEvent(QEnterEvent* event)
{
  QPushButton::enterEvent(event);
  if (!isEnabled())
    return;
  m_bMouseOver = true;
  update();
}

// A disabled button skips the reset here, because changeEvent has already cleared the flag when
// the button was switched off.
void CDVNS_VrimQuickbarNSButton::leaveEvent(QEvent* event)
{
  QPushButton::leaveEvent(event);
  if (!isEnabled())
    return;
  m_bMouseOver = false;
  update();
}

// The base class goes first, so the click is handled before the highlight goes. The highlight
// returns only with the next enter event, even if the pointer has not left.
void CDVNS_VrimQuickbarNSButton::mouseReleaseEvent(QMouseEvent* event)
{
  QPushButton::mouseReleaseEvent(event);
  m_bMouseOver = false;
  update();
}

void CDVNS_VrimQuickbarNSButton::changeEvent(QEvent* event)
{
  QPushButton::changeEvent(event);
  // Covers both directions. The painting does not ask whether the button is enabled before drawing
  // the hover picture, so a flag left set would keep it visible on a disabled button.
  if (event->type() == QEvent::EnabledChange)
  {
    m_bMouseOver = false;
    update();
  }
}

// ---------------------------------------------------------------------------------------------
// The page and project bars
// ---------------------------------------------------------------------------------------------

CDVNS_VrimPageBarNSView::CDVNS_VrimPageBarNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseUpAndDrag, true, parent)
{
}

// Needs a control that implements CDV_CustomViewEvents. Otherwise Qt's default runs, which treats
// the double click as another press through mousePressEvent. The second press of a double click
// arrives here and not as a press.
void CDVNS_VrimPageBarNSView::mouseDoubleClickEvent(QMouseEvent* event)
{
  auto* events = dynamic_cast<CDV_CustomViewEvents*>(GetCPPControl());
  if (events == nullptr)
  {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  int64_t x = 0, y = 0;
  EventPoint(event, x, y);
  events->OnViewDoubleClick(x, y, EventFlags(event));
  event->accept();
}

CDVNS_VrimProjectBarNSView::CDVNS_VrimProjectBarNSView(QWidget* parent) : CDVNS_VrimPageBarNSView(parent) {}

// ---------------------------------------------------------------------------------------------
// The menu button
// ---------------------------------------------------------------------------------------------

CDVNS_VrimMenuNSButton::CDVNS_VrimMenuNSButton(QWidget* parent) : QToolButton(parent), m_pOwnMenu(new QMenu(this))
{
  // Scaled once, so painting only has to centre it. The proportions are kept: a picture of 32 by
  // 16 becomes 16 by 8.
  const QImage menuImage = LoadBarImage("menu.icns");
  if (!menuImage.isNull())
    m_ImageNormal = menuImage.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  m_ImageHover = LoadBarImage("tool_hover.icns");
  // The press itself opens the menu, with no separate click action.
  setPopupMode(QToolButton::InstantPopup);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover, true);
  // Puts the button's own menu in place and connects the update handler, so a menu button works
  // before any menu is handed over.
  UseMenu(nullptr);
}

// Does not store the control; GetCPPControl looks it up through the view. A button whose menu is
// hidden is switched off here, because paintEvent leaves it blank and a press on it must not open
// anything.
void CDVNS_VrimMenuNSButton::SetCPPControl(CDV_Control* control)
{
  auto* button = dynamic_cast<CDV_VrimMenuButton*>(control);
  if (button != nullptr && button->IsMenuHidden())
    setEnabled(false);
}

CDV_VrimMenuButton* CDVNS_VrimMenuNSButton::GetCPPControl() const
{
  return dynamic_cast<CDV_VrimMenuButton*>(ControlOfView(this));
}

// Safe to call repeatedly with the same menu. Neither setMenu nor this method takes ownership, so
// the giver must keep the menu alive while it is in use.
void CDVNS_VrimMenuNSButton::UseMenu(QMenu* menu)
{
  // Without this, choosing the same menu twice would run the update handler twice for each
  // opening, and a menu no longer shown would still trigger it.
  if (QMenu* old = this->menu())
    disconnect(old, &QMenu::aboutToShow, this, nullptr);
  QMenu* shown = menu != nullptr ? menu : m_pOwnMenu;
  // A menu handed over (a menu resource's) sends its items' commands as the main menu does,
  // unless they were wired to another road.
  if (menu != nullptr)
    RouteUnwiredMenuItemsToMainMenu(menu);
  setMenu(shown);
  connect(shown, &QMenu::aboutToShow, this, [this] { OnAboutToShow(); });
}

// Runs before the menu is on screen, so the handler can still enable, check or rename items for
// this opening.
void CDVNS_VrimMenuNSButton::OnAboutToShow()
{
  CDV_VrimMenuButton* control = GetCPPControl();
  if (control != nullptr && !control->IsMenuHidden())
    control->RunUpdateHandler();
}

void CDVNS_VrimMenuNSButton::paintEvent(QPaintEvent*)
{
  CDV_VrimMenuButton* control = GetCPPControl();
  if (control != nullptr && control->IsMenuHidden())
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (m_bMouseOver && !m_ImageHover.isNull())
    painter.drawImage(QRectF(rect()), m_ImageHover);
  if (!m_ImageNormal.isNull())
  {
    // Centred by the scaled size: a 16 by 8 picture on a 24 by 24 button lands at x 4, y 8.
    const QPointF origin((width() - m_ImageNormal.width()) / 2.0, (height() - m_ImageNormal.height()) / 2.0);
    painter.drawImage(origin, m_ImageNormal);
  }
}

void CDVNS_VrimMenuNSButton::enterEvent(QEnterEvent* event)
{
  QToolButton::enterEvent(event);
  m_bMouseOver = true;
  update();
}

void CDVNS_VrimMenuNSButton::leaveEvent(QEvent* event)
{
  QToolButton::leaveEvent(event);
  m_bMouseOver = false;
  update();
}

// ---------------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------------

void RegisterVrimBarPeers()
{
  // Each entry is a factory without captured state, run when an object of that name is needed. The
  // name must match the one the control or layout uses exactly.
  RegisterControlPeerClass(kQuickbarButtonPeer, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimQuickbarButton_Impl(control);
  });
  RegisterControlPeerClass(kPageBarPeer, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  // Both strips use the general custom-view peer under separate names, since their only addition,
  // the double click, sits in the view.
  RegisterControlPeerClass(kProjectBarPeer, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterControlPeerClass(kDV_PeerClassMenuButton, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimMenuButtonQt_Impl(control);
  });
  // The views get the given parent, which deletes them along with itself as Qt does for child
  // widgets.
  RegisterNativeViewClass("CDVNS_VrimQuickbarView", [](QWidget* parent) -> QWidget* { return new CDVNS_VrimQuickbarView(parent); });
  RegisterNativeViewClass("CDVNS_VrimQuickbarNSButton",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimQuickbarNSButton(parent); });
  RegisterNativeViewClass("CDVNS_VrimPageBarNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimPageBarNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimProjectBarNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimProjectBarNSView(parent); });
  RegisterNativeViewClass(kDV_MenuButtonViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMenuNSButton(parent); });
}

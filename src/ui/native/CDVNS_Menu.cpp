#include "ui/native/CDVNS_Menu.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>

#include <functional>
#include <string>
#include <vector>

#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "ui/CDVNS_Menu_Impl.h"
#include "ui/native/CDVNS_Native.h"

// ---------------------------------------------------------------------------------------------
// Peer anchor: lets native objects that outlive a peer find out that it is gone
// ---------------------------------------------------------------------------------------------

class CDVNS_MenuPeerAnchor : public QObject
{
public:
  explicit CDVNS_MenuPeerAnchor(CDVNS_Menu_Impl* peer) : m_pPeer(peer) {}
  CDVNS_Menu_Impl* GetPeer() const { return m_pPeer; }

private:
  CDVNS_Menu_Impl* m_pPeer;
};

struct CDVNS_Menu_Impl::NativeState
{
  QPointer<QMenu> menu;
  CDVNS_MenuPeerAnchor* anchor = nullptr;  // owned
};

struct CDVNS_MenuBar_Impl::NativeState
{
  QPointer<QMenuBar> menuBar;
};

namespace {

constexpr const char* kRoadObjectName = "CDVNS_MenuItemRoad";
constexpr const char* kRoadProperty = "dvMenuRoad";
constexpr const char* kMixedProperty = "dvMixedState";

QPointer<QMenuBar>& MainMenu()
{
  static auto* menuBar = new QPointer<QMenuBar>;  // main thread only
  return *menuBar;
}

// ---- titles: '&' marks a mnemonic in Qt, but a title given by the program is plain text

QString TitleToQt(const char* title)
{
  QString text = QString::fromUtf8(title != nullptr ? title : "");
  text.replace(QLatin1Char('&'), QLatin1String("&&"));
  return text;
}

QString TitleFromQt(const QString& text)
{
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size())
      ++i;  // "&&" is one '&'; "&x" is a mnemonic before x
    else if (text[i] == QLatin1Char('&'))
      continue;
    plain.append(text[i]);
  }
  return plain;
}

// ---- items

QAction* ItemAt(QMenu* menu, int64_t idOrIndex, bool byIndex)
{
  if (menu == nullptr)
    return nullptr;
  const QList<QAction*> items = menu->actions();
  if (byIndex) {
    if (idOrIndex < 0 || idOrIndex >= items.size())
      return nullptr;
    return items[static_cast<qsizetype>(idOrIndex)];
  }
  for (QAction* item : items) {
    int64_t tag = 0;
    if (!item->isSeparator() && GetObjectTag(item, tag) && tag == idOrIndex)
      return item;
  }
  return nullptr;
}

// Takes an item out of its menu; the menu's own items go away once the events in progress are
// done (the item may be the one whose choice is being handled).
void RemoveMenuItem(QMenu* menu, QAction* item)
{
  menu->removeAction(item);
  if (item->parent() == menu)
    item->deleteLater();
}

// Wires the item to a road: the handler runs on each choice; an earlier wiring is undone.
void Route(QAction* item, CDVNS_MenuItemRoad road, std::function<void(QAction*)> handler)
{
  if (item == nullptr)
    return;
  for (QObject* old : item->findChildren<QObject*>(QString::fromLatin1(kRoadObjectName), Qt::FindDirectChildrenOnly))
    delete old;
  item->setProperty(kRoadProperty, static_cast<int>(road));
  if (!handler)
    return;
  auto* roadObject = new QObject(item);
  roadObject->setObjectName(QString::fromLatin1(kRoadObjectName));
  QPointer<QAction> guarded(item);
  QObject::connect(item, &QAction::triggered, roadObject, [guarded, handler]() {
    if (guarded != nullptr)
      handler(guarded.data());
  });
}

void RouteToMainMenu(QAction* item)
{
  Route(item, CDVNS_MenuItemRoad::MainMenu, [](QAction* sender) { DispatchMainMenuItem(ObjectTag(sender)); });
}

void RouteToAction(QAction* item, QObject* target, const QByteArray& method)
{
  QPointer<QObject> guardedTarget(target);
  Route(item, CDVNS_MenuItemRoad::Action, [guardedTarget, method](QAction* sender) {
    if (guardedTarget == nullptr || method.isEmpty())
      return;
    QMetaObject::invokeMethod(guardedTarget.data(), method.constData(), Qt::DirectConnection,
                              Q_ARG(qint64, static_cast<qint64>(ObjectTag(sender))));
  });
}

// The context road: the top menu reports to its toolkit menu; a top menu that is not a context
// menu of the toolkit reports to the menu whose peer popped it up.
void RouteToContextMenu(QAction* item, QMenu* top, CDVNS_MenuPeerAnchor* anchor)
{
  QPointer<QMenu> guardedTop(top);
  QPointer<CDVNS_MenuPeerAnchor> guardedAnchor(anchor);
  Route(item, CDVNS_MenuItemRoad::Context, [guardedTop, guardedAnchor](QAction* sender) {
    if (auto* context = qobject_cast<CDVNS_NSMenu*>(guardedTop.data())) {
      if (context->GetCPPMenu() != nullptr) {
        context->OnMenuAction(sender);
        return;
      }
    }
    if (guardedAnchor != nullptr && guardedAnchor->GetPeer() != nullptr) {
      if (CDV_Menu* owner = guardedAnchor->GetPeer()->GetOwner())
        owner->OnMenuAction(ObjectTag(sender));
    }
  });
}

// Every item below `menu` not wired yet goes to the main-menu road.
void RouteUnwiredToMainMenu(QWidget* menu, int depth)
{
  if (menu == nullptr || depth > 32)
    return;
  for (QAction* item : menu->actions()) {
    if (item->isSeparator())
      continue;
    if (QMenu* sub = item->menu()) {
      RouteUnwiredToMainMenu(sub, depth + 1);
      continue;
    }
    if (!item->property(kRoadProperty).isValid())
      RouteToMainMenu(item);
  }
}

// Closes the open menus (a custom item's choice ends the menu session).
void CloseOpenMenus()
{
  for (int guard = 0; guard < 64; ++guard) {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr)
      break;
    popup->close();
  }
}

// ---- key equivalents of the main menu

constexpr const char* kKeyGuardName = "CDVNS_MainMenuKeyGuard";

CDVNS_MainMenuRefreshHandler& MainMenuRefresh()
{
  static auto* handler = new CDVNS_MainMenuRefreshHandler;  // main thread only
  return *handler;
}

// The menu that shows the item (its first associated menu), or null.
QMenu* MenuHolding(const QAction* item)
{
  for (QObject* object : item->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(object))
      return menu;
  }
  return nullptr;
}

QMenu* TopMenuOf(const QAction* item, const QMenuBar* bar)
{
  if (item == nullptr || bar == nullptr)
    return nullptr;
  const QList<QAction*> tops = bar->actions();
  QMenu* menu = MenuHolding(item);
  for (int depth = 0; menu != nullptr && depth < 32; ++depth) {
    if (tops.contains(menu->menuAction()))
      return menu;
    menu = MenuHolding(menu->menuAction());
  }
  return nullptr;
}

// The items under `menu` that have keys, at any depth.
void CollectKeyedItems(const QWidget* menu, QList<QAction*>& items, int depth)
{
  if (menu == nullptr || depth > 32)
    return;
  for (QAction* item : menu->actions()) {
    if (QMenu* sub = item->menu())
      CollectKeyedItems(sub, items, depth + 1);
    else if (!item->isSeparator() && !item->shortcuts().isEmpty())
      items.append(item);
  }
}

bool IsModifierKey(int key)
{
  return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_Hyper_L ||
         key == Qt::Key_Hyper_R || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

// Watches the keys of the application for the main menu it is a child of. A ShortcutOverride
// event goes to the focus before the keys of menus are matched: when the focus lies in the menu
// bar's window and no modal window is open, the top-level menus owning items of that key are
// refreshed first, so that the match sees the states the menus would show now. A key the
// platform may match in another form (Ctrl+Shift+= for Ctrl++) matches no item exactly; with
// Ctrl, Alt or Meta, or as a function key, it refreshes every menu with keys. The focus then
// answers as always (a text field claims its editing keys), and the toolkit's matching runs an
// item only when it and the submenus above it are enabled and its window is active, which it is
// not under a modal window.
class MainMenuKeyGuard : public QObject
{
public:
  explicit MainMenuKeyGuard(QMenuBar* bar) : QObject(bar), m_pBar(bar)
  {
    setObjectName(QString::fromLatin1(kKeyGuardName));
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::ShortcutOverride)
      RefreshBeforeMatch(watched, static_cast<QKeyEvent*>(event));
    return false;
  }

private:
  bool InBarWindow(QObject* watched) const
  {
    QWidget* window = m_pBar->window();
    if (auto* widget = qobject_cast<QWidget*>(watched))
      return widget->window() == window;
    if (auto* native = qobject_cast<QWindow*>(watched))
      return native == window->windowHandle();
    return false;
  }

  // A ShortcutOverride that a widget does not claim goes on to its parent, up to its window: the
  // same event, at the direct parent of the last receiver.
  bool IsPropagation(QObject* watched, const QKeyEvent* event) const
  {
    auto* widget = qobject_cast<QWidget*>(watched);
    return event == m_pLastEvent && event->timestamp() == m_nLastTimestamp && widget != nullptr &&
           m_pLastReceiver != nullptr && !m_pLastReceiver->isWindow() && m_pLastReceiver->parentWidget() == widget;
  }

  void RefreshBeforeMatch(QObject* watched, const QKeyEvent* event)
  {
    // One refresh for each key: at the event's first receiver.
    const bool propagated = IsPropagation(watched, event);
    m_pLastEvent = event;
    m_nLastTimestamp = event->timestamp();
    m_pLastReceiver = qobject_cast<QWidget*>(watched);
    if (propagated)
      return;
    const CDVNS_MainMenuRefreshHandler handler = MainMenuRefresh();
    const int key = event->key();
    if (!handler || key == 0 || key == Qt::Key_unknown || IsModifierKey(key) ||
        QApplication::activeModalWidget() != nullptr || !InBarWindow(watched))
      return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QKeyCombination chords[2] = {QKeyCombination(modifiers, Qt::Key(key)),
                                       QKeyCombination(modifiers & ~Qt::KeypadModifier, Qt::Key(key))};
    QList<QAction*> items;
    CollectKeyedItems(m_pBar, items, 0);
    QList<QMenu*> owners;
    QList<QMenu*> all;
    for (QAction* item : items) {
      QMenu* top = TopMenuOf(item, m_pBar);
      if (top == nullptr)
        continue;
      if (!all.contains(top))
        all.append(top);
      for (const QKeySequence& sequence : item->shortcuts()) {
        if (sequence.count() == 1 && (sequence[0] == chords[0] || sequence[0] == chords[1]) && !owners.contains(top))
          owners.append(top);
      }
    }
    const bool functionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    if (owners.isEmpty() && (functionKey || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))))
      owners = all;
    QPointer<QMenuBar> bar(m_pBar);
    for (QMenu* top : owners) {
      if (bar == nullptr)
        break;
      handler(top);
    }
  }

  QMenuBar* m_pBar;  // the parent
  // The last ShortcutOverride seen (compared only, never used) and its receiver.
  const QKeyEvent* m_pLastEvent = nullptr;
  quint64 m_nLastTimestamp = 0;
  QPointer<QWidget> m_pLastReceiver;
};

// ---- menu resources

constexpr qint64 kMaxMenuFileBytes = 1 << 20;
constexpr int kMaxMenuEntries = 4096;
constexpr int kMaxMenuDepth = 16;

bool IsPlainName(const char* name)
{
  if (name == nullptr || name[0] == '\0')
    return false;
  const std::string text(name);
  return text.find('/') == std::string::npos && text.find('\\') == std::string::npos && text != "." &&
         text != ".." && text.find("..") == std::string::npos;
}

class MenuResourceReader
{
public:
  MenuResourceReader(QXmlStreamReader& xml, QString& error) : m_xml(xml), m_error(error) {}

  // Reads the children of the current <menu> element into `menu`.
  bool ReadMenu(QMenu* menu, int depth)
  {
    if (depth > kMaxMenuDepth)
      return Fail(QStringLiteral("submenus nested too deeply"));
    while (m_xml.readNextStartElement()) {
      if (++m_count > kMaxMenuEntries)
        return Fail(QStringLiteral("too many entries"));
      const QStringView name = m_xml.name();
      if (name == QLatin1String("separator")) {
        if (!m_xml.attributes().isEmpty())
          return Fail(QStringLiteral("a separator takes no attributes"));
        menu->addSeparator();
        m_xml.skipCurrentElement();
        if (m_xml.hasError())
          return false;
        continue;
      }
      if (name != QLatin1String("item") && name != QLatin1String("menu"))
        return Fail(QStringLiteral("unknown element <%1>").arg(name.toString()));
      int64_t tag = 0;
      QString title;
      QList<QKeySequence> keys;
      if (!ReadEntryAttributes(tag, title, keys))
        return false;
      if (name == QLatin1String("item")) {
        auto* item = new CDVNS_NSMenuItem(title, menu);
        SetObjectTag(item, tag);
        if (!keys.isEmpty()) {
          item->setShortcuts(keys);
          item->setShortcutVisibleInContextMenu(true);
        }
        menu->addAction(item);
        if (m_xml.readNextStartElement())
          return Fail(QStringLiteral("an item holds no elements"));
      } else {
        if (!keys.isEmpty())
          return Fail(QStringLiteral("a submenu has no key"));
        auto* sub = new CDVNS_NSMenu(menu);
        sub->setTitle(title);
        SetObjectTag(sub, tag);
        SetObjectTag(sub->menuAction(), tag);
        menu->addMenu(sub);
        if (!ReadMenu(sub, depth + 1))
          return false;
      }
    }
    return !m_xml.hasError() || Fail(m_xml.errorString());
  }

  bool Fail(const QString& message)
  {
    if (m_error.isEmpty())
      m_error = QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(message);
    return false;
  }

private:
  bool ReadEntryAttributes(int64_t& tag, QString& title, QList<QKeySequence>& keys)
  {
    bool haveTag = false;
    bool haveTitle = false;
    bool haveKeys = false;
    for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
      const QStringView key = attribute.name();
      const QString value = attribute.value().toString();
      if (key == QLatin1String("key")) {
        if (haveKeys)
          return Fail(QStringLiteral("an entry has one key attribute"));
        haveKeys = true;
        if (!ReadKeys(value, keys))
          return false;
      } else if (key == QLatin1String("code") || key == QLatin1String("tag")) {
        if (haveTag)
          return Fail(QStringLiteral("an entry has one code or tag"));
        haveTag = true;
        if (key == QLatin1String("code")) {
          if (value.size() != 4)
            return Fail(QStringLiteral("a code has four characters"));
          tag = 0;
          for (QChar c : value) {
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
              return Fail(QStringLiteral("a code is written in printable ASCII"));
            tag = (tag << 8) | static_cast<int64_t>(c.unicode());
          }
        } else {
          bool ok = false;
          tag = value.toLongLong(&ok, 10);  // always the C conversion
          if (!ok)
            return Fail(QStringLiteral("a tag is a decimal number"));
        }
      } else if (key == QLatin1String("text") || key == QLatin1String("textId")) {
        if (haveTitle)
          return Fail(QStringLiteral("an entry has one text or text id"));
        haveTitle = true;
        if (key == QLatin1String("text")) {
          title = value;
        } else {
          bool ok = false;
          const int id = value.toInt(&ok, 10);
          if (!ok)
            return Fail(QStringLiteral("a text id is a decimal number"));
          title = QString::fromUtf8(CDV_String(id).GetBuffer());
        }
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
      } else {
        return Fail(QStringLiteral("unknown attribute %1").arg(key.toString()));
      }
    }
    return true;
  }

  // The keys of a key attribute (the notation of the file's header): each one chord in Qt's
  // portable text, with Ctrl, Alt or Meta unless it is a function key, and new to the file.
  bool ReadKeys(const QString& value, QList<QKeySequence>& keys)
  {
    const QStringList parts = value.split(QStringLiteral("; "));
    for (const QString& part : parts) {
      const QKeySequence sequence = QKeySequence::fromString(part, QKeySequence::PortableText);
      if (part.isEmpty() || sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown ||
          IsModifierKey(sequence[0].key()))
        return Fail(QStringLiteral("\"%1\" is not a key in the form \"Ctrl+Shift+S\"").arg(part));
      const QKeyCombination chord = sequence[0];
      const bool functionKey = chord.key() >= Qt::Key_F1 && chord.key() <= Qt::Key_F35;
      if (!functionKey &&
          (chord.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0)
        return Fail(QStringLiteral("the key \"%1\" needs Ctrl, Alt or Meta").arg(part));
      if (m_keys.contains(chord.toCombined()))
        return Fail(QStringLiteral("the key \"%1\" is given twice").arg(part));
      m_keys.insert(chord.toCombined());
      keys.append(sequence);
    }
    return true;
  }

  QXmlStreamReader& m_xml;
  QString& m_error;
  int m_count = 0;
  QSet<int> m_keys;  // every key of the file so far
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDVNS_NSMenu
// ---------------------------------------------------------------------------------------------

CDVNS_NSMenu::CDVNS_NSMenu(QWidget* parent) : QMenu(parent), m_pCPPMenu(nullptr) {}

CDVNS_NSMenu::~CDVNS_NSMenu() = default;

void CDVNS_NSMenu::OnMenuAction(QAction* sender)
{
  if (m_pCPPMenu != nullptr && sender != nullptr)
    m_pCPPMenu->OnMenuAction(ObjectTag(sender));
}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSMenuItem and its custom view
// ---------------------------------------------------------------------------------------------

CDVNS_NSMenuItem::CDVNS_NSMenuItem(const QString& title, QObject* parent)
    : QWidgetAction(parent), m_bCustom(false), m_nIndex(-1), m_nWidth(0), m_nHeight(0)
{
  setText(title);
}

CDVNS_NSMenuItem::~CDVNS_NSMenuItem() = default;

void CDVNS_NSMenuItem::SetCustomDraw(CDVNS_Menu_Impl* peer, int64_t index, int width, int height)
{
  m_bCustom = true;
  // The peer's anchor: the item's views stop drawing through the peer once it is gone.
  m_pPeer = peer != nullptr ? peer->GetNativeState()->anchor : nullptr;
  m_nIndex = index;
  m_nWidth = std::max(1, width);
  m_nHeight = std::max(1, height);
}

QWidget* CDVNS_NSMenuItem::createWidget(QWidget* parent)
{
  if (!m_bCustom)
    return nullptr;
  return new CDVNS_NSMenuItemNSView(this, m_pPeer, m_nIndex, m_nWidth, m_nHeight, parent);
}

CDVNS_NSMenuItemNSView::CDVNS_NSMenuItemNSView(QAction* item, CDVNS_MenuPeerAnchor* peer, int64_t index, int width,
                                               int height, QWidget* parent)
    : QWidget(parent), m_pItem(item), m_pPeer(peer), m_nIndex(index), m_size(width, height)
{
  setMouseTracking(true);
  setFixedSize(m_size);
}

CDVNS_NSMenuItemNSView::~CDVNS_NSMenuItemNSView() = default;

QSize CDVNS_NSMenuItemNSView::sizeHint() const
{
  return m_size;
}

bool CDVNS_NSMenuItemNSView::FillDrawInfo(CDV_Menu::MENU_ITEM_DRAW_INFO& info) const
{
  info = CDV_Menu::MENU_ITEM_DRAW_INFO{};
  info.m_nIndex = m_nIndex;
  info.m_nRight = width();
  info.m_nBottom = height();
  const bool inside = rect().contains(mapFromGlobal(QCursor::pos()));
  info.m_bHighlighted = (inside && isEnabled()) ? 1 : 0;
  return m_pPeer != nullptr && m_pPeer->GetPeer() != nullptr;
}

void CDVNS_NSMenuItemNSView::paintEvent(QPaintEvent* event)
{
  (void)event;
  QPainter painter(this);
  CDV_Menu::MENU_ITEM_DRAW_INFO info;
  const bool belongs = FillDrawInfo(info);
  painter.fillRect(rect(), info.m_bHighlighted != 0 ? palette().color(QPalette::Highlight)
                                                    : palette().color(QPalette::Window));
  if (!belongs)
    return;
  CDVNS_Menu_Impl* peer = m_pPeer->GetPeer();
  info.m_pContext = AsGraphicsContext(&painter);
  if (CDV_Menu::DrawCallback callback = peer->GetDrawCallback())
    callback(&info, peer->GetDrawUserData());
  else if (CDV_Menu* owner = peer->GetOwner())
    owner->DrawItem(&info);
}

void CDVNS_NSMenuItemNSView::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  QPointer<QAction> item = m_pItem;
  if (item == nullptr || !item->isEnabled())
    return;
  CloseOpenMenus();
  if (item != nullptr)
    item->trigger();
}

void CDVNS_NSMenuItemNSView::enterEvent(QEnterEvent* event)
{
  QWidget::enterEvent(event);
  update();
}

void CDVNS_NSMenuItemNSView::leaveEvent(QEvent* event)
{
  QWidget::leaveEvent(event);
  update();
}

// ---------------------------------------------------------------------------------------------
// Roads
// ---------------------------------------------------------------------------------------------

CDVNS_MenuItemRoad GetMenuItemRoad(const QAction* item)
{
  if (item == nullptr)
    return CDVNS_MenuItemRoad::None;
  bool ok = false;
  const int value = item->property(kRoadProperty).toInt(&ok);
  return ok ? static_cast<CDVNS_MenuItemRoad>(value) : CDVNS_MenuItemRoad::None;
}

void RouteMenuItemToMainMenu(QAction* item)
{
  RouteToMainMenu(item);
}

void RouteUnwiredMenuItemsToMainMenu(QMenu* menu)
{
  RouteUnwiredToMainMenu(menu, 0);
}

void RouteMenuItemNowhere(QAction* item)
{
  Route(item, CDVNS_MenuItemRoad::None, nullptr);
}

void SetMenuItemMixed(QAction* item, bool mixed)
{
  if (item == nullptr)
    return;
  if (mixed) {
    item->setCheckable(true);
    item->setChecked(false);
  }
  item->setProperty(kMixedProperty, mixed);
}

bool IsMenuItemMixed(const QAction* item)
{
  return item != nullptr && item->property(kMixedProperty).toBool();
}

// ---------------------------------------------------------------------------------------------
// CDVNS_Menu_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_Menu_Impl::CDVNS_Menu_Impl(CDV_Menu* owner)
    : m_pDrawCallback(nullptr), m_pDrawUserData(nullptr), m_pOwner(owner), m_pState(new NativeState)
{
  m_pState->anchor = new CDVNS_MenuPeerAnchor(this);
}

CDVNS_Menu_Impl::~CDVNS_Menu_Impl()
{
  if (auto* context = qobject_cast<CDVNS_NSMenu*>(m_pState->menu.data())) {
    if (context->GetCPPMenu() == m_pOwner)
      context->SetCPPMenu(nullptr);
  }
  delete m_pState->anchor;
  delete m_pState;
  m_pState = nullptr;
}

CDV_NativeMenu CDVNS_Menu_Impl::GetNativeMenu() const
{
  return AsNativeMenu(m_pState->menu.data());
}

bool CDVNS_Menu_Impl::SetNativeMenu(CDV_NativeMenu menu)
{
  m_pState->menu = AsQMenu(menu);
  return menu != nullptr;
}

int64_t CDVNS_Menu_Impl::GetItemCount()
{
  QMenu* menu = m_pState->menu;
  return menu != nullptr ? menu->actions().size() : 0;
}

int64_t CDVNS_Menu_Impl::IndexOfCommand(int64_t id)
{
  QMenu* menu = m_pState->menu;
  QAction* item = ItemAt(menu, id, false);
  return item != nullptr ? menu->actions().indexOf(item) : -1;
}

bool CDVNS_Menu_Impl::GetSubMenu(int64_t index, CDV_Menu& subMenu)
{
  QAction* item = ItemAt(m_pState->menu, index, true);
  if (item == nullptr || item->menu() == nullptr)
    return false;
  return subMenu.AttachNativeMenu(AsNativeMenu(item->menu()));
}

bool CDVNS_Menu_Impl::RemoveItem(int64_t idOrIndex, bool byIndex)
{
  QMenu* menu = m_pState->menu;
  if (menu == nullptr)
    return false;
  QAction* item = ItemAt(menu, idOrIndex, byIndex);
  if (item != nullptr)
    RemoveMenuItem(menu, item);
  return byIndex || item != nullptr;
}

void CDVNS_Menu_Impl::RemoveAllItems()
{
  QMenu* menu = m_pState->menu;
  if (menu == nullptr)
    return;
  for (QAction* item : menu->actions())
    RemoveMenuItem(menu, item);
}

bool CDVNS_Menu_Impl::InsertItem(int64_t index, int64_t id, const char* title, int64_t value1, int64_t value2,
                                 int64_t value3, bool custom)
{
  (void)value1;
  (void)value2;
  (void)value3;
  QMenu* menu = m_pState->menu;
  if (menu == nullptr)
    return false;
  const QList<QAction*> items = menu->actions();
  auto* item = new CDVNS_NSMenuItem(TitleToQt(title), menu);
  // The action by the owner menu.
  CDV_Menu* owner = m_pOwner;
  if (owner != nullptr && owner->GetOwnerPopup() != nullptr) {
    RouteMenuItemNowhere(item);
  } else if (owner != nullptr && owner->GetActionSelector().GetLength() > 0 && owner->GetActionTarget() != nullptr) {
    QByteArray method(owner->GetActionSelector().GetBuffer());
    if (method.endsWith(':'))
      method.chop(1);
    RouteToAction(item, AsQObject(owner->GetActionTarget()->GetMenuActionObject()), method);
  } else {
    RouteToMainMenu(item);
  }
  SetObjectTag(item, id);
  if (custom) {
    int64_t width = 300;
    int64_t height = 20;
    if (owner != nullptr)
      owner->GetItemSize(width, height);
    item->SetCustomDraw(this, items.size(), static_cast<int>(std::clamp<int64_t>(width, 1, 4096)),
                        static_cast<int>(std::clamp<int64_t>(height, 1, 4096)));
  }
  if (index >= 0 && index < items.size())
    menu->insertAction(items[static_cast<qsizetype>(index)], item);
  else
    menu->addAction(item);
  return true;
}

bool CDVNS_Menu_Impl::AppendItem(int64_t id, const char* title, int64_t value1, int64_t value2, int64_t value3,
                                 bool custom)
{
  return InsertItem(-1, id, title, value1, value2, value3, custom);
}

bool CDVNS_Menu_Impl::InsertSeparator(int64_t index)
{
  QMenu* menu = m_pState->menu;
  if (menu == nullptr)
    return false;
  const QList<QAction*> items = menu->actions();
  if (index >= 0 && index < items.size())
    menu->insertSeparator(items[static_cast<qsizetype>(index)]);
  else
    menu->addSeparator();
  return true;
}

bool CDVNS_Menu_Impl::AppendSeparator()
{
  return InsertSeparator(-1);
}

bool CDVNS_Menu_Impl::GetItemText(CDV_String& text, int64_t idOrIndex, bool byIndex)
{
  QAction* item = ItemAt(m_pState->menu, idOrIndex, byIndex);
  if (item == nullptr)
    return false;
  text.Assign(TitleFromQt(item->text()).toUtf8().constData());
  return true;
}

bool CDVNS_Menu_Impl::SetItemText(const char* text, int64_t idOrIndex, bool byIndex)
{
  QAction* item = ItemAt(m_pState->menu, idOrIndex, byIndex);
  if (item == nullptr)
    return false;
  item->setText(TitleToQt(text));
  return true;
}

bool CDVNS_Menu_Impl::EnableItem(int64_t idOrIndex, bool byIndex, bool enable)
{
  QAction* item = ItemAt(m_pState->menu, idOrIndex, byIndex);
  if (item == nullptr)
    return false;
  item->setEnabled(enable);
  return true;
}

bool CDVNS_Menu_Impl::IsItemEnabled(int64_t idOrIndex, bool byIndex)
{
  QAction* item = ItemAt(m_pState->menu, idOrIndex, byIndex);
  return item != nullptr && item->isEnabled();
}

bool CDVNS_Menu_Impl::CheckItem(int64_t idOrIndex, bool byIndex, bool on)
{
  QAction* item = ItemAt(m_pState->menu, idOrIndex, byIndex);
  if (item == nullptr)
    return false;
  SetMenuItemMixed(item, false);
  item->setCheckable(true);
  item->setChecked(on);
  return true;
}

void CDVNS_Menu_Impl::UncheckAll()
{
  QMenu* menu = m_pState->menu;
  if (menu == nullptr)
    return;
  for (QAction* item : menu->actions()) {
    SetMenuItemMixed(item, false);
    item->setChecked(false);
  }
}

bool CDVNS_Menu_Impl::IsItemChecked(int64_t idOrIndex, bool byIndex)
{
  QAction* item = ItemAt(m_pState->menu, idOrIndex, byIndex);
  return item != nullptr && item->isChecked() && !IsMenuItemMixed(item);
}

void CDVNS_Menu_Impl::TrackPopupMenu(int64_t x, int64_t y, CDV_NativeEvent event, int64_t value,
                                     CDV_NativeView view)
{
  (void)value;
  QPointer<QMenu> menu = m_pState->menu;
  if (menu == nullptr)
    return;
  RetargetItems(AsNativeMenu(menu));
  QPoint position = QCursor::pos();
  QEvent* native = AsQEvent(event);
  QWidget* widget = AsWidget(view);
  if (native != nullptr && native->type() == QEvent::ContextMenu)
    position = static_cast<QContextMenuEvent*>(native)->globalPos();
  else if (native != nullptr && (native->type() == QEvent::MouseButtonPress ||
                                 native->type() == QEvent::MouseButtonRelease ||
                                 native->type() == QEvent::MouseButtonDblClick))
    position = static_cast<QMouseEvent*>(native)->globalPosition().toPoint();
  else if (widget != nullptr)
    position = widget->mapToGlobal(QPoint(RoundToInt(static_cast<double>(x)), RoundToInt(static_cast<double>(y))));
  // Runs until the menu closes; the peer may be gone afterwards, so nothing of it is touched.
  menu->exec(position);
}

void CDVNS_Menu_Impl::RetargetItems(CDV_NativeMenu native)
{
  QMenu* top = m_pState->menu;
  std::function<void(QMenu*, int)> retarget = [&](QMenu* menu, int depth) {
    if (menu == nullptr || depth > 32)
      return;
    for (QAction* item : menu->actions()) {
      if (item->isSeparator())
        continue;
      if (QMenu* sub = item->menu())
        retarget(sub, depth + 1);
      else
        RouteToContextMenu(item, top, m_pState->anchor);
    }
  };
  retarget(AsQMenu(native), 0);
}

bool CDVNS_Menu_Impl::SetSubMenu(int64_t index, CDV_NativeMenu subMenu)
{
  QAction* item = ItemAt(m_pState->menu, index, true);
  QMenu* sub = AsQMenu(subMenu);
  if (item == nullptr || sub == nullptr || sub == m_pState->menu)
    return false;
  item->setMenu(sub);
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_MenuBar_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_MenuBar_Impl::CDVNS_MenuBar_Impl() : m_pState(new NativeState) {}

CDVNS_MenuBar_Impl::~CDVNS_MenuBar_Impl()
{
  delete m_pState;
  m_pState = nullptr;
}

bool CDVNS_MenuBar_Impl::AttachMainMenu()
{
  m_pState->menuBar = GetApplicationMainMenu();
  return true;
}

bool CDVNS_MenuBar_Impl::GetMenuAt(CDV_Menu& menu, int64_t index)
{
  QMenuBar* bar = m_pState->menuBar;
  if (bar == nullptr)
    return false;
  const QList<QAction*> items = bar->actions();
  if (index < 0 || index >= items.size())
    return false;
  QMenu* sub = items[static_cast<qsizetype>(index)]->menu();
  return sub != nullptr && menu.AttachNativeMenu(AsNativeMenu(sub));
}

bool CDVNS_MenuBar_Impl::GetMenuByTag(CDV_Menu& menu, int64_t tag)
{
  QMenuBar* bar = m_pState->menuBar;
  if (bar == nullptr)
    return false;
  for (QAction* item : bar->actions()) {
    QMenu* sub = item->menu();
    int64_t own = 0;
    // A layout puts the tag of a top-level menu on the menu or on its item.
    if (!GetObjectTag(item, own) && !GetObjectTag(sub, own))
      continue;
    if (own == tag)
      return sub != nullptr && menu.AttachNativeMenu(AsNativeMenu(sub));
  }
  return false;
}

bool CDVNS_MenuBar_Impl::RemoveMenuAt(int64_t index)
{
  QMenuBar* bar = m_pState->menuBar;
  if (bar == nullptr)
    return true;
  const QList<QAction*> items = bar->actions();
  if (index >= 0 && index < items.size())
    bar->removeAction(items[static_cast<qsizetype>(index)]);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Main menu
// ---------------------------------------------------------------------------------------------

void SetApplicationMainMenu(QMenuBar* menuBar)
{
  QMenuBar* old = MainMenu().data();
  if (old != nullptr && old != menuBar) {
    for (QObject* guard : old->findChildren<QObject*>(QString::fromLatin1(kKeyGuardName), Qt::FindDirectChildrenOnly))
      delete guard;
  }
  MainMenu() = menuBar;
  RouteUnwiredToMainMenu(menuBar, 0);
  if (menuBar != nullptr &&
      menuBar->findChild<QObject*>(QString::fromLatin1(kKeyGuardName), Qt::FindDirectChildrenOnly) == nullptr)
    new MainMenuKeyGuard(menuBar);
}

void SetMainMenuRefreshHandler(CDVNS_MainMenuRefreshHandler handler)
{
  MainMenuRefresh() = std::move(handler);
}

QMenuBar* GetApplicationMainMenu()
{
  return MainMenu().data();
}

// ---------------------------------------------------------------------------------------------
// Context-menu resources
// ---------------------------------------------------------------------------------------------

CDVNS_NSMenu* LoadMenuResourceFile(const QString& path, const QString& title, QWidget* parent, QString* error)
{
  QString message;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error != nullptr)
      *error = file.errorString();
    return nullptr;
  }
  if (file.size() > kMaxMenuFileBytes) {
    if (error != nullptr)
      *error = QStringLiteral("the menu file is too large");
    return nullptr;
  }
  const QByteArray bytes = file.read(kMaxMenuFileBytes + 1);
  if (bytes.size() > kMaxMenuFileBytes) {
    if (error != nullptr)
      *error = QStringLiteral("the menu file is too large");
    return nullptr;
  }
  QXmlStreamReader xml(bytes);
  auto* menu = new CDVNS_NSMenu(parent);
  menu->setTitle(title);
  MenuResourceReader reader(xml, message);
  bool ok = false;
  if (!xml.readNextStartElement()) {
    reader.Fail(xml.hasError() ? xml.errorString() : QStringLiteral("no menu element"));
  } else if (xml.name() != QLatin1String("menu")) {
    reader.Fail(QStringLiteral("the top element is <menu>"));
  } else if (!xml.attributes().isEmpty()) {
    reader.Fail(QStringLiteral("the top menu takes no attributes"));
  } else if (reader.ReadMenu(menu, 1)) {
    // Nothing but white space and comments may follow.
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement()) {
        reader.Fail(QStringLiteral("one top element only"));
        break;
      }
    }
    ok = message.isEmpty() && !xml.hasError();
    if (!ok && message.isEmpty())
      reader.Fail(xml.errorString());
  }
  if (!ok) {
    delete menu;
    if (error != nullptr)
      *error = message;
    return nullptr;
  }
  return menu;
}

bool FindMenuResource(const char* name, QString& path)
{
  path.clear();
  if (!IsPlainName(name))
    return false;
  const QString file = QString::fromUtf8(name) + QLatin1Char('.') + QLatin1String(kDVNS_MenuResourceExtension);
  if (HasOverrideResourceModule()) {
    const CDV_ResourceModule module = GetOverrideResourceModule();
    if (!module.m_folder.empty()) {
      const QString candidate = QString::fromStdString(module.m_folder) + QLatin1Char('/') + file;
      if (QFileInfo(candidate).isFile()) {
        path = candidate;
        return true;
      }
    }
  }
  const std::string resources = GetResourceFolderPath();
  if (resources.empty())
    return false;
  const QString candidate = QString::fromStdString(resources) + QLatin1Char('/') +
                            QLatin1String(kDVNS_MenuResourceFolder) + QLatin1Char('/') + file;
  if (!QFileInfo(candidate).isFile())
    return false;
  path = candidate;
  return true;
}

bool LoadContextMenuForView(CDV_Menu* menu, const char* name, QWidget* holder)
{
  if (menu == nullptr || holder == nullptr || !IsPlainName(name))
    return false;
  const QString title = QString::fromUtf8(name);
  QMenu* found = nullptr;
  for (QMenu* candidate : holder->findChildren<QMenu*>()) {
    if (candidate->title() == title) {
      found = candidate;
      break;
    }
  }
  if (found == nullptr) {
    QString path;
    if (!FindMenuResource(name, path))
      return false;
    QString error;
    found = LoadMenuResourceFile(path, title, holder, &error);
    if (found == nullptr) {
      qWarning("menu resource %s refused: %s", qPrintable(path), qPrintable(error));
      return false;
    }
  }
  if (!menu->AttachNativeMenu(AsNativeMenu(found)))
    return false;
  if (auto* context = qobject_cast<CDVNS_NSMenu*>(found))
    context->SetCPPMenu(menu);
  return true;
}

void RegisterMenuPeers()
{
  SetMenuPeerFactories([](CDV_Menu* owner) -> CDVNS_Menu_Impl* { return new CDVNS_Menu_Impl(owner); },
                       []() -> CDVNS_MenuBar_Impl* { return new CDVNS_MenuBar_Impl; });
}

// Menus: items by tag and position, the roads of chosen items, custom-drawn items, the main menu
// bar and context menus loaded by name.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDVNS_Menu_Impl.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_Native.h"

namespace menu_test {

namespace {

using namespace uitest;

// Collects what reaches the main-menu road for the test's life.
class MainMenuRecorder
{
public:
  // The handler captures this, so the recorder has to stay in place while menu items are
  // triggered; tests keep it as a local variable for that reason.
  MainMenuRecorder()
  {
    SetMainMenuItemHandler([this](int64_t tag) { m_tags.push_back(tag); });
  }
  // Clears the handler instead of putting an earlier one back, so two recorders must not overlap
  // in time. Without the reset, a later trigger would write into a destroyed vector.
  ~MainMenuRecorder() { SetMainMenuItemHandler(nullptr); }
  std::vector<int64_t> m_tags;
};

// A listener that records the tags it gets and its own end.
class TagListener : public CDV_Menu::Listener
{
public:
  // Both results live in the test by reference, because the menu deletes the listener it is
  // handed. The test can then still read the tags and the count of ends after the listener is
  // gone.
  TagListener(std::vector<int64_t>& tags, int& ends) : m_tags(tags), m_ends(ends) {}
  // Counting destructions is how the tests see that the menu has let go of a listener: one
  // listener deleted once gives 1.
  ~TagListener() override { ++m_ends; }
  void Invoke(int64_t tag) override { m_tags.push_back(tag); }

private:
  std::vector<int64_t>& m_tags;
  int& m_ends;
};

// A native object with a menu action method.
class ActionReceiver : public QObject
{
  Q_OBJECT

public:
  // Q_INVOKABLE puts the method into the meta-object, so it can be called by name. Q_OBJECT in a
  // .cpp file also needs the include of MenuTest.moc at the end, or the meta-object code is not
  // compiled in.
  Q_INVOKABLE void OnMenuCommand(qint64 tag) { m_tags.push_back(tag); }
  std::vector<int64_t> m_tags;
};

// Hands a QObject to the menu as the object to call. It does not own the object, so the receiver
// is declared before the target in the test and outlives it.
class ReceiverTarget : public CDV_MenuActionTarget
{
public:
  explicit ReceiverTarget(QObject* object) : m_object(object) {}
  CDV_NativeObject GetMenuActionObject() override { return AsNativeObject(m_object); }

private:
  QObject* m_object;
};

// A menu that draws its custom items itself.
class DrawingMenu : public CDV_Menu
{
public:
  // Stores a copy of the structure, so a test can check the index and the rectangle after painting
  // has finished. The context pointer inside the copy is not for use after the call.
  void DrawItem(MENU_ITEM_DRAW_INFO* info) override { m_drawn.push_back(*info); }
  std::vector<MENU_ITEM_DRAW_INFO> m_drawn;
};

// The draw callback is a plain function pointer and cannot capture test locals, so its results go
// into globals. They keep their contents between tests; a test clears the list before it counts.
std::vector<CDV_Menu::MENU_ITEM_DRAW_INFO> g_callbackDraws;
void* g_callbackData = nullptr;

// Keeps the user data pointer as it arrives, so the test can compare it with the address it
// registered.
void RecordDraw(CDV_Menu::MENU_ITEM_DRAW_INFO* info, void* userData)
{
  g_callbackDraws.push_back(*info);
  g_callbackData = userData;
}

// Looks up by position, with separators counted. QList::value gives null for an index outside the
// list, so the result is null both for an unbound menu and for a missing position.
QAction* ItemOf(CDV_Menu& menu, int index)
{
  QMenu* native = AsQMenu(menu.GetNativeMenu());
  return native != nullptr ? native->actions().value(index) : nullptr;
}

// Where screenshots go: $VRIM_UI_SCREENSHOTS when set, else a folder removed after the test.
std::string ScreenshotPath(const vrimtest::TempDir& fallback, const std::string& name)
{
  const char* folder = std::getenv("VRIM_UI_SCREENSHOTS");
  // A variable that is set but empty counts as unset; otherwise the path would start at the file
  // system root.
  if (folder != nullptr && folder[0] != '\0')
    return std::string(folder) + "/" + name;
  return fallback.File(name);
}

// The text of a main-window layout with a menu bar whose menus carry the given tags; each menu
// holds one item tagged 100 × its position + 1.
std::string MainWindowLayout(const std::vector<int64_t>& tags)
{
  // For the tags {1, 1000} the text has menu0 titled "M1" with item0 tagged 1, and menu1 titled
  // "M1000" with item1 tagged 101. The title repeats the tag, so a test can tell from the title
  // whether a lookup by tag found the right menu.
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Main</class>\n"
      " <widget class=\"QMainWindow\" name=\"Main\">\n"
      "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>640</width><height>200</height></rect></property>\n"
      "  <property name=\"windowTitle\"><string>Vrim</string></property>\n"
      "  <widget class=\"QWidget\" name=\"central\"/>\n"
      "  <widget class=\"QMenuBar\" name=\"menubar\">\n";
  for (size_t i = 0; i < tags.size(); ++i) {
    const std::string n = std::to_string(i);
    text += "   <widget class=\"QMenu\" name=\"menu" + n + "\">\n";
    text += "    <property name=\"title\"><string>M" + std::to_string(tags[i]) + "</string></property>\n";
    // stdset="0" marks tag as a dynamic property, since QMenu has no declared property of that
    // name.
    text += "    <property name=\"tag\" stdset=\"0\"><number>" + std::to_string(tags[i]) + "</number></property>\n";
    text += "    <addaction name=\"item" + n + "\"/>\n   </widget>\n";
  }
  // Defining a QMenu widget does not place it in the bar; these addaction entries do, and their
  // order becomes the order of the bar's actions.
  for (size_t i = 0; i < tags.size(); ++i)
    text += "   <addaction name=\"menu" + std::to_string(i) + "\"/>\n";
  text += "  </widget>\n";
  // The actions belong to the main window and are defined after the menus that refer to them by
  // name, so the names here must match the item names written in the first loop.
  for (size_t i = 0; i < tags.size(); ++i) {
    const std::string n = std::to_string(i);
    text += "  <action name=\"item" + n + "\">\n   <property name=\"text\"><string>Item " + n +
            "</string></property>\n   <property name=\"tag\" stdset=\"0\"><number>" + std::to_string(100 * i + 1) +
            "</number></property>\n  </action>\n";
  }
  text += " </widget>\n <resources/>\n <connections/>\n</ui>\n";
  return text;
}

// A menu resource with `levels` submenus nested below the top menu.
std::string NestedMenus(int levels)
{
  // The top menu counts as a level of its own: NestedMenus(1) gives two menus, one inside the
  // other, and NestedMenus(15) gives sixteen.
  std::string text = "<menu>";
  for (int i = 0; i < levels; ++i)
    text += "<menu text=\"s\">";
  for (int i = 0; i < levels; ++i)
    text += "</menu>";
  return text + "</menu>";
}

// The main menu's top-level tags.
std::vector<int64_t> MainMenuTags()
{
  // Thirteen tags in all: 1 at position 0, 1000 to 1010 at positions 1 to 11, and 9999 at position
  // 12. The menu bar test relies on these positions.
  std::vector<int64_t> tags{1};
  for (int64_t tag = 1000; tag <= 1010; ++tag)
    tags.push_back(tag);
  tags.push_back(9999);
  return tags;
}

// Gives a test a CDV_Menu already bound to an empty native menu. The fixture owns the native menu,
// and m_menu is attached to it.
class MenuTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_native = std::make_unique<CDVNS_NSMenu>();
    ASSERT_TRUE(m_menu.AttachNativeMenu(AsNativeMenu(m_native.get())));
  }
  void TearDown() override
  {
    // The wrapper gives up the native menu before that menu is destroyed, so m_menu is not left
    // bound to a deleted object.
    m_menu.ReleaseNative();
    m_native.reset();
    Flush();
  }

  std::unique_ptr<CDVNS_NSMenu> m_native;
  CDV_Menu m_menu;
};

TEST(Menu, WithoutNativeMenuEveryOperationDoesNothing)
{
  CDV_Menu menu;
  // Starts with text of its own to show that a failed GetItemText leaves the caller's string as it
  // was.
  CDV_String text("kept");
  EXPECT_EQ(menu.GetNativeMenu(), nullptr);
  EXPECT_EQ(menu.GetItemCount(), 0);
  EXPECT_EQ(menu.IndexOfCommand(1000), -1);
  EXPECT_FALSE(menu.AppendItem(1000, "Open"));
  EXPECT_FALSE(menu.InsertItem(0, 1000, "Open"));
  EXPECT_FALSE(menu.AppendSeparator());
  EXPECT_FALSE(menu.RemoveItem(0, true));
  EXPECT_FALSE(menu.GetItemText(text, 0, true));
  EXPECT_STREQ(text.GetBuffer(), "kept");
  EXPECT_FALSE(menu.IsItemChecked(0, true));
  EXPECT_FALSE(menu.AttachNativeMenu(nullptr));
  // The zeros are there to be overwritten: the size query answers 300 by 20 even when there is no
  // native menu.
  int64_t width = 0;
  int64_t height = 0;
  menu.GetItemSize(width, height);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 20);
  // Nothing can be chosen: the listener is let go at once.
  std::vector<int64_t> tags;
  int ends = 0;
  EXPECT_EQ(menu.TrackPopupMenu(0, 0, new TagListener(tags, ends), 0, nullptr, nullptr), -1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(menu.GetEvent().GetHandlerCount(), 0u);
}

TEST_F(MenuTest, ItemsAreFoundByTagOrPosition)
{
  // Four-character codes and plain numbers share one tag space. After the insertion at 0 the order
  // is 9999, mOpn, separator, 1005; the separator holds position 2, which puts 1005 at 3 and makes
  // the count 4.
  ASSERT_TRUE(m_menu.AppendItem(DV_FourCC("mOpn"), "Open & Close"));
  ASSERT_TRUE(m_menu.AppendSeparator());
  ASSERT_TRUE(m_menu.AppendItem(1005, "Five"));
  ASSERT_TRUE(m_menu.InsertItem(0, 9999, "First"));
  EXPECT_EQ(m_menu.GetItemCount(), 4);
  EXPECT_EQ(m_menu.IndexOfCommand(9999), 0);
  EXPECT_EQ(m_menu.IndexOfCommand(DV_FourCC("mOpn")), 1);
  EXPECT_EQ(m_menu.IndexOfCommand(1005), 3);
  EXPECT_EQ(m_menu.IndexOfCommand(4242), -1);

  CDV_String text;
  ASSERT_TRUE(m_menu.GetItemText(text, DV_FourCC("mOpn"), false));
  EXPECT_STREQ(text.GetBuffer(), "Open & Close");  // a title is plain text, not a mnemonic
  ASSERT_TRUE(m_menu.GetItemText(text, 3, true));
  EXPECT_STREQ(text.GetBuffer(), "Five");
  // Position 4 equals the item count and is one past the last item, so the lookup fails.
  EXPECT_FALSE(m_menu.GetItemText(text, 4, true));
  EXPECT_TRUE(m_menu.SetItemText("Fünf", 1005, false));
  ASSERT_TRUE(m_menu.GetItemText(text, 1005, false));
  EXPECT_STREQ(text.GetBuffer(), "Fünf");
  EXPECT_FALSE(m_menu.SetItemText("x", 4242, false));

  // The arguments are the key, whether the key is a position, and the new state. Here item 1005 is
  // looked up by tag and disabled.
  EXPECT_TRUE(m_menu.EnableItem(1005, false, false));
  EXPECT_FALSE(m_menu.IsItemEnabled(1005, false));
  EXPECT_TRUE(m_menu.IsItemEnabled(0, true));
  EXPECT_FALSE(m_menu.IsItemEnabled(4242, false));
  m_menu.EnableAll(true);
  EXPECT_TRUE(m_menu.IsItemEnabled(1005, false));

  EXPECT_FALSE(m_menu.IsItemChecked(9999, false));
  // The item is set by its tag and read back by its position; 9999 was inserted at 0, so both keys
  // name the same item.
  EXPECT_TRUE(m_menu.CheckItem(9999, false, true));
  EXPECT_TRUE(m_menu.IsItemChecked(0, true));
  // The mixed state is not "on".
  SetMenuItemMixed(ItemOf(m_menu, 0), true);
  EXPECT_FALSE(m_menu.IsItemChecked(9999, false));
  EXPECT_TRUE(m_menu.CheckItem(1005, false, true));
  // Has to clear two different states: 1005 is checked and 9999 is mixed. The mixed mark is
  // checked separately below, because IsItemChecked already answers false for a mixed item.
  m_menu.UncheckAll();
  EXPECT_FALSE(m_menu.IsItemChecked(1005, false));
  EXPECT_FALSE(IsMenuItemMixed(ItemOf(m_menu, 0)));
}

TEST_F(MenuTest, RemovingAndSubmenus)
{
  ASSERT_TRUE(m_menu.AppendItem(1, "One"));
  ASSERT_TRUE(m_menu.AppendItem(2, "Two"));
  // Lives on the stack without a parent, so it would be a double deletion if removing the item
  // that shows it also deleted it.
  CDVNS_NSMenu sub;
  sub.addAction(QStringLiteral("Inner"));
  CDV_Menu subMenu;
  ASSERT_TRUE(subMenu.AttachNativeMenu(AsNativeMenu(&sub)));
  // SetSubmenu takes a position, not a tag. With two items, 5 is out of range and fails, while 1
  // means the second item, "Two", although the tag 1 belongs to "One".
  EXPECT_FALSE(m_menu.SetSubmenu(5, &subMenu));
  ASSERT_TRUE(m_menu.SetSubmenu(1, &subMenu));

  CDV_Menu wrapper;
  const int64_t count = m_menu.GetItemCount();
  EXPECT_FALSE(m_menu.GetSubMenu(count, wrapper));  // an index equal to the count wraps nothing
  EXPECT_EQ(wrapper.GetNativePeer(), nullptr);
  EXPECT_FALSE(m_menu.GetSubMenu(0, wrapper));      // an item without a submenu
  // The wrapper is bound to the very same native menu, not to a copy, so it sees the one item
  // added directly through Qt.
  ASSERT_TRUE(m_menu.GetSubMenu(1, wrapper));
  EXPECT_EQ(wrapper.GetNativeMenu(), AsNativeMenu(&sub));
  EXPECT_EQ(wrapper.GetItemCount(), 1);

  EXPECT_FALSE(m_menu.RemoveItem(4242, false));  // no item has the tag
  EXPECT_TRUE(m_menu.RemoveItem(17, true));      // by index: true whenever there is a menu
  EXPECT_EQ(m_menu.GetItemCount(), 2);
  // The same number 1 is a tag here, since the second argument is false. It removes "One" at
  // position 0 and leaves "Two" with its submenu.
  EXPECT_TRUE(m_menu.RemoveItem(1, false));
  EXPECT_EQ(m_menu.GetItemCount(), 1);
  EXPECT_TRUE(m_menu.RemoveAllItems());
  EXPECT_EQ(m_menu.GetItemCount(), 0);
  Flush();
  // The submenu belongs to its own owner and stays.
  EXPECT_EQ(sub.actions().size(), 1);
}

TEST_F(MenuTest, ItemsMadeInCodeTakeTheMainMenuRoad)
{
  MainMenuRecorder recorder;
  // The codes and numbers are triggered in the order they were added, and the recorder must hold
  // exactly that list, which shows that a trigger reports once and with the right tag. The items
  // share one text, so the tag alone tells them apart.
  std::vector<int64_t> tags = MainMenuTags();
  tags.push_back(DV_FourCC("mFad"));
  for (int64_t tag : tags)
    ASSERT_TRUE(m_menu.AppendItem(tag, "item"));
  for (int index = 0; index < static_cast<int>(tags.size()); ++index) {
    EXPECT_EQ(GetMenuItemRoad(ItemOf(m_menu, index)), CDVNS_MenuItemRoad::MainMenu);
    ItemOf(m_menu, index)->trigger();
  }
  EXPECT_EQ(recorder.m_tags, tags);
}

TEST_F(MenuTest, ItemsOfAMenuWithAnActionCallTheTarget)
{
  MainMenuRecorder recorder;
  ActionReceiver receiver;
  ReceiverTarget target(&receiver);
  // Set before the items are added, because an item gets its road when it is made. The selector
  // ends in a colon, which the C++ method name does not have.
  m_menu.SetAction("OnMenuCommand:", &target);
  ASSERT_TRUE(m_menu.AppendItem(DV_FourCC("mEtg"), "Edit tags"));
  ASSERT_TRUE(m_menu.AppendItem(1007, "Seven"));
  ItemOf(m_menu, 0)->trigger();
  ItemOf(m_menu, 1)->trigger();
  EXPECT_EQ(receiver.m_tags, (std::vector<int64_t>{DV_FourCC("mEtg"), 1007}));
  // The two roads exclude each other: an item that calls the target is not also reported to the
  // main-menu handler.
  EXPECT_TRUE(recorder.m_tags.empty());
  // An empty selector returns to the main-menu road for items made afterwards.
  m_menu.SetAction("", nullptr);
  ASSERT_TRUE(m_menu.AppendItem(3, "Three"));
  ItemOf(m_menu, 2)->trigger();
  EXPECT_EQ(recorder.m_tags, (std::vector<int64_t>{3}));
}

TEST_F(MenuTest, ItemsOfADropListMenuSendNothing)
{
  MainMenuRecorder recorder;
  std::vector<int64_t> tags;
  int ends = 0;
  CDV_Control popup;
  // The owner is set before the items are appended, as these then get the road None. With a
  // recorder and a listener both in place, a trigger that took either of the other roads would
  // show up.
  m_menu.SetOwnerPopup(&popup);
  m_menu.GetEvent().AddHandler(new TagListener(tags, ends));
  // The long argument form makes a custom-drawn item, as in the drawing test below. One custom and
  // one plain item show that the road does not depend on how an item is drawn.
  ASSERT_TRUE(m_menu.AppendItem(0, "Helvetica", false, true, false, true));
  ASSERT_TRUE(m_menu.AppendItem(1001, "Times"));
  for (int index = 0; index < 2; ++index) {
    EXPECT_EQ(GetMenuItemRoad(ItemOf(m_menu, index)), CDVNS_MenuItemRoad::None);
    ItemOf(m_menu, index)->trigger();
  }
  EXPECT_TRUE(recorder.m_tags.empty());
  EXPECT_TRUE(tags.empty());
}

TEST_F(MenuTest, RetargetedSubmenuItemsReportToTheTopMenu)
{
  MainMenuRecorder recorder;
  m_native->SetCPPMenu(&m_menu);
  ASSERT_TRUE(m_menu.AppendItem(DV_FourCC("mFad"), "Add folder"));
  // The native menu is the parent of the submenu and deletes it; the test must not.
  auto* sub = new CDVNS_NSMenu(m_native.get());
  QAction* inner = sub->addAction(QStringLiteral("Deep"));
  // The action is added directly through Qt and not by AppendItem, so its tag has to be set by
  // hand.
  SetObjectTag(inner, 1010);
  m_native->addMenu(sub);
  // Items made in code for this menu went to the main-menu road until the menu is popped up.
  m_menu.GetNativePeer()->RetargetItems(m_menu.GetNativeMenu());
  EXPECT_EQ(GetMenuItemRoad(inner), CDVNS_MenuItemRoad::Context);
  EXPECT_EQ(GetMenuItemRoad(ItemOf(m_menu, 0)), CDVNS_MenuItemRoad::Context);

  std::vector<int64_t> tags;
  int ends = 0;
  m_menu.GetEvent().AddHandler(new TagListener(tags, ends));
  inner->trigger();
  EXPECT_EQ(tags, (std::vector<int64_t>{1010}));
  // The listener is removed (and deleted) after the choice.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(m_menu.GetEvent().GetHandlerCount(), 0u);
  // With no listener left, a second choice is dropped. It does not fall back to the main-menu
  // handler, as the empty recorder shows.
  ItemOf(m_menu, 0)->trigger();
  EXPECT_EQ(tags.size(), 1u);
  EXPECT_TRUE(recorder.m_tags.empty());
  // The wrapped submenu alone, re-targeted by its own wrapper, reports to that wrapper.
  CDV_Menu subMenu;
  // The submenu was added after "Add folder" and so sits at position 1.
  ASSERT_TRUE(m_menu.GetSubMenu(1, subMenu));
  std::vector<int64_t> subTags;
  subMenu.GetEvent().AddHandler(new TagListener(subTags, ends));
  // The latest retargeting wins: the inner item reported to m_menu before and now reports to
  // subMenu.
  subMenu.GetNativePeer()->RetargetItems(subMenu.GetNativeMenu());
  inner->trigger();
  EXPECT_EQ(subTags, (std::vector<int64_t>{1010}));
}

TEST_F(MenuTest, PopUpDeliversTheChosenTagAndDropsWaitingListeners)
{
  m_native->SetCPPMenu(&m_menu);
  ASSERT_TRUE(m_menu.AppendItem(DV_FourCC("mRen"), "Rename"));
  ASSERT_TRUE(m_menu.AppendItem(6502, "Page 3"));
  QWidget view;
  view.resize(200, 100);
  view.show();
  std::vector<int64_t> tags;
  int ends = 0;
  bool shown = false;
  QMenu* native = m_native.get();
  // TrackPopupMenu does not return while the menu is open, so the choice has to be queued
  // beforehand; the timer fires inside the pop-up's own event loop. trigger() does not close a
  // menu, hence the explicit close, without which the call would go on waiting.
  QTimer::singleShot(0, native, [&] {
    shown = native->isVisible();
    native->actions().value(1)->trigger();
    native->close();
  });
  // The return value is -1 even though an item was chosen. The choice reaches the caller through
  // the listener alone, here with 6502, the tag at position 1.
  EXPECT_EQ(m_menu.TrackPopupMenu(10, 20, new TagListener(tags, ends), 0, AsNativeView(&view), nullptr), -1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(tags, (std::vector<int64_t>{6502}));
  EXPECT_EQ(ends, 1);

  // Dismissed without a choice: the listener does not wait for the next pop-up.
  QTimer::singleShot(0, native, [native] { native->close(); });
  // The new listener gets no tag, yet it is deleted before the call returns: ends goes from 1 to 2
  // while tags keeps its single entry.
  EXPECT_EQ(m_menu.TrackPopupMenu(0, 0, new TagListener(tags, ends), 0, nullptr, nullptr), -1);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(m_menu.GetEvent().GetHandlerCount(), 0u);
  EXPECT_EQ(tags.size(), 1u);
}

TEST_F(MenuTest, CustomItemsDrawThroughTheCallbackOrTheMenu)
{
  MainMenuRecorder recorder;
  DrawingMenu menu;
  CDVNS_NSMenu native;
  ASSERT_TRUE(menu.AttachNativeMenu(AsNativeMenu(&native)));
  // Replaces the default size of 300 by 20; the item's view reports this size as its hint and
  // draws into a rectangle with these edges.
  menu.SetItemSize(120, 30);
  ASSERT_TRUE(menu.AppendItem(7001, "plain"));
  ASSERT_TRUE(menu.AppendItem(7002, "custom", false, true, false, true));
  auto* item = qobject_cast<CDVNS_NSMenuItem*>(native.actions().value(1));
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->IsCustomDrawn());
  EXPECT_EQ(item->GetCustomIndex(), 1);  // the count before the item was added
  EXPECT_FALSE(qobject_cast<CDVNS_NSMenuItem*>(native.actions().value(0))->IsCustomDrawn());

  // An item of this kind is a QWidgetAction, which makes a widget for the menu that asks for it. A
  // requested widget has to be given back with releaseWidget, as the end of the test does.
  auto* view = qobject_cast<CDVNS_NSMenuItemNSView*>(item->requestWidget(&native));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->sizeHint(), QSize(120, 30));
  // Without a callback the menu draws.
  view->grab();
  ASSERT_EQ(menu.m_drawn.size(), 1u);
  // The draw info carries the item's position, 1, and not its tag, 7002.
  EXPECT_EQ(menu.m_drawn[0].m_nIndex, 1);
  EXPECT_EQ(menu.m_drawn[0].m_nRight, 120);
  EXPECT_EQ(menu.m_drawn[0].m_nBottom, 30);
  // With a callback, the callback draws, with its data.
  g_callbackDraws.clear();
  int data = 0;
  menu.SetDrawCallback(&RecordDraw, &data);
  view->grab();
  ASSERT_EQ(g_callbackDraws.size(), 1u);
  EXPECT_EQ(g_callbackData, &data);
  EXPECT_NE(g_callbackDraws[0].m_pContext, nullptr);
  // The count stays at 1: a set callback takes the place of DrawItem instead of running in
  // addition to it.
  EXPECT_EQ(menu.m_drawn.size(), 1u);
  // A release over the view performs the item's action.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &release);
  EXPECT_EQ(recorder.m_tags, (std::vector<int64_t>{7002}));
  // Once the menu's peer is gone the item draws nothing more.
  menu.ReleaseNative();
  view->grab();
  EXPECT_EQ(g_callbackDraws.size(), 1u);
  EXPECT_EQ(menu.m_drawn.size(), 1u);
  item->releaseWidget(view);
}

TEST(MenuBar, TopLevelMenusByTagFromALayout)
{
  vrimtest::TempDir dir;
  const std::vector<int64_t> tags = MainMenuTags();
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("Main.ui"), MainWindowLayout(tags)));
  // Owns the whole window; the bar and its menus are its children and go with it.
  std::unique_ptr<QWidget> loaded(LoadLayoutFile(QString::fromStdString(dir.File("Main.ui")), nullptr));
  auto* window = qobject_cast<QMainWindow*>(loaded.get());
  ASSERT_NE(window, nullptr);
  QMenuBar* bar = window->menuBar();
  ASSERT_EQ(bar->actions().size(), static_cast<qsizetype>(tags.size()));
  // The loader keeps the dynamic tag properties of menus and of actions.
  QAction* firstItem = bar->actions()[0]->menu()->actions().value(0);
  ASSERT_NE(firstItem, nullptr);
  EXPECT_EQ(ObjectTag(firstItem), 1);

  MainMenuRecorder recorder;
  // The bar is registered by pointer, so the registration is taken back at the end, before the
  // window is destroyed.
  SetApplicationMainMenu(bar);
  CDV_MenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(window));
  EXPECT_EQ(menuBar.GetWindow(), window);
  for (size_t i = 0; i < tags.size(); ++i) {
    SCOPED_TRACE(tags[i]);
    CDV_Menu menu;
    ASSERT_TRUE(menuBar.GetMenuByTag(menu, tags[i]));
    EXPECT_EQ(AsQMenu(menu.GetNativeMenu())->title(), QString("M%1").arg(tags[i]));
    ASSERT_EQ(menu.GetItemCount(), 1);
    // The menu at position 12, tagged 9999, holds the item tagged 1201. Its own tag and its item's
    // tag differ, so a mix-up of the two would fail here.
    EXPECT_EQ(menu.IndexOfCommand(static_cast<int64_t>(100 * i + 1)), 0);
    // The layout's items take the main-menu road.
    ItemOf(menu, 0)->trigger();
  }
  std::vector<int64_t> expected;
  for (size_t i = 0; i < tags.size(); ++i)
    expected.push_back(static_cast<int64_t>(100 * i + 1));
  EXPECT_EQ(recorder.m_tags, expected);
  CDV_Menu none;
  EXPECT_FALSE(menuBar.GetMenuByTag(none, 9998));
  EXPECT_EQ(none.GetNativePeer(), nullptr);

  // Items added in code to a top-level menu take the main-menu road too.
  CDV_Menu file;
  ASSERT_TRUE(menuBar.GetMenuByTag(file, 1000));
  ASSERT_TRUE(file.AppendItem(DV_FourCC("mNew"), "New"));
  // The layout gave this menu one item at position 0, so the appended one is at 1.
  ItemOf(file, 1)->trigger();
  EXPECT_EQ(recorder.m_tags.back(), DV_FourCC("mNew"));

  // The peer's own operations.
  CDVNS_MenuBar_Impl* peer = menuBar.GetNativePeer();
  ASSERT_NE(peer, nullptr);
  CDV_Menu second;
  // Position 1 is the menu tagged 1000, since the menu tagged 1 comes first.
  ASSERT_TRUE(peer->GetMenuAt(second, 1));
  EXPECT_EQ(AsQMenu(second.GetNativeMenu())->title(), QStringLiteral("M1000"));
  EXPECT_FALSE(peer->GetMenuAt(second, 99));
  // Position 12 is the last of the thirteen menus, the one tagged 9999. Removing at 99 also
  // answers true but removes nothing, so the bar goes from 13 to 12 and the result cannot be used
  // to tell whether a menu was removed.
  EXPECT_TRUE(peer->RemoveMenuAt(12));
  EXPECT_TRUE(peer->RemoveMenuAt(99));
  EXPECT_EQ(bar->actions().size(), static_cast<qsizetype>(tags.size() - 1));
  CDV_Menu removed;
  EXPECT_FALSE(menuBar.GetMenuByTag(removed, 9999));

  // A look at it: the window with its bar, and the first menu popped up.
  window->resize(640, 200);
  window->show();
  vrimtest::TempDir shots;
  EXPECT_TRUE(window->grab().save(QString::fromStdString(ScreenshotPath(shots, "menubar-window.png")), "PNG"));
  CDV_Menu filled;
  ASSERT_TRUE(menuBar.GetMenuByTag(filled, 1001));
  // A separator, a checked item and an ampersand in a title give the screenshot something to show
  // beyond plain rows.
  filled.AppendSeparator();
  filled.AppendItem(DV_FourCC("mCut"), "Cut & paste");
  filled.CheckItem(DV_FourCC("mCut"), false, true);
  QMenu* popup = AsQMenu(filled.GetNativeMenu());
  // popup() returns at once, unlike the blocking pop-up in the test above, so the menu can be
  // grabbed while it is open.
  popup->popup(window->mapToGlobal(QPoint(10, 30)));
  EXPECT_TRUE(popup->grab().save(QString::fromStdString(ScreenshotPath(shots, "menubar-menu.png")), "PNG"));
  popup->close();
  SetApplicationMainMenu(nullptr);
  window->close();
  Flush();
}

// Sets up two places for menu files, the layout folder and the resource folder, with a different
// menu in each, so a test can tell from the items where its menu came from.
class ContextMenuTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallTestWindowLayout(m_folder);
    // Declares the class name as a pane before a dialog is created from it; the layout written
    // next is stored under the same name.
    DeclareNativeControllerClass(kPaneClass, CDV_ControllerKind::Pane);
    m_folder.Write(kPaneClass, MakeLayout("QWidget", "pane", 120, 60, {}));
    // The folder tree's menu in the override folder; another one among the resources.
    ASSERT_TRUE(vrimtest::WriteBytes(m_folder.Path() + "/IDR_CMENU_TEST.menu",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<!-- folder actions -->\n"
                                     "<menu>\n"
                                     "  <item code=\"mFad\" text=\"New Folder\"/>\n"
                                     "  <item code=\"mFdl\" text=\"Delete &amp; Forget\"/>\n"
                                     "  <separator/>\n"
                                     "  <menu text=\"Pages\" tag=\"9999\">\n"
                                     "    <item tag=\"6500\" textId=\"1129\"/>\n"
                                     "    <item tag=\"-3\"/>\n"
                                     "  </menu>\n"
                                     "</menu>\n"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("menus/IDR_MENU_PAGES.menu"),
                                     "<menu><item tag=\"1\" text=\"One\"/></menu>"));
    // Supplies the text for textId 1129, which the menu file above uses in place of a literal
    // text.
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("en.lproj/Localizable.strings"), "\"1129\" = \"New page\";\n"));
    SetResourceFolderPath(m_resources.Str());
  }
  void TearDown() override
  {
    // The resource folder path is set through a free function and outlasts the fixture, while the
    // folder itself does not, so the path is reset here.
    SetResourceFolderPath("");
    Flush();
  }

  class Pane : public CDV_Dialog
  {
  public:
    // The peer is made in the constructor, so it is in place before the test calls
    // CreateChildFromNib.
    Pane() { SetPeer(CreateDialogPeer(kDV_PeerClassPane, this)); }
  };

  static constexpr const char* kPaneClass = "CDVNS_TestMenuPaneController";
  LayoutFolder m_folder;
  vrimtest::TempDir m_resources;
};

TEST_F(ContextMenuTest, PaneLoadsItsContextMenuByName)
{
  Pane pane;
  ASSERT_TRUE(pane.CreateChildFromNib(GetAppInstance(), kPaneClass, 0, nullptr, nullptr, 3, false));
  CDV_Menu menu;
  ASSERT_TRUE(menu.AttachToDialog(GetAppInstance(), "IDR_CMENU_TEST", &pane));
  // Two items, the separator and the "Pages" submenu make four; the XML comment adds no item. The
  // submenu is therefore at position 3.
  ASSERT_EQ(menu.GetItemCount(), 4);
  EXPECT_EQ(menu.IndexOfCommand(DV_FourCC("mFad")), 0);
  EXPECT_EQ(menu.IndexOfCommand(DV_FourCC("mFdl")), 1);
  CDV_String text;
  ASSERT_TRUE(menu.GetItemText(text, DV_FourCC("mFdl"), false));
  // The file has the XML entity &amp;, which the parser turns into a plain ampersand.
  EXPECT_STREQ(text.GetBuffer(), "Delete & Forget");
  CDV_Menu pages;
  ASSERT_TRUE(menu.GetSubMenu(3, pages));
  ASSERT_EQ(pages.GetItemCount(), 2);
  ASSERT_TRUE(pages.GetItemText(text, 6500, false));
  EXPECT_STREQ(text.GetBuffer(), "New page");
  // An item may carry a negative tag and no text. Because -3 is a valid tag, IndexOfCommand gives
  // its position, 1, and not the -1 of a failed search.
  EXPECT_EQ(pages.IndexOfCommand(-3), 1);

  // The menu is kept with the pane's view: a second load finds the same native menu.
  QMenu* native = AsQMenu(menu.GetNativeMenu());
  // The root view is the Qt parent and thus deletes the menu with itself; menu and again are just
  // two wrappers around one native menu.
  EXPECT_TRUE(native->parent() == pane.GetNativeController()->PeekRootView());
  EXPECT_EQ(native->title(), QStringLiteral("IDR_CMENU_TEST"));
  CDV_Menu again;
  ASSERT_TRUE(again.AttachToDialog(GetAppInstance(), "IDR_CMENU_TEST", &pane));
  EXPECT_EQ(again.GetNativeMenu(), menu.GetNativeMenu());

  // A choice in the popped-up menu reaches the menu that loaded it last.
  std::vector<int64_t> tags;
  int ends = 0;
  // Chooses the first entry of the submenu at position 3, which is tagged 6500. The listener is
  // handed to again, so the choice has to travel from the submenu up to the wrapper that loaded
  // the menu last.
  QTimer::singleShot(0, native, [native] {
    native->actions().value(3)->menu()->actions().value(0)->trigger();
    native->close();
  });
  again.TrackPopupMenu(0, 0, new TagListener(tags, ends), 0, nullptr, nullptr);
  EXPECT_EQ(tags, (std::vector<int64_t>{6500}));
}

TEST_F(ContextMenuTest, WindowsFindMenusInTheResourcesFolder)
{
  TestDialog window;
  // The window has no menu of this name in its layout folder, so the one under menus/ in the
  // resource folder is used.
  ASSERT_TRUE(window.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  CDV_Menu menu;
  ASSERT_TRUE(menu.AttachToDialog(GetAppInstance(), "IDR_MENU_PAGES", &window));
  EXPECT_EQ(menu.GetItemCount(), 1);
  EXPECT_EQ(menu.IndexOfCommand(1), 0);
  window.Close();
}

TEST_F(ContextMenuTest, MissingOrRefusedMenusLeaveTheMenuUnbound)
{
  Pane pane;
  ASSERT_TRUE(pane.CreateChildFromNib(GetAppInstance(), kPaneClass, 0, nullptr, nullptr, 3, false));
  CDV_Menu menu;
  EXPECT_FALSE(menu.AttachToDialog(GetAppInstance(), "IDR_NO_SUCH_MENU", &pane));
  EXPECT_FALSE(menu.AttachToDialog(GetAppInstance(), "../IDR_CMENU_TEST", &pane));
  EXPECT_FALSE(menu.AttachToDialog(GetAppInstance(), "", &pane));
  EXPECT_FALSE(menu.AttachToDialog(GetAppInstance(), "IDR_CMENU_TEST", nullptr));
  // An unknown name, a name with a path, an empty name and a missing dialog all fail without
  // creating a peer.
  EXPECT_EQ(menu.GetNativePeer(), nullptr);

  // Malformed files are refused as a whole.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"BadCode", "<menu><item code=\"toolong\"/></menu>"},
      {"BadTag", "<menu><item tag=\"12a\"/></menu>"},
      {"BothIds", "<menu><item tag=\"1\" code=\"abcd\"/></menu>"},
      {"Unknown", "<menu><entry/></menu>"},
      {"UnknownAttribute", "<menu><item tag=\"1\" hotkey=\"x\"/></menu>"},
      {"NotXml", "<menu><item tag=\"1\"></menu>"},
      {"TwoTops", "<menu/><menu/>"},
      {"WrongTop", "<items/>"},
      {"ItemWithChild", "<menu><item tag=\"1\"><item tag=\"2\"/></item></menu>"},
      {"Deep", NestedMenus(17)},
  };
  // Each text breaks one rule, for example a code of seven characters instead of four, a tag with
  // a letter in it, or both a tag and a code on one item. NestedMenus(17) is eighteen levels deep
  // with its top menu.
  for (const auto& [name, text] : bad) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(vrimtest::WriteBytes(m_folder.Path() + "/" + name + ".menu", text));
    QString error;
    // The loader is called directly to see its error text, which AttachToDialog does not return.
    // No parent is passed, so the unique_ptr would own a menu that was loaded against expectation.
    std::unique_ptr<CDVNS_NSMenu> loaded(
        LoadMenuResourceFile(QString::fromStdString(m_folder.Path() + "/" + name + ".menu"), "x", nullptr, &error));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_FALSE(error.isEmpty());
    // The same file is tried again by name, to show that the refusal also reaches callers of
    // AttachToDialog.
    EXPECT_FALSE(menu.AttachToDialog(GetAppInstance(), name.c_str(), &pane));
  }
  // Sixteen levels are fine.
  ASSERT_TRUE(vrimtest::WriteBytes(m_folder.Path() + "/Nested.menu", NestedMenus(15)));
  EXPECT_TRUE(menu.AttachToDialog(GetAppInstance(), "Nested", &pane));
}

}  // namespace

}  // namespace menu_test

#include "MenuTest.moc"

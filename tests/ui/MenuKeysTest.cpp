// Key equivalents of menu resources: the key attribute, the keys shown in the menu, and keys of
// the main menu that run their item through the main-menu road after the item's menu has been
// brought up to date, never while a modal window runs and never over a text field's own keys.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/CDV_Menu.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_Native.h"

namespace menu_keys_test {

namespace {

constexpr const char* kMenuText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<menu>\n"
    "  <menu text=\"File\" tag=\"1000\">\n"
    "    <item code=\"save\" text=\"Save\" key=\"Ctrl+S\"/>\n"
    "    <item code=\"rvrt\" text=\"Revert\"/>\n"
    "  </menu>\n"
    "  <menu text=\"Edit\" tag=\"1001\">\n"
    "    <item code=\"undV\" text=\"Undo\" key=\"Ctrl+Z\"/>\n"
    "    <item code=\"redV\" text=\"Redo\" key=\"Ctrl+Shift+Z; Ctrl+Y\"/>\n"
    "    <item code=\"sall\" text=\"Select All\" key=\"Ctrl+A\"/>\n"
    "    <menu text=\"Arrange\" code=\"mArM\">\n"
    "      <item code=\"mOaF\" text=\"Bring to Front\" key=\"ctrl+shift+]\"/>\n"
    "    </menu>\n"
    "  </menu>\n"
    "  <menu text=\"Help\" tag=\"1010\">\n"
    "    <item code=\"help\" text=\"Tutorials\" key=\"F1\"/>\n"
    "  </menu>\n"
    "</menu>\n";

// A main window with the menu bar of the test resource, a focusable view and a text field, the
// application's main menu for the test's life. The refresh handler records the top-level menu it
// hears and applies the states the test wants to the items of that menu.
class MenuKeysTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const std::string path = m_folder.File("Keys.menu");
    ASSERT_TRUE(vrimtest::WriteBytes(path, kMenuText));
    QString error;
    std::unique_ptr<CDVNS_NSMenu> root(LoadMenuResourceFile(QString::fromStdString(path), "Main", nullptr, &error));
    ASSERT_NE(root, nullptr) << error.toStdString();
    m_window = std::make_unique<QMainWindow>();
    auto* bar = new QMenuBar;
    for (QAction* item : root->actions()) {
      QMenu* menu = item->menu();
      menu->setParent(bar, menu->windowFlags());
      bar->addMenu(menu);
    }
    m_window->setMenuBar(bar);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    m_view = new QWidget;
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_view->setMinimumSize(200, 100);
    m_field = new QLineEdit;
    layout->addWidget(m_view);
    layout->addWidget(m_field);
    m_window->setCentralWidget(content);
    SetApplicationMainMenu(bar);
    SetMainMenuItemHandler([this](int64_t tag) { m_log.push_back("run " + uitest::LettersOf(tag)); });
    SetMainMenuRefreshHandler([this](QMenu* top) {
      m_log.push_back("refresh " + top->title().toStdString());
      for (QAction* item : top->actions()) {
        auto state = m_states.find(ObjectTag(item));
        if (state != m_states.end())
          item->setEnabled(state->second);
        if (QMenu* sub = item->menu()) {
          for (QAction* inner : sub->actions()) {
            auto innerState = m_states.find(ObjectTag(inner));
            if (innerState != m_states.end())
              inner->setEnabled(innerState->second);
          }
        }
      }
    });
    m_window->resize(400, 300);
    m_window->show();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    m_view->setFocus();
  }
  void TearDown() override
  {
    SetMainMenuRefreshHandler({});
    SetMainMenuItemHandler({});
    SetApplicationMainMenu(nullptr);
    m_window.reset();
    uitest::Flush();
  }

  QAction* Item(const char* code) const { return uitest::FindMenuItem(m_window->menuBar(), uitest::TagOf(code)); }

  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
  {
    ASSERT_TRUE(uitest::PressKey(key, modifiers.toInt()));
  }

  vrimtest::TempDir m_folder;
  std::unique_ptr<QMainWindow> m_window;
  QWidget* m_view = nullptr;
  QLineEdit* m_field = nullptr;
  std::vector<std::string> m_log;
  std::map<int64_t, bool> m_states;  // what the next refresh sets
};

TEST_F(MenuKeysTest, ItemsTakeTheirKeysAndTheMenuShowsThem)
{
  EXPECT_EQ(Item("save")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_S)});
  EXPECT_EQ(Item("redV")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  EXPECT_EQ(Item("mOaF")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight));
  EXPECT_EQ(Item("help")->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(Item("rvrt")->shortcuts().isEmpty());

  // The menu draws each item's first key after its text.
  const std::vector<std::pair<const char*, std::vector<std::string>>> menus = {
      {"File", {"Save\tCtrl+S", "Revert"}},
      {"Edit", {"Undo\tCtrl+Z", "Redo\tCtrl+Shift+Z", "Select All\tCtrl+A", "Arrange"}},
  };
  for (const auto& [title, texts] : menus) {
    SCOPED_TRACE(title);
    QMenu* menu = nullptr;
    for (QAction* top : m_window->menuBar()->actions())
      if (top->menu()->title() == QLatin1String(title))
        menu = top->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(uitest::DrawnMenuItemTexts(menu), texts);
  }
}

TEST_F(MenuKeysTest, AKeyRunsItsItemOnceAfterItsMenuIsBroughtUpToDate)
{
  const std::vector<std::tuple<Qt::Key, Qt::KeyboardModifiers, std::vector<std::string>>> cases = {
      {Qt::Key_S, Qt::ControlModifier, {"refresh File", "run save"}},
      {Qt::Key_Z, Qt::ControlModifier, {"refresh Edit", "run undV"}},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, {"refresh Edit", "run redV"}},
      {Qt::Key_Y, Qt::ControlModifier, {"refresh Edit", "run redV"}},
      // An item in a submenu: its top-level menu is brought up to date.
      {Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier, {"refresh Edit", "run mOaF"}},
      {Qt::Key_F1, Qt::NoModifier, {"refresh Help", "run help"}},
      // Keys of no item: a plain letter stays the view's; an unknown Ctrl key refreshes every
      // menu with keys (the platform may match it in another form) and runs nothing.
      {Qt::Key_S, Qt::NoModifier, {}},
      {Qt::Key_Q, Qt::ControlModifier, {"refresh File", "refresh Edit", "refresh Help"}},
  };
  for (const auto& [key, modifiers, expected] : cases) {
    SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString());
    m_log.clear();
    Press(key, modifiers);
    EXPECT_EQ(m_log, expected);
  }
  // A click takes the same road.
  m_log.clear();
  Item("save")->trigger();
  EXPECT_EQ(m_log, (std::vector<std::string>{"run save"}));
}

TEST_F(MenuKeysTest, TheStateTheMenuWouldShowNowDecidesWhetherTheKeyRuns)
{
  struct Case
  {
    const char* name;
    bool before;                 // the item's state since the menu last opened
    std::map<int64_t, bool> now; // what the menu's refresh sets
    bool runs;
  };
  const std::vector<Case> cases = {
      {"enabled and still enabled", true, {}, true},
      {"enabled, now disabled", true, {{uitest::TagOf("undV"), false}}, false},
      {"disabled, now enabled", false, {{uitest::TagOf("undV"), true}}, true},
      {"disabled and still disabled", false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item("undV")->setEnabled(c.before);
    m_states = c.now;
    m_log.clear();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_log, c.runs ? (std::vector<std::string>{"refresh Edit", "run undV"})
                            : (std::vector<std::string>{"refresh Edit"}));
  }
  // An item inside a disabled submenu is out of reach of a click, and of its key.
  m_states.clear();
  QAction* arrange = Item("mOaF");
  QMenu* sub = nullptr;
  for (QObject* object : arrange->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(object))
      sub = menu;
  ASSERT_NE(sub, nullptr);
  sub->menuAction()->setEnabled(false);
  m_log.clear();
  Press(Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(m_log, (std::vector<std::string>{"refresh Edit"}));
  sub->menuAction()->setEnabled(true);
  m_log.clear();
  Press(Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(m_log, (std::vector<std::string>{"refresh Edit", "run mOaF"}));
}

TEST_F(MenuKeysTest, ATextFieldKeepsItsEditingKeys)
{
  m_field->setFocus();
  m_field->setText(QStringLiteral("hello"));
  m_field->setCursorPosition(5);
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(m_field->selectedText(), QStringLiteral("hello"));
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello"));
  m_field->setCursorPosition(5);
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(m_field->text(), QStringLiteral("hellohello"));
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(m_field->text(), QStringLiteral("hello"));
  // The menus may have been brought up to date on the way; no item ran.
  for (const std::string& entry : m_log)
    EXPECT_EQ(entry.rfind("run ", 0), std::string::npos) << entry;
  // A key the field does not use still reaches the menu.
  m_log.clear();
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(m_log, (std::vector<std::string>{"refresh File", "run save"}));
}

TEST_F(MenuKeysTest, NoKeyRunsWhileAModalWindowIsOpen)
{
  auto dialog = std::make_unique<QDialog>(m_window.get());
  dialog->setWindowModality(Qt::ApplicationModal);
  bool ran = false;
  QTimer::singleShot(0, dialog.get(), [&] {
    ran = true;
    // To the main window directly, to its view, and to the dialog that holds the focus.
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(m_view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::ControlModifier);
    dialog->accept();
  });
  dialog->exec();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(m_log.empty()) << m_log.front();
  // Once it is gone the keys answer again.
  dialog.reset();
  uitest::Flush();
  m_window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
  m_view->setFocus();
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(m_log, (std::vector<std::string>{"refresh File", "run save"}));
}

TEST_F(MenuKeysTest, KeysThatTheResourceCannotHoldAreRefused)
{
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"plain letter", "<menu><item tag=\"1\" key=\"X\"/></menu>"},
      {"shifted letter", "<menu><item tag=\"1\" key=\"Shift+X\"/></menu>"},
      {"delete", "<menu><item tag=\"1\" key=\"Del\"/></menu>"},
      {"arrow", "<menu><item tag=\"1\" key=\"Left\"/></menu>"},
      {"unknown key", "<menu><item tag=\"1\" key=\"Ctrl+Foo\"/></menu>"},
      {"modifiers only", "<menu><item tag=\"1\" key=\"Ctrl+Shift\"/></menu>"},
      {"space inside", "<menu><item tag=\"1\" key=\"Ctrl+ S\"/></menu>"},
      {"empty", "<menu><item tag=\"1\" key=\"\"/></menu>"},
      {"two chords", "<menu><item tag=\"1\" key=\"Ctrl+K, Ctrl+S\"/></menu>"},
      {"list without space", "<menu><item tag=\"1\" key=\"Ctrl+S;Ctrl+T\"/></menu>"},
      {"trailing separator", "<menu><item tag=\"1\" key=\"Ctrl+S; \"/></menu>"},
      {"twice in one item", "<menu><item tag=\"1\" key=\"Ctrl+S; ctrl+s\"/></menu>"},
      {"twice in the file",
       "<menu><menu text=\"A\"><item tag=\"1\" key=\"Ctrl+S\"/></menu><item tag=\"2\" key=\"Ctrl+S\"/></menu>"},
      {"on a submenu", "<menu><menu text=\"A\" key=\"Ctrl+S\"><item tag=\"1\"/></menu></menu>"},
      {"on a separator", "<menu><separator key=\"Ctrl+S\"/></menu>"},
  };
  for (const auto& [name, text] : bad) {
    SCOPED_TRACE(name);
    const std::string path = m_folder.File("Bad.menu");
    ASSERT_TRUE(vrimtest::WriteBytes(path, text));
    QString error;
    std::unique_ptr<CDVNS_NSMenu> loaded(LoadMenuResourceFile(QString::fromStdString(path), "x", nullptr, &error));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_FALSE(error.isEmpty());
  }
  // Modifier names in any case and order, function keys alone and with modifiers, several keys.
  const std::vector<std::pair<std::string, QList<QKeySequence>>> good = {
      {"ctrl+shift+s", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {"Shift+Ctrl+S", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {"Alt+F4", {QKeySequence(Qt::ALT | Qt::Key_F4)}},
      {"F12", {QKeySequence(Qt::Key_F12)}},
      {"Meta+K", {QKeySequence(Qt::META | Qt::Key_K)}},
      {"Ctrl++; Ctrl+=", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
  };
  for (const auto& [key, keys] : good) {
    SCOPED_TRACE(key);
    const std::string path = m_folder.File("Good.menu");
    ASSERT_TRUE(vrimtest::WriteBytes(path, "<menu><item tag=\"1\" key=\"" + key + "\"/></menu>"));
    QString error;
    std::unique_ptr<CDVNS_NSMenu> loaded(LoadMenuResourceFile(QString::fromStdString(path), "x", nullptr, &error));
    ASSERT_NE(loaded, nullptr) << error.toStdString();
    EXPECT_EQ(loaded->actions().value(0)->shortcuts(), keys);
  }
}

}  // namespace

}  // namespace menu_keys_test

// The key equivalents of the program's main menu, driven through the real main window: each
// item's keys and the menu showing them, and keys that run the workspace's commands through the
// main-menu road in the states the menus would show now.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "ui/CDV_Menu.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace main_menu_keys_test {

namespace {

// The keys of the main menu by item code, in the resource's notation.
const std::map<std::string, std::string> kKeys = {
    {"pref", "Ctrl+,"},         {"quit", "Ctrl+Q"},
    {"new ", "Ctrl+N"},         {"open", "Ctrl+O"},        {"clos", "Ctrl+W"},
    {"clsa", "Ctrl+Alt+W"},     {"save", "Ctrl+S"},        {"svas", "Ctrl+Shift+S"},
    {"mImp", "Ctrl+I"},         {"mExp", "Ctrl+E"},        {"page", "Ctrl+Shift+P"},
    {"prnt", "Ctrl+P"},         {"undV", "Ctrl+Z"},        {"redV", "Ctrl+Shift+Z; Ctrl+Y"},
    {"cut ", "Ctrl+X"},         {"copy", "Ctrl+C"},        {"past", "Ctrl+V"},
    {"sall", "Ctrl+A"},         {"mDsl", "Ctrl+Shift+A"},  {"mObg", "Ctrl+G"},
    {"mObu", "Ctrl+Shift+G"},   {"mOaF", "Ctrl+Shift+]"},  {"mOaf", "Ctrl+]"},
    {"mOab", "Ctrl+["},         {"mOaB", "Ctrl+Shift+["},  {"mOdu", "Ctrl+D"},
    {"mNsm", "Ctrl+L"},         {"mNtx", "Ctrl+Shift+O"},
    {"mTAl", "Ctrl+Shift+L"},   {"mTAc", "Ctrl+Shift+C"},  {"mTAr", "Ctrl+Shift+R"},
    {"mZmi", "Ctrl++; Ctrl+="}, {"mZmo", "Ctrl+-"},        {"mZma", "Ctrl+1"},
    {"mZmf", "Ctrl+0"},         {"mGrd", "Ctrl+'"},        {"mSrl", "Ctrl+R"},
    {"zUvo", "Ctrl+K"},         {"mP2c", "Ctrl+Shift+K"},  {"help", "F1"},
    {"mFCM", "Ctrl+Shift+B"},   {"mPgP", "Ctrl+Alt+N"},    {"mPst", "Ctrl+Shift+V"},
    {"mPsf", "Ctrl+Alt+V"},     {"mOdr", "Ctrl+Shift+D"},  {"mNdv", "Ctrl+Shift+E"},
    {"mNDv", "Ctrl+Alt+E"},     {"mNdt", "Ctrl+Shift+I"},  {"mFPv", "Ctrl+Shift+F"},
    {"mOrR", "Ctrl+Shift+H"},   {"mO3d", "Ctrl+Shift+X"},  {"mOlf", "Ctrl+Shift+J"},
    {"mOKn", "Ctrl+Shift+N"},   {"mOOp", "Ctrl+Shift+T"},
};

// Every item of the menu with a key, at any depth.
void CollectKeyed(const QMenu* menu, std::vector<QAction*>& items)
{
  for (QAction* item : menu->actions()) {
    if (QMenu* sub = item->menu())
      CollectKeyed(sub, items);
    else if (!item->shortcuts().isEmpty())
      items.push_back(item);
  }
}

class MainMenuKeys : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    apptest::LaunchFixture::SetUp();
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    m_workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
    ASSERT_NE(m_workspace, nullptr);
    // What reaches the main-menu road is recorded, then goes on to the workspace.
    SetMainMenuItemHandler([this](int64_t tag) {
      m_tags.push_back(uitest::LettersOf(tag));
      m_delegate->onMainMenuItem(tag);
    });
  }

  // A new project from the welcome window; the mat then has the key focus.
  void NewProject()
  {
    CDV_Dialog* welcome = m_workspace->GetWelcomeWindow();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(NewProjectFromWelcome(welcome), 0);
    uitest::Flush();
    ASSERT_NE(m_workspace->GetCurrentPage(), nullptr);
    QMainWindow* window = m_delegate->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  QAction* Item(const char* code) const
  {
    return uitest::FindMenuItem(m_delegate->window()->menuBar(), uitest::TagOf(code));
  }

  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
  {
    ASSERT_TRUE(uitest::PressKey(key, modifiers.toInt()));
  }

  CDV_VrimWorkspaceDialog5* m_workspace = nullptr;
  std::vector<std::string> m_tags;
};

TEST_F(MainMenuKeys, ItemsShowTheirKeysAndNoKeyIsUsedTwice)
{
  QMenuBar* bar = m_delegate->window()->menuBar();
  std::map<std::string, std::string> keys;
  std::map<int, int> uses;
  for (QAction* top : bar->actions()) {
    std::vector<QAction*> items;
    CollectKeyed(top->menu(), items);
    for (QAction* item : items) {
      QStringList texts;
      for (const QKeySequence& key : item->shortcuts()) {
        texts.append(key.toString(QKeySequence::PortableText));
        ++uses[key[0].toCombined()];
        // The mat keeps the plain letters, arrows and Delete: every key carries a modifier
        // other than Shift, or is a function key.
        const bool function = key[0].key() >= Qt::Key_F1 && key[0].key() <= Qt::Key_F35;
        EXPECT_TRUE(function || (key[0].keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
            << key.toString().toStdString();
      }
      keys[uitest::LettersOf(ObjectTag(item))] = texts.join(QStringLiteral("; ")).toStdString();
    }
  }
  EXPECT_EQ(keys, kKeys);
  for (const auto& [key, count] : uses)
    EXPECT_EQ(count, 1) << QKeySequence(QKeyCombination::fromCombined(key)).toString().toStdString();

  // Each menu, opened from the bar, draws every key of its own items after the item's text.
  size_t shown = 0;
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    SCOPED_TRACE(menu->title().toStdString());
    bar->setActiveAction(top);
    ASSERT_TRUE(uitest::RunUntil([&] { return menu->isVisible(); }));
    const std::vector<std::string> texts = uitest::DrawnMenuItemTexts(menu);
    for (QAction* item : menu->actions()) {
      if (item->menu() != nullptr || item->shortcuts().isEmpty())
        continue;
      ++shown;
      const QString text = item->text() + QLatin1Char('\t') + item->shortcut().toString(QKeySequence::NativeText);
      EXPECT_EQ(std::count(texts.begin(), texts.end(), text.toStdString()), 1) << text.toStdString();
    }
    menu->close();
  }
  EXPECT_EQ(shown, kKeys.size());
}

TEST_F(MainMenuKeys, AKeyRunsTheCommandOnceAsAClickDoes)
{
  NewProject();
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(m_tags, (std::vector<std::string>{"sall"}));
  Item("sall")->trigger();
  EXPECT_EQ(m_tags, (std::vector<std::string>{"sall", "sall"}));
}

TEST_F(MainMenuKeys, AKeyObeysTheStateItsMenuWouldShowNow)
{
  NewProject();
  // Nothing to undo: the Edit menu's update disables Undo, however it was left.
  QAction* undo = Item("undV");
  ASSERT_NE(undo, nullptr);
  m_workspace->OnMenuNeedsUpdate(0);
  undo->setEnabled(true);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(m_tags.empty());
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_EQ(m_workspace->GetLastMenuUpdate(), 1001);

  // A shape is selected while the Edit menu still shows Copy disabled (nothing was selected
  // when the menus were last brought up to date): the key copies it.
  m_workspace->OnMenuNeedsUpdate(0);
  QAction* copy = Item("copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isEnabled());
  CDV_VrimPage* page = m_workspace->GetCurrentPage();
  auto* shape = new CDV_VrimObjectShape();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 480, 288});
  shape->RecomputeBoundsFromPaths();
  page->AddObject(shape, 0, nullptr);
  page->GetSelection()->AddObject(shape, false, false);
  EXPECT_FALSE(copy->isEnabled());
  EXPECT_FALSE(m_workspace->HasCopiedObjects());
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(m_tags, (std::vector<std::string>{"copy"}));
  EXPECT_TRUE(m_workspace->HasCopiedObjects());
  EXPECT_EQ(m_workspace->GetLastMenuUpdate(), 1001);
}

TEST_F(MainMenuKeys, ATextFieldInTheWindowKeepsItsEditingKeys)
{
  NewProject();
  auto* field = new QLineEdit(m_delegate->window()->centralWidget());
  field->setText(QStringLiteral("name"));
  field->show();
  field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), field);
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(field->selectedText(), QStringLiteral("name"));
  EXPECT_TRUE(m_tags.empty());
  delete field;
}

}  // namespace

}  // namespace main_menu_keys_test

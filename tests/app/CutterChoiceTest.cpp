// The user's cutters through the real main window: three cutters added in the cutter manager, the
// second one picked in its list; the Cut menu and the cut window use it, and the next start comes
// back with it.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTreeView>

#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterManagerDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"

namespace cutter_choice_test {

namespace {

class CutterChoice : public apptest::LaunchFixture
{
protected:
  // A start as a new process makes it: nothing kept in memory, the files on the disk.
  void Start()
  {
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  }
  void Restart()
  {
    m_delegate.reset();
    uitest::Flush();
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().Reset();
    DeleteAllCutterListsForTesting();
    Start();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  // The text of the Cut menu's item of that code.
  std::string MenuText(const char* code)
  {
    QAction* item = uitest::FindMenuItem(m_delegate->window()->menuBar(), uitest::TagOf(code));
    return item ? item->text().toStdString() : "<none>";
  }
  // The cutter items of the Cut menu with their check marks.
  std::vector<std::string> CutterItems()
  {
    std::vector<std::string> items;
    for (int64_t i = 0; i < 10; ++i)
      if (QAction* item = uitest::FindMenuItem(m_delegate->window()->menuBar(), 6600 + i))
        items.push_back((item->isChecked() ? "[x] " : "[ ] ") + item->text().toStdString());
    return items;
  }
  static std::string CurrentCutter()
  {
    CDV_VrimCutterList* list = GetCutterSelection(kVrimUserCutterList);
    if (list == nullptr || list->m_pCurrent == nullptr)
      return "<none>";
    CDV_String name;
    list->m_pCurrent->GetDisplayName(name);
    return name.GetBuffer();
  }
};

TEST_F(CutterChoice, TheSecondOfThreeCuttersIsChosenInTheManagerUsedByCutAndKeptForTheNextStart)
{
  Start();
  NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
  uitest::Flush();

  std::vector<std::string> rows;
  WhenShown("CDVNS_VrimCutterManagerWindowController", [&] {
    for (const char* family : {"AM.CO.ZA", "Silhouette CAMEO", "Graphtec"})
    {
      EXPECT_TRUE(ChooseEntry("mCmp", family)) << family;
      if (std::string(family) == "AM.CO.ZA")
        EXPECT_TRUE(ChooseEntry("mMod", "AM-Generic HPGL"));
      uitest::Click("bAdd");
    }
    auto* view = qobject_cast<QTreeView*>(Tagged("lvCt"));
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < view->model()->rowCount(); ++row)
      rows.push_back(view->model()->index(row, 0).data().toString().toStdString());
    // The user clicks the second row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(1, 0)).center());
    uitest::Click("ok  ");
  });
  ASSERT_TRUE(Choose("mMgC"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "AM.CO.ZA \u2014 AM-Generic HPGL");
  EXPECT_EQ(rows[1].rfind("Graphtec/CraftROBO \u2014 ", 0), 0u) << rows[1];
  EXPECT_EQ(CurrentCutter(), "Graphtec/CraftROBO");
  EXPECT_EQ(MenuText("zUvo"), "Cut with Graphtec/CraftROBO...");
  EXPECT_EQ(CutterItems(),
            (std::vector<std::string>{"[ ] AM.CO.ZA", "[x] Graphtec/CraftROBO", "[ ] Silhouette CAMEO (1/2)"}));

  // Cut opens the cut window of that cutter.
  std::string cutWindowCutter;
  WhenShown(kVrimCutSettingsWindowClass, [&] {
    auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
    ASSERT_NE(window, nullptr);
    CDV_String name;
    window->GetCutter()->GetDisplayName(name);
    cutWindowCutter = name.GetBuffer();
    uitest::Click("not!");
  });
  ASSERT_TRUE(Choose("zUvo"));
  ASSERT_TRUE(uitest::RunUntil([&] { return !cutWindowCutter.empty(); }));
  EXPECT_EQ(cutWindowCutter, "Graphtec/CraftROBO");

  // The next start keeps the choice; the Cut menu's cutter items choose too.
  Restart();
  EXPECT_EQ(CurrentCutter(), "Graphtec/CraftROBO");
  EXPECT_EQ(MenuText("zUvo"), "Cut with Graphtec/CraftROBO...");
  NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
  uitest::Flush();
  QAction* silhouette = uitest::FindMenuItem(m_delegate->window()->menuBar(), 6602);
  ASSERT_NE(silhouette, nullptr);
  silhouette->trigger();
  uitest::Flush();
  EXPECT_EQ(CutterItems(),
            (std::vector<std::string>{"[ ] AM.CO.ZA", "[ ] Graphtec/CraftROBO", "[x] Silhouette CAMEO (1/2)"}));
  Restart();
  EXPECT_EQ(CurrentCutter(), "Silhouette CAMEO (1/2)");
  // Each cutter comes back with the model chosen for it.
  CDV_VrimCutterList* list = GetCutterSelection(kVrimUserCutterList);
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->m_vecCutters.empty());
  EXPECT_EQ(CutterManagerRowText(list->m_vecCutters[0]), "AM.CO.ZA \u2014 AM-Generic HPGL");
  EXPECT_EQ(CutterItems(),
            (std::vector<std::string>{"[ ] AM.CO.ZA", "[ ] Graphtec/CraftROBO", "[x] Silhouette CAMEO (1/2)"}));
}

}  // namespace

}  // namespace cutter_choice_test

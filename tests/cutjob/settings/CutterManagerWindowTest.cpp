// The cutter manager offscreen: adding and removing cutters, what Done (and every other way out)
// writes to the preferences, and the mat of the fifteen-inch family.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeView>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutWindowTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterManagerDialog.h"
#include "cutters/CDV_VrimCutterList.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/ScopedFamilyTraits.h"

namespace cutter_manager_window_test {

using namespace cuttest;

namespace {

// A cutter family with two sub-models, "One" at index 0 and "Two" at index 1, so a test can tell
// from a row, a list or an index which model was picked. The key, not the display name, is what
// the tests expect under the cutterN_company preferences.
class Family : public devtest::TestCutter
{
public:
  Family(const char* name, const char* key, int32_t company)
  {
    m_strDisplayName.Assign(name);
    m_strKey.Assign(key);
    m_nCompanyId = company;
    m_vecSubModelNames.push_back(new CDV_String("One"));
    m_vecSubModelNames.push_back(new CDV_String("Two"));
  }
};

// Stands in for the main window behind the manager: it hands over the test's preferences and
// records each call the dialog makes, so the tests can check how often and with which values the
// host was told.
class Host : public CDV_VrimCutterManagerHost
{
public:
  explicit Host(CDV_PrefsManager* prefs) : m_pPrefs(prefs) {}
  CDV_PrefsManager* GetPreferences() override { return m_pPrefs; }
  void OnCutterListChanged() override { ++m_nMenuRebuilds; }
  void SetMaterialSize(int64_t width, int64_t height) override { m_vMats.push_back({width, height}); }
  int64_t ShowMessage(int titleId, int textId, uint64_t style) override
  {
    // Recorded as title id, slash, text id, space, style: title 3194 with text 3208 and style 1025
    // becomes "3194/3208 1025". Returning kDV_EndOK answers at once, so no second modal window
    // opens over the manager.
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId) + " " + std::to_string(style));
    return kDV_EndOK;
  }
  CDV_PrefsManager* m_pPrefs;
  int m_nMenuRebuilds = 0;
  std::vector<std::pair<int64_t, int64_t>> m_vMats;
  std::vector<std::string> m_vMessages;
};

// Owns the families as plain members while the two cutter lists hold bare pointers to them. A list
// must therefore never delete its cutters here, which is why the lists are always cleared with
// false.
class CutterManagerWindow : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(InstallCutSettingsWindows());
    CDV_PrefsManager::ResetAllForTesting();
    DeleteAllCutterListsForTesting();
    // The preferences carry the running test's name, so values written by one test are not read by
    // another.
    m_pPrefs = std::make_unique<CDV_PrefsManager>(
        ("test.cutmanager." + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())).c_str());
    m_pHost = std::make_unique<Host>(m_pPrefs.get());
    m_pSupported = NewCutterList(kVrimSupportedCutterList);
    m_pUser = NewCutterList(kVrimUserCutterList);
    for (auto* family : {&m_Alpha, &m_Beta, &m_Mat15, &m_Notice})
      InsertCutterSorted(m_pSupported, family);
  }
  void TearDown() override
  {
    // The families belong to the fixture: the lists only let go of them.
    ClearCutterList(m_pSupported, false);
    ClearCutterList(m_pUser, false);
    // Comes after both lists were emptied, so no list still points at a family member.
    // m_pSupported and m_pUser must not be used from here on.
    DeleteAllCutterListsForTesting();
    m_pPrefs.reset();
    uitest::Flush();
  }
  int64_t Run(CDV_VrimCutterManagerDialog& dialog, const std::function<void()>& action)
  {
    // The action runs while DoModal is still on the stack and has to end the window itself, by a
    // button or by closing it. The result is the dialog's end code.
    return uitest::RunModal(
        [&] {
          return dialog.DoModal(GetAppInstance(), kVrimManagerWindowClass, nullptr, kVrimManagerDialogId,
                                nullptr);
        },
        action);
  }
  // Chooses the family of that display name in "mCmp".
  static void ChooseFamily(const char* name)
  {
    auto* list = qobject_cast<QComboBox*>(Tagged("mCmp"));
    const int index = list->findText(QString::fromUtf8(name));
    list->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is sent by hand
    // to let the window react as it would to a real pick.
    emit list->activated(index);
  }
  // Selects the list row of the cutter.
  static void SelectRow(CDV_VrimCutterManagerDialog& dialog, CDV_VrimCutter* cutter)
  {
    // Rows are matched by the cutter pointer kept in lParam, not by their text. With no matching
    // row the selection stays as it was.
    for (DV_HTREEITEM item = dialog.m_listCutters.GetChildItem(nullptr); item;
         item = dialog.m_listCutters.GetNextSibling(item))
      if (item->lParam == cutter)
        dialog.m_listCutters.SelectItem(item);
  }
  std::string Pref(const char* key)
  {
    std::string text;
    // The marker keeps a key that was never written apart from one stored with empty text.
    return m_pPrefs->GetString(key, text) ? text : "<none>";
  }

  Family m_Alpha{"Alpha", "alpha", 5};
  Family m_Beta{"Beta", "beta", 6};
  // A family whose record sets the 15-inch mat, as a brand registers it at start-up.
  vrimtest::ScopedFamilyTraits m_Mat15Record{vrimtest::kTestFamilyCode, {.m_bFifteenInchMat = true}};
  // Members are built in declaration order and destroyed in reverse, so the traits record above
  // exists before this family and outlives it. Keep the two in this order.
  Family m_Mat15{"Fifteen", "fifteen", vrimtest::kTestFamilyCode};
  // Adding this family makes the window show message 3208; the test that closes the window relies
  // on it.
  Family m_Notice{"Noted", "noted", 23};
  std::unique_ptr<CDV_PrefsManager> m_pPrefs;
  std::unique_ptr<Host> m_pHost;
  CDV_VrimCutterList* m_pSupported = nullptr;
  CDV_VrimCutterList* m_pUser = nullptr;
};

TEST_F(CutterManagerWindow, AddingFillsTheListAndDoneWritesIt)
{
  CDV_VrimCutterManagerDialog dialog(m_pHost.get());
  std::vector<std::string> models;
  bool addBefore = true;
  const int64_t code = Run(dialog, [&] {
    // Read before any family is chosen: Add has to be disabled until there is something to add.
    addBefore = Tagged("bAdd")->isEnabled();
    ChooseFamily("Beta");
    auto* model = qobject_cast<QComboBox*>(Tagged("mMod"));
    for (int i = 0; i < model->count(); ++i)
      models.push_back(model->itemText(i).toStdString());
    // Changes the index without sending activated; Beta must still end up with model index 1.
    model->setCurrentIndex(1);
    Button("bAdd")->click();
    ChooseFamily("Alpha");
    Button("bAdd")->click();
    Button("ok  ")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_FALSE(addBefore);
  EXPECT_EQ(models, (std::vector<std::string>{"One", "Two"}));
  ASSERT_EQ(m_pUser->m_vecCutters.size(), 2u);
  EXPECT_EQ(m_pUser->m_vecCutters[0], &m_Alpha);  // kept sorted by name
  EXPECT_EQ(m_pUser->m_pCurrent, &m_Alpha);       // the one added last
  EXPECT_EQ(m_Beta.GetDeviceModelIndex(), 1);
  // The fallback of -1 tells a missing count from a stored one, including a stored 0.
  EXPECT_EQ(m_pPrefs->GetLongOr("total_cutters", -1), 2);
  EXPECT_EQ(Pref("cutter0_company"), "alpha");
  EXPECT_EQ(Pref("cutter1_company"), "beta");
  EXPECT_EQ(Pref("cutter_current"), "alpha");
  // Two cutters were added but the host is told once, so the menu is not rebuilt for each Add.
  EXPECT_EQ(m_pHost->m_nMenuRebuilds, 1);
}

// The list keeps one cutter of each brand: adding the brand's second model replaces its first in
// the entry, and the window says so; adding the model the entry already has says nothing.
TEST_F(CutterManagerWindow, AnotherModelOfAListedBrandTakesItsPlaceAndTheWindowSaysSo)
{
  CDV_VrimCutterManagerDialog dialog(m_pHost.get());
  std::vector<std::string> rows;
  std::vector<std::vector<std::string>> said;
  Run(dialog, [&] {
    // Index 0 creates the entry, the first 1 replaces its model and brings the message, and the
    // second 1 changes nothing and stays silent.
    for (int index : {0, 1, 1})
    {
      ChooseFamily("Alpha");
      auto* model = qobject_cast<QComboBox*>(Tagged("mMod"));
      model->setCurrentIndex(index);
      Button("bAdd")->click();
      said.push_back(m_pHost->m_vMessages);
      // Cleared after each Add so that every element of said holds the messages of that one step.
      m_pHost->m_vMessages.clear();
    }
    auto* view = qobject_cast<QTreeView*>(Tagged("lvCt"));
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < view->model()->rowCount(); ++row)
      rows.push_back(view->model()->index(row, 0).data().toString().toStdString());
    Button("ok  ")->click();
  });
  EXPECT_EQ(rows, (std::vector<std::string>{"Alpha \u2014 Two"}));
  EXPECT_EQ(said, (std::vector<std::vector<std::string>>{{}, {"3194/3719 1025"}, {}}));
  CDV_String text;
  // The same id as in the recorded "3194/3719", which ties the number to the wording the user
  // reads.
  text.LoadString(3719);
  EXPECT_STREQ(text.GetBuffer(),
               "The list keeps one cutter of each brand: the model you added takes the place of the "
               "brand's model that was in the list.");
}

// The rows name brand and model; a click on a row makes its cutter the chosen one, and Done keeps
// the choice for the next start.
TEST_F(CutterManagerWindow, AClickedRowBecomesTheChosenCutter)
{
  CDV_VrimCutterManagerDialog dialog(m_pHost.get());
  std::vector<std::string> rows;
  std::string selectedAfterAdding;
  Run(dialog, [&] {
    for (const char* family : {"Alpha", "Beta", "Noted"})
    {
      ChooseFamily(family);
      auto* model = qobject_cast<QComboBox*>(Tagged("mMod"));
      model->setCurrentIndex(std::string(family) == "Beta" ? 1 : 0);
      Button("bAdd")->click();
    }
    auto* view = qobject_cast<QTreeView*>(Tagged("lvCt"));
    ASSERT_NE(view, nullptr);
    const QModelIndex current = view->currentIndex();
    selectedAfterAdding = current.isValid() ? current.data().toString().toStdString() : "";
    for (int row = 0; row < view->model()->rowCount(); ++row)
      rows.push_back(view->model()->index(row, 0).data().toString().toStdString());
    // The user clicks the second row.
    const QRect second = view->visualRect(view->model()->index(1, 0));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // view. It takes the path of a real mouse click instead of selecting through the dialog's
    // list.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    Button("ok  ")->click();
  });
  EXPECT_EQ(rows, (std::vector<std::string>{"Alpha \u2014 One", "Beta \u2014 Two", "Noted \u2014 One"}));
  EXPECT_EQ(selectedAfterAdding, "Noted \u2014 One");  // the cutter added last is the chosen one
  EXPECT_EQ(m_pUser->m_pCurrent, &m_Beta);
  EXPECT_EQ(Pref("cutter_current"), "beta");
  EXPECT_EQ(m_pPrefs->GetLongOr("total_cutters", -1), 3);
  EXPECT_EQ(m_pHost->m_nMenuRebuilds, 1);
}

TEST_F(CutterManagerWindow, TheChosenModelOutlivesTheFamilysStoredPreferences)
{
  // The family's preferences file still names its first model.
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  // Saved before the window opens, while the family is still on its first model, so the file holds
  // a choice that differs from the one made below.
  ASSERT_TRUE(m_Beta.SavePrefs());
  ASSERT_FALSE(m_Beta.IsPrefsLoaded());
  CDV_VrimCutterManagerDialog dialog(m_pHost.get());
  Run(dialog, [&] {
    ChooseFamily("Beta");
    auto* model = qobject_cast<QComboBox*>(Tagged("mMod"));
    model->setCurrentIndex(1);
    emit model->activated(1);
    Button("bAdd")->click();
    Button("ok  ")->click();
  });
  EXPECT_EQ(m_pUser->m_pCurrent, &m_Beta);
  // What the main window does with the new current cutter before the cut window shows it.
  if (!m_Beta.IsPrefsLoaded())
    m_Beta.LoadPrefs(false);
  // Holds whether the window loaded the preferences or the lines above did. The next check then
  // shows that the stored index 0 did not overwrite the chosen 1.
  EXPECT_TRUE(m_Beta.IsPrefsLoaded());
  EXPECT_EQ(m_Beta.GetCurrentSubModel(), 1);
  CDV_String name;
  m_Beta.GetModelName(name);
  EXPECT_STREQ(name.GetBuffer(), "Two");
  // The folder belongs to this test alone, so later tests must not go on using its path.
  SetCutterPrefsFolder(CDV_Path());
}

TEST_F(CutterManagerWindow, RemovingTheCurrentCutterMakesTheFirstRemainingOneCurrent)
{
  AddCutter(m_pUser, &m_Alpha);
  AddCutter(m_pUser, &m_Beta);
  // Beta has to be current before the window opens, otherwise removing it would not force a new
  // current cutter.
  SelectCutter(m_pUser, &m_Beta);
  CDV_VrimCutterManagerDialog dialog(m_pHost.get());
  Run(dialog, [&] {
    SelectRow(dialog, &m_Beta);
    Button("bRem")->click();
    Button("ok  ")->click();
  });
  EXPECT_EQ(m_pUser->m_vecCutters, (std::vector<CDV_VrimCutter*>{&m_Alpha}));
  EXPECT_EQ(m_pPrefs->GetLongOr("total_cutters", -1), 1);
  EXPECT_EQ(Pref("cutter_current"), "alpha");
  EXPECT_EQ(m_pHost->m_nMenuRebuilds, 1);
}

TEST_F(CutterManagerWindow, FifteenInchFamilySetsTheMatOnlyWhileItStaysAdded)
{
  for (bool removeAgain : {true, false})
  {
    m_pHost->m_vMats.clear();
    // The second pass reuses the fixture, so the recorded mats and the user list are emptied
    // first; only the dialog is new.
    ClearCutterList(m_pUser, false);
    CDV_VrimCutterManagerDialog dialog(m_pHost.get());
    Run(dialog, [&] {
      ChooseFamily("Fifteen");
      Button("bAdd")->click();
      if (removeAgain)
      {
        SelectRow(dialog, &m_Mat15);
        Button("bRem")->click();
      }
      Button("ok  ")->click();
    });
    if (removeAgain)
      EXPECT_TRUE(m_pHost->m_vMats.empty());
    else
      EXPECT_EQ(m_pHost->m_vMats, (std::vector<std::pair<int64_t, int64_t>>{{15000, 15000}}));
  }
}

TEST_F(CutterManagerWindow, ClosingTheWindowSavesAsDone)
{
  CDV_VrimCutterManagerDialog dialog(m_pHost.get());
  const int64_t code = Run(dialog, [&] {
    ChooseFamily("Noted");
    Button("bAdd")->click();
    // Leaves through the window's own close instead of a button; the end code must still be that
    // of Done, and the added cutter must be saved.
    uitest::ModalWindow()->close();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(m_pHost->m_vMessages, (std::vector<std::string>{"3194/3208 1025"}));  // noted, and still added
  EXPECT_EQ(m_pPrefs->GetLongOr("total_cutters", -1), 1);
  EXPECT_EQ(Pref("cutter_current"), "noted");
  EXPECT_EQ(m_pHost->m_nMenuRebuilds, 1);
}

TEST_F(CutterManagerWindow, RemoveAllEmptiesTheListWithoutDeletingTheFamilies)
{
  AddCutter(m_pUser, &m_Alpha);
  AddCutter(m_pUser, &m_Beta);
  CDV_VrimCutterManagerDialog dialog(m_pHost.get());
  bool removeAllAfter = true;
  Run(dialog, [&] {
    Button("bRma")->click();
    // Read inside the action because the tagged controls can be looked up only while the modal
    // window is open.
    removeAllAfter = Tagged("bRma")->isEnabled();
    Button("ok  ")->click();
  });
  EXPECT_TRUE(m_pUser->m_vecCutters.empty());
  EXPECT_EQ(m_pUser->m_pCurrent, nullptr);
  EXPECT_FALSE(removeAllAfter);
  EXPECT_EQ(m_pPrefs->GetLongOr("total_cutters", -1), 0);
  // The four families put in by SetUp are still offered: Remove All touches the user's list, not
  // the supported one.
  EXPECT_EQ(m_pSupported->m_vecCutters.size(), 4u);
}

}  // namespace

}  // namespace cutter_manager_window_test

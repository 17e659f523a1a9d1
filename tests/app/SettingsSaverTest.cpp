// Changed settings reach the preferences file while the program runs, not only at quit: the
// Preferences window writes them as it is confirmed, and a change made elsewhere (a switch of
// the View menu) is written a moment later, once for a run of changes.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>

#include <string>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "app/internal/CDV_VrimOptionsDialog.h"
#include "app/internal/CDV_VrimSettingsSaver.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace settings_saver_test {

namespace {

// A boolean as the preferences file holds it now (read from the disk, not the process's cache);
// -1 when the key is not there.
int StoredBool(const char* key)
{
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager prefs(kDV_VrimPrefsApplicationId);
  bool value = false;
  return prefs.GetBool(key, value) ? (value ? 1 : 0) : -1;
}

class SettingsSaverTest : public apptest::LaunchFixture
{
protected:
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  void Start()
  {
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    ASSERT_NE(m_delegate->GetSettingsSaver(), nullptr);
    ASSERT_EQ(m_delegate->GetSettingsSaver(), GetSettingsSaver());
  }
};

}  // namespace

TEST_F(SettingsSaverTest, ThePreferencesWindowWritesWhatItChangedAsItCloses)
{
  Start();
  CDV_VrimSettingsSaver* saver = m_delegate->GetSettingsSaver();
  ASSERT_TRUE(ApplicationSettings().GetBool("remember_last_mat_size"));
  const int saves = saver->GetSaveCount();
  bool shown = false;
  WhenShown(kVrimOptionsController, [&] {
    shown = true;
    auto* box = qobject_cast<QCheckBox*>(Tagged("cMsz"));
    auto* ok = qobject_cast<QAbstractButton*>(Tagged("ok  "));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(ok, nullptr);
    box->setChecked(false);
    ok->click();
  });
  ASSERT_TRUE(Workspace()->OnCommand(DV_FourCC("pref")));
  ASSERT_TRUE(shown);
  // Written by the time the window is gone, without a quit and without a wait.
  EXPECT_FALSE(ApplicationSettings().GetBool("remember_last_mat_size"));
  EXPECT_FALSE(saver->IsPending());
  EXPECT_EQ(saver->GetSaveCount(), saves + 1);
  EXPECT_EQ(StoredBool("remember_last_mat_size"), 0);
  EXPECT_EQ(m_nTerminations, 0);

  // Cancel changes nothing and writes nothing.
  WhenShown(kVrimOptionsController, [&] {
    qobject_cast<QCheckBox*>(Tagged("cMsz"))->setChecked(true);
    qobject_cast<QAbstractButton*>(Tagged("not!"))->click();
  });
  ASSERT_TRUE(Workspace()->OnCommand(DV_FourCC("pref")));
  EXPECT_EQ(saver->GetSaveCount(), saves + 1);
  EXPECT_EQ(StoredBool("remember_last_mat_size"), 0);
}

TEST_F(SettingsSaverTest, ChangesElsewhereAreWrittenOnceAMomentLater)
{
  Start();
  CDV_VrimSettingsSaver* saver = m_delegate->GetSettingsSaver();
  saver->SetDelayMs(0);
  ASSERT_TRUE(ApplicationSettings().GetBool("show_statusbar"));
  ASSERT_TRUE(ApplicationSettings().GetBool("show_projectbar"));
  const int saves = saver->GetSaveCount();
  // Two switches of the View menu, one after the other: nothing is written while they run.
  ASSERT_TRUE(Workspace()->OnCommand(DV_FourCC("mVSs")));
  ASSERT_TRUE(Workspace()->OnCommand(DV_FourCC("mVSj")));
  EXPECT_TRUE(saver->IsPending());
  EXPECT_EQ(saver->GetSaveCount(), saves);
  // Then one write holds both.
  ASSERT_TRUE(uitest::RunUntil([&] { return !saver->IsPending(); }));
  EXPECT_EQ(saver->GetSaveCount(), saves + 1);
  EXPECT_EQ(StoredBool("show_statusbar"), 0);
  EXPECT_EQ(StoredBool("show_projectbar"), 0);
  EXPECT_EQ(m_nTerminations, 0);
  // A value set again as it was is no change.
  ApplicationSettings().SetBool("show_statusbar", false);
  EXPECT_FALSE(saver->IsPending());
}

}  // namespace settings_saver_test

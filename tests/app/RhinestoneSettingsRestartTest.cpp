// The rhinestone windows' last confirmed values survive a restart: written to the preferences on
// OK and at quit, read back by the start-up before any window opens.
#include <gtest/gtest.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdlib>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "app/AppDelegate.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "effects/CDV_VrimRhinestoneDialog.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "workspace/commands/CDV_VrimWorkspaceFxSettings.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace rhinestone_settings_restart_test {

// Each test plays two runs of the program inside one process. Restart() drops the in-memory
// preferences, settings and remembered record and then launches a new AppDelegate, so expected
// values must come from the preferences or the defaults. SetUp and TearDown put the process-wide
// state aside and bring it back, which keeps one test's values out of the next.
class RhinestoneSettingsRestartTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string at once, because the later setenv may invalidate the pointer from
    // getenv, and a string can't be built from null.
    m_sSavedConfig = config ? config : "";
    setenv("XDG_CONFIG_HOME", m_config.Str().c_str(), 1);
    g_bQuitRequested = false;
    g_bTerminateAllowed = false;
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().Reset();
    m_savedLast = LastRhinestoneSettings();
  }
  void TearDown() override
  {
    // The delegate goes first, so its destruction still runs with the test's own folder and
    // records in force.
    m_delegate.reset();
    uitest::Flush();
    LastRhinestoneSettings() = m_savedLast;
    // A variable that was unset at the start comes back set but empty, which the XDG convention
    // treats as unset.
    setenv("XDG_CONFIG_HOME", m_sSavedConfig.c_str(), 1);
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().Reset();
  }
  // A new process: an empty settings record and remembered record, then the start-up.
  void Restart()
  {
    // Assigning a new delegate further down would build it before destroying the old one.
    // Resetting here keeps the two from overlapping and lets the old one finish before the records
    // are emptied.
    m_delegate.reset();
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().Reset();
    LastRhinestoneSettings() = CDV_VrimRhinestoneSettings();
    // 9.0 matches none of the stone sizes the tests expect (3.2, 4.5 and 0.5), so a launch that
    // leaves the record alone fails them.
    LastRhinestoneSettings().m_dStoneSize = 9.0;  // anything the start-up must replace
    m_delegate = std::make_unique<AppDelegate>();
    m_delegate->applicationWillFinishLaunching();
    m_delegate->applicationDidFinishLaunching();
  }

  // GoogleTest builds a new fixture for each test, so each has its own folder, yet the folder
  // stays the same across Restart().
  vrimtest::TempDir m_config;
  std::string m_sSavedConfig;
  CDV_VrimRhinestoneSettings m_savedLast;
  std::unique_ptr<AppDelegate> m_delegate;
};

// The visible splash windows among the top-level windows.
int VisibleSplashWindows()
{
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->objectName() == "CDVNS_VrimSplashScreenWindowController")
      ++count;
  return count;
}

TEST_F(RhinestoneSettingsRestartTest, AStartEndedBeforeItsCompletionLeavesNoSplashWindow)
{
  // Qt's list of top-level windows covers the whole application, so the test compares against a
  // starting count instead of expecting zero.
  const int before = VisibleSplashWindows();
  Restart();
  EXPECT_EQ(VisibleSplashWindows(), before + 1);
  m_delegate.reset();
  uitest::Flush();
  EXPECT_EQ(VisibleSplashWindows(), before);
}

TEST_F(RhinestoneSettingsRestartTest, NothingStoredStartsFromTheNewRecordValues)
{
  Restart();
  const CDV_VrimRhinestoneSettings& last = LastRhinestoneSettings();
  // The numbers are written out to pin the defaults themselves. The comparison with a new record
  // below would still pass if a default changed, since both sides would move together.
  EXPECT_EQ(last.m_dStoneSize, 3.2);
  EXPECT_EQ(last.m_dSpacing, 2.0);
  EXPECT_EQ(last.m_dRowSpacing, 2.0);
  EXPECT_EQ(last.m_dFillStoneSize, 3.2);
  EXPECT_EQ(last.m_dFillSpacing, 2.0);
  EXPECT_FALSE(last.m_bAdjustSpacing);
  EXPECT_TRUE(last.m_bFillAdjustSpacing);
  EXPECT_EQ(last.m_nAdjustPercent, 50);
  EXPECT_EQ(last.m_nFillAdjustPercent, 30);
  EXPECT_EQ(last.m_dOuterExtent, 1.5);
  EXPECT_EQ(last.m_dOuterStart, 0.1);
  EXPECT_EQ(last.m_dOuterRowGap, 0.1);
  EXPECT_TRUE(RhinestoneSettingsEqual(last, CDV_VrimRhinestoneSettings()));

  // The scatter window's keys start from the same values.
  const CDV_VrimRhinestoneSettings fresh;
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  // The _S keys follow the fill fields, not the plain ones: rstone_auto_adj_th_S starts at 30, not
  // 50.
  EXPECT_EQ(settings.GetDouble("rstone_sz_S"), fresh.m_dFillStoneSize);
  EXPECT_EQ(settings.GetDouble("rstone_sp_S"), fresh.m_dFillSpacing);
  EXPECT_EQ(settings.GetBool("rstone_auto_adj_sp_S"), fresh.m_bFillAdjustSpacing);
  EXPECT_EQ(settings.GetBool("rstone_det_crn_S"), fresh.m_bFillCornerStones);
  EXPECT_EQ(settings.GetInt("rstone_auto_adj_th_S"), fresh.m_nFillAdjustPercent);
  EXPECT_EQ(settings.GetCode("rstone_auto_adj_typ_S"), fresh.m_nFillAdjustMode);
  EXPECT_EQ(settings.GetDouble("rstone_scatter_fade_S"), fresh.m_dOuterGrowth);
  EXPECT_EQ(settings.GetCode("rstone_scatter_typ_S"), fresh.m_nOuterFrame);
  EXPECT_EQ(settings.GetCode("rstone_scatter_decay_typ_S"), fresh.m_nOuterScatter);
}

TEST_F(RhinestoneSettingsRestartTest, ConfirmedValuesComeBackAfterARestart)
{
  CDV_VrimRhinestoneSettings confirmed;
  // Paired plain and fill fields get different values, such as 4.5 and 2.8 or 70 and 10, so keys
  // mixed up between the two would show.
  confirmed.m_dStoneSize = 4.5;
  confirmed.m_dSpacing = 1.25;
  // A negative row spacing is a valid value and must come back without being raised to zero.
  confirmed.m_dRowSpacing = -3.0;
  confirmed.m_dFillStoneSize = 2.8;
  confirmed.m_dFillSpacing = 0.75;
  confirmed.m_bAdjustSpacing = true;
  confirmed.m_bCornerStones = true;
  confirmed.m_bFillAdjustSpacing = false;
  confirmed.m_bFillCornerStones = true;
  confirmed.m_nAdjustPercent = 70;
  confirmed.m_nFillAdjustPercent = 10;
  confirmed.m_nAdjustMode = 2;
  confirmed.m_nFillAdjustMode = 1;
  confirmed.m_dOuterExtent = 2.5;
  confirmed.m_dOuterStart = 0.3;
  confirmed.m_dOuterRowGap = 0.2;
  confirmed.m_dOuterGrowth = 0.05;
  confirmed.m_nOuterFrame = 2;
  confirmed.m_nOuterScatter = 1;

  // OK in both windows, then quit.
  SaveRhinestoneKeys(GetWorkspaceFxSettings(), confirmed, false);
  SaveRhinestoneKeys(GetWorkspaceFxSettings(), confirmed, true);
  // This has to precede Restart(), which empties the settings record.
  ASSERT_TRUE(SaveAppPreferences(ApplicationSettings()));
  {
    // Looking at the stored keys directly tells a failed save from a failed load. The inner scope
    // ends this manager before Restart() resets them all.
    CDV_PrefsManager prefs(kDV_VrimPrefsApplicationId);
    EXPECT_TRUE(prefs.HasKey("rstone_sz"));
    EXPECT_TRUE(prefs.HasKey("rstone_scatter_decay_typ_S"));
  }

  Restart();
  // The record holds modes as numbers while the settings give them as letters: adjust mode 2 reads
  // as p, fill adjust mode 1 as m and frame 2 as r.
  EXPECT_EQ(ApplicationSettings().GetCodeText("rstone_auto_adj_typ"), "p");
  EXPECT_EQ(ApplicationSettings().GetCodeText("rstone_auto_adj_typ_F"), "m");
  EXPECT_EQ(ApplicationSettings().GetCodeText("rstone_scatter_typ_S"), "r");
  const CDV_VrimRhinestoneSettings& last = LastRhinestoneSettings();
  EXPECT_EQ(last.m_dStoneSize, 4.5);
  EXPECT_EQ(last.m_dSpacing, 1.25);
  EXPECT_EQ(last.m_dRowSpacing, -3.0);
  EXPECT_EQ(last.m_dFillStoneSize, 2.8);
  EXPECT_EQ(last.m_dFillSpacing, 0.75);
  EXPECT_TRUE(last.m_bAdjustSpacing);
  EXPECT_TRUE(last.m_bCornerStones);
  EXPECT_FALSE(last.m_bFillAdjustSpacing);
  EXPECT_TRUE(last.m_bFillCornerStones);
  EXPECT_EQ(last.m_nAdjustPercent, 70);
  EXPECT_EQ(last.m_nFillAdjustPercent, 10);
  EXPECT_EQ(last.m_nAdjustMode, 2);
  EXPECT_EQ(last.m_nFillAdjustMode, 1);
  EXPECT_EQ(last.m_dOuterExtent, 2.5);
  EXPECT_EQ(last.m_dOuterStart, 0.3);
  EXPECT_EQ(last.m_dOuterRowGap, 0.2);
  EXPECT_EQ(last.m_dOuterGrowth, 0.05);
  EXPECT_EQ(last.m_nOuterFrame, 2);
  EXPECT_EQ(last.m_nOuterScatter, 1);
  EXPECT_TRUE(RhinestoneSettingsEqual(last, confirmed));
}

TEST_F(RhinestoneSettingsRestartTest, StoredValuesOutOfRangeAreBroughtIntoRange)
{
  // Set directly on the settings, without a record or SaveRhinestoneKeys in between. After the
  // launch 0.001 has become 0.5, 500 has become 100 and 1e9 has become 254.0.
  ApplicationSettings().SetDouble("rstone_sz", 0.001);
  ApplicationSettings().SetDouble("rstone_sp", 0.0);
  ApplicationSettings().SetInt("rstone_auto_adj_th", 500);
  ApplicationSettings().SetDouble("rstone_sz_F", 1e9);
  ASSERT_TRUE(SaveAppPreferences(ApplicationSettings()));

  Restart();
  const CDV_VrimRhinestoneSettings& last = LastRhinestoneSettings();
  EXPECT_EQ(last.m_dStoneSize, 0.5);
  EXPECT_EQ(last.m_nAdjustPercent, 100);
  EXPECT_EQ(last.m_dFillStoneSize, 254.0);
  // The smallest stone already makes a pitch of more than one path unit.
  EXPECT_EQ(last.m_dSpacing, 0.0);
}

}  // namespace rhinestone_settings_restart_test

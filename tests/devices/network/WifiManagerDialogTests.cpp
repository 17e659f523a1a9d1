// The network service window offscreen with its shipped layout: the start button's text follows
// the service, and the values are stored when the window is confirmed or closed.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include "NetworkTestSupport.h"
#include "UiTestSupport.h"
#include "devices/network/CDV_LocalNetworkServers.h"
#include "devices/network/CDV_VrimLocalNetworkReceiver.h"
#include "devices/network/CDV_VrimWifiManagerDialog.h"
#include "foundation/CDV_Resources.h"
#include "ui/native/CDVNS_Native.h"

namespace wifi_manager_dialog_tests {

namespace {

using namespace nettest;
using uitest::Find;

// The receiver holds the address of the settings that the tests prepare and read back, so the
// member order matters: m_Settings is built before m_Receiver and destroyed after it.
class WifiManagerTest : public NetworkFixture
{
protected:
  WifiManagerTest() : m_Receiver(&m_Settings) { EXPECT_TRUE(DeclareWifiManagerController()); }
  // Flushes in the destructor body, while the receiver and the settings still exist; members are
  // destroyed after the body.
  ~WifiManagerTest() override { uitest::Flush(); }

  static std::string Text(int id)
  {
    std::string text;
    LookupLocalizedString(id, text);
    return text;
  }

  CDV_LocalNetworkMemorySettings m_Settings;
  CDV_VrimLocalNetworkReceiver m_Receiver;
};

TEST_F(WifiManagerTest, TheStartButtonSaysRestartWhileRunningAndStartAfterStop)
{
  // Checks the looked-up texts first, so that a missing string stops the test here and is not
  // mistaken for a wrong button state.
  ASSERT_EQ(Text(1120), "Start Service");
  ASSERT_EQ(Text(1121), "Restart Service");
  m_Settings.SetPassword("pw");
  ASSERT_TRUE(m_Receiver.StartLocalNetworkService(true));
  CDV_VrimWifiManagerDialog dialog(&m_Receiver);
  std::string before, after;
  bool passwordEnabled = false;
  // The starting values are the opposite of what is expected, so a script that returns early at a
  // missing widget cannot pass.
  bool running = true;
  const int64_t code = uitest::RunModal([&] { return dialog.Run(nullptr); }, [&] {
    auto* start = Find<QAbstractButton>("bDis");
    auto* stop = Find<QAbstractButton>("bStp");
    auto* password = Find<QLineEdit>("ePas");
    if (!start || !stop || !password) {
      dialog.EndDialog(-3);
      return;
    }
    before = start->text().toStdString();
    passwordEnabled = password->isEnabled();
    stop->click();
    after = start->text().toStdString();
    // Read while the window is still open, so the stopped service is the work of the stop button
    // and not of closing.
    running = m_Receiver.IsServiceRunning();
    uitest::ModalWindow()->close();
  });
  EXPECT_EQ(code, kDV_EndClosed);
  EXPECT_EQ(before, "Restart Service");
  EXPECT_EQ(after, "Start Service");
  EXPECT_TRUE(passwordEnabled);
  EXPECT_FALSE(running);
  EXPECT_EQ(dialog.GetDialogId(), kDV_WifiManagerDialogId);
}

TEST_F(WifiManagerTest, ClosingTheWindowStoresItsValues)
{
  // Set before the dialog exists, so the window opens with the password field disabled and the
  // click on cPas below turns the requirement on.
  m_Settings.SetRequirePassword(false);
  CDV_VrimWifiManagerDialog dialog(&m_Receiver);
  std::string title;
  bool passwordEnabled = true, enabledAfterCheck = false;
  const int64_t code = uitest::RunDoModal(dialog, kDV_WifiManagerController, [&] {
    auto* autoStart = Find<QCheckBox>("cAut");
    auto* require = Find<QCheckBox>("cPas");
    auto* password = Find<QLineEdit>("ePas");
    auto* start = Find<QAbstractButton>("bDis");
    if (!autoStart || !require || !password || !start) {
      dialog.EndDialog(-3);
      return;
    }
    title = start->text().toStdString();
    passwordEnabled = password->isEnabled();
    autoStart->click();
    require->click();
    // Read before the text is typed: the field has to follow the check box at once, not when the
    // window stores its values.
    enabledAfterCheck = password->isEnabled();
    password->setText("typed secret");
    // No button confirms anything here, so the stored values checked below come from closing
    // alone.
    uitest::ModalWindow()->close();
  });
  EXPECT_EQ(code, kDV_EndClosed);
  EXPECT_EQ(title, "Start Service");
  EXPECT_FALSE(passwordEnabled);
  EXPECT_TRUE(enabledAfterCheck);
  EXPECT_TRUE(m_Settings.GetAutoStart());
  EXPECT_TRUE(m_Settings.GetRequirePassword());
  EXPECT_EQ(m_Settings.GetPassword(), "typed secret");
}

TEST_F(WifiManagerTest, StartingTheServiceConfirmsTheWindow)
{
  CDV_VrimWifiManagerDialog dialog(&m_Receiver);
  bool stillOpenWithoutPassword = false;
  const int64_t code = uitest::RunDoModal(dialog, kDV_WifiManagerController, [&] {
    auto* password = Find<QLineEdit>("ePas");
    auto* start = Find<QAbstractButton>("bDis");
    if (!password || !start) {
      dialog.EndDialog(-3);
      return;
    }
    // A password is required and none is set: the service stays off and the window open.
    start->click();
    stillOpenWithoutPassword = !dialog.IsEnded();
    password->setText("pw");
    // With a password typed, the same button starts the service and ends the window itself; the
    // script closes nothing, so kDV_EndOK can only come from this click.
    start->click();
  });
  EXPECT_TRUE(stillOpenWithoutPassword);
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(m_Receiver.IsServiceRunning());
  EXPECT_EQ(m_Settings.GetPassword(), "pw");
  // Starting by hand leaves the untouched automatic start off.
  EXPECT_FALSE(m_Settings.GetAutoStart());
}

}  // namespace

}  // namespace wifi_manager_dialog_tests

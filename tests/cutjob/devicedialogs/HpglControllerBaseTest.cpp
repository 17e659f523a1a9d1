// The HP-GL controller base on its own: the position read-out, the once-only keep-alive timer,
// the pad's confirmation, the command routing and the hint pages with their language codes.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <fstream>
#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Records timer calls and position reports and then passes them on to the base, so the real
// behaviour is tested as well. Keep-alive ticks are only counted and go no further.
class Controller : public CDV_VrimHpglControllerDialogBase
{
public:
  using CDV_VrimHpglControllerDialogBase::CDV_VrimHpglControllerDialogBase;
  void StartTimer(int64_t timerId) override
  {
    m_vStarted.push_back(timerId);
    CDV_VrimHpglControllerDialogBase::StartTimer(timerId);
  }
  void KillTimer(int64_t timerId) override
  {
    m_vKilled.push_back(timerId);
    CDV_VrimHpglControllerDialogBase::KillTimer(timerId);
  }
  void OnKeepAliveTick() override { ++m_nTicks; }
  void OnBladePosition(int64_t x, int64_t y, uint64_t flags) override
  {
    // Written as "x,y/flags", so one string comparison covers a whole report.
    m_vReports.push_back(std::to_string(x) + "," + std::to_string(y) + "/" + std::to_string(flags));
    CDV_VrimHpglControllerDialogBase::OnBladePosition(x, y, flags);
  }
  std::vector<int64_t> m_vStarted;
  std::vector<int64_t> m_vKilled;
  std::vector<std::string> m_vReports;
  int m_nTicks = 0;
};

constexpr const char* kLayoutClass = "CDVNS_VrimTestControllerWindowController";

class ControllerBase : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareNativeControllerClass(kLayoutClass, CDV_ControllerKind::Window);
    m_Layouts.Write(kLayoutClass, uitest::MakeLayout("QWidget", "Controller", 300, 200,
                                                     {{"QWidget", "m_controlBladeMover", "uDir", 0, 0, 160, 160, ""},
                                                      {"QLabel", "m_staticPosition", "sPos", 170, 0, 120, 24, ""}}));
    // The device keeps a raw pointer. m_Cutter is declared before m_Device and so outlives it.
    m_Device.m_pCutter = &m_Cutter;
  }
  void TearDown() override { ForgetNativeControllerClass(kLayoutClass); }

  uitest::LayoutFolder m_Layouts;
  devtest::TestCutter m_Cutter;
  CDV_VrimDeviceHpgl m_Device;
};

std::string Label(const char* tag)
{
  auto* label = qobject_cast<QLabel*>(runnertest::Tagged(tag));
  return label ? label->text().toStdString() : std::string("<none>");
}

TEST_F(ControllerBase, ReadoutShowsInchesWithTwoDecimals)
{
  Controller dialog(nullptr, &m_Device);
  std::string before, after;
  uitest::RunDoModal(dialog, kLayoutClass, [&] {
    before = Label("sPos");
    // There are 1016 device units to the inch, so 1016 and 2032 read as 1.00 and 2.00. The labels
    // are read inside the callback, while the window still exists.
    dialog.OnBladePosition(1016, 2032, 8);
    after = Label("sPos");
    dialog.EndDialog(kDV_EndCancel);
  });
  std::string idText;
  LookupLocalizedString(kVrimStringToolPosition, idText);
  // Until the first report arrives the label holds the localised caption, not a pair of zeros.
  EXPECT_EQ(before, idText);
  EXPECT_EQ(after, "(1.00, 2.00)");
}

TEST_F(ControllerBase, KeepAliveStartsOneTimerAndTicksReachTheHook)
{
  Controller dialog(nullptr, &m_Device);
  EXPECT_FALSE(dialog.IsKeepAliveStarted());
  dialog.StartKeepAlive();
  // The second call must change nothing: the list below has the timer id once.
  dialog.StartKeepAlive();
  EXPECT_EQ(dialog.m_vStarted, std::vector<int64_t>{kVrimKeepAliveTimerId});
  EXPECT_EQ(dialog.GetTimerIntervalMs(kVrimKeepAliveTimerId), 1000u);
  dialog.OnTimer(kVrimKeepAliveTimerId);
  // A different timer id must not reach the hook, so the count stays at 1 after two calls.
  dialog.OnTimer(kVrimKeepAliveTimerId + 1);
  EXPECT_EQ(dialog.m_nTicks, 1);
  dialog.StopKeepAlive();
  // Stopping doesn't rearm the keep-alive. A later start is ignored, and the dialog keeps to one
  // timer start in its lifetime.
  dialog.StartKeepAlive();
  EXPECT_EQ(dialog.m_vStarted.size(), 1u);
  EXPECT_EQ(dialog.m_vKilled, std::vector<int64_t>{kVrimKeepAliveTimerId});
}

// Opening the window and pressing OK must not start a timer by themselves; that takes a call of
// StartKeepAlive.
TEST_F(ControllerBase, ADialogThatNeverStartsTheDeviceStartsNoTimer)
{
  Controller dialog(nullptr, &m_Device);
  uitest::RunDoModal(dialog, kLayoutClass, [&] { dialog.OnCommand(kDV_EndOK, nullptr); });
  EXPECT_TRUE(dialog.m_vStarted.empty());
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
}

TEST_F(ControllerBase, PadConfirmsOnlyWithACentreKey)
{
  Controller dialog(nullptr, &m_Device);
  // No modal run takes place here, so the dialog is initialised by hand before its pad is used.
  dialog.OnInitDialog();
  // The report takes its coordinates from the device's head position, and a negative value has to
  // come through unchanged.
  m_Device.m_nHeadX = 300;
  m_Device.m_nHeadY = -50;
  dialog.GetJogPad().SetPadMode(0);
  dialog.GetJogPad().PressOk();
  // In pad mode 0 a press of OK reports nothing. The same press in mode 2 gives exactly one
  // report, with flag 1.
  EXPECT_TRUE(dialog.m_vReports.empty());
  dialog.GetJogPad().SetPadMode(2);
  dialog.GetJogPad().PressOk();
  EXPECT_EQ(dialog.m_vReports, std::vector<std::string>{"300,-50/1"});
  dialog.GetJogPad().EnablePad(true);
  EXPECT_TRUE(dialog.GetJogPad().IsActive());
  dialog.GetJogPad().EnablePad(false);
  EXPECT_FALSE(dialog.GetJogPad().IsActive());
}

TEST_F(ControllerBase, CancelEndsWithNotAndOtherCodesAreNotHandled)
{
  Controller dialog(nullptr, &m_Device);
  // A result of 0 tells the caller that the command wasn't handled, and the dialog stays open.
  // Cancel returns 1 and sets the end code.
  EXPECT_EQ(dialog.OnCommand(DV_FourCC("bNxt"), nullptr), 0);
  EXPECT_FALSE(dialog.IsEnded());
  EXPECT_EQ(dialog.OnCommand(kDV_EndCancel, nullptr), 1);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndCancel);
}

// A code is two or three letters, optionally followed by an underscore and two more. It becomes
// part of a file name, as in intro_de.html, so dots, slashes and digits have to fail.
TEST(HintLanguageCode, OnlyPlainCodesPass)
{
  const std::pair<const char*, bool> cases[] = {
      {"de", true},   {"pt_BR", true}, {"deu", true},   {"d", false},      {"deut", false},
      {"de_", false}, {"de_B", false}, {"de_BRA", false}, {"../x", false}, {"de/..", false},
      {"", false},    {"d3", false},   {"zh_TW", true}};
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(IsHintLanguageCode(code), expected) << code;
  EXPECT_FALSE(IsHintLanguageCode(nullptr));
}

class HintPages : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The resource folder is global, so the old path is saved before the temporary one replaces
    // it.
    m_Saved = GetResourceFolderPath();
    const std::string root = m_Dir.Str();
    vrimtest::WriteBytes(root + "/Hints/hpgl/PrintCut/intro.html", "<p>intro</p>");
    vrimtest::WriteBytes(root + "/Hints/hpgl/PrintCut/intro_de.html", "<p>Einleitung</p>");
    // Gives the temporary root a German language folder, for the test that switches the interface
    // to "de".
    vrimtest::WriteBytes(root + "/de.lproj/Localizable.strings", "");
    // This page really exists, so a refusal to load it can't be put down to a missing file.
    vrimtest::WriteBytes(root + "/outside.html", "<p>outside</p>");
    SetResourceFolderPath(root);
  }
  void TearDown() override
  {
    // The interface language is global too and would otherwise stay German for later tests.
    SetInterfaceLanguage(nullptr);
    SetResourceFolderPath(m_Saved);
  }
  vrimtest::TempDir m_Dir;
  std::string m_Saved;
};

TEST_F(HintPages, TranslatedPageForTheLanguageAndPlainOtherwise)
{
  // Hint pages need neither a parent nor a device, so both are null.
  Controller dialog(nullptr, nullptr);
  dialog.SetHelpFolder("hpgl", "PrintCut");
  EXPECT_TRUE(dialog.ShowHintPage("intro"));
  EXPECT_EQ(dialog.GetHelpFile().GetPathString(), m_Dir.Str() + "/Hints/hpgl/PrintCut/intro.html");
  ASSERT_TRUE(SetInterfaceLanguage("de"));
  EXPECT_TRUE(dialog.ShowHintPage("intro"));
  // The same page name now leads to the file with the language suffix. Before the switch it gave
  // the plain one.
  EXPECT_EQ(dialog.GetHelpFile().GetPathString(), m_Dir.Str() + "/Hints/hpgl/PrintCut/intro_de.html");
  EXPECT_FALSE(dialog.ShowHintPage("missing"));
}

TEST_F(HintPages, FilesOutsideTheHintsFolderAreRefused)
{
  Controller dialog(nullptr, nullptr);
  dialog.SetHelpFolder("hpgl", "PrintCut");
  CDV_Path outside;
  outside.SetPath(m_Dir.Str() + "/outside.html");
  EXPECT_FALSE(dialog.LoadHintFile(outside));
  CDV_Path climbing;
  // The path starts inside the Hints folder but its two steps up lead to outside.html in the root,
  // so comparing the beginning of the text would not be enough.
  climbing.SetPath(m_Dir.Str() + "/Hints/hpgl/../../outside.html");
  EXPECT_FALSE(dialog.LoadHintFile(climbing));
  // Three steps up from Hints/hpgl/PrintCut reach the same file through a page name.
  EXPECT_FALSE(dialog.ShowHintPage("../../../outside"));
  CDV_Path inside;
  inside.SetPath(m_Dir.Str() + "/Hints/hpgl/PrintCut/intro.html");
  // Shows that the refusals above are due to the location, as a page inside the folder loads
  // through the same call.
  EXPECT_TRUE(dialog.LoadHintFile(inside));
}

}  // namespace

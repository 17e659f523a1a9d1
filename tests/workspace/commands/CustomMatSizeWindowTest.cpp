// The custom mat size window over its shipped layout: limits in the window's unit, unit changes,
// presets (removals take effect on OK only), and the media size read from the cutter on a worker
// thread with a time-out.
#include <QtCore/QTimer>

#include <chrono>
#include <thread>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimCustomMatSizeDialog.h"

namespace custom_mat_size_window_test {

using namespace cmdtest;
using EDV_MediaRead = CDV_VrimCustomMatSizeDialog::EDV_MediaRead;

namespace {

// Drives the mat size window by setting its controls and sending it commands, then compares the
// document, the workspace's presets and the recorded alerts. SetUp gives a document of 12 by 12
// inches and two presets. Run shows the window, calls the test's action while it is up and returns
// the code the window ended with; the last command of each action ends the window. The document
// stores its size in thousandths of an inch and presets hold inches, so the millimetre values
// follow from the factor 25.4.
class CustomMatSizeWindow : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    ASSERT_TRUE(DeclareCustomMatSizeWindow());
    m_pDocument = AddDocument(1);
    ASSERT_TRUE(m_pDocument->SetMatSizeRaw(12000, 12000));
    // Presets keep inches whatever unit they are shown in, and the last value picks that unit.
    // Wide has 2, millimetres, so 24 by 12 inches is listed as 609.60 x 304.80 mm.
    m_Workspace.CommandState().matPresets = {{"Small", 6.0, 4.0, 0}, {"Wide", 24.0, 12.0, 2}};
  }
  void TearDown() override
  {
    ForgetNativeControllerClass(kVrimCustomMatSizeLayout);
    uitest::Flush();
    CommandTest::TearDown();
  }
  // Runs the window; the action works it while it is up.
  int64_t Run(CDV_VrimCustomMatSizeDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, kVrimCustomMatSizeLayout, action);
  }
  static std::string Text(CDV_ControlEditBox& field)
  {
    CDV_String text;
    field.GetTextString(text);
    // A null buffer becomes an empty text, since building a std::string from a null pointer is
    // undefined.
    return text.GetBuffer() != nullptr ? text.GetBuffer() : "";
  }

  CDV_VrimDocument* m_pDocument = nullptr;
};

}  // namespace

TEST_F(CustomMatSizeWindow, SizesOutsideTheLimitsAreRefusedInTheWindowsUnit)
{
  CDV_VrimCustomMatSizeDialog dialog(&m_Workspace);
  const int64_t code = Run(dialog, [&] {
    EXPECT_EQ(Text(dialog.m_editWidth), "12.00");
    dialog.m_editWidth.SetText("0.50", false);
    dialog.OnCommand(kDV_EndOK, nullptr);
    dialog.m_listUnits.SetCurSel(2);
    dialog.OnCommand(DV_FourCC("mUni"), nullptr);
    // A unit change converts what the field holds, even the value just refused: 0.50 inch x 25.4 =
    // 12.70 mm. The limits convert the same way, 1 to 25.4 and 1200 to 30480, so the second OK is
    // refused as well.
    EXPECT_EQ(Text(dialog.m_editWidth), "12.70");
    EXPECT_EQ(Text(dialog.m_editHeight), "304.80");
    EXPECT_DOUBLE_EQ(dialog.m_editWidth.GetMinimum(), 25.4);
    EXPECT_DOUBLE_EQ(dialog.m_editWidth.GetMaximum(), 30480.0);
    dialog.OnCommand(kDV_EndOK, nullptr);
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Invalid value|The size must lie between 1.00 and 1200.00.",
                                                    "Invalid value|The size must lie between 25.40 and 30480.00."}));
  EXPECT_EQ(m_pDocument->m_nMatWidth, 12000);
}

TEST_F(CustomMatSizeWindow, OkAppliesTheSizeInTheDocumentsUnit)
{
  m_pDocument->m_nMatUnits = kVrimUnitsMillimetres;
  CDV_VrimCustomMatSizeDialog dialog(&m_Workspace);
  const int64_t code = Run(dialog, [&] {
    // The window starts in the document's unit; millimetres are entry 2 of its own unit list.
    EXPECT_EQ(dialog.GetUnitIndex(), 2);
    EXPECT_DOUBLE_EQ(dialog.GetFactor(), 25.4);
    EXPECT_EQ(Text(dialog.m_editWidth), "304.80");
    dialog.m_editWidth.SetText("254", false);
    dialog.m_editHeight.SetText("127", false);
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(AlertTexts().empty());
  // 254 mm / 25.4 = 10 inches, stored as 10000; 127 mm gives 5 inches, stored as 5000.
  EXPECT_EQ(m_pDocument->m_nMatWidth, 10000);
  EXPECT_EQ(m_pDocument->m_nMatHeight, 5000);
}

// Removing every preset and cancelling keeps the presets; removing and confirming drops them.
TEST_F(CustomMatSizeWindow, PresetRemovalsTakeEffectOnOkOnly)
{
  CDV_VrimCustomMatSizeDialog cancelled(&m_Workspace);
  Run(cancelled, [&] {
    EXPECT_EQ(cancelled.m_listPresets.GetItemCount(), 2);
    EXPECT_EQ(cancelled.m_listPresets.GetItemText(0, 0), "Small (6.00 x 4.00 inch)");
    EXPECT_EQ(cancelled.m_listPresets.GetItemText(1, 0), "Wide (609.60 x 304.80 mm)");
    cancelled.OnCommand(DV_FourCC("bRma"), nullptr);
    EXPECT_EQ(cancelled.m_listPresets.GetItemCount(), 0);
    cancelled.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(m_Workspace.CommandState().matPresets.size(), 2u);
  // A second window starts from the presets the cancelled one left in place; had its removal been
  // kept, there would be no row 0 to select.
  CDV_VrimCustomMatSizeDialog confirmed(&m_Workspace);
  Run(confirmed, [&] {
    confirmed.m_listPresets.SetSelectedRows({0});
    // The selection command goes out before the remove command that acts on it. Row 0 is Small, so
    // Wide is the one left.
    confirmed.OnCommand(DV_FourCC("lvSz"), nullptr);
    confirmed.OnCommand(DV_FourCC("bRem"), nullptr);
    EXPECT_EQ(confirmed.m_listPresets.GetItemCount(), 1);
    confirmed.OnCommand(kDV_EndOK, nullptr);
  });
  ASSERT_EQ(m_Workspace.CommandState().matPresets.size(), 1u);
  EXPECT_EQ(m_Workspace.CommandState().matPresets[0].name, "Wide");
}

TEST_F(CustomMatSizeWindow, SavingUnderAnExistingNameAsksFirst)
{
  CDV_VrimCustomMatSizeDialog dialog(&m_Workspace);
  m_Alerts.SetAlertAnswer(1);  // the second button: declined
  const int64_t code = Run(dialog, [&] {
    dialog.m_checkSave.SetCheck(true);
    dialog.OnCommand(DV_FourCC("cSav"), nullptr);
    // Names match without regard to case, so sMALL meets the preset Small. On confirming, the
    // preset takes the new width of 7 but keeps its own spelling.
    dialog.m_editName.SetText("sMALL", false);
    dialog.m_editWidth.SetText("7", false);
    dialog.OnCommand(kDV_EndOK, nullptr);
    // Declined: the window stays; confirmed: the preset takes the size and the window ends.
    m_Alerts.SetAlertAnswer(0);
    // The same OK asks a second time, which makes up the two alerts counted below.
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_EQ(AlertTexts().size(), 2u);
  ASSERT_EQ(m_Workspace.CommandState().matPresets.size(), 2u);
  EXPECT_EQ(m_Workspace.CommandState().matPresets[0].name, "Small");
  EXPECT_DOUBLE_EQ(m_Workspace.CommandState().matPresets[0].width, 7.0);
  EXPECT_EQ(m_pDocument->m_nMatWidth, 7000);
}

TEST_F(CustomMatSizeWindow, TheMediaSizeIsReadOnAWorkerWithATimeOut)
{
  m_pDocument->m_nMatUnits = kVrimUnitsMillimetres;
  CDV_VrimCustomMatSizeDialog dialog(&m_Workspace);
  bool mainThreadServed = false;
  // The reader answers in inches and the window converts to its own unit: 12 by 6 shows as 304.80
  // by 152.40 mm.
  dialog.SetMediaReader([&](double& width, double& height) {
    width = 12.0;
    height = 6.0;
    return EDV_MediaRead::Read;
  });
  Run(dialog, [&] {
    EXPECT_TRUE(dialog.CanReadMedia());
    dialog.OnCommand(DV_FourCC("bPll"), nullptr);
    EXPECT_EQ(Text(dialog.m_editWidth), "304.80");
    EXPECT_EQ(Text(dialog.m_editHeight), "152.40");
    // Not reachable: the workspace says so for the cutter.
    dialog.SetMediaReader([](double&, double&) { return EDV_MediaRead::NotReachable; });
    dialog.OnCommand(DV_FourCC("bPll"), nullptr);
    EXPECT_EQ(m_Workspace.m_vNotFound.size(), 1u);
    // A cutter that does not answer in time: the window keeps answering and then says so.
    dialog.SetMediaTimeout(150);
    // This reader is still running after the window has given up on it, so it captures nothing
    // from the action, whose locals may be gone by then. Its 99 inches would show as 2514.60 mm if
    // the late answer were taken.
    dialog.SetMediaReader([](double& width, double&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      width = 99.0;
      return EDV_MediaRead::Read;
    });
    QTimer::singleShot(20, [&] { mainThreadServed = true; });
    const auto start = std::chrono::steady_clock::now();
    dialog.OnCommand(DV_FourCC("bPll"), nullptr);
    // The bound lies between the 150 ms time-out and the reader's 1500 ms, so passing means the
    // command came back without waiting for the reader.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1200));
    EXPECT_EQ(Text(dialog.m_editWidth), "304.80");
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_TRUE(mainThreadServed);
  // The time-out is the one alert here: the unreachable cutter went to ShowCutterNotFound, which
  // the test workspace records without raising an alert.
  ASSERT_EQ(AlertTexts().size(), 1u);
  EXPECT_EQ(AlertTexts()[0].rfind("Vrim|", 0), 0u);
  // The late reader ends on its own.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

// "Read from Cutter" is offered only with a document and a current cutter that can measure the
// loaded media.
TEST_F(CustomMatSizeWindow, ReadingIsOfferedOnlyForACutterThatMeasuresMedia)
{
  // The cutters live on the stack while the cutter list keeps plain pointers to them, so the list
  // has to be emptied before the test returns.
  FakeCutter measuring(12), plain(13);
  struct Case
  {
    CDV_VrimCutter* current;
    bool withCheck;
    bool offered;
  };
  // Without a check installed even the measuring cutter is not offered; with one, the plain cutter
  // and the missing cutter are still turned down.
  const Case cases[] = {{&measuring, false, false}, {&measuring, true, true}, {&plain, true, false}, {nullptr, true, false}};
  for (const Case& c : cases)
  {
    SetCurrent(c.current);
    if (c.withCheck)
      SetMediaMeasuringCheck([&measuring](CDV_VrimCutter* cutter) { return cutter == &measuring; });
    else
      SetMediaMeasuringCheck(nullptr);
    CDV_VrimCustomMatSizeDialog dialog(&m_Workspace);
    Run(dialog, [&] {
      EXPECT_EQ(dialog.CanReadMedia(), c.offered) << c.current << " " << c.withCheck;
      QWidget* button = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("bPll"));
      ASSERT_NE(button, nullptr);
      // isVisibleTo tells whether the button would show once the window does, so the result does
      // not depend on the window really being on screen.
      EXPECT_EQ(button->isVisibleTo(uitest::ModalWindow()), c.offered) << c.current << " " << c.withCheck;
      dialog.OnCommand(kDV_EndCancel, nullptr);
    });
  }
  // The check outlasts the windows and refers to a local cutter, so it must not stay installed
  // when the test ends.
  SetMediaMeasuringCheck(nullptr);
  SetCurrent(nullptr);
  // Without a document nothing can be read, whatever the cutter.
  CloseDocuments();
  // Accepts any cutter, which leaves the missing document as the reason for the refusal.
  SetMediaMeasuringCheck([](CDV_VrimCutter*) { return true; });
  SetCurrent(&measuring);
  CDV_VrimCustomMatSizeDialog alone(&m_Workspace);
  EXPECT_FALSE(alone.CanReadMedia());
  SetMediaMeasuringCheck(nullptr);
  SetCurrent(nullptr);
}

}  // namespace custom_mat_size_window_test

// The manual wizard in its own layout, offscreen: the mark texts, the position read-out that
// tells whether the cutter is connected, the pad without a cutter and the hint page shown in the
// hint view.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"

namespace manual_wizard_window_test {

namespace {

using runnertest::Tagged;

// The Up key pressed and released on the widget.
void PressUp(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, modifiers);
  QApplication::sendEvent(widget, &release);
}

std::string Label(const char* tag)
{
  auto* label = qobject_cast<QLabel*>(Tagged(tag));
  return label ? label->text().toStdString() : std::string("<none>");
}

TEST(ManualWizardWindow, MarkTextsReadInchesWithTwoDecimals)
{
  SetPageRotation(0, 12.0, 12.0);
  SetCalibrationOffsetX(0);
  SetCalibrationOffsetY(0);
  wiztest::WizardRun run;
  run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
  CDV_VrimHpglPrint2CutDialog wizard(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
  std::string first, second, position, hint;
  const int64_t code = uitest::RunDoModal(wizard, kVrimPrint2CutWindowClass, [&] {
    wizard.OnCommand(kVrimTagNext, nullptr);
    run.m_Device.m_nHeadX = 1000;
    run.m_Device.m_nHeadY = 2000;
    wizard.OnCommand(kVrimTagNext, nullptr);
    run.m_Device.m_nHeadX = 1000;
    run.m_Device.m_nHeadY = 9000;
    wizard.OnCommand(kVrimTagNext, nullptr);
    first = Label("sRg1");
    second = Label("sRg2");
    position = Label("sPos");
    auto* view = qobject_cast<QTextEdit*>(Tagged("uHlp"));
    hint = view ? view->toPlainText().toStdString() : "<none>";
    wizard.OnCommand(kDV_EndCancel, nullptr);
  });
  ResetPageRotation();
  EXPECT_EQ(code, kDV_EndCancel);
  // (10192, 11192) and (3192, 11192) device units at 1016 per inch.
  EXPECT_EQ(first, "10.03, 11.02");
  EXPECT_EQ(second, "3.14, 11.02");
  // The readout tells that Next reached the cutter.
  EXPECT_EQ(position, kVrimTextCutterConnected);
  // The hint of the bottom-right page, read from the resources.
  EXPECT_NE(hint.find("bottom-right registration mark"), std::string::npos) << hint;
}

TEST(ManualWizardWindow, ArrowKeysJogAsSoonAsTheWindowOpens)
{
  SetPageRotation(0, 12.0, 12.0);
  wiztest::WizardRun run;
  run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
  CDV_VrimHpglPrint2CutDialog wizard(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
  bool padHasFocus = false;
  int64_t before = 0, after = 0;
  uitest::RunDoModal(wizard, kVrimPrint2CutWindowClass, [&] {
    wizard.OnCommand(kVrimTagNext, nullptr);
    QWidget* focus = uitest::ModalWindow()->focusWidget();
    padHasFocus = focus != nullptr && focus == Tagged("uDir");
    before = run.m_Device.m_nHeadX;
    if (focus != nullptr)
    {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
      QApplication::sendEvent(focus, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
      QApplication::sendEvent(focus, &release);
    }
    after = run.m_Device.m_nHeadX;
    wizard.OnCommand(kDV_EndCancel, nullptr);
  });
  ResetPageRotation();
  EXPECT_TRUE(padHasFocus);
  // Up moves along the device's x axis by the middle step (50 units).
  EXPECT_EQ(after - before, 50);
}

// Before Next has reached a cutter the readout says so and a press on the pad (mouse or arrow
// key) moves nothing and says why; a Next that finds no cutter leaves it so and the hint view
// tells why print and cut needs the cutter; once Next reaches it the readout says so and the pad
// moves the head.
TEST(ManualWizardWindow, WithoutACutterThePadSaysWhyNothingMoves)
{
  SetPageRotation(0, 12.0, 12.0);
  wiztest::WizardRun run;
  run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
  run.m_Device.m_bOpens = false;
  CDV_VrimHpglPrint2CutDialog wizard(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
  CDV_HeadlessDesktopServices alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  std::string readout, marks, afterNext, hint, hintPage, connected;
  size_t alertsBeforeNext = 0, alertsAtTheEnd = 0;
  int64_t headBefore = 0, headWithoutCutter = 0, headWithCutter = 0;
  std::vector<std::string> reports;
  uitest::RunDoModal(wizard, kVrimPrint2CutWindowClass, [&] {
    readout = Label("sPos");
    marks = Label("sRg1") + "|" + Label("sRg2") + "|" + Label("sRg3");
    QWidget* pad = Tagged("uDir");
    headBefore = run.m_Device.m_nHeadX;
    if (pad != nullptr)
    {
      // The up arrow of the 160-point pad, then the Up key.
      QTest::mouseClick(pad, Qt::LeftButton, Qt::NoModifier, QPoint(80, 22));
      PressUp(pad);
    }
    headWithoutCutter = run.m_Device.m_nHeadX;
    alertsBeforeNext = alerts.GetAlerts().size();
    wizard.OnCommand(kVrimTagNext, nullptr);
    afterNext = Label("sPos");
    auto* view = qobject_cast<QTextEdit*>(Tagged("uHlp"));
    hint = view ? view->toPlainText().toStdString() : "<none>";
    hintPage = wizard.GetHelpPageName();
    run.m_Device.m_bOpens = true;
    wizard.OnCommand(kVrimTagNext, nullptr);
    connected = Label("sPos");
    if (pad != nullptr)
      PressUp(pad);
    headWithCutter = run.m_Device.m_nHeadX;
    alertsAtTheEnd = alerts.GetAlerts().size();
    wizard.OnCommand(kDV_EndCancel, nullptr);
  });
  SetDesktopServices(previous);
  ResetPageRotation();
  EXPECT_EQ(readout, "No cutter connected");
  EXPECT_EQ(marks, "Not measured|Not measured|Not measured");
  EXPECT_EQ(headWithoutCutter, headBefore);
  ASSERT_EQ(alertsBeforeNext, 2u);
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(alerts.GetAlerts()[i].message, kVrimTextPadWithoutCutter);
  // The cutter was not found: reported once, and the wizard says so and why.
  EXPECT_EQ(run.m_Workspace.m_vReports.size(), 1u);
  EXPECT_EQ(afterNext, "No cutter connected");
  EXPECT_NE(hint.find("print and cut cannot be written to a plot file"), std::string::npos) << hint;
  EXPECT_NE(hint.find("Save to File in the Cut window"), std::string::npos) << hint;
  EXPECT_EQ(hintPage, "nocutter");
  EXPECT_EQ(connected, kVrimTextCutterConnected);
  EXPECT_EQ(headWithCutter - headWithoutCutter, 50);
  EXPECT_EQ(alertsAtTheEnd, alertsBeforeNext);
}

TEST(ManualWizardWindow, ModifierKeysChooseTheJogStep)
{
  SetPageRotation(0, 12.0, 12.0);
  wiztest::WizardRun run;
  run.m_Cutter.m_Marks.SetMarkType(kVrimMarkType3t);
  CDV_VrimHpglPrint2CutDialog wizard(&run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record);
  // Command (Control) and Shift, Command, none, Shift: the step classes 0 to 3.
  const std::pair<Qt::KeyboardModifiers, int64_t> cases[] = {{Qt::ControlModifier | Qt::ShiftModifier, 2},
                                                             {Qt::ControlModifier, 10},
                                                             {Qt::NoModifier, 50},
                                                             {Qt::ShiftModifier, 300}};
  std::vector<int64_t> steps;
  uitest::RunDoModal(wizard, kVrimPrint2CutWindowClass, [&] {
    wizard.OnCommand(kVrimTagNext, nullptr);
    QWidget* pad = Tagged("uDir");
    for (const auto& [modifiers, step] : cases)
    {
      const int64_t before = run.m_Device.m_nHeadX;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, modifiers);
      QApplication::sendEvent(pad, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, modifiers);
      QApplication::sendEvent(pad, &release);
      steps.push_back(run.m_Device.m_nHeadX - before);
    }
    wizard.OnCommand(kDV_EndCancel, nullptr);
  });
  ResetPageRotation();
  EXPECT_EQ(steps, (std::vector<int64_t>{2, 10, 50, 300}));
}

}  // namespace

}  // namespace manual_wizard_window_test

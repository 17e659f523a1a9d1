// The manual wizard in its own layout, offscreen: the mark texts, the untouched position
// read-out and the hint page shown in the hint view.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

#include <string>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "foundation/CDV_Resources.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"

namespace {

using runnertest::Tagged;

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
  std::string idText;
  LookupLocalizedString(kVrimStringToolPosition, idText);
  EXPECT_EQ(position, idText);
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

// The jog pad's native view: Qt keys and clicks reach the pad as key-table characters and
// presses, the view takes the pad's size, and hiding the view ends a press in progress.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <string>
#include <vector>

#include "JogPadTestSupport.h"
#include "JogPadViewEvents.h"
#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"

namespace pad_view_test {

using namespace devtest;
using namespace padtest;

TEST(JogPadView, KeyTableCharacters)
{
  EXPECT_EQ(CDVNS_VrimControlBladeMoverNSView::KeyCharacter(Qt::Key_Up, QString()), 0xF700u);
  EXPECT_EQ(CDVNS_VrimControlBladeMoverNSView::KeyCharacter(Qt::Key_Down, QString()), 0xF701u);
  EXPECT_EQ(CDVNS_VrimControlBladeMoverNSView::KeyCharacter(Qt::Key_Left, QString()), 0xF702u);
  EXPECT_EQ(CDVNS_VrimControlBladeMoverNSView::KeyCharacter(Qt::Key_Right, QString()), 0xF703u);
  EXPECT_EQ(CDVNS_VrimControlBladeMoverNSView::KeyCharacter(Qt::Key_Return, QString("\r")), 13u);
  EXPECT_EQ(CDVNS_VrimControlBladeMoverNSView::KeyCharacter(Qt::Key_Enter, QString("\r")), 3u);
  EXPECT_EQ(CDVNS_VrimControlBladeMoverNSView::KeyCharacter(Qt::Key_A, QString("a")), 97u);
  EXPECT_EQ(CDVNS_VrimControlBladeMoverNSView::KeyCharacter(Qt::Key_Shift, QString()), 0u);
}

TEST(JogPadView, QtKeysChooseTheHpglStepModes)
{
  RunFixture run;
  FakeKeyboard keys;
  ScriptedDevice<CDV_VrimDeviceHpgl> device(&run.m_Cutter);
  CDVNS_VrimControlBladeMoverNSView view;
  CDV_VrimControlBladeMoverHpgl pad(nullptr, &device, 100);
  pad.WrapNative(AsNativeView(&view));
  ASSERT_NE(pad.GetNativePeer(), nullptr);
  pad.Init(DV_FourCC("uDir"), nullptr, 0);
  EXPECT_EQ(view.width(), 100);
  EXPECT_EQ(view.height(), 100);
  EXPECT_EQ(pad.GetImage(0).GetWidth(), 100);
  Recorder rec;
  rec.Attach(pad);
  device.Initialize();
  device.m_Capture.m_vWrites.clear();

  // Ctrl+Shift+arrow is the smallest step; Alt+arrow the normal one.
  SendKey(view, QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  SendKey(view, QEvent::KeyRelease, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(device.m_nHeadX, 2);
  SendKey(view, QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier);
  // A repeated press is another step; its repeated release is not passed on.
  SendKey(view, QEvent::KeyRelease, Qt::Key_Up, Qt::AltModifier, true);
  EXPECT_EQ(pad.GetPressedPart(), kVrimPadPartUp);
  SendKey(view, QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier, true);
  SendKey(view, QEvent::KeyRelease, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(device.m_nHeadX, 102);
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"U2,0 ", "U52,0 ", "U102,0 "}));

  pad.SetCentreMode(kVrimPadCentreOk);
  SendKey(view, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  SendKey(view, QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(rec.m_vReports, (std::vector<Report>{{2, 0, 8}, {52, 0, 8}, {102, 0, 8}, {102, 0, 1}, {102, 0, 1}}));
}

TEST(JogPadView, TheViewShowsTheComposedPicture)
{
  FakeKeyboard keys;
  CDVNS_VrimControlBladeMoverNSView view;
  CDV_VrimControlBladeMoverHpgl pad(nullptr, nullptr, 160);
  pad.WrapNative(AsNativeView(&view));
  pad.Init(DV_FourCC("uDir"), nullptr, 0);
  pad.SetCentreMode(kVrimPadCentreOk);
  const QImage picture = view.grab().toImage();
  ASSERT_EQ(picture.width(), 160);
  // The background in the corner, the "ok" centre, an arrow of the face.
  EXPECT_EQ(picture.pixel(kCornerX, kCornerY) & 0xFFFFFFu, 0xDAD8C5u);
  EXPECT_EQ(picture.pixel(kCentreX, kCentreY) & 0xFFFFFFu, 0x34A050u);
  EXPECT_EQ(picture.pixel(kUpX, kUpY) & 0xFFFFFFu, 0x60606Cu);
}

}  // namespace pad_view_test

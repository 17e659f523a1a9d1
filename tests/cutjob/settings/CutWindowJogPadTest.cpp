// The jog pad of the cut settings window: with a cutter whose pad connects it is shown and moves
// the head (connecting first, closing the port when the window ends); otherwise it is collapsed.
#include <QtWidgets/QWidget>

#include "CutWindowTestSupport.h"
#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"

namespace cut_window_jog_pad_test {

namespace {

using namespace cuttest;

class CutWindowJogPad : public CutWindowFixture
{
};

TEST_F(CutWindowJogPad, APadThatConnectsMovesTheHeadAndLetsGoOfThePortAtTheEnd)
{
  m_Cutter.m_Settings.m_nCapabilitiesEx = kVrimCap2JogPadConnects;
  auto window = MakeWindow(m_Cutter);
  auto* device = static_cast<CaptureDevice*>(m_pDevice.get());
  bool shown = false, active = false;
  std::string className;
  int64_t pressed = -1;
  const int64_t code = Run(*window, [&] {
    CDV_VrimControlBladeMoverHpgl* pad = window->GetBladeMover();
    QWidget* view = Tagged("uDir");
    className = view ? view->metaObject()->className() : "";
    shown = view != nullptr && !view->isHidden();
    active = pad->IsActive();
    // The up arrow of the 100-point pad.
    pad->OnMouseDown(50, 19);
    pressed = pad->GetPressedPart();
    pad->OnMouseUp(50, 19, 0);
    Button("not!")->click();
  });
  EXPECT_EQ(Code(code), "not!");
  EXPECT_EQ(className, "CDVNS_VrimControlBladeMoverNSView");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(active);
  EXPECT_EQ(pressed, kVrimPadPartUp);
  EXPECT_EQ(window->GetBladeMover()->GetPadWidth(), 100);
  EXPECT_EQ(device->m_Capture.m_nOpens, 1);
  EXPECT_EQ(device->m_Capture.m_vWrites.at(1), "U50,0 ");
  // The window's end finished the stream and closed the port.
  EXPECT_FALSE(device->m_bPortOpen);
  EXPECT_GE(device->m_Capture.m_nCloses, 1);
}

TEST_F(CutWindowJogPad, APressThatCannotConnectIsDropped)
{
  m_Cutter.m_Settings.m_nCapabilitiesEx = kVrimCap2JogPadConnects;
  auto window = MakeWindow(m_Cutter);
  auto* device = static_cast<CaptureDevice*>(m_pDevice.get());
  device->m_Capture.m_bFind = false;
  int64_t pressed = -1;
  Run(*window, [&] {
    window->GetBladeMover()->OnMouseDown(50, 19);
    pressed = window->GetBladeMover()->GetPressedPart();
    Button("not!")->click();
  });
  EXPECT_EQ(pressed, kVrimPadPartNone);
  EXPECT_TRUE(device->m_Capture.m_vWrites.empty());
}

TEST_F(CutWindowJogPad, APadThatDoesNotConnectIsCollapsed)
{
  auto window = MakeWindow(m_Cutter);
  bool hidden = false;
  Run(*window, [&] {
    QWidget* view = Tagged("uDir");
    hidden = view != nullptr && view->isHidden();
    Button("not!")->click();
  });
  EXPECT_TRUE(hidden);
  EXPECT_NE(window->GetBladeMover(), nullptr);
}

}  // namespace

}  // namespace cut_window_jog_pad_test

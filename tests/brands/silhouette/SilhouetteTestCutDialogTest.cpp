// The Silhouette test-cut dialog with the Silhouette device on the device tests' capture port: any
// pad report, the window's OK or the pad's centre cuts the machine's test figure at once, Cancel
// cuts nothing, the run closes the port, and a machine that is not found shows the Silhouette
// cutter-not-found window.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <string>

#include "DeviceTestSupport.h"
#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"
#include "brands/silhouette/internal/CDV_VrimSilhouetteTestCutDialog.h"

namespace silhouette_test_cut_test {

namespace {

using runnertest::Button;
using runnertest::Label;
using runnertest::Text;

// Answers the company id from a field, so a test can set another one before it opens the dialog.
class DialogCutter : public devtest::TestCutter
{
public:
  int32_t GetCompanyId() override { return m_nCompany; }
  int32_t m_nCompany = 65;
};

// The device on an open capture port, speed 7 and force 12.

class SilhouetteRig
{
public:
  // Both the port and the device are marked open, so the dialog finds a connected machine without
  // a search. Tests of a missing machine clear these flags again.
  SilhouetteRig()
  {
    m_Device.m_pCutter = &m_Cutter;
    m_Device.m_pPort = &m_Port;
    m_Port.m_bOpen = true;
    m_Device.m_bPortOpen = true;
    m_Device.SetSpeed(7);
    m_Device.SetForce(12);
  }
  // The port is a member of the rig and not the device's to release, so the device lets go of it
  // before its own destructor runs. The device is declared last and therefore goes first, while
  // port and cutter still exist.
  ~SilhouetteRig()
  {
    m_Device.m_bPortOpen = false;
    m_Device.m_pPort = nullptr;
  }

  DialogCutter m_Cutter;
  devtest::CapturePort m_Port;
  CDV_VrimDeviceSilhouette m_Device;
};

// The 7 and the 12 are the speed and force set by the rig. The text is joined from pieces because
// a hex escape takes every hex digit after it: in one literal, \x03 followed by FX would be read
// as \x03F.
const std::string kTestFigure = std::string("!7,0\x03") + "FX12,0\x03" + "FH\x03";

TEST(SilhouetteTestCutDialog, AnyPadReportCutsAtOnce)
{
  // Each value gets a fresh rig and dialog, so output or an end code left by one pass cannot
  // satisfy the next. The point 3, 4 does not appear in the expected figure.
  for (uint64_t flags : {0ull, 1ull, 4ull})
  {
    SilhouetteRig rig;
    CDV_VrimSilhouetteTestCutDialog dialog(nullptr, &rig.m_Device);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetJogPad().GetPadMode(), 1);
    int64_t x = 3, y = 4;
    dialog.OnPadReport(&x, &y, flags);
    EXPECT_EQ(rig.m_Port.Taken(), kTestFigure) << flags;
    EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK) << flags;
  }
}

TEST(SilhouetteTestCutDialog, WindowOkCutsAndCancelDoesNot)
{
  {
    SilhouetteRig rig;
    // The second function acts on the window while the first is still blocked in its modal loop;
    // without the click the run would not return.
    const int64_t code = uitest::RunModal([&] { return RunSilhouetteTestCut(nullptr, &rig.m_Device, nullptr); },
                                          [&] { Button("ok  ")->click(); });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(rig.m_Port.Taken(), kTestFigure);
    uitest::Flush();
  }
  {
    SilhouetteRig rig;
    const int64_t code = uitest::RunModal([&] { return RunSilhouetteTestCut(nullptr, &rig.m_Device, nullptr); },
                                          [&] { Button("not!")->click(); });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_EQ(rig.m_Port.Taken(), "");
    uitest::Flush();
  }
}

// The rig starts with the port open and never closes it through the port object, so the one close
// counted here is the run's own.
TEST(SilhouetteTestCutDialog, RunClosesThePortAfterwards)
{
  SilhouetteRig rig;
  const int64_t code = uitest::RunModal([&] { return RunSilhouetteTestCut(nullptr, &rig.m_Device, nullptr); },
                                        [&] { Button("ok  ")->click(); });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_FALSE(rig.m_Device.m_bPortOpen);
  EXPECT_EQ(rig.m_Port.m_nCloses, 1);
  uitest::Flush();
}

// With both open flags cleared and the port told to find nothing, the connection fails before the
// dialog can cut. The button clicked belongs to the not-found window, so its OK still ends the run
// with Cancel.
TEST(SilhouetteTestCutDialog, MachineNotFoundShowsTheSilhouetteWindowAndCutsNothing)
{
  SilhouetteRig rig;
  rig.m_Device.m_bPortOpen = false;
  rig.m_Port.m_bOpen = false;
  rig.m_Port.m_bFind = false;
  std::string windowClass, message;
  const int64_t code = uitest::RunModal([&] { return RunSilhouetteTestCut(nullptr, &rig.m_Device, nullptr); },
                                        [&] {
                                          windowClass = uitest::ModalWindow()->objectName().toStdString();
                                          message = Label("sMsg");
                                          Button("ok  ")->click();
                                        });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(windowClass, "CDVNS_VrimCutterNotFoundSilhouetteWindowController");
  EXPECT_EQ(message, Text(3107));
  EXPECT_EQ(rig.m_Port.Taken(), "");
  uitest::Flush();
}

// The command goes straight to the dialog, past the connection step of RunSilhouetteTestCut, so no
// not-found window appears. Only the device's flag is cleared; the capture port itself stays open,
// and still receives nothing.
TEST(SilhouetteTestCutDialog, UnconnectedDeviceSendsNothingAndStillEndsOk)
{
  SilhouetteRig rig;
  rig.m_Device.m_bPortOpen = false;
  CDV_VrimSilhouetteTestCutDialog dialog(nullptr, &rig.m_Device);
  dialog.OnInitDialog();
  dialog.OnCommand(kDV_EndOK, nullptr);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  EXPECT_EQ(rig.m_Port.Taken(), "");
}

}  // namespace

TEST(SilhouetteTestCutDialog, TheJogPadsCentreCutsAtOnce)
{
  SilhouetteRig rig;
  CDV_VrimSilhouetteTestCutDialog dialog(nullptr, &rig.m_Device);
  dialog.OnInitDialog();
  CDV_VrimControlBladeMoverSilhouette& pad = dialog.GetJogPad();
  // The centre of the 160-point pad.
  pad.OnMouseDown(80, 60);
  pad.OnMouseUp(80, 60, 0);
  // Exactly one figure is expected, so the press and release together cut once. This goes through
  // the pad's own hit test, where the other tests call the dialog's handlers or click its buttons.
  EXPECT_EQ(rig.m_Port.Taken(), kTestFigure);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
}

}  // namespace silhouette_test_cut_test

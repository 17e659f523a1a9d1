// The window controllers of the generator and style dialogs over their shipped layouts, and the
// object path preview view and peer.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPathPreview.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace style_window_controllers_test {

namespace {

// A control that paints a red square and counts its draws.
class PathPreviewControl : public CDV_Control
{
public:
  // Fills just the 5 by 5 corner at the origin, so pixel (1, 1) shows whether the control drew and
  // in which corner the origin lies, while (12, 12) keeps the view's background.
  void OnDraw(CDV_NativeGraphicsContext context) override
  {
    ++m_draws;
    AsPainter(context)->fillRect(QRect(0, 0, 5, 5), Qt::red);
  }
  int m_draws = 0;
};

TEST(ObjectPathPreviewView, RegisteredNamesMakeTheViewAndThePeer)
{
  // Registration has to come before the lookups by name below: one name creates the peer, the
  // other finds the view factory.
  RegisterObjectPathPreviewPeers();
  PathPreviewControl control;
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer("CDVNS_VrimObjectPathPreviewNSViewControl_Impl", &control));
  ASSERT_NE(peer, nullptr);
  EXPECT_NE(dynamic_cast<CDVNS_VrimObjectPathPreviewNSViewControl_Impl*>(peer.get()), nullptr);
  const auto factory = FindNativeViewClass(QStringLiteral("CDVNS_VrimControlObjectPathPreviewNSView"));
  ASSERT_NE(factory, nullptr);
  // Made without a parent, so the unique_ptr is the sole owner of the widget.
  std::unique_ptr<QWidget> made(factory(nullptr));
  EXPECT_NE(qobject_cast<CDVNS_VrimControlObjectPathPreviewNSView*>(made.get()), nullptr);
}

TEST(ObjectPathPreviewView, FlippedAndDrawnByItsControlWhileAttached)
{
  RegisterObjectPathPreviewPeers();
  CDVNS_VrimControlObjectPathPreviewNSView view;
  view.resize(20, 20);
  EXPECT_TRUE(view.isFlipped());
  // Grabbed before a control is attached, as the reference for the later checks: the view must
  // look like this again after the detach.
  const QColor background = view.grab().toImage().pixelColor(1, 1);
  EXPECT_NE(background, QColor(Qt::red));

  PathPreviewControl control;
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer("CDVNS_VrimObjectPathPreviewNSViewControl_Impl", &control));
  ASSERT_NE(peer, nullptr);
  // Attaching null is refused and leaves the peer able to take a real view on the next line.
  EXPECT_FALSE(peer->AttachView(nullptr));
  ASSERT_TRUE(peer->AttachView(AsNativeView(&view)));
  EXPECT_EQ(view.GetCPPControl(), &control);
  const QImage drawn = view.grab().toImage();
  // One grab leads to exactly one OnDraw, so the count also shows later that a detached view no
  // longer calls the control.
  EXPECT_EQ(control.m_draws, 1);
  EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::red));  // top-left origin
  EXPECT_EQ(drawn.pixelColor(12, 12), background);

  peer->DetachView();
  EXPECT_EQ(view.GetCPPControl(), nullptr);
  // This grab repaints the view with no control attached; the background returns and the draw
  // count stays at 1.
  EXPECT_EQ(view.grab().toImage().pixelColor(1, 1), background);
  EXPECT_EQ(control.m_draws, 1);
}

// A dialog that records the tags the window hands it and the commands it receives.
class RecordingDialog : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    ++m_inits;
    return true;
  }
  // The cancel and ok tags end the dialog with the tag itself as the result, which is the code the
  // modal run returns. Other commands are logged and answered with 0, so the dialog stays open.
  int64_t OnCommand(int64_t id, int64_t*) override
  {
    m_commands.push_back(id);
    if (id == DV_FourCC("not!") || id == DV_FourCC("ok  ")) {
      EndDialog(id);
      return 1;
    }
    return 0;
  }
  int m_inits = 0;
  std::vector<int64_t> m_commands;
};

// A controller class name with the tags of the controls its layout must contain.
struct ControllerCase
{
  const char* controller;
  std::vector<const char*> tags;
};

using uitest::Find;

TEST(StyleWindowControllers, EachWindowLoadsWithItsControlsAndRunsTheDialog)
{
  // Needed before a layout is loaded below; the loop then declares each controller name on top of
  // it.
  InstallStyleWindowControllers();
  const ControllerCase cases[] = {
      {"CDVNS_VrimLatticeWindowController",
       {"mLin", "eSzw", "lSzw", "sSzw", "eGap", "lGap", "sGap", "eAng", "lAng", "eRot", "lRot", "cInv", "uPrv", "bPrv"}},
      {"CDVNS_VrimLineFillWindowController6",
       {"mFil", "eAng", "eSpc", "eHat", "eGrs", "eGrm", "eGrz", "mOrg", "eOrx", "eOry", "cAlt", "cKep", "cInd", "cPrv", "bPrv"}},
      {"CDVNS_VrimPenColorWindowController", {"mShw", "bSet", "uPts", "uPtv"}},
      {"CDVNS_VrimEditLineStyleWindowController",
       {"eDs1", "eGp1", "eDs2", "eGp2", "eDs3", "eGp3", "eDs4", "eGp4", "uPrv", "bRep", "bAdd"}},
      {"CDVNS_VrimQRCodeWindowController",
       {"mDat", "eWid", "eHei", "sVl1", "eVl1", "sVl2", "eVl2", "sVl3", "eVl3", "sVfn", "eVfn", "sVln", "eVln",
        "sVcm", "eVcm", "sVjt", "eVjt", "sVad", "eVad", "sVci", "eVci", "sVst", "eVst", "sVzp", "eVzp", "sVcn",
        "eVcn", "sVpw", "eVpw", "sVpc", "eVpc", "sVem", "eVem", "sVwb", "eVwb", "uPrv", "bUpd"}},
      {"CDVNS_VrimBarCodeWindowController",
       {"mDat", "eWid", "eHei", "sVl1", "eVl1", "sVl2", "eVl2", "sVl3", "eVl3", "uPrv", "bUpd", "ok  "}},
  };
  for (const ControllerCase& c : cases) {
    // The dialogs' library declares the controller by the name its dialog gives
    // (DeclareStyleWindowControllers); the layout loads with the base behaviour.
    ASSERT_TRUE(DeclareNativeControllerClass(c.controller, CDV_ControllerKind::Window)) << c.controller;
    RecordingDialog dialog;
    std::vector<std::string> missing;
    bool penListInScroll = false;
    // The lambda runs while the dialog is open, since the controls can be found just then. It must
    // end by closing the dialog, and its findings go out through captured variables to be checked
    // after the run.
    const int64_t code = uitest::RunDoModal(dialog, c.controller, [&] {
      // Missing tags are collected instead of asserted, so the dialog is still cancelled normally
      // when a control is absent.
      for (const char* tag : c.tags)
        if (!Find(tag))
          missing.push_back(tag);
      if (auto* scroll = Find<QScrollArea>("uPts"))
        penListInScroll = scroll->isAncestorOf(Find("uPtv"));
      // Some of the layouts have no such button, so its absence is skipped here; where it is
      // required, the tag list reports it.
      if (auto* button = Find<QAbstractButton>("bPrv"))
        button->click();
      auto* cancel = Find<QAbstractButton>("not!");
      // A fatal assertion returns from the lambda alone, not from the test.
      ASSERT_NE(cancel, nullptr);
      cancel->click();
    });
    EXPECT_EQ(code, DV_FourCC("not!")) << c.controller;
    // The dialog must be initialised exactly once per modal run.
    EXPECT_EQ(dialog.m_inits, 1) << c.controller;
    EXPECT_TRUE(missing.empty()) << c.controller << " lacks " << (missing.empty() ? "" : missing.front());
    if (std::string(c.controller) == "CDVNS_VrimPenColorWindowController")
      EXPECT_TRUE(penListInScroll);
    // The preview button is clicked before cancel, so its tag must be the first command logged.
    if (std::string(c.controller) == "CDVNS_VrimLatticeWindowController")
      EXPECT_EQ(dialog.m_commands.front(), DV_FourCC("bPrv"));
    // Undoes the declaration made at the top of the loop, so these names do not stay declared for
    // later tests.
    ForgetNativeControllerClass(c.controller);
  }
  uitest::Flush();
}

TEST(StyleWindowControllers, TheLatticeDialogMakesItsWindowPeerByName)
{
  InstallStyleWindowControllers();
  RecordingDialog dialog;
  // The peer is created from the class name alone, without opening a window, and must be both the
  // lattice type and a window peer.
  std::unique_ptr<CDVNS_Dialog_Impl> peer(CreateDialogPeer(kVrimLatticeWindowPeerClass, &dialog));
  ASSERT_NE(peer, nullptr);
  EXPECT_NE(dynamic_cast<CDVNS_VrimLatticeWindowController_Impl*>(peer.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDVNS_Window_Impl*>(peer.get()), nullptr);
}

}  // namespace

}  // namespace style_window_controllers_test

// The object preview view and the move window: the preview draws through its control only while
// one is attached; the shipped move layout loads, its controls are found by their tags, the
// dialog's OnInitDialog runs on load, and Apply, OK and Cancel reach the dialog.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimObjectMoveUI.h"
#include "document/objects/CDV_VrimObjectPreview.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"

namespace object_move_window_test {

namespace {

// A preview control that paints a red square and counts its draws.
class PreviewControl : public CDV_Control
{
public:
  void OnDraw(CDV_NativeGraphicsContext context) override
  {
    ++m_draws;
    // The square covers the pixels 0 to 4 in both directions, so (1, 1) lies inside it and (10,
    // 10) outside.
    AsPainter(context)->fillRect(QRect(0, 0, 5, 5), Qt::red);
  }
  int m_draws = 0;
};

class ObjectPreviewViewTest : public ::testing::Test
{
protected:
  // Both the peer factory and the view class are looked up by name in the tests, so they have to
  // be registered first.
  void SetUp() override { RegisterObjectPreviewPeers(); }
};

TEST_F(ObjectPreviewViewTest, NamesMatchTheDocumentModel)
{
  PreviewControl control;
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer(kDV_PeerClassObjectPreviewView, &control));
  ASSERT_NE(peer, nullptr);
  EXPECT_NE(dynamic_cast<CDVNS_VrimObjectPreviewNSViewControl_Impl*>(peer.get()), nullptr);
  ASSERT_NE(FindNativeViewClass(QString::fromUtf8(kDV_ObjectPreviewViewClass)), nullptr);
  // The lookup gives a factory function, which is called at once with no parent. The caller then
  // owns the widget.
  std::unique_ptr<QWidget> made(FindNativeViewClass(QString::fromUtf8(kDV_ObjectPreviewViewClass))(nullptr));
  EXPECT_NE(qobject_cast<CDVNS_VrimObjectPreviewNSView*>(made.get()), nullptr);
}

TEST_F(ObjectPreviewViewTest, DrawsThroughTheAttachedControlOnly)
{
  CDVNS_VrimObjectPreviewNSView view;
  view.resize(20, 20);
  EXPECT_TRUE(view.isFlipped());

  // Without a control only the view's own background is painted.
  const QColor background = view.grab().toImage().pixelColor(1, 1);
  EXPECT_NE(background, QColor(Qt::red));

  PreviewControl control;
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer(kDV_PeerClassObjectPreviewView, &control));
  ASSERT_NE(peer, nullptr);
  // A null view is refused, and the same peer can still be attached to a real one afterwards.
  EXPECT_FALSE(peer->AttachView(nullptr));
  ASSERT_TRUE(peer->AttachView(AsNativeView(&view)));
  EXPECT_EQ(view.GetCPPControl(), &control);
  QImage drawn = view.grab().toImage();
  // One grab must cause exactly one draw of the control; a second count would mean that the view
  // paints twice.
  EXPECT_EQ(control.m_draws, 1);
  // The square appears in the upper left corner, which fits isFlipped: y grows downwards from the
  // top.
  EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::red));  // top-left origin
  EXPECT_EQ(drawn.pixelColor(10, 10), background);

  // Detaching clears the view's pointer to the control. The next grab then shows the plain
  // background again, and the draw count stays at 1.
  peer->DetachView();
  EXPECT_EQ(view.GetCPPControl(), nullptr);
  drawn = view.grab().toImage();
  EXPECT_EQ(control.m_draws, 1);
  EXPECT_EQ(drawn.pixelColor(1, 1), background);
}

// A move dialog over the shipped layout.
class MoveDialog : public CDV_Dialog
{
public:
  // Ties each member to the widget that has the given tag in the loaded layout. A tag that differs
  // from the layout would leave its member without a widget.
  bool AttachControls() override
  {
    AttachControl(kDV_ObjectMoveComboTag, &m_comboMove);
    AttachControl(kDV_ObjectMoveEditXTag, &m_editX);
    AttachControl(kDV_ObjectMoveEditYTag, &m_editY);
    AttachControl(kDV_ObjectMoveApplyTag, &m_buttonApply);
    AttachControl(kDV_EndOK, &m_buttonOk);
    AttachControl(kDV_EndCancel, &m_buttonCancel);
    return true;
  }
  // The order matters: the controls are attached first, then initialised, and only then filled,
  // because the strings and texts have to reach the widgets.
  bool OnInitDialog() override
  {
    ++m_nInit;
    AttachControls();
    InitControls();
    m_comboMove.AddString("To a position");
    m_comboMove.AddString("By a distance");
    // Selects the second entry, counting from 0, so the window must show "By a distance" and not
    // the first entry.
    m_comboMove.SetCurSel(1);
    m_editX.SetText("1.5", false);
    m_editY.SetText("-2", false);
    return true;
  }
  // Every command is recorded before HandleOkCancel sees it, so Apply is logged too although it
  // must not end the dialog.
  int64_t OnCommand(int64_t id, int64_t* result) override
  {
    (void)result;
    m_commands.push_back(id);
    return HandleOkCancel(id);
  }

  CDV_ControlDropList m_comboMove;
  CDV_ControlEditBox m_editX;
  CDV_ControlEditBox m_editY;
  CDV_ControlButton m_buttonApply;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonCancel;
  int m_nInit = 0;
  std::vector<int64_t> m_commands;
};

class ObjectMoveWindowTest : public ::testing::Test
{
protected:
  // The controller class must be declared before a dialog can be run by its name; TearDown takes
  // the declaration back so that it does not reach other tests.
  void SetUp() override { DeclareObjectMoveWindowController(); }
  void TearDown() override
  {
    ForgetNativeControllerClass(kDV_ObjectMoveControllerClass);
    uitest::Flush();
  }
};

using uitest::Find;

TEST_F(ObjectMoveWindowTest, LayoutLoadsAndOkEndsTheRun)
{
  // Starts as Pane on purpose, so that reading Window afterwards proves the lookup wrote the kind.
  CDV_ControllerKind kind = CDV_ControllerKind::Pane;
  ASSERT_TRUE(FindDeclaredControllerClass(kDV_ObjectMoveControllerClass, kind));
  EXPECT_EQ(kind, CDV_ControllerKind::Window);

  MoveDialog dialog;
  // Holds -1 until the second lambda runs. The expected 1 shows that OnInitDialog ran exactly once
  // and before the window was up.
  int initAtShow = -1;
  std::string x, y, mode;
  bool allFound = false;
  // The first lambda blocks in DoModal, and the second acts on the window while it is open. What
  // it reads goes into locals, as the widgets may be gone once the run has ended.
  const int64_t code = uitest::RunModal(
      [&] { return dialog.DoModal(GetAppInstance(), kDV_ObjectMoveControllerClass, nullptr, kDV_ObjectMoveDialogId, nullptr); },
      [&] {
        initAtShow = dialog.m_nInit;
        auto* editX = Find<QLineEdit>(kDV_ObjectMoveEditXTag);
        auto* editY = Find<QLineEdit>(kDV_ObjectMoveEditYTag);
        auto* combo = Find<QComboBox>(kDV_ObjectMoveComboTag);
        auto* apply = Find<QAbstractButton>(kDV_ObjectMoveApplyTag);
        auto* cancel = Find<QAbstractButton>(kDV_EndCancel);
        auto* ok = Find<QAbstractButton>(kDV_EndOK);
        allFound = editX && editY && combo && apply && cancel && ok;
        if (!allFound) {
          // A missing widget must not leave the modal run waiting. The dialog is ended with -3, a
          // code that the check for kDV_EndOK cannot mistake for success.
          dialog.EndDialog(-3);
          return;
        }
        x = editX->text().toStdString();
        y = editY->text().toStdString();
        mode = combo->currentText().toStdString();
        // Apply is clicked before OK. Had Apply ended the run, the list of commands and the final
        // code would not match the checks below.
        apply->click();
        ok->click();
      });
  EXPECT_TRUE(allFound);
  EXPECT_EQ(initAtShow, 1);
  EXPECT_EQ(x, "1.5");
  EXPECT_EQ(y, "-2");
  EXPECT_EQ(mode, "By a distance");
  EXPECT_EQ(code, kDV_EndOK);
  // Asserted before the elements are read, so that a missing command fails the test without
  // reading past the end.
  ASSERT_EQ(dialog.m_commands.size(), 2u);
  EXPECT_EQ(dialog.m_commands[0], kDV_ObjectMoveApplyTag);
  EXPECT_EQ(dialog.m_commands[1], kDV_EndOK);
}

TEST_F(ObjectMoveWindowTest, CancelEndsWithCancel)
{
  MoveDialog dialog;
  // The button is found by its four-character tag "not!", and the click has to travel through
  // OnCommand and HandleOkCancel to end the run with kDV_EndCancel.
  const int64_t code =
      uitest::RunDoModal(dialog, kDV_ObjectMoveControllerClass, [&] { ASSERT_TRUE(uitest::Click("not!")); });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(dialog.m_nInit, 1);
}

}  // namespace

}  // namespace object_move_window_test

// The dialog base and its window peers over Qt: modal runs, end codes, listeners, layouts,
// geometry and the action table.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"

namespace dialog_test {

namespace {

using namespace uitest;

int VisibleWindowCount()
{
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    count += widget->isVisible() ? 1 : 0;
  return count;
}

std::string LabelText(TestDialog& dialog)
{
  std::string text;
  if (dialog.m_Label.GetNativePeer() != nullptr)
    dialog.m_Label.GetNativePeer()->GetText(text);
  return text;
}

class DialogTest : public ::testing::Test
{
protected:
  void SetUp() override { InstallTestWindowLayout(m_folder); }
  void TearDown() override { Flush(); }

  LayoutFolder m_folder;
};

TEST_F(DialogTest, UnknownClassOrLayoutAnswersMinusOneAndShowsNothing)
{
  m_folder.Write("CDVNS_UndeclaredController", MakeLayout("QWidget", "x", 100, 100, {}));
  DeclareNativeControllerClass("CDVNS_DeclaredWithoutLayout", CDV_ControllerKind::Window);
  for (const char* name : {"IDD_SEND_LAYER", "CDVNS_UndeclaredController", "CDVNS_DeclaredWithoutLayout", ""}) {
    TestDialog dialog;
    int calls = 0, ends = 0;
    CDV_Dialog* last = nullptr;
    const int before = VisibleWindowCount();
    EXPECT_EQ(dialog.DoModal(GetAppInstance(), name, nullptr, 5, new CountingListener(calls, ends, last)), -1) << name;
    EXPECT_EQ(dialog.m_nInitCount, 0) << name;
    EXPECT_EQ(calls, 0) << name;
    EXPECT_EQ(VisibleWindowCount(), before) << name;
    EXPECT_EQ(dialog.GetDialogId(), 5);
    EXPECT_FALSE(dialog.IsInModal());
    EXPECT_FALSE(dialog.CreateFromNib(GetAppInstance(), name, nullptr, 5)) << name;
    EXPECT_EQ(dialog.m_nInitCount, 0) << name;
  }
  ForgetNativeControllerClass("CDVNS_DeclaredWithoutLayout");
}

TEST_F(DialogTest, ListenerIsToldOnceAndLeftoversAreDeleted)
{
  TestDialog dialog;
  int calls = 0, ends = 0;
  CDV_Dialog* last = nullptr;
  const int64_t code = RunModal(
      [&] {
        return dialog.DoModal(GetAppInstance(), kTestWindowClass, nullptr, 9, new CountingListener(calls, ends, last));
      },
      [&] { EXPECT_TRUE(Click("ok  ")); });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(dialog.m_nInitCount, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last, &dialog);
  EXPECT_EQ(ends, 1);  // the listener went with the end
  EXPECT_TRUE(dialog.IsEnded());
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  dialog.EndDialog(kDV_EndCancel);  // a second end tells nobody
  EXPECT_EQ(calls, 1);

  // A listener left from an earlier run is deleted by the next DoModal before its own is added.
  int oldCalls = 0, oldEnds = 0, newCalls = 0, newEnds = 0;
  dialog.AddListener(new CountingListener(oldCalls, oldEnds, last));
  dialog.DoModal(GetAppInstance(), "IDD_SEND_LAYER", nullptr, 9, new CountingListener(newCalls, newEnds, last));
  EXPECT_EQ(oldEnds, 1);
  EXPECT_EQ(newEnds, 0);
  EXPECT_EQ(dialog.GetListeners().GetHandlerCount(), 1u);
}

TEST_F(DialogTest, CloseButtonAnswersZero)
{
  TestDialog dialog;
  const int64_t code = RunDoModal(dialog, kTestWindowClass, [] { ModalWindow()->close(); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dialog.m_nCloseCount, 1);
  EXPECT_FALSE(dialog.IsEnded());
  EXPECT_FALSE(dialog.IsInModal());
}

TEST_F(DialogTest, ConfirmingWithRefusedDataKeepsTheWindowOpen)
{
  TestDialog dialog;
  dialog.m_bAcceptData = false;
  bool openAfterOk = false;
  bool endedAfterOk = true;
  int64_t codeAfterOk = -7;
  const int64_t code = RunDoModal(dialog, kTestWindowClass, [&] {
    Click("ok  ");
    openAfterOk = ModalWindow() != nullptr && ModalWindow()->isVisible();
    endedAfterOk = dialog.IsEnded();
    codeAfterOk = dialog.GetEndCode();
    Click("not!");
  });
  EXPECT_TRUE(openAfterOk);
  EXPECT_FALSE(endedAfterOk);
  EXPECT_EQ(codeAfterOk, 0);
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(dialog.m_Commands, (std::vector<int64_t>{kDV_EndOK, kDV_EndCancel}));
}

TEST_F(DialogTest, EndingWhileLoadingEndsTheRunAtOnce)
{
  TestDialog dialog;
  dialog.m_OnInit = [](TestDialog& self) { self.EndDialog(TagOf("bCal")); };
  const int64_t code = RunDoModal(dialog, kTestWindowClass, [] {
    ADD_FAILURE() << "the modal loop ran";
    ModalController()->StopModal(-3);
  });
  EXPECT_EQ(code, TagOf("bCal"));
}

TEST_F(DialogTest, LateActionsAfterTheEndReachNobody)
{
  TestDialog dialog;
  QAbstractButton* ok = nullptr;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  ok = qobject_cast<QAbstractButton*>(FindWidgetByTag(dialog.GetNativeController()->PeekRootView(), kDV_EndOK));
  ASSERT_NE(ok, nullptr);
  dialog.EndDialog(kDV_EndCancel);
  ok->click();  // the controller forgot the dialog
  EXPECT_TRUE(dialog.m_Commands.empty());
  // The controls were unhooked: their views no longer lead to them.
  EXPECT_EQ(ControlOfView(AsWidget(dialog.m_Label.GetNativeView())), nullptr);
}

TEST_F(DialogTest, SetWindowRectSetsTheFrame)
{
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  EXPECT_EQ(dialog.m_nInitCount, 1);
  EXPECT_FALSE(dialog.IsVisible());
  dialog.ShowWindow(true);
  EXPECT_TRUE(dialog.IsVisible());
  dialog.SetWindowRect(DV_RECT{10, 20, 110, 70});
  Flush();
  DV_RECT rect;
  dialog.GetWindowRect(rect);
  EXPECT_EQ(rect, (DV_RECT{10, 20, 110, 70}));
  QWidget* window = dialog.GetNativeController()->PeekRootView();
  EXPECT_EQ(window->frameGeometry(), QRect(10, 20, 100, 50));
  EXPECT_EQ(dialog.GetLeft(), 10);
  EXPECT_EQ(dialog.GetTop(), 20);
  EXPECT_EQ(dialog.GetWidth(), 100);
  EXPECT_EQ(dialog.GetHeight(), 50);
  dialog.MoveTo(30, 40);
  Flush();
  dialog.GetWindowRect(rect);
  EXPECT_EQ(rect, (DV_RECT{30, 40, 130, 90}));
  // The client rectangle is the content inside the frame.
  DV_RECT client;
  dialog.GetClientRect(client);
  EXPECT_EQ(client.left, 0);
  EXPECT_EQ(client.Width(), window->width());
  EXPECT_EQ(client.Height(), window->height());
}

TEST_F(DialogTest, RunModalCentresTheWindowOnItsScreen)
{
  ASSERT_GE(QGuiApplication::screens().size(), 2) << "the offscreen platform was started without the two screens";
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateWindow(1500, 100, 390, 290, 0x01, nullptr));
  EXPECT_EQ(dialog.m_nInitCount, 1);
  EXPECT_FALSE(dialog.IsVisible());  // style 0x01 does not show it
  dialog.SetWindowRect(DV_RECT{1500, 100, 1900, 400});  // a window of 400 x 300
  DV_RECT during;
  const int64_t code = RunModal([&] { return dialog.RunModal(); }, [&] {
    dialog.GetWindowRect(during);
    dialog.EndDialog(kDV_EndOK);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(during, (DV_RECT{2200, 390, 2600, 690}));
}

TEST_F(DialogTest, OverrideLayoutWinsOverTheBundledOne)
{
  vrimtest::TempDir bundle;
  vrimtest::WriteBytes(bundle.File("ui/CDVNS_TestWindowController.ui"),
                       MakeLayout("QWidget", "Bundled", 200, 100, {{"QLabel", "label", "lblA", 10, 10, 150, 24, "bundled"}}));
  SetResourceFolderPath(bundle.Str());
  vrimtest::TempDir empty;
  struct Case
  {
    const char* overrideText;  // null: the override folder has no such layout
    const char* expected;
  };
  const std::string overrideLayout =
      MakeLayout("QWidget", "Override", 200, 100, {{"QLabel", "label", "lblA", 10, 10, 150, 24, "override"}});
  for (const Case& c : {Case{overrideLayout.c_str(), "override"}, Case{"<ui version=\"4.0\"><widget", "bundled"},
                        Case{nullptr, "bundled"}}) {
    if (c.overrideText != nullptr) {
      m_folder.Write(kTestWindowClass, c.overrideText);
    } else {
      InstallOverrideResourceModule(empty.Str().c_str());
    }
    TestDialog dialog;
    ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1)) << c.expected;
    EXPECT_EQ(LabelText(dialog), c.expected);
  }
  InstallOverrideResourceModule(m_folder.Path().c_str());
  SetResourceFolderPath("");
}

TEST_F(DialogTest, StepperSendsItsDirectionAndIsReset)
{
  TestDialog dialog;
  std::vector<int> after;
  const int64_t code = RunDoModal(dialog, kTestWindowClass, [&] {
    auto* stepper = qobject_cast<CDVNS_NSStepper*>(FindWidgetByTag(ModalWindow(), TagOf("stpA")));
    ASSERT_NE(stepper, nullptr);
    for (int value : {0, 1, -1, 5}) {
      stepper->setIntValue(value);
      emit stepper->actionTriggered();
      after.push_back(stepper->intValue());
    }
    stepper->StepUp();
    stepper->StepDown();
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  const int64_t id = TagOf("stpA");
  EXPECT_EQ(dialog.m_Steps, (std::vector<std::pair<int64_t, int64_t>>{{id, -1}, {id, 1}, {id, -1}, {id, 1}, {id, 1}, {id, -1}}));
  EXPECT_EQ(after, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(DialogTest, EndOfEditingReportsTheFieldsPeer)
{
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  auto* field = qobject_cast<QLineEdit*>(AsWidget(dialog.m_Edit.GetNativeView()));
  ASSERT_NE(field, nullptr);
  emit field->editingFinished();
  ASSERT_EQ(dialog.m_Edited.size(), 1u);
  EXPECT_EQ(dialog.m_Edited[0], dialog.m_Edit.GetNativePeer());
}

TEST_F(DialogTest, AttachingFindsControlsByTag)
{
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  EXPECT_EQ(dialog.GetControls().size(), 4u);
  EXPECT_EQ(LabelText(dialog), "Hello");
  EXPECT_EQ(dialog.m_Ok.GetId(), kDV_EndOK);
  EXPECT_EQ(dialog.m_Ok.GetDialog(), &dialog);
  // An id without a native control: the control wraps nothing and ignores setters.
  CDV_ControlStaticText missing;
  EXPECT_TRUE(dialog.AttachControl(TagOf("none"), &missing));
  EXPECT_EQ(missing.GetNativePeer(), nullptr);
  EXPECT_FALSE(missing.SetNativeText("x", true));
  EXPECT_EQ(dialog.GetControls().size(), 5u);
  // Attaching again does not list a control twice.
  EXPECT_TRUE(dialog.AttachControl(TagOf("lblA"), &dialog.m_Label));
  EXPECT_EQ(dialog.GetControls().size(), 5u);
  // Texts set through controls reach the views.
  dialog.m_Label.SetNumber(-42);
  EXPECT_EQ(LabelText(dialog), "-42");
  dialog.SetTitle("Renamed");
  EXPECT_EQ(dialog.GetNativeController()->PeekRootView()->windowTitle(), QString("Renamed"));
}

TEST_F(DialogTest, DeletingTheDialogInsideItsOwnHandlerIsSafe)
{
  struct Case
  {
    bool endFirst;
    int64_t expected;
  };
  for (const Case& c : {Case{true, kDV_EndOK}, Case{false, 0}}) {
    auto* dialog = new TestDialog;
    dialog->m_OnCommand = [c](TestDialog& self, int64_t id) {
      if (id != kDV_EndOK)
        return false;
      if (c.endFirst)
        self.EndDialog(kDV_EndOK);
      CDV_Dialog::DeleteDialog(&self);
      return true;
    };
    const int64_t code =
        RunModal([&] { return dialog->DoModal(GetAppInstance(), kTestWindowClass, nullptr, 1, nullptr); },
                 [] { Click("ok  "); });
    EXPECT_EQ(code, c.expected);
    Flush();
  }
}

TEST_F(DialogTest, SharedPeerOutlivesItsOwner)
{
  auto* owner = new TestDialog;
  TestDialog sharer;
  ASSERT_TRUE(owner->CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  sharer.ShareNativeWindow(owner);
  EXPECT_TRUE(sharer.IsSharedImpl());
  CDVNS_ControllerBase* controller = sharer.GetNativeController();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller, owner->GetNativeController());
  delete owner;
  // The sharer still holds a live peer, which no longer reaches the dead owner.
  ASSERT_NE(sharer.GetPeer(), nullptr);
  EXPECT_EQ(sharer.GetNativeController(), controller);
  EXPECT_EQ(controller->m_pCPPDlg, nullptr);
  EXPECT_EQ(sharer.GetPeer()->GetDialog(), nullptr);
  EXPECT_TRUE(sharer.SetTitle("Still here"));
  sharer.ShowWindow(true);
  sharer.ShowWindow(false);
}

TEST_F(DialogTest, LayoutLoaderUsesNoDesignerPlugins)
{
  EXPECT_EQ(GetLayoutLoaderPluginPathCount(), 0);
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    EXPECT_EQ(line.find("/designer/"), std::string::npos) << line;
}

TEST_F(DialogTest, SmokeWindowGrabbedToPng)
{
  vrimtest::TempDir dir;
  const QString path = QString::fromStdString(dir.File("test-window.png"));
  TestDialog dialog;
  QImage grabbed;
  const int64_t code = RunDoModal(dialog, kTestWindowClass, [&] {
    QWidget* window = ModalWindow();
    ASSERT_NE(window, nullptr);
    grabbed = window->grab().toImage();
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_FALSE(grabbed.isNull());
  EXPECT_EQ(grabbed.size(), QSize(320, 160));
  ASSERT_TRUE(grabbed.save(path, "PNG"));
  QImage reread(path);
  EXPECT_EQ(reread.size(), QSize(320, 160));
  std::set<QRgb> colours;
  for (int y = 0; y < reread.height(); y += 4)
    for (int x = 0; x < reread.width(); x += 4)
      colours.insert(reread.pixel(x, y));
  EXPECT_GT(colours.size(), 3u);  // not a blank window
  if (const char* keep = std::getenv("VRIM_UI_SNAPSHOT_DIR"))
    grabbed.save(QDir(QString::fromUtf8(keep)).filePath("test-window.png"), "PNG");
}

}  // namespace

}  // namespace dialog_test

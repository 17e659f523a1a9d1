// How windows of the window layer open and take the keyboard: Escape belongs to an open pop-up
// before it belongs to the window; a window opens centred over its parent window, or where the
// user last left a window of its class.
#include <gtest/gtest.h>

#include <QtGui/QKeySequence>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <functional>
#include <ostream>
#include <string>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"

namespace dialog_opening_test {

namespace {

using namespace uitest;

constexpr const char* kKeysClass = "CDVNS_TestKeysWindowController";
constexpr const char* kOtherClass = "CDVNS_TestOtherWindowController";

// A window of 400 x 300 with a drop-down list, a field, Cancel and OK.
std::string KeysLayout(const std::string& title)
{
  return MakeLayout("QWidget", title, 400, 300,
                    {
                        {"QComboBox", "combo", "cmbA", 10, 10, 160, 24, ""},
                        {"QLineEdit", "field", "edtB", 10, 44, 160, 24, ""},
                        {"QPushButton", "cancel", "not!", 200, 260, 90, 28, "Cancel"},
                        {"QPushButton", "ok", "ok  ", 300, 260, 90, 28, "OK"},
                    });
}

class DialogOpening : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ForgetRememberedWindowPlaces();
    for (const char* name : {kKeysClass, kOtherClass}) {
      DeclareNativeControllerClass(name, CDV_ControllerKind::Window);
      m_folder.Write(name, KeysLayout(name));
    }
  }
  void TearDown() override
  {
    ForgetRememberedWindowPlaces();
    Flush();
  }

  LayoutFolder m_folder;
};

// Makes the widget the active window, as a click on it would.
bool Activate(QWidget& widget)
{
  widget.show();
  BringWindowToFront(&widget);
  QCoreApplication::processEvents();
  return QApplication::activeWindow() == &widget;
}

// ---------------------------------------------------------------------------------------------
// Escape
// ---------------------------------------------------------------------------------------------

// Opens a pop-up over the window.
using PopupOpener = std::function<void(QWidget& window)>;

struct EscapeCase
{
  const char* popup;
  PopupOpener open;
  bool toPopupWindow;  // the key arrives at the pop-up's window, else at the dialog's
  Qt::Key key = Qt::Key_Escape;  // Escape ends with Cancel once no pop-up is open, Return with OK
};

void PrintTo(const EscapeCase& c, std::ostream* out)
{
  *out << c.popup;
}

void OpenComboList(QWidget& window)
{
  auto* combo = window.findChild<QComboBox*>("combo");
  combo->addItems({"Vinyl", "Card stock", "Paper"});
  combo->showPopup();
}

void OpenMenu(QWidget& window)
{
  auto* menu = new QMenu(&window);
  menu->addAction("Cut");
  menu->addAction("Draw");
  menu->popup(window.mapToGlobal(QPoint(20, 80)));
}

// A menu with its first item highlighted, as after the arrow key.
void OpenMenuAtItem(QWidget& window)
{
  OpenMenu(window);
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
    menu->setActiveAction(menu->actions().front());
}

void OpenCompletionList(QWidget& window)
{
  auto* field = window.findChild<QLineEdit*>("field");
  auto* completer = new QCompleter(QStringList{"Vinyl", "Velvet", "Vellum"}, field);
  field->setCompleter(completer);
  field->setFocus();
  completer->setCompletionPrefix("V");
  completer->complete();
}

class EscapeTable : public DialogOpening, public ::testing::WithParamInterface<EscapeCase>
{
};

TEST_P(EscapeTable, ClosesTheOpenPopupFirstAndTheDialogOnlyAfter)
{
  const EscapeCase& c = GetParam();
  TestDialog dialog;
  bool popupShown = false;
  bool popupClosed = false;
  bool runningAfterFirst = false;
  const int64_t code = RunDoModal(dialog, kKeysClass, [&] {
    QWidget* window = ModalWindow();
    CDVNS_WindowController* controller = ModalController();
    QCoreApplication::processEvents();  // the window becomes the active one
    c.open(*window);
    QWidget* popup = QApplication::activePopupWidget();
    popupShown = popup != nullptr && popup->isVisible();
    if (!popupShown) {
      controller->StopModal(-3);
      return;
    }
    QTest::keyClick(c.toPopupWindow ? popup->windowHandle() : window->windowHandle(), c.key);
    // A menu closes once the chosen item's action has run, after the key press.
    QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }, 500);
    popupClosed = QApplication::activePopupWidget() == nullptr && !popup->isVisible();
    runningAfterFirst = !controller->IsStopRequested();
    if (!runningAfterFirst)
      return;
    // No pop-up is open now: Escape is the window's Cancel. (The offscreen platform makes a
    // pop-up the active window and leaves none when it closes; a desktop gives the window back.)
    if (!Activate(*window)) {
      controller->StopModal(-5);
      return;
    }
    QTest::keyClick(window->windowHandle(), c.key);
    if (!controller->IsStopRequested())
      controller->StopModal(-4);
  });
  EXPECT_TRUE(popupShown);
  EXPECT_TRUE(popupClosed);
  EXPECT_TRUE(runningAfterFirst);
  EXPECT_EQ(code, c.key == Qt::Key_Escape ? kDV_EndCancel : kDV_EndOK);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, EscapeTable,
    ::testing::Values(EscapeCase{"ComboListAtDialog", OpenComboList, false}, EscapeCase{"ComboListAtList", OpenComboList, true},
                      EscapeCase{"MenuAtDialog", OpenMenu, false}, EscapeCase{"MenuAtMenu", OpenMenu, true},
                      EscapeCase{"CompletionAtDialog", OpenCompletionList, false},
                      EscapeCase{"CompletionAtList", OpenCompletionList, true},
                      EscapeCase{"ReturnInComboList", OpenComboList, true, Qt::Key_Return},
                      EscapeCase{"EnterInComboList", OpenComboList, true, Qt::Key_Enter},
                      EscapeCase{"ReturnInMenu", OpenMenuAtItem, true, Qt::Key_Return}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.popup); });

TEST_F(DialogOpening, EscapeReachingTheWindowWhilePopupIsUpClosesOnlyThePopup)
{
  // However the key came to the window's own Escape (another platform's routing), an open
  // pop-up takes it.
  TestDialog dialog;
  bool closedPopupOnly = false;
  const int64_t code = RunDoModal(dialog, kKeysClass, [&] {
    QWidget* window = ModalWindow();
    OpenComboList(*window);
    QWidget* popup = QApplication::activePopupWidget();
    QShortcut* escape = nullptr;
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
      if (shortcut->key() == QKeySequence(Qt::Key_Escape))
        escape = shortcut;
    if (popup == nullptr || escape == nullptr) {
      ModalController()->StopModal(-3);
      return;
    }
    emit escape->activated();
    closedPopupOnly = !popup->isVisible() && !ModalController()->IsStopRequested();
    emit escape->activated();
  });
  EXPECT_TRUE(closedPopupOnly);
  EXPECT_EQ(code, kDV_EndCancel);
}

// ---------------------------------------------------------------------------------------------
// Where windows open
// ---------------------------------------------------------------------------------------------

TEST_F(DialogOpening, ModalWindowOpensCentredOverItsParentThenWhereTheUserLeftIt)
{
  QWidget parent;
  parent.setGeometry(200, 150, 800, 600);
  parent.show();
  const QPoint parentCentre = parent.frameGeometry().center();

  // First opening: centred over the parent the dialog was given.
  QRect first;
  TestDialog dialog;
  int64_t code = RunModal([&] { return dialog.DoModal(GetAppInstance(), kKeysClass, &parent, 7, nullptr); }, [&] {
    QWidget* window = ModalWindow();
    first = window->frameGeometry();
    window->move(QPoint(60, 40));  // the user drags it away
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(first.size(), QSize(404, 304));  // 400 x 300 inside the offscreen frame
  EXPECT_EQ(first.center(), parentCentre);

  // The next window of the class opens where the user left the last one.
  QPoint second;
  TestDialog again;
  code = RunModal([&] { return again.DoModal(GetAppInstance(), kKeysClass, &parent, 7, nullptr); }, [&] {
    second = ModalWindow()->pos();
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(second, QPoint(60, 40));

  // A window of another class is centred again.
  QRect other;
  TestDialog another;
  code = RunModal([&] { return another.DoModal(GetAppInstance(), kOtherClass, &parent, 7, nullptr); }, [&] {
    other = ModalWindow()->frameGeometry();
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(other.center(), parentCentre);
}

TEST_F(DialogOpening, WindowWithoutParentOpensOverTheActiveWindow)
{
  QWidget main;
  main.setGeometry(300, 100, 700, 500);
  ASSERT_TRUE(Activate(main));
  const QPoint centre = main.frameGeometry().center();

  // Modal, with a parent handle that names nothing the window layer knows.
  int unrelated = 0;
  QPoint modalCentre;
  TestDialog dialog;
  const int64_t code = RunModal([&] { return dialog.DoModal(GetAppInstance(), kKeysClass, &unrelated, 7, nullptr); },
                                [&] {
                                  modalCentre = ModalWindow()->frameGeometry().center();
                                  Click("ok  ");
                                });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(modalCentre, centre);

  // Modeless: placed when first shown, and left where it is when shown again.
  ASSERT_TRUE(Activate(main));
  TestDialog modeless;
  ASSERT_TRUE(modeless.CreateFromNib(GetAppInstance(), kOtherClass, nullptr, 8));
  modeless.ShowWindow(true);
  QWidget* window = modeless.GetNativeController()->PeekRootView();
  EXPECT_EQ(window->frameGeometry().center(), centre);
  modeless.ShowWindow(false);
  window->move(QPoint(20, 30));
  modeless.ShowWindow(true);
  EXPECT_EQ(window->pos(), QPoint(20, 30));
}

TEST_F(DialogOpening, WindowOverAnotherWindowOfTheLayerOpensOverIt)
{
  // A dialog opened from a modeless window names that window's dialog as its parent.
  TestDialog owner;
  ASSERT_TRUE(owner.CreateFromNib(GetAppInstance(), kOtherClass, nullptr, 8));
  owner.ShowWindow(true);
  owner.SetWindowRect(DV_RECT{1600, 200, 2604, 904});  // on the second screen
  QWidget* ownerWindow = owner.GetNativeController()->PeekRootView();
  // Another window is the active one: the parent named wins.
  QWidget active;
  active.setGeometry(100, 100, 300, 200);
  ASSERT_TRUE(Activate(active));
  QPoint modalCentre;
  TestDialog dialog;
  const int64_t code = RunModal([&] { return dialog.DoModal(GetAppInstance(), kKeysClass, &owner, 7, nullptr); }, [&] {
    modalCentre = ModalWindow()->frameGeometry().center();
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(modalCentre, ownerWindow->frameGeometry().center());
}

TEST_F(DialogOpening, PlaceTheDialogSetItselfHolds)
{
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kOtherClass, nullptr, 8));
  dialog.MoveTo(30, 40);
  dialog.ShowWindow(true);
  EXPECT_EQ(dialog.GetNativeController()->PeekRootView()->frameGeometry().topLeft(), QPoint(30, 40));
  // Moved by its dialog, not by the user: nothing is remembered for the class.
  dialog.MoveTo(90, 70);
  dialog.ShowWindow(false);
  QPoint place;
  EXPECT_FALSE(GetRememberedWindowPlace(kOtherClass, place));
}

TEST_F(DialogOpening, RememberedPlaceIsKeptOnAScreen)
{
  TestDialog dialog;
  int64_t code = RunDoModal(dialog, kKeysClass, [&] {
    ModalWindow()->move(QPoint(5000, 5000));  // left far below and right of every screen
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  QRect frame;
  bool onAScreen = false;
  TestDialog again;
  code = RunDoModal(again, kKeysClass, [&] {
    frame = ModalWindow()->frameGeometry();
    for (QScreen* screen : QGuiApplication::screens())
      onAScreen = onAScreen || screen->availableGeometry().contains(frame);
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(onAScreen) << frame.x() << "," << frame.y();
  // Pushed into the nearest screen's corner: the second screen's bottom right.
  const QRect side = QGuiApplication::screens().size() >= 2 ? QGuiApplication::screens()[1]->availableGeometry() : QRect();
  EXPECT_EQ(frame.bottomRight(), side.bottomRight());
}

}  // namespace

}  // namespace dialog_opening_test

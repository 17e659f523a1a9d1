// Buttons (push, sticky, check box, created in code), group boxes, image views and text-view
// boxes.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "image/CDV_Image.h"
#include "ui/CDVNS_ControlButton_Impl.h"
#include "ui/CDV_ControlButtonSticky.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlRadioButton.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_LayoutItems.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace buttons_test {

namespace {

using namespace uitest;

// One name serves three steps in SetUp: declaring the controller class, writing its layout and
// creating the dialog from it.
constexpr const char* kButtonsWindow = "CDVNS_TestButtonsWindowController";

// The dialog under test. It binds one control of each kind to the layout's views and records the
// command ids it receives, so a test can tell a user's click from a change made in code.
class ButtonsDialog : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    // The tags must match those in the layout that SetUp writes; a control whose tag differs would
    // not meet its view.
    AttachControl(TagOf("bPsh"), &m_Push);
    AttachControl(TagOf("bStk"), &m_Sticky);
    AttachControl(TagOf("cBox"), &m_Check);
    AttachControl(TagOf("gBox"), &m_Group);
    AttachControl(TagOf("iImg"), &m_Image);
    AttachControl(TagOf("tTxt"), &m_TextView);
    return true;
  }
  int64_t OnCommand(int64_t id, int64_t* result) override
  {
    (void)result;
    // Every id is kept, in order of arrival. The tests compare the whole list, so an extra command
    // fails them just as a missing one does.
    m_Commands.push_back(id);
    return 1;
  }

  CDV_ControlButton m_Push;
  CDV_ControlButtonSticky m_Sticky;
  CDV_ControlCheckBox m_Check;
  CDV_ControlGroupBox m_Group;
  CDV_ControlImage m_Image;
  CDV_ControlTextViewBox m_TextView;
  std::vector<int64_t> m_Commands;
  // The clicks on image controls, as (dialog, control) pairs.
  std::vector<std::pair<CDV_Dialog*, CDV_ControlImage*>> m_ImageClicks;
};

// The downcast holds because the test registers this handler together with its ButtonsDialog;
// another dialog type must not be passed with it.
void RecordImageClick(CDV_Dialog* dialog, CDV_ControlImage* image)
{
  static_cast<ButtonsDialog*>(dialog)->m_ImageClicks.emplace_back(dialog, image);
}

// Sends one bare press or release straight to the view, at a point that may lie outside it, so
// that the two halves of a click can be tested apart.
void SendMouse(QWidget* view, QEvent::Type type, QPoint at)
{
  // Qt reports the buttons still down after the event: the left one on a press, none on a release.
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(view, &event);
}

// Builds the dialog anew for each test from a layout written to a temporary folder, so states,
// commands and frames left by one test do not reach the next.
class ButtonsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareNativeControllerClass(kButtonsWindow, CDV_ControllerKind::Window);
    // Each row gives class, name, tag, x, y, width, height and title. The layout and click tests
    // below repeat these frames as numbers, so a change here must be carried over to them.
    m_folder.Write(kButtonsWindow, MakeLayout("QWidget", "Buttons", 360, 260,
                                              {{"QPushButton", "push", "bPsh", 10, 10, 100, 26, "Push"},
                                               {"QPushButton", "sticky", "bStk", 120, 10, 100, 26, "Sticky"},
                                               {"QCheckBox", "check", "cBox", 230, 10, 120, 26, "Check"},
                                               {"QGroupBox", "group", "gBox", 10, 50, 160, 80, ""},
                                               {"QLabel", "image", "iImg", 180, 50, 40, 30, ""},
                                               {"QPlainTextEdit", "notes", "tTxt", 10, 140, 200, 80, ""}}));
    // A fatal failure in SetUp keeps the test body from running, so the tests may rely on the
    // dialog having been created.
    ASSERT_TRUE(m_dialog.CreateFromNib(GetAppInstance(), kButtonsWindow, nullptr, 1));
  }
  void TearDown() override { Flush(); }

  template <class T>
  T* ViewOf(CDV_Control& control)
  {
    // The cast yields null when the native view is of another widget class, so a non-null result
    // also confirms which class the layout produced.
    return qobject_cast<T*>(AsWidget(control.GetNativeView()));
  }

  LayoutFolder m_folder;
  // Declared after the folder and therefore destroyed before it: the layout outlives the dialog
  // made from it.
  ButtonsDialog m_dialog;
};

// Controls that were never attached to a view must answer with false or zero instead of failing.
TEST(ButtonsWithoutPeer, AnswerTheNoPeerValues)
{
  CDV_ControlCheckBox check;
  EXPECT_EQ(check.GetCheck(), 0);
  EXPECT_FALSE(check.SetCheck(true));
  EXPECT_FALSE(check.SetCheckState(2));
  CDV_ControlButtonSticky sticky;
  EXPECT_FALSE(sticky.SetPressed(true, true));
  EXPECT_FALSE(sticky.IsPressed());
  CDV_ControlGroupBox group;
  EXPECT_FALSE(group.SetTitle("x"));
  CDV_ControlImage image;
  EXPECT_FALSE(image.SetCGImage(CDV_CGImage::CreateFilled(2, 2, 0)));
  CDV_ControlTextViewBox text;
  // The text is filled beforehand to show that a failed GetText leaves the caller's string as it
  // was.
  CDV_String kept("kept");
  EXPECT_FALSE(text.GetText(kept));
  EXPECT_STREQ(kept.GetBuffer(), "kept");
  CDV_ControlRadioButton radio;
  // Creation without a parent dialog fails and leaves no half-made peer behind.
  EXPECT_FALSE(radio.Create(nullptr, TagOf("rdio"), DV_RECT{0, 0, 10, 10}, "x"));
  EXPECT_EQ(radio.GetNativePeer(), nullptr);
}

// A check box's state is off (0), on (1) or mixed (2); setting it sends nothing, and toggling a
// mixed box turns it on.
TEST_F(ButtonsTest, CheckBoxOnOffAndMixed)
{
  CDV_ControlCheckBox& check = m_dialog.m_Check;
  QCheckBox* box = ViewOf<QCheckBox>(check);
  ASSERT_NE(box, nullptr);
  struct Case
  {
    int64_t state;
    int64_t read;
    Qt::CheckState shown;
  };
  // The last case shows the normalising: 7 is neither 0 nor 2, so it reads back as 1 and the box
  // shows checked.
  for (const Case& c : {Case{1, 1, Qt::Checked}, Case{2, 2, Qt::PartiallyChecked}, Case{0, 0, Qt::Unchecked},
                        Case{7, 1, Qt::Checked}}) {
    ASSERT_TRUE(check.SetCheckState(c.state));
    EXPECT_EQ(check.GetCheck(), c.read) << c.state;
    EXPECT_EQ(box->checkState(), c.shown) << c.state;
  }
  check.SetCheck(false);
  EXPECT_EQ(check.GetCheck(), 0);
  // Five changes made in code have passed by now, and none of them reached OnCommand.
  EXPECT_TRUE(m_dialog.m_Commands.empty());

  // GetState and ToggleState are called on the peer here, so the generic peer pointer is cast to
  // the button's class.
  auto* peer = static_cast<CDVNS_ControlButton_Impl*>(check.GetNativePeer());
  check.SetCheckState(2);
  EXPECT_FALSE(peer->GetState());  // mixed is not on
  peer->ToggleState();
  EXPECT_EQ(check.GetCheck(), 1);
  peer->ToggleState();
  EXPECT_EQ(check.GetCheck(), 0);

  // A click by the user on a mixed box turns it on and reaches the dialog; clicks never lead
  // back to the mixed state.
  check.SetCheckState(2);
  box->click();
  EXPECT_EQ(check.GetCheck(), 1);
  // These two clicks go from on to off and back to on. Qt's own three-state cycle would go from
  // off to mixed, so the last click would read 2 if that cycle were in force.
  box->click();
  box->click();
  EXPECT_EQ(check.GetCheck(), 1);
  // Exactly three ids for three clicks: neither SetCheckState nor the peer's ToggleState added
  // one.
  EXPECT_EQ(m_dialog.m_Commands, (std::vector<int64_t>(3, TagOf("cBox"))));
}

TEST_F(ButtonsTest, PushButtonStates)
{
  auto* peer = static_cast<CDVNS_ControlButton_Impl*>(m_dialog.m_Push.GetNativePeer());
  ASSERT_NE(peer, nullptr);
  QPushButton* button = ViewOf<QPushButton>(m_dialog.m_Push);
  EXPECT_FALSE(peer->GetState());
  // A QPushButton itself knows only checked and unchecked, so the mixed value is read back through
  // the peer. GetState is true for on alone, which is why it stays false here.
  peer->SetStateValue(kDV_ButtonStateMixed);
  EXPECT_EQ(peer->GetStateValue(), kDV_ButtonStateMixed);
  EXPECT_FALSE(peer->GetState());
  peer->ToggleState();  // mixed turns on
  EXPECT_TRUE(peer->GetState());
  EXPECT_TRUE(button->isChecked());
  peer->ToggleState();
  EXPECT_EQ(peer->GetStateValue(), kDV_ButtonStateOff);
  peer->SetStateValue(kDV_ButtonStateMixed);
  // Starting from mixed, the click must end at on, the same result as ToggleState gives above.
  button->click();  // the user's click ends the mixed state
  EXPECT_EQ(peer->GetStateValue(), kDV_ButtonStateOn);

  EXPECT_TRUE(peer->SetTitle("Renamed"));
  EXPECT_EQ(button->text(), QString("Renamed"));
}

// The pressed state can change from code or by the user's click, and the control and the widget
// must agree after either.
TEST_F(ButtonsTest, StickyButtonStaysPressed)
{
  CDV_ControlButtonSticky& sticky = m_dialog.m_Sticky;
  QPushButton* button = ViewOf<QPushButton>(sticky);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(sticky.IsPressed());
  EXPECT_TRUE(sticky.SetPressed(true, true));
  EXPECT_TRUE(sticky.IsPressed());
  EXPECT_TRUE(button->isChecked());
  button->click();  // the user releases it
  EXPECT_FALSE(sticky.IsPressed());
  button->click();
  EXPECT_TRUE(sticky.IsPressed());
  EXPECT_TRUE(sticky.Toggle());
  EXPECT_FALSE(sticky.IsPressed());
  // Two entries for the two clicks; SetPressed and Toggle changed the state without sending a
  // command.
  EXPECT_EQ(m_dialog.m_Commands, (std::vector<int64_t>(2, TagOf("bStk"))));
}

// A button whose peer the test installs, as a control that creates its button in code does.
class CodeButton : public CDV_ControlButton
{
public:
  using CDV_Control::SetNativePeer;
};

TEST_F(ButtonsTest, ButtonCreatedInCodeSendsItsId)
{
  CodeButton button;
  CDVNS_Control_Impl* peer = CreateControlPeer(kDV_PeerClassButton, &button);
  ASSERT_NE(peer, nullptr);
  // The peer is tied to the control before it creates the view, so that GetNativeView below can
  // find that view through it.
  button.SetNativePeer(peer);
  // The rectangle holds left, top, right and bottom: 10, 230, 110, 256 becomes a view at 10, 230
  // of 110 - 10 = 100 by 256 - 230 = 26.
  ASSERT_TRUE(peer->CreateControl(&button, &m_dialog, TagOf("bNew"), DV_RECT{10, 230, 110, 256}, "New"));
  auto* view = qobject_cast<QPushButton*>(AsWidget(button.GetNativeView()));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->text(), QString("New"));
  EXPECT_EQ(view->geometry(), QRect(10, 230, 100, 26));
  EXPECT_EQ(ObjectTag(view), TagOf("bNew"));
  // The new button becomes a sibling of the buttons from the layout, so its coordinates count from
  // the same parent.
  EXPECT_EQ(view->parentWidget(), AsWidget(m_dialog.m_Push.GetNativeView())->parentWidget());
  view->click();
  EXPECT_EQ(m_dialog.m_Commands, (std::vector<int64_t>{TagOf("bNew")}));

  CodeButton orphan;
  CDVNS_Control_Impl* orphanPeer = CreateControlPeer(kDV_PeerClassButton, &orphan);
  orphan.SetNativePeer(orphanPeer);
  // Without a dialog there is no parent for the view: the call answers false and the control stays
  // without a view.
  EXPECT_FALSE(orphanPeer->CreateControl(&orphan, nullptr, TagOf("bOrf"), DV_RECT{0, 0, 10, 10}, "x"));
  EXPECT_EQ(orphan.GetNativeView(), nullptr);
}

TEST_F(ButtonsTest, BarButtonsShowNoTitle)
{
  CDV_ControlButton button;
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer(kDV_PeerClassBarButton, &button));
  ASSERT_NE(peer, nullptr);
  // This second peer is attached to the push button's existing view, whose title is already
  // "Push", so a title that got through would be visible.
  ASSERT_TRUE(peer->AttachView(m_dialog.m_Push.GetNativeView()));
  // The call reports success although the widget's text stays unchanged; callers cannot tell from
  // the result that no title is shown.
  EXPECT_TRUE(static_cast<CDVNS_ControlButton_Impl*>(peer.get())->SetTitle("Hidden"));
  EXPECT_EQ(ViewOf<QPushButton>(m_dialog.m_Push)->text(), QString("Push"));
}

TEST_F(ButtonsTest, GroupBoxTitle)
{
  EXPECT_TRUE(m_dialog.m_Group.SetTitle("xCut"));
  EXPECT_EQ(ViewOf<QGroupBox>(m_dialog.m_Group)->title(), QString("xCut"));
}

TEST_F(ButtonsTest, ImageViewShowsBitmapsAndSwatches)
{
  CDV_ControlImage& image = m_dialog.m_Image;
  QLabel* label = ViewOf<QLabel>(image);
  ASSERT_NE(label, nullptr);
  // A 3 x 2 bitmap, R, G, B: red, green, blue / white, black, grey.
  CDV_Image bitmap;
  // Three bytes a pixel, top row first and without padding: 3 x 3 = 9 bytes a row, 18 in all.
  // Pixel (2, 1) is thus the last triple, the grey one.
  uint8_t pixels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
  ASSERT_TRUE(bitmap.Create(3, 2, 24, pixels, true));
  ASSERT_TRUE(image.SetImage(bitmap, 3));
  EXPECT_EQ(image.GetMode(), 3);
  QImage shown = label->pixmap().toImage();
  // A bitmap keeps its own size of 3 x 2 and is not stretched to the 40 x 30 view.
  ASSERT_EQ(shown.size(), QSize(3, 2));
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(2, 0), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(2, 1), QColor(128, 128, 128));

  CDV_Color orange;
  orange.SetRGB(0x0080FF);  // 0x00BBGGRR: red 255, green 128, blue 0
  ASSERT_TRUE(image.SetBitmap(orange));
  shown = label->pixmap().toImage();
  EXPECT_EQ(shown.size(), QSize(40, 30));  // the view's size
  // The far corner is checked because a fill that stopped one pixel short would still look right
  // elsewhere.
  EXPECT_EQ(shown.pixelColor(39, 29), QColor(255, 128, 0));

  // With a peer present, a null image is a valid request that clears the view, unlike the call
  // without a peer, which answers false.
  EXPECT_TRUE(image.SetCGImage(nullptr));
  EXPECT_TRUE(label->pixmap().isNull());
}

// A click on an image view (press and release over it) calls the handler with the dialog it was
// given and the control; a release outside the view, or a click without a handler, calls nothing.
TEST_F(ButtonsTest, ImageViewClickReachesItsHandler)
{
  CDV_ControlImage& image = m_dialog.m_Image;
  QLabel* label = ViewOf<QLabel>(image);
  ASSERT_NE(label, nullptr);
  m_dialog.ShowWindow(true);
  Flush();
  // OnClick answers whether a handler was called, so it is false until one is set.
  EXPECT_FALSE(image.OnClick());
  ASSERT_TRUE(ClickOn(label));
  EXPECT_TRUE(m_dialog.m_ImageClicks.empty());

  image.SetClickHandler(&RecordImageClick, &m_dialog);
  ASSERT_TRUE(ClickOn(label));
  ASSERT_EQ(m_dialog.m_ImageClicks.size(), 1u);
  EXPECT_EQ(m_dialog.m_ImageClicks[0].first, &m_dialog);
  EXPECT_EQ(m_dialog.m_ImageClicks[0].second, &image);

  SendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5));
  // The point x = 45 lies beyond the right edge at 40, so the press is given up and the count
  // stays at 1.
  SendMouse(label, QEvent::MouseButtonRelease, QPoint(45, 5));  // the view is 40 wide
  EXPECT_EQ(m_dialog.m_ImageClicks.size(), 1u);
  // The release outside has already ended the earlier press; if it were still remembered, this
  // release inside would count as a click.
  SendMouse(label, QEvent::MouseButtonRelease, QPoint(5, 5));   // a release without a press
  EXPECT_EQ(m_dialog.m_ImageClicks.size(), 1u);

  image.SetClickHandler(nullptr, nullptr);
  ASSERT_TRUE(ClickOn(label));
  EXPECT_EQ(m_dialog.m_ImageClicks.size(), 1u);
  EXPECT_TRUE(m_dialog.m_Commands.empty());  // a click is no command
}

// The relative rule starts from the frames the items were added with: followers move by the
// growth, stretchers grow by it, a proportional item takes its share, and no growth puts every
// control back where it was registered.
TEST_F(ButtonsTest, LayoutItemsFollowTheGrowthByTheirAnchors)
{
  CDV_LayoutList layout;
  CDV_ControlButton unbound;
  // A control without a native view has no frame to start from, so it is refused just as a null
  // control is.
  EXPECT_EQ(AddLayoutItem(layout, &unbound, 1, 1, 0, 0), nullptr);
  EXPECT_EQ(AddLayoutItem(layout, nullptr, 1, 1, 0, 0), nullptr);
  // The four numbers are the anchors: move in x, move in y, grow in width, grow in height. 1, 1,
  // 0, 0 only moves; 0, 1, 1, 0 moves down and widens.
  ASSERT_NE(AddLayoutItem(layout, &m_dialog.m_Push, 1, 1, 0, 0), nullptr);   // 10, 10, 100 x 26
  ASSERT_NE(AddLayoutItem(layout, &m_dialog.m_Group, 0, 0, 1, 1), nullptr);  // 10, 50, 160 x 80
  ASSERT_NE(AddLayoutItem(layout, &m_dialog.m_Image, 0, 1, 1, 0), nullptr);  // 180, 50, 40 x 30
  // The last two numbers are the shares of the growth. For 30, 20 the box moves by 30 x 0.5 = 15
  // and 20 x 0.25 = 5, from 230, 10 to 245, 15.
  CDV_LayoutItem* half = AddLayoutItemProportional(layout, &m_dialog.m_Check, 1, 1, 0, 0, 0.5, 0.25);
  ASSERT_NE(half, nullptr);  // 230, 10, 120 x 26
  EXPECT_TRUE(half->proportional);
  EXPECT_FALSE(half->owned);
  // Four items after six calls: the two refused ones left nothing in the list.
  ASSERT_EQ(layout.size(), 4u);
  struct Case
  {
    int64_t dx, dy;
    QRect push, group, image, check;
  };
  // Growth counts from the registered frames, not from the case before: in the second row the push
  // button is at 10 - 6 = 4, not at 40 - 6 = 34.
  const Case cases[] = {
      {30, 20, QRect(40, 30, 100, 26), QRect(10, 50, 190, 100), QRect(180, 70, 70, 30), QRect(245, 15, 120, 26)},
      {-6, 8, QRect(4, 18, 100, 26), QRect(10, 50, 154, 88), QRect(180, 58, 34, 30), QRect(227, 12, 120, 26)},
      {0, 0, QRect(10, 10, 100, 26), QRect(10, 50, 160, 80), QRect(180, 50, 40, 30), QRect(230, 10, 120, 26)},
  };
  for (const Case& c : cases)
  {
    ArrangeLayoutItems(layout, c.dx, c.dy);
    EXPECT_EQ(ViewOf<QWidget>(m_dialog.m_Push)->geometry(), c.push) << c.dx << "," << c.dy;
    EXPECT_EQ(ViewOf<QWidget>(m_dialog.m_Group)->geometry(), c.group) << c.dx << "," << c.dy;
    EXPECT_EQ(ViewOf<QWidget>(m_dialog.m_Image)->geometry(), c.image) << c.dx << "," << c.dy;
    EXPECT_EQ(ViewOf<QWidget>(m_dialog.m_Check)->geometry(), c.check) << c.dx << "," << c.dy;
  }
  DestroyLayoutItems(layout);
  EXPECT_TRUE(layout.empty());
}

// The cumulative rule works from the present frames and the size seen last: the same size twice
// changes nothing, and growing then shrinking back restores every frame. A native view added by
// itself gets a control the list owns.
TEST_F(ButtonsTest, CumulativeLayoutFollowsTheContainerFromItsLastSize)
{
  CDV_LayoutList layout;
  EXPECT_EQ(AddLayoutItemForView(layout, nullptr, 0, 0, 1, 1), nullptr);
  QWidget* groupView = ViewOf<QWidget>(m_dialog.m_Group);
  CDV_LayoutItem* owned =
      AddLayoutItemForView(layout, AsNativeView(groupView), 0, 0, 1, 1);  // 10, 50, 160 x 80
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(owned->owned);
  // The view already belongs to the dialog's group box, yet the list makes a control of its own
  // for it. Only such items are marked as owned.
  EXPECT_NE(owned->control, &m_dialog.m_Group);
  ASSERT_NE(AddLayoutItem(layout, &m_dialog.m_Push, 1, 1, 0, 0), nullptr);   // 10, 10, 100 x 26
  ASSERT_NE(AddLayoutItem(layout, &m_dialog.m_Image, 0, 1, 1, 0), nullptr);  // 180, 50, 40 x 30
  ASSERT_NE(AddLayoutItem(layout, &m_dialog.m_Check, 2, 2, 2, 2), nullptr);  // only 1 anchors here
  // Sets the size from which the first growth is measured: 450 x 320 against 400 x 300 is a growth
  // of 50, 20, so the group goes from 160 x 80 to 210 x 100.
  SetLayoutReferenceSize(layout, 400, 300);
  struct Case
  {
    int64_t width, height;
    QRect group, push, image;
  };
  // The third row measures from 450 x 320: 420 x 290 is a growth of -30, -30, so the push button
  // goes from 60, 30 to 30, 0. The last row adds -20, 10 and arrives at the registered frames.
  const Case cases[] = {
      {450, 320, QRect(10, 50, 210, 100), QRect(60, 30, 100, 26), QRect(180, 70, 90, 30)},
      {450, 320, QRect(10, 50, 210, 100), QRect(60, 30, 100, 26), QRect(180, 70, 90, 30)},
      {420, 290, QRect(10, 50, 180, 70), QRect(30, 0, 100, 26), QRect(180, 40, 60, 30)},
      {400, 300, QRect(10, 50, 160, 80), QRect(10, 10, 100, 26), QRect(180, 50, 40, 30)},
  };
  for (const Case& c : cases)
  {
    ArrangeLayoutItemsCumulative(layout, c.width, c.height);
    EXPECT_EQ(groupView->geometry(), c.group) << c.width << "," << c.height;
    EXPECT_EQ(ViewOf<QWidget>(m_dialog.m_Push)->geometry(), c.push) << c.width << "," << c.height;
    EXPECT_EQ(ViewOf<QWidget>(m_dialog.m_Image)->geometry(), c.image) << c.width << "," << c.height;
    EXPECT_EQ(ViewOf<QWidget>(m_dialog.m_Check)->geometry(), QRect(230, 10, 120, 26));
    // The list itself remembers the size, and the next call takes its growth from there; without
    // this update the repeated size would be applied twice.
    EXPECT_EQ(layout.m_nWidth, c.width);
    EXPECT_EQ(layout.m_nHeight, c.height);
  }
  // Destroying the list deletes its own control (the view stays with its window), not the dialog's:
  // the view still answers to the dialog's group box.
  EXPECT_EQ(ControlOfView(groupView), &m_dialog.m_Group);
  DestroyLayoutItems(layout);
  EXPECT_TRUE(layout.empty());
  ASSERT_EQ(ViewOf<QWidget>(m_dialog.m_Group), groupView);
  EXPECT_EQ(ControlOfView(groupView), &m_dialog.m_Group);
  // Destroying the list leaves the frames where the last arrangement put them.
  EXPECT_EQ(groupView->geometry(), QRect(10, 50, 160, 80));
}

TEST_F(ButtonsTest, TextViewBox)
{
  CDV_ControlTextViewBox& box = m_dialog.m_TextView;
  QPlainTextEdit* view = ViewOf<QPlainTextEdit>(box);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(box.SetText("first line\nsecond line", true));
  CDV_String text;
  ASSERT_TRUE(box.GetText(text));
  EXPECT_STREQ(text.GetBuffer(), "first line\nsecond line");
  EXPECT_TRUE(box.SetText("", true));
  // An empty text is still a successful read; false is the answer when there is no peer.
  ASSERT_TRUE(box.GetText(text));
  EXPECT_STREQ(text.GetBuffer(), "");
  box.SetText("again", true);
  EXPECT_TRUE(box.ClearText());
  EXPECT_TRUE(view->toPlainText().isEmpty());

  box.Enable(false);
  EXPECT_TRUE(view->isReadOnly());
  // Disabled means more than read-only: the text cannot be selected either. Enabling must
  // therefore bring back both editing and selection by mouse, which the flags below check.
  EXPECT_EQ(view->textInteractionFlags(), Qt::NoTextInteraction);
  box.Enable(true);
  EXPECT_FALSE(view->isReadOnly());
  EXPECT_TRUE(view->textInteractionFlags() & Qt::TextEditable);
  EXPECT_TRUE(view->textInteractionFlags() & Qt::TextSelectableByMouse);
  box.Show(false);
  // isHidden() tells the view's own state, whereas isVisible() would also be false in a window
  // that is not shown.
  EXPECT_TRUE(view->isHidden());
  box.Show(true);
  EXPECT_FALSE(view->isHidden());
}

}  // namespace

}  // namespace buttons_test

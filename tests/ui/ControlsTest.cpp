// Controls, rectangles, ids and modifier flags.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QValidator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <string>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"

namespace controls_test {

using namespace uitest;

// The first letter lands in the highest byte: "ok  " is 0x6F, 0x6B and two spaces 0x20, giving
// 0x6F6B2020, which is 1869291552 in decimal. Short codes therefore need their trailing spaces,
// and upper and lower case give different numbers.
TEST(UiTypes, FourCharacterCodesArePackedFromTheirLetters)
{
  EXPECT_EQ(DV_FourCC("ok  "), 0x6F6B2020);
  EXPECT_EQ(DV_FourCC("not!"), 0x6E6F7421);
  EXPECT_EQ(DV_FourCC("No!!"), 0x4E6F2121);
  EXPECT_EQ(kDV_EndOK, 1869291552);
  EXPECT_EQ(TagOf("pbCt"), DV_FourCC("pbCt"));
  // Four letters and the terminating zero that EXPECT_STREQ needs.
  char text[5];
  DV_FourCCToText(kDV_EndCancel, text);
  EXPECT_STREQ(text, "not!");
}

TEST(UiTypes, NativeFramesTruncateToIntegerRectangles)
{
  struct Case
  {
    DV_FRAME frame;
    DV_RECT rect;
  };
  for (const Case& c : {Case{{10.7, 20.2, 99.6, 49.9}, {10, 20, 110, 70}}, Case{{10, 20, 100, 50}, {10, 20, 110, 70}},
                        Case{{-10.7, -0.5, 5.2, 0.4}, {-10, 0, -5, 0}}, Case{{0, 0, 0, 0}, {0, 0, 0, 0}}}) {
    EXPECT_EQ(FrameToRect(c.frame), c.rect) << c.frame.x;
  }
  // The way back takes differences of the edges: 110 - 10 = 100 wide and 70 - 20 = 50 high.
  EXPECT_EQ(RectToFrame(DV_RECT{10, 20, 110, 70}), (DV_FRAME{10, 20, 100, 50}));
}

// Half of the free space is added to the screen's origin: 1440 + (1920 - 400) / 2 = 2200 and (1080
// - 300) / 2 = 390. The frame's own origin has no influence, as the second case shows by starting
// from 5, 5.
TEST(UiTypes, CentringOnAScreen)
{
  EXPECT_EQ(CenterFrameOnScreen(DV_FRAME{0, 0, 400, 300}, DV_FRAME{1440, 0, 1920, 1080}), (DV_FRAME{2200, 390, 400, 300}));
  EXPECT_EQ(CenterFrameOnScreen(DV_FRAME{5, 5, 100, 100}, DV_FRAME{0, 0, 1440, 900}), (DV_FRAME{670, 400, 100, 100}));
}

TEST(UiTypes, KeepingAFrameInsideAnArea)
{
  struct Case
  {
    DV_FRAME frame;
    DV_FRAME kept;
  };
  // The area reaches from 1440 to 3360 across, so a frame 404 wide may start at 2956 at the
  // latest. With a frame 2000 wide that limit would be 1360, left of the area; the left and top
  // edges win then, and the size is kept rather than shrunk.
  const DV_FRAME area{1440, 0, 1920, 1080};
  for (const Case& c : {Case{{1500, 100, 400, 300}, {1500, 100, 400, 300}},     // inside: unchanged
                        Case{{5000, 5000, 404, 304}, {2956, 776, 404, 304}},    // beyond the bottom right
                        Case{{-300, -50, 400, 300}, {1440, 0, 400, 300}},       // before the top left
                        Case{{3000, 900, 400, 300}, {2960, 780, 400, 300}},     // partly outside
                        Case{{1600, 100, 2000, 1200}, {1440, 0, 2000, 1200}}})  // larger than the area
    EXPECT_EQ(KeepFrameInside(c.frame, area), c.kept) << c.frame.x << "," << c.frame.y;
}

// Flags of several keys are or-ed together: 0x20000 for Shift and 0x100000 for Control give
// 0x120000. The keypad modifier adds no bit.
TEST(UiTypes, ModifierFlags)
{
  struct Case
  {
    Qt::KeyboardModifiers modifiers;
    uint64_t flags;
  };
  for (const Case& c : {Case{Qt::NoModifier, 0}, Case{Qt::ShiftModifier, 0x20000}, Case{Qt::AltModifier, 0x80000},
                        Case{Qt::MetaModifier, 0x40000}, Case{Qt::ControlModifier, 0x100000},
                        Case{Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier, 0x120000}}) {
    EXPECT_EQ(ModifierFlagsFromQt(c.modifiers), c.flags);
  }
}

// Before a native view exists, calls that need one report failure, while state held by the control
// itself can still be set and read back. That is why SetNativeText fails here but SetText
// succeeds.
TEST(Controls, ControlWithoutPeerIgnoresSetters)
{
  CDV_ControlStaticText text;
  EXPECT_TRUE(text.CanCreate());
  EXPECT_EQ(text.GetNativeView(), nullptr);
  EXPECT_FALSE(text.SetNativeText("x", true));
  EXPECT_TRUE(text.SetText("x", true));
  EXPECT_FALSE(text.SetTextFromStringId(10024));
  // The rectangle is filled beforehand to show that a failed GetFrame leaves the caller's value
  // alone.
  DV_RECT frame{1, 2, 3, 4};
  EXPECT_FALSE(text.GetFrame(frame));
  EXPECT_EQ(frame, (DV_RECT{1, 2, 3, 4}));
  EXPECT_EQ(text.GetWidth(), 0);
  EXPECT_EQ(text.GetBackingScale(), 1.0);
  text.Show(false);
  EXPECT_FALSE(text.IsVisible());  // the stored flag
  EXPECT_FALSE(text.MarkAttached());
  // The id and the dialog id are kept by the control, so both can be read back without a view.
  EXPECT_TRUE(text.Init(TagOf("sSta"), nullptr, 12));
  EXPECT_EQ(text.GetId(), TagOf("sSta"));
  EXPECT_EQ(text.GetDialogId(), 12);
}

TEST(Controls, EditBoxNumbersUseTheCLocale)
{
  // Conversions that followed the process locale would write "1,50" and could stop reading at the
  // point, so both directions are checked under a locale with a decimal comma.
  vrimtest::ScopedCommaLocale comma;
  CDV_ControlEditBox box;  // no field: the text is kept by the control
  // Two decimals are asked for, hence "1.50" with a length of 4, not counting the terminator.
  box.SetDouble(0, 2, false, 1.5);
  CDV_String text;
  EXPECT_EQ(box.GetTextString(text), 4u);
  EXPECT_STREQ(text.GetBuffer(), "1.50");
  double value = 0;
  EXPECT_TRUE(box.GetDouble(value));
  EXPECT_DOUBLE_EQ(value, 1.5);
  box.SetInt(-42, false);
  int64_t number = 7;
  EXPECT_TRUE(box.GetInt(number));
  EXPECT_EQ(number, -42);
  box.SetText("abc", false);
  // A value other than 0 tells the two ways of reading apart: a failed GetInt leaves the 7 in
  // place, while GetIntValue answers 0 for the same text.
  number = 7;
  EXPECT_FALSE(box.GetInt(number));
  EXPECT_EQ(number, 7);
  EXPECT_EQ(box.GetIntValue(), 0);
  box.SetText("", false);
  EXPECT_FALSE(box.GetDouble(value));
  EXPECT_EQ(box.GetDoubleValue(), 0.0);
}

// A step that would pass a limit stops on it: 9 + 3 gives 10 and not 12, and 1 - 3 gives 0. Later
// downward steps start from the stopped value, so they run 10, 7, 4, 1 and do not return to 9.
TEST(Controls, EditBoxStepsWithinItsLimits)
{
  CDV_ControlEditBox box;
  box.SetRange(0, 10, 3);
  box.SetInt(9, false);
  std::vector<int64_t> values;
  for (int direction : {1, 1, -1, -1, -1, -1, -1}) {
    box.Step(direction);
    values.push_back(box.GetIntValue());
  }
  EXPECT_EQ(values, (std::vector<int64_t>{10, 10, 7, 4, 1, 0, 0}));

  // Fractional steps: 0.5 + 0.25 is written as "0.75", then "1.00", and the third step stays at
  // the upper limit. The text is compared, not the number, so that the two decimals are checked
  // too.
  box.SetDisplayOption(6);
  box.SetRange(0, 1, 0.25);
  box.SetText("0.5", false);
  std::vector<std::string> texts;
  for (int direction : {1, 1, 1}) {
    box.Step(direction);
    CDV_String text;
    box.GetTextString(text);
    texts.push_back(text.GetBuffer());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"0.75", "1.00", "1.00"}));
}

// The text is 1 + 300 * 2 = 601 bytes of UTF-8. After the single byte of the "a", characters end
// at odd lengths only, so the cut has to fall on 511.
TEST(Controls, EditBoxTextIsCutAtACharacterBoundary)
{
  std::string longText = "a";
  for (int i = 0; i < 300; ++i)
    longText += "\xC3\xA9";  // é
  CDV_ControlEditBox box;
  box.SetText(longText.c_str(), false);
  CDV_String text;
  EXPECT_EQ(box.GetTextString(text), 511u);  // 512 would split the last character
  EXPECT_EQ(std::string(text.GetBuffer()), longText.substr(0, 511));
  // Six bytes hold five of text and the terminator: the "a" and two whole characters of two bytes
  // each.
  char small[6];
  EXPECT_EQ(box.GetText(small, sizeof(small)), 5u);
  EXPECT_STREQ(small, "a\xC3\xA9\xC3\xA9");
}

TEST(Controls, StaticTextFormatsNumbersInTheCLocale)
{
  vrimtest::ScopedCommaLocale comma;
  // The layout has to be installed before CreateFromNib looks it up by the window class. Being
  // declared before the dialog, the folder is also destroyed after it.
  LayoutFolder folder;
  InstallTestWindowLayout(folder);
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  std::string text;
  // The text is read back from the native peer, so these checks cover what reached the label and
  // not merely what the control remembers.
  dialog.m_Label.SetDouble(0, 3, 1.5);
  dialog.m_Label.GetNativePeer()->GetText(text);
  EXPECT_EQ(text, "1.500");
  dialog.m_Label.ClearText();
  dialog.m_Label.GetNativePeer()->GetText(text);
  EXPECT_EQ(text, "");
  // Markup in a label's text shows as it is.
  dialog.m_Label.SetText("<b>bold</b>", true);
  // QLabel guesses the format by default and would show this text in bold without its tags.
  EXPECT_EQ(qobject_cast<QLabel*>(AsWidget(dialog.m_Label.GetNativeView()))->textFormat(), Qt::PlainText);
}

TEST(Controls, EditBoxFieldFiltersByDisplayOption)
{
  LayoutFolder folder;
  InstallTestWindowLayout(folder);
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  auto* field = qobject_cast<QLineEdit*>(AsWidget(dialog.m_Edit.GetNativeView()));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(dialog.m_Edit.GetIntValue(), 12);  // the layout's text
  struct Case
  {
    int64_t kind;
    const char* text;
    bool accepted;
  };
  // Kinds 5 and 6 both take fractions and exponents, but only 5 takes the minus sign. Kind 2
  // refuses digits, 7 takes a letter, an underscore and a digit together, and 0 lets free text
  // through.
  for (const Case& c :
       {Case{4, "123", true}, Case{4, "12a", false}, Case{3, "-12", true}, Case{6, "1.5", true}, Case{6, "-1.5", false},
        Case{5, "-1.5", true}, Case{5, "-1e300", true}, Case{6, "1e300", true}, Case{5, "1x3", false},
        Case{2, "abc", true}, Case{2, "ab1", false}, Case{7, "a_1", true}, Case{0, "any text!", true}})
  {
    dialog.m_Edit.SetDisplayOption(c.kind);
    QString input = QString::fromUtf8(c.text);
    int position = 0;
    // A field without a validator takes everything. An Intermediate result counts as accepted,
    // because QLineEdit blocks a key only when the result is Invalid; a half-typed number must
    // remain possible.
    const bool accepted = field->validator() == nullptr ||
                          field->validator()->validate(input, position) != QValidator::Invalid;
    EXPECT_EQ(accepted, c.accepted) << c.kind << " " << c.text;
  }
  dialog.m_Edit.SetInt(77, true);
  EXPECT_EQ(field->text(), QString("77"));
}

// A field of a range takes what is typed (no character is dropped), and where its editing ends
// refuses whatever is not a number of its kind within the range, below as above, "nan", "inf"
// and nothing at all: the message quotes what was typed and gives the range (with the field's
// name when it has one), the field shows its text from before and the window is not told. A
// number it takes is told to the window and is the field's text from then on.
TEST(Controls, AFieldOfARangeRefusesWhatLiesOutsideItAndKeepsItsText)
{
  LayoutFolder folder;
  InstallTestWindowLayout(folder);
  struct Case
  {
    int64_t kind;
    double minimum, maximum;
    const char* name;
    const char* typed;
    const char* said;  // empty: taken
  };
  // Both limits belong to the range, as 0.1, 100 and -360 are taken. Infinity counts as out of
  // range but "nan" as no number, and blanks alone count as nothing typed. Without a name the
  // message starts with a capital letter: "A number is missing" instead of "Width: a number is
  // missing".
  const Case cases[] = {
      {6, 0.1, 99999, "Width", "-1e300", "Width: -1e300 is out of range. Enter a number from 0.1 to 99999."},
      {6, 0.1, 99999, "Width", "0", "Width: 0 is out of range. Enter a number from 0.1 to 99999."},
      {6, 0.1, 99999, "Width", "1e-300", "Width: 1e-300 is out of range. Enter a number from 0.1 to 99999."},
      {6, 0.1, 99999, "Width", "1e300", "Width: 1e300 is out of range. Enter a number from 0.1 to 99999."},
      {6, 0.1, 99999, "Width", "nan", "Width: nan is not a number. Enter a number from 0.1 to 99999."},
      {6, 0.1, 99999, "Width", "inf", "Width: inf is out of range. Enter a number from 0.1 to 99999."},
      {6, 0.1, 99999, "Width", "-inf", "Width: -inf is out of range. Enter a number from 0.1 to 99999."},
      {6, 0.1, 99999, "Width", "  ", "Width: a number is missing. Enter a number from 0.1 to 99999."},
      {6, 0.1, 99999, "Width", "2x", "Width: 2x is not a number. Enter a number from 0.1 to 99999."},
      {4, 1, 100, "Copies", "2.5", "Copies: 2.5 is not a whole number. Enter a whole number from 1 to 100."},
      {4, 1, 100, "Copies", "-3", "Copies: -3 is out of range. Enter a number from 1 to 100."},
      {5, -360, 360, "", "725", "725 is out of range. Enter a number from -360 to 360."},
      {5, -360, 360, "", "", "A number is missing. Enter a number from -360 to 360."},
      {6, 0.1, 99999, "Width", "0.1", ""},
      {6, 0.1, 99999, "Width", " 99999 ", ""},
      {5, -360, 360, "", "-360", ""},
      {4, 1, 100, "Copies", "100", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.typed));
    // Each case gets its own recorder of alerts, so the counts below start from zero.
    CDV_HeadlessDesktopServices alerts;
    CDV_DesktopServices* previous = &GetDesktopServices();
    SetDesktopServices(&alerts);
    TestDialog dialog;
    ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
    dialog.m_Edit.SetDisplayOption(c.kind);
    // Attaching the range changes the filtering: kind 6 by itself refuses "-1.5", yet "-1e300"
    // must now stay in the field until editing ends.
    dialog.m_Edit.AttachSpinArrows(c.minimum, c.maximum, 1);
    dialog.m_Edit.SetNumberName(c.name);
    // This is the text a refused entry falls back to, and it lies within the range of every case.
    dialog.m_Edit.SetText("12", false);
    auto* field = qobject_cast<QLineEdit*>(AsWidget(dialog.m_Edit.GetNativeView()));
    ASSERT_NE(field, nullptr);
    // Typed: every character stays in the field.
    field->clear();
    QTest::keyClicks(field, QString::fromUtf8(c.typed));
    EXPECT_EQ(field->text().toStdString(), c.typed);
    // QLineEdit emits this on Return or on losing the focus; emitting it directly ends the editing
    // without needing an active window.
    emit field->editingFinished();
    SetDesktopServices(previous);
    if (std::string(c.said).empty())
    {
      EXPECT_TRUE(alerts.GetAlerts().empty());
      // Exactly one report, so setting the text and typing the single characters told the window
      // nothing.
      EXPECT_EQ(dialog.m_Edited.size(), 1u);
      // The text stays as typed, including the blanks around " 99999 ".
      EXPECT_EQ(field->text().toStdString(), c.typed);
      continue;
    }
    ASSERT_EQ(alerts.GetAlerts().size(), 1u);
    EXPECT_EQ(alerts.GetAlerts()[0].message, c.said);
    EXPECT_TRUE(dialog.m_Edited.empty());
    EXPECT_EQ(field->text().toStdString(), "12");
  }
}

// Return in a field holding what the field refuses says so instead of pressing OK; once the field
// holds a number it takes, Return presses OK.
TEST(Controls, ReturnInAFieldOfARangeRefusesBeforeOk)
{
  LayoutFolder folder;
  InstallTestWindowLayout(folder);
  CDV_HeadlessDesktopServices alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  TestDialog dialog;
  // The function runs while the dialog is up, and the result is the code the dialog ended with.
  const int64_t code = RunDoModal(dialog, kTestWindowClass, [&] {
    dialog.m_Edit.SetDisplayOption(6);
    dialog.m_Edit.AttachSpinArrows(0.1, 10, 1);
    dialog.m_Edit.SetNumberName("Width");
    auto* field = qobject_cast<QLineEdit*>(AsWidget(dialog.m_Edit.GetNativeView()));
    ASSERT_NE(field, nullptr);
    field->window()->activateWindow();
    // Activation is asynchronous, and the field can hold the keyboard focus only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
    field->setFocus();
    field->setText("-5");
    QTest::keyClick(field, Qt::Key_Return);
    Flush();
    EXPECT_EQ(std::count(dialog.m_Commands.begin(), dialog.m_Commands.end(), kDV_EndOK), 0);
    ASSERT_EQ(alerts.GetAlerts().size(), 1u);
    EXPECT_EQ(alerts.GetAlerts()[0].message, "Width: -5 is out of range. Enter a number from 0.1 to 10.");
    // The "12" comes from the window layout; the test sets no text of its own before "-5".
    EXPECT_EQ(field->text().toStdString(), "12");
    field->setText("5");
    QTest::keyClick(field, Qt::Key_Return);
  });
  SetDesktopServices(previous);
  EXPECT_EQ(code, kDV_EndOK);
  // Still the one alert from "-5": the second Return was accepted silently.
  EXPECT_EQ(alerts.GetAlerts().size(), 1u);
}

TEST(Controls, LittleArrowsStepTheEditBoxOncePerChange)
{
  LayoutFolder folder;
  InstallTestWindowLayout(folder);
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  ASSERT_TRUE(dialog.m_Edit.AttachSpinArrows(0, 100, 5));
  ASSERT_NE(dialog.m_Edit.GetLittleArrows(), nullptr);
  auto* stepper = qobject_cast<CDVNS_EditNSStepper*>(AsWidget(dialog.m_Edit.GetLittleArrows()->GetNativeView()));
  ASSERT_NE(stepper, nullptr);
  EXPECT_EQ(stepper->parentWidget(), AsWidget(dialog.m_Edit.GetNativeView())->parentWidget());
  // The arrows have a far wider range than the box. The limits 0 and 100 are the box's to keep,
  // and the arrows' own value serves only to show which way they moved.
  EXPECT_EQ(stepper->minValue(), -9999999);
  EXPECT_EQ(stepper->maxValue(), 9999999);
  dialog.m_Edit.SetInt(50, false);
  std::vector<int64_t> values;
  stepper->StepUp();
  values.push_back(dialog.m_Edit.GetIntValue());
  stepper->StepUp();
  values.push_back(dialog.m_Edit.GetIntValue());
  stepper->StepDown();
  values.push_back(dialog.m_Edit.GetIntValue());
  emit stepper->actionTriggered();  // an action without a change steps nothing
  values.push_back(dialog.m_Edit.GetIntValue());
  EXPECT_EQ(values, (std::vector<int64_t>{55, 60, 55, 55}));
  // Up, up and down leave the arrows at 1, counted in single clicks, while the box moves by its
  // step of 5. The old and the current value are equal here, which is why the bare signal above
  // changed nothing.
  EXPECT_EQ(stepper->GetOldValue(), 1);
  EXPECT_EQ(stepper->intValue(), 1);  // never reset
  // Disabling the box disables its arrows.
  dialog.m_Edit.Enable(false);
  EXPECT_FALSE(stepper->isEnabled());
}

TEST(Controls, LittleArrowsStayBesideTheirBoxWhenALayoutPlacesIt)
{
  LayoutFolder folder;
  InstallTestWindowLayout(folder);
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  ASSERT_TRUE(dialog.m_Edit.AttachSpinArrows(0, 100, 5));
  QWidget* field = AsWidget(dialog.m_Edit.GetNativeView());
  QWidget* stepper = AsWidget(dialog.m_Edit.GetLittleArrows()->GetNativeView());
  ASSERT_NE(stepper, nullptr);
  const int height = stepper->sizeHint().height();
  // QRect::right() is the last column inside the rectangle: for the first place 40 + 80 - 1 = 119,
  // so the arrows start at 122 and leave two columns free. They keep their preferred size and are
  // centred on the height of the box. Both widgets share a parent, so their coordinates can be
  // compared directly.
  const auto beside = [&](const QRect& place) {
    return QRect(place.right() + 3, place.top() + (place.height() - height) / 2, stepper->sizeHint().width(), height);
  };
  // A grid or box layout gives the box its place after the arrows were made: before the window
  // shows, and again while it is up.
  const QRect first(40, 200, 80, 24), second(10, 20, 120, 30);
  // Qt holds back the move and resize events of a hidden widget until it is shown, so this place
  // reaches the arrows only with show().
  field->setGeometry(first);
  field->window()->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(stepper->geometry(), beside(first));
  // On a visible widget the events arrive within setGeometry, so no event processing is needed
  // before the check.
  field->setGeometry(second);
  EXPECT_EQ(stepper->geometry(), beside(second));
  field->window()->hide();
}

TEST(Controls, ButtonShowsANamedImage)
{
  LayoutFolder folder;
  InstallTestWindowLayout(folder);
  TestDialog dialog;
  ASSERT_TRUE(dialog.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  vrimtest::TempDir resources;
  QImage play(8, 6, QImage::Format_ARGB32);
  play.fill(qRgba(0, 128, 0, 255));
  ASSERT_TRUE(play.save(QString::fromStdString(resources.File("play.png")), "PNG"));
  SetResourceFolderPath(resources.Str());
  auto* button = qobject_cast<QAbstractButton*>(AsWidget(dialog.m_Ok.GetNativeView()));
  ASSERT_NE(button, nullptr);
  // A name without an image is no failure: the call returns true and the button simply has no
  // icon.
  EXPECT_TRUE(dialog.m_Ok.SetImageName("missing.icns"));
  EXPECT_TRUE(button->icon().isNull());
  // The name is given without its extension and still finds play.png. The icon size follows the
  // picture, 8 by 6.
  EXPECT_TRUE(dialog.m_Ok.SetImageName("play"));
  EXPECT_FALSE(button->icon().isNull());
  EXPECT_EQ(button->iconSize(), QSize(8, 6));
  EXPECT_TRUE(dialog.m_Ok.SetImageId(3500, 0));
  // The path is shared by the whole program, so it must not keep pointing to this test's temporary
  // folder.
  SetResourceFolderPath("");
}

}  // namespace controls_test

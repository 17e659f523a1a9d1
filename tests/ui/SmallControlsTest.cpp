// Small controls: slider, tab control, segmented view, hot-key box, scroll bar; and a picture of
// a window holding every control kind.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlButtonSticky.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlComboBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/internal/CDV_ControlHotKeyEditBox.h"
#include "ui/CDV_ControlImage.h"
#include "ui/internal/CDV_ControlListBox.h"
#include "ui/CDV_ControlPicture.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlRadioButton.h"
#include "ui/CDV_ControlScrollBar2.h"
#include "ui/CDV_ControlSegmentedView.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticLink.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/internal/CDV_ScannerTwain.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_ControlSegmentedView.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace small_controls_test {

namespace {

using namespace uitest;

// Tests controls against real Qt widgets built from layouts that the fixture writes into a
// temporary folder. The fixture prepares strings, pictures, controller classes and layouts, and
// only then creates the dialog, whose OnInitDialog ties each control to the widget with its tag.
// Tests then work in both directions: they set values through a control and look at the widget, or
// act on the widget and look at the control and the commands the dialog recorded. A change made
// from code must send no command, while one made by the user must. Further tests use controls
// without a widget, load a layout file directly, or draw a whole gallery window and examine its
// pixels.
constexpr const char* kSmallWindow = "CDVNS_TestSmallControlsWindowController";
constexpr const char* kPageClass = "CDVNS_TestTabPageController";

// Ties three controls to the layout by tag and records the commands they send. The tags must match
// those in the layout that the fixture writes for kSmallWindow.
class SmallDialog : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    AttachControl(TagOf("sldA"), &m_Slider);
    // The result is kept because attaching a tab control answers false even though the control
    // works afterwards; TabPagesShowChildDialogs relies on both.
    m_bTabAttached = AttachControl(TagOf("tabA"), &m_Tab);
    AttachControl(TagOf("segA"), &m_Segments);
    return true;
  }
  int64_t OnCommand(int64_t id, int64_t* result) override
  {
    (void)result;
    // Ids are kept in order and with repeats, so a test sees which control sent a command and also
    // how often.
    m_Commands.push_back(id);
    return 1;
  }

  CDV_ControlSlider m_Slider;
  CDV_ControlTab m_Tab;
  CDV_ControlSegmentedView m_Segments;
  // Starts as true, so a false seen by a test must come from AttachControl.
  bool m_bTabAttached = true;
  std::vector<int64_t> m_Commands;
};

// Counts the tab control's page-changed events.
class PageCounter : public TDV_EventHandler<CDV_ControlTab&>
{
public:
  explicit PageCounter(std::vector<int64_t>& pages) : m_pages(pages) {}
  // Reads the selection while the event is being handled. The tab test moves from page 1 to page 0
  // and finds 0 here, so the selection has already changed when the event fires.
  void Invoke(CDV_ControlTab& tab) override { m_pages.push_back(tab.GetCurSel()); }

private:
  std::vector<int64_t>& m_pages;
};

// Writes a small PNG image into the resources folder under `name`.
void WriteImage(const vrimtest::TempDir& folder, const std::string& name, QRgb colour)
{
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(colour);
  // The format is named because the file may be called ".icns" while its content is PNG; without
  // it Qt would choose the format from the suffix.
  image.save(QString::fromStdString(folder.File(name)), "PNG");
}

class SmallControlsTest : public ::testing::Test
{
protected:
  // The order matters: strings and pictures are written before the resource folder is switched to
  // them, and classes and layouts are in place before the dialog is created from them.
  void SetUp() override
  {
    // Only ids 5001 and 5002 have a text here. The tab test uses 5999 as an id without one.
    ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("Base.lproj/Localizable.strings"),
                                     "\"5001\" = \"General\";\n\"5002\" = \"Advanced\";\n"));
    // One picture is red and the other blue, so a single pixel tells which one a segment shows.
    WriteImage(m_resources, "viewlist.icns", qRgb(200, 0, 0));
    WriteImage(m_resources, "viewicons.icns", qRgb(0, 0, 200));
    SetResourceFolderPath(m_resources.Str());
    // Has to follow the change of folder, so that the strings come from the file just written.
    ReloadLocalizedStrings();
    DeclareNativeControllerClass(kSmallWindow, CDV_ControllerKind::Window);
    DeclareNativeControllerClass(kPageClass, CDV_ControllerKind::Pane);
    // Each row gives the widget class, object name, tag, x, y, width, height and text.
    m_folder.Write(kSmallWindow, MakeLayout("QWidget", "Small", 360, 240,
                                            {{"QSlider", "slider", "sldA", 10, 10, 200, 24, ""},
                                             {"QTabWidget", "tabs", "tabA", 10, 40, 300, 150, ""},
                                             {"CDVNS_NSSegmentedControl", "segments", "segA", 10, 200, 120, 28, ""}}));
    m_folder.Write(kPageClass, MakeLayout("QWidget", "page", 140, 60,
                                          {{"QLabel", "pageLabel", "pLbl", 5, 5, 120, 20, "page"}}));
    ASSERT_TRUE(m_dialog.CreateFromNib(GetAppInstance(), kSmallWindow, nullptr, 1));
  }
  void TearDown() override
  {
    // The resource folder is pointed away from the temporary one and the strings are reloaded
    // before the fixture's members, and with them that folder's object, are destroyed.
    SetResourceFolderPath("");
    ReloadLocalizedStrings();
    Flush();
  }

  // The dialog is declared last and so destroyed first, while both folder objects still exist.
  vrimtest::TempDir m_resources;
  LayoutFolder m_folder;
  SmallDialog m_dialog;
};

// These controls were never attached to a widget. Their calls must still return, but the answers
// are not uniform: some setters refuse with false while others report success, so a true result
// does not prove that there is a widget.
TEST(SmallControlsWithoutPeer, AnswerTheNoPeerValues)
{
  CDV_ControlSlider slider;
  EXPECT_FALSE(slider.Create(nullptr, TagOf("sldB"), DV_RECT{0, 0, 10, 10}, "x"));
  EXPECT_EQ(slider.GetPos(), 0);
  EXPECT_EQ(slider.Step(5), 0);
  // Both start at 7, so the zeros below show that GetRange writes its outputs even without a peer.
  int64_t minimum = 7;
  int64_t maximum = 7;
  EXPECT_TRUE(slider.GetRange(minimum, maximum));
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 0);
  CDV_ControlSegmentedView segments;
  // Without a peer the answer is 0, while an attached view with nothing selected answers -1. A
  // result of 0 alone therefore does not mean that the first segment is selected.
  EXPECT_EQ(segments.GetSelectedSegment(), 0);
  EXPECT_FALSE(segments.SetSelectedSegment(1));
  EXPECT_TRUE(segments.SetSegmentImage(0, "viewlist.icns", 0));
  EXPECT_FALSE(segments.SetSegmentLabel(0, "List"));
  CDV_ControlTab tab;
  EXPECT_EQ(tab.GetPageCount(), 0);
  EXPECT_FALSE(tab.SetCurSel(0));
  CDV_ControlPicture picture;
  EXPECT_FALSE(picture.Create(nullptr, TagOf("picA"), DV_RECT{0, 0, 10, 10}, "x"));
  EXPECT_TRUE(picture.OnInit());
  CDV_ControlListBox listBox;
  EXPECT_EQ(listBox.GetNativePeer(), nullptr);
}

TEST_F(SmallControlsTest, SliderRangeAndValue)
{
  CDV_ControlSlider& slider = m_dialog.m_Slider;
  auto* view = qobject_cast<QSlider*>(AsWidget(slider.GetNativeView()));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(slider.SetRange(10, 50, true));
  EXPECT_TRUE(slider.SetPos(20, true));
  EXPECT_EQ(slider.GetPos(), 20);
  int64_t minimum = 0;
  int64_t maximum = 0;
  slider.GetRange(minimum, maximum);
  EXPECT_EQ(minimum, 10);
  EXPECT_EQ(maximum, 50);
  EXPECT_EQ(slider.GetMinimum(), 10);
  EXPECT_EQ(slider.GetMaximum(), 50);
  // Step adds to the current value and returns the result: 20 + 5 = 25.
  EXPECT_EQ(slider.Step(5), 25);
  // At the lower end a step of -1 would give 9, which is held at the minimum of 10. In the same
  // way 999 below becomes the maximum, 50.
  slider.SetPos(10, false);
  EXPECT_EQ(slider.Step(-1), 10);  // the slider keeps its value within its range
  slider.SetPos(999, false);
  EXPECT_EQ(slider.GetPos(), 50);
  slider.SetRange(0, 30, false);  // a range that cuts the value moves it
  EXPECT_EQ(slider.GetPos(), 30);
  EXPECT_TRUE(m_dialog.m_Commands.empty());  // nothing set from code reaches the dialog

  // Takes one single step down, which is 1 by default for a QSlider, so 30 becomes 29. Unlike
  // SetPos, this goes the way a user's move does and sends exactly one command.
  view->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the user moves it
  EXPECT_EQ(slider.GetPos(), 29);
  EXPECT_EQ(m_dialog.m_Commands, (std::vector<int64_t>{TagOf("sldA")}));

  // The buddy edit box shows what it is given.
  CDV_ControlEditBox buddy;
  slider.SetBuddyText("ignored");  // no buddy yet
  CDV_String text;
  // Succeeds with no buddy set, so the result does not tell whether there is one.
  EXPECT_TRUE(slider.CopyBuddyText(text));
  slider.SetBuddy(&buddy);
  slider.SetBuddyText("29");
  EXPECT_TRUE(slider.CopyBuddyText(text));
  EXPECT_STREQ(text.GetBuffer(), "29");
  // The companion is a second edit box that the slider itself provides, separate from the buddy
  // set above: one holds "7", the other "29".
  EXPECT_TRUE(slider.SetCompanionText("7"));
  slider.GetCompanionEdit().GetTextString(text);
  EXPECT_STREQ(text.GetBuffer(), "7");
}

TEST_F(SmallControlsTest, TabPagesShowChildDialogs)
{
  CDV_ControlTab& tab = m_dialog.m_Tab;
  EXPECT_FALSE(m_dialog.m_bTabAttached);  // attaching a tab control reports failure...
  const auto& controls = m_dialog.GetControls();
  EXPECT_EQ(std::find(controls.begin(), controls.end(), &tab), controls.end());  // ...and it is not listed
  auto* tabs = qobject_cast<QTabWidget*>(AsWidget(tab.GetNativeView()));
  ASSERT_NE(tabs, nullptr);
  std::vector<int64_t> pages;
  tab.GetPageChangedEvent().AddHandler(new PageCounter(pages));

  CDV_Dialog general;
  CDV_Dialog advanced;
  // The pages are made from a pane class with no parent; the tab control takes their views in when
  // they are added.
  ASSERT_TRUE(general.CreateChildFromNib(GetAppInstance(), kPageClass, TagOf("pgGn"), nullptr, nullptr, 2, false));
  ASSERT_TRUE(advanced.CreateChildFromNib(GetAppInstance(), kPageClass, TagOf("pgAd"), nullptr, nullptr, 3, false));
  EXPECT_EQ(tab.AddPageId(&general, "CDVNS_GeneralPane", 5999), -1);  // no text: no page
  EXPECT_EQ(tab.GetPageCount(), 0);
  EXPECT_EQ(tab.HasTextId(5999), -1);
  // This is not a truth value: 0 means the id has a text and -1 that it has none.
  EXPECT_EQ(tab.HasTextId(5001), 0);
  // Adding returns the new number of pages and not an index: 1 for the first and 2 for the second.
  // InsertPageId further down also returns 2, although it inserts at index 0.
  EXPECT_EQ(tab.AddPageId(&general, "CDVNS_GeneralPane", 5001), 1);
  EXPECT_EQ(tab.AddPageId(&advanced, "CDVNS_AdvancedPane", 5002), 2);
  EXPECT_EQ(tabs->tabText(0), QString("General"));
  EXPECT_EQ(tabs->tabText(1), QString("Advanced"));
  EXPECT_EQ(tab.GetCurSel(), 1);  // an added page is selected
  QWidget* generalView = general.GetNativeController()->PeekRootView();
  ASSERT_NE(generalView, nullptr);
  EXPECT_EQ(generalView->geometry(), QRect(0, 0, 140, 60));  // at (0, 0) with its own size
  EXPECT_TRUE(pages.empty());  // adding pages fires nothing

  EXPECT_TRUE(tab.SetCurSel(0));
  EXPECT_TRUE(tab.SetCurSel(0));  // the same page again still fires
  EXPECT_EQ(pages, (std::vector<int64_t>{0, 0}));
  EXPECT_EQ(tabs->currentIndex(), 0);

  // Index 5 is outside the two pages, so the call is refused and both stay, as the count of 1
  // after the next removal confirms.
  EXPECT_FALSE(tab.RemovePage(5));
  EXPECT_TRUE(tab.RemovePage(0));
  EXPECT_EQ(tab.GetPageCount(), 1);
  EXPECT_EQ(general.GetNativeController()->PeekRootView(), generalView);  // the view stays with its dialog
  // Removing a page takes the view out of the tab control without destroying it, which is why the
  // same dialog can be inserted again on the next line.
  EXPECT_EQ(generalView->parentWidget(), nullptr);
  EXPECT_EQ(tab.InsertPageId(&general, 0, 5001), 2);
  EXPECT_EQ(tabs->tabText(0), QString("General"));
  // Called on the peer, since the tests reach this operation only there; the cast relies on the
  // attached tab control having this class as its peer.
  static_cast<CDVNS_ControlTab_Impl*>(tab.GetNativePeer())->RemoveAllPages();
  EXPECT_EQ(tab.GetPageCount(), 0);
  // With no pages left there is no selection, and the answer is -1 rather than 0.
  EXPECT_EQ(tab.GetCurSel(), -1);
}

TEST_F(SmallControlsTest, SegmentedViewSelection)
{
  CDV_ControlSegmentedView& segments = m_dialog.m_Segments;
  auto* view = qobject_cast<CDVNS_NSSegmentedControl*>(AsWidget(segments.GetNativeView()));
  ASSERT_NE(view, nullptr);
  // The layout row names no number of segments, so two is what the view starts with, and none of
  // them is selected.
  EXPECT_EQ(view->segmentCount(), 2);
  EXPECT_EQ(segments.GetSelectedSegment(), -1);
  EXPECT_TRUE(segments.SetSegmentImage(0, "viewlist.icns", 0));
  EXPECT_TRUE(segments.SetSegmentImage(1, "viewicons.icns", 0));
  // A picture that cannot be found still gives true. The blue pixel read below shows that the
  // segment kept its earlier picture.
  EXPECT_TRUE(segments.SetSegmentImage(1, "missing.icns", 0));  // nothing changes
  EXPECT_FALSE(view->segmentButton(0)->icon().isNull());
  // The pixel at (8, 8) is in the middle of the 16 by 16 picture, away from edges that drawing
  // might blend.
  EXPECT_EQ(view->segmentButton(1)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 0, 200));
  // A name ending ".icns" takes the PNG picture of the same base name.
  WriteImage(m_resources, "viewtiles.png", qRgb(0, 200, 0));
  // No file has this exact name. The green pixel can only come from the PNG written just above.
  EXPECT_TRUE(segments.SetSegmentImage(1, "viewtiles.icns", 0));
  EXPECT_EQ(view->segmentButton(1)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 200, 0));
  EXPECT_TRUE(segments.SetSelectedSegment(1));
  EXPECT_EQ(segments.GetSelectedSegment(), 1);
  EXPECT_TRUE(m_dialog.m_Commands.empty());  // selecting from code sends nothing
  // click() goes the way a mouse click does, so it changes the selection and sends one command,
  // unlike SetSelectedSegment.
  view->segmentButton(0)->click();  // the user picks the other segment
  EXPECT_EQ(segments.GetSelectedSegment(), 0);
  EXPECT_EQ(m_dialog.m_Commands, (std::vector<int64_t>{TagOf("segA")}));
  // An index outside the segments is not held at the last one, as a slider value would be; it
  // clears the selection.
  segments.SetSelectedSegment(9);  // outside the segments: none is selected
  EXPECT_EQ(segments.GetSelectedSegment(), -1);
}

TEST_F(SmallControlsTest, SegmentLabelsShowAndAddMissingSegments)
{
  CDV_ControlSegmentedView& segments = m_dialog.m_Segments;
  auto* view = qobject_cast<CDVNS_NSSegmentedControl*>(AsWidget(segments.GetNativeView()));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->segmentCount(), 2);
  EXPECT_TRUE(segments.SetSegmentLabel(1, "Icons"));
  EXPECT_EQ(view->segmentCount(), 2);
  EXPECT_EQ(view->segmentButton(1)->text(), QStringLiteral("Icons"));
  EXPECT_EQ(view->segmentButton(1)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  // Two segments exist, so labelling index 3 adds 2 and 3 and makes four. The label already on
  // segment 1 has to survive this.
  EXPECT_TRUE(segments.SetSegmentLabel(3, "Details"));  // segments up to it are added
  EXPECT_EQ(view->segmentCount(), 4);
  EXPECT_EQ(view->segmentButton(3)->text(), QStringLiteral("Details"));
  EXPECT_EQ(view->segmentButton(1)->text(), QStringLiteral("Icons"));
  EXPECT_FALSE(segments.SetSegmentLabel(-1, "None"));
  // Labels add segments only up to a limit: 3 was accepted and 1000 is refused. A refused call,
  // like the one with -1, must leave the count at four.
  EXPECT_FALSE(segments.SetSegmentLabel(1000, "Far"));
  EXPECT_EQ(view->segmentCount(), 4);
  EXPECT_TRUE(segments.SetSegmentLabel(0, nullptr));  // no text: the image alone
  EXPECT_EQ(view->segmentButton(0)->text(), QString());
  // Clearing the text also switches the button back to the icon alone; a segment with a text shows
  // it beside the icon.
  EXPECT_EQ(view->segmentButton(0)->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(SmallControlsTest, LayoutsSetTheNumberOfSegments)
{
  // The count stands before the selection because index 2 exists only once there are three
  // segments; the view starts with two, whose last index is 1.
  const std::string layout =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Form</class>\n"
      " <widget class=\"QWidget\" name=\"Form\">\n"
      "  <widget class=\"CDVNS_NSSegmentedControl\" name=\"segments\">\n"
      "   <property name=\"segmentCount\"><number>3</number></property>\n"
      "   <property name=\"selectedSegment\"><number>2</number></property>\n"
      "  </widget>\n </widget>\n"
      " <customwidgets><customwidget><class>CDVNS_NSSegmentedControl</class><extends>QWidget</extends>"
      "<header>CDVNS_NSSegmentedControl.h</header></customwidget></customwidgets>\n</ui>\n";
  vrimtest::TempDir folder;
  ASSERT_TRUE(vrimtest::WriteBytes(folder.File("segments.ui"), layout));
  QWidget* root = LoadLayoutFile(QString::fromStdString(folder.File("segments.ui")), nullptr);
  ASSERT_NE(root, nullptr);
  auto* segments = root->findChild<CDVNS_NSSegmentedControl*>();
  ASSERT_NE(segments, nullptr);
  EXPECT_EQ(segments->segmentCount(), 3);
  EXPECT_EQ(segments->selectedSegment(), 2);
  // The layout was loaded without a parent, so the test owns the root, and deleting it deletes the
  // segmented control inside it as well.
  delete root;
}

TEST(HotKeyBox, KeysHaveTheirNames)
{
  struct Case
  {
    uint16_t code;
    const char* name;
  };
  // The last two codes have no name: the box must keep the code and give an empty name. A failure
  // prints the code in decimal, so 0x66 appears as 102.
  for (const Case& c : {Case{0x24, "Return"}, Case{0x31, "Space"}, Case{0x3A, "Option"}, Case{0x60, "F5"},
                        Case{0x6F, "F12"}, Case{0x79, "Page Down"}, Case{0x7E, "Up Arrow"}, Case{0x00, ""},
                        Case{0x66, ""}}) {
    CDV_ControlHotKeyEditBox box;
    box.SetKeyFrom(&c.code);
    EXPECT_EQ(box.GetKeyCode(), c.code);
    EXPECT_EQ(box.GetKeyName(), c.name) << c.code;
  }
  CDV_ControlHotKeyEditBox box;
  // A null pointer is accepted and leaves the box with code 0.
  box.SetKeyFrom(nullptr);
  EXPECT_EQ(box.GetKeyCode(), 0);
  // Filled with "abc" beforehand, so the empty string found below shows that GetKeyText writes a
  // terminator even when there is no name to copy.
  char text[4] = "abc";
  EXPECT_EQ(box.GetKeyText(text, sizeof(text)), 0);
  EXPECT_STREQ(text, "");
  EXPECT_FALSE(box.Create(nullptr, TagOf("hKey"), DV_RECT{0, 0, 10, 10}, "x"));
}

TEST(ScrollBar2, StepsAndRange)
{
  // The bar is never attached to a widget, so steps and range must be kept by the object itself.
  // Before anything is set the line step is 1 and the page step 10.
  CDV_ControlScrollBar2 bar;
  EXPECT_EQ(bar.GetLineStep(), 1);
  EXPECT_EQ(bar.GetPageStep(), 10);
  EXPECT_EQ(bar.GetThirdStep(), 1);
  bar.SetStep(24);
  EXPECT_EQ(bar.GetLineStep(), 24);
  // The range may begin below zero.
  bar.SetRange(-5, 40, true);
  EXPECT_EQ(bar.GetMinimum(), -5);
  EXPECT_EQ(bar.GetMaximum(), 40);
  EXPECT_FALSE(bar.CreateWithTextId(nullptr, TagOf("sBar"), DV_RECT{0, 0, 10, 10}, 5001));
  // The event is enabled from the start, even with no handler registered.
  EXPECT_TRUE(bar.GetScrollEvent().IsEnabled());
  EXPECT_EQ(bar.GetScrollEvent().GetHandlerCount(), 0u);

  CDV_ScannerTwain scanner;
  EXPECT_EQ(scanner.GetFlag(), 0);
  EXPECT_EQ(scanner.GetImageCount(), 0);
  // Ready does not mean that anything was scanned: the flag and the image count are both 0 at this
  // point.
  EXPECT_TRUE(scanner.IsReady());
}

// ---------------------------------------------------------------------------------------------
// A window with every control kind, drawn offscreen. With VRIM_UI_SCREENSHOT_DIR set, the picture
// is kept there as "standard-controls.png".
// ---------------------------------------------------------------------------------------------

constexpr const char* kGalleryWindow = "CDVNS_TestControlGalleryWindowController";

// Has one member for each row of the layout in EveryControlKindDrawsOffscreen and ties them
// together by tag. A new control needs a member, an AttachControl line and a layout row with the
// same tag.
class GalleryDialog : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    AttachControl(TagOf("sTxt"), &m_Text);
    AttachControl(TagOf("lnkA"), &m_Link);
    AttachControl(TagOf("dLst"), &m_List);
    AttachControl(TagOf("cmbA"), &m_Combo);
    AttachControl(TagOf("edtA"), &m_Edit);
    AttachControl(TagOf("bPsh"), &m_Push);
    AttachControl(TagOf("bStk"), &m_Sticky);
    AttachControl(TagOf("chkA"), &m_CheckOn);
    AttachControl(TagOf("chkB"), &m_CheckMixed);
    AttachControl(TagOf("rdoA"), &m_Radio);
    AttachControl(TagOf("grpA"), &m_Group);
    AttachControl(TagOf("imgA"), &m_Image);
    AttachControl(TagOf("txtA"), &m_TextView);
    AttachControl(TagOf("sldA"), &m_Slider);
    AttachControl(TagOf("pbCt"), &m_Progress);
    // The result is not used: for a tab control it is false although the control is tied to its
    // widget.
    AttachControl(TagOf("tabA"), &m_Tab);
    AttachControl(TagOf("segA"), &m_Segments);
    return true;
  }

  CDV_ControlStaticText m_Text;
  CDV_ControlStaticLink m_Link;
  CDV_ControlDropList m_List;
  CDV_ControlComboBox m_Combo;
  CDV_ControlEditBox m_Edit;
  CDV_ControlButton m_Push;
  CDV_ControlButtonSticky m_Sticky;
  CDV_ControlCheckBox m_CheckOn;
  CDV_ControlCheckBox m_CheckMixed;
  CDV_ControlRadioButton m_Radio;
  CDV_ControlGroupBox m_Group;
  CDV_ControlImage m_Image;
  CDV_ControlTextViewBox m_TextView;
  CDV_ControlSlider m_Slider;
  CDV_ControlProgressBar m_Progress;
  CDV_ControlTab m_Tab;
  CDV_ControlSegmentedView m_Segments;
};

TEST_F(SmallControlsTest, EveryControlKindDrawsOffscreen)
{
  // The gallery has its own controller class and layout but shares the fixture's strings, pictures
  // and page class, which is why this is a fixture test.
  DeclareNativeControllerClass(kGalleryWindow, CDV_ControllerKind::Window);
  m_folder.Write(kGalleryWindow,
                 MakeLayout("QWidget", "Controls", 560, 420,
                            {{"QLabel", "text", "sTxt", 12, 12, 250, 20, ""},
                             {"CDVNS_NSTextFieldLink", "link", "lnkA", 280, 12, 260, 20, ""},
                             {"QComboBox", "list", "dLst", 12, 40, 250, 26, ""},
                             {"QComboBox", "combo", "cmbA", 280, 40, 130, 26, ""},
                             {"QLineEdit", "edit", "edtA", 420, 40, 120, 26, ""},
                             {"QPushButton", "push", "bPsh", 12, 76, 110, 28, "Push"},
                             {"QPushButton", "sticky", "bStk", 132, 76, 110, 28, "Sticky"},
                             {"QCheckBox", "checkOn", "chkA", 260, 76, 90, 28, "On"},
                             {"QCheckBox", "checkMixed", "chkB", 350, 76, 90, 28, "Mixed"},
                             {"QRadioButton", "radio", "rdoA", 440, 76, 100, 28, "Radio"},
                             {"QGroupBox", "group", "grpA", 12, 114, 250, 110, ""},
                             {"QLabel", "image", "imgA", 280, 120, 48, 48, ""},
                             {"QPlainTextEdit", "notes", "txtA", 340, 120, 200, 100, ""},
                             {"QSlider", "slider", "sldA", 12, 236, 250, 24, ""},
                             {"QProgressBar", "progress", "pbCt", 280, 236, 260, 24, ""},
                             {"QTabWidget", "tabs", "tabA", 12, 270, 330, 130, ""},
                             {"CDVNS_NSSegmentedControl", "segments", "segA", 360, 280, 180, 30, ""}}));
  GalleryDialog gallery;
  ASSERT_TRUE(gallery.CreateFromNib(GetAppInstance(), kGalleryWindow, nullptr, 1));
  gallery.m_Text.SetText("Static text", true);
  gallery.m_Link.SetText("https://example.com", true);
  gallery.m_Link.SetUrl("https://example.com");
  gallery.m_List.AddString("Drop list item");
  gallery.m_List.AddString("Second item");
  gallery.m_Combo.AddItem("10 pt");
  gallery.m_Combo.SetText("12 pt");
  gallery.m_Edit.SetText("Edit box", false);
  gallery.m_Sticky.SetPressed(true, true);
  gallery.m_CheckOn.SetCheck(true);
  gallery.m_CheckMixed.SetCheckState(2);
  gallery.m_Group.SetTitle("Group box");
  CDV_Color green;
  // 0x00A000 is red 0, green 0xA0 = 160 and blue 0, the colour looked for in the grabbed picture.
  green.SetRGB(0x00A000);
  gallery.m_Image.SetBitmap(green);
  gallery.m_TextView.SetText("Text view box\nsecond line", true);
  // A QSlider is vertical by default and the layout row has no field for the orientation, so it is
  // set on the widget.
  qobject_cast<QSlider*>(AsWidget(gallery.m_Slider.GetNativeView()))->setOrientation(Qt::Horizontal);
  gallery.m_Slider.SetRange(0, 100, true);
  gallery.m_Slider.SetPos(70, true);
  gallery.m_Progress.SetRange(0, 100, true);
  gallery.m_Progress.SetPos(40, true);
  CDV_Dialog page;
  ASSERT_TRUE(page.CreateChildFromNib(GetAppInstance(), kPageClass, TagOf("pgGn"), nullptr, nullptr, 2, false));
  CDV_Dialog page2;
  ASSERT_TRUE(page2.CreateChildFromNib(GetAppInstance(), kPageClass, TagOf("pgAd"), nullptr, nullptr, 3, false));
  gallery.m_Tab.AddPageId(&page, "", 5001);
  gallery.m_Tab.AddPageId(&page2, "", 5002);
  // Each added page becomes the selected one, so the first is selected again before drawing.
  gallery.m_Tab.SetCurSel(0);
  gallery.m_Segments.SetSegmentImage(0, "viewlist.icns", 0);
  gallery.m_Segments.SetSegmentImage(1, "viewicons.icns", 0);
  gallery.m_Segments.SetSelectedSegment(1);

  QWidget* window = gallery.GetNativeController()->PeekRootView();
  ASSERT_NE(window, nullptr);
  window->show();
  // Lets pending events run after show(), so that the window is laid out before its picture is
  // taken.
  Flush();
  const QImage picture = window->grab().toImage();
  // The picture must have exactly the layout's size, because the pixel positions below are taken
  // straight from the layout's coordinates.
  ASSERT_EQ(picture.size(), QSize(560, 420));
  // Something was drawn: many distinct colours, the image swatch in green, the link in blue.
  std::set<QRgb> colours;
  // Every third pixel in both directions is enough: 187 by 140, or 26180 samples. A blank window
  // would give a single colour.
  for (int y = 0; y < picture.height(); y += 3)
    for (int x = 0; x < picture.width(); x += 3)
      colours.insert(picture.pixel(x, y));
  EXPECT_GT(colours.size(), 20u);
  // The image control covers x 280 to 327 and y 120 to 167, so this pixel lies well inside it.
  EXPECT_EQ(picture.pixelColor(300, 140), QColor(0, 160, 0));
  bool blueText = false;
  // Searches the link's rectangle, x 280 to 539 and y 12 to 31, and stops at the first pure blue
  // pixel. One is enough, since the edges of letters may be blended with the background.
  for (int y = 12; y < 32 && !blueText; ++y)
    for (int x = 280; x < 540 && !blueText; ++x)
      blueText = picture.pixelColor(x, y) == QColor(0, 0, 255);
  EXPECT_TRUE(blueText);

  vrimtest::TempDir scratch;
  const char* keep = std::getenv("VRIM_UI_SCREENSHOT_DIR");
  // An empty value counts as unset; otherwise the path would become "/standard-controls.png" in
  // the root folder. Without the variable the picture goes into the temporary folder and is only
  // checked for being written.
  const std::string folder = keep != nullptr && keep[0] != '\0' ? std::string(keep) : scratch.Str();
  const std::string path = folder + "/standard-controls.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
  EXPECT_FALSE(vrimtest::ReadBytes(path).empty());
  window->hide();
}

}  // namespace

}  // namespace small_controls_test

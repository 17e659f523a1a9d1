// Drop lists and combo boxes.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionViewItem>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlComboBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace drop_list_test {

namespace {

using namespace uitest;

// Runs a drop list and a combo box inside a real dialog and checks them both through their own
// calls and through the QComboBox behind them. SetUp writes a layout, creates the dialog from it,
// and relies on the dialog having bound its two controls by tag by then, so that the Qt widget can
// be looked up. Choices by the user are imitated by emitting Qt's signals by hand, and what
// reaches the dialog is collected in its two vectors. The first test uses an unbound list and
// needs no window.
constexpr const char* kDropListWindow = "CDVNS_TestDropListWindowController";

// A window with a drop list 'dLst' and a combo box 'cBox' that records what reaches it.
class DropListDialog : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    // The tags must be those of the layout written in SetUp, because the tag is the one link
    // between a member and its widget.
    AttachControl(TagOf("dLst"), &m_List);
    AttachControl(TagOf("cBox"), &m_Combo);
    return true;
  }
  int64_t OnCommand(int64_t id, int64_t* result) override
  {
    (void)result;
    m_Commands.push_back(id);
    return 1;
  }
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override
  {
    (void)focused;
    // Kept as a bare pointer, just to be compared with the combo box's peer; it is not followed.
    m_Edited.push_back(edited);
    return 1;
  }

  CDV_ControlDropList m_List;
  CDV_ControlComboBox m_Combo;
  // Ids in order of arrival. A selection made from code must leave this empty, while a choice by
  // the user adds the list's tag.
  std::vector<int64_t> m_Commands;
  std::vector<CDVNS_Control_Impl*> m_Edited;
};

class DropListTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The controller class is declared and its layout written before CreateFromNib, which is given
    // nothing but the class name to find them by.
    DeclareNativeControllerClass(kDropListWindow, CDV_ControllerKind::Window);
    m_folder.Write(kDropListWindow, MakeLayout("QWidget", "Lists", 320, 100,
                                               {{"QComboBox", "list", "dLst", 10, 10, 200, 26, ""},
                                                {"QComboBox", "combo", "cBox", 10, 50, 200, 26, ""}}));
    ASSERT_TRUE(m_dialog.CreateFromNib(GetAppInstance(), kDropListWindow, nullptr, 1));
    // The cast gives null for any widget that is not a QComboBox, and the failed ASSERT then keeps
    // the test body from running.
    m_pCombo = qobject_cast<QComboBox*>(AsWidget(m_dialog.m_List.GetNativeView()));
    ASSERT_NE(m_pCombo, nullptr);
  }
  void TearDown() override { Flush(); }

  // The titles of the list's items, in order.
  std::vector<std::string> Titles() const
  {
    // Reads the Qt widget rather than the list under test, so a control that keeps a wrong order
    // or count of its own is noticed.
    std::vector<std::string> titles;
    for (int i = 0; i < m_pCombo->count(); ++i)
      titles.push_back(m_pCombo->itemText(i).toStdString());
    return titles;
  }

  LayoutFolder m_folder;
  DropListDialog m_dialog;
  QComboBox* m_pCombo = nullptr;
};

using TitleList = std::vector<std::string>;

TEST(DropListWithoutPeer, AnswersTheNoPeerValues)
{
  CDV_ControlDropList list;
  CDV_String title("keep");
  EXPECT_EQ(list.AddString("a"), -1);
  EXPECT_EQ(list.InsertString("a", 0), -1);
  EXPECT_EQ(list.AddSeparator(), -1);
  EXPECT_EQ(list.DeleteString(0), -1);
  EXPECT_EQ(list.AddImageItem(nullptr, "k", "d"), -1);
  EXPECT_EQ(list.GetCount(), 0);
  // Besides answering -1, the call must leave the caller's string as it was; the "keep" text makes
  // a stray write visible.
  EXPECT_EQ(list.GetCurSel(&title), -1);
  EXPECT_STREQ(title.GetBuffer(), "keep");
  EXPECT_FALSE(list.SetCurSel(0));
  EXPECT_TRUE(list.DeleteLast());
  EXPECT_EQ(list.ReservedAdd(), -1);
  list.AttachItemMenu(nullptr, nullptr);
  EXPECT_FALSE(list.HasItemMenu());
}

TEST_F(DropListTest, AddSelectAndDelete)
{
  CDV_ControlDropList& list = m_dialog.m_List;
  // The answer is the number of items after the addition, not the new item's index: "One" sits at
  // index 0 and gives 1.
  EXPECT_EQ(list.AddString("One"), 1);
  EXPECT_EQ(list.AddString("Two"), 2);
  EXPECT_EQ(list.AddStringId(987654, false), 3);  // an id without a text gives an empty title
  EXPECT_EQ(list.AddSeparator(), 4);
  EXPECT_EQ(list.AddString("Three"), 5);
  EXPECT_EQ(list.GetCurSel(), 0);  // the first item is selected when it comes
  // Separators take an index too: One 0, Two 1, the empty title 2, the separator 3, Three 4.
  EXPECT_TRUE(list.SetCurSel(4));
  CDV_String title;
  EXPECT_EQ(list.GetCurSel(&title), 4);
  EXPECT_STREQ(title.GetBuffer(), "Three");
  // Index 2 is the empty title. The separator moves up into its place and reads as an empty title
  // as well, so the "" expected next is the separator.
  EXPECT_EQ(list.DeleteString(2), 4);
  EXPECT_EQ(Titles(), (TitleList{"One", "Two", "", "Three"}));
  EXPECT_TRUE(list.DeleteLast());
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.DeleteString(17), 3);  // outside the list: nothing
  const std::string twoText = "Two";
  // "Two" is already at index 1. It is taken out and put in at 0, so the count stays 3 instead of
  // growing to 4.
  EXPECT_EQ(list.InsertCFString(&twoText, 0), 3);  // the same title moves
  EXPECT_EQ(Titles(), (TitleList{"Two", "One", ""}));
  // The answer is false although the list is emptied; the dummy list answers true for the same
  // call.
  EXPECT_FALSE(list.ResetContent());
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(list.DeleteLast());  // empty: removes nothing
  EXPECT_EQ(list.GetCount(), 0);
  CDV_String kept("kept");
  EXPECT_EQ(list.GetCurSel(&kept), -1);
  EXPECT_STREQ(kept.GetBuffer(), "kept");
  EXPECT_TRUE(m_dialog.m_Commands.empty());  // selecting from code sends nothing
}

TEST_F(DropListTest, AddingATitleAgainReplacesTheItem)
{
  CDV_ControlDropList& list = m_dialog.m_List;
  list.AddString("Alpha");
  list.AddString("Beta");
  // The old "Alpha" at index 0 goes and a new one is appended, so the count stays 2 and "Beta"
  // comes first.
  EXPECT_EQ(list.AddString("Alpha"), 2);
  EXPECT_EQ(Titles(), (TitleList{"Beta", "Alpha"}));
  const std::string gamma = "Gamma";
  EXPECT_EQ(list.AddCFString(&gamma), 3);
  // A null string is not refused: it adds an item with an empty title.
  EXPECT_EQ(list.AddCFString(nullptr), 4);
  EXPECT_EQ(Titles(), (TitleList{"Beta", "Alpha", "Gamma", ""}));
}

// The properties panel shows a placeholder row while nothing is selected: inserted at the top,
// selected, and later deleted at index 0. Only the placeholder may go.
TEST_F(DropListTest, PlaceholderInsertedAndDeletedAtTheTopLeavesTheItems)
{
  CDV_ControlDropList& list = m_dialog.m_List;
  list.AddString("Arial");
  list.AddString("Courier");
  // Starting with "Courier" selected means the insertion at the top happens while another item is
  // the current one.
  list.SetCurSel(1);
  EXPECT_EQ(list.InsertString(kDV_DropListPlaceholder, 0), 3);
  EXPECT_TRUE(list.SetCurSel(0));
  CDV_String title;
  EXPECT_EQ(list.GetCurSel(&title), 0);
  EXPECT_STREQ(title.GetBuffer(), "----------------");
  EXPECT_EQ(list.DeleteString(0), 2);
  EXPECT_EQ(Titles(), (TitleList{"Arial", "Courier"}));

  // Insertion points past either end.
  list.InsertString("last", 99);
  // Positions are brought into range: 99 appends after "Courier", and -3 inserts at the front,
  // where the id without a text gives the empty title.
  list.InsertStringId(987654, -3);
  EXPECT_EQ(Titles(), (TitleList{"", "Arial", "Courier", "last"}));

  // The dummy works without a dialog and keeps its own titles, yet has to give the same counts as
  // the real list: 2 items, 3 with the placeholder, 2 after the deletion.
  CDV_ControlDropListDummy dummy;
  dummy.AddString("Arial");
  dummy.AddString("Courier");
  EXPECT_EQ(dummy.InsertString(kDV_DropListPlaceholder, 0), 3);
  EXPECT_EQ(dummy.DeleteString(0), 2);
  EXPECT_EQ(dummy.GetItems(), (TitleList{"Arial", "Courier"}));
  EXPECT_EQ(dummy.DeleteString(5), 2);
  EXPECT_TRUE(dummy.ResetContent());
  EXPECT_EQ(dummy.GetCount(), 0);
}

TEST_F(DropListTest, ImageItemsShowTheirImageUnderTheDisplayTitle)
{
  CDV_ControlDropList& list = m_dialog.m_List;
  CDV_CGImageRef swatch = CDV_CGImage::CreateFilled(16, 12, 0x0000FF);
  // Without a display title the row shows a single space; the key "   1" does not appear as text.
  EXPECT_EQ(list.AddImageItem(swatch, "   1", nullptr), 1);
  EXPECT_EQ(list.AddImageItem(swatch, "   2", "Red"), 2);
  EXPECT_EQ(Titles(), (TitleList{" ", "Red"}));
  EXPECT_FALSE(m_pCombo->itemIcon(0).isNull());
  EXPECT_GE(m_pCombo->iconSize().width(), 16);  // images show at their natural size
  EXPECT_GE(m_pCombo->iconSize().height(), 12);
  const QImage shown = m_pCombo->itemIcon(1).pixmap(QSize(16, 12)).toImage();
  // In 0x0000FF the low byte is red, hence full red in Qt's order.
  EXPECT_EQ(shown.pixelColor(3, 3), QColor(255, 0, 0));
}

struct DrawRecord
{
  // Indexes gather over several draws, whereas rect holds just the latest one.
  std::vector<int64_t> indexes;
  DV_RECT rect;
};

void DrawRed(CDV_Menu::MENU_ITEM_DRAW_INFO* info, void* userData)
{
  auto* record = static_cast<DrawRecord*>(userData);
  record->indexes.push_back(info->m_nIndex);
  record->rect = DV_RECT{info->m_nLeft, info->m_nTop, info->m_nRight, info->m_nBottom};
  // Fills a 10 x 5 patch at the origin, much smaller than the item, so the test can tell both
  // where the origin lies and where painting stops.
  AsPainter(info->m_pContext)->fillRect(0, 0, 10, 5, Qt::red);
}

TEST_F(DropListTest, CustomItemsAreDrawnByTheCallbackAtTheItemMenuSize)
{
  CDV_ControlDropList& list = m_dialog.m_List;
  EXPECT_EQ(list.AddString("plain"), 1);
  EXPECT_EQ(list.AddString("font", true), 1);  // no item menu yet: nothing is added
  DrawRecord record;
  list.AttachItemMenu(&DrawRed, &record);
  EXPECT_TRUE(list.HasItemMenu());
  EXPECT_EQ(list.GetItemMenu().GetOwnerPopup(), &list);
  EXPECT_EQ(list.AddString("font", true), 2);

  // The delegate is called directly, so no popup has to be opened to see how rows are measured and
  // painted.
  QAbstractItemDelegate* delegate = m_pCombo->view()->itemDelegate();
  const QModelIndex custom = m_pCombo->model()->index(1, 0);
  QStyleOptionViewItem option;
  option.initFrom(m_pCombo->view());
  EXPECT_EQ(delegate->sizeHint(option, custom), QSize(300, 20));
  QImage image(320, 60, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // The item is placed away from the image's corner: the callback must still see a rectangle
    // starting at 0, 0 while its patch lands at 5, 30.
    option.rect = QRect(5, 30, 300, 20);
    delegate->paint(&painter, option, custom);
    option.rect = QRect(5, 0, 300, 20);
    delegate->paint(&painter, option, m_pCombo->model()->index(0, 0));  // a plain item
  }
  // Both rows were painted, but the plain one at index 0 must not reach the callback.
  EXPECT_EQ(record.indexes, (std::vector<int64_t>{1}));
  EXPECT_EQ(record.rect, (DV_RECT{0, 0, 300, 20}));
  EXPECT_EQ(image.pixelColor(5, 30), QColor(Qt::red));   // drawn at the item's corner
  EXPECT_EQ(image.pixelColor(14, 34), QColor(Qt::red));
  // The patch covers x 5 to 14 and y 30 to 34, so x 15 is the first column left white.
  EXPECT_EQ(image.pixelColor(15, 30), QColor(Qt::white));

  // Once the list let its view go, custom rows draw nothing through it.
  list.Unhook();
  record.indexes.clear();
  {
    QPainter painter(&image);
    delegate->paint(&painter, option, custom);
  }
  EXPECT_TRUE(record.indexes.empty());
}

TEST_F(DropListTest, AChoiceByTheUserReachesTheDialog)
{
  CDV_ControlDropList& list = m_dialog.m_List;
  list.AddString("a");
  list.AddString("b");
  m_pCombo->setCurrentIndex(1);
  // Qt emits activated just for a choice by the user, not for setCurrentIndex, so it is emitted by
  // hand. The single command expected below shows that the change of index alone sent nothing.
  emit m_pCombo->activated(1);
  EXPECT_EQ(m_dialog.m_Commands, (std::vector<int64_t>{TagOf("dLst")}));
  EXPECT_EQ(list.GetCurSel(), 1);
}

TEST_F(DropListTest, ComboBoxListsValuesAndReportsTheEndOfEditing)
{
  CDV_ControlComboBox& combo = m_dialog.m_Combo;
  auto* box = qobject_cast<QComboBox*>(AsWidget(combo.GetNativeView()));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isEditable());
  ASSERT_TRUE(combo.SetText("12 pt"));
  combo.AddItem("10");
  combo.AddSeparator();
  combo.AddItem("14");
  EXPECT_EQ(combo.GetItemCount(), 3);
  CDV_String text;
  ASSERT_TRUE(combo.GetText(text));
  EXPECT_STREQ(text.GetBuffer(), "12 pt");  // adding values keeps the text
  // The typed text matches no item, so there is no selection even though the box holds text.
  EXPECT_EQ(combo.GetSelectedIndex(), -1);
  // The separator occupies index 1, which makes 2 the item "14".
  combo.SelectItem(2);
  EXPECT_EQ(combo.GetSelectedIndex(), 2);
  combo.GetText(text);
  EXPECT_STREQ(text.GetBuffer(), "14");

  // Typing adds nothing to the list; the end of editing reaches the dialog with the box's peer.
  box->lineEdit()->setText("99");
  // Setting the text from code does not end the editing, so the signal is emitted here.
  emit box->lineEdit()->editingFinished();
  EXPECT_EQ(combo.GetItemCount(), 3);
  ASSERT_EQ(m_dialog.m_Edited.size(), 1u);
  EXPECT_EQ(m_dialog.m_Edited[0], combo.GetNativePeer());
  combo.Unhook();
  emit box->lineEdit()->editingFinished();
  // After Unhook the widget still emits, but the count of 1 shows that nothing is passed on.
  EXPECT_EQ(m_dialog.m_Edited.size(), 1u);

  CDV_ControlComboBox unbound;
  EXPECT_EQ(unbound.GetSelectedIndex(), -1);
  EXPECT_FALSE(unbound.SetText("x"));
  EXPECT_FALSE(unbound.GetText(text));
}

}  // namespace

}  // namespace drop_list_test

// The list view control shown in a tree view: rows, column titles and the tick of the first column.
#include <gtest/gtest.h>

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QTreeView>

#include <iterator>
#include <vector>

#include "ui/CDV_ControlListView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/native/CDVNS_ListView.h"
#include "ui/native/CDVNS_Native.h"

namespace list_view_control_test {

namespace {

// Fills one row in two steps, because InsertItem creates the row with its first cell and SetItem
// then fills column 1. The same record is reused with the mask narrowed to text, so the second
// call leaves the tick alone.
void AddRow(CDV_ControlListView& list, int64_t row, const char* name, const char* size, bool tick)
{
  CDV_ListViewItem item;
  item.m_nMask = kDV_ListItemText | kDV_ListItemTick;
  item.m_nRow = row;
  item.m_strText = name;
  item.m_bTick = tick;
  list.InsertItem(item);
  item.m_nMask = kDV_ListItemText;
  item.m_nColumn = 1;
  item.m_strText = size;
  list.SetItem(item);
}

}  // namespace

TEST(ListViewControl, TheViewShowsTheRowsAndTicksGoBothWays)
{
  QTreeView view;
  view.resize(300, 120);
  // Made with new so that the test can delete the control while the view still lives and then look
  // at what the view holds.
  auto* list = new CDV_ControlListView;
  list->WrapNative(AsNativeView(&view));
  auto* peer = dynamic_cast<CDVNS_ControlListView_Impl*>(list->GetNativePeer());
  ASSERT_NE(peer, nullptr);
  // WrapNative has already put the peer's model into the view, so everything below is read through
  // the model just as the view reads it.
  QAbstractItemModel* model = view.model();
  ASSERT_EQ(model, peer->GetModel());

  list->InsertColumn(0, "Name", 200, 0);
  list->InsertColumn(1, "Size", 80, 0);
  // The tick is stored although boxes are off. Once SetTickBoxes turns them on, the same row reads
  // as checked without being set again.
  AddRow(*list, 0, "Rose.svg", "1.00 MB", true);
  // A list without tick boxes shows no box, whatever its rows keep.
  EXPECT_FALSE(model->data(model->index(0, 0), Qt::CheckStateRole).isValid());
  EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable);
  list->SetTickBoxes(true);
  AddRow(*list, 1, "Tulip.svg", "NA", false);
  ASSERT_EQ(model->rowCount(), 2);
  ASSERT_EQ(model->columnCount(), 2);
  EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Size");
  EXPECT_EQ(model->data(model->index(1, 0), Qt::DisplayRole).toString(), "Tulip.svg");
  EXPECT_EQ(model->data(model->index(0, 1), Qt::DisplayRole).toString(), "1.00 MB");
  EXPECT_EQ(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
  EXPECT_EQ(model->data(model->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
  EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable);
  // Only cells of the first column can be ticked, even with boxes on.
  EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsUserCheckable);

  // A tick of the user reaches the control; a tick set by code shows.
  EXPECT_TRUE(model->setData(model->index(1, 0), int(Qt::Checked), Qt::CheckStateRole));
  // Row 1 was added unticked, so a true value here can only have come through the model's setData.
  EXPECT_TRUE(list->GetTick(1));
  list->SetTick(0, false);
  EXPECT_EQ(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
  // Grabbing renders the view at once, which runs the painting code without a visible window. The
  // picture itself is not compared.
  view.grab();

  list->DeleteAllItems();
  EXPECT_EQ(model->rowCount(), 0);
  delete list;
  // The view forgets the freed control.
  EXPECT_EQ(view.model(), nullptr);
}

TEST(ListViewControl, ProgressBarColumnsGiveTheirCellsNumberClamped)
{
  QTreeView view;
  auto* list = new CDV_ControlListView;
  list->WrapNative(AsNativeView(&view));
  QAbstractItemModel* model = view.model();
  ASSERT_NE(model, nullptr);
  list->InsertColumn(0, "Name", 100, 0);
  list->InsertColumn(1, "", 100, kDV_ListColumnProgressBar);
  // The percent sign is optional, and values outside 0 to 100 are clamped: "150%" gives 100 and
  // "-5%" gives 0. Empty text gives 0 but still a valid value, so the cell keeps its bar.
  const struct
  {
    const char* text;
    int value;
  } cases[] = {{"40%", 40}, {"0%", 0}, {"100%", 100}, {"150%", 100}, {"-5%", 0}, {"", 0}, {"7", 7}};
  int64_t row = 0;
  for (const auto& c : cases)
    AddRow(*list, row++, "x", c.text, false);
  // Rows were added in the order of the table, so row i shows cases[i].
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
  {
    const QVariant value = model->data(model->index(i, 1), CDVNS_ListViewModel::kProgressRole);
    ASSERT_TRUE(value.isValid()) << cases[i].text;
    EXPECT_EQ(value.toInt(), cases[i].value) << cases[i].text;
    // The bar shows the text too; other columns carry no bar.
    EXPECT_EQ(model->data(model->index(i, 1), Qt::DisplayRole).toString().toStdString(), cases[i].text);
    EXPECT_FALSE(model->data(model->index(i, 0), CDVNS_ListViewModel::kProgressRole).isValid());
  }
  view.resize(240, 200);
  view.grab();
  delete list;
}

TEST(ListViewControl, RowsShowTheirPictureBeforeTheFirstColumn)
{
  QTreeView view;
  auto* list = new CDV_ControlListView;
  list->WrapNative(AsNativeView(&view));
  QAbstractItemModel* model = view.model();
  ASSERT_NE(model, nullptr);
  CDV_DrawContext red;
  CDV_DrawContext blue;
  ASSERT_TRUE(red.Create(16, 16, 2));
  ASSERT_TRUE(blue.Create(16, 16, 2));
  red.FillAll(0x000000FFu);   // 0x00BBGGRR
  blue.FillAll(0x00FF0000u);
  // The list keeps the pointers themselves, as GetRowImage returns the same addresses below. Both
  // contexts must therefore outlive their use by the list.
  list->SetImageList({&red, &blue});
  list->InsertColumn(0, "Colour", 100, 0);
  list->InsertColumn(1, "Count", 50, 0);
  // Rows with picture 1, picture 0, none, and an index outside the list.
  const int64_t pictures[] = {1, 0, -1, 2};
  for (int64_t row = 0; row < 4; ++row) {
    CDV_ListViewItem item;
    item.m_nMask = kDV_ListItemText | kDV_ListItemImage;
    item.m_nRow = row;
    item.m_strText = "row";
    item.m_nImage = pictures[row];
    // InsertItem returns the index at which the row landed, here the one asked for.
    ASSERT_EQ(list->InsertItem(item), row);
  }
  // Row 0 asked for picture 1 and row 1 for picture 0, so the colours come out in the reverse of
  // list order.
  EXPECT_EQ(list->GetRowImage(0), &blue);
  EXPECT_EQ(list->GetRowImage(1), &red);
  EXPECT_EQ(list->GetRowImage(2), nullptr);
  EXPECT_EQ(list->GetRowImage(3), nullptr);
  // There are four rows, so row 4 does not exist and gives null, the same answer as for a row
  // without a picture.
  EXPECT_EQ(list->GetRowImage(4), nullptr);
  CDV_ListViewItem read;
  read.m_nMask = kDV_ListItemImage;
  read.m_nRow = 3;
  ASSERT_TRUE(list->GetItem(read));
  // The index 2 is kept as given although the list holds two pictures. It is checked when the
  // picture is looked up, not when it is stored.
  EXPECT_EQ(read.m_nImage, 2);

  const QVariant first = model->data(model->index(0, 0), Qt::DecorationRole);
  ASSERT_TRUE(first.canConvert<QImage>());
  const QImage shown = first.value<QImage>();
  EXPECT_EQ(shown.size(), QSize(16, 16));
  EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(model->data(model->index(1, 0), Qt::DecorationRole).value<QImage>().pixel(0, 15)),
            QColor(255, 0, 0));
  // An invalid value tells the view to draw no icon and leave no room for one.
  EXPECT_FALSE(model->data(model->index(2, 0), Qt::DecorationRole).isValid());
  EXPECT_FALSE(model->data(model->index(3, 0), Qt::DecorationRole).isValid());
  EXPECT_FALSE(model->data(model->index(0, 1), Qt::DecorationRole).isValid());

  // An empty list takes the pictures away.
  list->SetImageList({});
  EXPECT_EQ(list->GetRowImage(0), nullptr);
  EXPECT_FALSE(model->data(model->index(0, 0), Qt::DecorationRole).isValid());
  delete list;
}

TEST(ListViewControl, TheViewTakesTheColumnWidthsOnRequest)
{
  QTreeView view;
  view.resize(400, 120);
  CDV_ControlListView list;
  list.ApplyColumnWidths();  // without a peer: nothing happens
  list.WrapNative(AsNativeView(&view));
  list.InsertColumn(0, "Name", 210, 0);
  list.InsertColumn(1, "Size", 64, 0);
  list.InsertColumn(2, "Kind", 97, 0);
  // The view's widths are first spoiled to 30, so the widths read below can only come from
  // ApplyColumnWidths and not from InsertColumn.
  view.setColumnWidth(0, 30);
  view.setColumnWidth(1, 30);
  view.setColumnWidth(2, 30);
  list.ApplyColumnWidths();
  EXPECT_EQ(view.columnWidth(0), 210);
  EXPECT_EQ(view.columnWidth(1), 64);
  EXPECT_EQ(view.columnWidth(2), 97);
  list.ReleaseNative();
}

TEST(ListViewControl, AViewThatShowsNoRowsTakesNoPeer)
{
  QWidget plain;
  CDV_ControlListView list;
  // A plain widget cannot show a model, so WrapNative returns without making a peer and the list
  // stays usable without one.
  list.WrapNative(AsNativeView(&plain));
  EXPECT_EQ(list.GetNativePeer(), nullptr);
}

TEST(ListViewControl, SelectionGoesBothWaysAndTellsOnlyTheUsersChoice)
{
  QTreeView view;
  view.resize(300, 120);
  CDV_ControlListView list;
  list.WrapNative(AsNativeView(&view));
  list.InsertColumn(0, "Name", 200, 0);
  for (int64_t row = 0; row < 3; ++row)
    AddRow(list, row, "Rose.svg", "1 MB", false);
  int told = 0;
  list.SetSelectionHandler([&] { ++told; });

  // Set by code: rows that exist, in order, once; the view shows them; the handler is not told.
  list.SetSelectedRows({2, 7, 0, 2, -1});
  // With rows 0 to 2 present, 7 and -1 name no row and are dropped, the second 2 is a duplicate,
  // and the rest is sorted: {2, 7, 0, 2, -1} becomes {0, 2}.
  EXPECT_EQ(list.GetSelectedRows(), (std::vector<int64_t>{0, 2}));
  QModelIndexList shown = view.selectionModel()->selectedRows();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(told, 0);
  // A row added keeps the selection shown.
  AddRow(list, 3, "Tulip.svg", "2 MB", false);
  EXPECT_EQ(view.selectionModel()->selectedRows().size(), 2);
  EXPECT_EQ(told, 0);

  // Chosen in the view: stored and told.
  view.selectionModel()->select(view.model()->index(1, 0),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // ClearAndSelect replaces the earlier choice, so {0, 2} becomes {1}. The change counts as one
  // choice, and the handler hears it once, not once for the clearing and once for the selecting.
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int64_t>{1});
  EXPECT_EQ(told, 1);

  // Removing the rows clears the selection.
  list.DeleteAllItems();
  EXPECT_TRUE(list.GetSelectedRows().empty());
}

TEST(ListViewControl, DeletingTheColumnsEmptiesTheViewForNewOnes)
{
  QTreeView view;
  CDV_ControlListView list;
  list.WrapNative(AsNativeView(&view));
  list.InsertColumn(0, "Name", 200, 0);
  list.InsertColumn(1, "Size", 80, 0);
  AddRow(list, 0, "Rose.svg", "1 MB", false);
  list.SetSelectedRows({0});
  // Rows cannot outlive their columns here: deleting the columns also removes the rows and the
  // selection.
  list.DeleteAllColumns();
  EXPECT_EQ(list.GetColumnCount(), 0);
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_TRUE(list.GetSelectedRows().empty());
  EXPECT_EQ(view.model()->columnCount(), 0);
  // Indexes start again at 0 after the deletion, and the new header and text must show no trace of
  // the old "Name" column.
  list.InsertColumn(0, "0", 80, 0);
  AddRow(list, 0, "1", "", false);
  EXPECT_EQ(list.GetItemText(0, 0), "1");
  EXPECT_EQ(view.model()->columnCount(), 1);
  EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString().toStdString(), "0");
}

}  // namespace list_view_control_test

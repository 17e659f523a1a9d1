// The download window over its layout: the rows of the queue, the buttons' states, removing with
// and without the question, and clearing the finished items.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QTreeView>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "online/CDV_VrimDownloadManagerDialog.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "support/TestSupport.h"
#include "ui/CDV_MessageBox.h"
#include "ui/native/CDVNS_ListView.h"
#include "ui/native/CDVNS_Native.h"

namespace download_manager_window_test {

namespace {

// Runs the download window on a real download manager, with the main queue and the desktop
// services replaced by headless ones. The window's list is filled and refreshed by work posted to
// that queue, which runs only when a test calls RunPending, so a test can look at the rows before
// and after an update. Alerts are answered and recorded by the services instead of being shown.
// Tests add items first, open the dialog through Run, copy what they see into locals and compare
// after the window has closed.
QAbstractButton* Button(const char* tag)
{
  return uitest::Find<QAbstractButton>(tag);
}

// Looks up the expected wording by message number, so the checks do not depend on the text itself.
// A number that cannot be loaded is reported as a failure here and the test goes on.
std::string Text(int id)
{
  std::string format;
  EXPECT_TRUE(LoadMessageFormat(id, format));
  return format;
}

// Answers each request at once without doing any work, so that the window has a host to call.
class NoHost : public CDV_VrimOnlineHost
{
public:
  int64_t RunLoginDialog(int) override { return 1001; }
  bool OpenDownloadedProject(const CDV_Path&) override { return true; }
  bool InstallDownloadedFont(const CDV_Path&) override { return true; }
  bool AddDownloadedPattern(const CDV_Path&) override { return true; }
};

class DownloadManagerWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareDownloadManagerWindowController();
    // The address of the current queue is kept before it is replaced. The new queue and services
    // are members of this fixture, so TearDown has to put the old ones back before the members are
    // destroyed.
    m_pPreviousQueue = &GetMainQueue();
    SetMainQueue(&m_queue);
    m_pPreviousServices = &GetDesktopServices();
    SetDesktopServices(&m_services);
  }
  void TearDown() override
  {
    SetDesktopServices(m_pPreviousServices);
    SetMainQueue(m_pPreviousQueue);
    uitest::Flush();
  }
  // The item is filled in before it is added, so the manager receives it complete. The returned
  // pointer lets a test change the item later while the manager holds it.
  CDV_VrimDownloadManagerItem* Add(const char* name, const char* kind, uint64_t size, int32_t state,
                                   int64_t progress)
  {
    auto* item = new CDV_VrimDownloadManagerItem(&m_manager);
    item->SetName(name);
    item->SetKind(kind);
    item->SetSize(size);
    item->SetState(state);
    item->SetProgress(progress);
    m_manager.AddItem(item);
    return item;
  }
  // Reads the text held by the list, not the item behind it, so a change to an item shows here
  // only after its row has been refreshed. The cells are name, kind, size, progress and state.
  static std::vector<std::string> Row(CDV_VrimDownloadManagerDialog& dialog, int64_t row)
  {
    std::vector<std::string> cells;
    for (int64_t column = 0; column < 5; ++column)
      cells.push_back(dialog.m_lvFiles.GetItemText(row, column));
    return cells;
  }
  int64_t Run(CDV_VrimDownloadManagerDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, kVrimDownloadManagerLayoutName, [&] {
      // Opening the window only posts the filling of the list. Without this call the action would
      // find no rows.
      m_queue.RunPending();
      action();
      dialog.EndDialog(kDV_EndCancel);
    });
  }

  CDV_HeadlessMainQueue m_queue;
  CDV_MainQueue* m_pPreviousQueue = nullptr;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPreviousServices = nullptr;
  NoHost m_host;
  CDV_VrimOnlineAccount m_first{0};
  CDV_VrimOnlineAccount m_second{1};
  // Declared after the accounts because members are built in this order and destroyed in reverse:
  // the manager takes the first account's address and goes before it.
  CDV_VrimDownloadManager m_manager{&m_first, nullptr};
};

TEST_F(DownloadManagerWindowTest, OpensWithOneRowPerItemAndTheButtonsSet)
{
  Add("a.vrim", "vrim", 512000, kDV_DownloadWaiting, 0);
  Add("b.vrimfont2", "vrimfont2", 2048000, kDV_DownloadFinished, 100);
  Add("c.jurn6", "jurn6", 0, kDV_DownloadDownloading, 40);
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  std::string label;
  // The starting values are ones the checks below reject, so an action that stops early cannot
  // pass by accident.
  bool removeEnabled = true;
  int treeRows = -1;
  std::vector<std::vector<std::string>> rows;
  Run(dialog, [&] {
    label = Button("bStp")->text().toStdString();
    removeEnabled = Button("bRem")->isEnabled();
    auto* tree = qobject_cast<QTreeView*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("lvFl")));
    ASSERT_NE(tree, nullptr);
    treeRows = tree->model() != nullptr ? tree->model()->rowCount() : -1;
    for (int64_t row = 0; row < dialog.m_lvFiles.GetItemCount(); ++row)
      rows.push_back(Row(dialog, row));
  });
  EXPECT_EQ(label, Text(1097));
  EXPECT_FALSE(removeEnabled);
  EXPECT_EQ(treeRows, 3);
  ASSERT_EQ(rows.size(), 3u);
  // Sizes are divided by 1024 for kb, so 512000 gives 500.00. The step to MB is 1000 kb: 2048000 /
  // 1024 = 2000 kb = 2.00 MB. A size of 0 is shown as NA, and so is a kind that has no name of its
  // own, as for the second item.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a.vrim", "Cut", "500.00 kb", "0%", "Waiting"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"b.vrimfont2", "NA", "2.00 MB", "100%", "Finished"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"c.jurn6", "Project", "NA", "40%", "Downloading"}));
  EXPECT_EQ(dialog.m_lvFiles.GetColumn(0)->m_strTitle, Text(1217));
  EXPECT_EQ(dialog.m_lvFiles.GetColumn(3)->m_strTitle, "");
  EXPECT_EQ(dialog.m_lvFiles.GetColumn(4)->m_nWidth, 200);
}

// Checks the bar twice: as the number the model gives for the progress role, and as pixels painted
// by the list's own delegate. Comparing pixels between cells avoids naming a colour that depends
// on the style.
TEST_F(DownloadManagerWindowTest, ProgressColumnIsDrawnAsABar)
{
  Add("a.vrim", "vrim", 1, kDV_DownloadWaiting, 0);
  Add("b.vrim", "vrim", 1, kDV_DownloadFinished, 100);
  Add("c.vrim", "vrim", 1, kDV_DownloadDownloading, 40);
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  std::vector<int> values;
  bool nameHasNoBar = false;
  std::vector<QImage> cells;
  Run(dialog, [&] {
    auto* tree = qobject_cast<QTreeView*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("lvFl")));
    ASSERT_NE(tree, nullptr);
    QAbstractItemModel* model = tree->model();
    ASSERT_NE(model, nullptr);
    for (int row = 0; row < 3; ++row)
    {
      const QModelIndex index = model->index(row, 3);
      values.push_back(model->data(index, CDVNS_ListViewModel::kProgressRole).toInt());
      // Each cell drawn the way the list draws it, into a picture of its own.
      QImage image(200, 20, QImage::Format_ARGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      QStyleOptionViewItem option;
      option.initFrom(tree);
      // Set after initFrom, which fills in the widget's own rectangle; the cell has to cover
      // exactly the 200 x 20 picture.
      option.rect = QRect(0, 0, 200, 20);
      tree->itemDelegate()->paint(&painter, option, index);
      // Painting is finished before the picture is copied into the list.
      painter.end();
      cells.push_back(image);
    }
    nameHasNoBar = !model->data(model->index(0, 0), CDVNS_ListViewModel::kProgressRole).isValid();
  });
  EXPECT_EQ(dialog.m_lvFiles.GetColumn(3)->m_nFormat, kDV_ListColumnProgressBar);
  EXPECT_EQ(values, (std::vector<int>{0, 100, 40}));
  EXPECT_TRUE(nameHasNoBar);
  ASSERT_EQ(cells.size(), 3u);
  // Near the left end the full and the 40 % bar are filled alike, the empty one is not; near the
  // right end the 40 % bar is as empty as the empty one.
  EXPECT_EQ(cells[2].pixel(12, 10), cells[1].pixel(12, 10));
  // In a cell 200 pixels wide a 40 % bar ends near pixel 80. Pixel 12 therefore lies inside both
  // the 40 % and the full bar, and pixel 185 only inside the full one.
  EXPECT_NE(cells[0].pixel(12, 10), cells[1].pixel(12, 10));
  EXPECT_EQ(cells[2].pixel(185, 10), cells[0].pixel(185, 10));
  EXPECT_NE(cells[1].pixel(185, 10), cells[0].pixel(185, 10));
}

// Goes from selection to removal to clearing in one run. Removing the waiting item asks nothing,
// and clearing takes out the finished item but leaves the failed one.
TEST_F(DownloadManagerWindowTest, SelectingRemovingAndClearing)
{
  Add("a.vrim", "vrim", 10, kDV_DownloadWaiting, 0);
  Add("b.vrim", "vrim", 10, kDV_DownloadFinished, 100);
  Add("c.vrim", "vrim", 10, kDV_DownloadFailed, 0);
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  bool enabledAfterSelect = false;
  std::vector<std::string> afterRemove;
  std::vector<std::string> afterClear;
  Run(dialog, [&] {
    // The selection is reported to the list directly, as row 0, in place of a mouse click; the
    // remove button becomes enabled through it.
    dialog.m_lvFiles.OnUserSelection({0});
    enabledAfterSelect = Button("bRem")->isEnabled();
    Button("bRem")->click();
    for (int64_t row = 0; row < dialog.m_lvFiles.GetItemCount(); ++row)
      afterRemove.push_back(dialog.m_lvFiles.GetItemText(row, 0));
    Button("bClr")->click();
    for (int64_t row = 0; row < dialog.m_lvFiles.GetItemCount(); ++row)
      afterClear.push_back(dialog.m_lvFiles.GetItemText(row, 0));
  });
  EXPECT_TRUE(enabledAfterSelect);
  EXPECT_EQ(afterRemove, (std::vector<std::string>{"b.vrim", "c.vrim"}));
  EXPECT_EQ(afterClear, std::vector<std::string>{"c.vrim"});
  EXPECT_TRUE(m_services.GetAlerts().empty());
}

// The same button is pressed twice with different answers. Cancel keeps both rows; OK empties the
// list and the manager, stops the run and changes the button label to message 1096. The question
// is asked each time, which gives two alerts.
TEST_F(DownloadManagerWindowTest, RemovingAllWhileOneDownloadsAsksFirst)
{
  Add("a.vrim", "vrim", 10, kDV_DownloadDownloading, 20);
  Add("b.vrim", "vrim", 10, kDV_DownloadWaiting, 0);
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  size_t rowsAfterNo = 0;
  size_t rowsAfterYes = 9;
  std::string label;
  Run(dialog, [&] {
    m_services.SetAlertAnswer(1);  // Cancel
    Button("bRma")->click();
    rowsAfterNo = static_cast<size_t>(dialog.m_lvFiles.GetItemCount());
    m_services.SetAlertAnswer(0);  // OK
    Button("bRma")->click();
    rowsAfterYes = static_cast<size_t>(dialog.m_lvFiles.GetItemCount());
    label = Button("bStp")->text().toStdString();
  });
  ASSERT_EQ(m_services.GetAlerts().size(), 2u);
  EXPECT_EQ(m_services.GetAlerts()[0].message, Text(1095));
  EXPECT_EQ(rowsAfterNo, 2u);
  EXPECT_EQ(rowsAfterYes, 0u);
  EXPECT_TRUE(m_manager.GetItems().empty());
  EXPECT_EQ(label, Text(1096));
  EXPECT_FALSE(m_manager.IsRunning());
}

TEST_F(DownloadManagerWindowTest, AnItemChangeRefreshesItsRowOnTheMainQueue)
{
  CDV_VrimDownloadManagerItem* item = Add("a.vrim", "vrim", 10, kDV_DownloadWaiting, 0);
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  std::vector<std::string> before;
  std::vector<std::string> after;
  Run(dialog, [&] {
    item->SetState(kDV_DownloadDownloading);
    item->SetProgress(55);
    dialog.RefreshItemLater(item);
    // Read before the queue runs: the item already stands at 55, but the row still shows 0% and
    // Waiting. Only the posted refresh brings the new values in.
    before = Row(dialog, 0);
    m_queue.RunPending();
    after = Row(dialog, 0);
  });
  // 10 bytes are 10 / 1024 = 0.0098 kb, rounded to 0.01.
  EXPECT_EQ(before, (std::vector<std::string>{"a.vrim", "Cut", "0.01 kb", "0%", "Waiting"}));
  EXPECT_EQ(after, (std::vector<std::string>{"a.vrim", "Cut", "0.01 kb", "55%", "Downloading"}));
}

TEST_F(DownloadManagerWindowTest, EndingWithACodeClosesTheWindowWithItAndLetsTheManagerGo)
{
  CDV_VrimDownloadManagerDialog dialog(&m_host, &m_manager, &m_first, &m_second);
  // Run is not used here because it ends the dialog with Cancel after the action, and this test is
  // about the code the window ends with by itself.
  const int64_t code = uitest::RunDoModal(dialog, kVrimDownloadManagerLayoutName, [&] {
    dialog.EndWithCode("not!");
  });
  EXPECT_EQ(code, uitest::TagOf("not!"));
  EXPECT_EQ(dialog.GetEndCode(), "not!");
  // The manager no longer reports to the window: a change posts nothing (the list fill posted
  // on opening goes first).
  m_queue.RunPending();
  CDV_VrimDownloadManagerItem* item = Add("a.vrim", "vrim", 10, kDV_DownloadWaiting, 0);
  item->SetProgress(30);
  // RunPending returns how many posted calls it ran. Zero covers both the adding of the item and
  // its change of progress.
  EXPECT_EQ(m_queue.RunPending(), 0u);
}

}  // namespace

}  // namespace download_manager_window_test

// The tree control: its records, and the outline view that shows them.
#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtCore/QItemSelectionModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "ui/CDV_ControlTree.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_Tree.h"

namespace tree_control_test {

namespace {

using namespace uitest;

class RecordingTree : public CDV_ControlTree
{
public:
  void OnItemContextMenu(DV_HTREEITEM item, int64_t x, int64_t y, CDV_NativeEvent event) override
  {
    m_menus.push_back(item);
    m_x = x;
    m_y = y;
    m_event = event;
  }
  bool OnInitTree() override
  {
    ++m_inits;
    return true;
  }
  std::vector<DV_HTREEITEM> m_menus;
  int64_t m_x = -1;
  int64_t m_y = -1;
  CDV_NativeEvent m_event = nullptr;
  int m_inits = 0;
};

DV_HTREEITEM Insert(CDV_ControlTree& tree, const char* text, DV_HTREEITEM parent, void* data = nullptr)
{
  DV_TVINSERTSTRUCT request;
  request.hParent = parent;
  request.item.mask = kDV_TVIF_TEXT | kDV_TVIF_PARAM;
  request.item.pszText = const_cast<char*>(text);
  request.item.lParam = data;
  return tree.InsertItem(request);
}

std::string TextOf(const DV_TVITEM* item)
{
  return item != nullptr && item->pszText != nullptr ? item->pszText : "";
}

// Where screenshots go: $VRIM_UI_SCREENSHOTS when set, else a folder removed after the test.
std::string ScreenshotPath(const vrimtest::TempDir& fallback, const std::string& name)
{
  const char* folder = std::getenv("VRIM_UI_SCREENSHOTS");
  if (folder != nullptr && folder[0] != '\0')
    return std::string(folder) + "/" + name;
  return fallback.File(name);
}

constexpr const char* kTreeWindowClass = "CDVNS_TestTreeWindowController";

// A window whose layout holds an outline view tagged "uTre".
class TreeWindow : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    m_bAttached = AttachControl(DV_FourCC("uTre"), &m_Tree);
    return true;
  }
  RecordingTree m_Tree;
  bool m_bAttached = false;
};

class TreeViewTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareNativeControllerClass(kTreeWindowClass, CDV_ControllerKind::Window);
    m_folder.Write(kTreeWindowClass, MakeLayout("QWidget", "Folders", 240, 220,
                                                {{"CDVNS_NSTreeView", "tree", "uTre", 10, 10, 220, 200, ""}}));
    ASSERT_TRUE(m_window.CreateFromNib(GetAppInstance(), kTreeWindowClass, nullptr, 1));
    ASSERT_TRUE(m_window.m_bAttached);
    m_view = qobject_cast<CDVNS_NSTreeView*>(AsWidget(m_window.m_Tree.GetNativeView()));
    ASSERT_NE(m_view, nullptr);
    m_model = m_view->GetTreeModel();
    ASSERT_NE(m_model, nullptr);
  }
  void TearDown() override
  {
    m_window.Close();
    Flush();
  }

  LayoutFolder m_folder;
  TreeWindow m_window;
  CDVNS_NSTreeView* m_view = nullptr;
  CDVNS_TreeModel* m_model = nullptr;
};

TEST(TreeControl, RecordsWithoutAView)
{
  CDV_ControlTree tree;
  EXPECT_EQ(tree.GetChildItem(nullptr), nullptr);
  int data = 0;
  DV_HTREEITEM first = Insert(tree, "Designs", nullptr, &data);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->nId, 1);  // the first id is 1
  EXPECT_EQ(first->hItem, first);
  DV_HTREEITEM second = Insert(tree, "Projects", reinterpret_cast<DV_HTREEITEM>(3));  // 3 means top level
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(tree.GetTopItems().size(), 2u);
  EXPECT_EQ(tree.GetParentItem(second), nullptr);
  DV_HTREEITEM child = tree.InsertItemSimple("Cards", first, nullptr, 2, 3);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->iImage, 1);  // the caller counts images from 1
  EXPECT_EQ(child->iSelectedImage, 2);
  EXPECT_EQ(child->nId, 3);
  EXPECT_EQ(tree.GetParentItem(child), first);
  EXPECT_EQ(tree.GetChildCount(first), 1);
  EXPECT_EQ(tree.GetChildItem(nullptr), first);
  EXPECT_EQ(tree.GetChildItem(first), child);
  EXPECT_EQ(tree.GetChildItem(second), nullptr);
  EXPECT_EQ(tree.GetNextSibling(first), second);
  EXPECT_EQ(tree.GetNextSibling(second), nullptr);
  EXPECT_EQ(tree.GetPrevSibling(second), first);
  EXPECT_EQ(tree.GetPrevSibling(first), nullptr);
  EXPECT_EQ(tree.GetNextSibling(nullptr), nullptr);
  EXPECT_EQ(tree.FindById(3), child);
  EXPECT_EQ(tree.FindById(4), nullptr);

  // The stored text is a copy.
  char text[] = "Cards";
  DV_HTREEITEM copied = tree.InsertItemSimple(text, first, nullptr, 1, 1);
  text[0] = 'X';
  EXPECT_EQ(TextOf(copied), "Cards");

  // GetItem fills by its mask: 0x10 alone sets only the id.
  DV_TVITEM asked;
  asked.hItem = first;
  asked.mask = kDV_TVIF_HANDLE;
  ASSERT_TRUE(tree.GetItem(asked));
  EXPECT_EQ(asked.nIdOut, 1);
  EXPECT_EQ(asked.pszText, nullptr);
  EXPECT_EQ(asked.lParam, nullptr);
  asked.mask = kDV_TVIF_TEXT | kDV_TVIF_PARAM;
  ASSERT_TRUE(tree.GetItem(asked));
  EXPECT_EQ(asked.pszText, first->pszText);  // the stored copy itself
  EXPECT_EQ(asked.lParam, &data);
  EXPECT_TRUE(tree.ItemExists(child, true));

  // Handles that name no item of the tree are answered like missing items.
  CDV_ControlTree other;
  DV_HTREEITEM foreign = Insert(other, "elsewhere", nullptr);
  DV_TVITEM stranger;
  stranger.hItem = foreign;
  EXPECT_FALSE(tree.GetItem(stranger));
  EXPECT_FALSE(tree.ItemExists(foreign, false));
  EXPECT_EQ(tree.GetNextSibling(foreign), nullptr);
  EXPECT_EQ(tree.GetChildCount(foreign), 0);
  EXPECT_EQ(Insert(tree, "orphan", foreign), nullptr);

  // Without a peer nothing is deleted or changed.
  EXPECT_EQ(tree.DeleteItem(first), 0);
  EXPECT_EQ(tree.FindById(1), first);
  EXPECT_FALSE(tree.DeleteAllChildren(first, true));
  EXPECT_FALSE(tree.DeleteAllItems());
  DV_TVITEM change;
  change.hItem = first;
  change.mask = kDV_TVIF_TEXT;
  change.pszText = const_cast<char*>("Renamed");
  EXPECT_TRUE(tree.SetItem(change));
  EXPECT_EQ(TextOf(first), "Designs");
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_TRUE(tree.Refresh());

  EXPECT_EQ(tree.AddImage(nullptr), 1);
  EXPECT_EQ(tree.AddImage(nullptr), 2);
  EXPECT_EQ(tree.GetCell(1, 1), nullptr);
  EXPECT_EQ(tree.CompareItems(nullptr, nullptr), 1);
}

TEST_F(TreeViewTest, InsertedItemsShowAfterARefresh)
{
  RecordingTree& tree = m_window.m_Tree;
  EXPECT_EQ(tree.m_inits, 1);
  DV_HTREEITEM designs = Insert(tree, "Designs", nullptr);
  DV_HTREEITEM cards = Insert(tree, "Cards", designs);
  DV_HTREEITEM projects = Insert(tree, "Projects", nullptr);
  ASSERT_NE(cards->pNativeItem, nullptr);
  EXPECT_EQ(static_cast<CDVNS_NSTreeViewItem*>(cards->pNativeItem)->GetTvItem(), cards);
  // Insertion does not reload.
  EXPECT_EQ(m_model->rowCount(), 0);
  EXPECT_TRUE(tree.Refresh());
  ASSERT_EQ(m_model->rowCount(), 2);
  EXPECT_EQ(m_model->data(m_model->index(0, 0)).toString(), QStringLiteral("Designs"));
  EXPECT_EQ(m_model->data(m_model->index(1, 0)).toString(), QStringLiteral("Projects"));
  const QModelIndex designsIndex = m_model->IndexOfRecord(designs);
  ASSERT_EQ(m_model->rowCount(designsIndex), 1);
  EXPECT_EQ(m_model->RecordOfIndex(m_model->index(0, 0, designsIndex)), cards);

  // Selecting a hidden row expands its parents first.
  EXPECT_FALSE(m_view->isExpanded(designsIndex));
  tree.SelectItem(cards);
  EXPECT_TRUE(m_view->isExpanded(designsIndex));
  EXPECT_EQ(tree.GetSelectedItem(), cards);
  CDVNS_ControlTree_Impl* peer = static_cast<CDVNS_ControlTree_Impl*>(tree.GetNativePeer());
  EXPECT_EQ(peer->GetSelectedRow(), 1);  // Designs, Cards, Projects
  tree.SelectItem(projects);
  EXPECT_EQ(peer->GetSelectedRow(), 2);
  tree.SelectItem(nullptr);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(peer->GetSelectedRow(), -1);

  // Renaming reloads the view; expansion and selection stay.
  tree.SelectItem(cards);
  DV_TVITEM change;
  change.hItem = cards;
  change.mask = kDV_TVIF_TEXT;
  change.pszText = const_cast<char*>("Greeting cards");
  EXPECT_TRUE(tree.SetItem(change));
  EXPECT_EQ(m_model->data(m_model->IndexOfRecord(cards)).toString(), QStringLiteral("Greeting cards"));
  EXPECT_TRUE(m_view->isExpanded(m_model->IndexOfRecord(designs)));
  EXPECT_EQ(tree.GetSelectedItem(), cards);

  // A look at it.
  Insert(tree, "Birthdays", cards);
  Insert(tree, "Labels", designs);
  Insert(tree, "Stickers", projects);
  tree.Refresh();
  m_view->expandAll();
  tree.SelectItem(cards);
  QWidget* window = m_window.GetNativeController()->GetRootView();
  window->show();
  vrimtest::TempDir shots;
  EXPECT_TRUE(window->grab().save(QString::fromStdString(ScreenshotPath(shots, "tree-window.png")), "PNG"));
}

TEST_F(TreeViewTest, DeletingNeedsTheViewsRow)
{
  RecordingTree& tree = m_window.m_Tree;
  DV_HTREEITEM designs = Insert(tree, "Designs", nullptr);
  DV_HTREEITEM cards = Insert(tree, "Cards", designs);
  Insert(tree, "Labels", designs);
  DV_HTREEITEM projects = Insert(tree, "Projects", nullptr);
  tree.Refresh();

  // An item inserted since the last reload has no row: the view refuses, the records stay.
  DV_HTREEITEM fresh = Insert(tree, "Fresh", projects);
  EXPECT_FALSE(m_model->HasRow(fresh));
  EXPECT_EQ(tree.DeleteItem(fresh), 0);
  EXPECT_EQ(tree.FindById(fresh->nId), fresh);
  EXPECT_EQ(tree.GetChildCount(projects), 1);
  EXPECT_FALSE(tree.DeleteAllChildren(fresh, true));

  // With a row, the item goes with its subtree.
  const int64_t cardsId = cards->nId;
  EXPECT_EQ(tree.DeleteItem(cards), 0);
  EXPECT_EQ(tree.FindById(cardsId), nullptr);
  EXPECT_FALSE(tree.IsItem(cards));
  EXPECT_EQ(tree.GetChildCount(designs), 1);
  EXPECT_EQ(m_model->rowCount(m_model->IndexOfRecord(designs)), 1);
  // The stale handle names no item any more.
  EXPECT_EQ(tree.DeleteItem(cards), 0);
  EXPECT_EQ(tree.GetNextSibling(cards), nullptr);

  // The reload after the delete gave the fresh item its row; its parent's children go.
  EXPECT_TRUE(m_model->HasRow(fresh));
  EXPECT_TRUE(tree.DeleteAllChildren(projects, false));
  EXPECT_EQ(tree.GetChildCount(projects), 0);
  EXPECT_EQ(m_model->rowCount(m_model->IndexOfRecord(projects)), 0);

  // Everything: ids start at 1 again.
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(tree.GetTopItems().size(), 0u);
  EXPECT_EQ(m_model->rowCount(), 0);
  DV_HTREEITEM again = Insert(tree, "Again", nullptr);
  EXPECT_EQ(again->nId, 1);
}

TEST_F(TreeViewTest, AnArrowKeyWhoseExpansionRebuildsTheRowsMovesNothingFurther)
{
  RecordingTree& tree = m_window.m_Tree;
  DV_HTREEITEM designs = Insert(tree, "Designs", nullptr);
  DV_HTREEITEM cards = Insert(tree, "Cards", designs);
  DV_HTREEITEM projects = Insert(tree, "Projects", nullptr);
  tree.Refresh();
  QWidget* window = m_window.GetNativeController()->GetRootView();
  window->show();
  // A tree that reads an expanded folder again: a new row, and the rows taken anew (once: the
  // rebuild expands the row again).
  int rebuilds = 0;
  bool rebuilt = false;
  QObject::connect(m_view, &QTreeView::expanded, m_view, [&] {
    if (rebuilds++ > 0)
      return;
    Insert(tree, "Labels", designs);
    tree.Refresh();
    rebuilt = true;
  });
  tree.SelectItem(designs);
  int moves = 0;
  QObject::connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, m_view, [&] {
    if (rebuilt)
      ++moves;
  });
  const uint64_t generation = m_model->GetRowGeneration();
  QTest::keyClick(m_view, Qt::Key_Right);
  // The rebuild's own expansion of the row asked once more and was let be.
  ASSERT_EQ(rebuilds, 2);
  EXPECT_EQ(m_model->GetRowGeneration(), generation + 1);
  // The rebuild put the selection back; the key moved it no further.
  EXPECT_EQ(moves, 0);
  rebuilt = false;
  EXPECT_EQ(tree.GetSelectedItem(), designs);
  const QModelIndex designsIndex = m_model->IndexOfRecord(designs);
  EXPECT_TRUE(m_view->isExpanded(designsIndex));
  ASSERT_EQ(m_model->rowCount(designsIndex), 2);
  EXPECT_EQ(m_model->RecordOfIndex(m_model->index(0, 0, designsIndex)), cards);
  // Without a rebuild the keys move as usual: down onto Cards, then Projects after Labels.
  QTest::keyClick(m_view, Qt::Key_Down);
  EXPECT_EQ(tree.GetSelectedItem(), cards);
  QTest::keyClick(m_view, Qt::Key_Down);
  QTest::keyClick(m_view, Qt::Key_Down);
  EXPECT_EQ(tree.GetSelectedItem(), projects);
  EXPECT_EQ(rebuilds, 2);
}

TEST_F(TreeViewTest, SelectingARowWhoseExpansionOrSelectionRebuildsTheRowsFindsTheRowAgain)
{
  RecordingTree& tree = m_window.m_Tree;
  // Enough rows above that the chosen one lies below the view and must be scrolled to.
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i)
    names.push_back("Row " + std::to_string(i));
  for (const std::string& name : names)
    Insert(tree, name.c_str(), nullptr);
  DV_HTREEITEM designs = Insert(tree, "Designs", nullptr);
  DV_HTREEITEM cards = Insert(tree, "Cards", designs);
  DV_HTREEITEM birthday = Insert(tree, "Birthday", cards);
  tree.Refresh();
  QWidget* window = m_window.GetNativeController()->GetRootView();
  window->show();
  // The first two expansions and the first selection read their folder again: the rows are
  // taken anew (a rebuild expands its rows again, which asks once more).
  int expandRebuilds = 0;
  int selectRebuilds = 0;
  QObject::connect(m_view, &QTreeView::expanded, m_view, [&] {
    if (expandRebuilds++ < 2)
      tree.Refresh();
  });
  QObject::connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, m_view, [&] {
    if (selectRebuilds++ < 1)
      tree.Refresh();
  });
  const uint64_t generation = m_model->GetRowGeneration();
  tree.SelectItem(birthday);
  EXPECT_GE(expandRebuilds, 2);
  EXPECT_GE(selectRebuilds, 1);
  EXPECT_EQ(m_model->GetRowGeneration(), generation + 3);
  EXPECT_EQ(tree.GetSelectedItem(), birthday);
  EXPECT_TRUE(m_view->isExpanded(m_model->IndexOfRecord(designs)));
  EXPECT_TRUE(m_view->isExpanded(m_model->IndexOfRecord(cards)));
  // The row was scrolled to in the rows of after the rebuild.
  const QRect shown = m_view->visualRect(m_model->IndexOfRecord(birthday));
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_TRUE(m_view->viewport()->rect().contains(shown.center())) << shown.y();
}

TEST_F(TreeViewTest, ContextMenuRequestOverARow)
{
  RecordingTree& tree = m_window.m_Tree;
  DV_HTREEITEM designs = Insert(tree, "Designs", nullptr);
  tree.Refresh();
  QWidget* window = m_window.GetNativeController()->GetRootView();
  window->show();
  const QRect row = m_view->visualRect(m_model->IndexOfRecord(designs));
  ASSERT_TRUE(row.isValid());
  const QPoint inside = row.center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, inside, m_view->viewport()->mapToGlobal(inside));
  QApplication::sendEvent(m_view->viewport(), &request);
  ASSERT_EQ(tree.m_menus.size(), 1u);
  EXPECT_EQ(tree.m_menus[0], designs);
  EXPECT_EQ(tree.m_x, 0);
  EXPECT_EQ(tree.m_y, 0);
  EXPECT_EQ(tree.m_event, reinterpret_cast<CDV_NativeEvent>(&request));

  // Below the last row nothing is asked.
  const QPoint below(inside.x(), m_view->viewport()->height() - 2);
  QContextMenuEvent empty(QContextMenuEvent::Mouse, below, m_view->viewport()->mapToGlobal(below));
  QApplication::sendEvent(m_view->viewport(), &empty);
  EXPECT_EQ(tree.m_menus.size(), 1u);
}

TEST(TreeControl, ReleasingTheTreeEmptiesTheView)
{
  CDVNS_NSTreeView view;
  view.resize(100, 80);
  auto* tree = new CDV_ControlTree;
  tree->WrapNative(AsNativeView(&view));
  ASSERT_NE(tree->GetNativePeer(), nullptr);
  CDVNS_TreeModel* model = view.GetTreeModel();
  ASSERT_NE(model, nullptr);
  Insert(*tree, "Designs", nullptr);
  tree->Refresh();
  EXPECT_EQ(model->rowCount(), 1);
  EXPECT_EQ(model->GetTree(), tree);
  delete tree;
  // The view shows nothing of the freed records.
  EXPECT_EQ(model->rowCount(), 0);
  EXPECT_EQ(model->GetTree(), nullptr);
  view.grab();
  // A view of another kind takes no tree peer.
  QWidget plain;
  CDV_ControlTree other;
  other.WrapNative(AsNativeView(&plain));
  EXPECT_EQ(other.GetNativePeer(), nullptr);
}

}  // namespace

}  // namespace tree_control_test

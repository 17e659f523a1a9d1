#include "ui/native/CDVNS_Tree.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QHeaderView>

#include <algorithm>
#include <utility>

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Menu.h"

// ---------------------------------------------------------------------------------------------
// CDVNS_TreeModel
// ---------------------------------------------------------------------------------------------

CDVNS_TreeModel::CDVNS_TreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_pTree(nullptr), m_pRoot(std::make_unique<Node>())
{
}

CDVNS_TreeModel::~CDVNS_TreeModel() = default;

void CDVNS_TreeModel::SetTree(CDV_ControlTree* tree)
{
  Clear();
  m_pTree = tree;
}

void CDVNS_TreeModel::Clear()
{
  beginResetModel();
  ++m_nRowGeneration;
  m_pRoot = std::make_unique<Node>();
  m_Nodes.clear();
  endResetModel();
}

void CDVNS_TreeModel::Rebuild()
{
  beginResetModel();
  ++m_nRowGeneration;
  m_pRoot = std::make_unique<Node>();
  m_Nodes.clear();
  if (m_pTree != nullptr) {
    // Breadth of each list in insertion order; iteratively, so that depth costs no stack.
    std::vector<std::pair<Node*, const std::vector<DV_TVITEM*>*>> pending{{m_pRoot.get(), &m_pTree->GetTopItems()}};
    while (!pending.empty()) {
      auto [node, list] = pending.back();
      pending.pop_back();
      for (DV_TVITEM* item : *list) {
        auto child = std::make_unique<Node>();
        child->item = item;
        child->parent = node;
        m_Nodes[item] = child.get();
        pending.emplace_back(child.get(), &item->children);
        node->children.push_back(std::move(child));
      }
    }
  }
  endResetModel();
}

CDVNS_TreeModel::Node* CDVNS_TreeModel::NodeOf(const QModelIndex& index) const
{
  if (!index.isValid() || index.model() != this)
    return m_pRoot.get();
  return static_cast<Node*>(index.internalPointer());
}

int CDVNS_TreeModel::RowOf(const Node* node) const
{
  if (node == nullptr || node->parent == nullptr)
    return -1;
  const auto& siblings = node->parent->children;
  for (size_t row = 0; row < siblings.size(); ++row) {
    if (siblings[row].get() == node)
      return static_cast<int>(row);
  }
  return -1;
}

QModelIndex CDVNS_TreeModel::IndexOfNode(const Node* node) const
{
  if (node == nullptr || node == m_pRoot.get())
    return QModelIndex();
  const int row = RowOf(node);
  return row >= 0 ? createIndex(row, 0, const_cast<Node*>(node)) : QModelIndex();
}

QModelIndex CDVNS_TreeModel::IndexOfRecord(const DV_TVITEM* record) const
{
  auto it = m_Nodes.find(record);
  return it != m_Nodes.end() ? IndexOfNode(it->second) : QModelIndex();
}

DV_TVITEM* CDVNS_TreeModel::RecordOfIndex(const QModelIndex& index) const
{
  if (!index.isValid() || index.model() != this)
    return nullptr;
  return static_cast<Node*>(index.internalPointer())->item;
}

void CDVNS_TreeModel::Forget(const Node* node)
{
  std::vector<const Node*> pending{node};
  while (!pending.empty()) {
    const Node* next = pending.back();
    pending.pop_back();
    m_Nodes.erase(next->item);
    for (const auto& child : next->children)
      pending.push_back(child.get());
  }
}

bool CDVNS_TreeModel::RemoveRecordRow(const DV_TVITEM* record)
{
  auto it = m_Nodes.find(record);
  if (it == m_Nodes.end())
    return false;
  Node* node = it->second;
  Node* parent = node->parent;
  const int row = RowOf(node);
  beginRemoveRows(IndexOfNode(parent), row, row);
  ++m_nRowGeneration;
  Forget(node);
  parent->children.erase(parent->children.begin() + row);
  endRemoveRows();
  return true;
}

bool CDVNS_TreeModel::RemoveRecordChildRows(const DV_TVITEM* record)
{
  auto it = m_Nodes.find(record);
  if (it == m_Nodes.end())
    return false;
  Node* node = it->second;
  if (node->children.empty())
    return true;
  beginRemoveRows(IndexOfNode(node), 0, static_cast<int>(node->children.size()) - 1);
  ++m_nRowGeneration;
  for (const auto& child : node->children)
    Forget(child.get());
  node->children.clear();
  endRemoveRows();
  return true;
}

QModelIndex CDVNS_TreeModel::index(int row, int column, const QModelIndex& parent) const
{
  if (column != 0 || row < 0)
    return QModelIndex();
  Node* node = NodeOf(parent);
  if (node == nullptr || row >= static_cast<int>(node->children.size()))
    return QModelIndex();
  return createIndex(row, 0, node->children[static_cast<size_t>(row)].get());
}

QModelIndex CDVNS_TreeModel::parent(const QModelIndex& index) const
{
  if (!index.isValid())
    return QModelIndex();
  const Node* node = NodeOf(index);
  return node != nullptr ? IndexOfNode(node->parent) : QModelIndex();
}

int CDVNS_TreeModel::rowCount(const QModelIndex& parent) const
{
  if (parent.isValid() && parent.column() != 0)
    return 0;
  const Node* node = NodeOf(parent);
  return node != nullptr ? static_cast<int>(node->children.size()) : 0;
}

int CDVNS_TreeModel::columnCount(const QModelIndex& parent) const
{
  (void)parent;
  return 1;
}

QVariant CDVNS_TreeModel::data(const QModelIndex& index, int role) const
{
  const DV_TVITEM* record = RecordOfIndex(index);
  if (record == nullptr)
    return QVariant();
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return QString::fromUtf8(record->pszText != nullptr ? record->pszText : "");
  return QVariant();
}

Qt::ItemFlags CDVNS_TreeModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSTreeView
// ---------------------------------------------------------------------------------------------

CDVNS_NSTreeView::CDVNS_NSTreeView(QWidget* parent) : QTreeView(parent), m_pCPPControl(nullptr)
{
  setHeaderHidden(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformRowHeights(true);
}

CDVNS_NSTreeView::~CDVNS_NSTreeView() = default;

CDV_ControlTree* CDVNS_NSTreeView::GetTree() const
{
  return dynamic_cast<CDV_ControlTree*>(ControlOfView(this));
}

CDVNS_TreeModel* CDVNS_NSTreeView::GetTreeModel() const
{
  return qobject_cast<CDVNS_TreeModel*>(model());
}

QModelIndex CDVNS_NSTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
  const CDVNS_TreeModel* tree = GetTreeModel();
  const uint64_t generation = tree != nullptr ? tree->GetRowGeneration() : 0;
  const QModelIndex next = QTreeView::moveCursor(action, modifiers);
  if (tree != GetTreeModel() || (tree != nullptr && tree->GetRowGeneration() != generation))
    return QModelIndex();
  return next;
}

void CDVNS_NSTreeView::ExpandParentsOfItem(const DV_TVITEM* record)
{
  CDVNS_TreeModel* tree = GetTreeModel();
  if (tree == nullptr)
    return;
  // The parents by record: an expansion may have the tree rebuild its rows (a folder read again),
  // and each row is found anew in the rows of then.
  std::vector<const DV_TVITEM*> parents;
  for (QModelIndex index = tree->IndexOfRecord(record).parent(); index.isValid(); index = index.parent())
    parents.push_back(tree->RecordOfIndex(index));
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
    if (GetTreeModel() != tree)
      return;
    const QModelIndex index = tree->IndexOfRecord(*it);
    if (index.isValid())
      expand(index);
  }
}

bool CDVNS_NSTreeView::SelectItem(const DV_TVITEM* record)
{
  CDVNS_TreeModel* tree = GetTreeModel();
  if (tree == nullptr)
    return false;
  if (record == nullptr) {
    clearSelection();
    setCurrentIndex(QModelIndex());
    return true;
  }
  if (!tree->HasRow(record))
    return false;
  ExpandParentsOfItem(record);
  // The expansions and then the selection's handlers (a folder chosen is read and its row
  // relabelled) may rebuild the rows: the row is looked up after each, never kept.
  if (GetTreeModel() != tree)
    return false;
  QModelIndex index = tree->IndexOfRecord(record);
  if (!index.isValid())
    return false;
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (GetTreeModel() != tree)
    return true;
  index = tree->IndexOfRecord(record);
  if (index.isValid())
    scrollTo(index);
  return true;
}

bool CDVNS_NSTreeView::DeleteItem(const DV_TVITEM* record)
{
  CDVNS_TreeModel* tree = GetTreeModel();
  return tree != nullptr && tree->RemoveRecordRow(record);
}

bool CDVNS_NSTreeView::DeleteAllChildrenItems(const DV_TVITEM* record)
{
  CDVNS_TreeModel* tree = GetTreeModel();
  return tree != nullptr && tree->RemoveRecordChildRows(record);
}

bool CDVNS_NSTreeView::DeleteAllItems()
{
  CDVNS_TreeModel* tree = GetTreeModel();
  if (tree == nullptr)
    return false;
  tree->Clear();
  return true;
}

int64_t CDVNS_NSTreeView::VisualRowOf(const QModelIndex& index) const
{
  if (!index.isValid() || model() == nullptr)
    return -1;
  int64_t row = 0;
  for (QModelIndex shown = model()->index(0, 0); shown.isValid(); shown = indexBelow(shown), ++row) {
    if (shown == index)
      return row;
  }
  return -1;
}

void CDVNS_NSTreeView::contextMenuEvent(QContextMenuEvent* event)
{
  CDV_ControlTree* control = GetTree();
  CDVNS_TreeModel* tree = GetTreeModel();
  if (control == nullptr || tree == nullptr) {
    QTreeView::contextMenuEvent(event);
    return;
  }
  DV_TVITEM* record = tree->RecordOfIndex(indexAt(event->pos()));
  if (record == nullptr || !control->IsItem(record)) {
    QTreeView::contextMenuEvent(event);
    return;
  }
  event->accept();
  control->OnItemContextMenu(record, 0, 0, AsNativeEvent(event));
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlTree_Impl
// ---------------------------------------------------------------------------------------------

namespace {

CDVNS_NSTreeView* TreeViewOf(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<CDVNS_NSTreeView*>(AsWidget(peer->GetView()));
}

}  // namespace

CDVNS_ControlTree_Impl::CDVNS_ControlTree_Impl(CDV_Control* control)
    : CDVNS_Control_Impl(control), m_pTree(dynamic_cast<CDV_ControlTree*>(control))
{
}

CDVNS_ControlTree_Impl::~CDVNS_ControlTree_Impl()
{
  if (CDVNS_NSTreeView* view = TreeViewOf(this)) {
    if (CDVNS_TreeModel* model = view->GetTreeModel()) {
      if (model->GetTree() == m_pTree)
        model->SetTree(nullptr);
    }
  }
}

bool CDVNS_ControlTree_Impl::AttachView(CDV_NativeView view)
{
  auto* tree = qobject_cast<CDVNS_NSTreeView*>(AsWidget(view));
  if (tree == nullptr || !BindView(view))
    return false;
  CDVNS_TreeModel* model = tree->GetTreeModel();
  if (model == nullptr) {
    model = new CDVNS_TreeModel(tree);
    tree->setModel(model);
  }
  model->SetTree(m_pTree);
  model->Rebuild();
  return true;
}

int64_t CDVNS_ControlTree_Impl::GetSelectedRow()
{
  CDVNS_NSTreeView* view = TreeViewOf(this);
  if (view == nullptr || view->selectionModel() == nullptr)
    return -1;
  const QModelIndexList rows = view->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : view->VisualRowOf(rows.first());
}

DV_HTREEITEM CDVNS_ControlTree_Impl::GetSelectedItem()
{
  CDVNS_NSTreeView* view = TreeViewOf(this);
  CDVNS_TreeModel* model = view != nullptr ? view->GetTreeModel() : nullptr;
  if (model == nullptr || view->selectionModel() == nullptr)
    return nullptr;
  const QModelIndexList rows = view->selectionModel()->selectedRows();
  return rows.isEmpty() ? nullptr : model->RecordOfIndex(rows.first());
}

void CDVNS_ControlTree_Impl::Reload()
{
  CDVNS_NSTreeView* view = TreeViewOf(this);
  CDVNS_TreeModel* model = view != nullptr ? view->GetTreeModel() : nullptr;
  if (model == nullptr)
    return;
  // Keep what the user sees: expanded items and the selection that still exist.
  std::vector<const DV_TVITEM*> expanded;
  std::vector<QModelIndex> pending;
  for (int row = 0; row < model->rowCount(); ++row)
    pending.push_back(model->index(row, 0));
  while (!pending.empty()) {
    const QModelIndex index = pending.back();
    pending.pop_back();
    if (!view->isExpanded(index))
      continue;
    expanded.push_back(model->RecordOfIndex(index));
    for (int row = 0; row < model->rowCount(index); ++row)
      pending.push_back(model->index(row, 0, index));
  }
  const DV_TVITEM* selected = GetSelectedItem();
  model->Rebuild();
  view->SetRestoringRows(true);
  for (const DV_TVITEM* record : expanded) {
    const QModelIndex index = model->IndexOfRecord(record);
    if (index.isValid())
      view->expand(index);
  }
  if (selected != nullptr && model->HasRow(selected))
    view->selectionModel()->setCurrentIndex(model->IndexOfRecord(selected),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  view->SetRestoringRows(false);
}

void CDVNS_ControlTree_Impl::NoOp() {}

bool CDVNS_ControlTree_Impl::HasView()
{
  return TreeViewOf(this) != nullptr;
}

void CDVNS_ControlTree_Impl::WrapItem(DV_TVITEM* record)
{
  if (record == nullptr || TreeViewOf(this) == nullptr)
    return;
  delete record->pNativeItem;
  record->pNativeItem = new CDVNS_NSTreeViewItem(record);
}

bool CDVNS_ControlTree_Impl::SelectRecord(DV_TVITEM* record)
{
  CDVNS_NSTreeView* view = TreeViewOf(this);
  return view != nullptr && view->SelectItem(record);
}

bool CDVNS_ControlTree_Impl::DeleteRecordRow(DV_TVITEM* record)
{
  CDVNS_NSTreeView* view = TreeViewOf(this);
  return view != nullptr && view->DeleteItem(record);
}

bool CDVNS_ControlTree_Impl::DeleteRecordChildRows(DV_TVITEM* record)
{
  CDVNS_NSTreeView* view = TreeViewOf(this);
  return view != nullptr && view->DeleteAllChildrenItems(record);
}

bool CDVNS_ControlTree_Impl::DeleteAllRows()
{
  CDVNS_NSTreeView* view = TreeViewOf(this);
  return view != nullptr && view->DeleteAllItems();
}

void RegisterTreePeers()
{
  RegisterControlPeerClass(kDV_PeerClassTree, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ControlTree_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_NSTreeView", [](QWidget* parent) -> QWidget* { return new CDVNS_NSTreeView(parent); });
}

// The tree control's native side over Qt: an item model over the tree's records, the outline
// view and the native item wrapper.
//
// The model shows the tree as it was at its last rebuild (the peer's Reload): it keeps a picture
// of the records' structure then, and a record inserted since has no row. Rows are removed from
// the picture before the tree frees their records, so the model never reads a freed record. The
// views that use a tree may install a model of a class derived from this one (their own columns
// or images) before the tree is attached; the peer then uses it.
#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QTreeView>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/CDV_ControlTree.h"
#include "ui/native/CDVNS_Native.h"

class CDVNS_TreeModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  explicit CDVNS_TreeModel(QObject* parent = nullptr);
  ~CDVNS_TreeModel() override;

  // The tree shown (null: none); the picture is emptied.
  void SetTree(CDV_ControlTree* tree);
  CDV_ControlTree* GetTree() const { return m_pTree; }
  // Takes a new picture of the tree's records.
  void Rebuild();
  // Empties the picture.
  void Clear();
  // Removes the record's row (with its subtree) or its child rows from the picture; false when the
  // record has no row.
  bool RemoveRecordRow(const DV_TVITEM* record);
  bool RemoveRecordChildRows(const DV_TVITEM* record);

  // The index of the record's row; invalid when it has none.
  QModelIndex IndexOfRecord(const DV_TVITEM* record) const;
  // The record of a row, or null.
  DV_TVITEM* RecordOfIndex(const QModelIndex& index) const;
  // Whether the record has a row.
  bool HasRow(const DV_TVITEM* record) const { return m_Nodes.count(record) != 0; }
  // Counts the changes that free rows (rebuilds, clears, removals): an index taken before a change
  // is stale once the count moved.
  uint64_t GetRowGeneration() const { return m_nRowGeneration; }

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // The item's text.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  struct Node
  {
    DV_TVITEM* item = nullptr;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
  };

  Node* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOfNode(const Node* node) const;
  int RowOf(const Node* node) const;
  void Forget(const Node* node);

  CDV_ControlTree* m_pTree;
  std::unique_ptr<Node> m_pRoot;
  std::unordered_map<const DV_TVITEM*, Node*> m_Nodes;
  uint64_t m_nRowGeneration = 0;
};

// The native wrapper of one stored item.
class CDVNS_NSTreeViewItem : public CDV_NativeTreeItem
{
public:
  explicit CDVNS_NSTreeViewItem(DV_TVITEM* item) : m_pTvItem(item) {}
  DV_TVITEM* GetTvItem() const { return m_pTvItem; }

private:
  DV_TVITEM* m_pTvItem;
};

// The outline view of a tree control: one column, no header, one selected row at a time. A
// context-menu request over a row reaches the tree's OnItemContextMenu with the row's item, x and
// y 0 and the event.
class CDVNS_NSTreeView : public QTreeView, public CDVNS_CPPControlHolder
{
  Q_OBJECT

public:
  explicit CDVNS_NSTreeView(QWidget* parent = nullptr);
  ~CDVNS_NSTreeView() override;

  void SetCPPControl(CDV_Control* control) override { m_pCPPControl = control; }
  // The tree control, while its binding to this view stands.
  CDV_ControlTree* GetTree() const;
  // The model over the tree's records (null when another model is shown).
  CDVNS_TreeModel* GetTreeModel() const;

  // Selects the record's row after expanding its parents; null clears the selection. False when
  // the record has no row.
  bool SelectItem(const DV_TVITEM* record);
  // Removes rows (see CDVNS_TreeModel); each answers whether it did.
  bool DeleteItem(const DV_TVITEM* record);
  bool DeleteAllChildrenItems(const DV_TVITEM* record);
  bool DeleteAllItems();
  // Expands every parent of the record's row.
  void ExpandParentsOfItem(const DV_TVITEM* record);
  // The visual position of a row among the rows shown; -1 when it is not shown.
  int64_t VisualRowOf(const QModelIndex& index) const;
  // True while rebuilt rows are opened and selected again as they were: those expansions and that
  // selection are nobody's doing.
  bool IsRestoringRows() const { return m_bRestoringRows; }
  void SetRestoringRows(bool restoring) { m_bRestoringRows = restoring; }

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The toolkit's cursor move, except that a move whose expansion had the tree rebuild its rows
  // (a folder read again) moves nothing further: the index it found names a freed row, and the
  // rebuild has already put the selection back.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
  CDV_Control* m_pCPPControl;
  bool m_bRestoringRows = false;
};

// Registers the tree's peer and the view class for layouts.
void RegisterTreePeers();

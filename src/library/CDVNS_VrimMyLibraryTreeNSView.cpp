/*
 * Forwards selection, expansion and activation in a Qt tree view to the tree control bound to it,
 * turning each model index into a record. The three input handlers raise m_bUserInput around the
 * base class call, and the expansion handler reads it to tell the user's expansions from the
 * program's. Nothing is forwarded while the control or the model is missing.
 */
#include "library/CDVNS_VrimMyLibraryTreeNSView.h"

#include <QtCore/QItemSelectionModel>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

#include "library/CDVNS_VrimMyLibraryTabsNSView.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimMyLibraryTreeNSView::CDVNS_VrimMyLibraryTreeNSView(QWidget* parent) : CDVNS_NSTreeView(parent)
{
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (!m_bUserInput)
      return;
    CDV_ControlTree* tree = GetTree();
    CDVNS_TreeModel* model = GetTreeModel();
    if (tree != nullptr && model != nullptr)
      tree->OnItemExpanding(model->RecordOfIndex(index));
  });
  connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    CDV_ControlTree* tree = GetTree();
    CDVNS_TreeModel* model = GetTreeModel();
    if (tree != nullptr && model != nullptr)
      tree->OnItemNotify(model->RecordOfIndex(index));
  });
}

CDVNS_VrimMyLibraryTreeNSView::~CDVNS_VrimMyLibraryTreeNSView() = default;

void CDVNS_VrimMyLibraryTreeNSView::mousePressEvent(QMouseEvent* event)
{
  // Qt emits expanded from within the base handler, so the flag has to be up during that call and
  // down again right after it, or later expansions by the program would count as the user's.
  m_bUserInput = true;
  CDVNS_NSTreeView::mousePressEvent(event);
  m_bUserInput = false;
}

void CDVNS_VrimMyLibraryTreeNSView::mouseDoubleClickEvent(QMouseEvent* event)
{
  m_bUserInput = true;
  CDVNS_NSTreeView::mouseDoubleClickEvent(event);
  m_bUserInput = false;
}

void CDVNS_VrimMyLibraryTreeNSView::keyPressEvent(QKeyEvent* event)
{
  m_bUserInput = true;
  CDVNS_NSTreeView::keyPressEvent(event);
  m_bUserInput = false;
}

void CDVNS_VrimMyLibraryTreeNSView::setModel(QAbstractItemModel* model)
{
  // The base call comes first because Qt gives the view a new selection model there; connecting
  // earlier would follow the old one.
  CDVNS_NSTreeView::setModel(model);
  if (QItemSelectionModel* selection = selectionModel())
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { OnSelectionChanged(); });
}

void CDVNS_VrimMyLibraryTreeNSView::OnSelectionChanged()
{
  CDV_ControlTree* tree = GetTree();
  CDVNS_TreeModel* model = GetTreeModel();
  if (tree == nullptr || model == nullptr || selectionModel() == nullptr)
    return;
  // A selection that went empty picks nothing.
  const QModelIndexList rows = selectionModel()->selectedRows();
  // With several rows selected, only the first in the list is reported.
  if (!rows.isEmpty())
    tree->OnItemSelected(model->RecordOfIndex(rows.first()));
}

void RegisterMyLibraryViewClasses()
{
  RegisterNativeViewClass("CDVNS_VrimMyLibraryTreeNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMyLibraryTreeNSView(parent); });
  RegisterMyLibraryTabsView();
}

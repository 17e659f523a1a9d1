#include "ui/native/internal/CDVNS_VrimMyLibraryTreeNSView.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

#include "ui/native/CDVNS_VrimMyLibraryTabsNSView.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_Tree.h"

CDVNS_VrimMyLibraryTreeNSView::CDVNS_VrimMyLibraryTreeNSView(CDVNS_NSTreeView* view) : QObject(view), m_pView(view)
{
  setObjectName(QStringLiteral("libraryTreeFollower"));
  view->installEventFilter(this);
  view->viewport()->installEventFilter(this);
  connect(view, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    CDV_ControlTree* tree = m_pView->GetTree();
    CDVNS_TreeModel* model = m_pView->GetTreeModel();
    // Rows opened again after a rebuild were opened before: only the user's opening reads anew.
    if (m_bUserInput && !m_pView->IsRestoringRows() && tree != nullptr && model != nullptr)
      tree->OnItemExpanding(model->RecordOfIndex(index));
  });
  connect(view, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    CDV_ControlTree* tree = m_pView->GetTree();
    CDVNS_TreeModel* model = m_pView->GetTreeModel();
    if (tree != nullptr && model != nullptr)
      tree->OnItemNotify(model->RecordOfIndex(index));
  });
  connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    CDV_ControlTree* tree = m_pView->GetTree();
    CDVNS_TreeModel* model = m_pView->GetTreeModel();
    const bool again = m_PressedSelected.isValid() && m_PressedSelected == index;
    m_PressedSelected = QPersistentModelIndex();
    if (again && tree != nullptr && model != nullptr)
      tree->OnItemSelected(model->RecordOfIndex(index));
  });
  if (QItemSelectionModel* selection = view->selectionModel())
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { OnSelectionChanged(); });
}

CDVNS_VrimMyLibraryTreeNSView::~CDVNS_VrimMyLibraryTreeNSView() = default;

bool CDVNS_VrimMyLibraryTreeNSView::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::MouseButtonPress && watched == m_pView->viewport()) {
    const QModelIndex at = m_pView->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    QItemSelectionModel* selection = m_pView->selectionModel();
    m_PressedSelected = at.isValid() && selection != nullptr && selection->isRowSelected(at.row(), at.parent())
                            ? QPersistentModelIndex(at)
                            : QPersistentModelIndex();
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
      // The view handles the event right after this filter: what it expands until the event
      // loop turns is the user's doing.
      m_bUserInput = true;
      QTimer::singleShot(0, this, [this] { m_bUserInput = false; });
      return false;
    default:
      return false;
  }
}

void CDVNS_VrimMyLibraryTreeNSView::OnSelectionChanged()
{
  CDV_ControlTree* tree = m_pView->GetTree();
  CDVNS_TreeModel* model = m_pView->GetTreeModel();
  if (tree == nullptr || model == nullptr || m_pView->selectionModel() == nullptr)
    return;
  // The row selected again after a rebuild of the rows (a row's label changed while the user's
  // event is handled) was selected before: its folder is not read again, which would free the
  // entries the library shows.
  if (m_pView->IsRestoringRows())
    return;
  // A selection that went empty picks nothing.
  const QModelIndexList rows = m_pView->selectionModel()->selectedRows();
  if (!rows.isEmpty())
    tree->OnItemSelected(model->RecordOfIndex(rows.first()));
}

void FollowMyLibraryTreeView(CDV_NativeView view)
{
  auto* tree = qobject_cast<CDVNS_NSTreeView*>(AsWidget(view));
  if (tree == nullptr || tree->findChild<CDVNS_VrimMyLibraryTreeNSView*>(QStringLiteral("libraryTreeFollower"),
                                                                        Qt::FindDirectChildrenOnly) != nullptr)
    return;
  new CDVNS_VrimMyLibraryTreeNSView(tree);
}

void RegisterMyLibraryViewClasses()
{
  RegisterMyLibraryTabsView();
}

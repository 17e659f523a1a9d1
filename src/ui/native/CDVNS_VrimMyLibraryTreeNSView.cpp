#include "ui/native/CDVNS_VrimMyLibraryTreeNSView.h"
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
    // Rows opened again by a rebuild of the rows (while the user's event is handled, a folder's
    // row label changed) are no opening by the user: the folder is not read again, which would
    // free the entries the library shows.
    if (m_bUserInput && tree != nullptr && model != nullptr && !model->IsRestoringExpansions())
      tree->OnItemExpanding(model->RecordOfIndex(index));
  });
  connect(view, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    CDV_ControlTree* tree = m_pView->GetTree();
    CDVNS_TreeModel* model = m_pView->GetTreeModel();
    if (tree != nullptr && model != nullptr)
      tree->OnItemNotify(model->RecordOfIndex(index));
  });
  if (QItemSelectionModel* selection = view->selectionModel())
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { OnSelectionChanged(); });
}

CDVNS_VrimMyLibraryTreeNSView::~CDVNS_VrimMyLibraryTreeNSView() = default;

bool CDVNS_VrimMyLibraryTreeNSView::eventFilter(QObject* watched, QEvent* event)
{
  (void)watched;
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

#include "ui/native/CDVNS_ListView.h"

#include <QtCore/QItemSelectionModel>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

#include <cstdlib>
#include <vector>

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_DrawContextQt.h"
#include "ui/native/CDVNS_Native.h"

namespace {

// Draws the cells of progress bar columns as bars, the others as usual.
class CDVNS_ListViewBarDelegate : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    const QVariant progress = index.data(CDVNS_ListViewModel::kProgressRole);
    if (!progress.isValid())
    {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(2, 2, -2, -2);
    bar.state = option.state | QStyle::State_Horizontal;
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = progress.toInt();
    bar.text = index.data(Qt::DisplayRole).toString();
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
  }
};

}  // namespace

int CDVNS_ListViewModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() || !m_pControl ? 0 : static_cast<int>(m_pControl->GetItemCount());
}

int CDVNS_ListViewModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() || !m_pControl ? 0 : static_cast<int>(m_pControl->GetColumnCount());
}

QVariant CDVNS_ListViewModel::data(const QModelIndex& index, int role) const
{
  if (!m_pControl || !index.isValid())
    return {};
  if (role == Qt::DisplayRole)
    return QString::fromStdString(m_pControl->GetItemText(index.row(), index.column()));
  if (role == Qt::CheckStateRole && index.column() == 0 && m_pControl->HasTickBoxes())
    return m_pControl->GetTick(index.row()) ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::DecorationRole && index.column() == 0)
  {
    CDV_DrawContext* picture = m_pControl->GetRowImage(index.row());
    const QImage image = picture ? CDVNS_SurfaceImage(*picture) : QImage();
    if (image.isNull())
      return {};
    return image.copy();
  }
  if (role == kProgressRole)
  {
    const CDV_ListViewColumn* column = m_pControl->GetColumn(index.column());
    if (!column || (column->m_nFormat & kDV_ListColumnProgressBar) == 0)
      return {};
    const long value = std::strtol(m_pControl->GetItemText(index.row(), index.column()).c_str(), nullptr, 10);
    return static_cast<int>(value < 0 ? 0 : value > 100 ? 100 : value);
  }
  return {};
}

QVariant CDVNS_ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (!m_pControl || orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  const CDV_ListViewColumn* column = m_pControl->GetColumn(section);
  return column ? QString::fromStdString(column->m_strTitle) : QVariant();
}

Qt::ItemFlags CDVNS_ListViewModel::flags(const QModelIndex& index) const
{
  Qt::ItemFlags result = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == 0 && m_pControl && m_pControl->HasTickBoxes())
    result |= Qt::ItemIsUserCheckable;
  return result;
}

bool CDVNS_ListViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (!m_pControl || !m_pControl->HasTickBoxes() || !index.isValid() || index.column() != 0 ||
      role != Qt::CheckStateRole)
    return false;
  m_bStoringTick = true;
  const bool stored = m_pControl->SetTick(index.row(), value.toInt() == Qt::Checked);
  m_bStoringTick = false;
  if (stored)
    emit dataChanged(index, index, {Qt::CheckStateRole});
  return stored;
}

void CDVNS_ListViewModel::Reload()
{
  if (m_bStoringTick)
    return;
  beginResetModel();
  endResetModel();
}

CDVNS_ControlListView_Impl::CDVNS_ControlListView_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlListView_Impl::~CDVNS_ControlListView_Impl()
{
  if (auto* view = qobject_cast<QTreeView*>(AsWidget(GetView())); view && view->model() == m_pModel)
    view->setModel(nullptr);
  delete m_pModel;
}

bool CDVNS_ControlListView_Impl::AttachView(CDV_NativeView view)
{
  auto* tree = qobject_cast<QTreeView*>(AsWidget(view));
  auto* control = dynamic_cast<CDV_ControlListView*>(GetControl());
  if (!tree || !control || m_pModel || !BindView(view))
    return false;
  m_pModel = new CDVNS_ListViewModel(control);
  tree->setRootIsDecorated(false);
  tree->setModel(m_pModel);
  tree->setItemDelegate(new CDVNS_ListViewBarDelegate(tree));
  tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, tree, [this, tree] {
    if (m_bShowingSelection)
      return;
    auto* list = dynamic_cast<CDV_ControlListView*>(GetControl());
    if (!list)
      return;
    std::vector<int64_t> rows;
    for (const QModelIndex& index : tree->selectionModel()->selectedRows())
      rows.push_back(index.row());
    list->OnUserSelection(rows);
  });
  // A menu asked for over a row goes to the control with the point in the view.
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(tree, &QWidget::customContextMenuRequested, tree, [this, tree](const QPoint& at) {
    auto* list = dynamic_cast<CDV_ControlListView*>(GetControl());
    const QModelIndex index = tree->indexAt(at);
    if (!list || !index.isValid())
      return;
    const QPoint point = tree->viewport()->mapTo(tree, at);
    list->OnRowMenu(index.row(), point.x(), point.y());
  });
  return true;
}

void CDVNS_ControlListView_Impl::Reload()
{
  if (!m_pModel)
    return;
  m_bShowingSelection = true;
  m_pModel->Reload();
  m_bShowingSelection = false;
  ShowSelection();
}

void CDVNS_ControlListView_Impl::ShowSelection()
{
  auto* tree = qobject_cast<QTreeView*>(AsWidget(GetView()));
  auto* list = dynamic_cast<CDV_ControlListView*>(GetControl());
  if (!tree || !list || !m_pModel || tree->model() != m_pModel)
    return;
  m_bShowingSelection = true;
  QItemSelection selection;
  for (int64_t row : list->GetSelectedRows())
    selection.select(m_pModel->index(static_cast<int>(row), 0),
                     m_pModel->index(static_cast<int>(row), std::max(0, m_pModel->columnCount() - 1)));
  tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (!list->GetSelectedRows().empty())
    tree->scrollTo(m_pModel->index(static_cast<int>(list->GetSelectedRows().back()), 0));
  m_bShowingSelection = false;
}

void CDVNS_ControlListView_Impl::ApplyColumnWidths()
{
  auto* tree = qobject_cast<QTreeView*>(AsWidget(GetView()));
  auto* list = dynamic_cast<CDV_ControlListView*>(GetControl());
  if (!tree || !list)
    return;
  for (int64_t i = 0; i < list->GetColumnCount(); ++i)
    tree->setColumnWidth(static_cast<int>(i), static_cast<int>(list->GetColumn(i)->m_nWidth));
}

void RegisterListViewPeers()
{
  RegisterControlPeerClass(kDV_PeerClassListView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ControlListView_Impl(control);
  });
}

/*
 * Shows a window's widget tree in an outline, building it lazily: the model turns each row into a
 * node with a guarded widget pointer and asks the controller for that node's child widgets the
 * first time its rows are requested. Choosing a window or pressing refresh leads to
 * showViewsForCurrWindow, which resets the model so that nodes are built anew from the current
 * window. SetOutlets has to run before awakeFromNib, which wires up only the controls it finds
 * set. The current window and the three controls can be destroyed at any time, so their pointers
 * are guarded and tested before use.
 */
#include "ui/native/CDVNS_ViewInspector.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "ui/native/CDVNS_Native.h"

namespace {

constexpr const char* kWindowNumberProperty = "QxWindowNumber";
constexpr int kValueLength = 20;
constexpr int kFlashMilliseconds = 400;

QString RectText(const QRect& rect)
{
  return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// QxViewHierarchyModel
// ---------------------------------------------------------------------------------------------

QxViewHierarchyModel::QxViewHierarchyModel(QxViewHierarchyCtl* controller, QObject* parent)
    : QAbstractItemModel(parent), m_pController(controller), m_Root(std::make_unique<Node>())
{
  // An unloaded root would ask the controller for rows at the first rowCount; marked as loaded, it
  // keeps the outline empty until Reload.
  m_Root->loaded = true;
}

QxViewHierarchyModel::~QxViewHierarchyModel() = default;

void QxViewHierarchyModel::Reload()
{
  // Indexes carry raw Node pointers, and replacing the root frees the whole node tree, so the swap
  // has to sit inside a model reset that makes attached views drop the indexes they hold.
  beginResetModel();
  m_Root = std::make_unique<Node>();
  // Nothing is fetched here: the next rowCount or index call on the root loads the content view's
  // row.
  m_Root->loaded = false;
  endResetModel();
}

// Fills a node's children once. A widget added under an already loaded node gets no row until the
// next Reload, which keeps row numbers stable in between.
void QxViewHierarchyModel::Load(Node* node) const
{
  if (node->loaded)
    return;
  // Set before the early return below, so a node whose widget is gone is settled as childless and
  // not tried again.
  node->loaded = true;
  // The root has no widget: its one child is the content view.
  if (node != m_Root.get() && node->view.isNull())
    return;
  // For the root the pointer passed is null, which the controller answers with the content view
  // alone.
  const std::vector<QWidget*> children = m_pController->childrenForOutlineViewItem(node->view.data());
  int row = 0;
  for (QWidget* child : children) {
    auto entry = std::make_unique<Node>();
    entry->view = child;
    // The parent and the row number are stored so that parent() can build an index without
    // searching the siblings.
    entry->parent = node;
    entry->row = row++;
    node->children.push_back(std::move(entry));
  }
}

// An invalid index stands for the hidden root. The pointer in a valid one holds only until the
// next Reload.
QxViewHierarchyModel::Node* QxViewHierarchyModel::NodeOf(const QModelIndex& index) const
{
  if (!index.isValid())
    return m_Root.get();
  return static_cast<Node*>(index.internalPointer());
}

QWidget* QxViewHierarchyModel::ViewAt(const QModelIndex& index) const
{
  if (!index.isValid())
    return nullptr;
  return NodeOf(index)->view.data();
}

QModelIndex QxViewHierarchyModel::index(int row, int column, const QModelIndex& parent) const
{
  Node* node = NodeOf(parent);
  Load(node);
  if (row < 0 || column < 0 || column >= columnCount() || row >= static_cast<int>(node->children.size()))
    return QModelIndex();
  // All columns of a row share one node; only the column number in the index tells them apart.
  return createIndex(row, column, node->children[static_cast<size_t>(row)].get());
}

QModelIndex QxViewHierarchyModel::parent(const QModelIndex& child) const
{
  if (!child.isValid())
    return QModelIndex();
  Node* node = NodeOf(child);
  // The root is never shown, so the content view's row reports no parent. For deeper rows the
  // parent index is always in column 0, as Qt's views expect.
  if (node->parent == nullptr || node->parent == m_Root.get())
    return QModelIndex();
  return createIndex(node->parent->row, 0, node->parent);
}

int QxViewHierarchyModel::rowCount(const QModelIndex& parent) const
{
  if (parent.isValid() && parent.column() != 0)
    return 0;
  Node* node = NodeOf(parent);
  Load(node);
  return static_cast<int>(node->children.size());
}

int QxViewHierarchyModel::columnCount(const QModelIndex& parent) const
{
  (void)parent;
  return static_cast<int>(QxViewHierarchyCtl::ColumnIdentifiers().size());
}

bool QxViewHierarchyModel::hasChildren(const QModelIndex& parent) const
{
  if (!parent.isValid())
    return rowCount(parent) > 0;
  if (parent.column() != 0)
    return false;
  // Answered by the controller and not from the node, so drawing a row's expander creates no nodes
  // for its children.
  return m_pController->isItemExpandable(ViewAt(parent));
}

QVariant QxViewHierarchyModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid() || role != Qt::DisplayRole)
    return QVariant();
  QWidget* view = ViewAt(index);
  if (view == nullptr)
    return QString();
  return m_pController->objectValueForTableColumn(QxViewHierarchyCtl::ColumnIdentifiers().value(index.column()), view);
}

QVariant QxViewHierarchyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QVariant();
  return QxViewHierarchyCtl::ColumnIdentifiers().value(section);
}

// ---------------------------------------------------------------------------------------------
// QxViewHierarchyCtl
// ---------------------------------------------------------------------------------------------

QStringList QxViewHierarchyCtl::ColumnIdentifiers()
{
  // This list sets the column count, the order and the header texts, and its entries are the keys
  // compared in objectValueForTableColumn. A new entry without a branch there would show "unknown"
  // in its cells.
  return {QStringLiteral("class"), QStringLiteral("frame"), QStringLiteral("bounds")};
}

QxViewHierarchyCtl::QxViewHierarchyCtl(QObject* parent)
    : QObject(parent), m_pModel(new QxViewHierarchyModel(this, this)), m_nBeeps(0)
{
}

QxViewHierarchyCtl::~QxViewHierarchyCtl()
{
  // The model is a child of this object and is deleted after this body, so the view lets go of it
  // while it still exists. A different model installed on the view meanwhile is left in place.
  if (m_outlineView != nullptr && m_outlineView->model() == m_pModel)
    m_outlineView->setModel(nullptr);
}

void QxViewHierarchyCtl::SetOutlets(QComboBox* windowPopup, QAbstractButton* refreshBtn, QTreeView* outlineView)
{
  m_windowPopup = windowPopup;
  m_refreshBtn = refreshBtn;
  m_outlineView = outlineView;
}

// Meant to be called once: connections to lambdas are not merged, so after a second call one click
// would run its handler twice.
void QxViewHierarchyCtl::awakeFromNib()
{
  if (m_windowPopup != nullptr) {
    m_windowPopup->installEventFilter(this);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // refreshWindowList can rebuild the list without switching windows.
    connect(m_windowPopup, &QComboBox::activated, this, [this](int) { windowListPopupAction(); });
  }
  if (m_refreshBtn != nullptr)
    connect(m_refreshBtn, &QAbstractButton::clicked, this, [this] { refreshBtnAction(); });
  if (m_outlineView != nullptr) {
    m_outlineView->setModel(m_pModel);
    m_outlineView->setSelectionMode(QAbstractItemView::NoSelection);
    // With selection turned off there is no selection change to listen for, so the press itself
    // starts the flash.
    connect(m_outlineView, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { shouldSelectItem(m_pModel->ViewAt(index)); });
  }
}

bool QxViewHierarchyCtl::eventFilter(QObject* watched, QEvent* event)
{
  // A press or a key opens the pop-up: the list is brought up to date first.
  if (watched == m_windowPopup && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
    refreshWindowList();
  // The event is only observed, not consumed, so the pop-up still opens with the fresh list.
  return QObject::eventFilter(watched, event);
}

qint64 QxViewHierarchyCtl::WindowNumber(QWidget* window)
{
  // Numbers start at 1, which leaves 0 free to mean no window. The first widget asked about gets 1
  // and the next 2; asking about the first again returns 1 from its property.
  static qint64 next = 1;
  if (window == nullptr)
    return 0;
  bool ok = false;
  const qint64 number = window->property(kWindowNumberProperty).toLongLong(&ok);
  if (ok && number > 0)
    return number;
  window->setProperty(kWindowNumberProperty, QVariant::fromValue<qlonglong>(next));
  return next++;
}

std::vector<QWidget*> QxViewHierarchyCtl::ApplicationWindows()
{
  std::vector<QWidget*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = widget->windowType();
    // The drop-down list of a combo box is itself a top-level widget, and this test keeps such
    // passing ones out. Visibility is not tested, so hidden windows are listed.
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
      continue;
    windows.push_back(widget);
  }
  // A comparison may be what gives a new window its number; the number does not change afterwards,
  // so the ordering stays consistent during the sort.
  std::sort(windows.begin(), windows.end(),
            [](QWidget* a, QWidget* b) { return WindowNumber(a) < WindowNumber(b); });
  return windows;
}

void QxViewHierarchyCtl::refreshWindowList()
{
  if (m_windowPopup == nullptr)
    return;
  // Read before clear(), which discards the entries and their tags.
  const QVariant remembered = m_windowPopup->currentData();
  m_windowPopup->clear();
  for (QWidget* window : ApplicationWindows()) {
    const qint64 number = WindowNumber(window);
    m_windowPopup->addItem(window->windowTitle() + QLatin1Char(' ') + QString::number(number),
                           QVariant::fromValue<qlonglong>(number));
  }
  const int index = remembered.isValid() ? m_windowPopup->findData(remembered) : -1;
  // When number 3 was chosen and only windows 1 and 2 remain, the first entry becomes current; an
  // empty list gives -1.
  m_windowPopup->setCurrentIndex(index >= 0 ? index : (m_windowPopup->count() > 0 ? 0 : -1));
}

void QxViewHierarchyCtl::windowListPopupAction()
{
  if (m_windowPopup == nullptr)
    return;
  // An empty pop-up yields the number 0, which no window has, so the lookup returns null and
  // nothing changes.
  QWidget* window = windowWithWindowNum(m_windowPopup->currentData().toLongLong());
  if (window == nullptr)
    return;
  window->raise();
  window->activateWindow();
  // Has to be set before the reload, since the content view is derived from it.
  m_currWindow = window;
  showViewsForCurrWindow();
}

void QxViewHierarchyCtl::refreshBtnAction()
{
  if (m_currWindow != nullptr)
    showViewsForCurrWindow();
}

void QxViewHierarchyCtl::showViewsForCurrWindow()
{
  m_pModel->Reload();
  // The rowCount call also loads the root; it is 0 when there is no content view to expand.
  if (m_outlineView != nullptr && m_pModel->rowCount() > 0)
    m_outlineView->expand(m_pModel->index(0, 0));
}

QWidget* QxViewHierarchyCtl::currContentView() const
{
  return m_currWindow != nullptr ? ContentViewOf(m_currWindow) : nullptr;
}

std::vector<QWidget*> QxViewHierarchyCtl::childrenForOutlineViewItem(QWidget* item) const
{
  std::vector<QWidget*> children;
  QWidget* content = currContentView();
  if (content == nullptr)
    return children;
  if (item == nullptr) {
    children.push_back(content);
    return children;
  }
  // Qt's child list also holds layouts, actions and other plain objects. The widget test drops
  // them and makes the static cast valid. A dialog parented to the item counts as a child widget
  // and is listed too.
  for (QObject* child : item->children()) {
    if (child->isWidgetType())
      children.push_back(static_cast<QWidget*>(child));
  }
  return children;
}

int QxViewHierarchyCtl::numberOfChildrenOfItem(QWidget* item) const
{
  return static_cast<int>(childrenForOutlineViewItem(item).size());
}

bool QxViewHierarchyCtl::isItemExpandable(QWidget* item) const
{
  return numberOfChildrenOfItem(item) > 0;
}

QWidget* QxViewHierarchyCtl::childOfItem(int index, QWidget* item) const
{
  const std::vector<QWidget*> children = childrenForOutlineViewItem(item);
  if (index < 0 || index >= static_cast<int>(children.size()))
    return nullptr;
  return children[static_cast<size_t>(index)];
}

QString QxViewHierarchyCtl::objectValueForTableColumn(const QString& column, QWidget* item) const
{
  if (item == nullptr)
    return QString();
  if (column == QLatin1String("class")) {
    QString text = QString::fromLatin1(item->metaObject()->className());
    QString value;
    if (valueForView(item, value))
      text += QStringLiteral(" \"") + value + QLatin1Char('"');
    return text;
  }
  // The frame is relative to the parent and the bounds to the widget itself: an 80 by 24 button at
  // 10, 5 shows {{10, 5}, {80, 24}} and {{0, 0}, {80, 24}}.
  if (column == QLatin1String("frame"))
    return RectText(item->geometry());
  if (column == QLatin1String("bounds"))
    return RectText(item->rect());
  return QStringLiteral("unknown");
}

bool QxViewHierarchyCtl::shouldSelectItem(QWidget* item)
{
  flashView(item);
  return false;
}

bool QxViewHierarchyCtl::valueForView(QWidget* view, QString& value)
{
  if (view == nullptr)
    return false;
  // A widget of a recognised class has a value even when its text is empty, so a push button
  // without text shows as QPushButton "". For other classes the output argument is left untouched.
  bool found = true;
  if (auto* button = qobject_cast<QAbstractButton*>(view))
    value = button->text();
  else if (auto* box = qobject_cast<QGroupBox*>(view))
    value = box->title();
  else if (auto* field = qobject_cast<QLineEdit*>(view))
    value = field->text();
  else if (auto* label = qobject_cast<QLabel*>(view))
    value = label->text();
  else if (auto* combo = qobject_cast<QComboBox*>(view))
    value = combo->currentText();
  else if (auto* spin = qobject_cast<QAbstractSpinBox*>(view))
    value = spin->text();
  else
    found = false;
  if (found && value.size() > kValueLength)
    value.truncate(kValueLength);
  return found;
}

QWidget* QxViewHierarchyCtl::windowWithWindowNum(qint64 number)
{
  // Searching the live windows, instead of keeping pointers in the pop-up, means that a window
  // destroyed since the list was filled is simply not found.
  for (QWidget* window : ApplicationWindows()) {
    if (WindowNumber(window) == number)
      return window;
  }
  return nullptr;
}

void QxViewHierarchyCtl::flashView(QWidget* view)
{
  // A cover could not be seen on a hidden or zero-sized widget, so the beep answers the click
  // instead.
  if (view == nullptr || !view->isVisible() || view->width() <= 0 || view->height() <= 0) {
    ++m_nBeeps;
    QApplication::beep();
    return;
  }
  // As a child of the widget, the cover moves with it, is clipped to it and is deleted along with
  // it.
  auto* cover = new QWidget(view);
  cover->setObjectName(QStringLiteral("QxFlashCover"));
  // Clicks during the flash still reach the widget underneath.
  cover->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A plain child widget does not paint its background by default; without this the red would not
  // appear.
  cover->setAutoFillBackground(true);
  QPalette palette = cover->palette();
  palette.setColor(QPalette::Window, Qt::red);
  cover->setPalette(palette);
  cover->setGeometry(view->rect());
  cover->show();
  cover->raise();
  // Because the cover is the timer's context object, the deletion is dropped if the flashed widget
  // goes first and takes the cover with it.
  QTimer::singleShot(kFlashMilliseconds, cover, &QObject::deleteLater);
}

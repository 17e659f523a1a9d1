// The drop list's peer over a QComboBox that is not editable.
//
// Custom-drawn items carry a mark in their data; the list's item delegate has them drawn by
// their drop list (the draw callback or the item menu's DrawItem) with a painter moved to the
// item's top-left corner, the rectangle (0, 0, width, height) and the highlighted flag. They are
// as large as the item menu says. Choosing an item reaches the dialog through the action table
// (QComboBox::activated); selecting from code sends nothing.
#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <climits>

#include "ui/CDV_ControlDropList.h"
#include "ui/native/CDVNS_DrawContextQt.h"
#include "ui/native/CDVNS_Native.h"

namespace {

// The data role that marks custom-drawn items.
constexpr int kCustomItemRole = Qt::UserRole + 0x4356;

int ToComboInt(int64_t value)
{
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

QComboBox* ComboOfDropPeer(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<QComboBox*>(AsWidget(peer->GetView()));
}

// Draws the custom items of a drop list through the list; other items as usual.
class DropListItemDelegate : public QStyledItemDelegate
{
public:
  DropListItemDelegate(QComboBox* combo) : QStyledItemDelegate(combo), m_pCombo(combo) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    CDV_ControlDropList* list = ListOfCustomItem(index);
    if (list == nullptr) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const bool highlighted = (option.state & QStyle::State_Selected) != 0;
    if (highlighted)
      painter->fillRect(option.rect, option.palette.highlight());
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setClipRect(QRect(0, 0, option.rect.width(), option.rect.height()));
    CDV_Menu::MENU_ITEM_DRAW_INFO info;
    info.m_pContext = AsGraphicsContext(painter);
    info.m_nIndex = index.row();
    info.m_nRight = option.rect.width();
    info.m_nBottom = option.rect.height();
    info.m_bHighlighted = highlighted ? 1 : 0;
    list->DrawCustomItem(&info);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    CDV_ControlDropList* list = ListOfCustomItem(index);
    if (list == nullptr)
      return QStyledItemDelegate::sizeHint(option, index);
    int64_t width = 0;
    int64_t height = 0;
    list->GetCustomItemSize(width, height);
    return QSize(ToComboInt(std::max<int64_t>(width, 1)), ToComboInt(std::max<int64_t>(height, 1)));
  }

private:
  // The drop list of a custom item, while the list is bound to the combo box; null otherwise.
  CDV_ControlDropList* ListOfCustomItem(const QModelIndex& index) const
  {
    if (!index.data(kCustomItemRole).toBool())
      return nullptr;
    return dynamic_cast<CDV_ControlDropList*>(ControlOfView(m_pCombo));
  }

  QComboBox* m_pCombo;
};

// Removes the (first) item with the title, as a pop-up list does before it adds one.
void RemoveItemTitled(QComboBox* combo, const QString& title)
{
  for (int i = 0; i < combo->count(); ++i) {
    if (combo->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
      continue;
    if (combo->itemText(i) == title) {
      combo->removeItem(i);
      return;
    }
  }
}

}  // namespace

CDVNS_ControlDropList_Impl::CDVNS_ControlDropList_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlDropList_Impl::~CDVNS_ControlDropList_Impl() = default;

bool CDVNS_ControlDropList_Impl::AttachView(CDV_NativeView view)
{
  auto* combo = qobject_cast<QComboBox*>(AsWidget(view));
  if (combo == nullptr || combo->isEditable() || !BindView(view))
    return false;
  if (dynamic_cast<DropListItemDelegate*>(combo->itemDelegate()) == nullptr)
    combo->setItemDelegate(new DropListItemDelegate(combo));
  return true;
}

int64_t CDVNS_ControlDropList_Impl::GetItemCount()
{
  QComboBox* combo = ComboOfDropPeer(this);
  return combo != nullptr ? combo->count() : 0;
}

void CDVNS_ControlDropList_Impl::SelectItem(int64_t index)
{
  if (QComboBox* combo = ComboOfDropPeer(this))
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? static_cast<int>(index) : -1);
}

int64_t CDVNS_ControlDropList_Impl::GetSelectedItem(CDV_String* title)
{
  QComboBox* combo = ComboOfDropPeer(this);
  if (combo == nullptr)
    return -1;
  const int index = combo->currentIndex();
  if (index >= 0 && title != nullptr) {
    const QByteArray utf8 = combo->itemText(index).toUtf8();
    title->Assign(utf8.constData(), static_cast<size_t>(utf8.size()));
  }
  return index;
}

void CDVNS_ControlDropList_Impl::AddItem(const char* title)
{
  InsertItem(title, INT64_MAX);
}

void CDVNS_ControlDropList_Impl::AddImageItem(const CDV_CGImageRef& image, const char* keyTitle, const char* displayTitle)
{
  QComboBox* combo = ComboOfDropPeer(this);
  if (combo == nullptr)
    return;
  AddItem(keyTitle);
  const int last = combo->count() - 1;
  const QImage pixels = CDVNS_ImageOf(image);
  if (last >= 0 && !pixels.isNull()) {
    combo->setItemIcon(last, QIcon(QPixmap::fromImage(pixels)));
    // Images show at their natural size.
    combo->setIconSize(combo->iconSize().expandedTo(pixels.size()));
  }
  if (last >= 0)
    combo->setItemText(last, QString::fromUtf8(displayTitle != nullptr ? displayTitle : " "));
}

void CDVNS_ControlDropList_Impl::AddSeparator()
{
  if (QComboBox* combo = ComboOfDropPeer(this))
    combo->insertSeparator(combo->count());
}

void CDVNS_ControlDropList_Impl::RemoveItem(int64_t index)
{
  QComboBox* combo = ComboOfDropPeer(this);
  if (combo != nullptr && index >= 0 && index < combo->count())
    combo->removeItem(static_cast<int>(index));
}

void CDVNS_ControlDropList_Impl::RemoveAllItems()
{
  if (QComboBox* combo = ComboOfDropPeer(this))
    combo->clear();
}

void CDVNS_ControlDropList_Impl::InsertItem(const char* title, int64_t index)
{
  QComboBox* combo = ComboOfDropPeer(this);
  if (combo == nullptr)
    return;
  const QString text = QString::fromUtf8(title != nullptr ? title : "");
  RemoveItemTitled(combo, text);
  const int at = static_cast<int>(std::clamp<int64_t>(index, 0, combo->count()));
  combo->insertItem(at, text);
}

void CDVNS_ControlDropList_Impl::AddCustomItem(const char* title)
{
  QComboBox* combo = ComboOfDropPeer(this);
  if (combo == nullptr)
    return;
  combo->addItem(QString::fromUtf8(title != nullptr ? title : ""));
  combo->setItemData(combo->count() - 1, true, kCustomItemRole);
}

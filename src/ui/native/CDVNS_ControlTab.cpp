// The tab control's peer over QTabWidget.
//
// A page is a holder widget with the child dialog's view inside at (0, 0), at the view's own
// size (a tab widget would otherwise stretch its pages). Removing a page lets the view go first:
// it belongs to its dialog.
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"

namespace {

constexpr const char* kTabPageHolderName = "dvTabPageHolder";

QTabWidget* TabsOfPeer(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<QTabWidget*>(AsWidget(peer->GetView()));
}

// The root view of a child dialog (loading it), or null.
QWidget* PageViewOf(CDV_Dialog* page)
{
  if (page == nullptr || page->GetPeer() == nullptr || page->GetPeer()->GetController() == nullptr)
    return nullptr;
  return page->GetPeer()->GetController()->GetRootView();
}

// Inserts a holder of the page's view at the index (appended past the end) and selects it.
int64_t InsertTabPage(QTabWidget* tabs, int index, const char* label, CDV_Dialog* page)
{
  QWidget* view = PageViewOf(page);
  if (view == nullptr)
    return tabs->count();
  auto* holder = new QWidget;
  holder->setObjectName(QString::fromLatin1(kTabPageHolderName));
  const QSize size = view->size();
  view->setParent(holder);
  view->setGeometry(0, 0, size.width(), size.height());
  view->show();
  const int at = tabs->insertTab(index, holder, QString::fromUtf8(label != nullptr ? label : ""));
  tabs->setCurrentIndex(at);
  return tabs->count();
}

}  // namespace

CDVNS_ControlTab_Impl::CDVNS_ControlTab_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlTab_Impl::~CDVNS_ControlTab_Impl() = default;

bool CDVNS_ControlTab_Impl::AttachView(CDV_NativeView view)
{
  if (qobject_cast<QTabWidget*>(AsWidget(view)) == nullptr)
    return false;
  return BindView(view);
}

int64_t CDVNS_ControlTab_Impl::AddPage(const char* label, CDV_Dialog* page)
{
  QTabWidget* tabs = TabsOfPeer(this);
  return tabs != nullptr ? InsertTabPage(tabs, tabs->count(), label, page) : 0;
}

int64_t CDVNS_ControlTab_Impl::InsertPage(int64_t index, const char* label, CDV_Dialog* page)
{
  QTabWidget* tabs = TabsOfPeer(this);
  if (tabs == nullptr)
    return 0;
  const int at = index < 0 || index > tabs->count() ? tabs->count() : static_cast<int>(index);
  return InsertTabPage(tabs, at, label, page);
}

void CDVNS_ControlTab_Impl::SelectPage(int64_t index)
{
  QTabWidget* tabs = TabsOfPeer(this);
  if (tabs != nullptr && index >= 0 && index < tabs->count())
    tabs->setCurrentIndex(static_cast<int>(index));
}

bool CDVNS_ControlTab_Impl::RemovePage(int64_t index)
{
  QTabWidget* tabs = TabsOfPeer(this);
  if (tabs == nullptr || index < 0 || index >= tabs->count())
    return false;
  QWidget* page = tabs->widget(static_cast<int>(index));
  tabs->removeTab(static_cast<int>(index));
  if (page != nullptr && page->objectName() == QLatin1String(kTabPageHolderName)) {
    // The dialog's view leaves with its dialog, not with the page.
    for (QWidget* view : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      view->hide();
      view->setParent(nullptr);
    }
    delete page;
  }
  return true;
}

int64_t CDVNS_ControlTab_Impl::GetPageCount()
{
  QTabWidget* tabs = TabsOfPeer(this);
  return tabs != nullptr ? tabs->count() : 0;
}

void CDVNS_ControlTab_Impl::RemoveAllPages()
{
  QTabWidget* tabs = TabsOfPeer(this);
  while (tabs != nullptr && tabs->count() > 0) {
    RemovePage(0);
    tabs = TabsOfPeer(this);
  }
}

int64_t CDVNS_ControlTab_Impl::GetSelectedPage()
{
  QTabWidget* tabs = TabsOfPeer(this);
  return tabs != nullptr ? tabs->currentIndex() : -1;
}

// The page view's peer over QTextBrowser: local files only, links followed inside the view,
// nothing handed to outside programs and no scripts.
#include <QtCore/QUrl>
#include <QtWidgets/QTextBrowser>

#include "ui/CDV_ControlWebBrowser.h"
#include "ui/native/CDVNS_Native.h"

namespace {
QTextBrowser* Browser(CDV_NativeView view) { return qobject_cast<QTextBrowser*>(AsWidget(view)); }
}  // namespace

bool CDVNS_ControlWebBrowser_Impl::AttachView(CDV_NativeView view)
{
  QTextBrowser* browser = Browser(view);
  if (browser == nullptr)
    return false;
  browser->setOpenExternalLinks(false);
  browser->setOpenLinks(true);
  return BindView(view);
}

bool CDVNS_ControlWebBrowser_Impl::LoadFile(const char* path)
{
  QTextBrowser* browser = Browser(GetView());
  if (browser == nullptr || path == nullptr || *path == '\0')
    return false;
  const QUrl url = QUrl::fromLocalFile(QString::fromUtf8(path));
  // The same file again is read anew.
  if (browser->source() == url)
    browser->reload();
  else
    browser->setSource(url);
  return true;
}

bool CDVNS_ControlWebBrowser_Impl::GoBack()
{
  QTextBrowser* browser = Browser(GetView());
  if (browser == nullptr || !browser->isBackwardAvailable())
    return false;
  browser->backward();
  return true;
}

bool CDVNS_ControlWebBrowser_Impl::GoForward()
{
  QTextBrowser* browser = Browser(GetView());
  if (browser == nullptr || !browser->isForwardAvailable())
    return false;
  browser->forward();
  return true;
}

std::string CDVNS_ControlWebBrowser_Impl::GetCurrentFile()
{
  QTextBrowser* browser = Browser(GetView());
  if (browser == nullptr || !browser->source().isLocalFile())
    return std::string();
  return browser->source().toLocalFile().toStdString();
}

bool CDVNS_ControlWebBrowser_Impl::LoadAddress(const char* address, const std::string& postData)
{
  // The local page view fetches nothing from the network.
  (void)address, (void)postData;
  return false;
}

bool CDVNS_ControlWebBrowser_Impl::Reload()
{
  QTextBrowser* browser = Browser(GetView());
  if (browser == nullptr || browser->source().isEmpty())
    return false;
  browser->reload();
  return true;
}

// The page view's peer over QTextBrowser: local files only and no scripts. Links are followed
// inside the view; a view whose layout sets the property "externalLinks" keeps to the folder of
// the page it shows: a link to a file outside that folder, or to a web address, goes to the
// desktop (the user's browser or the file's program) instead.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtWidgets/QTextBrowser>

#include "foundation/CDV_Platform.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/native/CDVNS_Native.h"

namespace {
QTextBrowser* Browser(CDV_NativeView view) { return qobject_cast<QTextBrowser*>(AsWidget(view)); }

constexpr const char* kExternalLinksProperty = "externalLinks";
// The folder the view keeps to: the one of the first page it showed.
constexpr const char* kPageFolderProperty = "vrimPageFolder";

bool IsInsideFolder(const QString& folder, const QString& file)
{
  if (folder.isEmpty())
    return false;
  const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
  const QString canonicalFile = QFileInfo(file).canonicalFilePath();
  if (canonicalFolder.isEmpty() || canonicalFile.isEmpty())
    return false;
  return canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

// A link of a view that keeps to its folder.
void FollowLink(QTextBrowser* browser, const QUrl& link)
{
  const QUrl target = browser->source().resolved(link);
  if (target.isLocalFile() || target.scheme().isEmpty()) {
    const QString file = target.toLocalFile();
    if (IsInsideFolder(browser->property(kPageFolderProperty).toString(), file)) {
      browser->setSource(target);
      return;
    }
    GetDesktopServices().OpenFile(file.toUtf8().constData());
    return;
  }
  // Web addresses only: other schemes are refused by the desktop services.
  GetDesktopServices().OpenUrl(target.toString().toUtf8().constData());
}
}  // namespace

bool CDVNS_ControlWebBrowser_Impl::AttachView(CDV_NativeView view)
{
  QTextBrowser* browser = Browser(view);
  if (browser == nullptr)
    return false;
  browser->setOpenExternalLinks(false);
  const bool external = browser->property(kExternalLinksProperty).toBool();
  browser->setOpenLinks(!external);
  if (external)
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                     [browser](const QUrl& link) { FollowLink(browser, link); });
  return BindView(view);
}

bool CDVNS_ControlWebBrowser_Impl::LoadFile(const char* path)
{
  QTextBrowser* browser = Browser(GetView());
  if (browser == nullptr || path == nullptr || *path == '\0')
    return false;
  // A fragment after the file ("page.html#part") is the place on the page to show.
  QString file = QString::fromUtf8(path);
  QString fragment;
  const qsizetype hash = file.indexOf(QLatin1Char('#'));
  if (hash > 0 && !QFileInfo::exists(file)) {
    fragment = file.mid(hash + 1);
    file.truncate(hash);
  }
  QUrl url = QUrl::fromLocalFile(file);
  if (!fragment.isEmpty())
    url.setFragment(fragment);
  if (browser->property(kExternalLinksProperty).toBool() && browser->property(kPageFolderProperty).isNull())
    browser->setProperty(kPageFolderProperty, QFileInfo(file).absolutePath());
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

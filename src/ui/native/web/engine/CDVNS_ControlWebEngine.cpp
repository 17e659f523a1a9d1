// The page view's peer over the web engine, for the online store. The view gets a private
// profile of its own (nothing is kept on disk between runs); answers are shown or saved as the
// control decides, and links that ask for a new window are offered to the control first.
#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWebEngineCore/QWebEngineDownloadRequest>
#include <QtWebEngineCore/QWebEngineHistory>
#include <QtWebEngineCore/QWebEngineHttpRequest>
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWebEngineCore/QWebEngineProfile>
#include <QtWebEngineWidgets/QWebEngineView>
#include <QtWidgets/QVBoxLayout>

#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/web/CDVNS_WebEngine.h"

namespace {

CDV_ControlWebBrowser* BrowserControl(CDV_Control* control)
{
  return dynamic_cast<CDV_ControlWebBrowser*>(control);
}

// The page a new-window link opens into: it never shows anything; its first address goes to
// the control, or into the store view when the control leaves it to the view.
class CDVNS_NewWindowCatcher : public QWebEnginePage
{
public:
  CDVNS_NewWindowCatcher(QWebEngineProfile* profile, QWebEngineView* view, CDV_Control* control, QObject* peerAlive)
      : QWebEnginePage(profile, view), m_pView(view), m_pControl(control), m_pPeerAlive(peerAlive)
  {
  }

protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
  {
    (void)type, (void)isMainFrame;
    if (!m_bDone)
    {
      m_bDone = true;
      const QByteArray address = url.toString().toUtf8();
      CDV_ControlWebBrowser* control = m_pPeerAlive != nullptr ? BrowserControl(m_pControl) : nullptr;
      const bool handled = control != nullptr && control->OpenNewWindow("_blank", address.constData());
      if (!handled && m_pView != nullptr)
        m_pView->load(url);
      deleteLater();
    }
    return false;
  }

private:
  QPointer<QWebEngineView> m_pView;
  CDV_Control* m_pControl;
  QPointer<QObject> m_pPeerAlive;  // gone with the peer (and then the control is not asked)
  bool m_bDone = false;
};

class CDVNS_StorePage : public QWebEnginePage
{
public:
  CDVNS_StorePage(QWebEngineProfile* profile, QWebEngineView* view, CDV_Control* control, QObject* peerAlive)
      : QWebEnginePage(profile, view), m_pView(view), m_pControl(control), m_pPeerAlive(peerAlive)
  {
  }

protected:
  QWebEnginePage* createWindow(WebWindowType type) override
  {
    (void)type;
    return new CDVNS_NewWindowCatcher(profile(), m_pView, m_pControl, m_pPeerAlive);
  }

private:
  QPointer<QWebEngineView> m_pView;
  CDV_Control* m_pControl;
  QPointer<QObject> m_pPeerAlive;
};

}  // namespace

class CDVNS_ControlWebEngine_Impl : public CDVNS_ControlWebBrowser_Impl
{
public:
  explicit CDVNS_ControlWebEngine_Impl(CDV_Control* control) : CDVNS_ControlWebBrowser_Impl(control) {}
  // The view's signals reach the control through connections made in the peer's own context
  // object, so they end with the peer: a view or download that outlives its control tells nobody.
  ~CDVNS_ControlWebEngine_Impl() override = default;

  // Takes a web view of the layout, or a plain placeholder view that it fills with one.
  bool AttachView(CDV_NativeView view) override
  {
    QWidget* widget = AsWidget(view);
    if (widget == nullptr)
      return false;
    auto* web = qobject_cast<QWebEngineView*>(widget);
    if (web == nullptr)
    {
      if (widget->metaObject() != &QWidget::staticMetaObject || !widget->children().isEmpty())
        return false;
      web = new QWebEngineView(widget);
      auto* layout = new QVBoxLayout(widget);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addWidget(web);
    }
    // The profile must outlive the page inside the view: it belongs to the view's parent, which
    // deletes its children (the view first) in the order they were made.
    QObject* profileOwner = web->parent() != nullptr ? web->parent() : static_cast<QObject*>(web);
    auto* profile = new QWebEngineProfile(profileOwner);
    web->setPage(new CDVNS_StorePage(profile, web, m_pControl, &m_Connections));
    CDV_Control* control = m_pControl;
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, &m_Connections,
                     [this, control](QWebEngineDownloadRequest* download) { OnDownloadRequested(control, download); });
    m_pWeb = web;
    return BindView(view);
  }

  bool LoadFile(const char* path) override
  {
    if (m_pWeb == nullptr || path == nullptr || *path == '\0')
      return false;
    m_pWeb->load(QUrl::fromLocalFile(QString::fromUtf8(path)));
    return true;
  }

  bool LoadAddress(const char* address, const std::string& postData) override
  {
    if (m_pWeb == nullptr || address == nullptr)
      return false;
    const QUrl url(QString::fromUtf8(address));
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
      return false;
    if (postData.empty())
    {
      m_pWeb->load(url);
      return true;
    }
    QWebEngineHttpRequest request(url, QWebEngineHttpRequest::Post);
    request.setHeader("Content-Type", "application/x-www-form-urlencoded");
    request.setPostData(QByteArray(postData.data(), static_cast<qsizetype>(postData.size())));
    m_pWeb->load(request);
    return true;
  }

  bool GoBack() override
  {
    if (m_pWeb == nullptr || !m_pWeb->history()->canGoBack())
      return false;
    m_pWeb->back();
    return true;
  }

  bool GoForward() override
  {
    if (m_pWeb == nullptr || !m_pWeb->history()->canGoForward())
      return false;
    m_pWeb->forward();
    return true;
  }

  bool Reload() override
  {
    if (m_pWeb == nullptr || m_pWeb->url().isEmpty())
      return false;
    m_pWeb->reload();
    return true;
  }

  // The address shown now (a local file's path for a file).
  std::string GetCurrentFile() override
  {
    if (m_pWeb == nullptr)
      return std::string();
    const QUrl url = m_pWeb->url();
    return (url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString();
  }

private:
  void OnDownloadRequested(CDV_Control* owner, QWebEngineDownloadRequest* download)
  {
    CDV_ControlWebBrowser* control = BrowserControl(owner);
    const QByteArray mime = download->mimeType().toUtf8();
    if (control == nullptr || !control->ShouldDownloadMimeType(mime.constData()))
    {
      download->cancel();
      return;
    }
    const QByteArray suggested = download->suggestedFileName().toUtf8();
    CDV_Path target;
    if (!control->DownloadStarted(download, suggested.constData(), target))
    {
      download->cancel();
      return;
    }
    const QFileInfo file(QString::fromStdString(target.GetPathString()));
    download->setDownloadDirectory(file.absolutePath());
    download->setDownloadFileName(file.fileName());
    QObject::connect(download, &QWebEngineDownloadRequest::stateChanged, &m_Connections,
                     [control, download](QWebEngineDownloadRequest::DownloadState state) {
                       const bool done = state == QWebEngineDownloadRequest::DownloadCompleted;
                       if (!done && state != QWebEngineDownloadRequest::DownloadCancelled &&
                           state != QWebEngineDownloadRequest::DownloadInterrupted)
                         return;
                       // Where the file went (the engine may have chosen another name beside an
                       // older file of the same name).
                       const QString made = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
                       control->DestinationCreated(download, CDV_Path(made.toStdString().c_str()));
                       if (done)
                         control->DownloadFinished(download);
                       else
                         control->DownloadFailed(download);
                     });
    download->accept();
  }

  QObject m_Connections;
  QPointer<QWebEngineView> m_pWeb;
};

bool RegisterWebEngineControlPeer()
{
  return RegisterControlPeerClass(kDV_PeerClassWebEngine,
                                  [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_ControlWebEngine_Impl(control); });
}

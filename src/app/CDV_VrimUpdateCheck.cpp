/*
 * Asks the update server for its latest version and shows the outcome. StartUpdateCheck takes the
 * server address on the calling thread, runs the blocking query on a detached worker and queues
 * the answer back to the application's thread. The answer then goes to ShowUpdateAnswer, which
 * picks a message or the dialog with the link to the updates page. The version record carries both
 * the current and the latest numbers along this path.
 */
#include "app/CDV_VrimUpdateCheck.h"
#include "app/internal/CDV_XAppSplashScreen.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <cstdlib>
#include <string>
#include <thread>

#include "foundation/CDV_InternetHttp.h"
#include "foundation/CDV_Url.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The leading decimal digits of the text as a number (0 without any).
int64_t LeadingNumber(const std::string& text)
{
  int64_t value = 0;
  for (char c : text)
  {
    if (c < '0' || c > '9')
      break;
    value = value * 10 + (c - '0');
    // Ends long digit runs before they can overflow: the largest value that can come out is
    // 10000000009, well inside 64 bits.
    if (value > 1000000000)
      break;
  }
  return value;
}

// The query against the given server (read on the main thread: the settings are not shared
// with the worker).
bool QueryLatestVersionAt(const std::string& server, CDV_VrimVersionQuery& query, int64_t productCode,
                          int64_t currentMajor, int64_t currentMinor)
{
  // The server itself must be reachable: nothing else is contacted.
  if (server.empty() || !CheckInternetConnection(server.c_str()))
    return false;
  // Cleared only once the server was reached, so a later failure leaves 0.0 as the latest version
  // and not an earlier answer.
  query.m_nLatestMajor = 0;
  query.m_nLatestMinor = 0;
  query.m_nCurrentMajor = currentMajor;
  query.m_nCurrentMinor = currentMinor;
  // Product code 1358 is sent as 1358 + 5762 = 7120.
  query.m_sUrl = server + "/swupdate/swvers.php?pcd=" + std::to_string(productCode + 5762);
  CDV_Url request(query.m_sUrl.c_str(), CDV_Url::kMethodGet);
  request.SetLimits(10, 4096);
  // An error page (status 400 and above) is no answer.
  if (!request.SendRequest(true) || request.GetStatusCode() >= 400)
    return false;
  const std::string body(reinterpret_cast<const char*>(request.GetResponse() ? request.GetResponse() : nullptr),
                         request.GetResponse() ? request.GetResponseSize() : 0);
  return ReadVersionAnswer(body, query);
}

}  // namespace

bool ReadVersionAnswer(const std::string& body, CDV_VrimVersionQuery& query)
{
  const size_t dot = body.find('.');
  query.m_nLatestMajor = LeadingNumber(body.substr(0, dot));
  if (dot == std::string::npos)
    return false;
  const std::string rest = body.substr(dot + 1);
  // A third part is cut off and leading zeros do not count: "3.012.4" reads as major 3, minor 12.
  query.m_nLatestMinor = LeadingNumber(rest.substr(0, rest.find('.')));
  return true;
}

bool QueryLatestVersion(CDV_VrimVersionQuery& query, int64_t productCode, int64_t currentMajor, int64_t currentMinor)
{
  return QueryLatestVersionAt(GetOnlineServerAddress(EDV_OnlineServer::Update), query, productCode, currentMajor,
                              currentMinor);
}

bool IsUpdateAvailable(const CDV_VrimVersionQuery& query)
{
  // Current 5.10 against latest 5.12 is an update; against latest 6.0 it is not, because the major
  // versions differ.
  return query.m_nLatestMajor == query.m_nCurrentMajor && query.m_nCurrentMinor < query.m_nLatestMinor;
}

void StartUpdateCheck(QObject* context, std::function<void(EDV_UpdateAnswer, const CDV_VrimVersionQuery&)> done)
{
  // Goes null when the context is destroyed. A null context therefore means that "done" is never
  // called.
  QPointer<QObject> guard(context);
  // The capture copies the server address here, before the thread starts, so the worker does not
  // read the settings. Nothing waits for the detached thread.
  std::thread([guard, done = std::move(done), server = GetOnlineServerAddress(EDV_OnlineServer::Update)] {
    CDV_VrimVersionQuery query;
    const bool answered = QueryLatestVersionAt(server, query, kVrimUpdateProductCode, kVrimVersionMajor, kVrimVersionMinor);
    const EDV_UpdateAnswer answer = !answered                  ? EDV_UpdateAnswer::Failed
                                    : IsUpdateAvailable(query) ? EDV_UpdateAnswer::Available
                                                               : EDV_UpdateAnswer::Current;
    // With no application object left there is no thread to answer on, and the result is dropped.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
      return;
    // Back on the main thread, and only while the asking window lives.
    QMetaObject::invokeMethod(
        app,
        [guard, done, answer, query] {
          if (guard)
            done(answer, query);
        },
        Qt::QueuedConnection);
  }).detach();
}

void ShowUpdateAnswer(EDV_UpdateAnswer answer, void* owner)
{
  if (answer == EDV_UpdateAnswer::Failed)
  {
    ShowMessageBoxId(owner, 10000, 10011);
  }
  else if (answer == EDV_UpdateAnswer::Available)
  {
    CDV_VrimUpdateAvailableDialog dialog;
    dialog.DoModal(GetAppInstance(), kVrimUpdateAvailableController, owner, kVrimUpdateAvailableDialogId, nullptr);
  }
  else
  {
    CDV_MessageBox box(owner, kDV_MessageBoxOK | kDV_MessageBoxInformational, nullptr, nullptr);
    box.ShowId(10014, 10012);
  }
}

std::string GetUpdatesPageAddress()
{
  // A configured page wins; otherwise it is "/updates" under the update server. The result is
  // empty when neither address is set.
  const std::string& page = GetOnlineServerAddress(EDV_OnlineServer::UpdatesPage);
  if (!page.empty())
    return page;
  const std::string& server = GetOnlineServerAddress(EDV_OnlineServer::Update);
  return server.empty() ? std::string() : server + "/updates";
}

CDV_VrimUpdateAvailableDialog::CDV_VrimUpdateAvailableDialog() = default;

CDV_VrimUpdateAvailableDialog::~CDV_VrimUpdateAvailableDialog() = default;

bool CDV_VrimUpdateAvailableDialog::OnInitDialog()
{
  AttachControl(DV_FourCC("sLnk"), &m_linkUpdates);
  const std::string page = GetUpdatesPageAddress();
  m_linkUpdates.SetUrl(page.c_str());
  // Without an address the link keeps the text it already has.
  if (!page.empty())
    m_linkUpdates.SetNativeText(page.c_str(), true);
  return true;
}

int64_t CDV_VrimUpdateAvailableDialog::OnCommand(int64_t id, int64_t*)
{
  // Escape closes the window as OK does.
  if (id != kDV_EndOK && id != kDV_EndCancel)
    return 0;
  // The command id becomes the dialog's result; returning 1 marks the command as handled.
  EndDialog(id);
  return 1;
}

void DeclareUpdateWindows()
{
  DeclareNativeControllerClass(kVrimUpdateAvailableController, CDV_ControllerKind::Window);
}

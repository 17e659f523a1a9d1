// The update check: the version query to the installation's update server and the window that
// points to the updates page when a newer version exists. Nothing is downloaded or installed:
// the program is updated through the system's package manager.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/CDV_ControlStaticLink.h"
#include "ui/CDV_Dialog.h"

class QObject;

inline constexpr const char* kVrimUpdateAvailableController = "CDVNS_VrimUpdateAvailableWindowController";
inline constexpr int64_t kVrimUpdateAvailableDialogId = 2945;
// The product code of the query (sent plus 5762).
inline constexpr int64_t kVrimUpdateProductCode = 1358;

struct CDV_VrimVersionQuery
{
  int64_t m_nCurrentMajor = 0;
  int64_t m_nCurrentMinor = 0;
  int64_t m_nLatestMajor = 0;
  int64_t m_nLatestMinor = 0;
  std::string m_sUrl;
};

// Asks the update server (GET "<server>/swupdate/swvers.php?pcd=<code + 5762>") for the latest
// version "<major>.<minor>". First a connection to the server itself is tried; without one, or
// without an update server, the record is left untouched and the answer is false. False also
// for no answer, an answer with an error status and an answer without a "." (the latest version
// is then 0.0 or the major part only). Blocks: call it off the main thread.
bool QueryLatestVersion(CDV_VrimVersionQuery& query, int64_t productCode, int64_t currentMajor, int64_t currentMinor);
// Reads the server's answer "<major>.<minor>" into the latest version of the record (the
// leading digits of each part; a part without digits is 0); false, with the major part only,
// when the answer has no ".".
bool ReadVersionAnswer(const std::string& body, CDV_VrimVersionQuery& query);
// A newer minor version of the same major version.
bool IsUpdateAvailable(const CDV_VrimVersionQuery& query);

// What the check found.
enum class EDV_UpdateAnswer
{
  Failed,     // no answer: message 10011
  Available,  // the update-available window
  Current,    // message 10012
};

// Runs the query on a worker thread and calls `done` on the main thread with the answer, unless
// `context` was destroyed meanwhile. Answers at once.
void StartUpdateCheck(QObject* context, std::function<void(EDV_UpdateAnswer, const CDV_VrimVersionQuery&)> done);
// Shows the answer: the failure or up-to-date message, or the update-available window modally.
void ShowUpdateAnswer(EDV_UpdateAnswer answer, void* owner);

// The update-available window: a link to the updates page ("sLnk").
class CDV_VrimUpdateAvailableDialog : public CDV_Dialog
{
public:
  CDV_VrimUpdateAvailableDialog();
  ~CDV_VrimUpdateAvailableDialog() override;

  // Binds "sLnk" and points it at the updates page.
  bool OnInitDialog() override;
  // OK ends the window; other commands are ignored.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_ControlStaticLink m_linkUpdates;
};

// The updates page of the installation.
std::string GetUpdatesPageAddress();

void DeclareUpdateWindows();

// One running program per user. The first start listens on a local socket in the user's
// private runtime folder; a later start with files hands them over, one line per file
// ("open\t<absolute path>" or "import\t<absolute path>", then "end"), waits for "ok" and exits.
// The server accepts only peers of the same user; what it reads from them goes through
// CDV_VrimHandOverReader (lines of at most 4 KiB, at most 256 lines, absolute paths), and it hands
// each file to its handler from the event loop, after the request was read. A socket left by a
// crashed run (connection refused) is replaced.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/CDV_VrimHandOverReader.h"

class QLocalServer;
class QLocalSocket;

class CDVNS_VrimSingleInstance : public QObject
{
  Q_OBJECT

public:
  using Handler = std::function<void(const std::string& path, int64_t flags)>;

  explicit CDVNS_VrimSingleInstance(const QString& socketPath = DefaultSocketPath());
  ~CDVNS_VrimSingleInstance() override;

  // "$XDG_RUNTIME_DIR/vrim.sock" (the private temporary root when there is no runtime folder).
  static QString DefaultSocketPath();
  // The files of a command line: "--import" marks the file after it; relative paths are made
  // absolute.
  static std::vector<SDV_OpenRequest> ParseCommandLine(const std::vector<std::string>& arguments);
  // Sends the files to the running program; true when it acknowledged them.
  static bool HandOver(const QString& socketPath, const std::vector<SDV_OpenRequest>& files, int timeoutMs = 5000);

  // Starts listening (replacing a stale socket); false when the socket cannot be made.
  bool Listen();
  void SetHandler(Handler handler) { m_Handler = std::move(handler); }
  const QString& GetSocketPath() const { return m_sSocketPath; }

private:
  void OnNewConnection();
  void OnReadyRead(QLocalSocket* socket);

  QString m_sSocketPath;
  QLocalServer* m_pServer;
  Handler m_Handler;
  // What each connected peer has sent so far.
  std::map<QLocalSocket*, CDV_VrimHandOverReader> m_Readers;
};

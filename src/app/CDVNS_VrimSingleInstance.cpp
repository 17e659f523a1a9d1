#include "app/CDVNS_VrimSingleInstance.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QMetaObject>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include "foundation/CDV_TempFolder.h"

namespace {

// Whether the peer of a connected socket runs as this user.
bool PeerIsSameUser(QLocalSocket* socket)
{
  struct ucred credentials;
  socklen_t length = sizeof(credentials);
  const int fd = static_cast<int>(socket->socketDescriptor());
  if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
    return false;
  return credentials.uid == getuid();
}

}  // namespace

CDVNS_VrimSingleInstance::CDVNS_VrimSingleInstance(const QString& socketPath)
    : m_sSocketPath(socketPath), m_pServer(nullptr)
{
}

CDVNS_VrimSingleInstance::~CDVNS_VrimSingleInstance()
{
  if (m_pServer)
    m_pServer->close();
}

QString CDVNS_VrimSingleInstance::DefaultSocketPath()
{
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/')
    return QString::fromUtf8(runtime) + "/vrim.sock";
  std::string root;
  if (GetPrivateTempRoot(root))
    return QString::fromStdString(root) + "/vrim.sock";
  return {};
}

std::vector<SDV_OpenRequest> CDVNS_VrimSingleInstance::ParseCommandLine(const std::vector<std::string>& arguments)
{
  std::vector<SDV_OpenRequest> files;
  bool import = false;
  for (const std::string& argument : arguments)
  {
    if (argument == "--import")
    {
      import = true;
      continue;
    }
    if (argument.empty() || argument.rfind("-", 0) == 0)
      continue;
    SDV_OpenRequest request;
    // The name's bytes as the file system has them: a name that is no UTF-8 text (a Latin-1
    // name from an older disk) still names its file.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(argument, error);
    request.m_sPath = (error ? std::filesystem::path(argument) : absolute).lexically_normal().string();
    request.m_bImport = import;
    import = false;
    files.push_back(request);
  }
  return files;
}

bool CDVNS_VrimSingleInstance::HandOver(const QString& socketPath, const std::vector<SDV_OpenRequest>& files,
                                        int timeoutMs)
{
  if (socketPath.isEmpty())
    return false;
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(timeoutMs))
    return false;
  QByteArray message;
  for (const SDV_OpenRequest& file : files)
  {
    if (file.m_sPath.find('\n') != std::string::npos)
      continue;
    message += file.m_bImport ? "import\t" : "open\t";
    message += QByteArray::fromStdString(file.m_sPath);
    message += '\n';
  }
  message += "end\n";
  socket.write(message);
  if (!socket.waitForBytesWritten(timeoutMs))
    return false;
  QByteArray answer;
  while (!answer.contains('\n'))
  {
    if (!socket.waitForReadyRead(timeoutMs))
      return false;
    answer += socket.readAll();
    if (answer.size() > 64)
      return false;
  }
  return answer.startsWith("ok\n");
}

bool CDVNS_VrimSingleInstance::Listen()
{
  if (m_sSocketPath.isEmpty())
    return false;
  // A socket file that nobody answers on is left from a run that ended without removing it.
  {
    QLocalSocket probe;
    probe.connectToServer(m_sSocketPath);
    if (probe.waitForConnected(500))
      return false;  // another instance is listening
  }
  QLocalServer::removeServer(m_sSocketPath);
  m_pServer = new QLocalServer(this);
  m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
  connect(m_pServer, &QLocalServer::newConnection, this, [this] { OnNewConnection(); });
  return m_pServer->listen(m_sSocketPath);
}

void CDVNS_VrimSingleInstance::OnNewConnection()
{
  while (QLocalSocket* socket = m_pServer->nextPendingConnection())
  {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsSameUser(socket))
    {
      socket->abort();
      continue;
    }
    m_Readers[socket] = CDV_VrimHandOverReader();
    connect(socket, &QObject::destroyed, this, [this, socket] { m_Readers.erase(socket); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    if (socket->bytesAvailable() > 0)
      OnReadyRead(socket);
  }
}

void CDVNS_VrimSingleInstance::OnReadyRead(QLocalSocket* socket)
{
  auto reader = m_Readers.find(socket);
  if (reader == m_Readers.end())
    return;
  const QByteArray bytes = socket->readAll();
  std::vector<SDV_OpenRequest> requests;
  const CDV_VrimHandOverReader::EState state = reader->second.Take(bytes.constData(), static_cast<size_t>(bytes.size()), requests);
  // Each file is opened from the event loop, after this request is read and acknowledged:
  // opening may show a window (a damaged file, a question) and wait in it, and the starter
  // must have its "ok" by then, or it would start as a second program.
  for (const SDV_OpenRequest& request : requests)
  {
    const std::string path = request.m_sPath;
    const int64_t flags = request.m_bImport ? 1 : 0;
    QMetaObject::invokeMethod(
        this,
        [this, path, flags] {
          if (m_Handler)
            m_Handler(path, flags);
        },
        Qt::QueuedConnection);
  }
  if (state != CDV_VrimHandOverReader::EState::More)
    m_Readers.erase(reader);  // nothing more is read from this peer
  if (state == CDV_VrimHandOverReader::EState::Refused)
  {
    socket->abort();
  }
  else if (state == CDV_VrimHandOverReader::EState::End)
  {
    socket->write("ok\n");
    socket->flush();
    socket->disconnectFromServer();
  }
}

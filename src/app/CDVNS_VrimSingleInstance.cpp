#include "app/CDVNS_VrimSingleInstance.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <cstdlib>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include "foundation/CDV_TempFolder.h"

namespace {

constexpr const char* kLineCount = "vrimLines";
constexpr const char* kBuffer = "vrimBuffer";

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
    request.m_sPath = QFileInfo(QString::fromStdString(argument)).absoluteFilePath().toStdString();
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
    socket->setProperty(kLineCount, 0);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    if (socket->bytesAvailable() > 0)
      OnReadyRead(socket);
  }
}

void CDVNS_VrimSingleInstance::OnReadyRead(QLocalSocket* socket)
{
  QByteArray buffer = socket->property(kBuffer).toByteArray() + socket->readAll();
  int lines = socket->property(kLineCount).toInt();
  while (true)
  {
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0)
      break;
    const QByteArray line = buffer.left(end);
    buffer.remove(0, end + 1);
    if (static_cast<size_t>(line.size()) > kDV_MaxHandOverLine || static_cast<size_t>(++lines) > kDV_MaxHandOverLines)
    {
      socket->abort();
      return;
    }
    if (line == "end")
    {
      socket->write("ok\n");
      socket->flush();
      socket->disconnectFromServer();
      return;
    }
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0)
      continue;
    const QByteArray kind = line.left(tab);
    const std::string path = line.mid(tab + 1).toStdString();
    if (path.empty() || path[0] != '/' || (kind != "open" && kind != "import"))
      continue;
    // The file is opened from the event loop, after this request is read and acknowledged:
    // opening may show a window (a damaged file, a question) and wait in it, and the starter
    // must have its "ok" by then, or it would start as a second program.
    const int64_t flags = kind == "import" ? 1 : 0;
    QMetaObject::invokeMethod(
        this,
        [this, path, flags] {
          if (m_Handler)
            m_Handler(path, flags);
        },
        Qt::QueuedConnection);
  }
  if (static_cast<size_t>(buffer.size()) > kDV_MaxHandOverLine)
  {
    socket->abort();
    return;
  }
  socket->setProperty(kBuffer, buffer);
  socket->setProperty(kLineCount, lines);
}

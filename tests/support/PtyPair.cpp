#include "support/PtyPair.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

#include "support/TestSupport.h"

namespace vrimtest {

PtyPair::PtyPair()
{
  char name[256] = {};
  int slave = -1;
  if (openpty(&m_nMaster, &slave, name, nullptr, nullptr) != 0) {
    m_nMaster = -1;
    return;
  }
  m_SlavePath = name;
  // Keeping one slave descriptor open keeps the master readable after the transport closes.
  m_nSlaveKeep = slave;
}

PtyPair::~PtyPair()
{
  Close();
}

const std::string& PtyPair::LinkPath()
{
  if (m_LinkPath.empty() && m_nMaster >= 0)
  {
    m_pLinkFolder = std::make_unique<TempDir>();
    const std::string link = m_pLinkFolder->File("usb-Vrim_Test_Cutter-if00");
    if (symlink(m_SlavePath.c_str(), link.c_str()) == 0)
      m_LinkPath = link;
  }
  return m_LinkPath;
}

void PtyPair::Close()
{
  if (m_nSlaveKeep >= 0)
    close(m_nSlaveKeep);
  if (m_nMaster >= 0)
    close(m_nMaster);
  m_nSlaveKeep = m_nMaster = -1;
  if (!m_LinkPath.empty())
    unlink(m_LinkPath.c_str());
}

bool PtyPair::LeaveForTheNextReader(const std::string& bytes)
{
  if (m_nMaster < 0 || m_nSlaveKeep < 0)
    return false;
  termios raw{};
  if (tcgetattr(m_nSlaveKeep, &raw) != 0)
    return false;
  cfmakeraw(&raw);
  if (tcsetattr(m_nSlaveKeep, TCSANOW, &raw) != 0)
    return false;
  return write(m_nMaster, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

std::string PtyPair::ReadMaster(size_t count, int timeoutMs)
{
  std::string bytes;
  while (m_nMaster >= 0 && bytes.size() < count) {
    pollfd entry{m_nMaster, POLLIN, 0};
    if (poll(&entry, 1, bytes.empty() ? timeoutMs : 200) != 1)
      break;
    char chunk[4096];
    ssize_t got = read(m_nMaster, chunk, std::min(sizeof chunk, count - bytes.size()));
    if (got <= 0)
      break;
    bytes.append(chunk, size_t(got));
  }
  return bytes;
}

}  // namespace vrimtest

// A pseudo-terminal pair as a loopback serial peer: the slave's path is the "device" the program
// opens, the master plays the machine and reads what it was sent.
#pragma once

#include <memory>
#include <string>

namespace vrimtest {

class TempDir;

class PtyPair
{
public:
  PtyPair();
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool IsOpen() const { return m_nMaster >= 0; }
  const std::string& SlavePath() const { return m_SlavePath; }
  // A link to the slave in a folder of its own, named as /dev/serial/by-id names a machine's
  // line. Close() removes it with the line, and no other process can take its name again, as it
  // can take the slave's freed number: a test that opens a line after it went uses this name.
  const std::string& LinkPath();
  int Master() const { return m_nMaster; }
  // Reads what the master has (waiting at most `timeoutMs` for the first byte, then taking
  // what follows at once) until `count` bytes arrived or nothing more comes.
  std::string ReadMaster(size_t count, int timeoutMs = 2000);
  // Closes both ends: the slave's path goes away, as a machine's port does when it is unplugged.
  void Close();
  // Leaves the bytes in the line for whoever opens it next, as an earlier connection leaves
  // them (the line is made raw first, so that they come back unchanged and are not echoed).
  bool LeaveForTheNextReader(const std::string& bytes);

private:
  int m_nMaster = -1;
  int m_nSlaveKeep = -1;
  std::string m_SlavePath;
  std::unique_ptr<TempDir> m_pLinkFolder;
  std::string m_LinkPath;
};

}  // namespace vrimtest

// Process detection: which running processes are an instance of a program of the maker, and
// whether a process number still belongs to one. Process names come from /proc: the file name of
// the process's executable, else the first word of its command line.
//
// Each running instance keeps a folder named by its decimal process number in the private
// temporary root and holds an advisory lock on a file inside it for its whole run. A folder is
// removed as stale only when its number is not an instance of this program and its lock can be
// taken, so a number reused by another program never costs a live instance its folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A running instance found by process detection.
class CDV_VrimProcess
{
public:
  CDV_VrimProcess(int64_t processId, int64_t productCode) : m_nProcessId(processId), m_nProductCode(productCode) {}
  virtual ~CDV_VrimProcess() = default;

  int64_t m_nProcessId;
  int64_t m_nProductCode;
};

// This program's kind index (21) and its product code (28).
constexpr int64_t kDV_OwnProductKind = 21;
constexpr int64_t kDV_OwnProductCode = 28;

int64_t GetOwnProcessId();
int64_t GetOwnProductKind();
// The process name this program runs under ("vrim" unless set; tests set their own).
void SetOwnProcessName(const char* name);
std::string GetOwnProcessName();

// The product code of the kind when the name matches one of its names byte for byte; else 0.
int64_t MatchProductName(const char* processName, int64_t kind);
// The name of a running process; false when the system knows none or cannot tell.
bool GetProcessName(int64_t processId, std::string& name);
// 0 when there is no such process or no name; else MatchProductName of its name.
int64_t GetProcessProductCode(int64_t processId, int64_t kind);
// Appends a new record for each running process of the kind (the vector is not emptied); true.
bool ListRunningInstances(std::vector<CDV_VrimProcess*>& processes, int64_t kind);

// The name of the run lock's file inside the folder it locks.
inline constexpr const char* kDV_RunLockName = ".runlock";
// Holds the run lock of a folder (a file ".runlock" inside it) until the process ends; false
// when the lock cannot be made or another process holds it (true again for a folder this process
// has locked already).
bool LockRunFolder(const std::string& folder);
// Whether another process holds the folder's run lock.
bool IsRunFolderLocked(const std::string& folder);
// Removes, inside `root`, the folders of runs that have ended, other than `ownName`, whose run
// lock is free: a folder named by a non-zero decimal number whose process is not an instance of
// this program, and a folder "run-<process id>-<hex digits>" (any program of the libraries)
// whose process no longer runs. Symbolic links are removed, never followed, and nothing else is
// touched. The number of folders removed.
int RemoveStaleRunFolders(const std::string& root, const std::string& ownName);

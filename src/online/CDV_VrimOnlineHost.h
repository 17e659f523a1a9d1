// What the online services ask of the workspace that owns them. The workspace fills it at
// start-up; tests use fakes.
#pragma once

#include <cstdint>
#include <string>

class CDV_Path;
class CDV_VrimDownloadManager;
class CDV_VrimOnlineAccount;

class CDV_VrimOnlineHost
{
public:
  virtual ~CDV_VrimOnlineHost() = default;
  virtual std::string GetInstallationId() { return std::string(); }
  // Runs the sign-in dialog of an account kind modally; answers its last result: 0 signed in,
  // 1001 cancelled, otherwise the code of the last failed attempt.
  virtual int64_t RunLoginDialog(int accountKind) { (void)accountKind; return 1001; }
  virtual bool ShowDownloadWindow(int accountKind, unsigned flags)
  {
    (void)accountKind;
    (void)flags;
    return false;
  }
  // Opens a downloaded design or project as a document (never runs it).
  virtual bool OpenDownloadedFile(const CDV_Path& path) { (void)path; return false; }
  virtual bool OpenDownloadedProject(const CDV_Path& path) { (void)path; return false; }
  virtual bool InstallDownloadedFont(const CDV_Path& path) { (void)path; return false; }
  virtual bool AddDownloadedPattern(const CDV_Path& path) { (void)path; return false; }
  // The store advert's "Open the store" button.
  virtual void OnStoreAdvert() {}
  // The workspace's accounts and download managers (0 the first, 1 the second); null when it
  // has none.
  virtual CDV_VrimOnlineAccount* GetOnlineAccount(int index) { (void)index; return nullptr; }
  virtual CDV_VrimDownloadManager* GetDownloadManager(int index) { (void)index; return nullptr; }
  // The main window the online windows belong to (null for none).
  virtual void* GetMainWindow() { return nullptr; }
};

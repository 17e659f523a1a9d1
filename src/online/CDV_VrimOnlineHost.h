// What the online services ask of the workspace that owns them. The workspace fills it at
// start-up; tests use fakes.
#pragma once

#include <string>

class CDV_Path;

class CDV_VrimOnlineHost
{
public:
  virtual ~CDV_VrimOnlineHost() = default;
  virtual std::string GetInstallationId() { return std::string(); }
  // Shows the sign-in dialog of an account kind; true when the user signed in.
  virtual bool RunLoginDialog(int accountKind) { (void)accountKind; return false; }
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
};

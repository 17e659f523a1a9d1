// "Reveal": shows a library file in the desktop's file manager, selected in its folder.
//
// The request goes to the file manager over D-Bus (org.freedesktop.FileManager1.ShowItems) as a
// "file://" URL; no path ever passes through a shell or a command line. The bus call is behind
// this interface so that tests can stand in for the bus.
#pragma once

#include <string>
#include <vector>

class CDV_Path;

class CDV_VrimRevealService
{
public:
  virtual ~CDV_VrimRevealService() = default;
  // Asks the file manager to show the items (URLs) selected; whether the request was taken.
  virtual bool ShowItems(const std::vector<std::string>& urls, const std::string& startupId) = 0;
};

// The service in use (not owned); null until one is installed, then revealing does nothing.
void SetRevealService(CDV_VrimRevealService* service);
CDV_VrimRevealService* GetRevealService();

// Shows the file or folder at the absolute path selected in the file manager. False, with nothing
// asked, for an empty or relative path, a path with no entry on disk, or without a service.
bool RevealInFileManager(const CDV_Path& path);

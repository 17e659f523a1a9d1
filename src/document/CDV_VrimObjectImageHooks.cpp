/*
 * Keeps the image hook registry and the assets folder setting, and tells whether a path lies in
 * the program's temporary folder by comparing resolved real paths. The folder string is read and
 * written under a mutex, while folder creation and path checks run outside the lock.
 */
#include "document/CDV_VrimObjectImageHooks.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <mutex>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"

namespace
{
std::mutex g_assetsMutex;
std::string g_assetsFolder;   // empty: the default

std::string RealPathOf(const std::string& path)
{
  char buffer[PATH_MAX];
  // realpath fails for a path that does not exist; the empty result then counts as outside the
  // folder.
  if (!realpath(path.c_str(), buffer))
    return std::string();
  return buffer;
}

bool IsInsideProgramFolder(const std::string& path)
{
  std::string program;
  if (!GetProgramTempFolder(program))
    return false;
  const std::string root = RealPathOf(program);
  const std::string real = RealPathOf(path);
  if (root.empty() || real.empty())
    return false;
  // The slash test keeps /tmp/app2/x out when the root is /tmp/app, and the size test refuses the
  // root itself.
  return real.size() > root.size() + 1 && real.compare(0, root.size(), root) == 0 && real[root.size()] == '/';
}
}  // namespace

CDV_VrimImageHooks& GetImageHooks()
{
  static CDV_VrimImageHooks hooks;
  return hooks;
}

bool GetImageAssetsFolder(CDV_Path& out)
{
  std::string folder;
  {
    std::lock_guard<std::mutex> lock(g_assetsMutex);
    folder = g_assetsFolder;
  }
  if (folder.empty())
  {
    std::string program;
    if (!GetProgramTempFolder(program))
      return false;
    folder = program + "/Assets";
  }
  CDV_Path path(folder);
  if (!path.CreateFolderIfMissing())
    return false;
  out = path;
  return true;
}

bool SetImageAssetsFolder(const CDV_Path& folder)
{
  if (folder.IsEmpty())
  {
    std::lock_guard<std::mutex> lock(g_assetsMutex);
    g_assetsFolder.clear();
    return true;
  }
  CDV_Path copy(folder);
  if (!copy.CreateFolderIfMissing() || !IsInsideProgramFolder(folder.GetPathString()))
    return false;
  std::lock_guard<std::mutex> lock(g_assetsMutex);
  g_assetsFolder = folder.GetPathString();
  return true;
}

bool IsProgramTempFile(const CDV_Path& file)
{
  if (file.IsEmpty())
    return false;
  const std::string path = file.GetPathString();
  struct stat info;
  // stat follows links, so a link is judged by the file it leads to.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  return IsInsideProgramFolder(path);
}

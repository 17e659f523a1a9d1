#include "export/internal/CDV_VrimExportTemp.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/CDV_TempFolder.h"

bool CreateExportTempFile(const char* prefix, const char* suffix, CDV_Path& out)
{
  std::string folder;
  if (!GetProgramTempFolder(folder))
    return false;
  std::string pattern = folder + "/" + prefix + "XXXXXX" + suffix;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemps(name.data(), static_cast<int>(std::strlen(suffix)));
  if (fd < 0)
    return false;
  close(fd);
  out.SetPath(name.data());
  return true;
}

bool CreateExportTempFolder(const char* prefix, CDV_Path& out)
{
  std::string folder;
  if (!GetProgramTempFolder(folder))
    return false;
  std::string pattern = folder + "/" + prefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr)
    return false;
  out.SetPath(name.data());
  return true;
}

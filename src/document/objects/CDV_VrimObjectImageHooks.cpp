/*
 * Decides which folder holds the working picture files, builds their names and writes them. A
 * folder set for an import on the current thread comes first, then the process-wide setting, then
 * Assets under the program's temporary folder. Both the setting and the files named by others are
 * checked on resolved paths to lie inside that temporary folder.
 */
#include "document/objects/CDV_VrimObjectImageHooks.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "document/CDV_ImportPictureFolder.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "image/CDV_ImagePng.h"

namespace
{
// Guards g_assetsFolder, which is copied out under the lock so that no file work is done while
// holding it.
std::mutex g_assetsMutex;
std::string g_assetsFolder;   // empty: the default

// Resolves links and dot segments. The path must exist; otherwise the result is empty, which
// callers take as a refusal.
std::string RealPathOf(const std::string& path)
{
  char buffer[PATH_MAX];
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
  // With root /tmp/p, /tmp/p/a passes, /tmp/p2/a fails on the slash test, and the root itself
  // fails on length.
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
  // An import running on this thread keeps its pictures in its own folder.
  if (const std::string* import = GetThreadImportPictureFolder())
    folder = *import;
  else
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
  // The folder is created first because realpath needs it to exist. A refusal leaves the earlier
  // setting in force.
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
  // stat follows links, so a link is judged by its target, and folders and devices are refused.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  return IsInsideProgramFolder(path);
}

bool MakeAssetFilePath(const char* prefix, int64_t number, int64_t random, const char* suffix, CDV_Path& out)
{
  CDV_Path folder;
  if (!GetImageAssetsFolder(folder))
    return false;
  char name[96];
  // Prefix img_, number 7, random 4321 and suffix _th.png give img_7_4321_th.png.
  std::snprintf(name, sizeof(name), "%s%lld_%lld%s", prefix, (long long)number, (long long)random, suffix);
  return out.SetChildPath(name, folder);
}

bool WriteAssetFile(CDV_Path& file, const uint8_t* bytes, size_t length)
{
  return file.WriteFile(bytes, length, true, false);
}

bool WriteAssetPng(const CDV_Image& picture, CDV_Path& file)
{
  CDV_ImagePng png;
  size_t size = 0;
  if (!png.CopyFrom(picture))
    return false;
  std::unique_ptr<uint8_t[]> bytes(png.SaveToMemory(&size));
  return bytes && WriteAssetFile(file, bytes.get(), size);
}

bool StoreAssetBytes(const char* prefix, int64_t number, int64_t random, const uint8_t* bytes, size_t length,
                     bool withImportCopy, bool jpeg, CDV_Path& stored, CDV_Path& import, int32_t& storedType)
{
  if (!bytes)
    return false;
  const char* suffix = jpeg ? ".jpg" : ".png";
  CDV_Path path;
  if (!MakeAssetFilePath(prefix, number, random, suffix, path))
    return false;
  stored = path;
  WriteAssetFile(stored, bytes, length);
  if (withImportCopy)
  {
    // img_ becomes img_import_, so the two copies can share their numbers without sharing a name.
    const std::string importPrefix = std::string(prefix) + "import_";
    CDV_Path copy;
    if (MakeAssetFilePath(importPrefix.c_str(), number, random, suffix, copy))
    {
      import = copy;
      WriteAssetFile(import, bytes, length);
    }
  }
  storedType = jpeg ? 1 : 2;
  return true;
}

std::string LowerFileExtension(const CDV_Path& file)
{
  std::string ext = file.GetExtension();
  // Changes only ASCII letters, independent of the locale, so JPG and jpg are treated alike.
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z')
      c = char(c - 'A' + 'a');
  return ext;
}

// Design packages: zips of designs from two known collections, unpacked into the collection's
// folder among the user's downloaded designs. Nothing of a package lands outside that folder.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Zip.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The content folder of the downloaded designs (in the settings record's order).
constexpr size_t kDesignDownloadsFolder = 6;
// The most members a package may have, and the most bytes it may unpack to.
constexpr uint64_t kPackageMaxMembers = 20000;
constexpr uint64_t kPackageMaxBytes = 1ull << 30;

std::string Lower(std::string text)
{
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// 1 for the first collection, 2 for the second, 0 for neither.
int PackageKindOf(const std::string& name)
{
  const std::string lower = Lower(name);
  if (lower.find("svgcuts") != std::string::npos)
    return 1;
  if (lower.find("3dsvg") != std::string::npos)
    return 2;
  return 0;
}

// The kind from the zip's name, else from the members' first folders in order.
int PackageKind(const CDV_Path& zip, const CDV_ZipFileList& list)
{
  if (const int kind = PackageKindOf(zip.GetFileName()))
    return kind;
  for (const CDV_String& name : list.m_vNames)
  {
    const std::string member = name.GetBuffer() ? name.GetBuffer() : "";
    if (const int kind = PackageKindOf(member.substr(0, member.find_first_of("/\\"))))
      return kind;
  }
  return 0;
}

}  // namespace

bool CDV_VrimWorkspaceUI::ImportDesignPackage(const CDV_Path& path)
{
  CDV_ZipFileList list;
  if (!ZipListFiles(path, list) || list.GetNameCount() == 0)
    return false;
  if (list.GetCount() > kPackageMaxMembers || list.GetNameCount() > kPackageMaxMembers)
    return false;
  const int kind = PackageKind(path, list);
  if (kind == 0)
    return false;
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  if (settings.m_vContentFolders.size() <= kDesignDownloadsFolder ||
      settings.m_vContentFolders[kDesignDownloadsFolder].GetPathString().empty())
    return false;
  std::filesystem::path target(settings.m_vContentFolders[kDesignDownloadsFolder].GetPathString());
  target /= kind == 1 ? "SVGCuts" : "3DSVG";
  // Members not all in one top folder get a folder named after the zip.
  CDV_String root;
  if (!ZipGetSingleRootFolder(list, root))
    target /= path.GetFileName(kDV_FileNameNoExtension);
  std::error_code error;
  std::filesystem::create_directories(target, error);
  if (error)
    return false;
  return ZipExtractAll(path, CDV_Path(target.string()), 0, kPackageMaxBytes);
}

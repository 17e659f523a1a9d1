/*
 * Lists the mounted file systems and finds one by name. Both public functions read
 * /proc/self/mounts afresh on each call through ReadMounts, which undoes the octal escapes, and
 * keep nothing between calls. A volume's name is the last component of its mount point. The
 * listing leaves out mounts without a "/dev/" device, except the root, while the search by name
 * looks at every entry.
 */
#include "foundation/internal/CDV_Volumes.h"

#include <sys/statvfs.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The mount table's fields escape space, tab, newline and backslash as "\ooo".
std::string DecodeMountField(const std::string& field)
{
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // Three characters must follow the backslash, otherwise it is copied as it is. "\040" is octal
    // 40, that is 32, a space.
    if (field[i] == '\\' && field.size() - i > 3) {
      out += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::string LastComponent(const std::string& path)
{
  // Without this case the root would get an empty name, as nothing follows its slash.
  if (path == "/")
    return path;
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct MountEntry
{
  std::string device;
  std::string mountPoint;
};

bool ReadMounts(std::vector<MountEntry>& entries)
{
  std::ifstream table("/proc/self/mounts");
  if (!table)
    return false;
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    MountEntry entry;
    if (fields >> entry.device >> entry.mountPoint) {
      entry.device = DecodeMountField(entry.device);
      entry.mountPoint = DecodeMountField(entry.mountPoint);
      entries.push_back(entry);
    }
  }
  return true;
}

}  // namespace

bool GetMountedVolumes(std::vector<CDV_VolumeInfo>& volumes)
{
  volumes.clear();
  std::vector<MountEntry> entries;
  if (!ReadMounts(entries))
    return false;
  for (const MountEntry& entry : entries) {
    if (entry.mountPoint != "/" && entry.device.rfind("/dev/", 0) != 0)
      continue;
    // A mount point listed more than once is reported once.
    bool seen = false;
    for (const CDV_VolumeInfo& volume : volumes)
      seen = seen || volume.m_sMountPoint == entry.mountPoint;
    struct statvfs st;
    if (seen || statvfs(entry.mountPoint.c_str(), &st) != 0)
      continue;
    CDV_VolumeInfo volume;
    volume.m_nRefNum = static_cast<int64_t>(volumes.size());
    // Widened before multiplying, so a large volume cannot overflow a narrower block count.
    volume.m_nTotalBytes = static_cast<uint64_t>(st.f_blocks) * st.f_frsize;
    volume.m_nFreeBytes = static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
    volume.m_sName = LastComponent(entry.mountPoint);
    volume.m_sMountPoint = entry.mountPoint;
    volumes.push_back(volume);
  }
  return true;
}

bool FindMountedVolume(const std::string& name, std::string& mountPoint)
{
  std::vector<MountEntry> entries;
  if (name.empty() || !ReadMounts(entries))
    return false;
  for (const MountEntry& entry : entries) {
    if (LastComponent(entry.mountPoint) == name) {
      mountPoint = entry.mountPoint;
      return true;
    }
  }
  return false;
}

// The mounted volumes, for the system report: the root file system and every file system
// mounted from a block device, in mount order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CDV_VolumeInfo
{
  int64_t m_nRefNum = 0;         // 0 for the first volume, then 1, 2, ...
  uint64_t m_nTotalBytes = 0;
  uint64_t m_nFreeBytes = 0;     // available to the user
  std::string m_sName;           // last component of the mount point ("/" for the root)
  std::string m_sMountPoint;
};

// Fills `volumes` (emptied first); false when the mount table cannot be read. A volume whose
// sizes cannot be read is left out.
bool GetMountedVolumes(std::vector<CDV_VolumeInfo>& volumes);

// The mount point of the mounted volume whose mount point ends in the component `name`; false
// when none does.
bool FindMountedVolume(const std::string& name, std::string& mountPoint);

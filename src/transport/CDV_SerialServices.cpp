/*
 * Finds the host's serial devices by reading sysfs and the device folder, without opening any
 * device. Each query copies the two root folders under a lock and then reads the file system
 * without it; nothing is cached, so a call sees what is plugged in at that moment. The device list
 * is the input of the link list, which matches the two by tty name to add product names.
 */
#include "transport/CDV_SerialServices.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace fs = std::filesystem;

namespace {

std::mutex g_rootsMutex;
std::string g_sysRoot;
std::string g_devFolder;

// Hands out copies, so that the folder walks run outside the lock and a change of roots cannot
// alter a walk under way.
void Roots(std::string& sysRoot, std::string& devFolder)
{
  std::lock_guard<std::mutex> lock(g_rootsMutex);
  sysRoot = g_sysRoot.empty() ? "/sys" : g_sysRoot;
  devFolder = g_devFolder.empty() ? "/dev" : g_devFolder;
}

// The first line of a small attribute file; false when it cannot be read.
bool ReadAttribute(const fs::path& file, std::string& value)
{
  std::ifstream stream(file);
  if (!stream)
    return false;
  std::getline(stream, value);
  return true;
}

// USB ids are bare hex digits in sysfs: "0403" gives 1027. Text that does not parse gives 0, the
// value for no id.
int32_t HexAttribute(const std::string& text)
{
  try {
    return int32_t(std::stol(text, nullptr, 16));
  } catch (...) {
    return 0;
  }
}

}  // namespace

void SetSerialServiceRoots(const char* sysRoot, const char* devFolder)
{
  std::lock_guard<std::mutex> lock(g_rootsMutex);
  g_sysRoot = sysRoot ? sysRoot : "";
  g_devFolder = devFolder ? devFolder : "";
}

bool ListSerialServices(std::vector<TDV_SerialService>& services)
{
  services.clear();
  std::string sysRoot, devFolder;
  Roots(sysRoot, devFolder);
  std::error_code error;
  fs::path ttyFolder = fs::path(sysRoot) / "class" / "tty";
  std::vector<std::string> names;
  for (fs::directory_iterator it(ttyFolder, error), end; !error && it != end; it.increment(error))
    names.push_back(it->path().filename().string());
  if (error)
    return false;
  // Directory order is unspecified; sorting makes a search for the first match repeatable. The
  // order is by text, so ttyUSB10 comes before ttyUSB2.
  std::sort(names.begin(), names.end());
  // Resolved like the device paths below, so that the walk still stops here when the root is
  // reached through a link.
  fs::path top = fs::weakly_canonical(fs::path(sysRoot), error);
  for (const std::string& name : names) {
    fs::path entry = ttyFolder / name;
    // A tty without a device link makes this fail and is skipped.
    fs::path device = fs::canonical(entry / "device", error);
    if (error)
      continue;
    std::string type;
    if (ReadAttribute(entry / "type", type) && type == "0")
      continue;
    TDV_SerialService service;
    service.m_CalloutPath = (fs::path(devFolder) / name).string();
    bool productFound = false;
    // For an adapter the walk may pass ttyUSB0 and 1-1:1.0 before 1-1, which holds the ids. Going
    // on from there could reach a hub, whose own ids would replace the adapter's.
    for (fs::path level = device; !level.empty() && level != top && level != level.root_path();
         level = level.parent_path()) {
      std::string value;
      if (!productFound && ReadAttribute(level / "product", value)) {
        service.m_ProductName = value;
        productFound = true;
      }
      bool hasVendor = ReadAttribute(level / "idVendor", value);
      if (hasVendor)
        service.m_nVendorId = HexAttribute(value);
      bool hasProduct = ReadAttribute(level / "idProduct", value);
      if (hasProduct)
        service.m_nProductId = HexAttribute(value);
      if (hasVendor || hasProduct)
        break;
    }
    services.push_back(service);
  }
  return true;
}

bool ListSerialLinks(const std::vector<TDV_SerialService>& services, std::vector<TDV_SerialLink>& links)
{
  links.clear();
  std::string sysRoot, devFolder;
  Roots(sysRoot, devFolder);
  std::error_code error;
  const fs::path folder = fs::path(devFolder) / "serial" / "by-id";
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  if (error)
    return false;
  std::sort(entries.begin(), entries.end());
  for (const fs::path& entry : entries) {
    std::error_code linkError;
    const fs::path target = fs::read_symlink(entry, linkError);
    // The existence test follows the link, so a dangling one is dropped here.
    if (linkError || !fs::exists(entry, linkError))
      continue;
    TDV_SerialLink link;
    link.m_LinkPath = entry.string();
    // Only the last part counts: ../../ttyUSB0 gives ttyUSB0.
    link.m_TtyName = target.filename().string();
    for (const TDV_SerialService& service : services)
      if (fs::path(service.m_CalloutPath).filename() == link.m_TtyName)
        link.m_ProductName = service.m_ProductName;
    links.push_back(link);
  }
  return true;
}

bool IsUsbSerialDriverPresent(const char* driverName)
{
  // An empty name would leave the drivers folder itself as the path, which says nothing of a
  // single driver.
  if (!driverName || !*driverName)
    return false;
  std::string sysRoot, devFolder;
  Roots(sysRoot, devFolder);
  std::error_code error;
  return fs::is_directory(fs::path(sysRoot) / "bus" / "usb-serial" / "drivers" / driverName, error) ||
         fs::is_directory(fs::path(sysRoot) / "module" / driverName, error);
}

/*
 * Gathers facts about the machine, the settings and the current cutter into one plain text report.
 * RunSystemReport picks a folder, has WriteSystemReport run the section writers in a fixed order
 * on one open file, and then tells the user how it went. The section writers can also be called
 * singly; they append to the file they are given and return at once when it is null. Two values
 * outlive a call: a root put before the machine paths that are read, and a replacement for the USB
 * listing, so both have to be set before the sections are written.
 */
#include "app/internal/CDV_VrimSystemReport.h"
#include "app/internal/CDV_XAppSplashScreen.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "transport/CDV_ChildProcess.h"
#include "transport/CDV_LibUsbTransports.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"
#include "ui/CDV_MessageBox.h"

namespace {

namespace fs = std::filesystem;

// A local static is built on first use, so the setter works even when called while other globals
// are still being constructed. An empty root stands for the running machine.
std::string& ReportRoot()
{
  static std::string s_root;
  return s_root;
}

std::function<void(FILE*)>& UsbWriter()
{
  static std::function<void(FILE*)> s_writer;
  return s_writer;
}

// A machine path below the report's root.
std::string MachinePath(const std::string& path)
{
  // The two strings are joined without a separator: the paths passed in begin with a slash, so a
  // root of "/tmp/m" turns "/proc/cpuinfo" into "/tmp/m/proc/cpuinfo".
  return ReportRoot().empty() ? path : ReportRoot() + path;
}

// Gives the whole file, or an empty string when it cannot be opened, so callers treat a missing
// file like an empty one. Copying the stream buffer reads up to the end of file and needs no size
// beforehand, which matters because files under /proc report a size of zero.
std::string ReadText(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return std::string();
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Cuts at the first CR or LF, since the sysfs attributes read with it end in a newline that would
// otherwise break the report's lines.
std::string FirstLine(const std::string& path)
{
  std::string text = ReadText(path);
  const size_t end = text.find_first_of("\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

// The value after the first ':' of the first line of /proc/cpuinfo that starts with the key.
std::string CpuInfoValue(const std::string& cpuinfo, const char* key)
{
  std::istringstream lines(cpuinfo);
  std::string line;
  while (std::getline(lines, line))
  {
    // The key is compared as a prefix, so it has to be long enough to be unique: "model" would
    // also match the "model name" line. A matching line without a colon is passed over and the
    // search goes on.
    if (line.rfind(key, 0) != 0)
      continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
      continue;
    // Skips the padding after the colon: "MemTotal:   16384000 kB" gives "16384000 kB". A value of
    // blanks alone gives an empty string, as does a key that is not found.
    const size_t first = line.find_first_not_of(" \t", colon + 1);
    return first == std::string::npos ? std::string() : line.substr(first);
  }
  return std::string();
}

void WriteCommandOutput(FILE* file, const std::vector<std::string>& arguments)
{
  std::string output;
  // A command that cannot be started gives an empty block.
  if (!RunChildProcess(arguments, &output))
    output.clear();
  // The output goes through "%s" and not in as the format, so a percent sign in a printer name is
  // printed as it is.
  std::fprintf(file, "\n%s", output.c_str());
}

// Both listings of the printing system under the header.
void WritePrinterListings(FILE* file, const char* header)
{
  if (!file)
    return;
  std::fprintf(file, "\n%s\n", header);
  // The first command lists the devices the printing system can reach, the second the configured
  // printers and the default one.
  WriteCommandOutput(file, {"lpinfo", "-v", "-h", "127.0.0.1:631"});
  WriteCommandOutput(file, {"lpstat", "-p", "-d"});
}

// CreateValidUtf8Copy hands over an array that has to be released with delete[]; a null result
// becomes an empty string.
std::string ValidUtf8(const CDV_String& text)
{
  char* valid = text.CreateValidUtf8Copy();
  std::string out = valid ? valid : "";
  delete[] valid;
  return out;
}

}  // namespace

void SetSystemReportRoot(const std::string& root)
{
  ReportRoot() = root;
}

// The stored function takes the place of the libusb listing in WriteDeviceNodeSection. Passing an
// empty function brings that listing back.
void SetReportUsbWriter(std::function<void(FILE*)> writer)
{
  UsbWriter() = std::move(writer);
}

void WriteSystemSection(FILE* file, void* ownerWindow)
{
  (void)ownerWindow;
  if (!file)
    return;
  // [SYSTEM]
  int major = 0, minor = 0;
  std::string system;
  struct utsname names{};
  if (uname(&names) == 0)
  {
    system = names.sysname;
    // Reads just the leading numbers of the kernel release: "6.8.0-41-generic" gives 6 and 8. If
    // uname fails, the name stays empty and both numbers stay 0.
    std::sscanf(names.release, "%d.%d", &major, &minor);
  }
  std::fprintf(file, "\n[SYSTEM]\n");
  std::fprintf(file, "System: %s; %d;%d\n", system.c_str(), major, minor);
  const std::string cpuinfo = ReadText(MachinePath("/proc/cpuinfo"));
  // strtol stops at the decimal point, so "3400.123" counts as 3400 and prints as 3.400000.
  // Without a "cpu MHz" line the empty text converts to 0.
  const long mhz = std::strtol(CpuInfoValue(cpuinfo, "cpu MHz").c_str(), nullptr, 10);
  std::fprintf(file, "HW: %f Ghz\n", static_cast<double>(mhz) / 1000.0);
  // The last four bytes of the model name as a little-endian number.
  const std::string model = CpuInfoValue(cpuinfo, "model name");
  // This value is printed when the model name is missing or shorter than four bytes. Otherwise a
  // name ending in "0GHz" has the bytes 30 47 48 7A, which give 0x7A484730, printed as 2051557168.
  int32_t cpu = 1769502840;
  if (model.size() >= 4)
    std::memcpy(&cpu, model.data() + model.size() - 4, 4);
  std::fprintf(file, "CPU: %d\n", static_cast<int>(cpu));
  int processors = 0;
  {
    std::istringstream lines(cpuinfo);
    std::string line;
    while (std::getline(lines, line))
      if (line.rfind("processor", 0) == 0)
        ++processors;
  }
  // The fallback asks the running system, so it is used only without a root; with one, a count of
  // 0 is reported as it stands.
  if (processors == 0 && ReportRoot().empty())
    processors = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  std::fprintf(file, "Processors: %d\n", processors);
  // The "MemTotal" line has the same "key: value" form, so the cpuinfo lookup serves here too. The
  // value is in kilobytes: 16384000 becomes 16000 MB.
  const long kilobytes = std::strtol(CpuInfoValue(ReadText(MachinePath("/proc/meminfo")), "MemTotal").c_str(), nullptr, 10);
  std::fprintf(file, "RAM: %d MB\n", static_cast<int>(kilobytes / 1024));
  std::string temp;
  GetProgramTempFolder(temp);
  std::fprintf(file, "Temp: %s\n", temp.c_str());

  // [HOST]: every line that is not a comment, unchanged.
  std::fprintf(file, "\n[HOST]\n");
  if (FILE* hosts = std::fopen(MachinePath("/etc/hosts").c_str(), "r"))
  {
    char line[256];
    while (std::fgets(line, sizeof(line), hosts))
      if (line[0] != '#')
        std::fputs(line, file);
    std::fclose(hosts);
  }

  // [SCREEN]
  std::fprintf(file, "\n[SCREEN]\n");
  // Without a primary screen the section keeps its heading and has no line below it.
  if (QScreen* screen = QGuiApplication::primaryScreen())
  {
    const QRect frame = screen->geometry();
    std::fprintf(file, "Screen: %d, %d (%dx%d)\n", frame.x(), frame.y(), frame.width(), frame.height());
  }

  // [DRIVE]: the mounted volumes of devices.
  std::fprintf(file, "\n[DRIVE]\n");
  struct Volume
  {
    std::string mountPoint;
  };
  std::vector<Volume> volumes;
  {
    std::istringstream mounts(ReadText(MachinePath("/proc/self/mounts")));
    std::string line;
    while (std::getline(mounts, line))
    {
      std::istringstream fields(line);
      std::string device, mountPoint;
      // Only sources below /dev/ count: "/dev/sda1 / ext4 rw 0 0" adds "/", while a "proc /proc
      // proc" line is dropped.
      if (!(fields >> device >> mountPoint) || device.rfind("/dev/", 0) != 0)
        continue;
      volumes.push_back({mountPoint});
    }
  }
  std::fprintf(file, "Total volumes: %d\n", static_cast<int>(volumes.size()));
  for (size_t i = 0; i < volumes.size(); ++i)
  {
    struct statvfs info{};
    // A volume that cannot be queried is left out but keeps its index and letter, so the numbering
    // may have gaps and the total above can exceed the lines printed.
    if (statvfs(volumes[i].mountPoint.c_str(), &info) != 0)
      continue;
    const double gib = 1024.0 * 1048576.0;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. The cast comes
    // first so that the product is formed in floating point: 262144 blocks of 4096 bytes give
    // 1.000000.
    const double freeSize = static_cast<double>(info.f_bavail) * info.f_frsize / gib;
    const double totalSize = static_cast<double>(info.f_blocks) * info.f_frsize / gib;
    std::fprintf(file, "%d: %c; (%f, %f), %s\n", static_cast<int>(i), static_cast<char>(65 + i), freeSize, totalSize,
                 volumes[i].mountPoint.c_str());
  }
}

// Settings that hold a code are printed only when the code is a known one, so an absent line means
// an unexpected value. The document may be null; the tiles line then shows 0 and the mat line is
// left out.
void WriteSettingsSection(CDV_VrimDocument* document, FILE* file)
{
  if (!file)
    return;
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  // Only these values are written: never an account name, a password, a token or a key.
  std::fprintf(file, "\n[PREFS]\n");
  static const char* const kUnits[] = {"units: in", "units: mm", "units: cm"};
  if (settings.m_nUnits >= 0 && settings.m_nUnits <= 2)
    std::fprintf(file, "%s\n", kUnits[settings.m_nUnits]);
  const SDV_SettingsRect& main = settings.m_MainWindow;
  const SDV_SettingsRect& shapes = settings.m_ShapesWindow;
  // Rectangles are stored as edges and printed as position and size: left 100, top 50, right 900,
  // bottom 650 gives "100,50, 800x600".
  std::fprintf(file, "work: %d,%d, %dx%d\n", static_cast<int>(main.m_nLeft), static_cast<int>(main.m_nTop),
               static_cast<int>(main.m_nRight - main.m_nLeft), static_cast<int>(main.m_nBottom - main.m_nTop));
  std::fprintf(file, "lib: %d,%d, %dx%d\n", static_cast<int>(shapes.m_nLeft), static_cast<int>(shapes.m_nTop),
               static_cast<int>(shapes.m_nRight - shapes.m_nLeft), static_cast<int>(shapes.m_nBottom - shapes.m_nTop));
  std::fprintf(file, "outline: %d\n", settings.GetBool("outlines_only") ? 1 : 0);
  std::fprintf(file, "work alpha: %d\n", static_cast<int>(settings.GetInt("workspace_alpha_fill")));
  std::fprintf(file, "ratio: %d\n", settings.GetBool("keep_proportions_by_default") ? 1 : 0);
  std::fprintf(file, "ratio transform: %d\n", settings.GetBool("keep_proportions_free_transform") ? 1 : 0);
  // Two settings share the label "cut color": this one prints "sep" or "single", the next "stroke"
  // or "fill".
  const int64_t jobs = settings.GetCode("cutcolor_j");
  if (jobs == 0 || jobs == 1)
    std::fprintf(file, "cut color: %s\n", jobs == 1 ? "sep" : "single");
  const int64_t colour = settings.GetCode("cutcolor_c");
  if (colour == 0 || colour == 1)
    std::fprintf(file, "cut color: %s\n", colour == 1 ? "stroke" : "fill");
  std::fprintf(file, "material preset: %d\n", settings.GetBool("cutmpreset") ? 1 : 0);
  const int64_t materials = settings.GetCode("cutmpreset_j");
  if (materials == 0 || materials == 1)
    std::fprintf(file, "cut material: %s\n", materials == 1 ? "sep" : "single");
  std::fprintf(file, "tiles: %d\n", document && document->m_bCutByTiles ? 1 : 0);

  std::fprintf(file, "\n[DATA]\n");
  // With no current cutter the section ends after its "NA" line, which leaves out the mat size as
  // well.
  CDV_VrimCutter* cutter = GetCurrentCutter();
  if (!cutter)
  {
    std::fprintf(file, "CUTTER: NA\n");
    return;
  }
  CDV_String display, model;
  cutter->GetDisplayName(display);
  cutter->GetModelName(model);
  std::fprintf(file, "CUTTER: %s, %s\n", ValidUtf8(display).c_str(), ValidUtf8(model).c_str());
  if (CDV_VrimCutterSettings* cutterSettings = cutter->GetCurrentSettings())
  {
    // Indexed by the port type, so the order must match the type values. The null entry keeps the
    // place of type 9; that type and those past the end print no port line.
    static const char* const kPortNames[] = {"USB: ",      "Serial: ",   "BT: ",    "Parallel: ", "Printer: ", "Local: ",
                                             "AirPrint: ", "TCPIP: ",    "BTLE: ",  nullptr,      "RIDO RIVA Server: "};
    const CDV_VrimDevicePort& port = cutterSettings->GetCurrentPort();
    if (port.m_nType < std::size(kPortNames) && kPortNames[port.m_nType])
      std::fprintf(file, "%s%d; %s; %s\n", kPortNames[port.m_nType], static_cast<int>(port.m_nPort),
                   ValidUtf8(port.m_Name).c_str(), ValidUtf8(port.m_Path).c_str());
    std::fprintf(file, "Baud: %d\n", static_cast<int>(cutterSettings->m_SerialLine.m_nBaudRate));
    static const char* const kOrigins[] = {"Cut: wysiwyg", "Cut: origin", "Cut: center"};
    if (cutterSettings->m_nCutMode >= 0 && cutterSettings->m_nCutMode <= 2)
      std::fprintf(file, "%s\n", kOrigins[cutterSettings->m_nCutMode]);
    std::fprintf(file, "Cut Selction: %d Mirror: %d, %d\n", cutterSettings->m_bSelectionOnly ? 1 : 0,
                 cutterSettings->m_bMirrorH ? 1 : 0, cutterSettings->m_bMirrorV ? 1 : 0);
  }
  if (document)
  {
    int64_t width = 0, height = 0;
    document->GetMatSizeRaw(&width, &height);
    // The raw size is divided by 1000 for printing: 12000 appears as 12.000000.
    std::fprintf(file, "MAT: %f x %f, %s\n", width / 1000.0, height / 1000.0,
                 document->m_nOrientation != kVrimOrientationHorizontal ? "V" : "H");
  }
}

// Writes the heading alone, as do the COM and Bluetooth writers below.
void WriteFtdiHeader(FILE* file)
{
  if (file)
    std::fprintf(file, "\n[FTDI]\n");
}

void WriteComHeader(FILE* file)
{
  if (file)
    std::fprintf(file, "\n[COM]\n");
}

void WriteBluetoothHeader(FILE* file)
{
  if (file)
    std::fprintf(file, "\n[BLUETOOTH]\n");
}

void WritePrinterPortSection(FILE* file)
{
  WritePrinterListings(file, "[USBPRINT]");
}

void WriteUsbSection(FILE* file)
{
  WritePrinterListings(file, "[USB]");
}

void WriteDeviceNodeSection(FILE* file)
{
  if (!file)
    return;
  std::fprintf(file, "\n[MAC USB]\n");
  std::vector<std::string> nodes;
  std::error_code error;
  // With the error code overload, a folder that cannot be opened gives an empty range and not an
  // exception. The order of the entries is unspecified, hence the sort before printing.
  for (const fs::directory_entry& entry : fs::directory_iterator(MachinePath("/dev"), error))
    nodes.push_back(entry.path().filename().string());
  std::sort(nodes.begin(), nodes.end());
  std::string listing;
  for (const std::string& node : nodes)
    listing += node + "\n";
  std::fprintf(file, "\nDev: %s\n", listing.c_str());
  if (UsbWriter())
  {
    UsbWriter()(file);
  }
  else
  {
    CDV_DeviceLibUsb usb;
    usb.DumpDevices(file);
  }
}

void WriteSerialServiceSection(FILE* file)
{
  if (!file)
    return;
  std::fprintf(file, "\n[MAC USB IO]\n");
  const fs::path ttys = MachinePath("/sys/class/tty");
  std::vector<std::string> names;
  std::error_code error;
  // A tty backed by hardware has a "device" entry in sysfs; virtual consoles have none and are
  // skipped.
  for (const fs::directory_entry& entry : fs::directory_iterator(ttys, error))
    if (fs::exists(entry.path() / "device", error))
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // The tty entries are symbolic links and the walk below compares path prefixes as text, so the
  // top has to be resolved in the same way as the device path. Otherwise a link inside the root
  // would end the walk at once.
  const fs::path top = fs::weakly_canonical(MachinePath("/sys"), error);
  for (const std::string& name : names)
  {
    std::fprintf(file, "Dev: /dev/%s\n", name.c_str());
    // Up from the device to the USB device that carries the vendor and product ids.
    fs::path at = fs::canonical(ttys / name / "device", error);
    std::string product;
    long vendor = -1, productId = -1;
    // Climbs one folder at a time and never leaves the sysfs top. From ".../1-2/1-2:1.0/ttyUSB0"
    // it passes the interface "1-2:1.0" and stops at "1-2", which holds the id files. The product
    // name nearest to the tty is kept.
    while (!error && !at.empty() && at != at.root_path() && at.string().rfind(top.string(), 0) == 0)
    {
      if (product.empty() && fs::exists(at / "product"))
        product = FirstLine((at / "product").string());
      const bool hasVendor = fs::exists(at / "idVendor");
      const bool hasProduct = fs::exists(at / "idProduct");
      if (hasVendor || hasProduct)
      {
        // The id files hold hexadecimal text, while the report prints decimal: "10c4" becomes
        // 4292. The start value -1 marks an id that was not found, so 0 still counts as found.
        if (hasVendor)
          vendor = std::strtol(FirstLine((at / "idVendor").string()).c_str(), nullptr, 16);
        if (hasProduct)
          productId = std::strtol(FirstLine((at / "idProduct").string()).c_str(), nullptr, 16);
        break;
      }
      at = at.parent_path();
    }
    if (vendor < 0 && productId < 0)
      continue;  // no USB parent: the device line only
    if (!product.empty())
      std::fprintf(file, "Product: %s\n", product.c_str());
    if (vendor >= 0)
      std::fprintf(file, "vid: %d\n", static_cast<int>(vendor));
    if (productId >= 0)
      std::fprintf(file, "pid: %d\n", static_cast<int>(productId));
  }
}

// Writes to a temporary file beside the target and renames it at the end, so a failed run leaves
// an earlier report untouched. Sharing the folder keeps both names on one file system, which
// rename needs. Returns false with the temporary file removed when opening, writing or renaming
// fails.
bool WriteSystemReport(CDV_VrimDocument* document, const std::string& path)
{
  std::string pattern = path + ".XXXXXX";
  // mkstemp makes the file with mode 0600.
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0)
    return false;
  FILE* file = fdopen(descriptor, "w");
  if (!file)
  {
    // The descriptor passes to the stream only when fdopen succeeds; on failure it has to be
    // closed here. Later fclose closes both.
    close(descriptor);
    unlink(pattern.c_str());
    return false;
  }
  fchmod(descriptor, 0600);
  std::fprintf(file, "VRIM PRO: %d;%d\n", static_cast<int>(kVrimVersionMajor), static_cast<int>(kVrimVersionMinor));
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  std::string desktop, documents;
  GetSpecialFolderPath(kDV_FolderDesktop, kDV_UserDomain, desktop);
  GetSpecialFolderPath(kDV_FolderDocuments, kDV_UserDomain, documents);
  std::fprintf(file, "[App]: %s\n", settings.m_AppFolder.GetPathString().c_str());
  std::fprintf(file, "[Desktop] %s\n", desktop.c_str());
  std::fprintf(file, "[Documents] %s\n", documents.c_str());
  WriteSystemSection(file, nullptr);
  WriteSettingsSection(document, file);
  WriteFtdiHeader(file);
  WriteComHeader(file);
  WritePrinterPortSection(file);
  WriteUsbSection(file);
  WriteBluetoothHeader(file);
  WriteDeviceNodeSection(file);
  WriteSerialServiceSection(file);
  std::fprintf(file, "\n[END]");
  // The order matters: fflush moves the stream's buffer to the kernel before fsync sends it to the
  // disk, and ferror catches a failure in one of the many unchecked prints above.
  const bool written = std::fflush(file) == 0 && fsync(descriptor) == 0 && !std::ferror(file);
  // fclose stands first so that the stream is closed even when writing failed; the rename is
  // reached only if everything before it succeeded.
  if (std::fclose(file) != 0 || !written || std::rename(pattern.c_str(), path.c_str()) != 0)
  {
    unlink(pattern.c_str());
    return false;
  }
  return true;
}

// Tries the desktop, then the documents folder, and takes either only if it exists as a directory.
// The home folder is the last resort and is returned without that test.
std::string GetSystemReportFolder()
{
  std::error_code error;
  std::string folder;
  if (GetSpecialFolderPath(kDV_FolderDesktop, kDV_UserDomain, folder) && fs::is_directory(folder, error))
    return folder;
  if (GetSpecialFolderPath(kDV_FolderDocuments, kDV_UserDomain, folder) && fs::is_directory(folder, error))
    return folder;
  GetSpecialFolderPath(kDV_FolderHome, kDV_UserDomain, folder);
  return folder;
}

bool RunSystemReport(CDV_VrimDocument* document, void* ownerWindow)
{
  const std::string folder = GetSystemReportFolder();
  const std::string path = folder + "/" + kVrimReportFileName;
  // The empty folder is tested before writing, because the path would then be the file name
  // directly below the file system root.
  if (folder.empty() || !WriteSystemReport(document, path))
  {
    ShowMessageBoxId(ownerWindow, 10000, 3050);
    return false;
  }
  CDV_MessageBox box(ownerWindow, kDV_MessageBoxOK | kDV_MessageBoxInformational, nullptr, nullptr);
  box.ShowId(11168, 11166, path.c_str());
  return true;
}

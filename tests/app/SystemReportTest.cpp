// The system-information report over a fixture tree of the machine's files, with stand-ins for
// "lpinfo" and "lpstat" on PATH: the sections in their order, the settings without secrets, the
// current cutter, the serial devices, and the file's place and mode.
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/internal/CDV_VrimSystemReport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_QtPlatform.h"

namespace system_report_test {

namespace {

namespace fs = std::filesystem;

// Stands in for the alert window: it keeps each alert's title and message in the order presented
// and answers 0 at once, so a command that reports to the user runs through without anyone to
// press a button.
class Presenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    m_vTitles.push_back(alert.title);
    m_vMessages.push_back(alert.message);
    return 0;
  }
  std::vector<std::string> m_vTitles;
  std::vector<std::string> m_vMessages;
};

// The cutter the hooks hand to the report. It gives out its own public settings member, so a test
// that changes m_settings changes what the report reads through GetCurrentSettings.
class FakeCutter : public CDV_VrimCutter
{
public:
  FakeCutter() : m_settings(this, "Model Ü") {}
  int GetOriginCorner() override { return 3; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_settings; }
  void GetDisplayName(CDV_String& out) override { out = "Fake Cutter"; }
  void GetModelName(CDV_String& out) override { out = "FC-1"; }
  CDV_VrimCutterSettings m_settings;
};

// Reads the bytes unchanged, without line end conversion. A file that cannot be opened gives an
// empty string, which then fails the caller's comparison.
std::string ReadFile(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Creates the parent folders first, so callers can name deep paths of the tree directly. A failed
// ASSERT_TRUE leaves only this helper; the caller carries on with the test marked as failed.
void Write(const fs::path& path, const std::string& text)
{
  fs::create_directories(path.parent_path());
  ASSERT_TRUE(vrimtest::WriteBytes(path.string(), text));
}

// Sets the owner's execute permission after writing, since a script without it could not be
// started by its name through PATH.
void Script(const fs::path& path, const std::string& body)
{
  Write(path, "#!/bin/sh\n" + body + "\n");
  fs::permissions(path, fs::perms::owner_all);
}

// The section headers of a report, in order.
std::vector<std::string> Headers(const std::string& report)
{
  std::vector<std::string> headers;
  std::istringstream lines(report);
  std::string line;
  // A header must fill its line, from '[' to a closing ']'. Lines such as "[App]: ..." or
  // "[Desktop] /home/..." begin with a bracket but carry text after it, so they are not counted.
  while (std::getline(lines, line))
    if (!line.empty() && line[0] == '[' && line.back() == ']')
      headers.push_back(line);
  return headers;
}

// The lines of one section, without its header and the blank line that ends it.
std::string Section(const std::string& report, const std::string& header)
{
  // The line ends on both sides make the header match as a whole line, so "[USB]" is not found
  // inside "[MAC USB]" or "[USBPRINT]". A section that is not there gives "<missing>", to tell it
  // from one that is there but empty.
  const size_t start = report.find("\n" + header + "\n");
  if (start == std::string::npos)
    return "<missing>";
  // The 2 stands for the line ends around the header: for "[HOST]" the body starts 6 + 2 = 8
  // characters after the match. With "a\n\n[X]" as the rest, the search stops at the second line
  // end and "a\n" is returned, so a section keeps the end of its last line.
  const size_t body = start + header.size() + 2;
  // The blank line before the next header ends it.
  const size_t end = report.find("\n[", body - 1);
  return report.substr(body, end == std::string::npos ? std::string::npos : end - body);
}

// Each test gets a small machine of its own under a temporary folder. SetUp points the report's
// process-wide inputs (root folder, PATH, USB writer, document hooks, settings, alert presenter)
// at it, and TearDown puts them back so that no test affects the next.
class SystemReportTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_root = m_folder.Path() / "machine";
    // Two lines to keep and two to drop. "#::1 hidden" has no space after the '#', so it checks
    // that the mark alone makes a line a comment.
    Write(m_root / "etc/hosts", "# the hosts\n127.0.0.1 localhost\n#::1 hidden\n192.168.1.5 cutter.lan cutter\n");
    // Two processor entries give "Processors: 2". The speed is expected as 2.400000 GHz, so the
    // .917 of 2400.917 MHz is dropped before the division by 1000.
    Write(m_root / "proc/cpuinfo",
          "processor\t: 0\nmodel name\t: Test CPU ABCD\ncpu MHz\t\t: 2400.917\n\nprocessor\t: 1\nmodel name\t: Test CPU ABCD\n");
    // 8388608 kB / 1024 gives the 8192 MB expected in the report.
    Write(m_root / "proc/meminfo", "MemTotal:        8388608 kB\nMemFree:  1 kB\n");
    fs::create_directories(m_root / "volume");
    // Of the three mounts only the one on a /dev node should be listed, which gives "Total
    // volumes: 1". Its mount point is a real folder, so statvfs can return real sizes for it.
    Write(m_root / "proc/self/mounts", "proc /proc proc rw 0 0\n/dev/vdz1 " + (m_root / "volume").string() +
                                           " ext4 rw 0 0\ntmpfs /run tmpfs rw 0 0\n");
    // Created out of order on purpose of the check: the report is expected to list them sorted, as
    // null, ttyS0, ttyUSB0.
    for (const char* node : {"ttyUSB0", "null", "ttyS0"})
      Write(m_root / "dev" / node, "");
    // A USB serial adapter and a serial port of the board.
    const fs::path usb = m_root / "sys/devices/pci0/usb1/1-1";
    // The ids are hexadecimal text, as sysfs keeps them. The report shows them in decimal: 0403
    // becomes 1027 and 6001 becomes 24577.
    Write(usb / "idVendor", "0403\n");
    Write(usb / "idProduct", "6001\n");
    Write(usb / "product", "FT232R USB UART\n");
    fs::create_directories(usb / "1-1:1.0/ttyUSB0");
    fs::create_directories(m_root / "sys/devices/platform/serial8250/tty/ttyS0");
    fs::create_directories(m_root / "sys/class/tty/ttyUSB0");
    fs::create_directories(m_root / "sys/class/tty/ttyS0");
    fs::create_directories(m_root / "sys/class/tty/tty1");  // a console: no device
    // The link leads to the interface folder 1-1:1.0, while the ids and the product name lie one
    // level up in 1-1. The report has to climb from the link's target to find them.
    fs::create_symlink(usb / "1-1:1.0", m_root / "sys/class/tty/ttyUSB0/device");
    fs::create_symlink(m_root / "sys/devices/platform/serial8250", m_root / "sys/class/tty/ttyS0/device");
    // The printing system's tools.
    const fs::path bin = m_folder.Path() / "bin";
    // Echoing "$*" puts the arguments into the report, so the tests check the exact command line
    // as well as the output.
    Script(bin / "lpinfo", "echo \"direct usb://Maker/Cutter\"\necho \"args: $*\"");
    Script(bin / "lpstat", "echo \"printer Office is idle.\"\necho \"args: $*\"");
    // Copied into a string before setenv, because changing the variable may invalidate the pointer
    // getenv returned.
    m_savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + m_savedPath).c_str(), 1);
    SetSystemReportRoot(m_root.string());
    // Replaces the USB listing with fixed text, so the end of the "[MAC USB]" section does not
    // depend on what is plugged into the machine running the test.
    SetReportUsbWriter([](FILE* file) { std::fprintf(file, "403, 6001\nProduct: FT232R USB UART\n"); });
    m_savedHooks = GetDocumentHooks();
    GetDocumentHooks().getCurrentCutter = [] { return static_cast<CDV_VrimCutter*>(nullptr); };
    ApplicationSettings().Reset();
    SetAlertPresenter(&m_presenter);
  }
  // The presenter is a member of the fixture and a test's cutter hook may refer to a local that
  // has already gone, so both must be unhooked here, before the fixture itself is destroyed.
  void TearDown() override
  {
    SetAlertPresenter(nullptr);
    setenv("PATH", m_savedPath.c_str(), 1);
    SetSystemReportRoot("");
    SetReportUsbWriter(nullptr);
    GetDocumentHooks() = m_savedHooks;
    ApplicationSettings().Reset();
  }
  // Every call writes to the same path, so a later report replaces the earlier one. The check is
  // an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  std::string Report(CDV_VrimDocument* document = nullptr)
  {
    const std::string path = m_folder.File("KBF_SysInfo.txt");
    EXPECT_TRUE(WriteSystemReport(document, path));
    return ReadFile(path);
  }

  vrimtest::TempDir m_folder;
  fs::path m_root;
  std::string m_savedPath;
  CDV_VrimDocumentHooks m_savedHooks;
  Presenter m_presenter;
};

TEST_F(SystemReportTest, SectionsComeInTheirOrderFromVersionToEnd)
{
  // Shows up as "units: mm" in the "[PREFS]" section; the other values there are what Reset
  // leaves.
  ApplicationSettings().m_nUnits = 1;
  const std::string report = Report();
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // check.
  EXPECT_EQ(report.rfind("VRIM PRO: 6;1\n[App]: ", 0), 0u);
  ASSERT_GE(report.size(), 6u);
  EXPECT_EQ(report.substr(report.size() - 7), "\n\n[END]");  // no line end after it
  EXPECT_EQ(Headers(report), (std::vector<std::string>{"[SYSTEM]", "[HOST]", "[SCREEN]", "[DRIVE]", "[PREFS]", "[DATA]",
                                                       "[FTDI]", "[COM]", "[USBPRINT]", "[USB]", "[BLUETOOTH]",
                                                       "[MAC USB]", "[MAC USB IO]", "[END]"}));
  std::string desktop, documents;
  GetSpecialFolderPath(kDV_FolderDesktop, kDV_UserDomain, desktop);
  GetSpecialFolderPath(kDV_FolderDocuments, kDV_UserDomain, documents);
  EXPECT_NE(report.find("\n[Desktop] " + desktop + "\n[Documents] " + documents + "\n"), std::string::npos);

  struct utsname names{};
  ASSERT_EQ(uname(&names), 0);
  int major = 0, minor = 0;
  // Takes the first two numbers of the kernel release: "6.8.0-45" gives 6 and 8.
  std::sscanf(names.release, "%d.%d", &major, &minor);
  std::string temp;
  GetProgramTempFolder(temp);
  // "ABCD" read as a little-endian number.
  EXPECT_EQ(Section(report, "[SYSTEM]"), std::string("System: ") + names.sysname + "; " + std::to_string(major) + ";" +
                                             std::to_string(minor) + "\nHW: 2.400000 Ghz\nCPU: 1145258561\n" +
                                             "Processors: 2\nRAM: 8192 MB\nTemp: " + temp + "\n");
  EXPECT_EQ(Section(report, "[HOST]"), "127.0.0.1 localhost\n192.168.1.5 cutter.lan cutter\n");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(Section(report, "[SCREEN]"), "Screen: " + std::to_string(screen.x()) + ", " + std::to_string(screen.y()) +
                                             " (" + std::to_string(screen.width()) + "x" +
                                             std::to_string(screen.height()) + ")\n");
  struct statvfs volume{};
  ASSERT_EQ(statvfs((m_root / "volume").c_str(), &volume), 0);
  // The free room may change while the test runs; the total does not.
  double freeSize = -1, totalSize = -1;
  char name[512] = {};
  const std::string drive = Section(report, "[DRIVE]");
  // The volume's name is read up to the line end, so a path with spaces stays whole, and 511
  // leaves room for the closing zero in name. All three fields must be read before their values
  // are used.
  ASSERT_EQ(std::sscanf(drive.c_str(), "Total volumes: 1\n0: A; (%lf, %lf), %511[^\n]\n", &freeSize, &totalSize, name), 3)
      << drive;
  EXPECT_EQ(name, (m_root / "volume").string());
  // Blocks times block size, divided by 1024 * 1048576 bytes, gives GiB. The tolerance of 0.5
  // allows other programs to use the disk between the two readings.
  EXPECT_NEAR(freeSize, static_cast<double>(volume.f_bavail) * volume.f_frsize / (1024.0 * 1048576.0), 0.5);
  char total[64];
  std::snprintf(total, sizeof(total), "%f", static_cast<double>(volume.f_blocks) * volume.f_frsize / (1024.0 * 1048576.0));
  // The text around the number ties it to the second place in the brackets, so an equal free size
  // could not satisfy the check.
  EXPECT_NE(drive.find(std::string(", ") + total + "), "), std::string::npos) << drive;
  EXPECT_EQ(drive.back(), '\n');
  EXPECT_EQ(Section(report, "[PREFS]"),
            "units: mm\nwork: 0,0, 0x0\nlib: 0,0, 0x0\noutline: 0\nwork alpha: 100\nratio: 1\nratio transform: 0\n"
            "cut color: single\ncut color: fill\nmaterial preset: 0\ncut material: single\ntiles: 0\n");
  // The printing system's two listings, the same in both sections.
  const std::string printers = "\ndirect usb://Maker/Cutter\nargs: -v -h 127.0.0.1:631\n"
                               "\nprinter Office is idle.\nargs: -p -d\n";
  EXPECT_EQ(Section(report, "[USBPRINT]"), printers);
  EXPECT_EQ(Section(report, "[USB]"), printers);
  EXPECT_EQ(Section(report, "[FTDI]"), "");
  EXPECT_EQ(Section(report, "[COM]"), "");
  EXPECT_EQ(Section(report, "[BLUETOOTH]"), "");
  // Each node of the dev folder is listed here, "null" included, whereas "[MAC USB IO]" names only
  // the ports with a device link in sys/class/tty; that is why tty1 appears in neither.
  EXPECT_EQ(Section(report, "[MAC USB]"), "\nDev: null\nttyS0\nttyUSB0\n\n403, 6001\nProduct: FT232R USB UART\n");
  // The adapter with its USB parent; the board's port without one gets its device line only.
  EXPECT_EQ(Section(report, "[MAC USB IO]"),
            "Dev: /dev/ttyS0\nDev: /dev/ttyUSB0\nProduct: FT232R USB UART\nvid: 1027\npid: 24577\n");
}

TEST_F(SystemReportTest, DataNamesTheCurrentCutterAndTheMat)
{
  // Without a cutter: no mat line, even with a project.
  CDV_VrimDocument project(nullptr);
  // Raw mat sizes are in thousandths: 12000 and 24000 are reported as 12.000000 x 24.000000.
  project.SetMatSizeRaw(12000, 24000);
  EXPECT_EQ(Section(Report(&project), "[DATA]"), "CUTTER: NA\n");

  FakeCutter cutter;
  GetDocumentHooks().getCurrentCutter = [&cutter] { return static_cast<CDV_VrimCutter*>(&cutter); };
  CDV_VrimCutterSettings& settings = cutter.m_settings;
  // The port's number, name and path are the same in each case, so only the kind decides the word
  // at the start of the line, or that there is no line at all.
  struct Case
  {
    uint32_t kind;
    const char* portLine;  // empty: none
  };
  const std::vector<Case> cases = {{kVrimPortTcp, "TCPIP: 9100; Shop cutter; 10.0.0.7\n"},
                                   {kVrimPortUsb, "USB: 9100; Shop cutter; 10.0.0.7\n"},
                                   {kVrimPortLocalServer, "RIDO RIVA Server: 9100; Shop cutter; 10.0.0.7\n"},
                                   {kVrimPortFile, ""}};
  for (const Case& c : cases)
  {
    CDV_VrimDevicePort& port = settings.GetCurrentPort();
    port.m_nType = c.kind;
    port.m_nPort = 9100;
    port.m_Path = "10.0.0.7";
    port.m_Name = "Shop cutter";
    settings.m_SerialLine.m_nBaudRate = 9600;
    // Mode 2 is reported as "center". Only the vertical mirror is set below, so "Mirror: 0, 1"
    // also proves that the two flags are not swapped.
    settings.m_nCutMode = 2;
    settings.m_bSelectionOnly = true;
    settings.m_bMirrorV = true;
    project.m_nOrientation = kVrimOrientationHorizontal;
    EXPECT_EQ(Section(Report(&project), "[DATA]"), std::string("CUTTER: Fake Cutter, FC-1\n") + c.portLine +
                                                       "Baud: 9600\nCut: center\nCut Selction: 1 Mirror: 0, 1\n"
                                                       "MAT: 12.000000 x 24.000000, H\n")
        << c.kind;
  }
  project.m_nOrientation = kVrimOrientationVertical;
  // The cutter is still set but no project is given: the mat line needs both.
  const std::string data = Section(Report(nullptr), "[DATA]");
  EXPECT_EQ(data.find("MAT:"), std::string::npos);
  EXPECT_NE(Section(Report(&project), "[DATA]").find("MAT: 12.000000 x 24.000000, V\n"), std::string::npos);
}

TEST_F(SystemReportTest, CommentOnlyHostsMissingToolsAndNoSecrets)
{
  Write(m_root / "etc/hosts", "# nothing but comments\n#127.0.0.1 localhost\n");
  // No printing tools at all.
  setenv("PATH", (m_folder.Path() / "empty").c_str(), 1);
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  settings.m_sUserName[1] = "alice.account";
  settings.m_sToken[1] = "t0ken-secret";
  settings.m_sServerPassword = "server-pass";
  const std::string report = Report();
  EXPECT_EQ(Section(report, "[HOST]"), "");
  // Each of the two listings still writes its leading line end, and nothing follows it.
  EXPECT_EQ(Section(report, "[USBPRINT]"), "\n\n");
  EXPECT_EQ(Section(report, "[USB]"), "\n\n");
  // The whole report is searched, for the values and also for the key names "stoken" and
  // "share_username", so a secret would be noticed in whichever section it turned up.
  for (const char* secret : {"alice.account", "t0ken-secret", "server-pass", "stoken", "share_username"})
    EXPECT_EQ(report.find(secret), std::string::npos) << secret;
}

TEST_F(SystemReportTest, TheFileIsWrittenWholeWithOwnerOnlyAccessAndReplacesAnOldOne)
{
  const std::string path = m_folder.File("KBF_SysInfo.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "old report"));
  // Gives the old file wider access than the report should have, so the 0600 below cannot simply
  // be the old file's mode carried over.
  chmod(path.c_str(), 0644);
  ASSERT_TRUE(WriteSystemReport(nullptr, path));
  struct stat info{};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadFile(path).rfind("VRIM PRO: 6;1\n", 0), 0u);
  // Nothing is left beside it.
  int files = 0;
  // Looks only at the top level, where SetUp made nothing but folders. The report must therefore
  // be the single regular file; a leftover working file would make the count 2.
  for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.Path()))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
  // A folder that cannot take it: false, and nothing written.
  EXPECT_FALSE(WriteSystemReport(nullptr, m_folder.File("missing/KBF_SysInfo.txt")));
}

TEST_F(SystemReportTest, TheCommandWritesToTheDesktopElseTheDocumentsAndSaysWhere)
{
  std::string desktop, documents, home;
  GetSpecialFolderPath(kDV_FolderDesktop, kDV_UserDomain, desktop);
  GetSpecialFolderPath(kDV_FolderDocuments, kDV_UserDomain, documents);
  GetSpecialFolderPath(kDV_FolderHome, kDV_UserDomain, home);
  ASSERT_FALSE(desktop.empty());
  const bool hadDesktop = fs::is_directory(desktop);
  fs::remove_all(desktop);
  // With no desktop folder the report goes to the documents, and to the home folder if those are
  // missing too. The expected value follows whichever of them exists on this machine.
  EXPECT_EQ(GetSystemReportFolder(), fs::is_directory(documents) ? documents : home);
  fs::create_directories(desktop);
  EXPECT_EQ(GetSystemReportFolder(), desktop);
  ASSERT_TRUE(RunSystemReport(nullptr, nullptr));
  const std::string path = desktop + "/KBF_SysInfo.txt";
  EXPECT_TRUE(fs::exists(path));
  // Exactly one alert for the whole command. This is an ASSERT because the next lines read element
  // 0.
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
  EXPECT_NE(m_presenter.m_vMessages[0].find("\"" + path + "\""), std::string::npos);
  EXPECT_NE(m_presenter.m_vMessages[0].find("without account names, passwords or keys"), std::string::npos);
  fs::remove(path);
  if (!hadDesktop)
    fs::remove_all(desktop);
}

}  // namespace

}  // namespace system_report_test

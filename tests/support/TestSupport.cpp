#include "support/TestSupport.h"

#include <cctype>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <unistd.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace vrimtest {

namespace {

// The start of the names of this process's temporary folders.
std::string OwnTempPrefix()
{
  return "vrimtest-" + std::to_string(getpid()) + "-";
}

// The folders of the TempDirs alive now; kept past the end of the statics, whose TempDirs go last.
struct LiveTempDirs
{
  std::mutex mutex;
  std::set<std::string> paths;
};

LiveTempDirs& Live()
{
  static LiveTempDirs* s_live = new LiveTempDirs;
  return *s_live;
}

}  // namespace

TempDir::TempDir()
{
  std::random_device rd;
  for (int i = 0; i < 100; ++i)
  {
    auto p = std::filesystem::temp_directory_path() / (OwnTempPrefix() + std::to_string(rd()));
    std::error_code ec;
    if (std::filesystem::create_directory(p, ec))
    {
      m_path = p;
      std::lock_guard<std::mutex> lock(Live().mutex);
      Live().paths.insert(m_path.string());
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
  std::lock_guard<std::mutex> lock(Live().mutex);
  Live().paths.erase(m_path.string());
}

size_t RemoveStrayTempDirs()
{
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec)
    return 0;
  const std::string prefix = OwnTempPrefix();
  std::vector<std::filesystem::path> strays;
  {
    std::lock_guard<std::mutex> lock(Live().mutex);
    for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
    {
      const std::string name = it->path().filename().string();
      if (name.compare(0, prefix.size(), prefix) == 0 && Live().paths.count(it->path().string()) == 0)
        strays.push_back(it->path());
    }
  }
  size_t removed = 0;
  for (const std::filesystem::path& stray : strays)
    if (std::filesystem::remove_all(stray, ec) > 0 && !ec)
      ++removed;
  return removed;
}

bool WriteBytes(const std::string& path, const std::string& bytes)
{
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty())
    std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string ReadBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

size_t FindNonFiniteWord(const std::string& text)
{
  auto letter = [&](size_t at) { return std::isalpha(static_cast<unsigned char>(text[at])) != 0; };
  for (size_t at = 0; at + 3 <= text.size(); ++at)
  {
    std::string word = text.substr(at, 3);
    for (char& c : word)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((word == "nan" || word == "inf") && !(at > 0 && letter(at - 1)) && !(at + 3 < text.size() && letter(at + 3)))
      return at;
  }
  return std::string::npos;
}

ScopedCommaLocale::ScopedCommaLocale()
{
  const char* cur = std::setlocale(LC_ALL, nullptr);
  m_old = cur ? cur : "C";
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
  {
    if (std::setlocale(LC_ALL, name))
    {
      try
      {
        std::locale::global(std::locale(name));
      }
      catch (...)
      {
      }
      m_ok = true;
      return;
    }
  }
}

ScopedCommaLocale::~ScopedCommaLocale()
{
  std::setlocale(LC_ALL, m_old.c_str());
  std::locale::global(std::locale::classic());
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : m_name(name)
{
  if (const char* old = std::getenv(name))
  {
    m_had = true;
    m_old = old;
  }
  setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
  if (m_had)
    setenv(m_name.c_str(), m_old.c_str(), 1);
  else
    unsetenv(m_name.c_str());
}

ScopedFileSizeLimit::ScopedFileSizeLimit(unsigned long bytes)
{
  if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
    return;
  m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  m_handlerSet = m_oldHandler != SIG_ERR;
  rlimit small = m_old;
  small.rlim_cur = bytes;
  m_set = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
  if (m_set)
    setrlimit(RLIMIT_FSIZE, &m_old);
  if (m_handlerSet)
    std::signal(SIGXFSZ, m_oldHandler);
}

ScopedFullFileSystem::ScopedFullFileSystem(unsigned long bytes)
{
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (mount("vrimtest", m_dir.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
    m_mounted = true;
  else
    m_why = std::string("a small file system cannot be mounted here (") + std::strerror(errno) +
            "); the test needs the right to mount, as the set-up's root has";
}

ScopedFullFileSystem::~ScopedFullFileSystem()
{
  if (m_mounted)
    umount2(m_dir.Path().c_str(), MNT_DETACH);
}

bool ScopedFullFileSystem::FillLeaving(unsigned long leave)
{
  if (!m_mounted)
    return false;
  struct statvfs fs
  {
  };
  if (statvfs(m_dir.Path().c_str(), &fs) != 0)
    return false;
  const unsigned long long room = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
  if (room <= leave)
    return true;
  std::ofstream filler(File("filler"), std::ios::binary | std::ios::app);
  const std::string block(static_cast<size_t>(room - leave), '\0');
  filler.write(block.data(), static_cast<std::streamsize>(block.size()));
  filler.close();
  return true;
}

std::vector<std::string> FolderNames(const std::string& folder)
{
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ScopedFullFileSystem::Names() const
{
  return FolderNames(m_dir.Str());
}

}  // namespace vrimtest

// Small fixtures shared by the test programs.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vrimtest {

// A fresh folder under the system temporary folder, removed with its contents at the end (and
// again after the test, should code under test make it anew, see RemoveStrayTempDirs).
class TempDir
{
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::string Str() const { return m_path.string(); }
  // Full path of a name inside the folder.
  std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
  std::filesystem::path m_path;
};

// Removes the folders named like this process's temporary folders that no TempDir owns any more:
// code under test that kept the path of an earlier test's folder (a home folder among them) and
// wrote into it after that folder had gone. Answers how many were removed. Every test program
// calls it after each test.
size_t RemoveStrayTempDirs();

// Writes bytes to a file (creating parent folders); answers false on failure.
bool WriteBytes(const std::string& path, const std::string& bytes);
// Reads a whole file; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// The names of the entries of a folder, sorted (none when it cannot be read).
std::vector<std::string> FolderNames(const std::string& folder);
// Where "nan" or "inf" stands in the text as a word of its own, in any case ("-nan", "INF",
// but not "Info"), or npos: a number no reader of the file understands.
size_t FindNonFiniteWord(const std::string& text);

// Switches LC_ALL (and the C++ global locale) to a locale with a comma as the decimal
// separator for its lifetime; Available() is false when no such locale is installed.
class ScopedCommaLocale
{
public:
  ScopedCommaLocale();
  ~ScopedCommaLocale();
  bool Available() const { return m_ok; }

private:
  bool m_ok = false;
  std::string m_old;
};

// Sets an environment variable for its lifetime, restoring the old value afterwards.
class ScopedEnv
{
public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();

private:
  std::string m_name;
  bool m_had = false;
  std::string m_old;
};

// Limits the size of the files the process writes for its lifetime (the soft RLIMIT_FSIZE, with
// SIGXFSZ ignored), so that a write past the limit fails as it would on a full disk. Set() is
// false when the limit cannot be set.
class ScopedFileSizeLimit
{
public:
  explicit ScopedFileSizeLimit(unsigned long bytes);
  ~ScopedFileSizeLimit();
  bool Set() const { return m_set; }

private:
  bool m_set = false;
  rlimit m_old{};
  void (*m_oldHandler)(int) = nullptr;
  bool m_handlerSet = false;
};

// A small file system of its own (a tmpfs of `bytes` bytes mounted on a fresh folder) that really
// fills: a write past its room fails with ENOSPC, as on a full disk, where a file-size limit
// fails with EFBIG at once. Mounting needs the right to mount (root, as the set-up and CI run);
// Mounted() is false without it and Why() says so. Unmounted and removed at the end.
class ScopedFullFileSystem
{
public:
  explicit ScopedFullFileSystem(unsigned long bytes);
  ~ScopedFullFileSystem();
  ScopedFullFileSystem(const ScopedFullFileSystem&) = delete;
  ScopedFullFileSystem& operator=(const ScopedFullFileSystem&) = delete;

  bool Mounted() const { return m_mounted; }
  const std::string& Why() const { return m_why; }
  const std::filesystem::path& Path() const { return m_dir.Path(); }
  std::string File(const std::string& name) const { return m_dir.File(name); }
  // Fills the file system up to `leave` bytes of room with a file named "filler".
  bool FillLeaving(unsigned long leave);
  // The names in the folder (the files a failed write left behind among them), sorted.
  std::vector<std::string> Names() const;

private:
  TempDir m_dir;
  bool m_mounted = false;
  std::string m_why;
};

}  // namespace vrimtest

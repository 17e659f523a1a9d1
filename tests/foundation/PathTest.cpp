/*
 * Checks the path class and the helpers around it, from pure text handling to real files, links,
 * the private temporary folder, cloud data and file dates. The text tests need no fixture; the
 * file tests use one that gives each test a fresh folder and points the XDG variables into it, so
 * paths, modes and folder contents can be compared exactly. Failures are checked as carefully as
 * results: the error code, what happens to the output argument and which files must survive. Some
 * state lies outside the path objects, namely the resource folder, the cloud data factory and the
 * time zone, and the tests that change it set it back before they end.
 */
#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_FileInfo.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace path_test {

namespace {

namespace fs = std::filesystem;

// Points the XDG folders into a fresh temporary folder for the test's lifetime.
class PathTest : public ::testing::Test
{
protected:
  // The variables only name folders inside m_dir and nothing is created here, so a test that finds
  // one of them on disk knows that the code under test made it. m_dir has to be declared first,
  // since the others are built from it.
  PathTest()
      : m_cache("XDG_CACHE_HOME", m_dir.File("cache")),
        m_data("XDG_DATA_HOME", m_dir.File("data")),
        m_config("XDG_CONFIG_HOME", m_dir.File("config"))
  {
  }

  std::string File(const std::string& name) const { return m_dir.File(name); }
  // The place where the private root is expected: the cache folder of the fixture plus the
  // program's own two levels.
  std::string TempRoot() const { return m_dir.File("cache") + "/vrim/tmp"; }

  // The names inside a folder, sorted.
  static std::vector<std::string> Names(const std::string& folder)
  {
    // A directory iterator promises no order, so without the sort the comparisons could fail from
    // one file system to the next.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static int Mode(const std::string& path)
  {
    // lstat looks at the entry itself, so a link is not followed to its target. The mask removes
    // the file type and keeps the permission bits: 0100640 becomes 0640. The -1 for a failed call
    // can equal no mode.
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache;
  vrimtest::ScopedEnv m_data;
  vrimtest::ScopedEnv m_config;
};

// Sets TZ for its lifetime and makes the C library read it.
class ScopedTimeZone
{
public:
  // The variable has to be set before tzset runs, because tzset reads it at that moment. The
  // member is constructed before the body, which gives this order.
  explicit ScopedTimeZone(const char* zone)
      : m_env(std::make_unique<vrimtest::ScopedEnv>("TZ", zone))
  {
    tzset();
  }
  ~ScopedTimeZone()
  {
    // The variable must be put back before tzset reads it again. Left to the normal end of the
    // member, that would happen only after this body, and the C library would keep the old zone.
    m_env.reset();
    tzset();
  }

private:
  // Held by pointer so that the destructor can end it early, ahead of its own last call.
  std::unique_ptr<vrimtest::ScopedEnv> m_env;
};

// ---------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------

TEST(PathNames, SetExtension)
{
  struct Case
  {
    const char* path;
    const char* extension;
    const char* expected;
  };
  // Only the last extension is replaced, so y.tar.gz becomes y.tar.zip, and the dot in the folder
  // a.d is not taken for one. The new extension may come with or without its dot, null removes the
  // old one, and "b." does not end up with two dots.
  const Case cases[] = {
      {"a/b.txt", "svg", "a/b.svg"},
      {"a/b.txt", ".svg", "a/b.svg"},
      {"a/b", "svg", "a/b.svg"},
      {"a.d/b", "svg", "a.d/b.svg"},
      {"/x/y.tar.gz", "zip", "/x/y.tar.zip"},
      {"a/b.txt", "", "a/b"},
      {"a/b.txt", nullptr, "a/b"},
      {"b.", "plt", "b.plt"},
  };
  for (const Case& c : cases)
  {
    CDV_Path path(c.path);
    EXPECT_TRUE(path.SetExtension(c.extension)) << c.path;
    // Streaming a null char pointer is not allowed, so the message replaces it with a word.
    EXPECT_EQ(path.GetPathString(), c.expected)
        << c.path << " + " << (c.extension ? c.extension : "null");
  }
  CDV_Path empty("");
  EXPECT_FALSE(empty.SetExtension("svg"));
  EXPECT_EQ(empty.GetPathString(), "");
}

TEST(PathNames, ComponentsTable)
{
  // One path with the expected result for each way of asking, so that the pieces of a row can be
  // checked against each other.
  struct Case
  {
    const char* path;
    const char* name;
    const char* nameNoExtension;
    const char* extension;
    const char* extensionWithDot;
    const char* directory;
    const char* directorySlash;
  };
  // A slash at the end is ignored, so "/a/b.svg/" is the file b.svg in /a, and a double slash
  // counts as one. For "/b" the folder is "/" in both forms, since adding a slash to it would give
  // "//". The root alone has neither a name nor a folder.
  const Case cases[] = {
      {"x.tar.gz", "x.tar.gz", "x.tar", "gz", ".gz", "", ""},
      {"/a/b", "b", "b", "", "", "/a", "/a/"},
      {"/b", "b", "b", "", "", "/", "/"},
      {"a.d/b", "b", "b", "", "", "a.d", "a.d/"},
      {"/a/b.svg/", "b.svg", "b", "svg", ".svg", "/a", "/a/"},
      {"/a//c.PNG", "c.PNG", "c", "PNG", ".PNG", "/a", "/a/"},
      {"", "", "", "", "", "", ""},
      {"/", "", "", "", "", "", ""},
  };
  for (const Case& c : cases)
  {
    CDV_Path path(c.path);
    // The number selects the form: 0 gives the plain piece, 2 takes the last extension off the
    // name, 4 keeps the dot on the extension and 1 ends the folder in a slash.
    EXPECT_EQ(path.GetFileName(0), c.name) << c.path;
    EXPECT_EQ(path.GetFileName(2), c.nameNoExtension) << c.path;
    EXPECT_EQ(path.GetExtension(0), c.extension) << c.path;
    EXPECT_EQ(path.GetExtension(4), c.extensionWithDot) << c.path;
    EXPECT_EQ(path.GetDirectoryString(0), c.directory) << c.path;
    EXPECT_EQ(path.GetDirectoryString(1), c.directorySlash) << c.path;
  }
  // Flag 8 has no meaning of its own: 10 is the same as 2.
  EXPECT_EQ(CDV_Path("/d/Card.vrim").GetFileName(10), "Card");
}

TEST(PathNames, CopyFileNameAndExtension)
{
  // The text starts with a value so that a failed copy can be seen to clear it and not just to
  // leave it alone.
  CDV_String text("junk");
  EXPECT_FALSE(CDV_Path("docs/README").CopyExtension(text));
  EXPECT_STREQ(text.GetBuffer(), "");

  // The letter case of the extension is kept, and the dot in the folder name plays no part.
  EXPECT_TRUE(CDV_Path("a.d/x.Png").CopyExtension(text));
  EXPECT_STREQ(text.GetBuffer(), "Png");
  EXPECT_TRUE(CDV_Path("a.d/x.Png").CopyExtension(text, 4));
  EXPECT_STREQ(text.GetBuffer(), ".Png");

  EXPECT_TRUE(CDV_Path("/p/x.tar.gz").CopyFileName(text));
  EXPECT_STREQ(text.GetBuffer(), "x.tar.gz");
  EXPECT_TRUE(CDV_Path("/p/x.tar.gz").CopyFileName(text, 2));
  EXPECT_STREQ(text.GetBuffer(), "x.tar");
  EXPECT_FALSE(CDV_Path("").CopyFileName(text));
  EXPECT_STREQ(text.GetBuffer(), "");
}

TEST(PathNames, SettingTheLocation)
{
  CDV_Path path;
  EXPECT_TRUE(path.IsEmpty());
  path.SetPath("/a/b.txt");
  EXPECT_EQ(path.GetPathString(), "/a/b.txt");
  // The second argument 1 adds a slash at the end of the returned text only; the stored path does
  // not change.
  EXPECT_EQ(path.GetPathString(kDV_PosixPathStyle, 1), "/a/b.txt/");
  path.SetPath(nullptr);
  EXPECT_TRUE(path.IsEmpty());
  // An empty path gets no slash, because the result would then name the root.
  EXPECT_EQ(path.GetPathString(0, 1), "");

  CDV_SystemString system = "/from/system";
  EXPECT_TRUE(path.SetPathFromCFString(&system));
  EXPECT_EQ(path.GetPathString(), "/from/system");
  // A null string fails and empties the path, so the former location is not kept by accident.
  EXPECT_FALSE(path.SetPathFromCFString(nullptr));
  EXPECT_TRUE(path.IsEmpty());

  // ReplaceFileName keeps the folder part.
  struct Case
  {
    const char* path;
    const char* expected;
  };
  // With no folder part the new name stands alone, and for the root it goes straight behind the
  // slash: "/" gives "/c.svg".
  for (const Case& c : {Case{"/a/b.txt", "/a/c.svg"}, Case{"b.txt", "c.svg"}, Case{"/b", "/c.svg"},
                        Case{"/", "/c.svg"}, Case{"", "c.svg"}})
  {
    CDV_Path p(c.path);
    EXPECT_TRUE(p.ReplaceFileName("c.svg"));
    EXPECT_EQ(p.GetPathString(), c.expected) << c.path;
  }

  // SetChildPath: exactly one "/" between folder and name; the name may hold sub-folders.
  CDV_Path child;
  EXPECT_TRUE(child.SetChildPath("b", CDV_Path("/a")));
  EXPECT_EQ(child.GetPathString(), "/a/b");
  EXPECT_TRUE(child.SetChildPath("b", CDV_Path("/a/")));
  EXPECT_EQ(child.GetPathString(), "/a/b");
  EXPECT_TRUE(child.SetChildPath("sub/c.png", CDV_Path("/a"), 0));
  EXPECT_EQ(child.GetPathString(), "/a/sub/c.png");
  EXPECT_TRUE(child.SetChildPath("b", CDV_Path("")));
  EXPECT_EQ(child.GetPathString(), "b");
  CDV_Path self("/f");
  // The folder and the object being set are the same here. The folder's text must be read before
  // the new path is stored, or the result would lose the "/f".
  EXPECT_TRUE(self.SetChildPath("g", self));
  EXPECT_EQ(self.GetPathString(), "/f/g");
}

TEST(PathNames, EqualityIsExact)
{
  EXPECT_TRUE(CDV_Path("/a/b").IsEqual(CDV_Path("/a/b")));
  EXPECT_FALSE(CDV_Path("/a/B").IsEqual(CDV_Path("/a/b")));
  // The comparison is made on the text, so a slash at the end makes two paths different even if
  // both lead to the same folder.
  EXPECT_FALSE(CDV_Path("/a/b/").IsEqual(CDV_Path("/a/b")));
}

TEST(PathNames, FileUrl)
{
  // Each byte outside the plain set is written as % and two capital hex digits: the two UTF-8
  // bytes of the letter become %C3%A9, "#" becomes %23 and "%" itself %25. The slashes stay, since
  // they separate the parts of the URL.
  EXPECT_EQ(CDV_Path("/tmp/a b/\xC3\xA9#%.txt").CreateCFURL(),
            "file:///tmp/a%20b/%C3%A9%23%25.txt");
  EXPECT_EQ(CDV_Path("").CreateCFURL(), "");
  // A relative path is completed with the working directory before it becomes a URL, so both forms
  // must give the same text.
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
  EXPECT_EQ(CDV_Path("rel.txt").CreateCFURL(),
            CDV_Path(std::string(cwd) + "/rel.txt").CreateCFURL());
  int ref = 0;
  EXPECT_FALSE(CDV_Path("/tmp").GetFSRef(&ref));

  // The URL reads back to the same path.
  CDVNS_File info;
  // Decoding must undo the encoding exactly, including the "%" and "#" that would otherwise have a
  // meaning of their own in a URL.
  EXPECT_TRUE(info.SetPathWithNSURL(CDV_Path("/tmp/a b/\xC3\xA9#%.txt").CreateCFURL()));
  EXPECT_EQ(info.GetPath(), "/tmp/a b/\xC3\xA9#%.txt");
  EXPECT_FALSE(info.SetPathWithNSURL("http://example.org/x"));
  // The last escape has only one digit. Such a URL is refused, and the path is left empty, so the
  // location set by the first call is gone.
  EXPECT_FALSE(info.SetPathWithNSURL("file:///bad%2"));
  EXPECT_EQ(info.GetPath(), "");
}

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------

TEST_F(PathTest, ExistenceTests)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("f.txt"), "x"));
  // The target does not exist. Exists looks at the link itself and says yes, while the file and
  // folder tests follow it and find nothing.
  ASSERT_EQ(symlink("missing-target", File("dangling").c_str()), 0);
  struct Case
  {
    std::string path;
    bool file;
    bool folder;
    bool exists;
  };
  const Case cases[] = {
      {File("f.txt"), true, false, true},
      {m_dir.Str(), false, true, true},
      {File("missing"), false, false, false},
      {File("dangling"), false, false, true},
      {"", false, false, false},
  };
  for (const Case& c : cases)
  {
    CDV_Path path(c.path);
    EXPECT_EQ(path.FileExists(), c.file) << c.path;
    EXPECT_EQ(path.FolderExists(), c.folder) << c.path;
    EXPECT_EQ(path.Exists(), c.exists) << c.path;
  }
}

TEST_F(PathTest, ReadFile)
{
  // The length is given because a string made from the literal alone would stop at the zero byte
  // in the middle.
  const std::string bytes("abc\0def", 7);
  ASSERT_TRUE(vrimtest::WriteBytes(File("data.bin"), bytes));
  size_t size = 99;
  // The bytes come back as an array that the caller owns and must free with delete[], which the
  // unique_ptr to an array type does.
  std::unique_ptr<unsigned char[]> data(CDV_Path(File("data.bin")).ReadFile(&size));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), bytes);

  // A file larger than a first guess, read whole.
  std::string big(200000, '\0');
  // The pattern repeats every 253 bytes, out of step with the usual block sizes, so a block that
  // is lost or read twice would show up in the comparison.
  for (size_t i = 0; i < big.size(); ++i)
    big[i] = static_cast<char>(i % 253);
  ASSERT_TRUE(vrimtest::WriteBytes(File("big.bin"), big));
  data.reset(CDV_Path(File("big.bin")).ReadFile(&size));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), big);

  ASSERT_TRUE(vrimtest::WriteBytes(File("empty"), ""));
  // The size is preset to 99 to tell two null results apart. An empty file returns null but sets
  // the size to 0; a file that cannot be read returns null and leaves the 99.
  size = 99;
  EXPECT_EQ(CDV_Path(File("empty")).ReadFile(&size), nullptr);
  EXPECT_EQ(size, 0u);

  size = 99;
  CDV_Path missing(File("missing"));
  EXPECT_EQ(missing.ReadFile(&size), nullptr);
  EXPECT_EQ(size, 99u);
  EXPECT_EQ(missing.GetLastError(), ENOENT);
  // A folder can be opened but not read as a file, and it must behave like the missing file: null,
  // with the size untouched.
  EXPECT_EQ(CDV_Path(m_dir.Str()).ReadFile(&size), nullptr);
  EXPECT_EQ(size, 99u);
}

TEST_F(PathTest, WriteFile)
{
  CDV_Path path(File("out.txt"));
  // The last argument decides whether an existing file may be replaced. Nothing is there yet, so
  // false is enough.
  EXPECT_TRUE(path.WriteFile("first", 5, false));
  EXPECT_EQ(vrimtest::ReadBytes(File("out.txt")), "first");

  // Without replace an existing file makes it fail and stays as it was.
  EXPECT_FALSE(path.WriteFile("second", 6, false));
  EXPECT_EQ(path.GetLastError(), EEXIST);
  EXPECT_EQ(vrimtest::ReadBytes(File("out.txt")), "first");

  // With replace the new bytes take its place, with the old file's permissions; no temporary
  // file is left behind.
  ASSERT_EQ(chmod(File("out.txt").c_str(), 0640), 0);
  EXPECT_TRUE(path.WriteFile("second", 6, true));
  // Success sets the error back to 0, so the EEXIST of the earlier attempt does not linger.
  EXPECT_EQ(path.GetLastError(), 0);
  EXPECT_EQ(vrimtest::ReadBytes(File("out.txt")), "second");
  EXPECT_EQ(Mode(File("out.txt")), 0640);
  // A listing with just this one name shows that the temporary file used for the replacement is
  // gone.
  EXPECT_EQ(Names(m_dir.Str()), std::vector<std::string>{"out.txt"});

  // An empty block makes an empty file.
  EXPECT_TRUE(path.WriteFile(nullptr, 0, true));
  // A null pointer is accepted together with the length 0, and the old contents are still
  // replaced.
  EXPECT_EQ(vrimtest::ReadBytes(File("out.txt")), "");

  // A missing folder is not made.
  CDV_Path nowhere(File("no/such/file"));
  EXPECT_FALSE(nowhere.WriteFile("x", 1, true));
  EXPECT_EQ(nowhere.GetLastError(), ENOENT);
  EXPECT_FALSE(fs::exists(File("no")));

  // A folder in the way stays.
  ASSERT_TRUE(fs::create_directory(File("folder")));
  // Even with replace allowed, a folder does not give way to a file.
  EXPECT_FALSE(CDV_Path(File("folder")).WriteFile("x", 1, true));
  EXPECT_TRUE(fs::is_directory(File("folder")));
}

TEST_F(PathTest, WriteFileReplacesALinkNeverWritesThroughIt)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("elsewhere.txt"), "keep"));
  ASSERT_EQ(symlink(File("elsewhere.txt").c_str(), File("link.txt").c_str()), 0);
  // The new file takes the place of the link's own name. Writing to the opened link would have
  // changed elsewhere.txt instead.
  EXPECT_TRUE(CDV_Path(File("link.txt")).WriteFile("new", 3, true));
  EXPECT_FALSE(fs::is_symlink(File("link.txt")));
  EXPECT_EQ(vrimtest::ReadBytes(File("link.txt")), "new");
  EXPECT_EQ(vrimtest::ReadBytes(File("elsewhere.txt")), "keep");
}

TEST_F(PathTest, CrashWhileWritingKeepsTheOldFile)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("doc.xml"), "old contents"));
  // A child process starts replacing the file and dies before finishing.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0)
  {
    CDV_FileReplacement replacement;
    // The child stops between Write and Commit, the moment when the new bytes exist only in part.
    // The count 18 is the full length of the text.
    bool ok = replacement.Begin(File("doc.xml")) && replacement.Write("new contents, half", 18);
    // _exit ends the process without running destructors, so the replacement gets no chance to
    // clean up, just as in a crash.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The exit code tells whether Begin and Write worked in the child. Without this check an early
  // failure would also leave the old contents and the test would pass without having tested
  // anything.
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(vrimtest::ReadBytes(File("doc.xml")), "old contents");

  // A failed write removes its temporary file and keeps the old one.
  {
    // The block ends the replacement before the file is read again, so its destructor has already
    // run when the old contents are checked.
    CDV_FileReplacement replacement;
    ASSERT_TRUE(replacement.Begin(File("doc.xml")));
    ASSERT_TRUE(replacement.Write("partial", 7));
    // Stands in for a full disk. From here Commit must refuse, even though it is told to replace,
    // and the recorded error must still be readable afterwards.
    replacement.SetFailed(ENOSPC);
    EXPECT_FALSE(replacement.Commit(true));
    EXPECT_EQ(replacement.GetError(), ENOSPC);
  }
  EXPECT_EQ(vrimtest::ReadBytes(File("doc.xml")), "old contents");
}

TEST_F(PathTest, CreateFile)
{
  CDV_Path path(File("new.txt"));
  EXPECT_TRUE(path.CreateFile(false));
  EXPECT_TRUE(path.FileExists());
  EXPECT_EQ(vrimtest::ReadBytes(File("new.txt")), "");

  ASSERT_TRUE(vrimtest::WriteBytes(File("new.txt"), "content"));
  // An existing file is a success here, unlike in WriteFile. False keeps its contents; true, used
  // below, empties it.
  EXPECT_TRUE(path.CreateFile(false));
  EXPECT_EQ(vrimtest::ReadBytes(File("new.txt")), "content");
  EXPECT_TRUE(path.CreateFile(true));
  EXPECT_TRUE(path.FileExists());
  EXPECT_EQ(vrimtest::ReadBytes(File("new.txt")), "");

  // A folder cannot be turned into a file, and a missing parent folder is not created.
  EXPECT_FALSE(CDV_Path(m_dir.Str()).CreateFile(true));
  EXPECT_FALSE(CDV_Path(File("no/such")).CreateFile(false));

  // A new file is never created through a link.
  ASSERT_EQ(symlink(File("target").c_str(), File("dangling").c_str()), 0);
  // The link's target is missing, so following it would create a file somewhere else. The call
  // fails and the target stays absent.
  EXPECT_FALSE(CDV_Path(File("dangling")).CreateFile(false));
  EXPECT_FALSE(fs::exists(File("target")));
}

TEST_F(PathTest, OpenFile)
{
  CDV_Path path(File("stream.txt"));
  FILE* out = path.OpenFile("wb");
  ASSERT_NE(out, nullptr);
  // The descriptor must carry the close-on-exec flag, so that a program started later does not
  // inherit the open file.
  EXPECT_NE(fcntl(fileno(out), F_GETFD) & FD_CLOEXEC, 0);
  std::fputs("hello", out);
  std::fclose(out);
  FILE* in = path.OpenFile("rb");
  ASSERT_NE(in, nullptr);
  // The buffer is filled with zeros and is longer than the text, so the five bytes read are
  // already terminated for the string comparison.
  char buffer[16] = {};
  EXPECT_EQ(std::fread(buffer, 1, sizeof(buffer), in), 5u);
  std::fclose(in);
  EXPECT_STREQ(buffer, "hello");
  EXPECT_EQ(CDV_Path(File("missing")).OpenFile("rb"), nullptr);
  // A null mode is answered with a null stream.
  EXPECT_EQ(path.OpenFile(nullptr), nullptr);
}

TEST_F(PathTest, DeleteFileRemovesNoFolder)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("f.txt"), "x"));
  ASSERT_TRUE(vrimtest::WriteBytes(File("folder/inner.txt"), "y"));
  ASSERT_TRUE(vrimtest::WriteBytes(File("target.txt"), "z"));
  ASSERT_EQ(symlink(File("target.txt").c_str(), File("link").c_str()), 0);

  CDV_Path file(File("f.txt"));
  // The result reports whether something was removed, so the second call on the same path fails
  // with ENOENT.
  EXPECT_TRUE(file.DeleteFile(0));
  EXPECT_FALSE(fs::exists(File("f.txt")));
  EXPECT_FALSE(file.DeleteFile(0));
  EXPECT_EQ(file.GetLastError(), ENOENT);

  CDV_Path folder(File("folder"));
  // The folder has to be recognised and refused with EISDIR; its contents stay untouched.
  EXPECT_FALSE(folder.DeleteFile());
  EXPECT_EQ(folder.GetLastError(), EISDIR);
  EXPECT_EQ(vrimtest::ReadBytes(File("folder/inner.txt")), "y");

  // The link is removed as an entry of its own and the file behind it keeps its bytes.
  EXPECT_TRUE(CDV_Path(File("link")).DeleteFile());
  EXPECT_FALSE(fs::is_symlink(File("link")));
  EXPECT_EQ(vrimtest::ReadBytes(File("target.txt")), "z");
}

// ---------------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------------

TEST_F(PathTest, CreateFolderIfMissing)
{
  CDV_Path nested(File("x/y/z"));
  // All missing levels are made in one call, and a second call on the finished folder succeeds as
  // well.
  EXPECT_TRUE(nested.CreateFolderIfMissing());
  EXPECT_TRUE(nested.FolderExists());
  EXPECT_TRUE(nested.CreateFolderIfMissing());

  ASSERT_TRUE(vrimtest::WriteBytes(File("file"), "x"));
  EXPECT_TRUE(CDV_Path(File("file")).CreateFolderIfMissing());  // something exists there
  // The parent is a file, so no folder can be made below it.
  EXPECT_FALSE(CDV_Path(File("file/sub")).CreateFolderIfMissing());
}

TEST_F(PathTest, DeleteFolder)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("full/a.txt"), "a"));
  ASSERT_TRUE(vrimtest::WriteBytes(File("outside/keep.txt"), "k"));
  // The link leads out of the folder to be deleted. Deleting everything inside must remove the
  // link and not walk through it into the other folder.
  ASSERT_EQ(symlink(File("outside").c_str(), File("full/link").c_str()), 0);
  ASSERT_TRUE(fs::create_directory(File("emptyfolder")));

  CDV_Path full(File("full"));
  // With false only an empty folder may go. The call fails with ENOTEMPTY before it touches an
  // entry.
  EXPECT_FALSE(full.DeleteFolder(false));
  EXPECT_EQ(full.GetLastError(), ENOTEMPTY);
  EXPECT_TRUE(fs::exists(File("full/a.txt")));

  EXPECT_TRUE(CDV_Path(File("emptyfolder")).DeleteFolder(false));
  EXPECT_FALSE(fs::exists(File("emptyfolder")));

  EXPECT_TRUE(full.DeleteFolder(true));
  EXPECT_FALSE(fs::exists(File("full")));
  EXPECT_EQ(vrimtest::ReadBytes(File("outside/keep.txt")), "k");

  // A link to a folder is not a folder to delete; a file neither.
  ASSERT_EQ(symlink(File("outside").c_str(), File("folderlink").c_str()), 0);
  EXPECT_FALSE(CDV_Path(File("folderlink")).DeleteFolder(true));
  EXPECT_EQ(vrimtest::ReadBytes(File("outside/keep.txt")), "k");
  EXPECT_FALSE(CDV_Path(File("outside/keep.txt")).DeleteFolder(true));
  EXPECT_FALSE(CDV_Path(File("missing")).DeleteFolder(true));
}

TEST_F(PathTest, DeleteFolderContents)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("f/a.txt"), "a"));
  ASSERT_TRUE(vrimtest::WriteBytes(File("f/b.txt"), "b"));
  ASSERT_TRUE(vrimtest::WriteBytes(File("f/sub/c.txt"), "c"));
  ASSERT_TRUE(vrimtest::WriteBytes(File("outside/keep.txt"), "k"));
  ASSERT_EQ(symlink(File("outside").c_str(), File("f/link").c_str()), 0);

  CDV_Path folder(File("f"));
  // With false the files and the link go, but sub-folders stay with their contents. With true the
  // sub-folders go too. In both cases the folder itself remains.
  EXPECT_TRUE(folder.DeleteFolderContents(false));
  EXPECT_EQ(Names(File("f")), std::vector<std::string>{"sub"});
  EXPECT_TRUE(fs::exists(File("f/sub/c.txt")));
  EXPECT_EQ(vrimtest::ReadBytes(File("outside/keep.txt")), "k");

  EXPECT_TRUE(folder.DeleteFolderContents(true));
  EXPECT_TRUE(Names(File("f")).empty());
  EXPECT_TRUE(folder.FolderExists());

  // A missing folder and a plain file are both failures, not folders that are already empty.
  EXPECT_FALSE(CDV_Path(File("missing")).DeleteFolderContents(true));
  EXPECT_FALSE(CDV_Path(File("outside/keep.txt")).DeleteFolderContents(true));
}

TEST_F(PathTest, GetChildPaths)
{
  std::vector<CDV_Path*> children;
  // One entry is present from the start. It shows that a successful call adds to the vector and
  // that a failed one leaves it as it was.
  AppendPathCopy(children, CDV_Path("/already/there"));

  EXPECT_FALSE(CDV_Path(File("missing")).GetChildPaths(children));
  EXPECT_EQ(children.size(), 1u);
  ASSERT_TRUE(vrimtest::WriteBytes(File("plain"), "x"));
  EXPECT_FALSE(CDV_Path(File("plain")).GetChildPaths(children));
  EXPECT_EQ(children.size(), 1u);

  // Written out of order on purpose. The result is sorted by byte value, so "C" (0x43) comes
  // before "a" (0x61), and "a" before the longer "a.txt".
  for (const char* name : {"b", "a.txt", "C", "a"})
    ASSERT_TRUE(vrimtest::WriteBytes(File(std::string("list/") + name), name));
  ASSERT_TRUE(fs::create_directory(File("list/sub")));
  EXPECT_TRUE(CDV_Path(File("list")).GetChildPaths(children));
  std::vector<std::string> got;
  for (const CDV_Path* child : children)
    got.push_back(child->GetPathString());
  const std::string list = File("list");
  EXPECT_EQ(got, (std::vector<std::string>{"/already/there", list + "/C", list + "/a",
                                           list + "/a.txt", list + "/b", list + "/sub"}));

  // A link given as the folder is resolved first.
  ClearPathVector(children);
  EXPECT_TRUE(children.empty());
  ASSERT_EQ(symlink("list", File("listlink").c_str()), 0);
  // The children are reported under the real folder, list, and not under the name of the link that
  // was asked.
  EXPECT_TRUE(CDV_Path(File("listlink")).GetChildPaths(children));
  got.clear();
  for (const CDV_Path* child : children)
    got.push_back(child->GetPathString());
  EXPECT_EQ(got, (std::vector<std::string>{list + "/C", list + "/a", list + "/a.txt", list + "/b",
                                           list + "/sub"}));
  // The vector owns its paths through plain pointers, so they have to be freed before it goes out
  // of scope.
  ClearPathVector(children);
}

TEST_F(PathTest, ResolveShortcut)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("target.txt"), "t"));
  ASSERT_EQ(symlink(File("target.txt").c_str(), File("absolute").c_str()), 0);
  // A relative link counts from the folder that holds the link and not from the working directory.
  // The chain below adds a second link, and resolving must go through to the final file.
  ASSERT_EQ(symlink("target.txt", File("relative").c_str()), 0);
  ASSERT_EQ(symlink("relative", File("chain").c_str()), 0);
  ASSERT_EQ(symlink("nothing", File("dangling").c_str()), 0);

  CDV_Path target;
  EXPECT_TRUE(CDV_Path(File("absolute")).ResolveShortcut(target));
  EXPECT_EQ(target.GetPathString(), File("target.txt"));
  for (const char* name : {"relative", "chain"})
  {
    CDV_Path link(File(name));
    EXPECT_TRUE(link.ResolveShortcut(target)) << name;
    EXPECT_EQ(target.GetPathString(), File("target.txt")) << name;
    // A resolved link also leaves the status at 0, so callers can check either the result or the
    // status.
    EXPECT_EQ(link.GetLastStatus(), 0);
  }
  CDV_Path dangling(File("dangling"));
  // A link whose target is missing fails with ENOENT, which sets it apart from a path that is no
  // link at all, as checked below.
  EXPECT_FALSE(dangling.ResolveShortcut(target));
  EXPECT_EQ(dangling.GetLastStatus(), ENOENT);
  CDV_Path plain(File("target.txt"));
  EXPECT_FALSE(plain.ResolveShortcut(target));
  EXPECT_NE(plain.GetLastStatus(), 0);
}

TEST_F(PathTest, ParentFolder)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("x.txt"), "x"));
  CDV_Path folder("junk");
  EXPECT_TRUE(CDV_Path(File("x.txt")).GetParentFolder(folder));
  EXPECT_EQ(folder.GetPathString(), m_dir.Str());
  // In spite of its name this visits no children: it fills in the parent folder, with the same
  // result as GetParentFolder.
  EXPECT_TRUE(CDV_Path(File("x.txt")).ForEachChild(folder));
  EXPECT_EQ(folder.GetPathString(), m_dir.Str());
  // The result tells whether the parent folder exists. Its path is filled in even when it does
  // not, so a caller may still use it to create the folder.
  EXPECT_FALSE(CDV_Path(File("gone/x.txt")).GetParentFolder(folder));
  EXPECT_EQ(folder.GetPathString(), File("gone"));
  // A bare name has no parent to give, so here the output is emptied as well.
  EXPECT_FALSE(CDV_Path("plain").GetParentFolder(folder));
  EXPECT_TRUE(folder.IsEmpty());
}

TEST_F(PathTest, Resources)
{
  ASSERT_TRUE(vrimtest::WriteBytes(File("res/Hints/page.html"), "<p/>"));
  // The resource folder is set for the whole program and not for one path, so it is taken back at
  // the end of the test.
  SetResourceFolderPath(File("res"));
  CDV_Path path;
  EXPECT_TRUE(path.SetToResourceFolder());
  EXPECT_EQ(path.GetPathString(), File("res"));
  EXPECT_TRUE(path.SetToBundleResource("Hints"));
  EXPECT_EQ(path.GetPathString(), File("res/Hints"));
  // A resource is looked up on disk, so a name without a file behind it fails.
  EXPECT_FALSE(path.SetToBundleResource("Missing.png"));
  SetResourceFolderPath("");
}

// ---------------------------------------------------------------------------------------------
// The private temporary folder
// ---------------------------------------------------------------------------------------------

TEST_F(PathTest, TempFolderIsPrivate)
{
  CDV_Path path;
  // With 1 the name goes into a folder that belongs to this run of the program; with 0, used
  // further down, it goes directly into the shared root.
  EXPECT_TRUE(path.SetInTempFolder("n", 1));
  const std::string run = GetProgramTempFolderName();
  EXPECT_EQ(path.GetPathString(), TempRoot() + "/" + run + "/n");
  // 0700 lets only the owner in. Both levels are checked, since each of them is created by the
  // call.
  EXPECT_EQ(Mode(TempRoot()), 0700);
  EXPECT_EQ(Mode(TempRoot() + "/" + run), 0700);
  // The path must be ready for use: its folder already exists, so a file can be written at once.
  EXPECT_TRUE(path.WriteFile("x", 1, false));

  EXPECT_TRUE(path.SetInTempFolder("n", 0));
  EXPECT_EQ(path.GetPathString(), TempRoot() + "/n");

  EXPECT_TRUE(IsInsidePrivateTempRoot(TempRoot() + "/" + run + "/n"));
  // Nothing was written at this place, so the test also has to answer for files that do not exist
  // yet.
  EXPECT_TRUE(IsInsidePrivateTempRoot(TempRoot() + "/n"));
  // The root does not count as inside itself, so code that deletes what is inside cannot be handed
  // the root.
  EXPECT_FALSE(IsInsidePrivateTempRoot(TempRoot()));
  EXPECT_FALSE(IsInsidePrivateTempRoot(TempRoot() + "/../n"));
  EXPECT_FALSE(IsInsidePrivateTempRoot(File("n")));
  // A link inside the root that leads out does not make its target inside.
  ASSERT_TRUE(fs::create_directory(File("out")));
  ASSERT_EQ(symlink(File("out").c_str(), (TempRoot() + "/escape").c_str()), 0);
  EXPECT_FALSE(IsInsidePrivateTempRoot(TempRoot() + "/escape/n"));

  // The folder of this run still holds the file written above, so it has to be removed with its
  // contents.
  EXPECT_TRUE(RemoveProgramTempFolder());
  EXPECT_FALSE(fs::exists(TempRoot() + "/" + run));
}

TEST_F(PathTest, TempFolderRefusesNamesThatLeaveIt)
{
  // A name must be a single component. Even "x..y" is refused, although it would stay in the
  // folder: two dots in a row are enough.
  for (const char* name : {"a/b", "..", "../x", ".", "", "x..y"})
  {
    CDV_Path path("/previous");
    EXPECT_FALSE(path.SetInTempFolder(name, 1)) << name;
    // The former path is cleared on failure. A caller that missed the result would otherwise go on
    // working with "/previous".
    EXPECT_TRUE(path.IsEmpty()) << name;
    EXPECT_EQ(path.GetLastStatus(), EINVAL);
  }
  CDV_Path path("/previous");
  EXPECT_FALSE(path.SetInTempFolder(nullptr, 0));
  EXPECT_TRUE(path.IsEmpty());
}

TEST_F(PathTest, TempRootThatIsALinkIsRefused)
{
  ASSERT_TRUE(fs::create_directories(File("cache/vrim")));
  ASSERT_TRUE(fs::create_directory(File("elsewhere")));
  // The last level of the root is replaced by a link to another folder before the first use.
  ASSERT_EQ(symlink(File("elsewhere").c_str(), (File("cache/vrim") + "/tmp").c_str()), 0);
  CDV_Path path;
  EXPECT_FALSE(path.SetInTempFolder("n", 1));
  EXPECT_TRUE(path.IsEmpty());
  // The refusal must come before anything is created, so the folder behind the link has to be
  // empty still.
  EXPECT_TRUE(Names(File("elsewhere")).empty());
}

TEST_F(PathTest, TempRootWithAWideModeIsNarrowed)
{
  ASSERT_TRUE(fs::create_directories(TempRoot()));
  // The mode is set in a separate step because the one given at creation is reduced by the
  // process's umask.
  ASSERT_EQ(chmod(TempRoot().c_str(), 0777), 0);
  CDV_Path path;
  // A root that is open to others is not refused but narrowed to its owner, and the call succeeds.
  EXPECT_TRUE(path.SetInTempFolder("n", 0));
  EXPECT_EQ(Mode(TempRoot()), 0700);
}

TEST_F(PathTest, TempRootFollowsHomeWithoutAnAbsoluteCacheVariable)
{
  // This covers the value set by the fixture. A relative path in this variable is ignored, and the
  // root moves to .cache under HOME.
  vrimtest::ScopedEnv relative("XDG_CACHE_HOME", "relative/cache");
  vrimtest::ScopedEnv home("HOME", File("home"));
  CDV_Path path;
  EXPECT_TRUE(path.SetInTempFolder("n", 0));
  EXPECT_EQ(path.GetPathString(), File("home") + "/.cache/vrim/tmp/n");
}

// ---------------------------------------------------------------------------------------------
// Cloud locations and copies
// ---------------------------------------------------------------------------------------------

struct CountedCloudData : CDV_CloudFileData
{
  explicit CountedCloudData(int kind) : m_kind(kind) {}
  // Copies with the derived type, so that a path being copied needs to know only the base class.
  // The caller owns the new object.
  CDV_CloudFileData* Clone() const override { return new CountedCloudData(*this); }
  // The kind the factory was asked for. The test reads it back to see that the right number was
  // passed on.
  int m_kind;
};

// A plain function, since the path class takes its address as the factory. The object it returns
// belongs to the caller.
CDV_CloudFileData* MakeCountedCloudData(int kind)
{
  return new CountedCloudData(kind);
}

TEST(PathCloud, KindsAndCopies)
{
  // The factory is registered for the class as a whole and not for one path, so it has to be taken
  // out again at the end of the test.
  CDV_Path::SetCloudFileDataFactory(&MakeCountedCloudData);
  CDV_Path path("/tmp/x123");
  EXPECT_EQ(path.GetCloudKind(), 0);
  EXPECT_FALSE(path.IsCloudDrivePath());

  path.SetCloudKind(kDV_CloudGoogleDrive, "/Designs/Card.vrim");
  EXPECT_EQ(path.GetCloudKind(), 2);
  EXPECT_TRUE(path.IsCloudDrivePath());
  EXPECT_EQ(path.GetCloudPath(), "/Designs/Card.vrim");
  // The cast succeeds only if the data was made by the factory registered above, so it checks more
  // than the pointer being set.
  auto* data = dynamic_cast<CountedCloudData*>(path.GetCloudFileData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->m_kind, 2);

  // A copy carries its own copy of everything.
  path.GetDocumentBlock(true)->assign({1, 2, 3});
  CDV_Path copy(path);
  // The document block decides the kind, so 6 is reported although the copy still carries its
  // cloud data of kind 2.
  EXPECT_EQ(copy.GetCloudKind(), 6);
  EXPECT_FALSE(copy.IsCloudDrivePath());
  // Different pointers of the same derived type show that the data was cloned. Each path can then
  // change or drop its data without affecting the other.
  EXPECT_NE(copy.GetCloudFileData(), path.GetCloudFileData());
  EXPECT_NE(dynamic_cast<CountedCloudData*>(copy.GetCloudFileData()), nullptr);
  ASSERT_NE(copy.GetDocumentBlock(false), nullptr);
  EXPECT_EQ(*copy.GetDocumentBlock(false), (std::vector<unsigned char>{1, 2, 3}));
  // A link to a cloud document takes its name from the cloud path.
  EXPECT_EQ(copy.GetFileName(0), "Card.vrim");
  EXPECT_EQ(copy.GetFileName(2), "Card");
  // Only the name shown to the user comes from the cloud path; the local path stays the place
  // where the file lies.
  EXPECT_EQ(copy.GetPathString(), "/tmp/x123");

  CDV_Path assigned;
  // Assignment goes through other code than the copy constructor, so it is checked on its own.
  assigned = copy;
  EXPECT_EQ(assigned.GetCloudKind(), 6);
  EXPECT_EQ(assigned.GetCloudPath(), "/Designs/Card.vrim");

  // Kind 0 drops the file data and the cloud path, never the document block.
  copy.SetCloudKind(0, "ignored");
  EXPECT_EQ(copy.GetCloudFileData(), nullptr);
  EXPECT_EQ(copy.GetCloudPath(), "");
  EXPECT_EQ(copy.GetCloudKind(), 6);
  // The kind is still 6, but with the cloud path gone the name falls back to the last part of the
  // local path.
  EXPECT_EQ(copy.GetFileName(0), "x123");

  CDV_Path drive("/c/f");
  drive.SetCloudKind(kDV_CloudDropbox, nullptr);
  EXPECT_EQ(drive.GetCloudKind(), 1);
  drive.SetCloudKind(kDV_CloudOneDrive, "/x");
  EXPECT_EQ(drive.GetCloudKind(), 4);
  // Changing from one service to the other must ask the factory for new data: the kind stored in
  // it is 4 and no longer 1.
  EXPECT_EQ(dynamic_cast<CountedCloudData*>(drive.GetCloudFileData())->m_kind, 4);
  // The number 3 is not accepted as a drive kind. It acts like kind 0 and also drops the cloud
  // path set before.
  drive.SetCloudKind(3, nullptr);
  EXPECT_EQ(drive.GetCloudKind(), 0);
  EXPECT_EQ(drive.GetCloudPath(), "");
  CDV_Path::SetCloudFileDataFactory(nullptr);
}

TEST(PathVectors, ClearPointerVectorDeletesEveryRecord)
{
  // Static because a class defined inside a function cannot use the function's ordinary local
  // variables.
  static int s_deleted = 0;
  struct Record
  {
    ~Record() { ++s_deleted; }
  };
  std::vector<Record*> records{new Record, new Record, new Record};
  ClearPointerVector(records);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(s_deleted, 3);

  std::vector<CDV_Path*> paths;
  CDV_Path original("/a/b");
  AppendPathCopy(paths, original);
  // The original is changed after it was added, to show that the vector holds a copy and not a
  // pointer to it.
  original.SetPath("/changed");
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0]->GetPathString(), "/a/b");
  ClearPathVector(paths);
  EXPECT_TRUE(paths.empty());
}

// ---------------------------------------------------------------------------------------------
// File dates
// ---------------------------------------------------------------------------------------------

TEST_F(PathTest, ModifiedDateInLocalCalendar)
{
  // The fields are read back in local time. With the zone fixed to UTC they equal the ones written
  // into the file.
  ScopedTimeZone utc("UTC");
  ASSERT_TRUE(vrimtest::WriteBytes(File("dated.txt"), "x"));
  struct tm when = {};
  // struct tm counts years from 1900 and months from 0, so March is 2 here but is reported as
  // month 3 by the date class.
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 5;
  when.tm_hour = 6;
  when.tm_min = 7;
  when.tm_sec = 8;
  struct timespec times[2];
  // timegm reads the fields as UTC whatever zone is set, where mktime would use the local one. The
  // first entry is the access time, the second the modification time.
  times[0].tv_sec = times[1].tv_sec = timegm(&when);
  times[0].tv_nsec = times[1].tv_nsec = 0;
  ASSERT_EQ(utimensat(AT_FDCWD, File("dated.txt").c_str(), times, 0), 0);

  CDVNS_File info;
  // The location is passed as a URL, so this also covers the way from a path to a URL and back.
  ASSERT_TRUE(info.SetPathWithNSURL(CDV_Path(File("dated.txt")).CreateCFURL()));
  CDV_DateTime date;
  ASSERT_TRUE(info.GetModifiedDate(date));
  EXPECT_EQ(date.GetYear(), 2024);
  EXPECT_EQ(date.GetMonth(), 3);
  EXPECT_EQ(date.GetDay(), 5);
  EXPECT_EQ(date.GetHour(), 6);
  EXPECT_EQ(date.GetMinute(), 7);
  EXPECT_EQ(date.GetSecond(), 8);

  // Another zone splits the same moment differently.
  {
    ScopedTimeZone tokyo("Asia/Tokyo");
    CDV_DateTime local;
    ASSERT_TRUE(info.GetModifiedDate(local));
    // Where the zone data is not installed the C library falls back to UTC, so the hour is checked
    // only if the offset really is nine hours. 6 o'clock UTC is then 15 o'clock.
    if (local.GetUtcOffset() == 9 * 3600)
    {
      EXPECT_EQ(local.GetHour(), 15);
    }
  }

  // The creation date, where the file system keeps one, is not before the file was made.
  CDV_DateTime created;
  // Not every file system records a creation time, so a failed call is accepted and only a date
  // that is returned gets checked.
  if (info.GetCreateDate(created))
  {
    EXPECT_GE(created.GetYear(), 2024);
  }

  // A missing file leaves the record as it was.
  CDVNS_File missing;
  missing.SetPath(CDV_Path(File("missing")));
  CDV_DateTime untouched;
  // Known values are stored first so that a write by either failing call would be seen. The year
  // and the second stand for the date and the time part.
  untouched.SetDate(1, 2, 2003);
  untouched.SetTime(4, 5, 6);
  EXPECT_FALSE(missing.GetModifiedDate(untouched));
  EXPECT_FALSE(missing.GetCreateDate(untouched));
  EXPECT_EQ(untouched.GetYear(), 2003);
  EXPECT_EQ(untouched.GetSecond(), 6);
}

}  // namespace

}  // namespace path_test

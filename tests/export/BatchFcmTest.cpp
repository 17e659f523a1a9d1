#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <zip.h>

#include "export/internal/CDV_VrimBatchFcmConverter.h"
#include "export/CDV_VrimBatchFcmDialog.h"
#include "formats/fcm/CDV_VrimFcmFile.h"
#include "foundation/CDV_TempFolder.h"
#include "support/TestSupport.h"

namespace batch_fcm_test {

namespace {

namespace fs = std::filesystem;

using vrimtest::ReadBytes;
using vrimtest::TempDir;
using vrimtest::WriteBytes;

const char* const kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" viewBox=\"0 0 96 96\">"
    "<rect x=\"0\" y=\"0\" width=\"96\" height=\"48\" fill=\"none\" stroke=\"black\"/></svg>";

// The number of pieces of an FCM file, or -1 when it does not read.
int PiecesOf(const std::string& path)
{
  int pieces = 0;
  CDV_VrimFcmFile file;
  file.m_Callbacks.m_pUserData = &pieces;
  file.m_Callbacks.BeginPiece = [](void* u) { ++*static_cast<int*>(u); };
  if (!file.Read(CDV_Path(path)) || !file.LastParseResult())
    return -1;
  return pieces;
}

// The files below a folder as sorted relative names.
std::vector<std::string> FilesBelow(const fs::path& root)
{
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      names.push_back(entry.path().lexically_relative(root).string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Events
{
  std::vector<std::string> log;
  static Events& Of(void* u) { return *static_cast<Events*>(u); }
  CDV_VrimBatchFcmCallbacks Callbacks()
  {
    CDV_VrimBatchFcmCallbacks c;
    c.m_pUserData = this;
    c.OnBegin = [](int64_t n, void* u) { Of(u).log.push_back("begin " + std::to_string(n)); };
    c.OnFile = [](int64_t i, const CDV_Path& p, void* u) {
      Of(u).log.push_back("file " + std::to_string(i) + " " + p.GetFileName());
    };
    c.OnFileDone = [](int64_t, const CDV_Path& p, bool ok, void* u) {
      Of(u).log.push_back(std::string(ok ? "done " : "failed ") + p.GetFileName());
    };
    c.OnEnd = [](void* u) { Of(u).log.push_back("end"); };
    return c;
  }
};

struct ZipMember
{
  std::string name;
  std::string bytes;
};

bool WriteZip(const std::string& path, const std::vector<ZipMember>& members)
{
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr)
    return false;
  bool ok = true;
  for (const ZipMember& m : members)
  {
    zip_fileinfo info{};
    ok = ok && zipOpenNewFileInZip64(zip, m.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, m.bytes.data(), static_cast<unsigned>(m.bytes.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Working folders of archives left in the program's temporary folder.
int ZipWorkingFolders()
{
  std::string temp;
  if (!GetProgramTempFolder(temp))
    return -1;
  int n = 0;
  for (const auto& entry : fs::directory_iterator(temp))
    n += entry.path().filename().string().rfind("batch-zip-", 0) == 0 ? 1 : 0;
  return n;
}

class BatchFcm : public ::testing::Test
{
protected:
  TempDir in, out;
  std::vector<CDV_Path*> inputs;
  ~BatchFcm() override { DestroyPathVector(inputs); }
  void AddInput(const std::string& relative, const std::string& bytes = kSvg)
  {
    ASSERT_TRUE(WriteBytes(in.File(relative), bytes));
    AppendPathCopy(inputs, CDV_Path(in.File(relative)));
  }
};

TEST_F(BatchFcm, SameNamesInOneRunGetANumberAndFailuresAreReportedPerFile)
{
  AddInput("a/x.svg");
  AddInput("b/x.SVG");
  AddInput("notes.txt", "hello");
  AddInput("bad.svg", "not svg at all");
  Events events;
  CDV_VrimBatchFcmCallbacks callbacks = events.Callbacks();
  CDV_VrimBatchFcmConverter converter;
  ASSERT_TRUE(converter.Run(inputs, CDV_Path(out.Str()), &callbacks));
  EXPECT_EQ(FilesBelow(out.Path()), (std::vector<std::string>{"x (2).fcm", "x.fcm"}));
  EXPECT_EQ(PiecesOf(out.File("x.fcm")), 1);
  EXPECT_EQ(PiecesOf(out.File("x (2).fcm")), 1);
  EXPECT_EQ(events.log, (std::vector<std::string>{"begin 4", "file 0 x.svg", "done x.svg", "file 1 x.SVG",
                                                  "done x.SVG", "file 2 notes.txt", "failed notes.txt",
                                                  "file 3 bad.svg", "failed bad.svg", "end"}));
  ASSERT_EQ(converter.GetFailedFiles().size(), 2u);
  EXPECT_EQ(converter.GetFailedFiles()[1].GetFileName(), "bad.svg");
}

TEST_F(BatchFcm, NoOutputFolderConvertsNothing)
{
  AddInput("x.svg");
  Events events;
  CDV_VrimBatchFcmCallbacks callbacks = events.Callbacks();
  CDV_VrimBatchFcmConverter converter;
  EXPECT_FALSE(converter.Run(inputs, CDV_Path(out.File("missing")), &callbacks));
  EXPECT_TRUE(events.log.empty());
}

TEST_F(BatchFcm, MirroredPathsRepeatTheInputsPlaceAndNeverLeaveTheOutputFolder)
{
  AddInput("a/b/x.svg");
  CDV_VrimBatchFcmCallbacks callbacks;
  callbacks.m_bMirrorFolders = true;
  callbacks.m_BaseFolder = CDV_Path(in.Str());
  CDV_VrimBatchFcmConverter converter;
  ASSERT_TRUE(converter.Run(inputs, CDV_Path(out.Str()), &callbacks));
  EXPECT_EQ(FilesBelow(out.Path()), (std::vector<std::string>{"a/b/x.fcm"}));

  converter.m_OutputFolder = CDV_Path(out.Str());
  CDV_Path result;
  // Not below the base folder.
  EXPECT_FALSE(converter.GetMirroredOutputPath(CDV_Path(in.File("a/b/c")), CDV_Path(in.File("a/x.svg")), result));
  EXPECT_FALSE(converter.GetMirroredOutputPath(CDV_Path(in.File("a")), CDV_Path(in.File("a/../../x.svg")), result));
  // A base whose text is a prefix of the input's but not its folder.
  EXPECT_FALSE(converter.GetMirroredOutputPath(CDV_Path(in.File("a/b")), CDV_Path(in.File("a/bc/x.svg")), result));
  // A linked folder inside the output folder leads elsewhere: refused, nothing made there.
  TempDir elsewhere;
  fs::create_directory_symlink(elsewhere.Path(), out.Path() / "l");
  EXPECT_FALSE(converter.GetMirroredOutputPath(CDV_Path(in.Str()), CDV_Path(in.File("l/k/x.svg")), result));
  EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
  ASSERT_TRUE(converter.GetMirroredOutputPath(CDV_Path(in.Str()), CDV_Path(in.File("p/q/y.svg")), result));
  EXPECT_EQ(result.GetPathString(), (fs::canonical(out.Path()) / "p/q/y.svg").string());
  EXPECT_TRUE(fs::is_directory(out.Path() / "p/q"));
}

TEST_F(BatchFcm, DroppedFolderWithAndWithoutSubfoldersFollowsNoLinks)
{
  ASSERT_TRUE(WriteBytes(in.File("top/x.svg"), kSvg));
  ASSERT_TRUE(WriteBytes(in.File("top/sub/y.svg"), kSvg));
  ASSERT_TRUE(WriteBytes(in.File("other/z.svg"), kSvg));
  fs::create_directory_symlink(in.Path() / "other", in.Path() / "top/link");
  struct { bool sub; bool mirror; std::vector<std::string> files; } cases[] = {
      {false, false, {"x.fcm"}},
      {true, false, {"x.fcm", "y.fcm"}},
      {true, true, {"sub/y.fcm", "x.fcm"}},
  };
  for (const auto& c : cases)
  {
    fs::remove_all(out.Path());
    fs::create_directory(out.Path());
    CDV_VrimBatchFcmDialog dialog(nullptr, nullptr);
    dialog.SetOutputFolder(CDV_Path(out.Str()));
    dialog.SetIncludeSubfolders(c.sub);
    dialog.SetPreserveStructure(c.mirror);
    dialog.OnFilesDropped(CDV_Path(in.File("top")));
    EXPECT_EQ(FilesBelow(out.Path()), c.files) << c.sub << c.mirror;
    EXPECT_EQ(dialog.GetBaseFolder().GetPathString(), in.File("top"));
    EXPECT_STREQ(dialog.GetStatusText().GetBuffer(), "Conversion finished.");
  }
}

TEST_F(BatchFcm, ADroppedFileUsesItsFolderAndAFailureNamesTheFile)
{
  ASSERT_TRUE(WriteBytes(in.File("x.svg"), kSvg));
  ASSERT_TRUE(WriteBytes(in.File("broken.svg"), "<svg"));
  CDV_VrimBatchFcmDialog dialog(nullptr, nullptr);
  dialog.SetOutputFolder(CDV_Path(out.Str()));
  dialog.OnFilesDropped(CDV_Path(in.File("x.svg")));
  EXPECT_EQ(dialog.GetBaseFolder().GetPathString(), in.Str());
  EXPECT_EQ(FilesBelow(out.Path()), (std::vector<std::string>{"x.fcm"}));
  dialog.OnFilesDropped(CDV_Path(in.File("broken.svg")));
  EXPECT_STREQ(dialog.GetStatusText().GetBuffer(), "Conversion finished. Not converted: broken.svg");
}

TEST_F(BatchFcm, ZipsAreUnpackedIntoAPrivateFolderThatIsGoneAfterwards)
{
  ASSERT_TRUE(WriteZip(in.File("designs.zip"), {{"set/a.svg", kSvg}, {"set/deep/b.svgz.txt", "x"}, {"set/deep/c.svg", kSvg}}));
  ASSERT_TRUE(WriteZip(in.File("evil.zip"), {{"../escaped.svg", kSvg}, {"ok.svg", kSvg}}));
  ASSERT_TRUE(WriteZip(in.File("plain.zip"), {{"readme.txt", "x"}}));
  const int before = ZipWorkingFolders();
  ASSERT_GE(before, 0);

  CDV_VrimBatchFcmDialog dialog(nullptr, nullptr);
  dialog.SetOutputFolder(CDV_Path(out.Str()));
  dialog.SetPreserveStructure(true);
  dialog.OnFilesDropped(CDV_Path(in.File("designs.zip")));
  EXPECT_EQ(FilesBelow(out.Path()), (std::vector<std::string>{"a.fcm", "deep/c.fcm"}));
  EXPECT_EQ(ZipWorkingFolders(), before);

  fs::remove_all(out.Path());
  fs::create_directory(out.Path());
  dialog.OnFilesDropped(CDV_Path(in.File("evil.zip")));
  dialog.OnFilesDropped(CDV_Path(in.File("plain.zip")));
  EXPECT_TRUE(FilesBelow(out.Path()).empty());
  EXPECT_FALSE(fs::exists(in.Path() / "escaped.svg"));
  std::string temp;
  ASSERT_TRUE(GetProgramTempFolder(temp));
  EXPECT_FALSE(fs::exists(fs::path(temp) / "escaped.svg"));
  EXPECT_EQ(ZipWorkingFolders(), before);
}

}  // namespace

}  // namespace batch_fcm_test

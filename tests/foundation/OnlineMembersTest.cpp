// Members of the string, colour and location classes that the online services use.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <string>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/internal/CDV_Volumes.h"
#include "support/TestSupport.h"

namespace online_members_test {

namespace {

// One row of the table: the text to parse and the components it must give as bytes from 0 to 255.
// The test divides them by 255.0, so 0xAA (170) stands for the component 170 / 255.0.
struct HexCase
{
  const char* text;
  int red, green, blue;
};

class ColorHexTest : public ::testing::TestWithParam<HexCase>
{
};

TEST_P(ColorHexTest, ComponentsFromTheText)
{
  // 0.3 * 255 is 76.5, so the starting value equals no whole byte. A call that left a component
  // alone would therefore fail on every row, including the rows that expect 0.
  CDV_Color color(0.3, 0.3, 0.3);
  // Alpha has no place in the text, so the value set here must survive the call, whether or not
  // the text can be parsed.
  color.fAlpha = 0.25;
  color.SetFromHexString(GetParam().text);
  EXPECT_DOUBLE_EQ(color.fRed, GetParam().red / 255.0);
  EXPECT_DOUBLE_EQ(color.fGreen, GetParam().green / 255.0);
  EXPECT_DOUBLE_EQ(color.fBlue, GetParam().blue / 255.0);
  EXPECT_DOUBLE_EQ(color.fAlpha, 0.25);
}

// Three digits are doubled one by one, so "a" becomes 0xAA, and six digits are read in pairs; the
// leading "#" is optional. Text of another length, such as "abcd" or the seven digits of
// "#abcdefa", gives black, and so does "#ggg" with its letters outside the hex range.
INSTANTIATE_TEST_SUITE_P(Table, ColorHexTest,
                         ::testing::Values(HexCase{"#abc", 0xAA, 0xBB, 0xCC}, HexCase{"abc", 0xAA, 0xBB, 0xCC},
                                           HexCase{"a0b1c2", 0xA0, 0xB1, 0xC2}, HexCase{"#FF8000", 255, 128, 0},
                                           HexCase{"abcd", 0, 0, 0}, HexCase{"#", 0, 0, 0}, HexCase{"", 0, 0, 0},
                                           HexCase{"#ggg", 0, 0, 0}, HexCase{"#abcdefa", 0, 0, 0}));

TEST(StringMembersOnlineTest, StartsWithAndMakeUpper)
{
  // The two escaped bytes are one UTF-8 letter. The "z" behind them is no hex digit, so it ends
  // the escape and stays a character of its own.
  CDV_String text("Vrim-Share 2.0 \xC3\xA4z");
  // With 1 as the second argument letter case counts, with 0 it does not: "vrim" fails under 1,
  // while "vRIM-s" matches under 0.
  EXPECT_TRUE(text.StartsWith("Vrim", 1));
  EXPECT_FALSE(text.StartsWith("vrim", 1));
  EXPECT_TRUE(text.StartsWith("vRIM-s", 0));
  // This prefix is the whole text plus one more "z", so the comparison must stop at the end of the
  // text and fail.
  EXPECT_FALSE(text.StartsWith("Vrim-Share 2.0 \xC3\xA4zz", 0));
  EXPECT_TRUE(text.StartsWith("", 1));
  // A null prefix counts as a match and is not an error.
  EXPECT_TRUE(text.StartsWith(nullptr, 1));
  // Only the ASCII letters change. The bytes of the UTF-8 letter must stay as they are, or the
  // text would no longer be the same character.
  text.MakeUpper();
  EXPECT_STREQ(text.GetBuffer(), "VRIM-SHARE 2.0 \xC3\xA4Z");
}

TEST(PathOnlineMembersTest, ParentComponentAndDirectory)
{
  CDV_Path path("/home/u/docs/file.vrim");
  CDV_Path folder;
  // The output starts with a cloud kind so that the checks below can show that it is reset to
  // local along with the new path.
  folder.SetCloudKind(kDV_CloudGoogleDrive, "x");
  // The object called is the source and the argument receives the result, so path itself still
  // holds the full name for GoToParent below.
  EXPECT_TRUE(path.SetToDirectoryOf(folder));
  EXPECT_EQ(folder.GetPathString(), "/home/u/docs");
  EXPECT_EQ(folder.GetCloudKind(), kDV_CloudLocal);
  ASSERT_TRUE(path.GoToParent());
  EXPECT_EQ(path.GetPathString(), "/home/u/docs");
  path.AppendComponent("more");
  EXPECT_EQ(path.GetPathString(), "/home/u/docs/more");
  // The folder already ends in "/", so the component is joined without adding a second one.
  CDV_Path trailing("/home/u/");
  trailing.AppendComponent("x.txt");
  EXPECT_EQ(trailing.GetPathString(), "/home/u/x.txt");
  CDV_Path empty;
  empty.AppendComponent("only");
  EXPECT_EQ(empty.GetPathString(), "only");
  // A name without a folder part has no parent. GoToParent then returns false and leaves the path
  // unchanged, while SetToDirectoryOf returns false and empties its output.
  CDV_Path bare("name.txt");
  EXPECT_FALSE(bare.GoToParent());
  EXPECT_EQ(bare.GetPathString(), "name.txt");
  CDV_Path other("/keep");
  EXPECT_FALSE(bare.SetToDirectoryOf(other));
  EXPECT_TRUE(other.IsEmpty());
}

TEST(PathOnlineMembersTest, SetToVolume)
{
  CDV_Path path("/x");
  // A null volume name selects the root of the file system.
  ASSERT_TRUE(path.SetToVolume(nullptr));
  EXPECT_EQ(path.GetPathString(), "/");
  CDV_Path volume("/x");
  // A name that could step out of the mount folder is refused before the path is touched, which is
  // why "/x" is still there afterwards.
  EXPECT_FALSE(volume.SetToVolume("../etc"));
  EXPECT_FALSE(volume.SetToVolume(""));
  EXPECT_EQ(volume.GetPathString(), "/x");
  // The user name becomes part of the path under /media, so it is fixed here to make the expected
  // text predictable.
  vrimtest::ScopedEnv user("USER", "vrimtester");
  // An unmounted volume returns false but still sets the path to the place where it would be
  // mounted, unlike the refused names above.
  EXPECT_FALSE(volume.SetToVolume("no-such-volume-vrim-test"));
  EXPECT_EQ(volume.GetPathString(), "/media/vrimtester/no-such-volume-vrim-test");
  // /proc is mounted wherever the tests run.
  ASSERT_TRUE(volume.SetToVolume("proc"));
  EXPECT_EQ(volume.GetPathString(), "/proc");
}

TEST(VolumesTest, RootIsListedWithSizes)
{
  std::vector<CDV_VolumeInfo> volumes;
  ASSERT_TRUE(GetMountedVolumes(volumes));
  ASSERT_FALSE(volumes.empty());
  bool root = false;
  for (size_t i = 0; i < volumes.size(); ++i) {
    // The reference number of a volume is its index in the list, so it follows from the order of
    // this one listing.
    EXPECT_EQ(volumes[i].m_nRefNum, static_cast<int64_t>(i));
    EXPECT_GE(volumes[i].m_nTotalBytes, volumes[i].m_nFreeBytes);
    // The root volume has no last path component to be named after, so both its name and its mount
    // point are "/".
    root = root || (volumes[i].m_sMountPoint == "/" && volumes[i].m_sName == "/");
  }
  EXPECT_TRUE(root);
  std::string mountPoint;
  // The lookup takes the name without the slash, "proc", and hands back the full mount point.
  EXPECT_TRUE(FindMountedVolume("proc", mountPoint));
  EXPECT_EQ(mountPoint, "/proc");
  EXPECT_FALSE(FindMountedVolume("", mountPoint));
}

TEST(PathOnlineMembersTest, ModifiedDateInWholeSeconds)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("f.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(file, "x"));
  struct utimbuf times{1700000000, 1700000000};  // 2023-11-14 22:13:20 UTC
  ASSERT_EQ(utime(file.c_str(), &times), 0);
  CDV_DateTime expected;
  // The expected fields come from the same time stamp through the class's own conversion, so year
  // to hour can be compared in whatever time zone the test runs.
  ASSERT_TRUE(expected.SetFromUnixTime(1700000000));
  CDV_DateTime date;
  ASSERT_TRUE(CDV_Path(file).GetModifiedDate(date));
  EXPECT_EQ(date.GetYear(), expected.GetYear());
  EXPECT_EQ(date.GetMonth(), expected.GetMonth());
  EXPECT_EQ(date.GetDay(), expected.GetDay());
  EXPECT_EQ(date.GetHour(), expected.GetHour());
  // 1700000000 leaves 800 when divided by 3600, which is 13 minutes and 20 seconds. A zone offset
  // of whole hours does not change these two fields.
  EXPECT_EQ(date.GetMinute(), 13);
  EXPECT_EQ(date.GetSecond(), 20);
  CDV_DateTime kept;
  // A known date is stored first to show that a failed call for a missing file does not write to
  // its output.
  kept.SetDate(1, 2, 2003);
  EXPECT_FALSE(CDV_Path(dir.File("none")).GetModifiedDate(kept));
  EXPECT_EQ(kept.GetYear(), 2003);
}

TEST(PathOnlineMembersTest, CloudDriveData)
{
  CDV_Path path("/cloud/file.vrim");
  path.SetCloudKind(kDV_CloudGoogleDrive, "x");
  EXPECT_EQ(path.GetCloudKind(), kDV_CloudGoogleDrive);
  EXPECT_TRUE(path.IsCloudDrivePath());
  // The argument false only asks for existing data and creates none, so the getter of a service
  // other than the current one returns null.
  EXPECT_NE(path.GetGoogleDriveFileData(false), nullptr);
  EXPECT_EQ(path.GetDropBoxFileData(false), nullptr);

  CDV_Path copy(path);
  EXPECT_EQ(copy.GetCloudKind(), kDV_CloudGoogleDrive);
  EXPECT_EQ(copy.GetCloudPath(), "x");
  EXPECT_NE(copy.GetGoogleDriveFileData(false), copy.GetDropBoxFileData(false));
  // Changing the kind drops the data of the former service. It is done on the copy, and the check
  // on path below shows that the two objects share no cloud state.
  copy.SetCloudKind(kDV_CloudDropbox, "y");
  EXPECT_EQ(copy.GetCloudKind(), kDV_CloudDropbox);
  EXPECT_EQ(copy.GetGoogleDriveFileData(false), nullptr);
  EXPECT_NE(copy.GetDropBoxFileData(false), nullptr);
  EXPECT_EQ(path.GetCloudKind(), kDV_CloudGoogleDrive);

  // With true the getter creates the missing data and switches the path to that service. The
  // Dropbox data goes, but the cloud path "y" is kept.
  ASSERT_NE(copy.GetSkyDriveFileData(true), nullptr);
  EXPECT_EQ(copy.GetCloudKind(), kDV_CloudOneDrive);
  EXPECT_EQ(copy.GetDropBoxFileData(false), nullptr);
  EXPECT_EQ(copy.GetCloudPath(), "y");

  // Once a document block exists it decides the reported kind, ahead of the OneDrive data, and
  // such a link does not count as a cloud drive path.
  ASSERT_NE(copy.GetDocumentBlock(true), nullptr);
  EXPECT_EQ(copy.GetCloudKind(), kDV_CloudDocumentLink);
  EXPECT_FALSE(copy.IsCloudDrivePath());
  // Going back to local clears the cloud path but leaves the document block in place.
  copy.SetCloudKind(kDV_CloudLocal, nullptr);
  EXPECT_TRUE(copy.HasDocumentBlock());
  EXPECT_EQ(copy.GetCloudPath(), "");
}

TEST(PathOnlineMembersTest, DeleteAndSortVectors)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("b.txt"), "b"));
  // Nothing in this test makes the folder a/inner, so it relies on WriteBytes to create missing
  // parent folders.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a/inner/c.txt"), "c"));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("keep.txt"), "k"));
  std::vector<CDV_Path*> paths;
  // The vector holds pointers to heap copies, so the temporary paths passed in may end with the
  // statement. DestroyPathVector must free the copies at the end.
  AppendPathCopy(paths, CDV_Path(dir.File("b.txt")));
  AppendPathCopy(paths, CDV_Path(dir.File("a")));
  // This file is never written. It shows below that a path with nothing behind it does not make
  // the deletion fail.
  AppendPathCopy(paths, CDV_Path(dir.File("gone.txt")));
  SortPathVector(paths);
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0]->GetPathString(), dir.File("a"));
  EXPECT_EQ(paths[1]->GetPathString(), dir.File("b.txt"));
  EXPECT_EQ(paths[2]->GetPathString(), dir.File("gone.txt"));
  // Folders are deleted with their contents, here a/inner/c.txt. Only the listed paths are
  // touched, so keep.txt stays; the path objects themselves remain in the vector.
  EXPECT_TRUE(DeletePathVectorFiles(paths));
  EXPECT_FALSE(std::filesystem::exists(dir.File("a")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("b.txt")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("keep.txt")));
  DestroyPathVector(paths);
}

}  // namespace

}  // namespace online_members_test

/*
 * Drives the recent projects list through its public calls and, where the file matters, through
 * the bytes it saves or reads. The fixture points the list's file at a temporary folder before
 * each test. Lists built in memory put the newest entry at index 0, and saving and loading keep
 * that order. Cloud paths also carry a data object of their drive's own type, which the tests
 * reach with a dynamic_cast.
 */
#include <gtest/gtest.h>

#include "settings/CDV_CloudDriveFileData.h"
#include "settings/CDV_VrimRecentProjects.h"
#include "support/TestSupport.h"

namespace recent_projects_test {

namespace {

class RecentProjectsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallCloudFileData();
    SetRecentProjectsFile(CDV_Path(m_dir.File("RecentProjects.dat")));
  }
  // The file path is set outside the fixture and outlives it, so it is emptied before the
  // temporary folder goes away with m_dir.
  void TearDown() override { SetRecentProjectsFile(CDV_Path()); }
  vrimtest::TempDir m_dir;
};

TEST_F(RecentProjectsTest, EleventhProjectComesFirstAndTenAreKept)
{
  CDV_VrimRecentProjects list;
  for (int i = 1; i <= 11; ++i)
    list.Add(CDV_Path("/p/" + std::to_string(i) + ".jurn6"));
  // The list holds all 11 entries in memory; GetCount stops at the maximum of 10, and that many
  // are saved.
  EXPECT_EQ(list.GetEntryCount(), 11);
  EXPECT_EQ(list.GetCount(), 10);
  EXPECT_EQ(list.GetAt(0)->GetPathString(), "/p/11.jurn6");
  ASSERT_TRUE(list.Save());
  CDV_VrimRecentProjects read;
  ASSERT_TRUE(read.Load());
  ASSERT_EQ(read.GetEntryCount(), 10);
  EXPECT_EQ(read.GetAt(0)->GetPathString(), "/p/11.jurn6");
  // Index 9 is the tenth newest, 11 - 9 = 2, so /p/1 is the entry that was dropped by saving.
  EXPECT_EQ(read.GetAt(9)->GetPathString(), "/p/2.jurn6");
}

TEST_F(RecentProjectsTest, FileHasTheExactLineForm)
{
  CDV_VrimRecentProjects list;
  CDV_Path entry("/home/a & b.jurn6");
  entry.SetCloudFileData(kDV_CloudDropbox, CreateCloudDriveFileData(kDV_CloudDropbox));
  entry.SetCloudKind(kDV_CloudDropbox, "/Apps/x.jurn6");
  auto* data = dynamic_cast<CDV_DropBoxFileData*>(entry.GetCloudFileData());
  ASSERT_NE(data, nullptr);
  data->SetId("id:1");
  data->SetMt("2020");
  data->SetRv("r7");
  data->SetLw("w");
  list.Add(entry);
  list.Add(CDV_Path("/local.jurn6"));
  ASSERT_TRUE(list.Save());
  // Compares whole bytes, so attribute order, spacing and the escaped ampersand are all fixed. The
  // local path was added last and therefore stands first.
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("RecentProjects.dat")),
            "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
            "<recent_projects>\n"
            "<recent path=\"/local.jurn6\" t=\"l\" />\n"
            "<recent path=\"/home/a &amp; b.jurn6\" t=\"db\" cp=\"/Apps/x.jurn6\" id=\"id:1\" mt=\"2020\" rv=\"r7\" "
            "lw=\"w\" />\n"
            "</recent_projects>\n"
            "\n</xml>\n");
}

TEST_F(RecentProjectsTest, KindsAndRevisionsRead)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("RecentProjects.dat"),
                                   "<xml version=\"1.0\" encoding=\"UTF-8\">\n<recent_projects>\n"
                                   "<recent path=\"/a\" t=\"l\" />\n"
                                   "<recent path=\"/b\" />\n"
                                   "<recent path=\"/c\" t=\"zz\" />\n"
                                   "<recent path=\"/d\" t=\"gd\" cp=\"/D\" rv=\"0x1F\" />\n"
                                   "<recent path=\"/e\" t=\"sd\" />\n"
                                   "</recent_projects>\n</xml>\n"));
  CDV_VrimRecentProjects list;
  ASSERT_TRUE(list.Load());
  ASSERT_EQ(list.GetEntryCount(), 5);
  // A missing t, the unknown "zz" and "sd" all fall back to local; the entry itself is kept.
  const int kinds[] = {kDV_CloudLocal, kDV_CloudLocal, kDV_CloudLocal, kDV_CloudGoogleDrive, kDV_CloudLocal};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(list.GetAt(i)->GetCloudKind(), kinds[i]) << i;
  auto* drive = dynamic_cast<CDV_GoogleDriveFileData*>(list.GetAt(3)->GetCloudFileData());
  ASSERT_NE(drive, nullptr);
  // The revision is read as hexadecimal, 0x1F = 16 + 15 = 31, and saved again in decimal. Fields
  // with no value, such as id, are left out.
  EXPECT_EQ(drive->GetRv(), 31);
  ASSERT_TRUE(list.Save());
  EXPECT_NE(vrimtest::ReadBytes(m_dir.File("RecentProjects.dat")).find("t=\"gd\" cp=\"/D\" rv=\"31\" />"),
            std::string::npos);
}

TEST_F(RecentProjectsTest, DuplicatesAndKinds)
{
  CDV_VrimRecentProjects list;
  list.Add(CDV_Path("/x/Project.jurn6"));
  list.Add(CDV_Path("/x/project.jurn6"));  // another file: letter case counts
  EXPECT_EQ(list.GetEntryCount(), 2);
  list.Add(CDV_Path("/x/Project.jurn6"));
  EXPECT_EQ(list.GetEntryCount(), 2);
  EXPECT_EQ(list.GetAt(0)->GetPathString(), "/x/Project.jurn6");
  // The same path text under another cloud kind counts as a different project, so the count rises
  // to 3.
  CDV_Path cloud("/x/Project.jurn6");
  cloud.SetCloudKind(kDV_CloudGoogleDrive, "/x/Project.jurn6");
  list.Add(cloud);
  EXPECT_EQ(list.GetEntryCount(), 3);
  list.SetMaxCount(3);
  list.Clear();
  list.Add(CDV_Path("/one"));
  EXPECT_EQ(list.GetCount(), 1);
  // Clear also puts the maximum back from 3 to 10.
  EXPECT_EQ(list.GetMaxCount(), 10u);
}

TEST_F(RecentProjectsTest, CopiedDriveDataKeepsItsOwnParentIds)
{
  CDV_Path a("/a");
  // Setting the kind is enough to give the path drive data; no data object is passed in.
  a.SetCloudKind(kDV_CloudGoogleDrive, "/A");
  auto* data = dynamic_cast<CDV_GoogleDriveFileData*>(a.GetCloudFileData());
  ASSERT_NE(data, nullptr);
  data->AddParentId("F");
  CDV_Path b(a);
  auto* copy = dynamic_cast<CDV_GoogleDriveFileData*>(b.GetCloudFileData());
  ASSERT_NE(copy, nullptr);
  copy->AddParentId("G");
  EXPECT_EQ(data->GetParentIds()->size(), 1u);
  EXPECT_EQ(copy->GetParentIds()->size(), 2u);
}

TEST_F(RecentProjectsTest, RemoveMissingKeepsOrder)
{
  vrimtest::WriteBytes(m_dir.File("a.jurn6"), "x");
  vrimtest::WriteBytes(m_dir.File("c.jurn6"), "x");
  CDV_VrimRecentProjects list;
  for (const char* name : {"a.jurn6", "b.jurn6", "c.jurn6"})
    list.Add(CDV_Path(m_dir.File(name)));
  // b.jurn6 was never written to disk, so it goes; c stays ahead of a because it was added later.
  list.RemoveMissing();
  ASSERT_EQ(list.GetEntryCount(), 2);
  EXPECT_EQ(list.GetAt(0)->GetPathString(), m_dir.File("c.jurn6"));
  EXPECT_EQ(list.GetAt(1)->GetPathString(), m_dir.File("a.jurn6"));
}

}  // namespace

}  // namespace recent_projects_test

#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishItemSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "foundation/CDV_Zip.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "support/TestSupport.h"

namespace publish_data_test {

using vrimtest::TempDir;

std::vector<std::string> FileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class PublishDataFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDV_Path temp(m_dir.File("_ex"));
        temp.CreateFolderIfMissing();
        CDV_VrimPublishData::SetTempFolderForTesting(temp);
        std::filesystem::create_directories(m_dir.Path() / "out");
        m_out = CDV_Path(m_dir.File("out"));
    }
    void TearDown() override { CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path()); }

    // An item without source, ready to validate.
    CDV_VrimPublishItem* AddItem(CDV_VrimPublishData& job, const char* title)
    {
        job.m_vecItems.push_back(std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, &job));
        CDV_VrimPublishItem* item = job.m_vecItems.back().get();
        item->SetTitle(title);
        item->SetCategory("Animals");
        return item;
    }

    TempDir m_dir;
    CDV_Path m_out;
};

TEST_F(PublishDataFixture, ItemsTakeIdsFromTheJob)
{
    CDV_VrimPublishData job;
    EXPECT_EQ(AddItem(job, "A")->GetDataItemId(), 1);
    EXPECT_EQ(AddItem(job, "B")->GetDataItemId(), 2);
    EXPECT_EQ(job.GetEntryAt(1)->GetPreviewFile().GetFileName(), "pubpreview_2.png");
    EXPECT_EQ(job.AddItemFromObject(nullptr), nullptr);
    EXPECT_EQ(job.GetItemCount(), 2);
}

TEST_F(PublishDataFixture, DuplicateTitlesWithoutCaseGiveError5)
{
    CDV_VrimPublishData job;
    AddItem(job, "Owl");
    AddItem(job, "Fox");
    EXPECT_TRUE(job.ValidateAll());
    AddItem(job, "OWL");
    EXPECT_FALSE(job.ValidateAll());
    EXPECT_EQ(job.m_nError, 5);
    job.GetEntryAt(1)->SetCategory("");
    EXPECT_FALSE(job.ValidateAll());
    EXPECT_EQ(job.m_nError, 3);
}

TEST_F(PublishDataFixture, CollectionItemRulesForMovesAndRemoval)
{
    CDV_VrimPublishData job;
    AddItem(job, "A");
    AddItem(job, "B");
    EXPECT_TRUE(job.MoveItemUp(1));
    EXPECT_EQ(job.GetEntryAt(0)->m_strTitle.GetBuffer(), std::string("B"));
    EXPECT_FALSE(job.MoveItemDown(0));
    job.SetOutputType(kPublishOutputCollection);
    ASSERT_EQ(job.GetItemCount(), 3);
    EXPECT_EQ(std::string(job.m_pCollectionItem->m_strTitle.GetBuffer()), "Collection");
    EXPECT_FALSE(job.MoveItemUp(1));
    EXPECT_FALSE(job.MoveItemDown(0));
    EXPECT_TRUE(job.MoveItemDown(1));
    EXPECT_FALSE(job.MoveItemDown(2));
    const int64_t all[] = {0, 1, 2, 9};
    EXPECT_TRUE(job.RemoveItems(4, all));
    ASSERT_EQ(job.GetItemCount(), 1);
    EXPECT_EQ(job.GetEntryAt(0), job.m_pCollectionItem);
    EXPECT_FALSE(job.HasItems());
    job.SetOutputType(kPublishOutputIndividual);
    EXPECT_EQ(job.GetItemCount(), 0);
    EXPECT_EQ(job.m_pCollectionItem, nullptr);
}

TEST_F(PublishDataFixture, IndividualZipBuildSkipsItemsNotForUpload)
{
    CDV_VrimPublishData job;
    AddItem(job, "Owl");
    AddItem(job, "Fox")->m_bUpload = false;
    AddItem(job, "Cat");
    job.SetArtist("Ann");
    ASSERT_TRUE(job.BuildPackages(m_out, kPublishBuildZip, nullptr, nullptr));
    ASSERT_EQ(job.m_vecWrittenFiles.size(), 2u);
    EXPECT_EQ(job.m_vecWrittenFiles[0]->GetFileName(), "Owl.vrim");
    EXPECT_EQ(job.m_vecWrittenFiles[1]->GetFileName(), "Cat.vrim");
    std::string zipName = job.m_uploadZip.GetFileName();
    EXPECT_TRUE(std::regex_match(zipName, std::regex("[0-9]+_Upload_[1-9][0-9]{4}\\.zip"))) << zipName;
    std::vector<std::string> names = FileNames(m_dir.Path() / "out");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], zipName);
    EXPECT_EQ(names[1], "Cat.vrim");
    EXPECT_EQ(names[2], "Owl.vrim");
    CDV_ZipFileList members;
    ASSERT_TRUE(ZipListFiles(job.m_uploadZip, members));
    ASSERT_EQ(members.GetNameCount(), 2u);
    EXPECT_EQ(std::string(members.GetName(0)->GetBuffer()), "Owl.vrim");
    EXPECT_EQ(std::string(members.GetName(1)->GetBuffer()), "Cat.vrim");
}

TEST_F(PublishDataFixture, LibraryFlagsWritePlainFilesWithPreviews)
{
    CDV_VrimPublishData job;
    AddItem(job, "Owl");
    AddItem(job, "Fox");
    ASSERT_TRUE(job.BuildPackages(m_out, 48, nullptr, nullptr));
    EXPECT_EQ(job.m_vecWrittenFiles.size(), 2u);
    EXPECT_TRUE(job.m_uploadZip.IsEmpty());
    EXPECT_EQ(FileNames(m_dir.Path() / "out"), (std::vector<std::string>{"Fox.vrim", "Owl.vrim"}));
    CDV_VrimDigiFile file;
    ASSERT_TRUE(file.LoadFile(*job.m_vecWrittenFiles[0], 0));
    EXPECT_NE(file.GetPreview(), nullptr);
}

TEST_F(PublishDataFixture, FailedItemStopsTheBuildWithItsCode)
{
    CDV_VrimPublishData job;
    AddItem(job, "Owl");
    AddItem(job, "Fox")->SetPrice(-1);
    EXPECT_FALSE(job.BuildPackages(m_out, 0, nullptr, nullptr));
    EXPECT_EQ(job.m_nError, 4);
    EXPECT_EQ(job.m_vecWrittenFiles.size(), 1u);
}

TEST_F(PublishDataFixture, CollectionBundleNumbersMembersAroundTheCollectionItem)
{
    CDV_VrimPublishData job;
    AddItem(job, "Owl");
    AddItem(job, "Fox");
    job.SetOutputType(kPublishOutputCollection);
    job.m_pCollectionItem->SetCategory("Animals");
    job.m_pCollectionItem->SetTitle("Zoo");
    CDV_VrimPublishItemSelection subset;
    subset.Add(job.GetEntryAt(2));
    subset.Add(job.GetEntryAt(1));
    ASSERT_TRUE(job.BuildPackages(m_out, kPublishBuildBundle, &subset, nullptr));
    EXPECT_EQ(FileNames(m_dir.Path() / "_ex").size() >= 3, true);
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "_ex" / "_exdigi_0.vrim"));
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "_ex" / "_exdigi_2.vrim"));
    CDV_VrimDigiBundle bundle(0);
    ASSERT_TRUE(bundle.Load(CDV_Path(m_dir.File("out/Zoo.vrim")), 0));
    EXPECT_EQ(bundle.GetMemberCount(), 3);
    EXPECT_EQ(bundle.m_nValue1 & 1u, 1u);
    EXPECT_EQ(bundle.m_nKind, 1);

    std::filesystem::remove(m_dir.Path() / "out" / "Zoo.vrim");
    subset.Add(job.m_pCollectionItem);
    ASSERT_TRUE(job.BuildPackages(m_out, kPublishBuildBundle, &subset, nullptr));
    CDV_VrimDigiBundle second(0);
    ASSERT_TRUE(second.Load(CDV_Path(m_dir.File("out/Zoo.vrim")), 0));
    EXPECT_EQ(second.GetMemberCount(), 3);
    EXPECT_EQ(second.m_nValue1 & 1u, 0u);
}

TEST_F(PublishDataFixture, CanvasCollectionBundleIsAMatFile)
{
    CDV_VrimPublishData job;
    AddItem(job, "Owl");
    job.SetOutputType(kPublishOutputCollection);
    job.m_pCollectionItem->SetCategory("Animals");
    job.m_pCollectionItem->SetCutType(kPublishCutCanvas);
    job.SetBundle(true);
    ASSERT_TRUE(job.BuildPackages(m_out, 0, nullptr, nullptr));
    EXPECT_EQ(FileNames(m_dir.Path() / "out"), (std::vector<std::string>{"Collection.vrimmat"}));
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "_ex" / "_exdigi_1.vrimmat"));
}

TEST_F(PublishDataFixture, XmlKeepsTheLastCollectionItemAndUniqueIds)
{
    const char xml[] =
        "<vrim_publish_data output_type=\"collection\" bundle=\"TRUE\" >\n"
        "<publish_item item_type=\"collection\" title=\"First\" data_item_id=\"4\" />\n"
        "<publish_item item_type=\"individual\" title=\"A\" data_item_id=\"4\" />\n"
        "<publish_item item_type=\"collection\" title=\"Second\" data_item_id=\"7\" />\n"
        "<other />\n"
        "</vrim_publish_data>\n";
    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(xml, std::strlen(xml)));
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_VrimPublishData job;
    ASSERT_TRUE(job.ReadXml(root));
    EXPECT_EQ(job.m_nOutputType, kPublishOutputCollection);
    EXPECT_TRUE(job.m_bBundle);
    ASSERT_EQ(job.GetItemCount(), 3);
    ASSERT_NE(job.m_pCollectionItem, nullptr);
    EXPECT_EQ(std::string(job.m_pCollectionItem->m_strTitle.GetBuffer()), "Second");
    // Two items read with one id get two preview files; new items come after the largest id.
    EXPECT_EQ(job.GetEntryAt(0)->GetPreviewFile().GetFileName(), "pubpreview_4.png");
    EXPECT_EQ(job.GetEntryAt(1)->GetPreviewFile().GetFileName(), "pubpreview_8.png");
    EXPECT_EQ(job.TakeNextItemId(), 9);

    CDV_XmlWriterMemory writer;
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    writer.Open(info);
    size_t start = writer.GetWrittenSize();
    job.WriteXml(writer);
    std::string text = writer.GetText().substr(start);
    EXPECT_EQ(text.rfind("<vrim_publish_data output_type=\"collection\" bundle=\"true\" >\n<publish_item ", 0), 0u);
    const std::string tail = "title=\"Second\" artist=\"\" category=\"\"";
    EXPECT_NE(text.find(tail), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 21), "</vrim_publish_data>\n");
}

TEST(PublishItemSelectionTest, FlagsMarkFieldsThatDifferFromTheFirst)
{
    CDV_VrimPublishItem a(kPublishItemIndividual, nullptr), b(kPublishItemIndividual, nullptr),
        c(kPublishItemIndividual, nullptr);
    a.SetCategory("Animals");
    b.SetCategory("Animals");
    c.SetCategory("animals");
    b.SetKeyword3("x");
    CDV_VrimPublishItemSelection selection;
    selection.Add(&a);
    EXPECT_FALSE(selection.IsKeywordMixed(3));
    selection.Add(&b);
    EXPECT_TRUE(selection.IsKeywordMixed(3));
    EXPECT_FALSE(selection.IsKeywordMixed(2));
    EXPECT_FALSE(selection.IsCategoryMixed());
    EXPECT_FALSE(selection.IsPriceMixed());
    selection.Add(&c);
    EXPECT_TRUE(selection.IsCategoryMixed());
    EXPECT_FALSE(selection.SetTitle("T"));
    EXPECT_TRUE(selection.SetCategory("Birds"));
    EXPECT_FALSE(selection.IsCategoryMixed());
    EXPECT_EQ(std::string(c.m_strCategory.GetBuffer()), "Birds");
    EXPECT_EQ(selection.GetSingleIndividual(), nullptr);

    CDV_VrimPublishItem collection(kPublishItemCollection, nullptr);
    CDV_VrimPublishItemSelection pair;
    pair.Add(&collection);
    EXPECT_EQ(pair.GetSingleIndividual(), nullptr);
    pair.Add(&b);
    EXPECT_EQ(pair.GetSingleIndividual(), &b);

    std::vector<CDV_VrimPublishItem*> items{&a, &b, &c};
    EXPECT_TRUE(CDV_VrimPublishItemSelection::MoveEntryToFront(items, &c));
    EXPECT_EQ(items, (std::vector<CDV_VrimPublishItem*>{&c, &a, &b}));
    EXPECT_TRUE(CDV_VrimPublishItemSelection::MoveEntryToFront(items, &c));
    EXPECT_EQ(items, (std::vector<CDV_VrimPublishItem*>{&c, &a, &b}));
    EXPECT_FALSE(CDV_VrimPublishItemSelection::MoveEntryToFront(items, &collection));
    EXPECT_FALSE(CDV_VrimPublishItemSelection::MoveEntryToFront(items, nullptr));
}

}  // namespace publish_data_test

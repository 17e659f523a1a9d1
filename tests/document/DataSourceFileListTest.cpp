// The per-document registry of the data files that template data sources read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/CDV_VrimDataSourceFileList.h"
#include "document/CDV_VrimDocumentRecords.h"

namespace data_source_file_list_test {

namespace data_source_file_list_test
{

// The new file belongs to the caller until AddDataSourceFile accepts it. If that call answers with
// a different file, the caller still has to delete this one.
CDV_VrimTemplateDataSourceFile* NewFile(const char* path, int kind = 0)
{
    auto* file = new CDV_VrimTemplateDataSourceFile;
    file->m_location.SetPath(path);
    file->m_nKind = kind;
    return file;
}

// Gives the names without their folders, in list order, so that a single comparison checks both
// content and sorting.
std::vector<std::string> Names(const CDV_VrimDataSourceFileList* list)
{
    std::vector<std::string> names;
    for (CDV_VrimTemplateDataSourceFile* file : list->m_vecFiles)
        names.push_back(file->m_location.GetFileName());
    return names;
}

class DataSourceFileList : public ::testing::Test
{
protected:
    // The registry is shared by the whole process. Several tests register document number 1, and
    // without clearing it the second of them would get null back.
    void TearDown() override { ClearDataSourceFileLists(); }
};

TEST_F(DataSourceFileList, RegistersOneListPerDocumentNumber)
{
    CDV_VrimDataSourceFileList* first = RegisterDataSourceFileList(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nDocumentNumber, 3);
    // Registering a number twice gives null, not the existing list; FindDataSourceFileList is the
    // way to reach that one.
    EXPECT_EQ(RegisterDataSourceFileList(3), nullptr);
    EXPECT_EQ(GetDataSourceFileLists().size(), 1u);
    EXPECT_EQ(FindDataSourceFileList(3), first);
    EXPECT_EQ(FindDataSourceFileList(4), nullptr);
}

TEST_F(DataSourceFileList, AddsFilesSortedByNameWithoutRegardToCase)
{
    CDV_VrimDataSourceFileList* list = RegisterDataSourceFileList(1);
    for (const char* path : {"/data/b.csv", "/data/A.csv", "/data/c.csv"})
    {
        CDV_VrimTemplateDataSourceFile* file = NewFile(path);
        // Getting the same pointer back means that the list took the file. Its owner pointer is
        // set as part of adding.
        EXPECT_EQ(AddDataSourceFile(list, file), file);
        EXPECT_EQ(file->GetOwnerList(), list);
    }
    // The files arrive as b, A, c and are put in place on insertion, so no separate sorting call
    // is needed.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A.csv", "b.csv", "c.csv"}));
}

TEST_F(DataSourceFileList, EqualNamesGoAfterTheExistingOnes)
{
    CDV_VrimDataSourceFileList* list = RegisterDataSourceFileList(1);
    CDV_VrimTemplateDataSourceFile* first = AddDataSourceFile(list, NewFile("/one/a.csv"));
    AddDataSourceFile(list, NewFile("/x/b.csv"));
    // Same name apart from case but in another folder, so it is a different file and is added. It
    // goes behind the first a.csv and still before b.csv.
    CDV_VrimTemplateDataSourceFile* second = AddDataSourceFile(list, NewFile("/two/A.csv"));
    // An ASSERT, because the lines below index into the vector.
    ASSERT_EQ(list->m_vecFiles.size(), 3u);
    EXPECT_EQ(list->m_vecFiles[0], first);
    EXPECT_EQ(list->m_vecFiles[1], second);
}

TEST_F(DataSourceFileList, AMatchingFileIsAnsweredAndTheNewOneStaysTheCallers)
{
    CDV_VrimDataSourceFileList* list = RegisterDataSourceFileList(1);
    CDV_VrimTemplateDataSourceFile* held = AddDataSourceFile(list, NewFile("/data/list.csv"));
    CDV_VrimTemplateDataSourceFile* same = NewFile("/data/list.csv");
    // The path and kind match a held file, so the held one is returned and the list does not grow.
    // The null owner below tells the caller that the new file was not taken.
    EXPECT_EQ(AddDataSourceFile(list, same), held);
    EXPECT_EQ(same->GetOwnerList(), nullptr);
    EXPECT_EQ(list->m_vecFiles.size(), 1u);
    EXPECT_TRUE(same->Matches(held));
    EXPECT_EQ(FindMatchingDataSourceFile(list, same), held);
    // The list refused this file, so the test must free it. It is still needed for the lookup
    // above, which compares by content and not by address.
    delete same;

    // Paths compare exactly: on this file system "List.csv" is another file.
    CDV_VrimTemplateDataSourceFile* other = NewFile("/data/List.csv");
    EXPECT_EQ(AddDataSourceFile(list, other), other);
    EXPECT_EQ(list->m_vecFiles.size(), 2u);
    // Files of different kinds never match.
    CDV_VrimTemplateDataSourceFile* kind1 = NewFile("/data/list.csv", 1);
    // The path equals that of the held file, so the kind alone makes the difference. This file is
    // never added and is deleted here.
    EXPECT_FALSE(kind1->IsSameFile(held));
    delete kind1;
    EXPECT_EQ(AddDataSourceFile(list, nullptr), nullptr);
    EXPECT_EQ(FindMatchingDataSourceFile(list, nullptr), nullptr);
}

TEST_F(DataSourceFileList, RemovingKeepsTheOrderOfTheOthers)
{
    // An unknown number and a null list both answer false and do no harm, even while the registry
    // is empty.
    EXPECT_FALSE(RemoveDataSourceFileList(9));
    EXPECT_FALSE(UnregisterDataSourceFileList(nullptr));
    CDV_VrimDataSourceFileList* a = RegisterDataSourceFileList(1);
    CDV_VrimDataSourceFileList* b = RegisterDataSourceFileList(2);
    CDV_VrimDataSourceFileList* c = RegisterDataSourceFileList(3);
    // The middle list holds a file when it is unregistered, so removal of a list that is in use is
    // covered as well.
    AddDataSourceFile(b, NewFile("/d/x.csv"));
    EXPECT_TRUE(UnregisterDataSourceFileList(b));
    ASSERT_EQ(GetDataSourceFileLists().size(), 2u);
    EXPECT_EQ(GetDataSourceFileLists()[0], a);
    EXPECT_EQ(GetDataSourceFileLists()[1], c);
    // The number is gone once its list is unregistered, so removing it again by number finds no
    // list.
    EXPECT_FALSE(RemoveDataSourceFileList(2));
}

// ---- page generation settings ----

TEST(TemplateSettings, CopiesFollowTheGrid)
{
    // Setting columns or rows resets the copies to their product: 3 * 2 = 6. A smaller number of
    // copies is kept as given.
    CDV_VrimTemplateDataSourceSettings settings;
    EXPECT_TRUE(settings.SetColumns(3));
    EXPECT_TRUE(settings.SetRows(2));
    EXPECT_EQ(settings.m_nCopiesPerPage, 6);
    EXPECT_TRUE(settings.SetCopiesPerPage(4));
    EXPECT_EQ(settings.m_nCopiesPerPage, 4);
    // Asking for 10 on a grid of 6 succeeds but stores 6. Too large is capped, whereas zero and
    // negative values further down are refused.
    EXPECT_TRUE(settings.SetCopiesPerPage(10));
    EXPECT_EQ(settings.m_nCopiesPerPage, 6);
    // The new grid is 2 * 2, so the copies drop to 4.
    EXPECT_TRUE(settings.SetColumns(2));
    EXPECT_EQ(settings.m_nCopiesPerPage, 4);
    EXPECT_FALSE(settings.SetColumns(0));
    EXPECT_FALSE(settings.SetRows(-1));
    EXPECT_FALSE(settings.SetCopiesPerPage(0));
    EXPECT_FALSE(settings.SetStartRecord(0));
    // The refused calls above left the stored value alone.
    EXPECT_EQ(settings.m_nCopiesPerPage, 4);
}

TEST(TemplateSettings, RangeRulesAndPagesToGenerate)
{
    CDV_VrimTemplateDataSourceSettings settings;
    EXPECT_EQ(settings.GetPagesToGenerate(), 1);
    EXPECT_FALSE(settings.SetPageCount(0));
    EXPECT_TRUE(settings.SetPageCount(6));
    EXPECT_EQ(settings.GetPagesToGenerate(), 6);
    // The highest allowed start is one less than the page count: with 6 pages, 5 is the limit and
    // 6 is refused.
    EXPECT_FALSE(settings.SetRangeFrom(6));
    // Moving the start past the end pulls the end along, which keeps from <= to. The reverse does
    // not happen: an end before the start is refused.
    EXPECT_TRUE(settings.SetRangeFrom(4));
    EXPECT_EQ(settings.m_nRangeTo, 4);
    EXPECT_FALSE(settings.SetRangeTo(3));
    EXPECT_TRUE(settings.SetRangeTo(5));
    // Mode 2 generates the range with both ends included: from 4 to 5 is 2 pages. Mode 1 generates
    // one page whatever the range.
    EXPECT_TRUE(settings.SetRangeMode(2));
    EXPECT_EQ(settings.GetPagesToGenerate(), 2);
    EXPECT_TRUE(settings.SetRangeMode(1));
    EXPECT_EQ(settings.GetPagesToGenerate(), 1);
    // Shrinking to 3 pages lowers the limit to 2, and both ends, 4 and 5, are brought down to it.
    EXPECT_TRUE(settings.SetPageCount(3));
    EXPECT_EQ(settings.m_nRangeFrom, 2);
    EXPECT_EQ(settings.m_nRangeTo, 2);
}

}  // namespace data_source_file_list_test

}  // namespace data_source_file_list_test

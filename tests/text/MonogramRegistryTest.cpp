// The monogram-frame and monogram-text registries.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimMonogramRegistry.h"

namespace monogram_registry_test {

namespace {

// Checks the text and frame registries through their records, folder scans, database files and the
// XML form of an entry name. Each side has its own set of functions and finds its records by an
// owner pointer, where null is a valid owner. Records hold the entry lists that the scans append
// to, and they outlive a single test, so the fixture clears both sides afterwards. Files are real
// ones in a temporary folder, made and read back by two small helpers.
void Touch(const std::string& file)
{
    std::ofstream(file) << "x";
}

std::string ReadAll(const std::string& file)
{
    // Binary mode keeps line ends as they were written, so the text can be compared byte for byte.
    // A file that can't be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MonogramRegistry : public ::testing::Test
{
protected:
    // Several tests register the null owner. A record left over from one would make the next
    // registration return null.
    void TearDown() override
    {
        ClearMonogramTextRecords();
        ClearMonogramFrameRecords();
    }
};

TEST_F(MonogramRegistry, NullOwnerRegisteredTwiceGivesOneRecord)
{
    CDV_VrimMonogramRegistryRecord* first = RegisterMonogramTextRecord(nullptr);
    ASSERT_NE(first, nullptr);
    // A second registration returns null and not the existing record. Callers that want the
    // existing one have to use the find function.
    EXPECT_EQ(RegisterMonogramTextRecord(nullptr), nullptr);
    EXPECT_EQ(FindMonogramTextRecord(nullptr), first);
    EXPECT_EQ(first->m_pDatabase, nullptr);
    EXPECT_EQ(first->m_WorkingFolder.GetFileName(), "vrimmonogramtext");

    // The frame registry is a separate twin.
    EXPECT_EQ(FindMonogramFrameRecord(nullptr), nullptr);
    InstallMonogramRegistries();
    // Installing twice must be harmless: the frame record is added, and the text record registered
    // earlier stays the same object.
    InstallMonogramRegistries();
    CDV_VrimMonogramRegistryRecord* frame = FindMonogramFrameRecord(nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame, first);
    EXPECT_EQ(frame->m_WorkingFolder.GetFileName(), "vrimmonogramframe");
    EXPECT_EQ(FindMonogramTextRecord(nullptr), first);

    // The address of a local serves as a second owner, distinct from null.
    int owner = 0;
    ASSERT_NE(RegisterMonogramTextRecord(&owner), nullptr);
    EXPECT_TRUE(RemoveMonogramTextRecord(nullptr));
    EXPECT_FALSE(RemoveMonogramTextRecord(nullptr));
    EXPECT_EQ(FindMonogramTextRecord(nullptr), nullptr);
    EXPECT_NE(FindMonogramTextRecord(&owner), nullptr);
}

TEST_F(MonogramRegistry, ScanKeepsItsExtensionInAnyCaseAndIdsContinue)
{
    vrimtest::TempDir dir;
    Touch(dir.File("a.vrimmgt"));
    Touch(dir.File("b.VRIMMGT"));
    Touch(dir.File("c.vrimmgf"));
    // The last extension decides, so this file is not a match.
    Touch(dir.File("d.vrimmgt.txt"));

    CDV_VrimMonogramRegistryRecord* record = RegisterMonogramTextRecord(nullptr);
    ASSERT_TRUE(ScanMonogramTextFolder(record->m_vEntries, CDV_Path(dir.Str())));
    ASSERT_EQ(record->m_vEntries.size(), 2u);
    // The ids are checked relative to the first one, so the test does not depend on where the
    // counter stands.
    const int64_t firstId = record->m_vEntries[0]->m_nId;
    EXPECT_EQ(record->m_vEntries[1]->m_nId, firstId + 1);
    EXPECT_TRUE(record->m_vEntries[0]->m_strName.IsEmpty());

    // A second scan continues the counter.
    ASSERT_TRUE(ScanMonogramTextFolder(record->m_vEntries, CDV_Path(dir.Str())));
    // Scanning appends and does not look for duplicates: the same two files scanned twice give
    // four entries.
    ASSERT_EQ(record->m_vEntries.size(), 4u);
    EXPECT_EQ(record->m_vEntries[2]->m_nId, firstId + 2);
    EXPECT_EQ(record->m_vEntries[3]->m_nId, firstId + 3);

    // The frame scan keeps only its own extension.
    std::vector<CDV_VrimMonogramRegistryEntry*> frames;
    ASSERT_TRUE(ScanMonogramFrameFolder(frames, CDV_Path(dir.Str())));
    EXPECT_EQ(frames.size(), 1u);
    // This vector holds raw pointers and belongs to no record, so clearing the records in TearDown
    // would not reach its entry.
    EXPECT_TRUE(RemoveMonogramFrameEntry(frames, frames[0]->m_nId));
    EXPECT_TRUE(frames.empty());

    // A folder that does not exist yields nothing.
    EXPECT_TRUE(ScanMonogramTextFolder(record->m_vEntries, CDV_Path(dir.File("missing"))));
    EXPECT_EQ(record->m_vEntries.size(), 4u);

    EXPECT_TRUE(RemoveMonogramTextEntry(record->m_vEntries, firstId + 1));
    EXPECT_FALSE(RemoveMonogramTextEntry(record->m_vEntries, firstId + 1));
    ASSERT_EQ(record->m_vEntries.size(), 3u);
    EXPECT_EQ(record->m_vEntries[1]->m_nId, firstId + 2);
    EXPECT_FALSE(AddMonogramTextEntry(record->m_vEntries, nullptr));
    EXPECT_TRUE(AddMonogramTextEntry(record->m_vEntries, new CDV_VrimMonogramRegistryEntry(TDV_MonogramCollection::Text)));
    // The two scans used firstId to firstId + 3. The removal, the refused null and the frame scan
    // took no number from the text counter, so the next id is firstId + 4.
    EXPECT_EQ(record->m_vEntries.back()->m_nId, firstId + 4);
}

TEST_F(MonogramRegistry, DatabasesFollowTheirCollection)
{
    vrimtest::TempDir dir;
    CDV_VrimMonogramRegistryRecord* text = RegisterMonogramTextRecord(nullptr);
    CDV_VrimMonogramRegistryRecord* frame = RegisterMonogramFrameRecord(nullptr);
    // The frame database is never created; the text database is, with its table.
    EXPECT_FALSE(frame->OpenDatabaseIn(dir.Str()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("MonogramFrame.dat")));
    EXPECT_TRUE(text->OpenDatabaseIn(dir.Str()));
    EXPECT_TRUE(std::filesystem::exists(dir.File("MonogramText.dat")));
    EXPECT_TRUE(text->OpenDatabase());
}

TEST_F(MonogramRegistry, EntryNameWritesAndReadsBack)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("entry.xml");
    CDV_XmlWriter writer;
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    info.m_bHeader = false;
    ASSERT_TRUE(writer.Open(file.c_str(), info, false));
    // The id value is left open on purpose: WriteEntryName writes the closing quote, the name
    // attribute and the end of the element.
    writer.WriteString("<entry id=\"7");
    WriteEntryName(writer, CDV_String("Rose & \"Vine\""));
    ASSERT_TRUE(writer.Close());
    const std::string text = ReadAll(file);
    // Compares the first line with its line end. If there were no line end, find gives npos, npos
    // + 1 wraps to 0 and the empty result fails the check.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "<entry id=\"7\" name=\"Rose &amp; &quot;Vine&quot;\" />\n");

    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenFile(file.c_str()));
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_String name("old");
    ASSERT_TRUE(ReadEntryName(name, root));
    EXPECT_STREQ(name.GetBuffer(), "Rose & \"Vine\"");

    ASSERT_TRUE(reader.OpenMemory("<entry id=\"1\"/>", 15));
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_String kept("kept");
    // A missing attribute is reported by false and leaves the caller's string untouched.
    EXPECT_FALSE(ReadEntryName(kept, root));
    EXPECT_STREQ(kept.GetBuffer(), "kept");
}

}  // namespace

}  // namespace monogram_registry_test

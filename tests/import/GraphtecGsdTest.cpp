/*
 * Checks how a GSD reader accepts or refuses a file and how its document owns the pages.
 * OpenAndParse works on a file and sets a status, while ReadHeader is called directly on bytes
 * opened in memory. After the signature and a fixed header the document makes a page through the
 * virtual CreatePage and hands it to the record callback. The test reader below hooks into both
 * places, so the tests can see how often, where and with which page records were read. No real
 * records are parsed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/CDV_Path.h"
#include "import/CDV_FileGraphtecGsd.h"
#include "support/TestSupport.h"

namespace graphtec_gsd_test {

namespace {

// 16 bytes, compared exactly. The positions 16, 36 and 128 expected below all count from its
// start.
const std::string kSignature = "GRAPHTEC PRT&CUT";

// Counts the page records it made and lets go of; remembers where the record reader started.
struct CountingReader : CDV_FileGraphtecGsd_Reader
{
    // Raises the reader's counter while it exists. The base destructor is virtual, so deleting it
    // through a base pointer lowers the counter again.
    struct CountedPage : CDV_FileGraphtecGsd_Page
    {
        CountedPage(CDV_FileGraphtecGsd_Document* document, int* alive)
            : CDV_FileGraphtecGsd_Page(document), m_pAlive(alive)
        {
            ++*m_pAlive;
        }
        ~CountedPage() override { --*m_pAlive; }
        int* m_pAlive;
    };

    CountingReader()
    {
        // The lambda captures nothing and gets the object back through this pointer. It has to be
        // stored as a CountingReader*, the type the callback casts to.
        m_pUserData = this;
        m_pfnReadPageRecords = [](void* user, CDV_FileGraphtecGsd_Page& page,
                                  CDV_FileGraphtecGsd_Reader& reader) {
            auto* self = static_cast<CountingReader*>(user);
            ++self->m_nRecordReads;
            self->m_nRecordsStart = reader.m_Reader.GetPosition();
            self->m_pReadPage = &page;
            return true;
        };
    }

    // Returns a new page whose ownership goes to the document; Release() deletes it.
    CDV_FileGraphtecGsd_Page* CreatePage(CDV_FileGraphtecGsd_Document& document) override
    {
        return new CountedPage(&document, &m_nAlive);
    }

    int m_nAlive = 0;
    int m_nRecordReads = 0;
    // -1 is no possible position, so it means that the callback has not run.
    int64_t m_nRecordsStart = -1;
    CDV_FileGraphtecGsd_Page* m_pReadPage = nullptr;
};

}  // namespace

TEST(GraphtecGsd, SignatureAloneGivesOneEmptyPage)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("sig.gsd");
    ASSERT_TRUE(vrimtest::WriteBytes(file, kSignature));
    CountingReader reader;
    EXPECT_TRUE(reader.OpenAndParse(CDV_Path(file)));
    EXPECT_EQ(reader.m_nStatus, kDV_GsdStatusOk);
    ASSERT_EQ(reader.m_Document.m_Pages.size(), 1u);
    CDV_FileGraphtecGsd_Page* page = reader.m_Document.m_Pages[0];
    EXPECT_EQ(reader.m_Document.m_pCurrentPage, page);
    EXPECT_EQ(page->m_pDocument, &reader.m_Document);
    EXPECT_TRUE(page->m_Shapes.empty());
    EXPECT_EQ(page->m_dScaleX, 1.0);
    EXPECT_EQ(page->m_dScaleY, 1.0);
    EXPECT_EQ(reader.m_nRecordReads, 1);
    EXPECT_EQ(reader.m_pReadPage, page);
    // The file ends right after the signature. The missing header is no error: records start at
    // the end of the file and the count reads as 0.
    EXPECT_EQ(reader.m_nRecordsStart, 16);
    EXPECT_EQ(reader.m_Document.m_nCount, 0u);
}

TEST(GraphtecGsd, RecordsStartAfterTheFixedHeader)
{
    std::string bytes = kSignature;
    // 16 bytes of signature and 112 of header make 128. The four bytes added after them must still
    // be unread when the callback runs.
    for (int i = 0; i < 112; ++i)
        bytes += static_cast<char>(i);
    bytes += std::string("\x10\x00\x00\x00", 4);
    CountingReader reader;
    ASSERT_TRUE(reader.m_Reader.OpenMemory(bytes.data(), bytes.size(), kDV_BitReaderCopy));
    EXPECT_TRUE(reader.m_Document.ReadHeader(reader));
    EXPECT_EQ(reader.m_nRecordsStart, 128);
    EXPECT_EQ(reader.m_Document.m_Pages.size(), 1u);
}

TEST(GraphtecGsd, WrongSignatureStopsAtTheFirstDifferentByte)
{
    struct Case
    {
        std::string bytes;
        // The reader's position after the failure, with the wrong byte included: 15 matching bytes
        // and a wrong one give 16. A missing byte does not move it, so "GRAPHTEC" stops at 8.
        int64_t bytesRead;
    };
    std::string lastWrong = kSignature;
    lastWrong[15] = 'X';
    const Case cases[] = {
        {"graphtec prt&cut" + std::string(112, '\0'), 1},
        {" " + kSignature, 1},
        {"\xEF\xBB\xBF" + kSignature, 1},
        {lastWrong + std::string(200, '\0'), 16},
        {"GRAPHTEC", 8},  // a truncated file fails at its first missing byte
        {"GRAPHTEC PRT", 12},
    };
    for (const Case& c : cases)
    {
        CountingReader reader;
        ASSERT_TRUE(reader.m_Reader.OpenMemory(c.bytes.data(), c.bytes.size(), kDV_BitReaderCopy));
        EXPECT_FALSE(reader.m_Document.ReadHeader(reader)) << c.bytes;
        EXPECT_EQ(reader.m_Reader.GetPosition(), c.bytesRead) << c.bytes;
        // A wrong signature must fail before a page is made, so there is nothing to release.
        EXPECT_TRUE(reader.m_Document.m_Pages.empty());
        EXPECT_EQ(reader.m_Document.m_pCurrentPage, nullptr);
        EXPECT_EQ(reader.m_nRecordReads, 0);
    }
}

TEST(GraphtecGsd, OpenAndParseRefusesFilesThatAreNoGsd)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("lower.gsd");
    ASSERT_TRUE(vrimtest::WriteBytes(file, "graphtec prt&cut"));
    CountingReader reader;
    EXPECT_FALSE(reader.OpenAndParse(CDV_Path(file)));
    EXPECT_EQ(reader.m_nStatus, kDV_GsdStatusNotGsd);
    EXPECT_TRUE(reader.m_Document.m_Pages.empty());

    CountingReader missing;
    EXPECT_FALSE(missing.OpenAndParse(CDV_Path(dir.File("none.gsd"))));
    EXPECT_EQ(missing.m_nStatus, kDV_GsdStatusCannotOpen);

    const std::string empty = dir.File("empty.gsd");
    ASSERT_TRUE(vrimtest::WriteBytes(empty, ""));
    CountingReader emptyReader;
    // Just the refusal is checked for an empty file; which status it gets is left open.
    EXPECT_FALSE(emptyReader.OpenAndParse(CDV_Path(empty)));
    EXPECT_TRUE(emptyReader.m_Document.m_Pages.empty());
}

TEST(GraphtecGsd, ReleaseFreesThePages)
{
    CountingReader reader;
    const std::string bytes = kSignature + std::string(20, '\x7F');
    ASSERT_TRUE(reader.m_Reader.OpenMemory(bytes.data(), bytes.size(), kDV_BitReaderCopy));
    EXPECT_TRUE(reader.m_Document.ReadHeader(reader));
    EXPECT_EQ(reader.m_nAlive, 1);
    // A short header: the words that are missing read as 0 and the position stays at the end.
    EXPECT_EQ(reader.m_nRecordsStart, 36);
    // Sets a name first, so that the check after Release() proves it was cleared and not merely
    // empty from the start.
    reader.m_Document.m_Name = "kept";
    reader.m_Document.Release();
    EXPECT_EQ(reader.m_nAlive, 0);
    EXPECT_TRUE(reader.m_Document.m_Pages.empty());
    EXPECT_EQ(reader.m_Document.m_pCurrentPage, nullptr);
    EXPECT_TRUE(reader.m_Document.m_Name.IsEmpty());

    // Release() must also work on a document that has read nothing, and Init() after it must leave
    // a usable empty state.
    CDV_GsdDocument fresh;
    fresh.Release();
    EXPECT_TRUE(fresh.m_Pages.empty());
    fresh.Init();
    EXPECT_EQ(fresh.m_nCount, 0u);
}

TEST(GraphtecGsd, OpenAndParseRefusesFilesOverTheSizeLimit)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("huge.gsd");
    ASSERT_TRUE(vrimtest::WriteBytes(file, kSignature));
    // A sparse file one byte over the limit (nothing is written to disk).
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(kDV_GsdMaxFileBytes) + 1);
    CountingReader reader;
    EXPECT_FALSE(reader.OpenAndParse(CDV_Path(file)));
    EXPECT_EQ(reader.m_nStatus, kDV_GsdStatusTooLarge);
    EXPECT_EQ(reader.m_nRecordReads, 0);
    EXPECT_TRUE(reader.m_Document.m_Pages.empty());

    // At the limit the file is read.
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(kDV_GsdMaxFileBytes));
    // The limit itself is allowed, one byte more is not. resize_file fills the file with zeros, so
    // a valid signature followed by zeros parses.
    CountingReader atLimit;
    EXPECT_TRUE(atLimit.OpenAndParse(CDV_Path(file)));
    EXPECT_EQ(atLimit.m_nStatus, kDV_GsdStatusOk);
    EXPECT_EQ(atLimit.m_nRecordReads, 1);
}

TEST(GraphtecGsd, RecordsThatFailedOrNeverOpenedAreDestroyedSafely)
{
    vrimtest::TempDir dir;
    {
        CountingReader never;
        // Ok is also the starting value, so the status says something about a file only after
        // OpenAndParse has run.
        EXPECT_EQ(never.m_nStatus, kDV_GsdStatusOk);
    }
    // Made on the heap so that the destructor runs at a visible point, after a failed open.
    CountingReader* failed = new CountingReader;
    EXPECT_FALSE(failed->OpenAndParse(CDV_Path(dir.File("missing.gsd"))));
    EXPECT_EQ(failed->m_nStatus, kDV_GsdStatusCannotOpen);
    delete failed;
}

}  // namespace graphtec_gsd_test

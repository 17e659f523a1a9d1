// The content-file container read from hand-made bytes: signatures, the check and random
// blocks, the failure codes, the directory and the load options.
#include <gtest/gtest.h>

#include <memory>

#include "DigiTestBytes.h"
#include "support/TestSupport.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"

namespace digi_container_test {

using digitest::BuildFile;
using digitest::FileSpec;
using digitest::HeaderPayload;

namespace {

bool LoadBytes(CDV_VrimDigiFile& file, const std::vector<uint8_t>& bytes, uint32_t options)
{
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenMemory(bytes.data(), bytes.size(), 0))
        return false;
    return file.Load(reader, options);
}

FileSpec HeaderOnly()
{
    FileSpec f;
    f.tags.push_back({1, HeaderPayload("Rose", "Ann")});
    return f;
}

}  // namespace

TEST(DigiContainer, HandMadeFileLoadsItsHeaderFields)
{
    FileSpec f = HeaderOnly();
    f.itemFlags = 0x0D;
    f.category = 5;
    f.kind = 4;
    CDV_VrimDigiFile file;
    ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0));
    EXPECT_EQ(file.GetLastError(), 0);
    EXPECT_EQ(file.GetContext().m_nContentId, 4711u);
    EXPECT_EQ(file.GetContext().m_nSecondId, 9u);
    EXPECT_EQ(file.GetContext().m_nCollection, 1);
    EXPECT_EQ(file.GetContext().m_nSizeCode, 1);
    EXPECT_EQ(file.GetContext().m_nRandomStamp, 0x01020304u);
    EXPECT_EQ(file.m_nCategory, 5u);
    EXPECT_EQ(file.m_nPrice, 3);
    EXPECT_EQ(file.GetKind(), 4);
    EXPECT_STREQ(file.m_strSku.GetBuffer(), "SKU-1");
    EXPECT_EQ(file.m_nPriceCommercial, 10);
    EXPECT_EQ(file.m_nPriceCommercialPlus, 20);
    EXPECT_EQ(file.m_nPriceCommercialUnlimited, 30);
    ASSERT_NE(file.GetHeader(), nullptr);
    EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "Rose");
    EXPECT_STREQ(file.GetHeader()->m_strArtist.GetBuffer(), "Ann");
    EXPECT_EQ(file.GetContext().m_nSeed, 77u);
    EXPECT_EQ(file.GetHeader()->m_dtFirst.GetYear(), 2021);
    EXPECT_EQ(file.GetHeader()->m_dtFirst.GetMinute(), 26);
    EXPECT_EQ(file.GetHeader()->m_dtSecond.GetSecond(), 0);
}

struct SignatureCase
{
    const char* lead;
    const char* signature;
    int which;  // 0 design object, 1 pattern object, 2 canvas object
    bool loads;
};

void PrintTo(const SignatureCase& c, std::ostream* os)
{
    *os << '"' << c.lead << c.signature << "\" as " << c.which;
}

class DigiSignature : public ::testing::TestWithParam<SignatureCase>
{
};

TEST_P(DigiSignature, OpensOnlyItsKind)
{
    const SignatureCase& c = GetParam();
    FileSpec f = HeaderOnly();
    f.lead = c.lead;
    f.signature = c.signature;
    std::unique_ptr<CDV_VrimDigiFile> file;
    if (c.which == 0)
        file = std::make_unique<CDV_VrimDigiFile>();
    else if (c.which == 1)
        file = std::make_unique<CDV_VrimDigiPattern>();
    else
        file = std::make_unique<CDV_VrimDigiCanvas>();
    EXPECT_EQ(LoadBytes(*file, BuildFile(f), 0), c.loads);
    EXPECT_EQ(file->GetLastError(), c.loads ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, DigiSignature,
                         ::testing::Values(SignatureCase{"", "DVRIM", 0, true}, SignatureCase{"", "PVRIM", 0, false},
                                           SignatureCase{"", "PVRIM", 1, true}, SignatureCase{"", "DVRIM", 1, false},
                                           SignatureCase{"X", "DVRIM", 0, true}, SignatureCase{"D", "DVRIM", 0, false},
                                           SignatureCase{"", "DDVRIM", 0, false}, SignatureCase{"X", "DVRIM", 1, false},
                                           SignatureCase{"", "MVRIM", 2, true}, SignatureCase{"", "FVRIM", 2, false}));

TEST(DigiContainer, BadDigestGivesCodeThreeYetFillsTheHeader)
{
    FileSpec f = HeaderOnly();
    f.spoilDigest = true;
    CDV_VrimDigiFile file;
    EXPECT_FALSE(LoadBytes(file, BuildFile(f), 0x14));
    EXPECT_EQ(file.GetLastError(), 3);
    ASSERT_NE(file.GetHeader(), nullptr);
    EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "Rose");
}

TEST(DigiContainer, ShortCheckBlockGivesCodeFour)
{
    FileSpec f = HeaderOnly();
    f.checkBytes = 31;
    CDV_VrimDigiFile file;
    EXPECT_FALSE(LoadBytes(file, BuildFile(f), 0));
    EXPECT_EQ(file.GetLastError(), 4);
}

TEST(DigiContainer, ShortRandomBlockGivesCodeFive)
{
    FileSpec f = HeaderOnly();
    f.sizeCode = 3;
    f.randomBytes = 255;
    CDV_VrimDigiFile file;
    EXPECT_FALSE(LoadBytes(file, BuildFile(f), 0));
    EXPECT_EQ(file.GetLastError(), 5);
}

TEST(DigiContainer, WithoutCheckFlagTheRandomBlockFollowsTheStamp)
{
    // The random block is filled with 0x5C; were a check block read there, its digest would
    // differ.
    FileSpec f = HeaderOnly();
    f.contentFlags = 0;
    CDV_VrimDigiFile file;
    ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0));
    EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "Rose");
}

TEST(DigiContainer, SizeCodesWithoutRandomBlock)
{
    for (uint8_t code : {0, 4, 9}) {
        FileSpec f = HeaderOnly();
        f.sizeCode = code;
        CDV_VrimDigiFile file;
        ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0)) << int(code);
        EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "Rose") << int(code);
    }
    for (uint8_t code : {1, 2, 3}) {
        FileSpec f = HeaderOnly();
        f.sizeCode = code;
        f.randomBytes = digitest::RandomBytesFor(code);
        CDV_VrimDigiFile file;
        ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0)) << int(code);
        EXPECT_EQ(file.GetDirectoryPosition(), 5 + 4 + 12 + 2 + 4 + 2 + 2 + 8 + 2 + 32 + f.randomBytes) << int(code);
    }
}

TEST(DigiContainer, ZeroEntriesLoadWithEveryOption)
{
    FileSpec f;
    for (uint32_t options : {0u, 0x04u, 0x10u, 0x14u, 0x20u, 0x40u}) {
        CDV_VrimDigiFile file;
        EXPECT_TRUE(LoadBytes(file, BuildFile(f), options)) << options;
        EXPECT_TRUE(file.GetEntries().empty());
        EXPECT_EQ(file.GetHeader(), nullptr);
    }
}

TEST(DigiContainer, EntriesOfUnknownTypesAreSkippedWhole)
{
    FileSpec f;
    f.tags.push_back({0, std::vector<uint8_t>(17, 0xEE)});
    f.tags.push_back({15, std::vector<uint8_t>(5, 0xEE)});
    f.tags.push_back({1, HeaderPayload("After", "Skips")});
    CDV_VrimDigiFile file;
    ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0));
    ASSERT_EQ(file.GetEntries().size(), 3u);
    EXPECT_EQ(file.GetEntries()[0].m_pTag, nullptr);
    EXPECT_EQ(file.GetEntries()[1].m_pTag, nullptr);
    EXPECT_EQ(file.GetEntries()[2].m_nOffset, 22u);
    EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "After");
}

TEST(DigiContainer, LaterEntryOfOneTypeTakesTheSlot)
{
    FileSpec f;
    f.tags.push_back({1, HeaderPayload("First", "A")});
    f.tags.push_back({5, digitest::ContentsPayload("one", nullptr, 0, 0)});
    f.tags.push_back({5, digitest::ContentsPayload("two", nullptr, 0, 0)});
    f.tags.push_back({1, HeaderPayload("Second", "B")});
    CDV_VrimDigiFile file;
    ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0));
    ASSERT_NE(file.GetContents(), nullptr);
    EXPECT_STREQ(file.GetContents()->m_strName.GetBuffer(), "two");
    EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "Second");
    // The earlier entries no longer point at a tag: each tag is held once.
    EXPECT_EQ(file.GetEntries()[0].m_pTag, nullptr);
    EXPECT_EQ(file.GetEntries()[1].m_pTag, nullptr);
    EXPECT_EQ(file.GetEntries()[2].m_pTag, file.GetContents());
}

TEST(DigiContainer, OptionsChooseTheTagsRead)
{
    FileSpec f;
    f.tags.push_back({2, digitest::Bytes().u8(1).str8("leaf").b});
    f.tags.push_back({1, HeaderPayload("Title", "Artist", 5, {"red"})});
    {
        CDV_VrimDigiFile file;
        ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0x10));
        EXPECT_EQ(file.GetKeywords()->GetKeywordCount(), 0);
        EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "Title");
    }
    {
        // Only the first entry, and it is not of type 1, 6 or 11: nothing is read.
        CDV_VrimDigiFile file;
        ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0x20));
        EXPECT_EQ(file.GetKeywords()->GetKeywordCount(), 0);
        EXPECT_TRUE(file.GetHeader()->m_strTitle.IsEmpty());
    }
    {
        CDV_VrimDigiFile file;
        ASSERT_TRUE(LoadBytes(file, BuildFile(f), 0));
        ASSERT_EQ(file.GetKeywords()->GetKeywordCount(), 1);
        EXPECT_STREQ(file.GetKeywords()->GetKeyword(0)->GetBuffer(), "leaf");
        EXPECT_STREQ(file.GetHeader()->GetKeyword(0)->GetBuffer(), "red");
        EXPECT_EQ(file.GetContext().m_nReadObjects, 0);
    }
}

TEST(DigiContainer, OffsetsOutsideTheFileReadZeros)
{
    FileSpec f;
    f.tags.push_back({1, HeaderPayload("T", "A")});
    std::vector<uint8_t> bytes = BuildFile(f);
    // The header entry's offset points far beyond the end.
    CDV_VrimDigiFile probe;
    ASSERT_TRUE(LoadBytes(probe, bytes, 0));
    const size_t entryOffset = static_cast<size_t>(probe.GetDirectoryPosition()) + 4 + 1;
    bytes[entryOffset + 3] = 0x7F;
    CDV_VrimDigiFile file;
    EXPECT_TRUE(LoadBytes(file, bytes, 0));
    EXPECT_TRUE(file.GetHeader()->m_strTitle.IsEmpty());
}

TEST(DigiContainer, DirectoryCountBeyondTheDataMakesNoEntries)
{
    FileSpec f;
    std::vector<uint8_t> bytes = BuildFile(f);
    bytes[bytes.size() - 1] = 0xFF;  // count 0xFF00 with no entries behind it
    CDV_VrimDigiFile file;
    EXPECT_TRUE(LoadBytes(file, bytes, 0));
    EXPECT_TRUE(file.GetEntries().empty());
}

TEST(DigiContainer, FileInsideALargerFileKeepsPositionsFromItsStart)
{
    vrimtest::TempDir dir;
    FileSpec f;
    f.tags.push_back({1, HeaderPayload("Inner", "B")});
    f.tags.push_back({5, digitest::ContentsPayload("thumbed", nullptr, 0, 0, {1, 2, 3})});
    const std::vector<uint8_t> inner = BuildFile(f);
    std::string outer(1000, 'z');
    outer.append(inner.begin(), inner.end());
    outer.append("trailing");
    const std::string path = dir.File("bundle.bin");
    ASSERT_TRUE(vrimtest::WriteBytes(path, outer));

    CDV_VrimDigiFile alone;
    ASSERT_TRUE(LoadBytes(alone, inner, 0));
    FILE* handle = std::fopen(path.c_str(), "rb");
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(std::fseek(handle, 1000, SEEK_SET), 0);
    CDV_VrimDigiFile file;
    EXPECT_TRUE(file.LoadFromOpenFile(handle, static_cast<int64_t>(inner.size()), 0));
    std::fclose(handle);
    EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "Inner");
    EXPECT_EQ(file.GetContents()->m_nThumbnailPosition, alone.GetContents()->m_nThumbnailPosition);
    EXPECT_EQ(inner[static_cast<size_t>(file.GetContents()->m_nThumbnailPosition)], 1);
}

TEST(DigiContainer, LoadFileAndProbeFile)
{
    vrimtest::TempDir dir;
    FileSpec f = HeaderOnly();
    f.itemFlags = 0x0C;
    f.kind = 2;
    f.signature = "PVRIM";
    const std::vector<uint8_t> bytes = BuildFile(f);
    const std::string path = dir.File("a.vrimpat");
    ASSERT_TRUE(vrimtest::WriteBytes(path, std::string(bytes.begin(), bytes.end())));

    CDV_VrimDigiPattern pattern;
    EXPECT_TRUE(pattern.ProbeFile(CDV_Path(path)));
    EXPECT_EQ(pattern.GetKind(), 2);
    EXPECT_STREQ(pattern.m_strSku.GetBuffer(), "SKU-1");
    EXPECT_EQ(pattern.m_nPriceCommercialUnlimited, 30);
    CDV_VrimDigiFile design;
    EXPECT_FALSE(design.ProbeFile(CDV_Path(path)));
    EXPECT_FALSE(design.LoadFile(CDV_Path(path), 3));
    EXPECT_EQ(design.GetLastError(), 1);

    CDV_VrimDigiPattern loaded;
    EXPECT_TRUE(loaded.LoadFile(CDV_Path(path), 3));
    EXPECT_STREQ(loaded.GetHeader()->m_strTitle.GetBuffer(), "Rose");
    EXPECT_EQ(loaded.GetContext().m_sourcePath.GetPathString(), path);

    CDV_VrimDigiFile missing;
    missing.GetContext().m_nLastError = 77;
    EXPECT_FALSE(missing.LoadFile(CDV_Path(dir.File("none.vrim")), 3));
    EXPECT_EQ(missing.GetLastError(), 77);
}

TEST(DigiContainer, TruncatedFilesNeverReadPastTheirData)
{
    FileSpec f = HeaderOnly();
    f.tags.push_back({5, digitest::ContentsPayload("c", nullptr, 0, 0, {9, 9, 9, 9})});
    f.tags.push_back({6, digitest::ExtraPayload("list", {digitest::ContentsPayload("i", nullptr, 0, 0)})});
    const std::vector<uint8_t> whole = BuildFile(f);
    for (size_t n = 1; n < whole.size(); ++n) {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        CDV_VrimDigiFile file;
        LoadBytes(file, cut, 0x04);
    }
    CDV_VrimDigiFile file;
    EXPECT_TRUE(LoadBytes(file, whole, 0x04));
}

}  // namespace digi_container_test

// Writing content files: the header fields, the check block, the directory order and what
// reads back.
#include <gtest/gtest.h>

#include <filesystem>

#include "DigiTestBytes.h"
#include "support/TestSupport.h"
#include "document/ObjectTestShapes.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"

namespace digi_writer_test {

using digitest::U16At;
using digitest::U32At;

namespace {

std::vector<uint8_t> Written(CDV_VrimDigiFile& file, uint32_t options = 0, int64_t* count = nullptr)
{
    CDV_BitStreamLittleEndian s;
    EXPECT_TRUE(file.WriteToStream(s, options, count));
    return std::vector<uint8_t>(s.GetBuffer(), s.GetBuffer() + s.GetByteSize());
}

bool ReadBack(CDV_VrimDigiFile& file, const std::vector<uint8_t>& bytes, uint32_t options)
{
    CDV_BitReaderLittleEndian reader;
    return reader.OpenMemory(bytes.data(), bytes.size(), 0) && file.Load(reader, options);
}

CDV_VrimDigiFile_TagHeader* NewHeader()
{
    auto* h = new CDV_VrimDigiFile_TagHeader();
    h->SetTitle("Tulip");
    h->SetArtist("Mia");
    h->SetCategory("Spring");
    h->SetDescription("Line one\nline two\n");
    h->AddKeyword(new CDV_String("bloom"));
    h->m_dtFirst.SetDate(4, 2, 2020);
    h->m_dtFirst.SetTime(7, 8, 45);
    h->m_dtSecond.SetDate(11, 30, 2024);
    h->m_dtSecond.SetTime(22, 1, 13);
    return h;
}

}  // namespace

TEST(DigiWriter, HeaderOnlyFileHasOneEntryAtOffsetZero)
{
    CDV_VrimDigiFile file;
    file.SetHeader(NewHeader());
    const std::vector<uint8_t> bytes = Written(file);
    ASSERT_GT(bytes.size(), 80u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "DVRIM");
    EXPECT_EQ(U16At(bytes, 5), 1);
    EXPECT_EQ(U16At(bytes, 7), 0);
    // Size code 2: a random block of 128 bytes after the 73 bytes up to the digest.
    const size_t p = 73 + 128;
    EXPECT_EQ(U16At(bytes, p), 11);      // L
    EXPECT_EQ(U16At(bytes, p + 2), 1);   // n
    EXPECT_EQ(bytes[p + 4], 1);          // type
    EXPECT_EQ(U32At(bytes, p + 5), 0u);  // offset
    EXPECT_EQ(U32At(bytes, p + 9), bytes.size() - (p + 13));
}

TEST(DigiWriter, CheckBlockIsTheDigestOfTheThreeNumbers)
{
    CDV_VrimDigiFile file;
    file.GetContext().m_nContentId = 98765;
    file.m_nCategory = 23;
    const std::vector<uint8_t> bytes = Written(file);
    const uint16_t check = U16At(bytes, 39);
    EXPECT_EQ(check, kDigiCheckValue);
    const std::vector<uint8_t> digest = digitest::CheckDigest(98765, check, 23);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 41, bytes.begin() + 73), digest);
    EXPECT_EQ(U32At(bytes, 31), 0x40u);  // content flags: the check block always
}

TEST(DigiWriter, KeywordsTagIsNeverWritten)
{
    CDV_VrimDigiFile file;
    file.SetHeader(NewHeader());
    auto* keywords = new CDV_VrimDigiFile_TagKeywords();
    keywords->AddKeyword(new CDV_String("never"));
    file.SetKeywords(keywords);
    CDV_VrimDigiFile back;
    ASSERT_TRUE(ReadBack(back, Written(file), 0));
    ASSERT_EQ(back.GetEntries().size(), 1u);
    EXPECT_EQ(back.GetEntries()[0].m_nType, 1);
    EXPECT_EQ(back.GetKeywords(), nullptr);
}

TEST(DigiWriter, MarkedOptionReadsBackAsC0)
{
    CDV_VrimDigiFile file;
    CDV_VrimDigiFile back;
    ASSERT_TRUE(ReadBack(back, Written(file, kDigiWriteMarked), 0));
    EXPECT_EQ(back.m_nContentFlags, 0xC0u);
    CDV_VrimDigiFile plain;
    CDV_VrimDigiFile back2;
    ASSERT_TRUE(ReadBack(back2, Written(plain, 0), 0));
    EXPECT_EQ(back2.m_nContentFlags, 0x40u);
}

TEST(DigiWriter, HeaderFieldsSurviveARoundTrip)
{
    CDV_VrimDigiFile file;
    file.SetHeader(NewHeader());
    file.SetKind(8);
    file.SetCollection(1);
    file.SetPrice(199);
    file.SetPriceCommercial(2);
    file.SetPriceCommercialPlus(3);
    file.SetPriceCommercialUnlimited(4);
    file.SetFlags(kDigiItemNoIndividual | kDigiItemSku | kDigiItemPrices);
    file.SetSku("ABC-9");
    file.m_nCategory = 12;
    file.GetContext().m_nContentId = 555;
    file.GetContext().m_nSizeCode = 3;
    const std::vector<uint8_t> bytes = Written(file);
    EXPECT_EQ(bytes[27], 1);  // collection
    EXPECT_EQ(bytes[28], 8);  // kind
    CDV_VrimDigiFile back;
    ASSERT_TRUE(ReadBack(back, bytes, 0));
    EXPECT_EQ(back.GetKind(), 8);
    EXPECT_EQ(back.GetCollection(), 1);
    EXPECT_EQ(back.m_nPrice, 199);
    EXPECT_EQ(back.m_nPriceCommercial, 2);
    EXPECT_EQ(back.m_nPriceCommercialPlus, 3);
    EXPECT_EQ(back.m_nPriceCommercialUnlimited, 4);
    EXPECT_EQ(back.m_nItemFlags, 0x0Du);
    EXPECT_STREQ(back.m_strSku.GetBuffer(), "ABC-9");
    EXPECT_EQ(back.m_nCategory, 12u);
    EXPECT_EQ(back.GetContext().m_nContentId, 555u);
    EXPECT_EQ(back.GetContext().m_nSizeCode, 3);
    EXPECT_EQ(back.m_nRandomStamp, file.m_nRandomStamp);

    const CDV_VrimDigiFile_TagHeader* h = back.GetHeader();
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->m_strTitle.GetBuffer(), "Tulip");
    EXPECT_STREQ(h->m_strArtist.GetBuffer(), "Mia");
    EXPECT_STREQ(h->m_strCategory.GetBuffer(), "Spring");
    EXPECT_STREQ(h->m_strDescription.GetBuffer(), "Line oneline two");
    EXPECT_STREQ(file.GetHeader()->m_strDescription.GetBuffer(), "Line oneline two");
    ASSERT_EQ(h->GetKeywordCount(), 1);
    EXPECT_STREQ(h->GetKeyword(0)->GetBuffer(), "bloom");
    EXPECT_EQ(h->m_dtFirst.GetMonth(), 4);
    EXPECT_EQ(h->m_dtFirst.GetDay(), 2);
    EXPECT_EQ(h->m_dtFirst.GetYear(), 2020);
    EXPECT_EQ(h->m_dtFirst.GetHour(), 7);
    EXPECT_EQ(h->m_dtFirst.GetMinute(), 8);
    EXPECT_EQ(h->m_dtFirst.GetSecond(), 0);
    EXPECT_EQ(h->m_dtSecond.GetYear(), 2024);
    EXPECT_EQ(h->m_dtSecond.GetMinute(), 1);
    EXPECT_EQ(h->m_dtSecond.GetSecond(), 0);
    EXPECT_EQ(h->m_nHeaderValue, 96);
    EXPECT_EQ(h->m_nValue, 1);
    EXPECT_LT(file.GetHeader()->m_nSeed, 0x10000u);
    EXPECT_EQ(back.GetContext().m_nSeed, file.GetHeader()->m_nSeed);
}

TEST(DigiWriter, DirectoryOrderPutsExtrasAfterContentsAndBeforePreview)
{
    CDV_VrimDigiFile file;
    file.SetPreview(new CDV_VrimDigiFile_TagPreview());
    auto* extraA = new CDV_VrimDigiFile_TagContentsExtra();
    auto* extraB = new CDV_VrimDigiFile_TagContentsExtraCanvas();
    file.AddExtra(extraA);
    file.AddExtra(extraB);
    file.AddExtra(extraA);  // held already: ignored
    file.SetContents(new CDV_VrimDigiFile_TagContents());
    file.SetSpareContents(new CDV_VrimDigiFile_TagContents());
    file.SetCanvas(new CDV_VrimDigiFile_TagContentsCanvas());
    file.SetHeader(NewHeader());
    const std::vector<uint8_t> bytes = Written(file);
    EXPECT_EQ(bytes[29], 2);  // extra count
    CDV_VrimDigiFile back;
    ASSERT_TRUE(ReadBack(back, bytes, 0));
    std::vector<int> types;
    for (const CDV_VrimDigiEntry& e : back.GetEntries())
        types.push_back(e.m_nType);
    EXPECT_EQ(types, (std::vector<int>{1, 10, 14, 5, 6, 11, 3}));
    EXPECT_EQ(back.GetExtraCount(), 2);
    EXPECT_EQ(back.GetExtra(1)->GetType(), 11);
    EXPECT_EQ(back.GetExtra(2), nullptr);
    EXPECT_EQ(back.GetExtra(-1), nullptr);
    // An empty preview writes only its two count bytes.
    EXPECT_EQ(back.GetEntries().back().m_nLength, 2u);
}

TEST(DigiWriter, OutParameterIsTheFileSize)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiFile file;
    file.SetHeader(NewHeader());
    const CDV_Path path(dir.File("out.vrim"));
    int64_t count = 0;
    ASSERT_TRUE(file.SaveToFile(path, 0, &count));
    EXPECT_EQ(count, static_cast<int64_t>(std::filesystem::file_size(dir.File("out.vrim"))));
    // Nothing else is left in the folder (the temporary name was renamed into place).
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);

    // Written into a larger file: the count is the member's size.
    FILE* handle = std::fopen(dir.File("bundle").c_str(), "wb");
    ASSERT_NE(handle, nullptr);
    std::fwrite("0123456789", 1, 10, handle);
    int64_t member = 0;
    EXPECT_TRUE(file.Write(handle, 0, &member));
    std::fclose(handle);
    EXPECT_EQ(member + 10, static_cast<int64_t>(std::filesystem::file_size(dir.File("bundle"))));
    EXPECT_FALSE(file.Write(nullptr, 0, &member));

    CDV_VrimDigiFile back;
    EXPECT_TRUE(back.LoadFile(path, 0));
    EXPECT_STREQ(back.GetHeader()->m_strTitle.GetBuffer(), "Tulip");
}

TEST(DigiWriter, SaveToAFolderThatIsMissingFailsAndWritesNothing)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiFile file;
    EXPECT_FALSE(file.SaveToFile(CDV_Path(dir.File("no/such/x.vrim")), 0, nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir.File("no")));
}

TEST(DigiWriter, KindClassesWriteTheirSignatures)
{
    CDV_VrimDigiPattern pattern;
    CDV_VrimDigiFont font;
    CDV_VrimDigiCanvas canvas;
    CDV_VrimDigiMonogramText text;
    const std::vector<uint8_t> p = Written(pattern);
    EXPECT_EQ(std::string(p.begin(), p.begin() + 5), "PVRIM");
    const std::vector<uint8_t> f = Written(font);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 5), "FVRIM");
    const std::vector<uint8_t> c = Written(canvas);
    EXPECT_EQ(std::string(c.begin(), c.begin() + 5), "MVRIM");
    EXPECT_EQ(c[28], 5);  // the kind code
    const std::vector<uint8_t> t = Written(text);
    EXPECT_EQ(t[28], 7);
}

TEST(DigiWriter, CanvasKeepsItsObjectInTheCanvasSlot)
{
    CDV_VrimDigiCanvas canvas;
    canvas.CDV_VrimDigiFile::SetContents(new CDV_VrimDigiFile_TagContents());
    auto* tag = new CDV_VrimDigiFile_TagContentsCanvas();
    canvas.SetContents(tag);
    EXPECT_EQ(canvas.GetContents(), tag);
    EXPECT_EQ(canvas.GetCanvas(), tag);
    EXPECT_EQ(canvas.CDV_VrimDigiFile::GetContents(), nullptr);
    // A tag held in one slot is refused by another.
    canvas.SetSpareContents(tag);
    EXPECT_EQ(canvas.GetSpareContents(), nullptr);
    // A tag in the general slot moves into the canvas slot (and the old canvas tag goes).
    auto* plain = new CDV_VrimDigiFile_TagContents();
    plain->m_strName = "moved";
    canvas.CDV_VrimDigiFile::SetContents(plain);
    canvas.SetContents(plain);
    EXPECT_EQ(canvas.GetCanvas(), plain);
    EXPECT_EQ(canvas.CDV_VrimDigiFile::GetContents(), nullptr);
    // Its entry carries the canvas slot's type, and it reads back there.
    CDV_VrimDigiCanvas back;
    ASSERT_TRUE(ReadBack(back, Written(canvas), 0));
    ASSERT_EQ(back.GetEntries().size(), 1u);
    EXPECT_EQ(back.GetEntries()[0].m_nType, 10);
    ASSERT_NE(back.GetContents(), nullptr);
    EXPECT_STREQ(back.GetContents()->m_strName.GetBuffer(), "moved");
}

}  // namespace digi_writer_test

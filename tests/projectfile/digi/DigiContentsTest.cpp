// Contents tags: the payload, the padding of the object data, the objects and thumbnails they
// give back, and the canvas and monogram kinds.
#include <gtest/gtest.h>

#include <memory>

#include "DigiTestBytes.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/ObjectTestShapes.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"

namespace digi_contents_test {

using digitest::BuildFile;
using digitest::ContentsPayload;
using digitest::FileSpec;
using digitest::HeaderPayload;
using digitest::U32At;
using vrimtest::NewRectShape;

namespace {

const uint32_t kSeed = 0x1234;

std::vector<uint8_t> Bytes(const CDV_BitStream& s)
{
    return std::vector<uint8_t>(s.GetBuffer(), s.GetBuffer() + s.GetByteSize());
}

CDV_VrimObjectGroup* GroupOf(std::initializer_list<const char*> names)
{
    auto* group = new CDV_VrimObjectGroup();
    double x = 0;
    for (const char* name : names) {
        CDV_VrimObjectShape* s = NewRectShape(x, 0, 50, 30);
        s->SetName(name);
        group->AddChild(s);
        x += 60;
    }
    return group;
}

std::string WriteFile(const vrimtest::TempDir& dir, const char* name, const std::vector<uint8_t>& bytes)
{
    const std::string path = dir.File(name);
    EXPECT_TRUE(vrimtest::WriteBytes(path, std::string(bytes.begin(), bytes.end())));
    return path;
}

}  // namespace

TEST(DigiContents, PayloadCarriesTheMarkerAndPaddedObjectData)
{
    CDV_VrimDigiFile_TagContents tag;
    CDV_VrimObjectShape* shape = NewRectShape(0, 0, 96, 48);
    shape->SetName("Star");
    ASSERT_TRUE(tag.SetObject(shape));
    EXPECT_FALSE(tag.SetObject(nullptr));
    CDV_VrimDigiContext ctx;
    ctx.m_nSeed = kSeed;
    CDV_BitStreamLittleEndian out;
    tag.Write(out, ctx);
    const std::vector<uint8_t> b = Bytes(out);

    EXPECT_EQ(U32At(b, 4), 0xAABBCCDDu);
    const uint32_t preamble = U32At(b, 0);
    EXPECT_EQ(b[8], 4);  // name length
    EXPECT_EQ(std::string(b.begin() + 9, b.begin() + 13), "Star");
    EXPECT_EQ(b[13], 3);  // PNG thumbnail
    EXPECT_EQ(digitest::U16At(b, 14), 100);
    EXPECT_EQ(digitest::U16At(b, 16), 100);
    EXPECT_EQ(U32At(b, 18) + 18, preamble);  // the thumbnail bytes end the preamble
    size_t at = 4 + preamble;
    EXPECT_EQ(U32At(b, at), 0u);  // object flags: not a group
    EXPECT_EQ(b[at + 8], static_cast<uint8_t>(shape->m_nKind));
    const uint32_t length = U32At(b, at + 9);
    EXPECT_EQ(length % 32, 16u);
    CDV_BitStreamLittleEndian record;
    WriteObjectRecord(shape, record, kSeed);
    const int64_t extra = static_cast<int64_t>(length) - static_cast<int64_t>(record.GetByteSize());
    EXPECT_GE(extra, 49);
    EXPECT_LE(extra, 80);
    EXPECT_EQ(b.size(), at + 13 + length);
    // The filler after the record starts with marker words while four or more bytes are missing.
    const size_t recordEnd = at + 13 + record.GetByteSize();
    if (32 - record.GetByteSize() % 32 >= 4)
        EXPECT_EQ(U32At(b, recordEnd), 0xAABBCCDDu);
}

TEST(DigiContents, PadStreamAlwaysAddsOneToThirtyTwoBytesThenTheExtra)
{
    for (size_t start = 0; start < 70; ++start) {
        CDV_BitStreamLittleEndian s;
        s.AddRandomFiller(start);
        CDV_VrimDigiFile_Tag::PadStream(s, 48);
        const size_t added = s.GetByteSize() - start;
        EXPECT_EQ(s.GetByteSize() % 32, 16u) << start;
        EXPECT_GE(added, 49u) << start;
        EXPECT_LE(added, 80u) << start;
    }
}

TEST(DigiContents, ObjectRoundTripsThroughAFile)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiFile file;
    file.SetHeader(new CDV_VrimDigiFile_TagHeader());
    auto* tag = new CDV_VrimDigiFile_TagContents();
    CDV_VrimObjectShape* shape = NewRectShape(10, 20, 96, 48);
    shape->SetName("Leaf");
    tag->SetObject(shape);
    file.SetContents(tag);
    const CDV_Path path(dir.File("leaf.vrim"));
    ASSERT_TRUE(file.SaveToFile(path, 0, nullptr));

    CDV_VrimDigiFile_TagContents loader;
    std::unique_ptr<CDV_VrimObject> object(loader.LoadObject(path));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->m_strName.GetBuffer(), "Leaf");
    EXPECT_EQ(object->CountPoints(true), shape->CountPoints(true));
    EXPECT_DOUBLE_EQ(object->GetBounds().minX, shape->GetBounds().minX);
    EXPECT_DOUBLE_EQ(object->GetBounds().maxY, shape->GetBounds().maxY);

    // Without the read-objects option the tag knows the name and the thumbnail place only.
    CDV_VrimDigiFile light;
    ASSERT_TRUE(light.LoadFile(path, 3));
    ASSERT_NE(light.GetContents(), nullptr);
    EXPECT_EQ(light.GetContents()->GetObject(), nullptr);
    EXPECT_STREQ(light.GetContents()->m_strName.GetBuffer(), "Leaf");
    std::unique_ptr<CDV_Image> thumb(light.GetContents()->LoadThumbnail(path));
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->GetWidth(), 100);
    EXPECT_EQ(thumb->GetHeight(), 100);
    uint32_t corner = 0;
    ASSERT_TRUE(thumb->GetPixelColor(0, 0, corner));
    EXPECT_EQ(corner & 0xFFFFFFu, 0xFFFFFFu);
}

struct GroupCase
{
    uint32_t flags;
    int children;
    bool loadsAsChild;
};

void PrintTo(const GroupCase& c, std::ostream* os)
{
    *os << "flags " << c.flags << ", " << c.children << " children";
}

class DigiGroups : public ::testing::TestWithParam<GroupCase>
{
};

TEST_P(DigiGroups, OneChildGroupLoadsAsTheChild)
{
    const GroupCase& c = GetParam();
    std::unique_ptr<CDV_VrimObjectGroup> group(c.children == 1 ? GroupOf({"Only"}) : GroupOf({"A", "B"}));
    FileSpec f;
    f.tags.push_back({1, HeaderPayload("G", "H", kSeed)});
    f.tags.push_back({5, ContentsPayload("Named", group.get(), kSeed, c.flags)});
    vrimtest::TempDir dir;
    const CDV_Path path(WriteFile(dir, "g.vrim", BuildFile(f)));
    CDV_VrimDigiFile_TagContents loader;
    std::unique_ptr<CDV_VrimObject> object(loader.LoadObject(path));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->IsGroup(), !c.loadsAsChild);
    EXPECT_EQ(object->GetChildCount(), c.loadsAsChild ? 0 : c.children);
    EXPECT_EQ(object->m_pParent, nullptr);
    EXPECT_STREQ(object->m_strName.GetBuffer(), "Named");
}

INSTANTIATE_TEST_SUITE_P(Table, DigiGroups,
                         ::testing::Values(GroupCase{1, 1, true}, GroupCase{1, 2, false}, GroupCase{0, 1, false}));

TEST(DigiContents, CategoryTwentyThreeHidesKitPartsOnlyThroughLoadObject)
{
    std::unique_ptr<CDV_VrimObjectGroup> group(GroupOf({"pieces", "Embellishment", "Body"}));
    FileSpec f;
    f.category = 23;
    f.signature = "MVRIM";
    f.tags.push_back({1, HeaderPayload("Kit", "K", kSeed)});
    f.tags.push_back({10, ContentsPayload("Kit", group.get(), kSeed, 1)});
    const std::vector<uint8_t> bytes = BuildFile(f);
    vrimtest::TempDir dir;
    const CDV_Path path(WriteFile(dir, "kit.vrimmat", bytes));
    std::string outer = std::string(40, 'x') + std::string(bytes.begin(), bytes.end());
    const CDV_Path outerPath(dir.File("outer"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("outer"), outer));

    CDV_VrimDigiFile_TagContentsCanvas loader;
    std::unique_ptr<CDV_VrimObject> hidden(loader.LoadObject(path));
    ASSERT_NE(hidden, nullptr);
    ASSERT_EQ(hidden->GetChildCount(), 3);
    EXPECT_FALSE(hidden->GetChild(0)->IsVisible());
    EXPECT_FALSE(hidden->GetChild(1)->IsVisible());
    EXPECT_TRUE(hidden->GetChild(2)->IsVisible());

    std::unique_ptr<CDV_VrimObject> shown(loader.LoadObjectAt(outerPath, 40, static_cast<int64_t>(bytes.size())));
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->GetChildCount(), 3);
    EXPECT_TRUE(shown->GetChild(0)->IsVisible());
    EXPECT_TRUE(shown->GetChild(1)->IsVisible());

    // A design loader does not open the canvas file.
    CDV_VrimDigiFile_TagContents design;
    EXPECT_EQ(design.LoadObject(path), nullptr);
}

struct KindCase
{
    const char* signature;
    uint8_t type;
    int which;  // 0 canvas, 1 monogram frame, 2 monogram text
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << "type " << int(c.type);
}

class DigiKinds : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(DigiKinds, EachKindLoadsFromItsOwnSlot)
{
    const KindCase& c = GetParam();
    std::unique_ptr<CDV_VrimObject> shape(NewRectShape(0, 0, 10, 10));
    FileSpec f;
    f.signature = c.signature;
    f.tags.push_back({1, HeaderPayload("M", "N", kSeed)});
    f.tags.push_back({5, ContentsPayload("wrong slot", shape.get(), kSeed, 0)});
    f.tags.push_back({c.type, ContentsPayload("right slot", shape.get(), kSeed, 0)});
    vrimtest::TempDir dir;
    const CDV_Path path(WriteFile(dir, "k", BuildFile(f)));
    std::unique_ptr<CDV_VrimDigiFile_TagContents> loader;
    if (c.which == 0)
        loader = std::make_unique<CDV_VrimDigiFile_TagContentsCanvas>();
    else if (c.which == 1)
        loader = std::make_unique<CDV_VrimDigiFile_TagContentsMonogramFrame>();
    else
        loader = std::make_unique<CDV_VrimDigiFile_TagContentsMonogramText>();
    EXPECT_EQ(loader->GetType(), c.type);
    std::unique_ptr<CDV_VrimObject> object(loader->LoadObject(path));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->m_strName.GetBuffer(), "right slot");
    EXPECT_EQ(loader->LoadExtraItem(0, path, 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, DigiKinds,
                         ::testing::Values(KindCase{"MVRIM", 10, 0}, KindCase{"MVRIM", 12, 1},
                                           KindCase{"MVRIM", 13, 2}));

TEST(DigiContents, TagWithoutObjectHasNoThumbnail)
{
    FileSpec f;
    f.tags.push_back({5, ContentsPayload("empty", nullptr, 0, 0, {0x89, 'P', 'N', 'G'})});
    vrimtest::TempDir dir;
    const CDV_Path path(WriteFile(dir, "e.vrim", BuildFile(f)));
    CDV_VrimDigiFile file;
    ASSERT_TRUE(file.LoadFile(path, 0x14));
    CDV_VrimDigiFile_TagContents* tag = file.GetContents();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->m_nObjectKind, 0);
    EXPECT_EQ(tag->m_nObjectLength, 0u);
    EXPECT_EQ(tag->GetObject(), nullptr);
    EXPECT_EQ(tag->LoadThumbnail(path), nullptr);
    CDV_VrimDigiFile_TagContents loader;
    EXPECT_EQ(loader.LoadObject(path), nullptr);
}

TEST(DigiContents, DamagedLengthsAreRefused)
{
    std::unique_ptr<CDV_VrimObject> shape(NewRectShape(0, 0, 10, 10));
    const std::vector<uint8_t> good = ContentsPayload("s", shape.get(), kSeed, 0);
    const size_t thumbSizeAt = 4 + 4 + 1 + 1 + 1 + 2 + 2;
    struct Case
    {
        size_t at;
        uint32_t value;
    } cases[] = {{thumbSizeAt, 0x7FFFFFF0u}, {4 + U32At(good, 0) + 9, 0xFFFFFF00u}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        bad[c.at] = static_cast<uint8_t>(c.value);
        bad[c.at + 1] = static_cast<uint8_t>(c.value >> 8);
        bad[c.at + 2] = static_cast<uint8_t>(c.value >> 16);
        bad[c.at + 3] = static_cast<uint8_t>(c.value >> 24);
        CDV_BitReaderLittleEndian reader;
        ASSERT_TRUE(reader.OpenMemory(bad.data(), bad.size(), 0));
        CDV_VrimDigiContext ctx;
        ctx.m_nSeed = kSeed;
        CDV_VrimDigiFile_TagContents tag;
        EXPECT_FALSE(tag.Read(reader, ctx)) << c.at;
        EXPECT_EQ(tag.GetObject(), nullptr);
    }
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(good.data(), good.size(), 0));
    CDV_VrimDigiContext ctx;
    ctx.m_nSeed = kSeed;
    CDV_VrimDigiFile_TagContents tag;
    EXPECT_TRUE(tag.Read(reader, ctx));
    EXPECT_NE(tag.GetObject(), nullptr);
}

TEST(DigiContents, SetThumbnailFileTakesAPng)
{
    vrimtest::TempDir dir;
    CDV_VrimDigiFile_TagContents maker;
    maker.SetObject(NewRectShape(0, 0, 10, 10));
    const std::string png(maker.m_thumbnail.begin(), maker.m_thumbnail.end());
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("t.png"), png));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("t.txt"), "not a picture"));
    CDV_VrimDigiFile_TagContents tag;
    EXPECT_FALSE(tag.SetThumbnailFile(CDV_Path(dir.File("t.txt"))));
    EXPECT_EQ(tag.m_nThumbnailType, 2);
    EXPECT_TRUE(tag.SetThumbnailFile(CDV_Path(dir.File("t.png"))));
    EXPECT_EQ(tag.m_nThumbnailType, 3);
    EXPECT_EQ(tag.m_nThumbnailWidth, 100);
    EXPECT_EQ(tag.m_thumbnail.size(), png.size());
}

TEST(DigiContents, ObjectLargerThanTheReadWindowLoadsWhole)
{
    auto* group = new CDV_VrimObjectGroup();
    for (int i = 0; i < 300; ++i)
        group->AddChild(NewRectShape(12.0 * (i % 20), 12.0 * (i / 20), 10, 8));
    auto* tag = new CDV_VrimDigiFile_TagContents();
    tag->SetObject(group);
    CDV_VrimDigiFile file;
    file.SetHeader(new CDV_VrimDigiFile_TagHeader());
    file.SetContents(tag);
    vrimtest::TempDir dir;
    const CDV_Path path(dir.File("big.vrim"));
    ASSERT_TRUE(file.SaveToFile(path, 0, nullptr));
    ASSERT_GT(tag->m_nObjectLength, 3u * CDV_BitReader::kWindowSize);
    CDV_VrimDigiFile_TagContents loader;
    std::unique_ptr<CDV_VrimObject> object(loader.LoadObject(path));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetChildCount(), 300);
    EXPECT_DOUBLE_EQ(object->GetChild(299)->GetBounds().maxY, 12.0 * 14 + 8);
}

TEST(DigiContents, CanvasTagsKeepTheirEntriesInOrder)
{
    CDV_VrimDigiFile_TagContentsCanvas tag;
    EXPECT_TRUE(tag.GetCanvasEntries().empty());
    CDV_VrimDigiCanvasEntry* unnamed = tag.AddCanvasEntry(nullptr, 1.5, -2.25);
    tag.AddCanvasEntry("Frame", 3.0, 4.0);
    ASSERT_EQ(tag.GetCanvasEntries().size(), 2u);
    EXPECT_EQ(tag.GetCanvasEntries()[0].get(), unnamed);
    EXPECT_STREQ(unnamed->m_strName.GetBuffer(), "");
    EXPECT_EQ(unnamed->m_dValue1, 1.5);
    EXPECT_EQ(unnamed->m_dValue2, -2.25);
    EXPECT_STREQ(tag.GetCanvasEntries()[1]->m_strName.GetBuffer(), "Frame");
    EXPECT_EQ(tag.GetCanvasEntries()[1]->m_dValue2, 4.0);
    EXPECT_EQ(tag.GetType(), 10);
}

}  // namespace digi_contents_test

// Extra-contents lists: their payload, reading one item by number, and the items of a whole
// file.
#include <gtest/gtest.h>

#include <memory>

#include "DigiTestBytes.h"
#include "document/ObjectTestShapes.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "support/TestSupport.h"

namespace digi_extra_test {

using digitest::BuildFile;
using digitest::ContentsPayload;
using digitest::ExtraPayload;
using digitest::FileSpec;
using digitest::HeaderPayload;
using vrimtest::NewRectShape;

namespace {

// The payloads are built with this seed and ListReader puts the same value into its context. A
// list read on its own has no header tag before it that could supply the seed.
const uint32_t kSeed = 0x0BAD;

// Three named items holding rectangles of widths 10, 20 and 30.
std::vector<std::vector<uint8_t>> ThreeItems(const char* prefix = "item")
{
    std::vector<std::vector<uint8_t>> items;
    for (int i = 0; i < 3; ++i) {
        // The shape is needed only while its payload is being built. Its width, 10 x (i + 1),
        // later tells through maxX which item was read.
        std::unique_ptr<CDV_VrimObject> shape(NewRectShape(0, 0, 10.0 * (i + 1), 5));
        items.push_back(ContentsPayload(std::string(prefix) + std::to_string(i), shape.get(), kSeed, 0));
    }
    return items;
}

// Keeps the bytes and the reader opened on them in one object, so the memory lasts as long as the
// reader does.
struct ListReader
{
    std::vector<uint8_t> bytes;
    CDV_BitReaderLittleEndian reader;
    CDV_VrimDigiContext ctx;

    explicit ListReader(std::vector<uint8_t> b) : bytes(std::move(b))
    {
        // The parameter has been moved from by now, so the reader must be opened on the member.
        reader.OpenMemory(bytes.data(), bytes.size(), 0);
        ctx.m_nSeed = kSeed;
    }
};

}  // namespace

TEST(DigiExtra, EmptyListTakesItsHeadOnly)
{
    CDV_VrimDigiFile_TagContentsExtra list;
    list.SetTitle("Parts");
    CDV_VrimDigiContext ctx;
    CDV_BitStreamLittleEndian out;
    list.Write(out, ctx);
    // The head is a four-byte value, a length byte, the five letters of "Parts" and a two-byte
    // item count, 12 bytes in all.
    EXPECT_EQ(out.GetByteSize(), 4u + 1u + 5u + 2u);
    ListReader in(std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetByteSize()));
    CDV_VrimDigiFile_TagContentsExtra back;
    EXPECT_TRUE(back.Read(in.reader, in.ctx));
    EXPECT_EQ(back.GetItemCount(), 0);
    EXPECT_STREQ(back.m_strName.GetBuffer(), "Parts");
    // A fresh reader is needed because the first one has already consumed the list.
    ListReader again(std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetByteSize()));
    EXPECT_EQ(back.ReadItem(0, again.reader, again.ctx, false), nullptr);
}

TEST(DigiExtra, ItemZeroReadsOnlyTheFirstItem)
{
    ListReader in(ExtraPayload("L", ThreeItems()));
    CDV_VrimDigiFile_TagContentsExtra list;
    // The caller owns the returned object, hence the unique_ptr. The item stays in the list, but
    // without its object.
    std::unique_ptr<CDV_VrimObject> object(list.ReadItem(0, in.reader, in.ctx, false));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->m_strName.GetBuffer(), "item0");
    EXPECT_DOUBLE_EQ(object->GetBounds().maxX, 10.0);
    // One item, although the payload holds three: reading stops as soon as the wanted number has
    // been reached.
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItem(0)->GetObject(), nullptr);  // handed out
}

TEST(DigiExtra, ItemThreeOfThreeGivesNullAfterReadingAll)
{
    ListReader in(ExtraPayload("L", ThreeItems()));
    CDV_VrimDigiFile_TagContentsExtra list;
    // Numbers start at 0, so 3 is one past the last. That is known only after going through the
    // list, and the three items read on the way remain in it.
    EXPECT_EQ(list.ReadItem(3, in.reader, in.ctx, false), nullptr);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_STREQ(list.GetItem(2)->m_strName.GetBuffer(), "item2");
}

// Covers both starting values of the flag with both kinds of request. Item 1 is chosen so that one
// item lies in front of it and shows which flag value applied there.
TEST(DigiExtra, ReadItemRestoresTheReadObjectsFlag)
{
    for (uint8_t before : {0, 1}) {
        for (bool placeholder : {false, true}) {
            ListReader in(ExtraPayload("L", ThreeItems()));
            in.ctx.m_nReadObjects = before;
            CDV_VrimDigiFile_TagContentsExtra list;
            std::unique_ptr<CDV_VrimObject> object(list.ReadItem(1, in.reader, in.ctx, placeholder));
            ASSERT_NE(object, nullptr);
            // With 0 set beforehand the wanted object is still delivered, so the flag is
            // overridden for that one item and must be put back for whatever is read next with
            // this context.
            EXPECT_EQ(in.ctx.m_nReadObjects, before);
            EXPECT_STREQ(object->m_strName.GetBuffer(), "item1");
            // A placeholder has no geometry; a real item has its rectangle.
            EXPECT_EQ(object->CountPoints(true) == 0, placeholder);
            // The item before it was read with the flag as it stood.
            EXPECT_EQ(list.GetItem(0)->GetObject() != nullptr, before == 1);
        }
    }
}

// Items are found by their recorded sizes, not by where the previous payload happened to end.
TEST(DigiExtra, ShortItemPayloadLeavesTheNextAtItsRecordedStart)
{
    std::vector<std::vector<uint8_t>> items = ThreeItems();
    // Without the jump to the recorded start, the second item would be read 23 bytes too early,
    // from the 0xEE filler.
    items[0].insert(items[0].end(), 23, 0xEE);  // the recorded size is longer than the payload
    ListReader in(ExtraPayload("L", items));
    in.ctx.m_nReadObjects = 1;
    CDV_VrimDigiFile_TagContentsExtra list;
    ASSERT_TRUE(list.Read(in.reader, in.ctx));
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_STREQ(list.GetItem(1)->m_strName.GetBuffer(), "item1");
    ASSERT_NE(list.GetItem(2)->GetObject(), nullptr);
    EXPECT_DOUBLE_EQ(list.GetItem(2)->GetObject()->GetBounds().maxX, 30.0);
}

TEST(DigiExtra, SizesBeyondTheDataAreRefused)
{
    digitest::Bytes b;
    // A count of 2 with sizes 0x7FFFFFFF and 4, and no item data behind them. The list must be
    // refused without keeping a half-read item, which the count of 0 confirms.
    b.u32(0).str8("L").u16(2).u32(0x7FFFFFFF).u32(4);
    ListReader in(b.b);
    CDV_VrimDigiFile_TagContentsExtra list;
    EXPECT_FALSE(list.Read(in.reader, in.ctx));
    EXPECT_EQ(list.GetItemCount(), 0);
    digitest::Bytes many;
    // Here the data ends right after a count of 60000, so not even the sizes are present.
    many.u32(0).str8("L").u16(60000);
    ListReader in2(many.b);
    EXPECT_FALSE(list.Read(in2.reader, in2.ctx));
}

TEST(DigiExtra, AddObjectMakesANamedItemAndRoundTrips)
{
    auto* list = new CDV_VrimDigiFile_TagContentsExtraCanvas();
    list->SetTitle("Sheets");
    EXPECT_EQ(list->AddObject(nullptr), nullptr);
    // The shape is handed to the list by AddObject and is not deleted here; the list itself goes
    // to the canvas further down.
    CDV_VrimObjectShape* shape = NewRectShape(0, 0, 40, 40);
    shape->SetName("Sheet A");
    CDV_VrimDigiFile_TagContents* item = list->AddObject(shape);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetType(), 10);
    EXPECT_STREQ(item->m_strName.GetBuffer(), "Sheet A");
    EXPECT_FALSE(item->m_thumbnail.empty());
    // The item took its name from the shape when it was added. Changing it afterwards shows which
    // of the two names is stored: the loaded object is called "Renamed", not "Sheet A".
    item->m_strName = "Renamed";
    list->AddObject(NewRectShape(0, 0, 7, 7));

    CDV_VrimDigiCanvas canvas;
    canvas.SetHeader(new CDV_VrimDigiFile_TagHeader());
    canvas.AddExtra(list);
    vrimtest::TempDir dir;
    const CDV_Path path(dir.File("c.vrimmat"));
    ASSERT_TRUE(canvas.SaveToFile(path, 0, nullptr));

    // The loader starts empty and is given the path on each call, so items can be fetched in any
    // order; here the second comes before the first.
    CDV_VrimDigiFile_TagContentsCanvas loader;
    std::unique_ptr<CDV_VrimObject> second(loader.LoadExtraItem(1, path, 0));
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->GetBounds().maxX, 7.0);
    std::unique_ptr<CDV_VrimObject> first(loader.LoadExtraItem(0, path, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->m_strName.GetBuffer(), "Renamed");
    EXPECT_EQ(loader.LoadExtraItem(2, path, 0), nullptr);
}

// Numbers run on across the lists of a file: list A holds 0 to 2 and list B 3 to 5, so item 3 is
// "b0". The main contents tag between the lists does not count.
TEST(DigiExtra, ReadExtraItemCountsOverEveryList)
{
    FileSpec f;
    f.tags.push_back({1, HeaderPayload("Set", "S", kSeed)});
    f.tags.push_back({6, ExtraPayload("A", ThreeItems("a"))});
    f.tags.push_back({5, ContentsPayload("main", nullptr, 0, 0)});
    f.tags.push_back({6, ExtraPayload("B", ThreeItems("b"))});
    const std::vector<uint8_t> bytes = BuildFile(f);
    vrimtest::TempDir dir;
    // The same file is also stored behind 300 filler bytes, so positions must be taken relative to
    // the given start and not to the beginning of the file on disk.
    std::string outer(300, 'q');
    outer.append(bytes.begin(), bytes.end());
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("f"), std::string(bytes.begin(), bytes.end())));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("outer"), outer));

    struct Case
    {
        int64_t item;
        // A null name marks a number that has no item: 6 is one past the last, and -1 is below the
        // first.
        const char* name;
    } cases[] = {{0, "a0"}, {2, "a2"}, {3, "b0"}, {5, "b2"}, {6, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        for (int64_t start : {0, 300}) {
            CDV_VrimDigiFile file;
            const CDV_Path path(dir.File(start ? "outer" : "f"));
            std::unique_ptr<CDV_VrimObject> object(file.ReadExtraItem(c.item, path, start, false));
            if (!c.name) {
                EXPECT_EQ(object, nullptr) << c.item;
                continue;
            }
            ASSERT_NE(object, nullptr) << c.item;
            EXPECT_STREQ(object->m_strName.GetBuffer(), c.name);
            // The header is read on the way to the item and can be used afterwards.
            EXPECT_STREQ(file.GetHeader()->m_strTitle.GetBuffer(), "Set");
        }
    }
    CDV_VrimDigiFile file;
    std::unique_ptr<CDV_VrimObject> placeholder(file.ReadExtraItem(4, CDV_Path(dir.File("f")), 0, true));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_STREQ(placeholder->m_strName.GetBuffer(), "b1");
    EXPECT_EQ(placeholder->CountPoints(true), 0);
}

// Overwrites random bytes of a file holding five kinds of tag. The results of the damaged rounds
// are not compared with anything; what counts is that each call returns.
TEST(DigiExtra, DamagedFilesLoadOrFailWithoutHarm)
{
    FileSpec f;
    f.tags.push_back({1, HeaderPayload("Set", "S", kSeed, {"k1", "k2"})});
    std::unique_ptr<CDV_VrimObject> shape(NewRectShape(0, 0, 12, 7));
    f.tags.push_back({5, ContentsPayload("main", shape.get(), kSeed, 0, {1, 2, 3})});
    f.tags.push_back({6, ExtraPayload("A", ThreeItems("a"))});
    f.tags.push_back({4, digitest::Bytes().u32(0).u16(1).u32(7).str8("x").u32(2).raw("hi").b});
    f.tags.push_back({3, digitest::Bytes().u16(1).u8(0).u8(1).u32(0).str8("v").u16(1).u16(1).u32(0).b});
    const std::vector<uint8_t> whole = BuildFile(f);
    vrimtest::TempDir dir;
    // A fixed seed repeats the same sequence with the same C library, so a failing round can be
    // run again.
    srand(20261216);
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> bytes = whole;
        // One to six bytes are overwritten. A round may hit the same place twice or write the
        // value already there, so some may change less than it seems.
        const int flips = 1 + rand() % 6;
        for (int i = 0; i < flips; ++i)
            bytes[static_cast<size_t>(rand()) % bytes.size()] = static_cast<uint8_t>(rand());
        CDV_BitReaderLittleEndian reader;
        ASSERT_TRUE(reader.OpenMemory(bytes.data(), bytes.size(), 0));
        CDV_VrimDigiFile file;
        file.Load(reader, round % 2 ? 0x14 : 0x04);
        // Four names are reused in turn, which leaves four files in the folder after 400 rounds.
        const std::string path = dir.File("d" + std::to_string(round % 4));
        ASSERT_TRUE(vrimtest::WriteBytes(path, std::string(bytes.begin(), bytes.end())));
        CDV_VrimDigiFile other;
        // The returned object belongs to the caller, and deleting null is harmless when there is
        // none. The numbers 0 to 3 cover the three items and one past the end.
        delete other.ReadExtraItem(round % 4, CDV_Path(path), 0, round % 3 == 0);
    }
    // The undamaged bytes must load; otherwise the rounds above could pass on a file that was
    // rejected from the start.
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(whole.data(), whole.size(), 0));
    CDV_VrimDigiFile file;
    EXPECT_TRUE(file.Load(reader, 0x04));
    EXPECT_EQ(file.GetPreview()->GetItem(0)->m_nKind, 1);
    EXPECT_EQ(file.GetInstructions()->m_nStoredFileCount, 1);
    EXPECT_EQ(file.GetExtra(0)->GetItemCount(), 3);
}

}  // namespace digi_extra_test

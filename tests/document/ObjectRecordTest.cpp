// Binary object records: round trips, keys, the score rule, the child-count word, and readers
// that refuse what the data cannot hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRecord.h"
#include "document/internal/CDV_VrimRecordKey.h"
#include "foundation/CDV_BitStream.h"
#include "geometry/CDV_Matrix3x3.h"
#include "ObjectTestShapes.h"

namespace object_record_test {

using vrimtest::AddPolyline;
using vrimtest::NewRectShape;

namespace {

// Records are written with this key throughout. Its low 16 bits also take part in the child-count
// word, so a changed key must keep them if the counts are to read back.
const uint32_t kKey = 0x5A3C96E1u;

// Copies the bytes out of the stream, so that tests can cut or alter them without touching the
// stream.
std::vector<uint8_t> Bytes(const CDV_BitStream& s)
{
    return std::vector<uint8_t>(s.GetBuffer(), s.GetBuffer() + s.GetByteSize());
}

// Returns null both when the memory cannot be opened and when the record is refused. The caller
// owns the result. The count in left is written only after a successful open, so callers start it
// at -1 to tell the cases apart.
CDV_VrimObject* ReadBack(const std::vector<uint8_t>& bytes, uint32_t key, int64_t* left = nullptr)
{
    CDV_BitReaderLittleEndian reader;
    if (!reader.OpenMemory(bytes.data(), bytes.size(), 0))
        return nullptr;
    CDV_VrimObject* o = ReadObjectRecord(reader, key);
    if (left)
        *left = reader.GetRemaining();
    return o;
}

// Each byte is widened before the shift, because a byte of 0x80 or more shifted by 24 would
// overflow a signed int. The caller must make sure that four bytes follow the offset.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}

// Overwrites in the same low-byte-first order that U32At reads, leaving the length as it was, so a
// reader meets a wrong value and not a shifted layout.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A shape with a line subpath and a cubic subpath, at coordinates a double holds exactly after
// the offsets.
CDV_VrimObjectShape* SampleShape()
{
    // The rectangle becomes subpath 0 and the curve below subpath 1, which gives the round trip
    // one closed and one open subpath to tell apart.
    CDV_VrimObjectShape* s = NewRectShape(8.25, 16.5, 40, 24.75);
    CDV_VrimPathList& list = s->GetOwnPathList();
    list.MoveTo(0, 100, 100);
    list.CurveTo(110, 80, 130, 80, 140, 100.5);
    // The argument 0 leaves the curve open; RoundTripWithTheSameKey checks that this survives.
    list.EndSubpath(0);
    s->SetName("Leaf one");
    s->m_nCutDrawType = 1;
    s->m_clrFill.Edit().SetFromRgbValue(0x332211);
    s->m_clrStroke.Edit().SetFromRgbValue(0x665544);
    s->m_dFillAlpha = 0.5;
    s->m_dStrokeWidth = 2.5;
    s->m_nStrokeCap = 1;
    s->m_nStrokeJoin = 2;
    s->SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, 1.5);
    return s;
}

// Points of a list as (base x, base y, type) in order.
std::vector<double> Points(const CDV_VrimPathList& list)
{
    // Takes the base coordinates, not m_dX and m_dY, which include the transform. Two lists can
    // thus be compared whatever matrix their objects carry.
    std::vector<double> out;
    for (const CDV_VrimSubpath* s : list.m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            out.push_back(p->m_dBaseX);
            out.push_back(p->m_dBaseY);
            out.push_back(static_cast<double>(p->m_nType));
        }
    return out;
}

// What comes back from a stream whose record is followed by the sample shape's: the sample comes
// back whole only when the reader of the first record kept in step with the data.
struct RecordThenSample
{
    std::unique_ptr<CDV_VrimObject> first;
    std::unique_ptr<CDV_VrimObject> sample;
    int64_t left = -1;  // bytes after the sample
};

// Writes the sample shape's record after the one the stream holds and reads both back in turn.
void ReadRecordThenSample(CDV_BitStreamLittleEndian& stream, RecordThenSample& back)
{
    // This returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves
    // only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    std::unique_ptr<CDV_VrimObject> shape(SampleShape());
    WriteObjectRecord(shape.get(), stream, kKey);
    const std::vector<uint8_t> bytes = Bytes(stream);
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(bytes.data(), bytes.size(), 0));
    // Both reads share one reader, so the second starts exactly where the first stopped. A first
    // read that takes a byte too many or too few spoils the sample.
    back.first.reset(ReadObjectRecord(reader, kKey));
    back.sample.reset(ReadObjectRecord(reader, kKey));
    back.left = reader.GetRemaining();
}

}  // namespace

TEST(ObjectRecord, RoundTripWithTheSameKey)
{
    std::unique_ptr<CDV_VrimObjectShape> s(SampleShape());
    double T[9];
    SetIdentityMatrix(T);
    // Elements 6 and 7 hold the translation, here 12 across and -4 down.
    T[6] = 12;
    T[7] = -4;
    s->m_mtxTransform.Set(T);
    CDV_BitStreamLittleEndian stream;
    WriteObjectRecord(s.get(), stream, kKey);
    int64_t left = -1;
    std::unique_ptr<CDV_VrimObject> back(ReadBack(Bytes(stream), kKey, &left));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(back->m_nKind, kVrimKindShape);
    EXPECT_STREQ(back->m_strName.GetBuffer(), "Leaf one");
    EXPECT_EQ(back->m_nCutDrawType, 1);
    EXPECT_EQ(back->m_clrFill.Get(), s->m_clrFill.Get());
    EXPECT_EQ(back->m_clrStroke.Get(), s->m_clrStroke.Get());
    EXPECT_EQ(back->m_dFillAlpha, 0.5);
    EXPECT_EQ(back->m_dStrokeWidth, 2.5);
    EXPECT_EQ(back->m_nStrokeCap, 1);
    EXPECT_EQ(back->m_nStrokeJoin, 2);
    EXPECT_EQ(back->Rare().m_dEmWidth, 1.5);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(back->m_mtxTransform[i], T[i]) << i;
    // The base points match although the shape is moved: the record carries them apart from the
    // matrix, and the shift appears only in the final coordinates checked below.
    EXPECT_EQ(Points(back->GetOwnPathList()), Points(s->GetOwnPathList()));
    EXPECT_TRUE(back->GetOwnPathList().GetSubpath(0)->m_bClosed);
    EXPECT_FALSE(back->GetOwnPathList().GetSubpath(1)->m_bClosed);
    // The transform is applied to the points read.
    EXPECT_EQ(back->GetOwnPathList().GetSubpath(0)->m_vecPoints[0]->m_dX, 8.25 + 12);
}

TEST(ObjectRecord, AnotherKeyGivesOtherCoordinates)
{
    std::unique_ptr<CDV_VrimObjectShape> s(SampleShape());
    CDV_BitStreamLittleEndian stream;
    WriteObjectRecord(s.get(), stream, kKey);
    // Keys that agree in their low 16 bits agree on the child count; the x offsets differ.
    std::unique_ptr<CDV_VrimObject> back(ReadBack(Bytes(stream), kKey ^ 0x00030000u));
    // A wrong key is not noticed as such: the record still parses and only its points come out
    // different.
    ASSERT_NE(back, nullptr);
    EXPECT_NE(Points(back->GetOwnPathList()), Points(s->GetOwnPathList()));
}

TEST(ObjectRecord, ScoreReadsBackAsCutWithTheSecondRegistryStyle)
{
    // The registry is shared beyond this test. One that already exists is used and left in place;
    // only one created here is destroyed at the end.
    CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr);
    const bool created = registry == nullptr;
    if (created) {
        registry = CreateLineStyleList(nullptr);
        registry->AddDefaults();
    }
    std::unique_ptr<CDV_VrimObjectShape> s(SampleShape());
    // Draw type 2 does not come back as itself. The reader turns it into type 0 and marks the
    // difference with the registry's style at index 1, so that style must exist before reading.
    s->m_nCutDrawType = 2;
    CDV_BitStreamLittleEndian stream;
    WriteObjectRecord(s.get(), stream, kKey);
    std::unique_ptr<CDV_VrimObject> back(ReadBack(Bytes(stream), kKey));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nCutDrawType, 0);
    EXPECT_EQ(back->GetCustomStroke(), registry->GetStyle(1));
    // The object points at a style held by the registry, so it goes before the registry can be
    // destroyed.
    back.reset();
    if (created)
        DestroyLineStyleList(nullptr);
}

TEST(ObjectRecord, ChildCountWordOfALeaf)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    CDV_BitStreamLittleEndian stream;
    // WriteRecord is called directly, so the byte that WriteObjectRecord puts in front is absent
    // and offsets count from 0. The tests on whole records add 1.
    s->WriteRecord(stream, kKey);
    const std::vector<uint8_t> b = Bytes(stream);
    // R1, an empty name, R2, kind, action, the appearance block without a dash (34 bytes) and the
    // transform (72 bytes) come before the word.
    const uint32_t r1 = U32At(b, 0);
    // The word sits at offset 118. A leaf has a count of 0, so only the mask made from the key and
    // the record's first word remains.
    EXPECT_EQ(U32At(b, 4 + 2 + 4 + 1 + 1 + 34 + 72), kKey & r1 & 0xFFFFu);
    // The appearance block starts at 4 + 2 + 4 + 1 + 1 = 12, which puts the fill colour at 13 and
    // the marker at 21.
    EXPECT_EQ(U32At(b, 4 + 2 + 4 + 1 + 1 + 1), 0xFF888888u);  // the fill colour
    EXPECT_EQ(U32At(b, 4 + 2 + 4 + 1 + 1 + 9), 0xAABBCCDDu);  // the first marker
}

TEST(ObjectRecord, DashPatternTravelsWithTheRecord)
{
    CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr);
    const bool created = registry == nullptr;
    if (created) {
        registry = CreateLineStyleList(nullptr);
        registry->AddDefaults();
    }
    const int64_t styles = registry->GetCount();
    CDV_VrimLineStyle style;
    // The lengths not listed are zero, as the array is filled from the front.
    double lengths[kVrimDashLengthCount] = {3, 1, 2, 1.25};
    style.SetLineDashPattern(lengths);
    std::unique_ptr<CDV_VrimObjectShape> s(SampleShape());
    // The shape refers to this local style and holds no copy: setting m_bCustom further down
    // changes the next record written. The style must therefore stay alive as long as the shape is
    // written.
    s->SetCustomStroke(&style, false);
    CDV_BitStreamLittleEndian stream;
    WriteObjectRecord(s.get(), stream, kKey);
    // Not a custom pattern and not registered: the object gets none.
    std::unique_ptr<CDV_VrimObject> back(ReadBack(Bytes(stream), kKey));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetCustomStroke(), nullptr);
    EXPECT_EQ(registry->GetCount(), styles);
    // A custom pattern is registered and set.
    style.m_bCustom = 1;
    // The first stream already holds a record, so the second goes into a new one; ReadBack reads
    // from the start of the bytes.
    CDV_BitStreamLittleEndian custom;
    WriteObjectRecord(s.get(), custom, kKey);
    back.reset(ReadBack(Bytes(custom), kKey));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetCustomStroke(), nullptr);
    EXPECT_EQ(*back->GetCustomStroke(), style);
    EXPECT_EQ(registry->GetCount(), styles + 1);
    // The pointer is taken while the object still exists. The object then goes before its style is
    // removed, and the registry is back at its former count for later tests.
    CDV_VrimLineStyle* added = back->GetCustomStroke();
    back.reset();
    registry->Remove(added);
    // Without a custom stroke no dash fields are written and none is read.
    std::unique_ptr<CDV_VrimObjectShape> plain(NewRectShape(0, 0, 1, 1));
    CDV_BitStreamLittleEndian none;
    WriteObjectRecord(plain.get(), none, kKey);
    // 141 bytes come before the point count, the count takes 4 and five entries of 18 bytes
    // follow: 235 in all. Dash fields would make the record longer.
    EXPECT_EQ(none.GetByteSize(), 1 + 141 - 1 + 4 + (5 * 18));
    std::unique_ptr<CDV_VrimObject> noDash(ReadBack(Bytes(none), kKey));
    ASSERT_NE(noDash, nullptr);
    EXPECT_EQ(noDash->GetCustomStroke(), nullptr);
    if (created)
        DestroyLineStyleList(nullptr);
}

TEST(ObjectRecord, GroupsAndContainerKindsKeepTheStreamInStep)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    // A clipping group (kind 19) with a child, then a plain sibling.
    CDV_VrimObjectGroup* clip = new CDV_VrimObjectGroup();
    clip->m_nKind = kVrimKindClippingGroup;
    // The groups take over the children added to them, so only the outermost one is held by a
    // smart pointer.
    clip->AddChild(NewRectShape(0, 0, 5, 5));
    g->AddChild(clip);
    g->AddChild(NewRectShape(10, 10, 4, 4));
    CDV_BitStreamLittleEndian stream;
    WriteObjectRecord(g.get(), stream, kKey);
    RecordThenSample back;
    ASSERT_NO_FATAL_FAILURE(ReadRecordThenSample(stream, back));
    ASSERT_NE(back.first, nullptr);
    // The inner group's child must stay inside it. If the reader flattened the levels or lost the
    // end of the clipping group, this count or the next would differ.
    ASSERT_EQ(back.first->GetChildCount(), 2);
    EXPECT_EQ(back.first->GetChild(0)->GetChildCount(), 1);
    // The left edge at 10 identifies the plain sibling, so the order of the children is kept too.
    EXPECT_DOUBLE_EQ(back.first->GetChild(1)->GetBoundsInternal().minX, 10);
    // The record after the group is read whole.
    ASSERT_NE(back.sample, nullptr);
    EXPECT_STREQ(back.sample->m_strName.GetBuffer(), "Leaf one");
    EXPECT_EQ(back.left, 0);
}

TEST(ObjectRecord, LeafWithChildrenIsReadPast)
{
    std::unique_ptr<CDV_VrimObjectShape> leaf(NewRectShape(0, 0, 5, 5));
    CDV_VrimObjectShape* stray = NewRectShape(1, 1, 2, 2);
    // The child goes straight into the vector, which gives a shape a child count above zero in its
    // record.
    leaf->m_vecChildren.push_back(stray);
    CDV_BitStreamLittleEndian stream;
    WriteObjectRecord(leaf.get(), stream, kKey);
    // The list is emptied before the child is deleted, so that the leaf keeps no pointer to freed
    // memory when it is destroyed itself.
    leaf->m_vecChildren.clear();
    delete stray;
    RecordThenSample back;
    ASSERT_NO_FATAL_FAILURE(ReadRecordThenSample(stream, back));
    ASSERT_NE(back.first, nullptr);
    // The child is dropped but its bytes are still consumed; the sample that follows could not be
    // read otherwise.
    EXPECT_EQ(back.first->GetChildCount(), 0);
    ASSERT_NE(back.sample, nullptr);
    EXPECT_STREQ(back.sample->m_strName.GetBuffer(), "Leaf one");
}

TEST(ObjectRecord, ReadersRefuseWhatTheDataCannotHold)
{
    std::unique_ptr<CDV_VrimObjectShape> s(NewRectShape(0, 0, 10, 10));
    CDV_BitStreamLittleEndian stream;
    WriteObjectRecord(s.get(), stream, kKey);
    const std::vector<uint8_t> good = Bytes(stream);
    // The untouched record must read first, or the refusals below would prove nothing.
    ASSERT_NE(std::unique_ptr<CDV_VrimObject>(ReadBack(good, kKey)), nullptr);
    // Every truncation is refused.
    for (size_t n = 0; n < good.size(); n += 7) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        // The smart pointer frees the object if a cut record is accepted by mistake, so a failing
        // check does not leak.
        EXPECT_EQ(std::unique_ptr<CDV_VrimObject>(ReadBack(cut, kKey)), nullptr) << n;
    }
    // A point count of four billion, a child count beyond the data.
    const size_t word = 1 + 4 + 2 + 4 + 1 + 1 + 34 + 72;
    // With the leading byte the child-count word is at 119, and the point count 22 bytes later at
    // 141. A change to the record layout must be carried into both sums.
    const size_t pointCount = word + 4 + 16 + 2;
    std::vector<uint8_t> bad = good;
    PutU32(bad, pointCount, 0xFFFFFFF0u);
    EXPECT_EQ(std::unique_ptr<CDV_VrimObject>(ReadBack(bad, kKey)), nullptr);
    // Each case starts from a fresh copy, so a refusal has one cause only.
    bad = good;
    // The word also contains the mask, so the test adds to it instead of replacing it. A million
    // children cannot fit in a record of a few hundred bytes.
    PutU32(bad, word, U32At(good, word) + 1000000u);
    EXPECT_EQ(std::unique_ptr<CDV_VrimObject>(ReadBack(bad, kKey)), nullptr);
    // A transform that is not a number.
    bad = good;
    const double nan = std::nan("");
    // The nine doubles of the transform end where the word begins, so this replaces the first of
    // them. The offset need not be aligned for a double, which memcpy allows.
    std::memcpy(&bad[word - 72], &nan, 8);
    EXPECT_EQ(std::unique_ptr<CDV_VrimObject>(ReadBack(bad, kKey)), nullptr);
}

TEST(ObjectRecord, NestingDeeperThanTheLimitIsRefused)
{
    // Builds a chain of depth groups with one rectangle in the innermost. The loop starts at 1
    // because the top group already counts, so nested(3) gives three groups and a leaf on the
    // fourth level.
    auto nested = [](int depth) {
        CDV_VrimObjectGroup* top = new CDV_VrimObjectGroup();
        CDV_VrimObject* g = top;
        for (int i = 1; i < depth; ++i) {
            CDV_VrimObjectGroup* inner = new CDV_VrimObjectGroup();
            g->AddChild(inner);
            g = inner;
        }
        g->AddChild(NewRectShape(0, 0, 1, 1));
        return top;
    };
    // One group fewer than the limit leaves room for the leaf, which makes exactly
    // kVrimRecordMaxDepth levels.
    std::unique_ptr<CDV_VrimObject> shallow(nested(kVrimRecordMaxDepth - 1));
    CDV_BitStreamLittleEndian a;
    WriteObjectRecord(shallow.get(), a, kKey);
    EXPECT_NE(std::unique_ptr<CDV_VrimObject>(ReadBack(Bytes(a), kKey)), nullptr);
    std::unique_ptr<CDV_VrimObject> deep(nested(kVrimRecordMaxDepth + 5));
    CDV_BitStreamLittleEndian b;
    WriteObjectRecord(deep.get(), b, kKey);
    EXPECT_EQ(std::unique_ptr<CDV_VrimObject>(ReadBack(Bytes(b), kKey)), nullptr);
}

TEST(ObjectRecord, LibraryShapeRecordRoundTrip)
{
    std::unique_ptr<CDV_VrimObjectGroup> g(new CDV_VrimObjectGroup());
    CDV_VrimObjectShape* child = NewRectShape(2, 4, 8, 16);
    // The group owns the child; the plain pointer is kept for comparing points and holds as long
    // as the group lives.
    g->AddChild(child);
    g->SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, 0.75);  // the group scales by (96 / 72) · 0.75 = 1
    g->SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, 0.75);
    CDV_BitStreamLittleEndian stream;
    CDV_VrimObject::WriteLibraryShape(g.get(), stream, kKey);
    const std::vector<uint8_t> b = Bytes(stream);
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(b.data(), b.size(), 0));
    // Here an existing group is filled in place, unlike ReadObjectRecord, which returns a new
    // object.
    CDV_VrimObjectGroup back;
    ASSERT_TRUE(back.ReadPathsPoints(reader, kKey));
    EXPECT_EQ(reader.GetRemaining(), 0);
    ASSERT_EQ(back.GetChildCount(), 1);
    EXPECT_EQ(Points(back.GetChild(0)->GetOwnPathList()), Points(child->GetOwnPathList()));
    // The child starts at 4 and is 16 high, so at scale 1 its lower edge lies at 20.
    EXPECT_NEAR(back.GetChild(0)->GetBoundsInternal().maxY, 20, 1e-9);
}

TEST(ObjectRecord, PlainLibraryPointsRefuseAZeroDivisor)
{
    // Builds one subpath with two points, (0, 0) and (72, 36). Only the third double changes
    // between calls, so the outcome depends on the divisor alone.
    auto make = [](double d) {
        CDV_BitStreamLittleEndian s;
        s.WriteDouble(1);
        s.WriteDouble(1);
        s.WriteDouble(d);
        s.WriteInt32(1);
        s.WriteInt32(2);
        s.WriteFloat(0);
        s.WriteFloat(0);
        s.WriteInt32(0);
        s.WriteFloat(72);
        s.WriteFloat(36);
        s.WriteInt32(0);
        return Bytes(s);
    };
    // NaN is tried beside zero because every ordered comparison with it is false and it equals
    // nothing, so a plain test for zero would let it through.
    for (double d : {0.0, std::nan("")}) {
        const std::vector<uint8_t> b = make(d);
        CDV_BitReaderLittleEndian reader;
        ASSERT_TRUE(reader.OpenMemory(b.data(), b.size(), 0));
        CDV_VrimObjectShape s;
        EXPECT_FALSE(CDV_VrimObject::ReadLibraryShapePaths(&s, reader)) << d;
    }
    const std::vector<uint8_t> b = make(72);
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(b.data(), b.size(), 0));
    CDV_VrimObjectShape s;
    ASSERT_TRUE(CDV_VrimObject::ReadLibraryShapePaths(&s, reader));
    const CDV_VrimPathPoint* p = s.GetOwnPathList().GetSubpath(0)->m_vecPoints[1];
    // With a divisor of 72 the second point becomes 72 / 72 * 96 = 96 across and 36 / 72 * 96 = 48
    // down.
    EXPECT_DOUBLE_EQ(p->m_dX, 96);
    EXPECT_DOUBLE_EQ(p->m_dY, 48);
}

}  // namespace object_record_test

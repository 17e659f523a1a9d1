// Binary object records: the object record of the content files (header, appearance block,
// transform, child count, paths block, children), the library shape record and the plain library
// points. Path coordinates are offset by the record's random words and the caller's key (the
// masks are in CDV_VrimRecordKey.h).
//
// Content and library files are outside input: every count read is checked against the bytes
// that remain, records nest at most kVrimRecordMaxDepth deep, values that cannot be geometry
// (not finite) and unit divisors of 0 are refused. A reader that refuses answers false; the
// caller deletes the partly read object.
#include "document/objects/CDV_VrimObjectRecord.h"

#include <cmath>
#include <random>

#include "document/objects/CDV_VrimChildrenInternal.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/internal/CDV_VrimRecordKey.h"
#include "foundation/CDV_BitStream.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

namespace rk = vrimrecordkey;

// Written after the fill values and again at the end of the appearance block. The reader reads
// past both without comparing them.
const uint32_t kRecordMarker = 0xAABBCCDDu;
// Dash lengths in a record.
const int kRecordDashLengths = 8;

// The nesting depth of the record being read on this thread.
thread_local int t_nRecordDepth = 0;

// Reads that remember whether the data ran out.
struct RecordIn
{
    CDV_BitReader& r;
    // Once false it stays false, and the reads below then answer 0 without moving the reader. A
    // caller can therefore read a run of fields and test once, but must test before it relies on
    // them. Each function makes its own RecordIn over the shared reader, so a failure passes
    // between functions only through their return values.
    bool ok = true;

    explicit RecordIn(CDV_BitReader& reader) : r(reader) {}
    bool Has(int64_t n)
    {
        if (r.GetRemaining() < n)
            ok = false;
        return ok;
    }
    uint32_t U8() { return Has(1) ? r.ReadByte() : 0; }
    uint32_t U16() { return Has(2) ? r.ReadInt16() : 0; }
    uint32_t U32() { return Has(4) ? static_cast<uint32_t>(r.ReadInt32()) : 0; }
    int32_t I32() { return Has(4) ? static_cast<int32_t>(r.ReadInt32()) : 0; }
    double F32() { return Has(4) ? static_cast<double>(r.ReadFloat()) : 0.0; }
    double F64() { return Has(8) ? r.ReadDouble() : 0.0; }
    // A finite double; anything else fails the read.
    double Finite64()
    {
        // The value is returned even when it fails, so arithmetic may run on it before the caller
        // looks at ok.
        const double v = F64();
        if (!std::isfinite(v))
            ok = false;
        return v;
    }
    void Str(CDV_String& out)
    {
        if (!Has(2))
            return;
        // A string that claims more bytes than remain ends the data.
        const int64_t before = r.GetPosition();
        const int64_t length = r.ReadInt16();
        if (!Has(length))
            return;
        // The length was only peeked at; ReadString16 expects to read it itself, so the reader
        // goes back to where the string starts.
        r.Seek(before);
        r.ReadString16(out);
    }
    // A count that the remaining data can hold at `bytesEach` bytes per item.
    bool CountFits(uint64_t count, int64_t bytesEach)
    {
        // Dividing the bytes that remain avoids the overflow that count times size could bring.
        // With 100 bytes left and 18 for an item, a count of 5 passes and 6 fails.
        if (bytesEach > 0 && count > static_cast<uint64_t>(r.GetRemaining() / bytesEach))
            ok = false;
        return ok;
    }
};

uint32_t RecordPackColor(const CDV_Color& color)
{
    CDV_Color c = color;
    return c.ToARGB();
}

// A colour read back from the low three bytes.
CDV_Color RecordColor(uint32_t packed)
{
    // The top byte of the packed colour is dropped, as the alpha travels as a float of its own:
    // 0x80FF0000 is read as 0xFF0000.
    CDV_Color c;
    c.SetFromRgbValue(packed & 0xFFFFFFu);
    return c;
}

// The subpaths a record writes at most.
const int64_t kRecordMaxSubpaths = 0xFFFF;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Entry points

CDV_VrimRecordDepth::CDV_VrimRecordDepth() : ok(++t_nRecordDepth <= kVrimRecordMaxDepth) {}

CDV_VrimRecordDepth::~CDV_VrimRecordDepth()
{
    // Counted down even when the limit was exceeded, because the constructor has counted up in
    // that case too.
    --t_nRecordDepth;
}

uint32_t NextRecordRandom()
{
    // The generator is seeded once per process. Its words are stored in the record, so a reader
    // needs no generator to take the offsets off again.
    static std::mt19937 generator{std::random_device{}()};
    return static_cast<uint32_t>(generator());
}

CDV_VrimObject* NewObjectForRecordKind(int kind)
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    // The hook has the first say, and the classes below serve for the kinds it answers null for.
    if (hooks.newObjectOfKind)
        if (CDV_VrimObject* o = hooks.newObjectOfKind(kind))
            return o;
    switch (kind) {
    case kVrimKindGroup:
    case kVrimKindText:
    case kVrimKindFolder:
    case kVrimKindTextOnPath:
    case kVrimKindClippingGroup:
    case kVrimKindCanvas:
        // Containers without a class here keep their children as an ordinary group.
        return new CDV_VrimObjectGroup();
    case kVrimKindPath:
        return new CDV_VrimObjectPath();
    case kVrimKindDash:
        return new CDV_VrimObjectDash();
    case kVrimKindImage:
    case kVrimKindRhinestone:
    case kVrimKindPierce:
        // A record carries no length of its own, so one without a class to read it cannot be
        // skipped: null makes ReadObjectRecord fail, and the containing record with it.
        return nullptr;
    default:
        return new CDV_VrimObjectShape();
    }
}

void WriteObjectRecord(CDV_VrimObject* object, CDV_BitStream& stream, uint32_t key)
{
    if (!object)
        return;
    // The kind goes in front of the record because ReadObjectRecord must pick the class before
    // that object can read the rest.
    stream.WriteByte(static_cast<uint32_t>(object->m_nKind) & 0xFFu);
    object->WriteRecord(stream, key);
}

// The caller owns the object returned. Null stands for an ended stream, a kind without a class and
// a refused record alike.
CDV_VrimObject* ReadObjectRecord(CDV_BitReader& reader, uint32_t key)
{
    if (reader.GetRemaining() < 1)
        return nullptr;
    CDV_VrimObject* object = NewObjectForRecordKind(reader.ReadByte());
    if (!object)
        return nullptr;
    if (!object->ReadRecord(reader, key)) {
        delete object;
        return nullptr;
    }
    return object;
}

// ---------------------------------------------------------------------------------------------
// Object record

void CDV_VrimObject::WriteRecord(CDV_BitStream& stream, uint32_t key)
{
    // A substitute writes its own record in place of this one; the rhinestone object is asked
    // before the lattice object.
    if (Rare().m_pRhinestoneObject) {
        Rare().m_pRhinestoneObject->WriteRecord(stream, key);
        return;
    }
    if (Rare().m_pLatticeObject) {
        Rare().m_pLatticeObject->WriteRecord(stream, key);
        return;
    }
    // Both words are stored in clear, with the name between them. r1 goes into the offsets of the
    // x coordinates, the em sizes and the child count, r2 into those of the y coordinates and the
    // point types.
    const uint32_t r1 = NextRecordRandom();
    const uint32_t r2 = NextRecordRandom();
    stream.WriteInt32(r1);
    stream.WriteString16(m_strName);
    stream.WriteInt32(r2);
    stream.WriteByte(static_cast<uint32_t>(m_nKind) & 0xFFu);
    stream.WriteByte(static_cast<uint32_t>(m_nCutDrawType) & 0xFFu);

    // Appearance block. A pattern fill is written only with its block: without one the fill
    // type is written as a colour fill, so that readers find the bytes they expect.
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    const CDV_VrimPatternFill* pattern = nullptr;
    if (m_nFillType == 2 && Rare().m_pPatternFill && hooks.writePatternFillBinary)
        GetPatternFillInto(pattern);
    const int fillType = (m_nFillType == 2 && !pattern) ? 1 : m_nFillType;
    stream.WriteByte(static_cast<uint32_t>(fillType) & 0xFFu);
    stream.WriteInt32(RecordPackColor(m_clrFill));
    stream.WriteFloat(static_cast<float>(m_dFillAlpha));
    stream.WriteInt32(kRecordMarker);
    if (pattern)
        hooks.writePatternFillBinary(*pattern, stream);
    stream.WriteByte(static_cast<uint32_t>(m_nStrokeType) & 0xFFu);
    stream.WriteInt32(RecordPackColor(m_clrStroke));
    stream.WriteFloat(static_cast<float>(m_dStrokeAlpha));
    stream.WriteFloat(static_cast<float>(m_dStrokeWidth));
    stream.WriteByte(static_cast<uint32_t>(m_nStrokeCap) & 0xFFu);
    stream.WriteByte(static_cast<uint32_t>(m_nStrokeJoin) & 0xFFu);
    const int64_t dashCount = Rare().m_pCustomStroke ? Rare().m_pCustomStroke->m_nCount : 0;
    stream.WriteInt16(dashCount);
    // Tests the 16 bits that were written, not the full count. A count of 65,536 is stored as 0,
    // and the reader then expects no dash data after it.
    if ((dashCount & 0xFFFF) != 0) {
        stream.WriteByte(Rare().m_pCustomStroke->m_bCustom ? 1u : 0u);
        // Eight lengths are written whatever the count is, so the dash data takes 1 + 8 * 8 = 65
        // bytes.
        for (int i = 0; i < kRecordDashLengths; ++i)
            stream.WriteDouble(Rare().m_pCustomStroke->m_dLengths[i]);
    }
    stream.WriteInt32(kRecordMarker);

    WriteTransform(stream);
    // The child count precedes the paths while the children themselves follow them, and ReadRecord
    // relies on this order.
    stream.WriteInt32(rk::ChildCountWord(key, r1, static_cast<uint32_t>(m_vecChildren.size())));
    WritePaths(stream, key, r1, r2);
    for (CDV_VrimObject* child : m_vecChildren)
        WriteObjectRecord(child, stream, key);
}

void CDV_VrimObject::WriteTransform(CDV_BitStream& stream)
{
    for (double v : m_mtxTransform)
        stream.WriteDouble(v);
}

bool CDV_VrimObject::ReadTransform(CDV_BitReader& reader)
{
    RecordIn in(reader);
    // Read into a local array first, so a record that breaks off leaves the object's matrix
    // untouched.
    double m[9];
    for (double& v : m)
        v = in.Finite64();
    if (!in.ok)
        return false;
    for (int i = 0; i < 9; ++i)
        m_mtxTransform.Edit()[i] = m[i];
    return true;
}

void CDV_VrimObject::OnRecordRead() {}

// Reads in the order WriteRecord writes, without the kind byte in front, which ReadObjectRecord
// has already taken. After a false answer the object may be partly filled.
bool CDV_VrimObject::ReadRecord(CDV_BitReader& reader, uint32_t key)
{
    // Held until the function returns, so it counts this record while its children are read inside
    // it.
    CDV_VrimRecordDepth depth;
    if (!depth.ok)
        return false;
    RecordIn in(reader);
    const uint32_t r1 = in.U32();
    in.Str(m_strName);
    const uint32_t r2 = in.U32();
    in.U8();  // the kind, known from the kind byte before the record
    m_nCutDrawType = static_cast<int32_t>(in.U8());
    if (!in.ok || !ReadAppearance(reader) || !ReadTransform(reader))
        return false;
    const uint32_t word = in.U32();
    if (!in.ok || !ReadPaths(reader, key, r1, r2))
        return false;
    // Takes off what ChildCountWord added: with an offset of 5, a word of 7 means 2 children. A
    // word below the offset would wrap round to a huge unsigned count and is refused.
    const uint32_t offset = key & r1 & 0xFFFFu;
    if (word < offset)
        return false;
    const uint32_t children = word - offset;
    // Checked after the paths block, when the bytes that remain are those the children have to
    // come from.
    if (!in.CountFits(children, kVrimRecordMinObjectBytes))
        return false;

    const bool container = IsGroup();
    if (!container) {
        // WritePaths stores base coordinates, so the matrix is applied to the points before the
        // bounds are taken.
        ReapplyTransform(0x20);
        UpdateBounds();
        // Cut-draw type 2 is not kept: it becomes type 0 with the registry's style 1 as the custom
        // stroke, or null when there is no registry.
        if (m_nCutDrawType == 2) {
            m_nCutDrawType = 0;
            const CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr);
            SetCustomStroke(registry ? registry->GetStyle(1) : nullptr, true);
        }
    }
    // The children of every kind are read, so that the stream stays in step; a leaf reads past
    // them.
    for (uint32_t i = 0; i < children; ++i) {
        CDV_VrimObject* child = ReadObjectRecord(reader, key);
        if (!child)
            return false;
        if (container)
            AddChild(child);
        else
            delete child;
    }
    // A container waits until its children are in place, since its transform and bounds take them
    // in.
    if (container) {
        ReapplyTransform(0x20);
        UpdateBounds();
    }
    // Reached only after a complete read, so an override finds paths, bounds and children ready.
    OnRecordRead();
    return true;
}

bool CDV_VrimObject::ReadAppearance(CDV_BitReader& reader)
{
    RecordIn in(reader);
    m_nFillType = static_cast<int32_t>(in.U8());
    m_clrFill = RecordColor(in.U32());
    const double fillAlpha = in.F32();
    in.U32();  // marker
    if (!in.ok)
        return false;
    // An alpha that is not finite does not refuse the record; the object keeps the value it had.
    if (std::isfinite(fillAlpha))
        m_dFillAlpha = fillAlpha;
    if (m_nFillType == 2) {
        CDV_VrimObjectHooks& hooks = GetObjectHooks();
        // The length of a pattern block is known only to the hook, so without it the rest of the
        // stream cannot be found and the record is refused.
        if (!hooks.readPatternFillBinary)
            return false;
        CDV_VrimPatternFill* pattern = hooks.readPatternFillBinary(reader);
        if (!pattern)
            return false;
        SetPatternFill(pattern);
        // The pattern the hook made is released here, once SetPatternFill is done with it.
        if (hooks.deletePatternFill)
            hooks.deletePatternFill(pattern);
    }
    m_nStrokeType = static_cast<int32_t>(in.U8());
    m_clrStroke = RecordColor(in.U32());
    const double strokeAlpha = in.F32();
    const double strokeWidth = in.F32();
    m_nStrokeCap = static_cast<int32_t>(in.U8());
    m_nStrokeJoin = static_cast<int32_t>(in.U8());
    const uint32_t dashCount = in.U16();
    if (!in.ok)
        return false;
    if (std::isfinite(strokeAlpha))
        m_dStrokeAlpha = strokeAlpha;
    // A width of 0 or less is ignored like one that is not finite, and the earlier width stays.
    if (std::isfinite(strokeWidth) && strokeWidth > 0.0)
        m_dStrokeWidth = strokeWidth;
    // Only whether the count is 0 matters here; the number of lengths that follow is fixed.
    if (dashCount != 0) {
        const uint32_t custom = in.U8();
        double lengths[kVrimDashLengthCount] = {};
        for (int i = 0; i < kRecordDashLengths; ++i)
            lengths[i] = in.F64();
        if (!in.ok)
            return false;
        CDV_VrimLineStyle* style = new CDV_VrimLineStyle();
        style->SetLineDashPattern(lengths);
        style->m_bCustom = custom ? 1 : 0;
        CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr);
        CDV_VrimLineStyle* equal = registry ? registry->FindEqual(*style) : nullptr;
        // A custom pattern that the registry lacks is added to it, and the style then stays alive
        // there. In the other cases the new style served just for the comparison and is deleted,
        // and the stroke gets the equal style found, or null. Two objects with the same custom
        // dashes thus share one style: the first adds it, the second finds it.
        if (!custom || equal || !registry) {
            SetCustomStroke(equal, false);
            delete style;
        } else {
            registry->Add(style);
            SetCustomStroke(style, false);
        }
    }
    in.U32();  // marker
    return in.ok;
}

// ---------------------------------------------------------------------------------------------
// Paths block

void CDV_VrimObject::WritePaths(CDV_BitStream& stream, uint32_t key, uint32_t r1, uint32_t r2)
{
    stream.WriteDouble(Rare().m_dEmWidth + rk::OffsetEmWidth(r1));
    stream.WriteDouble(Rare().m_dEmHeight + rk::OffsetEmHeight(r1));
    const CDV_VrimPathList* list = GetPathList(0xFFFF);
    // The count is stored in 16 bits, so subpaths beyond 65,535 are left out. The cap comes before
    // k is worked out, because the reader derives k from the stored count.
    const int64_t n = list ? std::min<int64_t>(list->GetSubpathCount(), kRecordMaxSubpaths) : 0;
    stream.WriteInt16(n);
    for (int64_t i = 0; i < n; ++i) {
        const CDV_VrimSubpath* s = list->GetSubpath(i);
        // Numbers the subpaths backwards: for three of them k is 2, 1, 0. Reader and writer must
        // agree on it, as it enters the offsets of the points.
        const uint32_t k = static_cast<uint32_t>(n - 1 - i);
        stream.WriteInt32(static_cast<int64_t>(s->m_vecPoints.size()));
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            // Base coordinates are written, not the transformed ones, since the matrix has its own
            // place in the record.
            stream.WriteDouble(p->m_dBaseX + rk::OffsetX(key, r1, k));
            stream.WriteDouble(p->m_dBaseY + rk::OffsetY(key, r2, k));
            stream.WriteInt16(rk::TypeWord(r2, k, static_cast<uint32_t>(p->m_nType)));
        }
    }
}

bool CDV_VrimObject::ReadPaths(CDV_BitReader& reader, uint32_t key, uint32_t r1, uint32_t r2)
{
    RecordIn in(reader);
    const double emWidth = in.Finite64() - rk::OffsetEmWidth(r1);
    const double emHeight = in.Finite64() - rk::OffsetEmHeight(r1);
    const uint32_t n = in.U16();
    if (!in.ok || !in.CountFits(n, kVrimRecordMinSubpathBytes))
        return false;
    // Nothing is stored in the object until the sizes and the subpath count have passed their
    // checks.
    SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, emWidth);
    SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, emHeight);
    // Object records count 96 to the inch, while the library records below use 72 for their em
    // factors.
    const double f = g_dUnitsPerInch / 96.0;
    SetRare(&CDV_VrimObjectRareFields::m_dEmFactorX, f * Rare().m_dEmWidth);
    SetRare(&CDV_VrimObjectRareFields::m_dEmFactorY, f * Rare().m_dEmHeight);
    m_dUnitFactor = f;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t k = n - 1 - i;
        const uint32_t c = in.U32();
        // A false count is refused before the subpath is allocated, so there is nothing to delete
        // on this path.
        if (!in.CountFits(c, kVrimRecordPointBytes))
            return false;
        const double ox = rk::OffsetX(key, r1, k), oy = rk::OffsetY(key, r2, k);
        const uint32_t D = rk::SubpathWord(r2, k);
        CDV_VrimSubpath* s = new CDV_VrimSubpath();
        if (c > 0) {
            double x = in.Finite64() - ox;
            double y = in.Finite64() - oy;
            // The type of the first point is read past, as a subpath begins with a move whatever
            // the word says.
            in.U16();
            s->MoveTo(x, y);
            uint32_t left = c - 1;
            while (left > 0 && in.ok) {
                x = in.Finite64() - ox;
                y = in.Finite64() - oy;
                const uint32_t word = in.U16();
                --left;
                // With the subpath's word taken off, bit 1 tells a control point: a difference of
                // 0 is an anchor, 2 a control point. The subtraction is unsigned, so it may wrap
                // without harm.
                if ((((word - D) >> 1) & 1u) == 0) {
                    s->LineTo(x, y);
                    continue;
                }
                // The point just read is the first control point, and a cubic needs two more. With
                // 3 points in all, a control point in second place leaves 1, so that one is read
                // past and the subpath keeps just its start. Reading past keeps the next subpath's
                // count in step.
                if (left < 2) {
                    // An incomplete cubic ends the subpath; its points are read past.
                    for (; left > 0; --left) {
                        in.F64();
                        in.F64();
                        in.U16();
                    }
                    break;
                }
                const double x2 = in.Finite64() - ox, y2 = in.Finite64() - oy;
                in.U16();
                const double x3 = in.Finite64() - ox, y3 = in.Finite64() - oy;
                in.U16();
                left -= 2;
                s->CurveTo(x, y, x2, y2, x3, y3);
            }
        }
        // After a failed read the loop may have added points made from zeros, so the subpath is
        // thrown away whole.
        if (!in.ok) {
            delete s;
            return false;
        }
        // The record has no closed flag; whether a subpath is closed is found from its ends.
        s->CloseIfEndsMeet();
        m_pathList.AddSubpath(s);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Library shape records

void CDV_VrimObject::WriteLibraryShape(CDV_VrimObject* object, CDV_BitStream& stream, uint32_t key)
{
    // A library record holds the name, child count, em sizes and points, but no kind, appearance
    // or transform. Subpath counts and point types take 32 bits here against 16 in the object
    // record, so the two formats cannot share a reader.
    if (!object)
        return;
    const uint32_t r1 = NextRecordRandom();
    const uint32_t r2 = NextRecordRandom();
    stream.WriteInt32(r1);
    stream.WriteString16(object->m_strName);
    stream.WriteInt32(r2);
    stream.WriteInt32(rk::ChildCountWord(key, r1, static_cast<uint32_t>(object->m_vecChildren.size())));
    stream.WriteDouble(object->Rare().m_dEmWidth + rk::OffsetEmWidth(r1));
    stream.WriteDouble(object->Rare().m_dEmHeight + rk::OffsetEmHeight(r1));
    // The object's own path list is written here, not the one GetPathList answers as in
    // WritePaths.
    const CDV_VrimPathList& list = object->m_pathList;
    const int64_t n = list.GetSubpathCount();
    stream.WriteInt32(n);
    for (int64_t i = 0; i < n; ++i) {
        const CDV_VrimSubpath* s = list.GetSubpath(i);
        const uint32_t k = static_cast<uint32_t>(n - 1 - i);
        stream.WriteInt32(static_cast<int64_t>(s->m_vecPoints.size()));
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            stream.WriteDouble(p->m_dBaseX + rk::OffsetX(key, r1, k));
            stream.WriteDouble(p->m_dBaseY + rk::OffsetY(key, r2, k));
            // A point takes 8 + 8 + 4 = 20 bytes here, and 18 in an object record.
            stream.WriteInt32(rk::TypeWord(r2, k, static_cast<uint32_t>(p->m_nType)));
        }
    }
    // Children follow directly without a kind byte, so the reader has to choose their class
    // itself.
    for (CDV_VrimObject* child : object->m_vecChildren)
        WriteLibraryShape(child, stream, key);
}

// Reads one library record up to its children and hands back how many follow. The reader then
// stands at the first child, and the caller must read them or read past them before going on.
bool ReadLibraryShapeOwnPart(CDV_VrimObject* object, CDV_BitReader& reader, uint32_t key, uint32_t* children)
{
    RecordIn in(reader);
    const uint32_t r1 = in.U32();
    in.Str(object->m_strName);
    const uint32_t r2 = in.U32();
    const uint32_t word = in.U32();
    const double emWidth = in.Finite64() - rk::OffsetEmWidth(r1);
    const double emHeight = in.Finite64() - rk::OffsetEmHeight(r1);
    const uint32_t n = in.U32();
    if (!in.ok || !in.CountFits(n, kVrimRecordMinSubpathBytes))
        return false;
    const uint32_t offset = key & r1 & 0xFFFFu;
    // As in ReadRecord, a word below the offset would wrap round and is refused.
    if (word < offset)
        return false;
    *children = word - offset;
    object->SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, emWidth);
    object->SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, emHeight);
    // At 96 units an inch an em width of 3 gives a factor of 96 / 72 * 3 = 4.
    object->SetRare(&CDV_VrimObjectRareFields::m_dEmFactorX, g_dUnitsPerInch / 72.0 * emWidth);
    object->SetRare(&CDV_VrimObjectRareFields::m_dEmFactorY, g_dUnitsPerInch / 72.0 * emHeight);
    object->m_dUnitFactor = g_dUnitsPerInch;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t k = n - 1 - i;
        const uint32_t c = in.U32();
        if (!in.CountFits(c, kVrimLibraryPointBytes))
            return false;
        const double ox = rk::OffsetX(key, r1, k), oy = rk::OffsetY(key, r2, k);
        // The type offset is the part of the subpath's word under the type mask; it is the same
        // for the whole subpath, so it is worked out once.
        const uint32_t dt = rk::SubpathWord(r2, k) & rk::kMaskType;
        CDV_VrimSubpath* s = new CDV_VrimSubpath();
        // Points are appended one by one with their types, without gathering control points into
        // cubics as ReadPaths does.
        for (uint32_t j = 0; j < c && in.ok; ++j) {
            const double x = in.Finite64() - ox;
            const double y = in.Finite64() - oy;
            const uint32_t type = in.U32() - dt;
            // Only the two point types exist: bit 1 marks a control point.
            s->AppendPoint(new CDV_VrimPathPoint(x, y, (type & 2u) ? CDV_VrimPathPoint::kControl
                                                                   : CDV_VrimPathPoint::kAnchor));
        }
        if (!in.ok) {
            delete s;
            return false;
        }
        s->CloseIfEndsMeet();
        object->m_pathList.AddSubpath(s);
    }
    return true;
}

bool CDV_VrimObject::ReadPathsPoints(CDV_BitReader& reader, uint32_t key)
{
    // Child records of a leaf are read past, so that the stream stays in step.
    const bool read = vrim_children::ReadLibraryShapeRecord(this, reader, key, [&reader, key] {
        // The child is read into a temporary shape that goes out of scope at once; reading it
        // moves the stream on, which is all that is wanted.
        CDV_VrimObjectShape child;
        return child.ReadPathsPoints(reader, key);
    });
    if (!read)
        return false;
    // The em sizes come from the record itself, so the scaling can only follow the read.
    Scale(0, Rare().m_dEmWidth, Rare().m_dEmHeight);
    return true;
}

// Reads the plain form, whose values carry no random words or offsets: em sizes, a unit divisor,
// then points of two floats and a type, 12 bytes each.
bool CDV_VrimObject::ReadLibraryShapePaths(CDV_VrimObject* object, CDV_BitReader& reader)
{
    if (!object)
        return false;
    RecordIn in(reader);
    const double emWidth = in.Finite64();
    const double emHeight = in.Finite64();
    const double d = in.Finite64();
    const uint32_t n = in.U32();
    // The divisor is tested before it is used; at 96 units an inch a divisor of 72 gives a factor
    // of about 1.333.
    if (!in.ok || d == 0.0 || !in.CountFits(n, kVrimRecordMinSubpathBytes))
        return false;
    const double unitFactor = g_dUnitsPerInch / d;
    // A divisor that is not 0 can still be so small that the quotient becomes infinite, or so
    // large that it becomes 0, and either would ruin the points.
    if (!std::isfinite(unitFactor) || unitFactor == 0.0)
        return false;
    object->SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, emWidth);
    object->SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, emHeight);
    object->m_dUnitFactor = unitFactor;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t c = in.U32();
        if (!in.CountFits(c, kVrimPlainPointBytes))
            return false;
        CDV_VrimSubpath* s = new CDV_VrimSubpath();
        for (uint32_t j = 0; j < c && in.ok; ++j) {
            const double x = in.F32();
            const double y = in.F32();
            const int32_t type = in.I32();
            // F32 lets infinities and NaN through, unlike Finite64, so the test is made here. It
            // ends the loop, and the subpath is then deleted.
            if (!std::isfinite(x) || !std::isfinite(y))
                in.ok = false;
            s->AppendPoint(new CDV_VrimPathPoint(x, y, (type & 2) ? CDV_VrimPathPoint::kControl
                                                                  : CDV_VrimPathPoint::kAnchor));
        }
        if (!in.ok) {
            delete s;
            return false;
        }
        object->m_pathList.AddSubpath(s);
    }
    // The points were stored in the file's units; the scaling runs once, after the last subpath is
    // in the list, so that it reaches them all.
    object->Scale(0, unitFactor, unitFactor);
    return true;
}

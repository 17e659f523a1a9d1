/*
 * Reads a binary drawing document from front to back and reports its shapes, groups, pictures,
 * texts and drill points through a table of optional callbacks. Open and OpenMemory hand the bytes
 * to Parse, which reads the header and then calls ReadObject for each root object; ReadObject
 * picks the record type and runs its Read, and a picture record calls ReadObject again for its
 * children. The code has no record lengths to jump by, so unused fields must still be read, in
 * order and at their exact size, or the following fields shift. Failures return false up the whole
 * chain, with the cause usually in m_nError. Callbacks go out during reading, so a document that
 * fails late has already delivered its earlier objects.
 */
#include "import/CDV_WpcReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "foundation/CDV_Path.h"
#include "image/CDV_Image.h"

namespace {

struct SDV_WpcClassName
{
    const char* name;
    int kind;
};

// Class names as they stand in the document, matched exactly and with case. Kind 0 must stay
// unused here, because FindClass and ReadObject take it to mean "no such class".
constexpr SDV_WpcClassName kClassNames[] = {
    {"EPicture", kDV_WpcPicture},   {"EPath", kDV_WpcPath},           {"ECircle", kDV_WpcCircle},
    {"EEllipse", kDV_WpcEllipse},   {"EBitmap", kDV_WpcBitmap},       {"ETextLine", kDV_WpcTextLine},
    {"CPointDrille", kDV_WpcDrillPoint},
};

// The schema numbers for which a frame layout is known; ReadFrame gives up on others before it has
// read a byte.
bool KnownSchema(int schema)
{
    return schema == 100 || schema == 104 || schema == 107 || schema == 108;
}

// ReadObject uses the result without a null test, so a kind added to kClassNames needs its case
// here too.
std::unique_ptr<CDV_FileWpc_ETagBase> MakeRecord(int kind, int schema)
{
    switch (kind)
    {
    case kDV_WpcPicture: return std::make_unique<CDV_FileWpc_EPicture>(schema);
    case kDV_WpcPath: return std::make_unique<CDV_FileWpc_EPath>(schema);
    case kDV_WpcCircle: return std::make_unique<CDV_FileWpc_ECircle>(schema);
    case kDV_WpcEllipse: return std::make_unique<CDV_FileWpc_EEllipse>(schema);
    case kDV_WpcBitmap: return std::make_unique<CDV_FileWpc_EBitmap>(schema);
    case kDV_WpcDrillPoint: return std::make_unique<CDV_FileWpc_CPointDrille>(schema);
    case kDV_WpcTextLine: return std::make_unique<CDV_FileWpc_ETextLine>(schema);
    default: return nullptr;
    }
}

// Reads `rows` rows of blue-green-red triples into a 24-bit image of width × rows pixels,
// red first; `rowBytes` gives each row's byte count (or -1: width triples, no count).
bool ReadTriples(CDV_WpcReader& reader, int64_t width, int64_t height, bool countedRows, CDV_Image& out)
{
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    // Both sides are bounded before they are multiplied, so the product cannot overflow 64 bits.
    if (width <= 0 || height <= 0 || width > kDV_WpcMaxPixels || height > kDV_WpcMaxPixels ||
        width * height > kDV_WpcMaxPixels)
        return false;
    // The data must be able to hold the rows before memory is taken for them: a counted row needs
    // at least its two-byte count, an uncounted one width * 3 bytes.
    if (!reader.Fits(height, countedRows ? 2 : width * 3) || !out.Create(width, height, 24, nullptr, false))
        return false;
    // A counted row may hold fewer triples than the image is wide; the pixels it leaves out stay
    // black.
    std::memset(out.GetPixelPtr(0, 0), 0, static_cast<size_t>(width * height * 3));
    for (int64_t y = 0; y < height; ++y)
    {
        int64_t triples = width;
        if (countedRows)
        {
            // The count is in bytes, three to a pixel: 30 gives 10 triples.
            triples = r.ReadInt16() / 3;
            if (!reader.Fits(triples, 3))
                return false;
        }
        uint8_t* row = out.GetPixelPtr(0, y);
        for (int64_t x = 0; x < triples; ++x)
        {
            // Triples beyond the width are still read, to keep the stream in step, but not stored.
            // With width 8 and a count of 30, the last two of the 10 triples are dropped.
            const uint8_t blue = r.ReadByte(), green = r.ReadByte(), red = r.ReadByte();
            if (x < width)
                row[3 * x] = red, row[3 * x + 1] = green, row[3 * x + 2] = blue;
        }
    }
    return true;
}

// The font record: 8 × i32, a zero-terminated face name, u8, 6 × i32; dropped.
void SkipFontRecord(CDV_WpcReader& reader)
{
    reader.SkipInts(8);
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    // The test on the remaining bytes ends the loop when the name has no terminating zero.
    while (r.GetRemaining() > 0 && r.ReadByte() != 0)
    {
    }
    r.ReadByte();
    reader.SkipInts(6);
}

}  // namespace

// ---- Records ----

CDV_FileWpc_ETagBase::~CDV_FileWpc_ETagBase() = default;

// Takes over the pointer that ReadObject released; the child belongs to this record from here on.
void CDV_FileWpc_ETagBase::AddChild(CDV_FileWpc_ETagBase* child)
{
    m_Children.emplace_back(child);
}

// Fallback for a record type without its own Read: the false makes ReadObject fail and ends the
// parse.
bool CDV_FileWpc_ETagBase::Read(CDV_WpcReader&)
{
    return false;
}

// Returns false for an unknown schema without consuming anything or setting m_nError. The record
// types ignore the result and test HasBadNumber instead, so an unknown schema does not stop them
// here.
bool CDV_FileWpc_ETagBase::ReadFrame(CDV_WpcReader& reader)
{
    if (!KnownSchema(m_nSchema))
        return false;
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    // Schema 100 lacks this leading integer.
    if (m_nSchema != 100)
        r.ReadInt32();
    reader.SkipInts(5);
    r.ReadByte();
    m_Frame.left = reader.ReadReal();
    m_Frame.top = reader.ReadReal();
    m_Frame.right = reader.ReadReal();
    m_Frame.bottom = reader.ReadReal();
    r.ReadByte();
    return !reader.HasBadNumber();
}

// The schemas differ in how many unused integers surround the common style fields. An unknown
// schema returns false with m_nError untouched, which callers tell apart from a damaged fill.
bool CDV_FileWpc_ETagBase::ReadStyle(CDV_WpcReader& reader)
{
    switch (m_nSchema)
    {
    case 100: return ReadStyleFields(reader, 1, 2);
    case 104: return ReadStyleFields(reader, 1, 23);
    case 107:
    case 108: return ReadStyleFields(reader, 2, 23);
    default: return false;
    }
}

// Reads `leading` unused integers, eight common ones, the fill if the last of those is not zero,
// then `trailing` unused integers. Without a fill, schema 107 of a path takes 2 + 8 + 23 = 33
// integers, 132 bytes. The fill sits before the trailing integers, so a failed fill must end the
// read at once.
bool CDV_FileWpc_ETagBase::ReadStyleFields(CDV_WpcReader& reader, int leading, int trailing)
{
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    reader.SkipInts(leading);
    m_Stroke[0] = r.ReadInt32();
    m_Stroke[1] = r.ReadInt32();
    r.ReadInt32();
    m_Stroke[2] = r.ReadInt32();
    m_nFillMode = r.ReadInt32();
    m_nFillColor = r.ReadInt32();
    r.ReadInt32();
    m_nFillPresent = r.ReadInt32();
    if (m_nFillPresent != 0 && !ReadFill(reader))
        return false;
    reader.SkipInts(trailing);
    return true;
}

bool CDV_FileWpc_ETagBase::ReadFill(CDV_WpcReader& reader)
{
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    r.ReadInt32();
    r.ReadInt32();
    m_nStopCount = r.ReadInt16();
    // A stop takes 16 bytes: a real of eight and two integers of four.
    if (!reader.Fits(m_nStopCount, 16))
    {
        reader.m_nError = kDV_WpcErrorBadData;
        return false;
    }
    for (int64_t i = 0; i < m_nStopCount; ++i)
    {
        SDV_WpcColorStop stop;
        stop.position = reader.ReadReal();
        stop.value1 = r.ReadInt32();
        stop.value2 = r.ReadInt32();
        m_Stops.push_back(stop);
    }
    r.ReadInt32();
    m_nFillType = r.ReadInt32();
    m_nFillValue = r.ReadInt32();
    // Type 5 is the one fill that goes on with an embedded picture; for the others the record ends
    // here.
    if (m_nFillType != 5)
        return true;
    reader.SkipInts(3);
    const int64_t width = r.ReadInt32();
    const int64_t height = r.ReadInt32();
    r.ReadInt32();  // bits per pixel: the rows carry three bytes a pixel whatever it says
    reader.SkipInts(3);
    auto image = std::make_unique<CDV_Image>();
    if (!ReadTriples(reader, width, height, true, *image))
    {
        reader.m_nError = kDV_WpcErrorBadData;
        return false;
    }
    m_pFillImage = std::move(image);
    return true;
}

// BeginShape goes out before any field is read, so a receiver must cope with a shape that is begun
// but gets no EndShape when the record fails. Stroke and fill follow after EndShape, although they
// come first in the data.
bool CDV_FileWpc_EPath::Read(CDV_WpcReader& reader)
{
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    const CDV_WpcCallbacks& c = reader.m_Callbacks;
    void* u = reader.m_pUser;
    if (c.BeginShape)
        c.BeginShape(u);
    ReadFrame(reader);
    const bool styled = ReadStyle(reader);
    // A style that failed without an error code means an unknown schema, and reading goes on; one
    // that failed with a code ends the record.
    if (reader.HasBadNumber() || (!styled && reader.m_nError != kDV_WpcErrorNone))
        return false;
    const int64_t count = r.ReadInt32();
    if (!reader.Fits(count, 4))
    {
        reader.m_nError = kDV_WpcErrorBadData;
        return false;
    }
    // All element types come first, then the point budget, then the coordinates, so the types have
    // to be kept until the points are read.
    std::vector<int64_t> types(static_cast<size_t>(count));
    for (int64_t& type : types)
        type = r.ReadInt32();
    int64_t budget = r.ReadInt32();
    for (int64_t type : types)
    {
        if (type < 0 || type > 3)
        {
            reader.m_nError = kDV_WpcErrorElementType;
            return false;
        }
        // Cost in points: one for a move or line, three for a curve or arc, with two reals to a
        // point.
        const int64_t cost = type <= 1 ? 1 : 3;
        if (cost <= budget)
        {
            double v[6] = {0, 0, 0, 0, 0, 0};
            for (int64_t i = 0; i < 2 * cost; ++i)
                v[i] = reader.ReadReal();
            // Tested before the callbacks, so that no coordinate replaced by 0 reaches the
            // receiver.
            if (reader.HasBadNumber())
                return false;
            if (type == 0 && c.MoveTo)
                c.MoveTo(u, v[0], v[1]);
            else if (type == 1 && c.LineTo)
                c.LineTo(u, v[0], v[1]);
            else if (type == 2 && c.CurveTo)
                c.CurveTo(u, v[0], v[1], v[2], v[3], v[4], v[5]);
            else if (type == 3 && c.ArcTo)
                c.ArcTo(u, v[0], v[1], v[2], v[3], v[4], v[5]);
        }
        // An element that exceeds the budget is not read, but its cost is still subtracted, which
        // makes the budget negative and raises the error. Types 0, 1, 2 with a budget of 4: move
        // and line are reported and leave 2, then the curve costs 3, giving -1.
        budget -= cost;
        if (budget < 0)
        {
            reader.m_nError = kDV_WpcErrorPointBudget;
            return false;
        }
    }
    if (c.EndShape)
        c.EndShape(u);
    if (c.SetStroke)
        c.SetStroke(u, m_Stroke[0], m_Stroke[1], m_Stroke[2]);
    if (c.SetFill)
        c.SetFill(u, m_nFillMode, m_nFillColor);
    // The receiver gets a reference to an image that the record goes on owning.
    if (m_nFillPresent != 0 && m_nFillType == 5 && m_pFillImage && c.SetImageFill)
        c.SetImageFill(u, *m_pFillImage, m_nFillValue);
    return true;
}

// Differs from the ellipse in the later schemas: 104, 107 and 108 share one layout here.
bool CDV_FileWpc_ECircle::ReadStyle(CDV_WpcReader& reader)
{
    if (m_nSchema == 100)
        return ReadStyleFields(reader, 1, 1);
    return KnownSchema(m_nSchema) && ReadStyleFields(reader, 2, 21);
}

bool CDV_FileWpc_EEllipse::ReadStyle(CDV_WpcReader& reader)
{
    switch (m_nSchema)
    {
    case 100: return ReadStyleFields(reader, 1, 1);
    case 104: return ReadStyleFields(reader, 1, 21);
    case 107:
    case 108: return ReadStyleFields(reader, 2, 22);
    default: return false;
    }
}

// Circles and ellipses: frame, style, i32 and four reals, then the one callback.
static bool ReadRound(CDV_FileWpc_ETagBase& record, CDV_WpcReader& reader,
                      void (*callback)(void*, const SDV_WpcFrame&))
{
    record.ReadFrame(reader);
    if (reader.HasBadNumber() || (!record.ReadStyle(reader) && reader.m_nError != kDV_WpcErrorNone))
        return false;
    reader.m_Reader.ReadInt32();
    // Read with ReadDouble rather than ReadReal because the values are dropped: an out-of-range
    // number here does not fail the record.
    for (int i = 0; i < 4; ++i)
        reader.m_Reader.ReadDouble();
    if (callback)
        callback(reader.m_pUser, record.m_Frame);
    return true;
}

bool CDV_FileWpc_ECircle::Read(CDV_WpcReader& reader)
{
    return ReadRound(*this, reader, reader.m_Callbacks.AddCircle);
}

bool CDV_FileWpc_EEllipse::Read(CDV_WpcReader& reader)
{
    return ReadRound(*this, reader, reader.m_Callbacks.AddEllipse);
}

// A drill point has a frame but no style; schema 100 also lacks the five integers after the frame.
bool CDV_FileWpc_CPointDrille::Read(CDV_WpcReader& reader)
{
    ReadFrame(reader);
    if (m_nSchema == 104 || m_nSchema == 107 || m_nSchema == 108)
        reader.SkipInts(5);
    if (reader.HasBadNumber())
        return false;
    if (reader.m_Callbacks.AddDrillPoint)
        reader.m_Callbacks.AddDrillPoint(reader.m_pUser, m_Frame);
    return true;
}

bool CDV_FileWpc_EPicture::Read(CDV_WpcReader& reader)
{
    // The schema is tested before BeginGroup, so a rejected picture opens no group.
    if (m_nSchema != 100 && m_nSchema != 104 && m_nSchema != 107)
    {
        reader.m_nError = kDV_WpcErrorBadData;
        return false;
    }
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    const CDV_WpcCallbacks& c = reader.m_Callbacks;
    if (c.BeginGroup)
        c.BeginGroup(reader.m_pUser);
    if (m_nSchema != 100)
    {
        reader.SkipInts(3);
        reader.ReadStrU8();
        reader.SkipInts(2);
        r.ReadByte();
        reader.SkipInts(3);
        reader.ReadStrU8();
    }
    reader.SkipInts(2);
    const int64_t children = r.ReadInt32();
    // A child takes at least the two bytes of its tag.
    if (!reader.Fits(children, 2))
    {
        reader.m_nError = kDV_WpcErrorBadData;
        return false;
    }
    // Children report themselves while they are read, so their callbacks fall between BeginGroup
    // and EndGroup, nested groups included. The depth passed on was already raised for this
    // picture by ReadObject.
    for (int64_t i = 0; i < children; ++i)
        if (!reader.ReadObject(this, reader.m_nDepth))
            return false;
    // Unlike in paths and circles, the frame follows the content, so it is not known until all
    // children are read.
    ReadFrame(reader);
    if (reader.HasBadNumber())
        return false;
    if (c.EndGroup)
        c.EndGroup(reader.m_pUser);
    return true;
}

bool CDV_FileWpc_EBitmap::Read(CDV_WpcReader& reader)
{
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    r.ReadByte();
    reader.SkipInts(2);
    reader.ReadStrU8();
    r.ReadByte();
    reader.SkipInts(23);
    m_nBitsPerPixel = r.ReadInt32();
    m_nWidth = r.ReadInt32();
    m_nHeight = r.ReadInt32();
    reader.SkipInts(7);
    m_nPacked = r.ReadInt32();
    reader.SkipInts(2);
    CDV_Image image;
    // Unpacked pixels are read as three bytes each, whatever m_nBitsPerPixel says.
    if (m_nPacked == 0)
    {
        if (!ReadTriples(reader, m_nWidth, m_nHeight, false, image))
        {
            reader.m_nError = kDV_WpcErrorBadData;
            return false;
        }
    }
    else
    {
        m_nPackedSize = r.ReadInt32();
        // The size is checked against the remaining bytes before the skip, and both sides are
        // bounded before their product is taken.
        if (m_nPackedSize < 0 || m_nPackedSize > r.GetRemaining() || m_nWidth <= 0 || m_nHeight <= 0 ||
            m_nWidth > kDV_WpcMaxPixels || m_nHeight > kDV_WpcMaxPixels || m_nWidth * m_nHeight > kDV_WpcMaxPixels ||
            !image.Create(m_nWidth, m_nHeight, 24, nullptr, false))
        {
            reader.m_nError = kDV_WpcErrorBadData;
            return false;
        }
        // Packed pixels are not decoded: their bytes are skipped and the image goes out all white
        // in its declared size, so the object keeps its place and frame.
        r.Skip(m_nPackedSize);
        std::memset(image.GetPixelPtr(0, 0), 0xFF, static_cast<size_t>(m_nWidth * m_nHeight * 3));
    }
    reader.SkipInts(2);
    ReadFrame(reader);
    if (reader.HasBadNumber())
        return false;
    if (reader.m_Callbacks.AddImage)
        reader.m_Callbacks.AddImage(reader.m_pUser, image, m_Frame);
    return true;
}

bool CDV_FileWpc_ETextLine::Read(CDV_WpcReader& reader)
{
    CDV_BitReaderLittleEndian& r = reader.m_Reader;
    ReadFrame(reader);
    if (reader.HasBadNumber() || (!ReadStyle(reader) && reader.m_nError != kDV_WpcErrorNone))
        return false;
    reader.SkipInts(10);
    r.ReadByte();
    SkipFontRecord(reader);
    const int64_t count = r.ReadInt32();
    // A run takes at least 100 bytes even with empty names.
    if (!reader.Fits(count, 100))
    {
        reader.m_nError = kDV_WpcErrorBadData;
        return false;
    }
    for (int64_t i = 0; i < count; ++i)
    {
        SDV_WpcTextRun run;
        r.ReadInt32();
        SkipFontRecord(reader);
        run.m_FontName = reader.ReadStrU8();
        reader.SkipInts(7);
        r.ReadByte();
        // Keeps the low 16 bits: 0x00010041 becomes 0x0041.
        run.m_nCharacter = static_cast<uint16_t>(r.ReadInt32());
        reader.SkipInts(4);
        // The box is stored as integers in ten-thousandths: 25400 becomes 2.54.
        run.m_dLeft = static_cast<double>(r.ReadInt32()) / 10000.0;
        run.m_dTop = static_cast<double>(r.ReadInt32()) / 10000.0;
        run.m_dRight = static_cast<double>(r.ReadInt32()) / 10000.0;
        run.m_dBottom = static_cast<double>(r.ReadInt32()) / 10000.0;
        reader.SkipInts(51);
        for (int k = 0; k < 4; ++k)
            r.ReadDouble();
        run.m_dSize = reader.ReadReal();
        for (int k = 0; k < 3; ++k)
            r.ReadDouble();
        reader.SkipInts(3);
        m_Runs.push_back(run);
    }
    reader.SkipInts(10);
    reader.ReadStrU8();
    reader.SkipInts(6);
    r.ReadByte();
    if (reader.HasBadNumber())
        return false;
    if (reader.m_Callbacks.AddText)
        reader.m_Callbacks.AddText(reader.m_pUser, m_Runs);
    return true;
}

// ---- Reader ----

CDV_WpcReader::CDV_WpcReader() = default;
CDV_WpcReader::~CDV_WpcReader() = default;

// Guards loops and allocations against counts the data cannot hold. Dividing the remaining bytes
// avoids the overflow that count * bytesEach could cause: with 100 bytes left and 16 each, 6 fits
// and 7 does not. A zero count fits even at the end of the data, a negative one does not.
bool CDV_WpcReader::Fits(int64_t count, int64_t bytesEach) const
{
    return count >= 0 && (count == 0 || count <= m_Reader.GetRemaining() / std::max<int64_t>(1, bytesEach));
}

CDV_String CDV_WpcReader::ReadStrU8()
{
    CDV_String text;
    m_Reader.ReadString8(text);
    return text;
}

CDV_String CDV_WpcReader::ReadStrU16()
{
    CDV_String text;
    m_Reader.ReadString16(text);
    return text;
}

// Infinite, not-a-number and too large values become 0 and are noted in m_nError alone. Callers
// may therefore read several reals in a row, but must test HasBadNumber before they use them.
double CDV_WpcReader::ReadReal()
{
    const double v = m_Reader.ReadDouble();
    if (std::isfinite(v) && std::fabs(v) <= kDV_WpcMaxReal)
        return v;
    m_nError = kDV_WpcErrorBadNumber;
    return 0.0;
}

void CDV_WpcReader::SkipInts(int count)
{
    for (int i = 0; i < count; ++i)
        m_Reader.ReadInt32();
}

int CDV_WpcReader::FindClass(int64_t index) const
{
    for (const auto& [recorded, kind] : m_ClassIndex)
        if (recorded == index)
            return kind;
    return 0;
}

// Hands the object to its owner, or to the root list without one, and numbers its class when the
// kind is new. Classes and objects share one numbering in the document, a class coming just before
// its first object. From zero counters the first class gets 0 + 1 = 1 and its object implicitly 2;
// a new class with the second object gets 1 + 2 = 3.
void CDV_WpcReader::RegisterObject(CDV_FileWpc_ETagBase* object, CDV_FileWpc_ETagBase* owner)
{
    if (owner)
        owner->AddChild(object);
    else
        m_Objects.emplace_back(object);
    ++m_nObjectCount;
    const int kind = object->GetKind();
    for (const auto& entry : m_ClassIndex)
        if (entry.second == kind)
            return;
    m_ClassIndex.emplace_back(static_cast<int64_t>(m_ClassIndex.size()) + m_nObjectCount, kind);
}

// Reads one tagged object with everything below it. The limits on object count and depth bound
// both memory and the recursion through nested pictures.
bool CDV_WpcReader::ReadObject(CDV_FileWpc_ETagBase* owner, int depth)
{
    if (m_nObjectCount >= kDV_WpcMaxObjects || depth > kDV_WpcMaxDepth)
    {
        m_nError = kDV_WpcErrorTooComplex;
        return false;
    }
    const uint16_t tag = m_Reader.ReadInt16();
    int kind = 0;
    // 0xFFFF introduces a class by schema and name. Its schema is kept by kind, because later
    // objects of the class carry just a number.
    if (tag == 0xFFFF)
    {
        const int schema = m_Reader.ReadInt16();
        const CDV_String name = ReadStrU16();
        for (const SDV_WpcClassName& known : kClassNames)
            if (std::strcmp(known.name, name.GetBuffer()) == 0)
                kind = known.kind;
        if (kind == 0)
        {
            m_nError = kDV_WpcErrorBadData;
            return false;
        }
        m_Schemas[kind] = schema;
    }
    else
    {
        // The low 15 bits are the class number given by RegisterObject: 0x8003 means class 3.
        kind = FindClass(tag & 0x7FFF);
        if (kind == 0)
        {
            // Inside a picture an unknown number, such as tag 0, counts as an empty child: its two
            // bytes are used up and nothing is added. A root object has to be a known one.
            if (owner)
                return true;
            m_nError = kDV_WpcErrorBadData;
            return false;
        }
    }
    std::unique_ptr<CDV_FileWpc_ETagBase> record = MakeRecord(kind, m_Schemas[kind]);
    CDV_FileWpc_ETagBase* object = record.release();
    // Registered before its Read, since the children of a picture are numbered after the picture
    // itself. A record that fails to read therefore stays in the tree, owned there.
    RegisterObject(object, owner);
    const int outer = m_nDepth;
    // A picture raises the depth for its children; other kinds leave it as it is. The old value is
    // put back afterwards, so that siblings start from the same depth.
    m_nDepth = depth + (kind == kDV_WpcPicture ? 1 : 0);
    // A bad number fails the record even where its Read has no callback left to guard.
    const bool ok = object->Read(*this) && !HasBadNumber();
    m_nDepth = outer;
    return ok;
}

bool CDV_WpcReader::Parse()
{
    CDV_BitReaderLittleEndian& r = m_Reader;
    m_nFormat = r.ReadInt32();
    r.ReadInt32();
    ReadStrU8();
    r.ReadInt32();
    m_Header.m_nValue1 = r.ReadInt32();
    m_Header.m_dValue2 = ReadReal();
    m_Header.m_dValue3 = ReadReal();
    if (HasBadNumber())
        return false;
    m_Header.m_nValue4 = r.ReadByte();
    r.ReadInt32();
    const int64_t n = r.ReadInt32();
    r.ReadInt32();
    // The list has |1 - n| entries: none for 1, three for 4, one for 0.
    const int64_t entries = n == 1 ? 0 : std::llabs(1 - n);
    // An entry takes at least 22 bytes: two reals and an integer make 20, and its two strings one
    // byte each.
    if (!Fits(entries, 22))
    {
        m_nError = kDV_WpcErrorBadData;
        return false;
    }
    for (int64_t i = 0; i < entries; ++i)
    {
        r.ReadDouble();
        r.ReadInt32();
        ReadStrU8();
        ReadStrU8();
        r.ReadDouble();
    }
    r.ReadByte();
    r.ReadDouble();
    m_Header.m_Text1 = ReadStrU8();
    ReadStrU8();
    for (int i = 0; i < 5; ++i)
        r.ReadByte();
    m_Header.m_Text2 = ReadStrU8();
    SkipInts(7);
    for (int i = 0; i < 3; ++i)
        r.ReadByte();
    const int count = r.ReadInt16();
    // The first root object that fails ends the parse; those read before it stay in m_Objects.
    for (int i = 0; i < count; ++i)
        if (!ReadObject(nullptr, 0))
            return false;
    SkipInts(2);
    return true;
}

// Resets m_nError but not the object list, the object count or the class numbers. Those must start
// empty for the numbering to match the document, so use a fresh reader for each one.
bool CDV_WpcReader::Open(const CDV_Path& path)
{
    m_nError = kDV_WpcErrorNone;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path.GetPathString(), error);
    // The size limit is tested before the file is opened, since the reader is asked for the whole
    // of it.
    if (error || size > static_cast<std::uintmax_t>(kDV_WpcMaxFileBytes) || !m_Reader.OpenFile(path, kDV_BitReaderWhole))
    {
        m_nError = kDV_WpcErrorCannotOpen;
        return false;
    }
    const bool ok = Parse();
    // Closed whether or not the parse succeeded; the records stay available afterwards.
    m_Reader.Close();
    return ok;
}

// Same course as Open for bytes already in memory; an empty block counts as a document that cannot
// be opened.
bool CDV_WpcReader::OpenMemory(const void* bytes, size_t size)
{
    m_nError = kDV_WpcErrorNone;
    if (size == 0 || !m_Reader.OpenMemory(bytes, size, 0))
    {
        m_nError = kDV_WpcErrorCannotOpen;
        return false;
    }
    const bool ok = Parse();
    m_Reader.Close();
    return ok;
}

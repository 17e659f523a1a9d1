/*
 * Reads MTC vector documents and replays their layers, shapes, curves and textures as calls to the
 * functions in m_Callbacks. ReadPage and ReadPageMemory open the source, set the wanted page and
 * walk the whole document in file order; ReadPageCount and its memory form stop after the header.
 * All readers share the position of m_Reader, and records carry no overall length, so each method
 * must consume exactly its record's bytes even when nothing is reported, or everything after it is
 * misread. The version from ReadHeader selects the layout throughout, and the callbacks have to be
 * set before a page is read.
 */
#include "import/CDV_MtcReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "document/CDV_ImportPictureFolder.h"

namespace {

// The smallest number of bytes of the records counted in the file.
constexpr int64_t kMinShapeBytes = 4;
constexpr int64_t kMinLayerBytes = 4 + 4 + 4 + 4 + 4 + 4;
// Mirrors ReadObjectV1: two single bytes, four floats, the 40 skipped bytes and the shape count,
// 62 in all. It must change together with that method.
constexpr int64_t kMinObjectV1Bytes = 2 + 16 + 40 + 4;
// Mirrors ReadObjectV2: two single bytes, four floats, eight floats, the angle, one float, one
// integer and a smallest shape.
constexpr int64_t kMinObjectV2Bytes = 2 + 16 + 32 + 4 + 4 + 4 + kMinShapeBytes;
// An empty short string takes 4 bytes (three skipped and the length), and the size field takes 4
// more.
constexpr int64_t kMinEmbeddedBytes = 4 + 4;

const char kDefaultLayer[] = "Default Layer";

// Writes the bytes to a new file (never replacing one); false when it cannot be made.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // O_EXCL makes the call fail when the name exists, even as a symbolic link; 0600 lets only the
    // owner read and write.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < bytes.size())
    {
        // write may accept fewer bytes than asked, so the loop goes on from what was really
        // written.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    // close comes first in the condition so that the descriptor is released even after a short
    // write; its result counts because a delayed write error can show up there.
    const bool ok = ::close(fd) == 0 && done == bytes.size();
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

}  // namespace

CDV_MtcReader::CDV_MtcReader() = default;
CDV_MtcReader::~CDV_MtcReader() = default;

// Divides instead of multiplying, so a huge count cannot overflow. With 100 bytes left and 24
// bytes each, 4 records fit and 5 do not.
bool CDV_MtcReader::Fits(int64_t count, int64_t bytesEach) const
{
    return count >= 0 && (count == 0 || count <= m_Reader.GetRemaining() / bytesEach);
}

// Reads a record count that loops and allocations can rely on: zero or a negative number gives 0,
// and so does a count that cannot fit in the remaining data.
int64_t CDV_MtcReader::CheckedCount(int64_t bytesEach)
{
    const int64_t count = m_Reader.ReadInt32();
    if (count <= 0)
        return 0;
    if (Fits(count, bytesEach))
        return count;
    // A count beyond the data: nothing after it can be read.
    m_Reader.Seek(m_Reader.GetSize());
    return 0;
}

void CDV_MtcReader::Skip(int64_t bytes)
{
    for (int64_t i = 0; i < bytes; ++i)
        m_Reader.ReadByte();
}

void CDV_MtcReader::SkipInts(int count)
{
    for (int i = 0; i < count; ++i)
        m_Reader.ReadInt32();
}

// An infinity or NaN in the file becomes 0, so callbacks never receive one as a coordinate, size
// or angle.
double CDV_MtcReader::ReadF32()
{
    const double v = m_Reader.ReadFloat();
    return std::isfinite(v) ? v : 0.0;
}

CDV_String CDV_MtcReader::ReadUtf16(int64_t units)
{
    // Limits the loop to the units really present: with 5 bytes left, at most 2 are read.
    if (units > m_Reader.GetRemaining() / 2)
        units = m_Reader.GetRemaining() / 2;
    std::wstring wide;
    for (int64_t i = 0; i < units; ++i)
        wide.push_back(static_cast<wchar_t>(m_Reader.ReadInt16()));
    CDV_String text;
    // Passing a C string ends the text at the first zero unit, though all the units have been
    // consumed.
    text.AssignWide(wide.c_str());
    return text;
}

CDV_String CDV_MtcReader::ReadLongString()
{
    Skip(3);
    int64_t length = m_Reader.ReadByte();
    // 0xFF is an escape for longer texts: a length byte of 5 means 10 bytes of text, while 0xFF
    // followed by the 16-bit value 300 means 600.
    if (length == 0xFF)
        length = m_Reader.ReadInt16();
    return ReadUtf16(length);
}

// Here a length byte of 255 is a plain length with no escape, so the two string readers are not
// interchangeable.
CDV_String CDV_MtcReader::ReadShortString()
{
    Skip(3);
    return ReadUtf16(m_Reader.ReadByte());
}

// Consumes 64 bytes whatever the name's length; units after the first zero are read but dropped.
CDV_String CDV_MtcReader::ReadFixedName32()
{
    std::wstring wide;
    bool ended = false;
    for (int i = 0; i < 32; ++i)
    {
        const uint16_t unit = m_Reader.ReadInt16();
        if (unit == 0)
            ended = true;
        if (!ended)
            wide.push_back(static_cast<wchar_t>(unit));
    }
    CDV_String text;
    text.AssignWide(wide.c_str());
    return text;
}

// Returns the number of pages and leaves the reader at the first page record. 0 means that the
// letters do not match or that the stored count is out of range.
int CDV_MtcReader::ReadHeader()
{
    if (m_Reader.ReadByte() != 'M' || m_Reader.ReadByte() != 'T' || m_Reader.ReadByte() != 'C')
        return 0;
    const int version = m_Reader.ReadByte();
    // Kept because ReadPageRecord and ReadShape choose their layouts by it.
    m_State.m_nVersion = version;
    auto embeddedFiles = [this] {
        m_Reader.ReadInt32();
        const int64_t n = CheckedCount(kMinEmbeddedBytes);
        for (int64_t i = 0; i < n; ++i)
        {
            // Nothing in the program reads the embedded files: they are passed over.
            ReadShortString();
            const int64_t size = m_Reader.ReadInt32();
            // A size beyond the data is cut to what remains, and a negative one skips nothing.
            if (size > 0)
                m_Reader.Skip(std::min(size, m_Reader.GetRemaining()));
        }
        SkipInts(2);
    };
    int64_t count = 1;
    // Up to version 3 the header stores no page count: the document is a single page.
    if (version <= 2)
    {
        SkipInts(8);
        ReadLongString();
        SkipInts(7);
        ReadFixedName32();
        return 1;
    }
    if (version == 3)
    {
        SkipInts(10);
        ReadLongString();
        SkipInts(7);
        ReadFixedName32();
        SkipInts(2);
        return 1;
    }
    if (version == 4)
    {
        Skip(44);
        ReadLongString();
        SkipInts(7);
        ReadFixedName32();
        SkipInts(2);
    }
    else if (version == 5)
    {
        Skip(144);
        ReadFixedName32();
        SkipInts(2);
    }
    else if (version == 6)
    {
        Skip(112);
        m_Reader.ReadInt32();
        ReadLongString();
        SkipInts(7);
        ReadFixedName32();
        embeddedFiles();
    }
    else
    {
        // Every version from 7 up is read with this layout.
        Skip(12);
        ReadShortString();
        SkipInts(16 + 17);
        ReadLongString();
        SkipInts(7);
        ReadFixedName32();
        embeddedFiles();
    }
    count = m_Reader.ReadInt32();
    // A count above the limit is not cut down but gives 0, so no page is read at all.
    return count > 0 && count <= kDV_MtcMaxPages ? static_cast<int>(count) : 0;
}

void CDV_MtcReader::ReadDocument()
{
    const int pages = ReadHeader();
    for (int i = 0; i < pages; ++i)
    {
        // Set before the record is read, since Wanted() is asked while its shapes are being read.
        // Pages count from 0.
        m_State.m_nPage = i;
        ReadPageRecord();
    }
}

void CDV_MtcReader::ReadPageRecord()
{
    const int version = m_State.m_nVersion;
    if (version == 1)
    {
        const int64_t n = CheckedCount(kMinObjectV1Bytes);
        for (int64_t i = 0; i < n; ++i)
            ReadObjectV1();
        return;
    }
    if (version == 2)
    {
        const int64_t n = CheckedCount(kMinObjectV2Bytes);
        for (int64_t i = 0; i < n; ++i)
            ReadObjectV2();
        return;
    }
    // From version 4 on, an integer, a short string and another integer precede the layers.
    if (version != 3)
    {
        m_Reader.ReadInt32();
        ReadShortString();
        m_Reader.ReadInt32();
    }
    const int64_t n = CheckedCount(kMinLayerBytes);
    for (int64_t i = 0; i < n; ++i)
        ReadLayer();
}

void CDV_MtcReader::ReadObjectV1()
{
    m_Reader.ReadByte();
    m_Reader.ReadByte();
    m_State.m_dX = ReadF32();
    m_State.m_dY = ReadF32();
    m_State.m_dWidth = ReadF32();
    m_State.m_dHeight = ReadF32();
    Skip(40);
    const int64_t n = CheckedCount(kMinShapeBytes);
    // Several shapes are bracketed as one unnamed layer; a single shape gets no bracket. The
    // position and size calls below come before EndLayer, inside the bracket.
    if (n > 1)
        if (m_Callbacks.BeginLayer)
            m_Callbacks.BeginLayer(m_pUser, nullptr, 0);
    for (int64_t i = 0; i < n; ++i)
        ReadShape();
    if (Wanted())
    {
        if (m_Callbacks.SetPosition)
            m_Callbacks.SetPosition(m_pUser, m_State.m_dX, m_State.m_dY);
        if (m_Callbacks.SetSize)
            m_Callbacks.SetSize(m_pUser, m_State.m_dWidth, m_State.m_dHeight);
    }
    if (n > 1)
        if (m_Callbacks.EndLayer)
            m_Callbacks.EndLayer(m_pUser);
}

void CDV_MtcReader::ReadObjectV2()
{
    m_Reader.ReadByte();
    m_Reader.ReadByte();
    m_State.m_dX = ReadF32();
    m_State.m_dY = ReadF32();
    m_State.m_dWidth = ReadF32();
    m_State.m_dHeight = ReadF32();
    // These 32 bytes are passed over to reach the angle.
    for (int i = 0; i < 8; ++i)
        ReadF32();
    const double angle = ReadF32();
    ReadF32();
    m_Reader.ReadInt32();
    ReadShape();
    // The calls come after the shape has been reported, in a fixed order: rotation, position,
    // size.
    if (Wanted())
    {
        if (m_Callbacks.Rotate)
            m_Callbacks.Rotate(m_pUser, angle);
        if (m_Callbacks.SetPosition)
            m_Callbacks.SetPosition(m_pUser, m_State.m_dX, m_State.m_dY);
        if (m_Callbacks.SetSize)
            m_Callbacks.SetSize(m_pUser, m_State.m_dWidth, m_State.m_dHeight);
    }
}

void CDV_MtcReader::ReadLayer()
{
    const int64_t visible = m_Reader.ReadInt32();
    m_Reader.ReadInt32();
    const CDV_String name = ReadShortString();
    m_Reader.ReadInt32();
    const int64_t n = CheckedCount(kMinShapeBytes);
    // An empty layer produces neither BeginLayer nor EndLayer.
    if (n <= 0)
        return;
    // Shapes of the layer with the default name are reported without a surrounding layer.
    const bool grouped = std::strcmp(name.GetBuffer(), kDefaultLayer) != 0;
    if (grouped)
        if (m_Callbacks.BeginLayer)
            m_Callbacks.BeginLayer(m_pUser, name.GetBuffer(), visible == 0 ? 1 : 0);
    // The file stores whether the layer is visible, while the callback above is given the
    // opposite: a stored 0 is passed as 1.
    for (int64_t i = 0; i < n; ++i)
        ReadShape();
    if (grouped)
        if (m_Callbacks.EndLayer)
            m_Callbacks.EndLayer(m_pUser);
}

// Reads one shape: a colour, an array of point types, the coordinates those types call for, then
// texture and dashes in the later versions. Callbacks depend on Wanted(), the reading does not.
void CDV_MtcReader::ReadShape()
{
    const int version = m_State.m_nVersion;
    const CDV_MtcCallbacks& c = m_Callbacks;
    void* u = m_pUser;
    CDV_String name;
    int64_t color = 0;
    if (version == 1 || version == 2)
    {
        color = m_Reader.ReadInt32();
        SkipInts(version == 1 ? 2 : 3);
    }
    else if (version >= 3)
    {
        name = ReadShortString();
        SkipInts(3);
        color = m_Reader.ReadInt32();
        m_Reader.ReadInt32();
    }
    // One byte a point is the least the data must hold, which bounds the array allocated next. All
    // types come before the first coordinate.
    const int64_t count = CheckedCount(1);
    std::vector<uint8_t> types(static_cast<size_t>(count));
    for (uint8_t& type : types)
        type = m_Reader.ReadByte();
    const bool wanted = Wanted();
    if (wanted)
    {
        if (c.BeginShape)
            c.BeginShape(u, name.GetBuffer());
        if (c.SetFillRgb)
            c.SetFillRgb(u, 0, color);
    }
    bool closed = false;
    for (int64_t i = 0; i < count;)
    {
        const uint8_t type = types[static_cast<size_t>(i)];
        // Each of these types owns one x, y pair: 0 starts a figure, 1 draws a line and 0x81 draws
        // a line and closes the figure.
        if (type == 0 || type == 1 || type == 0x81)
        {
            const double x = ReadF32(), y = ReadF32();
            if (type == 0)
            {
                if (wanted && c.MoveTo)
                    c.MoveTo(u, x, y);
                closed = false;
            }
            else if (wanted && c.LineTo)
            {
                c.LineTo(u, x, y);
            }
            if (type == 0x81)
            {
                if (wanted && c.EndSubpath)
                    c.EndSubpath(u, 1);
                closed = true;
            }
            i += 1;
        }
        else if (type == 3)
        {
            // A curve takes three types and six floats at once. For the types 0, 3, 3, 0x83 the
            // curve starts at i = 1, the type at i = 3 has the 0x80 bit and closes the figure, and
            // i moves on to 4.
            double v[6];
            for (double& value : v)
                value = ReadF32();
            if (wanted && c.CurveTo)
                c.CurveTo(u, v[0], v[1], v[2], v[3], v[4], v[5]);
            // The third point's type tells whether the figure closes; none past the array.
            if (i + 2 < count && (types[static_cast<size_t>(i + 2)] & 0x80) != 0)
            {
                if (wanted && c.EndSubpath)
                    c.EndSubpath(u, 1);
                closed = true;
            }
            i += 3;
        }
        else
        {
            // Any other type is stepped over without reading coordinates.
            i += 1;
        }
    }
    // Reports the last figure as open. A shape without points gets this call too.
    if (wanted && !closed && c.EndSubpath)
        c.EndSubpath(u, 0);
    if (version >= 4)
    {
        SDV_MtcTexture texture;
        texture.m_dRotate = ReadF32();
        texture.m_dScale = ReadF32();
        m_Reader.ReadInt32();
        const CDV_String textureName = ReadShortString();
        if (textureName.IsEmpty())
        {
            // These 16 bytes take the place of the integer, origin and size that a named texture
            // has; no picture data follows.
            SkipInts(4);
        }
        else
        {
            m_Reader.ReadInt32();
            // The origin is stored unscaled: 10 with a scale of 0.5 is passed on as 5.
            texture.m_dOriginX = ReadF32() * texture.m_dScale;
            texture.m_dOriginY = ReadF32() * texture.m_dScale;
            // Clamped to between 0 and the bytes left, so the buffer below is never larger than
            // the data.
            const int64_t size = std::min<int64_t>(std::max<int64_t>(m_Reader.ReadInt32(), 0), m_Reader.GetRemaining());
            const std::string* folder = GetThreadImportPictureFolder();
            // Without a picture folder set for this thread there is nowhere to put the texture,
            // and its bytes are only skipped.
            if (size > 0 && wanted && c.SetTextureFill && folder)
            {
                std::vector<uint8_t> bytes(static_cast<size_t>(size));
                for (uint8_t& b : bytes)
                    b = m_Reader.ReadByte();
                char file[64];
                std::snprintf(file, sizeof file, "texture%lld.png", static_cast<long long>(m_nTextureCounter++));
                const std::string path = *folder + "/" + file;
                // The callback is handed a path, so it is called only once the complete file is on
                // disk; otherwise the shape keeps the colour given to SetFillRgb.
                if (WriteNewFile(path, bytes))
                {
                    texture.m_File = CDV_Path(path);
                    c.SetTextureFill(u, texture);
                }
            }
            else
            {
                // The picture bytes must be passed over even when unused, because the dash data or
                // the next shape follows them.
                m_Reader.Skip(size);
            }
        }
    }
    if (version >= 6)
    {
        SkipInts(5);
        const int64_t n = m_Reader.ReadInt32();
        // The range check keeps the lengths inside the fixed array; 0 means no dashes.
        if (n >= 1 && n <= kDV_MtcMaxDashes)
        {
            double lengths[kDV_MtcMaxDashes];
            for (int64_t i = 0; i < n; ++i)
                lengths[i] = ReadF32();
            if (wanted && c.SetDash)
                c.SetDash(u, lengths, static_cast<int>(n));
        }
    }
}

bool CDV_MtcReader::OpenFile(const CDV_Path& path)
{
    m_Path = path;
    m_nError = kDV_MtcErrorNone;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path.GetPathString(), error);
    // The size is checked before the reader opens the file. The error code form of file_size turns
    // a missing file into an error here instead of an exception.
    if (error || size > static_cast<std::uintmax_t>(kDV_MtcMaxFileBytes) || !m_Reader.OpenFile(path, kDV_BitReaderWhole))
    {
        m_nError = kDV_MtcErrorCannotOpen;
        return false;
    }
    return true;
}

// 0 can mean a file that did not open or a header that was not accepted; m_nError is set only for
// the first.
int CDV_MtcReader::ReadPageCount(const CDV_Path& path)
{
    if (!OpenFile(path))
        return 0;
    const int pages = ReadHeader();
    m_Reader.Close();
    return pages;
}

// True says that the file was opened, not that the page exists: an index past the last page also
// returns true, with no shapes reported.
bool CDV_MtcReader::ReadPage(const CDV_Path& path, int64_t page)
{
    if (!OpenFile(path))
        return false;
    // Texture file names start again at texture1.png for each page read.
    m_nTextureCounter = 1;
    m_State.m_nWantedPage = page;
    ReadDocument();
    m_Reader.Close();
    return true;
}

int CDV_MtcReader::ReadPageCountMemory(const void* bytes, size_t size)
{
    // An empty block is turned away before the reader sees it. Unlike the file form, this leaves
    // m_nError as it was.
    if (size == 0 || !m_Reader.OpenMemory(bytes, size, 0))
        return 0;
    const int pages = ReadHeader();
    m_Reader.Close();
    return pages;
}

bool CDV_MtcReader::ReadPageMemory(const void* bytes, size_t size, int64_t page)
{
    if (size == 0 || !m_Reader.OpenMemory(bytes, size, 0))
        return false;
    m_nTextureCounter = 1;
    // Has to be set before ReadDocument, which walks all the pages and reports shapes for this
    // one.
    m_State.m_nWantedPage = page;
    ReadDocument();
    m_Reader.Close();
    return true;
}

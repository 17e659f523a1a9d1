/*
 * Turns the records of a GSD file into drawing callbacks. The constructor hooks ParseRecords into
 * the page reading of m_File, so Read and ReadMemory both reach it once the header is accepted.
 * ReadValues fills the queues of the read state from each record, and shape records go on to the
 * current shape or image, which takes its values from those queues and calls back as soon as it
 * has enough. Drawing is charged to one point budget through Spend; when that runs out, parsing
 * stops and Finish reports failure.
 */
#include "import/CDV_FileGraphtecGsdReader.h"

#include <cmath>
#include <cstring>

#include "foundation/CDV_Path.h"
#include "geometry/CDV_BSpline.h"
#include "image/CDV_Image.h"

namespace {

// Values of a record's second byte, which ParseRecords switches on. A class without a case there
// still goes through ReadValues and is then ignored.
constexpr int kClassSettings = 3;
constexpr int kClassShapes = 4;
constexpr int kClassFill = 5;
constexpr int kClassView = 6;
constexpr int kClassLayout = 8;
constexpr int kClassLayer = 9;
constexpr int kClassEnd = 16;

constexpr double kMmPerInch = 25.4;

// Windows-1252 code points of the bytes 0x80 to 0x9F (undefined ones keep their own value).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) into UTF-16; false
// when the bytes are not UTF-8.
bool DecodeUtf8(const std::string& bytes, std::u16string& out)
{
    out.clear();
    size_t i = 0;
    while (i < bytes.size())
    {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        uint32_t code = 0;
        size_t extra = 0;
        // The smallest code point that needs this length; a lower result is an overlong form. C0
        // 80 decodes to 0, which is below 0x80, and is refused.
        uint32_t least = 0;
        if (lead < 0x80)
            code = lead;
        else if ((lead & 0xE0) == 0xC0)
            code = lead & 0x1F, extra = 1, least = 0x80;
        else if ((lead & 0xF0) == 0xE0)
            code = lead & 0x0F, extra = 2, least = 0x800;
        else if ((lead & 0xF8) == 0xF0)
            code = lead & 0x07, extra = 3, least = 0x10000;
        else
            return false;
        if (i + extra >= bytes.size())
            return false;
        for (size_t k = 1; k <= extra; ++k)
        {
            const auto next = static_cast<uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends
            // as 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        if (code >= 0x10000)
        {
            // Code points above U+FFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
            // which gives 0xD83D and 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
        else
        {
            out.push_back(static_cast<char16_t>(code));
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

// Text that is valid UTF-8 as a whole is taken as such; one bad sequence sends all bytes through
// the Windows-1252 route instead. A lone E9 fails as UTF-8 and becomes U+00E9, and a lone 80
// becomes U+20AC.
std::u16string DecodeGsdText(const std::string& bytes)
{
    std::u16string out;
    if (DecodeUtf8(bytes, out))
        return out;
    out.clear();
    for (char c : bytes)
    {
        const auto byte = static_cast<uint8_t>(c);
        out.push_back(byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char16_t>(byte));
    }
    return out;
}

// ---- Read state ----

int64_t CDV_FileGraphtecGsd_ReadState::TakeInteger()
{
    // Values come out in file order. A record with too few of them yields zeros instead of
    // failing, so callers need not check the count.
    if (m_IntegerQueue.empty())
        return 0;
    const int64_t value = m_IntegerQueue.front();
    m_IntegerQueue.pop_front();
    return value;
}

double CDV_FileGraphtecGsd_ReadState::TakeReal()
{
    if (m_RealQueue.empty())
        return 0.0;
    const double value = m_RealQueue.front();
    m_RealQueue.pop_front();
    return value;
}

SDV_GsdPoint CDV_FileGraphtecGsd_ReadState::TakePoint()
{
    SDV_GsdPoint point;
    point.x = TakeReal();
    // y is mirrored at the page height: with height 100 the values 10 and 30 give (10, 70). The
    // height is the one known at this moment, so the page-size record has to come before the
    // points.
    point.y = m_dPageHeight - TakeReal();
    return point;
}

// ---- Shape records ----

void CDV_FileGraphtecGsd_Shape::Reset()
{
    m_Points.clear();
    m_nCounter = 0;
    m_bClosed = 0;
}

bool CDV_FileGraphtecGsd_Shape::AppendPoint(const SDV_GsdPoint& point)
{
    if (static_cast<int64_t>(m_Points.size()) >= kDV_GsdMaxShapePoints)
        return false;
    m_Points.push_back(point);
    return true;
}

// Handles the attributes that shapes have in common. False tells ReadShapeAttribute that the shape
// has taken no value, which lets attributes 0 and 1 pass on to start an object or a new shape.
bool CDV_FileGraphtecGsd_Shape::ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader,
                                              CDV_FileGraphtecGsd_ReadState& state)
{
    switch (attribute)
    {
    case 4:
    {
        const int64_t color = state.TakeInteger();
        if (reader.m_Callbacks.strokeColor)
            reader.m_Callbacks.strokeColor(reader.m_pUser, color);
        return true;
    }
    case 10:
        AppendPoint(state.TakePoint());
        return true;
    case 22:
        m_bClosed = state.TakeInteger() != 0 ? 1 : 0;
        return true;
    case 64:
    case 65:
    case 66:
    case 67:
        m_RefPoints[attribute - 64] = state.TakePoint();
        return true;
    default:
        return false;
    }
}

// No record marks the end of a line, so it is drawn as soon as its second point arrives; a further
// point sends the longer list as another path. The budget is charged before the first callback, so
// a path is sent whole or not at all.
bool CDV_FileGraphtecGsd_Line::ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader,
                                             CDV_FileGraphtecGsd_ReadState& state)
{
    if (attribute != 10)
        return CDV_FileGraphtecGsd_Shape::ReadAttribute(attribute, reader, state);
    if (!AppendPoint(state.TakePoint()) || m_Points.size() < 2)
        return true;
    if (!reader.Spend(static_cast<int64_t>(m_Points.size())))
        return true;
    const SDV_GsdCallbacks& calls = reader.m_Callbacks;
    if (calls.moveTo)
        calls.moveTo(reader.m_pUser, m_Points[0].x, m_Points[0].y);
    for (size_t i = 1; i < m_Points.size(); ++i)
        if (calls.lineTo)
            calls.lineTo(reader.m_pUser, m_Points[i].x, m_Points[i].y);
    if (calls.endOpenPath)
        calls.endOpenPath(reader.m_pUser);
    return true;
}

// A polyline is streamed: attribute 11 gives the number of points, and each attribute 12 record
// passes one on without storing it. With a count of 3 the counter goes 2, 1, 0 and the third point
// ends the path. The closed flag must therefore arrive before the last point.
bool CDV_FileGraphtecGsd_Polyline::ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader,
                                                 CDV_FileGraphtecGsd_ReadState& state)
{
    const SDV_GsdCallbacks& calls = reader.m_Callbacks;
    if (attribute == 11)
    {
        m_nCounter = state.TakeInteger();
        return true;
    }
    if (attribute != 12)
        return CDV_FileGraphtecGsd_Shape::ReadAttribute(attribute, reader, state);
    const SDV_GsdPoint point = state.TakePoint();
    if (!reader.Spend(1))
        return true;
    if (calls.lineTo)
        calls.lineTo(reader.m_pUser, point.x, point.y);
    if (--m_nCounter == 0)
    {
        if (m_bClosed)
        {
            if (calls.closePath)
                calls.closePath(reader.m_pUser);
        }
        else if (calls.endOpenPath)
        {
            calls.endOpenPath(reader.m_pUser);
        }
    }
    return true;
}

void CDV_FileGraphtecGsd_Spline::Reset()
{
    CDV_FileGraphtecGsd_Shape::Reset();
    m_nValue13 = m_nValue15 = m_nKnotCount = 0;
    m_ControlPoints.clear();
    m_Knots.clear();
    m_bDrawn = false;
}

// Control points (14) and knots (18) are gathered, and the curve is drawn from within the knot
// record that completes the set. The control points and the closed flag have to come before that
// knot. Points of attribute 16 are stored but play no part in the curve.
bool CDV_FileGraphtecGsd_Spline::ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader,
                                               CDV_FileGraphtecGsd_ReadState& state)
{
    switch (attribute)
    {
    case 13:
        m_nValue13 = state.TakeInteger();
        return true;
    case 15:
        m_nValue15 = state.TakeInteger();
        return true;
    case 16:
        AppendPoint(state.TakePoint());
        return true;
    case 14:
    {
        const SDV_GsdPoint point = state.TakePoint();
        if (static_cast<int64_t>(m_ControlPoints.size()) < kDV_GsdMaxSplinePoints)
            m_ControlPoints.push_back(point);
        return true;
    }
    case 17:
        m_nKnotCount = state.TakeInteger();
        return true;
    case 18:
    {
        const double knot = state.TakeReal();
        if (static_cast<int64_t>(m_Knots.size()) < kDV_GsdMaxSplinePoints + 4)
            m_Knots.push_back(knot);
        // The announced count only says when to begin trying. If it is too low, Emit turns back
        // until there are n + 4 knots: with 4 control points and a count of 0, the first seven
        // knots draw nothing and the eighth draws.
        if (!m_bDrawn && static_cast<int64_t>(m_Knots.size()) >= m_nKnotCount)
            Emit(reader);
        return true;
    }
    default:
        return CDV_FileGraphtecGsd_Shape::ReadAttribute(attribute, reader, state);
    }
}

void CDV_FileGraphtecGsd_Spline::Emit(CDV_FileGraphtecGsd& reader)
{
    const size_t n = m_ControlPoints.size();
    // A cubic curve of n control points needs n + 4 knots. Returning before m_bDrawn is set leaves
    // the next knot free to try again.
    if (n < 4 || m_Knots.size() < n + 4)
        return;
    // One try per spline: the knots after this one change nothing.
    m_bDrawn = true;
    BSplineCurve curve;
    if (BSplineCreate(3, 2, n, kBSplineKnotsUnset, &curve) != kBSplineOk)
        return;
    for (size_t i = 0; i < n + 4; ++i)
        curve.knots[i] = static_cast<float>(m_Knots[i]);
    for (size_t i = 0; i < n; ++i)
    {
        curve.controlPoints[2 * i] = static_cast<float>(m_ControlPoints[i].x);
        curve.controlPoints[2 * i + 1] = static_cast<float>(m_ControlPoints[i].y);
    }
    if (BSplineCheckKnots(&curve) != kBSplineOk)
    {
        BSplineFree(&curve);
        return;
    }
    BSplineCurve pieces;
    BSplineToBeziers(&curve, &pieces);  // a failed conversion leaves what it made
    BSplineFree(&curve);
    // Each piece has four control points of its own, so 8 points make 2 pieces and cost 7: one
    // start point and three points for each piece. The pointer and dimension tests give a count of
    // 0 when the conversion made nothing usable.
    const uint64_t count = pieces.controlPoints && pieces.dimension == 2 ? pieces.controlPointCount / 4 : 0;
    if (count > 0 && reader.Spend(static_cast<int64_t>(count * 3 + 1)))
    {
        const SDV_GsdCallbacks& calls = reader.m_Callbacks;
        const float* p = pieces.controlPoints;
        if (calls.moveTo)
            calls.moveTo(reader.m_pUser, p[0], p[1]);
        for (uint64_t i = 0; i < count; ++i)
        {
            // A piece takes eight floats, that is four x, y pairs. The first pair is not sent,
            // because the path goes on from its current position: the moveTo point or the end of
            // the piece before.
            const float* q = p + i * 8;
            if (calls.curveTo)
                calls.curveTo(reader.m_pUser, q[2], q[3], q[4], q[5], q[6], q[7]);
        }
        if (m_bClosed)
        {
            if (calls.closePath)
                calls.closePath(reader.m_pUser);
        }
        else if (calls.endOpenPath)
        {
            calls.endOpenPath(reader.m_pUser);
        }
    }
    BSplineFree(&pieces);
}

bool CDV_FileGraphtecGsd_Rect::ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader,
                                             CDV_FileGraphtecGsd_ReadState& state)
{
    if (attribute != 10)
        return CDV_FileGraphtecGsd_Shape::ReadAttribute(attribute, reader, state);
    // The point is taken first in any case, and the budget is charged only once four corners are
    // present.
    if (!AppendPoint(state.TakePoint()) || m_Points.size() < 4 || !reader.Spend(4))
        return true;
    const SDV_GsdCallbacks& calls = reader.m_Callbacks;
    if (calls.moveTo)
        calls.moveTo(reader.m_pUser, m_Points[0].x, m_Points[0].y);
    for (size_t i = 1; i < 4; ++i)
        if (calls.lineTo)
            calls.lineTo(reader.m_pUser, m_Points[i].x, m_Points[i].y);
    if (calls.closePath)
        calls.closePath(reader.m_pUser);
    return true;
}

void CDV_FileGraphtecGsd_Arc::Reset()
{
    CDV_FileGraphtecGsd_Shape::Reset();
    m_Angles.clear();
}

// Centre, radii, angles and ratio are only collected; attribute 22 is the record that draws, so it
// has to come after them.
bool CDV_FileGraphtecGsd_Arc::ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader,
                                            CDV_FileGraphtecGsd_ReadState& state)
{
    switch (attribute)
    {
    case 10:
        if (m_Points.empty())
        {
            AppendPoint(state.TakePoint());
        }
        else
        {
            // The second pair holds lengths, not a position, so it bypasses TakePoint, which would
            // mirror y at the page height.
            SDV_GsdPoint radii;
            radii.x = state.TakeReal();
            radii.y = state.TakeReal();
            AppendPoint(radii);
        }
        return true;
    case 20:
        if (m_Angles.size() < 1024)
            m_Angles.push_back(state.TakeReal());
        return true;
    case 21:
        m_dRatio = state.TakeReal();
        return true;
    case 22:
    {
        m_bClosed = state.TakeInteger() != 0 ? 1 : 0;
        if (m_Points.size() < 2)
            return true;
        const SDV_GsdPoint c = m_Points[0];
        const double rx = m_Points[1].x;
        // A second radius of zero is replaced by the first, and the ratio then scales it. With
        // ratio 0.5, radii 10 and 0 give 10 and 5, while radii 10 and 8 give 10 and 4.
        double r2 = m_Points[1].y != 0.0 ? m_Points[1].y : rx;
        if (m_dRatio != 1.0)
            r2 *= m_dRatio;
        const SDV_GsdCallbacks& calls = reader.m_Callbacks;
        if (m_bClosed)
        {
            if (reader.Spend(13) && calls.ellipse)
                calls.ellipse(reader.m_pUser, c.x, c.y, rx, r2);
        }
        else if (m_Angles.size() >= 2)
        {
            // An open arc with fewer than two angles does not get here and draws nothing. The
            // budget is charged even when no callback is installed.
            if (reader.Spend(13) && calls.arc)
                calls.arc(reader.m_pUser, c.x, c.y, rx, r2, m_Angles[0], m_Angles[1], m_dRatio);
        }
        return true;
    }
    default:
        return CDV_FileGraphtecGsd_Shape::ReadAttribute(attribute, reader, state);
    }
}

void CDV_FileGraphtecGsd_Text::Reset()
{
    CDV_FileGraphtecGsd_Shape::Reset();
}

std::u16string CDV_FileGraphtecGsd_Text::GetCharacters() const
{
    // The length is passed along so that a zero byte inside the text does not cut it short.
    return DecodeGsdText(std::string(m_Text.GetBuffer(), m_Text.GetLength()));
}

// Text, font and box arrive in separate records and are kept until attribute 38 sends the whole
// object, so they have to come before it. The strings are copied out of the read state because the
// next string record reuses that buffer.
bool CDV_FileGraphtecGsd_Text::ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader,
                                             CDV_FileGraphtecGsd_ReadState& state)
{
    switch (attribute)
    {
    case 32:
        m_Box[0] = m_Box[1] = 0.0;
        m_Box[2] = state.TakeReal();
        m_Box[3] = state.TakeReal();
        return true;
    case 33:
        m_nValue33 = state.TakeInteger();
        return true;
    case 37:
        m_nValue37 = state.TakeInteger();
        return true;
    case 34:
        m_Text = state.m_StringValue;
        return true;
    case 35:
        m_FontName = state.m_StringValue;
        return true;
    case 38:
        m_Value38[0] = state.TakeInteger();
        m_Value38[1] = state.TakeInteger();
        if (reader.Spend(static_cast<int64_t>(m_Text.GetLength()) + 1) && reader.m_Callbacks.text)
            reader.m_Callbacks.text(reader.m_pUser, *this);
        return true;
    default:
        return CDV_FileGraphtecGsd_Shape::ReadAttribute(attribute, reader, state);
    }
}

CDV_FileGraphtecGsd_Image::CDV_FileGraphtecGsd_Image() = default;
CDV_FileGraphtecGsd_Image::~CDV_FileGraphtecGsd_Image() = default;

bool CDV_FileGraphtecGsd_Image::ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader,
                                              CDV_FileGraphtecGsd_ReadState& state)
{
    switch (attribute)
    {
    case 49:
        m_nValue49 = state.TakeInteger();
        break;
    case 64:
    case 65:
    case 66:
    case 67:
        state.TakeReal();
        state.TakeReal();
        break;
    case 10:
    {
        const SDV_GsdPoint point = state.TakePoint();
        // The position is stored in inches, after the mirroring: on a page 254 high, the file's
        // (50.8, 0) becomes (2, 10).
        m_dX = point.x / kMmPerInch;
        m_dY = point.y / kMmPerInch;
        break;
    }
    case 48:
        m_dWidth = state.TakeReal();
        m_dHeight = state.TakeReal();
        break;
    case 50:
        // The pixel data follow this record directly in the byte stream, outside the queues, so
        // they must be read or skipped right here to bring the reader to the next record.
        state.TakeInteger();
        if (ReadPixels(reader) && reader.m_Callbacks.image)
            reader.m_Callbacks.image(reader.m_pUser, *this);
        break;
    default:
        state.TakeInteger();  // 2, 3, 4, 6, 7, 52 carry one integer; nothing else is read
        break;
    }
    return true;
}

// Reads an uncompressed bitmap at the current position. A failure still has to leave the reader
// where ParseRecords can go on: past the pixels if their size is plausible, at the end of the data
// if not. m_pBitmap is set only after all rows are filled.
bool CDV_FileGraphtecGsd_Image::ReadPixels(CDV_FileGraphtecGsd& reader)
{
    CDV_BitReaderLittleEndian& bytes = reader.Bytes();
    const int64_t w = bytes.ReadInt32();
    const int64_t h = bytes.ReadInt32();
    const int64_t b = bytes.ReadInt32();
    bytes.ReadInt16();
    m_pBitmap.reset();
    const bool sized = w > 0 && h > 0 && b > 0 && b <= 64 && w <= kDV_GsdMaxImagePixels &&
                       h <= kDV_GsdMaxImagePixels;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, stored as
    // 16. A depth below 8 bits makes b / 8 zero, so the stride is zero and the next test refuses
    // it.
    const int64_t stride = sized ? (w * (b / 8) + 3) / 4 * 4 : 0;
    // Comparing h with a quotient means that stride * h is formed only once it is known to fit in
    // the remaining bytes.
    if (!sized || stride <= 0 || h > bytes.GetRemaining() / stride)
    {
        // Sizes that cannot be: nothing after them can be read as records either.
        bytes.Seek(bytes.GetSize());
        return false;
    }
    // The sizes are possible here but the image may still be unwanted, and is then stepped over.
    // The budget test comes last so that only an accepted format is charged, one unit for each
    // row.
    if ((b != 24 && b != 32) || w * h > kDV_GsdMaxImagePixels || !reader.Spend(h))
    {
        bytes.Skip(stride * h);
        return false;
    }
    auto bitmap = std::make_unique<CDV_Image>();
    if (!bitmap->Create(w, h, 24, nullptr, false))
    {
        bytes.Skip(stride * h);
        return false;
    }
    const int64_t step = b / 8;
    std::vector<uint8_t> row(static_cast<size_t>(stride));
    for (int64_t y = 0; y < h; ++y)
    {
        for (int64_t i = 0; i < stride; ++i)
            row[static_cast<size_t>(i)] = bytes.ReadByte();
        uint8_t* out = bitmap->GetPixelPtr(0, y);
        for (int64_t x = 0; x < w; ++x)
        {
            const uint8_t* in = row.data() + x * step;
            // The first and third bytes change places, and the fourth byte of a 32-bit pixel is
            // dropped.
            out[3 * x] = in[2];
            out[3 * x + 1] = in[1];
            out[3 * x + 2] = in[0];
        }
    }
    m_pBitmap = std::move(bitmap);
    return true;
}

// ---- Reader ----

CDV_FileGraphtecGsd::CDV_FileGraphtecGsd()
{
    // The callback finds this object through the user pointer, so its address must not change
    // while m_File is in use. The lambda captures nothing, which lets it convert to a plain
    // function pointer.
    m_File.m_pUserData = this;
    m_File.m_pfnReadPageRecords = [](void* user, CDV_FileGraphtecGsd_Page&, CDV_FileGraphtecGsd_Reader&) {
        static_cast<CDV_FileGraphtecGsd*>(user)->ParseRecords();
        return true;
    };
}

CDV_FileGraphtecGsd::~CDV_FileGraphtecGsd() = default;

// Charges points to the budget and says whether they may be drawn. Reaching the limit exactly is
// allowed; going over sets m_bStopped, which refuses later requests and ends the loop in
// ParseRecords. Callbacks already made are not taken back. Read and ReadMemory do not reset the
// total, so imports through one object share it.
bool CDV_FileGraphtecGsd::Spend(int64_t points)
{
    if (m_bStopped)
        return false;
    m_nSpent += points;
    if (m_nSpent <= kDV_GsdMaxEmittedPoints)
        return true;
    m_bStopped = true;
    return false;
}

// With opened false the caller's status stands. A recognised file whose budget ran out needs its
// own status here, since the header check has already reported success.
bool CDV_FileGraphtecGsd::Finish(bool opened)
{
    if (!opened)
        return false;
    if (m_bStopped)
    {
        m_nStatus = kDV_GsdStatusTooComplex;
        return false;
    }
    return true;
}

bool CDV_FileGraphtecGsd::Read(const CDV_Path& path)
{
    const bool opened = m_File.OpenAndParse(path);
    m_nStatus = m_File.m_nStatus;
    return Finish(opened);
}

bool CDV_FileGraphtecGsd::ReadMemory(const void* bytes, size_t size)
{
    m_File.m_nStatus = kDV_GsdStatusOk;
    if (size == 0 || !m_File.m_Reader.OpenMemory(bytes, size, 0))
    {
        m_nStatus = kDV_GsdStatusNotGsd;
        return false;
    }
    // The records are parsed inside this call, so the reader can be closed only afterwards.
    const bool recognised = m_File.m_Document.ReadHeader(m_File);
    m_File.m_Reader.Close();
    m_nStatus = recognised ? kDV_GsdStatusOk : kDV_GsdStatusNotGsd;
    return Finish(recognised);
}

// Reads a record's type byte, count byte and values. Bytes 01 02 07 09 give the integers 7 and 9,
// while 00 05 gives the single integer 5, as type 0 keeps its value in the count byte. The queues
// are emptied first, so values a handler left behind never reach the next record; m_StringValue is
// not emptied here.
void CDV_FileGraphtecGsd::ReadValues(CDV_FileGraphtecGsd_ReadState& state)
{
    CDV_BitReaderLittleEndian& bytes = Bytes();
    state.m_IntegerQueue.clear();
    state.m_RealQueue.clear();
    const uint8_t type = bytes.ReadByte();
    if (type > 5)
        return;  // the count byte is left for the next record
    const uint8_t count = bytes.ReadByte();
    switch (type)
    {
    case 0:
        state.m_IntegerQueue.push_back(count);
        break;
    case 1:
        for (int i = 0; i < count; ++i)
            state.m_IntegerQueue.push_back(bytes.ReadByte());
        break;
    case 2:
        for (int i = 0; i < count; ++i)
            state.m_IntegerQueue.push_back(bytes.ReadInt16());
        break;
    case 3:
        for (int i = 0; i < count; ++i)
            state.m_IntegerQueue.push_back(bytes.ReadInt32());
        break;
    case 4:
        for (int i = 0; i < count; ++i)
        {
            const double value = bytes.ReadDouble();
            // Infinities and NaN become 0 so that they cannot spread into coordinates.
            state.m_RealQueue.push_back(std::isfinite(value) ? value : 0.0);
        }
        break;
    case 5:
        bytes.ReadChars(state.m_StringValue, count);
        break;
    default:
        break;
    }
}

// Routes one record of class 4. An open image comes first and takes every attribute, even 0 and 1,
// until 53 closes it. Otherwise the current shape is asked, and only what it declines can start a
// new shape (1) or object (0).
void CDV_FileGraphtecGsd::ReadShapeAttribute(int attribute, CDV_FileGraphtecGsd_ReadState& state)
{
    if (state.m_pImage)
    {
        state.m_pImage->ReadAttribute(attribute, *this, state);
        if (attribute == 53)
            state.m_pImage.reset();
        return;
    }
    if (state.m_pShape && state.m_pShape->ReadAttribute(attribute, *this, state))
        return;
    if (attribute == 1)
    {
        const int64_t kind = state.TakeInteger();
        // Dropped before the switch, so an unlisted kind such as 2 leaves no current shape, and
        // its attributes are passed over until the next attribute 1.
        state.m_pShape.reset();
        switch (kind)
        {
        case 0: state.m_pShape = std::make_unique<CDV_FileGraphtecGsd_Line>(); break;
        case 1: state.m_pShape = std::make_unique<CDV_FileGraphtecGsd_Polyline>(); break;
        case 4: state.m_pShape = std::make_unique<CDV_FileGraphtecGsd_Arc>(); break;
        case 5: state.m_pShape = std::make_unique<CDV_FileGraphtecGsd_Spline>(); break;
        case 6: state.m_pShape = std::make_unique<CDV_FileGraphtecGsd_Text>(); break;
        case 7: state.m_pShape = std::make_unique<CDV_FileGraphtecGsd_Rect>(); break;
        case 8:
            state.m_pImage = std::make_unique<CDV_FileGraphtecGsd_Image>();
            state.m_pImage->Reset();
            break;
        case 9: state.m_pShape = std::make_unique<CDV_FileGraphtecGsd_RoundedRect>(); break;
        default: break;
        }
        if (state.m_pShape)
            state.m_pShape->Reset();
        return;
    }
    if (attribute == 0)
    {
        state.TakeInteger();
        if (m_Callbacks.beginObject)
            m_Callbacks.beginObject(m_pUser);
    }
}

// Runs the record loop until the end record, the end of the data or an exhausted budget. A record
// is an attribute byte, a class byte and then the values: 01 04 00 01 is attribute 1 of class 4
// with the integer 1, which starts a polyline.
void CDV_FileGraphtecGsd::ParseRecords()
{
    CDV_BitReaderLittleEndian& bytes = Bytes();
    // m_ReadStates owns the state. The reference below points to the heap object and not into the
    // list, so it stays valid if the list grows.
    m_ReadStates.push_back(std::make_unique<CDV_FileGraphtecGsd_ReadState>(this));
    CDV_FileGraphtecGsd_ReadState& state = *m_ReadStates.back();
    state.m_dPageWidth = 1.0;
    state.m_dPageHeight = 1.0;
    while (bytes.GetRemaining() > 0 && !m_bStopped)
    {
        const int attribute = bytes.ReadByte();
        const int recordClass = bytes.ReadByte();
        if (recordClass == kClassEnd)
            break;
        // Done before the class is looked at, so that records nobody handles are read past as
        // well. The end record is caught earlier because none of its bytes after the class are
        // read.
        ReadValues(state);
        switch (recordClass)
        {
        case kClassSettings:
            if (attribute == 3)
            {
                // Points read from here on are mirrored at this height; earlier ones keep the
                // height they were read with.
                state.m_dPageWidth = state.TakeReal();
                state.m_dPageHeight = state.TakeReal();
            }
            else if (attribute == 1)
            {
                state.m_nSettings1 = state.TakeInteger();
            }
            break;
        case kClassShapes:
            ReadShapeAttribute(attribute, state);
            break;
        case kClassFill:
            if (attribute == 16)
            {
                const int64_t color = state.TakeInteger();
                if (m_Callbacks.fillColor)
                    m_Callbacks.fillColor(m_pUser, color);
            }
            else if (attribute == 5)
            {
                CDV_String dropped;
                // One more string follows this record's values and must be read to reach the next
                // record, though its content is not used.
                bytes.ReadString8(dropped);
            }
            break;
        case kClassLayout:
            if (attribute == 38)
                state.m_nClass8Value38 = state.TakeInteger();
            else if (attribute == 37)
                state.m_dClass8Value37 = state.TakeReal();
            else if (attribute == 36)
                state.m_dClass8Value36 = state.TakeReal();
            break;
        case kClassView:
            if (attribute == 117)
                state.TakeInteger();
            break;
        case kClassLayer:
            if (attribute == 35)
                state.TakeInteger();
            break;
        default:
            break;
        }
    }
}

/*
 * Turns a payload into the text of its kind, encodes that text as a QR code and gives out the
 * module grid as figures, as SVG or as a shape. The three encoding functions go through Encode,
 * which turns the library's too-long exception into an empty optional, and they answer that with
 * false or null. The SVG keeps one square per dark module, while the shape merges the squares with
 * Clipper into outlines.
 */
#include "document/CDV_QRCode.h"

#include <qrcodegen/qrcodegen.hpp>

#include <optional>
#include <strings.h>
#include <vector>

#include "clipper.hpp"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr size_t kMaxPieceBytes = 511;
constexpr int kSvgBorder = 4;

// The piece cut to at most 511 bytes, never inside a UTF-8 sequence.
std::string Piece(std::string text)
{
    if (text.size() <= kMaxPieceBytes)
        return text;
    size_t end = kMaxPieceBytes;
    // text[end] is the first byte to be dropped. If it is a continuation byte, the cut would split
    // a character, so it moves back to that character's lead byte. With a two-byte character at
    // 510 and 511, the result has 510 bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

// Backslash before each of the characters; a line break becomes backslash-n when asked.
std::string Escape(const std::string& value, const char* special, bool lineBreaks)
{
    std::string out;
    // Going byte by byte is fine for UTF-8, since the special characters are ASCII and never occur
    // inside a longer sequence.
    for (char c : value) {
        if (lineBreaks && c == '\n') {
            out += "\\n";
            continue;
        }
        // Carriage returns are dropped, so a CR LF pair gives a single backslash-n.
        if (lineBreaks && c == '\r')
            continue;
        // strchr also finds the terminating zero of `special`, so the second test keeps a zero
        // byte from getting a backslash.
        if (std::strchr(special, c) && c != '\0')
            out += '\\';
        out += c;
    }
    return out;
}

// MECARD and BIZCARD: backslash, semicolon, colon and comma are escaped.
std::string Card(const std::string& value)
{
    return Escape(value, "\\;:,", false);
}

// vCard 3.0 text values: backslash, semicolon and comma escaped, line breaks as backslash-n.
std::string VCard(const std::string& value)
{
    return Escape(value, "\\;,", true);
}

// Values are escaped before the separators are put round them, so only the separators stay bare: a
// first name "A;B" comes out as N:A\;B;. Empty fields still write their tag, and the last
// semicolon closes the record.
std::string BizCard(const CDV_QRContact& c)
{
    std::string s = "BIZCARD:";
    s += Piece("N:" + Card(c.firstName) + ";X:" + Card(c.lastName) + ";");
    s += Piece("T:" + Card(c.title) + ";");
    s += Piece("C:" + Card(c.company) + ";");
    s += Piece("A:" + Card(c.address) + "," + Card(c.city) + "," + Card(c.state) + " " + Card(c.zip) + ";");
    s += Piece("B:" + Card(c.workPhone) + ";");
    s += Piece("E:" + Card(c.email) + ";");
    return s + ";";
}

// Same scheme as BizCard with other tags, but the first and last name share one field, parted by a
// space. Title, company and cell phone are not carried.
std::string MeCard(const CDV_QRContact& c)
{
    std::string s = "MECARD:";
    s += Piece("N:" + Card(c.firstName) + " " + Card(c.lastName) + ";");
    s += Piece("TEL:" + Card(c.workPhone) + ";");
    s += Piece("ADR:" + Card(c.address) + "," + Card(c.city) + "," + Card(c.state) + "," + Card(c.zip) + "," +
               Card(c.country) + ";");
    s += Piece("EMAIL:" + Card(c.email) + ";");
    s += Piece("URL:" + Card(c.website) + ";");
    return s + ";";
}

std::string VCardText(const CDV_QRContact& c)
{
    std::string s = "BEGIN:VCARD\nVERSION:3.0\n";
    // The line break is added after the cut, here and below, so a shortened property cannot run
    // into the next one.
    s += Piece("N:" + VCard(c.firstName) + ";" + VCard(c.lastName) + ";;") + "\n";
    s += Piece("FN:" + VCard(c.firstName) + " " + VCard(c.lastName)) + "\n";
    s += Piece("ORG:" + VCard(c.company)) + "\n";
    s += Piece("TITLE:" + VCard(c.title)) + "\n";
    s += Piece("TEL;TYPE=WORK,VOICE:" + VCard(c.workPhone)) + "\n";
    s += Piece("TEL;TYPE=HOME,VOICE:" + VCard(c.cellPhone)) + "\n";
    // The two leading semicolons leave the first two address components, post office box and
    // extended address, empty.
    s += Piece("ADR;TYPE=WORK,PREF:;;" + VCard(c.address) + ";" + VCard(c.city) + ";" + VCard(c.state) + ";" +
               VCard(c.zip) + ";" + VCard(c.country)) +
         "\n";
    // The breaks and the comma between the parts are written already escaped, since VCard treats
    // only the field values.
    s += Piece("LABEL;TYPE=WORK,PREF:" + VCard(c.address) + "\\n" + VCard(c.city) + "\\," + VCard(c.state) + " " +
               VCard(c.zip) + "\\n" + VCard(c.country)) +
         "\n";
    s += Piece("EMAIL:" + VCard(c.email)) + "\n";
    s += Piece("URL:" + VCard(c.website)) + "\n";
    // A constant stamp, so the same contact always gives the same text and hence the same code.
    s += "REV:2008-04-24T19:52:43Z\n";
    return s + "END:VCARD";
}

std::optional<qrcodegen::QrCode> Encode(const CDV_QRPayload& payload)
{
    try {
        // The text is passed as a C string, so it ends at the first zero byte. LOW is the minimum
        // level; the library raises it when the text still fits the same version.
        return qrcodegen::QrCode::encodeText(BuildQRPayload(payload).c_str(), qrcodegen::QrCode::Ecc::LOW);
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}

}  // namespace

bool CDV_QRPayload::SetWidth(double value)
{
    // The negated comparison refuses NaN along with zero and negative sizes.
    if (!(value > 0.0))
        return false;
    width = value;
    return true;
}

bool CDV_QRPayload::SetHeight(double value)
{
    if (!(value > 0.0))
        return false;
    height = value;
    return true;
}

const char* QRKindName(int32_t kind)
{
    // Indexed by kind, so the order must follow the kQRKind values.
    static const char* const kNames[] = {
        "Contact Information (BIZCARD)", "Contact Information (meCard)", "Contact Information (vCard)",
        "E-Mail", "Geographic Location", "Plain Text", "SMS", "Telephone number", "URL",
    };
    return kind >= 0 && kind <= kQRKindUrl ? kNames[kind] : "";
}

// Only the three card kinds escape and cut their fields; the others join them as given.
std::string BuildQRPayload(const CDV_QRPayload& p)
{
    switch (p.kind) {
    case kQRKindBizCard:
        return BizCard(p.bizCard);
    case kQRKindMeCard:
        return MeCard(p.meCard);
    case kQRKindVCard:
        return VCardText(p.vCard);
    case kQRKindEmail:
        return "mailto:" + p.emailAddress;
    case kQRKindGeo:
        return "geo:" + p.latitude + "," + p.longitude;
    case kQRKindText:
        return p.text;
    case kQRKindSms:
        return "sms:" + p.smsNumber + ":" + p.smsMessage;
    case kQRKindPhone:
        return "tel:" + p.phone;
    case kQRKindUrl:
        // The comparison ignores case and looks at four letters, so an address that starts with
        // https, in capitals or not, also stays as it is.
        if (p.url.size() >= 4 && strncasecmp(p.url.c_str(), "http", 4) == 0)
            return p.url;
        return "http://" + p.url;
    default:
        return std::string();
    }
}

// On failure `version` and `size` keep their former values.
bool EncodeQRModules(const CDV_QRPayload& payload, int& version, int& size)
{
    const std::optional<qrcodegen::QrCode> code = Encode(payload);
    if (!code)
        return false;
    version = code->getVersion();
    size = code->getSize();
    return true;
}

bool EncodeQRToSvg(const CDV_QRPayload& payload, std::string& svg)
{
    svg.clear();
    const std::optional<qrcodegen::QrCode> code = Encode(payload);
    if (!code)
        return false;
    const int size = code->getSize();
    // The border counts on both sides: a code of 21 modules gives a view box of 29.
    const std::string box = std::to_string(size + 2 * kSvgBorder);
    svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 " +
          box + " " + box + "\" stroke=\"none\">\n\t<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n\t<path d=\"";
    bool first = true;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (code->getModule(x, y)) {
                if (!first)
                    svg += ' ';
                first = false;
                // Each dark module is a closed unit square moved in by the border; module (0, 0)
                // becomes M4,4h1v1h-1z.
                svg += "M" + std::to_string(x + kSvgBorder) + "," + std::to_string(y + kSvgBorder) + "h1v1h-1z";
            }
    svg += "\" fill=\"#000000\"/>\n</svg>\n";
    return true;
}

CDV_VrimObject* UniteModuleSquares(int size, const std::function<bool(int x, int y)>& dark, int border)
{
    ClipperLib::Paths squares;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col)
            if (dark(col, row)) {
                // One Clipper unit per module keeps all corners on whole numbers, so neighbouring
                // squares share their edges exactly and the union leaves no slivers.
                const ClipperLib::cInt left = col + border, top = row + border;
                // All squares run the same way round, so under the non-zero rule their areas add
                // up and never cancel.
                squares.push_back({{left, top}, {left + 1, top}, {left + 1, top + 1}, {left, top + 1}});
            }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(squares, ClipperLib::ptSubject, true);
    ClipperLib::Paths united;
    if (!clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero) ||
        united.empty())
        return nullptr;
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    // Clipper returns outer outlines and holes alike as separate closed paths, and each becomes a
    // subpath of the one shape.
    for (const ClipperLib::Path& path : united) {
        CDV_VrimSubpath* subpath = new CDV_VrimSubpath(0);
        for (size_t i = 0; i < path.size(); ++i) {
            const double px = static_cast<double>(path[i].X), py = static_cast<double>(path[i].Y);
            if (i == 0)
                subpath->MoveTo(px, py);
            else
                subpath->LineTo(px, py);
        }
        subpath->ClosePath();
        subpath->RecomputeBounds();
        shape->GetOwnPathList().AddSubpath(subpath);
    }
    shape->RecomputeBoundsFromPaths();
    return shape;
}

CDV_VrimObject* MakeQRObject(const CDV_QRPayload& payload)
{
    const std::optional<qrcodegen::QrCode> code = Encode(payload);
    if (!code)
        return nullptr;
    CDV_VrimObject* object =
        UniteModuleSquares(code->getSize(), [&](int x, int y) { return code->getModule(x, y); }, 0);
    if (!object)
        return nullptr;
    object->SetName("QR");
    // Done before SetSize so that a width and height that differ, such as 2 by 1, can both take
    // effect.
    object->SetKeepAspectRatio(false, false);
    object->SetSize(payload.width, payload.height);
    return object;
}

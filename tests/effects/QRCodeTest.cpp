// QR payload texts, the encoder's SVG form and the united module outline.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EffectsTestSupport.h"
#include "effects/CDV_ClipperShapes.h"
#include "document/CDV_QRCode.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <fstream>

namespace qr_code_test {

namespace {

// Sets the kind alone and takes numbers outside the known range too, which the unknown-kind checks
// rely on.
CDV_QRPayload Kind(int32_t kind)
{
    CDV_QRPayload p;
    p.kind = kind;
    return p;
}

}  // namespace

TEST(QRCode, SimpleKindsGiveTheirPayloads)
{
    // The member pointer names the text field that a row fills, so one loop can serve kinds that
    // read different fields.
    struct Case { int32_t kind; std::string CDV_QRPayload::*field; const char* value; const char* want; };
    const Case cases[] = {
        {kQRKindUrl, &CDV_QRPayload::url, "example.com", "http://example.com"},
        {kQRKindUrl, &CDV_QRPayload::url, "HTTPS://Example.com", "HTTPS://Example.com"},
        {kQRKindUrl, &CDV_QRPayload::url, "hTtp://a", "hTtp://a"},
        {kQRKindEmail, &CDV_QRPayload::emailAddress, "a@b.c", "mailto:a@b.c"},
        {kQRKindText, &CDV_QRPayload::text, "HELLO WORLD", "HELLO WORLD"},
        {kQRKindPhone, &CDV_QRPayload::phone, "+44 1", "tel:+44 1"},
    };
    for (const Case& c : cases) {
        CDV_QRPayload p = Kind(c.kind);
        p.*c.field = c.value;
        EXPECT_EQ(c.want, BuildQRPayload(p)) << c.value;
    }
    CDV_QRPayload geo = Kind(kQRKindGeo);
    // Coordinates are texts, so their digits reach the payload without any number formatting.
    geo.latitude = "48.8584";
    geo.longitude = "2.2945";
    EXPECT_EQ("geo:48.8584,2.2945", BuildQRPayload(geo));
    CDV_QRPayload sms = Kind(kQRKindSms);
    sms.smsNumber = "123";
    sms.smsMessage = "hi";
    EXPECT_EQ("sms:123:hi", BuildQRPayload(sms));
    // Kinds outside the known range give an empty text rather than an error.
    EXPECT_EQ("", BuildQRPayload(Kind(9)));
    EXPECT_EQ("", BuildQRPayload(Kind(-1)));
    EXPECT_STREQ("Telephone number", QRKindName(kQRKindPhone));
}

TEST(QRCode, CardsCarryEveryPieceAndEscapeSeparators)
{
    CDV_QRPayload biz = Kind(kQRKindBizCard);
    biz.bizCard.firstName = "Ann";
    // Empty fields still write their tags and separators, so the card's layout does not depend on
    // what was filled in.
    EXPECT_EQ("BIZCARD:N:Ann;X:;T:;C:;A:,, ;B:;E:;;", BuildQRPayload(biz));

    CDV_QRPayload me = Kind(kQRKindMeCard);
    // A bare semicolon would end the name field early, so it must come out as a backslash and a
    // semicolon.
    me.meCard.firstName = "A;B";
    me.meCard.lastName = "C";
    EXPECT_EQ("MECARD:N:A\\;B C;TEL:;ADR:,,,,;EMAIL:;URL:;;", BuildQRPayload(me));

    CDV_QRPayload v = Kind(kQRKindVCard);
    v.vCard.address = "1 Road";
    v.vCard.city = "Town";
    const std::string card = BuildQRPayload(v);
    EXPECT_EQ(0u, card.find("BEGIN:VCARD\nVERSION:3.0\nN:;;;\n"));
    // Line breaks inside the label are written as a backslash and an n, and its comma is escaped.
    // The real newline at the end closes the property.
    EXPECT_NE(std::string::npos, card.find("\nLABEL;TYPE=WORK,PREF:1 Road\\nTown\\, \\n\n"));
    EXPECT_NE(std::string::npos, card.find("\nREV:2008-04-24T19:52:43Z\nEND:VCARD"));
    // The card ends on its closing tag, nine characters long, with no newline after it.
    EXPECT_EQ("END:VCARD", card.substr(card.size() - 9));
}

TEST(QRCode, LongPiecesAreCutOnACharacterBoundary)
{
    CDV_QRPayload me = Kind(kQRKindMeCard);
    // "N:" then 254 two-byte characters: byte 511 would fall inside the last one.
    for (int i = 0; i < 300; ++i)
        me.meCard.firstName += "\xC3\xA9";
    const std::string text = BuildQRPayload(me);
    // Skips the seven characters of "MECARD:" and stops at the next tag. The cut also drops the
    // name's closing semicolon, so "TEL:" follows the last letter directly.
    const std::string piece = text.substr(7, text.find("TEL:") - 7);
    // 2 + 254 × 2 = 510 bytes; a 511th would be half a character and leave invalid UTF-8.
    EXPECT_EQ(510u, piece.size());
    EXPECT_EQ("N:", piece.substr(0, 2));
    // The last byte has to be the second half of the letter, not its lead byte \xC3.
    EXPECT_EQ('\xA9', piece.back());
}

TEST(QRCode, HelloWorldIsVersionOneWithViewBox29)
{
    CDV_QRPayload p = Kind(kQRKindText);
    p.text = "HELLO WORLD";
    int version = 0, size = 0;
    ASSERT_TRUE(EncodeQRModules(p, version, size));
    EXPECT_EQ(1, version);
    EXPECT_EQ(21, size);
    std::string svg;
    ASSERT_TRUE(EncodeQRToSvg(p, svg));
    // 21 modules plus a border of four on both sides make 29.
    EXPECT_NE(std::string::npos, svg.find("viewBox=\"0 0 29 29\""));
    EXPECT_NE(std::string::npos, svg.find("<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>"));
    // The top-left finder pattern's first square sits at the border.
    EXPECT_NE(std::string::npos, svg.find("<path d=\"M4,4h1v1h-1z M5,4h1v1h-1z"));
}

TEST(QRCode, ObjectIsExactlyTheRequestedSizeAndNamedQR)
{
    CDV_QRPayload p = Kind(kQRKindText);
    p.text = "HELLO WORLD";
    ASSERT_TRUE(p.SetWidth(2.0));
    ASSERT_TRUE(p.SetHeight(1.5));
    // The refused sizes must not disturb 2.0 and 1.5, which the finished object is measured
    // against.
    EXPECT_FALSE(p.SetWidth(0.0));
    EXPECT_FALSE(p.SetHeight(-1.0));
    std::unique_ptr<CDV_VrimObject> object(MakeQRObject(p));
    ASSERT_TRUE(object);
    double w = 0.0, h = 0.0;
    object->GetSize(&w, &h);
    // Width and height are met independently, so the square symbol is stretched here to 2 by 1.5
    // inches.
    EXPECT_NEAR(2.0, w, 1e-9);
    EXPECT_NEAR(1.5, h, 1e-9);
    EXPECT_STREQ("QR", object->m_strName.GetBuffer());
    // Finder patterns hold rings: light modules inside dark ones become holes, so many outlines.
    EXPECT_GT(object->GetOwnPathList().GetSubpathCount(), 6);
}

TEST(QRCode, PayloadTooLongForVersion40IsRefused)
{
    CDV_QRPayload p = Kind(kQRKindText);
    // The byte 0x01 belongs to neither the numeric nor the alphanumeric set, so the denser modes
    // cannot shorten the data.
    p.text.assign(2953, '\x01');  // byte data: 2,953 bytes fill version 40
    int version = 0, size = 0;
    ASSERT_TRUE(EncodeQRModules(p, version, size));
    EXPECT_EQ(40, version);
    // One byte over the capacity; no larger version exists to fall back on.
    p.text.push_back('\x01');
    EXPECT_FALSE(EncodeQRModules(p, version, size));
    // Starts non-empty so that the check below can tell a cleared text from an untouched one.
    std::string svg = "x";
    EXPECT_FALSE(EncodeQRToSvg(p, svg));
    EXPECT_TRUE(svg.empty());
    EXPECT_EQ(nullptr, MakeQRObject(p));
}

// Draws the object's outline as a bitmap and has the external zbarimg program read it back, so the
// geometry itself is checked and not just the encoder's modules.
TEST(QRCode, PlacedObjectScansBack)
{
    CDV_QRPayload p = Kind(kQRKindText);
    p.text = "HELLO WORLD";
    std::unique_ptr<CDV_VrimObject> object(MakeQRObject(p));
    ASSERT_TRUE(object);
    ClipperShapeParams params;
    ClipperLib::Paths closed, open;
    ASSERT_TRUE(ObjectToClipperPaths(object.get(), closed, open, params));
    // One inch (21 modules) drawn at 210 dots with a four-module quiet zone, even-odd filled.
    double x0 = 0.0, y0 = 0.0;
    object->GetPosition(&x0, &y0);
    // Positions are in inches while the Clipper outline is tested in path units, 96 to the inch.
    const double units = 96.0;
    // 210 dots over 21 modules give 10 dots a module, so the margin of 40 is four modules and the
    // picture is 290 dots wide.
    const int dots = 210, margin = 40, side = dots + 2 * margin;
    vrimtest::TempDir dir;
    const std::string path = dir.File("qr.pbm");
    {
        // The enclosing block closes the stream, which flushes the file before the scanner opens
        // it.
        std::ofstream out(path);
        // Plain PBM header: the format mark, then width and height; a 1 is a black dot.
        out << "P1\n" << side << " " << side << "\n";
        for (int py = 0; py < side; ++py) {
            for (int px = 0; px < side; ++px) {
                // Samples the middle of each dot. Column 40 is the first inside the symbol and
                // lies 0.5 / 210 inch from its left edge, clear of the module borders.
                const double x = (x0 + (px - margin + 0.5) / dots) * units;
                const double y = (y0 + (py - margin + 0.5) / dots) * units;
                out << (PathsContainPoint(x, y, closed) ? '1' : '0');
            }
            out << "\n";
        }
    }
    // The shell starts even where zbarimg is not installed, so a missing tool shows up as empty
    // text in the last check and not as a null pipe.
    FILE* pipe = popen(("zbarimg --quiet --raw '" + path + "' 2>/dev/null").c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    char buffer[128] = {};
    std::string text = fgets(buffer, sizeof(buffer), pipe) ? buffer : "";
    pclose(pipe);
    // fgets keeps the newline that the scanner prints after the text.
    EXPECT_EQ("HELLO WORLD\n", text);
}

}  // namespace qr_code_test

/*
 * Tests the GSD reader on its own, without the document model. A recorder is installed as the
 * reader's set of callbacks and turns each call into a short text line, so a test compares the
 * whole sequence of drawing calls with an expected list. Most inputs are built in memory and go
 * through ReadMemory; the file tests use Read. Until a page size record arrives the page height is
 * 1.0, so in tests without one y comes out as 1 - y.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GsdTestFile.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_FileGraphtecGsdReader.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"

namespace gsd_reader_test {

using gsdtest::GsdBytes;

namespace {

// Writes every callback as a short line ("M x y", "L x y", "C ...", "E", "Z", ...).
struct Recorder
{
    std::vector<std::string> calls;
    // Counts each recorded call, also when keep is false and no line is stored.
    int64_t count = 0;
    // Switched off by the test that makes a huge number of calls, so that it does not store a
    // string for each.
    bool keep = true;
    std::vector<std::u16string> texts;
    // One hex string for each image, covering the bitmap's bytes from the first row on.
    std::vector<std::string> pixels;

    // The attribute lets the compiler check arguments against the format. The indexes are 2 and 3
    // because the hidden this pointer counts as argument 1.
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        ++count;
        if (!keep)
            return;
        // Longer lines are cut at 255 characters, as vsnprintf keeps within the size it is given
        // and ends the string.
        char line[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        calls.emplace_back(line);
    }

    // The lambdas capture nothing, so the recorder reaches them through the user pointer that the
    // reader hands back.
    static Recorder* R(void* u) { return static_cast<Recorder*>(u); }

    // Stores the address of this recorder in the reader, so the recorder has to stay in place and
    // alive for as long as the reader reads.
    void Install(CDV_FileGraphtecGsd& reader)
    {
        reader.m_pUser = this;
        SDV_GsdCallbacks& c = reader.m_Callbacks;
        c.beginObject = [](void* u) { R(u)->Add("B"); };
        c.endOpenPath = [](void* u) { R(u)->Add("E"); };
        c.closePath = [](void* u) { R(u)->Add("Z"); };
        c.fillColor = [](void* u, int64_t v) { R(u)->Add("F %lld", static_cast<long long>(v)); };
        c.strokeColor = [](void* u, int64_t v) { R(u)->Add("S %lld", static_cast<long long>(v)); };
        c.moveTo = [](void* u, double x, double y) { R(u)->Add("M %g %g", x, y); };
        c.lineTo = [](void* u, double x, double y) { R(u)->Add("L %g %g", x, y); };
        c.curveTo = [](void* u, double a, double b, double cc, double d, double e, double f) {
            R(u)->Add("C %g %g %g %g %g %g", a, b, cc, d, e, f);
        };
        c.ellipse = [](void* u, double cx, double cy, double rx, double ry) { R(u)->Add("O %g %g %g %g", cx, cy, rx, ry); };
        c.arc = [](void* u, double cx, double cy, double r, double ry, double a0, double a1, double ratio) {
            R(u)->Add("A %g %g %g %g %g %g %g", cx, cy, r, ry, a0, a1, ratio);
        };
        c.text = [](void* u, const CDV_FileGraphtecGsd_Text& t) {
            R(u)->texts.push_back(t.GetCharacters());
            R(u)->Add("T %s|%s|%g %g", t.m_Text.GetBuffer(), t.m_FontName.GetBuffer(), t.m_Box[2], t.m_Box[3]);
        };
        c.image = [](void* u, const CDV_FileGraphtecGsd_Image& i) {
            const CDV_Image& b = *i.m_pBitmap;
            std::string hex;
            // Runs over full rows, including any padding the bitmap might have. The expected
            // strings therefore also fix the row length: 6 bytes for two pixels of 24 bits.
            for (int64_t k = 0; k < b.GetRowBytes() * b.GetHeight(); ++k)
            {
                char two[4];
                std::snprintf(two, sizeof two, "%02x", b.GetPixelPtr(0, 0)[k]);
                hex += two;
            }
            R(u)->pixels.push_back(hex);
            R(u)->Add("I %lldx%lld@%d %g %g %g %g", static_cast<long long>(b.GetWidth()),
                      static_cast<long long>(b.GetHeight()), b.GetBitsPerPixel(), i.m_dX, i.m_dY, i.m_dWidth,
                      i.m_dHeight);
        };
    }

    // For tests that expect failure or look at the reader's state afterwards. The caller keeps the
    // reader and judges the result.
    bool Run(const std::string& bytes, CDV_FileGraphtecGsd& reader)
    {
        Install(reader);
        return reader.ReadMemory(bytes.data(), bytes.size());
    }

    // Expects the read to succeed and answers the recorded lines. The list is not cleared first,
    // so each run needs a fresh Recorder.
    std::vector<std::string> Run(const std::string& bytes)
    {
        CDV_FileGraphtecGsd reader;
        EXPECT_TRUE(Run(bytes, reader));
        return calls;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(GsdReader, HeaderAloneCallsNothing)
{
    const std::string bytes = GsdBytes().Str();
    ASSERT_EQ(bytes.size(), 128u);
    vrimtest::TempDir dir;
    const std::string file = dir.File("empty.gsd");
    ASSERT_TRUE(vrimtest::WriteBytes(file, bytes));
    Recorder rec;
    CDV_FileGraphtecGsd reader;
    rec.Install(reader);
    EXPECT_TRUE(reader.Read(CDV_Path(file)));
    EXPECT_EQ(reader.m_nStatus, kDV_GsdStatusOk);
    EXPECT_EQ(rec.count, 0);
    ASSERT_EQ(reader.m_ReadStates.size(), 1u);
    // One read state exists even without records, and its page height of 1.0 is the value that y
    // is turned about until a page size is read.
    EXPECT_EQ(reader.m_ReadStates[0]->m_dPageHeight, 1.0);
}

TEST(GsdReader, WrongSignatureOrMissingFileFails)
{
    std::string bytes = GsdBytes().Begin().Str();
    // Byte 8 is the space within the signature. The Begin record behind the header would give a
    // "B" if records were read all the same, so the count of 0 shows that the header is checked
    // first.
    bytes[8] = 'X';
    Recorder rec;
    CDV_FileGraphtecGsd reader;
    EXPECT_FALSE(rec.Run(bytes, reader));
    EXPECT_EQ(reader.m_nStatus, kDV_GsdStatusNotGsd);
    EXPECT_EQ(rec.count, 0);

    vrimtest::TempDir dir;
    CDV_FileGraphtecGsd missing;
    EXPECT_FALSE(missing.Read(CDV_Path(dir.File("none.gsd"))));
    EXPECT_EQ(missing.m_nStatus, kDV_GsdStatusCannotOpen);
}

TEST(GsdReader, ValueTypesDeliverTheirValues)
{
    // Type 0: the count byte is the value; types 1, 2, 3 integers of their widths.
    const Calls calls = Recorder().Run(GsdBytes()
                                           .Int(16, 5, 7)
                                           .Raw({16, 5, 1, 2, 0xFE, 9})
                                           .Raw({16, 5, 2, 1, 0x34, 0x12})
                                           .Ints(16, 5, {-5, 0x0000FF})
                                           .Str());
    // The byte 0xFE reads as 254, without a sign; 0x34, 0x12 reads low byte first as 0x1234 =
    // 4660; the 32-bit value keeps its sign. Where a record holds several values the fill colour
    // takes the first, but the others must be consumed, or the next record would start in the
    // wrong place.
    EXPECT_EQ(calls, (Calls{"F 7", "F 254", "F 4660", "F -5"}));
}

TEST(GsdReader, HighValueTypeLeavesTheCountByte)
{
    // Type 9: the byte after it is the next record's attribute id (16: fill colour of class 5).
    const Calls calls = Recorder().Run(GsdBytes().Raw({0, 7, 9}).Raw({16, 5, 0, 0x22}).Str());
    // The first record is just three bytes. Were a count byte read after type 9, it would swallow
    // the 16 and the fill colour 0x22 = 34 would be lost.
    EXPECT_EQ(calls, (Calls{"F 34"}));
}

TEST(GsdReader, ClassSixteenEndsTheRecords)
{
    // The two bytes {0, 16} end reading without an error: Run still expects success, and the
    // second fill colour is not delivered.
    const Calls calls = Recorder().Run(GsdBytes().Int(16, 5, 1).Raw({0, 16}).Int(16, 5, 2).Str());
    EXPECT_EQ(calls, (Calls{"F 1"}));
}

TEST(GsdReader, PolylineDrawsItsVertexCount)
{
    struct Case
    {
        bool closed;
        const char* last;
    };
    for (const Case& c : {Case{true, "Z"}, Case{false, "E"}})
    {
        GsdBytes b;
        // Three vertices are announced but four follow. The path is closed or ended once, after
        // the third; the fourth still gives a line but no second end. On a page 100 high, y = 10
        // becomes 90.
        b.PageSize(200, 100).Begin().Kind(1).Closed(c.closed).Int(11, 4, 3);
        b.Reals(12, 4, {1, 10}).Reals(12, 4, {2, 20}).Reals(12, 4, {3, 30}).Reals(12, 4, {4, 40});
        EXPECT_EQ(Recorder().Run(b.Str()), (Calls{"B", "L 1 90", "L 2 80", "L 3 70", c.last, "L 4 60"}));
    }
}

TEST(GsdReader, LineEmitsTheWholeListFromTheSecondPoint)
{
    // One point draws nothing. The second draws the list 1-2, and the third draws 1-2-3 from the
    // start again, so the first stretch appears twice. This repetition is what makes long lines
    // costly.
    const Calls calls = Recorder().Run(GsdBytes().Kind(0).Point(1, 1).Point(2, 0).Point(3, -1).Str());
    // Before any document settings y turns about 1.0.
    EXPECT_EQ(calls, (Calls{"M 1 0", "L 2 1", "E", "M 1 0", "L 2 1", "L 3 2", "E"}));
}

TEST(GsdReader, RectangleAndRoundedRectangleDrawTheSameClosedPath)
{
    for (uint8_t kind : {7, 9})
    {
        const Calls calls = Recorder().Run(
            GsdBytes().PageSize(50, 10).Kind(kind).Point(0, 0).Point(4, 0).Point(4, 2).Point(0, 2).Str());
        // All four corners give one path. The height is 10, so y = 0 becomes 10 and y = 2 becomes
        // 8.
        EXPECT_EQ(calls, (Calls{"M 0 10", "L 4 10", "L 4 8", "L 0 8", "Z"})) << int(kind);
    }
}

TEST(GsdReader, ClosedArcCallsEllipse)
{
    // The first point (centre) is turned, the radii are not.
    const Calls plain = Recorder().Run(GsdBytes().PageSize(100, 100).Kind(4).Point(10, 30).Point(5, 0).Closed(true).Str());
    EXPECT_EQ(plain, (Calls{"O 10 70 5 5"}));
    // Attribute 21 scales the second radius only: 5 * 0.5 = 2.5. Without it both radii equal the 5
    // of the second point.
    const Calls ratio = Recorder().Run(
        GsdBytes().PageSize(100, 100).Kind(4).Point(10, 30).Point(5, 0).Reals(21, 4, {0.5}).Closed(true).Str());
    EXPECT_EQ(ratio, (Calls{"O 10 70 5 2.5"}));
}

TEST(GsdReader, OpenArcNeedsTwoAngles)
{
    GsdBytes one;
    one.Kind(4).Point(1, 1).Point(3, 4).Reals(20, 4, {0.5}).Closed(false);
    EXPECT_EQ(Recorder().Run(one.Str()), Calls{});
    GsdBytes two;
    two.Kind(4).Point(1, 1).Point(3, 4).Reals(20, 4, {0.5}).Reals(20, 4, {1.5}).Closed(false);
    // The centre's y is turned, 1 - 1 = 0, while the pair (3, 4) is passed as it stands. The last
    // 1 is the ratio when no record sets it. With a single angle, as above, nothing is drawn.
    EXPECT_EQ(Recorder().Run(two.Str()), (Calls{"A 1 0 3 4 0.5 1.5 1"}));
}

TEST(GsdReader, StrokeColourAndReferencePointsAreBaseAttributes)
{
    CDV_FileGraphtecGsd reader;
    Recorder rec;
    // These records work whatever the kind of shape. Attribute 66 lands in reference point 2, with
    // y turned: 1 - 0.25 = 0.75.
    ASSERT_TRUE(rec.Run(GsdBytes().Kind(0).Ints(4, 4, {0x0000FF}).Reals(66, 4, {7, 0.25}).Str(), reader));
    EXPECT_EQ(rec.calls, (Calls{"S 255"}));
    const CDV_FileGraphtecGsd_Shape& shape = *reader.m_ReadStates[0]->m_pShape;
    EXPECT_EQ(shape.m_RefPoints[2].x, 7.0);
    EXPECT_EQ(shape.m_RefPoints[2].y, 0.75);
}

TEST(GsdReader, SplineDrawsBezierPiecesOnce)
{
    GsdBytes b;
    // Eight is the number of knots to wait for: four control points plus four for a cubic. Seven
    // are added first, which must draw nothing beyond the "B".
    b.PageSize(100, 100).Begin().Kind(5).Int(17, 4, 8);
    // The control points alternate between y = 100 and y = 90, which turn into 0 and 10 on this
    // page.
    for (int i = 0; i < 4; ++i)
        b.Reals(14, 4, {10.0 * i, 100.0 - 10.0 * (i % 2)});
    for (double k : {0, 0, 0, 0, 1, 1, 1})
        b.Reals(18, 4, {k});
    const Calls before = Recorder().Run(b.Str());
    EXPECT_EQ(before, (Calls{"B"}));
    b.Reals(18, 4, {1});
    // The clamped cubic with four control points is one Bézier piece on the same points.
    const Calls calls = Recorder().Run(b.Str());
    EXPECT_EQ(calls, (Calls{"B", "M 0 0", "C 10 10 20 0 30 10", "E"}));
    // A further knot draws nothing again.
    b.Reals(18, 4, {1});
    // Nine knots give the same calls as eight: drawing happens when the announced count is
    // reached, not on each knot after it.
    EXPECT_EQ(Recorder().Run(b.Str()), calls);
}

TEST(GsdReader, TextRecordCarriesTextFontAndBox)
{
    GsdBytes b;
    b.Kind(6).Point(5, 1).Reals(32, 4, {30, 12.7}).Text(34, 4, "Hi").Text(35, 4, "Sans");
    b.Ints(38, 4, {1, 2});
    CDV_FileGraphtecGsd reader;
    Recorder rec;
    ASSERT_TRUE(rec.Run(b.Str(), reader));
    // Text, font and box come in separate records but reach the callback together, in one call.
    EXPECT_EQ(rec.calls, (Calls{"T Hi|Sans|30 12.7"}));
}

TEST(GsdReader, TextBytesDecodeAsUtf8ElseWindows1252)
{
    // Valid UTF-8 is taken as such. The lone byte 0xE9 in the next line is not valid, so it is
    // read as Windows-1252 and gives the same letter. 0x80 and 0x9F tell that code page from
    // Latin-1, where they are control characters. The four-byte sequence becomes two UTF-16 units.
    EXPECT_EQ(DecodeGsdText("Caf\xC3\xA9"), u"Caf\u00E9");
    EXPECT_EQ(DecodeGsdText("Caf\xE9"), u"Caf\u00E9");
    EXPECT_EQ(DecodeGsdText("\x80 \x9F"), u"\u20AC \u0178");
    EXPECT_EQ(DecodeGsdText("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(DecodeGsdText("\xC0\xAF"), u"\u00C0\u00AF");  // overlong: not UTF-8
}

TEST(GsdReader, ImageReadsBgrRowsPaddedToFourBytes)
{
    GsdBytes b;
    b.PageSize(100, 254).Kind(8).Point(25.4, 0).Reals(48, 4, {20, 10});
    b.Int(50, 4, 0).I32(2).I32(2).I32(24).U16(0);
    b.Raw({1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0});
    b.Int(53, 4, 0).Int(16, 5, 3);
    Recorder rec;
    // The position is given in inches: 25.4 / 25.4 = 1 and 254 / 25.4 = 10. The size stays as the
    // file has it, 20 by 10. "F 3" shows that reading went on at the right byte after the pixels.
    EXPECT_EQ(rec.Run(b.Str()), (Calls{"I 2x2@24 1 10 20 10", "F 3"}));
    ASSERT_EQ(rec.pixels.size(), 1u);
    // Each triple is turned round from blue-green-red, 1 2 3 to 03 02 01. Rows keep their order,
    // and the two padding bytes of each are gone.
    EXPECT_EQ(rec.pixels[0], "0302010605040908070c0b0a");
}

TEST(GsdReader, ImageOfThirtyTwoBitsDropsAlpha)
{
    GsdBytes b;
    // At 32 bits a pixel fills four bytes by itself, so no padding follows. The result has three
    // bytes a pixel.
    b.Kind(8).Int(50, 4, 0).I32(1).I32(1).I32(32).U16(0).Raw({1, 2, 3, 0xFF});
    Recorder rec;
    EXPECT_EQ(rec.Run(b.Str()).size(), 1u);
    ASSERT_EQ(rec.pixels.size(), 1u);
    EXPECT_EQ(rec.pixels[0], "030201");
}

TEST(GsdReader, ImageOfOtherDepthIsSkippedAndParsingGoesOn)
{
    GsdBytes b;
    // Three pixels of 8 bits pad to 4 bytes a row, 8 bytes for two rows. Exactly these must be
    // skipped, or the fill colour after them would not be found.
    b.Kind(8).Int(50, 4, 0).I32(3).I32(2).I32(8).U16(0).Raw({1, 2, 3, 0, 4, 5, 6, 0});
    b.Int(53, 4, 0).Int(16, 5, 9);
    EXPECT_EQ(Recorder().Run(b.Str()), (Calls{"F 9"}));
}

TEST(GsdReader, ForgedImageSizesEndTheRecords)
{
    // Negative, zero and largest width. With the largest, width * height * 3 is about 1.4e19,
    // beyond even a signed 64-bit integer, so the sizes have to be checked before they are
    // multiplied. The records end there without an error, and the fill colour is not read.
    for (int32_t w : {-1, 0, 0x7FFFFFFF})
    {
        GsdBytes b;
        b.Kind(8).Int(50, 4, 0).I32(w).I32(0x7FFFFFFF).I32(24).U16(0).Int(16, 5, 9);
        EXPECT_EQ(Recorder().Run(b.Str()), Calls{}) << w;
    }
}

TEST(GsdReader, TooMuchDrawingStopsAsTooComplex)
{
    // A line of n points draws n(n+1)/2 - 1 points in all; 2100 points pass the cap.
    GsdBytes b;
    b.Kind(0);
    for (int i = 0; i < 2100; ++i)
        b.Point(i, 0);
    Recorder rec;
    rec.keep = false;
    CDV_FileGraphtecGsd reader;
    EXPECT_FALSE(rec.Run(b.Str(), reader));
    EXPECT_EQ(reader.m_nStatus, kDV_GsdStatusTooComplex);
    EXPECT_TRUE(reader.IsStopped());
    // Each drawing of the list is n points and one end: it stops before the last points.
    EXPECT_LT(rec.count, kDV_GsdMaxEmittedPoints + 2100);
    // The count may miss the cap by less than one drawing of the list on either side, as ends are
    // counted along with points.
    EXPECT_GT(rec.count, kDV_GsdMaxEmittedPoints - 2100);
}

}  // namespace gsd_reader_test

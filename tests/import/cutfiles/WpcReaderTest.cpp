/*
 * Feeds the WPC reader files built in memory and compares the callbacks it makes, as text, with
 * the expected list. Log supplies the callbacks, and the test supplies the reader, so that error
 * code, header, class table and object list can still be examined after the run. Callbacks are
 * made while reading goes on: a file that fails halfway has already reported what came before, and
 * several tests pin down exactly how far that goes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "WpcTestFile.h"
#include "import/CDV_WpcReader.h"
#include "image/CDV_Image.h"

namespace wpc_reader_test {

using wpctest::WpcBytes;

namespace {

struct Log
{
    std::vector<std::string> calls;
    // Pixel dumps are kept apart from the calls, whose lines are cut at the size of the buffer in
    // Add.
    std::vector<std::string> pixels;
    int64_t imageWidth = 0, imageHeight = 0;

    void Add(const char* f, double a = 0, double b = 0, double c = 0, double d = 0)
    {
        char line[160];
        std::snprintf(line, sizeof line, f, a, b, c, d);
        calls.emplace_back(line);
    }
    static Log* L(void* u) { return static_cast<Log*>(u); }

    // Returns the reader's result without checking it, because many tests expect failure. The
    // reader keeps a pointer to this Log, so the Log must live as long as reading lasts; a
    // temporary is enough where just the error code is looked at afterwards.
    bool Run(const std::string& bytes, CDV_WpcReader& reader)
    {
        reader.m_pUser = this;
        CDV_WpcCallbacks& c = reader.m_Callbacks;
        c.BeginGroup = [](void* u) { L(u)->Add("group"); };
        c.EndGroup = [](void* u) { L(u)->Add("end group"); };
        c.BeginShape = [](void* u) { L(u)->Add("shape"); };
        c.EndShape = [](void* u) { L(u)->Add("end shape"); };
        c.SetStroke = [](void* u, int64_t a, int64_t b, int64_t cc) { L(u)->Add("stroke %g %g %g", a, b, cc); };
        c.SetFill = [](void* u, int64_t m, int64_t col) { L(u)->Add("fill %g %g", m, col); };
        c.SetImageFill = [](void* u, const CDV_Image& image, int64_t v) {
            std::string hex;
            // Walks all rows from the first pixel in one go, so it relies on the rows lying one
            // after another in memory, and would show any row padding as extra bytes.
            for (int64_t k = 0; k < image.GetRowBytes() * image.GetHeight(); ++k)
            {
                char two[4];
                std::snprintf(two, sizeof two, "%02x", image.GetPixelPtr(0, 0)[k]);
                hex += two;
            }
            L(u)->pixels.push_back(hex);
            L(u)->Add("image fill %gx%g %g", image.GetWidth(), image.GetHeight(), v);
        };
        c.MoveTo = [](void* u, double x, double y) { L(u)->Add("M %g %g", x, y); };
        c.LineTo = [](void* u, double x, double y) { L(u)->Add("L %g %g", x, y); };
        c.CurveTo = [](void* u, double a, double b, double, double, double e, double f) { L(u)->Add("C %g %g .. %g %g", a, b, e, f); };
        // Logs the centre and direction but not the end point, so a wrong end would not show in
        // the list.
        c.ArcTo = [](void* u, double cx, double cy, double dir, double, double x, double y) { L(u)->Add("A %g %g %g", cx, cy, dir), (void)x, (void)y; };
        c.AddCircle = [](void* u, const SDV_WpcFrame& f) { L(u)->Add("circle %g %g %g %g", f.left, f.top, f.right, f.bottom); };
        c.AddEllipse = [](void* u, const SDV_WpcFrame& f) { L(u)->Add("ellipse %g %g %g %g", f.left, f.top, f.right, f.bottom); };
        c.AddDrillPoint = [](void* u, const SDV_WpcFrame& f) { L(u)->Add("drill %g %g %g %g", f.left, f.top, f.right, f.bottom); };
        c.AddImage = [](void* u, const CDV_Image& image, const SDV_WpcFrame& f) {
            L(u)->imageWidth = image.GetWidth();
            L(u)->imageHeight = image.GetHeight();
            L(u)->Add("image %g %g %g %g", f.left, f.top, f.right, f.bottom);
        };
        c.AddText = [](void* u, const std::vector<SDV_WpcTextRun>& runs) { L(u)->Add("text %g", static_cast<double>(runs.size())); };
        return reader.OpenMemory(bytes.data(), bytes.size());
    }
};

using Calls = std::vector<std::string>;

const std::vector<double> kMoveLineLine = {0, 0, 1, 0, 1, 1};

}  // namespace

TEST(WpcReader, ClassesAreReferencedByTheirRecordedIndex)
{
    WpcBytes b;
    b.Headers(4);
    b.NewClass("EPath").Path({0, 1}, 2, {0, 0, 1, 0});
    b.NewClass("ECircle").Round(0, 0, 2, 1);
    b.Ref(1).Path({0}, 1, {5, 5});
    b.Ref(3).Round(1, 1, 2, 2);
    b.Trailer();
    Log log;
    CDV_WpcReader reader;
    ASSERT_TRUE(log.Run(b.bytes, reader));
    EXPECT_EQ(reader.m_nFormat, 7);
    EXPECT_EQ(reader.m_Header.m_dValue3, 2.5);
    EXPECT_STREQ(reader.m_Header.m_Text2.GetBuffer(), "c");
    // Class indices are not consecutive: with one path object between the two classes, EPath is 1
    // and ECircle is 3, and looking up 2 gives 0. The Ref calls above depend on these numbers.
    EXPECT_EQ(reader.FindClass(1), kDV_WpcPath);
    EXPECT_EQ(reader.FindClass(3), kDV_WpcCircle);
    EXPECT_EQ(reader.FindClass(2), 0);
    EXPECT_EQ(reader.m_Objects.size(), 4u);
    // A path reports its outline first and its stroke and fill after "end shape"; a circle is a
    // single call.
    EXPECT_EQ(log.calls, (Calls{"shape", "M 0 0", "L 1 0", "end shape", "stroke 11 12 13", "fill 0 0", "circle 0 0 2 1",
                                "shape", "M 5 5", "end shape", "stroke 11 12 13", "fill 0 0", "circle 1 1 2 2"}));
}

TEST(WpcReader, UnrecordedIndexAtTopLevelFails)
{
    WpcBytes b;
    // Index 2 belongs to no class. At the top level this ends the reading with an error, while
    // inside a picture such a child is skipped.
    b.Headers(2).NewClass("EPath").Path({0}, 1, {0, 0}).Ref(2).Path({0}, 1, {0, 0}).Trailer();
    Log log;
    CDV_WpcReader reader;
    EXPECT_FALSE(log.Run(b.bytes, reader));
    EXPECT_EQ(reader.m_nError, kDV_WpcErrorBadData);
    EXPECT_EQ(log.calls.size(), 5u);  // the first path was read
}

TEST(WpcReader, PointBudgetLimitsTheElements)
{
    {
        WpcBytes b;
        b.Headers(1).NewClass("EPath").Path({0, 1, 1}, 3, kMoveLineLine).Trailer();
        Log log;
        CDV_WpcReader reader;
        EXPECT_TRUE(log.Run(b.bytes, reader));
        // Compares the outline alone; stroke and fill follow it in the list.
        EXPECT_EQ(Calls(log.calls.begin(), log.calls.begin() + 5), (Calls{"shape", "M 0 0", "L 1 0", "L 1 1", "end shape"}));
    }
    {
        WpcBytes b;
        // The budget of 2 covers the move and the first line. No coordinates are written for the
        // third element, so the budget has to be checked before they are read.
        b.Headers(1).NewClass("EPath").Path({0, 1, 1}, 2, {0, 0, 1, 0}).Trailer();
        Log log;
        CDV_WpcReader reader;
        EXPECT_FALSE(log.Run(b.bytes, reader));
        EXPECT_EQ(reader.m_nError, kDV_WpcErrorPointBudget);
        // There is no "end shape" after the failure, so whoever receives the callbacks must cope
        // with a shape left open.
        EXPECT_EQ(log.calls, (Calls{"shape", "M 0 0", "L 1 0"}));
    }
}

TEST(WpcReader, UnknownElementTypeFails)
{
    WpcBytes b;
    // The budget of 9 is ample, which leaves the unknown type 7 as the cause of the failure.
    b.Headers(1).NewClass("EPath").Path({0, 7}, 9, {0, 0}).Trailer();
    Log log;
    CDV_WpcReader reader;
    EXPECT_FALSE(log.Run(b.bytes, reader));
    EXPECT_EQ(reader.m_nError, kDV_WpcErrorElementType);
}

TEST(WpcReader, BitmapFillIsDecodedRedFirst)
{
    WpcBytes b;
    b.Headers(1).NewClass("EPath");
    // The record is spelled out because a bitmap fill sits in the middle of it. The true passed to
    // StyleFields goes with the BitmapFill that follows; where no bitmap is written, false is
    // passed.
    b.Frame(0, 0, 1, 1).I32(0).StyleFields(5, 0x0000FF, true).BitmapFill(2, 1, {1, 2, 3, 4, 5, 6}).Ints(23);
    b.I32(1).I32(0).I32(1).F64(3).F64(4).Trailer();
    Log log;
    CDV_WpcReader reader;
    ASSERT_TRUE(log.Run(b.bytes, reader));
    EXPECT_EQ(log.calls, (Calls{"shape", "M 3 4", "end shape", "stroke 11 12 13", "fill 5 255", "image fill 2x1 77"}));
    ASSERT_EQ(log.pixels.size(), 1u);
    // The first and third byte of each pixel change places: 1 2 3 becomes 03 02 01, and 4 5 6
    // becomes 06 05 04.
    EXPECT_EQ(log.pixels[0], "030201060504");
}

TEST(WpcReader, PictureSkipsAChildOfAnUnrecordedClass)
{
    WpcBytes b;
    // The head announces three children. The unrecorded one uses up a place in that count but adds
    // no object, so two remain, and the drill point must be read directly after its index.
    b.Headers(1).NewClass("EPicture").PictureHead(3);
    b.NewClass("ECircle").Round(0, 0, 1, 1);
    b.Ref(9);  // nothing is read for it
    b.NewClass("CPointDrille").Frame(1, 2, 3, 4).Ints(5);
    b.PictureTail().Trailer();
    Log log;
    CDV_WpcReader reader;
    ASSERT_TRUE(log.Run(b.bytes, reader));
    EXPECT_EQ(log.calls, (Calls{"group", "circle 0 0 1 1", "drill 1 2 3 4", "end group"}));
    ASSERT_EQ(reader.m_Objects.size(), 1u);
    EXPECT_EQ(reader.m_Objects[0]->m_Children.size(), 2u);
}

TEST(WpcReader, PackedBitmapGivesABlankImageOfItsSize)
{
    WpcBytes b;
    b.Headers(1).NewClass("EBitmap");
    // The 1 near the end marks the pixels as packed, so a length of 4 and four bytes follow
    // instead of the 3 x 2 pixels. The frame comes after them, so the expected "0 0 1 1" shows
    // that they were stepped over by their length.
    b.U8(0).Ints(2).StrU8("").U8(0).Ints(23).I32(24).I32(3).I32(2).Ints(7).I32(1).Ints(2);
    b.I32(4).U8(9).U8(9).U8(9).U8(9).Ints(2).Frame(0, 0, 1, 1).Trailer();
    Log log;
    CDV_WpcReader reader;
    ASSERT_TRUE(log.Run(b.bytes, reader));
    EXPECT_EQ(log.calls, (Calls{"image 0 0 1 1"}));
    EXPECT_EQ(log.imageWidth, 3);
    EXPECT_EQ(log.imageHeight, 2);
}

TEST(WpcReader, RealsNotFiniteOrBeyondAnyDrawingFailTheRecordBeforeItsCallback)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto arc = [](double endX) {
        WpcBytes b;
        b.Headers(1).NewClass("EPath").Path({0, 3}, 4, {0, 0, 1, 0, 0, 0, endX, 0}).Trailer();
        return b.bytes;
    };
    auto circle = [](double right) {
        WpcBytes b;
        b.Headers(1).NewClass("ECircle").Round(0, 0, right, 1).Trailer();
        return b.bytes;
    };
    auto header = [&](double value) {
        std::string bytes = circle(1);
        // Copied bytewise because offset 18 need not be aligned for a double.
        std::memcpy(&bytes[18], &value, 8);  // the document header's first real
        return bytes;
    };
    struct Case
    {
        const char* what;
        std::string bytes;
        bool ok;
        Calls calls;
    };
    // The limit is inclusive: 1e6 passes, while -1e7 fails although it is finite. A bad arc leaves
    // "shape" and its move in the list, because elements are reported one at a time; a bad circle
    // or header leaves nothing.
    const Case cases[] = {
        {"arc end NaN", arc(nan), false, {"shape", "M 0 0"}},
        {"arc end -infinity", arc(-inf), false, {"shape", "M 0 0"}},
        {"arc end 1e300", arc(1e300), false, {"shape", "M 0 0"}},
        {"arc end at the limit", arc(1e6), true, {"shape", "M 0 0", "A 1 0 0", "end shape", "stroke 11 12 13", "fill 0 0"}},
        {"circle frame NaN", circle(nan), false, {}},
        {"circle frame -1e7", circle(-1e7), false, {}},
        {"header infinity", header(inf), false, {}},
    };
    for (const Case& c : cases)
    {
        // A new Log and reader for each case keep calls and errors from carrying over.
        Log log;
        CDV_WpcReader reader;
        EXPECT_EQ(log.Run(c.bytes, reader), c.ok) << c.what;
        EXPECT_EQ(reader.m_nError, c.ok ? kDV_WpcErrorNone : kDV_WpcErrorBadNumber) << c.what;
        EXPECT_EQ(log.calls, c.calls) << c.what;
    }
}

TEST(WpcReader, ForgedCountsAndDeepNestingFailFast)
{
    {
        WpcBytes b;
        // Just the trailer follows a count of 0x7FFFFFFF, so the count must be rejected as bad
        // data against what the file can hold.
        b.Headers(1).NewClass("EPath").Frame(0, 0, 1, 1).I32(0).StyleFields(0, 0, false).Ints(23).I32(0x7FFFFFFF).Trailer();
        CDV_WpcReader reader;
        EXPECT_FALSE(Log().Run(b.bytes, reader));
        EXPECT_EQ(reader.m_nError, kDV_WpcErrorBadData);
    }
    {
        WpcBytes b;
        b.Headers(1).NewClass("EPicture").PictureHead(1);
        // Makes 41 open pictures in all and then ends the file. The error must be the one for
        // complexity, so the depth limit has to take effect before the data runs out.
        for (int i = 0; i < 40; ++i)
            b.Ref(1).PictureHead(1);
        CDV_WpcReader reader;
        EXPECT_FALSE(Log().Run(b.bytes, reader));
        EXPECT_EQ(reader.m_nError, kDV_WpcErrorTooComplex);
    }
    {
        WpcBytes b;
        b.Headers(1).NewClass("EBitmap");
        // 100000 x 100000 pixels of 3 bytes would be 30,000,000,000 bytes, more than 32 bits can
        // count, and no pixel follows. The size has to be refused before it is relied on.
        b.U8(0).Ints(2).StrU8("").U8(0).Ints(23).I32(24).I32(100000).I32(100000).Ints(7).I32(0).Ints(2);
        CDV_WpcReader reader;
        EXPECT_FALSE(Log().Run(b.bytes, reader));
        EXPECT_EQ(reader.m_nError, kDV_WpcErrorBadData);
    }
}

}  // namespace wpc_reader_test

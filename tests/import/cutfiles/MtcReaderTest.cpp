/*
 * Checks the MTC reader against files that MtcBytes builds in memory, and the read context against
 * files on disk. Log hooks itself into the reader's callbacks and turns the calls into short
 * strings, so one list comparison covers names, coordinates and order together. The test at the
 * end watches the page count, the error code and the number of open descriptors instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "MtcTestFile.h"
#include "import/CDV_MtcReader.h"

namespace mtc_reader_test {

using mtctest::MtcBytes;

namespace {

struct Log
{
    std::vector<std::string> calls;
    // Formats with %g, so integer callback arguments have to arrive here as doubles; arguments the
    // format does not use are ignored. %g keeps six significant digits: colour 65280 prints whole,
    // while 16777215 would become 1.67772e+07.
    void Add(const char* f, double a = 0, double b = 0)
    {
        char line[160];
        std::snprintf(line, sizeof line, f, a, b);
        calls.emplace_back(line);
    }
    // The callbacks capture nothing, so they reach their Log through the user pointer that Run
    // sets before reading.
    static Log* L(void* u) { return static_cast<Log*>(u); }

    // Fails the test unless the reader reports success, which is expected even for the files with
    // impossible counts below. Calls are appended and not cleared, so each test starts from a
    // fresh Log.
    std::vector<std::string> Run(const std::string& bytes, int64_t page = 0)
    {
        CDV_MtcReader reader;
        reader.m_pUser = this;
        CDV_MtcCallbacks& c = reader.m_Callbacks;
        c.BeginLayer = [](void* u, const char* name, int flags) {
            // A null name is logged apart from an empty one, because a layer around version 1
            // shapes has no name. Bit 0 of the flags means hidden.
            L(u)->calls.push_back(std::string("layer ") + (name ? name : "(none)") + (flags & 1 ? " hidden" : ""));
        };
        c.EndLayer = [](void* u) { L(u)->Add("end layer"); };
        c.BeginShape = [](void* u, const char* name) { L(u)->calls.push_back(std::string("shape ") + name); };
        c.EndSubpath = [](void* u, int closed) { L(u)->Add("E %g", closed); };
        c.SetSize = [](void* u, double w, double h) { L(u)->Add("size %g %g", w, h); };
        c.SetPosition = [](void* u, double x, double y) { L(u)->Add("pos %g %g", x, y); };
        c.Rotate = [](void* u, double a) { L(u)->Add("rotate %g", a); };
        c.MoveTo = [](void* u, double x, double y) { L(u)->Add("M %g %g", x, y); };
        c.LineTo = [](void* u, double x, double y) { L(u)->Add("L %g %g", x, y); };
        c.CurveTo = [](void* u, double, double, double, double, double x, double y) { L(u)->Add("C .. %g %g", x, y); };
        c.SetFillRgb = [](void* u, int64_t, int64_t color) { L(u)->Add("fill %g", static_cast<double>(color)); };
        // Reads d[0] whatever n is, so the reader must not make this call with an empty dash
        // array.
        c.SetDash = [](void* u, const double* d, int n) { L(u)->Add("dash %g first %g", n, d[0]); };
        EXPECT_TRUE(reader.ReadPageMemory(bytes.data(), bytes.size(), page));
        return calls;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(MtcReader, PageCountByVersionAndLimit)
{
    struct Case
    {
        int version;
        int64_t pages;
        int expected;
    };
    // Header writes no page count for version 2, yet the answer is 1. From version 4 on the stored
    // count is used: 100 is still accepted, while 101 and -2 give 0 and are not clamped.
    for (const Case& c : {Case{2, 0, 1}, Case{4, 3, 3}, Case{4, 100, 100}, Case{4, 101, 0}, Case{4, -2, 0}, Case{6, 2, 2}})
    {
        MtcBytes b;
        b.Header(c.version, c.pages);
        CDV_MtcReader reader;
        EXPECT_EQ(reader.ReadPageCountMemory(b.bytes.data(), b.bytes.size()), c.expected) << c.version << " " << c.pages;
    }
    MtcBytes wrong;
    wrong.Header(4, 3);
    wrong.bytes[1] = 'X';
    CDV_MtcReader reader;
    EXPECT_EQ(reader.ReadPageCountMemory(wrong.bytes.data(), wrong.bytes.size()), 0);
}

TEST(MtcReader, DefaultLayerHasNoGroupAndOtherCasesDo)
{
    MtcBytes b;
    b.Header(4, 1).Page(3);
    // The name match is case-sensitive: "Default Layer" reports its shape without a layer, while
    // "default layer" gets one. "Empty" has no shapes and leaves no trace in the calls.
    b.Layer("Default Layer", 1).Square("A", 0, 0);
    b.Layer("default layer", 1, false).Square("B", 0, 0);
    b.Layer("Empty", 0);
    EXPECT_EQ(Log().Run(b.bytes),
              (Calls{"shape A", "fill 255", "M 0 0", "L 1 0", "L 1 1", "L 0 1", "E 1", "layer default layer hidden",
                     "shape B", "fill 255", "M 0 0", "L 1 0", "L 1 1", "L 0 1", "E 1", "end layer"}));
}

TEST(MtcReader, FiguresCloseByTheirLastPointType)
{
    MtcBytes b;
    b.Header(4, 1).Page(1).Layer("L", 2);
    // A Bézier figure whose third point carries 0x80, then an open figure; types 2 and 0x80
    // consume no points.
    b.Shape("S", {0, 3, 3, 0x83, 2, 0x80, 0, 1}, {0, 0, 1, 1, 2, 2, 3, 3, 5, 5, 6, 6});
    // The Bézier point's closing type would lie past the array: the figure stays open (its third
    // point is read from the bytes that follow, here the texture block's rotate 0 and scale 1).
    b.Shape("T", {0, 3, 3}, {0, 0, 1, 1, 2, 2});
    // T is written last, so no later shape depends on where reading stops after its borrowed
    // point.
    EXPECT_EQ(Log().Run(b.bytes), (Calls{"layer L", "shape S", "fill 0", "M 0 0", "C .. 3 3", "E 1", "M 5 5", "L 6 6",
                                         "E 0", "shape T", "fill 0", "M 0 0", "C .. 0 1", "E 0", "end layer"}));
}

TEST(MtcReader, OnlyTheWantedPageReportsShapes)
{
    MtcBytes b;
    b.Header(4, 3);
    // Page 1 can be found only by walking through page 0. The layers of pages 0 and 2 are still
    // reported, but as empty pairs without their shapes.
    for (int page = 0; page < 3; ++page)
        b.Page(1).Layer("P" + std::to_string(page), 1).Square("S" + std::to_string(page), 0, 0);
    const Calls calls = Log().Run(b.bytes, 1);
    EXPECT_EQ(calls, (Calls{"layer P0", "end layer", "layer P1", "shape S1", "fill 255", "M 0 0", "L 1 0", "L 1 1",
                            "L 0 1", "E 1", "end layer", "layer P2", "end layer"}));
}

TEST(MtcReader, DashBlockOfVersionSix)
{
    MtcBytes b;
    // The version 6 header also holds an embedded file, which the reader has to step over before
    // it reaches the page.
    b.Header(6, 1).Page(1).Layer("Default Layer", 2);
    b.Shape("A", {0, 1}, {0, 0, 1, 0}, 0, {0.25f, 0.5f});
    b.Shape("B", {0, 1}, {0, 0, 1, 0}, 0, {}, 50);  // 50 lengths: none read, nothing called
    const Calls calls = Log().Run(b.bytes);
    EXPECT_EQ(calls, (Calls{"shape A", "fill 0", "M 0 0", "L 1 0", "E 0", "dash 2 first 0.25", "shape B", "fill 0",
                            "M 0 0", "L 1 0", "E 0"}));
}

TEST(MtcReader, ForgedCountsEndTheWalk)
{
    MtcBytes b;
    // The shape count is far beyond what the file can hold, so not even the layer is reported,
    // although one good square follows.
    b.Header(4, 1).Page(1).Layer("L", 0x7FFFFFFF).Square("A", 0, 0);
    EXPECT_EQ(Log().Run(b.bytes), Calls{});
    MtcBytes c;
    // Writes a shape by hand up to its count of point types, which is impossible. The shape is
    // begun and filled, then closed as open with no points, and the layer still gets its end call.
    c.Header(4, 1).Page(1).Layer("L", 1).Short("S").I32(0).I32(0).I32(0).I32(0).I32(0).I32(0x7FFFFFFF);
    EXPECT_EQ(Log().Run(c.bytes), (Calls{"layer L", "shape S", "fill 0", "E 0", "end layer"}));
}

TEST(MtcReader, VersionOneObjectPlacesItsOnlyShape)
{
    MtcBytes b;
    b.Header(1, 0);
    b.I32(2);  // objects
    // One shape: no layer; position and size follow it.
    b.U8(0).U8(0).F32(1).F32(2).F32(3).F32(4).Zeros(40).I32(1);
    // Version 1 shapes carry no name, so an empty one is logged. Type 0x81 is a line (1) with the
    // closing bit 0x80, hence "L 1 1" followed by "E 1".
    b.I32(0x00FF00).I32(0).I32(0).I32(2).U8(0).U8(0x81).F32(0).F32(0).F32(1).F32(1);
    // Two shapes: an unnamed layer around them.
    b.U8(0).U8(0).F32(5).F32(6).F32(7).F32(8).Zeros(40).I32(2);
    for (int i = 0; i < 2; ++i)
        b.I32(0).I32(0).I32(0).I32(1).U8(0).F32(0).F32(0);
    // Position and size precede the shapes in the file but are reported after them, and inside the
    // layer where there is one.
    EXPECT_EQ(Log().Run(b.bytes), (Calls{"shape ", "fill 65280", "M 0 0", "L 1 1", "E 1", "pos 1 2", "size 3 4",
                                         "layer (none)", "shape ", "fill 0", "M 0 0", "E 0", "shape ", "fill 0",
                                         "M 0 0", "E 0", "pos 5 6", "size 7 8", "end layer"}));
}

}  // namespace mtc_reader_test

#include <filesystem>

#include "import/CDV_VrimMtcReadContext.h"
#include "support/TestSupport.h"

namespace mtc_read_context_test {

// The iterator's own descriptor may be counted too, but it is so in every call, so two results can
// be compared. Needs the /proc file system.
size_t OpenDescriptors()
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

TEST(MtcReadContext, MissingFileGivesNoPagesAndErrorTwoAndFilesCloseOnEveryPath)
{
    vrimtest::TempDir dir;
    CDV_VrimMtcReadContext context;
    EXPECT_EQ(context.m_pImporter, nullptr);
    EXPECT_EQ(context.GetPageCount(CDV_Path(dir.File("missing.mtc").c_str())), 0);
    EXPECT_EQ(context.m_nError, kDV_MtcErrorCannotOpen);
    EXPECT_FALSE(context.ReadPages(CDV_Path(dir.File("missing.mtc").c_str()), 0));
    EXPECT_EQ(context.m_nError, kDV_MtcErrorCannotOpen);

    struct Case
    {
        int64_t pages;
        int expected;
    };
    // Taken before the files are written, so WriteBytes has to close its file as well for the
    // counts to match.
    const size_t before = OpenDescriptors();
    // A count of 0 alone does not mean failure: 101 pages give 0 with no error, a missing file
    // gives 0 with one. The context is reused, so the error left by the failed ReadPages must be
    // reset.
    for (const Case& c : {Case{3, 3}, Case{101, 0}})
    {
        mtctest::MtcBytes b;
        b.Header(4, c.pages);
        const std::string file = dir.File("p" + std::to_string(c.pages) + ".mtc");
        ASSERT_TRUE(vrimtest::WriteBytes(file, b.bytes));
        EXPECT_EQ(context.GetPageCount(CDV_Path(file.c_str())), c.expected) << c.pages;
        EXPECT_EQ(context.m_nError, kDV_MtcErrorNone) << c.pages;
        EXPECT_EQ(OpenDescriptors(), before) << c.pages;
    }
}

}  // namespace mtc_read_context_test

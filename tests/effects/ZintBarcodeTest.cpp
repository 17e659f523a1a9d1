// Linear bar codes: zint's verdicts, the bar shapes and a scanner reading them back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EffectsTestSupport.h"
#include "support/TestSupport.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/CDV_ZintBarcode.h"

namespace zint_barcode_test {

using namespace effectstest;

namespace {

// Follows a linear bar code from request to picture. Request fills in the symbology and text and
// leaves the other fields at their defaults, so the sizes expected below rest on those defaults.
// MakeBarcodeObject turns a request into a group of bars, WriteBitmap rasterises that group and
// Scan has the external zbarimg read it, so the text put in can be compared with the text read
// out. The refusal, file output and merge tests call the encoder or the merge function directly
// and need no scanner.
CDV_ZintBarcodeRequest Request(int32_t symbology, const char* data)
{
    CDV_ZintBarcodeRequest r;
    r.symbology = symbology;
    r.data = data;
    return r;
}

// The group's bars drawn black on white at 200 dots per inch with a quarter-inch margin, as PBM.
void WriteBitmap(CDV_VrimObject* group, const std::string& path)
{
    constexpr double kDpi = 200.0, kMargin = 0.25;
    double gx = 0.0, gy = 0.0, gw = 0.0, gh = 0.0;
    group->GetPosition(&gx, &gy);
    group->GetSize(&gw, &gh);
    // The casts cut off any part pixel. A group of 1.5 by 0.5 inches gives about (1.5 + 0.5) * 200
    // = 400 by 200 pixels; the white margin doubles as the quiet zone a scanner needs.
    const int width = static_cast<int>((gw + 2 * kMargin) * kDpi), height = static_cast<int>((gh + 2 * kMargin) * kDpi);
    std::vector<char> pixels(static_cast<size_t>(width) * height, '0');
    for (int64_t i = 0; i < group->GetChildCount(); ++i) {
        double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
        group->GetChild(i)->GetPosition(&x, &y);
        group->GetChild(i)->GetSize(&w, &h);
        // Both edges are rounded from their own position instead of rounding a width, so touching
        // bars share an edge and errors do not add up. A bar 0.013 inch from the group's left and
        // 0.01 wide runs from 53.1 to 55.1, hence pixels 53 and 54.
        const int x0 = static_cast<int>((x - gx + kMargin) * kDpi + 0.5), x1 = static_cast<int>((x + w - gx + kMargin) * kDpi + 0.5);
        const int y0 = static_cast<int>((y - gy + kMargin) * kDpi + 0.5), y1 = static_cast<int>((y + h - gy + kMargin) * kDpi + 0.5);
        // The clip covers the right and lower ends only, so no child may start further than the
        // margin to the left of or above the group.
        for (int py = y0; py < y1 && py < height; ++py)
            for (int px = x0; px < x1 && px < width; ++px)
                pixels[static_cast<size_t>(py) * width + px] = '1';
    }
    std::ofstream out(path);
    out << "P1\n" << width << " " << height << "\n";
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px)
            out << pixels[static_cast<size_t>(py) * width + px];
        out << "\n";
    }
}

std::string Scan(const std::string& path)
{
    // The shell sees the path in single quotes, so it must not contain one. With error output
    // discarded, a missing zbarimg looks the same as an unreadable symbol: an empty result.
    std::string command = "zbarimg --quiet --raw '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "";
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe))
        text += buffer;
    pclose(pipe);
    // The scanner ends its result with a newline, which has to go before the text can equal the
    // encoded data.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

}  // namespace

TEST(ZintBarcode, RefusalsCarryZintsErrorAndItsMessage)
{
    struct Case { int32_t symbology; const char* data; int64_t error; const char* text; };
    // The EAN case has thirteen digits, so its last one is taken as the check digit; 3 is wrong,
    // as the first twelve call for 8.
    const Case cases[] = {
        {kZintEan, "1234567890123", 7, "Invalid check"},
        {kZintUpcE, "ABC", 6, "Invalid data"},
    };
    for (const Case& c : cases) {
        CDV_ZintBarcode zint;
        std::vector<std::unique_ptr<CDV_ZintRectangle>> bars;
        EXPECT_FALSE(zint.EncodeToRectangles(Request(c.symbology, c.data), bars)) << c.data;
        EXPECT_EQ(c.error, zint.GetLastError()) << c.data;
        EXPECT_STREQ(c.text, CDV_ZintBarcode::ErrorText(zint.GetLastError()));
        int64_t error = 0;
        EXPECT_EQ(nullptr, MakeBarcodeObject(Request(c.symbology, c.data), error));
        EXPECT_EQ(c.error, error);
    }
    EXPECT_STREQ("Too LOng", CDV_ZintBarcode::ErrorText(5));
    EXPECT_STREQ("Failed to create code", CDV_ZintBarcode::ErrorText(42));
    EXPECT_STREQ("UPC E", CDV_ZintBarcode::SymbologyName(kZintUpcE));
    EXPECT_EQ(20, CDV_ZintBarcode::SymbologyNumber(99));
}

TEST(ZintBarcode, Code128IsPlacedAtTheRequestedSizeAndScansBack)
{
    // Starting at -1 shows that success really writes 0.
    int64_t error = -1;
    std::unique_ptr<CDV_VrimObject> code(MakeBarcodeObject(Request(kZintCode128, "Hello"), error));
    ASSERT_TRUE(code);
    EXPECT_EQ(0, error);
    double w = 0.0, h = 0.0;
    code->GetSize(&w, &h);
    EXPECT_NEAR(1.5, w, 1e-9);
    EXPECT_NEAR(0.5, h, 1e-9);
    // Only bars: none covers the symbol's width.
    ASSERT_GT(code->GetChildCount(), 10);
    for (int64_t i = 0; i < code->GetChildCount(); ++i) {
        double bw = 0.0, bh = 0.0;
        code->GetChild(i)->GetSize(&bw, &bh);
        EXPECT_LT(bw, 0.1);
    }
    vrimtest::TempDir dir;
    const std::string path = dir.File("code128.pbm");
    WriteBitmap(code.get(), path);
    EXPECT_EQ("Hello", Scan(path));
}

TEST(ZintBarcode, EanGetsItsCheckDigit)
{
    int64_t error = -1;
    // Twelve digits leave the thirteenth to the encoder. With weights 1 and 3 in turn the sum is
    // 92, and 8 brings it to 100.
    std::unique_ptr<CDV_VrimObject> code(MakeBarcodeObject(Request(kZintEan, "123456789012"), error));
    ASSERT_TRUE(code);
    vrimtest::TempDir dir;
    const std::string path = dir.File("ean.pbm");
    WriteBitmap(code.get(), path);
    EXPECT_EQ("1234567890128", Scan(path));
}

TEST(ZintBarcode, FileOutputStaysInThePrivateFolder)
{
    CDV_ZintBarcode zint;
    vrimtest::TempDir dir;
    CDV_ZintBarcodeRequest outside = Request(kZintCode128, "Hello");
    outside.file.SetPath(dir.File("bar.svg"));
    EXPECT_FALSE(zint.EncodeToFile(outside));
    EXPECT_EQ(CDV_ZintBarcode::kErrorFileAccess, zint.GetLastError());
    // The refusal must also leave nothing behind, not even an empty file.
    EXPECT_FALSE(std::ifstream(dir.File("bar.svg")).good());

    CDV_ZintBarcodeRequest inside = Request(kZintCode128, "Hello");
    ASSERT_TRUE(inside.file.SetInTempFolder("bar.svg", 1));
    EXPECT_TRUE(zint.EncodeToFile(inside));
    EXPECT_EQ(0, zint.GetLastError());
    std::ifstream svg(inside.file.GetPathString());
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("<svg"));
    // This path does not come from dir, so the test removes the file itself.
    std::remove(inside.file.GetPathString().c_str());
}

TEST(ZintBarcode, ShapesSharingALeftEdgeMergeOnce)
{
    std::unique_ptr<CDV_VrimObjectGroup> group(new CDV_VrimObjectGroup());
    group->AddChild(NewRect(0.0, 0.0, 10.0, 50.0));
    group->AddChild(NewRect(20.0, 0.0, 30.0, 50.0));
    group->AddChild(NewRect(0.0, 60.0, 5.0, 90.0));
    // The first and third shapes both start at x = 0 and become one; the second starts at 20 and
    // stays. The joined bounds take the larger right edge, 10 rather than 5, and the lower end of
    // the third shape, 90.
    EXPECT_EQ(1, MergeBarsWithSameLeftEdge(group.get()));
    ASSERT_EQ(2, group->GetChildCount());
    CDV_Box2d box;
    group->GetChild(0)->GetOwnPathList().GetSubpath(0)->ComputeTightBounds(box);
    EXPECT_DOUBLE_EQ(0.0, box.minX);
    EXPECT_DOUBLE_EQ(0.0, box.minY);
    EXPECT_DOUBLE_EQ(10.0, box.maxX);
    EXPECT_DOUBLE_EQ(90.0, box.maxY);
}

}  // namespace zint_barcode_test

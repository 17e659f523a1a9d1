/*
 * Checks how image references in SVG text turn into recorded pictures. The tests build small PNG
 * and GIF byte strings, then put them in a temporary folder or inline them as base64 data URIs.
 * The SVG is parsed with an SvgRecorder as callbacks, and the text it holds for "Image" is
 * compared, where an empty string means no picture was delivered. Other tests call the base64,
 * size and decoding functions directly on bytes.
 */
#include "SvgRecorder.h"
#include "import/svg/internal/CDV_SvgImageRef.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace svg_image_ref_test {

namespace {

// A 2 x 3 PNG whose pixels are all one opaque colour.
std::string MakePng()
{
    CDV_ImagePng png;
    std::vector<uint8_t> pixels(2 * 3 * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        pixels[i] = 0x10;
        pixels[i + 1] = 0x20;
        pixels[i + 2] = 0x30;
        pixels[i + 3] = 0xFF;
    }
    // EXPECT is used because ASSERT returns without a value, which does not compile in a function
    // returning a string.
    EXPECT_TRUE(png.Create(2, 3, 32, pixels.data(), true));
    size_t size = 0;
    uint8_t* data = png.SaveToMemory(&size);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // The bytes are copied into the string first, since the encoder's buffer is an array this
    // caller has to free.
    delete[] data;
    return bytes;
}

std::string Base64(const std::string& bytes)
{
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Writing the test as i + 2 < size avoids size() - 2, which would wrap to a huge number for
    // inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3)
    {
        // The casts to uint8_t keep bytes of 0x80 and above from sign-extending and overwriting
        // the other bytes of the group.
        const uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6)
            out += kAlphabet[(v >> k) & 63];
    }
    if (i < bytes.size())
    {
        // One byte left over gives two characters and "==", two bytes give three characters and
        // "=". For example, "M" becomes "TQ==".
        uint32_t v = uint8_t(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= uint8_t(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// The href is inserted without XML escaping, so callers must not pass quotes, ampersands or angle
// brackets.
std::string ImageSvg(const std::string& href)
{
    return "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\"><image x=\"1\" xlink:href=\"" + href + "\"/></svg>";
}

SvgRecorder WalkFile(const std::string& path)
{
    SvgRecorder recorder;
    CDV_SvgParser parser;
    // The parser is given a pointer to the local recorder, so it must be set before parsing and
    // the recorder is returned only afterwards.
    parser.SetCallbacks(&recorder);
    parser.ParseFile(path);
    return recorder;
}

TEST(SvgImageRef, Base64)
{
    std::vector<uint8_t> out;
    // The space and the newline are skipped: "TWFu" gives "Man" and "TQ==" gives "M". A character
    // outside the alphabet, such as the asterisk below, fails the whole call.
    EXPECT_TRUE(DecodeSvgBase64("TW Fu\nTQ==", 10, out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "ManM");
    EXPECT_FALSE(DecodeSvgBase64("TW*u", 4, out));
}

TEST(SvgImageRef, FilesBesideTheSvgAndDataUrisAreRead)
{
    const std::string png = MakePng();
    ASSERT_GT(png.size(), 24u);
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc/pics/p.png"), png));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc/a.svg"), ImageSvg("pics/./p.png")));
    const std::string uri = "data:image/png;base64," + Base64(png);
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc/b.svg"), ImageSvg(uri)));
    const std::string expected = "Image 2x3 1u8,0u8,2u8,3u8 ";
    const std::string a = WalkFile(dir.File("doc/a.svg")).Only("Image");
    // Only the start is fixed here; the full text then serves as the reference for the data URI
    // cases.
    EXPECT_EQ(a.substr(0, expected.size()), expected);
    EXPECT_EQ(WalkFile(dir.File("doc/b.svg")).Only("Image"), a);
    EXPECT_EQ(WalkSvgText(ImageSvg(uri)).Only("Image"), a);
    // Text held in memory has no folder to read files from.
    EXPECT_EQ(WalkSvgText(ImageSvg("pics/p.png")).Only("Image"), "");
}

TEST(SvgImageRef, GifPicturesAreDecodedFromFilesAndDataUris)
{
    // 2 x 1 screen, a two-colour global table, one frame of the pixels 0 and 1.
    const std::string gif = std::string("GIF89a\x02\x00\x01\x00\x80\x00\x00", 13) +
                            std::string("\x12\x34\x56\xFF\xFF\xFF", 6) +
                            std::string("\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00", 10) +
                            std::string("\x02\x02\x44\x0A\x00", 5) + ";";
    std::vector<uint8_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_EQ(DecodeSvgImage(std::vector<uint8_t>(gif.begin(), gif.end()), pixels, w, h), 0);
    EXPECT_EQ(w, 2u);
    EXPECT_EQ(h, 1u);
    // Pixel 0 takes the first table colour and pixel 1 the second, each widened to four bytes with
    // 0xFF as alpha.
    EXPECT_EQ(pixels, (std::vector<uint8_t>{0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc/g.gif"), gif));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc/a.svg"), ImageSvg("g.gif")));
    const std::string expected = "Image 2x1 1u8,0u8,2u8,1u8 123456FF";
    EXPECT_EQ(WalkFile(dir.File("doc/a.svg")).Only("Image"), expected);
    EXPECT_EQ(WalkSvgText(ImageSvg("data:image/gif;base64," + Base64(gif))).Only("Image"), expected);
    // A broken frame gives no picture.
    const std::string broken = gif.substr(0, gif.size() - 7) + ";";
    // Dropping seven bytes removes the trailer, the five bytes of frame data and the last byte of
    // the image descriptor.
    EXPECT_EQ(WalkSvgText(ImageSvg("data:image/gif;base64," + Base64(broken))).Only("Image"), "");
}

TEST(SvgImageRef, ReferencesOutsideTheFolderAreRefused)
{
    const std::string png = MakePng();
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("x.png"), png));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc/in.png"), png));
    // Both links sit inside doc but lead out of it, so comparing path text alone would not reveal
    // them.
    std::filesystem::create_symlink(dir.File("x.png"), dir.File("doc/link.png"));
    std::filesystem::create_directory_symlink(dir.Path(), dir.File("doc/up"));
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that simply
    // opened it would hang the test.
    ASSERT_EQ(::mkfifo(dir.File("doc/fifo.png").c_str(), 0600), 0);
    // The "sub/../in.png" entry names a picture that does exist in doc, yet the ".." step is
    // enough to have it refused.
    const std::string refused[] = {"../x.png", dir.File("x.png"), "file://" + dir.File("x.png"), "link.png",
                                   "up/x.png", "fifo.png", "sub/../in.png", "http://127.0.0.1:1/x.png",
                                   "data:image/svg+xml;base64,PHN2Zz4=", "data:image/png;base64,%%%", ""};
    for (const std::string& href : refused)
    {
        ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc/r.svg"), ImageSvg(href)));
        EXPECT_EQ(WalkFile(dir.File("doc/r.svg")).Only("Image"), "") << href;
    }
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc/ok.svg"), ImageSvg("in.png")));
    // The same picture loads through a plain name, which shows that the refusals above come from
    // the references and not from a bad PNG.
    EXPECT_NE(WalkFile(dir.File("doc/ok.svg")).Only("Image"), "");
}

TEST(SvgImageRef, HugePicturesAreRefusedBeforeDecoding)
{
    std::string png = MakePng();
    // IHDR declares 70000 x 70000 pixels.
    const uint8_t side[4] = {0x00, 0x01, 0x11, 0x70};
    // In a PNG the big-endian width starts at byte 16 and the height at byte 20, after the 8-byte
    // signature and the chunk's length and type. 0x00011170 is 65536 + 4464 = 70000.
    for (int i = 0; i < 4; ++i)
        png[16 + i] = png[20 + i] = static_cast<char>(side[i]);
    std::vector<uint8_t> bytes(png.begin(), png.end());
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(PeekSvgImageSize(bytes, w, h));
    EXPECT_EQ(w, 70000u);
    std::vector<uint8_t> pixels;
    EXPECT_EQ(DecodeSvgImage(bytes, pixels, w, h), 6);
    EXPECT_TRUE(pixels.empty());
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11,
                                       0x08, 0x12, 0x34, 0x56, 0x78, 0x03, 0x00, 0x00, 0x00, 0x00};
    // The size is found by stepping over the FF E0 segment, whose length 4 includes its own two
    // bytes, to the FF C0 frame header. There the height comes before the width.
    ASSERT_TRUE(PeekSvgImageSize(jpeg, w, h));
    EXPECT_EQ(w, 0x5678u);
    EXPECT_EQ(h, 0x1234u);
}

}  // namespace

}  // namespace svg_image_ref_test

// Turns an image met by the PostScript interpreter into 24-bit pixels with the image's size,
// matrix and page size. Two entries: the dictionary form of image/colorimage (the data is the
// ASCII85 text that follows in the program) and Illustrator image sections ("%%BeginBinary:"
// whose first line is "img" or "beginimage"). Only 8-bit samples are converted; the colour
// space is the current graphics state's (DeviceGray, DeviceRGB, DeviceCMYK).
//
// The picture is plain bytes (red, green, blue per pixel, rows of width × 3 bytes, first row
// first): the importer above makes its image from them. Samples missing from short data read
// as 0, and a picture of more than kMaxPixels pixels is not made.
#pragma once

#include <cstdint>
#include <vector>

struct CDV_PostscriptVM;
class CDV_PostscriptVM_Object;

class CDV_PostscriptParser_Image
{
public:
    explicit CDV_PostscriptParser_Image(CDV_PostscriptVM* vm);
    virtual ~CDV_PostscriptParser_Image();
    CDV_PostscriptParser_Image(const CDV_PostscriptParser_Image&) = delete;
    CDV_PostscriptParser_Image& operator=(const CDV_PostscriptParser_Image&) = delete;

    // The dictionary form: reads the dictionary and the data that follows in the program, then
    // hands itself to the record's image callback when a picture was made. True when a
    // dictionary was given.
    bool ParseDictImage(CDV_PostscriptVM_Object* dictionary, CDV_PostscriptVM* vm);
    // An image section: the block (a binary-data string whose leading text is its first line)
    // with the image dictionary on the operand stack. False only for an empty operand stack
    // (error 3); the caller raises the image callback and deletes the parser.
    bool ParseBinaryImage(CDV_PostscriptVM_Object* block, CDV_PostscriptVM* vm);

    bool HasPicture() const { return !m_Pixels.empty(); }

    static constexpr int64_t kMaxPixels = 100 * 1000 * 1000;

    CDV_PostscriptVM* m_pVM;
    double m_matrix[9];
    double m_dPageWidth = 1.0;
    double m_dPageHeight = 1.0;
    int64_t m_bHasPageSize = 0;
    int64_t m_nWidth = 0;
    int64_t m_nHeight = 0;
    int64_t m_nBitsPerComponent = 8;
    bool m_bMultipleDataSources = false;
    std::vector<uint8_t> m_Pixels;

private:
    // Zero-filled pixels of width × height; false for an empty or too large picture.
    bool Allocate();
    // Samples of n components per pixel, planar rows (stride × width bytes apart, planes width
    // bytes apart) or interleaved.
    void Convert(const std::vector<uint8_t>& data, int components, bool planar, int64_t stride);
};

// The image section handler: a parser for the block, the image callback when it answers true,
// then the parser is deleted. False when the run must end (error 3).
bool PaintBinaryImageSection(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* block);
// The dictionary form of image/colorimage: a parser reads and hands over the image, then is
// deleted.
bool PaintDictionaryImage(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* dictionary);

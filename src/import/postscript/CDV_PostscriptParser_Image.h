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

// The colour space an image's samples are read in (an opaque record of the reader's).
struct SDV_ImageSpaceRef
{
  const void* space = nullptr;
};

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

  // The operand and dictionary forms over any data source: reads the samples of the sources
  // (strings, procedures, the program's text through its filters), decodes them by the decode
  // pairs and turns them into the picture (a mask: the fill colour where the samples paint, an
  // alpha of 0 elsewhere). False when no sample could be read.
  bool ReadSamples(CDV_PostscriptVM* vm, const std::vector<CDV_PostscriptVM_Object*>& sources, int kind, int components,
                   bool multiple, const double* decode, const SDV_ImageSpaceRef& space);

  // Turns read samples (one plane of interleaved components, or a plane each) into the
  // picture; with `maskDecode` each pixel's samples begin with one of a mask (whose decoded
  // 0 paints), which gives the picture's alpha.
  void ConvertSamples(const std::vector<std::vector<uint8_t>>& data, int components, bool multiple,
                      const double* decode, const SDV_ImageSpaceRef& space, const double* maskDecode);
  // Zero-filled pixels of width × height; false for an empty or too large picture.
  bool Allocate();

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
  // A mask (imagemask): its colour and one alpha byte a pixel; a masked image's alpha; empty
  // for other pictures.
  bool m_bMask = false;
  double m_MaskColor[3] = {0.0, 0.0, 0.0};
  std::vector<uint8_t> m_Alpha;

private:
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
// image (kind 0), colorimage (1) and imagemask (2) in the operand form (null dictionary: the
// operands are popped here) or the dictionary form, over any data source; the picture goes to
// the image callback. False only when the run must end (missing operands: error 3).
bool PaintOperatorImage(CDV_PostscriptVM* vm, int kind, CDV_PostscriptVM_Object* dictionary);

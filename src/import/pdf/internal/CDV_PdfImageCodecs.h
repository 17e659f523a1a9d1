// The picture codecs of PDF streams that PoDoFo does not decode: JBIG2 (embedded streams, with
// their shared globals) through jbig2dec, CCITT fax (groups 3 and 4) through libtiff, and JPEG
// 2000 (a JP2 file or a bare codestream) through openjpeg. All decode from memory and hold to a
// pixel cap given by the caller.
#pragma once

#include <cstdint>
#include <string>

// A JBIG2 stream as PDF embeds it, `globals` (may be null or empty) the bytes of its
// JBIG2Globals stream. `out` gets the first page as rows of (width + 7) / 8 bytes, most
// significant bit first, 0 for black as the PDF filter gives it. False when the data yields no
// page or the page holds more than `maxPixels` pixels.
bool DecodePdfJbig2(const std::string& data, const std::string* globals, uint64_t maxPixels, std::string& out,
                    int64_t& width, int64_t& height);

// The CCITTFaxDecode parameters that shape the output.
struct SDV_PdfFaxParameters
{
  int64_t m_nK = 0;  // < 0 group 4, 0 group 3 one-dimensional, > 0 group 3 two-dimensional
  int64_t m_nColumns = 1728;
  int64_t m_nRows = 0;  // 0: as many as the data holds, up to the cap
  bool m_bBlackIs1 = false;
  bool m_bByteAlign = false;  // each coded row starts on a byte
};

// Fax data into rows of (columns + 7) / 8 bytes, most significant bit first, black as 0 (as 1
// with m_bBlackIs1). Rows after damage in the data are white, as viewers show them. False when
// not one row decodes or the rows would pass `maxPixels`.
bool DecodePdfFax(const std::string& data, const SDV_PdfFaxParameters& parameters, uint64_t maxPixels,
                  std::string& out);

// A decoded JPEG 2000 picture: its colour components as 8-bit samples, interleaved, and its alpha
// channel (when the file marks one) apart.
struct SDV_PdfJpxPicture
{
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
  int64_t m_nComponents = 0;  // colour components, without the alpha channel
  int32_t m_nColorSpace = 0;  // 1 RGB, 2 gray, 3 YCC, 5 CMYK; 0 when the file does not say
  std::string m_samples;      // width * height * components
  std::string m_alpha;        // width * height, or empty
};

// Decodes a JP2 file or a JPEG 2000 codestream. Components of other sizes are scaled to the
// first one's; precisions other than 8 bits are scaled to 8. False on damaged data, on more
// than `maxPixels` pixels, or on components that cannot be read.
bool DecodePdfJpx(const std::string& data, uint64_t maxPixels, SDV_PdfJpxPicture& out);

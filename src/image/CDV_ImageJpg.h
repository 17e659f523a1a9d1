// The JPEG bitmap: a CDV_Image decoded from JPEG data through libjpeg (grey, RGB and CMYK
// pictures; CMYK through the embedded colour profile or the built-in formula), the JPEG
// writers beside it, and the EXIF reader that gives a photo's orientation and resolution.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/CDV_Image.h"

struct jpeg_decompress_struct;
struct _ExifData;
class CDV_Path;

// What the JPEG writers are told: quality 0 to 100 and the resolution in dots per inch. A new
// record already holds quality 80 and 72 x 72 dpi.
struct CDV_JpegSaveOptions
{
  int64_t m_nQuality = 80;
  int64_t m_nResolutionX = 72;
  int64_t m_nResolutionY = 72;

  // Quality 80, 72 x 72 dpi.
  void Init();
};

// The same record under the name its callers outside the image classes use.
using JpegSaveOptions = CDV_JpegSaveOptions;

class CDV_ImageJpg : public CDV_Image
{
public:
  CDV_ImageJpg();
  ~CDV_ImageJpg() override;

  // The pixels stay (they go with the base image).
  void Free() override {}
  // Decodes a JPEG file; false when it cannot be read or decoded.
  bool LoadFile(const CDV_Path& path) override;
  // Decodes a block of JPEG data. Grey and RGB pictures become 24-bit R, G, B, four-component
  // ones 32-bit R, G, B, 255. The resolution is not taken from the data. False for a null
  // pointer, size 0, data libjpeg rejects, a colour space it cannot give as grey, RGB or CMYK,
  // or a picture larger than kDV_MaxImageBytes; the image then holds no pixels. Data that ends
  // early is completed with an end-of-image marker.
  bool LoadFromMemory(const uint8_t* data, size_t size);
  // Stores the quality, limited to 0 to 100.
  void SetQuality(int64_t quality);
  // WriteJpegFile with the image's size, depth and pixels.
  static bool SaveFile(const CDV_JpegSaveOptions& options, const CDV_Image& image,
                       const CDV_Path& path);

  int64_t m_nEncodedSize = 0;
  int64_t m_nQuality = 80;
  // libjpeg's message code of the error that ended the last decode; 0 when none.
  int64_t m_nLastError = 0;
};

// Writes 24-bit (R, G, B) or 32-bit (R, G, B, A; alpha dropped) pixels as a baseline JPEG file
// at the options' quality. A density in dots per inch is written only when a resolution
// differs from 72. The file is replaced only once complete. False for other depths or when
// libjpeg or the file fails.
bool WriteJpegFile(const CDV_JpegSaveOptions& options, int64_t width, int64_t height,
                   int bitsPerPixel, const uint8_t* pixels, const CDV_Path& path);

// A 24-bit image encoded as baseline JPEG in a new[] array whose length goes to `outSize`;
// null for other depths, an image without pixels, or an encoder failure.
uint8_t* EncodeJpegToMemory(const CDV_Image& image, int64_t quality, size_t* outSize);

// Asks libjpeg (before the header is read) to keep every APP2 marker, up to 65535 bytes each.
void SetupJpegIccMarkers(jpeg_decompress_struct* cinfo);
// The embedded ICC profile joined from the kept APP2 markers, in a malloc'd block the caller
// frees with free(). False (null, 0) when there is none or its pieces do not fit together.
bool ReadJpegIccProfile(jpeg_decompress_struct* cinfo, uint8_t** profile, unsigned* length);

// Reads the EXIF block of a photo (at most the first 128,000 bytes of the file).
class CDV_ExifReader
{
public:
  CDV_ExifReader();
  ~CDV_ExifReader();
  CDV_ExifReader(const CDV_ExifReader&) = delete;
  CDV_ExifReader& operator=(const CDV_ExifReader&) = delete;

  // Reads the head of the file and parses its EXIF data; false when the file cannot be read
  // or holds no EXIF data there.
  bool Load(const CDV_Path& path);
  // The same over bytes already in memory (only the first 128,000 are looked at).
  bool LoadFromMemory(const uint8_t* data, size_t size);
  // The orientation of the first image directory, 1 to 8; 0 for anything else or none.
  int GetOrientation() const;
  // The horizontal and vertical resolution (numerator / denominator, whole division) of the
  // first image directory. Each output is written only when its value is present (a zero
  // denominator counts as absent); true only when both are.
  bool GetResolution(double& x, double& y) const;
  // Frees the EXIF data and the file head.
  bool Free();

  std::string m_texts[4];
  _ExifData* m_pExifData = nullptr;
  int32_t m_nByteOrder = 0;
  uint8_t* m_pBuffer = nullptr;  // new[]
};

// The most bytes of a file's head that the EXIF reader parses.
constexpr size_t kDV_MaxExifBytes = 128000;

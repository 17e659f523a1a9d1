// The JPEG, PNG and TIFF loaders of the bitmap loader family.
#pragma once

#include <memory>
#include <vector>

#include "import/CDV_GifDecoder.h"
#include "import/CDV_MediaImporter.h"

// JPEG: grey, RGB and CMYK pictures at 24 bits, the resolution from the JFIF density or the
// EXIF block, turned upright by the EXIF orientation.
class CDV_MediaImporterJpg : public CDV_MediaImporter
{
public:
  const char* GetFilePattern() const override { return "*.jpg"; }
  // The file opens and libjpeg reads a complete header from it.
  bool CanLoadFile(const CDV_Path& path) override;
  bool CanLoadMemory(const uint8_t* bytes, size_t length) override;
  CDV_FileImporter* NewInstance() const override { return new CDV_MediaImporterJpg(); }
  bool LoadFile(const CDV_Path& path) override;
  // The resolution and true when the file gave one; otherwise 72 x 72 and false.
  bool GetResolution(int64_t& x, int64_t& y) const override;
  bool DetachToImage(CDV_Image& image) override;
  uint32_t GetFormatTag() const override { return MakeMediaFormatTag("Jpeg"); }

  int64_t m_nResolutionX = 0;
  int64_t m_nResolutionY = 0;
  int64_t m_nResolutionSource = 0;  // 0 none, 1 dots per inch or EXIF, 2 dots per centimetre
  int64_t m_nLastError = 0;         // libjpeg's message code of the last failure
  int m_nOrientation = 0;           // the EXIF orientation applied
};

// PNG: 24-bit pictures, or 32 bits with straight alpha where a fully transparent pixel is
// white; the resolution from a pHYs chunk in pixels per metre.
class CDV_MediaImporterPng : public CDV_MediaImporter
{
public:
  const char* GetFilePattern() const override { return "*.png"; }
  bool CanLoadFile(const CDV_Path& path) override;
  bool CanLoadMemory(const uint8_t* bytes, size_t length) override;
  CDV_FileImporter* NewInstance() const override { return new CDV_MediaImporterPng(); }
  bool LoadFile(const CDV_Path& path) override;
  bool GetResolution(int64_t& x, int64_t& y) const override;
  bool IsReady() const override { return false; }
  uint32_t GetFormatTag() const override { return MakeMediaFormatTag("PNG"); }

  int64_t m_nResolutionX = 72;
  int64_t m_nResolutionY = 72;
  int32_t m_nColorType = 0;
  int32_t m_nInterlaceType = 0;
  int m_nChannels = 0;
  std::vector<uint8_t> m_AlphaMask;  // one alpha a pixel, empty without alpha
  std::vector<uint8_t> m_FileBytes;

protected:
  bool HasAlphaMask() const override { return !m_AlphaMask.empty(); }
};

// TIFF: read through libtiff's RGBA reader at 32 bits; the resolution counts only in inches.
class CDV_MediaImporterTiff : public CDV_MediaImporter
{
public:
  const char* GetFilePattern() const override { return "*.tiff"; }
  bool CanLoadFile(const CDV_Path& path) override;
  bool CanLoadMemory(const uint8_t* bytes, size_t length) override;
  CDV_FileImporter* NewInstance() const override { return new CDV_MediaImporterTiff(); }
  // False also when the file gives no positive size.
  bool LoadFile(const CDV_Path& path) override;
  // In inches (unit 2): the stored resolution truncated, true; otherwise false, untouched.
  bool GetResolution(int64_t& x, int64_t& y) const override;
  uint32_t GetFormatTag() const override { return MakeMediaFormatTag("TIFF"); }

  float m_fResolutionX = 0.0f;
  float m_fResolutionY = 0.0f;
  int64_t m_nResolutionUnit = 1;
};

// GIF: decoded by our own decoder at 32 bits; the copy sets neither the alpha flag nor the
// resolution of the image (a new image keeps 72 x 72).
class CDV_MediaImporterGif : public CDV_MediaImporter
{
public:
  CDV_MediaImporterGif();
  ~CDV_MediaImporterGif() override;

  const char* GetFilePattern() const override { return "*.gif"; }
  bool CanLoadFile(const CDV_Path& path) override;
  CDV_FileImporter* NewInstance() const override { return new CDV_MediaImporterGif(); }
  bool LoadFile(const CDV_Path& path) override;
  uint32_t GetFormatTag() const override { return MakeMediaFormatTag("GIF"); }

  CDV_GifDecoder& GetDecoder() { return *m_pDecoder; }

protected:
  bool SetsImageResolution() const override { return false; }

private:
  std::unique_ptr<CDV_GifDecoder> m_pDecoder;
};

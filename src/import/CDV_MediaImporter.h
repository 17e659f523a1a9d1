// The bitmap loaders: one loader reads one picture file into its own pixel buffer (24 bits R,
// G, B or 32 bits R, G, B, A, rows top first) and copies it, at 24 or 32 bits, into a
// `CDV_Image` the caller owns. The loaders decode through the bitmap codecs and are found
// through the program's file-type registration (see InstallVrimImporters).
//
// The calling sequence: FindImporterForFile (a fresh instance), LoadFile, optionally GetSize
// and GetResolution, CopyToImage, delete the loader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_FileTypeRegistration.h"
#include "image/CDV_PictureClaim.h"

class CDV_BitPlane;
class CDV_Image;

// The most pixels a loader accepts in one picture; larger pictures are refused before any
// pixel memory is allocated.
constexpr int64_t kDV_MaxMediaPixels = 100 * 1000 * 1000;
// The largest resolution a picture file may state, in dots an inch.
constexpr float kDV_MaxMediaResolution = 1.0e6f;
// The largest picture file a loader reads.
constexpr size_t kDV_MaxMediaFileBytes = size_t(256) * 1024 * 1024;

// What GetInfo tells: width, height, bits per pixel and the format's letters packed into a
// 32-bit word, the first letter in the lowest byte.
struct SDV_MediaInfo
{
  int64_t reserved1 = 0;
  int64_t width = 0;
  int64_t height = 0;
  int64_t bitsPerPixel = 0;
  int64_t reserved2 = 0;
  uint32_t formatTag = 0;
};

// The format letters packed as GetInfo gives them ("BMP", "Jpeg", "PNG", "TIFF", "GIF").
uint32_t MakeMediaFormatTag(const char* letters);

class CDV_MediaImporter : public CDV_FileImporter
{
public:
  CDV_MediaImporter();
  ~CDV_MediaImporter() override;
  CDV_MediaImporter(const CDV_MediaImporter&) = delete;
  CDV_MediaImporter& operator=(const CDV_MediaImporter&) = delete;

  // The pattern of the format ("*.bmp").
  virtual const char* GetFilePattern() const = 0;
  // The resolution in dots per inch; base: 72 x 72 and true.
  virtual bool GetResolution(int64_t& x, int64_t& y) const;
  virtual void GetSize(int64_t& width, int64_t& height) const;
  // Resamples the buffer to the new size; nothing without pixels or when the size is the same.
  virtual void ResizePixels(int64_t width, int64_t height);
  // Whether the bytes hold a picture of this format; base: false.
  virtual bool CanLoadMemory(const uint8_t* bytes, size_t length);
  bool CanLoadData(const void* bytes, size_t size) override
  {
    return CanLoadMemory(static_cast<const uint8_t*>(bytes), size);
  }

  // Still pictures: no frames, no frame rate.
  virtual bool IsStillImage() const { return true; }
  virtual int64_t GetStartFrame() const { return 0; }
  virtual int64_t GetCurrentFrame() const { return 0; }
  virtual void SetCurrentFrame(int64_t frame) { (void)frame; }
  virtual double GetFrameRate() const { return 0.0; }
  virtual void SetFrameRate(double rate) { (void)rate; }
  virtual int64_t GetFrameCount() const { return 0; }
  virtual int64_t FrameAtTime(int64_t milliseconds) const;
  // 0 while the frame rate is 0.
  virtual int64_t GetDurationMs() const;
  virtual int64_t GetPositionMs() const;

  // Gives the buffer to the image without copying; base: false.
  virtual bool DetachToImage(CDV_Image& image);
  // Copies the block (left, top, right, bottom; null for all) into caller memory at 24 or 32
  // bits: a 24-bit buffer gains alpha 255, a 32-bit buffer loses or keeps its alpha. 0; -1
  // without pixels or for a block outside the picture or another depth.
  virtual int CopyPixels(uint8_t* destination, const CDV_PixelRect* rect, int bitsPerPixel);
  // The same block into a new buffer the image adopts; the image's alpha flag tells whether
  // the loader has an alpha mask, its resolution comes from GetResolution.
  bool CopyToImage(CDV_Image* image, const CDV_PixelRect* rect, int bitsPerPixel) override;
  virtual bool IsReady() const { return true; }
  // Fills the info record; false without pixels.
  virtual bool GetInfo(SDV_MediaInfo& info) const;
  virtual uint32_t GetFormatTag() const = 0;

  bool HasPixels() const { return m_pPixels != nullptr; }
  int GetBitsPerPixel() const { return m_nBitsPerPixel; }
  const uint8_t* GetPixels() const { return m_pPixels.get(); }

protected:
  void FreePixels();
  // Takes over the pixels of a decoded 24- or 32-bit image; false for another depth.
  bool TakePixels(CDV_Image& decoded);
  // Whether CopyToImage marks the image as having alpha (PNG with an alpha mask).
  virtual bool HasAlphaMask() const { return false; }
  // Whether CopyToImage sets the image's resolution (all but GIF).
  virtual bool SetsImageResolution() const { return true; }
  // Reads the file for a load: the bytes, when the file is a regular file within the size cap
  // and the picture the header announces has at most kDV_MaxMediaPixels pixels (a larger one is
  // refused as larger than the program opens: m_Refusal).
  bool ReadPictureFile(const CDV_Path& path, std::vector<uint8_t>& bytes);

  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
  int m_nBitsPerPixel = 24;
  std::unique_ptr<uint8_t[]> m_pPixels;
  // The bits of a black-and-white file of one bit a pixel, as its decoder kept them (null for
  // any other picture or once the pixels were resized).
  std::shared_ptr<const CDV_BitPlane> m_pBitPlane;

public:
  // Why the last LoadFile refused the picture before allocating for it (None: it did not).
  SDV_PictureRefusal m_Refusal;
};

// Whether the file starts with `signature` (at least `minimum` bytes must be readable).
bool MediaFileStartsWith(const CDV_Path& path, const char* signature, size_t minimum);

// The BMP loader: uncompressed 8-, 24- and 32-bit files, always delivered at 24 bits.
class CDV_MediaImporterBmp : public CDV_MediaImporter
{
public:
  const char* GetFilePattern() const override { return "*.bmp"; }
  bool CanLoadFile(const CDV_Path& path) override;
  bool CanLoadMemory(const uint8_t* bytes, size_t length) override;
  CDV_FileImporter* NewInstance() const override { return new CDV_MediaImporterBmp(); }
  bool LoadFile(const CDV_Path& path) override;
  bool GetResolution(int64_t& x, int64_t& y) const override;
  uint32_t GetFormatTag() const override { return MakeMediaFormatTag("BMP"); }

  int64_t m_nResolutionX = 72;
  int64_t m_nResolutionY = 72;
};

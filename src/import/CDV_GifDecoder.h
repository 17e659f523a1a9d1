// Our own GIF reader (GIF87a and GIF89a): every image of the file is painted, in file order,
// onto one canvas of the logical screen's size, which is then converted through one colour
// table into a 24- or 32-bit picture (32 bits: alpha 0 at the transparent index).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CDV_Image;
class CDV_Path;

class CDV_GifDecoder
{
public:
  // Error codes of the last failure.
  enum
  {
    kErrorNone = 0,
    kErrorNoInput = 1,    // the file cannot be opened, or no memory block
    kErrorShortRead = 2,  // the data ended early
    kErrorNotGif = 3,     // not a GIF, an unknown record or broken data
    kErrorMemory = 4,     // the picture is larger than the loaders accept
  };

  CDV_GifDecoder();
  ~CDV_GifDecoder();
  CDV_GifDecoder(const CDV_GifDecoder&) = delete;
  CDV_GifDecoder& operator=(const CDV_GifDecoder&) = delete;

  // Decodes the file (a regular file within the size cap) into the image at `bits` (24 or 32).
  // False, with the error code set and the image untouched, on failure.
  bool DecodeFile(const CDV_Path& path, CDV_Image& image, int bits);
  // The same from a memory block.
  bool DecodeMemory(const uint8_t* bytes, size_t size, CDV_Image& image, int bits);
  // Whether the file's header and screen record (with its global colour table) are valid.
  bool CanDecodeFile(const CDV_Path& path);
  // Forgets the input.
  void Close();

  int GetError() const { return m_nError; }

  // The largest screen (pixels) decoded; larger screens fail with kErrorMemory.
  static constexpr int64_t kMaxScreenPixels = 100 * 1000 * 1000;

private:
  bool Read(void* out, size_t count);
  bool ReadByte(uint8_t& value);
  bool ReadHeaderAndScreen();
  bool ReadColorTable(uint8_t packed, std::vector<uint8_t>& table);
  bool SkipSubBlocks();
  bool ReadExtension();
  bool ReadImage();
  bool Decode(CDV_Image& image, int bits);
  bool Fail(int error);

  // LZW
  void LzwReset();
  bool LzwNextByte(uint8_t& value);
  bool LzwReadCode(int& code);
  bool LzwDecodeRow(uint8_t* row, int64_t count);
  bool LzwFinishImage();

  // input
  const uint8_t* m_pData = nullptr;
  size_t m_nSize = 0;
  size_t m_nPos = 0;
  std::vector<uint8_t> m_FileBytes;

  int m_nError = kErrorNone;
  int m_nScreenWidth = 0;
  int m_nScreenHeight = 0;
  int m_nBackground = 0;
  int m_nTransparent = -1;
  std::vector<uint8_t> m_GlobalTable;
  std::vector<uint8_t> m_LocalTable;
  bool m_bLastImageHadLocalTable = false;
  std::vector<uint8_t> m_Canvas;

  // LZW state
  int m_nMinCodeSize = 0;
  int m_nClearCode = 0;
  int m_nEndCode = 0;
  int m_nNextFree = 0;
  int m_nCodeWidth = 0;
  int m_nCodeLimit = 0;
  uint32_t m_nBitBuffer = 0;
  int m_nBitCount = 0;
  int m_nLastCode = 0;
  int64_t m_nPixelsLeft = 0;
  uint8_t m_nBlockLength = 0;
  uint8_t m_nBlockPos = 0;
  uint8_t m_Block[256] = {};
  uint16_t m_Prefix[4096] = {};
  uint8_t m_Suffix[4096] = {};
  uint8_t m_Stack[4096] = {};
  int m_nStackSize = 0;
};

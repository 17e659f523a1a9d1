/*
 * Turns a GIF from disk or memory into one 24 or 32 bit picture. Input is consumed front to back
 * through m_nPos: header and screen, then extensions and images until the trailer. Images are
 * decoded row by row as colour indices onto one shared canvas, where a later image overwrites an
 * earlier one, and colours are looked up once at the end. A failing step records its error through
 * Fail, which drops the input, and its callers pass the false on.
 */
#include "import/CDV_GifDecoder.h"

#include <cstring>
#include <memory>

#include "foundation/CDV_Path.h"
#include "import/internal/CDV_ImportFileBytes.h"
#include "import/CDV_MediaImporter.h"
#include "image/CDV_Image.h"

namespace {

// Stands for "no prefix" and "no last code"; 12-bit codes reach 4095 at most, so no code read can
// equal it.
constexpr int kNoCode = 4098;
constexpr int kMaxCode = 4095;
constexpr int kMaxCodeWidth = 12;

int Le16(const uint8_t* p)
{
  return p[0] | p[1] << 8;
}

}  // namespace

CDV_GifDecoder::CDV_GifDecoder() = default;

CDV_GifDecoder::~CDV_GifDecoder() = default;

// Drops the input but keeps the error and the canvas. m_pData may point into m_FileBytes, so the
// two go together.
void CDV_GifDecoder::Close()
{
  m_pData = nullptr;
  m_nSize = m_nPos = 0;
  m_FileBytes.clear();
  m_FileBytes.shrink_to_fit();
}

// Callers of a step that has already failed return a plain false, which keeps the first error
// code.
bool CDV_GifDecoder::Fail(int error)
{
  m_nError = error;
  m_Canvas.clear();
  m_Canvas.shrink_to_fit();
  m_GlobalTable.clear();
  m_LocalTable.clear();
  Close();
  return false;
}

bool CDV_GifDecoder::Read(void* out, size_t count)
{
  // Comparing with the bytes left, rather than adding to m_nPos, cannot wrap for a large count.
  if (count > m_nSize - m_nPos)
    return false;
  std::memcpy(out, m_pData + m_nPos, count);
  m_nPos += count;
  return true;
}

bool CDV_GifDecoder::ReadByte(uint8_t& value)
{
  return Read(&value, 1);
}

bool CDV_GifDecoder::ReadColorTable(uint8_t packed, std::vector<uint8_t>& table)
{
  // The low three bits give 2 to 256 entries: 7 means 1 << 8 = 256 entries, or 768 bytes.
  const size_t entries = size_t(1) << ((packed & 7) + 1);
  table.resize(entries * 3);
  return Read(table.data(), table.size());
}

bool CDV_GifDecoder::ReadHeaderAndScreen()
{
  uint8_t header[6];
  if (!Read(header, sizeof(header)))
    return Fail(kErrorShortRead);
  if (std::memcmp(header, "GIF", 3) != 0)
    return Fail(kErrorNotGif);
  uint8_t screen[7];
  if (!Read(screen, sizeof(screen)))
    return Fail(kErrorShortRead);
  m_nScreenWidth = Le16(screen);
  m_nScreenHeight = Le16(screen + 2);
  m_nBackground = screen[5];
  m_GlobalTable.clear();
  if ((screen[4] & 0x80) && !ReadColorTable(screen[4], m_GlobalTable))
    return Fail(kErrorShortRead);
  return true;
}

bool CDV_GifDecoder::SkipSubBlocks()
{
  for (;;)
  {
    uint8_t length = 0;
    if (!ReadByte(length))
      return Fail(kErrorShortRead);
    if (length == 0)
      return true;
    if (length > m_nSize - m_nPos)
      return Fail(kErrorShortRead);
    m_nPos += length;
  }
}

bool CDV_GifDecoder::ReadExtension()
{
  uint8_t label = 0;
  if (!ReadByte(label))
    return Fail(kErrorShortRead);
  if (label == 0xF9)
  {
    uint8_t control[5];  // block size, packed, delay (2), transparent index
    if (!Read(control, sizeof(control)))
      return Fail(kErrorShortRead);
    // Kept until another control block replaces it; Decode applies the last value to the whole
    // canvas. -1 matches no index.
    m_nTransparent = (control[1] & 1) ? control[4] : -1;
  }
  return SkipSubBlocks();
}

bool CDV_GifDecoder::ReadImage()
{
  uint8_t descriptor[9];
  if (!Read(descriptor, sizeof(descriptor)))
    return Fail(kErrorShortRead);
  const int left = Le16(descriptor);
  const int top = Le16(descriptor + 2);
  const int width = Le16(descriptor + 4);
  const int height = Le16(descriptor + 6);
  const uint8_t packed = descriptor[8];
  m_bLastImageHadLocalTable = (packed & 0x80) != 0;
  m_LocalTable.clear();
  if (m_bLastImageHadLocalTable && !ReadColorTable(packed, m_LocalTable))
    return Fail(kErrorShortRead);
  uint8_t minCodeSize = 0;
  if (!ReadByte(minCodeSize))
    return Fail(kErrorShortRead);
  // Codes start one bit wider than this size, so 11 is the largest that fits 12-bit codes.
  if (minCodeSize < 1 || minCodeSize + 1 > kMaxCodeWidth)
    return Fail(kErrorNotGif);
  // The row writes below are not checked again; this test keeps them inside m_Canvas.
  if (left + width > m_nScreenWidth || top + height > m_nScreenHeight)
    return Fail(kErrorNotGif);
  m_nMinCodeSize = minCodeSize;
  m_nPixelsLeft = int64_t(width) * height;
  LzwReset();
  m_nBlockLength = m_nBlockPos = 0;
  m_nBitBuffer = 0;
  m_nBitCount = 0;
  m_nStackSize = 0;

  // Interlaced rows arrive in four passes: for height 10 the order is 0, 8, then 4, then 2, 6,
  // then 1, 3, 5, 7, 9.
  static const int kPassStart[4] = {0, 4, 2, 1};
  static const int kPassStep[4] = {8, 8, 4, 2};
  const bool interlaced = (packed & 0x40) != 0;
  const int passes = interlaced ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass)
  {
    const int start = interlaced ? kPassStart[pass] : 0;
    const int step = interlaced ? kPassStep[pass] : 1;
    for (int r = start; r < height; r += step)
    {
      uint8_t* row = m_Canvas.data() + (int64_t(top) + r) * m_nScreenWidth + left;
      if (!LzwDecodeRow(row, width))
        return false;
    }
  }
  return LzwFinishImage();
}

// ------------------------------------------------------------------------------------- LZW

void CDV_GifDecoder::LzwReset()
{
  // A minimum size of 2 gives clear code 4, end code 5, first free entry 6 and codes of 3 bits.
  m_nClearCode = 1 << m_nMinCodeSize;
  m_nEndCode = m_nClearCode + 1;
  m_nNextFree = m_nClearCode + 2;
  m_nCodeWidth = m_nMinCodeSize + 1;
  m_nCodeLimit = 1 << m_nCodeWidth;
  m_nLastCode = kNoCode;
  for (uint16_t& prefix : m_Prefix)
    prefix = kNoCode;
}

bool CDV_GifDecoder::LzwNextByte(uint8_t& value)
{
  if (m_nBlockPos >= m_nBlockLength)
  {
    uint8_t length = 0;
    if (!ReadByte(length))
      return Fail(kErrorShortRead);
    if (length == 0)
      return Fail(kErrorNotGif);
    if (!Read(m_Block, length))
      return Fail(kErrorShortRead);
    m_nBlockLength = length;
    m_nBlockPos = 0;
  }
  value = m_Block[m_nBlockPos++];
  return true;
}

bool CDV_GifDecoder::LzwReadCode(int& code)
{
  if (m_nCodeWidth > kMaxCodeWidth)
    return Fail(kErrorNotGif);
  // Codes are packed from the low bit up and may straddle bytes and sub-blocks: byte 8C read as
  // 3-bit codes gives 4, then 1, and leaves two bits for the next code.
  while (m_nBitCount < m_nCodeWidth)
  {
    uint8_t next = 0;
    if (!LzwNextByte(next))
      return false;
    m_nBitBuffer |= uint32_t(next) << m_nBitCount;
    m_nBitCount += 8;
  }
  code = static_cast<int>(m_nBitBuffer & ((1u << m_nCodeWidth) - 1));
  m_nBitBuffer >>= m_nCodeWidth;
  m_nBitCount -= m_nCodeWidth;
  // Counted per code read, before the code is interpreted, which is why LzwDecodeRow subtracts 2
  // to find the entry. With minimum size 2, the third code after a clear takes the count from 8 to
  // 9, past the limit of 8, so the fourth is read with 4 bits. The count stops at 4097, which
  // keeps the entry within 4095.
  if (m_nNextFree <= kMaxCode + 1)
  {
    ++m_nNextFree;
    if (m_nNextFree > m_nCodeLimit && m_nCodeWidth < kMaxCodeWidth)
    {
      m_nCodeLimit <<= 1;
      ++m_nCodeWidth;
    }
  }
  return true;
}

bool CDV_GifDecoder::LzwDecodeRow(uint8_t* row, int64_t count)
{
  // Subtracted before decoding, so it is already 0 during the last row, as the end code test below
  // relies on.
  m_nPixelsLeft -= count;
  if (m_nPixelsLeft < 0)
    return Fail(kErrorNotGif);
  int64_t i = 0;
  // A string can run past the end of a row; its remaining pixels open the next row decoded.
  while (i < count && m_nStackSize > 0)
    row[i++] = m_Stack[--m_nStackSize];
  while (i < count)
  {
    int code = 0;
    if (!LzwReadCode(code))
      return false;
    if (code == m_nEndCode)
    {
      // An end code is accepted here only in place of the image's very last pixel, which then
      // keeps what the canvas held.
      if (i != count - 1 || m_nPixelsLeft != 0)
        return Fail(kErrorNotGif);
      ++i;
      continue;
    }
    if (code == m_nClearCode)
    {
      for (uint16_t& prefix : m_Prefix)
        prefix = kNoCode;
      m_nCodeWidth = m_nMinCodeSize + 1;
      m_nCodeLimit = 1 << m_nCodeWidth;
      m_nNextFree = m_nEndCode + 1;
      m_nLastCode = kNoCode;
      continue;
    }
    const int entry = m_nNextFree - 2;  // the entry this code defines
    if (code < m_nClearCode)
    {
      row[i++] = static_cast<uint8_t>(code);
      if (m_nLastCode != kNoCode && entry <= kMaxCode)
      {
        m_Prefix[entry] = static_cast<uint16_t>(m_nLastCode);
        m_Suffix[entry] = static_cast<uint8_t>(code);
      }
      m_nLastCode = code;
      continue;
    }
    // A string: follow the prefixes from the code (or, for the entry about to be defined,
    // from the last code, with that string's first pixel appended).
    m_nStackSize = 0;
    int walk = code;
    // A code without a prefix is valid only if it is the entry being defined now. With minimum
    // size 2, codes 4, 1, 6 do this: 6 is not stored yet, so it becomes the string of last code 1
    // plus that string's first pixel, giving 1, 1.
    if (m_Prefix[code] == kNoCode)
    {
      if (code != entry || m_nLastCode == kNoCode)
        return Fail(kErrorNotGif);
      m_Stack[m_nStackSize++] = 0;  // the first pixel, filled in below
      walk = m_nLastCode;
    }
    int steps = 0;
    while (walk > m_nClearCode)
    {
      // Bounds the walk, so a damaged prefix chain ends in an error instead of running on.
      if (walk > kMaxCode || steps++ >= kMaxCode || m_nStackSize >= 4095 || m_Prefix[walk] == kNoCode)
        return Fail(kErrorNotGif);
      m_Stack[m_nStackSize++] = m_Suffix[walk];
      walk = m_Prefix[walk];
    }
    if (walk >= m_nClearCode)
      return Fail(kErrorNotGif);
    m_Stack[m_nStackSize++] = static_cast<uint8_t>(walk);
    const uint8_t first = static_cast<uint8_t>(walk);
    // Must come before the store below: in this case code equals entry, and once its prefix is set
    // the test would no longer recognise it.
    if (m_Prefix[code] == kNoCode)
      m_Stack[0] = first;
    if (m_nLastCode != kNoCode && entry <= kMaxCode)
    {
      m_Prefix[entry] = static_cast<uint16_t>(m_nLastCode);
      m_Suffix[entry] = first;
    }
    m_nLastCode = code;
    while (i < count && m_nStackSize > 0)
      row[i++] = m_Stack[--m_nStackSize];
  }
  return true;
}

// The closing empty block is still unread at this point, because LzwNextByte fails when it meets
// one.
bool CDV_GifDecoder::LzwFinishImage()
{
  // The rest of the current sub-block, then every further one up to the empty block.
  m_nBlockPos = m_nBlockLength;
  return SkipSubBlocks();
}

// ---------------------------------------------------------------------------------- decode

bool CDV_GifDecoder::Decode(CDV_Image& image, int bits)
{
  m_nError = kErrorNone;
  image.m_Refusal = {};
  m_nTransparent = -1;
  m_bLastImageHadLocalTable = false;
  m_LocalTable.clear();
  if (bits != 24 && bits != 32)
    return Fail(kErrorNotGif);
  if (!ReadHeaderAndScreen())
    return false;
  // Widened to 64 bits, as 65535 x 65535 does not fit an int, and tested before the canvas is
  // allocated.
  if (int64_t(m_nScreenWidth) * m_nScreenHeight > kMaxScreenPixels)
  {
    image.m_Refusal = {EDV_PictureRefusal::LargerThanOpened, m_nScreenWidth, m_nScreenHeight};
    return Fail(kErrorMemory);
  }
  // The screen is filled from the file's LZW data: a header of a few bytes cannot claim more.
  if (JudgePictureClaim(true, uint64_t(m_nScreenWidth) * m_nScreenHeight, m_nSize, kDV_LzwExpansion) !=
      EDV_PictureRefusal::None)
  {
    image.m_Refusal = {EDV_PictureRefusal::MoreThanItsDataHolds, m_nScreenWidth, m_nScreenHeight};
    return Fail(kErrorMemory);
  }
  m_Canvas.assign(size_t(m_nScreenWidth) * m_nScreenHeight, static_cast<uint8_t>(m_nBackground));
  for (bool trailer = false; !trailer;)
  {
    uint8_t introducer = 0;
    if (!ReadByte(introducer))
      return Fail(kErrorShortRead);
    switch (introducer)
    {
    case 0x21:
      if (!ReadExtension())
        return false;
      break;
    case 0x2C:
      if (!ReadImage())
        return false;
      break;
    case 0x3B:
      trailer = true;
      break;
    default:
      return Fail(kErrorNotGif);
    }
  }
  // The table in force for the last image colours the whole canvas, including pixels left by
  // earlier images.
  const std::vector<uint8_t>& table = m_bLastImageHadLocalTable ? m_LocalTable : m_GlobalTable;
  if (table.empty() || m_nScreenWidth == 0 || m_nScreenHeight == 0)
    return Fail(kErrorNotGif);
  const size_t entries = table.size() / 3;
  const int out = bits / 8;
  const size_t count = m_Canvas.size();
  std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[count * out]);
  if (!pixels)
    return Fail(kErrorMemory);
  for (size_t i = 0; i < count; ++i)
  {
    const int index = m_Canvas[i];
    // An index beyond the table shows the table's first colour.
    const uint8_t* colour = &table[(size_t(index) < entries ? size_t(index) : 0) * 3];
    uint8_t* p = pixels.get() + i * out;
    p[0] = colour[0];
    p[1] = colour[1];
    p[2] = colour[2];
    // Compares the raw index, so one beyond the table can still be transparent. At 24 bits
    // transparency is lost.
    if (out == 4)
      p[3] = index == m_nTransparent ? 0 : 255;
  }
  // On failure the unique_ptr frees the buffer; after success it must let go, since the image then
  // holds the pixels.
  if (!image.Create(m_nScreenWidth, m_nScreenHeight, static_cast<uint16_t>(bits), pixels.get(), false))
    return Fail(kErrorMemory);
  pixels.release();
  m_Canvas.clear();
  m_Canvas.shrink_to_fit();
  Close();
  return true;
}

bool CDV_GifDecoder::DecodeFile(const CDV_Path& path, CDV_Image& image, int bits)
{
  Close();
  if (!ReadImportFile(path, kDV_MaxMediaFileBytes, m_FileBytes))
    return Fail(kErrorNoInput);
  m_pData = m_FileBytes.data();
  m_nSize = m_FileBytes.size();
  return Decode(image, bits);
}

// The bytes are not copied, so they must stay valid during the call. A null pointer gives
// kErrorNoInput, while a size of 0 fails later as a short read.
bool CDV_GifDecoder::DecodeMemory(const uint8_t* bytes, size_t size, CDV_Image& image, int bits)
{
  Close();
  m_nTransparent = -1;
  if (!bytes)
    return Fail(kErrorNoInput);
  m_pData = bytes;
  m_nSize = size;
  return Decode(image, bits);
}

// Checks the signature, screen record and global colour table only, so true does not promise that
// the image data will decode.
bool CDV_GifDecoder::CanDecodeFile(const CDV_Path& path)
{
  Close();
  if (!ReadImportFile(path, kDV_MaxMediaFileBytes, m_FileBytes))
    return Fail(kErrorNoInput);
  m_pData = m_FileBytes.data();
  m_nSize = m_FileBytes.size();
  const bool ok = ReadHeaderAndScreen();
  Close();
  return ok;
}

/*
 * Turns a picture, a ready one-bit plane or a BMP stream into a potrace bitmap, runs potrace over
 * it and writes the resulting paths as SVG. The three sources end in the same form: one bit per
 * pixel, set for black, the leftmost pixel in the highest bit of a word. On the tracing routes and
 * in the BMP reader row 0 is the bottom row. The picture route and the BMP reader fill a
 * CDV_PotraceBitmap that owns its words, while a plane is only wrapped, so its words are borrowed
 * for as long as potrace runs. Errors travel as small integer codes, 0 meaning success.
 */
#include "trace/CDV_TraceBitmap.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "trace/internal/CDV_TraceSvgText.h"
#include "image/CDV_BitPlane.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"

namespace
{
constexpr int kDV_WordBits = static_cast<int>(8 * sizeof(potrace_word));
// A plane's words are potrace's words: potrace reads them where they lie.
static_assert(std::is_same_v<potrace_word, uint64_t> && CDV_BitPlane::kWordBits == kDV_WordBits);

// Buffered little-endian reading with a running byte position.
class CDV_BmpReader
{
public:
  explicit CDV_BmpReader(FILE* file) : m_pFile(file) {}
  // The next byte, or -1 at the end.
  int Get()
  {
    if (m_nNext == m_nFill)
    {
      // The buffer reads ahead, so the FILE's own position says nothing about how much has been
      // consumed; m_nPosition does that.
      m_nFill = fread(m_buffer, 1, sizeof(m_buffer), m_pFile);
      m_nNext = 0;
      if (m_nFill == 0)
        return -1;
    }
    ++m_nPosition;
    return m_buffer[m_nNext++];
  }
  bool ReadLe(int bytes, uint64_t& value)
  {
    value = 0;
    for (int i = 0; i < bytes; ++i)
    {
      const int c = Get();
      if (c < 0)
        return false;
      // The first byte is the lowest: the bytes 54, 1 give 54 + 256 = 310.
      value |= static_cast<uint64_t>(c) << (8 * i);
    }
    return true;
  }
  // Up to `count` bytes into `out`; how many there were.
  size_t Read(uint8_t* out, size_t count)
  {
    // A short count means the end of the file was met; the bytes before it are delivered and
    // counted in m_nPosition all the same.
    size_t done = 0;
    while (done < count)
    {
      if (m_nNext == m_nFill)
      {
        m_nFill = fread(m_buffer, 1, sizeof(m_buffer), m_pFile);
        m_nNext = 0;
        if (m_nFill == 0)
          break;
      }
      const size_t take = std::min(count - done, m_nFill - m_nNext);
      std::memcpy(out + done, m_buffer + m_nNext, take);
      m_nNext += take;
      done += take;
    }
    m_nPosition += done;
    return done;
  }
  // Skips to the position; false at the end of the file.
  bool SkipTo(uint64_t position)
  {
    // The reader only moves forward, so a position already passed returns true without reading.
    // Callers that need an exact position must check for that themselves.
    while (m_nPosition < position)
      if (Get() < 0)
        return false;
    return true;
  }
  // Bytes handed out so far. The BMP reader sets it anew once it has found the signature, so that
  // it matches the offsets stored in the file.
  uint64_t m_nPosition = 0;

private:
  FILE* m_pFile;
  uint8_t m_buffer[65536];
  // Index of the next byte in the buffer and the number of valid bytes there; when the two are
  // equal the buffer is used up and is filled again.
  size_t m_nNext = 0;
  size_t m_nFill = 0;
};

// Bytes left in the stream from its current position, or -1 when it cannot tell.
int64_t RemainingBytes(FILE* file)
{
  // Must run before a CDV_BmpReader takes its first block from the stream. The old position is
  // restored, and a stream that cannot seek gives -1, which turns the length checks of the BMP
  // reader off.
  const long here = ftell(file);
  if (here < 0 || fseek(file, 0, SEEK_END) != 0)
    return -1;
  const long end = ftell(file);
  if (fseek(file, here, SEEK_SET) != 0 || end < here)
    return -1;
  return end - here;
}

bool IsBlank(int c)
{
  return c == 32 || c == 9 || c == 10 || c == 13 || c == 12;
}
}  // namespace

// ---- The bitmap ----

CDV_PotraceBitmap::CDV_PotraceBitmap()
{
  m_Bitmap.w = 0;
  m_Bitmap.h = 0;
  m_Bitmap.dy = 0;
  m_Bitmap.map = nullptr;
}

bool CDV_PotraceBitmap::Allocate(int64_t width, int64_t height)
{
  // The old words go first, so a refused or failed allocation leaves an empty bitmap, on which Get
  // answers false and Put does nothing.
  m_pWords.reset();
  m_Bitmap.w = 0;
  m_Bitmap.h = 0;
  m_Bitmap.dy = 0;
  m_Bitmap.map = nullptr;
  if (width < 0 || height < 0 || width > INT_MAX || height > INT_MAX)
    return false;
  // Rows count in whole words, so a narrow bitmap cannot hide a huge height.
  const int64_t dy = (width + kDV_WordBits - 1) / kDV_WordBits;
  // A width of 65 takes two words, so each row counts as 128 pixels. The minimum of one word keeps
  // the division below defined for width 0, and dividing the limit instead of multiplying the
  // sides cannot overflow.
  const uint64_t rowPixels = static_cast<uint64_t>(std::max<int64_t>(dy, 1)) * kDV_WordBits;
  if (static_cast<uint64_t>(height) > kDV_MaxTracePixels / rowPixels)
    return false;
  // The extra word keeps the request above zero bytes for an empty bitmap, where calloc may return
  // null without having failed. Zeroed words make every pixel white, which lets the decoders set
  // black pixels only.
  m_pWords.reset(static_cast<potrace_word*>(
    std::calloc(static_cast<size_t>(dy * height) + 1, sizeof(potrace_word))));
  if (!m_pWords)
    return false;
  m_Bitmap.w = static_cast<int>(width);
  m_Bitmap.h = static_cast<int>(height);
  m_Bitmap.dy = static_cast<int>(dy);
  m_Bitmap.map = m_pWords.get();
  return true;
}

bool CDV_PotraceBitmap::Get(int64_t x, int64_t y) const
{
  if (x < 0 || y < 0 || x >= m_Bitmap.w || y >= m_Bitmap.h)
    return false;
  // With 64-bit words pixel 70 lies in word 1, and 63 - 70 % 64 = 57 is the shift that brings its
  // bit down.
  const potrace_word word = m_pWords[y * m_Bitmap.dy + x / kDV_WordBits];
  return (word >> (kDV_WordBits - 1 - x % kDV_WordBits)) & 1;
}

// Coordinates outside the bitmap are ignored; the BMP reader counts on this for the unused bits at
// the end of a one-bit row.
void CDV_PotraceBitmap::Put(int64_t x, int64_t y, bool black)
{
  if (x < 0 || y < 0 || x >= m_Bitmap.w || y >= m_Bitmap.h)
    return;
  potrace_word& word = m_pWords[y * m_Bitmap.dy + x / kDV_WordBits];
  const potrace_word mask = potrace_word(1) << (kDV_WordBits - 1 - x % kDV_WordBits);
  if (black)
    word |= mask;
  else
    word &= ~mask;
}

bool MakePotraceBitmapOverPlane(const CDV_BitPlane& plane, bool bottomUp, potrace_bitmap_t& bitmap)
{
  bitmap.w = bitmap.h = bitmap.dy = 0;
  bitmap.map = nullptr;
  const int64_t width = plane.GetWidth(), height = plane.GetHeight();
  const uint64_t rowPixels = static_cast<uint64_t>(std::max<int64_t>(plane.GetWordsPerRow(), 1)) * kDV_WordBits;
  if (plane.IsEmpty() || width > INT_MAX || height > INT_MAX ||
      static_cast<uint64_t>(height) > kDV_MaxTracePixels / rowPixels)
    return false;
  bitmap.w = static_cast<int>(width);
  bitmap.h = static_cast<int>(height);
  const int dy = static_cast<int>(plane.GetWordsPerRow());
  // potrace finds row y at map + y x dy: from the last row with a negative step the rows run up.
  bitmap.dy = bottomUp ? -dy : dy;
  // potrace's struct wants a non-const pointer, hence the cast. The words still belong to the
  // plane: it must outlive the bitmap, and nothing may write through map.
  bitmap.map = const_cast<potrace_word*>(bottomUp && height > 0 ? plane.GetRow(height - 1) : plane.GetRow(0));
  return true;
}

const CDV_BitPlane* BitPlaneAtLevel(const CDV_Image& image, double blackLevel)
{
  // For pixels of pure black and white every level from 0 to just below 1 gives the same bits: the
  // sum 0 is within the limit and 765 is above it. At level 1 white would count as black too, and
  // below 0 nothing would, so the plane cannot stand in there. The negated test also turns away a
  // NaN level.
  const CDV_BitPlane* plane = image.GetBitPlane();
  if (!plane || plane->GetWidth() != image.GetWidth() || plane->GetHeight() != image.GetHeight() ||
      !(blackLevel >= 0.0 && blackLevel < 1.0))
    return nullptr;
  return plane;
}

// ---- potrace ----

potrace_state_t* RunPotrace(const potrace_bitmap_t* bitmap, const CDV_TraceOptions& options)
{
  // Starting from potrace's defaults keeps valid values in the parameters that the options do not
  // cover.
  potrace_param_t* param = potrace_param_default();
  if (!param)
    return nullptr;
  param->turdsize = static_cast<int>(options.turdSize);
  param->turnpolicy = static_cast<int>(options.turnPolicy);
  param->alphamax = options.alphaMax;
  param->opticurve = options.optiCurve ? 1 : 0;
  param->opttolerance = options.optTolerance;
  potrace_state_t* state = potrace_trace(param, bitmap);
  potrace_param_free(param);
  // potrace can return a state whose tracing was not completed. It is freed here, so callers get
  // either a finished path list, which they must release with potrace_state_free, or null.
  if (state && state->status != POTRACE_STATUS_OK)
  {
    potrace_state_free(state);
    state = nullptr;
  }
  return state;
}

// ---- The file tracer ----

int64_t CDV_TraceBitmap::Trace(const CDV_Image& image, const CDV_Path& svgPath,
                               const CDV_TraceOptions& options)
{
  // Code 1 stands for a picture that cannot be used and also for an SVG that could not be written;
  // -1 means potrace failed and -2 that no bitmap could be set up.
  if (!image.GetPixels() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
    return 1;
  // This shortcut skips the thresholding and the copy of the pixels; TraceBits sets the writer's
  // resolution itself.
  if (const CDV_BitPlane* plane = BitPlaneAtLevel(image, options.threshold))
    return TraceBits(*plane, svgPath, options);
  m_Writer.m_dResolution = options.resolution;

  CDV_PotraceBitmap bitmap;
  const int64_t filled = FillTraceBitmapFromPicture(bitmap, image, options.threshold);
  if (filled != 0)
    return filled;

  potrace_state_t* state = RunPotrace(bitmap.GetBitmap(), options);
  if (!state)
    return -1;
  const int64_t written =
    WriteTracedPathsSvg(m_Writer, svgPath, state->plist, bitmap.GetWidth(), bitmap.GetHeight());
  // The path list belongs to the state, so the state may be freed only after the SVG has been
  // written.
  potrace_state_free(state);
  return written;
}

int64_t CDV_TraceBitmap::TraceBits(const CDV_BitPlane& plane, const CDV_Path& svgPath, const CDV_TraceOptions& options)
{
  if (plane.IsEmpty() || plane.GetWidth() <= 0 || plane.GetHeight() <= 0)
    return 1;
  m_Writer.m_dResolution = options.resolution;
  // Row 0 the bottom row, as the picture route and a BMP give it.
  potrace_bitmap_t bitmap;
  if (!MakePotraceBitmapOverPlane(plane, true, bitmap))
    return -2;
  potrace_state_t* state = RunPotrace(&bitmap, options);
  if (!state)
    return -1;
  const int64_t written = WriteTracedPathsSvg(m_Writer, svgPath, state->plist, bitmap.w, bitmap.h);
  potrace_state_free(state);
  return written;
}

// ---- The picture ----

int64_t FillTraceBitmapFromPicture(CDV_PotraceBitmap& bitmap, const CDV_Image& image, double blackLevel)
{
  const int64_t width = image.GetWidth(), height = image.GetHeight();
  const int bits = image.GetBitsPerPixel();
  const uint8_t* pixels = image.GetPixels();
  uint64_t bytes = 0;
  if (!pixels || width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX || bits <= 0 || bits % 8 != 0 ||
      !DV_ImageByteCount(width, height, static_cast<uint16_t>(bits), bytes) ||
      !DV_ImageByteCount(width, height, 24, bytes))
    return 1;
  if (!bitmap.Allocate(width, height))
    return -2;
  // The rule of a BMP's 24-bit pixels: black when R + G + B is at most three times the level;
  // a grey pixel counts its value three times, a pixel of four bytes its first three.
  const double limit = 3.0 * blackLevel * 255.0;
  // Clamping comes before the conversion to int: -1 makes no pixel black, 765 makes every pixel
  // black. Level 0.5 gives 382.5 and so 382: grey 127 counts 381 and is black, grey 128 counts 384
  // and is white.
  const int sumLimit = limit < 0.0 ? -1 : limit > 765.0 ? 765 : static_cast<int>(std::floor(limit));
  const int64_t step = bits / 8;
  // The picture's rows follow each other without padding, unlike those of a BMP.
  const int64_t rowBytes = width * step;
  for (int64_t y = 0; y < height; ++y)
  {
    // Row 0 of the bitmap is the bottom row, as a BMP stores it.
    const uint8_t* row = pixels + (height - 1 - y) * rowBytes;
    potrace_word* words = bitmap.GetRow(y);
    for (int64_t x0 = 0; x0 < width; x0 += kDV_WordBits)
    {
      // Each word is built whole and stored once. At width 100 the second word takes 36 pixels and
      // its low 28 bits stay 0.
      const int64_t end = std::min<int64_t>(width - x0, kDV_WordBits);
      const uint8_t* p = row + x0 * step;
      potrace_word word = 0;
      if (step >= 3)
      {
        for (int64_t i = 0; i < end; ++i, p += step)
          if (p[0] + p[1] + p[2] <= sumLimit)
            word |= potrace_word(1) << (kDV_WordBits - 1 - i);
      }
      else
      {
        // A pixel of two bytes is judged by its first byte alone.
        for (int64_t i = 0; i < end; ++i, p += step)
          if (3 * p[0] <= sumLimit)
            word |= potrace_word(1) << (kDV_WordBits - 1 - i);
      }
      words[x0 / kDV_WordBits] = word;
    }
  }
  return 0;
}

// ---- The BMP reader ----

int64_t ReadTraceBmp(CDV_PotraceBitmap& bitmap, const CDV_Path& bmpPath, double blackLevel)
{
  FILE* file = fopen(bmpPath.GetPathString().c_str(), "rb");
  if (!file)
    return -1;
  const int64_t result = ReadTraceBmpStream(bitmap, file, blackLevel);
  fclose(file);
  return result;
}

// Answers 0 for a decoded picture, 1 when header, table or pixels end early, -2 for a layout it
// does not take or a bitmap it cannot allocate, -3 when the stream holds nothing but blanks and
// comments, and -4 when something other than "BM" follows them. After a 1 from the pixel data the
// bitmap keeps what was decoded up to there.
int64_t ReadTraceBmpStream(CDV_PotraceBitmap& bitmap, FILE* file, double blackLevel)
{
  const int64_t available = RemainingBytes(file);
  CDV_BmpReader in(file);
  int c = 0;
  for (;;)
  {
    c = in.Get();
    if (c < 0)
      return -3;
    if (IsBlank(c))
      continue;
    if (c == '#')
    {
      // A comment runs to the end of its line, and several may precede the signature.
      while (c != '\n')
      {
        c = in.Get();
        if (c < 0)
          return -3;
      }
      continue;
    }
    break;
  }
  if (c != 'B' || in.Get() != 'M')
    return -4;
  // Positions count from the "B"; whatever came before it is not part of the file's layout.
  const int64_t length = available < 0 ? -1 : available - static_cast<int64_t>(in.m_nPosition) + 2;
  in.m_nPosition = 2;

  uint64_t fileSize = 0, reserved = 0, dataOffset = 0, headerSize = 0;
  if (!in.ReadLe(4, fileSize) || !in.ReadLe(4, reserved) || !in.ReadLe(4, dataOffset) ||
      !in.ReadLe(4, headerSize))
    return 1;

  int64_t width = 0, height = 0;
  uint64_t planes = 0, bits = 0, compression = 0, colours = 0, entrySize = 4;
  const bool os2 = headerSize == 12;
  if (headerSize == 40 || headerSize == 64)
  {
    uint64_t w = 0, h = 0, skipped = 0;
    if (!in.ReadLe(4, w) || !in.ReadLe(4, h) || !in.ReadLe(2, planes) || !in.ReadLe(2, bits) ||
        !in.ReadLe(4, compression) || !in.ReadLe(4, skipped) || !in.ReadLe(4, skipped) ||
        !in.ReadLe(4, skipped) || !in.ReadLe(4, colours) || !in.ReadLe(4, skipped))
      return 1;
    // The detour through 32 bits restores the sign: a stored height of -100 arrives as 4294967196
    // and has to become negative again for the check below to refuse it.
    width = static_cast<int32_t>(static_cast<uint32_t>(w));
    height = static_cast<int32_t>(static_cast<uint32_t>(h));
  }
  else if (os2)
  {
    uint64_t w = 0, h = 0;
    if (!in.ReadLe(2, w) || !in.ReadLe(2, h) || !in.ReadLe(2, planes) || !in.ReadLe(2, bits))
      return 1;
    width = static_cast<int64_t>(w);
    height = static_cast<int64_t>(h);
    entrySize = 3;
  }
  else
    return -2;
  // Moves past the last 24 bytes of a 64-byte header; after the other two sizes the position is
  // already there.
  if (!in.SkipTo(14 + headerSize))
    return 1;
  if (planes != 1)
    return -2;
  // Top-down rows (a negative height) and empty widths are refused rather than guessed at.
  if (width < 0 || height < 0)
    return -2;
  // A count of 0 means a full table, for example 16 entries at 4 bits.
  if (bits <= 8 && colours == 0)
    colours = uint64_t(1) << bits;
  if (bits <= 8 && colours > 256)
    return -2;

  // Black (true) or white of each colour table entry; entries the table lacks stay white.
  bool black[256] = {};
  // Colour sums of the first two entries, which settle the polarity of one-bit pixels.
  int64_t sums[2] = {0, 0};
  const double limit = 3.0 * blackLevel * 255.0;
  if (bits <= 8)
  {
    if (length >= 0 && static_cast<int64_t>(in.m_nPosition + colours * entrySize) > length)
      return -2;
    for (uint64_t i = 0; i < colours; ++i)
    {
      int64_t sum = 0;
      for (uint64_t b = 0; b < entrySize; ++b)
      {
        const int v = in.Get();
        if (v < 0)
          return 1;
        // The fourth byte of a four-byte entry is read but is not part of the colour.
        if (b < 3)
          sum += v;
      }
      black[i] = sum <= limit;
      if (i < 2)
        sums[i] = sum;
    }
  }
  // With the 12-byte header the stored offset is not consulted; the pixels are taken to follow the
  // table directly. Otherwise an offset before the current position is refused, because the reader
  // cannot go back.
  if (!os2)
  {
    if (dataOffset < in.m_nPosition || (length >= 0 && static_cast<int64_t>(dataOffset) > length))
      return -2;
    if (!in.SkipTo(dataOffset))
      return 1;
  }

  // Depth and compression are checked as one number: run-length coding is accepted as 8 + 256 =
  // 264 for 8 bits with compression 1 and as 4 + 512 = 516 for 4 bits with compression 2.
  const uint64_t kind = bits + 256 * compression;
  const bool knownKind = kind == 1 || (kind >= 2 && kind <= 8) || kind == 24 || kind == 32 ||
                         kind == 8 + 256 || kind == 4 + 512;
  if (!knownKind)
    return -2;
  if (!bitmap.Allocate(width, height))
    return -2;

  if (width == 0 || height == 0)
  {
    // Nothing to decode.
  }
  else if (compression == 0)
  {
    const int64_t rowBits = width * static_cast<int64_t>(bits);
    const int64_t rowBytes = (rowBits + 7) / 8;
    // Rows are stored in multiples of four bytes: 10 pixels of 24 bits take 30 bytes, padded to
    // 32.
    const int64_t padded = (rowBytes + 3) / 4 * 4;
    // One-bit pixels go by which entry is darker, not by the level. With black as entry 0 and
    // white as entry 1 the sums are 0 and 765, so the bits are flipped and zeros become black.
    const bool invert = bits == 1 && sums[0] < sums[1];
    std::vector<uint8_t> row;
    for (int64_t y = 0; y < height; ++y)
    {
      if (bits == 24 || bits == 32)
      {
        const int64_t step = static_cast<int64_t>(bits / 8);
        row.resize(static_cast<size_t>(padded));
        const int64_t got = static_cast<int64_t>(in.Read(row.data(), row.size()));
        // A row cut short still yields its whole pixels before the 1 below: 14 bytes of 24-bit
        // data give 4.
        const int64_t pixels = std::min<int64_t>(got / step, width);
        const int sumLimit = limit < 0.0 ? -1 : limit > 765.0 ? 765 : static_cast<int>(std::floor(limit));
        potrace_word* words = bitmap.GetRow(y);
        for (int64_t x0 = 0; x0 < pixels; x0 += kDV_WordBits)
        {
          const int64_t end = std::min<int64_t>(pixels - x0, kDV_WordBits);
          const uint8_t* p = row.data() + x0 * step;
          potrace_word word = 0;
          for (int64_t i = 0; i < end; ++i, p += step)
            if (p[0] + p[1] + p[2] <= sumLimit)
              word |= potrace_word(1) << (kDV_WordBits - 1 - i);
          words[x0 / kDV_WordBits] = word;
        }
        if (got < rowBytes)
          return 1;
        if (got < padded)
          return -2;
        continue;
      }
      else
      {
        int64_t x = 0;
        for (int64_t i = 0; i < rowBytes; ++i)
        {
          int v = in.Get();
          if (v < 0)
            return 1;
          if (bits == 1)
          {
            if (invert)
              v ^= 0xFF;
            for (int b = 7; b >= 0; --b, ++x)
              if ((v >> b) & 1)
                bitmap.Put(x, y, true);
            continue;
          }
          for (int shift = 8 - static_cast<int>(bits); shift >= 0 && x < width;
               shift -= static_cast<int>(bits), ++x)
          {
            // Pixels are packed from the high bits down: at 4 bits the byte 163 holds index 10,
            // then index 3. An index beyond the table stays white.
            const unsigned index = (static_cast<unsigned>(v) >> shift) & ((1u << bits) - 1);
            if (index < colours && black[index])
              bitmap.Put(x, y, true);
          }
        }
      }
      for (int64_t i = rowBytes; i < padded; ++i)
        if (in.Get() < 0)
          return -2;
    }
  }
  else
  {
    const bool four = bits == 4;
    int64_t x = 0, y = 0;
    // Pixels outside the picture are dropped here, so the run-length code below may let x and y
    // run past the edges.
    auto put = [&](unsigned index) {
      if (x < width && y < height)
        bitmap.Put(x, y, index < colours && black[index]);
    };
    // Only the end marker, a zero followed by a 1, finishes the picture; reaching the last row
    // does not, and data that stops before the marker gives 1.
    for (;;)
    {
      const int count = in.Get();
      const int value = in.Get();
      if (count < 0 || value < 0)
        return 1;
      if (count > 0)
      {
        for (int i = 0; i < count && y < height; ++i)
        {
          // A run that passes the right edge continues on the next row: at width 10 a run of 5
          // from x = 8 sets two pixels here and three there.
          if (x >= width)
          {
            x = 0;
            ++y;
            if (y >= height)
              break;
          }
          // The two halves of the byte alternate with the position in the run, not with x.
          const unsigned index = four ? ((i % 2 == 0) ? (value >> 4) : (value & 15))
                                      : static_cast<unsigned>(value);
          put(index);
          ++x;
        }
        continue;
      }
      if (value == 0)
      {
        x = 0;
        ++y;
      }
      else if (value == 1)
        break;
      else if (value == 2)
      {
        const int dx = in.Get();
        const int dy = in.Get();
        if (dx < 0 || dy < 0)
          return 1;
        // Both steps are unsigned, so the position only moves forward; the pixels passed over stay
        // white.
        x += dx;
        y += dy;
      }
      else
      {
        // A literal stretch is padded to an even number of bytes: 5 pixels at 4 bits take 3 bytes,
        // whose last half is unused, and one more byte follows. Unlike a run, it does not continue
        // on the next row.
        const int bytes = four ? (value + 1) / 2 : value;
        int written = 0;
        for (int i = 0; i < bytes; ++i)
        {
          const int v = in.Get();
          if (v < 0)
            return 1;
          if (four)
          {
            for (int n = 0; n < 2 && written < value; ++n, ++written, ++x)
              put(n == 0 ? (v >> 4) : (v & 15));
          }
          else
          {
            put(static_cast<unsigned>(v));
            ++x;
          }
        }
        if (bytes % 2 == 1 && in.Get() < 0)
          return 1;
      }
    }
  }
  // The result is ignored on purpose of the decoded picture: a stream shorter than its stated size
  // still counts as read.
  in.SkipTo(fileSize);
  return 0;
}

// ---- The SVG writer ----

int64_t WriteTracedPathsSvg(CDV_TraceSvgState& tracer, const CDV_Path& svgPath,
                            const potrace_path_t* pathTree, int64_t width, int64_t height)
{
  // The complete text is built in memory before the file is written.
  const std::string text = MakeTracedPathsSvgText(tracer, pathTree, width, height, true);
  return WriteTraceSvgFile(svgPath, text) ? 0 : 1;
}

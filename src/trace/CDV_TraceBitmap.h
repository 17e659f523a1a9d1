// The file tracer: a picture becomes filled outlines with potrace and is written as an SVG
// file that the caller imports.
//
// The road is picture -> one-bit potrace bitmap with a black level (filled straight from the
// picture's rows, as a 24-bit BMP of the picture read back would fill it) -> potrace's path tree
// -> SVG. The BMP reader and the SVG writer are also used on their own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <potracelib.h>

class CDV_BitPlane;
class CDV_Image;
class CDV_Path;
class CDV_TraceOptions;

// Largest bitmap, in pixels with every row rounded up to a whole word, the tracers build (a
// bit each, 32 MB).
constexpr uint64_t kDV_MaxTracePixels = uint64_t(1) << 28;

// A potrace bitmap together with the words it owns. Row 0 is the first row stored; a set bit
// is black, most significant bit first.
class CDV_PotraceBitmap
{
public:
  CDV_PotraceBitmap();
  // Sizes the bitmap, all white. False (and the bitmap left 0 x 0) for a negative size or one
  // past kDV_MaxTracePixels.
  bool Allocate(int64_t width, int64_t height);
  int64_t GetWidth() const { return m_Bitmap.w; }
  int64_t GetHeight() const { return m_Bitmap.h; }
  bool Get(int64_t x, int64_t y) const;
  // Sets pixel (x, y) black or white; positions outside are ignored.
  void Put(int64_t x, int64_t y, bool black);
  potrace_word* GetRow(int64_t y) { return m_pWords.get() + y * m_Bitmap.dy; }
  const potrace_bitmap_t* GetBitmap() const { return &m_Bitmap; }

private:
  struct FreeWords
  {
    void operator()(potrace_word* words) const { std::free(words); }
  };
  potrace_bitmap_t m_Bitmap;
  // Zeroed by calloc, so a large white bitmap costs no pass over its memory.
  std::unique_ptr<potrace_word[], FreeWords> m_pWords;
};

// Where the SVG writers stand: the scale and the current point (in written units), and the
// letter of the last command written (0 at the start of a file).
struct CDV_TraceSvgState
{
  double m_dResolution = 72.0;
  double m_dCurrentX = 0.0;
  double m_dCurrentY = 0.0;
  char m_cLastCommand = 0;
};

// The plane as potrace's bitmap over its own words (no copy; valid while the plane lives): row 0
// the plane's top row, or with `bottomUp` its bottom row (a negative row step). A plane of more
// than kDV_MaxTracePixels (rows rounded up to whole words) gives a bitmap of 0 x 0 and false.
bool MakePotraceBitmapOverPlane(const CDV_BitPlane& plane, bool bottomUp, potrace_bitmap_t& bitmap);
// Whether the picture's bit plane is the picture's black and white at the black level: it has
// one, of the picture's size, and 0 <= level < 1 (black pixels at most the level, white above).
const CDV_BitPlane* BitPlaneAtLevel(const CDV_Image& image, double blackLevel);

// Runs potrace once over the bitmap with the options' speckle size, turn policy, corner
// threshold and curve settings. Null when the trace fails or is incomplete; the caller frees
// the state with potrace_state_free.
potrace_state_t* RunPotrace(const potrace_bitmap_t* bitmap, const CDV_TraceOptions& options);

class CDV_TraceBitmap
{
public:
  // Holds a potrace curve of one path.
  class CURVE_TYPE
  {
  public:
    virtual ~CURVE_TYPE() = default;
    const potrace_curve_t* m_pCurve = nullptr;
  };
  // Holds the working curve of one path.
  class PRIVATE_CURVE_TYPE
  {
  public:
    virtual ~PRIVATE_CURVE_TYPE() = default;
    const potrace_curve_t* m_pCurve = nullptr;
  };

  CDV_TraceBitmap() = default;
  virtual ~CDV_TraceBitmap() = default;

  // Traces the picture into an SVG file at svgPath. 0 when the file was written; 1 when the
  // picture has no pixels or a layout FillTraceBitmapFromPicture refuses, or the SVG file cannot
  // be created; -2 when the bitmap would pass the pixel budget; -1 when potrace fails. On a
  // failure the file at svgPath is left as it was.
  // A picture read from a black-and-white file of one bit a pixel is traced from its bits
  // (TraceBits) when the black level keeps black black and white white (0 to below 1).
  virtual int64_t Trace(const CDV_Image& image, const CDV_Path& svgPath,
                        const CDV_TraceOptions& options);
  // Traces the plane as it is (its set bits black) into an SVG file at svgPath: potrace reads the
  // plane's own words, nothing is copied. The results are those of Trace.
  virtual int64_t TraceBits(const CDV_BitPlane& plane, const CDV_Path& svgPath, const CDV_TraceOptions& options);

  CDV_TraceSvgState m_Writer;
};

// Fills the bitmap from the picture (8, 16, 24 or 32 bits a pixel), row 0 the bottom row, as
// ReadTraceBmp fills it from a 24-bit BMP of the picture: a pixel is black when R + G + B (three
// times the first byte for fewer than three bytes a pixel) is at most 3 x blackLevel x 255. 0;
// 1 for a picture without pixels or of a depth that is no whole number of bytes or too large to
// hold as 24 bits; -2 when the bitmap would pass kDV_MaxTracePixels.
int64_t FillTraceBitmapFromPicture(CDV_PotraceBitmap& bitmap, const CDV_Image& image, double blackLevel);
// Reads a BMP file into a one-bit bitmap, row 0 the bottom row: a pixel is black when its
// colour's R + G + B is at most 3 x blackLevel x 255. 0 on success, 1 when the file ends early
// (the rows read so far stay), -1 when it cannot be opened, -2 for a format error (including a
// negative height and sizes or offsets the file or the pixel budget cannot hold), -3 for an
// empty file, -4 when it does not start with "BM". A palette index past the colour table is
// white.
int64_t ReadTraceBmp(CDV_PotraceBitmap& bitmap, const CDV_Path& bmpPath, double blackLevel);
// The same over an open stream, from its current position.
int64_t ReadTraceBmpStream(CDV_PotraceBitmap& bitmap, FILE* file, double blackLevel);

// Writes the path tree as an SVG file, flipped so that row 0 is the bottom. 0, or 1 when the
// file cannot be opened for writing. Numbers are written in the C locale.
int64_t WriteTracedPathsSvg(CDV_TraceSvgState& tracer, const CDV_Path& svgPath,
                            const potrace_path_t* pathTree, int64_t width, int64_t height);

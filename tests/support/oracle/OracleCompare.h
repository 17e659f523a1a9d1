// Imported artwork measured against an outside renderer's picture of the same file.
//
// Both sides become coverage pictures of one size at one scale: the filled area (what is filled,
// strokes left out) and the cut lines (every outline one pixel wide). The program's side is the
// importer's own result drawn through the program's drawing layer; the renderer's side is a PNG
// that one of the outside programs of OracleRenderers.h wrote. The pictures are then compared:
// the intersection over union of the filled areas, the share of each side's line pixels that
// lie within a radius of the other side's lines, and the size of the drawn extent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDV_VrimObject;
typedef struct _cairo_surface cairo_surface_t;

namespace vrimoracle {

// The bounds the differential tests hold every file to.
constexpr double kOracleMinFillIoU = 0.98;
constexpr double kOracleMinLineShare = 0.97;
constexpr double kOracleLineRadius = 2.0;       // pixels
constexpr double kOracleSizeTolerance = 0.005;  // a share of the renderer's extent

// A coverage picture: one byte a pixel, 0 empty to 255 fully covered, rows top to bottom.
struct SDV_OracleRaster
{
  int64_t width = 0;
  int64_t height = 0;
  std::vector<uint8_t> cover;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  uint8_t At(int64_t x, int64_t y) const { return cover[static_cast<size_t>(y * width + x)]; }
  uint8_t& At(int64_t x, int64_t y) { return cover[static_cast<size_t>(y * width + x)]; }
  void Resize(int64_t w, int64_t h)
  {
    width = w;
    height = h;
    cover.assign(static_cast<size_t>(w * h), 0);
  }
};

// Which picture of a design.
enum class EDV_OraclePicture
{
  kFill,  // the filled areas in one colour, no strokes
  kCut,   // every outline as a one-pixel line, nothing filled
};

// Where the design lands in the picture: `pixelsPerInch` pixels an inch, and the point of the
// design (inches, document coordinates) that lands on the top-left pixel corner.
struct SDV_OracleView
{
  double pixelsPerInch = 96.0;
  double originX = 0.0;
  double originY = 0.0;
};

// Draws the object (an importer's result: document units, 96 an inch) through the program's
// drawing layer into a picture of width x height pixels. Fill: every filled object in black at
// its own opacity, gradients and pictures as they are drawn, pattern fills from their stored
// pictures at the picture's resolution (as printed and exported output has them), clipping and
// masking groups through their last child; dashed objects (which the program outlines only)
// are left out. Cut: every object that can be cut outlined one pixel wide, the
// same clipping applied; pictures are left out.
SDV_OracleRaster DrawObjectPicture(CDV_VrimObject* object, EDV_OraclePicture kind, const SDV_OracleView& view,
                                   int64_t width, int64_t height);

// How a PNG's pixels become coverage.
enum class EDV_OracleCoverage
{
  kAlpha,  // the alpha channel (renderers that leave the background transparent)
  kInk,    // darkness over an opaque light background (renderers without transparency)
};

// Reads a PNG into a coverage picture; false (and `error` says why) when it cannot be read.
bool LoadPngCoverage(const std::string& path, EDV_OracleCoverage how, SDV_OracleRaster& out,
                     std::string* error = nullptr);
// A colour picture: red, green and blue a pixel as the picture shows over an opaque white
// background, rows top to bottom.
struct SDV_OracleColours
{
  int64_t width = 0;
  int64_t height = 0;
  std::vector<uint8_t> rgb;
};

// Reads a PNG as it shows over white; false (and `error` says why) when it cannot be read.
bool LoadPngOverWhite(const std::string& path, SDV_OracleColours& out, std::string* error = nullptr);
// The share of the pixels of `reference` where a channel of `other` (at least as large, the
// reference at its top-left corner) differs by more than `tolerance`; 1 when `other` is smaller
// or `reference` empty.
double ColourMismatchShare(const SDV_OracleColours& reference, const SDV_OracleColours& other, int tolerance);

// Writes the picture as a grey PNG (covered dark); false when the file cannot be written.
bool SavePngCoverage(const SDV_OracleRaster& raster, const std::string& path);
// Writes both pictures over each other: the program's side red, the renderer's blue, both
// purple.
bool SaveComparisonPng(const SDV_OracleRaster& ours, const SDV_OracleRaster& theirs, const std::string& path);
// The bytes of a PNG file of a cairo image surface (a picture the test files embed).
std::string PngBytesOf(cairo_surface_t* surface);

// Intersection over union of the pixels covered at least `threshold` on either side; 1 when
// neither side covers anything. The pictures must have the same size (else 0).
double FilledIoU(const SDV_OracleRaster& a, const SDV_OracleRaster& b, uint8_t threshold = 128);
// The same by coverage: the sum over the pixels of the smaller coverage over that of the larger,
// each pixel weighed by how much of it either side covers (a hundredth of a pixel's shift of an
// edge costs a hundredth of that edge's pixels, where the threshold flips them whole).
double CoverageIoU(const SDV_OracleRaster& a, const SDV_OracleRaster& b);

// The pixels at least `threshold`, narrowed to the centres of wider lines (so that a renderer's
// wider strokes count as their centre lines; lines up to two pixels wide stay whole).
SDV_OracleRaster LinePixels(const SDV_OracleRaster& raster, uint8_t threshold = 64);
// The share of the line pixels of `lines` that have a line pixel of `other` within `radius`
// pixels (both as LinePixels gives them); 1 when `lines` has none and `other` none either, 0 when
// only `other` has some.
double LineShareWithin(const SDV_OracleRaster& lines, const SDV_OracleRaster& other,
                       double radius = kOracleLineRadius);

// The drawn extent in pixels: from the first to the last row and column covered at least
// `threshold`, those edge pixels and the fainter ones just outside them counting by their
// coverage. False when no pixel reaches the threshold.
struct SDV_OracleExtent
{
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};
bool DrawnExtent(const SDV_OracleRaster& raster, SDV_OracleExtent& out, uint8_t threshold = 128);

// Whether `value` lies within the share `tolerance` of `reference`.
bool WithinShare(double value, double reference, double tolerance = kOracleSizeTolerance);

// One file's comparison: both filled pictures and both cut pictures of the same size.
struct SDV_OracleScores
{
  double fillIoU = 0.0;
  double oursNearTheirs = 0.0;   // share of our cut-line pixels near the renderer's
  double theirsNearOurs = 0.0;   // share of the renderer's cut-line pixels near ours
  bool haveExtent = false;       // both filled pictures (else both cut pictures) drew something
  SDV_OracleExtent ourExtent;
  SDV_OracleExtent theirExtent;
  bool sizeRight = false;        // width and height within kOracleSizeTolerance

  bool Passes() const;
  // One line with every number, for failure messages.
  std::string Describe() const;
};
SDV_OracleScores CompareOraclePictures(const SDV_OracleRaster& ourFill, const SDV_OracleRaster& theirFill,
                                       const SDV_OracleRaster& ourCut, const SDV_OracleRaster& theirCut);

// The folder named by the environment variable VRIM_ORACLE_PICTURES, where the tests leave the
// pictures of every comparison for a person to look at; empty when it is not set.
std::string OraclePictureFolder();

}  // namespace vrimoracle

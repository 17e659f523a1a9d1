// The settings of one bitmap-to-path tracing run: the potrace parameters, the trace mode with
// its threshold, colour count or picked colour, the preview's pre-filters, the crop area, the
// resolution and the table of selected palette colours.
//
// A plain value record: no base, no virtual operations, copied as a whole. The workspace keeps
// the current one; tools that trace on their own build a fresh one and change a few values.
#pragma once

#include <array>
#include <cstdint>

class CDV_TraceOptions
{
public:
  // Clears the crop area to zeros, then SetDefaults.
  CDV_TraceOptions();

  // Every field but the crop area and runFlag gets its default; all colours selected.
  void SetDefaults();
  // Selects all 256 palette entries for the colour tracer.
  void SelectAllColours();

  // Scaled accessors. A setter stores only a value in range and answers whether it did; an
  // unsigned argument makes a negative value arrive as a huge one and fail.
  // Black level as 0..255.
  int64_t GetThreshold255() const;
  bool SetThreshold255(uint64_t value);
  // Corner threshold as a percentage of 1.333.
  int64_t GetCornerPercent() const;
  bool SetCornerPercent(uint64_t value);
  int64_t GetSpeckleSize() const { return turdSize; }
  bool SetSpeckleSize(uint64_t value);
  int64_t GetColourCount() const { return colourCount; }
  bool SetColourCount(uint64_t value);
  bool SetHighPassLevel(uint64_t value);
  bool SetSecondLevel(uint64_t value);

  // Colour of the single-colour mode, 0x00BBGGRR; also the fill of its result.
  uint64_t pickedColour = 0;
  // Black and white from the image's transparency instead of its brightness.
  bool useAlpha = false;
  // Closeness level of the single-colour mode, 0..100.
  double colourTolerance = 5.0;
  // Visibility of the source image under the preview's working image, percent.
  int64_t sliderPercent = 50;
  // The preview also draws the nodes of the traced paths.
  bool dialogFlag = false;
  // 0 black and white, 1 colour layers, 2 single colour, 3 point outline, 4 foreground cut-out.
  int32_t traceMode = 0;
  // potrace turn policy: 0 black, 1 white, 2 left, 3 right, 4 minority, 5 majority, 6 random.
  int64_t turnPolicy = 4;
  // Crop area in pixels, right and bottom exclusive; (0, 0, width, height) is the whole image.
  int64_t cropLeft = 0;
  int64_t cropTop = 0;
  int64_t cropRight = 0;
  int64_t cropBottom = 0;
  // Offset of the result: 0 none; 1, 2, 3 offset with corner style 2, 1, 0.
  int64_t auxMode = 0;
  // Offset distance in inches.
  double auxDistance = 0.1;
  // Offset miter limit, 0..10 (negative counts as 0).
  double auxValue = 1.0;
  // The offset goes inwards.
  bool auxFlag = false;
  // Enlargement of the source before tracing in percent (100 keeps the size); 1 until the
  // trace window takes its controls' values.
  int64_t resamplePercent = 1;
  // Radius of the high-pass pre-filter, 0..30.
  int64_t highPassLevel = 1;
  // Radius of the second (low-pass) pre-filter, 0..30.
  int64_t secondLevel = 1;
  // Pre-filters switched on: high pass, low pass, median.
  bool highPassA = false;
  bool highPassB = false;
  bool medianFilter = false;
  // Greater than 0: lines that run twice are removed from the result with this tolerance.
  int64_t doubleLineTolerance = 0;
  // Brightness at or below which a pixel is black, 0..1.
  double threshold = 0.5;
  // potrace alphamax, 0..1.333.
  double alphaMax = 1.0;
  // potrace turdsize: paths of this area or less are dropped, 0..100.
  int64_t turdSize = 2;
  // potrace opttolerance, 0..1.
  double optTolerance = 0.2;
  // potrace opticurve.
  bool optiCurve = true;
  // Carries nothing.
  bool extraFlag1 = false;
  // After tracing, subpaths marked with state 2 are dropped from the result.
  bool extraFlag2 = false;
  // The result is broken apart into separate objects.
  bool extraFlag3 = false;
  // One pixel becomes resolution / 72 units.
  double resolution = 72.0;
  // Number of colours of the colour-layer mode, 2..255.
  int64_t colourCount = 5;
  // Carries nothing.
  bool flagA = false;
  // Colour layers are stacked: each also covers the pixels of the layers before it.
  bool layerFlag = true;
  // Colour layers: the last one becomes its intersection with the union of the others.
  bool flagB = true;
  // Mask reading of 8-bit sources: 0 is white and every other value black.
  bool maskMode = false;
  // The trace window puts a copy of the source into the result group.
  bool groupWithSource = false;
  // The in-memory tracers also write their result as an SVG file.
  bool writeFile = false;
  // The result is for the trace window's preview (pixel units, red outline); set before
  // every run, never by the defaults.
  bool runFlag = false;
  // Per palette entry: trace this colour as a layer.
  std::array<bool, 256> colourSelected{};

  // The factor the source is enlarged by: the trace window stores 100 to 500 percent; anything
  // under 100 (the record's 1 before the window stored a value) leaves the size as it is.
  static double ResampleFactorOf(int64_t percent) { return percent > 100 ? double(percent) / 100.0 : 1.0; }
  double GetResampleFactor() const { return ResampleFactorOf(resamplePercent); }
};

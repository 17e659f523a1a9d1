// Value readers of the SVG reader: numbers, lengths with units, number lists, path data,
// points, transform lists, viewBox and preserveAspectRatio. Every reader returns one of the
// result codes below; what was read before a failure stays where it was written.
#pragma once

#include <cstdint>
#include <vector>

// Result codes shared by the SVG reader.
constexpr int kDV_SvgOk = 0;
constexpr int kDV_SvgNoMemory = 1;
constexpr int kDV_SvgReadFailed = 2;
constexpr int kDV_SvgNotFound = 3;
constexpr int kDV_SvgBadKeyword = 4;
constexpr int kDV_SvgNoParser = 5;
constexpr int kDV_SvgMalformed = 6;
constexpr int kDV_SvgBadReference = 7;
constexpr int kDV_SvgNoMoreNumbers = 1001;
constexpr int kDV_SvgNotHandled = 1002;
constexpr int kDV_SvgAttributeAbsent = 1003;
constexpr int kDV_SvgBadPng = 1004;
constexpr int kDV_SvgNotJpeg = 1005;

// Unit codes of a length.
constexpr int kDV_SvgUnitCm = 0;
constexpr int kDV_SvgUnitEm = 1;
constexpr int kDV_SvgUnitEx = 2;
constexpr int kDV_SvgUnitIn = 3;
constexpr int kDV_SvgUnitMm = 4;
constexpr int kDV_SvgUnitPc = 5;
constexpr int kDV_SvgUnitPercent = 6;
constexpr int kDV_SvgUnitPt = 7;
constexpr int kDV_SvgUnitPx = 8;

// Axis a percentage refers to.
constexpr int kDV_SvgAxisHorizontal = 0;
constexpr int kDV_SvgAxisVertical = 1;
constexpr int kDV_SvgAxisNone = 2;

class CDV_SvgLength
{
public:
  double m_dValue = 0.0;
  int m_nUnit = kDV_SvgUnitPx;
  int m_nAxis = kDV_SvgAxisNone;

  // Reads a number and the unit suffix right after it (white space after the suffix is
  // ignored). No suffix is px; an unknown suffix or one followed by more text gives
  // `defaultUnit`. 6, leaving the length unchanged, when the text begins with no number or its
  // suffix is a CSS unit renderers do not read (Q, rem, ch, the viewport's and the line's).
  int Parse(const char* text, int defaultUnit = kDV_SvgUnitPx);
  // Stores the number, the unit code and the axis as given.
  void Set(double value, int unit, int axis)
  {
    m_dValue = value;
    m_nUnit = unit;
    m_nAxis = axis;
  }
};

// One number at the start of `text` after white space ("." decimal point whatever the locale;
// hexadecimal and exponents accepted). False when nothing was read or the value is not finite;
// `end` gets where reading stopped.
bool ReadSvgNumber(const char* text, double& value, const char** end);

// Reads up to `count` numbers from the cursor, skipping any mix of commas and white space before
// each. 0 when all were read, 1001 when the text ended or the next item is no number, 6 when a
// number is not finite. The cursor ends after the last number read (and the separators after
// it when the list ran out).
int ReadSvgNumberList(const char*& cursor, int count, double* values);

// A 2-D affine matrix in SVG order: (x, y) -> (a x + c y + e, b x + d y + f).
struct CDV_SvgMatrix
{
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  void Apply(double x, double y, double& outX, double& outY) const
  {
    outX = a * x + c * y + e;
    outY = b * x + d * y + f;
  }
  // this = this * m: m acts on points first.
  void Multiply(const CDV_SvgMatrix& m);
  bool IsFinite() const;
};

// Reads a transform list into `matrix` (identity first). 0, or 6 with the transforms before the
// failing one applied.
int ParseSvgTransform(const char* text, CDV_SvgMatrix& matrix);
// Reads the CSS transform property into `matrix`: the SVG functions and translateX, translateY,
// scaleX, scaleY and skew, with lengths in px and angles in deg, rad, grad or turn; "none" is the
// identity. 0, or 6 (nothing usable) on anything else.
int ParseCssTransform(const char* text, CDV_SvgMatrix& matrix);

// Path command codes (always absolute).
constexpr int kDV_SvgPathMove = 0;
constexpr int kDV_SvgPathLine = 2;
constexpr int kDV_SvgPathCubic = 8;
constexpr int kDV_SvgPathQuad = 12;
constexpr int kDV_SvgPathArc = 16;
constexpr int kDV_SvgPathClose = 18;

// Numbers a stored command carries.
int SvgPathCommandArity(int command);

// The commands of a path and their numbers in order: what is kept of path data once read.
struct SvgPathLists
{
  std::vector<int> m_commands;
  std::vector<double> m_numbers;

  bool IsEmpty() const { return m_commands.empty(); }
};

// Path data being read: the lists and where the reading stands.
class SvgPathData : public SvgPathLists
{
public:
  double m_startX = 0, m_startY = 0;  // subpath start
  double m_currentX = 0, m_currentY = 0;
  int m_nLastCommand = -1;
  double m_cubicReflectX = 0, m_cubicReflectY = 0;
  double m_quadReflectX = 0, m_quadReflectY = 0;

  // Stores a command with its numbers; it becomes the last command.
  int Append(int command, const double* numbers);
};

// Reads `d` path data. A part that already holds commands ignores the text. 0 or 6.
int ParseSvgPathData(SvgPathData& path, const char* text);
// Reads `points`: a move to the first pair, lines to the others. 0, or 6 on an incomplete pair.
int ParseSvgPoints(SvgPathData& path, const char* text);
// Closes the path (polygons): the current point returns to the subpath start.
int CloseSvgPath(SvgPathData& path);

// Alignment flags: bits 0-3 the alignment code, bit 4 meet, bit 5 slice.
constexpr uint8_t kDV_SvgAlignNoViewBox = 0;
constexpr uint8_t kDV_SvgAlignViewBoxOnly = 1;
constexpr uint8_t kDV_SvgAlignMeet = 0x10;
constexpr uint8_t kDV_SvgAlignSlice = 0x20;

// Reads four numbers into `box`; whatever the result, the flags' code becomes 1. 0 or 6.
int ParseSvgViewBox(const char* text, double box[4], uint8_t& flags);
// Reads a preserveAspectRatio value into the flags (codes 2-10, meet and slice bits).
void ParseSvgAspectRatio(const char* text, uint8_t& flags);
// preserveAspectRatio as renderers take it: "none" stretches (code 1), a leading "defer" is
// passed over, and a value without an alignment (or no value) is xMidYMid meet.
void ReadSvgAspectRatio(const char* text, uint8_t& flags);

// Bit 6 of the alignment flags: the viewport clips what its content draws past it.
constexpr uint8_t kDV_SvgAlignClips = 0x40;

// How a viewBox goes into a viewport of `width` by `height` at (0, 0) by the alignment flags:
// a point p goes to (sx p.x + tx, sy p.y + ty). Code 1 stretches each axis; the others scale
// both axes alike (by the smaller factor, or the larger with slice) and align by the code.
// False when the viewBox has no area.
bool SvgViewBoxTransform(const double viewBox[4], uint8_t align, double width, double height, double& sx, double& sy,
                         double& tx, double& ty);

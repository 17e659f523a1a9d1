// Where the interpreter finds the fonts a program names but does not define: the host's
// fonts, looked up by their PostScript names, each glyph's outline and width. The provider also
// reads the TrueType programs that Type 42 fonts carry in their sfnts strings. The importer
// attaches a provider to the record before the run; without one, findfont of a font the program
// did not define answers null and text in it shows nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CDV_PostscriptVM;

// One step of a glyph outline, in ems of the font (1 is the em), y upward.
struct CDV_PostscriptGlyphSegment
{
  enum Kind
  {
    kMove,
    kLine,
    kCurve,  // two control points, then the end point
  };
  Kind kind = kMove;
  double points[6] = {0, 0, 0, 0, 0, 0};
};

class CDV_PostscriptFontProvider
{
public:
  virtual ~CDV_PostscriptFontProvider() = default;

  // A font of the host for the name (its nearest design), as a handle above 0; 0 when the
  // host has none.
  virtual int64_t FindFont(const std::string& postscriptName) = 0;
  // The glyph of the font by its glyph name, else by the Unicode character: the outline and
  // the advance width, both in ems. False when the font has no such glyph.
  virtual bool GetGlyph(int64_t font, const std::string& glyphName, uint32_t unicode,
                        std::vector<CDV_PostscriptGlyphSegment>& outline, double& advance) = 0;
  // A font read from a TrueType program (the sfnts strings of a Type 42 font joined), as a
  // handle above 0 that GetGlyphByIndex takes; 0 when the program cannot be read.
  virtual int64_t LoadFontProgram(const std::vector<uint8_t>& program)
  {
    (void)program;
    return 0;
  }
  // The font LoadFontProgram made, read again from a program that has grown (glyphs a document
  // downloads as it needs them); the handle stays. False when the program cannot be read, and
  // the font keeps the one it had.
  virtual bool ReloadFontProgram(int64_t font, const std::vector<uint8_t>& program)
  {
    (void)font;
    (void)program;
    return false;
  }
  // The glyph of a font by its number in the font's program: the outline and the advance
  // width, both in ems. False when the font has no such glyph.
  virtual bool GetGlyphByIndex(int64_t font, uint32_t glyph, std::vector<CDV_PostscriptGlyphSegment>& outline,
                               double& advance)
  {
    (void)font;
    (void)glyph;
    (void)outline;
    (void)advance;
    return false;
  }
  // The font's bounding box in ems (left, bottom, right, top); false when the host cannot say.
  virtual bool GetFontBox(int64_t font, double box[4])
  {
    (void)font;
    (void)box;
    return false;
  }
};

// The record's provider (null removes it); it must outlive the run.
void AttachPostscriptFontProvider(CDV_PostscriptVM* vm, CDV_PostscriptFontProvider* provider);

// The plotter-file importer: a small subset of HP-GL (absolute and relative coordinates, pen
// up and down in the two-letter and the one-letter form, page breaks, stacked pages and tool
// groups) read into shapes, one subpath of straight segments per pen-down run. Plotter values
// are 1/1016 inch. PU and PD set the pen state; every coordinate pair of PU, PD, PA and PR moves
// in the pen state in force ("PD;PA10,10,20,20;" draws two segments).
#pragma once

#include <cstdint>
#include <vector>

#include "import/CDV_VrimObjectImporter.h"

class CDV_VrimObjectGroup;
class CDV_VrimObjectShape;

class CDV_VrimObjectImporterPlt : public CDV_VrimObjectImporter
{
public:
  CDV_VrimObjectImporterPlt();
  ~CDV_VrimObjectImporterPlt() override;

  // The drawing as a group, or its only child, named after the file; null when the file cannot
  // be read, is larger than kMaxFileBytes, or draws nothing. The flags are not used.
  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override;

  // Executes one token (a run of characters between blanks and semicolons).
  void HandleToken(const char* token);
  // Reads one integer: white space, then '-' and digits (white space between them skipped); the
  // first other character ends it. The position after it, or null when nothing was collected
  // or the number has more than 15 digits.
  static const char* ParseNumber(const char* text, int64_t& value);
  // Reads P1, then a comma and P2, or (at the end of the token) P2 as the whole next token.
  // Null when no pair can be read or P1 is followed by another character.
  const char* ParsePair(const char* text, int64_t& p2, int64_t& p1) const;
  // Up to four comma-separated numbers, stopping at the first that cannot be read; how many
  // were read.
  static int ParseNumbers(const char* text, int64_t values[4]);

  // Caps of outside input.
  static constexpr int64_t kMaxFileBytes = 64 * 1024 * 1024;
  static constexpr int64_t kMaxPoints = 4 * 1000 * 1000;
  static constexpr double kPlotterUnitsPerInch = 1016.0;
  static constexpr double kPageGap = 100.0;

  int64_t m_StartPoint[2] = {0, 0};  // target of the last pen-up move
  int64_t m_LastPoint[2] = {0, 0};   // target of the last move or draw
  int64_t m_nPenDownCount = 0;
  int64_t m_nDrawnCount = 0;
  int64_t m_nPageCount = 0;
  int64_t m_PageSize[2] = {0, 0};  // third and fourth numbers of the last "TB"
  double m_dPageOffset = 0.0;      // document units added to every y
  uint8_t m_bRelative = 0;
  uint8_t m_bPenDown = 0;  // the pen state of PA and PR: 1 after PD, 0 after PU
  CDV_VrimObjectGroup* m_pRoot = nullptr;
  CDV_VrimObjectShape* m_pShape = nullptr;
  CDV_VrimObjectGroup* m_pToolGroup = nullptr;

private:
  // Calls visit (P1, P2) for every coordinate pair of a command's parameters: the first pair as
  // ParsePair reads it (in the next token when the command's letters end theirs), further pairs
  // after commas, or after blanks in the tokens that follow while no semicolon ends the
  // command. The first number that cannot be read ends the list.
  // ParsePair's reading, with `following` the token after the one `text` lies in; end is where
  // the second number ended, in `following` when the pair spans two tokens (spansTokens).
  const char* ReadPair(const char* text, const char* following, int64_t& p2, int64_t& p1, const char*& end,
                       bool& spansTokens) const;
  template <typename Visit>
  void ForEachPair(const char* numbers, Visit visit);
  // Moves the cursor past the separator after a number: a comma, or the end of a token followed
  // (blanks only between them) by a token that starts with a number. False at the list's end.
  bool NextParameter(const char*& text, size_t& nextToken) const;
  void PenUp(int64_t p1, int64_t p2);
  void Draw(int64_t p1, int64_t p2);
  // PA and PR: the pairs move in the pen state in force.
  void Move(const char* numbers);
  // Ends the current shape's open subpath and hands the shape to the tool group or the root;
  // no shape is current afterwards.
  void FinishShape();
  // The root group, made when missing.
  CDV_VrimObjectGroup* Root();
  void ToDocument(const int64_t point[2], double& x, double& y) const;

  const char* m_pNextToken = nullptr;  // the token after the one being handled, or null
  // The file's tokens while ImportFile runs (null otherwise), whether a semicolon ends each,
  // and the index of the one being handled.
  const std::vector<const char*>* m_pTokens = nullptr;
  const std::vector<uint8_t>* m_pSemicolonAfter = nullptr;
  size_t m_nToken = 0;
  double m_dResolution = 96.0;
};

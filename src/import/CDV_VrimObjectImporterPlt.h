// The plotter-file importer: a small subset of HP-GL (absolute and relative coordinates, pen
// up and down in the two-letter and the one-letter form, page breaks, stacked pages and tool
// groups) read into shapes, one subpath of straight segments per pen-down run. Plotter values
// are 1/1016 inch.
#pragma once

#include <cstdint>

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
  CDV_VrimObjectGroup* m_pRoot = nullptr;
  CDV_VrimObjectShape* m_pShape = nullptr;
  CDV_VrimObjectGroup* m_pToolGroup = nullptr;

private:
  void PenUp(const char* numbers);
  void Draw(const char* numbers);
  // Ends the current shape's open subpath and hands the shape to the tool group or the root;
  // no shape is current afterwards.
  void FinishShape();
  // The root group, made when missing.
  CDV_VrimObjectGroup* Root();
  void ToDocument(const int64_t point[2], double& x, double& y) const;

  const char* m_pNextToken = nullptr;  // the token after the one being handled, or null
  double m_dResolution = 96.0;
};

// The brand mats: the label and colours the mat view draws for a mat logo number (the catalogue
// row's `m_nMatLogo`).
//
// The mat view keeps a table of the brands without a folder of their own; a brand folder
// registers its mats here from its Register function instead, and a registered mat comes before
// the table's row of the same number.
#pragma once

#include <cstdint>
#include <string>

// The marks a brand mat draws on its body.
enum EDV_MatMarks : int
{
  kMarksInchArrowOrigin,       // inch arrow and origin triangle
  kMarksInchArrowRightCorner,  // inch arrow and right corner triangle
  kMarksInchArrowLeftCorner,   // inch arrow (decorations only) and left corner triangle
  kMarksLabelled,              // inch arrow (not for 35) and origin-kind triangle
  kMarksSmallArrows,           // two small arrows and a small corner triangle
  kMarksNarrowArrow,
  kMarksBlockArrow,     // block arrow and corner arrowheads
  kMarksTwoInchArrows,  // two inch arrows and a larger origin triangle
};

// One brand mat: its label and colours (#RRGGBB) and marks.
struct SDV_BrandMat
{
  const char* label;
  uint32_t body, arrow, gridMinor, gridMajor, ticks, brandText, numbers;
  int marks;
  uint32_t markColor;
  uint32_t background = 0xFFF8DB;
  uint32_t cutArea = 0xFFFFFF;
  // The body's corner radius in pixels and the brand text's inset from the body's corner (-1:
  // the text's usual place).
  double bodyRadius = 10.0;
  int64_t textInsetX = -1, textInsetY = -1;
  // The brand text is the chosen cutter's machine name from its catalogue row
  // (`VrimFamilyMatLabel`, "" when the row has none); `label` is drawn with no cutter chosen.
  bool labelFromCutter = false;
};

// A mat of its own (its label, colours and marks) for a mat logo number. A number takes one
// registration of either kind; the same again is accepted, a different one refused (false).
bool RegisterMatBrandColours(int32_t matLogo, const SDV_BrandMat& mat);
// The grey labelled mat with this brand text for a mat logo number.
bool RegisterMatBrandLabel(int32_t matLogo, const char* label);
// The registered mat of a number, or null; `label` is set for a registered labelled mat.
const SDV_BrandMat* FindRegisteredBrandMat(int32_t matLogo);
// The registered label of a labelled mat, or false.
bool FindRegisteredMatLabel(int32_t matLogo, std::string& label);
// Forgets every registered mat and label (a test that shows a brand's registration starts from
// none); a mat found before is no longer valid.
void ClearMatBrands();

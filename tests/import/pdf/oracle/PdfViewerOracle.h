// Files other programs write (Ghostscript's pdfwrite, cairo, qpdf, the small writer of the
// tests), held against pdftocairo's pictures of them at the same scale.
//
// The filled areas are compared on a copy of the file whose text is drawn as poppler draws it
// but as its glyphs' outlines (each text object a clip that a page-sized fill paints), so that
// the outlines, not a rasteriser's hinted glyphs, are compared; pages of pictures and fills are
// compared as they are. The cut lines are the outlines of that filled picture.
#pragma once

#include <functional>
#include <string>

#include "support/oracle/OracleCompare.h"

namespace pdfviewer {

constexpr double kPixelsPerInch = 100.0;

// How the file of the filled picture is made from the file to import.
enum class EDV_FillFile
{
  kAsIs,        // the file itself: it fills and paints pictures, nothing is stroked
  kTextAsClip,  // every text object of its pages and forms clips a fill of the page
};

// A copy of `pdf` with the page contents and form streams rewritten (through qpdf's QDF form and
// fix-qdf): each BT becomes "q BT 7 Tr", each text rendering mode 7, and each ET paints the
// clip and restores. False (and `error` says why) when qpdf fails.
bool WriteTextAsClipCopy(const std::string& pdf, const std::string& out, std::string& error);

// The content with its text objects made clips of one page-sized fill.
std::string TextAsClip(const std::string& content);

// The scores of the import of `pdf` (its first page) against pdftocairo's picture of
// `fillPdf`, written to the standard output under `name`. False when a renderer is missing
// (`missing` set) or failed, or the import gave nothing (`error` says which). With VRIM_PDF_KEEP
// naming a folder both files are copied there.
struct SDV_ViewerResult
{
  vrimoracle::SDV_OracleScores scores;
  bool missing = false;
  std::string error;
  int64_t importError = 0;

  // The filled areas, the cut lines and the size within the bounds, or with `fillsOnly` (pictures
  // have no cut lines) the filled areas and the size.
  bool Passes(bool fillsOnly) const;
};
SDV_ViewerResult CompareWithPdftocairo(const std::string& pdf, const std::string& fillPdf, const std::string& name);
// The same for a page that only strokes thin lines: pdftocairo's picture of `pdf` is the cut lines
// (their centres), and neither side fills anything.
SDV_ViewerResult CompareLinesWithPdftocairo(const std::string& pdf, const std::string& name);

// Runs ps2pdf (Ghostscript's pdfwrite) over a PostScript program with the extra options;
// false when it fails.
bool RunPs2Pdf(const std::string& program, const std::string& pdf, const std::vector<std::string>& options);

}  // namespace pdfviewer

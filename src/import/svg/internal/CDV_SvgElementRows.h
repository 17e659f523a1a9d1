// The rows of the reader: the elements it knows by their local names, and what each starts in
// the tree when its start tag is read.
#pragma once

#include "import/svg/CDV_SvgParser.h"

#include <string>
#include <vector>

namespace svgread {

enum Row
{
  kRowA,
  kRowSvg,
  kRowG,
  kRowPath,
  kRowLine,
  kRowRect,
  kRowCircle,
  kRowEllipse,
  kRowDefs,
  kRowUse,
  kRowSymbol,
  kRowPolygon,
  kRowPolyline,
  kRowText,
  kRowImage,
  kRowLinear,
  kRowRadial,
  kRowStop,
  kRowPattern,
  kRowSwitch,
  kRowClipPath,
  kRowMask,
  kRowMarker,
  kRowStyle,
  kRowTspan,
  kRowFlowRoot,
  kRowFlowRegion,
  kRowFlowPara,
  kRowFlowDiv,
  kRowFlowSpan,
  kRowTextPath,
  kRowTref,
  kRowFlowRegionExclude,
  kRowFlowLine,
  kRowCount
};

inline constexpr const char* kRowNames[kRowCount] = {
    "a", "svg", "g", "path", "line", "rect", "circle", "ellipse", "defs", "use", "symbol", "polygon", "polyline",
    "text", "image", "linearGradient", "radialGradient", "stop", "pattern", "switch", "clipPath", "mask", "marker",
    "style", "tspan",
    // Flowed text as drawing programs write it: a text whose paragraphs flow in a frame.
    "flowRoot", "flowRegion", "flowPara", "flowDiv", "flowSpan",
    // A text's characters laid along a path of the document.
    "textPath",
    // The characters of another text, in the style of the text they stand in.
    "tref",
    // What a flowed text keeps out of its region, and a line break in it.
    "flowRegionExclude", "flowLine"};

// A run takes the style and baseline shift of the span it belongs to (the span's transform is
// the span's own).
void TakeSpanPresentation(SvgElement& run, const SvgElement& span);
// Pieces of character data (as the file has them) as the text of one element that holds them
// alone, white space taken as renderers take it: kept under xml:space="preserve"; otherwise runs of
// it one space across the pieces, line feeds and the spaces at either end gone. The pieces left
// with text, in order.
std::vector<std::string> SvgCharactersAsElementText(const std::vector<const std::string*>& pieces, bool preserve);
// The start handler of a row: creates the record (or not) and adjusts the new stack entry.
int StartRow(SvgParseContext& ctx, SvgParseContext::StackEntry& entry, int row, const char** attributes,
             SvgElement*& created);

}  // namespace svgread

// One mask over many shapes, as files written byte by byte: an SVG whose group of N squares (2
// units a side on a 3-unit pitch, in a grid of as many columns as rows) is masked by a mask that
// paints the page white and its middle third across black, and a PDF page whose N squares lie
// under an ExtGState's Luminosity soft mask painting the same; and the count of outlines the cut
// takes from an imported design.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "clipper.hpp"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimVisibleArea.h"

namespace vrimtest {

// The squares in a grid of as many columns as rows, 2 units a side on a 3-unit pitch.
inline int GridColumns(int n)
{
  return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
}

inline std::string MaskedSquaresSvg(int n)
{
  const int columns = GridColumns(n);
  const double side = 3.0 * columns;
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) + "mm\" height=\"" +
                    std::to_string(side) + "mm\" viewBox=\"0 0 " + std::to_string(side) + " " + std::to_string(side) +
                    "\">\n<mask id=\"m\"><rect width=\"" + std::to_string(side) + "\" height=\"" +
                    std::to_string(side) + "\" fill=\"white\"/><rect y=\"" + std::to_string(side / 3) + "\" width=\"" +
                    std::to_string(side) + "\" height=\"" + std::to_string(side / 3) +
                    "\" fill=\"black\"/></mask>\n<g mask=\"url(#m)\">\n";
  out.reserve(out.size() + static_cast<size_t>(n) * 48);
  char line[96];
  for (int i = 0; i < n; ++i)
  {
    std::snprintf(line, sizeof line, "<rect x=\"%d\" y=\"%d\" width=\"2\" height=\"2\"/>\n", 3 * (i % columns),
                  3 * (i / columns));
    out += line;
  }
  return out + "</g>\n</svg>\n";
}

// A PDF of one page whose content stream holds the squares, written with its cross-reference
// table.
inline std::string MaskedSquaresPdf(int n)
{
  const int columns = GridColumns(n);
  const int side = 3 * columns;
  std::string content = "q /Mk gs 0 0 1 rg\n";
  content.reserve(static_cast<size_t>(n) * 20 + 64);
  char line[64];
  for (int i = 0; i < n; ++i)
  {
    std::snprintf(line, sizeof line, "%d %d 2 2 re f\n", 3 * (i % columns), 3 * (i / columns));
    content += line;
  }
  content += "Q\n";
  const std::string group = "1 g 0 0 " + std::to_string(side) + " " + std::to_string(side) + " re f 0 g 0 " +
                            std::to_string(side / 3) + " " + std::to_string(side) + " " + std::to_string(side / 3) +
                            " re f";
  const std::string box = "[0 0 " + std::to_string(side) + " " + std::to_string(side) + "]";
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox " + box +
          " /Resources << /ExtGState << /Mk 5 0 R >> >> /Contents 4 0 R >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
      "<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G 6 0 R >> >>",
      "<< /Type /XObject /Subtype /Form /BBox " + box + " /Group << /S /Transparency >> /Length " +
          std::to_string(group.size()) + " >>\nstream\n" + group + "\nendstream",
  };
  std::string out = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i)
  {
    offsets.push_back(out.size());
    out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = out.size();
  out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t at : offsets)
  {
    snprintf(line, sizeof line, "%010zu 00000 n \n", at);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

// The outlines the cut takes from the design: what every clip or mask container shows of each of
// its parts (the visible parts and their paths), and the other objects' own; the number of rings
// and lines.
inline size_t MaskedCutOutlineCount(CDV_VrimObject* object)
{
  if (VrimIsClipContainer(object))
  {
    std::vector<SDV_VrimVisiblePart> parts;
    VrimCollectVisibleParts(
        object, [](CDV_VrimObject* o, std::vector<CDV_VrimObject*>& units) { o->CollectCuttable(units); }, parts);
    size_t count = 0;
    for (const SDV_VrimVisiblePart& part : parts)
    {
      ClipperLib::Paths closed, open;
      VrimVisiblePaths(part, closed, open);
      count += closed.size() + open.size();
    }
    return count;
  }
  if (object->GetChildCount() == 0)
    return 1;
  size_t count = 0;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    count += MaskedCutOutlineCount(object->GetChild(i));
  return count;
}

}  // namespace vrimtest

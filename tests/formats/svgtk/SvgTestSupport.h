// Helpers of the SVG element tests: writing an element into text, and reading a document back
// with Expat.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "formats/svgtk/internal/CDV_SvgObj.h"
#include "formats/svgtk/CDV_SvgWriter.h"

namespace svgtest {

// The text an element writes (the element is kept).
inline std::string Written(svgtk::CDV_SvgObj& element)
{
  std::string text;
  CDV_SvgWriter writer(text);
  EmitSvgObject(&writer, &element, true);
  return text;
}

// What Expat reports of a document: each element's name and attributes, and the character
// data of the whole document joined.
struct ParsedXml
{
  bool ok = false;
  std::vector<std::string> elements;
  std::vector<std::map<std::string, std::string>> attributes;
  std::string text;
};

ParsedXml ParseXml(const std::string& document);

}  // namespace svgtest

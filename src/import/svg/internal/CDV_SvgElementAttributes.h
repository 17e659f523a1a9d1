// The reading of one element's attributes into its record (the reader's rows call it as each
// start tag is read).
#pragma once

#include "import/svg/CDV_SvgParser.h"

#include <string>
#include <utility>

namespace svgread {

// Creates a record of `kind` and attaches it to the entry's current element (or its text).
SvgElement* NewElement(SvgParseContext& ctx, SvgParseContext::StackEntry& entry, SvgElementKind kind,
                       int gradientType = 0);
// Reads an attribute into a length whose default is already there; 1003 when absent.
int GetSvgLengthAttribute(const char** attributes, const char* name, CDV_SvgLength& length, const char* defaultText);
// A gradient's stop, added to the gradient the entry is in.
int AddStop(SvgParseContext::StackEntry& entry, const char** attributes);
// A text property given as an attribute or in the style attribute's declarations (the last
// declaration of the name wins); null when neither gives it.
const char* FindTextProperty(const char** attributes, const char* name, std::string& buffer);
// The attributes every element has (transform, style, id, class, conditions), then the
// element's own by its row.
int ProcessCommonAttributes(SvgParseContext& ctx, SvgElement& e, int row, const char** attributes);

// Reads path data or points into an element's lists with `read`; where the reading stood is
// let go once it is done.
template <class F>
int ReadIntoPathLists(SvgPathLists& lists, F&& read)
{
  SvgPathData path;
  static_cast<SvgPathLists&>(path) = std::move(lists);
  const int result = read(path);
  lists = std::move(static_cast<SvgPathLists&>(path));
  return result;
}

}  // namespace svgread

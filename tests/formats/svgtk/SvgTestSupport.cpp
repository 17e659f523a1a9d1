/*
 * Parses a complete document with Expat in one call. The callbacks gather elements, attributes and
 * text in a ParsedXml that reaches them through the parser's user data.
 */
#include "SvgTestSupport.h"

#include <expat.h>

namespace svgtest {

namespace {

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
  auto* parsed = static_cast<ParsedXml*>(data);
  parsed->elements.push_back(name);
  std::map<std::string, std::string> values;
  // Expat passes names and values in turn and ends the array with a null, hence the step of two.
  for (int i = 0; attributes[i]; i += 2)
    values[attributes[i]] = attributes[i + 1];
  // Pushed even when empty, so that attributes[i] belongs to elements[i].
  parsed->attributes.push_back(values);
}

void OnEnd(void*, const XML_Char*) {}

void OnText(void* data, const XML_Char* text, int length)
{
  static_cast<ParsedXml*>(data)->text.append(text, static_cast<size_t>(length));
}

}  // namespace

ParsedXml ParseXml(const std::string& document)
{
  ParsedXml parsed;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &parsed);
  XML_SetElementHandler(parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser, OnText);
  // The final 1 says that no more data follows, so an element left open counts as an error.
  parsed.ok = XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) ==
              XML_STATUS_OK;
  XML_ParserFree(parser);
  return parsed;
}

}  // namespace svgtest

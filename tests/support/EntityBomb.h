// An SVG document whose type declaration nests nine levels of entities of ten each ("billion
// laughs": a gigabyte of text from some 700 bytes), the last level used where `use` says.
#pragma once

#include <string>

namespace vrimtest {

inline std::string EntityBombSvg(const std::string& use = "<text x=\"10\" y=\"20\">&l9;</text>")
{
  std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY l0 \"lollollollol\">\n";
  for (int i = 1; i <= 9; ++i)
  {
    text += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k)
      text += "&l" + std::to_string(i - 1) + ";";
    text += "\">\n";
  }
  return text + "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">" + use + "</svg>\n";
}

}  // namespace vrimtest

// The text element: a line of text at an integer position, with an optional style.
#pragma once

#include <cstdint>
#include <string>

#include "formats/svgtk/internal/CDV_SvgObj.h"

namespace svgtk {

class CDV_SvgText : public CDV_SvgObj
{
public:
  void Write(CDV_SvgWriter* writer) override;

  void SetPosition(int64_t x, int64_t y)
  {
    m_nX = x;
    m_nY = y;
  }
  void SetText(const std::string& text) { m_Text = text; }
  // The style is not owned: the producer keeps it alive until the text is written.
  void SetStyle(CDV_SvgStyle* style) { m_pStyle = style; }

  int64_t m_nX = 50;
  int64_t m_nY = 50;
  std::string m_Text = "lamo";
  CDV_SvgStyle* m_pStyle = nullptr;
};

}  // namespace svgtk

// The script element and the animateTransform element.
#pragma once

#include <cstdint>
#include <string>

#include "formats/svgtk/internal/CDV_SvgObj.h"

namespace svgtk {

// A script: either a reference to a script file, or the script text itself.
class CDV_SvgScript : public CDV_SvgObj
{
public:
  enum : int64_t
  {
    kTypeEcmaScript = 0,
    kTypeJavaScript = 1,
  };

  void Write(CDV_SvgWriter* writer) override;
  void AppendText(const std::string& text) { m_Text += text; }

  std::string m_Reference;
  std::string m_Text;
  int64_t m_nType = kTypeEcmaScript;
};

// A rotation animation of its parent's transform, one second long from the start.
class CDV_SvgAnimateTransform : public CDV_SvgObj
{
public:
  void Write(CDV_SvgWriter* writer) override;
};

}  // namespace svgtk

#include "formats/svgtk/internal/CDV_SvgScript.h"

#include "formats/svgtk/CDV_SvgWriter.h"

namespace svgtk {

void CDV_SvgScript::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  if (!m_Reference.empty()) {
    w << "<script xlink:href=\"";
    w.WriteEscaped(m_Reference);
    w << "\"/>\n";
    return;
  }
  w << "<script type=\"" << (m_nType == kTypeJavaScript ? "text/javascript" : "text/ecmascript")
    << "\">\n<![CDATA[";
  // "]]>" inside the text would end the section early: split it over two sections.
  std::string text = m_Text;
  for (size_t at = text.find("]]>"); at != std::string::npos; at = text.find("]]>", at + 15))
    text.replace(at, 3, "]]]]><![CDATA[>");
  w << text << "]]>\n</script>\n";
}

void CDV_SvgAnimateTransform::Write(CDV_SvgWriter* writer)
{
  *writer << "<animateTransform attributeName=\"transform\" type=\"rotate\" begin=\"0s\" "
             "dur=\"1s\"/>\n";
}

}  // namespace svgtk

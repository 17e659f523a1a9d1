#include "formats/svgtk/internal/CDV_SvgText.h"

#include "formats/svgtk/CDV_SvgWriter.h"

namespace svgtk {

void CDV_SvgText::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  w << "<text x=\"" << m_nX << "\" y=\"" << m_nY << '"';
  if (m_pStyle) {
    w << ' ';
    m_pStyle->Write(writer);
  }
  w << '>';
  // Escaped, so that "<" or "&" in the text cannot break the document.
  w.WriteEscaped(m_Text);
  w << "</text>\n";
}

}  // namespace svgtk

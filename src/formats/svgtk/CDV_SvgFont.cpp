#include "formats/svgtk/internal/CDV_SvgFont.h"

#include "formats/svgtk/CDV_SvgWriter.h"

namespace svgtk {

void CDV_SvgFont::Clear()
{
  m_Elements.clear();
  m_nHorizOriginX = m_nHorizOriginY = m_nVertOriginX = m_nVertOriginY = 0;
  m_nHorizAdvX = m_nVertAdvY = 0;
}

void CDV_SvgFont::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  const std::pair<const char*, int64_t> metrics[] = {
      {"horiz-origin-x", m_nHorizOriginX}, {"horiz-origin-y", m_nHorizOriginY},
      {"horiz-adv-x", m_nHorizAdvX},       {"vert-origin-x", m_nVertOriginX},
      {"vert-origin-y", m_nVertOriginY},   {"vert-adv-x", m_nVertAdvY},
  };
  w << "<font";
  for (const auto& metric : metrics) {
    if (metric.second != 0)
      w << ' ' << metric.first << "=\"" << metric.second << '"';
  }
  w << ">\n";
  for (CDV_SvgObj* element : m_Elements)
    element->Write(writer);
  w << "</font>\n";
}

void CDV_SvgFontFace::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  w << "<font-face font-family=\"";
  w.WriteEscaped(m_FontFamily);
  w << "\" units-per-em=\"" << m_nUnitsPerEm << "\" ascent=\"" << m_nAscent << "\" descent=\""
    << m_nDescent << "\"/>\n";
}

void CDV_SvgMissingGlyph::Write(CDV_SvgWriter* writer)
{
  *writer << "<missing-glyph/>\n";
}

void CDV_SvgGlyph::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  w << "<glyph unicode=\"";
  w.WriteEscaped(m_Unicode);
  w << "\" horiz-adv-x=\"" << m_nHorizAdvX << "\" d=\"";
  m_Commands.Write(writer);
  w << "\"/>\n";
}

}  // namespace svgtk

#include "formats/svgtk/CDV_SvgGroup.h"

#include "formats/svgtk/CDV_SvgWriter.h"

namespace svgtk {

void CDV_SvgGroup::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  w << "<g id=\"";
  w.WriteEscaped(w.OpenGroup(m_Id));
  w << '"';
  WriteReference(writer, "clip-path", m_pClipPath, false);
  WriteReference(writer, "mask", m_pMask, false);
  w << ">\n";
  WriteChildren(writer);
  w << "</g>\n";
  w.CloseGroup();
}

void CDV_SvgDefs::Write(CDV_SvgWriter* writer)
{
  *writer << "<defs>\n";
  WriteChildren(writer);
  *writer << "</defs>\n";
}

}  // namespace svgtk

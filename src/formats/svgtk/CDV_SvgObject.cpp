#include "formats/svgtk/CDV_SvgObject.h"

void CDV_SvgSink::Take(svgtk::CDV_SvgObj* element)
{
  if (m_pParent)
    m_pParent->AddChild(element);
  else
    delete element;
}

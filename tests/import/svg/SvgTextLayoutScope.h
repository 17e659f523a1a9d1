// While it lives, SVG imports lay their texts out as the program does (its text classes
// registered, runs measured by its own layout) at the given resolution; it puts the importer's
// resolution and the text and object hooks back when it goes.
#pragma once

#include "document/CDV_VrimTextHooks.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "text/CDV_VrimTextRegistration.h"

class SvgTextLayoutScope
{
public:
  explicit SvgTextLayoutScope(double unitsPerInch)
      : m_saved(CDV_VrimObjectImporterSvg::GetUnitsPerInch()),
        m_savedText(GetTextHooks()),
        m_savedObjects(GetObjectHooks())
  {
    CDV_VrimObjectImporterSvg::SetUnitsPerInch(unitsPerInch);
    RegisterTextClasses();
    SetSvgTextRunMeasurer(NewVrimTextRunMeasured);
  }
  ~SvgTextLayoutScope()
  {
    SetSvgTextRunMaker(nullptr);
    CDV_VrimObjectImporterSvg::SetUnitsPerInch(m_saved);
    GetTextHooks() = m_savedText;
    GetObjectHooks() = m_savedObjects;
  }
  SvgTextLayoutScope(const SvgTextLayoutScope&) = delete;
  SvgTextLayoutScope& operator=(const SvgTextLayoutScope&) = delete;

private:
  double m_saved;
  CDV_VrimTextHooks m_savedText;
  CDV_VrimObjectHooks m_savedObjects;
};

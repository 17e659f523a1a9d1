// The process-wide values the workspace's settings pass writes, saved and put back: a test that
// applies the settings (or starts a workspace, which applies them) and then restores the record
// alone would leave the drawing and import modules as the record said, and the next test would
// draw its mat at another opacity.
#pragma once

#include <cstdint>

#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"

namespace vrimtest {

class ScopedAppliedSettings
{
public:
  ScopedAppliedSettings()
      : m_fFillAlpha(GetFillAlpha()),
        m_fDimAlpha(GetGlobalDrawOpacity()),
        m_fImageAlpha(GetImageDisplayAlpha()),
        m_nOpenPathsUnfilled(g_bOpenPathsUnfilled),
        m_fSvgUnitsPerInch(CDV_VrimObjectImporterSvg::GetUnitsPerInch())
  {
  }
  ~ScopedAppliedSettings()
  {
    SetFillAlpha(m_fFillAlpha);
    SetDimAlpha(m_fDimAlpha);
    SetImageDisplayAlpha(m_fImageAlpha);
    g_bOpenPathsUnfilled = m_nOpenPathsUnfilled;
    CDV_VrimObjectImporterSvg::SetUnitsPerInch(m_fSvgUnitsPerInch);
    StoreLineFillDefaults(m_LineFill);
  }
  ScopedAppliedSettings(const ScopedAppliedSettings&) = delete;
  ScopedAppliedSettings& operator=(const ScopedAppliedSettings&) = delete;

private:
  double m_fFillAlpha;
  double m_fDimAlpha;
  double m_fImageAlpha;
  uint8_t m_nOpenPathsUnfilled;
  double m_fSvgUnitsPerInch;
  CDV_VrimLineFillSettings m_LineFill;  // takes the values new line fills start from
};

}  // namespace vrimtest

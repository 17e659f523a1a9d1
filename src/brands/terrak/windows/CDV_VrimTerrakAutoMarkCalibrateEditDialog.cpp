/*
 * Carries the laser offsets between the settings record and the editor's controls, and chooses the
 * hint page by the cutter's company. Without a settings record, showing and storing values do
 * nothing.
 */
#include "brands/terrak/windows/CDV_VrimTerrakAutoMarkCalibrateEditDialog.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"

void CDV_VrimTerrakAutoMarkCalibrateEditDialog::ShowHint()
{
  const CDV_Path folder(GetResourceFolderPath() + "/Hints/hpgl/AutoMarkCalibrateEdit");
  // Company 0 stands in when no cutter is set, so a page is still looked up.
  const std::string page = VrimFamilyHintPage(m_pCutter != nullptr ? m_pCutter->GetCompanyId() : 0, "intro", folder);
  ShowHintPage("hpgl", "AutoMarkCalibrateEdit", page.c_str());
}

void CDV_VrimTerrakAutoMarkCalibrateEditDialog::DataToControls()
{
  if (m_pSettings != nullptr)
    ShowValues(m_pSettings->m_nLaserOffsetX, m_pSettings->m_nLaserOffsetY);
}

void CDV_VrimTerrakAutoMarkCalibrateEditDialog::StoreValues(int64_t x, int64_t y)
{
  if (m_pSettings != nullptr)
  {
    m_pSettings->m_nLaserOffsetX = x;
    m_pSettings->m_nLaserOffsetY = y;
  }
}

int64_t CDV_VrimTerrakAutoMarkCalibrateEditDialog::GetRange() const
{
  // Without settings the range falls back to 4000.
  return m_pSettings ? m_pSettings->GetLaserOffsetLimit() : 4000;
}

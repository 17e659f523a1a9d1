/*
 * Edits the laser offset kept in the cutter settings, reading it into the controls, writing it
 * back and supplying its range.
 */
#include "brands/terrak/CDV_VrimTerrakAutoMarkCalibrateEditDialog.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"

void CDV_VrimTerrakAutoMarkCalibrateEditDialog::ShowHint()
{
  // A missing cutter counts as not Zumbra, so the plain page is shown.
  const bool zumbra =
      m_pCutter != nullptr && GetCutterFamilyTraits(m_pCutter->GetCompanyId()).m_HintPages == EDV_VrimHintPages::Zumbra;
  ShowHintPage("hpgl", "AutoMarkCalibrateEdit", zumbra ? "intro_zumbra" : "intro");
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
  // Without settings the range is 4000, while loading and storing do nothing.
  return m_pSettings ? m_pSettings->GetLaserOffsetLimit() : 4000;
}

/*
 * Adds firmware, cut/draw and paper lists and an overcut field to the general cut settings pane.
 * The base pane does its share in every step, and the values travel between the controls and the
 * Craftwell settings object in DataToControls and ControlsToData. List positions are stored
 * directly as setting values, so the order in which InitControls fills the lists is part of the
 * data's meaning.
 */
#include "brands/ecraft/internal/CDV_VrimCutSettings2Pane_General4_Ecraft.h"

#include <algorithm>

#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "brands/ecraft/internal/CDV_VrimCutterSettings_Craftwell.h"
#include "foundation/CDV_NumberText.h"

namespace {

// The cut/draw entries (normal, cut all, draw all) and the paper entries (tray, roll).
constexpr int kStringCutDrawFirst = 1109;
constexpr int kStringPaperFirst = 1112;

// Brings a list position into 0 to last, so a negative index such as -1 becomes 0 and a stored 5
// with last 2 becomes 2.
int32_t ClampIndex(int64_t index, int32_t last)
{
  return static_cast<int32_t>(std::clamp<int64_t>(index, 0, last));
}

}  // namespace

CDV_VrimCutSettings2Pane_General4_Ecraft::CDV_VrimCutSettings2Pane_General4_Ecraft(CDV_VrimCutSettings2Dialog* host)
    : CDV_VrimCutSettings2Pane_General4(host, host ? host->GetDocument() : nullptr, host ? host->GetDevice() : nullptr)
{
}

// Null when the current settings are of another class, so each caller tests the result before
// using it.
CDV_VrimCutterSettings_Craftwell* CDV_VrimCutSettings2Pane_General4_Ecraft::GetEcraftSettings() const
{
  return dynamic_cast<CDV_VrimCutterSettings_Craftwell*>(GetSettings());
}

bool CDV_VrimCutSettings2Pane_General4_Ecraft::AttachControls()
{
  const bool attached = CDV_VrimCutSettings2Pane_General4::AttachControls();
  AttachControl(kVrimTagEcraftFirmware, &m_comboFirmware);
  AttachControl(kVrimTagEcraftCutDraw, &m_comboCutDraw);
  AttachControl(kVrimTagEcraftPaper, &m_comboPaperMode);
  return attached;
}

// The lists are filled before the base initialises, so anything it does with the controls finds
// their entries in place.
bool CDV_VrimCutSettings2Pane_General4_Ecraft::InitControls()
{
  m_comboFirmware.ResetContent();
  m_comboFirmware.AddString("1.x");
  m_comboFirmware.AddString("2.x");
  m_comboCutDraw.ResetContent();
  // Adds strings 1109 to 1111; the paper entries start right after them at 1112.
  for (int id = kStringCutDrawFirst; id < kStringCutDrawFirst + 3; ++id)
    m_comboCutDraw.AddStringId(id);
  m_comboCutDraw.SetCurSel(0);
  m_comboPaperMode.ResetContent();
  for (int id = kStringPaperFirst; id < kStringPaperFirst + 2; ++id)
    m_comboPaperMode.AddStringId(id);
  m_comboPaperMode.SetCurSel(0);
  // The overcut field counts in millimetres with spin arrows.
  m_editOvercut.SetDisplayOption(6);
  m_editOvercut.AttachSpinArrows(0.0, 100.0, 0.05);
  return CDV_VrimCutSettings2Pane_General4::InitControls();
}

void CDV_VrimCutSettings2Pane_General4_Ecraft::DataToControls()
{
  CDV_VrimCutSettings2Pane_General4::DataToControls();
  CDV_VrimCutterSettings_Craftwell* settings = GetEcraftSettings();
  if (settings == nullptr)
    return;
  m_comboFirmware.SetCurSel(ClampIndex(settings->m_nFirmwareGeneration, 1));
  m_comboCutDraw.SetCurSel(ClampIndex(settings->m_nCutDrawMode, 2));
  m_comboPaperMode.SetCurSel(ClampIndex(settings->m_nPaperMode, 1));
  // The overcut belongs to tool 0 and is shown only when the device's capabilities include the
  // field.
  if ((GetCapabilitiesA() & kVrimCapA_OvercutField) != 0)
    if (CDV_VrimCutterSettingsToolData* tool = settings->GetCutTool(0))
      m_editOvercut.SetText(FormatCLocale("%.2f", settings->GetToolOvercutMm(tool)).c_str(), false);
}

bool CDV_VrimCutSettings2Pane_General4_Ecraft::ControlsToData()
{
  // When the base rejects its input, none of the Ecraft values are written.
  if (!CDV_VrimCutSettings2Pane_General4::ControlsToData())
    return false;
  CDV_VrimCutterSettings_Craftwell* settings = GetEcraftSettings();
  if (settings == nullptr)
    return true;
  settings->m_nFirmwareGeneration = ClampIndex(m_comboFirmware.GetCurSel(), 1);
  settings->m_nCutDrawMode = ClampIndex(m_comboCutDraw.GetCurSel(), 2);
  settings->m_nPaperMode = ClampIndex(m_comboPaperMode.GetCurSel(), 1);
  double millimetres = 0.0;
  // Text that does not read as a number leaves the tool's overcut as it was, and the method still
  // succeeds.
  if ((GetCapabilitiesA() & kVrimCapA_OvercutField) != 0 && m_editOvercut.GetDouble(millimetres))
    if (CDV_VrimCutterSettingsToolData* tool = settings->GetCutTool(0))
      settings->SetToolOvercutMm(tool, millimetres);
  return true;
}

// A firmware change is stored at once, while the other lists wait for ControlsToData. The command
// counts as handled even without Craftwell settings.
int64_t CDV_VrimCutSettings2Pane_General4_Ecraft::OnCommand(int64_t id, int64_t* result)
{
  if (CDV_VrimCutSettings2Pane_General4::OnCommand(id, result))
    return 1;
  if (id != kVrimTagEcraftFirmware)
    return 0;
  if (CDV_VrimCutterSettings_Craftwell* settings = GetEcraftSettings())
    settings->m_nFirmwareGeneration = ClampIndex(m_comboFirmware.GetCurSel(), 1);
  return 1;
}

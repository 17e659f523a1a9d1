/*
 * Carries the plot settings from the options record to the controls of a modal window and back. On
 * opening, the controls are attached, the lists filled and the record shown; ControlsToData is the
 * way back and checks the fields before it stores a value. The dialog works directly on the
 * caller's record, with no copy of its own.
 */
#include "export/CDV_VrimExportPltOptionsDialog.h"

#include "export/CDV_VrimExportOptions.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The position in the list is the value stored in m_nOrigin, so "Bottom Left" is 2. Reordering the
// items would change what existing records mean.
constexpr const char* kOriginItems[] = {"Top Left", "Top Right", "Bottom Left", "Bottom Right"};
// Positions are stored in m_nCurveQuality in the same way: "High" is 2.
constexpr const char* kQualityItems[] = {"Low", "Normal", "High"};

}  // namespace

CDV_VrimExportPltOptionsDialog::CDV_VrimExportPltOptionsDialog(CDV_VrimExportOptions* options)
    : m_pOptions(options)
{
}

bool CDV_VrimExportPltOptionsDialog::AttachControls()
{
  AttachControl(kVrimTagPltOrigin, &m_comboPlotterOrigin);
  AttachControl(kVrimTagPltUnits, &m_editPlotterUnits);
  AttachControl(kVrimTagPltQuality, &m_comboCurveResolution);
  AttachControl(kVrimTagPltPenWidth, &m_editPenWidth);
  AttachControl(kVrimTagPltPenSpeed, &m_editPenVelocity);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  AttachControl(kDV_EndOK, &m_buttonOk);
  return true;
}

bool CDV_VrimExportPltOptionsDialog::InitControls()
{
  // Emptying the list first keeps a second call from doubling the items and shifting the meaning
  // of their positions.
  m_comboPlotterOrigin.ResetContent();
  for (const char* item : kOriginItems)
    m_comboPlotterOrigin.AddString(item);
  m_comboCurveResolution.ResetContent();
  for (const char* item : kQualityItems)
    m_comboCurveResolution.AddString(item);
  return true;
}

void CDV_VrimExportPltOptionsDialog::DataToControls()
{
  if (m_pOptions == nullptr)
    return;
  m_comboPlotterOrigin.SetCurSel(m_pOptions->m_nOrigin);
  m_editPlotterUnits.SetInt(m_pOptions->m_nUnitsPerInch, false);
  m_comboCurveResolution.SetCurSel(m_pOptions->m_nCurveQuality);
  m_editPenWidth.SetDouble(0, 3, false, m_pOptions->m_dPenWidth);
  m_editPenVelocity.SetInt(m_pOptions->m_nPenSpeed, false);
}

bool CDV_VrimExportPltOptionsDialog::ControlsToData()
{
  // Without a record there is nowhere to store the values, so confirming is refused.
  if (m_pOptions == nullptr)
    return false;
  int64_t units = 0;
  int64_t speed = 0;
  double penWidth = 0.0;
  // A plot with no units per inch, no speed or a negative pen is refused; the record keeps its
  // values until every field is usable.
  if (!m_editPlotterUnits.GetInt(units) || units < 1)
    return false;
  // Written as a negated comparison so that NaN is refused too; `penWidth < 0.0` would let it
  // through.
  if (!m_editPenWidth.GetDouble(penWidth) || !(penWidth >= 0.0))
    return false;
  if (!m_editPenVelocity.GetInt(speed) || speed < 1)
    return false;
  const int64_t origin = m_comboPlotterOrigin.GetCurSel();
  const int64_t quality = m_comboCurveResolution.GetCurSel();
  // A negative position is no item of the list; the record then keeps its former origin, and OK is
  // not refused for it. The quality below follows the same rule.
  if (origin >= 0)
    m_pOptions->m_nOrigin = origin;
  if (quality >= 0)
    m_pOptions->m_nCurveQuality = quality;
  m_pOptions->m_nUnitsPerInch = units;
  m_pOptions->m_dPenWidth = penWidth;
  m_pOptions->m_nPenSpeed = speed;
  return true;
}

bool CDV_VrimExportPltOptionsDialog::OnInitDialog()
{
  // The order matters: the lists can be filled once their controls are attached, and
  // DataToControls can select a position once the items exist.
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimExportPltOptionsDialog::OnCommand(int64_t id, int64_t*)
{
  return HandleOkCancel(id);
}

bool DeclareExportPltOptionsWindowController()
{
  return DeclareNativeControllerClass(kVrimExportPltOptionsControllerClass, CDV_ControllerKind::Window);
}

bool RunExportPltOptionsDialog(CDV_VrimExportOptions* options, void* parent)
{
  // The controller class is declared before DoModal names it. The dialog lives on the stack for
  // this call, so `options` has to stay valid until the call returns.
  DeclareExportPltOptionsWindowController();
  CDV_VrimExportPltOptionsDialog dialog(options);
  return dialog.DoModal(GetAppInstance(), kVrimExportPltOptionsControllerClass, parent,
                        kVrimExportPltOptionsDialogId, nullptr) == kDV_EndOK;
}

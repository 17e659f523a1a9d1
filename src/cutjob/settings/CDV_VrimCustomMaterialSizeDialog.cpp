/*
 * Edits two integers that belong to the caller. OnInitDialog fills the fields from them, and
 * ControlsToData writes to them only after both fields have passed, so a refused entry changes
 * neither.
 */
#include "cutjob/settings/CDV_VrimCustomMaterialSizeDialog.h"

#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int64_t kWidthTag = DV_FourCC("eMtw");
constexpr int64_t kHeightTag = DV_FourCC("eMth");
constexpr int64_t kLengthOption = 6;

bool InRange(double inches)
{
  // Both limits are allowed values, and a NaN fails the comparisons.
  return inches >= kVrimCustomMaterialSizeMin && inches <= kVrimCustomMaterialSizeMax;
}

}  // namespace

bool DeclareCustomMaterialSizeWindow()
{
  return DeclareNativeControllerClass(kVrimCustomMaterialSizeClass, CDV_ControllerKind::Window);
}

CDV_VrimCustomMaterialSizeDialog::CDV_VrimCustomMaterialSizeDialog(int64_t* first, int64_t* second)
    : m_pFirst(first), m_pSecond(second)
{
}

CDV_VrimCustomMaterialSizeDialog::~CDV_VrimCustomMaterialSizeDialog() = default;

bool CDV_VrimCustomMaterialSizeDialog::OnInitDialog()
{
  AttachControl(kWidthTag, &m_editWidth);
  AttachControl(kHeightTag, &m_editHeight);
  for (CDV_ControlEditBox* field : {&m_editWidth, &m_editHeight})
  {
    field->SetDisplayOption(kLengthOption);
    field->AttachSpinArrows(kVrimCustomMaterialSizeMin, kVrimCustomMaterialSizeMax, 1);
  }
  // A stored 8500 is shown as 8.50. A null pointer leaves its field unfilled.
  if (m_pFirst)
    m_editHeight.SetDouble(0, 2, false, static_cast<double>(*m_pFirst) / 1000.0);
  if (m_pSecond)
    m_editWidth.SetDouble(0, 2, false, static_cast<double>(*m_pSecond) / 1000.0);
  return true;
}

bool CDV_VrimCustomMaterialSizeDialog::ControlsToData()
{
  double first = 0.0, second = 0.0;
  // All checks come before the first write, so one bad field cannot leave a half-changed size.
  if (!m_editHeight.GetDouble(first) || !m_editWidth.GetDouble(second) || !InRange(first) || !InRange(second))
    return false;
  // The cast drops the fraction: 8.1239 inches is stored as 8123.
  if (m_pFirst)
    *m_pFirst = static_cast<int64_t>(first * 1000.0);
  if (m_pSecond)
    *m_pSecond = static_cast<int64_t>(second * 1000.0);
  return true;
}

int64_t CDV_VrimCustomMaterialSizeDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  return EndWithOkOrCancel(*this, id) ? 1 : 0;
}

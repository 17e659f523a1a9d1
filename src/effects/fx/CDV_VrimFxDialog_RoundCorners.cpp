/*
 * Connects a corner style list and a radius field to a round corners effect held in m_pFx.
 * InitControls has to run before the data methods and handlers, because they reach the settings
 * through that effect. The settings keep the radius in inches, while the field shows the
 * document's unit, so values read from it are divided by m_dUnitFactor. Edits are stored first and
 * then followed by a preview update.
 */
#include "effects/internal/fx/CDV_VrimFxDialog_RoundCorners.h"

#include <cmath>

#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/fx/CDV_VrimFxRoundCorners.h"

const char* const kSettingRoundedCornerRadius = "roundedcorner_radius";

namespace {

// The titles of the corner styles 0, 1 and 2.
constexpr int kStyleTitles[] = {1308, 1307, 1502};

}  // namespace

CDV_VrimFxDialog_RoundCorners::CDV_VrimFxDialog_RoundCorners(CDV_VrimFxWorkspace* workspace,
                                                             CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindRoundCorners;
}

CDV_VrimFxDialog_RoundCorners::~CDV_VrimFxDialog_RoundCorners() = default;

CDV_VrimFxRoundCorners* CDV_VrimFxDialog_RoundCorners::GetRoundCorners() const
{
    return static_cast<CDV_VrimFxRoundCorners*>(m_pFx);
}

bool CDV_VrimFxDialog_RoundCorners::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagRoundCornersStyle, &m_comboCornerStyle);
    AttachControl(kVrimFxTagRoundCornersRadius, &m_editRadius);
    return true;
}

bool CDV_VrimFxDialog_RoundCorners::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    // The shapes' own path lists, not flattened copies: lines and cubics stay as they are.
    delete m_pFx;
    // The old effect is deleted and replaced at once, so a pointer obtained from GetRoundCorners
    // before this call must not be used after it.
    m_pFx = new CDV_VrimFxRoundCorners();
    m_pFx->SetInput(m_pSelection, 0);
    CollectSelectedGroups(m_pSelection, 2);
    m_comboCornerStyle.ResetContent();
    // Titles go in by style number, because OnCommand stores the list index itself as the style.
    for (int id : kStyleTitles)
        m_comboCornerStyle.AddStringId(id);
    SetUpField(m_editRadius, kVrimFxFieldDecimal, -99.0, 99.0, 0.1);
    return true;
}

void CDV_VrimFxDialog_RoundCorners::DataToControls()
{
    CDV_VrimFxRoundCornersSettings& s = GetRoundCorners()->m_settings;
    const int64_t unitIndex = GetDocumentUnitIndex();
    const CDV_VrimFxSettingsStore* store = m_pWorkspace ? m_pWorkspace->GetFxSettings() : nullptr;
    s.m_dRadius = store ? store->GetDouble(kSettingRoundedCornerRadius, kDefaultRoundedCornerRadius)
                        : kDefaultRoundedCornerRadius;
    m_comboCornerStyle.SetCurSel(s.m_nCornerStyle);
    m_editRadius.SetDouble(0, 3, s.m_dRadius);
    SetUnits(unitIndex);
    UpdatePreviewIfAuto();
}

bool CDV_VrimFxDialog_RoundCorners::ControlsToData()
{
    double value = 0.0;
    if (!m_editRadius.GetDouble(value))
        return true;
    // An empty field has already returned true above, which leaves the stored radius as it was.
    value /= m_dUnitFactor;
    // The negated comparison refuses NaN along with zero and negative values, and isfinite refuses
    // infinity.
    if (!(value > 0.0) || !std::isfinite(value))
        return false;
    GetRoundCorners()->m_settings.m_dRadius = value;
    return true;
}

int64_t CDV_VrimFxDialog_RoundCorners::OnCommand(int64_t id, int64_t* result)
{
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    if (id != kVrimFxTagRoundCornersStyle)
        return 0;
    const int64_t style = m_comboCornerStyle.GetCurSel();
    if (style >= 0)
        GetRoundCorners()->m_settings.m_nCornerStyle = style;
    UpdatePreviewIfAuto();
    return 1;
}

// Returns 0 for a foreign id or a refused radius, and a refusal also puts the stored radius back
// in the field. With a factor of 25.4, an entry of 12.7 is stored as 0.5.
int64_t CDV_VrimFxDialog_RoundCorners::OnEditEnd(int64_t id)
{
    if (id != kVrimFxTagRoundCornersRadius)
        return 0;
    CDV_VrimFxRoundCornersSettings& s = GetRoundCorners()->m_settings;
    double value = 0.0;
    if (m_editRadius.GetDouble(value)) {
        value /= m_dUnitFactor;
        if (!(value > 0.0) || !std::isfinite(value)) {
            m_editRadius.SetDouble(0, 2, s.m_dRadius * m_dUnitFactor);
            return 0;
        }
        s.m_dRadius = value;
    }
    UpdatePreviewIfAuto();
    return 1;
}

void CDV_VrimFxDialog_RoundCorners::SetUnits(int64_t unitIndex)
{
    // Units per inch, indexed by document unit: inches, millimetres, centimetres. Index 1
    // therefore shows a radius of 0.5 as 12.7.
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    if (unitIndex >= 0 && unitIndex <= 2) {
        m_dUnitFactor = kFactors[unitIndex];
        m_editRadius.SetUnit(unitIndex + 1, true);
    } else {
        m_editRadius.SetUnit(kDV_MeasureInches, true);
    }
}

void CDV_VrimFxDialog_RoundCorners::OnUnitsChanged(int64_t)
{
}

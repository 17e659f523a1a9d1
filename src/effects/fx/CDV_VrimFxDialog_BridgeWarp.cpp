/*
 * Edits a bridge warp: a top and a bottom bend, a width, a height, a straight switch and a switch
 * that keeps the bends in step. InitControls creates the effect whose settings the other methods
 * read and write. Values are stored in inches and pass through m_dUnitFactor on their way to and
 * from the fields. While the bends are in step, the one edited last sets the other, and turning
 * the switch on lets the top bend lead.
 */
#include "effects/internal/fx/CDV_VrimFxDialog_BridgeWarp.h"

#include "effects/internal/fx/CDV_VrimFxBridgeWarp.h"

CDV_VrimFxDialog_BridgeWarp::CDV_VrimFxDialog_BridgeWarp(CDV_VrimFxWorkspace* workspace,
                                                         CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindBridgeWarp;
}

CDV_VrimFxDialog_BridgeWarp::~CDV_VrimFxDialog_BridgeWarp() = default;

CDV_VrimFxBridgeWarp* CDV_VrimFxDialog_BridgeWarp::GetBridge() const
{
    // The cast is unchecked and relies on InitControls adopting a CDV_VrimFxBridgeWarp.
    return static_cast<CDV_VrimFxBridgeWarp*>(m_pFx);
}

bool CDV_VrimFxDialog_BridgeWarp::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagBridgeStraight, &m_checkStraight);
    AttachControl(kVrimFxTagBridgeTopBend, &m_editTopYOffset);
    AttachControl(kVrimFxTagBridgeBottomBend, &m_editBottomYOffset);
    AttachControl(kVrimFxTagBridgeWidth, &m_editWidth);
    AttachControl(kVrimFxTagBridgeHeight, &m_editHeight);
    AttachControl(kVrimFxTagBridgeSync, &m_checkSyncOffsets);
    return true;
}

bool CDV_VrimFxDialog_BridgeWarp::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxBridgeWarp());
    SetUpField(m_editTopYOffset, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.1);
    SetUpField(m_editWidth, kVrimFxFieldDecimal, -100.0, 100.0, 0.1);
    SetUpField(m_editBottomYOffset, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.1);
    SetUpField(m_editHeight, kVrimFxFieldDecimal, -100.0, 100.0, 0.1);
    return true;
}

// Takes inches and shows them in the current unit, so callers must not scale first: 4.0 shows as
// 10.16 with the factor 2.54.
void CDV_VrimFxDialog_BridgeWarp::ShowValue(CDV_ControlEditBoxMeasure& field, double inches)
{
    field.SetDouble(0, 2, inches * m_dUnitFactor);
}

void CDV_VrimFxDialog_BridgeWarp::ShowBends()
{
    const CDV_VrimFxBridgeWarpSettings& s = GetBridge()->m_settings;
    ShowValue(m_editTopYOffset, s.m_dTopBend);
    ShowValue(m_editBottomYOffset, s.m_dBottomBend);
}

void CDV_VrimFxDialog_BridgeWarp::DataToControls()
{
    // The factor has to be set before ShowBends and ShowValue use it.
    SetUnits(GetDocumentUnitIndex());
    CDV_VrimFxBridgeWarpSettings& s = GetBridge()->m_settings;
    m_checkSyncOffsets.SetCheck(s.m_bSyncBends != 0);
    m_checkStraight.SetCheck(s.m_bStraight != 0);
    const CDV_Box2d& box = GetBridge()->GetBoundsInches();
    // Width and height start from the effect's bounds, replacing what the settings held: a box
    // from x 1.0 to 5.0 gives a width of 4.0. The fields are filled from the settings afterwards,
    // so they show what the setters kept.
    s.SetWidth(box.maxX - box.minX);
    s.SetHeight(box.maxY - box.minY);
    ShowBends();
    ShowValue(m_editWidth, s.m_dWidth);
    ShowValue(m_editHeight, s.m_dHeight);
    UpdatePreviewIfAuto();
}

bool CDV_VrimFxDialog_BridgeWarp::ControlsToData()
{
    CDV_VrimFxBridgeWarpSettings& s = GetBridge()->m_settings;
    // Boxes without their window have no state to give.
    if (m_checkSyncOffsets.IsAttached())
        s.SetSyncBends(m_checkSyncOffsets.GetCheck() != 0 ? 1 : 0);
    if (m_checkStraight.IsAttached())
        s.m_bStraight = m_checkStraight.GetCheck() != 0 ? 1 : 0;
    double value = 0.0;
    // Fields without a readable number keep their old setting. Only a refused width or height
    // makes the whole call fail; the results of the bend setters are not looked at. The bends are
    // stored separately here, without bringing them in step.
    if (m_editTopYOffset.GetDouble(value))
        s.SetTopBend(value / m_dUnitFactor);
    if (m_editBottomYOffset.GetDouble(value))
        s.SetBottomBend(value / m_dUnitFactor);
    if (m_editWidth.GetDouble(value) && !s.SetWidth(value / m_dUnitFactor))
        return false;
    if (m_editHeight.GetDouble(value) && !s.SetHeight(value / m_dUnitFactor))
        return false;
    return true;
}

int64_t CDV_VrimFxDialog_BridgeWarp::OnCommand(int64_t id, int64_t* result)
{
    // The base gets the command first; a nonzero answer means it has dealt with it.
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    if (id == kVrimFxTagBridgeStraight) {
        GetBridge()->m_settings.m_bStraight = m_checkStraight.GetCheck() != 0 ? 1 : 0;
        UpdatePreviewIfAuto();
    } else if (id == kVrimFxTagBridgeSync) {
        OnSyncChanged();
    } else {
        return 0;
    }
    return 1;
}

void CDV_VrimFxDialog_BridgeWarp::OnSyncChanged()
{
    CDV_VrimFxBridgeWarpSettings& s = GetBridge()->m_settings;
    s.SetSyncBends(m_checkSyncOffsets.GetCheck() != 0 ? 1 : 0);
    // Turning the switch off leaves both bends as they are, so there is nothing to show or
    // preview.
    if (s.m_bSyncBends != 1)
        return;
    GetBridge()->SyncBottomToTop();
    // The top bend leads here, so only the bottom field needs new text.
    ShowValue(m_editBottomYOffset, s.m_dBottomBend);
    UpdatePreviewIfAuto();
}

// Answers 1 for the four fields of this window even when the text can't be read; the setting then
// stays and the preview still follows. Other ids answer 0.
int64_t CDV_VrimFxDialog_BridgeWarp::OnEditEnd(int64_t id)
{
    CDV_VrimFxBridgeWarpSettings& s = GetBridge()->m_settings;
    double value = 0.0;
    if (id == kVrimFxTagBridgeTopBend) {
        if (m_editTopYOffset.GetDouble(value)) {
            s.SetTopBend(value / m_dUnitFactor);
            if (s.m_bSyncBends)
                GetBridge()->SyncBottomToTop();
            // Both fields are written again, because the other bend may have followed the edited
            // one.
            ShowBends();
        }
    } else if (id == kVrimFxTagBridgeBottomBend) {
        if (m_editBottomYOffset.GetDouble(value)) {
            s.SetBottomBend(value / m_dUnitFactor);
            if (s.m_bSyncBends)
                GetBridge()->SyncTopToBottom();
            ShowBends();
        }
    } else if (id == kVrimFxTagBridgeWidth || id == kVrimFxTagBridgeHeight) {
        const bool bWidth = id == kVrimFxTagBridgeWidth;
        CDV_ControlEditBoxMeasure& field = bWidth ? m_editWidth : m_editHeight;
        if (field.GetDouble(value)) {
            const bool accepted = bWidth ? s.SetWidth(value / m_dUnitFactor) : s.SetHeight(value / m_dUnitFactor);
            // A refused size is replaced by the stored one. An accepted 50.8 with the factor 25.4
            // is stored as 2.0 and shown as 50.8 again.
            ShowValue(field, accepted ? value / m_dUnitFactor : (bWidth ? s.m_dWidth : s.m_dHeight));
        }
    } else {
        return 0;
    }
    UpdatePreviewIfAuto();
    return 1;
}

void CDV_VrimFxDialog_BridgeWarp::OnUnitsChanged(int64_t unit)
{
    for (CDV_ControlEditBoxMeasure* field : {&m_editTopYOffset, &m_editBottomYOffset, &m_editWidth, &m_editHeight})
        field->SetUnit(unit, true);
}

/*
 * Runs the cast shadow and drop shadow dialogs: edits go into the settings of the effect held in
 * m_pFx, previews are drawn as a workspace overlay, and OK puts one new object on the page. The
 * common base stores values, inserts the result and closes the undo step, reaching the concrete
 * settings through SettingOf, FieldOf and StoreColor. Settings are in inches, while the fields
 * show them multiplied by m_dUnitFactor. InitControls has to create the effect before a setting is
 * read or written. Previews are calculated from the stored settings, not from the fields, so an
 * edit must be stored first.
 */
#include "effects/internal/fx/CDV_VrimFxShadowDialogs.h"

#include <cmath>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/fx/CDV_VrimFxShadows.h"

// ---- Shared ----

CDV_VrimFxShadowDialog::CDV_VrimFxShadowDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection,
                                               int32_t kind)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kind;
}

CDV_VrimFxShadowDialog::~CDV_VrimFxShadowDialog() = default;

// The base dialog gets the command first, and a nonzero answer from it ends the handling here.
// Only the colour button is added; any other id returns 0, meaning not handled.
int64_t CDV_VrimFxShadowDialog::OnCommand(int64_t id, int64_t* result)
{
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    if (id != kVrimFxTagShadowColor)
        return 0;
    OnColorChanged();
    return 1;
}

void CDV_VrimFxShadowDialog::OnColorChanged()
{
    StoreColor(m_buttonColor.GetColor());
    UpdatePreviewIfAuto();
}

// Reads one field into its setting, converting from the shown unit to inches: with a factor of
// 25.4, a typed 50.8 is stored as 2.0. Returns false for an id that the concrete dialog does not
// map to both a setting and a field.
bool CDV_VrimFxShadowDialog::StoreField(int64_t id, bool show)
{
    double* setting = SettingOf(id);
    CDV_ControlEditBoxMeasure* field = FieldOf(id);
    if (!setting || !field)
        return false;
    double value = 0.0;
    // Text that gives no finite number leaves the setting at its last good value, so NaN or
    // infinity never reaches the effect's geometry from here.
    if (!field->GetDouble(value) || !std::isfinite(value))
        return false;
    *setting = value / m_dUnitFactor;
    // Writing the stored value back replaces what was typed with the number the effect will really
    // use. ControlsToData passes false and leaves the field text alone.
    if (show)
        field->SetDouble(0, 3, *setting * m_dUnitFactor);
    return true;
}

// Takes ownership of the result in every case: it ends up on the page or is deleted here. True
// also covers "nothing to insert", so OK can still close the dialog; false means only that there
// was no page or that the page refused the object.
bool CDV_VrimFxShadowDialog::InsertResult(CDV_VrimObject* result)
{
    if (!result)
        return true;
    // A shadow that was cut away completely is nothing to add.
    if (result->GetOwnPathList().GetSubpathCount() == 0 && result->GetChildCount() == 0) {
        // An empty cast shadow arrives here as a group without children, because BuildResult
        // returns the group itself in that case.
        delete result;
        return true;
    }
    result->SetName("Shadow");
    CDV_VrimPage* page = m_pWorkspace ? m_pWorkspace->GetCurrentPage() : nullptr;
    // The reference layer has to be fetched before DeselectAll below, since it comes from the
    // selection. The shadow goes beneath it, or is placed relative to the page root when the
    // selection has no layer.
    CDV_VrimObject* reference = m_pSelection ? m_pSelection->GetFirstLayer() : nullptr;
    if (!reference && page)
        reference = page->GetRoot();
    if (m_pSelection)
        m_pSelection->DeselectAll();
    if (!page || !page->InsertObjectBelow(result, reference, 0)) {
        // The page did not take the object, so it is still owned here and would leak without this
        // delete.
        delete result;
        return false;
    }
    // The undo item is made only after the insertion has succeeded, so it never refers to an
    // object that is not on the page. The flag tells EndWithCode that the step is worth keeping.
    if (m_pUndoAction) {
        m_pUndoAction->AddItem(new CDV_UndoActionItem_Vrim_AddLayer(result));
        m_bAddedItem = true;
    }
    return true;
}

// Nothing is cleaned up here; EndWithCode clears the overlay and frees the undo action for any
// code other than kDV_EndOK.
bool CDV_VrimFxShadowDialog::OnCancel()
{
    return true;
}

// Settles the undo action, informs the workspace, then ends the dialog. An OK that added nothing,
// for example because the shadow was cut away completely, takes the second branch, so no empty
// undo step is recorded.
void CDV_VrimFxShadowDialog::EndWithCode(int64_t code)
{
    if (code == kDV_EndOK && m_bAddedItem && m_pUndoAction && m_pWorkspace) {
        // The step holds the add-layer item alone.
        m_pUndoAction->DeleteTempFile();
        m_pUndoAction->WriteSnapshotAfter(0);
        // From here on the action is left to the workspace and must not be deleted by the dialog.
        m_pWorkspace->AddUndoAction(m_pUndoAction);
    } else {
        // Nothing on the page changed: no step, nothing to undo.
        if (m_pUndoAction)
            m_pUndoAction->DeleteTempFile();
        delete m_pUndoAction;
        // After an OK the overlay needs no clearing, as OnOK has already done it; on any other
        // ending the last preview would stay on the mat without this.
        if (m_pWorkspace && code != kDV_EndOK) {
            m_pWorkspace->ClearOverlay(true);
            m_pWorkspace->RedrawMat(0);
        }
    }
    // Both branches have given the action up, by handing it over or deleting it, so the pointer
    // must not be used again.
    m_pUndoAction = nullptr;
    if (m_pWorkspace)
        m_pWorkspace->OnEffectDialogEnd(code);
    EndDialog(code);
}

// ---- Cast shadow ----

CDV_VrimFxDialog_CastShadow::CDV_VrimFxDialog_CastShadow(CDV_VrimFxWorkspace* workspace,
                                                         CDV_VrimSelection* selection)
    : CDV_VrimFxShadowDialog(workspace, selection, kVrimFxKindCastShadow)
{
}

CDV_VrimFxDialog_CastShadow::~CDV_VrimFxDialog_CastShadow() = default;

// The unchecked cast relies on InitControls having put a CDV_VrimFxCastShadow into m_pFx. Calling
// this is harmless before then, but following the returned pointer is not.
CDV_VrimFxCastShadow* CDV_VrimFxDialog_CastShadow::GetCastShadow() const
{
    return static_cast<CDV_VrimFxCastShadow*>(m_pFx);
}

// Returns a pointer into the current effect, so it must not be kept across InitControls, which
// replaces that effect. The ids have to match those in FieldOf: DataToControls dereferences both
// results without a check. In this dialog the two offset ids stand for the light's X and Y.
double* CDV_VrimFxDialog_CastShadow::SettingOf(int64_t id)
{
    CDV_VrimFxCastShadowSettings& s = GetCastShadow()->m_settings;
    switch (id) {
    case kVrimFxTagShadowOffsetX: return &s.m_dLightX;
    case kVrimFxTagShadowOffsetY: return &s.m_dLightY;
    case kVrimFxTagShadowLightZ: return &s.m_dLightZ;
    case kVrimFxTagShadowViewX: return &s.m_dViewX;
    case kVrimFxTagShadowViewY: return &s.m_dViewY;
    case kVrimFxTagShadowViewZ: return &s.m_dViewZ;
    default: return nullptr;
    }
}

CDV_ControlEditBoxMeasure* CDV_VrimFxDialog_CastShadow::FieldOf(int64_t id)
{
    switch (id) {
    case kVrimFxTagShadowOffsetX: return &m_editLightX;
    case kVrimFxTagShadowOffsetY: return &m_editLightY;
    case kVrimFxTagShadowLightZ: return &m_editLightZ;
    case kVrimFxTagShadowViewX: return &m_editViewX;
    case kVrimFxTagShadowViewY: return &m_editViewY;
    case kVrimFxTagShadowViewZ: return &m_editViewZ;
    default: return nullptr;
    }
}

void CDV_VrimFxDialog_CastShadow::StoreColor(const CDV_Color& color)
{
    GetCastShadow()->m_settings.m_color = color;
}

bool CDV_VrimFxDialog_CastShadow::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagShadowOffsetX, &m_editLightX);
    AttachControl(kVrimFxTagShadowOffsetY, &m_editLightY);
    AttachControl(kVrimFxTagShadowLightZ, &m_editLightZ);
    AttachControl(kVrimFxTagShadowViewX, &m_editViewX);
    AttachControl(kVrimFxTagShadowViewY, &m_editViewY);
    AttachControl(kVrimFxTagShadowViewZ, &m_editViewZ);
    AttachControl(kVrimFxTagShadowColor, &m_buttonColor);
    AttachControl(kVrimFxTagShadowRemoveForeground, &m_checkRemoveForeground);
    return true;
}

bool CDV_VrimFxDialog_CastShadow::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    // A repeated initialisation replaces the old effect, and with it all settings go back to their
    // defaults.
    delete m_pFx;
    m_pFx = new CDV_VrimFxCastShadow();
    // The selection is handed over here once; later previews and OK work with the inputs and
    // foreground prepared by this call.
    m_pFx->SetInput(m_pSelection, 0);
    for (CDV_ControlEditBoxMeasure* f : {&m_editLightX, &m_editLightY, &m_editLightZ, &m_editViewX, &m_editViewY})
        SetUpField(*f, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.1);
    SetUpField(m_editViewZ, kVrimFxFieldDecimalSigned, 0.0, 1000.0, 0.1);
    // The mapping does not use the view's X and Y, so their fields are hidden. They are still
    // filled and stored with the others.
    m_editViewX.Show(false);
    m_editViewY.Show(false);
    return true;
}

void CDV_VrimFxDialog_CastShadow::DataToControls()
{
    for (int64_t id : {kVrimFxTagShadowOffsetX, kVrimFxTagShadowOffsetY, kVrimFxTagShadowLightZ, kVrimFxTagShadowViewX,
                       kVrimFxTagShadowViewY, kVrimFxTagShadowViewZ})
        FieldOf(id)->SetDouble(0, 3, *SettingOf(id) * m_dUnitFactor);
    m_buttonColor.SetColor(GetCastShadow()->m_settings.m_color);
    UpdatePreviewIfAuto();
}

// Gathers all controls before the final calculation. The results of StoreField are ignored on
// purpose of the loop going on: a field without a usable number keeps its earlier setting while
// the others are still taken over.
bool CDV_VrimFxDialog_CastShadow::ControlsToData()
{
    for (int64_t id : {kVrimFxTagShadowOffsetX, kVrimFxTagShadowOffsetY, kVrimFxTagShadowLightZ, kVrimFxTagShadowViewX,
                       kVrimFxTagShadowViewY, kVrimFxTagShadowViewZ})
        StoreField(id, false);
    CDV_VrimFxCastShadowSettings& s = GetCastShadow()->m_settings;
    s.m_color = m_buttonColor.GetColor();
    s.m_bRemoveForeground = m_checkRemoveForeground.GetCheck() != 0 ? 1 : 0;
    return true;
}

// Returns 0 for an id without a setting, so the edit counts as not handled. Otherwise the value is
// stored and shown again before the preview is redrawn from it.
int64_t CDV_VrimFxDialog_CastShadow::OnEditEnd(int64_t id)
{
    if (!SettingOf(id))
        return 0;
    StoreField(id, true);
    UpdatePreviewIfAuto();
    return 1;
}

// Shows the shadows of the shapes one by one, neither united nor cut by the foreground; that work
// is done only by BuildResult on OK.
void CDV_VrimFxDialog_CastShadow::UpdatePreview()
{
    ++m_nPreviews;
    CDV_VrimFxCastShadow* fx = GetCastShadow();
    fx->m_settings.m_bPreviewOnly = 1;
    fx->Calculate();
    CDV_VrimObjectGroup* group = fx->BuildPreview(0);
    group->SetStrokeWidth(0.5);
    // Without a workspace there is no overlay to pass the group to, so it is freed here.
    if (!m_pWorkspace) {
        delete group;
        return;
    }
    // The previous preview is removed first; otherwise each edit would add another shadow on top
    // of the last.
    m_pWorkspace->ClearOverlay(true);
    m_pWorkspace->AddOverlayObject(group, 0);
    m_pWorkspace->RedrawMat(2);
}

// Returns false only when InsertResult could not place the shadow. A failed calculation gives a
// null result, which InsertResult accepts as nothing to add.
bool CDV_VrimFxDialog_CastShadow::OnOK()
{
    ControlsToData();
    CDV_VrimFxCastShadow* fx = GetCastShadow();
    fx->m_settings.m_bPreviewOnly = 0;
    // The preview has to go before the real object is inserted, or both would be seen at once.
    if (m_pWorkspace)
        m_pWorkspace->ClearOverlay(true);
    CDV_VrimObject* result = fx->Calculate() ? fx->BuildResult() : nullptr;
    if (!InsertResult(result))
        return false;
    if (m_pWorkspace) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    return true;
}

// ---- Drop shadow ----

CDV_VrimFxDialog_DropShadow::CDV_VrimFxDialog_DropShadow(CDV_VrimFxWorkspace* workspace,
                                                         CDV_VrimSelection* selection)
    : CDV_VrimFxShadowDialog(workspace, selection, kVrimFxKindDropShadow)
{
}

CDV_VrimFxDialog_DropShadow::~CDV_VrimFxDialog_DropShadow() = default;

// As with the cast shadow, InitControls decides the type in m_pFx that this cast depends on.
CDV_VrimFxDropShadow* CDV_VrimFxDialog_DropShadow::GetDropShadow() const
{
    return static_cast<CDV_VrimFxDropShadow*>(m_pFx);
}

// Covers three ids, and FieldOf must cover the same three because the loops below dereference both
// pointers.
double* CDV_VrimFxDialog_DropShadow::SettingOf(int64_t id)
{
    CDV_VrimFxDropShadowSettings& s = GetDropShadow()->m_settings;
    switch (id) {
    case kVrimFxTagShadowOffsetX: return &s.m_dOffsetX;
    case kVrimFxTagShadowOffsetY: return &s.m_dOffsetY;
    case kVrimFxTagShadowInset: return &s.m_dInset;
    default: return nullptr;
    }
}

CDV_ControlEditBoxMeasure* CDV_VrimFxDialog_DropShadow::FieldOf(int64_t id)
{
    switch (id) {
    case kVrimFxTagShadowOffsetX: return &m_editXOffset;
    case kVrimFxTagShadowOffsetY: return &m_editYOffset;
    case kVrimFxTagShadowInset: return &m_editInset;
    default: return nullptr;
    }
}

void CDV_VrimFxDialog_DropShadow::StoreColor(const CDV_Color& color)
{
    GetDropShadow()->m_settings.m_color = color;
}

bool CDV_VrimFxDialog_DropShadow::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagShadowOffsetX, &m_editXOffset);
    AttachControl(kVrimFxTagShadowOffsetY, &m_editYOffset);
    AttachControl(kVrimFxTagShadowInset, &m_editInset);
    AttachControl(kVrimFxTagShadowColor, &m_buttonColor);
    AttachControl(kVrimFxTagShadowRemoveForeground, &m_checkRemoveForeground);
    return true;
}

bool CDV_VrimFxDialog_DropShadow::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    delete m_pFx;
    m_pFx = new CDV_VrimFxDropShadow();
    m_pFx->SetInput(m_pSelection, 0);
    SetUpField(m_editXOffset, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.1);
    SetUpField(m_editYOffset, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.1);
    // Unlike the offsets, the gap is set up from 0 upwards, as the effect treats 0 or less as no
    // gap.
    SetUpField(m_editInset, kVrimFxFieldDecimal, 0.0, 100.0, 0.1);
    return true;
}

// Picks the factor from inches to the shown unit and gives all three fields the matching unit.
// Index 1 selects factor 25.4 and unit value 2, so the default offset of 0.1 inch is shown as
// 2.54.
void CDV_VrimFxDialog_DropShadow::SetUnits(int64_t unitIndex)
{
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    const int64_t unit = unitIndex >= 0 && unitIndex <= 2 ? unitIndex + 1 : kDV_MeasureInches;
    if (unitIndex >= 0 && unitIndex <= 2)
        m_dUnitFactor = kFactors[unitIndex];
    for (CDV_ControlEditBoxMeasure* f : {&m_editXOffset, &m_editYOffset, &m_editInset})
        f->SetUnit(unit, true);
}

void CDV_VrimFxDialog_DropShadow::DataToControls()
{
    // The unit factor must be set before the loop multiplies the settings by it.
    SetUnits(GetDocumentUnitIndex());
    for (int64_t id : {kVrimFxTagShadowOffsetX, kVrimFxTagShadowOffsetY, kVrimFxTagShadowInset})
        FieldOf(id)->SetDouble(0, 3, *SettingOf(id) * m_dUnitFactor);
    m_buttonColor.SetColor(GetDropShadow()->m_settings.m_color);
    UpdatePreviewIfAuto();
}

bool CDV_VrimFxDialog_DropShadow::ControlsToData()
{
    for (int64_t id : {kVrimFxTagShadowOffsetX, kVrimFxTagShadowOffsetY, kVrimFxTagShadowInset})
        StoreField(id, false);
    CDV_VrimFxDropShadowSettings& s = GetDropShadow()->m_settings;
    s.m_color = m_buttonColor.GetColor();
    s.m_bRemoveForeground = m_checkRemoveForeground.GetCheck() != 0 ? 1 : 0;
    return true;
}

int64_t CDV_VrimFxDialog_DropShadow::OnEditEnd(int64_t id)
{
    if (!SettingOf(id))
        return 0;
    StoreField(id, true);
    UpdatePreviewIfAuto();
    return 1;
}

// Calculates a plain shifted shadow, with its gap if one is set, and leaves the foreground uncut.
void CDV_VrimFxDialog_DropShadow::UpdatePreview()
{
    ++m_nPreviews;
    CDV_VrimFxDropShadow* fx = GetDropShadow();
    CDV_VrimFxDropShadowSettings& s = fx->m_settings;
    // The user's choice is saved, switched off for this calculation and then restored, so
    // previewing does not change the setting.
    const uint8_t remove = s.m_bRemoveForeground;
    s.m_bPreviewOnly = 1;
    s.m_bRemoveForeground = 0;
    fx->Calculate();
    s.m_bRemoveForeground = remove;
    // Taking the result away from the effect matters: the next Calculate deletes whatever is still
    // in m_pResult, which would destroy an object the overlay is showing.
    CDV_VrimObject* result = fx->ReleaseResult();
    if (!m_pWorkspace) {
        delete result;
        return;
    }
    m_pWorkspace->ClearOverlay(true);
    // The result is null when the effect has no foreground; the old preview is then still cleared.
    if (result)
        m_pWorkspace->AddOverlayObject(result, 1);
    m_pWorkspace->RedrawMat(2);
}

// Calculates again from the current controls, this time with the foreground cut allowed, since the
// preview's result left it out and has already been given away.
bool CDV_VrimFxDialog_DropShadow::OnOK()
{
    ControlsToData();
    CDV_VrimFxDropShadow* fx = GetDropShadow();
    fx->m_settings.m_bPreviewOnly = 0;
    if (m_pWorkspace)
        m_pWorkspace->ClearOverlay(true);
    fx->Calculate();
    if (!InsertResult(fx->ReleaseResult()))
        return false;
    if (m_pWorkspace) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    return true;
}

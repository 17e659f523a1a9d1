/*
 * Shows a freshly built blade preset, lets the user name it and choose its type, and files it with
 * the preset manager. Run opens the window. OnInitDialog then binds the controls, fills the type
 * list and shows the preset's values. OnCommand passes OK to Validate, which either adds the
 * preset to the manager's owner or overwrites a user preset of the same name. The dialog owns the
 * new preset until Validate hands it over or deletes it, and a null pointer marks that this has
 * happened.
 */
#include "cutters/CDV_VrimCutAddBladePreset4Dialog.h"

#include <cstdio>

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
constexpr int kUnitMm = 1;
constexpr uint64_t kReplaceQuestionStyle = kDV_MessageBoxNoYes | kDV_MessageBoxWarning;  // 520
}

bool DeclareAddBladePresetWindowController()
{
    return DeclareNativeControllerClass(kVrimAddBladePresetControllerClass, CDV_ControllerKind::Window);
}

CDV_VrimCutAddBladePreset4Dialog::CDV_VrimCutAddBladePreset4Dialog(void* parentWindow,
                                                                   CDV_VrimCutSettingsHost* cutSettingsDialog,
                                                                   CDV_VrimBladePresetManager* manager,
                                                                   CDV_VrimBladePreset* newPreset)
    : m_pParentWindow(parentWindow), m_pCutSettingsDialog(cutSettingsDialog), m_pManager(manager), m_pNewPreset(newPreset)
{
}

CDV_VrimCutAddBladePreset4Dialog::~CDV_VrimCutAddBladePreset4Dialog()
{
    // Still set after a cancel. Validate nulls the pointer once the preset has been handed over or
    // deleted, so this never deletes a preset that is in the manager's list.
    delete m_pNewPreset;
}

int64_t CDV_VrimCutAddBladePreset4Dialog::Run()
{
    return DoModal(GetAppInstance(), kVrimAddBladePresetControllerClass, m_pParentWindow, 0, nullptr);
}

bool CDV_VrimCutAddBladePreset4Dialog::BindControls()
{
    AttachControl(kVrimAddBladePresetNameTag, &m_editName);
    AttachControl(kVrimAddBladePresetTypeLabelTag, &m_staticPresetTypeLabel);
    AttachControl(kVrimAddBladePresetTypeTag, &m_staticPresetType);
    AttachControl(kVrimAddBladePresetTypeListTag, &m_comboPresetType);
    AttachControl(kVrimAddBladePresetOffsetLabelTag, &m_staticBladeOffsetLabel);
    AttachControl(kVrimAddBladePresetOffsetTag, &m_staticBladeOffset);
    AttachControl(kVrimAddBladePresetOvercutLabelTag, &m_staticOvercutLabel);
    AttachControl(kVrimAddBladePresetOvercutTag, &m_staticOvercut);
    return true;
}

void CDV_VrimCutAddBladePreset4Dialog::FillLists()
{
    // The order of the entries matters: their indices 0 and 1 are the m_nType values for cut and
    // draw, and InitControls and Validate convert between the two directly.
    m_comboPresetType.ResetContent();
    m_comboPresetType.AddString("Cut");
    m_comboPresetType.AddString("Draw");
}

void CDV_VrimCutAddBladePreset4Dialog::ShowLength(CDV_ControlStaticText& value, CDV_ControlStaticText& label,
                                                  bool hasIndex, int64_t index, int64_t deviceValue, bool overcut)
{
    // Without a host or a current settings record there is nothing to convert with, and the text
    // reads "0.00 mm".
    CDV_VrimCutterSettings* settings = m_pCutSettingsDialog ? m_pCutSettingsDialog->GetCurrentSettings() : nullptr;
    double mm = 0.0;
    if (settings) {
        if (hasIndex)
            mm = overcut ? settings->OvercutIndexToMm(index) : settings->BladeOffsetIndexToMm(index);
        else
            mm = settings->FromDeviceX(kUnitMm, static_cast<double>(deviceValue));
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f mm", mm);
    value.SetText(text, true);
    value.Show(true);
    label.Show(true);
}

bool CDV_VrimCutAddBladePreset4Dialog::InitControls()
{
    if (!m_pNewPreset)
        return false;
    // The list must already be filled here, since the selection below refers to its entries.
    const CDV_VrimBladePreset& preset = *m_pNewPreset;
    m_comboPresetType.SetCurSel(preset.m_nType == 1 ? 1 : 0);
    m_staticPresetType.SetTextId(preset.m_nType == 1 ? kVrimStringDrawType : kVrimStringCutType);
    m_staticPresetType.Show(true);
    m_staticPresetTypeLabel.Show(true);
    // A stored length wins over a choice index: the index is converted only when the preset has no
    // length but does have an index. With neither present, the length field is shown.
    ShowLength(m_staticBladeOffset, m_staticBladeOffsetLabel, !preset.Has(kVrimBladeOffset) && preset.Has(kVrimBladeOffsetIndex),
               preset.m_nBladeOffsetIndex, preset.m_nBladeOffset, false);
    ShowLength(m_staticOvercut, m_staticOvercutLabel, !preset.Has(kVrimBladeOvercut) && preset.Has(kVrimBladeOvercutIndex),
               preset.m_nOvercutIndex, preset.m_nOvercut, true);
    m_editName.SetTextString(preset.m_strName, false);
    return true;
}

// A false result keeps the dialog open. The type and name are written into the preset before the
// user is asked about replacing, so after a refusal they stay there and the next attempt
// overwrites them.
bool CDV_VrimCutAddBladePreset4Dialog::Validate()
{
    if (!m_pNewPreset || !m_pManager)
        return false;
    CDV_VrimBladePreset& preset = *m_pNewPreset;
    preset.m_nType = m_comboPresetType.GetCurSel() == 1 ? 1 : 0;
    CDV_String name;
    m_editName.GetTextString(name);
    if (name.GetLength() == 0) {
        ShowMessageBoxId(m_pParentWindow, kVrimStringMessageTitle, kVrimStringEnterPresetName);
        return false;
    }
    preset.m_strName = name;
    // The manager may be a mirror: the lists and the modified flag belong to the owner, while the
    // current preset is set on the manager the dialog was given.
    CDV_VrimBladePresetManager* owner = m_pManager->GetOwner();
    CDV_VrimBladePreset* existing = m_pManager->FindUserByName(name.GetBuffer(), nullptr);
    if (!existing) {
        // The preset must be in the list before it is made current, because SetCurrentPreset
        // replaces an unlisted preset by another one. The reference `preset` stays valid after the
        // pointer is nulled, as the owner's list now keeps the object alive.
        owner->AddUserPreset(m_pNewPreset);
        m_pNewPreset = nullptr;
        m_pManager->SetCurrentPreset(&preset);
        // The user's presets are written only when the manager is marked modified.
        owner->SetModified(true);
        return true;
    }
    CDV_MessageBox question(m_pParentWindow, kReplaceQuestionStyle, nullptr, nullptr);
    question.ShowId(kVrimStringReplacePresetTitle, kVrimStringReplacePresetFormat, name.GetBuffer());
    if (question.m_nAnswer != kDV_EndOK)
        return false;
    // The existing object is filled instead of swapped, so pointers to it stay valid, and it keeps
    // its name and with that its place in the sorted list.
    existing->m_nType = preset.m_nType;
    existing->m_nBladeOffset = preset.m_nBladeOffset;
    existing->m_nBladeOffsetIndex = preset.m_nBladeOffsetIndex;
    existing->m_nOvercut = preset.m_nOvercut;
    existing->m_nOvercutIndex = preset.m_nOvercutIndex;
    m_pManager->SetCurrentPreset(existing);
    owner->SetModified(true);
    delete m_pNewPreset;
    m_pNewPreset = nullptr;
    return true;
}

bool CDV_VrimCutAddBladePreset4Dialog::OnInitDialog()
{
    BindControls();
    FillLists();
    InitControls();
    return true;
}

int64_t CDV_VrimCutAddBladePreset4Dialog::OnCommand(int64_t id, int64_t* result)
{
    (void)result;
    if (id == kDV_EndCancel) {
        EndDialog(kDV_EndCancel);
        return 1;
    }
    if (id == kDV_EndOK) {
        if (Validate())
            EndDialog(kDV_EndOK);
        // Handled even when Validate refused; the window simply stays open.
        return 1;
    }
    return 0;
}

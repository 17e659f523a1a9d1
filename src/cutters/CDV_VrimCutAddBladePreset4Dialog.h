// The small dialog in which the user saves the blade values of the cut settings as a named blade
// preset: the name, the type (cut or draw) and the blade offset and overcut it takes. A name that
// a user preset already has (letter case aside) replaces that preset once the user agrees.
//
// The window comes from the layout named like the controller class; once it has loaded the window
// layer calls OnInitDialog. The dialog ends with "ok  " when the preset was saved and "not!" when
// cancelled.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimBladePreset;
class CDV_VrimBladePresetManager;
class CDV_VrimCutterSettings;

inline constexpr const char* kVrimAddBladePresetControllerClass = "CDVNS_VrimCutAddBladePresetWindowController";

// Controls of the layout (outlet names in brackets).
constexpr int64_t kVrimAddBladePresetNameTag = DV_FourCC("eNam");           // m_editName
constexpr int64_t kVrimAddBladePresetTypeLabelTag = DV_FourCC("sTyL");      // m_staticPresetTypeLabel
constexpr int64_t kVrimAddBladePresetTypeTag = DV_FourCC("sTyp");           // m_staticPresetType
constexpr int64_t kVrimAddBladePresetTypeListTag = DV_FourCC("mTyp");       // m_comboPresetType
constexpr int64_t kVrimAddBladePresetOffsetLabelTag = DV_FourCC("sBlL");    // m_staticBladeOffsetLabel
constexpr int64_t kVrimAddBladePresetOffsetTag = DV_FourCC("sBlo");         // m_staticBladeOffset
constexpr int64_t kVrimAddBladePresetOvercutLabelTag = DV_FourCC("sOvL");   // m_staticOvercutLabel
constexpr int64_t kVrimAddBladePresetOvercutTag = DV_FourCC("sOvr");        // m_staticOvercut
// OK (m_buttonOk) and Cancel (m_buttonCancel) carry the standard "ok  " and "not!".

// Localised texts of the dialog.
enum : int
{
    kVrimStringCutType = 1060,
    kVrimStringDrawType = 1061,
    kVrimStringReplacePresetTitle = 1266,
    kVrimStringReplacePresetFormat = 1267,  // takes the preset's name
    kVrimStringEnterPresetName = 3074,
    kVrimStringMessageTitle = 10000,
};

// Declares the controller class as a window controller served by its layout; whether the
// declaration was made. The application calls it at start.
bool DeclareAddBladePresetWindowController();

// What the dialog asks of the cut settings dialog that opens it: the settings record whose
// conversions turn the preset's values into millimetres.
class CDV_VrimCutSettingsHost
{
public:
    virtual ~CDV_VrimCutSettingsHost() = default;
    virtual CDV_VrimCutterSettings* GetCurrentSettings() = 0;
};

class CDV_VrimCutAddBladePreset4Dialog : public CDV_Dialog
{
public:
    // Takes ownership of `newPreset` (built by the cut settings from the blade values shown); it
    // goes to the manager's owner when the dialog is confirmed.
    CDV_VrimCutAddBladePreset4Dialog(void* parentWindow, CDV_VrimCutSettingsHost* cutSettingsDialog,
                                     CDV_VrimBladePresetManager* manager, CDV_VrimBladePreset* newPreset);
    // Deletes a preset the dialog still owns.
    ~CDV_VrimCutAddBladePreset4Dialog() override;

    // Runs the dialog modally: "ok  " or "not!" (or 0 when the window was closed).
    int64_t Run();

    // ---- operations in slot order
    virtual bool BindControls();
    virtual void FillLists();
    bool InitControls() override;
    // Takes the type and name from the controls and saves the preset; false (the dialog stays
    // open) for an empty name or a declined replacement.
    virtual bool Validate();
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;

    // The preset the dialog still owns (null once handed over or deleted).
    CDV_VrimBladePreset* GetNewPreset() const { return m_pNewPreset; }

private:
    // "%.2f mm" of a value form (device units) or of a choice index.
    void ShowLength(CDV_ControlStaticText& value, CDV_ControlStaticText& label, bool hasIndex, int64_t index,
                    int64_t deviceValue, bool overcut);

    CDV_ControlEditBox m_editName;
    CDV_ControlStaticText m_staticPresetTypeLabel;
    CDV_ControlStaticText m_staticPresetType;
    CDV_ControlDropList m_comboPresetType;
    CDV_ControlStaticText m_staticBladeOffsetLabel;
    CDV_ControlStaticText m_staticBladeOffset;
    CDV_ControlStaticText m_staticOvercutLabel;
    CDV_ControlStaticText m_staticOvercut;
    void* m_pParentWindow;
    CDV_VrimCutSettingsHost* m_pCutSettingsDialog;
    CDV_VrimBladePresetManager* m_pManager;
    CDV_VrimBladePreset* m_pNewPreset;  // owned until handed over
};

// The gradient window: a settings page (kind, stops, colour, reverse) and a presets page, a large
// preview of the edited gradient, and a button that saves the edited gradient as a new preset.
// OK hands the result to the opener: the selection's objects (one undo step) or the gradient
// button of the replace-colour footer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "document/fills/CDV_VrimGradient.h"
#include "effects/internal/CDV_VrimControlFillGradient.h"
#include "effects/internal/CDV_VrimControlGradientPresets.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxWorkspace;
class CDV_VrimSelection;
class CDV_VrimGradientDialog;

constexpr const char* kVrimGradientWindowController = "CDVNS_VrimGradientWindowController";
constexpr const char* kVrimGradientSettingsView = "CDVNS_VrimGradientSettingsViewController";
constexpr const char* kVrimGradientPresetsView = "CDVNS_VrimGradientPresetsViewController";
constexpr int64_t kVrimGradientDialogId = 2944;
constexpr int64_t kVrimGradientSettingsPaneId = 4000;
constexpr int64_t kVrimGradientPresetsPaneId = 4002;
constexpr int kVrimGradientUndoName = 4068;

constexpr int64_t kVrimGradientTagTab = DV_FourCC("tbGr");
constexpr int64_t kVrimGradientTagPreview = DV_FourCC("uPvw");
constexpr int64_t kVrimGradientTagAddPreset = DV_FourCC("bAdd");
constexpr int64_t kVrimGradientTagType = DV_FourCC("mTyp");
constexpr int64_t kVrimGradientTagPosition = DV_FourCC("ePos");
constexpr int64_t kVrimGradientTagColor = DV_FourCC("bCol");
constexpr int64_t kVrimGradientTagStrip = DV_FourCC("uGrd");
constexpr int64_t kVrimGradientTagSlider = DV_FourCC("uGds");
constexpr int64_t kVrimGradientTagReverse = DV_FourCC("bRev");
constexpr int64_t kVrimGradientTagPresetsScroll = DV_FourCC("uPts");
constexpr int64_t kVrimGradientTagPresetsList = DV_FourCC("uPtv");
constexpr int64_t kVrimGradientTagRemove = DV_FourCC("bRem");

// Receives the gradient confirmed with OK (the opener's gradient button shows it).
class CDV_VrimGradientDialogListener
{
public:
    virtual ~CDV_VrimGradientDialogListener() = default;
    virtual void OnGradientConfirmed(const CDV_VrimGradient& gradient) = 0;
};

// Kind, stops, colour and reverse of the dialog's edited gradient.
class CDV_VrimGradientSettingsPane : public CDV_Dialog
{
public:
    explicit CDV_VrimGradientSettingsPane(CDV_VrimGradientDialog* owner);
    ~CDV_VrimGradientSettingsPane() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override { return true; }
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;

    CDV_VrimControlFillGradient m_controlGradient;
    CDV_VrimControlFillGradientSlider m_controlGradientSlider;
    CDV_ControlDropList m_comboType;
    CDV_ControlEditBox m_editPosition;
    CDV_ControlColorButton m_buttonColor;
    CDV_ControlButton m_buttonReverse;

private:
    CDV_VrimGradientDialog* m_pOwner;
};

// The preset list and its remove button.
class CDV_VrimGradientPresetsPane : public CDV_Dialog
{
public:
    explicit CDV_VrimGradientPresetsPane(CDV_VrimGradientDialog* owner);
    ~CDV_VrimGradientPresetsPane() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override {}
    bool ControlsToData() override { return true; }
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    void RefreshList();
    // Deletes the selected user preset and its file; built-in presets stay.
    void RemoveSelectedPreset();

    CDV_VrimControlGradientPresets m_controlPresetsView;
    CDV_ControlScrollView m_controlPresetsScrollView;
    CDV_ControlButton m_buttonRemove;

private:
    CDV_VrimGradientDialog* m_pOwner;
};

class CDV_VrimGradientDialog : public CDV_Dialog, public CDV_VrimGradientPresetsListener
{
public:
    // Opened for a selection: OK gives every selected object the gradient as one undo step of the
    // workspace and tells `opener` (may be null).
    CDV_VrimGradientDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection,
                           const CDV_VrimGradient* initial, CDV_VrimGradientDialogListener* opener);
    // Opened for a gradient button only: OK just tells `opener`.
    CDV_VrimGradientDialog(const CDV_VrimGradient* initial, CDV_VrimGradientDialogListener* opener);
    ~CDV_VrimGradientDialog() override;

    bool AttachControls() override;
    bool InitControls() override { return true; }
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl*) override { return 0; }
    void EndWith(int64_t code);

    void OnPresetPicked(CDV_VrimGradient* preset) override;
    // The folder user presets are saved in and removed from (the program's "Gradients" folder
    // unless set).
    void SetPresetFolder(const CDV_Path& folder) { m_presetFolder = folder; }
    const CDV_Path& GetPresetFolder() const { return m_presetFolder; }
    // Saves the edited gradient as a new user preset named `name`; 0, or the message id refusing it.
    int AddPresetNamed(const CDV_String& name);
    // The rename window's end: saves the edited gradient as a preset of that name.
    int OnPresetNamed(const CDV_String& name) { return AddPresetNamed(name); }
    // The rename window's validator for preset names (context: the dialog): events 1 and 2 accept
    // only a name CheckGradientPresetName accepts, showing its message (title 10000) otherwise;
    // other events accept every name.
    static bool ValidatePresetName(const CDV_String& name, int64_t argument, void* ownerWindow, void* context);
    // Replaces the rename window by another way of asking for the name: the prompt calls `check`
    // on every entered name (0 accepts, otherwise the message id) and answers false when the user
    // cancels.
    using NamePrompt = std::function<bool(CDV_VrimGradientDialog& dialog,
                                          const std::function<int(const CDV_String&)>& check, CDV_String& name)>;
    void SetNamePrompt(NamePrompt prompt) { m_namePrompt = std::move(prompt); }
    // "bAdd": asks for a name in the rename window (title 1118, prompt 1119) and saves the preset.
    void AddPreset();

    CDV_VrimGradient& GetGradient() { return m_gradient; }
    CDV_VrimGradientSettingsPane& GetSettingsPane() { return *m_pSettings; }
    CDV_VrimGradientPresetsPane& GetPresetsPane() { return *m_pPresets; }
    CDV_VrimControlFillGradient& GetPreview() { return m_controlGradientPreview; }

    CDV_ControlTab m_controlTab;

private:
    CDV_VrimGradient m_gradient;
    std::unique_ptr<CDV_VrimGradientSettingsPane> m_pSettings;
    std::unique_ptr<CDV_VrimGradientPresetsPane> m_pPresets;
    CDV_VrimControlFillGradient m_controlGradientPreview;
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;
    CDV_VrimSelection* m_pSelection = nullptr;
    CDV_VrimGradientDialogListener* m_pOpener = nullptr;
    CDV_Path m_presetFolder;
    NamePrompt m_namePrompt;
};

// Makes the window and its two pane controllers known to the window layer.
void DeclareGradientWindowControllers();

// The modal window of the shape effects.
//
// The dialog owns its effect, shows its parameters, previews the result in overlay layer 2 of the
// current page and, on OK, applies it as one undo step "FX". The undo action writes its
// before-snapshot when the dialog is made; Cancel and closing undo it, which also restores the
// transforms the dialog baked into the paths. Each effect has a subclass that creates its effect
// and adds its controls.
//
// The kind table maps each effect kind to its window controller (layout) and its workspace
// command; the effect libraries register a factory per kind.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_AppInstance;
class CDV_ControlEditBox;
class CDV_ControlSlider;
class CDV_UndoAction_Vrim;
class CDV_VrimFx;
class CDV_VrimFxDialog;
class CDV_VrimFxWorkspace;
class CDV_VrimSelection;

// The dialog id the workspace runs the effect windows with.
constexpr int64_t kVrimFxDialogId = 2982;

// Effect kinds.
enum : int32_t
{
    kVrimFxKind3dRotate = 1,
    kVrimFxKindArch = 2,
    kVrimFxKindBarrelDistortion = 3,
    kVrimFxKindBridgeWarp = 4,
    kVrimFxKindBulge = 5,
    kVrimFxKindCastShadow = 6,
    kVrimFxKindDropShadow = 7,
    kVrimFxKindPerspective = 10,
    kVrimFxKindRandomEdge = 12,
    kVrimFxKindRays = 13,
    kVrimFxKindRoundCorners = 14,
    kVrimFxKindSphericalMap = 15,
    kVrimFxKindTitleCrawl = 16,
    kVrimFxKindTunaCan = 17,
    kVrimFxKindWave = 18,
    kVrimFxKindWrapper = 20,
    kVrimFxKindNest = 21,
};

// Input kinds of the effect windows' fields (what typing accepts).
enum : int64_t
{
    kVrimFxFieldWholeSigned = 3,  // digits and minus sign
    kVrimFxFieldDecimalSigned = 5,  // digits, minus sign and decimal point
    kVrimFxFieldDecimal = 6,  // digits and decimal point
};

// The window controller class (layout name) of a kind; null for kinds without one (12, 15 and
// kinds the table does not list).
const char* GetFxControllerName(int32_t kind);
// The dialog id a kind's window runs with: 2230 for nesting, 2982 for the others.
int64_t GetFxDialogId(int32_t kind);
// The effect kind of a workspace command, or 0.
int32_t GetFxKindOfCommand(int64_t command);
// The layout a kind's dialog is shown with in tests even where the workspace offers none (the
// random edge and spherical map windows); otherwise GetFxControllerName.
const char* GetFxLayoutName(int32_t kind);

using CDV_VrimFxDialogFactory = CDV_VrimFxDialog* (*)(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
// Registers (or replaces; null removes) the dialog factory of a kind.
void RegisterFxDialogKind(int32_t kind, CDV_VrimFxDialogFactory factory);
// A new dialog of the kind (the caller's), or null for a kind without a factory.
CDV_VrimFxDialog* NewFxDialog(int32_t kind, CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
// Runs the dialog modally under its kind's controller with its dialog id and deletes it; answers
// the end code, or 0 (nothing shown) for a null dialog or a kind without a controller.
int64_t ShowFxDialog(CDV_VrimFxDialog* dialog, CDV_AppInstance* instance, void* parent);
// Declares the window controllers of the kind table (and the test layouts of the commandless
// kinds).
void DeclareFxWindowControllers();
// Registers the dialogs of the 3-D rotate, perspective and title crawl effects and declares the
// window controllers of the kind table. The application calls it at start.
void InstallFxDialogs();

class CDV_VrimFxDialog : public CDV_Dialog
{
public:
    // Resets the object-change counter and asks the workspace for the undo action "FX", whose
    // before-snapshot of the pages it writes at once.
    CDV_VrimFxDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    // Deletes the effect and an undo action still owned.
    ~CDV_VrimFxDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnCommand(int64_t id) { return OnCommand(id, nullptr); }
    int64_t OnSize(int64_t width, int64_t height) override;
    // A field's arrows: the field steps, then OnStepper (field).
    int64_t OnStepper(int64_t id, int64_t step) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    // The end of editing of a field; 0 in the base.
    virtual int64_t OnEditEnd(int64_t id);

    // ---- Own virtual operations, in slot order ----

    virtual void EndWithCode(int64_t code);
    // A stepper click is handled like the end of editing of its field.
    virtual void OnStepper(CDV_Control* control);
    // 0, 1, 2 give the factors 1.0, 25.4, 2.54 and OnUnitsChanged (1, 2, 3); another index
    // keeps the factor and passes 1.
    virtual void SetUnits(int64_t unitIndex);
    virtual void OnUnitsChanged(int64_t unit);
    // The automatic-preview flag := the check box.
    virtual void OnAutoUpdate();
    virtual bool OnOK();
    virtual bool OnCancel();
    // ControlsToData, then UpdatePreview when it succeeds.
    virtual void OnUpdate();
    // Calculates the effect and shows its preview group in overlay layer 2.
    virtual void UpdatePreview();

    // ---- Helpers for the subclasses ----

    bool IsAutoUpdate() const;
    void UpdatePreviewIfAuto();
    // Takes the subclass's effect, gives it the selection (flattened inputs) and bakes the
    // transforms of the selection's top-level objects into their paths.
    void AdoptEffect(CDV_VrimFx* effect);

    CDV_VrimFx* GetEffect() const { return m_pFx; }
    CDV_UndoAction_Vrim* GetUndoAction() const { return m_pUndoAction; }
    CDV_VrimFxWorkspace* GetWorkspace() const { return m_pWorkspace; }
    CDV_VrimSelection* GetSelection() const { return m_pSelection; }
    int32_t GetFxKind() const { return m_nFxKind; }
    double GetUnitFactor() const { return m_dUnitFactor; }
    int64_t GetPreviewCount() const { return m_nPreviews; }

    CDV_ControlCheckBox m_checkAutoPreview;
    CDV_ControlButton m_buttonUpdatePreview;
    CDV_ControlButton m_buttonOk;
    CDV_ControlButton m_buttonCancel;

protected:
    // The unit index of the workspace's document (0 without one).
    int64_t GetDocumentUnitIndex() const;
    // Sets up a field's input kind, stepper range and step.
    static void SetUpField(CDV_ControlEditBox& field, int64_t inputKind, double minimum, double maximum,
                           double step);

    double m_dUnitFactor = 1.0;
    int64_t m_rcClient[4] = {0, 0, 0, 0};  // left, top, right, bottom at initialisation
    CDV_VrimSelection* m_pSelection = nullptr;  // not owned
    CDV_VrimFx* m_pFx = nullptr;  // owned
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until handed to the workspace
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;  // not owned
    int32_t m_nFxKind = 0;
    int64_t m_nPreviews = 0;
};

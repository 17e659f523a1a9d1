// The move, rotate and scale windows: the current page's selection moved to a typed position or by a
// typed distance, or rotated (or its axes turned separately) about its centre. Apply shows the
// result at once; OK records one undo step of transform items when something changed; Cancel
// and the close button put every selected object back as it was when the window opened.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_AppInstance;
class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimObject;
class CDV_VrimSelection;

extern const char* const kVrimObjectRotateControllerName;  // "CDVNS_VrimObjectRotateWindowController"
extern const char* const kVrimObjectScaleControllerName;  // "CDVNS_VrimObjectScaleWindowController"
constexpr int64_t kVrimObjectRotateDialogId = 2118;
constexpr int64_t kVrimObjectScaleDialogId = 2119;

constexpr int64_t kVrimObjectRotateComboTag = DV_FourCC("mOrt");
constexpr int64_t kVrimObjectRotateAngleTag = DV_FourCC("eOra");
constexpr int64_t kVrimObjectRotateSkewTag = DV_FourCC("eOrs");
constexpr int64_t kVrimObjectRotateApplyTag = DV_FourCC("bOra");

constexpr int64_t kVrimObjectScaleKindTag = DV_FourCC("mOst");
constexpr int64_t kVrimObjectScaleWidthTag = DV_FourCC("eOsw");
constexpr int64_t kVrimObjectScaleHeightTag = DV_FourCC("eOsh");
constexpr int64_t kVrimObjectScaleKeepTag = DV_FourCC("cOsp");
constexpr int64_t kVrimObjectScaleAllPagesTag = DV_FourCC("cAll");
constexpr int64_t kVrimObjectScaleEachTag = DV_FourCC("cInd");
constexpr int64_t kVrimObjectScaleApplyTag = DV_FourCC("bOsa");

// What the two windows remember for the rest of the run (never stored).
struct CDV_VrimTransformDialogMemory
{
    int64_t m_nMoveMode = 0;
    double m_dMoveX = 0.0;
    double m_dMoveY = 0.0;
    int64_t m_nRotateMode = 0;
    double m_dRotateAngle = 0.0;
    double m_dSkewAngle = 0.0;
    int64_t m_nScaleKind = 0;      // 0 by size, 1 by percentage
    double m_dScaleWidth = 0.0;    // the last target size, inches
    double m_dScaleHeight = 0.0;
    bool m_bScaleKeepProportions = false;
};

CDV_VrimTransformDialogMemory& GetTransformDialogMemory();

// The shared part: the selection's snapshot, the undo action and the end of the run.
class CDV_VrimObjectTransformDialog : public CDV_Dialog
{
public:
    // Snapshots the selection's transforms, resets the change counter and starts the undo action
    // named by the string id; the apply button has the tag.
    CDV_VrimObjectTransformDialog(CDV_VrimFxWorkspace* workspace, int undoStringId, int64_t applyTag);
    // A run ended without EndWithCode (the close button) is taken back like Cancel.
    ~CDV_VrimObjectTransformDialog() override;

    bool OnInitDialog() override;
    // Apply: Apply (true); Cancel: EndWithCode; OK: Apply (false), then EndWithCode.
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnCommand(int64_t id) { return OnCommand(id, nullptr); }
    virtual void EndWithCode(int64_t code);
    // The transform the fields describe, from the state at opening; with show the mat and the
    // panels follow.
    virtual void Apply(bool show) = 0;

    CDV_VrimSelection* GetSelection() const;

protected:
    // Selection changed: the panels and the mat follow.
    void ShowChanges();

    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;  // not owned
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until OK hands it over
    int64_t m_nApplyTag = 0;
    bool m_bEnded = false;
};

class CDV_VrimObjectMoveDialog : public CDV_VrimObjectTransformDialog
{
public:
    explicit CDV_VrimObjectMoveDialog(CDV_VrimFxWorkspace* workspace);
    ~CDV_VrimObjectMoveDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    int64_t OnStepper(int64_t id, int64_t step) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    bool OnEditEnd(int64_t id);

    // Moves the selection as the fields say; a field that does not read as a number changes
    // nothing.
    void Apply(bool show) override;

    int64_t m_nMoveMode = 0;
    CDV_ControlDropList m_comboMove;
    CDV_ControlEditBoxMeasure m_editX;
    CDV_ControlEditBoxMeasure m_editY;
    double m_dStartX = 0.0;
    double m_dStartY = 0.0;
    double m_dUnitFactor = 1.0;

private:
    // The field in inches; false when its text is not a number.
    bool ReadInches(CDV_ControlEditBoxMeasure& field, double& inches) const;
};

class CDV_VrimObjectRotateDialog : public CDV_VrimObjectTransformDialog
{
public:
    explicit CDV_VrimObjectRotateDialog(CDV_VrimFxWorkspace* workspace);
    ~CDV_VrimObjectRotateDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    using CDV_VrimObjectTransformDialog::OnCommand;
    int64_t OnStepper(int64_t id, int64_t step) override;

    // Rotates from the state at opening; an angle that does not read as a number changes
    // nothing.
    void Apply(bool show) override;
    // The skew field is shown only for the separate-axes mode.
    void UpdateSkewField();

    int64_t m_nRotateMode = 0;
    CDV_ControlDropList m_comboRotate;
    CDV_ControlEditBox m_editAngle;
    CDV_ControlEditBox m_editSkew;

private:
    double m_dCenterX = 0.0;  // the selection's centre at opening, inches
    double m_dCenterY = 0.0;
};

// The scale window: the selection resized to typed sizes or percentages of its size at opening,
// kept at its top-left corner, as a whole or each object on its own; with "apply to all pages"
// OK gives the top-level objects of every other page the same change. OK makes everything one
// undo step; Cancel puts every object back.
class CDV_VrimObjectScaleDialog : public CDV_VrimObjectTransformDialog
{
public:
    explicit CDV_VrimObjectScaleDialog(CDV_VrimFxWorkspace* workspace);
    ~CDV_VrimObjectScaleDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    using CDV_VrimObjectTransformDialog::OnCommand;
    int64_t OnStepper(int64_t id, int64_t step) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    bool OnEditEnd(int64_t id);
    // With OK and a change, the other pages first when they take part.
    void EndWithCode(int64_t code) override;

    void Apply(bool show) override;
    // The boxes switch between sizes (0) and percentages (1) of the size at opening.
    void ChangeKind(int64_t kind);

    CDV_ControlDropList m_comboScale;
    CDV_ControlEditBoxMeasure m_editW;
    CDV_ControlEditBoxMeasure m_editH;
    CDV_ControlCheckBox m_checkKeepProportions;
    CDV_ControlCheckBox m_checkApplyToAllPages;
    CDV_ControlCheckBox m_checkApplyIndividually;

    int64_t m_nScaleKind = 0;
    double m_dInitialW = 0.0, m_dInitialH = 0.0;  // inches
    double m_dInitialX = 0.0, m_dInitialY = 0.0;
    double m_dUnitFactor = 1.0;
    double m_dLastPercentW = 100.0, m_dLastPercentH = 100.0;
    double m_dLastSizeW = 1.0, m_dLastSizeH = 1.0;  // display units
    double m_dCurrentW = 0.0, m_dCurrentH = 0.0;  // inches, after the last Apply

private:
    struct InitialBounds
    {
        CDV_VrimObject* object;
        double left, top, width, height;  // inches
    };
    // Each object's bounds at opening.
    static std::vector<InitialBounds> RecordBounds(CDV_VrimSelection* selection);
    // Each object on its own (percentages of its own size, or the typed size).
    void ApplyEach(const std::vector<InitialBounds>& bounds, double percentW, double percentH, double sizeW,
                   double sizeH, bool keep);
    // The boxes' units by the document's unit setting.
    void SetSizeUnits();
    bool ReadBox(CDV_ControlEditBoxMeasure& box, double& value);

    std::vector<InitialBounds> m_vInitialBounds;
};

// Declares the move, rotate and scale window controllers.
void DeclareObjectTransformWindows();
// The move, rotate and scale windows made for the workspace (null without one), and their modal
// runs (the window is deleted after it); the end code, or 0 without a window or page.
CDV_VrimObjectMoveDialog* NewObjectMoveDialog(CDV_VrimFxWorkspace* workspace);
CDV_VrimObjectRotateDialog* NewObjectRotateDialog(CDV_VrimFxWorkspace* workspace);
CDV_VrimObjectScaleDialog* NewObjectScaleDialog(CDV_VrimFxWorkspace* workspace);
int64_t RunMoveDialog(CDV_VrimObjectMoveDialog* dialog, CDV_VrimFxWorkspace* workspace, CDV_AppInstance* instance,
                      void* parent);
int64_t RunRotateDialog(CDV_VrimObjectRotateDialog* dialog, CDV_VrimFxWorkspace* workspace, CDV_AppInstance* instance,
                        void* parent);
int64_t RunScaleDialog(CDV_VrimObjectScaleDialog* dialog, CDV_VrimFxWorkspace* workspace, CDV_AppInstance* instance,
                       void* parent);

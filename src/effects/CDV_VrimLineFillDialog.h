// The line-fill window: the user edits the line-fill settings of the selected objects (pattern
// kind, spacing, angle, cross-hatching, the fade values, the centre of the radial kinds), sees
// them applied on the mat as a preview, and confirms everything done while the window was open
// as one undo step. Cancel brings the selection back to its state before the window.
//
// Five of the values (spacing, angle, cross-hatch, alternate direction, keep outline) are
// remembered for new line fills and kept in the preferences under the "linefill_" keys; they
// change only when the user confirms with OK.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "document/fills/CDV_VrimLineFill.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimBoolOpSettings;
class CDV_VrimFxSettingsStore;
class CDV_VrimFxWorkspace;
class CDV_VrimSelection;

constexpr const char* kVrimLineFillWindowController = "CDVNS_VrimLineFillWindowController6";
constexpr int64_t kVrimLineFillDialogId = 2992;
constexpr int kVrimLineFillUndoName = 4096;

constexpr int64_t kVrimLineFillTagType = DV_FourCC("mFil");
constexpr int64_t kVrimLineFillTagFadeGapLabel = DV_FourCC("sGrs");
constexpr int64_t kVrimLineFillTagFadeGap = DV_FourCC("eGrs");
constexpr int64_t kVrimLineFillTagFadePercentLabel = DV_FourCC("sGrm");
constexpr int64_t kVrimLineFillTagFadePercent = DV_FourCC("eGrm");
constexpr int64_t kVrimLineFillTagFadeLengthLabel = DV_FourCC("sGrz");
constexpr int64_t kVrimLineFillTagFadeLength = DV_FourCC("eGrz");
constexpr int64_t kVrimLineFillTagUpdate = DV_FourCC("bPrv");
constexpr int64_t kVrimLineFillTagAlternate = DV_FourCC("cAlt");
constexpr int64_t kVrimLineFillTagKeepOutline = DV_FourCC("cKep");
constexpr int64_t kVrimLineFillTagSpacingLabel = DV_FourCC("sSpc");
constexpr int64_t kVrimLineFillTagSpacing = DV_FourCC("eSpc");
constexpr int64_t kVrimLineFillTagAngleLabel = DV_FourCC("sAng");
constexpr int64_t kVrimLineFillTagAngle = DV_FourCC("eAng");
constexpr int64_t kVrimLineFillTagHatchLabel = DV_FourCC("sHat");
constexpr int64_t kVrimLineFillTagHatch = DV_FourCC("eHat");
constexpr int64_t kVrimLineFillTagEachObject = DV_FourCC("cInd");
constexpr int64_t kVrimLineFillTagCentreLabel = DV_FourCC("sOrg");
constexpr int64_t kVrimLineFillTagCentre = DV_FourCC("mOrg");
constexpr int64_t kVrimLineFillTagCentreXLabel = DV_FourCC("sOrx");
constexpr int64_t kVrimLineFillTagCentreX = DV_FourCC("eOrx");
constexpr int64_t kVrimLineFillTagCentreYLabel = DV_FourCC("sOry");
constexpr int64_t kVrimLineFillTagCentreY = DV_FourCC("eOry");
constexpr int64_t kVrimLineFillTagAutoPreview = DV_FourCC("cPrv");

// The preference keys of the remembered values.
extern const char* const kSettingLineFillSpacing;  // "linefill_spacing", inches
extern const char* const kSettingLineFillAngle;  // "linefill_angle", degrees
extern const char* const kSettingLineFillCrossHatch;  // "linefill_crosshatch"
extern const char* const kSettingLineFillAlternate;  // "linefill_alternate"
extern const char* const kSettingLineFillOriginal;  // "linefill_original" (keep outline)

// Copies the five stored values into the remembered values new line fills start from. A key the
// store lacks, and a value that is not a finite number, leaves that remembered value as it is.
// Without a store nothing changes.
void LoadLineFillDefaults(const CDV_VrimFxSettingsStore* store);
// Writes the record's five remembered values under their keys.
void SaveLineFillKeys(CDV_VrimFxSettingsStore* store, const CDV_VrimLineFillSettings& settings);

class CDV_VrimLineFillDialog : public CDV_Dialog
{
public:
    // Edits the line fill of the selection's objects on the workspace's current document. Opens
    // the undo step that OK commits and Cancel rolls back.
    CDV_VrimLineFillDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimLineFillDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    // Reads every field into the record; false (the window stays open, nothing applied) when a
    // length is 0 or less.
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnStepper(int64_t id, int64_t step) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    bool OnClose() override;
    // The end of editing of a field (or a step of its arrows): the value is shown again in its
    // form and, with automatic preview on, the preview follows.
    virtual int64_t OnEditEnd(int64_t id);
    // Document units 0, 1, 2 (inches, millimetres, centimetres) set the length fields' unit and
    // the factor from inches; other values show inches and keep the factor.
    virtual void SetUnits(int64_t unit);
    // Shows the fields the pattern kind selected in the type list uses, with their labels.
    void ShowFieldsForStyle();
    // Validates and applies the fields to the selection; false when a field is refused.
    bool EndWith();
    bool UpdatePreview();
    void ApplyPreview();
    // OK commits the undo step (none when nothing changed) and remembers the values; Cancel
    // restores the selection. Ends the window with the code.
    void Finish(int64_t code);

    const CDV_VrimLineFillSettings& GetSettings() const { return m_settings; }
    bool IsAutoPreview() const { return m_bAutoPreview; }
    double GetInchFactor() const { return m_dInchFactor; }

    CDV_VrimLineFillSettings m_settings;
    CDV_ControlDropList m_comboType;
    CDV_ControlStaticText m_staticFadeGap;
    CDV_ControlEditBoxMeasure m_editFadeGap;
    CDV_ControlStaticText m_staticFadePercent;
    CDV_ControlEditBox m_editFadePercent;
    CDV_ControlStaticText m_staticFadeLength;
    CDV_ControlEditBoxMeasure m_editFadeLength;
    CDV_ControlButton m_buttonUpdatePreview;
    CDV_ControlCheckBox m_checkAlternateLineDirection;
    CDV_ControlCheckBox m_checkKeepOriginalOutline;
    CDV_ControlStaticText m_staticLineSpacing;
    CDV_ControlEditBoxMeasure m_editLineSpacing;
    CDV_ControlStaticText m_staticAngle;
    CDV_ControlEditBox m_editAngle;
    CDV_ControlStaticText m_staticCrossHatch;
    CDV_ControlEditBox m_editCrossHatch;
    CDV_ControlCheckBox m_checkEachObject;
    CDV_ControlStaticText m_staticCentre;
    CDV_ControlDropList m_comboCentre;
    CDV_ControlStaticText m_staticCentreX;
    CDV_ControlEditBoxMeasure m_editCentreX;
    CDV_ControlStaticText m_staticCentreY;
    CDV_ControlEditBoxMeasure m_editCentreY;
    CDV_ControlCheckBox m_checkAutoPreview;

private:
    // The field of a numeric id, or null.
    CDV_ControlEditBox* FieldOf(int64_t id);
    void PreviewWhenAuto();

    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until committed
    CDV_VrimSelection* m_pSelection = nullptr;
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;
    bool m_bAutoPreview = false;
    bool m_bApplied = false;  // a preview or OK changed the selection
    double m_dInchFactor = 1.0;
    // Each selected object's line fill when the window opened (null: none), in selection order.
    std::vector<std::unique_ptr<CDV_VrimLineFillSettings>> m_vBefore;
};

// Makes the window controller known to the window layer.
void DeclareLineFillWindowController();

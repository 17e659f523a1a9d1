// The rhinestone window: the user edits the rhinestone fill of the selected objects (outline
// stones with their size, spacing, rows and spacing adjustment; fill stones with their size,
// spacing, fill mode and the mode's pane; the stone picture). Preview applies the values to the
// selection at once and shows the stone counts; OK keeps everything as one undo step; Cancel
// gives the objects back as they were.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "effects/internal/CDV_VrimControlRhinestoneStones.h"
#include "effects/internal/CDV_VrimRhinestoneSectionUI.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;
class CDV_VrimFxSettingsStore;
class CDV_VrimFxWorkspace;
class CDV_VrimObject;
class CDV_VrimSelection;

constexpr const char* kVrimRhinestoneWindowController = "CDVNS_VrimRhinestoneWindowController2";
constexpr int64_t kVrimRhinestoneDialogId = 2137;
constexpr int kVrimRhinestoneUndoName = 4093;

constexpr int64_t kVrimStoneTagOutline = DV_FourCC("cOut");
constexpr int64_t kVrimStoneTagSizeList = DV_FourCC("mSiz");
constexpr int64_t kVrimStoneTagSize = DV_FourCC("eSiz");
constexpr int64_t kVrimStoneTagSpacing = DV_FourCC("eSpc");
constexpr int64_t kVrimStoneTagCorners = DV_FourCC("cCrn");
constexpr int64_t kVrimStoneTagCountLabel = DV_FourCC("sCnL");
constexpr int64_t kVrimStoneTagCount = DV_FourCC("sCnt");
constexpr int64_t kVrimStoneTagAdjust = DV_FourCC("cAsp");
constexpr int64_t kVrimStoneTagAdjustMode = DV_FourCC("mAsp");
constexpr int64_t kVrimStoneTagAdjustLabel = DV_FourCC("sAsp");
constexpr int64_t kVrimStoneTagAdjustPercent = DV_FourCC("eAsp");
constexpr int64_t kVrimStoneTagRows = DV_FourCC("eOwd");
constexpr int64_t kVrimStoneTagRowSpacing = DV_FourCC("eOsp");
constexpr int64_t kVrimStoneTagFill = DV_FourCC("cFil");
constexpr int64_t kVrimStoneTagFillMode = DV_FourCC("mFil");
constexpr int64_t kVrimStoneTagFillSizeList = DV_FourCC("mSzF");
constexpr int64_t kVrimStoneTagFillSize = DV_FourCC("eSzF");
constexpr int64_t kVrimStoneTagFillSpacing = DV_FourCC("eSpF");
// The unit names beside the spacing, row spacing and fill spacing fields.
constexpr int64_t kVrimStoneTagSpacingUnit = DV_FourCC("sUsp");
constexpr int64_t kVrimStoneTagRowSpacingUnit = DV_FourCC("sUrs");
constexpr int64_t kVrimStoneTagFillSpacingUnit = DV_FourCC("sUsF");
constexpr int64_t kVrimStoneTagFillCountLabel = DV_FourCC("sCLF");
constexpr int64_t kVrimStoneTagFillCount = DV_FourCC("sCtF");
constexpr int64_t kVrimStoneTagFillAdjust = DV_FourCC("cAsF");
constexpr int64_t kVrimStoneTagFillAdjustMode = DV_FourCC("mAsF");
constexpr int64_t kVrimStoneTagFillAdjustLabel = DV_FourCC("sAsF");
constexpr int64_t kVrimStoneTagFillAdjustPercent = DV_FourCC("eAsF");
constexpr int64_t kVrimStoneTagFillCorners = DV_FourCC("cCrF");
constexpr int64_t kVrimStoneTagSection = DV_FourCC("uSec");
constexpr int64_t kVrimStoneTagHint = DV_FourCC("uHlp");
constexpr int64_t kVrimStoneTagStonesScroll = DV_FourCC("uSts");
constexpr int64_t kVrimStoneTagStones = DV_FourCC("uStv");
constexpr int64_t kVrimStoneTagPreview = DV_FourCC("bPrv");

// The settings the rhinestone and scatter windows start from: the last ones confirmed with OK.
CDV_VrimRhinestoneSettings& LastRhinestoneSettings();
// Reads the remembered values from the preference keys ("rstone_..."; the scatter window's keys
// end in "_S"): values the store lacks stay as they are; everything is brought into range.
void LoadRhinestoneKeys(const CDV_VrimFxSettingsStore* store);
// Writes the record's remembered values under the rhinestone window's keys or, with `scatter`,
// under the scatter window's keys.
void SaveRhinestoneKeys(CDV_VrimFxSettingsStore* store, const CDV_VrimRhinestoneSettings& settings, bool scatter);

// The chooser's scroll view; it keeps the workspace.
class CDV_VrimControlRhinestoneStonesScrollView : public CDV_ControlScrollView
{
public:
    explicit CDV_VrimControlRhinestoneStonesScrollView(CDV_VrimFxWorkspace* workspace = nullptr) : m_pWorkspace(workspace) {}
    bool OnInit() override { return true; }

private:
    CDV_VrimFxWorkspace* m_pWorkspace;  // not owned
};

class CDV_VrimRhinestoneDialog : public CDV_Dialog
{
public:
    static constexpr int kSectionCount = 7;

    // Works on the selection (not owned); the undo step starts here, recording the selected
    // objects (snapshot flags 0) or, with kUndoPageSnapshot, the whole page.
    CDV_VrimRhinestoneDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection,
                             uint64_t snapshotFlags = 0);
    ~CDV_VrimRhinestoneDialog() override;

    void BuildSections();
    void AttachSection(CDV_VrimRhinestoneSectionUI* pane);
    void CloseSection();
    void StoreSection();
    void SelectSection(int64_t index);
    // OK commits the undo step; any other code takes it back. Then the window ends with the code.
    virtual void EndWithUndo(int64_t code);
    // Shows the record (null: the defaults).
    virtual void SettingsToControls(CDV_VrimRhinestoneSettings* settings);
    // Reads every control into the record; false (the window stays open) when a field does not
    // parse or there is no stone picture.
    virtual bool ControlsToSettings(CDV_VrimRhinestoneSettings& settings);
    const CDV_VrimStoneSize* GetSizeRow(int64_t index) const;
    int64_t GetSizeCount() const { return static_cast<int64_t>(m_vSizes.size()); }
    CDV_VrimControlRhinestoneStones& GetStonesControl() { return m_controlStones; }
    void ReloadFromSelection();
    void ShowHint(const char* name);
    void LoadHint(const CDV_Path& location);
    void EnableOutlineControls(bool enable);
    void EnableFillControls(bool enable);
    int64_t FindSizeIndex(double diameterMm) const;
    void BuildSizeTable();
    void FillSizeList(CDV_ControlDropList& list);
    virtual bool OnOK();
    virtual void OnPreview();
    // 0 inches, 1 millimetres, 2 centimetres: the factor and ranges of the length fields; other
    // values show millimetres and keep the factor.
    virtual void ApplyDocumentUnits(int64_t unit);
    void OnOutlineAdjustToggled();
    void OnFillAdjustToggled();
    void OnOutlineToggled();
    void OnFillToggled();
    void OnFillModeChanged();
    void OnOutlineSizeChosen();
    void OnFillSizeChosen();
    virtual int64_t OnEditEnd(int64_t id);

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
    bool OnClose() override;

    // The record the controls show (the panes write into it too).
    CDV_VrimRhinestoneSettings& GetLiveSettings() { return m_working; }
    const CDV_VrimRhinestoneSettings& GetInitialSettings() const { return m_initial; }
    int64_t GetPreviewCount() const { return m_nPreviewCount; }
    double GetUnitFactor() const { return m_dUnitFactor; }
    int64_t GetSectionIndex() const { return m_nSection; }
    CDV_VrimRhinestoneSectionUI* GetSection(int index) const;
    CDV_VrimRhinestoneSectionUI* GetCurrentSection() const { return m_pSection; }
    // How often Preview or OK applied a record to the selection.
    int64_t GetApplyCount() const { return m_nApplyCount; }

    CDV_ControlCheckBox m_checkOutline;
    CDV_ControlDropList m_comboSize;
    CDV_ControlEditBoxMeasure m_editStoneSize;
    CDV_ControlEditBoxMeasure m_editStoneSpacing;
    CDV_ControlCheckBox m_checkCorners;
    CDV_ControlStaticText m_staticCountLabel;
    CDV_ControlStaticText m_staticStoneCount;
    CDV_ControlCheckBox m_checkAutoAdjustSpacing;
    CDV_ControlDropList m_comboAutoAdjustSpacing;
    CDV_ControlStaticText m_staticAutoAdjustSpacingThreshold;
    CDV_ControlEditBox m_editAutoAdjustSpacingThreshold;
    CDV_ControlEditBox m_editRows;
    CDV_ControlEditBoxMeasure m_editRowSpacing;
    CDV_ControlCheckBox m_checkFillShape;
    CDV_ControlDropList m_comboFillMode;
    CDV_ControlDropList m_comboFillSize;
    CDV_ControlEditBoxMeasure m_editFillSize;
    CDV_ControlEditBoxMeasure m_editFillSpacing;
    CDV_ControlStaticText m_staticFillCountLabel;
    CDV_ControlStaticText m_staticFillCount;
    CDV_ControlCheckBox m_checkFillAdjust;
    CDV_ControlDropList m_comboFillAdjust;
    CDV_ControlStaticText m_staticFillAdjust;
    CDV_ControlEditBox m_editFillAdjust;
    CDV_ControlStaticText m_staticSpacingUnit;
    CDV_ControlStaticText m_staticRowSpacingUnit;
    CDV_ControlStaticText m_staticFillSpacingUnit;
    CDV_ControlCheckBox m_checkFillCorners;
    CDV_ControlGroupBox m_SectionView;
    CDV_ControlWebBrowser m_help;

protected:
    // The field of an id among the size, spacing and count fields, or null.
    CDV_ControlEditBox* EditOf(int64_t id);
    // Applies the record to the selection and shows the two totals.
    void ApplyToSelection(const CDV_VrimRhinestoneSettings& settings);
    // OK hands the undo step to the workspace; any other code takes it back and drops it.
    void FinishUndoStep(int64_t code);
    // Tells the user when a layout of the objects (or of their descendants) stopped at the most
    // stones one layout may hold; whether one did.
    bool ReportStoneCap(const std::vector<CDV_VrimObject*>& objects);
    // Tells the user why nothing can be applied: there is no stone picture.
    void ReportNoStonePicture();
    // The document's unit (0 without a document).
    int64_t DocumentUnit() const;
    // A length field in the document unit holding millimetres: the shown value / factor x 25.4.
    bool ReadSpacing(CDV_ControlEditBoxMeasure& field, double& mm) const;
    void ShowSpacing(CDV_ControlEditBoxMeasure& field, double mm);
    // Clamps a percent field to 0..100, shows the clamped value; false when it does not parse.
    static bool ReadPercent(CDV_ControlEditBox& field, int64_t& percent);

    CDV_Path* m_pHintFolder = nullptr;  // owned
    CDV_VrimControlRhinestoneStonesScrollView m_controlStonesScrollView;
    CDV_VrimControlRhinestoneStones m_controlStones;
    CDV_VrimSelection* m_pSelection = nullptr;
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;
    std::vector<CDV_VrimStoneSize> m_vSizes;
    CDV_VrimRhinestoneSettings m_initial;
    CDV_VrimRhinestoneSettings m_working;
    CDV_VrimRhinestoneSettings m_lastPreview;
    int64_t m_nPreviewCount = 0;
    int64_t m_nApplyCount = 0;
    CDV_VrimObject* m_pPreviewGroup = nullptr;  // owned
    int64_t m_nSection = -1;
    CDV_VrimRhinestoneSectionUI* m_pSection = nullptr;
    std::array<std::unique_ptr<CDV_VrimRhinestoneSectionUI>, kSectionCount> m_sections;
    double m_dUnitFactor = 1.0;
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until committed or discarded
    uint64_t m_nSnapshotFlags = 0;
};

// Makes the window and pane layouts known to the window layer.
void DeclareRhinestoneWindowControllers();

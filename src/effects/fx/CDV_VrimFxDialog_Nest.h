// The nesting window: sheet size, spacing, rotations and fit, a zoomable preview of the
// arrangement and OK, which moves and turns the page's objects as one undo step. Every nesting
// pass runs on the dialog's worker thread behind a please-wait window whose Cancel stops it.
#pragma once

#include <memory>
#include <vector>

#include "effects/CDV_VrimNestSettings.h"
#include "effects/CDV_VrimObjectUtilsNest.h"
#include "effects/internal/fx/CDV_VrimControlFxNestPreview.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_UiTypes.h"

class CDV_UndoAction_Vrim;

// The window controller and dialog id the workspace runs the nesting window with.
extern const char* const kVrimNestControllerName;  // "CDVNS_VrimFxNestWindowController"
constexpr int64_t kVrimNestDialogId = 2230;
// Message shown when parts did not fit, its title, and the name of the undo step.
constexpr int kVrimNestUnplacedMessageId = 3201;
constexpr int kVrimNestMessageTitleId = 10000;
constexpr int kVrimNestUndoNameId = 4099;
// Label of the pass count in the please-wait window.
constexpr int kVrimNestPassMessageId = 3203;
// Limits of one Update or OK: passes and seconds after which no new pass starts.
constexpr int64_t kVrimNestMaxPasses = 20;
constexpr double kVrimNestMaxSeconds = 5.0;

class CDV_VrimFxDialog_Nest : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_Nest(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_Nest() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    using CDV_VrimFxDialog::OnCommand;
    int64_t OnEditEnd(int64_t id) override;
    void EndWithCode(int64_t code) override;
    void SetUnits(int64_t unitIndex) override;
    void OnUnitsChanged(int64_t unit) override;
    bool OnOK() override;
    bool OnCancel() override;
    void UpdatePreview() override;
    void DoWork(CDV_DialogWorkerThreadParams* params) override;
    void OnWorkDone(CDV_DialogWorkerThreadParams* params) override;

    // ---- Own virtual operations ----

    // One run of the engine with the settings.
    virtual void RunOnce();
    // Runs the passes on the worker behind the please-wait window; returns once the done
    // handler has run. A preview job refreshes the preview, a final job applies.
    virtual bool StartNestWorker(bool preview);
    virtual void OnNestWorkStart();
    // Worker thread: passes until every part is placed, 20 passes were made, 5 seconds have
    // passed or Cancel was pressed.
    virtual void DoNestWork();
    virtual void OnNestWorkDone();
    virtual void RefreshPreview();
    // Tells the user that some parts did not fit (message 3201, title 10000).
    virtual void ShowUnplacedMessage();
    virtual void OnUngroupChanged();
    virtual void OnHolesChanged();
    virtual void OnConcaveChanged();
    virtual void OnSelectedOnlyChanged();
    virtual void OnNewPageChanged();
    virtual void OnZoomIn();
    virtual void OnZoomOut();
    virtual void OnZoomSelection();
    virtual void OnZoomPage();

    // The engine must prepare again: never prepared, or prepared with other ungroup,
    // selected-only or fit settings.
    bool NeedsPrepare() const;
    // Whether the last finished job was cancelled, and how many passes it made.
    bool WasCancelled() const { return m_bLastCancelled; }
    int64_t GetLastPassCount() const { return m_nLastPasses; }
    // The shapes the preview shows after a pass (owned copies, kept when a later pass is
    // cancelled).
    const std::vector<std::unique_ptr<CDV_VrimObject>>& GetShownShapes() const { return m_shown; }

    CDV_DialogWorkerThreadParams m_worker;
    CDV_ControlScrollView m_previewScroll;
    CDV_VrimControlFxNestPreview m_preview;
    CDV_ControlButton m_buttonZoomIn;
    CDV_ControlButton m_buttonZoomOut;
    CDV_ControlButton m_buttonZoomSelection;
    CDV_ControlButton m_buttonZoomPage;
    CDV_ControlEditBoxMeasure m_editBinWidth;
    CDV_ControlEditBoxMeasure m_editBinHeight;
    CDV_ControlEditBoxMeasure m_editSpacing;
    CDV_ControlEditBox m_editRotations;
    CDV_ControlEditBox m_editFitThreshold;
    CDV_ControlCheckBox m_checkUngroup;
    CDV_ControlCheckBox m_checkHoles;
    CDV_ControlCheckBox m_checkConcave;
    CDV_ControlCheckBox m_checkNewPage;
    CDV_ControlCheckBox m_checkSelectionOnly;
    CDV_VrimNestSettings m_settings;
    CDV_VrimObjectUtilsNest m_nest;
    uint8_t m_bNeedsRun = 1;

private:
    // Reads the five fields into the settings, correcting and showing out-of-range values.
    void ReadField(int64_t id);
    // Moves the real objects as the last run placed them and commits or drops the undo step.
    void ApplyAndCommit();

    CDV_UndoAction_Vrim* m_pNestAction = nullptr;  // owned until handed to the workspace
    std::vector<std::unique_ptr<CDV_VrimObject>> m_shown;
    bool m_bLastCancelled = false;
    bool m_bApplied = false;
    int64_t m_nLastPasses = 0;
};

// Registers the nesting window's dialog factory under kind 21.
void RegisterFxNestDialog();

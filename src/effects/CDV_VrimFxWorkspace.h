// What the shape-effect dialogs need of the workspace that opens them: the current page and
// document, the undo step, the mat view's redraw, overlays and tools, the panels, and the stored
// settings. The workspace implements it; tests use fakes.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimBoolOpCommand.h"

class CDV_UndoAction_Vrim;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;

// The preference store as the effect dialogs see it: the boolean-operation reads plus writing.
class CDV_VrimFxSettingsStore : public CDV_VrimBoolOpSettings
{
public:
    virtual void SetBool(const char* key, bool value) = 0;
    // Numbers of the wrap and round-corner windows; a store without them answers the default
    // and keeps nothing.
    virtual double GetDouble(const char* key, double defaultValue) const { return defaultValue; }
    virtual void SetDouble(const char* key, double value) {}
    // Whole-number settings of the utility windows; a store without them keeps nothing.
    virtual void SetInteger(const char* key, int64_t value) { (void)key, (void)value; }
};

// The keys of the effects' automatic preview; both are written, the later one read wins.
extern const char* const kSettingFxAutoUpdatePreview;  // "fx_auto_update_preview"
extern const char* const kSettingFxAutoUpdate;  // "fx_auto_update"
// The automatic-preview flag (false without a store or either key).
bool ReadFxAutoUpdate(const CDV_VrimBoolOpSettings* settings);
void WriteFxAutoUpdate(CDV_VrimFxSettingsStore* settings, bool on);

class CDV_VrimFxWorkspace
{
public:
    virtual ~CDV_VrimFxWorkspace() = default;

    // The current page (null without a document).
    virtual CDV_VrimPage* GetCurrentPage() const = 0;
    virtual CDV_VrimDocument* GetDocument() const = 0;
    // A new undo action of that name on the current document's undo manager (null without one).
    virtual CDV_UndoAction_Vrim* NewUndoAction(const char* description, uint64_t flags) = 0;
    // Appends the action to the document's undo manager, which owns it from then on, and updates
    // the Undo and Redo menu items. Answers whether the history kept it.
    virtual bool AddUndoAction(CDV_UndoAction_Vrim* action) = 0;
    // Repaints the mat view (flag 2 skips the overlay layers).
    virtual void RedrawMat(int64_t flags) = 0;
    // Refreshes the property side bar.
    virtual void UpdatePanels(int64_t flags) = 0;
    // An effect dialog ended with the code.
    virtual void OnEffectDialogEnd(int64_t code) = 0;
    // The mat's tools finish their pending edits.
    virtual void FinishTools() = 0;
    // Puts the object into overlay layer 0, 1 or 2 of the current page, which owns it from then
    // on; without a current page the object is deleted.
    virtual void AddOverlayObject(CDV_VrimObject* object, int layer) = 0;
    // Empties the current page's overlay layers, deleting the objects they own when asked.
    virtual void ClearOverlay(bool deleteObjects) = 0;
    // The stored settings (null: defaults, nothing stored).
    virtual CDV_VrimFxSettingsStore* GetFxSettings() = 0;
};

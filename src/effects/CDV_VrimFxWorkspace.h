// What the shape-effect dialogs need of the workspace that opens them beyond the editing
// services (the current page and document, the undo step, the mat view's redraw, the panels):
// the overlays, the tools and the stored settings. The workspace implements it; tests use fakes.
#pragma once

#include <cstdint>

#include "document/CDV_VrimEditingHost.h"
#include "effects/CDV_VrimBoolOpCommand.h"

class CDV_VrimObject;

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
extern const char* const kSettingFxAutoUpdate;         // "fx_auto_update"
// The automatic-preview flag (false without a store or either key).
bool ReadFxAutoUpdate(const CDV_VrimBoolOpSettings* settings);
void WriteFxAutoUpdate(CDV_VrimFxSettingsStore* settings, bool on);

class CDV_VrimFxWorkspace : public virtual CDV_VrimEditingHost
{
public:
  ~CDV_VrimFxWorkspace() override = default;

  // (The page, document, undo step, redraw and panels are the editing host's.)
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

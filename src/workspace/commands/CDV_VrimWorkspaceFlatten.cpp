// The flatten command ("mNFl"): the selection's shapes are cut back by the shapes in front of
// them, as one undo step.
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsFlatten.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceBoolOpSettings.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The boolean commands' settings read from the application settings record.
class ApplicationBoolOpSettings : public CDV_VrimBoolOpSettings
{
public:
  // The caller's default is dropped here and in GetInteger; what the settings record returns for
  // the key is the answer, even where the caller proposed another value.
  bool GetBool(const char* key, bool defaultValue) const override
  {
    (void)defaultValue;
    return ApplicationSettings().GetBool(key);
  }
  int64_t GetInteger(const char* key, int64_t defaultValue) const override
  {
    (void)defaultValue;
    return ApplicationSettings().GetInt(key);
  }
};

}  // namespace

const CDV_VrimBoolOpSettings& WorkspaceBoolOpSettings()
{
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const ApplicationBoolOpSettings settings;
  return settings;
}

void CDV_VrimWorkspaceUI::OnFlatten()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  CDV_VrimSelection* selection = page->GetSelection();
  std::string undoName;
  // Without a localized string the step is named by its number in decimal, so the command still
  // runs.
  if (!LookupLocalizedString(kFlattenUndoStringId, undoName))
    undoName = std::to_string(kFlattenUndoStringId);
  // The frame receives the selection before it is emptied below. undoName is declared earlier and
  // therefore outlives the frame on every return.
  CDV_VrimObjectCommand frame(*this, undoName.c_str(), kDV_CommandPageMode, kDV_CommandStructure | kDV_CommandCommitEdit,
                              selection);
  std::vector<CDV_VrimObject*> objects;
  if (selection)
  {
    // The list is copied first because DeselectAll empties its source. With no selection the
    // command still runs, on an empty list.
    objects = selection->GetObjects();
    selection->DeselectAll();
  }
  const int64_t count = RunFlattenCommand(page, objects, WorkspaceBoolOpSettings());
  // A count of 0 or less means nothing was cut: the frame is discarded before the message appears,
  // and Finish is not reached.
  if (count < 1)
  {
    frame.Discard();
    ShowMessageBoxId(GetOwner(), 10000, kFlattenNothingStringId);
    return;
  }
  frame.Finish();
}

#include "app/internal/CDV_VrimMissingFiles.h"

#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "online/CDV_VrimDataSourceCsvMissingDialog.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "ui/projectdialogs/CDV_VrimImageMissingDialog.h"
#include "text/CDV_VrimFontMissingDialog.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

int64_t AskForMissingFile(CDV_VrimWorkspaceUI& workspace, int kind, const std::string& name, std::string& chosen)
{
  if (kind == 1)
  {
    // Replace (the chosen installed font), ignore this one, or ignore every further missing font.
    CDV_VrimFontMissingDialog dialog(&workspace, CDV_String(name.c_str()));
    const int64_t code = RunFontMissingDialog(dialog);
    if (code == kVrimFontMissingReplace)
    {
      chosen = dialog.GetChosenName().GetBuffer();
      return kDV_AnswerGoOn;
    }
    return code == kVrimFontMissingIgnoreAll ? kDV_AnswerPending : kDV_EndNo;
  }
  if (kind == 2)
  {
    // A CSV data file of a template data source: locate it or go on without it.
    const int64_t code = AskMissingCsvFile(&workspace, workspace.GetParentHandle(), name, chosen);
    return code == kDV_EndOK && !chosen.empty() ? kDV_AnswerGoOn : kDV_EndNo;
  }
  if (kind != 0)
    return kDV_AnswerPending;
  // Locate, skip, or skip every further missing image.
  const int64_t code = AskMissingImage(&workspace, workspace.GetParentHandle(), name, chosen);
  if (code == kDV_ImageMissingIgnoreAll)
    return kDV_AnswerPending;
  return code == kDV_EndOK && !chosen.empty() ? kDV_AnswerGoOn : kDV_EndNo;
}

}  // namespace

void InstallMissingFileQuestions()
{
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.askMissingResource = &AskForMissingFile;
  hooks.hasFont = [](const std::string& font) {
    const auto& installed = GetJurnObjectHooks().isFontInstalled;
    return !installed || installed(font);  // without the text library every font counts as there
  };
  SetWorkspaceShellHooks(hooks);
}

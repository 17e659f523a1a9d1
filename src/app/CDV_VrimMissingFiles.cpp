#include "app/CDV_VrimMissingFiles.h"

#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "online/CDV_VrimDataSourceCsvMissingDialog.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/dialogs/CDV_VrimImageMissingDialog.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// Yes (locate), Cancel (stop asking), No (skip this one), with the warning look.
constexpr uint64_t kLocateStyle = 0x0010 | 0x0200;

int64_t AskForMissingFile(CDV_VrimWorkspaceUI& workspace, int kind, const std::string& name, std::string& chosen)
{
  if (kind == 2)
  {
    // A CSV data file of a template data source: locate it or go on without it.
    const int64_t code = AskMissingCsvFile(&workspace, workspace.GetParentHandle(), name, chosen);
    return code == kDV_EndOK && !chosen.empty() ? kDV_AnswerGoOn : kDV_EndNo;
  }
  if (kind != 0 && kind != 2)
    return kDV_AnswerPending;  // no font replacement window yet: the fonts stay as they are
  if (kind == 0)
  {
    // Locate, skip, or skip every further missing image.
    const int64_t code = AskMissingImage(&workspace, workspace.GetParentHandle(), name, chosen);
    if (code == kDV_ImageMissingIgnoreAll)
      return kDV_AnswerPending;
    return code == kDV_EndOK && !chosen.empty() ? kDV_AnswerGoOn : kDV_EndNo;
  }
  CDV_MessageBox box(workspace.GetParentHandle(), kLocateStyle, nullptr, nullptr);
  box.ShowId(10000, kind == 0 ? 10511 : 10512, name.c_str());
  if (box.m_nAnswer == kDV_EndCancel)
    return kDV_AnswerPending;
  if (box.m_nAnswer != kDV_EndOK)
    return kDV_EndNo;
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags = kDV_FileDialogDefaultName;
  params->m_strDefaultName = name.c_str();
  auto* dialog = new CDV_FileOpenDialog();
  dialog->Show(params, workspace.GetParentHandle(), nullptr);
  if (CDV_FileDialogResult* result = dialog->GetResult(); result && result->m_bAccepted)
    chosen = result->m_FirstPath.GetPathString();
  dialog->Destroy();
  return chosen.empty() ? kDV_EndNo : kDV_AnswerGoOn;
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

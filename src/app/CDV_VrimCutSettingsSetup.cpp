/*
 * Installs the cut settings windows and gives the workspace a way to create the cutter manager.
 * The manager dialog talks to a host object instead of the workspace: through it the dialog gets
 * preferences, sets the material size, shows messages and reports a changed cutter list.
 */
#include "app/internal/CDV_VrimCutSettingsSetup.h"

#include <memory>

#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterManagerDialog.h"
#include "cutters/CDV_VrimCutterList.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The cutter manager's view of the workspace.
class WorkspaceManagerHost : public CDV_VrimCutterManagerHost
{
public:
  // Only a reference is kept, so the workspace must outlive the dialog that owns this host.
  explicit WorkspaceManagerHost(CDV_VrimWorkspaceUI& workspace) : m_Workspace(workspace) {}
  CDV_PrefsManager* GetPreferences() override { return &m_Prefs; }
  void OnCutterListChanged() override
  {
    // Each cutter's own file keeps the model chosen for it, as the settings writer keeps them.
    SaveAllPrefs(GetCutterSelection(kVrimUserCutterList));
    m_Workspace.RebuildCutterMenu();
    m_Workspace.UpdateCutterState();
  }
  void SetMaterialSize(int64_t width, int64_t height) override { m_Workspace.SetMaterialSize(width, height, false); }
  int64_t ShowMessage(int titleId, int textId, uint64_t style) override
  {
    CDV_MessageBox box(m_Workspace.GetOwner(), style, nullptr, nullptr);
    box.ShowId(titleId, textId);
    // The answer is read from the box itself once ShowId has returned.
    return box.m_nAnswer;
  }

private:
  CDV_VrimWorkspaceUI& m_Workspace;
  CDV_PrefsManager m_Prefs;
};

}  // namespace

void InstallCutSettings()
{
  InstallCutSettingsWindows();
  RegisterCutSettingsDialogs();
  // Changes one hook in a copy of the current set, so the others survive the write back.
  SDV_WorkspaceWindowHooks hooks = GetWorkspaceWindowHooks();
  hooks.createCutterManager = [](CDV_VrimWorkspaceUI& workspace) -> CDV_Dialog* {
    return new CDV_VrimCutterManagerDialog(std::make_unique<WorkspaceManagerHost>(workspace));
  };
  SetWorkspaceWindowHooks(hooks);
}

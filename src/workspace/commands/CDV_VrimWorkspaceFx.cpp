// The workspace side of the shape-effect windows: the effect commands, the undo step, the page
// overlay layers on the mat view and the automatic-preview setting.
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/fx/CDV_VrimFxExtrudeDialog.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/commands/CDV_VrimWorkspaceFxSettings.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The preference store as the effect windows see it: the application settings record.
class WorkspaceFxSettings : public CDV_VrimFxSettingsStore
{
public:
  bool GetBool(const char* key, bool defaultValue) const override
  {
    return ApplicationSettings().HasKey(key) ? ApplicationSettings().GetBool(key) : defaultValue;
  }
  int64_t GetInteger(const char* key, int64_t defaultValue) const override
  {
    return ApplicationSettings().HasKey(key) ? ApplicationSettings().GetInt(key) : defaultValue;
  }
  // Keys the record does not hold are written by its writer under their second name.
  void SetBool(const char* key, bool value) override
  {
    if (ApplicationSettings().HasKey(key))
      ApplicationSettings().SetBool(key, value);
  }
  double GetDouble(const char* key, double defaultValue) const override
  {
    return ApplicationSettings().HasKey(key) ? ApplicationSettings().GetDouble(key) : defaultValue;
  }
  void SetDouble(const char* key, double value) override
  {
    if (ApplicationSettings().HasKey(key))
      ApplicationSettings().SetDouble(key, value);
  }
  void SetInteger(const char* key, int64_t value) override
  {
    if (ApplicationSettings().HasKey(key))
      ApplicationSettings().SetInt(key, value);
  }
};

}  // namespace

// The panels after a window changed the page: the properties, and the layers with the copies or
// results it added.
void CDV_VrimWorkspaceUI::UpdatePanels(int64_t)
{
  RefreshPropertiesPanel();
  RefreshLayers(0);
}

void CDV_VrimWorkspaceUI::FinishTools()
{
  if (CDV_VrimControlMatUI* mat = GetMatView())
    mat->FinishTools();
}

void CDV_VrimWorkspaceUI::AddOverlayObject(CDV_VrimObject* object, int layer)
{
  if (CDV_VrimPage* page = GetCurrentPage())
    page->AddOverlayObject(object, layer, true);
  else
    delete object;
}

void CDV_VrimWorkspaceUI::ClearOverlay(bool deleteObjects)
{
  if (CDV_VrimPage* page = GetCurrentPage())
    page->ClearOverlayObjects(deleteObjects);
}

CDV_VrimFxSettingsStore* GetWorkspaceFxSettings()
{
  static WorkspaceFxSettings settings;
  return &settings;
}

CDV_VrimFxSettingsStore* CDV_VrimWorkspaceUI::GetFxSettings()
{
  return GetWorkspaceFxSettings();
}

int64_t CDV_VrimWorkspaceUI::ShowFxDialog(CDV_VrimFxDialog* dialog)
{
  return ::ShowFxDialog(dialog, GetAppInstance(), GetOwner());
}

void CDV_VrimWorkspaceUI::ShowExtrude()
{
  if (CDV_VrimPage* page = GetCurrentPage())
    ShowFxExtrudeDialog(this, page, GetAppInstance(), GetOwner());
}

int64_t CDV_VrimWorkspaceUI::RunEffectDialog(int32_t kind)
{
  FinishTools();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return 0;
  return ShowFxDialog(NewFxDialog(kind, this, page->GetSelection()));
}

#include "export/CDV_VrimExportImageOptionsDialog.h"

#include "export/CDV_VrimExportHost.h"
#include "ui/CDV_UiPeerRegistry.h"

CDV_VrimExportImageOptionsDialog::CDV_VrimExportImageOptionsDialog(CDV_VrimExportHost* host,
                                                                   const CDV_VrimExportImageSettings& settings,
                                                                   const CDV_VrimExportTarget* target)
  : m_pHost(host), m_Settings(settings)
{
  if (target != nullptr)
    m_pTarget = std::make_unique<CDV_VrimExportTarget>(*target);
  m_bUnits = host != nullptr && host->ShowsExportUnits();
}

CDV_VrimExportImageOptionsDialog::~CDV_VrimExportImageOptionsDialog() = default;
bool CDV_VrimExportImageOptionsDialog::AttachControls() { return true; }
bool CDV_VrimExportImageOptionsDialog::InitControls() { return true; }
void CDV_VrimExportImageOptionsDialog::DataToControls() {}
bool CDV_VrimExportImageOptionsDialog::ControlsToData() { return true; }
bool CDV_VrimExportImageOptionsDialog::OnInitDialog() { return true; }
int64_t CDV_VrimExportImageOptionsDialog::OnCommand(int64_t, int64_t*) { return 0; }
void CDV_VrimExportImageOptionsDialog::EndWithCode(int64_t code) { EndDialog(code); }
void CDV_VrimExportImageOptionsDialog::OnDesignSpaceChanged() {}
void CDV_VrimExportImageOptionsDialog::OnUnitsChanged() {}
void CDV_VrimExportImageOptionsDialog::GetRenderOptions(CDV_VrimRenderExportOptions* options) const
{
  ApplyExportImageOptions(m_Settings, options);
}

bool DeclareExportImageOptionsWindowController()
{
  return DeclareNativeControllerClass(kVrimExportImageOptionsControllerClass, CDV_ControllerKind::Window);
}

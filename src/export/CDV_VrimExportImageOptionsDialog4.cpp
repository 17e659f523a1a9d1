#include "export/CDV_VrimExportImageOptionsDialog4.h"

#include "export/CDV_VrimExportHost.h"
#include "ui/CDV_UiPeerRegistry.h"

CDV_VrimExportImageOptionsDialog4::CDV_VrimExportImageOptionsDialog4(CDV_VrimExportHost* host,
                                                                     const CDV_VrimExportImageSettings& settings,
                                                                     const CDV_VrimExportTarget* target)
  : m_pHost(host), m_Settings(settings)
{
  if (target != nullptr)
    m_pTarget = std::make_unique<CDV_VrimExportTarget>(*target);
}

CDV_VrimExportImageOptionsDialog4::~CDV_VrimExportImageOptionsDialog4() = default;
bool CDV_VrimExportImageOptionsDialog4::AttachControls() { return true; }
bool CDV_VrimExportImageOptionsDialog4::InitControls() { return true; }
void CDV_VrimExportImageOptionsDialog4::DataToControls() {}
bool CDV_VrimExportImageOptionsDialog4::ControlsToData() { return true; }
bool CDV_VrimExportImageOptionsDialog4::OnInitDialog() { return true; }
int64_t CDV_VrimExportImageOptionsDialog4::OnCommand(int64_t, int64_t*) { return 0; }
int64_t CDV_VrimExportImageOptionsDialog4::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl*) { return 0; }
void CDV_VrimExportImageOptionsDialog4::EndWithCode(int64_t code) { EndDialog(code); }
int64_t CDV_VrimExportImageOptionsDialog4::OnEditEnd(CDV_Control*) { return 0; }
void CDV_VrimExportImageOptionsDialog4::SetUnits(int64_t) {}
void CDV_VrimExportImageOptionsDialog4::OnCropChanged() {}
void CDV_VrimExportImageOptionsDialog4::OnDropShadowChanged() {}
void CDV_VrimExportImageOptionsDialog4::OnBackgroundChanged() {}
void CDV_VrimExportImageOptionsDialog4::UpdatePreview() {}
void CDV_VrimExportImageOptionsDialog4::GetRenderOptions(CDV_VrimRenderExportOptions* options) const
{
  ApplyExportImageOptions(m_Settings, options);
}
bool CDV_VrimExportImageOptionsDialog4::IsTransparentChosen() { return false; }
void CDV_VrimExportImageOptionsDialog4::Remember() {}

bool DeclareExportImageOptions4WindowController()
{
  return DeclareNativeControllerClass(kVrimExportImageOptions4ControllerClass, CDV_ControllerKind::Window);
}

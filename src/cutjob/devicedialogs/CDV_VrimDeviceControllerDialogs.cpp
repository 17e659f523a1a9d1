#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"

#include <cstdio>

#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "foundation/CDV_Resources.h"

bool HasOriginResetFlag(const CDV_VrimCutterSettings* settings)
{
  return settings != nullptr && ((settings->m_nModelFlags >> 16) & 0x80) != 0;
}

bool HasLaserOriginFlag(const CDV_VrimCutterSettings* settings)
{
  return settings != nullptr && ((settings->m_nModelFlags >> 24) & 0xFF) == 1;
}

// ---- HP-GL

CDV_VrimHpglControllerDialogBase::CDV_VrimHpglControllerDialogBase(CDV_VrimCutWorkspace* workspace,
                                                                   CDV_VrimDevice* device)
    : m_pWorkspace(workspace), m_pDevice(device), m_controlBladeMover(this, device, 160)
{
}

CDV_VrimHpglControllerDialogBase::~CDV_VrimHpglControllerDialogBase() = default;

bool CDV_VrimHpglControllerDialogBase::OnInitDialog()
{
  AttachControl(kVrimTagJogPad, &m_controlBladeMover);
  m_controlBladeMover.SetPositionCallback(
      [](int64_t* x, int64_t* y, uint64_t code, void* user) {
        static_cast<CDV_VrimHpglControllerDialogBase*>(user)->UpdatePosition(x, y, code);
      },
      this);
  AttachControl(kVrimTagPosition, &m_staticPosition);
  m_staticPosition.SetTextId(kVrimStringToolPosition);
  InitPage();
  return true;
}

int64_t CDV_VrimHpglControllerDialogBase::OnCommand(int64_t id, int64_t*)
{
  if (id == kDV_EndOK)
    return Confirm() ? 1 : 0;
  if (id == kDV_EndCancel)
    return EndCancelled() ? 1 : 0;
  return 0;
}

void CDV_VrimHpglControllerDialogBase::UpdatePosition(int64_t* x, int64_t* y, uint64_t)
{
  auto* hpgl = dynamic_cast<CDV_VrimDeviceHpgl*>(m_pDevice);
  const double perInch = hpgl ? hpgl->GetUnitsPerInch() : 1016.0;
  m_staticPosition.SetFormat("(%.2f, %.2f)", static_cast<double>(*x) / perInch, static_cast<double>(*y) / perInch);
}

bool CDV_VrimHpglControllerDialogBase::Confirm()
{
  EndDialog(kDV_EndOK);
  return true;
}

bool CDV_VrimHpglControllerDialogBase::EndCancelled()
{
  EndDeviceJob(kDV_EndCancel);
  return true;
}

bool CDV_VrimHpglControllerDialogBase::BeginDeviceJob()
{
  if (m_bDeviceJob || m_pDevice == nullptr)
    return true;
  m_pDevice->m_nHeadX = 0;
  m_pDevice->m_nHeadY = 0;
  m_pDevice->BuildHeader();
  m_pDevice->Flush();
  m_pDevice->m_bHeaderSent = true;
  m_bDeviceJob = 1;
  return true;
}

void CDV_VrimHpglControllerDialogBase::EndDeviceJob(int64_t code)
{
  EndDialog(code);
}

bool CDV_VrimHpglControllerDialogBase::ConnectDevice(CDV_Control* okButton)
{
  CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetCurrentDocument() : nullptr;
  if (m_pDevice != nullptr && m_pDevice->Connect(document, nullptr))
  {
    BeginDeviceJob();
    m_controlBladeMover.EnablePad(true);
    m_controlBladeMover.SetPadMode(2);
    return true;
  }
  m_controlBladeMover.EnablePad(false);
  ShowCutterNotFound(okButton);
  return false;
}

void CDV_VrimHpglControllerDialogBase::SetHelpFolder(const char* first, const char* second)
{
  const std::string folder = GetResourceFolderPath() + "/Hints/" + first + "/" + second;
  m_HelpFolder.SetPath(folder);
}

bool CDV_VrimHpglControllerDialogBase::LoadHelpPage(const char* page)
{
  m_strHelpPage = page != nullptr ? page : "";
  return ResolveLocalizedHtmlFile(m_strHelpPage.c_str(), m_HelpFolder, m_HelpFile);
}

CDV_VrimCutterSettings* CDV_VrimHpglControllerDialogBase::GetCurrentSettings() const
{
  if (m_pDevice == nullptr || m_pDevice->m_pCutter == nullptr)
    return nullptr;
  return m_pDevice->m_pCutter->GetCurrentSettings();
}

void CDV_VrimHpglControllerDialogBase::ShowCutterNotFound(CDV_Control* okButton)
{
  auto* window = new CDV_VrimCutterNotFoundDialog(107);
  window->DoModal(GetAppInstance(), kVrimCutterNotFoundWindowClass, GetOwner(), kVrimCutterNotFoundDialogId,
                  nullptr);
  delete window;
  if (okButton != nullptr)
    okButton->Enable(false);
}

void CDV_VrimHpglControllerDialogBase::PauseBeforeClose(uint64_t milliseconds)
{
  CDV_VrimDevice::SleepMs(milliseconds);
}

// ---- Silhouette

CDV_VrimSilhouetteControllerDialogBase::CDV_VrimSilhouetteControllerDialogBase(CDV_VrimCutWorkspace* workspace,
                                                                               CDV_VrimDevice* device)
    : m_pWorkspace(workspace), m_pDevice(device), m_controlBladeMover(this, device, 160)
{
}

bool CDV_VrimSilhouetteControllerDialogBase::OnInitDialog()
{
  AttachControl(kVrimTagJogPad, &m_controlBladeMover);
  m_controlBladeMover.SetPositionCallback(
      [](int64_t* x, int64_t* y, uint64_t code, void* user) {
        static_cast<CDV_VrimSilhouetteControllerDialogBase*>(user)->OnPadReport(x, y, code);
      },
      this);
  EnablePadConfirm();
  return true;
}

int64_t CDV_VrimSilhouetteControllerDialogBase::OnCommand(int64_t id, int64_t*)
{
  if (id == kDV_EndOK)
    return Confirm() ? 1 : 0;
  if (id == kDV_EndCancel)
    return EndCancelled() ? 1 : 0;
  return 0;
}

void CDV_VrimSilhouetteControllerDialogBase::OnPadReport(int64_t*, int64_t*, uint64_t) {}

bool CDV_VrimSilhouetteControllerDialogBase::Confirm()
{
  EndDialog(kDV_EndOK);
  return true;
}

bool CDV_VrimSilhouetteControllerDialogBase::EndCancelled()
{
  EndDialog(kDV_EndCancel);
  return true;
}

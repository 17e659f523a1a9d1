#include "devices/protocols/internal/CDV_VrimDeviceLibCutter.h"

#include <cmath>
#include <vector>

#include "cutcommands/CDV_VrimLibCutterCommandBuilder.h"
#include "devices/core/CDV_VrimProgress.h"
#include "cutcommands/CDV_ProtocolCutOrder.h"
#include "transport/CDV_SerialServices.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_PrefsManager.h"

namespace {

constexpr int32_t kAdapterVendor = 0x0403;
constexpr int32_t kAdapterProduct = 0x6001;
constexpr double kUnitsPerInch = 404.0;

}  // namespace

CDV_VrimDeviceLibCutter::CDV_VrimDeviceLibCutter()
{
  m_bPortOpen = false;
}

CDV_VrimDeviceLibCutter::~CDV_VrimDeviceLibCutter()
{
  CDV_VrimDeviceLibCutter::Close();
}

bool CDV_VrimDeviceLibCutter::Close()
{
  m_bPortOpen = false;
  m_pProtocol.reset();
  delete m_pBuilder;
  m_pBuilder = nullptr;
  return true;
}

bool CDV_VrimDeviceLibCutter::FindDevice()
{
  std::vector<TDV_SerialService> services;
  if (!ListSerialServices(services))
    return false;
  for (const TDV_SerialService& service : services)
  {
    if (service.m_nVendorId == kAdapterVendor && service.m_nProductId == kAdapterProduct)
    {
      m_strSerialPath = service.m_CalloutPath;
      break;
    }
  }
  return true;
}

bool CDV_VrimDeviceLibCutter::LoadKeys(TDV_LibCutterKeys& keys)
{
  CDV_PrefsManager prefs;
  return LoadLibCutterKeys(prefs, keys);
}

CDV_VrimLibCutterCommandBuilder* CDV_VrimDeviceLibCutter::LibCutterBuilder()
{
  if (!m_pBuilder)
    m_pBuilder = new CDV_VrimLibCutterCommandBuilder(GetSettings());
  return static_cast<CDV_VrimLibCutterCommandBuilder*>(m_pBuilder);
}

void CDV_VrimDeviceLibCutter::BuildCommands()
{
  CDV_VrimLibCutterCommandBuilder* builder = LibCutterBuilder();
  builder->Begin();
  EmitInCutOrder(m_pDocument, m_pCutter, CollectRunObjects(m_pJob), builder);
}

bool CDV_VrimDeviceLibCutter::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  TakeRunRecord(run, progress);
  if (!m_pDocument || !m_pJobList || !m_pJob)
  {
    m_nLastError = kVrimDeviceNothingToCut;
    return false;
  }
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  if (!PrepareRun(run, progress))
    return false;
  if (!LoadKeys(m_Keys))
  {
    m_nLastError = kVrimDeviceNoProtocolKeys;
    return false;
  }
  if (!m_bPortOpen)
  {
    if (!FindDevice())
    {
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
    m_bPortOpen = true;
  }
  BuildCommands();
  if (progress)
    progress->SetProgressRange(0, LibCutterBuilder()->GetCommandCount());
  m_pProtocol.reset(CreateProtocol());
  if (!m_pProtocol || !m_pProtocol->Open(m_strSerialPath.c_str()))
  {
    m_nLastError = kVrimDeviceNotFound;
    Close();
    return false;
  }
  if (progress)
  {
    progress->SetStatus(kVrimStatusTransferStarts);
    progress->SetProgress(0);
  }
  const bool result = SendBody(progress);
  Close();
  return result;
}

bool CDV_VrimDeviceLibCutter::SendBody(CDV_VrimProgress* progress)
{
  if (!m_pProtocol)
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  Device::C& protocol = *m_pProtocol;
  protocol.SetKeys(m_Keys);
  protocol.SetCancelFlag(progress ? &progress->m_bCancelled : nullptr);
  bool linkLost = !protocol.ResetSequence() || !protocol.StartSequence();
  for (const CDV_VrimLibCutterCommand* record : LibCutterBuilder()->m_Records)
  {
    if (linkLost)
      break;
    if (progress && progress->IsCancelled())
    {
      m_nLastError = kVrimDeviceCancelled;
      break;
    }
    switch (record->GetKind())
    {
    case kVrimLibCutterCutCurve: {
      const auto* curve = static_cast<const CDV_VrimLibCutterCommandCutCurve*>(record);
      double points[8];
      for (int i = 0; i < 4; ++i)
      {
        points[2 * i] = curve->m_p[i].x / kUnitsPerInch;
        points[2 * i + 1] = curve->m_p[i].y / kUnitsPerInch;
      }
      linkLost = !protocol.CurveTo(points);
      break;
    }
    case kVrimLibCutterCutLine: {
      const auto* line = static_cast<const CDV_VrimLibCutterCommandCutLine*>(record);
      linkLost = !protocol.LineTo(std::trunc(line->m_ptEnd.x) / kUnitsPerInch, std::trunc(line->m_ptEnd.y) / kUnitsPerInch);
      break;
    }
    case kVrimLibCutterMove: {
      const auto* move = static_cast<const CDV_VrimLibCutterCommandMove*>(record);
      linkLost = !protocol.MoveTo(std::trunc(move->m_pt.x) / kUnitsPerInch, std::trunc(move->m_pt.y) / kUnitsPerInch);
      break;
    }
    default:
      break;
    }
    if (progress)
      progress->IncrementProgress(1);
  }
  protocol.ResetSequence();
  if (linkLost && !(progress && progress->IsCancelled()))
    m_nLastError = kVrimDeviceNotFound;
  else if (linkLost)
    m_nLastError = kVrimDeviceCancelled;
  return m_nLastError == kVrimDeviceOk;
}

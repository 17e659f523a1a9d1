#include "devices/protocols/CDV_VrimExportJobDevice.h"

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimGenericCommands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/hpgl/CDV_VrimDeviceFamily.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "foundation/CDV_FileReplacement.h"

namespace {

constexpr int64_t kStatusSavingFile = 1244;

}  // namespace

CDV_VrimExportJobDevice::CDV_VrimExportJobDevice(const char* logName, const char* extension)
    : m_pszLogName(logName), m_pszExtension(extension)
{
  m_pPort = &m_Port;
  m_nPacketSize = 64;
  m_nPacketPauseMs = 20;
}

CDV_VrimExportJobDevice::~CDV_VrimExportJobDevice()
{
  CDV_VrimDeviceHpgl::Close();
  m_pGroup.reset();
  m_pOutputLocation.reset();
  m_pPort = nullptr;
}

CDV_VrimCommandBuilderBase* CDV_VrimExportJobDevice::CreateCommandBuilder()
{
  return new CDV_VrimGenericCommandBuilder(GetSettings());
}

void CDV_VrimExportJobDevice::AppendFooter()
{
  m_strCommands += " U @;";
}

void CDV_VrimExportJobDevice::AdjustRegMarksOrigin()
{
  if (m_bUseRegMarks)
    PlaceOriginAtMarkedArea(*this);
}

CDV_Path CDV_VrimExportJobDevice::GetExportFile() const
{
  CDV_Path file = m_pOutputLocation ? *m_pOutputLocation : CDV_Path();
  std::string name = file.GetFileName(2);
  // A file that the runner named for the job already carries the job's name.
  const std::string job =
      m_pJob && IsRunOutputFile(file) ? MakeFileNamePart(m_pJob->m_strName.GetBuffer()) : std::string();
  if (!job.empty())
    name += "_" + job;
  name += m_pszExtension;
  file.ReplaceFileName(name.c_str());
  return file;
}

bool CDV_VrimExportJobDevice::WriteExportFile()
{
  std::string bytes;
  if (!m_pGroup || !ExportBytes(bytes))
    return false;
  CDV_FileReplacement out;
  if (!out.Begin(GetExportFile().GetPathString()) || !out.Write(bytes.data(), bytes.size()))
    return false;
  return out.Commit(true);
}

bool CDV_VrimExportJobDevice::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  OpenDeviceLog(m_pszLogName);
  if (!CDV_VrimDevice::SendJob(run, progress))
    return false;
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  // The location outlives the run's Close; a file named for this job replaces the last one.
  if (m_pOutputFile)
    m_pOutputLocation = std::make_unique<CDV_Path>(*m_pOutputFile);
  const bool fileMode = m_pOutputLocation != nullptr;
  if (fileMode)
    m_pGroup = std::make_unique<CDV_VrimObjectGroup>();
  else if (!m_bPortOpen && !FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  BuildCmds(m_pDocument, progress);
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!fileMode)
  {
    const bool opened = settings && (m_bPortOpen ? m_pPort->Reopen(settings->m_SerialLine)
                                                 : m_pPort->Open(settings->m_SerialLine));
    if (!opened)
    {
      if (m_pLog)
        m_pLog->Printf("Open Device Failed");
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
    m_bPortOpen = true;
  }
  CopyTransports();
  m_nPacketSize = 64;
  if (m_pPort->GetActiveSlot() == kDV_SlotUsbPrinter)
    m_nPacketSize = 96;
  else if (m_pPort->GetActiveSlot() == kDV_SlotPrinterQueue)
    m_nPacketSize = 480;
  m_nPacketPauseMs = 20;
  if (m_bUseRegMarks && settings && (settings->m_nRegMarkScanFlags & 1))
    SearchMarks(settings->GetRegMarks());
  m_strCommands += ";:H A L0 ECN U;";
  Flush();
  if (progress)
  {
    if (fileMode)
      progress->SetStatus(kStatusSavingFile);
    else
    {
      progress->SetStatus(kVrimStatusTransferStarts);
      progress->SetCanCancel(true);
    }
  }
  SendCommands(progress);
  SubmitOutput();
  // A file that cannot be exported or written fails the run; nothing half-written stays.
  const bool saved = !fileMode || WriteExportFile();
  Close();
  return saved;
}

bool CDV_VrimExportJobDevice::SendCommands(CDV_VrimProgress* progress)
{
  m_nLastError = kVrimDeviceOk;
  m_bSending = true;
  m_bPenUp = false;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  CDV_VrimCutterSettings* settings = GetSettings();
  const int64_t axis = settings ? settings->GetCopiesAxisKind() : 0;
  int64_t stepX = m_nCopyStepX, stepY = m_nCopyStepY;
  for (int64_t row = 0; row < m_nCopyRows; ++row)
  {
    for (int64_t copy = 0; copy < m_nCopiesPerRow; ++copy)
    {
      SendCopy(progress, row, copy);
      NextCopy(axis, stepX, stepY);
    }
    NextCopyRow(axis, stepX, stepY);
  }
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  AfterCut();
  SleepMs(2000);
  return m_nLastError == kVrimDeviceOk;
}

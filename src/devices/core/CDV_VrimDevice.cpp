#include "devices/core/CDV_VrimDevice.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "transport/CDV_PrinterTransports.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_VrimAppFolders.h"

namespace {

std::mutex g_LogFolderMutex;
CDV_Path g_LogFolder;

}  // namespace

void SetDeviceLogFolder(const CDV_Path& folder)
{
  std::lock_guard<std::mutex> lock(g_LogFolderMutex);
  g_LogFolder = folder;
}

CDV_Path GetDeviceLogFolder()
{
  {
    std::lock_guard<std::mutex> lock(g_LogFolderMutex);
    if (!g_LogFolder.IsEmpty())
      return g_LogFolder;
  }
  if (CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr))
    return folders->GetFolder(kDV_AppFolderLogs);
  return CDV_Path();
}

int64_t RoundDeviceUnits(double value)
{
  return static_cast<int64_t>(std::llround(value));
}

bool ClipLineToOrigin(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY, int64_t span[4])
{
  const double dx = static_cast<double>(toX - fromX), dy = static_cast<double>(toY - fromY);
  double t0 = 0.0, t1 = 1.0;
  for (const auto& [start, delta] :
       {std::make_pair(static_cast<double>(fromX), dx), std::make_pair(static_cast<double>(fromY), dy)})
  {
    if (delta == 0.0)
    {
      if (start < 0.0)
        return false;
      continue;
    }
    const double t = -start / delta;
    if (delta > 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 >= t1)
    return false;
  // A point where the line crosses the edge lies on it: rounding keeps it there.
  const auto at = [&](double t, int64_t& px, int64_t& py, int64_t endX, int64_t endY) {
    if (t == 0.0 || t == 1.0)
    {
      px = endX, py = endY;
      return;
    }
    px = std::max<int64_t>(0, RoundDeviceUnits(static_cast<double>(fromX) + t * dx));
    py = std::max<int64_t>(0, RoundDeviceUnits(static_cast<double>(fromY) + t * dy));
  };
  at(t0, span[0], span[1], t0 == 0.0 ? fromX : toX, t0 == 0.0 ? fromY : toY);
  at(t1, span[2], span[3], t1 == 1.0 ? toX : fromX, t1 == 1.0 ? toY : fromY);
  return true;
}

bool TDV_OriginPen::MoveTo(int64_t x, int64_t y, bool clips)
{
  m_nX = x, m_nY = y;
  m_bBeyond = clips && (x < 0 || y < 0);
  return !m_bBeyond;
}

int TDV_OriginPen::LineTo(int64_t x, int64_t y, bool clips, int64_t span[4])
{
  const int64_t fromX = m_nX, fromY = m_nY;
  const bool fromBeyond = m_bBeyond;
  MoveTo(x, y, clips);
  if (!fromBeyond && !m_bBeyond)
  {
    span[0] = fromX, span[1] = fromY, span[2] = x, span[3] = y;
    return 1;
  }
  if (!ClipLineToOrigin(fromX, fromY, x, y, span))
    return 0;
  return fromBeyond ? 2 : 1;
}

CDV_VrimDevice::CDV_VrimDevice() = default;

CDV_VrimDevice::~CDV_VrimDevice()
{
  CDV_VrimDevice::Close();
}

int64_t CDV_VrimDevice::GetSubModel()
{
  if (!m_pCutter)
    return static_cast<int64_t>(m_nSubModel);
  const int64_t index = m_pCutter->GetCurrentSubModel();
  m_nSubModel = static_cast<uint64_t>(index);
  return index;
}

bool CDV_VrimDevice::SetCutMode(int64_t mode)
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nCutMode = static_cast<int32_t>(mode);
  return true;
}

bool CDV_VrimDevice::Close()
{
  delete m_pBuilder;
  m_pBuilder = nullptr;
  ClosePort();
  m_bSending = false;
  m_bPortOpen = false;
  m_pOutputFile.reset();
  m_bLocalNetwork = false;
  m_pLogStream.reset();
  m_pRemoteCommands = nullptr;
  return true;
}

bool CDV_VrimDevice::BeginSession()
{
  m_bSessionOpen = true;
  return true;
}

bool CDV_VrimDevice::EndSession()
{
  m_bSessionOpen = false;
  return true;
}

bool CDV_VrimDevice::CheckLocalNetwork()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  m_bLocalNetwork = settings && settings->m_nLastConnection == kVrimLastLocalNet;
  return m_bLocalNetwork;
}

bool CDV_VrimDevice::SubmitOutput()
{
  // A printer queue prints its spool file at the end of a copy; the network transports send
  // what they collected.
  if (auto* queue = dynamic_cast<CDV_VrimDevice_GenericPrinterRaw*>(m_pPrinterTransport))
    return queue->SubmitSpool();
  if (auto* queue = dynamic_cast<CDV_VrimDevice_GenericPrinterRaw*>(m_pNetTransport))
    return queue->SubmitSpool();
  // The network transports send the collected job as a whole.
  if (m_pNetTransport)
    return m_pNetTransport->Submit();
  return false;
}

bool CDV_VrimDevice::OpenPort(const TDV_LineSettings& settings)
{
  m_bPortOpen = m_pPort && m_pPort->Open(settings);
  return m_bPortOpen;
}

bool CDV_VrimDevice::ClosePort()
{
  if (m_pPort)
    m_pPort->Close();
  m_bPortOpen = false;
  return true;
}

bool CDV_VrimDevice::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  (void)document;
  (void)progress;
  return false;
}

bool CDV_VrimDevice::SendDocument(int64_t first, int64_t second, CDV_VrimProgress* progress)
{
  (void)first;
  (void)second;
  (void)progress;
  return false;
}

void CDV_VrimDevice::TakeRunRecord(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  m_nLastTool = -1;
  m_bSending = false;
  m_pDocument = run ? static_cast<CDV_VrimDocument*>(run->m_pRunDocument) : nullptr;
  m_pJob = run ? static_cast<CDV_VrimCutJob*>(run->m_pRunJob) : nullptr;
  m_pJobList = run ? static_cast<CDV_VrimCutJobList*>(run->m_pRunJobList) : nullptr;
  m_pProgress = progress;
  m_nLastError = kVrimDeviceOk;
  m_nPathsBuilt = -1;
  m_bRunFailed = false;
  m_strFailure.clear();
  m_nLastWriteProgressMs = 0;
  m_pBoundsKeptJob = nullptr;
  m_bKeptJobBounds = false;
  if (m_pPort)
  {
    m_pPort->ResetReport();
    m_pPort->SetCancelStop(this);
  }
}

void CDV_VrimDevice::NoteWholeUnit(const void* bytes, size_t length)
{
  if (!m_pPort || length == 0)
    return;
  // A count that went back belongs to a new run (or connection test): the units before it are no
  // part of what the machine is in now.
  const uint64_t start = m_pPort->GetReport().m_nBytesWritten;
  if (!m_SentUnits.empty() && start < m_SentUnits.back().m_nStart)
  {
    m_SentUnits.clear();
    m_nSentUnitBytes = 0;
  }
  m_SentUnits.push_back({start, std::string(static_cast<const char*>(bytes), length)});
  m_nSentUnitBytes += length;
  while (m_SentUnits.size() > 1 && m_nSentUnitBytes > kVrimWrittenTailBytes)
  {
    m_nSentUnitBytes -= m_SentUnits.front().m_strBytes.size();
    m_SentUnits.pop_front();
  }
}

std::string CDV_VrimDevice::TextAfterCancel(const std::string& notLeft, const std::string& leftTail)
{
  std::string text;
  if (!m_SentUnits.empty() && m_pPort)
  {
    // The machine's stream ends where what the port took ends, less what the line dropped.
    const uint64_t written = m_pPort->GetReport().m_nBytesWritten;
    const uint64_t end = written >= notLeft.size() ? written - notLeft.size() : 0;
    for (const TDV_SentUnit& unit : m_SentUnits)
      if (unit.m_nStart < end && end < unit.m_nStart + unit.m_strBytes.size())
      {
        text = unit.m_strBytes.substr(static_cast<size_t>(end - unit.m_nStart));
        break;
      }
  }
  else if (!leftTail.empty() && !IsCommandEnd(leftTail.back()))
  {
    const std::string rest = notLeft + GetUnsentText();
    size_t end = 0;
    while (end < rest.size() && !IsCommandEnd(rest[end]))
      ++end;
    text = rest.substr(0, std::min(rest.size(), end + 1));
    // A command that goes on past what was built (a long polyline of points) is closed with the
    // end byte the family put before it.
    if (end == rest.size())
      for (size_t i = leftTail.size(); i-- > 0;)
        if (IsCommandEnd(leftTail[i]))
        {
          text += leftTail[i];
          break;
        }
  }
  const std::string stop = GetStopText();
  m_nOwnStopBytes = stop.size();
  return text + stop;
}

bool CDV_VrimDevice::GetCancelStop(TDV_PortReport& report) const
{
  if (!m_pPort || !m_pPort->GetReport().m_bCancelStopped)
    return false;
  report = m_pPort->GetReport();
  return true;
}

bool CDV_VrimDevice::PrepareRun(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  TakeRunRecord(run, progress);
  m_pPassTool = nullptr;
  m_pRemoteCommands = nullptr;
  m_pCurrentPreset = nullptr;
  m_bTiled = false;
  m_bSegmentTiles = false;
  m_bPenUp = false;
  m_nCutAction = kVrimActionNone;
  if (!m_pDocument || !m_pJob)
  {
    m_nLastError = kVrimDeviceNothingToCut;
    return false;
  }
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter)
    return false;
  const int64_t subModel = GetSubModel();
  m_bAllowNegative = run->m_bAllowNegativeCoords;
  InitCommandStrings(subModel);
  m_nSavedX = m_nSavedY = 0;
  m_nSegmentColumns = m_nSegmentRows = 1;
  return true;
}

bool CDV_VrimDevice::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  return PrepareRun(run, progress);
}

bool CDV_VrimDevice::RunJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  auto* job = run ? static_cast<CDV_VrimCutJob*>(run->m_pRunJob) : nullptr;
  if (run && run->m_pRunDocument && VrimJobHasPathsToCut(job))
    return SendJob(run, progress);
  TakeRunRecord(run, progress);
  if (m_pLog)
    m_pLog->Printf("Nothing To Send");
  m_nLastError = kVrimDeviceNoShapeToSend;
  return false;
}

bool CDV_VrimDevice::OpenPortForRun(bool findFirst)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (findFirst && !(m_pPort && m_pPort->HasTransport()) && !FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  if (!m_pPort || !settings)
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  if (!OpenPort(settings->m_SerialLine))
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  return true;
}

bool CDV_VrimDevice::SendRemoteJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  TakeRunRecord(run, progress);
  m_pRemoteCommands = run ? static_cast<CDV_VrimRemoteCommands*>(run->m_pRunCommand) : nullptr;
  if (!m_pPort || !m_pDocument || !m_pRemoteCommands)
  {
    m_nLastError = kVrimDeviceNothingToCut;
    return false;
  }
  m_pCutter = m_pRemoteCommands->m_pCutter;
  if (!m_pCutter)
    return false;
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  if (!m_bPortOpen)
  {
    if (!FindDevice())
    {
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
    if (!m_bPortOpen)
    {
      ConfigurePort();
      if (!OpenPortForRun(false))
        return false;
    }
  }
  if (progress)
  {
    progress->SetStatus(kVrimStatusTransferStarts);
    progress->SetCanCancel(true);
  }
  SendCommands(progress);
  Close();
  return true;
}

void CDV_VrimDevice::SetOutputFile(const CDV_Path* location)
{
  if (!location)
  {
    m_pOutputFile.reset();
    return;
  }
  if (!m_pOutputFile)
    m_pOutputFile = std::make_unique<CDV_Path>(*location);
  else
    *m_pOutputFile = *location;
}

bool CDV_VrimDevice::IsRunOutputFile(const CDV_Path& file) const
{
  const CDV_Path* chosen = m_pJobList ? m_pJobList->GetOutputPath() : nullptr;
  return !chosen || chosen->GetPathString() == file.GetPathString();
}

bool CDV_VrimDevice::GetHeadPosition(double& x, double& y)
{
  double hx = static_cast<double>(m_nTrackedX);
  double hy = static_cast<double>(m_nTrackedY);
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings)
  {
    if (m_bLaserOn)
    {
      hx -= static_cast<double>(settings->m_nLaserOffsetX);
      hy -= static_cast<double>(settings->m_nLaserOffsetY);
    }
    hx -= static_cast<double>(settings->m_nOriginOffsetX);
    hy -= static_cast<double>(settings->m_nOriginOffsetY);
  }
  if (m_pCutter)
  {
    hx = m_pCutter->DeviceToDocumentX(hx);
    hy = m_pCutter->DeviceToDocumentY(hy);
  }
  x = hx / kVrimDesignUnitsPerInch;
  y = hy / kVrimDesignUnitsPerInch;
  return true;
}

void CDV_VrimDevice::CollectJobObjects(CDV_VrimCutJob* job, std::vector<CDV_VrimObject*>& objects)
{
  if (!job || job != m_pJob)
  {
    if (job)
      job->CollectObjects(objects, kVrimCollectWithToolData);
    return;
  }
  m_boxKeptJobBounds = CDV_Box2d();
  m_bKeptJobBounds = job->CollectObjectsWithBounds(objects, kVrimCollectWithToolData, m_boxKeptJobBounds);
  m_pBoundsKeptJob = job;
}

bool CDV_VrimDevice::GetRunJobObjectsBounds(CDV_Box2d& out)
{
  if (!m_pJob)
    return false;
  if (m_pBoundsKeptJob != m_pJob)
    return m_pJob->GetObjectsBounds(out);
  if (m_bKeptJobBounds)
    out = m_boxKeptJobBounds;
  return m_bKeptJobBounds;
}

void CDV_VrimDevice::GetJobBounds(TDV_DeviceRect& out)
{
  out = TDV_DeviceRect();
  if (!m_pJob)
  {
    if (m_pBuilder)
    {
      const CDV_VrimBuilderBounds b = m_pBuilder->GetBounds();
      out.x0 = b.minX;
      out.y0 = b.minY;
      out.x1 = b.maxX;
      out.y1 = b.maxY;
    }
    return;
  }
  CDV_Box2d box;
  bool have = false;
  if (m_pJob->m_bTile)
  {
    // A tile's job, of a colour or not, is placed by the room its tile takes in the cut area (the
    // tile with its overlap and the room around it), so that every tile lands on the machine
    // alike, as the mat shows it.
    CDV_Box2d cut;
    have = GetRunJobObjectsBounds(cut);
    int64_t rect[4];
    m_pJob->GetTileRoom(rect);
    box = CDV_Box2d{static_cast<double>(rect[0]), static_cast<double>(rect[1]), static_cast<double>(rect[2]),
                    static_cast<double>(rect[3])};
  }
  else if (m_pJob->IsColorJob() || !m_pJobList)
    have = GetRunJobObjectsBounds(box);
  else
    have = m_pJobList->GetJobsBounds(box);
  if (!have)
    return;
  if (m_pCutter)
  {
    out.x0 = m_pCutter->DocumentToDeviceX(box.minX);
    out.y0 = m_pCutter->DocumentToDeviceY(box.minY);
    out.x1 = m_pCutter->DocumentToDeviceX(box.maxX);
    out.y1 = m_pCutter->DocumentToDeviceY(box.maxY);
  }
}

namespace {

// The corner of the job rectangle that a cut mode places, by origin kind and orientation.
void OriginCorner(int kind, bool turned, const TDV_DeviceRect& r, double& x, double& y)
{
  switch (kind)
  {
    case 0: x = r.x0; y = turned ? r.y0 : r.y1; break;
    case 1: x = turned ? r.x1 : r.x0; y = r.y0; break;
    case 3: x = r.x1; y = turned ? r.y1 : r.y0; break;
    default: x = turned ? r.x0 : r.x1; y = r.y1; break;
  }
}

}  // namespace

int64_t CDV_VrimDevice::ComputeOrigin()
{
  m_nOriginX = m_nOriginY = 0;
  m_nMinX = m_nMaxX = m_nMinY = m_nMaxY = 0;
  TDV_DeviceRect r;
  GetJobBounds(r);
  CDV_VrimCutterSettings* settings = GetSettings();
  if (m_bUseRegMarks)
    AdjustRegMarksOrigin();
  else if (settings && m_pCutter)
  {
    const int kind = m_pCutter->GetOriginKind();
    const bool turned = m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical;
    if (settings->m_nCutMode == 1)
    {
      double cx = r.x0, cy = r.y0;
      if (kind >= 0 && kind <= 3 && m_pJob)
      {
        OriginCorner(kind, turned, r, cx, cy);
        m_pCutter->FlipOrigin(cx, cy);
      }
      if (kind == 3 && turned)
      {
        m_nOriginX = -static_cast<int64_t>(cx);
        m_nOriginY = -static_cast<int64_t>(cy);
      }
      else
      {
        m_nOriginX = -RoundDeviceUnits(cx);
        m_nOriginY = -RoundDeviceUnits(cy);
      }
    }
    else if (settings->m_nCutMode == 2)
    {
      double ax = r.x0, ay = r.y0, bx = r.x1, by = r.y1;
      m_pCutter->FlipOrigin(ax, ay);
      m_pCutter->FlipOrigin(bx, by);
      const double w = std::fabs(bx - ax);
      const double h = std::fabs(by - ay);
      double cx = 0, cy = 0;
      OriginCorner(kind >= 0 && kind <= 3 ? kind : 2, turned, r, cx, cy);
      m_pCutter->FlipOrigin(cx, cy);
      if (kind == 3)
      {
        cx = static_cast<double>(RoundDeviceUnits(cx));
        cy = static_cast<double>(RoundDeviceUnits(cy));
      }
      m_nOriginX = RoundDeviceUnits(-cx - w / 2.0);
      m_nOriginY = RoundDeviceUnits(-cy - h / 2.0);
    }
  }
  ComputeCopyLayout();
  if (settings)
  {
    m_nOriginX += settings->m_nOriginOffsetX;
    m_nOriginY += settings->m_nOriginOffsetY;
  }
  return 0;
}

int64_t CDV_VrimDevice::ComputeCopyLayout()
{
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  m_nCopyStepX = m_nCopyStepY = 0;
  m_nCopiesPerRow = m_nCopyRows = 1;
  if (!m_pJobList || !m_pCutter || !m_pJobList->m_bCopies)
    return 0;
  const double gapX = m_pCutter->DocumentToDeviceX(m_pJobList->m_dCopiesGapAlongWidth * kVrimDesignUnitsPerInch);
  const double gapY = m_pCutter->DocumentToDeviceY(m_pJobList->m_dCopiesGapAlongHeight * kVrimDesignUnitsPerInch);
  TDV_DeviceRect r;
  GetJobBounds(r);
  double ax = r.x0, ay = r.y0, bx = r.x1, by = r.y1;
  m_pCutter->FlipOrigin(ax, ay);
  m_pCutter->FlipOrigin(bx, by);
  m_nCopyStepX = static_cast<int64_t>(gapX + std::fabs(bx - ax));
  m_nCopyStepY = static_cast<int64_t>(gapY + std::fabs(by - ay));
  m_nCopiesPerRow = std::max<int64_t>(1, m_pJobList->m_nCopiesAlongWidth);
  m_nCopyRows = std::max<int64_t>(1, m_pJobList->m_nCopiesAlongHeight);
  if (m_pProgress && m_pBuilder)
    m_pProgress->SetProgressRange(0, m_nCopiesPerRow * m_nCopyRows * m_pBuilder->GetCommandCount());
  return 0;
}

void CDV_VrimDevice::MirrorCommands()
{
  if (m_pBuilder && m_pJobList)
    m_pBuilder->Mirror(m_pJobList->m_bMirrorX != 0, m_pJobList->m_bMirrorY != 0);
}

void CDV_VrimDevice::ApplyOffsets(int64_t& x, int64_t& y)
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  x += m_nOriginX + m_nCopyOffsetX + (settings ? settings->m_nHomeX : 0);
  y += m_nOriginY + m_nCopyOffsetY + (settings ? settings->m_nHomeY : 0);
}

void CDV_VrimDevice::ApplyOffsetsReal(double& x, double& y)
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  x += static_cast<double>(m_nOriginX + m_nCopyOffsetX + (settings ? settings->m_nHomeX : 0));
  y += static_cast<double>(m_nOriginY + m_nCopyOffsetY + (settings ? settings->m_nHomeY : 0));
  if (m_bUseRegMarks && m_bSegmented)
  {
    x += static_cast<double>(m_nSavedX);
    y += static_cast<double>(m_nSavedY);
  }
}

void CDV_VrimDevice::SleepMs(uint64_t milliseconds)
{
  SleepUnlessStopped(milliseconds);
}

void CDV_VrimDevice::StartTimer()
{
  m_nTimerStart = GetSleeper().NowMs();
}

double CDV_VrimDevice::ElapsedMs() const
{
  return static_cast<double>(GetSleeper().NowMs() - m_nTimerStart);
}

void CDV_VrimDevice::OpenDeviceLog(const char* fileName)
{
  if (!m_pLog)
    return;
  CDV_Path file;
  file.SetChildPath(fileName, GetDeviceLogFolder());
  m_pLog->SetLogFile(file);
  if (m_pPort)
    m_pPort->SetLog(m_pLog);
}

CDV_VrimCutter* CDV_VrimDevice::FindCurrentCutter() const
{
  if (CDV_VrimCutterList* list = GetCutterSelection(kVrimUserCutterList))
    if (list->m_pCurrent)
      return list->m_pCurrent;
  return m_pCutter;
}

bool CDV_VrimDevice::ReachesSerialLine()
{
  return m_pPort && m_pPort->ReachesSerialLine(m_pCutter);
}

TDV_ConnectionTestMotion CDV_VrimDevice::GetConnectionTestMotion()
{
  return {};
}

TDV_ConnectionTestMotion CDV_VrimDevice::TestMotion(EDV_ConnectionTestMotion kind, double first, double second) const
{
  CDV_VrimCutterSettings* settings = GetSettings();
  const double unitsX =
      settings && settings->m_nUnitsPerInchX > 0 ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
  const double unitsY =
      settings && settings->m_nUnitsPerInchY > 0 ? static_cast<double>(settings->m_nUnitsPerInchY) : unitsX;
  TDV_ConnectionTestMotion motion;
  motion.m_nKind = kind;
  motion.m_dInches = std::hypot(first / unitsX, second / unitsY);
  return motion;
}

CDV_VrimCutterSettings* CDV_VrimDevice::GetSettings() const
{
  return m_pCutter ? m_pCutter->GetCurrentSettings() : nullptr;
}

void CDV_VrimDevice::SetSettingsStage(int64_t stage)
{
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_nStage = stage;
}

bool CDV_VrimDevice::IsCancelled() const
{
  if (m_bRunFailed)
    return true;
  if (m_pProgress && m_pProgress->IsCancelled())
    return true;
  return const_cast<CDV_VrimDevice*>(this)->CheckLineLost();
}

void CDV_VrimDevice::FailRun(uint64_t code, const std::string& text)
{
  if (m_bRunFailed)
    return;
  m_bRunFailed = true;
  m_nLastError = code;
  m_strFailure = text;
  if (m_pLog)
    m_pLog->Printf("Run failed: %s", text.c_str());
}

void CDV_VrimDevice::FailNoAnswer(const std::string& asked, uint64_t waitedMs, const std::string& expected,
                                  const std::string& reply)
{
  if (m_bRunFailed || (m_pProgress && m_pProgress->IsCancelled()))
    return;
  // A line that went away is the reason the machine said nothing.
  if (CheckLineLost())
    return;
  if (!reply.empty())
  {
    FailRun(kVrimDeviceNoAnswer, FillLocalizedString(kVrimStringWrongAnswer, {asked, QuoteReply(reply), expected}));
    return;
  }
  const uint64_t seconds = (waitedMs + 999) / 1000;
  FailRun(kVrimDeviceNoAnswer, FillLocalizedString(kVrimStringNoAnswer, {asked, std::to_string(seconds), expected}));
}

bool CDV_VrimDevice::CheckAnswer(bool answered, const std::string& asked, uint64_t waitedMs,
                                 const std::string& expected, const std::string& reply)
{
  if (answered && !IsCancelled())
  {
    m_vStepsAnswered.push_back(asked);
    return true;
  }
  if (!answered)
    FailNoAnswer(asked, waitedMs, expected, reply);
  return false;
}

bool CDV_VrimDevice::RunConnectionTest(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  m_pProgress = progress;
  m_bRunFailed = false;
  m_strFailure.clear();
  m_nLastError = kVrimDeviceOk;
  m_vStepsAnswered.clear();
  bool result = false;
  {
    CDV_WorkStopScope stop(progress ? &progress->m_bCancelled : nullptr);
    result = TestConnection(document);
  }
  m_pProgress = nullptr;
  return result && !m_bRunFailed;
}

std::string QuoteReply(const std::string& reply, size_t limit)
{
  std::string text = "\"";
  for (size_t i = 0; i < reply.size() && i < limit; ++i)
  {
    const auto byte = static_cast<unsigned char>(reply[i]);
    if (byte == '\r')
      text += "\\r";
    else if (byte == '\n')
      text += "\\n";
    else if (byte == '"' || byte == '\\')
      text += std::string("\\") + static_cast<char>(byte);
    else if (byte >= 0x20 && byte < 0x7F)
      text += static_cast<char>(byte);
    else
    {
      static const char kHex[] = "0123456789ABCDEF";
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 0x0F];
    }
  }
  if (reply.size() > limit)
    text += "\u2026";
  return text + "\"";
}

namespace {

std::string ByteCount(uint64_t bytes)
{
  return std::to_string(bytes);
}

}  // namespace

bool CDV_VrimDevice::CheckLineLost()
{
  if (m_bRunFailed)
    return m_nLastError == kVrimDeviceLineLost;
  if (!m_pProgress || !m_pPort)
    return false;
  const TDV_PortReport& report = m_pPort->GetReport();
  if (!report.m_bConnectionLost)
    return false;
  // A line that goes once the user has cancelled is no news: the run was cancelled.
  if (m_pProgress->IsCancelled())
    return true;
  FailRun(kVrimDeviceLineLost, FillLocalizedString(kVrimStringLineLost, {TransportErrorText(report.m_nLostError),
                                                                         ByteCount(report.m_nBytesWritten)}));
  return true;
}

bool CDV_VrimDevice::DrainLine()
{
  if (m_bFormatAside)
    return false;
  if (!m_pPort || m_bRunFailed)
    return !m_bRunFailed;
  if (m_pPort->Drain())
  {
    // Over a line that tells nothing the drain says nothing: what it holds may still be on its
    // way, and a Cancel still sends the family's stop after it.
    if (LineTellsWhatLeft())
      m_pPort->NoteDelivered();
    return true;
  }
  if (IsWorkStopped())
    return true;  // cancelled: what is left does not matter any more
  if (!CheckLineLost())
    FailRun(kVrimDeviceLineLost,
            FillLocalizedString(kVrimStringLineStalled, {std::to_string(kVrimLineStallMs / 1000),
                                                         ByteCount(m_pPort->GetReport().m_nBytesWritten)}));
  return false;
}

bool CDV_VrimDevice::CheckLineAfterRun()
{
  if (m_bRunFailed)
    return false;
  if (!m_pPort || (m_pProgress && m_pProgress->IsCancelled()))
    return true;
  if (CheckLineLost())
    return false;
  const TDV_PortReport& report = m_pPort->GetReport();
  if (!report.m_bStalled)
    return true;
  FailRun(kVrimDeviceLineLost, FillLocalizedString(kVrimStringLineStalled, {std::to_string(kVrimLineStallMs / 1000),
                                                                            ByteCount(report.m_nBytesWritten)}));
  return false;
}

bool CDV_VrimDevice::RanOverSerialLine() const
{
  return m_pPort != nullptr && m_pPort->GetReport().m_bSerialLine;
}

bool CDV_VrimDevice::LineTellsWhatLeft() const
{
  return m_pPort == nullptr || m_pPort->GetReport().m_eOutputReport != EDV_OutputReport::Nothing;
}

void CDV_VrimDevice::WaitUntilUserDone()
{
  if (!m_pProgress || m_bFormatAside)
    return;
  // Everything was sent and has left: closing the window from now on stops nothing (over a line
  // that tells nothing it may still be on its way, and a Cancel still sends the stop after it).
  if (m_pPort && !IsCancelled() && LineTellsWhatLeft())
    m_pPort->NoteDelivered();
  // Over a line that tells nothing the job was only handed on: the words say that it may still be
  // arriving, and Cancel stays, since the machine may not have had the last of it.
  const bool told = LineTellsWhatLeft();
  m_pProgress->SetCanCancel(!told);
  m_pProgress->SetCanKeepConnectionAlive(true);
  m_pProgress->SetStatus(told ? kVrimStatusJobOnMachine : kVrimStatusJobHandedToLine);
  while (!m_pProgress->IsDone() && !IsCancelled())
  {
    SleepMs(500);
    if (m_pPort && m_pPort->CheckHungUp())
      CheckLineLost();
  }
}

bool CDV_VrimDevice::NoteWriteProgress(uint64_t written)
{
  const uint64_t now = GetSleeper().NowMs();
  if (written > 0 || m_nLastWriteProgressMs == 0)
  {
    m_nLastWriteProgressMs = now;
    return !IsCancelled();
  }
  if (CheckLineLost())
    return false;
  if (now - m_nLastWriteProgressMs < kVrimLineStallMs)
    return !IsCancelled();
  FailRun(kVrimDeviceLineLost,
          FillLocalizedString(kVrimStringLineStalled, {std::to_string(kVrimLineStallMs / 1000),
                                                       ByteCount(m_pPort ? m_pPort->GetReport().m_nBytesWritten : 0)}));
  return false;
}

void CDV_VrimDevice::SendHeader()
{
  m_nHeadX = 0;
  m_nHeadY = 0;
  BuildHeader();
  Flush();
  m_bHeaderSent = true;
}

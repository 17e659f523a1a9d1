#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"

#include <algorithm>
#include <cstdio>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutJobToolData.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "cutcommands/CDV_VrimGraphtecCommandBuilder.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/gpgl/CDV_GpglShared.h"
#include "transport/CDV_PrinterTransports.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Sleeper.h"

namespace {

constexpr char kEtx = '\x03';
// The wait after a status query (and before a read of an answer's rest).
constexpr uint64_t kStatusAnswerPauseMs = 300;
// Ends a prefixed-GPGL command block: ESC ".C10:".
const std::string kPrefixEnd("\x1b.C10:", 6);

}  // namespace

CDV_VrimDeviceGraphtec::CDV_VrimDeviceGraphtec()
{
  m_pPort = &m_Port;
  m_strCommandBuffer.reserve(1024);
}

CDV_VrimDeviceGraphtec::~CDV_VrimDeviceGraphtec()
{
  if (m_pFile)
    m_pFile->Abort();
  CDV_VrimDevice::Close();
  ClosePort();
  // The port object goes with this class; the base must not reach it afterwards.
  m_pPort = nullptr;
}

bool CDV_VrimDeviceGraphtec::Close()
{
  if (m_pFile)
  {
    m_pFile->Abort();
    m_pFile.reset();
  }
  CDV_VrimDevice::Close();
  ClosePort();
  return true;
}

bool CDV_VrimDeviceGraphtec::FindDevice()
{
  m_bPrefixedGpgl = false;
  if (!m_pPort || !m_pPort->FindDevice(m_pCutter))
    return false;
  CDV_VrimCutterSettings* settings = GetSettings();
  m_bPrefixedGpgl = settings && settings->m_nCommandLanguage == kVrimCommandLanguageGpgl;
  return true;
}

bool CDV_VrimDeviceGraphtec::WritePort(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (length == 0)
    return true;
  if (!m_pPort)
    return false;
  const bool ok = m_pPort->Write(data, length, written);
  written = std::min(written, length);
  return ok && written == length;
}

bool CDV_VrimDeviceGraphtec::ReadReply(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  return m_pPort && m_pPort->ReadReply(buffer, capacity, received);
}

bool CDV_VrimDeviceGraphtec::FlushCommands()
{
  bool ok = true;
  uint64_t written = 0;
  if (m_pFile)
    ok = m_strCommandBuffer.empty() || m_pFile->Write(m_strCommandBuffer.data(), m_strCommandBuffer.size());
  else
    ok = WritePort(m_strCommandBuffer.data(), m_strCommandBuffer.size(), written);
  // A write to the machine that Cancel stopped on its way keeps what did not leave: the command
  // the machine is in is finished from it (GetUnsentText).
  if (!m_pFile && !ok && IsWorkStopped() && written < m_strCommandBuffer.size())
    m_strCommandBuffer.erase(0, static_cast<size_t>(written));
  else
    m_strCommandBuffer.clear();
  if (!ok)
  {
    m_bWriteFailed = true;
    m_nLastError = kVrimDeviceNotFound;
    if (m_pLog)
      m_pLog->Printf("Write Failed");
  }
  return ok;
}

int32_t CDV_VrimDeviceGraphtec::Dialect() const
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings && settings->m_nCommandLanguage == kVrimCommandLanguageHpgl)
    return kVrimGraphtecHpgl;
  return m_bPrefixedGpgl ? kVrimGraphtecPrefixedGpgl : kVrimGraphtecClassicGpgl;
}

int64_t CDV_VrimDeviceGraphtec::Step() const
{
  CDV_VrimCutterSettings* settings = GetSettings();
  return settings ? settings->m_nUnitsPerInchX : 508;
}

bool CDV_VrimDeviceGraphtec::Jog(uint8_t direction)
{
  const char jog[3] = {'\x1b', '\0', static_cast<char>(direction)};
  uint64_t written = 0;
  bool ok = WritePort(jog, 3, written);
  ok = WritePort("\x1b\x05", 2, written) && ok;
  ok = WritePort("FG\x03", 3, written) && ok;
  if (direction != 0)
    ++m_nJogCount;
  return ok;
}

bool CDV_VrimDeviceGraphtec::StopMoving()
{
  return Jog(0);
}

void CDV_VrimDeviceGraphtec::JogYPlus(int64_t)
{
  AppendEtx("L0");
  AppendEtx("M500,0");
  FlushCommands();
}

void CDV_VrimDeviceGraphtec::JogYMinus(int64_t)
{
  Jog(4);
}

bool CDV_VrimDeviceGraphtec::TestCut()
{
  if (!m_bPortOpen)
    return false;
  uint64_t written = 0;
  const std::string speed = GpglOne("!%lld,0", m_nSpeed) + kEtx;
  const std::string force = GpglOne("FX%lld,0", m_nForce) + kEtx;
  WritePort(speed.data(), speed.size(), written);
  WritePort(force.data(), force.size(), written);
  WritePort("FH\x03", 3, written);
  return false;
}

void CDV_VrimDeviceGraphtec::ComputeMatAndMarks(CDV_VrimRegMarksBase* marks)
{
  double height = 0.0, width = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&height, &width);
  const double s = static_cast<double>(Step());
  m_nMatHeight = static_cast<int64_t>(height * s);
  m_nMatWidth = static_cast<int64_t>(width * s);
  if (!marks)
    return;
  // The mark set keeps one margin for its four sides.
  const double margin = marks->GetMargin();
  m_nMarkAreaWidth = std::max(static_cast<int64_t>((height - 2 * margin) * s), kGraphtecMinMarkArea);
  m_nMarkAreaHeight = std::max(static_cast<int64_t>((width - 2 * margin) * s), kGraphtecMinMarkArea);
}

bool CDV_VrimDeviceGraphtec::TakeMatAndMarks()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!marks)
  {
    m_nLastError = kVrimDeviceNothingToCut;
    return false;
  }
  ComputeMatAndMarks(marks);
  return true;
}

bool CDV_VrimDeviceGraphtec::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  if (m_bPortOpen)
    return true;
  m_pDocument = document;
  m_pProgress = progress;
  m_nLastError = kVrimDeviceOk;
  if (!TakeMatAndMarks())
    return false;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (CDV_VrimCutterSettingsToolData* tool = settings->GetTool(0))
  {
    m_nSpeed = tool->m_nSpeed;
    m_nForce = tool->m_nPressure;
  }
  if (FindDevice() && OpenPort(settings->m_SerialLine))
    return true;
  m_nLastError = kVrimDeviceNotFound;
  return false;
}

void CDV_VrimDeviceGraphtec::AdjustRegMarksOrigin()
{
  double height = 0.0, width = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&height, &width);
  const double s = static_cast<double>(Step());
  TDV_DeviceRect bounds;
  GetJobBounds(bounds);
  double x = 0.0, y = 0.0;
  if (m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical)
  {
    x = -(height * s - bounds.x1);
    y = -(width * s - bounds.y1);
  }
  else
  {
    x = -bounds.y0;
    y = -(width * s - bounds.x1);
  }
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  const int64_t inset = marks ? static_cast<int64_t>(marks->GetOffset() * s) : 0;
  m_nOriginX = static_cast<int64_t>(x) + inset;
  m_nOriginY = static_cast<int64_t>(y) + inset;
}

CDV_VrimGraphtecCommandBuilder* CDV_VrimDeviceGraphtec::EnsureBuilder()
{
  if (!m_pBuilder)
    m_pBuilder = new CDV_VrimGraphtecCommandBuilder(GetSettings());
  return dynamic_cast<CDV_VrimGraphtecCommandBuilder*>(m_pBuilder);
}

bool CDV_VrimDeviceGraphtec::FirstToolIsPen() const
{
  CDV_VrimCutterSettingsToolData* first =
      m_pBuilder ? CDV_VrimCutJobToolData::RecordOf(m_pBuilder->GetFirstToolData()) : nullptr;
  return m_pDocument && first && first->m_nKind == kVrimToolDraw;
}

void CDV_VrimDeviceGraphtec::AppendClassicTrailer()
{
  AppendCommand(std::string(1, kEtx));
  AppendEtx("&1,1,1");
  AppendEtx("TB50,0");
  AppendEtx("FO0.H");
  AppendCommand(std::string(1, kEtx));
}

bool CDV_VrimDeviceGraphtec::MachineOffsets(const CDV_VrimCutterSettings* settings) const
{
  return m_bMachineOffset || (settings && settings->m_bNoFc18);
}

bool CDV_VrimDeviceGraphtec::BeginJob()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  const bool speedAndForce = settings && settings->m_bUseSoftwareSpeed;
  switch (Dialect())
  {
    case kVrimGraphtecHpgl:
      AppendCommand("IN;LT;SP1;");
      FlushCommands();
      if (FirstToolIsPen())
        AppendCommand("FC0;");
      else if (!MachineOffsets(settings))
        AppendCommand("FC18;");
      FlushCommands();
      if (speedAndForce)
      {
        AppendCommand(GpglPair("VS%lld;FS%lld;PA;", m_nSpeed, m_nForce));
        FlushCommands();
      }
      break;
    case kVrimGraphtecPrefixedGpgl:
      if (speedAndForce)
      {
        AppendEtx(GpglOne("TC1,%lld", m_nSpeed * 10));
        AppendEtx("TC29,0");
        AppendEtx(GpglOne("TC3,%lld", m_nForce));
      }
      AppendCommand("&100,100,100,^0,0,\\0,0,");
      FlushCommands();
      break;
    default:
    {
      m_strCommandBuffer.assign(1, kEtx);
      if (FirstToolIsPen())
        AppendEtx("FC0");
      else if (!MachineOffsets(settings))
        AppendEtx("FC18");
      AppendEtx("TB99");
      AppendEtx("FM1");
      AppendEtx("TB50,0");
      AppendEtx(GpglOne("FO%lld", m_nMatWidth));
      AppendEtx("&100,100,100");
      if (m_bUseMarks)
      {
        AppendEtx("\\0,0");
        AppendEtx(GpglPair("Z%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth));
      }
      else if (settings && settings->m_bCutAreaIsWholeMat)
      {
        AppendEtx("\\0,0");
        AppendEtx(GpglPair("Z%lld,%lld", m_nMatWidth, m_nMatHeight));
      }
      else
      {
        const int64_t margin = static_cast<int64_t>(static_cast<double>(m_nMatHeight) - 0.4 * static_cast<double>(Step()));
        AppendEtx("\\29,29");
        AppendEtx(GpglPair("Z%lld,%lld", m_nMatWidth - 31, std::min(m_nMatHeight - 31, margin)));
      }
      AppendEtx(GpglOne("FX%lld,0", m_nForce));
      AppendEtx(GpglOne("!%lld,0", m_nSpeed));
      AppendEtx("L0");
      break;
    }
  }
  return true;
}

void CDV_VrimDeviceGraphtec::FinishJob()
{
  switch (Dialect())
  {
    case kVrimGraphtecHpgl:
      break;
    case kVrimGraphtecPrefixedGpgl:
    {
      AppendCommand(kPrefixEnd);
      AppendEtx("L0");
      CDV_VrimCutterSettings* settings = GetSettings();
      const int32_t action = settings ? settings->m_nAfterCut : 0;
      if (action == 1)
        AppendEtx("M0,0");
      else if (action == 2)
      {
        const int64_t advance = static_cast<int64_t>(settings->ToDeviceY(0, settings->m_dAfterCutAdvance));
        AppendEtx(GpglOne("M%lld,0", m_nHighB + advance));
      }
      break;
    }
    default:
      AppendClassicTrailer();
      break;
  }
}

std::string CDV_VrimDeviceGraphtec::GetStopText()
{
  // Formatted aside: the text not yet handed to the port stays as it was.
  const std::string unsent = m_strCommandBuffer;
  m_strCommandBuffer.clear();
  FinishJob();
  std::string stop;
  stop.swap(m_strCommandBuffer);
  m_strCommandBuffer = unsent;
  return stop;
}

void CDV_VrimDeviceGraphtec::Track(int64_t a, int64_t b)
{
  m_nLowA = std::min(m_nLowA, a);
  m_nHighA = std::max(m_nHighA, a);
  m_nLowB = std::min(m_nLowB, b);
  m_nHighB = std::max(m_nHighB, b);
}

void CDV_VrimDeviceGraphtec::MoveTo(int64_t a, int64_t b)
{
  a += m_nOriginX + m_nCopyOffsetX;
  b += m_nOriginY + m_nCopyOffsetY;
  switch (Dialect())
  {
    case kVrimGraphtecHpgl:
      AppendCommand(GpglPair("PU%lld,%lld;", b, a));
      FlushCommands();
      break;
    case kVrimGraphtecPrefixedGpgl:
      AppendEtx(GpglPair("M%lld,%lld", b, a));
      break;
    default:
      AppendEtx("L0");
      AppendEtx(GpglPair("M%lld,%lld", b, a));
      break;
  }
  Track(a, b);
  m_nDrawCount = 0;
}

void CDV_VrimDeviceGraphtec::DrawTo(int64_t a, int64_t b)
{
  a += m_nOriginX + m_nCopyOffsetX;
  b += m_nOriginY + m_nCopyOffsetY;
  switch (Dialect())
  {
    case kVrimGraphtecHpgl:
      AppendCommand(GpglPair("PD%lld,%lld;", b, a));
      FlushCommands();
      break;
    case kVrimGraphtecPrefixedGpgl:
      AppendEtx(GpglPair("D%lld,%lld", b, a));
      break;
    default:
      AppendCommand(GpglPair(m_nDrawCount == 0 ? "D%lld,%lld" : ",%lld,%lld", b, a));
      break;
  }
  Track(a, b);
  ++m_nDrawCount;
}

void CDV_VrimDeviceGraphtec::BuildCommands(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  CDV_VrimGraphtecCommandBuilder* builder = EnsureBuilder();
  if (!builder)
    return;
  builder->Begin();
  m_nPathsBuilt = GpglEmitJobs(m_pJob, document, m_pCutter, builder);
  MirrorCommands();
  ComputeOrigin();
  if (progress)
    progress->SetProgressRange(0, m_nCopyRows * m_nCopiesPerRow * builder->GetCommandCount());
}

bool CDV_VrimDeviceGraphtec::SendCommands(CDV_VrimProgress* progress)
{
  m_bWriteFailed = false;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  BeginJob();
  if (m_bWriteFailed)
    return false;
  auto* builder = dynamic_cast<CDV_VrimGraphtecCommandBuilder*>(m_pBuilder);
  const size_t count = builder ? builder->m_List.GetCount() : 0;
  const EGpglCopyWalk walk = GpglWalkCopies(
      {m_nCopyRows, m_nCopiesPerRow, m_nCopyOffsetX, m_nCopyOffsetY, m_nCopyStepX, m_nCopyStepY}, count, progress,
      [this] { return IsCancelled(); },
      [this, builder](size_t i)
      {
        const CDV_VrimGraphtecCommand* record = builder->m_List.m_vRecords[i];
        switch (record->Kind())
        {
          case kVrimGraphtecMove:
          {
            const auto* move = static_cast<const CDV_VrimGraphtecCommandMove*>(record);
            MoveTo(static_cast<int64_t>(move->m_dX), static_cast<int64_t>(move->m_dY));
            break;
          }
          case kVrimGraphtecCutLine:
          {
            const auto* line = static_cast<const CDV_VrimGraphtecCommandCutLine*>(record);
            DrawTo(static_cast<int64_t>(line->m_dX1), static_cast<int64_t>(line->m_dY1));
            break;
          }
          case kVrimGraphtecCutCurve:
          {
            const auto* curve = static_cast<const CDV_VrimGraphtecCommandCutCurve*>(record);
            for (const CDV_Point& p : curve->m_vFlattened)
              DrawTo(static_cast<int64_t>(p.x), static_cast<int64_t>(p.y));
            break;
          }
          default:
            break;
        }
      },
      [this] { return m_bWriteFailed; });
  if (walk == EGpglCopyWalk::kCancelled)
  {
    m_nLastError = kVrimDeviceCancelled;
    return true;
  }
  if (walk == EGpglCopyWalk::kWriteFailed)
    return false;
  m_nOriginX = m_nOriginY = 0;
  FinishJob();
  FlushCommands();
  SleepMs(1000);
  return !m_bWriteFailed;
}

bool CDV_VrimDeviceGraphtec::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  OpenDeviceLog("VRIM_Graphtec.txt");
  if (!CDV_VrimDevice::SendJob(run, progress))
    return false;
  if (!TakeMatAndMarks())
    return false;
  CDV_VrimCutterSettings* settings = GetSettings();
  m_bUseMarks = settings->GetRegMarkMode() != 0;
  m_nLowA = m_nHighA = m_nLowB = m_nHighB = 0;
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  if (m_pOutputFile)
  {
    CDV_Path location(*m_pOutputFile);
    location.SetExtension("plt");
    m_pFile = std::make_unique<CDV_FileReplacement>();
    if (!m_pFile->Begin(location.GetPathString()))
    {
      m_pFile.reset();
      if (m_pLog)
        m_pLog->Printf("Open File Failed");
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
    // Plotter files always speak the classic dialect: the machine is not asked.
    m_bPrefixedGpgl = false;
  }
  PrepareSend();
  if (!m_pFile && !m_bPortOpen && !FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  delete m_pBuilder;
  m_pBuilder = nullptr;
  BuildCommands(m_pDocument, progress);
  // A run whose build holds no path would send the machine its header and trailer alone.
  if (!GpglRunHasPaths(*this, m_pFile))
    return false;
  if (CDV_VrimCutterSettingsToolData* first =
          m_pBuilder ? CDV_VrimCutJobToolData::RecordOf(m_pBuilder->GetFirstToolData()) : nullptr)
  {
    m_nSpeed = first->m_nSpeed;
    m_nForce = first->m_nPressure;
  }
  if (!m_pFile && !m_bPortOpen && !OpenPort(settings->m_SerialLine))
  {
    if (m_pLog)
      m_pLog->Printf("Open Device Failed");
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  if (progress)
  {
    // The transfer stops at the next command once Cancel is pressed: Cancel stays live.
    progress->SetStatus(kVrimStatusTransferStarts);
    progress->SetCanCancel(true);
    progress->SetCanPause(false);
  }
  SleepMs(1000);
  if (m_pFile && m_bUseMarks)
    SearchMarks(static_cast<CDV_VrimDocument*>(nullptr));
  bool sent = SendCommands(progress);
  if (m_pFile)
  {
    sent = sent && m_nLastError != kVrimDeviceCancelled && m_pFile->Commit(true);
    if (!sent)
      m_pFile->Abort();
    m_pFile.reset();
  }
  ClosePort();
  return sent;
}

bool CDV_VrimDeviceGraphtec::SearchMarks(CDV_VrimDocument* document)
{
  m_strCommandBuffer.clear();
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!marks)
    return false;
  const double s = static_cast<double>(Step());
  const int64_t size = static_cast<int64_t>(marks->GetSize() / 25.4 * s);
  const int64_t thickness = static_cast<int64_t>(marks->GetThickness() / 25.4 * s);
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  int64_t first = static_cast<int64_t>((right - left) * s);
  int64_t second = static_cast<int64_t>((bottom - top) * s);
  if (document && document->m_nOrientation == kVrimOrientationVertical)
    std::swap(first, second);
  const int32_t dialect = Dialect();
  if (dialect == kVrimGraphtecClassicGpgl)
    return true;
  const bool hpgl = dialect == kVrimGraphtecHpgl;
  const auto add = [&](const std::string& text) { hpgl ? AppendCommand(text + ';') : AppendEtx(text); };
  if (!hpgl)
    AppendCommand(kPrefixEnd);
  add("TB99");
  add("TB57,1,1");
  add("TB59,0,0");
  add("TB50,0");
  add(GpglOne("TB51,%lld", size));
  add("TB52,2");
  add(GpglOne("TB53,%lld", thickness));
  add("TB54,0,0");
  add("TB55,1");
  add(GpglPair(hpgl ? "TB24,%lld,%lld" : "TB124,%lld,%lld", first, second));
  add("TB99");
  const bool ok = FlushCommands();
  if (hpgl)
    return ok;
  return ok && WaitForMarkResult();
}

bool CDV_VrimDeviceGraphtec::NextStatusAnswer(const char* query, uint64_t length, char* answer, uint64_t capacity,
                                              uint64_t& received)
{
  received = 0;
  uint64_t written = 0;
  if (!WritePort(query, length, written))
    return false;
  SleepMs(kStatusAnswerPauseMs);
  return ReadReply(answer, capacity, received);
}

bool CDV_VrimDeviceGraphtec::WaitForMarkResult()
{
  static const char kQ1[] = "\x1b.C1:";
  static const char kQ2[] = "\x1b.C11:";
  bool found = false, busySeen = false, askFirst = true;
  bool inAnswer = false;
  int zeros = 0, twos = 0, eights = 0;
  int silent = 0;
  // Bytes of an answer came without its ETX: the rest is read before the machine is asked again.
  bool midAnswer = false;
  while (true)
  {
    if (IsCancelled())
    {
      m_nLastError = kVrimDeviceCancelled;
      return false;
    }
    char answer[16];
    uint64_t received = 0;
    const char* query = askFirst ? kQ1 : kQ2;
    if (midAnswer)
    {
      SleepMs(kStatusAnswerPauseMs);
      if (!ReadReply(answer, sizeof answer, received))
        return false;
    }
    else if (!NextStatusAnswer(query, askFirst ? 5 : 6, answer, sizeof answer, received))
      return false;
    received = std::min<uint64_t>(received, sizeof answer);
    if (received == 0)
    {
      // The machine sent nothing: give up after about ten seconds of silence.
      if (++silent >= kGraphtecMarkWaitPasses)
        return false;
      continue;
    }
    silent = 0;
    midAnswer = true;
    for (uint64_t i = 0; i < received; ++i)
    {
      const char c = answer[i];
      if (c == ' ')
      {
        inAnswer = true;
        zeros = twos = eights = 0;
      }
      else if (c == '0')
        ++zeros;
      else if (c == '2')
        ++twos;
      else if (c == '8')
        ++eights;
      else if (c == kEtx)
      {
        // One answer a query: what follows it answers the next.
        midAnswer = false;
        if (m_pPort)
          m_pPort->KeepReply(answer + i + 1, received - i - 1);
        if (!inAnswer)
          break;
        inAnswer = false;
        if (askFirst)
        {
          if (zeros > 0 && busySeen)
            return found;
          if (eights > 0)
            busySeen = true;
        }
        else if (twos > 0)
          found = true;
        askFirst = found ? true : !askFirst;
        break;
      }
    }
  }
}

TDV_ConnectionTestMotion CDV_VrimDeviceGraphtec::GetConnectionTestMotion()
{
  // "M2032,0" (or "PU2032,0;") and back, at the sub-model's step.
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 2032, 0);
}

bool CDV_VrimDeviceGraphtec::TestConnection(CDV_VrimDocument* document)
{
  m_pDocument = document;
  if (!m_pCutter)
    m_pCutter = FindCurrentCutter();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pCutter || !settings)
    return false;
  if (!FindDevice() || !OpenPort(settings->m_SerialLine))
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  m_pPrinterTransport = m_pPort ? m_pPort->GetPrinterQueueTransport() : nullptr;
  m_bWriteFailed = false;
  BeginJob();
  switch (Dialect())
  {
    case kVrimGraphtecHpgl:
      AppendCommand("PU2032,0;PU0,0;");
      break;
    case kVrimGraphtecPrefixedGpgl:
      AppendEtx("M2032,0");
      AppendEtx("M0,0");
      AppendCommand(kPrefixEnd);
      AppendEtx("L0");
      break;
    default:
      AppendEtx("L0");
      AppendEtx("M2032,0");
      AppendEtx("M0,0");
      AppendClassicTrailer();
      break;
  }
  FlushCommands();
  SubmitOutput();
  SleepMs(1000);
  Close();
  return !m_bWriteFailed;
}

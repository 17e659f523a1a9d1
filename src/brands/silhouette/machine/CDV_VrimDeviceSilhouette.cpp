/*
 * Turns a cut job into Silhouette text commands and sends them to a machine port or a saved file.
 * SendJob directs the run: it measures the mat and marks, builds the command records, opens the
 * output, then SendCommands writes header, records and trailer. Text gathers in m_strCommandBuffer
 * until FlushCommands passes it to WritePacketed, which picks file or port by whether m_pFile is
 * set. The waiting methods poll with a two-byte status query and read answers that end with ETX,
 * handing extra bytes back to the port for the next read. Speed, force, mat size and offsets must
 * be set before BeginJob, MoveTo or DrawTo, which read them as members.
 */
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"

#include <algorithm>
#include <cstdio>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutJobToolData.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "brands/silhouette/machine/CDV_VrimSilhouetteCommands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/gpgl/CDV_GpglShared.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "transport/CDV_PrinterTransports.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Sleeper.h"

namespace {

// Ends a command on the way out and an answer on the way in, so both the writing and the reading
// methods rely on it.
constexpr char kSilhouetteEtx = '\x03';

}  // namespace

CDV_VrimDeviceSilhouette::CDV_VrimDeviceSilhouette()
{
  m_pPort = &m_Port;
  // WritePacketed sends port data in pieces of this many bytes, and MoveTo uses the same number as
  // the level above which it may flush.
  m_nPacketSize = 300;
  m_strCommandBuffer.reserve(1024);
}

// During destruction a call to ClosePort reaches this class's version, not an override further
// down, so a derived class has to release its own resources itself.
CDV_VrimDeviceSilhouette::~CDV_VrimDeviceSilhouette()
{
  CDV_VrimDevice::Close();
  ClosePort();
  // The port object goes with this class; the base must not reach it afterwards.
  m_pPort = nullptr;
}

bool CDV_VrimDeviceSilhouette::Close()
{
  CDV_VrimDevice::Close();
  ClosePort();
  return true;
}

// Takes ownership of the port and makes it the current one in place of the built-in m_Port. A port
// given earlier is destroyed here, so no other pointer to it may still be in use. With a null
// port, FindDevice, ReadReply and port writes answer false.
void CDV_VrimDeviceSilhouette::UsePortObject(std::unique_ptr<CDV_VrimUsb_Base> port)
{
  m_pOwnPort = std::move(port);
  m_pPort = m_pOwnPort.get();
}

bool CDV_VrimDeviceSilhouette::ClosePort()
{
  // A file still open here belongs to a run that did not finish: it is dropped.
  if (m_pFile)
    m_pFile->Abort();
  m_pFile.reset();
  // The chosen location is forgotten after a save-to-file run only, so a later run has to be given
  // a new one.
  if (m_RunStyle.m_bSaveToFile)
    m_pOutputFile.reset();
  return CDV_VrimDevice::ClosePort();
}

// Needs m_pOutputFile to be set, which SendJob checks first. Once this succeeds, m_pFile is set
// and WritePacketed sends everything to the file instead of the port. On failure m_pFile is reset,
// so that switch does not stay on.
bool CDV_VrimDeviceSilhouette::OpenOutputFile()
{
  CDV_Path location(*m_pOutputFile);
  location.SetExtension("plt");
  m_pFile = std::make_unique<CDV_FileReplacement>();
  if (m_pFile->Begin(location.GetPathString()))
    return true;
  m_pFile.reset();
  if (m_pLog)
    m_pLog->Printf("Open File Failed");
  m_nLastError = kVrimDeviceNotFound;
  return false;
}

bool CDV_VrimDeviceSilhouette::FindDevice()
{
  return m_pPort && m_pPort->FindDevice(m_pCutter);
}

// Answers true when the whole block went out; `written` tells how far it got. A file takes the
// block in one write. A port gets full packets and then the tail: 700 bytes with a packet of 300
// go as 300, 300 and 100. An empty block succeeds without touching file or port.
bool CDV_VrimDeviceSilhouette::WritePacketed(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (length == 0)
    return true;
  if (m_pFile)
  {
    if (!m_pFile->Write(data, length))
      return false;
    written = length;
    return true;
  }
  if (!m_pPort)
    return false;
  const char* bytes = static_cast<const char*>(data);
  const uint64_t packet = static_cast<uint64_t>(m_nPacketSize);
  if (length < packet)
  {
    uint64_t went = 0;
    const bool ok = m_pPort->Write(bytes, length, went);
    written = std::min(went, length);
    return ok && written == length;
  }
  // Allows six short or failed packet writes in one call: the count falls from 5 to -1, and the
  // seventh gives up. After a short write the next packet starts at the first byte that did not
  // go, so nothing is skipped or sent twice.
  int budget = 5;
  uint64_t remaining = length;
  while (remaining >= packet)
  {
    uint64_t went = 0;
    if (!m_pPort->Write(bytes + written, packet, went))
      went = 0;
    // The port's count is limited to what was asked for, otherwise the unsigned `remaining` could
    // wrap below zero.
    went = std::min(went, packet);
    if (went < packet)
    {
      if (budget < 0)
        return false;
      --budget;
    }
    written += went;
    remaining -= went;
    SleepMs(20);
  }
  if (remaining == 0)
    return true;
  // The tail is shorter than a packet and gets one attempt; a short write here fails the call.
  uint64_t went = 0;
  const bool ok = m_pPort->Write(bytes + written, remaining, went);
  went = std::min(went, remaining);
  written += went;
  return ok && went == remaining;
}

bool CDV_VrimDeviceSilhouette::ReadReply(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  return m_pPort && m_pPort->ReadReply(buffer, capacity, received);
}

// Finishes an answer whose deciding byte is already known. The search for ETX starts at `from`;
// bytes after it go back to the port for the next reader, and when no ETX has come yet the rest of
// the answer is read away. Without this, the late ETX would be taken as part of the next answer.
bool CDV_VrimDeviceSilhouette::EndAnswer(const char* bytes, uint64_t received, uint64_t from)
{
  const char* end = bytes + received;
  const char* etx = std::find(bytes + std::min(from, received), end, kSilhouetteEtx);
  if (etx != end)
  {
    if (m_pPort)
      m_pPort->KeepReply(etx + 1, static_cast<uint64_t>(end - etx - 1));
    return true;
  }
  CDV_VrimReplyReader rest(*this, 32);
  return rest.ReadComplete(kSilhouetteEtx, kVrimReplyPollMs, kVrimReplyGapMs);
}

void CDV_VrimDeviceSilhouette::AppendCommand(const std::string& text)
{
  m_strCommandBuffer += text;
}

// Sends the gathered text and empties the buffer whether or not the write worked, so failed text
// is not sent again. MoveTo does not look at the result; m_bWriteFailed carries the failure to the
// copy walk in SendCommands and to its final answer.
bool CDV_VrimDeviceSilhouette::FlushCommands()
{
  uint64_t written = 0;
  const bool ok = WritePacketed(m_strCommandBuffer.data(), m_strCommandBuffer.size(), written);
  m_strCommandBuffer.clear();
  if (!ok)
  {
    m_bWriteFailed = true;
    m_nLastError = kSilhouetteWriteFailed;
    if (m_pLog)
      m_pLog->Printf("Write Failed");
  }
  return ok;
}

bool CDV_VrimDeviceSilhouette::Jog(uint8_t direction)
{
  // The second byte is a NUL, so the length has to be passed explicitly; a string function would
  // stop after the first byte.
  const char jog[3] = {'\x1b', '\0', static_cast<char>(direction)};
  uint64_t written = 0;
  bool ok = WritePacketed(jog, 3, written);
  ok = SendStatusQuery() && ok;
  ok = WritePacketed("FG\x03", 3, written) && ok;
  // Direction 0 is the stop that StopMoving sends, so it does not count as a jog.
  if (direction != 0)
    ++m_nJogCount;
  return true;
}

bool CDV_VrimDeviceSilhouette::StopMoving()
{
  return Jog(0);
}

// The query goes out directly, without ETX and without passing through m_strCommandBuffer. It can
// therefore overtake commands still gathered there; flush first when the order matters.
bool CDV_VrimDeviceSilhouette::SendStatusQuery()
{
  uint64_t written = 0;
  return WritePacketed("\x1b\x05", 2, written);
}

// Restarts the silence clock that ReadAnswer checks. Call it before a polling loop: with a time
// left from an earlier wait, the first empty read could already count as too long a silence.
void CDV_VrimDeviceSilhouette::BeginWait()
{
  m_nLastAnswerMs = GetSleeper().NowMs();
}

// One polling step. True with `received` at 0 means nothing has come yet and the caller should go
// on; false means the run was cancelled or the machine stayed silent for kSilhouetteSilenceMs. A
// failed read counts as silence, and any received byte restarts the clock, so a machine that keeps
// answering is waited for without a time limit.
bool CDV_VrimDeviceSilhouette::ReadAnswer(char* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (IsCancelled())
  {
    m_nLastError = kVrimDeviceCancelled;
    return false;
  }
  const bool ok = ReadReply(buffer, capacity, received);
  if (!ok)
    received = 0;
  if (received > 0)
  {
    m_nLastAnswerMs = GetSleeper().NowMs();
    return true;
  }
  if (GetSleeper().NowMs() - m_nLastAnswerMs >= kSilhouetteSilenceMs)
  {
    if (m_pLog)
      m_pLog->Printf("No answer from the machine");
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  SleepMs(10);
  return true;
}

// Asks again on each pass until a '0' arrives. Other answers do not end the wait; cancelling, a
// failed query write or silence does.
bool CDV_VrimDeviceSilhouette::WaitUntilReady()
{
  BeginWait();
  for (;;)
  {
    if (!SendStatusQuery())
      return false;
    char answer[2];
    uint64_t received = 0;
    if (!ReadAnswer(answer, sizeof answer, received))
      return false;
    for (uint64_t i = 0; i < received; ++i)
      if (answer[i] == '0')
      {
        EndAnswer(answer, received, i);
        return true;
      }
  }
}

// Waits for the answer that holds a space, which is the mark result; answers without one are plain
// status, and the machine is asked again. The result is a success when it also holds a '0' and has
// at least three bytes with its ETX: " 0" plus ETX succeeds, " 1" plus ETX fails. The bytes of an
// answer may arrive over several reads, so the counters live outside the loop.
bool CDV_VrimDeviceSilhouette::WaitForMarkResult(int64_t flags)
{
  (void)flags;
  BeginWait();
  bool spaceSeen = false;
  int zeros = 0;
  uint64_t length = 0;  // the bytes of the answer so far, its ETX included
  bool midAnswer = false;
  for (;;)
  {
    char answer[32];
    uint64_t received = 0;
    // An answer that came in part is read on before the machine is asked again.
    if (!NextMarkAnswer(!spaceSeen && !midAnswer, answer, sizeof answer, received))
      return false;
    for (uint64_t i = 0; i < received; ++i)
    {
      ++length;
      if (answer[i] == '0')
        ++zeros;
      else if (answer[i] == ' ')
        spaceSeen = true;
      else if (answer[i] == kSilhouetteEtx)
      {
        const uint64_t answerLength = length;
        length = 0;
        midAnswer = false;
        // One answer a pass: what follows it is read by the next.
        if (m_pPort)
          m_pPort->KeepReply(answer + i + 1, received - i - 1);
        if (spaceSeen)
          return zeros > 0 && answerLength >= 3;
        zeros = 0;
        // Clears the count so that the check after the loop does not set midAnswer again; that
        // would hold back the next query and leave both sides waiting.
        received = 0;
        break;
      }
    }
    if (received > 0)
      midAnswer = true;
  }
}

// Empties the buffer in up to seven writes, dropping what went after each one, then waits for an
// answer with a '0' in it. Unlike FlushCommands, it keeps the unsent rest for another attempt and
// gives up only when text is left after the seventh.
bool CDV_VrimDeviceSilhouette::FlushAndWaitIdle()
{
  int writes = 0;
  while (!m_strCommandBuffer.empty())
  {
    uint64_t written = 0;
    WritePacketed(m_strCommandBuffer.data(), m_strCommandBuffer.size(), written);
    m_strCommandBuffer.erase(0, written);
    SleepMs(100);
    if (++writes >= 7 && !m_strCommandBuffer.empty())
    {
      m_strCommandBuffer.clear();
      m_bWriteFailed = true;
      m_nLastError = kSilhouetteWriteFailed;
      return false;
    }
  }
  BeginWait();
  int zeros = 0;
  // A new query goes out only after the previous answer has ended. An empty or partial read leaves
  // this false, so one query is not followed by another while its answer is still on the way.
  bool query = true;
  for (;;)
  {
    if (query)
    {
      SleepMs(300);
      if (!SendStatusQuery())
        return false;
      query = false;
    }
    char answer[32];
    uint64_t received = 0;
    if (!ReadAnswer(answer, sizeof answer, received))
      return false;
    for (uint64_t i = 0; i < received && !query; ++i)
    {
      if (answer[i] == '0')
        ++zeros;
      else if (answer[i] == kSilhouetteEtx)
      {
        // One answer a query: what follows it answers the next.
        if (m_pPort)
          m_pPort->KeepReply(answer + i + 1, received - i - 1);
        if (zeros > 0)
          return true;
        zeros = 0;
        query = true;
      }
    }
  }
}

// A single check without a waiting loop. The answer has to be exactly '0' and ETX; WaitUntilReady
// is looser and accepts a '0' anywhere in what it reads.
bool CDV_VrimDeviceSilhouette::IsReady()
{
  if (!SendStatusQuery())
    return false;
  // One answer: the first read's bytes and, when they hold no ETX, the rest of the answer.
  char first[32];
  uint64_t received = 0;
  if (!ReadReply(first, sizeof first, received) || received == 0)
    return false;
  received = std::min<uint64_t>(received, sizeof first);
  CDV_VrimReplyReader reader(*this, 32);
  reader.m_strText.assign(first, received);
  return reader.ReadRest(kSilhouetteEtx) && reader.m_strText == std::string("0") + kSilhouetteEtx;
}

bool CDV_VrimDeviceSilhouette::MarksEnabled()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  return settings && settings->GetRegMarkMode() != 0;
}

// Converts mat size and marked area from inches to device units, cutting off fractions. With null
// marks only the mat size is set and the mark members keep their old values, which is why
// TestConnection also turns m_bUseMarks off.
void CDV_VrimDeviceSilhouette::ComputeMatAndMarks(CDV_VrimRegMarksBase* marks)
{
  double height = 0.0, width = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&height, &width);
  m_nMatHeight = static_cast<int64_t>(height * kSilhouetteUnitsPerInch);
  m_nMatWidth = static_cast<int64_t>(width * kSilhouetteUnitsPerInch);
  if (!marks)
    return;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  const double u = static_cast<double>(kSilhouetteUnitsPerInch);
  if (m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical)
  {
    m_nMarkOriginX = static_cast<int64_t>(u * left);
    m_nMarkOriginY = static_cast<int64_t>(u * top);
    m_nMarkAreaWidth = static_cast<int64_t>(u * (right - left));
    m_nMarkAreaHeight = static_cast<int64_t>(u * (bottom - top));
  }
  else
  {
    // Outside the vertical orientation the axes are exchanged and X is measured from the bottom
    // edge. On a mat 12 inches high, an area with left 1, top 2, right 7 and bottom 10 gives
    // origin X 12 - 10 = 2, origin Y 1, width 8 and height 6, each times the units per inch.
    m_nMarkOriginX = m_nMatHeight - static_cast<int64_t>(u * bottom);
    m_nMarkOriginY = static_cast<int64_t>(u * left);
    m_nMarkAreaWidth = static_cast<int64_t>(u * (bottom - top));
    m_nMarkAreaHeight = static_cast<int64_t>(u * (right - left));
  }
  m_nMarkAreaWidth = std::max(m_nMarkAreaWidth, kSilhouetteMinMarkArea);
  m_nMarkAreaHeight = std::max(m_nMarkAreaHeight, kSilhouetteMinMarkArea);
}

// The marks object is required even when marks are switched off for the run. Success also tells
// SendJob and Connect that the settings exist, so they use them afterwards without a check.
bool CDV_VrimDeviceSilhouette::TakeMatAndMarks()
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

bool CDV_VrimDeviceSilhouette::FirstToolIsPen() const
{
  CDV_VrimCutterSettingsToolData* first =
      m_pBuilder ? CDV_VrimCutJobToolData::RecordOf(m_pBuilder->GetFirstToolData()) : nullptr;
  return m_pDocument && first && first->m_nKind == kVrimToolDraw;
}

// The pause lies between query and read, so it also slows the polling when no query is sent.
bool CDV_VrimDeviceSilhouette::NextMarkAnswer(bool query, char* answer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (query && !SendStatusQuery())
    return false;
  SleepMs(200);
  return ReadAnswer(answer, capacity, received);
}

CDV_VrimSilhouetteCommandBuilder* CDV_VrimDeviceSilhouette::EnsureBuilder()
{
  if (!m_pBuilder)
    m_pBuilder = new CDV_VrimSilhouetteCommandBuilder(GetSettings());
  return dynamic_cast<CDV_VrimSilhouetteCommandBuilder*>(m_pBuilder);
}

// Writes the header into the buffer, replacing whatever was there. The leading ETX ends any
// command the machine may still hold unfinished. Force and speed come from the members, so the
// caller sets them beforehand, and the builder must already exist for the first tool to be seen.
bool CDV_VrimDeviceSilhouette::BeginJob()
{
  m_strCommandBuffer.assign(1, kSilhouetteEtx);
  AppendEtx(FirstToolIsPen() ? "FC0" : "FC18");
  AppendEtx("TB99");
  AppendEtx("FM1");
  AppendEtx("TB50,0");
  AppendEtx(GpglOne("FO%lld", m_nMatWidth));
  AppendEtx("&100,100,100");
  if (m_bUseMarks)
  {
    // With marks the work area is the marked area, and OffsetPoint subtracts the mark origin to
    // match. Both places follow m_bUseMarks, so it must not change between header and points.
    AppendEtx("\\0,0");
    AppendEtx(GpglPair("Z%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth));
  }
  else
  {
    // A missing cutter is treated as sub-model 0. For sub-models 0 and 2 the area is reduced: a
    // mat 6096 units high gives 6096 - 203.2 = 5892.8, written as 5892.
    const int64_t subModel = m_pCutter ? m_pCutter->GetCurrentSubModel() : 0;
    if (subModel == 2 || subModel == 0)
    {
      AppendEtx(subModel == 2 ? "\\30,30" : "\\29,29");
      AppendEtx(GpglPair("Z%lld,%lld", m_nMatWidth - 31, static_cast<int64_t>(static_cast<double>(m_nMatHeight) - 203.2)));
    }
    else
    {
      AppendEtx("\\0,0");
      AppendEtx(GpglPair("Z%lld,%lld", m_nMatWidth, m_nMatHeight));
    }
  }
  AppendEtx(GpglOne("FX%lld,0", m_nForce));
  AppendEtx(GpglOne("!%lld,0", m_nSpeed));
  AppendEtx("L0");
  return true;
}

void CDV_VrimDeviceSilhouette::EndJob()
{
  // DrawTo leaves its command without an ETX; this one closes it when a draw comes directly before
  // the trailer, as in TestConnection.
  AppendCommand(std::string(1, kSilhouetteEtx));
  AppendEtx("&1,1,1");
  AppendEtx("TB50,0");
  AppendEtx("FO0.H");
  AppendCommand(std::string(1, kSilhouetteEtx));
}

// Shifts a point from job to machine coordinates. With marks it becomes relative to the mark
// origin and the extra offset is left out; the job origin and the current copy's offset are added
// in both cases. At mark origin X 200, job origin 0 and copy offset 50, an `a` of 300 becomes 150.
void CDV_VrimDeviceSilhouette::OffsetPoint(int64_t& a, int64_t& b) const
{
  if (m_bUseMarks)
  {
    a -= m_nMarkOriginX;
    b -= m_nMarkOriginY;
  }
  else
  {
    a += m_nExtraOffsetX;
    b += m_nExtraOffsetY;
  }
  a += m_nOriginX + m_nCopyOffsetX;
  b += m_nOriginY + m_nCopyOffsetY;
}

void CDV_VrimDeviceSilhouette::MoveTo(int64_t a, int64_t b)
{
  // Flushing happens here, between paths, so a list of draw points is not broken off by it. The
  // buffer must exceed one packet and the path just finished must have at least three points; with
  // shorter paths it keeps growing until a later move or the end of the job.
  if (static_cast<int64_t>(m_strCommandBuffer.size()) > m_nPacketSize && m_nDrawCount >= 3)
    FlushCommands();
  OffsetPoint(a, b);
  m_nDrawCount = 0;
  AppendEtx("L0");
  AppendEtx(GpglPair("M%lld,%lld", b, a));
}

// Consecutive points share one command: the first writes "D", later ones append with a comma. The
// second coordinate goes first, so without offsets the points (10, 20) and (30, 40) become
// "D20,10,40,30". MoveTo resets the count, which starts a new "D".
void CDV_VrimDeviceSilhouette::DrawTo(int64_t a, int64_t b)
{
  OffsetPoint(a, b);
  AppendCommand(GpglPair(m_nDrawCount == 0 ? "D%lld,%lld" : ",%lld,%lld", b, a));
  ++m_nDrawCount;
}

void CDV_VrimDeviceSilhouette::FinishJob()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  const int32_t action = settings ? settings->m_nAfterCut : 0;
  if (action == 0)
    AppendEtx("SO0");
  else if (action == 2)
  {
    // The feed starts at the largest Y written (0 for a device that does not track it).
    MoveTo(0, m_nMaxY + static_cast<int64_t>(settings->ToDeviceY(0, settings->m_dAfterCutAdvance)));
    AppendEtx("SO0");
  }
  else
    MoveTo(0, 0);
  EndJob();
  FlushCommands();
}

// Mirroring comes before the origin is computed, so the origin fits the mirrored records. The
// progress range covers the copies too: 2 rows of 3 copies with 50 commands make 300 steps.
void CDV_VrimDeviceSilhouette::BuildCommands(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  CDV_VrimSilhouetteCommandBuilder* builder = EnsureBuilder();
  if (!builder)
    return;
  builder->Begin();
  m_nPathsBuilt = GpglEmitJobs(m_pJob, document, m_pCutter, builder);
  MirrorCommands();
  ComputeOrigin();
  if (progress)
    progress->SetProgressRange(0, m_nCopyRows * m_nCopiesPerRow * builder->GetCommandCount());
}

void CDV_VrimDeviceSilhouette::SendRecord(const CDV_VrimCommandBase* record)
{
  switch (record->GetKind())
  {
    case CDV_VrimCommandKind::Move:
    {
      const auto* move = static_cast<const CDV_VrimSilhouetteCommandMove*>(record);
      MoveTo(static_cast<int64_t>(move->m_dX), static_cast<int64_t>(move->m_dY));
      break;
    }
    case CDV_VrimCommandKind::CutLine:
    {
      const auto* line = static_cast<const CDV_VrimSilhouetteCommandCutLine*>(record);
      // Only the end point is sent, because the line starts where the previous record left the
      // tool.
      DrawTo(static_cast<int64_t>(line->m_dX1), static_cast<int64_t>(line->m_dY1));
      break;
    }
    case CDV_VrimCommandKind::CutCurve:
    {
      const auto* curve = static_cast<const CDV_VrimSilhouetteCommandCutCurve*>(record);
      // A curve without flattened points is drawn as one straight line to its end point, so the
      // next record still starts at the right place.
      if (curve->m_vFlattened.empty())
        DrawTo(static_cast<int64_t>(curve->m_p[3].x), static_cast<int64_t>(curve->m_p[3].y));
      for (const CDV_Point& p : curve->m_vFlattened)
        DrawTo(static_cast<int64_t>(p.x), static_cast<int64_t>(p.y));
      break;
    }
    case CDV_VrimCommandKind::CutToolData:
      if (m_RunStyle.m_bSelectsTools)
      {
        const auto* tool = static_cast<const CDV_VrimSilhouetteCommandCutToolData*>(record);
        if (CDV_VrimCutterSettingsToolData* data = CDV_VrimCutJobToolData::RecordOf(tool->m_pToolData))
          SelectTool(data);
      }
      break;
    default:
      break;
  }
}

// Also stores speed and force in the members, so they stay in step with what was last written to
// the machine.
void CDV_VrimDeviceSilhouette::SetTool(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool)
    return;
  AppendEtx(m_pDocument && tool->m_nKind == kVrimToolDraw ? "FC0" : "FC18");
  m_nSpeed = tool->m_nSpeed;
  m_nForce = tool->m_nPressure;
  AppendEtx(GpglOne("FX%lld,0", tool->m_nPressure));
  AppendEtx(GpglOne("!%lld,0", m_nSpeed));
}

void CDV_VrimDeviceSilhouette::SelectTool(CDV_VrimCutterSettingsToolData* tool)
{
  // A repeated tool writes nothing. m_nLastTool must therefore match what the machine was last
  // told, or a needed change is skipped.
  if (!tool || tool->m_nToolIndex == m_nLastTool)
    return;
  // Tool indices count from 0 and the holders from 1: index 0 writes "J1".
  AppendEtx(GpglOne("J%lld", tool->m_nToolIndex + 1));
  SetTool(tool);
  AppendEtx(tool->m_nKind == kVrimToolDraw ? "FC0" : "FC18");
  AppendToolDepth(tool);
  m_nLastTool = tool->m_nToolIndex;
}

bool CDV_VrimDeviceSilhouette::SendCommands(CDV_VrimProgress* progress)
{
  m_bWriteFailed = false;
  if (progress)
    progress->SetCanCancel(true);
  // Ready-made commands are sent as they stand, without header, copies or trailer.
  if (m_pRemoteCommands)
  {
    for (const std::string& command : m_pRemoteCommands->m_vCommands)
    {
      if (IsCancelled())
        break;
      AppendCommand(command);
    }
    const bool ok = FlushCommands();
    SleepMs(2000);
    return ok && m_nLastError == kVrimDeviceOk;
  }
  BeginJob();
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  auto* builder = dynamic_cast<CDV_VrimSilhouetteCommandBuilder*>(m_pBuilder);
  const size_t count = builder ? builder->m_List.GetCount() : 0;
  const EGpglCopyWalk walk = GpglWalkCopies(
      {m_nCopyRows, m_nCopiesPerRow, m_nCopyOffsetX, m_nCopyOffsetY, m_nCopyStepX, m_nCopyStepY}, count, progress,
      [this] { return IsCancelled(); },
      [this, builder](size_t i) { SendRecord(builder->m_List.GetAt(i)); },
      [this] { return m_bWriteFailed; });
  if (walk == EGpglCopyWalk::kCancelled)
  {
    // A cancelled walk answers true, so callers have to look at m_nLastError to tell it from a
    // finished job; SendJob does so before it keeps a file.
    m_nLastError = kVrimDeviceCancelled;
    SleepMs(500);
    return true;
  }
  if (walk == EGpglCopyWalk::kWriteFailed)
    return false;
  // The closing moves of FinishJob also pass through OffsetPoint, so the job origin is cleared
  // first to keep it out of them.
  m_nOriginX = m_nOriginY = 0;
  FinishJob();
  SleepMs(500);
  return !m_bWriteFailed;
}

bool CDV_VrimDeviceSilhouette::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  if (m_RunStyle.m_pLogName)
    OpenDeviceLog(m_RunStyle.m_pLogName);
  if (!CDV_VrimDevice::SendJob(run, progress))
    return false;
  m_nDrawCount = 0;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!TakeMatAndMarks())
    return false;
  // Settled before the header is built, since both the work area and the point offsets depend on
  // it.
  m_bUseMarks = MarksEnabled() || (m_RunStyle.m_bPrintAndCutMarks && m_bUseRegMarks);
  if (m_RunStyle.m_bToolFromSettings)
  {
    if (CDV_VrimCutterSettingsToolData* tool = settings->GetTool(0))
    {
      m_nSpeed = tool->m_nSpeed;
      m_nForce = tool->m_nPressure;
    }
  }
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  // A file that cannot be made ends the run before anything is written anywhere.
  if (m_RunStyle.m_bSaveToFile && m_pOutputFile && !OpenOutputFile())
    return false;
  PrepareSend();
  if (!m_pFile && !m_bPortOpen && !FindDevice())
  {
    if (m_pLog)
      m_pLog->Printf("Find Device Failed");
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  // Records of an earlier run are discarded, and EnsureBuilder then makes a fresh builder with the
  // current settings.
  delete m_pBuilder;
  m_pBuilder = nullptr;
  BuildCommands(m_pDocument, progress);
  // A run whose build holds no path would send the machine its header and trailer alone.
  if (!GpglRunHasPaths(*this, m_pFile))
    return false;
  CDV_VrimCutterSettingsToolData* first =
      m_pBuilder ? CDV_VrimCutJobToolData::RecordOf(m_pBuilder->GetFirstToolData()) : nullptr;
  // The first tool is known only after the build, and BeginJob still has to write its values, so
  // they are taken between the two.
  if (!m_RunStyle.m_bToolFromSettings && first)
  {
    m_nSpeed = first->m_nSpeed;
    m_nForce = first->m_nPressure;
  }
  // The port is opened after the build, so a job without paths ends before it is opened. A port
  // left open by Connect is used as it is.
  if (!m_pFile && !m_bPortOpen && !OpenPort(settings->m_SerialLine))
  {
    if (m_pLog)
      m_pLog->Printf("Open Device Failed");
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  if (m_RunStyle.m_bSendChecks && !BeforeSendCommands(progress))
  {
    m_nLastError = kVrimDeviceNotReady;
    Close();
    return false;
  }
  m_pPrinterTransport = m_pPort && !m_pFile ? m_pPort->GetPrinterQueueTransport() : nullptr;
  if (progress)
  {
    // The transfer stops at the next command once Cancel is pressed: Cancel stays live.
    progress->SetStatus(kVrimStatusTransferStarts);
    progress->SetCanCancel(true);
    progress->SetCanPause(false);
  }
  if (m_pFile && m_RunStyle.m_bSearchIntoFile && m_bUseRegMarks)
    ReadRegistrationMarks(0);
  SleepMs(1000);
  bool sent = SendCommands(progress);
  SubmitOutput();
  if (m_pFile && sent && m_nLastError != kVrimDeviceCancelled)
  {
    // The saved job is kept only when it went whole.
    if (!m_pFile->Commit(true))
    {
      if (m_pLog)
        m_pLog->Printf("Write Failed");
      m_nLastError = kSilhouetteWriteFailed;
      sent = false;
    }
    m_pFile.reset();
  }
  // A file still set at this point was cancelled or failed, and ClosePort drops it. A committed
  // file has already been reset, so it is not affected.
  ClosePort();
  return sent && (!m_RunStyle.m_bSendChecks || AfterJobCheck());
}

// Opens the port and leaves it open for jogging, reading marks or TestCut. The mark area, speed
// and force are prepared here because those steps use them without going through SendJob.
bool CDV_VrimDeviceSilhouette::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  if (m_bPortOpen)
    return true;
  m_pDocument = document;
  m_pProgress = progress;
  m_nLastError = kVrimDeviceOk;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!TakeMatAndMarks())
    return false;
  if (CDV_VrimCutterSettingsToolData* tool = settings->GetTool(0))
  {
    m_nSpeed = tool->m_nSpeed;
    m_nForce = tool->m_nPressure;
  }
  m_bPortOpen = false;
  if (FindDevice() && OpenPort(settings->m_SerialLine))
    return true;
  m_nLastError = kVrimDeviceNotFound;
  return false;
}

TDV_ConnectionTestMotion CDV_VrimDeviceSilhouette::GetConnectionTestMotion()
{
  // To (500, 0), back to (0, 0), and a draw at (0, 0) with the lightest force.
  return TestMotion(EDV_ConnectionTestMotion::OutAndBackTouching, 500, 0);
}

bool CDV_VrimDeviceSilhouette::TestConnection(CDV_VrimDocument* document)
{
  m_pDocument = document;
  m_pCutter = FindCurrentCutter();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pCutter || !settings)
    return false;
  if (m_RunStyle.m_bLoggedConnectionTest)
    OpenDeviceLog(m_RunStyle.m_pLogName);
  // A logged test searches for and opens the port even when it is marked open; otherwise an open
  // port is reused. The test closes it at the end in either case.
  if ((m_RunStyle.m_bLoggedConnectionTest || !m_bPortOpen) && (!FindDevice() || !OpenPort(settings->m_SerialLine)))
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  m_pPrinterTransport = m_pPort ? m_pPort->GetPrinterQueueTransport() : nullptr;
  ComputeMatAndMarks(nullptr);
  m_nSpeed = 10;
  m_nForce = 1;
  m_bUseMarks = false;
  if (CDV_VrimSilhouetteCommandBuilder* builder = EnsureBuilder())
    builder->Begin();
  BeginJob();
  MoveTo(500, 0);
  MoveTo(0, 0);
  DrawTo(0, 0);
  EndJob();
  const bool ok = FlushCommands();
  SubmitOutput();
  delete m_pBuilder;
  m_pBuilder = nullptr;
  SleepMs(1000);
  Close();
  return ok;
}

// Needs an open port and the speed and force that Connect took from the first tool. The commands
// bypass the buffer; after a failed write the others are still tried, but the answer stays false.
bool CDV_VrimDeviceSilhouette::TestCut()
{
  if (!m_bPortOpen)
    return false;
  m_pPrinterTransport = m_pPort ? m_pPort->GetPrinterQueueTransport() : nullptr;
  uint64_t written = 0;
  bool ok = true;
  for (const std::string& text : {GpglOne("!%lld,0", m_nSpeed), GpglOne("FX%lld,0", m_nForce), std::string("FH")})
  {
    const std::string command = text + kSilhouetteEtx;
    ok = WritePacketed(command.data(), command.size(), written) && ok;
  }
  SubmitOutput();
  return ok;
}

// Starts the machine's own mark search and waits for its result, using the mark origin and area
// from ComputeMatAndMarks. Text left in the buffer is dropped, so it cannot run ahead of the
// search.
bool CDV_VrimDeviceSilhouette::ReadRegistrationMarks(int64_t flags)
{
  m_strCommandBuffer.clear();
  AppendEtx("!10,0");
  AppendEtx("FJ");
  AppendEtx("FN0");
  AppendEtx("TB99");
  AppendEtx("TB55,1");
  // Bit 0 makes the search start where the head stands: mode 1 skips the move, modes 2 and 6 send
  // it. The start lies 100 units inside the mark origin, so origin X 200 and Y 300 give
  // "M400,300".
  if ((flags & 1) == 0)
    AppendEtx(GpglPair("M%lld,%lld", m_nMarkOriginY + 100, m_nMarkOriginX + 100));
  AppendEtx("TB23," + GpglPair("%lld,%lld", m_nMarkAreaHeight, m_nMarkAreaWidth));
  if (!FlushCommands())
    return false;
  return WaitForMarkResult(0);
}

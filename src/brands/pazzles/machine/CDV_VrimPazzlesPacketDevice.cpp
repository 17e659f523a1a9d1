/*
 * Drives the cutter with binary packets: a two-byte header with a word count and a code, then
 * 16-bit words, low byte first. SendJob finds the machine, builds the command list, opens the
 * port, sends the greeting and settings, and hands over to SendCommands, which walks the records
 * once per copy. SendRecord turns them into move packets and path points. The points gather in
 * m_vPoints until FlushPathPoints sends them, so they have to be flushed before a move or the end
 * packet. m_bVue selects the differences in cancelling, pen handling and set-up.
 */
#include "brands/pazzles/internal/CDV_VrimPazzlesPacketDevice.h"

#include <algorithm>
#include <cstring>

#include "cutcommands/CDV_VrimHpglCommands.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "transport/CDV_LineSettings.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_String.h"

namespace {

constexpr char kGreeting[] = "IN;PZINSPV1.0;BJ";  // 16 bytes, sent without a terminator
// This many writes in a row that send nothing end a block. With the pauses in WriteChunked that is
// 12 * 110 ms, about 1.3 seconds.
constexpr int kStalledPieces = 12;
constexpr uint64_t kReplyPollMs = 10;

// For values from zero up, a half goes to the next whole number: 2.5 gives 3 here and 2 in
// Truncated.
int64_t Rounded(double value) { return static_cast<int64_t>(value + 0.5); }
int64_t Truncated(double value) { return static_cast<int64_t>(value); }

// Speed and pressure go out as one byte: values past its range are held at its ends.
int64_t ByteValue(int64_t value) { return std::clamp<int64_t>(value, 0, 255); }

}  // namespace

CDV_VrimPazzlesPacketDevice::CDV_VrimPazzlesPacketDevice(bool vue) : m_bVue(vue)
{
  m_bPortOpen = false;
  // The capacity counts words, and each word takes two bytes in the buffer.
  m_vPoints.reserve(static_cast<size_t>(m_nPointCapacity) * 2);
}

CDV_VrimPazzlesPacketDevice::~CDV_VrimPazzlesPacketDevice()
{
  CDV_VrimDevice::Close();
  // Null when a derived class has already closed and cleared its own port.
  if (m_pPort)
    m_pPort->Close();
}

bool CDV_VrimPazzlesPacketDevice::FindDevice()
{
  return m_pPort && m_pPort->FindDevice(m_pCutter);
}

// The count is in words, not bytes, and its upper bits share the second byte with the code. 300
// words with code 3 give 44 (300 & 255) and 25 (3 * 8 + 1). On false, out is left as it was.
bool CDV_VrimPazzlesPacketDevice::BuildPacketHeader(int64_t count, int code, uint8_t out[2])
{
  if (count < 0 || count > 2047)
    return false;
  out[0] = static_cast<uint8_t>(count & 0xFF);
  out[1] = static_cast<uint8_t>(code * 8 + ((count >> 8) & 3));
  return true;
}

void CDV_VrimPazzlesPacketDevice::WriteBytes(const void* bytes, size_t length)
{
  uint64_t written = 0;
  if (m_pPort)
    m_pPort->Write(bytes, length, written);
}

// Sends a bare byte without a packet header, as the hold and cancel bytes need.
void CDV_VrimPazzlesPacketDevice::WriteByte(uint8_t value)
{
  NoteWholeUnit(&value, 1);
  WriteBytes(&value, 1);
}

// Each word keeps its low 16 bits, so -2 goes out as FE FF. An empty list gives a header alone,
// which is how the end packet is made.
void CDV_VrimPazzlesPacketDevice::WritePacket(int code, const std::vector<int64_t>& words)
{
  std::vector<uint8_t> packet(2);
  if (!BuildPacketHeader(static_cast<int64_t>(words.size()), code, packet.data()))
    return;
  for (int64_t word : words)
  {
    const uint16_t w = static_cast<uint16_t>(word);
    packet.push_back(static_cast<uint8_t>(w & 0xFF));
    packet.push_back(static_cast<uint8_t>(w >> 8));
  }
  NoteWholeUnit(packet.data(), packet.size());
  WriteBytes(packet.data(), packet.size());
}

void CDV_VrimPazzlesPacketDevice::WriteGreeting()
{
  NoteWholeUnit(reinterpret_cast<const uint8_t*>(kGreeting), sizeof(kGreeting) - 1);
  WriteBytes(kGreeting, sizeof(kGreeting) - 1);
}

void CDV_VrimPazzlesPacketDevice::EmptyPoints()
{
  // clear() keeps the reserved memory, so m_nPointCapacity still holds afterwards.
  m_vPoints.clear();
  m_nPointCount = 0;
}

void CDV_VrimPazzlesPacketDevice::SendPressureWord(int64_t value)
{
  WritePacket(kPacketPressure, {ByteValue(value)});
  SleepMs(200);
}

void CDV_VrimPazzlesPacketDevice::SendSpeedWord(int64_t value)
{
  WritePacket(kPacketSpeed, {ByteValue(value)});
  SleepMs(200);
}

// m_Pen decides whether the shifted target needs a packet. A move that is left out still counts as
// one step of progress, as a sent one does in MovePenTo.
void CDV_VrimPazzlesPacketDevice::SendMovePacket(int64_t x, int64_t y)
{
  ApplyOffsets(x, y);
  if (!m_Pen.MoveTo(x, y, m_bVue))
  {
    if (m_pProgress)
      m_pProgress->IncrementProgress(1);
    return;
  }
  MovePenTo(x, y);
}

void CDV_VrimPazzlesPacketDevice::MovePenTo(int64_t x, int64_t y)
{
  WritePacket(kPacketMove, {x, y});
  if (m_pProgress)
    m_pProgress->IncrementProgress(1);
  SleepMs(200);
}

void CDV_VrimPazzlesPacketDevice::SendEndPacket()
{
  WritePacket(kPacketEnd, {});
}

void CDV_VrimPazzlesPacketDevice::AppendPathPoint(int64_t x, int64_t y)
{
  ApplyOffsets(x, y);
  int64_t span[4];
  // Kind 0 adds nothing. Kind 2 first needs a move to the start of the span, held in span[0] and
  // span[1]. Every kind but 0 adds the end of the span, held in span[2] and span[3].
  const int kind = m_Pen.LineTo(x, y, m_bVue, span);
  if (kind == 2)
  {
    // The cut comes back from beyond the origin: the knife goes up to where it does.
    FlushPathPoints(true);
    // The span is worked out from shifted coordinates, so SendMovePacket would apply the offsets a
    // second time.
    MovePenTo(span[0], span[1]);
  }
  if (kind != 0)
    AddPoint(span[2], span[3]);
  // The cut leaves the machine's side: it ends at the edge.
  if (kind != 0 && m_Pen.m_bBeyond)
    FlushPathPoints(true);
}

void CDV_VrimPazzlesPacketDevice::AddPoint(int64_t x, int64_t y)
{
  // Both numbers count words, two for each point, so a step of 2000 makes room for 1000 more
  // points.
  if (m_nPointCapacity < m_nPointCount + 2)
  {
    m_nPointCapacity += 2000;
    m_vPoints.reserve(static_cast<size_t>(m_nPointCapacity) * 2);
  }
  for (int64_t value : {x, y})
  {
    // Stored low byte first, as the packets need it, so that FlushPathPoints can send the buffer
    // as it stands.
    const uint16_t w = static_cast<uint16_t>(value);
    m_vPoints.push_back(static_cast<uint8_t>(w & 0xFF));
    m_vPoints.push_back(static_cast<uint8_t>(w >> 8));
  }
  m_nPointCount += 2;
}

// Sends the gathered points as path packets of at most kBlockWords words. Without force nothing
// happens until more than kCollectWords words are waiting. Once sending has begun the buffer is
// emptied at the end in every case, so points left over after a cancel or a failed write are
// dropped and not sent with the next cut.
void CDV_VrimPazzlesPacketDevice::FlushPathPoints(bool force)
{
  if (m_nPointCount <= kCollectWords && !force)
    return;
  // A cancel stops the Vue only between blocks, so a header it has received is still followed by
  // its words. The other machines are stopped inside a block, by WriteChunked.
  auto vueCancelled = [&] { return m_bVue && IsCancelled(); };
  int64_t waiting = m_nPointCount;
  size_t offset = 0;
  while (waiting > 0)
  {
    if (vueCancelled())
      break;
    const int64_t block = std::min(waiting, kBlockWords);
    uint8_t header[2];
    BuildPacketHeader(block, kPacketPath, header);
    // The header and its words are one packet, though they go out in pieces.
    std::vector<uint8_t> whole(header, header + 2);
    // The offset counts bytes while the block counts words, hence the factor of two.
    whole.insert(whole.end(), m_vPoints.begin() + static_cast<std::ptrdiff_t>(offset),
                 m_vPoints.begin() + static_cast<std::ptrdiff_t>(offset + static_cast<size_t>(block) * 2));
    NoteWholeUnit(whole.data(), whole.size());
    WriteBytes(header, 2);
    SleepMs(50);
    const bool written = WriteChunked(m_vPoints.data() + offset, static_cast<size_t>(block) * 2);
    // Progress counts points, and a point is two words.
    if (m_pProgress)
      m_pProgress->IncrementProgress(block / 2);
    if (waiting > kBlockWords)
    {
      SleepMs(10);
      SleepMs(10);
    }
    waiting -= block;
    offset += static_cast<size_t>(block) * 2;
    if (!written || vueCancelled())
      break;
  }
  SleepMs(10);
  SleepMs(10);
  EmptyPoints();
}

// Sends pieces of at most kChunkBytes and goes on after a short write from the first byte not
// taken. False means a cancel (not for the Vue) or too many writes in a row without a byte sent; a
// write that sends something starts that count again.
bool CDV_VrimPazzlesPacketDevice::WriteChunked(const uint8_t* bytes, size_t length)
{
  size_t sent = 0;
  int stalled = 0;
  while (sent < length)
  {
    if (!m_bVue && IsCancelled())
      return false;
    const size_t piece = std::min(kChunkBytes, length - sent);
    uint64_t written = 0;
    if (!m_pPort || !m_pPort->Write(bytes + sent, piece, written))
      written = 0;
    // Keeps sent from passing length, since length - sent is unsigned and would wrap to a huge
    // value.
    written = std::min<uint64_t>(written, piece);
    sent += static_cast<size_t>(written);
    SleepMs(100);
    if (written == 0)
    {
      SleepMs(10);
      if (++stalled >= kStalledPieces)
        return false;
    }
    else
      stalled = 0;
  }
  return true;
}

// True means that the job has been cancelled and the cancel bytes are out. Nothing is done unless
// m_bSending is set, so the connection test has to look for its cancel itself, in WaitForReply.
bool CDV_VrimPazzlesPacketDevice::CheckPauseCancel()
{
  if (!m_pProgress || !m_bSending)
    return false;
  if (m_pProgress->IsCancelled())
  {
    m_nLastError = kVrimDeviceCancelled;
    WriteByte(kHoldByte);
    SleepMs(500);
    Cancel();
    // With this cleared, a later call returns false at once and the cancel bytes are not sent
    // again.
    m_bSending = false;
    return true;
  }
  if (m_pProgress->IsPaused())
  {
    WriteByte(kHoldByte);
    m_pProgress->AcknowledgePause(true);
    // Blocks here and looks once a second. A cancel ends the pause as well; it sends no further
    // hold byte, because the one that began the pause is already out.
    while (m_pProgress->IsPaused() && !m_pProgress->IsCancelled())
      SleepMs(1000);
    if (m_pProgress->IsCancelled())
    {
      Cancel();
      m_nLastError = kVrimDeviceCancelled;
      m_bSending = false;
      return true;
    }
    m_pProgress->AcknowledgePause(true);
    WriteByte(kHoldByte);
  }
  return false;
}

// Filler bytes are skipped and the first other byte decides: true if it is the expected one, false
// for a different one. Over the local network nothing is read and the answer is true at once.
bool CDV_VrimPazzlesPacketDevice::WaitForReply(uint8_t expected)
{
  if (m_pNetTransport)
    return true;
  if (!m_pPort)
    return false;
  m_strReply.clear();
  StartTimer();
  while (!CheckPauseCancel())
  {
    // Outside a job (the connection test) Cancel ends the wait as it is.
    if (!m_bSending && m_pProgress && m_pProgress->IsCancelled())
      return false;
    // What an earlier wait read past its reply comes first (a machine that acknowledges and
    // reports the job done in one go).
    uint8_t bytes[32];
    uint64_t received = 0;
    if (!m_pPort->ReadReply(bytes, sizeof bytes, received))
      received = 0;
    received = std::min<uint64_t>(received, sizeof bytes);
    m_strReply.append(reinterpret_cast<const char*>(bytes), received);
    for (uint64_t i = 0; i < received; ++i)
    {
      if (bytes[i] != kReplyFiller)
      {
        // The bytes behind the reply are handed back for the next wait. If one read brings a
        // filler, the reply and one more byte, that last byte is kept.
        m_pPort->KeepReply(bytes + i + 1, received - i - 1);
        return bytes[i] == expected;
      }
    }
    // The clock starts again whenever bytes arrive, fillers included, so kReplyIdleMs limits the
    // silence and not the whole wait.
    if (received > 0)
      StartTimer();
    else if (ElapsedMs() >= static_cast<double>(kReplyIdleMs))
      return false;
    else
      SleepMs(kReplyPollMs);
  }
  return false;
}

// Gives the machine a second waiting period when the first one brought no report. After a cancel
// only the Vue is still waited for.
void CDV_VrimPazzlesPacketDevice::WaitForDoneAgain(bool firstDone)
{
  if (firstDone)
    return;
  if (!m_bVue && m_pProgress && m_pProgress->IsCancelled())
    return;
  WaitForDone();
}

// Only writes the bytes and waits; setting m_nLastError and clearing m_bSending is left to the
// caller.
bool CDV_VrimPazzlesPacketDevice::Cancel()
{
  WriteByte(kCancelByte);
  WriteByte(kCancelByte);
  SleepMs(500);
  return true;
}

// Waits for an acknowledgement and then for the done report, at most twice. The results are
// dropped, so the caller does not learn whether the machine answered.
void CDV_VrimPazzlesPacketDevice::ReinitializeDevice()
{
  WaitForAck();
  WaitForDoneAgain(WaitForDone());
}

bool CDV_VrimPazzlesPacketDevice::OpenPacketPort()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pPort || !settings)
    return false;
  // In a USB endpoint address bit 7 gives the direction, so these are endpoint 2 out and endpoint
  // 2 in. They have to be in the line settings before OpenPort receives them.
  if (m_bVue)
    SetLinePreferredEndpoints(settings->m_SerialLine, 0x02, 0x82);
  return OpenPort(settings->m_SerialLine);
}

TDV_ConnectionTestMotion CDV_VrimPazzlesPacketDevice::GetConnectionTestMotion()
{
  // The move packets to (500, 0) and to (0, 0).
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 500, 0);
}

bool CDV_VrimPazzlesPacketDevice::TestConnection(CDV_VrimDocument* document)
{
  // The progress interface stays the one the connection test's window gave (none when the test
  // is run without one): its Cancel ends the waits for the machine.
  m_pDocument = document;
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter)
    return false;
  if (!FindDevice() || !OpenPacketPort())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  // Read once the port is open. When it is set, the waits below are left out.
  m_pNetTransport = m_pPort->GetNetworkTransport();
  EmptyPoints();
  // A byte kept from an earlier run would otherwise be taken for the answer to this test.
  m_pPort->DropKeptReply();
  WriteGreeting();
  SleepMs(200);
  SendPressureWord(1);
  SendSpeedWord(4);
  SendMovePacket(500, 0);
  // No points are waiting here, so the forced flush sends nothing and only adds its 20 ms of
  // pauses.
  FlushPathPoints(true);
  SendMovePacket(0, 0);
  FlushPathPoints(true);
  SendEndPacket();
  // The machine acknowledges the end packet, then reports the moves done (that report waited for
  // once more when it did not come): the test has worked only when both came. Over the local
  // network nothing is read back, and the test only sends.
  if (!m_pNetTransport)
  {
    const std::string asked = CDV_String(kVrimStringAskJobEnd).GetBuffer();
    const std::string expected = CDV_String(kVrimStringExpectJobDone).GetBuffer();
    if (CheckAnswer(WaitForAck(), asked, kReplyIdleMs, expected, m_strReply))
      CheckAnswer(WaitForDone() || WaitForDone(), asked, 2 * kReplyIdleMs, expected, m_strReply);
  }
  SubmitOutput();
  Close();
  return !HasRunFailed();
}

int64_t CDV_VrimPazzlesPacketDevice::BuildPazzlesCommands(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  // The builder's first option stays on unless the Pazzles run honours blackouts; the
  // settings' no-tool-select switch plays no part here.
  CDV_VrimCutterSettings* settings = GetSettings();
  const bool noToolSelect = settings && settings->m_bNoToolSelect;
  const bool blackout = m_bHonourBlackout;
  if (settings)
    settings->m_bNoToolSelect = false;
  if (m_bVue)
    m_bHonourBlackout = false;
  const int64_t count = BuildCmds(document, progress);
  if (settings)
    settings->m_bNoToolSelect = noToolSelect;
  // Put back like the settings' switch above: both are changed for the BuildCmds call alone.
  m_bHonourBlackout = blackout;
  return count;
}

bool CDV_VrimPazzlesPacketDevice::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  Close();
  if (!CDV_VrimDevice::SendJob(run, progress))
    return false;
  CDV_VrimRegMarksBase* marks = nullptr;
  if (m_bVue)
  {
    // The Vue needs a mark set even for a job cut without marks, since its state is asked for
    // below.
    marks = m_pCutter->GetRegMarks();
    if (!marks)
    {
      m_nLastError = kVrimDeviceNothingToCut;
      return false;
    }
  }
  EmptyPoints();
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  // Looked for before the commands are built, so a missing machine ends the job without that work.
  if (!FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  BuildPazzlesCommands(m_pDocument, progress);
  if (!m_bPortOpen && !OpenPacketPort())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  m_pNetTransport = m_pPort->GetNetworkTransport();
  m_pPort->DropKeptReply();
  WriteGreeting();
  SleepMs(200);
  SendPressureWord(m_nPressure);
  SendSpeedWord(m_nCutSpeed);
  // marks cannot be null here: for the Vue a missing mark set has already ended the job.
  if (m_bVue && marks->IsAutoPrintCutActive() && m_pDocument)
  {
    double matW = 0.0, matH = 0.0;
    m_pDocument->GetOrientedMatSize(&matW, &matH);
    double dx = 0.0, dy = 0.0;
    // The factor of 96 brings the mat size to the unit of the mark positions, so a matW of 12
    // becomes 1152.
    m_pCutter->MatToDevice(dx, dy, matW * 96.0, matH * 96.0);
    WritePacket(kPacketPageSize, {Truncated(dx), Truncated(dy)});
    // For mark type 8 the page size goes out alone, without a mark position.
    if (marks->GetMarkType() != 8)
    {
      const CDV_VrimCutPoint first = marks->GetExpectedMark(1);
      // The mark's x is counted from the far side of the mat: with matW 12 and first.x 1000,
      // MatToDevice gets 1152 - 1000 = 152. The y value is passed on as it is.
      m_pCutter->MatToDevice(dx, dy, matW * 96.0 - first.x, first.y);
      const int64_t x = Truncated(dx);
      WritePacket(kPacketMarkOffset, {x & 2, x, Truncated(dy)});
    }
  }
  if (progress)
  {
    progress->SetStatus(kVrimStatusSetupSent);
    progress->SetCanCancel(true);
    progress->SetCanPause(true);
  }
  SendCommands(progress);
  SubmitOutput();
  // "Sent" once the bytes have left the port; a run that failed on the way says so.
  if (!HasRunFailed() && !IsCancelled())
    DrainLine();
  Close();
  return !HasRunFailed();
}

// Moves and whole paths are rounded, single lines, curves and arcs are truncated: 10.7 goes out as
// 11 in the first case and as 10 in the second. moved is kept by the caller over all records and
// copies.
void CDV_VrimPazzlesPacketDevice::SendRecord(CDV_VrimCommandBase* record, bool& moved)
{
  auto appendAll = [&](const CDV_VrimCommandPoints& points) {
    for (const CDV_VrimCommandPoint& p : points)
      AppendPathPoint(Truncated(p.x), Truncated(p.y));
  };
  switch (record->Kind())
  {
    case CDV_VrimCommandKind::Move:
    {
      auto* move = static_cast<CDV_VrimHpglCommandMove*>(record);
      // Waiting points belong to the cut before this move, so they have to leave first.
      if (moved)
        FlushPathPoints(true);
      SendMovePacket(Rounded(move->m_dX), Rounded(move->m_dY));
      moved = true;
      break;
    }
    case CDV_VrimCommandKind::CutPath:
    {
      const CDV_VrimCommandPoints& points = static_cast<CDV_VrimHpglCommandCutPath*>(record)->m_vOutput;
      if (points.empty())
        break;
      // A path record stands by itself: earlier points go out first, its first point becomes a
      // move, the rest are cut, and the second flush keeps them apart from what follows. A path
      // with one point is only a move.
      FlushPathPoints(true);
      SendMovePacket(Rounded(points[0].x), Rounded(points[0].y));
      for (size_t i = 1; i < points.size(); ++i)
        AppendPathPoint(Rounded(points[i].x), Rounded(points[i].y));
      FlushPathPoints(true);
      break;
    }
    case CDV_VrimCommandKind::CutLine:
    {
      auto* line = static_cast<CDV_VrimHpglCommandCutLine*>(record);
      AppendPathPoint(Truncated(line->m_dX1), Truncated(line->m_dY1));
      // Unforced, so that successive lines share packets instead of each going out in its own.
      FlushPathPoints(false);
      break;
    }
    case CDV_VrimCommandKind::CutCurve:
    {
      auto* curve = static_cast<CDV_VrimHpglCommandCutCurve*>(record);
      // A curve without flattened points is cut as a straight line to its end point p3.
      if (curve->m_vFlattened.empty())
        AppendPathPoint(Truncated(curve->m_Curve.p3.x), Truncated(curve->m_Curve.p3.y));
      else
        appendAll(curve->m_vFlattened);
      FlushPathPoints(false);
      break;
    }
    // The arc records only gather points; the next flush, of a later record or at the end of the
    // job, sends them.
    case CDV_VrimCommandKind::CutLineStart:
      appendAll(static_cast<CDV_VrimHpglCommandCutLineStart*>(record)->m_vArc);
      break;
    case CDV_VrimCommandKind::CutLineContinue:
      appendAll(static_cast<CDV_VrimHpglCommandCutLineContinue*>(record)->m_vArc);
      break;
    default:
      break;
  }
}

bool CDV_VrimPazzlesPacketDevice::SendCommands(CDV_VrimProgress* progress)
{
  m_bSending = true;
  // Ready-made commands go out byte for byte: no packets, no copies and no wait for an answer.
  if (m_pRemoteCommands)
  {
    for (const std::string& command : m_pRemoteCommands->m_vCommands)
    {
      if (progress && progress->IsCancelled())
        break;
      WriteBytes(command.data(), command.size());
    }
    SleepMs(2000);
    return m_nLastError == kVrimDeviceOk;
  }

  // Every copy of the layout goes out, each walk of the list shifted by its copy offset.
  CDV_VrimCutterSettings* settings = GetSettings();
  const int64_t axis = settings ? settings->GetCopiesAxisKind() : 0;
  // With registration marks a single copy is cut, whatever the copy counts say. Otherwise a count
  // below 1 is taken as 1, so the list is walked at least once.
  const int64_t rows = m_bUseRegMarks ? 1 : std::max<int64_t>(m_nCopyRows, 1);
  const int64_t perRow = m_bUseRegMarks ? 1 : std::max<int64_t>(m_nCopiesPerRow, 1);
  CDV_VrimHpglCommandList* list = GetCommandList();
  bool moved = false;
  bool stop = false;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  // A fresh pen, so that the position where the last job ended has no effect on this one.
  m_Pen = {};
  // NextCopy and NextCopyRow work with these local steps, so the members stay as they were set.
  int64_t stepX = m_nCopyStepX, stepY = m_nCopyStepY;
  for (int64_t row = 0; row < rows && !stop; ++row)
  {
    for (int64_t copy = 0; copy < perRow && !stop; ++copy)
    {
      if (list)
      {
        for (CDV_VrimCommandBase* record : list->GetRecords())
        {
          // The assignment is intended: stop also ends the two loops around this one.
          if ((stop = progress && progress->IsCancelled()))
            break;
          SendRecord(record, moved);
        }
      }
      NextCopy(axis, stepX, stepY);
    }
    NextCopyRow(axis, stepX, stepY);
  }
  // Sends what the last cut left waiting; behind the move below it would be cut from the wrong
  // place. These closing steps also run when a cancel has ended the walk.
  FlushPathPoints(true);
  // Zeroed so that the closing move is not shifted by the job's origin or the offset of the last
  // copy.
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  SendMovePacket(0, 0);
  SendEndPacket();
  if (progress)
    progress->SetStatus(kVrimStatusTransferStarts);
  // The job has left; a machine that acknowledges none of it has not taken it.
  // A machine that did not acknowledge it is not waited for twice more for its end.
  const bool acknowledged = WaitForAck();
  if (acknowledged || m_pNetTransport)
    WaitForDoneAgain(WaitForDone());
  m_bSending = false;
  // A cancel also ends the wait without an acknowledgement, but it must not be reported as a
  // machine that gave no answer.
  if (!acknowledged && !m_pNetTransport && !IsCancelled())
  {
    FailNoAnswer(CDV_String(kVrimStringAskJobEnd).GetBuffer(), kReplyIdleMs,
                 CDV_String(kVrimStringExpectJobDone).GetBuffer(), m_strReply);
    return false;
  }
  return !HasRunFailed();
}

/*
 * Runs a cut job as a series of frames, each written to the port and then followed by two answers.
 * SendJob builds the records, opens the port, shakes hands and sends the preamble; SendBody then
 * turns the records, or frames prepared beforehand, into machine commands. A failed write is
 * latched in m_bWriteFailed, which the callers test because a false from Send can also mean a
 * missing answer or a bad status. When the port's active slot is the file slot, frames go out as
 * text and the answers count as received.
 */
#include "brands/ecraft/machine/CDV_VrimDeviceEcraft.h"

#include <cstdio>

#include "brands/ecraft/internal/CDV_VrimEcraftCommandBuilder.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "brands/ecraft/internal/CDV_VrimCutterSettings_Craftwell.h"
#include "devices/core/CDV_VrimProgress.h"
#include "brands/ecraft/internal/CDV_EcraftFrames.h"
#include "cutcommands/CDV_ProtocolCutOrder.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"

namespace {

constexpr size_t kAnswerLength = 8;
// The empty reads an answer is waited through.
constexpr int kAnswerReads = 5;

}  // namespace

CDV_VrimDeviceEcraft::CDV_VrimDeviceEcraft()
{
  m_pPort = &m_Port;
}

CDV_VrimDeviceEcraft::~CDV_VrimDeviceEcraft()
{
  // The qualified call names the version that runs here in any case: during destruction a virtual
  // call no longer reaches a derived class.
  CDV_VrimDeviceEcraft::Close();
  // m_Port is a member and is destroyed before the base destructor runs, so the base must not be
  // left with a pointer to it.
  m_pPort = nullptr;
}

bool CDV_VrimDeviceEcraft::Close()
{
  CDV_VrimDevice::Close();
  if (m_pPort)
    m_pPort->Close();
  return true;
}

bool CDV_VrimDeviceEcraft::FindDevice()
{
  return m_pPort && m_pPort->FindDevice(m_pCutter);
}

int64_t CDV_VrimDeviceEcraft::GetSpeedSetting()
{
  return 0;
}

int64_t CDV_VrimDeviceEcraft::GetStatusCheckSetting()
{
  return 0;
}

// Another kind of settings record, or none, gives mode 0, draw and cut.
int64_t CDV_VrimDeviceEcraft::GetToolMode()
{
  if (auto* settings = dynamic_cast<CDV_VrimCutterSettings_Craftwell*>(GetSettings()))
    return settings->m_nCutDrawMode;
  return 0;
}

CDV_VrimEcraftCommandBuilder* CDV_VrimDeviceEcraft::EcraftBuilder()
{
  // Created on first use with the settings of that moment and then reused; the cast below holds
  // only while m_pBuilder is of the Ecraft kind.
  if (!m_pBuilder)
    m_pBuilder = new CDV_VrimEcraftCommandBuilder(GetSettings());
  return static_cast<CDV_VrimEcraftCommandBuilder*>(m_pBuilder);
}

void CDV_VrimDeviceEcraft::ApplyBaudRate()
{
  // Writes into the line settings that OpenPort is given, so it has to run before the port is
  // opened.
  if (CDV_VrimCutterSettings* settings = GetSettings())
    settings->m_SerialLine.m_nBaudRate = GetSpeedSetting() == 1 ? 115200 : 9600;
}

TDV_LineSettings CDV_VrimDeviceEcraft::TransferSettings() const
{
  TDV_LineSettings line;
  line.m_nReadTimeout = 1000;
  line.m_nWriteTimeout = 1000;
  line.m_nFurther[2] = 500;
  return line;
}

bool CDV_VrimDeviceEcraft::OpenForRun()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !FindDevice() || !OpenPort(settings->m_SerialLine))
  {
    m_bPortOpen = false;
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  return true;
}

bool CDV_VrimDeviceEcraft::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  if (m_bPortOpen)
    return true;
  m_pCutter = FindCurrentCutter();
  m_pDocument = document;
  m_pProgress = progress;
  m_nLastError = kVrimDeviceOk;
  return OpenForRun();
}

TDV_ConnectionTestMotion CDV_VrimDeviceEcraft::GetConnectionTestMotion()
{
  // The move frame to (9327, 0) steps of 1/31.64 mm; nothing brings the head back.
  TDV_ConnectionTestMotion motion;
  motion.m_nKind = EDV_ConnectionTestMotion::OutAndStays;
  // An inch is 31.64 x 25.4 = 803.656 steps, so the head travels about 11.6 inches.
  motion.m_dInches = 9327.0 / (31.64 * 25.4);
  return motion;
}

bool CDV_VrimDeviceEcraft::TestConnection(CDV_VrimDocument* document)
{
  (void)document;
  m_pCutter = FindCurrentCutter();
  m_nLastError = kVrimDeviceOk;
  if (!OpenForRun())
    return false;
  // The slot is asked for after opening, and before the first write, because WriteFrame chooses
  // between text and bytes by this flag.
  m_bFileMode = m_pPort->GetActiveSlot() == kDV_SlotFile;
  m_bWriteFailed = false;
  // Written without reading answers: the test passes when both frames were written in full,
  // whether or not the machine replied.
  WriteFrame(kEcraftFrame0A);
  WriteFrame(kEcraftFrameMove9327);
  Finish(0);
  SleepMs(1000);
  Close();
  return !m_bWriteFailed;
}

bool CDV_VrimDeviceEcraft::WriteFrame(const std::string& frame)
{
  uint64_t written = 0;
  bool ok;
  size_t length;
  if (m_bFileMode)
  {
    length = frame.size();
    ok = m_pPort && m_pPort->Write(frame.data(), length, written);
  }
  else
  {
    const std::vector<uint8_t> bytes = EcraftFrameBytes(frame);
    length = bytes.size();
    // A frame is one unit: a cancel completes the frame the machine's stream stopped in.
    NoteWholeUnit(bytes.data(), length);
    ok = m_pPort && !bytes.empty() && m_pPort->Write(bytes.data(), length, written);
  }
  if (m_pLog)
    m_pLog->Printf("Write: %d -> %d", static_cast<int>(length), static_cast<int>(written));
  // A short write fails too, even if the port reported success, since only part of the frame went
  // out. The flag stays set until the next job or test clears it.
  if (!ok || written != length)
  {
    m_bWriteFailed = true;
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  return true;
}

// Gathers eight bytes over as many reads as it takes. It gives up on a cancel, after five empty
// reads in total, or after ten seconds without a byte, checked between reads. Reads of 3, 0 and 5
// bytes therefore complete an answer with one empty read counted.
bool CDV_VrimDeviceEcraft::ReadAnswer(bool second)
{
  if (m_bFileMode)
    return true;
  uint8_t answer[kAnswerLength] = {};
  uint64_t have = 0;
  uint64_t lastByte = GetSleeper().NowMs();
  // Reads that bring bytes do not count: a machine may send its answer a byte at a time.
  for (int empty = 0; empty < kAnswerReads && have < kAnswerLength;)
  {
    if (IsCancelled() || GetSleeper().NowMs() - lastByte >= kEcraftSilenceLimitMs)
      break;
    uint64_t got = 0;
    if (!m_pPort || !m_pPort->ReadReply(answer + have, kAnswerLength - have, got))
      got = 0;
    // Keeps the count inside the buffer, both for the log loop below and for the next read's
    // offset.
    if (got > kAnswerLength - have)
      got = kAnswerLength - have;
    if (m_pLog)
    {
      std::string hex;
      char one[4];
      for (uint64_t k = 0; k < got; ++k)
      {
        std::snprintf(one, sizeof one, "%02X ", answer[have + k]);
        hex += one;
      }
      m_pLog->Printf(second ? "ReadAck2: %d -> %d %s" : "ReadAck: %d -> %d %s", static_cast<int>(have),
                     static_cast<int>(got), hex.c_str());
    }
    if (got > 0)
      lastByte = GetSleeper().NowMs();
    else
      ++empty;
    have += got;
  }
  if (have < kAnswerLength)
    return false;
  if (!second)
    return true;
  // Reached only with a complete second answer; a sixth byte of 0x25 leaves the status 0x20. A
  // complete answer still gives false if its status is not a good one.
  m_nStatus = answer[5] & 0xF0;
  return EcraftStatusIsGood(answer[5]);
}

bool CDV_VrimDeviceEcraft::Send(const std::string& frame)
{
  if (m_pLog)
    m_pLog->Printf("Send: %s", frame.c_str());
  // Cleared first so that a frame without a second answer cannot show the status of the one
  // before.
  m_nStatus = 0;
  if (!WriteFrame(frame))
    return false;
  const uint64_t pause = m_bFileMode ? 0 : 50;
  SleepMs(pause);
  // Both answers are read before either result is judged, so a missing first one does not keep the
  // second from being read.
  const bool first = ReadAnswer(false);
  SleepMs(pause);
  const bool second = ReadAnswer(true);
  SleepMs(pause);
  if (!(first && second) && m_pLog)
    m_pLog->Printf("No answer to: %s", frame.c_str());
  return first && second;
}

bool CDV_VrimDeviceEcraft::Handshake()
{
  if (m_pLog)
    m_pLog->Printf("Send: %s", kEcraftFrameHandshake);
  if (!WriteFrame(kEcraftFrameHandshake))
    return false;
  // A file sends nothing back, so writing the handshake is all that is needed.
  if (m_bFileMode)
    return true;
  SleepMs(500);
  const bool first = ReadAnswer(false);
  SleepMs(500);
  const bool second = ReadAnswer(true);
  return first && second;
}

void CDV_VrimDeviceEcraft::EmitObjects(const std::vector<CDV_VrimObject*>& objects)
{
  EmitInCutOrder(m_pDocument, m_pCutter, objects, EcraftBuilder());
}

// Fills the builder with action records and objects for the tool mode. A cancel while sorting
// leaves the cancelled code, which SendJob tests straight afterwards.
void CDV_VrimDeviceEcraft::BuildBody()
{
  CDV_VrimEcraftCommandBuilder* builder = EcraftBuilder();
  builder->Begin();
  const std::vector<CDV_VrimObject*> objects = CollectRunObjects(m_pJob);
  std::vector<CDV_VrimObject*> drawn, cut;
  for (CDV_VrimObject* object : objects)
  {
    if (IsCancelled())
    {
      m_nLastError = kVrimDeviceCancelled;
      return;
    }
    int action = 0;
    // Drawn only if the call returns 0 and sets action 1; everything else, a null entry included,
    // joins the cut list. The split matters in mode 0 alone, as modes 1 and 2 send the full list.
    if (object && object->GetCutDrawType(action) == 0 && action == 1)
      drawn.push_back(object);
    else
      cut.push_back(object);
  }
  switch (GetToolMode())
  {
  case 0:
    builder->CutActionDraw();
    EmitObjects(drawn);
    builder->CutActionCut();
    EmitObjects(cut);
    break;
  case 1:
    builder->CutActionCut();
    EmitObjects(objects);
    break;
  case 2:
    builder->CutActionDraw();
    EmitObjects(objects);
    break;
  default:
    break;
  }
}

bool CDV_VrimDeviceEcraft::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  if (!PrepareRun(run, progress))
    return false;
  m_bWriteFailed = false;
  // The setting is inverted: 0 turns the check on.
  m_bStatusCheck = GetStatusCheckSetting() == 0;
  if (!m_bPortOpen && !FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  BuildBody();
  if (m_nLastError == kVrimDeviceCancelled)
  {
    Close();
    return false;
  }
  // The range is the record count, matching the one step SendBody reports for each record.
  if (progress)
    progress->SetProgressRange(0, EcraftBuilder()->GetCommandCount());
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_bPortOpen)
  {
    ApplyBaudRate();
    if (!settings || !OpenPort(settings->m_SerialLine))
    {
      m_nLastError = kVrimDeviceNotFound;
      Close();
      return false;
    }
  }
  // Has to be known before the handshake, whose writes, waits and reads all depend on it.
  m_bFileMode = m_pPort->GetActiveSlot() == kDV_SlotFile;
  if (progress)
    progress->SetStatus(kVrimStatusHandshake);
  const uint64_t handshakeStart = GetSleeper().NowMs();
  if (!Handshake())
  {
    // The machine's silence (or a line that went) is what the user is told, under the code of a
    // failed handshake.
    if (!IsCancelled() || HasRunFailed())
    {
      FailNoAnswer(CDV_String(kVrimStringAskHandshake).GetBuffer(), GetSleeper().NowMs() - handshakeStart,
                   CDV_String(kVrimStringExpectTwoAnswers).GetBuffer());
      // Only the plain no-answer code is replaced; another code set by then is kept.
      if (m_nLastError == kVrimDeviceNoAnswer)
        m_nLastError = kVrimDeviceHandshakeFailed;
    }
    Close();
    m_bPortOpen = false;
    if (m_nLastError == kVrimDeviceOk)
      m_nLastError = kVrimDeviceHandshakeFailed;
    return false;
  }
  if (progress)
    progress->SetStatus(kVrimStatusMachineReady);
  m_pPort->SetCp210LineSettings(TransferSettings());
  // The result is not tested here; a failed write is caught through m_bWriteFailed further down.
  Send(kEcraftFrameMoveHome);
  if (m_bStatusCheck && !m_bWriteFailed && !Send(kEcraftFrameStatus))
  {
    // Only status nibbles 1 to 4 stop the job: 0x20 gives 14 + 2 - 1 = 15. With no answer the
    // status stays 0 and the job goes on.
    if (m_nStatus >= 0x10 && m_nStatus <= 0x40 && !m_bWriteFailed)
    {
      m_nLastError = kVrimDeviceEcraftStatus1 + (m_nStatus >> 4) - 1;
      Close();
      return false;
    }
  }
  double matHeight = 0.0, matWidth = 0.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&matHeight, &matWidth);
  const double unitsPerInch = settings ? static_cast<double>(settings->m_nUnitsPerInchX) : kVrimDesignUnitsPerInch;
  // The knife move goes to the mat height less 0.35 inch: for a height of 12 at 96 units per inch,
  // 11.65 x 96 = 1118.4 units, sent as 9362 steps.
  for (const std::string& frame :
       {std::string(kEcraftFrame0A), std::string(kEcraftFrameLineHome), std::string(kEcraftFrameMove32),
        std::string(kEcraftFrame0A), EcraftPointFrame(kEcraftKnifeMove, (matHeight - 1.0 + 0.65) * unitsPerInch, 0.0),
        std::string(kEcraftFrameEndJob)})
  {
    // A failed write ends the preamble, while a missing answer does not.
    if (m_bWriteFailed)
      break;
    Send(frame);
  }
  if (m_bWriteFailed)
  {
    Close();
    return false;
  }
  SleepMs(500);
  if (progress)
    progress->SetStatus(kVrimStatusTransferStarts);
  const bool result = SendBody(progress);
  Finish(0);
  Close();
  return result;
}

// Polls once a second while paused. False means the job was cancelled during the pause; without a
// progress object there is nothing to wait for.
bool CDV_VrimDeviceEcraft::WaitWhilePaused()
{
  if (!m_pProgress || !m_pProgress->IsPaused())
    return true;
  m_pProgress->AcknowledgePause(true);
  while (m_pProgress->IsPaused() && !m_pProgress->IsCancelled())
    SleepMs(1000);
  return !m_pProgress->IsCancelled();
}

bool CDV_VrimDeviceEcraft::SendBody(CDV_VrimProgress* progress)
{
  m_pProgress = progress ? progress : m_pProgress;
  // Prepared frames replace the records entirely; this branch looks for a cancel between frames
  // but not for a pause, and sends no park frame.
  if (!m_vPreparedFrames.empty())
  {
    m_pPort->SetCp210LineSettings(TransferSettings());
    for (const std::string& frame : m_vPreparedFrames)
    {
      if (IsCancelled())
      {
        m_nLastError = kVrimDeviceCancelled;
        break;
      }
      Send(frame);
      if (m_bWriteFailed)
        return false;
    }
    SleepMs(2000);
    return m_nLastError == kVrimDeviceOk;
  }
  const int64_t toolMode = GetToolMode();
  // Mode 2 keeps the pen and mode 1 the knife throughout; in mode 0 the action records switch
  // between them.
  bool pen = toolMode != 1;  // "DrawLine" unless the mode only cuts
  const CDV_VrimEcraftCommand* previous = nullptr;
  // Repeats the move's point as a line before the first stroke that follows it. A move to (10, 20)
  // and a line to (30, 20) go out as a move to (10, 20), a line to (10, 20) and a line to (30,
  // 20).
  auto lineFromMove = [&]() {
    if (previous && previous->Kind() == kVrimEcraftMove)
    {
      const auto* move = static_cast<const CDV_VrimEcraftCommandMove*>(previous);
      Send(EcraftPointFrame(pen ? kEcraftPenLine : kEcraftKnifeLine, move->m_dX, move->m_dY));
    }
  };
  for (const CDV_VrimEcraftCommand* record : EcraftBuilder()->m_Records)
  {
    if (IsCancelled() || !WaitWhilePaused())
    {
      m_nLastError = kVrimDeviceCancelled;
      break;
    }
    switch (record->Kind())
    {
    case kVrimEcraftCutActionDraw:
      if (toolMode == 0)
        pen = true;
      break;
    case kVrimEcraftCutActionCut:
      if (toolMode == 0)
        pen = false;
      break;
    case kVrimEcraftMove: {
      const auto* move = static_cast<const CDV_VrimEcraftCommandMove*>(record);
      Send(EcraftPointFrame(pen ? kEcraftPenMove : kEcraftKnifeMove, move->m_dX, move->m_dY));
      break;
    }
    case kVrimEcraftCutLine: {
      const auto* line = static_cast<const CDV_VrimEcraftCommandCutLine*>(record);
      lineFromMove();
      Send(EcraftPointFrame(pen ? kEcraftPenLine : kEcraftKnifeLine, line->m_dX, line->m_dY));
      break;
    }
    case kVrimEcraftCutCurve: {
      const auto* curve = static_cast<const CDV_VrimEcraftCommandCutCurve*>(record);
      lineFromMove();
      for (const CDV_Point& p : curve->m_vFlattened)
        Send(EcraftPointFrame(pen ? kEcraftPenLine : kEcraftKnifeLine, p.x, p.y));
      break;
    }
    case kVrimEcraftCutArc: {
      const auto* arc = static_cast<const CDV_VrimEcraftCommandCutArc*>(record);
      lineFromMove();
      // The direction picks the command, as the frame itself holds only centre and end; the arc
      // starts where the previous record stopped.
      const int command = arc->m_nDirection ? (pen ? kEcraftPenArcFlagged : kEcraftKnifeArcFlagged)
                                            : (pen ? kEcraftPenArc : kEcraftKnifeArc);
      Send(EcraftArcFrame(command, arc->m_ptCentre.x, arc->m_ptCentre.y, arc->m_ptEnd.x, arc->m_ptEnd.y));
      break;
    }
    default:
      break;
    }
    if (m_bWriteFailed)
      return false;
    previous = record;
    if (progress)
      progress->IncrementProgress(1);
  }
  // Sent after a cancel as well, because the loop is left by break; the result is still false
  // through m_nLastError.
  Send(kEcraftFramePark);
  if (m_bWriteFailed)
    return false;
  return m_nLastError == kVrimDeviceOk;
}

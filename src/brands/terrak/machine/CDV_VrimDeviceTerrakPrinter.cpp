/*
 * Drives the Terrak printer-cutters from opening the port to the last sheet, and turns their mark
 * replies into a correction. SendJob prepares the run, builds the commands, opens the port or plot
 * file and then sends the job in one or more passes. SearchMarks sends the expected mark
 * distances; ReadMarks collects the answer with CollectMarkTokens, stores four measured marks and
 * has the mark set compute its correction. Sub-model 1 differs throughout: it searches again for
 * each copy and gives no mark or sheet reply that is read here. Commands gather in m_strCommands
 * until Flush.
 */
#include "brands/terrak/machine/CDV_VrimDeviceTerrakPrinter.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_VrimAppFolders.h"

namespace {

constexpr uint64_t kMaxChunk = 512;
constexpr uint64_t kMaxPauseMs = 1000;
// The longest token of a search reply that is kept.
constexpr size_t kMaxToken = 64;
// The largest "BLE.txt" read.
constexpr std::streamsize kMaxPacingFile = 256;

// Accepts digits with white space around them, so " 20 " gives 20 while an empty text or "-3" is
// refused. The output is written only on success.
bool ParseWhole(const std::string& text, uint64_t& value)
{
  size_t start = 0, end = text.size();
  while (start < end && std::isspace(static_cast<unsigned char>(text[start])))
    ++start;
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1])))
    --end;
  // Nine digits at most keep the number far below overflow.
  if (start == end || end - start > 9)
    return false;
  uint64_t number = 0;
  for (size_t i = start; i < end; ++i)
  {
    if (!std::isdigit(static_cast<unsigned char>(text[i])))
      return false;
    number = number * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  value = number;
  return true;
}

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

}  // namespace

// Reads "chunk;pause": "20;15" gives 20 and 15, and "20" alone gives a pause of 0. Anything after
// a second semicolon is ignored. Both outputs change together or not at all, so a bad text leaves
// the caller's pacing as it was.
bool ParseBlePacing(const std::string& text, uint64_t& chunk, uint64_t& pauseMs)
{
  const size_t first = text.find(';');
  uint64_t newChunk = 0, newPause = 0;
  if (!ParseWhole(text.substr(0, first), newChunk))
    return false;
  if (first != std::string::npos)
  {
    const size_t second = text.find(';', first + 1);
    if (!ParseWhole(text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1),
                    newPause))
      return false;
  }
  if (newChunk < 1 || newChunk > kMaxChunk || newPause > kMaxPauseMs)
    return false;
  chunk = newChunk;
  pauseMs = newPause;
  return true;
}

// Slower cuts get more growth: speed 1 gives 2.0, speed 10 gives 1.0, and 19 or more gives 0.
double PacedGrowthForSpeed(int64_t cutSpeed)
{
  const double growth = static_cast<double>(19 - cutSpeed) / 9.0;
  return growth > 0.0 ? growth : 0.0;
}

CDV_VrimDeviceTerrakPrinter::CDV_VrimDeviceTerrakPrinter()
{
  m_pPort = &m_Port;
  m_nPacketSize = 32;
  m_bPortOpen = false;
}

CDV_VrimDeviceTerrakPrinter::~CDV_VrimDeviceTerrakPrinter()
{
  CDV_VrimDeviceTerrakPrinter::Close();
  // Cleared after closing, so that later teardown cannot reach the port through this pointer.
  m_pPort = nullptr;
}

bool CDV_VrimDeviceTerrakPrinter::Close()
{
  CDV_VrimDeviceHpgl::Close();
  ClosePlotFile();
  m_pOutputFile.reset();
  if (m_pPort)
    m_pPort->Close();
  return true;
}

bool CDV_VrimDeviceTerrakPrinter::FindDevice()
{
  m_nHeadX = m_nHeadY = 0;
  m_nBytesWritten = 0;
  // Taken from the cut speed at this moment, so the speed must be set before the search.
  m_dPacedGrowth = PacedGrowthForSpeed(m_nCutSpeed);
  m_dPacedExponent = 0.0;
  if (!m_pPort || !m_pPort->FindDevice(m_pCutter))
    return false;
  m_bPacedWrite = m_pPort->GetTransport(kDV_SlotBluetoothLE) != nullptr;
  return true;
}

void CDV_VrimDeviceTerrakPrinter::AppendSpeedForce()
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pDocument || !settings || !settings->m_bUseSoftwareSpeed || !m_pCutter)
    return;
  const int64_t speed = m_pCutter->DisplayToDeviceSpeed(500);
  m_strCommands.AppendFormat("US%lld;VS%lld;", static_cast<long long>(speed), static_cast<long long>(speed));
}

void CDV_VrimDeviceTerrakPrinter::Finish(uint64_t flags)
{
  if (!m_bHeaderSent)
    return;
  // Cleared before the transport check, so a second call sends nothing until a new header has gone
  // out, even if the port was gone the first time.
  m_bHeaderSent = false;
  if (!m_pPort || !m_pPort->HasTransport())
    return;
  m_strCommands = (flags & 0x1) ? "U0,0;!PG; " : "!PG; ";
  Flush();
}

bool CDV_VrimDeviceTerrakPrinter::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  if (m_bPortOpen)
    return true;
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter)
    return false;
  m_bSending = false;
  m_pDocument = document;
  m_pProgress = progress;
  m_nLastError = kVrimDeviceOk;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings)
    if (CDV_VrimCutterSettingsToolData* tool = settings->GetCutTool(0))
    {
      m_nCutSpeed = tool->m_nSpeed;
      m_nPressure = tool->m_nPressure;
    }
  // The order matters: settings are tested before their serial line is used, and FindDevice has
  // refused a null port before Open is called on it.
  if (!settings || !FindDevice() || !m_pPort->Open(settings->m_SerialLine))
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  m_bPortOpen = true;
  return true;
}

// Turns paced writing on only for a Bluetooth LE transport, then lets "BLE.txt" in the user root
// folder replace the pacing. A missing or unusable file keeps the present chunk and pause.
void CDV_VrimDeviceTerrakPrinter::OnPortOpened()
{
  m_bPacedWrite = false;
  if (!m_pPort || !m_pPort->GetTransport(kDV_SlotBluetoothLE))
    return;
  m_bPacedWrite = true;
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (!folders)
    return;
  CDV_Path file;
  if (!file.SetChildPath("BLE.txt", folders->GetFolder(kDV_AppFolderUserRoot)))
    return;
  std::ifstream in(file.GetPathString(), std::ios::binary);
  if (!in)
    return;
  std::string text(static_cast<size_t>(kMaxPacingFile), '\0');
  in.read(text.data(), kMaxPacingFile);
  // A file shorter than the limit fills only part of the buffer; the padding must go, since
  // ParseWhole would refuse the zero bytes.
  text.resize(static_cast<size_t>(in.gcount()));
  ParseBlePacing(text, m_nPacedChunk, m_nPacedPauseMs);
}

void CDV_VrimDeviceTerrakPrinter::MoveToStart(int64_t x, int64_t y)
{
  // With laser offsets 5 and 3, a start at (100, 100) becomes (105, 97).
  MoveTo(x + g_nLaserOffsetX.load(), y - g_nLaserOffsetY.load());
}

bool CDV_VrimDeviceTerrakPrinter::DrawCross()
{
  // The centre is copied first, so all strokes and the final return are measured from the same
  // point.
  const int64_t X = m_nHeadX, Y = m_nHeadY;
  m_nCrossX = X;
  m_nCrossY = Y;
  MoveTo(X - 100, Y);
  LineTo(X + 100, Y);
  MoveTo(X, Y - 100);
  LineTo(X, Y + 100);
  MoveTo(X, Y);
  Flush();
  return true;
}

bool CDV_VrimDeviceTerrakPrinter::BuildHeader()
{
  m_strCommands = ";:H A L0 ECN U P1;";
  return true;
}

void CDV_VrimDeviceTerrakPrinter::AdjustRegMarksOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!m_bUseRegMarks || !marks || marks->GetScanKind() != 2 || !m_pDocument || !m_pCutter)
    return;
  double left, top, right, bottom;
  marks->GetMarkedArea(left, top, right, bottom);
  double h = 0.0, w = 0.0;
  m_pDocument->GetMatHeightAndWidth(&h, &w);
  double mx = 0.0, my = 0.0;
  // A vertical page exchanges the axes: a converted point of (300, 200) gives the origin (-200,
  // -300) there, and (-300, -200) otherwise.
  if (m_pDocument->m_nOrientation == kVrimOrientationVertical)
  {
    m_pCutter->MatToDevice(mx, my, (h - right) * 96.0, (w - bottom) * 96.0);
    m_nOriginX = static_cast<int64_t>(-my);
    m_nOriginY = static_cast<int64_t>(-mx);
  }
  else
  {
    m_pCutter->MatToDevice(mx, my, (w - right) * 96.0, top * 96.0);
    m_nOriginX = static_cast<int64_t>(-mx);
    m_nOriginY = static_cast<int64_t>(-my);
  }
}

void CDV_VrimDeviceTerrakPrinter::MoveTo(int64_t x, int64_t y)
{
  // What is buffered goes out before the move is added, so each move starts a new buffer.
  Flush();
  CDV_VrimDeviceHpgl::MoveTo(x, y);
}

void CDV_VrimDeviceTerrakPrinter::LineTo(int64_t x, int64_t y) { CDV_VrimDeviceHpgl::LineTo(x, y); }

void CDV_VrimDeviceTerrakPrinter::AfterCut()
{
  m_strCommands += "SP1;";
  CDV_VrimDeviceHpgl::AfterCut();
}

bool CDV_VrimDeviceTerrakPrinter::IsCancelledRun() const { return IsDeviceStopped(*this); }

// Sends the job to the plot file if an output file is set, otherwise to the port. The port is
// searched for before the commands are built but opened only afterwards, and a port that Connect
// opened is used as it is.
bool CDV_VrimDeviceTerrakPrinter::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  if (!PrepareRun(run, progress))
    return false;
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  const bool toFile = m_pOutputFile != nullptr;
  if (toFile)
  {
    m_pOutputFile->SetExtension(".plt");
    if (!OpenPlotFile())
    {
      m_nLastError = kVrimDeviceNothingToCut;
      return false;
    }
  }
  else if (!m_bPortOpen && !FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  BuildCmds(m_pDocument, progress);
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!toFile && !m_bPortOpen)
  {
    if (!settings || !m_pPort->Open(settings->m_SerialLine))
    {
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
    m_bPortOpen = true;
  }
  OnPortOpened();
  CopyTransports();
  if (!settings)
  {
    Close();
    return false;
  }

  // Sub-model 1 takes one pass per copy. With three copies, the first two run with after-cut 0 and
  // the third with the saved action; other models make a single pass with their setting unchanged.
  const bool subModel1 = GetSubModel() == 1;
  const int32_t savedAfterCut = settings->m_nAfterCut;
  int64_t passes = 1;
  if (subModel1)
  {
    settings->m_nAfterCut = 0;
    passes = settings->m_nCopies;
  }
  bool result = true;
  const int64_t originX = m_nOriginX, originY = m_nOriginY;
  for (int64_t pass = 1; pass <= passes; ++pass)
  {
    // Each pass starts from the same origin, so a shift made during one sheet cannot add up over
    // the copies.
    m_nOriginX = originX;
    m_nOriginY = originY;
    // The user's after-cut action belongs to the last sheet.
    if (pass == passes)
      settings->m_nAfterCut = savedAfterCut;
    if (m_bUseRegMarks && subModel1)
      SearchMarks(settings->GetRegMarks());
    const long long speed = m_nCutSpeed, pressure = m_nPressure;
    if (subModel1)
    {
      if (settings->m_bUseSoftwareSpeed)
        m_strCommands.Format("IN;PA;US%lld;VS%lld;!FS%lld;", speed, speed, pressure);
      else
        m_strCommands = "IN;PA;";
    }
    else if (settings->m_bUseSoftwareSpeed)
      m_strCommands.Format(";:H A L0 ECN U P1;US%lld;VS%lld;!FS%lld;", speed, speed, pressure);
    else
      m_strCommands = ";:H A L0 ECN U ";
    // The opening commands must leave the buffer before the job itself is sent.
    Flush();
    if (progress)
    {
      if (toFile)
        progress->SetStatus(kVrimStatusWritingFile);
      else
      {
        progress->SetStatus(kVrimStatusTransferStarts);
        progress->SetCanCancel(true);
      }
    }
    SendCommands(progress);
    if (m_bUseRegMarks)
    {
      if (m_pProgress)
        m_pProgress->SetCanCancel(true);
      if (!WaitSheetDone())
      {
        result = false;
        break;
      }
    }
  }
  // A failed wait breaks out to here as well, so the temporary 0 never stays in the user's
  // settings.
  settings->m_nAfterCut = savedAfterCut;
  if (subModel1)
  {
    m_strCommands += "@";
    Flush();
    settings->m_nCopiesDone = settings->m_nCopies;
  }
  SubmitOutput();
  Close();
  return result;
}

// A plot file has nothing to wait for, and sub-model 1 only reports whether the run was stopped.
// Other models are polled until two characters have come, the length of "SD"; a stop, the time
// limit or an overflow ends the wait as failed.
bool CDV_VrimDeviceTerrakPrinter::WaitSheetDone()
{
  if (m_pOutputFile)
    return true;
  if (GetSubModel() == 1)
    return !IsCancelledRun();
  CDV_VrimReplyReader reader(*this, kReadSize, kReadSize * 2);
  CDV_Sleeper& clock = GetSleeper();
  const uint64_t start = clock.NowMs();
  while (reader.m_strText.size() < 2)
  {
    if (IsCancelledRun() || clock.NowMs() - start >= kVrimMarkScanMs)
      return false;
    reader.ReadOnce();
    if (reader.m_bOverflow)
      return false;
    SleepMs(kSheetPollMs);
  }
  const size_t done = reader.m_strText.find("SD");
  if (done == std::string::npos)
    return false;
  // Text behind "SD" belongs to the next answer: from "SD!1" the reader keeps "!1".
  reader.KeepFrom(done + 2);
  return true;
}

bool CDV_VrimDeviceTerrakPrinter::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  // An earlier sheet's correction must not act on the new search.
  ResetCutCalibrationTransform();
  if (!marks)
    return false;
  const CDV_VrimCutPoint e1 = marks->GetExpectedMark(1), e2 = marks->GetExpectedMark(2);
  const CDV_VrimCutPoint e4 = marks->GetExpectedMark(4);
  // Width runs from mark 1 to mark 2 and height from mark 2 to mark 4; a vertical page exchanges
  // them.
  double w = e2.x - e1.x, h = e4.y - e2.y;
  if (m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical)
    std::swap(w, h);
  const long long W = static_cast<long long>(w), H = static_cast<long long>(h);
  // Distances go out as whole numbers, fractions dropped. For W 800 and H 1200 the four-mark form
  // names (0,0), (800,0), (0,1200) and (800,1200), and mark type 10 names only (0,0) and (0,1200).
  // True means that the search was sent, not that marks were found.
  if (GetSubModel() == 1)
    m_strCommands.Format("TB28;%lld,%lld;", W, H);
  else if (marks->GetMarkType() == 10)
    m_strCommands.Format(":NB2;SN1,1;!1:0,0;!2:%lld,%lld;", 0LL, H);
  else
    m_strCommands.Format(":NB4;SN1,1;!1:0,0;!2:%lld,%lld;!3:%lld,%lld;!4:%lld,%lld;", W, 0LL, 0LL, H, W, H);
  Flush();
  return true;
}

// Gathers tokens that open with "!" and close with ";", keeping the "!" and dropping the ";". A
// token may span several reads, because the count and the open flag live outside the read loop. A
// stop, the time limit, "@", "FA" or an overlong token ends it with false.
bool CDV_VrimDeviceTerrakPrinter::CollectMarkTokens(size_t wanted, std::string tokens[5])
{
  CDV_Sleeper& clock = GetSleeper();
  const uint64_t start = clock.NowMs();
  size_t count = 0;  // tokens closed
  bool open = false;
  char previous = 0;  // the byte before this read's first (a failure "FA" may come split)
  for (;;)
  {
    if (IsCancelledRun())
    {
      m_nLastError = kVrimDeviceMarksNotRead;
      return false;
    }
    if (clock.NowMs() - start >= kVrimMarkScanMs)
    {
      m_nLastError = kVrimDeviceMarksNotRead;
      return false;
    }
    char buffer[kReadSize];
    uint64_t received = 0;
    // A failed read counts as no data, so the loop goes on until the time limit.
    if (!m_pPort || !m_pPort->ReadReply(buffer, sizeof buffer, received))
      received = 0;
    received = std::min<uint64_t>(received, sizeof buffer);
    SleepMs(kReadPauseMs);
    // What follows the reply's end is the next answer's.
    const auto keepAfter = [&](uint64_t i) {
      if (m_pPort)
        m_pPort->KeepReply(buffer + i + 1, received - i - 1);
    };
    for (uint64_t i = 0; i < received; ++i)
    {
      const char c = buffer[i];
      const char before = i > 0 ? buffer[i - 1] : previous;
      if (c == '@')
        return false;
      if (c == 'A' && before == 'F')
      {
        m_nLastError = kVrimDeviceMarkSearchFailed;
        return false;
      }
      if (c == '!')
      {
        open = true;
        tokens[count] = "!";
      }
      else if (c == ';')
      {
        // A semicolon with no open token ends the answer early. The remaining tokens stay empty,
        // and ReadMarks then fails for want of "!OK".
        if (!open)
        {
          keepAfter(i);
          return true;
        }
        open = false;
        // Returning at the wanted count also keeps the index inside the five-element array.
        if (++count == wanted)
        {
          keepAfter(i);
          return true;
        }
      }
      else if (open)
      {
        if (tokens[count].size() >= kMaxToken)
          return false;
        tokens[count] += c;
      }
    }
    if (received > 0)
      previous = buffer[received - 1];
  }
}

bool CDV_VrimDeviceTerrakPrinter::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  if (GetSubModel() == 1)
    return !IsCancelledRun();
  if (!marks || !m_pDocument || !m_pCutter)
    return false;
  const bool twoMarks = marks->GetMarkType() == 10;
  // One token more than the marks is collected; the last is the status, which must hold "!OK".
  const size_t records = twoMarks ? 2 : 4;
  std::string tokens[5];
  if (!CollectMarkTokens(records + 1, tokens))
    return false;
  const std::string& status = tokens[records];
  if (status.find("FA") != std::string::npos)
  {
    m_nLastError = kVrimDeviceMarkSearchFailed;
    return false;
  }
  if (status.find("!OK") == std::string::npos)
    return false;

  double matW = 0.0, matH = 0.0;
  m_pDocument->GetMaterialSize(&matW, &matH);
  double cx = 0.0, cy = 0.0;
  m_pCutter->MatToDevice(cx, cy, matH * 96.0, matW * 96.0);
  const bool vertical = m_pDocument->m_nOrientation == kVrimOrientationVertical;
  // Turns a reply into page directions, in whole units. With cx 2000 and cy 1500, the reply (100,
  // 300) becomes (1700, 1400) on a vertical page and (1400, 300) otherwise.
  auto place = [&](int64_t x, int64_t y, double& px, double& py) {
    if (vertical)
    {
      px = static_cast<double>(static_cast<int64_t>(cx - static_cast<double>(y)));
      py = static_cast<double>(static_cast<int64_t>(cy - static_cast<double>(x)));
    }
    else
    {
      px = static_cast<double>(static_cast<int64_t>(cy - static_cast<double>(x)));
      py = static_cast<double>(y);
    }
  };
  // Mark numbers 1 TL, 2 TR, 3 BL, 4 BR.
  auto store = [marks](int mark, double x, double y) {
    switch (mark)
    {
      case 1: marks->SetMeasuredTL(x, y); break;
      case 2: marks->SetMeasuredTR(x, y); break;
      case 3: marks->SetMeasuredBL(x, y); break;
      default: marks->SetMeasuredBR(x, y); break;
    }
  };
  if (!twoMarks)
  {
    // The replies go round the sheet, from the top right by the top left on a horizontal page and
    // from the bottom right by the top right on a vertical one.
    static const int kHorizontal[4] = {2, 1, 3, 4};
    static const int kVertical[4] = {4, 2, 1, 3};
    for (size_t i = 0; i < 4; ++i)
    {
      int64_t x = 0, y = 0;
      if (!ParseMarkReply(tokens[i].c_str(), x, y))
        return false;
      double px, py;
      place(x, y, px, py);
      store(vertical ? kVertical[i] : kHorizontal[i], px, py);
    }
  }
  else
  {
    int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!ParseMarkReply(tokens[0].c_str(), x1, y1) || !ParseMarkReply(tokens[1].c_str(), x2, y2))
      return false;
    double ax, ay, bx, by;
    place(x1, y1, ax, ay);
    place(x2, y2, bx, by);
    const CDV_VrimCutPoint e1 = marks->GetExpectedMark(1), e2 = marks->GetExpectedMark(2);
    const CDV_VrimCutPoint e3 = marks->GetExpectedMark(3), e4 = marks->GetExpectedMark(4);
    // A point moved from (ox, oy) along the quarter turn of (vx, vy), scaled by factor / |v|.
    auto turn = [](double ox, double oy, double vx, double vy, double factor, double& rx, double& ry) {
      const double length = Length(vx, vy);
      // Coinciding points have no direction; returning the start avoids a division by zero.
      if (length == 0.0)
      {
        rx = ox, ry = oy;
        return;
      }
      rx = ox + (-vy) * factor / length;
      ry = oy + vx * factor / length;
    };
    // The measured edge A→B (records 1 and 2) fixes the other two marks at right angles to it:
    // the first at the expected side length scaled by measured / expected edge, the second
    // completing the rectangle.
    auto derive = [&](int markA, int markB, const CDV_VrimCutPoint& expectA, const CDV_VrimCutPoint& expectB,
                      double side, int first, int second) {
      store(markA, ax, ay);
      store(markB, bx, by);
      const double measured = Length(bx - ax, by - ay);
      const double expected = Length(expectB.x - expectA.x, expectB.y - expectA.y);
      // If the expected marks coincide, the ratio 0 puts the first derived mark on A.
      const double r = expected > 0.0 ? measured / expected : 0.0;
      double fx, fy, sx, sy;
      // Horizontal example with measured equal to expected: A (800, 0), B (800, 600) and side 800
      // give the first mark (0, 0), and the second turn from there gives (0, 600). If the edge
      // measures 606, the side grows to 808.
      turn(ax, ay, bx - ax, by - ay, side * r, fx, fy);
      turn(fx, fy, ax - fx, ay - fy, measured, sx, sy);
      store(first, fx, fy);
      store(second, sx, sy);
    };
    // The measured edge is the right one on a horizontal page and the bottom one on a vertical
    // page, so the derived marks differ too.
    if (!vertical)
      derive(2, 4, e2, e4, Length(e2.x - e1.x, e2.y - e1.y), 1, 3);
    else
      derive(4, 3, e4, e3, Length(e2.x - e4.x, e2.y - e4.y), 2, 1);
  }
  // Comes last because it needs all four measured marks; each failed reply has returned before
  // this.
  marks->ComputeCorrection(m_pDocument);
  return true;
}

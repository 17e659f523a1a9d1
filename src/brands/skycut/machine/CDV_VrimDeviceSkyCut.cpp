/*
 * Drives cutters of the SkyCut dialect: it words moves, speeds, tool changes and mark searches,
 * sends prepared plot files and cuts a small test square. Most methods append text to
 * m_strCommands and flush it, so the order of calls is the order on the wire. Plot files take
 * another path: LoadPlotFile splits the file into a header and a body, and SendLoadedFile writes
 * these straight to the port, waiting for the machine's answer after each. TestCut runs a
 * temporary job through the normal command building and then puts the settings and page rotation
 * back.
 */
#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"

CDV_VrimDeviceSkyCut::CDV_VrimDeviceSkyCut()
{
  // The port is a member of this object, so the pointer is borrowed and must not be deleted.
  m_pPort = &m_Port;
  m_bPortOpen = false;
  m_nPacketSize = 64;
}

CDV_VrimDeviceSkyCut::~CDV_VrimDeviceSkyCut()
{
  FreeParts();
  // The class is named because virtual calls no longer reach derived classes from a destructor.
  // The pointer is cleared afterwards since m_Port is destroyed before the base destructor runs.
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

void CDV_VrimDeviceSkyCut::FreeParts()
{
  m_Header = TDV_FilePart();
  m_Body = TDV_FilePart();
}

// ---------------------------------------------------------------- texts

bool CDV_VrimDeviceSkyCut::BuildHeader()
{
  // "IN;" is left out for jobs with marks, where the search command starts with its own.
  m_strCommands = m_bUseRegMarks ? "PA;" : "IN;PA;";
  return true;
}

void CDV_VrimDeviceSkyCut::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("U%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceSkyCut::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat("D%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceSkyCut::AppendFooter()
{
  m_strCommands += "@;";
  if (m_bUseRegMarks)
    m_strCommands += "@;";
}

void CDV_VrimDeviceSkyCut::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                            int64_t height)
{
  (void)marks, (void)x, (void)y;
  // Height comes before width: a marked area 300 wide and 200 high gives "IN;TB25,200,300;CT1;".
  m_strCommands.AppendFormat("IN;TB25,%lld,%lld;CT1;", static_cast<long long>(height), static_cast<long long>(width));
}

void CDV_VrimDeviceSkyCut::Finish(uint64_t flags)
{
  // A second call does nothing until another header has been sent, so a job is not ended twice.
  if (!m_bHeaderSent)
    return;
  m_bHeaderSent = false;
  if (m_pPort && m_pPort->HasTransport())
  {
    // Bit 1 takes precedence over 0x400. Flags 0x401 still send "U0,0;" and the footer, while
    // 0x400 alone leaves the footer out. The flush below runs in each case, even without a
    // transport.
    if (flags & 1)
    {
      m_strCommands += "U0,0;";
      AppendFooter();
    }
    else if (!(flags & 0x400))
      AppendFooter();
  }
  Flush();
}

void CDV_VrimDeviceSkyCut::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  // Without software speed nothing is sent, and the machine is left with whatever it is set to.
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  // Each flag bit picks one value: flags 6 with cut speed 10 and pressure 80 give "VS10;!FS80;".
  if (flags & 1)
    m_strCommands.AppendFormat("US%lld;", static_cast<long long>(upSpeed));
  if (flags & 2)
    m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(cutSpeed));
  if (flags & 4)
    m_strCommands.AppendFormat("!FS%lld;", static_cast<long long>(pressure));
  Flush();
}

bool CDV_VrimDeviceSkyCut::Jog(int direction)
{
  m_strCommands.AppendFormat("BD:100,%d;", direction);
  Flush();
  return true;
}

void CDV_VrimDeviceSkyCut::Advance()
{
  // Moves 200 units beyond the segment step. Rows count from 0, so of three rows the one numbered
  // 2 is the last and gets the second "@;".
  MoveTo(static_cast<int64_t>(m_dSegmentStepY + 200.0), 200);
  m_strCommands += "@;";
  if (m_nSegmentRow >= m_nSegmentRows - 1)
    m_strCommands += "@;";
  Flush();
}

bool CDV_VrimDeviceSkyCut::DrawCross()
{
  m_strCommands += "CHECK;";
  Flush();
  return true;
}

bool CDV_VrimDeviceSkyCut::LaserOn(bool moveToPointer)
{
  (void)moveToPointer;
  // Submodels other than 4 and 5 get no command, yet the result is still true, so a caller cannot
  // tell from it whether a pointer was switched on.
  const int64_t model = GetSubModel();
  if (model == 4 || model == 5)
  {
    m_strCommands += "SLN;";
    Flush();
  }
  return true;
}

bool CDV_VrimDeviceSkyCut::LaserOff()
{
  const int64_t model = GetSubModel();
  if (model == 4 || model == 5)
  {
    m_strCommands += "SLF;";
    Flush();
  }
  return true;
}

void CDV_VrimDeviceSkyCut::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  // A tool equal to the last one sent is skipped. m_nLastTool is updated after the flush and has
  // to match what the machine was last told, or a needed change would be left out.
  if (!tool || tool->m_nToolIndex == m_nLastTool)
    return;
  m_strCommands.AppendFormat("P%lld;", static_cast<long long>(tool->m_nToolIndex));
  Flush();
  m_nLastTool = tool->m_nToolIndex;
}

// ---------------------------------------------------------------- marks

bool CDV_VrimDeviceSkyCut::ScanRegMarks(CDV_VrimProgress* progress)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  // Any mode but 2 counts as success without a search, so the job goes on.
  if (!m_bUseRegMarks || !settings || settings->GetRegMarkMode() != 2)
    return true;
  if (progress)
  {
    progress->SetStatus(kVrimStatusSearchingMarks);
    progress->SetCanCancel(true);
  }
  // A failed search must not let the copy be cut misplaced against the print.
  const bool found = SearchMarks(settings->GetRegMarks());
  // A cancel during the search also fails the scan, even if the marks were found.
  return found && !(progress && progress->IsCancelled());
}

void CDV_VrimDeviceSkyCut::AdjustRegMarksOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!m_bUseRegMarks || !marks || !m_pCutter)
    return;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  double h = 0, w = 0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&h, &w);
  const int kind = m_pCutter->GetOriginKind();
  const double u = 96.0;
  double px = 0, py = 0;
  // Without a document the other branch runs with a mat size of 0 by 0. The vertical branch swaps
  // the device axes when storing the origin, and the other keeps them. For a vertical 12 by 12 mat
  // with right 10, bottom 9 and a kind other than 2, the point is (192, 288).
  if (m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical)
  {
    m_pCutter->MatToDevice(px, py, kind == 2 ? u * left : u * (h - right), u * (w - bottom));
    m_nOriginX = static_cast<int64_t>(-py);
    m_nOriginY = static_cast<int64_t>(-px);
  }
  else
  {
    m_pCutter->MatToDevice(px, py, u * (w - right), kind == 2 ? u * (h - bottom) : u * top);
    m_nOriginX = static_cast<int64_t>(-px);
    m_nOriginY = static_cast<int64_t>(-py);
  }
}

// ---------------------------------------------------------------- file transfer

bool CDV_VrimDeviceSkyCut::LoadPlotFile(const CDV_Path& location)
{
  // The old parts go first, so after any failure below nothing is loaded and SendLoadedFile
  // refuses to run.
  FreeParts();
  m_LoadedFile = CDV_Path();
  const std::string path = location.GetPathString();
  struct stat info = {};
  // The size is checked before memory is reserved for it, and directories, pipes and devices are
  // refused.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileBytes)
    return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file)
    return false;
  std::vector<char> bytes(static_cast<size_t>(info.st_size));
  const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
  // A file that grew past the limit since it was measured is refused too.
  const bool grew = std::fgetc(file) != EOF;
  std::fclose(file);
  if (got != bytes.size() || grew)
    return false;

  static const char kMarker[] = "PGZINGA";
  // The length 7 leaves out the terminating zero of the literal. Bytes in front of the marker are
  // skipped and never sent.
  const auto marker = std::search(bytes.begin(), bytes.end(), kMarker, kMarker + 7);
  if (marker == bytes.end())
    return false;
  const size_t headerStart = static_cast<size_t>(marker - bytes.begin());
  size_t pair = std::string::npos;
  // Written as i + 1 < size because size - 1 would wrap around for an empty buffer.
  for (size_t i = headerStart + 7; i + 1 < bytes.size(); ++i)
    if (bytes[i] == ';' && bytes[i + 1] == ';')
    {
      pair = i;
      break;
    }
  if (pair == std::string::npos)
    return false;
  size_t next = pair + 2;
  while (next < bytes.size() && bytes[next] == ';')
    ++next;
  if (next >= bytes.size() || bytes[next] != 'P')
    return false;
  // The body keeps the last two semicolons before the "P". In "PGZINGA1;;;PU;" the pair is at 8
  // and the "P" at 11, so the header is "PGZINGA1;" and the body ";;PU;" from 9. With just two
  // semicolons the body starts at 8, and the first semicolon belongs to both parts.
  const size_t bodyStart = next - 2;
  m_Header.m_nOffset = static_cast<int64_t>(headerStart);
  m_Header.m_nLength = static_cast<int64_t>(pair + 1 - headerStart);
  m_Header.m_Bytes.assign(bytes.begin() + static_cast<ptrdiff_t>(headerStart),
                          bytes.begin() + static_cast<ptrdiff_t>(pair + 1));
  m_Body.m_nOffset = static_cast<int64_t>(bodyStart);
  m_Body.m_nLength = static_cast<int64_t>(bytes.size() - bodyStart);
  m_Body.m_Bytes.assign(bytes.begin() + static_cast<ptrdiff_t>(bodyStart), bytes.end());
  m_LoadedFile = location;
  return true;
}

bool CDV_VrimDeviceSkyCut::SendFileHeader()
{
  if (!m_pPort || m_Header.m_Bytes.empty())
    return false;
  uint64_t written = 0;
  // A partial write counts as a failure; SendLoadedFile then sends the header again from its
  // start.
  return m_pPort->Write(m_Header.m_Bytes.data(), m_Header.m_Bytes.size(), written) &&
         written == m_Header.m_Bytes.size();
}

bool CDV_VrimDeviceSkyCut::WaitForFileReady()
{
  CDV_VrimReplyReader reader(*this, kReplyChunk, kFileReplyLimit);
  // At most ten reads, each after a 20 ms pause, so the pauses of one wait add up to 200 ms. An
  // overflowing reply ends the wait at once.
  for (int i = 0; i < 10 && !reader.IsStopped(); ++i)
  {
    SleepMs(20);
    reader.ReadOnce();
    if (reader.m_bOverflow)
      return false;
    const size_t ready = reader.m_strText.find("PGREADY");
    if (ready != std::string::npos)
    {
      // What follows the word (the end of the body's answer) is the next wait's.
      reader.KeepFrom(SkipAnswerEnd(reader.m_strText, ready + 7));
      return true;
    }
  }
  return false;
}

bool CDV_VrimDeviceSkyCut::SendFileBody()
{
  if (!m_pPort)
    return false;
  const std::vector<char>& body = m_Body.m_Bytes;
  size_t sent = 0;
  int failures = 0;
  while (sent < body.size())
  {
    if (IsDeviceStopped(*this))
      return false;
    const size_t length = std::min(kBodyPacket, body.size() - sent);
    uint64_t written = 0;
    // A failed write counts as nothing sent, whatever the port left in the counter.
    if (!m_pPort->Write(body.data() + sent, length, written))
      written = 0;
    // Keeps sent from running past the end of the body, which would make the remaining size wrap
    // around.
    written = std::min<uint64_t>(written, length);
    sent += written;
    // Short writes are counted over the entire body and are not reset by a good one; the 101st
    // gives up. Until then the loop goes on from the first unsent byte.
    if (written < length && ++failures > 100)
      return false;
    // Pauses after each full-sized packet, going by the size asked for and not the size written. A
    // body of two and a half packets, written without short writes, pauses twice.
    if (length == kBodyPacket)
      SleepMs(10);
  }
  return true;
}

bool CDV_VrimDeviceSkyCut::WaitForFileDone()
{
  CDV_VrimReplyReader reader(*this, kReplyChunk, kFileReplyLimit);
  for (int i = 0; i < 10 && !reader.IsStopped(); ++i)
  {
    SleepMs(20);
    const size_t before = reader.m_strText.size();
    reader.ReadOnce();
    if (reader.m_bOverflow)
      return false;
    // Searches only what this read added, so a semicolon already in the text does not end the
    // wait.
    const size_t end = reader.m_strText.find(';', before);
    if (end != std::string::npos)
    {
      reader.KeepFrom(SkipAnswerEnd(reader.m_strText, end));
      break;
    }
  }
  return reader.m_strText.find("PGOK") != std::string::npos;
}

bool CDV_VrimDeviceSkyCut::SendLoadedFile()
{
  if (m_Header.m_Bytes.empty() || m_Body.m_Bytes.empty())
    return false;
  bool ready = false;
  // The header is repeated up to 100 times until the machine reports ready. The body is sent once:
  // a failure there, or a missing "PGOK", fails the transfer without another try.
  for (int attempt = 0; attempt < 100 && !ready && !IsDeviceStopped(*this); ++attempt)
    ready = SendFileHeader() && WaitForFileReady();
  if (!ready)
    return false;
  if (!SendFileBody())
    return false;
  return WaitForFileDone();
}

// ---------------------------------------------------------------- test cut

bool CDV_VrimDeviceSkyCut::TestCut()
{
  m_pCutter = FindCurrentCutter();
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pCutter || !settings)
    return false;
  // Used when no document is set; otherwise the test square is placed by that document's mat size.
  double h = 12.0, w = 12.0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&h, &w);

  // The temporary job: one page with a 37-unit square near the far corner of the mat.
  CDV_VrimDocument document(nullptr);
  document.SetMatSizeHeightFirst(h, w);
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  CDV_VrimObjectShape* square = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& paths = square->GetOwnPathList();
  paths.MoveTo(0, 0.0, 0.0);
  paths.LineTo(37.0, 0.0);
  paths.LineTo(37.0, 37.0);
  paths.LineTo(0.0, 37.0);
  paths.LineTo(0.0, 0.0);
  paths.EndSubpath(1);
  square->RecomputeBoundsFromPaths();
  // 0.3937 inch is 10 mm, so on a 12 by 12 mat the square is shifted by 11.6063 on both axes.
  square->Translate(0, h - 0.3937, w - 0.3937);  // inches
  page->AddObject(square, 0, nullptr);

  // Saved as a copy, since the next call changes the rotation itself. The new rotation has to be
  // in place before the jobs are built.
  const CDV_VrimPageRotation savedRotation = GetPageRotation();
  SetPageRotation(90, h, w);
  CDV_VrimCutterJobAdapter adapter(m_pCutter);
  CDV_VrimCutJobList jobs;
  jobs.m_pCutter = &adapter;
  jobs.CollectPageObjects(&document, page, nullptr);
  const bool haveJob = jobs.BuildJobs(CDV_VrimCutJobBuildOptions(), &adapter) > 0 && jobs.GetJob(0);

  // The run record points at the temporary job only while it is cut.
  void* const savedDocument = settings->m_pRunDocument;
  void* const savedJob = settings->m_pRunJob;
  void* const savedJobList = settings->m_pRunJobList;
  bool result = false;
  if (haveJob)
  {
    settings->m_pRunDocument = &document;
    settings->m_pRunJobList = &jobs;
    settings->m_pRunJob = jobs.GetJob(0);
    // Reads the run fields set just above, so they must come first. Naming the base class bypasses
    // any override.
    result = CDV_VrimDevice::PrepareRun(settings, nullptr);
    if (result)
    {
      CDV_VrimPortLogScope scope(m_pPort, "VRIM_TestCutLog.txt");
      // The commands are built before the port is opened, so the connection is held just for
      // sending.
      BuildCmds(&document, nullptr);
      // The checks stop at the first that fails, so opening is tried only with a port and a device
      // that was found.
      if (!m_pPort || !FindDevice() || !m_pPort->Open(settings->m_SerialLine))
      {
        m_nLastError = kVrimDeviceNotFound;
        result = false;
      }
      else
      {
        m_bPortOpen = true;
        OnPortOpened();
        CopyTransports();
        ConfigureTransfer();
        BuildHeader();
        Flush();
        SendCommands(nullptr);
        SubmitOutput();
        // Gives the machine a second with the output before the port closes.
        SleepMs(1000);
        Close();
      }
    }
  }
  // Reached whether or not a job was built, prepared or sent, so the settings do not keep pointers
  // to the local document and job list.
  settings->m_pRunDocument = savedDocument;
  settings->m_pRunJob = savedJob;
  settings->m_pRunJobList = savedJobList;
  SetPageRotation(savedRotation.m_nRotation, savedRotation.m_dWidth, savedRotation.m_dHeight);
  // Nothing of the temporary job outlives it.
  delete m_pBuilder;
  m_pBuilder = nullptr;
  // These could otherwise point at locals that are destroyed on return.
  m_pDocument = nullptr;
  m_pJob = nullptr;
  m_pJobList = nullptr;
  return result;
}

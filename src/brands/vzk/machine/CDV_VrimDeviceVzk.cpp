/*
 * Builds HP-GL and escape text in m_strCommands and sends it through the port with WritePackets or
 * Flush. For a job with marks, SearchMarks leaves the mark commands in the buffer and BuildHeader
 * writes them out before it appends the header. A segmented job also wraps each band with
 * BeginSegment and EndSegment, which rely on the tile fields that SearchMarksSegmented filled. The
 * escape block is opened by the mark search or the header and closed by the end of the cut, so a
 * change at one end needs its match at the other. Sub-model and tool mode decide which commands
 * are left out.
 */
#include "brands/vzk/machine/CDV_VrimDeviceVzk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "document/CDV_VrimDocument.h"

namespace {

constexpr char kEsc = '\x1b';

long long Ll(int64_t v) { return static_cast<long long>(v); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. A plain cast would drop the fraction
// and turn 2.9 into 2.
int64_t RoundAway(double v) { return static_cast<int64_t>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

// A null document counts as horizontal, so callers need no check of their own.
bool IsVertical(const CDV_VrimDocument* document)
{
  return document && document->m_nOrientation == kVrimOrientationVertical;
}

}  // namespace

CDV_VrimDeviceVzk::CDV_VrimDeviceVzk()
{
  // The port is a member of this object, so the base's pointer borrows it and must not outlive it.
  m_pPort = &m_Port;
  m_bPortOpen = false;
  m_nPacketSize = 32;
  m_bBuffered = true;
}

CDV_VrimDeviceVzk::~CDV_VrimDeviceVzk()
{
  // Close has to run here, while m_Port still exists: members are destroyed after this body and
  // before the base destructors. Clearing the pointer keeps the bases from reaching a port that is
  // gone.
  CDV_VrimDeviceHpglGeneric::Close();
  m_pPort = nullptr;
}

// Sub-models outside the list get no escape text at all, so AppendEscapeOn and AppendEscapeOff can
// be called for each model without a test at the call.
bool CDV_VrimDeviceVzk::HasEscapeBlock()
{
  switch (GetSubModel())
  {
    case 14: case 15: case 20: case 21: case 26: case 27: return true;
    default: return false;
  }
}

void CDV_VrimDeviceVzk::AppendEscapeOn()
{
  if (HasEscapeBlock())
    m_strCommands.AppendFormat("%c.H1:", kEsc);
}

void CDV_VrimDeviceVzk::AppendEscapeOff()
{
  if (HasEscapeBlock())
    m_strCommands.AppendFormat("%c.H0:", kEsc);
}

bool CDV_VrimDeviceVzk::IsPlainToolMode()
{
  // Without settings the answer is false, so the full command set is sent, "AB;" included.
  const CDV_VrimCutterSettings* settings = GetSettings();
  return settings && settings->m_nToolMode == 1 && settings->m_nToolModeEx == 0;
}

bool CDV_VrimDeviceVzk::IsSegmentScan() const
{
  return m_pDocument && m_pDocument->m_bSegmentScan;
}

void CDV_VrimDeviceVzk::Initialize()
{
  m_bHeaderSent = true;
  m_nHeadX = m_nHeadY = 0;
  AppendEscapeOn();
  m_strCommands += "IN;PA;SP0;";
  // The buffer has to go out before Format puts the speed command in it, so the two texts travel
  // as separate writes.
  WritePackets(true, false);
  m_strCommands.Format("VS%d;", 15);
  WritePackets(true, false);
}

TDV_ConnectionTestMotion CDV_VrimDeviceVzk::GetConnectionTestMotion()
{
  // "PU0,500;PU500,500;PU0,0;".
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 500, 500);
}

bool CDV_VrimDeviceVzk::TestConnection(CDV_VrimDocument* document)
{
  m_pDocument = document;
  // The cutter is looked up before the port is opened, so a failure here leaves nothing to close.
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter)
    return false;
  GetSubModel();
  if (m_pLog)
    OpenDeviceLog("VRIM_VZK.txt");
  if (!OpenForTest(document))
    return false;
  // The transport is asked for after the port has opened, when it is known which way the machine
  // was found.
  m_pNetTransport = m_pPort->GetNetworkTransport();
  // Always the built-in pattern: a file on the desktop never decides what reaches the machine.
  AppendEscapeOn();
  // The path has to stay the one GetConnectionTestMotion describes. It uses PU alone, so the head
  // moves with the tool up and nothing is cut.
  m_strCommands += "IN;VS10;PA;PU0,500;PU500,500;PU0,0;";
  // Only sub-model 18 in plain tool mode goes without the page end; AppendFooter makes the same
  // exception.
  if (!(GetSubModel() == 18 && IsPlainToolMode()))
    m_strCommands += "PG;";
  AppendEscapeOff();
  Flush();
  SubmitOutput();
  // The port stays open for a second after the submit, so the output has time to leave before
  // Close.
  SleepMs(1000);
  Close();
  return true;
}

// Cuts the cross and the square with the first cut tool. It returns false before sending anything
// when there is no cutter or the port does not open.
bool CDV_VrimDeviceVzk::TestCut()
{
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter)
    return false;
  GetSubModel();
  if (!OpenForTest(m_pDocument))
    return false;
  m_pNetTransport = m_pPort->GetNetworkTransport();
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetCutTool(0) : nullptr;
  AppendEscapeOn();
  m_strCommands += "IN;PA;SP0;";
  // Without settings or a tool the speed and pressure members keep their earlier values, and the
  // line below sends those.
  if (settings && tool)
  {
    AppendToolTexts(tool, true);
    m_nCutSpeed = tool->m_nSpeed;
    m_nUpSpeed = tool->m_nUpSpeed;
    m_nPressure = tool->m_nPressure;
  }
  // The settings are scaled to the machine's numbers here: speed 10 goes out as VS30 and pressure
  // 12 as FS60.
  m_strCommands.AppendFormat("VS%lld;FS%lld;", Ll(m_nCutSpeed * 3), Ll(m_nPressure * 5));
  m_strCommands += kTestCross;
  m_strCommands += "PU0,0;";
  m_strCommands += kTestSquare;
  m_strCommands += "PU;PG;";
  AppendEscapeOff();
  Flush();
  SubmitOutput();
  SleepMs(1000);
  Close();
  return true;
}

bool CDV_VrimDeviceVzk::QueryMediaLimits(TDV_DeviceRect& limits)
{
  double first = 0.0, second = 0.0;
  if (!QueryMediaLimits(first, second))
    return false;
  limits.x0 = limits.x1 = first;
  limits.y0 = limits.y1 = second;
  return true;
}

// Sends "OH;", reads one line of numbers and turns two of them into inches. The outputs are
// written only on success, so after a false return the caller's values are unchanged.
bool CDV_VrimDeviceVzk::QueryMediaLimits(double& first, double& second)
{
  if (!m_bPortOpen || !m_pPort)
    return false;
  // Assign replaces whatever was waiting in the buffer, so the query goes out alone.
  m_strCommands.Assign("OH;");
  Flush();
  SleepMs(200);
  // One read, and the rest of the line when it stopped inside it; what follows the line is the
  // next answer's.
  uint64_t received = 0;
  char buffer[65] = {};
  // The buffer has 65 zeroed bytes for at most 64 read, and a larger reported count is refused
  // before it is used as a length.
  if (!m_pPort->ReadReply(buffer, 64, received) || received > 64)
    return false;
  if (received > 0)
  {
    CDV_VrimReplyReader reader(*this, 64, 64);
    // The reader is given the bytes already received, so ReadRest continues the same line up to
    // its carriage return.
    reader.m_strText.assign(buffer, received);
    reader.ReadRest('\r');
    // A line feed after the carriage return belongs to this line.
    const std::string kept = m_pPort->GetKeptReply();
    if (!reader.m_strText.empty() && reader.m_strText.back() == '\r' && !kept.empty() && kept[0] == '\n')
    {
      // The kept bytes are replaced by themselves without the first one: "\nABC" becomes "ABC",
      // which stays for the next read.
      m_pPort->DropKeptReply();
      m_pPort->KeepReply(kept.substr(1));
    }
    received = reader.m_strText.size();
    std::copy(reader.m_strText.begin(), reader.m_strText.end(), buffer);
  }
  std::vector<long long> numbers;
  std::string piece;
  // Empty pieces are skipped, so "\r\n" or two commas in a row add no false zero and do not shift
  // the positions of later numbers.
  auto take = [&]() {
    if (!piece.empty())
      numbers.push_back(std::strtoll(piece.c_str(), nullptr, 10));
    piece.clear();
  };
  for (uint64_t i = 0; i < received; ++i)
  {
    // Commas and line ends separate numbers, while spaces and tabs are simply dropped.
    const char c = buffer[i];
    if (c == '\n' || c == '\r' || c == ',')
      take();
    else if (c != ' ' && c != '\t')
      piece += c;
  }
  // Takes the last number when the reply ends without a separator.
  take();
  if (numbers.size() < 4)
    return false;
  // The reply counts 40 units to the millimetre. With "0,0,16256,24384" the fourth number gives
  // first = 24 inches and the third gives second = 16.
  first = static_cast<double>(numbers[3]) / 40.0 / 25.4;
  second = static_cast<double>(numbers[2]) / 40.0 / 25.4;
  return true;
}

// Starts the job text. With marks the buffer already holds an opened escape block and the mark
// commands, so they are written out and no second block is opened; a job without marks opens its
// own.
bool CDV_VrimDeviceVzk::BuildHeader()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  m_bRelative = settings && settings->m_bRelativeCoords;
  if (m_bUseRegMarks)
    WritePackets(true, false);
  else
  {
    // A job that goes to an output file starts from an empty buffer, so text left from earlier
    // steps does not get into the file.
    if (m_pOutputFile)
      m_strCommands.clear();
    AppendEscapeOn();
  }
  m_strCommands += m_bRelative ? "IN;PR;" : "IN;PA;";
  CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetCutTool(0) : nullptr;
  // Done before the tool texts are built, so whatever reads this record from here on finds a blade
  // offset of 0.
  if (tool)
    tool->m_dBladeOffset = 0.0;
  // With more than one tool the header carries no tool texts; they follow when a tool or an action
  // is chosen.
  if (settings && tool && settings->m_nToolCount == 1)
    AppendToolTexts(tool, true);
  if (!IsPlainToolMode())
    m_strCommands += "AB;";
  return true;
}

// Changes the pen on sub-model 27 alone. The last tool index is remembered, so calls that repeat
// the same tool send nothing, and a null tool is ignored.
void CDV_VrimDeviceVzk::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool || GetSubModel() != 27 || tool->m_nToolIndex == m_nCurrentTool)
    return;
  m_nCurrentTool = tool->m_nToolIndex;
  m_strCommands.AppendFormat("SP%lld;", Ll(m_nCurrentTool));
  AppendToolTexts(tool, true);
  Flush();
}

// The page end has to come before the escape block is closed, because it belongs inside the block.
void CDV_VrimDeviceVzk::AppendFooter()
{
  if (!(GetSubModel() == 18 && IsPlainToolMode()))
    m_strCommands += "PG;";
  AppendEscapeOff();
}

// Places the head for the after-cut action, then ends the transmission. Without settings it acts
// as for action 1 and returns to 0,0.
void CDV_VrimDeviceVzk::AfterCut()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  const int32_t action = settings ? settings->m_nAfterCut : 1;
  auto advance = [&]() {
    const double extra =
        m_pCutter && settings ? m_pCutter->DocumentToDeviceY(settings->m_dAfterCutAdvance * kVrimDesignUnitsPerInch) : 0.0;
    // The move starts from the furthest X of the job: if that is 5000 and the extra feed comes to
    // 2032 units, the head goes to 7032,0.
    MoveTo(static_cast<int64_t>(static_cast<double>(m_nMaxX) + extra), 0);
  };
  switch (action)
  {
    case 0:
      // Action 0 lifts the tool and leaves the head where the cut ended.
      m_strCommands += "PU;";
      m_nLinesSinceMove = 0;
      Flush();
      break;
    case 1: MoveTo(0, 0); break;
    case 2:
      advance();
      m_nLinesSinceMove = 0;
      break;
    case 4: advance(); break;
    default: MoveTo(0, 0); break;
  }
  // The end text follows the move, since it may close the escape block that the move has to be
  // part of.
  AppendCutEnd(action);
  Flush();
}

// The page end is sent through the footer, for action 0 and the values not listed. Actions 1 and 2
// only close the escape block, and action 4 sends its end command first, while the block is still
// open.
void CDV_VrimDeviceVzk::AppendCutEnd(int32_t action)
{
  switch (action)
  {
    case 1:
    case 2: AppendEscapeOff(); break;
    case 4:
      AppendEndCommand();
      AppendEscapeOff();
      break;
    default: AppendFooter(); break;
  }
}

std::string CDV_VrimDeviceVzk::GetStopText()
{
  // The pen lifted where it stands, then the end the cut itself would have had: the page end only
  // where the after-cut action sends it (it feeds the material), the escape block closed.
  const CDV_VrimCutterSettings* settings = GetSettings();
  return FormatAside([this, settings] {
    m_strCommands += "PU;";
    AppendCutEnd(settings ? settings->m_nAfterCut : 1);
  });
}

void CDV_VrimDeviceVzk::SelectPenFor(CDV_VrimCutterSettingsToolData* tool)
{
  // Sub-model 27 is left out because ApplyToolData picks its pen by tool index.
  if (!NeedsPen() || GetSubModel() == 27)
    return;
  m_strCommands += "SP0;";
  AppendToolTexts(tool, false);
}

void CDV_VrimDeviceVzk::SetActionCut()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  SelectPenFor(settings ? settings->GetCutTool(0) : nullptr);
  // Stored after the pen is chosen, because NeedsPen depends on the action that was in force until
  // now. Setting it first would hide the change.
  m_nCutAction = kVrimActionCut;
}

void CDV_VrimDeviceVzk::SetActionDraw()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  SelectPenFor(settings ? settings->GetDrawTool(0) : nullptr);
  m_nCutAction = kVrimActionDraw;
}

// Switches to pen 2 on the sub-models listed. On the others nothing is sent and the current action
// stays; a repeated call sends nothing either.
void CDV_VrimDeviceVzk::SetActionFlexCutGcc()
{
  switch (GetSubModel())
  {
    case 14: case 15: case 21: case 26: case 27: break;
    default: return;
  }
  if (m_nCutAction == kVrimActionFlexCutGcc)
    return;
  m_nCutAction = kVrimActionFlexCutGcc;
  m_strCommands += "SP2;";
}

void CDV_VrimDeviceVzk::SetActionCreasing()
{
  // The pen and its zero blade offset are sent only on the change into creasing, not for each
  // creased line.
  if (m_nCutAction == kVrimActionCreasing)
    return;
  m_strCommands += "SP1;TO0.000;";
  m_nCutAction = kVrimActionCreasing;
}

// ---------------------------------------------------------------- marks and segmented jobs

int64_t CDV_VrimDeviceVzk::GetUnitsPerInchX()
{
  // Without settings 1016 is used, which is 40 units per millimetre times 25.4.
  const CDV_VrimCutterSettings* settings = GetSettings();
  return settings ? settings->m_nUnitsPerInchX : 1016;
}

// Measures between the expected positions of the marks, so these must be known before the call.
void CDV_VrimDeviceVzk::GetMarkDistances(CDV_VrimDocument* document, CDV_VrimRegMarksBase* marks, int64_t unitsPerInch,
                                         int64_t& first, int64_t& second, int64_t& size)
{
  const auto p1 = marks->GetExpectedMark(1), p2 = marks->GetExpectedMark(2), p4 = marks->GetExpectedMark(4);
  const int64_t dX = static_cast<int64_t>(p2.x - p1.x);
  const int64_t dY = static_cast<int64_t>(p4.y - p2.y);
  const bool vertical = IsVertical(document);
  // A vertical document swaps the axes. With marks 1, 2 and 4 at (400,400), (8400,400) and
  // (8400,12400) the distances are 8000 and 12000; horizontal sends them in that order, vertical
  // sends 12000 first.
  first = vertical ? dY : dX;
  second = vertical ? dX : dY;
  // The size is held in millimetres: 25.4 mm at 1016 units per inch gives 1016.
  size = static_cast<int64_t>(marks->GetSize() / 25.4 * static_cast<double>(unitsPerInch));
}

// Appends to the given text and sends nothing itself. The optional segment command comes first,
// then the origin with the mark size, then the distances. Without a cutter the segment command is
// left out and the origin is 0,0.
void CDV_VrimDeviceVzk::AppendMarkCommands(CDV_CommandText& out, CDV_VrimCutter* cutter, CDV_VrimDocument* document,
                                           CDV_VrimRegMarksBase* marks, int64_t unitsPerInch)
{
  int64_t first = 0, second = 0, size = 0;
  GetMarkDistances(document, marks, unitsPerInch, first, second, size);
  if (cutter && (marks->UsesSegmentsX() || marks->UsesSegmentsY()))
  {
    double p1 = 0, p2 = 0;
    cutter->MatToDevice(p1, p2, marks->GetSegmentX() / 25.4 * kVrimDesignUnitsPerInch,
                           marks->GetSegmentY() / 25.4 * kVrimDesignUnitsPerInch);
    // The segment steps go out with the second converted value first, while the origin below is
    // sent in the order MatToDevice returns it.
    out.AppendFormat("%c.D2;%lld;%lld;%lld;%lld:", kEsc, Ll(first), Ll(second), Ll(static_cast<int64_t>(p2)),
                               Ll(static_cast<int64_t>(p1)));
  }
  double o1 = 0, o2 = 0;
  if (cutter)
    cutter->MatToDevice(o1, o2, 0.0, 0.0);
  out.AppendFormat("%c.D4;%lld;%lld;%lld:", kEsc, Ll(static_cast<int64_t>(o1)), Ll(static_cast<int64_t>(o2)), Ll(size));
  out.AppendFormat("%c.D1;%lld;%lld:", kEsc, Ll(first), Ll(second));
}

// Only writes the commands into the buffer; no reply is read, so true does not mean the marks were
// found. A null set also returns true and leaves the buffer as it is.
bool CDV_VrimDeviceVzk::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  if (!marks)
    return true;
  // The choice is kept on the document, where IsSegmentScan reads it back for the later segment
  // calls.
  if (m_pDocument)
    m_pDocument->m_bSegmentScan = marks->IsSegmentScan() ? 1 : 0;
  if (marks->IsSegmentScan())
    return SearchMarksSegmented(marks);
  // The marks are built first because the commands below are made from their expected positions.
  marks->BuildMarks(m_pDocument, nullptr);
  ResetCutCalibrationTransform();
  AppendEscapeOn();
  AppendMarkCommands(m_strCommands, m_pCutter, m_pDocument, marks, GetUnitsPerInchX());
  m_bSegmented = false;
  return true;
}

bool CDV_VrimDeviceVzk::SearchMarksSegmented(CDV_VrimRegMarksBase* marks)
{
  marks->BuildMarks(m_pDocument, nullptr);
  ResetCutCalibrationTransform();
  int64_t first = 0, second = 0, size = 0;
  GetMarkDistances(m_pDocument, marks, GetUnitsPerInchX(), first, second, size);
  AppendEscapeOn();
  m_strCommands.AppendFormat("%c.S0;0:%c.D17;0:", kEsc, kEsc);
  double o1 = 0, o2 = 0;
  if (m_pCutter)
    m_pCutter->MatToDevice(o1, o2, 0.0, 0.0);
  m_strCommands.AppendFormat("%c.D4;%lld;%lld;%lld:", kEsc, Ll(static_cast<int64_t>(o1)), Ll(static_cast<int64_t>(o2)),
                             Ll(size));
  // Millimetres times 40 give machine units, so a 50 mm segment is a band of 2000 units.
  m_dTileStep = marks->GetSegmentY() * 40.0;
  m_nTileCount = marks->GetSegmentCountY();
  m_strCommands.AppendFormat("%c.D10;%lld;%lld;%lld;%lld;%lld;0;1;0:\n", kEsc, Ll(first), Ll(second),
                             Ll(RoundAway(marks->GetSegmentY() * 40.0)), Ll(RoundAway(marks->GetSegmentX() * 40.0)),
                             Ll(m_nTileCount));
  TDV_DeviceRect bounds;
  GetJobBounds(bounds);
  // A vertical document takes the job bounds as they are. A horizontal one is mirrored across the
  // mat height: with h = 12000, y from 1000 to 4000 becomes 8000 to 11000.
  if (IsVertical(m_pDocument))
  {
    m_dTileLeft = bounds.x0;
    m_dTileRight = bounds.x1;
    m_dTileTop = bounds.y1;
  }
  else
  {
    double matH = 0, matW = 0;
    if (m_pDocument)
      m_pDocument->GetMatHeightAndWidth(&matH, &matW);
    const double h = m_pCutter ? m_pCutter->DocumentToDeviceX(matH * kVrimDesignUnitsPerInch) : 0.0;
    m_dTileLeft = h - bounds.y1;
    m_dTileRight = h - bounds.y0;
    m_dTileTop = bounds.x1;
  }
  m_dSegmentStepY = m_dTileStep;
  m_dSegmentStepX = static_cast<double>(second);
  // The first band lies at the high Y end of the mark area: with y1 = 10000 and a step of 2000 it
  // runs from 8000 to 10000.
  m_dSegmentArea = {m_dMarkArea.x0, m_dMarkArea.y1 - m_dTileStep, m_dMarkArea.x1, m_dMarkArea.y1};
  m_dTileBottom = m_dMarkArea.y1 - m_dTileStep;
  m_bTiled = true;
  if (m_pDocument && m_pDocument->IsTilingOn() && m_pCutter)
  {
    const double tile = m_pCutter->DocumentToDeviceY(m_pDocument->m_dTileLength * kVrimDesignUnitsPerInch);
    // A band is split further only when the document's tile is shorter than the band.
    if (tile > 0.0 && m_dTileStep > tile)
    {
      m_bSegmentTiles = true;
      m_dSegmentTileLength = tile;
      const int64_t step = RoundAway(m_dTileStep), t = RoundAway(tile);
      // Whole tiles first, then one more for a remainder: a band of 2500 units with tiles of 1000
      // gives 2, then 3.
      m_nSegmentTileCount = static_cast<int64_t>(m_dTileStep) / static_cast<int64_t>(tile);
      if (t > 0 && step % t != 0)
        ++m_nSegmentTileCount;
    }
  }
  m_bSegmented = false;
  return true;
}

// Runs the common calculation, then sets one row and one column. For ordinary marks the area
// becomes the whole mat; for a segment scan that replacement is skipped.
void CDV_VrimDeviceVzk::ComputeMarkSegments(CDV_VrimRegMarksBase* marks)
{
  CDV_VrimDeviceHpgl::ComputeMarkSegments(marks);
  if (!IsSegmentScan() && m_pCutter && m_pDocument)
  {
    double matH = 0, matW = 0;
    m_pDocument->GetMatHeightAndWidth(&matH, &matW);
    m_dSegmentArea = {0.0, 0.0, m_pCutter->DocumentToDeviceX(matH * kVrimDesignUnitsPerInch),
                      m_pCutter->DocumentToDeviceY(matW * kVrimDesignUnitsPerInch)};
  }
  m_nSegmentColumns = m_nSegmentRows = 1;
}

// For a segment scan the answer is the band count stored by SearchMarksSegmented, so the search
// must run first.
int64_t CDV_VrimDeviceVzk::ComputeTiling(CDV_VrimRegMarksBase* marks)
{
  // The mark set of this job decides, not what the previous search left in the document.
  if (marks ? marks->IsSegmentScan() : IsSegmentScan())
    return m_nTileCount;
  return CDV_VrimDeviceHpgl::ComputeTiling(marks);
}

// Opens one band of a segmented job and does nothing for other jobs. The index counts from 0 but
// is announced from 1, and index 0 also opens the file.
void CDV_VrimDeviceVzk::BeginSegment(int64_t index, double limits[4])
{
  if (!IsSegmentScan())
    return;
  if (index == 0)
    m_strCommands.AppendFormat("\n@SEGMENTEDFILESTART%lld;\n", Ll(m_nTileCount));
  m_strCommands.AppendFormat("\n@SEGMENTSTART%lld;\n", Ll(index + 1));
  const int64_t start = static_cast<int64_t>(static_cast<double>(index) * m_dSegmentStepY);
  const bool last = index + 1 == m_nTileCount;
  // The last band ends at the full length of the mark area, not at a whole step. With steps of
  // 2000, a length of 5000 and three bands, index 1 runs from 2000 to 4000 and index 2 from 4000
  // to 5000.
  const double end = last ? m_dMarkArea.y1 - m_dMarkArea.y0 : static_cast<double>(start) + m_dSegmentStepY;
  m_strCommands.AppendFormat("AL5,%lld,0,%lld,%lld,0,%lld,%lld;\n", Ll(index + 1), Ll(last ? 1 : 0), Ll(start),
                             Ll(static_cast<int64_t>(end)), Ll(static_cast<int64_t>(m_dSegmentStepX)));
  if (limits)
  {
    // The limits alternate between the axes: entries 0 and 2 move by the Y origin, 1 and 3 by the
    // X origin.
    limits[0] += static_cast<double>(m_nOriginY);
    limits[2] += static_cast<double>(m_nOriginY);
    limits[1] += static_cast<double>(m_nOriginX);
    limits[3] += static_cast<double>(m_nOriginX);
  }
}

void CDV_VrimDeviceVzk::EndSegment(int64_t index, const double limits[4])
{
  (void)limits;
  if (!IsSegmentScan())
    return;
  // The tool is lifted and put away before the band is closed, so the next band starts with no pen
  // selected.
  m_strCommands += "\nPU;SP0;";
  m_strCommands.AppendFormat("\nAL5,%d;", 2);
  m_strCommands.AppendFormat("\n@SEGMENTEND%lld;\n", Ll(index + 1));
  // Closes the file that index 0 opened, so the caller has to run through all m_nTileCount bands.
  if (index + 1 == m_nTileCount)
    m_strCommands += "\n@SEGMENTEDFILEEND;\n";
}

// Makes a corner of the marked area the origin by storing its negated device position. Without
// marks, settings or a cutter the origin stays unchanged.
void CDV_VrimDeviceVzk::AdjustRegMarksOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_bUseRegMarks || !settings || !m_pCutter)
    return;
  CDV_VrimRegMarksBase* marks = settings->GetRegMarks();
  if (!marks)
    return;
  double left = 0, top = 0, right = 0, bottom = 0, matH = 0, matW = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&matH, &matW);
  double o1 = 0, o2 = 0;
  if (!IsVertical(m_pDocument))
  {
    m_pCutter->MatToDevice(o1, o2, (matW - right) * kVrimDesignUnitsPerInch, top * kVrimDesignUnitsPerInch);
    // In a horizontal document the first device value feeds X; in a vertical one the two are
    // swapped. A value of 400.6 is stored as -401.
    m_nOriginX = -RoundAway(o1);
    m_nOriginY = -RoundAway(o2);
  }
  else
  {
    m_pCutter->MatToDevice(o1, o2, (matH - right) * kVrimDesignUnitsPerInch, (matW - bottom) * kVrimDesignUnitsPerInch);
    m_nOriginX = -RoundAway(o2);
    m_nOriginY = -RoundAway(o1);
  }
}

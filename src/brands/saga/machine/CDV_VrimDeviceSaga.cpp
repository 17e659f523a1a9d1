/*
 * Drives HP-GL machines from a family row that holds the packet size, the start signs and the
 * command formats, and overrides the steps that need code. SearchMarks chooses by connection: with
 * a TCP transport it sends a block of sensor commands, otherwise it runs the segment scan.
 * AdjustRegMarksOrigin then corrects the origin, by the measured marks for sub-model 1 and by the
 * shared laser offsets for the others. Finish clears the header flag, so the next interactive
 * operation starts with a new header.
 */
#include "brands/saga/machine/CDV_VrimDeviceSaga.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"

namespace {

// The sensor block's sizes are divided by 20.54, as the machines expect them.
constexpr double kSensorDivisor = 20.54;

TDV_FamilyRow MakeSagaRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceSaga";
  r.packet = 64;
  r.pause = 10;
  r.buffered = true;
  r.start = kDV_StartLaser;
  r.startSignX = 1;
  r.startSignY = -1;
  r.startFlush = true;
  r.cross = kDV_CrossTravel;
  r.crossClose = kDV_CloseNothing;
  TDV_FamilyDialect d;
  d.move = "PU%lld,%lld;";
  d.draw = "PD%lld,%lld;";
  d.crossHome = "U0,0;!PG;";
  r.dialects[0] = d;
  return r;
}

}  // namespace

const TDV_FamilyRow& SagaFamilyRow()
{
  static const TDV_FamilyRow row = MakeSagaRow();
  return row;
}

// The mark scan is given this same object as its HP-GL device, so both base classes work on one
// command buffer and one port.
CDV_VrimDeviceSaga::CDV_VrimDeviceSaga() : CDV_VrimDeviceFamily(SagaFamilyRow()), CDV_VrimSegmentMarkScan(static_cast<CDV_VrimDeviceHpgl&>(*this))
{
  m_pPort = &m_Port;
}

CDV_VrimDeviceSaga::~CDV_VrimDeviceSaga()
{
  // Done while the member port still exists, since it is destroyed right after this body.
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

bool CDV_VrimDeviceSaga::BuildHeader()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  // Assigning drops anything still waiting in the buffer. Missing settings get the longer header,
  // as does every mark mode other than 2.
  m_strCommands = settings && settings->GetRegMarkMode() == 2 ? "IN;" : ";:H A L0 ECN;";
  return true;
}

// Adds nothing unless there is a document, a cutter and settings that let the software set the
// speed.
void CDV_VrimDeviceSaga::AppendSpeedForce()
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pDocument || !settings || !settings->m_bUseSoftwareSpeed || !m_pCutter)
    return;
  m_nCutSpeed = m_pCutter->DisplayToDeviceSpeed(500);
  m_strCommands.AppendFormat("P1;US%lld;", static_cast<long long>(m_nCutSpeed));
}

void CDV_VrimDeviceSaga::Finish(uint64_t flags)
{
  // Cleared first, so the saved position stays 0, 0 on every way out except the one for flag 2.
  m_nSavedX = m_nSavedY = 0;
  if (!m_bHeaderSent)
    return;
  // The next interactive operation sends the header again.
  m_bHeaderSent = false;
  if (!m_pPort || !m_pPort->HasTransport())
    return;
  // Flag 1 wins when both are set. It and the last case replace the waiting commands, while flag 2
  // appends to them and keeps the head position.
  if (flags & 1)
    m_strCommands = "U0,0;!PG; ";
  else if (flags & 2)
  {
    m_nSavedX = m_nHeadX;
    m_nSavedY = m_nHeadY;
    m_strCommands += "!PG;";
  }
  else
    m_strCommands = "!PG; ";
  Flush();
  SleepMs(1000);
}

// The header is sent again after the cross, whose closing text in the family row ends with "!PG;".
// The result is true whatever the base class returns.
bool CDV_VrimDeviceSaga::DrawCross()
{
  CDV_VrimDeviceFamily::DrawCross();
  BuildHeader();
  Flush();
  return true;
}

bool CDV_VrimDeviceSaga::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  // The scan kind is set before either way of searching starts. Null marks are accepted here: over
  // TCP the search then succeeds without sending a block.
  if (m_pPort && m_pPort->GetTransport(kDV_SlotTcp))
  {
    if (marks)
      marks->SetScanKind(3);
    return SendSensorMarkSetup(marks);
  }
  if (marks)
    marks->SetScanKind(0);
  return ScanSegmentMarks(marks);
}

// Has nothing left to do, because SearchMarks has already sent the set-up block or run the scan.
bool CDV_VrimDeviceSaga::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  return true;
}

bool CDV_VrimDeviceSaga::SendSensorMarkSetup(CDV_VrimRegMarksBase* marks)
{
  // Raised from the 64 of the family row, even when there are no marks, and not put back by this
  // method.
  m_nPacketSize = 1024;
  if (!marks)
    return true;
  const CDV_VrimCutterSettings* settings = GetSettings();
  const double u = settings ? static_cast<double>(settings->m_nUnitsPerInchDefault) : 1016.0;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  const auto width = static_cast<long long>((right - left) * u);
  const auto height = static_cast<long long>((bottom - top) * u);
  // Having no document counts as vertical here.
  const bool vertical = !m_pDocument || m_pDocument->m_nOrientation == kVrimOrientationVertical;
  m_strCommands += "TB99;";
  m_strCommands += "TB57,1,1;";
  m_strCommands += "TB59,0,0;";
  m_strCommands += "TB50,0;";
  m_strCommands.AppendFormat("TB51,%lld;", static_cast<long long>(marks->GetSize() / kSensorDivisor * u));
  m_strCommands += "TB52,2;";
  m_strCommands.AppendFormat("TB53,%lld;", static_cast<long long>(marks->GetThick() / kSensorDivisor * u));
  m_strCommands += "TB54,0,0;";
  m_strCommands += "TB55,1;";
  // A vertical document sends the height first: an area 7 inches wide and 10 high at 1016 units
  // per inch gives "TB24,10160,7112;".
  m_strCommands.AppendFormat("TB24,%lld,%lld;", vertical ? height : width, vertical ? width : height);
  m_strCommands += "TB99;";
  Flush();
  return true;
}

void CDV_VrimDeviceSaga::AdjustRegMarksOrigin()
{
  if (!m_bUseRegMarks)
    return;
  // Sub-models other than 1 only have the two shared laser offsets taken off their origin.
  if (GetSubModel() != 1)
  {
    m_nOriginX -= g_nLaserOffsetX.load(std::memory_order_relaxed);
    m_nOriginY -= g_nLaserOffsetY.load(std::memory_order_relaxed);
    return;
  }
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  // The origin has to be placed first, because the difference between found and expected mark is
  // added to it.
  if (marks && PlaceOriginAtMarkedArea())
  {
    // The frame as found against the frame as laid out: mark 4 on a vertical document (axes
    // exchanged), mark 2 otherwise.
    const bool vertical = m_pDocument->m_nOrientation == kVrimOrientationVertical;
    const int mark = vertical ? 4 : 2;
    // Measured marks count from 0 and expected marks from 1, so mark 4 is read as GetMeasured(3)
    // and GetExpectedMark(4).
    const CDV_VrimCutPoint found = marks->GetMeasured(mark - 1), expected = marks->GetExpectedMark(mark);
    const double dx = found.x - expected.x, dy = found.y - expected.y;
    // The sum is cut to a whole number only at the end: a difference of 2.75 on an origin of 100
    // gives 102.
    m_nOriginX = static_cast<int64_t>((vertical ? dy : dx) + static_cast<double>(m_nOriginX));
    m_nOriginY = static_cast<int64_t>((vertical ? dx : dy) + static_cast<double>(m_nOriginY));
  }
  // The laser-marker offset of the settings record, its axes exchanged.
  if (settings)
  {
    // Taken off even when the marks are missing or the origin could not be placed at them.
    m_nOriginX -= settings->m_nLaserOffsetY;
    m_nOriginY -= settings->m_nLaserOffsetX;
  }
}

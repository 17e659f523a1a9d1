/*
 * Drives a cutter from a row of texts and operation forms: an override either puts the row's text
 * into m_strCommands or hands the call to the HP-GL base class. The base keeps the motion state,
 * and its MoveTo and LineTo call back into FormatMove and FormatDraw here, so a dialect changes
 * only the wording of a point. Dialect() is asked again at each call, so the texts follow the
 * selector's current answer. The origin functions set m_nOriginX and m_nOriginY, which the base
 * uses when it sends the job.
 */
#include "devices/hpgl/CDV_VrimDeviceFamily.h"

#include <cmath>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"

// m_Row is a reference, so the row must outlive the device. The values copied here become members
// that can change later; everything else is read from the row at each call.
CDV_VrimDeviceFamily::CDV_VrimDeviceFamily(const TDV_FamilyRow& row) : m_Row(row)
{
  m_nCrossOffsetX = row.crossX;
  m_nCrossOffsetY = row.crossY;
  m_nPacketSize = row.packet;
  m_nPacketPauseMs = row.pause;
  m_bBuffered = row.buffered;
  m_nDialect = row.dialect;
}

CDV_VrimDeviceFamily::~CDV_VrimDeviceFamily() = default;

const TDV_FamilyDialect& CDV_VrimDeviceFamily::Dialect()
{
  // A selector answer outside 0 to 2, such as 3 or -1, falls back to the first dialect. An
  // unfilled entry holds null texts, which lead to the base class's operations.
  const int index = m_Row.select ? m_Row.select(*this) : 0;
  return m_Row.dialects[index >= 0 && index < 3 ? index : 0];
}

bool CDV_VrimDeviceFamily::FindDevice()
{
  // The reduced form resets only the line count. The base form also clears the head position, the
  // last sent point, the byte count and the current tool, so these survive a find made here.
  if (!m_Row.reducedFind)
    return CDV_VrimDeviceHpgl::FindDevice();
  m_nLinesSinceMove = 0;
  return m_pPort && m_pPort->FindDevice(m_pCutter);
}

bool CDV_VrimDeviceFamily::BuildHeader()
{
  // keepsHeader is tested first and wins even over a header text. Otherwise the header replaces
  // whatever is pending, so it has to come before any other text of the job.
  const TDV_FamilyDialect& d = Dialect();
  if (d.keepsHeader)
    return true;
  if (!d.header)
    return CDV_VrimDeviceHpgl::BuildHeader();
  m_strCommands = d.header;
  return true;
}

void CDV_VrimDeviceFamily::AppendPoint(const char* format, int64_t x, int64_t y, bool draw)
{
  // The base calls are qualified on purpose: a plain FormatMove would dispatch back to the
  // override in this class, which calls AppendPoint again without end.
  if (!format)
  {
    if (draw)
      CDV_VrimDeviceHpgl::FormatDraw(x, y);
    else
      CDV_VrimDeviceHpgl::FormatMove(x, y);
    return;
  }
  m_strCommands.AppendFormat(format, static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceFamily::FormatMove(int64_t x, int64_t y)
{
  const TDV_FamilyDialect& d = Dialect();
  // MoveTo formats the point before it clears the count, so a move that follows two lines still
  // sees 2 here and takes moveAfterLines, while a move after a move sees 0 and takes the plain
  // form.
  AppendPoint((m_nLinesSinceMove > 0 && d.moveAfterLines) ? d.moveAfterLines : d.move, x, y, false);
}

void CDV_VrimDeviceFamily::FormatDraw(int64_t x, int64_t y)
{
  const TDV_FamilyDialect& d = Dialect();
  // LineTo raises the count after formatting: the first line of a path sees 0 and uses draw, the
  // second sees 1 and uses drawMore.
  AppendPoint((m_nLinesSinceMove > 0 && d.drawMore) ? d.drawMore : d.draw, x, y, true);
}

void CDV_VrimDeviceFamily::AppendFooter()
{
  const TDV_FamilyDialect& d = Dialect();
  if (d.keepsHeader && !d.footer)
    return;
  if (!d.footer)
  {
    CDV_VrimDeviceHpgl::AppendFooter();
    return;
  }
  m_strCommands += d.footer;
}

void CDV_VrimDeviceFamily::Finish(uint64_t flags)
{
  const TDV_FamilyDialect& d = Dialect();
  switch (m_Row.finish)
  {
    case kDV_FinishHpgl:
      CDV_VrimDeviceHpgl::Finish(flags);
      return;
    case kDV_FinishPortGuarded:
    {
      // Without a transport nothing is sent and the pending text stays as it is. With one, a null
      // text leaves the pending commands in place and the flush sends those.
      if (!m_pPort || !m_pPort->HasTransport())
        return;
      const char* text = (flags & 1) ? d.finishHome : d.finishEnd;
      if (text)
        m_strCommands = text;
      Flush();
      return;
    }
    case kDV_FinishMoveOnly:
      // No footer, forced flush or pause follows. On a buffered device the move home can stay in
      // m_strCommands until a packet fills or another call flushes it.
      FinishMove(flags);
      return;
    case kDV_FinishFixed:
    case kDV_FinishFixedSaved:
    case kDV_FinishAppendPending:
    {
      // The saved point is cleared before the header test, so a finish without a started session
      // also drops an old point. SendCommands adds this point to the origin of a registration mark
      // job.
      m_nSavedX = m_nSavedY = 0;
      if (!m_bHeaderSent)
        return;
      const char* text = (flags & 1) ? d.finishHome : d.finishEnd;
      // Flag 1 wins over flag 2: flags 3 goes home and saves nothing, flags 2 saves the head and
      // prefers finishKeep, flags 0 sends finishEnd with the saved point at 0,0.
      if (m_Row.finish != kDV_FinishFixed && !(flags & 1) && (flags & 2))
      {
        m_nSavedX = m_nHeadX;
        m_nSavedY = m_nHeadY;
        if (d.finishKeep)
          text = d.finishKeep;
      }
      if (text)
      {
        // The dialect's appendsFinish decides between appending and replacing; the finish form
        // itself is not looked at here.
        if (d.appendsFinish)
          m_strCommands += text;
        else
          m_strCommands = text;
      }
      Flush();
      SleepMs(2000);
      return;
    }
  }
}

void CDV_VrimDeviceFamily::MoveToStart(int64_t x, int64_t y)
{
  switch (m_Row.start)
  {
    case kDV_StartHpgl:
      CDV_VrimDeviceHpgl::MoveToStart(x, y);
      return;
    case kDV_StartPlain:
      MoveTo(x, y);
      return;
    case kDV_StartFlushed:
      MoveTo(x, y);
      Flush();
      return;
    case kDV_StartLaser:
      // With signs 1 and -1 and a laser offset of (50, 30), a start at (100, 200) becomes (150,
      // 170).
      MoveTo(x + m_Row.startSignX * g_nLaserOffsetX.load(std::memory_order_relaxed),
             y + m_Row.startSignY * g_nLaserOffsetY.load(std::memory_order_relaxed));
      if (m_Row.startFlush)
        Flush();
      return;
  }
}

uint64_t CDV_VrimDeviceFamily::TravelWaitMs(int64_t x, int64_t y)
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  const double u = settings && settings->m_nUnitsPerInchDefault > 0 ? static_cast<double>(settings->m_nUnitsPerInchDefault)
                                                                     : 1016.0;
  return TravelWaitMs(x, y, u, 2000.0);
}

uint64_t CDV_VrimDeviceFamily::TravelWaitMs(int64_t x, int64_t y, double unitsPerInch, double addedMs)
{
  // The distance is measured to 0,0. For x = 1016, y = 0 and 1016 units per inch it is 25.4 mm; at
  // 100 mm/s, which is 0.1 mm per ms, that takes 254 ms, and 2000 added gives 2254.
  const double d = std::sqrt(static_cast<double>(x * x + y * y));
  const double u = unitsPerInch > 0.0 ? unitsPerInch : 1016.0;
  const double s = m_pCutter ? static_cast<double>(m_pCutter->DeviceToDisplaySpeed(m_nCutSpeed)) : 0.0;
  // A speed of 0 or less gives no travel time: a bounded pause instead.
  if (s <= 0.0)
    return 2000;
  return static_cast<uint64_t>(d / u * 25.4 / (s / 1000.0) + addedMs);
}

bool CDV_VrimDeviceFamily::DrawCross()
{
  const TDV_FamilyDialect& d = Dialect();
  const int64_t x = m_nHeadX, y = m_nHeadY;
  switch (m_Row.cross)
  {
    case kDV_CrossHpgl:
      return CDV_VrimDeviceHpgl::DrawCross();
    case kDV_CrossCentre:
    {
      // The centre is passed as the return point too, so the head ends on the cross, whereas the
      // base class goes back to where the head was.
      const int64_t cx = x + m_nCrossOffsetX, cy = y + m_nCrossOffsetY;
      m_nCrossX = cx;
      m_nCrossY = cy;
      CrossAround(cx, cy, cx, cy);
      return true;
    }
    case kDV_CrossTravel:
      m_nCrossX = x;
      m_nCrossY = y;
      CrossAround(x, y, x, y);
      // CrossAround has already flushed the strokes. Assigning the home text before that flush
      // would drop them.
      if (d.crossHome)
        m_strCommands = d.crossHome;
      Flush();
      SleepMs(TravelWaitMs(x, y));
      if (m_Row.crossClose == kDV_CloseFlush)
        Flush();
      else if (m_Row.crossClose == kDV_CloseText && m_Row.crossCloseText)
      {
        m_strCommands = m_Row.crossCloseText;
        Flush();
      }
      return true;
    case kDV_CrossSpeed300:
      if (m_pCutter)
        m_nCutSpeed = m_pCutter->DisplayToDeviceSpeed(300);
      m_nCrossX = x;
      m_nCrossY = y;
      CrossAround(x, y, x, y);
      if (d.crossHome)
        m_strCommands = d.crossHome;
      Flush();
      return true;
  }
  return true;
}

void CDV_VrimDeviceFamily::SendCommandTerminator()
{
  if (!m_Row.terminator)
    return;
  m_strCommands += ";";
  Flush();
}

void CDV_VrimDeviceFamily::AppendSpeedForce()
{
  if (!m_Row.speedFormat || !m_pDocument)
    return;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  // The fixed speed is stored in m_nCutSpeed and not just printed, so TravelWaitMs later reckons
  // with the speed the machine was given.
  if (m_Row.fixedSpeed > 0)
    m_nCutSpeed = m_Row.fixedSpeed;
  m_strCommands.AppendFormat(m_Row.speedFormat, static_cast<long long>(m_nCutSpeed));
}

bool CDV_VrimDeviceFamily::MarkBasedOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!marks || !m_pCutter || !m_pDocument)
    return false;
  // The sensor record form asks the settings record, the any mode form asks nothing, and the other
  // mark forms need registration mark mode 2.
  if (m_Row.origin == kDV_OriginMarksSensorRecord
          ? !settings->m_bSensorReadsMarks
          : m_Row.origin != kDV_OriginMarksAnyMode && settings->GetRegMarkMode() != 2)
    return false;
  return PlaceOriginAtMarkedArea();
}

bool PlaceOriginAtMarkedArea(CDV_VrimDevice& device)
{
  CDV_VrimCutterSettings* settings = device.GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!marks || !device.m_pCutter || !device.m_pDocument)
    return false;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  double H = 0, W = 0;
  device.m_pDocument->GetMatHeightAndWidth(&H, &W);
  double px = 0, py = 0;
  // In the vertical orientation the axes cross over: the device y result becomes the x origin and
  // the x result the y origin. Both are negated, so the corner of the marked area comes to lie at
  // zero.
  if (device.m_pDocument->m_nOrientation == kVrimOrientationVertical)
  {
    device.m_pCutter->MatToDevice(px, py, (H - right) * kVrimDesignUnitsPerInch, (W - bottom) * kVrimDesignUnitsPerInch);
    device.m_nOriginX = static_cast<int64_t>(-py);
    device.m_nOriginY = static_cast<int64_t>(-px);
  }
  else
  {
    device.m_pCutter->MatToDevice(px, py, (W - right) * kVrimDesignUnitsPerInch, top * kVrimDesignUnitsPerInch);
    device.m_nOriginX = static_cast<int64_t>(-px);
    device.m_nOriginY = static_cast<int64_t>(-py);
  }
  return true;
}

bool CDV_VrimDeviceFamily::PlaceOriginAtMarkedArea()
{
  return ::PlaceOriginAtMarkedArea(*this);
}

void CDV_VrimDeviceFamily::AdjustRegMarksOrigin()
{
  auto laser = [this] {
    m_nOriginX -= g_nLaserOffsetX.load(std::memory_order_relaxed);
    m_nOriginY -= g_nLaserOffsetY.load(std::memory_order_relaxed);
  };
  // The laser and reference point forms shift the existing origin, so a second call shifts it
  // again. The mark forms overwrite it and can be repeated.
  switch (m_Row.origin)
  {
    case kDV_OriginNone:
      return;
    case kDV_OriginLaser:
      laser();
      return;
    case kDV_OriginMarksElseLaser:
      if (!MarkBasedOrigin())
        laser();
      return;
    case kDV_OriginMarksElseNone:
    case kDV_OriginMarksSensorRecord:
    case kDV_OriginMarksAnyMode:
      MarkBasedOrigin();
      return;
    case kDV_OriginReferencePoint:
      m_nOriginX -= g_PrintCutReferencePoint.x.load(std::memory_order_relaxed);
      m_nOriginY -= g_PrintCutReferencePoint.y.load(std::memory_order_relaxed);
      return;
  }
}

bool CDV_VrimDeviceFamily::ScanRegMarks(CDV_VrimProgress* progress)
{
  if (m_Row.scan == kDV_ScanHpgl)
    return CDV_VrimDeviceHpgl::ScanRegMarks(progress);
  CDV_VrimCutterSettings* settings = GetSettings();
  // True means "go on with the job", so a job that has no marks to search for passes here as well.
  if (!m_bUseRegMarks || !settings)
    return true;
  if (m_Row.scan == kDV_ScanSensorRecord ? !settings->m_bSensorReadsMarks : settings->GetRegMarkMode() != 2)
    return true;
  if (progress)
  {
    progress->SetStatus(kVrimStatusSearchingMarks);
    progress->SetCanCancel(true);
  }
  // A search that fails stops the run like a cancelled one.
  const bool found = SearchMarks(settings->GetRegMarks());
  return found && !(progress && progress->IsCancelled());
}

/*
 * Varies the Terrak driver's command text by the cutter's current sub-model: the hooks ask for the
 * index when they run and pick the header, move, draw, footer and speed strings that fit it. Text
 * gathers in m_strCommands until Flush sends it; some steps assign it and so start afresh while
 * others append, so the order of calls decides what goes out. Finish acts only while m_bHeaderSent
 * is set. LaserOn and LaserOff send text to the two Zing models only and report success for the
 * others as well.
 */
#include "brands/knk/internal/CDV_VrimDeviceKnk.h"

#include <cmath>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/families/CDV_VrimFamilyForms.h"

namespace {

// Sub-model indexes: 0 Groove-E, 1 Maxx, 2 MaxxAir, 3 XL, 4 Zing, 5 Zing Air.
constexpr int64_t kMaxxAir = 2, kXl = 3, kZing = 4, kZingAir = 5;

TDV_FamilyRow MakeKnkRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceKnk";
  r.packet = 64;
  r.start = kDV_StartLaser;
  r.terminator = true;
  return r;
}

const TDV_FamilyRow& KnkRow()
{
  // Built on first use and kept for the rest of the program, so the reference given to the base
  // constructor stays valid.
  static const TDV_FamilyRow row = MakeKnkRow();
  return row;
}

}  // namespace

CDV_VrimDeviceKnk::CDV_VrimDeviceKnk() : CDV_VrimDeviceTerrak(KnkRow()) {}

// Without a cutter the index is 0, which leads to the default header, the U and D moves and no
// laser pointer.
int64_t CDV_VrimDeviceKnk::KnkSubModel() const
{
  return m_pCutter ? m_pCutter->GetCurrentSubModel() : 0;
}

bool CDV_VrimDeviceKnk::HasLaserPointer() const
{
  const int64_t sub = KnkSubModel();
  return sub == kZing || sub == kZingAir;
}

void CDV_VrimDeviceKnk::AppendSpeedForce()
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (m_pDocument && settings && settings->m_bUseSoftwareSpeed)
  {
    // The two Zing models get the fixed numbers 11 and 17 instead of the converted 500.
    // m_nCutSpeed keeps the number that was really sent.
    int64_t v = m_pCutter ? m_pCutter->DisplayToDeviceSpeed(500) : 500;
    if (KnkSubModel() == kZing)
      v = 11;
    else if (KnkSubModel() == kZingAir)
      v = 17;
    m_nCutSpeed = v;
    m_strCommands.AppendFormat("P1;US%lld;VS%lld;", static_cast<long long>(v), static_cast<long long>(v));
  }
  if (HasLaserPointer())
    m_strCommands += "SLN;";
}

void CDV_VrimDeviceKnk::Finish(uint64_t flags)
{
  if (!m_bHeaderSent)
    return;
  // Cleared before the port check, so a second call does nothing even when the first one found no
  // transport.
  m_bHeaderSent = false;
  if (!m_pPort || !m_pPort->HasTransport())
    return;
  if (HasLaserPointer())
    m_strCommands = "SLF;";
  // The settings take the head position as it stands before the move home below, not 0,0.
  if (flags & 0x200)
    if (CDV_VrimCutterSettings* settings = GetSettings())
    {
      settings->m_nHomeX = m_nHeadX;
      settings->m_nHomeY = m_nHeadY;
    }
  if (flags & 1)
    m_strCommands += KnkSubModel() == kXl ? "PU0,0;" : "U0,0;";
  AppendFooter();
  Flush();
}

void CDV_VrimDeviceKnk::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  // The XL gets no speed or pressure text from this call.
  if (KnkSubModel() == kXl)
    return;
  familyforms::SoftwareSpeedPressure(*this, "P1;", upSpeed, cutSpeed, pressure, flags);
}

bool CDV_VrimDeviceKnk::TestConnection(CDV_VrimDocument* document)
{
  return RunConnectionTest(document, {"US14;", "PU0,500;", "PU0,0;"});
}

bool CDV_VrimDeviceKnk::DrawCross()
{
  const int64_t s = m_pCutter ? m_pCutter->DisplayToDeviceSpeed(300) : 300;
  const int64_t x = m_nHeadX, y = m_nHeadY;
  m_nCrossX = x;
  m_nCrossY = y;
  CrossAround(x, y, x, y);
  m_strCommands = KnkSubModel() == kXl ? "PU0,0;" : "U0,0;";
  AppendFooter();
  Flush();
  // The travel home, with a fifth added for the acceleration; without a speed the added pause
  // alone.
  const CDV_VrimCutterSettings* settings = GetSettings();
  const double u = settings && settings->m_nUnitsPerInchDefault > 0 ? static_cast<double>(settings->m_nUnitsPerInchDefault)
                                                                     : 1016.0;
  const double v = m_pCutter ? static_cast<double>(m_pCutter->DeviceToDisplaySpeed(s)) : 0.0;
  const double d = std::sqrt(static_cast<double>(x) * static_cast<double>(x) + static_cast<double>(y) * static_cast<double>(y)) /
                   u * 25.4 * 1.2;
  // The speed counts as millimetres per second. From x 1016, y 0 at 1016 units per inch, d is 25.4
  // * 1.2 = 30.48 mm; at 300 the wait is 101.6 + 4000, cut to 4101 ms.
  SleepMs(v > 0.0 ? static_cast<uint64_t>(d / (v / 1000.0) + 4000.0) : 4000);
  BuildHeader();
  const int64_t sub = KnkSubModel();
  if (sub == kZingAir)
    m_strCommands += "US17;VS17;";
  else if (sub == kZing)
    m_strCommands += "US11;VS11;";
  else if (sub != kXl)
  {
    const long long speed = m_pCutter ? m_pCutter->DisplayToDeviceSpeed(500) : 500;
    m_strCommands.AppendFormat("US%lld;VS%lld;", speed, speed);
  }
  // The header just built ends in "SLF;" for these models, so the laser has to be switched on
  // again behind it.
  if (HasLaserPointer())
    m_strCommands += "SLN;";
  Flush();
  return true;
}

bool CDV_VrimDeviceKnk::LaserOn(bool moveToPointer)
{
  (void)moveToPointer;
  if (HasLaserPointer())
  {
    m_strCommands = "SLN;";
    Flush();
  }
  return true;
}

bool CDV_VrimDeviceKnk::LaserOff()
{
  if (HasLaserPointer())
  {
    m_strCommands = "SLF;";
    Flush();
  }
  return true;
}

// Assigns the text, so commands not yet flushed are dropped; whatever belongs behind the header
// must be appended after this call.
bool CDV_VrimDeviceKnk::BuildHeader()
{
  switch (KnkSubModel())
  {
    case kMaxxAir: m_strCommands = "MX;PN1;PA;SLF;"; break;
    case kXl: m_strCommands = "IN;PA;"; break;
    case kZing:
    case kZingAir: m_strCommands = "ZG;PN1;PA;SLF;"; break;
    default: m_strCommands = ";:H A L0 ECN U PA;"; break;
  }
  return true;
}

void CDV_VrimDeviceKnk::FormatMove(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat(KnkSubModel() == kXl ? "PU%lld,%lld;" : "U%lld,%lld;", static_cast<long long>(x),
                             static_cast<long long>(y));
}

void CDV_VrimDeviceKnk::FormatDraw(int64_t x, int64_t y)
{
  m_strCommands.AppendFormat(KnkSubModel() == kXl ? "PD%lld,%lld;" : "D%lld,%lld;", static_cast<long long>(x),
                             static_cast<long long>(y));
}

void CDV_VrimDeviceKnk::AppendFooter()
{
  m_strCommands += KnkSubModel() == kXl ? "@;" : " !PG;";
}

int64_t CDV_VrimDeviceKnk::ComputeOrigin()
{
  // Names the root device class directly, so an override in a class between has no effect here.
  return CDV_VrimDevice::ComputeOrigin();
}

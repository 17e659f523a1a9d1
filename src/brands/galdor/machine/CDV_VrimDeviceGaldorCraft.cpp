#include "brands/galdor/machine/CDV_VrimDeviceGaldorCraft.h"

#include <algorithm>
#include <string>

#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "foundation/CDV_NumberText.h"

namespace {

// The text after `key` up to `end`, blanks dropped; false when the key or the end is missing or
// the text does not fit the number buffer.
bool FieldAfter(const std::string& reply, const char* key, char end, std::string& out)
{
  const size_t at = reply.find(key);
  if (at == std::string::npos)
    return false;
  const size_t stop = reply.find(end, at + 2);
  if (stop == std::string::npos)
    return false;
  out.clear();
  for (size_t i = at + 2; i < stop; ++i)
    if (reply[i] != ' ' && reply[i] != '\t' && reply[i] != '\r' && reply[i] != '\n')
      out += reply[i];
  return out.size() < CDV_VrimDeviceGaldorCraft::kReplyBytes;
}

}  // namespace

CDV_VrimDeviceGaldorCraft::CDV_VrimDeviceGaldorCraft() { m_pPort = &m_Port; }

CDV_VrimDeviceGaldorCraft::~CDV_VrimDeviceGaldorCraft()
{
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

void CDV_VrimDeviceGaldorCraft::SendText(const char* text)
{
  m_strCommands += text;
  Flush();
}

void CDV_VrimDeviceGaldorCraft::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  // The machine cuts at the speed it is given: the cutting speed.
  if (flags & 2)
    m_strCommands.AppendFormat("SETSPEED:%lld;", static_cast<long long>(cutSpeed));
  // The left tool is the one the last tool command chose as tool 0.
  if (flags & 4)
    m_strCommands.AppendFormat(m_nLastTool == 0 ? "SETLFORCE%lld;" : "SETRFORCE%lld;",
                               static_cast<long long>(pressure));
  Flush();
}

void CDV_VrimDeviceGaldorCraft::JogYPlus(int64_t) { SendText("THCH2;"); }
void CDV_VrimDeviceGaldorCraft::JogYMinus(int64_t) { SendText("THCH1;"); }
void CDV_VrimDeviceGaldorCraft::JogXPlus(int64_t) { SendText("THCH4;"); }
void CDV_VrimDeviceGaldorCraft::JogXMinus(int64_t) { SendText("THCH3;"); }

bool CDV_VrimDeviceGaldorCraft::StartJogYPlus()
{
  SendText("THCH2;");
  return true;
}

bool CDV_VrimDeviceGaldorCraft::StartJogYMinus()
{
  SendText("THCH1;");
  return true;
}

bool CDV_VrimDeviceGaldorCraft::StartJogXPlus()
{
  SendText("THCH4;");
  return true;
}

bool CDV_VrimDeviceGaldorCraft::StartJogXMinus()
{
  SendText("THCH3;");
  return true;
}

bool CDV_VrimDeviceGaldorCraft::StopJog()
{
  SendText("@;");
  return true;
}

void CDV_VrimDeviceGaldorCraft::SendJogEnd() { SendText("@"); }

void CDV_VrimDeviceGaldorCraft::SetLaserOffsetX(double dx)
{
  m_strCommands += FormatCLocale("SETLASX:%.1f;", dx);
  Flush();
}

void CDV_VrimDeviceGaldorCraft::SetLaserOffsetY(double dy)
{
  m_strCommands += FormatCLocale("SETLASY:%.1f;", dy);
  Flush();
}

void CDV_VrimDeviceGaldorCraft::SetLaserOffsets(const double* x, const double* y)
{
  if (!x || !y)
    return;
  m_strCommands += FormatCLocale("SETLASX:%.1f;SETLASY:%.1f;", *x, *y);
  Flush();
}

bool CDV_VrimDeviceGaldorCraft::GetLaserOffsets(double& x, double& y)
{
  SendText("GETLAS;");
  std::string reply;
  for (int i = 0; i < 10; ++i)
  {
    SleepMs(20);
    char buffer[kReplyBytes];
    uint64_t received = 0;
    if (!m_pPort || !m_pPort->ReadReply(buffer, sizeof buffer, received) || received == 0)
      continue;
    received = std::min<uint64_t>(received, sizeof buffer);
    // A reply longer than the buffer is not a laser-offset reply.
    if (reply.size() + received > kReplyBytes)
      return false;
    const std::string part(buffer, static_cast<size_t>(received));
    const size_t end = part.find(';');
    if (end != std::string::npos)
    {
      // The reply ends at its ';': what follows is the next answer's.
      reply += part.substr(0, end + 1);
      m_pPort->KeepReply(part.substr(end + 1));
      break;
    }
    reply += part;
  }
  std::string xText, yText;
  if (!FieldAfter(reply, "X=", ',', xText) || !FieldAfter(reply, "Y=", ';', yText))
    return false;
  x = CStringToDouble(xText.c_str());
  y = CStringToDouble(yText.c_str());
  return true;
}

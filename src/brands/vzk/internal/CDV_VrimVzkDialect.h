// What the two Vzk devices share over their different HP-GL bases: absolute "PU"/"PD" pen
// commands, the "VS"/"FS" speed and force of software speed (factors 3 and 5), jogs that run
// against the HP-GL device's directions, the end of a session ("PU0,0;NR;"), the packet size by
// transport and the tool texts ("AS" quality and "TO" blade offset) of the settings record.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Base.h"

template <class Base>
class TDV_VrimVzkDialect : public Base
{
public:
  void Finish(uint64_t flags) override
  {
    if (!this->m_bHeaderSent)
      return;
    this->m_bHeaderSent = false;
    if (this->m_pPort && this->m_pPort->HasTransport())
      this->m_strCommands.Assign((flags & 1) ? "PU0,0;NR;" : "NR;");
    this->WritePackets(true, false);
  }

  // Packets of 32 bytes through a printer-queue (AirPrint) transport, else 65536.
  void ConfigureTransfer() override { this->m_nPacketSize = HoldsPrinterQueue(this->m_pPort) ? 32 : 65536; }

  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override
  {
    (void)upSpeed;
    const CDV_VrimCutterSettings* settings = this->GetSettings();
    if (settings && settings->m_bUseSoftwareSpeed)
    {
      if (flags & 2)
        this->m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(cutSpeed * 3));
      if (flags & 4)
        this->m_strCommands.AppendFormat("FS%lld;", static_cast<long long>(pressure * 5));
    }
    this->Flush();
  }

  void JogYPlus(int64_t step) override { Jog(0, -this->GetJogStep(step)); }
  void JogYMinus(int64_t step) override { Jog(0, this->GetJogStep(step)); }
  void JogXPlus(int64_t step) override { Jog(-this->GetJogStep(step), 0); }
  void JogXMinus(int64_t step) override { Jog(this->GetJogStep(step), 0); }

  void FormatMove(int64_t x, int64_t y) override
  {
    this->m_strCommands.AppendFormat("PU%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  }
  void FormatDraw(int64_t x, int64_t y) override
  {
    this->m_strCommands.AppendFormat("PD%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  }

  static bool HoldsPrinterQueue(CDV_VrimUsb_Base* port)
  {
    return port && (port->GetTransport(kDV_SlotAirPrint) || port->GetTransport(kDV_SlotPrinterQueue));
  }

protected:
  // The settings record's quality text (with `quality`) and blade-offset text of the tool.
  void AppendToolTexts(CDV_VrimCutterSettingsToolData* tool, bool quality)
  {
    CDV_VrimCutterSettings* settings = this->GetSettings();
    if (!settings)
      return;
    CDV_String text;
    if (quality)
    {
      settings->GetToolQualityCommand(tool, text);
      this->m_strCommands += text.GetBuffer();
    }
    settings->GetToolOffsetCommand(tool, text);
    this->m_strCommands += text.GetBuffer();
  }

  // A pen is chosen after no action, a flex cut or creasing.
  bool NeedsPen() const
  {
    const uint32_t action = this->m_nCutAction;
    return action == kVrimActionNone || action == kVrimActionFlexCutGcc || action == kVrimActionCreasing;
  }

  // The cross in a 400-unit square of the test cuts.
  static constexpr const char* kTestCross = "PU86,200;PD314,200;PU200,86;PD200,314;";
  static constexpr const char* kTestSquare = "PD0,400;PD400,400;PD400,0;PD0,0;";

private:
  void Jog(int64_t dx, int64_t dy)
  {
    if (!this->m_bHeaderSent)
      this->Initialize();
    this->MoveTo(this->m_nHeadX + dx, this->m_nHeadY + dy);
    this->Flush();
  }
};

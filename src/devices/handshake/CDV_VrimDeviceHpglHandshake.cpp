#include "devices/handshake/CDV_VrimDeviceHpglHandshake.h"

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "foundation/CDV_String.h"

CDV_VrimDeviceHpglHandshake::CDV_VrimDeviceHpglHandshake()
{
  m_nPacketSize = 64;
  m_nPacketPauseMs = 20;
}

void CDV_VrimDeviceHpglHandshake::ConfigureTransfer()
{
  m_bBuffered = false;
  m_bWriteWhole = true;
  m_nPacketSize = 32;
  m_nPacketPauseMs = 0;
  m_nEndPauseMs = 500;
  if (!m_pPort)
    return;
  if (m_pPort->GetTransport(kDV_SlotLibUsb) || m_pPort->GetTransport(kDV_SlotIOKit))
  {
    m_nPacketSize = 96;
    m_nPacketPauseMs = 20;
  }
  else if (m_pPort->GetTransport(kDV_SlotPrinterQueue))
  {
    m_nPacketSize = 480;
    m_nPacketPauseMs = 20;
  }
}

void CDV_VrimDeviceHpglHandshake::MoveToStart(int64_t x, int64_t y)
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  MoveTo(x + (settings ? settings->m_nLaserOffsetX : 0), y + (settings ? settings->m_nLaserOffsetY : 0));
}

void CDV_VrimDeviceHpglHandshake::ApplyOffsets(int64_t& x, int64_t& y)
{
  CDV_VrimDevice::ApplyOffsets(x, y);
  x += m_nToolOffsetX;
  y += m_nToolOffsetY;
  if (m_bUseRegMarks)
    if (const CDV_VrimCutterSettings* settings = GetSettings())
    {
      x += settings->m_nLaserOffsetX;
      y += settings->m_nLaserOffsetY;
    }
  m_nTrackedX = x;
  m_nTrackedY = y;
}

void CDV_VrimDeviceHpglHandshake::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool || tool->m_nToolIndex == m_nCurrentTool)
    return;
  m_nLastTool = tool->m_nToolIndex;
  if (tool->m_nToolIndex == 1)
  {
    if (const CDV_VrimCutterSettings* settings = GetSettings())
    {
      m_nToolOffsetX = settings->m_nRotaryToolOffsetX;
      m_nToolOffsetY = settings->m_nRotaryToolOffsetY;
    }
  }
  else if (tool->m_nToolIndex == 0)
    m_nToolOffsetX = m_nToolOffsetY = 0;
  m_nCurrentTool = tool->m_nToolIndex;
}

void CDV_VrimDeviceHpglHandshake::AppendToolOffsetCommand(bool drawTool)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  CDV_VrimCutterSettingsToolData* tool = drawTool ? settings->GetDrawTool(0) : settings->GetCutTool(0);
  CDV_String command;
  settings->GetToolOffsetCommand(tool, command);
  const std::string text = command.GetBuffer() ? command.GetBuffer() : "";
  if (text == m_strLastAction)
    return;
  m_strCommands += text;
  m_strLastAction = text;
}

void CDV_VrimDeviceHpglHandshake::SetActionCut()
{
  m_nCutAction = kVrimActionCut;
  AppendToolOffsetCommand(false);
}

void CDV_VrimDeviceHpglHandshake::SetActionDraw()
{
  m_nCutAction = kVrimActionDraw;
  AppendToolOffsetCommand(true);
}

void CDV_VrimDeviceHpglHandshake::SetActionScore()
{
  m_nCutAction = kVrimActionScore;
  AppendToolOffsetCommand(false);
}

/*
 * Gives fixed answers without touching a device: ready at once, zero images, empty idle work, with
 * just the flag read from state.
 */
#include "ui/internal/CDV_ScannerTwain.h"

CDV_ScannerTwain::CDV_ScannerTwain() : m_nWord1(0), m_nWord2(0), m_nFlag(0), m_bByte(1), m_nValue(-1) {}

CDV_ScannerTwain::~CDV_ScannerTwain() = default;

void CDV_ScannerTwain::Idle() {}

uint8_t CDV_ScannerTwain::GetFlag()
{
  return static_cast<uint8_t>(m_nFlag & 0xFF);
}

int64_t CDV_ScannerTwain::GetImageCount()
{
  return 0;
}

bool CDV_ScannerTwain::IsReady()
{
  return true;
}

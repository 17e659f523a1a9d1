// The scanner object of the scan-and-cut window: an inert stand-in that the window deletes when
// it holds one (nothing in the program creates one).
#pragma once

#include <cstdint>

class CDV_ScannerTwain final
{
public:
  CDV_ScannerTwain();
  // Not virtual: the object is deleted as what it is.
  ~CDV_ScannerTwain();
  CDV_ScannerTwain(const CDV_ScannerTwain&) = delete;
  CDV_ScannerTwain& operator=(const CDV_ScannerTwain&) = delete;

  // Does nothing.
  virtual void Idle();
  // The low byte of the flag.
  virtual uint8_t GetFlag();
  // 0.
  virtual int64_t GetImageCount();
  // True.
  virtual bool IsReady();

private:
  [[maybe_unused]] int64_t m_nWord1;
  [[maybe_unused]] int64_t m_nWord2;
  int32_t m_nFlag;
  [[maybe_unused]] uint8_t m_bByte;
  [[maybe_unused]] int64_t m_nValue;
};

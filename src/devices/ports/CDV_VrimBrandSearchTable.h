// The words the brands' searches are written in: the connection types and transport kinds by
// their short names, the common ids, and the makers of attempts and searches, for the shared
// table of CDV_VrimUsb_Brands.cpp and the searches brand folders register by family code
// (`RegisterFamilyUsbSearch`).
//
//     Search({LocalNetwork(), Try(Ftdi, {kFtdi})}, kQuiet, kNoS, kNoF)
//
// is the local network for a network connection, then the FTDI adapter 0403:6001 for any; the
// search logs no failure, opens a saved usb port as usb, and keeps the serial-adapter fallback.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "devices/ports/CDV_VrimUsb_Brands.h"

namespace dv_brand_search {

using Ids = std::vector<TDV_UsbId>;

// Connection types.
constexpr uint32_t kUsb = DV_Type(0);
constexpr uint32_t kSerial = DV_Type(1);
constexpr uint32_t kBluetooth = DV_Type(2);
constexpr uint32_t kQueue = DV_Type(4);
constexpr uint32_t kLocalNet = DV_Type(5);
constexpr uint32_t kAirPrint = DV_Type(6);
constexpr uint32_t kTcp = DV_Type(7);
constexpr uint32_t kBle = DV_Type(8);
constexpr uint32_t kLocalServer = DV_Type(10);

// Transport kinds by their short names.
constexpr int ComIO = kDV_SlotSerial;
constexpr int Ftdi = kDV_SlotFtdi;
constexpr int IOKit = kDV_SlotIOKit;
constexpr int Usb = kDV_SlotLibUsb;
constexpr int Printer = kDV_SlotUsbPrinter;
constexpr int Cdc = kDV_SlotCdc;
constexpr int Ch375 = kDV_SlotCh375;
constexpr int Cp210 = kDV_SlotCp210;
constexpr int PrinterRaw = kDV_SlotPrinterQueue;

inline const TDV_UsbId kFtdi{0x0403, 0x6001};
inline const TDV_UsbId kCdc{0x04D8, 0x000A};

inline uint64_t Sub(std::initializer_list<int> indices)
{
  uint64_t mask = 0;
  for (int index : indices)
    mask |= 1ull << index;
  return mask;
}

inline TDV_BrandAttempt Try(int slot, Ids ids, uint32_t types = kDV_AnyType, uint64_t subModels = kDV_AnySubModel,
                            const char* failureLine = nullptr)
{
  TDV_BrandAttempt attempt;
  attempt.m_nKind = kDV_AttemptSlot;
  attempt.m_nSlot = slot;
  attempt.m_Ids = std::move(ids);
  attempt.m_nTypes = types;
  attempt.m_nSubModels = subModels;
  attempt.m_pFailureLine = failureLine;
  return attempt;
}

inline TDV_BrandAttempt Kind(EDV_BrandAttemptKind kind, uint32_t types = kDV_AnyType, const char* text = nullptr,
                             uint64_t subModels = kDV_AnySubModel)
{
  TDV_BrandAttempt attempt;
  attempt.m_nKind = kind;
  attempt.m_nTypes = types;
  attempt.m_pText = text;
  attempt.m_nSubModels = subModels;
  return attempt;
}

inline TDV_BrandAttempt LocalNetwork(uint32_t types = kLocalNet)
{
  return Kind(kDV_AttemptLocalNetwork, types);
}
inline TDV_BrandAttempt Bluetooth(const char* name, uint32_t types = kBluetooth, uint64_t subModels = kDV_AnySubModel)
{
  return Kind(kDV_AttemptBluetooth, types, name, subModels);
}
inline TDV_BrandAttempt SerialAdapters(uint32_t types)
{
  return Kind(kDV_AttemptSerialAdapters, types);
}

inline TDV_BrandAttempt IOKitThenPrinter(Ids ids, uint64_t subModels = kDV_AnySubModel)
{
  TDV_BrandAttempt attempt = Try(IOKit, std::move(ids), kDV_AnyType, subModels);
  attempt.m_nKind = kDV_AttemptIOKitThenPrinter;
  return attempt;
}

inline TDV_BrandSearch Search(std::vector<TDV_BrandAttempt> attempts, bool logs, bool serialUsbPort, bool noAdapters,
                              EDV_BrandFrame frame = kDV_FrameStandard)
{
  TDV_BrandSearch search;
  search.m_Attempts = std::move(attempts);
  search.m_bLogsFailure = logs;
  search.m_bSerialUsbPort = serialUsbPort;
  search.m_bNoSerialAdapters = noAdapters;
  search.m_nFrame = frame;
  return search;
}

constexpr bool kLogs = true, kQuiet = false, kS = true, kNoS = false, kF = true, kNoF = false;

}  // namespace dv_brand_search

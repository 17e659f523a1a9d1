// The brand port objects: each brand's search for its machines.
//
// A search stores the cutter, takes the saved connection when there is a complete one, and
// otherwise runs the brand's attempts in order; the first that finds the machine keeps its
// transport. The attempts are data: each names a transport kind, the ids it tries (one after
// the other on one transport) or a name, and the connection types and sub-models it runs for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devices/ports/CDV_VrimUsb_Base.h"

// What an attempt does.
enum EDV_BrandAttemptKind : int
{
  kDV_AttemptSlot,            // the ids on one transport of m_nSlot
  kDV_AttemptIOKitThenPrinter,// each id as IOKit, then as Printer
  kDV_AttemptBluetooth,       // a Bluetooth name fragment ("" any)
  kDV_AttemptBluetoothLE,     // a Bluetooth LE name
  kDV_AttemptLocalNetwork,
  kDV_AttemptAirPrint,
  kDV_AttemptSerialAdapters,  // the base's serial-adapter fallback
  kDV_AttemptSavedPort,       // the saved connection again
  kDV_AttemptLocalServer,     // the settings' local-server record in the second TCP slot; true
  kDV_AttemptModuleTcp,       // the network module's address, port 80 (skipped without one)
  kDV_AttemptSubModelIds,     // the brand's id list of the current sub-model on m_nSlot
};

// Connection types as bits of an attempt's type mask.
inline constexpr uint32_t DV_Type(int type) { return 1u << type; }
inline constexpr uint32_t kDV_AnyType = 0xFFFFFFFFu;
inline constexpr uint64_t kDV_AnySubModel = ~0ull;

struct TDV_BrandAttempt
{
  EDV_BrandAttemptKind m_nKind = kDV_AttemptSlot;
  int m_nSlot = -1;
  std::vector<TDV_UsbId> m_Ids;
  const char* m_pText = nullptr;
  uint32_t m_nTypes = kDV_AnyType;
  uint64_t m_nSubModels = kDV_AnySubModel;
  const char* m_pFailureLine = nullptr;  // logged when the attempt fails

  bool operator==(const TDV_BrandAttempt&) const = default;
};

// How the search begins and ends.
enum EDV_BrandFrame : int
{
  kDV_FrameStandard,  // failure logs "No devices found" when the brand logs at all
  kDV_FrameNamed,     // logs "FindDevice"; a null cutter "No Cutter"; failure "Could not find device"
  kDV_FrameModule,    // closes first; logs "FindDevice"; failure "No Cutter Found", "End"
};

struct TDV_BrandSearch
{
  std::vector<TDV_BrandAttempt> m_Attempts;
  bool m_bLogsFailure = false;
  EDV_BrandFrame m_nFrame = kDV_FrameStandard;
  bool m_bSerialUsbPort = false;    // a saved usb port always opens through the serial line
  bool m_bNoSerialAdapters = false; // the serial-adapter fallback does nothing
  // The id lists by sub-model index of kDV_AttemptSubModelIds (the last list serves higher
  // indices), each followed by the common tail.
  std::vector<std::vector<TDV_UsbId>> m_SubModelIds;
  std::vector<TDV_UsbId> m_SubModelTail;

  bool operator==(const TDV_BrandSearch&) const = default;
};

// The searches brands bring from their own folders, by family code: a port object searches with
// the one registered for its cutter's family, and with its own (the table of this library) when
// the family has none. A code takes one search; the same again is accepted, a different one
// refused (false).
bool RegisterFamilyUsbSearch(int32_t familyCode, const TDV_BrandSearch& search);
// The search registered for a family code, or null.
const TDV_BrandSearch* FindFamilyUsbSearch(int32_t familyCode);

// A port object driven by a brand's search.
class CDV_VrimUsb_Brand : public CDV_VrimUsb_Base
{
public:
  explicit CDV_VrimUsb_Brand(const TDV_BrandSearch& search);
  bool FindDevice(CDV_VrimCutter* cutter) override;
  bool ConnectUsbPort(const CDV_VrimDevicePort& record) override;
  bool TrySerialAdapters(CDV_VrimCutter* cutter) override;
  // True when an attempt that runs for the cutter's current sub-model opens a serial line (ComIO,
  // Ftdi, SiliconLabsCP210, CDC, the serial adapters) or runs for the serial port type.
  bool ReachesSerialLine(CDV_VrimCutter* cutter) override;

  // The search of the port's own table (without a family's registered one).
  const TDV_BrandSearch& GetSearch() const { return m_Search; }
  // The search the port runs for a cutter: its family's registered one, else the port's own.
  const TDV_BrandSearch& SearchFor(CDV_VrimCutter* cutter) const;

protected:
  // One attempt; true when it found the machine.
  virtual bool RunAttempt(const TDV_BrandAttempt& attempt, CDV_VrimCutter* cutter);
  void LogLine(const char* line);

  const TDV_BrandSearch& m_Search;
};

// The address of the Terrak machines' network module, which their search tries on port 80;
// empty by default (the attempt is skipped).
void SetTerrakModuleAddress(const char* address);
std::string GetTerrakModuleAddress();

#define DV_DECLARE_BRAND(Name)                \
  class Name : public CDV_VrimUsb_Brand       \
  {                                           \
  public:                                     \
    Name();                                   \
  };

DV_DECLARE_BRAND(CDV_VrimUsb_AnaGraph)
DV_DECLARE_BRAND(CDV_VrimUsb_Apd)
DV_DECLARE_BRAND(CDV_VrimUsb_ArtSign)
DV_DECLARE_BRAND(CDV_VrimUsb_Asc365)
DV_DECLARE_BRAND(CDV_VrimUsb_Blacksail)
DV_DECLARE_BRAND(CDV_VrimUsb_Corvath)
DV_DECLARE_BRAND(CDV_VrimUsb_Calortrans)
DV_DECLARE_BRAND(CDV_VrimUsb_CutOk)
DV_DECLARE_BRAND(CDV_VrimUsb_Dgi)
DV_DECLARE_BRAND(CDV_VrimUsb_Dika)
DV_DECLARE_BRAND(CDV_VrimUsb_EastSign)
DV_DECLARE_BRAND(CDV_VrimUsb_FlyCut)
DV_DECLARE_BRAND(CDV_VrimUsb_FocusBinding)
DV_DECLARE_BRAND(CDV_VrimUsb_Galdor)
DV_DECLARE_BRAND(CDV_VrimUsb_GaldorCraft)
DV_DECLARE_BRAND(CDV_VrimUsb_Goldcut)
DV_DECLARE_BRAND(CDV_VrimUsb_Graphtec)
DV_DECLARE_BRAND(CDV_VrimUsb_Ioline)
DV_DECLARE_BRAND(CDV_VrimUsb_JiaChen)
DV_DECLARE_BRAND(CDV_VrimUsb_Jinka)
DV_DECLARE_BRAND(CDV_VrimUsb_Kasa)
DV_DECLARE_BRAND(CDV_VrimUsb_KingCut)
DV_DECLARE_BRAND(CDV_VrimUsb_Liyu)
DV_DECLARE_BRAND(CDV_VrimUsb_Marsh)
DV_DECLARE_BRAND(CDV_VrimUsb_MasterPlexCutter)
DV_DECLARE_BRAND(CDV_VrimUsb_Morvik)
DV_DECLARE_BRAND(CDV_VrimUsb_PCut)
DV_DECLARE_BRAND(CDV_VrimUsb_PixMax)
DV_DECLARE_BRAND(CDV_VrimUsb_PlotterGeneric)
DV_DECLARE_BRAND(CDV_VrimUsb_Rabbit)
DV_DECLARE_BRAND(CDV_VrimUsb_Ramtin)
DV_DECLARE_BRAND(CDV_VrimUsb_Refine)
DV_DECLARE_BRAND(CDV_VrimUsb_Rheinstern)
DV_DECLARE_BRAND(CDV_VrimUsb_Secabo)
DV_DECLARE_BRAND(CDV_VrimUsb_Seiki)
DV_DECLARE_BRAND(CDV_VrimUsb_SignKey)
DV_DECLARE_BRAND(CDV_VrimUsb_SignMax)
DV_DECLARE_BRAND(CDV_VrimUsb_Strandel)
DV_DECLARE_BRAND(CDV_VrimUsb_VicSign)
DV_DECLARE_BRAND(CDV_VrimUsb_VinylExpress)
DV_DECLARE_BRAND(CDV_VrimUsb_Westvale)

#undef DV_DECLARE_BRAND

// The machines with a network module; three brands inherit its search.
class CDV_VrimUsb_Terrak : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Terrak();
  // Closes the transport first.
  ~CDV_VrimUsb_Terrak() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
};

class CDV_VrimUsb_Tessun : public CDV_VrimUsb_Terrak
{
};

// The port of a device whose brand registers every family's search (RegisterFamilyUsbSearch):
// without a registered search it takes the saved connection only.
class CDV_VrimUsb_FamilyPort : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_FamilyPort();
};

/*
 * Finds the connection of a cutter by walking an ordered table of attempts. The port classes are
 * little more than constructors that hand a search to CDV_VrimUsb_Brand. FindDevice tries the
 * saved port first, then the attempts whose connection type and sub-model fit, and RunAttempt maps
 * each one to a Try or Connect method. A search registered for the cutter's company id replaces
 * the constructor's, so the methods ask SearchFor instead of reading m_Search; it must be
 * registered before FindDevice starts to count in that run. The registry and the module address
 * are process-wide, each behind its own mutex.
 */
#include "devices/ports/CDV_VrimUsb_Brands.h"

#include <map>
#include <memory>
#include <mutex>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/ports/CDV_VrimBrandSearchTable.h"

using namespace dv_brand_search;

namespace {

// ------------------------------------------------------------------ searches shared by brands

const TDV_BrandSearch& MorvikSearch()
{
  // Built once, on the first call, and shared by the brands that name this function, so a change
  // here changes all of them. The type masks split the three kFtdi entries: a serial connection
  // runs just the first, a USB one runs ComIO and, if that fails, Ftdi.
  static const TDV_BrandSearch search = Search(
      {LocalNetwork(), Try(ComIO, {kFtdi}, kSerial), Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb)},
      kLogs, kS, kF);
  return search;
}

const TDV_BrandSearch& PCutSearch()
{
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(ComIO, {kFtdi}, kSerial), Try(ComIO, {kFtdi}, kUsb), Try(ComIO, {kFtdi}, kUsb),
              Try(Ftdi, {kFtdi}, kUsb)},
             kLogs, kS, kF);
  return search;
}

const TDV_BrandSearch& IolineSearch()
{
  // The sub-model entries come before the two open ones at the end, which catch what they miss. On
  // USB, sub-model 4 tries the printer ids, then ComIO, then Ftdi; sub-model 3 is named by no
  // entry and goes straight to the last two.
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(ComIO, {kFtdi}, kSerial), Try(ComIO, {kFtdi}, kUsb, Sub({0, 1, 2, 5, 6})),
              Try(Printer, {{0x7447, 0x5419}, {0x043D, 0x01A4}}, kUsb, Sub({4})),
              Try(ComIO, {kFtdi}, kUsb, Sub({4})), Try(Ftdi, {kFtdi}, kUsb, Sub({4})),
              Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb)},
             kLogs, kS, kF);
  return search;
}

const TDV_BrandSearch& JiaChenSearch()
{
  static const TDV_BrandSearch search =
      Search({Try(ComIO, {kFtdi}, kUsb | kSerial), LocalNetwork()}, kLogs, kS, kNoF);
  return search;
}

const TDV_BrandSearch& CutOkSearch()
{
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(Printer, {{0x4348, 0x5584}})}, kQuiet, kNoS, kNoF);
  return search;
}

const TDV_BrandSearch& PlotterGenericSearch()
{
  // The printer ids are tried for the queue type alone; the other Try entries name no such limit.
  // The Cdc entry spells out its type and sub-model masks only to reach the parameter after them,
  // the line FindDevice logs when this attempt fails.
  static const TDV_BrandSearch search = Search(
      {Try(Printer, {{0x03EB, 0x6124}, {0x7447, 0x5419}, {0x0483, 0x5750}, {0x043D, 0x01A4}, {0x1A86, 0x7523}}, kQueue),
       Try(ComIO, {kFtdi}), Try(IOKit, {{0x1A86, 0x7523}}), Try(IOKit, {{0x03EB, 0x6124}}),
       Try(Cdc, {kCdc, {0x03EB, 0x6124}}, kDV_AnyType, kDV_AnySubModel, "No cdc devices found"),
       Try(Ftdi, {kFtdi}), LocalNetwork()},
      kQuiet, kS, kF);
  return search;
}

const TDV_BrandSearch& RefineSearch()
{
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(ComIO, {kFtdi}, kSerial), Try(Printer, {{0x7447, 0x5419}, {0x043D, 0x01A4}}, kUsb),
              Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb), Try(ComIO, {kFtdi}, kUsb),
              Try(Ftdi, {kFtdi}, kUsb)},
             kLogs, kS, kF);
  return search;
}

const TDV_BrandSearch& SignKeySearch()
{
  static const TDV_BrandSearch search = Search(
      {Try(ComIO, {kFtdi}), Try(Printer, {{0x7447, 0x5419}, {0x0483, 0x5750}, {0x043D, 0x01A4}, {0x1A86, 0x7523}}),
       Try(Cdc, {kCdc}), Try(Ftdi, {kFtdi}), LocalNetwork()},
      kQuiet, kS, kF);
  return search;
}

// Both variants hold the same attempts in the same order, except that the Bluetooth one goes first
// when asked for. Keeping them in one builder stops the two lists from drifting apart.
const TDV_BrandSearch& GaldorSearch(bool withBluetooth)
{
  auto make = [](bool bluetooth) {
    std::vector<TDV_BrandAttempt> attempts;
    if (bluetooth)
      attempts.push_back(Bluetooth("GALDRO"));
    for (TDV_BrandAttempt attempt :
         {Try(ComIO, {kFtdi}), Try(IOKit, {{0x0483, 0x5448}}),
          Try(Printer, {{0x0483, 0x5448}, {0x7447, 0x5419}, {0x043D, 0x01A4}}), Try(Cdc, {kCdc}),
          Try(Ftdi, {kFtdi}), LocalNetwork()})
      attempts.push_back(attempt);
    return Search(attempts, kQuiet, kS, kF);
  };
  // The first call builds both searches, whichever is asked for. They are static because the
  // function returns a reference.
  static const TDV_BrandSearch with = make(true), without = make(false);
  return withBluetooth ? with : without;
}

const TDV_BrandSearch& TerrakSearch()
{
  // The module frame changes how FindDevice runs: it closes the present transport before searching
  // and archives the log after a search that found nothing. The TCP attempt carries no address
  // here; RunAttempt reads the one set with SetTerrakModuleAddress and skips the attempt while
  // none is set.
  static const TDV_BrandSearch search =
      Search({Try(Ch375, {{0x4348, 0x5537}}, kUsb), Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb),
              Bluetooth("CUTTER"), LocalNetwork(), Kind(kDV_AttemptModuleTcp, kTcp),
              Kind(kDV_AttemptBluetoothLE, kBle, "CUTTER BLE")},
             kQuiet, kS, kNoF, kDV_FrameModule);
  return search;
}

// Used by two attempts of the Jinka search, so an id added here is tried in both. The ids are
// tried in the order written.
const Ids kJinkaIds = {{0x1A86, 0x7523}, {0x0483, 0x5750}, {0x0F0B, 0x002F},
                       {0x0F0B, 0x0030}, {0x7447, 0x5419}, {0x043D, 0x01A4}};

// Guards g_moduleAddress, which one thread may set while a search on another reads it. All ports
// of the process share the one address.
std::mutex g_moduleMutex;
std::string g_moduleAddress;

}  // namespace

// Replaces the address for later searches; null or an empty text clears it, which turns the module
// attempt off. A connection already made is not touched.
void SetTerrakModuleAddress(const char* address)
{
  std::lock_guard<std::mutex> lock(g_moduleMutex);
  g_moduleAddress = address ? address : "";
}

// Returns a copy, made while the lock is held. A reference would let the caller read the string
// while SetTerrakModuleAddress changes it.
std::string GetTerrakModuleAddress()
{
  std::lock_guard<std::mutex> lock(g_moduleMutex);
  return g_moduleAddress;
}

// ------------------------------------------------------------------ the search

namespace {

// The searches registered at run time, by family code. Entries are added but never changed or
// erased, and FindFamilyUsbSearch relies on this when it hands out pointers that are used after
// the lock is gone.
struct SDV_FamilyUsbSearches
{
  std::mutex m_Lock;
  // Node-based, so a search stays where it is while later codes are added.
  std::map<int32_t, TDV_BrandSearch> m_Searches;
};

// A local static is built on first use, so a registration made from another file's static
// initializer finds the map ready, whatever the order in which files are initialized.
SDV_FamilyUsbSearches& FamilyUsbSearches()
{
  static SDV_FamilyUsbSearches searches;
  return searches;
}

}  // namespace

// The first registration of a code wins. Registering an equal search again changes nothing and
// answers true; a different search for the same code answers false and leaves the first in place,
// so a caller can tell a harmless repeat from a conflict.
bool RegisterFamilyUsbSearch(int32_t familyCode, const TDV_BrandSearch& search)
{
  SDV_FamilyUsbSearches& registry = FamilyUsbSearches();
  std::lock_guard<std::mutex> lock(registry.m_Lock);
  // emplace copies the search into the map, so the caller's object need not outlive the call. When
  // the code is already present it inserts nothing and `it` points to the existing entry.
  auto [it, inserted] = registry.m_Searches.emplace(familyCode, search);
  return inserted || it->second == search;
}

// The pointer stays valid after the lock is released, because map nodes do not move and no entry
// is erased. Null means that the family has no registered search.
const TDV_BrandSearch* FindFamilyUsbSearch(int32_t familyCode)
{
  SDV_FamilyUsbSearches& registry = FamilyUsbSearches();
  std::lock_guard<std::mutex> lock(registry.m_Lock);
  auto it = registry.m_Searches.find(familyCode);
  return it != registry.m_Searches.end() ? &it->second : nullptr;
}

CDV_VrimUsb_Brand::CDV_VrimUsb_Brand(const TDV_BrandSearch& search) : m_Search(search) {}

// Looks the search up on each call, so a registration made after the port was constructed still
// takes effect. Without a cutter there is no company id to look up, and the port's own search is
// used.
const TDV_BrandSearch& CDV_VrimUsb_Brand::SearchFor(CDV_VrimCutter* cutter) const
{
  const TDV_BrandSearch* registered = cutter ? FindFamilyUsbSearch(cutter->GetCompanyId()) : nullptr;
  return registered ? *registered : m_Search;
}

// Passes the text through "%s", so a percent sign in it is printed and not read as a format. Does
// nothing when the port has no log.
void CDV_VrimUsb_Brand::LogLine(const char* line)
{
  if (m_pLog)
    m_pLog->Printf("%s", line);
}

// Answers true as soon as the saved port or an attempt connects; the attempts after it do not run
// and no failure line is written. The order of the table is therefore the order of preference.
// False means that there was no cutter or that nothing which fits it was found.
bool CDV_VrimUsb_Brand::FindDevice(CDV_VrimCutter* cutter)
{
  const TDV_BrandSearch& search = SearchFor(cutter);
  EDV_BrandFrame frame = search.m_nFrame;
  if (frame == kDV_FrameModule)
    Close();
  if (frame != kDV_FrameStandard && m_pLog)
    m_pLog->PrintfPending("FindDevice");
  // Set before ConnectSavedPort, because ConnectUsbPort takes no cutter and picks its search by
  // m_pCutter. Set later, a saved USB port would be opened by the rules of the previous cutter.
  m_pCutter = cutter;
  if (!cutter) {
    if (frame != kDV_FrameStandard)
      LogLine("No Cutter");
    return false;
  }
  if (ConnectSavedPort(cutter))
    return true;
  CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings();
  // Without settings the type counts as 0. A type outside 0 to 31 has no bit, so the mask stays 0
  // and every attempt is skipped, including those open to any type; only the saved port can then
  // connect.
  int64_t type = settings ? settings->m_nLastConnection : 0;
  uint32_t typeBit = type >= 0 && type < 32 ? DV_Type(int(type)) : 0;
  int64_t subModel = cutter->GetDeviceModelIndex();
  // A sub-model outside 0 to 63 gets no bit, which also avoids an undefined shift. Only attempts
  // marked kDV_AnySubModel then run: sub-model 2 gives the mask 4 and meets an entry for {2},
  // while -1 gives 0 and meets neither that entry nor its complement.
  uint64_t subModelBit = subModel >= 0 && subModel < 64 ? 1ull << subModel : 0;
  for (const TDV_BrandAttempt& attempt : search.m_Attempts)
  {
    if (!(attempt.m_nTypes & typeBit))
      continue;
    if (attempt.m_nSubModels != kDV_AnySubModel && !(attempt.m_nSubModels & subModelBit))
      continue;
    if (RunAttempt(attempt, cutter))
      return true;
    // Written for an attempt that ran and failed, not for one that was filtered out. It does not
    // depend on m_bLogsFailure, which governs the closing line of the standard frame alone.
    if (attempt.m_pFailureLine)
      LogLine(attempt.m_pFailureLine);
  }
  // Reached only when every attempt was skipped or failed. The standard frame may stay silent, the
  // named one logs its line in any case, and the module one also closes its log.
  switch (frame) {
  case kDV_FrameStandard:
    if (search.m_bLogsFailure)
      LogLine("No devices found");
    break;
  case kDV_FrameNamed:
    LogLine("Could not find device");
    break;
  case kDV_FrameModule:
    // The next run's log starts afresh; this run's lines are kept under a time-stamped name.
    LogLine("No Cutter Found");
    LogLine("End");
    if (m_pLog)
      m_pLog->ArchiveLogFile();
    break;
  }
  return false;
}

// Runs one attempt without checking type or sub-model, which FindDevice has done. A kind that the
// switch does not name counts as a failed attempt.
bool CDV_VrimUsb_Brand::RunAttempt(const TDV_BrandAttempt& attempt, CDV_VrimCutter* cutter)
{
  switch (attempt.m_nKind) {
  case kDV_AttemptSlot:
    return TryIds(attempt.m_nSlot, cutter, attempt.m_Ids.data(), attempt.m_Ids.size(), attempt.m_pText);
  case kDV_AttemptIOKitThenPrinter:
    // Both transports are tried for an id before the next id has its turn. For the ids A and B the
    // order is IOKit A, printer A, IOKit B, printer B, so an earlier id wins over a later one
    // whichever transport reaches it.
    for (const TDV_UsbId& id : attempt.m_Ids)
      if (TryIOKit(cutter, id.m_nVendorId, id.m_nProductId, nullptr) ||
          TryUsbPrinter(cutter, id.m_nVendorId, id.m_nProductId, nullptr))
        return true;
    return false;
  case kDV_AttemptBluetooth: return TryBluetooth(cutter, attempt.m_pText);
  case kDV_AttemptBluetoothLE: return TryBluetoothLE(cutter, attempt.m_pText);
  case kDV_AttemptLocalNetwork: return TryLocalNetwork();
  case kDV_AttemptAirPrint: return TryAirPrint();
  case kDV_AttemptSerialAdapters: return TrySerialAdapters(cutter);
  case kDV_AttemptSavedPort: return ConnectSavedPort(cutter);
  case kDV_AttemptLocalServer: {
    CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings();
    // The record is the one the settings hold for the local-server type. Without settings there is
    // no record, and the attempt fails.
    return settings && ConnectLocalServerPort(settings->GetPortForLastConnection(kVrimPortLocalServer));
  }
  case kDV_AttemptModuleTcp: {
    // Works on its own copy, so the text handed to TryTcp stays intact if another thread sets a
    // new address meanwhile.
    std::string address = GetTerrakModuleAddress();
    return !address.empty() && TryTcp(cutter, address.c_str(), 80);
  }
  case kDV_AttemptSubModelIds: {
    const TDV_BrandSearch& search = SearchFor(cutter);
    if (search.m_SubModelIds.empty())
      return false;
    int64_t subModel = cutter->GetDeviceModelIndex();
    size_t last = search.m_SubModelIds.size() - 1;
    // A sub-model that is negative or past the end takes the last list, which thus serves as the
    // default. With three lists, sub-model 1 takes list 1, while 5 and -1 both take list 2. The
    // empty check above keeps `last` from wrapping around.
    size_t index = subModel < 0 || size_t(subModel) > last ? last : size_t(subModel);
    // A copy, because the tail ids are appended to it and the search itself is shared and const.
    // The sub-model's own ids come first and so are preferred.
    std::vector<TDV_UsbId> ids = search.m_SubModelIds[index];
    ids.insert(ids.end(), search.m_SubModelTail.begin(), search.m_SubModelTail.end());
    return TryIds(attempt.m_nSlot, cutter, ids.data(), ids.size(), nullptr);
  }
  }
  return false;
}

// Answers from the table alone: nothing is opened, and the cutter's current connection type is not
// considered. Attempts for other sub-models are left out. Without a cutter the sub-model is -1, so
// only entries open to any sub-model count.
bool CDV_VrimUsb_Brand::ReachesSerialLine(CDV_VrimCutter* cutter)
{
  const int64_t subModel = cutter ? cutter->GetDeviceModelIndex() : -1;
  const uint64_t subModelBit = subModel >= 0 && subModel < 64 ? 1ull << subModel : 0;
  const TDV_BrandSearch& search = SearchFor(cutter);
  for (const TDV_BrandAttempt& attempt : search.m_Attempts)
  {
    if (attempt.m_nSubModels != kDV_AnySubModel && !(attempt.m_nSubModels & subModelBit))
      continue;
    // An attempt of the serial port type runs on a line of that type.
    if (attempt.m_nTypes != kDV_AnyType && (attempt.m_nTypes & DV_Type(1)))
      return true;
    switch (attempt.m_nKind)
    {
      case kDV_AttemptSerialAdapters:
        if (!search.m_bNoSerialAdapters)
          return true;
        break;
      case kDV_AttemptSlot:
      case kDV_AttemptSubModelIds:
        // These are the slots that put a serial line behind a USB adapter. An attempt on another
        // slot does not end the loop, since a later one may still qualify.
        if (attempt.m_nSlot == ComIO || attempt.m_nSlot == Ftdi || attempt.m_nSlot == Cp210 || attempt.m_nSlot == Cdc)
          return true;
        break;
      default: break;
    }
  }
  return false;
}

// Some searches reach their USB record through the serial line instead of by the base's rule. The
// choice depends on the cutter of the last FindDevice; before the first one the port's own search
// decides.
bool CDV_VrimUsb_Brand::ConnectUsbPort(const CDV_VrimDevicePort& record)
{
  return SearchFor(m_pCutter).m_bSerialUsbPort ? ConnectSerialPort(record) : CDV_VrimUsb_Base::ConnectUsbPort(record);
}

// The search can turn this attempt off. The call names the base class explicitly, since an
// unqualified one would call this override again without end.
bool CDV_VrimUsb_Brand::TrySerialAdapters(CDV_VrimCutter* cutter)
{
  return SearchFor(cutter).m_bNoSerialAdapters ? false : CDV_VrimUsb_Base::TrySerialAdapters(cutter);
}

// ------------------------------------------------------------------ the brands

#define DV_BRAND(Name, search) \
  Name::Name() : CDV_VrimUsb_Brand(search) {}

// Each line defines one constructor. A search written in place is a lambda called at once, whose
// static table is built on the first construction of that class. The parentheses around the lambda
// are required: the preprocessor does not treat braces as grouping, so the commas inside them
// would split the macro's arguments.
DV_BRAND(CDV_VrimUsb_AnaGraph, SignKeySearch())
DV_BRAND(CDV_VrimUsb_Apd, PlotterGenericSearch())
DV_BRAND(CDV_VrimUsb_ArtSign, MorvikSearch())
DV_BRAND(CDV_VrimUsb_Asc365, ([]() -> const TDV_BrandSearch& {
           static const TDV_BrandSearch search =
               Search({LocalNetwork(), Try(ComIO, {kFtdi}, kSerial),
                       Try(Printer, {{0x1A86, 0x7523}, {0x7447, 0x5419}, {0x043D, 0x01A4}}, kUsb),
                       Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb), Try(Cdc, {kCdc}, kUsb)},
                      kQuiet, kS, kF);
           return search;
         }()))
DV_BRAND(CDV_VrimUsb_Blacksail, MorvikSearch())
DV_BRAND(CDV_VrimUsb_Corvath, RefineSearch())
DV_BRAND(CDV_VrimUsb_Calortrans, PCutSearch())
DV_BRAND(CDV_VrimUsb_CutOk, CutOkSearch())
DV_BRAND(CDV_VrimUsb_Dgi, JiaChenSearch())
DV_BRAND(CDV_VrimUsb_Dika, PlotterGenericSearch())
DV_BRAND(CDV_VrimUsb_EastSign, JiaChenSearch())
DV_BRAND(CDV_VrimUsb_FlyCut, ([]() -> const TDV_BrandSearch& {
  // Sub-model 2 has printer entries of its own, one of them ahead of ComIO, and ~Sub({2}) gives
  // the other sub-models their list. A sub-model without a bit, such as -1, meets none of these
  // and goes on with the entries that name no sub-model.
  static const TDV_BrandSearch search = Search(
      {Try(Printer, {{0x4348, 0x5584}}, kDV_AnyType, Sub({2})), Try(ComIO, {kFtdi}),
       Try(Printer, {{0x0483, 0x5750}, {0x7447, 0x5419}, {0x0483, 0x5750}, {0x043D, 0x01A4}, {0x1A86, 0x7523}},
           kDV_AnyType, Sub({2})),
       Try(Printer, {{0x7447, 0x5419}, {0x0483, 0x5750}, {0x043D, 0x01A4}, {0x1A86, 0x7523}}, kDV_AnyType,
           ~Sub({2})),
       Try(Cdc, {kCdc}), Try(Ftdi, {kFtdi}), LocalNetwork()},
      kQuiet, kS, kF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_FocusBinding, ([]() -> const TDV_BrandSearch& {
  static const TDV_BrandSearch search =
      Search({Try(ComIO, {kFtdi}), Try(Printer, {{0x7447, 0x5419}, {0x043D, 0x01A4}}), Try(Cdc, {kCdc}),
              Try(Ftdi, {kFtdi}), LocalNetwork()},
             kQuiet, kS, kF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_Galdor, GaldorSearch(true))
DV_BRAND(CDV_VrimUsb_GaldorCraft, GaldorSearch(false))
DV_BRAND(CDV_VrimUsb_Goldcut, ([]() -> const TDV_BrandSearch& {
  // Used by two attempts: first for the queue type alone, then at the end without that limit. A
  // queue connection thus tries the printers before anything else, while other types come to them
  // last.
  static const Ids printers = {{0x5447, 0x2009}, {0x7447, 0x5419}, {0x043D, 0x01A4}};
  static const TDV_BrandSearch search =
      Search({Try(Printer, printers, kQueue), LocalNetwork(), Try(ComIO, {kFtdi}), Try(IOKit, {{0x5447, 0x2009}}),
              Try(Printer, printers)},
             kQuiet, kS, kF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_Graphtec, ([]() -> const TDV_BrandSearch& {
           auto g = [](uint16_t product) { return TDV_UsbId{0x0B4D, product}; };
           // Sub-models 0 to 9 first try their own product ids, then the long list at the end,
           // which is open to any sub-model. Sub-model 4 tries 0x1115, then 0x1114; if its machine
           // reports 0x1143, only the last entry finds it.
           static const TDV_BrandSearch search = Search(
               {LocalNetwork(), IOKitThenPrinter({g(0x110A)}, Sub({0, 1})), IOKitThenPrinter({g(0x111A)}, Sub({2})),
                IOKitThenPrinter({g(0x1110)}, Sub({3})), IOKitThenPrinter({g(0x1115), g(0x1114)}, Sub({4})),
                IOKitThenPrinter({g(0x1122), g(0x1130)}, Sub({5})), IOKitThenPrinter({g(0x1135)}, Sub({6})),
                IOKitThenPrinter({g(0x1143)}, Sub({7})), IOKitThenPrinter({g(0x1133)}, Sub({8})),
                IOKitThenPrinter({g(0x1119), g(0x1126), g(0x1101), g(0x110F)}, Sub({9})),
                IOKitThenPrinter({g(0x0000), g(0x110A), g(0x111A),        g(0x1110), g(0x110D),        g(0x1114),
                                  g(0x1133), g(0x1126), g(0x1122),        g(0x1115), g(0x1130),        g(0x1143),
                                  g(0x1119), g(0x1101), g(0x1112),        g(0x1113), {0x0F0B, 0x8013}, g(0x1118),
                                  g(0x110F), g(0x1109), {0x076B, 0x2305}, g(0x111C), g(0x111D),        g(0x1121)})},
               kLogs, kS, kNoF);
           return search;
         }()))
DV_BRAND(CDV_VrimUsb_Ioline, IolineSearch())
DV_BRAND(CDV_VrimUsb_JiaChen, JiaChenSearch())
DV_BRAND(CDV_VrimUsb_Jinka, ([]() -> const TDV_BrandSearch& {
  static const TDV_BrandSearch search =
      Search({Try(Printer, kJinkaIds, kQueue), LocalNetwork(), Try(ComIO, {kFtdi}), Try(IOKit, {{0x1A86, 0x0753}}),
              Try(Printer, kJinkaIds)},
             kLogs, kS, kF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_Kasa, IolineSearch())
DV_BRAND(CDV_VrimUsb_KingCut, MorvikSearch())
DV_BRAND(CDV_VrimUsb_Liyu, ([]() -> const TDV_BrandSearch& {
  static const Ids printers = {{0x0483, 0x5750}, {0x0483, 0x5740}, {0x0F0B, 0x002F},
                               {0x0F0B, 0x0030}, {0x7447, 0x5419}, {0x043D, 0x01A4}};
  // The printer entry accepts USB and queue connections, so a USB one reaches it after the IOKit,
  // Usb and ComIO entries, while a queue one skips those.
  static const TDV_BrandSearch search =
      Search({Try(IOKit, {{0x0483, 0x5750}}, kUsb), Try(Usb, {kFtdi}, kUsb), Try(IOKit, {kFtdi}, kUsb),
              Try(ComIO, {kFtdi}, kUsb), Try(Printer, printers, kUsb | kQueue), Try(ComIO, {kFtdi}, kSerial),
              LocalNetwork(), Try(Cdc, {kCdc})},
             kLogs, kS, kNoF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_Marsh, IolineSearch())
DV_BRAND(CDV_VrimUsb_MasterPlexCutter, ([]() -> const TDV_BrandSearch& {
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(ComIO, {{0x1CBE, 0x0002}}), Try(ComIO, {kFtdi})}, kQuiet, kS, kNoF);
  return search;
}()))

DV_BRAND(CDV_VrimUsb_Morvik, MorvikSearch())
DV_BRAND(CDV_VrimUsb_PCut, PCutSearch())
DV_BRAND(CDV_VrimUsb_PixMax, ([]() -> const TDV_BrandSearch& {
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(ComIO, {kFtdi}, kSerial), Try(ComIO, {kFtdi}, kUsb),
              Try(Printer, {{0x7447, 0x5419}}, kUsb), Try(Ftdi, {kFtdi}, kUsb)},
             kLogs, kS, kF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_PlotterGeneric, PlotterGenericSearch())
DV_BRAND(CDV_VrimUsb_Rabbit, ([]() -> const TDV_BrandSearch& {
  static const TDV_BrandSearch search = Search(
      {Try(IOKit, {{0x1A86, 0x5523}}), Try(IOKit, {{0x0483, 0x5750}}),
       Try(Printer, {{0x1A86, 0x5523}, {0x0483, 0x5750}, {0x0483, 0x5740}, {0x0F0B, 0x002F}, {0x0F0B, 0x0030},
                     {0x7447, 0x5419}, {0x043D, 0x01A4}}),
       Try(ComIO, {kFtdi}), Try(ComIO, {{0x0186, 0x7532}}), Try(Usb, {kFtdi}), Try(IOKit, {kFtdi}),
       Try(IOKit, {{0x0483, 0x5750}}), Try(IOKit, {{0x5419, 0x7447}}), Try(ComIO, {{0x0483, 0x5740}}),
       Try(Cdc, {kCdc}), Try(Ftdi, {kFtdi}), LocalNetwork()},
      kLogs, kS, kF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_Ramtin, ([]() -> const TDV_BrandSearch& {
  static const TDV_BrandSearch search = Search({LocalNetwork(), Try(ComIO, {kFtdi})}, kQuiet, kS, kNoF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_Refine, RefineSearch())
DV_BRAND(CDV_VrimUsb_Rheinstern, ([]() -> const TDV_BrandSearch& {
  static const TDV_BrandSearch search = Search({Try(ComIO, {kFtdi})}, kQuiet, kS, kNoF);
  return search;
}()))

DV_BRAND(CDV_VrimUsb_Secabo, ([]() -> const TDV_BrandSearch& {
  static const TDV_BrandSearch search =
      Search({Try(IOKit, {{0x0483, 0x5537}}), Try(IOKit, {{0x0483, 0x5750}}),
              Try(Printer, {{0x0483, 0x5750}, {0x0483, 0x5740}, {0x1A86, 0x7523}}), Try(ComIO, {{0x4348, 0x5537}}),
              Try(ComIO, {kFtdi}), Try(Ftdi, {kFtdi})},
             kLogs, kS, kF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_Seiki, ([]() -> const TDV_BrandSearch& {
  // The printer ids stand in separate entries, so each gets a transport of its own and ComIO has
  // its turn between the second and the third. The saved port, which FindDevice tries before the
  // table, is tried again here after the local network.
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Kind(kDV_AttemptSavedPort), Try(Printer, {{0x043D, 0x01A4}}),
              Try(Printer, {{0x7447, 0x5419}}), Try(ComIO, {kFtdi}), Try(IOKit, {{0x0483, 0x5750}}),
              Try(Printer, {{0x0483, 0x5750}}), Try(Printer, {{0x1A86, 0x7523}})},
             kQuiet, kS, kNoF);
  return search;
}()))
DV_BRAND(CDV_VrimUsb_SignKey, SignKeySearch())
DV_BRAND(CDV_VrimUsb_SignMax, MorvikSearch())
DV_BRAND(CDV_VrimUsb_Strandel, ([]() -> const TDV_BrandSearch& {
           // Sub-models 2 and 3 have entries for a USB connection only. Sub-model 3 tries one id
           // pair through IOKit and then through the printer transport, as two attempts.
           static const TDV_BrandSearch search = Search(
               {LocalNetwork(), Bluetooth(""), Try(ComIO, {{0x0483, 0x5740}}, kUsb, Sub({2})),
                Try(IOKit, {{0x0483, 0x5750}}, kUsb, Sub({3})), Try(Printer, {{0x0483, 0x5750}}, kUsb, Sub({3}))},
               kLogs, kNoS, kNoF);
           return search;
         }()))

DV_BRAND(CDV_VrimUsb_VicSign, JiaChenSearch())
DV_BRAND(CDV_VrimUsb_VinylExpress, ([]() -> const TDV_BrandSearch& {
           static const TDV_BrandSearch search = Search({LocalNetwork(),
                                                         Try(Printer, {{0x0B4D, 0x1112},
                                                                       {0x0B4D, 0x1111},
                                                                       {0x0B4D, 0x1113},
                                                                       {0x0B4D, 0x111E},
                                                                       {0x0B4D, 0x1128},
                                                                       {0x067B, 0x2305},
                                                                       {0x03F0, 0x3817}}),
                                                         Try(ComIO, {kFtdi}), Try(Ftdi, {kFtdi})},
                                                        kLogs, kNoS, kNoF);
           return search;
         }()))
DV_BRAND(CDV_VrimUsb_Westvale, ([]() -> const TDV_BrandSearch& {
  // On USB each group of sub-models tries its own entries, in table order, before the two open
  // kFtdi ones at the end. Sub-model 7 tries its printer ids, then ComIO with 0x0483:0x5740, then
  // those two; sub-model 8 is named nowhere and has just those two. On a serial line, sub-model 7
  // tries 0x0483:0x5740 ahead of kFtdi.
  static const TDV_BrandSearch search = Search(
      {LocalNetwork(), Try(ComIO, {{0x0483, 0x5740}}, kSerial, Sub({7})), Try(ComIO, {kFtdi}, kSerial),
       Try(ComIO, {kFtdi}, kUsb, Sub({0, 1, 2, 5, 6})), Try(Usb, {kFtdi}, kUsb, Sub({0, 1, 2, 5, 6})),
       Try(IOKit, {kFtdi}, kUsb, Sub({0, 1, 2, 5, 6})), Try(ComIO, {{0x0483, 0x5740}}, kUsb, Sub({3})),
       Try(IOKit, {{0x5419, 0x7447}}, kUsb, Sub({4})),
       Try(Printer, {{0x7447, 0x5419}, {0x043D, 0x01A4}}, kUsb, Sub({4})), Try(ComIO, {kFtdi}, kUsb, Sub({4})),
       Try(ComIO, {{0x0186, 0x7532}}, kUsb, Sub({4})), Try(Ftdi, {kFtdi}, kUsb, Sub({4})),
       Try(Printer, {{0x0483, 0x5740}, {0x7447, 0x5419}, {0x043D, 0x01A4}}, kUsb, Sub({7})),
       Try(ComIO, {{0x0483, 0x5740}}, kUsb, Sub({7})), Try(Cdc, {kCdc}, kUsb, Sub({9})),
       Try(IOKit, {{0x0483, 0x5750}}, kUsb, Sub({10, 11, 12, 13})),
       Try(Printer, {{0x0483, 0x5750}, {0x7447, 0x5419}, {0x043D, 0x01A4}}, kUsb, Sub({10, 11, 12, 13})),
       Try(Printer, {{0x0F0B, 0x002F}, {0x0F0B, 0x0030}, {0x7447, 0x5419}, {0x043D, 0x01A4}}, kUsb, Sub({14})),
       Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb)},
      kLogs, kS, kF);
  return search;
}()))
// A brand folder writes its own port class beside its device, in the words of
// CDV_VrimBrandSearchTable.h.

#undef DV_BRAND

// ------------------------------------------------------------------ brands with more to them

CDV_VrimUsb_Terrak::CDV_VrimUsb_Terrak() : CDV_VrimUsb_Brand(TerrakSearch()) {}

// Closes while the object is still a Terrak port. A virtual call from the base's destructor would
// reach no further than the base's own Close.
CDV_VrimUsb_Terrak::~CDV_VrimUsb_Terrak()
{
  Close();
}

bool CDV_VrimUsb_Terrak::Write(const void* data, uint64_t length, uint64_t& written)
{
  return CDV_VrimUsb_Base::Write(data, length, written);
}

// Starts with a default search that lists no attempts, so what it can find beyond the saved port
// comes from the search registered for the cutter's family. The static keeps the returned
// reference valid.
CDV_VrimUsb_FamilyPort::CDV_VrimUsb_FamilyPort()
    : CDV_VrimUsb_Brand([]() -> const TDV_BrandSearch& {
        static const TDV_BrandSearch search;
        return search;
      }())
{
}

/*
 * Builds two tables that say how to look for a device and which USB ids to accept, and hands them
 * to the brand port base class through the two constructors at the end. Each table is a
 * function-local static, built on first use and shared by later port objects, so the references
 * stay valid until the program ends.
 */
#include "brands/vzk/internal/CDV_VrimVzkPorts.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

using namespace dv_brand_search;

TDV_BrandSearch VzkSearchTable()
{
  TDV_BrandSearch search =
      Search({LocalNetwork(), Kind(kDV_AttemptSubModelIds, kUsb), Kind(kDV_AttemptSubModelIds)}, kLogs, kS, kNoF);
  // The slots go by position in the attempt list above; reordering that list means changing these
  // indexes too.
  search.m_Attempts[1].m_nSlot = IOKit;
  search.m_Attempts[2].m_nSlot = Printer;
  auto f = [](uint16_t product) { return TDV_UsbId{0x0F0B, product}; };
  // Rows carry no key, so position alone tells them apart. Keep the empty and repeated rows:
  // removing one would shift those after it.
  search.m_SubModelIds = {
      {f(0x801A)},
      {f(0x800A), f(0x0032)},
      {f(0x8011), f(0x0011), f(0x0031)},
      {f(0x8013), f(0x0013)},
      {f(0x8011), f(0x0011)},
      {f(0x8013), f(0x0013)},
      {f(0x801B), f(0x001B)},
      {f(0x801C), f(0x001C), f(0x801E), f(0x001E)},
      {f(0x801D), f(0x001D)},
      {f(0x801C), f(0x001C), f(0x801E), f(0x001E)},
      {f(0x8014), f(0x0014)},
      {f(0x8002), f(0x0002)},
      {f(0x8007), f(0x0007)},
      {f(0x800B), f(0x000B)},
      {f(0x801F), f(0x000B)},
      {f(0x8020), f(0x000B)},
      {f(0x8028), f(0x0028)},
      {},
      {f(0x800C), f(0x000C), {0x04B8, 0x0007}},
      {f(0x8015), f(0x0015), {0x04B8, 0x0007}},
      {f(0x8022), f(0x0022)},
      {f(0x8021), f(0x0021)},
      {f(0x8025), f(0x0025)},
      {f(0x800E), f(0x000E)},
      {f(0x8009), f(0x0009)},
      {},
      {f(0x800E), f(0x000E)},
      {f(0x8023), f(0x0023)},
      {f(0x8003), f(0x0003)},
      {f(0x8004), f(0x0004)},
      {},
  };
  search.m_SubModelTail = {f(0x8003), f(0x0003), f(0x0000), f(0x0031)};
  return search;
}

const TDV_BrandSearch& VzkSearch()
{
  static const TDV_BrandSearch search = VzkSearchTable();
  return search;
}

const TDV_BrandSearch& VzkIDrellSearch()
{
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Kind(kDV_AttemptAirPrint, kAirPrint), Try(Printer, {{0x0F0B, 0x8019}, {0x0F0B, 0x8101}})},
             kQuiet, kS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_Vzk::CDV_VrimUsb_Vzk() : CDV_VrimUsb_Brand(VzkSearch()) {}
CDV_VrimUsb_VzkIDrell::CDV_VrimUsb_VzkIDrell() : CDV_VrimUsb_Brand(VzkIDrellSearch()) {}

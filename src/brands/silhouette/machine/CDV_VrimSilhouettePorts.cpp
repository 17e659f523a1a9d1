/*
 * Holds the search tables by which each Silhouette port looks for its machine, over Bluetooth, the
 * local network, IOKit or the printer. Each table is built at the first call of its function and
 * then shared; a port's constructor hands it to the brand port base. The port of the first
 * machines also notes which CAMEO product answered, because two product ids share one sub-model
 * there.
 */
#include "brands/silhouette/internal/CDV_VrimSilhouettePorts.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

using namespace dv_brand_search;

// The first machines: SD (sub-model 0), CAMEO (1) and Portrait (2).
const TDV_BrandSearch& FirstMachinesSearch()
{
  // Every single-id try carries its sub-model, so the machine found also settles the model. The
  // last try takes five ids at once and names no sub-model, so it stands at the end, after the
  // exact ones.
  static const TDV_BrandSearch search = Search(
      {LocalNetwork(), Try(IOKit, {{0x0B4D, 0x1123}}, kDV_AnyType, Sub({2})),
       Try(Printer, {{0x0B4D, 0x1123}}, kDV_AnyType, Sub({2})), Try(IOKit, {{0x0B4D, 0x1121}}, kDV_AnyType, Sub({1})),
       Try(IOKit, {{0x0B4D, 0x112B}}, kDV_AnyType, Sub({1})), Try(Printer, {{0x0B4D, 0x1121}}, kDV_AnyType, Sub({1})),
       Try(Printer, {{0x0B4D, 0x112B}}, kDV_AnyType, Sub({1})), Try(IOKit, {{0x0B4D, 0x111C}}, kDV_AnyType, Sub({0})),
       Try(IOKit, {{0x0B4D, 0x111D}}, kDV_AnyType, Sub({0})), Try(Printer, {{0x0B4D, 0x111C}}, kDV_AnyType, Sub({0})),
       Try(Printer, {{0x0B4D, 0x111D}}, kDV_AnyType, Sub({0})),
       Try(Printer, {{0x0B4D, 0x111C}, {0x0B4D, 0x111D}, {0x0B4D, 0x110A}, {0x0B4D, 0x111A}, {0x0B4D, 0x1118}})},
      kLogs, kNoS, kNoF);
  return search;
}

// A later machine with one product id: its Bluetooth name, the local network, IOKit, the printer.
TDV_BrandSearch LaterModelSearch(const char* bluetooth, uint16_t product)
{
  // The product id is the same for IOKit and for the printer; the Bluetooth and network tries do
  // not use it.
  return Search(
      {Bluetooth(bluetooth), LocalNetwork(), Try(IOKit, {{0x0B4D, product}}), Try(Printer, {{0x0B4D, product}})},
      kQuiet, kNoS, kNoF);
}

const TDV_BrandSearch& Cameo3Search()
{
  static const TDV_BrandSearch search = LaterModelSearch("CAMEO3", 0x112F);
  return search;
}

const TDV_BrandSearch& Cameo4Search()
{
  // The exact Bluetooth name stands before the plain "CAMEO", so the more general name is only a
  // fallback.
  static const TDV_BrandSearch search =
      Search({Bluetooth("CAMEO 4"), Bluetooth("CAMEO"), LocalNetwork(), Try(IOKit, {{0x0B4D, 0x1137}}),
              Try(Printer, {{0x0B4D, 0x1137}, {0x0B4D, 0x1138}, {0x0B4D, 0x1139}})},
             kQuiet, kNoS, kNoF);
  return search;
}

const TDV_BrandSearch& Cameo5Search()
{
  // The full names come first here as well, with "CAMEO 5 ALPHA" ahead of "CAMEO 5", which is its
  // beginning. One IOKit try per id keeps the products apart, while the printer try takes them
  // together.
  static const TDV_BrandSearch search =
      Search({Bluetooth("CAMEO 5 ALPHA"), Bluetooth("CAMEO 5"), Bluetooth("CAMEOPROMARK2"), Bluetooth("CAMEO"),
              LocalNetwork(), Try(IOKit, {{0x0B4D, 0x1140}}), Try(IOKit, {{0x0B4D, 0x1141}}),
              Try(IOKit, {{0x0B4D, 0x1142}}), Try(IOKit, {{0x3844, 0x0001}}),
              Try(Printer, {{0x0B4D, 0x1140}, {0x0B4D, 0x1141}, {0x0B4D, 0x1142}, {0x0B4D, 0x1146}, {0x3844, 0x0001}})},
             kQuiet, kNoS, kNoF);
  return search;
}

const TDV_BrandSearch& CurioSearch()
{
  // This table has no Bluetooth and no IOKit try, only the network and the printer.
  static const TDV_BrandSearch search = Search(
      {LocalNetwork(), Try(Printer, {{0x0B4D, 0x112C}, {0x0B4D, 0x112F}, {0x0B4D, 0x113D}})}, kQuiet, kNoS, kNoF);
  return search;
}

const TDV_BrandSearch& Portrait2Search()
{
  // The three Portrait tables share one Bluetooth name, so only the product id in the IOKit and
  // printer tries tells these models apart.
  static const TDV_BrandSearch search = LaterModelSearch("PORTRAIT", 0x1132);
  return search;
}

const TDV_BrandSearch& Portrait3Search()
{
  static const TDV_BrandSearch search = LaterModelSearch("PORTRAIT", 0x113A);
  return search;
}

const TDV_BrandSearch& Portrait4Search()
{
  static const TDV_BrandSearch search = LaterModelSearch("PORTRAIT", 0x113F);
  return search;
}

}  // namespace

CDV_VrimUsb_Silhouette::CDV_VrimUsb_Silhouette() : CDV_VrimUsb_Brand(FirstMachinesSearch()) {}

bool CDV_VrimUsb_Silhouette::FindDevice(CDV_VrimCutter* cutter)
{
  // Cleared before the search, so a generation from an earlier connection cannot outlast a search
  // that finds nothing or another machine.
  m_nCameoGeneration = 0;
  return CDV_VrimUsb_Brand::FindDevice(cutter);
}

bool CDV_VrimUsb_Silhouette::RunAttempt(const TDV_BrandAttempt& attempt, CDV_VrimCutter* cutter)
{
  if (!CDV_VrimUsb_Brand::RunAttempt(attempt, cutter))
    return false;
  // Only a try with a single id tells which product answered. The last try of the first machines
  // lists five, so the generation stays 0 after it.
  if (attempt.m_nKind == kDV_AttemptSlot && attempt.m_Ids.size() == 1)
  {
    uint16_t product = attempt.m_Ids[0].m_nProductId;
    // 0x1121 gives 1 and 0x112B gives 2, though both are sub-model 1; an SD or Portrait id gives
    // 0.
    m_nCameoGeneration = product == 0x1121 ? 1 : product == 0x112B ? 2 : 0;
  }
  return true;
}

CDV_VrimUsb_SilhouetteCameo3::CDV_VrimUsb_SilhouetteCameo3() : CDV_VrimUsb_Brand(Cameo3Search()) {}
CDV_VrimUsb_SilhouetteCameo4::CDV_VrimUsb_SilhouetteCameo4() : CDV_VrimUsb_Brand(Cameo4Search()) {}
CDV_VrimUsb_SilhouetteCameo5::CDV_VrimUsb_SilhouetteCameo5() : CDV_VrimUsb_Brand(Cameo5Search()) {}
CDV_VrimUsb_SilhouetteCurio::CDV_VrimUsb_SilhouetteCurio() : CDV_VrimUsb_Brand(CurioSearch()) {}
CDV_VrimUsb_SilhouettePortrait2::CDV_VrimUsb_SilhouettePortrait2() : CDV_VrimUsb_Brand(Portrait2Search()) {}
CDV_VrimUsb_SilhouettePortrait3::CDV_VrimUsb_SilhouettePortrait3() : CDV_VrimUsb_Brand(Portrait3Search()) {}
CDV_VrimUsb_SilhouettePortrait4::CDV_VrimUsb_SilhouettePortrait4() : CDV_VrimUsb_Brand(Portrait4Search()) {}

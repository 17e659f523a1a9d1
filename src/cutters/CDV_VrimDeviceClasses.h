// The device classes of the families' cut runs, and the hooks that make them.
//
// A family's catalogue row holds the function that makes the device of its cut run
// (`TDV_VrimFamilyRow::m_MakeDevice`). The device classes live in the device libraries above the
// catalogue, so the catalogue names each by a constant of `EDV_VrimDeviceClass` and the function
// of a row is `VrimDeviceOf<EDV_VrimDeviceClass::...>`, which calls the hook of that class. The
// library that holds a class fills its hook at start-up
// (`RegisterDeviceClassOf<CDV_VrimDeviceHpgl>(EDV_VrimDeviceClass::Hpgl)` in a device library's
// `Install...DeviceClasses`, a brand folder's in its `Register<Brand>Brand()`). A family whose
// device follows its current sub-model holds a maker of its own that asks the hook of the
// sub-model's class (`CreateDeviceOfClass`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

class CDV_VrimCutter;
class CDV_VrimDevice;

// One constant per device class: the class is `CDV_VrimDevice` followed by the constant's name.
enum class EDV_VrimDeviceClass : uint8_t
{
  // the HP-GL device and the families' devices over it (devices_hpgl, devices_families)
  Hpgl,
  Roland,
  UKCutter,
  SignMax,
  Rheinstern,
  Morvik,
  VicSign,
  ArtSign,
  EastSign,
  Blacksail,
  JiaChen,
  Dgi,
  Apd,
  AnaGraph,
  SignKey,
  FlyCut,
  GerCutter,
  PixMax,
  Refine,
  Goldcut,
  Kasa,
  Calortrans,
  Bridge,
  Ioline,
  KingCut,
  PCut,
  Jinka,
  Katana,
  Rabbit,
  Dika,
  Asc365,
  Secabo,
  PlotterGeneric,
  Marsh,
  CutOk,
  VinylExpress,
  Liyu,
  Vevor,
  Strandel,
  MasterPlexCutter,
  Ramtin,
  AmCoZa,
  Vinyl4,
  Darvo,
  MyCut,
  Mutoh,
  OmniSignPlus,
  BlackCatHpgl,
  SilverBullet,
  HefeiKaxing,
  FocusBinding,
  ProCutCreation,
  Helo,
  Copam,
  Gazelle,
  Primera,
  Pelliton,
  WestvaleKWCutter,
  Westvale,
  Galdor,
  GaldorCraft,
  VevorSmart,
  Summa,
  Mimaki,
  Vzk,
  VzkIDrell,
  Saga,
  CrocCut,
  Terrak,
  Knk,
  KnkOrbit,
  // the GPGL devices (devices_gpgl and the brand folders)
  Silhouette,
  SilhouetteCameo,
  SilhouettePortrait,
  SilhouetteCameo3,
  SilhouetteCameo4,
  SilhouetteCameo5,
  SilhouettePortrait2,
  SilhouettePortrait3,
  SilhouettePortrait4,
  SilhouetteCurio,
  Graphtec,
  // The binary-frame and file families (devices_protocols), and the HP-GL device of a brand folder
  Cotek,
  Pazzles,
  PazzlesVue,
  PazzlesMighty,
  Brother,
  Duvuvi2,
  Ecraft,
  LibCutter,
  // the families that answer while they cut (devices_handshake)
  Zumbra,
  LikCut,
  SkyCut,
  Singer,
  Siser,
  KnkForce,
  TerrakPrinter,
  GotaDeTinta,
  // The Vantor generations (their brand folder's), the Tessun dialect and Janome (devices_tessun)
  TamberVantor,
  TamberVantor2,
  Tessun,
  TamberVantor2Brix,
  Brix,
  Janome,
  Count  // the number of classes, not a class
};

constexpr size_t kVrimDeviceClassCount = static_cast<size_t>(EDV_VrimDeviceClass::Count);

// Makes the device of a cut run for the cutter (the caller owns it), or null when it can make none.
using FDV_VrimDeviceMaker = CDV_VrimDevice* (*)(CDV_VrimCutter* cutter);
// The hook of one device class: a new device of the class with the cutter stored as its cutter.
using FDV_VrimDeviceFactory = std::function<CDV_VrimDevice*(CDV_VrimCutter* cutter)>;

// Fills (replaces; an empty factory empties) the hook of a device class.
void RegisterDeviceClass(EDV_VrimDeviceClass deviceClass, FDV_VrimDeviceFactory factory);
// A new device of the class for the cutter, or null when its hook is empty.
CDV_VrimDevice* CreateDeviceOfClass(EDV_VrimDeviceClass deviceClass, CDV_VrimCutter* cutter);
// Whether the hook of the class is filled.
bool HasDeviceClass(EDV_VrimDeviceClass deviceClass);
// Empties every hook, the families' devices too.
void ClearDeviceClasses();

// The devices brands bring from their own folders, by family code: a family's run takes the
// device registered for its code before the one its row's maker makes (a device class's hook
// above), so a brand's device needs no constant of `EDV_VrimDeviceClass`. Fills (replaces; an
// empty factory empties) the code's device.
void RegisterFamilyDevice(int32_t familyCode, FDV_VrimDeviceFactory factory);
// A new device registered for the code, with the cutter stored as its cutter; null when none is.
CDV_VrimDevice* CreateFamilyDevice(int32_t familyCode, CDV_VrimCutter* cutter);
bool HasFamilyDevice(int32_t familyCode);

// The maker a family row holds for a device of one class.
template <EDV_VrimDeviceClass kClass>
CDV_VrimDevice* VrimDeviceOf(CDV_VrimCutter* cutter)
{
  return CreateDeviceOfClass(kClass, cutter);
}

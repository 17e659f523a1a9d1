// The class name of the device each constant of `EDV_VrimDeviceClass` stands for, for tests that
// record which device a family asked for or check the class of the device a hook made.
#pragma once

#include <string>
#include <utility>

#include "cutters/CDV_VrimDeviceClasses.h"
#include "support/EnumNameTable.h"

namespace vrimtest {

// One row for each device class, pairing the constant with its class name as text; each name is
// CDV_VrimDevice followed by the constant's own name. The helpers below use the table in both
// directions, from constant to name and from name to constant. The names are plain strings, so
// renaming a device class does not break the build here and the row has to be changed by hand. The
// size comes from kVrimDeviceClassCount, so a constant added to the enumeration needs its row at
// the same position in this table.
inline constexpr EnumNameTable<EDV_VrimDeviceClass, kVrimDeviceClassCount> kDeviceClassNames{{
    {EDV_VrimDeviceClass::Hpgl, "CDV_VrimDeviceHpgl"},
    {EDV_VrimDeviceClass::Roland, "CDV_VrimDeviceRoland"},
    {EDV_VrimDeviceClass::UKCutter, "CDV_VrimDeviceUKCutter"},
    {EDV_VrimDeviceClass::SignMax, "CDV_VrimDeviceSignMax"},
    {EDV_VrimDeviceClass::Rheinstern, "CDV_VrimDeviceRheinstern"},
    {EDV_VrimDeviceClass::Morvik, "CDV_VrimDeviceMorvik"},
    {EDV_VrimDeviceClass::VicSign, "CDV_VrimDeviceVicSign"},
    {EDV_VrimDeviceClass::ArtSign, "CDV_VrimDeviceArtSign"},
    {EDV_VrimDeviceClass::EastSign, "CDV_VrimDeviceEastSign"},
    {EDV_VrimDeviceClass::Blacksail, "CDV_VrimDeviceBlacksail"},
    {EDV_VrimDeviceClass::JiaChen, "CDV_VrimDeviceJiaChen"},
    {EDV_VrimDeviceClass::Dgi, "CDV_VrimDeviceDgi"},
    {EDV_VrimDeviceClass::Apd, "CDV_VrimDeviceApd"},
    {EDV_VrimDeviceClass::AnaGraph, "CDV_VrimDeviceAnaGraph"},
    {EDV_VrimDeviceClass::SignKey, "CDV_VrimDeviceSignKey"},
    {EDV_VrimDeviceClass::FlyCut, "CDV_VrimDeviceFlyCut"},
    {EDV_VrimDeviceClass::GerCutter, "CDV_VrimDeviceGerCutter"},
    {EDV_VrimDeviceClass::PixMax, "CDV_VrimDevicePixMax"},
    {EDV_VrimDeviceClass::Refine, "CDV_VrimDeviceRefine"},
    {EDV_VrimDeviceClass::Goldcut, "CDV_VrimDeviceGoldcut"},
    {EDV_VrimDeviceClass::Kasa, "CDV_VrimDeviceKasa"},
    {EDV_VrimDeviceClass::Calortrans, "CDV_VrimDeviceCalortrans"},
    {EDV_VrimDeviceClass::Bridge, "CDV_VrimDeviceBridge"},
    {EDV_VrimDeviceClass::Ioline, "CDV_VrimDeviceIoline"},
    {EDV_VrimDeviceClass::KingCut, "CDV_VrimDeviceKingCut"},
    {EDV_VrimDeviceClass::PCut, "CDV_VrimDevicePCut"},
    {EDV_VrimDeviceClass::Jinka, "CDV_VrimDeviceJinka"},
    {EDV_VrimDeviceClass::Katana, "CDV_VrimDeviceKatana"},
    {EDV_VrimDeviceClass::Rabbit, "CDV_VrimDeviceRabbit"},
    {EDV_VrimDeviceClass::Dika, "CDV_VrimDeviceDika"},
    {EDV_VrimDeviceClass::Asc365, "CDV_VrimDeviceAsc365"},
    {EDV_VrimDeviceClass::Secabo, "CDV_VrimDeviceSecabo"},
    {EDV_VrimDeviceClass::PlotterGeneric, "CDV_VrimDevicePlotterGeneric"},
    {EDV_VrimDeviceClass::Marsh, "CDV_VrimDeviceMarsh"},
    {EDV_VrimDeviceClass::CutOk, "CDV_VrimDeviceCutOk"},
    {EDV_VrimDeviceClass::VinylExpress, "CDV_VrimDeviceVinylExpress"},
    {EDV_VrimDeviceClass::Liyu, "CDV_VrimDeviceLiyu"},
    {EDV_VrimDeviceClass::Vevor, "CDV_VrimDeviceVevor"},
    {EDV_VrimDeviceClass::Strandel, "CDV_VrimDeviceStrandel"},
    {EDV_VrimDeviceClass::MasterPlexCutter, "CDV_VrimDeviceMasterPlexCutter"},
    {EDV_VrimDeviceClass::Ramtin, "CDV_VrimDeviceRamtin"},
    {EDV_VrimDeviceClass::AmCoZa, "CDV_VrimDeviceAmCoZa"},
    {EDV_VrimDeviceClass::Vinyl4, "CDV_VrimDeviceVinyl4"},
    {EDV_VrimDeviceClass::Darvo, "CDV_VrimDeviceDarvo"},
    {EDV_VrimDeviceClass::MyCut, "CDV_VrimDeviceMyCut"},
    {EDV_VrimDeviceClass::Mutoh, "CDV_VrimDeviceMutoh"},
    {EDV_VrimDeviceClass::OmniSignPlus, "CDV_VrimDeviceOmniSignPlus"},
    {EDV_VrimDeviceClass::BlackCatHpgl, "CDV_VrimDeviceBlackCatHpgl"},
    {EDV_VrimDeviceClass::SilverBullet, "CDV_VrimDeviceSilverBullet"},
    {EDV_VrimDeviceClass::HefeiKaxing, "CDV_VrimDeviceHefeiKaxing"},
    {EDV_VrimDeviceClass::FocusBinding, "CDV_VrimDeviceFocusBinding"},
    {EDV_VrimDeviceClass::ProCutCreation, "CDV_VrimDeviceProCutCreation"},
    {EDV_VrimDeviceClass::Helo, "CDV_VrimDeviceHelo"},
    {EDV_VrimDeviceClass::Copam, "CDV_VrimDeviceCopam"},
    {EDV_VrimDeviceClass::Gazelle, "CDV_VrimDeviceGazelle"},
    {EDV_VrimDeviceClass::Primera, "CDV_VrimDevicePrimera"},
    {EDV_VrimDeviceClass::Pelliton, "CDV_VrimDevicePelliton"},
    {EDV_VrimDeviceClass::WestvaleKWCutter, "CDV_VrimDeviceWestvaleKWCutter"},
    {EDV_VrimDeviceClass::Westvale, "CDV_VrimDeviceWestvale"},
    {EDV_VrimDeviceClass::Galdor, "CDV_VrimDeviceGaldor"},
    {EDV_VrimDeviceClass::GaldorCraft, "CDV_VrimDeviceGaldorCraft"},
    {EDV_VrimDeviceClass::VevorSmart, "CDV_VrimDeviceVevorSmart"},
    {EDV_VrimDeviceClass::Summa, "CDV_VrimDeviceSumma"},
    {EDV_VrimDeviceClass::Mimaki, "CDV_VrimDeviceMimaki"},
    {EDV_VrimDeviceClass::Vzk, "CDV_VrimDeviceVzk"},
    {EDV_VrimDeviceClass::VzkIDrell, "CDV_VrimDeviceVzkIDrell"},
    {EDV_VrimDeviceClass::Saga, "CDV_VrimDeviceSaga"},
    {EDV_VrimDeviceClass::CrocCut, "CDV_VrimDeviceCrocCut"},
    {EDV_VrimDeviceClass::Terrak, "CDV_VrimDeviceTerrak"},
    {EDV_VrimDeviceClass::Knk, "CDV_VrimDeviceKnk"},
    {EDV_VrimDeviceClass::KnkOrbit, "CDV_VrimDeviceKnkOrbit"},
    {EDV_VrimDeviceClass::Silhouette, "CDV_VrimDeviceSilhouette"},
    {EDV_VrimDeviceClass::SilhouetteCameo, "CDV_VrimDeviceSilhouetteCameo"},
    {EDV_VrimDeviceClass::SilhouettePortrait, "CDV_VrimDeviceSilhouettePortrait"},
    {EDV_VrimDeviceClass::SilhouetteCameo3, "CDV_VrimDeviceSilhouetteCameo3"},
    {EDV_VrimDeviceClass::SilhouetteCameo4, "CDV_VrimDeviceSilhouetteCameo4"},
    {EDV_VrimDeviceClass::SilhouetteCameo5, "CDV_VrimDeviceSilhouetteCameo5"},
    {EDV_VrimDeviceClass::SilhouettePortrait2, "CDV_VrimDeviceSilhouettePortrait2"},
    {EDV_VrimDeviceClass::SilhouettePortrait3, "CDV_VrimDeviceSilhouettePortrait3"},
    {EDV_VrimDeviceClass::SilhouettePortrait4, "CDV_VrimDeviceSilhouettePortrait4"},
    {EDV_VrimDeviceClass::SilhouetteCurio, "CDV_VrimDeviceSilhouetteCurio"},
    {EDV_VrimDeviceClass::Graphtec, "CDV_VrimDeviceGraphtec"},
    {EDV_VrimDeviceClass::Cotek, "CDV_VrimDeviceCotek"},
    {EDV_VrimDeviceClass::Pazzles, "CDV_VrimDevicePazzles"},
    {EDV_VrimDeviceClass::PazzlesVue, "CDV_VrimDevicePazzlesVue"},
    {EDV_VrimDeviceClass::PazzlesMighty, "CDV_VrimDevicePazzlesMighty"},
    {EDV_VrimDeviceClass::Brother, "CDV_VrimDeviceBrother"},
    {EDV_VrimDeviceClass::Duvuvi2, "CDV_VrimDeviceDuvuvi2"},
    {EDV_VrimDeviceClass::Ecraft, "CDV_VrimDeviceEcraft"},
    {EDV_VrimDeviceClass::LibCutter, "CDV_VrimDeviceLibCutter"},
    {EDV_VrimDeviceClass::Zumbra, "CDV_VrimDeviceZumbra"},
    {EDV_VrimDeviceClass::LikCut, "CDV_VrimDeviceLikCut"},
    {EDV_VrimDeviceClass::SkyCut, "CDV_VrimDeviceSkyCut"},
    {EDV_VrimDeviceClass::Singer, "CDV_VrimDeviceSinger"},
    {EDV_VrimDeviceClass::Siser, "CDV_VrimDeviceSiser"},
    {EDV_VrimDeviceClass::KnkForce, "CDV_VrimDeviceKnkForce"},
    {EDV_VrimDeviceClass::TerrakPrinter, "CDV_VrimDeviceTerrakPrinter"},
    {EDV_VrimDeviceClass::GotaDeTinta, "CDV_VrimDeviceGotaDeTinta"},
    {EDV_VrimDeviceClass::TamberVantor, "CDV_VrimDeviceTamberVantor"},
    {EDV_VrimDeviceClass::TamberVantor2, "CDV_VrimDeviceTamberVantor2"},
    {EDV_VrimDeviceClass::Tessun, "CDV_VrimDeviceTessun"},
    {EDV_VrimDeviceClass::TamberVantor2Brix, "CDV_VrimDeviceTamberVantor2Brix"},
    {EDV_VrimDeviceClass::Brix, "CDV_VrimDeviceBrix"},
    {EDV_VrimDeviceClass::Janome, "CDV_VrimDeviceJanome"},
}};

// Stops the build when the rows do not follow the enumeration, for example when the Hpgl and
// Roland rows are swapped. The check can run while compiling because the table is constexpr, so a
// misplaced row is found before a test could report the wrong class name. After inserting a
// constant in the middle of the enumeration, insert its row at the same place instead of appending
// it.
static_assert(EnumNamesInOrder(kDeviceClassNames));

// "CDV_VrimDeviceSaga" for EDV_VrimDeviceClass::Saga.
inline const char* DeviceClassName(EDV_VrimDeviceClass deviceClass)
{
  // A value without a row gives an empty text instead of null. The result can therefore go
  // straight into a std::string or a comparison, where a null pointer would be undefined
  // behaviour. CutWindowClassName passes null as its fallback instead, because there None is a
  // regular constant that has no class.
  return EnumName(kDeviceClassNames, deviceClass, "");
}

// A new device of the class a name names, through its hook; null when no constant names it or its
// hook is empty.
inline CDV_VrimDevice* CreateDeviceOfClassNamed(const std::string& className, CDV_VrimCutter* cutter)
{
  // The cast gives the fallback the same type as the lambda's result; a bare nullptr would have
  // the type std::nullptr_t. The name is first turned into its constant, and the lambda then asks
  // that constant's hook for the device, so "CDV_VrimDeviceSaga" ends in CreateDeviceOfClass with
  // EDV_VrimDeviceClass::Saga. A null result does not tell an unknown name from an empty hook. The
  // device comes back as a raw pointer that the caller has to take over, as ExpectRegistersDevice
  // does with a unique_ptr.
  return WithEnumNamed(kDeviceClassNames, className, static_cast<CDV_VrimDevice*>(nullptr),
                       [cutter](EDV_VrimDeviceClass deviceClass) { return CreateDeviceOfClass(deviceClass, cutter); });
}

// Fills the hook of the class a name names; false when no constant names it.
inline bool RegisterDeviceClassNamed(const std::string& className, FDV_VrimDeviceFactory factory)
{
  // The lambda holds the factory by reference, which works because factory is this function's own
  // parameter and lives until the call returns. The result speaks of the name alone: true says
  // that a row matched and its hook was set, without looking at whether the factory passed in is
  // empty. For a name without a row the fallback false comes back, the lambda does not run and no
  // hook changes.
  return WithEnumNamed(kDeviceClassNames, className, false, [&factory](EDV_VrimDeviceClass deviceClass) {
    // Moving hands over whatever the factory has captured without copying it. The factory must not
    // be used again afterwards, which holds as long as the names in the table are distinct and one
    // name matches one row. With two rows of the same name, a second run would register a factory
    // that was already moved from.
    RegisterDeviceClass(deviceClass, std::move(factory));
    return true;
  });
}

}  // namespace vrimtest

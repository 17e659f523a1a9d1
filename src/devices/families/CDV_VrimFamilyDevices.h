// The device classes of the HP-GL, DMPL and dialect-switching cutter families. Each class is the
// family device over its row of the family table with its brand's port object; a few classes add
// an operation of their own (the CutOk finish, the Vinyl Express connection test, the mark steps
// of Liyu and Strandel, the dialect flag of Master Plex and Ramtin).
#pragma once

#include <atomic>

#include "devices/hpgl/CDV_VrimDeviceFamily.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"

// The class of the CutOk machines' row, whose point-list dialect other machines' devices speak.
inline constexpr const char* kVrimDeviceCutOkClass = "CDV_VrimDeviceCutOk";

// The row of a family device class, or null.
const TDV_FamilyRow* FindFamilyRow(const char* className);
// Every row of the family table.
const TDV_FamilyRow* GetFamilyRows(size_t& count);

// The running-polyline DMPL form: running point lists after ";:H A L0 ECN U P1;", a fixed speed,
// and the cross that waits for the head's travel and then puts the start state back; the row of
// the class named, with its packet size (the Rabbit's row, and a brand folder's device's).
TDV_FamilyRow RunningPolylineRow(const char* className, int64_t packet);

// Registers every device class of this library in the cutter catalogue's device-factory
// registry (start-up).
void InstallDeviceClasses();

// Whether the Master Plex and Ramtin devices speak DMPL when no cutter tells them (process-wide,
// set by their FindDevice from the command language).
extern std::atomic<bool> g_bMasterPlexCutterDmpl;
extern std::atomic<bool> g_bRamtinDmpl;

#define DV_FAMILY_CLASS(Name, Port)                \
  class Name : public TDV_FamilyDevice<Port>       \
  {                                                \
  public:                                          \
    Name();                                        \
  };

DV_FAMILY_CLASS(CDV_VrimDeviceUKCutter, CDV_VrimUsb_VicSign)
DV_FAMILY_CLASS(CDV_VrimDeviceSignMax, CDV_VrimUsb_SignMax)
DV_FAMILY_CLASS(CDV_VrimDeviceRheinstern, CDV_VrimUsb_Rheinstern)
DV_FAMILY_CLASS(CDV_VrimDeviceMorvik, CDV_VrimUsb_Morvik)
DV_FAMILY_CLASS(CDV_VrimDeviceVicSign, CDV_VrimUsb_VicSign)
DV_FAMILY_CLASS(CDV_VrimDeviceArtSign, CDV_VrimUsb_ArtSign)
DV_FAMILY_CLASS(CDV_VrimDeviceEastSign, CDV_VrimUsb_EastSign)
DV_FAMILY_CLASS(CDV_VrimDeviceBlacksail, CDV_VrimUsb_Blacksail)
DV_FAMILY_CLASS(CDV_VrimDeviceJiaChen, CDV_VrimUsb_JiaChen)
DV_FAMILY_CLASS(CDV_VrimDeviceDgi, CDV_VrimUsb_Dgi)
DV_FAMILY_CLASS(CDV_VrimDeviceApd, CDV_VrimUsb_Apd)
DV_FAMILY_CLASS(CDV_VrimDeviceAnaGraph, CDV_VrimUsb_AnaGraph)
DV_FAMILY_CLASS(CDV_VrimDeviceSignKey, CDV_VrimUsb_SignKey)
DV_FAMILY_CLASS(CDV_VrimDeviceFlyCut, CDV_VrimUsb_FlyCut)
DV_FAMILY_CLASS(CDV_VrimDeviceGerCutter, CDV_VrimUsb_Westvale)
DV_FAMILY_CLASS(CDV_VrimDevicePixMax, CDV_VrimUsb_PixMax)
DV_FAMILY_CLASS(CDV_VrimDeviceRefine, CDV_VrimUsb_Refine)
DV_FAMILY_CLASS(CDV_VrimDeviceGoldcut, CDV_VrimUsb_Goldcut)
DV_FAMILY_CLASS(CDV_VrimDeviceKasa, CDV_VrimUsb_Kasa)
DV_FAMILY_CLASS(CDV_VrimDeviceCalortrans, CDV_VrimUsb_Calortrans)
// The port objects list no Bridge brand yet: its device takes the saved connection only until a
// search is registered for its code.
DV_FAMILY_CLASS(CDV_VrimDeviceBridge, CDV_VrimUsb_FamilyPort)
DV_FAMILY_CLASS(CDV_VrimDeviceIoline, CDV_VrimUsb_Ioline)
DV_FAMILY_CLASS(CDV_VrimDeviceKingCut, CDV_VrimUsb_KingCut)
DV_FAMILY_CLASS(CDV_VrimDevicePCut, CDV_VrimUsb_PCut)
DV_FAMILY_CLASS(CDV_VrimDeviceJinka, CDV_VrimUsb_Jinka)
DV_FAMILY_CLASS(CDV_VrimDeviceRabbit, CDV_VrimUsb_Rabbit)
DV_FAMILY_CLASS(CDV_VrimDeviceDika, CDV_VrimUsb_Dika)
DV_FAMILY_CLASS(CDV_VrimDeviceAsc365, CDV_VrimUsb_Asc365)
DV_FAMILY_CLASS(CDV_VrimDeviceSecabo, CDV_VrimUsb_Secabo)
DV_FAMILY_CLASS(CDV_VrimDevicePlotterGeneric, CDV_VrimUsb_PlotterGeneric)
DV_FAMILY_CLASS(CDV_VrimDeviceMarsh, CDV_VrimUsb_Marsh)

#undef DV_FAMILY_CLASS

class CDV_VrimDeviceCutOk : public TDV_FamilyDevice<CDV_VrimUsb_CutOk>
{
public:
  CDV_VrimDeviceCutOk();
  void Finish(uint64_t flags) override;
  std::string m_strFinish;  // the finish text prepared for the last Finish
};

class CDV_VrimDeviceVinylExpress : public TDV_FamilyDevice<CDV_VrimUsb_VinylExpress>
{
public:
  CDV_VrimDeviceVinylExpress();
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
};

class CDV_VrimDeviceLiyu : public TDV_FamilyDevice<CDV_VrimUsb_Liyu>
{
public:
  CDV_VrimDeviceLiyu();
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
};

class CDV_VrimDeviceStrandel : public TDV_FamilyDevice<CDV_VrimUsb_Strandel>
{
public:
  CDV_VrimDeviceStrandel();
  void ConfigureTransfer() override;
};

// The two families whose dialect follows the sub-model's command language.
class CDV_VrimDeviceMasterPlexCutter : public TDV_FamilyDevice<CDV_VrimUsb_MasterPlexCutter>
{
public:
  CDV_VrimDeviceMasterPlexCutter();
  bool FindDevice() override;
};

class CDV_VrimDeviceRamtin : public TDV_FamilyDevice<CDV_VrimUsb_Ramtin>
{
public:
  CDV_VrimDeviceRamtin();
  bool FindDevice() override;
};

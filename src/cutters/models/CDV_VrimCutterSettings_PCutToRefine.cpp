#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using V = TDV_VrimHpglRecordValues;

// The brand row of the PCut, PixMax and Refine records; the line speed is theirs.
V PCut(int64_t baud = 38400)
{
  V v = VrimHpglOriginRow(0x8207, 0x100f2d7f);
  v.curveResolution = 1;
  v.baud = baud, v.flow = 1;
  return v;
}

// A sub-model of a brand row: laser offset 0, perhaps also the printer.
V SubModel(V v, bool printer = false)
{
  v.laserX = v.laserY = 0;
  if (printer)
    v.kinds |= kVrimConnPrinter;
  return v;
}

V Strandel()
{
  V v = VrimHpglOriginRow(0x8007, 0x100f2d7f);
  v.commandLanguageDefault = 2;
  v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp;
  v.last = kVrimLastSerial;
  v.baud = 9600, v.flow = 8;
  return v;
}

// The Strandel sub-models talk at 38400 baud.
V StrandelSub(int32_t commandLanguage, int32_t commandLanguageDefault, bool noBlade)
{
  V v = SubModel(Strandel());
  v.commandLanguage = commandLanguage;
  if (commandLanguageDefault >= 0)
    v.commandLanguageDefault = commandLanguageDefault;
  if (noBlade)
    v.bladeOffset = v.overcut = 0;
  v.baud = 38400;
  return v;
}

V StrandelDf()
{
  V v = SubModel(Strandel());
  v.kind = 8;
  v.regMarkMode = 2;
  return v;
}

V Rabbit()
{
  V v;
  v.features = 0x8003, v.word1 = 0x100fad7b, v.kind = 2;
  v.marks = EDV_VrimRegMarksClass::Terrak;
  v.laserX = v.laserY = 445;
  v.regMarkType = 1;
  v.kinds = kVrimConnUsb | kVrimConnPrinter;
  v.ports = VrimHpglFivePorts();
  return v;
}

V PlotterGeneric(int32_t commandLanguage)
{
  return VrimHpglLaserRow(commandLanguage, 1016, kVrimConnUsb | kVrimConnPrinter, 38400, 12);
}

V Polaris()
{
  V v;
  v.features = 0x8007, v.word1 = 0x102fad7f, v.word2 = 0x40, v.kind = 0x4002;
  v.commandLanguage = 1;
  v.marks = EDV_VrimRegMarksClass::Terrak, v.markType = kVrimMarks3tbr;
  v.units = 1000, v.softwareSpeed = true, v.regMarkType = kVrimMarks3tbr;
  v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp | kVrimConnPrinter;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.flow = 5, v.tcp = 9100;
  return v;
}

V Ramtin()
{
  V v;
  v.features = 0x8003, v.word1 = 0xc213b, v.word2 = 0x40;
  v.regMarkMode = 0;
  v.laserX = v.laserY = 445;
  v.commandLanguageDefault = 1;
  v.ports = VrimHpglFivePorts();
  return v;
}

}  // namespace

using Hpgl = CDV_VrimCutterSettings_HpglRecord;

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PCut, Hpgl, PCut())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PixMax, Hpgl, PCut(9600))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Strandel, Hpgl, Strandel())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Rabbit, Hpgl, Rabbit())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Refine, Hpgl, PCut(9600))

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PCutCB, CDV_VrimCutterSettings_PCut, SubModel(PCut()))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PCutCR, CDV_VrimCutterSettings_PCut, SubModel(PCut()))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PCutCS, CDV_VrimCutterSettings_PCut, SubModel(PCut()))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PCutCT, CDV_VrimCutterSettings_PCut, SubModel(PCut()))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PCutCTN, CDV_VrimCutterSettings_PCut, SubModel(PCut()))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PCutCTO, CDV_VrimCutterSettings_PCut, SubModel(PCut()))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PixMax721, CDV_VrimCutterSettings_PixMax, SubModel(PCut(9600), true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PlotterGenericHpgl, Hpgl, PlotterGeneric(1))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PlotterGenericDmpl, Hpgl, PlotterGeneric(2))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Polaris, Hpgl, Polaris())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Strandel530Bt, CDV_VrimCutterSettings_Strandel, StrandelSub(2, -1, true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Strandel830Bt, CDV_VrimCutterSettings_Strandel, StrandelSub(2, -1, false))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_StrandelVkq, CDV_VrimCutterSettings_Strandel, StrandelSub(-1, 1, false))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Rabbit_HX_G, CDV_VrimCutterSettings_Rabbit, Rabbit())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Rabbit_HX_N, CDV_VrimCutterSettings_Rabbit, Rabbit())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Ramtin, Hpgl, Ramtin())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Morvik, Hpgl, VrimHpglScoreRow(kVrimConnUsb | kVrimConnSerial, 8))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_RefineEH, CDV_VrimCutterSettings_Refine, SubModel(PCut(9600), true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_RefineKW, CDV_VrimCutterSettings_Refine, SubModel(PCut(9600), true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_RefineEU, CDV_VrimCutterSettings_Refine, SubModel(PCut(9600), true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_RefinePro, CDV_VrimCutterSettings_Refine, SubModel(PCut(9600), true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_RefineECO, CDV_VrimCutterSettings_Refine, SubModel(PCut(9600), true))

CDV_VrimCutterSettings_StrandelDf::CDV_VrimCutterSettings_StrandelDf(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimAutoScanSettings<CDV_VrimCutterSettings_Strandel>(cutter, modelName,
                                                                VrimHpglRecordTableOf([] { return StrandelDf(); }),
                                                                EDV_VrimRegMarksClass::AutoScanLumaTip3)
{
  // The scanning set's defaults come with the record's.
  m_bBufferedTransfer = true;
  m_bSensorReadsMarks = true;
}

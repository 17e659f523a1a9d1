#include "devices/families/CDV_VrimFamilyDevices.h"

#include <cstring>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/families/internal/CDV_VrimDeviceFocusBinding.h"
#include "document/CDV_VrimDocument.h"

std::atomic<bool> g_bMasterPlexCutterDmpl{false};
std::atomic<bool> g_bRamtinDmpl{true};

namespace {

// ---- dialect selectors

// The record's command language 2 is DMPL (dialect 1); any other value HP-GL (dialect 0).
int ByLanguage(CDV_VrimDeviceFamily& device, const std::atomic<bool>& withoutCutter)
{
  if (!device.m_pCutter)
    return withoutCutter.load(std::memory_order_relaxed) ? 1 : 0;
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  return settings && settings->m_nCommandLanguage == 2 ? 1 : 0;
}

int SelectMasterPlex(CDV_VrimDeviceFamily& device) { return ByLanguage(device, g_bMasterPlexCutterDmpl); }
int SelectRamtin(CDV_VrimDeviceFamily& device) { return ByLanguage(device, g_bRamtinDmpl); }

// DMPL (dialect 0) where the record's machine speaks it or there is no record, else HP-GL
// ending with a plain "PG;" (dialect 1) or "!PG;" (dialect 2).
int SelectSecabo(CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  if (!settings || settings->m_nDeviceLanguage == 2)
    return 0;
  return settings->m_bPlainPageEnd ? 1 : 2;
}

// The language the record's machine speaks, else the record's command language: DMPL is
// dialect 1, HP-GL dialect 0.
int SelectPlotterGeneric(CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  if (!settings)
    return 0;
  const int32_t language = settings->m_nDeviceLanguage ? settings->m_nDeviceLanguage : settings->m_nCommandLanguage;
  return language == 2 ? 1 : 0;
}

// Dialect 1 ends the job with a plain "PG;".
int SelectVinylExpress(CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  return settings && settings->m_bPlainPageEnd ? 1 : 0;
}

bool SquareTestMotion(const CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  return settings && settings->m_bSquareTestMotion;
}

// ---- texts

constexpr const char* kPU = "PU%lld,%lld;";
constexpr const char* kPD = "PD%lld,%lld;";
constexpr const char* kDmplStart = ";:H A L0 ECN U ";

constexpr TDV_FamilyDialect Plain(const char* header, const char* footer)
{
  TDV_FamilyDialect d;
  d.header = header;
  d.move = kPU;
  d.draw = kPD;
  d.footer = footer;
  return d;
}

constexpr TDV_FamilyDialect WithFinish(TDV_FamilyDialect d, const char* home, const char* end,
                                       const char* keep = nullptr)
{
  d.finishHome = home;
  d.finishEnd = end;
  d.finishKeep = keep;
  return d;
}

constexpr TDV_FamilyDialect WithCross(TDV_FamilyDialect d, const char* home)
{
  d.crossHome = home;
  return d;
}

constexpr TDV_FamilyDialect Dmpl(const char* header, const char* footer)
{
  TDV_FamilyDialect d;
  d.header = header;
  d.footer = footer;
  return d;
}

constexpr TDV_FamilyDialect Running(TDV_FamilyDialect d, const char* move, const char* moveAfter, const char* draw,
                                    const char* drawMore)
{
  d.move = move;
  d.moveAfterLines = moveAfter;
  d.draw = draw;
  d.drawMore = drawMore;
  return d;
}

constexpr TDV_FamilyDialect Appending(TDV_FamilyDialect d)
{
  d.appendsFinish = true;
  return d;
}

constexpr TDV_FamilyDialect Moves(TDV_FamilyDialect d, const char* move, const char* draw)
{
  d.move = move;
  d.draw = draw;
  return d;
}

// Rows of the plain HP-GL families.
constexpr TDV_FamilyRow PlainRow(const char* name, int64_t cross, int64_t packet, TDV_FamilyDialect d,
                                 EDV_OriginForm origin = kDV_OriginLaser, bool status = false)
{
  TDV_FamilyRow r;
  r.className = name;
  r.crossX = r.crossY = cross;
  r.packet = packet;
  r.start = kDV_StartPlain;
  r.origin = origin;
  r.statusChannel = status;
  r.dialects[0] = d;
  return r;
}

// Rows of the DMPL families with the fixed-text finish.
constexpr TDV_FamilyRow DmplRow(const char* name, int64_t packet, EDV_StartForm start, const char* footer = "U F @ ")
{
  TDV_FamilyRow r;
  r.className = name;
  r.crossX = r.crossY = 500;
  r.packet = packet;
  r.dialect = 1;
  r.finish = kDV_FinishFixed;
  r.start = start;
  r.origin = kDV_OriginLaser;
  r.dialects[0] = WithFinish(Dmpl(kDmplStart, footer), "U0,0 U F @ ", "U F @ ");
  return r;
}

// Rows whose finish only works on an open port and whose start is laser-corrected.
constexpr TDV_FamilyRow GuardedRow(TDV_FamilyRow r, const char* home, const char* end)
{
  r.finish = kDV_FinishPortGuarded;
  r.start = kDV_StartLaser;
  r.dialects[0].finishHome = home;
  r.dialects[0].finishEnd = end;
  return r;
}

constexpr TDV_FamilyRow Speed300(TDV_FamilyRow r, const char* home)
{
  r.cross = kDV_CrossSpeed300;
  r.dialects[0].crossHome = home;
  r.terminator = true;
  return r;
}

constexpr TDV_FamilyRow Travel(TDV_FamilyRow r, const char* home, EDV_CrossClose close, const char* text = nullptr)
{
  r.cross = kDV_CrossTravel;
  r.dialects[0].crossHome = home;
  r.crossClose = close;
  r.crossCloseText = text;
  return r;
}

constexpr TDV_FamilyRow Set(TDV_FamilyRow r, void (*change)(TDV_FamilyRow&))
{
  change(r);
  return r;
}

}  // namespace

TDV_FamilyRow RunningPolylineRow(const char* name, int64_t packet)
{
  TDV_FamilyRow r = Travel(GuardedRow(PlainRow(name, 0, packet,
                                               Running(Dmpl(";:H A L0 ECN U P1;", " U F @ "), "U%lld,%lld ",
                                                       " U%lld,%lld ", "D%lld,%lld", ",%lld,%lld"),
                                               kDV_OriginNone),
                                      "U0,0 UF @ ", " UF @ "),
                           "U0,0;!PG;", kDV_CloseText, kDmplStart);
  r.dialect = 1;
  r.speedFormat = "US%lld;";
  r.fixedSpeed = 97;
  return r;
}

namespace {

const TDV_FamilyRow kRows[] = {
    // ---- plain HP-GL
    PlainRow("CDV_VrimDeviceUKCutter", 500, 64, Plain("IN;PA;PU;", nullptr)),
    PlainRow("CDV_VrimDeviceSignMax", 500, 64, Plain("IN;PA;PU;", "PG;")),
    Set(PlainRow("CDV_VrimDeviceRheinstern", 500, 32, WithFinish(Plain("IN;PA;PU;", nullptr), "PU0,0;PG;", "PG;"),
                 kDV_OriginNone),
        [](TDV_FamilyRow& r) {
          r.finish = kDV_FinishFixedSaved;
          r.start = kDV_StartLaser;
          r.startSignX = 1;
          r.startSignY = 1;
        }),
    PlainRow("CDV_VrimDeviceMorvik", 500, 64, Plain("IN;PA;PU;", "PG;")),
    PlainRow("CDV_VrimDeviceVicSign", 500, 64, Plain("IN;PA;PU;", nullptr)),
    PlainRow("CDV_VrimDeviceArtSign", 500, 32, Plain(nullptr, nullptr)),
    PlainRow("CDV_VrimDeviceEastSign", 500, 32, Plain(nullptr, nullptr)),
    PlainRow("CDV_VrimDeviceBlacksail", 500, 64, Plain(nullptr, "PG;"), kDV_OriginLaser, true),
    Set(PlainRow("CDV_VrimDeviceJiaChen", 500, 64,
                 WithFinish(Plain("IN;PU;PA;", "!PG;U F U @"), "PU0,0;PU; ", "PU; ", "PU;"), kDV_OriginLaser, true),
        [](TDV_FamilyRow& r) { r.finish = kDV_FinishFixedSaved; }),
    Set(PlainRow("CDV_VrimDeviceDgi", 500, 64, WithFinish(Plain("IN;PU;SP1;PA;", "PG;"), "PU0,0;PU; ", "PU; ", "PU;"),
                 kDV_OriginLaser, true),
        [](TDV_FamilyRow& r) { r.finish = kDV_FinishFixedSaved; }),
    Set(PlainRow("CDV_VrimDeviceVinylExpress", 0, 32, Plain("IN;PA;", "!PG;"), kDV_OriginNone),
        [](TDV_FamilyRow& r) {
          r.start = kDV_StartHpgl;
          r.dialects[1] = Plain("IN;PA;", "PG;");
          r.select = SelectVinylExpress;
        }),
    Set(Speed300(GuardedRow(PlainRow("CDV_VrimDeviceApd", 0, 64, Plain("IN;PA;", "!PG;"), kDV_OriginNone, true),
                            "U0,0;!PG; ", "!PG; "),
                 "PU0,0;PG;"),
        [](TDV_FamilyRow& r) { r.buffered = true; }),
    Speed300(GuardedRow(PlainRow("CDV_VrimDeviceAnaGraph", 0, 64, Plain(nullptr, "!PG;"), kDV_OriginNone), "U0,0;!PG; ",
                        "!PG; "),
             "PU0,0;PG;"),
    Speed300(GuardedRow(PlainRow("CDV_VrimDeviceSignKey", 0, 64, Plain(nullptr, "!PG;"), kDV_OriginNone), "U0,0;!PG; ",
                        "!PG; "),
             "PU0,0;PG;"),
    Speed300(GuardedRow(PlainRow("CDV_VrimDeviceFlyCut", 0, 64, Plain(nullptr, "!PG;"), kDV_OriginNone), "U0,0;!PG; ",
                        "!PG; "),
             "PU0,0;PG;"),
    Travel(GuardedRow(PlainRow("CDV_VrimDeviceGerCutter", 0, 64, Plain(kDmplStart, ";!PG;"), kDV_OriginNone),
                      "PU0,0;!PG;", "!PG;"),
           "PU0,0;!PG;", kDV_CloseFlush),
    Set(PlainRow(kVrimDeviceCutOkClass, 1000, 96,
                 Running(Plain("IN;LT;SP1;\r\n", "PG;"), "PU%lld,%lld;", ";PU%lld,%lld;", "PD%lld,%lld", ",%lld,%lld"),
                 kDV_OriginNone, true),
        [](TDV_FamilyRow& r) {
          r.start = kDV_StartLaser;
          r.startSignX = -1;
          r.startSignY = 1;
          r.startFlush = true;
          r.unitsPerInch = 1000.0;
        }),
    Set(PlainRow("CDV_VrimDeviceStrandel", 500, 64, WithFinish(Plain("IN;PA;PU;", "PU;PG;"), "PU0,0;PG;", "PG;"),
                 kDV_OriginMarksSensorRecord),
        [](TDV_FamilyRow& r) {
          r.pause = 20;
          r.finish = kDV_FinishFixedSaved;
          r.start = kDV_StartLaser;
          r.startSignX = -1;
          r.startSignY = -1;
          r.reducedFind = true;
          r.scan = kDV_ScanSensorRecord;
        }),
    Set(PlainRow("CDV_VrimDeviceLiyu", 500, 64, WithFinish(Plain("IN;PA;PU;", nullptr), "U0,0;!PG; ", "!PG; ", "!PG;"),
                 kDV_OriginMarksElseLaser),
        [](TDV_FamilyRow& r) {
          r.finish = kDV_FinishFixedSaved;
          r.scan = kDV_ScanSensor;
        }),

    // ---- DMPL
    Set(DmplRow("CDV_VrimDevicePixMax", 64, kDV_StartFlushed), [](TDV_FamilyRow& r) { r.cross = kDV_CrossCentre; }),
    DmplRow("CDV_VrimDeviceRefine", 64, kDV_StartFlushed),
    DmplRow("CDV_VrimDeviceGoldcut", 64, kDV_StartPlain),
    DmplRow("CDV_VrimDeviceKasa", 64, kDV_StartPlain),
    DmplRow("CDV_VrimDeviceCalortrans", 64, kDV_StartFlushed),
    DmplRow("CDV_VrimDeviceBridge", 64, kDV_StartFlushed),
    DmplRow("CDV_VrimDeviceIoline", 64, kDV_StartPlain),
    DmplRow("CDV_VrimDeviceKingCut", 64, kDV_StartFlushed),
    DmplRow("CDV_VrimDevicePCut", 32, kDV_StartHpgl),
    DmplRow("CDV_VrimDeviceJinka", 64, kDV_StartPlain, "U F @"),
    RunningPolylineRow("CDV_VrimDeviceRabbit", 32),
    Set(Speed300(GuardedRow(PlainRow("CDV_VrimDeviceDika", 0, 64,
                                     Running(Dmpl(kDmplStart, " U F @ "), "U%lld,%lld ", nullptr, " D%lld,%lld",
                                             " ,%lld,%lld"),
                                     kDV_OriginNone, true),
                            " U0,0 U F @ ", " U F @ "),
                 " U0,0 U F @ "),
        [](TDV_FamilyRow& r) {
          r.buffered = true;
          r.dialect = 1;
        }),
    Set(Travel(GuardedRow(PlainRow("CDV_VrimDeviceAsc365", 0, 64, Dmpl(kDmplStart, "U F @ "), kDV_OriginNone),
                          "U0,0 UF @ ", " UF @ "),
               " U F @ ", kDV_CloseFlush),
        [](TDV_FamilyRow& r) { r.dialect = 1; }),

    // ---- dialect by the record's language
    Set(PlainRow("CDV_VrimDeviceMasterPlexCutter", 500, 32, Plain("IN;PA;", "!PG;")),
        [](TDV_FamilyRow& r) {
          r.finish = kDV_FinishMoveOnly;
          r.reducedFind = true;
          r.dialects[1] = Moves(Dmpl(kDmplStart, "U F @ "), "U%lld,%lld ", "D%lld,%lld ");
          r.select = SelectMasterPlex;
        }),
    Set(PlainRow("CDV_VrimDeviceRamtin", 500, 32, Plain("IN;PA;", "!PG;")),
        [](TDV_FamilyRow& r) {
          r.finish = kDV_FinishMoveOnly;
          r.reducedFind = true;
          r.dialects[1] = Moves(Dmpl(kDmplStart, "U F @ "), "U%lld,%lld ", "D%lld,%lld ");
          r.select = SelectRamtin;
        }),
    Set(PlainRow("CDV_VrimDeviceSecabo", 500, 64,
                 WithFinish(Moves(Dmpl(kDmplStart, "@ "), "U%lld,%lld ", "D%lld,%lld "), "U0,0 @ ", "@ ")),
        [](TDV_FamilyRow& r) {
          r.finish = kDV_FinishFixedSaved;
          r.start = kDV_StartFlushed;
          r.scan = kDV_ScanSensor;
          r.dialects[1] = Appending(WithFinish(Plain("IN;PA;PU;", "PG;"), "PU0,0;PG;", "PG;"));
          r.dialects[2] = Appending(WithFinish(Plain("IN;PA;PU;", "!PG;"), "PU0,0;PG;", "!PG;"));
          r.select = SelectSecabo;
        }),
    Set(Speed300(GuardedRow(PlainRow("CDV_VrimDevicePlotterGeneric", 0, 64, Plain("IN;PA;PU;", "!PG;"), kDV_OriginNone),
                            "U0,0;!PG; ", "!PG; "),
                 "PU0,0;PG;"),
        [](TDV_FamilyRow& r) {
          r.dialects[1] = WithCross(WithFinish(Running(Dmpl(kDmplStart, " U F @ "), " U%lld,%lld", nullptr,
                                                       " D%lld,%lld", " ,%lld,%lld"),
                                               " U0,0 U F @ ", " U F @ "),
                                    " U0,0 U F @ ");
          r.select = SelectPlotterGeneric;
        }),

    // ---- Marsh
    Set(DmplRow("CDV_VrimDeviceMarsh", 64, kDV_StartPlain),
        [](TDV_FamilyRow& r) { r.origin = kDV_OriginReferencePoint; }),
};

const TDV_FamilyRow& RowOf(const char* className)
{
  const TDV_FamilyRow* row = FindFamilyRow(className);
  static const TDV_FamilyRow kEmpty;
  return row ? *row : kEmpty;
}

}  // namespace

const TDV_FamilyRow* FindFamilyRow(const char* className)
{
  for (const TDV_FamilyRow& row : kRows)
    if (className && std::strcmp(row.className, className) == 0)
      return &row;
  return nullptr;
}

const TDV_FamilyRow* GetFamilyRows(size_t& count)
{
  count = sizeof kRows / sizeof kRows[0];
  return kRows;
}

#define DV_FAMILY_CONSTRUCTOR(Name) \
  Name::Name() : TDV_FamilyDevice(RowOf(#Name)) {}

DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceUKCutter)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceSignMax)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceRheinstern)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceMorvik)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceVicSign)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceArtSign)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceEastSign)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceBlacksail)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceJiaChen)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceDgi)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceApd)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceAnaGraph)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceSignKey)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceFlyCut)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceGerCutter)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDevicePixMax)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceRefine)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceGoldcut)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceKasa)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceCalortrans)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceBridge)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceIoline)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceKingCut)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDevicePCut)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceJinka)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceRabbit)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceDika)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceAsc365)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceSecabo)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDevicePlotterGeneric)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceMarsh)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceCutOk)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceVinylExpress)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceLiyu)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceStrandel)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceMasterPlexCutter)
DV_FAMILY_CONSTRUCTOR(CDV_VrimDeviceRamtin)

#undef DV_FAMILY_CONSTRUCTOR

// ---- operations of single classes

void CDV_VrimDeviceCutOk::Finish(uint64_t flags)
{
  // The finish text goes out with whatever was pending.
  m_strFinish = (flags & 1) ? "PA;PU0,0;PG; " : "PG; ";
  m_strCommands += m_strFinish;
  WritePackets(false, false);
  WritePackets(true, false);
  SleepMs(2000);
}

TDV_ConnectionTestMotion CDV_VrimDeviceVinylExpress::GetConnectionTestMotion()
{
  // (0, 500), (500, 500) and back, or (0, 2500) and back.
  if (SquareTestMotion(*this))
    return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 500, 500);
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 0, 2500);
}

bool CDV_VrimDeviceVinylExpress::TestConnection(CDV_VrimDocument* document)
{
  if (!OpenForTest(document))
    return false;
  if (SquareTestMotion(*this))
  {
    m_strCommands = "IN;VS10;PA;PU0,500;PU500,500;PU0,0;PG;";
    Flush();
  }
  else
  {
    for (const char* text : {"IN;PA;", "PU0,2500;", "PU0,0;", " !PG;"})
    {
      m_strCommands = text;
      Flush();
    }
  }
  SleepMs(1000);
  Close();
  return true;
}

bool CDV_VrimDeviceLiyu::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  BeginMarkSearch();
  if (marks)
  {
    const auto p1 = marks->GetExpectedMark(1), p2 = marks->GetExpectedMark(2), p4 = marks->GetExpectedMark(4);
    const int64_t dx = static_cast<int64_t>(p2.x - p1.x);
    const int64_t dy = static_cast<int64_t>(p4.y - p2.y);
    const bool vertical = m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical;
    m_strCommands.Format("TB25,%lld,%lld;CT1;\n", static_cast<long long>(vertical ? dx : dy),
                         static_cast<long long>(vertical ? dy : dx));
    Flush();
  }
  WaitForMarkSearch();
  return true;
}

bool CDV_VrimDeviceLiyu::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  return true;
}

void CDV_VrimDeviceStrandel::ConfigureTransfer()
{
  m_nPacketSize = 64;
  m_nPacketPauseMs = 20;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (settings && settings->m_bBufferedTransfer)
  {
    m_bBuffered = true;
    m_nPacketSize = 1024;
    m_nPacketPauseMs = 0;
  }
}

namespace {

void TakeDialect(CDV_VrimDeviceFamily& device, std::atomic<bool>& flag)
{
  if (!device.m_pCutter)
    return;
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  flag.store(settings && settings->m_nCommandLanguage == 2, std::memory_order_relaxed);
}

}  // namespace

bool CDV_VrimDeviceMasterPlexCutter::FindDevice()
{
  TakeDialect(*this, g_bMasterPlexCutterDmpl);
  return CDV_VrimDeviceFamily::FindDevice();
}

bool CDV_VrimDeviceRamtin::FindDevice()
{
  TakeDialect(*this, g_bRamtinDmpl);
  return CDV_VrimDeviceFamily::FindDevice();
}

// ---- registration

void InstallDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceHpgl>(EDV_VrimDeviceClass::Hpgl);
  RegisterDeviceClassOf<CDV_VrimDeviceUKCutter>(EDV_VrimDeviceClass::UKCutter);
  RegisterDeviceClassOf<CDV_VrimDeviceSignMax>(EDV_VrimDeviceClass::SignMax);
  RegisterDeviceClassOf<CDV_VrimDeviceRheinstern>(EDV_VrimDeviceClass::Rheinstern);
  RegisterDeviceClassOf<CDV_VrimDeviceMorvik>(EDV_VrimDeviceClass::Morvik);
  RegisterDeviceClassOf<CDV_VrimDeviceVicSign>(EDV_VrimDeviceClass::VicSign);
  RegisterDeviceClassOf<CDV_VrimDeviceArtSign>(EDV_VrimDeviceClass::ArtSign);
  RegisterDeviceClassOf<CDV_VrimDeviceEastSign>(EDV_VrimDeviceClass::EastSign);
  RegisterDeviceClassOf<CDV_VrimDeviceBlacksail>(EDV_VrimDeviceClass::Blacksail);
  RegisterDeviceClassOf<CDV_VrimDeviceJiaChen>(EDV_VrimDeviceClass::JiaChen);
  RegisterDeviceClassOf<CDV_VrimDeviceDgi>(EDV_VrimDeviceClass::Dgi);
  RegisterDeviceClassOf<CDV_VrimDeviceApd>(EDV_VrimDeviceClass::Apd);
  RegisterDeviceClassOf<CDV_VrimDeviceAnaGraph>(EDV_VrimDeviceClass::AnaGraph);
  RegisterDeviceClassOf<CDV_VrimDeviceSignKey>(EDV_VrimDeviceClass::SignKey);
  RegisterDeviceClassOf<CDV_VrimDeviceFlyCut>(EDV_VrimDeviceClass::FlyCut);
  RegisterDeviceClassOf<CDV_VrimDeviceGerCutter>(EDV_VrimDeviceClass::GerCutter);
  RegisterDeviceClassOf<CDV_VrimDevicePixMax>(EDV_VrimDeviceClass::PixMax);
  RegisterDeviceClassOf<CDV_VrimDeviceRefine>(EDV_VrimDeviceClass::Refine);
  RegisterDeviceClassOf<CDV_VrimDeviceGoldcut>(EDV_VrimDeviceClass::Goldcut);
  RegisterDeviceClassOf<CDV_VrimDeviceKasa>(EDV_VrimDeviceClass::Kasa);
  RegisterDeviceClassOf<CDV_VrimDeviceCalortrans>(EDV_VrimDeviceClass::Calortrans);
  RegisterDeviceClassOf<CDV_VrimDeviceBridge>(EDV_VrimDeviceClass::Bridge);
  RegisterDeviceClassOf<CDV_VrimDeviceIoline>(EDV_VrimDeviceClass::Ioline);
  RegisterDeviceClassOf<CDV_VrimDeviceKingCut>(EDV_VrimDeviceClass::KingCut);
  RegisterDeviceClassOf<CDV_VrimDevicePCut>(EDV_VrimDeviceClass::PCut);
  RegisterDeviceClassOf<CDV_VrimDeviceJinka>(EDV_VrimDeviceClass::Jinka);
  RegisterDeviceClassOf<CDV_VrimDeviceRabbit>(EDV_VrimDeviceClass::Rabbit);
  RegisterDeviceClassOf<CDV_VrimDeviceDika>(EDV_VrimDeviceClass::Dika);
  RegisterDeviceClassOf<CDV_VrimDeviceAsc365>(EDV_VrimDeviceClass::Asc365);
  RegisterDeviceClassOf<CDV_VrimDeviceSecabo>(EDV_VrimDeviceClass::Secabo);
  RegisterDeviceClassOf<CDV_VrimDevicePlotterGeneric>(EDV_VrimDeviceClass::PlotterGeneric);
  RegisterDeviceClassOf<CDV_VrimDeviceMarsh>(EDV_VrimDeviceClass::Marsh);
  RegisterDeviceClassOf<CDV_VrimDeviceCutOk>(EDV_VrimDeviceClass::CutOk);
  RegisterDeviceClassOf<CDV_VrimDeviceVinylExpress>(EDV_VrimDeviceClass::VinylExpress);
  RegisterDeviceClassOf<CDV_VrimDeviceLiyu>(EDV_VrimDeviceClass::Liyu);
  RegisterDeviceClassOf<CDV_VrimDeviceStrandel>(EDV_VrimDeviceClass::Strandel);
  RegisterDeviceClassOf<CDV_VrimDeviceMasterPlexCutter>(EDV_VrimDeviceClass::MasterPlexCutter);
  RegisterDeviceClassOf<CDV_VrimDeviceRamtin>(EDV_VrimDeviceClass::Ramtin);
  // The further HP-GL family devices (their own files)
  RegisterDeviceClassOf<CDV_VrimDeviceFocusBinding>(EDV_VrimDeviceClass::FocusBinding);
}

// The common shape of the HP-GL family devices: one class over a row of texts, operation forms
// and construction values.
//
// About forty cutter families drive their machines through a device that differs from the
// HP-GL device only in its command texts and in the form of a few operations (finish, start
// move, alignment cross, origin of a print-and-cut job, speed command, mark steps). Each such
// family's class is this device with its brand's port object and its row (families/). A row may
// hold several dialects; the row's selector picks one at each call (by the cutter's sub-model or
// the settings record's command language).
#pragma once

#include <atomic>
#include <cstdint>

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"

class CDV_VrimDeviceFamily;

// The origin of any device at the far corner of its settings record's marked area (also used by
// the devices that save jobs as files); false without a mark set, cutter or document.
bool PlaceOriginAtMarkedArea(CDV_VrimDevice& device);

// How `Finish` ends an interactive use.
enum EDV_FinishForm : int
{
  kDV_FinishHpgl,        // the HP-GL device's
  kDV_FinishFixed,       // the home or end text replaces the pending text; flush; 2000 ms
  kDV_FinishFixedSaved,  // as fixed; flag 2 alone keeps the head position (and its own text)
  kDV_FinishPortGuarded, // only with an open port: home or end text, flush, no pause
  kDV_FinishMoveOnly,    // a move home with flag 1, the head position kept with flag 2
  kDV_FinishAppendPending, // as fixed with saved point, the text appended after what is pending
};

// How `MoveToStart` moves.
enum EDV_StartForm : int
{
  kDV_StartHpgl,     // the HP-GL device's (header first, then flush)
  kDV_StartPlain,    // MoveTo only
  kDV_StartFlushed,  // MoveTo, Flush
  kDV_StartLaser,    // MoveTo corrected by the laser-marker offset (signs of the row), flush by row
};

// How `DrawCross` draws.
enum EDV_CrossForm : int
{
  kDV_CrossHpgl,      // the HP-GL device's
  kDV_CrossTravel,    // at the head, home text, wait for the travel home, closing step
  kDV_CrossSpeed300,  // at speed 300 mm/s around the head, home text
  kDV_CrossCentre,    // around head + cross offset, the head stays at the centre
};

// The closing step of the travel-wait cross.
enum EDV_CrossClose : int
{
  kDV_CloseNothing,
  kDV_CloseFlush,
  kDV_CloseText,  // the row's closing text replaces the pending text and is flushed
};

// How `AdjustRegMarksOrigin` places a print-and-cut job.
enum EDV_OriginForm : int
{
  kDV_OriginNone,
  kDV_OriginLaser,          // minus the laser-marker offset
  kDV_OriginMarksElseLaser, // mark-based with a mark set and sensor marks, else laser
  kDV_OriginMarksElseNone,  // mark-based with a mark set and sensor marks, else none
  kDV_OriginMarksSensorRecord,  // mark-based with a mark set where the record's sensor reads marks, else none
  kDV_OriginReferencePoint, // minus the print-and-cut reference point
  kDV_OriginMarksAnyMode,   // mark-based with a mark set, whoever reads the marks
};

// The job step before each copy.
enum EDV_ScanForm : int
{
  kDV_ScanHpgl,
  kDV_ScanSensor,     // with sensor marks: search before each copy
  kDV_ScanSensorRecord,  // the same where the record's sensor reads the marks (`m_bSensorReadsMarks`)
};

// The texts of one dialect; null means the HP-GL device's operation.
struct TDV_FamilyDialect
{
  const char* header = nullptr;
  const char* move = nullptr;
  const char* moveAfterLines = nullptr;  // running polyline: a move after lines
  const char* draw = nullptr;
  const char* drawMore = nullptr;        // running polyline: each further line
  const char* footer = nullptr;
  const char* finishHome = nullptr;
  const char* finishEnd = nullptr;
  const char* finishKeep = nullptr;      // flag 2 of the fixed-text finish with saved point
  const char* crossHome = nullptr;
  bool appendsFinish = false;            // the finish text is appended instead of replacing
  bool keepsHeader = false;              // the header leaves the pending text unchanged
};

struct TDV_FamilyRow
{
  const char* className = nullptr;
  // Construction values.
  int64_t crossX = 0, crossY = 0;
  int64_t packet = 32;
  uint64_t pause = 10;
  bool buffered = false;
  uint32_t dialect = 0;  // m_nDialect
  double unitsPerInch = 1016.0;
  // Forms.
  EDV_FinishForm finish = kDV_FinishHpgl;
  EDV_StartForm start = kDV_StartHpgl;
  int startSignX = 1, startSignY = -1;
  bool startFlush = false;
  EDV_CrossForm cross = kDV_CrossHpgl;
  EDV_CrossClose crossClose = kDV_CloseNothing;
  const char* crossCloseText = nullptr;
  EDV_OriginForm origin = kDV_OriginNone;
  EDV_ScanForm scan = kDV_ScanHpgl;
  bool statusChannel = false;
  bool terminator = false;
  bool reducedFind = false;
  const char* speedFormat = nullptr;
  int64_t fixedSpeed = 0;  // 0: the cut speed
  // The dialects and the selector (null: the first dialect).
  TDV_FamilyDialect dialects[3];
  int (*select)(CDV_VrimDeviceFamily& device) = nullptr;
};

class CDV_VrimDeviceFamily : public CDV_VrimDeviceHpgl
{
public:
  explicit CDV_VrimDeviceFamily(const TDV_FamilyRow& row);
  ~CDV_VrimDeviceFamily() override;

  bool FindDevice() override;
  void Finish(uint64_t flags) override;
  bool HasStatusChannel() override { return m_Row.statusChannel; }
  void MoveToStart(int64_t x, int64_t y) override;
  bool DrawCross() override;
  void SendCommandTerminator() override;
  void AppendSpeedForce() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AppendFooter() override;
  void AdjustRegMarksOrigin() override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  double GetUnitsPerInch() override { return m_Row.unitsPerInch; }

  // Appends a point in the format, or the HP-GL device's form without one.
  void AppendPoint(const char* format, int64_t x, int64_t y, bool draw);
  // The dialect in force at this call.
  const TDV_FamilyDialect& Dialect();
  const TDV_FamilyRow& GetRow() const { return m_Row; }
  // The mark-based origin; false when its preconditions do not hold.
  bool MarkBasedOrigin();
  // The origin at the far corner of the settings record's marked area, without the row's
  // condition; false without a mark set, cutter or document.
  bool PlaceOriginAtMarkedArea();
  // Milliseconds the head needs to travel home from (x, y) at the cut speed, plus 2000.
  uint64_t TravelWaitMs(int64_t x, int64_t y);
  // The same with the units per inch and the added pause given; 2000 ms when the cut speed is
  // 0 or less.
  uint64_t TravelWaitMs(int64_t x, int64_t y, double unitsPerInch, double addedMs);

protected:
  const TDV_FamilyRow& m_Row;
};

// A family device with its brand's port object as a member.
template <class Port>
class TDV_FamilyDevice : public CDV_VrimDeviceFamily
{
public:
  explicit TDV_FamilyDevice(const TDV_FamilyRow& row) : CDV_VrimDeviceFamily(row) { m_pPort = &m_Port; }
  ~TDV_FamilyDevice() override
  {
    CDV_VrimDeviceHpgl::Close();
    m_pPort = nullptr;
  }
  Port m_Port;
};

// The HP-GL device: the command language of almost every cutter family's device.
//
// It builds a run's commands with the HP-GL command builder, places the job (origin by cut mode,
// copies, mark segments, tile bands), formats moves and lines into `m_strCommands` and writes
// them through the packet writer to the port object or to a plot file. It also serves the
// dialogs: connection, tests, jogging, the alignment cross, mark search and the after-cut action.
// Families derive from it and replace single formatters and hooks.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>

#include "cutcommands/CDV_VrimCommandBase.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/hpgl/internal/CDV_CommandText.h"
#include "transport/CDV_Device.h"

class CDV_VrimHpglCommandList;
class CDV_VrimObject;

class CDV_VrimDeviceHpgl : public CDV_VrimDevice
{
public:
  CDV_VrimDeviceHpgl();
  ~CDV_VrimDeviceHpgl() override;

  // ---- operations of the base that the HP-GL device replaces
  bool Close() override;
  bool FindDevice() override;
  void Initialize() override;
  void Finish(uint64_t flags) override;
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  void JogXPlus(int64_t step) override;
  void JogXMinus(int64_t step) override;
  void MoveToPosition(int64_t x, int64_t y) override;
  void MoveToStart(int64_t x, int64_t y) override;
  void ApplyMaterialPreset(const CDV_VrimCutMaterialPreset* preset) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  bool AreaTest(CDV_VrimCutterSettings* run) override;
  void Advance() override;
  bool DrawCross() override;
  void WritePackets(bool force, bool second) override;
  void WritePaced(bool first, bool writeRest) override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void ComputeMarkSegments(CDV_VrimRegMarksBase* marks) override;
  bool SendCommands(CDV_VrimProgress* progress) override;
  CDV_VrimCommandBuilderBase* CreateCommandBuilder() override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  // HP-GL and its dialects end a command with ";", a blank or a line end (GP-GL with 0x03).
  bool IsCommandEnd(char byte) override;
  std::string GetUnsentText() override { return m_strCommands.str(); }
  // The pen lifted where it stands (the family's move without its point), then its footer.
  std::string GetStopText() override;
  // What `format` appends to the commands, formatted aside (m_bFormatAside: nothing is written,
  // no wait runs): the commands not yet handed to the port stay as they were.
  std::string FormatAside(const std::function<void()>& format);

  // ---- further virtual operations
  virtual double GetUnitsPerInch() { return 1016.0; }
  virtual void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height);
  virtual int64_t BuildCmds(CDV_VrimDocument* document, CDV_VrimProgress* progress);
  virtual void SelectTool(int64_t index) { (void)index; }
  virtual void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) { (void)tool; }
  virtual void MoveTo(int64_t x, int64_t y);
  virtual void LineTo(int64_t x, int64_t y);
  virtual void AppendFooter();
  virtual void AfterCut();
  virtual int64_t ComputeTiling(CDV_VrimRegMarksBase* marks);
  virtual void BeginSegment(int64_t index, double limits[4]) { (void)index, (void)limits; }
  virtual void EndSegment(int64_t index, const double limits[4]) { (void)index, (void)limits; }
  virtual bool ParseMarkReply(const char* text, int64_t& x, int64_t& y);
  virtual int64_t GetJogStep(int64_t index);
  // The moves of the connection test between header and footer (up 500 units and back).
  virtual void AppendTestMoves();
  virtual void SetActionCut() { m_nCutAction = kVrimActionCut; }
  virtual void SetActionDraw() { m_nCutAction = kVrimActionDraw; }
  virtual void SetActionScore() { m_nCutAction = kVrimActionScore; }
  virtual void SetActionFlexCut() { m_nCutAction = kVrimActionFlexCut; }
  virtual void SetActionFlexCutGcc() { m_nCutAction = kVrimActionFlexCutGcc; }
  virtual void SetActionCreasing() { m_nCutAction = kVrimActionCreasing; }
  virtual const CDV_VrimCutMaterialPreset* UpdateMaterialPreset(CDV_VrimObject* object);
  virtual void Reserved130() {}
  virtual void Reserved131() {}
  virtual bool IsInRange(int64_t x, int64_t y, int kind, double a, double b, double c, double d);

  // ---- helpers
  // The command list the builder holds, or null.
  CDV_VrimHpglCommandList* GetCommandList() const;
  // Creates the plot file of save-to-file mode; false when it cannot be created.
  bool OpenPlotFile();
  // Puts the plot file in place; false when it could not take every byte or be put in place
  // (the system's errno value then in `error`).
  bool ClosePlotFile(int64_t* error = nullptr);
  // The plot file could not be written: the run fails at once with the file's name and the
  // system's reason (the transport's error when `error` is 0), and nothing more is written.
  void FailPlotFile(int64_t error);
  // A DMPL start text selects the machine's step: "ECN" 0.025 mm (1016 to the inch), "EC1" 0.001
  // inch. The pending text is made to select the step of the units the settings record writes
  // (1000 or 1016 to the inch), so that the machine reads the coordinates in the units they are
  // written in; other units are left as the family's text has them.
  void MatchDmplUnits();
  // Copies the port object's network and printer-queue transports.
  void CopyTransports();
  // The end of a run: the end pause, the kept-connection wait and Close.
  void FinishRun();
  // The copy offset moves to the next copy of a row, and to the start of the next row (the
  // rows run back and forth).
  void NextCopy(int64_t axis, int64_t stepX, int64_t stepY);
  void NextCopyRow(int64_t axis, int64_t& stepX, int64_t& stepY);
  // The connection of the tests: the document, the current cutter, the machine found and the
  // port opened; false (19 when the machine is not there) otherwise.
  bool OpenForTest(CDV_VrimDocument* document);
  // Before a mark search: home position 0 and no cut correction. After it: 50 pauses of 50 ms.
  void BeginMarkSearch();
  void WaitForMarkSearch();
  // Formats a move or a line (relative to the last point sent when asked) and writes it.
  void SendPoint(int64_t x, int64_t y, bool draw);
  // The start of a finish: the saved point cleared; without a header false; flag 1 moves home,
  // flag 2 alone keeps the head position.
  bool FinishMove(uint64_t flags);
  // A cross of 200-unit arms around (x, y), then back to (backX, backY), flushed.
  void CrossAround(int64_t x, int64_t y, int64_t backX, int64_t backY);

  CDV_CommandText m_strCommands;
  int64_t m_nLastDrawX = 0, m_nLastDrawY = 0;
  int64_t m_nLastMoveX = 0, m_nLastMoveY = 0;
  int64_t m_nLinesSinceMove = 0;
  int64_t m_nCurrentTool = -1;
  int64_t m_nSpeedCount = 0;
  uint32_t m_nDialect = 0;
  // The plot file of a run to a file (null: the port takes the commands).
  std::unique_ptr<CDV_Device> m_pPlotFile;
  // Empty writes in a row after which the writers give up on a port that takes nothing.
  static constexpr int kStalledWrites = 12;

protected:
  // The job's own moves and lines (SendCommands): where the machine takes no negative coordinate,
  // a point beyond its origin is not pressed onto the edge as MoveTo and LineTo press a point of
  // their own; a line is cut up to where it leaves the machine's side and from where it comes
  // back, and what lies beyond is not cut.
  void JobMoveTo(int64_t x, int64_t y);
  void JobLineTo(int64_t x, int64_t y);
  // Sends one cut path (kind 2) with the band clipping.
  void SendCutPath(const CDV_VrimCommandPoints& points, bool banded, int kind, const double band[4],
                   int64_t passes, int64_t& sentUp, int64_t& sentCut, int64_t& sentPressure, int64_t inUp,
                   int64_t inCut, int64_t inPressure);
  void WriteSpan(size_t length, size_t& sent, bool& stop, int& shortWrites, int& emptyWrites);
  // Writes `length` bytes of the commands from `from` to the plot file when there is one, else
  // to the port; the bytes taken (0 on a failed write).
  uint64_t WriteOut(size_t from, size_t length);
  // Widens the bounds of the points sent.
  void Widen(int64_t x, int64_t y);
  bool m_bBoundsSet = false;
  // Where the job's pen is (beyond the machine's origin or not), for JobMoveTo and JobLineTo.
  TDV_OriginPen m_JobPen;
};

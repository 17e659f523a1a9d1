// The protocol device of one cut run: the base of every cutter family's device class.
//
// A cutter creates its family's device for one run (or for one use by a dialog); the cut runner
// gives it a log and a progress interface, calls one entry point on its worker thread and deletes
// it. The device turns the run's jobs into the family's command language and writes them through
// the family's port object, which the family class holds as a member. The device never owns the
// cutter, the settings record, the document or the job list; it owns its command builder, its
// output-file location and its log stream.
//
// Failures are answered by false with a code in `m_nLastError`; devices show no messages. Every
// pause goes through `SleepMs` and every time reading through `StartTimer` / `ElapsedMs`, both on
// the program's one sleeper, so that tests run on a virtual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <deque>
#include <string>
#include <vector>

#include "devices/ports/CDV_VrimUsb_Base.h"
#include "transport/CDV_LineSettings.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TransportLog.h"
#include "geometry/CDV_Point.h"

class CDV_Device;
class CDV_VrimCommandBuilderBase;
class CDV_VrimCutJob;
class CDV_VrimCutJobList;
class CDV_VrimCutMaterialPreset;
class CDV_VrimCutter;
class CDV_VrimCutterSettings;
class CDV_VrimCutterSettingsToolData;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimProgress;
class CDV_VrimRegMarksBase;

// Failure codes of `m_nLastError`.
enum : uint64_t
{
  kVrimDeviceOk = 0,
  kVrimDeviceNothingToCut = 1,
  kVrimDeviceNoMat = 3,
  kVrimDeviceNoMatAtStart = 4,
  kVrimDeviceNoHeadPosition = 5,
  kVrimDeviceCancelled = 6,
  kVrimDeviceNotFoundVantor = 18,
  kVrimDeviceNotFound = 19,
  // The run built no path to cut (shown as "There is nothing to cut.").
  kVrimDeviceNoShapeToSend = 22,
  kVrimDeviceCrossTooLow = 27,
  kVrimDeviceMarksNotRead = 28,
  kVrimDeviceMarkSearchFailed = 29,
  kVrimDeviceNotReady = 30,
  // The connection to the machine broke during the run, or the machine stopped taking bytes.
  kVrimDeviceLineLost = 40,
  // The machine did not give an answer the run waited for.
  kVrimDeviceNoAnswer = 41,
  // The plot file could not be written (the system's reason in the failure text).
  kVrimDeviceFileNotWritten = 42,
};

// The texts of the failures that say what did not happen (localised string ids).
enum : int
{
  kVrimStringLineLost = 3760,        // the reason, the bytes sent
  kVrimStringLineStalled = 3761,     // the seconds, the bytes sent
  kVrimStringFileNotWritten = 3762,  // the file name, the system's reason
  kVrimStringNoAnswer = 3763,        // what was asked, the seconds waited, the answer expected
  // What the families ask and wait for, as kVrimStringNoAnswer quotes them.
  kVrimStringAskStatus = 3764,
  kVrimStringExpectState = 3765,
  kVrimStringAskHoming = 3766,  // the command
  kVrimStringExpectHomed = 3767,
  kVrimStringAskMat = 3768,           // the query
  kVrimStringExpectMatValues = 3769,  // the reply's start
  kVrimStringAskMatLoad = 3770,       // the command
  kVrimStringExpectPaper = 3771,
  kVrimStringAskHandshake = 3772,
  kVrimStringExpectTwoAnswers = 3773,
  kVrimStringAskJobEnd = 3774,
  kVrimStringExpectJobDone = 3775,
  kVrimStringAskLoadStatus = 3776,
  kVrimStringExpectLoaded = 3777,
  kVrimStringAskMatUnload = 3778,  // the command
  kVrimStringExpectMatOut = 3779,
  // The machine answered, but not what the run waited for: what was asked, the first bytes of
  // what came (QuoteReply), the answer expected.
  kVrimStringWrongAnswer = 3785,
  // Further steps the connection tests ask and wait for.
  kVrimStringAskTestLines = 3789,  // the number of lines
  kVrimStringExpectOkPerLine = 3790,
  kVrimStringAskValues = 3791,         // the query
  kVrimStringExpectReplyStart = 3792,  // the reply's start
  kVrimStringExpectReady = 3793,
  kVrimStringAskTestEnd = 3794,  // the command
  kVrimStringExpectCutDone = 3795,
};

// The first bytes of a machine's reply as a message quotes them: in double quotes, printable
// ASCII as it is, line ends as \r and \n, other bytes as \xNN, and "…" after the first `limit`
// bytes.
std::string QuoteReply(const std::string& reply, size_t limit = 24);

// How long a run lets the machine take no byte at all before it counts the line as stalled
// (milliseconds).
inline constexpr uint64_t kVrimLineStallMs = 10000;

// Cut actions of `m_nCutAction`.
enum : uint32_t
{
  kVrimActionNone = 0,
  kVrimActionCut = 1,
  kVrimActionDraw = 2,
  kVrimActionScore = 3,
  kVrimActionFlexCut = 4,     // a flex cut (a perforated line)
  kVrimActionFlexCutGcc = 5,  // a flex cut with gap compensation
  kVrimActionCreasing = 6,
};

// The commands of a run received from a network peer: the cutter they name and the command
// strings, sent unchanged in order.
struct CDV_VrimRemoteCommands
{
  CDV_VrimCutter* m_pCutter = nullptr;  // not owned
  std::vector<std::string> m_vCommands;
};

// The limits of a tile band or mark segment (left, bottom, right, top; device units).
struct TDV_DeviceRect
{
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
};

// What a connection test has the machine do, as the question before the test tells the user.
enum class EDV_ConnectionTestMotion
{
  Unknown,                 // the device says nothing of its test
  OutAndBack,              // the head goes out and comes back, the tool up
  OutAndStays,             // the head goes out and stays there
  OutAndBackTouching,      // out and back, then the tool is put down once at the start
  OutAndBackShortLine,     // out, a line of one machine unit cut, and back
  RectangleThenPark,       // a small rectangle cut, then the head parked
  HomeOutAndBackThenPark,  // the machine homes, the head goes out and back, then parks
};

struct TDV_ConnectionTestMotion
{
  EDV_ConnectionTestMotion m_nKind = EDV_ConnectionTestMotion::Unknown;
  double m_dInches = 0.0;  // how far from where it starts the head goes at most
};

// The folder of the device logs (the program's "Logs" folder unless one was set; tests set
// their own).
void SetDeviceLogFolder(const CDV_Path& folder);
CDV_Path GetDeviceLogFolder();

class CDV_VrimDevice : public CDV_PortCancelStop
{
public:
  CDV_VrimDevice();
  // The base Close, then the strings.
  ~CDV_VrimDevice() override;
  CDV_VrimDevice(const CDV_VrimDevice&) = delete;
  CDV_VrimDevice& operator=(const CDV_VrimDevice&) = delete;

  // ---- virtual operations, in slot order
  virtual int64_t GetSubModel();
  virtual bool SetCutMode(int64_t mode);
  virtual bool IsAvailable() { return true; }
  virtual bool Close();
  virtual bool BeginSession();
  virtual bool EndSession();
  virtual bool FindDevice() { return false; }
  virtual void Initialize() {}
  virtual void AppendSpeedForce() {}
  virtual void Finish(uint64_t flags) { (void)flags; }
  virtual bool CheckLocalNetwork();
  virtual bool SubmitOutput();
  virtual bool HasStatusChannel() { return false; }
  // Whether the machine is reached on a serial line (its port object's search, for the device's
  // cutter): the cut window then offers a line the user names.
  virtual bool ReachesSerialLine();
  // What the device's connection test has the machine do (its farthest move in inches at the
  // current sub-model's units); Unknown here.
  virtual TDV_ConnectionTestMotion GetConnectionTestMotion();
  // Opens the port object's transport with the line settings; m_bPortOpen tells the result.
  virtual bool OpenPort(const TDV_LineSettings& settings);
  virtual bool ClosePort();
  virtual void SetOwnerValue(uint64_t value) { m_nOwnerValue = value; }
  virtual void SetProgress(CDV_VrimProgress* progress) { m_pProgress = progress; }
  virtual void SetStatusSink(void* sink) { m_pStatusSink = sink; }
  virtual bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress);
  virtual bool SendDocument(int64_t first, int64_t second, CDV_VrimProgress* progress);
  // The run record is the run's copy of the settings record with its run fields filled.
  virtual bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress);
  // The run of one job as the cut runner starts it: a job with no path to cut (no document, no
  // job, or objects that give no line) ends with kVrimDeviceNoShapeToSend before the family is
  // asked for anything, so that the machine gets no byte (no set-up, no park); otherwise the
  // family's SendJob.
  bool RunJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress);
  virtual bool SendRemoteJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress);
  virtual void OnFinishConfirmed() {}
  virtual bool Pause() { return true; }
  virtual bool Resume() { return true; }
  virtual bool Cancel() { return true; }
  virtual void SetUseRegMarks(bool use) { m_bUseRegMarks = use; }
  virtual bool GetUseRegMarks() { return m_bUseRegMarks; }
  virtual void SetHonourBlackout(bool honour) { m_bHonourBlackout = honour; }
  virtual bool GetHonourBlackout() { return m_bHonourBlackout; }
  virtual void SetOutputFile(const CDV_Path* location);
  virtual CDV_Path* GetOutputFile() { return m_pOutputFile.get(); }
  // Whether the file is the one chosen for the whole run (the job list's, or any when the job
  // list holds none). A runner that names each job's file hands the device that file instead,
  // which then already carries the job's name.
  bool IsRunOutputFile(const CDV_Path& file) const;
  virtual bool SendJobSetup() { return true; }
  virtual bool SearchMarks(CDV_VrimRegMarksBase* marks) { (void)marks; return false; }
  virtual bool ReadMarks(CDV_VrimRegMarksBase* marks) { (void)marks; return false; }
  virtual void OnPortOpened() {}
  virtual void ConfigureTransfer() {}
  virtual void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
  {
    (void)upSpeed, (void)cutSpeed, (void)pressure, (void)flags;
  }
  virtual void ApplyTool(CDV_VrimCutterSettingsToolData* tool) { (void)tool; }
  // The tool change of a machine with tool slots, as the replace-tool window walks it: the slot
  // taken up and the head moved aside so that the tool can be taken out, then the new tool lowered
  // to the tool height so that it can be fastened. False (nothing sent) on a machine without one.
  virtual bool LiftToolForChange(int64_t /*slot*/) { return false; }
  virtual bool LowerToolForChange() { return false; }
  virtual void JogYPlus(int64_t step) { (void)step; }
  virtual void JogYMinus(int64_t step) { (void)step; }
  virtual void JogXPlus(int64_t step) { (void)step; }
  virtual void JogXMinus(int64_t step) { (void)step; }
  virtual bool StartJogYPlus() { return false; }
  virtual bool StartJogYMinus() { return false; }
  virtual bool StartJogXPlus() { return false; }
  virtual bool StartJogXMinus() { return false; }
  virtual bool StopJog() { return false; }
  virtual void SendJogEnd() {}
  virtual void MoveToPosition(int64_t x, int64_t y) { (void)x, (void)y; }
  virtual void MoveToStart(int64_t x, int64_t y) { (void)x, (void)y; }
  virtual void ApplyMaterialPreset(const CDV_VrimCutMaterialPreset* preset) { (void)preset; }
  // The head position in inches (see the .cpp).
  virtual bool GetHeadPosition(double& x, double& y);
  virtual bool TestConnection(CDV_VrimDocument* document) { (void)document; return false; }
  // Whether the family's connection test waits for the machine at each step (its status, homing,
  // mat or value answers): such a test stops at the first step the machine did not complete, and
  // has worked only when it answered every step. False here: the test only sends.
  virtual bool TestWaitsForAnswers() const { return false; }
  // The connection test as the cut window runs it on its worker: with the progress window's
  // Cancel (every wait of the thread ends on it) and no failure from before; the failure, when
  // the test stopped, is m_strFailure (HasRunFailed), the steps answered m_vStepsAnswered.
  bool RunConnectionTest(CDV_VrimDocument* document, CDV_VrimProgress* progress);
  virtual bool TestCut() { return false; }
  virtual bool AreaTest(CDV_VrimCutterSettings* run) { (void)run; return false; }
  virtual void ReinitializeDevice() {}
  virtual void Advance() {}
  virtual void Rewind(int64_t x, int64_t y) { (void)x, (void)y; }
  virtual void Reserved60() {}
  virtual bool LoadPlotFile(const CDV_Path& location) { (void)location; return false; }
  virtual bool SendLoadedFile() { return false; }
  virtual bool DrawCross() { return false; }
  virtual int64_t GetSheetCount() { return 1; }
  virtual void PrepareSheet() {}
  virtual int64_t GetOriginA(int64_t& x, int64_t& y) { x = y = 0; return 0; }
  virtual int64_t GetOriginB(int64_t& x, int64_t& y) { x = y = 0; return 0; }
  virtual bool IsMatLoaded() { return true; }
  virtual void SetMatLoaded(bool loaded) { (void)loaded; }
  virtual bool LoadMat() { return false; }
  virtual bool UnloadMat() { return false; }
  virtual bool ToggleMat() { return false; }
  virtual bool LaserOn(bool moveToPointer) { (void)moveToPointer; return false; }
  virtual bool LaserOff() { return false; }
  // The laser pointer's offset from the blade, in the machine's own units, on a machine that keeps
  // it itself (the auto-mark calibration's editor reads it and sends the change of each axis).
  // False, and nothing sent, on a machine without one or one that does not answer.
  virtual bool GetLaserOffsets(double& /*x*/, double& /*y*/) { return false; }
  virtual void SetLaserOffsetX(double /*dx*/) {}
  virtual void SetLaserOffsetY(double /*dy*/) {}
  virtual bool ResetDevice() { return false; }
  virtual bool SendCalibrationValues(int64_t x, int64_t y) { (void)x, (void)y; return false; }
  virtual bool QueryMediaLimits(TDV_DeviceRect& limits) { (void)limits; return false; }
  virtual void SendCommandTerminator() {}
  virtual void SetMarkValue(uint64_t value) { m_nMarkValue = value; }
  virtual bool CheckReady() { return true; }
  virtual bool AfterJobCheck() { return true; }
  virtual void Flush() { WritePackets(true, false); }
  virtual void WritePackets(bool force, bool second) { (void)force, (void)second; }
  virtual void WritePaced(bool first, bool writeRest) { (void)first, (void)writeRest; }
  virtual void ConfigurePort() {}
  virtual void InitCommandStrings(int64_t subModel) { (void)subModel; }
  virtual bool BuildHeader() { return true; }
  // Starts a job from a device window: the head counts from the origin again, the sub-model's
  // header is built and sent, and the header counts as sent.
  void SendHeader();
  virtual void AppendJobSettings() {}
  virtual void FormatMove(int64_t x, int64_t y) { (void)x, (void)y; }
  virtual void FormatDraw(int64_t x, int64_t y) { (void)x, (void)y; }
  virtual bool BeginJob() { return true; }
  virtual void EndJob() {}
  virtual void ApplyPassDepth(CDV_VrimCutterSettingsToolData* tool, int64_t pass, int64_t passes)
  {
    (void)tool, (void)pass, (void)passes;
  }
  virtual bool PollDevice() { return true; }
  virtual void AppendEndCommand() {}
  virtual void ComputeMarkSegments(CDV_VrimRegMarksBase* marks) { (void)marks; }
  virtual void Reserved97() {}
  virtual bool SendCommands(CDV_VrimProgress* progress) { (void)progress; return false; }
  virtual CDV_VrimCommandBuilderBase* CreateCommandBuilder() { return nullptr; }
  virtual void GetJobBounds(TDV_DeviceRect& out);
  virtual int64_t ComputeOrigin();
  virtual void AdjustRegMarksOrigin() {}
  virtual int64_t ComputeCopyLayout();
  virtual void MirrorCommands();
  virtual bool ScanRegMarks(CDV_VrimProgress* progress) { (void)progress; return true; }
  virtual bool BeforeSendCommands(CDV_VrimProgress* progress) { (void)progress; return true; }
  virtual void ApplyOffsets(int64_t& x, int64_t& y);
  virtual void ApplyOffsetsReal(double& x, double& y);

  // ---- a cancelled run's stop (the port object asks for it as it closes; see CDV_PortCancelStop)
  // Whether the byte ends a command of the family's language, so that the machine's parser is
  // between two commands after it. True here: a language of frames the device writes whole.
  virtual bool IsCommandEnd(char byte)
  {
    (void)byte;
    return true;
  }
  // The text the device built and has not handed to the port yet.
  virtual std::string GetUnsentText() { return {}; }
  // The family's own stop after a cancel (pen or blade up, the end of the job, a reset), where its
  // language has one; empty here.
  virtual std::string GetStopText() { return {}; }
  // The rest of the command in progress (from what had not left and the unsent text, up to the
  // first command end, or closed with the end byte before it where the text holds none) when the
  // last byte that left ended none, then the family's stop. A device of a binary language that
  // notes its units (NoteWholeUnit) gets the rest of the unit the machine's stream stopped in
  // instead: a stop byte inside a packet or frame would be read as its data.
  std::string TextAfterCancel(const std::string& notLeft, const std::string& leftTail) override;
  // Notes that the bytes of one unit of a binary language (a packet, a frame, a greeting, a single
  // byte) go to the port next, whole, from the port's present count of bytes written on.
  void NoteWholeUnit(const void* bytes, size_t length);
  // A cancelled run's stop as the port object reports it (false when the run sent no stop: it was
  // not cancelled on its way, or had no port).
  bool GetCancelStop(TDV_PortReport& report) const;
  // The bytes of the family's own stop in the last text after a cancel (0: its language has none).
  uint64_t m_nOwnStopBytes = 0;
  // The last units noted (at most kVrimWrittenTailBytes of them kept): where each starts in the
  // run's count of bytes written, and its bytes.
  struct TDV_SentUnit
  {
    uint64_t m_nStart;
    std::string m_strBytes;
  };
  std::deque<TDV_SentUnit> m_SentUnits;
  size_t m_nSentUnitBytes = 0;
  // While set, the family's commands are formatted aside (its stop): the writers keep the text,
  // and no drain or wait for the user runs.
  bool m_bFormatAside = false;

  // ---- helpers
  // Waits through the program's sleeper; 0 returns at once.
  static void SleepMs(uint64_t milliseconds);
  void StartTimer();
  double ElapsedMs() const;
  void SetLog(CDV_DeviceLog* log) { m_pLog = log; }
  // Points the run's log at the file in the device-log folder and hands it to the port object.
  void OpenDeviceLog(const char* fileName);
  // The cutter the user works with (the selected one of the user's list), else this device's.
  CDV_VrimCutter* FindCurrentCutter() const;
  // The current settings record of the device's cutter, or null.
  CDV_VrimCutterSettings* GetSettings() const;
  // Laser trace (the runner's trace mode): the send traces each path with the laser marker on
  // and leaves out the paths inside blackout blocks.
  void SetLaserTrace(bool on) { SetHonourBlackout(on); }
  bool IsLaserTrace() { return GetHonourBlackout(); }
  // Print-and-cut mode: the job is cut after a registration-mark scan, with its offsets.
  void SetPrintAndCutMode(bool on) { SetUseRegMarks(on); }
  bool IsPrintAndCutMode() { return GetUseRegMarks(); }
  // Stores the value as the stage value of the cutter's current settings record.
  void SetSettingsStage(int64_t stage);
  // The user cancelled the run, or the run failed (FailRun, or the port object found its line
  // gone): every loop of a run ends when this turns true.
  bool IsCancelled() const;
  // Ends the run with the code and the sentence that tells the user what did not happen (what
  // the disk, the line or the machine did not do); the first failure of a run stays, and from
  // then on IsCancelled answers true.
  void FailRun(uint64_t code, const std::string& text);
  bool HasRunFailed() const { return m_bRunFailed; }
  // FailRun with the machine's silence: what was asked, how long the run waited and the answer
  // it waited for (all as the user reads them). With `reply` (what came instead) the machine did
  // answer, and the failure quotes its first bytes: "answered … instead of …".
  void FailNoAnswer(const std::string& asked, uint64_t waitedMs, const std::string& expected,
                    const std::string& reply = {});
  // One step of a run or connection test that waited for the machine: with `answered` the step is
  // noted (m_vStepsAnswered) and true; otherwise FailNoAnswer with what came, and false.
  bool CheckAnswer(bool answered, const std::string& asked, uint64_t waitedMs, const std::string& expected,
                   const std::string& reply);
  // During a run (with a progress interface): whether the port object found the connection gone;
  // the run then fails with the line lost, saying how many bytes had left.
  bool CheckLineLost();
  // The run's output has left the port (DrainLine's wait on the transport); false, with the run
  // failed as the line lost or stalled, when it could not. True without a port.
  bool DrainLine();
  // After a run that reported success: the port's output left and its line held to the end
  // (the port object drains when it closes); false, with the run failed, when it did not.
  bool CheckLineAfterRun();
  // The run's port opened a serial line (the line stays the user's until they end the job).
  bool RanOverSerialLine() const;
  // The run's connection tells when its bytes have left (a UART, a USB serial adapter, a USB
  // pipe), so that "sent" and "on the cutter" are true once its drain ended; false over a line
  // that tells nothing (a pseudo-terminal, TCP, the USB printer class), where the job was only
  // handed to the line. True without a port.
  bool LineTellsWhatLeft() const;
  // The job is on the machine: the progress window says so and waits for Done, the user's word
  // that the machine has finished cutting, or for the window's close (Cancel); while the port is
  // open, a line that goes ends the wait as lost. Nothing without a progress interface.
  void WaitUntilUserDone();
  // Notes that the port took bytes (or none) just now: a port that takes nothing for
  // kVrimLineStallMs fails the run as stalled. True while the run goes on.
  bool NoteWriteProgress(uint64_t written);
  // Document, job, job list and progress of the run record; no tool, not sending, no failure.
  void TakeRunRecord(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress);
  // The base preparation of every run; false ends the run.
  bool PrepareRun(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress);
  // The objects a build of the job's commands sorts (CollectObjects with the job's tool data);
  // for the run's own job the bounds of its objects are read in the same look and kept for
  // GetJobBounds of this run, where it would read every object once more.
  void CollectJobObjects(CDV_VrimCutJob* job, std::vector<CDV_VrimObject*>& objects);
  // The run's job's objects' bounds (CDV_VrimCutJob::GetObjectsBounds), kept or read.
  bool GetRunJobObjectsBounds(CDV_Box2d& out);
  // Opens the port (finding the machine first when it is not open); false with code 19.
  bool OpenPortForRun(bool findFirst);
  // A test motion of the kind whose farthest point lies at (first, second) machine units, along
  // the settings record's first and second axis.
  TDV_ConnectionTestMotion TestMotion(EDV_ConnectionTestMotion kind, double first, double second) const;

  // The steps of the last connection test (or run) that the machine answered, as the messages
  // name what was asked.
  std::vector<std::string> m_vStepsAnswered;

  // ---- run context
  CDV_VrimCutter* m_pCutter = nullptr;
  CDV_VrimProgress* m_pProgress = nullptr;
  void* m_pStatusSink = nullptr;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimCutJob* m_pJob = nullptr;
  CDV_VrimCutJobList* m_pJobList = nullptr;
  // The bounds CollectJobObjects kept of the run's job's objects, and the job they are of
  // (null: none kept); forgotten as each run is taken.
  const CDV_VrimCutJob* m_pBoundsKeptJob = nullptr;
  CDV_Box2d m_boxKeptJobBounds;
  bool m_bKeptJobBounds = false;
  CDV_VrimRemoteCommands* m_pRemoteCommands = nullptr;  // the run record's; not owned
  uint64_t m_nSubModel = 0;
  uint64_t m_nOwnerValue = 0;
  uint64_t m_nMarkValue = 0;

  // ---- connection and output
  CDV_VrimUsb_Base* m_pPort = nullptr;  // the family's member
  CDV_Device* m_pNetTransport = nullptr;
  CDV_Device* m_pPrinterTransport = nullptr;
  CDV_VrimCommandBuilderBase* m_pBuilder = nullptr;  // owned
  std::unique_ptr<CDV_Path> m_pOutputFile;
  CDV_DeviceLog* m_pLog = nullptr;  // the cut runner's
  std::unique_ptr<CDV_DeviceLog> m_pLogStream;
  bool m_bPortOpen = false;
  bool m_bLocalNetwork = false;
  bool m_bSessionOpen = false;
  std::string m_strLastAction;

  // ---- head position and geometry (device units)
  int64_t m_nHeadX = 0, m_nHeadY = 0;
  int64_t m_nLastSentX = 0, m_nLastSentY = 0;
  int64_t m_nOriginX = 0, m_nOriginY = 0;
  int64_t m_nCopyOffsetX = 0, m_nCopyOffsetY = 0;
  int64_t m_nCopyStepX = 0, m_nCopyStepY = 0;
  int64_t m_nCopiesPerRow = 1, m_nCopyRows = 1;
  int64_t m_nMinX = 0, m_nMaxX = 0, m_nMinY = 0, m_nMaxY = 0;
  int64_t m_nTrackedX = 0, m_nTrackedY = 0;
  int64_t m_nSavedX = 0, m_nSavedY = 0;
  int64_t m_nCrossOffsetX = 0, m_nCrossOffsetY = 0;
  int64_t m_nCrossX = 0, m_nCrossY = 0;

  // ---- job state
  uint32_t m_nCutAction = kVrimActionNone;
  uint64_t m_nLastError = 0;
  // The failure of the run in words (empty: the code alone says it); see FailRun.
  std::string m_strFailure;
  bool m_bRunFailed = false;
  uint64_t m_nLastWriteProgressMs = 0;
  // The paths with a cut segment that the run's build put into the command builder; -1 while
  // the device has built nothing through the cut order (set again for every run).
  int64_t m_nPathsBuilt = -1;
  int64_t m_nSheet = 0;
  int64_t m_nLastTool = -1;
  CDV_VrimCutterSettingsToolData* m_pPassTool = nullptr;
  const CDV_VrimCutMaterialPreset* m_pCurrentPreset = nullptr;
  int64_t m_nUpSpeed = 1;
  int64_t m_nCutSpeed = 1;
  int64_t m_nPressure = 1;
  int64_t m_nScorePressure = 1;
  bool m_bSending = false;
  bool m_bUseRegMarks = false;
  bool m_bHonourBlackout = false;
  bool m_bLaserOn = false;
  bool m_bPierce = false;
  bool m_bAllowNegative = false;
  bool m_bPenUp = false;
  bool m_bRelative = false;
  bool m_bHeaderSent = false;

  // ---- transfer tuning
  int64_t m_nPacketSize = 32;
  uint64_t m_nPacketPauseMs = 10;
  uint64_t m_nEndPauseMs = 2000;
  bool m_bBuffered = false;
  bool m_bWriteWhole = false;
  bool m_bPacedWrite = false;
  uint64_t m_nPacedChunk = 20;
  uint64_t m_nPacedBaseMs = 20;
  uint64_t m_nPacedPauseMs = 20;
  double m_dPacedGrowth = 1.0;
  double m_dPacedExponent = 0.0;
  uint64_t m_nBytesWritten = 0;
  double m_dTimedTotal = 0.0, m_dTimedValue = 0.0;
  uint64_t m_nTimerStart = 0;

  // ---- tiles and mark segments
  bool m_bTiled = false;
  bool m_bSegmentTiles = false;
  int64_t m_nSegmentTileCount = 1;
  double m_dSegmentTileLength = 0.0;
  int64_t m_nTileCount = 1;
  double m_dTileLeft = 0.0, m_dTileBottom = 0.0, m_dTileRight = 0.0, m_dTileTop = 0.0;
  double m_dTileStep = 0.0;
  bool m_bSegmented = false;
  TDV_DeviceRect m_dMarkArea;
  TDV_DeviceRect m_dSegmentArea;
  double m_dSegmentStepX = 0.0, m_dSegmentStepY = 0.0;
  int64_t m_nSegmentColumns = 1, m_nSegmentRows = 1;
  int64_t m_nSegmentRow = 0, m_nSegmentColumn = 0;
};

// Rounds half away from zero to an integer.
int64_t RoundDeviceUnits(double value);

// The part of the line from (fromX, fromY) to (toX, toY) on a machine's side of its origin (no
// coordinate below 0), for a machine that takes no negative coordinate: its ends in `span` (x0, y0,
// x1, y1), a crossing of the edge rounded onto it and an end on that side as it is; false where no
// part of the line lies there. A path is cut up to where it leaves and from where it comes back.
bool ClipLineToOrigin(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY, int64_t span[4]);

// The pen of a job's moves and lines, where they are clipped at the origin (`clips`: the machine
// takes no negative coordinate).
struct TDV_OriginPen
{
  int64_t m_nX = 0, m_nY = 0;
  bool m_bBeyond = false;
  // Moves the pen; false where no move goes out (the point lies beyond the origin).
  bool MoveTo(int64_t x, int64_t y, bool clips);
  // What of the line from the pen to (x, y) goes out, and moves the pen there: 0 nothing, 1 a
  // line to (span[2], span[3]), 2 a move to (span[0], span[1]) first (the line comes back from
  // beyond the origin).
  int LineTo(int64_t x, int64_t y, bool clips, int64_t span[4]);
};

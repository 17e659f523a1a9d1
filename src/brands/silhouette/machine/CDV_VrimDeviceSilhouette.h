// The GPGL device of the Silhouette cutters (SD, and the base of CAMEO and Portrait).
//
// GPGL commands are ASCII texts ended by ETX (0x03); draw lists run on without ETX ("D%d,%d"
// then ",%d,%d" per point); ESC ENQ asks the machine's status and ESC NUL n jogs the head.
// Points go on the wire second coordinate first. Lengths are in 1/508 inch.
//
// Every wait for the machine checks the progress object's cancel flag and gives up after
// kSilhouetteSilenceMs in which the machine sent no byte; a machine that keeps answering is
// waited for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devices/core/CDV_VrimDevice.h"
#include "brands/silhouette/internal/CDV_VrimSilhouettePorts.h"

class CDV_FileReplacement;
class CDV_VrimCommandBase;
class CDV_VrimSilhouetteCommandBuilder;

// Units per inch of the Silhouette devices.
constexpr int64_t kSilhouetteUnitsPerInch = 508;
// The smallest side of a mark area (device units).
constexpr int64_t kSilhouetteMinMarkArea = 127;
// A machine that sends nothing for this long has gone away.
constexpr uint64_t kSilhouetteSilenceMs = 10000;
// Last error of a write that did not go out whole.
constexpr uint64_t kSilhouetteWriteFailed = 19;

// How a Silhouette device runs a job; the later machines differ from the SD only in these.
struct TDV_SilhouetteRunStyle
{
  // The device log's file name; null: the device keeps no log of its own.
  const char* m_pLogName = "VRIM_Cameo.txt";
  // Whether the device core's checks before and after sending run.
  bool m_bSendChecks = true;
  // Speed and force from the settings' first tool before the build (else from the job's first
  // tool after it).
  bool m_bToolFromSettings = false;
  // A print-and-cut run cuts relative to the marks even when the mark set is off.
  bool m_bPrintAndCutMarks = false;
  // A run with an output path writes a ".plt" file instead of the machine.
  bool m_bSaveToFile = false;
  // A print-and-cut run saved to a file carries the automatic mark search before the job.
  bool m_bSearchIntoFile = false;
  // Tool-change records of the job select the tool holder.
  bool m_bSelectsTools = false;
  // The connection test keeps a device log and searches the machine even when it is open.
  bool m_bLoggedConnectionTest = true;
};

class CDV_VrimDeviceSilhouette : public CDV_VrimDevice
{
public:
  CDV_VrimDeviceSilhouette();
  ~CDV_VrimDeviceSilhouette() override;

  // ---- operations of the device base
  bool Close() override;
  // GP-GL ends a command with 0x03 (or a line end).
  bool IsCommandEnd(char byte) override { return byte == '\x03' || byte == '\n'; }
  std::string GetUnsentText() override { return m_strCommandBuffer; }
  bool FindDevice() override;
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  // ESC NUL 0, ESC ENQ, "FG"; not counted as a jog.
  bool StopMoving();
  bool StopJog() override { return StopMoving(); }
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  bool SendCommands(CDV_VrimProgress* progress) override;
  bool TestCut() override;
  // Closes the output file of a saved job (kept only when the job went whole) and the port.
  bool ClosePort() override;

  // ---- own operations
  virtual bool PrepareSend() { return true; }
  // Writes in packets of m_nPacketSize; false when the data did not go out whole.
  virtual bool WritePacketed(const void* data, uint64_t length, uint64_t& written);
  virtual bool ReadReply(void* buffer, uint64_t capacity, uint64_t& received);
  virtual bool MoveLeft() { return Jog(8); }
  virtual bool MoveRight() { return Jog(4); }
  virtual bool MoveUp() { return Jog(2); }
  virtual bool MoveDown() { return Jog(1); }
  virtual void SetSpeed(int64_t value) { m_nSpeed = value; }
  virtual void SetForce(int64_t value) { m_nForce = value; }
  // Reads the registration marks: mode bit 0 set when the user jogged the head onto the first
  // mark, bit 2 for a repeated search.
  virtual bool ReadRegistrationMarks(int64_t flags);
  virtual bool WaitUntilReady();
  virtual bool WaitForMarkResult(int64_t flags);
  bool BeginJob() override;
  void EndJob() override;
  virtual void MoveTo(int64_t a, int64_t b);
  virtual void DrawTo(int64_t a, int64_t b);
  // Writes the buffer and empties it; false (and the write failure code) when it did not go out.
  virtual bool FlushCommands();
  virtual bool FlushAndWaitIdle();
  virtual bool IsReady();
  virtual void AppendCommand(const std::string& text);
  virtual void BuildCommands(CDV_VrimDocument* document, CDV_VrimProgress* progress);
  virtual void FinishJob();
  // Writes one record of the builder's list.
  virtual void SendRecord(const CDV_VrimCommandBase* record);
  // The tool's holder kind, force and speed: "FC0" (a pen on a document) or "FC18", "FX", "!".
  virtual void SetTool(CDV_VrimCutterSettingsToolData* tool);
  void ApplyTool(CDV_VrimCutterSettingsToolData* tool) override { SetTool(tool); }
  // A tool change: "J" with the holder number, the tool, its holder kind; nothing when the tool
  // is the current one.
  virtual void SelectTool(CDV_VrimCutterSettingsToolData* tool);
  // What a newly selected tool adds after its holder kind (nothing here).
  virtual void AppendToolDepth(CDV_VrimCutterSettingsToolData* tool) { (void)tool; }

  // ---- helpers
  // The command followed by ETX.
  void AppendEtx(const std::string& text) { AppendCommand(text + '\x03'); }
  // Mat size and mark geometry of the document and the settings' mark set.
  void ComputeMatAndMarks(CDV_VrimRegMarksBase* marks);
  // Mat size and mark geometry of the settings' mark set; false (code 1) when there is none.
  bool TakeMatAndMarks();
  // Whether a document is set and the builder's first tool is the pen.
  bool FirstToolIsPen() const;
  // One pass of a mark-search wait: the status query when asked, 200 ms, one read.
  bool NextMarkAnswer(bool query, char* answer, uint64_t capacity, uint64_t& received);
  // The Silhouette builder, made over the settings record when there is none.
  CDV_VrimSilhouetteCommandBuilder* EnsureBuilder();
  // Whether the settings record's mark set is switched on.
  bool MarksEnabled();
  // Writes ESC ENQ; false when it did not go out.
  bool SendStatusQuery();
  // Reads an answer; false when the wait ended (cancelled, or the machine silent too long).
  // An empty answer gives true with received 0 after a short pause.
  bool ReadAnswer(char* buffer, uint64_t capacity, uint64_t& received);
  // Starts the silence clock of a wait.
  void BeginWait();
  // The answer that holds byte `from` of a read ends at the first ETX from there: what follows
  // it is kept for the next read; without one, the rest of the answer is read to its ETX.
  bool EndAnswer(const char* bytes, uint64_t received, uint64_t from);
  // Makes the port object this device's own (the base's pointer follows it).
  void UsePortObject(std::unique_ptr<CDV_VrimUsb_Base> port);
  // Opens the ".plt" file beside the output path; false (code 19) when it cannot be made.
  bool OpenOutputFile();
  // Whether the run writes into a file instead of the machine.
  bool WritesToFile() const { return m_pFile != nullptr; }

  CDV_VrimUsb_Silhouette m_Port;
  int64_t m_nSpeed = 5;
  int64_t m_nForce = 15;
  int64_t m_nJogCount = 0;
  int64_t m_nDrawCount = 0;
  std::string m_strCommandBuffer;
  bool m_bUseMarks = false;
  int64_t m_nMarkAreaWidth = 0, m_nMarkAreaHeight = 0;
  int64_t m_nMatHeight = 0, m_nMatWidth = 0;
  int64_t m_nMarkOriginX = 0, m_nMarkOriginY = 0;
  int64_t m_nExtraOffsetX = 0, m_nExtraOffsetY = 0;
  // Set when a write of the job did not go out whole.
  bool m_bWriteFailed = false;
  uint64_t m_nLastAnswerMs = 0;
  TDV_SilhouetteRunStyle m_RunStyle;
  // The output file of a saved job while the run writes it.
  std::unique_ptr<CDV_FileReplacement> m_pFile;
  // A port object of another class than m_Port, when the machine needs one.
  std::unique_ptr<CDV_VrimUsb_Base> m_pOwnPort;

protected:
  bool Jog(uint8_t direction);
  // The offsets of a point: mark origin or extra offsets, then origin and copy offsets.
  void OffsetPoint(int64_t& a, int64_t& b) const;
};

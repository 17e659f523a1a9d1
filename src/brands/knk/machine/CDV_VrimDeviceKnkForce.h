// The KNK Force: a cutter on the local network that takes plain-text commands ("name=value;" and
// "NAME x,y;") beside its moves, works with several tools and a depth per pass, finds printed
// marks with its own detector and carries a camera whose picture it serves over HTTP.
//
// Every reply wait ends on the cancel flags and on the clock; replies are read into a 32-byte
// text and a longer one fails the read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_ImageJpg;

// Fetches the bytes at an http address; false when no answer came. Tests put their own in.
using TDV_CameraFetch = std::function<bool(const std::string& url, std::vector<uint8_t>& bytes)>;
void SetKnkForceCameraFetch(TDV_CameraFetch fetch);

// Whether a camera address is a bare host or host:port (letters, digits, '.', '-', and one
// ':' followed by 1 to 5 digits); anything with a scheme, path, user part or blank is refused.
bool IsPlainHostAddress(const std::string& address);

class CDV_VrimDeviceKnkForce : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceKnkForce();
  ~CDV_VrimDeviceKnkForce() override;

  void Initialize() override;
  void Finish(uint64_t flags) override;
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void ApplyTool(CDV_VrimCutterSettingsToolData* tool) override;
  // "tool=slot;" and the head 2000 units aside; then the depth of the tool surface.
  bool LiftToolForChange(int64_t slot) override;
  bool LowerToolForChange() override;
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  void JogXPlus(int64_t step) override;
  void JogXMinus(int64_t step) override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void ApplyPassDepth(CDV_VrimCutterSettingsToolData* tool, int64_t pass, int64_t passes) override;
  void MirrorCommands() override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  void ApplyOffsets(int64_t& x, int64_t& y) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AppendFooter() override;
  void AfterCut() override;

  // ---- camera, tool change and depth
  virtual void StartCameraCapture();
  // The capture's progress in percent; 0 for any reply that cannot be read.
  virtual double GetCameraCaptureProgress();
  // The camera picture, or null when there is no answer or the bytes are no JPEG picture.
  virtual CDV_ImageJpg* GetCameraImage();
  virtual void MoveCameraTo(int64_t x, int64_t y);
  virtual void ChangeTool(int64_t tool);
  virtual void MoveHeadTo(int64_t x, int64_t y);
  virtual void SetToolDepth();

  // Asks for the carriage position; a reply that cannot be read leaves the values.
  void ReadCarriagePosition();
  // Polls the mark detector (100 ms apart, at most kMarkSearchMs): 4 found (its position read
  // into x, y), 5 not found, 0 when the wait ended (cancel, silence, time, a bad reply).
  int64_t WaitMarkStatus(int64_t& x, int64_t& y);
  // Reads "mark_x" and "mark_y"; false when a reply did not come.
  bool ReadMarkPosition(int64_t& x, int64_t& y);

  CDV_VrimUsb_FamilyPort m_Port;
  int64_t m_nCarriageX = 0, m_nCarriageY = 0;
  int64_t m_nDepth = 300;
  int64_t m_nToolOffsetX = 0, m_nToolOffsetY = 0;

  static constexpr size_t kReplySize = 32;
  static constexpr uint64_t kStatusPollMs = 100;
  static constexpr uint64_t kMarkSearchMs = 120000;
  static constexpr long kCameraSeconds = 10;
  static constexpr size_t kCameraMaxBytes = 16u * 1024u * 1024u;

private:
  void SendText(const char* text);
  // Sends the query and reads one reply (a single read); false when nothing came.
  bool QueryOnce(const char* query, std::string& reply);
  // Sends the query and reads until a ';' after a '='; false on cancel, silence or overflow.
  bool QueryValue(const char* query, std::string& reply, uint64_t idleLimitMs);
};

// The camera capture of the print-and-cut dialog: a pause, the capture started, then the
// progress polled 500 ms apart until 100 (at most 31 polls); the picture only when 100 came.
// Null otherwise. The caller owns the picture.
CDV_ImageJpg* CaptureKnkForceCamera(CDV_VrimDeviceKnkForce& device);

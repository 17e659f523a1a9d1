// The later Silhouette machines (CAMEO 3, 4 and 5, Portrait 2, 3 and 4) and what they share.
//
// They speak the GPGL of the Silhouette device with the newer vocabulary: tool holders ("J"),
// the automatic blade depth ("TF"), Bezier segments ("BZ0" for the first after a move, "BZ1"
// after that), the mat command ("TG") and the automatic mark search ("TB123"). Over Bluetooth
// they write blocks of 128 bytes, 10 ms apart. The machines differ in a few choices, which each
// class states in its style.
#pragma once

#include <memory>

#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"
#include "geometry/CDV_Point.h"

// Where the later machines differ.
struct TDV_SilhouetteDirectStyle
{
  // With the cutting mat the mat command follows the mat size (else "TG2" for any mat).
  bool m_bMatBySize = false;
  // The header goes out as soon as it is built; outside print-and-cut it moves the carriage
  // origin (-30 with the mat, -100 without), and moves and draws never go below 0.
  bool m_bHeaderAtOnce = false;
  // Moves and draws widen the extents, so a feed after the cut starts past the job.
  bool m_bTrackExtents = false;
  // The trailer "J0", "FN0", "TB50,0" instead of "&1,1,1", "TB50,0", "FO0.H".
  bool m_bShortTrailer = false;
  // The settings' after-cut action ends the job.
  bool m_bAfterCut = false;
  // The automatic mark search also sends "TR0,1" and a closing "TB99", and its wait starts
  // with a pause.
  bool m_bExtendedSearch = false;
  // Switching the laser off brings the head back to the origin.
  bool m_bReturnHome = false;
};

class CDV_VrimDeviceSilhouetteDirect : public CDV_VrimDeviceSilhouette
{
public:
  CDV_VrimDeviceSilhouetteDirect(std::unique_ptr<CDV_VrimUsb_Base> port, const TDV_SilhouetteRunStyle& run,
                                 const TDV_SilhouetteDirectStyle& style);

  // ---- operations of the device base
  bool StopMoving();
  bool StopJog() override { return StopMoving(); }
  bool LaserOff() override;

  // ---- own operations
  // Over Bluetooth: blocks of 128 bytes; false when any byte did not go.
  bool WritePacketed(const void* data, uint64_t length, uint64_t& written) override;
  bool MoveLeft() override { return JogOnly(8); }
  bool MoveRight() override { return JogOnly(4); }
  bool MoveUp() override { return JogOnly(2); }
  bool MoveDown() override { return JogOnly(1); }
  bool ReadRegistrationMarks(int64_t flags) override;
  bool WaitForMarkResult(int64_t flags) override;
  bool BeginJob() override;
  void EndJob() override;
  void MoveTo(int64_t a, int64_t b) override;
  void DrawTo(int64_t a, int64_t b) override;
  // A cubic segment, start point first.
  void CurveTo(const CDV_Point& p0, const CDV_Point& p1, const CDV_Point& p2, const CDV_Point& p3);
  void FinishJob() override;
  void SendRecord(const CDV_VrimCommandBase* record) override;
  // "TF" with the blade depth + 1 for the automatic blade, once per job on holder 0.
  void AppendToolDepth(CDV_VrimCutterSettingsToolData* tool) override;

  // The mat command of the header.
  std::string MatCommand();

  TDV_SilhouetteDirectStyle m_Style;
  int64_t m_nCurveCount = 0;
  bool m_bDepthSent = false;

protected:
  // ESC NUL n alone.
  bool JogOnly(uint8_t direction);
  // Raises negative values to 0 when the machine asks for it and widens the extents.
  void ClampAndTrack(int64_t& a, int64_t& b);
  // The move and the draw in the machine's place (the offsets applied).
  void PlaceMove(int64_t a, int64_t b);
  void PlaceDraw(int64_t a, int64_t b);
  // The job's own moves and cuts (SendRecord) on a machine that takes no negative coordinate: a
  // cut that runs past the origin ends at the edge and goes on from where it comes back, where the
  // program's own moves (the connection test, the moves after the cut) are pressed onto the edge.
  bool ClipsTheJob() const { return m_Style.m_bHeaderAtOnce && m_bJobRecord; }
  bool m_bJobRecord = false;
  TDV_OriginPen m_Pen;
};

class CDV_VrimDeviceSilhouetteCameo3 : public CDV_VrimDeviceSilhouetteDirect
{
public:
  CDV_VrimDeviceSilhouetteCameo3();
};

class CDV_VrimDeviceSilhouetteCameo4 : public CDV_VrimDeviceSilhouetteDirect
{
public:
  CDV_VrimDeviceSilhouetteCameo4();
};

class CDV_VrimDeviceSilhouetteCameo5 : public CDV_VrimDeviceSilhouetteDirect
{
public:
  CDV_VrimDeviceSilhouetteCameo5();
};

// The three later Portraits behave as one; only their port objects differ.
class CDV_VrimDeviceSilhouettePortraitLater : public CDV_VrimDeviceSilhouetteDirect
{
public:
  explicit CDV_VrimDeviceSilhouettePortraitLater(std::unique_ptr<CDV_VrimUsb_Base> port);
};

class CDV_VrimDeviceSilhouettePortrait2 : public CDV_VrimDeviceSilhouettePortraitLater
{
public:
  CDV_VrimDeviceSilhouettePortrait2();
};

class CDV_VrimDeviceSilhouettePortrait3 : public CDV_VrimDeviceSilhouettePortraitLater
{
public:
  CDV_VrimDeviceSilhouettePortrait3();
};

class CDV_VrimDeviceSilhouettePortrait4 : public CDV_VrimDeviceSilhouettePortraitLater
{
public:
  CDV_VrimDeviceSilhouettePortrait4();
};

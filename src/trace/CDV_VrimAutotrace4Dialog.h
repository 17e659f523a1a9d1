// The trace window: loads a picture, prepares it per trace mode, traces it on its worker and
// places the result on the page. This part holds the run of a trace and the placement of its
// result: colouring, scaling from pixels to the picture's physical size, moving it over the
// traced image, the optional offset, and the accumulation of several traces into one object.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/CDV_Path.h"
#include "trace/CDV_VrimControlAutotrace4Preview.h"
#include "ui/CDV_Dialog.h"

class CDV_Image;
class CDV_TraceOptions;
class CDV_VrimAutotraceHost;
class CDV_VrimAutotraceTracer;
class CDV_VrimObject;
struct PathOffsetParams;

// String ids the window shows.
inline constexpr int kDV_StringIdTraceTitle = 10000;
inline constexpr int kDV_StringIdTraceNothing = 3020;
inline constexpr int kDV_StringIdTraceImageLayer = 1148;
inline constexpr int kDV_StringIdTraceShapeLayer = 1060;

// Placement flags handed to the page.
inline constexpr uint32_t kVrimTracePlaceDefault = 0x10;
inline constexpr uint32_t kVrimTracePlaceWithImage = 0x50;
inline constexpr uint32_t kVrimTracePlaceSelect = 0x02;

class CDV_VrimAutotrace4Dialog : public CDV_Dialog
{
public:
  CDV_VrimAutotrace4Dialog(CDV_VrimAutotraceHost* host, CDV_VrimAutotraceTracer* tracer);
  ~CDV_VrimAutotrace4Dialog() override;

  // Runs the tracer of the current mode over the working image; the placed object (owned by
  // the caller) or null.
  CDV_VrimObject* TraceWorkingImage();
  // The offset object in place of the given one (which is then deleted), or the given one.
  CDV_VrimObject* OffsetResult(CDV_VrimObject* object);
  // Takes the object into the accumulated result; false (with a message) without one.
  bool AccumulateResult(CDV_VrimObject* object);
  // Adds the accumulated result to the page; false without one.
  bool PlaceResult();

  // The crop rectangle counts as a crop.
  bool IsCropping() const;
  // The parameters OffsetResult hands the offset utility.
  void MakeOffsetParams(PathOffsetParams& params) const;
  // Scales a traced object from working-image pixels to inches and moves it over the traced
  // image and the crop corner.
  void PlaceTraced(CDV_VrimObject* object, bool cropping, bool colourLayers);

  CDV_TraceOptions& Options() const;
  CDV_VrimAutotrace4EditState& EditState() { return m_Edit; }

  // ---- the source and the working image
  void SetSource(int32_t kind, int64_t width, int64_t height, int64_t resX, int64_t resY);
  void SetSourcePath(const CDV_Path& path) { m_SourcePath = path; }
  void SetTempSvgPath(const CDV_Path& path) { m_TempSvgPath = path; }
  void SetTracedImageObject(CDV_VrimObject* object) { m_pTracedImageObject = object; }
  void SetSourceIsBackground(bool flag) { m_bSourceIsBackground = flag ? 1 : 0; }
  // The image the tracers read (not owned).
  void SetWorkingImage(const CDV_Image* image) { m_pWorkingImage = image; }

  int64_t GetTraceResult() const { return m_nTraceResult; }
  int64_t GetTraceCount() const { return m_nTraceCount; }
  void SetTraceCount(int64_t count) { m_nTraceCount = count; }
  CDV_VrimObject* GetAccumulated() const { return m_pAccumulated; }

protected:
  // A message box of two string ids (tests record it).
  virtual void ShowTraceMessage(int titleId, int textId);
  // A new image object of the source file, cut to the crop when asked; null when it cannot be
  // loaded.
  virtual CDV_VrimObject* LoadSourceImageObject(bool cropping);
  // The traced object grouped with its own image copy, or null when the copy cannot be made.
  CDV_VrimObject* GroupWithImage(CDV_VrimObject* object, bool cropping);

  CDV_VrimAutotraceHost* m_pHost = nullptr;      // not owned
  CDV_VrimAutotraceTracer* m_pTracer = nullptr;  // not owned
  CDV_VrimAutotrace4EditState m_Edit;
  int64_t m_nSourceWidth = 0;
  int64_t m_nSourceHeight = 0;
  int64_t m_nResolutionX = 72;
  int64_t m_nResolutionY = 72;
  double m_dRatioX = 1.0;
  double m_dRatioY = 1.0;
  int32_t m_nSourceKind = 0;
  CDV_VrimObject* m_pTracedImageObject = nullptr;  // not owned
  CDV_Path m_SourcePath;
  CDV_Path m_TempSvgPath;
  int64_t m_nTraceResult = 0;
  int64_t m_nTraceCount = 0;
  CDV_VrimObject* m_pAccumulated = nullptr;  // owned until placed
  uint8_t m_bSourceIsBackground = 0;
  const CDV_Image* m_pWorkingImage = nullptr;  // not owned
};

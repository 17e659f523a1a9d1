// Fakes of the trace window's workspace and tracers, shared by the trace window tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "support/FakeEditingHost.h"
#include "trace/CDV_VrimAutotraceHost.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"

namespace autotracetest
{

// The square starts at the origin, so any position found later was added by the code under test.
// The bounds are computed explicitly after the path is added, because the tests measure the object
// through GetBounds. The caller owns the object.
inline CDV_VrimObjectShape* NewSquare(double side)
{
  CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
  s->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, side, side});
  s->RecomputeBoundsFromPaths();
  return s;
}

// The shared editing fake over a page of its own, which takes the placed results.
class FakeHost : public vrimtest::FakeEditingHost, public CDV_VrimAutotraceHost
{
public:
  // Both addresses are handed over before m_Page is constructed, as base classes come first, so
  // the base constructor may keep the pointer but not use the page.
  FakeHost() : vrimtest::FakeEditingHost(nullptr, &m_Page) {}
  // Answers the live options by reference, so a test may change them after the dialog was built.
  CDV_TraceOptions& GetTraceOptions() override { return m_Options; }
  // Keeps a copy apart from the live options, so later edits do not reach the snapshot.
  void SetTraceOptionsSnapshot(const CDV_TraceOptions& options) override { m_Snapshot = options; }
  const CDV_TraceOptions& GetTraceOptionsSnapshot() override { return m_Snapshot; }
  bool GetTracePromptContinue() override { return m_bContinue; }
  void SetTracePromptContinue(bool on) override { m_bContinue = on; }
  int64_t GetTraceMaskBrushSize() override { return m_nBrush; }
  void SetTraceMaskBrushSize(int64_t size) override { m_nBrush = size; }
  bool WriteTraceSvg(CDV_VrimObject* object, const CDV_Path& target) override
  {
    // Only notes the object and the path and reports success; no file is written.
    m_Written.emplace_back(object, target.GetPathString());
    return true;
  }

  CDV_VrimObject* GetFirstSelectedObject() override { return m_pSelected; }
  bool HasPageBackgroundSource() override { return m_bBackgroundSource; }
  CDV_VrimObject* GetPageBackgroundImage() override { return m_pBackground; }
  int64_t GetMeasureUnit() override { return m_nUnit; }

  CDV_VrimObject* m_pSelected = nullptr;
  CDV_VrimObject* m_pBackground = nullptr;
  bool m_bBackgroundSource = false;
  int64_t m_nUnit = 1;
  CDV_TraceOptions m_Options;
  CDV_TraceOptions m_Snapshot;
  bool m_bContinue = false;
  int64_t m_nBrush = 1;
  std::vector<std::pair<CDV_VrimObject*, std::string>> m_Written;
  CDV_VrimPage m_Page{nullptr};
};

// Answers a square of the given side in pixels, or the code.
class FakeTracer : public CDV_VrimAutotraceTracer
{
public:
  int64_t TraceSingle(const CDV_Image& image, const CDV_Path&, const CDV_TraceOptions& options,
                      CDV_VrimObject*& result) override
  {
    // The crop is replaced at each call, while m_Bits grows by one entry a call.
    m_Crop = {options.cropLeft, options.cropTop, options.cropRight, options.cropBottom};
    m_Bits.push_back(image.GetBitPlane() != nullptr);
    ++m_nSingle;
    // A result exists only for code 0, so a failure always comes with a null object.
    result = m_nCode == 0 ? NewSquare(m_dSide) : nullptr;
    return m_nCode;
  }
  int64_t TraceLayers(const CDV_Image&, const CDV_Path&, const CDV_TraceOptions&, CDV_VrimObject*& result) override
  {
    // Neither crop nor bits are recorded here, so m_Crop stays empty after a run that only traced
    // layers.
    ++m_nLayers;
    result = m_nCode == 0 ? NewSquare(m_dSide) : nullptr;
    return m_nCode;
  }

  double m_dSide = 300.0;
  int64_t m_nCode = 0;
  int m_nSingle = 0;
  int m_nLayers = 0;
  std::vector<int64_t> m_Crop;
  // Whether each picture traced alone carried its bits (CDV_Image::GetBitPlane).
  std::vector<bool> m_Bits;
};

}  // namespace autotracetest

// What the trace window needs of the workspace that opens it beyond the editing services (the
// current page to place results on): the shared trace options and the page-background mark. The
// workspace implements it; tests use fakes.
#pragma once

#include <cstdint>

#include "document/CDV_VrimEditingHost.h"

class CDV_Path;
class CDV_TraceOptions;
class CDV_VrimObject;

class CDV_VrimAutotraceHost : public virtual CDV_VrimEditingHost
{
public:
  ~CDV_VrimAutotraceHost() override = default;

  // The workspace's options record; it outlives the window.
  virtual CDV_TraceOptions& GetTraceOptions() = 0;
  // The second copy of the options, taken when the window opens ("show the opening values").
  virtual void SetTraceOptionsSnapshot(const CDV_TraceOptions& options) = 0;
  virtual const CDV_TraceOptions& GetTraceOptionsSnapshot() = 0;
  // The application settings "trace_prompt_continue" and "trace_mps".
  virtual bool GetTracePromptContinue() = 0;
  virtual void SetTracePromptContinue(bool on) = 0;
  virtual int64_t GetTraceMaskBrushSize() = 0;
  virtual void SetTraceMaskBrushSize(int64_t size) = 0;
  // Writes the object (not owned; it stays where it is) as the only content of a page to an SVG
  // file with the default export options, placed at (0, 0). False when the file was not written.
  virtual bool WriteTraceSvg(CDV_VrimObject* object, const CDV_Path& target) = 0;

  // The document's first selected object (not owned), or null.
  virtual CDV_VrimObject* GetFirstSelectedObject() { return nullptr; }
  // Whether the current page has a source of a background picture (the window then offers its
  // background button), and the page's background image object (not owned), or null.
  virtual bool HasPageBackgroundSource() { return false; }
  virtual CDV_VrimObject* GetPageBackgroundImage() { return nullptr; }
  // The document's measure unit: 1 inches, 2 millimetres, 3 centimetres.
  virtual int64_t GetMeasureUnit() { return 1; }
};

// The tracers the window runs on its worker: a one-colour trace of an 8-bit working image
// (modes 0, 2, 3, 4) and a colour-layer trace (mode 1). Each answers the tracer's result code
// (0 success) and leaves the new object, owned by the caller, in `result` (null for none).
class CDV_Image;

class CDV_VrimAutotraceTracer
{
public:
  virtual ~CDV_VrimAutotraceTracer() = default;
  virtual int64_t TraceSingle(const CDV_Image& image, const CDV_Path& svgPath, const CDV_TraceOptions& options,
                              CDV_VrimObject*& result) = 0;
  virtual int64_t TraceLayers(const CDV_Image& image, const CDV_Path& svgPath, const CDV_TraceOptions& options,
                              CDV_VrimObject*& result) = 0;
};

// The tracers the trace window runs: the in-memory tracer for the one-colour modes and the
// colour-layer tracer for mode 1.
#pragma once

#include "trace/CDV_VrimAutotraceHost.h"

class CDV_VrimAutotraceTracers : public CDV_VrimAutotraceTracer
{
public:
  int64_t TraceSingle(const CDV_Image& image, const CDV_Path& svgPath, const CDV_TraceOptions& options,
                      CDV_VrimObject*& result) override;
  int64_t TraceLayers(const CDV_Image& image, const CDV_Path& svgPath, const CDV_TraceOptions& options,
                      CDV_VrimObject*& result) override;
};

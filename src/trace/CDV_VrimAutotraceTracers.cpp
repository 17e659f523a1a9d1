/*
 * Runs each trace with a tracer of its own, made for that one call, and passes back its result
 * code and the object it built.
 */
#include "trace/CDV_VrimAutotraceTracers.h"

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "trace/CDV_TraceBitmap4.h"
#include "trace/internal/CDV_TraceBitmap4Color.h"

int64_t CDV_VrimAutotraceTracers::TraceSingle(const CDV_Image& image, const CDV_Path& svgPath,
                                              const CDV_TraceOptions& options, CDV_VrimObject*& result)
{
  CDV_TraceBitmap4 tracer;
  const int64_t code = tracer.TraceImage(image, svgPath, options);
  // Taken while the local tracer still exists, and whatever the code is, so callers must look at
  // both.
  result = tracer.m_pResult;
  return code;
}

int64_t CDV_VrimAutotraceTracers::TraceLayers(const CDV_Image& image, const CDV_Path& svgPath,
                                              const CDV_TraceOptions& options, CDV_VrimObject*& result)
{
  CDV_TraceBitmap4Color tracer;
  const int64_t code = tracer.TraceImage(image, svgPath, options);
  result = tracer.m_pResultGroup;
  return code;
}

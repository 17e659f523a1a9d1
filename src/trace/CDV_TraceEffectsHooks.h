// The object utilities' tracing services, filled from this library: double-line removal for the
// in-memory tracer, the bitmap tracer the blur trace uses, and the offset's image tracing.
#pragma once

class CDV_Image;
class CDV_VrimObject;
struct CDV_VrimBitmapTraceParams;
struct PathOffsetParams;

// Traces a picture of any depth (pixels darker than the threshold are black; the grey value is
// the mean of the first three bytes, or the byte itself at 8 bits) into a new shape, one pixel
// per unit; null when nothing can be traced.
CDV_VrimObject* TraceBitmapForEffects(const CDV_Image& picture, const CDV_VrimBitmapTraceParams& params);

// The offset utility's tracing of an image object: the picture drawn at its own density (within
// 16 Mi pixels), traced with the parameters' threshold and corner value, and placed over the
// object; null for other objects or when nothing can be traced.
CDV_VrimObject* TraceImageObjectForOffset(CDV_VrimObject* object, const PathOffsetParams& params);

// Installs TraceImageObjectForOffset as the offset utility's image tracer, TraceBitmapForEffects
// as the effects' bitmap tracer and the double-line utility as the in-memory tracer's remover.
// Called once at start-up.
void InstallTraceEffectsHooks();

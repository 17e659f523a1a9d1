// The colour-layer tracer: a colour-reduced picture with a palette becomes one filled shape per
// chosen palette colour, returned as numbered layers in a group ("1" is the last layer and the
// group's first child). Layers may be stacked (each also covers the earlier layers' pixels), and
// the last layer may be cut down to the union of the others.
#pragma once

#include <cstdint>
#include <vector>

#include "trace/CDV_TraceBitmap4.h"

class CDV_VrimObject;
class CDV_VrimObjectGroup;

namespace svgtk {
class CDV_SvgGroup;
}

// Results of TraceImage besides 0.
constexpr int64_t kTraceColorNoPalette = 3;
constexpr int64_t kTraceColorBadCrop = 5;

class CDV_TraceBitmap4Color : public CDV_TraceBitmap4
{
public:
  // One chosen palette colour.
  struct Layer
  {
    uint64_t m_nColor = 0;  // 0xFFBBGGRR (palette bytes 0, 1, 2 in bits 0-7, 8-15, 16-23)
    CDV_VrimObjectShape* m_pShape = nullptr;  // owned until it joins the result group
  };

  CDV_TraceBitmap4Color() = default;
  // Deletes the layer shapes still held; the result group belongs to the caller.
  ~CDV_TraceBitmap4Color() override;

  // Traces every palette colour enabled in the options into a layer. 3 when the image has no
  // palette, 5 when the options' crop rectangle does not lie inside the image, else 0 with the
  // group in m_pResultGroup (even when no layer has a subpath).
  int64_t TraceImage(const CDV_Image& image, const CDV_Path& svgPath, const CDV_TraceOptions& options) override;

  // Traces the grid (one byte a pixel: 0 is the layer, anything else outside) into the
  // layer's shape, filled and stroked in the layer's colour. 1, or -1 when potrace fails (the
  // layer keeps no shape).
  int64_t TraceColorLayer(size_t layerIndex, const std::vector<uint8_t>& grid, int64_t width, int64_t height);

  void ClearLayers();

  const CDV_TraceOptions* m_pOptions = nullptr;
  std::vector<Layer> m_Layers;
  int64_t m_nNonEmptyLayers = 0;
  CDV_VrimObjectGroup* m_pResultGroup = nullptr;

private:
  void IntersectLastLayer();
};

// Appends one path element for the object's own subpaths to the SVG group, filled and stroked in
// the object's fill colour.
void ObjectToSvgPath(CDV_VrimObject* object, svgtk::CDV_SvgGroup* svgGroup);

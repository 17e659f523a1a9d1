/*
 * Each selected palette entry is traced as a layer of its own, and the layers end up as coloured
 * shapes in one group. TraceImage marks an entry's pixels in a shared grid, TraceColorLayer turns
 * the grid into a shape, empty layers are dropped, and the last layer may be cut to the area of
 * the others before the group takes the shapes over. m_Layers owns the shapes until that handover;
 * m_pOptions and the writer's resolution must be set before a layer is traced. The optional SVG is
 * written from the finished group, not from potrace's paths.
 */
#include "trace/internal/CDV_TraceBitmap4Color.h"

#include <cstdio>
#include <memory>

#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "formats/svgtk/CDV_SvgGroup.h"
#include "formats/svgtk/CDV_SvgHeader.h"
#include "formats/svgtk/CDV_SvgPath.h"
#include "formats/svgtk/CDV_SvgWriter.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"

namespace
{
constexpr uint8_t kInLayer = 0;
constexpr uint8_t kOutside = 1;
// The boolean utility's intersection flags for the last layer: simplify, and a single result
// is handed over without its container.
constexpr int kLastLayerIntersectFlags = kBoolOpSimplify | kBoolOpUnwrapSingle;

bool HasSubpaths(const CDV_VrimObjectShape* shape)
{
  return shape && !const_cast<CDV_VrimObjectShape*>(shape)->GetOwnPathList().m_vecSubpaths.empty();
}

// Red goes in the lowest byte and alpha is full: red 0x10, green 0x20, blue 0x30 gives 0xFF302010.
uint64_t LayerColor(const CDV_PaletteEntry& entry)
{
  return 0xFF000000ull | uint64_t(entry.red) | (uint64_t(entry.green) << 8) | (uint64_t(entry.blue) << 16);
}
}  // namespace

CDV_TraceBitmap4Color::~CDV_TraceBitmap4Color() { ClearLayers(); }

// Deletes the shapes still held by the layers. Those already in the result group have had their
// layer pointer set to null, so they survive this call and the destructor.
void CDV_TraceBitmap4Color::ClearLayers()
{
  for (Layer& layer : m_Layers)
    delete layer.m_pShape;
  m_Layers.clear();
  m_nNonEmptyLayers = 0;
}

// Returns 1 when a shape was stored, even one without subpaths, and -1 on failure. TraceImage does
// not read the result: a failed layer keeps its null shape and is dropped along with the empty
// ones.
int64_t CDV_TraceBitmap4Color::TraceColorLayer(size_t layerIndex, const std::vector<uint8_t>& grid, int64_t width,
                                               int64_t height)
{
  Layer& layer = m_Layers[layerIndex];
  CDV_PotraceBitmap bitmap;
  if (!bitmap.Allocate(width, height))
    return -1;
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
      if (grid[size_t(y * width + x)] == kInLayer)
        bitmap.Put(x, y, true);
  potrace_state_t* state = RunPotrace(bitmap.GetBitmap(), *m_pOptions);
  if (!state)
    return -1;
  CDV_VrimObjectShape* shape = BuildShapeFromTracedPaths(m_Writer, state->plist, width, height);
  potrace_state_free(state);
  if (!shape)
    return -1;
  CDV_Color color;
  // The mask removes the alpha byte that LayerColor put on top, leaving the three colour bytes.
  color.SetFromRgbValue(static_cast<uint32_t>(layer.m_nColor & 0xFFFFFF));
  shape->SetFillType(1);
  shape->SetFillColor(color);
  shape->SetStrokeType(1);
  shape->SetStrokeColor(color);
  shape->RecomputeBoundsFromPaths();
  delete layer.m_pShape;
  layer.m_pShape = shape;
  if (HasSubpaths(shape))
    ++m_nNonEmptyLayers;
  return 1;
}

int64_t CDV_TraceBitmap4Color::TraceImage(const CDV_Image& image, const CDV_Path& svgPath,
                                          const CDV_TraceOptions& options)
{
  ClearLayers();
  // A group from an earlier call is let go without being deleted, so the caller must have taken it
  // by now. m_pOptions points at the caller's object, which need not outlive this call.
  m_pResultGroup = nullptr;
  m_pOptions = &options;
  m_Writer.m_dResolution = options.resolution;
  const bool transparent = image.HasTransparency();
  const CDV_ImagePalette* palette = image.GetPalette();
  if (!palette || palette->empty() || image.IsEmpty())
    return kTraceColorNoPalette;

  const int64_t width = image.GetWidth(), height = image.GetHeight();
  int64_t left = 0, top = 0, right = width, bottom = height;
  // The whole picture unless the crop rectangle differs from it; a rectangle never set (all
  // zeros) also means the whole picture.
  const bool unset = options.cropLeft == 0 && options.cropTop == 0 && options.cropRight == 0 && options.cropBottom == 0;
  const bool cropped = !unset && !(options.cropLeft == 0 && options.cropTop == 0 && options.cropRight == width &&
                                   options.cropBottom == height);
  if (cropped) {
    left = options.cropLeft;
    top = options.cropTop;
    right = options.cropRight;
    bottom = options.cropBottom;
    // A rectangle reaching past the picture would read outside its pixels.
    if (left < 0 || top < 0 || right > width || bottom > height || right <= left || bottom <= top)
      return kTraceColorBadCrop;
  }
  const int64_t gridWidth = right - left, gridHeight = bottom - top;
  // The grid is shared by all layers and starts as outside. That start value matters when
  // layerFlag is set, since unmatched cells are then never written.
  std::vector<uint8_t> grid(size_t(gridWidth * gridHeight), kOutside);

  std::vector<size_t> entries;
  // Bounded by both the palette and the selection list, which may differ in length. Position k
  // means the same layer in entries and m_Layers; entries[k] is its palette index.
  for (size_t i = 0; i < palette->size() && i < options.colourSelected.size(); ++i)
    if (options.colourSelected[i]) {
      entries.push_back(i);
      m_Layers.push_back(Layer{});
    }

  const int64_t bytesPerPixel = image.GetBitsPerPixel() / 8;
  for (size_t k = 0; k < entries.size(); ++k) {
    const CDV_PaletteEntry& entry = (*palette)[entries[k]];
    m_Layers[k].m_nColor = LayerColor(entry);
    for (int64_t y = 0; y < gridHeight; ++y)
      for (int64_t x = 0; x < gridWidth; ++x) {
        const uint8_t* p = image.GetPixelPtr(left + x, top + y);
        // With three or more bytes a pixel the colour must match exactly; below that the first
        // byte is taken as the palette index. Two equal palette colours therefore match the same
        // pixels in the first case but not in the second.
        const bool match = bytesPerPixel >= 3 ? (p[0] == entry.red && p[1] == entry.green && p[2] == entry.blue)
                                              : p[0] == entries[k];
        uint8_t& cell = grid[size_t(y * gridWidth + x)];
        if (match)
          cell = kInLayer;
        else if (!options.layerFlag)
          cell = kOutside;
      }
    TraceColorLayer(k, grid, gridWidth, gridHeight);
  }

  m_pResultGroup = new CDV_VrimObjectGroup();

  // Exactly the layers that traced empty go; the others keep their order.
  std::vector<Layer> kept;
  for (Layer& layer : m_Layers) {
    if (HasSubpaths(layer.m_pShape))
      kept.push_back(layer);
    else
      delete layer.m_pShape;
  }
  m_Layers.swap(kept);

  // Runs after the empty layers are gone, so the last layer has subpaths and at least one other
  // exists to intersect it with.
  if (m_Layers.size() >= 2 && options.flagB && !transparent && m_Layers.back().m_pShape)
    IntersectLastLayer();

  char name[32];
  // The last layer is added first and named "1". With three layers, index 2 becomes "1", index 1
  // "2" and index 0 "3".
  for (size_t i = m_Layers.size(); i-- > 0;) {
    CDV_VrimObjectShape* shape = m_Layers[i].m_pShape;
    std::snprintf(name, sizeof name, "%d", int(m_Layers.size() - i));
    shape->SetName(name);
    m_pResultGroup->AddChild(shape);
    // The group holds the shape from here on; a pointer left in the layer would make ClearLayers
    // delete it a second time.
    m_Layers[i].m_pShape = nullptr;
  }

  if (options.writeFile) {
    svgtk::CDV_SvgHeader header;
    header.SetSize(header.m_nUnit, double(width), double(height));
    CDV_Path target(svgPath);
    target.DeleteFile();
    CDV_SvgWriter writer;
    // On this return the group is already complete in m_pResultGroup, so a caller receiving 4
    // still has a result to take.
    if (!writer.Open(target, &header, true))
      return 4;
    auto* group = new svgtk::CDV_SvgGroup();
    for (int64_t i = 0; i < m_pResultGroup->GetChildCount(); ++i)
      ObjectToSvgPath(m_pResultGroup->GetChild(i), group);
    EmitSvgObject(&writer, group);
    writer.Close();
  }
  return 0;
}

// Replaces the last layer's shape by its intersection with the union of the others, made by an
// offset of distance 0. When the union or intersection yields no shape, the layer is removed, so
// m_Layers may be one shorter afterwards.
void CDV_TraceBitmap4Color::IntersectLastLayer()
{
  Layer& last = m_Layers.back();
  std::vector<CDV_VrimObject*> others;
  for (size_t i = 0; i + 1 < m_Layers.size(); ++i)
    others.push_back(m_Layers[i].m_pShape);
  PathOffsetParams params;
  InitPathOffsetParams(params);
  params.m_dDistance = 0.0;
  params.m_bSmooth = 0;
  params.m_bOuterOnly = 1;
  CDV_VrimObjectUtilsOffset offset;
  offset.AddInputs(others, 0);
  std::unique_ptr<CDV_VrimObject> united(offset.OffsetObject(params));
  CDV_VrimObject* result = nullptr;
  if (united) {
    last.m_pShape->m_nOrder = 0;
    united->m_nOrder = 1;
    CDV_VrimObjectUtilsBoolOp op;
    op.AddInput(last.m_pShape, 0);
    op.AddInput(united.get(), 0);
    result = op.Intersect(kLastLayerIntersectFlags, 1.0);
  }
  auto* shape = dynamic_cast<CDV_VrimObjectShape*>(result);
  if (result && !shape)
    delete result;
  if (!shape) {
    delete last.m_pShape;
    m_Layers.pop_back();
    return;
  }
  // Stroke, fill and state are copied from the old shape, so this has to come before it is
  // deleted.
  last.m_pShape->CopyAttributesTo(shape, kVrimCopyStroke | kVrimCopyFill | kVrimCopyState);
  delete last.m_pShape;
  last.m_pShape = shape;
}

// Adds one path to the group, with the object's fill colour used for both fill and stroke. A null
// object or group adds nothing.
void ObjectToSvgPath(CDV_VrimObject* object, svgtk::CDV_SvgGroup* svgGroup)
{
  if (!object || !svgGroup)
    return;
  auto* path = new svgtk::CDV_SvgPath();
  auto* style = new svgtk::CDV_SvgStyle();
  CDV_Color fill;
  object->GetFillColor(fill);
  const uint32_t packed = fill.ToARGB();
  style->m_nFillColor = packed;
  style->m_nStrokeColor = packed;
  style->m_nFlags = svgtk::CDV_SvgStyle::kFillColor | svgtk::CDV_SvgStyle::kStrokeColor;
  path->SetStyle(style);
  for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths) {
    const auto& pts = s->m_vecPoints;
    size_t i = 0;
    // A subpath has to start at a point on the curve, so leading control points are passed over;
    // one made of nothing else is skipped.
    while (i < pts.size() && pts[i]->IsControlPoint())
      ++i;
    if (i >= pts.size())
      continue;
    path->AddCommand(new svgtk::CDV_SvgPathCommandMoveTo(true, pts[i]->m_dX, pts[i]->m_dY));
    ++i;
    while (i < pts.size()) {
      // A curve takes two control points and its end point. For points A, c1, c2, B: move to A,
      // then i = 1 and 1 + 2 < 4, so one curve ends at B. Without B the test fails and both
      // control points are dropped.
      if (pts[i]->IsControlPoint() && i + 2 < pts.size()) {
        path->AddCommand(new svgtk::CDV_SvgPathCommandCubicCurve(true, pts[i]->m_dX, pts[i]->m_dY, pts[i + 1]->m_dX,
                                                                 pts[i + 1]->m_dY, pts[i + 2]->m_dX, pts[i + 2]->m_dY));
        i += 3;
      } else {
        if (!pts[i]->IsControlPoint())
          path->AddCommand(new svgtk::CDV_SvgPathCommandLineTo(true, pts[i]->m_dX, pts[i]->m_dY));
        ++i;
      }
    }
    if (s->m_bClosed)
      path->AddCommand(new svgtk::CDV_SvgPathCommandClosePath(true));
  }
  svgGroup->AddChild(path);
}

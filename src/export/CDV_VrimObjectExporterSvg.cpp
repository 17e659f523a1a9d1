#include "export/CDV_VrimObjectExporterSvg.h"
#include "export/internal/CDV_VrimProductName.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <zlib.h>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimTileSet.h"
#include "effects/CDV_VrimObjectUtilsCrop.h"
#include "export/CDV_VrimExportOptions.h"
#include "formats/svgtk/CDV_SvgClipPath.h"
#include "formats/svgtk/CDV_SvgGradient.h"
#include "formats/svgtk/CDV_SvgGroup.h"
#include "formats/svgtk/CDV_SvgHeader.h"
#include "formats/svgtk/CDV_SvgImage.h"
#include "formats/svgtk/CDV_SvgPath.h"
#include "formats/svgtk/CDV_SvgWriter.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "image/CDV_Image.h"

const char* const CDV_VrimObjectExporterSvg::kNamespaceUri = "http://www.quorvane.com/vrim/svg";
const char* const CDV_VrimObjectExporterSvg::kProductName = kVrimProductName;

namespace {

// Which of the three file writers runs; the machine form differs between them.
enum class FileKind
{
  kPage,
  kObjects,
  kTile,
};

// 0x00BBGGRR of a colour.
uint32_t PackedColor(const CDV_Color& color)
{
  CDV_Color copy = color;
  return copy.ToARGB() & 0xFFFFFFu;
}

bool IsCompressedName(const CDV_Path& path)
{
  std::string ext = path.GetExtension();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return ext == "svgz";
}

// The text as a gzip member (RFC 1952); false when zlib fails.
bool Gzip(const std::string& text, std::string& out)
{
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  out.resize(deflateBound(&stream, static_cast<uLong>(text.size())) + 32);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int result = deflate(&stream, Z_FINISH);
  size_t written = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END)
    return false;
  out.resize(written);
  return true;
}

// Whether the object or a group around it is selected (a selected group exports its members).
bool IsSelectedInTree(CDV_VrimObject* object)
{
  for (CDV_VrimObject* o = object; o; o = o->GetParent())
    if (o->IsSelected())
      return true;
  return false;
}

std::string NameOf(const CDV_VrimObject* object)
{
  const char* name = object->m_strName.GetBuffer();
  return name ? std::string(name) : std::string();
}

}  // namespace

CDV_VrimObjectExporterSvg::CDV_VrimObjectExporterSvg() = default;

CDV_VrimObjectExporterSvg::~CDV_VrimObjectExporterSvg() = default;

void CDV_VrimObjectExporterSvg::SetUp(CDV_VrimDocument* document, CDV_VrimPage* page,
                                      CDV_VrimExportOptions* options, int kind)
{
  m_pDocument = document;
  m_pPage = page;
  m_pOptions = options;
  m_dOriginX = 0.0;
  m_dOriginY = 0.0;
  m_pTile = nullptr;

  m_bWriteIds = 1;
  m_bDashesAsPaths = 0;
  m_bSkipImages = 0;
  m_bPatternsAsColor = 0;
  m_bGradientsAsColor = 0;
  m_bFlattenClipping = 0;
  m_bDefaultFill = 0;
  const FileKind file = static_cast<FileKind>(kind);
  if (file != FileKind::kTile)
    m_DefaultFillColor = CDV_Color(1.0, 1.0, 1.0);

  if (options->m_bMachineSvg) {
    m_bWriteIds = 0;
    m_bDashesAsPaths = 1;
    m_bSkipImages = 1;
    const bool flatten = file != FileKind::kObjects;
    m_bPatternsAsColor = flatten;
    m_bGradientsAsColor = flatten;
    m_bFlattenClipping = flatten;
    if (file != FileKind::kTile)
      m_bDefaultFill = 1;
    options->m_dDpi = 72.0;
  }

  switch (options->m_nUnits) {
  case 1:
    m_nUnitCode = svgtk::CDV_SvgHeader::kUnitInches;
    m_dScale = 1.0 / g_dUnitsPerInch;
    break;
  case 2:
    m_nUnitCode = svgtk::CDV_SvgHeader::kUnitCentimetres;
    m_dScale = 2.54 / g_dUnitsPerInch;
    break;
  case 3:
    m_nUnitCode = svgtk::CDV_SvgHeader::kUnitMillimetres;
    m_dScale = 25.4 / g_dUnitsPerInch;
    break;
  default:
    m_nUnitCode = svgtk::CDV_SvgHeader::kUnitPixels;
    m_dScale = options->m_dDpi / g_dUnitsPerInch;
    break;
  }
}

void CDV_VrimObjectExporterSvg::GetMatPageSize(double* w, double* h) const
{
  *w = 0.0;
  *h = 0.0;
  if (m_pDocument)
    m_pDocument->GetOrientedMatSize(w, h);
}

bool CDV_VrimObjectExporterSvg::WriteFile(const CDV_Path& path, double w, double h, int kind,
                                          const std::function<void(CDV_SvgWriter*)>& body)
{
  m_pOptions->m_dPageWidth = w;
  m_pOptions->m_dPageHeight = h;
  svgtk::CDV_SvgHeader header;
  header.SetSize(m_nUnitCode, w * g_dUnitsPerInch * m_dScale, h * g_dUnitsPerInch * m_dScale);
  // Coordinates in pixels of the resolution: the page's true size in inches, with the viewBox of
  // those pixels, so that every reader shows it at its size.
  if (m_nUnitCode == svgtk::CDV_SvgHeader::kUnitPixels && !m_pOptions->m_bMachineSvg) {
    header.SetSize(svgtk::CDV_SvgHeader::kUnitInches, w, h);
    header.m_dScale = g_dUnitsPerInch * m_dScale;
  }
  header.m_nFlags = 0xFFFF;
  if (m_pOptions->m_bMachineSvg) {
    if (static_cast<FileKind>(kind) == FileKind::kObjects)
      header.SetSize(m_nUnitCode, 0.0, 0.0);
    else
      header.m_nFlags = svgtk::CDV_SvgHeader::kStoreViewBox;
  }

  auto prepare = [this](CDV_SvgWriter& writer) {
    writer.m_Comment = kProductName;
    writer.m_RootAttribute1 = std::string("xmlns:vrim=\"") + kNamespaceUri + "\"";
    writer.m_RootAttribute2 =
        "vrim:dpi=\"" + Int64ToText(static_cast<int64_t>(m_pOptions->m_dDpi)) + "\"";
  };

  bool ok;
  if (m_pText) {
    CDV_SvgWriter writer(*m_pText);
    prepare(writer);
    writer.WriteDocumentStart(&header);
    body(&writer);
    writer.WriteDocumentEnd();
    ok = true;
  } else if (IsCompressedName(path)) {
    std::string text;
    {
      CDV_SvgWriter writer(text);
      prepare(writer);
      writer.WriteDocumentStart(&header);
      body(&writer);
      writer.WriteDocumentEnd();
    }
    std::string packed;
    CDV_FileReplacement file;
    ok = Gzip(text, packed) && file.Begin(path.GetPathString()) &&
         file.Write(packed.data(), packed.size()) && file.Commit(true);
  } else {
    CDV_SvgWriter writer;
    prepare(writer);
    if (!writer.Open(path, &header, true)) {
      m_KeptElements.clear();
      return false;
    }
    body(&writer);
    ok = writer.Close();
  }
  m_KeptElements.clear();
  return ok;
}

void CDV_VrimObjectExporterSvg::WriteRegMarks(CDV_SvgWriter* writer)
{
  if (!m_pOptions->m_bRegMarks)
    return;
  CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings();
  if (!marks)
    return;
  if (!m_pOptions->m_bRegMarksBuilt)
    marks->BuildMarks(m_pDocument, m_pPage);
  auto* group = new svgtk::CDV_SvgGroup("Reg Marks");
  WriteContext context;
  for (CDV_VrimObject* mark : {marks->m_pMarkTL, marks->m_pMarkTR, marks->m_pMarkBL, marks->m_pMarkBR})
    WriteObject(mark, context, group, writer, true);
  if (marks->UsesSegmentsX())
    for (auto* list : {&marks->m_vSegmentMarksX1, &marks->m_vSegmentMarksX2, &marks->m_vExtraObjects})
      for (CDV_VrimObject* mark : *list)
        WriteObject(mark, context, group, writer, true);
  if (marks->UsesSegmentsY())
    for (auto* list : {&marks->m_vSegmentMarksY1, &marks->m_vSegmentMarksY2})
      for (CDV_VrimObject* mark : *list)
        WriteObject(mark, context, group, writer, true);
  EmitSvgObject(writer, group);
}

void CDV_VrimObjectExporterSvg::WriteChildrenOf(CDV_VrimObject* parent, CDV_SvgWriter* writer)
{
  if (!parent)
    return;
  WriteContext context;
  for (int64_t i = 0; i < parent->GetChildCount(); ++i)
    WriteObject(parent->GetChild(i), context, nullptr, writer, false);
}

bool CDV_VrimObjectExporterSvg::Export(CDV_VrimDocument* document, CDV_VrimPage* page,
                                       const CDV_Path& path, CDV_VrimExportOptions* options)
{
  if (!page || !options)
    return false;
  if (options->m_bTiled && options->m_pTiles && options->m_pTiles->size() >= 2)
    return ExportTiles(document, page, path, options);
  if (!document)
    document = page->GetDocument();

  SetUp(document, page, options, static_cast<int>(FileKind::kPage));
  double w, h;
  GetMatPageSize(&w, &h);
  m_dOffsetX = 0.0;
  m_dOffsetY = 0.0;
  if (options->m_bSelectionOnly && !options->m_bRegMarks) {
    // The selection is written as if its top-left corner lay at the page's origin; the
    // objects themselves stay where they are.
    CDV_Box2d bounds{0, 0, 0, 0};
    if (CDV_VrimSelection* selection = page->GetSelection())
      selection->GetBounds(bounds, 0);
    w = (bounds.maxX - bounds.minX) / g_dUnitsPerInch;
    h = (bounds.maxY - bounds.minY) / g_dUnitsPerInch;
    m_dOffsetX = bounds.minX / g_dUnitsPerInch;
    m_dOffsetY = bounds.minY / g_dUnitsPerInch;
    m_dOriginX = bounds.minX;
    m_dOriginY = bounds.minY;
  }
  return WriteFile(path, w, h, static_cast<int>(FileKind::kPage), [&](CDV_SvgWriter* writer) {
    WriteChildrenOf(page->GetRoot(), writer);
    WriteRegMarks(writer);
  });
}

bool CDV_VrimObjectExporterSvg::ExportObjects(CDV_VrimDocument* document, CDV_VrimPage* page,
                                              CDV_VrimObject* group, const CDV_Path& path,
                                              CDV_VrimExportOptions* options)
{
  if (!group || !options)
    return false;
  if (!document && page)
    document = page->GetDocument();
  SetUp(document, page, options, static_cast<int>(FileKind::kObjects));
  double w, h;
  GetMatPageSize(&w, &h);
  return WriteFile(path, w, h, static_cast<int>(FileKind::kObjects), [&](CDV_SvgWriter* writer) {
    WriteChildrenOf(group, writer);
    WriteRegMarks(writer);
  });
}

bool CDV_VrimObjectExporterSvg::ExportObjectsToText(CDV_VrimDocument* document, CDV_VrimPage* page,
                                                    CDV_VrimObject* group,
                                                    CDV_VrimExportOptions* options,
                                                    std::string& text)
{
  text.clear();
  m_pText = &text;
  const bool ok = ExportObjects(document, page, group, CDV_Path(), options);
  m_pText = nullptr;
  return ok;
}

bool CDV_VrimObjectExporterSvg::ExportTiles(CDV_VrimDocument* document, CDV_VrimPage* page,
                                            const CDV_Path& path, CDV_VrimExportOptions* options)
{
  if (!page || !options || !options->m_bTiled || !options->m_pTiles)
    return false;
  const std::string name = path.GetPathString();
  for (size_t i = 0; i < options->m_pTiles->size(); ++i) {
    CDV_Path target = path;
    if (i > 0)
      target = CDV_Path(FormatCLocale("%s_T%02d.svg", name.c_str(), static_cast<int>(i + 1)));
    ExportTile(static_cast<int64_t>(i), document, page, target, options);
  }
  return true;
}

bool CDV_VrimObjectExporterSvg::ExportTile(int64_t index, CDV_VrimDocument* document,
                                           CDV_VrimPage* page, const CDV_Path& path,
                                           CDV_VrimExportOptions* options)
{
  if (!page || !options || !options->m_pTiles || index < 0 ||
      index >= static_cast<int64_t>(options->m_pTiles->size()))
    return false;
  if (!document)
    document = page->GetDocument();
  SetUp(document, page, options, static_cast<int>(FileKind::kTile));
  m_pTile = &(*options->m_pTiles)[static_cast<size_t>(index)];
  int64_t rect[4];
  GetTileCutRect(m_pTile, rect);
  // The file is the tile's cut rectangle, whatever the orientation: its content is placed from
  // the rectangle's top-left corner.
  m_dOriginX = static_cast<double>(rect[0]);
  m_dOriginY = static_cast<double>(rect[1]);
  const double w = static_cast<double>(rect[2] - rect[0]) / g_dUnitsPerInch;
  const double h = static_cast<double>(rect[3] - rect[1]) / g_dUnitsPerInch;
  bool ok = WriteFile(path, w, h, static_cast<int>(FileKind::kTile),
                      [&](CDV_SvgWriter* writer) { WriteChildrenOf(page->GetRoot(), writer); });
  m_pTile = nullptr;
  return ok;
}

void CDV_VrimObjectExporterSvg::GetTileCutRect(const CDV_VrimTile* tile, int64_t rect[4])
{
  if (tile->m_pOwner) {
    tile->m_pOwner->GetTileRectWithOverlap(tile, rect);
    return;
  }
  rect[0] = tile->m_nLeft;
  rect[1] = tile->m_nTop;
  rect[2] = tile->m_nRight;
  rect[3] = tile->m_nBottom;
}

void CDV_VrimObjectExporterSvg::Place(svgtk::CDV_SvgObj* element, svgtk::CDV_SvgObj* parent,
                                      CDV_SvgWriter* writer)
{
  if (parent)
    parent->AddChild(element);
  else
    EmitSvgObject(writer, element);
}

void CDV_VrimObjectExporterSvg::WriteObject(CDV_VrimObject* object, const WriteContext& context,
                                            svgtk::CDV_SvgObj* parent, CDV_SvgWriter* writer,
                                            bool marks)
{
  if (!object || !object->IsVisible())
    return;
  // A rhinestone fill is written as the stones it was made into.
  if (object->HasRhinestoneObject() && object->Rare().m_pRhinestoneObject &&
      object->Rare().m_pRhinestoneObject != object) {
    WriteObject(object->Rare().m_pRhinestoneObject, context, parent, writer, marks);
    return;
  }

  if (object->GetChildCount() > 0) {
    WriteContainer(object, context, parent, writer, marks);
    return;
  }

  if (m_pOptions->m_bSelectionOnly && !marks && !IsSelectedInTree(object))
    return;

  if (auto* image = dynamic_cast<CDV_VrimObjectImage*>(object)) {
    if (!m_bSkipImages)
      WriteImage(image, parent, writer);
    return;
  }
  if (object->m_nKind == kVrimKindImage && m_bSkipImages)
    return;

  WriteShape(object, parent, writer);
}

void CDV_VrimObjectExporterSvg::WriteContainer(CDV_VrimObject* object, const WriteContext& context,
                                               svgtk::CDV_SvgObj* parent, CDV_SvgWriter* writer,
                                               bool marks)
{
  const int64_t count = object->GetChildCount();
  if (context.m_bInClip) {
    // The shape of a clip path or a mask is one flat list of paths. In a mask, what follows a
    // clipping group (the cut-outs of a mask read from a file) is a group clipped by its
    // outlines.
    svgtk::CDV_SvgObj* target = parent;
    for (int64_t i = 0; i < count; ++i)
    {
      CDV_VrimObject* child = object->GetChild(i);
      if (context.m_bInMask && parent && child->m_nKind == kVrimKindClippingGroup)
      {
        auto* defs = new svgtk::CDV_SvgDefs();
        auto* clip = new svgtk::CDV_SvgClipPath();
        defs->AddChild(clip);
        WriteObject(child, context, clip, writer, marks);
        auto* clipped = new svgtk::CDV_SvgGroup();
        clipped->SetClipPath(clip);
        parent->AddChild(defs);
        parent->AddChild(clipped);
        target = clipped;
        continue;
      }
      WriteObject(child, context, target, writer, marks);
    }
    return;
  }
  int clipMode = 0;
  object->GetClip(clipMode);
  if ((clipMode == 1 || clipMode == 2) && !m_bFlattenClipping) {
    auto* outer = new svgtk::CDV_SvgGroup();
    auto* defs = new svgtk::CDV_SvgDefs();
    svgtk::CDV_SvgContainer* clip;
    if (clipMode == 1)
      clip = new svgtk::CDV_SvgClipPath();
    else
      clip = new svgtk::CDV_SvgMask();
    defs->AddChild(clip);
    outer->AddChild(defs);
    WriteContext inClip;
    inClip.m_bInClip = true;
    inClip.m_bInMask = clipMode == 2;
    ++m_nClipDepth;
    m_nMaskDepth += clipMode == 2 ? 1 : 0;
    WriteObject(object->GetChild(count - 1), inClip, clip, writer, marks);
    m_nMaskDepth -= clipMode == 2 ? 1 : 0;
    --m_nClipDepth;
    auto* inner = new svgtk::CDV_SvgGroup();
    if (clipMode == 1)
      inner->SetClipPath(clip);
    else
      inner->SetMask(clip);
    WriteContext fresh;
    for (int64_t i = 0; i + 1 < count; ++i)
      WriteObject(object->GetChild(i), fresh, inner, writer, marks);
    outer->AddChild(inner);
    Place(outer, parent, writer);
    return;
  }
  auto* group = new svgtk::CDV_SvgGroup();
  if (m_bWriteIds)
    group->SetId(NameOf(object));
  // A flattened clip group leaves its clip shape (the last child) out.
  const int64_t written = (clipMode == 1 || clipMode == 2) ? count - 1 : count;
  WriteContext fresh;
  for (int64_t i = 0; i < written; ++i)
    WriteObject(object->GetChild(i), fresh, group, writer, marks);
  Place(group, parent, writer);
}

void CDV_VrimObjectExporterSvg::WriteImage(CDV_VrimObjectImage* image, svgtk::CDV_SvgObj* parent,
                                           CDV_SvgWriter* writer)
{
  CDV_Image picture;
  if (!image->LoadImageFile(picture))
    return;
  auto element = std::make_unique<svgtk::CDV_SvgImage>();
  if (!element->SetImage(picture))
    return;
  element->SetPosition(0, 0);
  double M[9];
  image->GetImageMatrix(M);
  const double s = m_dScale;
  if (m_pTile) {
    // A tile file holds the part of the picture inside the tile's cut rectangle: a picture
    // wholly outside is left out, one reaching in is clipped to the rectangle.
    int64_t rect[4];
    GetTileCutRect(m_pTile, rect);
    const double w = static_cast<double>(picture.GetWidth());
    const double h = static_cast<double>(picture.GetHeight());
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (auto [u, v] : {std::pair<double, double>{0, 0}, {w, 0}, {0, h}, {w, h}}) {
      const double x = u * M[0] + v * M[3] + M[6];
      const double y = u * M[1] + v * M[4] + M[7];
      minX = first ? x : std::min(minX, x);
      maxX = first ? x : std::max(maxX, x);
      minY = first ? y : std::min(minY, y);
      maxY = first ? y : std::max(maxY, y);
      first = false;
    }
    if (maxX <= static_cast<double>(rect[0]) || minX >= static_cast<double>(rect[2]) ||
        maxY <= static_cast<double>(rect[1]) || minY >= static_cast<double>(rect[3]))
      return;
    const double right = static_cast<double>(rect[2] - rect[0]) * s;
    const double bottom = static_cast<double>(rect[3] - rect[1]) * s;
    auto* area = new svgtk::CDV_SvgPath();
    area->AddCommand(new svgtk::CDV_SvgPathCommandMoveTo(true, 0, 0));
    area->AddCommand(new svgtk::CDV_SvgPathCommandLineTo(true, right, 0));
    area->AddCommand(new svgtk::CDV_SvgPathCommandLineTo(true, right, bottom));
    area->AddCommand(new svgtk::CDV_SvgPathCommandLineTo(true, 0, bottom));
    area->AddCommand(new svgtk::CDV_SvgPathCommandClosePath(true));
    auto* clip = new svgtk::CDV_SvgClipPath();
    clip->AddChild(area);
    clip->Write(writer);
    m_KeptElements.emplace_back(clip);
    element->SetClipPath(clip);
  }
  auto* transform = new svgtk::CDV_SvgTransform();
  transform->SetMatrix(M[0] * s, M[1] * s, M[3] * s, M[4] * s, (M[6] - m_dOriginX) * s,
                       (M[7] - m_dOriginY) * s);
  element->SetTransform(transform);
  Place(element.release(), parent, writer);
}

svgtk::CDV_SvgImage* CDV_VrimObjectExporterSvg::MakePatternImage(CDV_VrimObject* object)
{
  auto* pattern = dynamic_cast<CDV_VrimObjectPattern*>(object->GetPatternFillObject());
  if (!pattern)
    return nullptr;
  CDV_Image picture;
  pattern->RenderToImage(picture);
  if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
    return nullptr;
  auto element = std::make_unique<svgtk::CDV_SvgImage>();
  if (!element->SetImage(picture))
    return nullptr;
  // The tiles are rendered over the owner's bounds: the picture is stretched onto them by the
  // image's own place and size (not a transform, which would move the clip path too).
  const CDV_Box2d& b = object->GetBounds();
  const double s = m_dScale;
  element->SetPosition((b.minX - m_dOriginX) * s, (b.minY - m_dOriginY) * s);
  element->m_dWidth = (b.maxX - b.minX) * s;
  element->m_dHeight = (b.maxY - b.minY) * s;
  return element.release();
}

svgtk::CDV_SvgStyle* CDV_VrimObjectExporterSvg::BuildStyle(CDV_VrimObject* object,
                                                           CDV_SvgWriter* writer,
                                                           svgtk::CDV_SvgImage** patternImage)
{
  auto* style = new svgtk::CDV_SvgStyle();
  const bool machine = m_pOptions->m_bMachineSvg != 0;

  int strokeType = 0;
  object->GetStrokeType(strokeType);
  if (strokeType != 0) {
    CDV_Color stroke;
    object->GetStrokeColor(stroke);
    style->m_nStrokeColor = PackedColor(stroke);
    style->m_nFlags |= svgtk::CDV_SvgStyle::kStrokeColor;
    double alpha = 1.0;
    object->GetStrokeAlpha(alpha);
    if (alpha != 1.0) {
      style->m_dStrokeOpacity = alpha;
      style->m_nFlags |= svgtk::CDV_SvgStyle::kStrokeOpacity;
    }
    if (!machine) {
      double width = 1.0;
      object->GetStrokeWidth(width);
      style->m_dStrokeWidth = width * m_dScale;
      style->m_nFlags |= svgtk::CDV_SvgStyle::kStrokeWidth;
    }
  }

  int fillType = 0;
  object->GetFillType(fillType);
  if (object->GetRhinestoneFill()) {
    CDV_Color fill;
    object->GetFillColor(fill);
    style->m_nFillColor = PackedColor(fill);
    style->m_nFlags |= svgtk::CDV_SvgStyle::kFillColor;
    if (machine && fill.IsWhite()) {
      style->m_nStrokeColor = 0xAAAAAA;
      style->m_nFlags |= svgtk::CDV_SvgStyle::kStrokeColor;
    }
  } else if (fillType == 0) {
    if (m_bDefaultFill) {
      style->m_nFillColor = PackedColor(m_DefaultFillColor);
      style->m_nFlags |= svgtk::CDV_SvgStyle::kFillColor;
    }
  } else if (fillType == 1) {
    CDV_Color fill;
    object->GetFillColor(fill);
    style->m_nFillColor = PackedColor(fill);
    style->m_nFlags |= svgtk::CDV_SvgStyle::kFillColor;
  } else if (fillType == 2) {
    if (object->GetPatternFillObject()) {
      if (m_bPatternsAsColor) {
        style->m_nFillColor = 0;
        style->m_nFlags |= svgtk::CDV_SvgStyle::kFillColor;
      } else if (patternImage) {
        *patternImage = MakePatternImage(object);
      }
    }
  } else if (fillType == 3) {
    CDV_VrimGradient* gradient = nullptr;
    object->GetGradient(gradient);
    if (gradient) {
      if (m_bGradientsAsColor) {
        style->m_nFillColor =
            gradient->m_vStops.empty() ? 0 : PackedColor(gradient->m_vStops.front()->m_color);
        style->m_nFlags |= svgtk::CDV_SvgStyle::kFillColor;
      } else {
        style->m_pFillGradient = WriteGradient(gradient, writer);
        style->m_nFlags |= svgtk::CDV_SvgStyle::kGradientFill;
      }
    }
  }

  double fillAlpha = 1.0;
  object->GetFillAlpha(fillAlpha);
  if (fillAlpha != 1.0) {
    style->m_dFillOpacity = fillAlpha;
    style->m_nFlags |= svgtk::CDV_SvgStyle::kFillOpacity;
  }
  return style;
}

svgtk::CDV_SvgGradient* CDV_VrimObjectExporterSvg::WriteGradient(const CDV_VrimGradient* gradient,
                                                                 CDV_SvgWriter* writer)
{
  const double s = m_dScale;
  svgtk::CDV_SvgGradient* element;
  if (gradient->m_nKind == 1) {
    element = new svgtk::CDV_SvgGradient(svgtk::CDV_SvgGradient::kRadial);
    const CDV_Point& inner = gradient->m_ptDraw[0];
    const CDV_Point& centre = gradient->m_ptDraw[1];
    const double innerRadius = std::hypot(gradient->m_ptDrawRadius[0].x - inner.x,
                                          gradient->m_ptDrawRadius[0].y - inner.y);
    const double outerRadius = std::hypot(gradient->m_ptDrawRadius[1].x - centre.x,
                                          gradient->m_ptDrawRadius[1].y - centre.y);
    element->m_dCx = (centre.x - m_dOriginX) * s;
    element->m_dCy = (centre.y - m_dOriginY) * s;
    element->m_dR = (outerRadius - innerRadius) * s;
  } else {
    element = new svgtk::CDV_SvgGradient(svgtk::CDV_SvgGradient::kLinear);
    element->m_dX1 = (gradient->m_ptDraw[0].x - m_dOriginX) * s;
    element->m_dY1 = (gradient->m_ptDraw[0].y - m_dOriginY) * s;
    element->m_dX2 = (gradient->m_ptDraw[1].x - m_dOriginX) * s;
    element->m_dY2 = (gradient->m_ptDraw[1].y - m_dOriginY) * s;
  }
  for (const CDV_VrimGradientStop* stop : gradient->m_vStops)
    element->AddStop(PackedColor(stop->m_color), stop->m_fOffset, stop->m_fOpacity);
  // Registered with the writer (which owns it) and written before the element that uses it.
  writer->RegisterGradient(element);
  element->Write(writer);
  return element;
}

void CDV_VrimObjectExporterSvg::AddCommands(svgtk::CDV_SvgPath* path, CDV_VrimPathList* list,
                                            bool skipInner)
{
  if (skipInner)
    list->ComputeContainment();
  const double s = m_dScale;
  auto X = [&](const CDV_VrimPathPoint* p) { return (p->m_dX - m_dOriginX) * s; };
  auto Y = [&](const CDV_VrimPathPoint* p) { return (p->m_dY - m_dOriginY) * s; };
  for (int64_t i = 0; i < list->GetSubpathCount(); ++i) {
    CDV_VrimSubpath* subpath = list->GetSubpath(i);
    if (!subpath || (skipInner && subpath->m_nContainment == 2))
      continue;
    const std::vector<CDV_VrimPathPoint*>& points = subpath->m_vecPoints;
    size_t n = points.size();
    size_t k = 0;
    while (k < n && points[k]->IsControlPoint())
      ++k;
    if (k >= n)
      continue;
    const CDV_VrimPathPoint* start = points[k];
    // A closed subpath stores its start again at its end; the close command draws that line.
    if (subpath->m_bClosed && n - k >= 2 && !points[n - 1]->IsControlPoint() &&
        !points[n - 2]->IsControlPoint() && points[n - 1]->m_dX == start->m_dX &&
        points[n - 1]->m_dY == start->m_dY)
      --n;
    path->AddCommand(new svgtk::CDV_SvgPathCommandMoveTo(true, X(start), Y(start)));
    for (++k; k < n;) {
      const CDV_VrimPathPoint* p = points[k];
      if (p->IsControlPoint()) {
        if (k + 2 >= n)
          break;
        const CDV_VrimPathPoint* c2 = points[k + 1];
        const CDV_VrimPathPoint* end = points[k + 2];
        path->AddCommand(new svgtk::CDV_SvgPathCommandCubicCurve(true, X(p), Y(p), X(c2), Y(c2),
                                                                 X(end), Y(end)));
        k += 3;
      } else {
        path->AddCommand(new svgtk::CDV_SvgPathCommandLineTo(true, X(p), Y(p)));
        ++k;
      }
    }
    if (subpath->m_bClosed)
      path->AddCommand(new svgtk::CDV_SvgPathCommandClosePath(true));
  }
}

void CDV_VrimObjectExporterSvg::WriteShape(CDV_VrimObject* object, svgtk::CDV_SvgObj* parent,
                                           CDV_SvgWriter* writer)
{
  std::unique_ptr<CDV_VrimObject> cropped;
  CDV_VrimObject* source = object;
  if (m_pTile) {
    int64_t rect[4];
    GetTileCutRect(m_pTile, rect);
    cropped.reset(CropToRect(object, rect[0], rect[1], rect[2], rect[3]));
    if (!cropped)
      return;
    source = cropped->GetChildCount() > 0 ? cropped->GetChild(0) : cropped.get();
    if (!source)
      return;
  }

  CDV_VrimPathList* list = source->GetPathList(0xFFFF);
  if (!list || list->GetSubpathCount() == 0)
    return;

  auto path = std::make_unique<svgtk::CDV_SvgPath>();
  if (m_bWriteIds)
    path->SetId(NameOf(object));
  svgtk::CDV_SvgImage* patternRaw = nullptr;
  svgtk::CDV_SvgStyle* style = BuildStyle(source, writer, &patternRaw);
  std::unique_ptr<svgtk::CDV_SvgImage> patternImage(patternRaw);
  path->SetStyle(style);
  // A clip shape clips as it fills (the object's rule 0 is even-odd).
  int fillRule = 0;
  source->GetFillRule(fillRule);
  if (m_nClipDepth > 0 && fillRule == 0)
    style->m_nFlags |= svgtk::CDV_SvgStyle::kClipEvenOdd;
  if (m_nMaskDepth > 0)
  {
    // What the shape covers shows, whatever it paints: its outline filled white, unstroked.
    style->m_nFlags = svgtk::CDV_SvgStyle::kFillColor | (style->m_nFlags & svgtk::CDV_SvgStyle::kClipEvenOdd);
    style->m_nFillColor = 0xFFFFFF;
    patternImage.reset();
  }

  std::unique_ptr<CDV_VrimObjectDash> dash;
  if (source->HasDashPattern() && m_nMaskDepth == 0)
  {
    style->m_nFlags &= ~(svgtk::CDV_SvgStyle::kFillColor | svgtk::CDV_SvgStyle::kGradientFill);
    patternImage.reset();
    if (m_bDashesAsPaths) {
      dash = std::make_unique<CDV_VrimObjectDash>();
      if (dash->SetSource(source) && dash->GetOwnPathList().GetSubpathCount() > 0)
        list = &dash->GetOwnPathList();
      else
        return;
    } else if (CDV_VrimLineStyle* pattern = source->GetCustomStroke()) {
      std::vector<double> lengths;
      for (int64_t i = 0; i < pattern->m_nCount && i < kVrimDashLengthCount; ++i)
        lengths.push_back(pattern->m_dLengths[i] * m_dScale);
      style->SetDashArray(lengths);
      style->m_nFlags |= svgtk::CDV_SvgStyle::kDashArray;
    }
  }

  int objectStyle = 0;
  source->GetStyle(objectStyle);
  AddCommands(path.get(), list, objectStyle == 2 || objectStyle == 3);

  if (patternImage) {
    // The path only clips the pattern's picture; the clip path must outlive the image.
    auto* clip = new svgtk::CDV_SvgClipPath();
    clip->AddChild(path.release());
    clip->Write(writer);
    m_KeptElements.emplace_back(clip);
    patternImage->SetClipPath(clip);
    Place(patternImage.release(), parent, writer);
    return;
  }
  Place(path.release(), parent, writer);
}

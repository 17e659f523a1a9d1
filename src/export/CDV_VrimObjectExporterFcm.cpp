#include "export/internal/CDV_VrimObjectExporterFcm.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRange.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPagePreview.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportProcessor.h"
#include "export/internal/CDV_VrimExportTemp.h"
#include "formats/fcm/CDV_VrimFcmFile.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageBmp.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Drawing flags of the preview: outlines only, children too, all in the passed colour.
constexpr uint64_t kPreviewDrawFlags = 21;
// Translate's flags of SetPosition: the transform stored, the ancestors left alone.
constexpr int kTranslateNoRefresh = 0x24;

double ToMm(double internal)
{
  return internal / g_dUnitsPerInch * 25.4;
}

CDV_VrimFcmPiece* NewPiece(const CDV_Box2d& bounds, CDV_VrimFcmDocument* fcm)
{
  auto* piece = new CDV_VrimFcmPiece;
  piece->m_dLeft = ToMm(bounds.minX);
  piece->m_dTop = ToMm(bounds.minY);
  piece->m_dRight = ToMm(bounds.maxX);
  piece->m_dBottom = ToMm(bounds.maxY);
  fcm->AddPiece(piece);
  return piece;
}

CDV_VrimFcmPath* NewPath(CDV_VrimFcmPiece* piece, const CDV_VrimSubpath* subpath, int cutAction)
{
  auto* path = new CDV_VrimFcmPath;
  piece->AddPath(path);
  path->m_dLeft = ToMm(subpath->m_rcBounds.minX);
  path->m_dTop = ToMm(subpath->m_rcBounds.minY);
  path->m_dRight = ToMm(subpath->m_rcBounds.maxX);
  path->m_dBottom = ToMm(subpath->m_rcBounds.maxY);
  path->m_nFlags = FcmFlagWord(subpath->m_bClosed, cutAction);
  return path;
}

// The bounds of what of the object goes into the file: the objects below it whose numbers the mat
// and the cutters can hold (the others are left out); false when there are none.
bool KeptBounds(CDV_VrimObject* object, const CDV_VrimObjectRange& range, CDV_Box2d& box)
{
  if (!range.OwnNumbersInRange(object))
    return false;
  if (object->GetChildCount() == 0)
  {
    box = object->GetBounds();
    return true;
  }
  bool any = false;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = object->GetChild(i);
    CDV_Box2d inside;
    if (child == nullptr || !KeptBounds(child, range, inside))
      continue;
    if (!any)
      box = inside;
    box.minX = std::min(box.minX, inside.minX);
    box.minY = std::min(box.minY, inside.minY);
    box.maxX = std::max(box.maxX, inside.maxX);
    box.maxY = std::max(box.maxY, inside.maxY);
    any = true;
  }
  return any;
}

// The segment of `type` that the next points go to: the last one when it has that type.
CDV_VrimFcmSegment* SegmentOfType(CDV_VrimFcmPath* path, int64_t type)
{
  CDV_VrimFcmSegment* last = path->GetLastSegment();
  if (last != nullptr && last->m_nType == type)
    return last;
  auto* segment = new CDV_VrimFcmSegment(type);
  path->AddSegment(segment);
  return segment;
}

void AddLineAndCurveRecord(CDV_VrimFcmPiece* piece, const CDV_VrimSubpath* subpath, int cutAction)
{
  const std::vector<CDV_VrimPathPoint*>& points = subpath->m_vecPoints;
  size_t i = 0;
  while (i < points.size() && points[i]->IsControlPoint())
    ++i;
  if (i == points.size())
    return;
  CDV_VrimFcmPath* path = NewPath(piece, subpath, cutAction);
  const double u = g_dUnitsPerInch;
  path->SetStartPoint(points[i]->m_dX / u, points[i]->m_dY / u);
  ++i;
  while (i < points.size())
  {
    if (points[i]->IsControlPoint())
    {
      if (points.size() - i < 3)
        break;
      CDV_VrimFcmSegment* segment = SegmentOfType(path, 1);
      for (size_t k = 0; k < 3; ++k)
        segment->AddPoint(points[i + k]->m_dX / u, points[i + k]->m_dY / u);
      i += 3;
    }
    else
    {
      SegmentOfType(path, 0)->AddPoint(points[i]->m_dX / u, points[i]->m_dY / u);
      ++i;
    }
  }
}

void AddCircleRecord(CDV_VrimFcmPiece* piece, const CDV_VrimSubpath* subpath, int cutAction)
{
  CDV_VrimFcmPath* path = NewPath(piece, subpath, cutAction);
  const CDV_Box2d& b = subpath->m_rcBounds;
  path->SetCircleRadius(ToMm(b.maxX - b.minX) * 0.5);
  path->SetStartPointMm(ToMm(b.minX + (b.maxX - b.minX) / 2.0), ToMm(b.minY + (b.maxY - b.minY) / 2.0));
}

// The name of the output file without its folder and extension.
CDV_String FileTitle(const CDV_Path& path)
{
  return CDV_String(path.GetFileName(2).c_str());
}

// Writes the preview of the exporter's document into a fresh working file, hands it to the
// file object, and removes it again when done.
class PreviewFile
{
public:
  explicit PreviewFile(CDV_VrimObjectExporterFcm& exporter)
  {
    if (CreateExportTempFile("fcm-preview-", ".bmp", m_path) && !exporter.WritePreview(m_path))
      m_path.DeleteFile();
  }
  ~PreviewFile()
  {
    if (!m_path.IsEmpty())
      m_path.DeleteFile();
  }
  const CDV_Path& Path() const { return m_path; }

private:
  CDV_Path m_path;
};

}  // namespace

CDV_VrimObjectExporterFcm::~CDV_VrimObjectExporterFcm() = default;

bool CDV_VrimObjectExporterFcm::WritePreview(const CDV_Path& path)
{
  PagePreviewStyle style;
  InitPagePreviewStyle(style);
  style.m_nMode = 0;
  style.m_nDrawFlags = kPreviewDrawFlags;
  CDV_Color white;
  white.SetFromRgbValue(0xFFFFFFFF);
  style.m_clrBackground.Assign(white);
  CDV_DrawContext context;
  if (!context.Create(kVrimFcmPreviewWidth, kVrimFcmPreviewHeight, 1))
    return false;
  RenderPagePreview(style, m_pDocument, 0, context);
  std::unique_ptr<CDV_Image> image(context.CreateImage());
  if (!image)
    return false;
  return CDV_ImageBmp::SaveMonochrome(*image, path);
}

bool CDV_VrimObjectExporterFcm::AddObjectPieces(CDV_VrimObject* object, CDV_VrimFcmPiece* piece,
                                                CDV_VrimFcmDocument* fcm)
{
  if (object == nullptr || fcm == nullptr || !object->IsVisible())
    return false;
  if (object->m_nKind == kVrimKindImage)
    return true;
  // What no file number can hold stays out, and out of the bounds of the piece.
  const CDV_VrimObjectRange range;
  CDV_Box2d kept;
  if (!KeptBounds(object, range, kept))
    return true;
  if (object->GetChildCount() > 0)
  {
    if (piece == nullptr)
      piece = NewPiece(kept, fcm);
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      AddObjectPieces(object->GetChild(i), piece, fcm);
    return true;
  }
  CDV_VrimPathList* paths = object->GetPathList(0xffff);
  int cutAction = 0;
  object->GetCutDrawType(cutAction);
  if (cutAction == 4)
    return true;
  if (piece == nullptr)
    piece = NewPiece(kept, fcm);
  int style = 0;
  object->GetStyle(style);
  if (paths == nullptr)
    return true;
  const bool stones = object->GetRhinestoneFill() != nullptr;
  for (int64_t i = 0; i < paths->GetSubpathCount(); ++i)
  {
    const CDV_VrimSubpath* subpath = paths->GetSubpath(i);
    if (subpath == nullptr)
      continue;
    if (stones)
    {
      AddCircleRecord(piece, subpath, cutAction);
      continue;
    }
    if (subpath->m_vecPoints.size() < 2)
      continue;
    if ((style == 2 || style == 3) && subpath->m_nContainment == 2)
      continue;
    AddLineAndCurveRecord(piece, subpath, cutAction);
  }
  return true;
}

bool CDV_VrimObjectExporterFcm::Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                                       CDV_VrimExportOptions* options)
{
  if (page == nullptr)
    return false;
  m_pDocument = document;
  m_pPage = page;
  m_pOptions = options;
  PreviewFile preview(*this);

  CDV_VrimExportProcessor processor;
  processor.Init();
  processor.Reset();
  CDV_VrimExportProcessOptions processOptions;
  CDV_VrimExportProcessOptions::Init(processOptions);
  if (document != nullptr)
  {
    double area[4];
    document->GetOrientedCutArea(area);
    processOptions.SetArea(area);
  }
  processOptions.m_dTolerance = 0.1;
  processOptions.m_nUnionOption = 1;
  processor.AddCuttableObjects(page);
  processor.Process(processOptions);
  std::vector<CDV_VrimObject*> objects;
  processor.CollectOutput(objects, 0);

  CDV_VrimFcmFile file;
  file.m_PreviewPath = preview.Path();
  file.m_strName = FileTitle(path);
  for (CDV_VrimObject* object : objects)
    AddObjectPieces(object, nullptr, &file.m_Document);
  const bool written = file.Write(path);
  m_pDocument = nullptr;
  m_pPage = nullptr;
  m_pOptions = nullptr;
  return written;
}

bool CDV_VrimObjectExporterFcm::ExportGroup(CDV_VrimObject* group, const CDV_Path& path,
                                            CDV_VrimExportOptions* options)
{
  // A group inside a tree would be torn out of it.
  if (group == nullptr || group->GetParent() != nullptr)
    return false;
  auto document = std::make_unique<CDV_VrimDocument>(nullptr);
  auto* page = new CDV_VrimPage(document.get());
  document->AddPage(page);
  m_pDocument = document.get();
  m_pPage = page;
  m_pOptions = options;
  if (!page->AddObject(group, 0, nullptr))
    return false;
  // The top-left corner of what goes into the file comes to the origin, as SetPosition brings
  // the group's own.
  CDV_Box2d kept;
  if (KeptBounds(group, CDV_VrimObjectRange(), kept))
  {
    group->Translate(kTranslateNoRefresh, -kept.minX / g_dUnitsPerInch, -kept.minY / g_dUnitsPerInch);
    group->UpdateBounds();
  }

  bool written = false;
  {
    PreviewFile preview(*this);
    CDV_VrimFcmFile file;
    file.m_PreviewPath = preview.Path();
    file.m_strName = FileTitle(path);
    AddObjectPieces(group, nullptr, &file.m_Document);
    group->RemoveFromParent();
    group->SetPageRecursive(nullptr);
    written = file.Write(path);
  }
  m_pDocument = nullptr;
  m_pPage = nullptr;
  m_pOptions = nullptr;
  return written;
}

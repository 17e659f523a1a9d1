#include "trace/CDV_VrimImageFx.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_TempFileRegistry.h"
#include "geometry/CDV_Matrix3x3.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "image/filters/CDV_ImageFilterBlackWhite.h"
#include "image/filters/CDV_ImageFilterBrightness.h"
#include "image/filters/CDV_ImageFilterGrayscale.h"
#include "image/filters/CDV_ImageFilterHalftone.h"
#include "image/CDV_Image.h"

// ----------------------------------------------------------------------------- settings

bool CDV_VrimImageFxBlackWhiteSettings::SetThreshold(int64_t value)
{
  if (uint64_t(value) >= 256)
    return false;
  m_nThreshold = value;
  return true;
}

bool CDV_VrimImageFxGrayscaleSettings::SetLevels(int64_t value)
{
  if (value < 2 || value > 255)
    return false;
  m_nLevels = value;
  return true;
}

bool CDV_VrimImageFxBrightnessSettings::SetBrightness(int64_t value)
{
  if (value < -100 || value > 100)
    return false;
  m_nBrightness = value;
  return true;
}

bool CDV_VrimImageFxBrightnessSettings::SetContrast(int64_t value)
{
  if (value < -100 || value > 100)
    return false;
  m_nContrast = value;
  return true;
}

// ------------------------------------------------------------------------------ records

CDV_VrimImageFxResult::CDV_VrimImageFxResult() = default;
CDV_VrimImageFxResult::~CDV_VrimImageFxResult() = default;

void CDV_VrimImageFxResult::Clear()
{
  m_pObject.reset();
  m_pImage.reset();
}

// ------------------------------------------------------------------------------- frame

namespace {

// One more hold on the image's stored working copy and thumbnail (nothing without one).
void KeepStoredFiles(const CDV_VrimObjectImage& image)
{
  if (!image.m_pathStored.IsEmpty())
    CDV_TempFileRegistry::GetGlobal().AddObjectFile(image.m_pathStored, image.m_pathThumbnail);
}

// The matrix that puts the picture's pixels where the mat shows them: its own transform, then
// those of the groups that hold it (an imported picture is placed by its group's).
void PlacedMatrix(const CDV_VrimObject& object, double out[9])
{
  const double* own = object.GetMatrix();
  std::copy(own, own + 9, out);
  for (const CDV_VrimObject* above = object.GetParent(); above; above = above->GetParent())
  {
    double step[9];
    MultiplyMatrix(out, above->GetMatrix(), step);
    std::copy(step, step + 9, out);
  }
}

}  // namespace

CDV_VrimImageFx::CDV_VrimImageFx() = default;
CDV_VrimImageFx::~CDV_VrimImageFx() = default;

bool CDV_VrimImageFx::AddInputs(const std::vector<CDV_VrimObject*>& objects, int)
{
  for (CDV_VrimObject* object : objects)
    AddInput(object);
  return true;
}

void CDV_VrimImageFx::AddInput(CDV_VrimObject* object)
{
  if (!object)
    return;
  if (object->m_nKind != kVrimKindImage)
  {
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      AddInput(object->m_vecChildren[size_t(i)]);
    return;
  }
  const CDV_Box2d& box = object->GetBounds();
  const double unit = g_dUnitsPerInch > 0.0 ? g_dUnitsPerInch : 96.0;
  const double left = box.minX / unit;
  const double top = box.minY / unit;
  const double right = box.maxX / unit;
  const double bottom = box.maxY / unit;
  if (!m_bHasBounds)
  {
    m_dLeft = left;
    m_dTop = top;
    m_dRight = right;
    m_dBottom = bottom;
    m_bHasBounds = true;
  }
  else
  {
    m_dLeft = std::min(m_dLeft, left);
    m_dTop = std::min(m_dTop, top);
    m_dRight = std::max(m_dRight, right);
    m_dBottom = std::max(m_dBottom, bottom);
  }
  m_mapInputs[object] = std::make_unique<CDV_VrimImageFxResult>();
}

void CDV_VrimImageFx::GetBounds(double& left, double& top, double& right, double& bottom) const
{
  left = m_dLeft;
  top = m_dTop;
  right = m_dRight;
  bottom = m_dBottom;
}

const CDV_VrimImageFxResult* CDV_VrimImageFx::GetResult(CDV_VrimObject* object) const
{
  auto found = m_mapInputs.find(object);
  return found == m_mapInputs.end() ? nullptr : found->second.get();
}

void CDV_VrimImageFx::ClearResults()
{
  for (auto& input : m_mapInputs)
    input.second->Clear();
}

bool CDV_VrimImageFx::Process()
{
  ClearResults();
  for (auto& input : m_mapInputs)
    if (input.first->m_nKind == kVrimKindImage)
      ProcessImage(static_cast<CDV_VrimObjectImage*>(input.first), *input.second);
  return true;
}

bool CDV_VrimImageFx::ProcessImage(CDV_VrimObjectImage* object, CDV_VrimImageFxResult& record)
{
  CDV_Image loaded;
  if (!object->LoadImageFile(loaded))
    return false;
  // The result starts as a copy of the picture, so a filter that leaves pixels alone never
  // hands on undefined bytes.
  auto result = std::make_unique<CDV_Image>();
  if (!result->CopyFrom(loaded))
    return false;
  if (!RunFilter(loaded, *result))
    return false;
  auto shown = std::make_unique<CDV_VrimObjectImage>();
  shown->SetFromImage(*result, 2);
  double placed[9];
  PlacedMatrix(*object, placed);
  shown->ApplyMatrix(placed, 0);
  record.m_pImage = std::move(result);
  record.m_pObject = std::move(shown);
  return true;
}

bool CDV_VrimImageFx::Commit(CDV_UndoAction*)
{
  for (auto& input : m_mapInputs)
  {
    CDV_VrimImageFxResult& record = *input.second;
    if (!record.m_pImage || input.first->m_nKind != kVrimKindImage)
      continue;
    auto* image = static_cast<CDV_VrimObjectImage*>(input.first);
    // The undo snapshots name the stored files of the pictures before and after the change:
    // both are kept for the rest of the run, or undo and redo would find them deleted.
    KeepStoredFiles(*image);
    image->SetFromImage(*record.m_pImage, 1);
    KeepStoredFiles(*image);
    // The new frame goes through the transforms of the groups above as well, as a picture read
    // again from its file does: by its own transform alone it would land at the mat's origin.
    CDV_VrimObject::FindTopLevelAncestor(image)->ReapplyTransform(0);
  }
  return true;
}

void CDV_VrimImageFx::DrawResults(CDV_DrawContext* context)
{
  for (auto& input : m_mapInputs)
  {
    if (input.second->m_pObject)
      input.second->m_pObject->Draw(context, 0, nullptr, nullptr);
    else
      input.first->Draw(context, 0, nullptr, nullptr);
  }
}

// ----------------------------------------------------------------------------- effects

namespace {

// The dither method, matrix size and pattern kind of the settings, into the filter.
void PassDitherSettings(CDV_ImageFilterDitherBase& filter,
                        const CDV_VrimImageFxDitherBaseSettings& settings)
{
  filter.SetMethod(int32_t(settings.m_nDitherMethod));
  filter.SetMatrixSize(settings.m_nMatrixSize);
  filter.SetPatternKind(int32_t(settings.m_nPatternKind));
}

}  // namespace

bool CDV_VrimImageFxBlackWhite::RunFilter(const CDV_Image& source, CDV_Image& result)
{
  CDV_ImageFilterBlackWhite filter;
  filter.SetThreshold(m_Settings.m_nThreshold);
  PassDitherSettings(filter, m_Settings);
  return filter.Apply(source, result, nullptr);
}

bool CDV_VrimImageFxGrayscale::RunFilter(const CDV_Image& source, CDV_Image& result)
{
  CDV_ImageFilterGrayscale filter;
  filter.SetMode(int32_t(m_Settings.m_nMode));
  filter.SetLevels(m_Settings.m_nLevels);
  PassDitherSettings(filter, m_Settings);
  return filter.Apply(source, result, nullptr);
}

bool CDV_VrimImageFxHalftone::RunFilter(const CDV_Image& source, CDV_Image& result)
{
  CDV_ImageFilterHalftone filter;
  filter.SetType(int32_t(m_Settings.m_nType));
  filter.SetKernel(int32_t(m_Settings.m_nKernel));
  filter.SetMatrixSize(m_Settings.m_nMatrixSize);
  filter.SetPatternKind(int32_t(m_Settings.m_nPatternKind));
  return filter.Apply(source, result, nullptr);
}

bool CDV_VrimImageFxBrightness::RunFilter(const CDV_Image& source, CDV_Image& result)
{
  CDV_ImageFilterBrightness filter;
  filter.SetBrightness(m_Settings.m_nBrightness);
  filter.SetContrast(m_Settings.m_nContrast);
  return filter.Apply(source, result, nullptr);
}

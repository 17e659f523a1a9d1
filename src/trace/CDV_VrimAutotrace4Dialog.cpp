/*
 * Runs a trace and turns its outcome into a page object. TraceWorkingImage calls the tracer for
 * the mode, styles the shape, places it over the picture and offsets it; AccumulateResult then
 * merges it with earlier traces, and PlaceResult hands the sum to the host. The settings live in
 * the host's options, shared by all steps, while the crop comes from the window or from a
 * preparation not yet taken over. Traced objects are passed as owning raw pointers, so each step
 * either hands its object on or deletes it.
 */
#include "trace/CDV_VrimAutotrace4Dialog.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimObjectUtilsBreakApart.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "trace/internal/CDV_VrimAutotrace4Prepare.h"
#include "trace/CDV_VrimAutotraceHost.h"
#include "image/CDV_TraceOptions.h"
#include "ui/CDV_MessageBox.h"

namespace
{

void CleanSubpaths(CDV_VrimObject* object)
{
  if (CDV_VrimPathList* list = object->GetPathList(0))
    list->RemoveContainedSubpaths();
}

// The object keeps its present name when the string cannot be loaded.
void NameFromString(CDV_VrimObject* object, int stringId)
{
  CDV_String text;
  if (text.LoadString(stringId))
    object->SetName(text.GetBuffer());
}

}  // namespace

// The host must not be null, as its options are read here already; the tracer may be, and tracing
// then yields null.
CDV_VrimAutotrace4Dialog::CDV_VrimAutotrace4Dialog(CDV_VrimAutotraceHost* host, CDV_VrimAutotraceTracer* tracer)
    : m_pHost(host), m_pTracer(tracer), m_pPrepare(std::make_unique<CDV_VrimAutotrace4Prepare>(host->GetTraceOptions()))
{
}

CDV_VrimAutotrace4Dialog::~CDV_VrimAutotrace4Dialog()
{
  // A task started behind the progress overlay has returned before its completion runs, so no
  // worker is left to outlive the window here.
  delete m_pWorkResult;
  delete m_pAccumulated;
  // rmdir removes only an empty folder, so the drawn picture has to go first.
  if (!m_SelectionFolder.empty()) {
    std::remove((m_SelectionFolder + "/" + kDV_TraceSelectionFileName).c_str());
    ::rmdir(m_SelectionFolder.c_str());
  }
}

CDV_TraceOptions& CDV_VrimAutotrace4Dialog::Options() const
{
  return m_pHost->GetTraceOptions();
}

void CDV_VrimAutotrace4Dialog::SetSource(int32_t kind, int64_t width, int64_t height, int64_t resX, int64_t resY)
{
  m_nSourceKind = kind;
  m_nSourceWidth = width;
  m_nSourceHeight = height;
  // A missing resolution counts as 72, which keeps the divisions in PlaceTraced and GroupWithImage
  // away from zero. A picture of 144 dpi gets a ratio of 2.
  m_nResolutionX = resX > 0 ? resX : 72;
  m_nResolutionY = resY > 0 ? resY : 72;
  m_dRatioX = double(m_nResolutionX) / 72.0;
  m_dRatioY = double(m_nResolutionY) / 72.0;
}

bool CDV_VrimAutotrace4Dialog::IsCropping() const
{
  const CDV_TraceCropRect crop = GetCropInForce();
  const int64_t w = crop.right - crop.left;
  const int64_t h = crop.bottom - crop.top;
  int64_t width = m_nSourceWidth, height = m_nSourceHeight;
  // The crop in force then belongs to the prepared source, so it must be measured against that
  // picture's size.
  if (m_bPreparationPending) {
    width = m_pPrepare->m_Source.GetWidth();
    height = m_pPrepare->m_Source.GetHeight();
  }
  // An empty rectangle and one as large as the picture both mean no crop; only the sizes are
  // compared, not the corner.
  return w != 0 && h != 0 && (w != width || h != height);
}

CDV_TraceCropRect CDV_VrimAutotrace4Dialog::GetCropInForce() const
{
  // A preparation the window has not taken over yet (the worker's) may have rebuilt the crop.
  if (m_bPreparationPending)
    return m_pPrepare->m_Crop;
  return CDV_TraceCropRect{m_Edit.m_nCropLeft, m_Edit.m_nCropTop, m_Edit.m_nCropRight, m_Edit.m_nCropBottom};
}

void CDV_VrimAutotrace4Dialog::PlaceTraced(CDV_VrimObject* object, bool cropping, bool colourLayers)
{
  const CDV_TraceOptions& options = Options();
  const CDV_TraceCropRect crop = GetCropInForce();
  const double left = double(crop.left), top = double(crop.top);
  if (options.runFlag) {
    // The preview shows one pixel per document unit.
    if (cropping && (colourLayers || options.traceMode != 4))
      object->Translate(4, left / 96.0, top / 96.0);
    return;
  }
  const double t = options.GetResampleFactor();
  // 4/3 is 96/72, from points to document units. At 144 dpi and a resample factor of 2 the scale
  // is 4/3 / 2 / 2 = 1/3, so 288 working pixels become 96 units, one inch.
  object->Scale(4, (4.0 / 3.0) / m_dRatioX / t, (4.0 / 3.0) / m_dRatioY / t);
  if (m_pTracedImageObject != nullptr) {
    // The traced paths are in the picture's own coordinates: moved by the picture's corner, they
    // lie over the pixels they trace (their box starts where the traced pixels start, not at the
    // picture's corner).
    double x = 0.0, y = 0.0;
    m_pTracedImageObject->GetPosition(&x, &y);
    object->Translate(4, x, y);
  }
  if (cropping) {
    // The corner is divided by the resample factor and then by the resolution: left 300 at factor
    // 2 and 150 dpi moves the object by 1 inch.
    const double l = t != 1.0 ? left / t : left;
    const double tp = t != 1.0 ? top / t : top;
    object->Translate(4, l / double(m_nResolutionX), tp / double(m_nResolutionY));
  }
}

// Null means no object, either because the tracer or image is missing, the mode is unknown, or the
// trace failed; only a failing tracer leaves its code in m_nTraceResult.
CDV_VrimObject* CDV_VrimAutotrace4Dialog::TraceWorkingImage()
{
  CDV_TraceOptions& options = Options();
  const bool cropping = IsCropping();
  m_nTraceResult = 0;
  const CDV_TraceCropRect crop = GetCropInForce();
  // The tracer gets the crop through the options, so it has to be stored before either trace call.
  options.cropLeft = crop.left;
  options.cropTop = crop.top;
  options.cropRight = crop.right;
  options.cropBottom = crop.bottom;
  if (m_pTracer == nullptr || m_pWorkingImage == nullptr)
    return nullptr;
  CDV_VrimObject* result = nullptr;
  const int32_t mode = options.traceMode;
  if (mode == 0 || mode == 2 || mode == 3 || mode == 4) {
    m_nTraceResult = m_pTracer->TraceSingle(*m_pWorkingImage, m_TempSvgPath, options, result);
    if (m_nTraceResult != 0 || result == nullptr) {
      delete result;
      return nullptr;
    }
    CDV_Color colour;
    // A preview run gets just a red outline; a final run is stroked and filled in black, or in the
    // picked colour for mode 2.
    if (options.runFlag) {
      colour.SetStandardColor(kDV_StandardRed);
      result->SetStrokeType(1);
      result->SetStrokeColor(colour);
    } else {
      colour.SetStandardColor(kDV_StandardBlack);
      if (mode == 2)
        colour.SetFromRgbValue(static_cast<uint32_t>(options.pickedColour));
      result->SetStrokeColor(colour);
      result->SetFillColor(colour);
      result->SetStrokeType(1);
      result->SetFillType(1);
    }
    if (options.extraFlag2)
      CleanSubpaths(result);
    if (options.extraFlag3) {
      // The shape needs a parent before it is broken apart. From here on the folder is the result,
      // and the old shape pointer is not used again.
      auto* folder = new CDV_VrimObjectGroupFolder();
      folder->AddChild(result);
      CDV_VrimObjectUtilsBreakApart breaker;
      breaker.AddInput(result, 0);
      breaker.BreakApart(1);
      result = folder;
    }
    // Placing comes before the offset because the offset distance is in document units; scaling
    // afterwards would change it.
    PlaceTraced(result, cropping, false);
    return OffsetResult(result);
  }
  if (mode == 1) {
    m_nTraceResult = m_pTracer->TraceLayers(*m_pWorkingImage, m_TempSvgPath, options, result);
    if (m_nTraceResult != 0 || result == nullptr) {
      delete result;
      return nullptr;
    }
    // The layers keep the colours the tracer gave them, and skip the clean-up, break-apart and
    // offset steps.
    PlaceTraced(result, cropping, true);
    return result;
  }
  return nullptr;
}

void CDV_VrimAutotrace4Dialog::MakeOffsetParams(PathOffsetParams& params) const
{
  const CDV_TraceOptions& options = Options();
  InitPathOffsetParams(params);
  params.m_nCornerStyle = options.auxMode == 3 ? 0 : options.auxMode == 2 ? 1 : 2;
  params.m_dMiterLimit = std::max(0.0, options.auxValue);
  // The distance is entered in inches: 0.25 becomes 24 units, or -24 with auxFlag set.
  params.m_dDistance = options.auxDistance * 96.0;
  if (options.auxFlag)
    params.m_dDistance = -params.m_dDistance;
  params.m_bSmooth = 1;
}

// The caller must go on with the returned pointer only, since the given object is deleted once an
// offset was made. If the utility makes nothing, the unchanged object comes back.
CDV_VrimObject* CDV_VrimAutotrace4Dialog::OffsetResult(CDV_VrimObject* object)
{
  const CDV_TraceOptions& options = Options();
  if (options.auxMode == 0 || object == nullptr)
    return object;
  PathOffsetParams params;
  MakeOffsetParams(params);
  CDV_VrimObjectUtilsOffset offset;
  offset.AddInput(object, 0);
  CDV_VrimObject* made = offset.OffsetObject(params);
  if (made == nullptr)
    return object;
  if (options.extraFlag2)
    CleanSubpaths(made);
  delete object;
  return made;
}

void CDV_VrimAutotrace4Dialog::ShowTraceMessage(int titleId, int textId)
{
  ShowMessageBoxId(nullptr, titleId, textId);
}

CDV_VrimObject* CDV_VrimAutotrace4Dialog::LoadSourceImageObject(bool cropping)
{
  auto* image = new CDV_VrimObjectImage();
  const int64_t crop[4] = {m_Edit.m_nCropLeft, m_Edit.m_nCropTop, m_Edit.m_nCropRight, m_Edit.m_nCropBottom};
  if (!image->LoadFromFile(m_SourcePath, cropping ? crop : nullptr)) {
    delete image;
    return nullptr;
  }
  return image;
}

// On null the traced object is untouched and still the caller's to delete; on success the group
// holds it.
CDV_VrimObject* CDV_VrimAutotrace4Dialog::GroupWithImage(CDV_VrimObject* object, bool cropping)
{
  CDV_VrimObject* image = LoadSourceImageObject(cropping);
  if (image == nullptr)
    return nullptr;
  if (m_pTracedImageObject != nullptr) {
    double x = 0.0, y = 0.0;
    m_pTracedImageObject->GetPosition(&x, &y);
    image->SetPosition(x, y);
  }
  if (cropping)
    image->Translate(4, double(m_Edit.m_nCropLeft) / double(m_nResolutionX),
                     double(m_Edit.m_nCropTop) / double(m_nResolutionY));
  auto* group = new CDV_VrimObjectGroup();
  NameFromString(image, kDV_StringIdTraceImageLayer);
  group->AddChild(image);
  NameFromString(object, kDV_StringIdTraceShapeLayer);
  group->AddChild(object);
  group->SetName(object->m_strSourceName.GetBuffer());
  object->SetFillType(0);
  // The outline around a printed picture is its print-and-cut cut line.
  object->SetCutDrawType(kVrimTraceCutAroundImage);
  return group;
}

// Takes ownership on every path: the object is either stored or deleted, so the caller must not
// use it after a false return. The trace count is only read here; whoever runs the traces has to
// raise it.
bool CDV_VrimAutotrace4Dialog::AccumulateResult(CDV_VrimObject* object)
{
  if (object == nullptr) {
    ShowTraceMessage(kDV_StringIdTraceTitle, kDV_StringIdTraceNothing);
    return false;
  }
  const CDV_TraceOptions& options = Options();
  const bool cropping = IsCropping();
  if (m_nTraceCount < 1) {
    if (options.groupWithSource) {
      CDV_VrimObject* group = GroupWithImage(object, cropping);
      if (group == nullptr) {
        delete object;
        return false;
      }
      // An uncropped group stands in for the traced image object, so it takes over that object's
      // exact size and position.
      if (!cropping && m_pTracedImageObject != nullptr) {
        double w = 0.0, h = 0.0, x = 0.0, y = 0.0;
        m_pTracedImageObject->GetSize(&w, &h);
        m_pTracedImageObject->GetPosition(&x, &y);
        group->SetSize(w, h);
        group->SetPosition(x, y);
      }
      delete m_pAccumulated;
      m_pAccumulated = group;
    } else {
      // Already over the picture's traced pixels (PlaceTraced).
      delete m_pAccumulated;
      m_pAccumulated = object;
    }
    return true;
  }
  // A second trace needs a container, so a lone first shape is wrapped in a group and becomes its
  // first child.
  if (m_pAccumulated == nullptr || !m_pAccumulated->IsContainerKind()) {
    auto* group = new CDV_VrimObjectGroup();
    if (m_pAccumulated != nullptr)
      group->AddChild(m_pAccumulated);
    m_pAccumulated = group;
  }
  CDV_VrimObject* added = object;
  if (cropping && options.groupWithSource) {
    if (m_nTraceCount == 1 && m_pAccumulated->GetChildCount() > 0) {
      // Each trace keeps its own group: the first one's children move into an inner group.
      auto* inner = new CDV_VrimObjectGroup();
      // Each removal shifts the rest down, so child 0 is taken until none is left.
      while (m_pAccumulated->GetChildCount() > 0) {
        CDV_VrimObject* child = m_pAccumulated->GetChild(0);
        m_pAccumulated->RemoveChild(child, false, nullptr);
        inner->AddChild(child);
      }
      m_pAccumulated->AddChild(inner);
    }
    added = GroupWithImage(object, cropping);
    if (added == nullptr) {
      delete object;
      return false;
    }
  }
  m_pAccumulated->AddChild(added);
  return true;
}

bool CDV_VrimAutotrace4Dialog::PlaceResult()
{
  if (m_pAccumulated == nullptr)
    return false;
  CDV_VrimObject* result = m_pAccumulated;
  // Cleared before the hand-over, so that the destructor does not delete an object now on the
  // page; a second call returns false.
  m_pAccumulated = nullptr;
  const std::string name = m_SourcePath.GetFileName();
  result->SetSourceName(name.c_str());
  result->SetName(name.c_str());
  if (m_bSourceIsBackground)
    result->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, kVrimTraceBackgroundMark);
  const CDV_TraceOptions& options = Options();
  // A mode 0 trace grouped with a picture of source kind 1 gives 0x50 | 0x02 = 0x52; colour layers
  // without the picture give 0x10.
  uint32_t flags = (options.groupWithSource && m_nSourceKind == 1) ? kVrimTracePlaceWithImage : kVrimTracePlaceDefault;
  if (options.traceMode != 1)
    flags |= kVrimTracePlaceSelect;
  m_pHost->AddObjectToPage(result, flags);
  return true;
}

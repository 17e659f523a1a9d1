#include "import/CDV_VrimObjectImporterPngCut.h"

#include <memory>
#include <mutex>
#include <string>

#include "document/CDV_ImportPictureFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Color.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_TraceOptions.h"

namespace {

std::mutex g_TracerMutex;

FDV_ImportBitmapTracer& TracerSlot()
{
  static FDV_ImportBitmapTracer tracer;
  return tracer;
}

// Packed black with full alpha.
constexpr uint32_t kBlack = 0xFF000000u;

}  // namespace

void SetImportBitmapTracer(FDV_ImportBitmapTracer tracer)
{
  std::lock_guard<std::mutex> lock(g_TracerMutex);
  TracerSlot() = std::move(tracer);
}

const FDV_ImportBitmapTracer& GetImportBitmapTracer()
{
  std::lock_guard<std::mutex> lock(g_TracerMutex);
  return TracerSlot();
}

bool MakePngCutTraceBitmap(const CDV_Image& picture, CDV_Image& grey)
{
  const uint16_t bits = picture.GetBitsPerPixel();
  if (!picture.GetPixels() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0 || (bits != 24 && bits != 32))
    return false;
  if (bits == 32) {
    // Opaque parts black, transparent parts white; 255 is passed as the limit, so nothing clamps.
    picture.AlphaToGrey(24, grey, nullptr, 255);
    return grey.GetPixels() != nullptr;
  }
  if (!grey.Create(picture.GetWidth(), picture.GetHeight(), 24, nullptr, false))
    return false;
  const int64_t count = picture.GetWidth() * picture.GetHeight();
  const uint8_t* in = picture.GetPixels();
  uint8_t* out = grey.GetPixels();
  for (int64_t i = 0; i < count; ++i, in += 3, out += 3) {
    const int value = (299 * in[0] + 587 * in[1] + 114 * in[2] + 500) / 1000;
    out[0] = out[1] = out[2] = static_cast<uint8_t>(value);
  }
  return true;
}

CDV_VrimObjectImporterPngCut::CDV_VrimObjectImporterPngCut() = default;

CDV_VrimObjectImporterPngCut::~CDV_VrimObjectImporterPngCut() = default;

CDV_VrimObject* CDV_VrimObjectImporterPngCut::ImportFile(const CDV_Path& path, uint64_t flags)
{
  m_nImportFlags = flags;
  SetSourcePath(path);
  const FDV_ImportBitmapTracer tracer = GetImportBitmapTracer();
  if (!tracer)
    return nullptr;

  // The picture's stored copies and the trace go to this import's own folder.
  CDV_ImportPictureFolder folder;
  if (!folder.IsValid())
    return nullptr;

  auto image = std::make_unique<CDV_VrimObjectImage>();
  if (!image->LoadFromFile(path, nullptr))
    return nullptr;

  // A picture without an alpha channel keeps its own depth here; the image object's stored copy
  // always carries one.
  CDV_ImagePng source;
  CDV_Image picture;
  if (source.LoadFile(path) && source.GetBitsPerPixel() == 24) {
    if (!picture.CopyFrom(source))
      return nullptr;
  }
  else if (!image->LoadImageFile(picture))
    return nullptr;
  // A black-and-white picture of one bit a pixel is its own grey picture: the tracer reads its
  // bits.
  CDV_Image grey;
  const CDV_Image* bitmap = &picture;
  if (!picture.GetBitPlane() || picture.GetBitsPerPixel() != 24)
  {
    if (!MakePngCutTraceBitmap(picture, grey))
      return nullptr;
    bitmap = &grey;
  }

  const CDV_TraceOptions options;
  const CDV_Path svgPath(folder.GetPath() + "/" + kDV_PngCutTraceFile);
  if (tracer(*bitmap, svgPath, options) != 0)
    return nullptr;

  std::unique_ptr<CDV_VrimObject> traced(
      RunObjectImporter("svg", svgPath, 8, 0, m_nError));
  if (!traced)
    return nullptr;

  CDV_Color black;
  black.SetFromRgbValue(kBlack);
  const std::string name = image->m_strName.GetBuffer();
  if (!(flags & kDV_PngCutPrintAndCut)) {
    traced->SetFillType(1);
    traced->SetStrokeType(1);
    traced->SetFillColor(black);
    traced->SetStrokeColor(black);
    traced->SetName(name.c_str());
    traced->m_pathSource = path;
    return traced.release();
  }
  traced->SetFillType(0);
  traced->SetStrokeType(0);
  traced->SetStrokeColor(black);
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  CDV_VrimObjectImage* print = image.get();
  CDV_VrimObject* cut = traced.get();
  if (!group->AddChild(image.get()))
    return nullptr;
  image.release();
  if (!group->AddChild(traced.get()))
    return nullptr;
  traced.release();
  group->SetName(name.c_str());
  cut->SetName("Cut");
  print->SetName("Print");
  group->m_pathSource = path;
  return group.release();
}

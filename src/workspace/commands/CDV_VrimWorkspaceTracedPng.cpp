// PNG import with a cut line: the picture's opaque parts are traced into a cut outline that lies
// over the picture. The picture prints, the outline cuts. Everything happens in memory: no
// temporary file is written on the way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "trace/CDV_TraceEffectsHooks.h"
#include "image/CDV_Image.h"
#include "import/CDV_VrimImportFailure.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr int kFailureTitle = 10000;
constexpr int kFailureText = 3096;
// Above this a pixel's transparency counts as background.
constexpr int kClearLimit = 120;
// The cut actions of the two parts.
constexpr int kCutActionCut = 3;
constexpr int kCutActionPrint = 4;
// Placed at the placement point, as an import.
constexpr int64_t kTracedPngPlacement = 80;

// The picture's transparency as an 8-bit mask: 255 - alpha, and anything above the limit white.
std::vector<uint8_t> TransparencyMask(const CDV_Image& picture)
{
  const int64_t width = picture.GetWidth(), height = picture.GetHeight();
  std::vector<uint8_t> mask(static_cast<size_t>(width * height));
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
    {
      const int value = 255 - picture.GetAlphaAt(x, y);
      mask[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>(value > kClearLimit ? 255 : value);
    }
  return mask;
}

// The outline of the picture's opaque parts in its pixels (y down); null when nothing traces.
CDV_VrimObject* TraceOpaqueOutline(const CDV_Image& picture)
{
  const int64_t width = picture.GetWidth(), height = picture.GetHeight();
  if (picture.IsEmpty() || width <= 0 || height <= 0 || picture.GetBitsPerPixel() != 32)
    return nullptr;
  std::vector<uint8_t> mask = TransparencyMask(picture);
  CDV_Image grey;
  if (!grey.Create(width, height, 8, mask.data(), true))
    return nullptr;
  return TraceBitmapForEffects(grey, CDV_VrimBitmapTraceParams());
}

}  // namespace

bool CDV_VrimWorkspaceUI::ImportTracedPng(const CDV_Path& path, bool withImage)
{
  auto image = std::make_unique<CDV_VrimObjectImage>();
  CDV_Image picture;
  if (!image->LoadFromFile(path, nullptr) || !image->DecodeFile(path, picture, nullptr, false))
  {
    // The message names the file and why it did not load (a picture larger than the program
    // opens, a damaged file).
    const std::string text = DescribeImportFailure(path, "*.png", 0);
    ShowMessageBox(GetOwner(), CDV_String(kFailureTitle).GetBuffer(), "%s", text.c_str());
    return false;
  }
  std::unique_ptr<CDV_VrimObject> traced(TraceOpaqueOutline(picture));
  if (!traced)
  {
    ShowMessageBoxId(GetOwner(), kFailureTitle, kFailureText);
    return false;
  }
  // From the picture's pixels onto the image's frame.
  image->RecomputeBoundsFromPaths();
  const CDV_Box2d frame = image->GetBounds();
  const double sx = (frame.maxX - frame.minX) / static_cast<double>(picture.GetWidth());
  const double sy = (frame.maxY - frame.minY) / static_cast<double>(picture.GetHeight());
  traced->Scale(4, sx, sy);
  traced->Translate(4, frame.minX / g_dUnitsPerInch, frame.minY / g_dUnitsPerInch);
  traced->RecomputeBoundsFromPaths();

  CDV_VrimObject* placed = nullptr;
  if (withImage)
  {
    auto group = std::make_unique<CDV_VrimObjectGroup>();
    group->SetName(image->m_strName.GetBuffer() != nullptr ? image->m_strName.GetBuffer() : "");
    traced->SetName("Cut");
    traced->SetCutDrawType(kCutActionCut);
    // The cut line is a line only: a fill would cover the picture it lies over.
    traced->SetFillType(0);
    image->SetName("Print");
    image->SetCutDrawType(kCutActionPrint);
    group->AddChild(image.release());
    group->AddChild(traced.release());
    group->RecomputeBoundsFromPaths();
    placed = group.release();
  }
  else
  {
    traced->SetName(path.GetFileName(kDV_FileNameNoExtension).c_str());
    placed = traced.release();
  }
  if (!PlaceImportedGroup(placed, kTracedPngPlacement))
  {
    delete placed;
    ShowMessageBoxId(GetOwner(), kFailureTitle, kFailureText);
    return false;
  }
  OnObjectsPlaced(placed, 0);
  return true;
}

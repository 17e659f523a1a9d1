// Shared pieces of the mat view tests: a fake owner and native peer, a document with one page,
// saved and restored settings, pixel probes and an object that records its draw calls.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/SelectionTestSupport.h"
#include "support/FakeEditingHost.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/mat/CDV_VrimControlMat.h"

namespace mattest {

class FakePeer : public CDV_VrimMatViewPeer
{
public:
  int64_t m_nWidth = 800, m_nHeight = 600;
  int m_nRedraws = 0;
  std::vector<DV_RECT> m_vRects;
  int32_t m_nCursor = -1;
  int m_nCaretTimer = 0;
  void Redraw() override { ++m_nRedraws; }
  void RedrawRect(const DV_RECT& rect) override { m_vRects.push_back(rect); }
  void SetCursorKind(int32_t kind, int64_t, int64_t) override { m_nCursor = kind; }
  void ShowTextCursor(bool show) override { m_nCaretTimer += show ? 1 : -1; }
  void GetClientSize(int64_t& width, int64_t& height) override { width = m_nWidth, height = m_nHeight; }
};

// The shared editing fake (the document in m_pDocument) with the mat owner's extras.
class FakeOwner : public vrimtest::FakeEditingHost, public CDV_VrimMatOwner
{
public:
  int64_t m_nScrollX = 0, m_nScrollY = 0;
  std::vector<std::string> m_vOpened;
  std::vector<std::string> m_vStatus;
  std::vector<int32_t> m_vSelected;
  int m_nZoomIn = 0, m_nZoomOut = 0;
  // Places as the mat owner does (one undo step, selected); the flags are recorded.
  bool AddObjectToPage(CDV_VrimObject* object, uint32_t flags) override
  {
    m_placedFlags.push_back(flags);
    return CDV_VrimMatOwner::AddObjectToPage(object, flags);
  }
  void GetMatScrollPosition(int64_t& x, int64_t& y) override { x = m_nScrollX, y = m_nScrollY; }
  void ScrollMatTo(int64_t x, int64_t y) override { m_nScrollX = x < 0 ? 0 : x, m_nScrollY = y < 0 ? 0 : y; }
  void OpenDroppedFile(const std::string& path) override { m_vOpened.push_back(path); }
  void SetStatusText(const std::string& text) override { m_vStatus.push_back(text); }
  void SetStatusFormat(const std::string& text) override { m_vFormatStatus.push_back(text); }
  std::vector<std::string> m_vFormatStatus;
  void RefreshPosSizeSection() override { ++m_nPosSizeRefreshes; }
  int m_nPosSizeRefreshes = 0;
  void SelectTool(int32_t kind, int64_t) override { m_vSelected.push_back(kind); }
  void OnZoomIn() override { ++m_nZoomIn; }
  void OnZoomOut() override { ++m_nZoomOut; }
};

// Saves the named settings and puts them back at the end.
class ScopedSettings
{
public:
  explicit ScopedSettings(std::vector<std::string> keys) : m_keys(std::move(keys))
  {
    for (const std::string& key : m_keys) {
      m_had[key] = ApplicationSettings().HasKey(key.c_str());
      m_values[key] = ApplicationSettings().GetDouble(key.c_str());
      m_bools[key] = ApplicationSettings().GetBool(key.c_str());
      m_kinds[key] = ApplicationSettings().GetKind(key.c_str());
    }
  }
  ~ScopedSettings()
  {
    for (const std::string& key : m_keys) {
      if (m_kinds[key] == EDV_SettingKind::Bool)
        ApplicationSettings().SetBool(key.c_str(), m_bools[key]);
      else
        ApplicationSettings().SetDouble(key.c_str(), m_values[key]);
    }
  }

private:
  std::vector<std::string> m_keys;
  std::map<std::string, bool> m_had, m_bools;
  std::map<std::string, double> m_values;
  std::map<std::string, EDV_SettingKind> m_kinds;
};

using ScopedSelection = vrimseltest::ScopedSelectionHooks;

// #RRGGBB of a buffer pixel (client pixels at ratio 1).
inline uint32_t Pixel(CDV_DrawContext& context, int64_t x, int64_t y)
{
  context.Flush();
  DV_SURFACEPIXELS pixels;
  if (!context.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
    return 0xFFFFFFFFu;
  const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[0]);
}

// An object that records the flags of its draw calls.
class RecordingObject : public CDV_VrimObject
{
public:
  explicit RecordingObject(std::vector<uint32_t>* log, int action = 0) : m_pLog(log) { m_nCutDrawType = action; }
  int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color*, const CDV_Color*) override
  {
    m_pLog->push_back(flags);
    if (ctx)
      m_nSaveDepthSeen = ctx->GetSaveDepth();
    return 0;
  }
  std::vector<uint32_t>* m_pLog;
  int64_t m_nSaveDepthSeen = 0;
};

// A mat view with a fake owner and peer over a document of one page.
struct MatFixture
{
  ScopedSelection selection;
  FakeOwner owner;
  FakePeer peer;
  std::unique_ptr<CDV_VrimDocument> document;
  std::unique_ptr<CDV_VrimControlMat> view;

  explicit MatFixture(bool withDocument = true, double matW = 12, double matH = 12)
  {
    if (withDocument) {
      document = std::make_unique<CDV_VrimDocument>(nullptr);
      document->AddPage(new CDV_VrimPage(document.get()));
      owner.m_pDocument = document.get();
    }
    view = std::make_unique<CDV_VrimControlMat>(&owner);
    view->SetPeer(&peer);
    view->SetMatSize(0, matW, matH);
  }
};

// A fitted view at zoom 1 with the mat's top-left corner next to the rulers.
inline void ShowAtZoomOne(MatFixture& f, int32_t brand, bool horizontal = false)
{
  if (horizontal)
    f.document->m_nOrientation = kVrimOrientationHorizontal;
  SDV_MatCutterInfo info;
  info.brand = brand;
  f.view->SetCutterInfo(info);
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
}

// A rectangle of content pixels as view pixels.
inline DV_RECT ToView(MatFixture& f, const DV_RECT& content)
{
  int64_t sx = 0, sy = 0;
  f.view->GetScroll(sx, sy);
  return DV_RECT{content.left - sx, content.top - sy, content.right - sx, content.bottom - sy};
}

// A pixel of a brand mat: the mat of the logo number shown at zoom 1 (a 12 x 12 mat, vertical or
// horizontal) in the 800 x 600 view, the place in the mat layer (view pixels) and its #RRGGBB.
struct MatPixel
{
  int32_t matLogo;
  bool horizontal;
  int64_t x, y;
  uint32_t colour;
};

inline void ExpectMatPixels(const std::vector<MatPixel>& pixels)
{
  for (const MatPixel& p : pixels)
  {
    MatFixture f;
    ShowAtZoomOne(f, p.matLogo, p.horizontal);
    EXPECT_EQ(Pixel(f.view->GetBuffer(kDV_MatBufferMat), p.x, p.y), p.colour)
        << "mat " << p.matLogo << (p.horizontal ? " horizontal" : " vertical") << " at " << p.x << ", " << p.y << ": "
        << std::hex << Pixel(f.view->GetBuffer(kDV_MatBufferMat), p.x, p.y);
  }
}

// The mat layer's bytes (rows of 4-byte pixels without the stride's padding) of the mat of the
// logo number at zoom 1 (a 12 x 12 mat, vertical or horizontal) in the 800 x 600 view, with the
// cutter of `family` and `subModel` chosen when `family` is not negative.
inline std::vector<uint8_t> MatLayerBytes(int32_t matLogo, bool horizontal, int32_t family = -1, int32_t subModel = 0)
{
  MatFixture f;
  if (horizontal)
    f.document->m_nOrientation = kVrimOrientationHorizontal;
  SDV_MatCutterInfo info;
  info.brand = matLogo;
  if (family >= 0)
    info.family = family, info.subModel = subModel, info.hasCutter = true;
  f.view->SetCutterInfo(info);
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
  CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
  mat.Flush();
  DV_SURFACEPIXELS pixels;
  std::vector<uint8_t> bytes;
  if (!mat.GetSurfacePixels(pixels))
    return bytes;
  for (int64_t y = 0; y < pixels.height; ++y)
    bytes.insert(bytes.end(), pixels.data + y * pixels.stride, pixels.data + y * pixels.stride + pixels.width * 4);
  return bytes;
}

// The 64-bit FNV-1a digest of bytes, to pin a whole picture in a test.
inline uint64_t Fnv1a64(const std::vector<uint8_t>& bytes)
{
  uint64_t hash = 0xCBF29CE484222325ull;
  for (uint8_t byte : bytes)
    hash = (hash ^ byte) * 0x100000001B3ull;
  return hash;
}

// A whole picture of a brand mat: the logo number, the lie, the cutter chosen (family -1: none)
// and the digest of the mat layer's bytes.
struct MatPicture
{
  int32_t matLogo;
  bool horizontal;
  int32_t family;
  int32_t subModel;
  uint64_t digest;
};

inline void ExpectMatPictures(const std::vector<MatPicture>& pictures)
{
  for (const MatPicture& p : pictures)
  {
    const std::vector<uint8_t> bytes = MatLayerBytes(p.matLogo, p.horizontal, p.family, p.subModel);
    ASSERT_EQ(bytes.size(), 800u * 600u * 4u);
    EXPECT_EQ(Fnv1a64(bytes), p.digest) << "mat " << p.matLogo << (p.horizontal ? " horizontal" : " vertical")
                                        << " under family " << p.family << " sub-model " << p.subModel;
  }
}

}  // namespace mattest

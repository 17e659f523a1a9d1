// The preview of the cut-order window: the current job's objects in outline, and the entries of
// the cut order drawn over them one by one, each by its preview state (travel line and colour).
//
// It draws into a working bitmap of the control's size; the background bitmap keeps the
// objects alone so that an entry can be shown over a clean picture. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimCutObjectSorter;
class CDV_VrimCutObjectSorterEntry;
class CDV_VrimCutPathSorterDialog;
class CDV_VrimObject;

// Drawing colours of the preview states (0x00BBGGRR).
constexpr uint32_t kVrimCutOrderLightGreen = 0x88FF88;  // 136, 255, 136
constexpr uint32_t kVrimCutOrderGreen = 0x00FF00;
constexpr uint32_t kVrimCutOrderRed = 0x0000FF;
constexpr uint32_t kVrimCutOrderBlack = 0x000000;

class CDV_VrimControlCutPathSorterPreview : public CDV_Control
{
public:
  explicit CDV_VrimControlCutPathSorterPreview(CDV_VrimCutPathSorterDialog* dialog);
  ~CDV_VrimControlCutPathSorterPreview() override;

  void WrapNative(CDV_NativeView view) override;
  // Both bitmaps take the control's size; the working one is filled white.
  bool OnInit() override;
  // Remakes the bitmaps when the control grew, then copies the working bitmap into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // Shows the sorter's objects (not owned; null for none) over a fresh background.
  virtual void SetSorter(CDV_VrimCutObjectSorter* sorter);
  // Draws the objects in outline into the working bitmap and keeps a copy as the background.
  virtual void DrawBackground();
  // With `reset` the background replaces the working picture first; then the entry is drawn
  // by its preview state.
  void ShowEntry(CDV_VrimCutObjectSorterEntry* entry, bool reset);
  // The working picture becomes the background alone.
  void ShowBackground();

  // The size used while the control has no view (tests draw without a window).
  void SetDetachedSize(int64_t width, int64_t height);
  // Where a point in design units lands in the preview.
  void ToPreview(double x, double y, double& px, double& py) const;
  CDV_DrawContext& GetWorkingContext() { return m_Work; }
  CDV_DrawContext& GetBackgroundContext() { return m_Background; }
  CDV_VrimCutObjectSorter* GetSorter() const { return m_pSorter; }

private:
  void GetSize(int64_t& width, int64_t& height);
  // Remakes the bitmaps when the size grew; whether it did.
  bool Fit();
  // Fit, and a fresh background when the size changed.
  void Prepare();
  void ComputeFrame();
  void DrawEntry(CDV_VrimCutObjectSorterEntry* entry);

  CDV_VrimCutPathSorterDialog* m_pDialog;  // not owned
  CDV_VrimCutObjectSorter* m_pSorter = nullptr;  // not owned
  std::vector<CDV_VrimObject*> m_vObjects;  // the drawer's objects, not owned
  CDV_DrawContext m_Work;
  CDV_DrawContext m_Background;
  int64_t m_nDrawnWidth = 0;
  int64_t m_nDrawnHeight = 0;
  int64_t m_nDetachedWidth = 0;
  int64_t m_nDetachedHeight = 0;
  // The fit of the objects' box into the target rectangle.
  double m_dScale = 1.0;
  double m_dOffsetX = 0.0;
  double m_dOffsetY = 0.0;
};

// The preview of a cut: the mat as the cutter will see it, inside a drawing of the machine.
//
// The preview data record says what to show (the objects, the cut mode, the job list and the
// device of the run); the hosting window fills it and calls Update. The preview draws into an
// off-screen bitmap the size of its scroll view's visible area: grey background, the machine's
// lower pieces, the white mat, the objects (moved to the origin corner when the cutter cuts from
// its origin, mirrored, repeated by the copies grid), the machine's upper pieces, the feed
// arrows and the rulers. In target mode it shows the blade position instead of the objects and
// reports clicks as mat points. Dragging pans the view once the pointer has moved more than 5
// pixels. Pixels at zoom 1 are 96 per inch of mat. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "cutjob/runner/CDV_VrimCutModeTarget.h"
#include "document/CDV_VrimControlObjectPreviewScrollable.h"
#include "foundation/TDV_Event.h"
#include "geometry/CDV_Point.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimControlCutPreview_Cutter;
class CDV_VrimCutJobList;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;

class CDV_VrimControlCutPreviewData : public CDV_VrimCutModeTarget
{
public:
  CDV_VrimControlCutPreviewData();
  CDV_VrimControlCutPreviewData(CDV_VrimCutJobList* jobs, CDV_VrimDevice* device);
  ~CDV_VrimControlCutPreviewData() override;

  void SetPreviewCutMode(int64_t mode) override { m_nCutMode = mode; }

  // Appends a non-null object; false for null.
  virtual bool AddObject(CDV_VrimObject* object);
  // Appends all; true when the list was not empty.
  virtual bool AddObjects(const std::vector<CDV_VrimObject*>& objects);
  virtual void ClearObjects() { m_vObjects.clear(); }
  // The union of the objects' bounds in inches (only the selected ones while the cut is of the
  // selection); false for an empty set.
  virtual bool GetBounds(DV_REALRECT& bounds);
  virtual const std::vector<CDV_VrimObject*>& GetObjects() const { return m_vObjects; }
  virtual int64_t GetCutMode() const { return m_nCutMode; }
  virtual void SetCutMode(int64_t mode) { m_nCutMode = mode; }
  virtual void SetCutSelected(bool on) { m_bSelectionOnly = on; }
  virtual bool GetCutSelected() const { return m_bSelectionOnly; }
  virtual void SetMirrorH(bool on) { m_bMirrorH = on; }
  virtual bool GetMirrorH() const { return m_bMirrorH; }
  virtual void SetMirrorV(bool on) { m_bMirrorV = on; }
  virtual bool GetMirrorV() const { return m_bMirrorV; }
  // Drops the objects of cut action 1.
  virtual void RemoveCutActionOne();
  // Drops the objects of cut actions 0, 2, 3 and 5.
  virtual void KeepDrawableActions();
  // Drops the objects of another tool.
  virtual void KeepObjectsOfTool(int64_t tool);
  virtual void SetJobList(CDV_VrimCutJobList* jobs) { m_pJobs = jobs; }
  virtual CDV_VrimCutJobList* GetJobList() const { return m_pJobs; }
  virtual void SetDevice(CDV_VrimDevice* device) { m_pDevice = device; }
  virtual CDV_VrimDevice* GetDevice() const { return m_pDevice; }

  // Refills the object list from the job list's collected objects; while the job list cuts the
  // page by tiles, with the parts of the design that the tile jobs cut, which it then keeps.
  void ReloadObjects(CDV_VrimPage* page = nullptr);
  // The names the cut window uses for the filters above.
  void KeepTool(int64_t tool) { KeepObjectsOfTool(tool); }
  void DropCutActions(std::initializer_list<int32_t> actions);

  bool m_bSelectionOnly = false;
  bool m_bMirrorH = false;
  bool m_bMirrorV = false;
  int64_t m_nCutMode = 0;

private:
  CDV_VrimCutJobList* m_pJobs = nullptr;  // not owned
  CDV_VrimDevice* m_pDevice = nullptr;    // not owned
  std::vector<CDV_VrimObject*> m_vObjects;  // not owned
  std::vector<std::unique_ptr<CDV_VrimObject>> m_vTileParts;
};

// Zoom modes of SetZoom and ComputeZoom: the width, in and out modes are the object previews' own
// (kVrimPreviewZoomWidth, kVrimPreviewZoomIn, kVrimPreviewZoomOut); the cut preview adds these.
enum : int64_t
{
  kVrimPreviewZoomDesign = 1,
  kVrimPreviewZoomMat = 2,
  kVrimPreviewZoomMachine = 5,
};

// The preview's pixels per inch of mat at zoom 1.
inline constexpr double kVrimPreviewResolution = 96.0;

class CDV_VrimControlCutPreviewScrollView : public CDV_ControlScrollView
{
};

class CDV_VrimControlCutPreview : public CDV_ControlScrollViewContent
{
public:
  explicit CDV_VrimControlCutPreview(CDV_VrimDocument* document);
  ~CDV_VrimControlCutPreview() override;

  // ---- the toolkit's operations
  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  void GetClientRect(DV_RECT& rect) override;
  void GetContentSize(int64_t& width, int64_t& height) override;
  void ScrollTo(int64_t x, int64_t y) override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  // Renders; then asks for a redraw when `redraw` is set.
  void Refresh(bool redraw) override;
  void OnViewResized() override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { OnMouseUp(x, y, flags); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { OnMouseDragged(x, y, flags); }

  // ---- the preview's own
  virtual bool Layout();
  virtual int64_t BlitToContext();
  virtual int64_t OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  virtual int64_t OnMouseUp(int64_t x, int64_t y, uint64_t flags);
  virtual int64_t OnMouseDragged(int64_t x, int64_t y, uint64_t flags);
  // 0 normal (dragging pans), 1 target (clicks are reported).
  virtual void SetMode(int32_t mode) { m_nMode = mode; }
  virtual int32_t GetMode() const { return m_nMode; }
  // Stores the record (not owned); renders when `render` is set.
  virtual void SetPreviewData(CDV_VrimControlCutPreviewData* data, bool render);
  // The frame, origin corner and feed side of the current cutter's family.
  virtual void SetupForCutter();
  virtual int64_t GetCountAfter(int64_t index);
  virtual void DrawRulers(CDV_DrawContext& context, const DV_RECT& rect);
  virtual void DrawMatOverlay(CDV_DrawContext& context, const DV_RECT& mat) { (void)context, (void)mat; }
  virtual void DrawFeedArrowsFar(CDV_DrawContext& context);
  virtual void DrawFeedArrowsNear(CDV_DrawContext& context);
  virtual void ComputeLayout(DV_RECT& layout, double a, double b);
  virtual void DrawMat(CDV_DrawContext& context);
  virtual void DrawObjects(CDV_DrawContext& context, const std::vector<CDV_VrimObject*>& objects);
  virtual void DrawMachineOverlay(CDV_DrawContext& context);
  virtual bool ResizeBitmap(int64_t width, int64_t height);
  // Draws the whole picture into the bitmap (flag 2: keep the zoom when the size changed).
  virtual void Render(uint64_t flags);
  virtual void RequestRedraw();
  virtual void OnMatSizeKnown(double a, double b) { (void)a, (void)b; }
  virtual uint32_t GetObjectDrawFlags() { return 0x5807; }

  // Zoom mode 3 in by the step, 4 out by the step (not below 0.1), others by ComputeZoom.
  void SetZoom(int64_t mode, double step);
  // The zoom of a fit mode, with the scroll position it wants.
  double ComputeZoom(int64_t mode, int64_t& scrollX, int64_t& scrollY);
  // A point of the view (visible-area pixels) as a mat point in inches.
  void ViewToMat(int64_t x, int64_t y, double& matX, double& matY);
  // Bit 2 resizes the bitmap, bit 4 fits the mat, bit 8 skips the redraw.
  void Update(uint64_t flags);

  TDV_Event<CDV_Point>& GetClickEvent() { return m_ClickEvent; }
  CDV_DrawContext& GetBitmap() { return m_Bitmap; }
  CDV_VrimControlCutPreview_Cutter* GetMachineFrame() const { return m_pFrame.get(); }
  CDV_VrimControlCutPreviewData* GetPreviewData() const { return m_pData; }
  double GetZoom() const { return m_dZoom; }
  int32_t GetOriginCorner() const { return m_nOriginCorner; }
  uint8_t GetSideFlags() const { return m_nSideFlags; }
  double GetFrameLeftExtent() const { return m_dLeftExtent; }
  double GetFrameTopExtent() const { return m_dTopExtent; }
  bool WasPanned() const { return m_bPanned != 0; }
  const DV_RECT& GetMatRect() const { return m_rcMat; }
  // The size used while the preview has neither a view nor a scroll view (tests).
  void SetDetachedSize(int64_t width, int64_t height);

protected:
  // (A, B): the document's mat height and width, or the copies grid's area.
  void GetMatValues(double& a, double& b);
  bool IsVertical() const;
  bool CopiesActive() const;
  void DrawFeedArrows(CDV_DrawContext& context, bool far);

  TDV_Event<CDV_Point> m_ClickEvent;
  uint8_t m_nSideFlags = 0;
  CDV_VrimControlCutPreviewData* m_pData = nullptr;  // not owned
  CDV_DrawContext m_Bitmap;
  int32_t m_nMode = 0;
  uint8_t m_bPanned = 0;
  int64_t m_nCount = 1;
  int64_t m_nCountLimit = 1;
  int32_t m_nOriginCorner = 3;
  double m_dTopExtent = 0.0;
  double m_dLeftExtent = 0.0;
  int64_t m_nMarginX = 20;
  int64_t m_nMarginY = 20;
  int64_t m_nRuler = 16;
  int64_t m_nOriginX = 0;
  int64_t m_nOriginY = 0;
  double m_dLaidOutWidth = 0.0;
  double m_dLaidOutHeight = 0.0;
  double m_dZoom = 1.0;
  DV_RECT m_rcMat{};
  DV_RECT m_rcLayout{};
  std::unique_ptr<CDV_VrimControlCutPreview_Cutter> m_pFrame;
  int32_t m_nDragState = 0;
  int64_t m_nLastX = 0;
  int64_t m_nLastY = 0;
  CDV_VrimDocument* m_pDocument;  // not owned
  int64_t m_nDetachedWidth = 0;
  int64_t m_nDetachedHeight = 0;
};

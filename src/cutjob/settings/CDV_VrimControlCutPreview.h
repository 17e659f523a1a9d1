// The preview of a cut in the cut settings window: what the jobs will cut, drawn on the mat.
//
// The preview data holds what is drawn (the objects of the job list's colour groups, the
// selection-only and mirror flags) and is handed the job list and the device; the preview
// control keeps the zoom and draws the data into its custom-drawn view.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "ui/CDV_Control.h"

class CDV_VrimCutJobList;
class CDV_VrimDevice;
class CDV_VrimDocument;
class CDV_VrimObject;

class CDV_VrimControlCutPreviewData : public CDV_VrimCutModeTarget
{
public:
  CDV_VrimControlCutPreviewData(CDV_VrimCutJobList* jobs, CDV_VrimDevice* device);

  void SetPreviewCutMode(int64_t mode) override { m_nCutMode = mode; }

  // Refills the object list from the job list's collected objects.
  void ReloadObjects();
  void ClearObjects() { m_vObjects.clear(); }
  // Keeps only the objects of the tool.
  void KeepTool(int64_t tool);
  // Drops the objects whose cut action is one of the list.
  void DropCutActions(std::initializer_list<int32_t> actions);
  const std::vector<CDV_VrimObject*>& GetObjects() const { return m_vObjects; }
  CDV_VrimCutJobList* GetJobList() const { return m_pJobs; }
  CDV_VrimDevice* GetDevice() const { return m_pDevice; }

  bool m_bSelectionOnly = false;
  bool m_bMirrorH = false;
  bool m_bMirrorV = false;
  int64_t m_nCutMode = 0;

private:
  CDV_VrimCutJobList* m_pJobs;  // not owned
  CDV_VrimDevice* m_pDevice;    // not owned
  std::vector<CDV_VrimObject*> m_vObjects;
};

// Zoom kinds of the preview.
enum : int64_t
{
  kVrimPreviewZoomDesign = 1,
  kVrimPreviewZoomMat = 2,
  kVrimPreviewZoomIn = 3,
  kVrimPreviewZoomOut = 4,
};

class CDV_VrimControlCutPreview : public CDV_Control
{
public:
  explicit CDV_VrimControlCutPreview(CDV_VrimDocument* document);
  ~CDV_VrimControlCutPreview() override;

  void WrapNative(CDV_NativeView view) override;
  // The mat, the design's outline boxes and the zoom, drawn into the view's context.
  void OnDraw(CDV_NativeGraphicsContext context) override;

  void SetPreviewData(CDV_VrimControlCutPreviewData* data, bool redraw);
  CDV_VrimControlCutPreviewData* GetPreviewData() const { return m_pData; }
  // Kind 1 fits the design, 2 the whole mat, 3 enlarges by the step, 4 reduces by the step but
  // not below 0.1.
  void Zoom(int64_t kind, double step);
  double GetScale() const { return m_dScale; }
  int64_t GetZoomKind() const { return m_nZoomKind; }
  // Flags: 4 re-fits the zoom, 8 skips the redraw.
  void Refresh(uint64_t flags);
  // Reads the current cutter again (after a sub-model change).
  void ReloadCutter() { ++m_nCutterReloads; }
  int64_t GetCutterReloads() const { return m_nCutterReloads; }
  bool m_bTargetMode = false;

private:
  CDV_VrimDocument* m_pDocument;  // not owned
  CDV_VrimControlCutPreviewData* m_pData = nullptr;  // not owned
  double m_dScale = 1.0;
  int64_t m_nZoomKind = kVrimPreviewZoomMat;
  int64_t m_nCutterReloads = 0;
};

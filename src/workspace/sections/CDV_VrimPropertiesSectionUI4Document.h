// The Document section: the mat, units, grid and the page's display options of the current document.
//
// The mat-size list holds the built-in sizes (for one brand only the two sizes of its cutters),
// a separator, the custom mat sizes of the workspace and a closing entry that opens the custom
// size window. A size that none of them names is shown in place of the closing entry. Most
// other controls edit display settings; the page colour is one undo step.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "workspace/sections/internal/CDV_VrimControlFillButton4.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

// The ids the list offers: for bundle brand 5 by the current cutter (family 76: sub-model 0 only
// id 8, sub-model 1 only id 7, others 7 then 8; other cutters 7 then 8), else ids 0 to 6.
std::vector<int> DocumentMatSizeIds(int64_t brand, int32_t family, int64_t subModel, bool hasCutter);

// The opacity fills and pictures are drawn with on the mat: "workspace_alpha_fill" in percent
// (clamped to 0..100); 100 draws a fill or a picture in its own colours.
void ApplyMatFillAlpha(int64_t percent);

// The page colour well: after the colour window it tells the section the colour changed.
class CDV_VrimPageColourWell : public CDV_VrimControlFillButton4
{
public:
  void OnViewPressed() override;
  std::function<void()> m_fnChanged;
};

// The canvas library over the workspace; true when a canvas was chosen. Unset, the canvas
// button stays off.
using VrimChooseCanvasHook = std::function<bool(CDV_VrimSectionsHost& workspace)>;
void SetDocumentCanvasHook(VrimChooseCanvasHook hook);

class CDV_VrimPropertiesSectionUI4Document : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Document(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Document() override;

  // ---- section operations
  bool AttachSectionControls() override;
  bool InitSectionControls() override;
  void DataToControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  bool OnFieldEdited(CDV_Control* field) override;
  void OnSectionUnitsChanged() override;
  void OnSectionCutterChanged() override;

  // ---- the mat-size list
  virtual void FillMatSizes();
  virtual void FillCustomMatSizes();
  virtual void SelectCurrentMatSize();
  // The id of a built-in entry (0 when out of range); the entry of an id (-1 when absent).
  int GetMatSizeId(int64_t index) const;
  int64_t FindMatSizeIndex(int id) const;
  virtual void OnMatSizeChosen();
  virtual void OnOrientationChosen();
  virtual void OnUnitsChosen();
  virtual void OnShowGridToggled();
  virtual void SetSectionUnits(int32_t units);
  // Called from the workspace after its own changes.
  virtual void RefreshGridCheck();
  virtual void RefreshGuidesCheck();
  virtual void RefreshBackgroundColour();
  virtual void SetCanvasLabel();
  // The page colour from the well, as one undo step when it differs.
  bool ApplyPageColour();

  int64_t GetBuiltInCount() const { return m_nBuiltInEntries; }
  int64_t GetCustomCount() const { return m_nCustomEntries; }
  double GetUnitFactor() const { return m_dUnitFactor; }
  // Where a mat-size command goes (the workspace's command dispatch unless replaced).
  std::function<void(int64_t code)> m_fnIssueMatSize;

  CDV_ControlDropList m_comboSize;
  CDV_ControlDropList m_comboOrientation;
  CDV_ControlDropList m_comboUnits;
  CDV_ControlCheckBox m_checkShowGrid;
  CDV_ControlEditBoxMeasure m_editGridLines;
  CDV_ControlEditBox m_editGridDivisions;
  CDV_ControlSlider m_sliderAlpha;
  CDV_ControlStaticText m_staticAlpha;
  CDV_ControlCheckBox m_checkShowOutlines;
  CDV_ControlCheckBox m_checkShowRegMarks;
  CDV_ControlCheckBox m_checkShowPrintMargin;
  CDV_ControlCheckBox m_checkBgColor;
  CDV_VrimPageColourWell m_buttonBgColor;
  CDV_ControlCheckBox m_checkShowCanvas;
  CDV_ControlButton m_buttonSetCanvas;
  CDV_ControlStaticText m_staticCanvas;
  CDV_ControlCheckBox m_checkShowGuidelines;
  CDV_ControlButton m_buttonEditGuidelines;

private:
  void IssueMatSize(int64_t code);
  void ShowGridDistance();
  void ApplyGrid();
  void ShowAlpha(int64_t value);

  std::vector<int> m_vIds;
  int64_t m_nBuiltInEntries = 0;
  int64_t m_nCustomEntries = 0;
  double m_dUnitFactor = 1.0;
  int64_t m_nUnit = kDV_MeasureInches;
};

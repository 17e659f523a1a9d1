// The footer's option sections (CDV_VrimFooterUI.h), one class per tool with options.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "effects/CDV_VrimGradientDialog.h"
#include "workspace/sections/internal/CDV_VrimControlFillButton4.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/tools/CDV_VrimToolSettings.h"

class CDV_VrimObject;
class CDV_VrimFooterSectionUI_ToolReplaceColor;

// The main-window commands that the footer's buttons send (node types, zoom), in no order.
std::vector<int64_t> GetFooterCommandCodes();

// Select tool: the handles list ("grip_mode": 0 basic, 1 advanced).
class CDV_VrimFooterSectionUI_ToolArrow : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
};

class CDV_VrimFooterSectionUI4_ToolArrow : public CDV_VrimFooterSectionUI_ToolArrow
{
public:
  using CDV_VrimFooterSectionUI_ToolArrow::CDV_VrimFooterSectionUI_ToolArrow;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionArrowViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  CDV_ControlDropList m_comboHandles;
};

// The four node-type buttons (corner, cusp, smooth, symmetric) of the node and Bezier draw
// sections.
class CDV_VrimFooterNodeButtonsSection : public CDV_VrimFooterSectionUI
{
public:
  // A button: its id, its picture, the node type it gives and the Path menu's command.
  struct Row
  {
    int64_t id;
    const char* picture;
    uint32_t type;
    int64_t command;
  };
  CDV_VrimFooterNodeButtonsSection(CDV_VrimFooterUI* footer, const Row (&rows)[4]);
  bool AttachControls() override;
  bool OnControl(int64_t id) override;
  // A button was pressed.
  virtual void OnNodeButton(const Row& row) = 0;

protected:
  const Row (&m_Rows)[4];
  CDV_ControlButton m_Buttons[4];
};

// Node tool: the Path menu's node conversions of the selected nodes.
class CDV_VrimFooterSectionUI_ToolArrowNode : public CDV_VrimFooterNodeButtonsSection
{
public:
  explicit CDV_VrimFooterSectionUI_ToolArrowNode(CDV_VrimFooterUI* footer);
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionArrowNodeViewController"; }
  void OnNodeButton(const Row& row) override;
};

// Bezier draw tool: the node being drawn, else the selected nodes.
class CDV_VrimFooterSectionUI_ToolDraw : public CDV_VrimFooterNodeButtonsSection
{
public:
  explicit CDV_VrimFooterSectionUI_ToolDraw(CDV_VrimFooterUI* footer);
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionDrawViewController"; }
  void OnNodeButton(const Row& row) override;
};

// Zoom tool: zoom buttons, slider and percentage.
class CDV_VrimFooterSectionUI_ToolZoom : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionZoomViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override { OnZoomChanged(); }
  bool OnControl(int64_t id) override;
  bool OnEditEnd(CDV_Control* field) override;
  // Zooms to the percentage about the view's centre; a zoom outside the document's range
  // (0.01 < z < 100) changes nothing.
  void SetZoomPercent(int64_t percent);
  // Shows the zoom in force.
  virtual void OnZoomChanged();

  CDV_ControlButton m_buttonZoomIn, m_buttonZoomOut, m_buttonZoomSelection, m_buttonZoomPage;
  CDV_ControlSlider m_sliderZoom;
  CDV_ControlEditBox m_editZoom;

private:
  void ShowPercent(int64_t percent);
};

// Ruler: the read-out of the measured segment.
class CDV_VrimFooterSectionUI_ToolRuler : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionRulerViewController"; }
  bool AttachControls() override;
  void DataToControls() override;
  // The segment from (x1, y1) to (x2, y2) in inches: position, size, distance and angle.
  void ShowMeasurement(double x1, double y1, double x2, double y2);
  CDV_ControlStaticText m_staticPosition, m_staticSize, m_staticDistance, m_staticAngle;
};

// Eyedropper: what it samples ("dropper_sample").
class CDV_VrimFooterSectionUI_ToolEyeDropper : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionEyeDropperViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  CDV_ControlDropList m_comboSample;
};

// Text on a path: the start offset of the selected text, one undo step an edit.
class CDV_VrimFooterSectionUI_ToolTextPath : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionTextPathViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnEditEnd(CDV_Control* field) override;
  void OnSelectionChanged(CDV_VrimSelection* selection) override;
  CDV_ControlEditBoxMeasure m_editStartOffset;
};

// Freehand: smoothing ("freehand_smooth", 0 to 100).
class CDV_VrimFooterSectionUI_ToolFreehand : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionFreehandViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnEditEnd(CDV_Control* field) override;
  CDV_ControlEditBox m_editSmooth;
};

// Brush: the brush size ("brush_thick", inches above 0).
class CDV_VrimFooterSectionUI_ToolBrush : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionBrushViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnEditEnd(CDV_Control* field) override;
  CDV_ControlEditBoxMeasure m_editRadius;
};

// Eraser: size, shape, keep closed paths, inverse.
class CDV_VrimFooterSectionUI_ToolErase : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionEraseViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  bool OnEditEnd(CDV_Control* field) override;
  CDV_ControlEditBoxMeasure m_editRadius;
  CDV_ControlDropList m_comboShape;
  CDV_ControlCheckBox m_checkKeepClosedPaths, m_checkInverse;
};

// Star: points and inner radius.
class CDV_VrimFooterSectionUI_ToolShapeStar : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionShapeStarViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  bool OnEditEnd(CDV_Control* field) override;
  CDV_ControlEditBox m_editPoints;
  CDV_ControlEditBoxMeasure m_editInnerRadius;
  CDV_ControlSlider m_sliderInnerRadius;
};

// Polygon: corners.
class CDV_VrimFooterSectionUI_ToolShapePolygon : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionShapePolygonViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnEditEnd(CDV_Control* field) override;
  CDV_ControlEditBox m_editCorners;
};

// Rounded rectangle: the corner radius.
class CDV_VrimFooterSectionUI_ToolShapeRoundRect : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionShapeRoundRectViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnEditEnd(CDV_Control* field) override;
  CDV_ControlEditBoxMeasure m_editRadius;
};

// Arrow shape: head width, head length and tail width, each absolute or in percent.
class CDV_VrimFooterSectionUI_ToolShapeArrow : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionShapeArrowViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  bool OnEditEnd(CDV_Control* field) override;
  CDV_ControlCheckBox m_checkHeadWidth;
  CDV_ControlEditBoxMeasure m_editHeadWidth, m_editHeadLength, m_editTailWidth;
  CDV_ControlDropList m_comboHeadLength, m_comboTailWidth;

private:
  // A length-or-percent field as its mode says.
  void ShowModeField(CDV_ControlEditBoxMeasure& field, bool percent, double percentValue, double inches);
};

// Spiral: turns, divergence, inner radius, direction.
class CDV_VrimFooterSectionUI_ToolShapeSpiral : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionShapeSpiralViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  bool OnEditEnd(CDV_Control* field) override;
  void SetUnitIndex(int64_t unitIndex);
  CDV_ControlEditBox m_editTurns, m_editDivergence;
  CDV_ControlEditBoxMeasure m_editInnerRadius;
  CDV_ControlCheckBox m_checkClockwise;
};

// Stencil bridge: the bridge width ("stencil_width"); the negative box stays hidden.
class CDV_VrimFooterSectionUI_ToolStencilBridge : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionStencilViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  bool OnEditEnd(CDV_Control* field) override;
  CDV_ControlEditBoxMeasure m_editRadius;
  CDV_ControlCheckBox m_checkNegative;
};

// Arched text: radius, angle and position of the selected arched texts, one undo step an edit.
class CDV_VrimFooterSectionUI_ToolTextArch : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionTextArchViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  bool OnEditEnd(CDV_Control* field) override;
  void OnSelectionChanged(CDV_VrimSelection* selection) override;
  CDV_ControlEditBoxMeasure m_editRadius;
  CDV_ControlEditBox m_editStartAngle;
  CDV_ControlDropList m_comboTextPosition;
};

// Crop: only the selection ("crop_selection").
class CDV_VrimFooterSectionUI_ToolCrop : public CDV_VrimFooterSectionUI
{
public:
  using CDV_VrimFooterSectionUI::CDV_VrimFooterSectionUI;
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionCropViewController"; }
  bool AttachControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;
  CDV_ControlCheckBox m_checkSelectionOnly;
};

// The replace-colour tool's replacement: kind (0 none, 1 colour, 2 pattern, 3 gradient), colour,
// pattern and gradient. They stay for the run only: colour, black, no pattern, no gradient at
// every start.
struct SDV_ReplaceColorSettings
{
  SDV_ReplaceColorSettings();
  ~SDV_ReplaceColorSettings();
  int64_t kind = 1;
  CDV_Color color;
  std::unique_ptr<CDV_VrimPatternFill> pattern;
  std::unique_ptr<CDV_VrimGradient> gradient;
};
SDV_ReplaceColorSettings& ReplaceColorSettings();

// The pattern chooser the replace-colour section opens (the pattern library fills it in; tests
// a fake): it runs over the current page's selection and answers its end code; on OK it has
// handed the chosen pattern to the section's TakePattern.
struct SDV_ReplaceColorHooks
{
  std::function<int64_t(CDV_VrimSectionsHost& workspace, CDV_VrimSelection* selection,
                        CDV_VrimFooterSectionUI_ToolReplaceColor& section)>
      choosePattern;
};
SDV_ReplaceColorHooks& GetReplaceColorHooks();

// Replace colour: the source fill picked on the mat, what replaces it, whether only in the
// selection; Replace swaps the fills of the page (or selection) as one undo step.
class CDV_VrimFooterSectionUI_ToolReplaceColor : public CDV_VrimFooterSectionUI,
                                                 public CDV_VrimFillButtonOwner,
                                                 public CDV_VrimGradientDialogListener
{
public:
  explicit CDV_VrimFooterSectionUI_ToolReplaceColor(CDV_VrimFooterUI* footer);
  const char* GetLayoutName() const override { return "CDVNS_VrimFooterSectionReplaceColorViewController"; }
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool OnControl(int64_t id) override;

  // The pattern chooser over the current page's selection; false without a page or a chooser.
  bool ChoosePattern() override;
  // The chooser ended: on OK the replacement shows the pattern.
  virtual void OnChooserClosed(int64_t code);
  // The gradient window over the replacement gradient; false without a page.
  bool EditGradient() override;
  virtual void ReservedHook() {}
  // The chooser was cancelled: the kind list goes back to the previous kind.
  virtual void RestoreFillType();
  // The chosen pattern becomes the replacement pattern (a copy) and the button shows it.
  void TakePattern(const CDV_VrimPatternFill& pattern);
  void OnGradientConfirmed(const CDV_VrimGradient& gradient) override;

  // The kind list's choice becomes the replacement kind.
  void SetReplacementKind();
  // Swaps the source fill for the replacement on the page (or in the selection) as one undo
  // step, recorded only when an object changed; the number of objects changed.
  int64_t Replace();
  // The picked object's fill becomes the source.
  void SetSourceFromObject(CDV_VrimObject* object);

  CDV_VrimControlFillButton4 m_buttonFillOld, m_buttonFillNew;
  CDV_ControlDropList m_comboKind;
  CDV_ControlCheckBox m_checkSelection;

private:
  int64_t m_nPreviousKind = 1;
};

// The Position and Size section: where the selection is and how large it is, at a reference
// point of its bounds, in the document's units; typing a position or size, nudging, aligning,
// rotating and flipping the selection; keep proportions and the size rules of the objects. Every
// change of the objects is one undo step.
#pragma once

#include <cstdint>

#include <functional>

#include "geometry/CDV_Point.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_VrimControlPropertiesPosition.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4PosSize : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4PosSize(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4PosSize() override;

  // ---- the section's operations
  // The unit factor from the document's units and, with a selection, X, Y, width and height.
  virtual void RefreshSize();
  // The factor and the fields' unit follow the document's units (0 in, 1 mm, 2 cm).
  virtual void SetSectionUnits(int32_t units);
  // Typed values applied to the selection; false when nothing was recorded.
  virtual bool ApplyX();
  virtual bool ApplyY();
  virtual bool ApplyWidth();
  virtual bool ApplyHeight();
  // The left (top) edge for the typed X (Y) of the reference point, in inches; false when the
  // field holds no number.
  bool ReadPositionX(double& left);
  bool ReadPositionY(double& top);
  // The typed width (height) in inches; 0 or less gives 0.01. False when it is no number.
  bool ReadWidth(double& width);
  bool ReadHeight(double& height);
  // The reference point of the bounds (inches) in the fields.
  void ShowPositionX(const CDV_Box2d& bounds);
  void ShowPositionY(const CDV_Box2d& bounds);
  // Everything but the reference-point control on or off; the size-rule fields only while the
  // rules are on.
  void EnableControls(bool enable);
  // One press of a nudge button: -1 or 1 across (dx) or down (dy).
  bool Nudge(int dx, int dy);
  bool Rotate(double degrees);

  // ---- dialog operations
  void DataToControls() override;
  bool ControlsToData() override { return true; }
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnStepper(int64_t id, int64_t step) override;
  bool OnFieldEdited(CDV_Control* field) override;
  void OnSectionUnitsChanged() override;
  bool AttachSectionControls() override;
  bool InitSectionControls() override;

  // The reference point (x or y) of the bounds' edges for the index (0 top left ... 8 bottom
  // right), and back from the point to the left (top) edge.
  static double ReferenceX(const CDV_Box2d& bounds, int point);
  static double ReferenceY(const CDV_Box2d& bounds, int point);
  static double LeftFromReference(double x, double width, int point);
  static double TopFromReference(double y, double height, int point);
  // A typed number, a unit after it ("in", "\"", "mm", "cm") converted to `unit`; false when the
  // text holds no number.
  static bool ParseMeasure(const char* text, int64_t unit, double& value);
  double GetUnitFactor() const { return m_dUnitFactor; }

  CDV_ControlEditBoxMeasure m_editX;
  CDV_ControlEditBoxMeasure m_editY;
  CDV_ControlEditBoxMeasure m_editW;
  CDV_ControlEditBoxMeasure m_editH;
  CDV_ControlCheckBox m_checkKeepProportions;
  CDV_VrimControlPropertiesPosition m_controlPosition;
  CDV_ControlButton m_buttonNudge[4];  // left, right, up, down
  CDV_ControlButton m_buttonAlign[6];  // left, centre, right, top, middle, bottom
  CDV_ControlDropList m_comboAlign;
  CDV_ControlButton m_buttonRotate[2];  // -45, +45
  CDV_ControlButton m_buttonFlip[2];    // horizontal, vertical
  CDV_ControlCheckBox m_checkRules;
  CDV_ControlCheckBox m_checkRulesOption;
  CDV_ControlStaticText m_labelWidthRule;
  CDV_ControlStaticText m_labelHeightRule;
  CDV_ControlDropList m_comboWidthRule;
  CDV_ControlEditBoxMeasure m_editWidthLimit;
  CDV_ControlDropList m_comboHeightRule;
  CDV_ControlEditBoxMeasure m_editHeightLimit;

private:
  // A measure shown with three decimals, a blank and the unit name.
  void ShowMeasure(CDV_ControlEditBoxMeasure& field, double inches);
  // The typed number of a field in inches; a text the field refuses (no number, one outside its
  // arrows' range in the shown unit) is said with the field's name and range, and false.
  bool ReadMeasure(CDV_ControlEditBoxMeasure& field, double& inches);
  // The selection when it holds at least one object, else null.
  CDV_VrimSelection* GetUsableSelection() const;
  // The size rules: their controls from the objects, and the edits of them.
  void ShowSizeRules(CDV_VrimSelection* selection);
  void ShowRule(CDV_ControlDropList& list, CDV_ControlEditBoxMeasure& limit, int status, int rule, int limitStatus,
                double limitValue);
  void HideSizeRules();
  // Empties X, Y, width and height (no document's numbers shown).
  void ClearMeasures();
  void EnableRuleControls();
  // An attribute edit of the selected objects as one undo step (the objects' states before and
  // after); `edit` answers how many objects it changed.
  bool EditObjects(int descriptionId, const std::function<int64_t(CDV_VrimSelection&)>& edit);
  bool ApplyPosition(bool horizontal);
  bool ApplySize(bool horizontal);

  double m_dUnitFactor = 1.0;
  int64_t m_nUnit = kDV_MeasureInches;
  // The number of the document whose values the fields last showed (0: none yet).
  int64_t m_nShownDocument = 0;
  // Whether a rule list carries its fifth item, "-- mixed --".
  bool m_bMixedWidth = false;
  bool m_bMixedHeight = false;
};

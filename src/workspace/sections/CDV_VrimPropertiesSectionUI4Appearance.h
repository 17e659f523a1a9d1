// The Appearance section: how the selected objects are filled and stroked (fill kind, colour and
// opacity; stroke kind, colour or pen, opacity, width, cap, join, miter limit and line style).
// With objects selected a change goes to all of them as one undo step and into the default
// style; with nothing selected the section shows the default style and a change goes there
// alone. The fill and stroke menu buttons carry the palette and custom-colour menus; the
// line-style list shows the workspace's line styles, one entry per style.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/CDV_VrimGradientDialog.h"
#include "ui/CDV_ControlButtonSticky.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_VrimMenuButton.h"
#include "workspace/sections/internal/CDV_VrimControlFillButton4.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

class CDV_UndoAction;
class CDV_VrimObject;
class CDV_VrimObjectStyle;
class CDV_VrimPatternFill;
class CDV_VrimPen;

// The stroke button: none, a colour, or a pen (shown in the pen's colour). A press on a pen
// opens the pen colour window through the section; the others as the fill button.
class CDV_VrimControlStrokeButton4 : public CDV_VrimControlFillButton4
{
public:
  explicit CDV_VrimControlStrokeButton4(std::function<void()> editPen = {}) : m_EditPen(std::move(editPen)) {}
  // Shows the pen in its colour (null: none).
  void SetPen(const CDV_VrimPen* pen);
  bool ShowsPen() const { return m_bPen; }
  void SetKind(int64_t kind);
  void OnViewPressed() override;

private:
  std::function<void()> m_EditPen;
  bool m_bPen = false;
};

// The library of fill patterns, reached through the workspace: true with the chosen pattern
// copied into `chosen`, false when cancelled. Unset, no pattern can be chosen. Answers the hook
// it replaces, so that a caller that stands in for a while can put it back.
using VrimChoosePatternHook = std::function<bool(CDV_VrimSectionsHost& workspace, CDV_VrimPatternFill& chosen)>;
VrimChoosePatternHook SetAppearancePatternHook(VrimChoosePatternHook hook);

class CDV_VrimPropertiesSectionUI4Appearance : public CDV_VrimPropertiesSectionUI4,
                                               public CDV_VrimFillButtonOwner,
                                               public CDV_VrimGradientDialogListener
{
public:
  explicit CDV_VrimPropertiesSectionUI4Appearance(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Appearance() override;

  // ---- section operations
  bool AttachSectionControls() override;
  bool InitSectionControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // "eFla" and "eSta" go through their sliders; "eStw" and "eJmt" apply their values.
  bool OnFieldEdited(CDV_Control* field) override;

  // ---- the menus (tags 1000 + i palette, 2000 + j custom colours, "salF"/"salS"/"mOSw" to the
  // workspace)
  void OnFillMenuItem(int64_t tag);
  void OnStrokeMenuItem(int64_t tag);
  CDV_Menu& GetFillPaletteMenu() { return m_menuFillPalette; }
  CDV_Menu& GetFillCustomMenu() { return m_menuFillCustom; }
  CDV_Menu& GetStrokePaletteMenu() { return m_menuStrokePalette; }
  CDV_Menu& GetStrokeCustomMenu() { return m_menuStrokeCustom; }
  const std::vector<uint64_t>& GetPalette() const { return m_vPalette; }

  // ---- the edits
  void OnFillKind();
  void OnStrokeKind();
  void OnFillOpacity();
  void OnStrokeOpacity();
  void OnStrokeWidth();
  void OnMiterLimit();
  void OnLineCap(int cap);
  void OnLineJoin(int join);
  void OnFillButton();
  void OnStrokeButton();
  void FillLineStyleList();
  void OnLineStyle();
  void EditLineStyle();

  // ---- showing
  void ShowFill(CDV_VrimSelection* selection);
  void ShowStroke(CDV_VrimSelection* selection);
  void SetFillKindMixed(bool mixed);
  void SetStrokeKindMixed(bool mixed);
  void EnableSelectionControls(bool enable);
  void RestoreFillType();

  // ---- dialogs
  bool ShowPatternsDialog();
  bool ShowGradientDialog();
  bool ShowPenColorDialog();
  // CDV_VrimFillButtonOwner
  bool ChoosePattern() override { return ShowPatternsDialog(); }
  bool EditGradient() override { return ShowGradientDialog(); }
  // CDV_VrimGradientDialogListener: the gradient goes to the selection and the default style.
  void OnGradientConfirmed(const CDV_VrimGradient& gradient) override;

  // ---- the eyedropper: the object's fill (stroke) is shown; with flag 1 also applied to the
  // selection and the default style (undo items of kind 1 or 2 go into the given action, which
  // the caller completes and pushes); flag 2 shows the selection again.
  bool ApplyFillFromObject(CDV_VrimObject* object, int flags, CDV_UndoAction* action);
  bool ApplyStrokeFromObject(CDV_VrimObject* object, int flags, CDV_UndoAction* action);

  // ---- controls
  CDV_ControlDropList m_comboFill;
  CDV_VrimControlFillButton4 m_buttonFill;
  CDV_ControlSlider m_sliderFillOpacity;
  CDV_ControlEditBoxMeasure m_editFillOpacity;
  CDV_VrimMenuButton m_menuButtonFill;
  CDV_ControlDropList m_comboStroke;
  CDV_VrimControlStrokeButton4 m_buttonStroke;
  CDV_ControlSlider m_sliderStrokeOpacity;
  CDV_ControlEditBoxMeasure m_editStrokeOpacity;
  CDV_VrimMenuButton m_menuButtonStroke;
  CDV_ControlEditBox m_editStrokeWidth;
  CDV_ControlButtonSticky m_buttonLineCapButt, m_buttonLineCapRound, m_buttonLineCapSquare;
  CDV_ControlButtonSticky m_buttonLineJoinMiter, m_buttonLineJoinRound, m_buttonLineJoinBevel;
  CDV_ControlEditBox m_editStrokeMiter;
  CDV_ControlDropList m_comboLineStyle;
  CDV_ControlButton m_buttonLineStyle;

private:
  void BuildColorMenus();
  void PressCap(int cap);
  void PressJoin(int join);
  // Shows a width or miter value kept in the default style (the field's text was not a number).
  void ShowStrokeWidth(double width);
  void ShowMiterLimit(double miter, int decimals);
  void ApplyMenuColor(bool fill, int64_t tag);
  // The colour as the fill (stroke) kind and colour of the selection and the default style.
  void ApplyColor(bool fill, const CDV_Color& color);
  // The fill (stroke) kind and button of a style record, not mixed.
  void ShowStyleFill(const CDV_VrimObjectStyle& style);
  void ShowStyleStroke(const CDV_VrimObjectStyle& style);
  // The eyedropper's flag 1: undo items into the action, then the default style and every other
  // selected object take the object's fill (stroke).
  void TakeSample(CDV_VrimObject* object, CDV_UndoAction* action, bool fill);

  std::vector<uint64_t> m_vPalette;
  // What the width and miter fields showed last (shown again for text that is not a number).
  std::string m_strWidthShown;
  std::string m_strMiterShown;
  CDV_Menu m_menuFillTop, m_menuStrokeTop;
  CDV_Menu m_menuFillPalette, m_menuFillCustom, m_menuStrokePalette, m_menuStrokeCustom;
  std::unique_ptr<CDV_MenuActionTarget> m_pMenuRelay;
  // The fill display before a pattern choice that may be cancelled.
  uint8_t m_bSavedMixed = 0;
  int32_t m_nSavedFillKind = 0;
  uint8_t m_bRestoreOnCancel = 0;
};

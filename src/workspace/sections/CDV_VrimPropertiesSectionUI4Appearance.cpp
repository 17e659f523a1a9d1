/*
 * Shows and edits the fill, stroke and line style of the selected objects in the property panel.
 * DataToControls reads the selection when it has leaf objects, and the default object style
 * otherwise; reading a selection also copies its common values into that default style. A change
 * by the user runs the other way: OnCommand, OnFieldEdited or the menu relay leads to a handler,
 * which passes RunAppearanceEdit a lambda that sets the value on the selection and, except for the
 * line style, stores it in the default style too. The getters of common values return 2 when the
 * objects differ; a kind list then gets an extra last entry and its colour button is hidden. The
 * controls must be attached and their lists filled before any of this can show something.
 */
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "document/CDV_VrimCurrentStyle.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimEditLineStyleDialog.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/sections/CDV_VrimAppearanceEdit.h"
#include "workspace/sections/CDV_VrimAppearanceMenus.h"
#include "workspace/sections/CDV_VrimStyleTables.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

// These ids tie the controls to the layout. Buttons, lists and sliders come back under them in
// OnCommand, while the opacity, width and miter fields reach OnFieldEdited as control pointers.
constexpr int64_t kIdFillKind = DV_FourCC("mFil");
constexpr int64_t kIdFillButton = DV_FourCC("bFco");
constexpr int64_t kIdFillSlider = DV_FourCC("slFa");
constexpr int64_t kIdFillField = DV_FourCC("eFla");
constexpr int64_t kIdFillMenu = DV_FourCC("bmFl");
constexpr int64_t kIdStrokeKind = DV_FourCC("mSil");
constexpr int64_t kIdStrokeButton = DV_FourCC("bSco");
constexpr int64_t kIdStrokeSlider = DV_FourCC("slSa");
constexpr int64_t kIdStrokeField = DV_FourCC("eSta");
constexpr int64_t kIdStrokeMenu = DV_FourCC("bmSt");
constexpr int64_t kIdWidth = DV_FourCC("eStw");
// The place in the array is the cap value given to SetStrokeCap: 0 butt, 1 round, 2 square. The
// joins below work the same way with 0 miter, 1 round, 2 bevel, so neither order may change on its
// own.
constexpr int64_t kIdCaps[3] = {DV_FourCC("bEnb"), DV_FourCC("bEnr"), DV_FourCC("bEns")};
constexpr int64_t kIdJoins[3] = {DV_FourCC("bJnm"), DV_FourCC("bJnr"), DV_FourCC("bJnb")};
constexpr int64_t kIdMiter = DV_FourCC("eJmt");
constexpr int64_t kIdLineStyle = DV_FourCC("mLns");
constexpr int64_t kIdLineStyleEdit = DV_FourCC("bLns");
// Workspace commands of the colour menus.
constexpr int64_t kCmdSelectSameFill = DV_FourCC("salF");
constexpr int64_t kCmdSelectSameStroke = DV_FourCC("salS");
constexpr int64_t kCmdSwapFillStroke = DV_FourCC("mOSw");

// The place of a string is the fill type it stands for: 0 none, 1 colour, 2 pattern, 3 gradient.
// List positions are stored as types without translation, so the order is fixed by the style
// record.
constexpr int kFillKindIds[4] = {1131, 1147, 1173, 1212};
// Same rule for the stroke type: 0 none, 1 colour, 2 pen.
constexpr int kStrokeKindIds[3] = {1131, 1147, 1174};
// The number of real entries, and so also the position of the mixed entry when it is there: the
// fill types take 0 to 3, the mixed entry is 4. A handler that reads a position of this value or
// higher has no type to apply.
constexpr int64_t kFillKinds = 4;
constexpr int64_t kStrokeKinds = 3;

VrimChoosePatternHook& PatternHook()
{
  // A static inside the function is built at the first call, so a hook can be set even during the
  // start-up of other static objects. Until one is set it is empty, which ShowPatternsDialog
  // treats like a cancelled choice.
  static VrimChoosePatternHook hook;
  return hook;
}

// The fraction is cut off, not rounded: an alpha of 0.5 gives 50, and 0.999 gives 99.
int Percent(double alpha) { return static_cast<int>(alpha * 100.0); }

std::string Decimals(double value, int decimals)
{
  // snprintf ends the text within the buffer whatever the number, so a huge value is shortened
  // rather than written past the end. With 2 decimals, 0.5 becomes 0.50.
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A width or miter typed into a field: a finite number of 0 or more.
bool ReadLength(CDV_ControlEditBox& field, double& value)
{
  double typed = 0.0;
  // The finite test is needed beside the sign test, because NaN compares false with 0 and would
  // pass as a length. On failure the caller's value is left untouched.
  if (!field.GetDouble(typed) || !std::isfinite(typed) || typed < 0.0)
    return false;
  value = typed;
  return true;
}

}  // namespace

VrimChoosePatternHook SetAppearancePatternHook(VrimChoosePatternHook hook)
{
  // Gives back the hook that was set before, so a caller can install its own for a while and then
  // restore the earlier one.
  return std::exchange(PatternHook(), std::move(hook));
}

// ---------------------------------------------------------------------------------------------
// The stroke button

void CDV_VrimControlStrokeButton4::SetPen(const CDV_VrimPen* pen)
{
  // The mark decides what a press does in OnViewPressed. Just the pen's colour is read here and
  // the pointer is not kept, so the button does not need the pen to outlive the call. A null pen
  // shows as no stroke.
  m_bPen = pen != nullptr;
  if (pen == nullptr) {
    CDV_VrimControlFillButton4::SetKind(0);
    return;
  }
  SetColor(pen->m_clrPen);
}

void CDV_VrimControlStrokeButton4::SetKind(int64_t kind)
{
  // Choosing a kind directly ends the pen display. If the mark stayed set, a press would still
  // open the pen dialog for a button that no longer shows a pen.
  m_bPen = false;
  CDV_VrimControlFillButton4::SetKind(kind);
}

void CDV_VrimControlStrokeButton4::OnViewPressed()
{
  // With a pen shown, the press goes to the callback given at construction, which opens the pen
  // dialog. A disabled button or an empty callback swallows the press; it never falls through to
  // the colour choice of the base, which would replace the pen's colour by a plain one.
  if (m_bPen) {
    if (IsEnabled() && m_EditPen)
      m_EditPen();
    return;
  }
  CDV_VrimControlFillButton4::OnViewPressed();
}

// ---------------------------------------------------------------------------------------------
// The section

CDV_VrimPropertiesSectionUI4Appearance::CDV_VrimPropertiesSectionUI4Appearance(CDV_VrimPropertiesUI4* owner)
    : CDV_VrimPropertiesSectionUI4(owner, kVrimPropAppearance),
      m_buttonFill(this),
      m_buttonStroke([this]() { ShowPenColorDialog(); })
{
  // Runs after the base constructor, so 218 replaces the height taken from the kind's record.
  // OnInitDialog later fixes the pane to it through GetSectionHeight.
  m_nSectionHeight = 218;
}

CDV_VrimPropertiesSectionUI4Appearance::~CDV_VrimPropertiesSectionUI4Appearance() = default;

bool CDV_VrimPropertiesSectionUI4Appearance::AttachSectionControls()
{
  // Each row binds a control member to its id in the layout. The cap and join rows must pair index
  // and button as PressCap and PressJoin do, otherwise a click would press one button and apply
  // the value of another.
  AttachSectionControlList(*this, {
      {kIdFillKind, &m_comboFill, 2164},
      {kIdFillButton, &m_buttonFill, 2165},
      {kIdFillSlider, &m_sliderFillOpacity, 2208},
      {kIdFillField, &m_editFillOpacity, 2208},
      {kIdFillMenu, &m_menuButtonFill, 0},
      {kIdStrokeKind, &m_comboStroke, 2166},
      {kIdStrokeButton, &m_buttonStroke, 2167},
      {kIdStrokeSlider, &m_sliderStrokeOpacity, 2199},
      {kIdStrokeField, &m_editStrokeOpacity, 2199},
      {kIdStrokeMenu, &m_menuButtonStroke, 0},
      {kIdWidth, &m_editStrokeWidth, 2200},
      {kIdCaps[0], &m_buttonLineCapButt, 2205},
      {kIdCaps[1], &m_buttonLineCapRound, 2206},
      {kIdCaps[2], &m_buttonLineCapSquare, 2207},
      {kIdJoins[0], &m_buttonLineJoinMiter, 2201},
      {kIdJoins[1], &m_buttonLineJoinRound, 2202},
      {kIdJoins[2], &m_buttonLineJoinBevel, 2203},
      {kIdMiter, &m_editStrokeMiter, 2204},
      {kIdLineStyle, &m_comboLineStyle, 2168},
      {kIdLineStyleEdit, &m_buttonLineStyle, 2169},
  });
  return true;
}

bool CDV_VrimPropertiesSectionUI4Appearance::InitSectionControls()
{
  // Emptied first, so that a second run does not double the entries.
  m_comboFill.ResetContent();
  for (int id : kFillKindIds)
    m_comboFill.AddStringId(id);
  m_comboFill.SetCurSel(0);
  m_comboStroke.ResetContent();
  for (int id : kStrokeKindIds)
    m_comboStroke.AddStringId(id);
  m_comboStroke.SetCurSel(0);
  // Sliders and spin arrows both work in whole percent from 0 to 100, which lets OnFieldEdited
  // copy a field's number straight to its slider.
  for (CDV_ControlSlider* slider : {&m_sliderFillOpacity, &m_sliderStrokeOpacity})
    slider->SetRange(0, 100, true);
  for (CDV_ControlEditBoxMeasure* field : {&m_editFillOpacity, &m_editStrokeOpacity}) {
    field->SetDisplayOption(4);
    field->AttachSpinArrows(0, 100, 1);
    field->SetUnit(kDV_MeasurePercent, false);
  }
  m_editStrokeWidth.SetDisplayOption(6);
  // The arrows get the range 0.1 to 100. Typed widths go through ReadLength, which asks for a
  // finite number of 0 or more and sets no upper limit itself.
  m_editStrokeWidth.AttachSpinArrows(0.1, 100, 1);
  m_editStrokeMiter.SetDisplayOption(6);
  m_editStrokeMiter.AttachSpinArrows(0.1, 10, 1);
  // The palette has to be ready before the menus: BuildColorMenus takes the number of swatches
  // from it, and drawing a swatch or choosing one looks the colour up in it again.
  m_vPalette.clear();
  BuildColorPalette(m_vPalette);
  BuildColorMenus();
  return true;
}

void CDV_VrimPropertiesSectionUI4Appearance::BuildColorMenus()
{
  // One relay serves both menus and tells them apart by the selector text, so the text compared
  // here must stay equal to the one in the table below; anything else counts as a fill item. The
  // menus are given the bare pointer, so the relay has to live as long as they can send.
  m_pMenuRelay = std::make_unique<CDV_VrimMenuRelay>([this](const char* selector, int64_t tag) {
    if (std::string(selector) == "OnMenuButtonStroke:")
      OnStrokeMenuItem(tag);
    else
      OnFillMenuItem(tag);
  });
  struct Side
  {
    CDV_VrimMenuButton* button;
    CDV_Menu* top;
    CDV_Menu* palette;
    CDV_Menu* custom;
    const char* resource;
    const char* selector;
    int64_t selectSame;
  };
  const Side sides[] = {
      {&m_menuButtonFill, &m_menuFillTop, &m_menuFillPalette, &m_menuFillCustom, "IDR_MENU_APPEARANCE_FILL",
       "OnMenuButtonFill:", kCmdSelectSameFill},
      {&m_menuButtonStroke, &m_menuStrokeTop, &m_menuStrokePalette, &m_menuStrokeCustom,
       "IDR_MENU_APPEARANCE_STROKE", "OnMenuButtonStroke:", kCmdSelectSameStroke},
  };
  for (const Side& side : sides) {
    // A side whose menu cannot be loaded is passed over and its button gets no popup; the other
    // side is still built.
    if (!side.top->AttachToDialog(GetAppInstance(), side.resource, this))
      continue;
    // Every item of the button's menu reaches the section, which hands the workspace's commands on.
    side.top->SetAction(side.selector, m_pMenuRelay.get());
    // The titles are fetched before the items go, because the new items reuse these localised
    // texts under the command ids that OnFillMenuItem and OnStrokeMenuItem compare with.
    CDV_String selectTitle, swapTitle;
    side.top->GetItemText(selectTitle, 0, true);
    side.top->GetItemText(swapTitle, 1, true);
    side.top->RemoveItem(0, true);
    // Position 0 a second time: after the first removal the former second item has moved up to it.
    side.top->RemoveItem(0, true);
    // Going back in at 0 and 1 keeps the palette and custom submenus at positions 2 and 3, where
    // they are looked up next.
    side.top->InsertItem(0, side.selectSame, selectTitle.GetBuffer());
    side.top->InsertItem(1, kCmdSwapFillStroke, swapTitle.GetBuffer());
    if (side.top->GetSubMenu(2, *side.palette)) {
      side.palette->SetAction(side.selector, m_pMenuRelay.get());
      // The callback captures nothing and gets the section through the user pointer. It asks the
      // section's palette for the colour at drawing time, so the section must still exist whenever
      // this menu is drawn.
      side.palette->SetDrawCallback(
          [](CDV_Menu::MENU_ITEM_DRAW_INFO* info, void* user) {
            auto* section = static_cast<CDV_VrimPropertiesSectionUI4Appearance*>(user);
            DrawColorSwatch(info, PaletteSwatchColor(section->GetPalette(), info->m_nIndex));
          },
          this);
      FillPaletteMenu(*side.palette, static_cast<int64_t>(m_vPalette.size()));
    }
    if (side.top->GetSubMenu(3, *side.custom)) {
      side.custom->SetAction(side.selector, m_pMenuRelay.get());
      // Custom colours come from a shared lookup by index, not from this section, so no user
      // pointer is needed.
      side.custom->SetDrawCallback(
          [](CDV_Menu::MENU_ITEM_DRAW_INFO* info, void*) { DrawColorSwatch(info, CustomSwatchColor(info->m_nIndex)); },
          nullptr);
      FillCustomColorMenu(*side.custom);
    }
    side.button->SetPopupMenu(side.top, false);
  }
}

// ---------------------------------------------------------------------------------------------
// Showing

void CDV_VrimPropertiesSectionUI4Appearance::DataToControls()
{
  // Filled before the document test, so the styles are listed even without a document. Filling
  // also selects entry 0, which is why the selection's own style is chosen afterwards.
  FillLineStyleList();
  if (GetDocument() == nullptr)
    return;
  CDV_VrimSelection* selection = GetSelection();
  if (selection != nullptr && selection->HasLeafObjects())
  {
    // A negative index means that the common stroke is not in the workspace's list; entry 0 is
    // shown then.
    const int64_t entry = LineStyleIndexOf(GetWorkspaceLineStyles(), selection->GetCommonCustomStroke());
    m_comboLineStyle.SetCurSel(entry < 0 ? 0 : entry);
    ShowFill(selection);
    ShowStroke(selection);
    EnableSelectionControls(true);
    return;
  }
  // Without leaf objects the panel shows the default style and only reads it. The handlers still
  // store changes there, so the controls stay usable with nothing selected.
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  ShowStyleFill(style);
  ShowStyleStroke(style);
  // A cap outside 0 to 2 would release all three buttons in PressCap, so it is not passed on and
  // the buttons stay as they are.
  if (style.m_nStrokeCap >= 0 && style.m_nStrokeCap <= 2)
    PressCap(style.m_nStrokeCap);
  if (style.m_nStrokeJoin >= 0 && style.m_nStrokeJoin <= 2)
    PressJoin(style.m_nStrokeJoin);
  ShowMiterLimit(style.m_dStrokeMiter, 2);
  ShowStrokeWidth(style.m_dStrokeWidth);
  m_editFillOpacity.SetInt(Percent(style.m_dFillAlpha), false);
  m_sliderFillOpacity.SetPos(Percent(style.m_dFillAlpha), true);
  m_editStrokeOpacity.SetInt(Percent(style.m_dStrokeAlpha), false);
  m_sliderStrokeOpacity.SetPos(Percent(style.m_dStrokeAlpha), true);
  EnableSelectionControls(false);
}

void CDV_VrimPropertiesSectionUI4Appearance::ShowStyleFill(const CDV_VrimObjectStyle& style)
{
  // A style has exactly one kind, so the mixed entry left by an earlier selection goes first. The
  // eyedropper uses this method too, with a temporary sample; nothing here writes to the style.
  SetFillKindMixed(false);
  // A type outside 0 to 3 shows as entry 0, matching the default branch below that sets the button
  // to no fill.
  m_comboFill.SetCurSel(style.m_nFillType >= 0 && style.m_nFillType < kFillKinds ? style.m_nFillType : 0);
  switch (style.m_nFillType) {
    case 1: m_buttonFill.SetColor(style.m_clrFill); break;
    case 2:
      // Without its picture the pattern shows as the fill colour.
      if (style.m_pPatternFill != nullptr)
        m_buttonFill.SetPattern(style.m_pPatternFill);
      else
        m_buttonFill.SetColor(style.m_clrFill);
      break;
    case 3:
      // The gradient is handed over before the kind is switched, so that the button already has it
      // when it starts to show kind 3.
      m_buttonFill.SetGradient(style.m_pGradient);
      m_buttonFill.SetKind(3);
      break;
    default: m_buttonFill.SetKind(0); break;
  }
  // ShowFill hides the button for a mixed selection, so it has to be brought back here.
  m_buttonFill.Show(true);
}

void CDV_VrimPropertiesSectionUI4Appearance::ShowStyleStroke(const CDV_VrimObjectStyle& style)
{
  SetStrokeKindMixed(false);
  m_comboStroke.SetCurSel(style.m_nStrokeType >= 0 && style.m_nStrokeType < kStrokeKinds ? style.m_nStrokeType : 0);
  switch (style.m_nStrokeType) {
    case 1: m_buttonStroke.SetColor(style.m_clrStroke); break;
    // A type of pen without a pen is allowed: SetPen then shows no stroke.
    case 2: m_buttonStroke.SetPen(style.m_pPen); break;
    default: m_buttonStroke.SetKind(0); break;
  }
  m_buttonStroke.Show(true);
}

// There is nothing to collect, since each handler applies its change at once. The result just
// tells whether there is a document.
bool CDV_VrimPropertiesSectionUI4Appearance::ControlsToData() { return GetDocument() != nullptr; }

void CDV_VrimPropertiesSectionUI4Appearance::ShowFill(CDV_VrimSelection* selection)
{
  if (selection == nullptr)
    return;
  // This method does more than display: each common value it finds is also stored in the default
  // style. Showing a selection therefore changes what the panel falls back to once nothing is
  // selected.
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  int kind = 1;
  const bool mixed = selection->GetCommonFillType(kind) == 2;
  // The mixed entry must exist before it can be selected: position 4 is there only after this call
  // has added it.
  SetFillKindMixed(mixed);
  m_comboFill.SetCurSel(mixed ? kFillKinds : kind);
  if (!mixed) {
    style.m_nFillType = kind;
    CDV_Color color;
    color.SetStandardColor(1);
    switch (kind) {
      case 0: m_buttonFill.SetKind(0); break;
      case 1:
        selection->GetCommonFill(color);
        m_buttonFill.SetColor(color);
        style.m_clrFill.Assign(color);
        break;
      case 2: {
        const CDV_VrimPatternFill* pattern = nullptr;
        selection->GetCommonPatternFill(pattern);
        if (pattern != nullptr) {
          m_buttonFill.SetPattern(pattern);
        } else {
          // Without a common pattern the display falls back to the fill colour, and the list to
          // the colour entry.
          selection->GetCommonFill(color);
          m_buttonFill.SetColor(color);
          m_comboFill.SetCurSel(1);
        }
        style.SetPatternFill(pattern);
        break;
      }
      case 3: {
        CDV_VrimGradient* gradient = nullptr;
        selection->GetCommonGradient(gradient);
        std::unique_ptr<CDV_VrimGradient> linear;
        if (gradient == nullptr) {
          // Objects without a common gradient are shown with a fresh one of type 0. The local
          // pointer owns it and deletes it at the end of this case.
          linear.reset(CDV_VrimGradient::Create(0));
          gradient = linear.get();
        }
        m_buttonFill.SetGradient(gradient);
        m_buttonFill.SetKind(3);
        style.SetGradient(gradient);
        break;
      }
      default: break;
    }
  }
  m_buttonFill.Show(!mixed);
  double alpha = 1.0;
  // Outside the block above, because objects of different fill kinds can still share an opacity.
  // When the opacities differ, field, slider and default style keep their earlier values.
  if (selection->GetCommonFillAlpha(alpha) != 2) {
    m_editFillOpacity.SetInt(Percent(alpha), false);
    m_sliderFillOpacity.SetPos(Percent(alpha), true);
    style.m_dFillAlpha = alpha;
  }
}

void CDV_VrimPropertiesSectionUI4Appearance::ShowStroke(CDV_VrimSelection* selection)
{
  if (selection == nullptr)
    return;
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  int kind = 1;
  // Follows the same pattern as ShowFill, down to copying common values into the default style,
  // with the mixed entry at position 3.
  const bool mixed = selection->GetCommonStrokeType(kind) == 2;
  SetStrokeKindMixed(mixed);
  m_comboStroke.SetCurSel(mixed ? kStrokeKinds : kind);
  if (!mixed) {
    style.m_nStrokeType = kind;
    if (kind == 1) {
      CDV_Color color;
      color.SetStandardColor(1);
      selection->GetCommonStrokeColor(color);
      m_buttonStroke.SetColor(color);
      style.m_clrStroke.Assign(color);
    } else if (kind == 2) {
      CDV_VrimPen* pen = nullptr;
      selection->GetCommonStrokePen(pen);
      m_buttonStroke.SetPen(pen);
      style.SetPen(pen);
    } else {
      m_buttonStroke.SetKind(0);
    }
  }
  m_buttonStroke.Show(!mixed);
  double value = 1.0;
  if (selection->GetCommonStrokeAlpha(value) != 2) {
    m_editStrokeOpacity.SetInt(Percent(value), false);
    m_sliderStrokeOpacity.SetPos(Percent(value), true);
    style.m_dStrokeAlpha = value;
  }
  // The variable is shared by three getters and reset before each one. Otherwise an opacity of 0.5
  // could pass for the width if the next getter left it unwritten.
  value = 1.0;
  if (selection->GetCommonStrokeWidth(value) != 2) {
    ShowStrokeWidth(value);
    style.m_dStrokeWidth = value;
  }
  value = 1.0;
  if (selection->GetCommonStrokeMiter(value) != 2) {
    ShowMiterLimit(value, 1);
    style.m_dStrokeMiter = value;
  }
  int cap = 0;
  if (selection->GetCommonStrokeCap(cap) == 2) {
    // Different caps: no button is pressed, as none would be true for the whole selection.
    for (CDV_ControlButtonSticky* button : {&m_buttonLineCapButt, &m_buttonLineCapRound, &m_buttonLineCapSquare})
      button->SetPressed(false, true);
  } else if (cap >= 0 && cap <= 2) {
    PressCap(cap);
  }
  int join = 0;
  if (selection->GetCommonStrokeJoin(join) == 2) {
    for (CDV_ControlButtonSticky* button : {&m_buttonLineJoinMiter, &m_buttonLineJoinRound, &m_buttonLineJoinBevel})
      button->SetPressed(false, true);
    // The miter limit belongs to join 0 alone, so it cannot be edited while the joins differ.
    // PressJoin decides this again as soon as there is one join.
    m_editStrokeMiter.Enable(false);
  } else if (join >= 0 && join <= 2) {
    PressJoin(join);
  }
}

void CDV_VrimPropertiesSectionUI4Appearance::SetFillKindMixed(bool mixed)
{
  // The entry count itself records whether the mixed entry is there, which makes repeated calls
  // harmless: 4 entries grow to 5 on the first mixed call, a second one finds 5 and adds nothing,
  // and the next unmixed call cuts back to 4.
  const int64_t count = m_comboFill.GetCount();
  if (mixed && count <= kFillKinds)
    m_comboFill.AddString(kVrimMixedEntryText);
  else if (!mixed && count > kFillKinds)
    m_comboFill.DeleteLast();
}

void CDV_VrimPropertiesSectionUI4Appearance::SetStrokeKindMixed(bool mixed)
{
  const int64_t count = m_comboStroke.GetCount();
  if (mixed && count <= kStrokeKinds)
    m_comboStroke.AddString(kVrimMixedEntryText);
  else if (!mixed && count > kStrokeKinds)
    m_comboStroke.DeleteLast();
}

// The line style is the one setting here that is not stored in the default style, so without
// selected objects a choice would have nowhere to go.
void CDV_VrimPropertiesSectionUI4Appearance::EnableSelectionControls(bool enable) { m_comboLineStyle.Enable(enable); }

void CDV_VrimPropertiesSectionUI4Appearance::RestoreFillType()
{
  // Puts back what OnFillKind saved before it opened the pattern choice. After a mixed selection
  // that means kind 0, list position 4 and a hidden button; after a common gradient, kind 3,
  // position 3 and a visible one.
  m_buttonFill.SetKind(m_nSavedFillKind);
  SetFillKindMixed(m_bSavedMixed != 0);
  m_comboFill.SetCurSel(m_bSavedMixed != 0 ? kFillKinds : m_nSavedFillKind);
  m_buttonFill.Show(m_bSavedMixed == 0);
}

void CDV_VrimPropertiesSectionUI4Appearance::PressCap(int cap)
{
  CDV_ControlButtonSticky* buttons[3] = {&m_buttonLineCapButt, &m_buttonLineCapRound, &m_buttonLineCapSquare};
  // Each button is set explicitly, so the clicked one ends up pressed even if it was pressed
  // before, and the other two are released.
  for (int i = 0; i < 3; ++i)
    buttons[i]->SetPressed(i == cap, true);
}

void CDV_VrimPropertiesSectionUI4Appearance::PressJoin(int join)
{
  CDV_ControlButtonSticky* buttons[3] = {&m_buttonLineJoinMiter, &m_buttonLineJoinRound, &m_buttonLineJoinBevel};
  for (int i = 0; i < 3; ++i)
    buttons[i]->SetPressed(i == join, true);
  // Only mitred joins have a limit, so the field is open for join 0 and closed for round and
  // bevel.
  m_editStrokeMiter.Enable(join == 0);
}

void CDV_VrimPropertiesSectionUI4Appearance::ShowStrokeWidth(double width)
{
  // The text is kept so that OnStrokeWidth can show it again when something unreadable is typed.
  m_strWidthShown = Decimals(width, 2);
  m_editStrokeWidth.SetText(m_strWidthShown.c_str(), false);
}

void CDV_VrimPropertiesSectionUI4Appearance::ShowMiterLimit(double miter, int decimals)
{
  // The caller picks the precision: a limit of 4 reads 4.00 from the default style (2 decimals)
  // and 4.0 from a selection (1 decimal). The text is kept for OnMiterLimit.
  m_strMiterShown = Decimals(miter, decimals);
  m_editStrokeMiter.SetText(m_strMiterShown.c_str(), false);
}

// ---------------------------------------------------------------------------------------------
// Commands and fields

int64_t CDV_VrimPropertiesSectionUI4Appearance::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  // The index at which the id is found is already the cap or join value, so the middle cap button
  // leads to OnLineCap(1). A return of 1 means handled; 0 leaves the command to others.
  for (int i = 0; i < 3; ++i) {
    if (id == kIdCaps[i]) {
      OnLineCap(i);
      return 1;
    }
    if (id == kIdJoins[i]) {
      OnLineJoin(i);
      return 1;
    }
  }
  switch (id) {
    case kIdFillButton: OnFillButton(); return 1;
    case kIdStrokeButton: OnStrokeButton(); return 1;
    case kIdFillKind: OnFillKind(); return 1;
    case kIdStrokeKind: OnStrokeKind(); return 1;
    case kIdFillSlider: OnFillOpacity(); return 1;
    case kIdStrokeSlider: OnStrokeOpacity(); return 1;
    case kIdLineStyle: OnLineStyle(); return 1;
    case kIdLineStyleEdit: EditLineStyle(); return 1;
    default: return 0;
  }
}

bool CDV_VrimPropertiesSectionUI4Appearance::OnFieldEdited(CDV_Control* field)
{
  if (field == &m_editFillOpacity) {
    // The slider is set first because OnFillOpacity reads the slider, not the field. Without this
    // step the old percentage would be applied and written back over the typed one.
    m_sliderFillOpacity.SetPos(m_editFillOpacity.GetIntValue(), true);
    OnFillOpacity();
  } else if (field == &m_editStrokeOpacity) {
    m_sliderStrokeOpacity.SetPos(m_editStrokeOpacity.GetIntValue(), true);
    OnStrokeOpacity();
  } else if (field == &m_editStrokeWidth) {
    OnStrokeWidth();
  } else if (field == &m_editStrokeMiter) {
    OnMiterLimit();
  } else {
    return false;
  }
  return true;
}

void CDV_VrimPropertiesSectionUI4Appearance::OnLineCap(int cap)
{
  PressCap(cap);
  // The default style is updated apart from the edit, so the choice is remembered even when no
  // object is selected. The other stroke and opacity handlers do the same.
  GetDefaultObjectStyle().m_nStrokeCap = cap;
  RunAppearanceEdit(GetWorkspace(), 4030, kVrimAppearanceItemStroke, [cap](CDV_VrimSelection& s) { s.SetStrokeCap(cap); });
}

void CDV_VrimPropertiesSectionUI4Appearance::OnLineJoin(int join)
{
  PressJoin(join);
  GetDefaultObjectStyle().m_nStrokeJoin = join;
  RunAppearanceEdit(GetWorkspace(), 4030, kVrimAppearanceItemStroke, [join](CDV_VrimSelection& s) { s.SetStrokeJoin(join); });
}

void CDV_VrimPropertiesSectionUI4Appearance::OnFillOpacity()
{
  // The slider's position is the source for both routes, a drag and a typed number. At 45 the
  // field shows 45, and 0.45 is stored and applied.
  const int64_t percent = m_sliderFillOpacity.GetPos();
  m_editFillOpacity.SetInt(percent, false);
  const double alpha = static_cast<double>(percent) / 100.0;
  GetDefaultObjectStyle().m_dFillAlpha = alpha;
  RunAppearanceEdit(GetWorkspace(), 4029, kVrimAppearanceItemFill, [alpha](CDV_VrimSelection& s) { s.SetFillAlpha(alpha); });
}

void CDV_VrimPropertiesSectionUI4Appearance::OnStrokeOpacity()
{
  const int64_t percent = m_sliderStrokeOpacity.GetPos();
  m_editStrokeOpacity.SetInt(percent, false);
  const double alpha = static_cast<double>(percent) / 100.0;
  GetDefaultObjectStyle().m_dStrokeAlpha = alpha;
  RunAppearanceEdit(GetWorkspace(), 4030, kVrimAppearanceItemStroke, [alpha](CDV_VrimSelection& s) { s.SetStrokeAlpha(alpha); });
}

void CDV_VrimPropertiesSectionUI4Appearance::OnStrokeWidth()
{
  double width = 0.0;
  if (!ReadLength(m_editStrokeWidth, width)) {
    // Not a width: the value shown before is shown again and nothing changes.
    m_editStrokeWidth.SetText(m_strWidthShown.c_str(), false);
    return;
  }
  GetDefaultObjectStyle().m_dStrokeWidth = width;
  RunAppearanceEdit(GetWorkspace(), 4030, kVrimAppearanceItemStroke, [width](CDV_VrimSelection& s) { s.SetStrokeWidth(width); });
}

void CDV_VrimPropertiesSectionUI4Appearance::OnMiterLimit()
{
  double miter = 0.0;
  if (!ReadLength(m_editStrokeMiter, miter)) {
    // As with the width, the last shown text returns and neither the default style nor the
    // selection is touched.
    m_editStrokeMiter.SetText(m_strMiterShown.c_str(), false);
    return;
  }
  GetDefaultObjectStyle().m_dStrokeMiter = miter;
  RunAppearanceEdit(GetWorkspace(), 4030, kVrimAppearanceItemStroke, [miter](CDV_VrimSelection& s) { s.SetStrokeMiter(miter); });
}

void CDV_VrimPropertiesSectionUI4Appearance::OnFillButton()
{
  // Kind 1 is a plain colour. A pattern or gradient on the button has no single colour to apply,
  // so the command ends here.
  if (m_buttonFill.GetKind() != 1)
    return;
  CDV_Color color;
  // Works on a copy, because ApplyColor sets the button's colour again from the reference it is
  // given.
  color.Assign(m_buttonFill.GetColor());
  // A colour chosen on the swatch of no fill fills with it.
  if (m_comboFill.GetCurSel() == 0)
  {
    // ApplyColor also switches the fill type to 1. The path below sets the colour alone, which
    // would not turn an object without fill into a filled one.
    ApplyColor(true, color);
    return;
  }
  GetDefaultObjectStyle().m_clrFill.Assign(color);
  // The colour is captured by reference, so the edit has to run before this method returns.
  RunAppearanceEdit(GetWorkspace(), kVrimFillColorUndoId, kVrimAppearanceItemFill,
                    [&color](CDV_VrimSelection& s) { s.SetFillColor(color); });
}

void CDV_VrimPropertiesSectionUI4Appearance::OnStrokeButton()
{
  // While a pen is shown the button's colour is the pen's, and applying it would write a plain
  // colour beside the pen.
  if (m_buttonStroke.GetKind() != 1 || m_buttonStroke.ShowsPen())
    return;
  CDV_Color color;
  color.Assign(m_buttonStroke.GetColor());
  GetDefaultObjectStyle().m_clrStroke.Assign(color);
  RunAppearanceEdit(GetWorkspace(), kVrimStrokeColorUndoId, kVrimAppearanceItemStroke,
                    [&color](CDV_VrimSelection& s) { s.SetStrokeColor(color); });
}

void CDV_VrimPropertiesSectionUI4Appearance::OnFillKind()
{
  const int64_t entry = m_comboFill.GetCurSel();
  if (entry < 0)
    return;
  // The mixed entry names no type. Choosing it changes no object and just keeps the button hidden.
  if (entry >= kFillKinds) {
    m_buttonFill.Show(false);
    return;
  }
  CDV_VrimSelection* selection = GetSelection();
  const int kind = static_cast<int>(entry);
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  if (kind == 2) {
    const CDV_VrimPatternFill* shared = nullptr;
    // The tests run in this order so that a null selection is never asked. Objects with different
    // patterns, or with none, both lead to the library.
    if (selection == nullptr || selection->GetCommonPatternFill(shared) == 2 || shared == nullptr) {
      // No pattern to keep: one is chosen from the library; cancelling puts the display back.
      int before = 1;
      const int status = selection != nullptr ? selection->GetCommonFillType(before) : 1;
      m_bSavedMixed = status == 2 ? 1 : 0;
      // Status 1 is taken as no answer from the selection, so the default style's type is saved; 2
      // means mixed, saved as 0 with the mixed mark; otherwise the common type counts. With
      // gradient objects selected, before is 3 and a cancel returns the list to position 3.
      m_nSavedFillKind = status == 1 ? style.m_nFillType : (status == 2 ? 0 : before);
      // Set just around the call, so that a pattern choice opened by another route does not bring
      // back a display saved earlier.
      m_bRestoreOnCancel = 1;
      ShowPatternsDialog();
      m_bRestoreOnCancel = 0;
      // Leaves before the default style's type is changed below, so a cancelled choice has altered
      // nothing there.
      return;
    }
  }
  style.m_nFillType = kind;
  // Declared at this level because the gradient it may own is still used after the edit, for the
  // button and the default style.
  std::unique_ptr<CDV_VrimGradient> linear;
  CDV_VrimGradient* gradient = nullptr;
  if (kind == 3) {
    if (selection != nullptr && selection->GetCommonGradient(gradient) == 2)
      gradient = nullptr;
    if (gradient == nullptr) {
      linear.reset(CDV_VrimGradient::Create(0));
      gradient = linear.get();
    }
  }
  RunAppearanceEdit(GetWorkspace(), 4029, kVrimAppearanceItemFill, [&](CDV_VrimSelection& s) {
    s.SetFillType(kind);
    // Just a newly made gradient is assigned. When the selection already shares one, switching the
    // type is enough and the objects keep their own.
    if (linear != nullptr)
      s.SetGradient(linear.get(), 0);
  });
  // After the edit the selection has one kind again, so the mixed entry goes.
  SetFillKindMixed(false);
  m_comboFill.SetCurSel(kind);
  switch (kind) {
    case 0: m_buttonFill.SetKind(0); break;
    case 1: {
      CDV_Color color;
      color.Assign(style.m_clrFill);
      // Read after the edit. A common colour becomes the default one as well; with differing
      // colours the default style keeps its own.
      if (selection != nullptr && selection->GetCommonFill(color) != 2)
        style.m_clrFill.Assign(color);
      m_buttonFill.SetColor(color);
      break;
    }
    case 2: {
      const CDV_VrimPatternFill* shared = nullptr;
      // The selection cannot be null here: kind 2 without a selection, or without a shared
      // pattern, has already left through the library choice above.
      selection->GetCommonPatternFill(shared);
      m_buttonFill.SetPattern(shared);
      style.SetPatternFill(shared);
      break;
    }
    default:
      m_buttonFill.SetGradient(gradient);
      m_buttonFill.SetKind(3);
      style.SetGradient(gradient);
      break;
  }
  m_buttonFill.Show(true);
}

void CDV_VrimPropertiesSectionUI4Appearance::OnStrokeKind()
{
  const int64_t entry = m_comboStroke.GetCurSel();
  if (entry < 0)
    return;
  if (entry >= kStrokeKinds) {
    m_buttonStroke.Show(false);
    return;
  }
  CDV_VrimSelection* selection = GetSelection();
  const int kind = static_cast<int>(entry);
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  // Can be stored at once, unlike the fill type, because no dialog that might be cancelled
  // follows.
  style.m_nStrokeType = kind;
  CDV_VrimPen* pen = nullptr;
  if (kind == 2 && selection != nullptr && selection->GetCommonStrokePen(pen) == 2)
    pen = nullptr;
  if (kind == 2 && pen == nullptr) {
    // No shared pen: the pen of the program's pen sets nearest to the stroke colour.
    CDV_Color color;
    color.Assign(style.m_clrStroke);
    // With differing stroke colours there is no single colour to match, so the default style's
    // colour is used for the search.
    if (selection != nullptr && selection->GetCommonStrokeColor(color) == 2)
      color.Assign(style.m_clrStroke);
    const CDV_VrimPenSetList* sets = FindPenSetByOwner(nullptr);
    pen = sets != nullptr ? sets->FindNearestPen(color, nullptr) : nullptr;
    // The last resort is the default style's own pen, which may be null. The objects then get the
    // pen type without a pen being set, and the button shows no stroke.
    if (pen == nullptr)
      pen = style.m_pPen;
  }
  RunAppearanceEdit(GetWorkspace(), 4030, kVrimAppearanceItemStroke, [&](CDV_VrimSelection& s) {
    s.SetStrokeType(kind);
    if (kind == 2 && pen != nullptr)
      s.SetStrokePen(pen);
  });
  SetStrokeKindMixed(false);
  m_comboStroke.SetCurSel(kind);
  if (kind == 1) {
    CDV_Color color;
    color.Assign(style.m_clrStroke);
    if (selection != nullptr && selection->GetCommonStrokeColor(color) != 2)
      style.m_clrStroke.Assign(color);
    m_buttonStroke.SetColor(color);
  } else if (kind == 2) {
    // Skipped when the fallback above took the style's own pen, so that the style is not given the
    // pen it already holds.
    if (pen != style.m_pPen)
      style.SetPen(pen);
    m_buttonStroke.SetPen(style.m_pPen);
  } else {
    m_buttonStroke.SetKind(0);
  }
  m_buttonStroke.Show(true);
}

// ---------------------------------------------------------------------------------------------
// Colour menus

void CDV_VrimPropertiesSectionUI4Appearance::OnFillMenuItem(int64_t tag)
{
  // These two tags are commands of the workspace and are passed on. The method returns even
  // without a workspace, so a command tag is never looked up as a colour.
  if (tag == kCmdSelectSameFill || tag == kCmdSwapFillStroke) {
    if (CDV_VrimSectionsHost* workspace = GetWorkspace())
      workspace->OnCommand(tag);
    return;
  }
  ApplyMenuColor(true, tag);
}

void CDV_VrimPropertiesSectionUI4Appearance::OnStrokeMenuItem(int64_t tag)
{
  if (tag == kCmdSelectSameStroke || tag == kCmdSwapFillStroke) {
    if (CDV_VrimSectionsHost* workspace = GetWorkspace())
      workspace->OnCommand(tag);
    return;
  }
  ApplyMenuColor(false, tag);
}

void CDV_VrimPropertiesSectionUI4Appearance::ApplyMenuColor(bool fill, int64_t tag)
{
  CDV_Color color;
  // A tag that stands for no colour leaves style, selection and controls as they were.
  if (ColorOfMenuTag(m_vPalette, tag, color))
    ApplyColor(fill, color);
}

void CDV_VrimPropertiesSectionUI4Appearance::ApplyColor(bool fill, const CDV_Color& color)
{
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  if (fill) {
    // Type and colour are set together, in the style and on the objects, so the colour shows even
    // on objects that had no fill, a pattern or a gradient. The stroke branch does the same and
    // thereby replaces a pen.
    style.m_nFillType = 1;
    style.m_clrFill.Assign(color);
    RunAppearanceEdit(GetWorkspace(), kVrimFillColorUndoId, kVrimAppearanceItemFill, [&color](CDV_VrimSelection& s) {
      s.SetFillType(1);
      s.SetFillColor(color);
    });
    SetFillKindMixed(false);
    m_comboFill.SetCurSel(1);
    m_buttonFill.SetColor(color);
    m_buttonFill.Show(true);
  } else {
    style.m_nStrokeType = 1;
    style.m_clrStroke.Assign(color);
    RunAppearanceEdit(GetWorkspace(), kVrimStrokeColorUndoId, kVrimAppearanceItemStroke,
                      [&color](CDV_VrimSelection& s) {
                        s.SetStrokeType(1);
                        s.SetStrokeColor(color);
                      });
    SetStrokeKindMixed(false);
    m_comboStroke.SetCurSel(1);
    m_buttonStroke.SetColor(color);
    m_buttonStroke.Show(true);
  }
}

// ---------------------------------------------------------------------------------------------
// Line styles

void CDV_VrimPropertiesSectionUI4Appearance::FillLineStyleList()
{
  // The entries follow the workspace's style list, since a position in this box is used directly
  // as the index for GetStyle.
  m_comboLineStyle.ResetContent();
  for (const SDV_LineStyleEntry& entry : MakeLineStyleEntries(GetWorkspaceLineStyles()))
    m_comboLineStyle.AddImageItem(entry.image, entry.title.c_str(), entry.title.c_str());
  m_comboLineStyle.SetCurSel(0);
}

void CDV_VrimPropertiesSectionUI4Appearance::OnLineStyle()
{
  const int64_t entry = m_comboLineStyle.GetCurSel();
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (entry < 0 || workspace == nullptr || GetPage() == nullptr)
    return;
  const CDV_VrimLineStyleList* styles = GetWorkspaceLineStyles();
  // A null style is not refused here, as it is in EditLineStyle, but handed on to SetCustomStroke.
  CDV_VrimLineStyle* style = styles != nullptr ? styles->GetStyle(entry) : nullptr;
  // The dash pattern is kept with the whole appearance, so that undo gives it back.
  RunAppearanceEdit(*workspace, 4079, kVrimAppearanceItemFull, [style](CDV_VrimSelection& s) { s.SetCustomStroke(style); });
  workspace->RedrawMat(0);
}

void CDV_VrimPropertiesSectionUI4Appearance::EditLineStyle()
{
  const int64_t entry = m_comboLineStyle.GetCurSel();
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimLineStyleList* styles = GetWorkspaceLineStyles();
  // Nothing selected, no list or no style at that position all end in null, and then no dialog
  // opens.
  CDV_VrimLineStyle* style = styles != nullptr && entry >= 0 ? styles->GetStyle(entry) : nullptr;
  if (workspace == nullptr || style == nullptr)
    return;
  CDV_VrimEditLineStyleDialog dialog(styles, style);
  const int64_t code = dialog.DoModal(GetAppInstance(), kVrimLineStyleWindowName, workspace->GetHostWindow(),
                                      kVrimLineStyleDialogId, nullptr);
  if (code != kDV_EndOK)
    return;
  CDV_VrimLineStyle* edited = dialog.GetEditedStyle();
  // The edit may have changed the titles, the pictures or the place of the style, so the list is
  // rebuilt and the style looked up again. The position must be set before OnLineStyle, which
  // takes the style to apply from the box.
  FillLineStyleList();
  const int64_t position = LineStyleIndexOf(styles, edited);
  m_comboLineStyle.SetCurSel(position < 0 ? 0 : position);
  OnLineStyle();
}

// ---------------------------------------------------------------------------------------------
// Dialogs

bool CDV_VrimPropertiesSectionUI4Appearance::ShowPatternsDialog()
{
  // False means that there is no workspace or page to choose for. A cancelled choice still returns
  // true, so the result does not tell whether a pattern was applied.
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (workspace == nullptr || GetPage() == nullptr)
    return false;
  std::unique_ptr<CDV_VrimPatternFill> chosen = std::make_unique<CDV_VrimPatternFill>();
  const VrimChoosePatternHook& hook = PatternHook();
  // The hook fills the pattern in place and returns false when cancelled; having no hook counts as
  // the same. The fill display is put back only when OnFillKind asked for it.
  if (!hook || !hook(*workspace, *chosen)) {
    if (m_bRestoreOnCancel != 0)
      RestoreFillType();
    return true;
  }
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  style.m_nFillType = 2;
  style.SetPatternFill(chosen.get());
  RunAppearanceEdit(*workspace, 4029, kVrimAppearanceItemFill, [&chosen](CDV_VrimSelection& s) {
    s.SetFillType(2);
    s.SetPatternFill(chosen.get());
  });
  SetFillKindMixed(false);
  m_comboFill.SetCurSel(2);
  m_buttonFill.SetPattern(chosen.get());
  m_buttonFill.Show(true);
  return true;
}

bool CDV_VrimPropertiesSectionUI4Appearance::ShowGradientDialog()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimSelection* selection = GetSelection();
  if (workspace == nullptr || selection == nullptr)
    return false;
  CDV_VrimGradient* shared = nullptr;
  if (selection->GetCommonGradient(shared) == 2)
    shared = nullptr;
  // Starts from the gradient the selection shares, or from the default style's when there is none.
  // The result of DoModal is not read; a confirmed gradient comes in through OnGradientConfirmed.
  CDV_VrimGradientDialog dialog(shared != nullptr ? shared : GetDefaultObjectStyle().m_pGradient, this);
  dialog.DoModal(GetAppInstance(), kVrimGradientWindowController, workspace->GetHostWindow(), 2944, nullptr);
  return true;
}

void CDV_VrimPropertiesSectionUI4Appearance::OnGradientConfirmed(const CDV_VrimGradient& gradient)
{
  // Sets the type together with the gradient, so objects that had another kind of fill change over
  // to this one.
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  style.m_nFillType = 3;
  style.SetGradient(&gradient);
  RunAppearanceEdit(GetWorkspace(), 4029, kVrimAppearanceItemFill, [&gradient](CDV_VrimSelection& s) {
    s.SetFillType(3);
    s.SetGradient(&gradient, 0);
  });
  m_buttonFill.SetGradient(&gradient);
  m_buttonFill.SetKind(3);
}

bool CDV_VrimPropertiesSectionUI4Appearance::ShowPenColorDialog()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (workspace == nullptr)
    return false;
  CDV_Dialog* dialog = workspace->NewPenColorDialog();
  if (dialog == nullptr)
    return false;
  workspace->RunPenColorDialog(dialog);
  // The dialog works through the workspace and reports nothing back, so the controls are read anew
  // to show whatever pen is current.
  DataToControls();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The eyedropper

bool CDV_VrimPropertiesSectionUI4Appearance::ApplyFillFromObject(CDV_VrimObject* object, int flags, CDV_UndoAction* action)
{
  // Flags of exactly 2 end a preview: the selection's own fill is shown again and the object may
  // be null. Otherwise bit 0 decides: 0 just previews the object's fill, 1 previews and takes it.
  if (flags == 2) {
    ShowFill(GetSelection());
    return true;
  }
  if (object == nullptr)
    return false;
  // The sample is a local style, so a mere preview leaves the default style and the selection
  // alone.
  CDV_VrimObjectStyle sample;
  sample.CopyFillFrom(object);
  ShowStyleFill(sample);
  if ((flags & 1) != 0)
    TakeSample(object, action, true);
  return true;
}

bool CDV_VrimPropertiesSectionUI4Appearance::ApplyStrokeFromObject(CDV_VrimObject* object, int flags, CDV_UndoAction* action)
{
  // The flags mean the same as for the fill, and here too the object is not needed when they are
  // 2.
  if (flags == 2) {
    ShowStroke(GetSelection());
    return true;
  }
  if (object == nullptr)
    return false;
  CDV_VrimObjectStyle sample;
  sample.CopyStrokeFrom(object);
  ShowStyleStroke(sample);
  if ((flags & 1) != 0)
    TakeSample(object, action, false);
  return true;
}

void CDV_VrimPropertiesSectionUI4Appearance::TakeSample(CDV_VrimObject* object, CDV_UndoAction* action, bool fill)
{
  CDV_VrimSelection* selection = GetSelection();
  // The undo items must be recorded before the loop below changes the objects, or undo would bring
  // back the new look. Without an action nothing is recorded here, but the sample is still
  // applied.
  if (selection != nullptr && action != nullptr)
    selection->AddSimpleAppearanceUndoItems(action, fill ? kVrimAppearanceItemFill : kVrimAppearanceItemStroke);
  // The default style takes the sample even when there is no selection, and then serves as the
  // source for the targets.
  CDV_VrimObjectStyle& style = GetDefaultObjectStyle();
  if (fill)
    style.CopyFillFrom(object);
  else
    style.CopyStrokeFrom(object);
  if (selection == nullptr)
    return;
  for (CDV_VrimObject* target : selection->GetObjects()) {
    // The sampled object may itself be selected; it already has this look and is left out.
    if (target == object)
      continue;
    if (fill)
      ApplyFillStyleTo(style, target);
    else
      ApplyStrokeStyleTo(style, target);
  }
}

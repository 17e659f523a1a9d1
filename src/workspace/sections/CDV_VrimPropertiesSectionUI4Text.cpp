/*
 * Shows and edits the text attributes of the selected texts: font, size, width, tracking, leading,
 * offset, rotation, skew and justification. The current text style is the shared state:
 * DataToControls reads it into the controls, while the Apply methods parse a control, update that
 * style and pass the value through EditTexts to the selection as one undo step. OnCommand and
 * OnFieldEdited route control events to those methods. Lengths are held in inches and percentages
 * as ratios, so SetSectionUnits has to run before a length is shown or read. The font list may
 * carry one placeholder entry ahead of the real fonts, and m_nPlaceholders accounts for it in the
 * index arithmetic.
 */
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Text.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextJustificationDialog.h"
#include "text/CDV_VrimTextStyle.h"
#include "text/CDV_VrimTextWorkspace.h"
#include "ui/CDV_VrimPropViewPeers.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

namespace {

// Undo descriptions.
constexpr int kTextSizeUndoName = 4069;
constexpr int kTextWidthUndoName = 4070;
constexpr int kTextSpacingUndoName = 4071;
constexpr int kTextOffsetUndoName = 4072;
constexpr int kTextRotateUndoName = 4074;
constexpr int kTextSkewUndoName = 4075;
constexpr int kTextBoldUndoName = 4076;
constexpr int kTextItalicUndoName = 4077;
constexpr int kTextJustifyUndoName = 4076;

// The position in this array is the justification number that SetJustificationToggles,
// ApplyJustification and the style use, so the order must not change.
const int64_t kTextJustifyIds[4] = {DV_FourCC("bJsl"), DV_FourCC("bJsc"), DV_FourCC("bJsr"), DV_FourCC("bJsf")};
const int kTextJustifyTips[4] = {2210, 2211, 2212, 0};
// The order is the size mode number: ApplySizeMode stores the chosen list index as the mode, and
// DataToControls selects the entry by it.
const char* const kTextSizeModes[3] = {"Standard", "Fixed Height", "Fixed Height Proportional"};
// ApplyFont flags: recorded as an undo step, and the tools take the font.
constexpr int64_t kApplyFontChosen = 10;
constexpr int64_t kApplyFontShown = 2;

bool SameFontName(const CDV_String& a, const CDV_String& b)
{
  // A null buffer counts as an empty name, so two fonts without a name compare equal. The
  // comparison is case-sensitive.
  return std::strcmp(a.GetBuffer() != nullptr ? a.GetBuffer() : "", b.GetBuffer() != nullptr ? b.GetBuffer() : "") == 0;
}

// The program's font list; while no font window has listed the installed fonts yet, the section
// lists them once itself.
CDV_VrimFontList* ProgramFonts()
{
  // Being static, the section's own list stays in existence after GetCurrentFontList starts to
  // answer, because m_vShownFonts may still hold font pointers obtained from it.
  static std::unique_ptr<CDV_VrimFontList> own;
  if (CDV_VrimFontList* current = CDV_VrimFont::GetCurrentFontList())
    return current;
  if (!own)
  {
    own = std::make_unique<CDV_VrimFontList>();
    own->LoadSystemFonts(false);
    // Sorting and removing duplicates comes once, right after loading, so later calls return the
    // prepared list without this cost.
    own->SortAndRemoveDuplicates();
  }
  return own.get();
}

void SetTextToolTip(CDV_Control& control, int stringId)
{
  control.SetToolTip(CDV_String(stringId).GetBuffer());
}

}  // namespace

CDV_VrimPropertiesSectionUI4Text::CDV_VrimPropertiesSectionUI4Text(CDV_VrimPropertiesUI4* owner)
    : CDV_VrimPropertiesSectionUI4(owner, kVrimPropText)
{
}

CDV_VrimPropertiesSectionUI4Text::~CDV_VrimPropertiesSectionUI4Text() = default;

// ---------------------------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------------------------

bool CDV_VrimPropertiesSectionUI4Text::AttachSectionControls()
{
  // The ids attached here are the ones OnCommand compares against, while OnFieldEdited identifies
  // the edit fields by the address of the member. A new control therefore needs an entry here and
  // in one of those two.
  AttachControl(DV_FourCC("mTvw"), &m_comboView);
  AttachControl(DV_FourCC("mTfn"), &m_comboFonts);
  AttachControl(DV_FourCC("bTfv"), &m_buttonAddFavorite);
  AttachControl(DV_FourCC("bTbl"), &m_buttonBold);
  AttachControl(DV_FourCC("bTit"), &m_buttonItalic);
  AttachControl(DV_FourCC("bTrf"), &m_buttonReload);
  AttachControl(DV_FourCC("bFld"), &m_buttonLoadFont);
  for (int i = 0; i < 4; ++i)
    AttachControl(kTextJustifyIds[i], &m_buttonJustify[i]);
  AttachControl(DV_FourCC("bJsS"), &m_buttonJustifySettings);
  AttachControl(DV_FourCC("mTfz"), &m_comboSize);
  AttachControl(DV_FourCC("eTsz"), &m_editSize);
  AttachControl(DV_FourCC("eTwd"), &m_editWidth);
  AttachControl(DV_FourCC("eTtk"), &m_editTracking);
  AttachControl(DV_FourCC("eLed"), &m_editLeading);
  AttachControl(DV_FourCC("eTvo"), &m_editVOffset);
  AttachControl(DV_FourCC("eTro"), &m_comboRotate);
  AttachControl(DV_FourCC("eTra"), &m_editRotate);
  AttachControl(DV_FourCC("eTrs"), &m_editSkew);
  SetTextToolTip(m_comboView, 2121);
  SetTextToolTip(m_comboFonts, 2122);
  SetTextToolTip(m_buttonAddFavorite, 2123);
  SetTextToolTip(m_buttonBold, 2125);
  SetTextToolTip(m_buttonItalic, 2126);
  SetTextToolTip(m_buttonReload, 2127);
  SetTextToolTip(m_buttonLoadFont, 2134);
  // Stops at 3 because the fourth toggle has no tip string; its entry in kTextJustifyTips is 0.
  for (int i = 0; i < 3; ++i)
    SetTextToolTip(m_buttonJustify[i], kTextJustifyTips[i]);
  SetTextToolTip(m_editSize, 2124);
  SetTextToolTip(m_editWidth, 2130);
  SetTextToolTip(m_editTracking, 2128);
  SetTextToolTip(m_editLeading, 2213);
  SetTextToolTip(m_editVOffset, 2129);
  SetTextToolTip(m_comboRotate, 2131);
  SetTextToolTip(m_editRotate, 2132);
  SetTextToolTip(m_editSkew, 2133);
  return true;
}

bool CDV_VrimPropertiesSectionUI4Text::InitSectionControls()
{
  // Must be zero before FillFontList runs below, since that method adds a placeholder entry when
  // the count is 1.
  m_nPlaceholders = 0;
  m_comboView.ResetContent();
  m_comboView.AddString("All fonts");
  m_comboView.AddStringId(1144);
  m_comboView.AddStringId(1145);
  // Entry 0 matches the FillFontList(0) call at the end, so the view list and the fonts shown
  // agree from the start.
  m_comboView.SetCurSel(0);
  m_editSize.SetDisplayOption(6);
  m_editSize.AttachSpinArrows(0.1, 99999.0, 0.1);
  // Tracking and width have a fixed percent unit here. Size, leading and vertical offset get
  // theirs from SetSectionUnits, as it depends on the document.
  m_editTracking.SetUnit(kDV_MeasurePercent, false);
  m_editTracking.SetDisplayOption(6);
  m_editTracking.AttachSpinArrows(-99999.0, 99999.0, 5.0);
  for (CDV_ControlEditBoxMeasure* field : {&m_editLeading, &m_editVOffset})
  {
    field->SetDisplayOption(6);
    field->AttachSpinArrows(-99999.0, 99999.0, 0.1);
  }
  m_editWidth.SetUnit(kDV_MeasurePercent, false);
  m_editWidth.SetDisplayOption(6);
  m_editWidth.AttachSpinArrows(-99999.0, 99999.0, 5.0);
  m_comboSize.ResetContent();
  for (const char* mode : kTextSizeModes)
    m_comboSize.AddString(mode);
  m_comboRotate.ResetContent();
  m_comboRotate.AddStringId(1171);
  m_comboRotate.AddStringId(1172);
  m_comboRotate.SetCurSel(0);
  for (CDV_ControlEditBox* field : {&m_editRotate, &m_editSkew})
  {
    field->SetDisplayOption(5);
    field->AttachSpinArrows(-360.0, 360.0, 10.0);
  }
  // Skew and the justification settings start hidden. The skew field appears with rotate mode 1,
  // the settings button with justification 3.
  m_editSkew.Show(false);
  m_buttonJustifySettings.Show(false);
  InstallFocusCycle({&m_editSize, &m_editWidth, &m_editTracking, &m_editLeading, &m_editVOffset, &m_editRotate});
  FillFontList(0);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Showing values
// ---------------------------------------------------------------------------------------------

void CDV_VrimPropertiesSectionUI4Text::SetSectionUnits(int32_t units)
{
  // The unit and its factor are set as a pair: the unit names and parses the typed text, the
  // factor converts to and from inches. Changing one alone would make ShowLength and ReadLength
  // disagree with the label.
  m_nUnit = MeasureUnit(units);
  m_dUnitFactor = UnitFactor(units);
  for (CDV_ControlEditBoxMeasure* field : {&m_editSize, &m_editVOffset, &m_editLeading})
    field->SetUnit(m_nUnit, true);
}

void CDV_VrimPropertiesSectionUI4Text::OnSectionUnitsChanged()
{
  // The new factor must be in place before the values are written again, otherwise the old numbers
  // would appear under the new unit name.
  SetSectionUnits(GetDocumentUnits());
  DataToControls();
}

void CDV_VrimPropertiesSectionUI4Text::ShowLength(CDV_ControlEditBoxMeasure& field, double inches)
{
  char text[64];
  // The value is multiplied by the factor for display, and ReadLength divides by it. With a factor
  // of 25.4, half an inch is shown as 12.70 and read back as 0.5.
  std::snprintf(text, sizeof(text), "%.2f %s", inches * m_dUnitFactor, CDV_ControlEditBoxMeasure::UnitName(m_nUnit));
  field.SetText(text, false);
}

void CDV_VrimPropertiesSectionUI4Text::ShowPercent(CDV_ControlEditBoxMeasure& field, double ratio)
{
  char text[64];
  // The ratio is kept as a fraction: 1.25 is shown as "125.00 %", and ReadPercent turns that back
  // into 1.25.
  std::snprintf(text, sizeof(text), "%.2f %%", ratio * 100.0);
  field.SetText(text, false);
}

void CDV_VrimPropertiesSectionUI4Text::ShowDegrees(CDV_ControlEditBox& field, double degrees)
{
  field.SetDouble(0, 2, false, degrees);
}

// Handles a list that gains one extra entry while the selected texts differ. The index is both the
// number of real entries and the position of the mixed one: the size list has modes 0 to 2, so its
// mixed entry sits at 3, and the rotate list uses 2.
void CDV_VrimPropertiesSectionUI4Text::ShowMode(CDV_ControlDropList& list, int64_t index, bool mixed, int mode)
{
  if (mixed)
  {
    // Adds the entry only if it is not there yet, so repeated refreshes with mixed values do not
    // pile up copies.
    if (list.GetCount() <= index)
      list.AddString(kVrimTextMixedEntry);
    list.SetCurSel(index);
    return;
  }
  // Once the texts agree the mixed entry is taken out again, which leaves only real modes to
  // choose from.
  if (list.GetCount() > index)
    list.DeleteString(index);
  list.SetCurSel(mode);
}

void CDV_VrimPropertiesSectionUI4Text::DataToControls()
{
  // Values can be shown only with a document, which supplies the units, and with a loaded view.
  // Callers such as OnSectionUnitsChanged rely on this check.
  if (GetDocument() == nullptr || !IsViewLoaded())
    return;
  SetSectionUnits(GetDocumentUnits());
  const CDV_VrimTextStyle& style = CDV_VrimCurrentTextStyle();
  ShowMode(m_comboSize, 3, style.IsSizeModeMixed(), style.GetSizeMode());
  const int justification = style.GetAlignment();
  // A justification outside 0 to 3 leaves the toggles as they are, since no button stands for it.
  if (justification >= 0 && justification <= 3)
    SetJustificationToggles(justification, true);
  // A null font is the signal for mixed fonts and makes SelectStyleFont show the placeholder. The
  // false keeps a mere refresh from applying a font to the workspace.
  SelectStyleFont(style.IsFontMixed() ? nullptr : &style.GetFont(), false);
  if (!style.IsSizeMixed())
    ShowLength(m_editSize, style.GetSize());
  if (!style.IsTrackingMixed())
    ShowPercent(m_editTracking, style.GetTracking());
  if (!style.IsLineSpacingMixed())
    ShowLength(m_editLeading, style.GetLineSpacing());
  if (!style.IsVerticalOffsetMixed())
    ShowLength(m_editVOffset, style.GetVerticalOffset());
  if (!style.IsFontWidthMixed())
    ShowPercent(m_editWidth, style.GetFontWidth());
  ShowMode(m_comboRotate, 2, style.IsAngleLinkMixed(), style.GetAngleLink());
  // The skew field is visible only when the texts share rotate mode 1. With mixed modes it stays
  // hidden, as skew is not a separate setting for all of them.
  m_editSkew.Show(!style.IsAngleLinkMixed() && style.GetAngleLink() == 1);
  if (!style.IsRotationMixed())
    ShowDegrees(m_editRotate, style.GetRotation());
  if (!style.IsSkewMixed())
    ShowDegrees(m_editSkew, style.GetSkew());
}

void CDV_VrimPropertiesSectionUI4Text::SetJustificationToggles(int justification, bool refresh)
{
  // After a refresh full justification also shows the right toggle pressed; right after the
  // user's press only the pressed toggle shows.
  for (int i = 0; i < 4; ++i)
  {
    bool pressed = i == justification;
    // With justification 3 and a refresh, buttons 2 and 3 are both pressed; after a press by the
    // user, only button 3 is.
    if (refresh && i == 2 && justification == 3)
      pressed = true;
    m_buttonJustify[i].SetPressed(pressed, true);
  }
  m_buttonJustifySettings.Show(justification == 3);
}

// ---------------------------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------------------------

int CDV_VrimPropertiesSectionUI4Text::ShownFontKind()
{
  // With no selection, or an index outside the three views, the kind falls back to 0, so callers
  // get a kind that can be listed.
  const int64_t kind = m_comboView.GetCurSel();
  return kind >= 0 && kind <= 2 ? static_cast<int>(kind) : 0;
}

CDV_VrimFont* CDV_VrimPropertiesSectionUI4Text::FontAtEntry(int64_t entry)
{
  // Converts a list entry to an index into m_vShownFonts. With the placeholder present, entry 3 is
  // font 2 and entry 0 becomes -1, which returns null; no selection also gives null.
  const int64_t index = entry - m_nPlaceholders;
  if (index < 0 || index >= static_cast<int64_t>(m_vShownFonts.size()))
    return nullptr;
  return m_vShownFonts[static_cast<size_t>(index)];
}

void CDV_VrimPropertiesSectionUI4Text::RemovePlaceholder()
{
  if (m_nPlaceholders == 0)
    return;
  // The selection is read before the deletion because the entries behind the placeholder move up
  // by one: entry 4 is selected again as entry 3. If the placeholder itself was chosen, nothing is
  // selected here and the choice is left to the caller.
  const int64_t chosen = m_comboFonts.GetCurSel();
  m_comboFonts.DeleteString(0);
  m_nPlaceholders = 0;
  if (chosen > 0)
    m_comboFonts.SetCurSel(chosen - 1);
}

// Rebuilds the list and m_vShownFonts together, so that entry n plus the placeholder offset keeps
// matching font n. It ends by selecting the style's font, which also removes a placeholder.
void CDV_VrimPropertiesSectionUI4Text::FillFontList(int kind)
{
  m_comboFonts.ResetContent();
  // The reset has emptied the list while m_nPlaceholders may still be 1. The entry is put back
  // because RemovePlaceholder deletes entry 0 on the strength of that count and would otherwise
  // delete a real font.
  if (m_nPlaceholders == 1)
    m_comboFonts.AddString(kVrimTextFontPlaceholder);
  m_vShownFonts.clear();
  CDV_VrimFontList* fonts = ProgramFonts();
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (kind == kVrimFontListFavourites && fonts != nullptr && workspace != nullptr)
  {
    // The favourites are the workspace's (the star button and the library's fonts tab change
    // them), shown with the program's records of those names; a favourite no longer installed is
    // left out.
    for (const std::string& name : workspace->GetFontLists().GetFavorites())
      if (CDV_VrimFont* font = fonts->FindFont(CDV_String(name.c_str()), kVrimFontListAll))
        m_vShownFonts.push_back(font);
  }
  else if (fonts != nullptr)
    m_vShownFonts = fonts->GetList(kind);
  // A null font still gets an empty entry; skipping it would shift all later entries against
  // m_vShownFonts.
  for (CDV_VrimFont* font : m_vShownFonts)
    m_comboFonts.AddString(font != nullptr ? font->GetName().GetBuffer() : "");
  SelectStyleFont(&CDV_VrimCurrentTextStyle().GetFont(), false);
}

// Selects the entry whose font has the same name as the given one, or the placeholder for null.
// Names are compared rather than pointers, because the style holds its own font object, not one
// from the list.
void CDV_VrimPropertiesSectionUI4Text::SelectStyleFont(const CDV_VrimFont* font, bool apply)
{
  if (font == nullptr)
  {
    // The texts use different fonts: the placeholder, once, at the top.
    if (m_nPlaceholders == 0)
    {
      m_nPlaceholders = 1;
      m_comboFonts.InsertString(kVrimTextFontPlaceholder, 0);
    }
    m_comboFonts.SetCurSel(0);
    return;
  }
  int64_t found = -1;
  for (size_t i = 0; i < m_vShownFonts.size(); ++i)
    if (m_vShownFonts[i] != nullptr && SameFontName(m_vShownFonts[i]->GetName(), font->GetName()))
    {
      found = static_cast<int64_t>(i);
      break;
    }
  // If the shown view does not contain the font, the first entry is selected instead; an empty
  // view leaves found at -1.
  if (found < 0 && !m_vShownFonts.empty())
    found = 0;
  if (found >= 0)
  {
    // Removing the placeholder first makes list entries and m_vShownFonts indexes equal, so found
    // can be used for both without an offset.
    RemovePlaceholder();
    m_comboFonts.SetCurSel(found);
    CDV_VrimSectionsHost* workspace = GetWorkspace();
    if (apply && workspace != nullptr)
      workspace->ApplyFont(m_vShownFonts[static_cast<size_t>(found)]->GetName().GetBuffer(), found, kApplyFontShown);
  }
  // Reached only with an empty view: there is nothing to select, but the placeholder still has to
  // go because the font is known.
  RemovePlaceholder();
}

void CDV_VrimPropertiesSectionUI4Text::OnFontListChanged(int kind, int64_t index, bool added)
{
  (void)index, (void)added;
  // A change to a list that is not on display needs no work, since OnFontViewChosen fills the list
  // afresh when the view is switched.
  if (ShownFontKind() != kind)
    return;
  CDV_VrimFont* chosen = FontAtEntry(m_comboFonts.GetCurSel());
  // The name is copied before FillFontList clears m_vShownFonts and selects the style's font. The
  // loop below then puts the user's own choice back if that font is still listed.
  const CDV_String name = chosen != nullptr ? chosen->GetName() : CDV_String();
  FillFontList(kind);
  for (size_t i = 0; i < m_vShownFonts.size(); ++i)
    if (m_vShownFonts[i] != nullptr && SameFontName(m_vShownFonts[i]->GetName(), name))
      m_comboFonts.SetCurSel(static_cast<int64_t>(i) + m_nPlaceholders);
}

bool CDV_VrimPropertiesSectionUI4Text::OnFontChosen()
{
  const int64_t entry = m_comboFonts.GetCurSel();
  CDV_VrimFont* font = FontAtEntry(entry);
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  // Choosing the placeholder lands here as a null font and applies nothing.
  if (font == nullptr || workspace == nullptr)
    return false;
  // The index must be worked out before RemovePlaceholder resets the count. With the placeholder
  // present, entry 5 is passed on as font 4.
  workspace->ApplyFont(font->GetName().GetBuffer(), entry - m_nPlaceholders, kApplyFontChosen);
  RemovePlaceholder();
  return true;
}

bool CDV_VrimPropertiesSectionUI4Text::OnFontViewChosen()
{
  const int64_t kind = m_comboView.GetCurSel();
  if (kind < 0)
    return false;
  FillFontList(static_cast<int>(kind));
  return true;
}

bool CDV_VrimPropertiesSectionUI4Text::ToggleFavouriteFont()
{
  CDV_VrimFont* font = FontAtEntry(m_comboFonts.GetCurSel());
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (font == nullptr || workspace == nullptr)
    return false;
  // The same button works both ways: in view 1 it removes the font from the favourites, in the
  // other views it adds it. A negative answer from the workspace is reported as failure.
  const int64_t answer = ShownFontKind() == 1 ? workspace->RemoveFavoriteFont(font->GetName().GetBuffer())
                                              : workspace->AddFavoriteFont(font->GetName().GetBuffer());
  return answer >= 0;
}

// ---------------------------------------------------------------------------------------------
// Reading fields
// ---------------------------------------------------------------------------------------------

bool CDV_VrimPropertiesSectionUI4Text::ReadLength(CDV_ControlEditBoxMeasure& field, double& inches)
{
  CDV_String text;
  field.GetTextString(text);
  double value = 0.0;
  // Text that does not parse is replaced by the style's value through RestoreField, and the false
  // return stops the caller before it touches the style or the texts.
  if (!CDV_VrimPropertiesSectionUI4PosSize::ParseMeasure(text.GetBuffer(), m_nUnit, value))
  {
    RestoreField(field);
    return false;
  }
  inches = value / m_dUnitFactor;
  return true;
}

bool CDV_VrimPropertiesSectionUI4Text::ReadPercent(CDV_ControlEditBoxMeasure& field, double& ratio)
{
  CDV_String text;
  field.GetTextString(text);
  std::string typed = text.GetBuffer() != nullptr ? text.GetBuffer() : "";
  // The percent sign is removed before parsing, so "150 %" and "150" both give the ratio 1.5. The
  // sign is in the field because ShowPercent writes it.
  if (const size_t sign = typed.find('%'); sign != std::string::npos)
    typed.erase(sign, 1);
  double value = 0.0;
  if (!CDV_VrimPropertiesSectionUI4PosSize::ParseMeasure(typed.c_str(), kDV_MeasurePercent, value))
  {
    RestoreField(field);
    return false;
  }
  ratio = value / 100.0;
  return true;
}

// Infinite and NaN values are refused as well, so they cannot reach the style or the texts. Unlike
// the length and percent readers, a failure here does not rewrite the field.
bool CDV_VrimPropertiesSectionUI4Text::ReadDegrees(CDV_ControlEditBox& field, double& degrees)
{
  // An empty field applies nothing.
  return field.GetDouble(degrees) && std::isfinite(degrees);
}

// Recognises the field by its address and writes the current style's value back. It covers the
// five fields read by ReadLength and ReadPercent; a new field that uses those readers needs a
// branch here.
void CDV_VrimPropertiesSectionUI4Text::RestoreField(CDV_ControlEditBox& field)
{
  const CDV_VrimTextStyle& style = CDV_VrimCurrentTextStyle();
  if (&field == &m_editSize)
    ShowLength(m_editSize, style.GetSize());
  else if (&field == &m_editLeading)
    ShowLength(m_editLeading, style.GetLineSpacing());
  else if (&field == &m_editVOffset)
    ShowLength(m_editVOffset, style.GetVerticalOffset());
  else if (&field == &m_editWidth)
    ShowPercent(m_editWidth, style.GetFontWidth());
  else if (&field == &m_editTracking)
    ShowPercent(m_editTracking, style.GetTracking());
}

bool CDV_VrimPropertiesSectionUI4Text::ReadTextSize(double& inches)
{
  if (!ReadLength(m_editSize, inches))
    return false;
  // Zero, negative and very small sizes are raised to the smallest size instead of being refused,
  // so both the style and the texts receive the raised value.
  if (inches < kVrimTextSmallestSize)
    inches = kVrimTextSmallestSize;
  return true;
}

bool CDV_VrimPropertiesSectionUI4Text::ReadTextWidth(double& ratio) { return ReadPercent(m_editWidth, ratio); }
bool CDV_VrimPropertiesSectionUI4Text::ReadTextTracking(double& ratio) { return ReadPercent(m_editTracking, ratio); }
bool CDV_VrimPropertiesSectionUI4Text::ReadTextLeading(double& inches) { return ReadLength(m_editLeading, inches); }
bool CDV_VrimPropertiesSectionUI4Text::ReadTextVOffset(double& inches) { return ReadLength(m_editVOffset, inches); }

// ---------------------------------------------------------------------------------------------
// Edits
// ---------------------------------------------------------------------------------------------

CDV_VrimSelection* CDV_VrimPropertiesSectionUI4Text::GetTextSelection() const
{
  CDV_VrimSelection* selection = GetSelection();
  // The selection counts only if AllObjectsAreTexts holds for it. Null therefore covers both no
  // selection and a selection with other objects, and EditTexts then changes nothing.
  return selection != nullptr && selection->AllObjectsAreTexts() ? selection : nullptr;
}

// Supplies the "whole" argument of the selection's setters from the kind of the active tool. Kinds
// 0 and 1 give true by default, but with selectOnly just kind 0 does: kind 1 is whole for a size
// change and not for bold. Without a document the answer is true.
bool CDV_VrimPropertiesSectionUI4Text::WholeText(bool selectOnly) const
{
  const CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return true;
  const int32_t tool = document->m_toolData.GetKind();
  return selectOnly ? tool == 0 : tool < 2;
}

// The common path of the edits: it opens an undo step, runs the operation on the selected texts,
// applies the selection to its objects and closes the step. The result tells whether the step was
// recorded, so false also means there was no text selection. The operation runs before the method
// returns, which lets callers capture locals by reference.
bool CDV_VrimPropertiesSectionUI4Text::EditTexts(
    int descriptionId, bool refreshOwner,
    const std::function<void(CDV_VrimSelection&, CDV_UndoAction*, bool whole)>& operation, bool redraw)
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimSelection* selection = GetTextSelection();
  if (workspace == nullptr || selection == nullptr)
    return false;
  bool recorded = false;
  {
    // The inner block ends the step's lifetime before the mat is redrawn and the panels are
    // refreshed, so neither happens inside an open step.
    CDV_VrimWorkspaceUndoStep step(*workspace, descriptionId, kDV_CommandItemMode);
    operation(*selection, step.GetAction(), WholeText());
    selection->ApplyToObjects(1);
    recorded = step.Close();
  }
  if (recorded && redraw)
  {
    workspace->RedrawMat(0);
    workspace->RefreshLayersPanel(0);
  }
  // The refresh does not depend on the step having been recorded, so the panel shows the current
  // values after an edit that changed nothing too.
  if (refreshOwner && GetPropertiesOwner() != nullptr)
    GetPropertiesOwner()->Refresh();
  return recorded;
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyTextSize()
{
  double size = 0.0;
  if (GetDocument() == nullptr || !ReadTextSize(size))
    return false;
  CDV_VrimCurrentTextStyle().SetSize(size);
  const bool recorded = EditTexts(kTextSizeUndoName, false, [size](CDV_VrimSelection& selection, CDV_UndoAction* action,
                                                               bool whole) { selection.SetTextSize(whole, action, size); });
  // New text takes the size from the style, whether or not texts were selected.
  return recorded;
}

bool CDV_VrimPropertiesSectionUI4Text::ApplySizeMode()
{
  const int64_t mode = m_comboSize.GetCurSel();
  // The size field is read as well, so a size that does not parse also stops the change of mode.
  double size = 0.0;
  // The mixed entry applies nothing.
  if (GetDocument() == nullptr || mode < 0 || mode > 2 || !ReadTextSize(size))
    return false;
  CDV_VrimTextStyle& style = CDV_VrimCurrentTextStyle();
  style.SetSize(size);
  style.SetSizeMode(static_cast<int32_t>(mode));
  const bool recorded =
      EditTexts(kTextSizeUndoName, false, [mode](CDV_VrimSelection& selection, CDV_UndoAction* action, bool whole) {
        selection.SetTextSizeMode(static_cast<int>(mode), whole, action);
      });
  // New text takes the size from the style, whether or not texts were selected.
  return recorded;
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyTextWidth()
{
  double width = 0.0;
  if (GetDocument() == nullptr || !ReadTextWidth(width))
    return false;
  // Width, tracking, leading, offset, rotation and skew reach the style only while texts are
  // selected. Size and justification are stored in it regardless.
  if (GetTextSelection() != nullptr)
    CDV_VrimCurrentTextStyle().SetFontWidth(width);
  return EditTexts(kTextWidthUndoName, true, [width](CDV_VrimSelection& selection, CDV_UndoAction* action, bool whole) {
    selection.SetTextWidth(whole, action, width);
  });
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyTextTracking()
{
  double tracking = 0.0;
  if (GetDocument() == nullptr || !ReadTextTracking(tracking))
    return false;
  if (GetTextSelection() != nullptr)
    CDV_VrimCurrentTextStyle().SetTracking(tracking);
  return EditTexts(kTextSpacingUndoName, true,
                   [tracking](CDV_VrimSelection& selection, CDV_UndoAction* action, bool whole) {
                     selection.SetTextTracking(whole, action, tracking);
                   });
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyTextLeading()
{
  double leading = 0.0;
  if (GetDocument() == nullptr || !ReadTextLeading(leading))
    return false;
  if (GetTextSelection() != nullptr)
    CDV_VrimCurrentTextStyle().SetLineSpacing(leading);
  // The line spacing setter takes no "whole" argument, so the flag that EditTexts supplies is left
  // unnamed.
  return EditTexts(kTextSpacingUndoName, true, [leading](CDV_VrimSelection& selection, CDV_UndoAction* action, bool) {
    selection.SetTextLineSpacing(action, leading);
  });
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyTextVOffset()
{
  double offset = 0.0;
  if (GetDocument() == nullptr || !ReadTextVOffset(offset))
    return false;
  if (GetTextSelection() != nullptr)
    CDV_VrimCurrentTextStyle().SetVerticalOffset(offset);
  return EditTexts(kTextOffsetUndoName, true, [offset](CDV_VrimSelection& selection, CDV_UndoAction* action, bool whole) {
    selection.SetTextVerticalOffset(whole, action, offset);
  });
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyTextRotate()
{
  double typed = 0.0;
  if (GetDocument() == nullptr || !ReadDegrees(m_editRotate, typed))
    return false;
  CDV_VrimTextStyle& style = CDV_VrimCurrentTextStyle();
  // The typed rotation goes to every selected text, also while their rotations differ.
  const double angle = typed;
  if (GetTextSelection() != nullptr)
  {
    style.SetRotation(angle);
    // In rotate mode 0 the skew follows the rotation: typing 30 stores 30 for both. In mode 1 the
    // skew keeps its own value, which ApplyTextSkew sets.
    if (m_comboRotate.GetCurSel() == 0)
      style.SetSkew(angle);
  }
  return EditTexts(kTextRotateUndoName, true, [angle](CDV_VrimSelection& selection, CDV_UndoAction* action, bool whole) {
    selection.SetTextRotate(whole, action, angle);
  });
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyTextSkew()
{
  double angle = 0.0;
  if (GetDocument() == nullptr || !ReadDegrees(m_editSkew, angle))
    return false;
  if (GetTextSelection() != nullptr)
    CDV_VrimCurrentTextStyle().SetSkew(angle);
  return EditTexts(kTextSkewUndoName, true, [angle](CDV_VrimSelection& selection, CDV_UndoAction* action, bool whole) {
    selection.SetTextSkew(whole, action, angle);
  });
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyRotateMode()
{
  const int64_t mode = m_comboRotate.GetCurSel();
  // Index 2 is the mixed entry that ShowMode may have added; like an empty selection it is not a
  // mode and is refused.
  if (GetDocument() == nullptr || mode < 0 || mode > 1)
    return false;
  m_editSkew.Show(mode == 1);
  if (GetTextSelection() != nullptr)
    CDV_VrimCurrentTextStyle().SetAngleLink(static_cast<int32_t>(mode));
  // Uses the stricter selectOnly answer in place of the flag from EditTexts, which the operation
  // ignores. The final false argument leaves out the redraw.
  const bool whole = WholeText(true);
  return EditTexts(
      kTextRotateUndoName, false,
      [mode, whole](CDV_VrimSelection& selection, CDV_UndoAction* action, bool) {
        selection.SetTextRotateType(static_cast<int>(mode), whole, action);
      },
      false);
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyBold()
{
  return ApplyFontFace(true);
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyItalic()
{
  return ApplyFontFace(false);
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyFontFace(bool bold)
{
  if (GetDocument() == nullptr)
    return false;
  CDV_VrimTextStyle& style = CDV_VrimCurrentTextStyle();
  if (GetTextSelection() != nullptr)
  {
    // The style takes the button's pressed state instead of flipping its own flag, so the two
    // agree even if they differed before.
    if (bold)
      style.GetFont().SetBold(m_buttonBold.IsPressed());
    else
      style.GetFont().SetItalic(m_buttonItalic.IsPressed());
  }
  // A copy, so the operation works with a fixed font while the texts are being changed. It can be
  // captured by reference because EditTexts finishes with it before returning.
  const CDV_VrimFont font = style.GetFont();
  const bool whole = WholeText(true);
  return EditTexts(bold ? kTextBoldUndoName : kTextItalicUndoName, false,
                   [&font, whole](CDV_VrimSelection& selection, CDV_UndoAction* action, bool) {
                     selection.SetTextFont(font, ProgramFonts(), whole, action);
                   });
}

bool CDV_VrimPropertiesSectionUI4Text::ApplyJustification(int justification)
{
  if (GetDocument() == nullptr || justification < 0 || justification > 3)
    return false;
  // Passing false shows only the pressed toggle. The toggles and the style change even without
  // selected texts, and EditTexts then returns false.
  SetJustificationToggles(justification, false);
  CDV_VrimCurrentTextStyle().SetAlignment(justification);
  return EditTexts(kTextJustifyUndoName, false, [justification](CDV_VrimSelection& selection, CDV_UndoAction*, bool) {
    selection.SetTextJustify(justification);
  });
}

// ---------------------------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------------------------

bool CDV_VrimPropertiesSectionUI4Text::LoadFontFiles()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  return workspace != nullptr && workspace->AddFontFiles();
}

// Returns 1 for an id that belongs to this section and 0 for others. The comma expressions drop
// the success flag on purpose: a command that applied nothing, such as choosing the placeholder,
// still counts as handled.
int64_t CDV_VrimPropertiesSectionUI4Text::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == DV_FourCC("mTvw"))
    return OnFontViewChosen(), 1;
  if (id == DV_FourCC("mTfn"))
    return OnFontChosen(), 1;
  if (id == DV_FourCC("bTfv"))
    return ToggleFavouriteFont(), 1;
  if (id == DV_FourCC("bTbl"))
    return ApplyBold(), 1;
  if (id == DV_FourCC("bTit"))
    return ApplyItalic(), 1;
  if (id == DV_FourCC("bFld"))
    return LoadFontFiles(), 1;
  if (id == DV_FourCC("bTrf"))
  {
    if (CDV_VrimSectionsHost* workspace = GetWorkspace())
      workspace->ReloadFonts();
    return 1;
  }
  // The loop index is passed on as the justification number, which relies on the order of
  // kTextJustifyIds.
  for (int i = 0; i < 4; ++i)
    if (id == kTextJustifyIds[i])
      return ApplyJustification(i), 1;
  if (id == DV_FourCC("bJsS"))
  {
    CDV_VrimTextWorkspace* texts = GetVrimTextWorkspace();
    CDV_VrimSelection* selection = GetSelection();
    // The dialog is given both pointers, so it opens only when the text workspace and a selection
    // exist; the command counts as handled either way.
    if (texts != nullptr && selection != nullptr)
    {
      CDV_VrimTextJustificationDialog dialog(texts, selection);
      dialog.DoModal(GetAppInstance(), kVrimTextJustifyWindowController, nullptr, kVrimTextJustifyDialogId, nullptr);
    }
    return 1;
  }
  if (id == DV_FourCC("mTfz"))
    return ApplySizeMode(), 1;
  if (id == DV_FourCC("eTro"))
    return ApplyRotateMode(), 1;
  if (id == DV_FourCC("mTTz"))
    return 1;
  return 0;
}

// Matches by control address and returns the result of the edit. False thus means either that the
// field is not one of these or that nothing was applied or recorded.
bool CDV_VrimPropertiesSectionUI4Text::OnFieldEdited(CDV_Control* field)
{
  if (field == &m_editSize)
    return ApplyTextSize();
  if (field == &m_editWidth)
    return ApplyTextWidth();
  if (field == &m_editTracking)
    return ApplyTextTracking();
  if (field == &m_editLeading)
    return ApplyTextLeading();
  if (field == &m_editVOffset)
    return ApplyTextVOffset();
  if (field == &m_editRotate)
    return ApplyTextRotate();
  if (field == &m_editSkew)
    return ApplyTextSkew();
  return false;
}

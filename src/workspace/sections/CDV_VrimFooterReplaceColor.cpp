// The replace-colour section of the footer.
#include <cmath>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/selection/CDV_VrimSelection.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

// The replacement colour starts as black until the user picks another.
SDV_ReplaceColorSettings::SDV_ReplaceColorSettings()
{
  color.SetRGBComponents(0.0, 0.0, 0.0);
}

// Defined here, where the included headers give the full pattern and gradient types that the
// owning pointers need for deletion.
SDV_ReplaceColorSettings::~SDV_ReplaceColorSettings() = default;

// One instance for the whole run, made at the first call. The replacement therefore outlives the
// section, and DataToControls can show it again in a new one.
SDV_ReplaceColorSettings& ReplaceColorSettings()
{
  static SDV_ReplaceColorSettings s_settings;
  return s_settings;
}

// Shared in the same way. The choosePattern hook may be empty, so ChoosePattern tests it before
// the call.
SDV_ReplaceColorHooks& GetReplaceColorHooks()
{
  static SDV_ReplaceColorHooks s_hooks;
  return s_hooks;
}

namespace {

// The fill of an object as the replacement compares it.
bool FillMatches(CDV_VrimObject& object, const CDV_VrimControlFillButton4& source)
{
  int type = 0;
  object.GetFillType(type);
  // Fills of different kinds never match, so the cases below compare two fills of the same kind.
  if (type != source.GetKind())
    return false;
  switch (type)
  {
    case 1:
    {
      CDV_Color color;
      object.GetFillColor(color);
      CDV_Color wanted;
      wanted.Assign(source.GetColor());
      double r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
      color.GetRGB(r1, g1, b1);
      wanted.GetRGB(r2, g2, b2);
      // Channels are compared as 8-bit steps, so tiny floating-point differences do not prevent a
      // match: 0.500 and 0.501 give 127.5 and 127.755, both rounded to 128, while 0.498 gives 127
      // and differs.
      auto same = [](double a, double b) { return std::lround(a * 255.0) == std::lround(b * 255.0); };
      return same(r1, r2) && same(g1, g2) && same(b1, b2);
    }
    case 2:
    {
      const CDV_VrimPatternFill* pattern = nullptr;
      object.GetPatternFillInto(pattern);
      // Patterns are compared by value, not by address. A missing pattern on either side is no
      // match, even when both are missing.
      return pattern != nullptr && source.GetPattern() != nullptr && *pattern == *source.GetPattern();
    }
    case 3:
    {
      CDV_VrimGradient* gradient = nullptr;
      object.GetGradient(gradient);
      return gradient != nullptr && source.GetGradient() != nullptr && *gradient == *source.GetGradient();
    }
    default:
      // Kind 0 has no further data, so two objects without a fill match. An unfilled source thus
      // selects unfilled objects.
      return true;
  }
}

// Gives the object the replacement fill.
void ApplyReplacement(CDV_VrimObject& object, const SDV_ReplaceColorSettings& replacement,
                      const CDV_VrimControlFillButton4& button)
{
  // The kind comes from the settings, and so does the pattern; colour and gradient are read from
  // the button.
  switch (replacement.kind)
  {
    case 1:
      // The object's pattern is dropped before the colour is set and the type switched to 1.
      object.SetPatternFill(nullptr);
      object.SetFillColor(button.GetColor());
      object.SetFillType(1);
      break;
    case 2:
      object.SetPatternFill(replacement.pattern.get());
      object.SetFillType(2);
      break;
    case 3:
      object.SetPatternFill(nullptr);
      // The object's own bounds go along with the gradient, so each object gets it with its own
      // extent.
      object.SetGradient(button.GetGradient(), &object.GetBounds());
      object.SetFillType(3);
      break;
    default:
      object.SetFillType(0);
      break;
  }
}

// The objects with a fill of their own below `object` (groups are entered).
void CollectShapes(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out)
{
  if (object == nullptr)
    return;
  // A group is replaced by its children at any depth and is not listed itself: a group holding A
  // and a group of B and C yields A, B, C.
  if (object->m_nKind == kVrimKindGroup)
  {
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      CollectShapes(object->GetChild(i), out);
    return;
  }
  out.push_back(object);
}

}  // namespace

CDV_VrimFooterSectionUI_ToolReplaceColor::CDV_VrimFooterSectionUI_ToolReplaceColor(CDV_VrimFooterUI* footer)
    : CDV_VrimFooterSectionUI(footer), m_buttonFillOld(this), m_buttonFillNew(this)
{
}

bool CDV_VrimFooterSectionUI_ToolReplaceColor::AttachControls()
{
  // The codes here must agree with those tested in OnControl, which tells the controls apart by
  // them.
  AttachControl(DV_FourCC("uCo1"), &m_buttonFillOld);
  AttachControl(DV_FourCC("mCo2"), &m_comboKind);
  AttachControl(DV_FourCC("uCo2"), &m_buttonFillNew);
  AttachControl(DV_FourCC("cSel"), &m_checkSelection);
  return true;
}

bool CDV_VrimFooterSectionUI_ToolReplaceColor::InitControls()
{
  m_buttonFillOld.Clear();
  m_comboKind.ResetContent();
  // The list position doubles as the fill kind (0 none, 1 colour, 2 pattern, 3 gradient), so the
  // order of these ids must not change.
  for (int id : {1131, 1147, 1173, 1212})
    m_comboKind.AddStringId(id);
  m_comboKind.SetCurSel(1);
  return true;
}

void CDV_VrimFooterSectionUI_ToolReplaceColor::DataToControls()
{
  SDV_ReplaceColorSettings& replacement = ReplaceColorSettings();
  m_checkSelection.SetCheck(ApplicationSettings().GetBool("replace_col_selection"));
  m_comboKind.SetCurSel(replacement.kind);
  switch (replacement.kind)
  {
    case 1: m_buttonFillNew.SetColor(replacement.color); break;
    case 2: m_buttonFillNew.SetPattern(replacement.pattern.get()); break;
    case 3: m_buttonFillNew.SetGradient(replacement.gradient.get()); break;
    default: m_buttonFillNew.SetNone(); break;
  }
}

bool CDV_VrimFooterSectionUI_ToolReplaceColor::OnControl(int64_t id)
{
  if (id == DV_FourCC("bRep"))
    Replace();
  else if (id == DV_FourCC("cSel"))
    ApplicationSettings().SetBool("replace_col_selection", m_checkSelection.GetCheck() != 0);
  else if (id == DV_FourCC("mCo2"))
    SetReplacementKind();
  else if (id == DV_FourCC("uCo2"))
  {
    // Just a plain colour is stored here. Patterns and gradients reach the settings through
    // TakePattern and OnGradientConfirmed.
    if (m_buttonFillNew.GetKind() == 1)
      ReplaceColorSettings().color.Assign(m_buttonFillNew.GetColor());
  }
  else if (id != DV_FourCC("uCo1"))
    return false;
  return true;
}

void CDV_VrimFooterSectionUI_ToolReplaceColor::SetReplacementKind()
{
  SDV_ReplaceColorSettings& replacement = ReplaceColorSettings();
  const int64_t kind = m_comboKind.GetCurSel();
  // No selection (a negative index) or a position outside 0 to 3 leaves the settings as they are.
  if (kind < 0 || kind > 3)
    return;
  // Must be saved before the kind is overwritten, since RestoreFillType returns to it. Going from
  // colour to pattern stores 1; if the chooser is cancelled, the list goes back to 1.
  m_nPreviousKind = replacement.kind;
  replacement.kind = kind;
  switch (kind)
  {
    case 0:
      m_buttonFillNew.SetNone();
      break;
    case 1:
      m_buttonFillNew.SetColor(replacement.color);
      break;
    case 2:
      // A pattern picked earlier is used again; the chooser opens just when there is none yet.
      if (replacement.pattern != nullptr)
        m_buttonFillNew.SetPattern(replacement.pattern.get());
      else
        ChoosePattern();
      break;
    default:
      // A linear gradient made once and kept for the run.
      if (replacement.gradient == nullptr)
        replacement.gradient.reset(CDV_VrimGradient::Create(0));
      m_buttonFillNew.SetGradient(replacement.gradient.get());
      break;
  }
}

// Returns true when the chooser ran, even if it was cancelled, and false when there was no page or
// no chooser.
bool CDV_VrimFooterSectionUI_ToolReplaceColor::ChoosePattern()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimPage* page = workspace != nullptr ? workspace->GetCurrentPage() : nullptr;
  const auto& chooser = GetReplaceColorHooks().choosePattern;
  if (page == nullptr || !chooser)
  {
    // Nothing to choose from: the list goes back to what it showed.
    if (ReplaceColorSettings().kind == 2 && ReplaceColorSettings().pattern == nullptr)
      RestoreFillType();
    return false;
  }
  // The section itself is passed in, so a pattern can be handed over through TakePattern while the
  // chooser runs.
  const int64_t code = chooser(*workspace, page->GetSelection(), *this);
  if (code == kDV_EndOK)
    OnChooserClosed(code);
  else
    RestoreFillType();
  return true;
}

void CDV_VrimFooterSectionUI_ToolReplaceColor::TakePattern(const CDV_VrimPatternFill& pattern)
{
  // The settings own a copy, so the caller's pattern is not kept.
  ReplaceColorSettings().pattern = std::make_unique<CDV_VrimPatternFill>(pattern);
  m_buttonFillNew.SetPattern(ReplaceColorSettings().pattern.get());
}

void CDV_VrimFooterSectionUI_ToolReplaceColor::OnChooserClosed(int64_t code)
{
  if (code == kDV_EndOK && ReplaceColorSettings().pattern != nullptr)
    m_buttonFillNew.SetKind(2);
}

void CDV_VrimFooterSectionUI_ToolReplaceColor::RestoreFillType()
{
  // The list is set first because SetReplacementKind reads the kind from it and then updates both
  // settings and button.
  m_comboKind.SetCurSel(m_nPreviousKind);
  SetReplacementKind();
}

bool CDV_VrimFooterSectionUI_ToolReplaceColor::EditGradient()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (workspace == nullptr || workspace->GetCurrentPage() == nullptr)
    return false;
  SDV_ReplaceColorSettings& replacement = ReplaceColorSettings();
  // The dialog needs a gradient to start from, so one is made if gradient was never chosen as the
  // kind.
  if (replacement.gradient == nullptr)
    replacement.gradient.reset(CDV_VrimGradient::Create(0));
  CDV_VrimGradientDialog dialog(replacement.gradient.get(), this);
  dialog.DoModal(GetAppInstance(), kVrimGradientWindowController, workspace->GetHostWindow(), 2944, nullptr);
  return true;
}

void CDV_VrimFooterSectionUI_ToolReplaceColor::OnGradientConfirmed(const CDV_VrimGradient& gradient)
{
  SDV_ReplaceColorSettings& replacement = ReplaceColorSettings();
  if (replacement.gradient == nullptr)
    replacement.gradient.reset(CDV_VrimGradient::Create(0));
  // The values are copied into the existing object, so pointers to the settings' gradient stay
  // valid.
  replacement.gradient->CopyFrom(gradient);
  m_buttonFillNew.SetGradient(replacement.gradient.get());
}

void CDV_VrimFooterSectionUI_ToolReplaceColor::SetSourceFromObject(CDV_VrimObject* object)
{
  if (object == nullptr)
    return;
  int type = 0;
  object->GetFillType(type);
  switch (type)
  {
    case 1:
    {
      CDV_Color color;
      object->GetFillColor(color);
      m_buttonFillOld.SetColor(color);
      break;
    }
    case 2:
    {
      const CDV_VrimPatternFill* pattern = nullptr;
      object->GetPatternFillInto(pattern);
      m_buttonFillOld.SetPattern(pattern);
      // Without a pattern object the kind is still set to 2, so the button keeps showing the
      // object's fill type.
      if (pattern == nullptr)
        m_buttonFillOld.SetKind(2);
      break;
    }
    case 3:
    {
      CDV_VrimGradient* gradient = nullptr;
      object->GetGradient(gradient);
      // Stands in when the object reports a gradient fill but has no gradient; it is freed at the
      // end of this case.
      std::unique_ptr<CDV_VrimGradient> linear(gradient == nullptr ? CDV_VrimGradient::Create(0) : nullptr);
      m_buttonFillOld.SetGradient(gradient != nullptr ? gradient : linear.get());
      break;
    }
    default:
      m_buttonFillOld.SetNone();
      break;
  }
}

// Collects the candidates, then changes those whose fill matches the old-fill button, and returns
// how many were changed; 0 also when there is no page.
int64_t CDV_VrimFooterSectionUI_ToolReplaceColor::Replace()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimPage* page = workspace != nullptr ? workspace->GetCurrentPage() : nullptr;
  if (page == nullptr)
    return 0;
  std::vector<CDV_VrimObject*> shapes;
  if (ApplicationSettings().GetBool("replace_col_selection"))
  {
    if (CDV_VrimSelection* selection = page->GetSelection())
      for (CDV_VrimObject* object : selection->GetObjects())
        CollectShapes(object, shapes);
  }
  else if (CDV_VrimObject* root = page->GetRoot())
  {
    // Starts at the root's children, so the root itself is not a candidate.
    for (int64_t i = 0; i < root->GetChildCount(); ++i)
      CollectShapes(root->GetChild(i), shapes);
  }
  // Opened before the first change and closed after the last, so that all replacements are undone
  // together.
  CDV_VrimWorkspaceUndoStep step(*workspace, 4029, kDV_CommandPageMode);
  int64_t changed = 0;
  for (CDV_VrimObject* object : shapes)
    if (FillMatches(*object, m_buttonFillOld))
    {
      ApplyReplacement(*object, ReplaceColorSettings(), m_buttonFillNew);
      ++changed;
    }
  AddObjectChanges(changed);
  // The mat and the layer list are refreshed just when closing the step reports success.
  if (step.Close())
  {
    workspace->RedrawMat(0);
    workspace->RefreshLayers(0);
  }
  return changed;
}

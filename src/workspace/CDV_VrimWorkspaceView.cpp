// The View menu's switches (outlines, rulers, grid, cake circles), the mat's units and
// orientation, the snapping switches and the snap distance, and the two appearance commands
// that act at once: Swap Fill and Stroke and Remove Effects.
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimSnapIndex.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace {

// The question whether the content turns with the mat (No and Yes).
constexpr uint64_t kTurnContentStyle = 0x10808;
constexpr int kTurnContentTitleId = 1318;
constexpr int kTurnContentTextId = 1319;

// Every kind of effect an object can carry.
constexpr int kAllEffects = 0xFFFF;

// Flips a stored switch; answers its new value.
bool FlipSetting(const char* key)
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  const bool on = !settings.GetBool(key);
  settings.SetBool(key, on);
  return on;
}

// The snap-distance items and the "snapto" values they choose.
struct SDV_SnapItem
{
  int64_t code;
  int32_t value;
};

const SDV_SnapItem kSnapItems[] = {
    {DV_FourCC("mSL0"), 0},  {DV_FourCC("mSL1"), 2},  {DV_FourCC("mSL2"), 3},  {DV_FourCC("mSL3"), 4},
    {DV_FourCC("mSL4"), 5},  {DV_FourCC("mSL5"), 6},  {DV_FourCC("mSL6"), 7},  {DV_FourCC("mSL7"), 8},
    {DV_FourCC("mSL8"), 26}, {DV_FourCC("mSL9"), 25}, {DV_FourCC("mSLa"), 24}, {DV_FourCC("mSLb"), 23},
    {DV_FourCC("mSLc"), 22}, {DV_FourCC("mSLd"), 21},
};

// The mat view's layout flags in the document's orientation.
int64_t LayoutFlags(const CDV_VrimDocument& document)
{
  return document.m_nOrientation == kVrimOrientationVertical ? 6 : 5;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The style of new objects
// ---------------------------------------------------------------------------------------------

namespace {

// The stroke takes the fill and the fill the stroke: a side that had a type passes its colour
// on; each new type is 1 (a colour) when the side it came from had one, else 0.
void SwapStyleFillAndStroke(CDV_VrimObjectStyle& style)
{
  const CDV_Color oldStroke = style.m_clrStroke;
  const int32_t oldFillType = style.m_nFillType, oldStrokeType = style.m_nStrokeType;
  if (oldFillType != 0)
    style.m_clrStroke = style.m_clrFill;
  style.m_nStrokeType = oldFillType != 0 ? 1 : 0;
  if (oldStrokeType != 0)
    style.m_clrFill = oldStroke;
  style.m_nFillType = oldStrokeType != 0 ? 1 : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// View switches
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::ToggleOutlinesOnly()
{
  FlipSetting("outlines_only");
  RedrawMat(0);
  UpdateViewChecks();
  RefreshProperties();
}

void CDV_VrimWorkspaceUI::ToggleRulers()
{
  const bool shown = FlipSetting("show_rulers");
  if (CDV_VrimControlMatUI* mat = GetMatView())
    mat->ShowRulers(shown, true);
  UpdateViewChecks();
}

void CDV_VrimWorkspaceUI::ToggleCakeCircles()
{
  FlipSetting("show_mat_cake_circles");
  RedrawMatRelayout();
  UpdateViewChecks();
}

void CDV_VrimWorkspaceUI::OnToggleGrid()
{
  FlipSetting("show_grid");
  UpdateViewChecks();
  // The Document section's grid box follows the menu and key at once.
  if (CDV_VrimPropertiesUI4* properties = GetProperties())
    if (CDV_VrimPropertiesSectionUI4Document* section = properties->GetDocumentSection())
      section->RefreshGridCheck();
  RedrawMatRelayout();
}

// ---------------------------------------------------------------------------------------------
// Units and orientation of the mat
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::ChooseUnits(int64_t code)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  int units = 0;
  if (code == DV_FourCC("mRu1"))
    units = kVrimUnitsInches;
  else if (code == DV_FourCC("mRu2"))
    units = kVrimUnitsCentimetres;
  else if (code == DV_FourCC("mRu3"))
    units = kVrimUnitsMillimetres;
  else
    return;
  document->SetMatUnits(units);
  if (CDV_VrimControlMatUI* mat = GetMatView())
    mat->Relayout(LayoutFlags(*document));
  UpdateUnitsChecks(nullptr);
  UpdateSnapMenu();
  if (CDV_VrimPropertiesUI4* properties = GetProperties())
    properties->OnUnitsChanged();
  RefreshProperties();
  RedrawMat(0);
  // The read-outs that follow every edit (the status bar's selection size among them) give
  // their sizes in the new unit.
  RefreshLayers(0);
}

void CDV_VrimWorkspaceUI::ChooseOrientation(int64_t code)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  int64_t orientation = document->m_nOrientation;
  if (code == DV_FourCC("mMoH"))
    orientation = kVrimOrientationHorizontal;
  else if (code == DV_FourCC("mMoV"))
    orientation = kVrimOrientationVertical;
  CDV_VrimPage* page = GetCurrentPage();
  if (orientation != document->m_nOrientation && page && page->GetRoot() && page->GetRoot()->GetChildCount() > 0)
  {
    CDV_MessageBox box(GetOwner(), kTurnContentStyle, nullptr, nullptr);
    box.ShowId(kTurnContentTitleId, kTurnContentTextId);
    OnOrientationAnswer(box.m_nAnswer, orientation);
    return;
  }
  // Nothing on the page to turn: the orientation is set at once.
  OnOrientationAnswer(kDV_EndNo, orientation);
}

void CDV_VrimWorkspaceUI::OnOrientationAnswer(int64_t answer, int64_t orientation)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document || answer == kDV_EndCancel)
    return;
  document->SetOrientation(static_cast<int>(orientation), answer == kDV_EndOK);
  ApplyMatOrientation();
}

void CDV_VrimWorkspaceUI::ApplyMatOrientation()
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  if (CDV_VrimControlMatUI* mat = GetMatView())
    mat->Relayout(LayoutFlags(*document));
  CheckOrientationItems();
  RefreshProperties();
  RedrawMat(0);
  RefreshLayers(0);
}

void CDV_VrimWorkspaceUI::CheckOrientationItems()
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  for (CDV_Menu& menu : m_Menus)
  {
    if (menu.IndexOfCommand(DV_FourCC("mMoH")) >= 0)
      menu.CheckItem(DV_FourCC("mMoH"), false, document->m_nOrientation == kVrimOrientationHorizontal);
    if (menu.IndexOfCommand(DV_FourCC("mMoV")) >= 0)
      menu.CheckItem(DV_FourCC("mMoV"), false, document->m_nOrientation == kVrimOrientationVertical);
  }
}

void CDV_VrimWorkspaceUI::RefreshDocumentSection()
{
  if (CDV_VrimPropertiesUI4* properties = GetProperties())
    if (CDV_VrimPropertiesSectionUI4Document* section = properties->GetDocumentSection())
      section->DataToControls();
  RedrawMatRelayout();
}

void CDV_VrimWorkspaceUI::RefreshPosSizeSection()
{
  if (CDV_VrimPropertiesUI4* properties = GetProperties())
    if (CDV_VrimPropertiesSectionUI4PosSize* section = properties->GetPosSizeSection())
      section->RefreshSize();
}

void CDV_VrimWorkspaceUI::RefreshPropertiesPanel()
{
  if (CDV_VrimPropertiesUI4* properties = GetProperties())
    if (CDV_VrimPropertiesSectionUI4PosSize* section = properties->GetPosSizeSection())
      section->DataToControls();
}

void CDV_VrimWorkspaceUI::RefreshFooterForSelection()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimFooterUI* footer = GetFooter();
  if (page && footer)
    footer->OnSelectionChanged(page->GetSelection());
}

// ---------------------------------------------------------------------------------------------
// Snapping
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnToggleSnapGrid()
{
  SetSnapToGrid(FlipSetting("snap_grid"));
  UpdateSnapMenu();
}

void CDV_VrimWorkspaceUI::OnToggleSnapObjects()
{
  FlipSetting("snap_obj");
  UpdateSnapMenu();
}

void CDV_VrimWorkspaceUI::OnToggleSnapCenters()
{
  SetSnapToCentres(FlipSetting("snap_objc"));
  UpdateSnapMenu();
}

void CDV_VrimWorkspaceUI::OnToggleSnapIntoGroups()
{
  SetSnapIntoGroups(FlipSetting("snap_objl"));
  UpdateSnapMenu();
}

void CDV_VrimWorkspaceUI::OnToggleSnapGuides()
{
  SetSnapToGuides(FlipSetting("snap_guide"));
  UpdateSnapMenu();
}

void CDV_VrimWorkspaceUI::OnSetSnapGrid(int64_t code)
{
  for (const SDV_SnapItem& item : kSnapItems)
    if (item.code == code)
    {
      ApplicationSettings().SetSnapTo(item.value);
      UpdateSnapMenu();
      return;
    }
}

int64_t SnapItemOfValue(int64_t value)
{
  for (const SDV_SnapItem& item : kSnapItems)
    if (item.value == value)
      return item.code;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Guidelines
// ---------------------------------------------------------------------------------------------

namespace {

CDV_VrimGuidelineSet* PageGuidelines(CDV_VrimWorkspaceUI& workspace)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimGuideSettings* guides = page ? page->GetGuidelines() : nullptr;
  return guides ? &guides->GetGuidelineSet() : nullptr;
}

}  // namespace

void CDV_VrimWorkspaceUI::OnShowGuidelines(int64_t argument)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  const bool show = argument != 0;
  ApplicationSettings().SetBool("show_guidelines", show);
  if (CDV_VrimGuideSettings* guides = page->GetGuidelines())
  {
    guides->m_bShowGuidelines = show ? 1 : 0;
    guides->GetGuidelineSet().SetAllVisible(show);
  }
  UpdateGuidelineItems();
  RedrawMat(0);
}

void CDV_VrimWorkspaceUI::OnLockGuidelines(int64_t argument)
{
  if (CDV_VrimGuidelineSet* set = PageGuidelines(*this))
    set->SetAllLocked(argument != 0);
  RedrawMat(0);
}

void CDV_VrimWorkspaceUI::OnClearGuidelines()
{
  if (CDV_VrimGuidelineSet* set = PageGuidelines(*this))
    set->Clear();
  UpdateGuidelineItems();
  RedrawMat(0);
}

bool PageHoldsGuidelines(CDV_VrimPage* page)
{
  CDV_VrimGuideSettings* guides = page ? page->GetGuidelines() : nullptr;
  return guides && (!guides->GetGuidelineSet().m_vecHorizontal.empty() || !guides->GetGuidelineSet().m_vecVertical.empty());
}

// ---------------------------------------------------------------------------------------------
// Appearance commands that act at once
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::OnSwapFillAndStroke()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  CDV_VrimObjectCommand frame(*this, "Fill & Stroke", kDV_CommandItemMode, kDV_CommandAppearance | kDV_CommandNoRefresh,
                              selection);
  if (selection)
    selection->SwapFillAndStroke();
  if (frame.ReadChanged())
  {
    frame.Finish();
    RefreshProperties();
    RedrawMat(0);
    RefreshLayers(0);
    return;
  }
  // Nothing selected took it: the style of new objects swaps instead.
  frame.Discard();
  SwapStyleFillAndStroke(GetCurrentStyle());
  // The properties show the new style only when nothing is selected; a selection they show
  // would copy its own kinds back into the style.
  if (selection == nullptr || selection->IsEmpty())
    RefreshProperties();
}

void CDV_VrimWorkspaceUI::OnRemoveEffects()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection)
    return;
  CDV_VrimObjectCommand frame(*this, "FX", kDV_CommandItemMode, kDV_CommandAppearance | kDV_CommandNoRefresh, selection);
  selection->RemoveEffects(kAllEffects);
  if (frame.Finish())
  {
    RedrawMat(0);
    RefreshLayers(0);
  }
}

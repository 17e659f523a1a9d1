#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/sections/CDV_VrimMatSizes.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"
#include "workspace/sections/CDV_VrimWorkspaceUndoStep.h"

void ApplyMatFillAlpha(int64_t percent)
{
  // The dimmed fills of the mat and its pictures take the fill opacity: at 100 a picture shows in
  // its own colours, as it prints and as other programs draw it.
  SetGlobalDrawOpacity(SetFillAlpha(static_cast<double>(percent) / 100.0));
}

namespace {

// The undo name of a page colour change.
constexpr int kDocPageColourUndoName = 4107;
constexpr int kDocOtherSizeTitle = 1128;
// The brand whose installations offer only the sizes of its own cutters, and its family.
constexpr int64_t kDocMatBrand = 5;

VrimChooseCanvasHook& CanvasHook()
{
  static VrimChooseCanvasHook hook;
  return hook;
}

void SetDocToolTip(CDV_Control& control, int stringId)
{
  control.SetToolTip(CDV_String(stringId).GetBuffer());
}

}  // namespace

std::vector<int> DocumentMatSizeIds(int64_t brand, int32_t family, int64_t subModel, bool hasCutter)
{
  if (brand != kDocMatBrand)
    return {0, 1, 2, 3, 4, 5, 6};
  return hasCutter ? MatSizeIdsForCutter({7, 8}, family, subModel) : std::vector<int>{7, 8};
}

void SetDocumentCanvasHook(VrimChooseCanvasHook hook)
{
  CanvasHook() = std::move(hook);
}

void CDV_VrimPageColourWell::OnViewPressed()
{
  const CDV_Color before = GetColor();
  CDV_VrimControlFillButton4::OnViewPressed();
  if (GetColor() != before && m_fnChanged)
    m_fnChanged();
}

CDV_VrimPropertiesSectionUI4Document::CDV_VrimPropertiesSectionUI4Document(CDV_VrimPropertiesUI4* owner)
    : CDV_VrimPropertiesSectionUI4(owner, kVrimPropDocument)
{
}

CDV_VrimPropertiesSectionUI4Document::~CDV_VrimPropertiesSectionUI4Document() = default;

// ---------------------------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------------------------

bool CDV_VrimPropertiesSectionUI4Document::AttachSectionControls()
{
  AttachControl(DV_FourCC("mDsz"), &m_comboSize);
  AttachControl(DV_FourCC("mDor"), &m_comboOrientation);
  AttachControl(DV_FourCC("mDun"), &m_comboUnits);
  AttachControl(DV_FourCC("cGrd"), &m_checkShowGrid);
  AttachControl(DV_FourCC("eGrd"), &m_editGridLines);
  AttachControl(DV_FourCC("eGrs"), &m_editGridDivisions);
  AttachControl(DV_FourCC("slWa"), &m_sliderAlpha);
  AttachControl(DV_FourCC("sWsa"), &m_staticAlpha);
  AttachControl(DV_FourCC("cOut"), &m_checkShowOutlines);
  AttachControl(DV_FourCC("cSrm"), &m_checkShowRegMarks);
  AttachControl(DV_FourCC("cSpm"), &m_checkShowPrintMargin);
  AttachControl(DV_FourCC("cBgc"), &m_checkBgColor);
  AttachControl(DV_FourCC("bBgc"), &m_buttonBgColor);
  AttachControl(DV_FourCC("cCvs"), &m_checkShowCanvas);
  AttachControl(DV_FourCC("bCvs"), &m_buttonSetCanvas);
  AttachControl(DV_FourCC("sCvs"), &m_staticCanvas);
  AttachControl(DV_FourCC("cGid"), &m_checkShowGuidelines);
  AttachControl(DV_FourCC("bGid"), &m_buttonEditGuidelines);
  SetDocToolTip(m_comboSize, 2100);
  SetDocToolTip(m_comboOrientation, 2103);
  SetDocToolTip(m_comboUnits, 2101);
  SetDocToolTip(m_checkShowGrid, 2192);
  SetDocToolTip(m_editGridLines, 2193);
  SetDocToolTip(m_editGridDivisions, 2194);
  SetDocToolTip(m_sliderAlpha, 2195);
  SetDocToolTip(m_checkShowOutlines, 2196);
  m_buttonBgColor.m_fnChanged = [this]() { ApplyPageColour(); };
  return true;
}

bool CDV_VrimPropertiesSectionUI4Document::InitSectionControls()
{
  FillMatSizes();
  m_comboSize.SetCurSel(0);
  m_comboOrientation.ResetContent();
  m_comboOrientation.AddStringId(1054);
  m_comboOrientation.AddStringId(1055);
  m_comboOrientation.SetCurSel(0);
  m_comboUnits.ResetContent();
  for (const char* units : {"Inches", "Mm", "Cm"})
    m_comboUnits.AddString(units);
  m_editGridLines.SetDisplayOption(6);
  m_editGridLines.AttachSpinArrows(0.0, 20.0, 1.0);
  m_editGridDivisions.SetDisplayOption(4);
  m_editGridDivisions.AttachSpinArrows(0.0, 20.0, 1.0);
  m_sliderAlpha.SetRange(0, 100, false);
  m_staticCanvas.SetTextString(CDV_String(""));
  m_buttonBgColor.SetColor(CDV_Color());
  return true;
}

// ---------------------------------------------------------------------------------------------
// Mat sizes
// ---------------------------------------------------------------------------------------------

void CDV_VrimPropertiesSectionUI4Document::FillMatSizes()
{
  m_comboSize.ResetContent();
  m_vIds.clear();
  m_nBuiltInEntries = 0;
  m_nCustomEntries = 0;
  CDV_VrimCutterList* cutters = GetCutterSelection(kVrimUserCutterList);
  CDV_VrimCutter* cutter = cutters != nullptr ? cutters->m_pCurrent : nullptr;
  const std::vector<int> ids = DocumentMatSizeIds(GetBundleBrandNumber(), cutter != nullptr ? cutter->GetCompanyId() : 0,
                                                  cutter != nullptr ? cutter->GetCurrentSubModel() : 0, cutter != nullptr);
  for (int id : ids)
  {
    m_comboSize.AddString(GetDocumentMatSizes()[static_cast<size_t>(id)].title);
    m_vIds.push_back(id);
    ++m_nBuiltInEntries;
  }
  m_comboSize.AddSeparator();
  ++m_nBuiltInEntries;
  m_comboSize.AddStringId(kDocOtherSizeTitle);
  FillCustomMatSizes();
}

void CDV_VrimPropertiesSectionUI4Document::FillCustomMatSizes()
{
  // The previous custom entries and the closing entry go.
  for (int64_t i = 0; i < m_nCustomEntries + 1 && m_comboSize.GetCount() > m_nBuiltInEntries; ++i)
    m_comboSize.DeleteLast();
  m_nCustomEntries = 0;
  if (CDV_VrimSectionsHost* workspace = GetWorkspace())
    for (const SDV_MatSizePreset& preset : workspace->GetMatPresets())
    {
      std::string label;
      if (FormatMatPresetLabel(preset, label))
      {
        m_comboSize.AddString(label.c_str());
        ++m_nCustomEntries;
      }
    }
  m_comboSize.AddStringId(kDocOtherSizeTitle);
}

int CDV_VrimPropertiesSectionUI4Document::GetMatSizeId(int64_t index) const
{
  return index >= 0 && index < static_cast<int64_t>(m_vIds.size()) ? m_vIds[static_cast<size_t>(index)] : 0;
}

int64_t CDV_VrimPropertiesSectionUI4Document::FindMatSizeIndex(int id) const
{
  for (size_t i = 0; i < m_vIds.size(); ++i)
    if (m_vIds[i] == id)
      return static_cast<int64_t>(i);
  return -1;
}

void CDV_VrimPropertiesSectionUI4Document::SelectCurrentMatSize()
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  const int64_t height = document->m_nMatHeight;
  const int64_t width = document->m_nMatWidth;
  for (const SDV_VrimDocumentMatSize& size : GetDocumentMatSizes())
  {
    const bool offered = GetBundleBrandNumber() == kDocMatBrand ? size.id >= 7 : size.id <= 6;
    if (offered && size.height == height && size.width == width)
      if (const int64_t index = FindMatSizeIndex(size.id); index >= 0)
      {
        m_comboSize.SetCurSel(index);
        return;
      }
  }
  if (CDV_VrimSectionsHost* workspace = GetWorkspace())
  {
    const std::vector<SDV_MatSizePreset>& presets = workspace->GetMatPresets();
    for (size_t k = 0; k < presets.size(); ++k)
      if (std::llround(presets[k].height * 1000.0) == height && std::llround(presets[k].width * 1000.0) == width)
      {
        m_comboSize.SetCurSel(m_nBuiltInEntries + static_cast<int64_t>(k));
        return;
      }
  }
  // A size no entry names takes the place of the closing entry.
  char title[256];
  std::snprintf(title, sizeof(title), "%.1fx%.1f %s", height / 1000.0 * m_dUnitFactor, width / 1000.0 * m_dUnitFactor,
                CDV_String(kDocOtherSizeTitle).GetBuffer());
  m_comboSize.DeleteLast();
  m_comboSize.AddString(title);
  m_comboSize.SetCurSel(m_comboSize.GetCount() - 1);
}

void CDV_VrimPropertiesSectionUI4Document::IssueMatSize(int64_t code)
{
  if (m_fnIssueMatSize)
    m_fnIssueMatSize(code);
  else if (CDV_VrimSectionsHost* workspace = GetWorkspace())
    workspace->OnCommand(code);
}

void CDV_VrimPropertiesSectionUI4Document::OnMatSizeChosen()
{
  const int64_t index = m_comboSize.GetCurSel();
  if (index < 0)
    return;
  if (index < m_nBuiltInEntries)
  {
    IssueMatSize(GetDocumentMatSizes()[static_cast<size_t>(GetMatSizeId(index))].command);
    return;
  }
  if (index == m_comboSize.GetCount() - 1)
  {
    IssueMatSize(kVrimMatSizeOtherCode);
    return;
  }
  IssueMatSize(kDV_MatPresetFirst + (index - m_nBuiltInEntries));
}

// ---------------------------------------------------------------------------------------------
// Orientation, units and grid
// ---------------------------------------------------------------------------------------------

void CDV_VrimPropertiesSectionUI4Document::OnOrientationChosen()
{
  const int64_t orientation = m_comboOrientation.GetCurSel();
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (orientation < 0 || orientation > 1 || workspace == nullptr)
    return;
  // The workspace asks whether the objects turn with the mat only when the page has objects.
  workspace->ChooseOrientation(orientation == kVrimOrientationHorizontal ? DV_FourCC("mMoH") : DV_FourCC("mMoV"));
  if (CDV_VrimDocument* document = GetDocument())
    m_comboOrientation.SetCurSel(document->m_nOrientation);
}

void CDV_VrimPropertiesSectionUI4Document::OnUnitsChosen()
{
  static const int64_t kUnitCodes[3] = {DV_FourCC("mRu1"), DV_FourCC("mRu3"), DV_FourCC("mRu2")};
  const int64_t units = m_comboUnits.GetCurSel();
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (units < 0 || units > 2 || workspace == nullptr)
    return;
  workspace->ChooseUnits(kUnitCodes[units]);
}

void CDV_VrimPropertiesSectionUI4Document::SetSectionUnits(int32_t units)
{
  switch (units)
  {
    case kVrimUnitsInches: m_editGridLines.AttachSpinArrows(0.0, 20.0, 1.0); break;
    // The millimetre arrows step 254, as the grid window of this kind always did.
    case kVrimUnitsMillimetres: m_editGridLines.AttachSpinArrows(0.0, 800.0, 254.0); break;
    case kVrimUnitsCentimetres: m_editGridLines.AttachSpinArrows(0.0, 40.0, 2.54); break;
    default: return;
  }
  m_nUnit = MeasureUnit(units);
  m_dUnitFactor = UnitFactor(units);
  m_editGridLines.SetUnit(m_nUnit, true);
}

void CDV_VrimPropertiesSectionUI4Document::OnSectionUnitsChanged()
{
  const int32_t units = GetDocumentUnits();
  SetSectionUnits(units);
  m_comboUnits.SetCurSel(units);
  ShowGridDistance();
}

void CDV_VrimPropertiesSectionUI4Document::OnSectionCutterChanged()
{
  if (GetBundleBrandNumber() != kDocMatBrand)
    return;
  FillMatSizes();
  SelectCurrentMatSize();
}

void CDV_VrimPropertiesSectionUI4Document::ShowGridDistance()
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f %s", ApplicationSettings().GetDouble("user_grid_hdistance") * m_dUnitFactor,
                CDV_ControlEditBoxMeasure::UnitName(m_nUnit));
  m_editGridLines.SetText(text, false);
}

void CDV_VrimPropertiesSectionUI4Document::ApplyGrid()
{
  if (CDV_VrimSectionsHost* workspace = GetWorkspace())
    workspace->RedrawMatRelayout();
}

void CDV_VrimPropertiesSectionUI4Document::OnShowGridToggled()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (workspace != nullptr && ApplicationSettings().GetBool("show_grid") != (m_checkShowGrid.GetCheck() == 1))
    workspace->OnToggleGrid();
  RefreshGridCheck();
}

bool CDV_VrimPropertiesSectionUI4Document::OnFieldEdited(CDV_Control* field)
{
  if (field == &m_editGridLines)
  {
    CDV_String text;
    m_editGridLines.GetTextString(text);
    double value = 0.0;
    if (!CDV_VrimPropertiesSectionUI4PosSize::ParseMeasure(text.GetBuffer(), m_nUnit, value) || value < 0.0)
    {
      ShowGridDistance();
      return false;
    }
    ApplicationSettings().SetDouble("user_grid_hdistance", value / m_dUnitFactor);
    ApplyGrid();
    ShowGridDistance();
    return true;
  }
  if (field == &m_editGridDivisions)
  {
    int64_t divisions = 0;
    if (!m_editGridDivisions.GetInt(divisions) || divisions < 0)
    {
      m_editGridDivisions.SetInt(ApplicationSettings().GetInt("user_grid_hsubdivisions"), false);
      return false;
    }
    ApplicationSettings().SetInt("user_grid_hsubdivisions", divisions);
    ApplyGrid();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Page colour, canvas and guides
// ---------------------------------------------------------------------------------------------

bool CDV_VrimPropertiesSectionUI4Document::ApplyPageColour()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimPage* page = GetPage();
  if (workspace == nullptr || page == nullptr)
    return false;
  const CDV_Color colour = m_buttonBgColor.GetColor();
  if (page->m_clrPage == colour)
    return false;
  bool recorded = false;
  {
    CDV_VrimWorkspaceUndoStep step(*workspace, kDocPageColourUndoName, kDV_CommandItemMode);
    auto* item = new CDV_UndoActionItem_Vrim_EditPage(page);
    page->SetColor(colour);
    item->m_strNameAfter.Assign(page->m_strName.GetBuffer());
    item->m_clrAfter = page->m_clrPage;
    if (CDV_UndoAction_Vrim* action = step.GetAction())
      action->AddItem(item);
    else
      delete item;
    AddChangeCount(1);
    recorded = step.Close();
  }
  workspace->RedrawMat(1);
  workspace->RedrawPageBar();
  return recorded;
}

void CDV_VrimPropertiesSectionUI4Document::RefreshBackgroundColour()
{
  if (CDV_VrimPage* page = GetPage())
    m_buttonBgColor.SetColor(page->m_clrPage);
}

void CDV_VrimPropertiesSectionUI4Document::SetCanvasLabel()
{
  CDV_VrimPage* page = GetPage();
  m_staticCanvas.SetTextString(page != nullptr && page->m_pCanvas != nullptr ? page->m_pCanvas->m_strName : CDV_String(""));
}

void CDV_VrimPropertiesSectionUI4Document::RefreshGridCheck()
{
  if (!IsViewLoaded())
    return;
  const bool on = ApplicationSettings().GetBool("show_grid");
  m_checkShowGrid.SetCheck(on);
  m_editGridLines.Enable(on);
  m_editGridDivisions.Enable(on);
}

void CDV_VrimPropertiesSectionUI4Document::RefreshGuidesCheck()
{
  if (CDV_VrimPage* page = GetPage())
  {
    m_checkShowGuidelines.SetCheck(page->m_bShowGuides);
    m_buttonEditGuidelines.Enable(page->m_bShowGuides);
  }
}

void CDV_VrimPropertiesSectionUI4Document::ShowAlpha(int64_t value)
{
  m_staticAlpha.SetTextString(CDV_String(std::to_string(value).c_str()));
}

// ---------------------------------------------------------------------------------------------
// Refresh and commands
// ---------------------------------------------------------------------------------------------

void CDV_VrimPropertiesSectionUI4Document::DataToControls()
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr || !IsViewLoaded())
    return;
  SetSectionUnits(GetDocumentUnits());
  SelectCurrentMatSize();
  m_comboOrientation.SetCurSel(document->m_nOrientation);
  m_comboUnits.SetCurSel(GetDocumentUnits());
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  const bool grid = settings.GetBool("show_grid");
  m_checkShowGrid.SetCheck(grid);
  ShowGridDistance();
  m_editGridDivisions.SetInt(settings.GetInt("user_grid_hsubdivisions"), false);
  m_editGridLines.Enable(grid);
  m_editGridDivisions.Enable(grid);
  const int64_t alpha = settings.GetInt("workspace_alpha_fill");
  m_sliderAlpha.SetPos(alpha, false);
  ShowAlpha(alpha);
  m_checkShowOutlines.SetCheck(settings.GetBool("outlines_only"));
  m_checkShowPrintMargin.SetCheck(settings.GetBool("doc_show_print_margins"));
  m_checkShowRegMarks.SetCheck(settings.GetBool("doc_show_reg_marks"));
  const bool background = settings.GetBool("use_mat_bg_color");
  m_checkBgColor.SetCheck(background);
  m_buttonBgColor.Enable(background);
  CDV_VrimPage* page = GetPage();
  if (page == nullptr)
  {
    m_checkShowCanvas.SetCheck(false);
    m_buttonSetCanvas.Enable(false);
    m_staticCanvas.SetTextString(CDV_String(""));
    return;
  }
  m_buttonBgColor.SetColor(page->m_clrPage);
  m_checkShowCanvas.SetCheck(page->m_bShowCanvas);
  SetCanvasLabel();
  m_buttonSetCanvas.Enable(page->m_bShowCanvas && CanvasHook() != nullptr);
  RefreshGuidesCheck();
}

int64_t CDV_VrimPropertiesSectionUI4Document::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  if (id == DV_FourCC("mDsz"))
    return OnMatSizeChosen(), 1;
  if (id == DV_FourCC("mDor"))
    return OnOrientationChosen(), 1;
  if (id == DV_FourCC("mDun"))
    return OnUnitsChosen(), 1;
  if (id == DV_FourCC("cGrd"))
    return OnShowGridToggled(), 1;
  if (id == DV_FourCC("cOut"))
  {
    // The workspace flips the setting; the net effect is that it equals the box.
    settings.SetBool("outlines_only", m_checkShowOutlines.GetCheck() != 1);
    if (workspace != nullptr)
      workspace->ToggleOutlinesOnly();
    return 1;
  }
  if (id == DV_FourCC("cSrm"))
  {
    if (workspace != nullptr)
      workspace->ToggleShowRegMarks();
    return 1;
  }
  if (id == DV_FourCC("cSpm"))
  {
    if (workspace != nullptr)
      workspace->ToggleShowPrintMargins();
    return 1;
  }
  if (id == DV_FourCC("cBgc"))
  {
    const bool on = m_checkBgColor.GetCheck() == 1;
    settings.SetBool("use_mat_bg_color", on);
    m_buttonBgColor.Enable(on);
    if (workspace != nullptr)
      workspace->RedrawMat(1);
    return 1;
  }
  if (id == DV_FourCC("bBgc"))
    return ApplyPageColour(), 1;
  if (id == DV_FourCC("cCvs"))
  {
    const bool on = m_checkShowCanvas.GetCheck() == 1;
    m_buttonSetCanvas.Enable(on && CanvasHook() != nullptr);
    if (CDV_VrimPage* page = GetPage())
    {
      page->SetShowCanvas(on);
      if (page->m_pCanvas != nullptr)
        page->m_pCanvas->SetVisible(on);
    }
    if (workspace != nullptr)
      workspace->RedrawMat(1);
    return 1;
  }
  if (id == DV_FourCC("bCvs"))
  {
    if (workspace != nullptr && CanvasHook() && CanvasHook()(*workspace))
      workspace->OnCanvasChanged();
    return 1;
  }
  if (id == DV_FourCC("cGid"))
  {
    const bool on = m_checkShowGuidelines.GetCheck() == 1;
    if (workspace != nullptr)
      workspace->OnShowGuidelines(on ? 1 : 0);
    if (CDV_VrimPage* page = GetPage())
      page->SetShowGuides(on);
    m_buttonEditGuidelines.Enable(on);
    return 1;
  }
  if (id == DV_FourCC("bGid"))
  {
    if (workspace != nullptr)
      workspace->OnGuidelinesDialog();
    return 1;
  }
  if (id == DV_FourCC("slWa"))
  {
    const int64_t value = m_sliderAlpha.GetPos();
    settings.SetInt("workspace_alpha_fill", value);
    ShowAlpha(value);
    ApplyMatFillAlpha(value);
    if (workspace != nullptr)
      workspace->RedrawMat(0);
    return 1;
  }
  return 0;
}

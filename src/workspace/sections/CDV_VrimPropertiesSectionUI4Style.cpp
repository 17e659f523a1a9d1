/*
 * Shows the common style values of the selected objects and turns each choice in the controls into
 * an edit of those objects. DataToControls is the way in: it asks the selection for one value at a
 * time and shows a marker where the objects disagree. OnCommand and OnFieldEdited are the way out:
 * their handlers mostly edit through RunAppearanceEdit, while clipping goes to the workspace and
 * the template binding straight to the selection. List indexes have meaning only against the
 * counts kept with them (m_vCutLineTypes, m_nToolCount, m_nTemplateBaseCount), so the lists must
 * be filled before an entry is chosen or read.
 */
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Style.h"

#include <cmath>
#include <cstdio>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/sections/CDV_VrimAppearanceEdit.h"
#include "workspace/sections/CDV_VrimStyleTables.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

// These ids tie the controls bound in AttachSectionControls to the cases of OnCommand. The two
// edit fields have no case there, because their edits arrive through OnFieldEdited.
constexpr int64_t kStyleIdStyle = DV_FourCC("mSty");
constexpr int64_t kStyleIdSizeLabel = DV_FourCC("sStz");
constexpr int64_t kStyleIdSize = DV_FourCC("eStz");
constexpr int64_t kStyleIdMiterLabel = DV_FourCC("sStm");
constexpr int64_t kStyleIdMiter = DV_FourCC("eStm");
constexpr int64_t kStyleIdWeld = DV_FourCC("cWld");
constexpr int64_t kStyleIdCutLineType = DV_FourCC("mEcd");
constexpr int64_t kStyleIdToolLabel = DV_FourCC("sTol");
constexpr int64_t kStyleIdTool = DV_FourCC("mTol");
constexpr int64_t kStyleIdClipLabel = DV_FourCC("sClp");
constexpr int64_t kStyleIdClip = DV_FourCC("mClp");
constexpr int64_t kStyleIdPresetLabel = DV_FourCC("sPrs");
constexpr int64_t kStyleIdPreset = DV_FourCC("mPrs");
constexpr int64_t kStyleIdPresetEdit = DV_FourCC("bPrs");
constexpr int64_t kStyleIdTemplateCheck = DV_FourCC("cTpl");
constexpr int64_t kStyleIdTemplate = DV_FourCC("mTpl");
constexpr int64_t kStyleIdTemplateMenu = DV_FourCC("bTpl");
// The cut menu, which lists the sheet scan of a cutter model with a sheet scanner.
constexpr int64_t kCutMenuId = 1006;
// The data-source menu of the template button and its commands.
constexpr const char* kStyleDataSourceMenu = "IDR_MENU_DATA_SOURCE";
// UpdateDataSourceMenu walks the codes in this order and finds separators by rising positions, so
// the order here has to follow that of the menu resource.
constexpr int64_t kDataSourceCommands[] = {DV_FourCC("mDSe"), DV_FourCC("mDSw"), DV_FourCC("mDSp")};

// Entry 0 of the template list. It stands for a null data source both when shown and when chosen.
constexpr const char* kNoDataSource = "<None>";

// Always three decimals, so 0.05 becomes 0.050. A number too long for the buffer is cut short by
// snprintf and does not overrun it.
std::string Decimals3(double value)
{
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace

CDV_VrimPropertiesSectionUI4Style::CDV_VrimPropertiesSectionUI4Style(CDV_VrimPropertiesUI4* owner)
    : CDV_VrimPropertiesSectionUI4(owner, kVrimPropStyle)
{
  m_nSectionHeight = 218;
}

CDV_VrimPropertiesSectionUI4Style::~CDV_VrimPropertiesSectionUI4Style() = default;

bool CDV_VrimPropertiesSectionUI4Style::AttachSectionControls()
{
  AttachSectionControlList(*this, {
      {kStyleIdStyle, &m_comboStyle, 2116},         {kStyleIdSizeLabel, &m_staticShadowSize, 0},
      {kStyleIdSize, &m_editShadowSize, 2117},      {kStyleIdMiterLabel, &m_staticShadowMiter, 0},
      {kStyleIdMiter, &m_editShadowMiter, 2209},    {kStyleIdWeld, &m_checkWeld, 2118},
      {kStyleIdCutLineType, &m_comboCutLineType, 2170}, {kStyleIdToolLabel, &m_staticTool, 0},
      {kStyleIdTool, &m_comboTool, 0},              {kStyleIdClipLabel, &m_staticClip, 0},
      {kStyleIdClip, &m_comboClip, 0},              {kStyleIdPresetLabel, &m_staticPreset, 0},
      {kStyleIdPreset, &m_comboPreset, 0},          {kStyleIdPresetEdit, &m_buttonPresetEdit, 0},
      {kStyleIdTemplateCheck, &m_checkTemplate, 0}, {kStyleIdTemplate, &m_comboTemplate, 0},
      {kStyleIdTemplateMenu, &m_menuButtonTemplate, 0},
  });
  return true;
}

bool CDV_VrimPropertiesSectionUI4Style::InitSectionControls()
{
  // The list index is later handed to ShadowStyleEntry as a row number, so the titles must stand
  // in the same order as those rows, and their number must equal kVrimShadowStyleEntries, the
  // index at which the marker goes.
  m_comboStyle.ResetContent();
  for (int id : kVrimShadowStyleTitleIds)
    m_comboStyle.AddStringId(id);
  m_comboStyle.SetCurSel(0);
  m_comboTool.ResetContent();
  m_comboClip.ResetContent();
  // The positions matter: OnClip takes entry 0 as release, 1 as path and 2 as mask, and
  // DataToControls uses the objects' clip value directly as the index.
  m_comboClip.AddStringId(1131);
  m_comboClip.AddString("Path");
  m_comboClip.AddString("Mask");
  m_comboClip.SetCurSel(0);
  m_comboPreset.ResetContent();
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_staticPreset, &m_comboPreset, &m_buttonPresetEdit})
    control->Show(false);
  m_editShadowSize.SetDisplayOption(5);
  m_editShadowSize.AttachSpinArrows(0, 10, 0.05);
  // Comes after the arrows are attached, so that the range and step of the document's unit replace
  // the starting ones. Without a document the field starts in inches.
  SetShadowSizeUnits(GetDocument() != nullptr ? GetDocumentUnits() : 0);
  m_editShadowMiter.SetDisplayOption(5);
  m_editShadowMiter.AttachSpinArrows(0, 10, 1);
  m_comboCutLineType.ResetContent();
  // The data-source menu: the template windows and the pages made from the data sources. The
  // button shows its items, made afresh as it opens, so that a choice runs the workspace's
  // command.
  const bool menu = m_menuDataSource.AttachToDialog(GetAppInstance(), kStyleDataSourceMenu, this);
  // The handler captures nothing and gets the section back through the context pointer, so the
  // section has to stay alive as long as the button can open its menu. If the resource menu cannot
  // be attached, no handler is set and the button is disabled below.
  if (menu)
    m_menuButtonTemplate.SetUpdateHandler(
        [](CDV_VrimMenuButton*, void* context) {
          static_cast<CDV_VrimPropertiesSectionUI4Style*>(context)->UpdateDataSourceMenu();
        },
        this);
  m_menuButtonTemplate.Enable(menu);
  FillTemplateList(false);
  m_checkTemplate.Show(true);
  // A view loaded after the cutter was chosen lists that cutter's tools and line types.
  OnSectionCutterChanged();
  return true;
}

// Copies nothing, as the handlers apply each edit when it happens. The answer only tells whether
// there is a document.
bool CDV_VrimPropertiesSectionUI4Style::ControlsToData() { return GetDocument() != nullptr; }

void CDV_VrimPropertiesSectionUI4Style::SetShadowSizeUnits(int32_t units)
{
  struct Row
  {
    double maximum, step, factor;
    int64_t unit;
  };
  // The rows are indexed by the document's units: 0 inches, 1 millimetres, 2 centimetres. The
  // factor is the number of shown units in one inch. The maxima are set for each unit and are not
  // conversions of one another: 10 inches would be 254 mm, but the millimetre field ends at 200.
  const Row rows[3] = {{10, 0.05, 1.0, kDV_MeasureInches},
                       {200, 5, 25.4, kDV_MeasureMillimetres},
                       {20, 0.2, 2.54, kDV_MeasureCentimetres}};
  if (units < 0 || units > 2) {
    m_editShadowSize.SetUnit(kDV_MeasureInches, true);
    return;
  }
  const Row& row = rows[units];
  m_nUnits = units;
  m_dSizeFactor = row.factor;
  m_editShadowSize.SetRange(0, row.maximum, row.step);
  m_editShadowSize.SetUnit(row.unit, true);
}

// Sizes are held in inches and scaled only for display: 0.5 with the millimetre factor 25.4 is
// shown as 12.700 and the unit name. SetShadowSizeUnits must have set the factor and the field's
// unit first. OnShadowSize does the reverse division.
void CDV_VrimPropertiesSectionUI4Style::ShowShadowSize(double inches)
{
  const std::string text =
      Decimals3(inches * m_dSizeFactor) + " " + CDV_ControlEditBoxMeasure::UnitName(m_editShadowSize.GetUnit());
  m_editShadowSize.SetText(text.c_str(), false);
}

void CDV_VrimPropertiesSectionUI4Style::OnSectionUnitsChanged()
{
  if (GetDocument() != nullptr)
    SetShadowSizeUnits(GetDocumentUnits());
}

// Rebuilds what depends on the cutter: the sheet-scan entry of the cut menu, the tool list and the
// cut line types. It also runs from InitSectionControls and from DataToControls while no line
// types are known, so it must bear being repeated and having no cutter at all.
void CDV_VrimPropertiesSectionUI4Style::OnSectionCutterChanged()
{
  CDV_VrimCutter* cutter = GetWorkspaceCutter();
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (CDV_Menu* cut = workspace != nullptr ? workspace->GetMenuById(kCutMenuId) : nullptr) {
    // The entry of the sheet-scan window the cutter's family registered, for its sub-model.
    const SDV_VrimCutWindow scan = cutter != nullptr
                                       ? FindCutWindow(CDV_VrimCutDialogKind::SheetScan, cutter->GetCompanyId())
                                       : SDV_VrimCutWindow();
    // A negative sub-model in the registered window fits every model; a value of 3 fits only while
    // the cutter's current sub-model is 3. With no cutter, the default-made window has to fail one
    // of the earlier tests, because the last one reads the cutter.
    const bool offered = scan.m_Factory && scan.m_pszMenuText != nullptr &&
                         (scan.m_nSubModel < 0 || scan.m_nSubModel == cutter->GetCurrentSubModel());
    // Comparing with what the menu holds now keeps a repeated call from adding the entry twice or
    // removing one that is not there.
    const bool listed = cut->IndexOfCommand(kVrimSheetScanCommand) >= 0;
    if (offered && !listed)
      cut->AppendItem(kVrimSheetScanCommand, scan.m_pszMenuText);
    else if (!offered && listed)
      cut->RemoveItem(kVrimSheetScanCommand, false);
  }
  m_comboTool.ResetContent();
  m_nToolCount = 1;
  CDV_VrimCutterSettings* settings = cutter != nullptr ? cutter->GetCurrentSettings() : nullptr;
  if (settings != nullptr)
    settings->FillToolHeadDropList(&m_comboTool);
  // The count is never below 1, even when no settings filled the list. With fewer than two tools
  // there is nothing to choose, so the list and its label are hidden.
  m_nToolCount = std::max<int64_t>(1, m_comboTool.GetCount());
  const bool tools = m_comboTool.GetCount() >= 2;
  if (tools)
    m_comboTool.SetCurSel(0);
  m_staticTool.Show(tools);
  m_comboTool.Show(tools);
  m_vCutLineTypes = CutLineTypesOf(cutter);
  // Read before the list is emptied, or the choice would be lost. It is the position that is kept,
  // not the type: entry 2 stays entry 2 even if the new cutter has another type there, until
  // DataToControls shows the objects' own type.
  const int64_t chosen = m_comboCutLineType.GetCurSel();
  m_comboCutLineType.ResetContent();
  for (int64_t type : m_vCutLineTypes)
    m_comboCutLineType.AddString(CutLineTypeTitle(type).c_str());
  // With three types, the old marker at index 3 or an empty choice of -1 fails this test. The list
  // then falls back to the entry of type 0, or to the first entry if the cutter does not offer
  // type 0.
  if (chosen >= 0 && chosen < static_cast<int64_t>(m_vCutLineTypes.size()))
    m_comboCutLineType.SetCurSel(chosen);
  else
    m_comboCutLineType.SetCurSel(std::max<int64_t>(0, CutLineTypeToIndex(0)));
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_staticPreset, &m_comboPreset, &m_buttonPresetEdit})
    control->Show(false);
}

int64_t CDV_VrimPropertiesSectionUI4Style::IndexToCutLineType(int64_t index) const
{
  return CutLineTypeAt(m_vCutLineTypes, index);
}

// Negative when the cutter does not offer the type. Callers have to test for that before using the
// result as a list index.
int64_t CDV_VrimPropertiesSectionUI4Style::CutLineTypeToIndex(int64_t type) const
{
  return CutLineTypeEntryOf(m_vCutLineTypes, type);
}

// ---------------------------------------------------------------------------------------------
// Showing

void CDV_VrimPropertiesSectionUI4Style::ShowSizeRows(bool size, bool miter)
{
  m_staticShadowSize.Show(size);
  m_editShadowSize.Show(size);
  m_staticShadowMiter.Show(miter);
  m_editShadowMiter.Show(miter);
}

// Reads the selection and changes no object. Without a document the controls are left as they are.
void CDV_VrimPropertiesSectionUI4Style::DataToControls()
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  // The line types are needed here already, since the steps below look up entries in them and use
  // their count as the position of the marker.
  if (m_vCutLineTypes.empty())
    OnSectionCutterChanged();
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_staticPreset, &m_comboPreset, &m_buttonPresetEdit})
    control->Show(false);
  SetShadowSizeUnits(GetDocumentUnits());
  CDV_VrimSelection* selection = GetSelection();
  if (selection == nullptr || selection->CountLeafObjects(nullptr) <= 0) {
    SetCutLineTypeMixed(false);
    // With nothing selected the list shows the type of the default style, which OnCutLineType
    // updates on each choice. A type the cutter does not offer shows the last entry.
    const int64_t entry = CutLineTypeToIndex(GetDefaultObjectStyle().m_nCutDrawType);
    m_comboCutLineType.SetCurSel(entry >= 0 ? entry : static_cast<int64_t>(m_vCutLineTypes.size()) - 1);
    ShowSizeRows(false, false);
    FillTemplateList(false);
    m_comboTemplate.SetCurSel(0);
    m_checkTemplate.SetCheck(false);
    EnableStyleControls(false);
    return;
  }
  int kind = 0, corner = 0;
  // Status 2 from these queries means that the objects disagree. One list entry stands for kind
  // and corner together, so a difference in either one shows the marker.
  const bool kindsDiffer = selection->GetCommonStyle(kind) == 2;
  const bool cornersDiffer = selection->GetCommonShadowType(corner) == 2;
  // The marker has to be added before it is selected: index kVrimShadowStyleEntries exists in the
  // list only while the marker does.
  SetShadowStyleMixed(kindsDiffer || cornersDiffer);
  m_comboStyle.SetCurSel(kindsDiffer || cornersDiffer ? kVrimShadowStyleEntries : ShadowStyleEntryOf(kind, corner));
  double size = 0.0;
  if (selection->GetCommonShadowSize(size) == 2)
    m_editShadowSize.SetText("?", false);
  else
    ShowShadowSize(size);
  double miter = 0.0;
  if (selection->GetCommonShadowMiterLimit(miter) == 2)
    m_editShadowMiter.SetText("?", false);
  else
    m_editShadowMiter.SetText(Decimals3(miter).c_str(), false);
  // The size row needs only a common kind, so it can stay visible when just the corners differ.
  // The miter row depends on both values and needs both to be common.
  ShowSizeRows(!kindsDiffer && ShadowSizeRowShown(kind), !kindsDiffer && !cornersDiffer && ShadowMiterRowShown(kind, corner));
  uint8_t weld = 0;
  const int weldStatus = selection->GetCommonWeld(weld);
  // State 2 is the third, undecided state for objects that differ. Otherwise any weld value but 0
  // shows as checked.
  m_checkWeld.SetCheckState(weldStatus == 2 ? 2 : (weld != 0 ? 1 : 0));
  int type = 0;
  const bool typesDiffer = selection->GetCommonCutDrawType(type) == 2;
  SetCutLineTypeMixed(typesDiffer);
  if (typesDiffer) {
    // With three line types the real entries are 0 to 2 and the marker is 3, so the number of
    // types is also the marker's index.
    m_comboCutLineType.SetCurSel(static_cast<int64_t>(m_vCutLineTypes.size()));
  } else {
    // A type the cutter does not offer shows the last real entry.
    const int64_t entry = CutLineTypeToIndex(type);
    m_comboCutLineType.SetCurSel(entry >= 0 ? entry : static_cast<int64_t>(m_vCutLineTypes.size()) - 1);
  }
  int64_t tool = 0;
  const bool toolsDiffer = selection->GetCommonTool(tool) == 2;
  SetToolMixed(toolsDiffer);
  // A tool number is used directly as its list index. With four tools these are 0 to 3, and the
  // marker is at 4.
  m_comboTool.SetCurSel(toolsDiffer ? m_nToolCount : tool);
  RefreshTemplates();
  int clip = 0;
  const int clipStatus = selection->GetCommonClip(clip);
  // Clipping has no marker entry, so the list keeps its last choice when the objects differ.
  // Status 1 shows entry 0 whatever the value is.
  if (clipStatus != 2)
    m_comboClip.SetCurSel(clipStatus == 1 ? 0 : clip);
  // Has to follow RefreshTemplates, because the template list is enabled according to the check
  // box set there.
  EnableStyleControls(true);
}

void CDV_VrimPropertiesSectionUI4Style::EnableStyleControls(bool enable)
{
  for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_comboStyle, &m_editShadowSize, &m_checkWeld,
                                                                  &m_comboCutLineType, &m_comboTool, &m_comboPreset,
                                                                  &m_buttonPresetEdit, &m_checkTemplate})
    control->Enable(enable);
  // Two lists need more than a selection: clipping needs one with several parts, and the template
  // list needs its check box on.
  CDV_VrimSelection* selection = GetSelection();
  m_comboClip.Enable(enable && selection != nullptr && selection->HasSeveralParts());
  m_comboTemplate.Enable(enable && m_checkTemplate.GetCheck() != 0);
}

namespace {

// Appends or removes the list's marker entry.
void SetMixedEntry(CDV_ControlDropList& list, int64_t realEntries, bool mixed)
{
  // Comparing the count with the number of real entries makes repeated calls harmless. With 4 real
  // entries, a first mixed call brings the list to 5 and a second adds nothing; a call without
  // mixed takes it back to 4 and then stops. The number passed must match what the list was filled
  // with, or a real entry could be deleted.
  const int64_t count = list.GetCount();
  if (mixed && count <= realEntries)
    list.AddString(kVrimMixedEntryText);
  else if (!mixed && count > realEntries)
    list.DeleteLast();
}

}  // namespace

void CDV_VrimPropertiesSectionUI4Style::SetShadowStyleMixed(bool mixed)
{
  SetMixedEntry(m_comboStyle, kVrimShadowStyleEntries, mixed);
}

void CDV_VrimPropertiesSectionUI4Style::SetCutLineTypeMixed(bool mixed)
{
  SetMixedEntry(m_comboCutLineType, static_cast<int64_t>(m_vCutLineTypes.size()), mixed);
}

void CDV_VrimPropertiesSectionUI4Style::SetToolMixed(bool mixed) { SetMixedEntry(m_comboTool, m_nToolCount, mixed); }

// ---------------------------------------------------------------------------------------------
// Commands

int64_t CDV_VrimPropertiesSectionUI4Style::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  // The answer 1 tells the caller that the command was handled here, and 0 that it was not.
  switch (id) {
    case kStyleIdStyle: OnShadowStyle(); return 1;
    case kStyleIdWeld: OnWeld(); return 1;
    case kStyleIdCutLineType: OnCutLineType(); return 1;
    case kStyleIdTool: OnTool(); return 1;
    case kStyleIdClip: OnClip(); return 1;
    case kStyleIdTemplateCheck: OnTemplateCheck(); return 1;
    case kStyleIdTemplate: OnTemplate(); return 1;
    case kStyleIdTemplateMenu: ShowTemplateDialog(); return 1;
    default: return 0;
  }
}

bool CDV_VrimPropertiesSectionUI4Style::OnFieldEdited(CDV_Control* field)
{
  // Fields are told apart by address, and false marks a field this method does not handle.
  if (field == &m_editShadowSize)
    OnShadowSize();
  else if (field == &m_editShadowMiter)
    OnShadowMiter();
  else
    return false;
  return true;
}

void CDV_VrimPropertiesSectionUI4Style::OnShadowStyle()
{
  const int64_t entry = m_comboStyle.GetCurSel();
  if (entry < 0)
    return;
  const SDV_ShadowStyleEntry& row = ShadowStyleEntry(entry);
  // The edit borrows the row and other locals by reference, so it has to run before
  // RunAppearanceEdit returns.
  RunAppearanceEdit(GetWorkspace(), 4031, kVrimAppearanceItemFull, [&](CDV_VrimSelection& s) {
    // A negative corner marks an entry that sets only the kind and leaves the corner type alone.
    // The other entries set kind and corner first and then apply both to the objects with one
    // call.
    if (row.corner < 0) {
      s.SetStyle(row.kind, true);
      return;
    }
    CollectSelectedGroups(&s, 0);
    s.SetStyle(row.kind, false);
    s.SetShadowType(row.corner, true);
    s.ApplyToObjects(0);
  });
  SetShadowStyleMixed(entry >= kVrimShadowStyleEntries);
  ShowSizeRows(row.sizeRow, row.miterRow);
  // The size is read back from the objects after the edit, so the row that appears shows their
  // value and not an old text. When their sizes differ the text is left alone.
  if (row.sizeRow) {
    double size = 0.0;
    if (CDV_VrimSelection* selection = GetSelection(); selection != nullptr && selection->GetCommonShadowSize(size) != 2)
      ShowShadowSize(size);
  }
}

void CDV_VrimPropertiesSectionUI4Style::OnShadowSize()
{
  double typed = 0.0;
  // A text without a number, an infinite or undefined value and a negative one are dropped without
  // an edit. Zero is accepted.
  if (!m_editShadowSize.GetDouble(typed) || !std::isfinite(typed) || typed < 0.0)
    return;
  // Back to inches, the unit objects are given: 12.7 typed in millimetres is 12.7 / 25.4 = 0.5.
  const double inches = typed / m_dSizeFactor;
  RunAppearanceEdit(GetWorkspace(), 4026, kVrimAppearanceItemFull, [inches](CDV_VrimSelection& s) {
    s.SetShadowSize(inches);
    s.ApplyToObjects(0);
  });
  int corner = 0;
  if (CDV_VrimSelection* selection = GetSelection())
    SetShadowStyleMixed(selection->GetCommonShadowType(corner) == 2);
}

void CDV_VrimPropertiesSectionUI4Style::OnShadowMiter()
{
  // The miter limit is a plain number, so no unit factor is applied, unlike the shadow size. It is
  // set on each object in turn and then applied once for the whole selection.
  double miter = 0.0;
  if (!m_editShadowMiter.GetDouble(miter) || !std::isfinite(miter) || miter < 0.0)
    return;
  RunAppearanceEdit(GetWorkspace(), 4026, kVrimAppearanceItemFull, [miter](CDV_VrimSelection& s) {
    for (CDV_VrimObject* object : s.GetObjects())
      object->SetShadowMiterLimit(miter);
    s.ApplyToObjects(0);
  });
}

void CDV_VrimPropertiesSectionUI4Style::OnWeld()
{
  // Only the value 1 turns welding on; every other value of the check box clears it.
  const uint8_t weld = m_checkWeld.GetCheck() == 1 ? 1 : 0;
  RunAppearanceEdit(GetWorkspace(), 4025, kVrimAppearanceItemFull, [weld](CDV_VrimSelection& s) { s.SetWeld(weld); });
}

void CDV_VrimPropertiesSectionUI4Style::OnCutLineType()
{
  const int64_t entry = m_comboCutLineType.GetCurSel();
  // Refuses an empty choice and the marker, whose index equals the number of types and has no type
  // behind it.
  if (entry < 0 || entry >= static_cast<int64_t>(m_vCutLineTypes.size()))
    return;
  const int type = static_cast<int>(IndexToCutLineType(entry));
  // The default style takes the choice as well, outside the edit of the objects. This is the value
  // DataToControls shows when nothing is selected.
  GetDefaultObjectStyle().m_nCutDrawType = type;
  // Drawing goes with a pen.
  RunAppearanceEdit(GetWorkspace(), 4094, kVrimAppearanceItemFull, [type](CDV_VrimSelection& s) {
    s.SetCutDrawType(type);
    // Type 1 also sets the stroke type to 2. Choosing another type later does not put the stroke
    // type back.
    if (type == 1)
      s.SetStrokeType(2);
  });
  // The objects were just given one type, so the marker can go. The chosen entry lies before it
  // and keeps its index.
  SetCutLineTypeMixed(false);
}

void CDV_VrimPropertiesSectionUI4Style::OnTool()
{
  const int64_t entry = m_comboTool.GetCurSel();
  CDV_VrimCutter* cutter = GetWorkspaceCutter();
  if (entry < 0 || entry >= m_nToolCount || cutter == nullptr)
    return;
  // The choice also becomes the current tool in the cutter's settings. This happens outside the
  // edit, which covers only the objects.
  if (CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings())
    settings->SetCurrentTool(entry);
  RunAppearanceEdit(GetWorkspace(), 4025, kVrimAppearanceItemFull, [entry](CDV_VrimSelection& s) { s.SetTool(entry); });
  SetToolMixed(false);
}

void CDV_VrimPropertiesSectionUI4Style::OnClip()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  if (workspace == nullptr)
    return;
  // The workspace carries out the clipping on its own, without RunAppearanceEdit. An empty choice
  // does nothing.
  switch (m_comboClip.GetCurSel()) {
    case 2: workspace->OnMakeClipMask(0); break;
    case 1: workspace->OnMakeClipPath(0); break;
    case 0: workspace->OnReleaseClip(); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------------------------
// Templates

std::vector<CDV_VrimTemplateDataSource*> CDV_VrimPropertiesSectionUI4Style::DataSources() const
{
  CDV_VrimDocument* document = GetDocument();
  // A missing document, a null pointer and an object of another type all end as an empty list. The
  // result is a copy of the pointers only; the sources themselves are not owned here.
  auto* list = document != nullptr ? dynamic_cast<CDV_VrimTemplateDataSourceList*>(document->m_pTemplateSources) : nullptr;
  return list != nullptr ? list->m_vecSources : std::vector<CDV_VrimTemplateDataSource*>();
}

// Refilling drops the current choice, so a caller that shows a binding has to select an entry
// afterwards. With two sources the entries are 0 for none, 1 and 2 for the sources, the base count
// is 3, and the marker, if wanted, gets index 3.
void CDV_VrimPropertiesSectionUI4Style::FillTemplateList(bool mixed)
{
  m_comboTemplate.ResetContent();
  m_comboTemplate.AddString(kNoDataSource);
  const std::vector<CDV_VrimTemplateDataSource*> sources = DataSources();
  // A source without a name still gets an entry, an empty one. Leaving it out would shift the
  // later entries, and OnTemplate would pick the wrong source.
  for (CDV_VrimTemplateDataSource* source : sources)
    m_comboTemplate.AddString(source->GetName().GetBuffer() != nullptr ? source->GetName().GetBuffer() : "");
  m_nTemplateBaseCount = static_cast<int64_t>(sources.size()) + 1;
  if (mixed)
    m_comboTemplate.AddString(kVrimMixedEntryText);
}

void CDV_VrimPropertiesSectionUI4Style::RefreshTemplates()
{
  CDV_VrimSelection* selection = GetSelection();
  if (GetDocument() == nullptr || selection == nullptr)
    return;
  uint8_t use = 0;
  selection->GetCommonTemplateUse(use);
  m_checkTemplate.SetCheck(use != 0);
  m_comboTemplate.Enable(use != 0);
  CDV_VrimTemplateDataSource* source = nullptr;
  const bool differ = selection->GetCommonTemplateDataSource(source) == 2;
  FillTemplateList(differ);
  if (differ) {
    m_comboTemplate.SetCurSel(m_nTemplateBaseCount);
    return;
  }
  const std::vector<CDV_VrimTemplateDataSource*> sources = DataSources();
  // Entry 0 stays when the objects have no source, and also when theirs is not in the document's
  // list. Source i is shown at entry i + 1.
  int64_t entry = 0;
  for (size_t i = 0; i < sources.size(); ++i)
    if (sources[i] == source)
      entry = static_cast<int64_t>(i) + 1;
  m_comboTemplate.SetCurSel(entry);
}

void CDV_VrimPropertiesSectionUI4Style::ShowTemplateDialog()
{
  if (CDV_VrimSectionsHost* workspace = GetWorkspace())
    workspace->OnCommand(DV_FourCC("mDSe"));
}

void CDV_VrimPropertiesSectionUI4Style::UpdateDataSourceMenu()
{
  // The resource's items in its order, a separator where the resource has one between them.
  CDV_Menu& shown = m_menuButtonTemplate.GetMenu();
  // Runs each time the button opens, so the items of the last opening have to go first or they
  // would pile up.
  shown.RemoveAllItems();
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  int64_t last = -1;
  for (int64_t code : kDataSourceCommands)
  {
    const int64_t index = m_menuDataSource.IndexOfCommand(code);
    CDV_String title;
    if (index < 0 || !m_menuDataSource.GetItemText(title, code, false))
      continue;
    // A jump in position stands for a separator in the resource: items at 0, 2 and 3 give one
    // separator, between the first two. With last still at -1, none is put before the first item.
    if (last >= 0 && index > last + 1)
      shown.AppendSeparator();
    last = index;
    shown.AppendItem(code, title.GetBuffer());
    // An item can be chosen only if there is a workspace, the command is built and what it needs
    // is present. Otherwise it is listed but disabled.
    shown.EnableItem(code, false,
                     workspace != nullptr && workspace->IsCommandBuilt(code) && workspace->HasWhatCommandNeeds(code));
  }
}

void CDV_VrimPropertiesSectionUI4Style::OnTemplateCheck()
{
  CDV_VrimSelection* selection = GetSelection();
  if (selection == nullptr)
    return;
  const bool on = m_checkTemplate.GetCheck() == 1;
  // The template binding makes no undo step (as the template window's own settings).
  selection->SetTemplateUse(on ? 1 : 0);
  // The list follows the check box at once, by the same rule as in EnableStyleControls, without a
  // full refresh.
  m_comboTemplate.Enable(on);
}

void CDV_VrimPropertiesSectionUI4Style::OnTemplate()
{
  const int64_t entry = m_comboTemplate.GetCurSel();
  CDV_VrimSelection* selection = GetSelection();
  // The marker, at index m_nTemplateBaseCount, is refused along with an empty choice, so the
  // lookup below gets only 0 or the position of a source plus one. This relies on the document's
  // sources being those the list was filled from.
  if (entry < 0 || entry >= m_nTemplateBaseCount || selection == nullptr)
    return;
  const std::vector<CDV_VrimTemplateDataSource*> sources = DataSources();
  CDV_VrimTemplateDataSource* source = entry == 0 ? nullptr : sources[static_cast<size_t>(entry - 1)];
  // When the selection refuses the source, the list already shows the refused entry. After the
  // message it is refilled from the objects to show the binding they really have.
  if (!selection->SetTemplateDataSource(source)) {
    CDV_VrimSectionsHost* workspace = GetWorkspace();
    ShowMessageBoxId(workspace != nullptr ? workspace->GetHostWindow() : nullptr, 10000, 3225);
    RefreshTemplates();
  }
}

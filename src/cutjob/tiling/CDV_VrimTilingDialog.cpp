#include "cutjob/tiling/CDV_VrimTilingDialog.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "cutjob/tiling/CDV_VrimTilingHost.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"

namespace
{
// String ids: the list items and the undo action's name.
constexpr int kTextEven = 1149;
constexpr int kTextFixedWidth = 1150;
constexpr int kTextFixedHeight = 1151;
constexpr int kTextCustom = 1053;
constexpr int kTextTilePages = 1129;

// Edit-box display options: whole numbers, decimals.
constexpr int64_t kDisplayInteger = 4;
constexpr int64_t kDisplayDecimal = 6;

double FactorOfUnits(int32_t units)
{
  switch (units)
  {
  case kVrimTilingUnitMillimetres: return 25.4;
  case kVrimTilingUnitCentimetres: return 2.54;
  default: return 1.0;
  }
}

std::string ThreeDecimals(double value)
{
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}
}  // namespace

void CDV_VrimTilingValueField::Step(int64_t direction)
{
  CDV_ControlEditBox::Step(direction);
  if (m_pTilingDialog && direction != 0)
    m_pTilingDialog->OnEditEnd(GetId());
}

CDV_VrimTilingDialog::CDV_VrimTilingDialog(CDV_VrimTilingHost* host, CDV_VrimTileSet* pageTiles)
    : m_controlPreview(this), m_pHost(host), m_pPageTiles(pageTiles)
{
  m_WorkingCopy.Init();
  if (m_pPageTiles)
    m_WorkingCopy.CopyFrom(*m_pPageTiles);
}

CDV_VrimTilingDialog::~CDV_VrimTilingDialog() = default;

bool CDV_VrimTilingDialog::AttachControls()
{
  AttachControl(kVrimTilingHelpTag, &m_controlHtmlHelp);
  AttachControl(kVrimTilingPreviewTag, &m_controlPreview);
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  AttachControl(kVrimTilingResetTag, &m_buttonReset);
  AttachControl(kVrimTilingExportTag, &m_buttonExport);
  AttachControl(kVrimTilingPagesTag, &m_buttonPages);
  AttachControl(kVrimTilingModeLongHTag, &m_buttonTileNormalH);
  AttachControl(kVrimTilingModeShortHTag, &m_buttonTileShortH);
  AttachControl(kVrimTilingModeLongVTag, &m_buttonTileNormalV);
  AttachControl(kVrimTilingModeShortVTag, &m_buttonTileShortV);
  AttachControl(kVrimTilingModeRemoveTag, &m_buttonTileToggle);
  AttachControl(kVrimTilingColTypeTag, &m_comboColumns);
  AttachControl(kVrimTilingRowTypeTag, &m_comboRows);
  AttachControl(kVrimTilingColValueTag, &m_editColumns);
  AttachControl(kVrimTilingRowValueTag, &m_editRows);
  AttachControl(kVrimTilingColOverlapTag, &m_checkOverlapColumns);
  AttachControl(kVrimTilingRowOverlapTag, &m_checkOverlapRows);
  AttachControl(kVrimTilingColOverlapValueTag, &m_editColumnsOverlap);
  AttachControl(kVrimTilingRowOverlapValueTag, &m_editRowsOverlap);
  AttachControl(kVrimTilingColOverlapUnitTag, &m_staticColumnsOverlapUnit);
  AttachControl(kVrimTilingRowOverlapUnitTag, &m_staticRowsOverlapUnit);
  return true;
}

bool CDV_VrimTilingDialog::InitControls()
{
  m_buttonTileNormalH.SetImageName("tile_h.icns");
  m_buttonTileShortH.SetImageName("tile_hshort.icns");
  m_buttonTileNormalV.SetImageName("tile_v.icns");
  m_buttonTileShortV.SetImageName("tile_vshort.icns");
  m_buttonTileToggle.SetImageName("weedv_remove.icns");
  // The limits and steps of the fields; their arrows come once the fields have their place
  // in the window (AttachArrows).
  for (CDV_ControlEditBox* field : {&m_editColumns, &m_editRows})
  {
    field->SetDisplayOption(kDisplayDecimal);
    field->SetRange(0, 100, 1);
  }
  for (CDV_ControlEditBox* field : {&m_editColumnsOverlap, &m_editRowsOverlap})
  {
    field->SetDisplayOption(kDisplayDecimal);
    field->SetRange(0, 100, 0.1);
  }
  m_comboColumns.ResetContent();
  m_comboColumns.AddStringId(kTextEven);
  m_comboColumns.AddStringId(kTextFixedWidth);
  m_comboColumns.AddStringId(kTextCustom);
  m_comboRows.ResetContent();
  m_comboRows.AddStringId(kTextEven);
  m_comboRows.AddStringId(kTextFixedHeight);
  m_comboRows.AddStringId(kTextCustom);
  return true;
}

bool CDV_VrimTilingDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  LoadHelpPage();
  return true;
}

void CDV_VrimTilingDialog::LoadHelpPage()
{
  CDV_Path folder;
  folder.SetPath(GetResourceFolderPath() + "/Hints/Tiles");
  if (!ResolveLocalizedHtmlFile("tiles", folder, m_pathHelp))
  {
    m_pathHelp = CDV_Path();
    return;
  }
  std::ifstream in(m_pathHelp.GetPathString(), std::ios::binary);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  m_controlHtmlHelp.SetText(html.c_str(), false);
}

int32_t CDV_VrimTilingDialog::MatUnits() const
{
  CDV_VrimDocument* document = m_pHost ? m_pHost->GetDocument() : nullptr;
  return document ? document->m_nMatUnits : kVrimTilingUnitInches;
}

void CDV_VrimTilingDialog::SetUnits(int32_t units)
{
  double maximum = 100.0, step = 0.1;
  const char* name = units == kVrimTilingUnitMillimetres ? "mm" : units == kVrimTilingUnitCentimetres ? "cm" : "in";
  for (CDV_ControlStaticText* label : {&m_staticColumnsOverlapUnit, &m_staticRowsOverlapUnit})
    label->SetText(name, false);
  switch (units)
  {
  case kVrimTilingUnitInches: break;
  case kVrimTilingUnitMillimetres: maximum = 5000.0; step = 1.0; break;
  case kVrimTilingUnitCentimetres: maximum = 500.0; step = 0.5; break;
  default:
    for (CDV_ControlEditBox* field : {&m_editColumnsOverlap, &m_editRowsOverlap})
      field->SetRange(0.0, 100.0, 0.1);
    return;
  }
  m_dUnitFactor = FactorOfUnits(units);
  for (CDV_ControlEditBox* field : {&m_editColumnsOverlap, &m_editRowsOverlap})
    field->SetRange(0.0, maximum, step);
}

void CDV_VrimTilingDialog::SetUpValueField(bool columns)
{
  CDV_ControlEditBox& field = columns ? m_editColumns : m_editRows;
  int32_t& unit = columns ? m_nColValueUnit : m_nRowValueUnit;
  const int32_t type = columns ? m_WorkingCopy.m_nColType : m_WorkingCopy.m_nRowType;
  if (type == kVrimTileEven)
  {
    unit = kVrimTilingUnitNone;
    field.SetDisplayOption(kDisplayInteger);
    field.SetRange(1.0, 500.0, 1.0);
    field.SetInt(columns ? m_WorkingCopy.m_nColEven : m_WorkingCopy.m_nRowEven, false);
    field.Show(true);
    return;
  }
  if (type == kVrimTileFixed)
  {
    const int32_t units = MatUnits();
    unit = units == kVrimTilingUnitMillimetres || units == kVrimTilingUnitCentimetres ? units : kVrimTilingUnitInches;
    field.SetDisplayOption(kDisplayDecimal);
    if (unit == kVrimTilingUnitMillimetres)
      field.SetRange(0.1, 5000.0, 1.0);
    else if (unit == kVrimTilingUnitCentimetres)
      field.SetRange(0.1, 5000.0, 0.5);
    else
      field.SetRange(0.1, 500.0, 0.1);
    const double size = columns ? m_WorkingCopy.m_dColFixed : m_WorkingCopy.m_dRowFixed;
    field.SetText(ThreeDecimals(size * m_dUnitFactor).c_str(), false);
    field.Show(true);
    return;
  }
  unit = kVrimTilingUnitNone;
  field.Show(false);
}

void CDV_VrimTilingDialog::ShowOverlap(bool columns)
{
  CDV_ControlCheckBox& check = columns ? m_checkOverlapColumns : m_checkOverlapRows;
  CDV_ControlEditBox& field = columns ? m_editColumnsOverlap : m_editRowsOverlap;
  const bool on = (columns ? m_WorkingCopy.m_bColOverlap : m_WorkingCopy.m_bRowOverlap) != 0;
  const double inches = columns ? m_WorkingCopy.m_dColOverlapInch : m_WorkingCopy.m_dRowOverlapInch;
  check.SetCheck(on);
  field.SetText(ThreeDecimals(inches * m_dUnitFactor).c_str(), false);
  field.Show(on);
  (columns ? m_staticColumnsOverlapUnit : m_staticRowsOverlapUnit).Show(on);
}

void CDV_VrimTilingDialog::DataToControls()
{
  SetUnits(MatUnits());
  CDV_VrimPage* page = m_pHost ? m_pHost->GetCurrentPage() : nullptr;
  m_WorkingCopy.m_pSelectedTile = nullptr;
  m_WorkingCopy.FitToPage(page);
  SetMode(0);
  if (page && page->GetRoot())
    m_controlPreview.SetPreviewObject(page->GetRoot()->m_vecChildren);
  m_comboColumns.SetCurSel(m_WorkingCopy.m_nColType);
  SetUpValueField(true);
  m_comboRows.SetCurSel(m_WorkingCopy.m_nRowType);
  SetUpValueField(false);
  ShowOverlap(true);
  ShowOverlap(false);
  RedrawOverlay();
}

bool CDV_VrimTilingDialog::ControlsToData()
{
  return true;
}

void CDV_VrimTilingDialog::AttachArrows()
{
  if (m_bArrowsAttached)
    return;
  DV_RECT frame;
  if (!m_editColumns.GetFrame(frame) || frame.right - frame.left < 20)
    return;
  m_bArrowsAttached = true;
  // Arrows from 0 to 100: steps of 1 for the values, 0.1 for the overlaps; the fields' own
  // ranges of the current type and units stay.
  const double steps[4] = {1.0, 1.0, 0.1, 0.1};
  CDV_ControlEditBox* fields[4] = {&m_editColumns, &m_editRows, &m_editColumnsOverlap, &m_editRowsOverlap};
  for (int i = 0; i < 4; ++i)
  {
    const double minimum = fields[i]->GetMinimum(), maximum = fields[i]->GetMaximum(), step = fields[i]->GetStep();
    fields[i]->AttachSpinArrows(0, 100, steps[i]);
    fields[i]->SetRange(minimum, maximum, step);
  }
}

int64_t CDV_VrimTilingDialog::OnSize(int64_t width, int64_t height)
{
  (void)width, (void)height;
  AttachArrows();
  DV_RECT frame;
  m_controlPreview.GetClientRect(frame);
  m_controlPreview.OnSize(frame.right - frame.left, frame.bottom - frame.top);
  RedrawOverlay();
  return 0;
}

void CDV_VrimTilingDialog::RedrawOverlay()
{
  m_controlPreview.RefreshTiles();
}

void CDV_VrimTilingDialog::SetMode(int32_t mode)
{
  m_nMode = mode;
  CDV_ControlButtonSticky* buttons[5] = {&m_buttonTileNormalH, &m_buttonTileShortH, &m_buttonTileNormalV,
                                         &m_buttonTileShortV, &m_buttonTileToggle};
  for (int32_t i = 0; i < 5; ++i)
    buttons[i]->SetPressed(i == mode, true);
}

void CDV_VrimTilingDialog::UpdateTypeControls()
{
  m_comboColumns.SetCurSel(m_WorkingCopy.m_nColType);
  SetUpValueField(true);
  m_comboRows.SetCurSel(m_WorkingCopy.m_nRowType);
  SetUpValueField(false);
}

int64_t CDV_VrimTilingDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  switch (id)
  {
  case kVrimTilingModeLongHTag: SetMode(0); return 1;
  case kVrimTilingModeShortHTag: SetMode(1); return 1;
  case kVrimTilingModeLongVTag: SetMode(2); return 1;
  case kVrimTilingModeShortVTag: SetMode(3); return 1;
  case kVrimTilingModeRemoveTag: SetMode(4); return 1;
  case kVrimTilingColTypeTag:
  case kVrimTilingRowTypeTag:
  {
    const bool columns = id == kVrimTilingColTypeTag;
    const int64_t type = (columns ? m_comboColumns : m_comboRows).GetCurSel();
    if (type >= 0)
    {
      if (columns)
        m_WorkingCopy.SetColType(static_cast<int32_t>(type));
      else
        m_WorkingCopy.SetRowType(static_cast<int32_t>(type));
    }
    // A refused change shows the type kept.
    (columns ? m_comboColumns : m_comboRows).SetCurSel(columns ? m_WorkingCopy.m_nColType : m_WorkingCopy.m_nRowType);
    SetUpValueField(columns);
    RedrawOverlay();
    return 1;
  }
  case kVrimTilingColOverlapTag:
    m_WorkingCopy.SetColOverlap(m_checkOverlapColumns.GetCheck() != 0);
    m_editColumnsOverlap.Show(m_WorkingCopy.m_bColOverlap != 0);
    m_staticColumnsOverlapUnit.Show(m_WorkingCopy.m_bColOverlap != 0);
    RedrawOverlay();
    return 1;
  case kVrimTilingRowOverlapTag:
    m_WorkingCopy.SetRowOverlap(m_checkOverlapRows.GetCheck() != 0);
    m_editRowsOverlap.Show(m_WorkingCopy.m_bRowOverlap != 0);
    m_staticRowsOverlapUnit.Show(m_WorkingCopy.m_bRowOverlap != 0);
    RedrawOverlay();
    return 1;
  case kVrimTilingResetTag:
    m_WorkingCopy.SetColType(kVrimTileEven);
    m_WorkingCopy.SetColEven(1);
    m_WorkingCopy.SetRowType(kVrimTileEven);
    m_WorkingCopy.SetRowEven(1);
    m_WorkingCopy.FitToPage(m_pHost ? m_pHost->GetCurrentPage() : nullptr);
    RedrawOverlay();
    DataToControls();
    return 1;
  case kDV_EndOK:
  case kVrimTilingExportTag:
    if (!ControlsToData())
      return 1;
    if (m_pPageTiles)
      m_pPageTiles->CopyFrom(m_WorkingCopy);
    if (m_pPageTiles && m_pHost)
      m_pHost->TilesConfirmed(*m_pPageTiles);
    m_controlPreview.ClearPreviewObjects();
    if (id == kVrimTilingExportTag && m_pHost)
      m_pHost->RunExport();
    EndDialog(kDV_EndOK);
    return 1;
  case kDV_EndCancel:
    m_controlPreview.ClearPreviewObjects();
    EndDialog(kDV_EndCancel);
    return 1;
  case kVrimTilingPagesTag:
    MakeTilePages();
    EndDialog(kDV_EndOK);
    return 1;
  default: return 0;
  }
}

int64_t CDV_VrimTilingDialog::MakeTilePages()
{
  ControlsToData();
  CDV_VrimDocument* document = m_pHost ? m_pHost->GetDocument() : nullptr;
  CDV_VrimPage* page = m_pHost ? m_pHost->GetCurrentPage() : nullptr;
  if (!document || !page)
    return 0;
  m_pHost->EndMatInteraction();
  const CDV_String name(kTextTilePages);
  // The action records the pages added, without page snapshots.
  CDV_UndoAction_Vrim* action = m_pHost->NewUndoAction(name.GetBuffer() ? name.GetBuffer() : "");
  if (action)
    action->WriteSnapshotBefore(0);
  int64_t number = 1;
  for (const CDV_VrimTile* tile : m_WorkingCopy.m_vTiles)
  {
    int64_t r[4];
    m_WorkingCopy.GetTileRectWithOverlap(tile, r);
    CDV_VrimPage* tilePage = CDV_VrimPage::Duplicate(page);
    if (!tilePage)
      continue;
    char title[32];
    std::snprintf(title, sizeof title, "Tile %d", static_cast<int>(number));
    tilePage->SetName(title);
    const double k = static_cast<double>(kVrimTileUnitsPerInch);
    if (!ChopPageToTile(tilePage, r[0] / k, r[1] / k, r[2] / k, r[3] / k))
    {
      delete tilePage;
      continue;
    }
    document->AddPage(tilePage);
    if (action)
      action->AddItem(new CDV_UndoActionItem_Vrim_AddPage(tilePage));
    ++number;
  }
  const int64_t added = number - 1;
  m_pHost->RefreshPages();
  if (action)
  {
    action->WriteSnapshotAfter(0);
    if (added > 0)
    {
      m_pHost->AddUndoAction(action);
      m_pHost->WriteAutoSaveIndex(document);
    }
    else
      delete action;
  }
  else if (added > 0)
    m_pHost->WriteAutoSaveIndex(document);
  return added;
}

int64_t CDV_VrimTilingDialog::OnEditEnd(int64_t id)
{
  switch (id)
  {
  case kVrimTilingColValueTag:
  case kVrimTilingRowValueTag:
  {
    const bool columns = id == kVrimTilingColValueTag;
    CDV_ControlEditBox& field = columns ? m_editColumns : m_editRows;
    const int32_t type = columns ? m_WorkingCopy.m_nColType : m_WorkingCopy.m_nRowType;
    if (type == kVrimTileEven)
    {
      int64_t count = 0;
      if (!field.GetInt(count))
        count = 0;
      if (columns)
        m_WorkingCopy.SetColEven(count);
      else
        m_WorkingCopy.SetRowEven(count);
      RedrawOverlay();
    }
    else if (type == kVrimTileFixed)
    {
      double value = 0.0;
      if (!field.GetDouble(value))
        return 1;
      if (columns)
        m_WorkingCopy.SetColFixed(value / m_dUnitFactor);
      else
        m_WorkingCopy.SetRowFixed(value / m_dUnitFactor);
      RedrawOverlay();
      const double size = columns ? m_WorkingCopy.m_dColFixed : m_WorkingCopy.m_dRowFixed;
      field.SetText(ThreeDecimals(size * m_dUnitFactor).c_str(), false);
    }
    return 1;
  }
  case kVrimTilingColOverlapValueTag:
  case kVrimTilingRowOverlapValueTag:
  {
    const bool columns = id == kVrimTilingColOverlapValueTag;
    CDV_ControlEditBox& field = columns ? m_editColumnsOverlap : m_editRowsOverlap;
    double value = 0.0;
    if (!field.GetDouble(value))
      return 1;
    if (columns)
      m_WorkingCopy.SetColOverlapInch(value / m_dUnitFactor);
    else
      m_WorkingCopy.SetRowOverlapInch(value / m_dUnitFactor);
    const double stored = columns ? m_WorkingCopy.m_dColOverlapInch : m_WorkingCopy.m_dRowOverlapInch;
    field.SetText(ThreeDecimals(stored * m_dUnitFactor).c_str(), false);
    RedrawOverlay();
    return 1;
  }
  default: return 0;
  }
}

int64_t CDV_VrimTilingDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  if (!edited || !edited->GetControl())
    return 0;
  return OnEditEnd(edited->GetControl()->GetId());
}

int64_t CDV_VrimTilingDialog::OnStepper(int64_t id, int64_t step)
{
  CDV_ControlEditBox* field = nullptr;
  switch (id)
  {
  case kVrimTilingColValueTag: field = &m_editColumns; break;
  case kVrimTilingRowValueTag: field = &m_editRows; break;
  case kVrimTilingColOverlapValueTag: field = &m_editColumnsOverlap; break;
  case kVrimTilingRowOverlapValueTag: field = &m_editRowsOverlap; break;
  default: return 0;
  }
  field->Step(step);  // the field reports the end of editing
  return 1;
}

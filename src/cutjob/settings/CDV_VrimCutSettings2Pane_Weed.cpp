#include "cutjob/settings/CDV_VrimCutSettings2Pane_Weed.h"

#include "cutjob/build/CDV_VrimCutJob.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettingsPanesUI.h"
#include "document/CDV_VrimDocument.h"
#include "geometry/CDV_Point.h"

namespace {

constexpr int kTitleValues = 10001;
constexpr int64_t kLengthOption = 6;
constexpr int64_t kCountOption = 4;

}  // namespace

// The job list keeps the grid along its first axis (material width, columns, horizontal spacing)
// and its second (material height, rows, vertical spacing).

CDV_VrimCutSettings2Pane_Weed::CDV_VrimCutSettings2Pane_Weed(CDV_VrimCutSettings2Dialog* host)
    : CDV_VrimCutSettings2Pane(host)
{
}

CDV_VrimCutSettings2Pane_Weed::~CDV_VrimCutSettings2Pane_Weed() = default;

bool CDV_VrimCutSettings2Pane_Weed::OnInitDialog()
{
  AttachControls();
  InitControls();
  return true;
}

bool CDV_VrimCutSettings2Pane_Weed::AttachControls()
{
  AttachControl(kVrimExtrasDesignSizeTag, &m_staticDesignSize);
  AttachControl(kVrimExtrasCopiesSizeTag, &m_staticCopiesSize);
  AttachControl(kVrimExtrasTotalTag, &m_staticTotal);
  AttachControl(kVrimExtrasCopiesTag, &m_checkCopies);
  AttachControl(kVrimExtrasWidthTag, &m_editWidth);
  AttachControl(kVrimExtrasHeightTag, &m_editHeight);
  AttachControl(kVrimExtrasColumnsTag, &m_editColumns);
  AttachControl(kVrimExtrasRowsTag, &m_editRows);
  AttachControl(kVrimExtrasHSpacingTag, &m_editHSpacing);
  AttachControl(kVrimExtrasVSpacingTag, &m_editVSpacing);
  AttachControl(kVrimExtrasMatchMatTag, &m_checkMatchMat);
  AttachControl(kVrimExtrasAutoFitTag, &m_checkAutoFit);
  return true;
}

bool CDV_VrimCutSettings2Pane_Weed::InitControls()
{
  for (CDV_ControlEditBox* field : {&m_editWidth, &m_editHeight})
  {
    field->SetDisplayOption(kLengthOption);
    field->AttachSpinArrows(1, 1000, 1);
  }
  for (CDV_ControlEditBox* field : {&m_editColumns, &m_editRows})
  {
    field->SetDisplayOption(kCountOption);
    field->AttachSpinArrows(1, 1000, 1);
  }
  for (CDV_ControlEditBox* field : {&m_editHSpacing, &m_editVSpacing})
  {
    field->SetDisplayOption(kLengthOption);
    field->AttachSpinArrows(0, 100, 0.1);
  }
  return true;
}

void CDV_VrimCutSettings2Pane_Weed::SetUnits(int64_t unit)
{
  int64_t measure = kDV_MeasureInches;
  if (unit == kVrimUnitsInches)
    m_dFactor = 1.0;
  else if (unit == kVrimUnitsMillimetres)
  {
    m_dFactor = 25.4;
    measure = kDV_MeasureMillimetres;
  }
  else if (unit == kVrimUnitsCentimetres)
  {
    m_dFactor = 2.54;
    measure = kDV_MeasureCentimetres;
  }
  for (CDV_ControlEditBoxMeasure* field : {&m_editWidth, &m_editHeight, &m_editHSpacing, &m_editVSpacing})
    field->SetUnit(measure, false);
}

void CDV_VrimCutSettings2Pane_Weed::ShowLength(CDV_ControlEditBoxMeasure& field, double inches)
{
  field.SetDouble(0, 2, inches * m_dFactor);
}

bool CDV_VrimCutSettings2Pane_Weed::ReadLength(CDV_ControlEditBoxMeasure& field, double& inches)
{
  double shown = 0.0;
  if (!field.GetDouble(shown))
    return false;
  inches = shown / m_dFactor;
  return true;
}

void CDV_VrimCutSettings2Pane_Weed::ShowTotals()
{
  CDV_VrimCutJobList* jobs = GetJobList();
  if (jobs == nullptr)
    return;
  m_staticTotal.SetFormat("%d", static_cast<int>(jobs->m_nCopiesAlongHeight * jobs->m_nCopiesAlongWidth));
  double first = 0.0, second = 0.0;
  jobs->GetCopiesSize(first, second);
  m_staticCopiesSize.SetFormat("%.2f x %.2f inch", first, second);
}

void CDV_VrimCutSettings2Pane_Weed::ShowCounts()
{
  if (CDV_VrimCutJobList* jobs = GetJobList())
  {
    m_editColumns.SetInt(jobs->m_nCopiesAlongHeight, false);
    m_editRows.SetInt(jobs->m_nCopiesAlongWidth, false);
  }
  ShowTotals();
}

void CDV_VrimCutSettings2Pane_Weed::EnableFields()
{
  const bool copies = m_checkCopies.GetCheck() != 0;
  m_checkMatchMat.Enable(copies);
  m_checkAutoFit.Enable(copies);
  m_editWidth.Enable(copies && m_checkMatchMat.GetCheck() == 0);
  m_editHeight.Enable(copies && m_checkMatchMat.GetCheck() == 0);
  m_editColumns.Enable(copies && m_checkAutoFit.GetCheck() == 0);
  m_editRows.Enable(copies && m_checkAutoFit.GetCheck() == 0);
  m_editHSpacing.Enable(copies);
  m_editVSpacing.Enable(copies);
}

void CDV_VrimCutSettings2Pane_Weed::DataToControls()
{
  CDV_VrimDocument* document = GetDocument();
  SetUnits(document ? document->m_nMatUnits : kVrimUnitsInches);
  m_bSwap = document != nullptr && document->m_nOrientation == kVrimOrientationHorizontal;
  CDV_VrimCutJobList* jobs = GetJobList();
  if (jobs == nullptr)
    return;
  CDV_Box2d box;
  if (jobs->m_colorGroups.GetEnabledBounds(box))
  {
    m_dBounds[0] = box.minX;
    m_dBounds[1] = box.minY;
    m_dBounds[2] = box.maxX;
    m_dBounds[3] = box.maxY;
  }
  else
  {
    m_dBounds[0] = m_dBounds[1] = m_dBounds[2] = m_dBounds[3] = 0.0;
  }
  const double width = m_dBounds[2] - m_dBounds[0], height = m_dBounds[3] - m_dBounds[1];
  if (m_bSwap)
    m_staticDesignSize.SetFormat("%.2f x %.2f inch", height, width);
  else
    m_staticDesignSize.SetFormat("%.2f x %.2f inch", width, height);
  ShowTotals();
  // Every opening starts without copies.
  jobs->SetCopiesEnabled(false);
  jobs->m_bCopiesFit = 0;
  ShowLength(m_editWidth, jobs->m_dCopiesAreaHeight);
  ShowLength(m_editHeight, jobs->m_dCopiesAreaWidth);
  ShowLength(m_editHSpacing, jobs->m_dCopiesGapAlongHeight);
  ShowLength(m_editVSpacing, jobs->m_dCopiesGapAlongWidth);
  m_editColumns.SetInt(jobs->m_nCopiesAlongHeight, false);
  m_editRows.SetInt(jobs->m_nCopiesAlongWidth, false);
  m_checkCopies.SetCheck(false);
  m_checkMatchMat.SetCheck(false);
  m_checkAutoFit.SetCheck(false);
  EnableFields();
}

int64_t CDV_VrimCutSettings2Pane_Weed::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  CDV_VrimCutJobList* jobs = GetJobList();
  if (jobs == nullptr)
    return 0;
  switch (id)
  {
    case kVrimExtrasCopiesTag:
      jobs->SetCopiesEnabled(m_checkCopies.GetCheck() != 0);
      EnableFields();
      if (m_pHost)
        m_pHost->RefreshPreview(0);
      return 1;
    case kVrimExtrasMatchMatTag:
    {
      const bool match = m_checkMatchMat.GetCheck() != 0;
      m_editWidth.Enable(!match);
      m_editHeight.Enable(!match);
      if (CDV_VrimDocument* document = GetDocument())
      {
        double matHeight = 0.0, matWidth = 0.0;
        document->GetMatHeightAndWidth(&matHeight, &matWidth);
        // The mat lies across the material: its height is the material's width.
        jobs->SetCopiesAreaHeight(matHeight);
        jobs->SetCopiesAreaWidth(matWidth);
        ShowLength(m_editWidth, jobs->m_dCopiesAreaHeight);
        ShowLength(m_editHeight, jobs->m_dCopiesAreaWidth);
      }
      if (jobs->m_bCopiesFit)
        ShowCounts();
      if (match && m_pHost)
        m_pHost->RefreshPreview(2);
      return 1;
    }
    case kVrimExtrasAutoFitTag:
    {
      const bool fit = m_checkAutoFit.GetCheck() != 0;
      m_editColumns.Enable(!fit);
      m_editRows.Enable(!fit);
      jobs->SetCopiesFit(fit);
      if (fit)
      {
        ShowCounts();
        if (m_pHost)
          m_pHost->RefreshPreview(0);
      }
      return 1;
    }
    default:
      return 0;
  }
}

int64_t CDV_VrimCutSettings2Pane_Weed::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  OnEditEnd(edited);
  return 0;
}

void CDV_VrimCutSettings2Pane_Weed::OnEditEnd(CDVNS_Control_Impl* field)
{
  CDV_VrimCutJobList* jobs = GetJobList();
  if (jobs == nullptr || field == nullptr)
    return;
  uint64_t previewFlags = 0;
  double inches = 0.0;
  if (field == m_editWidth.GetNativePeer() || field == m_editHeight.GetNativePeer())
  {
    const bool width = field == m_editWidth.GetNativePeer();
    CDV_ControlEditBoxMeasure& edit = width ? m_editWidth : m_editHeight;
    double& stored = width ? jobs->m_dCopiesAreaHeight : jobs->m_dCopiesAreaWidth;
    if (!ReadLength(edit, inches))
      return;
    if (!(width ? jobs->SetCopiesAreaHeight(inches) : jobs->SetCopiesAreaWidth(inches)))
    {
      ShowMessage(kTitleValues, width ? kVrimStringCopiesWidthTooSmall : kVrimStringCopiesHeightTooSmall);
      ShowLength(edit, stored);
      return;
    }
    ShowLength(edit, stored);
    previewFlags = 2;
  }
  else if (field == m_editColumns.GetNativePeer() || field == m_editRows.GetNativePeer())
  {
    const bool columns = field == m_editColumns.GetNativePeer();
    CDV_ControlEditBox& edit = columns ? m_editColumns : m_editRows;
    int64_t count = 0;
    if (!edit.GetInt(count))
      count = 0;
    if (!(columns ? jobs->SetCopiesAlongHeight(count) : jobs->SetCopiesAlongWidth(count)))
    {
      ShowMessage(kTitleValues, columns ? kVrimStringCopiesNoColumns : kVrimStringCopiesNoRows);
      edit.SetInt(columns ? jobs->m_nCopiesAlongHeight : jobs->m_nCopiesAlongWidth, false);
      return;
    }
  }
  else if (field == m_editHSpacing.GetNativePeer() || field == m_editVSpacing.GetNativePeer())
  {
    const bool across = field == m_editHSpacing.GetNativePeer();
    CDV_ControlEditBoxMeasure& edit = across ? m_editHSpacing : m_editVSpacing;
    double& stored = across ? jobs->m_dCopiesGapAlongHeight : jobs->m_dCopiesGapAlongWidth;
    if (!ReadLength(edit, inches))
      return;
    if (!(across ? jobs->SetCopiesGapAlongHeight(inches) : jobs->SetCopiesGapAlongWidth(inches)))
    {
      ShowMessage(kTitleValues, across ? kVrimStringCopiesHSpacingNegative : kVrimStringCopiesVSpacingNegative);
      ShowLength(edit, stored);
      return;
    }
    ShowLength(edit, stored);
  }
  else
  {
    return;
  }
  if (jobs->m_bCopiesFit)
    ShowCounts();
  else
    ShowTotals();
  double first = 0.0, second = 0.0;
  jobs->GetCopiesSize(first, second);
  if (first > jobs->m_dCopiesAreaHeight)
    ShowMessage(kTitleValues, kVrimStringCopiesTooWide);
  else if (second > jobs->m_dCopiesAreaWidth)
    ShowMessage(kTitleValues, kVrimStringCopiesTooTall);
  else if (m_pHost)
    m_pHost->RefreshPreview(previewFlags);
}

bool CDV_VrimCutSettings2Pane_Weed::ControlsToData()
{
  CDV_VrimCutJobList* jobs = GetJobList();
  if (m_checkCopies.GetCheck() == 0 || jobs == nullptr)
    return true;
  // A length whose text is no number keeps the stored value.
  struct Length
  {
    CDV_ControlEditBoxMeasure& field;
    bool (CDV_VrimCutJobList::*store)(double);
    int message;
  };
  const Length lengths[] = {
      {m_editWidth, &CDV_VrimCutJobList::SetCopiesAreaHeight, kVrimStringCopiesWidthTooSmall},
      {m_editHeight, &CDV_VrimCutJobList::SetCopiesAreaWidth, kVrimStringCopiesHeightTooSmall},
      {m_editHSpacing, &CDV_VrimCutJobList::SetCopiesGapAlongHeight, kVrimStringCopiesHSpacingNegative},
      {m_editVSpacing, &CDV_VrimCutJobList::SetCopiesGapAlongWidth, kVrimStringCopiesVSpacingNegative},
  };
  for (const Length& length : lengths)
  {
    double inches = 0.0;
    if (ReadLength(length.field, inches) && !(jobs->*length.store)(inches))
    {
      ShowMessage(kTitleValues, length.message);
      return false;
    }
  }
  // An empty count is 0 and refused; fitted counts come from the job list.
  int64_t columns = jobs->m_nCopiesAlongHeight, rows = jobs->m_nCopiesAlongWidth;
  if (!jobs->m_bCopiesFit && !m_editColumns.GetInt(columns))
    columns = 0;
  if (!jobs->SetCopiesAlongHeight(columns))
  {
    ShowMessage(kTitleValues, kVrimStringCopiesNoColumns);
    return false;
  }
  if (!jobs->m_bCopiesFit && !m_editRows.GetInt(rows))
    rows = 0;
  if (!jobs->SetCopiesAlongWidth(rows))
  {
    ShowMessage(kTitleValues, kVrimStringCopiesNoRows);
    return false;
  }
  double first = 0.0, second = 0.0;
  jobs->GetCopiesSize(first, second);
  if (first > jobs->m_dCopiesAreaHeight)
  {
    ShowMessage(kTitleValues, kVrimStringCopiesTooWide);
    return false;
  }
  if (second > jobs->m_dCopiesAreaWidth)
  {
    ShowMessage(kTitleValues, kVrimStringCopiesTooTall);
    return false;
  }
  jobs->SetCopiesEnabled(true);
  return true;
}

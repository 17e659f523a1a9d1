#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Weed.h"

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "document/CDV_VrimDocument.h"
#include "geometry/CDV_Point.h"

namespace {

constexpr int kTitleValues = 10001;
constexpr int64_t kExtrasLengthOption = 6;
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
  AttachControl(kVrimExtrasDesignSizeTag, &m_staticOriginalCutSize);
  AttachControl(kVrimExtrasCopiesSizeTag, &m_staticCopyCutSize);
  AttachControl(kVrimExtrasTotalTag, &m_staticTotalCopies);
  AttachControl(kVrimExtrasCopiesTag, &m_checkCopies);
  AttachControl(kVrimExtrasWidthTag, &m_editMaterialWidth);
  AttachControl(kVrimExtrasHeightTag, &m_editMaterialHeight);
  AttachControl(kVrimExtrasColumnsTag, &m_editCopyColumns);
  AttachControl(kVrimExtrasRowsTag, &m_editCopyRows);
  AttachControl(kVrimExtrasHSpacingTag, &m_editCopyHSpacing);
  AttachControl(kVrimExtrasVSpacingTag, &m_editCopyVSpacing);
  AttachControl(kVrimExtrasMatchMatTag, &m_checkMatchWorkspaceDimensions);
  AttachControl(kVrimExtrasAutoFitTag, &m_checkAutoFitColumnRows);
  return true;
}

bool CDV_VrimCutSettings2Pane_Weed::InitControls()
{
  for (CDV_ControlEditBox* field : {&m_editMaterialWidth, &m_editMaterialHeight})
  {
    field->SetDisplayOption(kExtrasLengthOption);
    field->AttachSpinArrows(1, 1000, 1);
  }
  for (CDV_ControlEditBox* field : {&m_editCopyColumns, &m_editCopyRows})
  {
    field->SetDisplayOption(kCountOption);
    field->AttachSpinArrows(1, 1000, 1);
  }
  for (CDV_ControlEditBox* field : {&m_editCopyHSpacing, &m_editCopyVSpacing})
  {
    field->SetDisplayOption(kExtrasLengthOption);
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
  for (CDV_ControlEditBoxMeasure* field : {&m_editMaterialWidth, &m_editMaterialHeight, &m_editCopyHSpacing, &m_editCopyVSpacing})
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
  m_staticTotalCopies.SetFormat("%d", static_cast<int>(jobs->m_nCopiesAlongHeight * jobs->m_nCopiesAlongWidth));
  double first = 0.0, second = 0.0;
  jobs->GetCopiesSize(first, second);
  m_staticCopyCutSize.SetFormat("%.2f x %.2f inch", first, second);
}

void CDV_VrimCutSettings2Pane_Weed::ShowCounts()
{
  if (CDV_VrimCutJobList* jobs = GetJobList())
  {
    m_editCopyColumns.SetInt(jobs->m_nCopiesAlongHeight, false);
    m_editCopyRows.SetInt(jobs->m_nCopiesAlongWidth, false);
  }
  ShowTotals();
}

void CDV_VrimCutSettings2Pane_Weed::EnableFields()
{
  const bool copies = m_checkCopies.GetCheck() != 0;
  m_checkMatchWorkspaceDimensions.Enable(copies);
  m_checkAutoFitColumnRows.Enable(copies);
  m_editMaterialWidth.Enable(copies && m_checkMatchWorkspaceDimensions.GetCheck() == 0);
  m_editMaterialHeight.Enable(copies && m_checkMatchWorkspaceDimensions.GetCheck() == 0);
  m_editCopyColumns.Enable(copies && m_checkAutoFitColumnRows.GetCheck() == 0);
  m_editCopyRows.Enable(copies && m_checkAutoFitColumnRows.GetCheck() == 0);
  m_editCopyHSpacing.Enable(copies);
  m_editCopyVSpacing.Enable(copies);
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
    m_staticOriginalCutSize.SetFormat("%.2f x %.2f inch", height, width);
  else
    m_staticOriginalCutSize.SetFormat("%.2f x %.2f inch", width, height);
  ShowTotals();
  // Every opening starts without copies.
  jobs->SetCopiesEnabled(false);
  jobs->m_bCopiesFit = 0;
  ShowLength(m_editMaterialWidth, jobs->m_dCopiesAreaHeight);
  ShowLength(m_editMaterialHeight, jobs->m_dCopiesAreaWidth);
  ShowLength(m_editCopyHSpacing, jobs->m_dCopiesGapAlongHeight);
  ShowLength(m_editCopyVSpacing, jobs->m_dCopiesGapAlongWidth);
  m_editCopyColumns.SetInt(jobs->m_nCopiesAlongHeight, false);
  m_editCopyRows.SetInt(jobs->m_nCopiesAlongWidth, false);
  m_checkCopies.SetCheck(false);
  m_checkMatchWorkspaceDimensions.SetCheck(false);
  m_checkAutoFitColumnRows.SetCheck(false);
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
      const bool match = m_checkMatchWorkspaceDimensions.GetCheck() != 0;
      m_editMaterialWidth.Enable(!match);
      m_editMaterialHeight.Enable(!match);
      if (CDV_VrimDocument* document = GetDocument())
      {
        double matHeight = 0.0, matWidth = 0.0;
        document->GetMatHeightAndWidth(&matHeight, &matWidth);
        // The mat lies across the material: its height is the material's width.
        jobs->SetCopiesAreaHeight(matHeight);
        jobs->SetCopiesAreaWidth(matWidth);
        ShowLength(m_editMaterialWidth, jobs->m_dCopiesAreaHeight);
        ShowLength(m_editMaterialHeight, jobs->m_dCopiesAreaWidth);
      }
      if (jobs->m_bCopiesFit)
        ShowCounts();
      if (match && m_pHost)
        m_pHost->RefreshPreview(2);
      return 1;
    }
    case kVrimExtrasAutoFitTag:
    {
      const bool fit = m_checkAutoFitColumnRows.GetCheck() != 0;
      m_editCopyColumns.Enable(!fit);
      m_editCopyRows.Enable(!fit);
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

CDV_VrimCutSettings2Pane_Weed::Value CDV_VrimCutSettings2Pane_Weed::GetValue(size_t index)
{
  // Material width and height, spacings, then columns and rows.
  switch (index)
  {
    case 0:
      return {&m_editMaterialWidth, &CDV_VrimCutJobList::m_dCopiesAreaHeight, &CDV_VrimCutJobList::SetCopiesAreaHeight, nullptr,
              nullptr, kVrimStringCopiesWidthTooSmall};
    case 1:
      return {&m_editMaterialHeight, &CDV_VrimCutJobList::m_dCopiesAreaWidth, &CDV_VrimCutJobList::SetCopiesAreaWidth, nullptr,
              nullptr, kVrimStringCopiesHeightTooSmall};
    case 2:
      return {&m_editCopyHSpacing, &CDV_VrimCutJobList::m_dCopiesGapAlongHeight,
              &CDV_VrimCutJobList::SetCopiesGapAlongHeight, nullptr, nullptr, kVrimStringCopiesHSpacingNegative};
    case 3:
      return {&m_editCopyVSpacing, &CDV_VrimCutJobList::m_dCopiesGapAlongWidth, &CDV_VrimCutJobList::SetCopiesGapAlongWidth,
              nullptr, nullptr, kVrimStringCopiesVSpacingNegative};
    case 4:
      return {&m_editCopyColumns, nullptr, nullptr, &CDV_VrimCutJobList::m_nCopiesAlongHeight,
              &CDV_VrimCutJobList::SetCopiesAlongHeight, kVrimStringCopiesNoColumns};
    default:
      return {&m_editCopyRows, nullptr, nullptr, &CDV_VrimCutJobList::m_nCopiesAlongWidth,
              &CDV_VrimCutJobList::SetCopiesAlongWidth, kVrimStringCopiesNoRows};
  }
}

bool CDV_VrimCutSettings2Pane_Weed::StoreValue(const Value& value, CDV_VrimCutJobList& jobs, bool resetField)
{
  if (value.length != nullptr)
  {
    auto& field = static_cast<CDV_ControlEditBoxMeasure&>(*value.field);
    double inches = 0.0;
    // A length whose text is no number keeps the stored value.
    if (!ReadLength(field, inches))
      return true;
    if ((jobs.*value.storeLength)(inches))
    {
      if (resetField)
        ShowLength(field, jobs.*value.length);
      return true;
    }
    ShowMessage(kTitleValues, value.message);
    if (resetField)
      ShowLength(field, jobs.*value.length);
    return false;
  }
  // An empty count is 0 and refused.
  int64_t count = 0;
  if (!value.field->GetInt(count))
    count = 0;
  if ((jobs.*value.storeCount)(count))
    return true;
  ShowMessage(kTitleValues, value.message);
  if (resetField)
    value.field->SetInt(jobs.*value.count, false);
  return false;
}

void CDV_VrimCutSettings2Pane_Weed::OnEditEnd(CDVNS_Control_Impl* field)
{
  CDV_VrimCutJobList* jobs = GetJobList();
  if (jobs == nullptr || field == nullptr)
    return;
  size_t index = 0;
  while (index < kValueCount && GetValue(index).field->GetNativePeer() != field)
    ++index;
  if (index == kValueCount || !StoreValue(GetValue(index), *jobs, true))
    return;
  // A new material size redraws the mat in the preview.
  const uint64_t previewFlags = index < 2 ? 2 : 0;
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
  // The typed text stays in the fields; fitted counts come from the job list.
  for (size_t index = 0; index < kValueCount; ++index)
  {
    const Value value = GetValue(index);
    if (value.count != nullptr && jobs->m_bCopiesFit)
    {
      if (!(jobs->*value.storeCount)(jobs->*value.count))
      {
        ShowMessage(kTitleValues, value.message);
        return false;
      }
      continue;
    }
    if (!StoreValue(value, *jobs, false))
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

#include "export/CDV_VrimExportImageOptionsDialog4.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "export/CDV_VrimExportHost.h"
#include "export/CDV_VrimExportWrite.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "export/CDV_VrimRenderExport.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int64_t kColorItem = 0;
constexpr int64_t kTransparentItem = 1;

// Display options of the fields: 6 an unsigned decimal, 5 a signed one.
constexpr int64_t kUnsignedDecimal = 6;
constexpr int64_t kSignedDecimal = 5;

}  // namespace

CDV_VrimExportImageOptionsDialog4::CDV_VrimExportImageOptionsDialog4(CDV_VrimExportHost* host,
                                                                     const CDV_VrimExportImageSettings& settings,
                                                                     const CDV_VrimExportTarget* target)
  : m_pHost(host), m_Settings(settings)
{
  if (target != nullptr)
    m_pTarget = std::make_unique<CDV_VrimExportTarget>(*target);
  m_controlPreview.GetChangeEvent().AddHandler(
      TDV_EventHandler<CDV_VrimControlPreview*>::Bind(this, &CDV_VrimExportImageOptionsDialog4::OnPreviewChanged));
}

CDV_VrimExportImageOptionsDialog4::~CDV_VrimExportImageOptionsDialog4() = default;

bool CDV_VrimExportImageOptionsDialog4::AttachControls()
{
  AttachControl(kVrimTagResolution, &m_comboResolution);
  AttachControl(kVrimTagRegMarks, &m_checkShowRegistrationMarks);
  // The selection box is bound always so that it can be hidden when this export does not offer
  // it; it is then neither loaded nor stored.
  AttachControl(kVrimExportTagSelectionOnly, &m_checkSelectionOnly);
  m_checkSelectionOnly.Show((m_Settings.m_nOptionFlags & kVrimExportOfferSelection) != 0);
  AttachControl(kVrimTagBackground, &m_comboBackground);
  AttachControl(kVrimTagBackgroundColor, &m_buttonBackgroundColor);
  AttachControl(kVrimTagCrop, &m_checkCrop);
  AttachControl(kVrimTagBorderX, &m_editBorderX);
  AttachControl(kVrimTagBorderY, &m_editBorderY);
  AttachControl(kVrimTagDropShadow, &m_checkDropShadow);
  AttachControl(kVrimTagShadowPerObject, &m_checkApplyToLayers);
  AttachControl(kVrimTagShadowX, &m_editDropShadowX);
  AttachControl(kVrimTagShadowY, &m_editDropShadowY);
  AttachControl(kVrimTagShadowAlpha, &m_editDropShadowAlpha);
  AttachControl(kVrimTagShadowBlur, &m_editDropShadowBlur);
  AttachControl(kVrimTagShadowColor, &m_buttonDropShadowColor);
  AttachControl(kVrimTagPreview, &m_controlPreview);
  AttachControl(kVrimTagAutoPreview, &m_checkAutoPreview);
  AttachControl(kVrimTagPreviewNow, &m_buttonPreview);
  return true;
}

bool CDV_VrimExportImageOptionsDialog4::InitControls()
{
  m_comboResolution.ResetContent();
  for (const char* item : kVrimExportResolutionLabels)
    m_comboResolution.AddString(item);
  m_comboBackground.ResetContent();
  m_comboBackground.AddString("Color");
  if (m_Settings.m_nOptionFlags & kVrimExportOfferTransparent)
    m_comboBackground.AddString("Transparent");

  struct Field
  {
    CDV_ControlEditBox* field;
    int64_t display;
    double minimum, maximum, step;
  };
  const Field fields[] = {
      {&m_editBorderX, kUnsignedDecimal, 0, 100, 0.5},     {&m_editBorderY, kUnsignedDecimal, 0, 100, 0.5},
      {&m_editDropShadowX, kSignedDecimal, -100, 100, 0.1}, {&m_editDropShadowY, kSignedDecimal, -100, 100, 0.1},
      {&m_editDropShadowAlpha, kUnsignedDecimal, 0, 100, 1}, {&m_editDropShadowBlur, kUnsignedDecimal, 0, 100, 1},
  };
  for (const Field& f : fields)
  {
    f.field->SetDisplayOption(f.display);
    f.field->SetRange(f.minimum, f.maximum, f.step);
    f.field->AttachSpinArrows(f.minimum, f.maximum, f.step);
  }
  m_editDropShadowAlpha.SetUnit(kDV_MeasurePercent, false);
  return true;
}

void CDV_VrimExportImageOptionsDialog4::SetUnits(int64_t units)
{
  int64_t unit = kDV_MeasureInches;
  switch (units)
  {
    case kVrimUnitsInches:
      m_dUnitFactor = 1.0;
      break;
    case kVrimUnitsMillimetres:
      unit = kDV_MeasureMillimetres;
      m_dUnitFactor = 25.4;
      break;
    case kVrimUnitsCentimetres:
      unit = kDV_MeasureCentimetres;
      m_dUnitFactor = 2.54;
      break;
    default:
      break;
  }
  for (CDV_ControlEditBoxMeasure* field : {&m_editBorderX, &m_editBorderY, &m_editDropShadowX, &m_editDropShadowY})
    field->SetUnit(unit, true);
}

void CDV_VrimExportImageOptionsDialog4::ShowFieldValue(CDV_Control* control)
{
  if (control == &m_editBorderX)
    m_editBorderX.SetDouble(0, 3, m_Settings.m_dCropBorderX * m_dUnitFactor);
  else if (control == &m_editBorderY)
    m_editBorderY.SetDouble(0, 3, m_Settings.m_dCropBorderY * m_dUnitFactor);
  else if (control == &m_editDropShadowX)
    m_editDropShadowX.SetDouble(0, 3, m_Settings.m_dShadowOffsetX * m_dUnitFactor);
  else if (control == &m_editDropShadowY)
    m_editDropShadowY.SetDouble(0, 3, m_Settings.m_dShadowOffsetY * m_dUnitFactor);
  else if (control == &m_editDropShadowAlpha)
    m_editDropShadowAlpha.SetDouble(0, 1, m_Settings.m_dShadowOpacity * 100.0);
}

void CDV_VrimExportImageOptionsDialog4::DataToControls()
{
  const int64_t flags = m_Settings.m_nOptionFlags;
  CDV_VrimDocument* document = m_pHost != nullptr ? m_pHost->GetDocument() : nullptr;
  SetUnits(document != nullptr ? document->m_nMatUnits : kVrimUnitsInches);
  m_comboResolution.SetCurSel(FindExportResolutionIndex(m_Settings.m_nResolution));
  m_checkShowRegistrationMarks.SetCheck(m_Settings.m_bRegMarks != 0);
  if (flags & kVrimExportOfferSelection)
    m_checkSelectionOnly.SetCheck(m_Settings.m_bSelectionOnly != 0);

  const bool transparent = (flags & kVrimExportOfferTransparent) != 0 && m_Settings.m_bTransparentBackground != 0;
  m_comboBackground.SetCurSel(transparent ? kTransparentItem : kColorItem);
  m_buttonBackgroundColor.SetColor(m_Settings.m_BackgroundColor);
  m_buttonBackgroundColor.Show(!transparent);

  m_checkCrop.SetCheck(m_Settings.m_bCropToDesign != 0);
  OnCropChanged();
  ShowFieldValue(&m_editBorderX);
  ShowFieldValue(&m_editBorderY);

  m_checkDropShadow.SetCheck(m_Settings.m_bDropShadow != 0);
  m_checkApplyToLayers.SetCheck(m_Settings.m_bShadowPerObject != 0);
  ShowFieldValue(&m_editDropShadowX);
  ShowFieldValue(&m_editDropShadowY);
  ShowFieldValue(&m_editDropShadowAlpha);
  m_editDropShadowBlur.SetDouble(0, 2, false, m_Settings.m_dShadowBlur);
  m_buttonDropShadowColor.SetColor(m_Settings.m_ShadowColor);
  OnDropShadowChanged();

  m_checkAutoPreview.SetCheck(m_bAutoPreview);
  if (m_bAutoPreview)
    UpdatePreview();
}

bool CDV_VrimExportImageOptionsDialog4::IsTransparentChosen()
{
  return (m_Settings.m_nOptionFlags & kVrimExportOfferTransparent) != 0 &&
         m_comboBackground.GetCurSel() == kTransparentItem;
}

bool CDV_VrimExportImageOptionsDialog4::ControlsToData()
{
  uint32_t remember = kVrimRememberResolution | kVrimRememberRegMarks | kVrimRememberBackground | kVrimRememberCrop |
                      kVrimRememberShadow;
  const int64_t resolution = m_comboResolution.GetCurSel();
  if (resolution >= 0 && resolution < 7)
    m_Settings.m_nResolution = kVrimExportResolutions[resolution];
  m_Settings.m_bRegMarks = m_checkShowRegistrationMarks.GetCheck() != 0 ? 1 : 0;
  if (m_Settings.m_nOptionFlags & kVrimExportOfferSelection)
  {
    m_Settings.m_bSelectionOnly = m_checkSelectionOnly.GetCheck() != 0 ? 1 : 0;
    remember |= kVrimRememberSelection;
  }
  if (IsTransparentChosen())
  {
    m_Settings.m_bTransparentBackground = 1;
  }
  else
  {
    m_Settings.m_BackgroundColor = m_buttonBackgroundColor.GetColor();
    m_Settings.m_bTransparentBackground = 0;
  }

  double value = 0.0;
  m_Settings.m_bCropToDesign = m_checkCrop.GetCheck() != 0 ? 1 : 0;
  if (m_Settings.m_bCropToDesign)
  {
    if (m_editBorderX.GetDouble(value))
      m_Settings.SetCropBorderX(value / m_dUnitFactor);
    if (m_editBorderY.GetDouble(value))
      m_Settings.SetCropBorderY(value / m_dUnitFactor);
    remember |= kVrimRememberCropBorders;
  }
  m_Settings.m_bDropShadow = m_checkDropShadow.GetCheck() != 0 ? 1 : 0;
  if (m_Settings.m_bDropShadow)
  {
    m_Settings.m_bShadowPerObject = m_checkApplyToLayers.GetCheck() != 0 ? 1 : 0;
    if (m_editDropShadowX.GetDouble(value))
      m_Settings.SetShadowOffsetX(value / m_dUnitFactor);
    if (m_editDropShadowY.GetDouble(value))
      m_Settings.SetShadowOffsetY(value / m_dUnitFactor);
    if (m_editDropShadowAlpha.GetDouble(value))
      m_Settings.SetShadowOpacity(value / 100.0);
    if (m_editDropShadowBlur.GetDouble(value))
      m_Settings.SetShadowBlur(value);
    m_Settings.m_ShadowColor = m_buttonDropShadowColor.GetColor();
    remember |= kVrimRememberShadowValues;
  }
  if (m_pHost != nullptr && m_pHost->GetExportSettings() != nullptr)
    RememberExportSettings(*m_pHost->GetExportSettings(), m_Settings, remember);
  return true;
}

bool CDV_VrimExportImageOptionsDialog4::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

int64_t CDV_VrimExportImageOptionsDialog4::OnEditEnd(CDV_Control* control)
{
  double value = 0.0;
  auto* field = dynamic_cast<CDV_ControlEditBox*>(control);
  if (field == nullptr || !field->GetDouble(value))
    return 0;
  if (control == &m_editBorderX)
    m_Settings.SetCropBorderX(value / m_dUnitFactor);
  else if (control == &m_editBorderY)
    m_Settings.SetCropBorderY(value / m_dUnitFactor);
  else if (control == &m_editDropShadowX)
    m_Settings.SetShadowOffsetX(value / m_dUnitFactor);
  else if (control == &m_editDropShadowY)
    m_Settings.SetShadowOffsetY(value / m_dUnitFactor);
  else if (control == &m_editDropShadowAlpha)
    m_Settings.SetShadowOpacity(value / 100.0);
  else if (control == &m_editDropShadowBlur)
    m_Settings.SetShadowBlur(value);
  else
    return 0;
  if (control == &m_editDropShadowBlur)
    m_editDropShadowBlur.SetDouble(0, 1, false, m_Settings.m_dShadowBlur);
  else
    ShowFieldValue(control);
  UpdatePreviewIfAuto();
  return 1;
}

int64_t CDV_VrimExportImageOptionsDialog4::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  if (edited == nullptr)
    return 0;
  for (CDV_Control* field : std::initializer_list<CDV_Control*>{&m_editBorderX, &m_editBorderY, &m_editDropShadowX,
                                                                &m_editDropShadowY, &m_editDropShadowAlpha,
                                                                &m_editDropShadowBlur})
    if (field->GetNativePeer() == edited)
      return OnEditEnd(field);
  return 0;
}

void CDV_VrimExportImageOptionsDialog4::OnCropChanged()
{
  const bool on = m_checkCrop.GetCheck() != 0;
  m_editBorderX.Enable(on);
  m_editBorderY.Enable(on);
}

void CDV_VrimExportImageOptionsDialog4::OnDropShadowChanged()
{
  const bool on = m_checkDropShadow.GetCheck() != 0;
  m_checkApplyToLayers.Enable(on);
  m_editDropShadowX.Enable(on);
  m_editDropShadowY.Enable(on);
  m_editDropShadowAlpha.Enable(on);
  m_editDropShadowBlur.Enable(on);
  m_buttonDropShadowColor.Enable(on);
}

void CDV_VrimExportImageOptionsDialog4::OnBackgroundChanged()
{
  m_buttonBackgroundColor.Show(!IsTransparentChosen());
}

void CDV_VrimExportImageOptionsDialog4::OnPreviewChanged(CDV_VrimControlPreview* preview)
{
  (void)preview;
  UpdatePreview();
}

void CDV_VrimExportImageOptionsDialog4::UpdatePreviewIfAuto()
{
  if (m_bAutoPreview)
    UpdatePreview();
}

int64_t CDV_VrimExportImageOptionsDialog4::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  switch (id)
  {
    case kVrimTagCrop:
      OnCropChanged();
      UpdatePreviewIfAuto();
      return 1;
    case kVrimTagDropShadow:
      OnDropShadowChanged();
      UpdatePreviewIfAuto();
      return 1;
    case kVrimTagBackground:
      OnBackgroundChanged();
      UpdatePreviewIfAuto();
      return 1;
    case kVrimTagShadowPerObject:
    case kVrimTagBackgroundColor:
    case kVrimTagShadowColor:
    case kVrimTagRegMarks:
    case kVrimExportTagSelectionOnly: UpdatePreviewIfAuto(); return 1;
    case kVrimTagPreviewNow:
      UpdatePreview();
      return 1;
    case kVrimTagAutoPreview:
      m_bAutoPreview = m_checkAutoPreview.GetCheck() != 0;
      return 1;
    case kDV_EndCancel:
      EndWithCode(kDV_EndCancel);
      return 1;
    case kDV_EndOK:
      ControlsToData();
      EndWithCode(kDV_EndOK);
      return 1;
    default:
      return 0;
  }
}

void CDV_VrimExportImageOptionsDialog4::UpdatePreview()
{
  // The remembered values change here even when the window is cancelled later.
  ControlsToData();
  CDV_VrimRenderExportOptions options;
  ApplyExportImageOptions(m_Settings, &options);
  options.m_dResolutionX = 96.0;
  options.m_dResolutionY = 96.0;
  options.m_bFinalDrawing = 1;
  CDV_VrimRenderExport render;
  if (!SetupRenderExportFromHost(m_pHost, render, options) || !render.RenderDocumentForExport())
    return;
  ++m_nPreviewCount;
  m_controlPreview.ShowDrawContext(render.GetDrawContext(), 1);
}

void CDV_VrimExportImageOptionsDialog4::GetRenderOptions(CDV_VrimRenderExportOptions* options) const
{
  ApplyExportImageOptions(m_Settings, options);
}

void CDV_VrimExportImageOptionsDialog4::EndWithCode(int64_t code)
{
  if (code == kDV_EndOK && m_pTarget)
  {
    CDV_VrimRenderExportOptions options;
    ApplyExportImageOptions(m_Settings, &options);
    CDV_VrimDocument* document = m_pHost != nullptr ? m_pHost->GetDocument() : nullptr;
    const int64_t kind = m_pTarget->m_nKind;
    const bool known = kind == kVrimExportTargetBmp || kind == kVrimExportTargetJpeg || kind == kVrimExportTargetPng ||
                       kind == kVrimExportTargetTiff || kind == kVrimExportTargetEps;
    if (document != nullptr && known)
      m_bExportResult = m_pHost->RunExportWrite(
          std::make_unique<CDV_VrimExportWrite>(document, m_pHost->GetCurrentPage(), kind, m_pTarget->m_Path, options));
  }
  EndDialog(code);
}

bool DeclareExportImageOptions4WindowController()
{
  return DeclareNativeControllerClass(kVrimExportImageOptions4ControllerClass, CDV_ControllerKind::Window);
}

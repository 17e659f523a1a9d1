// The trace window's controls, commands, validation and worker tasks.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "trace/CDV_VrimAutotrace4Dialog.h"
#include "trace/internal/CDV_VrimAutotrace4Prepare.h"
#include "ui/CDV_FileDialog.h"
#include "trace/CDV_VrimAutotraceHost.h"
#include "image/CDV_TraceOptions.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_ProgressHUD.h"
#include "ui/CDV_UiTypes.h"

namespace
{

// The same codes attach a control to its member in AttachControls and, where the control sends a
// command, select the case in OnCommand. A code changed in one place only would cut that link.
constexpr int64_t kIdPreview = DV_FourCC("uPrv");
constexpr int64_t kIdPreviewScroll = DV_FourCC("uPrs");
constexpr int64_t kIdPalette = DV_FourCC("uPlv");
constexpr int64_t kIdPaletteScroll = DV_FourCC("uPls");
constexpr int64_t kIdImageButton = DV_FourCC("bAui");
constexpr int64_t kIdMode = DV_FourCC("mMod");
constexpr int64_t kIdShowNodes = DV_FourCC("cNod");
constexpr int64_t kIdNodeCount = DV_FourCC("sNod");
constexpr int64_t kIdLevelLabel = DV_FourCC("sAub");
constexpr int64_t kIdLevelSlider = DV_FourCC("lAub");
constexpr int64_t kIdLevel = DV_FourCC("eAub");
constexpr int64_t kIdCorner = DV_FourCC("eAuc");
constexpr int64_t kIdDetail = DV_FourCC("eAud");
constexpr int64_t kIdImageAlpha = DV_FourCC("lAlp");
constexpr int64_t kIdResample = DV_FourCC("mSmp");
constexpr int64_t kIdHighPass = DV_FourCC("cHpf");
constexpr int64_t kIdHighPassRadius = DV_FourCC("eHpf");
constexpr int64_t kIdLowPass = DV_FourCC("cLpf");
constexpr int64_t kIdLowPassRadius = DV_FourCC("eLpf");
constexpr int64_t kIdDoubleLines = DV_FourCC("eRdb");
constexpr int64_t kIdBreakApart = DV_FourCC("cAub");
constexpr int64_t kIdIncludeImage = DV_FourCC("cImg");
constexpr int64_t kIdCleanUp = DV_FourCC("cBlk");
constexpr int64_t kIdEditMode = DV_FourCC("mEdt");
constexpr int64_t kIdBrushSize = DV_FourCC("eEsz");
constexpr int64_t kIdMaskLabel = DV_FourCC("mMsk");
constexpr int64_t kIdOffsetKind = DV_FourCC("mSht");
constexpr int64_t kIdInset = DV_FourCC("cShi");
constexpr int64_t kIdDistance = DV_FourCC("eShs");
constexpr int64_t kIdMiter = DV_FourCC("eShm");
constexpr int64_t kIdContinue = DV_FourCC("cCon");
constexpr int64_t kIdDefaults = DV_FourCC("bDef");
constexpr int64_t kIdUpdate = DV_FourCC("bAup");
constexpr int64_t kIdSave = DV_FourCC("bAus");
constexpr int64_t kIdZoomIn = DV_FourCC("bZmi");
constexpr int64_t kIdZoomOut = DV_FourCC("bZmo");
constexpr int64_t kIdZoomFit = DV_FourCC("bZmf");
constexpr int64_t kIdBackground = DV_FourCC("bBkg");
constexpr int64_t kIdColour = DV_FourCC("bCol");
constexpr int64_t kIdUseAlpha = DV_FourCC("cAlc");
constexpr int64_t kIdMedian = DV_FourCC("cDsp");
constexpr int64_t kIdMaskButton = DV_FourCC("bMsk");

// Mode list: black and white, colour layers, single colour, point outline, foreground cut-out.
constexpr int kModeStrings[5] = {1146, 1232, 1231, 1235, 1236};
// In the order of auxMode: row 0 is no offset, and the row number is stored as the option.
constexpr int kOffsetStrings[4] = {1131, 1010, 1175, 1176};
constexpr int kLabelLevel = 1033;
constexpr int kLabelColours = 1034;

// A whole number typed into the field, when there is one.
bool ReadInt(CDV_ControlEditBox& field, int64_t& value)
{
  return field.GetInt(value);
}

// The file the panel's user chose, when there is one; the panel is destroyed either way.
bool TakeChosenFile(CDV_FileDialog* dialog, CDV_Path& file)
{
  // Tolerates a null dialog. Acceptance alone is not enough: an empty path counts as nothing
  // chosen, and then the caller's file is left unchanged.
  CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
  const bool chosen = result && result->m_bAccepted && !result->m_FirstPath.IsEmpty();
  if (chosen)
    file = result->m_FirstPath;
  // The path is copied out above because the result is reached through the dialog and must not be
  // read after this.
  if (dialog)
    dialog->Destroy();
  return chosen;
}

// Adds up the nodes of the object's own path list and of its whole subtree. A group without paths
// that holds children of 4 and 6 nodes gives 10; null gives 0, so a trace without a result can be
// counted too.
int64_t CountNodes(CDV_VrimObject* object)
{
  if (object == nullptr)
    return 0;
  int64_t count = 0;
  if (CDV_VrimPathList* list = object->GetPathList(0))
    count += list->GetNodeCount();
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    count += CountNodes(object->GetChild(i));
  return count;
}

}  // namespace

bool CDV_VrimAutotrace4Dialog::AttachControls()
{
  // Each scroll view and its content are attached first and linked afterwards, so that both exist
  // for AttachScrollView.
  AttachControl(kIdPreviewScroll, &m_controlPreviewScrollView);
  AttachControl(kIdPreview, &m_controlPreview);
  m_controlPreview.AttachScrollView(&m_controlPreviewScrollView);
  AttachControl(kIdPaletteScroll, &m_controlPaletteScrollView);
  AttachControl(kIdPalette, &m_controlPalette);
  m_controlPalette.AttachScrollView(&m_controlPaletteScrollView);
  AttachControl(kIdImageButton, &m_buttonInput);
  AttachControl(DV_FourCC("sAui"), &m_staticInput);
  AttachControl(DV_FourCC("sSiz"), &m_staticInputSize);
  AttachControl(kIdMode, &m_comboMode);
  AttachControl(kIdShowNodes, &m_checkShowNodes);
  AttachControl(kIdNodeCount, &m_staticNodes);
  AttachControl(kIdLevelLabel, &m_staticBrightness);
  AttachControl(kIdLevelSlider, &m_sliderBrightness);
  AttachControl(kIdLevel, &m_editBrightness);
  AttachControl(kIdCorner, &m_editCorner);
  AttachControl(kIdDetail, &m_editDespeckle);
  AttachControl(kIdImageAlpha, &m_sliderImageAlpha);
  AttachControl(kIdResample, &m_comboResample);
  AttachControl(kIdHighPass, &m_checkHighPass);
  AttachControl(kIdHighPassRadius, &m_editHighPass);
  AttachControl(kIdLowPass, &m_checkLowPass);
  AttachControl(kIdLowPassRadius, &m_editLowPass);
  AttachControl(kIdDoubleLines, &m_editRemoveDoubleLines);
  AttachControl(kIdBreakApart, &m_checkBreakApart);
  AttachControl(kIdIncludeImage, &m_checkAddImageLayer);
  AttachControl(kIdCleanUp, &m_checkBlackout);
  AttachControl(kIdEditMode, &m_comboEditMode);
  AttachControl(kIdBrushSize, &m_editEditMaskSize);
  AttachControl(kIdMaskLabel, &m_comboEditMask);
  AttachControl(kIdOffsetKind, &m_OffsetKind);
  AttachControl(kIdInset, &m_Inset);
  AttachControl(kIdDistance, &m_Distance);
  AttachControl(kIdMiter, &m_Miter);
  AttachControl(kIdContinue, &m_checkContinueTracing);
  // These two ids are also the codes that StoreSettingsAndEnd passes to EndDialog.
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  AttachControl(kIdBackground, &m_BackgroundButton);
  AttachControl(kIdColour, &m_buttonColor);
  AttachControl(DV_FourCC("bClp"), &m_Swatch);
  AttachControl(DV_FourCC("uAui"), &m_controlImageInput);
  AttachControl(DV_FourCC("sRgb"), &m_staticColorPreviewRgb);
  AttachControl(DV_FourCC("sChc"), &m_staticChooseAColorFromImage);
  AttachControl(DV_FourCC("sAup"), &m_staticUpdatePreviewMessage);
  AttachControl(kIdUseAlpha, &m_checkUseAlphaChannel);
  AttachControl(kIdMedian, &m_checkDespeckle);
  AttachControl(kIdMaskButton, &m_buttonUpdateMask);
  AttachControl(kIdZoomIn, &m_buttonPreviewZoomIn);
  AttachControl(kIdZoomOut, &m_buttonPreviewZoomOut);
  AttachControl(kIdZoomFit, &m_buttonPreviewZoomFit);
  AttachControl(kIdUpdate, &m_buttonPreview);
  AttachControl(kIdDefaults, &m_buttonRestoreSettings);
  AttachControl(kIdSave, &m_buttonSave);
  AttachControl(DV_FourCC("sShm"), &m_MiterLabel);
  AttachControl(DV_FourCC("sEsz"), &m_staticEditMaskSize);
  return true;
}

// Fills the lists and sets the ranges that do not depend on the options. DataToControls selects
// rows in these lists, so it has to come after.
bool CDV_VrimAutotrace4Dialog::InitControls()
{
  // The row numbers are used directly as traceMode, 0 to 4, so the order of the strings table must
  // match the modes.
  m_comboMode.ResetContent();
  for (int id : kModeStrings)
    m_comboMode.AddStringId(id);
  m_comboResample.ResetContent();
  // Row n means (n + 1) * 100 percent, which OnResampleChanged and ControlsToData both rely on.
  for (const char* text : {"x 1.0 (None)", "x 2.0", "x 3.0", "x 4.0"})
    m_comboResample.AddString(text);
  m_comboEditMask.ResetContent();
  // Row 1, the background, sets m_nMaskPaintMode to 1; the foreground row sets it to 0.
  m_comboEditMask.AddString("Mask/Foreground");
  m_comboEditMask.AddString("Background");
  m_OffsetKind.ResetContent();
  for (int id : kOffsetStrings)
    m_OffsetKind.AddStringId(id);
  // The limits are in the document's unit, as the field shows it: 200 mm and 20 cm are the same
  // length, while inches end at 10.
  switch (m_pHost->GetMeasureUnit()) {
    case kDV_MeasureCentimetres:
      m_Distance.SetRange(0.001, 20.0, 0.2);
      break;
    case kDV_MeasureMillimetres:
      m_Distance.SetRange(0.001, 200.0, 5.0);
      break;
    default:
      m_Distance.SetRange(0.001, 10.0, 0.1);
      break;
  }
  m_Miter.SetRange(0.0, 10.0, 1.0);
  m_editCorner.SetRange(0.0, 100.0, 1.0);
  m_editDespeckle.SetRange(0.0, 100.0, 1.0);
  m_editRemoveDoubleLines.SetRange(0.0, 100.0, 1.0);
  m_editHighPass.SetRange(0.0, 20.0, 1.0);
  m_editLowPass.SetRange(0.0, 20.0, 1.0);
  m_editLowPass.Show(false);
  m_editEditMaskSize.SetRange(1.0, 100.0, 1.0);
  m_sliderImageAlpha.SetRange(int64_t{0}, int64_t{100}, true);
  // A starting range; SetupModeControls replaces it for the modes that use the slider.
  m_sliderBrightness.SetRange(int64_t{0}, int64_t{255}, true);
  m_staticChooseAColorFromImage.Show(false);
  m_staticColorPreviewRgb.Show(false);
  m_staticUpdatePreviewMessage.Show(false);
  m_BackgroundButton.Show(m_pHost->HasPageBackgroundSource());
  return true;
}

// Carries the options into the controls when the window opens, and ends by trying the current
// selection as the first source. Some options are set back on the way instead of shown: resampling
// starts at the first row and the high-pass filter starts switched off.
void CDV_VrimAutotrace4Dialog::DataToControls()
{
  CDV_TraceOptions& options = Options();
  // The distance field shows the document's unit.
  const int64_t unit = m_pHost->GetMeasureUnit();
  m_Distance.SetUnit(unit == kDV_MeasureMillimetres || unit == kDV_MeasureCentimetres ? unit : kDV_MeasureInches,
                     false);
  // auxDistance is kept in inches, and this factor turns it into the shown unit: 0.5 inch is shown
  // as 12.7 mm, and ControlsToData divides by the same factor.
  m_dUnitFactor = unit == kDV_MeasureMillimetres ? 25.4 : unit == kDV_MeasureCentimetres ? 2.54 : 1.0;
  m_staticNodes.ClearText();
  m_staticInputSize.ClearText();
  m_staticInput.SetTextId(kDV_StringIdTraceNoImage);
  m_checkShowNodes.SetCheck(options.dialogFlag);
  m_Edit.m_bShowNodes = options.dialogFlag;
  m_checkContinueTracing.SetCheck(m_pHost->GetTracePromptContinue());
  m_comboResample.SetCurSel(0);
  options.resamplePercent = 1;
  // A stored size of zero or less becomes 1, the smallest size the field allows.
  m_Edit.m_nBrushSize = std::max<int64_t>(1, m_pHost->GetTraceMaskBrushSize());
  m_editEditMaskSize.SetInt(m_Edit.m_nBrushSize, false);
  m_editHighPass.SetInt(options.highPassLevel, false);
  m_editLowPass.SetInt(options.secondLevel, false);
  options.highPassA = false;
  m_checkHighPass.SetCheck(false);
  m_checkLowPass.SetCheck(options.highPassB);
  m_sliderImageAlpha.SetPos(options.sliderPercent, true);
  m_controlPreview.SetImageVisibility(double(options.sliderPercent) / 100.0);
  m_editCorner.SetInt(options.GetCornerPercent(), false);
  // The field shows detail, the reverse of the speckle size: a speckle size of 10 appears as 90.
  // ControlsToData and OnEditEnd turn it round again.
  m_editDespeckle.SetInt(100 - options.GetSpeckleSize(), false);
  m_editRemoveDoubleLines.SetInt(options.doubleLineTolerance, false);
  m_checkUseAlphaChannel.SetCheck(options.useAlpha);
  m_checkDespeckle.SetCheck(options.medianFilter);
  {
    CDV_Color colour;
    colour.SetFromRgbValue(static_cast<uint32_t>(options.pickedColour));
    m_buttonColor.SetColor(colour);
  }
  m_checkAddImageLayer.SetCheck(options.groupWithSource);
  m_checkBlackout.SetCheck(options.extraFlag2);
  m_checkBreakApart.SetCheck(options.extraFlag3);
  // A stored mode outside 0 to 4 still selects an existing row.
  m_comboMode.SetCurSel(std::clamp<int64_t>(options.traceMode, 0, 4));
  m_comboEditMask.SetCurSel(m_Edit.m_nMaskPaintMode);
  SetupModeControls(options.traceMode);
  m_Inset.SetCheck(options.auxFlag);
  m_Distance.SetDouble(0, 3, false, options.auxDistance * m_dUnitFactor);
  m_Miter.SetDouble(0, 2, false, options.auxValue);
  // The row has to be set before OnOffsetKindChanged, which reads it back to show or hide the
  // miter field.
  m_OffsetKind.SetCurSel(std::clamp<int64_t>(options.auxMode, 0, 3));
  OnOffsetKindChanged();
  // Kept for ShowOpeningValues. It is taken before TraceSelection, because loading a picture can
  // change options such as the picked colour and the alpha flag.
  m_pHost->SetTraceOptionsSnapshot(options);
  // The settings are off until a picture is there; OnSourceLoaded switches them on if the
  // selection below provides one.
  EnableSettings(false);
  TraceSelection();
}

// Refits the shared controls to a mode: range, value and label of the level, the rows of the edit
// list, and which buttons and palette views show. It writes no options, so it can be called again
// whenever a source is loaded.
void CDV_VrimAutotrace4Dialog::SetupModeControls(int32_t mode)
{
  const CDV_TraceOptions& options = Options();
  m_Edit.m_nTraceMode = mode;
  // Rebuilt each time because the third row, painting the mask, is missing in the colour layers
  // mode.
  m_comboEditMode.ResetContent();
  m_comboEditMode.AddStringId(1131);
  m_comboEditMode.AddStringId(1441);
  if (mode == 1) {
    // The colour count starts at 2, while the other modes let the level go down to 0.
    m_sliderBrightness.SetRange(int64_t{2}, int64_t{255}, true);
    m_sliderBrightness.SetPos(options.GetColourCount(), true);
    m_editBrightness.SetInt(options.GetColourCount(), false);
    m_editBrightness.SetRange(2.0, 255.0, 1.0);
    m_staticBrightness.SetTextId(kLabelColours);
  } else {
    m_comboEditMode.AddStringId(1442);
    if (mode == 2) {
      m_sliderBrightness.SetRange(int64_t{0}, int64_t{100}, true);
      m_sliderBrightness.SetPos(static_cast<int64_t>(options.colourTolerance), true);
      m_editBrightness.SetInt(static_cast<int64_t>(options.colourTolerance), false);
      m_editBrightness.SetRange(0.0, 100.0, 1.0);
    } else if (mode != 4) {
      m_sliderBrightness.SetRange(int64_t{0}, int64_t{255}, true);
      m_sliderBrightness.SetPos(options.GetThreshold255(), true);
      m_editBrightness.SetInt(options.GetThreshold255(), false);
      m_editBrightness.SetRange(0.0, 255.0, 1.0);
    }
    m_staticBrightness.SetTextId(kLabelLevel);
    // The same button carries a different text for the foreground mode.
    m_buttonUpdateMask.SetTextFromStringId(mode == 4 ? kDV_StringIdTraceMaskForeground : kDV_StringIdTraceMaskApply);
  }
  m_buttonUpdateMask.Show(mode != 1);
  m_checkUseAlphaChannel.Show(mode == 0 || mode == 3);
  m_buttonColor.Show(mode == 2);
  // The swatch and its text belong to colour picking, which shows them itself.
  m_Swatch.Show(false);
  m_staticColorPreviewRgb.Show(false);
  m_controlPalette.Show(mode == 1);
  m_controlPaletteScrollView.Show(mode == 1);
  // A change of mode or source therefore ends cropping or painting and goes back to the first edit
  // row.
  m_comboEditMode.SetCurSel(0);
  m_Edit.m_nCropMode = -1;  // forces the edit mode to be applied afresh
  OnEditModeChanged();
}

void CDV_VrimAutotrace4Dialog::OnEditModeChanged()
{
  // No selection (-1) is treated as row 0, the plain view.
  const int32_t mode = static_cast<int32_t>(std::max<int64_t>(0, m_comboEditMode.GetCurSel()));
  // Choosing the same row again leaves the preview as it is.
  if (mode == m_Edit.m_nCropMode)
    return;
  m_Edit.m_nCropMode = mode;
  // Row 2 is the brush; its size field and label list are hidden in the other rows.
  const bool painting = mode == 2;
  m_staticEditMaskSize.Show(painting);
  m_editEditMaskSize.Show(painting);
  m_comboEditMask.Show(painting);
  m_controlPreview.SetMode(painting ? kVrimTracePreviewPaintMask : kVrimTracePreviewNormal);
  m_controlPreview.RefreshFlags(0);
}

// Puts the level, corner and detail from when the window opened back into their fields. The
// options themselves are not written here, and the other settings keep their present values.
void CDV_VrimAutotrace4Dialog::ShowOpeningValues()
{
  const CDV_TraceOptions& opening = m_pHost->GetTraceOptionsSnapshot();
  if (Options().traceMode == 1) {
    m_staticBrightness.SetTextId(kLabelColours);
    m_editBrightness.SetRange(2.0, 255.0, 1.0);
    m_editBrightness.SetInt(opening.GetColourCount(), false);
  } else {
    // The black level counts 0..255 here as everywhere else in the window.
    m_staticBrightness.SetTextId(kLabelLevel);
    m_editBrightness.SetRange(0.0, 255.0, 1.0);
    m_editBrightness.SetInt(opening.GetThreshold255(), false);
  }
  m_editCorner.SetInt(opening.GetCornerPercent(), false);
  m_editDespeckle.SetInt(100 - opening.GetSpeckleSize(), false);
}

// Gathers the controls into the options before a trace or a save. Colours, corner and detail stop
// it with a message and false when they are invalid; the other fields are skipped or limited
// silently. Options written before the invalid field keep their new values.
bool CDV_VrimAutotrace4Dialog::ControlsToData()
{
  CDV_TraceOptions& options = Options();
  const int64_t mode = m_comboMode.GetCurSel();
  if (mode >= 0 && mode <= 4)
    options.traceMode = static_cast<int32_t>(mode);
  int64_t value = 0;
  // Only the colour count is read from the level field here; in the other modes OnLevelChanged
  // stores the level when it is edited.
  if (options.traceMode == 1) {
    if (!ReadInt(m_editBrightness, value) || value < 0 || !options.SetColourCount(static_cast<uint64_t>(value))) {
      ShowTraceMessage(kDV_StringIdTraceInvalidTitle, kDV_StringIdTraceBadColours);
      return false;
    }
  }
  const int64_t resample = m_comboResample.GetCurSel();
  if (resample >= 0 && resample <= 3)
    options.resamplePercent = (resample + 1) * 100;
  // The sign is tested before the cast, since a negative number would turn into a huge unsigned
  // one. An unreadable radius leaves the option as it was.
  if (ReadInt(m_editHighPass, value) && value >= 0)
    options.SetHighPassLevel(static_cast<uint64_t>(value));
  if (ReadInt(m_editLowPass, value) && value >= 0)
    options.SetSecondLevel(static_cast<uint64_t>(value));
  options.highPassA = m_checkHighPass.GetCheck() != 0;
  options.highPassB = m_checkLowPass.GetCheck() != 0;
  if (!ReadInt(m_editCorner, value) || value < 0 || value > 100 ||
      !options.SetCornerPercent(static_cast<uint64_t>(value))) {
    ShowTraceMessage(kDV_StringIdTraceInvalidTitle, kDV_StringIdTraceBadCorner);
    return false;
  }
  // The detail is turned round before it is stored: 30 in the field becomes a speckle size of 70.
  if (!ReadInt(m_editDespeckle, value) || value < 0 || value > 100 ||
      !options.SetSpeckleSize(static_cast<uint64_t>(100 - value))) {
    ShowTraceMessage(kDV_StringIdTraceInvalidTitle, kDV_StringIdTraceBadDetail);
    return false;
  }
  if (ReadInt(m_editRemoveDoubleLines, value))
    options.doubleLineTolerance = std::clamp<int64_t>(value, 0, 100);
  options.groupWithSource = m_checkAddImageLayer.GetCheck() != 0;
  options.extraFlag2 = m_checkBlackout.GetCheck() != 0;
  options.extraFlag3 = m_checkBreakApart.GetCheck() != 0;
  const int64_t kind = m_OffsetKind.GetCurSel();
  if (kind >= 0 && kind <= 3)
    options.auxMode = kind;
  options.auxFlag = m_Inset.GetCheck() != 0;
  double number = 0.0;
  // Back to inches: 12.7 in a millimetre document is stored as 0.5. The test of the factor rules
  // out a division by zero.
  if (m_Distance.GetDouble(number) && m_dUnitFactor > 0.0)
    options.auxDistance = number / m_dUnitFactor;
  if (m_Miter.GetDouble(number))
    options.auxValue = std::clamp(number, 0.0, 10.0);
  return true;
}

// The order matters: controls must be attached before InitControls fills them, and filled before
// DataToControls selects rows and may load the selected picture.
bool CDV_VrimAutotrace4Dialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  // Tooltips: the preview and its buttons first, then the picture, mode and mask controls.
  const std::pair<CDV_Control*, int> tooltips[] = {
    {&m_controlPreview, 2148},     {&m_buttonPreviewZoomIn, 2149},   {&m_buttonPreviewZoomOut, 2150},     {&m_buttonPreviewZoomFit, 2151},
    {&m_buttonPreview, 2152}, {&m_buttonInput, 2154}, {&m_comboMode, 2155},       {&m_editBrightness, 2156},
    {&m_editCorner, 2225},      {&m_editDespeckle, 2226},   {&m_comboResample, 2227},    {&m_comboEditMode, 2228},
    {&m_buttonUpdateMask, 2229},  {&m_buttonSave, 2230}};
  for (const auto& [control, stringId] : tooltips) {
    CDV_String text;
    // A string that cannot be loaded leaves its control without a tooltip.
    if (text.LoadString(stringId))
      control->SetToolTip(text.GetBuffer());
  }
  return true;
}

int64_t CDV_VrimAutotrace4Dialog::OnSize(int64_t, int64_t)
{
  // The preview draws only its own copies of the pictures, so it may refresh while the worker
  // runs.
  m_controlPreview.RefreshFlags(4);
  return 0;
}

bool CDV_VrimAutotrace4Dialog::OnClose()
{
  // The worker still uses the window's pictures and the options: the window stays.
  if (m_bWorking)
    return true;
  StoreSettingsAndEnd(kDV_EndCancel);
  return true;
}

// Every way of ending the window goes through here, so the continue choice and the brush size are
// remembered after Cancel as well as after OK.
void CDV_VrimAutotrace4Dialog::StoreSettingsAndEnd(int64_t code)
{
  m_pHost->SetTracePromptContinue(m_checkContinueTracing.GetCheck() != 0);
  m_pHost->SetTraceMaskBrushSize(m_Edit.m_nBrushSize);
  EndDialog(code);
}

// Returns 1 for a command dealt with here and 0 for an unknown one.
int64_t CDV_VrimAutotrace4Dialog::OnCommand(int64_t id, int64_t*)
{
  if (m_bWorking)
    return 1;  // nothing, Cancel included, while the worker runs
  CDV_TraceOptions& options = Options();
  switch (id) {
    case kDV_EndOK:
      // OK does not close the window by itself: it starts the final trace, and OnWorkDone places
      // the result and ends the dialog. Invalid fields start nothing.
      if (ControlsToData())
        StartTask(kVrimTraceTaskFinal);
      return 1;
    case kDV_EndCancel:
      StoreSettingsAndEnd(kDV_EndCancel);
      return 1;
    case kIdUpdate:
      if (ControlsToData())
        StartTask(kVrimTraceTaskPreview);
      return 1;
    case kIdDefaults:
      ShowOpeningValues();
      return 1;
    case kIdImageButton:
      OpenImageFile();
      return 1;
    case kIdSave:
      if (ControlsToData())
        ChooseSvgFile();
      return 1;
    case kIdZoomIn:
      // The preview's zoom codes are 3 for in, 4 for out and 2 for fit.
      m_controlPreview.Zoom(3, true, 0.1);
      return 1;
    case kIdZoomOut:
      m_controlPreview.Zoom(4, true, 0.1);
      return 1;
    case kIdZoomFit:
      m_controlPreview.Zoom(2, true, 0.1);
      return 1;
    case kIdShowNodes:
      options.dialogFlag = m_checkShowNodes.GetCheck() != 0;
      m_Edit.m_bShowNodes = options.dialogFlag;
      m_controlPreview.RefreshFlags(0);
      return 1;
    case kIdImageAlpha:
      // The slider runs from 0 to 100, the preview expects 0 to 1: position 40 gives 0.4.
      m_controlPreview.SetImageVisibility(double(m_sliderImageAlpha.GetPos()) / 100.0);
      m_controlPreview.RefreshFlags(0);
      return 1;
    case kIdLevelSlider:
      // The slider's value goes through the field, because OnLevelChanged reads the field and not
      // the slider.
      m_editBrightness.SetInt(m_sliderBrightness.GetPos(), false);
      OnLevelChanged();
      return 1;
    case kIdMode:
      ApplyMode();
      return 1;
    case kIdEditMode:
      OnEditModeChanged();
      return 1;
    case kIdMaskLabel:
      // Anything but the second row, no selection included, paints foreground.
      m_Edit.m_nMaskPaintMode = m_comboEditMask.GetCurSel() == 1 ? 1 : 0;
      return 1;
    case kIdOffsetKind:
      OnOffsetKindChanged();
      return 1;
    case kIdResample:
      OnResampleChanged();
      return 1;
    case kIdBackground:
      // The window is on screen already: a preview trace the new picture asks for starts now.
      if (TraceBackground())
        StartPendingTrace();
      return 1;
    case kIdColour:
      SetPickingMode(true);
      return 1;
    // These five share one path: all the flags are read again, whichever control was used, and the
    // picture is prepared afresh. The mask button changes no flag itself and simply asks for that
    // preparation.
    case kIdMaskButton:
    case kIdUseAlpha:
    case kIdMedian:
    case kIdHighPass:
    case kIdLowPass:
      options.useAlpha = m_checkUseAlphaChannel.GetCheck() != 0;
      options.medianFilter = m_checkDespeckle.GetCheck() != 0;
      options.highPassA = m_checkHighPass.GetCheck() != 0;
      options.highPassB = m_checkLowPass.GetCheck() != 0;
      m_editHighPass.Enable(options.highPassA);
      m_editLowPass.Enable(options.highPassB);
      m_bDirty = true;
      StartPreprocessing(true);
      return 1;
    default:
      return 0;
  }
}

// Finds the edit box whose native control has finished editing and passes it to OnEditEnd.
// Controls of another type are passed over by the cast, and an unknown native control is ignored.
int64_t CDV_VrimAutotrace4Dialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
  if (edited == nullptr)
    return 0;
  for (CDV_Control* control : GetControls())
    if (control->GetNativePeer() == edited)
      if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control))
        return OnEditEnd(field);
  return 0;
}

int64_t CDV_VrimAutotrace4Dialog::OnEditEnd(CDV_ControlEditBox* field)
{
  CDV_TraceOptions& options = Options();
  int64_t value = 0;
  double number = 0.0;
  // The slider follows the typed value before OnLevelChanged stores it and prepares the picture.
  if (field == &m_editBrightness) {
    if (ReadInt(m_editBrightness, value))
      m_sliderBrightness.SetPos(value, true);
    OnLevelChanged();
  } else if (field == &m_editRemoveDoubleLines) {
    // The tolerance is not used in the preparation step, so nothing is prepared again. The old
    // result is dropped, and ControlsToData reads the value before the next trace.
    ShowOutOfDate(true);
    m_controlPreview.RefreshFlags(0);
  } else if (field == &m_editCorner) {
    // Stored at once but not traced: the new corner value shows with the next trace. A number
    // outside 0 to 100 brings the message and is not stored.
    if (!ReadInt(m_editCorner, value) || value < 0 || value > 100 ||
        !options.SetCornerPercent(static_cast<uint64_t>(value)))
      ShowTraceMessage(kDV_StringIdTraceInvalidTitle, kDV_StringIdTraceBadCorner);
  } else if (field == &m_editDespeckle) {
    if (!ReadInt(m_editDespeckle, value) || value < 0 || value > 100 ||
        !options.SetSpeckleSize(static_cast<uint64_t>(100 - value)))
      ShowTraceMessage(kDV_StringIdTraceInvalidTitle, kDV_StringIdTraceBadDetail);
  } else if (field == &m_editEditMaskSize) {
    // An empty, unreadable or non-positive size keeps the brush as it was.
    if (ReadInt(m_editEditMaskSize, value) && value > 0)
      m_Edit.m_nBrushSize = value;
  } else if (field == &m_Distance) {
    if (m_Distance.GetDouble(number) && m_dUnitFactor > 0.0)
      options.auxDistance = number / m_dUnitFactor;
  } else if (field == &m_Miter) {
    if (m_Miter.GetDouble(number))
      options.auxValue = std::clamp(number, 0.0, 10.0);
  } else if (field == &m_editHighPass || field == &m_editLowPass) {
    // Both radii feed the preparation, so unlike the corner and the detail they start it straight
    // away.
    if (ReadInt(*field, value) && value >= 0) {
      if (field == &m_editHighPass)
        options.SetHighPassLevel(static_cast<uint64_t>(value));
      else
        options.SetSecondLevel(static_cast<uint64_t>(value));
      m_bDirty = true;
      StartPreprocessing(true);
    }
  }
  return 0;
}

// The single way to the worker. One task runs at a time, and false means that nothing was started.
// From here until OnWorkDone the pictures and options belong to the worker, so commands, closing
// and the brush are held back by the two busy flags.
bool CDV_VrimAutotrace4Dialog::StartTask(int64_t kind)
{
  if (m_bWorking)
    return false;
  CDV_TraceOptions& options = Options();
  // runFlag is set for a preview and cleared for a final trace or an SVG. A preparation does not
  // trace, so it leaves both flags as they are.
  if (kind != kVrimTraceTaskPrepare) {
    options.writeFile = false;
    options.runFlag = kind == kVrimTraceTaskPreview;
  }
  // The same parameter block serves every task, so what the last one left in it is cleared first.
  m_Worker.Reset();
  m_Worker.m_nTaskKind = kind;
  m_Worker.m_pContext = this;
  m_Worker.m_pWorker = this;
  m_Worker.m_pProgress = new CDV_ProgressHUD(nullptr);
  // Set before the worker starts, because it may run before StartWorker returns. If it cannot
  // start, the state is undone below, or the window would stay locked.
  m_bWorking = true;
  m_Edit.m_bBusy = true;
  m_buttonOk.Enable(false);
  m_buttonCancel.Enable(false);
  if (!StartWorker(&m_Worker)) {
    m_bWorking = false;
    m_Edit.m_bBusy = false;
    m_buttonOk.Enable(true);
    m_buttonCancel.Enable(true);
    return false;
  }
  return true;
}

// Runs on the worker thread, so it touches no control. It leaves its outcome in members: the trace
// in m_pWorkResult, the crop and palette behind the pending flags that AdoptPreparation serves.
void CDV_VrimAutotrace4Dialog::DoWork(CDV_DialogWorkerThreadParams* params)
{
  if (params->m_nTaskKind == kVrimTraceTaskPrepare) {
    PrepareWorkingImage();
    m_bDirty = false;
    return;
  }
  // A trace uses the working picture as it stands unless a setting has changed since it was
  // prepared.
  if (m_bDirty) {
    PrepareWorkingImage();
    m_bDirty = false;
  }
  m_pWorkResult = TraceWorkingImage();
}

// Runs on the window's thread once the task has ended. It unlocks the window, takes over the
// preparation, and then finishes according to the kind of task.
void CDV_VrimAutotrace4Dialog::OnWorkDone(CDV_DialogWorkerThreadParams* params)
{
  // The worker has returned: the pictures and the options belong to this thread again.
  m_bWorking = false;
  // Has to come before the overlays and the crop are used below, since a resample may have moved
  // the crop and the palette may be new.
  AdoptPreparation();
  m_Edit.m_bBusy = false;
  m_buttonOk.Enable(true);
  m_buttonCancel.Enable(true);
  // The result moves into a local and the member is cleared, so a later task cannot pick up the
  // same object again.
  CDV_VrimObject* result = m_pWorkResult;
  m_pWorkResult = nullptr;
  const CDV_TraceOptions& options = Options();
  switch (params->m_nTaskKind) {
    case kVrimTraceTaskPreview: {
      CDV_VrimAutotrace4Prepare& prepare = *m_pPrepare;
      if (IsCropping())
        m_controlPreview.SetMaskOverlayCropped(&prepare.m_Working);
      else
        m_controlPreview.SetMaskOverlay(&prepare.m_Working);
      if (options.traceMode == 1) {
        m_controlPalette.ScrollTo(0, 0);
        m_controlPalette.Redraw();
      }
      // Counted before the group is handed to the preview.
      const int64_t nodes = CountNodes(result);
      // The crop corner in pixels is divided by the resolution to give inches: 150 pixels at 300
      // dots per inch is 0.5. For a picture from a file the divisor is 96, so 48 pixels is 0.5.
      // The lower limit of 1 avoids dividing by zero.
      if (result != nullptr && options.traceMode == 4 && IsCropping()) {
        // The cut-out is traced from the whole picture's mask: it goes to the crop corner.
        if (auto* image = dynamic_cast<CDV_VrimObjectImage*>(m_pTracedImageObject))
          result->SetPosition(double(m_Edit.m_nCropLeft) / double(std::max<int64_t>(1, image->m_nDpiX)),
                              double(m_Edit.m_nCropTop) / double(std::max<int64_t>(1, image->m_nDpiY)));
        else
          result->Translate(4, double(m_Edit.m_nCropLeft) / 96.0, double(m_Edit.m_nCropTop) / 96.0);
      }
      m_staticUpdatePreviewMessage.Show(false);
      m_controlPreview.SetResultGroup(result, true);
      char text[32];
      std::snprintf(text, sizeof text, "%lld", static_cast<long long>(nodes));
      m_staticNodes.SetNativeText(text, true);
      return;
    }
    case kVrimTraceTaskPrepare:
      RefreshPreview();
      return;
    case kVrimTraceTaskFinal: {
      m_controlPreview.SetMaskOverlay(nullptr);
      m_controlPreview.RefreshFlags(0);
      // If the result cannot be added, the window stays open and nothing is placed.
      if (!AccumulateResult(result))
        return;
      if (m_checkContinueTracing.GetCheck() != 0) {
        // Yes keeps the window open with the trace added to the ones collected so far; any other
        // answer goes on to place them all and close.
        if (AskContinueTracing() == kDV_EndOK) {
          // From the first kept trace on the picture may not be exchanged. SetPickingMode looks at
          // the same count before it enables the button.
          if (m_nTraceCount == 0)
            m_buttonInput.Enable(false);
          ++m_nTraceCount;
          return;
        }
      } else if (options.runFlag) {
        return;
      }
      PlaceResult();
      StoreSettingsAndEnd(kDV_EndOK);
      return;
    }
    case kVrimTraceTaskSaveSvg: {
      // A save adds its trace to the collected result as well, and the whole collection is written
      // to the file. The window stays open afterwards.
      if (!AccumulateResult(result))
        return;
      const std::string name = m_SourcePath.GetFileName();
      m_pAccumulated->SetSourceName(name.c_str());
      m_pAccumulated->SetName(name.c_str());
      m_pHost->WriteTraceSvg(m_pAccumulated, m_SvgTarget);
      return;
    }
    default:
      // No other case has taken the object, so it is released here.
      delete result;
      return;
  }
}

void CDV_VrimAutotrace4Dialog::OnFirstActivation()
{
  StartPendingTrace();
}

void CDV_VrimAutotrace4Dialog::StartPendingTrace()
{
  if (m_bTracePending) {
    // Cleared before the start, so one loaded picture asks for its first trace once.
    m_bTracePending = false;
    StartTask(kVrimTraceTaskPreview);
  }
}

int64_t CDV_VrimAutotrace4Dialog::AskContinueTracing()
{
  // No and Yes, informational; Yes answers "ok  ".
  constexpr uint64_t kStyle = kDV_MessageBoxNoYes | kDV_MessageBoxInformational;
  CDV_MessageBoxContext context;
  context.Init(nullptr, 0, 0);
  CDV_MessageBox box(nullptr, kStyle, nullptr, &context);
  box.ShowId(kDV_StringIdTraceContinueTitle, kDV_StringIdTraceContinueText);
  // The caller compares the answer with kDV_EndOK, which stands for Yes.
  return context.m_nAnswer;
}

uint8_t CDV_VrimAutotrace4Dialog::GetTracePaletteEnable(size_t index)
{
  const CDV_TraceOptions& options = Options();
  // An index past the end of the table reads as switched off, and the setter below ignores such an
  // index, so a palette control cannot reach outside it.
  return index < options.colourSelected.size() && options.colourSelected[index] ? 1 : 0;
}

void CDV_VrimAutotrace4Dialog::SetTracePaletteEnable(size_t index, uint8_t enable)
{
  CDV_TraceOptions& options = Options();
  if (index < options.colourSelected.size())
    options.colourSelected[index] = enable != 0;
}

// Call it on the window's thread: the palette control reads this list while drawing. A palette
// made on the worker waits in m_PreparedPalette for AdoptPreparation.
void CDV_VrimAutotrace4Dialog::SetTracePalette(const std::vector<uint32_t>& colours)
{
  m_TracePalette = colours;
  m_bHasPalette = true;
}

// Runs on either thread, directly from StartPreprocessing or through DoWork, so it must not touch
// controls. It hands the edited crop to the preparation, lets that build the picture, and marks
// what AdoptPreparation has to fetch.
void CDV_VrimAutotrace4Dialog::PrepareWorkingImage()
{
  CDV_VrimAutotrace4Prepare& prepare = *m_pPrepare;
  prepare.m_Crop = CDV_TraceCropRect{m_Edit.m_nCropLeft, m_Edit.m_nCropTop, m_Edit.m_nCropRight, m_Edit.m_nCropBottom};
  // The change is passed on and cleared on this side, so it is reported once.
  if (m_Edit.m_bCropChanged) {
    prepare.m_bCropChanged = 1;
    m_Edit.m_bCropChanged = 0;
  }
  if (prepare.m_Source.IsEmpty())
    return;
  // The preparation has a flag of its own; the window's is cleared by the callers after this
  // returns.
  if (m_bDirty)
    prepare.m_bDirty = 1;
  prepare.PrepareWorkingImage();
  m_pWorkingImage = &prepare.m_Working;
  // A resample may have rebuilt the crop rectangle at the new size: the window takes it over on
  // its own thread (AdoptPreparation); until then the trace reads it from the preparation.
  m_bPreparationPending = true;
  // Red goes into the lowest byte: an entry of 255, 128, 0 is stored as 0x0080FF, the order
  // SetFromRgbValue and RgbText use too.
  if (Options().traceMode == 1 && prepare.m_Working.GetPalette() != nullptr) {
    std::vector<uint32_t> colours;
    for (const CDV_PaletteEntry& entry : *prepare.m_Working.GetPalette())
      colours.push_back(uint32_t(entry.red) | (uint32_t(entry.green) << 8) | (uint32_t(entry.blue) << 16));
    // The palette control reads the shown palette on this window's thread: the new one waits
    // until the preparation is taken over there.
    m_PreparedPalette = std::move(colours);
    m_bPalettePrepared = true;
  }
}

// Returns without waiting for a choice, which arrives in OnImageFileChosen. The chooser is
// destroyed here only when it could not be shown; otherwise TakeChosenFile does it.
void CDV_VrimAutotrace4Dialog::OpenImageFile()
{
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags |= kDV_FileDialogFileTypes;
  params->m_strTitle.LoadString(kDV_StringIdTraceNoImage);
  params->m_FileTypes.BeginGroup("All Images");
  for (const char* pattern : {"*.bmp", "*.jpg", "*.png"})
    params->m_FileTypes.AddPattern(pattern);
  params->m_FileTypes.AddPattern(nullptr);
  for (const char* pattern : {"*.bmp", "*.jpg", "*.png"})
    params->m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
  params->m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
  auto* chooser = new CDV_FileOpenDialog();
  if (!chooser->Show(params, GetParentHandle(),
                     CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimAutotrace4Dialog::OnImageFileChosen)))
    chooser->Destroy();
}

void CDV_VrimAutotrace4Dialog::OnImageFileChosen(CDV_FileDialog* dialog)
{
  CDV_Path file;
  // Cancelling keeps the present picture and all its state.
  if (!TakeChosenFile(dialog, file))
    return;
  // A file has no object on the page, so the links to the earlier source are dropped. OnWorkDone
  // then places a cropped cut-out by 96 dots per inch instead of the object's resolution.
  m_bSourceIsBackground = 0;
  m_pTracedImageObject = nullptr;
  // The return value is not needed, because OnSourceLoaded sees a failure in m_bLoadFailed and
  // shows the message.
  LoadSourceImage(file, false);
  OnSourceLoaded();
  // The window is already on screen, so the trace that OnSourceLoaded marked as pending can start
  // at once.
  StartPendingTrace();
}

void CDV_VrimAutotrace4Dialog::ChooseSvgFile()
{
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags |= kDV_FileDialogFileTypes;
  params->m_FileTypes.AddFilterSpec("*.svg", false, 0, kDV_FileTypeAppend);
  params->m_FileTypes.AddAllFiles(kDV_FileTypeAppend);
  // The source's own extension stays in the proposed name: "photo.png" becomes "photo.png.svg".
  const std::string proposed = m_SourcePath.GetFileName() + ".svg";
  params->m_strDefaultName = proposed.c_str();
  auto* chooser = new CDV_FileSaveDialog();
  if (!chooser->Show(params, GetParentHandle(),
                     CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimAutotrace4Dialog::OnSvgFileChosen)))
    chooser->Destroy();
}

void CDV_VrimAutotrace4Dialog::OnSvgFileChosen(CDV_FileDialog* dialog)
{
  CDV_Path file;
  if (TakeChosenFile(dialog, file))
    StartSaveSvg(file);
}

// Stores the target first, because OnWorkDone reads it when the trace is finished and writes the
// file then. True means the trace has started, not that a file exists; false means no worker was
// started.
bool CDV_VrimAutotrace4Dialog::StartSaveSvg(const CDV_Path& target)
{
  m_SvgTarget = target;
  return StartTask(kVrimTraceTaskSaveSvg);
}

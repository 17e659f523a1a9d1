#include "library/CDV_VrimMyCanvasDialog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObjectCanvas.h"
#include "document/CDV_VrimObjectCopy.h"
#include "library/CDV_VrimMatsDatabase.h"
#include "projectfile/library/CDV_VrimFileEntryVrimCanvas.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
const int64_t kOkId = DV_FourCC("ok  ");
const int64_t kCancelId = DV_FourCC("not!");
const int64_t kRemoveId = DV_FourCC("bRem");
const int64_t kViewId = DV_FourCC("mViw");
const int64_t kSizeId = DV_FourCC("mSiz");
const int64_t kKeepRatioId = DV_FourCC("cRat");
const int64_t kMirrorHId = DV_FourCC("cMir");
const int64_t kMirrorVId = DV_FourCC("cMrv");
const int64_t kFillId = DV_FourCC("cCol");
const int64_t kFillColorId = DV_FourCC("bCol");
const int64_t kPaneId = DV_FourCC("vVew");
// The zoom buttons and their requests: fit the mat, fit the canvas, in, out.
const int64_t kZoomIds[4] = {DV_FourCC("bZmf"), DV_FourCC("bZms"), DV_FourCC("bZmi"), DV_FourCC("bZmo")};
const int64_t kZoomRequests[4] = {kVrimCanvasZoomFitMat, kVrimCanvasZoomFitCanvas, kVrimCanvasZoomIn,
                                  kVrimCanvasZoomOut};
// The custom size's item.
constexpr int kCustomSizeText = 1053;

std::string Decimals(double value, int decimals)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.*f", decimals, value);
  return text;
}

CDV_VrimFileEntryVrimCanvas* AsTemplate(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && entry->m_nKind == kDV_EntryVrimCanvas ? static_cast<CDV_VrimFileEntryVrimCanvas*>(entry)
                                                                     : nullptr;
}
}  // namespace

bool DeclareMyCanvasWindowLayout()
{
  return DeclareNativeControllerClass(kVrimCanvasWindowLayout, CDV_ControllerKind::Window) &&
         DeclareMyCollectionViewLayouts();
}

int64_t RunMyCanvasDialog(const SDV_CanvasWindowTarget& target, std::unique_ptr<CDV_VrimObjectCanvas>& canvas,
                          void* parent)
{
  CDV_VrimMyCanvasDialog window(target);
  const int64_t code = window.DoModal(GetAppInstance(), kVrimCanvasWindowLayout, parent, 2222, nullptr);
  if (code == kDV_EndOK)
    canvas = window.TakeCanvas();
  return code;
}

CDV_VrimMyCanvasDialog::CDV_VrimMyCanvasDialog(const SDV_CanvasWindowTarget& target)
    : m_Target(target), m_LibraryPane(target.canvases), m_TabBar(this), m_Preview(this)
{
  m_Preview.AttachScrollView(&m_PreviewScroll);
  if (m_Target.current != nullptr) {
    m_Settings.CopyFrom(m_Target.current->GetCanvasSettings());
    m_Settings.m_bKeepRatio = m_Target.current->GetCanvasSettings().m_bKeepRatio;
  }
  m_LibraryPane.ChosenHandler() = [this](CDV_VrimFileEntry* entry) { OnEntryChosen(entry); };
}

CDV_VrimMyCanvasDialog::~CDV_VrimMyCanvasDialog()
{
  m_Preview.SetCanvas(nullptr, false);
}

bool CDV_VrimMyCanvasDialog::AttachControls()
{
  AttachControl(kVrimLibraryTabsId, &m_TabBar);
  AttachControl(kViewId, &m_comboView);
  AttachControl(kSizeId, &m_comboSize);
  AttachControl(DV_FourCC("eOrx"), &m_editX);
  AttachControl(DV_FourCC("eOry"), &m_editY);
  AttachControl(DV_FourCC("eSzW"), &m_editW);
  AttachControl(DV_FourCC("eSzH"), &m_editH);
  AttachControl(DV_FourCC("eRot"), &m_editAngle);
  AttachControl(kKeepRatioId, &m_checkKeepProportions);
  AttachControl(kMirrorHId, &m_checkMirrorH);
  AttachControl(kMirrorVId, &m_checkMirrorV);
  AttachControl(kFillId, &m_checkUseFillColor);
  AttachControl(kFillColorId, &m_buttonFillColor);
  AttachControl(DV_FourCC("sNam"), &m_staticName);
  AttachControl(DV_FourCC("uPrv"), &m_Preview);
  AttachControl(DV_FourCC("vPrv"), &m_PreviewScroll);
  // With both views made, the scroll view holds the preview as its document.
  m_PreviewScroll.SetContent(&m_Preview);
  for (int i = 0; i < 4; ++i)
    AttachControl(kZoomIds[i], &m_buttonZoom[i]);
  AttachControl(kRemoveId, &m_buttonRemove);
  AttachControl(kOkId, &m_buttonOk);
  AttachControl(kCancelId, &m_buttonCancel);
  return true;
}

bool CDV_VrimMyCanvasDialog::OnInitDialog()
{
  AttachControls();
  DV_RECT client;
  GetClientRect(client);
  m_InitialClient = client;
  const int64_t width = client.right - client.left;
  const DV_RECT paneRect{0, kVrimCanvasPaneTop, width, kVrimCanvasPaneTop + kVrimCanvasPaneHeight};
  m_LibraryPane.CreateChildFromNib(GetAppInstance(), m_LibraryPane.GetLayoutName(), kPaneId, &paneRect, this, 2225,
                                   true);
  OnSize(width, client.bottom - client.top);
  m_Preview.OnInit();
  DataToControls();
  // The whole mat in view.
  FitPreview();
  return true;
}

const char* CDV_VrimMyCanvasDialog::GetPaneTitle(int64_t index) const
{
  return index == 0 ? "My Canvases" : "";
}

bool CDV_VrimMyCanvasDialog::SelectPane(int64_t index)
{
  if (index != 0)
    return false;
  m_TabBar.Redraw();
  return true;
}

void CDV_VrimMyCanvasDialog::FitPreview()
{
  // Before the window is laid out the preview has no size to fit the mat into; it is fitted
  // once it has (and again at each new size until another zoom is chosen).
  DV_RECT visible;
  m_PreviewScroll.GetVisibleRect(visible);
  if (visible.right - visible.left <= 0 || visible.bottom - visible.top <= 0)
    return;
  m_Preview.OnViewResized();
}

int64_t CDV_VrimMyCanvasDialog::OnSize(int64_t width, int64_t height)
{
  FitPreview();
  if (m_LibraryPane.GetPeer() == nullptr)
    return 0;
  const int64_t growth = std::max<int64_t>(0, height - (m_InitialClient.bottom - m_InitialClient.top));
  m_LibraryPane.SetTop(kVrimCanvasPaneTop);
  m_LibraryPane.SetSize(width, kVrimCanvasPaneHeight + growth);
  m_LibraryPane.OnSize(width, kVrimCanvasPaneHeight + growth);
  return 0;
}

void CDV_VrimMyCanvasDialog::SetUnits(int64_t documentUnit)
{
  static const double kFactors[3] = {1.0, 25.4, 2.54};
  static const int64_t kFieldUnits[3] = {kDV_MeasureInches, kDV_MeasureMillimetres, kDV_MeasureCentimetres};
  int64_t unit = kDV_MeasureInches;
  if (documentUnit >= 0 && documentUnit <= 2) {
    m_dUnitFactor = kFactors[documentUnit];
    unit = kFieldUnits[documentUnit];
  }
  for (CDV_ControlEditBoxMeasure* field : {&m_editX, &m_editY, &m_editW, &m_editH})
    field->SetUnit(unit, false);
}

void CDV_VrimMyCanvasDialog::ShowLengths()
{
  m_editX.SetText(Decimals(m_Settings.m_dX * m_dUnitFactor, 3).c_str(), false);
  m_editY.SetText(Decimals(m_Settings.m_dY * m_dUnitFactor, 3).c_str(), false);
  m_editW.SetText(Decimals(m_Settings.m_dWidth * m_dUnitFactor, 3).c_str(), false);
  m_editH.SetText(Decimals(m_Settings.m_dHeight * m_dUnitFactor, 3).c_str(), false);
}

void CDV_VrimMyCanvasDialog::DataToControls()
{
  if (m_Target.document != nullptr)
    SetUnits(m_Target.document->m_nMatUnits);
  ShowLengths();
  m_editAngle.SetText(Decimals(m_Settings.m_dAngle, 2).c_str(), false);
  m_checkKeepProportions.SetCheck(m_Settings.m_bKeepRatio);
  m_checkMirrorH.SetCheck(m_Settings.m_bFlipHorizontal);
  m_checkMirrorV.SetCheck(m_Settings.m_bFlipVertical);
  m_checkUseFillColor.SetCheck(m_Settings.m_bUseFillColor);
  m_buttonFillColor.SetColor(m_Settings.m_FillColor);
  // The page's canvas is what the preview shows until a template is chosen.
  if (m_Target.current != nullptr && !m_pCanvas) {
    // A whole copy: outlines, fills and names.
    CDV_VrimObject* copy = const_cast<CDV_VrimObjectCanvas*>(m_Target.current)->Clone(kVrimCloneGeometry, 0xFFFF);
    m_pCanvas.reset(dynamic_cast<CDV_VrimObjectCanvas*>(copy));
    if (!m_pCanvas)
      delete copy;
    if (m_pCanvas)
      m_staticName.SetText(m_pCanvas->m_strName.GetBuffer() != nullptr ? m_pCanvas->m_strName.GetBuffer() : "", false);
  }
  EnableSettings(m_pCanvas != nullptr);
  m_Preview.SetCanvas(m_pCanvas.get(), true);
}

void CDV_VrimMyCanvasDialog::EnableSettings(bool enable)
{
  for (CDV_Control* control :
       std::initializer_list<CDV_Control*>{&m_comboView, &m_comboSize, &m_editX, &m_editY, &m_editW, &m_editH,
                                           &m_editAngle, &m_checkKeepProportions, &m_checkMirrorH, &m_checkMirrorV,
                                           &m_checkUseFillColor, &m_buttonFillColor})
    control->Enable(enable);
}

bool CDV_VrimMyCanvasDialog::ReadField(CDV_ControlEditBox& field, double& value) const
{
  CDV_String text;
  field.GetTextString(text);
  const char* s = text.GetBuffer();
  if (s == nullptr || *s == '\0')
    return false;
  char* end = nullptr;
  const double v = std::strtod(s, &end);
  if (end == s || !std::isfinite(v))
    return false;
  value = v;
  return true;
}

bool CDV_VrimMyCanvasDialog::ControlsToData()
{
  double value = 0.0;
  if (ReadField(m_editX, value))
    m_Settings.SetX(value / m_dUnitFactor);
  if (ReadField(m_editY, value))
    m_Settings.SetY(value / m_dUnitFactor);
  if (ReadField(m_editW, value) && !m_Settings.SetWidth(value / m_dUnitFactor))
    return false;
  if (ReadField(m_editH, value) && !m_Settings.SetHeight(value / m_dUnitFactor))
    return false;
  if (ReadField(m_editAngle, value))
    m_Settings.SetAngle(value);
  m_Settings.SetFlipHorizontal(m_checkMirrorH.GetCheck() == 1);
  m_Settings.SetFlipVertical(m_checkMirrorV.GetCheck() == 1);
  m_Settings.SetUseFillColor(m_checkUseFillColor.GetCheck() == 1);
  return true;
}

void CDV_VrimMyCanvasDialog::ApplyToPreview()
{
  if (m_pCanvas)
    m_pCanvas->ApplyCanvasSettings(m_Settings);
  m_Preview.SetCanvas(m_pCanvas.get(), true);
}

void CDV_VrimMyCanvasDialog::FillSizes()
{
  CDV_VrimFileEntryVrimCanvas* entry = AsTemplate(m_pShownEntry);
  m_comboSize.ResetContent();
  m_comboSize.AddStringId(kCustomSizeText);
  int64_t chosen = 0;
  if (entry != nullptr && m_Target.mats != nullptr && m_Target.mats->m_pDatabase != nullptr)
    LookupCanvasSizes(m_Target.mats, entry, m_Settings.m_strViewName);
  if (entry != nullptr) {
    for (size_t i = 0; i < entry->m_Sizes.size(); ++i) {
      const CDV_String& name = entry->m_Sizes[i]->m_strName;
      m_comboSize.AddString(name.GetBuffer() != nullptr ? name.GetBuffer() : "");
      if (chosen == 0 && name.IsEqual(m_Settings.m_strSizeName, 1))
        chosen = static_cast<int64_t>(i) + 1;
    }
  }
  m_comboSize.SetCurSel(chosen);
}

bool CDV_VrimMyCanvasDialog::ApplyChosenSize()
{
  CDV_VrimFileEntryVrimCanvas* entry = AsTemplate(m_pShownEntry);
  const int64_t index = m_comboSize.GetCurSel();
  if (entry == nullptr || index <= 0 || static_cast<size_t>(index) > entry->m_Sizes.size())
    return false;
  const CDV_VrimFileEntryCanvasSize& size = *entry->m_Sizes[static_cast<size_t>(index - 1)];
  m_Settings.m_strSizeName.Assign(size.m_strName.GetBuffer());
  m_Settings.SetSize(size.m_dWidth, size.m_dHeight);
  return true;
}

void CDV_VrimMyCanvasDialog::BuildCanvas(bool applySize)
{
  m_Preview.SetCanvas(nullptr, false);
  m_pCanvas.reset();
  CDV_VrimFileEntryVrimCanvas* entry = AsTemplate(m_pShownEntry);
  if (entry == nullptr)
    return;
  const int64_t viewIndex = std::max<int64_t>(0, m_comboView.GetCurSel());
  const CDV_String* view = entry->GetItem(viewIndex);
  if (view == nullptr)
    return;
  m_Settings.m_strViewName.Assign(view->GetBuffer());
  CDV_VrimObject* shape = entry->LoadItemObject(entry->m_Items[static_cast<size_t>(viewIndex)]->m_nItem);
  if (shape == nullptr)
    return;
  if (applySize)
    m_Settings.SetSize(shape->GetWidth(), shape->GetHeight());
  m_pCanvas = std::make_unique<CDV_VrimObjectCanvas>();
  m_pCanvas->AddChild(shape);
  m_pCanvas->ApplyCanvasSettings(m_Settings);
  m_pCanvas->SetTemplatePath(entry->m_Path);
  m_pCanvas->SetName(entry->m_strTitle.GetBuffer() != nullptr ? entry->m_strTitle.GetBuffer() : "");
}

void CDV_VrimMyCanvasDialog::ShowCanvasEntry(CDV_VrimFileEntry* entry, bool applySize)
{
  CDV_VrimFileEntryVrimCanvas* canvas = AsTemplate(entry);
  EnableSettings(canvas != nullptr);
  m_pShownEntry = entry;
  m_comboView.ResetContent();
  if (canvas == nullptr) {
    m_Preview.SetCanvas(nullptr, false);
    m_pCanvas.reset();
    m_staticName.SetText("", false);
    FillSizes();
    m_Preview.SetCanvas(nullptr, true);
    return;
  }
  int64_t chosenView = 0;
  for (size_t i = 0; i < canvas->m_Items.size(); ++i) {
    const CDV_String& name = canvas->m_Items[i]->m_strName;
    m_comboView.AddString(name.GetBuffer() != nullptr ? name.GetBuffer() : "");
    if (chosenView == 0 && name.IsEqual(m_Settings.m_strViewName, 1))
      chosenView = static_cast<int64_t>(i);
  }
  m_comboView.SetCurSel(chosenView);
  if (const CDV_String* view = canvas->GetItem(chosenView))
    m_Settings.m_strViewName.Assign(view->GetBuffer());
  FillSizes();
  BuildCanvas(applySize);
  m_checkMirrorH.SetCheck(false);
  m_checkMirrorV.SetCheck(false);
  ShowLengths();
  m_staticName.SetText(canvas->m_strTitle.GetBuffer() != nullptr ? canvas->m_strTitle.GetBuffer() : "", false);
  FitPreview();
  m_Preview.SetCanvas(m_pCanvas.get(), true);
}

void CDV_VrimMyCanvasDialog::OnEntryChosen(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return;
  m_Settings.SetX(0.0);
  m_Settings.SetY(0.0);
  ShowCanvasEntry(entry, true);
}

void CDV_VrimMyCanvasDialog::RemoveCanvas()
{
  ShowCanvasEntry(nullptr, true);
}

std::unique_ptr<CDV_VrimObjectCanvas> CDV_VrimMyCanvasDialog::TakeCanvas()
{
  m_Preview.SetCanvas(nullptr, false);
  return std::move(m_pCanvas);
}

void CDV_VrimMyCanvasDialog::OnPreviewDrag(int64_t x, int64_t y, uint64_t flags, double dx, double dy)
{
  (void)x;
  (void)y;
  (void)flags;
  m_Settings.SetX(m_Settings.m_dX + dx);
  m_Settings.SetY(m_Settings.m_dY + dy);
  m_editX.SetText(Decimals(m_Settings.m_dX * m_dUnitFactor, 3).c_str(), false);
  m_editY.SetText(Decimals(m_Settings.m_dY * m_dUnitFactor, 3).c_str(), false);
  ApplyToPreview();
}

int64_t CDV_VrimMyCanvasDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  for (CDV_ControlEditBox* field : std::initializer_list<CDV_ControlEditBox*>{&m_editX, &m_editY, &m_editW, &m_editH,
                                                                              &m_editAngle}) {
    if (edited == nullptr || field->GetNativePeer() != edited)
      continue;
    const double oldWidth = m_Settings.m_dWidth, oldHeight = m_Settings.m_dHeight;
    if (!ControlsToData()) {
      // A refused size shows the stored one again.
      ShowLengths();
      return 1;
    }
    if (field == &m_editW || field == &m_editH) {
      if (oldWidth != m_Settings.m_dWidth || oldHeight != m_Settings.m_dHeight)
        m_comboSize.SetCurSel(0);
      ShowLengths();
    }
    ApplyToPreview();
    return 1;
  }
  return 0;
}

void CDV_VrimMyCanvasDialog::OnEnd(int64_t code)
{
  if (m_bEnded)
    return;
  m_bEnded = true;
  EndDialog(code);
}

bool CDV_VrimMyCanvasDialog::OnClose()
{
  OnEnd(kDV_EndCancel);
  return true;
}

int64_t CDV_VrimMyCanvasDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  for (int i = 0; i < 4; ++i) {
    if (id == kZoomIds[i]) {
      m_Preview.Zoom(kZoomRequests[i], 0.1);
      return 1;
    }
  }
  if (id == kViewId) {
    if (m_pShownEntry != nullptr) {
      // The view's own sizes, the one of the settings' name chosen and taken.
      BuildCanvas(false);
      FillSizes();
      ApplyChosenSize();
      ShowLengths();
      ApplyToPreview();
    }
    return 1;
  }
  if (id == kSizeId) {
    if (ApplyChosenSize()) {
      ShowLengths();
      ApplyToPreview();
    }
    return 1;
  }
  if (id == kKeepRatioId) {
    m_Settings.SetKeepRatio(m_checkKeepProportions.GetCheck() == 1);
    ApplyToPreview();
    return 1;
  }
  if (id == kMirrorHId || id == kMirrorVId || id == kFillId) {
    ControlsToData();
    ApplyToPreview();
    return 1;
  }
  if (id == kFillColorId) {
    // The colour the button shows (its chooser has run) fills the canvas.
    m_Settings.SetFillColor(m_buttonFillColor.GetColor());
    ApplyToPreview();
    return 1;
  }
  if (id == kRemoveId) {
    RemoveCanvas();
    return 1;
  }
  if (id == kCancelId) {
    OnEnd(kDV_EndCancel);
    return 1;
  }
  if (id == kOkId) {
    if (ControlsToData()) {
      if (m_pCanvas)
        m_pCanvas->ApplyCanvasSettings(m_Settings);
      OnEnd(kDV_EndOK);
    }
    return 1;
  }
  return 0;
}

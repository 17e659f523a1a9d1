/*
 * Runs a two-page dialog that turns a scan into a straightened image object with registration
 * marks on the current page. Page 0 collects the sheet's corners and size, page 1 the optional
 * custom marks, and OnFinish moves from one to the other and ends the dialog. m_nPage decides
 * which handle array LoadPicture resets, and m_Picture holds the picture last loaded, so the page
 * has to be set before a load. Sizes are kept in inches and scaled by m_dUnitFactor for the
 * fields. The pixel work and the mark geometry are left to free functions of the rectify module.
 */
#include "printcut/scan/CDV_VrimScanCutDialog.h"

#include <algorithm>
#include <memory>

#include "cutjob/devicedialogs/CDV_VrimDeviceControllerDialogs.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_FileDialog.h"
#include "printcut/scan/CDV_VrimScanCutRectify.h"

namespace {

// AttachControls binds the controls by these tags and OnCommand compares the incoming id with the
// same constants, so both must keep using one value.
constexpr int64_t kTagScanCutLoad = DV_FourCC("bLod");
constexpr int64_t kTagScanCutName = DV_FourCC("sNam");
constexpr int64_t kTagScanCutShift = DV_FourCC("sShf");
constexpr int64_t kTagScanCutPrevious = DV_FourCC("bPrv");
constexpr int64_t kTagScanCutZoomIn = DV_FourCC("bZmi");
constexpr int64_t kTagScanCutZoomOut = DV_FourCC("bZmo");
constexpr int64_t kTagScanCutZoomFit = DV_FourCC("bZmf");
constexpr int64_t kTagScanCutSizeGroup = DV_FourCC("xSiz");
constexpr int64_t kTagScanCutSizes = DV_FourCC("mSiz");
constexpr int64_t kTagScanCutWidth = DV_FourCC("eMtw");
constexpr int64_t kTagScanCutHeight = DV_FourCC("eMth");
constexpr int64_t kTagScanCutMarks = DV_FourCC("cMrk");
constexpr int64_t kTagScanCutHelp = DV_FourCC("uHlp");
constexpr int64_t kTagScanCutPreview = DV_FourCC("uStv");
constexpr int64_t kTagScanCutMagnifier = DV_FourCC("uZom");
constexpr int64_t kTagScanCutScroll = DV_FourCC("uSts");
constexpr int kStringScanCutNext = 1050;
constexpr int kStringScanCutCustom = 1053;
constexpr int kStringScanCutFinish = 10026;
constexpr int kStringScanCutFailed = 3235;
// The title of the open panel for a scan or a photo.
constexpr int kStringScanChoose = 2172;
// Index of the custom entry: InitControls adds five fixed sizes first, at 0 to 4, and
// GetScanCutSheetSize refuses 5. Adding a fixed size means changing the list, the size table and
// this number together.
constexpr int kScanCutCustomEntry = 5;
// Rectify renders at this resolution and OnFinish divides the custom marks by it. The two uses
// must agree, or the marks land at the wrong scale.
constexpr double kScanCutDpi = 72.0;

}  // namespace

// When no temporary folder can be had, m_strOutput stays empty and a later Rectify fails for want
// of an output path. The preview is given m_corners itself, the array that Rectify later reads.
CDV_VrimScanCutDialog::CDV_VrimScanCutDialog(CDV_VrimScanCutHost* host, CDV_VrimDocument* document)
    : m_pHost(host), m_pDocument(document)
{
  GetScanCutOutputPath(m_strOutput);
  m_controlPreview.AttachScrollView(&m_controlPreviewScrollView);
  m_controlPreview.SetMagnifier(&m_controlZoomPreview);
  m_controlPreview.SetHandles(m_corners, 0);
}

CDV_VrimScanCutDialog::~CDV_VrimScanCutDialog() = default;

CDV_VrimPage* CDV_VrimScanCutDialog::GetCurrentPage() const
{
  return m_pDocument != nullptr ? m_pDocument->GetCurrentPage() : nullptr;
}

bool CDV_VrimScanCutDialog::AttachControls()
{
  AttachControl(kTagScanCutLoad, &m_buttonLoad);
  AttachControl(kTagScanCutName, &m_staticName);
  AttachControl(kTagScanCutShift, &m_staticShiftKey);
  AttachControl(kDV_EndCancel, &m_buttonCancel);
  AttachControl(kTagScanCutPrevious, &m_buttonPrevious);
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kTagScanCutZoomIn, &m_buttonZoomIn);
  AttachControl(kTagScanCutZoomOut, &m_buttonZoomOut);
  AttachControl(kTagScanCutZoomFit, &m_buttonZoomFit);
  AttachControl(kTagScanCutSizeGroup, &m_groupSize);
  AttachControl(kTagScanCutSizes, &m_comboActualSize);
  AttachControl(kTagScanCutWidth, &m_editMatWidth);
  AttachControl(kTagScanCutHeight, &m_editMatHeight);
  AttachControl(kTagScanCutMarks, &m_checkCustomMarks);
  AttachControl(kTagScanCutHelp, &m_controlHelp);
  AttachControl(kTagScanCutScroll, &m_controlPreviewScrollView);
  AttachControl(kTagScanCutPreview, &m_controlPreview);
  AttachControl(kTagScanCutMagnifier, &m_controlZoomPreview);
  // The preview's view becomes the scroll view's document view.
  m_controlPreview.AttachScrollView(&m_controlPreviewScrollView);
  return true;
}

bool CDV_VrimScanCutDialog::InitControls()
{
  m_staticName.SetText("", false);
  // The order must match the rows of GetScanCutSheetSize, because SelectSheetSize passes the list
  // index straight to it.
  for (const char* name : {"8.5\" x 11\"", "12\" x 12\"", "12\" x 24\"", "A3", "A4"})
    m_comboActualSize.AddString(name);
  m_comboActualSize.AddStringId(kStringScanCutCustom);
  return true;
}

void CDV_VrimScanCutDialog::DataToControls()
{
  // The factor is display units per inch: 11 inches shows as 279.400 in millimetres. A unit that
  // is none of the three leaves the factor as it was, 1.0 at the start.
  const int32_t units = m_pDocument != nullptr ? m_pDocument->m_nMatUnits : kVrimUnitsInches;
  if (units == kVrimUnitsInches)
    m_dUnitFactor = 1.0;
  else if (units == kVrimUnitsMillimetres)
    m_dUnitFactor = 25.4;
  else if (units == kVrimUnitsCentimetres)
    m_dUnitFactor = 2.54;
  m_comboActualSize.SetCurSel(kScanCutCustomEntry);
  SetCustomMarks(true);
  double w = m_dWidth, h = m_dHeight;
  if (m_pDocument != nullptr)
    m_pDocument->GetOrientedMatSize(&w, &h);
  m_dWidth = w;
  m_dHeight = h;
  ShowSizeFields(w, h);
  EnableSizeFields(true);
  // m_strImagePath is empty until a scan has loaded, so the first call clears the preview and
  // disables the finish button.
  ShowPage(0);
}

// Takes inches. The texts are also kept in m_strWidth and m_strHeight, which ControlsToData parses
// when a field yields no number.
void CDV_VrimScanCutDialog::ShowSizeFields(double width, double height)
{
  m_strWidth = FormatScanCutSize(width, m_dUnitFactor);
  m_strHeight = FormatScanCutSize(height, m_dUnitFactor);
  m_editMatWidth.SetText(m_strWidth.c_str(), true);
  m_editMatHeight.SetText(m_strHeight.c_str(), true);
}

void CDV_VrimScanCutDialog::EnableSizeFields(bool enable)
{
  m_bSizeFieldsEnabled = enable;
  m_editMatWidth.Enable(enable);
  m_editMatHeight.Enable(enable);
}

// Both values are checked before either is stored, so a refused pair leaves m_dWidth and m_dHeight
// unchanged. A value that neither the field nor the kept text supplies keeps its former size. With
// millimetres, 215.9 in the width field becomes 215.9 / 25.4 = 8.5 inches.
bool CDV_VrimScanCutDialog::ControlsToData()
{
  double width = 0.0, height = 0.0;
  const bool hasWidth = m_editMatWidth.GetDouble(width) || ParseDoubleText(m_strWidth.c_str(), width);
  const bool hasHeight = m_editMatHeight.GetDouble(height) || ParseDoubleText(m_strHeight.c_str(), height);
  if ((hasWidth && width <= 0.0) || (hasHeight && height <= 0.0))
    return false;
  if (hasWidth)
    m_dWidth = width / m_dUnitFactor;
  if (hasHeight)
    m_dHeight = height / m_dUnitFactor;
  return m_dWidth > 0.0 && m_dHeight > 0.0;
}

bool CDV_VrimScanCutDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  // OnSize measures growth against this rectangle, so it is taken once here, before the rules are
  // recorded.
  GetClientRect(m_rcWindow);
  DestroyLayoutItems(m_vLayout);
  // The four numbers are 0 or 1 and say whether a control takes part in the window's growth: moved
  // across, moved down, widened, heightened. If the window becomes 100 wider, a control with moveX
  // 1 shifts right by 100.
  struct Rule
  {
    CDV_Control* control;
    int moveX, moveY, growX, growY;
  };
  const Rule rules[] = {
      {&m_buttonLoad, 0, 1, 0, 0},        {&m_staticName, 0, 1, 0, 0},
      {&m_buttonOk, 1, 1, 0, 0},          {&m_buttonPrevious, 1, 1, 0, 0},
      {&m_buttonCancel, 1, 1, 0, 0},      {&m_buttonZoomIn, 1, 0, 0, 0},
      {&m_buttonZoomOut, 1, 0, 0, 0},     {&m_buttonZoomFit, 1, 0, 0, 0},
      {&m_controlZoomPreview, 1, 0, 0, 0}, {&m_groupSize, 1, 0, 0, 0},
      {&m_staticShiftKey, 1, 0, 0, 0},    {&m_checkCustomMarks, 1, 0, 0, 0},
      // The preview's scroll view: the preview itself is its document.
      {&m_controlPreviewScrollView, 0, 0, 1, 1},
  };
  for (const Rule& rule : rules)
    AddLayoutItem(m_vLayout, rule.control, rule.moveX, rule.moveY, rule.growX, rule.growY);
  // Comes last because it selects an entry in the list that InitControls filled and writes to
  // controls that AttachControls bound.
  DataToControls();
  return true;
}

int64_t CDV_VrimScanCutDialog::OnSize(int64_t width, int64_t height)
{
  // A window smaller than at the start keeps the controls where they started.
  ArrangeLayoutItems(m_vLayout, std::max<int64_t>(0, width - m_rcWindow.Width()),
                     std::max<int64_t>(0, height - m_rcWindow.Height()));
  return 0;
}

// The values stay in display units here, so no factor is applied: a typed 8.5 becomes 8.500. The
// kept texts are renewed along with the fields so that the fallback in ControlsToData matches what
// is shown. A field that does not parse is left as typed.
int64_t CDV_VrimScanCutDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl*)
{
  // The fields show what they parsed with three decimals.
  double value = 0.0;
  if (m_editMatWidth.GetDouble(value))
  {
    m_strWidth = FormatCLocale("%.3f", value);
    m_editMatWidth.SetText(m_strWidth.c_str(), true);
  }
  if (m_editMatHeight.GetDouble(value))
  {
    m_strHeight = FormatCLocale("%.3f", value);
    m_editMatHeight.SetText(m_strHeight.c_str(), true);
  }
  return 1;
}

void CDV_VrimScanCutDialog::SetCustomMarks(bool on)
{
  m_bCustomMarks = on;
  m_checkCustomMarks.SetCheck(on);
  UpdateFinishTitle();
}

// Depends on both the page and the tick, so SetCustomMarks and ShowPage each call it after
// changing theirs. The "next" title appears exactly when OnFinish would go on to page 1 instead of
// ending.
void CDV_VrimScanCutDialog::UpdateFinishTitle()
{
  m_buttonOk.SetTextFromStringId(m_nPage == 0 && m_bCustomMarks ? kStringScanCutNext : kStringScanCutFinish);
}

// Writes just the fields; m_dWidth and m_dHeight follow when ControlsToData reads them back. An
// index outside the table, such as the custom entry, keeps the present texts and unlocks the
// fields.
void CDV_VrimScanCutDialog::SelectSheetSize(int index)
{
  double width = 0.0, height = 0.0;
  if (!GetScanCutSheetSize(index, width, height))
  {
    EnableSizeFields(true);
    return;
  }
  ShowSizeFields(width, height);
  EnableSizeFields(false);
}

void CDV_VrimScanCutDialog::ShowPage(int page)
{
  // Set before the LoadPicture calls below, which choose the handle array by it. Numbers outside 0
  // to 1 are clamped, so 5 becomes 1.
  m_nPage = page < 0 ? 0 : (page > 1 ? 1 : page);
  CDV_Path hint;
  CDV_Path folder;
  folder.SetPath(GetResourceFolderPath() + "/Hints/hpgl/ScanCut");
  ResolveLocalizedHtmlFile(m_nPage == 0 ? "intro" : "marks", folder, hint);
  ShowHintFileIn(m_controlHelp, hint);
  m_buttonPrevious.Enable(m_nPage == 1);
  if (m_nPage == 0)
  {
    // Returning from page 1 reads the scan again, because m_Picture then holds the straightened
    // picture and Rectify needs the scan. The reload also puts the corner handles back to their
    // default places.
    m_buttonOk.Enable(LoadPicture(m_strImagePath));
    EnableSizeFields(true);
  }
  else
  {
    LoadPicture(m_strOutput);
    EnableSizeFields(false);
  }
  UpdateFinishTitle();
}

bool CDV_VrimScanCutDialog::ReadPictureFile(const std::string& path, CDV_Image& image)
{
  CDV_Path file;
  file.SetPath(path);
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  // The importer is held by the unique_ptr and deleted on return. The picture is asked for at 32
  // bits, one of the two depths CDV_VrimScanCutRectify accepts.
  std::unique_ptr<CDV_FileImporter> loader(
      registration ? registration->FindImporterForFile(file, CDV_ImportMode::Mode1, CDV_ImporterInstance::Fresh)
                   : nullptr);
  return loader && loader->LoadFile(file) && loader->CopyToImage(&image, nullptr, 32);
}

bool CDV_VrimScanCutDialog::LoadPicture(const std::string& path)
{
  CDV_Path file;
  file.SetPath(path);
  if (path.empty() || !file.FileExists())
  {
    m_controlPreview.SetPicture(nullptr);
    return false;
  }
  // Decoding goes into a local image, so a file that exists but cannot be read leaves m_Picture,
  // the handles and the preview as they were.
  CDV_Image picture;
  if (!ReadPictureFile(path, picture))
    return false;
  if (!m_Picture.CopyFrom(picture))
    return false;
  // The default handles are computed from the new picture's size and passed on before the picture
  // itself, so the old positions are not paired with it.
  double(*handles)[2] = m_nPage == 0 ? m_corners : m_marks;
  GetScanCutDefaultHandles(m_Picture.GetWidth(), m_Picture.GetHeight(), handles);
  m_controlPreview.SetHandles(handles, m_nPage);
  m_controlPreview.SetPicture(&m_Picture);
  m_controlPreview.Zoom(CDV_VrimControlScanCutPreview::kZoomFit, true);
  return true;
}

bool CDV_VrimScanCutDialog::Rectify()
{
  CDV_Path scan;
  scan.SetPath(m_strImagePath);
  // A missing scan or an invalid size returns without a message; the host's message is kept for a
  // failed rectification.
  if (m_strImagePath.empty() || !scan.FileExists() || !ControlsToData())
    return false;
  CDV_VrimScanCutRectifyParams params;
  for (int i = 0; i < 4; ++i)
  {
    params.m_corners[i][0] = m_corners[i][0];
    params.m_corners[i][1] = m_corners[i][1];
  }
  params.m_dWidth = m_dWidth;
  params.m_dHeight = m_dHeight;
  params.m_dDpi = kScanCutDpi;
  // The params object owns this path and deletes it in its destructor, so it has to come from new.
  params.m_pOutputPath = new CDV_Path;
  params.m_pOutputPath->SetPath(m_strOutput);
  if (CDV_VrimScanCutRectify(m_Picture, params))
    return true;
  if (m_pHost != nullptr)
    m_pHost->ShowMessage(kStringScanCutFailed);
  return false;
}

// On page 0 the scan is straightened first; with custom marks the call stops at page 1 and the
// next press carries on below. Without them the same press places the image. Failures return with
// the dialog still open.
void CDV_VrimScanCutDialog::OnFinish()
{
  if (m_nPage == 0)
  {
    if (!Rectify())
      return;
    if (m_bCustomMarks)
    {
      ShowPage(1);
      return;
    }
  }
  // A press on page 1 has not gone through Rectify, so the size is read here as well.
  if (!ControlsToData())
    return;
  auto* image = new CDV_VrimObjectImage;
  CDV_Path picture;
  picture.SetPath(m_strOutput);
  // Until AddObjectToPage is called the image belongs to this method, hence the delete. The host
  // check here also covers the host calls that follow.
  if (!image->LoadFromFile(picture, nullptr) || m_pHost == nullptr)
  {
    delete image;
    return;
  }
  // The page takes the image over (a refused one is deleted).
  if (!m_pHost->AddObjectToPage(image, 0))
    return;
  m_pHost->RedrawMat(1);
  m_pHost->RefreshPanels();
  CDV_VrimPage* page = GetCurrentPage();
  if (page != nullptr)
  {
    double marks[4][2] = {}, bounds[4] = {};
    // The tick is read now, so clearing it on page 1 gives the sheet's corners instead of the
    // placed points. Rows come back as top-left, top-right, bottom-left, bottom-right, the order
    // in which the assignments below use them.
    ComputeScanCutPageMarks(m_bCustomMarks, m_marks, kScanCutDpi, m_dWidth, m_dHeight, marks, bounds);
    page->SetRegMarkType(2);
    page->m_ptRegTL = {marks[0][0], marks[0][1]};
    page->m_ptRegTR = {marks[1][0], marks[1][1]};
    page->m_ptRegBL = {marks[2][0], marks[2][1]};
    page->m_ptRegBR = {marks[3][0], marks[3][1]};
    page->SetRegMarkRect(bounds[0], bounds[1], bounds[2], bounds[3]);
  }
  EndDialog(kDV_EndOK);
  // The host hears of the end last, and no member is used after this call.
  if (m_pHost != nullptr)
    m_pHost->OnDialogEnded(this, kDV_EndOK);
}

bool ShowScanPictureOpenPanel(void* parent, TDV_EventHandler<CDV_FileDialog*>* handler)
{
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags |= kDV_FileDialogFileTypes | kDV_FileDialogTitle;
  params->m_strTitle.LoadString(kStringScanChoose);
  static const char* const kPatterns[] = {"*.bmp", "*.gif", "*.jpg", "*.png"};
  params->m_FileTypes.BeginGroup("All Images");
  for (const char* pattern : kPatterns)
    params->m_FileTypes.AddPattern(pattern);
  params->m_FileTypes.AddPattern(nullptr);
  // The same patterns are walked twice: first as one group, then as separate filters.
  for (const char* pattern : kPatterns)
    params->m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
  auto* chooser = new CDV_FileOpenDialog();
  if (chooser->Show(params, parent, handler))
    return true;
  // A panel that did not show gives no answer, so it is destroyed here; one that did show is
  // destroyed by TakeChosenScanPicture.
  chooser->Destroy();
  return false;
}

CDV_Path TakeChosenScanPicture(CDV_FileDialog* panel)
{
  CDV_FileDialogResult* result = panel != nullptr ? panel->GetResult() : nullptr;
  const bool chosen = result != nullptr && result->m_bAccepted && !result->m_FirstPath.IsEmpty();
  // The path is copied before Destroy because the result is reached through the panel. A null
  // panel or a cancelled one gives an empty path.
  const CDV_Path file = chosen ? result->m_FirstPath : CDV_Path();
  if (panel != nullptr)
    panel->Destroy();
  return file;
}

void CDV_VrimScanCutDialog::ChooseScan()
{
  ShowScanPictureOpenPanel(GetParentHandle(), CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimScanCutDialog::OnScanChosen));
}

void CDV_VrimScanCutDialog::OnScanChosen(CDV_FileDialog* panel)
{
  const CDV_Path file = TakeChosenScanPicture(panel);
  if (!file.IsEmpty())
    LoadScan(file.GetPathString());
}

bool CDV_VrimScanCutDialog::LoadScan(const std::string& path)
{
  // Going back first makes LoadPicture reset m_corners rather than m_marks.
  if (m_nPage != 0)
    ShowPage(0);
  const bool loaded = LoadPicture(path);
  if (loaded)
  {
    // Stored after a successful load, so a failed one keeps the earlier path and name but disables
    // the finish button.
    m_strImagePath = path;
    CDV_Path file;
    file.SetPath(path);
    m_staticName.SetText(file.GetFileName().c_str(), false);
  }
  m_buttonOk.Enable(loaded);
  return loaded;
}

// Returns 1 for the ids it handles and 0 for others.
int64_t CDV_VrimScanCutDialog::OnCommand(int64_t id, int64_t*)
{
  switch (id)
  {
    case kTagScanCutLoad: ChooseScan(); return 1;
    case kTagScanCutPrevious:
      if (m_nPage > 0)
        ShowPage(m_nPage - 1);
      return 1;
    case kTagScanCutZoomFit: m_controlPreview.Zoom(CDV_VrimControlScanCutPreview::kZoomFit, true); return 1;
    case kTagScanCutZoomIn: m_controlPreview.Zoom(CDV_VrimControlScanCutPreview::kZoomIn, true); return 1;
    case kTagScanCutZoomOut: m_controlPreview.Zoom(CDV_VrimControlScanCutPreview::kZoomOut, true); return 1;
    case kTagScanCutMarks: SetCustomMarks(m_checkCustomMarks.GetCheck() != 0); return 1;
    case kTagScanCutSizes: SelectSheetSize(static_cast<int>(m_comboActualSize.GetCurSel())); return 1;
    case kDV_EndOK: OnFinish(); return 1;
    case kDV_EndCancel:
      EndDialog(kDV_EndCancel);
      if (m_pHost != nullptr)
        m_pHost->OnDialogEnded(this, kDV_EndCancel);
      return 1;
    default: return 0;
  }
}

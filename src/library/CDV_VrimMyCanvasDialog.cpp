/*
 * Runs the modal window in which a canvas template is chosen, sized, placed, mirrored and
 * coloured, and hands the finished canvas to the caller on OK. Choosing an entry copies what is
 * needed of it into m_pShown; BuildCanvas then makes m_pCanvas from a clone of the view's outline,
 * and the preview shows it through a plain pointer. m_Settings holds lengths in inches, while the
 * fields show the document's unit, so each crossing multiplies or divides by m_dUnitFactor.
 * Because the preview does not own the canvas, it must be given null or another canvas before
 * m_pCanvas is destroyed or handed out.
 */
#include "library/CDV_VrimMyCanvasDialog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "library/CDV_VrimMatsDatabase.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
// The codes in this group name controls of the window's layout. AttachSettingsControls binds most
// of them to members, and OnCommand compares incoming ids with those of the controls it serves.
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
const int64_t kSettingsBoxId = DV_FourCC("xSet");
const int64_t kTabMenuId = DV_FourCC("bMym");
// The file kind of the canvas collection.
// The zoom buttons and their requests: fit the mat, fit the canvas, in, out.
const int64_t kZoomIds[4] = {DV_FourCC("bZmf"), DV_FourCC("bZms"), DV_FourCC("bZmi"), DV_FourCC("bZmo")};
// Paired by index with kZoomIds: OnCommand sends request i for button i, so both arrays must keep
// the same order.
const int64_t kZoomRequests[4] = {kVrimCanvasZoomFitMat, kVrimCanvasZoomFitCanvas, kVrimCanvasZoomIn,
                                  kVrimCanvasZoomOut};
// The custom size's item.
constexpr int kCustomSizeText = 1053;

// Writes a fixed number of decimals, so 25.4 with 3 gives "25.400". ReadField parses such text
// with strtod, which follows the same C locale as snprintf.
std::string Decimals(double value, int decimals)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.*f", decimals, value);
  return text;
}

// The width and height of the object in inches.
void GetSizeInches(CDV_VrimObject& object, double& width, double& height)
{
  object.GetSize(&width, &height);
}

// Turns a null buffer into "". The pointer still belongs to the string and must not be used after
// that string changes or goes away.
const char* TextOf(const CDV_String& text)
{
  return text.GetBuffer() != nullptr ? text.GetBuffer() : "";
}

// The name a library entry shows: its title, else its file name.
std::string DisplayName(const CDV_VrimFileEntry& entry)
{
  if (entry.m_strTitle.GetLength() > 0)
    return TextOf(entry.m_strTitle);
  return TextOf(entry.m_strFileName);
}

// Hands the chosen tab menu command to the window.
class TabMenuChoice : public CDV_Menu::Listener
{
public:
  explicit TabMenuChoice(CDV_VrimMyCanvasUI* window) : m_pWindow(window) {}
  // Goes through the same method as other menu commands; its result is dropped because the
  // listener has nothing to report.
  void Invoke(int64_t command) override { m_pWindow->OnMenuButton(command); }

private:
  CDV_VrimMyCanvasUI* m_pWindow;
};

CDV_VrimFileEntryVrimCanvas* AsTemplate(CDV_VrimFileEntry* entry)
{
  // The kind is tested first because static_cast does not check the object's class. Null and
  // entries of any other kind give null.
  return entry != nullptr && entry->m_nKind == kDV_EntryVrimCanvas ? static_cast<CDV_VrimFileEntryVrimCanvas*>(entry)
                                                                     : nullptr;
}
}  // namespace

// What the window keeps of the shown template. The pane reads a folder's entries again (deleting
// the old ones) whenever the folder is chosen, so the window takes all it needs when it shows a
// template and never reads the entry afterwards.
struct SDV_ShownCanvasTemplate
{
  // Filled in step with `outlines` and the view combo, so one index serves all three.
  std::vector<std::string> views;
  // The outline of each view (null when it cannot be made).
  std::vector<std::unique_ptr<CDV_VrimObject>> outlines;
  // The template's title for the database's lookups, and the sizes of the chosen view.
  CDV_VrimFileEntryVrimCanvas sizes;
  CDV_Path file;
  std::string name;
  std::string source;  // the folder's name ("" without a folder)

  // A copy of the view's outline, or null.
  CDV_VrimObject* CreateViewObject(int64_t view) const
  {
    // An index of -1, as for a combo without a selection, gives null, as does a view whose outline
    // could not be made.
    if (view < 0 || view >= static_cast<int64_t>(outlines.size()) || !outlines[static_cast<size_t>(view)])
      return nullptr;
    // Each call gives a fresh copy that the caller must take over. The kept outline stays as it
    // was, so a view can be built again at any time.
    return outlines[static_cast<size_t>(view)]->Clone(kVrimCloneGeometry, 0xFFFF);
  }
};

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
  // The caller's canvas is replaced on OK only. It can become null then, when the user removed the
  // canvas before pressing OK.
  if (code == kDV_EndOK)
    canvas = window.TakeCanvas();
  return code;
}

CDV_VrimMyCanvasUI::CDV_VrimMyCanvasUI(const SDV_CanvasWindowTarget& target)
    : m_Target(target), m_LibraryPane(target.canvases), m_TabBar(this), m_Preview(this)
{
  m_Preview.AttachScrollView(&m_PreviewScroll);
  // The handler captures this window, and the pane that stores it is a member of the window.
  m_LibraryPane.ChosenHandler() = [this](CDV_VrimFileEntry* entry) { OnEntryChosen(entry); };
}

CDV_VrimMyCanvasUI::~CDV_VrimMyCanvasUI()
{
  // The preview holds a plain pointer to m_pCanvas, so it lets go of it before the members are
  // destroyed.
  m_Preview.SetCanvas(nullptr, false);
}

bool CDV_VrimMyCanvasUI::AttachControls()
{
  return AttachSettingsControls();
}

bool CDV_VrimMyCanvasUI::AttachSettingsControls()
{
  AttachControl(kVrimLibraryTabsId, &m_TabBar);
  AttachControl(kTabMenuId, &m_buttonTabMenu);
  AttachControl(kSettingsBoxId, &m_boxSettings);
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
  // Button i belongs to the id at i, the same index that OnCommand uses to find the zoom request.
  for (int i = 0; i < 4; ++i)
    AttachControl(kZoomIds[i], &m_buttonZoom[i]);
  AttachControl(kRemoveId, &m_buttonRemove);
  AttachControl(kOkId, &m_buttonOk);
  AttachControl(kCancelId, &m_buttonCancel);
  return true;
}

bool CDV_VrimMyCanvasUI::InitControls()
{
  return InitSettingsControls();
}

bool CDV_VrimMyCanvasUI::InitSettingsControls()
{
  m_comboView.ResetContent();
  m_comboSize.ResetContent();
  // The custom size is item 0 and stays there. FillSizes appends after it, and TakeChosenSize
  // treats index 0 as custom.
  m_comboSize.AddStringId(kCustomSizeText);
  // Positions may be negative; sizes and the angle not.
  m_editX.SetDisplayOption(5);
  m_editY.SetDisplayOption(5);
  m_editW.SetDisplayOption(6);
  m_editH.SetDisplayOption(6);
  m_editAngle.SetDisplayOption(6);
  m_editAngle.AttachSpinArrows(0.0, 360.0, 1.0);
  // Without a document the unit is 0, which SetUnits treats as inches.
  const int64_t unit = m_Target.document != nullptr ? m_Target.document->m_nMatUnits : 0;
  // Units 1 and 2 are millimetres and centimetres and get the wider range. Positions then run from
  // -1000 to 1000 and sizes up to 2000; in inches it is -100 to 100 and up to 200.
  const double d = unit == 1 || unit == 2 ? 2000.0 : 200.0;
  m_editX.AttachSpinArrows(-d / 2, d / 2, 1.0);
  m_editY.AttachSpinArrows(-d / 2, d / 2, 1.0);
  m_editW.AttachSpinArrows(0.01, d, 1.0);
  m_editH.AttachSpinArrows(0.01, d, 1.0);
  return true;
}

const char* CDV_VrimMyCanvasUI::GetPaneTitle(int64_t index) const
{
  return index == 0 ? "My Canvases" : "";
}

bool CDV_VrimMyCanvasUI::SelectPane(int64_t index)
{
  return index == 0;
}

void CDV_VrimMyCanvasUI::FitPreview()
{
  // Before the window is laid out the preview has no size to fit the mat into; it is fitted
  // once it has (and again at each new size until another zoom is chosen).
  DV_RECT visible;
  m_PreviewScroll.GetVisibleRect(visible);
  if (visible.right - visible.left <= 0 || visible.bottom - visible.top <= 0)
    return;
  m_Preview.OnViewResized();
}

void CDV_VrimMyCanvasUI::SetUnits(int64_t documentUnit)
{
  // Both tables are indexed by the document's unit: 0 inches, 1 millimetres, 2 centimetres. A
  // width of 8 inches shows as 203.2 or 20.32 in the last two.
  static const double kFactors[3] = {1.0, 25.4, 2.54};
  static const int64_t kFieldUnits[3] = {kDV_MeasureInches, kDV_MeasureMillimetres, kDV_MeasureCentimetres};
  int64_t unit = kDV_MeasureInches;
  if (documentUnit >= 0 && documentUnit <= 2) {
    m_dUnitFactor = kFactors[documentUnit];
    unit = kFieldUnits[documentUnit];
  }
  for (CDV_ControlEditBoxMeasure* field : {&m_editX, &m_editY, &m_editW, &m_editH})
    field->SetUnit(unit, true);
}

// Writes the stored inches in the document's unit, so SetUnits has to run first. A stored width of
// 8 with the factor 25.4 shows "203.200".
void CDV_VrimMyCanvasUI::ShowLengths()
{
  m_editX.SetText(Decimals(m_Settings.m_dX * m_dUnitFactor, 3).c_str(), false);
  m_editY.SetText(Decimals(m_Settings.m_dY * m_dUnitFactor, 3).c_str(), false);
  m_editW.SetText(Decimals(m_Settings.m_dWidth * m_dUnitFactor, 3).c_str(), false);
  m_editH.SetText(Decimals(m_Settings.m_dHeight * m_dUnitFactor, 3).c_str(), false);
}

void CDV_VrimMyCanvasUI::ShowSettingsFields()
{
  ShowLengths();
  m_editAngle.SetText(Decimals(m_Settings.m_dAngle, 2).c_str(), false);
  m_checkKeepProportions.SetCheck(m_Settings.m_bKeepRatio);
  m_checkMirrorH.SetCheck(m_Settings.m_bFlipHorizontal);
  m_checkMirrorV.SetCheck(m_Settings.m_bFlipVertical);
  m_checkUseFillColor.SetCheck(m_Settings.m_bUseFillColor);
  m_buttonFillColor.SetColor(m_Settings.m_FillColor);
}

void CDV_VrimMyCanvasUI::ShowStoredSettings()
{
  if (m_Target.document != nullptr)
    SetUnits(m_Target.document->m_nMatUnits);
  // The lengths in the fields' unit, as the fields are read back.
  ShowSettingsFields();
  if (m_pShown) {
    // Built again from the template's view at the stored size.
    const int64_t view = std::max<int64_t>(0, m_comboView.GetCurSel());
    // BuildCanvas destroys the old canvas first, so the preview must drop its pointer before the
    // call.
    m_Preview.SetCanvas(nullptr, false);
    BuildCanvas(m_pShown->CreateViewObject(view), true);
    // BuildCanvas was told to apply the size and may have changed the one in the settings, so the
    // length fields are written a second time.
    ShowLengths();
    m_Preview.SetCanvas(m_pCanvas.get(), true);
  }
}

CDV_VrimFileEntry* CDV_VrimMyCanvasUI::FindStoredEntry(const CDV_VrimObjectCanvas& canvas)
{
  const char* name = TextOf(canvas.m_strName);
  const CDV_Path& file = canvas.GetTemplatePath();
  const std::string fileName = file.GetFileName();
  // The title together with the file name is tried first, then the name with the full path. The
  // second search can still find an entry that the first one misses.
  auto find = [&]() -> CDV_VrimFileEntry* {
    if (CDV_VrimFileEntry* entry = m_LibraryPane.FindEntryByTitle(name, fileName.c_str()))
      return entry;
    return m_LibraryPane.FindEntry(name, file);
  };
  // This first result serves to tell which folder to show. Selecting the folder can delete the
  // entry, so the pointer returned at the end comes from a new search.
  CDV_VrimFileEntry* entry = find();
  if (entry == nullptr)
    return nullptr;
  // Showing the folder reads its entries again: the template is looked up once more there.
  if (entry->m_pParent != nullptr)
    m_LibraryPane.SelectFolder(entry->m_pParent);
  else
    m_LibraryPane.SelectVrimLibraryFolder();
  return find();
}

void CDV_VrimMyCanvasUI::DataToControls()
{
  if (m_Target.document == nullptr)
    return;
  // Sets m_dUnitFactor before any length is written, since the fields are filled by multiplying
  // with it.
  SetUnits(m_Target.document->m_nMatUnits);
  CDV_VrimFileEntry* found = nullptr;
  if (m_Target.current != nullptr) {
    const CDV_VrimCanvasSettings& stored = m_Target.current->GetCanvasSettings();
    m_Settings.CopyFrom(stored);
    m_Settings.m_bKeepRatio = stored.m_bKeepRatio;
    // A canvas from any other source is not searched for and is kept as a copy of the page's own
    // canvas below.
    if (stored.m_nSource == kDV_CanvasSourceLibrary)
      found = FindStoredEntry(*m_Target.current);
    if (found == nullptr && !m_pCanvas) {
      // A template that is not in the collection: the page's own canvas stays what is shown,
      // so that OK keeps it.
      CDV_VrimObject* copy = const_cast<CDV_VrimObjectCanvas*>(m_Target.current)->Clone(kVrimCloneGeometry, 0xFFFF);
      // Clone returns the base type. If the copy is not a canvas the cast gives null, and the copy
      // is deleted here because nothing else holds it.
      m_pCanvas.reset(dynamic_cast<CDV_VrimObjectCanvas*>(copy));
      if (!m_pCanvas)
        delete copy;
    }
  }
  ShowSettingsFields();
  // The page's own canvas is shown without a library entry, so m_pShown is not filled and there
  // are no views or listed sizes to choose from.
  if (found == nullptr && m_pCanvas) {
    m_staticName.SetText(TextOf(m_pCanvas->m_strName), false);
    EnableSettings(true);
    m_Preview.SetCanvas(m_pCanvas.get(), true);
    return;
  }
  // Passing false keeps the stored size instead of taking the outline's. A null entry disables the
  // settings and leaves the preview empty.
  ShowCanvasEntry(found, false);
  // The template's item is marked in its folder and scrolled into view.
  if (found != nullptr)
    m_LibraryPane.GetThumbPane().SelectFile(found);
}

void CDV_VrimMyCanvasUI::EnableSettings(bool enable)
{
  // The zoom, remove, OK and Cancel buttons are not in this list, so they can still be used when
  // no template is shown.
  for (CDV_Control* control :
       std::initializer_list<CDV_Control*>{&m_comboView, &m_comboSize, &m_editX, &m_editY, &m_editW, &m_editH,
                                           &m_editAngle, &m_checkKeepProportions, &m_checkMirrorH, &m_checkMirrorV,
                                           &m_checkUseFillColor, &m_buttonFillColor})
    control->Enable(enable);
}

// Leaves `value` untouched when it returns false. Text after the number is ignored, so "12.5 in"
// reads as 12.5; an empty field, "abc" and "inf" are refused.
bool CDV_VrimMyCanvasUI::ReadField(CDV_ControlEditBox& field, double& value) const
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

// A field that cannot be read keeps its stored value and is no failure. False means the settings
// refused a width or height, and what was taken before that point stays in the settings. The
// keep-proportions box is not read here; OnCommand takes it when it is clicked.
bool CDV_VrimMyCanvasUI::ControlsToData()
{
  double value = 0.0;
  if (ReadField(m_editX, value))
    m_Settings.SetX(value / m_dUnitFactor);
  if (ReadField(m_editY, value))
    m_Settings.SetY(value / m_dUnitFactor);
  // The order matters: an unreadable width ends the test before SetWidth is called, so only a
  // refused number returns false.
  if (ReadField(m_editW, value) && !m_Settings.SetWidth(value / m_dUnitFactor))
    return false;
  if (ReadField(m_editH, value) && !m_Settings.SetHeight(value / m_dUnitFactor))
    return false;
  if (ReadField(m_editAngle, value))
    m_Settings.SetAngle(value);
  m_Settings.SetFlipHorizontal(m_checkMirrorH.GetCheck() == 1);
  m_Settings.SetFlipVertical(m_checkMirrorV.GetCheck() == 1);
  m_Settings.SetUseFillColor(m_checkUseFillColor.GetCheck() == 1);
  m_Settings.SetFillColor(m_buttonFillColor.GetColor());
  return true;
}

void CDV_VrimMyCanvasUI::ApplyToPreview()
{
  if (m_pCanvas)
    m_pCanvas->ApplyCanvasSettings(m_Settings);
  // Also right without a canvas: the preview is then given null and shows none.
  m_Preview.SetCanvas(m_pCanvas.get(), true);
}

// Runs one change between clearing the change marks and reading them, so marks left from earlier
// edits do not count. Returns true when the settings really changed, even without a canvas to
// redraw; TakeChosenSize uses this to see whether the preview has already been updated.
template <typename Change>
bool CDV_VrimMyCanvasUI::ChangeSettings(Change change)
{
  m_Settings.ClearChanges();
  change();
  if (m_Settings.GetChanges(true) == 0)
    return false;
  if (m_pCanvas)
    ApplyToPreview();
  return true;
}

bool CDV_VrimMyCanvasUI::ApplySettings()
{
  // OnCommand ends the window with OK only if this succeeds, so a refused width or height keeps it
  // open.
  if (!ControlsToData())
    return false;
  if (m_pCanvas)
    m_pCanvas->ApplyCanvasSettings(m_Settings);
  return true;
}

bool CDV_VrimMyCanvasUI::ApplySettingsAndRedraw()
{
  if (!ControlsToData())
    return false;
  // This redraws the mat of the library host, not the preview, and there may be no host.
  if (CDV_VrimMyLibraryHost* host = GetMyLibraryHost())
    host->RedrawMat();
  return true;
}

void CDV_VrimMyCanvasUI::FillSizes()
{
  CDV_VrimFileEntryVrimCanvas* entry = m_pShown ? &m_pShown->sizes : nullptr;
  // Deletes from the end and stops at one item, which leaves the custom size in place.
  while (m_comboSize.GetCount() > 1)
    m_comboSize.DeleteString(m_comboSize.GetCount() - 1);
  if (m_comboSize.GetCount() == 0)
    m_comboSize.AddStringId(kCustomSizeText);
  int64_t chosen = 0;
  // LookupCanvasSizes empties the list before it queries, so it is called only with an open
  // database. Otherwise the sizes copied from the template stay and are offered.
  if (entry != nullptr && m_Target.mats != nullptr && m_Target.mats->m_pDatabase != nullptr)
    LookupCanvasSizes(m_Target.mats, entry, m_Settings.m_strViewName);
  if (entry != nullptr) {
    for (size_t i = 0; i < entry->m_Sizes.size(); ++i) {
      const CDV_String& name = entry->m_Sizes[i]->m_strName;
      m_comboSize.AddString(TextOf(name));
      // Item 0 is the custom size, so size i is item i + 1. With Small, Medium and Large and
      // "Medium" stored, i is 1 and item 2 is chosen. The first match wins, and without one the
      // custom size is selected.
      if (chosen == 0 && name.IsEqual(m_Settings.m_strSizeName, 1))
        chosen = static_cast<int64_t>(i) + 1;
    }
  }
  m_comboSize.SetCurSel(chosen);
}

// Carries the selected size into the fields and settings. A listed size brings its own width and
// height, while the custom item takes what the two fields show.
void CDV_VrimMyCanvasUI::TakeChosenSize(bool viewChanged)
{
  CDV_VrimFileEntryVrimCanvas* entry = m_pShown ? &m_pShown->sizes : nullptr;
  const int64_t index = m_comboSize.GetCurSel();
  bool changed = false;
  if (index > 0 && entry != nullptr) {
    // One less than the combo's index, because the custom size takes up item 0.
    const CDV_VrimFileEntryCanvasSize* size = entry->GetSize(index - 1);
    if (size == nullptr)
      return;
    m_Settings.m_strSizeName.Assign(size->m_strName.GetBuffer());
    // The list holds inches, so the fields get the converted numbers while SetSize below takes the
    // inches as they are.
    m_editW.SetText(Decimals(size->m_dWidth * m_dUnitFactor, 3).c_str(), false);
    m_editH.SetText(Decimals(size->m_dHeight * m_dUnitFactor, 3).c_str(), false);
    changed = ChangeSettings([&] { m_Settings.SetSize(size->m_dWidth, size->m_dHeight); });
  } else if (index == 0) {
    double width = 0.0, height = 0.0;
    // Both sides must be readable; with just one of them the settings stay as they are.
    if (ReadField(m_editW, width) && ReadField(m_editH, height))
      changed = ChangeSettings([&] {
        m_Settings.SetWidth(width / m_dUnitFactor);
        m_Settings.SetHeight(height / m_dUnitFactor);
      });
  }
  // After a view change the preview has no canvas. ChangeSettings puts the new one in only when
  // the size differs, so an equal size needs this call.
  if (viewChanged && !changed)
    ApplyToPreview();
}

// Takes over `outline`: it is either deleted here or added to the new canvas, so the caller must
// not use it afterwards. The old canvas is destroyed even when no new one can be made, which is
// why callers detach the preview first.
void CDV_VrimMyCanvasUI::BuildCanvas(CDV_VrimObject* outline, bool applySize)
{
  m_pCanvas.reset();
  if (!m_pShown || outline == nullptr) {
    delete outline;
    return;
  }
  outline->SetPosition(0.0, 0.0);
  double width = 0.0, height = 0.0;
  GetSizeInches(*outline, width, height);
  // Set for a newly chosen template, which brings its own size. A change of view passes false and
  // keeps the size in the settings.
  if (applySize)
    m_Settings.SetSize(width, height);
  m_pCanvas = std::make_unique<CDV_VrimObjectCanvas>();
  m_pCanvas->AddChild(outline);
  m_pCanvas->ApplyCanvasSettings(m_Settings);
  m_pCanvas->SetTemplateFile(m_pShown->file);
  m_pCanvas->SetName(m_pShown->name.c_str());
  // A template without a parent folder has an empty source, and the canvas is then given no source
  // name.
  if (!m_pShown->source.empty())
    m_pCanvas->SetSourceName(m_pShown->source.c_str());
}

// Makes `entry` the shown template, or clears the window for null. Everything kept from the old
// template is dropped first, then the views, outlines, sizes and names are copied and the canvas
// is built.
void CDV_VrimMyCanvasUI::ShowCanvasEntry(CDV_VrimFileEntry* entry, bool applySize)
{
  EnableSettings(entry != nullptr);
  // The same entry again (the address of an entry the pane has since replaced only counts when
  // it stands for the same file).
  const bool same = entry == m_pShownEntry &&
                    (entry == nullptr || (m_pShown && AsTemplate(entry) != nullptr && entry->m_Path.IsEqual(m_pShown->file)));
  if (same) {
    if (entry == nullptr)
      m_staticName.SetText("", false);
    m_Preview.SetCanvas(m_pCanvas.get(), true);
    return;
  }
  m_pShownEntry = entry;
  m_pShown.reset();
  // Comes before the reset of m_pCanvas, so the preview is never left pointing at a destroyed
  // canvas.
  m_Preview.SetCanvas(nullptr, false);
  m_pCanvas.reset();
  m_comboView.ResetContent();
  if (entry == nullptr) {
    m_staticName.SetText("", false);
    // With m_pShown empty this cuts the list down to the custom size and selects it.
    FillSizes();
    m_Preview.SetCanvas(nullptr, true);
    return;
  }
  if (CDV_VrimFileEntryVrimCanvas* canvas = AsTemplate(entry)) {
    m_pShown = std::make_unique<SDV_ShownCanvasTemplate>();
    for (int64_t i = 0; i < static_cast<int64_t>(canvas->m_Items.size()); ++i) {
      m_pShown->views.emplace_back(TextOf(canvas->m_Items[static_cast<size_t>(i)]->m_strName));
      m_pShown->outlines.emplace_back(canvas->CreateViewObject(i));
      m_comboView.AddString(m_pShown->views.back().c_str());
    }
    // The database lookup matches on this title, so the copied entry needs it before FillSizes
    // runs.
    m_pShown->sizes.m_strTitle.Assign(canvas->m_strTitle.GetBuffer());
    for (const auto& size : canvas->m_Sizes)
      m_pShown->sizes.AddSize(new CDV_VrimFileEntryCanvasSize(*size));
    m_pShown->file = canvas->m_Path;
    m_pShown->name = DisplayName(*canvas);
    if (canvas->m_pParent != nullptr)
      m_pShown->source = DisplayName(*canvas->m_pParent);
    const int64_t view = canvas->FindView(m_Settings.m_strViewName);
    m_comboView.SetCurSel(std::max<int64_t>(0, view));
    // Stored before FillSizes, because the view's name is the pattern of the size lookup.
    if (const CDV_String* name = canvas->GetItem(view))
      m_Settings.m_strViewName.Assign(name->GetBuffer());
    FillSizes();
    BuildCanvas(m_pShown->CreateViewObject(view), applySize);
    if (m_pCanvas) {
      // BuildCanvas may have taken the template's own size, so the two fields are written after
      // it.
      m_editW.SetText(Decimals(m_Settings.m_dWidth * m_dUnitFactor, 3).c_str(), false);
      m_editH.SetText(Decimals(m_Settings.m_dHeight * m_dUnitFactor, 3).c_str(), false);
      m_checkMirrorV.SetCheck(false);
      m_checkMirrorH.SetCheck(false);
    }
    m_staticName.SetText(DisplayName(*entry).c_str(), false);
  }
  FitPreview();
  m_Preview.SetCanvas(m_pCanvas.get(), true);
}

void CDV_VrimMyCanvasUI::OnEntryChosen(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return;
  // A newly chosen template starts at the origin. The zeros go through the fields, because
  // ControlsToData then reads the position from them together with the angle and colour, which
  // carry over to the new canvas.
  m_editX.SetText(Decimals(0.0, 3).c_str(), false);
  m_editY.SetText(Decimals(0.0, 3).c_str(), false);
  ControlsToData();
  ShowCanvasEntry(entry, true);
}

void CDV_VrimMyCanvasUI::RemoveCanvas()
{
  m_Preview.SetCanvas(nullptr, true);
  // Needed here because a canvas shown without an entry has a null m_pShownEntry. ShowCanvasEntry
  // would take null for the same entry and keep m_pCanvas.
  m_pCanvas.reset();
  ShowCanvasEntry(nullptr, true);
}

std::unique_ptr<CDV_VrimObjectCanvas> CDV_VrimMyCanvasUI::TakeCanvas()
{
  // The caller owns the canvas afterwards and may outlive or delete it, so the preview must not
  // keep its pointer. m_pCanvas is null from then on.
  m_Preview.SetCanvas(nullptr, false);
  return std::move(m_pCanvas);
}

void CDV_VrimMyCanvasUI::OnPreviewDrag(int64_t x, int64_t y, uint64_t flags, double dx, double dy)
{
  (void)x;
  (void)y;
  (void)flags;
  // The drag distances are added to the stored inches as they come. A position of 1.0 dragged by
  // 0.5 becomes 1.5, which a millimetre document shows as "38.100".
  m_Settings.SetX(m_Settings.m_dX + dx);
  m_Settings.SetY(m_Settings.m_dY + dy);
  m_editX.SetText(Decimals(m_Settings.m_dX * m_dUnitFactor, 3).c_str(), false);
  m_editY.SetText(Decimals(m_Settings.m_dY * m_dUnitFactor, 3).c_str(), false);
  ApplyToPreview();
}

// Tells whether the edited control is one of the five number fields. It returns true for those
// even when the text cannot be read, in which case the settings stay unchanged.
bool CDV_VrimMyCanvasUI::OnEditEnd(CDVNS_Control_Impl* edited)
{
  if (edited == nullptr)
    return false;
  double value = 0.0;
  const auto is = [edited](CDV_Control& field) { return field.GetNativePeer() == edited; };
  if (is(m_editX) || is(m_editY)) {
    CDV_ControlEditBox& field = is(m_editX) ? static_cast<CDV_ControlEditBox&>(m_editX) : m_editY;
    if (!ReadField(field, value))
      return true;
    // Rewrites the text in the fixed form, so "5" becomes "5.000" and anything typed after the
    // number disappears.
    field.SetText(Decimals(value, 3).c_str(), false);
    ChangeSettings([&] {
      if (&field == &m_editX)
        m_Settings.SetX(value / m_dUnitFactor);
      else
        m_Settings.SetY(value / m_dUnitFactor);
    });
    return true;
  }
  if (is(m_editW) || is(m_editH)) {
    const bool width = is(m_editW);
    CDV_ControlEditBox& field = width ? static_cast<CDV_ControlEditBox&>(m_editW) : m_editH;
    CDV_ControlEditBox& other = width ? static_cast<CDV_ControlEditBox&>(m_editH) : m_editW;
    if (!ReadField(field, value))
      return true;
    // Done by hand instead of through ChangeSettings, because a refused value and the other side's
    // field have to be dealt with before the preview is updated.
    m_Settings.ClearChanges();
    const bool taken = width ? m_Settings.SetWidth(value / m_dUnitFactor) : m_Settings.SetHeight(value / m_dUnitFactor);
    if (!taken) {
      // Below 0.1 inch: the stored side again.
      const double stored = width ? m_Settings.m_dWidth : m_Settings.m_dHeight;
      field.SetText(Decimals(stored * m_dUnitFactor, 3).c_str(), false);
    }
    if (m_Settings.GetChanges(true) != 0 && m_pCanvas) {
      if (m_Settings.m_bKeepRatio) {
        // With proportions kept, the side that was not edited is read back from the settings and
        // its field is brought into line.
        const double follows = width ? m_Settings.m_dHeight : m_Settings.m_dWidth;
        other.SetText(Decimals(follows * m_dUnitFactor, 3).c_str(), false);
      }
      ApplyToPreview();
    }
    // A typed side makes this a custom size, so the combo goes back to item 0.
    m_comboSize.SetCurSel(0);
    return true;
  }
  if (is(m_editAngle)) {
    if (!ReadField(m_editAngle, value))
      return true;
    m_editAngle.SetText(Decimals(value, 3).c_str(), false);
    ChangeSettings([&] { m_Settings.SetAngle(value); });
    return true;
  }
  return false;
}

int64_t CDV_VrimMyCanvasUI::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  return OnEditEnd(edited) ? 1 : 0;
}

void CDV_VrimMyCanvasUI::OnEnd(int64_t code)
{
  // OK, Cancel and closing the window all end here, and the flag lets EndDialog run once at most.
  if (m_bEnded)
    return;
  m_bEnded = true;
  EndDialog(code);
}

bool CDV_VrimMyCanvasUI::OnClose()
{
  OnEnd(kDV_EndCancel);
  return true;
}

void CDV_VrimMyCanvasUI::UpdateTabMenu()
{
  // The menu is attached at its first use and kept for later ones. If attaching fails, nothing is
  // shown.
  if (m_TabMenu.GetNativeMenu() == nullptr && !m_TabMenu.AttachToDialog(GetAppInstance(), kVrimCanvasTabMenu, this))
    return;
  m_TabMenu.TrackPopupMenu(0, 0, new TabMenuChoice(this), 0, nullptr, nullptr);
}

bool CDV_VrimMyCanvasUI::OnMenuButton(int64_t code)
{
  if (code != kVrimCanvasReloadCommand)
    return false;
  ReloadPanes();
  return true;
}

bool CDV_VrimMyCanvasUI::ReloadPanes()
{
  // The shown template's entry goes with the collection's folders; the window keeps its copy.
  m_pShownEntry = nullptr;
  return m_LibraryPane.Reload();
}

bool CDV_VrimMyCanvasUI::ClearPanes()
{
  // Clearing removes the pane's entries, so the pointer is dropped. m_pShown and the canvas
  // remain, as they do not depend on the entry.
  m_pShownEntry = nullptr;
  m_LibraryPane.Clear();
  return true;
}

bool CDV_VrimMyCanvasUI::ListLibraryFileIds(std::vector<int64_t>& ids)
{
  return m_LibraryPane.ListFileIds(ids);
}

int64_t CDV_VrimMyCanvasUI::OnFileDropped(const CDV_Path& file)
{
  (void)file;
  return 0;
}

// Returns 1 for an id that is handled here, even if nothing changed, and 0 for any other.
int64_t CDV_VrimMyCanvasUI::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  for (int i = 0; i < 4; ++i) {
    if (id == kZoomIds[i]) {
      m_Preview.Zoom(kZoomRequests[i], 0.1);
      return 1;
    }
  }
  if (id == kViewId) {
    if (!m_pShown)
      return 1;
    const int64_t view = m_comboView.GetCurSel();
    // The name has to be stored before FillSizes, which looks up the sizes of the view named in
    // the settings.
    if (view >= 0 && view < static_cast<int64_t>(m_pShown->views.size()))
      m_Settings.m_strViewName.Assign(m_pShown->views[static_cast<size_t>(view)].c_str());
    CDV_VrimObject* outline = m_pShown->CreateViewObject(view);
    // The order is fixed: detach the preview, build the canvas at the current size, list the new
    // view's sizes, then let TakeChosenSize apply one and show the result.
    m_Preview.SetCanvas(nullptr, false);
    BuildCanvas(outline, false);
    FillSizes();
    TakeChosenSize(true);
    return 1;
  }
  if (id == kSizeId) {
    TakeChosenSize(false);
    return 1;
  }
  if (id == kFillColorId) {
    // The colour the button shows (its chooser has run) fills the canvas.
    ChangeSettings([&] { m_Settings.SetFillColor(m_buttonFillColor.GetColor()); });
    return 1;
  }
  if (id == kFillId) {
    ChangeSettings([&] { m_Settings.SetUseFillColor(m_checkUseFillColor.GetCheck() == 1); });
    return 1;
  }
  if (id == kKeepRatioId) {
    m_Settings.ClearChanges();
    m_Settings.SetKeepRatio(m_checkKeepProportions.GetCheck() == 1);
    if (m_Settings.GetChanges(true) != 0 && m_pCanvas) {
      // The fields are written again from the settings, so they show the sides in force once
      // proportions are kept.
      if (m_Settings.m_bKeepRatio) {
        m_editW.SetText(Decimals(m_Settings.m_dWidth * m_dUnitFactor, 3).c_str(), false);
        m_editH.SetText(Decimals(m_Settings.m_dHeight * m_dUnitFactor, 3).c_str(), false);
      }
      ApplyToPreview();
    }
    return 1;
  }
  if (id == kMirrorHId || id == kMirrorVId) {
    const bool horizontal = id == kMirrorHId;
    m_Settings.ClearChanges();
    if (horizontal)
      m_Settings.SetFlipHorizontal(m_checkMirrorH.GetCheck() == 1);
    else
      m_Settings.SetFlipVertical(m_checkMirrorV.GetCheck() == 1);
    if (m_Settings.GetChanges(true) != 0 && m_pCanvas) {
      // The existing canvas is mirrored in place, so a click that changes nothing must not get
      // here: a second mirroring would turn it back. The test of the recorded changes ensures
      // that.
      if (horizontal)
        m_pCanvas->MirrorHorizontal();
      else
        m_pCanvas->MirrorVertical();
      m_Preview.SetCanvas(m_pCanvas.get(), true);
    }
    return 1;
  }
  if (id == kRemoveId) {
    RemoveCanvas();
    return 1;
  }
  if (id == kTabMenuId) {
    UpdateTabMenu();
    return 1;
  }
  if (id == kCancelId) {
    OnEnd(kDV_EndCancel);
    return 1;
  }
  if (id == kOkId) {
    if (ApplySettings())
      OnEnd(kDV_EndOK);
    return 1;
  }
  return 0;
}

// ---- the window

bool CDV_VrimMyCanvasDialog::OnInitDialog()
{
  // The controls must be bound to their members before InitControls fills the combos and sets the
  // fields' ranges.
  AttachControls();
  InitControls();
  DV_RECT client;
  GetClientRect(client);
  // Stored before the call of OnSize below, which measures the window's growth against this
  // height.
  m_InitialClient = client;
  const int64_t width = client.right - client.left;
  const DV_RECT paneRect{0, kVrimCanvasPaneTop, width, kVrimCanvasPaneTop + kVrimCanvasPaneHeight};
  // The pane must exist before DataToControls, which searches it for the stored template and marks
  // the entry found.
  m_LibraryPane.CreateChildFromNib(GetAppInstance(), m_LibraryPane.GetLayoutName(), kPaneId, &paneRect, this, 2225,
                                   true);
  OnSize(width, client.bottom - client.top);
  m_Preview.OnInit();
  m_TabBar.Redraw();
  DataToControls();
  // The whole mat in view.
  FitPreview();
  // Called last, when the fields, the pane and the preview are filled. The callback may be unset.
  if (m_Target.opened)
    m_Target.opened(*this);
  return true;
}

bool CDV_VrimMyCanvasDialog::SelectPane(int64_t index)
{
  if (index != 0)
    return false;
  m_TabBar.Redraw();
  return true;
}

int64_t CDV_VrimMyCanvasDialog::OnSize(int64_t width, int64_t height)
{
  FitPreview();
  // A resize can arrive before OnInitDialog has made the pane, and there is nothing to lay out
  // then.
  if (m_LibraryPane.GetPeer() == nullptr)
    return 0;
  // The pane takes all the extra height and never shrinks below its own. With a first height of
  // 600, a window of 700 adds 100, and one of 500 adds 0.
  const int64_t growth = std::max<int64_t>(0, height - (m_InitialClient.bottom - m_InitialClient.top));
  m_LibraryPane.SetTop(kVrimCanvasPaneTop);
  m_LibraryPane.SetSize(width, kVrimCanvasPaneHeight + growth);
  m_LibraryPane.OnSize(width, kVrimCanvasPaneHeight + growth);
  return 0;
}

int64_t CDV_VrimMyCanvasDialog::OnMouseMove(int64_t x, int64_t y)
{
  m_LibraryPane.OnMouseMove(x, y);
  return 0;
}

int64_t CDV_VrimMyCanvasDialog::OnFileDropped(const CDV_Path& file)
{
  // The pane takes canvas files and the vector files its add-files panel offers.
  m_LibraryPane.OnFileDropped(file);
  return 0;
}

int64_t CDV_VrimMyCanvasDialog::ReloadTestFolder()
{
  return m_LibraryPane.ReloadTestFolder() ? 1 : 0;
}

int64_t CDV_VrimMyCanvasDialog::GetSettingsTop()
{
  DV_RECT frame;
  // Gives 0 when the settings box has no frame to report, so a caller cannot tell that from a box
  // at the very top.
  if (!m_boxSettings.GetFrame(frame))
    return 0;
  return frame.top;
}

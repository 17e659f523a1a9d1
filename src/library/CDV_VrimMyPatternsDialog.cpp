/*
 * Runs the window that picks a pattern and its placement, with m_Settings as the working copy that
 * the fields are filled from and read back into. A choice in either pane, a dropped picture or the
 * stored pattern found at the start ends in OnEntryChosen, which sets the one chosen entry both
 * panes share. Preview and OK then go through ControlsToData, which fails without that entry.
 * Controls must be attached before they are initialised, and the units set before lengths are
 * written, since the unit factor converts between stored inches and shown text. OnEnd undoes
 * previews before the window ends.
 */
#include "library/CDV_VrimMyPatternsDialog.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <cstdio>
#include <strings.h>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "library/CDV_VrimLibraryTreeSearch.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {
const int64_t kOkId = DV_FourCC("ok  ");
const int64_t kCancelId = DV_FourCC("not!");
const int64_t kPreviewId = DV_FourCC("bPrv");
const int64_t kOffsetTypeId = DV_FourCC("mOff");
// The string ids of the panes' titles in tab order: the collection, the pictures.
constexpr int kPaneTitleIds[2] = {1322, 1321};
const int64_t kTabMenuButtonId = DV_FourCC("bMym");
const int64_t kOffsetBoxId = DV_FourCC("xOff");
// Input filter of the number fields: digits and the decimal point.
constexpr int64_t kNumberFilter = 6;
// The picture types the image pane opens (a dropped file of another type is left alone).
constexpr const char* kPictureTypes[] = {"bmp", "gif", "jpg", "jpeg", "png", "tif", "tiff"};
const int64_t kPaneId = DV_FourCC("vVew");
// Both id tables run origin x, origin y, width, height. GetLengthField picks its field by position
// in this one, so a reordered entry would bind a control to another field.
const int64_t kLengthIds[4] = {DV_FourCC("eOrx"), DV_FourCC("eOry"), DV_FourCC("eSzw"), DV_FourCC("eSzh")};
const int64_t kUnitLabelIds[4] = {DV_FourCC("sOrx"), DV_FourCC("sOry"), DV_FourCC("sSzw"), DV_FourCC("sSzh")};
// The offset kinds: none, row, column.
constexpr int kOffsetTypeNames[3] = {1131, 1166, 1167};
// The side of the chosen pattern's picture.
constexpr int64_t kPictureSide = 128;

std::string Trimmed(const std::string& text)
{
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return std::string();
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A number of a field; false for empty or unreadable text.
bool ReadNumber(CDV_ControlEditBox& field, double& value)
{
  CDV_String text;
  field.GetTextString(text);
  const std::string s = Trimmed(text.GetBuffer() != nullptr ? text.GetBuffer() : "");
  if (s.empty())
    return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole text must be one finite number: "45 " passes, "45x" and "inf" do not, and the
  // caller's value is then left as it was.
  if (end == s.c_str() || !std::isfinite(v) || !Trimmed(end).empty())
    return false;
  value = v;
  return true;
}

bool SameFile(const CDV_Path& a, const CDV_Path& b)
{
  // An entry without a path matches nothing, not even an empty path.
  return !a.IsEmpty() && a.IsEqual(b);
}

// The folder of the collection (the folder itself or one below it) at `path`.
CDV_VrimFileEntry* FindCollectionFolder(CDV_VrimFileEntry* folder, const CDV_Path& path)
{
  if (folder == nullptr)
    return nullptr;
  return folder->m_Path.IsEqual(path) ? folder : FindFolderByPath(folder, path);
}

CDV_VrimFileEntry* FindFileEntry(CDV_VrimFileEntry* folder, const CDV_Path& file)
{
  if (folder == nullptr)
    return nullptr;
  // Looks at the folder's own files and not at its subfolders, so the files must have been read
  // before the call.
  for (CDV_VrimFileEntry* entry : folder->m_Files)
    if (SameFile(entry->m_Path, file))
      return entry;
  return nullptr;
}

class TabMenuChoice : public CDV_Menu::Listener
{
public:
  explicit TabMenuChoice(CDV_VrimMyPatternsDialog* window) : m_pWindow(window) {}
  void Invoke(int64_t command) override { m_pWindow->OnMenuButton(command); }

private:
  CDV_VrimMyPatternsDialog* m_pWindow;
};

std::string ThreeDecimals(double value)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.3f", value);
  return text;
}
}  // namespace

bool DeclareMyPatternsWindowLayout()
{
  return DeclareNativeControllerClass(kVrimPatternsWindowLayout, CDV_ControllerKind::Window) &&
         DeclareMyCollectionViewLayouts();
}

// The window lives in this function, so the settings are copied out before it goes. Any end code
// but OK leaves `chosen` as the caller had it, which lets `chosen` be the very record
// `target.initial` points to.
int64_t RunMyPatternsDialog(SDV_PatternWindowTarget target, CDV_VrimPatternFill& chosen, void* parent)
{
  CDV_VrimMyPatternsDialog window(std::move(target));
  const int64_t code = window.DoModal(GetAppInstance(), kVrimPatternsWindowLayout, parent, 2923, nullptr);
  if (code == kDV_EndOK)
    chosen = window.GetSettings();
  return code;
}

// m_Target is declared ahead of m_LibraryPane and so is filled first; the pane's constructor takes
// its patterns pointer from it.
CDV_VrimMyPatternsDialog::CDV_VrimMyPatternsDialog(SDV_PatternWindowTarget target)
    : m_Target(std::move(target)), m_LibraryPane(m_Target.patterns), m_TabBar(this)
{
  if (m_Target.initial != nullptr)
    m_Settings = *m_Target.initial;
  for (int i = 0; i < 2; ++i)
    m_PaneTitles[i].LoadString(kPaneTitleIds[i]);
  // Both panes report to the same handler, so the last choice in either one counts.
  for (CDV_VrimMyCollectionView* pane : {static_cast<CDV_VrimMyCollectionView*>(&m_LibraryPane),
                                         static_cast<CDV_VrimMyCollectionView*>(&m_ImagePane)})
    pane->ChosenHandler() = [this](CDV_VrimFileEntry* entry) { OnEntryChosen(entry); };
}

CDV_VrimMyPatternsDialog::~CDV_VrimMyPatternsDialog() = default;

CDV_ControlEditBoxMeasure& CDV_VrimMyPatternsDialog::GetLengthField(int64_t id)
{
  if (id == kLengthIds[1])
    return m_editOriginY;
  if (id == kLengthIds[2])
    return m_editW;
  if (id == kLengthIds[3])
    return m_editH;
  return m_editOriginX;
}

bool CDV_VrimMyPatternsDialog::AttachControls()
{
  AttachControl(kVrimLibraryTabsId, &m_TabBar);
  AttachControl(kTabMenuButtonId, &m_buttonTabMenu);
  AttachControl(kPreviewId, &m_buttonPreview);
  AttachControl(kCancelId, &m_buttonCancel);
  AttachControl(kOkId, &m_buttonOk);
  AttachControl(kOffsetBoxId, &m_boxOffset);
  AttachControl(DV_FourCC("xSiz"), &m_boxSize);
  AttachControl(DV_FourCC("xRot"), &m_boxRotate);
  AttachControl(DV_FourCC("xRow"), &m_boxRow);
  AttachSettingsControls();
  for (int i = 0; i < 4; ++i)
    AttachControl(kUnitLabelIds[i], &m_unitLabels[i]);
  AttachControl(DV_FourCC("sOff"), &m_staticOffset);
  // Bound only: the window neither sets nor reads them.
  AttachControl(DV_FourCC("cTil"), &m_checkTile);
  AttachControl(DV_FourCC("cTrn"), &m_checkTransformFill);
  return true;
}

bool CDV_VrimMyPatternsDialog::AttachSettingsControls()
{
  AttachControl(DV_FourCC("uPrv"), &m_controlImagePattern);
  AttachControl(DV_FourCC("sNam"), &m_staticName);
  AttachControl(DV_FourCC("sSiz"), &m_staticSize);
  for (int64_t id : kLengthIds)
    AttachControl(id, &GetLengthField(id));
  AttachControl(DV_FourCC("eRot"), &m_editRotate);
  AttachControl(DV_FourCC("eSkw"), &m_editSkew);
  AttachControl(kOffsetTypeId, &m_comboOffset);
  AttachControl(DV_FourCC("eOff"), &m_editOffset);
  AttachControl(DV_FourCC("cMir"), &m_checkMirrorH);
  AttachControl(DV_FourCC("cMrv"), &m_checkMirrorV);
  return true;
}

bool CDV_VrimMyPatternsDialog::InitControls()
{
  InitSettingsControls();
  // The fill neither tiles nor follows its object by choice here: the boxes stay greyed. Without
  // a selection to show it on, there is no preview.
  m_checkTile.Enable(false);
  m_checkTransformFill.Enable(false);
  m_buttonPreview.Enable(static_cast<bool>(m_Target.preview));
  return true;
}

bool CDV_VrimMyPatternsDialog::InitSettingsControls()
{
  m_staticName.SetText("", false);
  m_staticSize.SetText("", false);
  // The length fields also take a typed unit ("2 in"), so they keep no digits-only filter.
  for (int64_t id : kLengthIds)
    GetLengthField(id).AttachSpinArrows(0.001, 99.0, 0.1);
  for (CDV_ControlEditBox* field : {&m_editRotate, &m_editSkew}) {
    field->SetDisplayOption(kNumberFilter);
    field->AttachSpinArrows(0.0, 360.0, 5.0);
  }
  // The offset is a length as well: a bare number in it is taken in the unit the labels show. The
  // inch limits set here hold until SetUnits replaces them.
  m_editOffset.SetDisplayOption(kNumberFilter);
  m_editOffset.AttachSpinArrows(0.001, 99.0, 0.1);
  // The position in the list is the offset type itself (0 none, 1 row, 2 column): it is stored and
  // selected by index, so the names must keep this order.
  for (int type : kOffsetTypeNames)
    m_comboOffset.AddItem(CDV_String(type).GetBuffer());
  m_comboOffset.SelectItem(0);
  return true;
}

int64_t CDV_VrimMyPatternsDialog::GetSettingsTop()
{
  DV_RECT frame{0, 0, 0, 0};
  if (!m_boxOffset.GetFrame(frame))
    return 0;
  return frame.top;
}

// Brings the window up in a fixed order. Both panes are created and hidden, SelectPane shows the
// first, and DataToControls comes after it because the stored pattern may switch to the second
// pane and mark its item. The opener's callback runs last, on a window whose fields and panes are
// ready.
bool CDV_VrimMyPatternsDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  DV_RECT client;
  GetClientRect(client);
  // The height OnSize measures growth from; it must be set before SelectPane, which calls OnSize.
  m_InitialClient = client;
  const int64_t width = client.right - client.left;
  const DV_RECT paneRect{0, kVrimPatternsPaneTop, width, kVrimPatternsPaneTop + kVrimPatternsPaneHeight};
  m_LibraryPane.CreateChildFromNib(GetAppInstance(), m_LibraryPane.GetLayoutName(), kPaneId, &paneRect, this, 2926,
                                   true);
  m_ImagePane.CreateChildFromNib(GetAppInstance(), m_ImagePane.GetLayoutName(), kPaneId, &paneRect, this, 2930, true);
  m_LibraryPane.Hide();
  m_ImagePane.Hide();
  SelectPane(0);
  DataToControls();
  if (m_Target.opened)
    m_Target.opened(*this);
  return true;
}

// An unknown code clears the labels and stops there, so the limits, the field unit and the factor
// stay as they were. For code 1 the factor becomes 25.4, the limits 0.001 to 999 with a step of 1,
// and the fields' unit is set to millimetres.
void CDV_VrimMyPatternsDialog::SetUnits(int64_t documentUnit)
{
  static const int64_t kFieldUnits[3] = {kDV_MeasureInches, kDV_MeasureMillimetres, kDV_MeasureCentimetres};
  UpdateUnitLabels(documentUnit);
  if (documentUnit < 0 || documentUnit > 2)
    return;
  // Inches step by a tenth up to 99; millimetres and centimetres by one up to 999.
  const double maximum = documentUnit == 0 ? 99.0 : 999.0;
  const double step = documentUnit == 0 ? 0.1 : 1.0;
  for (int64_t id : kLengthIds)
    GetLengthField(id).SetRange(0.001, maximum, step);
  m_editOffset.SetRange(0.001, maximum, step);
  m_nFieldUnit = kFieldUnits[documentUnit];
  for (int64_t id : kLengthIds)
    GetLengthField(id).SetUnit(m_nFieldUnit, false);
}

void CDV_VrimMyPatternsDialog::UpdateUnitLabels(int64_t documentUnit)
{
  static const char* const kNames[3] = {"inch", "mm", "cm"};
  static const double kFactors[3] = {1.0, 25.4, 2.54};
  if (documentUnit < 0 || documentUnit > 2) {
    for (CDV_ControlStaticText& label : m_unitLabels)
      label.SetText("", false);
    return;
  }
  m_dUnitFactor = kFactors[documentUnit];
  for (CDV_ControlStaticText& label : m_unitLabels)
    label.SetText(kNames[documentUnit], false);
}

std::string CDV_VrimMyPatternsDialog::FormatLength(double inches) const
{
  // Multiplies, where ReadLength divides: 1.5 in with the factor 2.54 gives 3.81 and shows as
  // "3.810".
  return ThreeDecimals(inches * m_dUnitFactor);
}

// Splits the text where strtod stops. "2 in" gives 2 and the rest "in", so the result is 2 inches
// whatever the document's unit; a bare "50.8" in a millimetre document is divided by 25.4 and
// gives 2 as well. The sign is not checked here, so a caller that needs a positive length tests it
// itself. On false `inches` is untouched.
bool CDV_VrimMyPatternsDialog::ReadLength(const std::string& text, double& inches) const
{
  const std::string s = Trimmed(text);
  if (s.empty())
    return false;
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(value))
    return false;
  const std::string unit = Trimmed(end);
  if (unit.empty())
    inches = value / m_dUnitFactor;
  else if (strcasecmp(unit.c_str(), "in") == 0 || unit == "\"")
    inches = value;
  else if (strcasecmp(unit.c_str(), "mm") == 0)
    inches = value / 25.4;
  else if (strcasecmp(unit.c_str(), "cm") == 0)
    inches = value / 2.54;
  else
    return false;
  return true;
}

void CDV_VrimMyPatternsDialog::DataToControls()
{
  SetUnits(m_Target.documentUnit);
  WriteSettingsToFields();
  BringStoredPatternIntoView();
}

void CDV_VrimMyPatternsDialog::WriteSettingsToFields()
{
  m_editOriginX.SetText(FormatLength(m_Settings.m_dOriginX).c_str(), false);
  m_editOriginY.SetText(FormatLength(m_Settings.m_dOriginY).c_str(), false);
  m_editW.SetText(FormatLength(m_Settings.m_dWidth).c_str(), false);
  m_editH.SetText(FormatLength(m_Settings.m_dHeight).c_str(), false);
  m_editRotate.SetText(ThreeDecimals(m_Settings.m_dRotate).c_str(), false);
  m_editSkew.SetText(ThreeDecimals(m_Settings.m_dSkew).c_str(), false);
  m_comboOffset.SelectItem(m_Settings.m_nOffsetType >= 0 && m_Settings.m_nOffsetType <= 2 ? m_Settings.m_nOffsetType : 0);
  m_editOffset.SetText(FormatLength(m_Settings.m_dOffset).c_str(), false);
  // Goes by the list's selection, so it must follow SelectItem.
  UpdateOffsetControls();
  m_checkMirrorH.SetCheck(m_Settings.m_bMirrorH != 0);
  m_checkMirrorV.SetCheck(m_Settings.m_bMirrorV != 0);
}

void CDV_VrimMyPatternsDialog::ShowStoredSettings()
{
  // The fields always show the unit the labels name (inches times the factor).
  WriteSettingsToFields();
  if (m_pChosen != nullptr)
    ShowEntryPreview(m_pChosen);
  else
    BringStoredPatternIntoView();
}

CDV_VrimFileEntry* CDV_VrimMyPatternsDialog::OpenPicture(const CDV_Path& file)
{
  if (CDV_VrimFileEntry* found = m_ImagePane.FindEntry(file))
    return found;
  CDV_VrimPatternFill picture;
  picture.m_pathSource = file;
  return m_ImagePane.AddFillImage(picture);
}

CDV_VrimFileEntry* CDV_VrimMyPatternsDialog::FindLibraryEntry(const CDV_Path& file)
{
  if (file.IsEmpty() || !file.FileExists())
    return nullptr;
  // Through the collection's index: its folder (or the built-in library) is chosen, which reads
  // the folder's files again, and the entry is looked for once more.
  if (CDV_VrimFileEntry* entry = m_LibraryPane.FindEntry(file)) {
    if (entry->m_pParent != nullptr)
      m_LibraryPane.SelectFolder(entry->m_pParent);
    else
      m_LibraryPane.SelectVrimLibraryFolder();
    return m_LibraryPane.FindEntry(file);
  }
  // Without an index the folder of the file is looked for in the collection's tree.
  CDV_VrimMyLibraryViewManager* manager = m_Target.patterns;
  if (manager == nullptr)
    return nullptr;
  const CDV_Path directory(file.GetDirectoryString());
  CDV_VrimFileEntry* folder = FindCollectionFolder(manager->GetUserFolder(), directory);
  if (folder == nullptr)
    folder = FindCollectionFolder(manager->GetExtraFolder(), directory);
  if (folder == nullptr)
    return nullptr;
  // The files must be read before FindFileEntry can see them. A pane that has its native peer is
  // told to select the folder; without one the manager loads the items directly.
  if (m_LibraryPane.GetPeer() != nullptr)
    m_LibraryPane.SelectFolder(folder);
  else
    manager->LoadFolderItems(folder);
  return FindFileEntry(folder, file);
}

bool CDV_VrimMyPatternsDialog::BringStoredPatternIntoView()
{
  const CDV_Path& file = m_Settings.m_pathSource;
  if (file.IsEmpty())
    return false;
  // Source type 1 is what ControlsToData stores for a kDV_EntryPattern entry. If the image pane
  // does not hold the file yet, the search goes on below and the last step may open it there.
  if (m_Settings.m_nSourceType == 1) {
    if (CDV_VrimFileEntry* entry = m_ImagePane.FindEntry(file)) {
      OnEntryChosen(entry);
      SelectPane(1);
      m_ImagePane.GetThumbPane().SelectFile(entry);
      return true;
    }
  }
  // The pattern's item is marked in the pane it opens on and scrolled into view.
  if (CDV_VrimFileEntry* entry = FindLibraryEntry(file)) {
    SelectPane(0);
    OnEntryChosen(entry);
    m_LibraryPane.GetThumbPane().SelectFile(entry);
    return true;
  }
  // Hands over the whole stored fill, where OpenPicture gives only a path. When this fails too, no
  // entry is chosen here, and without one ControlsToData returns false.
  if (CDV_VrimFileEntry* entry = m_ImagePane.AddFillImage(m_Settings)) {
    OnEntryChosen(entry);
    SelectPane(1);
    m_ImagePane.GetThumbPane().SelectFile(entry);
    return true;
  }
  return false;
}

void CDV_VrimMyPatternsDialog::ReadLengthField(CDV_ControlEditBox& field, double& value) const
{
  CDV_String text;
  field.GetTextString(text);
  double inches = 0.0;
  if (ReadLength(text.GetBuffer() != nullptr ? text.GetBuffer() : "", inches))
    value = inches;
}

bool CDV_VrimMyPatternsDialog::ControlsToData()
{
  if (m_pChosen == nullptr)
    return false;
  // Started from the stored values, so a field that is empty or unreadable keeps what was there.
  double originX = m_Settings.m_dOriginX, originY = m_Settings.m_dOriginY;
  double width = m_Settings.m_dWidth, height = m_Settings.m_dHeight;
  ReadLengthField(m_editOriginX, originX);
  ReadLengthField(m_editOriginY, originY);
  ReadLengthField(m_editW, width);
  ReadLengthField(m_editH, height);
  m_Settings.SetOriginX(originX);
  m_Settings.SetOriginY(originY);
  // Zero and negative sizes are dropped and the stored size stays; the origin is passed on with
  // any sign.
  if (width > 0.0)
    m_Settings.SetWidth(width);
  if (height > 0.0)
    m_Settings.SetHeight(height);
  double value = 0.0;
  if (ReadNumber(m_editRotate, value))
    m_Settings.SetRotate(value);
  if (ReadNumber(m_editSkew, value))
    m_Settings.SetSkew(value);
  const int64_t offsetType = m_comboOffset.GetSelectedIndex();
  if (offsetType >= 0 && offsetType <= 2)
    m_Settings.SetOffsetType(static_cast<int>(offsetType));
  // With none chosen the offset field is hidden, so its text is not read.
  if (offsetType > 0) {
    double offset = m_Settings.m_dOffset;
    ReadLengthField(m_editOffset, offset);
    m_Settings.SetOffset(offset);
  }
  // The picture of the chosen pattern; the window stays open when it cannot be taken.
  // Pattern files are read with the program's content key.
  const CDV_VrimImageHooks& hooks = GetImageHooks();
  const CDV_ContentKey* key = hooks.getGlobalContentKey ? hooks.getGlobalContentKey() : nullptr;
  if (!m_Settings.LoadFromFile(m_pChosen->m_Path, key))
    return false;
  // The type follows the kind of entry: 1 for a kDV_EntryPattern, 2 for a kDV_EntryVrimPattern.
  // For another kind no type is set here.
  if (m_pChosen->m_nKind == kDV_EntryPattern)
    m_Settings.SetSourceType(1);
  else if (m_pChosen->m_nKind == kDV_EntryVrimPattern)
    m_Settings.SetSourceType(2);
  m_Settings.SetMirrorH(m_checkMirrorH.GetCheck() == 1 ? 1 : 0);
  m_Settings.SetMirrorV(m_checkMirrorV.GetCheck() == 1 ? 1 : 0);
  return true;
}

void CDV_VrimMyPatternsDialog::UpdateOffsetControls()
{
  const bool shown = m_comboOffset.GetSelectedIndex() > 0;
  m_editOffset.Show(shown);
  m_staticOffset.Show(shown);
}

void CDV_VrimMyPatternsDialog::SetPatternImage(CDV_VrimFileEntry* entry)
{
  CDV_DrawContext picture;
  if (!picture.Create(kPictureSide, kPictureSide, 6))
    return;
  // White first, as a null entry draws nothing over it.
  picture.FillAll(0xFFFFFF);
  if (entry != nullptr && !entry->IsPreviewLoaded())
    entry->LoadPreview();
  if (entry != nullptr)
    entry->DrawThumbnail(picture, DV_RECT{0, 0, kPictureSide, kPictureSide}, 0);  // top-down, as the picture
  picture.Flush();
  m_controlImagePattern.SetCGImage(picture.CreateCGImage());
}

void CDV_VrimMyPatternsDialog::ShowEntryPreview(CDV_VrimFileEntry* entry)
{
  m_staticSize.SetText("", false);
  if (entry == nullptr) {
    m_staticName.SetText("", false);
    return;
  }
  if (entry->m_nKind != kDV_EntryPattern && entry->m_nKind != kDV_EntryVrimPattern)
    return;
  m_staticName.SetText(entry->m_strTitle.GetBuffer() != nullptr ? entry->m_strTitle.GetBuffer() : "", false);
  SetPatternImage(entry);
}

void CDV_VrimMyPatternsDialog::OnEntryChosen(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return;
  m_pChosen = entry;
  ShowEntryPreview(entry);
}

bool CDV_VrimMyPatternsDialog::OnApply()
{
  return ControlsToData();
}

bool CDV_VrimMyPatternsDialog::OnPreview()
{
  // Preview reads the fields the way OK does, so the selection shows the fill that OK would hand
  // back.
  if (!ControlsToData())
    return false;
  // Counted only when something was shown, as the count decides whether OnEnd calls restore. Three
  // previews still lead to a single restore.
  if (m_Target.preview) {
    m_Target.preview(m_Settings);
    ++m_nPreviews;
  }
  return true;
}

void CDV_VrimMyPatternsDialog::OnEnd(int64_t code)
{
  // OnClose and the buttons all end here. A second call returns at once, so restore and EndDialog
  // run once at most.
  if (m_bEnded)
    return;
  m_bEnded = true;
  // Previews are undone in every case: on OK the opener makes the change as one step.
  if (m_nPreviews > 0 && m_Target.restore)
    m_Target.restore();
  m_nPreviews = 0;
  EndDialog(code);
}

bool CDV_VrimMyPatternsDialog::OnClose()
{
  OnEnd(kDV_EndCancel);
  return true;
}

bool CDV_VrimMyPatternsDialog::SelectPane(int64_t index)
{
  CDV_VrimMyCollectionView* panes[2] = {&m_LibraryPane, &m_ImagePane};
  if (index < 0 || index > 1)
    return false;
  if (m_pCurrentPane == panes[index])
    return true;
  if (m_pCurrentPane != nullptr)
    m_pCurrentPane->Hide();
  m_pCurrentPane = panes[index];
  m_TabBar.Redraw();
  DV_RECT client;
  GetClientRect(client);
  // OnSize lays out the current pane alone, so a pane that was hidden while the window was resized
  // gets its size here, before it is shown.
  OnSize(client.right - client.left, client.bottom - client.top);
  m_pCurrentPane->ShowWindow(true);
  return true;
}

const char* CDV_VrimMyPatternsDialog::GetPaneTitle(int64_t index) const
{
  // Gives an empty string and not null for a bad index or an unloaded title. Otherwise the result
  // points into m_PaneTitles and lives no longer than the window.
  if (index < 0 || index > 1 || m_PaneTitles[index].GetBuffer() == nullptr)
    return "";
  return m_PaneTitles[index].GetBuffer();
}

int64_t CDV_VrimMyPatternsDialog::GetCurrentPaneIndex() const
{
  if (m_pCurrentPane == &m_LibraryPane)
    return 0;
  return m_pCurrentPane == &m_ImagePane ? 1 : -1;
}

int64_t CDV_VrimMyPatternsDialog::OnSize(int64_t width, int64_t height)
{
  if (m_pCurrentPane == nullptr || m_pCurrentPane->GetPeer() == nullptr)
    return 0;
  // A window 80 points taller than at the start gives a pane of 224 + 80 = 304; one that is
  // shorter gives a growth of 0 and the pane keeps 224.
  const int64_t growth = std::max<int64_t>(0, height - (m_InitialClient.bottom - m_InitialClient.top));
  m_pCurrentPane->SetTop(kVrimPatternsPaneTop);
  m_pCurrentPane->SetSize(width, kVrimPatternsPaneHeight + growth);
  m_pCurrentPane->OnSize(width, kVrimPatternsPaneHeight + growth);
  return 0;
}

int64_t CDV_VrimMyPatternsDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kPreviewId) {
    OnPreview();
    return 1;
  }
  if (id == kOffsetTypeId) {
    UpdateOffsetControls();
    return 1;
  }
  if (id == kCancelId) {
    OnEnd(kDV_EndCancel);
    return 1;
  }
  if (id == kOkId) {
    // When the fields cannot be taken the window stays open, yet the command still counts as
    // handled.
    if (OnApply())
      OnEnd(kDV_EndOK);
    return 1;
  }
  if (id == kTabMenuButtonId) {
    UpdateTabMenu();
    return 1;
  }
  return 0;
}

void CDV_VrimMyPatternsDialog::UpdateTabMenu()
{
  CDV_Menu menu;
  if (!menu.AttachToDialog(GetAppInstance(), kVrimPatternsTabMenu, this))
    return;
  // The store's sign-in items have no window in this program.
  for (int64_t code : {DV_FourCC("mLgI"), DV_FourCC("mSMy"), DV_FourCC("mDWM")})
    if (menu.IndexOfCommand(code) >= 0)
      menu.RemoveItem(code, false);
  if (!m_Target.importPatterns && menu.IndexOfCommand(kVrimPatternsImportCommand) >= 0)
    menu.EnableItem(kVrimPatternsImportCommand, false, false);
  DV_RECT frame{0, 0, 0, 0};
  m_buttonTabMenu.GetFrame(frame);
  // The menu drops by the button's own height, so it opens at the button's lower edge. The choice
  // comes back through TabMenuChoice to OnMenuButton.
  menu.TrackPopupMenu(0, frame.bottom - frame.top, new TabMenuChoice(this), 0, m_buttonTabMenu.GetNativeView(), nullptr);
}

int64_t CDV_VrimMyPatternsDialog::OnMenuButton(int64_t tag)
{
  if (tag == kVrimPatternsImportCommand) {
    if (!m_Target.importPatterns)
      return 0;
    // The end code is not looked at, so the collection is read again even when the import was
    // cancelled.
    m_Target.importPatterns();
    // The written patterns show in the collection.
    m_LibraryPane.ReloadCollection();
    return 1;
  }
  if (tag == kVrimPatternsReloadCommand) {
    m_LibraryPane.ReloadCollection();
    return 1;
  }
  return 0;
}

int64_t CDV_VrimMyPatternsDialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  // Finds the field by its native control. The null test keeps a null `edited` from matching a
  // field that has no peer.
  for (int64_t id : kLengthIds)
    if (edited != nullptr && edited == GetLengthField(id).GetNativePeer())
      return OnEditEnd(id) ? 1 : 0;
  return 0;
}

bool CDV_VrimMyPatternsDialog::OnEditEnd(int64_t id)
{
  // Needed because GetLengthField answers any foreign id with the origin x field, which would then
  // be rewritten.
  if (std::find(std::begin(kLengthIds), std::end(kLengthIds), id) == std::end(kLengthIds))
    return false;
  CDV_ControlEditBoxMeasure& field = GetLengthField(id);
  CDV_String text;
  field.GetTextString(text);
  double inches = 0.0;
  // Only the text is brought into shape; m_Settings takes the value later, in ControlsToData. In a
  // centimetre document "10 mm" becomes 10 / 25.4 inches and shows as "1.000".
  if (ReadLength(text.GetBuffer() != nullptr ? text.GetBuffer() : "", inches))
    field.SetText(FormatLength(inches).c_str(), false);
  return true;
}

void CDV_VrimMyPatternsDialog::OnDropFile(const CDV_Path& path)
{
  OnFileDropped(path);
}

int64_t CDV_VrimMyPatternsDialog::OnFileDropped(const CDV_Path& file)
{
  const std::string extension = file.GetExtension();
  // Extensions are compared without regard to case. A pattern file goes to the collection pane,
  // and this branch itself neither chooses an entry nor switches panes.
  if (strcasecmp(extension.c_str(), "vrimpat") == 0) {
    m_LibraryPane.OnFileDropped(file);
    return 0;
  }
  for (const char* type : kPictureTypes) {
    if (strcasecmp(extension.c_str(), type) != 0)
      continue;
    if (CDV_VrimFileEntry* entry = OpenPicture(file)) {
      SelectPane(1);
      OnEntryChosen(entry);
    }
    return 0;
  }
  return 0;
}

const CDV_VrimPatternFill* GetPatternFill(const std::vector<CDV_VrimObject*>& objects)
{
  const CDV_VrimPatternFill* found = nullptr;
  // The first hit ends the search, so later objects are not visited. The pointer is passed on as
  // the object gave it, without copying the fill.
  for (CDV_VrimObject* object : objects)
    if (VisitObject(object, found))
      return found;
  return nullptr;
}

bool VisitObject(CDV_VrimObject* object, const CDV_VrimPatternFill*& found)
{
  if (object == nullptr)
    return false;
  // Parts come first: in a group with a plain part, a patterned part and a pattern of its own, the
  // second part's fill is returned and the group's own is not looked at.
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (VisitObject(object->GetChild(i), found))
      return true;
  int fillType = 0;
  object->GetFillType(fillType);
  const CDV_VrimPatternFill* pattern = nullptr;
  // The answer only tells whether the object has no pattern object; the record says it all.
  object->GetPatternFillInto(pattern);
  // Both must hold: an object that has a pattern record but another fill type is passed over.
  if (fillType == 2 && pattern != nullptr) {
    found = pattern;
    return true;
  }
  return false;
}

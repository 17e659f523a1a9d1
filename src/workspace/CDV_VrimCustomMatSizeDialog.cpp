/*
 * Lets the user edit a document's mat size in a chosen unit, keep named sizes and fill the fields
 * from the cutter's media. Sizes are held in thousandths of an inch, and the current unit factor
 * converts them only at the fields and in messages. Setup runs from attaching the controls through
 * filling the lists to loading the document; later actions come in through OnCommand. OK passes
 * through ControlsToData to EndWith, the one place that writes the size and the presets back to
 * the workspace. A media read changes only the fields, so its size is checked on OK like a typed
 * one.
 */
#include "workspace/CDV_VrimCustomMatSizeDialog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <strings.h>
#include <thread>

#include "cutters/CDV_VrimCutter.h"
#include "devices/core/CDV_VrimDevice.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_Utf8Text.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr int64_t kLengthOption = 6;
constexpr int kPresetColumnTitle = 1163;
constexpr int kSizeTitle = 10001;
constexpr int kSizeRefused = 3121;
constexpr int kNameMissing = 3169;
constexpr int kNameExists = 3170;
constexpr int kNoMediaSize = 3232;
constexpr size_t kPresetRowBytes = 127;
const char* const kUnitNames[] = {"inches", "cm", "mm"};

// Drops whatever lies beyond the third decimal instead of rounding: 12.3456 inches gives 12345.
int64_t ToThousandths(double inches)
{
  return static_cast<int64_t>(inches * 1000.0);
}

// What a worker's media read leaves for the window; shared, so that a read that outlasts the
// time-out ends on its own.
struct SDV_MediaReadState
{
  // Set last by the worker. Once it reads true, the other fields are complete and no longer
  // change; before that the window must not read them.
  std::atomic<bool> done{false};
  CDV_VrimCustomMatSizeDialog::EDV_MediaRead result = CDV_VrimCustomMatSizeDialog::EDV_MediaRead::NoAnswer;
  double width = 0.0;
  double height = 0.0;
};

}  // namespace

namespace {

CDV_VrimMediaMeasuringCheck& MediaMeasuringCheck()
{
  // A local static is built on first use, so a check can be registered at any point of the
  // start-up.
  static CDV_VrimMediaMeasuringCheck check;
  return check;
}

}  // namespace

void SetMediaMeasuringCheck(CDV_VrimMediaMeasuringCheck check)
{
  MediaMeasuringCheck() = std::move(check);
}

bool CanCutterMeasureMedia(CDV_VrimCutter* cutter)
{
  // The check itself is tested before the call because calling an empty std::function throws.
  return cutter != nullptr && MediaMeasuringCheck() && MediaMeasuringCheck()(cutter);
}

bool DeclareCustomMatSizeWindow()
{
  return DeclareNativeControllerClass(kVrimCustomMatSizeLayout, CDV_ControllerKind::Window);
}

CDV_VrimCustomMatSizeDialog::CDV_VrimCustomMatSizeDialog(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace)
{
  if (m_pWorkspace != nullptr)
    m_vPresets = m_pWorkspace->CommandState().matPresets;
}

CDV_VrimCustomMatSizeDialog::~CDV_VrimCustomMatSizeDialog() = default;

double CDV_VrimCustomMatSizeDialog::UnitFactor(int unitIndex)
{
  return unitIndex == 1 ? 2.54 : unitIndex == 2 ? 25.4 : 1.0;
}

// The two numberings differ, so a document unit must not be used directly as a list index. Any
// value other than millimetres and centimetres counts as inches.
int CDV_VrimCustomMatSizeDialog::UnitIndexOfDocumentUnits(int32_t documentUnits)
{
  return documentUnits == kVrimUnitsMillimetres ? 2 : documentUnits == kVrimUnitsCentimetres ? 1 : 0;
}

bool CDV_VrimCustomMatSizeDialog::AttachControls()
{
  AttachControl(DV_FourCC("eMtw"), &m_editWidth);
  AttachControl(DV_FourCC("eMth"), &m_editHeight);
  AttachControl(DV_FourCC("mUni"), &m_listUnits);
  AttachControl(DV_FourCC("lvSz"), &m_listPresets);
  AttachControl(DV_FourCC("cSav"), &m_checkSave);
  AttachControl(DV_FourCC("eNam"), &m_editName);
  AttachControl(DV_FourCC("bRem"), &m_buttonRemove);
  AttachControl(DV_FourCC("bRma"), &m_buttonRemoveAll);
  AttachControl(DV_FourCC("bPll"), &m_buttonRead);
  // A selection change in the preset list is sent through OnCommand under the list's own code,
  // which updates the remove button.
  m_listPresets.SetSelectionHandler([this] { OnCommand(DV_FourCC("lvSz"), nullptr); });
  return true;
}

bool CDV_VrimCustomMatSizeDialog::InitControls()
{
  for (CDV_ControlEditBox* field : {&m_editWidth, &m_editHeight})
    field->SetDisplayOption(kLengthOption);
  // The arrows start with limits in inches, matching the initial factor of 1; SetFieldRanges
  // replaces the ranges once the document's unit is known.
  m_editWidth.AttachSpinArrows(g_nMinMatWidth / 1000.0, g_nMaxMatWidth / 1000.0, 1.0);
  m_editHeight.AttachSpinArrows(g_nMinMatHeight / 1000.0, g_nMaxMatHeight / 1000.0, 1.0);
  // The order of the units must match the indexes UnitFactor takes, since ChangeUnit uses the
  // selected row as the unit index.
  m_listUnits.ResetContent();
  for (const char* unit : kUnitNames)
    m_listUnits.AddString(unit);
  m_buttonRead.Show(CanReadMedia());
  m_checkSave.SetCheck(false);
  m_editName.Enable(false);
  return true;
}

// The order matters: the unit list needs its rows before DataToControls selects one, and the
// preset list gets its column before its rows.
bool CDV_VrimCustomMatSizeDialog::OnInitDialog()
{
  AttachControls();
  InitControls();
  const CDV_String title(kPresetColumnTitle);
  m_listPresets.InsertColumn(0, title.GetBuffer(), 400, 0);
  FillPresetList();
  DataToControls();
  return true;
}

bool CDV_VrimCustomMatSizeDialog::CanReadMedia() const
{
  return m_pWorkspace != nullptr && m_pWorkspace->GetDocument() != nullptr &&
         (m_fnReadMedia || CanCutterMeasureMedia(GetWorkspaceCutter()));
}

void CDV_VrimCustomMatSizeDialog::SetFieldRanges()
{
  m_editWidth.SetRange(g_nMinMatWidth / 1000.0 * m_dFactor, g_nMaxMatWidth / 1000.0 * m_dFactor, 1.0);
  m_editHeight.SetRange(g_nMinMatHeight / 1000.0 * m_dFactor, g_nMaxMatHeight / 1000.0 * m_dFactor, 1.0);
}

void CDV_VrimCustomMatSizeDialog::ShowSize(double widthInches, double heightInches)
{
  m_editWidth.SetDouble(0, 2, false, widthInches * m_dFactor);
  m_editHeight.SetDouble(0, 2, false, heightInches * m_dFactor);
}

// Without a document the unit is inches and the size members keep their values. With one, a width
// of 12000 in a millimetre document shows as 12.0 * 25.4 = 304.80.
void CDV_VrimCustomMatSizeDialog::DataToControls()
{
  CDV_VrimDocument* document = m_pWorkspace != nullptr ? m_pWorkspace->GetDocument() : nullptr;
  m_nUnitIndex = UnitIndexOfDocumentUnits(document != nullptr ? document->m_nMatUnits : kVrimUnitsInches);
  m_dFactor = UnitFactor(m_nUnitIndex);
  SetFieldRanges();
  m_listUnits.SetCurSel(m_nUnitIndex);
  if (document != nullptr)
  {
    m_nMatWidth = document->m_nMatWidth;
    m_nMatHeight = document->m_nMatHeight;
  }
  ShowSize(m_nMatWidth / 1000.0, m_nMatHeight / 1000.0);
  m_buttonRemove.Enable(false);
}

void CDV_VrimCustomMatSizeDialog::FillPresetList()
{
  m_listPresets.DeleteAllItems();
  int64_t row = 0;
  for (SDV_MatSizePreset& preset : m_vPresets)
  {
    // A stored unit outside 0 to 2 is shown as inches. The unit affects only the display, as a
    // preset's width and height are in inches.
    const int unit = preset.unit >= 0 && preset.unit <= 2 ? preset.unit : 0;
    const double factor = UnitFactor(unit);
    char text[512];
    const char* name = preset.name.c_str();
    const double width = preset.width * factor, height = preset.height * factor;
    if (unit == 1)
      std::snprintf(text, sizeof(text), "%s (%.2f x %.2f cm)", name, width, height);
    else if (unit == 2)
      std::snprintf(text, sizeof(text), "%s (%.2f x %.2f mm)", name, width, height);
    else
      std::snprintf(text, sizeof(text), "%s (%.2f x %.2f inch)", name, width, height);
    CDV_ListViewItem item;
    item.m_nMask = kDV_ListItemText | kDV_ListItemUserValue;
    item.m_nRow = row++;
    // The size follows the name in the text, so a very long name can push it out of the row.
    item.m_strText = DV_Utf8Prefix(text, kPresetRowBytes);
    // The row points into m_vPresets, so the list must be refilled after elements are erased. Rows
    // are inserted in vector order, which lets OnCommand use a row number as an index.
    item.m_pUserValue = &preset;
    m_listPresets.InsertItem(item);
  }
}

void CDV_VrimCustomMatSizeDialog::ChangeUnit()
{
  const int64_t selected = m_listUnits.GetCurSel();
  if (selected < 0 || selected > 2)
    return;
  const int next = static_cast<int>(selected);
  double width = 0.0, height = 0.0;
  m_editWidth.GetDouble(width);
  m_editHeight.GetDouble(height);
  // Through inches: the same ratio the direct conversions give.
  const double ratio = UnitFactor(next) / m_dFactor;
  // The ratio needs the old factor, so the members change only after it is taken. From inches to
  // centimetres 10.00 becomes 25.40; from centimetres to millimetres it becomes 100.00.
  m_nUnitIndex = next;
  m_dFactor = UnitFactor(next);
  SetFieldRanges();
  m_editWidth.SetDouble(0, 2, false, width * ratio);
  m_editHeight.SetDouble(0, 2, false, height * ratio);
}

void CDV_VrimCustomMatSizeDialog::RefuseSize(int64_t minimum, int64_t maximum)
{
  ShowMessageBoxId(this, kSizeTitle, kSizeRefused, minimum / 1000.0 * m_dFactor, maximum / 1000.0 * m_dFactor);
}

bool CDV_VrimCustomMatSizeDialog::ControlsToData()
{
  double width = 0.0, height = 0.0;
  m_editWidth.GetDouble(width);
  m_editHeight.GetDouble(height);
  // Dividing by the factor brings the typed value back to inches: 30.48 cm / 2.54 is 12 inches,
  // about 12000 thousandths.
  const int64_t w = ToThousandths(width / m_dFactor);
  const int64_t h = ToThousandths(height / m_dFactor);
  if (w < g_nMinMatWidth || w > g_nMaxMatWidth)
  {
    RefuseSize(g_nMinMatWidth, g_nMaxMatWidth);
    return false;
  }
  if (h < g_nMinMatHeight || h > g_nMaxMatHeight)
  {
    RefuseSize(g_nMinMatHeight, g_nMaxMatHeight);
    return false;
  }
  // The size is kept even if the name is refused below, but it reaches the workspace only through
  // EndWith with OK.
  m_nMatWidth = w;
  m_nMatHeight = h;
  if (m_checkSave.GetCheck() == 0)
    return true;
  CDV_String name;
  m_editName.GetTextString(name);
  m_strPresetName = name.GetBuffer() != nullptr ? name.GetBuffer() : "";
  if (m_strPresetName.empty())
  {
    ShowMessageBoxId(this, kSizeTitle, kNameMissing);
    return false;
  }
  SDV_MatSizePreset made;
  made.name = m_strPresetName;
  made.width = w / 1000.0;
  made.height = h / 1000.0;
  made.unit = m_nUnitIndex;
  for (SDV_MatSizePreset& preset : m_vPresets)
  {
    // Names are compared without regard to case, so "Vinyl" and "VINYL" are the same preset.
    if (strcasecmp(preset.name.c_str(), m_strPresetName.c_str()) != 0)
      continue;
    CDV_MessageBox box(this, kDV_MessageBoxOKCancel, nullptr, nullptr);
    box.ShowId(kSizeTitle, kNameExists, m_strPresetName.c_str());
    if (box.m_nAnswer == kDV_EndOK)
    {
      // The replaced preset keeps its stored spelling and its place in the list; only size and
      // unit change.
      made.name = preset.name;
      preset = made;
      m_bPresetsChanged = true;
      // The window is ended here and false is returned below, so that OnCommand does not end it a
      // second time. Declining the question also returns false, but leaves the window open.
      EndWith(kDV_EndOK);
    }
    return false;
  }
  m_vPresets.push_back(made);
  m_bPresetsChanged = true;
  return true;
}

void CDV_VrimCustomMatSizeDialog::EndWith(int64_t code)
{
  if (code == kDV_EndOK && m_pWorkspace != nullptr)
  {
    m_pWorkspace->SetMatSizeAndZoom(0, m_nMatWidth / 1000.0, m_nMatHeight / 1000.0);
    // The stored presets and the menu are touched only after a change. On Cancel this whole block
    // is skipped and the window's copy is dropped with it.
    if (m_bPresetsChanged)
    {
      m_pWorkspace->CommandState().matPresets = m_vPresets;
      m_pWorkspace->StoreMatPresets();
      m_pWorkspace->RebuildMatSizeMenu();
    }
  }
  EndDialog(code);
}

int64_t CDV_VrimCustomMatSizeDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == DV_FourCC("bPll"))
  {
    ReadMediaSize();
  }
  else if (id == DV_FourCC("bRem"))
  {
    const std::vector<int64_t>& rows = m_listPresets.GetSelectedRows();
    // Only the first selected row is removed, even when several are selected.
    if (!rows.empty() && rows.front() >= 0 && rows.front() < static_cast<int64_t>(m_vPresets.size()))
    {
      m_vPresets.erase(m_vPresets.begin() + rows.front());
      m_bPresetsChanged = true;
      FillPresetList();
      m_buttonRemove.Enable(false);
    }
  }
  else if (id == DV_FourCC("bRma"))
  {
    // Worked out before the clear: emptying a list that is already empty is no change, while an
    // earlier change stays recorded.
    m_bPresetsChanged = m_bPresetsChanged || !m_vPresets.empty();
    m_vPresets.clear();
    FillPresetList();
    m_buttonRemove.Enable(false);
  }
  else if (id == DV_FourCC("cSav"))
  {
    m_editName.Enable(m_checkSave.GetCheck() != 0);
  }
  else if (id == DV_FourCC("lvSz"))
  {
    m_buttonRemove.Enable(!m_listPresets.GetSelectedRows().empty());
  }
  else if (id == DV_FourCC("mUni"))
  {
    ChangeUnit();
  }
  else if (id == kDV_EndCancel)
  {
    EndWith(kDV_EndCancel);
  }
  else if (id == kDV_EndOK)
  {
    if (ControlsToData())
      EndWith(kDV_EndOK);
  }
  else
  {
    return 0;
  }
  return 1;
}

// Runs on the worker thread, so it is static and touches no window member. The device belongs to
// this function, which closes and deletes it even when the connection fails. Width and height mean
// something only when the result is Read.
CDV_VrimCustomMatSizeDialog::EDV_MediaRead CDV_VrimCustomMatSizeDialog::ReadFromCutter(CDV_VrimCutter* cutter,
                                                                                     CDV_VrimDocument* document,
                                                                                     double& width, double& height)
{
  CDV_VrimDevice* device = cutter != nullptr ? cutter->CreateDevice() : nullptr;
  if (device == nullptr)
    return EDV_MediaRead::NotReachable;
  EDV_MediaRead result = EDV_MediaRead::NotReachable;
  if (device->Connect(document, nullptr))
  {
    TDV_DeviceRect limits;
    result = device->QueryMediaLimits(limits) ? EDV_MediaRead::Read : EDV_MediaRead::NoAnswer;
    width = limits.x1;
    height = limits.y1;
  }
  device->Close();
  delete device;
  return result;
}

void CDV_VrimCustomMatSizeDialog::ReadMediaSize()
{
  if (!CanReadMedia())
    return;
  // A reader given through SetMediaReader takes precedence over the cutter. The worker gets its
  // own copy, independent of the member.
  MediaReader reader = m_fnReadMedia;
  if (!reader)
  {
    // The read may outlast the window: it holds the cutter and the document, not the window.
    CDV_VrimCutter* cutter = GetWorkspaceCutter();
    CDV_VrimDocument* document = m_pWorkspace->GetDocument();
    reader = [cutter, document](double& width, double& height) {
      return ReadFromCutter(cutter, document, width, height);
    };
  }
  auto state = std::make_shared<SDV_MediaReadState>();
  CDV_MainQueue& queue = GetMainQueue();
  std::thread([state, reader, &queue] {
    double width = 0.0, height = 0.0;
    const EDV_MediaRead result = reader(width, height);
    state->result = result;
    state->width = width;
    state->height = height;
    state->done = true;
    // Wakes the main queue so that RunUntil tests its condition again as soon as the answer is
    // there.
    queue.Wake();
  }).detach();
  // The window keeps answering while the cutter is asked; past the time-out the read counts as
  // unanswered.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_nMediaTimeoutMs);
  // With a silent cutter nothing else might wake the queue, so this second thread does it at the
  // deadline. After an early answer it still sleeps on and causes one harmless extra wake.
  std::thread([deadline, &queue] {
    std::this_thread::sleep_until(deadline);
    queue.Wake();
  }).detach();
  queue.RunUntil([&] { return state->done.load() || std::chrono::steady_clock::now() >= deadline; });
  // The flag is asked again, so an answer that arrives right at the deadline still counts. An
  // answer after this point stays in the shared state and is ignored.
  const EDV_MediaRead result = state->done.load() ? state->result : EDV_MediaRead::NoAnswer;
  if (result == EDV_MediaRead::Read)
  {
    ShowSize(state->width, state->height);
    return;
  }
  if (result == EDV_MediaRead::NotReachable)
  {
    CDV_VrimCutter* cutter = GetWorkspaceCutter();
    m_pWorkspace->ShowCutterNotFound(cutter != nullptr ? cutter->GetCompanyId() : 0, this);
    return;
  }
  ShowMessageBoxId(this, 10000, kNoMediaSize);
}

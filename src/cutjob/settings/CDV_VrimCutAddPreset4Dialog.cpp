/*
 * Lets the user name a material preset, tick which of its offered values it carries, and store it
 * among the user presets. A row table ties each check box and text to bits of two masks: the
 * offered mask decides which rows can be filled, the presence mask which are ticked.
 * DataToControls reads both and ControlsToData rebuilds the second. The dialog owns the preset
 * until the manager accepts it or its values have been copied over an existing one. A confirmed
 * end passes through EndWithCode, which writes the preset file before closing.
 */
#include "cutjob/settings/internal/CDV_VrimCutAddPreset4Dialog.h"

#include "cutjob/settings/CDV_VrimCutSettingsMaterialControls4.h"
#include "cutjob/settings/CDV_VrimCustomMaterialSizeDialog.h"
#include "cutjob/settings/internal/CDV_VrimEditMaterialPresetDialog.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int kTitleApp = 10000;
constexpr int kNameBytes = 512;

// Bits of the preset values.
enum : uint64_t
{
  kSpeed = 0x1,
  kPressure = 0x2,
  kHolder = 0x4,
  kOffset = 0x8,
  kOffsetIndex = 0x10,
  kOvercut = 0x20,
  kOvercutIndex = 0x40,
  kPasses = 0x80,
  kQuality = 0x100,
  kStartDepth = 0x400,
  kEndDepth = 0x800,
  kUpSpeed = 0x1000,
  kPlungeSpeed = 0x2000,
  kLiftSpeed = 0x4000,
  kBladeDepth = 0x10000,
  kSecondPressure = 0x20000,
};

// The rows in the order of the window's table.
enum RowIndex : size_t
{
  kRowSpeed,
  kRowPressure,
  kRowSecondPressure,
  kRowHolder,
  kRowOffset,
  kRowOvercut,
  kRowPasses,
  kRowQuality,
  kRowDepth,
  kRowUpSpeed,
  kRowPlunge,
  kRowLift,
  kRowBladeDepth,
  kRowCount,
};

// The entries must stay in the order of RowIndex, because the same index also selects the row's
// check box and text. The second bit is a fallback for the offset and overcut rows, but the end
// depth for the depth row.
const CDV_VrimCutAddPreset4Dialog::Row kRows[kRowCount] = {
    {DV_FourCC("cSpd"), DV_FourCC("sSpd"), kSpeed, 0},
    {DV_FourCC("cPrs"), DV_FourCC("sPrs"), kPressure, 0},
    {DV_FourCC("cPrS"), DV_FourCC("sPrS"), kSecondPressure, 0},
    {DV_FourCC("cHld"), DV_FourCC("sHld"), kHolder, 0},
    {DV_FourCC("cBlo"), DV_FourCC("sBlo"), kOffset, kOffsetIndex},
    {DV_FourCC("cOvr"), DV_FourCC("sOvr"), kOvercut, kOvercutIndex},
    {DV_FourCC("cMlc"), DV_FourCC("sMlc"), kPasses, 0},
    {DV_FourCC("cQul"), DV_FourCC("sQul"), kQuality, 0},
    {DV_FourCC("cCdp"), DV_FourCC("sCdp"), kStartDepth, kEndDepth},
    {DV_FourCC("cSpU"), DV_FourCC("sSpU"), kUpSpeed, 0},
    {DV_FourCC("cSpP"), DV_FourCC("sSpP"), kPlungeSpeed, 0},
    {DV_FourCC("cSpL"), DV_FourCC("sSpL"), kLiftSpeed, 0},
    {DV_FourCC("cBlD"), DV_FourCC("sBlD"), kBladeDepth, 0},
};

constexpr int64_t kNameTag = DV_FourCC("eNam");
constexpr int64_t kKindTag = DV_FourCC("sTyp");

// Whether the row can be filled: its bit, or its fallback (the blade offset and overcut rows);
// the depth row needs the start depth.
bool RowAvailable(size_t row, uint64_t available)
{
  const CDV_VrimCutAddPreset4Dialog::Row& r = kRows[row];
  // The end depth alone does not fill the row: an offered mask of 0x800 gives false here, while
  // 0x400 or 0xC00 gives true.
  if (row == kRowDepth)
    return (available & kStartDepth) != 0;
  // An offset offered only as an index, mask 0x10, still fills its row through the second bit.
  return (available & r.bit) != 0 || (r.otherBit != 0 && (available & r.otherBit) != 0);
}

// The rows that are only shown when available (their hidden state otherwise is the layout's).
bool ShownOnly(size_t row)
{
  return row == kRowSpeed || row == kRowPressure || row == kRowHolder || row == kRowOffset || row == kRowOvercut;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------------

bool InstallMaterialPresetWindows()
{
  bool all = DeclareNativeControllerClass(kVrimAddPresetWindowClass, CDV_ControllerKind::Window);
  // The call stands before "&& all" so that it runs even when an earlier declaration failed; the
  // other way round it would be skipped.
  all = DeclareEditMaterialPresetWindows() && all;
  all = DeclareCustomMaterialSizeWindow() && all;
  // The runner hands the preset over to the window. Whatever the window still holds when it goes
  // out of scope is deleted with it, so the caller must not use the preset afterwards unless the
  // manager took it.
  SetAddMaterialPresetRunner([](CDV_VrimCutSettingsMaterialControls4& group, CDV_VrimCutMaterialPresetManager* manager,
                                CDV_VrimCutMaterialPreset* preset) -> int64_t {
    CDV_VrimCutAddPreset4Dialog window(group.GetDocument(), group.GetCutter(), manager, preset);
    CDV_Dialog* host = group.GetHostDialog();
    return window.DoModal(GetAppInstance(), kVrimAddPresetWindowClass, host ? host->GetOwner() : nullptr,
                          kVrimAddPresetDialogId, nullptr);
  });
  return all;
}

// ---------------------------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------------------------

CDV_VrimCutAddPreset4Dialog::CDV_VrimCutAddPreset4Dialog(CDV_VrimDocument* document, CDV_VrimCutter* cutter,
                                                         CDV_VrimCutMaterialPresetManager* manager,
                                                         CDV_VrimCutMaterialPreset* preset)
    : m_pDocument(document), m_pCutter(cutter), m_pManager(manager), m_pPreset(preset)
{
}

CDV_VrimCutAddPreset4Dialog::~CDV_VrimCutAddPreset4Dialog()
{
  // The pointer is null once the manager owns the preset or a replacement is done, so this frees
  // only a preset that was never stored.
  delete m_pPreset;
}

const CDV_VrimCutAddPreset4Dialog::Row* CDV_VrimCutAddPreset4Dialog::GetRows(size_t& count)
{
  count = kRowCount;
  return kRows;
}

bool CDV_VrimCutAddPreset4Dialog::OnInitDialog()
{
  // The controls must be attached before the later steps can set them up and fill them.
  AttachControls();
  InitControls();
  DataToControls();
  return true;
}

bool CDV_VrimCutAddPreset4Dialog::AttachControls()
{
  AttachControl(kNameTag, &m_editName);
  AttachControl(kKindTag, &m_staticKind);
  for (size_t row = 0; row < kRowCount; ++row)
  {
    AttachControl(kRows[row].checkTag, &m_checks[row]);
    AttachControl(kRows[row].textTag, &m_texts[row]);
  }
  return true;
}

void CDV_VrimCutAddPreset4Dialog::RowText(size_t row, CDV_String& out) const
{
  // There is no null check here; DataToControls makes it before asking for any text.
  const CDV_VrimCutMaterialPreset& p = *m_pPreset;
  const uint64_t available = p.m_nOfferedMask;
  CDV_VrimCutterSettings* settings = m_pCutter ? m_pCutter->GetCurrentSettings() : nullptr;
  switch (row)
  {
    case kRowSpeed:
    case kRowUpSpeed:
      // The preset holds device values, which the cutter converts and formats. Without a cutter
      // the text stays empty.
      if (m_pCutter)
        m_pCutter->FormatSpeed(m_pCutter->SpeedFromDevice(row == kRowSpeed ? p.m_nSpeed : p.m_nMoveSpeed), out);
      break;
    case kRowPressure:
    case kRowSecondPressure:
      if (m_pCutter)
        m_pCutter->FormatPressure(
            m_pCutter->PressureFromDevice(row == kRowPressure ? p.m_nPressure : p.m_nSecondPressure), out);
      break;
    case kRowHolder:
      out = p.m_strHolder;
      break;
    case kRowOffset:
    case kRowOvercut:
    {
      const bool offset = row == kRowOffset;
      double mm = 0.0;
      if (settings != nullptr)
      {
        // The direct value is preferred when it is offered, and the index is converted only in its
        // absence. Without settings the row reads 0.00 mm.
        if (available & kRows[row].bit)
          mm = settings->FromDeviceX(1, static_cast<double>(offset ? p.m_nBladeOffset : p.m_nOvercut));
        else
          mm = offset ? settings->BladeOffsetIndexToMm(p.m_nBladeOffsetIndex)
                      : settings->OvercutIndexToMm(p.m_nOvercutIndex);
      }
      out.Format("%.2f mm", mm);
      break;
    }
    case kRowPasses:
      out.Format("%d", static_cast<int>(p.m_nPasses));
      break;
    case kRowQuality:
      if (settings != nullptr)
        settings->QualityIndexToText(p.m_nQualityIndex, out);
      break;
    case kRowDepth:
      // Start 3 and end 7 read "3, 7"; without an offered end depth only "3" is shown.
      if (available & kEndDepth)
        out.Format("%d, %d", static_cast<int>(p.m_nStartDepth), static_cast<int>(p.m_nEndDepth));
      else
        out.Format("%d", static_cast<int>(p.m_nStartDepth));
      break;
    case kRowPlunge:
      out.Format("%d", static_cast<int>(p.m_nPlungeSpeed));
      break;
    case kRowLift:
      out.Format("%d", static_cast<int>(p.m_nLiftSpeed));
      break;
    case kRowBladeDepth:
      // The depth is stored counting from zero and shown counting from one, so 0 reads 1.
      out.Format("%d", static_cast<int>(p.m_nBladeDepth + 1));
      break;
    default:
      break;
  }
}

void CDV_VrimCutAddPreset4Dialog::DataToControls()
{
  if (m_pPreset == nullptr)
    return;
  m_staticKind.SetTextId(m_pPreset->m_nType == 1 ? kVrimStringPresetKindDraw : kVrimStringPresetKindCut);
  const uint64_t available = m_pPreset->m_nOfferedMask;
  const uint64_t included = m_pPreset->m_nPresenceMask;
  for (size_t row = 0; row < kRowCount; ++row)
  {
    const bool can = RowAvailable(row, available);
    if (can)
    {
      // Either bit ticks the box, so a preset that carries only the index form of an offset still
      // shows it as included.
      const uint64_t bits = kRows[row].bit | kRows[row].otherBit;
      m_checks[row].SetCheck((included & bits) != 0);
      CDV_String text;
      RowText(row, text);
      m_texts[row].SetTextString(text);
    }
    // An unavailable row of the ShownOnly group is skipped, which leaves its visibility as it is.
    // The other rows are shown or hidden outright.
    if (can || !ShownOnly(row))
    {
      m_checks[row].Show(can);
      m_texts[row].Show(can);
    }
  }
  m_editName.SetTextString(m_pPreset->m_strName, false);
}

bool CDV_VrimCutAddPreset4Dialog::ControlsToData()
{
  if (m_pPreset == nullptr || m_pManager == nullptr)
    return false;
  char name[kNameBytes + 1] = {};
  m_editName.GetText(name, sizeof(name));
  if (name[0] == '\0')
  {
    ShowMessage(kVrimStringPresetNameEmpty, nullptr);
    return false;
  }
  // The name is stored before it is checked, so after a refusal the preset holds the refused name
  // until the next attempt overwrites it.
  m_pPreset->m_strName.Assign(name);
  const uint64_t available = m_pPreset->m_nOfferedMask;
  uint64_t included = 0;
  for (size_t row = 0; row < kRowCount; ++row)
  {
    // Rows that cannot be filled are passed over whatever their check box says, so a hidden box
    // cannot add a bit.
    if (!RowAvailable(row, available) || m_checks[row].GetCheck() == 0)
      continue;
    // The depth row takes each depth bit that is offered. The offset and overcut rows take exactly
    // one bit: an offered 0x18 adds 0x8, and 0x10 alone adds 0x10.
    const Row& r = kRows[row];
    if (row == kRowDepth)
      included |= available & (kStartDepth | kEndDepth);
    else if (r.otherBit != 0)
      included |= (available & r.bit) ? r.bit : r.otherBit;
    else
      included |= r.bit;
  }
  m_pPreset->m_nPresenceMask = included;
  // A name of the cutter's own presets or of the two custom presets is refused.
  if (m_pManager->FindByName(name, kVrimFindInBuiltIn | kVrimFindInPseudo) != nullptr)
  {
    ShowMessage(kVrimStringPresetNameTaken, name);
    return false;
  }
  if (m_pManager->FindByName(name, kVrimFindInUser) != nullptr)
  {
    // False is returned even when the user agrees, because OnReplaceAnswer then ends the window
    // itself. True would make OnCommand end it a second time.
    OnReplaceAnswer(AskReplace(name));
    return false;
  }
  // New presets go into the referenced manager, while the selection below is made in the manager
  // in use.
  CDV_VrimCutMaterialPresetManager* referenced = m_pManager->GetReferenced();
  // On failure the dialog still owns the preset and stays open.
  if (!referenced->AddUserPreset(m_pPreset, kVrimPresetRepeatOnMirrors | kVrimPresetMarkModified))
    return false;
  referenced->RefreshLists();
  m_pManager->SetCurrentPreset(m_pManager->GetLastAdded());
  m_pPreset = nullptr;  // the manager owns it now
  return true;
}

void CDV_VrimCutAddPreset4Dialog::OnReplaceAnswer(int64_t answer)
{
  // Any other answer changes nothing, so the window stays open for a different name.
  if (answer != kDV_EndOK || m_pPreset == nullptr || m_pManager == nullptr)
    return;
  // The name comes from the pending preset, so the lookups below must run before that preset is
  // deleted.
  const char* name = m_pPreset->GetName();
  // The objects of every open document whose own preset has this kind and name.
  if (m_pDocument != nullptr)
  {
    if (m_pDocument->m_pOwnerList != nullptr)
      m_pDocument->m_pOwnerList->UpdateCutMaterialPreset(m_pManager, m_pPreset);
    else
      m_pDocument->UpdateCutMaterialPreset(m_pManager, m_pPreset);
  }
  // The referenced manager holds the preset that is written to the file; the manager in use
  // (a referencing one while the second tool is current) holds a clone that follows it.
  CDV_VrimCutMaterialPresetManager* referenced = m_pManager->GetReferenced();
  if (CDV_VrimCutMaterialPreset* kept = referenced->FindByName(name, kVrimFindInUser))
    kept->CopyFrom(*m_pPreset);
  CDV_VrimCutMaterialPreset* existing = m_pManager->FindByName(name, kVrimFindInUser);
  // When both managers are the same object, the copy above has already updated this preset.
  if (existing != nullptr && m_pManager != referenced)
    existing->CopyFrom(*m_pPreset);
  referenced->SetModified(true);
  if (existing != nullptr)
    m_pManager->SetCurrentPreset(existing);
  // Only the values were copied, so the pending preset is freed here. Clearing the pointer keeps
  // the destructor from freeing it again.
  delete m_pPreset;
  m_pPreset = nullptr;
  EndWithCode(kDV_EndOK);
}

int64_t CDV_VrimCutAddPreset4Dialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id == kDV_EndOK)
  {
    // False means that the entry was refused or that a replacement has already been dealt with.
    // The command counts as handled either way.
    if (ControlsToData())
      EndWithCode(kDV_EndOK);
    return 1;
  }
  if (id == kDV_EndCancel)
  {
    EndWithCode(kDV_EndCancel);
    return 1;
  }
  return 0;
}

void CDV_VrimCutAddPreset4Dialog::EndWithCode(int64_t code)
{
  // Cancel skips this block and closes without marking or writing anything.
  if (code == kDV_EndOK)
  {
    if (m_pManager != nullptr)
      m_pManager->GetReferenced()->SetModified(true);
    if (!SavePresetFile())
    {
      // The preset stays in the list; the user is told that it was not saved.
      ShowMessage(kVrimStringPresetFileNotWritten, nullptr);
      return;
    }
  }
  EndDialog(code);
}

int64_t CDV_VrimCutAddPreset4Dialog::AskReplace(const char* name)
{
  CDV_MessageBox box(GetOwner(), kVrimStyleReplacePreset, nullptr, nullptr);
  box.ShowId(kVrimStringReplacePresetTitle, kVrimStringReplacePresetText, name);
  return box.m_nAnswer;
}

void CDV_VrimCutAddPreset4Dialog::ShowMessage(int textId, const char* name)
{
  if (name != nullptr)
    ShowMessageBoxId(GetOwner(), kTitleApp, textId, name);
  else
    ShowMessageBoxId(GetOwner(), kTitleApp, textId);
}

bool CDV_VrimCutAddPreset4Dialog::GetPresetFolder(CDV_Path& folder)
{
  folder = GetCutterPrefsFolder();
  return true;
}

bool CDV_VrimCutAddPreset4Dialog::SavePresetFile()
{
  CDV_VrimCutterSettings* settings = m_pCutter ? m_pCutter->GetCurrentSettings() : nullptr;
  // Without cutter settings there is nothing to write. This counts as success so that the window
  // can close.
  if (settings == nullptr)
    return true;
  CDV_Path folder;
  if (!GetPresetFolder(folder))
    return false;
  return settings->SaveMaterialPresets(folder);
}

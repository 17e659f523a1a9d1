/*
 * Provides the cutter settings window for the families whose traits ask for the Vzk one, with a
 * job code field limited to digits. Two feature words, read from the current settings when the
 * window is made, decide which segment control is hidden and whether the job code is handled. The
 * code is checked by the same StoreJobCodeText when its field ends editing and when the window's
 * values are stored.
 */
#include "brands/vzk/internal/CDV_VrimVzkCutterSettingsDialog.h"

#include <algorithm>
#include <cstring>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr int kTitleValue = 10001;
constexpr int kJobCodeTitle = 1521;
// The input kind of a field that takes digits only.
constexpr int64_t kDigitsOnly = 4;

bool Has(uint64_t word, uint64_t bits)
{
  return (word & bits) != 0;
}

CDV_Dialog* MakeVzkSettingsWindow(const CDV_VrimCutDialogRequest& request)
{
  // Without a cutter or current settings both words are 0, so the Has tests fail and job code
  // handling stays off.
  CDV_VrimCutterSettings* settings = request.m_pCutter ? request.m_pCutter->GetCurrentSettings() : nullptr;
  const uint64_t word1 = settings ? settings->m_nDialogFeatures : 0;
  const uint64_t word2 = settings ? settings->m_nDialogFeaturesEx : 0;
  return new CDV_VrimCutterSettingsDialog_Vzk(request.m_pWorkspace, request.m_pCutter, word1, word2);
}

}  // namespace

bool CDV_VrimCutterSettingsDialog_Vzk::AttachControls()
{
  CDV_VrimCutterSettingsDialog::AttachControls();
  m_checkSegmentSections.Show(true);
  if (Has(m_nWord1, kVrimOldSegmentX))
    m_checkSegmentY.Show(false);
  return true;
}

bool CDV_VrimCutterSettingsDialog_Vzk::InitControls()
{
  const bool ok = CDV_VrimCutterSettingsDialog::InitControls();
  CDV_VrimRegMarksBase* marks = GetMarks();
  if (Has(m_nWord2, kVrimOld2JobCodeText))
    m_editJobCode.SetDisplayOption(kDigitsOnly);
  if (Has(m_nWord2, kVrimOld2JobCodeText) && marks != nullptr)
  {
    CDV_String title;
    title.LoadString(kJobCodeTitle);
    // Kind 2 announces 3-12 digits, kind 1 announces 1-8, and other kinds add nothing. This is a
    // hint only: the length is not tested in StoreJobCodeText.
    title.Append(marks->GetBarcodeKind() == 2 ? " (3-12 digits)" : marks->GetBarcodeKind() == 1 ? " (1-8 digits)" : "");
    m_checkJobCode.SetTextString(title, false);
  }
  return ok;
}

bool CDV_VrimCutterSettingsDialog_Vzk::StoreJobCodeText()
{
  CDV_VrimRegMarksBase* marks = GetMarks();
  if (marks == nullptr)
    return true;
  CDV_String text;
  m_editJobCode.GetTextString(text);
  // A null buffer is read as an empty string, because strlen needs a valid pointer.
  const char* digits = text.GetBuffer() ? text.GetBuffer() : "";
  // The job code takes digits only.
  const bool onlyDigits =
      std::all_of(digits, digits + std::strlen(digits), [](char c) { return c >= '0' && c <= '9'; });
  // "12a" is refused before the marks are touched. An empty text passes the digit test, since
  // all_of is true for an empty range, so SetBarcodeText decides on it.
  if (onlyDigits && marks->SetBarcodeText(text))
    return true;
  Message(kTitleValue, 3236);
  return false;
}

bool CDV_VrimCutterSettingsDialog_Vzk::OnEditEnd(CDV_Control* field)
{
  if (field == &m_editJobCode)
    return Has(m_nWord2, kVrimOld2JobCodeText) ? StoreJobCodeText() : false;
  return CDV_VrimCutterSettingsDialog::OnEditEnd(field);
}

bool CDV_VrimCutterSettingsDialog_Vzk::ControlsToData()
{
  if (!CDV_VrimCutterSettingsDialog::ControlsToData())
    return false;
  CDV_VrimRegMarksBase* marks = GetMarks();
  if (!Has(m_nWord2, kVrimOld2JobCodeText) || marks == nullptr)
    return true;
  marks->SetUseBarcode(m_checkJobCode.GetCheck() != 0);
  // The use flag is stored first and read back from the marks. When it is off, the text is neither
  // checked nor stored, so a bad code cannot make this fail.
  return !marks->UsesBarcode() || StoreJobCodeText();
}

bool RegisterVzkCutterSettingsWindow()
{
  for (int32_t family = kVrimFamilyFirstCode; family <= kVrimFamilyLastCode; ++family)
  {
    if (GetCutterFamilyTraits(family).m_SettingsWindow != EDV_VrimCutterSettingsWindow::Vzk)
      continue;
    const SDV_VrimCutWindow window{MakeVzkSettingsWindow, kVrimCutterSettingsWindowClassVzk,
                                   kVrimCutterSettingsDialogId};
    RegisterFamilyCutWindow(family, CDV_VrimCutDialogKind::CutterSettings, window);
  }
  // Declared once after the loop, since the matching families share one window class.
  return DeclareNativeControllerClass(kVrimCutterSettingsWindowClassVzk, CDV_ControllerKind::Window);
}

/*
 * Shows status texts and lets the user change the zoom by list, stepper or typing. Preset, step
 * and typed zooms meet in ApplyZoom, which asks the workspace for the zoom and then shows what the
 * document really holds; the fit item goes to OnZoomFit instead. SetZoomText records the text it
 * puts in the box, and OnCommand and OnEndEditing compare against that record to tell a user's
 * change from the bar's own text. Status texts are saved before they are shown, so RefreshText can
 * show them again.
 */
#include "workspace/CDV_VrimStatusBarUI.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr double kZoomStep = 0.1;
constexpr double kLowestStatusZoom = 0.1;
constexpr int kFitTextId = 1303;
const char* const kZoomPresets[] = {"500%", "400%", "300%", "200%", "150%", "100%", "75%", "50%", "25%"};
// Runs parallel to kZoomPresets: both arrays must keep the same order and length, and
// kZoomItemCount must stay one larger to count the fit item.
constexpr double kZoomPresetValues[] = {5.0, 4.0, 3.0, 2.0, 1.5, 1.0, 0.75, 0.5, 0.25};
// Typed text is read up to this many characters.
constexpr size_t kTypedZoomLimit = 256;

// The bar's zoom range inside the mat's: at least 0.1, and the mat's upper limit.
double ClampStatusZoom(double zoom)
{
  return ClampMatZoom(std::max(kLowestStatusZoom, zoom));
}

}  // namespace

CDV_VrimStatusBarUI::CDV_VrimStatusBarUI(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace) {}

CDV_VrimStatusBarUI::~CDV_VrimStatusBarUI() = default;

CDV_ControlStaticText& CDV_VrimStatusBarUI::StatusField(int index)
{
  // Any index but 1 or 2 gives the first field, so callers check the range beforehand.
  return index == 2 ? m_staticStatus3 : (index == 1 ? m_staticStatus2 : m_staticStatus1);
}

bool CDV_VrimStatusBarUI::AttachControls()
{
  AttachControl(DV_FourCC("sSt1"), &m_staticStatus1);
  AttachControl(DV_FourCC("sSt2"), &m_staticStatus2);
  AttachControl(DV_FourCC("mZmm"), &m_comboZoom);
  AttachControl(DV_FourCC("stZm"), &m_Stepper);
  return true;
}

bool CDV_VrimStatusBarUI::InitControls()
{
  const CDV_String fit(kFitTextId);
  // The fit item must be added first: ZoomOfItem and ChooseZoomItem treat index 0 as fit and look
  // up item n as preset n - 1.
  m_comboZoom.AddItem(fit.GetBuffer());
  for (const char* preset : kZoomPresets)
    m_comboZoom.AddItem(preset);
  SetZoomText(CurrentZoom());
  SetText(0, "");
  SetText(1, "");
  return true;
}

bool CDV_VrimStatusBarUI::OnInitDialog()
{
  AttachControls();
  InitControls();
  return true;
}

double CDV_VrimStatusBarUI::ZoomOfItem(int64_t index)
{
  if (index == 0)
    return 0.0;
  // Item 3 reads value 2, which is 3.0 for "300%". An index outside the list, such as a negative
  // one, falls through to 1.0.
  if (index >= 1 && index < kZoomItemCount)
    return kZoomPresetValues[index - 1];
  return 1.0;
}

double CDV_VrimStatusBarUI::SteppedZoom(double zoom, int64_t step)
{
  // Only the sign of the step counts, so a step of 5 still moves by 0.1. Stepping down from 0.1
  // gives 0, which the clamp raises to 0.1 again.
  if (step > 0)
    zoom += kZoomStep;
  else if (step < 0)
    zoom -= kZoomStep;
  return ClampStatusZoom(zoom);
}

bool CDV_VrimStatusBarUI::TypedZoom(const char* text, double& zoom)
{
  if (text == nullptr)
    return false;
  const std::string typed(text, strnlen(text, kTypedZoomLimit));
  size_t i = 0;
  // The casts to unsigned char matter: the character tests are undefined for negative values,
  // which a plain char can hold for non-ASCII text.
  while (i < typed.size() && std::isspace(static_cast<unsigned char>(typed[i])))
    ++i;
  // The first character after the spaces must be a digit, so "-50" and "%50" are refused.
  if (i >= typed.size() || !std::isdigit(static_cast<unsigned char>(typed[i])))
    return false;
  long long number = 0;
  // Reading stops at the first non-digit, so "75.5%" counts as 75. Capping at 1000000000 in each
  // round keeps the next multiplication by ten from overflowing, however many digits follow.
  for (; i < typed.size() && std::isdigit(static_cast<unsigned char>(typed[i])); ++i)
    number = std::min<long long>(number * 10 + (typed[i] - '0'), 1000000000LL);
  if (number <= 0)
    return false;
  // A small number is accepted and raised, not refused: 5 becomes 0.05 and then at least 0.1.
  zoom = ClampStatusZoom(static_cast<double>(number) / 100.0);
  return true;
}

CDV_String CDV_VrimStatusBarUI::ZoomText(double zoom)
{
  CDV_String text;
  text.Format("%d%%", static_cast<int>(zoom * 100.0));
  return text;
}

double CDV_VrimStatusBarUI::CurrentZoom() const
{
  CDV_VrimDocument* document = m_pWorkspace != nullptr ? m_pWorkspace->GetDocument() : nullptr;
  return document != nullptr ? document->m_dZoom : 1.0;
}

void CDV_VrimStatusBarUI::ApplyZoom(double zoom)
{
  if (m_pWorkspace == nullptr)
    return;
  // The centre stays at 0, 0 when there is no mat view.
  double x = 0.0, y = 0.0;
  if (CDV_VrimControlMatUI* view = m_pWorkspace->GetMatView())
    view->GetViewCenter(x, y);
  m_pWorkspace->SetZoom(zoom, x, y);
  // Reads the zoom back instead of showing the requested one, since the document's value is what
  // counts.
  SetZoomText(CurrentZoom());
}

void CDV_VrimStatusBarUI::ChooseZoomItem(int64_t index)
{
  if (m_pWorkspace == nullptr)
    return;
  // Fit has to branch off here, because ZoomOfItem answers 0.0 for it, which is a marker and not a
  // zoom to apply.
  if (index == 0)
  {
    m_pWorkspace->OnZoomFit(0);
    SetZoomText(CurrentZoom());
    return;
  }
  ApplyZoom(ZoomOfItem(index));
}

void CDV_VrimStatusBarUI::StepZoom(int64_t step)
{
  ApplyZoom(SteppedZoom(CurrentZoom(), step));
}

bool CDV_VrimStatusBarUI::ZoomToTypedText(const char* text)
{
  double zoom = 0.0;
  if (!TypedZoom(text, zoom))
  {
    // Replaces the unusable text with the zoom in force, so the box does not keep showing it.
    SetZoomText(CurrentZoom());
    return false;
  }
  ApplyZoom(zoom);
  return true;
}

void CDV_VrimStatusBarUI::SetZoomText(double zoom)
{
  const CDV_String text = ZoomText(zoom);
  // The record and the box must change together. Text put into the box by another route would look
  // like a user's edit to the two comparisons.
  m_strShownZoom = text.GetBuffer() != nullptr ? text.GetBuffer() : "";
  m_comboZoom.SetText(m_strShownZoom.c_str());
}

int64_t CDV_VrimStatusBarUI::OnCommand(int64_t id, int64_t* result)
{
  // The workspace gets first refusal, even for the zoom box; the bar acts only when it answers 0.
  if (m_pWorkspace != nullptr && m_pWorkspace->OnCommand(id, result) != 0)
    return 1;
  if (id != DV_FourCC("mZmm"))
    return 0;
  // The editable box also reports its item when its field merely loses the focus: a text the bar
  // showed itself was not chosen.
  CDV_String text;
  m_comboZoom.GetText(text);
  // Answers 1 although nothing is done, because the command was the bar's own. An empty record
  // means no zoom text has been shown yet, so the choice is then taken as real.
  if (!m_strShownZoom.empty() && m_strShownZoom == (text.GetBuffer() != nullptr ? text.GetBuffer() : ""))
    return 1;
  ChooseZoomItem(m_comboZoom.GetSelectedIndex());
  return 1;
}

int64_t CDV_VrimStatusBarUI::OnStepper(int64_t id, int64_t step)
{
  if (id != DV_FourCC("stZm"))
    return 0;
  StepZoom(step);
  return 1;
}

int64_t CDV_VrimStatusBarUI::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  // The null test comes first because a box without a native peer would otherwise compare equal to
  // a null control.
  if (edited == nullptr || edited != m_comboZoom.GetNativePeer())
    return 0;
  CDV_String text;
  m_comboZoom.GetText(text);
  // Leaving the field as the bar showed it changes nothing: the zoom may have changed since.
  if (m_strShownZoom == (text.GetBuffer() != nullptr ? text.GetBuffer() : ""))
    return 1;
  // Only changed text gets here. Since ZoomText truncates, applying unchanged text could alter the
  // zoom: 0.759 is shown as "75%" and would come back as 0.75.
  ZoomToTypedText(text.GetBuffer());
  return 1;
}

void CDV_VrimStatusBarUI::SetText(int index, const char* text)
{
  if (index < 0 || index > 2)
    return;
  // Null is saved as an empty text and so clears the field. The field is then fed from the saved
  // copy, the one RefreshText uses later.
  m_SavedTexts[index] = CDV_String(text != nullptr ? text : "");
  StatusField(index).SetNativeText(m_SavedTexts[index].GetBuffer(), true);
}

void CDV_VrimStatusBarUI::SetTextAt(int index, const char* text)
{
  // Both 2 and 3 lead to the third field; other values go on unchanged and meet the range check in
  // SetText.
  SetText(index == 3 ? 2 : index, text);
}

void CDV_VrimStatusBarUI::FormatText(int index, const char* format, ...)
{
  if (format == nullptr)
    return;
  va_list args;
  va_start(args, format);
  std::string text;
  FormatMessageText(text, format, args);
  va_end(args);
  SetText(index, text.c_str());
}

bool CDV_VrimStatusBarUI::FormatTextId(int index, int stringId, const char* kinds, ...)
{
  std::string format, found;
  // The tests run left to right, so the kinds are compared only after the format has loaded and
  // been parsed. A format such as "%s %d" has kinds "si" and is refused for "is", because reading
  // arguments as the wrong type is undefined.
  if (kinds == nullptr || !LoadMessageFormat(stringId, format) || !GetFormatArgumentKinds(format.c_str(), found) ||
      found != kinds)
    return false;
  va_list args;
  va_start(args, kinds);
  std::string text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // The compiler cannot check a format loaded at run time, so its warning is silenced for this
  // call alone; the comparison of kinds above takes its place.
  FormatMessageText(text, format.c_str(), args);
#pragma GCC diagnostic pop
  va_end(args);
  SetText(index, text.c_str());
  return true;
}

void CDV_VrimStatusBarUI::RefreshText(int index)
{
  if (index < 0 || index > 2)
    return;
  StatusField(index).SetNativeText(m_SavedTexts[index].GetBuffer(), true);
}

const CDV_String& CDV_VrimStatusBarUI::GetText(int index) const
{
  // The result is a reference, so a bad index needs an object that outlives the call.
  static const CDV_String empty;
  return index >= 0 && index <= 2 ? m_SavedTexts[index] : empty;
}

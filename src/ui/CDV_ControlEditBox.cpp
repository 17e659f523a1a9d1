/*
 * Runs a text field whose content can also be read, set and stepped as a number. Reads go through
 * CurrentText and writes through SetText; both use the native view when there is one and m_Text
 * otherwise. Setting a range turns off the native filter for number kinds, so typed text is then
 * judged whole by RefuseTyped, which returns a localized message or, when the number is accepted,
 * an empty string. Spin arrows belong to the field, follow its Enable and Show, and share the
 * range and step that Step applies.
 */
#include "ui/CDV_ControlEditBox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDVNS_ControlEditBox_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Finite, so clamping and rounding against it give ordinary numbers; Step narrows it further
// before converting to an integer.
constexpr double kNoLimit = 1e300;

// The length of the longest prefix of `text` of at most `limit` bytes that does not end inside a
// UTF-8 sequence.
size_t Utf8PrefixLength(const std::string& text, size_t limit)
{
  if (text.size() <= limit)
    return text.size();
  size_t length = limit;
  // text[length] is the first byte left out; while it is a continuation byte (10xxxxxx), cutting
  // there would split a character. For "aé", bytes 61 C3 A9, a limit of 2 backs up to 1 and leaves
  // "a".
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    --length;
  return length;
}

// Decimals of a number as "%g" writes it ("0.25" has 2).
int DecimalsOf(const std::string& text)
{
  const size_t point = text.find('.');
  if (point == std::string::npos)
    return 0;
  size_t end = point + 1;
  // Counting stops at the first non-digit, so an exponent adds nothing: "1.5e-05" gives 1.
  while (end < text.size() && text[end] >= '0' && text[end] <= '9')
    ++end;
  return static_cast<int>(end - point - 1);
}

// The messages of a refused number, with the field's name and without one.
constexpr int kOutOfRangeText = 3801;
constexpr int kMissingNumberText = 3806;
constexpr int kNotANumberText = 3810;
constexpr int kNotAWholeNumberText = 3811;
constexpr int kUnnamedOutOfRangeText = 3812;
constexpr int kUnnamedMissingNumberText = 3813;
constexpr int kUnnamedNotANumberText = 3814;
constexpr int kUnnamedNotAWholeNumberText = 3815;

// A limit as the messages show it: as few digits as it needs, C locale.
std::string LimitText(double value)
{
  return FormatCLocale("%.10g", value);
}

// The text without the white space at its ends.
std::string Trimmed(const std::string& text)
{
  CDV_String trimmed(text.c_str());
  trimmed.Trim();
  return trimmed.GetBuffer() != nullptr ? trimmed.GetBuffer() : "";
}

bool IsWholeNumberKind(int64_t kind)
{
  return kind == 3 || kind == 4;
}

bool IsNumberKind(int64_t kind)
{
  return kind >= 3 && kind <= 6;
}

// `typed` (without white space at its ends) read whole as a number, a comma taken as the decimal
// point; false for any other text.
bool ParsePlainNumber(const std::string& typed, double& value)
{
  std::string text = Trimmed(typed);
  if (text.empty() || text.find(' ') != std::string::npos)
    return false;
  // Only a lone comma without a point is converted: "1,5" reads as 1.5 and "1,234" as 1.234, while
  // "1,234.5" keeps its comma and fails the end check below.
  if (std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string::npos)
    std::replace(text.begin(), text.end(), ',', '.');
  const char* end = nullptr;
  const double number = CStringToDouble(text.c_str(), &end);
  // The whole text has to be consumed, so "12pt" is refused instead of being read as 12.
  if (end == nullptr || end == text.c_str() || *end != '\0')
    return false;
  value = number;
  return true;
}

// The refusal of `typed` for a field of [low, high] that reads numbers with `parse` (see
// CDV_ControlEditBox::RefuseTyped); empty when the field takes it.
std::string RefuseParsed(const std::string& typed, const std::string& name, double low, double high,
                         const std::string& unit, bool whole,
                         const std::function<bool(const std::string&, double&)>& parse, double* value)
{
  const std::string quoted = Trimmed(typed);
  // A percent sign is joined to the limit and any other unit is set off by a space, as in "100%"
  // and "100 pt". The lower limit is shown without a unit.
  const std::string upper = LimitText(high) + (unit.empty() ? "" : unit == "%" ? unit : " " + unit);
  const bool named = !name.empty();
  // Arguments go in the order name, typed text, low, high, and absent ones are left out, so
  // positions shift: without a name the typed text comes first.
  const auto say = [&](int namedId, int unnamedId, bool withTyped) {
    std::vector<std::string> arguments;
    if (named)
      arguments.push_back(name);
    if (withTyped)
      arguments.push_back(quoted);
    arguments.push_back(LimitText(low));
    arguments.push_back(upper);
    return FillLocalizedString(named ? namedId : unnamedId, arguments);
  };
  if (quoted.empty())
    return say(kMissingNumberText, kUnnamedMissingNumberText, false);
  double number = 0.0;
  if (!parse(quoted, number) || std::isnan(number))
    return say(kNotANumberText, kUnnamedNotANumberText, true);
  // The range is checked before the fraction, so in a whole-number field of 1 to 10, "12.5" is
  // reported as out of range and "3.5" as not whole.
  if (!(number >= low && number <= high))
    return say(kOutOfRangeText, kUnnamedOutOfRangeText, true);
  if (whole && number != std::floor(number))
    return say(kNotAWholeNumberText, kUnnamedNotAWholeNumberText, true);
  if (value != nullptr)
    *value = number;
  return std::string();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_ControlLittleArrows
// ---------------------------------------------------------------------------------------------

CDV_ControlLittleArrows::CDV_ControlLittleArrows(CDV_ControlEditBox* editBox) : m_pEditBox(editBox) {}

CDV_ControlLittleArrows::~CDV_ControlLittleArrows() = default;

void CDV_ControlLittleArrows::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassLittleArrows, view);
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlEditBox
// ---------------------------------------------------------------------------------------------

CDV_ControlEditBox::CDV_ControlEditBox()
    : m_nDisplayOption(0), m_dMinimum(-kNoLimit), m_dMaximum(kNoLimit), m_dStep(1.0), m_pArrows(nullptr)
{
}

CDV_ControlEditBox::~CDV_ControlEditBox()
{
  delete m_pArrows;
  m_pArrows = nullptr;
}

bool CDV_ControlEditBox::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  if (!CreateNativeControl(kDV_PeerClassEditBox, parent, id, frame, text))
    return false;
  ApplyInputFilter();
  return true;
}

void CDV_ControlEditBox::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassEditBox, view);
  // The option and range may have been set before the peer existed, when ApplyInputFilter had
  // nowhere to send them.
  ApplyInputFilter();
}

void CDV_ControlEditBox::ApplyInputFilter()
{
  if (m_pNative == nullptr)
    return;
  // A field of a range takes what is typed and refuses it whole where editing ends: a filter
  // that dropped a typed "-" or letters would apply or quote a number the user never typed.
  const int64_t kind = m_bHasRange && IsNumberKind(m_nDisplayOption) ? 0 : m_nDisplayOption;
  static_cast<CDVNS_ControlEditBox_Impl*>(m_pNative)->SetDisplayOption(kind);
}

void CDV_ControlEditBox::Enable(bool enable)
{
  CDV_Control::Enable(enable);
  if (m_pArrows != nullptr)
    m_pArrows->Enable(enable);
}

void CDV_ControlEditBox::Show(bool show)
{
  CDV_Control::Show(show);
  if (m_pArrows != nullptr)
    m_pArrows->Show(show);
}

bool CDV_ControlEditBox::SetInt(int64_t value, bool notify)
{
  return SetText(Int64ToText(value).c_str(), notify);
}

bool CDV_ControlEditBox::SetDouble(int width, int precision, bool notify, double value)
{
  // Width and precision reach the format through its asterisks, so they are bounded first; a width
  // outside 0 to 64 means no padding. Width 0, precision 2 and value 1.5 give "1.50".
  precision = std::clamp(precision, 0, 40);
  if (width < 0 || width > 64)
    width = 0;
  return SetText(FormatCLocale("%*.*f", width, precision, value).c_str(), notify);
}

int64_t CDV_ControlEditBox::GetIntValue()
{
  int64_t value = 0;
  GetInt(value);
  return value;
}

double CDV_ControlEditBox::GetDoubleValue()
{
  double value = 0.0;
  GetDouble(value);
  return value;
}

size_t CDV_ControlEditBox::GetTextString(CDV_String& text)
{
  const std::string current = CurrentText();
  const size_t length = Utf8PrefixLength(current, kMaxTextBytes);
  text.Assign(current.data(), length);
  return length;
}

bool CDV_ControlEditBox::GetInt(int64_t& value)
{
  const std::string text = CurrentText();
  return ParseInt64Text(text.c_str(), 10, value);
}

bool CDV_ControlEditBox::GetDouble(double& value)
{
  const std::string text = CurrentText();
  double parsed = 0.0;
  // Infinity and NaN count as failure. The caller's value is left untouched then, which is how
  // GetDoubleValue comes to answer 0 for such text.
  if (!ParseDoubleText(text.c_str(), parsed) || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

void CDV_ControlEditBox::SetRange(double minimum, double maximum, double step)
{
  m_dMinimum = minimum;
  m_dMaximum = maximum;
  // A step of 0 keeps the earlier one, which is 1 at the start.
  if (step != 0.0)
    m_dStep = step;
  // The filter depends on there being a range, not on its limits, so only the first call has to
  // resend it.
  if (!m_bHasRange)
  {
    m_bHasRange = true;
    ApplyInputFilter();
  }
}

void CDV_ControlEditBox::SetDisplayOption(int64_t kind)
{
  m_nDisplayOption = kind;
  ApplyInputFilter();
}

bool CDV_ControlEditBox::ParseTyped(const std::string& typed, double& value) const
{
  return ParsePlainNumber(typed, value);
}

std::string CDV_ControlEditBox::RefuseTyped(const std::string& typed, const std::string& name, double* value) const
{
  // The limits may have been given in either order, so they are sorted here, as in Step.
  return RefuseParsed(
      typed, name, std::min(m_dMinimum, m_dMaximum), std::max(m_dMinimum, m_dMaximum), GetRangeUnit(),
      IsWholeNumberKind(m_nDisplayOption),
      [this](const std::string& text, double& number) { return ParseTyped(text, number); }, value);
}

std::string CDV_ControlEditBox::RefuseNumber(const std::string& typed, const std::string& name, double low, double high,
                                             const std::string& unit, bool whole, double* value)
{
  return RefuseParsed(typed, name, std::min(low, high), std::max(low, high), unit, whole, &ParsePlainNumber, value);
}

bool CDV_ControlEditBox::AttachSpinArrows(double minimum, double maximum, double step)
{
  // Stored before the peer check, so the range holds for RefuseTyped even when this returns false.
  SetRange(minimum, maximum, step);
  if (m_pNative == nullptr)
    return false;
  // Made once and kept even if no stepper view comes back, so a later call reuses the same arrows.
  if (m_pArrows == nullptr)
    m_pArrows = new CDV_ControlLittleArrows(this);
  CDV_NativeView view = static_cast<CDVNS_ControlEditBox_Impl*>(m_pNative)->CreateStepper(m_pArrows);
  if (view == nullptr)
    return false;
  m_pArrows->SetDialog(m_pDialog);
  m_pArrows->WrapNative(view);
  m_pArrows->Init(m_nId, m_pOwner, m_nDialogId);
  // The field's Enable and Show pass on later changes only, so arrows attached to a disabled or
  // hidden field have to take over its state here.
  m_pArrows->Enable(m_bEnabled != 0);
  m_pArrows->Show(m_bVisible != 0);
  return true;
}

void CDV_ControlEditBox::Step(int64_t direction)
{
  if (direction == 0)
    return;
  const double sign = direction > 0 ? 1.0 : -1.0;
  if (m_nDisplayOption == 5 || m_nDisplayOption == 6) {
    // Direction alone decides the sign, as the step's own sign is dropped. Text that is not a
    // number counts as 0, and clamping then brings the result into the range.
    double value = GetDoubleValue() + sign * std::fabs(m_dStep);
    value = std::clamp(value, std::min(m_dMinimum, m_dMaximum), std::max(m_dMinimum, m_dMaximum));
    // As many decimals as the step or the text shown have (at most 6).
    const int decimals = std::min(6, std::max(DecimalsOf(DoubleToText(std::fabs(m_dStep))), DecimalsOf(CurrentText())));
    // In a field of 0 to 10 with step 0.25, stepping up from "9.9" gives 10.15, which is clamped
    // to 10 and written as "10.00".
    SetDouble(0, decimals, true, value);
    return;
  }
  // The remaining kinds step by whole numbers: 2.5 rounds to 3, and 0.4 rounds to 0, which becomes
  // 1 so that a step still moves the value.
  int64_t step = std::llround(std::fabs(m_dStep));
  if (step == 0)
    step = 1;
  // Rounding inward keeps results within fractional limits: 0.5 to 9.5 allows 1 to 9.
  const double low = std::ceil(std::min(m_dMinimum, m_dMaximum));
  const double high = std::floor(std::max(m_dMinimum, m_dMaximum));
  double value = static_cast<double>(GetIntValue()) + sign * static_cast<double>(step);
  // 9.2e18 lies just below the largest int64_t, about 9.223e18, so the cast below stays defined
  // even with the default limits.
  value = std::clamp(value, std::max(low, -9.2e18), std::min(high, 9.2e18));
  SetInt(static_cast<int64_t>(value), true);
}

bool CDV_ControlEditBox::SetText(const char* text, bool notify)
{
  const char* value = text != nullptr ? text : "";
  // One store is written, not both; without a view the text goes to m_Text and notify has no
  // effect.
  if (m_pNative != nullptr && m_pNative->GetView() != nullptr)
    m_pNative->SetText(value, notify);
  else
    m_Text.Assign(value);
  return true;
}

bool CDV_ControlEditBox::SetTextString(const CDV_String& text, bool notify)
{
  return SetText(text.GetBuffer(), notify);
}

size_t CDV_ControlEditBox::GetText(char* buffer, size_t length)
{
  if (buffer == nullptr || length == 0)
    return 0;
  const std::string current = CurrentText();
  // One byte is reserved for the terminator. With a buffer of 6 and "abcdé", which takes 6 bytes,
  // a cut at 5 would split the last character, so 4 bytes are copied.
  const size_t copied = Utf8PrefixLength(current, std::min(length - 1, kMaxTextBytes));
  std::memcpy(buffer, current.data(), copied);
  buffer[copied] = '\0';
  return copied;
}

std::string CDV_ControlEditBox::CurrentText()
{
  std::string text;
  // m_Text also answers when there is a view but the peer reports that it could not read the text.
  if (m_pNative != nullptr && m_pNative->GetView() != nullptr && m_pNative->GetText(text))
    return text;
  return m_Text.GetBuffer();
}

/*
 * Puts text on labels and images on buttons through their native peers. The label setters first
 * turn a string id, number or format into text, then pass it to SetText or SetNativeText.
 * SetDouble and SetFormat use C-locale formatting, so their decimal point does not vary with the
 * user's settings.
 */
#include "ui/CDV_ControlStaticText.h"

#include <cstdarg>
#include <string>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "ui/CDVNS_ControlButton_Impl.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"

// ---------------------------------------------------------------------------------------------
// CDV_ControlStaticText
// ---------------------------------------------------------------------------------------------

CDV_ControlStaticText::CDV_ControlStaticText() = default;

CDV_ControlStaticText::~CDV_ControlStaticText() = default;

bool CDV_ControlStaticText::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  if (!CreateNativeControl(kDV_PeerClassStaticText, parent, id, frame, text))
    return false;
  return true;
}

void CDV_ControlStaticText::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassStaticText, view);
}

bool CDV_ControlStaticText::SetNativeText(const char* text, bool redraw)
{
  if (m_pNative == nullptr)
    return false;
  m_pNative->SetText(text != nullptr ? text : "", redraw);
  return true;
}

bool CDV_ControlStaticText::SetTextString(const CDV_String& text, bool redraw)
{
  return SetText(text.GetBuffer(), redraw);
}

bool CDV_ControlStaticText::SetTextId(int stringId, bool redraw)
{
  // This local string owns the buffer passed on, so it has to outlive the SetText call.
  CDV_String text(stringId);
  return SetText(text.GetBuffer(), redraw);
}

bool CDV_ControlStaticText::SetNumber(int64_t value)
{
  return SetText(Int64ToText(value).c_str(), true);
}

bool CDV_ControlStaticText::SetDouble(int width, int precision, double value)
{
  // Precision is clamped to 0..40, but a width outside 0..64 is dropped to 0: width 70 means no
  // padding, not 64. With width 8 and precision 2, 3.14159 becomes "3.14" padded with four leading
  // spaces.
  if (precision < 0)
    precision = 0;
  if (precision > 40)
    precision = 40;
  if (width < 0 || width > 64)
    width = 0;
  // This tests the adjusted values, so width 70 with precision -1 also lands here, and 2.5 reads
  // "2.500000".
  if (width == 0 && precision == 0)
    return SetText(FormatCLocale("%f", value).c_str(), true);
  return SetText(FormatCLocale("%*.*f", width, precision, value).c_str(), true);
}

bool CDV_ControlStaticText::SetFormat(const char* format, ...)
{
  if (m_pNative == nullptr || format == nullptr)
    return false;
  CDV_String text;
  bool formatted = false;
  {
    // The inner block limits the locale switch to the formatting; it ends before the peer is
    // called.
    const CDV_ScopedCLocale cLocale;  // numbers read as SetDouble shows them
    va_list args;
    va_start(args, format);
    formatted = text.FormatArgs(format, args);
    va_end(args);
  }
  // If formatting fails, the peer is not called and the label keeps its old text.
  return formatted && SetNativeText(text.GetBuffer(), true);
}

bool CDV_ControlStaticText::ClearText()
{
  return SetText("", true);
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlButton
// ---------------------------------------------------------------------------------------------

CDV_ControlButton::CDV_ControlButton(int64_t kind) : m_nKind(kind) {}

CDV_ControlButton::~CDV_ControlButton() = default;

void CDV_ControlButton::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassButton, view);
}

bool CDV_ControlButton::SetImageName(const char* name, bool redraw)
{
  // The cast relies on WrapNative making the peer under the button class name. A redraw needs both
  // a peer that accepted the image and a caller that asked for it.
  if (m_pNative != nullptr && static_cast<CDVNS_ControlButton_Impl*>(m_pNative)->SetImageName(name) && redraw)
    Redraw();
  return true;
}

bool CDV_ControlButton::SetImageId(int64_t imageId, uint32_t code)
{
  (void)imageId;
  (void)code;
  return true;
}

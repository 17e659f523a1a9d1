/*
 * Runs the progress bar's operations on a slider peer and passes text to the edit boxes tied to
 * the slider. The buddies are borrowed pointers that must outlive their use here, while the
 * companion edit box is a member.
 */
#include "ui/CDV_ControlSlider.h"

#include "foundation/CDV_String.h"
#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlSlider::CDV_ControlSlider()
    : m_nValue1(0), m_nValue2(1), m_nValue3(0), m_pBuddyEdit(nullptr), m_pSecondBuddy(nullptr)
{
}

CDV_ControlSlider::~CDV_ControlSlider() = default;

bool CDV_ControlSlider::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  (void)parent;
  (void)id;
  (void)frame;
  (void)text;
  if (m_pNative == nullptr)
    OnInit();
  return m_pNative != nullptr;
}

void CDV_ControlSlider::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassSlider, view);
}

// The inherited setters and steps still call this, so their redraw requests have no effect on a
// slider.
void CDV_ControlSlider::Redraw() {}

int64_t CDV_ControlSlider::Step(int64_t delta)
{
  CDVNS_ControlProgressBar_Impl* peer = GetBarPeer();
  if (peer == nullptr)
    return 0;
  const int64_t value = peer->GetValue();
  // Adding as doubles avoids int64_t overflow for a large delta.
  peer->SetValue(static_cast<double>(value) + static_cast<double>(delta));
  Redraw();
  // Read back because the slider may have limited the value: at 9 in a range of 0 to 10, Step(5)
  // answers 10.
  return peer->GetValue();
}

bool CDV_ControlSlider::GetRange(int64_t& minimum, int64_t& maximum)
{
  minimum = 0;
  maximum = 0;
  if (m_pNative != nullptr)
    static_cast<CDVNS_ControlSlider_Impl*>(m_pNative)->GetMinMax(minimum, maximum);
  return true;
}

void CDV_ControlSlider::SetBuddyText(const char* text)
{
  if (m_pBuddyEdit != nullptr)
    m_pBuddyEdit->SetText(text, true);
}

bool CDV_ControlSlider::CopyBuddyText(CDV_String& text)
{
  if (m_pBuddyEdit == nullptr)
    return m_pSecondBuddy == nullptr;
  return m_pBuddyEdit->GetTextString(text) > 0;
}

void CDV_ControlSlider::AttachBuddyView(CDV_NativeView view)
{
  if (m_pBuddyEdit != nullptr)
    m_pBuddyEdit->WrapNative(view);
  else if (m_pSecondBuddy != nullptr)
    m_pSecondBuddy->WrapNative(view);
}

bool CDV_ControlSlider::SetCompanionText(const char* text)
{
  return m_CompanionEdit.SetText(text, true);
}

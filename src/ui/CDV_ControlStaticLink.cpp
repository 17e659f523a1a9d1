/*
 * A label that on a click either launches its stored address or, when that is empty, fires an
 * event. SetUrl and SetUrlId fill the address that OnClick reads.
 */
#include "ui/CDV_ControlStaticLink.h"

#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Url.h"
#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlStaticLink::CDV_ControlStaticLink() = default;

CDV_ControlStaticLink::~CDV_ControlStaticLink() = default;

bool CDV_ControlStaticLink::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  if (!CreateNativeControl(kDV_PeerClassStaticLink, parent, id, frame, text))
    return false;
  return true;
}

void CDV_ControlStaticLink::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassStaticLink, view);
}

bool CDV_ControlStaticLink::OnInit()
{
  return true;
}

bool CDV_ControlStaticLink::SetUrl(const char* url)
{
  // A std::string must not be assigned from null. Empty text is accepted and switches clicks back
  // to the event.
  if (url == nullptr)
    return false;
  m_strUrl = url;
  return true;
}

bool CDV_ControlStaticLink::SetUrlId(int stringId)
{
  std::string url;
  if (!LookupLocalizedString(stringId, url))
    return false;
  return SetUrl(url.c_str());
}

void CDV_ControlStaticLink::OnClick()
{
  if (!m_strUrl.empty()) {
    CDV_Url request(m_strUrl.c_str(), CDV_Url::kMethodGet);
    request.Launch();  // refuses anything but http and https
    // The event stays silent even when Launch refuses the address.
    return;
  }
  m_ClickEvent.Fire(this);
}

// The link: a label that looks like a hyperlink (blue, underlined). A click opens its web
// address in the user's browser, or, when it has no address, fires its click event. Only http
// and https addresses are ever opened.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/TDV_Event.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_ControlStaticText.h"

// Peer class name of the link (registered by the window layer).
inline constexpr const char* kDV_PeerClassStaticLink = "CDVNS_ControlStaticLink_Impl";

// The native peer of a link (implemented by the window layer). The view shows its text in blue
// with a single underline and sends every mouse press to the link's OnClick.
class CDVNS_ControlStaticLink_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlStaticLink_Impl(CDV_Control* control);
  ~CDVNS_ControlStaticLink_Impl() override;

  // Keeps a label of the layout and gives it the link's look; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // A link label with the frame, not editable, without border or background, wrapping at word
  // breaks, tag = id, text = text; handed to the parent dialog (AddControlView).
  bool CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id, const DV_RECT& frame,
                     const char* text) override;
};

class CDV_ControlStaticLink : public CDV_ControlStaticText
{
public:
  CDV_ControlStaticLink();
  ~CDV_ControlStaticLink() override;

  // Creates a link label in code (as a static text is created); false when the control already
  // has a peer or the label could not be made.
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;
  // Wraps the view in a link peer (for null: the control keeps no peer).
  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;

  // With a non-null text: keeps a copy as the link's address; answers whether the text was
  // non-null (null keeps the old address).
  bool SetUrl(const char* url);
  // The address from the localised text of a string id; false (the old address kept) when the
  // id has no text.
  bool SetUrlId(int stringId);
  const std::string& GetUrl() const { return m_strUrl; }

  // A click on the link: a non-empty address is opened in the browser (only http and https
  // addresses are; anything else is ignored); without an address the click event fires.
  void OnClick();

  TDV_Event<CDV_ControlStaticLink*>& GetClickEvent() { return m_ClickEvent; }

protected:
  TDV_Event<CDV_ControlStaticLink*> m_ClickEvent;
  std::string m_strUrl;
};

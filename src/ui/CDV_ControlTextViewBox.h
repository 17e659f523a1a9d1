// The text-view box (a scrolling multi-line text view) and its native peer.
#pragma once

#include <string>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"

class CDV_String;

// Peer class name of the text-view box (registered by the window layer).
inline constexpr const char* kDV_PeerClassTextViewBox = "CDVNS_ControlTextViewBox_Impl";

// The native peer of a text-view box (implemented by the window layer): a multi-line text view
// that scrolls. Every operation does nothing, or answers false, without a text view.
class CDVNS_ControlTextViewBox_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlTextViewBox_Impl(CDV_Control* control);
  ~CDVNS_ControlTextViewBox_Impl() override;

  // Keeps a multi-line text view of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // Shows or hides the scrolling view around the text.
  void Show(bool show) override;
  // Makes the text both selectable and editable, or neither.
  void Enable(bool enable) override;
  // Replaces the whole text with UTF-8 text (the flag is not used).
  bool SetText(const char* text, bool flag) override;
  using CDVNS_Control_Impl::GetText;
  // The whole text as UTF-8.
  virtual bool GetText(CDV_String& text);
  // Help pages: shows an HTML page (UTF-8) formatted in a rich text view, as plain text in a
  // plain one.
  virtual bool SetHtml(const char* html);
};

class CDV_ControlTextViewBox : public CDV_Control
{
public:
  CDV_ControlTextViewBox();
  ~CDV_ControlTextViewBox() override;

  // For a text view: a text-view peer holding it.
  void WrapNative(CDV_NativeView view) override;

  // The whole text; false (and `text` untouched) without a peer.
  bool GetText(CDV_String& text);
  // The empty text; false without a peer.
  bool ClearText();
  // Help pages: an HTML page (UTF-8); false without a peer.
  bool SetHtml(const char* html);
};

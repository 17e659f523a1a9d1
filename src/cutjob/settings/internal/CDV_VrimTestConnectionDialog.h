// The confirmation window shown before a connection test ("CDVNS_VrimTestConnectionWindowController",
// dialog id 2938): it says which connection the test will try and ends with OK (the caller then
// runs the test) or with cancel (no test).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

inline constexpr int64_t kVrimTagTestConnectionMessage = DV_FourCC("sMsg");

class CDV_VrimTestConnectionDialog : public CDV_Dialog
{
public:
  CDV_VrimTestConnectionDialog() = default;
  explicit CDV_VrimTestConnectionDialog(std::string message) : m_strMessage(std::move(message)) {}
  bool OnInitDialog() override
  {
    AttachControl(kVrimTagTestConnectionMessage, &m_staticMessage);
    m_staticMessage.SetText(m_strMessage.c_str(), true);
    return true;
  }
  // OK ends with OK, cancel with "not!".
  int64_t OnCommand(int64_t id, int64_t* result) override { return HandleOkCancel(id); }

  CDV_ControlStaticText m_staticMessage;

private:
  std::string m_strMessage;
};

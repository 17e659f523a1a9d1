// The hot-key box: keeps a key code (a key of the keyboard's virtual key codes) and knows the
// key's name (nothing in the program creates one yet).
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_Control.h"

// The name of a virtual key code ("Return" for 0x24, "F5" for 0x60 ...); null for a code that
// has no name.
const char* DV_KeyNameOfCode(uint16_t keyCode);

class CDV_ControlHotKeyEditBox : public CDV_Control
{
public:
  CDV_ControlHotKeyEditBox();
  ~CDV_ControlHotKeyEditBox() override;

  // Creates nothing: runs OnInit and answers whether the control has a peer (false).
  bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text) override;
  bool OnInit() override;

  // Stores the key code and its name (empty for a code without a name).
  void SetKey(uint16_t keyCode);
  // The same from a pointer to the code; nothing for null.
  void SetKeyFrom(const uint16_t* keyCode);
  // Writes the empty text into the buffer (when it has room for the terminator); answers 0.
  int64_t GetKeyText(char* buffer, size_t length);

  uint16_t GetKeyCode() const { return m_nKeyCode; }
  const std::string& GetKeyName() const { return m_strKeyName; }

protected:
  std::string m_strKeyName;
  uint16_t m_nKeyCode;
};

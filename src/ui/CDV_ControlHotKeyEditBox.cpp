/*
 * Keeps one key as a code together with its display name. Setting the key, directly or through a
 * pointer, looks the code up in a fixed table and stores both, so the two always belong together.
 * The lookup is a free function that works without a control.
 */
#include "ui/internal/CDV_ControlHotKeyEditBox.h"

namespace {

struct HotKeyName
{
  uint16_t code;
  const char* name;
};

// Return and Enter have separate entries, as do Backspace and Delete. The search doesn't depend on
// the order.
constexpr HotKeyName kHotKeyNames[] = {
    {0x24, "Return"},     {0x30, "Tab"},         {0x31, "Space"},      {0x33, "Backspace"},
    {0x37, "Command"},    {0x38, "Shift"},       {0x39, "Caps Lock"},  {0x3A, "Option"},
    {0x3B, "Control"},    {0x47, "Clear"},       {0x4C, "Enter"},      {0x60, "F5"},
    {0x61, "F6"},         {0x62, "F7"},          {0x63, "F3"},         {0x64, "F8"},
    {0x65, "F9"},         {0x67, "F11"},         {0x6D, "F10"},        {0x6F, "F12"},
    {0x72, "Help"},       {0x73, "Home"},        {0x74, "Page Up"},    {0x75, "Delete"},
    {0x76, "F4"},         {0x77, "End"},         {0x78, "F2"},         {0x79, "Page Down"},
    {0x7A, "F1"},         {0x7B, "Left Arrow"},  {0x7C, "Right Arrow"}, {0x7D, "Down Arrow"},
    {0x7E, "Up Arrow"},
};

}  // namespace

// The name is a string literal, so the pointer stays valid and must not be freed. 0x7A gives "F1";
// an unlisted code gives null.
const char* DV_KeyNameOfCode(uint16_t keyCode)
{
  for (const HotKeyName& entry : kHotKeyNames) {
    if (entry.code == keyCode)
      return entry.name;
  }
  return nullptr;
}

CDV_ControlHotKeyEditBox::CDV_ControlHotKeyEditBox() : m_nKeyCode(0) {}

CDV_ControlHotKeyEditBox::~CDV_ControlHotKeyEditBox() = default;

bool CDV_ControlHotKeyEditBox::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  (void)parent;
  (void)id;
  (void)frame;
  (void)text;
  if (m_pNative == nullptr)
    OnInit();
  return m_pNative != nullptr;
}

bool CDV_ControlHotKeyEditBox::OnInit()
{
  return true;
}

void CDV_ControlHotKeyEditBox::SetKey(uint16_t keyCode)
{
  m_nKeyCode = keyCode;
  const char* name = DV_KeyNameOfCode(keyCode);
  // An unlisted code is kept with an empty name, so the previous key's name can't linger.
  m_strKeyName = name != nullptr ? name : "";
}

void CDV_ControlHotKeyEditBox::SetKeyFrom(const uint16_t* keyCode)
{
  // Null leaves the current key as it is.
  if (keyCode != nullptr)
    SetKey(*keyCode);
}

int64_t CDV_ControlHotKeyEditBox::GetKeyText(char* buffer, size_t length)
{
  if (buffer != nullptr && length > 0)
    buffer[0] = '\0';
  return 0;
}

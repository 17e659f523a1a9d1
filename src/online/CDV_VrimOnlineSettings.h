// The deployment settings of the online services: server addresses, the order-file password and
// the values agreed with the account server. They come from a settings file of the installation
// (or the file named by the environment variable VRIM_ONLINE_SETTINGS); every value is empty or
// 0 until set, and an empty server address turns its feature off.
//
// File format: one "key = value" per line; "#" starts a comment line. Keys:
//   account_server_0, account_server_1   account server bases (kind 1 is also the store base)
//   order_password                       the order-file key password
//   tutorials_page, support_page         the web pages of Help > Tutorials and Help > Support
//                                        (HTTPS addresses; any other value is not taken)
//   password_addend, user_addend, digest_addend, user_number_offset   (decimal integers)
#pragma once

#include <string>

// Reads a settings file and applies its values. False (nothing applied) when the file cannot be
// read or a line is malformed.
bool LoadOnlineSettings(const char* path);

// The help pages of the installation.
enum class EDV_OnlinePage
{
  Tutorials,
  Support,
};
// The page's address; empty while none is set.
const std::string& GetOnlinePageAddress(EDV_OnlinePage page);
// Takes an "https://" address, or empty to turn the page off; false (nothing changed) for any
// other text.
bool SetOnlinePageAddress(EDV_OnlinePage page, const std::string& address);

// Applies the settings file named by VRIM_ONLINE_SETTINGS, or `defaultPath` without it. Called
// once by the application at start-up; true when a file was applied.
bool InstallOnlineSettings(const char* defaultPath);

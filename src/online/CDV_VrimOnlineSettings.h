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
//   update_server, updates_page, advert_server   the version query's server, the page that
//                                        offers new versions and the advert server (HTTPS, or HTTP
//                                        to the loopback address; any other value is not taken)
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

// The servers of the application shell: empty while none is set, which turns the update check
// (and its menu item) or the adverts off.
enum class EDV_OnlineServer
{
  Update,
  UpdatesPage,
  Advert,
};
const std::string& GetOnlineServerAddress(EDV_OnlineServer server);
// Takes an "https://" address (an "http://" one only to the loopback address), or empty; false
// (nothing changed) for any other text.
bool SetOnlineServerAddress(EDV_OnlineServer server, const std::string& address);

// Applies the settings file named by VRIM_ONLINE_SETTINGS, or `defaultPath` without it. Called
// once by the application at start-up; true when a file was applied.
bool InstallOnlineSettings(const char* defaultPath);

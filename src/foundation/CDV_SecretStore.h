// Secrets of the program (service passwords, account tokens).
//
// A secret is kept in the desktop's Secret Service (libsecret) under the program's schema and
// the secret's name. Where no Secret Service answers (no session bus, no keyring), the secret
// goes into the preferences file instead, which only the user can read (mode 0600). Secrets are
// never written to logs. All functions are for the main thread.
#pragma once

#include <string>

enum class EDV_SecretBackend
{
  Automatic,        // the Secret Service when a session bus is there, else the preferences file
  PreferencesOnly,  // always the preferences file (tests, and machines without a keyring)
};

class CDV_SecretStore
{
public:
  // Stores the secret under the name (a plain key text); false when neither store took it.
  static bool Store(const char* name, const std::string& secret);
  // The secret of the name; false (and `secret` emptied) when none is stored.
  static bool Lookup(const char* name, std::string& secret);
  // Forgets the secret in both stores; true when none is left.
  static bool Remove(const char* name);

  static void SetBackend(EDV_SecretBackend backend);
  static EDV_SecretBackend GetBackend();
};

// The preference key under which the fallback keeps a secret of that name.
std::string SecretPreferenceKey(const char* name);

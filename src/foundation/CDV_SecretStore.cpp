#include "foundation/CDV_SecretStore.h"

#include <atomic>
#include <cstdlib>

#include <libsecret/secret.h>

#include "foundation/CDV_PrefsManager.h"

namespace {

std::atomic<EDV_SecretBackend> g_backend{EDV_SecretBackend::Automatic};

const SecretSchema* Schema()
{
  static const SecretSchema schema = [] {
    SecretSchema made{};
    made.name = "org.vrim.Secret";
    made.flags = SECRET_SCHEMA_NONE;
    made.attributes[0] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return &schema;
}

// The Secret Service is asked only when a session bus is announced: without one libsecret would
// try to start a bus of its own.
bool UseSecretService()
{
  if (g_backend.load() != EDV_SecretBackend::Automatic)
    return false;
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return bus != nullptr && *bus != '\0';
}

bool ServiceStore(const char* name, const std::string& secret)
{
  GError* error = nullptr;
  const gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, name, secret.c_str(), nullptr,
                                                 &error, "name", name, nullptr);
  if (error)
    g_error_free(error);
  return ok != FALSE;
}

bool ServiceLookup(const char* name, std::string& secret)
{
  GError* error = nullptr;
  gchar* text = secret_password_lookup_sync(Schema(), nullptr, &error, "name", name, nullptr);
  if (error)
    g_error_free(error);
  if (!text)
    return false;
  secret.assign(text);
  secret_password_free(text);
  return true;
}

void ServiceRemove(const char* name)
{
  GError* error = nullptr;
  secret_password_clear_sync(Schema(), nullptr, &error, "name", name, nullptr);
  if (error)
    g_error_free(error);
}

}  // namespace

std::string SecretPreferenceKey(const char* name)
{
  return std::string("secret_") + (name ? name : "");
}

void CDV_SecretStore::SetBackend(EDV_SecretBackend backend)
{
  g_backend.store(backend);
}

EDV_SecretBackend CDV_SecretStore::GetBackend()
{
  return g_backend.load();
}

bool CDV_SecretStore::Store(const char* name, const std::string& secret)
{
  if (!name || !*name)
    return false;
  const std::string key = SecretPreferenceKey(name);
  CDV_PrefsManager prefs;
  if (UseSecretService() && ServiceStore(name, secret)) {
    // A copy left in the file from a time without a keyring goes.
    if (prefs.HasKey(key.c_str()))
      prefs.DeleteKey(key.c_str());
    return true;
  }
  return prefs.SetString(key.c_str(), secret.c_str()) && prefs.Synchronize();
}

bool CDV_SecretStore::Lookup(const char* name, std::string& secret)
{
  secret.clear();
  if (!name || !*name)
    return false;
  if (UseSecretService() && ServiceLookup(name, secret))
    return true;
  CDV_PrefsManager prefs;
  return prefs.GetString(SecretPreferenceKey(name).c_str(), secret);
}

bool CDV_SecretStore::Remove(const char* name)
{
  if (!name || !*name)
    return false;
  if (UseSecretService())
    ServiceRemove(name);
  CDV_PrefsManager prefs;
  const std::string key = SecretPreferenceKey(name);
  if (prefs.HasKey(key.c_str())) {
    prefs.DeleteKey(key.c_str());
    prefs.Synchronize();
  }
  return !prefs.HasKey(key.c_str());
}

// The typed preference store.
//
// A `CDV_PrefsManager` is a handle on the preferences of one application id (the edition's bundle
// identifier unless another is named). Readers and writers create one on demand, use it and
// synchronise it; there is no global instance. All handles of one application id in the process
// share one cache, so a value written through one handle is seen by every other at once.
//
// The store's file is $XDG_CONFIG_HOME/<application id>/preferences.xml ($HOME/.config when
// XDG_CONFIG_HOME is unset or not absolute), one element per key named after the value's type
// ("i64", "f64", "bool", "str", "data" in Base64). The cache is read from it on first use.
// `Synchronize` locks the folder against other processes, reads the file again, puts the keys
// changed in this process (deleted ones too) over what it found, writes the result to a
// temporary file that it flushes and renames over the old one (mode 0600) and takes the merged
// values into the cache. So two programs (or two handles) that change different keys keep both.
//
// Getters answer false and leave the destination unchanged when the key is missing or holds
// another type (an integer reads as a double, a whole double as an integer); the `...Or` forms
// answer the given default then.
// Setters answer false and record an error code (`GetLastError`) when the key or the value cannot
// be stored: 604 key (empty, invalid UTF-8 or control characters), 605 string (invalid UTF-8),
// 607 double (not finite), 609 integer, 610 bool. A failed synchronisation records 603 and keeps
// the changes for the next one; the old file stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_Color;

enum EDV_PrefsError : int
{
  kDV_PrefsNoError = 0,
  kDV_PrefsErrSync = 603,
  kDV_PrefsErrKey = 604,
  kDV_PrefsErrString = 605,
  kDV_PrefsErrDouble = 607,
  kDV_PrefsErrData = 608,
  kDV_PrefsErrInteger = 609,
  kDV_PrefsErrBool = 610,
};

class CDV_PrefsManager
{
public:
  // A handle on the default application id's preferences (see `SetDefaultApplicationId`).
  CDV_PrefsManager();
  // A handle on the preferences of `applicationId`.
  explicit CDV_PrefsManager(const char* applicationId);
  // Synchronises when something was written through this handle.
  ~CDV_PrefsManager();

  CDV_PrefsManager(const CDV_PrefsManager&) = delete;
  CDV_PrefsManager& operator=(const CDV_PrefsManager&) = delete;

  // The application id that default-constructed handles use (the edition's bundle id).
  static void SetDefaultApplicationId(const char* applicationId);
  static std::string GetDefaultApplicationId();

  // Opens the store of `applicationId` (current user, any host): the handle now works on it and
  // its file is read when the process has not done so yet. False when the id cannot name a
  // folder or the file exists but cannot be read.
  bool Open(const char* applicationId);
  // Writes the keys changed in this process to the file; false and error 603 when that fails.
  bool Synchronize();
  // Synchronises when something was written, then detaches the handle.
  bool Close();

  int GetLastError() const { return m_nLastError; }
  void ClearLastError() { m_nLastError = kDV_PrefsNoError; }
  bool HasKey(const char* key) const;
  bool DeleteKey(const char* key);

  // 64-bit integers.
  bool GetLong(const char* key, int64_t& value) const;
  int64_t GetLongOr(const char* key, int64_t defaultValue) const;
  bool SetLong(const char* key, int64_t value);
  // 32-bit integers (stored as integers too).
  bool GetInt(const char* key, int32_t& value) const;
  bool SetInt(const char* key, int32_t value);
  bool GetBool(const char* key, bool& value) const;
  bool SetBool(const char* key, bool value);
  bool GetBoolOr(const char* key, bool defaultValue) const;
  bool GetDouble(const char* key, double& value) const;
  bool SetDouble(const char* key, double value);
  double GetDoubleOr(const char* key, double defaultValue) const;

  // Strings (UTF-8). `GetStringBuffer` cuts the text at a code-point boundary so that it fits
  // `size` bytes with its terminator; it always terminates when `size` > 0.
  bool GetString(const char* key, CDV_String& value) const;
  bool GetString(const char* key, std::string& value) const;
  bool GetStringBuffer(const char* key, char* buffer, size_t size) const;
  bool SetString(const char* key, const char* value);

  // Data blocks. The second getter answers a new[] copy (freed with delete[]; null for an empty
  // block) and its length.
  bool GetData(const char* key, std::vector<uint8_t>& value) const;
  bool GetData(const char* key, uint8_t*& bytes, size_t& length) const;
  bool SetData(const char* key, const void* data, size_t length);

  // Colours, stored as text: "c;" cyan, magenta, yellow, black, or "r;" red, green, blue, then
  // the alpha, each value "%f;" in the C locale. Reading also takes "g;" grey and "h;" hue,
  // saturation, brightness (each 0 to 1), each followed by the alpha.
  bool GetColor(const char* key, CDV_Color& value) const;
  bool SetColor(const char* key, const CDV_Color& value);

  // Several values under one key: one string of ";"-separated fields.
  bool GetList(const char* key, std::vector<std::string>& fields) const;
  bool SetList(const char* key, const std::vector<std::string>& fields);

  // The path of the store's file for this handle's application id; false when no folder is
  // known or the id cannot name one.
  bool GetFilePath(std::string& path) const;

  // Forgets every cached store of the process (tests that change the configuration folder).
  static void ResetAllForTesting();

private:
  bool Store(const char* key, int kind, const std::string& text, int errorCode);
  bool Load(const char* key, int kind, std::string& text) const;

  std::string m_sApplicationId;
  bool m_bChanged = false;
  int m_nLastError = kDV_PrefsNoError;
};

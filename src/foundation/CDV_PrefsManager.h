// The typed preference store.
//
// A `CDV_PrefsManager` is a handle on the preferences of one application id (the edition's bundle
// identifier unless another is named). Readers and writers create one on demand, use it and
// synchronise it; there is no global instance. All handles of one application id in the process
// share one cache, so a value written through one handle is seen by every other at once;
// `Synchronize` writes the changed keys to the store's file.
//
// Getters answer false and leave the destination unchanged when the key is missing or holds
// another type; the `...Or` forms answer the given default then.
// Setters answer false and record an error code (`GetLastError`) when the key or the value cannot
// be stored: 604 key, 605 string, 607 double, 609 integer, 610 bool. A failed synchronisation
// records 603.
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

  // Opens the store of `applicationId` (current user, any host); false when it cannot be read.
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

  // Data blocks.
  bool GetData(const char* key, std::vector<uint8_t>& value) const;
  bool SetData(const char* key, const void* data, size_t length);

  // Colours, stored as text: "c;" cyan, magenta, yellow, black, or "r;" red, green, blue, each
  // "%f;", then the alpha.
  bool GetColor(const char* key, CDV_Color& value) const;
  bool SetColor(const char* key, const CDV_Color& value);

  // Several values under one key: one string of ";"-separated fields.
  bool GetList(const char* key, std::vector<std::string>& fields) const;
  bool SetList(const char* key, const std::vector<std::string>& fields);

  // Forgets every cached store of the process (tests that change the configuration folder).
  static void ResetAllForTesting();

private:
  bool Store(const char* key, int kind, const std::string& text, int errorCode);
  bool Load(const char* key, int kind, std::string& text) const;

  std::string m_sApplicationId;
  bool m_bChanged = false;
  int m_nLastError = kDV_PrefsNoError;
};

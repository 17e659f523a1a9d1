// The user's key set, as the account server delivers it with a successful sign-in.
//
// Record layout (all numbers big-endian):
//   bytes 0-3   the magic text "VKS1"
//   bytes 4-7   the user number, signed 32-bit
//   bytes 8-11  n, the length of the public key in bytes
//   bytes 12-   the RSA public key, DER (PKCS #1 RSAPublicKey or X.509 SubjectPublicKeyInfo)
// The record is exactly 12 + n bytes long; anything else is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/CDV_String.h"

namespace CryptoPP {
class RSAFunction;
}

class CDV_VrimDigiKey
{
public:
  static constexpr size_t kHeaderSize = 12;

  bool SetIdentity(const char* text);
  const CDV_String& GetIdentity() const { return m_strIdentity; }
  bool IsLoaded(unsigned flags) const;
  bool Load(const uint8_t* bytes, size_t length, unsigned flags);
  void Clear();
  // Tries the PKCS #1 form first, then X.509.
  bool GetPublicKey(CryptoPP::RSAFunction& key) const;
  int32_t GetUserNumber() const { return m_nUserNumber; }
  CDV_String GetUserIdText() const;

  // Builds a record of this layout.
  static std::vector<uint8_t> MakeRecord(int32_t userNumber, const std::vector<uint8_t>& publicKey);

private:
  CDV_String m_strIdentity;
  int32_t m_nUserNumber = 0;
  std::vector<uint8_t> m_publicKey;
  bool m_bLoaded = false;
};

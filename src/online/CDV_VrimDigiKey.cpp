/*
 * Parses and builds the key set record and turns its stored key bytes into an RSA key. Load checks
 * the framing but not the DER, so undecodable key bytes are noticed only in GetPublicKey, which
 * decodes them anew on each call. The identity is set on its own; neither Load nor Clear touches
 * it.
 */
#include "online/CDV_VrimDigiKey.h"

#include <cstring>
#include <string>

#include "online/internal/CDV_RsaHelper.h"

namespace {

uint32_t ReadBigEndian32(const uint8_t* p)
{
  // Each byte is widened before shifting, since a promoted signed int could overflow at 24 bits.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void AppendBigEndian32(std::vector<uint8_t>& out, uint32_t value)
{
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

bool CDV_VrimDigiKey::SetIdentity(const char* text)
{
  if (text == nullptr || *text == '\0')
    return false;
  return m_strIdentity.Assign(text);
}

bool CDV_VrimDigiKey::IsLoaded(unsigned flags) const
{
  (void)flags;
  return m_bLoaded;
}

bool CDV_VrimDigiKey::Load(const uint8_t* bytes, size_t length, unsigned flags)
{
  (void)flags;
  if (bytes == nullptr || length < kHeaderSize || std::memcmp(bytes, "VKS1", 4) != 0)
    return false;
  const uint32_t keyLength = ReadBigEndian32(bytes + 8);
  // A 282-byte record must state exactly 270. The subtraction cannot wrap, as the length is at
  // least 12 here.
  if (keyLength == 0 || keyLength != length - kHeaderSize)
    return false;
  // Members change only after every check, so a refused record leaves the earlier key set in
  // place.
  m_nUserNumber = static_cast<int32_t>(ReadBigEndian32(bytes + 4));
  m_publicKey.assign(bytes + kHeaderSize, bytes + length);
  m_bLoaded = true;
  return true;
}

void CDV_VrimDigiKey::Clear()
{
  m_nUserNumber = 0;
  m_publicKey.clear();
  m_bLoaded = false;
}

bool CDV_VrimDigiKey::GetPublicKey(CryptoPP::RSAFunction& key) const
{
  if (m_publicKey.empty())
    return false;
  return LoadRsaPublicKey(key, m_publicKey.data(), m_publicKey.size(), kRsaKeyFormPkcs1) ||
         LoadRsaPublicKey(key, m_publicKey.data(), m_publicKey.size(), kRsaKeyFormX509);
}

CDV_String CDV_VrimDigiKey::GetUserIdText() const
{
  return CDV_String(std::to_string(m_nUserNumber).c_str());
}

std::vector<uint8_t> CDV_VrimDigiKey::MakeRecord(int32_t userNumber,
                                                 const std::vector<uint8_t>& publicKey)
{
  std::vector<uint8_t> out{'V', 'K', 'S', '1'};
  AppendBigEndian32(out, static_cast<uint32_t>(userNumber));
  // Load refuses a zero length, so a record built from an empty key cannot be read back.
  AppendBigEndian32(out, static_cast<uint32_t>(publicKey.size()));
  out.insert(out.end(), publicKey.begin(), publicKey.end());
  return out;
}

// Order files and account-server answers. The first byte chooses the reader:
//   0  the order-file text as it arrives (length field, ";", Base64 block)
//   1  the rest as the plain order XML, enciphered under the test key first, so that the XML and
//      item readers are reached
//   2  the rest as a sign-in answer, title-check answer, upload answer and key set
//   3  the rest as a download name and an item record line
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/CDV_ContentCipher.h"
#include "foundation/CDV_Crypto.h"
#include "online/CDV_VrimDigiKey.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimOnlineAccountSession.h"
#include "online/CDV_VrimOnlineNames.h"

#include <cryptopp/rsa.h>

namespace {

class FuzzAccount : public CDV_VrimOnlineAccountLink
{
public:
  int GetKind() const override { return 0; }
  std::string GetServerBase() const override { return std::string(); }
  std::string GetInstallationId() const override { return "fuzz"; }
  bool SaveAccountSlot(const char*, const char*, const uint8_t*, size_t) override { return false; }
  bool SetKeyIdentity(const char*) override { return true; }
  bool LoadKeySet(const uint8_t*, size_t, unsigned) override { return false; }
  bool IsKeySetLoaded() const override { return false; }
  int32_t GetUserNumber() const override { return 42; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  const uint8_t mode = data[0] % 4;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  FuzzAccount account;
  CDV_VrimDownloadManager::SetOrderPassword("fuzzpass");
  switch (mode)
  {
    case 0:
    {
      CDV_VrimDownloadManager manager(&account, nullptr);
      manager.LoadOrderData(rest.c_str(), rest.size());
      break;
    }
    case 1:
    {
      static uint8_t* key = DeriveContentKey("fuzzpass", "42", 10, kDV_ContentKeySize);
      uint8_t* block = nullptr;
      size_t blockLength = 0;
      if (key == nullptr || !EncryptContentBuffer(rest.data(), rest.size(), key, block, blockLength))
        break;
      const std::string text = Base64EncodeToString(block, blockLength);
      delete[] block;
      const std::string order = std::to_string(text.size()) + ";" + text;
      CDV_VrimDownloadManager manager(&account, nullptr);
      manager.LoadOrderData(order.c_str(), order.size());
      for (CDV_VrimDownloadManagerItem* item : manager.GetItems())
      {
        std::string group;
        item->FormatGroupFolderName(group);
      }
      break;
    }
    case 2:
    {
      CDV_VrimOnlineAccountSession::LoginAnswerResult(rest.c_str(), rest.size() < 5 ? rest.size() : 4);
      int64_t result = 0;
      std::vector<int64_t> ids;
      CDV_VrimOnlineAccountSession::DecodeUploadCheckAnswer(rest.c_str(), result, ids);
      CDV_VrimOnlineAccountSession::UploadAnswerResult(rest.c_str());
      CDV_VrimDigiKey keys;
      if (keys.Load(reinterpret_cast<const uint8_t*>(rest.data()), rest.size(), 15))
      {
        CryptoPP::RSAFunction publicKey;
        keys.GetPublicKey(publicKey);
      }
      break;
    }
    default:
    {
      std::string name;
      // A cleaned name is one component: never a way out of its folder.
      if (SanitizeOnlineFileName(rest.c_str(), name) &&
          (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
           name.find('\\') != std::string::npos || name.size() > kDV_OnlineNameMaxBytes))
        std::abort();
      CDV_VrimDownloadManagerItem item;
      item.ParseRecord(rest.c_str());
      break;
    }
  }
  return 0;
}

/*
 * Decodes RSA public keys from DER bytes and encrypts short messages with them through Crypto++.
 * Exceptions thrown by malformed input or by encryption end here as false or null, so callers test
 * the result instead of catching.
 */
#include "online/internal/CDV_RsaHelper.h"

#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>

bool LoadRsaPublicKey(CryptoPP::RSAFunction& key, const uint8_t* bytes, size_t length, int form)
{
    if (bytes == nullptr)
        return false;
    try
    {
        CryptoPP::ByteQueue queue;
        queue.Put(bytes, length);
        queue.MessageEnd();
        if (form == kRsaKeyFormPkcs1)
            key.BERDecodePublicKey(queue, false, static_cast<size_t>(queue.MaxRetrievable()));
        else
            key.BERDecode(queue);
        CryptoPP::AutoSeededRandomPool rng;
        // Decoding proves only the DER shape; Validate also rejects numbers that cannot form an
        // RSA key, such as an even modulus. The key may already be overwritten when this answers
        // false.
        return key.Validate(rng, 3);
    }
    catch (const CryptoPP::Exception&)
    {
        return false;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

CryptoPP::SecByteBlock* RsaEncryptPkcs1(const uint8_t* bytes, size_t length,
                                         const CryptoPP::RSAFunction& key)
{
    if (bytes == nullptr && length != 0)
        return nullptr;
    try
    {
        if (key.GetModulus().IsZero())
            return nullptr;
        CryptoPP::AutoSeededRandomPool rng;
        CryptoPP::RSAES_PKCS1v15_Encryptor encryptor(key);
        // The padding takes at least 11 bytes, so a 2048-bit key (256 bytes) accepts at most 245.
        if (length > encryptor.FixedMaxPlaintextLength())
            return nullptr;
        auto* block = new CryptoPP::SecByteBlock(encryptor.CiphertextLength(length));
        encryptor.Encrypt(rng, bytes, length, block->data());
        return block;
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

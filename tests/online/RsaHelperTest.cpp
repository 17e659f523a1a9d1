/*
 * Checks that RSA public keys load from DER bytes and that a loaded key encrypts, using a real
 * 512-bit key pair. The pair is generated once and kept in two encodings, the bare PKCS #1
 * sequence and the X.509 structure around it, so a test can feed either encoding to either loading
 * form. The last test goes the whole way round: it loads the public half, encrypts with it and
 * decrypts with the private half.
 */
#include "online/internal/CDV_RsaHelper.h"

#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>
#include <cryptopp/rsa.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rsa_helper_test {

struct TestKey
{
    CryptoPP::InvertibleRSAFunction privateKey;
    std::vector<uint8_t> pkcs1;
    std::vector<uint8_t> x509;
};

std::vector<uint8_t> Drain(CryptoPP::ByteQueue& queue)
{
    std::vector<uint8_t> out(static_cast<size_t>(queue.MaxRetrievable()));
    queue.Get(out.data(), out.size());
    return out;
}

const TestKey& Key512()
{
    // The static is initialised on the first call and not deleted, so the slow key generation runs
    // once per process and the returned reference stays valid for every test.
    static const TestKey* key = [] {
        auto* k = new TestKey;
        CryptoPP::AutoSeededRandomPool rng;
        k->privateKey.Initialize(rng, 512);
        CryptoPP::RSAFunction pub(k->privateKey);
        CryptoPP::ByteQueue a;
        // DEREncodePublicKey writes only the modulus and exponent, while DEREncode below also
        // wraps them with the algorithm identifier.
        pub.DEREncodePublicKey(a);
        k->pkcs1 = Drain(a);
        CryptoPP::ByteQueue b;
        pub.DEREncode(b);
        k->x509 = Drain(b);
        return k;
    }();
    return *key;
}

TEST(RsaHelperTest, Pkcs1FormLoadsWithFormOneOnly)
{
    const TestKey& k = Key512();
    CryptoPP::RSAFunction key;
    EXPECT_TRUE(LoadRsaPublicKey(key, k.pkcs1.data(), k.pkcs1.size(), kRsaKeyFormPkcs1));
    EXPECT_EQ(key.GetModulus(), k.privateKey.GetModulus());
    EXPECT_EQ(key.GetPublicExponent(), k.privateKey.GetPublicExponent());
    CryptoPP::RSAFunction other;
    EXPECT_FALSE(LoadRsaPublicKey(other, k.pkcs1.data(), k.pkcs1.size(), kRsaKeyFormX509));
}

TEST(RsaHelperTest, X509FormFailsWithFormOneAndLoadsWithFormZero)
{
    const TestKey& k = Key512();
    CryptoPP::RSAFunction key;
    EXPECT_FALSE(LoadRsaPublicKey(key, k.x509.data(), k.x509.size(), kRsaKeyFormPkcs1));
    CryptoPP::RSAFunction key2;
    EXPECT_TRUE(LoadRsaPublicKey(key2, k.x509.data(), k.x509.size(), kRsaKeyFormX509));
    EXPECT_EQ(key2.GetModulus(), k.privateKey.GetModulus());
}

TEST(RsaHelperTest, TruncatedOrNullBytesAreRefused)
{
    const TestKey& k = Key512();
    for (int form : {kRsaKeyFormX509, kRsaKeyFormPkcs1})
    {
        const std::vector<uint8_t>& der = form == kRsaKeyFormPkcs1 ? k.pkcs1 : k.x509;
        // Each cut is shorter than the full encoding, the last by a single byte, so a loader that
        // accepted a readable prefix would fail here.
        for (size_t cut : {size_t{0}, size_t{1}, size_t{5}, der.size() / 2, der.size() - 1})
        {
            CryptoPP::RSAFunction key;
            EXPECT_FALSE(LoadRsaPublicKey(key, der.data(), cut, form)) << form << " " << cut;
        }
        CryptoPP::RSAFunction key;
        // The length is the real one, so the refusal has to come from the null pointer.
        EXPECT_FALSE(LoadRsaPublicKey(key, nullptr, der.size(), form));
    }
}

TEST(RsaHelperTest, EncryptsUpToModulusLessElevenAndDecryptsBack)
{
    const TestKey& k = Key512();
    CryptoPP::RSAFunction key;
    ASSERT_TRUE(LoadRsaPublicKey(key, k.pkcs1.data(), k.pkcs1.size(), kRsaKeyFormPkcs1));

    std::vector<uint8_t> message(32);
    for (size_t i = 0; i < message.size(); ++i)
        message[i] = static_cast<uint8_t>('a' + i % 26);
    std::unique_ptr<CryptoPP::SecByteBlock> a(RsaEncryptPkcs1(message.data(), message.size(), key));
    std::unique_ptr<CryptoPP::SecByteBlock> b(RsaEncryptPkcs1(message.data(), message.size(), key));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->size(), 64u);
    // PKCS #1 v1.5 fills the block with random non-zero bytes, here 64 - 3 - 32 = 29 of them, so
    // equal messages give different ciphertexts.
    EXPECT_NE(*a, *b);

    CryptoPP::AutoSeededRandomPool rng;
    CryptoPP::RSAES_PKCS1v15_Decryptor decryptor(k.privateKey);
    // Decrypt needs room for the longest possible message, 53 bytes for this key; the buffer is
    // cut to the real 32 afterwards.
    std::vector<uint8_t> plain(decryptor.MaxPlaintextLength(a->size()));
    CryptoPP::DecodingResult result = decryptor.Decrypt(rng, a->data(), a->size(), plain.data());
    ASSERT_TRUE(result.isValidCoding);
    plain.resize(result.messageLength);
    EXPECT_EQ(plain, message);

    // Padding takes at least 11 bytes of the 64-byte block, so 53 bytes still fit and 54 give
    // null.
    std::vector<uint8_t> longest(53, 'x');
    std::unique_ptr<CryptoPP::SecByteBlock> c(RsaEncryptPkcs1(longest.data(), longest.size(), key));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->size(), 64u);
    std::vector<uint8_t> tooLong(54, 'x');
    EXPECT_EQ(RsaEncryptPkcs1(tooLong.data(), tooLong.size(), key), nullptr);
    CryptoPP::RSAFunction empty;
    EXPECT_EQ(RsaEncryptPkcs1(message.data(), message.size(), empty), nullptr);
}

}  // namespace rsa_helper_test

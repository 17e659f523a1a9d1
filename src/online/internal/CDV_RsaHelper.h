// RSA public keys and PKCS #1 v1.5 encryption for the online services.
//
// The account's key set holds the user's public key as DER bytes; the encrypted publish upload
// wraps its random upload key with it. No exception leaves these functions.
#pragma once

#include <cryptopp/rsa.h>
#include <cryptopp/secblock.h>

#include <cstddef>
#include <cstdint>

// Forms of a DER-encoded RSA public key.
enum EDV_RsaKeyForm
{
    kRsaKeyFormX509 = 0,   // SubjectPublicKeyInfo
    kRsaKeyFormPkcs1 = 1   // RSAPublicKey: modulus and public exponent
};

// Reads a DER public key of the given form into `key`. False for null bytes, bytes that do not
// decode as that form, or a key that fails full validation.
bool LoadRsaPublicKey(CryptoPP::RSAFunction& key, const uint8_t* bytes, size_t length, int form);

// RSAES PKCS #1 v1.5 encryption of a byte block under the key: a new block as long as the
// modulus, owned by the caller. Null when the block is longer than the modulus length less 11,
// for null bytes, or when the key is empty.
CryptoPP::SecByteBlock* RsaEncryptPkcs1(const uint8_t* bytes, size_t length,
                                         const CryptoPP::RSAFunction& key);

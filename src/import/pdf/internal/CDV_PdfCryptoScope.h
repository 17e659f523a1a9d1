// Documents protected by the standard security handler of revisions 2 to 4 (40- and 128-bit
// keys, RC4 or AES-128; most documents whose owner only restricts printing or copying) check
// their password and decrypt with RC4, which OpenSSL 3 keeps in its legacy provider. The PDF
// library asks the thread's default library context for it; while a scope lives, that context
// is one of our own holding the default and the legacy providers, on the calling thread only,
// so that nothing else in the program is offered the old algorithms.
#pragma once

struct ossl_lib_ctx_st;

class CDV_PdfCryptoScope
{
public:
  CDV_PdfCryptoScope();
  ~CDV_PdfCryptoScope();
  CDV_PdfCryptoScope(const CDV_PdfCryptoScope&) = delete;
  CDV_PdfCryptoScope& operator=(const CDV_PdfCryptoScope&) = delete;

  // Whether the legacy algorithms are offered (false when the provider could not be loaded;
  // documents of the newer revisions still open then).
  bool HasLegacyAlgorithms() const;

private:
  ossl_lib_ctx_st* m_pPrevious = nullptr;
  bool m_bSet = false;
};

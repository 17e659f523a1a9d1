#include "import/pdf/internal/CDV_PdfCryptoScope.h"

#include <openssl/crypto.h>
#include <openssl/provider.h>

namespace {

// The program's one context with both providers, made the first time a scope needs it and
// kept (with its providers) until the program ends.
struct SDV_PdfCryptoContext
{
  OSSL_LIB_CTX* context = nullptr;
  bool legacy = false;

  SDV_PdfCryptoContext()
  {
    context = OSSL_LIB_CTX_new();
    if (!context)
      return;
    if (!OSSL_PROVIDER_load(context, "default"))
    {
      OSSL_LIB_CTX_free(context);
      context = nullptr;
      return;
    }
    legacy = OSSL_PROVIDER_load(context, "legacy") != nullptr;
  }
};

SDV_PdfCryptoContext& PdfCryptoContext()
{
  static SDV_PdfCryptoContext context;
  return context;
}

}  // namespace

CDV_PdfCryptoScope::CDV_PdfCryptoScope()
{
  SDV_PdfCryptoContext& shared = PdfCryptoContext();
  if (!shared.context || !shared.legacy)
    return;
  m_pPrevious = OSSL_LIB_CTX_set0_default(shared.context);
  m_bSet = m_pPrevious != nullptr;
}

CDV_PdfCryptoScope::~CDV_PdfCryptoScope()
{
  if (m_bSet)
    OSSL_LIB_CTX_set0_default(m_pPrevious);
}

bool CDV_PdfCryptoScope::HasLegacyAlgorithms() const
{
  return m_bSet;
}

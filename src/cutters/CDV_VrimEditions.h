// The editions: an installation made for one brand names its edition in the install descriptor
// ("bundle"), and the cutter lists of its start-up hold only the families that edition keeps and
// builds. A brand registers its edition from its Register<Brand>Brand(); the editions of brands
// without a folder of their own are built in. The brand number an edition has is kept in the
// install information and asked for by number (the edition's defaults, its mat sizes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDV_VrimEdition
{
  std::string m_sKey;    // the install descriptor's "bundle" text, compared with case
  int64_t m_nBrand = 0;  // the brand number (1 and above)
  // The family codes the edition's lists keep; none: every code.
  std::optional<std::vector<int32_t>> m_KeptCodes;
  // The keys of the families the edition's supported list builds; none: every family.
  std::optional<std::vector<std::string>> m_BuiltKeys;
};

// Registers an edition; the same key again replaces what it keeps and builds. False (and nothing
// registered) for an empty key, a brand number below 1, or a key or number another edition holds
// with another number or key.
bool RegisterEdition(SDV_VrimEdition edition);
// The edition of a "bundle" text, or of a brand number; none for a text or number no edition has.
std::optional<SDV_VrimEdition> FindEditionByKey(const char* key);
std::optional<SDV_VrimEdition> FindEditionOfBrand(int64_t brand);

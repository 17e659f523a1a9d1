// What the cutter lists make of an edition, for the tests of the brands that register one: the
// brand number the install descriptor's key names, and of a fixed set of family keys and codes
// (the brand editions' families, a family of another brand's code and one of no edition) those
// the edition's supported list builds and its lists keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimEditions.h"

namespace vrimtest {

// "brand 8, builds galdor irvani, keeps 11 127 128", "every family" and "every code" when the
// edition narrows nothing; "no edition" for a key without one.
inline std::string EditionAnswers(const char* key)
{
  const std::optional<SDV_VrimEdition> edition = FindEditionByKey(key);
  if (!edition)
    return "no edition";
  static const char* const kKeys[] = {"darvo",    "galdor",         "galdordiy",  "irvani",    "morvik",
                                      "pelliton", "plottergeneric", "silhouette", "strandel",  "vinylexpresspanther",
                                      "vzk",      "vzkidrell",      "vzkrxii",    "vzkrxiicr", "zumbra"};
  static const int32_t kCodes[] = {11, 39, 48, 54, 70, 89, 91, 96, 107, 127, 128, 138};
  std::string built;
  size_t builds = 0;
  for (const char* family : kKeys)
    if (EditionBuildsFamily(edition->m_nBrand, family))
    {
      built += std::string(" ") + family;
      ++builds;
    }
  std::string kept;
  size_t keeps = 0;
  for (int32_t code : kCodes)
    if (EditionKeepsFamily(edition->m_nBrand, code))
    {
      kept += " " + std::to_string(code);
      ++keeps;
    }
  return "brand " + std::to_string(edition->m_nBrand) + ", " +
         (builds == std::size(kKeys) ? std::string("every family") : "builds" + built) + ", " +
         (keeps == std::size(kCodes) ? std::string("every code") : "keeps" + kept);
}

}  // namespace vrimtest

#include "cutters/CDV_VrimEditions.h"

#include <utility>

#include "cutters/CDV_VrimFamilyCodes.h"

namespace {

// The registered editions, starting with those of the brands without a folder of their own.
std::vector<SDV_VrimEdition>& Editions()
{
  static std::vector<SDV_VrimEdition> editions = {
      // The bundle's own family, which no family class here carries: the edition builds no
      // family, and its lists keep that code alone.
      {"quillmart", 5, std::vector<int32_t>{kVrimFamilyQuillmart}, std::vector<std::string>{}},
      // A brand without a family of its own: the edition offers every family, with its mat and
      // grid defaults.
      {"sheenwell", 7, std::nullopt, std::nullopt},
  };
  return editions;
}

}  // namespace

bool RegisterEdition(SDV_VrimEdition edition)
{
  if (edition.m_sKey.empty() || edition.m_nBrand < 1)
    return false;
  std::vector<SDV_VrimEdition>& editions = Editions();
  for (SDV_VrimEdition& other : editions)
  {
    if (other.m_sKey == edition.m_sKey)
    {
      // The same edition again (start-up and tests register the brands more than once).
      if (other.m_nBrand != edition.m_nBrand)
        return false;
      other = std::move(edition);
      return true;
    }
    // The number is stored in the install information: two editions never share it.
    if (other.m_nBrand == edition.m_nBrand)
      return false;
  }
  editions.push_back(std::move(edition));
  return true;
}

std::optional<SDV_VrimEdition> FindEditionByKey(const char* key)
{
  if (!key)
    return std::nullopt;
  for (const SDV_VrimEdition& edition : Editions())
    if (edition.m_sKey == key)
      return edition;
  return std::nullopt;
}

std::optional<SDV_VrimEdition> FindEditionOfBrand(int64_t brand)
{
  for (const SDV_VrimEdition& edition : Editions())
    if (edition.m_nBrand == brand)
      return edition;
  return std::nullopt;
}

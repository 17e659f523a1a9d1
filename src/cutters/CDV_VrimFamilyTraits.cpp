#include "cutters/CDV_VrimFamilyTraits.h"

#include <map>
#include <mutex>

#include "foundation/CDV_Path.h"

namespace {

// The records by code. A record never changes once registered, so a reader may keep the
// pointer it found while others register more; only a test's family is removed again.
struct SDV_FamilyTraitsRegistry
{
  std::mutex m_Lock;
  std::map<int32_t, TDV_VrimFamilyTraits> m_mapTraits;
};

SDV_FamilyTraitsRegistry& TraitsRegistry()
{
  static SDV_FamilyTraitsRegistry registry;
  return registry;
}

// The supported families' records, registered once before the first look-up.
void EnsureSupportedFamilyTraits()
{
  static std::once_flag once;
  std::call_once(once, [] { InstallCutterFamilyTraits(); });
}

}  // namespace

bool RegisterCutterFamily(int32_t code, const TDV_VrimFamilyTraits& traits)
{
  SDV_FamilyTraitsRegistry& registry = TraitsRegistry();
  std::lock_guard<std::mutex> guard(registry.m_Lock);
  const auto [it, added] = registry.m_mapTraits.emplace(code, traits);
  return added || it->second == traits;
}

void UnregisterCutterFamily(int32_t code)
{
  SDV_FamilyTraitsRegistry& registry = TraitsRegistry();
  std::lock_guard<std::mutex> guard(registry.m_Lock);
  registry.m_mapTraits.erase(code);
}

const TDV_VrimFamilyTraits* FindCutterFamilyTraits(int32_t code)
{
  EnsureSupportedFamilyTraits();
  SDV_FamilyTraitsRegistry& registry = TraitsRegistry();
  std::lock_guard<std::mutex> guard(registry.m_Lock);
  const auto it = registry.m_mapTraits.find(code);
  return it == registry.m_mapTraits.end() ? nullptr : &it->second;
}

TDV_VrimFamilyTraits GetCutterFamilyTraits(int32_t code)
{
  const TDV_VrimFamilyTraits* traits = FindCutterFamilyTraits(code);
  return traits != nullptr ? *traits : VrimNoFamilyTraits();
}

std::string VrimFamilyHintPage(int32_t family, const std::string& page, const CDV_Path& folder)
{
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(family);
  if (traits.m_HintPages.empty())
    return page;
  const std::string own = page + "_" + std::string(traits.m_HintPages);
  CDV_Path file;
  file.SetChildPath((own + ".html").c_str(), folder);
  return file.FileExists() ? own : page;
}

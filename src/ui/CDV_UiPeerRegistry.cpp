/*
 * Keeps three maps keyed by class name behind one mutex: dialog factories, control factories and
 * declared controller kinds. Additions and removals go through Store and factory lookups through
 * Find. The two controller queries take the lock themselves, since a kind has no null value that
 * could stand for a missing entry.
 */
#include "ui/CDV_UiPeerRegistry.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Registry
{
  std::mutex mutex;
  std::map<std::string, CDV_DialogPeerFactory> dialogPeers;
  std::map<std::string, CDV_ControlPeerFactory> controlPeers;
  std::map<std::string, CDV_ControllerKind> controllers;
};

Registry& GetRegistry()
{
  static Registry* registry = new Registry;  // never destroyed: peers may be made at exit
  return *registry;
}

bool IsName(const char* name)
{
  return name != nullptr && name[0] != '\0';
}

// The map must belong to the registry, because the registry's mutex is what guards it. A name
// already present gets the new value; removing an absent name still answers true.
template <typename Map, typename Value>
bool Store(Map& map, const char* name, Value value, bool remove)
{
  if (!IsName(name))
    return false;
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  if (remove)
    map.erase(name);
  else
    map[name] = value;
  return true;
}

// The value stored under the name, or null; the caller uses it outside the lock.
template <typename Map>
typename Map::mapped_type Find(Map& map, const char* name)
{
  if (!IsName(name))
    return nullptr;
  std::lock_guard<std::mutex> lock(GetRegistry().mutex);
  auto it = map.find(name);
  return it != map.end() ? it->second : nullptr;
}

}  // namespace

bool RegisterDialogPeerClass(const char* className, CDV_DialogPeerFactory factory)
{
  // Taking the map's reference needs no lock, as the registry never moves; its contents are
  // touched only inside Store.
  return Store(GetRegistry().dialogPeers, className, factory, factory == nullptr);
}

bool RegisterControlPeerClass(const char* className, CDV_ControlPeerFactory factory)
{
  return Store(GetRegistry().controlPeers, className, factory, factory == nullptr);
}

CDVNS_Dialog_Impl* CreateDialogPeer(const char* className, CDV_Dialog* dialog)
{
  // The mutex is released before the factory runs, so a factory may use the registry itself
  // without deadlocking on the non-recursive mutex.
  const CDV_DialogPeerFactory factory = Find(GetRegistry().dialogPeers, className);
  return factory != nullptr ? factory(dialog) : nullptr;
}

CDVNS_Control_Impl* CreateControlPeer(const char* className, CDV_Control* control)
{
  const CDV_ControlPeerFactory factory = Find(GetRegistry().controlPeers, className);
  return factory != nullptr ? factory(control) : nullptr;
}

bool DeclareNativeControllerClass(const char* className, CDV_ControllerKind kind)
{
  return Store(GetRegistry().controllers, className, kind, false);
}

void ForgetNativeControllerClass(const char* className)
{
  // The kind is a filler here: with the remove flag set, Store erases the entry and ignores the
  // value.
  Store(GetRegistry().controllers, className, CDV_ControllerKind::Window, true);
}

bool FindDeclaredControllerClass(const char* className, CDV_ControllerKind& kind)
{
  if (!IsName(className))
    return false;
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto it = registry.controllers.find(className);
  // On a miss the caller's kind keeps its former value.
  if (it == registry.controllers.end())
    return false;
  kind = it->second;
  return true;
}

std::vector<std::string> ListDeclaredControllerClasses(CDV_ControllerKind kind)
{
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  std::vector<std::string> names;
  for (const auto& [name, declared] : registry.controllers)
    if (declared == kind)
      names.push_back(name);
  return names;
}

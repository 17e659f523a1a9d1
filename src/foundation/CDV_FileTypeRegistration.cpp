/*
 * Keeps the registrations by owner and picks the importer for a file or a block of memory.
 * Registering stores the importer once in an owning list and adds raw pointers to it in both maps;
 * a search walks one map and then the list, while detection walks the list and reads the name from
 * map 0. The registry's lock guards the set of registrations, and each registration's own lock
 * guards its importers.
 */
#include "foundation/CDV_FileTypeRegistration.h"

#include "foundation/CDV_Path.h"

#include <algorithm>

namespace {

struct Registry
{
  std::mutex mutex;
  std::vector<std::unique_ptr<CDV_FileTypeRegistration>> registrations;
};

Registry& GetRegistry()
{
  static Registry s_registry;
  return s_registry;
}

// The caller holds registry.mutex, as the loop must not run while another thread adds a
// registration.
CDV_FileTypeRegistration* FindLocked(Registry& registry, const void* owner)
{
  for (const auto& registration : registry.registrations)
  {
    if (registration->GetOwner() == owner)
      return registration.get();
  }
  return nullptr;
}

}  // namespace

CDV_FileImporter::~CDV_FileImporter() = default;

CDV_FileTypeRegistration::CDV_FileTypeRegistration(const void* owner) : m_owner(owner) {}

CDV_FileTypeRegistration::~CDV_FileTypeRegistration() = default;

bool CDV_FileTypeRegistration::RegisterImporter(CDV_FileImporter* importer,
                                                const CDV_FileExtensionList& extensions)
{
  if (!importer)
    return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  // A second unique_ptr to the same importer would delete it twice, so the list takes a pointer
  // only once. The maps still gain an entry per call, which lets one importer have several
  // extension lists.
  bool listed = std::any_of(m_importers.begin(), m_importers.end(),
                            [importer](const auto& own) { return own.get() == importer; });
  if (!listed)
    m_importers.emplace_back(importer);
  for (std::vector<MapEntry>& map : m_maps)
    map.emplace_back(extensions, importer);
  return true;
}

bool CDV_FileTypeRegistration::RegisterImporter(CDV_FileImporter* importer, const char* extension,
                                                const char* extension2)
{
  CDV_FileExtensionList extensions;
  extensions.AddExtension(extension);
  extensions.AddExtension(extension2);
  return RegisterImporter(importer, extensions);
}

std::string CDV_FileTypeRegistration::DetectType(const void* bytes, size_t size) const
{
  if (!bytes || size == 0)
    return "*.dat";
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const std::unique_ptr<CDV_FileImporter>& importer : m_importers)
  {
    if (!importer->CanLoadData(bytes, size))
      continue;
    // Registering fills both maps alike, so map 0 is enough. An entry with an empty extension list
    // is passed over, and a later entry of the same importer can still give the name.
    for (const MapEntry& entry : m_maps[0])
    {
      if (entry.second == importer.get() && entry.first.GetCount() > 0)
        return std::string("*.") + entry.first.GetExtension(0);
    }
  }
  return "*.dat";
}

size_t CDV_FileTypeRegistration::GetImporterCount() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_importers.size();
}

CDV_FileImporter* CDV_FileTypeRegistration::FindImporterForFile(const CDV_Path& path,
                                                                CDV_ImportMode mode,
                                                                CDV_ImporterInstance instance) const
{
  int modeIndex = static_cast<int>(mode);
  // An enum class can carry any int by a cast; this keeps the index inside m_maps.
  if (modeIndex != 0 && modeIndex != 1)
    return nullptr;
  CDV_FileExtensionList fileExtensions;
  fileExtensions.SetFromPath(path);

  // Held through CanLoadFile and NewInstance, so an importer must not call back into this
  // registration from them: the mutex is not recursive.
  std::lock_guard<std::mutex> lock(m_mutex);
  const std::vector<MapEntry>& map = m_maps[modeIndex];
  // Shared by the three passes below, so CanLoadFile runs at most once per importer in a search.
  // One already in it has refused, since an acceptance ends the search.
  std::vector<const CDV_FileImporter*> asked;
  CDV_FileImporter* found = nullptr;
  auto ask = [&](CDV_FileImporter* importer) {
    if (std::find(asked.begin(), asked.end(), importer) != asked.end())
      return false;
    asked.push_back(importer);
    return importer->CanLoadFile(path);
  };

  // The entries registered for the file's extension.
  bool matched = false;
  for (const MapEntry& entry : map)
  {
    if (!fileExtensions.ContainsAny(entry.first))
      continue;
    matched = true;
    if (ask(entry.second))
    {
      found = entry.second;
      break;
    }
  }
  // Extensions matched but none accepted: the map's other entries, in order.
  if (!found && matched)
  {
    for (const MapEntry& entry : map)
    {
      if (ask(entry.second))
      {
        found = entry.second;
        break;
      }
    }
  }
  // Nothing from the map: every importer of the list.
  if (!found)
  {
    // Listed importers are in both maps as well, so this pass asks a new one only when no
    // extension matched.
    for (const auto& importer : m_importers)
    {
      if (ask(importer.get()))
      {
        found = importer.get();
        break;
      }
    }
  }
  if (!found)
    return nullptr;
  if (instance == CDV_ImporterInstance::Fresh)
    return found->NewInstance();
  return found;
}

CDV_FileTypeRegistration* FindFileTypeRegistration(const void* owner)
{
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  return FindLocked(registry, owner);
}

CDV_FileTypeRegistration* FindOrCreateFileTypeRegistration(const void* owner)
{
  Registry& registry = GetRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  if (CDV_FileTypeRegistration* found = FindLocked(registry, owner))
    return found;
  // The vector holds pointers, so registrations handed out earlier keep their address when it
  // grows.
  registry.registrations.push_back(std::make_unique<CDV_FileTypeRegistration>(owner));
  return registry.registrations.back().get();
}

void DeleteFileTypeRegistrations()
{
  // Declared outside the locked block so that the importers' destructors run after the registry is
  // unlocked. Pointers obtained from the registry before this call dangle afterwards.
  std::vector<std::unique_ptr<CDV_FileTypeRegistration>> doomed;
  {
    Registry& registry = GetRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    doomed.swap(registry.registrations);
  }
}

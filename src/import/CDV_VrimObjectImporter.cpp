#include "import/CDV_VrimObjectImporter.h"

#include <map>
#include <mutex>

#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"

CDV_VrimObjectImporter::CDV_VrimObjectImporter() = default;

CDV_VrimObjectImporter::~CDV_VrimObjectImporter() = default;

CDV_VrimObject* CDV_VrimObjectImporter::ImportFile(const CDV_Path& path, uint64_t flags)
{
  (void)path, (void)flags;
  return nullptr;
}

CDV_VrimObject* CDV_VrimObjectImporter::ImportPage(const CDV_Path& path, int64_t page, uint64_t flags)
{
  (void)path, (void)page, (void)flags;
  return nullptr;
}

bool CDV_VrimObjectImporter::CanImportFile(const CDV_Path& path)
{
  (void)path;
  return false;
}

namespace {

// Whether box `outer` holds box `inner`; coinciding edges count, no tolerance.
bool BoxContains(const CDV_Box2d& outer, const CDV_Box2d& inner)
{
  return outer.minX <= inner.minX && outer.maxX >= inner.maxX && outer.minY <= inner.minY &&
         outer.maxY >= inner.maxY;
}

// One containment of the group merged; false when none is left.
bool MergeOneContainment(CDV_VrimObject* group)
{
  const int64_t count = group->GetChildCount();
  for (int64_t i = 0; i < count; ++i)
  {
    CDV_VrimObject* a = group->GetChild(i);
    if (!a || a->m_nKind == kVrimKindImage)
      continue;
    for (int64_t j = 0; j < count; ++j)
    {
      CDV_VrimObject* b = group->GetChild(j);
      if (!b || b == a || b->m_nKind == kVrimKindImage)
        continue;
      const CDV_Box2d boxA = a->GetBounds();
      const CDV_Box2d boxB = b->GetBounds();
      CDV_VrimObject* container = nullptr;
      CDV_VrimObject* contained = nullptr;
      if (BoxContains(boxA, boxB))
        container = a, contained = b;
      else if (BoxContains(boxB, boxA))
        container = b, contained = a;
      else
        continue;
      // Option 2: each copied point starts from its current position.
      container->GetOwnPathList().AppendCopy(&contained->GetOwnPathList(), 2);
      group->RemoveChild(contained, true, nullptr);
      return true;
    }
  }
  return false;
}

}  // namespace

bool CDV_VrimObjectImporter::MergeContainedShapes(CDV_VrimObject* group)
{
  if (!group)
    return false;
  while (MergeOneContainment(group))
  {
  }
  return true;
}

void CDV_VrimObjectImporter::SetSourcePath(const CDV_Path& path)
{
  m_SourcePath = path;
}

// ---------------------------------------------------------------------------------------------
// Registry by kind
// ---------------------------------------------------------------------------------------------

namespace {

struct SDV_ImporterRecord
{
  FDV_ObjectImporterFactory factory;
  EDV_ImporterEntry entry = EDV_ImporterEntry::File;
};

std::mutex g_registryMutex;

std::map<std::string, SDV_ImporterRecord>& Registry()
{
  static std::map<std::string, SDV_ImporterRecord> registry;
  return registry;
}

bool FindRecord(const std::string& kind, SDV_ImporterRecord& out)
{
  std::lock_guard<std::mutex> lock(g_registryMutex);
  auto it = Registry().find(kind);
  if (it == Registry().end())
    return false;
  out = it->second;
  return true;
}

}  // namespace

void RegisterObjectImporter(const std::string& kind, FDV_ObjectImporterFactory factory, EDV_ImporterEntry entry)
{
  std::lock_guard<std::mutex> lock(g_registryMutex);
  if (factory)
    Registry()[kind] = SDV_ImporterRecord{std::move(factory), entry};
  else
    Registry().erase(kind);
}

std::vector<std::string> GetObjectImporterKinds()
{
  std::lock_guard<std::mutex> lock(g_registryMutex);
  std::vector<std::string> kinds;
  for (const auto& item : Registry())
    kinds.push_back(item.first);
  return kinds;
}

std::unique_ptr<CDV_VrimObjectImporter> CreateObjectImporter(const std::string& kind)
{
  SDV_ImporterRecord record;
  return FindRecord(kind, record) ? record.factory() : nullptr;
}

CDV_VrimObject* RunObjectImporter(const std::string& kind, const CDV_Path& path, uint64_t flags, int64_t extra,
                                  int64_t& error)
{
  error = -1;
  SDV_ImporterRecord record;
  if (!FindRecord(kind, record))
    return nullptr;
  try
  {
    std::unique_ptr<CDV_VrimObjectImporter> importer = record.factory();
    if (!importer)
      return nullptr;
    CDV_VrimObject* group = record.entry == EDV_ImporterEntry::Page ? importer->ImportPage(path, extra, flags)
                                                                     : importer->ImportFile(path, flags);
    error = group ? 0 : importer->m_nError;
    return group;
  }
  catch (...)
  {
    return nullptr;
  }
}

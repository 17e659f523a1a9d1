/*
 * Keeps one set of cloud services for each owner in a process-wide list and makes a set's four
 * services on first request. Making a service registers the owner's record again, since the record
 * holds plain pointers to the services the set owns. For the same reason a set is unregistered
 * before it is destroyed.
 */
#include "workspace/internal/CDV_CloudDrive.h"

#include <vector>

#include "foundation/CDV_Path.h"

namespace {

std::vector<std::unique_ptr<CDV_CloudDriveSet>>& Sets()
{
  // Built on first use. The sets sit behind unique_ptr, so pointers handed out stay valid when the
  // vector grows.
  static std::vector<std::unique_ptr<CDV_CloudDriveSet>> s_sets;
  return s_sets;
}

}  // namespace

bool CDV_CloudDriveService::IsLinked(const CDV_Path& path)
{
  (void)path;
  return false;
}

void CDV_CloudDriveService::NotifyLinked()
{
  m_SignInEvent.Fire(this);
}

int64_t CDV_CloudDriveService::OpenCloudFile(const CDV_Path& path, void* owner)
{
  (void)path, (void)owner;
  return 0;
}

void CDV_CloudDriveSet::Register()
{
  // Services not made yet go in as null, which is why Drive registers again after each new one.
  CDV_CloudServiceRecord record;
  record.m_pOwner = m_pOwner;
  record.m_pOther = m_pDocument.get();
  record.m_pDropbox = m_pDropBox.get();
  record.m_pGoogleDrive = m_pGoogleDrive.get();
  record.m_pOneDrive = m_pSkyDrive.get();
  RegisterOwnerHandlerRecord(record);
}

template <class T>
CDV_CloudDriveService* CDV_CloudDriveSet::Drive(std::unique_ptr<CDV_CloudDriveService>& slot)
{
  // T matters only on the first call, which decides the class made. The slot must be filled before
  // Register, which reads it.
  if (!slot)
  {
    slot = std::make_unique<T>();
    Register();
  }
  return slot.get();
}

CDV_CloudDriveService* CDV_CloudDriveSet::GetUIDocumentDrive()
{
  return Drive<CDV_CloudDrive_UIDocument>(m_pDocument);
}

CDV_CloudDriveService* CDV_CloudDriveSet::GetDropBox()
{
  return Drive<CDV_DropBox>(m_pDropBox);
}

CDV_CloudDriveService* CDV_CloudDriveSet::GetGoogleDrive()
{
  return Drive<CDV_GoogleDrive>(m_pGoogleDrive);
}

CDV_CloudDriveService* CDV_CloudDriveSet::GetSkyDrive()
{
  return Drive<CDV_SkyDrive>(m_pSkyDrive);
}

CDV_CloudDriveService* CDV_CloudDriveSet::GetDriveForPath(const CDV_Path& path) const
{
  // Creates nothing: null means either a path of another kind or a service nobody has asked for
  // yet.
  switch (path.GetCloudKind())
  {
    case kDV_CloudDocumentLink:
      return m_pDocument.get();
    case kDV_CloudDropbox:
      return m_pDropBox.get();
    case kDV_CloudGoogleDrive:
      return m_pGoogleDrive.get();
    case kDV_CloudOneDrive:
      return m_pSkyDrive.get();
    default:
      return nullptr;
  }
}

void CDV_CloudDriveSet::RemoveAllDriveHandlers()
{
  for (CDV_CloudDriveService* drive : {m_pDocument.get(), m_pDropBox.get(), m_pGoogleDrive.get(), m_pSkyDrive.get()})
    ClearCloudDriveHandlers(drive);
}

CDV_CloudDriveSet* FindCloudDriveSet(const void* owner)
{
  // A null owner matches the first set here, while GetOrCreateCloudDriveSet compares null like any
  // other owner.
  for (const auto& set : Sets())
    if (!owner || set->GetOwner() == owner)
      return set.get();
  return nullptr;
}

CDV_CloudDriveSet* GetOrCreateCloudDriveSet(const void* owner)
{
  for (const auto& set : Sets())
    if (set->GetOwner() == owner)
      return set.get();
  Sets().push_back(std::make_unique<CDV_CloudDriveSet>(owner));
  return Sets().back().get();
}

bool DeleteCloudDriveSet(const void* owner)
{
  for (auto it = Sets().begin(); it != Sets().end(); ++it)
    if ((*it)->GetOwner() == owner)
    {
      // The owner is unregistered while its services still exist; the erase destroys them and
      // invalidates the iterator, hence the immediate return.
      UnregisterOwnerHandlerRecord(owner);
      Sets().erase(it);
      return true;
    }
  return false;
}

void DeleteAllCloudDriveSets()
{
  for (const auto& set : Sets())
    UnregisterOwnerHandlerRecord(set->GetOwner());
  Sets().clear();
}

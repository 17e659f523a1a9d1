/*
 * Keeps the registry of cloud services by owner and the base behaviour of a service: its events,
 * sign-in handler and user value. A dialog finds a service through a registry record, hooks its
 * numbered events and later clears them through the same record. Records hold plain pointers, so a
 * service must be unregistered or replaced there before it is deleted.
 */
#include "ui/CDV_FileDialogCloud.h"

#include <algorithm>
#include <list>

namespace {

// A list keeps the records in place while others are added.
std::list<CDV_CloudServiceRecord>& CloudServiceRecords()
{
  static auto* records = new std::list<CDV_CloudServiceRecord>;  // kept for the process's life
  return *records;
}

}  // namespace

CDV_CloudDriveBase::CDV_CloudDriveBase() : m_nUserValue(0) {}

CDV_CloudDriveBase::~CDV_CloudDriveBase() = default;

bool CDV_CloudDriveBase::IsSignedIn()
{
  return false;
}

int64_t CDV_CloudDriveBase::SignIn(void* owner, Handler* completion)
{
  (void)owner;
  // The old completion handler goes first, so one sign-in never reports to two callers.
  m_SignInEvent.RemoveAllHandlers(true);
  if (completion != nullptr)
    m_SignInEvent.AddHandler(completion);
  return 0;
}

void CDV_CloudDriveBase::SetUserValue(int64_t value)
{
  m_nUserValue = value;
}

CDV_CloudDriveBase::Event* CDV_CloudDriveBase::GetEvent(int number)
{
  if (number < 1 || number > kEventCount)
    return nullptr;
  return &m_Events[number - 1];
}

void ClearCloudDriveHandlers(CDV_CloudDriveBase* service)
{
  if (service == nullptr)
    return;
  for (int number = 1; number <= CDV_CloudDriveBase::kEventCount; ++number)
    service->GetEvent(number)->RemoveAllHandlers(true);
}

void RegisterOwnerHandlerRecord(const CDV_CloudServiceRecord& record)
{
  auto& records = CloudServiceRecords();
  auto it = std::find_if(records.begin(), records.end(),
                         [&](const CDV_CloudServiceRecord& entry) { return entry.m_pOwner == record.m_pOwner; });
  // Replacing in place keeps the record's position, so the record found for a null owner stays the
  // same one.
  if (it != records.end())
    *it = record;
  else
    records.push_back(record);
}

bool UnregisterOwnerHandlerRecord(const void* owner)
{
  auto& records = CloudServiceRecords();
  auto it = std::find_if(records.begin(), records.end(),
                         [&](const CDV_CloudServiceRecord& entry) { return entry.m_pOwner == owner; });
  if (it == records.end())
    return false;
  // Pointers to this record die here; if it was the first, the next one now answers lookups with a
  // null owner.
  records.erase(it);
  return true;
}

CDV_CloudServiceRecord* FindOwnerHandlerRecord(const void* owner)
{
  auto& records = CloudServiceRecords();
  if (records.empty())
    return nullptr;
  if (owner == nullptr)
    return &records.front();
  auto it = std::find_if(records.begin(), records.end(),
                         [&](const CDV_CloudServiceRecord& entry) { return entry.m_pOwner == owner; });
  return it != records.end() ? &*it : nullptr;
}

void ClearServiceHandlers(CDV_CloudServiceRecord* record)
{
  if (record == nullptr)
    return;
  // This covers the numbered events only; a sign-in completion handler stays and must be removed
  // separately, as the dialog's destructor does.
  ClearCloudDriveHandlers(record->m_pOther);
  ClearCloudDriveHandlers(record->m_pDropbox);
  ClearCloudDriveHandlers(record->m_pGoogleDrive);
  ClearCloudDriveHandlers(record->m_pOneDrive);
}

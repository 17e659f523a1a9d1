// What the file dialogs see of the cloud-drive services: the service base with its sign-in
// event and its seven notification events, and the registry of per-owner service records.
//
// The online services derive their Dropbox, Google Drive and OneDrive services from
// CDV_CloudDriveBase and register one record per owner at start-up; without them the registry
// is empty and the file dialogs' cloud operations find no service. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/TDV_Event.h"

class CDV_CloudDriveBase
{
public:
  using Event = TDV_Event<void*>;
  using Handler = TDV_EventHandler<void*>;
  static constexpr int kEventCount = 7;

  CDV_CloudDriveBase();
  // Deletes the handlers of every event.
  virtual ~CDV_CloudDriveBase();
  CDV_CloudDriveBase(const CDV_CloudDriveBase&) = delete;
  CDV_CloudDriveBase& operator=(const CDV_CloudDriveBase&) = delete;

  // False in the base.
  virtual bool IsSignedIn();
  // Removes (and deletes) the sign-in event's handlers and adds `completion` (owned from now
  // on; may be null); answers 0. The services then start their sign-in and fire the sign-in
  // event when it ends.
  virtual int64_t SignIn(void* owner, Handler* completion);
  virtual void SetUserValue(int64_t value);

  Event& GetSignInEvent() { return m_SignInEvent; }
  // Events 1 to 7; null for any other number.
  Event* GetEvent(int number);
  int64_t GetUserValue() const { return m_nUserValue; }

protected:
  Event m_SignInEvent;
  int64_t m_nUserValue;
  Event m_Events[kEventCount];
};

// Removes and deletes every handler of the service's seven events; nothing for null.
void ClearCloudDriveHandlers(CDV_CloudDriveBase* service);

// The services one owner uses. The record does not own them.
struct CDV_CloudServiceRecord
{
  const void* m_pOwner = nullptr;
  CDV_CloudDriveBase* m_pOther = nullptr;
  CDV_CloudDriveBase* m_pDropbox = nullptr;
  CDV_CloudDriveBase* m_pGoogleDrive = nullptr;
  CDV_CloudDriveBase* m_pOneDrive = nullptr;
};

// Adds a copy of the record to the registry (after the records already there); a record of the
// same owner is replaced in place.
void RegisterOwnerHandlerRecord(const CDV_CloudServiceRecord& record);
// Removes the record of that owner; false when there is none.
bool UnregisterOwnerHandlerRecord(const void* owner);
// The record whose owner matches; with a null owner the first record; null when none. The
// record stays valid until the registry changes.
CDV_CloudServiceRecord* FindOwnerHandlerRecord(const void* owner);
// ClearCloudDriveHandlers for each service of the record; nothing for null.
void ClearServiceHandlers(CDV_CloudServiceRecord* record);

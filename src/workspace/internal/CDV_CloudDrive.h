// The cloud drives behind file locations on Dropbox, Google Drive and OneDrive, and the document
// drive of UI documents. This build has no drive service: every drive answers "not available"
// (0), except that the document drive counts as linked. Drives live in per-owner sets, which
// are also entered in the toolkit's registry of service records, so that the file dialogs and
// the workspace find the same objects. No part of the program creates a set yet.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/CDV_FileDialogCloud.h"

class CDV_Path;

class CDV_CloudDriveService : public CDV_CloudDriveBase
{
public:
  // Whether the drive can reach the location now; false here.
  virtual bool IsLinked(const CDV_Path& path);
  // Replaces the connection handler (owned from now on); 0.
  virtual int64_t LinkAccount(void* owner, Handler* handler) { return SignIn(owner, handler); }
  // Tells the connection handler that the account is linked.
  virtual void NotifyLinked();
  // Fetches the file and reports on event 5; 0 (not available) here.
  virtual int64_t OpenCloudFile(const CDV_Path& path, void* owner);
  virtual void SetContext(int64_t value) { SetUserValue(value); }
};

class CDV_DropBox : public CDV_CloudDriveService
{
};

class CDV_GoogleDrive : public CDV_CloudDriveService
{
};

class CDV_SkyDrive : public CDV_CloudDriveService
{
};

class CDV_CloudDrive_UIDocument : public CDV_CloudDriveService
{
public:
  bool IsLinked(const CDV_Path& path) override { return true; }
};

// The drives of one owner, made on first use.
class CDV_CloudDriveSet
{
public:
  explicit CDV_CloudDriveSet(const void* owner) : m_pOwner(owner) {}
  const void* GetOwner() const { return m_pOwner; }
  CDV_CloudDriveService* GetUIDocumentDrive();
  CDV_CloudDriveService* GetDropBox();
  CDV_CloudDriveService* GetGoogleDrive();
  CDV_CloudDriveService* GetSkyDrive();
  // The drive of a location's kind: the document drive for kind 6, else kind 1, 2 or 4; null for
  // other locations and for drives not made yet.
  CDV_CloudDriveService* GetDriveForPath(const CDV_Path& path) const;
  // Removes the handlers of the seven events of each drive (the connection handler stays).
  void RemoveAllDriveHandlers();

private:
  // The drive of a slot, made (and the set's record updated) on first use.
  template <class T>
  CDV_CloudDriveService* Drive(std::unique_ptr<CDV_CloudDriveService>& slot);
  void Register();

  const void* m_pOwner;
  std::unique_ptr<CDV_CloudDriveService> m_pDocument;
  std::unique_ptr<CDV_CloudDriveService> m_pDropBox;
  std::unique_ptr<CDV_CloudDriveService> m_pGoogleDrive;
  std::unique_ptr<CDV_CloudDriveService> m_pSkyDrive;
};

// The set of the owner (a null owner: the first set); null when there is none.
CDV_CloudDriveSet* FindCloudDriveSet(const void* owner);
// Finds the set or appends a new one with no drives.
CDV_CloudDriveSet* GetOrCreateCloudDriveSet(const void* owner);
// Deletes the set with its drives; false when there is none.
bool DeleteCloudDriveSet(const void* owner);
void DeleteAllCloudDriveSets();

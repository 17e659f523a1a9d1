// The per-file data that a location on a cloud drive carries: one record per drive kind.
// Locations keep, copy and drop it (foundation/CDV_Path.h); the recent-projects list stores it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_CloudDriveFileData : public CDV_CloudFileData
{
public:
  CDV_CloudDriveFileData() = default;
  ~CDV_CloudDriveFileData() override = default;
  CDV_CloudFileData* Clone() const override;

  // Frees both texts and clears the flag (subclasses clear their own fields too).
  virtual void Clear();
  virtual const std::string* GetId() const { return m_pId.get(); }
  virtual void SetId(const char* id);
  virtual const std::string* GetMt() const { return m_pMt.get(); }
  virtual void SetMt(const char* mt);
  virtual void SetFlag(bool flag) { m_bFlag = flag; }
  virtual bool GetFlag() const { return m_bFlag; }
  // Copies every field of `other` of the same kind after clearing this record.
  virtual void CopyFrom(const CDV_CloudDriveFileData& other);

protected:
  std::unique_ptr<std::string> m_pId;
  std::unique_ptr<std::string> m_pMt;
  bool m_bFlag = false;
};

class CDV_DropBoxFileData : public CDV_CloudDriveFileData
{
public:
  CDV_CloudFileData* Clone() const override;
  void Clear() override;
  void CopyFrom(const CDV_CloudDriveFileData& other) override;
  const std::string* GetRv() const { return m_pRv.get(); }
  void SetRv(const char* rv);
  const std::string* GetLw() const { return m_pLw.get(); }
  void SetLw(const char* lw);

private:
  std::unique_ptr<std::string> m_pRv;
  std::unique_ptr<std::string> m_pLw;
};

// Google Drive and OneDrive keep the same fields.
class CDV_GoogleDriveFileData : public CDV_CloudDriveFileData
{
public:
  CDV_CloudFileData* Clone() const override;
  void Clear() override;
  void CopyFrom(const CDV_CloudDriveFileData& other) override;
  int64_t GetRv() const { return m_nRv; }
  void SetRv(int64_t rv) { m_nRv = rv; }
  const std::string* GetText() const { return m_pText.get(); }
  void SetText(const char* text);
  // The ids of the folders that hold the file (null until the first is added).
  const std::vector<std::string>* GetParentIds() const { return m_pParentIds.get(); }
  void AddParentId(const char* id);

private:
  int64_t m_nRv = 0;
  std::unique_ptr<std::string> m_pText;
  std::unique_ptr<std::vector<std::string>> m_pParentIds;
};

class CDV_SkyDriveFileData : public CDV_GoogleDriveFileData
{
public:
  CDV_CloudFileData* Clone() const override;
};

// A new record of the drive kind (1 Dropbox, 2 Google Drive, 4 OneDrive); null for others.
CDV_CloudFileData* CreateCloudDriveFileData(int kind);
// Makes the locations create these records (CDV_Path::SetCloudFileDataFactory).
void InstallCloudFileData();

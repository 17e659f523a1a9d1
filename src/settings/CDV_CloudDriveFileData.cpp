/*
 * Keeps the per-file records of cloud drives and copies them by kind. Each text sits behind a
 * pointer, so a null one was not set, which differs from an empty text. Clone creates a record of
 * its own class and fills it through CopyFrom, which clears the target, copies the shared texts
 * and then adds the fields of its kind.
 */
#include "settings/CDV_CloudDriveFileData.h"

namespace {

void SetText(std::unique_ptr<std::string>& field, const char* text)
{
  // Null leaves the stored text as it was; unsetting it takes Clear or a copy.
  if (!text)
    return;
  if (!field)
    field = std::make_unique<std::string>();
  *field = text;
}

void CopyText(std::unique_ptr<std::string>& field, const std::unique_ptr<std::string>& from)
{
  // Unlike SetText, a null source unsets the field.
  field.reset(from ? new std::string(*from) : nullptr);
}

}  // namespace

CDV_CloudFileData* CDV_CloudDriveFileData::Clone() const
{
  auto* copy = new CDV_CloudDriveFileData;
  copy->CopyFrom(*this);
  return copy;
}

void CDV_CloudDriveFileData::Clear()
{
  m_pId.reset();
  m_pMt.reset();
  m_bFlag = false;
}

void CDV_CloudDriveFileData::SetId(const char* id)
{
  SetText(m_pId, id);
}

void CDV_CloudDriveFileData::SetMt(const char* mt)
{
  SetText(m_pMt, mt);
}

void CDV_CloudDriveFileData::CopyFrom(const CDV_CloudDriveFileData& other)
{
  // Clear is virtual, so on a derived record this also empties that class's own fields before its
  // override copies them.
  Clear();
  CopyText(m_pId, other.m_pId);
  CopyText(m_pMt, other.m_pMt);
}

CDV_CloudFileData* CDV_DropBoxFileData::Clone() const
{
  auto* copy = new CDV_DropBoxFileData;
  copy->CopyFrom(*this);
  return copy;
}

void CDV_DropBoxFileData::Clear()
{
  CDV_CloudDriveFileData::Clear();
  m_pRv.reset();
  m_pLw.reset();
}

void CDV_DropBoxFileData::CopyFrom(const CDV_CloudDriveFileData& other)
{
  CDV_CloudDriveFileData::CopyFrom(other);
  // A record of another class passes on just the id and mt; the fields cleared above stay unset.
  if (const auto* dropbox = dynamic_cast<const CDV_DropBoxFileData*>(&other))
  {
    CopyText(m_pRv, dropbox->m_pRv);
    CopyText(m_pLw, dropbox->m_pLw);
    m_bFlag = dropbox->m_bFlag;
  }
}

void CDV_DropBoxFileData::SetRv(const char* rv)
{
  SetText(m_pRv, rv);
}

void CDV_DropBoxFileData::SetLw(const char* lw)
{
  SetText(m_pLw, lw);
}

CDV_CloudFileData* CDV_GoogleDriveFileData::Clone() const
{
  auto* copy = new CDV_GoogleDriveFileData;
  copy->CopyFrom(*this);
  return copy;
}

void CDV_GoogleDriveFileData::Clear()
{
  CDV_CloudDriveFileData::Clear();
  m_nRv = 0;
  m_pText.reset();
  m_pParentIds.reset();
}

void CDV_GoogleDriveFileData::CopyFrom(const CDV_CloudDriveFileData& other)
{
  CDV_CloudDriveFileData::CopyFrom(other);
  // The cast also accepts a OneDrive record, since its class derives from this one and inherits
  // this CopyFrom.
  if (const auto* drive = dynamic_cast<const CDV_GoogleDriveFileData*>(&other))
  {
    m_nRv = drive->m_nRv;
    CopyText(m_pText, drive->m_pText);
    m_pParentIds.reset(drive->m_pParentIds ? new std::vector<std::string>(*drive->m_pParentIds) : nullptr);
  }
}

// The global qualifier is needed to reach the helper above, which this member's name hides.
void CDV_GoogleDriveFileData::SetText(const char* text)
{
  ::SetText(m_pText, text);
}

void CDV_GoogleDriveFileData::AddParentId(const char* id)
{
  if (!id)
    return;
  if (!m_pParentIds)
    m_pParentIds = std::make_unique<std::vector<std::string>>();
  // Repeated ids are kept, in the order they were added.
  m_pParentIds->push_back(id);
}

// Without this override a clone would be a plain Google Drive record.
CDV_CloudFileData* CDV_SkyDriveFileData::Clone() const
{
  auto* copy = new CDV_SkyDriveFileData;
  copy->CopyFrom(*this);
  return copy;
}

CDV_CloudFileData* CreateCloudDriveFileData(int kind)
{
  switch (kind)
  {
    case kDV_CloudDropbox:
      return new CDV_DropBoxFileData;
    case kDV_CloudGoogleDrive:
      return new CDV_GoogleDriveFileData;
    case kDV_CloudOneDrive:
      return new CDV_SkyDriveFileData;
    default:
      return nullptr;
  }
}

void InstallCloudFileData()
{
  CDV_Path::SetCloudFileDataFactory(&CreateCloudDriveFileData);
}

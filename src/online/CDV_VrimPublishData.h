// A publish job: the ordered items published in one go (individually or as one collection),
// the packages built from them (content files, collection folder, bundle file, upload zip) and
// the job's XML element.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_VrimObject;
class CDV_VrimPublishItem;
class CDV_VrimPublishItemSelection;
class CDV_VrimPublishProgress;
class CDV_XmlNode;
class CDV_XmlWriter;

// Output types.
enum : int32_t
{
    kPublishOutputIndividual = 0,
    kPublishOutputCollection = 1,
};

// Build flags.
constexpr int64_t kPublishBuildTest = 0x01;
constexpr int64_t kPublishBuildBundle = 0x02;
constexpr int64_t kPublishBuildZip = 0x04;
constexpr int64_t kPublishBuildNoMemberPreviews = 0x10;

// Items one job holds at most (a selection of rows never adds more).
constexpr int64_t kPublishMaxItems = 512;

class CDV_VrimPublishData
{
public:
    CDV_VrimPublishData();
    ~CDV_VrimPublishData();
    CDV_VrimPublishData(const CDV_VrimPublishData&) = delete;
    CDV_VrimPublishData& operator=(const CDV_VrimPublishData&) = delete;

    void Reset();
    // "_ex" in the program's temporary folder (tests may point it elsewhere).
    static const CDV_Path& GetTempFolder();
    static void SetTempFolderForTesting(const CDV_Path& folder);

    CDV_VrimPublishItem* GetEntryAt(int64_t index) const;
    int64_t IndexOfEntry(const CDV_VrimPublishItem* item) const;
    int64_t GetItemCount() const { return static_cast<int64_t>(m_vecItems.size()); }
    CDV_VrimPublishItem* AddItemFromObject(CDV_VrimObject* object);
    CDV_VrimPublishItem* AddItemFromFile(const CDV_Path& path);
    bool RemoveItem(int64_t index);
    bool RemoveItems(int64_t count, const int64_t* indexes);
    bool RemoveAllItems();
    bool MoveItemUp(int64_t index);
    bool MoveItemDown(int64_t index);
    void SetOutputType(int32_t type);
    void SetBundle(bool value) { m_bBundle = value; }
    void SetArtist(const CDV_String& artist);
    void SetArtistForAll(const CDV_String& artist);
    void SetCategoryForAll(const CDV_String& category);
    void SetPriceForAll(int64_t price);
    void SetUploadForAll(bool upload);
    bool ApplyIndividualPurchase();
    bool HasItems() const;
    bool ValidateAll();
    void RefreshCollectionPreview();
    bool BuildPackages(const CDV_Path& folder, int64_t flags, CDV_VrimPublishItemSelection* subset,
                       CDV_VrimPublishProgress* progress);
    void WriteXml(CDV_XmlWriter& writer) const;
    bool ReadXml(const CDV_XmlNode& node);

    // The next item id (counts up by one).
    int64_t TakeNextItemId() { return m_nNextDataItemId++; }
    // The element mode of objects inside items, from the version.
    int GetObjectReadMode() const;

    int64_t m_nVersionMajor = 1;
    int64_t m_nVersionMinor = 0;
    int64_t m_nError = 0;
    int32_t m_nOutputType = kPublishOutputIndividual;
    std::vector<std::unique_ptr<CDV_VrimPublishItem>> m_vecItems;
    CDV_String m_strArtist;
    CDV_VrimPublishItem* m_pCollectionItem = nullptr;
    bool m_bBundle = false;
    CDV_Path m_uploadZip;
    std::vector<std::unique_ptr<CDV_Path>> m_vecWrittenFiles;
    int64_t m_nNextDataItemId = 1;

private:
    bool BuildIndividual(const CDV_Path& folder, int64_t flags, CDV_VrimPublishItemSelection* subset,
                         CDV_VrimPublishProgress* progress);
    bool BuildCollection(const CDV_Path& folder, int64_t flags, CDV_VrimPublishItemSelection* subset,
                         CDV_VrimPublishProgress* progress);
    bool BuildBundle(int mode, const CDV_Path& folder, int64_t flags, CDV_VrimPublishItemSelection* subset,
                     CDV_VrimPublishProgress* progress);
    bool WriteUploadZip(const CDV_Path& folder, const std::vector<CDV_Path*>& files);
    // After reading: the counter above every id, duplicate ids renumbered.
    void RenumberReadItems();
};

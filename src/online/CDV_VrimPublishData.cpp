/*
 * Holds an ordered list of items to publish and writes them out as content files, a collection
 * folder, one bundle file or an upload zip. m_vecItems owns the items; m_pCollectionItem is a bare
 * pointer to one of them, the entry that stands for the whole collection. BuildPackages clears the
 * old results and chooses the route from the output type, the bundle setting and the flags. An
 * item that fails to build stops the run and leaves its error in m_nError. WriteXml and ReadXml
 * store and restore the job, with ids repaired after reading.
 */
#include "online/CDV_VrimPublishData.h"

#include <algorithm>
#include <set>
#include <string>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_SystemHelpers.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "foundation/CDV_Zip.h"
#include "online/CDV_VrimOnlineNames.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishItemSelection.h"
#include "online/CDV_VrimPublishProgress.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"

namespace
{
CDV_Path& TempFolderOverride()
{
    static CDV_Path folder;
    return folder;
}

std::string MemberName(const char* extension, int64_t number)
{
    return "_exdigi_" + std::to_string(number) + extension;
}
}  // namespace

CDV_VrimPublishData::CDV_VrimPublishData()
{
    CDV_Path folder = GetTempFolder();
    folder.CreateFolderIfMissing();
}

CDV_VrimPublishData::~CDV_VrimPublishData() { m_vecItems.clear(); }

void CDV_VrimPublishData::Reset()
{
    // The version fields must survive this: OpenProject stores the file's version and then calls
    // ReadXml, which begins with a Reset.
    m_vecItems.clear();
    m_pCollectionItem = nullptr;
    m_nOutputType = kPublishOutputIndividual;
    m_bBundle = false;
    m_nNextDataItemId = 1;
}

const CDV_Path& CDV_VrimPublishData::GetTempFolder()
{
    CDV_Path& folder = TempFolderOverride();
    // The path is worked out once and kept. If the program's temporary folder cannot be had, it
    // stays empty and the next call tries again.
    if (folder.IsEmpty())
    {
        std::string base;
        if (GetProgramTempFolder(base))
        {
            CDV_Path root(base);
            folder.SetChildPath("_ex", root);
        }
    }
    return folder;
}

void CDV_VrimPublishData::SetTempFolderForTesting(const CDV_Path& folder) { TempFolderOverride() = folder; }

CDV_VrimPublishItem* CDV_VrimPublishData::GetEntryAt(int64_t index) const
{
    return index >= 0 && index < GetItemCount() ? m_vecItems[static_cast<size_t>(index)].get() : nullptr;
}

int64_t CDV_VrimPublishData::IndexOfEntry(const CDV_VrimPublishItem* item) const
{
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (m_vecItems[i].get() == item)
            return static_cast<int64_t>(i);
    return -1;
}

CDV_VrimPublishItem* CDV_VrimPublishData::AddItemFromObject(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    auto item = std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, this);
    item->SetSourceObject(object);
    m_vecItems.push_back(std::move(item));
    return m_vecItems.back().get();
}

CDV_VrimPublishItem* CDV_VrimPublishData::AddItemFromFile(const CDV_Path& path)
{
    auto item = std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, this);
    // The item joins the list only once the file has been accepted; on failure the unique_ptr
    // deletes it and the list is unchanged.
    if (!item->SetSourceFile(path))
        return nullptr;
    m_vecItems.push_back(std::move(item));
    return m_vecItems.back().get();
}

bool CDV_VrimPublishData::RemoveItem(int64_t index)
{
    CDV_VrimPublishItem* item = GetEntryAt(index);
    if (!item)
        return false;
    // The bare pointer has to be cleared before erase deletes the item, and a job without a
    // collection entry goes back to individual output.
    if (item == m_pCollectionItem)
    {
        m_pCollectionItem = nullptr;
        m_nOutputType = kPublishOutputIndividual;
    }
    m_vecItems.erase(m_vecItems.begin() + index);
    return true;
}

bool CDV_VrimPublishData::RemoveItems(int64_t count, const int64_t* indexes)
{
    // The set drops duplicates and sorts; out-of-range indexes and the collection entry are left
    // out. Erasing from the back keeps the remaining indexes valid: {3, 1, 3} erases 3, then 1,
    // whereas erasing 1 first would shift old entry 3 to 2.
    std::set<int64_t> doomed;
    for (int64_t i = 0; indexes && i < count; ++i)
    {
        CDV_VrimPublishItem* item = GetEntryAt(indexes[i]);
        if (item && item != m_pCollectionItem)
            doomed.insert(indexes[i]);
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        m_vecItems.erase(m_vecItems.begin() + *it);
    return true;
}

bool CDV_VrimPublishData::RemoveAllItems()
{
    m_vecItems.clear();
    m_pCollectionItem = nullptr;
    m_nOutputType = kPublishOutputIndividual;
    return true;
}

bool CDV_VrimPublishData::MoveItemUp(int64_t index)
{
    if (index <= 0 || index >= GetItemCount())
        return false;
    // Entry 0 is the collection there, so the first real item may not swap past it.
    if (m_nOutputType == kPublishOutputCollection && index == 1)
        return false;
    std::swap(m_vecItems[static_cast<size_t>(index)], m_vecItems[static_cast<size_t>(index - 1)]);
    return true;
}

bool CDV_VrimPublishData::MoveItemDown(int64_t index)
{
    if (index <= 0 || index >= GetItemCount() - 1)
        return false;
    std::swap(m_vecItems[static_cast<size_t>(index)], m_vecItems[static_cast<size_t>(index + 1)]);
    return true;
}

void CDV_VrimPublishData::SetOutputType(int32_t type)
{
    if (type == kPublishOutputCollection)
    {
        if (!m_pCollectionItem)
        {
            auto item = std::make_unique<CDV_VrimPublishItem>(kPublishItemCollection, this);
            item->SetTitle("Collection");
            // Taken before the move, which empties item. The address stays good, since the list
            // takes over the same object.
            m_pCollectionItem = item.get();
            m_vecItems.insert(m_vecItems.begin(), std::move(item));
            m_pCollectionItem->MakeRequiredPreview();
        }
    }
    else if (m_pCollectionItem)
        RemoveItem(0);
    m_nOutputType = type;
}

void CDV_VrimPublishData::SetArtist(const CDV_String& artist)
{
    m_strArtist = artist;
    // Items added later get the artist when BuildIndividual or BuildCollection writes their
    // content files.
    SetArtistForAll(artist);
}

void CDV_VrimPublishData::SetArtistForAll(const CDV_String& artist)
{
    for (auto& item : m_vecItems)
        item->SetArtist(artist);
}

void CDV_VrimPublishData::SetCategoryForAll(const CDV_String& category)
{
    for (auto& item : m_vecItems)
        item->SetCategory(category);
}

void CDV_VrimPublishData::SetPriceForAll(int64_t price)
{
    for (auto& item : m_vecItems)
        item->SetPrice(price);
}

void CDV_VrimPublishData::SetUploadForAll(bool upload)
{
    for (auto& item : m_vecItems)
        item->m_bUpload = upload;
}

bool CDV_VrimPublishData::ApplyIndividualPurchase()
{
    // In a collection the items keep the purchase setting they have.
    if (m_nOutputType == kPublishOutputIndividual)
        for (auto& item : m_vecItems)
            item->SetIndividualPurchase(true);
    return true;
}

bool CDV_VrimPublishData::HasItems() const
{
    for (const auto& item : m_vecItems)
        if (item.get() != m_pCollectionItem)
            return true;
    return false;
}

// Items are checked one by one first, and the first failure decides m_nError. The title check then
// compares each pair once and includes the collection entry, so an item titled "Collection"
// clashes with that entry's default title. A success leaves m_nError as it was.
bool CDV_VrimPublishData::ValidateAll()
{
    for (auto& item : m_vecItems)
        if (!item->Validate())
        {
            m_nError = item->m_nError;
            return false;
        }
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        for (size_t j = i + 1; j < m_vecItems.size(); ++j)
            if (m_vecItems[i]->m_strTitle.IsEqual(m_vecItems[j]->m_strTitle, 0))
            {
                m_nError = kPublishItemTitleDuplicate;
                return false;
            }
    return true;
}

void CDV_VrimPublishData::RefreshCollectionPreview()
{
    if (m_pCollectionItem)
        m_pCollectionItem->MakeRequiredPreview();
}

bool CDV_VrimPublishData::BuildPackages(const CDV_Path& folder, int64_t flags, CDV_VrimPublishItemSelection* subset,
                                        CDV_VrimPublishProgress* progress)
{
    // Failures that do not come from an item, such as an unusable title or a failed zip, return
    // false with m_nError still 0.
    m_nError = 0;
    m_vecWrittenFiles.clear();
    if (m_nOutputType == kPublishOutputIndividual)
        return BuildIndividual(folder, flags, subset, progress);
    // ReadXml takes the output type from the file without asking for a collection entry, so the
    // type alone does not prove that there is one.
    if (!m_pCollectionItem)
        return false;
    // Passing no subset makes BuildBundle go through the whole list. On the other routes subset
    // counts only if they hand over to BuildBundle.
    if (m_bBundle)
        return BuildBundle(2, folder, flags, nullptr, progress);
    return BuildCollection(folder, flags, subset, progress);
}

bool CDV_VrimPublishData::BuildIndividual(const CDV_Path& folder, int64_t flags, CDV_VrimPublishItemSelection* subset,
                                          CDV_VrimPublishProgress* progress)
{
    if (flags & kPublishBuildBundle)
        return BuildBundle(0, folder, flags, subset, progress);
    if (progress)
        progress->SetRange(0, GetItemCount());
    for (auto& item : m_vecItems)
    {
        if (item->m_bUpload)
        {
            item->SetArtist(m_strArtist);
            if (!item->WriteContentFile(folder, static_cast<uint32_t>(flags)))
            {
                m_nError = item->m_nError;
                return false;
            }
            m_vecWrittenFiles.push_back(std::make_unique<CDV_Path>(item->m_outputFile));
        }
        // Steps for skipped items too, so the progress reaches the range set from GetItemCount.
        if (progress)
            progress->Step(1);
    }
    if (flags & kPublishBuildZip)
    {
        std::vector<CDV_Path*> files;
        for (auto& file : m_vecWrittenFiles)
            files.push_back(file.get());
        return WriteUploadZip(folder, files);
    }
    return true;
}

bool CDV_VrimPublishData::BuildCollection(const CDV_Path& folder, int64_t flags, CDV_VrimPublishItemSelection* subset,
                                          CDV_VrimPublishProgress* progress)
{
    if (flags & kPublishBuildBundle)
        return BuildBundle(1, folder, flags, subset, progress);
    std::string title;
    if (!SanitizeOnlineFileName(m_pCollectionItem->m_strTitle.GetBuffer(), title))
        return false;
    CDV_Path collectionFolder;
    // The content files go into a subfolder named after the cleaned title; a zip made below lies
    // beside that subfolder, in folder itself.
    collectionFolder.SetChildPath(title.c_str(), folder);
    if (!collectionFolder.FolderExists() && !collectionFolder.CreateFolderIfMissing())
        return false;
    if (progress)
        progress->SetRange(0, GetItemCount());
    std::vector<std::unique_ptr<CDV_Path>> written;
    // Unlike BuildIndividual, this loop writes items whatever their m_bUpload says.
    for (auto& item : m_vecItems)
    {
        item->SetArtist(m_strArtist);
        if (!item->WriteContentFile(collectionFolder, static_cast<uint32_t>(flags)))
        {
            m_nError = item->m_nError;
            return false;
        }
        written.push_back(std::make_unique<CDV_Path>(item->m_outputFile));
        if (progress)
            progress->Step(1);
    }
    if (flags & kPublishBuildZip)
    {
        std::vector<CDV_Path*> files;
        for (auto& file : written)
            files.push_back(file.get());
        return WriteUploadZip(folder, files);
    }
    return true;
}

// Mode 0 is the individual job, 1 a collection bundled by flag, 2 a collection with m_bBundle set.
// Items marked for upload are first saved as member files in the temporary folder, then the bundle
// is written to folder from those paths.
bool CDV_VrimPublishData::BuildBundle(int mode, const CDV_Path& folder, int64_t flags,
                                      CDV_VrimPublishItemSelection* subset, CDV_VrimPublishProgress* progress)
{
    std::vector<CDV_VrimPublishItem*> items;
    if (subset)
        items = subset->m_vecItems;
    else
        for (auto& item : m_vecItems)
            items.push_back(item.get());

    std::string bundleName = "item_bundle.vrim";
    const char* memberExtension = ".vrim";
    std::unique_ptr<CDV_VrimDigiBundle> bundle;
    if (mode == 0)
        bundle = std::make_unique<CDV_VrimDigiBundle>(mode);
    else
    {
        if (!m_pCollectionItem)
            return false;
        std::string title;
        if (!SanitizeOnlineFileName(m_pCollectionItem->m_strTitle.GetBuffer(), title))
            return false;
        // Entry 0 sets the kind for the whole bundle: its cut type picks the bundle class, the
        // file extension and the member extension. If cleaning leaves the title "Rose" as it is, a
        // box gives "Rose.vrimbox" with members such as "_exdigi_0.vrimbox". The test flag
        // outranks the cut type and gives "test_Rose.vrim".
        CDV_VrimPublishItem* first = GetEntryAt(0);
        int32_t cutType = first ? first->m_nCutType : kPublishCutCut;
        if (flags & kPublishBuildTest)
        {
            bundleName = "test_" + title + ".vrim";
            bundle = std::make_unique<CDV_VrimDigiBundle>(mode);
        }
        else if (cutType == kPublishCutCanvas)
        {
            bundleName = title + ".vrimmat";
            memberExtension = ".vrimmat";
            bundle = std::make_unique<CDV_VrimDigiBundleCanvas>(mode);
        }
        else if (cutType == kPublishCutMonogramText)
        {
            bundleName = title + ".vrimmgt";
            memberExtension = ".vrimmgt";
            bundle = std::make_unique<CDV_VrimDigiBundleMonogramText>(mode);
        }
        else if (cutType == kPublishCutMonogramFrame)
        {
            bundleName = title + ".vrimmgf";
            memberExtension = ".vrimmgf";
            bundle = std::make_unique<CDV_VrimDigiBundleMonogramFrame>(mode);
        }
        else
        {
            const char* extension = cutType == kPublishCutBox ? ".vrimbox" : ".vrim";
            bundleName = title + extension;
            memberExtension = extension;
            bundle = std::make_unique<CDV_VrimDigiBundle>(mode);
        }
    }

    CDV_Path temp = GetTempFolder();
    temp.CreateFolderIfMissing();
    uint32_t memberOptions = (flags & kPublishBuildNoMemberPreviews) ? kPublishOptionNoPreviews : 0;
    int64_t number = 0;
    auto addMember = [&](CDV_VrimPublishItem* item, const std::string& name) -> bool {
        std::unique_ptr<CDV_VrimDigiFile> file(item->CreateContentFile(memberOptions));
        if (!file)
        {
            m_nError = item->m_nError;
            return false;
        }
        CDV_Path member;
        member.SetChildPath(name.c_str(), temp);
        file->SaveToFile(member, 0, nullptr);
        bundle->AddMemberPath(member);
        return true;
    };

    if (mode != 0 && subset)
    {
        // The collection entry has to be the first member. If the subset holds it, it moves to the
        // front; if not, it is added here as member 0 and the bundle is marked in m_nValue1.
        if (!CDV_VrimPublishItemSelection::MoveEntryToFront(items, m_pCollectionItem))
        {
            bundle->m_nValue1 |= 1;
            if (!addMember(m_pCollectionItem, MemberName(".vrim", number++)))
                return false;
        }
    }
    if (progress)
        progress->SetRange(0, static_cast<int64_t>(items.size()));
    for (CDV_VrimPublishItem* item : items)
    {
        // The short circuit raises number only for items that are written, so the names have no
        // gaps: upload, skip, upload gives _exdigi_0 and _exdigi_1 when numbering starts at 0.
        if (item->m_bUpload && !addMember(item, MemberName(memberExtension, number++)))
            return false;
        if (progress)
            progress->Step(1);
    }
    CDV_Path bundleFile;
    bundleFile.SetChildPath(bundleName.c_str(), folder);
    bundle->Save(bundleFile, 0);
    if (flags & kPublishBuildZip)
    {
        std::vector<CDV_Path*> files{&bundleFile};
        // The loose bundle is deleted only after the zip has been written; if zipping fails, it
        // stays in folder.
        if (!WriteUploadZip(folder, files))
            return false;
        bundleFile.DeleteFile();
    }
    return true;
}

bool CDV_VrimPublishData::WriteUploadZip(const CDV_Path& folder, const std::vector<CDV_Path*>& files)
{
    std::string name = std::to_string(GetAbsoluteTimeSeconds()) + "_Upload_" +
                       std::to_string(RandomInRange(99999, 10000)) + ".zip";
    CDV_Path zip;
    zip.SetChildPath(name.c_str(), folder);
    if (zip.FileExists())
        zip.DeleteFile();
    m_uploadZip = zip;
    return ZipFiles(files, zip);
}

int CDV_VrimPublishData::GetObjectReadMode() const
{
    // Only version 1.0 gives mode 0; 1.1, which WriteProject writes, and 2.0 both give 1.
    if (m_nVersionMajor == 1)
        return m_nVersionMinor != 0 ? 1 : 0;
    return 1;
}

void CDV_VrimPublishData::WriteXml(CDV_XmlWriter& writer) const
{
    writer.WriteString("<vrim_publish_data output_type=\"")
        .WriteString(m_nOutputType == kPublishOutputCollection ? "collection" : "individual")
        .WriteString("\" bundle=\"")
        .WriteBool(m_bBundle)
        .WriteString("\" >\n");
    for (const auto& item : m_vecItems)
        item->WriteXml(writer);
    writer.WriteString("</vrim_publish_data>\n");
}

bool CDV_VrimPublishData::ReadXml(const CDV_XmlNode& node)
{
    // Starts from an empty list, so the old items are gone even if the attributes cannot be read.
    Reset();
    CDV_XmlAttributeList list;
    if (!node.GetAttributes(list))
        return false;
    CDV_XmlNode value;
    if (list.GetAttribute("output_type", value))
    {
        std::string text = value.GetStdStringValue();
        if (text == "individual")
            m_nOutputType = kPublishOutputIndividual;
        else if (text == "collection")
            m_nOutputType = kPublishOutputCollection;
    }
    if (list.GetAttribute("bundle", value))
        m_bBundle = value.GetBoolValue(false);
    CDV_XmlNodeList children;
    node.GetChildren(children);
    for (int i = 0; i < children.GetCount() && GetItemCount() < kPublishMaxItems; ++i)
    {
        CDV_XmlNode child;
        std::string name;
        if (!children.GetItem(i, child) || !child.GetName(name) || name != "publish_item")
            continue;
        // Created as an individual item; the item's own ReadXml may turn it into a collection,
        // which is why the check comes after it.
        auto item = std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, this);
        item->ReadXml(child);
        if (item->IsCollection())
            m_pCollectionItem = item.get();
        m_vecItems.push_back(std::move(item));
    }
    RenumberReadItems();
    // Comes after the renumbering, which can change the entry's id and with it the preview path.
    if (m_pCollectionItem)
        m_pCollectionItem->RenderPreview(m_pCollectionItem->GetPreviewFile());
    return true;
}

void CDV_VrimPublishData::RenumberReadItems()
{
    // First the counter goes above the largest id, then repeats get new ids, so a new id cannot
    // meet one further down the list. With ids 1, 3, 3 and the counter at 1, the counter becomes
    // 4; the first 3 stays, the second turns into 4 and the counter ends at 5.
    int64_t largest = 0;
    for (const auto& item : m_vecItems)
        largest = std::max(largest, item->GetDataItemId());
    if (m_nNextDataItemId <= largest)
        m_nNextDataItemId = largest + 1;
    std::set<int64_t> seen;
    for (auto& item : m_vecItems)
    {
        if (seen.insert(item->GetDataItemId()).second)
            continue;
        item->SetDataItemId(TakeNextItemId());
        seen.insert(item->GetDataItemId());
        for (auto& preview : item->m_vecPreviews)
            if (preview->m_bLock)
                preview->m_file = item->GetPreviewFile();
    }
}

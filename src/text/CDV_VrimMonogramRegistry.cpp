// The monogram-frame and monogram-text registries.

#include "text/CDV_VrimMonogramRegistry.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include <sqlite3.h>

#include "foundation/CDV_VrimAppFolders.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimMonogramFrameDatabase.h"
#include "projectfile/CDV_VrimMonogramTextDatabase.h"

namespace {

// What distinguishes the two registries.
struct TDV_MonogramRegistry
{
    // Handed to SetInTempFolder by the record constructor, so the name depends on the collection
    // and not on the owner.
    const char* workingFolder;
    // Written without a dot, because ScanFolder compares it with the bare extension of each file.
    const char* extension;
    // Counts per collection, not per record, so two records of one collection never hand out the
    // same id. It only grows: removing entries or clearing the records does not bring old ids
    // back.
    int64_t counter = 0;
    // Released with the registry at exit.
    std::vector<std::unique_ptr<CDV_VrimMonogramRegistryRecord>> records;
};

// The two registries are function statics, built on the first call, so code that runs during
// start-up can use them whatever the order of initialisation. A value other than Frame selects the
// text registry.
TDV_MonogramRegistry& Registry(TDV_MonogramCollection collection)
{
    static TDV_MonogramRegistry frames{"vrimmonogramframe", "vrimmgf", 0, {}};
    static TDV_MonogramRegistry texts{"vrimmonogramtext", "vrimmgt", 0, {}};
    return collection == TDV_MonogramCollection::Frame ? frames : texts;
}

// Owners are compared by address, and null is an ordinary key. The record stays owned by the
// registry; since the vector holds it through unique_ptr, the pointer answered survives later
// registrations and dies when the record is removed or the registry cleared.
CDV_VrimMonogramRegistryRecord* FindRecord(TDV_MonogramCollection collection, const void* owner)
{
    for (const auto& record : Registry(collection).records)
        if (record->m_pOwner == owner)
            return record.get();
    return nullptr;
}

CDV_VrimMonogramRegistryRecord* RegisterRecord(TDV_MonogramCollection collection, const void* owner)
{
    // Keeps at most one record per owner, which FindRecord and RemoveRecord rely on when they stop
    // at the first match.
    if (FindRecord(collection, owner))
        return nullptr;
    auto& records = Registry(collection).records;
    records.push_back(std::make_unique<CDV_VrimMonogramRegistryRecord>(collection, owner));
    return records.back().get();
}

bool RemoveRecord(TDV_MonogramCollection collection, const void* owner)
{
    auto& records = Registry(collection).records;
    auto it = std::find_if(records.begin(), records.end(),
                           [owner](const auto& r) { return r->m_pOwner == owner; });
    if (it == records.end())
        return false;
    // Erasing runs the record's destructor, which deletes its entries and closes its database, so
    // pointers to any of these end here.
    records.erase(it);
    return true;
}

void ClearRecords(TDV_MonogramCollection collection)
{
    Registry(collection).records.clear();
}

// Works on a plain vector, not on a record, so whoever holds the vector becomes responsible for
// deleting the entry.
bool AddEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, CDV_VrimMonogramRegistryEntry* entry)
{
    if (!entry)
        return false;
    entries.push_back(entry);
    return true;
}

bool RemoveEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, int64_t id)
{
    // The null test lets the search pass over empty slots.
    auto it = std::find_if(entries.begin(), entries.end(),
                           [id](const CDV_VrimMonogramRegistryEntry* e) { return e && e->m_nId == id; });
    if (it == entries.end())
        return false;
    // The vector holds raw pointers, so erase alone would drop the pointer and leak the entry.
    delete *it;
    entries.erase(it);
    return true;
}

bool SameLettersIgnoringCase(const std::string& a, const char* b)
{
    const std::string other(b);
    // Equal lengths are established first, so the loop can index both strings with one counter.
    if (a.size() != other.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

bool ScanFolder(TDV_MonogramCollection collection, std::vector<CDV_VrimMonogramRegistryEntry*>& entries,
                const CDV_Path& folder)
{
    std::vector<CDV_Path*> children;
    folder.GetChildPaths(children);
    for (CDV_Path* child : children) {
        // GetChildPaths fills the vector with raw pointers; taking each over at the top of the
        // loop frees it at the end of its pass, matching or not.
        std::unique_ptr<CDV_Path> owned(child);
        // Each match takes the next id: with the counter at 4, two matching files give entries 5
        // and 6. Entries already in the list stay in front.
        if (SameLettersIgnoringCase(child->GetExtension(), Registry(collection).extension))
            entries.push_back(new CDV_VrimMonogramRegistryEntry(collection));
    }
    return true;
}

}  // namespace

CDV_VrimMonogramRegistryEntry::CDV_VrimMonogramRegistryEntry(TDV_MonogramCollection collection)
    : m_nId(++Registry(collection).counter)
{
}

CDV_VrimMonogramRegistryEntry::~CDV_VrimMonogramRegistryEntry() = default;

CDV_VrimMonogramRegistryRecord::CDV_VrimMonogramRegistryRecord(TDV_MonogramCollection collection, const void* owner)
    : m_pOwner(owner), m_eCollection(collection)
{
    m_WorkingFolder.SetInTempFolder(Registry(collection).workingFolder, 1);
}

CDV_VrimMonogramRegistryRecord::~CDV_VrimMonogramRegistryRecord()
{
    for (CDV_VrimMonogramRegistryEntry* entry : m_vEntries)
        delete entry;
    m_vEntries.clear();
    // SQLite refuses to close a connection that still has unfinalized statements, so users of the
    // connection must finalize theirs before the record goes.
    if (m_pDatabase)
        sqlite3_close(m_pDatabase);
    m_pDatabase = nullptr;
}

bool CDV_VrimMonogramRegistryRecord::OpenDatabase()
{
    if (m_pDatabase)
        return true;
    // Needs the folder record of the null owner to be registered first. Without it the connection
    // stays null, and a later call can try again.
    const CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
    if (!folders)
        return false;
    return OpenDatabaseIn(folders->GetFolder(kDV_AppFolderData).GetPathString());
}

// The check for a connection that is already open is in OpenDatabase, not here.
bool CDV_VrimMonogramRegistryRecord::OpenDatabaseIn(const std::string& dataFolder)
{
    if (m_eCollection == TDV_MonogramCollection::Frame)
        return OpenMonogramFrameDatabase(m_pDatabase, dataFolder);
    return OpenMonogramTextDatabase(m_pDatabase, dataFolder);
}

CDV_VrimMonogramRegistryRecord* FindMonogramTextRecord(const void* owner)
{
    return FindRecord(TDV_MonogramCollection::Text, owner);
}
CDV_VrimMonogramRegistryRecord* RegisterMonogramTextRecord(const void* owner)
{
    return RegisterRecord(TDV_MonogramCollection::Text, owner);
}
bool RemoveMonogramTextRecord(const void* owner) { return RemoveRecord(TDV_MonogramCollection::Text, owner); }
void ClearMonogramTextRecords() { ClearRecords(TDV_MonogramCollection::Text); }
bool AddMonogramTextEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, CDV_VrimMonogramRegistryEntry* entry)
{
    return AddEntry(entries, entry);
}
bool RemoveMonogramTextEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, int64_t id)
{
    return RemoveEntry(entries, id);
}
bool ScanMonogramTextFolder(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, const CDV_Path& folder)
{
    return ScanFolder(TDV_MonogramCollection::Text, entries, folder);
}

CDV_VrimMonogramRegistryRecord* FindMonogramFrameRecord(const void* owner)
{
    return FindRecord(TDV_MonogramCollection::Frame, owner);
}
CDV_VrimMonogramRegistryRecord* RegisterMonogramFrameRecord(const void* owner)
{
    return RegisterRecord(TDV_MonogramCollection::Frame, owner);
}
bool RemoveMonogramFrameRecord(const void* owner) { return RemoveRecord(TDV_MonogramCollection::Frame, owner); }
void ClearMonogramFrameRecords() { ClearRecords(TDV_MonogramCollection::Frame); }
bool AddMonogramFrameEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, CDV_VrimMonogramRegistryEntry* entry)
{
    return AddEntry(entries, entry);
}
bool RemoveMonogramFrameEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, int64_t id)
{
    return RemoveEntry(entries, id);
}
bool ScanMonogramFrameFolder(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, const CDV_Path& folder)
{
    return ScanFolder(TDV_MonogramCollection::Frame, entries, folder);
}

void InstallMonogramRegistries()
{
    // Asking first makes repeated calls harmless: a record that exists keeps its entries and its
    // connection.
    if (!FindMonogramFrameRecord(nullptr))
        RegisterMonogramFrameRecord(nullptr);
    if (!FindMonogramTextRecord(nullptr))
        RegisterMonogramTextRecord(nullptr);
}

bool ReadEntryName(CDV_String& name, const CDV_XmlNode& element)
{
    CDV_XmlAttributeList attributes;
    CDV_XmlNode value;
    // On failure the method leaves before the name is touched, so the caller's old text stays.
    if (!element.GetAttributes(attributes) || !attributes.GetAttribute("name", value))
        return false;
    CDV_String text;
    value.GetValue(text);
    name.Assign(text);
    return true;
}

void WriteEntryName(CDV_XmlWriter& writer, const CDV_String& name)
{
    // The leading quote ends a value the caller has left open: after <x id="5 and the name A, the
    // text reads <x id="5" name="A" />.
    writer.WriteString("\" name=\"");
    writer.WriteEscapedString(name);
    writer.WriteString("\" />\n");
}

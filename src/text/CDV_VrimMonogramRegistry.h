// The monogram-frame and monogram-text registries: one record per owner (the null owner is the
// global record the workspace registers at start-up), each with its entries, a working folder in
// the program's temporary folder and a database connection. The two registries are twins that
// differ in their working folder, database file, library file extension and entry counter.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

struct sqlite3;
class CDV_XmlNode;
class CDV_XmlWriter;

// Which of the two collections a record belongs to.
enum class TDV_MonogramCollection
{
    Frame,
    Text,
};

class CDV_VrimMonogramRegistryEntry
{
public:
    // Empty names and the next id of the collection's own counter (the first entry made gets 1).
    explicit CDV_VrimMonogramRegistryEntry(TDV_MonogramCollection collection);
    virtual ~CDV_VrimMonogramRegistryEntry();

    void SetName(const CDV_String& text) { m_strName.Assign(text); }

    CDV_String m_strName;
    CDV_String m_strSecondText;
    int64_t m_nId;
};

class CDV_VrimMonogramRegistryRecord
{
public:
    CDV_VrimMonogramRegistryRecord(TDV_MonogramCollection collection, const void* owner);
    // Deletes the entries and the working folder record and closes the database connection.
    virtual ~CDV_VrimMonogramRegistryRecord();
    CDV_VrimMonogramRegistryRecord(const CDV_VrimMonogramRegistryRecord&) = delete;
    CDV_VrimMonogramRegistryRecord& operator=(const CDV_VrimMonogramRegistryRecord&) = delete;

    // True when the database is open: at once when the connection is set; otherwise the
    // collection's database file in the data folder of the folder record with no owner is opened.
    // The frame database must exist already (it is never created); the text database is created
    // with its table on first use.
    virtual bool OpenDatabase();
    // The same with the data folder given.
    bool OpenDatabaseIn(const std::string& dataFolder);
    void SetWorkingFolder(const CDV_Path& path) { m_WorkingFolder = path; }

    std::vector<CDV_VrimMonogramRegistryEntry*> m_vEntries;  // owned
    const void* m_pOwner;
    CDV_Path m_WorkingFolder;
    sqlite3* m_pDatabase = nullptr;
    TDV_MonogramCollection m_eCollection;
};

// The text registry.
CDV_VrimMonogramRegistryRecord* FindMonogramTextRecord(const void* owner);
// A new record for the owner, appended; null when the owner has one already.
CDV_VrimMonogramRegistryRecord* RegisterMonogramTextRecord(const void* owner);
bool RemoveMonogramTextRecord(const void* owner);
void ClearMonogramTextRecords();
// False for a null entry; otherwise appends it (taken over) and answers true.
bool AddMonogramTextEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, CDV_VrimMonogramRegistryEntry* entry);
bool RemoveMonogramTextEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, int64_t id);
// Appends one new entry per file of the folder whose extension is "vrimmgt" in any letter case;
// true (also for a folder that does not exist, which yields nothing).
bool ScanMonogramTextFolder(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, const CDV_Path& folder);

// The frame registry (extension "vrimmgf").
CDV_VrimMonogramRegistryRecord* FindMonogramFrameRecord(const void* owner);
CDV_VrimMonogramRegistryRecord* RegisterMonogramFrameRecord(const void* owner);
bool RemoveMonogramFrameRecord(const void* owner);
void ClearMonogramFrameRecords();
bool AddMonogramFrameEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, CDV_VrimMonogramRegistryEntry* entry);
bool RemoveMonogramFrameEntry(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, int64_t id);
bool ScanMonogramFrameFolder(std::vector<CDV_VrimMonogramRegistryEntry*>& entries, const CDV_Path& folder);

// Makes sure both registries hold the record of the null owner (start-up).
void InstallMonogramRegistries();

// The entries' XML form: the attribute "name". Reading copies the value when the element has the
// attribute (false otherwise); writing closes the attribute written before, writes
// ` name="<escaped>" />` and a line feed, which closes the element.
bool ReadEntryName(CDV_String& name, const CDV_XmlNode& element);
void WriteEntryName(CDV_XmlWriter& writer, const CDV_String& name);

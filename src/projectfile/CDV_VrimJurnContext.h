// The state of one project-file read or write, embedded in every project-file object.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_UndoAction;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimSelection;
class CDV_VrimTemplateDataSource;

// An action that runs when the object with its id has been read (used by the readers of the
// earlier versions).
class CDV_VrimJurnPendingAction
{
public:
    virtual ~CDV_VrimJurnPendingAction() = default;
    virtual void Run(CDV_VrimObject* object) = 0;
};

// An image file that was missing while reading, with the objects that refer to it.
struct CDV_VrimJurnMissingImage
{
    CDV_Path newLocation;
    std::vector<CDV_VrimObject*> objects;
};

// A CSV data file that was missing while reading, with the data sources that use it.
struct CDV_VrimJurnMissingCsv
{
    CDV_Path newLocation;
    std::vector<CDV_VrimTemplateDataSource*> sources;
};

// One "select" element of the page being read.
struct CDV_VrimJurnPendingSelect
{
    int64_t id = 0;
    CDV_VrimObject* object = nullptr;
};

// Read-context values (the word the element readers see).
constexpr uint64_t kVrimJurnReadReplace = 1;      // read flag 4: no reset, pages replace by id
constexpr uint64_t kVrimJurnReadMerge = 4;        // read flag 1
constexpr uint64_t kVrimJurnReadAppend = 8;       // read flag 2
constexpr uint64_t kVrimJurnReadUndoReplay = 16;  // set by the undo items
constexpr uint64_t kVrimJurnReadMergeSingle = 32; // read flag 8 with 1

// Write-context values.
constexpr uint64_t kVrimJurnWriteUndo = 1;
constexpr uint64_t kVrimJurnWriteReferData = 2;
constexpr uint64_t kVrimJurnWriteRelativeImages = 64;

// The read-context word for the Read flags of the front ends (1 merge, with 8 a single-page merge,
// 2 append, 4 replace).
uint64_t VrimJurnReadContextFlags(uint64_t readFlags);

class CDV_VrimJurnContext
{
public:
    CDV_VrimJurnContext();
    ~CDV_VrimJurnContext();
    CDV_VrimJurnContext(const CDV_VrimJurnContext&) = delete;
    CDV_VrimJurnContext& operator=(const CDV_VrimJurnContext&) = delete;

    // Inserts the name with a null font record; true when it was not there.
    bool AddFontName(const char* name);
    void AddMissingImage(const char* fileName, CDV_VrimObject* image);
    void AddMissingCsvFile(const char* fileName, CDV_VrimTemplateDataSource* source);
    void AddPendingSelection(int64_t id);
    void MatchPendingSelection(CDV_VrimObject* object);
    void ApplyPendingSelection(CDV_VrimSelection* selection);
    // Takes over the action (owned).
    void AddPendingAction(int64_t id, CDV_VrimJurnPendingAction* action);
    void RunPendingAction(CDV_VrimObject* object);
    // Frees everything the read left (pending entries and all maps).
    void Clear();

    int64_t m_nVersionMajor = 0;
    int64_t m_nVersionMinor = 0;
    uint64_t m_nWriteFlags = 0;
    uint64_t m_nReadFlags = 0;
    std::map<int64_t, CDV_VrimJurnPendingAction*> m_mapPendingActions;
    std::map<std::string, void*> m_mapFontNames;  // font record (null when made)
    std::map<std::string, CDV_VrimJurnMissingImage> m_mapMissingImages;
    std::map<std::string, CDV_VrimJurnMissingCsv> m_mapMissingCsvFiles;
    int64_t m_nHighestPageId = 0;
    int64_t m_nHighestObjectId = 0;
    CDV_VrimDocument* m_pDocument = nullptr;
    CDV_UndoAction* m_pUndoAction = nullptr;
    CDV_Path m_file;
    int64_t m_nBodyError = 0;
    std::vector<CDV_VrimJurnPendingSelect> m_vecPendingSelection;
    // The entries of m_vecPendingSelection no object was matched to yet, by id (in their order):
    // a page of 100,000 selected objects matches each in one look-up.
    std::unordered_map<int64_t, std::vector<size_t>> m_mapPendingIds;
};

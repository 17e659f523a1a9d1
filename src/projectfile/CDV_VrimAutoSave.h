// Recovery copies of open documents.
//
// Every document's undo manager owns one `CDV_VrimAutoSave`. While the document is edited it
// keeps, in the manager's document folder ("ru/<process id>/<document number>" directly in the
// private temporary root), the whole document as a project file "_sa_document_0.jurn6" (every
// page with every object and the objects generated from them, the document's settings) and an
// index file "_vrimauto_0" that names it with the document's name and path. Both are written to
// a temporary name and renamed into place. At start-up the copies that ended instances left
// behind are found and rebuilt into project files in the Recovery folder, each with a small
// file beside it that keeps the document's name and path for when it is opened again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoFile.h"
#include "foundation/CDV_Path.h"

class CDV_UndoManager_Vrim;
class CDV_VrimDocument;
class CDV_VrimJurnV6;
class CDV_VrimPage;
class CDV_XmlNode;

// The number that ends the names of the index and page files.
constexpr int64_t kDV_AutoSaveSerial = 0;
// Flags of WriteAutoSaveIndex (the copy always holds the whole document).
constexpr int kDV_AutoSaveAllPages = 1;
constexpr int kDV_AutoSaveCurrentPage = 2;
// The project file of the copy, beside its index.
constexpr const char* kDV_AutoSaveDocumentName = "_sa_document_0.jurn6";

class CDV_VrimAutoSave : public CDV_UndoRecoveryRecord
{
public:
    CDV_VrimAutoSave();
    ~CDV_VrimAutoSave() override;
    CDV_VrimAutoSave(const CDV_VrimAutoSave&) = delete;
    CDV_VrimAutoSave& operator=(const CDV_VrimAutoSave&) = delete;

    // Keeps the owner and points the index path into its document folder (a manager without
    // one leaves the path empty: a search-only record).
    bool Init(CDV_UndoManager_Vrim* owner) override;
    void ResetPageCount() override { m_nWrittenPageCount = 0; }
    void MarkChanged() override { m_bOutOfDate = true; }
    bool IsCopyDue() const override { return m_bCopyDue; }

    // Writes the copy: the whole document, then the index that names it (whatever the flags).
    // False when either file could not be written; the copy is then still out of date.
    bool WriteAutoSaveIndex(CDV_VrimDocument* document, int flags);
    // Writes one page file of the older form of copies; false when no page is given or the file
    // could not be written.
    bool WritePageFile(CDV_VrimPage* page, CDV_VrimDocument* document, const CDV_Path& path);
    // Whether the document changed since the copy was last written.
    bool IsOutOfDate() const { return m_bOutOfDate; }
    // Whether this record's copy is on the disk.
    bool HasCopy() const { return m_bHaveCopy; }
    // Deletes the copy (the document was saved, or holds nothing unsaved any more); the next
    // change is copied at once.
    void DeleteCopy();

    // Appends the index files left by instances that are no longer running; true when one was
    // found. Folders of running instances and folders not named by a number are skipped.
    bool FindRecoveryCopies(std::vector<CDV_Path*>& list);
    bool RestoreAll(const std::vector<CDV_Path*>& list);
    // Rebuilds the copy into a project file in the Recovery folder and deletes the copy; true
    // when the project file was written.
    bool RestoreCopy(const CDV_Path& indexPath);
    // The project file RestoreCopy wrote last (empty when none).
    const CDV_Path& GetLastRestoredPath() const { return m_pathLastRestored; }

    // Reads a copy into the document; the name and path it kept are then those of the record.
    bool ReadIndexFile(const CDV_Path& indexPath, CDV_VrimDocument* document);
    const std::string& GetOriginName() const { return m_strOriginName; }
    const std::string& GetOriginPath() const { return m_strOriginPath; }
    bool ReadIndexElement(const CDV_XmlNode& element, CDV_VrimDocument* document);
    bool ReadPageFile(const CDV_Path& path, CDV_VrimDocument* document);
    bool ReadPageElement(const CDV_XmlNode& element, CDV_VrimDocument* document, CDV_VrimJurnV6& reader);

    const CDV_Path& GetIndexPath() const { return m_pathIndex; }
    int64_t GetWrittenPageCount() const { return m_nWrittenPageCount; }
    int64_t GetCopiesFound() const { return m_nCopiesFound; }
    const std::vector<CDV_Path*>& GetPagePaths() const { return m_vecPagePaths; }

    // The folder restored projects go to ("Recovery" of the edition's data folder); set at
    // start-up, by tests to their own folder.
    static void SetRecoveryFolder(const CDV_Path& folder);
    static CDV_Path GetRecoveryFolder();
    // Whether a process id is a running instance of this program; tests may replace it (null
    // restores the check of the running processes).
    static void SetProcessCheck(std::function<bool(int64_t processId)> check);
    static bool IsProcessOfThisProgram(int64_t processId);

    CDV_Path m_pathIndex;
    int64_t m_nWrittenPageCount = 0;
    CDV_UndoManager_Vrim* m_pOwner = nullptr;  // not owned
    std::vector<CDV_Path*> m_vecPagePaths;     // owned, one per page
    CDV_Path m_pathIndexFolder;
    int64_t m_nCopiesFound = 0;

private:
    void DeletePagePaths();
    bool ReadDocumentFile(const CDV_Path& path, CDV_VrimDocument* document);
    CDV_Path m_pathLastRestored;
    std::string m_strOriginName;
    std::string m_strOriginPath;
    bool m_bOutOfDate = false;
    bool m_bHaveCopy = false;
    bool m_bCopyDue = false;
};

// The file beside a restored project that keeps the name and path of the document it was made
// from ("<project file>.origin"), and its writing and reading. Reading answers false when there
// is no such file or it cannot be read.
CDV_Path GetRecoveredOriginPath(const CDV_Path& project);
bool WriteRecoveredOrigin(const CDV_Path& project, const std::string& name, const std::string& path);
bool ReadRecoveredOrigin(const CDV_Path& project, std::string& name, std::string& path);
// The name and path a restored project takes back when it is opened: those its origin file keeps
// when the document had a path or a name the user gave it (path empty when it was never saved).
// False when it opens untitled: no origin file, or only an untitled name of the ended run.
bool ReadRecoveredIdentity(const CDV_Path& project, std::string& name, std::string& path);

// The record of the document's undo manager, or null.
CDV_VrimAutoSave* GetDocumentAutoSave(CDV_VrimDocument* document);
// Writes the document's recovery copy (flags as CDV_VrimAutoSave::WriteAutoSaveIndex); false
// when the document has no record.
bool WriteAutoSaveIndex(CDV_VrimDocument* document, int flags);

// Makes every undo manager own a record and the undo manager's trigger write through it.
void InstallAutoSave();

// One recovered project as the recovery questions name it: its name, the folder of its file (or
// that it was never saved) and the local time of its last recovery copy ("2027-01-01 21:36").
std::string DescribeRecoveredProject(const std::string& name, const std::string& path, int64_t copiedAt);
// The projects of the copies (index files) as the start-up question lists them, each described
// from what its index keeps (name, path) and the time its index was written; joined by ", ".
std::string DescribeRecoveryCopies(const std::vector<CDV_Path*>& indexes);

// The start-up check, run before anything removes an ended run's files: looks for left-over
// copies, asks whether to restore them (`ask`, given the copies' projects as
// DescribeRecoveryCopies names them, answers the message box's end code) and restores them on
// 0x6F6B2020, else deletes them. Answers the number of copies restored.
int64_t CheckForRecoveryCopies(const std::function<int64_t(const std::string& projects)>& ask);

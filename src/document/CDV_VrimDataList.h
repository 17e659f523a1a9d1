// The open documents of one workspace window: their order (the project tabs), the current
// document, the untitled-name numbering, the workspace's font list and page printer. All lists
// live in one process-wide registry, at most one per workspace key.
#pragma once

#include <cstdint>
#include <vector>

class CDV_Path;
class CDV_Printer;
class CDV_String;
class CDV_VrimCutMaterialPreset;
class CDV_VrimDocument;
class CDV_VrimFontList;

// Flags of AddDocument: a new untitled document (named by the untitled numbering); do not make
// it current.
constexpr unsigned kVrimAddDocumentUntitled = 0x1;
constexpr unsigned kVrimAddDocumentKeepCurrent = 0x2;

// The undo levels every document of a list keeps.
constexpr int64_t kVrimDocumentUndoLimit = 500;

class CDV_VrimDataList
{
public:
    // A new list for the key, registered; null when the key has one.
    static CDV_VrimDataList* Create(const void* key);
    // The list with the key, or null.
    static CDV_VrimDataList* Find(const void* key);
    // Deletes every list of the registry.
    static void DestroyAll();

    // Deletes every document, the font list and the printer, and leaves the registry.
    virtual ~CDV_VrimDataList();
    CDV_VrimDataList(const CDV_VrimDataList&) = delete;
    CDV_VrimDataList& operator=(const CDV_VrimDataList&) = delete;

    // The page printer of the workspace (null when no printer service is installed).
    virtual CDV_Printer* GetPrinter();

    // Takes the document over (see the flags); false for null.
    bool AddDocument(CDV_VrimDocument* document, unsigned flags);
    // "Untitled-%d" with the smallest number from 1 that no open untitled document uses.
    void MakeUntitledName(CDV_String& out) const;
    // Whether the name is one MakeUntitledName gives ("Untitled-" and a number), not the user's.
    static bool IsUntitledName(const char* name);
    // Deletes the first document with that number; the one before it (or the new first one)
    // becomes current. False when there is none.
    bool CloseDocument(int64_t number);
    CDV_VrimDocument* SelectDocumentAt(int64_t index);
    // The first document whose file path equals the path.
    CDV_VrimDocument* SelectDocumentByPath(const CDV_Path& path);
    // As the document's MovePage; the current document does not change.
    bool MoveDocument(int64_t from, int64_t to);
    void UpdateCutMaterialPreset(const void* presetList, const CDV_VrimCutMaterialPreset* preset);
    void GetInsertPoint(double* x, double* y) const;
    void SetInsertPoint(double x, double y);

    CDV_VrimDocument* GetCurrentDocument() const { return m_pCurrentDocument; }
    int64_t GetDocumentCount() const { return static_cast<int64_t>(m_vecDocuments.size()); }

    CDV_VrimDocument* m_pCurrentDocument = nullptr;
    std::vector<CDV_VrimDocument*> m_vecDocuments;  // owned, in tab order
    CDV_VrimFontList* m_pFontList = nullptr;  // owned through the hooks
    CDV_Printer* m_pPrinter = nullptr;  // owned through the hooks
    const void* m_pKey = nullptr;  // the workspace; only compared

private:
    explicit CDV_VrimDataList(const void* key);
    // The number the next untitled document takes.
    int64_t NextUntitledNumber() const;
};

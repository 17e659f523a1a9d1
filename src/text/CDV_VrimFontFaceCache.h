// The program-wide cache of opened FreeType faces and the one FreeType library they come from.
// At most 20 faces stay open, most recently used first; a face is keyed by its file and face
// index, opened from the file's bytes held in memory, and shared by every holder (font records,
// platform fonts) registered with its entry. One recursive mutex guards the cache, its entries,
// the library and every use of a face: take CDV_VrimFontFaceLock around any FreeType call on a
// face handed out here. The cache holds a reference on the library while it holds faces, so no
// face outlives the library.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "text/CDV_VrimFont.h"

typedef struct FT_LibraryRec_* FT_Library;

class CDV_VrimFontFaceCache;

// Font files larger than this are not opened (they are read whole into memory).
constexpr uint64_t kVrimFontFileMaxSize = 64ull * 1024ull * 1024ull;
// The number of faces the cache keeps open.
constexpr size_t kVrimFontFaceCacheCapacity = 20;

// Font programs held in memory, such as fonts embedded in imported documents. A program is
// registered once by its bytes and found again by the key answered, which names no file: file
// font records keep it as their path and the cache reads the bytes from here. Programs stay for
// the life of the process (text that uses them may need its outlines again); at most
// kVrimMemoryFontTotal bytes are kept in all.
constexpr uint64_t kVrimMemoryFontTotal = 256ull * 1024ull * 1024ull;
// The key of the bytes (the same bytes give the same key), or empty when they are empty,
// larger than kVrimFontFileMaxSize or would exceed the total.
std::string RegisterVrimMemoryFont(const uint8_t* data, size_t length);
// True for a key of the form RegisterVrimMemoryFont answers (registered or not).
bool IsVrimMemoryFontKey(const std::string& path);
// A copy of the registered bytes; false for a key not registered.
bool ReadVrimMemoryFont(const std::string& key, std::vector<uint8_t>& data);
// Drops the bytes of the key (those FreeType cannot open are not worth keeping).
void ForgetVrimMemoryFont(const std::string& key);

// Lookup flags.
enum : int
{
    kVrimFaceLookupMoveToFront = 1,
    kVrimFaceLookupLoad = 2,
};

// What a face is looked up by: the file (POSIX path string) and the face index in it; the kind
// says how the bytes are had (1 and 2 from the file, 3 through the content font hook).
struct CDV_VrimFontFaceKey
{
    uint32_t kind = kVrimFontKindNone;
    std::string path;
    int64_t faceIndex = 0;
};

// One opened face.
class CDV_VrimFontFaceEntry
{
public:
    explicit CDV_VrimFontFaceEntry(CDV_VrimFontFaceCache* cache);
    ~CDV_VrimFontFaceEntry();
    CDV_VrimFontFaceEntry(const CDV_VrimFontFaceEntry&) = delete;
    CDV_VrimFontFaceEntry& operator=(const CDV_VrimFontFaceEntry&) = delete;

    // Reads the bytes the key names and opens the face on them; true when FreeType opened it.
    // Files over kVrimFontFileMaxSize and any FreeType error count as "cannot open".
    bool Load(const CDV_VrimFontFaceKey& key, const CDV_ContentKey* contentKey);
    // The record's key (file and content fonts, face index 0).
    bool Load(const CDV_VrimFont& record, const CDV_ContentKey* contentKey);
    // Registers a holder (once) and makes this its held entry.
    void AddUser(CDV_VrimFontFaceHolder* holder);
    // Unregisters a holder; the last reference gone, the entry leaves its cache and is deleted.
    void RemoveUser(CDV_VrimFontFaceHolder* holder);
    // Clears every holder's entry, closes the face and frees the bytes.
    void Unload();
    // Clears every holder's entry, unloads and deletes the entry.
    void Destroy();

    FT_Face GetFace() const { return m_Face; }
    uint32_t GetKind() const { return m_nKind; }
    const std::string& GetPathString() const { return m_strPath; }
    int64_t GetFaceIndex() const { return m_nFaceIndex; }
    int64_t GetDataLength() const { return m_nDataLength; }
    int64_t GetReferenceCount() const { return m_nReferences; }
    size_t GetUserCount() const { return m_Users.size(); }
    bool Matches(const CDV_VrimFontFaceKey& key) const;

private:
    friend class CDV_VrimFontFaceCache;
    uint32_t m_nKind = kVrimFontKindNone;
    FT_Face m_Face = nullptr;
    std::vector<uint8_t> m_Data;  // lives as long as the face
    int64_t m_nDataLength = 0;
    std::string m_strPath;
    int64_t m_nFaceIndex = 0;
    std::unordered_set<CDV_VrimFontFaceHolder*> m_Users;  // each once; thousands of glyphs may share a face
    int64_t m_nReferences = 1;  // the cache's own plus one per registered holder
    CDV_VrimFontFaceCache* m_pCache = nullptr;
    CDV_VrimFontFaceEntry* m_pPrev = nullptr;
    CDV_VrimFontFaceEntry* m_pNext = nullptr;
    bool m_bInList = false;
};

class CDV_VrimFontFaceCache
{
public:
    // The one cache of the process, made on first use and destroyed at exit.
    static CDV_VrimFontFaceCache& GetInstance();
    // The mutex over cache, entries, faces and library.
    static std::recursive_mutex& GetMutex();

    // A cache of its own (tests); the program uses GetInstance. Destroying a cache closes its
    // faces first and then the library.
    CDV_VrimFontFaceCache();
    ~CDV_VrimFontFaceCache();
    CDV_VrimFontFaceCache(const CDV_VrimFontFaceCache&) = delete;
    CDV_VrimFontFaceCache& operator=(const CDV_VrimFontFaceCache&) = delete;

    // Empty list, capacity 20 (open faces are closed).
    void Init();
    // The entry of the record's file (file and content fonts only); flag 1 moves a found entry
    // to the front, flag 2 loads an absent one (closing the least recently used faces beyond the
    // capacity). Null when absent and not loaded, or when loading failed.
    CDV_VrimFontFaceEntry* Lookup(const CDV_VrimFont& record, int flags, const CDV_ContentKey* contentKey);
    CDV_VrimFontFaceEntry* Lookup(const CDV_VrimFontFaceKey& key, int flags, const CDV_ContentKey* contentKey);
    // Unlinks an entry; false when it is not in the list.
    bool Detach(CDV_VrimFontFaceEntry* entry);
    // Destroys every entry.
    void Clear();
    size_t GetCount() const { return m_nCount; }
    size_t GetCapacity() const { return m_nCapacity; }
    // The entries, most recently used first (for tests and diagnostics).
    std::vector<CDV_VrimFontFaceEntry*> GetEntries() const;

    // The shared FreeType library: Acquire raises its user count (initialising it first when
    // needed) and answers it, or null when FreeType cannot start; Release lowers the count and
    // closes the library when nothing uses it any more.
    FT_Library AcquireLibrary();
    void ReleaseLibrary();
    FT_Library GetLibrary() const { return m_Library; }
    int64_t GetLibraryUsers() const { return m_nLibraryUsers; }
    // False once the process-wide cache has been destroyed at exit.
    static bool IsAlive();

private:
    void PushFront(CDV_VrimFontFaceEntry* entry);
    void Unlink(CDV_VrimFontFaceEntry* entry);

    CDV_VrimFontFaceEntry* m_pFirst = nullptr;
    CDV_VrimFontFaceEntry* m_pLast = nullptr;
    size_t m_nCount = 0;
    size_t m_nCapacity = kVrimFontFaceCacheCapacity;
    FT_Library m_Library = nullptr;
    int64_t m_nLibraryUsers = 0;
    bool m_bHoldsLibrary = false;  // the reference taken while faces are open
    bool m_bProcessWide = false;   // the instance GetInstance hands out
};

// Holds the face cache's mutex for a scope.
class CDV_VrimFontFaceLock
{
public:
    CDV_VrimFontFaceLock() : m_Lock(CDV_VrimFontFaceCache::GetMutex()) {}

private:
    std::lock_guard<std::recursive_mutex> m_Lock;
};

/*
 * Opens FreeType faces on font bytes read into memory and keeps them in a doubly linked list, the
 * newest or last moved first. Lookup searches that list by path and face index, or creates an
 * entry whose Load gets the bytes from a file, the in-memory store or the content hook, then
 * evicts from the tail. Holders and entries point at each other, and Destroy nulls the holders'
 * pointers before the entry goes. The memory store has its own mutex; entries, list and library
 * share the recursive one, which lets their methods call each other while locked.
 */
#include "text/CDV_VrimFontFaceCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "text/CDV_VrimFontHooks.h"

namespace {

// Kept outside the cache object, so that it can still be read after the cache has been destroyed.
std::atomic<bool> g_cacheAlive{false};

constexpr char kMemoryFontPrefix[] = "memory-font:";

// The registered in-memory font programs by key, and their total size.
struct VrimMemoryFontStore
{
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> programs;
    uint64_t total = 0;
};

VrimMemoryFontStore& MemoryFontStore()
{
    static VrimMemoryFontStore* s_store = new VrimMemoryFontStore();  // lives to the very end
    return *s_store;
}

// FNV-1a over the bytes.
uint64_t HashMemoryFontBytes(const uint8_t* data, size_t length)
{
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

// Reads a whole file of at most kVrimFontFileMaxSize bytes; keys of the memory store are read
// from the store only.
bool ReadFontFile(const std::string& path, std::vector<uint8_t>& data)
{
    if (IsVrimMemoryFontKey(path))
        return ReadVrimMemoryFont(path, data);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bool ok = false;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long length = std::ftell(file);
        // A failed ftell gives -1, which the test for a positive length turns away together with
        // empty files.
        if (length > 0 && static_cast<uint64_t>(length) <= kVrimFontFileMaxSize && std::fseek(file, 0, SEEK_SET) == 0) {
            data.resize(static_cast<size_t>(length));
            ok = std::fread(data.data(), 1, data.size(), file) == data.size();
        }
    }
    std::fclose(file);
    if (!ok)
        data.clear();
    return ok;
}

}  // namespace

std::string RegisterVrimMemoryFont(const uint8_t* data, size_t length)
{
    if (!data || length == 0 || length > kVrimFontFileMaxSize)
        return std::string();
    char base[64];
    // The key is the prefix, 16 hex digits, a hyphen and the length: for 1000 bytes it ends in
    // "-1000" and is 33 characters long. The size limit keeps the length to 8 digits, so 64
    // characters are enough.
    std::snprintf(base, sizeof base, "%s%016" PRIx64 "-%zu", kMemoryFontPrefix, HashMemoryFontBytes(data, length), length);
    VrimMemoryFontStore& store = MemoryFontStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    // The same bytes answer the key they had; other bytes with the same hash get a numbered one.
    for (int n = 0; n < 1000; ++n) {
        std::string key = base;
        if (n > 0)
            key += "." + std::to_string(n);
        auto found = store.programs.find(key);
        if (found == store.programs.end()) {
            // Checked only for bytes not yet held, so registering a known program again works even
            // when the store is full.
            if (store.total + length > kVrimMemoryFontTotal)
                return std::string();
            store.programs[key] = std::make_shared<const std::vector<uint8_t>>(data, data + length);
            store.total += length;
            return key;
        }
        const std::vector<uint8_t>& held = *found->second;
        if (held.size() == length && std::memcmp(held.data(), data, length) == 0)
            return key;
    }
    return std::string();
}

bool IsVrimMemoryFontKey(const std::string& path)
{
    return path.compare(0, sizeof kMemoryFontPrefix - 1, kMemoryFontPrefix) == 0;
}

bool ReadVrimMemoryFont(const std::string& key, std::vector<uint8_t>& data)
{
    std::shared_ptr<const std::vector<uint8_t>> program;
    {
        VrimMemoryFontStore& store = MemoryFontStore();
        std::lock_guard<std::mutex> lock(store.mutex);
        auto found = store.programs.find(key);
        if (found == store.programs.end())
            return false;
        // Sharing ownership lets the large copy below run without the mutex; a
        // ForgetVrimMemoryFont in between cannot free the bytes.
        program = found->second;
    }
    data = *program;
    return true;
}

void ForgetVrimMemoryFont(const std::string& key)
{
    VrimMemoryFontStore& store = MemoryFontStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    auto found = store.programs.find(key);
    if (found == store.programs.end())
        return;
    store.total -= found->second->size();
    store.programs.erase(found);
}

CDV_VrimFontHooks& GetFontHooks()
{
    static CDV_VrimFontHooks s_hooks;
    return s_hooks;
}

// ---------------------------------------------------------------------------------------------
// Holder

void CDV_VrimFontFaceHolder::HoldEntry(CDV_VrimFontFaceEntry* entry)
{
    if (!entry || entry == m_pHeldEntry)
        return;
    CDV_VrimFontFaceLock lock;
    // RemoveUser nulls m_pHeldEntry, so the old entry has to be released before AddUser sets the
    // new one.
    if (m_pHeldEntry)
        m_pHeldEntry->RemoveUser(this);
    entry->AddUser(this);
}

// ---------------------------------------------------------------------------------------------
// Entry

CDV_VrimFontFaceEntry::CDV_VrimFontFaceEntry(CDV_VrimFontFaceCache* cache) : m_pCache(cache) {}

CDV_VrimFontFaceEntry::~CDV_VrimFontFaceEntry()
{
    if (m_Face)
        FT_Done_Face(m_Face);
}

// The kind is not compared: two keys with the same path and face index find the same entry even
// when their kinds differ.
bool CDV_VrimFontFaceEntry::Matches(const CDV_VrimFontFaceKey& key) const
{
    return m_strPath == key.path && m_nFaceIndex == key.faceIndex;
}

bool CDV_VrimFontFaceEntry::Load(const CDV_VrimFontFaceKey& key, const CDV_ContentKey* contentKey)
{
    CDV_VrimFontFaceLock lock;
    m_nKind = key.kind;
    std::vector<uint8_t> data;
    bool read = false;
    if (key.kind == kVrimFontKindSystem || key.kind == kVrimFontKindFile) {
        read = ReadFontFile(key.path, data);
    } else if (key.kind == kVrimFontKindContent && contentKey) {
        const CDV_VrimFontHooks& hooks = GetFontHooks();
        if (hooks.loadContentFontData) {
            read = hooks.loadContentFontData(CDV_Path(key.path), contentKey, data) && !data.empty() &&
                   data.size() <= kVrimFontFileMaxSize;
        }
    }
    // GetLibrary below does not start FreeType, so the cache must have acquired the library before
    // Load is called.
    if (!read || !m_pCache || key.faceIndex < 0)
        return false;
    FT_Library library = m_pCache->GetLibrary();
    if (!library)
        return false;
    FT_Face face = nullptr;
    // FreeType does not copy the bytes, it reads them for as long as the face is open. They stay
    // in the local vector until the open succeeds, so a failed load leaves the earlier face and
    // its bytes in place.
    if (FT_New_Memory_Face(library, data.data(), static_cast<FT_Long>(data.size()), static_cast<FT_Long>(key.faceIndex),
                           &face) != 0 ||
        !face) {
        return false;
    }
    // The earlier face still reads from the old m_Data and must be closed before that is replaced.
    if (m_Face)
        FT_Done_Face(m_Face);
    m_Face = face;
    // Moving a vector hands over its buffer at the same address, so the pointer given to FreeType
    // stays valid; a copy would leave the face on freed memory.
    m_Data = std::move(data);
    m_nDataLength = static_cast<int64_t>(m_Data.size());
    m_strPath = key.path;
    m_nFaceIndex = key.faceIndex;
    return true;
}

bool CDV_VrimFontFaceEntry::Load(const CDV_VrimFont& record, const CDV_ContentKey* contentKey)
{
    CDV_VrimFontFaceKey key;
    key.kind = record.GetKind();
    key.path = record.GetPath().GetPathString();
    key.faceIndex = 0;
    return Load(key, contentKey);
}

void CDV_VrimFontFaceEntry::AddUser(CDV_VrimFontFaceHolder* holder)
{
    if (!holder)
        return;
    CDV_VrimFontFaceLock lock;
    // A holder registered twice is counted once, which keeps m_nReferences in step with the set.
    if (!m_Users.insert(holder).second)
        return;
    holder->m_pHeldEntry = this;
    ++m_nReferences;
}

void CDV_VrimFontFaceEntry::RemoveUser(CDV_VrimFontFaceHolder* holder)
{
    CDV_VrimFontFaceLock lock;
    if (!holder || m_Users.erase(holder) == 0)
        return;
    holder->m_pHeldEntry = nullptr;
    // A new entry with one holder counts 2. Dropping that holder leaves 1, the cache's own
    // reference, and the face stays open for the next lookup.
    const int64_t before = m_nReferences--;
    if (before == 1) {
        if (m_pCache)
            m_pCache->Detach(this);
        Destroy();
    }
}

void CDV_VrimFontFaceEntry::Unload()
{
    CDV_VrimFontFaceLock lock;
    // Holders learn that the face is gone by finding their pointer null, so whoever uses a held
    // entry must test it under the lock.
    for (CDV_VrimFontFaceHolder* user : m_Users)
        user->m_pHeldEntry = nullptr;
    m_Users.clear();
    if (m_Face)
        FT_Done_Face(m_Face);
    m_Face = nullptr;
    m_Data.clear();
    m_Data.shrink_to_fit();
    m_strPath.clear();
    m_nFaceIndex = 0;
    m_nReferences = 0;
    m_nDataLength = 0;
    m_nKind = kVrimFontKindNone;
}

// Does not touch the list: an entry still linked must be unlinked by the caller first, as Clear
// and Lookup do. Nothing may use the entry afterwards. The lock is a local on a mutex that
// outlives the entry, so it can still be released after the delete.
void CDV_VrimFontFaceEntry::Destroy()
{
    CDV_VrimFontFaceLock lock;
    for (CDV_VrimFontFaceHolder* user : m_Users)
        user->m_pHeldEntry = nullptr;
    Unload();
    delete this;
}

// ---------------------------------------------------------------------------------------------
// Cache

std::recursive_mutex& CDV_VrimFontFaceCache::GetMutex()
{
    // Made once and never destroyed: records destroyed late at exit may still lock it.
    static std::recursive_mutex* s_mutex = new std::recursive_mutex;
    return *s_mutex;
}

CDV_VrimFontFaceCache& CDV_VrimFontFaceCache::GetInstance()
{
    // The inner static is destroyed at exit, while the initialiser marks it process-wide once, so
    // that its destructor alone lowers the alive flag.
    static CDV_VrimFontFaceCache* s_cache = [] {
        static CDV_VrimFontFaceCache cache;
        cache.m_bProcessWide = true;
        g_cacheAlive = true;
        return &cache;
    }();
    return *s_cache;
}

bool CDV_VrimFontFaceCache::IsAlive()
{
    // Also false before the first GetInstance call, since the flag starts that way.
    return g_cacheAlive.load();
}

CDV_VrimFontFaceCache::CDV_VrimFontFaceCache() = default;

CDV_VrimFontFaceCache::~CDV_VrimFontFaceCache()
{
    CDV_VrimFontFaceLock lock;
    // The faces go first, then the library they came from, whoever still counts on it.
    Clear();
    if (m_Library)
        FT_Done_FreeType(m_Library);
    m_Library = nullptr;
    m_nLibraryUsers = 0;
    if (m_bProcessWide)
        g_cacheAlive = false;
}

void CDV_VrimFontFaceCache::Init()
{
    CDV_VrimFontFaceLock lock;
    Clear();
    m_nCapacity = kVrimFontFaceCacheCapacity;
}

FT_Library CDV_VrimFontFaceCache::AcquireLibrary()
{
    CDV_VrimFontFaceLock lock;
    if (!m_Library) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0 || !library)
            return nullptr;
        m_Library = library;
    }
    // Raised only on success, so a caller that got null owes no ReleaseLibrary.
    ++m_nLibraryUsers;
    return m_Library;
}

void CDV_VrimFontFaceCache::ReleaseLibrary()
{
    CDV_VrimFontFaceLock lock;
    // A release without a matching acquire is ignored, so the count never falls below zero here.
    if (m_nLibraryUsers <= 0)
        return;
    if (--m_nLibraryUsers == 0 && m_Library) {
        FT_Done_FreeType(m_Library);
        m_Library = nullptr;
    }
}

// Neither this nor Unlink changes m_nCount; callers adjust it, and a move to the front needs no
// adjustment.
void CDV_VrimFontFaceCache::PushFront(CDV_VrimFontFaceEntry* entry)
{
    entry->m_pPrev = nullptr;
    entry->m_pNext = m_pFirst;
    if (m_pFirst)
        m_pFirst->m_pPrev = entry;
    m_pFirst = entry;
    if (!m_pLast)
        m_pLast = entry;
    entry->m_bInList = true;
}

// The entry must be in the list: one with no neighbours is taken for the sole element, and both
// ends would be set to null.
void CDV_VrimFontFaceCache::Unlink(CDV_VrimFontFaceEntry* entry)
{
    if (entry->m_pPrev)
        entry->m_pPrev->m_pNext = entry->m_pNext;
    else
        m_pFirst = entry->m_pNext;
    if (entry->m_pNext)
        entry->m_pNext->m_pPrev = entry->m_pPrev;
    else
        m_pLast = entry->m_pPrev;
    entry->m_pPrev = entry->m_pNext = nullptr;
    entry->m_bInList = false;
}

bool CDV_VrimFontFaceCache::Detach(CDV_VrimFontFaceEntry* entry)
{
    CDV_VrimFontFaceLock lock;
    if (!entry || !entry->m_bInList || entry->m_pCache != this)
        return false;
    Unlink(entry);
    --m_nCount;
    if (m_nCount == 0 && m_bHoldsLibrary) {
        m_bHoldsLibrary = false;
        ReleaseLibrary();
    }
    return true;
}

void CDV_VrimFontFaceCache::Clear()
{
    CDV_VrimFontFaceLock lock;
    // The entries are destroyed first and the library reference is given back after them, because
    // closing the library would free faces the entries still point at.
    while (m_pFirst) {
        CDV_VrimFontFaceEntry* entry = m_pFirst;
        Unlink(entry);
        entry->Destroy();
    }
    m_nCount = 0;
    if (m_bHoldsLibrary) {
        m_bHoldsLibrary = false;
        ReleaseLibrary();
    }
}

std::vector<CDV_VrimFontFaceEntry*> CDV_VrimFontFaceCache::GetEntries() const
{
    CDV_VrimFontFaceLock lock;
    std::vector<CDV_VrimFontFaceEntry*> entries;
    for (CDV_VrimFontFaceEntry* e = m_pFirst; e; e = e->m_pNext)
        entries.push_back(e);
    // The cache still owns these entries; the pointers hold only until the next eviction, Clear or
    // Destroy.
    return entries;
}

CDV_VrimFontFaceEntry* CDV_VrimFontFaceCache::Lookup(const CDV_VrimFont& record, int flags, const CDV_ContentKey* contentKey)
{
    if (!record.UsesFontData())
        return nullptr;
    CDV_VrimFontFaceKey key;
    key.kind = record.GetKind();
    key.path = record.GetPath().GetPathString();
    key.faceIndex = 0;
    return Lookup(key, flags, contentKey);
}

CDV_VrimFontFaceEntry* CDV_VrimFontFaceCache::Lookup(const CDV_VrimFontFaceKey& key, int flags, const CDV_ContentKey* contentKey)
{
    if (key.kind == kVrimFontKindNone || key.path.empty())
        return nullptr;
    CDV_VrimFontFaceLock lock;
    for (CDV_VrimFontFaceEntry* e = m_pFirst; e; e = e->m_pNext) {
        if (!e->Matches(key))
            continue;
        // Without the flag a hit leaves the order alone, so the entry keeps ageing towards
        // eviction.
        if ((flags & kVrimFaceLookupMoveToFront) && e != m_pFirst) {
            Unlink(e);
            PushFront(e);
        }
        return e;
    }
    if (!(flags & kVrimFaceLookupLoad))
        return nullptr;
    // The cache holds the library while it holds faces.
    bool tookLibrary = false;
    if (!m_bHoldsLibrary) {
        if (!AcquireLibrary())
            return nullptr;
        m_bHoldsLibrary = true;
        tookLibrary = true;
    }
    auto* entry = new CDV_VrimFontFaceEntry(this);
    // Destroy works here because the entry was never linked. The library reference is returned
    // only if this call took it, since other open faces may rely on it.
    if (!entry->Load(key, contentKey)) {
        entry->Destroy();
        if (tookLibrary) {
            m_bHoldsLibrary = false;
            ReleaseLibrary();
        }
        return nullptr;
    }
    PushFront(entry);
    ++m_nCount;
    // With a capacity of 20 the 21st face closes the one at the tail, even if holders are
    // registered with it; their pointers become null. The new entry itself is never evicted,
    // whatever the capacity.
    while (m_nCount > m_nCapacity && m_pLast && m_pLast != entry) {
        CDV_VrimFontFaceEntry* oldest = m_pLast;
        Unlink(oldest);
        --m_nCount;
        oldest->Destroy();
    }
    return entry;
}

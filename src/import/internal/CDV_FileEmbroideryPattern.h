// The model every embroidery reader decodes into, the reader context that owns it and the
// emitter that turns it into paths through six callbacks.
//
// A pattern is an ordered list of colour blocks, each with a thread colour and its stitch
// records, plus a thread list (a built-in catalogue or the file's own colours). Stitch
// coordinates are tenths of a millimetre from (0, 0); the emitter passes them on in inches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"

class CDV_Path;

// Stitch record types. The sewn type is 4 for every format except PES and PEC (8 there).
constexpr int kDV_EmbroideryMove = 0;
constexpr int kDV_EmbroideryJump = 1;
constexpr int kDV_EmbroideryStop = 2;  // colour change
constexpr int kDV_EmbroideryEnd = 3;
constexpr int kDV_EmbroideryStitch = 4;
constexpr int kDV_EmbroideryPesTrim = 4;
constexpr int kDV_EmbroideryPesJump = 5;
constexpr int kDV_EmbroideryPesColorChange = 6;
constexpr int kDV_EmbroideryPesEnd = 7;
constexpr int kDV_EmbroideryPesStitch = 8;

// Reader status.
constexpr int kDV_EmbroideryStatusOk = 0;
constexpr int kDV_EmbroideryStatusCannotOpen = 2;
constexpr int kDV_EmbroideryStatusTooLarge = 3;

// Caps of outside input: the largest file read, and the most stitch records one pattern takes
// (the records beyond are not read).
constexpr int64_t kDV_EmbroideryMaxFileBytes = int64_t{64} * 1024 * 1024;
constexpr int64_t kDV_EmbroideryMaxRecords = 5000000;

// File units (0.1 mm) to inches, and inches to document units (fixed, whatever the resolution).
constexpr double kDV_EmbroideryUnitToInch = 0.1 / 25.4;
constexpr double kDV_EmbroideryUnitsPerInch = 96.0;

struct CDV_FileEmbroideryStitch
{
    int64_t m_nStartX = 0;
    int64_t m_nStartY = 0;
    int64_t m_nEndX = 0;
    int64_t m_nEndY = 0;
    int m_nKind = kDV_EmbroideryMove;
};

struct CDV_FileEmbroideryThread
{
    uint64_t m_nColor = 0;  // 0xFFBBGGRR
    CDV_String m_Name;      // empty for colours read from a file
    int32_t m_nCode = 0;    // catalogue number; 0 when the file gives none
};

class CDV_FileEmbroideryThreadList
{
public:
    // Deletes every thread entry.
    void ClearIdTextEntries();
    // Appends an entry; null is ignored.
    void AppendIdTextEntry(std::unique_ptr<CDV_FileEmbroideryThread> thread);
    // The entry at the index; null out of range.
    const CDV_FileEmbroideryThread* GetThread(int64_t index) const;
    int64_t GetCount() const { return static_cast<int64_t>(m_Threads.size()); }
    // The used-thread element at the index; null out of range.
    const CDV_FileEmbroideryThread* GetPointerAt(int64_t index) const;
    // The thread code at the index; 0 out of range.
    int64_t GetIdTextListItemAt(int64_t index) const;

    std::vector<std::unique_ptr<CDV_FileEmbroideryThread>> m_Threads;
    std::vector<const CDV_FileEmbroideryThread*> m_UsedThreads;  // into m_Threads; null allowed
    std::vector<int64_t> m_Codes;
};

class CDV_FileEmbroideryColorBlock
{
public:
    CDV_Color m_Color;  // black, alpha 1.0, unless a thread colour is given
    std::vector<CDV_FileEmbroideryStitch> m_Stitches;
};

class CDV_FileEmbroideryPattern
{
public:
    CDV_FileEmbroideryPattern() = default;
    virtual ~CDV_FileEmbroideryPattern() = default;
    // An empty block list and an empty thread list.
    virtual void Init();

    bool HasBlockList() const { return m_bHasBlocks; }

    std::vector<std::unique_ptr<CDV_FileEmbroideryColorBlock>> m_Blocks;
    std::unique_ptr<CDV_FileEmbroideryThreadList> m_pThreads;

private:
    bool m_bHasBlocks = false;
};

// The Janome catalogue (78 threads) and the Husqvarna table (29 threads), replacing the list's
// entries.
void LoadJanomeThreads(CDV_FileEmbroideryThreadList& list);
void LoadHusqvarnaThreads(CDV_FileEmbroideryThreadList& list);

// The callback block of a reader context: the user data and six plain functions. x and y are
// inches.
struct CDV_FileEmbroideryCallbacks
{
    using BlockFn = void (*)(void* userData);
    using ColorFn = void (*)(uint32_t argb, void* userData);
    using PointFn = void (*)(void* userData, double x, double y);

    void* m_pUserData = nullptr;
    BlockFn m_pfnNewBlock = nullptr;
    BlockFn m_pfnEndBlock = nullptr;
    ColorFn m_pfnSetBlockColor = nullptr;
    PointFn m_pfnBeginPath = nullptr;
    PointFn m_pfnAddPoint = nullptr;
    BlockFn m_pfnEndPath = nullptr;
};

// Walks the blocks: every block of two records or more becomes NewBlock, SetBlockColor, one
// BeginPath at the start of record 0, then AddPoint for each sewn record's end and BeginPath for
// any other; with `repeatLast` a sewn last record is added once more; then EndBlock.
void EmitEmbroideryBlocks(const CDV_FileEmbroideryCallbacks& callbacks,
                          const std::vector<std::unique_ptr<CDV_FileEmbroideryColorBlock>>& blocks,
                          int sewnType, bool repeatLast);

// The reader context of every format but PES.
class CDV_FileEmbroideryReader : public CDV_FileEmbroideryCallbacks
{
public:
    CDV_FileEmbroideryReader() { Init(); }
    ~CDV_FileEmbroideryReader() { Free(); }
    CDV_FileEmbroideryReader(const CDV_FileEmbroideryReader&) = delete;
    CDV_FileEmbroideryReader& operator=(const CDV_FileEmbroideryReader&) = delete;

    void Init();
    void Free();

    // Each reads the file into a new pattern and emits it. False when the file cannot be opened
    // (status 2) or is larger than the cap (status 3); HUS and VIP also fail on a damaged
    // header or section.
    bool ReadDst(const CDV_Path& path);
    bool ReadExp(const CDV_Path& path);
    bool ReadJef(const CDV_Path& path);
    bool ReadSew(const CDV_Path& path);
    bool ReadXxx(const CDV_Path& path);
    bool ReadHus(const CDV_Path& path);
    bool ReadVip(const CDV_Path& path);

    // False without a pattern or a block list; true after emitting.
    bool EmitPattern();
    // One DST header field; the key (two characters) is upper-cased in place first.
    void ParseDstHeaderField(char key[2], const char* value, size_t length);

    std::unique_ptr<CDV_FileEmbroideryPattern> m_pPattern;
    CDV_BitReaderLittleEndian m_Reader;
    int m_nStatus = kDV_EmbroideryStatusOk;

private:
    // Status 0, the file opened whole, a new pattern; false (status 2 or 3) otherwise.
    bool Begin(const CDV_Path& path);
    bool ReadSections(bool vip);
};

// VIP colours from the 4 x `colours` scrambled bytes: output byte i = previous raw byte XOR
// table byte i XOR raw byte i; a colour with a byte past the table's end is black. Values
// 0xFFBBGGRR.
std::vector<uint64_t> DescrambleVipColours(const uint8_t* raw, int64_t colours, const uint8_t* table,
                                           size_t tableSize);

// Opens the file whole unless it is larger than the cap; the status is 0, 2 (cannot open) or
// 3 (too large).
bool OpenEmbroideryFile(CDV_BitReader& reader, const CDV_Path& path, int& status);

/*
 * Holds what the format readers share: opening a file, the thread palettes and the hand-over of
 * the finished blocks. A reader calls Begin, which checks and opens the file and creates an empty
 * pattern, then fills the pattern's thread list and blocks, and ends with EmitPattern, which
 * replays the blocks through the callbacks. The thread list owns its threads, while its list of
 * used threads merely points at them. The lookups answer an index out of range with null or 0
 * instead of failing, so the readers can pass on unchecked numbers from a file.
 */
#include "import/internal/CDV_FileEmbroideryPattern.h"

#include <system_error>
#include <filesystem>

#include "foundation/CDV_Path.h"

namespace {

// One palette row. The position in the table is what the files refer to; code is copied to the
// thread and takes no part in the lookups here.
struct ThreadRow
{
    const char* name;
    int32_t code;
    uint8_t red, green, blue;
};

// The order of the rows is binding, because JEF and SEW files name a thread by its position
// counted from 1. Number 1 is the first row, Black, although its code field says 2; sorting or
// inserting rows would recolour designs.
constexpr ThreadRow kJanomeThreads[] = {
    {"Black", 2, 0, 0, 0},
    {"White", 1, 240, 240, 240},
    {"Sunflower", 239, 255, 204, 0},
    {"Hazel", 254, 230, 101, 30},
    {"Green Dust", 264, 196, 227, 157},
    {"Green", 226, 35, 115, 54},
    {"Navy Blue", 232, 7, 22, 80},
    {"Emerald Green", 250, 76, 181, 143},
    {"Pink", 201, 246, 105, 160},
    {"Vermillion", 202, 255, 71, 32},
    {"Cinnamon", 236, 226, 161, 136},
    {"Dark Gray", 252, 89, 91, 97},
    {"Gold", 3, 228, 195, 93},
    {"Violet Blue", 261, 98, 49, 189},
    {"Olive Green", 219, 47, 89, 51},
    {"Peach", 212, 250, 179, 129},
    {"Pale Pink", 211, 249, 153, 183},
    {"Salmon", 256, 240, 156, 150},
    {"Olive Drab", 268, 163, 145, 102},
    {"Wine Red", 215, 151, 5, 51},
    {"Pale Violet", 209, 172, 156, 199},
    {"Sky", 217, 101, 194, 200},
    {"Silver Gray", 220, 229, 229, 229},
    {"Pale Sky", 216, 160, 184, 204},
    {"Pale Aqua", 227, 152, 214, 189},
    {"Blue", 207, 11, 47, 132},
    {"Powder Blue", 229, 152, 243, 254},
    {"Baby Blue", 228, 178, 225, 227},
    {"Cardinal Red", 244, 255, 9, 39},
    {"Blue Ink", 262, 20, 50, 156},
    {"Burgundy", 242, 168, 0, 67},
    {"Orange", 203, 255, 102, 0},
    {"Coral", 234, 0, 96, 72},
    {"Umber", 237, 181, 148, 116},
    {"Pale Yellow", 210, 253, 245, 181},
    {"Blond", 238, 245, 219, 139},
    {"Old Gold", 272, 199, 151, 50},
    {"Gray", 221, 136, 155, 155},
    {"Purple", 208, 171, 90, 150},
    {"Orchid Pink", 240, 255, 189, 227},
    {"Peony Purple", 241, 195, 0, 126},
    {"Red", 225, 255, 0, 0},
    {"Floral Pink", 266, 238, 113, 175},
    {"Moss Green", 246, 96, 133, 65},
    {"Meadow Green", 247, 96, 148, 24},
    {"Opal Green", 245, 198, 238, 203},
    {"Aquamarine", 249, 91, 210, 181},
    {"Yellow", 204, 255, 255, 23},
    {"Peacock Green", 251, 4, 145, 123},
    {"Dark Sepia", 260, 92, 38, 37},
    {"Ivory White", 253, 255, 255, 220},
    {"Burnt Orange", 235, 255, 90, 39},
    {"Cocoa Brown", 257, 167, 108, 61},
    {"Brown", 214, 156, 100, 69},
    {"Sienna", 258, 180, 90, 48},
    {"Dark Brown", 205, 72, 26, 5},
    {"Meadow", 269, 12, 137, 24},
    {"Bright Blue", 230, 112, 169, 226},
    {"Slate Blue", 231, 29, 84, 120},
    {"Solar Blue", 263, 22, 95, 167},
    {"Yellow Green", 218, 127, 194, 28},
    {"Dark Green", 248, 6, 72, 13},
    {"Wine", 267, 132, 49, 84},
    {"Crimson", 265, 253, 51, 163},
    {"Salmon Pink", 233, 255, 187, 187},
    {"Mustard", 270, 247, 242, 151},
    {"Bright Green", 206, 0, 181, 82},
    {"Canary Yellow", 275, 252, 241, 33},
    {"Toast", 255, 230, 150, 90},
    {"Beige", 213, 215, 189, 164},
    {"Honey Dew", 273, 255, 157, 0},
    {"Tangerine", 274, 255, 186, 94},
    {"Ocean Blue", 222, 2, 87, 181},
    {"Sepia", 259, 110, 57, 55},
    {"Royal Purple", 243, 84, 5, 113},
    {"Yellow Orcher", 271, 204, 153, 0},
    {"Beige Gray", 223, 208, 186, 176},
    {"Bamboo", 224, 227, 190, 129},
};

// HUS files index these rows from 0, so their order matters as well: 0 is Black and 3 is Red. The
// code field is 0 throughout.
constexpr ThreadRow kHusqvarnaThreads[] = {
    {"Black", 0, 0, 0, 0},
    {"Blue", 0, 0, 0, 255},
    {"Light Green", 0, 0, 255, 0},
    {"Red", 0, 255, 0, 0},
    {"Purple", 0, 255, 0, 255},
    {"Yellow", 0, 255, 255, 0},
    {"Gray", 0, 127, 127, 127},
    {"Light Blue", 0, 51, 154, 255},
    {"Green", 0, 51, 204, 102},
    {"Orange", 0, 255, 127, 0},
    {"Pink", 0, 255, 160, 180},
    {"Brown", 0, 153, 75, 0},
    {"White", 0, 255, 255, 255},
    {"Dark Blue", 0, 0, 0, 127},
    {"Dark Green", 0, 0, 127, 0},
    {"Dark Red", 0, 127, 0, 0},
    {"Light Red", 0, 255, 127, 127},
    {"Dark Purple", 0, 127, 0, 127},
    {"Light Purple", 0, 255, 127, 255},
    {"Dark Yellow", 0, 200, 200, 0},
    {"Light Yellow", 0, 255, 255, 153},
    {"Dark Gray", 0, 60, 60, 60},
    {"Light Gray", 0, 192, 192, 192},
    {"Dark Orange", 0, 232, 63, 0},
    {"Light Orange", 0, 255, 165, 65},
    {"Dark Pink", 0, 255, 102, 122},
    {"Light Pink", 0, 255, 204, 204},
    {"Dark Brown", 0, 115, 40, 0},
    {"Light Brown", 0, 175, 90, 10},
};

// Replaces the list's threads with one new thread per row, in table order. N is deduced from the
// array, so a table can grow without a separate count to maintain.
template <size_t N>
void LoadThreadTable(CDV_FileEmbroideryThreadList& list, const ThreadRow (&rows)[N])
{
    list.ClearIdTextEntries();
    for (const ThreadRow& row : rows)
    {
        auto thread = std::make_unique<CDV_FileEmbroideryThread>();
        // Opaque colour with red in the low byte: Sunflower, 255/204/0, becomes 0xFF00CCFF.
        thread->m_nColor = 0xFF000000u | uint32_t{row.blue} << 16 | uint32_t{row.green} << 8 | row.red;
        thread->m_Name.Assign(row.name);
        thread->m_nCode = row.code;
        list.AppendIdTextEntry(std::move(thread));
    }
}

}  // namespace

void CDV_FileEmbroideryThreadList::ClearIdTextEntries()
{
    // The used list holds plain pointers into m_Threads, so it is emptied along with the threads;
    // otherwise its entries would dangle. The codes in m_Codes are left as they are.
    m_UsedThreads.clear();
    m_Threads.clear();
}

// Takes ownership of the thread. A null one is ignored, so the entries of m_Threads are not null.
void CDV_FileEmbroideryThreadList::AppendIdTextEntry(std::unique_ptr<CDV_FileEmbroideryThread> thread)
{
    if (thread)
        m_Threads.push_back(std::move(thread));
}

// Looks up the palette by position, counted from 0. The pointer belongs to the list and is valid
// until the threads are cleared.
const CDV_FileEmbroideryThread* CDV_FileEmbroideryThreadList::GetThread(int64_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Threads[static_cast<size_t>(index)].get();
}

// Indexes the threads the file uses, in file order, unlike GetThread, which indexes the whole
// palette. The result can be null inside the range too, where the reader stored a thread number it
// could not resolve.
const CDV_FileEmbroideryThread* CDV_FileEmbroideryThreadList::GetPointerAt(int64_t index) const
{
    if (index < 0 || index >= static_cast<int64_t>(m_UsedThreads.size()))
        return nullptr;
    return m_UsedThreads[static_cast<size_t>(index)];
}

// Returns a stored colour code, or 0 when the index is out of range. The JEF reader subtracts 1
// from it, so a missing code ends as index -1 and therefore as no thread.
int64_t CDV_FileEmbroideryThreadList::GetIdTextListItemAt(int64_t index) const
{
    if (index < 0 || index >= static_cast<int64_t>(m_Codes.size()))
        return 0;
    return m_Codes[static_cast<size_t>(index)];
}

// Starts over with no blocks and a new, empty thread list, so no colours or codes survive from an
// earlier file.
void CDV_FileEmbroideryPattern::Init()
{
    m_Blocks.clear();
    m_pThreads = std::make_unique<CDV_FileEmbroideryThreadList>();
    m_bHasBlocks = true;
}

void LoadJanomeThreads(CDV_FileEmbroideryThreadList& list)
{
    LoadThreadTable(list, kJanomeThreads);
}

void LoadHusqvarnaThreads(CDV_FileEmbroideryThreadList& list)
{
    LoadThreadTable(list, kHusqvarnaThreads);
}

// Replays the blocks as paths. Records of sewnType extend the path, and other kinds begin a new
// one at their end point. A block starting at (0,0) whose later records are a stitch to (10,0), a
// move to (50,0) and a stitch to (60,0) gives begin (0,0), add (10,0), begin (50,0), add (60,0),
// before scaling to inches.
void EmitEmbroideryBlocks(const CDV_FileEmbroideryCallbacks& callbacks,
                          const std::vector<std::unique_ptr<CDV_FileEmbroideryColorBlock>>& blocks,
                          int sewnType, bool repeatLast)
{
    void* user = callbacks.m_pUserData;
    auto point = [user](CDV_FileEmbroideryCallbacks::PointFn fn, int64_t x, int64_t y) {
        // Callbacks are optional: one that is not set is skipped, here and below.
        if (fn)
            fn(user, static_cast<double>(x) * kDV_EmbroideryUnitToInch,
               static_cast<double>(y) * kDV_EmbroideryUnitToInch);
    };
    for (const auto& block : blocks)
    {
        const std::vector<CDV_FileEmbroideryStitch>& stitches = block->m_Stitches;
        // A single record gives a start point but no line, so such a block is passed over before
        // any callback announces it.
        if (stitches.size() < 2)
            continue;
        if (callbacks.m_pfnNewBlock)
            callbacks.m_pfnNewBlock(user);
        if (callbacks.m_pfnSetBlockColor)
            callbacks.m_pfnSetBlockColor(block->m_Color.ToARGB(), user);
        // The first record supplies only its start point; the loop begins at the second, so the
        // first one's end point is not sent.
        point(callbacks.m_pfnBeginPath, stitches.front().m_nStartX, stitches.front().m_nStartY);
        for (size_t i = 1; i < stitches.size(); ++i)
        {
            const CDV_FileEmbroideryStitch& s = stitches[i];
            point(s.m_nKind == sewnType ? callbacks.m_pfnAddPoint : callbacks.m_pfnBeginPath, s.m_nEndX,
                  s.m_nEndY);
        }
        // With repeatLast the final sewn point is sent twice. A block that ends in a move or a
        // stop gets no repeat.
        if (repeatLast && stitches.back().m_nKind == sewnType)
            point(callbacks.m_pfnAddPoint, stitches.back().m_nEndX, stitches.back().m_nEndY);
        if (callbacks.m_pfnEndBlock)
            callbacks.m_pfnEndBlock(user);
    }
}

// Opens the file and reports the reason for a failure in status. The size is tested first, because
// the reader is opened with kDV_BitReaderWhole; a file of exactly the limit is still accepted.
bool OpenEmbroideryFile(CDV_BitReader& reader, const CDV_Path& path, int& status)
{
    status = kDV_EmbroideryStatusOk;
    std::error_code error;
    const std::filesystem::path file(path.GetPathString());
    // On an error file_size returns the largest possible value, which would pass for a file that
    // is too large. The !error test comes last for that reason, and such a file goes on to
    // OpenFile, which then decides the status.
    if (std::filesystem::is_regular_file(file, error) &&
        std::filesystem::file_size(file, error) > static_cast<uintmax_t>(kDV_EmbroideryMaxFileBytes) && !error)
    {
        status = kDV_EmbroideryStatusTooLarge;
        return false;
    }
    if (!reader.OpenFile(path, kDV_BitReaderWhole))
    {
        status = kDV_EmbroideryStatusCannotOpen;
        return false;
    }
    return true;
}

void CDV_FileEmbroideryReader::Init()
{
    // Assigns only the callback base part, which resets the callbacks and the user pointer to
    // their defaults. The remaining members are reset one by one below.
    static_cast<CDV_FileEmbroideryCallbacks&>(*this) = CDV_FileEmbroideryCallbacks();
    m_pPattern.reset();
    m_Reader.Close();
    m_nStatus = kDV_EmbroideryStatusOk;
}

// Releases the pattern and the file but keeps the callbacks and the last status, unlike Init.
void CDV_FileEmbroideryReader::Free()
{
    m_pPattern.reset();
    m_Reader.Close();
}

bool CDV_FileEmbroideryReader::Begin(const CDV_Path& path)
{
    // The old pattern goes first, so after a failed open there is none left and EmitPattern
    // returns false instead of replaying the previous file.
    m_pPattern.reset();
    if (!OpenEmbroideryFile(m_Reader, path, m_nStatus))
        return false;
    m_pPattern = std::make_unique<CDV_FileEmbroideryPattern>();
    m_pPattern->Init();
    return true;
}

bool CDV_FileEmbroideryReader::EmitPattern()
{
    if (!m_pPattern || !m_pPattern->HasBlockList())
        return false;
    // The reader is itself the callback set, through its base class. Plain stitches count as sewn,
    // and the last point of a block is repeated. A pattern with no blocks sends nothing and still
    // returns true.
    EmitEmbroideryBlocks(*this, m_pPattern->m_Blocks, kDV_EmbroideryStitch, true);
    return true;
}

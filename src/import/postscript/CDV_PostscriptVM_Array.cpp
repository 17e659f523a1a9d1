/*
 * Holds the interpreter's composite objects: arrays and procedures as lists of reference-counted
 * cells, strings as offset-and-count views of a shared byte store, and files that read borrowed
 * memory. A sub-range shares cells or bytes with the object it was cut from, so a write through
 * one shows in the other; operations that would disturb a neighbouring string view switch to a
 * private buffer first. Objects stored in an array belong to their cell, while a string keeps just
 * the low byte and releases the object. File data goes from SetData through ReadBytes into a
 * record of what was read, which GetDecodedOutput passes through the filters in the order they
 * were added. Hex and Ascii85 strings keep their source characters and are decoded on request.
 */
#include "import/postscript/CDV_PostscriptVM_Array.h"

#include "foundation/CDV_NumberText.h"
#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"
#include "import/postscript/CDV_PostscriptVM_Limits.h"
#include "import/postscript/CDV_PostscriptVM_RecordAccess.h"
#include "import/postscript/internal/CDV_PostscriptVM_Stack.h"

#include <algorithm>
#include <cstring>

namespace
{
bool IsString(const CDV_PostscriptVM_Object* object)
{
    return object && object->m_nKind == kPostscriptKindString;
}

bool IsArray(const CDV_PostscriptVM_Object* object)
{
    return object && object->m_nKind == kPostscriptKindArray;
}

// The bytes a string constructor may take: at most the length limit, and nothing once the
// thread's live bytes would pass their cap.
int64_t CappedLength(int64_t n, bool& truncated)
{
    int64_t length = std::clamp<int64_t>(n, 0, kPostscriptMaxStringLength);
    if (length > 0 && CDV_PostscriptVM_Object::LiveByteCount() + length > CDV_PostscriptVM_Object::MaxLiveBytes())
        length = 0;
    // A negative n gives length 0 and does not count as truncated, since 0 < n is false. A request
    // above the limit, or one refused by the live-byte cap, does.
    truncated = length < n;
    return length;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Array
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_Array::CDV_PostscriptVM_Object_Array() : CDV_PostscriptVM_Object(kPostscriptKindArray)
{
}

// Each slot gets a Null object of its own, so GetElement returns an object for each index in
// range. Zero or a negative n leaves the array empty, and an oversized n is cut to the limit and
// flagged rather than refused.
CDV_PostscriptVM_Object_Array::CDV_PostscriptVM_Object_Array(int64_t n)
    : CDV_PostscriptVM_Object(kPostscriptKindArray)
{
    if (n <= 0)
        return;
    if (n > kPostscriptMaxArrayLength)
    {
        m_bTruncated = true;
        n = kPostscriptMaxArrayLength;
    }
    m_Cells.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        m_Cells.push_back(MakeCell(new CDV_PostscriptVM_Object_Null()));
}

// Lets a derived class such as the string pass its own kind without creating cells. The unnamed
// bool carries no value that is read; it only tells this overload apart from the length
// constructor.
CDV_PostscriptVM_Object_Array::CDV_PostscriptVM_Object_Array(int32_t kind, bool) : CDV_PostscriptVM_Object(kind)
{
}

CDV_PostscriptVM_Object_Array::~CDV_PostscriptVM_Object_Array()
{
    CDV_PostscriptVM_Object_Array::Clear();
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Array::Clone()
{
    return new CDV_PostscriptVM_Object_Array();
}

// Copies over the front of this array and leaves elements past the source's length as they were.
// The length is tested before anything is written, so a false result means nothing changed. Both
// kinds are checked because strings derive from this class but hold no cells.
bool CDV_PostscriptVM_Object_Array::CopyFrom(CDV_PostscriptVM_Object* source)
{
    if (!IsArray(source) || !IsArray(this))
        return false;
    auto* from = static_cast<CDV_PostscriptVM_Object_Array*>(source);
    if (from->m_Cells.size() > m_Cells.size())
        return false;
    if (from != this)
        from->DuplicateInto(*this);
    return true;
}

// The target must have at least as many cells as this array; both callers check that first. A slot
// without an object leaves the target's slot untouched.
void CDV_PostscriptVM_Object_Array::DuplicateInto(CDV_PostscriptVM_Object_Array& target)
{
    // Duplicates first: the two may share cells, shifted against each other.
    const size_t n = m_Cells.size();
    // With cells A B C D, a source view of A B C and a target view of B C D, copying one by one
    // would give A A A A. Taking all duplicates before the first write gives A A B C.
    std::vector<CDV_PostscriptVM_Object*> copies(n, nullptr);
    for (size_t i = 0; i < n; ++i)
        if (CDV_PostscriptVM_Object* element = m_Cells[i]->m_pObject)
            copies[i] = element->Duplicate();
    for (size_t i = 0; i < n; ++i)
        if (copies[i])
            target.SetElement(static_cast<int64_t>(i), copies[i]);
}

// Works like CopyFrom in the other direction, but answers with a new sub-array that shares the
// destination's cells. Null means a wrong kind or a destination that is too short, with nothing
// written.
CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Array::CopyInto(CDV_PostscriptVM_Object* destination)
{
    if (!IsArray(destination) || !IsArray(this))
        return nullptr;
    auto* target = static_cast<CDV_PostscriptVM_Object_Array*>(destination);
    const size_t n = m_Cells.size();
    if (target->m_Cells.size() < n)
        return nullptr;
    // Copying an array onto itself needs no duplicates; the result is still a new view of all its
    // cells.
    if (target != this)
        DuplicateInto(*target);
    // The result is the part of the destination that was written.
    return target->GetSubRange(0, static_cast<int64_t>(n));
}

int64_t CDV_PostscriptVM_Object_Array::GetLength()
{
    return static_cast<int64_t>(m_Cells.size());
}

bool CDV_PostscriptVM_Object_Array::Execute(CDV_PostscriptVM* vm)
{
    if (!IsExecutable())
        return CDV_PostscriptVM_Object::Execute(vm);
    // An executable array made by cvx runs every element, whatever each answers. The length
    // is read each time: an element may change the array.
    for (int64_t i = 0; i < GetLength(); ++i)
    {
        CDV_PostscriptVM_Object* element = GetElement(i);
        if (!element)
            continue;
        // ExecuteObject is handed a reference along with the element, and nothing here releases it
        // afterwards. The reference also keeps the element alive if running it replaces that same
        // slot.
        element->Retain();
        ExecuteObject(vm, element);
    }
    return true;
}

void CDV_PostscriptVM_Object_Array::Clear()
{
    // The list is moved out before the first release. Releasing a cell can destroy objects and run
    // further code, and that code then finds an empty array instead of cells that are already
    // gone.
    std::vector<CDV_PostscriptVM_ElementCell*> cells;
    cells.swap(m_Cells);
    for (CDV_PostscriptVM_ElementCell* cell : cells)
        ReleaseCell(cell);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Array::GetElement(int64_t i)
{
    if (i < 0 || i >= static_cast<int64_t>(m_Cells.size()))
        return nullptr;
    return m_Cells[static_cast<size_t>(i)]->m_pObject;
}

// On success the cell takes over the caller's reference to the object; a false result leaves it
// with the caller. The cell is shared with any sub-array covering this slot, so the change shows
// there too.
bool CDV_PostscriptVM_Object_Array::SetElement(int64_t i, CDV_PostscriptVM_Object* object)
{
    if (i < 0 || i >= static_cast<int64_t>(m_Cells.size()))
        return false;
    CDV_PostscriptVM_ElementCell* cell = m_Cells[static_cast<size_t>(i)];
    CDV_PostscriptVM_Object* old = cell->m_pObject;
    // The new object is stored before the old one is released, so the cell never points at a
    // destroyed object while the release runs.
    cell->m_pObject = object;
    ::Release(old);
    return true;
}

int64_t CDV_PostscriptVM_Object_Array::GetElementInt(int64_t i)
{
    CDV_PostscriptVM_Object* element = GetElement(i);
    return element ? element->GetInt() : 0;
}

// Changes the object already in the slot rather than replacing it, so other holders of that object
// see the new value. Only a slot without an object gets a new integer.
bool CDV_PostscriptVM_Object_Array::SetElementInt(int64_t i, int64_t value)
{
    if (i < 0 || i >= static_cast<int64_t>(m_Cells.size()))
        return false;
    CDV_PostscriptVM_ElementCell* cell = m_Cells[static_cast<size_t>(i)];
    if (cell->m_pObject)
        cell->m_pObject->SetInt(value);
    else
        cell->m_pObject = new CDV_PostscriptVM_Object_Int(value);
    return true;
}

// The new cell takes the caller's reference. A null object is refused, so no empty cell is added
// this way.
bool CDV_PostscriptVM_Object_Array::AppendElement(CDV_PostscriptVM_Object* object)
{
    if (!object)
        return false;
    m_Cells.push_back(MakeCell(object));
    return true;
}

// An index outside the current elements, negative ones included, appends instead of failing. With
// three elements, index 1 inserts before the second, while 3 or -1 adds at the end.
bool CDV_PostscriptVM_Object_Array::InsertElement(CDV_PostscriptVM_Object* object, int64_t i)
{
    if (!object)
        return false;
    if (i >= 0 && i < static_cast<int64_t>(m_Cells.size()))
        m_Cells.insert(m_Cells.begin() + i, MakeCell(object));
    else
        m_Cells.push_back(MakeCell(object));
    return true;
}

CDV_PostscriptVM_Object_Array* CDV_PostscriptVM_Object_Array::GetSubRange(int64_t index, int64_t count)
{
    const int64_t length = static_cast<int64_t>(m_Cells.size());
    // The count is compared with length - index, so a huge count cannot overflow a sum. With
    // length 5, index 3 and count 3 fail because 3 > 2, while index 5 with count 0 gives an empty
    // result. A negative count also gives an empty result.
    if (index < 0 || index > length || (count > 0 && count > length - index))
        return nullptr;
    auto* sub = new CDV_PostscriptVM_Object_Array();
    for (int64_t i = 0; i < count; ++i)
    {
        CDV_PostscriptVM_ElementCell* cell = m_Cells[static_cast<size_t>(index + i)];
        // Each list holds its own reference to a shared cell, because Clear releases one per
        // entry. Without this retain, destroying the sub-array would take the cell away from its
        // parent.
        RetainCell(cell);
        sub->m_Cells.push_back(cell);
    }
    return sub;
}

// Adds the cell without retaining it, so the caller must hand over a reference that Clear can
// later release. The cell stays shared with whatever other arrays hold it.
void CDV_PostscriptVM_Object_Array::AppendCell(CDV_PostscriptVM_ElementCell* cell)
{
    if (cell)
        m_Cells.push_back(cell);
}

// ---------------------------------------------------------------------------------------------
// Procedure
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_Proc::CDV_PostscriptVM_Object_Proc()
{
    m_nExecutable = 1;
}

// Stops and answers false at the first element that fails, unlike the plain executable array,
// which runs on. The length is read again each round, because a running element may change the
// procedure.
bool CDV_PostscriptVM_Object_Proc::Execute(CDV_PostscriptVM* vm)
{
    StartHook(1);
    for (int64_t i = 0; i < GetLength(); ++i)
    {
        CDV_PostscriptVM_Object* element = GetElement(i);
        if (!element)
            continue;
        element->Retain();
        if (!ExecuteObject(vm, element))
            return false;
    }
    return true;
}

void CDV_PostscriptVM_Object_Proc::StartHook(int32_t)
{
}

// ---------------------------------------------------------------------------------------------
// String
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_ByteStore::CDV_PostscriptVM_ByteStore(std::vector<uint8_t>&& bytes) : m_Bytes(std::move(bytes))
{
    Account();
}

CDV_PostscriptVM_ByteStore::CDV_PostscriptVM_ByteStore(const uint8_t* begin, const uint8_t* end)
    : m_Bytes(begin, end)
{
    Account();
}

// Takes back exactly what Account last added, so the running total is right only if each growth of
// the vector was followed by Account.
CDV_PostscriptVM_ByteStore::~CDV_PostscriptVM_ByteStore()
{
    CDV_PostscriptVM_Object::AddLiveBytes(-m_nCounted);
}

// Counts the vector's capacity, not its size, and adds only the difference since the last call. If
// 16 bytes were counted and the capacity is now 32, the total rises by 16; calling it again
// without growth adds nothing.
void CDV_PostscriptVM_ByteStore::Account()
{
    const int64_t size = static_cast<int64_t>(m_Bytes.capacity());
    CDV_PostscriptVM_Object::AddLiveBytes(size - m_nCounted);
    m_nCounted = size;
}

CDV_PostscriptVM_Object_String::CDV_PostscriptVM_Object_String()
    : CDV_PostscriptVM_Object_Array(kPostscriptKindString, true),
      m_pBuffer(std::make_shared<CDV_PostscriptVM_ByteStore>())
{
}

// Makes a string of zero bytes. The default constructor has already supplied an empty store, which
// is resized and then accounted again.
CDV_PostscriptVM_Object_String::CDV_PostscriptVM_Object_String(int64_t n)
    : CDV_PostscriptVM_Object_String()
{
    const int64_t length = CappedLength(n, m_bTruncated);
    m_pBuffer->m_Bytes.assign(static_cast<size_t>(length), 0);
    m_pBuffer->Account();
    m_nCount = length;
}

CDV_PostscriptVM_Object_String::CDV_PostscriptVM_Object_String(const uint8_t* bytes, int64_t n)
    : CDV_PostscriptVM_Object_String()
{
    // A null pointer gives an empty string whatever n says, and this case is not marked as
    // truncated.
    const int64_t length = bytes ? CappedLength(n, m_bTruncated) : 0;
    if (length > 0)
    {
        m_pBuffer->m_Bytes.assign(bytes, bytes + length);
        m_pBuffer->Account();
    }
    m_nCount = length;
}

CDV_PostscriptVM_Object_String::CDV_PostscriptVM_Object_String(std::vector<uint8_t>&& bytes)
    : CDV_PostscriptVM_Object_Array(kPostscriptKindString, true)
{
    const int64_t length = CappedLength(static_cast<int64_t>(bytes.size()), m_bTruncated);
    if (m_bTruncated)
    {
        // Accounting goes by capacity, so resizing alone would leave the dropped bytes counted.
        // The request to shrink comes before the vector moves into its store.
        bytes.resize(static_cast<size_t>(length));
        bytes.shrink_to_fit();
    }
    m_pBuffer = std::make_shared<CDV_PostscriptVM_ByteStore>(std::move(bytes));
    m_nCount = length;
}

// Goes through SetText, so the string ends at the first zero byte in the text and the limits in
// AppendBytes apply. The constructors taking a vector or a pointer with a length keep zero bytes.
CDV_PostscriptVM_Object_String::CDV_PostscriptVM_Object_String(const std::string& text)
    : CDV_PostscriptVM_Object_String()
{
    CDV_PostscriptVM_Object_String::SetText(text);
}

// The pointer holds only until the store grows or is replaced. Views keep an offset rather than a
// pointer, so they stay valid when a shared store reallocates.
const uint8_t* CDV_PostscriptVM_Object_String::Data() const
{
    return m_pBuffer->m_Bytes.data() + m_nOffset;
}

// Writes go straight into the shared store, so each string viewing the same bytes sees them. No
// private copy is made here.
uint8_t* CDV_PostscriptVM_Object_String::MutableData()
{
    return m_pBuffer->m_Bytes.data() + m_nOffset;
}

bool CDV_PostscriptVM_Object_String::SharesBufferWith(const CDV_PostscriptVM_Object_String* other) const
{
    return other && other->m_pBuffer == m_pBuffer;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_String::Clone()
{
    return new CDV_PostscriptVM_Object_Array();
}

bool CDV_PostscriptVM_Object_String::CopyFrom(CDV_PostscriptVM_Object* source)
{
    if (!IsString(source))
        return false;
    auto* from = static_cast<CDV_PostscriptVM_Object_String*>(source);
    if (from->m_nCount > m_nCount)
        return false;
    // Source and target may be overlapping views of one store, which memmove allows and memcpy
    // does not. Copying the first three bytes of "abcd" onto its last three gives "aabc".
    if (from->m_nCount > 0)
        std::memmove(MutableData(), from->Data(), static_cast<size_t>(from->m_nCount));
    return true;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_String::CopyInto(CDV_PostscriptVM_Object* destination)
{
    if (!IsString(destination))
        return nullptr;
    auto* target = static_cast<CDV_PostscriptVM_Object_String*>(destination);
    if (target->m_nCount < m_nCount)
        return nullptr;
    if (m_nCount > 0)
        std::memmove(target->MutableData(), Data(), static_cast<size_t>(m_nCount));
    // The result is a view of the bytes just written in the destination, not a separate copy.
    return target->GetSubRange(0, m_nCount);
}

int64_t CDV_PostscriptVM_Object_String::GetInt()
{
    const std::string text = GetText();
    // Parsing gets a C string, so characters after an embedded zero byte take no part in the
    // number.
    return CStringToInt64(text.c_str(), 10);
}

double CDV_PostscriptVM_Object_String::GetReal()
{
    const std::string text = GetText();
    return CStringToDouble(text.c_str());
}

std::string CDV_PostscriptVM_Object_String::GetText()
{
    return std::string(reinterpret_cast<const char*>(Data()), static_cast<size_t>(m_nCount));
}

// Overwrites from the start and appends what is left over; the string never gets shorter. Setting
// "ab" on a string holding "hello" gives "abllo" with the length still 5. The overwritten part is
// visible to strings sharing the buffer.
void CDV_PostscriptVM_Object_String::SetText(const std::string& text)
{
    // The text ends at its first zero byte.
    const size_t n = std::min(text.size(), std::strlen(text.c_str()));
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const size_t overwrite = std::min(n, static_cast<size_t>(m_nCount));
    if (overwrite > 0)
        std::memcpy(MutableData(), bytes, overwrite);
    if (n > overwrite)
        AppendBytes(bytes + overwrite, static_cast<int64_t>(n - overwrite));
}

// Precondition: bytes must not point into this string's own store, because the insert can move
// that memory.
bool CDV_PostscriptVM_Object_String::AppendBytes(const uint8_t* bytes, int64_t n)
{
    if (n <= 0)
        return true;
    // Past the length limit, the part that fits is still appended and the call answers true with
    // the truncated flag set. It fails only when no room is left. The subtraction keeps a very
    // large n from overflowing.
    if (n > kPostscriptMaxStringLength - m_nCount)
    {
        m_bTruncated = true;
        n = kPostscriptMaxStringLength - m_nCount;
        if (n <= 0)
            return false;
    }
    // The live-byte cap is all or nothing: no byte is appended when the whole remainder does not
    // fit.
    if (LiveByteCount() + n > MaxLiveBytes())
    {
        m_bTruncated = true;
        return false;
    }
    // A view that does not end where its buffer ends gets a buffer of its own: appending must
    // not overwrite what another string sees beyond this view.
    if (m_nOffset + m_nCount != static_cast<int64_t>(m_pBuffer->m_Bytes.size()))
    {
        // The view's bytes are copied out of the old store before the pointer changes, and the
        // offset must then return to 0 because the new store starts at this view's first byte.
        m_pBuffer = std::make_shared<CDV_PostscriptVM_ByteStore>(Data(), Data() + m_nCount);
        m_nOffset = 0;
    }
    // Other views of the same store are unaffected by growth at the end: each keeps its own count
    // and so does not see the new bytes.
    m_pBuffer->m_Bytes.insert(m_pBuffer->m_Bytes.end(), bytes, bytes + n);
    m_pBuffer->Account();
    m_nCount += n;
    return true;
}

int64_t CDV_PostscriptVM_Object_String::GetLength()
{
    return m_nCount;
}

// Takes a fresh store instead of emptying the current one, so other strings sharing it keep their
// contents.
void CDV_PostscriptVM_Object_String::Clear()
{
    m_pBuffer = std::make_shared<CDV_PostscriptVM_ByteStore>();
    m_nOffset = 0;
    m_nCount = 0;
}

// Returns an integer object owned by the string, reused for each call. The next GetElement
// overwrites its value, so a caller must read it before asking for another and must not release
// the string's reference.
CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_String::GetElement(int64_t i)
{
    if (i < 0 || i >= m_nCount)
        return nullptr;
    if (!m_pElementScratch)
        m_pElementScratch = std::make_unique<CDV_PostscriptVM_Object_Int>(0);
    m_pElementScratch->m_nValue = Data()[i];
    return m_pElementScratch.get();
}

bool CDV_PostscriptVM_Object_String::SetElement(int64_t i, CDV_PostscriptVM_Object* object)
{
    if (i < 0 || i >= m_nCount)
        return false;
    // Keeps the low eight bits only: 300 becomes 44. A null object stores 0. As with arrays, the
    // object is released only on success; an index out of range leaves it with the caller.
    MutableData()[i] = static_cast<uint8_t>(object ? object->GetInt() & 0xFF : 0);
    ::Release(object);
    return true;
}

int64_t CDV_PostscriptVM_Object_String::GetElementInt(int64_t i)
{
    if (i < 0 || i >= m_nCount)
        return 0;
    return Data()[i];
}

bool CDV_PostscriptVM_Object_String::SetElementInt(int64_t i, int64_t value)
{
    if (i < 0 || i >= m_nCount)
        return false;
    MutableData()[i] = static_cast<uint8_t>(value & 0xFF);
    return true;
}

bool CDV_PostscriptVM_Object_String::AppendElement(CDV_PostscriptVM_Object* object)
{
    if (!object)
        return false;
    // The value is read before the release, which may destroy the object. The reference is used up
    // even if AppendBytes then refuses the byte.
    const uint8_t byte = static_cast<uint8_t>(object->GetInt() & 0xFF);
    object->Release();
    return AppendBytes(&byte, 1);
}

bool CDV_PostscriptVM_Object_String::InsertElement(CDV_PostscriptVM_Object* object, int64_t i)
{
    if (!object)
        return false;
    // An index outside the string appends, as for arrays. The object is passed on unreleased,
    // because AppendElement releases it.
    if (i < 0 || i >= m_nCount)
        return AppendElement(object);
    const uint8_t byte = static_cast<uint8_t>(object->GetInt() & 0xFF);
    object->Release();
    if (m_nCount >= kPostscriptMaxStringLength)
    {
        m_bTruncated = true;
        return false;
    }
    // Inserting moves the bytes after i: the string takes a buffer of its own.
    auto own = std::make_shared<CDV_PostscriptVM_ByteStore>(Data(), Data() + m_nCount);
    own->m_Bytes.insert(own->m_Bytes.begin() + i, byte);
    // The insert may have enlarged the vector after the constructor counted it, so the store is
    // accounted again.
    own->Account();
    m_pBuffer = own;
    m_nOffset = 0;
    ++m_nCount;
    return true;
}

// Creates a view without copying bytes. Offsets add up, so a view at 2 cut from a view at 3 starts
// at byte 5 of the store. The range rules match the array version: a negative count gives an empty
// view.
CDV_PostscriptVM_Object_Array* CDV_PostscriptVM_Object_String::GetSubRange(int64_t index, int64_t count)
{
    if (index < 0 || index > m_nCount || (count > 0 && count > m_nCount - index))
        return nullptr;
    auto* sub = new CDV_PostscriptVM_Object_String();
    sub->m_pBuffer = m_pBuffer;
    sub->m_nOffset = m_nOffset + index;
    sub->m_nCount = std::max<int64_t>(count, 0);
    return sub;
}

int64_t CDV_PostscriptVM_Object_String::CellCount()
{
    return m_nCount;
}

// Returns a copy with one zero byte added. For three bytes the vector has four entries while
// countOut gets 3, so zero bytes inside the data can still be told from the terminator.
std::vector<uint8_t> CDV_PostscriptVM_Object_String::GetCString(int64_t* countOut)
{
    std::vector<uint8_t> bytes(Data(), Data() + m_nCount);
    bytes.push_back(0);
    if (countOut)
        *countOut = m_nCount;
    return bytes;
}

bool CDV_PostscriptVM_Object_String::GetBytes(std::vector<uint8_t>& bytes)
{
    bytes.assign(Data(), Data() + m_nCount);
    return true;
}

CDV_PostscriptVM_Object_StringHexData::CDV_PostscriptVM_Object_StringHexData(const std::string& digits)
    : CDV_PostscriptVM_Object_String(digits)
{
}

CDV_PostscriptVM_Object_StringHexData::CDV_PostscriptVM_Object_StringHexData(std::vector<uint8_t>&& digits)
    : CDV_PostscriptVM_Object_String(std::move(digits))
{
}

CDV_PostscriptVM_Object_StringAscii85::CDV_PostscriptVM_Object_StringAscii85(const std::string& text)
    : CDV_PostscriptVM_Object_String(text)
{
}

CDV_PostscriptVM_Object_StringAscii85::CDV_PostscriptVM_Object_StringAscii85(std::vector<uint8_t>&& text)
    : CDV_PostscriptVM_Object_String(std::move(text))
{
}

namespace
{
// Keeps "!" to "u" and "z", then decodes into a buffer of (kept ÷ 4) × 5 + 5 bytes, or at
// least `capacity`; false when nothing decodes.
bool DecodeAscii85Text(const uint8_t* input, int64_t length, int64_t capacity, std::vector<uint8_t>& output)
{
    std::vector<uint8_t> kept;
    kept.reserve(static_cast<size_t>(std::max<int64_t>(length, 0)));
    for (int64_t i = 0; i < length; ++i)
        if ((input[i] >= '!' && input[i] <= 'u') || input[i] == 'z')
            kept.push_back(input[i]);
    const int64_t count = static_cast<int64_t>(kept.size());
    // A "z" gives four bytes from one character: make room for that too.
    int64_t zeroGroups = std::count(kept.begin(), kept.end(), static_cast<uint8_t>('z'));
    // The starting size assumes five characters for four bytes, with room to spare. Eight "z"
    // characters need 32 bytes, but (8 / 4) * 5 + 5 is only 15; the extra 8 * 4 makes it 47.
    const int64_t size = std::max<int64_t>(capacity, (count / 4) * 5 + 5 + zeroGroups * 4);
    if (count > 0xFFFFFF)
        return false;
    output.assign(static_cast<size_t>(size), 0);
    const int64_t decoded = Ascii85Decode(kept.data(), count, output.data(), size);
    // Negative results are error codes and 0 means no bytes came out. Both count as failure, so
    // empty or fully filtered input answers false with an empty output.
    if (decoded <= 0)
    {
        output.clear();
        return false;
    }
    // Cuts off unused room, including any surplus bytes that a short final group wrote beyond its
    // counted ones.
    output.resize(static_cast<size_t>(decoded));
    return true;
}
}  // namespace

// Decodes the stored characters anew on each call. Data and GetLength still refer to the encoded
// text, so their size differs from the result here.
bool CDV_PostscriptVM_Object_StringAscii85::GetBytes(std::vector<uint8_t>& bytes)
{
    return DecodeAscii85Text(Data(), m_nCount, 0, bytes);
}

// The body is passed as pointer and length, so zero bytes inside it are kept; the text constructor
// would stop at the first one.
CDV_PostscriptVM_Object_StringBinaryData::CDV_PostscriptVM_Object_StringBinaryData(const std::string& body,
                                                                                   const std::string& leadingText)
    : CDV_PostscriptVM_Object_String(reinterpret_cast<const uint8_t*>(body.data()),
                                     static_cast<int64_t>(body.size())),
      m_LeadingText(leadingText)
{
}

// ---------------------------------------------------------------------------------------------
// Files and filters
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_File::CDV_PostscriptVM_Object_File() : CDV_PostscriptVM_Object(kPostscriptKindFile)
{
}

CDV_PostscriptVM_Object_File::~CDV_PostscriptVM_Object_File()
{
    std::vector<CDV_PostscriptVM_Object_FileFilter*> filters;
    filters.swap(m_Filters);
    for (CDV_PostscriptVM_Object_FileFilter* filter : filters)
        ::Release(filter);
}

// Carries over the program-text flag and the filter names only. Input data, read position,
// recorded output and the filter objects are not copied.
CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_File::Clone()
{
    auto* copy = new CDV_PostscriptVM_Object_File();
    copy->m_bProgramText = m_bProgramText;
    copy->m_FilterNames = m_FilterNames;
    return copy;
}

// The bytes are borrowed, not copied or freed here, so they must outlive the reads. The position
// and the recorded output start over, but filters already added stay in place.
void CDV_PostscriptVM_Object_File::SetData(const uint8_t* bytes, int64_t length)
{
    m_pData = bytes;
    m_nDataLength = bytes ? std::max<int64_t>(length, 0) : 0;
    m_pPosition = bytes;
    m_nBytesRead = 0;
    m_Output.clear();
}

std::vector<uint8_t> CDV_PostscriptVM_Object_File::ReadBytes(int64_t n)
{
    std::vector<uint8_t> bytes;
    if (!m_pData || n <= 0)
        return bytes;
    const int64_t remaining = m_nDataLength - m_nBytesRead;
    const int64_t take = std::min(n, remaining);
    if (take <= 0)
        return bytes;
    bytes.assign(m_pPosition, m_pPosition + take);
    // Each byte handed out is also recorded, because GetDecodedOutput works on what has been read
    // and not on the whole input. With ten bytes, two reads of eight return eight and then two.
    m_Output.insert(m_Output.end(), bytes.begin(), bytes.end());
    m_pPosition += take;
    m_nBytesRead += take;
    return bytes;
}

bool CDV_PostscriptVM_Object_File::AtEnd() const
{
    return m_nBytesRead >= m_nDataLength;
}

// Starts from a copy of the recorded bytes, so it can be called again after more reads. Without
// filters the result is those bytes unchanged.
bool CDV_PostscriptVM_Object_File::GetDecodedOutput(std::vector<uint8_t>& decoded)
{
    decoded = m_Output;
    for (CDV_PostscriptVM_Object_FileFilter* filter : m_Filters)
    {
        std::vector<uint8_t> next;
        int64_t outLength = 0;
        // outLength goes in as a size hint, and 0 gives none. One failing filter empties the
        // result, so partly decoded data is never returned.
        if (!filter->Decode(decoded.data(), static_cast<int64_t>(decoded.size()), outLength, next))
        {
            decoded.clear();
            return false;
        }
        decoded.swap(next);
    }
    return true;
}

// The file takes over the caller's reference, which its destructor releases. The order of calls
// matters, as each filter receives the output of the one added before it.
void CDV_PostscriptVM_Object_File::AddFilter(CDV_PostscriptVM_Object_FileFilter* filter)
{
    if (filter)
        m_Filters.push_back(filter);
}

CDV_PostscriptVM_Object_FileFilter::CDV_PostscriptVM_Object_FileFilter(const std::string& name)
{
    m_Text = name;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_FileFilter::Clone()
{
    return new CDV_PostscriptVM_Object_FileFilter(m_Text);
}

// The base filter has no decoding of its own and always fails, which makes GetDecodedOutput fail
// for a file holding one.
bool CDV_PostscriptVM_Object_FileFilter::Decode(const uint8_t*, int64_t, int64_t&, std::vector<uint8_t>&)
{
    return false;
}

CDV_PostscriptVM_Object_FileFilter_Ascii85::CDV_PostscriptVM_Object_FileFilter_Ascii85()
    : CDV_PostscriptVM_Object_FileFilter("ASCII85Decode")
{
}

bool CDV_PostscriptVM_Object_FileFilter_Ascii85::Decode(const uint8_t* input, int64_t length,
                                                        int64_t& outLength, std::vector<uint8_t>& output)
{
    if (!input && length > 0)
        return false;
    // On entry outLength is a minimum buffer size; it is replaced by the decoded length only on
    // success.
    if (!DecodeAscii85Text(input, length, outLength, output))
        return false;
    outLength = static_cast<int64_t>(output.size());
    return true;
}

CDV_PostscriptVM_Object_FileFilter_RunLength::CDV_PostscriptVM_Object_FileFilter_RunLength()
    : CDV_PostscriptVM_Object_FileFilter("RunLengthDecode")
{
}

// The bytes 2 A B C 254 D 128 decode to ABCDDD: code 2 copies three bytes, 254 repeats the next
// one 257 - 254 = 3 times, and 128 ends the data. Missing input gives an empty result and success.
bool CDV_PostscriptVM_Object_FileFilter_RunLength::Decode(const uint8_t* input, int64_t length,
                                                          int64_t& outLength, std::vector<uint8_t>& output)
{
    output.clear();
    if (!input || length <= 0)
    {
        outLength = 0;
        return true;
    }
    // The output grows as needed (never past the cap) instead of a fixed extra allowance.
    const int64_t maxOutput = std::max<int64_t>(m_nMaxOutput, 0);
    // The hint only sets the first reservation and is held to the cap, so a large one cannot
    // reserve more than the output may use.
    output.reserve(static_cast<size_t>(std::min<int64_t>(outLength > 0 ? outLength : length, maxOutput)));
    int64_t i = 0;
    while (i < length)
    {
        const int code = input[i++];
        if (code == 128)
            break;
        if (code < 128)
        {
            // A literal run cut off by the end of the input gives the bytes that are there: code 5
            // asks for six, but with three left it copies three.
            const int64_t take = std::min<int64_t>(code + 1, length - i);
            if (static_cast<int64_t>(output.size()) + take > maxOutput)
                break;
            output.insert(output.end(), input + i, input + i + take);
            i += take;
        }
        else
        {
            // A repeat code without a byte after it ends decoding and keeps the output so far.
            if (i >= length)
                break;
            const int64_t repeat = 257 - code;
            // A run that would pass the cap is dropped whole. The call still answers true with
            // what was decoded before it.
            if (static_cast<int64_t>(output.size()) + repeat > maxOutput)
                break;
            output.insert(output.end(), static_cast<size_t>(repeat), input[i++]);
        }
    }
    outLength = static_cast<int64_t>(output.size());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Element functions
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object* GetElement(CDV_PostscriptVM_Object_Array* a, int64_t i)
{
    return a ? a->GetElement(i) : nullptr;
}

// A null array answers false, as an index out of range does, and the object's reference then
// remains with the caller.
bool SetElement(CDV_PostscriptVM_Object_Array* a, int64_t i, CDV_PostscriptVM_Object* object)
{
    return a && a->SetElement(i, object);
}

int64_t GetElementInt(CDV_PostscriptVM_Object_Array* a, int64_t i)
{
    return a ? a->GetElementInt(i) : 0;
}

bool SetElementInt(CDV_PostscriptVM_Object_Array* a, int64_t i, int64_t value)
{
    return a && a->SetElementInt(i, value);
}

bool AppendElement(CDV_PostscriptVM_Object_Array* a, CDV_PostscriptVM_Object* object)
{
    return a && a->AppendElement(object);
}

bool InsertElement(CDV_PostscriptVM_Object_Array* a, CDV_PostscriptVM_Object* object, int64_t i)
{
    return a && a->InsertElement(object, i);
}

void AppendCell(CDV_PostscriptVM_Object_Array* a, CDV_PostscriptVM_ElementCell* cell)
{
    if (a)
        a->AppendCell(cell);
}

CDV_PostscriptVM_Object_Array* GetSubArray(CDV_PostscriptVM_Object_Array* array, int64_t index, int64_t count)
{
    return array ? array->GetSubRange(index, count) : nullptr;
}

CDV_PostscriptVM_Object_String* GetSubString(CDV_PostscriptVM_Object_String* string, int64_t index, int64_t count)
{
    // The downcast holds because the string's GetSubRange creates a string or returns null,
    // although its declared type is the array.
    return string ? static_cast<CDV_PostscriptVM_Object_String*>(string->GetSubRange(index, count)) : nullptr;
}

// The name objects stay in the procedure and get the value found now stored beside them. Names
// without a definition are left as they are, and missing arguments also answer true.
bool BindNames(CDV_PostscriptVM_Object_Array* procedure, CDV_PostscriptVM* vm)
{
    CDV_PostscriptVM_DictStack* dicts = vm ? GetDictStack(vm) : nullptr;
    if (!procedure || !dicts)
        return true;
    for (int64_t i = 0; i < procedure->GetLength(); ++i)
    {
        CDV_PostscriptVM_Object* element = procedure->GetElement(i);
        // The kind test must come before the cast to the name class below, as elements can be of
        // any kind.
        if (!element || element->m_nKind != kPostscriptKindName)
            continue;
        if (CDV_PostscriptVM_Object* value = dicts->LookupName(element->m_Text))
            static_cast<CDV_PostscriptVM_Object_Name*>(element)->m_pBoundValue = value;
    }
    return true;
}

// Returns the number of bytes decoded, or a negative code: -252 for a group above 32 bits, -253
// for a character out of range, -254 for too much input and -255 for too little output room. White
// space is not skipped, so callers filter it out first.
int64_t Ascii85Decode(const uint8_t* input, int64_t n, uint8_t* output, int64_t capacity)
{
    if (n > 0xFFFFFF)
        return -254;
    // Rounds up to whole groups: seven characters need room for 8 bytes, although they decode to 4
    // + 1 = 5. A "z" is counted like any other character here, so the loop checks the room again.
    if (capacity < (n + 4) / 5 * 4)
        return -255;
    int64_t count = 0;
    int64_t i = 0;
    auto put = [&](uint32_t value) {
        if (count + 4 <= capacity)
        {
            output[count] = static_cast<uint8_t>(value >> 24);
            output[count + 1] = static_cast<uint8_t>(value >> 16);
            output[count + 2] = static_cast<uint8_t>(value >> 8);
            output[count + 3] = static_cast<uint8_t>(value);
            return true;
        }
        return false;
    };
    while (i < n)
    {
        // "z" is accepted only at the start of a group. Inside one it falls above "u" in the range
        // check and gives -253.
        if (input[i] == 'z')
        {
            if (count + 4 > capacity)
                return -255;
            put(0);
            count += 4;
            ++i;
            continue;
        }
        int k = 0;
        uint64_t value = 0;
        uint8_t digits[5];
        while (k < 5 && i < n)
        {
            const uint8_t c = input[i];
            if (c < '!' || c > 'u')
                return -253;
            digits[k++] = c;
            ++i;
        }
        // Padding with the highest digit rounds up, so the bytes that are kept come out right.
        // "5l" has digits 20 and 75; padded with 84s it gives 1090685999, whose top byte is 65.
        // Padded with zeros, the top byte would be 64.
        for (int pad = k; pad < 5; ++pad)
            digits[pad] = 'u';
        for (int d = 0; d < 5; ++d)
        {
            // 50529027 * 85 is exactly 0xFFFFFFFF, so a larger value must overflow 32 bits with
            // the fifth digit. At exactly this value a nonzero last digit still does, which the
            // check after the loop catches.
            if (d == 4 && value > 50529027)
                return -252;
            value = value * 85 + static_cast<uint64_t>(digits[d] - '!');
        }
        if (value > 0xFFFFFFFFull)
            return -252;
        // A short group of k characters carries k - 1 bytes, so a single leftover character gives
        // none and is passed over.
        const int produced = k == 5 ? 4 : k - 1;
        if (produced <= 0)
            continue;
        // The four bytes are written only when they all fit; a final group counts k − 1.
        if (count + 4 <= capacity)
            put(static_cast<uint32_t>(value));
        else if (count + produced <= capacity)
        {
            const uint8_t bytes[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                                      static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
            // Near the end of the buffer only the counted bytes are copied, so a short final group
            // still fits where four bytes would not.
            std::memcpy(output + count, bytes, static_cast<size_t>(produced));
        }
        else
            return -255;
        count += produced;
    }
    return count;
}

// Executable strings: each character code runs as a new integer object.
bool CDV_PostscriptVM_Object_String::Execute(CDV_PostscriptVM* vm)
{
    if (!IsExecutable())
        return CDV_PostscriptVM_Object::Execute(vm);
    // Length and data are read again each round, since running code may change the string. Each
    // byte gets a new integer, because the object from GetElement belongs to the string and would
    // be overwritten.
    for (int64_t i = 0; i < GetLength(); ++i)
        ExecuteObject(vm, new CDV_PostscriptVM_Object_Int(Data()[i]));
    return true;
}

// Gives a string's meaning as bytes, whatever its notation. Hex strings are told apart by
// dynamic_cast, since the kind value is the same for all strings; the others answer through
// GetBytes, which decodes Ascii85.
bool GetStringData(CDV_PostscriptVM_Object_String* string, std::vector<uint8_t>& out)
{
    out.clear();
    if (!string)
        return false;
    if (!dynamic_cast<CDV_PostscriptVM_Object_StringHexData*>(string))
        return string->GetBytes(out);
    std::vector<uint8_t> digits;
    string->GetBytes(digits);
    // Holds the first digit of a pair, with -1 for none. Characters that are not hex digits are
    // skipped without breaking a pair, so "4 A" still gives 0x4A.
    int pending = -1;
    for (uint8_t c : digits)
    {
        const int v = PostscriptHexDigit(c);
        if (v < 0)
            continue;
        if (pending < 0)
        {
            pending = v;
        }
        else
        {
            out.push_back(static_cast<uint8_t>(pending * 16 + v));
            pending = -1;
        }
    }
    // An odd last digit counts as if followed by 0: "4A7" gives 0x4A and 0x70.
    if (pending >= 0)
        out.push_back(static_cast<uint8_t>(pending * 16));
    return true;
}

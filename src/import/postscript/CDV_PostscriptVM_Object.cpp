/*
 * Implements the base of the PostScript values, the simple kinds, comments and pattern records,
 * and turns number tokens into objects. Objects live by reference count: the last Release destroys
 * them, through a per-thread list that keeps nested destruction flat. Objects made while an
 * owner's scope is open are also linked into that owner, whose FreeAll deletes them whatever their
 * counts. Duplicate gives the caller a reference of its own, either to a new object or to the same
 * one, and Execute uses it to push a value on the operand stack.
 */
#include "import/postscript/CDV_PostscriptVM_Object.h"

#include "foundation/CDV_NumberText.h"
#include "import/postscript/CDV_PostscriptVM_Limits.h"
#include "import/postscript/CDV_PostscriptVM_RecordAccess.h"
#include "import/postscript/internal/CDV_PostscriptVM_Stack.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace
{
// Counted per thread: an object destroyed on another thread than the one that made it leaves one
// count too high and the other too low.
thread_local int64_t t_nLiveObjects = 0;
thread_local int64_t t_nLiveBytes = 0;
thread_local int64_t t_nMaxLiveBytes = kPostscriptMaxLiveBytes;

// Objects whose last reference went, waiting to be destroyed. Destroying an object releases what
// it holds; those objects join the list instead of being destroyed inside the first destructor,
// so that a chain of a million nested arrays does not nest a million destructor calls.
struct PendingDestruction
{
    std::vector<CDV_PostscriptVM_Object*> m_Objects;
    // True while the outermost Release on this thread destroys objects; a Release made by their
    // destructors then only adds to m_Objects.
    bool m_bDraining = false;
};
thread_local PendingDestruction t_Pending;

// The owners whose scopes are open on this thread, the innermost last.
thread_local std::vector<CDV_PostscriptVM_ObjectOwner*> t_Owners;
// While an owner frees its objects: those objects. Releasing one of them does nothing then, as
// it may be gone already.
thread_local const std::unordered_set<const CDV_PostscriptVM_Object*>* t_pFreeing = nullptr;

// The list is swapped out first, so code reached by a destructor finds it empty and not half
// released.
void ReleaseAll(std::vector<CDV_PostscriptVM_Object*>& objects)
{
    std::vector<CDV_PostscriptVM_Object*> held;
    held.swap(objects);
    for (CDV_PostscriptVM_Object* object : held)
        ::Release(object);
}

void ReleaseEntries(std::vector<std::pair<std::string, std::vector<CDV_PostscriptVM_Object*>>>& entries)
{
    for (auto& entry : entries)
        ReleaseAll(entry.second);
    entries.clear();
}
}  // namespace

// The table follows the order of the kind constants: 1 gives "booleantype" and 15 "stringtype".
// Any other kind gives an empty text, not null, so the result can be used as a string at once.
const char* PostscriptKindTypeName(int32_t kind)
{
    static const char* const kNames[] = {"booleantype", "fonttype", "integertype", "marktype",
                                         "nametype", "nulltype", "operatortype", "realtype",
                                         "arraytype", "dicttype", "filetype", "gstatetype",
                                         "packedarraytype", "savetype", "stringtype"};
    if (kind >= 1 && kind <= 15)
        return kNames[kind - 1];
    return "";
}

// ---------------------------------------------------------------------------------------------
// Base
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object::CDV_PostscriptVM_Object(int32_t kind) : m_nKind(kind)
{
    ++t_nLiveObjects;
    // With no scope open the object has no owner and lives by its reference count alone.
    if (!t_Owners.empty())
    {
        CDV_PostscriptVM_ObjectOwner* owner = t_Owners.back();
        m_pOwner = owner;
        // New objects go in at the front, so linking takes the same time however many there are.
        // The first object is the one without a previous link, which the destructor relies on.
        m_pNextOwned = owner->m_pFirst;
        if (m_pNextOwned)
            m_pNextOwned->m_pPreviousOwned = this;
        owner->m_pFirst = this;
        ++owner->m_nCount;
    }
}

CDV_PostscriptVM_Object::~CDV_PostscriptVM_Object()
{
    m_nKind = kPostscriptKindNone;
    --t_nLiveObjects;
    // Unlinks the object from its owner's list. This writes to the owner and to both neighbours,
    // so an owner must outlive its objects or free them first.
    if (m_pOwner)
    {
        if (m_pPreviousOwned)
            m_pPreviousOwned->m_pNextOwned = m_pNextOwned;
        else
            m_pOwner->m_pFirst = m_pNextOwned;
        if (m_pNextOwned)
            m_pNextOwned->m_pPreviousOwned = m_pPreviousOwned;
        --m_pOwner->m_nCount;
        m_pOwner = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Owner
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_ObjectOwner::Scope::Scope(CDV_PostscriptVM_ObjectOwner& owner)
{
    t_Owners.push_back(&owner);
}

// Removes whatever scope was opened last, so scopes must close in reverse order and on the thread
// that opened them, as local variables do. Closing a scope frees nothing; the objects stay with
// the owner until FreeAll or their last Release.
CDV_PostscriptVM_ObjectOwner::Scope::~Scope()
{
    t_Owners.pop_back();
}

// Deletes the objects without regard to reference counts. That also frees cycles, such as an array
// that contains itself, whose counts would not reach zero.
void CDV_PostscriptVM_ObjectOwner::FreeAll()
{
    if (!m_pFirst)
        return;
    // All addresses are collected before the first delete. The destructors release what their
    // objects hold, and Release must then recognise objects of this owner without reading memory
    // that may be gone.
    std::unordered_set<const CDV_PostscriptVM_Object*> freeing;
    for (const CDV_PostscriptVM_Object* object = m_pFirst; object; object = object->m_pNextOwned)
        freeing.insert(object);
    // The previous set is put back at the end, so a FreeAll that runs inside another one does not
    // leave the outer one without its set.
    const auto* outer = t_pFreeing;
    t_pFreeing = &freeing;
    // Each destructor takes its object out of the list.
    while (m_pFirst)
        delete m_pFirst;
    t_pFreeing = outer;
}

int64_t CDV_PostscriptVM_Object::LiveObjectCount()
{
    return t_nLiveObjects;
}

int64_t CDV_PostscriptVM_Object::LiveByteCount()
{
    return t_nLiveBytes;
}

// A negative delta gives bytes back; whoever adds bytes must later take off the same amount.
void CDV_PostscriptVM_Object::AddLiveBytes(int64_t delta)
{
    t_nLiveBytes += delta;
}

int64_t CDV_PostscriptVM_Object::MaxLiveBytes()
{
    return t_nMaxLiveBytes;
}

void CDV_PostscriptVM_Object::SetMaxLiveBytes(int64_t maxBytes)
{
    t_nMaxLiveBytes = maxBytes;
}

// Drops one reference and destroys the object with the last one. For an array A holding B, which
// holds C, deleting A only queues B; the loop deletes B, which queues C, so the call depth does
// not grow with the nesting.
void CDV_PostscriptVM_Object::Release()
{
    // Only the address is looked at: the object may have been freed already.
    if (t_pFreeing && t_pFreeing->count(this) != 0)
        return;
    if (m_nRefCount > 1)
    {
        --m_nRefCount;
        return;
    }
    m_nRefCount = 0;
    PendingDestruction& pending = t_Pending;
    if (pending.m_bDraining)
    {
        // The object stays in memory with a count of 0 until the loop of the outermost Release
        // reaches it.
        pending.m_Objects.push_back(this);
        return;
    }
    // Set before the delete, as the destructor's own Release calls must already find it.
    pending.m_bDraining = true;
    delete this;
    while (!pending.m_Objects.empty())
    {
        // Taken off the list before the delete, because the destructor may append to the same
        // vector.
        CDV_PostscriptVM_Object* object = pending.m_Objects.back();
        pending.m_Objects.pop_back();
        delete object;
    }
    pending.m_bDraining = false;
}

// By default a duplicate is the same object with one more reference. Kinds with a simple value
// override this and return a new object; either way the caller has one reference to release.
CDV_PostscriptVM_Object* CDV_PostscriptVM_Object::Duplicate()
{
    Retain();
    return this;
}

bool CDV_PostscriptVM_Object::CopyFrom(CDV_PostscriptVM_Object*)
{
    return false;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object::CopyInto(CDV_PostscriptVM_Object*)
{
    return nullptr;
}

// Kinds without a number answer 0, so a caller that must tell a real 0 from no number has to look
// at m_nKind.
int64_t CDV_PostscriptVM_Object::GetInt()
{
    return 0;
}

double CDV_PostscriptVM_Object::GetReal()
{
    return 0.0;
}

std::string CDV_PostscriptVM_Object::GetText()
{
    return m_Text;
}

void CDV_PostscriptVM_Object::SetInt(int64_t)
{
}

void CDV_PostscriptVM_Object::SetReal(double)
{
}

void CDV_PostscriptVM_Object::SetText(const std::string& text)
{
    m_Text = text;
}

int64_t CDV_PostscriptVM_Object::GetLength()
{
    return 0;
}

void CDV_PostscriptVM_Object::FirstHook()
{
}

void CDV_PostscriptVM_Object::SecondHook()
{
}

// The default for data: executing a value pushes it on the operand stack. The duplicate keeps an
// operator that changes a number there from changing the one inside a procedure. Without a machine
// or a stack nothing is pushed, and the answer is still true.
bool CDV_PostscriptVM_Object::Execute(CDV_PostscriptVM* vm)
{
    CDV_PostscriptVM_Stack* stack = vm ? GetOperandStack(vm) : nullptr;
    if (!stack)
        return true;
    stack->Push(Duplicate());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Simple kinds
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_Null::CDV_PostscriptVM_Object_Null() : CDV_PostscriptVM_Object(kPostscriptKindNull)
{
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Null::Duplicate()
{
    return new CDV_PostscriptVM_Object_Null();
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Null::Clone()
{
    return new CDV_PostscriptVM_Object_Null();
}

CDV_PostscriptVM_Object_Boolean::CDV_PostscriptVM_Object_Boolean(bool value)
    : CDV_PostscriptVM_Object(kPostscriptKindBoolean), m_nValue(value ? 1 : 0)
{
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Boolean::Duplicate()
{
    auto* copy = new CDV_PostscriptVM_Object_Boolean(false);
    // Copied directly because the constructor would reduce it to 0 or 1; a value of 5 set through
    // SetInt stays 5 in the copy.
    copy->m_nValue = m_nValue;
    return copy;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Boolean::Clone()
{
    return Duplicate();
}

int64_t CDV_PostscriptVM_Object_Boolean::GetInt()
{
    return m_nValue;
}

void CDV_PostscriptVM_Object_Boolean::SetInt(int64_t value)
{
    m_nValue = value;
}

CDV_PostscriptVM_Object_Int::CDV_PostscriptVM_Object_Int(int64_t value)
    : CDV_PostscriptVM_Object(kPostscriptKindInteger), m_nValue(value)
{
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Int::Duplicate()
{
    return new CDV_PostscriptVM_Object_Int(m_nValue);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Int::Clone()
{
    return new CDV_PostscriptVM_Object_Int(m_nValue);
}

int64_t CDV_PostscriptVM_Object_Int::GetInt()
{
    return m_nValue;
}

double CDV_PostscriptVM_Object_Int::GetReal()
{
    return static_cast<double>(m_nValue);
}

void CDV_PostscriptVM_Object_Int::SetInt(int64_t value)
{
    m_nValue = value;
}

CDV_PostscriptVM_Object_Real::CDV_PostscriptVM_Object_Real(double value)
    : CDV_PostscriptVM_Object(kPostscriptKindReal), m_dValue(value)
{
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Real::Duplicate()
{
    return new CDV_PostscriptVM_Object_Real(m_dValue);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Real::Clone()
{
    return new CDV_PostscriptVM_Object_Real(m_dValue);
}

int64_t CDV_PostscriptVM_Object_Real::GetInt()
{
    // Converting a double outside the 64-bit range is undefined: saturate instead.
    if (std::isnan(m_dValue))
        return 0;
    // This is 2^63, which a double holds exactly. The largest 64-bit integer, 2^63 - 1, is not a
    // double, so the test compares with the first value that no longer fits.
    if (m_dValue >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (m_dValue <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    // The cast drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<int64_t>(m_dValue);
}

double CDV_PostscriptVM_Object_Real::GetReal()
{
    return m_dValue;
}

void CDV_PostscriptVM_Object_Real::SetInt(int64_t value)
{
    m_dValue = static_cast<double>(value);
}

void CDV_PostscriptVM_Object_Real::SetReal(double value)
{
    m_dValue = value;
}

CDV_PostscriptVM_Object_Name::CDV_PostscriptVM_Object_Name(const std::string& text, bool executable)
    : CDV_PostscriptVM_Object(kPostscriptKindName)
{
    m_Text = text;
    m_nExecutable = executable ? 1 : 0;
    // Short texts live inside the object; long ones are counted like string bytes.
    if (m_Text.size() > 64)
    {
        // The amount is stored so that the destructor gives back exactly what was added, even if
        // SetText has replaced the text since. A text of 64 bytes is not counted, one of 65 is, by
        // its capacity.
        m_nCountedBytes = static_cast<int64_t>(m_Text.capacity());
        AddLiveBytes(m_nCountedBytes);
    }
}

CDV_PostscriptVM_Object_Name::~CDV_PostscriptVM_Object_Name()
{
    AddLiveBytes(-m_nCountedBytes);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Name::Duplicate()
{
    return new CDV_PostscriptVM_Object_Name(m_Text, m_nExecutable != 0);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Name::Clone()
{
    return Duplicate();
}

CDV_PostscriptVM_Object_Mark::CDV_PostscriptVM_Object_Mark(const std::string& text)
    : CDV_PostscriptVM_Object(kPostscriptKindMark)
{
    m_Text = text;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Mark::Duplicate()
{
    return new CDV_PostscriptVM_Object_Mark(m_Text);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Mark::Clone()
{
    return Duplicate();
}

// Unlike the base version this pushes nothing, so executing a mark object leaves the operand stack
// as it was.
bool CDV_PostscriptVM_Object_Mark::Execute(CDV_PostscriptVM*)
{
    return true;
}

CDV_PostscriptVM_Object_Save::CDV_PostscriptVM_Object_Save() : CDV_PostscriptVM_Object(kPostscriptKindSave)
{
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Save::Clone()
{
    return new CDV_PostscriptVM_Object_Save();
}

// ---------------------------------------------------------------------------------------------
// Comments
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_Comment::CDV_PostscriptVM_Object_Comment(const std::string& text)
    : CDV_PostscriptVM_Object(kPostscriptKindComment)
{
    m_Text = text;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Comment::Clone()
{
    return new CDV_PostscriptVM_Object_Comment(m_Text);
}

CDV_PostscriptVM_Object_CommentStructured::CDV_PostscriptVM_Object_CommentStructured(const std::string& keyword)
    : CDV_PostscriptVM_Object(kPostscriptKindCommentStructured)
{
    m_Text = keyword;
    // The kind, version and suffix are worked out once from the keyword; a later SetText does not
    // update them.
    m_nCommentKind = KindFromKeyword(keyword, &m_nAiVersion, &m_AiSuffix);
}

CDV_PostscriptVM_Object_CommentStructured::~CDV_PostscriptVM_Object_CommentStructured()
{
    ReleaseAll(m_Arguments);
}

// The copy works out its kind again from the text, but the arguments are not copied.
CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_CommentStructured::Clone()
{
    return new CDV_PostscriptVM_Object_CommentStructured(m_Text);
}

void CDV_PostscriptVM_Object_CommentStructured::ClearArguments()
{
    ReleaseAll(m_Arguments);
}

// The pointer is lent without an added reference, so it is good only while the argument list holds
// the object.
CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_CommentStructured::GetArgument(int64_t index) const
{
    if (index < 0 || index >= static_cast<int64_t>(m_Arguments.size()))
        return nullptr;
    return m_Arguments[static_cast<size_t>(index)];
}

// The list takes over the caller's reference: nothing is retained here, and ReleaseAll gives it
// back later. Only null is refused.
bool CDV_PostscriptVM_Object_CommentStructured::AddArgument(CDV_PostscriptVM_Object* object)
{
    if (!object)
        return false;
    m_Arguments.push_back(object);
    return true;
}

// Tries whole keywords first, then prefixes, then the "%AI" form with a version number. The two
// outputs may be null and are written only for the "%AI" form, so callers set them beforehand.
int32_t CDV_PostscriptVM_Object_CommentStructured::KindFromKeyword(const std::string& keyword,
                                                                  int64_t* aiVersion,
                                                                  std::string* aiSuffix)
{
    struct Exact
    {
        const char* keyword;
        int32_t kind;
    };
    static const Exact kExact[] = {
        {"%%BeginProlog", kCommentBeginProlog},     {"%%EndProlog", kCommentEndProlog},
        {"%%EndResource", kCommentEndResource},     {"%%BeginSetup", kCommentBeginSetup},
        {"%%EndSetup", kCommentEndSetup},           {"%%PageTrailer", kCommentPageTrailer},
        {"%%BeginPageSetup", kCommentBeginPageSetup}, {"%%EndPageSetup", kCommentEndPageSetup},
        {"%%Trailer", kCommentTrailer},             {"%%BeginDefaults", kCommentBeginDefaults},
        {"%%EndDefaults", kCommentEndDefaults},     {"%%IncludeResource:", kCommentIncludeResource},
        {"%%EOF", kCommentEOF},
    };
    for (const Exact& entry : kExact)
        if (keyword == entry.keyword)
            return entry.kind;
    // Searching backwards from position 0 can match only at the start. The colon in "%%Page:"
    // keeps other keywords that begin with "%%Page" out, while "%%Page: 1 1" matches.
    auto beginsWith = [&keyword](const char* prefix) { return keyword.rfind(prefix, 0) == 0; };
    if (beginsWith("%%BeginResource:"))
        return kCommentBeginResource;
    if (beginsWith("%%Page:"))
        return kCommentPage;
    if (keyword == "%%EndComments")
        return kCommentEndComments;
    if (beginsWith("%%BeginBinary:"))
        return kCommentBeginBinary;
    if (beginsWith("%%EndBinary"))
        return kCommentEndBinary;
    // The shortest keyword of the "%AI" form, such as "%AI5_", has five characters, so the indexes
    // 0 to 3 below exist.
    if (keyword.size() < 5)
        return kCommentOther;
    if (keyword[0] != '%' || keyword[1] != 'A' || keyword[2] != 'I' ||
        !std::isdigit(static_cast<unsigned char>(keyword[3])))
        return kCommentOther;

    size_t position = 3;
    int64_t version = 0;
    // Digits are still skipped after the version has stopped growing, so the underscore is found
    // behind a number of any length. The last step starts from at most 10^17 - 1 and gives at most
    // 10^18 - 1, which fits.
    while (position < keyword.size() && std::isdigit(static_cast<unsigned char>(keyword[position])))
    {
        // Saturate rather than overflow on a long run of digits.
        if (version < 100000000000000000)
            version = version * 10 + (keyword[position] - '0');
        ++position;
    }
    // Reported before the suffix is looked at: "%AI3_Foo" gives version 3 and suffix "Foo"
    // although its kind is kCommentOther.
    if (aiVersion)
        *aiVersion = version;
    if (position >= keyword.size() || keyword[position] != '_')
        return kCommentOther;
    const std::string suffix = keyword.substr(position + 1);
    if (aiSuffix)
        *aiSuffix = suffix;
    static const Exact kSuffixes[] = {
        {"BeginLayer", kCommentAiBeginLayer},
        {"EndLayer--", kCommentAiEndLayer},
        {"Note", kCommentAiNote},
        {"File", kCommentAiFile},
        {"BeginRaster", kCommentAiBeginRaster},
        {"EndRaster", kCommentAiEndRaster},
        {"Begin_NonPrinting", kCommentAiBeginNonPrinting},
        {"End_NonPrinting--", kCommentAiEndNonPrinting},
        {"BeginPalette", kCommentAiBeginPalette},
        {"EndPalette", kCommentAiEndPalette},
    };
    // The whole suffix must match, with its trailing dashes where the table has them:
    // "%AI5_EndLayer--" is the end of a layer, "%AI5_EndLayer" is not.
    for (const Exact& entry : kSuffixes)
        if (suffix == entry.keyword)
            return entry.kind;
    return kCommentOther;
}

// ---------------------------------------------------------------------------------------------
// Pattern and shading records
// ---------------------------------------------------------------------------------------------

namespace
{
// A new record of the same class with the same text and no entries.
template <class T>
CDV_PostscriptVM_Object* CloneEmptyRecord(const CDV_PostscriptVM_Object* record)
{
    auto* copy = new T();
    copy->m_Text = record->m_Text;
    return copy;
}
}  // namespace

CDV_PostscriptVM_Object_EntryRecord::~CDV_PostscriptVM_Object_EntryRecord()
{
    // The entries hold bare pointers, so clearing the vector alone would not give their references
    // back.
    ReleaseEntries(m_Entries);
}

CDV_PostscriptVM_Object_PatternType::CDV_PostscriptVM_Object_PatternType()
    : CDV_PostscriptVM_Object_EntryRecord(kPostscriptKindPatternType)
{
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_PatternType::Clone()
{
    return CloneEmptyRecord<CDV_PostscriptVM_Object_PatternType>(this);
}

// Leaves the operand stack alone, where the base version would push the record.
bool CDV_PostscriptVM_Object_PatternType::Execute(CDV_PostscriptVM*)
{
    return true;
}

CDV_PostscriptVM_Object_ShadingFunctionType::CDV_PostscriptVM_Object_ShadingFunctionType()
    : CDV_PostscriptVM_Object_EntryRecord(kPostscriptKindShadingFunctionType)
{
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_ShadingFunctionType::Clone()
{
    return CloneEmptyRecord<CDV_PostscriptVM_Object_ShadingFunctionType>(this);
}

CDV_PostscriptVM_Object_ShadingType::CDV_PostscriptVM_Object_ShadingType()
    : CDV_PostscriptVM_Object_EntryRecord(kPostscriptKindShadingType)
{
}

CDV_PostscriptVM_Object_ShadingType::~CDV_PostscriptVM_Object_ShadingType()
{
    ::Release(m_pFunction);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_ShadingType::Clone()
{
    return CloneEmptyRecord<CDV_PostscriptVM_Object_ShadingType>(this);
}

// ---------------------------------------------------------------------------------------------
// Cells and number tokens
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_ElementCell* MakeCell(CDV_PostscriptVM_Object* object)
{
    auto* cell = new CDV_PostscriptVM_ElementCell();
    // The cell takes over the caller's reference to the object; ReleaseCell gives it back.
    cell->m_pObject = object;
    return cell;
}

void RetainCell(CDV_PostscriptVM_ElementCell* cell)
{
    if (cell)
        ++cell->m_nRefCount;
}

// The cell has a count of its own, apart from the object's. However many holders share the cell,
// the object loses just one reference, when the last of them lets go.
void ReleaseCell(CDV_PostscriptVM_ElementCell* cell)
{
    if (!cell)
        return;
    if (--cell->m_nRefCount > 0)
        return;
    ::Release(cell->m_pObject);
    delete cell;
}

// Accepts plain integers and the radix form base#digits, and gives null for anything else. For
// "16#FF" the first conversion reads 16 and stops at "#", the second reads FF in base 16, and the
// result is 255.
CDV_PostscriptVM_Object* ParseInteger(const std::string& text)
{
    if (text.empty())
        return nullptr;
    const char* start = text.c_str();
    const char* stop = nullptr;
    const int64_t value = CStringToInt64(start, 10, &stop);
    if (stop == start)
        return nullptr;
    // The length is compared too, because a zero byte inside the text also ends the C conversion
    // early.
    if (*stop == '\0' && static_cast<size_t>(stop - start) == text.size())
        return new CDV_PostscriptVM_Object_Int(value);
    if (*stop != '#')
        return nullptr;
    // Radix numbers: the C conversion takes bases 2 to 36 only.
    if (value < 2 || value > 36)
        return nullptr;
    const char* digits = stop + 1;
    if (*digits == '\0')
        return nullptr;
    const char* end = nullptr;
    const int64_t radixValue = CStringToInt64(digits, static_cast<int>(value), &end);
    // Every character must be a digit of the base: "8#19" stops at the 9 and is refused, so
    // MakeNumberOrName makes a name of it.
    if (end == digits || static_cast<size_t>(end - start) != text.size())
        return nullptr;
    return new CDV_PostscriptVM_Object_Int(radixValue);
}

CDV_PostscriptVM_Object* ParseReal(const std::string& text)
{
    if (text.empty())
        return nullptr;
    const char* start = text.c_str();
    const char* stop = nullptr;
    const double value = CStringToDouble(start, &stop);
    // The whole text must be used up, so "1.5x" is not a number.
    if (stop == start || static_cast<size_t>(stop - start) != text.size())
        return nullptr;
    return new CDV_PostscriptVM_Object_Real(value);
}

namespace {

// The common forms of a number token, [+-]digits and [+-]digits.digits (either side of the
// point may be empty, not both), read without the C conversions when the result is sure to be
// the same: an integer of at most 18 digits, or a real whose digits make an integer of at most
// 2^53 divided by a power of ten of at most 10^22 (both exact, so the one division rounds as
// the C conversion does). False for any other text, which takes the general road.
bool ReadPlainNumberToken(const std::string& text, int64_t& integer, double& real, bool& isReal)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    uint64_t mantissa = 0;
    int digits = 0;
    bool point = false;
    for (; p < end; ++p)
    {
        const char c = *p;
        if (c >= '0' && c <= '9')
        {
            // Eighteen digits stay below 10^18, which fits both the unsigned mantissa and the
            // signed result. Leading zeros count as well, so a long run of them takes the general
            // road.
            if (++digits > 18)
                return false;
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        }
        else if (c == '.' && !point)
        {
            point = true;
        }
        else
        {
            return false;
        }
    }
    // Catches the empty text, a lone sign and a lone point, which are not numbers.
    if (digits == 0)
        return false;
    isReal = point;
    if (!point)
    {
        integer = negative ? -static_cast<int64_t>(mantissa) : static_cast<int64_t>(mantissa);
        return true;
    }
    // A leading "+" changes nothing; the shared reader takes a "-" only.
    const char* const from = text.data() + (text[0] == '+' ? 1 : 0);
    return ReadShortDecimal(from, end, real);
}

}  // namespace

// Never returns null: what cannot be read as a number becomes an executable name. "12" is an
// integer, "1.5" a real, and "1e3" fails the quick reader and ParseInteger but is read by
// ParseReal as 1000.
CDV_PostscriptVM_Object* MakeNumberOrName(const std::string& text)
{
    int64_t integer = 0;
    double real = 0.0;
    bool isReal = false;
    if (ReadPlainNumberToken(text, integer, real, isReal))
        return isReal ? static_cast<CDV_PostscriptVM_Object*>(new CDV_PostscriptVM_Object_Real(real))
                      : static_cast<CDV_PostscriptVM_Object*>(new CDV_PostscriptVM_Object_Int(integer));
    // Only a digit, a sign, a point, white space or the start of "inf"/"nan" can begin a number
    // the C conversions accept; anything else is a name at once.
    const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    const bool maybeNumber = (first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.' ||
                             first == 'i' || first == 'I' || first == 'n' || first == 'N' || first == ' ' ||
                             (first >= '\t' && first <= '\r');
    // An empty text ends here as well, as its first character is taken as 0, and gives an empty
    // name.
    if (!maybeNumber)
        return new CDV_PostscriptVM_Object_Name(text, true);
    // Integers are tried first, so a whole number too long for the quick reader does not become a
    // real unless ParseInteger refuses it. Radix numbers are read only here.
    if (CDV_PostscriptVM_Object* number = ParseInteger(text))
        return number;
    if (CDV_PostscriptVM_Object* number = ParseReal(text))
        return number;
    // Reached by words that merely begin like a number, such as "index" or a lone "-".
    return new CDV_PostscriptVM_Object_Name(text, true);
}

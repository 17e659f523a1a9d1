// The objects of the PostScript interpreter: the reference-counted base class, the simple kinds
// (booleans, numbers, names, marks, nulls, save objects), the comments the scanner reads and the
// element cells that arrays and strings are built of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CDV_PostscriptVM;
class CDV_PostscriptVM_Stack;
class CDV_PostscriptVM_DictStack;

// Kind codes; 1 to 15 are the ones whose names `type` answers.
enum : int32_t
{
    kPostscriptKindNone = 0,
    kPostscriptKindBoolean = 1,
    kPostscriptKindFont = 2,
    kPostscriptKindInteger = 3,
    kPostscriptKindMark = 4,
    kPostscriptKindName = 5,
    kPostscriptKindNull = 6,
    kPostscriptKindOperator = 7,
    kPostscriptKindReal = 8,
    kPostscriptKindArray = 9,
    kPostscriptKindDict = 10,
    kPostscriptKindFile = 11,
    kPostscriptKindGState = 12,
    kPostscriptKindPackedArray = 13,
    kPostscriptKindSave = 14,
    kPostscriptKindString = 15,
    kPostscriptKindComment = 16,
    kPostscriptKindCommentStructured = 17,
    kPostscriptKindPatternType = 18,
    kPostscriptKindShadingType = 19,
    kPostscriptKindShadingFunctionType = 20,
};

// Access attributes (stored, never enforced).
enum : int32_t
{
    kPostscriptAccessUnlimited = 0,
    kPostscriptAccessReadOnly = 1,
    kPostscriptAccessExecuteOnly = 2,
    kPostscriptAccessNone = 3,
};

// The name `type` answers for a kind: "integertype" for 3, empty for 0 and 16 to 20.
const char* PostscriptKindTypeName(int32_t kind);

class CDV_PostscriptVM_Object;

// The objects an interpreter record made: every object created on a thread while one of the
// owner's scopes is the innermost there (a record's runs open one). Programs can tie objects into
// cycles (a dictionary stored in itself) whose counts never reach 0; FreeAll frees whatever of the
// owner's objects is still alive, whatever references remain.
class CDV_PostscriptVM_ObjectOwner
{
public:
    CDV_PostscriptVM_ObjectOwner() = default;
    ~CDV_PostscriptVM_ObjectOwner() { FreeAll(); }
    CDV_PostscriptVM_ObjectOwner(const CDV_PostscriptVM_ObjectOwner&) = delete;
    CDV_PostscriptVM_ObjectOwner& operator=(const CDV_PostscriptVM_ObjectOwner&) = delete;

    // While it lives, objects made on the calling thread belong to the owner.
    class Scope
    {
    public:
        explicit Scope(CDV_PostscriptVM_ObjectOwner& owner);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Frees every object of the owner that is still alive. Objects made outside its scopes that
    // only these objects referred to are released as usual.
    void FreeAll();
    // Objects of the owner that are still alive.
    int64_t Count() const { return m_nCount; }

private:
    friend class CDV_PostscriptVM_Object;
    CDV_PostscriptVM_Object* m_pFirst = nullptr;
    int64_t m_nCount = 0;
};

// The base of every interpreter value. A new object has one reference, owned by its creator.
class CDV_PostscriptVM_Object
{
public:
    explicit CDV_PostscriptVM_Object(int32_t kind);
    CDV_PostscriptVM_Object(const CDV_PostscriptVM_Object&) = delete;
    CDV_PostscriptVM_Object& operator=(const CDV_PostscriptVM_Object&) = delete;

    // Shares (composite kinds: retains and answers this) or copies (simple kinds).
    virtual CDV_PostscriptVM_Object* Duplicate();
    // A new object of the same kind (see each class).
    virtual CDV_PostscriptVM_Object* Clone() = 0;
    virtual bool CopyFrom(CDV_PostscriptVM_Object* source);
    virtual CDV_PostscriptVM_Object* CopyInto(CDV_PostscriptVM_Object* destination);
    virtual int64_t GetInt();
    virtual double GetReal();
    virtual std::string GetText();
    virtual void SetInt(int64_t value);
    virtual void SetReal(double value);
    virtual void SetText(const std::string& text);
    virtual int64_t GetLength();
    virtual void FirstHook();
    virtual void SecondHook();
    // Pushes Duplicate() on the operand stack and answers true.
    virtual bool Execute(CDV_PostscriptVM* vm);
    virtual ~CDV_PostscriptVM_Object();

    // The same as Duplicate (the name the operator classes use).
    CDV_PostscriptVM_Object* Copy() { return Duplicate(); }

    void Retain() { ++m_nRefCount; }
    // Drops one reference; the object is destroyed when the count was 1 or less. Objects it
    // held in turn are destroyed one after the other, never nested (any depth is safe).
    void Release();

    bool IsExecutable() const { return m_nExecutable != 0; }
    bool IsSimpleKind() const { return m_nKind >= 1 && m_nKind <= 8; }
    bool IsCompositeKind() const { return m_nKind >= 9 && m_nKind <= 15; }

    // Objects alive on the calling thread (the interpreter caps this per run).
    static int64_t LiveObjectCount();
    // String and dictionary-key bytes alive on the calling thread (capped likewise).
    static int64_t LiveByteCount();
    static void AddLiveBytes(int64_t delta);
    // The live bytes beyond which new strings are made empty on this thread (a run may lower
    // it; kPostscriptMaxLiveBytes by default).
    static int64_t MaxLiveBytes();
    static void SetMaxLiveBytes(int64_t maxBytes);

    int32_t m_nKind;
    int32_t m_nExecutable = 0;
    int32_t m_nAccess = kPostscriptAccessUnlimited;
    std::string m_Text;
    int64_t m_nRefCount = 1;

private:
    friend class CDV_PostscriptVM_ObjectOwner;
    // The owner that took the object (null for objects made outside a run) and its neighbours
    // in the owner's list.
    CDV_PostscriptVM_ObjectOwner* m_pOwner = nullptr;
    CDV_PostscriptVM_Object* m_pPreviousOwned = nullptr;
    CDV_PostscriptVM_Object* m_pNextOwned = nullptr;
};

inline void Retain(CDV_PostscriptVM_Object* object)
{
    if (object)
        object->Retain();
}
inline void Release(CDV_PostscriptVM_Object* object)
{
    if (object)
        object->Release();
}
inline bool IsSimpleKind(const CDV_PostscriptVM_Object* object)
{
    return object && object->IsSimpleKind();
}
inline bool IsCompositeKind(const CDV_PostscriptVM_Object* object)
{
    return object && object->IsCompositeKind();
}

class CDV_PostscriptVM_Object_Null : public CDV_PostscriptVM_Object
{
public:
    CDV_PostscriptVM_Object_Null();
    CDV_PostscriptVM_Object* Duplicate() override;
    CDV_PostscriptVM_Object* Clone() override;
};

class CDV_PostscriptVM_Object_Boolean : public CDV_PostscriptVM_Object
{
public:
    explicit CDV_PostscriptVM_Object_Boolean(bool value);
    CDV_PostscriptVM_Object* Duplicate() override;
    CDV_PostscriptVM_Object* Clone() override;
    int64_t GetInt() override;
    void SetInt(int64_t value) override;

    int64_t m_nValue;
};

class CDV_PostscriptVM_Object_Int : public CDV_PostscriptVM_Object
{
public:
    explicit CDV_PostscriptVM_Object_Int(int64_t value);
    CDV_PostscriptVM_Object* Duplicate() override;
    CDV_PostscriptVM_Object* Clone() override;
    int64_t GetInt() override;
    double GetReal() override;
    void SetInt(int64_t value) override;

    int64_t m_nValue;
};

class CDV_PostscriptVM_Object_Real : public CDV_PostscriptVM_Object
{
public:
    explicit CDV_PostscriptVM_Object_Real(double value);
    CDV_PostscriptVM_Object* Duplicate() override;
    CDV_PostscriptVM_Object* Clone() override;
    // Truncated toward zero, saturated at the 64-bit limits (NaN gives 0).
    int64_t GetInt() override;
    double GetReal() override;
    void SetInt(int64_t value) override;
    void SetReal(double value) override;

    double m_dValue;
};

class CDV_PostscriptVM_Object_Name : public CDV_PostscriptVM_Object
{
public:
    CDV_PostscriptVM_Object_Name(const std::string& text, bool executable);
    ~CDV_PostscriptVM_Object_Name() override;
    CDV_PostscriptVM_Object* Duplicate() override;
    CDV_PostscriptVM_Object* Clone() override;

    // The value `bind` found for the name; not owned, not used by name execution.
    CDV_PostscriptVM_Object* m_pBoundValue = nullptr;
    // The text bytes counted against the thread's live bytes (long texts only).
    int64_t m_nCountedBytes = 0;
};

// A mark; its text is "[", "<<", "]" or ">>".
class CDV_PostscriptVM_Object_Mark : public CDV_PostscriptVM_Object
{
public:
    explicit CDV_PostscriptVM_Object_Mark(const std::string& text);
    CDV_PostscriptVM_Object* Duplicate() override;
    CDV_PostscriptVM_Object* Clone() override;
    // Does nothing (the interpreter pushes marks itself).
    bool Execute(CDV_PostscriptVM* vm) override;
};

class CDV_PostscriptVM_Object_Save : public CDV_PostscriptVM_Object
{
public:
    CDV_PostscriptVM_Object_Save();
    CDV_PostscriptVM_Object* Clone() override;
};

// An ordinary comment; its text is what followed the "%".
class CDV_PostscriptVM_Object_Comment : public CDV_PostscriptVM_Object
{
public:
    explicit CDV_PostscriptVM_Object_Comment(const std::string& text);
    CDV_PostscriptVM_Object* Clone() override;
};

// Kinds of structured comments (document-structuring and Illustrator comments).
enum : int32_t
{
    kCommentOther = 1,
    kCommentEndComments = 2,
    kCommentBeginProlog = 3,
    kCommentEndProlog = 4,
    kCommentBeginResource = 5,
    kCommentEndResource = 6,
    kCommentBeginSetup = 7,
    kCommentEndSetup = 8,
    kCommentPage = 9,
    kCommentPageTrailer = 10,
    kCommentBeginPageSetup = 11,
    kCommentEndPageSetup = 12,
    kCommentTrailer = 13,
    kCommentBeginDefaults = 14,
    kCommentEndDefaults = 15,
    kCommentIncludeResource = 16,
    kCommentBeginBinary = 17,
    kCommentEndBinary = 18,
    kCommentEOF = 19,
    kCommentAiBeginLayer = 21,
    kCommentAiEndLayer = 22,
    kCommentAiNote = 23,
    kCommentAiFile = 24,
    kCommentAiBeginRaster = 25,
    kCommentAiEndRaster = 26,
    kCommentAiBeginNonPrinting = 27,
    kCommentAiEndNonPrinting = 28,
    kCommentAiBeginPalette = 29,
    kCommentAiEndPalette = 30,
};

// A structured comment: its text is the keyword ("%%BoundingBox:", "%AI5_BeginLayer"), the
// rest of its line is held as argument objects.
class CDV_PostscriptVM_Object_CommentStructured : public CDV_PostscriptVM_Object
{
public:
    explicit CDV_PostscriptVM_Object_CommentStructured(const std::string& keyword);
    ~CDV_PostscriptVM_Object_CommentStructured() override;
    CDV_PostscriptVM_Object* Clone() override;
    virtual void ClearArguments();

    // The argument at index, not retained; null outside the list.
    CDV_PostscriptVM_Object* GetArgument(int64_t index) const;
    // Appends the object, taking over its reference; false (nothing added) for null.
    bool AddArgument(CDV_PostscriptVM_Object* object);
    int64_t GetArgumentCount() const { return static_cast<int64_t>(m_Arguments.size()); }

    // The kind computed from a keyword (also sets the Illustrator version and suffix).
    static int32_t KindFromKeyword(const std::string& keyword, int64_t* aiVersion = nullptr,
                                   std::string* aiSuffix = nullptr);

    int32_t m_nCommentKind = kCommentOther;
    std::vector<CDV_PostscriptVM_Object*> m_Arguments;
    int64_t m_nAiVersion = 0;
    std::string m_AiSuffix;
};

inline CDV_PostscriptVM_Object* GetArgument(CDV_PostscriptVM_Object_CommentStructured* comment,
                                            int64_t index)
{
    return comment ? comment->GetArgument(index) : nullptr;
}
inline bool AddArgument(CDV_PostscriptVM_Object_CommentStructured* comment,
                        CDV_PostscriptVM_Object* object)
{
    return comment && comment->AddArgument(object);
}

// Records of pattern, shading and shading-function entries (filled by the importer's side):
// each entry a list of owned objects, by key.
class CDV_PostscriptVM_Object_EntryRecord : public CDV_PostscriptVM_Object
{
public:
    explicit CDV_PostscriptVM_Object_EntryRecord(int32_t kind) : CDV_PostscriptVM_Object(kind) {}
    ~CDV_PostscriptVM_Object_EntryRecord() override;

    std::vector<std::pair<std::string, std::vector<CDV_PostscriptVM_Object*>>> m_Entries;
};

class CDV_PostscriptVM_Object_PatternType : public CDV_PostscriptVM_Object_EntryRecord
{
public:
    CDV_PostscriptVM_Object_PatternType();
    // A new empty record with the same text.
    CDV_PostscriptVM_Object* Clone() override;
    bool Execute(CDV_PostscriptVM* vm) override;
};

class CDV_PostscriptVM_Object_ShadingFunctionType : public CDV_PostscriptVM_Object_EntryRecord
{
public:
    CDV_PostscriptVM_Object_ShadingFunctionType();
    CDV_PostscriptVM_Object* Clone() override;
};

class CDV_PostscriptVM_Object_ShadingType : public CDV_PostscriptVM_Object_EntryRecord
{
public:
    CDV_PostscriptVM_Object_ShadingType();
    ~CDV_PostscriptVM_Object_ShadingType() override;
    CDV_PostscriptVM_Object* Clone() override;

    int64_t m_nShadingType = 0;
    CDV_PostscriptVM_Object_ShadingFunctionType* m_pFunction = nullptr;  // owned
};

// The unit that arrays hold: one owned object (may be null), shared by sub-ranges.
struct CDV_PostscriptVM_ElementCell
{
    CDV_PostscriptVM_Object* m_pObject = nullptr;
    int64_t m_nRefCount = 1;
};

// A new cell holding the object (taking over its reference).
CDV_PostscriptVM_ElementCell* MakeCell(CDV_PostscriptVM_Object* object);
void RetainCell(CDV_PostscriptVM_ElementCell* cell);
// When the count drops to 0 the cell releases its object and is freed.
void ReleaseCell(CDV_PostscriptVM_ElementCell* cell);

// Number tokens: a new integer (radix form "16#FF" included) or real, or null.
CDV_PostscriptVM_Object* ParseInteger(const std::string& text);
CDV_PostscriptVM_Object* ParseReal(const std::string& text);
// ParseInteger, then ParseReal, else an executable name.
CDV_PostscriptVM_Object* MakeNumberOrName(const std::string& text);

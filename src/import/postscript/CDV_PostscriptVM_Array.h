// Arrays, procedures, strings, file objects and their decode filters.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Object.h"

#include <memory>
#include <string>
#include <vector>

// An array: a list of element cells, which sub-ranges share with their source.
class CDV_PostscriptVM_Object_Array : public CDV_PostscriptVM_Object
{
public:
    // An empty array.
    CDV_PostscriptVM_Object_Array();
    // n cells, each holding a new null (at most the array length limit; m_bTruncated tells).
    explicit CDV_PostscriptVM_Object_Array(int64_t n);
    ~CDV_PostscriptVM_Object_Array() override;

    CDV_PostscriptVM_Object* Clone() override;
    bool CopyFrom(CDV_PostscriptVM_Object* source) override;
    CDV_PostscriptVM_Object* CopyInto(CDV_PostscriptVM_Object* destination) override;
    int64_t GetLength() override;
    bool Execute(CDV_PostscriptVM* vm) override;
    // Releases every cell and empties the list.
    virtual void Clear();

    // Elements (the object in a cell): reads take no reference, writes take over one.
    virtual CDV_PostscriptVM_Object* GetElement(int64_t i);
    virtual bool SetElement(int64_t i, CDV_PostscriptVM_Object* object);
    virtual int64_t GetElementInt(int64_t i);
    virtual bool SetElementInt(int64_t i, int64_t value);
    virtual bool AppendElement(CDV_PostscriptVM_Object* object);
    virtual bool InsertElement(CDV_PostscriptVM_Object* object, int64_t i);
    // A new array (string) sharing the cells index … index + count − 1; null outside the range.
    virtual CDV_PostscriptVM_Object_Array* GetSubRange(int64_t index, int64_t count);
    // Appends an existing cell the caller has retained for this array.
    void AppendCell(CDV_PostscriptVM_ElementCell* cell);

    std::vector<CDV_PostscriptVM_ElementCell*> m_Cells;
    // Set when a constructor or append was cut at its length limit.
    bool m_bTruncated = false;

protected:
    explicit CDV_PostscriptVM_Object_Array(int32_t kind, bool);
    // Element i of the target becomes a Duplicate of element i (empty cells skipped).
    void DuplicateInto(CDV_PostscriptVM_Object_Array& target);
};

// An executable array that the scanner fills from "{" … "}".
class CDV_PostscriptVM_Object_Proc : public CDV_PostscriptVM_Object_Array
{
public:
    CDV_PostscriptVM_Object_Proc();
    // Executes the elements in order; stops at the first that fails.
    bool Execute(CDV_PostscriptVM* vm) override;
    // Called with 0 when the scanner has read "}", with 1 when the procedure starts to run.
    virtual void StartHook(int32_t phase);
};

// The bytes strings share, counted against the thread's live bytes while they exist.
struct CDV_PostscriptVM_ByteStore
{
    CDV_PostscriptVM_ByteStore() = default;
    explicit CDV_PostscriptVM_ByteStore(std::vector<uint8_t>&& bytes);
    CDV_PostscriptVM_ByteStore(const uint8_t* begin, const uint8_t* end);
    ~CDV_PostscriptVM_ByteStore();
    CDV_PostscriptVM_ByteStore(const CDV_PostscriptVM_ByteStore&) = delete;
    CDV_PostscriptVM_ByteStore& operator=(const CDV_PostscriptVM_ByteStore&) = delete;
    // Brings the counted size up to date after the bytes changed.
    void Account();

    std::vector<uint8_t> m_Bytes;
    int64_t m_nCounted = 0;
};

// A string: its characters are bytes in a buffer that sub-strings share (a view of offset and
// length), so `getinterval` results see later changes of their source and back.
class CDV_PostscriptVM_Object_String : public CDV_PostscriptVM_Object_Array
{
public:
    // An empty string.
    CDV_PostscriptVM_Object_String();
    // n zero bytes (capped at the string length limit).
    explicit CDV_PostscriptVM_Object_String(int64_t n);
    // The bytes (capped at the string length limit); also its text.
    CDV_PostscriptVM_Object_String(const uint8_t* bytes, int64_t n);
    // SetText with the text.
    explicit CDV_PostscriptVM_Object_String(const std::string& text);
    // Takes the bytes over without copying them (capped at the string length limit).
    explicit CDV_PostscriptVM_Object_String(std::vector<uint8_t>&& bytes);

    CDV_PostscriptVM_Object* Clone() override;
    bool CopyFrom(CDV_PostscriptVM_Object* source) override;
    CDV_PostscriptVM_Object* CopyInto(CDV_PostscriptVM_Object* destination) override;
    // The text read as a decimal number by the C library.
    int64_t GetInt() override;
    double GetReal() override;
    // The characters, rebuilt from the bytes (the bytes are the only copy a string keeps).
    std::string GetText() override;
    // Overwrites from the start, appending beyond the length; never shortens.
    void SetText(const std::string& text) override;
    int64_t GetLength() override;
    void Clear() override;

    // The element read gives an integer owned by the string, valid until the next read.
    CDV_PostscriptVM_Object* GetElement(int64_t i) override;
    // Stores the low byte of the object's GetInt and releases the object.
    bool SetElement(int64_t i, CDV_PostscriptVM_Object* object) override;
    int64_t GetElementInt(int64_t i) override;
    // Stores the low byte (300 stores 44).
    bool SetElementInt(int64_t i, int64_t value) override;
    bool AppendElement(CDV_PostscriptVM_Object* object) override;
    bool InsertElement(CDV_PostscriptVM_Object* object, int64_t i) override;
    CDV_PostscriptVM_Object_Array* GetSubRange(int64_t index, int64_t count) override;
    // Executable strings: each character code runs as a new integer (the element read's
    // scratch integer must never reach a stack).
    bool Execute(CDV_PostscriptVM* vm) override;

    virtual int64_t CellCount();
    // The characters followed by a zero byte; countOut receives their number.
    virtual std::vector<uint8_t> GetCString(int64_t* countOut);
    // The bytes; false when they cannot be had (the ASCII85 string that does not decode).
    virtual bool GetBytes(std::vector<uint8_t>& bytes);

    // Direct access to the view (no copy).
    const uint8_t* Data() const;
    uint8_t* MutableData();
    bool SharesBufferWith(const CDV_PostscriptVM_Object_String* other) const;

protected:
    bool AppendBytes(const uint8_t* bytes, int64_t n);

    std::shared_ptr<CDV_PostscriptVM_ByteStore> m_pBuffer;
    int64_t m_nOffset = 0;
    int64_t m_nCount = 0;
    std::unique_ptr<CDV_PostscriptVM_Object_Int> m_pElementScratch;
};

// "<…>": the hexadecimal digits are kept as the characters, not decoded.
class CDV_PostscriptVM_Object_StringHexData : public CDV_PostscriptVM_Object_String
{
public:
    explicit CDV_PostscriptVM_Object_StringHexData(const std::string& digits);
    explicit CDV_PostscriptVM_Object_StringHexData(std::vector<uint8_t>&& digits);
};

// The value of a hexadecimal digit (either case), -1 for any other character.
inline int PostscriptHexDigit(int c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The bytes a string stands for: a hexadecimal string's digits decoded (other characters
// skipped; an odd last digit is followed by 0), a base-85 string's text decoded, any other
// string's bytes. False when they cannot be had.
bool GetStringData(CDV_PostscriptVM_Object_String* string, std::vector<uint8_t>& out);

// "<~…~": GetBytes decodes the base-85 text.
class CDV_PostscriptVM_Object_StringAscii85 : public CDV_PostscriptVM_Object_String
{
public:
    explicit CDV_PostscriptVM_Object_StringAscii85(const std::string& text);
    explicit CDV_PostscriptVM_Object_StringAscii85(std::vector<uint8_t>&& text);
    bool GetBytes(std::vector<uint8_t>& bytes) override;
};

// A binary data section; m_LeadingText is its first line without the line end.
class CDV_PostscriptVM_Object_StringBinaryData : public CDV_PostscriptVM_Object_String
{
public:
    CDV_PostscriptVM_Object_StringBinaryData(const std::string& body, const std::string& leadingText);

    std::string m_LeadingText;
};

class CDV_PostscriptVM_Object_FileFilter;

// A file object serving bytes it does not own (image data while a data procedure runs).
class CDV_PostscriptVM_Object_File : public CDV_PostscriptVM_Object
{
public:
    CDV_PostscriptVM_Object_File();
    ~CDV_PostscriptVM_Object_File() override;
    CDV_PostscriptVM_Object* Clone() override;

    void SetData(const uint8_t* bytes, int64_t length);
    // The next min(n, remaining) bytes, also appended to the output.
    std::vector<uint8_t> ReadBytes(int64_t n);
    bool AtEnd() const;
    // The output passed through the filters in order; false when a filter fails.
    bool GetDecodedOutput(std::vector<uint8_t>& decoded);
    // Appends a filter (taking over its reference).
    void AddFilter(CDV_PostscriptVM_Object_FileFilter* filter);

    std::vector<CDV_PostscriptVM_Object_FileFilter*> m_Filters;
    std::vector<uint8_t> m_Output;
    const uint8_t* m_pData = nullptr;
    int64_t m_nDataLength = 0;
    const uint8_t* m_pPosition = nullptr;
    int64_t m_nBytesRead = 0;
    // The program's own text (currentfile outside image sections): reads take the text that
    // follows in the program. The names of every filter put on it, in order.
    bool m_bProgramText = false;
    std::vector<std::string> m_FilterNames;
};

// A decode filter in a file's filter list; its text is the filter's name.
class CDV_PostscriptVM_Object_FileFilter : public CDV_PostscriptVM_Object_File
{
public:
    explicit CDV_PostscriptVM_Object_FileFilter(const std::string& name = std::string());
    CDV_PostscriptVM_Object* Clone() override;
    // Decodes input into output; outLength is a size hint on entry and the decoded length on
    // success. The base filter decodes nothing (false).
    virtual bool Decode(const uint8_t* input, int64_t length, int64_t& outLength,
                        std::vector<uint8_t>& output);
};

class CDV_PostscriptVM_Object_FileFilter_Ascii85 : public CDV_PostscriptVM_Object_FileFilter
{
public:
    CDV_PostscriptVM_Object_FileFilter_Ascii85();
    bool Decode(const uint8_t* input, int64_t length, int64_t& outLength,
                std::vector<uint8_t>& output) override;
};

class CDV_PostscriptVM_Object_FileFilter_RunLength : public CDV_PostscriptVM_Object_FileFilter
{
public:
    CDV_PostscriptVM_Object_FileFilter_RunLength();
    bool Decode(const uint8_t* input, int64_t length, int64_t& outLength,
                std::vector<uint8_t>& output) override;

    // The most bytes one decode produces; the data is cut there.
    static constexpr int64_t kMaxOutput = 256 * 1024 * 1024;
    int64_t m_nMaxOutput = kMaxOutput;
};

// Element access on arrays and strings (null arrays answer null, 0 or false).
CDV_PostscriptVM_Object* GetElement(CDV_PostscriptVM_Object_Array* a, int64_t i);
bool SetElement(CDV_PostscriptVM_Object_Array* a, int64_t i, CDV_PostscriptVM_Object* object);
int64_t GetElementInt(CDV_PostscriptVM_Object_Array* a, int64_t i);
bool SetElementInt(CDV_PostscriptVM_Object_Array* a, int64_t i, int64_t value);
bool AppendElement(CDV_PostscriptVM_Object_Array* a, CDV_PostscriptVM_Object* object);
bool InsertElement(CDV_PostscriptVM_Object_Array* a, CDV_PostscriptVM_Object* object, int64_t i);
void AppendCell(CDV_PostscriptVM_Object_Array* a, CDV_PostscriptVM_ElementCell* cell);
CDV_PostscriptVM_Object_Array* GetSubArray(CDV_PostscriptVM_Object_Array* array, int64_t index,
                                           int64_t count);
CDV_PostscriptVM_Object_String* GetSubString(CDV_PostscriptVM_Object_String* string,
                                             int64_t index, int64_t count);

// `bind`: every name element gets the value the dictionary stack gives it as its bound value.
bool BindNames(CDV_PostscriptVM_Object_Array* procedure, CDV_PostscriptVM* vm);

// Decodes base-85 text (end marker removed) into output; the byte count or a negative code:
// −252 a group overflows, −253 a character outside "!"…"u", −254 more than 16,777,215
// characters, −255 capacity too small.
int64_t Ascii85Decode(const uint8_t* input, int64_t n, uint8_t* output, int64_t capacity);

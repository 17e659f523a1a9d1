// The object stack of the interpreter (operands, input files, dictionaries) and the halftone
// stack.
#pragma once

#include <cstdint>
#include <vector>

class CDV_PostscriptVM_Object;
class CDV_PostscriptVM_Object_Array;
class CDV_PostscriptVM_Object_Dict;
class CDV_PostscriptVM_Object_DictHalftone;

// An ordered list of owned references, bottom first.
class CDV_PostscriptVM_Stack
{
public:
    CDV_PostscriptVM_Stack() = default;
    CDV_PostscriptVM_Stack(const CDV_PostscriptVM_Stack&) = delete;
    CDV_PostscriptVM_Stack& operator=(const CDV_PostscriptVM_Stack&) = delete;
    virtual ~CDV_PostscriptVM_Stack();

    // Appends, taking over the reference; null is ignored. Beyond the size limit the object is
    // released, nothing is pushed, the overflow flag is set and false answered.
    virtual bool Push(CDV_PostscriptVM_Object* object);
    // Removes the top and hands its reference to the caller; null when empty.
    virtual CDV_PostscriptVM_Object* Pop();
    // The i-th object from the top (0 = top), not retained.
    virtual CDV_PostscriptVM_Object* Peek(int64_t i) const;
    // The i-th object from the bottom, not retained.
    virtual CDV_PostscriptVM_Object* At(int64_t i) const;
    // "]": the objects down to the mark "[" as a new array; null (and nothing kept) without one.
    virtual CDV_PostscriptVM_Object_Array* PopArray();
    // ">>": the pairs down to the mark "<<" as a new dictionary named "D"; null without one.
    virtual CDV_PostscriptVM_Object_Dict* PopDictionary();
    virtual int64_t Count() const;
    // Objects above the topmost mark; the whole count without a mark.
    virtual int64_t CountToMark() const;
    virtual void Clear();
    // Releases down to and including the topmost mark (everything without one).
    virtual void ClearToMark();
    // Pushes a Copy of each of the top n objects, deepest first; false when n is out of range.
    virtual bool CopyTop(int64_t n);
    // Pushes a Copy of the n-th object from the top; false when there is none.
    virtual bool Index(int64_t n);
    // Stores a Copy of every object, bottom first, into the array from element start on.
    virtual void StoreInArray(CDV_PostscriptVM_Object_Array* array, int64_t start);
    // Rolls the top n objects by j places (j taken modulo n); false when n is out of range.
    virtual bool Roll(int64_t n, int64_t j);
    virtual void OnChange();
    virtual void OnChangeEnd();

    // Names the operators use for the same operations.
    int64_t GetSize() const { return Count(); }
    bool PushIndexed(int64_t n) { return Index(n); }

    // 0 = no limit.
    void SetMaxCount(int64_t maxCount) { m_nMaxCount = maxCount; }
    int64_t GetMaxCount() const { return m_nMaxCount; }
    // Set when a push was refused at the size limit; cleared by ResetOverflow.
    bool HasOverflowed() const { return m_bOverflow; }
    void ResetOverflow() { m_bOverflow = false; }

protected:
    std::vector<CDV_PostscriptVM_Object*> m_Objects;
    int64_t m_nMaxCount = 0;
    bool m_bOverflow = false;
};

// The halftone stack with the "default" and "current" halftone dictionaries.
class CDV_PostscriptVM_HalftoneStack : public CDV_PostscriptVM_Stack
{
public:
    ~CDV_PostscriptVM_HalftoneStack() override;
    // Creates both dictionaries and fills them with their built-in entries.
    void Setup();
    void Clear() override;

    CDV_PostscriptVM_Object_DictHalftone* m_pDefault = nullptr;
    CDV_PostscriptVM_Object_DictHalftone* m_pCurrent = nullptr;
};

#include "import/postscript/internal/CDV_PostscriptVM_Stack.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"

#include <algorithm>

namespace
{
bool IsMarkWithText(const CDV_PostscriptVM_Object* object, const char* text)
{
    return object->m_nKind == kPostscriptKindMark && object->m_Text == text;
}
}  // namespace

CDV_PostscriptVM_Stack::~CDV_PostscriptVM_Stack()
{
    // The derived classes' Clear has already run; release what is left.
    CDV_PostscriptVM_Stack::Clear();
}

bool CDV_PostscriptVM_Stack::Push(CDV_PostscriptVM_Object* object)
{
    if (!object)
        return false;
    if (m_nMaxCount > 0 && static_cast<int64_t>(m_Objects.size()) >= m_nMaxCount)
    {
        m_bOverflow = true;
        object->Release();
        return false;
    }
    m_Objects.push_back(object);
    return true;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Stack::Pop()
{
    if (m_Objects.empty())
        return nullptr;
    CDV_PostscriptVM_Object* object = m_Objects.back();
    m_Objects.pop_back();
    return object;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Stack::Peek(int64_t i) const
{
    const int64_t count = static_cast<int64_t>(m_Objects.size());
    if (i < 0 || i >= count)
        return nullptr;
    return m_Objects[static_cast<size_t>(count - 1 - i)];
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Stack::At(int64_t i) const
{
    if (i < 0 || i >= static_cast<int64_t>(m_Objects.size()))
        return nullptr;
    return m_Objects[static_cast<size_t>(i)];
}

CDV_PostscriptVM_Object_Array* CDV_PostscriptVM_Stack::PopArray()
{
    // Find the mark first so that a missing one changes nothing but the popped objects' fate.
    std::vector<CDV_PostscriptVM_Object*> popped;
    while (CDV_PostscriptVM_Object* object = Pop())
    {
        if (IsMarkWithText(object, "["))
        {
            object->Release();
            auto* array = new CDV_PostscriptVM_Object_Array();
            array->m_Cells.reserve(popped.size());
            for (auto it = popped.rbegin(); it != popped.rend(); ++it)
                array->AppendElement(*it);
            return array;
        }
        popped.push_back(object);
    }
    for (CDV_PostscriptVM_Object* object : popped)
        object->Release();
    return nullptr;
}

CDV_PostscriptVM_Object_Dict* CDV_PostscriptVM_Stack::PopDictionary()
{
    std::vector<CDV_PostscriptVM_Object*> popped;
    while (CDV_PostscriptVM_Object* object = Pop())
    {
        if (IsMarkWithText(object, "<<"))
        {
            object->Release();
            std::reverse(popped.begin(), popped.end());
            auto* dict = new CDV_PostscriptVM_Object_Dict("D");
            size_t i = 0;
            for (; i + 1 < popped.size(); i += 2)
            {
                dict->PutObject(popped[i], popped[i + 1]);
                popped[i]->Release();
            }
            if (i < popped.size())
                popped[i]->Release();
            return dict;
        }
        popped.push_back(object);
    }
    for (CDV_PostscriptVM_Object* object : popped)
        object->Release();
    return nullptr;
}

int64_t CDV_PostscriptVM_Stack::Count() const
{
    return static_cast<int64_t>(m_Objects.size());
}

int64_t CDV_PostscriptVM_Stack::CountToMark() const
{
    const int64_t count = Count();
    for (int64_t i = 0; i < count; ++i)
        if (Peek(i)->m_nKind == kPostscriptKindMark)
            return i;
    return count;
}

void CDV_PostscriptVM_Stack::Clear()
{
    while (CDV_PostscriptVM_Object* object = Pop())
        object->Release();
}

void CDV_PostscriptVM_Stack::ClearToMark()
{
    OnChange();
    while (CDV_PostscriptVM_Object* object = Pop())
    {
        const bool isMark = object->m_nKind == kPostscriptKindMark;
        object->Release();
        if (isMark)
            break;
    }
    OnChange();
}

bool CDV_PostscriptVM_Stack::CopyTop(int64_t n)
{
    if (n < 0 || n > Count())
        return false;
    const int64_t first = Count() - n;
    for (int64_t i = 0; i < n; ++i)
        if (!Push(m_Objects[static_cast<size_t>(first + i)]->Copy()))
            return false;
    return true;
}

bool CDV_PostscriptVM_Stack::Index(int64_t n)
{
    CDV_PostscriptVM_Object* object = Peek(n);
    if (!object)
        return false;
    return Push(object->Copy());
}

void CDV_PostscriptVM_Stack::StoreInArray(CDV_PostscriptVM_Object_Array* array, int64_t start)
{
    if (!array)
        return;
    for (size_t i = 0; i < m_Objects.size(); ++i)
    {
        CDV_PostscriptVM_Object* copy = m_Objects[i]->Copy();
        if (!array->SetElement(start + static_cast<int64_t>(i), copy))
            ::Release(copy);
    }
}

bool CDV_PostscriptVM_Stack::Roll(int64_t n, int64_t j)
{
    if (n < 0 || n > Count())
        return false;
    if (n == 0)
        return true;
    // An upward step moves the top below the others: a right rotation of the group by j mod n.
    int64_t shift = j % n;
    if (shift < 0)
        shift += n;
    if (shift == 0)
        return true;
    auto first = m_Objects.end() - n;
    std::rotate(first, m_Objects.end() - shift, m_Objects.end());
    return true;
}

void CDV_PostscriptVM_Stack::OnChange()
{
}

void CDV_PostscriptVM_Stack::OnChangeEnd()
{
}

// ---------------------------------------------------------------------------------------------
// Halftone stack
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_HalftoneStack::~CDV_PostscriptVM_HalftoneStack()
{
    Clear();
}

void CDV_PostscriptVM_HalftoneStack::Setup()
{
    ::Release(m_pDefault);
    ::Release(m_pCurrent);
    m_pDefault = new CDV_PostscriptVM_Object_DictHalftone("default");
    m_pDefault->Populate();
    m_pCurrent = new CDV_PostscriptVM_Object_DictHalftone("current");
    m_pCurrent->Populate();
}

void CDV_PostscriptVM_HalftoneStack::Clear()
{
    CDV_PostscriptVM_Stack::Clear();
    ::Release(m_pDefault);
    m_pDefault = nullptr;
    ::Release(m_pCurrent);
    m_pCurrent = nullptr;
}

// A value of a record that nearly every record leaves at its default (a layer colour, a source
// file, a carried colour). It holds no storage until a different value is stored, and reads as
// the default until then; a copy copies the value (and storage only when the source has it).
// The default comes from Default::Value(), a function answering a lasting const T&;
// Default::IsDefault(value) tells whether a value is exactly the default (every field).
#pragma once

#include <memory>

template <class T, class Default>
class CDV_VrimValueSlot
{
public:
    CDV_VrimValueSlot() = default;
    CDV_VrimValueSlot(const CDV_VrimValueSlot& other) { *this = other; }
    CDV_VrimValueSlot& operator=(const CDV_VrimValueSlot& other)
    {
        if (this != &other) {
            if (other.m_pValue)
                Edit() = *other.m_pValue;
            else
                m_pValue.reset();
        }
        return *this;
    }
    // Stores the value; storage is made only when it differs from the current one.
    CDV_VrimValueSlot& operator=(const T& value)
    {
        if (m_pValue)
            *m_pValue = value;
        else if (!Default::IsDefault(value))
            m_pValue.reset(new T(value));
        return *this;
    }

    const T& Get() const { return m_pValue ? *m_pValue : Default::Value(); }
    operator const T&() const { return Get(); }
    const T* operator->() const { return &Get(); }
    // The value to change in place, made from the default on first use.
    T& Edit()
    {
        if (!m_pValue)
            m_pValue.reset(new T(Default::Value()));
        return *m_pValue;
    }
    // Back to the default.
    void Reset() { m_pValue.reset(); }
    // Storage was made (the value may still equal the default).
    bool HasStorage() const { return m_pValue != nullptr; }

private:
    std::unique_ptr<T> m_pValue;
};

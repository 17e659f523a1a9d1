// A 3 x 3 matrix of an object that stays the identity for nearly every object (its transform,
// the parts of a glyph's placement, the saved state of a live drag, a group's extent matrix). It
// holds no storage until a caller changes it, and reads as the identity until then; a copy
// copies the values.
#pragma once

#include <algorithm>
#include <memory>

class CDV_VrimMatrixSlot
{
public:
    CDV_VrimMatrixSlot() = default;
    CDV_VrimMatrixSlot(const CDV_VrimMatrixSlot& other) { *this = other; }
    CDV_VrimMatrixSlot& operator=(const CDV_VrimMatrixSlot& other)
    {
        if (this != &other) {
            if (other.m_pValues)
                std::copy(other.m_pValues.get(), other.m_pValues.get() + 9, Edit());
            else
                m_pValues.reset();
        }
        return *this;
    }

    // The nine values in row order; the identity while none were set.
    const double* Get() const { return m_pValues ? m_pValues.get() : Identity(); }
    operator const double*() const { return Get(); }
    // The values to change, made from the identity on first use.
    double* Edit()
    {
        if (!m_pValues) {
            m_pValues.reset(new double[9]);
            std::copy(Identity(), Identity() + 9, m_pValues.get());
        }
        return m_pValues.get();
    }
    // Stores the nine values; storage is made only for values other than the identity.
    void Set(const double* values)
    {
        if (m_pValues || !std::equal(values, values + 9, Identity()))
            std::copy(values, values + 9, Edit());
    }
    // The identity, kept in the storage when there is one (values read before stay valid).
    void SetIdentity()
    {
        if (m_pValues)
            std::copy(Identity(), Identity() + 9, m_pValues.get());
    }
    // Back to the identity, the storage freed.
    void Reset() { m_pValues.reset(); }
    const double* begin() const { return Get(); }
    const double* end() const { return Get() + 9; }
    // Storage was made (the values may still be the identity).
    bool HasStorage() const { return m_pValues != nullptr; }

private:
    static const double* Identity()
    {
        static constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        return kIdentity;
    }

    std::unique_ptr<double[]> m_pValues;
};

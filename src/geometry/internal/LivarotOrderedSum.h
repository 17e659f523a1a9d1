// Comparisons of a sum of non-negative values, added one after the other in order, decided
// without that slow chain of additions where the answer is certain. The curve fit sums the
// squared misses of its points this way: only whether a sum is below a bound matters, and the
// answer must be the one the in-order sum gives.
#pragma once

#include <cmath>
#include <cstddef>

class LivarotOrderedSum
{
public:
    // The values first ... end - 1 of `values` (each non-negative, or NaN).
    LivarotOrderedSum(const double* values, size_t first, size_t end)
        : m_values(values), m_first(first), m_end(end)
    {
        // Four running sums (independent chains), then their total: any order of adding
        // non-negative values is within a relative (count) units in the last place of the
        // in-order sum, so the margin below covers both with room to spare.
        double s[4] = {0.0, 0.0, 0.0, 0.0};
        size_t i = first;
        for (; i + 3 < end; i += 4) {
            s[0] += values[i];
            s[1] += values[i + 1];
            s[2] += values[i + 2];
            s[3] += values[i + 3];
        }
        for (; i < end; i++)
            s[0] += values[i];
        m_quick = (s[0] + s[1]) + (s[2] + s[3]);
        const double count = end > first ? static_cast<double>(end - first) : 0.0;
        m_margin = (8.0 * count + 64.0) * 0x1p-53;
        m_known = !std::isfinite(m_quick) || !(m_margin < 0.25);
        if (m_known)
            m_exact = Exact();
    }

    // The sum added in order, as the plain loop gives it.
    double Exact()
    {
        if (!m_exactDone) {
            double sum = 0.0;
            for (size_t i = m_first; i < m_end; i++)
                sum += m_values[i];
            m_exact = sum;
            m_exactDone = true;
        }
        return m_exact;
    }

    // Bounds certain to hold the in-order sum (the smallest normal number covers what the
    // relative margin loses among subnormal numbers).
    double Low() const { return m_quick - m_quick * m_margin - 0x1p-1022; }
    double High() const { return m_quick + m_quick * m_margin + 0x1p-1022; }
    double Margin() const { return m_margin; }

    // Exact() < limit.
    bool Below(double limit)
    {
        if (!m_known && std::isfinite(limit)) {
            if (High() < limit)
                return true;
            if (Low() >= limit)
                return false;
        }
        return Exact() < limit;
    }

    // Exact() < other.Exact() + slack (slack non-negative).
    bool BelowSumPlus(LivarotOrderedSum& other, double slack)
    {
        if (!m_known && !other.m_known && std::isfinite(slack)) {
            const double margin = m_margin > other.m_margin ? m_margin : other.m_margin;
            const double boundLow = (other.Low() + slack) * (1.0 - margin) - 0x1p-1022;
            const double boundHigh = (other.High() + slack) * (1.0 + margin) + 0x1p-1022;
            if (High() < boundLow)
                return true;
            if (Low() >= boundHigh)
                return false;
        }
        return Exact() < other.Exact() + slack;
    }

private:
    const double* m_values;
    size_t m_first;
    size_t m_end;
    double m_quick = 0.0;
    double m_margin = 0.0;
    double m_exact = 0.0;
    bool m_known = false;
    bool m_exactDone = false;
};

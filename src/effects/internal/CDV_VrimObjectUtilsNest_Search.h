// Candidate search of the nesting engine: the parts in placement order (largest first) with one
// rotation each, drawn at random among the allowed angles that let the part fit on the sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class CDV_VrimObjectUtilsNest_ObjectClipper;

struct NestCandidate
{
    std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> m_Parts;  // not owned
    std::vector<double> m_Rotations;  // degrees, one per part
    double m_dFitness = 0.0;  // 0 until evaluated; lower is better
};

class NestSearch
{
public:
    NestSearch() = default;
    virtual ~NestSearch();

    // Deletes every candidate and empties the part and candidate lists.
    virtual void Clear();
    // Orders the parts by signed area (stable), chooses a rotation for each and appends the first
    // candidate. The sheet and parts are not owned.
    virtual void Start(const CDV_VrimObjectUtilsNest_ObjectClipper& sheet,
                       const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>& parts, int64_t rotations);
    // An allowed rotation for which the rotated part fits the sheet bounds (within 1e-9); 0 when
    // none does.
    virtual double ChooseRotation(const CDV_VrimObjectUtilsNest_ObjectClipper& part);

    // The allowed angles (i * 360) / n in whole degrees; none for n <= 0.
    static std::vector<double> AllowedAngles(int64_t n);

    // With a seed every Start draws the same rotations; without one each choice is seeded from
    // the system random device.
    void SetSeed(std::optional<uint32_t> seed) { m_seed = seed; }

    std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*> m_Parts;
    int64_t m_nRotations = 0;
    double m_SheetBounds[4] = {0.0, 0.0, 0.0, 0.0};  // min x, min y, max x, max y
    std::vector<std::unique_ptr<NestCandidate>> m_Candidates;

private:
    std::optional<uint32_t> m_seed;
    std::mt19937 m_generator;
};

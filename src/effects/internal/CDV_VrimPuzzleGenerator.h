// The jigsaw puzzle generator: a frame and one open cut line along every interior grid line, each
// cell side carrying a knob, as one shape object.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/CDV_VrimBezier.h"

class CDV_VrimObjectShape;

struct CDV_VrimPuzzleSettings
{
    double m_dWidth = 1.0;         // inches
    double m_dHeight = 1.0;        // inches
    double m_dCornerRadius = 0.0;  // inches; 0 square corners
    int64_t m_nRows = 2;
    int64_t m_nColumns = 2;
    double m_dVariance = 10.0;  // kept for the dialog; the generation does not read it
    double m_dJitterX = 0.5;
    double m_dJitterY = 0.5;

    // Each stores the value only when it is acceptable and answers whether it did.
    bool SetWidth(double value);
    bool SetCornerRadius(double value);
    bool SetColumns(int64_t value);
    bool SetRows(int64_t value);
    bool SetVariance(double value);
};

void InitPuzzleSettings(CDV_VrimPuzzleSettings& settings);
// Stores a value greater than 0 (the height's setter).
bool SetPositiveValue(double& field, double value);

// Where the generator's random whole numbers come from: (upper, lower), both included.
using TDV_PuzzleRandom = std::function<int64_t(int64_t upper, int64_t lower)>;

class CDV_VrimPuzzleGenerator
{
public:
    using Line = std::vector<CDV_VrimBezier*>;

    // Draws from RandomInRange unless another source is given.
    explicit CDV_VrimPuzzleGenerator(TDV_PuzzleRandom random = nullptr);
    ~CDV_VrimPuzzleGenerator();
    CDV_VrimPuzzleGenerator(const CDV_VrimPuzzleGenerator&) = delete;
    CDV_VrimPuzzleGenerator& operator=(const CDV_VrimPuzzleGenerator&) = delete;

    // A new shape the caller owns.
    CDV_VrimObjectShape* Generate(const CDV_VrimPuzzleSettings& settings);
    void Clear();

    void AddKnobs();
    void AddColumnKnobs(const Line& line);
    void AddRowKnobs(const Line& line);
    CDV_VrimObjectShape* BuildShape();

    // Whole-unit grid positions: 0, the jittered interior positions, the truncated full size.
    std::vector<int64_t> m_vColumnPositions;
    std::vector<int64_t> m_vRowPositions;
    std::vector<Line> m_vColumnLines;
    std::vector<Line> m_vRowLines;
    std::vector<Line> m_vColumnChains;
    std::vector<Line> m_vRowChains;
    double m_dCellWidth = 0.0;
    double m_dCellHeight = 0.0;
    CDV_VrimPuzzleSettings m_settings;

private:
    int64_t Draw(int64_t upper, int64_t lower) { return m_random(upper, lower); }
    std::vector<int64_t> Positions(double cell, double jitter, int64_t count, double full);
    // The wavy lines through the interior positions `across`, one bump per cell side between the
    // positions `along`; `vertical` for column lines.
    void BuildLines(const std::vector<int64_t>& across, const std::vector<int64_t>& along, int64_t k, bool vertical,
                    std::vector<Line>& lines);
    // One knob per pair of the line; `vertical` for column lines.
    void AddKnobsTo(const Line& line, bool vertical, std::vector<Line>& chains);

    TDV_PuzzleRandom m_random;
};

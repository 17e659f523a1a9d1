// Stone layout along polylines: stones of one diameter laid at an even pitch along each run, with
// a search for a slightly tighter or wider pitch that closes loops without a gap. All lengths are
// path units (96 per inch); the settings keep millimetres.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "document/fills/CDV_VrimFillSettings.h"
#include "geometry/CDV_Point.h"

// One stone: the square box around its centre; x1 - x0 is the diameter.
struct CDV_VrimStoneBox
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};
CDV_Point StoneCentre(const CDV_VrimStoneBox& box);

// Millimetres to path units.
inline double StoneMmToUnits(double mm) { return mm / 25.4 * 96.0; }

// A set of stones with a cell index, so that the collision test looks at neighbouring stones only.
class CDV_VrimStoneVector
{
public:
    // The cell size must be at least the largest centre distance at which two stones can block.
    void SetReach(double reach);
    void Add(const CDV_VrimStoneBox& box);
    void Clear();
    // Whether a stone of the box is blocked: a stone s blocks when gap - clearance >= 1.5, the
    // clearance being the centre distance minus the diameter.
    bool Blocks(const CDV_VrimStoneBox& box, double diameter, double gap) const;
    const std::vector<CDV_VrimStoneBox>& Stones() const { return m_vStones; }
    size_t Size() const { return m_vStones.size(); }

private:
    int64_t CellKey(int64_t cx, int64_t cy) const { return (cx << 32) ^ (cy & 0xFFFFFFFF); }
    std::vector<CDV_VrimStoneBox> m_vStones;
    std::unordered_map<int64_t, std::vector<uint32_t>> m_cells;
    double m_dCell = 64.0;
};

// The stone sets of a rhinestone layout (outline, fill, trial) with each set's metrics.
class CDV_VrimStoneSets
{
public:
    static constexpr int kOutline = 1;
    static constexpr int kFill = 2;
    static constexpr int kTrial = 4;
    // Stones of one layout at most; further stones are refused and CapReached() tells.
    static constexpr size_t kMaxStones = 200000;

    // Diameter, pitch, collision gap and same-set gap of both sets from the settings (clamped).
    void SetSettings(const CDV_VrimRhinestoneSettings& settings);
    const CDV_VrimRhinestoneSettings& Settings() const { return m_settings; }

    double Diameter(int set) const { return m_dDiameter[set]; }
    double Pitch(int set) const { return m_dPitch[set]; }
    double Gap(int set) const { return m_dGap[set]; }
    double SameSetGap(int set) const { return m_dSameGap[set]; }

    // Adds a stone centred at (x, y) unless it collides; flags 1 outline, 2 fill, 4 trial.
    bool AddStone(int flags, CDV_VrimStoneVector* vector, double x, double y);
    bool StoneCollides(int flags, const CDV_VrimStoneBox& box, const CDV_VrimStoneVector* vector) const;
    // Appends the trial stones to the fill set (flag 2) or the outline set, then empties the trials.
    void CommitTrialStones(int setFlags);
    void ClearAll();

    CDV_VrimStoneVector& Outline() { return m_outline; }
    CDV_VrimStoneVector& Fill() { return m_fill; }
    CDV_VrimStoneVector& Trial() { return m_trial; }
    bool CapReached() const { return m_bCapReached; }
    size_t StoneCount() const { return m_outline.Size() + m_fill.Size(); }

private:
    CDV_VrimRhinestoneSettings m_settings;
    double m_dDiameter[2] = {0, 0};
    double m_dPitch[2] = {0, 0};
    double m_dGap[2] = {0, 0};
    double m_dSameGap[2] = {0, 0};
    CDV_VrimStoneVector m_outline, m_fill, m_trial;
    bool m_bCapReached = false;
};

// One polyline of a layout (closed runs walk back to their first point).
struct CDV_VrimStoneRun
{
    std::vector<CDV_Point> points;
    bool closed = false;
};

struct CDV_VrimStoneRunContext
{
    // The outline (kOutline) or fill (kFill) values of the settings.
    static CDV_VrimStoneRunContext ForSet(const CDV_VrimRhinestoneSettings& settings, int setFlags);

    int setFlags = CDV_VrimStoneSets::kOutline;
    bool cornerStones = false;
    double stoneSizeMm = 3.2;
    double spacingMm = 2.0;
    bool adjust = false;
    int64_t adjustPercent = 50;
    int32_t adjustMode = 0;
    std::vector<int64_t> counts;  // stones committed per subpath
    int64_t runIndex = 0;
    int64_t runCount = 0;
    bool subpathClosed = false;
    // The ring-count layout: the accumulated count step and the stones laid on further rings.
    int64_t countStep = 0;
    int64_t stonesLaid = 0;
};

class CDV_VrimObjectUtilsRhinestones6
{
public:
    // Lays stones along every subpath; the committed count of each subpath goes to context.counts.
    void LayPathsEvenly(CDV_VrimStoneSets& sets, const std::vector<CDV_VrimStoneRun>& subpaths,
                        CDV_VrimStoneRunContext& context);
    // One walk at the nominal pitch; answers the closing mismatch, the stones placed go to out.
    double LayAlongPath(CDV_VrimStoneSets& sets, const CDV_VrimStoneRun& run, CDV_VrimStoneRunContext& context,
                        std::vector<CDV_VrimStoneBox>& out);
    // The pieces of a polyline split where it turns by 45 degrees or more.
    void SplitAtCorners(const CDV_VrimStoneRun& run, std::vector<CDV_VrimStoneRun>& list);
    // Distance between outline rows (negative lays them inward).
    static double OutlineRowStep(const CDV_VrimRhinestoneSettings& settings);

    // ---- Outer rings ----
    // Distances of the rings from the frame: the first at the start distance plus a stone, then
    // each further one (i - 1) x growth + row gap + stone farther, while within the extent.
    static std::vector<double> OuterRingDistances(const CDV_VrimRhinestoneSettings& settings);
    // Stones per further ring of the ring-count layout for a first ring of firstCount stones.
    static std::vector<int64_t> OuterRingCounts(int64_t firstCount, int64_t step);
    // Fill stones along one ring at the pitch (odd rings start a row gap along, even rings with
    // a stone on the start point); refused stones are searched sideways when adjusting.
    void LayRingStones(CDV_VrimStoneSets& sets, const std::vector<CDV_VrimStoneRun>& ring, int64_t ringIndex,
                       double pitch);

    // ---- The ring-count layout of the outer rings ----
    // Lays one ring: subpath k gets context.counts[k] - context.countStep stones (none when the
    // step has reached the first ring's count), spread evenly along it and, with corner stones
    // and adjusting on, shared out among its runs between corners and refitted per run. False
    // when the ring has another number of subpaths than the first ring.
    bool FitRingCounts(CDV_VrimStoneSets& sets, const std::vector<CDV_VrimStoneRun>& ring,
                       CDV_VrimStoneRunContext& context);
    // Walks the run at a pitch of 0.75 x length / wanted (shrunk by 0.1 per round, up to 10 rounds,
    // until `wanted` stones fit), then, when adjusting and the closing mismatch is 2 or more,
    // searches slightly wider pitches for a better closing. The stones go to out; answers the
    // mismatch.
    double LayCountAlongPath(CDV_VrimStoneSets& sets, const CDV_VrimStoneRun& run, CDV_VrimStoneRunContext& context,
                             int64_t wanted, std::vector<CDV_VrimStoneBox>& out);
    // Keeps the number of the run's stones and searches the pitch that fits the run's length; the
    // kept stones join the trial set.
    void FitRunStones(CDV_VrimStoneSets& sets, const CDV_VrimStoneRun& run, const std::vector<CDV_VrimStoneBox>& stones,
                      CDV_VrimStoneRunContext& context);
};

// Speed of nesting: one pass of the engine over a seeded set of mixed parts on a 12 x 24 in
// sheet (half of them DejaVu Sans letters, half rectangles, circles, stars, hearts and L-shapes,
// sized so that their areas add up to about half the sheet), the dialog's loop of passes, how
// soon a pass stops after a cancel, and the outer no-fit polygon of two outlines alone.
//
// Goals on one core: a pass over 200 parts within 5 s; with 1,000 parts a cancel stops the pass
// within 0.5 s. Every case runs the no-fit polygons on one thread except the "pool" one (one
// thread per core). The engine fills rounding dents of nearly convex outlines (see
// CDV_VrimObjectUtilsNest::m_bFillRoundingDents); the "dents_kept" cases sum those outlines
// through Clipper's general sum instead.
//
// Counters of BM_NestPass: nfp_ms and place_ms (the pass's two phases), pairs (no-fit polygon
// pairs), placed (parts placed), use_box (the placed parts' areas over the area of their bounding
// box), use_sheet (the same areas over the sheet's area) and the same for the dialog's loop
// (loop_passes, loop_ms, loop_placed, loop_use_box, loop_use_sheet). BM_NestCancel reports the
// delay between the cancel and the end of the pass, during the no-fit polygons and during the
// placement.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "clipper.hpp"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "geometry/CDV_VrimSubpath.h"
#include "effects/CDV_VrimNestSettings.h"
#include "effects/CDV_VrimObjectUtilsNest.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;

constexpr double kSheetWidthInches = 12.0;
constexpr double kSheetHeightInches = 24.0;
constexpr double kSpacingInches = 0.05;
constexpr int64_t kRotations = 4;
constexpr uint32_t kPartSeed = 20261217u;
constexpr uint32_t kRotationSeed = 7u;

// A shape object from the points of one closed polygon.
CDV_VrimObjectShape* BenchPolygonShape(const std::vector<std::pair<double, double>>& points)
{
    auto* subpath = new CDV_VrimSubpath(0);
    subpath->MoveTo(points.front().first, points.front().second);
    for (size_t i = 1; i < points.size(); ++i)
        subpath->LineTo(points[i].first, points[i].second);
    subpath->ClosePath();
    subpath->RecomputeBounds();
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddSubpath(subpath);
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// One of the five plain shapes, about 1 unit across, kind 0..4.
CDV_VrimObjectShape* BenchPlainShape(int kind, std::mt19937& random)
{
    std::uniform_real_distribution<double> aspect(0.4, 1.0);
    const double pi = 3.141592653589793;
    switch (kind) {
    case 0: {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, 1.0, aspect(random)});
        shape->RecomputeBoundsFromPaths();
        return shape;
    }
    case 1: {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddCircle(CDV_Box2d{0.0, 0.0, 1.0, 1.0});
        shape->RecomputeBoundsFromPaths();
        return shape;
    }
    case 2: {
        std::vector<std::pair<double, double>> star;
        const int tips = 5 + static_cast<int>(random() % 3);
        for (int i = 0; i < 2 * tips; ++i) {
            const double r = i % 2 == 0 ? 0.5 : 0.22;
            const double a = pi * i / tips;
            star.emplace_back(0.5 + r * std::sin(a), 0.5 - r * std::cos(a));
        }
        return BenchPolygonShape(star);
    }
    case 3: {
        std::vector<std::pair<double, double>> heart;
        for (int i = 0; i < 64; ++i) {
            const double t = 2.0 * pi * i / 64.0;
            const double x = 16.0 * std::pow(std::sin(t), 3.0);
            const double y = 13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t);
            heart.emplace_back(0.5 + x / 34.0, 0.5 - y / 34.0);
        }
        return BenchPolygonShape(heart);
    }
    default: {
        const double w = aspect(random) * 0.5;
        return BenchPolygonShape({{0.0, 0.0}, {w, 0.0}, {w, 1.0 - w}, {1.0, 1.0 - w}, {1.0, 1.0}, {0.0, 1.0}});
    }
    }
}

// A DejaVu Sans letter as a plain shape.
CDV_VrimObject* BenchLetter(CDV_VrimFont& font, uint16_t character)
{
    CDV_VrimObjectGlyph glyph;
    CDV_VrimGlyphParams params;
    params.m_nCharacter = character;
    params.m_pFont = &font;
    if (!glyph.SetGlyph(params))
        return nullptr;
    CDV_VrimObject* copy = glyph.NewShapeCopy(false, 0xffff);
    if (!copy)
        return nullptr;
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    copy->ApplyMatrix(identity, 2);
    return copy;
}

// Moves and scales the object so that its bounding box starts at (x, y) and its larger side is
// `size` units long.
void BenchFit(CDV_VrimObject* object, double x, double y, double size)
{
    CDV_Box2d box;
    if (!CDV_VrimObjectUtilsBase::GetUnionBounds({object}, box))
        return;
    const double extent = std::max(box.maxX - box.minX, box.maxY - box.minY);
    const double s = extent > 0.0 ? size / extent : 1.0;
    const double m[9] = {s, 0, 0, 0, s, 0, x - box.minX * s, y - box.minY * s, 1};
    object->ApplyMatrix(m, 2);
    if (auto* shape = dynamic_cast<CDV_VrimObjectShape*>(object))
        shape->RecomputeBoundsFromPaths();
}

// The area of the object's outer outline in square units.
double BenchOutlineArea(CDV_VrimObject* object)
{
    Part record;
    if (!record.BuildFromObject(object, 0.0))
        return 0.0;
    return std::fabs(record.GetArea());
}

struct BenchPartSet
{
    std::vector<std::unique_ptr<CDV_VrimObject>> objects;
    std::vector<double> areas;  // square units, parallel to objects
};

// `count` seeded parts, half letters and half plain shapes, whose outline areas add up to about
// half the sheet. Empty when the font is missing.
BenchPartSet BenchMakeParts(int64_t count)
{
    BenchPartSet set;
    CDV_VrimFont font;
    if (!font.SetSystemFontByName("DejaVuSans"))
        return set;
    std::mt19937 random(kPartSeed);
    std::uniform_real_distribution<double> relative(0.5, 1.5);
    std::vector<double> sizes;
    for (int64_t i = 0; i < count; ++i) {
        CDV_VrimObject* object = nullptr;
        if (i % 2 == 0) {
            const uint16_t character =
                static_cast<uint16_t>(random() % 2 == 0 ? 'A' + random() % 26 : 'a' + random() % 26);
            object = BenchLetter(font, character);
        }
        if (!object)
            object = BenchPlainShape(static_cast<int>(random() % 5), random);
        sizes.push_back(relative(random));
        BenchFit(object, 0.0, 0.0, sizes.back() * g_dUnitsPerInch);
        set.areas.push_back(BenchOutlineArea(object));
        set.objects.emplace_back(object);
    }
    double total = 0.0;
    for (double a : set.areas)
        total += a;
    const double target = 0.5 * kSheetWidthInches * kSheetHeightInches * g_dUnitsPerInch * g_dUnitsPerInch;
    const double scale = total > 0.0 ? std::sqrt(target / total) : 1.0;
    // Laid out in rows off the sheet, as a user would have them on the mat.
    double x = 0.0;
    double y = 0.0;
    for (size_t i = 0; i < set.objects.size(); ++i) {
        const double size = sizes[i] * scale * g_dUnitsPerInch;
        BenchFit(set.objects[i].get(), 2000.0 + x, y, size);
        set.areas[i] *= scale * scale;
        x += size * 1.2;
        if (x > 40.0 * g_dUnitsPerInch) {
            x = 0.0;
            y += 2.0 * g_dUnitsPerInch;
        }
    }
    return set;
}

// False (and the benchmark skipped) when the set could not be made.
bool BenchHaveParts(benchmark::State& state, const BenchPartSet& set)
{
    if (set.objects.empty())
        state.SkipWithError("DejaVu Sans is not installed");
    return !set.objects.empty();
}

CDV_VrimNestSettings BenchSettings(int64_t fit)
{
    CDV_VrimNestSettings settings;
    settings.SetSheetWidth(kSheetWidthInches);
    settings.SetSheetHeight(kSheetHeightInches);
    settings.SetSpacing(kSpacingInches);
    settings.SetRotations(kRotations);
    settings.SetFit(fit);
    return settings;
}

void BenchAddInputs(CDV_VrimObjectUtilsNest& nest, const BenchPartSet& set)
{
    for (const auto& object : set.objects)
        nest.AddInput(object.get(), 0);
}

struct BenchUse
{
    int64_t placed = 0;
    double box = 0.0;
    double sheet = 0.0;
};

// Material use of the engine's last pass: the placed parts' outline areas over the area of the
// bounding box of their placed (spaced) polygons, and over the sheet's area.
BenchUse BenchMaterialUse(const CDV_VrimObjectUtilsNest& nest, const BenchPartSet& set)
{
    BenchUse use;
    double sum = 0.0;
    bool any = false;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    for (const auto& [outline, entry] : nest.m_PartEntries) {
        if (!entry.m_bPlaced)
            continue;
        for (size_t i = 0; i < set.objects.size(); ++i)
            if (set.objects[i].get() == entry.m_pSource)
                sum += set.areas[i];
        ++use.placed;
        auto record = nest.m_PartRecords.find(outline);
        if (record == nest.m_PartRecords.end())
            continue;
        double x0, x1, y0, y1;
        record->second->GetExtents(x0, x1, y0, y1);
        x0 += entry.m_dX;
        x1 += entry.m_dX;
        y0 += entry.m_dY;
        y1 += entry.m_dY;
        minX = any ? std::min(minX, x0) : x0;
        minY = any ? std::min(minY, y0) : y0;
        maxX = any ? std::max(maxX, x1) : x1;
        maxY = any ? std::max(maxY, y1) : y1;
        any = true;
    }
    const double boxArea = (maxX - minX) * (maxY - minY);
    use.box = boxArea > 0.0 ? sum / boxArea : 0.0;
    use.sheet = sum / (kSheetWidthInches * kSheetHeightInches * g_dUnitsPerInch * g_dUnitsPerInch);
    return use;
}

// One pass of the engine (Run) per iteration; after the timing, the dialog's loop (passes until
// every part is placed, at most 20, none started after 5 s) once for its counters, each pass
// with the next rotation seed.
void BenchNestPass(benchmark::State& state, int64_t count, int64_t fit, bool fillDents, int64_t threads)
{
    const BenchPartSet set = BenchMakeParts(count);
    if (!BenchHaveParts(state, set))
        return;
    const CDV_VrimNestSettings settings = BenchSettings(fit);
    CDV_VrimObjectUtilsNest nest;
    nest.SetSeed(kRotationSeed);
    nest.m_bFillRoundingDents = fillDents;
    nest.m_nNfpThreads = threads;
    BenchAddInputs(nest, set);
    nest.Prepare(settings);
    for (auto _ : state)
        nest.Run(settings);
    const BenchUse first = BenchMaterialUse(nest, set);
    state.counters["nfp_ms"] = nest.m_LastPass.m_dNfpSeconds * 1000.0;
    state.counters["place_ms"] = nest.m_LastPass.m_dPlaceSeconds * 1000.0;
    state.counters["pairs"] = static_cast<double>(nest.m_LastPass.m_nPairs);
    state.counters["placed"] = static_cast<double>(first.placed);
    state.counters["use_box"] = first.box;
    state.counters["use_sheet"] = first.sheet;

    const auto start = std::chrono::steady_clock::now();
    double loopMs = nest.m_LastPass.m_dNfpSeconds * 1000.0 + nest.m_LastPass.m_dPlaceSeconds * 1000.0;
    int64_t passes = 1;
    while (nest.HasUnplacedParts() && passes < 20 && std::chrono::steady_clock::now() - start <= std::chrono::seconds(5)) {
        nest.SetSeed(kRotationSeed + static_cast<uint32_t>(passes));
        nest.Run(settings);
        ++passes;
        loopMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const BenchUse loop = BenchMaterialUse(nest, set);
    state.counters["loop_passes"] = static_cast<double>(passes);
    state.counters["loop_ms"] = loopMs;
    state.counters["loop_placed"] = static_cast<double>(loop.placed);
    state.counters["loop_use_box"] = loop.box;
    state.counters["loop_use_sheet"] = loop.sheet;
}

// Runs a pass on a thread and cancels it `afterMs` after its start, or after the no-fit
// polygons are done when `inPlacement`; answers the milliseconds from the cancel to the end of
// the pass (-1 when the pass ended before the cancel).
double BenchCancelDelay(CDV_VrimObjectUtilsNest& nest, const CDV_VrimNestSettings& settings, double afterMs,
                        bool inPlacement)
{
    std::atomic<bool> finished{false};
    std::atomic<bool> nfpsDone{false};
    std::chrono::steady_clock::time_point end;
    nest.ClearCancel();
    nest.SetProgressHook([&nfpsDone](int64_t done, int64_t total) {
        if (done == total)
            nfpsDone = true;
    });
    std::thread pass([&] {
        nest.Run(settings);
        end = std::chrono::steady_clock::now();
        finished = true;
    });
    while (inPlacement && !nfpsDone && !finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(afterMs));
    const auto cancel = std::chrono::steady_clock::now();
    const bool early = finished.load();
    nest.RequestCancel();
    pass.join();
    nest.ClearCancel();
    nest.SetProgressHook(nullptr);
    if (early)
        return -1.0;
    return std::chrono::duration<double, std::milli>(end - cancel).count();
}

// The delay of a cancel one second into the no-fit polygons, and half a second into the
// placement.
void BenchNestCancel(benchmark::State& state, int64_t count, bool fillDents)
{
    const BenchPartSet set = BenchMakeParts(count);
    if (!BenchHaveParts(state, set))
        return;
    const CDV_VrimNestSettings settings = BenchSettings(10);
    CDV_VrimObjectUtilsNest nest;
    nest.SetSeed(kRotationSeed);
    nest.m_bFillRoundingDents = fillDents;
    nest.m_nNfpThreads = 1;
    BenchAddInputs(nest, set);
    nest.Prepare(settings);
    double duringNfps = 0.0;
    double duringPlacement = 0.0;
    for (auto _ : state) {
        duringNfps = BenchCancelDelay(nest, settings, 1000.0, false);
        duringPlacement = BenchCancelDelay(nest, settings, 500.0, true);
    }
    state.counters["cancel_nfp_ms"] = duringNfps;
    state.counters["cancel_place_ms"] = duringPlacement;
}

// A part record holding a polygon of `points` points about 1 in across: a circle (convex) or a
// five-pointed star with its edges divided evenly (concave).
std::unique_ptr<Part> BenchNfpOutline(int64_t points, bool convex, double x, double y)
{
    auto part = std::make_unique<Part>();
    const double pi = 3.141592653589793;
    if (convex) {
        for (int64_t i = 0; i < points; ++i) {
            const double a = 2.0 * pi * static_cast<double>(i) / static_cast<double>(points);
            part->AddOutlinePoint(x + 48.0 * std::cos(a), y + 48.0 * std::sin(a));
        }
    } else {
        std::vector<std::pair<double, double>> corners;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 48.0 : 20.0;
            corners.emplace_back(x + r * std::sin(pi * i / 5.0), y - r * std::cos(pi * i / 5.0));
        }
        for (int64_t i = 0; i < points; ++i) {
            const double t = 10.0 * static_cast<double>(i) / static_cast<double>(points);
            const int k = static_cast<int>(t);
            const double f = t - k;
            const auto& p = corners[k];
            const auto& q = corners[(k + 1) % 10];
            part->AddOutlinePoint(p.first + f * (q.first - p.first), p.second + f * (q.second - p.second));
        }
    }
    if (part->GetArea() > 0.0)
        part->Reverse();
    return part;
}

// The outer no-fit polygon of two outlines of n points (MinkowskiNfp).
void BenchMinkowskiNfp(benchmark::State& state, int64_t points, bool convex, bool linear)
{
    const std::unique_ptr<Part> a = BenchNfpOutline(points, convex, 100.0, 100.0);
    const std::unique_ptr<Part> b = BenchNfpOutline(points, convex, 300.0, 120.0);
    size_t nfpPoints = 0;
    for (auto _ : state) {
        std::vector<Part*> nfp = Part::MinkowskiNfp(*a, *b, linear);
        nfpPoints = nfp.empty() ? 0 : nfp.front()->GetOutline()->size();
        for (Part* p : nfp)
            delete p;
    }
    state.counters["nfp_points"] = static_cast<double>(nfpPoints);
}

// One pass of each of two engines with the same rotation seed on one thread, each set up by
// configure(index, engine) first; their material use and pass times (ms).
template <typename Configure>
void BenchTwoPasses(CDV_VrimObjectUtilsNest (&nests)[2], const BenchPartSet& set,
                    const CDV_VrimNestSettings& settings, BenchUse (&use)[2], double (&ms)[2], Configure configure)
{
    for (int k = 0; k < 2; ++k) {
        nests[k].SetSeed(kRotationSeed);
        configure(k, nests[k]);
        nests[k].m_nNfpThreads = 1;
        if (nests[k].m_Objects.empty())
            BenchAddInputs(nests[k], set);
        nests[k].Prepare(settings);
        nests[k].Run(settings);
        use[k] = BenchMaterialUse(nests[k], set);
        ms[k] = (nests[k].m_LastPass.m_dNfpSeconds + nests[k].m_LastPass.m_dPlaceSeconds) * 1000.0;
    }
}

// The linear sums of convex outlines (and of nearly convex ones, their dents filled) against
// Clipper's general sum on the 200-part set: one pass each with the same rotation seed.
// Counters: parts placed by each, parts turned differently, the largest difference of a
// placement (inches) and the material use of both.
void BenchNestLeverCheck(benchmark::State& state, int64_t count)
{
    const BenchPartSet set = BenchMakeParts(count);
    if (!BenchHaveParts(state, set))
        return;
    const CDV_VrimNestSettings settings = BenchSettings(10);
    std::map<CDV_VrimObject*, CDV_VrimNestPartEntry*> byLever[2];
    CDV_VrimObjectUtilsNest nests[2];
    BenchUse use[2];
    double ms[2] = {0.0, 0.0};
    for (auto _ : state)
        BenchTwoPasses(nests, set, settings, use, ms, [](int k, CDV_VrimObjectUtilsNest& nest) {
            nest.m_bLinearConvexNfp = k == 0;
        });
    for (int k = 0; k < 2; ++k)
        for (auto& [outline, entry] : nests[k].m_PartEntries)
            byLever[k][entry.m_pSource] = &entry;
    double largest = 0.0;
    int64_t turned = 0;
    for (auto& [source, entry] : byLever[0]) {
        const CDV_VrimNestPartEntry* other = byLever[1][source];
        if (!other || other->m_bPlaced != entry->m_bPlaced) {
            largest = 1e9;
            continue;
        }
        if (other->m_nRotation != entry->m_nRotation)
            ++turned;
        largest = std::max({largest, std::fabs(other->m_dX - entry->m_dX), std::fabs(other->m_dY - entry->m_dY)});
    }
    state.counters["placed_linear"] = static_cast<double>(use[0].placed);
    state.counters["placed_clipper"] = static_cast<double>(use[1].placed);
    state.counters["turned_otherwise"] = static_cast<double>(turned);
    state.counters["largest_shift_in"] = largest / g_dUnitsPerInch;
    state.counters["use_box_linear"] = use[0].box;
    state.counters["use_box_clipper"] = use[1].box;
}

// Passes of the dialog's loop, each with the next rotation seed, with the no-fit polygons of
// earlier passes reused and without: the pass times of both (the first pass and the mean of the
// later ones), the share of pairs the last pass reused and the parts placed differently (0).
void BenchNestReuse(benchmark::State& state, int64_t count, int64_t passes)
{
    const BenchPartSet set = BenchMakeParts(count);
    if (!BenchHaveParts(state, set))
        return;
    const CDV_VrimNestSettings settings = BenchSettings(10);
    double first[2] = {0.0, 0.0};
    double later[2] = {0.0, 0.0};
    double reusedShare = 0.0;
    int64_t moved = 0;
    for (auto _ : state) {
        CDV_VrimObjectUtilsNest nests[2];
        for (int k = 0; k < 2; ++k) {
            nests[k].m_bReuseNfps = k == 0;
            nests[k].m_nNfpThreads = 1;
            BenchAddInputs(nests[k], set);
            nests[k].Prepare(settings);
        }
        for (int64_t pass = 0; pass < passes; ++pass) {
            // Alternated so that both see the same machine load.
            for (int step = 0; step < 2; ++step) {
                const int k = (pass + step) % 2;
                nests[k].SetSeed(kRotationSeed + static_cast<uint32_t>(pass));
                nests[k].Run(settings);
                const double ms = (nests[k].m_LastPass.m_dNfpSeconds + nests[k].m_LastPass.m_dPlaceSeconds) * 1000.0;
                if (pass == 0)
                    first[k] = ms;
                else
                    later[k] += ms / static_cast<double>(passes - 1);
            }
            std::map<CDV_VrimObject*, const CDV_VrimNestPartEntry*> fresh;
            for (const auto& [outline, entry] : nests[1].m_PartEntries)
                fresh[entry.m_pSource] = &entry;
            for (const auto& [outline, entry] : nests[0].m_PartEntries) {
                const CDV_VrimNestPartEntry* other = fresh[entry.m_pSource];
                if (!other || other->m_bPlaced != entry.m_bPlaced || other->m_dX != entry.m_dX ||
                    other->m_dY != entry.m_dY || other->m_nRotation != entry.m_nRotation)
                    ++moved;
            }
        }
        reusedShare = static_cast<double>(nests[0].m_LastPass.m_nReused) /
                      static_cast<double>(std::max<int64_t>(1, nests[0].m_LastPass.m_nPairs));
    }
    state.counters["first_ms_reuse"] = first[0];
    state.counters["first_ms_fresh"] = first[1];
    state.counters["later_ms_reuse"] = later[0];
    state.counters["later_ms_fresh"] = later[1];
    state.counters["last_reused_share"] = reusedShare;
    state.counters["parts_moved"] = static_cast<double>(moved);
}

// BM_NestPass/{200,1000} at fit 10 (also with rounding dents kept) and BM_NestPass/200/fit30;
// BM_NestReuse/200 (six passes); BM_NestCancel/1000; BM_MinkowskiNfp/{20,50,100}/{convex,concave}.
const bool kNestingRegistered = [] {
    struct PassCase
    {
        const char* name;
        int64_t count;
        int64_t fit;
        bool fillDents;
        int64_t threads;
    };
    const PassCase passes[] = {
        {"BM_NestPass/200", 200, 10, true, 1},
        {"BM_NestPass/200/dents_kept", 200, 10, false, 1},
        {"BM_NestPass/200/pool", 200, 10, true, 0},
        {"BM_NestPass/200/fit30", 200, 30, true, 1},
        {"BM_NestPass/1000", 1000, 10, true, 1},
        {"BM_NestPass/1000/dents_kept", 1000, 10, false, 1},
    };
    for (const PassCase& c : passes)
        benchmark::RegisterBenchmark(c.name, BenchNestPass, c.count, c.fit, c.fillDents, c.threads)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NestLeverCheck/200", BenchNestLeverCheck, 200)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NestReuse/200/passes:6", BenchNestReuse, 200, 6)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NestCancel/1000", BenchNestCancel, 1000, true)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NestCancel/1000/dents_kept", BenchNestCancel, 1000, false)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    // The convex outline pairs summed with their edges merged and through Clipper's general sum;
    // the concave ones through Clipper's general sum.
    for (int64_t points : {20, 50, 100})
        for (bool convex : {true, false})
            for (int way = 0; way < (convex ? 2 : 1); ++way) {
                const char* suffix = way == 0 ? "" : "/clipper";
                benchmark::RegisterBenchmark(("BM_MinkowskiNfp/" + std::to_string(points) +
                                              (convex ? "/convex" : "/concave") + suffix)
                                                 .c_str(),
                                             BenchMinkowskiNfp, points, convex, way == 0)
                    ->Unit(benchmark::kMillisecond);
            }
    return true;
}();

}  // namespace

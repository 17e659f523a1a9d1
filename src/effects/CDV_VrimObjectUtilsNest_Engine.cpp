// The nesting engine: outlines of the objects, one nesting attempt and applying its result.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <atomic>
#include <map>
#include <thread>
#include <utility>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/CDV_VrimObjectUtilsHull.h"
#include "effects/CDV_VrimObjectUtilsNest.h"
#include "effects/CDV_VrimVisibleParts.h"
#include "foundation/CDV_Color.h"

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;

// The emptiness test, the shape copies and the result clones share this value, so they work on the
// same set of paths.
constexpr int kNestEveryPath = 0xffff;
constexpr int kNestLastConvexFit = 19;

// A plain shape copy of the object with its transform baked into the points.
CDV_VrimObject* ShapeCopy(CDV_VrimObject* object)
{
    if (!object)
        return nullptr;
    // A clipped or masked group is nested by what it shows.
    CDV_VrimObject* copy = VrimHoldsClipContainer(object) ? VrimShownOutlineCopy(object, kNestEveryPath)
                                                          : object->NewShapeCopy(false, kNestEveryPath);
    if (!copy)
        return nullptr;
    // The identity matrix moves nothing; ApplyMatrix is called here for the baking alone, so that
    // later steps can read the points directly.
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    copy->ApplyMatrix(identity, 2);
    return copy;
}

void StrokeOnly(CDV_VrimObject* shape)
{
    CDV_Color black;
    black.SetFromRgbValue(0);
    shape->SetStrokeColor(black);
}

}  // namespace

// Fits 20 to 30 are capped at 90, then the value falls by one per step: 40 gives 80 and 100 gives
// 20.
int64_t CDV_VrimObjectUtilsNest::ConcavityForFit(int64_t fit)
{
    if (fit <= kNestLastConvexFit)
        return -1;
    return std::min<int64_t>(120 - fit, 90);
}

// Reads the fit from m_Settings, so the settings must be stored before the call. Prepare passes
// skipEmpty as true and caches no outline for a pathless object; Run passes false and gets a plain
// copy of it instead.
CDV_VrimObject* CDV_VrimObjectUtilsNest::MakePartOutline(CDV_VrimObject* object, bool skipEmpty)
{
    if (!object)
        return nullptr;
    // An object with children skips this test, since its own path list says nothing about what the
    // children hold.
    if (object->GetChildCount() == 0)
    {
        CDV_VrimPathList* list = object->GetPathList(kNestEveryPath);
        if (!list || list->m_vecSubpaths.empty())
            return skipEmpty ? nullptr : ShapeCopy(object);
    }
    // The hull works on this temporary copy, which is freed on return, so the document object is
    // not changed.
    std::unique_ptr<CDV_VrimObject> copy(ShapeCopy(object));
    if (!copy)
        return nullptr;
    CDV_VrimObjectUtilsHull hull;
    hull.AddInput(copy.get(), 0);
    const int64_t concavity = ConcavityForFit(m_Settings.m_nFit);
    CDV_VrimObjectShape* outline = nullptr;
    if (concavity >= 0)
    {
        hull.SetConcavity(concavity);
        outline = hull.ConcaveHull();
    }
    else
    {
        outline = hull.ConvexHull();
    }
    // A hull without subpaths cannot be nested. It is deleted here because the hull calls hand
    // over ownership.
    if (outline && outline->GetOwnPathList().m_vecSubpaths.empty())
    {
        delete outline;
        return nullptr;
    }
    return outline;
}

// ClearRun comes before the outlines are freed because the part entries and records are keyed by
// pointers to them. The object list and the outline cache stay.
void CDV_VrimObjectUtilsNest::Reset()
{
    CDV_VrimObjectUtilsBase::Reset();
    ClearRun();
    m_Outlines.clear();
    m_PreviewShapes.clear();
    m_ColorGroups.clear();
    ClearNfpReuse();
}

void CDV_VrimObjectUtilsNest::ClearRun()
{
    m_pSheetShape.reset();
    m_pSheetRecord.reset();
    m_Unplaced.clear();
    m_PartsById.clear();
    m_PartRecords.clear();
    // Clearing the map directly would leak its polygons, so the table is emptied through its own
    // method.
    ClearNfpTable();
    m_PartEntries.clear();
    m_Search.Clear();
}

void CDV_VrimObjectUtilsNest::SetSeed(std::optional<uint32_t> seed)
{
    // The seed is stored as well because NestRecords hands it to the search again at each attempt
    // and SplitByColor passes it to new sub-engines.
    m_seed = seed;
    m_Search.SetSeed(seed);
}

// Does the costly outline work once, so that each later Run merely copies the cached outlines. The
// settings are stored first because MakePartOutline reads the fit from them.
void CDV_VrimObjectUtilsNest::Prepare(const CDV_VrimNestSettings& settings)
{
    m_Settings = settings;
    ClearNfpReuse();
    // Switching ungrouping changes which objects are nested, whole groups or their leaves, so
    // outlines cached for the other choice are dropped.
    if (m_Settings.m_bUngroup != m_bUngroupUsed)
    {
        m_OutlineCache.clear();
        m_bUngroupUsed = m_Settings.m_bUngroup;
    }
    m_Outlines.clear();
    m_PreviewShapes.clear();
    m_Objects.clear();
    m_ColorGroups.clear();
    if (m_Settings.m_bUngroup)
        CollectLeafObjects(m_Objects, 0);
    else
        m_Objects = m_Leaves;
    // The null test stands first so that the visibility and selection calls are not made on a
    // missing object.
    std::erase_if(m_Objects, [this](CDV_VrimObject* object) {
        return !object || !object->IsVisible() || (m_Settings.m_bSelectedOnly && !object->IsSelected());
    });
    for (CDV_VrimObject* object : m_Objects)
    {
        if (CDV_VrimObject* outline = MakePartOutline(object, true))
        {
            StrokeOnly(outline);
            // Resetting the slot frees an older outline of the same object, so a changed fit takes
            // effect.
            m_OutlineCache[object].reset(outline);
        }
    }
    m_bPrepared = 1;
    m_bSelectedOnlyUsed = m_Settings.m_bSelectedOnly;
}

// The three go together: the point count must match the kept polygons for the limit to work, and
// without records the next CheckNfpReuse treats each identity as new.
void CDV_VrimObjectUtilsNest::ClearNfpReuse()
{
    m_NfpReuse.clear();
    m_nNfpReusePoints = 0;
    m_NfpReuseRecords.clear();
}

namespace {

// The comparison is exact and includes the start point, so the same shape listed from another
// vertex counts as different. That costs a recomputation but cannot bring back a wrong polygon.
bool NestSamePolygon(const CDV_VrimNestPolygon& a, const CDV_VrimNestPolygon& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].flag != b[i].flag)
            return false;
    return true;
}

}  // namespace

// Keys name identities and angles but not shapes, so a kept polygon is valid just while each
// identity still has the same outline. NestRecords calls this after orienting the records, because
// reversing one changes its point order.
void CDV_VrimObjectUtilsNest::CheckNfpReuse(const Part& sheet, const std::vector<Part*>& parts)
{
    // The flag stays off until the last check has passed, so each early return leaves reuse
    // disabled for the attempt.
    m_bNfpReuseActive = false;
    if (!m_bReuseNfps)
    {
        ClearNfpReuse();
        return;
    }
    std::map<int64_t, CDV_VrimNestPolygon> records;
    size_t listed = 0;
    auto add = [&records, &listed](const Part& record) {
        const CDV_VrimNestPolygon* outline = record.GetOutline();
        // A repeated identity overwrites the earlier outline while the counter still rises, which
        // is how duplicates show up below.
        records[record.m_id] = outline ? *outline : CDV_VrimNestPolygon();
        ++listed;
    };
    add(sheet);
    for (const Part* part : parts)
        if (part)
            add(*part);
    const std::pair<bool, bool> options{m_bLinearConvexNfp, m_bFillRoundingDents};
    bool same = options == m_NfpReuseOptions;
    for (auto it = records.begin(); same && it != records.end(); ++it)
    {
        auto before = m_NfpReuseRecords.find(it->first);
        // An identity not seen before is no conflict, since no kept key can name it. Adding part 5
        // to a run that had parts 0 to 4 keeps the earlier polygons.
        same = before == m_NfpReuseRecords.end() || NestSamePolygon(before->second, it->second);
    }
    if (!same)
    {
        ClearNfpReuse();
        m_NfpReuseOptions = options;
    }
    // Two records under one identity share keys: nothing is reused or kept for that attempt.
    if (listed != records.size())
    {
        ClearNfpReuse();
        return;
    }
    // The records are merged, not replaced: identities absent from this attempt may still have
    // kept polygons that need their outline for a later check.
    for (auto& [id, outline] : records)
        m_NfpReuseRecords[id] = std::move(outline);
    m_bNfpReuseActive = true;
}

// True means the pair needs no computing, which includes a pair known to have produced nothing.
bool CDV_VrimObjectUtilsNest::FileReusedNfp(const std::string& key)
{
    auto kept = m_NfpReuse.find(key);
    if (kept == m_NfpReuse.end())
        return false;
    // A key that filed nothing leaves the table as it is, as computing it would.
    if (!kept->second.m_bFiled)
        return true;
    std::vector<Part*> polygons;
    for (const CDV_VrimNestPolygon& points : kept->second.m_Polygons)
    {
        // New records are made because the table deletes its polygons at the next ClearRun while
        // the kept points must outlive it.
        auto* polygon = new Part();
        polygon->m_polygons.push_back(points);
        polygons.push_back(polygon);
    }
    // The brackets create the entry if needed. Polygons already filed there are deleted before the
    // vector is replaced, or they would leak.
    std::vector<Part*>& entry = m_nfpCache[key];
    for (Part* p : entry)
        delete p;
    entry = std::move(polygons);
    return true;
}

// Must run after the pair was filed, because it copies the points out of the table. A pair that
// filed nothing is remembered too, with no polygons, so it is not tried again.
void CDV_VrimObjectUtilsNest::KeepNfpForReuse(const std::string& key, bool filed)
{
    KeptNfp kept;
    kept.m_bFiled = filed;
    int64_t points = 0;
    if (filed)
    {
        auto it = m_nfpCache.find(key);
        if (it == m_nfpCache.end())
            return;
        for (const Part* polygon : it->second)
        {
            // Only polygons that are a plain outline (all the builders make) can be made again.
            if (!polygon || polygon->m_polygons.size() != 1)
                return;
            kept.m_Polygons.push_back(polygon->m_polygons.front());
            points += static_cast<int64_t>(kept.m_Polygons.back().size());
        }
    }
    // With 2,999,950 points kept and a limit of 3,000,000, a result of 80 points is refused, while
    // one of 50 still fits. A refused pair is simply computed again next time.
    if (m_nNfpReusePoints + points > m_nNfpReuseLimit)
        return;
    auto [entry, added] = m_NfpReuse.try_emplace(key);
    // When the key was already kept, its old points leave the count before the new ones are added.
    if (!added)
        for (const CDV_VrimNestPolygon& p : entry->second.m_Polygons)
            m_nNfpReusePoints -= static_cast<int64_t>(p.size());
    entry->second = std::move(kept);
    m_nNfpReusePoints += points;
}

// Works in stages: file what can be reused, turn the records, sum the outer pairs on threads, then
// make and file the polygons in pair order on the calling thread. Table, kept polygons and turned
// copies are touched by that thread alone while they change, so they need no lock.
void CDV_VrimObjectUtilsNest::ComputeNfps(const std::vector<NestNfpPair>& pairs)
{
    const int64_t total = static_cast<int64_t>(pairs.size());
    // 2500 pairs report every 25; below 100 pairs the division gives 0, and the minimum of 1 keeps
    // the modulo valid.
    const int64_t step = std::max<int64_t>(1, total / 100);
    if (m_progressHook)
        m_progressHook(0, total);
    // Pairs kept from an earlier attempt are filed as they were; the others are computed.
    const bool reuse = m_bReuseNfps && m_bNfpReuseActive;
    std::vector<std::string> keys(reuse ? pairs.size() : 0);
    std::vector<uint8_t> reused(pairs.size(), 0);
    if (reuse)
        for (size_t i = 0; i < pairs.size(); ++i)
            if (pairs[i].m_pA && pairs[i].m_pB && pairs[i].m_pKey)
            {
                keys[i] = pairs[i].m_pKey->ToString();
                reused[i] = FileReusedNfp(keys[i]) ? 1 : 0;
                m_LastPass.m_nReused += reused[i];
            }
    // Each record is turned by each of its angles once for all of its pairs.
    std::map<std::pair<const Part*, double>, std::unique_ptr<Part>> turned;
    // A null first pointer marks a pair that was reused or is incomplete, and the later stages
    // skip it. The pointers survive growth of the map because the copies are held by unique_ptr.
    std::vector<std::pair<const Part*, const Part*>> turnedPairs(pairs.size(), {nullptr, nullptr});
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const NestNfpPair& pair = pairs[i];
        if (!pair.m_pA || !pair.m_pB || !pair.m_pKey || reused[i])
            continue;
        for (int k = 0; k < 2; ++k)
        {
            const Part* part = k == 0 ? pair.m_pA : pair.m_pB;
            const double angle = k == 0 ? pair.m_pKey->m_dARotation : pair.m_pKey->m_dBRotation;
            // The slot is filled at first use. Five parts make 15 pairs but need six turned
            // copies: the sheet at 0 and each part at its own angle.
            std::unique_ptr<Part>& copy = turned[{part, angle}];
            if (!copy)
                copy.reset(part->CopyRotated(angle));
            (k == 0 ? turnedPairs[i].first : turnedPairs[i].second) = copy.get();
        }
    }

    // The outer pairs' Minkowski sums on a pool of threads (they make no objects); the polygons
    // are then made and filed in pair order on this thread.
    int64_t threads = m_nNfpThreads > 0 ? m_nNfpThreads : static_cast<int64_t>(std::thread::hardware_concurrency());
    // The core count may be reported as 0 when it is unknown, and the lower bound turns that into
    // one thread.
    threads = std::clamp<int64_t>(threads, 1, 64);
    std::vector<ClipperLib::Paths> solutions;
    std::vector<uint8_t> solved;  // 0 not computed, 1 solved, 2 failed
    if (threads > 1 && pairs.size() > 1)
    {
        // Both vectors get their full size before a thread starts, and each thread writes just the
        // elements of the index it drew, so no lock is needed.
        solutions.resize(pairs.size());
        solved.assign(pairs.size(), 0);
        std::atomic<size_t> next{0};
        auto work = [&](bool reports) {
            for (;;)
            {
                // The atomic counter gives out each index once, whichever thread asks.
                const size_t i = next.fetch_add(1);
                if (i >= pairs.size() || m_bCancel)
                    return;
                // Inner pairs are left at state 0 and computed later by ComputeTurnedNfp on the
                // calling thread.
                if (turnedPairs[i].first && !pairs[i].m_pKey->m_bInside)
                    solved[i] = Part::MinkowskiSolution(*turnedPairs[i].first, *turnedPairs[i].second,
                                                        m_bLinearConvexNfp, m_bFillRoundingDents, solutions[i])
                                    ? 1
                                    : 2;
                // The hook is called from the calling thread alone. Its indices rise, so progress
                // never runs backwards, but multiples of the step drawn by pool threads go
                // unreported.
                if (reports && m_progressHook && static_cast<int64_t>(i + 1) % step == 0)
                    m_progressHook(static_cast<int64_t>(i + 1), total);
            }
        };
        std::vector<std::thread> pool;
        // Counting starts at 1 because the calling thread works too: eight threads mean seven in
        // the pool.
        for (int64_t t = 1; t < threads; ++t)
            pool.emplace_back(work, false);
        work(true);
        // The sums may be read only after the join, which also makes the threads' writes visible
        // here.
        for (std::thread& thread : pool)
            thread.join();
    }

    int64_t done = 0;
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        // Stopping here can leave the table partly filled, so NestRecords tests the cancel flag
        // again before placing.
        if (m_bCancel)
            return;
        if (turnedPairs[i].first)
        {
            // An empty vector means that no pool ran; state 0 then makes ComputeTurnedNfp do the
            // sum itself.
            const uint8_t state = solved.empty() ? 0 : solved[i];
            // A failed sum files nothing, as MinkowskiNfp answers nothing then.
            const bool filed = state != 2 && ComputeTurnedNfp(*pairs[i].m_pKey, turnedPairs[i].first,
                                                               turnedPairs[i].second,
                                                               state == 1 ? &solutions[i] : nullptr);
            if (reuse)
                KeepNfpForReuse(keys[i], filed);
        }
        ++done;
        // Without a pool the progress is reported from this loop. With 205 pairs the step is 2,
        // and the test against the total adds the last report.
        if (m_progressHook && solved.empty() && (done % step == 0 || done == total))
            m_progressHook(done, total);
    }
    if (m_progressHook && !solved.empty())
        m_progressHook(total, total);
}

std::vector<CDV_VrimObjectUtilsNest_Placement> CDV_VrimObjectUtilsNest::NestRecords(
    Part& sheet, const std::vector<Part*>& parts)
{
    std::vector<CDV_VrimObjectUtilsNest_Placement> placements;
    m_LastPass = CDV_VrimNestPassTimes();
    // The sheet at the origin, every polygon with a signed area of zero or less.
    double minX, maxX, minY, maxY;
    // The width and height taken from these extents stay right after the move and are stored by
    // hand, since the cached bounds are otherwise refreshed by RotateInPlace.
    sheet.GetExtents(minX, maxX, minY, maxY);
    sheet.Translate(-minX, -minY);
    sheet.m_boundsWidth = maxX - minX;
    sheet.m_boundsHeight = maxY - minY;
    if (sheet.GetArea() > 0.0)
        sheet.Reverse();
    for (Part* part : parts)
        if (part && part->GetArea() > 0.0)
            part->Reverse();

    m_Search.Clear();
    // Seeding at each attempt, before Start draws the rotations, is what makes seeded runs repeat.
    m_Search.SetSeed(m_seed);
    m_Search.Start(sheet, parts, m_Settings.m_nRotations);
    if (m_Search.m_Candidates.empty())
        return placements;
    NestCandidate& candidate = *m_Search.m_Candidates.front();
    std::vector<int64_t> ids;
    for (size_t i = 0; i < candidate.m_Parts.size(); ++i)
    {
        // Parts, rotations and ids are parallel lists: index i means the same part in each of
        // them, here and in the placement worker.
        candidate.m_Parts[i]->m_rotation = candidate.m_Rotations[i];
        ids.push_back(candidate.m_Parts[i]->m_id);
    }

    CheckNfpReuse(sheet, parts);
    std::vector<NestNfpPair> pairs;
    auto addPair = [&pairs](Part* a, Part* b, int inside, double aRotation, double bRotation) {
        NestNfpPair pair;
        pair.m_pA = a;
        pair.m_pB = b;
        pair.m_pKey = std::make_unique<NestNfpKey>();
        pair.m_pKey->Set(a->m_id, b->m_id, inside, aRotation, bRotation);
        pairs.push_back(std::move(pair));
    };
    // Each part gets one inner pair with the sheet and one outer pair with each part before it.
    // Twenty parts make 20 + 190 = 210 pairs. The earlier part is the fixed partner A, and that
    // order is part of the key.
    for (size_t i = 0; i < candidate.m_Parts.size(); ++i)
    {
        Part* b = candidate.m_Parts[i];
        addPair(&sheet, b, 1, 0.0, candidate.m_Rotations[i]);
        for (size_t j = 0; j < i; ++j)
            addPair(candidate.m_Parts[j], b, 0, candidate.m_Rotations[j], candidate.m_Rotations[i]);
    }
    NestPlacementWorker worker(&sheet, candidate.m_Parts, ids, candidate.m_Rotations, this);
    m_LastPass.m_nPairs = static_cast<int64_t>(pairs.size());
    const auto nfpStart = std::chrono::steady_clock::now();
    ComputeNfps(pairs);
    // The check covers this attempt's records alone, so a later direct call of ComputeNfps must
    // not reuse on the strength of it.
    m_bNfpReuseActive = false;
    const auto placeStart = std::chrono::steady_clock::now();
    m_LastPass.m_dNfpSeconds = std::chrono::duration<double>(placeStart - nfpStart).count();
    // A cancelled computation may lack pairs, and placing with a partial table would treat them as
    // failed.
    if (m_bCancel)
        return placements;
    std::unique_ptr<CDV_VrimObjectUtilsNest_PlacementList> results;
    try
    {
        results = worker.PlaceParts(candidate.m_Parts);
    }
    catch (...)
    {
        // A clipping failure leaves every part of this attempt unplaced.
        return placements;
    }
    m_LastPass.m_dPlaceSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - placeStart).count();
    if (!results || results->empty() || !results->front() || m_bCancel)
        return placements;
    CDV_VrimObjectUtilsNest_Placement& result = *results->front();
    candidate.m_dFitness = result.m_fitness;
    for (const auto& placement : result.m_placements)
        if (placement)
        {
            // The fields are copied one by one because the result list is freed when this method
            // returns.
            CDV_VrimObjectUtilsNest_Placement copy;
            copy.m_x = placement->m_x;
            copy.m_y = placement->m_y;
            copy.m_rotation = placement->m_rotation;
            copy.m_id = placement->m_id;
            copy.m_part = placement->m_part;
            placements.push_back(std::move(copy));
        }
    return placements;
}

int64_t CDV_VrimObjectUtilsNest::RunPasses(const CDV_VrimNestSettings& settings, int64_t maxPasses,
                                           double maxSeconds)
{
    ClearCancel();
    const auto start = std::chrono::steady_clock::now();
    int64_t passes = 0;
    // The first attempt is made even with a limit of zero. Time is tested between attempts, so a
    // long one may overrun it. Each Run discards the one before, so the entries hold the last
    // attempt's result, not the best.
    do
    {
        Run(settings);
        ++passes;
    } while (!IsCancelled() && HasUnplacedParts() && passes < maxPasses &&
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <= maxSeconds);
    return passes;
}

void CDV_VrimObjectUtilsNest::Run(const CDV_VrimNestSettings& settings)
{
    m_Settings = settings;
    if (m_Settings.m_bByColor)
    {
        // Each fill colour is nested on a sheet of its own by its sub-engine.
        if (m_ColorGroups.empty())
            SplitByColor();
        CDV_VrimNestSettings single = m_Settings;
        // With the flag off, a sub-engine nests its objects directly instead of splitting them
        // again.
        single.m_bByColor = 0;
        for (auto& group : m_ColorGroups)
        {
            // Sub-engines poll their own flag, so a cancel that came before they existed is handed
            // on here.
            if (m_bCancel)
                group.second->RequestCancel();
            group.second->Run(single);
        }
        return;
    }
    // The entries keyed by the old outlines are dropped before the outlines themselves are freed
    // below.
    ClearRun();
    m_PreviewShapes.clear();
    m_Outlines.clear();
    for (CDV_VrimObject* object : m_Objects)
    {
        auto cached = m_OutlineCache.find(object);
        const bool needsPreview = cached != m_OutlineCache.end();
        // A cached outline is copied because this run's outline gets turned and freed, while the
        // cache must serve the next attempt.
        CDV_VrimObject* outline = needsPreview ? ShapeCopy(cached->second.get()) : MakePartOutline(object, false);
        if (!outline)
            continue;
        StrokeOnly(outline);
        m_Outlines.emplace_back(outline);
        CDV_VrimNestPartEntry entry;
        entry.m_pSource = object;
        if (needsPreview)
        {
            entry.m_pPreview.reset(ShapeCopy(object));
            if (entry.m_pPreview)
                StrokeOnly(entry.m_pPreview.get());
        }
        // The pointer is taken before the entry is moved into the map; moving the unique_ptr does
        // not change the shape's address.
        m_PreviewShapes.push_back(entry.m_pPreview ? entry.m_pPreview.get() : outline);
        m_PartEntries[outline] = std::move(entry);
    }

    if (m_Settings.m_pSheetObject)
    {
        m_pSheetShape.reset(ShapeCopy(m_Settings.m_pSheetObject));
    }
    else
    {
        CDV_VrimObjectShape* sheet = CDV_VrimObjectShape::Create();
        // Sheet sizes come in inches and are converted to document units, in which the outlines
        // are measured.
        sheet->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, m_Settings.m_dSheetWidth * g_dUnitsPerInch,
                                                       m_Settings.m_dSheetHeight * g_dUnitsPerInch});
        sheet->RecomputeBoundsFromPaths();
        m_pSheetShape.reset(sheet);
    }
    m_pSheetRecord = std::make_unique<Part>();
    m_pSheetRecord->BuildFromObject(m_pSheetShape.get(), 0.0);
    // Part identities count up from 0, so -1 cannot collide with one in the keys.
    m_pSheetRecord->m_id = -1;

    std::vector<Part*> parts;
    int64_t id = 0;
    for (const auto& outline : m_Outlines)
    {
        auto record = std::make_unique<Part>();
        // Each part grows by half the spacing: 0.25 in adds 0.125 around each, leaving 0.25
        // between two parts. The sheet is not shrunk, so its edge keeps 0.125.
        record->BuildFromObject(outline.get(), m_Settings.m_dSpacing / 2.0);
        record->m_id = id;
        m_PartsById[id] = outline.get();
        parts.push_back(record.get());
        m_PartRecords[outline.get()] = std::move(record);
        ++id;
    }

    const std::vector<CDV_VrimObjectUtilsNest_Placement> placements = NestRecords(*m_pSheetRecord, parts);
    for (const CDV_VrimObjectUtilsNest_Placement& placement : placements)
    {
        auto it = m_PartsById.find(placement.m_id);
        if (it == m_PartsById.end())
            continue;
        CDV_VrimNestPartEntry& entry = m_PartEntries[it->second];
        entry.m_dX = placement.m_x;
        entry.m_dY = placement.m_y;
        entry.m_nRotation = placement.m_rotation;
        entry.m_bPlaced = true;
        // Erasing placed identities leaves the unplaced ones in the map, and a second placement
        // for the same identity would be ignored.
        m_PartsById.erase(it);
    }
    for (const auto& left : m_PartsById)
        m_Unplaced.push_back(left.second);
}

// An unplaced part returns at once and stays where it is. The turn adds to the object's current
// one, so calling this twice for the same object would turn it twice.
void CDV_VrimObjectUtilsNest::TurnAndMove(CDV_VrimObject* object, const CDV_VrimNestPartEntry& entry,
                                          CDV_VrimObject* outline)
{
    if (!object || !entry.m_bPlaced)
        return;
    const double rotation = static_cast<double>(entry.m_nRotation);
    if (entry.m_nRotation != 0)
        object->Rotate(4, -rotation, -rotation);
    // The object turns about its own pivot while its polygon turned about the origin: bring the
    // object's box to where the unspaced outline was placed.
    Part unspaced;
    if (!outline || !unspaced.BuildFromObject(outline, 0.0))
    {
        // Without an outline to align to, the placement is used as a plain move. Translate takes
        // inches, hence the division.
        object->Translate(4, entry.m_dX / g_dUnitsPerInch, entry.m_dY / g_dUnitsPerInch);
        return;
    }
    std::unique_ptr<Part> placed(unspaced.CopyRotated(rotation));
    double minX, maxX, minY, maxY;
    placed->GetExtents(minX, maxX, minY, maxY);
    CDV_Box2d now;
    if (!GetUnionBounds({object}, now))
        return;
    // If the turned outline starts at -40, the placement is 100 and the object's box now starts at
    // 25, the move is -40 + 100 - 25 = 35, which brings the box to 60.
    const double dx = minX + entry.m_dX - now.minX;
    const double dy = minY + entry.m_dY - now.minY;
    if (dx != 0.0 || dy != 0.0)
        object->Translate(4, dx / g_dUnitsPerInch, dy / g_dUnitsPerInch);
}

void CDV_VrimObjectUtilsNest::MovePreviewShapes()
{
    // An entry without a preview copy uses the outline itself as its preview shape, the same
    // choice Run made when it listed the shapes.
    for (auto& [outline, entry] : m_PartEntries)
        TurnAndMove(entry.m_pPreview ? entry.m_pPreview.get() : outline, entry, outline);
}

void CDV_VrimObjectUtilsNest::ApplyResult(CDV_VrimDocument* document)
{
    if (m_Settings.m_bByColor)
    {
        // By colour the source objects stay untouched; the result goes onto new pages as clones.
        ApplyAsPages(document);
        return;
    }
    // Leaves must leave their groups before they are moved one by one.
    if (m_bUngroupUsed)
        UngroupObjects(m_Leaves);
    for (auto& [outline, entry] : m_PartEntries)
        TurnAndMove(entry.m_pSource, entry, outline);
}

bool CDV_VrimObjectUtilsNest::HasUnplacedParts() const
{
    if (m_Settings.m_bByColor)
    {
        // By colour, Run leaves this engine's own unplaced list alone, so the answer has to come
        // from the sub-engines.
        for (const auto& group : m_ColorGroups)
            if (group.second->HasUnplacedParts())
                return true;
        return false;
    }
    return !m_Unplaced.empty();
}

bool CDV_VrimObjectUtilsNest::IsCancelled() const
{
    // By colour the sub-engines' flags decide; Run hands them a cancel raised on this engine.
    if (m_Settings.m_bByColor)
    {
        for (const auto& group : m_ColorGroups)
            if (group.second->IsCancelled())
                return true;
        return false;
    }
    return m_bCancel;
}

void CDV_VrimObjectUtilsNest::ClearCancel()
{
    m_bCancel = false;
    for (auto& group : m_ColorGroups)
        group.second->ClearCancel();
}

void CDV_VrimObjectUtilsNest::RequestCancel()
{
    // The flag is atomic because the working threads read it while another thread may set it.
    m_bCancel = true;
    for (auto& group : m_ColorGroups)
        group.second->RequestCancel();
}

void CDV_VrimObjectUtilsNest::SplitByColor()
{
    m_ColorGroups.clear();
    for (CDV_VrimObject* object : m_Objects)
    {
        CDV_Color fill;
        object->GetFillColor(fill);
        // The key includes alpha, so the same colour at two opacities gets two sheets. The map
        // orders the groups by key, which fixes their index and page order.
        std::unique_ptr<CDV_VrimObjectUtilsNest>& group = m_ColorGroups[fill.ToARGB()];
        if (!group)
        {
            group = std::make_unique<CDV_VrimObjectUtilsNest>();
            group->SetSeed(m_seed);
        }
        group->AddInput(object, 0);
    }
    CDV_VrimNestSettings settings = m_Settings;
    settings.m_bByColor = 0;
    // Prepare runs after the last object was added, because it builds the outlines from the inputs
    // present at that moment.
    for (auto& group : m_ColorGroups)
        group.second->Prepare(settings);
}

CDV_VrimObjectUtilsNest* CDV_VrimObjectUtilsNest::GetColorGroup(int64_t index) const
{
    if (index < 0 || index >= GetColorGroupCount())
        return nullptr;
    return std::next(m_ColorGroups.begin(), index)->second.get();
}

uint32_t CDV_VrimObjectUtilsNest::GetColorGroupKey(int64_t index) const
{
    // A fully transparent black group would also have key 0, so 0 alone does not prove that the
    // index was out of range.
    if (index < 0 || index >= GetColorGroupCount())
        return 0;
    return std::next(m_ColorGroups.begin(), index)->first;
}

CDV_VrimPage* CDV_VrimObjectUtilsNest::BuildResultPage(CDV_VrimDocument* document)
{
    auto* page = new CDV_VrimPage(document);
    for (auto& [outline, entry] : m_PartEntries)
    {
        if (!entry.m_pSource)
            continue;
        CDV_VrimObject* clone = entry.m_pSource->Clone(1, kNestEveryPath);
        if (!clone)
            continue;
        // An unplaced part is cloned too, but TurnAndMove leaves it at its source position.
        TurnAndMove(clone, entry, outline);
        // A clone that the page refuses still belongs to this method and is deleted.
        if (!page->AddObject(clone, 0, nullptr))
            delete clone;
    }
    return page;
}

void CDV_VrimObjectUtilsNest::ApplyAsPages(CDV_VrimDocument* document)
{
    if (!document)
        return;
    int index = 1;
    for (auto& [key, group] : m_ColorGroups)
    {
        CDV_VrimPage* page = group->BuildResultPage(document);
        CDV_Color color;
        // The mask removes alpha from the key: 0xFFFF0000 gives the page colour 0xFF0000, while
        // the name keeps the whole key, as in "1 Nest ffff0000".
        color.SetFromRgbValue(key & 0x00FFFFFFu);
        page->SetColor(color);
        char name[64];
        std::snprintf(name, sizeof(name), "%d Nest %x", index, key);
        page->SetName(name);
        document->AddPage(page);
        ++index;
    }
}

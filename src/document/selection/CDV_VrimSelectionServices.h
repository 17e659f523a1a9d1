// Services that the selection's queries need from code that lives above the document model: the
// comparisons and copies of the settings records that the generators and the pattern-fill code
// define, the rhinestone counter and the template data sources. Those libraries fill this
// registry at start-up; tests fill it with fakes. An empty entry means "not available": the
// callers then behave as described beside each entry.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_VrimObject;
class CDV_VrimPatternFill;
class CDV_VrimTemplateDataSource;
struct CDV_VrimLatticeSettings;
struct CDV_VrimLineFillSettings;
struct CDV_VrimPierceSettings;
struct CDV_VrimRhinestoneSettings;

struct CDV_VrimSelectionServices
{
    // ---- Template data sources ----
    // Whether the data source can be bound to the object; without the entry every source accepts.
    std::function<bool(CDV_VrimTemplateDataSource* source, CDV_VrimObject* object)> sourceAcceptsObject;

    // ---- Pattern fills ----
    // Whether two pattern-fill records differ; without the entry two records differ unless they
    // are the same record.
    std::function<bool(const CDV_VrimPatternFill& a, const CDV_VrimPatternFill& b)> patternFillsDiffer;

    // ---- Generated-fill settings (without an entry two records differ unless they are the same
    // record, and a copy leaves the target as it was) ----
    std::function<bool(const CDV_VrimRhinestoneSettings& a, const CDV_VrimRhinestoneSettings& b)> rhinestonesDiffer;
    std::function<void(CDV_VrimRhinestoneSettings& target, const CDV_VrimRhinestoneSettings& source)> copyRhinestone;
    // Whether the record names a stone shape; without the entry it does.
    std::function<bool(const CDV_VrimRhinestoneSettings& settings)> rhinestoneHasStoneShape;
    // The two totals of the rhinestone counter over the objects' rhinestone objects (texts count
    // through their glyphs); without the entry both are 0.
    std::function<void(const std::vector<CDV_VrimObject*>& objects, int64_t& first, int64_t& second)> countRhinestones;
    std::function<bool(const CDV_VrimLatticeSettings& a, const CDV_VrimLatticeSettings& b)> latticesDiffer;
    std::function<void(CDV_VrimLatticeSettings& target, const CDV_VrimLatticeSettings& source)> copyLattice;
    std::function<bool(const CDV_VrimLineFillSettings& a, const CDV_VrimLineFillSettings& b)> lineFillsDiffer;
    std::function<void(CDV_VrimLineFillSettings& target, const CDV_VrimLineFillSettings& source)> copyLineFill;
    std::function<bool(const CDV_VrimPierceSettings& a, const CDV_VrimPierceSettings& b)> piercesDiffer;
    std::function<void(CDV_VrimPierceSettings& target, const CDV_VrimPierceSettings& source)> copyPierce;
};

// The one registry of the process.
CDV_VrimSelectionServices& GetSelectionServices();

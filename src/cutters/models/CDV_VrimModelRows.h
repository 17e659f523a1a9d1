// What the model classes of the Graphtec, Ioline to Pelliton and Black Cat to Terrak brands add
// to the shared HP-GL record rows (CDV_VrimHpglRecordTable.h):
//   - sub-models over a brand record that run the brand's SetDefaults first and then clear the
//     laser default and offset, some also offering the printer (`VrimSubModelTable`);
//   - taking rows out of a record row for the few records that leave a field alone which the
//     common rows write (`VrimEraseRows`);
//   - `TDV_VrimListedModel`: a model's own list of built-in material presets and the line values
//     no row names (time-outs, the third further value, data and stop bits with XON and XOFF
//     kept).
// The macros declare the many classes that are a table over a base and nothing more.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimModelPresetRows.h"

class CDV_VrimCutMaterialPresetManager;

// The table of a sub-model over a brand record: the base's SetDefaults first, then the laser
// default (0, 0) with lx, ly 0 under 0x10, with `printer` the printer added to the offered
// connections on every call, then `more`; `constructor` are its constructor values.
CDV_VrimModelTable VrimSubModelTable(bool printer, std::vector<CDV_VrimDefaultRow> more = {},
                                     std::vector<CDV_VrimDefaultRow> constructor = {}, int64_t markMode = -1);

// Removes the rows that `match` selects.
void VrimEraseRows(std::vector<CDV_VrimDefaultRow>& rows, const std::function<bool(const CDV_VrimDefaultRow&)>& match);
// Whether a row writes the given field of the record.
template <typename T>
bool VrimRowWrites(const CDV_VrimDefaultRow& row, T CDV_VrimCutterSettings::*field)
{
    const auto* written = std::get_if<T CDV_VrimCutterSettings::*>(&row.m_Field);
    return row.m_eTarget == CDV_VrimDefaultRow::Target::Field && written && *written == field;
}

// What `TDV_VrimListedModel` adds to its table.
struct TDV_VrimModelExtras
{
    std::vector<TDV_VrimPresetRow> presets;  // empty: the base's presets
    // The last row is a cut preset that still takes the blade manager's custom draw preset as
    // its holder, as draw rows do.
    bool lastCutTakesPenHolder = false;
    // Under the line group (0x80): 8 data bits and stop code 0 with XON and XOFF kept; the read
    // and write time-outs and the third further value of the line record (-1: kept).
    bool dataAndStopBitsOnly = false;
    int64_t readTimeout = -1, writeTimeout = -1, further3 = -1;
};

// The line values of the extras, when the flags hold the line group.
void VrimApplyLineExtras(CDV_VrimCutterSettings& settings, const TDV_VrimModelExtras& extras, uint64_t flags);
// Adds the extras' presets to the manager, in order, as built-in presets.
void VrimAddExtraPresets(CDV_VrimCutterSettings& settings, CDV_VrimCutMaterialPresetManager* manager,
                         const TDV_VrimModelExtras& extras);

template <typename Base = CDV_VrimCutterSettings>
class TDV_VrimListedModel : public TDV_VrimModelSettings<Base>
{
public:
    TDV_VrimListedModel(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table,
                        const TDV_VrimModelExtras& extras)
        : TDV_VrimModelSettings<Base>(cutter, modelName, table), m_pExtras(&extras)
    {
    }

    void SetDefaults(uint64_t flags) override
    {
        TDV_VrimModelSettings<Base>::SetDefaults(flags);
        VrimApplyLineExtras(*this, *m_pExtras, flags);
    }

    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override
    {
        if (m_pExtras->presets.empty())
            TDV_VrimModelSettings<Base>::AddDefaultCutPresets(manager);
        else
            VrimAddExtraPresets(*this, manager, *m_pExtras);
    }

protected:
    const TDV_VrimModelExtras* m_pExtras;
};

// A model class over `Base` made of one table (its constructor is defined with the table).
#define VRIM_TABLE_MODEL(Name, Base)                                                                 \
    class Name : public TDV_VrimModelSettings<Base>                                                  \
    {                                                                                                \
    public:                                                                                          \
        Name(CDV_VrimCutter* cutter, const char* modelName);                                         \
    };

// A model class that adds nothing but its class to its base.
#define VRIM_SAME_MODEL(Name, Base)                                                                  \
    class Name : public Base                                                                         \
    {                                                                                                \
    public:                                                                                          \
        using Base::Base;                                                                            \
    };

// The table that `make` answers, made once where the macro stands.
#define VRIM_STATIC_TABLE(make)                                                                      \
    ([]() -> const CDV_VrimModelTable& {                                                             \
        static const CDV_VrimModelTable table = make;                                                \
        return table;                                                                                \
    }())

// The constructor of a table model, with the table that `make` answers.
#define VRIM_TABLE_MODEL_CTOR(Name, Base, make)                                                      \
    Name::Name(CDV_VrimCutter* cutter, const char* modelName)                                        \
        : TDV_VrimModelSettings<Base>(cutter, modelName, VRIM_STATIC_TABLE(make))                    \
    {                                                                                                \
    }

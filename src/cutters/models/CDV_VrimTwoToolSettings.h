// A settings record with two tools whose second tool has preset managers of its own: mirrors of
// the record's material and blade preset managers, which follow their user presets. Selecting a
// tool makes its managers the ones in use; tool 1 is answered the mirrors.
#pragma once

#include <utility>

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"

template <typename Base>
class TDV_VrimTwoToolSettings : public Base
{
public:
    template <typename... Args>
    explicit TDV_VrimTwoToolSettings(Args&&... args)
        : Base(std::forward<Args>(args)...), m_MaterialPresets2("", &this->m_MaterialPresetsOwn),
          m_BladePresets2("", &this->m_BladePresetsOwn)
    {
    }

    // The record's own managers are in use again before the mirrors go.
    ~TDV_VrimTwoToolSettings() override
    {
        this->m_pMaterialPresets = &this->m_MaterialPresetsOwn;
        this->m_pBladePresets = &this->m_BladePresetsOwn;
    }

    bool SetCurrentTool(int64_t index) override
    {
        if (!Base::SetCurrentTool(index))
            return false;
        this->m_pMaterialPresets = GetMaterialPresets(index);
        this->m_pBladePresets = GetBladePresets(index);
        return true;
    }

    CDV_VrimBladePresetManager* GetBladePresets(int64_t tool) override
    {
        return tool == 1 ? static_cast<CDV_VrimBladePresetManager*>(&m_BladePresets2) : &this->m_BladePresetsOwn;
    }

    CDV_VrimCutMaterialPresetManager* GetMaterialPresets(int64_t tool) override
    {
        return tool == 1 ? static_cast<CDV_VrimCutMaterialPresetManager*>(&m_MaterialPresets2)
                         : &this->m_MaterialPresetsOwn;
    }

protected:
    CDV_VrimCutMaterialPresetManagerRef m_MaterialPresets2;
    CDV_VrimBladePresetManagerRef m_BladePresets2;
};

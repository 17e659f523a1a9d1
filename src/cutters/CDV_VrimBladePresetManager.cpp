#include "cutters/CDV_VrimBladePresetManager.h"

#include <algorithm>

#include "cutters/internal/CDV_VrimPresetFile.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

// Whether a candidate carries the values and tool kinds that the probe asks for.
bool MatchesProbe(const CDV_VrimBladePreset& candidate, const CDV_VrimBladePreset& probe)
{
    if (candidate.m_nType != probe.m_nType)
        return false;
    if (probe.Has(kVrimBladeOffset)) {
        if (candidate.m_nBladeOffset != probe.m_nBladeOffset)
            return false;
    } else if (probe.Has(kVrimBladeOffsetIndex) && candidate.m_nBladeOffsetIndex != probe.m_nBladeOffsetIndex) {
        return false;
    }
    if (probe.Has(kVrimBladeOvercut)) {
        if (candidate.m_nOvercut != probe.m_nOvercut)
            return false;
    } else if (probe.Has(kVrimBladeOvercutIndex) && candidate.m_nOvercutIndex != probe.m_nOvercutIndex) {
        return false;
    }
    return (candidate.m_nFlags & probe.m_nFlags & kVrimBladeKindBits) == (probe.m_nFlags & kVrimBladeKindBits);
}

int IndexIn(const std::vector<CDV_VrimBladePreset*>& list, const CDV_VrimBladePreset* preset)
{
    auto it = std::find(list.begin(), list.end(), preset);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

CDV_VrimBladePresetManager::CDV_VrimBladePresetManager(const char* name)
    : m_CustomCut(kVrimCustomCutPresetName, 0, 0, 3, 0), m_CustomDraw(kVrimCustomDrawPresetName, 0, 0, 3, 1)
{
    m_strName.Assign(name);
    m_pCurrent = &m_CustomCut;
}

CDV_VrimBladePresetManager::~CDV_VrimBladePresetManager()
{
    CDV_VrimBladePresetManager::Clear();
    for (CDV_VrimBladePresetManagerRef* mirror : m_vecMirrors)
        mirror->DetachOwner();
}

void CDV_VrimBladePresetManager::RegisterMirror(CDV_VrimBladePresetManagerRef* mirror)
{
    if (mirror && std::find(m_vecMirrors.begin(), m_vecMirrors.end(), mirror) == m_vecMirrors.end())
        m_vecMirrors.push_back(mirror);
}

void CDV_VrimBladePresetManager::UnregisterMirror(CDV_VrimBladePresetManagerRef* mirror)
{
    m_vecMirrors.erase(std::remove(m_vecMirrors.begin(), m_vecMirrors.end(), mirror), m_vecMirrors.end());
}

// ---------------------------------------------------------------------------------------------
// Virtual operations

void CDV_VrimBladePresetManager::SetFieldMask(uint64_t mask)
{
    m_nFieldMask = mask;
    m_CustomCut.m_nFlags = mask;
    m_CustomDraw.m_nFlags = mask;
}

CDV_VrimBladePresetManager* CDV_VrimBladePresetManager::GetOwner()
{
    return this;
}

bool CDV_VrimBladePresetManager::Load(const CDV_Path& path, bool clearFirst)
{
    if (!path.FileExists())
        return false;
    if (clearFirst)
        Clear();
    return ReadPresetFile(
        path, "blade_presets", [this](const char* name) { m_strName.Assign(name); },
        [this](const CDV_XmlNode& element) {
            auto* preset = new CDV_VrimBladePreset();
            if (!preset->ReadXml(element)) {
                delete preset;
                return;
            }
            preset->m_bBuiltIn = false;
            AddUserPreset(preset);
        });
}

void CDV_VrimBladePresetManager::Clear()
{
    for (auto* list : {&m_vecBuiltIn, &m_vecUser}) {
        std::vector<CDV_VrimBladePreset*> presets;
        presets.swap(*list);
        for (CDV_VrimBladePreset* preset : presets) {
            ForgetEverywhere(preset);
            delete preset;
        }
    }
    m_pCurrent = &m_CustomCut;
}

bool CDV_VrimBladePresetManager::IsModified() const
{
    return m_bModified;
}

void CDV_VrimBladePresetManager::SetModified(bool modified)
{
    m_bModified = modified;
}

bool CDV_VrimBladePresetManager::Save(const CDV_Path& path, bool force)
{
    if (!force && !m_bModified)
        return true;
    return WritePresetFile(path, "blade_presets", m_strName, [this](CDV_XmlWriter& writer) {
        for (const CDV_VrimBladePreset* preset : m_vecUser)
            preset->WriteXml(writer);
    });
}

bool CDV_VrimBladePresetManager::AddBuiltInPreset(CDV_VrimBladePreset* preset, bool makeDefault)
{
    if (!preset)
        return false;
    preset->m_bBuiltIn = true;
    GetOwner()->m_vecBuiltIn.push_back(preset);
    if (makeDefault)
        m_pCurrent = preset;
    if (preset->m_nType == 0 && (makeDefault || !m_pDefaultCut))
        m_pDefaultCut = preset;
    else if (preset->m_nType == 1 && (makeDefault || !m_pDefaultDraw))
        m_pDefaultDraw = preset;
    return true;
}

bool CDV_VrimBladePresetManager::AddUserPreset(CDV_VrimBladePreset* preset)
{
    if (!preset)
        return false;
    preset->m_bBuiltIn = false;
    std::vector<CDV_VrimBladePreset*>& list = GetOwner()->m_vecUser;
    auto it = std::find_if(list.begin(), list.end(), [preset](const CDV_VrimBladePreset* p) {
        return ComparePresetNames(p->GetName(), preset->GetName()) < 0;
    });
    list.insert(it, preset);
    return true;
}

bool CDV_VrimBladePresetManager::RemovePreset(CDV_VrimBladePreset* preset)
{
    const int index = IndexIn(GetOwner()->m_vecUser, preset);
    if (index >= 0)
        RemoveUserAt(index);
    return true;
}

bool CDV_VrimBladePresetManager::RemoveUserPreset(int userIndex)
{
    return RemoveUserAt(userIndex);
}

bool CDV_VrimBladePresetManager::RemoveUserAt(int userIndex)
{
    std::vector<CDV_VrimBladePreset*>& list = GetOwner()->m_vecUser;
    if (userIndex < 0 || userIndex >= static_cast<int>(list.size()))
        return false;
    CDV_VrimBladePreset* preset = list[userIndex];
    if (preset == m_pCurrent) {
        CDV_VrimBladePreset& pseudo = preset->m_nType == 1 ? m_CustomDraw : m_CustomCut;
        pseudo.CopyValuesFrom(*preset);
        m_pCurrent = &pseudo;
    }
    list.erase(list.begin() + userIndex);
    ForgetEverywhere(preset);
    delete preset;
    return true;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::GetPreset(int position)
{
    CDV_VrimBladePresetManager* owner = GetOwner();
    const int n = static_cast<int>(owner->m_vecBuiltIn.size());
    if (position >= 0 && position < n)
        return owner->m_vecBuiltIn[position];
    const int user = position - n - 1;
    if (user >= 0 && user < static_cast<int>(owner->m_vecUser.size()))
        return owner->m_vecUser[user];
    return &m_CustomCut;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::GetBuiltInPreset(int index)
{
    const std::vector<CDV_VrimBladePreset*>& list = GetOwner()->m_vecBuiltIn;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::GetUserPreset(int index)
{
    const std::vector<CDV_VrimBladePreset*>& list = GetOwner()->m_vecUser;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

int CDV_VrimBladePresetManager::GetCutCustomIndex()
{
    return GetBuiltInCount();
}

int CDV_VrimBladePresetManager::GetDrawCustomIndex()
{
    return GetBuiltInCount();
}

int CDV_VrimBladePresetManager::GetIndexOf(const CDV_VrimBladePreset* preset)
{
    if (!preset)
        return -1;
    CDV_VrimBladePresetManager* owner = GetOwner();
    const int n = static_cast<int>(owner->m_vecBuiltIn.size());
    const int builtIn = IndexIn(owner->m_vecBuiltIn, preset);
    if (builtIn >= 0)
        return builtIn;
    if (preset == &m_CustomCut)
        return n;
    const int user = IndexIn(owner->m_vecUser, preset);
    return user >= 0 ? n + 1 + user : -1;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::FindMatchingListed(const CDV_VrimBladePreset* probe, int* outPosition)
{
    if (CDV_VrimBladePreset* found = FindMatchingBuiltIn(probe, outPosition))
        return found;
    return FindMatchingUser(probe, outPosition);
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::FindMatchingBuiltIn(const CDV_VrimBladePreset* probe, int* outIndex)
{
    if (!probe || probe->m_nFlags == 0)
        return nullptr;
    const std::vector<CDV_VrimBladePreset*>& list = GetOwner()->m_vecBuiltIn;
    for (size_t i = 0; i < list.size(); ++i) {
        if (MatchesProbe(*list[i], *probe)) {
            if (outIndex)
                *outIndex = static_cast<int>(i);
            return list[i];
        }
    }
    return nullptr;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::FindMatchingUser(const CDV_VrimBladePreset* probe, int* outPosition)
{
    if (!probe || probe->m_nFlags == 0)
        return nullptr;
    CDV_VrimBladePresetManager* owner = GetOwner();
    const std::vector<CDV_VrimBladePreset*>& list = owner->m_vecUser;
    for (size_t i = 0; i < list.size(); ++i) {
        if (MatchesProbe(*list[i], *probe)) {
            if (outPosition)
                *outPosition = static_cast<int>(owner->m_vecBuiltIn.size() + 1 + i);
            return list[i];
        }
    }
    return nullptr;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::FindMatchingPreset(const CDV_VrimBladePreset* probe, uint32_t flags,
                                                                    int* outPosition)
{
    if (!probe)
        return nullptr;
    if (CDV_VrimBladePreset* found = FindMatchingListed(probe, outPosition))
        return found;
    CDV_VrimBladePreset* fallback = probe->m_nType == 1 ? GetDefaultDrawPreset() : &m_CustomCut;
    if ((flags & 0x10000) && !fallback->m_strName.IsEqual(probe->m_strName, 1))
        return nullptr;
    if (outPosition)
        *outPosition = GetIndexOf(fallback);
    return fallback;
}

int CDV_VrimBladePresetManager::GetDefaultCutIndex()
{
    return GetIndexOf(GetDefaultCutPreset());
}

int CDV_VrimBladePresetManager::GetDefaultDrawIndex()
{
    return GetIndexOf(GetDefaultDrawPreset());
}

// ---------------------------------------------------------------------------------------------
// Further operations

CDV_VrimBladePreset* CDV_VrimBladePresetManager::GetCutCustomPreset(int* outPosition)
{
    if (outPosition)
        *outPosition = GetCutCustomIndex();
    return &m_CustomCut;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::GetDrawCustomPreset(int* outPosition)
{
    if (outPosition)
        *outPosition = GetDrawCustomIndex();
    return &m_CustomDraw;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::GetDefaultCutPreset(int* outPosition)
{
    CDV_VrimBladePreset* preset = GetOwner()->m_pDefaultCut ? GetOwner()->m_pDefaultCut : &m_CustomCut;
    if (outPosition)
        *outPosition = GetIndexOf(preset);
    return preset;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::GetDefaultDrawPreset(int* outPosition)
{
    CDV_VrimBladePreset* preset = GetOwner()->m_pDefaultDraw ? GetOwner()->m_pDefaultDraw : &m_CustomDraw;
    if (outPosition)
        *outPosition = GetIndexOf(preset);
    return preset;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::GetCurrentPreset(int* outPosition)
{
    const int position = GetIndexOf(m_pCurrent);
    if (position < 0)
        return nullptr;
    if (outPosition)
        *outPosition = position;
    return m_pCurrent;
}

void CDV_VrimBladePresetManager::SetCurrentPreset(CDV_VrimBladePreset* preset)
{
    if (preset && GetIndexOf(preset) >= 0)
        m_pCurrent = preset;
    else if (preset && preset->m_nType == 1)
        m_pCurrent = m_pDefaultDraw;
    else
        m_pCurrent = &m_CustomCut;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::SelectByIndex(int position)
{
    m_pCurrent = GetPreset(position);
    return m_pCurrent;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::FindBuiltInByName(const char* name, int* outPosition)
{
    const std::vector<CDV_VrimBladePreset*>& list = GetOwner()->m_vecBuiltIn;
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        if (list[i]->m_strName.IsEqualCString(name, 1)) {
            if (outPosition)
                *outPosition = i;
            return list[i];
        }
    }
    CDV_VrimBladePreset* pseudo = m_CustomCut.m_strName.IsEqualCString(name, 1)    ? &m_CustomCut
                                  : m_CustomDraw.m_strName.IsEqualCString(name, 1) ? &m_CustomDraw
                                                                                   : nullptr;
    if (pseudo && outPosition)
        *outPosition = pseudo == &m_CustomCut ? n : n + 1;
    return pseudo;
}

CDV_VrimBladePreset* CDV_VrimBladePresetManager::FindUserByName(const char* name, int* outPosition)
{
    CDV_VrimBladePresetManager* owner = GetOwner();
    const std::vector<CDV_VrimBladePreset*>& list = owner->m_vecUser;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->m_strName.IsEqualCString(name, 0)) {
            if (outPosition)
                *outPosition = static_cast<int>(owner->m_vecBuiltIn.size() + 1 + i);
            return list[i];
        }
    }
    return nullptr;
}

int CDV_VrimBladePresetManager::GetBuiltInCount()
{
    return static_cast<int>(GetOwner()->m_vecBuiltIn.size());
}

int CDV_VrimBladePresetManager::GetUserCount()
{
    return static_cast<int>(GetOwner()->m_vecUser.size());
}

void CDV_VrimBladePresetManager::Forget(const CDV_VrimBladePreset* preset)
{
    if (m_pCurrent == preset)
        m_pCurrent = preset->m_nType == 1 ? &m_CustomDraw : &m_CustomCut;
    if (m_pDefaultCut == preset)
        m_pDefaultCut = nullptr;
    if (m_pDefaultDraw == preset)
        m_pDefaultDraw = nullptr;
}

void CDV_VrimBladePresetManager::ForgetEverywhere(const CDV_VrimBladePreset* preset)
{
    CDV_VrimBladePresetManager* owner = GetOwner();
    owner->Forget(preset);
    for (CDV_VrimBladePresetManagerRef* mirror : owner->m_vecMirrors)
        mirror->Forget(preset);
}

// ---------------------------------------------------------------------------------------------
// The mirror

CDV_VrimBladePresetManagerRef::CDV_VrimBladePresetManagerRef(const char* name, CDV_VrimBladePresetManager* owner)
    : CDV_VrimBladePresetManager(name), m_pOwner(owner)
{
    if (m_pOwner)
        m_pOwner->RegisterMirror(this);
}

CDV_VrimBladePresetManagerRef::~CDV_VrimBladePresetManagerRef()
{
    if (m_pOwner)
        m_pOwner->UnregisterMirror(this);
}

CDV_VrimBladePresetManager* CDV_VrimBladePresetManagerRef::GetOwner()
{
    return m_pOwner ? m_pOwner : this;
}

bool CDV_VrimBladePresetManagerRef::Load(const CDV_Path&, bool)
{
    return true;
}

bool CDV_VrimBladePresetManagerRef::Save(const CDV_Path&, bool)
{
    return true;
}

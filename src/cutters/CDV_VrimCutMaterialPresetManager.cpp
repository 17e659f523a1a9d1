/*
 * Keeps the cut material presets of a cutter: built-in presets, user presets from a file, and two
 * pseudo presets for values entered by hand. The full lists own the presets, while the views hold
 * the part that the list kind admits (0 all, 1 cut, 2 draw). Positions, selection and most
 * searches work on the views, so after adding presets RefreshLists or SetListKind must run before
 * they can be reached by position. Mirrors are managers with lists of their own; the owner repeats
 * additions, removals and list kinds on them.
 */
#include "cutters/CDV_VrimCutMaterialPresetManager.h"

#include <algorithm>
#include <string>

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/internal/CDV_VrimPresetFile.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

using PresetList = std::vector<CDV_VrimCutMaterialPreset*>;

// Compares pointers, not values: an equal copy of a listed preset is not found.
int IndexIn(const PresetList& list, const CDV_VrimCutMaterialPreset* preset)
{
    auto it = std::find(list.begin(), list.end(), preset);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Whether a candidate of the probe's type carries the values the probe's presence mask holds;
// h only when `compareHolder` is set.
bool MatchesProbe(const CDV_VrimCutMaterialPreset& candidate, const CDV_VrimCutMaterialPreset& probe, uint32_t flags,
                  bool compareHolder)
{
    // The type must match regardless of the mask. A probe with an empty mask therefore matches the
    // first preset of its type, unless the caller passes kVrimFindSkipEmptyProbe.
    if (candidate.m_nType != probe.m_nType)
        return false;
    if ((flags & kVrimFindSameName) && !candidate.m_strName.IsEqual(probe.m_strName, 1))
        return false;
    if (probe.Has(kVrimPresetSpeed) && candidate.m_nSpeed != probe.m_nSpeed)
        return false;
    if (probe.Has(kVrimPresetPressure) && candidate.m_nPressure != probe.m_nPressure)
        return false;
    // A stored length takes priority over the choice index: when the probe has the length, a
    // differing index does not matter. The overcut below follows the same rule.
    if (probe.Has(kVrimPresetBladeOffset)) {
        if (candidate.m_nBladeOffset != probe.m_nBladeOffset)
            return false;
    } else if (probe.Has(kVrimPresetBladeOffsetIndex) && candidate.m_nBladeOffsetIndex != probe.m_nBladeOffsetIndex) {
        return false;
    }
    if (probe.Has(kVrimPresetOvercut)) {
        if (candidate.m_nOvercut != probe.m_nOvercut)
            return false;
    } else if (probe.Has(kVrimPresetOvercutIndex) && candidate.m_nOvercutIndex != probe.m_nOvercutIndex) {
        return false;
    }
    if (probe.Has(kVrimPresetPasses) && candidate.m_nPasses != probe.m_nPasses)
        return false;
    if (probe.Has(kVrimPresetQuality) && candidate.m_nQualityIndex != probe.m_nQualityIndex)
        return false;
    if (compareHolder && probe.Has(kVrimPresetHolder) && !candidate.m_strHolder.IsEqual(probe.m_strHolder, 1))
        return false;
    return true;
}

// The first preset of a list with the speed and pressure, the name (when given, compared with
// `caseSensitive`) and the type (when not negative); its index, or -1.
int FindValuesIn(const PresetList& list, int64_t speed, int64_t pressure, const char* name, int caseSensitive,
                 int32_t type)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const CDV_VrimCutMaterialPreset* p = list[i];
        // A type of -1 accepts both cut and draw presets, and a null name accepts every name.
        if (p->m_nSpeed == speed && p->m_nPressure == pressure && (type < 0 || p->m_nType == type) &&
            (!name || p->m_strName.IsEqualCString(name, caseSensitive)))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

CDV_VrimCutMaterialPresetManager::CDV_VrimCutMaterialPresetManager(const char* name)
    : m_CustomCut(kVrimCustomCutPresetName, 0, 0, 0), m_CustomDraw(kVrimCustomDrawPresetName, 0, 0, 1)
{
    m_strName.Assign(name);
    // The pseudo presets carry the field mask as their presence mask; SetFieldMask keeps the two
    // in step later.
    for (CDV_VrimCutMaterialPreset* pseudo : {&m_CustomCut, &m_CustomDraw}) {
        pseudo->m_bPseudo = true;
        pseudo->m_nPresenceMask = m_nFieldMask;
    }
    m_pCurrentDraw = &m_CustomDraw;
    m_pCurrentCut = &m_CustomCut;
    m_pCurrent = &m_CustomCut;
}

CDV_VrimCutMaterialPresetManager::~CDV_VrimCutMaterialPresetManager()
{
    // Virtual dispatch no longer reaches derived classes in a destructor; the qualified call says
    // so openly.
    CDV_VrimCutMaterialPresetManager::Clear();
    // A mirror may outlive its owner. Without this its destructor would unregister from a deleted
    // manager.
    for (CDV_VrimCutMaterialPresetManagerRef* mirror : m_vecMirrors)
        mirror->DetachOwner();
}

void CDV_VrimCutMaterialPresetManager::RegisterMirror(CDV_VrimCutMaterialPresetManagerRef* mirror)
{
    // A mirror registered twice would receive two copies of each preset, so repeats are ignored,
    // as is null.
    if (mirror && std::find(m_vecMirrors.begin(), m_vecMirrors.end(), mirror) == m_vecMirrors.end())
        m_vecMirrors.push_back(mirror);
}

void CDV_VrimCutMaterialPresetManager::UnregisterMirror(CDV_VrimCutMaterialPresetManagerRef* mirror)
{
    m_vecMirrors.erase(std::remove(m_vecMirrors.begin(), m_vecMirrors.end(), mirror), m_vecMirrors.end());
}

// ---------------------------------------------------------------------------------------------
// Lists and files

CDV_VrimCutMaterialPresetManager* CDV_VrimCutMaterialPresetManager::GetOwner()
{
    return this;
}

bool CDV_VrimCutMaterialPresetManager::Load(const CDV_Path& path, bool clearFirst)
{
    // Checked before clearing, so a missing file leaves the lists as they were.
    if (!path.FileExists())
        return false;
    // Clear removes the built-in presets as well as the user's.
    if (clearFirst)
        Clear();
    return ReadPresetFile(
        path, "cut_material_presets", [this](const char* name) { m_strName.Assign(name); },
        [this](const CDV_XmlNode& element) {
            auto* preset = new CDV_VrimCutMaterialPreset();
            if (!preset->ReadXml(element)) {
                delete preset;
                return;
            }
            preset->m_bBuiltIn = false;
            // The add refuses a preset named like a pseudo preset; ownership then stays here,
            // hence the delete. The modified flag is not passed, because presets just read from
            // the file need no saving.
            if (!AddUserPreset(preset, kVrimPresetMakeUnique)) {
                delete preset;
                return;
            }
            for (CDV_VrimCutMaterialPresetManagerRef* mirror : m_vecMirrors) {
                // Cloned after the add, so the copy carries the name that was made unique. With
                // flags 0 the mirror takes that name unchanged.
                CDV_VrimCutMaterialPreset* copy = preset->Clone();
                if (!mirror->AddUserPreset(copy, 0))
                    delete copy;
            }
        });
}

void CDV_VrimCutMaterialPresetManager::Clear()
{
    // The views go first because they point to the presets that are about to be deleted.
    m_vecBuiltInView.clear();
    m_vecUserView.clear();
    for (PresetList* list : {&m_vecBuiltIn, &m_vecUser}) {
        PresetList presets;
        // The member list is already empty while its presets are being deleted, so it never holds
        // a dangling pointer.
        presets.swap(*list);
        for (CDV_VrimCutMaterialPreset* preset : presets) {
            // Must come before the delete, as Forget reads the preset's type.
            Forget(preset);
            delete preset;
        }
    }
    // Forget may have left the custom draw preset current; after a clear it is always the custom
    // cut preset.
    m_pCurrent = &m_CustomCut;
}

bool CDV_VrimCutMaterialPresetManager::Save(const CDV_Path& path, bool force)
{
    // Nothing to write counts as success.
    if (!force && !m_bModified)
        return true;
    return WritePresetFile(path, "cut_material_presets", m_strName, [this](CDV_XmlWriter& writer) {
        // Writes the full user list and not the view, so presets hidden by the list kind are kept
        // in the file.
        for (const CDV_VrimCutMaterialPreset* preset : m_vecUser)
            preset->WriteXml(writer);
    });
}

// Takes ownership and appends in call order; only null is refused. The preset enters the view at
// the next rebuild.
bool CDV_VrimCutMaterialPresetManager::AddBuiltInPreset(CDV_VrimCutMaterialPreset* preset, bool makeDefault)
{
    if (!preset)
        return false;
    preset->m_bBuiltIn = true;
    m_vecBuiltIn.push_back(preset);
    if (makeDefault) {
        m_pCurrent = preset;
        const bool draw = preset->m_nType == 1;
        (draw ? m_pDefaultDraw : m_pDefaultCut) = preset;
        // The pseudo preset of the same type starts from the default's values: a default cut
        // preset with speed 30 and pressure 80 gives the custom cut preset that speed and
        // pressure.
        CDV_VrimCutMaterialPreset& pseudo = draw ? m_CustomDraw : m_CustomCut;
        pseudo.SetSpeed(preset->m_nSpeed, true);
        pseudo.SetMoveSpeed(preset->m_nSpeed, true);
        pseudo.SetPressure(preset->m_nPressure, true);
    }
    return true;
}

// Takes ownership only when it returns true; after false the caller still has to delete the
// preset.
bool CDV_VrimCutMaterialPresetManager::AddUserPreset(CDV_VrimCutMaterialPreset* preset, uint32_t flags)
{
    if (!preset)
        return false;
    if (flags & kVrimPresetMakeUnique) {
        if (preset->m_strName.IsEqual(m_CustomCut.m_strName, 1) || preset->m_strName.IsEqual(m_CustomDraw.m_strName, 1))
            return false;
        // A taken name first gets a space and a star, then one more star per round: "Vinyl"
        // becomes "Vinyl *", and if that exists too, "Vinyl **". FindByName searches the full
        // lists and heeds letter case, so "vinyl" does not clash with "Vinyl".
        bool spaced = false;
        while (FindByName(preset->GetName(), kVrimFindInBuiltIn | kVrimFindInUser)) {
            if (!spaced) {
                preset->m_strName.Append(" ");
                spaced = true;
            }
            preset->m_strName.Append("*");
        }
    }
    preset->m_bBuiltIn = false;
    // Inserted before the first preset that compares greater, so a preset with an equal name goes
    // after those already there.
    auto it = std::find_if(m_vecUser.begin(), m_vecUser.end(), [preset](const CDV_VrimCutMaterialPreset* p) {
        return ComparePresetNames(p->GetName(), preset->GetName()) > 0;
    });
    m_vecUser.insert(it, preset);
    m_pLastAdded = preset;
    if (flags & kVrimPresetMarkModified)
        m_bModified = true;
    if (flags & kVrimPresetRepeatOnMirrors) {
        for (CDV_VrimCutMaterialPresetManagerRef* mirror : m_vecMirrors) {
            CDV_VrimCutMaterialPreset* copy = preset->Clone();
            // The mirror applies the remaining flags to its own lists, including the check for a
            // unique name. The repeat flag is taken out so that the call does not spread further.
            if (!mirror->AddUserPreset(copy, flags & ~kVrimPresetRepeatOnMirrors))
                delete copy;
        }
    }
    return true;
}

// `userIndex` counts within the user view; it is not a position as GetPreset takes it.
bool CDV_VrimCutMaterialPresetManager::RemoveUserPreset(int userIndex, uint32_t flags)
{
    if (userIndex < 0 || userIndex >= static_cast<int>(m_vecUserView.size()))
        return false;
    CDV_VrimCutMaterialPreset* preset = m_vecUserView[userIndex];
    m_vecUserView.erase(m_vecUserView.begin() + userIndex);
    // The preset has to leave both the view and the full list before it is deleted.
    m_vecUser.erase(std::remove(m_vecUser.begin(), m_vecUser.end(), preset), m_vecUser.end());
    Forget(preset);
    delete preset;
    if (flags & kVrimPresetMarkModified)
        m_bModified = true;
    if (flags & kVrimPresetRepeatOnMirrors)
        for (CDV_VrimCutMaterialPresetManagerRef* mirror : m_vecMirrors)
            mirror->RemoveUserPreset(userIndex, flags & ~kVrimPresetRepeatOnMirrors);
    return true;
}

// Redirects whatever still refers to a preset that is about to be deleted. Current presets fall
// back to a pseudo preset, defaults and the last added preset to null. The preset must still be
// alive, since its type is read.
void CDV_VrimCutMaterialPresetManager::Forget(const CDV_VrimCutMaterialPreset* preset)
{
    if (m_pCurrent == preset)
        m_pCurrent = preset->m_nType == 1 ? &m_CustomDraw : &m_CustomCut;
    if (m_pCurrentCut == preset)
        m_pCurrentCut = &m_CustomCut;
    if (m_pCurrentDraw == preset)
        m_pCurrentDraw = &m_CustomDraw;
    if (m_pDefaultCut == preset)
        m_pDefaultCut = nullptr;
    if (m_pDefaultDraw == preset)
        m_pDefaultDraw = nullptr;
    if (m_pLastAdded == preset)
        m_pLastAdded = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Positions

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::GetPreset(int position)
{
    // With 5 presets in the built-in view, positions 0 to 4 are those, 5 is the custom cut preset,
    // 6 the custom draw preset, and the user presets start at 7. Position 8 gives 8 - 5 - 2 = 1,
    // the second user preset.
    const int n = GetBuiltInViewCount();
    if (position < 0)
        return nullptr;
    if (position < n)
        return m_vecBuiltInView[position];
    if (position == n)
        return &m_CustomCut;
    if (position == n + 1)
        return &m_CustomDraw;
    const int user = position - n - 2;
    return user < GetUserViewCount() ? m_vecUserView[user] : nullptr;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::GetBuiltInPreset(int index)
{
    return index >= 0 && index < GetBuiltInViewCount() ? m_vecBuiltInView[index] : nullptr;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::GetUserPreset(int index)
{
    return index >= 0 && index < GetUserViewCount() ? m_vecUserView[index] : nullptr;
}

int CDV_VrimCutMaterialPresetManager::GetCutCustomIndex()
{
    return GetBuiltInViewCount();
}

int CDV_VrimCutMaterialPresetManager::GetDrawCustomIndex()
{
    return GetBuiltInViewCount() + 1;
}

int CDV_VrimCutMaterialPresetManager::GetFirstUserIndex()
{
    return GetBuiltInViewCount() + 2;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::GetCutCustomPreset(int* outPosition)
{
    if (outPosition)
        *outPosition = GetCutCustomIndex();
    return &m_CustomCut;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::GetDrawCustomPreset(int* outPosition)
{
    if (outPosition)
        *outPosition = GetDrawCustomIndex();
    return &m_CustomDraw;
}

int64_t CDV_VrimCutMaterialPresetManager::GetReserved()
{
    return 0;
}

// The inverse of GetPreset. A preset that the list kind hides has no position and gives -1, just
// like null or a foreign preset.
int CDV_VrimCutMaterialPresetManager::GetIndexOf(const CDV_VrimCutMaterialPreset* preset)
{
    if (!preset)
        return -1;
    const int n = GetBuiltInViewCount();
    const int builtIn = IndexIn(m_vecBuiltInView, preset);
    if (builtIn >= 0)
        return builtIn;
    if (preset == &m_CustomCut)
        return n;
    if (preset == &m_CustomDraw)
        return n + 1;
    const int user = IndexIn(m_vecUserView, preset);
    return user >= 0 ? n + 2 + user : -1;
}

bool CDV_VrimCutMaterialPresetManager::IsListed(const CDV_VrimCutMaterialPreset* preset) const
{
    // Looks at the views only, so a preset the manager owns but currently hides does not count as
    // listed.
    return preset == &m_CustomCut || preset == &m_CustomDraw || IndexIn(m_vecBuiltInView, preset) >= 0 ||
           IndexIn(m_vecUserView, preset) >= 0;
}

// ---------------------------------------------------------------------------------------------
// Searching

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindMatchingPreset(const CDV_VrimCutMaterialPreset* probe,
                                                                                uint32_t flags, int* outPosition)
{
    if (!probe)
        return nullptr;
    if (CDV_VrimCutMaterialPreset* found = FindMatchingListed(probe, flags, outPosition))
        return found;
    // No listed preset matched, so the pseudo preset of the probe's type answers. When the same
    // name is required and it differs, the result is null and `outPosition` stays untouched.
    int position = 0;
    CDV_VrimCutMaterialPreset* pseudo =
        probe->m_nType == 1 ? GetDrawCustomPreset(&position) : GetCutCustomPreset(&position);
    if ((flags & kVrimFindSameName) && !pseudo->m_strName.IsEqual(probe->m_strName, 1))
        return nullptr;
    if (outPosition)
        *outPosition = position;
    return pseudo;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindMatchingListed(const CDV_VrimCutMaterialPreset* probe,
                                                                                uint32_t flags, int* outPosition)
{
    // Built-in presets win over user presets. Their index can be passed out as the position
    // because they start at 0.
    if (CDV_VrimCutMaterialPreset* found = FindMatchingBuiltIn(probe, flags, outPosition))
        return found;
    return FindMatchingUser(probe, flags, outPosition);
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindMatchingBuiltIn(const CDV_VrimCutMaterialPreset* probe,
                                                                                 uint32_t flags, int* outIndex)
{
    if (!probe || ((flags & kVrimFindSkipEmptyProbe) && probe->m_nPresenceMask == 0))
        return nullptr;
    for (size_t i = 0; i < m_vecBuiltInView.size(); ++i) {
        // The holder is left out of the comparison for built-in presets; only FindMatchingUser
        // compares it.
        if (MatchesProbe(*m_vecBuiltInView[i], *probe, flags, false)) {
            if (outIndex)
                *outIndex = static_cast<int>(i);
            return m_vecBuiltInView[i];
        }
    }
    return nullptr;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindMatchingUser(const CDV_VrimCutMaterialPreset* probe,
                                                                              uint32_t flags, int* outPosition)
{
    if (!probe || ((flags & kVrimFindSkipEmptyProbe) && probe->m_nPresenceMask == 0))
        return nullptr;
    for (size_t i = 0; i < m_vecUserView.size(); ++i) {
        if (MatchesProbe(*m_vecUserView[i], *probe, flags, true)) {
            if (outPosition)
                *outPosition = GetFirstUserIndex() + static_cast<int>(i);
            return m_vecUserView[i];
        }
    }
    return nullptr;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindByValues(int64_t speed, int64_t pressure,
                                                                          const char* name)
{
    return FindByValuesAndType(speed, pressure, name, -1);
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindByValuesAndType(int64_t speed, int64_t pressure,
                                                                                 const char* name, int32_t type)
{
    // The built-in view is searched first, so it wins when both views hold the same values.
    for (const PresetList* view : {&m_vecBuiltInView, &m_vecUserView}) {
        const int i = FindValuesIn(*view, speed, pressure, name, 1, type);
        if (i >= 0)
            return (*view)[i];
    }
    return nullptr;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindBuiltInByValues(int64_t speed, int64_t pressure,
                                                                                 const char* name, int* outIndex)
{
    const int i = FindValuesIn(m_vecBuiltInView, speed, pressure, name, 1, -1);
    if (i < 0)
        return nullptr;
    if (outIndex)
        *outIndex = i;
    return m_vecBuiltInView[i];
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindUserByValues(int64_t speed, int64_t pressure,
                                                                              const char* name, int* outIndex)
{
    // User names are compared without regard to case, unlike the built-in ones. The index given
    // out counts within the user view, whereas FindUserByName gives a position.
    const int i = FindValuesIn(m_vecUserView, speed, pressure, name, 0, -1);
    if (i < 0)
        return nullptr;
    if (outIndex)
        *outIndex = i;
    return m_vecUserView[i];
}

// Searches the full lists in place of the views, so it also finds presets hidden by the list kind;
// the check for unique names depends on this. `where` picks the groups, tried in the order
// built-in, pseudo, user.
CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindByName(const char* name, uint32_t where)
{
    auto exact = [name](const CDV_VrimCutMaterialPreset* p) { return p->m_strName.IsEqualCString(name, 1); };
    if (where & kVrimFindInBuiltIn) {
        auto it = std::find_if(m_vecBuiltIn.begin(), m_vecBuiltIn.end(), exact);
        if (it != m_vecBuiltIn.end())
            return *it;
    }
    if (where & kVrimFindInPseudo) {
        if (exact(&m_CustomCut))
            return &m_CustomCut;
        if (exact(&m_CustomDraw))
            return &m_CustomDraw;
    }
    if (where & kVrimFindInUser) {
        auto it = std::find_if(m_vecUser.begin(), m_vecUser.end(), exact);
        if (it != m_vecUser.end())
            return *it;
    }
    return nullptr;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindBuiltInByName(const char* name, int* outPosition)
{
    CDV_VrimCutMaterialPreset* found = nullptr;
    for (CDV_VrimCutMaterialPreset* p : m_vecBuiltInView) {
        if (p->m_strName.IsEqualCString(name, 1)) {
            found = p;
            break;
        }
    }
    if (!found && m_CustomCut.m_strName.IsEqualCString(name, 1))
        found = &m_CustomCut;
    if (!found && m_CustomDraw.m_strName.IsEqualCString(name, 1))
        found = &m_CustomDraw;
    // For a built-in preset this is its view index, for a pseudo preset the place after the
    // built-in ones.
    if (found && outPosition)
        *outPosition = GetIndexOf(found);
    return found;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::FindUserByName(const char* name, int* outPosition)
{
    for (size_t i = 0; i < m_vecUserView.size(); ++i) {
        if (m_vecUserView[i]->m_strName.IsEqualCString(name, 0)) {
            if (outPosition)
                *outPosition = GetFirstUserIndex() + static_cast<int>(i);
            return m_vecUserView[i];
        }
    }
    return nullptr;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::GetFirstDrawPreset(int* outPosition)
{
    // While only cut presets are listed, the view holds no draw preset and the custom draw preset
    // is the answer.
    for (size_t i = 0; i < m_vecBuiltInView.size(); ++i) {
        if (m_vecBuiltInView[i]->m_nType == 1) {
            if (outPosition)
                *outPosition = static_cast<int>(i);
            return m_vecBuiltInView[i];
        }
    }
    return GetDrawCustomPreset(outPosition);
}

// ---------------------------------------------------------------------------------------------
// The current preset and the views

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::SelectByIndex(int position)
{
    CDV_VrimCutMaterialPreset* preset = GetPreset(position);
    // Any position without a preset selects the custom cut preset, so the result is never null.
    m_pCurrent = preset ? preset : &m_CustomCut;
    UpdateCurrentOfType(m_pCurrent);
    return m_pCurrent;
}

void CDV_VrimCutMaterialPresetManager::SetCurrentPreset(CDV_VrimCutMaterialPreset* preset)
{
    // A preset outside the views cannot become current; the pseudo preset of its type takes its
    // place, and null leads to the custom cut preset.
    if (preset && IsListed(preset))
        m_pCurrent = preset;
    else
        m_pCurrent = preset && preset->m_nType == 1 ? &m_CustomDraw : &m_CustomCut;
    UpdateCurrentOfType(m_pCurrent);
}

CDV_VrimCutMaterialPreset* CDV_VrimCutMaterialPresetManager::GetCurrentPreset(int* outPosition)
{
    // The current preset can be missing from the views, for instance a draw preset while another
    // list is shown; the caller then gets null, although m_pCurrent is kept.
    const int position = GetIndexOf(m_pCurrent);
    if (position < 0)
        return nullptr;
    if (outPosition)
        *outPosition = position;
    return m_pCurrent;
}

void CDV_VrimCutMaterialPresetManager::UpdateCurrentOfType(CDV_VrimCutMaterialPreset* preset)
{
    if (!preset)
        return;
    const bool cut = preset->m_nType == 0, draw = preset->m_nType == 1;
    // Remembers the last choice per type so that RebuildViews can restore it when the list kind
    // changes. A draw preset made current while only cut presets are listed is not recorded, and
    // the same holds the other way round.
    if ((m_nListKind == 0 || m_nListKind == 1) && cut)
        m_pCurrentCut = preset;
    else if ((m_nListKind == 0 || m_nListKind == 2) && draw)
        m_pCurrentDraw = preset;
}

// Fills both views from the full lists, keeping their order. A kind outside 0 to 2 is stored but
// leaves the views as they are.
void CDV_VrimCutMaterialPresetManager::RebuildViews(int32_t kind)
{
    m_nListKind = kind;
    if (kind < 0 || kind > 2)
        return;
    auto admit = [kind](const CDV_VrimCutMaterialPreset* p) {
        return kind == 0 || (kind == 1 && p->m_nType == 0) || (kind == 2 && p->m_nType == 1);
    };
    m_vecBuiltInView.clear();
    m_vecUserView.clear();
    std::copy_if(m_vecBuiltIn.begin(), m_vecBuiltIn.end(), std::back_inserter(m_vecBuiltInView), admit);
    std::copy_if(m_vecUser.begin(), m_vecUser.end(), std::back_inserter(m_vecUserView), admit);
    // Has to follow the filling of the views, because SetCurrentPreset accepts only presets listed
    // there. With kind 0 the current preset is left alone.
    if (kind == 1)
        SetCurrentPreset(m_pCurrentCut);
    else if (kind == 2)
        SetCurrentPreset(m_pCurrentDraw);
}

void CDV_VrimCutMaterialPresetManager::SetListKind(int32_t kind)
{
    RebuildViews(kind);
    for (CDV_VrimCutMaterialPresetManager* mirror : m_vecMirrors)
        mirror->SetListKind(kind);
}

void CDV_VrimCutMaterialPresetManager::RefreshLists()
{
    RebuildViews(m_nListKind);
    // Each mirror is rebuilt with its own list kind, whereas SetListKind forces the owner's kind
    // on all of them.
    for (CDV_VrimCutMaterialPresetManager* mirror : m_vecMirrors)
        mirror->RebuildViews(mirror->m_nListKind);
}

void CDV_VrimCutMaterialPresetManager::SetFieldMask(uint64_t mask)
{
    m_nFieldMask = mask;
    m_CustomCut.m_nPresenceMask = mask;
    m_CustomDraw.m_nPresenceMask = mask;
}

// ---------------------------------------------------------------------------------------------
// The mirror

CDV_VrimCutMaterialPresetManagerRef::CDV_VrimCutMaterialPresetManagerRef(const char* name,
                                                                         CDV_VrimCutMaterialPresetManager* owner)
    : CDV_VrimCutMaterialPresetManager(name), m_pOwner(owner)
{
    // Registering copies nothing: the mirror receives only presets the owner adds or loads from
    // now on, so it should exist before the owner's file is read.
    if (m_pOwner)
        m_pOwner->RegisterMirror(this);
}

CDV_VrimCutMaterialPresetManagerRef::~CDV_VrimCutMaterialPresetManagerRef()
{
    // Null once the owner has been destroyed, since its destructor detaches the mirrors.
    if (m_pOwner)
        m_pOwner->UnregisterMirror(this);
}

CDV_VrimCutMaterialPresetManager* CDV_VrimCutMaterialPresetManagerRef::GetOwner()
{
    // Without an owner the mirror answers for itself, so callers need no null check.
    return m_pOwner ? m_pOwner : this;
}

bool CDV_VrimCutMaterialPresetManagerRef::Load(const CDV_Path& path, bool clearFirst)
{
    (void)path;
    (void)clearFirst;
    // The owner's Load already puts copies of the file's presets into this mirror; reading the
    // file here would add them a second time.
    return true;
}

bool CDV_VrimCutMaterialPresetManagerRef::Save(const CDV_Path& path, bool force)
{
    (void)path;
    (void)force;
    return true;
}

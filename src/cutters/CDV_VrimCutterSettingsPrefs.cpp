// The per-key preferences of a settings record and its snapshots.
#include <optional>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "foundation/CDV_PrefsManager.h"

namespace {

// The per-key form writes no key for AirPrint and the mark-scanning server.
const char* PrefsLastConnectionText(int64_t value)
{
    // Null makes KeyWriter::Text skip the key, so for these two connections SavePrefs leaves the
    // stored last connection as it was.
    return value == kVrimLastAirPrint || value == kVrimLastMarkServer ? nullptr : GetLastConnectionText(value);
}

// Turns a level into its stored word, or null, which writes no key. A curve resolution of 1
// becomes "normal", while 3 gives null and the key stays untouched.
const char* PrefsLevelText(int64_t value, const char* low, const char* middle, const char* high)
{
    switch (value) {
    case 0: return low;
    case 1: return middle;
    case 2: return high;
    default: return nullptr;
    }
}

// The port records that the per-key form writes, in order, with their kind bits.
struct PrefsPort
{
    // The kind is a bit tested against m_nConnectionKinds, the slot an index into m_Ports. The two
    // numberings are unrelated: Bluetooth LE is bit 0x100 but slot 6.
    uint64_t kind;
    int slot;
};

// SavePrefs writes only the slots listed here, so the second USB record and the mark server's
// record get no keys from it.
constexpr PrefsPort kPrefsPorts[] = {
    {kVrimConnUsb, kVrimPortSlotUsb},           {kVrimConnSerial, kVrimPortSlotSerial},
    {kVrimConnParallel, kVrimPortSlotParallel}, {kVrimConnPrinter, kVrimPortSlotPrinter},
    {kVrimConnBluetooth, kVrimPortSlotBluetooth}, {kVrimConnBluetoothLE, kVrimPortSlotBluetoothLE},
    {kVrimConnLocalNet, kVrimPortSlotLocalNet}, {kVrimConnAirPrint, kVrimPortSlotAirPrint},
    {kVrimConnTcp, kVrimPortSlotTcp},           {kVrimConnFile, kVrimPortSlotFile},
};

// Writes one key after another; a key the store refuses leaves its error code there and the
// writing goes on.
class KeyWriter
{
public:
    // Keeps the prefix pointer without copying the text, so the prefix and the store must outlive
    // the writer. A null prefix counts as an empty one.
    KeyWriter(CDV_PrefsManager& prefs, const char* prefix) : m_prefs(prefs), m_prefix(prefix ? prefix : "") {}

    void Long(const char* suffix, int64_t value) { m_prefs.SetLong(Key(suffix).c_str(), value); }
    void Bool(const char* suffix, bool value) { m_prefs.SetBool(Key(suffix).c_str(), value); }
    void Double(const char* suffix, double value) { m_prefs.SetDouble(Key(suffix).c_str(), value); }
    // A text outside its enumeration writes no key.
    void Text(const char* suffix, const char* value)
    {
        if (value)
            m_prefs.SetString(Key(suffix).c_str(), value);
    }

private:
    // Returns the key by value; the temporary lives until the end of the calling statement, which
    // keeps the c_str() pointer valid during the store call.
    std::string Key(const char* suffix) const { return MakePrefsKey(m_prefix, suffix); }

    CDV_PrefsManager& m_prefs;
    const char* m_prefix;
};

// What a record's model element carries, copied for a snapshot.
class PersistedValues : public CDV_VrimCutterSettings::SAVE_STATE::Entry
{
public:
    // A value is part of the snapshot only if it is a member below, is copied here and is put back
    // in Restore; a new field needs all three. Values left out, such as m_nCopies, keep whatever
    // the dialog gave them.
    explicit PersistedValues(CDV_VrimCutterSettings& s)
        : m_nCutMode(s.m_nCutMode), m_nCommandLanguage(s.m_nCommandLanguage), m_nAfterCut(s.m_nAfterCut),
          m_dAfterCutAdvance(s.m_dAfterCutAdvance), m_nLaserOffsetX(s.m_nLaserOffsetX),
          m_nLaserOffsetY(s.m_nLaserOffsetY), m_nBladeCompWidth(s.m_nBladeCompWidth),
          m_nBladeCompMinAngle(s.m_nBladeCompMinAngle), m_nOriginOffsetX(s.m_nOriginOffsetX),
          m_nOriginOffsetY(s.m_nOriginOffsetY), m_nRotaryToolOffsetX(s.m_nRotaryToolOffsetX),
          m_nRotaryToolOffsetY(s.m_nRotaryToolOffsetY), m_nToolSurfaceHeight(s.m_nToolSurfaceHeight),
          m_bUseSoftwareSpeed(s.m_bUseSoftwareSpeed), m_nUnitsPerInchDefault(s.m_nUnitsPerInchDefault),
          m_nUnitsPerInchX(s.m_nUnitsPerInchX), m_nUnitsPerInchY(s.m_nUnitsPerInchY),
          m_nRegMarkType(s.m_nRegMarkType), m_nScoringPressure(s.m_nScoringPressure),
          m_nMoveSpeed(s.m_nMoveSpeed), m_bUseMoveSpeed(s.m_bUseMoveSpeed), m_nJogNormal(s.m_nJogNormal),
          m_nJogFast(s.m_nJogFast), m_nCurveResolution(s.m_nCurveResolution), m_nCommSpeed(s.m_nCommSpeed),
          m_bSelectionOnly(s.m_bSelectionOnly), m_bMirrorH(s.m_bMirrorH), m_bMirrorV(s.m_bMirrorV),
          m_bUseSimpleSpeed(s.m_bUseSimpleSpeed), m_nLastConnection(s.m_nLastConnection)
    {
        // Copies all slots, including those of connection kinds the model does not offer.
        for (int i = 0; i < kVrimPortSlotCount; ++i)
            m_Ports[i] = s.m_Ports[i];
        // A model may have no mark set; m_Marks then stays empty and Restore leaves the marks
        // alone. Otherwise only the base-class part of the set is copied, not what a derived set
        // adds.
        if (CDV_VrimRegMarksBase* marks = s.GetRegMarks())
            m_Marks.emplace(*marks);
    }

    // Assigns the fields directly instead of going through setters such as SetRegMarkType or
    // SetUnitsPerInch, so nothing that an override of those does in addition happens here.
    void Restore(CDV_VrimCutterSettings& s) const override
    {
        s.m_nCutMode = m_nCutMode;
        s.m_nCommandLanguage = m_nCommandLanguage;
        s.m_nAfterCut = m_nAfterCut;
        s.m_dAfterCutAdvance = m_dAfterCutAdvance;
        s.m_nLaserOffsetX = m_nLaserOffsetX;
        s.m_nLaserOffsetY = m_nLaserOffsetY;
        s.m_nBladeCompWidth = m_nBladeCompWidth;
        s.m_nBladeCompMinAngle = m_nBladeCompMinAngle;
        s.m_nOriginOffsetX = m_nOriginOffsetX;
        s.m_nOriginOffsetY = m_nOriginOffsetY;
        s.m_nRotaryToolOffsetX = m_nRotaryToolOffsetX;
        s.m_nRotaryToolOffsetY = m_nRotaryToolOffsetY;
        s.m_nToolSurfaceHeight = m_nToolSurfaceHeight;
        s.m_bUseSoftwareSpeed = m_bUseSoftwareSpeed;
        s.m_nUnitsPerInchDefault = m_nUnitsPerInchDefault;
        s.m_nUnitsPerInchX = m_nUnitsPerInchX;
        s.m_nUnitsPerInchY = m_nUnitsPerInchY;
        s.m_nRegMarkType = m_nRegMarkType;
        s.m_nScoringPressure = m_nScoringPressure;
        s.m_nMoveSpeed = m_nMoveSpeed;
        s.m_bUseMoveSpeed = m_bUseMoveSpeed;
        s.m_nJogNormal = m_nJogNormal;
        s.m_nJogFast = m_nJogFast;
        s.m_nCurveResolution = m_nCurveResolution;
        s.m_nCommSpeed = m_nCommSpeed;
        s.m_bSelectionOnly = m_bSelectionOnly;
        s.m_bMirrorH = m_bMirrorH;
        s.m_bMirrorV = m_bMirrorV;
        s.m_bUseSimpleSpeed = m_bUseSimpleSpeed;
        s.m_nLastConnection = m_nLastConnection;
        for (int i = 0; i < kVrimPortSlotCount; ++i)
            s.m_Ports[i] = m_Ports[i];
        // Asked for again after m_nRegMarkType is back, so an override that chooses the set by
        // type answers for the restored type. The assignment through the base class leaves the
        // additional members of a derived set unchanged.
        CDV_VrimRegMarksBase* marks = s.GetRegMarks();
        if (marks && m_Marks)
            static_cast<CDV_VrimRegMarksBase&>(*marks) = *m_Marks;
    }

private:
    int32_t m_nCutMode, m_nCommandLanguage, m_nAfterCut;
    double m_dAfterCutAdvance;
    int64_t m_nLaserOffsetX, m_nLaserOffsetY, m_nBladeCompWidth, m_nBladeCompMinAngle;
    int64_t m_nOriginOffsetX, m_nOriginOffsetY, m_nRotaryToolOffsetX, m_nRotaryToolOffsetY;
    int64_t m_nToolSurfaceHeight;
    bool m_bUseSoftwareSpeed;
    int64_t m_nUnitsPerInchDefault, m_nUnitsPerInchX, m_nUnitsPerInchY;
    int32_t m_nRegMarkType;
    int64_t m_nScoringPressure, m_nMoveSpeed;
    bool m_bUseMoveSpeed;
    int64_t m_nJogNormal, m_nJogFast, m_nCurveResolution, m_nCommSpeed;
    bool m_bSelectionOnly, m_bMirrorH, m_bMirrorV, m_bUseSimpleSpeed;
    int32_t m_nLastConnection;
    CDV_VrimDevicePort m_Ports[kVrimPortSlotCount];
    std::optional<CDV_VrimRegMarksBase> m_Marks;  // the set's own values
};

}  // namespace

// ---------------------------------------------------------------- per-key preferences

// The base reads nothing: the models that use this form read their own keys.
bool CDV_VrimCutterSettings::LoadPrefs(CDV_PrefsManager&, const char*) { return true; }

// Hook for a model's additional keys. SavePrefs calls it in the middle of its own writing, so an
// override must not write the common keys again.
void CDV_VrimCutterSettings::SaveModelPrefs(CDV_PrefsManager&, const char*) {}
// The base LoadPrefs does not call this hook; a model that wants it run has to call it from its
// own loading.
void CDV_VrimCutterSettings::LoadModelPrefs(CDV_PrefsManager&, const char*) {}

// Writes the common keys in a fixed order and answers true even if the store refused some of them,
// so a caller that cares must look at the store's error code.
bool CDV_VrimCutterSettings::SavePrefs(CDV_PrefsManager& prefs, const char* prefix)
{
    KeyWriter key(prefs, prefix);
    key.Long("_units_inchx", m_nUnitsPerInchX);
    key.Long("_units_inchy", m_nUnitsPerInchY);
    key.Long("_laser_offsetx", m_nLaserOffsetX);
    key.Long("_laser_offsety", m_nLaserOffsetY);
    key.Long("_compensation_bladewidth", m_nBladeCompWidth);
    key.Long("_compensation_minangle", m_nBladeCompMinAngle);
    key.Long("_origin_offset_x", m_nOriginOffsetX);
    key.Long("_origin_offset_y", m_nOriginOffsetY);
    key.Long("_rtool_offsetx", m_nRotaryToolOffsetX);
    key.Long("_rtool_offsety", m_nRotaryToolOffsetY);
    key.Long("_tool_surfaceh", m_nToolSurfaceHeight);
    // Receives the caller's prefix unchanged, so it can be null here; only KeyWriter replaces null
    // with an empty text. The same holds for the port records below.
    SaveModelPrefs(prefs, prefix);
    key.Bool("_use_software_speedforce", m_bUseSoftwareSpeed);
    key.Text("_cutmode", GetCutModeText(m_nCutMode));
    key.Text("_aftercut", GetAfterCutText(m_nAfterCut));
    key.Double("_aftercut_advance", m_dAfterCutAdvance);
    key.Bool("_cut_selection", m_bSelectionOnly);
    key.Bool("_cut_mirrorh", m_bMirrorH);
    key.Bool("_cut_mirrorv", m_bMirrorV);
    // The baud rate is the only part of the line configuration that this form keeps.
    key.Long("_comm_baudrate", m_SerialLine.m_nBaudRate);
    // Only offered connections are written: with m_nConnectionKinds 0x3 the USB and then the
    // serial record go out, and keys stored earlier for other ports are not removed.
    for (const PrefsPort& port : kPrefsPorts) {
        if (m_nConnectionKinds & port.kind)
            m_Ports[port.slot].SavePrefs(prefs, prefix);
    }
    key.Text("_last_connection_type", PrefsLastConnectionText(m_nLastConnection));
    key.Text("_command_lang", GetCommandLanguageText(m_nCommandLanguage));
    // Stored as a number, unlike the cut mode and the command language, so renumbering the mark
    // types would change the meaning of stored preferences.
    key.Long("_p2c_regmarks", m_nRegMarkType);
    key.Long("_scoring_pressurev", m_nScoringPressure);
    key.Long("_preview_speedv", m_nPreviewSpeed);
    key.Bool("_use_move_speed", m_bUseMoveSpeed);
    key.Long("_move_speedv", m_nMoveSpeed);
    key.Bool("_use_simple_speed_force", m_bUseSimpleSpeed);
    key.Text("_origin_curve_resolution", PrefsLevelText(m_nCurveResolution, "low", "normal", "high"));
    key.Text("_comm_speed", PrefsLevelText(m_nCommSpeed, "slow", "medium", "fast"));
    key.Long("_jog_normal", m_nJogNormal);
    key.Long("_jog_fast", m_nJogFast);
    return true;
}

// ---------------------------------------------------------------- snapshots

namespace {

// The tool records and the line configuration, copied for a snapshot.
class ToolAndLineValues : public CDV_VrimCutterSettings::SAVE_STATE::Entry
{
public:
    // Takes the tools through GetCutTool and GetDrawTool, so a model's override decides which
    // records are copied. The clones belong to this entry.
    explicit ToolAndLineValues(CDV_VrimCutterSettings& s) : m_Line(s.m_SerialLine)
    {
        for (int64_t i = 0; i < s.m_ToolData.GetToolCount(); ++i) {
            CDV_VrimCutterSettingsToolData* cut = s.GetCutTool(i);
            CDV_VrimCutterSettingsToolData* draw = s.GetDrawTool(i);
            // A tool without records still gets a pair, of nulls, because Restore uses the
            // position in m_Tools as the tool index.
            m_Tools.push_back({cut ? s.m_ToolData.CloneToolData(*cut) : nullptr,
                               draw ? s.m_ToolData.CloneToolData(*draw) : nullptr});
        }
    }
    ~ToolAndLineValues() override
    {
        for (auto& pair : m_Tools) {
            delete pair.first;
            delete pair.second;
        }
    }

    // Copies into the existing tool records instead of replacing them, so pointers held elsewhere
    // stay valid. Tools are matched by index: after a capture of two tools, a third one added
    // since keeps its values, and a tool that no longer has a record is skipped.
    void Restore(CDV_VrimCutterSettings& s) const override
    {
        s.m_SerialLine = m_Line;
        for (size_t i = 0; i < m_Tools.size(); ++i) {
            CDV_VrimCutterSettingsToolData* cut = s.GetCutTool(static_cast<int64_t>(i));
            CDV_VrimCutterSettingsToolData* draw = s.GetDrawTool(static_cast<int64_t>(i));
            if (cut && m_Tools[i].first)
                cut->CopyFrom(*m_Tools[i].first);
            if (draw && m_Tools[i].second)
                draw->CopyFrom(*m_Tools[i].second);
        }
    }

private:
    CDV_VrimLineConfiguration m_Line;
    std::vector<std::pair<CDV_VrimCutterSettingsToolData*, CDV_VrimCutterSettingsToolData*>> m_Tools;  // owned
};

}  // namespace

// The state takes ownership of the new entry. This method is not virtual; a model that has more to
// save does so in its own SAVE_STATE class, made by CreateSaveState.
void CDV_VrimCutterSettings::CaptureExtraState(SAVE_STATE& state)
{
    state.m_vecEntries.push_back(new ToolAndLineValues(*this));
}

CDV_VrimCutterSettings::SAVE_STATE::~SAVE_STATE() { Clear(); }

// Empties both lists after deleting their entries, so it can run again, as it does when Capture is
// followed by the destructor, without deleting an entry twice.
void CDV_VrimCutterSettings::SAVE_STATE::Clear()
{
    for (Entry* entry : m_vecEntries)
        delete entry;
    for (Entry* entry : m_vecEntries2)
        delete entry;
    m_vecEntries.clear();
    m_vecEntries2.clear();
}

// Clears first, so a repeated capture replaces the earlier values instead of adding a second set
// that would be restored on top.
bool CDV_VrimCutterSettings::SAVE_STATE::Capture(CDV_VrimCutterSettings& settings)
{
    Clear();
    m_vecEntries.push_back(new PersistedValues(settings));
    settings.CaptureExtraState(*this);
    return true;
}

// Replays only m_vecEntries, in the order of capture. A snapshot class that fills m_vecEntries2
// has to override this to put those entries back, although Clear frees them for it. The entries
// stay, so the same state can be restored again.
bool CDV_VrimCutterSettings::SAVE_STATE::Restore(CDV_VrimCutterSettings& settings)
{
    for (const Entry* entry : m_vecEntries)
        entry->Restore(settings);
    return true;
}

// An override must return an object made with new, since the record deletes it.
CDV_VrimCutterSettings::SAVE_STATE* CDV_VrimCutterSettings::CreateSaveState() { return new SAVE_STATE(); }

// Keeps a single level: a second call drops the first snapshot, and a later RestoreState returns
// only to the newer one. If CreateSaveState gives null, the answer is false and no snapshot
// remains.
bool CDV_VrimCutterSettings::SaveState()
{
    delete m_pSaveState;
    m_pSaveState = CreateSaveState();
    return m_pSaveState ? m_pSaveState->Capture(*this) : false;
}

// Uses the snapshot up, so a second call without a new SaveState changes nothing.
void CDV_VrimCutterSettings::RestoreState()
{
    if (!m_pSaveState)
        return;
    m_pSaveState->Restore(*this);
    DiscardState();
}

// The pointer must become null here, because HasSaveState, RestoreState and the delete in the next
// SaveState all rely on it. Calling this without a snapshot is harmless, as deleting null does
// nothing.
void CDV_VrimCutterSettings::DiscardState()
{
    delete m_pSaveState;
    m_pSaveState = nullptr;
}

// The settings record of one cutter sub-model.
//
// A cutter family creates one record per sub-model as a member, registers it (which applies the
// model's full defaults) and forwards most per-model questions to the record of the current
// sub-model. The record holds what is remembered per sub-model: resolution, offsets, blade
// compensation, cut mode and after-cut action, tools, twelve connection-port records and the
// line configuration, the registration-mark type, speed options, the preset managers with their
// file names, a snapshot for undoing dialog changes and the run record of the cut in progress.
// It is stored as the "model" element of the per-cutter preferences file and, for a few
// families, as individual preference keys under a prefix.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "transport/CDV_VrimDevicePort.h"
#include "transport/CDV_VrimLineConfiguration.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_ControlDropList;
class CDV_PrefsManager;
class CDV_VrimCutter;
class CDV_VrimRegMarksBase;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;

// Groups of `SetDefaults`.
enum : uint64_t
{
    kVrimDefaultsUnits = 0x1,
    kVrimDefaultsBladeComp = 0x2,
    kVrimDefaultsRegMarkType = 0x4,
    kVrimDefaultsOriginOffset = 0x8,
    kVrimDefaultsLaserOffset = 0x10,
    kVrimDefaultsScoring = 0x20,
    kVrimDefaultsPreviewSpeed = 0x40,
    kVrimDefaultsLine = 0x80,
    kVrimDefaultsPorts = 0x100,
    kVrimDefaultsCutMode = 0x200,
    kVrimDefaultsCurveResolution = 0x800,
    kVrimDefaultsJob = 0x1000,
    kVrimDefaultsCommandLanguage = 0x2000,
    kVrimDefaultsCommSpeed = 0x4000,
    kVrimDefaultsSimpleSpeed = 0x8000,
    kVrimDefaultsMotion = 0x10000,
    kVrimDefaultsMoveSpeed = 0x20000,
};

// Connection kinds a model offers (`m_nConnectionKinds`).
enum : uint64_t
{
    kVrimConnUsb = 0x1,
    kVrimConnSerial = 0x2,
    kVrimConnParallel = 0x4,
    kVrimConnBluetooth = 0x8,
    kVrimConnLocalNet = 0x10,
    kVrimConnTcp = 0x20,
    kVrimConnPrinter = 0x40,
    kVrimConnAirPrint = 0x80,
    kVrimConnBluetoothLE = 0x100,
    kVrimConnFile = 0x200,
    kVrimConnMarkServer = 0x400,
    kVrimConnUsbReal = 0x800,
};

// Last connection types (`m_nLastConnection`).
enum : int32_t
{
    kVrimLastUsb = 0,
    kVrimLastSerial = 1,
    kVrimLastBluetooth = 2,
    kVrimLastParallel = 3,
    kVrimLastPrinter = 4,
    kVrimLastLocalNet = 5,
    kVrimLastAirPrint = 6,
    kVrimLastTcp = 7,
    kVrimLastBluetoothLE = 8,
    kVrimLastFile = 9,
    kVrimLastMarkServer = 10,
    kVrimLastUsbReal = 11,
};

// Positions of the port records in `m_Ports`.
enum : int
{
    kVrimPortSlotUsb = 0,
    kVrimPortSlotUsb2,
    kVrimPortSlotSerial,
    kVrimPortSlotParallel,
    kVrimPortSlotPrinter,
    kVrimPortSlotBluetooth,
    kVrimPortSlotBluetoothLE,
    kVrimPortSlotLocalNet,
    kVrimPortSlotAirPrint,
    kVrimPortSlotTcp,
    kVrimPortSlotFile,
    kVrimPortSlotMarkServer,
    kVrimPortSlotCount,
};

// Texts of the enumerations that the settings file and the preference keys store. Each table
// answers null for a value outside it.
const char* GetCutModeText(int64_t value);
const char* GetAfterCutText(int64_t value);
const char* GetCommandLanguageText(int64_t value);
const char* GetMarkTypeText(int64_t value);
// The last connection as the settings file writes it ("usb" ... "saga_arms_server").
const char* GetLastConnectionText(int64_t value);
// The value of a text of the table (compared with letter case); false for another text.
bool CutModeFromText(const char* text, int32_t& value);
bool CommandLanguageFromText(const char* text, int32_t& value);
bool MarkTypeFromText(const char* text, int32_t& value);

class CDV_VrimCutterSettings
{
public:
    // Snapshot of a record's values, taken before a dialog changes the record for a while.
    class SAVE_STATE
    {
    public:
        // One captured part of a record.
        class Entry
        {
        public:
            virtual ~Entry() = default;
            virtual void Restore(CDV_VrimCutterSettings& settings) const = 0;
        };

        SAVE_STATE() = default;
        virtual ~SAVE_STATE();
        SAVE_STATE(const SAVE_STATE&) = delete;
        SAVE_STATE& operator=(const SAVE_STATE&) = delete;

        // Takes what the record's model element carries; true.
        virtual bool Capture(CDV_VrimCutterSettings& settings);
        // Puts the captured values back; true.
        virtual bool Restore(CDV_VrimCutterSettings& settings);
        void Clear();

        std::vector<Entry*> m_vecEntries;   // owned
        std::vector<Entry*> m_vecEntries2;  // owned; for the models' own snapshot classes
    };

    CDV_VrimCutterSettings(CDV_VrimCutter* cutter, const char* modelName);
    virtual ~CDV_VrimCutterSettings();
    CDV_VrimCutterSettings(const CDV_VrimCutterSettings&) = delete;
    CDV_VrimCutterSettings& operator=(const CDV_VrimCutterSettings&) = delete;

    // ---- defaults
    virtual void SetDefaults(uint64_t flags);
    // The reset values of a new cut (draw) tool record.
    virtual void InitCutToolData(CDV_VrimCutterSettingsToolData* tool);
    virtual void InitDrawToolData(CDV_VrimCutterSettingsToolData* tool);

    // ---- per-key preferences
    virtual bool LoadPrefs(CDV_PrefsManager& prefs, const char* prefix);
    virtual bool SavePrefs(CDV_PrefsManager& prefs, const char* prefix);
    virtual void SaveModelPrefs(CDV_PrefsManager& prefs, const char* prefix);
    virtual void LoadModelPrefs(CDV_PrefsManager& prefs, const char* prefix);

    // ---- identity and model answers
    virtual void SetModelName(const char* name);
    virtual int64_t GetCopiesAxisKind();
    virtual bool AcceptsDeviceId(const char* identification);
    virtual int64_t GetRegMarkMode();
    virtual CDV_VrimRegMarksBase* GetRegMarks();
    virtual bool HasCamera();
    virtual const CDV_String& GetCameraName();

    // ---- conversions (unit 0 inches, 1 millimetres, any other: device units)
    virtual double ToDeviceX(int unit, double value);
    virtual double ToDeviceY(int unit, double value);
    virtual double FromDeviceX(int unit, double value);
    virtual double FromDeviceY(int unit, double value);
    virtual int64_t ConvertForce(int64_t value);
    virtual double BladeOffsetIndexToMm(int64_t index);
    virtual double OvercutIndexToMm(int64_t index);
    virtual void GetOriginOffset(double& x, double& y, int unit);
    virtual void SetOriginOffset(int unit, double x, double y);
    virtual void SetRegMarkType(int32_t type);
    virtual void QualityIndexToText(int64_t index, CDV_String& out);
    virtual void SetPresetFileNames(const char* name);
    virtual void SetUnitsPerInch(int64_t value);
    virtual void SetCurrentPort(const CDV_VrimDevicePort* port);

    // ---- drop lists of the settings dialogs
    virtual void FillCommandLanguageList(CDV_ControlDropList* list);
    virtual void ShowCommandLanguage(CDV_ControlDropList* list);
    virtual void ReadCommandLanguage(CDV_ControlDropList* list);
    virtual void FillStepSizeList(CDV_ControlDropList* list);
    virtual void ShowStepSize(CDV_ControlDropList* list);
    virtual void ReadStepSize(CDV_ControlDropList* list);
    virtual void GetConnectionTypeList(std::vector<int64_t>& types);
    // The line-style codes the properties panel offers: 9, 0, 1, 2, 3, 4, 5 in the base.
    virtual void GetLineStyles(std::vector<int64_t>& styles);
    virtual void FillBladeOffsetList(CDV_ControlDropList* list);
    virtual void FillQualityList(CDV_ControlDropList* list);
    virtual void FillOvercutList(CDV_ControlDropList* list);
    virtual void FillCarriageList(CDV_ControlDropList* list);
    virtual void FillBladeDepthList(CDV_ControlDropList* list);
    virtual void FillFirstDepthList(CDV_ControlDropList* list);
    virtual void FillSecondDepthList(CDV_ControlDropList* list);
    virtual void FillLiftSpeedList(CDV_ControlDropList* list);
    virtual void FillPlungeSpeedList(CDV_ControlDropList* list);
    virtual void FillDownSpeedList(CDV_ControlDropList* list);
    virtual void FillUpSpeedList(CDV_ControlDropList* list);
    virtual void FillToolHeadDropList(CDV_ControlDropList* list);

    // ---- tools
    virtual double GetToolBladeOffsetMm(CDV_VrimCutterSettingsToolData* tool);
    virtual void SetToolBladeOffsetMm(CDV_VrimCutterSettingsToolData* tool, double mm);
    virtual double GetToolOvercutMm(CDV_VrimCutterSettingsToolData* tool);
    virtual void SetToolOvercutMm(CDV_VrimCutterSettingsToolData* tool, double mm);
    virtual int64_t GetToolOvercutDevice(CDV_VrimCutterSettingsToolData* tool);
    virtual bool HasToolOvercut(CDV_VrimCutterSettingsToolData* tool);
    virtual void GetToolQualityText(CDV_VrimCutterSettingsToolData* tool, CDV_String& out);
    virtual void GetToolQualityCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out);
    virtual void GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out);
    virtual void GetToolExtraCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out);
    // False unless 0 <= index < the tool count.
    virtual bool SetCurrentTool(int64_t index);
    virtual int64_t GetCurrentTool();
    // The records of a tool; null for a tool without records.
    virtual CDV_VrimCutterSettingsToolData* GetCutTool(int64_t index);
    virtual CDV_VrimCutterSettingsToolData* GetDrawTool(int64_t index);

    // ---- presets
    virtual CDV_VrimBladePresetManager* GetBladePresets(int64_t tool);
    virtual CDV_VrimBladePresetManager* GetBladePresetManager();
    virtual CDV_VrimBladePreset* GetCurrentBladePreset();
    virtual CDV_VrimCutMaterialPresetManager* GetMaterialPresetManager();
    virtual CDV_VrimCutMaterialPresetManager* GetMaterialPresets(int64_t tool);
    virtual void CreateDefaultBladePresets();
    // "Blade" (the default offset and overcut, selected) and "Pen" (0, 0, draw).
    virtual void AddDefaultBladePresets(CDV_VrimBladePresetManager* manager);
    virtual void CreateDefaultMaterialPresets();
    virtual void AddDefaultMaterialPresets(CDV_VrimCutMaterialPresetManager* manager);
    // "Cut" (the default cut speed and force, selected) and "Pen" (the pen values, draw).
    virtual void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager);
    virtual void ApplyDefaultsToCustomPresets(int64_t cutSpeed, int64_t cutForce, int64_t penSpeed, int64_t penForce,
                                              int64_t scorePressure);
    virtual void FillMaterialPresetList(CDV_ControlDropList* list);
    virtual void FillBladePresetList(CDV_ControlDropList* list);
    // Load (save) the blade and the material preset file of this model in the folder. Loading
    // first gives the model its built-in presets. With an empty folder no file is read or
    // written: loading still gives the built-in presets, saving answers false.
    virtual bool LoadBladePresets(const CDV_Path& folder);
    virtual bool SaveBladePresets(const CDV_Path& folder);
    virtual bool LoadMaterialPresets(const CDV_Path& folder);
    virtual bool SaveMaterialPresets(const CDV_Path& folder);
    // Gives every tool below the tool count its cut and draw records.
    virtual void RebuildToolData();

    // ---- the "model" element
    virtual bool WriteXml(CDV_XmlWriter& writer);
    virtual bool WriteSettingsAttributes(CDV_XmlWriter& writer);
    virtual bool WriteTools(CDV_XmlWriter& writer);
    virtual bool WriteConnection(CDV_XmlWriter& writer);
    virtual bool WriteRegMarks(CDV_XmlWriter& writer);
    virtual bool ReadXml(const CDV_XmlNode& element);
    virtual bool ReadSettingsElement(const CDV_XmlNode& element);
    virtual bool ReadSettingsAttributes(const CDV_XmlAttributeList& attributes);
    virtual bool ReadToolElement(const CDV_XmlNode& element, bool draw);
    virtual bool ReadConnectionElement(const CDV_XmlNode& element);
    virtual bool ReadRegMarksElement(const CDV_XmlNode& element);
    virtual bool ReadPortElement(CDV_VrimDevicePort& port, const CDV_XmlNode& wrapper);
    virtual bool WriteSessionSettings(CDV_XmlWriter& writer);

    // ---- snapshots
    virtual SAVE_STATE* CreateSaveState();
    virtual bool SaveState();
    virtual void RestoreState();
    virtual void DiscardState();

    // ---- derived values
    virtual int64_t GetCurveResolution();
    virtual int64_t GetCommDelay();
    virtual int64_t GetCommPacketSize();

    // ---- other names of the same operations
    void FillBladePresetDropList(CDV_ControlDropList* list) { FillBladePresetList(list); }
    void FillMaterialPresetDropList(CDV_ControlDropList* list) { FillMaterialPresetList(list); }
    void FillBladeDepthDropList(CDV_ControlDropList* list) { FillBladeDepthList(list); }
    CDV_VrimBladePresetManager* GetBladePresetManagerForTool(int64_t tool) { return GetBladePresets(tool); }
    CDV_VrimCutMaterialPresetManager* GetMaterialPresetManagerForTool(int64_t tool) { return GetMaterialPresets(tool); }
    void FillAllDefaultBladePresets() { CreateDefaultBladePresets(); }
    void FillAllDefaultMaterialPresets() { CreateDefaultMaterialPresets(); }
    void ApplyDefaultPresetValues(int64_t cutSpeed, int64_t cutForce, int64_t penSpeed, int64_t penForce,
                                  int64_t scorePressure)
    {
        ApplyDefaultsToCustomPresets(cutSpeed, cutForce, penSpeed, penForce, scorePressure);
    }
    void ResetTool(CDV_VrimCutterSettingsToolData* tool) { InitCutToolData(tool); }
    void ResetDrawTool(CDV_VrimCutterSettingsToolData* tool) { InitDrawToolData(tool); }
    CDV_VrimCutterSettingsToolData* GetTool(int64_t index) { return GetCutTool(index); }
    bool WriteModelElement(CDV_XmlWriter& writer) { return WriteXml(writer); }
    bool ReadModelElement(const CDV_XmlNode& element) { return ReadXml(element); }
    int64_t GetCopyStepMode() { return GetCopiesAxisKind(); }
    bool MatchesDeviceName(const char* name) { return AcceptsDeviceId(name); }
    int64_t ForceToDeviceValue(int64_t value) { return ConvertForce(value); }
    void GetToolCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) { GetToolOffsetCommand(tool, out); }
    bool ReadOldPrefs(CDV_PrefsManager& prefs, const char* prefix) { return LoadPrefs(prefs, prefix); }
    bool WriteOldPrefs(CDV_PrefsManager& prefs, const char* prefix) { return SavePrefs(prefs, prefix); }

    // ---- non-virtual
    // The port record of the last connection (the USB record for 0 and unknown values; 9, 10
    // and 11 have records of their own).
    CDV_VrimDevicePort& GetCurrentPort();
    CDV_VrimDevicePort& GetPortForLastConnection(int64_t last);
    const CDV_String& GetModelName() const { return m_strModelName; }
    CDV_VrimCutter* GetCutter() const { return m_pCutter; }
    bool HasSaveState() const { return m_pSaveState != nullptr; }

    // ---- fields
    uint64_t m_nDialogFeatures = 0;
    uint64_t m_nDialogFeaturesEx = 0;
    uint64_t m_nModelFlags = 0;
    SAVE_STATE* m_pSaveState = nullptr;  // owned
    int32_t m_nCutMode = 0;
    int32_t m_nCommandLanguage = 0;
    int32_t m_nAfterCut = 1;
    double m_dAfterCutAdvance = 1.0;
    int64_t m_nDefaultLaserOffsetX = 0;
    int64_t m_nDefaultLaserOffsetY = 0;
    int64_t m_nLaserOffsetX = 0;
    int64_t m_nLaserOffsetY = 0;
    int64_t m_nBladeCompWidth = 28;
    int64_t m_nBladeCompMinAngle = 33;
    int64_t m_nOriginOffsetX = 0;
    int64_t m_nOriginOffsetY = 0;
    int64_t m_nPositionShiftX = 0;
    int64_t m_nPositionShiftY = 0;
    int64_t m_nRotaryToolOffsetX = 0;
    int64_t m_nRotaryToolOffsetY = 0;
    int64_t m_nToolSurfaceHeight = 300;
    double m_dSetOriginX = 0.0;
    double m_dSetOriginY = 0.0;
    int32_t m_nModelOption = 0;
    bool m_bUseSoftwareSpeed = false;
    int64_t m_nUnitsPerInchDefault = 1016;
    int64_t m_nUnitsPerInchX = 1016;
    int64_t m_nUnitsPerInchY = 1016;
    int64_t m_nHomeX = 0;
    int64_t m_nHomeY = 0;
    uint64_t m_nConnectionKinds = 0;
    CDV_String m_strModelName;
    int64_t m_nToolMode = 0;
    int64_t m_nToolModeEx = 0;
    int32_t m_nRegMarkType = 1;
    int64_t m_nScoringPressure = 5;
    int64_t m_nPreviewSpeed = 5;
    int64_t m_nMoveSpeed = 5;
    bool m_bUseMoveSpeed = false;
    int64_t m_nJogFine = 2;
    int64_t m_nJogSmall = 10;
    int64_t m_nJogNormal = 50;
    int64_t m_nJogFast = 300;
    int64_t m_nJogInch = 1016;
    int64_t m_nStartSpeed = 8;
    int64_t m_nToolCount = 1;
    int64_t m_nMaxBladeDepth = 0;
    int64_t m_nDefaultBladeOffset = 12;
    int64_t m_nDefaultOvercut = 40;
    int64_t m_nDefaultCutSpeed = 20;
    int64_t m_nDefaultCutForce = 10;
    int64_t m_nDefaultScorePressure = 5;
    int64_t m_nDefaultPenSpeed = 10;
    int64_t m_nDefaultPenForce = 8;
    int64_t m_nCopies = 1;
    int64_t m_nCopiesDone = 1;
    bool m_bShowBladeValues = true;
    bool m_bSetOriginWizard = false;
    int64_t m_nCurveResolution = 1;
    int64_t m_nCommSpeed = 2;
    int32_t m_nToolHolderKind = 1;
    uint64_t m_nCapabilities = 0;
    uint64_t m_nCapabilitiesEx = 0;
    bool m_bSelectionOnly = false;
    bool m_bMirrorH = false;
    bool m_bMirrorV = false;
    bool m_bUseSimpleSpeed = false;
    bool m_bNoToolSelect = false;
    bool m_bToolJobs = true;
    // Of the pen jobs split off the jobs (m_bToolJobs), only the first tool's, with its draw
    // objects; the second tool's jobs keep theirs (a machine whose second tool creases).
    bool m_bFirstToolPenJobsOnly = false;
    // A GPGL job without marks cuts over the whole mat from its corner; else its area keeps 29
    // steps off the mat's edges.
    bool m_bCutAreaIsWholeMat = false;
    // The job and its closing move end with a plain "PG;" (else "!PG;").
    bool m_bPlainPageEnd = false;
    // The connection test goes 500 steps up, 500 across and home at speed 10 in one write (else
    // 2,500 steps up and home, a write for each move).
    bool m_bSquareTestMotion = false;
    // The machine buffers the job: packets of 1,024 bytes with no pause between them (else 64
    // bytes, 20 ms apart).
    bool m_bBufferedTransfer = false;
    // The machine's sensor reads the print-and-cut marks whatever the mark mode: the job
    // searches them before each copy and starts at the marked area.
    bool m_bSensorReadsMarks = false;
    // The language the machine speaks whatever command language is chosen: 1 HP-GL, 2 DMPL; 0
    // the one its device takes otherwise.
    int32_t m_nDeviceLanguage = 0;
    // After the mark search the job's origin is the far corner of the marked area.
    bool m_bOriginAtMarkedArea = false;
    uint64_t m_nRegMarkScanFlags = 0;
    bool m_bListUserBladePresets = true;
    bool m_bHolderFlag = false;
    bool m_bUseCuttingMat = true;
    bool m_bJobPathOption = false;
    bool m_bWizardOption = false;
    bool m_bOneJobPerTool = false;
    bool m_bPresetMoveSpeed = false;
    bool m_bAllowNegativeCoords = false;
    bool m_bCustomScorePressure = false;
    bool m_bAdvanceRewind = false;
    bool m_bRelativeCoords = false;
    CDV_String m_strCameraName;
    int32_t m_nLastConnection = 0;
    CDV_VrimDevicePort m_Ports[kVrimPortSlotCount];
    CDV_VrimLineConfiguration m_SerialLine;
    CDV_VrimCutterSettingsToolDataManager m_ToolData;
    bool m_bJobPending = false;
    CDV_VrimCutter* m_pCutter = nullptr;  // not owned
    void* m_pRunDocument = nullptr;       // run record, filled by the cut runner; not owned
    void* m_pRunJob = nullptr;
    void* m_pRunJobList = nullptr;
    int64_t m_nRunJobIndex = 0;
    int64_t m_nRunJobCount = 0;
    void* m_pRunCommand = nullptr;
    CDV_VrimDevicePortList m_PortList;
    CDV_VrimBladePresetManager m_BladePresetsOwn;
    CDV_VrimBladePresetManager* m_pBladePresets = nullptr;
    CDV_String m_strBladePresetFile;
    CDV_String m_strMaterialPresetFile;
    // ---- print-and-cut: keep-alive, sheets, option bits, sensor offsets and the offset range
    int32_t m_nKeepAlive = 0;         // 1: the controller windows keep the connection alive
    int64_t m_nSheetCounter = 0;      // 2 and later: a further sheet of a multi-sheet run
    int64_t m_nSheetCount = 1;        // the sheets of a multi-sheet print-and-cut run
    // The stage of a run: 0 at each print-and-cut start; 1 or 2 send a laser-traced run back to
    // the cut window.
    int64_t m_nStage = 0;
    uint64_t m_nPrintCutOptions = 0;  // 1 search reads the marks, 2 end once read, 4 device corrects
    int64_t m_nBoxOffsetX = 0, m_nBoxOffsetY = 0;                // sensor offsets, device units
    int64_t m_nDefaultBoxOffsetX = 0, m_nDefaultBoxOffsetY = 0;
    // The accepted magnitude of the laser or sensor offsets (m_nLaserOffsetX/Y) for the family:
    // 4000 for the sensor-mark families, 2000 for the Vantor families, 20000 otherwise.
    int64_t GetLaserOffsetLimit();
    CDV_VrimCutMaterialPresetManager m_MaterialPresetsOwn;
    CDV_VrimCutMaterialPresetManager* m_pMaterialPresets = nullptr;
    // ---- option bytes that single models set (model settings tables)
    bool m_bColorJobFlag = false;   // job building marks every job it makes for a colour or material group
    bool m_bScanAnyLayout = false;  // the HP-GL mark scan accepts any mark layout
    bool m_bNoFc18 = false;         // the GPGL device leaves its "FC18;" command out
    bool m_bModelSwitch = false;    // one more switch of a single model, read outside the settings

protected:
    // The line configuration's defaults: the baud rate, no parity, 8 data bits with XON 0x11 and
    // XOFF 0x13, the flow-control word.
    void SetLineDefaults(int64_t baud, int64_t flow);
    // Resets the port records of the given slots, each with its port type.
    void ResetPorts(std::initializer_list<std::pair<int, uint32_t>> slots);
    // Adds the snapshot entry of the tools and the line configuration.
    void CaptureExtraState(SAVE_STATE& state);
    // The label of a blade preset in the blade preset list.
    std::string BladePresetLabel(const CDV_VrimBladePreset& preset);
    // Writes the attribute ` name="value"`, the value escaped.
    static void WriteTextAttribute(CDV_XmlWriter& writer, const char* name, const char* value);
};

// The "model" element of a settings record in the per-cutter preferences file.
#include "cutters/CDV_VrimCutterSettings.h"

#include <cstring>
#include <string>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/CDV_VrimXmlRead.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

// Serves both directions: WriteConnection writes the text, and LastConnectionFromText searches by
// calling this for one value after another. Changing a text therefore makes values already saved
// under the old one unreadable. An unknown value gives null, which WriteEnum accepts.
const char* GetLastConnectionText(int64_t value)
{
    switch (value) {
    case kVrimLastUsb: return "usb";
    case kVrimLastSerial: return "serial";
    case kVrimLastBluetooth: return "bluetooth";
    case kVrimLastParallel: return "parallel";
    case kVrimLastPrinter: return "printer";
    case kVrimLastLocalNet: return "local_network";
    case kVrimLastAirPrint: return "airprint";
    case kVrimLastTcp: return "tcpip";
    case kVrimLastBluetoothLE: return "bluetoothle";
    case kVrimLastFile: return "file";
    case kVrimLastMarkServer: return "saga_arms_server";
    case kVrimLastUsbReal: return "usb_real";
    default: return nullptr;
    }
}

namespace {

bool LastConnectionFromText(const std::string& text, int32_t& value)
{
    // Every value in this range needs a case in GetLastConnectionText, because comparing a
    // std::string with a null pointer is undefined. A constant added after kVrimLastUsbReal is not
    // found until the upper bound moves with it.
    for (int32_t v = kVrimLastUsb; v <= kVrimLastUsbReal; ++v) {
        if (text == GetLastConnectionText(v)) {
            value = v;
            return true;
        }
    }
    // An unknown text leaves the value as it was, so ReadConnectionElement can ignore the result
    // and keep the record's earlier setting.
    return false;
}

// The position in a table is the stored value, so "m" stands for speed 1 and "h" for resolution 2.
// Reordering the entries would change the meaning of preferences already saved.
constexpr const char* kSpeedTexts[] = {"s", "m", "f"};
constexpr const char* kResolutionTexts[] = {"l", "n", "h"};
constexpr const char* kOffsetTypeTexts[] = {"o", "p", "m"};

const char* ShortText(const char* const (&table)[3], int64_t value)
{
    // The range check comes before the indexing, so a value of -1 or 3 gives null instead of a
    // read outside the table.
    return value >= 0 && value < 3 ? table[value] : nullptr;
}

// The reverse of ShortText: with kResolutionTexts, "n" gives 1. A text that is not in the table
// returns false and leaves the value alone. It is a template because the callers' fields need not
// share one integer type.
template <class T>
bool ShortValue(const char* const (&table)[3], const std::string& text, T& value)
{
    for (int i = 0; i < 3; ++i) {
        if (text == table[i]) {
            value = static_cast<T>(i);
            return true;
        }
    }
    return false;
}

// ` name="`
CDV_XmlWriter& Open(CDV_XmlWriter& writer, const char* name)
{
    // The leading space separates the attribute from the element name or the attribute before it.
    // The caller must write the value and then the closing quote, as each Write helper below does.
    return writer.WriteString(" ").WriteString(name).WriteString("=\"");
}

void WriteInt(CDV_XmlWriter& writer, const char* name, int64_t value)
{
    Open(writer, name).WriteInt64(value).WriteString("\"");
}

// Separate from WriteInt so that an unsigned number above the signed 64-bit maximum, which a
// barcode number may be, is not written as a negative one.
void WriteUInt(CDV_XmlWriter& writer, const char* name, uint64_t value)
{
    Open(writer, name).WriteUInt64(value).WriteString("\"");
}

void WriteReal(CDV_XmlWriter& writer, const char* name, double value)
{
    Open(writer, name).WriteDouble(value).WriteString("\"");
}

void WriteBool(CDV_XmlWriter& writer, const char* name, bool value)
{
    Open(writer, name).WriteBool(value).WriteString("\"");
}

// An enumeration value outside its table writes an empty value.
void WriteEnum(CDV_XmlWriter& writer, const char* name, const char* text)
{
    Open(writer, name).WriteString(text ? text : "").WriteString("\"");
}

// Readers of one attribute: a missing attribute leaves the field.
class AttributeReader
{
public:
    // Only a reference to the list is kept, so the list must outlive the reader. The callers
    // declare both in the same function, the list first.
    explicit AttributeReader(const CDV_XmlAttributeList& list) : m_list(list) {}

    // More than a test: it also loads the attribute into m_value, which the typed readers then
    // convert. Each of them must call it first, or it would convert the value of the attribute
    // read before.
    bool Has(const char* name) { return m_list.GetAttribute(name, m_value); }
    template <class T>
    bool Int(const char* name, T& field)
    {
        if (!Has(name))
            return false;
        // The cast goes to the field's own type, so a value too large for a narrow field does not
        // survive it; no range is checked here.
        field = static_cast<T>(m_value.GetIntValue(0));
        return true;
    }
    // Units per inch: a value below 1 is not taken (every conversion divides by it).
    void Units(const char* name, int64_t& field)
    {
        if (Has(name)) {
            const int64_t value = m_value.GetIntValue(0);
            if (value >= 1)
                field = value;
        }
    }
    bool UInt(const char* name, uint64_t& field)
    {
        if (!Has(name))
            return false;
        field = m_value.GetUIntValue(0);
        return true;
    }
    bool Real(const char* name, double& field)
    {
        if (!Has(name))
            return false;
        field = m_value.GetDoubleValue(0.0);
        return true;
    }
    bool Bool(const char* name, bool& field)
    {
        if (!Has(name))
            return false;
        field = m_value.GetBoolValue(false);
        return true;
    }
    // The text of a present attribute; false when missing.
    bool Text(const char* name, std::string& text)
    {
        if (!Has(name))
            return false;
        text = m_value.GetStdStringValue();
        return true;
    }

private:
    const CDV_XmlAttributeList& m_list;
    CDV_XmlNode m_value;
};

// The connection wrappers in the order they are written, with their kind bit and record.
struct ConnectionWrapper
{
    // The element name is both written and matched on reading, so renaming one makes ports saved
    // under the old name be skipped.
    const char* name;
    // Tested against m_nConnectionKinds when writing only; reading goes by the name.
    uint64_t kind;
    // Index into m_Ports, used by both directions.
    int slot;
};

constexpr ConnectionWrapper kWrappers[] = {
    {"conn_usb", kVrimConnUsb, kVrimPortSlotUsb},
    {"conn_serial", kVrimConnSerial, kVrimPortSlotSerial},
    {"conn_parallel", kVrimConnParallel, kVrimPortSlotParallel},
    {"conn_printer", kVrimConnPrinter, kVrimPortSlotPrinter},
    {"conn_bluetooth", kVrimConnBluetooth, kVrimPortSlotBluetooth},
    {"conn_ble", kVrimConnBluetoothLE, kVrimPortSlotBluetoothLE},
    {"conn_localnet", kVrimConnLocalNet, kVrimPortSlotLocalNet},
    {"conn_airprint", kVrimConnAirPrint, kVrimPortSlotAirPrint},
    {"conn_tcp", kVrimConnTcp, kVrimPortSlotTcp},
    {"conn_saga_arms_server", kVrimConnMarkServer, kVrimPortSlotMarkServer},
    {"conn_file", kVrimConnFile, kVrimPortSlotFile},
    {"conn_usb_real", kVrimConnUsbReal, kVrimPortSlotUsb2},
};

}  // namespace

// For free text such as preset names, where a raw quote or ampersand would break the element.
// WriteEnum skips the escaping because its texts come from fixed tables. A null value is accepted.
void CDV_VrimCutterSettings::WriteTextAttribute(CDV_XmlWriter& writer, const char* name, const char* value)
{
    Open(writer, name).WriteEscapedString(CDV_String(value ? value : "")).WriteString("\"");
}

// ---------------------------------------------------------------- writing

bool CDV_VrimCutterSettings::WriteXml(CDV_XmlWriter& writer)
{
    // The settings tag stays open while the attributes are written, and closes just before the
    // child elements. A new attribute must go before that point, and needs its counterpart in
    // ReadSettingsElement.
    writer.WriteString("<model n=\"").WriteEscapedString(m_strModelName).WriteString("\" >\n");
    writer.WriteString("<settings");
    WriteInt(writer, "uid", m_nUnitsPerInchDefault);
    WriteInt(writer, "uix", m_nUnitsPerInchX);
    WriteInt(writer, "uiy", m_nUnitsPerInchY);
    WriteInt(writer, "lx", m_nLaserOffsetX);
    WriteInt(writer, "ly", m_nLaserOffsetY);
    WriteInt(writer, "cbw", m_nBladeCompWidth);
    WriteInt(writer, "cma", m_nBladeCompMinAngle);
    WriteInt(writer, "box", m_nOriginOffsetX);
    WriteInt(writer, "boy", m_nOriginOffsetY);
    WriteInt(writer, "rtox", m_nRotaryToolOffsetX);
    WriteInt(writer, "rtoy", m_nRotaryToolOffsetY);
    WriteInt(writer, "tlsh", m_nToolSurfaceHeight);
    WriteBool(writer, "use_softsp", m_bUseSoftwareSpeed);
    WriteEnum(writer, "cutmode", GetCutModeText(m_nCutMode));
    WriteEnum(writer, "aftercut", GetAfterCutText(m_nAfterCut));
    WriteReal(writer, "aftercut_adv", m_dAfterCutAdvance);
    WriteBool(writer, "cut_sel", m_bSelectionOnly);
    WriteBool(writer, "cut_mh", m_bMirrorH);
    WriteBool(writer, "cut_mv", m_bMirrorV);
    // Called while the tag is still open, so an implementation may write attributes only, not
    // child elements.
    WriteSettingsAttributes(writer);
    writer.WriteString(">\n");
    WriteTools(writer);
    WriteRegMarks(writer);
    WriteConnection(writer);
    writer.WriteString("</settings>\n");
    writer.WriteString("</model>\n");
    // The results of the helpers above are not looked at; the writer's own failure state decides
    // for the whole element.
    return !writer.HasFailed();
}

// Adds nothing here. Whatever an implementation writes comes back through ReadSettingsAttributes,
// which gets the attribute list of the same element.
bool CDV_VrimCutterSettings::WriteSettingsAttributes(CDV_XmlWriter&) { return true; }

// Writes up to two elements per index, the cutting tool before the drawing tool, and skips those
// the record lacks. With two tools and no drawing tool at index 1, the order is tool 0, tool_draw
// 0, tool 1.
bool CDV_VrimCutterSettings::WriteTools(CDV_XmlWriter& writer)
{
    for (int64_t i = 0; i < m_ToolData.GetToolCount(); ++i) {
        for (bool draw : {false, true}) {
            CDV_VrimCutterSettingsToolData* tool = draw ? GetDrawTool(i) : GetCutTool(i);
            if (!tool)
                continue;
            writer.WriteString(draw ? "<tool_draw" : "<tool");
            // The element name and this index together tell ReadToolElement which record to fill;
            // an element without the index is dropped there.
            WriteInt(writer, "i", i);
            // A tool of any other kind gets no holder attribute at all, rather than an empty one.
            if (tool->m_nKind == kVrimToolCut || tool->m_nKind == kVrimToolDraw)
                WriteEnum(writer, "holder", tool->m_nKind == kVrimToolCut ? "b" : "p");
            // Written as stored, in the owner's device units and not in millimetres, and read back
            // without conversion. The number is therefore meaningful only together with the units
            // per inch of the same settings element.
            WriteReal(writer, "bl_off", tool->m_dBladeOffset);
            WriteInt(writer, "bl_offi", tool->m_nBladeOffsetIndex);
            WriteReal(writer, "bl_ov", tool->m_dOvercut);
            WriteInt(writer, "bl_ovi", tool->m_nOvercutIndex);
            WriteInt(writer, "qi", tool->m_nQualityIndex);
            WriteBool(writer, "force_cd", tool->m_bForceDefaults);
            WriteBool(writer, "bp_prompt", tool->m_bBladePrompt);
            WriteInt(writer, "spc", tool->m_nSpeed);
            WriteInt(writer, "spu", tool->m_nUpSpeed);
            WriteInt(writer, "prs", tool->m_nPressure);
            WriteInt(writer, "prsc", tool->m_nSecondPressure);
            WriteInt(writer, "multic", tool->m_nPasses);
            WriteInt(writer, "zdepth0", tool->m_nDepth0);
            WriteInt(writer, "zdepth1", tool->m_nDepth1);
            WriteInt(writer, "sp_plunge", tool->m_nPlungeSpeed);
            WriteInt(writer, "sp_lift", tool->m_nLiftSpeed);
            // A pointer cannot be saved, so the preset is written as its name plus the built-in
            // flag. Reading needs both, since the flag selects the list in which the name is
            // looked up.
            if (const CDV_VrimCutMaterialPreset* preset = tool->m_pMaterialPreset) {
                WriteTextAttribute(writer, "preset_m", preset->GetName());
                WriteBool(writer, "preset_m_lk", preset->m_bBuiltIn);
            }
            if (const CDV_VrimBladePreset* preset = tool->m_pBladePreset) {
                WriteTextAttribute(writer, "preset_h", preset->GetName());
                WriteBool(writer, "preset_h_lk", preset->m_bBuiltIn);
            }
            writer.WriteString(" />");
        }
    }
    return true;
}

bool CDV_VrimCutterSettings::WriteRegMarks(CDV_XmlWriter& writer)
{
    CDV_VrimRegMarksBase* marks = GetRegMarks();
    // A record without a mark set writes no element, and that counts as success. Its mark type is
    // still saved, as p2c_regmark in the connection element.
    if (!marks)
        return true;
    writer.WriteString("<regmarks");
    WriteEnum(writer, "t", GetMarkTypeText(marks->GetMarkType()));
    WriteEnum(writer, "ot", ShortText(kOffsetTypeTexts, marks->GetOffsetType()));
    WriteReal(writer, "thick", marks->GetThickness());
    WriteReal(writer, "size", marks->GetSize());
    WriteReal(writer, "margin", marks->GetMargin());
    WriteInt(writer, "sens", marks->GetSensitivity());
    WriteBool(writer, "bsegx", marks->UsesSegmentsX());
    WriteBool(writer, "bsegy", marks->UsesSegmentsY());
    WriteReal(writer, "segx", marks->GetSegmentX());
    WriteReal(writer, "segy", marks->GetSegmentY());
    WriteBool(writer, "segsec", marks->IsSegmentScan());
    WriteBool(writer, "bcode", marks->UsesBarcode());
    WriteUInt(writer, "bcoden", marks->GetBarcodeNumber());
    WriteTextAttribute(writer, "bcodes", marks->GetBarcodeText().GetBuffer());
    // The show flag and the page margins that some mark sets keep.
    WriteBool(writer, "show", marks->IsShown());
    WriteReal(writer, "margin_l", marks->GetMarginLeft());
    WriteReal(writer, "margin_r", marks->GetMarginRight());
    WriteReal(writer, "margin_t", marks->GetMarginTop());
    WriteReal(writer, "margin_b", marks->GetMarginBottom());
    writer.WriteString(" />\n");
    return true;
}

bool CDV_VrimCutterSettings::WriteConnection(CDV_XmlWriter& writer)
{
    writer.WriteString("<connection");
    WriteUInt(writer, "baud", static_cast<uint64_t>(m_SerialLine.m_nBaudRate));
    WriteEnum(writer, "last", GetLastConnectionText(m_nLastConnection));
    WriteEnum(writer, "cmd_lang", GetCommandLanguageText(m_nCommandLanguage));
    WriteEnum(writer, "comm_sp", ShortText(kSpeedTexts, m_nCommSpeed));
    WriteEnum(writer, "crv_res", ShortText(kResolutionTexts, m_nCurveResolution));
    // The record's own mark type, separate from the mark set's t. ReadXml applies this one last.
    WriteInt(writer, "p2c_regmark", m_nRegMarkType);
    WriteInt(writer, "score_pr", m_nScoringPressure);
    WriteBool(writer, "use_move_sp", m_bUseMoveSpeed);
    WriteInt(writer, "move_spv", m_nMoveSpeed);
    WriteBool(writer, "use_simple_sp", m_bUseSimpleSpeed);
    WriteInt(writer, "jog_n", m_nJogNormal);
    WriteInt(writer, "jog_f", m_nJogFast);
    writer.WriteString(" >\n");
    for (const ConnectionWrapper& wrapper : kWrappers) {
        // Only the kinds whose bit is set in the record get a wrapper. With just the USB and file
        // bits set, conn_usb and conn_file are written, in table order.
        if (!(m_nConnectionKinds & wrapper.kind))
            continue;
        writer.WriteString("<").WriteString(wrapper.name).WriteString(">");
        m_Ports[wrapper.slot].WriteXml(writer);
        writer.WriteString("</").WriteString(wrapper.name).WriteString(">");
    }
    writer.WriteString("</connection>\n");
    return true;
}

bool CDV_VrimCutterSettings::WriteSessionSettings(CDV_XmlWriter&) { return true; }

// ---------------------------------------------------------------- reading

bool CDV_VrimCutterSettings::ReadXml(const CDV_XmlNode& element)
{
    // The element's name attribute is not compared with the record here, so the caller must pass
    // the element that belongs to this record.
    CDV_XmlNodeList children;
    if (!element.GetChildren(children))
        return false;
    CDV_XmlNode child;
    for (int i = 0; i < children.GetCount(); ++i) {
        // Several settings elements would be applied in turn, a later one overriding only the
        // attributes it carries. Their results are ignored, so an element without settings still
        // returns true.
        if (children.GetItem(i, child) && XmlNameIs(child, "settings"))
            ReadSettingsElement(child);
    }
    // The record's mark type and its mark set's agree after a read (the mark set's own t cannot
    // carry every layout).
    SetRegMarkType(m_nRegMarkType);
    return true;
}

bool CDV_VrimCutterSettings::ReadSettingsElement(const CDV_XmlNode& element)
{
    CDV_XmlAttributeList attributes;
    if (!element.GetAttributes(attributes))
        return false;
    AttributeReader read(attributes);
    // Attributes are read before the child elements, so the units and offsets are in place when
    // the tools are filled. Whatever is missing keeps the value the record had before, which makes
    // the record's defaults the fallback.
    read.Units("uid", m_nUnitsPerInchDefault);
    read.Units("uix", m_nUnitsPerInchX);
    read.Units("uiy", m_nUnitsPerInchY);
    read.Int("lx", m_nLaserOffsetX);
    read.Int("ly", m_nLaserOffsetY);
    read.Int("cbw", m_nBladeCompWidth);
    read.Int("cma", m_nBladeCompMinAngle);
    read.Int("box", m_nOriginOffsetX);
    read.Int("boy", m_nOriginOffsetY);
    read.Int("rtox", m_nRotaryToolOffsetX);
    read.Int("rtoy", m_nRotaryToolOffsetY);
    read.Int("tlsh", m_nToolSurfaceHeight);
    read.Bool("use_softsp", m_bUseSoftwareSpeed);
    std::string text;
    if (read.Text("cutmode", text))
        CutModeFromText(text.c_str(), m_nCutMode);
    // The numbers must agree with the texts that GetAfterCutText gives when writing. An unknown
    // text matches no branch and leaves the setting as it is.
    if (read.Text("aftercut", text)) {
        if (text == "nothing")
            m_nAfterCut = 0;
        else if (text == "rewind")
            m_nAfterCut = 1;
        else if (text == "advance")
            m_nAfterCut = 2;
        else if (text == "advance_rewind")
            m_nAfterCut = m_bAdvanceRewind ? 3 : 2;
        else if (text == "advance_cutoff")
            m_nAfterCut = 4;
    }
    read.Real("aftercut_adv", m_dAfterCutAdvance);
    read.Bool("cut_sel", m_bSelectionOnly);
    read.Bool("cut_mh", m_bMirrorH);
    read.Bool("cut_mv", m_bMirrorV);
    // Sees the whole list, including the attributes already read above, and runs before any child
    // element.
    ReadSettingsAttributes(attributes);

    CDV_XmlNodeList children;
    element.GetChildren(children);
    CDV_XmlNode child;
    for (int i = 0; i < children.GetCount(); ++i) {
        if (!children.GetItem(i, child))
            continue;
        // Children are handled in document order, and names not listed here are passed over. A
        // tool element that fails does not stop the ones after it, because the results are not
        // checked.
        if (XmlNameIs(child, "tool"))
            ReadToolElement(child, false);
        else if (XmlNameIs(child, "tool_draw"))
            ReadToolElement(child, true);
        else if (XmlNameIs(child, "regmarks"))
            ReadRegMarksElement(child);
        else if (XmlNameIs(child, "connection"))
            ReadConnectionElement(child);
    }
    return true;
}

bool CDV_VrimCutterSettings::ReadSettingsAttributes(const CDV_XmlAttributeList&) { return true; }

bool CDV_VrimCutterSettings::ReadToolElement(const CDV_XmlNode& element, bool draw)
{
    CDV_XmlAttributeList attributes;
    if (!element.GetAttributes(attributes))
        return false;
    AttributeReader read(attributes);
    int64_t index = 0;
    // Without an index there is no telling which tool is meant, so nothing is changed.
    if (!read.Int("i", index))
        return false;
    CDV_VrimCutterSettingsToolData* tool = draw ? GetDrawTool(index) : GetCutTool(index);
    // A null tool ends the read before any field is touched, for instance when the saved record
    // had more tools than this one.
    if (!tool)
        return false;
    read.Real("bl_off", tool->m_dBladeOffset);
    read.Real("bl_ov", tool->m_dOvercut);
    read.Int("bl_offi", tool->m_nBladeOffsetIndex);
    read.Int("bl_ovi", tool->m_nOvercutIndex);
    read.Int("qi", tool->m_nQualityIndex);
    read.Bool("force_cd", tool->m_bForceDefaults);
    read.Bool("bp_prompt", tool->m_bBladePrompt);

    // Speeds and pressures of 0 take the custom preset's values; the custom preset keeps what
    // the tool ends up with.
    CDV_VrimCutMaterialPresetManager* materials = GetMaterialPresets(0);
    // Chosen by the tool's m_nKind and not by the element name, and always from preset list 0.
    // Tools of one kind therefore share the custom preset they read from and store to.
    CDV_VrimCutMaterialPreset* custom = nullptr;
    if (materials)
        custom = tool->m_nKind == kVrimToolDraw ? materials->GetDrawCustomPreset() : materials->GetCutCustomPreset();
    // With a custom speed of 20, spc="0" sets the tool to 20 and stores 20 again, while spc="35"
    // sets the tool to 35 and makes that the custom speed. A later tool of the same kind with
    // spc="0" then gets 35. A missing attribute changes neither side. The member pointers let one
    // lambda serve all four values.
    auto readValue = [&](const char* name, int64_t& field, int64_t CDV_VrimCutMaterialPreset::*presetField,
                         void (CDV_VrimCutMaterialPreset::*store)(int64_t, bool)) {
        if (!read.Int(name, field))
            return;
        if (!custom)
            return;
        if (field == 0)
            field = custom->*presetField;
        (custom->*store)(field, true);
    };
    readValue("spc", tool->m_nSpeed, &CDV_VrimCutMaterialPreset::m_nSpeed, &CDV_VrimCutMaterialPreset::SetSpeed);
    // The names differ on the two sides: the tool's up speed pairs with the preset's move speed.
    readValue("spu", tool->m_nUpSpeed, &CDV_VrimCutMaterialPreset::m_nMoveSpeed,
              &CDV_VrimCutMaterialPreset::SetMoveSpeed);
    readValue("prs", tool->m_nPressure, &CDV_VrimCutMaterialPreset::m_nPressure,
              &CDV_VrimCutMaterialPreset::SetPressure);
    readValue("prsc", tool->m_nSecondPressure, &CDV_VrimCutMaterialPreset::m_nSecondPressure,
              &CDV_VrimCutMaterialPreset::SetSecondPressure);
    // These have no fallback to the custom preset: a 0 here stays 0.
    read.Int("multic", tool->m_nPasses);
    read.Int("zdepth0", tool->m_nDepth0);
    read.Int("zdepth1", tool->m_nDepth1);
    read.Int("sp_plunge", tool->m_nPlungeSpeed);
    read.Int("sp_lift", tool->m_nLiftSpeed);

    std::string name;
    bool locked = false;
    if (CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresets(index)) {
        // Both attributes are required; when either is missing the tool keeps its present material
        // preset.
        if (read.Text("preset_m", name) && read.Bool("preset_m_lk", locked)) {
            // The flag keeps a user preset apart from a built-in one of the same name. A name
            // found in neither way falls back to the custom preset, for example after the user
            // preset was deleted.
            CDV_VrimCutMaterialPreset* found =
                locked ? manager->FindBuiltInByName(name.c_str(), nullptr) : manager->FindUserByName(name.c_str(), nullptr);
            manager->SetCurrentPreset(found ? found : custom);
            // Taken back from the manager rather than from found, so the tool points at whatever
            // the manager holds as current.
            tool->m_pMaterialPreset = manager->GetCurrentPreset();
        }
    }
    if (CDV_VrimBladePresetManager* manager = GetBladePresets(index)) {
        if (read.Text("preset_h", name) && read.Bool("preset_h_lk", locked)) {
            CDV_VrimBladePreset* found =
                locked ? manager->FindBuiltInByName(name.c_str(), nullptr) : manager->FindUserByName(name.c_str(), nullptr);
            // Unlike a material, a missing blade falls back to a default, and the element name
            // decides between the drawing and the cutting one.
            if (!found)
                found = draw ? manager->GetDefaultDrawPreset() : manager->GetDefaultCutPreset();
            manager->SetCurrentPreset(found);
            tool->m_pBladePreset = manager->GetCurrentPreset();
        }
    }
    return true;
}

bool CDV_VrimCutterSettings::ReadRegMarksElement(const CDV_XmlNode& element)
{
    CDV_VrimRegMarksBase* marks = GetRegMarks();
    // A record without a mark set ignores the element, and a missing attribute list is no failure
    // either.
    if (!marks)
        return true;
    CDV_XmlAttributeList attributes;
    if (!element.GetAttributes(attributes))
        return true;
    AttributeReader read(attributes);
    std::string text;
    int32_t type = 0;
    // An unknown text never reaches the setter. The type set here is not final, since ReadXml
    // applies the record's own mark type once all elements are read.
    if (read.Text("t", text) && MarkTypeFromText(text.c_str(), type))
        marks->SetMarkType(type);
    int32_t offsetType = 0;
    if (read.Text("ot", text) && ShortValue(kOffsetTypeTexts, text, offsetType))
        marks->SetOffsetType(offsetType);
    // Shared by the reads below. Each setter runs only when its own read succeeded, so a value
    // left from the previous attribute is never passed on.
    double real = 0.0;
    bool flag = false;
    int64_t integer = 0;
    uint64_t number = 0;
    if (read.Real("thick", real))
        marks->SetThickness(real);
    if (read.Real("size", real))
        marks->SetSize(real);
    if (read.Real("margin", real))
        marks->SetMargin(real);
    if (read.Int("sens", integer))
        marks->SetSensitivity(integer);
    if (read.Bool("bsegx", flag))
        marks->SetUsesSegmentsX(flag);
    if (read.Bool("bsegy", flag))
        marks->SetUsesSegmentsY(flag);
    if (read.Real("segx", real))
        marks->SetSegmentX(real);
    if (read.Real("segy", real))
        marks->SetSegmentY(real);
    if (read.Bool("segsec", flag))
        marks->SetSegmentScan(flag);
    if (read.Bool("bcode", flag))
        marks->SetUsesBarcode(flag);
    if (read.UInt("bcoden", number))
        marks->SetBarcodeNumber(number);
    if (read.Text("bcodes", text))
        marks->SetBarcodeText(text.c_str());
    if (read.Bool("show", flag))
        marks->SetShown(flag);
    // The page margins go straight into the mark set's fields, so a missing attribute leaves them
    // alone and no setter runs.
    read.Real("margin_l", marks->m_dMarginLeft);
    read.Real("margin_r", marks->m_dMarginRight);
    read.Real("margin_t", marks->m_dMarginTop);
    read.Real("margin_b", marks->m_dMarginBottom);
    return true;
}

bool CDV_VrimCutterSettings::ReadConnectionElement(const CDV_XmlNode& element)
{
    CDV_XmlAttributeList attributes;
    if (!element.GetAttributes(attributes))
        return false;
    AttributeReader read(attributes);
    read.Int("baud", m_SerialLine.m_nBaudRate);
    std::string text;
    // The results of the text lookups are ignored: an unknown word keeps the record's present
    // setting.
    if (read.Text("last", text))
        LastConnectionFromText(text, m_nLastConnection);
    if (read.Text("cmd_lang", text))
        CommandLanguageFromText(text.c_str(), m_nCommandLanguage);
    if (read.Text("comm_sp", text))
        ShortValue(kSpeedTexts, text, m_nCommSpeed);
    if (read.Text("crv_res", text))
        ShortValue(kResolutionTexts, text, m_nCurveResolution);
    // Only stored here. The connection element is written after regmarks, so the type is applied
    // to the mark set by ReadXml, after both have been read.
    read.Int("p2c_regmark", m_nRegMarkType);
    read.Int("score_pr", m_nScoringPressure);
    read.Int("move_spv", m_nMoveSpeed);
    read.Int("jog_n", m_nJogNormal);
    read.Int("jog_f", m_nJogFast);
    read.Bool("use_move_sp", m_bUseMoveSpeed);
    read.Bool("use_simple_sp", m_bUseSimpleSpeed);

    CDV_XmlNodeList children;
    element.GetChildren(children);
    CDV_XmlNode child;
    for (int i = 0; i < children.GetCount(); ++i) {
        if (!children.GetItem(i, child))
            continue;
        // The port is found by element name, so the order of the wrappers in the input does not
        // matter. The connection kinds are not consulted: a wrapper for a kind the record lacks
        // still fills its slot.
        for (const ConnectionWrapper& wrapper : kWrappers) {
            if (XmlNameIs(child, wrapper.name)) {
                ReadPortElement(m_Ports[wrapper.slot], child);
                break;
            }
        }
    }
    return true;
}

// The wrapper only selects the port; the values sit in its devport child. Other children are
// ignored, and a wrapper without a devport leaves the port unchanged.
bool CDV_VrimCutterSettings::ReadPortElement(CDV_VrimDevicePort& port, const CDV_XmlNode& wrapper)
{
    CDV_XmlNodeList children;
    if (!wrapper.GetChildren(children))
        return false;
    CDV_XmlNode child;
    for (int i = 0; i < children.GetCount(); ++i) {
        if (children.GetItem(i, child) && XmlNameIs(child, "devport"))
            port.ReadXml(child);
    }
    return true;
}

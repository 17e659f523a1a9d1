/*
 * Describes device ports as records and converts them to display text, XML and preference entries.
 * A record's type selects its word in XML and in preference keys, and also decides which fields
 * make it complete. CDV_VrimDevicePortList owns its heap-allocated records and its id filter, and
 * relies on IsEqual to keep duplicates out. The USB id lists offer an exact comparison for storing
 * and a looser one for matching devices.
 */
#include "transport/CDV_VrimDevicePort.h"

#include <cstdio>
#include <cstring>

#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

// Pairs a word of the XML form with its port type; GetPortTypeXmlWord holds the opposite
// direction, so a new type needs an entry in both.
struct PortWord
{
    const char* word;
    uint32_t type;
};

// The XML words in the order in which a read compares them.
constexpr PortWord kXmlWords[] = {
    {"usb", kVrimPortUsb},           {"usb_r", kVrimPortUsbLocation}, {"serial", kVrimPortSerial},
    {"bluetooth", kVrimPortBluetooth}, {"parallel", kVrimPortParallel}, {"printer", kVrimPortPrinter},
    {"localnet", kVrimPortLocalNet}, {"bluetoothle", kVrimPortBluetoothLE}, {"tcp", kVrimPortTcp},
    {"airprint", kVrimPortAirPrint}, {"file", kVrimPortFile}, {"local_server", kVrimPortLocalServer},
};

// Copies at most size - 1 bytes and a terminator.
void CopyCut(const std::string& text, char* buffer, size_t size)
{
    // A size of 0 must stop here, because `size - 1` would wrap round to a huge count.
    if (!buffer || size == 0)
        return;
    // A ten-byte text in a buffer of 4 becomes three bytes and the terminator.
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

}  // namespace

std::string MakePrefsKey(const char* prefix, const char* suffix)
{
    std::string key = prefix ? prefix : "";
    key += suffix ? suffix : "";
    // The end is cut off, so long keys that differ only beyond the limit become the same key.
    if (key.size() > kVrimPrefsKeyMaxLength)
        key.resize(kVrimPrefsKeyMaxLength);
    return key;
}

const char* GetPortTypeXmlWord(uint32_t type)
{
    switch (type) {
    case kVrimPortSerial: return "serial";
    case kVrimPortBluetooth: return "bluetooth";
    case kVrimPortParallel: return "parallel";
    case kVrimPortPrinter: return "printer";
    case kVrimPortLocalNet: return "localnet";
    case kVrimPortAirPrint: return "airprint";
    case kVrimPortTcp: return "tcp";
    case kVrimPortBluetoothLE: return "bluetoothle";
    case kVrimPortFile: return "file";
    case kVrimPortUsbLocation: return "usb_r";
    case kVrimPortLocalServer: return "local_server";
    // USB itself and any unknown type both come out as "usb", so the result is never null.
    default: return "usb";
    }
}

const char* GetPortTypePrefsWord(uint32_t type)
{
    // AirPrint, TCP and file records share the USB record's keys.
    if (type == kVrimPortAirPrint || type == kVrimPortTcp || type == kVrimPortFile)
        return "usb";
    return GetPortTypeXmlWord(type);
}

bool PortTypeFromXmlWord(const char* word, uint32_t& type)
{
    if (!word)
        return false;
    for (const PortWord& entry : kXmlWords) {
        // Whole words are compared with their case, so "usb" does not match "usb_r". Without a
        // match `type` keeps the caller's value.
        if (std::strcmp(entry.word, word) == 0) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- CDV_VrimDevicePort

CDV_VrimDevicePort::CDV_VrimDevicePort(uint32_t type) : m_nType(type) {}

CDV_VrimDevicePort::~CDV_VrimDevicePort() = default;

void CDV_VrimDevicePort::Reset(uint32_t type)
{
    m_nPort = 0;
    m_Path.Empty();
    m_Name.Empty();
    m_nVendorId = 0;
    m_nProductId = 0;
    m_nLocationId = 0;
    m_nAddress = 0;
    // The keep value is a request and not a type, so it is never stored in the record.
    if (type != kVrimPortKeepType)
        m_nType = type;
}

bool CDV_VrimDevicePort::IsComplete() const
{
    const bool hasPath = m_Path.GetLength() > 0;
    switch (m_nType) {
    // Location and address must both be positive to stand in for a path; one alone is not enough.
    case kVrimPortUsbLocation: return (m_nLocationId > 0 && m_nAddress > 0) || hasPath;
    case kVrimPortBluetooth: return m_Name.GetLength() > 0 || hasPath;
    default: return hasPath;
    }
}

std::string CDV_VrimDevicePort::GetDisplayText() const
{
    char text[512];
    // The name decides the form: a printer or BluetoothLE record shows it alone, and other types
    // show "path (name)". Without a name, a location record with address 5 and location 34865152
    // shows "USB_(5_34865152)", and the rest show the path.
    if (m_Name.GetLength() > 0) {
        if (m_nType == kVrimPortPrinter || m_nType == kVrimPortBluetoothLE)
            std::snprintf(text, sizeof text, "%s", m_Name.GetBuffer());
        else
            std::snprintf(text, sizeof text, "%s (%s)", m_Path.GetBuffer(), m_Name.GetBuffer());
    } else if (m_nType == kVrimPortUsbLocation) {
        std::snprintf(text, sizeof text, "USB_(%d_%d)", static_cast<int>(m_nAddress),
                      static_cast<int>(m_nLocationId));
    } else {
        std::snprintf(text, sizeof text, "%s", m_Path.GetBuffer());
    }
    std::string out = text;
    if (out.size() > 127)
        out.resize(127);
    return out;
}

void CDV_VrimDevicePort::GetDisplayText(char* buffer, size_t size) const
{
    CopyCut(GetDisplayText(), buffer, size);
}

bool CDV_VrimDevicePort::IsEqual(const CDV_VrimDevicePort& other) const
{
    if (m_nType != other.m_nType)
        return false;
    auto sameNonEmpty = [](const CDV_String& a, const CDV_String& b) {
        // Two empty texts do not count as a match, otherwise all unnamed records of a type would
        // be equal. A record with neither path nor name therefore equals nothing, itself included.
        return (a.GetLength() > 0 || b.GetLength() > 0) && std::strcmp(a.GetBuffer(), b.GetBuffer()) == 0;
    };
    // One matching text is enough: the same path under another name is still the same port. The
    // numeric ids are not compared.
    return sameNonEmpty(m_Path, other.m_Path) || sameNonEmpty(m_Name, other.m_Name);
}

bool CDV_VrimDevicePort::WriteXml(CDV_XmlWriter& writer) const
{
    writer.WriteString("<devport t=\"").WriteString(GetPortTypeXmlWord(m_nType));
    writer.WriteString("\" p=\"").WriteUInt64(static_cast<uint64_t>(m_nPort));
    // Texts beyond ASCII go out as character references, so the line stays plain ASCII.
    writer.WriteString("\" path=\"").WriteEscapedString(m_Path, 0);
    writer.WriteString("\" n=\"").WriteEscapedString(m_Name, 0);
    writer.WriteString("\" />\n");
    return !writer.HasFailed();
}

bool CDV_VrimDevicePort::ReadXml(const CDV_XmlNode& element)
{
    CDV_XmlAttributeList attributes;
    // Fails before any field has changed. Past this point each missing attribute leaves its field
    // as it was, so a reused record should be Reset first if old values must not remain.
    if (!element.GetAttributes(attributes))
        return false;
    CDV_XmlNode value;
    if (attributes.GetAttribute("t", value)) {
        // An unknown word keeps the record's present type and does not fail the read.
        uint32_t type = m_nType;
        if (PortTypeFromXmlWord(value.GetStdStringValue().c_str(), type))
            m_nType = type;
    }
    if (attributes.GetAttribute("p", value))
        m_nPort = value.GetIntValue(m_nPort);
    if (attributes.GetAttribute("path", value))
        m_Path.Assign(value.GetStdStringValue().c_str());
    if (attributes.GetAttribute("n", value))
        m_Name.Assign(value.GetStdStringValue().c_str());
    return true;
}

bool CDV_VrimDevicePort::WritePrefs(CDV_PrefsManager& prefs, const char* prefix) const
{
    const std::string word = GetPortTypePrefsWord(m_nType);
    // Prefix "cutter" and a serial record give the key "cutter_last_com_port_serial", subject to
    // the length limit.
    bool ok = prefs.SetLong(MakePrefsKey(prefix, ("_last_com_port_" + word).c_str()).c_str(), m_nPort);
    // `ok` stands last so that this write still happens after an earlier one failed.
    ok = prefs.SetString(MakePrefsKey(prefix, ("_last_bsd_path_" + word).c_str()).c_str(), m_Path.GetBuffer()) && ok;
    ok = prefs.SetString(MakePrefsKey(prefix, ("_last_name_" + word).c_str()).c_str(), m_Name.GetBuffer()) && ok;
    return ok;
}

// ---------------------------------------------------------------- USB id lists

bool CDV_VrimUsbIdList::Contains(int64_t vendorId, int64_t productId) const
{
    for (const CDV_VrimUsbIdRecord& entry : m_Entries)
        if (entry.m_nVendorId == vendorId && entry.m_nProductId == productId)
            return true;
    return false;
}

// A stored product id of 0 or less covers all products of its vendor: the entry (100, 0) matches
// device (100, 7), while Contains(100, 7) is false for it.
bool CDV_VrimUsbIdList::MatchesId(int64_t vendorId, int64_t productId) const
{
    for (const CDV_VrimUsbIdRecord& entry : m_Entries)
        if (entry.m_nVendorId == vendorId && (entry.m_nProductId <= 0 || entry.m_nProductId == productId))
            return true;
    return false;
}

void CDV_VrimUsbIdList::Append(int64_t vendorId, int64_t productId)
{
    CDV_VrimUsbIdRecord entry;
    entry.m_nVendorId = vendorId;
    entry.m_nProductId = productId;
    m_Entries.push_back(entry);
}

const CDV_VrimUsbIdRecord* CDV_VrimUsbIdList::GetItem(size_t index) const
{
    // The pointer goes into the vector, so a later Append may invalidate it.
    return index < m_Entries.size() ? &m_Entries[index] : nullptr;
}

bool AddUsbIdRecord(CDV_VrimUsbIdList* list, int64_t vendorId, int64_t productId)
{
    if (!list)
        return false;
    // The exact test lets a whole-vendor entry and a single product of that vendor stand side by
    // side. A duplicate is skipped and still counts as success.
    if (!list->Contains(vendorId, productId))
        list->Append(vendorId, productId);
    return true;
}

// ---------------------------------------------------------------- CDV_VrimDevicePortList

CDV_VrimDevicePortList::~CDV_VrimDevicePortList()
{
    // The records and the filter belong to the list, so nobody else may delete them.
    Clear();
    delete m_pIdFilter;
}

// Takes over the record, which must come from `new` and must not be in the list yet. An equal
// record already present wins and the new one is deleted, so after a true result the caller should
// not rely on the passed pointer and can use Find instead.
bool CDV_VrimDevicePortList::Add(CDV_VrimDevicePort* record)
{
    if (!record)
        return false;
    if (Find(record)) {
        delete record;
        return true;
    }
    m_Records.push_back(record);
    return true;
}

CDV_VrimDevicePort* CDV_VrimDevicePortList::Find(const CDV_VrimDevicePort* record, int64_t* position) const
{
    if (!record)
        return nullptr;
    for (size_t i = 0; i < m_Records.size(); ++i) {
        if (m_Records[i]->IsEqual(*record)) {
            // Positions count from 1, so the third record reports 3; without a match `position` is
            // not written.
            if (position)
                *position = static_cast<int64_t>(i) + 1;
            return m_Records[i];
        }
    }
    return nullptr;
}

void CDV_VrimDevicePortList::Clear()
{
    // Pointers obtained from Find dangle after this.
    for (CDV_VrimDevicePort* record : m_Records)
        delete record;
    m_Records.clear();
}

void CDV_VrimDevicePortList::SetIdFilter(CDV_VrimUsbIdList* filter)
{
    // Setting the same filter again must do nothing, since the delete below would free the very
    // object being stored. Null just removes the present filter.
    if (filter == m_pIdFilter)
        return;
    delete m_pIdFilter;
    m_pIdFilter = filter;
}

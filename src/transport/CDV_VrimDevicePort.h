// Connection-port records, the lists the connection panes fill with them, and the USB id lists
// through which a cutter family names the vendor and product ids of its machines.
//
// A port record names one way to reach one machine: its port type, a port number, a path, a
// display name and, for USB devices, the ids and the bus location. The settings record of every
// sub-model keeps one record per port type; transports keep a copy of the record they open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"

class CDV_PrefsManager;
class CDV_XmlNode;
class CDV_XmlWriter;

// Port types: the number stored in a record.
enum EVrimPortType : uint32_t
{
    kVrimPortUsb = 0,
    kVrimPortSerial = 1,
    kVrimPortBluetooth = 2,
    kVrimPortParallel = 3,
    kVrimPortPrinter = 4,
    kVrimPortLocalNet = 5,
    kVrimPortAirPrint = 6,
    kVrimPortTcp = 7,
    kVrimPortBluetoothLE = 8,
    kVrimPortFile = 9,
    kVrimPortLocalServer = 10,
    kVrimPortUsbLocation = 11,
};

// `Reset` with this value keeps the record's type.
constexpr uint32_t kVrimPortKeepType = 0xFFFF;

// The longest preference key the cutter records write (the key buffer holds 128 bytes).
constexpr size_t kVrimPrefsKeyMaxLength = 127;
// The key `prefix` + `suffix`, cut to kVrimPrefsKeyMaxLength bytes.
std::string MakePrefsKey(const char* prefix, const char* suffix);

// The word of a port type in the "devport" element's t attribute ("usb" for any number outside
// 1 to 11).
const char* GetPortTypeXmlWord(uint32_t type);
// The word of a port type in the preference keys.
const char* GetPortTypePrefsWord(uint32_t type);
// The type of an XML word (compared with letter case); false for an unknown word.
bool PortTypeFromXmlWord(const char* word, uint32_t& type);

class CDV_VrimDevicePort
{
public:
    explicit CDV_VrimDevicePort(uint32_t type = kVrimPortUsb);
    CDV_VrimDevicePort(const CDV_VrimDevicePort& other) = default;
    CDV_VrimDevicePort& operator=(const CDV_VrimDevicePort& other) = default;
    virtual ~CDV_VrimDevicePort();

    // Clears every value; sets the type unless `type` is kVrimPortKeepType.
    void Reset(uint32_t type);
    // Copies every field, the type included.
    void Copy(const CDV_VrimDevicePort& other) { *this = other; }
    void CopyFrom(const CDV_VrimDevicePort& other) { Copy(other); }

    // Whether the record names enough to be opened.
    bool IsComplete() const;
    // The text the connection panes show, at most 127 bytes, into a buffer of `size` bytes.
    void GetDisplayText(char* buffer, size_t size) const;
    std::string GetDisplayText() const;

    // Same type, and the same non-empty path or the same non-empty name.
    bool IsEqual(const CDV_VrimDevicePort& other) const;

    // One "devport" element on one line.
    bool WriteXml(CDV_XmlWriter& writer) const;
    // Reads t, p, path and n of a "devport" element; a missing or unknown value leaves its field.
    bool ReadXml(const CDV_XmlNode& element);

    // The three keys "<prefix>_last_com_port_<word>", "<prefix>_last_bsd_path_<word>" and
    // "<prefix>_last_name_<word>", each cut to 127 bytes.
    bool WritePrefs(CDV_PrefsManager& prefs, const char* prefix) const;
    bool SavePrefs(CDV_PrefsManager& prefs, const char* prefix) const { return WritePrefs(prefs, prefix); }

    uint32_t m_nType = kVrimPortUsb;
    int64_t m_nPort = 0;
    CDV_String m_Path;
    CDV_String m_Name;
    int64_t m_nVendorId = 0;
    int64_t m_nProductId = 0;
    int64_t m_nLocationId = 0;
    int64_t m_nAddress = 0;
};

// One entry of a USB id list: a vendor id, a product id (0 or negative: any product of the
// vendor) and a text (empty).
struct CDV_VrimUsbIdRecord
{
    int64_t m_nVendorId = 0;
    int64_t m_nProductId = 0;
    CDV_String m_strText;
};

// The vendor and product ids of a cutter model, in order.
class CDV_VrimUsbIdList
{
public:
    CDV_VrimUsbIdList() = default;
    CDV_VrimUsbIdList(const CDV_VrimUsbIdList& other) = default;
    CDV_VrimUsbIdList& operator=(const CDV_VrimUsbIdList& other) = default;

    // Whether an entry holds exactly this pair.
    bool Contains(int64_t vendorId, int64_t productId) const;
    // Whether an entry has the vendor and a product id that is 0, negative or equal to
    // `productId`; entries are tried in order.
    bool MatchesId(int64_t vendorId, int64_t productId) const;
    void Append(int64_t vendorId, int64_t productId);
    size_t GetCount() const { return m_Entries.size(); }
    const CDV_VrimUsbIdRecord* GetItem(size_t index) const;
    void Clear() { m_Entries.clear(); }

    std::vector<CDV_VrimUsbIdRecord> m_Entries;
};

// Appends {vendor, product} unless the pair is already in the list; false only for a null list.
bool AddUsbIdRecord(CDV_VrimUsbIdList* list, int64_t vendorId, int64_t productId);

// Port records without duplicates, with an optional USB id filter.
class CDV_VrimDevicePortList
{
public:
    CDV_VrimDevicePortList() = default;
    ~CDV_VrimDevicePortList();
    CDV_VrimDevicePortList(const CDV_VrimDevicePortList&) = delete;
    CDV_VrimDevicePortList& operator=(const CDV_VrimDevicePortList&) = delete;

    // Takes the record. Null: false. A record equal to a listed one is deleted (true).
    bool Add(CDV_VrimDevicePort* record);
    // The first listed record equal to `record` and its position from 1; null when none.
    CDV_VrimDevicePort* Find(const CDV_VrimDevicePort* record, int64_t* position = nullptr) const;
    // Deletes every record; the filter stays.
    void Clear();
    // Takes the filter (may be null), deleting the one held.
    void SetIdFilter(CDV_VrimUsbIdList* filter);
    CDV_VrimUsbIdList* GetIdFilter() const { return m_pIdFilter; }
    size_t GetCount() const { return m_Records.size(); }
    CDV_VrimDevicePort* GetItem(size_t index) const { return index < m_Records.size() ? m_Records[index] : nullptr; }

private:
    std::vector<CDV_VrimDevicePort*> m_Records;
    CDV_VrimUsbIdList* m_pIdFilter = nullptr;
};

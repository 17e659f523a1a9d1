// The Vzk families.
//
// `CDV_VrimCutter_Vzk` builds thirty records (the brand record "VZK" first) and lists 25 models.
// Its index, not the list, chooses the record, the speed and force limits and the device's model
// number: indexes 25 to 29 name records that no list of this family shows ("VZK", "RX II",
// "RX II-CR", "Dorvi II", "Fennick"), and the "Tolvar 52" models (indexes 4, 5, 8 and 9) cut
// and edit the record of their "24" model while keeping their own limits and their own saved
// record. Speeds are shown as 3·v cm/s and forces as 5·v g.
//
// `CDV_VrimCutter_VzkRxII` and `CDV_VrimCutter_VzkRxIICr` are the Vzk family fixed at index 26
// or 27, listing only that model; `CDV_VrimCutter_VzkIDrell` is a family of its own fixed at
// index 25 with its one record.
#pragma once

#include <cstdint>

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Vzk : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Vzk();

    CDV_VrimCutterSettings* GetCurrentSettings() override;
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    void FormatSpeed(int64_t value, CDV_String& out) override;
    void FormatForce(int64_t value, CDV_String& out) override;
    // The brand's 54 ids, all of vendor 0x0F0B; true.
    bool AddUsbIds(CDV_VrimUsbIdList* list) override;
    bool HasMatSizeOption() override { return true; }
    // Only "Karvex VI" (index 17).
    bool HasSubModelOption() override;

protected:
    // Empties the model list (the records stay built) and lists this record alone.
    void ListOnly(CDV_VrimCutterSettings* settings);
};

// The Vzk family fixed at one index whose model it lists alone; any index or name chosen keeps
// that index, while lists see position 0.
class CDV_VrimVzkFixedCutter : public CDV_VrimCutter_Vzk
{
public:
    CDV_VrimVzkFixedCutter(int64_t index, const char* name, const char* key, int matLogo, uint16_t usbProduct);

    void SetSubModelIndex(int64_t index) override;
    bool SelectSubModelByName(const char* name) override;
    int64_t GetSelectedModelIndex() override { return 0; }
    bool HasSubModelOption() override { return true; }
    int GetMatLogoKind() override { return m_nMatLogo; }
    // The model's one id of vendor 0x0F0B; true.
    bool AddUsbIds(CDV_VrimUsbIdList* list) override;

private:
    int64_t m_nFixedIndex;
    int m_nMatLogo;
    uint16_t m_nUsbProduct;
};

class CDV_VrimCutter_VzkRxII : public CDV_VrimVzkFixedCutter
{
public:
    CDV_VrimCutter_VzkRxII();
};

class CDV_VrimCutter_VzkRxIICr : public CDV_VrimVzkFixedCutter
{
public:
    CDV_VrimCutter_VzkRxIICr();
};

class CDV_VrimCutter_VzkIDrell : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_VzkIDrell();

    void SetSubModelIndex(int64_t index) override;
    bool SelectSubModelByName(const char* name) override;
    int64_t GetSelectedModelIndex() override { return 0; }
    void FormatSpeed(int64_t value, CDV_String& out) override;
    void FormatForce(int64_t value, CDV_String& out) override;
    // 0x0F0B:0x8019 and 0x0F0B:0x8101; true.
    bool AddUsbIds(CDV_VrimUsbIdList* list) override;
    bool HasMatSizeOption() override { return true; }
    // Origin at the first corner: unturned y' = H·uiy − y; turned x and y exchanged.
    void FlipOrigin(double& x, double& y) override;
};

// Registers the Vzk families (the VZK, RXII, RXII-CR and i-Drell) and their kin whose rows take
// the Vzk records (the Vinyl Express Panther, the Bren) with the catalogue, and their traits
// records under their codes; false when a code already holds another record.
bool RegisterVzkCatalogue();

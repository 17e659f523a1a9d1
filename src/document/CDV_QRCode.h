// QR code payloads of nine kinds, their encoding and the cuttable outline of the dark modules.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CDV_VrimObject;

// The strings of one contact card (UTF-8).
struct CDV_QRContact
{
    std::string firstName;
    std::string lastName;
    std::string title;
    std::string company;
    std::string workPhone;
    std::string cellPhone;
    std::string spare;
    std::string email;
    std::string address;
    std::string city;
    std::string state;
    std::string zip;
    std::string country;
    std::string website;
};

enum : int32_t
{
    kQRKindBizCard = 0,
    kQRKindMeCard = 1,
    kQRKindVCard = 2,
    kQRKindEmail = 3,
    kQRKindGeo = 4,
    kQRKindText = 5,
    kQRKindSms = 6,
    kQRKindPhone = 7,
    kQRKindUrl = 8,
};

struct CDV_QRPayload
{
    CDV_QRContact bizCard;
    CDV_QRContact meCard;
    CDV_QRContact vCard;
    std::string emailAddress;
    std::string emailMessage;
    std::string latitude;
    std::string longitude;
    std::string spare1;
    std::string spare2;
    std::string text;
    std::string smsNumber;
    std::string smsMessage;
    std::string phone;
    std::string url;
    double width = 1.0;  // inches
    double height = 1.0;  // inches
    int32_t kind = kQRKindUrl;

    // Only a positive size is taken; false leaves the field as it was.
    bool SetWidth(double value);
    bool SetHeight(double value);
};

// The list entry of a kind ("URL", "SMS" ...); empty for an unknown kind.
const char* QRKindName(int32_t kind);

// The text the code carries for the record's kind; empty for an unknown kind. Card fields are
// escaped by their card's rules and every piece is cut at 511 bytes on a character boundary.
std::string BuildQRPayload(const CDV_QRPayload& payload);

// The code as SVG text: a border of four modules, a white background and one path of unit
// squares. False, with an empty text, when the payload does not fit any version.
bool EncodeQRToSvg(const CDV_QRPayload& payload, std::string& svg);

// The code's version (1 to 40) and modules per side; false when the payload does not fit.
bool EncodeQRModules(const CDV_QRPayload& payload, int& version, int& size);

// One shape whose outline follows the dark modules (unit squares at column + border, row +
// border): neighbours merge, enclosed light modules become holes. Null when no module is dark.
CDV_VrimObject* UniteModuleSquares(int size, const std::function<bool(int x, int y)>& dark, int border);

// The final QR object: the united modules named "QR", scaled to the payload's width × height
// inches. Null when the payload does not fit any version.
CDV_VrimObject* MakeQRObject(const CDV_QRPayload& payload);

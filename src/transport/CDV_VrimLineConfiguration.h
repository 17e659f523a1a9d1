// The serial and TCP line parameters that every settings record and every transport carries:
// baud rate, parity, data and stop bits, the XON and XOFF characters, flow control, the TCP port
// and time-outs. A device copies the settings record's configuration into its transport before
// opening it.
#pragma once

#include <cstdint>

#include "foundation/CDV_String.h"

// The packed format word of 8 data bits, one stop bit, XON 0x11 and XOFF 0x13.
constexpr uint32_t kVrimLineDefaultFormat = 0x13110008;
// Flow control word that selects the hardware handshake (RTS/CTS) on a serial port.
constexpr int64_t kVrimLineHardwareHandshake = 4;

class CDV_VrimLineConfiguration
{
public:
    // Baud 38400, no parity, format 0x13110008, time-outs 500 (read) and 0 (write).
    CDV_VrimLineConfiguration();
    CDV_VrimLineConfiguration(const CDV_VrimLineConfiguration& other);
    // Copies every field except the two kept values and the second text, which stay this one's.
    CDV_VrimLineConfiguration& operator=(const CDV_VrimLineConfiguration& other);
    void CopyFrom(const CDV_VrimLineConfiguration& other) { *this = other; }

    // The four bytes of the format word, lowest first.
    uint8_t GetDataBits() const { return static_cast<uint8_t>(m_nFormat & 0xFF); }
    uint8_t GetStopBits() const { return static_cast<uint8_t>((m_nFormat >> 8) & 0xFF); }
    uint8_t GetXon() const { return static_cast<uint8_t>((m_nFormat >> 16) & 0xFF); }
    uint8_t GetXoff() const { return static_cast<uint8_t>((m_nFormat >> 24) & 0xFF); }
    void SetFormat(uint8_t dataBits, uint8_t stopBits, uint8_t xon, uint8_t xoff)
    {
        m_nFormat = static_cast<uint32_t>(dataBits) | static_cast<uint32_t>(stopBits) << 8 |
                    static_cast<uint32_t>(xon) << 16 | static_cast<uint32_t>(xoff) << 24;
    }

    bool m_bFlag = false;
    int64_t m_nFlowControl = 0;     // fl: 4 hardware handshake
    int64_t m_nBaudRate = 38400;    // bd
    int64_t m_nBi = 1;              // bi
    int64_t m_nParity = 0;          // pr: 0 none, 1 odd, 2 even
    uint32_t m_nFormat = kVrimLineDefaultFormat;  // by, st, xon, xoff from the lowest byte
    int64_t m_nTcpPort = 0;         // tcp
    int64_t m_nReadTimeout = 500;   // rto
    int64_t m_nWriteTimeout = 0;    // wto
    int64_t m_nKept[2] = {0, 0};    // values a copy leaves alone
    int64_t m_nFurther[3] = {0, 0, 0};
    int64_t m_nFurtherOne[2] = {1, 1};
    CDV_String m_strAddress;        // network address
    CDV_String m_strSecond;         // a text a copy leaves alone
    CDV_String m_strLineIds[4];     // line identifier texts
    bool m_bFlag2 = false;
    int64_t m_nTail[2] = {0, 0};
    bool m_bTailFlag1 = true;
    bool m_bTailFlag2 = false;
};

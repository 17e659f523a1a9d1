// The rows most HP-GL model classes are made of.
//
// Their SetDefaults writes one fixed list of fields with the model's values: the laser default
// pair, the connection kinds and the last connection (usb) on every call; the laser offset
// (0x10), the units per inch (0x1), the origin offset 0 (0x8), the blade compensation 28 and 33
// (0x2), the software speed switch (0x1000), the cut mode (0x200), optionally the
// print-and-cut mark layout (0x4), the port records of a list of slots (0x100) and the line
// configuration (0x80). Their constructor ORs masks into the feature words and sets the kind
// word and the command language. `TDV_HpglRowValues` says the values; the functions make the
// rows of a `CDV_VrimModelTable`.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cutters/CDV_VrimModelSettings.h"

struct TDV_HpglRowValues
{
    // ---- constructor
    uint64_t m_nFeatures = 0x8007;
    uint64_t m_nCapabilities = 0;
    uint64_t m_nCapabilities2 = 0;
    int64_t m_nKindWord = -1;        // -1: kept
    int32_t m_nCommandLanguage = -1; // -1: kept
    // ---- SetDefaults
    int64_t m_nLaserX = 0, m_nLaserY = 0;  // laser default pair and laser offset
    int64_t m_nUnits = 1016;
    bool m_bSoftwareSpeed = false;
    int32_t m_nCutMode = 0;
    int32_t m_nRegMarkType = -1;     // -1: not written
    uint64_t m_nConnections = 0x1;
    std::vector<std::pair<int, uint32_t>> m_vecPorts;  // slot, port type
    int64_t m_nBaud = 9600;
    int64_t m_nFlow = 4;
    int64_t m_nTcpPort = -1;         // -1: not written
};

// The port lists the rows name: usb, serial, parallel, bluetooth, local network; the same with
// the printer port after parallel; and usb, usb_r, serial, parallel, bluetooth, local network, tcp.
std::vector<std::pair<int, uint32_t>> VrimHpglFivePorts();
std::vector<std::pair<int, uint32_t>> VrimHpglSixPorts();
std::vector<std::pair<int, uint32_t>> VrimHpglNetworkPorts();

std::vector<CDV_VrimDefaultRow> MakeHpglConstructorRows(const TDV_HpglRowValues& values);
std::vector<CDV_VrimDefaultRow> MakeHpglDefaultRows(const TDV_HpglRowValues& values);
// Both lists in a table with the constant mark mode, the mark set and the layout it is given.
CDV_VrimModelTable MakeHpglModelTable(const TDV_HpglRowValues& values, int64_t regMarkMode, const char* markClass,
                                      int32_t markType = 0);

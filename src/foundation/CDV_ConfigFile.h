// The installation's configuration file.
//
// An XML file whose root element is "vrim_config". Every child element is kept in the record
// with its attributes as texts, in document order, so that each part of the program reads the
// settings it knows ("webad", "grid", "uiscale", "stroke", "ser2net", "export_svg", "dark").
// Two settings are read here:
// - "ser2net" with "enable" 1 switches on TCP/IP for every cutter model (a process-wide flag);
// - "dark" with an integer "value" gives the darkness of the mat (see GetMatDarkness).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CDV_Path;
class CDV_XmlNode;

// One child element of the configuration file.
struct CDV_ConfigElement
{
  std::string m_Name;
  // The attributes in document order: name and value.
  std::vector<std::pair<std::string, std::string>> m_Attributes;

  // The value of the attribute `name` into `value`; false (value unchanged) when it is missing.
  bool GetAttribute(const char* name, std::string& value) const;
};

// The configuration record of an application folder set.
class CDV_VrimConfig
{
public:
  // Cleared: no elements, both flags 0, no darkness.
  CDV_VrimConfig();

  void Clear();

  // The first element with that name, or null.
  const CDV_ConfigElement* FindElement(const char* name) const;

  // The value of the "dark" element into `value`; false (value unchanged) when the file has
  // none.
  bool dark(int64_t& value) const;

  // Whether the export options window shows its units controls.
  uint8_t m_bExportUnits;
  // Copy of the "ser2net" switch of this file (the process-wide flag is IsSer2NetEnabled).
  uint8_t m_bSer2Net;
  bool m_bHasDark;
  int64_t m_nDark;
  std::vector<CDV_ConfigElement> m_Elements;
};

// Reads the configuration file into `config`. False when the file cannot be read or parsed or
// its root element is not "vrim_config"; `config` is then left as it was. On success the record
// holds exactly what the file says, and a "ser2net" element sets the process-wide switch.
bool ReadConfigFile(const char* path, CDV_VrimConfig& config);
bool ReadConfigFile(const CDV_Path& path, CDV_VrimConfig& config);

// Reads a "ser2net" element: its "enable" attribute equal to 1 switches TCP/IP for every
// cutter model on; any other value (or none) switches it off. Answers the new state.
bool ReadSer2NetElement(const CDV_XmlNode& element);
// The process-wide switch set from the configuration file (off until one is read).
bool IsSer2NetEnabled();
void SetSer2NetEnabled(bool enabled);

// Default darkness values of the mat when the file sets none.
constexpr int64_t kDV_DefaultMatDarkness1 = 90;
constexpr int64_t kDV_DefaultMatDarkness2 = 82;

// The two darkness values of the mat: with a "dark" value d in the record, p = 100 - min(d, 100)
// (100 when d is negative) and max(p, 8) - 8; without one 90 and 82.
void GetMatDarkness(const CDV_VrimConfig& config, int64_t& first, int64_t& second);

// What the material and the blade preset files share: the file frame (an outer "xml" element
// holding one presets element with a name attribute and "preset" children) and the order of
// preset names without regard to case.
#pragma once

#include <cstdint>
#include <functional>

class CDV_Path;
class CDV_String;
class CDV_XmlNode;
class CDV_XmlWriter;

// Compares two names, the ASCII letters without regard to case (other bytes as they are):
// negative, 0 or positive as strcmp does.
int ComparePresetNames(const char* a, const char* b);

// The four-character type and creator codes of the program's preset files.
constexpr uint32_t kVrimPresetFileType = 0x56525052;     // "VRPR"
constexpr uint32_t kVrimPresetFileCreator = 0x5652494D;  // "VRIM"

// Writes a preset file: the first line, `<element name="` the escaped name `" >` and a line feed,
// whatever `writePresets` writes, then `</element>` and the closing text. The old file is replaced
// only when everything was written; false when the file cannot be written.
bool WritePresetFile(const CDV_Path& path, const char* element, const CDV_String& name,
                     const std::function<void(CDV_XmlWriter&)>& writePresets);

// Reads a preset file: for each child of the root element named `element`, `onName` gets its name
// attribute (when it has one) and `onPreset` each of its children named "preset". False, with
// nothing called, when there is no file or it cannot be parsed; otherwise whether at least one
// such element was met.
bool ReadPresetFile(const CDV_Path& path, const char* element, const std::function<void(const char* name)>& onName,
                    const std::function<void(const CDV_XmlNode& preset)>& onPreset);

// The SVG writer: the text stream every SVG element writes itself into.
//
// A writer either writes a file (`Open` ... `Close`; the text goes to a temporary file beside
// the target that replaces it only when `Close` completes it) or appends to a text in memory
// given at construction. Numbers are always written in the C locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDV_FileReplacement;
class CDV_Path;

namespace svgtk {
class CDV_SvgObj;
class CDV_SvgGradient;
class CDV_SvgHeader;
}  // namespace svgtk

class CDV_SvgWriter
{
public:
  // A writer with no target: text written before `Open` is dropped.
  CDV_SvgWriter();
  // A writer that appends everything to `memory` (which must outlive it).
  explicit CDV_SvgWriter(std::string& memory);
  // Closes an open file and deletes the registered gradients.
  ~CDV_SvgWriter();
  CDV_SvgWriter(const CDV_SvgWriter&) = delete;
  CDV_SvgWriter& operator=(const CDV_SvgWriter&) = delete;

  // Starts a new SVG file at `target` and writes the document start for `header`; gradient
  // numbers start again at 1. An existing
  // file is replaced only with `replace` set (it stays untouched until `Close`). False when the
  // file may not be replaced or cannot be made.
  bool Open(const CDV_Path& target, svgtk::CDV_SvgHeader* header, bool replace);
  // Ends the document ("</svg>") and puts the file in place. False when writing failed (the
  // target then stays as it was); true when no file is open.
  bool Close();
  // Whether a file is open.
  bool IsOpen() const { return m_pFile != nullptr; }

  // The document start: the XML declaration, the comment, the document type, the svg start
  // tag sized by the header and the viewBox. `Open` calls it; a memory writer calls it itself.
  void WriteDocumentStart(svgtk::CDV_SvgHeader* header);
  // The document end ("\n</svg>") of a memory writer.
  void WriteDocumentEnd();

  // Takes the gradient over and gives it the next number. Gradients registered before the
  // document start are written right after the svg start tag (again by every later start).
  void RegisterGradient(svgtk::CDV_SvgGradient* gradient);
  const std::vector<svgtk::CDV_SvgGradient*>& GetGradients() const { return m_Gradients; }

  // The id a group being written gets: `id` itself, or when a group around it already has that
  // id the first of "id_1", "id_2", ... that none has. It stays taken until CloseGroup.
  std::string OpenGroup(const std::string& id);
  void CloseGroup();

  // Text unchanged.
  CDV_SvgWriter& operator<<(const char* text);
  CDV_SvgWriter& operator<<(const std::string& text);
  CDV_SvgWriter& operator<<(char c);
  // Integers in decimal.
  CDV_SvgWriter& operator<<(int32_t value);
  CDV_SvgWriter& operator<<(int64_t value);
  // Numbers with up to six significant digits ("%g": 0.35, 2.5e-07).
  CDV_SvgWriter& operator<<(float value);
  CDV_SvgWriter& operator<<(double value);

  // Text escaped for an attribute value or element content: the XML special characters become
  // "&quot;", "&amp;", "&apos;", "&lt;" and "&gt;", line feed and carriage return "&#x0a;" and
  // "&#x0d;". Valid UTF-8 passes unchanged; bytes that are no valid UTF-8 become U+FFFD;
  // control characters and the two non-characters XML does not allow are dropped.
  void WriteEscaped(const char* text);
  void WriteEscaped(const std::string& text) { WriteEscaped(text.c_str()); }
  // The escaped form of a text.
  static std::string Escape(const std::string& text);

  // Written as an XML comment after the declaration when not empty.
  std::string m_Comment;
  // Written verbatim inside the svg start tag when not empty (the first, then the second).
  std::string m_RootAttribute1;
  std::string m_RootAttribute2;

private:
  void Put(const char* bytes, size_t length);
  void Flush();

  std::string* m_pMemory;
  std::unique_ptr<CDV_FileReplacement> m_pFile;
  std::string m_buffer;
  bool m_bReplace;
  std::vector<svgtk::CDV_SvgGradient*> m_Gradients;
  int64_t m_nNextGradient;
  std::vector<std::string> m_OpenGroups;
};

// Writes the element; deletes it afterwards unless `keep` is set.
void EmitSvgObject(CDV_SvgWriter* writer, svgtk::CDV_SvgObj* element, bool keep = false);

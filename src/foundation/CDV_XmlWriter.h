// The XML text writer under every XML format of the program.
//
// A file writer never touches the existing file until it is complete: `Open` creates a temporary
// file in the same folder, `Close` writes the closing text, flushes it to the disk and renames it
// over the final name. When any write failed, `Close` answers false, removes the temporary file
// and the old file stays as it was.
//
// Numbers are always written in the C locale. Each output operation returns the writer so that
// calls chain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CDV_Color;
class CDV_FileReplacement;
class CDV_Path;
class CDV_String;

// The file options of the XML writer (see InitFileTypeInfo for the defaults).
struct CDV_FileTypeInfo
{
  uint32_t m_nFileType;       // four-character type code; kept for callers, unused on Linux
  uint32_t m_nCreator;        // four-character creator code; kept for callers, unused on Linux
  double m_fScale;            // kept for callers, unused by the writer
  uint32_t m_nFlags;          // flags read by the element writers (GetFlags)
  bool m_bRelativePaths;      // WritePath writes paths relative to the written file's folder
  bool m_bDeclarationForm;    // first line as an XML declaration instead of the "xml" element
  bool m_bHeader;             // write the first line and the closing text
};

// Four-character code "????".
constexpr uint32_t kDV_UnknownFileTypeCode = 0x3F3F3F3F;

// The default options: type and creator "????", scale 1.0, flags 0, paths written in full, the
// element form of the first line, first line and closing text on. With them a file begins with
// `<xml version="1.0" encoding="UTF-8">` and a line feed and ends with a line feed, `</xml>` and a
// line feed.
void InitFileTypeInfo(CDV_FileTypeInfo& info);

class CDV_XmlWriter
{
public:
  CDV_XmlWriter();
  // Closes the file when it is still open (as Close does).
  virtual ~CDV_XmlWriter();
  CDV_XmlWriter(const CDV_XmlWriter&) = delete;
  CDV_XmlWriter& operator=(const CDV_XmlWriter&) = delete;

  // Starts writing the file at `path` with the options. With `replace` false an existing file
  // makes Open fail; with it true the existing file is replaced when Close succeeds. Folders are
  // not created. Writes the first line the options ask for: `<xml version="1.0" encoding="UTF-8">`
  // (element form) or `<?xml version="1.0" encoding="UTF-8" ?>` (declaration form), and a line
  // feed. False when the file cannot be created (missing folder, no permission, a folder at the
  // path, an existing file without `replace`) or the writer is already open.
  bool Open(const char* path, const CDV_FileTypeInfo& options, bool replace);
  bool Open(const CDV_Path& path, const CDV_FileTypeInfo& options, bool replace);

  // Writes the closing text (element form with the first line on: a line feed, `</xml>` and a
  // line feed; otherwise a line feed) and completes the file. True when every write since Open
  // succeeded and the file is in place; false (the old file kept, nothing left behind) otherwise,
  // and false when the writer was not open.
  bool Close();

  // Whether Close waits until the file is on the disk (the default; see
  // CDV_FileReplacement::SetFlushToDisk). For an open writer.
  void SetFlushToDisk(bool flush);

  bool IsOpen() const { return m_bOpen; }
  // True when a write since Open failed (Close will then answer false).
  bool HasFailed() const { return m_bFailed; }
  // The options given to Open.
  const CDV_FileTypeInfo& GetOptions() const { return m_options; }
  uint32_t GetFlags() const { return m_options.m_nFlags; }
  // The path given to Open (the final name, not the temporary one).
  const std::string& GetFilePath() const { return m_filePath; }

  // A NUL-terminated text unchanged (null writes nothing).
  CDV_XmlWriter& WriteString(const char* text);
  // Text with XML escaping: tab, line feed and carriage return as "&#x09;", "&#x0a;", "&#x0d;";
  // the double quote, ampersand, apostrophe, less-than and greater-than as "&quot;", "&amp;",
  // "&apos;", "&lt;", "&gt;"; other control bytes below 0x20 are dropped. Characters beyond
  // ASCII are copied as they are when `keepUtf8` is true, and written as one "&#x…;" reference per
  // character (never per byte) when it is false. Invalid UTF-8 bytes and the non-characters
  // U+FFFE and U+FFFF become U+FFFD. A null text writes nothing.
  CDV_XmlWriter& WriteEscapedText(const char* text, bool keepUtf8);
  // WriteEscapedText of the string; mode 0 is the ASCII-only form (keepUtf8 false), any other
  // mode keeps UTF-8.
  CDV_XmlWriter& WriteEscapedString(const CDV_String& text, int mode = 1);

  // Integers in decimal.
  CDV_XmlWriter& WriteInt64(int64_t value);
  CDV_XmlWriter& WriteUInt64(uint64_t value);
  CDV_XmlWriter& WriteUInt32(uint32_t value);
  CDV_XmlWriter& WriteUShort(uint16_t value);
  CDV_XmlWriter& WriteLong(int64_t value) { return WriteInt64(value); }
  CDV_XmlWriter& WriteUnsigned(uint64_t value) { return WriteUInt64(value); }
  // Floating-point numbers as "%g" writes them: six significant digits, an exponent only when
  // needed ("0.05", "0.333333", "1e-07", "1.23457e+06").
  CDV_XmlWriter& WriteDouble(double value);
  CDV_XmlWriter& WriteFloat(float value);
  // "true" or "false".
  CDV_XmlWriter& WriteBool(bool value);
  // A byte block as standard Base64 ("+" and "/" alphabet, "=" fill) in one run without line
  // breaks. Answers the number of characters written; 0 for an empty block or when encoding
  // fails.
  size_t WriteBase64(const void* bytes, size_t length);
  // A file location as escaped text (UTF-8 kept): relative to the folder of the file being
  // written when the writer was opened with the relative-path option (the full path when no
  // relative form exists), else the full path.
  CDV_XmlWriter& WritePath(const CDV_Path& path);
  CDV_XmlWriter& WriteFilePath(const CDV_Path& path) { return WritePath(path); }
  // A colour: "rgb;%.4f;%.4f;%.4f" (red, green, blue) for the RGB model and any model other than
  // CMYK, "cmyk;%.4f;%.4f;%.4f;%.4f" (cyan, magenta, yellow, black) for the CMYK model.
  CDV_XmlWriter& WriteColor(const CDV_Color& colour);

protected:
  // Where the bytes go. The file writer collects them and writes them out in blocks; a writer
  // into another destination overrides it. Answers false when the bytes could not be taken.
  virtual bool PutBytes(const char* bytes, size_t length);

  // Starts a document with the options: remembers them, marks the writer open and writes the
  // first line. For writers into other destinations.
  void BeginDocument(const CDV_FileTypeInfo& options);
  // Writes the closing text the options ask for.
  void WriteClosingText();
  // Records a failed write (Close then answers false).
  void SetFailed() { m_bFailed = true; }
  void SetOpen(bool open) { m_bOpen = open; }

private:
  // Sends the collected bytes to the temporary file.
  bool FlushBuffer();

  CDV_FileTypeInfo m_options;
  std::string m_filePath;   // final name
  std::string m_buffer;     // bytes not yet written to the file
  std::unique_ptr<CDV_FileReplacement> m_pFile;   // the temporary file until Close
  bool m_bReplace;
  bool m_bOpen;
  bool m_bFailed;
};

// The XML writer into memory: the same writing interface, the bytes kept in a buffer that grows
// as needed (nothing is ever cut off). A failed allocation makes Close answer false.
class CDV_XmlWriterMemory : public CDV_XmlWriter
{
public:
  CDV_XmlWriterMemory();
  ~CDV_XmlWriterMemory() override;

  // Starts a new document with the options (the bytes of an earlier one are dropped) and writes
  // its first line. False when the writer is open already.
  bool Open(const CDV_FileTypeInfo& options);
  // Writes the closing text; true when every write since Open succeeded. The bytes stay.
  bool Close();

  // Bytes written so far, and the bytes themselves (not NUL-terminated).
  size_t GetWrittenSize() const { return m_data.size(); }
  const char* GetData() const { return m_data.data(); }
  const std::string& GetText() const { return m_data; }

protected:
  bool PutBytes(const char* bytes, size_t length) override;

private:
  std::string m_data;
};

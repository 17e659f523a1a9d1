// The program's clipboard access: plain text, images and the program's own data types, over the
// clipboard backend of the platform layer (foundation/CDV_Platform.h).
//
// Own data types are registered under a four-character id with a type identifier; on the
// clipboard they travel as "application/x-<identifier>". Images are taken as PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CDV_ClipboardBackend;
class CDV_Path;
class CDV_String;

// Answers of CDV_Clipboard::GetAvailableKind.
constexpr int kDV_ClipboardKindNone = 0;
constexpr int kDV_ClipboardKindText = 1;
constexpr int kDV_ClipboardKindImage = 2;
constexpr int kDV_ClipboardKindOwn = 3;
// Bits of the allowed-kinds mask.
constexpr int kDV_ClipboardAllowText = 1;
constexpr int kDV_ClipboardAllowImage = 2;
constexpr int kDV_ClipboardAllowOwn = 4;
constexpr int kDV_ClipboardAllowAll = 7;

class CDV_Clipboard
{
public:
  // Works on `backend`, or on the installed backend (GetClipboardBackend) at each call when
  // null. The backend must outlive the clipboard.
  explicit CDV_Clipboard(CDV_ClipboardBackend* backend = nullptr);
  ~CDV_Clipboard();
  CDV_Clipboard(const CDV_Clipboard&) = delete;
  CDV_Clipboard& operator=(const CDV_Clipboard&) = delete;

  // The clipboard format of an own type identifier: "application/x-" and the identifier.
  static std::string MakeOwnFormat(const char* typeIdentifier);

  // Registers an own data type under a four-character id ("Vrm4" packed big-endian, as
  // 0x56726D34). False for a null or empty identifier (one made of letters, digits, ".", "-"
  // and "_" only); registering an id again replaces its identifier.
  bool RegisterType(uint32_t code, const char* typeIdentifier);

  // Visits the formats of the clipboard's items in order and answers the kind of the first
  // one that is allowed: plain text 1, a PNG image 2, a registered own type 3. 0 when none is,
  // or the clipboard cannot be read.
  int GetAvailableKind(int allowedMask);

  // The first plain-text format's bytes as UTF-8 (invalid sequences repaired). False when
  // there is none.
  bool GetText(CDV_String& text);
  // Clears the clipboard and puts the text as UTF-8 plain text. The kind is kept for callers
  // that pass one.
  bool PutText(const char* text, int kind = 0);

  // Clears the clipboard and puts one item of a registered own type with the bytes; with
  // `senderOnly` the item stays in this process (other programs never see it). False for an
  // unregistered id.
  bool PutData(uint32_t code, const void* bytes, size_t length, bool senderOnly);
  // The bytes of a registered own type; false when the clipboard has none.
  bool GetData(uint32_t code, std::vector<uint8_t>& bytes);

  // Writes the clipboard's PNG image to a new file (MakeTempPngPath) and points `path` at it.
  // False when there is no image or the file cannot be written (nothing is left behind).
  bool GetImageAsFile(CDV_Path& path);

  // Points `path` at a new, empty file "cb<n>.png" in the program's private temporary folder,
  // n taken from a process-wide counter that starts at 0 and grows by one on every call; the
  // file is created exclusively (never through a link), a name in use is passed over. False
  // when no file can be created.
  static bool MakeTempPngPath(CDV_Path& path);

  // Empties the clipboard.
  bool Clear();

  // The window that listens to the clipboard (set when the workspace window is built, cleared
  // when it quits); null while nobody listens.
  void StartListening(void* window) { m_pListener = window; }
  void StopListening() { m_pListener = nullptr; }
  bool IsListening() const { return m_pListener != nullptr; }
  void* GetListener() const { return m_pListener; }

private:
  CDV_ClipboardBackend& Backend() const;
  // The formats of the registered own types.
  bool IsOwnFormat(const std::string& format) const;
  bool FindOwnFormat(uint32_t code, std::string& format) const;

  CDV_ClipboardBackend* m_pBackend;
  void* m_pListener = nullptr;
  mutable std::mutex m_mutex;
  std::map<uint32_t, std::string> m_ownFormats;
};

/*
 * Walks a chunked design file that starts with the signature "silhouette" and two digits, and
 * turns it into callbacks for groups, paths, strokes, fills, transforms and images. Open or
 * OpenMemory loads the data, Walk creates the document object through NewDoc, and its Read checks
 * the signature before ReadBody passes the headers and the entry list, where groups lead back into
 * the entry code. Each style block appends a stroke and a fill to the file object, and geometry
 * hands on the current pair, so styles have to be read before the geometry they belong to.
 * Embedded images are read last, and only if a pattern fill was met. Length mismatches are
 * recorded as an error on the file object and do not stop the walk by themselves.
 */
#include "import/CDV_FileStudio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <strings.h>
#include <string>

#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"

namespace {

// Result of ReadChunk. Absent is a length of 0 and counts as success with most callers; Mismatch
// means a length below 4 or a content the body did not consume exactly.
enum class EChunk
{
  Absent,
  Match,
  Mismatch,
};

// The number of elements a Last field announces (a negative Last is an empty list).
int64_t CountOf(int64_t last)
{
  // A Last of 2 announces 3 elements and a Last of -1 none. The sum is made in 64 bits, so the
  // largest i32 does not overflow.
  return last < 0 ? 0 : last + 1;
}

// Whether `count` records of at least `minBytes` each can still be in the reader's data.
bool CountFits(const CDV_BitReader& reader, int64_t count, int64_t minBytes)
{
  // Dividing the remaining bytes avoids the overflow that multiplying the count could bring. With
  // 23 bytes left and 5 per record, 4 records fit and 5 are refused before the caller's loop
  // starts.
  return count <= reader.GetRemaining() / std::max<int64_t>(1, minBytes);
}

// Moves on by `count` bytes, at most to the end of the data.
void SkipBytes(CDV_BitReader& reader, int64_t count)
{
  // A chunk length below 4 gives a negative count once its own four bytes are taken off; nothing
  // is moved then, so the reader does not go backwards.
  if (count <= 0)
    return;
  if (!reader.Skip(count))
    reader.Seek(reader.GetSize());
}

// Reads past `count` fields of `width` bytes as single reads would: a field that no longer
// fits reads as 0 without moving on.
void SkipFields(CDV_BitReader& reader, int64_t count, int64_t width)
{
  // With 10 bytes left, five fields of 4 bytes move on by 8 only: two whole fields fit, and the
  // last 2 bytes stay unread. SkipBytes differs here, as it goes to the end of the data.
  const int64_t whole = std::min(count, reader.GetRemaining() / width);
  reader.Skip(whole * width);
}

void SkipU8(CDV_BitReader& reader, int64_t count)
{
  SkipFields(reader, count, 1);
}

void Skip32(CDV_BitReader& reader, int64_t count)
{
  SkipFields(reader, count, 4);
}

std::string ReadStr(CDV_BitReader& reader)
{
  // The text passes through a C string, so it ends at its first zero byte, and a null buffer
  // becomes an empty string.
  CDV_String text;
  reader.ReadStringI32(text, kDV_StudioMaxString);
  return text.GetBuffer() ? std::string(text.GetBuffer()) : std::string();
}

std::string ReadStrX(CDV_BitReader& reader)
{
  CDV_String text;
  reader.ReadStringI32X(text, kDV_StudioMaxString);
  return text.GetBuffer() ? std::string(text.GetBuffer()) : std::string();
}

// A chunk: i32 L counting itself, then L - 4 bytes that `body` reads through a reader limited to
// them. The parent resumes after the chunk whatever the body consumed; a content not consumed
// exactly records error 4. `ok` receives the body's answer (true for an absent chunk).
template <class F>
EChunk ReadChunk(CDV_FileStudio& file, CDV_BitReader& parent, F&& body, bool& ok)
{
  ok = true;
  // A length of 12 announces 8 bytes of content. A body that takes 6 of them gives Mismatch, yet
  // the parent still moves on by 8, so the fields after the chunk are read from the right place.
  const int64_t length = parent.ReadInt32();
  if (length == 0)
    return EChunk::Absent;
  const int64_t content = length - 4;
  // The body does not run here and ok stays true, so a caller that must refuse a bad length has to
  // test the returned value as well as ok.
  if (content < 0) {
    file.SetError(kDV_StudioErrorMismatch);
    return EChunk::Mismatch;
  }
  // For a length of exactly 4 this reader is left unopened and the body still runs on it.
  CDV_BitReaderLittleEndian inner;
  if (content > 0)
    inner.OpenRange(parent, content);
  ok = body(static_cast<CDV_BitReader&>(inner));
  const bool match = inner.GetPosition() == content;
  SkipBytes(parent, content);
  // Recorded even when the body has failed, because a body that gives up early usually leaves
  // bytes behind.
  if (!match)
    file.SetError(kDV_StudioErrorMismatch);
  return match ? EChunk::Match : EChunk::Mismatch;
}

// A chunk read past whole.
void SkipChunk(CDV_BitReader& reader)
{
  const int64_t length = reader.ReadInt32();
  if (length != 0)
    SkipBytes(reader, length - 4);
}

// u8 flag; a chunk read past when the flag is 1.
void SkipFlagChunk(CDV_BitReader& reader)
{
  if (reader.ReadByte() == 1)
    SkipChunk(reader);
}

void SkipMatrix(CDV_BitReader& reader)
{
  Skip32(reader, 9);
}

// Chooses the join or cap by its text (without regard to case); -1 for other text.
int64_t StyleIndex(const std::string& text, const char* first, const char* second, const char* third)
{
  // The position in the argument list is the result: for the join, "corner" gives 0, "rounded" 1
  // and "bevel" 2.
  if (strcasecmp(text.c_str(), first) == 0)
    return 0;
  if (strcasecmp(text.c_str(), second) == 0)
    return 1;
  if (strcasecmp(text.c_str(), third) == 0)
    return 2;
  return -1;
}

// Header chunk A or C (or B and D, which also check the chunk's end): u8 type 1, i32 L, then
// L - 4 bytes.
bool ReadHeaderChunk(CDV_BitReader& reader, bool checkEnd)
{
  if (reader.ReadByte() != 1)
    return false;
  const int64_t length = reader.ReadInt32();
  const int64_t end = reader.GetPosition() + length - 4;
  // Chunks B and D are refused when their end lies behind the data or when the length is below 4.
  // Without this check SkipBytes would clamp such a length quietly, as it does for A and C.
  if (checkEnd && (end > reader.GetSize() || end < reader.GetPosition()))
    return false;
  SkipBytes(reader, length - 4);
  return true;
}

// CDV_FileStudio3_Doc::ReadImageSection searches for this byte sequence to find the place where
// the image data begins.
constexpr uint8_t kImageMarker[18] = {0x01, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0x01, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// Number of successive start positions at which the marker is tried before the images are given
// up.
constexpr int kMarkerTries = 200;

}  // namespace

// ---------------------------------------------------------------------------------------------
// File names of embedded images
// ---------------------------------------------------------------------------------------------

std::string SanitizeStudioFileName(const std::string& name)
{
  // Both kinds of slash separate folders, so "a\b/c.png" becomes "c.png". A name that ends in a
  // slash leaves nothing and is refused with an empty result.
  const size_t slash = name.find_last_of("/\\");
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  if (base.empty() || base == "." || base == "..")
    return std::string();
  // The cast matters where char is signed: without it, bytes from 0x80 on would be negative,
  // compare below 0x20 and refuse names with non-ASCII letters.
  for (const char c : base)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      return std::string();
  // The front is cut and the last 200 bytes are kept, so that the extension survives.
  if (base.size() > 200)
    base.erase(0, base.size() - 200);
  return base;
}

// Creates an empty file under a name not yet in use and returns its path; the caller opens it
// again to write. An empty result means that no file was made.
std::string CreateUniqueStudioFile(const std::string& folder, const std::string& name)
{
  const std::string fileName = SanitizeStudioFileName(name);
  if (folder.empty() || fileName.empty())
    return std::string();
  // A dot in first place does not start an extension: ".x" is all stem and its second form is
  // ".x_1", whereas "a.png" goes on with "a_1.png" up to "a_999.png".
  const size_t dot = fileName.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
  const std::string extension = dot == std::string::npos || dot == 0 ? std::string() : fileName.substr(dot);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string target =
        folder + "/" + (attempt == 0 ? fileName : stem + "_" + std::to_string(attempt) + extension);
    // O_EXCL makes the test for an existing name and the creation one step, so two writers cannot
    // get the same file. An existing symbolic link counts as a name in use and is not followed.
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
      ::close(descriptor);
      return target;
    }
    // Only a name in use is worth another attempt; a missing folder or a lack of permission would
    // fail the same way for each further name.
    if (errno != EEXIST)
      break;
  }
  return std::string();
}

// Derives the file name from the image name by cutting at the last underscore: "photo.png_12"
// gives "photo.png". Without an underscore the result is empty, and WriteImage then writes
// nothing.
std::string StudioImageFileName(const std::string& imageName)
{
  const size_t underscore = imageName.rfind('_');
  if (underscore == std::string::npos)
    return std::string();
  std::string name = imageName.substr(0, underscore);
  const size_t dot = name.rfind('.');
  // An extension of "00000" is replaced by "jpg", so "photo.00000_3" ends up as "photo.jpg".
  if (dot != std::string::npos && strcasecmp(name.c_str() + dot + 1, "00000") == 0)
    name = name.substr(0, dot + 1) + "jpg";
  return name;
}

// ---------------------------------------------------------------------------------------------
// CDV_FileStudio
// ---------------------------------------------------------------------------------------------

CDV_FileStudio::CDV_FileStudio() = default;

CDV_FileStudio::~CDV_FileStudio() = default;

bool CDV_FileStudio::Reset()
{
  m_nError = 0;
  return true;
}

// Walk gets its document object here, so a derived reader class chooses the accepted version and
// the image layout by overriding this method alone.
std::unique_ptr<CDV_FileStudio_Doc> CDV_FileStudio::NewDoc()
{
  return std::make_unique<CDV_FileStudio_Doc>();
}

std::unique_ptr<CDV_FileStudio_Doc> CDV_FileStudio3::NewDoc()
{
  return std::make_unique<CDV_FileStudio3_Doc>();
}

// Loads the file and walks it. False means that the data could not be loaded; once the walk has
// run the result is true, whatever the document's Read returned, so problems inside the data show
// in m_nError.
bool CDV_FileStudio::Open(const CDV_Path& path, int64_t flags)
{
  m_nError = 0;
  struct stat info = {};
  const std::string name = path.GetPathString();
  // The type and size are tested before opening, because the whole file is loaded at once: a
  // folder, a pipe or a file above the cap is refused without being read.
  if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kDV_StudioMaxFileBytes ||
      !m_Reader.OpenFile(path, kDV_BitReaderWhole)) {
    m_nError = kDV_StudioErrorOpen;
    return false;
  }
  return Walk(flags);
}

bool CDV_FileStudio::OpenMemory(const void* bytes, size_t size, int64_t flags)
{
  m_nError = 0;
  if (size > static_cast<size_t>(kDV_StudioMaxFileBytes) || !m_Reader.OpenMemory(bytes, size, kDV_BitReaderCopy)) {
    m_nError = kDV_StudioErrorOpen;
    return false;
  }
  return Walk(flags);
}

bool CDV_FileStudio::Walk(int64_t flags)
{
  // The document object stays in m_pDoc after the walk, while the reader is closed; nothing may be
  // read through it afterwards.
  m_pDoc = NewDoc();
  m_pDoc->Read(*this, flags);
  m_Reader.Close();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Document and header
// ---------------------------------------------------------------------------------------------

CDV_FileStudio_Doc::~CDV_FileStudio_Doc() = default;

// Returns the two digits as a number, or 0 when the signature does not match: "silhouette05;"
// gives 5. A match takes 13 bytes from the reader.
int64_t CDV_FileStudio_Doc::ReadSignature(CDV_FileStudio& file)
{
  CDV_BitReader& reader = file.m_Reader;
  CDV_String text;
  if (reader.ReadChars(text, 10) != 10 || std::strcmp(text.GetBuffer(), "silhouette") != 0)
    return 0;
  const uint8_t tens = reader.ReadByte(), ones = reader.ReadByte();
  if (!std::isdigit(tens) || !std::isdigit(ones) || reader.ReadByte() != ';')
    return 0;
  return (tens - '0') * 10 + (ones - '0');
}

bool CDV_FileStudio_Doc::Read(CDV_FileStudio& file, int64_t flags)
{
  (void)flags;
  // This layout covers versions 1 to 4. For another version no callback has been made yet when
  // false is returned.
  m_nVersion = ReadSignature(file);
  if (m_nVersion < 1 || m_nVersion > 4)
    return false;
  // ReadStyleBlock counts the pattern fills from here on, and ReadBody reads the image section
  // only if the count is above zero.
  m_nPatternFills = 0;
  ReadBody(file);
  return true;
}

bool CDV_FileStudio3_Doc::Read(CDV_FileStudio& file, int64_t flags)
{
  (void)flags;
  m_nVersion = ReadSignature(file);
  if (m_nVersion != 5)
    return false;
  CDV_BitReader& reader = file.m_Reader;
  // A second signature follows at offset 1024: 13 bytes of the first one, then 3, 4 and 1004 bytes
  // passed here. It has to give version 5 as well before the body is read.
  SkipU8(reader, 3);
  Skip32(reader, 1);
  SkipBytes(reader, 1004);
  if (ReadSignature(file) != 5)
    return false;
  m_nPatternFills = 0;
  ReadBody(file);
  return true;
}

bool CDV_FileStudio_Doc::ReadHeaderA(CDV_FileStudio& file)
{
  return ReadHeaderChunk(file.m_Reader, false);
}

bool CDV_FileStudio_Doc::ReadHeaderB(CDV_FileStudio& file)
{
  // 21 x i32, 2 x u8 and a string, none of them used: the chunk is passed by its length.
  return ReadHeaderChunk(file.m_Reader, true);
}

bool CDV_FileStudio3_Doc::ReadHeaderB(CDV_FileStudio& file)
{
  return ReadHeaderChunk(file.m_Reader, true);
}

bool CDV_FileStudio_Doc::ReadHeaderC(CDV_FileStudio& file)
{
  return ReadHeaderChunk(file.m_Reader, false);
}

bool CDV_FileStudio_Doc::ReadHeaderD(CDV_FileStudio& file)
{
  return ReadHeaderChunk(file.m_Reader, true);
}

bool CDV_FileStudio_Doc::ReadBody(CDV_FileStudio& file)
{
  CDV_BitReader& reader = file.m_Reader;
  SkipU8(reader, 1);
  Skip32(reader, 1);
  // The four chunks lie one behind the other and are passed in file order; the first that fails
  // ends the body, since the position of the entry list is then unknown.
  if (!ReadHeaderA(file) || !ReadHeaderB(file) || !ReadHeaderC(file) || !ReadHeaderD(file))
    return false;
  SkipU8(reader, 1);
  m_nDepth = 0;
  m_nObjects = 0;
  m_bTooComplex = false;
  bool entriesOk = true;
  bool ok = true;
  const EChunk list = ReadChunk(file, reader, [&](CDV_BitReader& inner) {
    // The count and all entries are read through the list's own reader, so a damaged entry cannot
    // take bytes from the image section behind the list.
    const int64_t count = CountOf(inner.ReadInt32());
    // An entry takes at least its flag byte and its length.
    if (!CountFits(inner, count, 5))
      return entriesOk = false;
    for (int64_t i = 0; i < count; ++i)
      if (!ReadObjectEntry(file, inner))
        return entriesOk = false;
    return true;
  }, ok);
  // The flag may be raised deep inside nested groups; the error is recorded once here, after the
  // recursion has unwound.
  if (m_bTooComplex)
    file.SetError(kDV_StudioErrorTooComplex);
  // An absent list is a success without images, and a failed entry ends the body. A list with
  // unread bytes but intact entries still goes on, because the reader already stands behind it.
  if (list == EChunk::Absent || !entriesOk)
    return list == EChunk::Absent;
  if (m_nPatternFills > 0)
    ReadImageSection(file);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Entries
// ---------------------------------------------------------------------------------------------

bool CDV_FileStudio_Doc::CountObject(CDV_FileStudio& file)
{
  (void)file;
  // Shared by entries and text lines. Once the cap is passed the flag stays set, so each later
  // call is refused too and the enclosing loops end.
  if (++m_nObjects > kDV_StudioMaxObjects)
    m_bTooComplex = true;
  return !m_bTooComplex;
}

// Reads an entry of the top list, whose flag must be 1. Group children go straight to
// ReadEntryChunk, after their flag byte has been passed without a test.
bool CDV_FileStudio_Doc::ReadObjectEntry(CDV_FileStudio& file, CDV_BitReader& reader)
{
  if (reader.ReadByte() != 1)
    return false;
  return ReadEntryChunk(file, reader);
}

bool CDV_FileStudio_Doc::ReadEntryChunk(CDV_FileStudio& file, CDV_BitReader& reader)
{
  if (!CountObject(file))
    return false;
  bool ok = true;
  const EChunk chunk = ReadChunk(file, reader, [&](CDV_BitReader& inner) {
    // The first byte picks the layout: 0 is a plain entry with an object header, another value a
    // text entry.
    const uint8_t form = inner.ReadByte();
    return form == 0 ? ReadPlainEntry(file, inner) : ReadTextEntry(file, inner);
  }, ok);
  return ok && chunk != EChunk::Mismatch;
}

// Common end of plain and text entries. The geometry comes first in the data, so the path, stroke,
// fill and transform callbacks precede the one that finishes the entry.
bool CDV_FileStudio_Doc::ReadEntryEnd(CDV_FileStudio_Layer& layer, CDV_FileStudio& file, CDV_BitReader& reader)
{
  if (!ReadObjectGeometry(layer, file, reader))
    return false;
  std::string name;
  int64_t groupFlag = 0;
  ReadEntryTrailer(reader, name, groupFlag);
  FinishEntry(file, layer.m_bHasPath != 0, name, groupFlag);
  return true;
}

// Reads the fields that close both entries and text lines; name and groupFlag are what FinishEntry
// needs, and the rest is passed to keep the position right.
void CDV_FileStudio_Doc::ReadEntryTrailer(CDV_BitReader& reader, std::string& name, int64_t& groupFlag)
{
  name = ReadStr(reader);
  groupFlag = reader.ReadInt32();
  ReadStr(reader);
  Skip32(reader, 5);
  ReadStr(reader);
}

// Chooses the closing callback. An entry with a path ends as a shape; without one, a nonzero
// groupFlag reports the entry's name through OnBeginGroup with 0 as second argument, and a zero
// flag calls OnEndGroup.
void CDV_FileStudio_Doc::FinishEntry(CDV_FileStudio& file, bool shape, const std::string& name, int64_t groupFlag)
{
  const CDV_FileStudioCallbacks& calls = file.m_Callbacks;
  if (shape) {
    if (calls.OnEndShape)
      calls.OnEndShape(name.c_str(), 0, file.m_pUserData);
  }
  else if (groupFlag != 0) {
    if (calls.OnBeginGroup)
      calls.OnBeginGroup(name.c_str(), 0, file.m_pUserData);
  }
  else if (calls.OnEndGroup)
    calls.OnEndGroup(file.m_pUserData);
}

bool CDV_FileStudio_Doc::ReadPlainEntry(CDV_FileStudio& file, CDV_BitReader& reader)
{
  CDV_FileStudio_Layer layer;
  SkipU8(reader, 1);
  if (!ReadObjectHeader(layer, file, reader))
    return false;
  return ReadEntryEnd(layer, file, reader);
}

// The text header sits in two nested chunks. A length mismatch in them is recorded but does not
// fail the entry, since the reader resumes behind the outer chunk, where the geometry starts.
bool CDV_FileStudio_Doc::ReadTextEntry(CDV_FileStudio& file, CDV_BitReader& reader)
{
  CDV_FileStudio_Layer layer;
  bool ok = true;
  ReadChunk(file, reader, [&](CDV_BitReader& outer) {
    SkipU8(outer, 1);
    layer.m_nKind = outer.ReadByte();
    bool innerOk = true;
    ReadChunk(file, outer, [&](CDV_BitReader& inner) {
      layer.m_nSubKind = inner.ReadByte();
      if (!ReadTextStyleChunk(layer, file, inner) || !ReadTextBlock(layer, file, inner))
        return false;
      // These 77 bytes (14 fields of 4, one byte, 5 fields of 4) also close the text branch of
      // ReadObjectHeader; the two places have to stay alike.
      Skip32(inner, 2 + 8 + 4);
      SkipU8(inner, 1);
      Skip32(inner, 5);
      return true;
    }, innerOk);
    return innerOk;
  }, ok);
  if (!ok)
    return false;
  return ReadEntryEnd(layer, file, reader);
}

// Fills in kind and sub-kind and reads the style and body that follow from them. The outer chunk
// has to be consumed exactly, whereas a mismatch of the sub-header is recorded and reading goes
// on.
bool CDV_FileStudio_Doc::ReadObjectHeader(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader)
{
  bool ok = true;
  const EChunk chunk = ReadChunk(file, reader, [&](CDV_BitReader& outer) {
    header.m_nKind = outer.ReadByte();
    bool done = false;  // the header ends with its sub-header
    bool subOk = true;
    ReadChunk(file, outer, [&](CDV_BitReader& sub) {
      header.m_nSubKind = sub.ReadByte();
      // Sub-kind 7 is tested before the kind, so such an object is read as text whatever its kind
      // is.
      if (header.m_nSubKind == 7) {
        done = true;
        if (!ReadTextStyleChunk(header, file, sub) || !ReadTextBlock(header, file, sub))
          return false;
        Skip32(sub, 2 + 8 + 4);
        SkipU8(sub, 1);
        Skip32(sub, 5);
        return true;
      }
      // u8, StyleChunk, i32, a chunk, u8 f [2 x i32], 2 x i32.
      auto styleRun = [&](CDV_BitReader& in) {
        SkipU8(in, 1);
        if (!ReadStyleChunk(file, in))
          return false;
        Skip32(in, 1);
        SkipChunk(in);
        if (in.ReadByte() != 0)
          Skip32(in, 2);
        Skip32(in, 2);
        return true;
      };
      // For kind 42 the style has a chunk of its own and the body lies inside the sub-header; for
      // the other kinds the body follows the sub-header in the outer chunk.
      if (header.m_nKind == 42) {
        done = true;
        bool runOk = true;
        ReadChunk(file, sub, [&](CDV_BitReader& in) {
          SkipU8(in, 1);
          return styleRun(in);
        }, runOk);
        if (!runOk)
          return false;
        if (sub.ReadByte() != 0)
          return ReadObjectBody(header, file, sub);
        return true;
      }
      return styleRun(sub);
    }, subOk);
    // With done set there is nothing left to read in the outer chunk, and looking for a body flag
    // there would run past its end and read zeros.
    if (!subOk || done)
      return subOk;
    // A body takes the place of the fields below: they are present only when this flag is 0.
    if (outer.ReadByte() != 0)
      return ReadObjectBody(header, file, outer);
    SkipU8(outer, 1);
    Skip32(outer, 3);
    ReadStr(outer);
    Skip32(outer, 1);
    SkipU8(outer, 3);
    return true;
  }, ok);
  return ok && chunk != EChunk::Mismatch;
}

// ---------------------------------------------------------------------------------------------
// Styles
// ---------------------------------------------------------------------------------------------

bool CDV_FileStudio_Doc::ReadStyleChunk(CDV_FileStudio& file, CDV_BitReader& reader)
{
  // Only the body's answer counts here. A style chunk with unread bytes records the error, but the
  // object goes on with that style.
  bool ok = true;
  ReadChunk(file, reader, [&](CDV_BitReader& inner) {
    SkipU8(inner, 1);
    return ReadStyleBlock(file, inner);
  }, ok);
  return ok;
}

// Reads one stroke and fill pair in nine steps. Most fields are passed unused, but each must be
// counted exactly, as one wrong width shifts all that follow.
bool CDV_FileStudio_Doc::ReadStyleBlock(CDV_FileStudio& file, CDV_BitReader& reader)
{
  // The pair is appended before anything is read, so it stays in the lists even if the block
  // fails. ReadTextLine relies on this: it uses CurrentFill() without looking at the block's
  // answer first.
  file.m_vStrokes.push_back(std::make_unique<CDV_FileStudioStroke>());
  file.m_vFills.push_back(std::make_unique<CDV_FileStudioFill>());
  CDV_FileStudioStroke& stroke = *file.m_vStrokes.back();
  CDV_FileStudioFill& fill = *file.m_vFills.back();

  // 1-2: stroke colour and width.
  stroke.m_nType = reader.ReadByte();
  if (stroke.m_nType != 0) {
    // The declarations fix the order red, green, blue. Reads written directly as call arguments
    // could be evaluated in another order and swap the components.
    const double red = reader.ReadFloat(), green = reader.ReadFloat(), blue = reader.ReadFloat();
    stroke.m_Color.SetRGBComponents(red, green, blue);
    stroke.m_dOpacity = reader.ReadFloat();
  }
  Skip32(reader, 1);
  stroke.m_dWidth = reader.ReadFloat();
  // 3: an inner chunk read past.
  if (reader.ReadByte() != 0) {
    bool ok = true;
    if (ReadChunk(file, reader, [&](CDV_BitReader& in) {
          ReadStr(in), ReadStr(in), ReadStr(in);
          Skip32(in, 4);
          SkipU8(in, 2);
          return true;
        }, ok) == EChunk::Mismatch)
      return false;
  }
  // 4-5: join and cap.
  SkipU8(reader, 1);
  const int64_t join = StyleIndex(ReadStr(reader), "corner", "rounded", "bevel");
  // An unknown text gives -1 and leaves the stroke's preset join; the cap below works the same
  // way.
  if (join >= 0)
    stroke.m_nJoin = join;
  SkipU8(reader, 1);
  const int64_t cap = StyleIndex(ReadStr(reader), "flat", "rounded", "square");
  if (cap >= 0)
    stroke.m_nCap = cap;

  // 6: the fill.
  fill.m_nType = reader.ReadByte();
  // These 15 bytes close fill types 0, 1, 3 and 5.
  auto trailer = [&] {
    Skip32(reader, 3);
    SkipU8(reader, 3);
  };
  // Each fill type has its own layout. A type not listed takes no bytes, so reading goes on
  // directly with the dash lengths.
  switch (fill.m_nType) {
  case 0:
    fill.m_dOpacity = reader.ReadFloat();
    Skip32(reader, 1);
    SkipU8(reader, 3);
    Skip32(reader, 4);
    SkipU8(reader, 4);
    SkipMatrix(reader);
    if (reader.ReadByte() != 0)
      SkipMatrix(reader);
    if (reader.ReadByte() != 0)
      SkipMatrix(reader);
    trailer();
    break;
  case 1: {
    const double red = reader.ReadFloat(), green = reader.ReadFloat(), blue = reader.ReadFloat();
    fill.m_Color.SetRGBComponents(red, green, blue);
    fill.m_dOpacity = reader.ReadFloat();
    Skip32(reader, 2);
    SkipU8(reader, 3);
    Skip32(reader, 4);
    SkipU8(reader, 4);
    SkipMatrix(reader);
    if (reader.ReadByte() != 0)
      SkipMatrix(reader);
    SkipU8(reader, 1);
    SkipMatrix(reader);
    trailer();
    break;
  }
  case 2: {
    Skip32(reader, 1);
    const int64_t count = CountOf(reader.ReadInt32());
    // A stop is five floats, 20 bytes.
    if (!CountFits(reader, count, 20))
      return false;
    for (int64_t i = 0; i < count; ++i) {
      CDV_FileStudioStop stop;
      stop.m_dRed = reader.ReadFloat();
      stop.m_dGreen = reader.ReadFloat();
      stop.m_dBlue = reader.ReadFloat();
      stop.m_dOpacity = reader.ReadFloat();
      stop.m_dPosition = reader.ReadFloat();
      fill.m_vStops.push_back(stop);
    }
    // Gradients store the complement of the opacity, unlike the other fill types: a stored 0.25
    // becomes 0.75.
    fill.m_dOpacity = 1.0 - reader.ReadFloat();
    Skip32(reader, 2);
    SkipU8(reader, 3);
    Skip32(reader, 4);
    reader.ReadMatrix(fill.m_matGradient);
    SkipU8(reader, 1);
    Skip32(reader, 9);
    SkipU8(reader, 1);
    SkipMatrix(reader);
    Skip32(reader, 3);
    SkipU8(reader, 3);
    break;
  }
  case 3:
  case 5: {
    // This count makes ReadBody read the image section after the entries.
    ++m_nPatternFills;
    fill.m_strPatternName = ReadStr(reader);
    fill.m_dOpacity = reader.ReadFloat();
    Skip32(reader, 1);
    SkipU8(reader, 1);
    const uint8_t tile = reader.ReadByte();
    SkipU8(reader, 1);
    // Both types carry the tile byte, but it is kept for type 5 only; type 3 leaves the fill's
    // preset.
    if (fill.m_nType == 5)
      fill.m_bTile = tile != 0 ? 1 : 0;
    Skip32(reader, 5);
    reader.ReadMatrix(fill.m_matPattern[0]);
    SkipU8(reader, 1);
    reader.ReadMatrix(fill.m_matPattern[1]);
    SkipU8(reader, 1);
    reader.ReadMatrix(fill.m_matPattern[2]);
    trailer();
    break;
  }
  default:
    break;
  }

  // 7: the dash lengths.
  const int64_t dashBytes = reader.ReadInt32();
  if (dashBytes > 0) {
    CDV_BitReaderLittleEndian dash;
    dash.OpenRange(reader, dashBytes);
    Skip32(dash, 3);
    const int64_t count = CountOf(dash.ReadInt32());
    // A count that does not fit leaves the dash list empty; the block goes on, because the bytes
    // are passed by their length below.
    if (CountFits(dash, count, 4)) {
      for (int64_t i = 0; i < count; ++i)
        stroke.m_vDash.push_back(dash.ReadFloat());
    }
    // A pair such as 5 and 0 is dropped as a whole, which leaves the stroke without a dash list.
    if (stroke.m_vDash.size() == 2 && (stroke.m_vDash[0] == 0.0 || stroke.m_vDash[1] == 0.0))
      stroke.m_vDash.clear();
    SkipBytes(reader, dashBytes);
  }

  // 8: the effect string.
  SkipU8(reader, 1);
  bool ok = true;
  ReadChunk(file, reader, [&](CDV_BitReader& in) {
    // A value of -1 ends the content at once, and a zero flag after it does the same; the string
    // is present only behind two nonzero flags.
    if (in.ReadInt32() == -1)
      return true;
    if (in.ReadByte() == 0)
      return true;
    Skip32(in, 1);
    if (in.ReadByte() != 0)
      ParseEffectString(ReadStr(in), fill);
    return true;
  }, ok);

  // 9: read past.
  ReadStr(reader);
  Skip32(reader, 15);
  SkipU8(reader, 1);
  Skip32(reader, 4 + 2);
  ReadStr(reader);
  if (reader.ReadByte() != 0)
    ReadChunk(file, reader, [&](CDV_BitReader& in) {
      ReadStr(in);
      return true;
    }, ok);
  Skip32(reader, 4);
  return true;
}

// Splits text such as "effect=rhinestone;rhinestone_gap=0.5" into pairs and copies the known keys
// to the fill. Keys that are missing leave the fill's values untouched.
bool CDV_FileStudio_Doc::ParseEffectString(const std::string& text, CDV_FileStudioFill& fill)
{
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos)
      end = text.size();
    const std::string item = text.substr(start, end - start);
    const size_t equals = item.find('=');
    // The shortest item accepted has three characters, such as "a=b"; "a=" is passed over.
    if (item.size() > 2 && equals != std::string::npos) {
      const std::string key = item.substr(0, equals);
      // The first value of a repeated key wins. The cut is made at the first equals sign, so
      // "a=b=c" gives the value "b=c".
      const bool known = std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
      if (!known)
        pairs.emplace_back(key, item.substr(equals + 1));
    }
    start = end + 1;
  }
  auto value = [&](const char* key, std::string& out) {
    for (const auto& p : pairs)
      if (p.first == key)
        return out = p.second, true;
    return false;
  };
  value("effect", fill.m_strEffect);
  // The rhinestone keys are looked up for this effect only; for another one just its name is kept.
  if (fill.m_strEffect != "rhinestone")
    return true;
  value("rhinestone_style", fill.m_strRhinestoneStyle);
  value("rhinestone_typeid", fill.m_strRhinestoneTypeId);
  std::string number;
  if (value("rhinestone_gap", number))
    fill.m_dRhinestoneGap = CStringToDouble(number.c_str());
  if (value("rhinestone_radius", number))
    fill.m_dRhinestoneRadius = CStringToDouble(number.c_str());
  return true;
}

// ---------------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------------

bool CDV_FileStudio_Doc::ReadTextStyleChunk(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader)
{
  (void)header;
  bool ok = true;
  // The style lies two chunks deep. Both levels must be consumed exactly here, so a damaged one
  // fails the text object instead of being only recorded.
  const EChunk outer = ReadChunk(file, reader, [&](CDV_BitReader& in) {
    SkipU8(in, 2);
    bool innerOk = true;
    const EChunk inner = ReadChunk(file, in, [&](CDV_BitReader& style) {
      SkipU8(style, 1);
      if (!ReadStyleChunk(file, style))
        return false;
      ReadStr(style);
      Skip32(style, 3);
      return true;
    }, innerOk);
    if (!innerOk || inner == EChunk::Mismatch)
      return false;
    Skip32(in, 13);
    SkipU8(in, 3);
    Skip32(in, 4);
    return true;
  }, ok);
  return ok && outer != EChunk::Mismatch;
}

// Opens two groups and then reads the lines, so the callbacks of each line come after both
// OnBeginGroup calls. They are made even if the line list then fails.
bool CDV_FileStudio_Doc::ReadTextBlock(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader)
{
  SkipU8(reader, 1);
  const CDV_FileStudioCallbacks& calls = file.m_Callbacks;
  if (calls.OnBeginGroup) {
    calls.OnBeginGroup("Text", 1, file.m_pUserData);
    calls.OnBeginGroup("Text2", 0, file.m_pUserData);
  }
  bool ok = true;
  const EChunk chunk = ReadChunk(file, reader, [&](CDV_BitReader& in) {
    const int64_t count = CountOf(in.ReadInt32());
    // A line takes at least one byte and the i32 length of its chunk.
    if (!CountFits(in, count, 5))
      return false;
    for (int64_t i = 0; i < count; ++i) {
      SkipU8(in, 1);
      if (!ReadTextLine(header, file, in))
        return false;
    }
    return true;
  }, ok);
  return ok && chunk != EChunk::Mismatch;
}

// Reads one line from chunks nested five deep: the style in the two innermost, the geometry and
// trailer in the second. Levels 1 to 3 must match; a failure in levels 4 and 5 leaves the line
// going, as level 3 resumes behind them.
bool CDV_FileStudio_Doc::ReadTextLine(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader)
{
  (void)header;
  if (!CountObject(file))
    return false;
  // Each line has its own layer, so a path in a line does not mark the enclosing text entry as
  // having one.
  CDV_FileStudio_Layer line;
  int64_t h = 0;
  bool ok1 = true;
  const EChunk level1 = ReadChunk(file, reader, [&](CDV_BitReader& in1) {
    SkipU8(in1, 1);
    bool ok2 = true;
    const EChunk level2 = ReadChunk(file, in1, [&](CDV_BitReader& in2) {
      SkipU8(in2, 2);
      bool ok3 = true;
      const EChunk level3 = ReadChunk(file, in2, [&](CDV_BitReader& in3) {
        SkipU8(in3, 1);
        Skip32(in3, 1);
        SkipU8(in3, 2);
        bool ok4 = true;
        ReadChunk(file, in3, [&](CDV_BitReader& in4) {
          SkipU8(in4, 1);
          bool ok5 = true;
          ReadChunk(file, in4, [&](CDV_BitReader& in5) {
            SkipU8(in5, 1);
            const bool styled = ReadStyleBlock(file, in5);
            file.CurrentFill()->m_nTextMarker = 1;
            return styled;
          }, ok5);
          ReadStr(in4), ReadStr(in4);
          SkipU8(in4, 3);
          Skip32(in4, 2);
          SkipU8(in4, 1);
          return true;
        }, ok4);
        Skip32(in3, 17);
        SkipU8(in3, 3);
        // Used once the geometry has been read: a nonzero value finishes a line without a path as
        // a shape too, instead of through a group callback.
        h = in3.ReadInt32();
        return true;
      }, ok3);
      if (!ok3 || level3 == EChunk::Mismatch)
        return false;
      if (!ReadObjectGeometry(line, file, in2))
        return false;
      std::string name;
      int64_t groupFlag = 0;
      ReadEntryTrailer(in2, name, groupFlag);
      FinishEntry(file, line.m_bHasPath != 0 || h != 0, name, groupFlag);
      return true;
    }, ok2);
    return ok2 && level2 != EChunk::Mismatch;
  }, ok1);
  return ok1 && level1 != EChunk::Mismatch;
}

// ---------------------------------------------------------------------------------------------
// Bodies and geometry
// ---------------------------------------------------------------------------------------------

bool CDV_FileStudio_Doc::ReadPointList(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader)
{
  (void)header;
  bool ok = true;
  const EChunk chunk = ReadChunk(file, reader, [&](CDV_BitReader& in) {
    const int64_t count = CountOf(in.ReadInt32());
    // The smallest record has 24 bytes: the leading i32 and the 20 bytes that the shortest length
    // covers.
    if (!CountFits(in, count, 24))
      return false;
    for (int64_t i = 0; i < count; ++i) {
      Skip32(in, 1);
      // The length counts from its own first byte to the end of the record: 4 + 8 + 1 + 1 + 2 + 4
      // = 20, and 8 more for each optional pair, so 20, 28 or 36. Another value fails the list.
      const int64_t start = in.GetPosition();
      const int64_t length = in.ReadInt32();
      Skip32(in, 2);
      if (in.ReadByte() != 0)
        Skip32(in, 2);
      if (in.ReadByte() != 0)
        Skip32(in, 2);
      SkipU8(in, 2);
      Skip32(in, 1);
      if (in.GetPosition() - start != length)
        return false;
    }
    return true;
  }, ok);
  return ok && chunk != EChunk::Mismatch;
}

// Reads the data that belongs to the object's kind. Apart from groups nothing is handed to the
// callbacks; the fields are checked and passed, and the outline comes from ReadObjectGeometry.
bool CDV_FileStudio_Doc::ReadObjectBody(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader)
{
  const int64_t kind = header.m_nKind;
  bool ok = true;
  EChunk chunk = EChunk::Absent;
  switch (kind) {
  case 1:
  case 3:
  case 4:
    chunk = ReadChunk(file, reader, [&](CDV_BitReader& in) {
      Skip32(in, 1);
      return in.ReadByte() == 0 || ReadPointList(header, file, in);
    }, ok);
    return ok && chunk != EChunk::Mismatch;
  case 2:
    chunk = ReadChunk(file, reader, [&](CDV_BitReader& in) {
      const int64_t count = CountOf(in.ReadInt32());
      // A list may consist of its flag byte alone, so one byte per element is the least.
      if (!CountFits(in, count, 1))
        return false;
      for (int64_t i = 0; i < count; ++i)
        if (in.ReadByte() != 0 && !ReadPointList(header, file, in))
          return false;
      return true;
    }, ok);
    return ok && chunk != EChunk::Mismatch;
  case 5:
  case 42: {
    // Group children lead back here through ReadEntryChunk and ReadObjectHeader, so the nesting is
    // capped to bound the call stack. The flag also makes CountObject refuse everything that
    // follows.
    if (m_nDepth >= kDV_StudioMaxDepth) {
      m_bTooComplex = true;
      return false;
    }
    const CDV_FileStudioCallbacks& calls = file.m_Callbacks;
    // Called before the children are read, so that their callbacks fall inside the group; its name
    // follows later, through the entry's trailer.
    if (calls.OnBeginGroup)
      calls.OnBeginGroup("Group", 1, file.m_pUserData);
    ++m_nDepth;
    ReadChunk(file, reader, [&](CDV_BitReader& in) {
      const int64_t count = CountOf(in.ReadInt32());
      if (!CountFits(in, count, 5))
        return false;
      for (int64_t i = 0; i < count; ++i) {
        SkipU8(in, 1);
        if (!ReadEntryChunk(file, in))
          return false;
      }
      return true;
    }, ok);
    // Taken back after a failed child as well, so the depth matches the nesting again.
    --m_nDepth;
    SkipU8(reader, 2);
    Skip32(reader, 1);
    return ok;
  }
  case 8:
  case 9:
  case 11:
  case 13:
    chunk = ReadChunk(file, reader, [&](CDV_BitReader& in) {
      ReadStr(in);
      return true;
    }, ok);
    // Kind 13 has a second string behind the chunk, where the other three have an i32.
    if (kind == 13)
      ReadStr(reader);
    else
      Skip32(reader, 1);
    return chunk != EChunk::Mismatch;
  case 33: {
    // The chunk is opened by hand, so bytes left at its end are passed without recording a
    // mismatch; the inner set is still checked by ReadChunk.
    const int64_t length = reader.ReadInt32();
    CDV_BitReaderLittleEndian in;
    if (length > 4)
      in.OpenRange(reader, length - 4);
    ReadStr(in);
    if (in.ReadByte() != 0) {
      const EChunk stones = ReadChunk(file, in, [&](CDV_BitReader& set) {
        SkipU8(set, 1);
        const int64_t count = CountOf(set.ReadInt32());
        // An element has 18 bytes: 1, three fields of 4, and 5.
        if (!CountFits(set, count, 18))
          return false;
        for (int64_t i = 0; i < count; ++i) {
          SkipU8(set, 1);
          Skip32(set, 3);
          SkipU8(set, 5);
        }
        return true;
      }, ok);
      if (!ok || stones == EChunk::Mismatch)
        ok = false;
    }
    if (length != 0)
      SkipBytes(reader, length - 4);
    Skip32(reader, 1);
    return ok;
  }
  default:
    // The body reads nothing, so an object of another kind passes only if its chunk is absent or
    // empty; content in it is a mismatch and fails the object.
    chunk = ReadChunk(file, reader, [](CDV_BitReader&) { return true; }, ok);
    Skip32(reader, 1);
    return chunk != EChunk::Mismatch;
  }
}

// Delivers the subpaths, then stroke and fill, then the transform. The path coordinates are handed
// on untransformed; the matrix follows separately, also for an entry without a path.
bool CDV_FileStudio_Doc::ReadObjectGeometry(CDV_FileStudio_Layer& header, CDV_FileStudio& file, CDV_BitReader& reader)
{
  const CDV_FileStudioCallbacks& calls = file.m_Callbacks;
  void* user = file.m_pUserData;
  double raw[9] = {};
  reader.ReadMatrix(raw);
  Skip32(reader, 6 + 1);
  SkipU8(reader, 1);
  bool ok = true;
  if (reader.ReadByte() != 0) {
    const EChunk chunk = ReadChunk(file, reader, [&](CDV_BitReader& in) {
      const int64_t subpaths = CountOf(in.ReadInt32());
      // A subpath takes at least its i32, its flag and its point count.
      if (!CountFits(in, subpaths, 9))
        return false;
      if (subpaths > 0)
        header.m_bHasPath = 1;
      for (int64_t s = 0; s < subpaths; ++s) {
        Skip32(in, 1);
        const bool closed = in.ReadByte() != 0;
        const int64_t points = CountOf(in.ReadInt32());
        // A point has at least two floats and two flag bytes.
        if (!CountFits(in, points, 10))
          return false;
        double firstX = 0, firstY = 0, firstInX = 0, firstInY = 0;
        double prevOutX = 0, prevOutY = 0;
        bool prevHasOut = false;
        for (int64_t p = 0; p < points; ++p) {
          const double x = in.ReadFloat(), y = in.ReadFloat();
          double inX = x, inY = y, outX = x, outY = y;
          const bool hasIn = in.ReadByte() != 0;
          // Handles are stored as offsets from their point: x = 10 with an offset of -3 gives a
          // control point at 7. Without a handle the control point is the point itself.
          if (hasIn) {
            inX = x + in.ReadFloat();
            inY = y + in.ReadFloat();
          }
          prevHasOut = in.ReadByte() != 0;
          if (p == 0) {
            firstX = x, firstY = y, firstInX = inX, firstInY = inY;
            if (calls.OnMoveTo)
              calls.OnMoveTo(user, x, y);
          }
          else if (hasIn) {
            if (calls.OnCurveTo)
              calls.OnCurveTo(user, prevOutX, prevOutY, inX, inY, x, y);
          }
          else if (calls.OnLineTo)
            calls.OnLineTo(user, x, y);
          if (prevHasOut) {
            outX = x + in.ReadFloat();
            outY = y + in.ReadFloat();
          }
          prevOutX = outX, prevOutY = outY;
        }
        // An outgoing handle on the last point draws a curve back to the first one, whatever the
        // closed flag says; that flag only goes to OnEndSubpath.
        if (points > 0 && prevHasOut && calls.OnCurveTo)
          calls.OnCurveTo(user, prevOutX, prevOutY, firstInX, firstInY, firstX, firstY);
        if (calls.OnEndSubpath)
          calls.OnEndSubpath(closed ? 1 : 0, user);
      }
      // One stroke and one fill call cover all subpaths together.
      if (subpaths > 0) {
        if (calls.OnStroke)
          calls.OnStroke(file.CurrentStroke(), user);
        if (calls.OnFill)
          calls.OnFill(file.CurrentFill(), user);
      }
      return true;
    }, ok);
    if (!ok || chunk == EChunk::Mismatch)
      return false;
  }
  // The third and sixth values move to the last row: 1, 0, 30, 0, 1, 40 becomes 1, 0, 0, 0, 1, 0,
  // 30, 40, 1. The last three values read are not used.
  const double matrix[9] = {raw[0], raw[1], 0.0, raw[3], raw[4], 0.0, raw[2], raw[5], 1.0};
  if (calls.OnTransform)
    calls.OnTransform(matrix, user);
  Skip32(reader, 2);
  SkipU8(reader, 2);
  SkipChunk(reader);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Embedded images
// ---------------------------------------------------------------------------------------------

void CDV_FileStudio_Doc::WriteImage(CDV_FileStudio& file, const std::string& imageName, std::string fileName,
                                    const uint8_t* data, int64_t size, bool detectType)
{
  const std::string folder = file.m_ImageFolder.GetPathString();
  // Folders are cut off before the search for a dot below; otherwise a name like "my.dir/pic"
  // would seem to have an extension.
  fileName = SanitizeStudioFileName(fileName);
  if (folder.empty() || fileName.empty() || !data || size <= 0)
    return;
  if (detectType && fileName.find('.') == std::string::npos) {
    if (CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr)) {
      // The registered type is compared as a pattern: "*.png" adds ".png". Types outside this list
      // leave the name without an extension.
      const std::string type = registration->DetectType(data, static_cast<size_t>(size));
      for (const char* known : {"jpg", "png", "tiff", "gif"})
        if (type == std::string("*.") + known)
          fileName += std::string(".") + known;
    }
  }
  const std::string target = CreateUniqueStudioFile(folder, fileName);
  if (target.empty())
    return;
  // Opened without O_CREAT, since CreateUniqueStudioFile has just made the file; if it has gone in
  // the meantime, the image is dropped.
  const int descriptor = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0)
    return;
  int64_t written = 0;
  while (written < size) {
    // One write may take only part of the data, so the loop goes on from the bytes already
    // written.
    const ssize_t step = ::write(descriptor, data + written, static_cast<size_t>(size - written));
    if (step <= 0)
      break;
    written += step;
  }
  ::close(descriptor);
  // An incomplete file is removed and not reported, so OnImage gets paths of fully written files.
  if (written != size) {
    ::unlink(target.c_str());
    return;
  }
  if (file.m_Callbacks.OnImage)
    file.m_Callbacks.OnImage(imageName.c_str(), CDV_Path(target), file.m_pUserData);
}

bool CDV_FileStudio_Doc::ReadImageSection(CDV_FileStudio& file)
{
  CDV_BitReader& reader = file.m_Reader;
  for (int i = 0; i < 8; ++i)
    SkipFlagChunk(reader);
  if (reader.ReadByte() == 1) {
    const int64_t length = reader.ReadInt32();
    // With a negative length the remaining fields of this block are not read, and the image count
    // is taken from the current position.
    if (length >= 0) {
      SkipBytes(reader, length - 4);
      Skip32(reader, 1);
      SkipU8(reader, 1);
      Skip32(reader, 1);
      if (reader.ReadByte() == 1)
        SkipBytes(reader, reader.ReadInt32() - 4);
      SkipFlagChunk(reader);
      SkipFlagChunk(reader);
      SkipU8(reader, 1);
      Skip32(reader, 1);
    }
  }
  const int64_t count = CountOf(reader.ReadInt32());
  if (!CountFits(reader, count, 1))
    return false;
  for (int64_t i = 0; i < count; ++i)
    if (reader.ReadByte() != 0)
      ReadImageRecord(file, reader);
  return true;
}

bool CDV_FileStudio_Doc::ReadImageRecord(CDV_FileStudio& file, CDV_BitReader& reader)
{
  bool ok = true;
  ReadChunk(file, reader, [&](CDV_BitReader& in) {
    const std::string name = ReadStr(in);
    Skip32(in, 2);
    SkipU8(in, 1);
    const int64_t size = in.ReadInt32();
    int64_t got = 0;
    std::unique_ptr<uint8_t[]> data(size > 0 ? in.ReadBlock(size, &got, false) : nullptr);
    // Requires the full number of bytes. A size of 0 also gets here, with null data, and
    // WriteImage ignores it.
    if (got == size)
      WriteImage(file, name, StudioImageFileName(name), data.get(), got, false);
    return true;
  }, ok);
  // A bad image does not stop the others, because ReadChunk has moved the reader to the next
  // record.
  return true;
}

// Finds the image list by searching for the marker instead of by counted fields, then passes the
// blocks in between. False means that the expected layout was not found.
bool CDV_FileStudio3_Doc::ReadImageSection(CDV_FileStudio& file)
{
  CDV_BitReader& reader = file.m_Reader;
  for (int i = 0; i < 8; ++i)
    SkipFlagChunk(reader);
  bool found = false;
  for (int attempt = 0; attempt < kMarkerTries && !found; ++attempt) {
    const int64_t at = reader.GetPosition();
    uint8_t bytes[sizeof kImageMarker] = {};
    int64_t n = 0;
    for (; n < static_cast<int64_t>(sizeof kImageMarker) && reader.GetRemaining() > 0; ++n)
      bytes[n] = reader.ReadByte();
    found = n == static_cast<int64_t>(sizeof kImageMarker) && std::memcmp(bytes, kImageMarker, sizeof bytes) == 0;
    // Each miss restarts one byte after the previous start, so a marker that overlaps a failed
    // attempt is still found. After a match the reader stands right behind the marker.
    if (!found && !reader.Seek(at + 1))
      break;
  }
  if (!found)
    return false;
  for (int i = 0; i < 4; ++i)
    SkipFlagChunk(reader);
  if (reader.ReadByte() != 1)
    return false;
  int64_t length = reader.ReadInt32();
  // So short a chunk is not the image list. It is passed, then two runs of fields that differ in
  // text length and in their last part, and the list's length is read after them.
  if (length <= 9) {
    SkipBytes(reader, length - 4);
    CDV_String chars;
    for (int round = 0; round < 2; ++round) {
      reader.ReadChars(chars, round == 0 ? 29 : 30);
      SkipU8(reader, 5);
      Skip32(reader, 2);
      ReadStr(reader);
      SkipU8(reader, 1);
      Skip32(reader, 1);
      SkipU8(reader, 2);
      Skip32(reader, 2);
      if (round == 0) {
        const int64_t chunks = CountOf(reader.ReadInt32());
        if (!CountFits(reader, chunks, 4))
          return false;
        for (int64_t i = 0; i < chunks; ++i)
          SkipChunk(reader);
      }
      else
        SkipChunk(reader);
    }
    SkipU8(reader, 1);
    length = reader.ReadInt32();
  }
  Skip32(reader, 1);
  if (length == 0)
    return true;
  CDV_BitReaderLittleEndian list;
  // The length counts itself and the i32 passed above, so 108 means 100 bytes of content.
  const int64_t content = length - 8;
  if (content > 0)
    list.OpenRange(reader, content);
  const int64_t count = CountOf(list.ReadInt32());
  Skip32(list, 1);
  // A record has at least its length and one further i32, 8 bytes.
  if (CountFits(list, count, 8))
    for (int64_t i = 0; i < count; ++i)
      ReadImageRecord(file, list);
  if (list.GetPosition() != content)
    file.SetError(kDV_StudioErrorMismatch);
  SkipBytes(reader, content);
  return true;
}

// Reads one image with its own file name; the length again counts two i32 fields.
bool CDV_FileStudio3_Doc::ReadImageRecord(CDV_FileStudio& file, CDV_BitReader& reader)
{
  const int64_t length = reader.ReadInt32();
  Skip32(reader, 1);
  const int64_t content = length - 8;
  CDV_BitReaderLittleEndian in;
  if (content > 0)
    in.OpenRange(reader, content);
  const std::string imageName = ReadStrX(in);
  Skip32(in, 2);
  const std::string fileName = ReadStrX(in);
  Skip32(in, 12);
  SkipU8(in, 1);
  const int64_t size = in.ReadInt32();
  Skip32(in, 1);
  int64_t got = 0;
  std::unique_ptr<uint8_t[]> data(size > 0 ? in.ReadBlock(size, &got, false) : nullptr);
  Skip32(in, 2);
  // Falls back to the image name when no file name is stored. Type detection is on, so a name
  // without a dot gets its extension from the data.
  if (got == size)
    WriteImage(file, imageName, fileName.empty() ? imageName : fileName, data.get(), got, true);
  // Checked after the image is written, so a record with unread bytes can still deliver its image
  // while the error is recorded. The lower bound of 0 keeps an empty record from counting as a
  // mismatch.
  if (in.GetPosition() != std::max<int64_t>(content, 0))
    file.SetError(kDV_StudioErrorMismatch);
  SkipBytes(reader, content);
  return true;
}

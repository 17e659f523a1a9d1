/*
 * Reads, draws and rewrites SVG designs, plain or gzip-packed, as library entries. ReadSvgTree
 * turns the file into a libxml2 tree that both ReadInfo and SaveInfo start from; the first takes
 * texts out of it, the second replaces the "vrim_meta" element and writes the whole tree out
 * again. Drawing does not use that tree: the SVG importer builds an object from the file, which
 * the entry owns and keeps until UnloadPreview. The texts and the preview object can therefore be
 * loaded independently of each other.
 */
#include "library/entries/CDV_VrimFileEntrySvg.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_FileReplacement.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "ui/CDV_DrawContext.h"

namespace
{
// Largest SVG read, packed or unpacked.
constexpr size_t kMaxSvgBytes = 64u * 1024u * 1024u;
constexpr double kPixelsPerInch = 96.0;
constexpr uint32_t kThumbnailDrawMode = 7;

// Entities are not expanded, and no external DTD or network is touched.
constexpr int kSafeParseOptions = XML_PARSE_NONET;

// Frees the tree together with its nodes, so an xmlNode pointer taken from a DocPtr is valid only
// while that DocPtr lives.
struct DocDeleter
{
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocDeleter>;

bool IsGzip(const std::vector<unsigned char>& bytes)
{
  // Gzip data starts with the bytes 1F 8B. The content decides, not the file's extension.
  return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

bool Gunzip(const std::vector<unsigned char>& packed, std::vector<unsigned char>& out)
{
  z_stream stream{};
  // 15 is the largest window and the added 16 makes zlib expect a gzip header and trailer, not a
  // zlib one.
  if (inflateInit2(&stream, 15 + 16) != Z_OK)
    return false;
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  out.clear();
  unsigned char buffer[16384];
  int result = Z_OK;
  while (result != Z_STREAM_END)
  {
    stream.next_out = buffer;
    stream.avail_out = sizeof(buffer);
    result = inflate(&stream, Z_NO_FLUSH);
    // Input that ends too early lands here as well: inflate can make no progress and reports
    // Z_BUF_ERROR, so the loop ends and the result is false.
    if (result != Z_OK && result != Z_STREAM_END)
      break;
    out.insert(out.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
    // Tested after each block, so a small file that unpacks to a huge one is stopped at most 16384
    // bytes past the limit.
    if (out.size() > kMaxSvgBytes)
    {
      result = Z_MEM_ERROR;
      break;
    }
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END;
}

bool Gzip(const unsigned char* bytes, size_t length, std::vector<unsigned char>& out)
{
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return false;
  // deflateBound gives the largest packed size for this length, which lets a single deflate call
  // with Z_FINISH do all the work.
  out.resize(deflateBound(&stream, length) + 32);
  stream.next_in = const_cast<Bytef*>(bytes);
  stream.avail_in = static_cast<uInt>(length);
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  // Cuts the buffer from its worst-case size to the bytes really written.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return result == Z_STREAM_END;
}

// Reads a plain or gzip-packed XML file into a tree. `packed` tells which it was.
DocPtr ReadSvgTree(const CDV_Path& path, bool* packed)
{
  size_t size = 0;
  // ReadFile gives a new[] array.
  const std::unique_ptr<unsigned char[]> raw(path.ReadFile(&size));
  if (!raw)
    return nullptr;
  std::vector<unsigned char> bytes(raw.get(), raw.get() + size);
  if (bytes.size() > kMaxSvgBytes)
    return nullptr;
  *packed = IsGzip(bytes);
  if (*packed)
  {
    // The unpacked text takes the place of the packed bytes, so the code below handles both forms
    // alike.
    std::vector<unsigned char> plain;
    if (!Gunzip(bytes, plain))
      return nullptr;
    bytes.swap(plain);
  }
  if (bytes.empty())
    return nullptr;
  // The size fits an int because both the raw and the unpacked data were held to 64 MB. With no
  // encoding passed, the parser goes by the document's own declaration or byte order mark.
  DocPtr doc(xmlReadMemory(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<int>(bytes.size()), nullptr, nullptr, kSafeParseOptions));
  if (!doc || !xmlDocGetRootElement(doc.get()))
    return nullptr;
  return doc;
}

bool IsElementNamed(const xmlNode* node, const char* name)
{
  // In a tree from libxml2 the node name carries no namespace prefix, so an element matches under
  // any prefix. The type test keeps out text and comment nodes.
  return node && node->type == XML_ELEMENT_NODE &&
         xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

xmlNode* FirstChildNamed(xmlNode* parent, const char* name)
{
  // Looks at direct children only, so a "title" inside a group of the drawing is not found.
  for (xmlNode* child = parent->children; child; child = child->next)
    if (IsElementNamed(child, name))
      return child;
  return nullptr;
}

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string AttributeText(const xmlAttr* attribute)
{
  // The last argument has entity references replaced by their text. An attribute without a value
  // can give null, which becomes an empty string.
  xmlChar* value = xmlNodeListGetString(attribute->doc, attribute->children, 1);
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}
}  // namespace

CDV_VrimFileEntrySvg::CDV_VrimFileEntrySvg() { m_nKind = kDV_EntrySvg; }

CDV_VrimFileEntrySvg::~CDV_VrimFileEntrySvg() { UnloadPreview(); }

bool CDV_VrimFileEntrySvg::SetFromFile(const CDV_Path& path, unsigned flags)
{
  CDV_VrimFileEntry::SetFromFile(path, flags);
  // The held object was imported from the former path, so it goes before anything is loaded for
  // the new one.
  UnloadPreview();
  // The file name is the fallback title and must be set before ReadInfo, which overwrites it when
  // the file holds a title. A file that cannot be parsed keeps this one.
  m_strTitle.Assign(path.GetFileName(kDV_FileNameNoExtension).c_str());
  if (flags & kDV_EntryReadTexts)
    ReadInfo();
  if (flags & kDV_EntryLoadPicture)
    ImportPreview();
  return true;
}

bool CDV_VrimFileEntrySvg::ReadInfo()
{
  bool packed = false;
  DocPtr doc = ReadSvgTree(m_Path, &packed);
  if (!doc)
    return false;
  xmlNode* root = xmlDocGetRootElement(doc.get());
  // The drawing's own title names the design unless the library's tags give it another.
  if (xmlNode* title = FirstChildNamed(root, "title"))
  {
    xmlChar* value = xmlNodeGetContent(title);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    // Trims white space at both ends: for "  Rose " first is 2 and last is 5, so 4 characters are
    // taken. A blank title finds no first character and leaves the file name's title.
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    if (first != std::string::npos)
      m_strTitle.Assign(text.substr(first, last - first + 1).c_str());
  }
  xmlNode* meta = FirstChildNamed(root, "vrim_meta");
  if (!meta)
    return true;
  // Runs after the title element was read, so a title attribute here wins over it. Attributes with
  // other names are passed over.
  for (const xmlAttr* attribute = meta->properties; attribute; attribute = attribute->next)
  {
    const char* name = reinterpret_cast<const char*>(attribute->name);
    CDV_String* target = nullptr;
    if (strcmp(name, "title") == 0)
      target = &m_strTitle;
    else if (strcmp(name, "category") == 0)
      target = &m_strCategory;
    else if (strcmp(name, "artist") == 0)
      target = &m_strArtist;
    else if (strcmp(name, "description") == 0)
      target = &m_strDescription;
    if (target)
      target->Assign(AttributeText(attribute).c_str());
  }
  if (xmlNode* keywords = FirstChildNamed(meta, "keywords"))
  {
    for (xmlNode* kw = keywords->children; kw; kw = kw->next)
    {
      if (!IsElementNamed(kw, "kw"))
        continue;
      xmlChar* value = xmlGetNoNsProp(kw, X("val"));
      if (!value)
        continue;
      auto* keyword = new CDV_String(reinterpret_cast<const char*>(value));
      xmlFree(value);
      // A keyword that AddKeyword does not accept still belongs to this loop and is freed here.
      if (!AddKeyword(keyword))
        delete keyword;
    }
  }
  return true;
}

bool CDV_VrimFileEntrySvg::SaveInfo(const CDV_Path& target)
{
  bool packed = false;
  // The source is parsed completely into memory before anything is written, so `target` may be the
  // entry's own file.
  DocPtr doc = ReadSvgTree(m_Path, &packed);
  if (!doc)
    return false;
  xmlNode* root = xmlDocGetRootElement(doc.get());
  // Every earlier copy goes, so the file holds exactly one.
  while (xmlNode* old = FirstChildNamed(root, "vrim_meta"))
  {
    xmlUnlinkNode(old);
    xmlFreeNode(old);
  }
  // The new elements take the root's namespace, so they need no declaration of their own. ReadInfo
  // finds them by name alone.
  xmlNode* meta = xmlNewChild(root, root->ns, X("vrim_meta"), nullptr);
  xmlNode* keywords = meta ? xmlNewChild(meta, root->ns, X("keywords"), nullptr) : nullptr;
  if (!keywords)
    return false;
  xmlNewProp(meta, X("title"), X(m_strTitle.GetBuffer()));
  xmlNewProp(meta, X("artist"), X(m_strArtist.GetBuffer()));
  xmlNewProp(meta, X("category"), X(m_strCategory.GetBuffer()));
  xmlNewProp(meta, X("description"), X(m_strDescription.GetBuffer()));
  for (const CDV_String* keyword : m_Keywords)
  {
    xmlNode* kw = xmlNewChild(keywords, root->ns, X("kw"), nullptr);
    if (!kw)
      return false;
    xmlNewProp(kw, X("val"), X(keyword->GetBuffer()));
  }

  xmlChar* text = nullptr;
  int length = 0;
  // The output is UTF-8 whatever encoding the source had, and the XML declaration is written to
  // match.
  xmlDocDumpMemoryEnc(doc.get(), &text, &length, "UTF-8");
  if (!text)
    return false;
  // The dump is allocated by libxml2 and must go back through xmlFree on the early returns below
  // too.
  std::unique_ptr<xmlChar, void (*)(void*)> owned(text, [](void* p) { xmlFree(p); });
  // A packed source stays packed under any target name, and a plain one is packed when the
  // target's extension is svgz.
  const bool compress =
      packed || AsciiEqualNoCase(target.GetExtension(0), std::string_view("svgz"));
  std::vector<unsigned char> gz;
  const unsigned char* bytes = text;
  size_t size = static_cast<size_t>(length);
  if (compress)
  {
    if (!Gzip(text, size, gz))
      return false;
    bytes = gz.data();
    size = gz.size();
  }
  CDV_FileReplacement file;
  if (!file.Begin(target.GetPathString()))
    return false;
  if (!file.Write(bytes, size))
    return false;
  return file.Commit(true);
}

bool CDV_VrimFileEntrySvg::ImportPreview()
{
  CDV_VrimObjectImporterSvg importer;
  // The old object is deleted only after the import worked, so a failed import keeps the earlier
  // preview.
  CDV_VrimObject* object = importer.ImportChecked(m_Path, -1, 0);
  if (!object)
    return false;
  delete m_pPreviewObject;
  m_pPreviewObject = object;
  return true;
}

bool CDV_VrimFileEntrySvg::IsPreviewLoaded() { return m_pPreviewObject != nullptr; }

bool CDV_VrimFileEntrySvg::LoadPreview()
{
  if (m_pPreviewObject)
    return true;
  ImportPreview();
  return m_pPreviewObject != nullptr;
}

bool CDV_VrimFileEntrySvg::UnloadPreview()
{
  delete m_pPreviewObject;
  m_pPreviewObject = nullptr;
  return true;
}

void* CDV_VrimFileEntrySvg::GetPreviewObject(bool load)
{
  // The caller gets a borrowed pointer: the entry still owns the object, and UnloadPreview or a
  // new import ends its life. It is null when nothing could be loaded.
  if (load)
    LoadPreview();
  return m_pPreviewObject;
}

double CDV_VrimFileEntrySvg::FitScale(double boxWidth, double boxHeight, double width,
                                      double height)
{
  if (width == 0)
    width = 1;
  if (height == 0)
    height = 1;
  // The tighter side decides. An object of 2 x 1 inches in a box of 96 x 96 pixels gives min(96 /
  // 192, 96 / 96) = 0.5.
  return std::min(boxWidth / (kPixelsPerInch * width), boxHeight / (kPixelsPerInch * height));
}

bool CDV_VrimFileEntrySvg::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned)
{
  // Imports on the first draw when nothing is loaded yet. A design that cannot be imported draws
  // nothing but still returns true.
  if (!m_pPreviewObject)
    ImportPreview();
  if (!m_pPreviewObject)
    return true;
  const double boxWidth = static_cast<double>(rect.right - rect.left);
  const double boxHeight = static_cast<double>(rect.bottom - rect.top);
  double w = 0, h = 0, x = 0, y = 0;
  m_pPreviewObject->GetSize(&w, &h);
  // The centring below uses the same sizes as FitScale, which also takes a zero size as 1.
  if (w == 0)
    w = 1;
  if (h == 0)
    h = 1;
  m_pPreviewObject->GetPosition(&x, &y);
  const double s = FitScale(boxWidth, boxHeight, w, h);
  const double R = kPixelsPerInch;
  context.Save();
  context.Scale(s, s);
  // The shift counts in units before scaling, hence the division by s. For a box of 192 x 96 and
  // an object of 1 x 1 inch at x = 2, s is 1 and the shift is -(192 - 48) = -144, which brings the
  // left edge from 192 to 48, with 48 pixels free on both sides.
  context.Translate(-(x * R - (boxWidth - s * R * w) / (2 * s)),
                    -(y * R - (boxHeight - s * R * h) / (2 * s)));
  const CDV_Color red(1.0, 0.0, 0.0);
  const CDV_Color grey(85.0 / 255.0, 85.0 / 255.0, 85.0 / 255.0);
  m_pPreviewObject->Draw(&context, kThumbnailDrawMode, &red, &grey);
  context.Restore();
  return true;
}

bool CDV_VrimFileEntrySvg::DrawPreview(CDV_DrawContext& context, const DV_RECT& rect)
{
  return DrawThumbnail(context, rect, 0);
}

CDV_Icon* CDV_VrimFileEntrySvg::CreateIcon(int64_t) { return nullptr; }

/*
 * Serves clipboard reads and writes from one of two places: an item kept in this object for this
 * process alone, or Qt's system clipboard. Reads first drop the kept item if the system clipboard
 * has gained content; while it remains, it alone answers them. Writing or clearing replaces
 * whichever was there. The mutex guards only the kept item and its flag, while the Qt calls rely
 * on the thread check in SystemClipboard, whose null makes each reading or writing operation
 * answer false.
 */
#include "ui/native/CDVNS_Clipboard.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QMimeData>
#include <QtCore/QThread>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <algorithm>

namespace {

// Null without a GUI application object (a plain QCoreApplication fails the cast) or on a thread
// other than the application's.
QClipboard* SystemClipboard()
{
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr || QThread::currentThread() != app->thread())
    return nullptr;
  return QGuiApplication::clipboard();
}

bool IsPlainTextFormat(const std::string& format)
{
  // rfind with position 0 is a prefix test: "text/plain;charset=utf-8" matches, "text/plainer"
  // does not.
  return format == "text/plain" || format.rfind("text/plain;", 0) == 0;
}

// The program's own types travel under "application/x-..." formats.
bool IsOwnTypeFormat(const std::string& format)
{
  return format.rfind("application/x-", 0) == 0;
}

// Images are read from PNG first, then from TIFF; other image forms only as Qt's image.
const QString kPngFormat = QStringLiteral("image/png");
const QString kTiffFormat = QStringLiteral("image/tiff");

QByteArray EncodePng(const QImage& image)
{
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    return {};
  return png;
}

std::vector<uint8_t> ToBytes(const QByteArray& data)
{
  return std::vector<uint8_t>(data.begin(), data.end());
}

// The system clipboard has content of any form.
bool HasSystemContent(const QMimeData* mime)
{
  return mime != nullptr && !mime->formats().isEmpty();
}

}  // namespace

CDVNS_QtClipboard::CDVNS_QtClipboard() = default;

CDVNS_QtClipboard::~CDVNS_QtClipboard() = default;

// Reports the flag as it stands. It can still be true after another copy, until the next
// GetFormats or GetData notices the replacement.
bool CDVNS_QtClipboard::HoldsProcessOnlyItem() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bHoldsProcessItem;
}

// PutItem leaves the system clipboard empty when it keeps an item, so any format found there now
// means a later copy. Takes the mutex itself, and std::mutex is not recursive, so call it before
// locking.
void CDVNS_QtClipboard::ForgetProcessItemIfReplaced()
{
  QClipboard* clipboard = SystemClipboard();
  if (clipboard == nullptr)
    return;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_bHoldsProcessItem && HasSystemContent(clipboard->mimeData()))
  {
    m_bHoldsProcessItem = false;
    m_processItem.clear();
  }
}

bool CDVNS_QtClipboard::OwnsSystemClipboard() const
{
  if (m_fnOwnsClipboard)
    return m_fnOwnsClipboard();
  QClipboard* clipboard = SystemClipboard();
  return clipboard != nullptr && clipboard->ownsClipboard();
}

bool CDVNS_QtClipboard::GetFormats(std::vector<std::string>& formats)
{
  QClipboard* clipboard = SystemClipboard();
  if (clipboard == nullptr)
    return false;
  formats.clear();
  ForgetProcessItemIfReplaced();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bHoldsProcessItem)
    {
      for (const CDV_ClipboardData& data : m_processItem)
        formats.push_back(data.format);
      return true;
    }
  }
  const QMimeData* mime = clipboard->mimeData();
  if (mime == nullptr)
    return true;
  const bool owned = OwnsSystemClipboard();
  bool imageListed = false;
  for (const QString& name : mime->formats())
  {
    std::string format = name.toStdString();
    if (format == "text/plain")
    {
      format = kDV_ClipboardFormatText;
    }
    else if (format.rfind("image/", 0) == 0)
    {
      // All image forms collapse into one PNG entry: "image/png" followed by "image/tiff" lists
      // PNG once. A form that is neither is listed only if Qt can supply an image.
      if (imageListed || (name != kPngFormat && name != kTiffFormat && !mime->hasImage()))
        continue;
      format = kDV_ClipboardFormatPng;
      imageListed = true;
    }
    else if (IsOwnTypeFormat(format) && !owned)
    {
      // Another program (or another instance) may offer our own type: it is only ours while
      // this process holds the clipboard.
      continue;
    }
    if (std::find(formats.begin(), formats.end(), format) == formats.end())
      formats.push_back(format);
  }
  // Catches an image Qt can supply although no listed format name began with "image/".
  if (!imageListed && mime->hasImage())
    formats.push_back(kDV_ClipboardFormatPng);
  return true;
}

bool CDVNS_QtClipboard::GetData(const std::string& format, std::vector<uint8_t>& bytes)
{
  QClipboard* clipboard = SystemClipboard();
  if (clipboard == nullptr)
    return false;
  ForgetProcessItemIfReplaced();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bHoldsProcessItem)
    {
      for (const CDV_ClipboardData& data : m_processItem)
      {
        if (data.format == format)
        {
          bytes = data.bytes;
          return true;
        }
      }
      // A kept item hides the system clipboard, so a format it lacks is a failure and not a reason
      // to look further.
      return false;
    }
  }
  const QMimeData* mime = clipboard->mimeData();
  if (mime == nullptr)
    return false;
  if (IsPlainTextFormat(format))
  {
    if (!mime->hasText())
      return false;
    bytes = ToBytes(mime->text().toUtf8());
    return true;
  }
  if (format == kDV_ClipboardFormatPng)
  {
    if (mime->hasFormat(kPngFormat))
    {
      bytes = ToBytes(mime->data(kPngFormat));
      return !bytes.empty();
    }
    if (mime->hasFormat(kTiffFormat))
    {
      // TIFF is converted because callers asking for an image expect PNG bytes. Data that fails to
      // decode gives empty bytes and false.
      QImage tiff = QImage::fromData(mime->data(kTiffFormat), "TIFF");
      QByteArray png = tiff.isNull() ? QByteArray() : EncodePng(tiff);
      bytes = ToBytes(png);
      return !png.isEmpty();
    }
    if (!mime->hasImage())
      return false;
    QByteArray png = EncodePng(qvariant_cast<QImage>(mime->imageData()));
    bytes = ToBytes(png);
    return !png.isEmpty();
  }
  // The same ownership rule as in GetFormats, repeated because a caller may ask for a format
  // without listing first.
  if (IsOwnTypeFormat(format) && !OwnsSystemClipboard())
    return false;
  QString name = QString::fromStdString(format);
  if (!mime->hasFormat(name))
    return false;
  bytes = ToBytes(mime->data(name));
  return true;
}

bool CDVNS_QtClipboard::PutItem(const std::vector<CDV_ClipboardData>& representations,
                                bool processOnly)
{
  QClipboard* clipboard = SystemClipboard();
  if (clipboard == nullptr)
    return false;
  if (processOnly)
  {
    // Cleared before the item is stored, since leftover content would make the next read discard
    // the item. It also runs outside the lock, as Qt may signal the change to code that calls back
    // here.
    clipboard->clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_processItem = representations;
    m_bHoldsProcessItem = true;
    return true;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Must be dropped explicitly: with no representations the system clipboard stays without
    // formats, and a read would not see the old item as replaced.
    m_processItem.clear();
    m_bHoldsProcessItem = false;
  }
  auto* mime = new QMimeData;
  for (const CDV_ClipboardData& data : representations)
  {
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes.data()),
                     static_cast<qsizetype>(data.bytes.size()));
    if (IsPlainTextFormat(data.format))
    {
      mime->setText(QString::fromUtf8(bytes));
    }
    else if (data.format == kDV_ClipboardFormatPng)
    {
      QImage image = QImage::fromData(bytes, "PNG");
      if (!image.isNull())
        mime->setImageData(image);
      // The original bytes are offered beside the decoded image, so GetData returns them
      // unchanged, even when they did not decode.
      mime->setData(QStringLiteral("image/png"), bytes);
    }
    else
    {
      mime->setData(QString::fromStdString(data.format), bytes);
    }
  }
  clipboard->setMimeData(mime);  // the clipboard takes the object over
  return true;
}

bool CDVNS_QtClipboard::Clear()
{
  QClipboard* clipboard = SystemClipboard();
  if (clipboard == nullptr)
    return false;
  clipboard->clear();
  std::lock_guard<std::mutex> lock(m_mutex);
  m_processItem.clear();
  m_bHoldsProcessItem = false;
  return true;
}

CDVNS_QtClipboard& GetQtClipboard()
{
  static auto* clipboard = new CDVNS_QtClipboard;  // kept for the process's life
  return *clipboard;
}

// The interface spells "color" one way, as its menus and cut settings do: no text of the
// program's own string table or of a window layout says "colour" (the names of materials the
// cutter catalogues carry, such as "Vinyl - Coloured Heat Transfer", are theirs and not texts of
// these files).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamReader>

#include <string>
#include <vector>

#include "foundation/CDV_Resources.h"

namespace {

// The places of the file's texts that spell it the other way: "file: text".
std::vector<std::string> OtherSpellings(const QString& file, const std::vector<QString>& texts)
{
  std::vector<std::string> found;
  for (const QString& text : texts)
    if (text.contains(QStringLiteral("colour"), Qt::CaseInsensitive))
      found.push_back(QFileInfo(file).fileName().toStdString() + ": " + text.toStdString());
  return found;
}

// The quoted texts of a strings table ("id" = "text";), its comments left out.
std::vector<QString> TableTexts(const QString& path)
{
  QFile file(path);
  std::vector<QString> texts;
  if (!file.open(QIODevice::ReadOnly))
    return texts;
  for (const QByteArray& line : file.readAll().split('\n'))
  {
    const int equals = line.indexOf("\" = \"");
    if (line.startsWith('"') && equals > 0)
      texts.push_back(QString::fromUtf8(line.mid(equals + 5)));
  }
  return texts;
}

// The <string> values of a layout.
std::vector<QString> LayoutTexts(const QString& path)
{
  QFile file(path);
  std::vector<QString> texts;
  if (!file.open(QIODevice::ReadOnly))
    return texts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("string"))
      texts.push_back(xml.readElementText());
  return texts;
}

TEST(InterfaceSpelling, NoTextOfTheProgramSaysColour)
{
  const QString folder = QString::fromStdString(GetResourceFolderPath());
  ASSERT_FALSE(folder.isEmpty());
  const QString table = folder + QStringLiteral("/Base.lproj/Localizable.strings");
  const std::vector<QString> tableTexts = TableTexts(table);
  ASSERT_GT(tableTexts.size(), 500u) << table.toStdString();
  std::vector<std::string> found = OtherSpellings(table, tableTexts);
  const QDir layouts(folder + QStringLiteral("/ui"));
  const QStringList names = layouts.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name);
  ASSERT_GT(names.size(), 100);
  for (const QString& name : names)
  {
    const std::vector<std::string> more = OtherSpellings(name, LayoutTexts(layouts.filePath(name)));
    found.insert(found.end(), more.begin(), more.end());
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace

// What sends command codes in the program: the item codes of the menu files, the codes of the menu
// files other than the main menu, the tags of the buttons of the window layouts, and the item
// codes of a loaded menu. The reachability tests of the commands and of the windows share them.
#pragma once

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QMenu>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "ui/native/CDVNS_Native.h"

namespace uitest {

// The item codes of the menu file, in file order (sub-menus themselves left out).
inline std::vector<std::string> ItemCodesOfMenuFile(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QString text = QString::fromUtf8(file.readAll());
  std::vector<std::string> codes;
  QRegularExpression item(QStringLiteral("<item code=\"(....)\""));
  for (auto it = item.globalMatch(text); it.hasNext();)
    codes.push_back(it.next().captured(1).toStdString());
  return codes;
}

// The command codes that the program's menu resources other than the main menu send: the mat's
// context menus and the pop-up menus of the panels and buttons.
inline std::set<int64_t> CodesOfOtherMenuFiles()
{
  std::set<int64_t> codes;
  const std::filesystem::path folder = std::filesystem::path(GetResourceFolderPath()) / "menus";
  for (const auto& entry : std::filesystem::directory_iterator(folder))
  {
    if (entry.path().extension() != ".menu" || entry.path().stem() == "MainMenu")
      continue;
    for (const std::string& code : ItemCodesOfMenuFile(QString::fromStdString(entry.path().string())))
      codes.insert(TagOf(code));
  }
  return codes;
}

// The tags of the buttons (push, tool, check and menu buttons) of every window layout: a
// button's press sends its tag.
inline std::set<int64_t> TagsOfLayoutButtons()
{
  std::set<int64_t> tags;
  const std::filesystem::path folder = std::filesystem::path(GetResourceFolderPath()) / "ui";
  for (const auto& entry : std::filesystem::directory_iterator(folder))
  {
    if (entry.path().extension() != ".ui")
      continue;
    QFile file(QString::fromStdString(entry.path().string()));
    if (!file.open(QIODevice::ReadOnly))
      continue;
    QXmlStreamReader xml(&file);
    std::vector<QString> classes;  // the widgets open around the reader
    bool inTag = false;
    while (!xml.atEnd())
    {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == QLatin1String("widget"))
        classes.push_back(xml.attributes().value(QLatin1String("class")).toString());
      else if (xml.isEndElement() && xml.name() == QLatin1String("widget") && !classes.empty())
        classes.pop_back();
      else if (xml.isStartElement() && xml.name() == QLatin1String("property"))
        inTag = xml.attributes().value(QLatin1String("name")) == QLatin1String("tag");
      else if (xml.isStartElement() && xml.name() == QLatin1String("number") && inTag && !classes.empty())
      {
        const QString& kind = classes.back();
        if (kind.contains(QLatin1String("Button")) || kind == QLatin1String("QCheckBox"))
          tags.insert(static_cast<int64_t>(static_cast<uint32_t>(xml.readElementText().toLongLong())));
      }
      else if (xml.isEndElement() && xml.name() == QLatin1String("property"))
        inTag = false;
    }
  }
  return tags;
}

// Every item code of the menu and its sub-menus, at any depth.
inline void CollectItemCodes(QMenu* menu, std::set<int64_t>& codes)
{
  if (menu == nullptr)
    return;
  for (QAction* action : menu->actions())
    if (action->menu() != nullptr)
      CollectItemCodes(action->menu(), codes);
    else if (!action->isSeparator())
      codes.insert(ObjectTag(action));
}

}  // namespace uitest

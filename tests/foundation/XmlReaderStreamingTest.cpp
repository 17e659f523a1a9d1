#include "foundation/CDV_XmlReader.h"

#include "foundation/CDV_String.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace xml_reader_streaming_test {

namespace
{

std::string NameOf(const CDV_XmlNode& node)
{
  std::string name;
  node.GetName(name);
  return name;
}

// A seeded document of nested elements with attributes, text and comments; `items` top-level
// elements, some of them with long attribute values so that values straddle the reader's blocks.
std::string SeededDocument(int items, uint32_t seed)
{
  std::mt19937 random(seed);
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by the test -->\n<root kind=\"test\">\n";
  for (int i = 0; i < items; ++i)
  {
    text += "  <item i=\"" + std::to_string(i) + "\" v=\"" + std::to_string(random() % 100000) + "\"";
    if (i % 97 == 5)
      text += " long=\"" + std::string(70000 + random() % 5000, static_cast<char>('a' + i % 26)) + "\"";
    text += ">\n";
    const int parts = static_cast<int>(random() % 4);
    for (int k = 0; k < parts; ++k)
      text += "    <part n=\"" + std::to_string(k) + "\" x=\"&amp;" + std::to_string(random() % 10) + "\">t" +
              std::to_string(random() % 1000) + "&lt;</part>\n";
    if (i % 13 == 0)
      text += "    text<![CDATA[raw <text>]]>\n";
    text += "  </item>\n";
  }
  text += "  <tail/>\n</root>\n";
  return text;
}

// Everything a reader sees of an element: its name, its attributes in order and, for an element
// without children, its text; children depth first.
void Describe(const CDV_XmlNode& node, std::string& out)
{
  out += '<' + NameOf(node);
  CDV_XmlAttributeList attributes;
  node.GetAttributes(attributes);
  for (int i = 0; i < attributes.GetCount(); ++i)
  {
    std::string name;
    CDV_XmlNode value;
    attributes.GetItem(i, name, value);
    out += ' ' + name + '=' + value.GetStdStringValue();
  }
  CDV_XmlNodeList children;
  node.GetChildren(children);
  CDV_XmlNode child;
  int count = 0;
  for (; children.GetItem(count, child); ++count)
    Describe(child, out);
  if (count == 0)
    out += '|' + node.GetStdStringValue();
  out += '>';
}

std::string DescribeFile(const std::string& path, bool streamed)
{
  CDV_XmlReader reader;
  const bool opened = streamed ? reader.OpenFileStreaming(path.c_str()) : reader.OpenFile(path.c_str());
  if (!opened)
    return "(not opened)";
  CDV_XmlNode root;
  if (!reader.GetRootElement(root))
    return "(no root)";
  std::string out;
  Describe(root, out);
  return out;
}

}  // namespace

TEST(XmlReaderStreaming, GivesTheSameTreeAsTheWholeFileParse)
{
  vrimtest::TempDir dir;
  struct Row
  {
    const char* name;
    std::string text;
  };
  const Row rows[] = {
    {"seeded", SeededDocument(3000, 1234u)},
    {"small", "<a x=\"1\"><b>text</b><c/></a>"},
    // An internal subset: its entity is kept as a reference, not substituted, in both parses.
    {"doctype", "<!DOCTYPE a [<!ENTITY e \"expanded\">]>\n<a v=\"1\"><b>&e;</b></a>"},
    {"bom", "\xEF\xBB\xBF<?xml version=\"1.0\"?><a><b y=\"2\"/></a>"},
  };
  for (const Row& row : rows)
  {
    const std::string path = dir.File(std::string(row.name) + ".xml");
    vrimtest::WriteBytes(path, row.text);
    const std::string whole = DescribeFile(path, false);
    EXPECT_NE(whole, "(not opened)") << row.name;
    EXPECT_EQ(DescribeFile(path, true), whole) << row.name;
  }
  // The seeded document's first item as read.
  const std::string path = dir.File("seeded.xml");
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFileStreaming(path.c_str()));
  CDV_XmlNode root;
  ASSERT_TRUE(reader.GetRootElement(root));
  CDV_XmlNodeList items;
  root.GetChildren(items);
  EXPECT_EQ(items.GetCount(), 3001);
  EXPECT_FALSE(reader.HasStreamFailed());
}

TEST(XmlReaderStreaming, RefusesWhatTheWholeFileParseRefuses)
{
  vrimtest::TempDir dir;
  const std::string good = SeededDocument(800, 99u);
  const std::string cases[] = {
    good.substr(0, good.size() * 3 / 4),   // cut off far beyond the first block
    good + "<second/>",                    // a second root
    "not xml at all",
    "",
    "<a><b></a>",
  };
  for (const std::string& bytes : cases)
  {
    const std::string path = dir.File("bad.xml");
    vrimtest::WriteBytes(path, bytes);
    CDV_XmlReader whole;
    EXPECT_FALSE(whole.OpenFile(path.c_str())) << bytes.size();
    CDV_XmlReader streamed;
    EXPECT_FALSE(streamed.OpenFileStreaming(path.c_str())) << bytes.size();
    CDV_XmlNode root;
    EXPECT_FALSE(streamed.GetRootElement(root));
  }
  CDV_XmlReader reader;
  EXPECT_FALSE(reader.OpenFileStreaming(dir.File("missing.xml").c_str()));
  EXPECT_FALSE(reader.OpenFileStreaming(dir.Str().c_str()));   // a folder
  // A (sparse) file above the size limit is refused before anything is read.
  const std::string huge = dir.File("huge.xml");
  const int fd = ::open(huge.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kDV_XmlReaderMaxFileSize) + 1), 0);
  ::close(fd);
  EXPECT_FALSE(reader.OpenFileStreaming(huge.c_str()));
}

TEST(XmlReaderStreaming, ReadsTheFileOnlyAsFarAsTheListsAsk)
{
  // A file cut short after it was opened: the children before the cut are there, the list then
  // ends early and the reader reports the fault.
  vrimtest::TempDir dir;
  const std::string path = dir.File("doc.xml");
  vrimtest::WriteBytes(path, SeededDocument(4000, 7u));
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFileStreaming(path.c_str()));
  ASSERT_EQ(::truncate(path.c_str(), 100), 0);
  CDV_XmlNode root;
  ASSERT_TRUE(reader.GetRootElement(root));
  CDV_XmlNodeList items;
  root.GetChildren(items);
  CDV_XmlNode item;
  int seen = 0;
  while (items.GetItem(seen, item))
    ++seen;
  EXPECT_GT(seen, 0);
  EXPECT_LT(seen, 4000);
  EXPECT_EQ(items.GetCount(), seen);
  EXPECT_TRUE(reader.HasStreamFailed());
}

TEST(XmlReaderStreaming, WithoutTheCheckADamagedFileEndsTheTreeAndFails)
{
  vrimtest::TempDir dir;
  const std::string good = SeededDocument(3000, 11u);
  const std::string path = dir.File("cut.xml");
  vrimtest::WriteBytes(path, good.substr(0, good.size() / 2));
  CDV_XmlReader checked;
  EXPECT_FALSE(checked.OpenFileStreaming(path.c_str()));
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFileStreaming(path.c_str(), false));
  CDV_XmlNode root;
  ASSERT_TRUE(reader.GetRootElement(root));
  CDV_XmlNodeList items;
  root.GetChildren(items);
  const int count = items.GetCount();
  EXPECT_GT(count, 100);
  EXPECT_LT(count, 3001);
  EXPECT_TRUE(reader.HasStreamFailed());
  EXPECT_FALSE(reader.FinishStream());
  // The whole file without the check: nothing fails.
  vrimtest::WriteBytes(path, good);
  ASSERT_TRUE(reader.OpenFileStreaming(path.c_str(), false));
  EXPECT_TRUE(reader.FinishStream());
  EXPECT_FALSE(reader.HasStreamFailed());
  ASSERT_TRUE(reader.GetRootElement(root));
  root.GetChildren(items);
  EXPECT_EQ(items.GetCount(), 3001);
}

TEST(XmlReaderStreaming, FreeingReadElementsKeepsTheWalkGoing)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("doc.xml");
  vrimtest::WriteBytes(path, SeededDocument(2500, 3u));
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFileStreaming(path.c_str()));
  CDV_XmlNode root;
  ASSERT_TRUE(reader.GetRootElement(root));
  // The root is still being read: freeing it is refused, the handle is only emptied.
  CDV_XmlNode open = root;
  open.FreeElement();
  EXPECT_TRUE(open.IsEmpty());
  CDV_XmlNodeList items;
  root.GetChildren(items);
  CDV_XmlNode item, done;
  std::string names;
  int64_t sum = 0;
  int count = 0;
  for (; items.GetItem(count, item); ++count)
  {
    done.FreeElement();
    CDV_XmlAttributeList attributes;
    item.GetAttributes(attributes);
    CDV_XmlNode i;
    attributes.GetAttribute("i", i);
    sum += i.GetIntValue(-1);
    done = item;
  }
  done.FreeElement();
  EXPECT_EQ(count, 2501);
  EXPECT_EQ(sum, 2499 * 2500 / 2 - 1);   // items 0..2499, the tail element reads -1
  // A streamed tree keeps no white space between elements: nothing is left of the root.
  EXPECT_EQ(root.GetStdStringValue(), "");
  EXPECT_FALSE(reader.HasStreamFailed());
}

TEST(XmlReaderStreaming, FreedElementsTakeTheirLeadingBlanksInWholeFileParsesToo)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("doc.xml");
  vrimtest::WriteBytes(path, "<a>\n  <b/>x\n  <c/>\n</a>");
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFile(path.c_str()));
  CDV_XmlNode root, b;
  ASSERT_TRUE(reader.GetRootElement(root));
  CDV_XmlNodeList children;
  root.GetChildren(children);
  ASSERT_TRUE(children.GetItem(0, b));
  b.FreeElement();
  EXPECT_EQ(root.GetStdStringValue(), "x\n  \n");
}

}  // namespace xml_reader_streaming_test

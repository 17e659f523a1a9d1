#include "foundation/CDV_XmlReader.h"

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace xml_reader_test {

namespace
{

// A reader over a file written from `text` in its own temporary folder.
class ParsedText
{
public:
  explicit ParsedText(const std::string& text)
  {
    m_path = m_dir.File("doc.xml");
    vrimtest::WriteBytes(m_path, text);
    m_ok = m_reader.OpenFile(m_path.c_str());
    if (m_ok)
      m_reader.GetRootElement(m_root);
  }
  bool Ok() const { return m_ok; }
  const CDV_XmlNode& Root() const { return m_root; }
  CDV_XmlReader& Reader() { return m_reader; }
  const vrimtest::TempDir& Dir() const { return m_dir; }

  // The attribute of the root element as a value handle (cleared when missing).
  CDV_XmlNode Attribute(const char* name) const
  {
    CDV_XmlAttributeList list;
    CDV_XmlNode node;
    m_root.GetAttributes(list);
    list.GetAttribute(name, node);
    return node;
  }

private:
  vrimtest::TempDir m_dir;
  std::string m_path;
  CDV_XmlReader m_reader;
  CDV_XmlNode m_root;
  bool m_ok = false;
};

std::string NameOf(const CDV_XmlNode& node)
{
  CDV_String name;
  return node.GetName(name) ? name.GetBuffer() : "(none)";
}

// Asks the list for each name in turn and checks the answer (null: no such attribute); answers
// the value handles.
std::vector<CDV_XmlNode> AskInTurn(const CDV_XmlAttributeList& list,
                                   std::initializer_list<std::pair<const char*, const char*>> asks)
{
  std::vector<CDV_XmlNode> kept;
  for (const auto& [name, text] : asks)
  {
    CDV_XmlNode node;
    EXPECT_EQ(list.GetAttribute(name, node), text != nullptr) << name;
    EXPECT_EQ(node.GetStdStringValue(), text ? text : "") << name;
    EXPECT_EQ(node.IsEmpty(), text == nullptr) << name;
    kept.push_back(node);
  }
  return kept;
}

}  // namespace

TEST(XmlReader, IntegerValues)
{
  ParsedText doc(R"(<r hex="0x1F" oct="017" neg="-5" unit="12px" word="abc" empty="" space=" 42"/>)");
  ASSERT_TRUE(doc.Ok());
  struct Case
  {
    const char* name;
    int64_t expected;
  };
  const Case cases[] = {
    {"hex", 31}, {"oct", 15}, {"neg", -5}, {"unit", 12}, {"word", 99}, {"empty", 99}, {"space", 42},
    {"absent", 99},
  };
  for (const auto& c : cases)
    EXPECT_EQ(doc.Attribute(c.name).GetIntValue(99), c.expected) << c.name;

  EXPECT_EQ(doc.Attribute("hex").GetUIntValue(7), 31u);
  EXPECT_EQ(doc.Attribute("word").GetUIntValue(7), 7u);
  EXPECT_EQ(doc.Attribute("absent").GetUIntValue(7), 7u);
}

TEST(XmlReader, UnsignedDoubleAndBoolValues)
{
  ParsedText doc(R"(<r u="0x10" d="1e-3" half="0.5" bad="x1" t1="TRUE" t2="True" one="1" f="false"/>)");
  ASSERT_TRUE(doc.Ok());
  EXPECT_EQ(doc.Attribute("u").GetUIntValue(0), 16u);
  EXPECT_DOUBLE_EQ(doc.Attribute("d").GetDoubleValue(5), 0.001);
  EXPECT_EQ(doc.Attribute("half").GetRealValue(5), 0.5);
  EXPECT_EQ(doc.Attribute("bad").GetDoubleValue(5), 5.0);
  EXPECT_EQ(doc.Attribute("absent").GetDoubleValue(5), 5.0);

  EXPECT_TRUE(doc.Attribute("t1").GetBoolValue());
  EXPECT_TRUE(doc.Attribute("t2").GetBoolValue());
  EXPECT_FALSE(doc.Attribute("one").GetBoolValue(true));
  EXPECT_FALSE(doc.Attribute("f").GetBoolValue(true));
  EXPECT_TRUE(doc.Attribute("absent").GetBoolValue(true));
  EXPECT_FALSE(doc.Attribute("absent").GetBoolValue());
}

TEST(XmlReader, TextValues)
{
  ParsedText doc("<r name=\"a &amp; b &#xe9;\"><t>line\n two</t></r>");
  ASSERT_TRUE(doc.Ok());
  CDV_String text;
  EXPECT_TRUE(doc.Attribute("name").GetValue(text));
  EXPECT_STREQ(text.GetBuffer(), "a & b \xC3\xA9");
  EXPECT_EQ(doc.Attribute("name").GetStdStringValue(), "a & b \xC3\xA9");

  EXPECT_FALSE(doc.Attribute("absent").GetValue(text, "fallback"));
  EXPECT_STREQ(text.GetBuffer(), "fallback");
  EXPECT_EQ(doc.Attribute("absent").GetStdStringValue(), "");

  CDV_XmlNodeList children;
  CDV_XmlNode t;
  ASSERT_TRUE(doc.Root().GetChildren(children));
  ASSERT_TRUE(children.GetItem(0, t));
  EXPECT_TRUE(t.GetValue(text));   // an element's text content
  EXPECT_STREQ(text.GetBuffer(), "line\n two");
}

TEST(XmlReader, BinaryValues)
{
  ParsedText doc("<r><bin>SGVs\n bG8=</bin><bad>!!!</bad></r>");
  ASSERT_TRUE(doc.Ok());
  CDV_XmlNodeList children;
  CDV_XmlNode bin, bad;
  ASSERT_TRUE(doc.Root().GetChildren(children));
  ASSERT_TRUE(children.GetItem(0, bin));
  ASSERT_TRUE(children.GetItem(1, bad));

  size_t length = 99;
  std::unique_ptr<uint8_t[]> bytes(bin.GetBinaryValue(&length));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(length, 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), 5), "Hello");
  EXPECT_EQ(bytes[5], 0);

  length = 99;
  EXPECT_EQ(bad.GetBinaryValue(&length), nullptr);
  EXPECT_EQ(length, 0u);
  length = 99;
  EXPECT_EQ(doc.Attribute("absent").GetBinaryValue(&length), nullptr);
  EXPECT_EQ(length, 0u);
}

TEST(XmlReader, ChildrenCountElementsOnly)
{
  ParsedText doc("<r>text<!-- note --><a/>more<b><c/></b><?pi x?><![CDATA[z]]><d/></r>");
  ASSERT_TRUE(doc.Ok());
  EXPECT_EQ(NameOf(doc.Root()), "r");

  CDV_XmlNodeList list;
  ASSERT_TRUE(doc.Root().GetChildren(list));
  ASSERT_EQ(list.GetCount(), 3);
  CDV_XmlNode node;
  const char* names[] = {"a", "b", "d"};
  for (int i : {2, 0, 1, 2})   // out of order as well
  {
    ASSERT_TRUE(list.GetItem(i, node));
    EXPECT_EQ(NameOf(node), names[i]);
  }
  EXPECT_FALSE(list.GetItem(3, node));
  EXPECT_TRUE(node.IsEmpty());
  EXPECT_FALSE(list.GetItem(-1, node));

  // An element without children: true, count 0.
  ASSERT_TRUE(list.GetItem(0, node));
  CDV_XmlNodeList none;
  EXPECT_TRUE(node.GetChildren(none));
  EXPECT_EQ(none.GetCount(), 0);
  EXPECT_FALSE(none.GetItem(0, node));
}

TEST(XmlReader, EmptyHandlesAndAttributeLists)
{
  CDV_XmlNode empty;
  CDV_String name("keep");
  CDV_XmlNodeList list;
  CDV_XmlAttributeList attributes;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(empty.GetName(name));
  EXPECT_STREQ(name.GetBuffer(), "keep");
  EXPECT_FALSE(empty.GetChildren(list));
  EXPECT_FALSE(empty.GetAttributes(attributes));
  EXPECT_EQ(empty.GetIntValue(3), 3);

  ParsedText doc(R"(<r><a/></r>)");
  ASSERT_TRUE(doc.Ok());
  // An element without attributes still has a (empty) list.
  EXPECT_TRUE(doc.Root().GetAttributes(attributes));
  CDV_XmlNode node;
  EXPECT_FALSE(attributes.GetAttribute("x", node));
  // An attribute handle has no name, children or attributes.
  CDV_XmlNode value;
  value.SetValue("v");
  EXPECT_FALSE(value.GetName(name));
  EXPECT_FALSE(value.GetChildren(list));
}

TEST(XmlReader, AMissingAttributeClearsTheHandle)
{
  ParsedText doc(R"(<r x="5" X="6" xmlns:k="urn:k" k:v="7"/>)");
  ASSERT_TRUE(doc.Ok());
  CDV_XmlAttributeList list;
  CDV_XmlNode node;
  ASSERT_TRUE(doc.Root().GetAttributes(list));
  ASSERT_TRUE(list.GetAttribute("x", node));
  EXPECT_EQ(node.GetIntValue(0), 5);
  EXPECT_FALSE(list.GetAttribute("y", node));
  EXPECT_TRUE(node.IsEmpty());
  EXPECT_EQ(node.GetIntValue(42), 42);   // the default, not the stale 5

  ASSERT_TRUE(list.GetAttribute("X", node));   // letter case counts
  EXPECT_EQ(node.GetIntValue(0), 6);
  ASSERT_TRUE(list.GetAttribute("k:v", node));   // names as written
  EXPECT_EQ(node.GetIntValue(0), 7);
  EXPECT_FALSE(list.GetAttribute("v", node));
  EXPECT_FALSE(list.GetAttribute(nullptr, node));
}

// Attributes are found in any order of asking, also after the search has moved on, and every
// value stays readable while the document is held; values made of several parts (an internal
// entity) are joined.
TEST(XmlReader, AttributesAnswerInEveryOrderOfAsking)
{
  ParsedText doc("<!DOCTYPE r [<!ENTITY n \"en&#116;ity\">]>"
                 "<r a=\"1\" b=\"-2.5\" c=\"x&amp;&#65;y\" d=\"\" e=\"true\" f=\"0x1F\" g=\"&n;!\"/>");
  ASSERT_TRUE(doc.Ok());
  CDV_XmlAttributeList list;
  ASSERT_TRUE(doc.Root().GetAttributes(list));
  const std::vector<CDV_XmlNode> kept = AskInTurn(list, {
    {"f", "0x1F"}, {"a", "1"}, {"c", "x&Ay"}, {"b", "-2.5"}, {"f", "0x1F"}, {"h", nullptr}, {"e", "true"},
    {"d", ""}, {"g", "entity!"}, {"a", "1"}, {"g", "entity!"}, {"B", nullptr}, {"b", "-2.5"},
  });
  EXPECT_EQ(kept[0].GetIntValue(0), 31);
  EXPECT_EQ(kept[1].GetUIntValue(0), 1u);
  EXPECT_EQ(kept[3].GetDoubleValue(0), -2.5);
  EXPECT_TRUE(kept[6].GetBoolValue(false));
  EXPECT_EQ(kept[7].GetIntValue(9), 9);
  CDV_String text;
  EXPECT_TRUE(kept[2].GetValue(text));
  EXPECT_STREQ(text.GetBuffer(), "x&Ay");
  CDV_XmlNode copy = kept[4];
  EXPECT_EQ(copy.GetStdStringValue(), "0x1F");
}

// The same questions on elements with plain values, with a prefixed name, a value made of
// normalised white space and character references, and attributes a document type would add
// (which are left out); the list also answers by position, in document order.
TEST(XmlReader, PlainAttributesAnswerInEveryOrderAndByPosition)
{
  ParsedText doc("<!DOCTYPE r [<!ATTLIST r extra CDATA \"added\">]>"
                 "<r xmlns:k=\"urn:k\" f=\"0x1F\" a=\"1\" k:c=\"x&#65;\ty\" b=\"-2.5\" d=\"\" e=\"true\"><k:s g=\"q&amp;\"/></r>");
  ASSERT_TRUE(doc.Ok());
  CDV_XmlAttributeList list;
  ASSERT_TRUE(doc.Root().GetAttributes(list));
  const std::vector<CDV_XmlNode> kept = AskInTurn(list, {
    {"e", "true"}, {"a", "1"}, {"k:c", "xA y"}, {"b", "-2.5"}, {"f", "0x1F"}, {"extra", nullptr}, {"c", nullptr},
    {"d", ""}, {"e", "true"}, {"a", "1"}, {"B", nullptr}, {"f", "0x1F"}, {"d", ""},
  });
  EXPECT_EQ(kept[4].GetIntValue(0), 31);
  EXPECT_EQ(kept[3].GetDoubleValue(0), -2.5);
  EXPECT_TRUE(kept[0].GetBoolValue(false));

  const char* const order[][2] = {{"f", "0x1F"}, {"a", "1"}, {"k:c", "xA y"}, {"b", "-2.5"}, {"d", ""}, {"e", "true"}};
  ASSERT_EQ(list.GetCount(), 6);
  std::string name;
  CDV_XmlNode value;
  for (int i = 0; i < 6; ++i)
  {
    ASSERT_TRUE(list.GetItem(i, name, value));
    EXPECT_EQ(name, order[i][0]);
    EXPECT_EQ(value.GetStdStringValue(), order[i][1]);
  }
  EXPECT_FALSE(list.GetItem(6, name, value));
  EXPECT_TRUE(value.IsEmpty());
  EXPECT_FALSE(list.GetItem(-1, name, value));

  CDV_XmlNodeList children;
  CDV_XmlNode child;
  ASSERT_TRUE(doc.Root().GetChildren(children));
  ASSERT_TRUE(children.GetItem(0, child));
  std::string elementName = "old";
  EXPECT_TRUE(child.GetName(elementName));
  EXPECT_EQ(elementName, "k:s");
  EXPECT_FALSE(value.GetName(elementName));
  EXPECT_EQ(elementName, "");
  CDV_XmlAttributeList inner;
  ASSERT_TRUE(child.GetAttributes(inner));
  ASSERT_EQ(inner.GetCount(), 1);
  ASSERT_TRUE(inner.GetItem(0, name, value));
  EXPECT_EQ(name, "g");
  EXPECT_EQ(value.GetStdStringValue(), "q&");
}

// A name the document uses elsewhere (for an attribute of another element, for an element, as
// the local part of a prefixed name) is no attribute of an element that lacks it, in a file
// parsed whole and in a streamed one.
TEST(XmlReader, NamesUsedElsewhereInTheDocumentAreNoAttributesOfAnElementWithoutThem)
{
  const std::string text =
      "<r xmlns:k=\"urn:k\" a=\"1\" k:c=\"2\" bz=\"7\"><s b=\"3\" r=\"4\" c=\"5\" a=\"6\"/><t/></r>";
  vrimtest::TempDir dir;
  const std::string file = dir.File("names.xml");
  vrimtest::WriteBytes(file, text);
  for (const bool streamed : {false, true})
  {
    CDV_XmlReader reader;
    ASSERT_TRUE(streamed ? reader.OpenFileStreaming(file.c_str()) : reader.OpenFile(file.c_str()));
    CDV_XmlNode root, child;
    ASSERT_TRUE(reader.GetRootElement(root));
    CDV_XmlNodeList children;
    ASSERT_TRUE(root.GetChildren(children));
    ASSERT_TRUE(children.GetItem(0, child));
    CDV_XmlAttributeList list;
    ASSERT_TRUE(root.GetAttributes(list));
    AskInTurn(list, {{"b", nullptr},
                     {"s", nullptr},
                     {"r", nullptr},
                     {"c", nullptr},
                     {"k:c", "2"},
                     {"a", "1"},
                     {"t", nullptr},
                     {"zz", nullptr},
                     {"bz", "7"},
                     {"a", "1"}});
    ASSERT_TRUE(child.GetAttributes(list));
    AskInTurn(list, {{"a", "6"},
                     {"k:c", nullptr},
                     {"c", "5"},
                     {"s", nullptr},
                     {"b", "3"},
                     {"r", "4"},
                     {"a", "6"},
                     {"t", nullptr},
                     {"c", "5"}});
  }
}

TEST(XmlReader, ColourValuesReadWhatTheWriterWrote)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("c.xml");
  CDV_Color rgb;
  rgb.SetRGBComponents(0.25, 0.5, 0.75);
  CDV_Color cmyk;
  cmyk.SetCMYK(0.1, 0.2, 0.3, 0.4);
  cmyk.SetModel(kDV_ColorModelCMYK);
  {
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str(), options, false));
    writer.WriteString("<c a=\"").WriteColor(rgb).WriteString("\" b=\"").WriteColor(cmyk);
    writer.WriteString("\" bad1=\"rgb;1;2\" bad2=\"#ff0000\" bad3=\"rgb;1;x;0\"/>");
    ASSERT_TRUE(writer.Close());
  }
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFile(CDV_Path(path)));
  CDV_XmlNode root, child, value;
  CDV_XmlNodeList children;
  CDV_XmlAttributeList attributes;
  ASSERT_TRUE(reader.GetRootElement(root));
  EXPECT_EQ(NameOf(root), "xml");
  ASSERT_TRUE(root.GetChildren(children));
  ASSERT_TRUE(children.GetItem(0, child));
  ASSERT_TRUE(child.GetAttributes(attributes));

  CDV_Color read;
  read.SetModel(kDV_ColorModelCMYK);
  ASSERT_TRUE(attributes.GetAttribute("a", value));
  ASSERT_TRUE(value.GetColorValue(read));
  EXPECT_TRUE(read == rgb);
  EXPECT_NEAR(read.fBlack, rgb.fBlack, 1e-12);

  read = CDV_Color();
  ASSERT_TRUE(attributes.GetAttribute("b", value));
  ASSERT_TRUE(value.GetColorValue(read));
  EXPECT_TRUE(read == cmyk);
  EXPECT_NEAR(read.fRed, cmyk.fRed, 1e-12);

  for (const char* bad : {"bad1", "bad2", "bad3"})
  {
    CDV_Color untouched;
    untouched.SetStandardColor(kDV_StandardRed);
    const CDV_Color before = untouched;
    ASSERT_TRUE(attributes.GetAttribute(bad, value));
    EXPECT_FALSE(value.GetColorValue(untouched)) << bad;
    EXPECT_TRUE(untouched == before) << bad;
  }
}

TEST(XmlReader, WriterAndReaderUnderACommaLocale)
{
  vrimtest::ScopedCommaLocale comma;
  ASSERT_TRUE(comma.Available()) << "a comma-decimal locale (de_DE.UTF-8) must be installed";
  vrimtest::TempDir dir;
  const std::string path = dir.File("n.xml");
  CDV_Color colour;
  colour.SetRGBComponents(0.5, 0.25, 1);
  {
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str(), options, false));
    writer.WriteString("<n d=\"").WriteDouble(0.5).WriteString("\" f=\"").WriteFloat(1.0f / 3.0f);
    writer.WriteString("\" c=\"").WriteColor(colour).WriteString("\"/>");
    ASSERT_TRUE(writer.Close());
  }
  EXPECT_NE(vrimtest::ReadBytes(path).find("d=\"0.5\" f=\"0.333333\" c=\"rgb;0.5000;0.2500;1.0000\""),
            std::string::npos);

  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFile(path.c_str()));
  CDV_XmlNode root, n, value;
  CDV_XmlNodeList children;
  CDV_XmlAttributeList attributes;
  ASSERT_TRUE(reader.GetRootElement(root));
  ASSERT_TRUE(root.GetChildren(children));
  ASSERT_TRUE(children.GetItem(0, n));
  ASSERT_TRUE(n.GetAttributes(attributes));
  ASSERT_TRUE(attributes.GetAttribute("d", value));
  EXPECT_EQ(value.GetDoubleValue(0), 0.5);
  ASSERT_TRUE(attributes.GetAttribute("f", value));
  EXPECT_DOUBLE_EQ(value.GetDoubleValue(0), 0.333333);
  CDV_Color read;
  ASSERT_TRUE(attributes.GetAttribute("c", value));
  ASSERT_TRUE(value.GetColorValue(read));
  EXPECT_TRUE(read == colour);
}

TEST(XmlReader, ExternalEntitiesAndDtdsAreNotLoaded)
{
  vrimtest::TempDir dir;
  const std::string secret = dir.File("secret.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(secret, "SECRET"));
  ParsedText doc("<?xml version=\"1.0\"?>\n"
                 "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret + "\">]>\n"
                 "<r a=\"1\">before&e;after</r>");
  ASSERT_TRUE(doc.Ok());
  const std::string text = doc.Root().GetStdStringValue();
  EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
  EXPECT_NE(text.find("before"), std::string::npos);
  EXPECT_EQ(doc.Attribute("a").GetIntValue(0), 1);

  // An external DTD with a defaulted attribute is not read either.
  const std::string dtd = dir.File("r.dtd");
  ASSERT_TRUE(vrimtest::WriteBytes(dtd, "<!ATTLIST r leak CDATA \"SECRET\">"));
  ParsedText withDtd("<!DOCTYPE r SYSTEM \"file://" + dtd + "\"><r/>");
  ASSERT_TRUE(withDtd.Ok());
  EXPECT_TRUE(withDtd.Attribute("leak").IsEmpty());
}

TEST(XmlReader, EntityExpansionBombsDoNotExpand)
{
  std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY l0 \"lol\">\n";
  for (int i = 1; i <= 9; ++i)
  {
    text += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j)
      text += "&l" + std::to_string(i - 1) + ";";
    text += "\">\n";
  }
  text += "]>\n<r>&l9;</r>";
  // libxml2's amplification limits (on without XML_PARSE_HUGE) refuse the document.
  ParsedText doc(text);
  EXPECT_FALSE(doc.Ok());
}

TEST(XmlReader, ValuesOverTenMegabytesLoadWithoutADoctype)
{
  // A project keeps an image as one Base64 attribute: a large one must open again.
  const std::string big(12 * 1024 * 1024, 'A');
  ParsedText plain("<?xml version=\"1.0\"?>\n<r img_data=\"" + big + "\"/>");
  ASSERT_TRUE(plain.Ok());
  EXPECT_EQ(plain.Attribute("img_data").GetStdStringValue().size(), big.size());

  // With a document type declaration, libxml2's limits stay on.
  ParsedText declared("<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r img_data=\"" + big + "\"/>");
  EXPECT_FALSE(declared.Ok());
}

TEST(XmlReader, UnreadableFilesAreRefusedSilently)
{
  vrimtest::TempDir dir;
  CDV_XmlReader reader;
  CDV_XmlNode root;

  testing::internal::CaptureStderr();
  const std::string broken = dir.File("broken.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(broken, "<r><a></r>"));
  EXPECT_FALSE(reader.OpenFile(broken.c_str()));
  const std::string stderrText = testing::internal::GetCapturedStderr();
  EXPECT_EQ(stderrText, "");
  EXPECT_FALSE(reader.GetRootElement(root));

  const std::string empty = dir.File("empty.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(empty, ""));
  EXPECT_FALSE(reader.OpenFile(empty.c_str()));
  EXPECT_FALSE(reader.OpenFile(dir.File("missing.xml").c_str()));
  EXPECT_FALSE(reader.OpenFile(dir.Str().c_str()));   // a folder
  EXPECT_FALSE(reader.OpenFile(static_cast<const char*>(nullptr)));

  // Larger than the limit (a sparse file: nothing is really written).
  const std::string huge = dir.File("huge.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(huge, "<r/>"));
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kDV_XmlReaderMaxFileSize) + 1), 0);
  EXPECT_FALSE(reader.OpenFile(huge.c_str()));
}

TEST(XmlReader, OpeningAgainReplacesTheDocument)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.xml"), "<a/>"));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("b.xml"), "<b/>"));
  CDV_XmlReader reader;
  CDV_XmlNode root;
  ASSERT_TRUE(reader.OpenFile(dir.File("a.xml").c_str()));
  ASSERT_TRUE(reader.GetRootElement(root));
  EXPECT_EQ(NameOf(root), "a");
  ASSERT_TRUE(reader.OpenFile(dir.File("b.xml").c_str()));
  ASSERT_TRUE(reader.GetRootElement(root));
  EXPECT_EQ(NameOf(root), "b");
  EXPECT_FALSE(reader.OpenFile(dir.File("missing.xml").c_str()));
  EXPECT_FALSE(reader.GetRootElement(root));
  EXPECT_TRUE(root.IsEmpty());
}

}  // namespace xml_reader_test

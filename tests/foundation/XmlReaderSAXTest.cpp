#include "foundation/CDV_XmlReaderSAX.h"

#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace xml_reader_sax_test {

namespace
{

// Pads with white space up to `offset` bytes.
void PadTo(std::string& text, size_t offset)
{
  if (text.size() < offset)
    text.append(offset - text.size(), ' ');
}

std::string IdOf(const CDV_XmlSAXElement* element)
{
  const char* id = CDV_XmlReaderSAX::GetAttribute(element, "id");
  return id ? id : "(none)";
}

}  // namespace

TEST(XmlReaderSAX, FindsElementsAcrossBlockEdgesInDocumentOrder)
{
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<doc>\n";
  PadTo(text, 1000);
  const size_t firstStart = text.size();
  text += "<preview id=\"1\" data=\"SGVs\nbG8=\" w=\"32\"/>";
  const size_t firstEnd = text.size();
  PadTo(text, 1500);
  text += "<Preview id=\"case\"/><previews id=\"longer\"/><pre id=\"shorter\"/>";
  PadTo(text, 2040);
  text += "<a><b><preview id=\"2\"/></b></a>";
  PadTo(text, 3000);
  text += "<preview id=\"3\"></preview>";
  PadTo(text, 5120 - 7);
  text += "</doc>\n";
  ASSERT_EQ(text.size(), 5120u);   // the last block is a full one
  ASSERT_LT(firstStart, CDV_XmlReaderSAX::kChunkSize);
  ASSERT_GT(firstEnd, CDV_XmlReaderSAX::kChunkSize);

  vrimtest::TempDir dir;
  const std::string path = dir.File("project.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(path, text));

  CDV_XmlReaderSAX reader;
  ASSERT_TRUE(reader.Open(path.c_str()));
  const CDV_XmlSAXElement* element = reader.FindElement("preview");
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->GetName(), "preview");
  EXPECT_EQ(IdOf(element), "1");
  EXPECT_STREQ(CDV_XmlReaderSAX::GetAttribute(element, "w"), "32");
  EXPECT_EQ(CDV_XmlReaderSAX::GetAttribute(element, "W"), nullptr);
  EXPECT_EQ(CDV_XmlReaderSAX::GetAttribute(element, "missing"), nullptr);

  size_t length = 0;
  std::unique_ptr<uint8_t[]> bytes(CDV_XmlReaderSAX::GetBase64Attribute(element, "data", &length));
  ASSERT_NE(bytes, nullptr);
  ASSERT_EQ(length, 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), length), "Hello");
  EXPECT_EQ(bytes[5], 0);

  EXPECT_EQ(IdOf(reader.FindElement("preview")), "2");
  element = reader.FindElement("preview");
  EXPECT_EQ(IdOf(element), "3");
  length = 99;
  EXPECT_EQ(CDV_XmlReaderSAX::GetBase64Attribute(element, "data", &length), nullptr);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(reader.FindElement("preview"), nullptr);
  EXPECT_EQ(reader.FindElement("preview"), nullptr);

  // The other name, from the start again, through the path form of OpenFile.
  ASSERT_TRUE(reader.OpenFile(CDV_Path(path)));
  EXPECT_EQ(IdOf(reader.FindElement("Preview")), "case");
  EXPECT_EQ(reader.FindElement("Preview"), nullptr);
}

TEST(XmlReaderSAX, ReadsOnlyAsFarAsAsked)
{
  // The damage lies blocks after the element: a reader that parsed the whole file first would
  // fail before finding it.
  std::string text = "<doc><project_notes id=\"7\" help=\"1\"/>";
  PadTo(text, 4000);
  text += "<broken";
  vrimtest::TempDir dir;
  const std::string path = dir.File("damaged.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(path, text));

  CDV_XmlReaderSAX reader;
  ASSERT_TRUE(reader.OpenFile(path.c_str()));
  EXPECT_EQ(IdOf(reader.FindElement("project_notes")), "7");
  EXPECT_EQ(reader.FindElement("project_notes"), nullptr);
}

TEST(XmlReaderSAX, NothingWithoutAFile)
{
  vrimtest::TempDir dir;
  CDV_XmlReaderSAX reader;
  EXPECT_EQ(reader.FindElement("x"), nullptr);
  EXPECT_FALSE(reader.Open(dir.File("missing.xml").c_str()));
  EXPECT_FALSE(reader.Open(static_cast<const char*>(nullptr)));
  EXPECT_EQ(reader.FindElement("x"), nullptr);
  EXPECT_EQ(CDV_XmlReaderSAX::GetAttribute(nullptr, "x"), nullptr);
  size_t length = 99;
  EXPECT_EQ(CDV_XmlReaderSAX::GetBase64Attribute(nullptr, "x", &length), nullptr);
  EXPECT_EQ(length, 0u);

  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.xml"), "<a><b/></a>"));
  ASSERT_TRUE(reader.Open(dir.File("a.xml").c_str()));
  EXPECT_EQ(reader.FindElement("c"), nullptr);
  EXPECT_EQ(reader.FindElement(nullptr), nullptr);
}

TEST(XmlReaderSAX, ExternalEntitiesAreNotRead)
{
  vrimtest::TempDir dir;
  const std::string secret = dir.File("secret.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(secret, "<preview id=\"leak\"/>"));
  const std::string path = dir.File("doc.xml");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "<!DOCTYPE d [<!ENTITY e SYSTEM \"file://" + secret +
                                           "\">]><d>&e;<preview id=\"own\"/></d>"));
  CDV_XmlReaderSAX reader;
  ASSERT_TRUE(reader.Open(path.c_str()));
  EXPECT_EQ(IdOf(reader.FindElement("preview")), "own");
  EXPECT_EQ(reader.FindElement("preview"), nullptr);
}

}  // namespace xml_reader_sax_test

// The XML, file-writer, binary-reader, colour and file-type members used by the higher libraries.
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_FileWriter.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace members_test {

namespace {

// ------------------------------------------------------------------ XML

TEST(XmlMembers, OpenMemoryParsesWellFormedTextOnly)
{
  CDV_XmlReader reader;
  EXPECT_FALSE(reader.HasRootElement());
  const char text[] = "<a x='1'/>";
  ASSERT_TRUE(reader.OpenMemory(text, strlen(text)));
  EXPECT_TRUE(reader.HasRootElement());
  CDV_XmlNode root;
  ASSERT_TRUE(reader.GetRootElement(root));
  CDV_String name;
  ASSERT_TRUE(root.GetName(name));
  EXPECT_STREQ(name.GetBuffer(), "a");
  EXPECT_FALSE(reader.OpenMemory("<a>", 3));
  EXPECT_FALSE(reader.HasRootElement());
  EXPECT_FALSE(reader.OpenMemory(nullptr, 0));
}

TEST(XmlMembers, OpenMemoryNeverFetchesExternalEntities)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("secret.txt"), "SECRET"));
  std::string text = "<?xml version='1.0'?><!DOCTYPE a [<!ENTITY e SYSTEM 'file://" +
                     dir.File("secret.txt") + "'>]><a>&e;</a>";
  CDV_XmlReader reader;
  if (reader.OpenMemory(text.data(), text.size()))
  {
    CDV_XmlNode root;
    ASSERT_TRUE(reader.GetRootElement(root));
    EXPECT_EQ(root.GetStdStringValue().find("SECRET"), std::string::npos);
  }
}

TEST(XmlMembers, DeclaredEncodingTextAndIntegers)
{
  CDV_XmlReader reader;
  const char latin[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><n> 0x1F </n>";
  ASSERT_TRUE(reader.OpenMemory(latin, strlen(latin)));
  EXPECT_EQ(reader.GetDeclaredEncoding(), "ISO-8859-1");
  CDV_XmlNode root;
  ASSERT_TRUE(reader.GetRootElement(root));
  CDV_String text;
  EXPECT_TRUE(root.GetText(text));
  EXPECT_STREQ(text.GetBuffer(), " 0x1F ");
  EXPECT_EQ(root.GetTextIntValue(-1), 31);
  CDV_XmlNode empty;
  EXPECT_FALSE(empty.GetText(text));
  EXPECT_STREQ(text.GetBuffer(), "");
  EXPECT_EQ(empty.GetTextIntValue(-1), -1);

  const char plain[] = "<n/>";
  ASSERT_TRUE(reader.OpenMemory(plain, strlen(plain)));
  EXPECT_EQ(reader.GetDeclaredEncoding(), "");
}

TEST(XmlMembers, MemoryWriterGrowsAndKeepsEveryByte)
{
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  options.m_bHeader = false;
  CDV_XmlWriterMemory writer;
  ASSERT_TRUE(writer.Open(options));
  std::string chunk(1000, '\0');
  for (size_t i = 0; i < chunk.size(); ++i)
    chunk[i] = static_cast<char>('a' + i % 26);
  for (int i = 0; i < 1500; ++i)
    writer.WriteString(chunk.c_str());
  EXPECT_EQ(writer.GetWrittenSize(), 1500000u);
  writer.WriteLong(-42).WriteString(" ").WriteUnsigned(18446744073709551615ull);
  ASSERT_TRUE(writer.Close());
  const std::string& text = writer.GetText();
  ASSERT_EQ(writer.GetWrittenSize(), 1500000u + strlen("-42 18446744073709551615") + 1);
  for (int i = 0; i < 1500; ++i)
    ASSERT_EQ(text.compare(static_cast<size_t>(i) * 1000, 1000, chunk), 0) << i;
  EXPECT_EQ(text.substr(1500000), "-42 18446744073709551615\n");

  ASSERT_TRUE(writer.Open(options));
  EXPECT_FALSE(writer.Open(options));
  writer.WriteString("x");
  EXPECT_TRUE(writer.Close());
  EXPECT_EQ(writer.GetText(), "x\n");
}

TEST(XmlMembers, MemoryWriterWritesTheHeaderOfItsOptions)
{
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  CDV_XmlWriterMemory writer;
  ASSERT_TRUE(writer.Open(options));
  writer.WriteString("<a/>");
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(std::string(writer.GetData(), writer.GetWrittenSize()),
            "<xml version=\"1.0\" encoding=\"UTF-8\">\n<a/>\n</xml>\n");
}

// ------------------------------------------------------------------ file writer

TEST(FileWriterMembers, ReplacesTheFileOnlyWhenComplete)
{
  vrimtest::TempDir dir;
  std::string path = dir.File("page.html");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "old"));
  {
    CDV_FileWriter writer;
    EXPECT_FALSE(writer.Open(CDV_Path(path), nullptr, false));
    ASSERT_TRUE(writer.Open(CDV_Path(path), nullptr, true));
    EXPECT_EQ(writer.GetOptions().m_nFileType, 0x54455854u);  // "TEXT"
    writer.WriteString("<p>").WriteString("new").WriteString("</p>");
    EXPECT_EQ(vrimtest::ReadBytes(path), "old");
  }
  EXPECT_EQ(vrimtest::ReadBytes(path), "<p>new</p>");

  CDV_FileWriter missing;
  EXPECT_FALSE(missing.Open(CDV_Path(dir.File("no/such.txt")), nullptr, true));
  EXPECT_FALSE(missing.Close());
}

TEST(FileWriterMembers, FailedWriteKeepsTheOldFile)
{
  vrimtest::TempDir dir;
  std::string path = dir.File("keep.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "old"));
  CDV_FileWriter writer;
  ASSERT_TRUE(writer.Open(CDV_Path(path), nullptr, true));
  bool closed = true;
  {
    // A file-size limit makes the writes fail as a full disk would.
    vrimtest::ScopedFileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Set());
    std::string big(300000, 'x');
    writer.WriteBytes(big.data(), big.size());
    closed = writer.Close();
  }
  EXPECT_FALSE(closed);
  EXPECT_TRUE(writer.HasFailed());
  EXPECT_EQ(vrimtest::ReadBytes(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(FileWriterMembers, AFileSystemThatFillsUpKeepsTheOldFileAndLeavesNothingBeside)
{
  vrimtest::ScopedFullFileSystem disk(256 * 1024);
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const std::string path = disk.File("keep.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "old"));
  ASSERT_TRUE(disk.FillLeaving(64 * 1024));
  CDV_FileWriter writer;
  ASSERT_TRUE(writer.Open(CDV_Path(path), nullptr, true));
  const std::string big(300000, 'x');
  writer.WriteBytes(big.data(), big.size());
  EXPECT_FALSE(writer.Close());
  EXPECT_TRUE(writer.HasFailed());
  EXPECT_EQ(vrimtest::ReadBytes(path), "old");
  EXPECT_EQ(disk.Names(), (std::vector<std::string>{"filler", "keep.txt"}));
}

// The failed call's own errno is kept for the scope that wrote: the disk that fills (through the
// buffered writer, the XML writer and a whole-file write), a folder at the file's name; the first
// failure is kept, an inner scope keeps its own, and a write without a failure leaves 0.
TEST(FileWriterMembers, AFailedWriteLeavesTheCallsErrorInItsScope)
{
  vrimtest::ScopedFullFileSystem disk(256 * 1024);
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const std::string path = disk.File("keep.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "old"));
  std::filesystem::create_directories(disk.File("folder"));
  ASSERT_TRUE(disk.FillLeaving(64 * 1024));
  const std::string big(300000, 'x');
  const struct
  {
    const char* what;
    std::function<bool()> write;
    int error;
  } cases[] = {
      {"buffered writer on a full disk",
       [&] {
         CDV_FileWriter writer;
         return writer.Open(CDV_Path(path), nullptr, true) && writer.WriteBytes(big.data(), big.size()) &&
                writer.Close();
       },
       ENOSPC},
      {"XML writer on a full disk",
       [&] {
         CDV_XmlWriter writer;
         CDV_FileTypeInfo options;
         InitFileTypeInfo(options);
         if (!writer.Open(CDV_Path(path), options, true))
           return false;
         writer.WriteString(big.c_str());
         return writer.Close();
       },
       ENOSPC},
      {"whole file on a full disk", [&] { return CDV_Path(path).WriteFile(big.data(), big.size(), true); }, ENOSPC},
      {"a folder at the name", [&] { return CDV_Path(disk.File("folder")).WriteFile("x", 1, true); }, EISDIR},
      {"a folder at the buffered writer's name",
       [&] {
         CDV_FileWriter writer;
         return writer.Open(CDV_Path(disk.File("folder")), nullptr, true);
       },
       EISDIR},
      {"a small file that fits", [&] { return CDV_Path(disk.File("small.txt")).WriteFile("x", 1, true); }, 0},
  };
  for (const auto& c : cases)
  {
    CDV_FileWriteFailure failure;
    EXPECT_EQ(c.write(), c.error == 0) << c.what;
    EXPECT_EQ(failure.GetError(), c.error) << c.what << ": " << std::strerror(failure.GetError());
  }
  EXPECT_EQ(vrimtest::ReadBytes(path), "old");
  EXPECT_EQ(disk.Names(), (std::vector<std::string>{"filler", "folder", "keep.txt", "small.txt"}));

  // The first failure stays; an inner scope keeps its own and leaves the outer one as it was.
  CDV_FileWriteFailure outer;
  CDV_FileWriteFailure::Note(EISDIR);
  {
    CDV_FileWriteFailure inner;
    CDV_FileWriteFailure::Note(ENOSPC);
    CDV_FileWriteFailure::Note(EIO);
    EXPECT_EQ(inner.GetError(), ENOSPC);
  }
  CDV_FileWriteFailure::Note(EIO);
  EXPECT_EQ(outer.GetError(), EISDIR);
}

// ------------------------------------------------------------------ binary reader and stream

TEST(BitMembers, BitsMostSignificantFirst)
{
  const uint8_t bytes[] = {0xB0, 0xF2};
  CDV_BitReaderLittleEndian reader;
  ASSERT_TRUE(reader.OpenMemory(bytes, sizeof(bytes), kDV_BitReaderCopy));
  EXPECT_EQ(reader.ReadBits(3), 5);
  EXPECT_EQ(reader.ReadBits(2), 2);
  EXPECT_EQ(reader.GetPosition(), 0);
  EXPECT_EQ(reader.ReadBits(6), 7);   // 000 from 0xB0, then 111 from 0xF2
  EXPECT_EQ(reader.GetPosition(), 1);
  EXPECT_FALSE(reader.SkipBits(6));
  EXPECT_EQ(reader.GetPosition(), 1);
  EXPECT_EQ(reader.ReadBits(6), 0);   // only five bits left: nothing consumed
  EXPECT_EQ(reader.ReadBits(5, 1), -14);  // 1 0010 as two's complement
  EXPECT_EQ(reader.GetRemaining(), 0);

  ASSERT_TRUE(reader.Seek(0));
  EXPECT_TRUE(reader.SkipBits(4));
  EXPECT_EQ(reader.ReadByte(), 0xF2);  // byte reads start at the next whole byte
}

TEST(BitMembers, CountedTextsMatrixAndPeek)
{
  CDV_BitStream stream(EDV_ByteOrder::LittleEndian);
  stream.WriteInt32(10);
  stream.WriteBytes("abcdefghij", 10);
  stream.WriteInt32(3);
  stream.WriteInt32(777);
  stream.WriteBytes("xyz", 3);
  const float values[9] = {1.5f, -2.0f, 0.25f, 4, 5, 6, 7, 8, 1e-3f};
  for (float v : values)
    stream.WriteFloat(v);
  stream.WriteBytes("hello", 5);

  CDV_BitReaderLittleEndian reader;
  ASSERT_TRUE(reader.OpenMemory(stream.GetData(), stream.GetByteSize(), 1));
  CDV_String text;
  EXPECT_EQ(reader.ReadStringI32(text, 4), 4);
  EXPECT_STREQ(text.GetBuffer(), "abcd");
  EXPECT_EQ(reader.PeekByte(), 'e');
  EXPECT_EQ(reader.PeekByte(), 'e');
  ASSERT_TRUE(reader.Skip(6));
  EXPECT_EQ(reader.ReadStringI32X(text, 100), 3);
  EXPECT_STREQ(text.GetBuffer(), "xyz");
  double matrix[9];
  ASSERT_TRUE(reader.ReadMatrix(matrix));
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(matrix[i], static_cast<double>(values[i])) << i;
  EXPECT_EQ(reader.ReadChars(text, 3), 3);
  EXPECT_STREQ(text.GetBuffer(), "hel");
  EXPECT_EQ(reader.ReadChars(text, 10), 2);
  EXPECT_STREQ(text.GetBuffer(), "lo");
  EXPECT_EQ(reader.PeekByte(), 0);
  EXPECT_FALSE(reader.ReadMatrix(matrix));
  EXPECT_EQ(matrix[0], 0.0);

  CDV_BitReaderLittleEndian zero;
  const uint8_t none[] = {0, 0, 0, 0, 'q'};
  ASSERT_TRUE(zero.OpenMemory(none, sizeof(none), 1));
  text = "old";
  EXPECT_EQ(zero.ReadStringI32(text, 4), 0);
  EXPECT_STREQ(text.GetBuffer(), "");
  EXPECT_EQ(zero.ReadByte(), 'q');
}

TEST(BitMembers, RangeIsClampedToTheParentsData)
{
  const uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
  CDV_BitReaderLittleEndian parent;
  ASSERT_TRUE(parent.OpenMemory(bytes, sizeof(bytes), 0));
  parent.Skip(1);
  CDV_BitReaderLittleEndian range;
  ASSERT_TRUE(range.OpenRange(parent, 3));
  EXPECT_EQ(range.GetRangeOffset(), 1);
  EXPECT_EQ(range.GetSize(), 3);
  EXPECT_EQ(range.ReadByte(), 2);
  EXPECT_EQ(range.ReadByte(), 3);
  EXPECT_EQ(range.ReadByte(), 4);
  EXPECT_EQ(range.ReadByte(), 0);
  parent.Skip(3);
  ASSERT_TRUE(range.OpenRange(parent, 100));
  EXPECT_EQ(range.GetSize(), 2);
  parent.Skip(2);
  EXPECT_FALSE(range.OpenRange(parent, 1));
}

TEST(BitMembers, RangeOfAWindowedFileIsACopyOfTheLoadedBytes)
{
  vrimtest::TempDir dir;
  std::string data(CDV_BitReader::kWindowSize * 2, '\0');
  for (size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<char>(i % 251);
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("big.bin"), data));
  CDV_BitReaderLittleEndian parent;
  ASSERT_TRUE(parent.OpenFile(dir.File("big.bin"), 0));
  ASSERT_TRUE(parent.Seek(100));
  CDV_BitReaderLittleEndian range;
  ASSERT_TRUE(range.OpenRange(parent, static_cast<int64_t>(data.size())));
  EXPECT_EQ(range.GetSize(), static_cast<int64_t>(CDV_BitReader::kWindowSize));
  parent.Seek(static_cast<int64_t>(data.size()) - 10);
  parent.ReadByte();  // the parent's window moves on
  EXPECT_EQ(range.ReadByte(), static_cast<uint8_t>(100 % 251));
  ASSERT_TRUE(range.Seek(range.GetSize() - 1));
  EXPECT_EQ(range.ReadByte(), static_cast<uint8_t>((100 + CDV_BitReader::kWindowSize - 1) % 251));
}

TEST(BitMembers, StreamResetDataAndRandomFiller)
{
  CDV_BitStream stream(EDV_ByteOrder::LittleEndian);
  stream.WriteByte(7);
  ASSERT_TRUE(stream.AddRandomFiller(256));
  EXPECT_EQ(stream.GetByteSize(), 257u);
  EXPECT_EQ(stream.GetData()[0], 7);
  std::vector<uint8_t> filler(stream.GetData() + 1, stream.GetData() + 257);
  std::sort(filler.begin(), filler.end());
  EXPECT_GT(std::unique(filler.begin(), filler.end()) - filler.begin(), 64);
  stream.Reset();
  EXPECT_EQ(stream.GetByteSize(), 0u);
  EXPECT_EQ(stream.GetData(), nullptr);
  EXPECT_TRUE(stream.AddRandomFiller(0));
  EXPECT_EQ(stream.GetByteSize(), 0u);
}

// ------------------------------------------------------------------ colour

TEST(ColorMembers, ComponentsInAndOut)
{
  CDV_Color colour(1.5, 0.5, -1.0);
  EXPECT_EQ(colour.fRed, 1.0);
  EXPECT_EQ(colour.fGreen, 0.5);
  EXPECT_EQ(colour.fBlue, 0.0);
  EXPECT_EQ(colour.fAlpha, 1.0);
  EXPECT_EQ(colour.nColorMode, kDV_ColorModelRGB);
  double c, m, y, k;
  colour.GetCMYK(c, m, y, k);
  EXPECT_DOUBLE_EQ(c, 0.0);
  EXPECT_DOUBLE_EQ(m, 0.5);
  EXPECT_DOUBLE_EQ(y, 1.0);
  EXPECT_DOUBLE_EQ(k, 0.0);

  colour.SetRed(0.25);
  colour.SetGreen(2.0);
  colour.SetBlue(-3.0);
  double r, g, b;
  colour.GetRGB(r, g, b, 0);
  EXPECT_EQ(r, 0.25);
  EXPECT_EQ(g, 1.0);
  EXPECT_EQ(b, 0.0);
  colour.GetCMYK(c, m, y, k);
  EXPECT_DOUBLE_EQ(m, 0.5);  // the CMYK side is left alone

  CDV_Color cmyk;
  cmyk.SetModel(kDV_ColorModelCMYK);
  cmyk.SetCMYK(0.0, 0.0, 0.0, 1.0);
  cmyk.fRed = 0.7;
  cmyk.GetRGB(r, g, b, 0);
  EXPECT_EQ(r, 0.7);
  cmyk.GetRGB(r, g, b, 1);
  EXPECT_EQ(r, 0.0);
}

// ------------------------------------------------------------------ file types

class SignatureImporter : public CDV_FileImporter
{
public:
  explicit SignatureImporter(std::string signature) : m_signature(std::move(signature)) {}
  bool CanLoadFile(const CDV_Path&) override { return false; }
  CDV_FileImporter* NewInstance() const override { return new SignatureImporter(m_signature); }
  bool LoadFile(const CDV_Path&) override { return false; }
  bool CopyToImage(CDV_Image*, const CDV_PixelRect*, int) override { return false; }
  bool CanLoadData(const void* bytes, size_t size) override
  {
    return size >= m_signature.size() && memcmp(bytes, m_signature.data(), m_signature.size()) == 0;
  }

private:
  std::string m_signature;
};

TEST(FileTypeMembers, DetectTypeByContents)
{
  CDV_FileTypeRegistration registration(&registration);
  registration.RegisterImporter(new SignatureImporter("\x89PNG"), "png");
  registration.RegisterImporter(new SignatureImporter("\xFF\xD8"), "jpg", "jpeg");
  const char png[] = "\x89PNG\r\n";
  const char jpeg[] = "\xFF\xD8\xFF";
  EXPECT_EQ(registration.DetectType(png, sizeof(png) - 1), "*.png");
  EXPECT_EQ(registration.DetectType(jpeg, sizeof(jpeg) - 1), "*.jpg");
  EXPECT_EQ(registration.DetectType("GIF8", 4), "*.dat");
  EXPECT_EQ(registration.DetectType(nullptr, 0), "*.dat");
}

}  // namespace

}  // namespace members_test

// What viewers read otherwise than the PDF library, found before the library reads a file:
// numbers written with exponents inside arrays and dictionaries, and stream Lengths that viewers
// replace by the distance to "endstream".
#include <gtest/gtest.h>

#include <string>

#include "import/pdf/internal/CDV_PdfRepair.h"

namespace pdf_viewer_reading_test {

TEST(PdfViewerReading, NumbersWithExponentsReadAsViewersReadThem)
{
  const struct
  {
    const char* bytes;
    const char* viewer;  // null: the bytes are left as they are
  } cases[] = {
      // In an array the rest of the number is an element that is no number.
      {"<< /MediaBox [0 0 6.0e2 4e2] >>", "<< /MediaBox [0 0 6.0() 4()] >>"},
      {"<< /W [1E-3 -2.5e+1] >>", "<< /W [1()  -2.5() ] >>"},
      // A rest of one letter has no room for an element: it is blanked.
      {"<< /A [6e] >>", "<< /A [6 ] >>"},
      // Where a key belongs, viewers drop it.
      {"<< /Length 1.5e2 /N 7 >>", "<< /Length 1.5   /N 7 >>"},
      // Strings, names, comments, stream data and the numbers outside objects stay.
      {"<< /T (6.0e2 \\) 1e1) /U <1e1> /1e2 3 >>", nullptr},
      {"% [1e1]\n<< /A 1 >>", nullptr},
      {"<< /Length 5 >>\nstream\n[1e1]\nendstream\n", nullptr},
      {"4.0e0 0 obj\n<< >>\nendobj", nullptr},
  };
  for (const auto& c : cases)
  {
    std::string viewer = "untouched";
    const SDV_PdfViewerReading reading = ReadPdfAsViewers(c.bytes, viewer);
    EXPECT_EQ(reading.m_bNumbersRewritten, c.viewer != nullptr) << c.bytes;
    EXPECT_EQ(viewer, c.viewer ? c.viewer : "untouched") << c.bytes;
  }
}

// A whole number beyond the 64-bit range inside an array or dictionary, which the library refuses
// with the object that holds it, becomes the largest it reads, padded to its length; numbers in
// the range, and numbers outside objects, stay.
TEST(PdfViewerReading, VastWholeNumbersBecomeTheLargestTheLibraryReads)
{
  const std::string vast = "1" + std::string(40, '2');
  const struct
  {
    std::string bytes;
    std::string viewer;  // empty: the bytes are left as they are
  } cases[] = {
      {"<< /Vast " + vast + " >>", "<< /Vast 9223372036854775807" + std::string(vast.size() - 19, ' ') + " >>"},
      {"<< /A [-" + vast + "] >>", "<< /A [-9223372036854775808" + std::string(vast.size() - 19, ' ') + "] >>"},
      {"<< /A [9223372036854775807 -9223372036854775808 0009223372036854775807] >>", ""},
      {"<< /A [92233720368547758070] >>", "<< /A [9223372036854775807 ] >>"},
      {vast + " 0 obj\n<< >>\nendobj", ""},
  };
  for (const auto& c : cases)
  {
    std::string viewer = "untouched";
    const SDV_PdfViewerReading reading = ReadPdfAsViewers(c.bytes, viewer);
    EXPECT_EQ(reading.m_bNumbersRewritten, !c.viewer.empty()) << c.bytes.substr(0, 60);
    EXPECT_EQ(viewer, c.viewer.empty() ? "untouched" : c.viewer) << c.bytes.substr(0, 60);
  }
}

TEST(PdfViewerReading, StreamLengthsViewersMend)
{
  const struct
  {
    const char* bytes;
    bool wrong;
  } cases[] = {
      {"1 0 obj\n<< /Length 5 >>\nstream\nabcde\nendstream\nendobj", false},
      {"1 0 obj\n<< /Length 5 >>\nstream\r\nabcde\r\n\r\nendstream\nendobj", false},
      {"1 0 obj\n<< /Length 3 >>\nstream\nabcde\nendstream\nendobj", true},
      {"1 0 obj\n<< /Length 50 >>\nstream\nabcde\nendstream\nendobj", false},
      {"1 0 obj\n<< /Filter /FlateDecode >>\nstream\nabcde\nendstream\nendobj", true},
      {"1 0 obj\n<< /Length 1.5e2 >>\nstream\nabcde\nendstream\nendobj", true},
      {"1 0 obj\n<< /Length 2 0 R >>\nstream\nabcde\nendstream\nendobj", false},
      // A Length inside a nested dictionary is not the stream's.
      {"1 0 obj\n<< /DecodeParms << /Length 5 >> >>\nstream\nabcde\nendstream\nendobj", true},
      {"1 0 obj\n<< /Length 5 /Filter /AHx >>\nstream\nabcde\nendstream\nendobj\n"
       "2 0 obj\n<< /Length 2 >>\nstream\nabcde\nendstream\nendobj",
       true},
  };
  for (const auto& c : cases)
  {
    std::string viewer;
    EXPECT_EQ(ReadPdfAsViewers(c.bytes, viewer).m_bStreamLengthsWrong, c.wrong) << c.bytes;
  }
}

}  // namespace pdf_viewer_reading_test

/*
 * Fills a temporary folder with sound, broken, non-XML, empty and gzipped files, a directory and a
 * named pipe, then asks a new importer about each, and about a name that does not exist.
 */
#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <zlib.h>

namespace svg_can_import_test {

TEST(SvgCanImport, TheFileMustOpenAsARegularFileWhateverItHolds)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("plain.svg"), "<svg><rect width=\"1\" height=\"1\"/></svg>"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("broken.svg"), "<svg><rect"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("text.svg"), "not xml at all"));
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("empty.svg"), ""));
    gzFile gz = gzopen(dir.File("packed.svgz").c_str(), "wb");
    ASSERT_NE(gz, nullptr);
    const std::string text = "<svg><circle r=\"3\"/></svg>";
    ASSERT_EQ(gzwrite(gz, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
    // Closing writes out the buffered data and the gzip trailer, so it has to come before the
    // importer opens the file.
    gzclose(gz);
    ASSERT_EQ(::mkdir(dir.File("folder.svg").c_str(), 0700), 0);
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test instead of returning false.
    ASSERT_EQ(::mkfifo(dir.File("pipe.svg").c_str(), 0600), 0);

    const struct
    {
        const char* name;
        bool expected;
    } cases[] = {
        {"plain.svg", true}, {"broken.svg", true}, {"text.svg", true}, {"empty.svg", true},
        {"packed.svgz", true}, {"folder.svg", false}, {"pipe.svg", false}, {"missing.svg", false},
    };
    for (const auto& c : cases)
    {
        CDV_VrimObjectImporterSvg importer;
        EXPECT_EQ(importer.CanImportFile(CDV_Path(dir.File(c.name))), c.expected) << c.name;
    }
}

}  // namespace svg_can_import_test

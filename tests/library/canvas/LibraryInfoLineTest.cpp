/*
 * Checks, on a label wrapped as a text control, that an entry's title wins over its file name,
 * that a null entry empties the line, and that a null line is refused.
 */
#include "library/internal/CDV_VrimLibraryInfoLine.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/native/CDVNS_Native.h"

namespace library_info_line_test {

TEST(LibraryInfoLine, ShowsTheTitleElseTheFileNameAndClearsForNoEntry)
{
  QLabel label;
  CDV_ControlStaticText line;
  line.WrapNative(AsNativeView(&label));
  CDV_VrimFileEntry entry;
  entry.m_strFileName.Assign("rose.vrimpat");
  EXPECT_TRUE(ShowEntryTextInInfoLine(&line, &entry));
  EXPECT_EQ(label.text().toStdString(), "rose.vrimpat");
  entry.SetTitle("Rose");
  EXPECT_TRUE(ShowEntryTextInInfoLine(&line, &entry));
  EXPECT_EQ(label.text().toStdString(), "Rose");
  // The label still holds "Rose" here, so the empty text shows real clearing.
  EXPECT_TRUE(ShowEntryTextInInfoLine(&line, nullptr));
  EXPECT_EQ(label.text().toStdString(), "");
  EXPECT_FALSE(ShowEntryTextInInfoLine(nullptr, &entry));
}

}  // namespace library_info_line_test

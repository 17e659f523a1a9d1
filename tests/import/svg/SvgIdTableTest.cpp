/*
 * Checks that SvgIdTable keeps one entry per distinct id and that pointers to entries stay valid
 * while it grows: Intern adds an id or returns its existing entry, and Find only looks it up.
 */
#include "import/svg/internal/CDV_SvgIdTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SvgIdTable, EachIdHasOneEntryThatStaysWhereItIsAsTheTableGrows)
{
    SvgIdTable table;
    EXPECT_EQ(table.Find("a"), nullptr);
    CDV_SvgIdEntry* a = table.Intern("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->first, "a");
    EXPECT_EQ(a->second, nullptr);
    EXPECT_EQ(table.Intern("a"), a);
    EXPECT_EQ(table.Find("a"), a);
    EXPECT_EQ(table.Find("A"), nullptr);
    EXPECT_EQ(table.Find(""), nullptr);
    // The empty string is an ordinary id: absent until interned, then found like the others.
    CDV_SvgIdEntry* empty = table.Intern("");
    EXPECT_NE(empty, a);
    EXPECT_EQ(table.Find(""), empty);
    // Ids that share prefixes and lengths, far more than the first index holds.
    std::vector<CDV_SvgIdEntry*> entries;
    for (int i = 0; i < 20000; ++i)
        entries.push_back(table.Intern("path" + std::to_string(i)));
    // 20000 path ids plus "a" and the empty id; failed Find calls and repeated Intern calls add
    // nothing.
    EXPECT_EQ(table.size(), 20002u);
    for (int i = 0; i < 20000; ++i) {
        const std::string id = "path" + std::to_string(i);
        ASSERT_EQ(table.Find(id), entries[static_cast<size_t>(i)]) << id;
        ASSERT_EQ(entries[static_cast<size_t>(i)]->first, id);
        ASSERT_EQ(table.Intern(id), entries[static_cast<size_t>(i)]) << id;
    }
    EXPECT_EQ(table.Find("a"), a);
    EXPECT_EQ(table.Find("path20000"), nullptr);
    EXPECT_EQ(table.size(), 20002u);
}

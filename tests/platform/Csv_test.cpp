// CSV fields: quoted only when they must be, so no value shifts a column.
#include <gtest/gtest.h>

#include "platform/Csv.h"

TEST(Csv, FieldsAreQuotedWhenTheyHoldTheSeparatorAQuoteOrALineBreak)
{
    // Quotes inside a field are doubled and the whole field is quoted. The comma needs no quotes
    // here, as the separator is ';'.
    const std::pair<const char*, const char*> pripady[] = {
        {"", ""},
        {"Brno", "Brno"},
        {"a;b", "\"a;b\""},
        {"řekl \"ahoj\"", "\"řekl \"\"ahoj\"\"\""},
        {"dva\r\nřádky", "\"dva\r\nřádky\""},
        {"jen\nLF", "\"jen\nLF\""},
        {"čárka, ne", "čárka, ne"},
    };
    for (const auto& [text, zapsano] : pripady)
        EXPECT_EQ(bl::CsvTable::quoted(text), zapsano) << text;
}

TEST(Csv, EveryFieldClosedByTheSeparatorLinesByCrLfInWindows1250)
{
    bl::CsvTable t;
    t.addField("NÁZEV");
    t.addField("a;b");
    t.endRow();
    t.addField("Žďár");
    t.addField("");
    t.endRow();
    EXPECT_EQ(t.utf8(), "NÁZEV;\"a;b\";\r\nŽďár;;\r\n");
    EXPECT_EQ(t.cp1250(), "N\xC1ZEV;\"a;b\";\r\n\x8E\xEF\xE1r;;\r\n");

    // With ',' as separator it is now the comma that forces quotes, and false drops the separator
    // after the last field, so the row ends "y,z" and CRLF directly.
    bl::CsvTable otevrena(',', false);
    otevrena.addField("x");
    otevrena.addField("y,z");
    otevrena.endRow();
    EXPECT_EQ(otevrena.utf8(), "x,\"y,z\"\r\n");
}

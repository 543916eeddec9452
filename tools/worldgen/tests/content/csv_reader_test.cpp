// Tests of the strict CSV reader of the table sources: quoting, line numbers, and errors that
// name the line of the malformed row.
#include "content/csv_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvReader, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
  const CsvTable table = ParseCsvText(
      "\xEF\xBB\xBF"
      "Code,map,Inf\r\n"
      "N01,无名村,\"#SAY\r\n你好，\"\"少侠\"\"\"\n"
      "\n"
      "N02,\"a,b\",\n",
      "npcs.csv");
  ASSERT_EQ(table.Header, (std::vector<std::string>{"Code", "map", "Inf"}));
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[0].Line, 2);
  EXPECT_EQ(table.Rows[0].Fields[2], "#SAY\r\n你好，\"少侠\"");
  EXPECT_EQ(table.Rows[1].Line, 5);  // after a two-line field and a blank line
  EXPECT_EQ(table.Rows[1].Fields, (std::vector<std::string>{"N02", "a,b", ""}));
}

TEST(CsvReader, AMalformedRowNamesItsFileAndLine) {
  struct Case {
    const char* Text;
    const char* Where;
  };
  const Case cases[] = {
      {"A,B\n1,2\n3\n", "t.csv:3:"},                    // too few fields
      {"A,B\n1,2,3\n", "t.csv:2:"},                     // too many
      {"A,B\n1,\"x\"y\n", "t.csv:2:"},                  // text after the closing quote
      {"A,B\n1,x\"y\n", "t.csv:2:"},                    // a quote inside a plain field
      {"A,B\n1,2\n\"open,\nstill open\n", "t.csv:3:"},  // never closed: the line it began
      {"A,,C\n", "t.csv:1:"},                           // an empty column name
      {"\n\n", "t.csv:1:"},                             // no header
  };
  for (const Case& c : cases) {
    try {
      ParseCsvText(c.Text, "t.csv");
      ADD_FAILURE() << "accepted: " << c.Text;
    } catch (const CsvError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.Where, 0), 0u) << e.what();
    }
  }
}

TEST(CsvReader, NumbersAreWholeAndABadOneNamesLineAndColumn) {
  const CsvTable table = ParseCsvText("Hp,Money\n-12,\n7x,3\n99999999999,1\n", "m.csv");
  EXPECT_EQ(ParseCsvInt(table, table.Rows[0], 0), -12);
  EXPECT_EQ(ParseCsvInt(table, table.Rows[0], 1), 0);  // empty reads as 0
  EXPECT_EQ(ParseCsvInt(table, table.Rows[1], 1), 3);
  for (int row : {1, 2}) {
    try {
      ParseCsvInt(table, table.Rows[row], 0);
      ADD_FAILURE() << "accepted row " << row;
    } catch (const CsvError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("m.csv:" + std::to_string(row + 2) + ":", 0), 0u) << text;
      EXPECT_NE(text.find("Hp"), std::string::npos) << text;
    }
  }
}

}  // namespace

/*
 * Checks the HTML page of access-code slips as text, by looking for parts that must or must not
 * occur. One test covers the full page, one an empty address, and one markup placed in the name
 * and the address.
 */
#include "instructor/code_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace ortan {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(CodeSheet, HasOneSlipPerCodeWithPlaceNameAndCode) {
  const std::string page = CodeSheetHtml(
      {{1, 7, "Абрамов А.А.", "ABCD-EFGH-JKMN"}, {12, 40, "Яковлева Ё.Ю.", "PQRS-TUVW-XYZ2"}},
      "https://ortan.example/");
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"ru\">")) << page;
  EXPECT_TRUE(Contains(page, "<meta charset=\"utf-8\">"));
  std::size_t slips = 0;
  // Restarting at `at + 1` moves the search past the slip just counted; restarting at `at` would
  // find it forever.
  for (std::size_t at = page.find("class=\"slip\""); at != std::string::npos;
       at = page.find("class=\"slip\"", at + 1)) {
    ++slips;
  }
  EXPECT_EQ(slips, 2u);
  for (const char* part : {"Абрамов А.А.", "Группа: 1", "Номер по списку: 7", "Код доступа",
                           "ABCD-EFGH-JKMN", "Яковлева Ё.Ю.", "Группа: 12", "Номер по списку: 40",
                           "PQRS-TUVW-XYZ2", "https://ortan.example/"}) {
    EXPECT_TRUE(Contains(page, part)) << part;
  }
  // With no script, source or link attribute, the page loads nothing from elsewhere.
  EXPECT_FALSE(Contains(page, "<script"));
  EXPECT_FALSE(Contains(page, "src="));
  EXPECT_FALSE(Contains(page, "href="));
  EXPECT_TRUE(page.ends_with("</html>\n"));
}

TEST(CodeSheet, WithoutAnAddressSaysNothingOfOne) {
  const std::string page = CodeSheetHtml({{1, 1, "Абрамов А.А.", "ABCD-EFGH-JKMN"}}, "");
  EXPECT_FALSE(Contains(page, "Адрес"));
}

TEST(CodeSheet, AHostileNameOrAddressStaysText) {
  const std::string page = CodeSheetHtml(
      {{1, 1, "<script>alert('x')</script>&\"\x01", "ABCD-EFGH-JKMN"}}, "\"><img src=x>");
  EXPECT_FALSE(Contains(page, "<script"));
  EXPECT_FALSE(Contains(page, "<img"));
  // The control byte 0x01 comes out as EF BF BD, the UTF-8 form of the replacement character
  // U+FFFD, while the markup characters become entities.
  EXPECT_TRUE(
      Contains(page, "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;&quot;\xEF\xBF\xBD"))
      << page;
  EXPECT_TRUE(Contains(page, "&quot;&gt;&lt;img src=x&gt;")) << page;
}

}  // namespace
}  // namespace ortan

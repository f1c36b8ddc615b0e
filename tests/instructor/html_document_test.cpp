#include "instructor/html_document.h"

#include <gtest/gtest.h>

#include <string>

namespace ortan {
namespace {

struct HeadCase {
  const char* name;
  PageHead head;
  const char* start;
};

class PageStart : public testing::TestWithParam<HeadCase> {};

TEST_P(PageStart, HoldsWhatTheHeadAsksForInItsPlace) {
  EXPECT_EQ(HtmlPageStart(GetParam().head), GetParam().start);
}

// A page served under the service's policy links its style and script; a page written to a file
// holds its style; a title is text, whatever it holds.
INSTANTIATE_TEST_SUITE_P(
    Heads, PageStart,
    testing::Values(
        HeadCase{"Served",
                 {.language = Language::Russian,
                  .title = "ОРТАН5",
                  .fitsTheScreen = true,
                  .stylesheet = "/student.css",
                  .script = "/student.js"},
                 "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                 "<title>ОРТАН5</title>\n<link rel=\"stylesheet\" href=\"/student.css\">\n"
                 "<script src=\"/student.js\" defer></script>\n</head>\n<body>\n"},
        HeadCase{"WrittenToAFile",
                 {.language = Language::English, .title = "Progress: <b>&", .style = "p {}"},
                 "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                 "<title>Progress: &lt;b&gt;&amp;</title>\n<style>p {}</style>\n</head>\n"
                 "<body>\n"}),
    [](const testing::TestParamInfo<HeadCase>& param) { return param.param.name; });

}  // namespace
}  // namespace ortan

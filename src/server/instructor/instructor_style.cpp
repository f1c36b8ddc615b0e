/*
 * Builds the one style sheet of the instructor's pages by joining the progress report's rules and
 * the pages' own, held here as constant text. The pages' rules know the progress table as one
 * without the classes "topics" and "journal", so another table with neither class takes its narrow
 * cells too. The phone and print blocks stand after the general rules they override with the same
 * selectors, such as the header's padding and the widths of th.name; moved above them, they would
 * lose.
 */
#include "server/instructor/instructor_style.h"

#include <string_view>

#include "instructor/progress_report.h"

namespace ortan {

namespace {

// Links and boxes at least 24 px square, which a finger or a shaky hand hits.
constexpr std::string_view kPagesStyle = R"(
body { margin: 0; line-height: 1.4; }
header { display: flex; flex-wrap: wrap; gap: 8px 24px; align-items: center;
  padding: 8px 24px; background: #f0f0f0; border-bottom: 1px solid #ccc; }
header nav { display: flex; flex-wrap: wrap; gap: 8px 16px; }
header form { margin: 0 0 0 auto; }
main { padding: 16px 24px 32px; }
a { color: #0b4f9c; }
a:focus, button:focus, input:focus { outline: 3px solid #f0a000; outline-offset: 2px; }
label { margin-right: 8px; }
input[type=number] { width: 5em; }
input[type=password] { width: 16em; }
input, button, textarea { font: inherit; padding: 3px 6px; }
/* A class list is edited as wide as the screen allows. */
textarea { box-sizing: border-box; max-width: 100%; }
button { padding: 4px 14px; }
fieldset { border: 1px solid #ccc; max-width: 40em; }
.login { max-width: 28em; margin: 64px auto; padding: 0 16px; }
.message { padding: 8px 12px; background: #fff4d6; border-left: 4px solid #e0a000; }
.error { padding: 8px 12px; background: #fde2e0; border-left: 4px solid #d73027; }
.warning { color: #8a4b00; }
.missing { color: #666; font-style: italic; }
code { background: #f3f3f3; padding: 1px 4px; }
table.topics td, table.journal td, table.topics th, table.journal th {
  border: 1px solid #ccc; text-align: left; padding: 3px 8px; }
table.journal { font-size: 13px; }
td.marks { font-family: "DejaVu Sans Mono", monospace; }
/* The progress table of 30 topics within a 1,280 px screen: narrower cells, and a long name
   wraps rather than pushing the totals off the screen. */
table:not(.topics):not(.journal) th, table:not(.topics):not(.journal) td { padding: 3px 2px; }
th.name { min-width: 12em; max-width: 16em; white-space: normal; }
th.name a, header nav a, nav.pages a { display: inline-block; min-width: 24px; min-height: 24px;
  line-height: 24px; }
input[type=checkbox], input[type=radio] { width: 24px; height: 24px; margin: 0 4px 0 0;
  vertical-align: middle; }
.table-box:focus-visible { outline: 3px solid #f0a000; outline-offset: 2px; }
.answer { white-space: nowrap; }
/* A phone: narrower margins, and the progress table's names leave room for a few topics beside
   them (the rest scroll in the table's box). */
@media (max-width: 600px) {
  header { padding: 8px 12px; }
  main { padding: 12px 12px 24px; }
  th.name { min-width: 8em; }
}
/* On paper the sections' links, the buttons and the forms are of no use, and the progress table
   takes the report's print layout (a name's link as tall as its text). */
@media print {
  header, nav, form, .correction { display: none; }
  main { padding: 0; }
  table:not(.topics):not(.journal) th, table:not(.topics):not(.journal) td { padding: 1px 2px; }
  th.name { min-width: 0; max-width: none; white-space: nowrap; }
  th.name a { min-height: 0; line-height: inherit; color: inherit; text-decoration: none; }
}
header p.who { margin: 0; }
)";

}  // namespace

// Takes no argument, so the text cannot depend on the page, the session or the course.
std::string InstructorStylesheet() {
  // Where both sheets set a property with equally specific selectors, the later rule wins, so the
  // pages' own rules come second. A more specific selector wins from either place:
  // "table:not(.topics):not(.journal) td" counts two classes, so a rule such as "table.late td",
  // with one, could not change that padding. The print block changes it by repeating the selector
  // in full.
  return std::string(ProgressReportStyle()) + std::string(kPagesStyle);
}

}  // namespace ortan

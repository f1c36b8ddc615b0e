#include "instructor/progress_print_style.h"

namespace ortan {

namespace {

// An A4 sheet across is 277 mm within its margins, about 1,045 CSS px: at 9 pt a column of two
// digits takes 17 px, the 30 topics 510 px, and a name of 30 letters on one line less than
// 270 px even in the widest letters, so the widest group's table fits with room to spare.
// Browsers leave out backgrounds when printing unless a page keeps them, and the cells' colours
// are what the report tells.
constexpr std::string_view kPrintStyle = R"(
@page { size: A4 landscape; margin: 10mm; }
@media print {
  body { margin: 0; color: #000; }
  h1 { font-size: 14pt; }
  h2 { font-size: 11pt; margin: 12px 0 4px; break-after: avoid; }
  .table-box { overflow: visible; }
  table { font-size: 9pt; }
  th, td { min-width: 0; padding: 1px 2px; }
  th.name { min-width: 0; white-space: nowrap; }
  tr { break-inside: avoid; }
  /* The totals once, after the last place, not at the foot of every sheet. */
  tfoot { display: table-row-group; }
  td, th, .swatch { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)";

}  // namespace

std::string_view ProgressPrintStyle() {
  return kPrintStyle;
}

}  // namespace ortan

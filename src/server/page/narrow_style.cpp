#include "server/page/narrow_style.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "server/page/css_text.h"
#include "server/page/page_layout.h"

namespace ortan {

namespace {

using namespace page_layout;
using css::Cat;
using css::Px;

// The window with the page's margins around it: narrower than this, it would not fit.
constexpr int kWindowWithMargins = kForm1ClientWidth + 2 + 2 * 8;

// A finger's target, as wide and as high as both platforms' guides ask.
constexpr int kTouchTarget = 44;

// Panel2's controls on a grid of six columns, each row naming the element in each column, in the
// window's order: the identification above the answers, one answer a row with its number before
// it and its verdict after it, the buttons across the whole width.
constexpr int kColumns = 6;
using Row = std::array<std::string_view, kColumns>;
constexpr Row Across(std::string_view name) {
  return {name, name, name, name, name, name};
}
constexpr Row Answer(std::string_view number, std::string_view field, std::string_view verdict) {
  return {number, field, field, field, verdict, verdict};
}
constexpr auto kPanel2Rows = std::to_array<Row>({
    Across("abcRotLabel5"),
    {"abcRotLabel1", "abcRotLabel1", "abcRotLabel2", "abcRotLabel2", "abcRotLabel3",
     "abcRotLabel3"},
    {"Edit1", "Edit1", "Edit2", "Edit2", "Edit3", "Edit3"},
    Across("abcRotLabel4"),
    Across("Edit4"),
    Across(kCodeLabelName),
    Across(kCodeFieldName),
    Across("Button2"),
    Across("abcRotLabel6"),
    Answer("abcRotLabel7", "Edit5", "Label1"),
    Answer("abcRotLabel8", "Edit6", "Label2"),
    Answer("abcRotLabel9", "Edit7", "Label3"),
    Answer("abcRotLabel10", "Edit8", "Label4"),
    Answer("abcRotLabel11", "Edit9", "Label5"),
    Answer("abcRotLabel12", "Edit10", "Label6"),
    Across("Button3"),
    Across("Button4"),
});

// Panel3's buttons side by side, in the window's order from left to right.
constexpr std::array<std::string_view, 2> kPanel3Row = {"Button5", "Button1"};

enum class Kind { Plate, Verdict, Field, Button };

Kind KindOf(std::string_view name) {
  if (name == kCodeLabelName) return Kind::Plate;
  if (name == kCodeFieldName) return Kind::Field;
  for (const ControlDesign& design : kForm1Controls) {
    if (design.name != name) continue;
    switch (design.kind) {
      case ControlKind::RaisedLabel:
        return Kind::Plate;
      case ControlKind::VerdictLabel:
        return Kind::Verdict;
      case ControlKind::Edit:
        return Kind::Field;
      case ControlKind::Button:
        break;
    }
  }
  return Kind::Button;
}

// What each kind of element becomes in its cell of the grid, above the panel's background.
std::string CellDeclarations(Kind kind) {
  switch (kind) {
    case Kind::Plate:
      return " width: auto; height: auto; min-height: 24px; padding: 2px 4px; white-space: normal; "
             "text-align: center; line-height: 1.2;";
    case Kind::Verdict:
      return " justify-self: start;";
    case Kind::Field:
      return Cat({" width: auto; height: ", Px(kTouchTarget), ";"});
    case Kind::Button:
      break;
  }
  return Cat({" width: auto; height: auto; min-height: ", Px(kTouchTarget),
              "; padding: 4px 8px; white-space: normal;"});
}

// The ids of the elements given, as one selector: "#a, #b".
template <class Names>
std::string Selector(const Names& names) {
  std::string selector;
  for (const std::string_view name : names) {
    if (!selector.empty()) selector += ", ";
    selector += '#';
    selector += name;
  }
  return selector;
}

std::string GridAreas() {
  std::string areas;
  for (const Row& row : kPanel2Rows) {
    areas += " \"";
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) areas += ' ';
      areas += row[i];
    }
    areas += '"';
  }
  return areas;
}

// The elements of Panel2's grid, each once, in the order of the rows.
std::vector<std::string_view> Panel2Cells() {
  std::vector<std::string_view> cells;
  for (const Row& row : kPanel2Rows) {
    for (const std::string_view name : row) {
      if (std::find(cells.begin(), cells.end(), name) == cells.end()) cells.push_back(name);
    }
  }
  return cells;
}

}  // namespace

std::string NarrowLayoutCss() {
  std::vector<std::string_view> cells = Panel2Cells();
  cells.insert(cells.end(), kPanel3Row.begin(), kPanel3Row.end());
  std::vector<std::string_view> panels, backgrounds;
  for (const PanelDesign& panel : kForm1Panels) {
    (panel.kind == PanelKind::Panel ? panels : backgrounds).push_back(panel.name);
  }

  css::Sheet sheet;
  sheet.Append(Cat({"@media (max-width: ", Px(kWindowWithMargins - 1), ") {\n"}));
  sheet.Rule("body", {" padding: 0;"});
  sheet.Rule(".window", {" width: auto; border-width: 0;"});
  sheet.Rule(".form", {" width: auto; height: auto; margin-bottom: 0;"});
  // The panels follow their content; their backgrounds fill them.
  sheet.Rule(Selector(panels), {" position: relative; left: auto; top: auto; width: auto; "
                                "height: auto;"});
  sheet.Rule(Selector(backgrounds), {" left: 0; top: 0; width: 100%; height: 100%;"});
  sheet.IdRule("Panel3", {" display: grid; grid-template-columns: 1fr 1fr; grid-template-areas: \"",
                          kPanel3Row[0], " ", kPanel3Row[1],
                          "\"; gap: 4px; padding: 4px; overflow: visible;"});
  sheet.IdRule("Panel2", {" display: grid; grid-template-columns: repeat(",
                          std::to_string(kColumns), ", minmax(0, 1fr)); grid-template-areas:",
                          GridAreas(), "; gap: 8px; align-items: center; padding: 12px 8px;"});
  // The code's strip gives its label and field to the grid.
  sheet.IdRule(kCodeStripName, {" display: contents;"});
  // Every element leaves its place in the window for its cell.
  sheet.Rule(Selector(cells), {" position: static; z-index: 1; min-width: 0; margin: 0;"});
  for (const Kind kind : {Kind::Plate, Kind::Verdict, Kind::Field, Kind::Button}) {
    std::vector<std::string_view> ofKind;
    for (const std::string_view name : cells) {
      if (KindOf(name) == kind) ofKind.push_back(name);
    }
    sheet.Rule(Selector(ofKind), {CellDeclarations(kind)});
  }
  for (const std::string_view name : cells) sheet.IdRule(name, {" grid-area: ", name, ";"});
  // The boxes' buttons and the about box's OK take a finger too; the about box grows for it.
  sheet.Rule(".box-button", {" min-height: ", Px(kTouchTarget), ";"});
  sheet.IdRule(kAboutBoxName, {" height: fit-content;"});
  sheet.Rule(".about-client",
             {" height: auto; display: flex; flex-direction: column; align-items: center; "
              "padding-bottom: 4px;"});
  sheet.IdRule(Cat({kAboutBoxName, "-", kAboutPanelName}),
               {" position: relative; flex: none; align-self: flex-start;"});
  sheet.IdRule(Cat({kAboutBoxName, "-", kAboutOkName}),
               {" position: relative; left: auto; top: auto; margin-top: 3px; height: auto; "
                "min-height: ",
                Px(kTouchTarget), ";"});
  sheet.Append("}\n");
  return sheet.Text();
}

}  // namespace ortan

/*
 * Builds the student page's HTML by walking the window's design tables and appending to a single
 * string. Page writes the head, the form and then the dialogs. The form comes from Children, which
 * writes what belongs to one parent and reaches nested panels through Panel, which calls Children
 * again. Element ids are the design's own names, and the style sheet places elements by those ids,
 * so a name must stay the same in both. Captions and limits that the browser needs travel as data
 * attributes.
 */
#include "server/page/page_markup.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "checker/identification.h"
#include "instructor/html_document.h"
#include "instructor/html_text.h"
#include "server/page/page_layout.h"
#include "window/boxes.h"
#include "window/captions.h"

namespace ortan {

namespace {

using namespace page_layout;

// The window's labels that name each edit field, for screen readers: the raised labels above
// the identification fields, and the answers' heading with the answer's number.
struct FieldLabel {
  std::string_view field;
  std::string_view labels;
};
// A list of ids separated by spaces is read in its order, so Edit5 is named by the text of
// abcRotLabel6 followed by that of abcRotLabel7. The ids must match the names the design gives its
// labels, because ControlElement writes those names as the ids.
constexpr std::array kFieldLabels = std::to_array<FieldLabel>({
    {"Edit1", "abcRotLabel1"},
    {"Edit2", "abcRotLabel2"},
    {"Edit3", "abcRotLabel3"},
    {"Edit4", "abcRotLabel4"},
    {"Edit5", "abcRotLabel6 abcRotLabel7"},
    {"Edit6", "abcRotLabel6 abcRotLabel8"},
    {"Edit7", "abcRotLabel6 abcRotLabel9"},
    {"Edit8", "abcRotLabel6 abcRotLabel10"},
    {"Edit9", "abcRotLabel6 abcRotLabel11"},
    {"Edit10", "abcRotLabel6 abcRotLabel12"},
});

// The names of the identification fields in a check-in request, in the order of IdField.
constexpr std::array<std::string_view, 3> kIdentificationKeys = {"group", "number", "topic"};
// Edit casts a Control to an IdField and uses the result as an index into kIdentificationKeys.
// This holds the first and last values of both enums in step: TopicField is 2, becomes
// IdField::Topic and picks "topic".
static_assert(static_cast<int>(IdField::Group) == 0 && static_cast<int>(IdField::Topic) == 2 &&
              static_cast<int>(Control::GroupField) == 0 &&
              static_cast<int>(Control::TopicField) == 2);

// A field that is not in the table gets an empty list, so a new edit field needs a row here to
// have a name for screen readers.
std::string_view LabelsOf(std::string_view field) {
  for (const FieldLabel& label : kFieldLabels) {
    if (label.field == field) return label.labels;
  }
  return {};
}

// Collects the page in html_, which the methods only append to. The order of calls is therefore
// the order of elements, and Page is meant to run once per object: a second run would append a
// second page to the first.
class Markup {
 public:
  std::string Page() {
    html_ += HtmlPageStart({.language = Language::Russian,
                            .title = kForm1Title,
                            .fitsTheScreen = true,
                            .stylesheet = "student.css",
                            .script = "student.js"});
    html_ +=
        "<main class=\"window\" aria-labelledby=\"Form1Title\">\n"
        "<h1 id=\"Form1Title\" class=\"title-bar\">";
    html_ += HtmlEscaped(kForm1Title);
    html_ += "</h1>\n<div id=\"";
    html_ += kForm1Name;
    // The captions the script shows for the service's values.
    html_ += "\" class=\"form\" data-correct=\"";
    // The captions are escaped because they stand inside quoted attributes, where a quote or an
    // ampersand would otherwise break the markup.
    html_ += HtmlEscaped(kCorrectCaption);
    html_ += "\" data-wrong=\"";
    html_ += HtmlEscaped(kWrongCaption);
    html_ += "\" data-count-prefix=\"";
    html_ += HtmlEscaped(kCountCaptionPrefix);
    html_ += "\" data-deadline-separator=\"";
    html_ += HtmlEscaped(kDeadlineCaptionSeparator);
    html_ += "\">\n";
    Children(Parent::Form1);
    html_ +=
        "</div>\n</main>\n"
        "<p id=\"Status\" class=\"announcer\" role=\"status\" aria-live=\"polite\"></p>\n";
    BoxDialog("ConfirmBox", ConfirmInputBox(), kConfirmedName);
    // Until a box shows, the page's title heads it.
    BoxDialog("MessageBox", Box{.title = std::string(kForm1Title), .text = {}});
    AboutDialog();
    html_ += kHtmlPageEnd;
    return html_;
  }

 private:
  // Leaves the tag unclosed so that the caller can add attributes; the caller must then write the
  // closing bracket itself. The id and class go in unescaped, so they have to be plain names.
  void Open(std::string_view tag, std::string_view id, std::string_view cssClass) {
    html_ += '<';
    html_ += tag;
    html_ += " id=\"";
    html_ += id;
    html_ += "\" class=\"";
    html_ += cssClass;
    html_ += '"';
  }

  // Valid only between Open and the closing bracket. The value is escaped here, so callers pass it
  // raw; escaping it beforehand would do it twice.
  void Attribute(std::string_view name, std::string_view value) {
    html_ += ' ';
    html_ += name;
    html_ += "=\"";
    html_ += HtmlEscaped(value);
    html_ += '"';
  }

  // A panel's background (beneath everything else), its panels, its labels, then what takes
  // the focus, in tab order.
  void Children(Parent parent) {
    // Two passes put the backgrounds first whatever order the design lists them in. The style
    // sheet's panel rules set no z-index, so among panels the later element is painted over the
    // earlier one.
    for (const PanelKind kind : {PanelKind::Background, PanelKind::Panel}) {
      for (std::size_t i = 0; i < kForm1Panels.size(); ++i) {
        if (kForm1Panels[i].parent == parent && kForm1Panels[i].kind == kind) Panel(i);
      }
    }
    for (const ControlDesign& design : kForm1Controls) {
      if (design.parent == parent && !TakesFocus(design.kind)) ControlElement(design);
    }
    for (const ControlDesign& design : kForm1Controls) {
      if (design.parent != parent || !TakesFocus(design.kind)) continue;
      ControlElement(design);
      // The code strip is not in the design's table, so it is slipped in here, as a sibling right
      // after the name field. Its rule in the style sheet uses Panel2's coordinates, which fits
      // only while the name field belongs to Panel2.
      if (design.control == Control::NameField) CodeStrip();
    }
  }

  void Panel(std::size_t i) {
    const PanelDesign& panel = kForm1Panels[i];
    Open("div", panel.name, panel.kind == PanelKind::Panel ? "panel" : "background");
    if (panel.kind == PanelKind::Background) Attribute("aria-hidden", "true");
    html_ += ">\n";
    // Parent counts panels from one, with Form1 standing apart, so the panel at index 0 is the
    // parent with value 1. A background is written without children: a control given a background
    // as its parent would not appear on the page.
    if (panel.kind == PanelKind::Panel) Children(static_cast<Parent>(i + 1));
    html_ += "</div>\n";
  }

  // The class gives the look shared by a kind of control, and the id ties the element to its own
  // place and font in the style sheet.
  void ControlElement(const ControlDesign& design) {
    switch (design.kind) {
      case ControlKind::Button:
        Open("button", design.name, "button");
        Attribute("type", "button");
        if (!design.enabled) html_ += " disabled";
        html_ += '>';
        html_ += HtmlEscaped(design.caption);
        html_ += "</button>\n";
        break;
      case ControlKind::Edit:
        Edit(design);
        break;
      case ControlKind::RaisedLabel:
        Open("span", design.name, "raised");
        html_ += '>';
        html_ += HtmlEscaped(design.caption);
        html_ += "</span>\n";
        break;
      case ControlKind::VerdictLabel:
        Open("span", design.name, "verdict");
        html_ += '>';
        html_ += HtmlEscaped(design.caption);
        html_ += "</span>\n";
        break;
    }
  }

  void Edit(const ControlDesign& design) {
    Open("input", design.name, "edit");
    Attribute("type", "text");
    Attribute("value", design.caption);
    Attribute("autocomplete", "off");
    Attribute("spellcheck", "false");
    Attribute("aria-labelledby", LabelsOf(design.name));
    // Every edit field in the design must name its control: value() throws if one does not, and no
    // page is made.
    const auto control = design.control.value();
    switch (control) {
      case Control::GroupField:
      case Control::NumberField:
      case Control::TopicField: {
        const auto field = static_cast<IdField>(static_cast<int>(control));
        Attribute("data-filter", "identification");
        Attribute("data-max", std::to_string(IdFieldMaximum(field)));
        Attribute("data-key", kIdentificationKeys[static_cast<std::size_t>(field)]);
        // A keyboard of digits; the filter still decides what the field keeps.
        Attribute("inputmode", "numeric");
        if (control == Control::GroupField) html_ += " autofocus";
        break;
      }
      case Control::NameField:
        // Read-only rather than disabled, so the field can still take the focus and be read out in
        // its turn.
        html_ += " readonly";
        break;
      default:
        // Finds which answer this field holds by comparing it with each answer's field in turn.
        // The index starts at zero and is written as data-answer, and the same index picks the
        // verdict label that describes the field. A control that matches no answer gets none of
        // these attributes.
        for (int i = 0; i < kAnswerCount; ++i) {
          if (control != AnswerField(i)) continue;
          Attribute("data-filter", "answer");
          Attribute("data-answer", std::to_string(i));
          Attribute("aria-describedby", DesignOf(VerdictLabel(i)).name);
        }
    }
    html_ += ">\n";
  }

  void CodeStrip() {
    Open("div", kCodeStripName, "code-strip");
    html_ += ">\n";
    Open("label", kCodeLabelName, "raised");
    // This label is tied to its input by the for attribute, so the field needs no row in
    // kFieldLabels.
    Attribute("for", kCodeFieldName);
    html_ += '>';
    html_ += HtmlEscaped(kCodeCaption);
    html_ += "</label>\n";
    Open("input", kCodeFieldName, "edit");
    Attribute("type", "text");
    Attribute("autocomplete", "off");
    Attribute("spellcheck", "false");
    Attribute("autocapitalize", "characters");
    Attribute("maxlength", "40");
    html_ += ">\n</div>\n";
  }

  static std::string_view ButtonCaption(BoxAnswer answer) {
    switch (answer) {
      case BoxAnswer::Yes:
        return "Yes";
      case BoxAnswer::No:
        return "No";
      default:
        return "OK";
    }
  }

  // The fixed values behind the captions. They are written both on the buttons and in data-escape,
  // so the escape answer can be matched to its button without reading a caption.
  static std::string_view AnswerValue(BoxAnswer answer) {
    switch (answer) {
      case BoxAnswer::Yes:
        return "yes";
      case BoxAnswer::No:
        return "no";
      default:
        return "ok";
    }
  }

  // A message box: its title bar, icon, text and buttons; Enter presses the default button,
  // which has the focus, and Esc the escape button (data-escape). A box that asks about what the
  // window shows (the name) has it read out with its text from an element not shown, `aboutId`.
  void BoxDialog(std::string_view id, const Box& box, std::string_view aboutId = {}) {
    const std::string name(id);
    Open("dialog", id, "box");
    Attribute("aria-labelledby", name + "Title");
    // With an aboutId the description lists two ids: for ConfirmBox it is "ConfirmBoxText
    // ConfirmBoxName", so the text is read first and the name after it.
    Attribute("aria-describedby",
              aboutId.empty() ? name + "Text" : name + "Text " + std::string(aboutId));
    Attribute("data-escape", AnswerValue(box.escapeButton));
    html_ += ">\n";
    Open("h2", name + "Title", "title-bar");
    html_ += '>';
    html_ += HtmlEscaped(box.title);
    html_ += "</h2>\n<div class=\"box-body\">";
    if (box.icon != BoxIcon::None) {
      html_ += "<span class=\"box-icon ";
      html_ += box.icon == BoxIcon::Information ? "information" : "error";
      html_ += "\" aria-hidden=\"true\"></span>";
    }
    Open("p", name + "Text", "box-text");
    html_ += '>';
    html_ += HtmlEscaped(box.text);
    html_ += "</p>";
    if (!aboutId.empty()) {
      // Written empty, as the name is not known when the page is made.
      Open("p", aboutId, "announcer");
      html_ += "></p>";
    }
    html_ += "</div>\n<div class=\"box-buttons\">";
    // Both arrays are declared outside the choice below because the span only points into one of
    // them and must not outlive it.
    const std::array yesNo{BoxAnswer::Yes, BoxAnswer::No};
    const std::array ok{BoxAnswer::Ok};
    const auto buttons = box.buttons == BoxButtons::YesNo ? std::span<const BoxAnswer>(yesNo)
                                                          : std::span<const BoxAnswer>(ok);
    for (const BoxAnswer answer : buttons) {
      html_ += "<button type=\"button\" class=\"button box-button\"";
      Attribute("value", AnswerValue(answer));
      // When a dialog opens, the browser gives the focus to its autofocus element, which is how
      // Enter comes to press the default button.
      if (answer == box.defaultButton) html_ += " autofocus";
      html_ += '>';
      html_ += ButtonCaption(answer);
      html_ += "</button>";
    }
    html_ += "</div>\n</dialog>\n";
  }

  // Ids inside the box carry the box's name and a hyphen, which keeps them apart from the form's
  // ids. AboutRules in the style sheet builds the same ids, so the two must change together. The
  // title's id has no hyphen and takes its look from its class alone.
  void AboutDialog() {
    const std::string box(kAboutBoxName);
    Open("dialog", box, "about");
    Attribute("aria-labelledby", box + "Title");
    html_ += ">\n";
    Open("h2", box + "Title", "title-bar");
    html_ += '>';
    html_ += HtmlEscaped(kAboutBoxTitle);
    html_ += "</h2>\n<div class=\"about-client\">\n";
    Open("div", box + "-" + std::string(kAboutPanelName), "about-panel");
    html_ += ">\n";
    Open("span", box + "-" + std::string(kAboutIconName), "program-icon");
    html_ += " aria-hidden=\"true\"></span>\n";
    for (const AboutLabelDesign& label : kAboutLabels) {
      Open("span", box + "-" + std::string(label.name),
           label.wraps ? "about-label wraps" : "about-label");
      html_ += '>';
      html_ += HtmlEscaped(label.text);
      html_ += "</span>\n";
    }
    html_ += "</div>\n";
    Open("button", box + "-" + std::string(kAboutOkName), "button");
    html_ += " type=\"button\" autofocus>";
    html_ += HtmlEscaped(kAboutOkCaption);
    html_ += "</button>\n</div>\n</dialog>\n";
  }

  // The page so far; between Open and the closing bracket it ends in the middle of a tag.
  std::string html_;
};

}  // namespace

std::string StudentPageHtml() {
  return Markup().Page();
}

}  // namespace ortan

/*
 * Writes the page's style sheet from the same design tables as the markup. Rules for classes come
 * first and give the shared looks; rules for ids follow and give each panel and control its place,
 * size and font. An id outweighs a class in CSS, so a place from the design wins over a shared
 * rule. The narrow layout is appended at the end and relies on that position. Rules are collected
 * in css_ and turned into text once, when all are in.
 */
#include "server/page/page_style.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "server/page/css_text.h"
#include "server/page/narrow_style.h"
#include "server/page/page_layout.h"

namespace ortan {

namespace {

using namespace page_layout;
using css::Cat;
using css::Px;

// The design's sans face first (the Qt view's stand-in for both of its faces), then what a
// browser surely has; no face is fetched.
constexpr std::string_view kFontFamily =
    "\"DejaVu Sans Condensed\", \"DejaVu Sans\", Arial, sans-serif";

// Writes each part as two hex digits, high one first: 212 is 13 * 16 + 4 and becomes "d4". Small
// values keep their leading zero, so the result is always a hash and six digits.
std::string Colour(Rgb rgb) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string hex = "#";
  for (const std::uint8_t part : {rgb.red, rgb.green, rgb.blue}) {
    hex += digits[part / 16];
    hex += digits[part % 16];
  }
  return hex;
}

// A one-pixel bevel drawn inside the box, beneath its children, as the panels draw theirs.
std::string BevelShadow(Bevel bevel, int inset = 1) {
  // "none" is valid only as a whole box-shadow value, not as one item of a list, so a caller that
  // joins two bevels must not pass None.
  if (bevel == Bevel::None) return "none";
  const std::string light = Colour(kBevelLight);
  const std::string shadow = Colour(kBevelShadow);
  const bool raised = bevel == Bevel::Raised;
  const std::string in = Px(inset);
  // Two inset shadows without blur make the bevel: the first colours the top and left edges, the
  // second the bottom and right. Raised with inset 1 gives the light colour at 1px 1px and the
  // shadow colour at -1px -1px; the other bevel swaps the colours.
  return Cat({"inset ", in, " ", in, " ", raised ? light : shadow, ", inset -", in, " -", in, " ",
              raised ? shadow : light});
}

// Builds the sheet in css_, where each rule is added after those before it. Create one object for
// one sheet, since Sheet would add every rule again on a second call.
class Style {
 public:
  std::string Sheet() {
    Common();
    for (std::size_t i = 0; i < kForm1Panels.size(); ++i) PanelRule(i);
    for (std::size_t i = 0; i < kForm1Controls.size(); ++i) ControlRule(i);
    CodeStripRules();
    AboutRules();
    // Last, so that below the window's width its rules win over the window's places.
    css_.Append(NarrowLayoutCss());
    return css_.Text();
  }

 private:
  void Rule(std::string_view selector, std::initializer_list<std::string_view> declarations) {
    css_.Rule(selector, declarations);
  }
  void IdRule(std::string_view id, std::initializer_list<std::string_view> declarations) {
    css_.IdRule(id, declarations);
  }

  // Fragments like this one start with a space and end with a semicolon, so they can be joined in
  // any order inside a rule.
  static std::string Place(const DesignRect& r) {
    return Cat({" left: ", Px(r.left), "; top: ", Px(r.top), "; width: ", Px(r.width),
                "; height: ", Px(r.height), ";"});
  }

  // The font's role is left out, since the page uses one family for everything.
  static std::string Font(const FontDesign& font) {
    return Cat(
        {" font-size: ", Px(font.height), "; font-weight: ", font.bold ? "bold" : "normal", ";"});
  }

  void Common() {
    const std::string face = Colour(kButtonFace);
    const std::string text = Colour(kWindowText);
    Rule("html", {" background: #6f8fa8;"});
    Rule("body",
         {" margin: 0; padding: 24px 8px; font-family: ", kFontFamily, "; color: ", text, ";"});
    // Widths and heights then include borders and padding, as the design's rectangles do. Without
    // this rule each bordered or padded control would grow beyond its place.
    Rule("*, *::before, *::after", {" box-sizing: border-box;"});
    // The extra 2 pixels hold the border of 1 pixel on each side, leaving the full client width
    // for the form.
    Rule(".window", {" width: ", Px(kForm1ClientWidth + 2), "; margin: 0 auto; background: ", face,
                     "; border: 1px solid #404040;"});
    Rule(".title-bar",
         {" margin: 0; height: ", Px(kTitleBarHeight), "; line-height: ", Px(kTitleBarHeight),
          "; padding: 0 6px; font-size: 13px; font-weight: bold; color: #ffffff; "
          "background: linear-gradient(to right, #0a246a, #a6caf0); "
          "white-space: nowrap; overflow: hidden;"});
    // The controls' order on top of each other stays inside the window.
    Rule(".form", {" position: relative; z-index: 0; width: ", Px(kForm1ClientWidth),
                   "; height: ", Px(kForm1ClientHeight), "; margin-bottom: ", Px(kCodeStripHeight),
                   "; background: ", face, ";"});
    Rule(".panel", {" position: absolute; background: ", face, ";"});
    Rule(".background", {" position: absolute; background: linear-gradient(", Colour(kGradientTop),
                         ", ", Colour(kGradientBottom), ");"});
    // The caption centred on its plate, cut off at the plate's edges when it is longer.
    Rule(".raised", {" position: absolute; display: flex; justify-content: center; "
                     "align-items: center; margin: 0; padding: 0; overflow: hidden; "
                     "white-space: nowrap; background: ",
                     Colour(kActiveBorder), "; box-shadow: ", BevelShadow(Bevel::Raised),
                     "; text-shadow: -1px -1px 0 ", Colour(kCaptionText), ";"});
    Rule(".verdict", {" position: absolute; white-space: nowrap; line-height: 24px; background: ",
                      Colour(kVerdictBackground), ";"});
    Rule(".button", {" position: absolute; margin: 0; padding: 0 2px; font-family: inherit; "
                     "color: ",
                     text,
                     "; white-space: nowrap; overflow: hidden; background: "
                     "linear-gradient(#fbfbfb, #e3e3e3); border: 1px solid #8e8e8e; "
                     "border-radius: 3px;"});
    Rule(".button:hover:not(:disabled)", {" background: linear-gradient(#ffffff, #ebebeb);"});
    // Stands after the hover rule because a pressed button is usually hovered as well. The two
    // selectors weigh the same, so the later one wins.
    Rule(".button:active:not(:disabled)", {" background: linear-gradient(#d6d6d6, #e4e4e4);"});
    Rule(".button:focus-visible", {" outline: 1px dotted #000000; outline-offset: -4px;"});
    Rule(".button:disabled", {" color: #a3a3a3; background: #efefef; border-color: #c4c4c4;"});
    Rule(".edit", {" position: absolute; margin: 0; padding: 0 3px; font-family: inherit; color: ",
                   text, "; background: #ffffff; border: 1px solid #8e8e8e; border-radius: 2px;"});
    Rule(".edit:focus", {" outline: 2px solid #308cc6; outline-offset: -2px;"});
    Rule(".edit:disabled", {" background: #efefef; border-color: #c4c4c4;"});
    // Read by screen readers, not shown.
    Rule(".announcer", {" position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0; "
                        "overflow: hidden; clip-path: inset(50%); white-space: nowrap; "
                        "border: 0;"});
    Rule("dialog", {" padding: 0; color: ", text, "; background: ", face,
                    "; border: 1px solid #404040; box-shadow: 2px 2px 6px rgba(0, 0, 0, 0.4);"});
    Rule("dialog::backdrop", {" background: rgba(0, 0, 0, 0.1);"});
    Rule(".box", {" min-width: 260px; max-width: 480px;"});
    Rule(".box-body", {" display: flex; align-items: center; gap: 12px; padding: 16px 16px 8px;"});
    Rule(".box-text", {" margin: 0; font-size: 12px; white-space: pre-wrap;"});
    Rule(".box-buttons",
         {" display: flex; justify-content: flex-end; gap: 8px; padding: 8px 16px 12px;"});
    // Puts box buttons back into the row's flow. It has the same weight as the .button rule with
    // its absolute position, so it must stay below that rule.
    Rule(".box-button", {" position: static; min-width: 75px; height: 25px; font-size: 12px;"});
    Rule(".box-icon", {" flex: none; width: 32px; height: 32px; border-radius: 50%; "
                       "color: #ffffff; font: bold 22px/32px serif; text-align: center;"});
    Rule(".box-icon.information", {" background: #2c6fc4;"});
    Rule(".box-icon.information::before", {" content: \"i\";"});
    Rule(".box-icon.error", {" background: #d62d20;"});
    // The doubled backslash leaves a single one in the sheet, where CSS reads the escape as a
    // multiplication sign.
    Rule(".box-icon.error::before", {" content: \"\\00d7\";"});
  }

  void PanelRule(std::size_t i) {
    const PanelDesign& panel = kForm1Panels[i];
    // Only real panels get an outer bevel; a background's bevel is not drawn.
    const bool bevelled = panel.kind == PanelKind::Panel && panel.outer != Bevel::None;
    // A panel inside a panel cuts its buttons off at its edges.
    const bool cuts = panel.parent != Parent::Form1;
    // Parts that do not apply are passed as empty strings, which leaves the rule with only its
    // place.
    IdRule(panel.name, {Place(PanelRect(i)), bevelled ? " box-shadow: " : "",
                        bevelled ? BevelShadow(panel.outer) : "", bevelled ? ";" : "",
                        cuts ? " overflow: hidden;" : ""});
  }

  // Where two controls overlap, the earlier in the design stays on top.
  void ControlRule(std::size_t i) {
    const ControlDesign& design = kForm1Controls[i];
    const DesignRect& r = design.bounds;
    std::string place;
    switch (design.kind) {
      case ControlKind::RaisedLabel:
        place = Place(r);
        // A caption the window sets widens the plate to the right where it is longer.
        if (design.control) {
          // The design's width becomes the minimum once the element has the class "set", and the
          // left edge stays where it was. The selector is an id with a class, so it outweighs the
          // plain id rule for the same label, which fixes the width.
          IdRule(Cat({design.name, ".set"}),
                 {" width: auto; min-width: ", Px(r.width), "; padding: 0 4px;"});
        }
        break;
      case ControlKind::VerdictLabel:
        // As wide as its text.
        place = Cat({" left: ", Px(r.left), "; top: ", Px(r.top), "; height: ", Px(r.height), ";"});
        break;
      case ControlKind::Button:
      case ControlKind::Edit:
        place = Place(r);
        break;
    }
    // Counts down from the number of controls: of three, the first gets 3 and the last 1. Nothing
    // falls to 0, so controls lie above the panels beside them, which have no z-index.
    IdRule(design.name, {place, Font(design.font),
                         " z-index: ", std::to_string(kForm1Controls.size() - i), ";"});
  }

  // The strip's element sits inside Panel2, hence the shifted coordinates. They allow for one
  // level of nesting only, so Panel2 has to lie directly on the form; PanelRule would also clip a
  // deeper panel, hiding a strip that lies beneath it.
  void CodeStripRules() {
    IdRule(kCodeStripName, {" position: absolute;", Place(CodeStripInPanel2()),
                            " background: ", Colour(kButtonFace),
                            "; box-shadow: ", BevelShadow(Bevel::Raised), ";"});
    // Both children are centred in the strip's 44 pixels: the label takes 11 + 22 + 11 and the
    // field 6 + 32 + 6. A change of the strip's height needs new tops for both.
    IdRule(kCodeLabelName,
           {Place(kCodeLabel), " line-height: ", Px(kCodeLabel.height), ";", Font(kCodeLabelFont)});
    IdRule(kCodeFieldName, {Place(kCodeField), Font(kCodeFieldFont)});
  }

  // Scales the about box from its own resolution to the page's. At 120 dpi a length of 25 becomes
  // (25 * 96 + 60) / 120, which is 20 in whole pixels.
  void AboutRules() {
    const int width = AboutPixels(kAboutBoxClientWidth);
    // It does not block the window: over the window's middle, as a modal box would be.
    IdRule(kAboutBoxName,
           {" position: fixed; z-index: 1; inset: 0; margin: auto; width: ", Px(width + 2),
            "; height: ", Px(AboutPixels(kAboutBoxClientHeight) + kTitleBarHeight + 2), ";"});
    Rule(".about-client",
         {" position: relative; overflow: hidden; width: ", Px(width),
          "; height: ", Px(AboutPixels(kAboutBoxClientHeight)), ";",
          Font({kAboutBoxFont.role, AboutPixels(kAboutBoxFont.height), kAboutBoxFont.bold})});
    // The first shadow in a list is painted on top. The outer bevel therefore covers the outermost
    // pixel of the inner one, which is 2 pixels wide, and both show side by side.
    Rule(".about-panel", {" position: absolute; box-shadow: ", BevelShadow(kAboutPanelOuter), ", ",
                          BevelShadow(kAboutPanelInner, 2), ";"});
    Rule(".about-label", {" position: absolute; white-space: nowrap;"});
    Rule(".about-label.wraps", {" white-space: normal;"});
    // The program's icon: a green disc with a white tick.
    Rule(".program-icon", {" position: absolute; border-radius: 50%; background: #1a9850; "
                           "border: 2px solid #11693a;"});
    Rule(".program-icon::after",
         {" content: \"\"; position: absolute; left: 30%; top: 12%; width: 32%; height: 56%; "
          "border: solid #ffffff; border-width: 0 4px 4px 0; transform: rotate(40deg);"});
    // Must build ids exactly as AboutDialog does in the markup, or the rules below match nothing.
    const auto id = [](std::string_view name) { return Cat({kAboutBoxName, "-", name}); };
    IdRule(id(kAboutPanelName), {Place(AboutRect(kAboutPanel))});
    IdRule(id(kAboutIconName), {Place(AboutRect(kAboutIcon))});
    for (const AboutLabelDesign& label : kAboutLabels) {
      const DesignRect r = AboutRect(label.bounds);
      // A design width of zero or less means the label is as wide as its text, so no width is
      // written. The design's value is tested, not the scaled one.
      const bool sized = label.bounds.width > 0;
      IdRule(id(label.name), {" left: ", Px(r.left), "; top: ", Px(r.top), ";",
                              sized ? " width: " : "", sized ? Px(r.width) : "", sized ? ";" : ""});
    }
    IdRule(id(kAboutOkName), {Place(AboutRect(kAboutOkButton)), " font-weight: normal;"});
  }

  css::Sheet css_;
};

}  // namespace

// Each call builds a new sheet from the design.
std::string StudentPageCss() {
  return Style().Sheet();
}

}  // namespace ortan

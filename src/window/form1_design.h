#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "window/control.h"
#include "window/design_types.h"
#include "window/form1.h"

namespace ortan {

// The checker window as designed, for every view: its controls, panels, fonts, colours and tab
// order. Pixels are at 96 dpi; texts are UTF-8. A view builds its window by walking these tables
// and adds only what is its own: the face behind each font role, the drawing and the scaling.

inline constexpr std::string_view kForm1Name = "Form1";
inline constexpr std::string_view kForm1Title = "ОРТАН5";
inline constexpr int kForm1ClientWidth = 688;
inline constexpr int kForm1ClientHeight = 409;

// Where a control or panel sits: the window itself or one of its panels.
enum class Parent { Form1, Panel1, Panel2, Panel3 };

enum class PanelKind { Panel, Background };
// A panel takes a strip of `size` pixels along the top or the right of what is left of its
// parent's client area inside the parent's bevels, or all that is left (Client).
enum class Align { Top, Right, Client };

struct PanelDesign {
  std::string_view name;
  PanelKind kind;
  Parent parent;
  Align align;
  int size;
  Bevel outer;  // a panel's one-pixel bevel; backgrounds have none
};

// In the order of their alignment; Panel1, Panel2 and Panel3 first, in the order of Parent.
inline constexpr std::array kForm1Panels = std::to_array<PanelDesign>({
    {"Panel1", PanelKind::Panel, Parent::Form1, Align::Top, 33, Bevel::Raised},
    {"Panel2", PanelKind::Panel, Parent::Form1, Align::Client, 0, Bevel::Raised},
    {"Panel3", PanelKind::Panel, Parent::Panel1, Align::Right, 215, Bevel::Raised},
    {"abcBackground1", PanelKind::Background, Parent::Panel1, Align::Client, 0, Bevel::None},
    {"abcBackground2", PanelKind::Background, Parent::Panel2, Align::Client, 0, Bevel::None},
});

// The panel that `parent` names; Form1 is no panel.
constexpr const PanelDesign& PanelOf(Parent parent) {
  return kForm1Panels[static_cast<std::size_t>(parent) - 1];
}
static_assert(PanelOf(Parent::Panel1).name == "Panel1" &&
              PanelOf(Parent::Panel2).name == "Panel2" &&
              PanelOf(Parent::Panel3).name == "Panel3" &&
              kForm1Panels[3].kind == PanelKind::Background &&
              kForm1Panels[4].kind == PanelKind::Background);

enum class ControlKind { Button, Edit, RaisedLabel, VerdictLabel };

// Buttons and edit fields take the focus; labels do not.
constexpr bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::Button || kind == ControlKind::Edit;
}

// What a control's click (button) or text change (edit field) runs.
using Handler = void (TForm1::*)();

struct ControlDesign {
  std::string_view name;
  std::optional<Control> control;  // how the window's behaviour knows it, if it does
  ControlKind kind;
  Parent parent;
  DesignRect bounds;  // a verdict label's width is its text's
  std::string_view caption;
  FontDesign font;
  Handler handler;
  bool enabled;
};

namespace form1_design {

constexpr FontDesign Sans(int height) {
  return {FontRole::Sans, height, true};
}
constexpr FontDesign Heading(int height) {
  return {FontRole::Heading, height, true};
}

constexpr ControlDesign ButtonAt(std::string_view name, std::optional<Control> control,
                                 Parent parent, DesignRect bounds, std::string_view caption,
                                 FontDesign font, Handler handler, bool enabled = true) {
  return {name, control, ControlKind::Button, parent, bounds, caption, font, handler, enabled};
}
constexpr ControlDesign EditAt(std::string_view name, std::optional<Control> control,
                               DesignRect bounds, std::string_view text, FontDesign font,
                               Handler handler) {
  return {name, control, ControlKind::Edit, Parent::Panel2, bounds, text, font, handler, true};
}
constexpr ControlDesign RaisedLabelAt(std::string_view name, std::optional<Control> control,
                                      DesignRect bounds, std::string_view caption,
                                      FontDesign font) {
  return {name,    control, ControlKind::RaisedLabel, Parent::Panel2, bounds, caption, font,
          nullptr, true};
}
constexpr ControlDesign VerdictAt(std::string_view name, int i, int left, int top) {
  return {name,
          ortan::VerdictLabel(i),
          ControlKind::VerdictLabel,
          Parent::Panel2,
          {left, top, 10, 24},
          "",
          {FontRole::Sans, 19, false},
          nullptr,
          true};
}

}  // namespace form1_design

// In tab order, Panel3's buttons before Panel2's controls; the labels, which take no focus, come
// first. The window
// has no default or cancel button: Enter and Esc do nothing on it.
inline constexpr std::array kForm1Controls = [] {
  using namespace form1_design;
  using enum Control;
  using P = Parent;
  using F = TForm1;
  return std::to_array<ControlDesign>({
      ButtonAt("Button1", {}, P::Panel3, {136, 0, 81, 33}, "ВЫХОД", Sans(15), &F::Button1Click),
      ButtonAt("Button5", {}, P::Panel3, {0, 0, 137, 33}, "О программе", Sans(16),
               &F::Button5Click),

      RaisedLabelAt("abcRotLabel5", {}, {229, 9, 176, 23}, "ИСХОДНЫЕ ДАННЫЕ", Heading(16)),
      RaisedLabelAt("abcRotLabel1", {}, {41, 35, 63, 22}, "ГРУППА", Heading(15)),
      RaisedLabelAt("abcRotLabel2", {}, {131, 35, 60, 22}, "НОМЕР", Heading(15)),
      RaisedLabelAt("abcRotLabel3", {}, {225, 35, 46, 22}, "ТЕМА", Heading(15)),
      RaisedLabelAt("abcRotLabel4", {}, {357, 35, 278, 22}, "ФАМИЛИЯ И ИНИЦИАЛЫ СТУДЕНТА",
                    Heading(15)),
      RaisedLabelAt("abcRotLabel6", AnswersHeading, {279, 138, 74, 23}, "ОТВЕТЫ", Heading(16)),
      RaisedLabelAt("abcRotLabel7", {}, {13, 173, 17, 31}, "1", Heading(23)),
      RaisedLabelAt("abcRotLabel8", {}, {13, 222, 16, 28}, "2", Heading(21)),
      RaisedLabelAt("abcRotLabel9", {}, {13, 270, 16, 28}, "3", Heading(21)),
      RaisedLabelAt("abcRotLabel10", {}, {340, 174, 16, 28}, "4", Heading(21)),
      RaisedLabelAt("abcRotLabel11", {}, {340, 222, 16, 28}, "5", Heading(21)),
      RaisedLabelAt("abcRotLabel12", {}, {340, 270, 16, 28}, "6", Heading(21)),
      VerdictAt("Label1", 0, 176, 184),
      VerdictAt("Label2", 1, 176, 232),
      VerdictAt("Label3", 2, 176, 280),
      VerdictAt("Label4", 3, 488, 184),
      VerdictAt("Label5", 4, 488, 232),
      VerdictAt("Label6", 5, 488, 280),

      EditAt("Edit1", GroupField, {48, 56, 49, 28}, "1", Sans(16), &F::Edit1Change),
      EditAt("Edit2", NumberField, {136, 56, 49, 28}, "1", Sans(16), &F::Edit2Change),
      EditAt("Edit3", TopicField, {224, 56, 49, 28}, "1", Sans(16), &F::Edit3Change),
      EditAt("Edit4", NameField, {336, 56, 297, 28}, "", Sans(16), nullptr),
      ButtonAt("Button2", CheckInButton, P::Panel2, {192, 96, 281, 33}, "ПРОВЕРКА ИСХОДНЫХ ДАННЫХ",
               Sans(15), &F::Button2Click),
      EditAt("Edit5", AnswerField1, {48, 176, 113, 34}, "", Sans(23), &F::Edit5Change),
      ButtonAt("Button3", CheckButton, P::Panel2, {176, 328, 201, 33}, "ПРОВЕРКА ОТВЕТОВ", Sans(15),
               &F::Button3Click, false),
      EditAt("Edit6", AnswerField2, {48, 224, 113, 34}, "", Sans(23), &F::Edit6Change),
      EditAt("Edit7", AnswerField3, {48, 272, 113, 34}, "", Sans(23), &F::Edit7Change),
      EditAt("Edit8", AnswerField4, {368, 176, 113, 34}, "", Sans(23), &F::Edit8Change),
      EditAt("Edit9", AnswerField5, {368, 224, 113, 34}, "", Sans(23), &F::Edit9Change),
      EditAt("Edit10", AnswerField6, {368, 272, 113, 34}, "", Sans(23), &F::Edit10Change),
      ButtonAt("Button4", CancelButton, P::Panel2, {376, 328, 113, 33}, "ОТМЕНА", Sans(15),
               &F::Button4Click, false),
  });
}();

// The index in kForm1Controls of each Control, in the order of Control; every Control has
// exactly one design.
inline constexpr std::array kControlDesignIndex = [] {
  std::array<std::size_t, kControlCount> index{};
  for (int c = 0; c < kControlCount; ++c) {
    std::size_t found = kForm1Controls.size();
    for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
      if (kForm1Controls[i].control == static_cast<Control>(c)) {
        if (found != kForm1Controls.size()) throw "two designs for one control";
        found = i;
      }
    }
    if (found == kForm1Controls.size()) throw "a control without a design";
    index[static_cast<std::size_t>(c)] = found;
  }
  return index;
}();

constexpr const ControlDesign& DesignOf(Control control) {
  return kForm1Controls[kControlDesignIndex[static_cast<std::size_t>(control)]];
}

// The index in kForm1Controls of that design name, or the table's size.
constexpr std::size_t DesignIndex(std::string_view name) {
  std::size_t i = 0;
  while (i < kForm1Controls.size() && kForm1Controls[i].name != name) ++i;
  return i;
}

// A panel's frame in the window's client area, edges exclusive on the right and bottom.
struct Frame {
  int left;
  int top;
  int right;
  int bottom;
};

// The frames of kForm1Panels (in its order) in a client area of that size. `scale` turns the
// design's strip sizes into the view's pixels; a bevel is one pixel at any scaling.
template <class Scale>
constexpr std::array<Frame, kForm1Panels.size()> PanelFrames(int clientWidth, int clientHeight,
                                                             Scale scale) {
  std::array<Frame, kForm1Panels.size()> frames{};
  // What is left of each parent's client area, by Parent.
  std::array<Frame, 4> rooms{};
  rooms[static_cast<std::size_t>(Parent::Form1)] = {0, 0, clientWidth, clientHeight};
  for (std::size_t i = 0; i < kForm1Panels.size(); ++i) {
    const PanelDesign& panel = kForm1Panels[i];
    Frame& room = rooms[static_cast<std::size_t>(panel.parent)];
    Frame& frame = frames[i];
    switch (panel.align) {
      case Align::Top:
        frame = {room.left, room.top, room.right, room.top + scale(panel.size)};
        room.top = frame.bottom;
        break;
      case Align::Right:
        frame = {room.right - scale(panel.size), room.top, room.right, room.bottom};
        room.right = frame.left;
        break;
      case Align::Client:
        frame = room;
        room = {room.left, room.top, room.left, room.top};
        break;
    }
    if (panel.kind == PanelKind::Panel) {
      const int bevel = panel.outer == Bevel::None ? 0 : 1;
      rooms[i + 1] = {frame.left + bevel, frame.top + bevel, frame.right - bevel,
                      frame.bottom - bevel};
    }
  }
  return frames;
}

}  // namespace ortan

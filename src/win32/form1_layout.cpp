/*
 * Holds the form's controls as one constant table and hands it out as a read-only span. Each row
 * gives a control's kind, panel, rectangle, starting caption, font and handler, with small helpers
 * turning widths into edges and heights into bold fonts. The order of the rows carries meaning,
 * since it is the tab order within a panel.
 */
#include "win32/form1_layout.h"

#include <array>

namespace ortan::win32 {

namespace {

using enum ControlKind;
using enum Container;

// RECT stores edges, while the rows give sizes: Button1 at 136 with width 81 gets the right edge
// 217.
constexpr RECT Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// The `true` asks for bold, as it does in Arial below.
constexpr FontSpec Sans(int height) {
  return {kSansSerif, height, true};
}
constexpr FontSpec Arial(int height) {
  return {kArial, height, true};
}
// Written out in full because Sans would make it bold.
constexpr FontSpec kVerdictFont{kSansSerif, 19, false};

// The array takes its length from the rows, so adding one needs no count changed. Coordinates
// start at the corner of the row's own panel, so equal numbers in ButtonPanel and MainPanel are
// different places. The answer fields stand 48 pixels apart, at 176, 224 and 272, in columns at 48
// and 368, and each verdict label starts 8 pixels below the top of its field; moving a field means
// moving its label too. A null handler means that no TForm1 method belongs to the control, so it
// must be tested before a call.
const std::array kLayout = std::to_array<ControlLayout>({
    {"Button1", Button, ButtonPanel, Bounds(136, 0, 81, 33), L"ВЫХОД", Sans(15),
     &TForm1::Button1Click},
    {"Button5", Button, ButtonPanel, Bounds(0, 0, 137, 33), L"О программе", Sans(16),
     &TForm1::Button5Click},

    {"abcRotLabel5", RaisedLabel, MainPanel, Bounds(229, 9, 176, 23), L"ИСХОДНЫЕ ДАННЫЕ", Arial(16),
     nullptr},
    {"abcRotLabel1", RaisedLabel, MainPanel, Bounds(41, 35, 63, 22), L"ГРУППА", Arial(15), nullptr},
    {"abcRotLabel2", RaisedLabel, MainPanel, Bounds(131, 35, 60, 22), L"НОМЕР", Arial(15), nullptr},
    {"abcRotLabel3", RaisedLabel, MainPanel, Bounds(225, 35, 46, 22), L"ТЕМА", Arial(15), nullptr},
    {"abcRotLabel4", RaisedLabel, MainPanel, Bounds(357, 35, 278, 22),
     L"ФАМИЛИЯ И ИНИЦИАЛЫ СТУДЕНТА", Arial(15), nullptr},
    {"abcRotLabel6", RaisedLabel, MainPanel, Bounds(279, 138, 74, 23), L"ОТВЕТЫ", Arial(16),
     nullptr},
    {"abcRotLabel7", RaisedLabel, MainPanel, Bounds(13, 173, 17, 31), L"1", Arial(23), nullptr},
    {"abcRotLabel8", RaisedLabel, MainPanel, Bounds(13, 222, 16, 28), L"2", Arial(21), nullptr},
    {"abcRotLabel9", RaisedLabel, MainPanel, Bounds(13, 270, 16, 28), L"3", Arial(21), nullptr},
    {"abcRotLabel10", RaisedLabel, MainPanel, Bounds(340, 174, 16, 28), L"4", Arial(21), nullptr},
    {"abcRotLabel11", RaisedLabel, MainPanel, Bounds(340, 222, 16, 28), L"5", Arial(21), nullptr},
    {"abcRotLabel12", RaisedLabel, MainPanel, Bounds(340, 270, 16, 28), L"6", Arial(21), nullptr},
    {"Label1", VerdictLabel, MainPanel, Bounds(176, 184, 10, 24), L"", kVerdictFont, nullptr},
    {"Label2", VerdictLabel, MainPanel, Bounds(176, 232, 10, 24), L"", kVerdictFont, nullptr},
    {"Label3", VerdictLabel, MainPanel, Bounds(176, 280, 10, 24), L"", kVerdictFont, nullptr},
    {"Label4", VerdictLabel, MainPanel, Bounds(488, 184, 10, 24), L"", kVerdictFont, nullptr},
    {"Label5", VerdictLabel, MainPanel, Bounds(488, 232, 10, 24), L"", kVerdictFont, nullptr},
    {"Label6", VerdictLabel, MainPanel, Bounds(488, 280, 10, 24), L"", kVerdictFont, nullptr},

    {"Edit1", Edit, MainPanel, Bounds(48, 56, 49, 28), L"1", Sans(16), &TForm1::Edit1Change},
    {"Edit2", Edit, MainPanel, Bounds(136, 56, 49, 28), L"1", Sans(16), &TForm1::Edit2Change},
    {"Edit3", Edit, MainPanel, Bounds(224, 56, 49, 28), L"1", Sans(16), &TForm1::Edit3Change},
    {"Edit4", Edit, MainPanel, Bounds(336, 56, 297, 28), L"", Sans(16), nullptr},
    {"Button2", Button, MainPanel, Bounds(192, 96, 281, 33), L"ПРОВЕРКА ИСХОДНЫХ ДАННЫХ", Sans(15),
     &TForm1::Button2Click},
    {"Edit5", Edit, MainPanel, Bounds(48, 176, 113, 34), L"", Sans(23), &TForm1::Edit5Change},
    // The check button sits between answer fields 1 and 2 in the tab order.
    {"Button3", Button, MainPanel, Bounds(176, 328, 201, 33), L"ПРОВЕРКА ОТВЕТОВ", Sans(15),
     &TForm1::Button3Click},
    {"Edit6", Edit, MainPanel, Bounds(48, 224, 113, 34), L"", Sans(23), &TForm1::Edit6Change},
    {"Edit7", Edit, MainPanel, Bounds(48, 272, 113, 34), L"", Sans(23), &TForm1::Edit7Change},
    {"Edit8", Edit, MainPanel, Bounds(368, 176, 113, 34), L"", Sans(23), &TForm1::Edit8Change},
    {"Edit9", Edit, MainPanel, Bounds(368, 224, 113, 34), L"", Sans(23), &TForm1::Edit9Change},
    {"Edit10", Edit, MainPanel, Bounds(368, 272, 113, 34), L"", Sans(23), &TForm1::Edit10Change},
    {"Button4", Button, MainPanel, Bounds(376, 328, 113, 33), L"ОТМЕНА", Sans(15),
     &TForm1::Button4Click},
});

}  // namespace

// The span points into the table itself, which lives as long as the program, so callers may keep
// it and nothing is copied.
std::span<const ControlLayout> Form1Layout() {
  return kLayout;
}

}  // namespace ortan::win32

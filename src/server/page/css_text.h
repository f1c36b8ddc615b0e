#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ortan::css {

// The pieces the page's style sheet is written with.

inline std::string Px(int pixels) {
  std::string text = std::to_string(pixels);
  text += "px";
  return text;
}

// Texts put together by appending: GCC 12 takes a short literal added to a string for a memcpy
// of 2^63 bytes (its bug 105329).
inline std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

// Rules written one after the other, each on a line of its own.
class Sheet {
 public:
  void Rule(std::string_view selector, std::initializer_list<std::string_view> declarations) {
    text_ += selector;
    text_ += " {";
    for (const std::string_view part : declarations) text_ += part;
    text_ += " }\n";
  }

  // The rule of one element, by its id.
  void IdRule(std::string_view id, std::initializer_list<std::string_view> declarations) {
    Rule(Cat({"#", id}), declarations);
  }

  void Append(std::string_view text) { text_ += text; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace ortan::css

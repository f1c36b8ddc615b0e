/*
 * Parses the settings text in one pass, line by line, without copying it: each line is cut off the
 * front of the view, trimmed, and taken as a section heading or a setting. The first error ends
 * the reading with an exception that carries the line's number. Whether an address was given at
 * all is known only after the last line.
 */
#include "client/client_settings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

namespace ortan {

namespace {

std::string_view Trimmed(std::string_view text) {
  // With the carriage return counted as blank, lines ending in CR LF read like those ending in LF.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// At most 60 bytes of `text`, cut between characters, as a message quotes it.
std::string Quoted(std::string_view text) {
  std::size_t size = std::min<std::size_t>(text.size(), 60);
  // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to where that
  // character starts: if byte 60 is the second half of a Cyrillic letter, 59 bytes are kept.
  while (size > 0 && size < text.size() &&
         (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) {
    --size;
  }
  return "«" + std::string(text.substr(0, size)) + (size < text.size() ? "…»" : "»");
}

[[noreturn]] void Refuse(int line, const std::string& why) {
  throw std::invalid_argument("строка " + std::to_string(line) + ": " + why);
}

std::chrono::seconds TimeoutOf(int line, std::string_view value) {
  const std::string why = "время ожидания (timeout) должно быть целым числом секунд от 1 до " +
                          std::to_string(kLongestTimeout.count()) + ", а не " + Quoted(value);
  // At most three digits reach std::stoi, so it can neither fail nor overflow: "1000" is refused
  // here, "301" by the range check below, and "007" passes as 7.
  if (value.empty() || value.size() > 3 || !std::all_of(value.begin(), value.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    Refuse(line, why);
  }
  const int seconds = std::stoi(std::string(value));
  if (seconds < 1 || seconds > kLongestTimeout.count()) Refuse(line, why);
  return std::chrono::seconds(seconds);
}

}  // namespace

ClientSettings ReadClientSettings(std::string_view text) {
  // Left in place, the mark would hide the opening bracket of a heading on the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  ClientSettings settings;
  std::optional<ServiceAddress> address;
  bool timeoutSeen = false;
  std::string section;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trimmed(text.substr(0, end));
    // The last line may lack a line feed; end is then the text's size, and the min keeps the
    // removal within the view.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;

    if (line.front() == '[') {
      // A lone "[" is refused here too, so the line has at least two characters when size() - 2 is
      // taken.
      if (line.back() != ']') Refuse(lineNumber, "нет закрывающей скобки ] у названия раздела");
      section = Lowered(Trimmed(line.substr(1, line.size() - 2)));
      if (section != "service") {
        Refuse(lineNumber, "неизвестный раздел [" + std::string(line.substr(1, line.size() - 2)) +
                               "] (известен только [service])");
      }
      continue;
    }
    const std::size_t equals = line.find('=');
    // Only the first equals sign divides the line; later ones stay in the value.
    if (equals == std::string_view::npos) {
      Refuse(lineNumber, "ожидалась строка вида «параметр = значение», а не " + Quoted(line));
    }
    if (section.empty()) Refuse(lineNumber, "параметр стоит вне раздела [service]");
    const std::string name = Lowered(Trimmed(line.substr(0, equals)));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (name == "address") {
      if (address) Refuse(lineNumber, "адрес сервера (address) задан второй раз");
      try {
        address = ParseServiceAddress(value);
      } catch (const std::invalid_argument& bad) {
        Refuse(lineNumber, bad.what());
      }
    } else if (name == "timeout") {
      if (timeoutSeen) Refuse(lineNumber, "время ожидания (timeout) задано второй раз");
      settings.timeout = TimeoutOf(lineNumber, value);
      timeoutSeen = true;
    } else {
      Refuse(lineNumber, "неизвестный параметр «" + std::string(Trimmed(line.substr(0, equals))) +
                             "» (известны address и timeout)");
    }
  }
  if (!address) {
    throw std::invalid_argument(
        "не задан адрес сервера: нужна строка «address = http://...» в разделе [service]");
  }
  settings.service = *address;
  return settings;
}

}  // namespace ortan

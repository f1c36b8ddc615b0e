/*
 * Puts CLI11's own words into the tool's language. Help headings are replaced through the
 * formatter's labels before parsing. Parse errors carry finished English sentences, so they are
 * recognised afterwards by regular expressions, and the captured parts are put into a translated
 * template.
 */
#include "tools/cli_text.h"

#include <memory>
#include <regex>

#include "tools/tool_texts.h"

namespace ortan {

namespace {

// The library's messages that a command line of this tool can meet, with the arguments they
// carry as groups; the English text is the pattern to translate.
struct ErrorPattern {
  const char* pattern;
  const char* english;  // with {1}, {2} for the groups
};

// The first match wins, so narrow patterns stand before wide ones. "A subcommand is required"
// would otherwise match the second pattern with {1} as "A subcommand". Likewise "--format: Value x
// not in {csv,table}" would match the last pattern with {2} as "Value x" instead of "x".
constexpr ErrorPattern kErrorPatterns[] = {
    {R"(A subcommand is required)", "A subcommand is required"},
    {R"((.+) is required)", "{1} is required"},
    {R"(The following arguments? (?:was|were) not expected: (.*))", "Not expected: {1}"},
    {R"((.+): (\d+) required (\S+) missing)", "{1}: a value is missing"},
    {R"((.+): Check (.*) value in \{(.*)\} FAILED)", "{1}: {2} is not one of {3}"},
    {R"((.+): Value (.*) not in \{(.*)\})", "{1}: {2} is not one of {3}"},
    {R"((.+): (.*) not in \{(.*)\})", "{1}: {2} is not one of {3}"},
};

}  // namespace

void UseTranslatedHelp(CLI::App& tool, Language language) {
  const Texts texts = ToolTexts(language);
  // Subcommands copy the formatter, the option defaults and the help flag from their parent when
  // they are created, so later changes here would not reach them.
  auto formatter = std::make_shared<CLI::Formatter>();
  for (const char* label : {"Usage", "OPTIONS", "SUBCOMMAND", "SUBCOMMANDS", "REQUIRED", "TEXT",
                            "INT", "Positionals"}) {
    formatter->label(label, Tr(texts, label));
  }
  tool.formatter(formatter);
  // Set before the help flag is recreated on the next line, so that the flag falls under the
  // translated heading too.
  tool.option_defaults()->group(Tr(texts, "Options"));
  tool.set_help_flag("-h,--help", Tr(texts, "Print this help message and exit"));
}

std::string TranslatedParseError(const CLI::Error& error, Language language) {
  // Kept in a named string because the match results point into it.
  const std::string message = error.what();
  if (language == Language::English) return message;
  const Texts texts = ToolTexts(language);
  for (const ErrorPattern& known : kErrorPatterns) {
    std::smatch match;
    // regex_match needs the whole message to fit, not just a part.
    if (!std::regex_match(message, match, std::regex(known.pattern))) continue;
    // Groups that a pattern does not have become empty texts.
    const std::string a = match.size() > 1 ? match[1].str() : "";
    const std::string b = match.size() > 2 ? match[2].str() : "";
    const std::string c = match.size() > 3 ? match[3].str() : "";
    return Tr(texts, known.english, {a, b, c});
  }
  // A message no pattern knows is shown in English rather than lost.
  return message;
}

}  // namespace ortan

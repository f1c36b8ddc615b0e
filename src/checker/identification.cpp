/*
 * Converts the three typed identification texts and judges them against the limits of the
 * register. The filter and the check-in share one range test, so they accept the same values,
 * while the answer check only converts.
 */
#include "checker/identification.h"

#include "number_text/conversion.h"
#include "register/student_rec.h"

namespace ortan {

std::int32_t IdFieldMaximum(IdField field) {
  switch (field) {
    case IdField::Group:
      return kGroupCount;
    case IdField::Number:
      return kPlacesPerGroup;
    case IdField::Topic:
      return kTopicCount;
  }
  return 0;
}

namespace {
// The lower bound also refuses text that does not convert, since that arrives here as 0.
bool InRange(IdField field, std::int32_t value) {
  return value >= 1 && value <= IdFieldMaximum(field);
}
}  // namespace

bool IdentificationFilterKeeps(IdField field, std::string_view text) {
  return text.empty() || InRange(field, TextToIntOrZero(text));
}

IdentificationReading ReadIdentification(const std::array<std::string, 3>& texts) {
  std::array<std::int32_t, 3> values{};
  // The index doubles as the IdField value, so the texts must stand in the enum's order. The first
  // problem ends the loop: an empty group hides a topic out of range.
  for (int i = 0; i < 3; ++i) {
    const auto field = static_cast<IdField>(i);
    const auto& text = texts[static_cast<std::size_t>(i)];
    if (text.empty()) return {};
    values[static_cast<std::size_t>(i)] = TextToIntOrZero(text);
    if (!InRange(field, values[static_cast<std::size_t>(i)])) return {std::nullopt, field};
  }
  return {Identification{values[0], values[1], values[2]}, std::nullopt};
}

std::optional<Identification> ReadCheckIdentification(const std::array<std::string, 3>& texts) {
  for (const auto& text : texts) {
    if (text.empty()) return std::nullopt;
  }
  return Identification{TextToIntChecked(texts[0]), TextToIntChecked(texts[1]),
                        TextToIntChecked(texts[2])};
}

}  // namespace ortan

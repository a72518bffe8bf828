/*
 * Splits tagged text into letters that each carry their own size and style. ParseRichText tries
 * every tag at the front of the text and, if none matches, takes one character, so each pass
 * shortens the text and the loop ends.
 */
#include "Text/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

namespace pigment {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kLargestSize = 999;

// Each Take function removes what it recognises from the front of `text`.

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<float> TakeSizeTag(std::string_view& text) {
  std::string_view rest = text;
  if (!Take(rest, "<size=")) return std::nullopt;
  int size = 0;
  // On a missing or overflowing number from_chars leaves `size` at 0, which the range check then
  // rejects.
  rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), size).ptr -
                     rest.data());
  if (size < 1 || size > kLargestSize || !Take(rest, ">")) return std::nullopt;
  text = rest;
  return static_cast<float>(size);
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length in bytes: 0xE4 is 11100100, so three. A single one bit
  // marks a continuation byte without a lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  // Keeps the lead's payload bits: for three bytes the mask is 0x0F, and 0xE4 leaves 4.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not removed, so it is read afresh as the next character
    // or tag.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, float size) {
  std::vector<Letter> letters;
  std::vector<float> sizes{size};
  int boldDepth = 0;
  int italicDepth = 0;
  while (!text.empty()) {
    if (Take(text, "<b>")) {
      ++boldDepth;
    } else if (Take(text, "</b>")) {
      boldDepth = std::max(0, boldDepth - 1);
    } else if (Take(text, "<i>")) {
      ++italicDepth;
    } else if (Take(text, "</i>")) {
      italicDepth = std::max(0, italicDepth - 1);
    } else if (const auto tagged = TakeSizeTag(text)) {
      sizes.push_back(*tagged);
    } else if (Take(text, "</size>")) {
      // The base size is never popped, so `sizes.back()` always exists.
      if (sizes.size() > 1) sizes.pop_back();
    } else {
      letters.push_back({TakeCharacter(text), sizes.back(), boldDepth > 0, italicDepth > 0});
    }
  }
  return letters;
}

}  // namespace pigment

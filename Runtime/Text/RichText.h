#pragma once

#include <string_view>
#include <vector>

namespace pigment {

struct Letter {
  bool operator==(const Letter&) const = default;

  char32_t code = 0;
  float size = 0;
  bool bold = false;
  bool italic = false;
};

// Reads UTF-8 with the tags <b>, <i> and <size=N>. An unclosed tag holds to the end, a stray
// closing tag is dropped, and anything else in angle brackets is plain text.
std::vector<Letter> ParseRichText(std::string_view text, float size);

}  // namespace pigment

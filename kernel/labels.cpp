/*
 * Turns label numbers into label texts or their parts, and classifies the characters of typed
 * label lists. LabelTexts builds every text once in a static table, which AppendLabel, FormatLabel
 * and FormatLabelList copy from. IndexToLabel and IndexToTeXLabel redo the same letter, prime and
 * subscript arithmetic directly, so that the subscript comes out separately. Every entry point
 * rejects numbers outside 0..7877 before it does any arithmetic or indexing.
 */
#include "kernel/labels.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kernel {

namespace {

// The subscript part of a number has 101 states: none, then 0..99. 26 letters times these states
// gives the 2626 of kLabelsPerPrime.
constexpr int kSubscriptStates = 101;  // no subscript, then 0..99

// A label's text: letter, prime, "_" and two digits at most.
struct LabelText {
  // Five characters fill the longest label (letter, prime, underscore, two digits); size says how
  // many are in use.
  std::array<char, 7> chars{};
  std::uint8_t size = 0;
};

// The texts of every label, written once: a list of many points names each from here.
const std::array<LabelText, kLabelCount>& LabelTexts() {
  // Built on the first call and kept for the rest of the run; C++ runs the initialiser of a
  // function-local static only once, even with concurrent callers.
  static const std::array<LabelText, kLabelCount> texts = [] {
    std::array<LabelText, kLabelCount> all{};
    for (int index = 0; index < kLabelCount; ++index) {
      LabelText& text = all[static_cast<std::size_t>(index)];
      std::size_t n = 0;
      // Worked example: index 2627 gives letter 2627 mod 26 = 1 (B), primes 2627 / 2626 = 1 and
      // state 2627 / 26 mod 101 = 101 mod 101 = 0, so the text is B' with no subscript.
      text.chars[n++] = static_cast<char>('A' + index % kLabelLetters);
      const int primes = index / kLabelsPerPrime;
      if (primes == 1) text.chars[n++] = '\'';
      if (primes == 2) text.chars[n++] = '"';
      // The subscript's state: 0 for none, else the subscript (0 to 99) + 1.
      const int subscript_state = index / kLabelLetters % kSubscriptStates;
      if (subscript_state != 0) {
        const int subscript = subscript_state - 1;
        text.chars[n++] = '_';
        // A one-digit subscript gets no leading zero: state 1 writes _0, while state 13 writes
        // _12.
        if (subscript >= 10) text.chars[n++] = static_cast<char>('0' + subscript / 10);
        text.chars[n++] = static_cast<char>('0' + subscript % 10);
      }
      text.size = static_cast<std::uint8_t>(n);
    }
    return all;
  }();
  return texts;
}

}  // namespace

bool IndexToLabel(int index, std::string& letter_and_prime, std::string& subscript) {
  letter_and_prime.clear();
  if (index < 0 || index >= kLabelCount) return false;
  letter_and_prime += static_cast<char>('A' + index % kLabelLetters);
  const int primes = index / kLabelsPerPrime;
  if (primes == 1) letter_and_prime += '\'';
  if (primes == 2) letter_and_prime += '"';
  const int subscript_state = index / kLabelLetters % kSubscriptStates;
  subscript = subscript_state == 0 ? std::string() : std::to_string(subscript_state - 1);
  return true;
}

bool FormatLabel(int index, std::string& out) {
  out.clear();
  return AppendLabel(index, out);
}

bool AppendLabel(int index, std::string& out) {
  if (index < 0 || index >= kLabelCount) return false;
  const LabelText& label = LabelTexts()[static_cast<std::size_t>(index)];
  out.append(label.chars.data(), label.size);
  return true;
}

std::string FormatLabelList(std::span<const std::uint16_t> indices) {
  std::string text;
  std::string label;
  for (std::uint16_t index : indices) {
    // A number outside 0..7877, such as kLabelGroupEnd (10000), makes FormatLabel return false and
    // adds nothing, so group ends do not show in the text.
    if (FormatLabel(index, label)) text += label;
  }
  return text;
}

bool IndexToTeXLabel(int index, std::string& out) {
  std::string subscript;
  if (!IndexToLabel(index, out, subscript)) return false;
  // TeX's prime is the apostrophe: a double prime is two of them.
  if (out.back() == '"') out.replace(out.size() - 1, 1, "''");
  if (!subscript.empty()) out += "_{" + subscript + "}";
  return true;
}

bool IsLabelChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'' || c == '"' ||
         c == '_' || c == '-';
}

bool IsLabelCharUpper(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' || c == '"' || c == '_';
}

bool IsLetterAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return false;
  const char c = text[pos];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigitAt(std::string_view text, std::size_t pos) {
  return pos < text.size() && text[pos] >= '0' && text[pos] <= '9';
}

int IndexArrayFind(std::span<const std::uint16_t> entries, std::uint16_t value) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == value) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace kernel

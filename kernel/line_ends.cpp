/*
 * Rewrites line ends to CR LF: one function adds a CR only before an LF that lacks one, the other
 * also turns each lone CR into CR LF.
 */
#include "kernel/line_ends.h"

namespace kernel {

std::string WithCrLfLineEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An LF at index 0 has no CR before it, so "\n" becomes "\r\n".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
    result += text[i];
  }
  return result;
}

std::string WithCrLfForEveryLineEnd(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      result += "\r\n";
      // Skips the LF of a CR LF pair so the pair yields one CR LF, not two.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace kernel

#pragma once
// Line ends of plain texts: the program keeps CR LF; texts from other systems may end their lines
// with a lone LF or a lone CR.

#include <string>
#include <string_view>

namespace kernel {

// The text with every lone LF (one not after a CR) made CR LF.
std::string WithCrLfLineEnds(std::string_view text);
// The text with every line end, a lone CR as well as a lone LF, made CR LF.
std::string WithCrLfForEveryLineEnd(std::string_view text);

}  // namespace kernel

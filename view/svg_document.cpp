/*
 * Builds the fixed text around an SVG drawing and escapes the program's texts for it. Both
 * escapers turn each character into a code point, write markup characters as entities and drop
 * control characters other than tab, line feed and carriage return. Everything the painters write
 * belongs between SvgHeaderText and SvgTrailerText, since these open and close the root element.
 */
#include "view/svg_document.h"

#include "kernel/text_encoding.h"

namespace view {

namespace {

constexpr const char* kLineEnd = "\r\n";

// Each byte is one character, read through the symbol font's table when symbol is set and as
// program text otherwise. Code points below 0x80 stay single bytes; any other becomes a decimal
// reference, so U+00E9 is written as "&#233;".
std::string Escape(std::string_view text, bool symbol, bool attribute) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto byte = static_cast<std::uint8_t>(ch);
    const char32_t c = symbol ? kernel::SymbolToUnicode(byte) : kernel::ProgramTextToUnicode(byte);
    if (c == U'&') out += "&amp;";
    else if (c == U'<') out += "&lt;";
    else if (c == U'>') out += "&gt;";
    else if (c == U'"' && attribute) out += "&quot;";
    else if (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') continue;  // no XML character
    else if (c < 0x80) out += static_cast<char>(c);
    else out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
  }
  return out;
}

// A UTF-8 text (a file's name) as XML character data, its characters kept as they are; a byte
// that starts no character becomes the replacement character.
std::string EscapeUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = kernel::DecodeUtf8(text, pos).value_or(U'\uFFFD');
    // Unlike Escape, the characters are kept as UTF-8. The noncharacters U+FFFE and U+FFFF, which
    // XML forbids, are written as the replacement character instead.
    if (c == U'&') out += "&amp;";
    else if (c == U'<') out += "&lt;";
    else if (c == U'>') out += "&gt;";
    else if (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') continue;  // no XML character
    else if (c == 0xFFFE || c == 0xFFFF) kernel::AppendUtf8(out, U'\uFFFD');
    else kernel::AppendUtf8(out, c);
  }
  return out;
}

}  // namespace

// width and height give the picture's size and viewBox the drawing's pixel range. For example,
// width 800 with viewWidth 400 draws each view pixel two pixels wide.
std::string SvgHeaderText(int width, int height, int viewWidth, int viewHeight, std::string_view title) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  std::string text;
  text += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>") + kLineEnd;
  text += std::string("<svg version=\"1.1\"") + kLineEnd;
  text += std::string("baseProfile=\"full\"") + kLineEnd;
  text += "width=\"" + w + "\" height=\"" + h + "\"" + kLineEnd;
  // "defer" alone is no valid value: readers that keep to the standard then draw nothing at all.
  text += "viewBox=\"0 0 " + std::to_string(viewWidth) + " " + std::to_string(viewHeight) +
          "\" preserveAspectRatio=\"defer xMidYMid\"" + kLineEnd;
  text += std::string("xmlns=\"http://www.w3.org/2000/svg\"") + kLineEnd;
  text += std::string("xmlns:xlink=\"http://www.w3.org/1999/xlink\"") + kLineEnd;
  text += std::string("xmlns:ev=\"http://www.w3.org/2001/xml-events\">") + kLineEnd;
  text += "<title>" + EscapeUtf8(title) + "</title>" + kLineEnd;
  return text;
}

std::string SvgTrailerText() { return std::string("</svg>") + kLineEnd; }

std::string SvgEscapeText(std::string_view text, bool symbol) { return Escape(text, symbol, false); }

std::string SvgEscapeAttribute(std::string_view text) { return Escape(text, false, true); }

}  // namespace view

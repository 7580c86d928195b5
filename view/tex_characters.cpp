#include "view/tex_characters.h"

#include <array>

namespace view {

namespace {

// Bytes 128 to 255 of program text: Windows-1252, with the program's symbols at 227 (pi), 232
// (Phi), 248 (degree), 251 (radical) and 253 (square). Every entry is one group in TeX's eyes (no
// brace or dollar left open), so it can stand in a box. Only the five codes Windows-1252 leaves
// free have none.
constexpr std::array<const char*, 128> kCharacters{
    "EUR", "", ",", "$f$", ",,", "\\dots", "$\\dagger$", "$\\ddagger$",
    "\\^{}", "\\%o", "\\v S", "$<$", "\\OE", "", "\\v Z", "",
    "", "`", "'", "``", "''", "$\\bullet$", "--", "---",
    "\\~{}", "TM", "\\v s", "$>$", "\\oe", "", "\\v z", "\\\"Y",
    "~", "!`", "\\rlap/c", "{\\it\\$}", "$\\diamond$", "Y", "$|$", "\\S",
    "\\\"{}", "\\copyright", "$^{\\rm a}$", "$\\ll$", "$\\neg$", "-", "(R)", "\\={}",
    "$^\\circ$", "$\\pm$", "$^2$", "$^3$", "\\'{}", "$\\mu$", "\\P", "$\\cdot$",
    "\\c{}", "$^1$", "$^{\\rm o}$", "$\\gg$", "1/4", "1/2", "3/4", "?`",
    "\\`A", "\\'A", "\\^A", "\\~A", "\\\"A", "\\AA", "\\AE", "\\c C",
    "\\`E", "\\'E", "\\^E", "\\\"E", "\\`I", "\\'I", "\\^I", "\\\"I",
    "D", "\\~N", "\\`O", "\\'O", "\\^O", "\\~O", "\\\"O", "$\\times$",
    "\\O", "\\`U", "\\'U", "\\^U", "\\\"U", "\\'Y", "Th", "\\ss",
    "\\`a", "\\'a", "\\^a", "$\\pi$", "\\\"a", "\\aa", "\\ae", "\\c c",
    "$\\Phi$", "\\'e", "\\^e", "\\\"e", "\\`\\i", "\\'\\i", "\\^\\i", "\\\"\\i",
    "d", "\\~n", "\\`o", "\\'o", "\\^o", "\\~o", "\\\"o", "$\\div$",
    "$^\\circ$", "\\`u", "\\'u", "$\\sqrt{}$", "\\\"u", "$^2$", "th", "\\\"y",
};

// The codes of TeX's OT1 text fonts (cmr5, cmr7 and the other Computer Modern Roman fonts).
constexpr int kGrave = 18;
constexpr int kAcute = 19;
constexpr int kCaron = 20;
constexpr int kMacron = 22;
constexpr int kRing = 23;
constexpr int kCedilla = 24;
constexpr int kCircumflex = 94;
constexpr int kTilde = 126;
constexpr int kDieresis = 127;
constexpr int kDotlessI = 16;
// The italic Roman font has the pound sign where the upright one has the dollar.
constexpr int kPound = 36;

struct Accented {
  unsigned char byte;
  int accent;
  const char* base;
};

// The accented letters of program text: the accent's code and the letter it goes on.
constexpr Accented kAccented[] = {
    {0x8A, kCaron, "S"},  {0x8E, kCaron, "Z"},  {0x9A, kCaron, "s"},  {0x9E, kCaron, "z"},
    {0x9F, kDieresis, "Y"}, {0xC0, kGrave, "A"}, {0xC1, kAcute, "A"}, {0xC2, kCircumflex, "A"},
    {0xC3, kTilde, "A"},  {0xC4, kDieresis, "A"}, {0xC5, kRing, "A"}, {0xC8, kGrave, "E"},
    {0xC9, kAcute, "E"},  {0xCA, kCircumflex, "E"}, {0xCB, kDieresis, "E"}, {0xCC, kGrave, "I"},
    {0xCD, kAcute, "I"},  {0xCE, kCircumflex, "I"}, {0xCF, kDieresis, "I"}, {0xD1, kTilde, "N"},
    {0xD2, kGrave, "O"},  {0xD3, kAcute, "O"},  {0xD4, kCircumflex, "O"}, {0xD5, kTilde, "O"},
    {0xD6, kDieresis, "O"}, {0xD9, kGrave, "U"}, {0xDA, kAcute, "U"}, {0xDB, kCircumflex, "U"},
    {0xDC, kDieresis, "U"}, {0xDD, kAcute, "Y"}, {0xE0, kGrave, "a"}, {0xE1, kAcute, "a"},
    {0xE2, kCircumflex, "a"}, {0xE4, kDieresis, "a"}, {0xE5, kRing, "a"}, {0xE7, kCedilla, "c"},
    {0xE9, kAcute, "e"},  {0xEA, kCircumflex, "e"}, {0xEB, kDieresis, "e"}, {0xEC, kGrave, "\\char16"},
    {0xED, kAcute, "\\char16"}, {0xEE, kCircumflex, "\\char16"}, {0xEF, kDieresis, "\\char16"},
    {0xF1, kTilde, "n"},  {0xF2, kGrave, "o"},  {0xF3, kAcute, "o"},  {0xF4, kCircumflex, "o"},
    {0xF5, kTilde, "o"},  {0xF6, kDieresis, "o"}, {0xF9, kGrave, "u"}, {0xFA, kAcute, "u"},
    {0xFC, kDieresis, "u"}, {0xFF, kDieresis, "y"},
};

struct Coded {
  unsigned char byte;
  int code;
};

// The letters and lone accents the fonts hold at a code of their own.
constexpr Coded kCoded[] = {
    {0x88, kCircumflex}, {0x8C, 30}, {0x98, kTilde}, {0x9C, 27}, {0xA8, kDieresis}, {0xAF, kMacron},
    {0xB4, kAcute},      {0xB8, kCedilla}, {0xC6, 29}, {0xD8, 31}, {0xDF, 25}, {0xE6, 26},
};

// The section and paragraph signs as plain TeX sets them, from the math symbols' font.
constexpr int kSectionMathChar = 0x278;
constexpr int kParagraphMathChar = 0x27B;

std::string MathStyle(int points) { return points >= 7 ? "\\scriptstyle " : "\\scriptscriptstyle "; }

}  // namespace

std::string_view TeXCharacter(unsigned char byte) { return byte < 128 ? std::string_view{} : kCharacters[byte - 128]; }

std::string TeXCharacterInRoman(unsigned char byte, int points) {
  const std::string_view own = TeXCharacter(byte);
  if (own.empty()) return {};
  for (const Accented& a : kAccented)
    if (a.byte == byte) return "\\accent" + std::to_string(a.accent) + " " + a.base;
  for (const Coded& c : kCoded)
    if (c.byte == byte) return "\\char" + std::to_string(c.code);
  switch (byte) {
    case 0xA3:
      // The pound sign of the italic font of the size (there is no five-point one: the seven scaled).
      return std::string("{\\font\\kvpound = cmti7") + (points >= 7 ? "" : " at 5pt") + " \\kvpound\\char" +
             std::to_string(kPound) + "}";
    case 0xA7: return "$" + MathStyle(points) + "\\mathchar" + std::to_string(kSectionMathChar) + "$";
    case 0xB6: return "$" + MathStyle(points) + "\\mathchar" + std::to_string(kParagraphMathChar) + "$";
    case 0xC7:
      // The cedilla under a capital, as plain TeX puts it there.
      return "\\ooalign{C\\crcr\\hidewidth\\char" + std::to_string(kCedilla) + "\\hidewidth}";
    default: break;
  }
  // A symbol of a small formula in the math style of the text's size.
  if (own.front() == '$') return "$" + MathStyle(points) + std::string(own.substr(1));
  return std::string(own);
}

}  // namespace view

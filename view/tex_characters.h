#pragma once
// The characters above ASCII of the program's texts (program text: Windows-1252 with the
// program's symbols) as TeX writes them: accents and letters by their commands, symbols as small
// formulas ("$\pi$", "$^\circ$", "$\sqrt{}$"). TeX's standard fonts have nothing at those byte
// codes, so a byte written as it is would not show.

#include <string>
#include <string_view>

namespace view {

// The TeX text of a byte from 128 to 255 in the document's own font, good in text and in math
// mode: the document's accent and letter commands, which fit whatever encoding its font has.
// Empty for ASCII and for the five codes that are no character (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::string_view TeXCharacter(unsigned char byte);

// The same for a text set in one of the OT1 Roman fonts the picture loads itself (cmr5, cmr7)
// at that size in points (5 or 7): accents and the letters an encoding may place elsewhere by
// that font's own codes ("\accent19 e", "\char25"), which do not hang on the document's font
// encoding (a document's T1 accent commands reach for codes cmr5 does not have), and the
// symbols in the math style of the text's size ("$\scriptscriptstyle\pi$" beside 5-point text).
std::string TeXCharacterInRoman(unsigned char byte, int points);

}  // namespace view

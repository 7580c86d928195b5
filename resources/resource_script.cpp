/*
 * Parses the two text formats of the embedded resources. ParseResourceScript runs a ScriptParser,
 * which reads the text line by line and splits each line into tokens with Tokenize. A line opening
 * a MENU, ACCELERATORS or DIALOG block hands control to that block's parser, which reads lines up
 * to its END and then adds the block under its name. ParseStringTable reads one id, a tab and an
 * escaped text per line. Both stop at the first error and return it as file:line: message;
 * whatever was added before the error stays in the output.
 */
#include "resources/resource_script.h"

#include <charconv>

namespace resources {
namespace {

// quoted marks a token written in double quotes. ToInt refuses such a token, so a number in quotes
// does not count as a number, while several statements require their text quoted.
struct Token {
  bool quoted = false;
  std::string text;
};

// Splits a line into words and quoted texts; returns false on an unterminated text.
bool Tokenize(std::string_view line, std::vector<Token>& tokens) {
  tokens.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Spaces, tabs and carriage returns separate tokens. A double quote also ends a bare word, so
    // abc"def" gives the two tokens abc and def.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '"') {
      Token token;
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // A backslash takes the next character as it is, except that t, n and r become tab,
        // newline and carriage return; \" puts a quote inside the text without ending it.
        if (d == '\\' && i < line.size()) {
          const char e = line[i++];
          d = e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
        }
        token.text += d;
      }
      // The tokens already collected stay in tokens; NextLine clears them.
      if (!closed) return false;
      tokens.push_back(std::move(token));
    } else {
      Token token;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"')
        token.text += line[i++];
      tokens.push_back(std::move(token));
    }
  }
  return true;
}

std::optional<int> ToInt(const Token& token) {
  if (token.quoted) return std::nullopt;
  int value = 0;
  const char* first = token.text.data();
  const char* last = first + token.text.size();
  const auto result = std::from_chars(first, last, value);
  // The whole word must be consumed: "12x", "" and "+3" are refused, "-3" is accepted, and a value
  // outside int's range is refused.
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}

// Tries the named keys first, then F1 to F12, then a single capital letter or digit as its own
// character code. "F5" gives kKeyF1 + 4, and "F05" reads as F5. "F13" and "a" are refused, while
// "F" alone is the letter F.
std::optional<int> KeyFromName(std::string_view name) {
  static const std::pair<std::string_view, int> named[] = {
      {"Delete", kKeyDelete}, {"Insert", kKeyInsert},     {"Home", kKeyHome},   {"End", kKeyEnd},
      {"PageUp", kKeyPageUp}, {"PageDown", kKeyPageDown}, {"Left", kKeyLeft},   {"Right", kKeyRight},
      {"Up", kKeyUp},         {"Down", kKeyDown},         {"Escape", kKeyEscape}, {"Enter", kKeyEnter},
      {"Tab", kKeyTab},       {"Backspace", kKeyBackspace}, {"Space", ' '},     {"Plus", '+'},
      {"Minus", '-'},
  };
  for (const auto& [n, code] : named)
    if (n == name) return code;
  if (name.size() >= 2 && name[0] == 'F') {
    int number = 0;
    const auto result = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (result.ec == std::errc() && result.ptr == name.data() + name.size() && number >= 1 && number <= 12)
      return kKeyF1 + number - 1;
  }
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return name[0];
  return std::nullopt;
}

// Peels off modifier prefixes until no '+' remains or the '+' is the last character; the rest must
// name the key. "Ctrl+Shift+F5" sets kControl and kShift with key F5. "Ctrl++" leaves the key "+",
// which is refused, so Plus must be written out. Repeating a modifier is harmless.
std::optional<Accelerator> ParseAccelerator(std::string_view spec) {
  Accelerator accelerator;
  for (;;) {
    const std::size_t plus = spec.find('+');
    if (plus == std::string_view::npos || plus + 1 == spec.size()) break;
    const std::string_view modifier = spec.substr(0, plus);
    if (modifier == "Ctrl") accelerator.modifiers |= kControl;
    else if (modifier == "Shift") accelerator.modifiers |= kShift;
    else if (modifier == "Alt") accelerator.modifiers |= kAlt;
    else return std::nullopt;
    spec.remove_prefix(plus + 1);
  }
  const auto key = KeyFromName(spec);
  if (!key) return std::nullopt;
  accelerator.key = *key;
  return accelerator;
}

std::optional<ControlKind> ControlKindFromName(std::string_view name) {
  static const std::pair<std::string_view, ControlKind> kinds[] = {
      {"STATIC", ControlKind::Static},       {"EDIT", ControlKind::Edit},
      {"MULTIEDIT", ControlKind::MultiEdit}, {"BUTTON", ControlKind::Button},
      {"DEFBUTTON", ControlKind::DefButton}, {"CHECKBOX", ControlKind::CheckBox},
      {"RADIO", ControlKind::Radio},         {"GROUPBOX", ControlKind::GroupBox},
      {"LISTBOX", ControlKind::ListBox},     {"COMBOBOX", ControlKind::ComboBox},
      {"SCROLLBAR", ControlKind::ScrollBar},
  };
  for (const auto& [n, kind] : kinds)
    if (n == name) return kind;
  return std::nullopt;
}

// Each option sets one flag whatever the control's kind. An unknown word returns false so that the
// caller reports it.
bool ApplyOption(std::string_view option, ControlTemplate& control) {
  if (option == "READONLY") control.readOnly = true;
  else if (option == "MULTI") control.multiSelect = true;
  else if (option == "SORT") control.sorted = true;
  else if (option == "GROUP") control.groupStart = true;
  else if (option == "HIDDEN") control.hidden = true;
  else if (option == "DISABLED") control.disabled = true;
  else if (option == "CENTER") control.centered = true;
  else if (option == "RIGHT") control.rightAligned = true;
  else if (option == "VSCROLL") control.verticalScroll = true;
  else if (option == "PASSWORD") control.password = true;
  else return false;
  return true;
}

// Keeps the reading position, the line count and the current line's tokens, which every block
// parser advances in turn; one parser serves one Run.
class ScriptParser {
 public:
  ScriptParser(std::string_view text, std::string_view fileName, ResourceScript& into)
      : text_(text), fileName_(fileName), into_(into) {}

  std::optional<std::string> Run() {
    while (NextLine()) {
      if (tokens_.empty()) continue;
      const std::string& keyword = tokens_[0].text;
      // The name is checked before the keyword, so even an unknown keyword without a name is
      // reported as a missing name.
      if (tokens_.size() < 2 || tokens_[1].quoted) return Error("a block needs a name");
      const std::string name = tokens_[1].text;
      std::optional<std::string> error;
      if (keyword == "MENU") error = ParseMenu(name);
      else if (keyword == "ACCELERATORS") error = ParseAccelerators(name);
      else if (keyword == "DIALOG") error = ParseDialog(name);
      else return Error("unknown block " + keyword);
      // An error inside a block ends the whole run.
      if (error) return error;
    }
    return std::nullopt;
  }

 private:
  // Skips blank lines and lines whose first non-blank character is #, still counting them so that
  // errors name the script's own lines. A # later in a line belongs to a token. It returns true
  // with the tokens of a line, or with none and badLine_ set when that line's quote is unclosed,
  // and false at the end of the text.
  bool NextLine() {
    tokens_.clear();
    while (pos_ < text_.size()) {
      std::size_t end = text_.find('\n', pos_);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view line = text_.substr(pos_, end - pos_);
      pos_ = end + 1;
      ++lineNumber_;
      std::size_t first = line.find_first_not_of(" \t\r");
      if (first == std::string_view::npos || line[first] == '#') continue;
      if (!Tokenize(line, tokens_)) {
        tokens_.clear();
        badLine_ = true;
      }
      return true;
    }
    return false;
  }

  // Names the line read last; for missing END, that is the script's last line.
  std::string Error(const std::string& what) const {
    return std::string(fileName_) + ":" + std::to_string(lineNumber_) + ": " + what;
  }

  std::optional<std::string> CheckLine() {
    if (badLine_) return Error("unterminated text");
    return std::nullopt;
  }

  // Reads items up to END. A POPUP recurses for its children, which need an END of their own, so
  // nesting may go as deep as the script does. For example, ITEM 101 "Open" gives a command with
  // id 101.
  std::optional<std::string> ParseMenuItems(std::vector<MenuItem>& items) {
    while (NextLine()) {
      if (auto e = CheckLine()) return e;
      if (tokens_.empty()) continue;
      const std::string& keyword = tokens_[0].text;
      if (keyword == "END") return std::nullopt;
      MenuItem item;
      if (keyword == "ITEM") {
        // The check guarantees that the second ToInt below yields a value.
        if (tokens_.size() != 3 || !ToInt(tokens_[1]) || !tokens_[2].quoted) return Error("ITEM <id> \"text\"");
        item.kind = MenuItem::Kind::Command;
        item.id = *ToInt(tokens_[1]);
        item.text = tokens_[2].text;
      } else if (keyword == "SEPARATOR") {
        item.kind = MenuItem::Kind::Separator;
      } else if (keyword == "POPUP") {
        if (tokens_.size() != 2 || !tokens_[1].quoted) return Error("POPUP \"text\"");
        item.kind = MenuItem::Kind::Popup;
        item.text = tokens_[1].text;
        if (auto e = ParseMenuItems(item.children)) return e;
      } else {
        return Error("unknown menu statement " + keyword);
      }
      // A popup is added only after all its children are read.
      items.push_back(std::move(item));
    }
    return Error("missing END");
  }

  std::optional<std::string> ParseMenu(const std::string& name) {
    MenuTemplate menu;
    menu.name = name;
    if (auto e = ParseMenuItems(menu.items)) return e;
    // Added only once its END is read. emplace keeps the first menu of a name and reports the
    // second.
    if (!into_.menus.emplace(name, std::move(menu)).second) return Error("menu " + name + " defined twice");
    return std::nullopt;
  }

  // Each line holds a key spec and a command id: Ctrl+S 101 gives kControl, key 'S' and command
  // 101. Entries keep the script's order.
  std::optional<std::string> ParseAccelerators(const std::string& name) {
    AcceleratorTable table;
    table.name = name;
    while (NextLine()) {
      if (auto e = CheckLine()) return e;
      if (tokens_.empty()) continue;
      if (tokens_[0].text == "END") {
        if (!into_.accelerators.emplace(name, std::move(table)).second)
          return Error("accelerators " + name + " defined twice");
        return std::nullopt;
      }
      // The token count and id are checked before the key spec, so a malformed line reports the
      // expected form rather than an unknown key.
      if (tokens_.size() != 2 || !ToInt(tokens_[1])) return Error("<key> <id>");
      auto accelerator = ParseAccelerator(tokens_[0].text);
      if (!accelerator) return Error("unknown key " + tokens_[0].text);
      accelerator->command = *ToInt(tokens_[1]);
      table.entries.push_back(*accelerator);
    }
    return Error("missing END");
  }

  std::optional<std::string> ParseDialog(const std::string& name) {
    DialogTemplate dialog;
    dialog.name = name;
    // The DIALOG line's tokens are still in tokens_ when Run calls here. DIALOG About 200 100
    // "About" gives width 200, height 100 and caption About.
    if (tokens_.size() != 5 || !ToInt(tokens_[2]) || !ToInt(tokens_[3]) || !tokens_[4].quoted)
      return Error("DIALOG <name> <width> <height> \"caption\"");
    dialog.width = *ToInt(tokens_[2]);
    dialog.height = *ToInt(tokens_[3]);
    dialog.caption = tokens_[4].text;
    while (NextLine()) {
      if (auto e = CheckLine()) return e;
      if (tokens_.empty()) continue;
      if (tokens_[0].text == "END") {
        if (!into_.dialogs.emplace(name, std::move(dialog)).second)
          return Error("dialog " + name + " defined twice");
        return std::nullopt;
      }
      const auto kind = ControlKindFromName(tokens_[0].text);
      if (!kind) return Error("unknown control " + tokens_[0].text);
      // A control needs five numbers after its kind, then an optional quoted text, then any
      // options, as in EDIT 10 5 5 100 12 "Name" READONLY.
      if (tokens_.size() < 6) return Error("<KIND> <id> <x> <y> <width> <height>");
      ControlTemplate control;
      control.kind = *kind;
      int* fields[] = {&control.id, &control.x, &control.y, &control.width, &control.height};
      for (int i = 0; i < 5; ++i) {
        const auto value = ToInt(tokens_[1 + i]);
        if (!value) return Error("a number was expected");
        *fields[i] = *value;
      }
      std::size_t next = 6;
      // Text is taken only directly after the numbers; a quoted token later on is reported as an
      // unknown option.
      if (next < tokens_.size() && tokens_[next].quoted) control.text = tokens_[next++].text;
      for (; next < tokens_.size(); ++next)
        if (tokens_[next].quoted || !ApplyOption(tokens_[next].text, control))
          return Error("unknown option " + tokens_[next].text);
      dialog.controls.push_back(std::move(control));
    }
    return Error("missing END");
  }

  // A view, not a copy: the caller's text must outlive the parser.
  std::string_view text_;
  std::string_view fileName_;
  ResourceScript& into_;
  // The start of the next unread line; after the last line it may be one past the end.
  std::size_t pos_ = 0;
  int lineNumber_ = 0;
  bool badLine_ = false;
  std::vector<Token> tokens_;
};

}  // namespace

std::optional<std::string> ParseResourceScript(std::string_view text, std::string_view fileName,
                                               ResourceScript& into) {
  // Duplicates are checked against whatever into already holds, not only against this text.
  return ScriptParser(text, fileName, into).Run();
}

// A # comments out a line only as its very first character. A line that is blank only after its
// carriage return is removed gets skipped, but a line of spaces is an error. The text after the
// first tab is taken whole, later tabs and trailing spaces included.
std::optional<std::string> ParseStringTable(std::string_view text, std::string_view fileName,
                                            std::map<int, std::string>& into) {
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const auto where = [&] { return std::string(fileName) + ":" + std::to_string(lineNumber) + ": "; };
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return where() + "<id><TAB><text> expected";
    int id = 0;
    // The id must fill everything before the tab: "7\tHello" gives 7 and "Hello", while " 7" is
    // refused because from_chars skips no spaces.
    const auto result = std::from_chars(line.data(), line.data() + tab, id);
    if (result.ec != std::errc() || result.ptr != line.data() + tab) return where() + "bad string id";
    std::string value;
    for (std::size_t i = tab + 1; i < line.size(); ++i) {
      char c = line[i];
      // Same escapes as in scripts; a backslash at the line's end is kept as it is.
      if (c == '\\' && i + 1 < line.size()) {
        const char e = line[++i];
        c = e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
      }
      value += c;
    }
    // Checked against into, so an id that an earlier call added counts as defined twice.
    if (!into.emplace(id, std::move(value)).second) return where() + "string " + std::to_string(id) + " defined twice";
  }
  return std::nullopt;
}

}  // namespace resources

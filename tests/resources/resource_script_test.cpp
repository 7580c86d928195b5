/*
 * Tests the resource script parser and the resource library built into the program.
 * ParseResourceScript fills a ResourceScript with menus, accelerators and dialogs keyed by name,
 * and ParseStringTable fills an id-to-text map. Both return an empty optional on success and
 * otherwise one error of the form "file:line: message". The library tests check that
 * ResourceProblems reports nothing, that strings, dialogs and help texts are looked up by id or
 * name, that mnemonics in each popup differ, and that a missing resource stops debug builds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "resources/resource_library.h"
#include "resources/resource_script.h"

using namespace resources;

TEST(ResourceScript, MenusAcceleratorsAndDialogsParse) {
  const char* script = R"(# a comment
MENU TESTMENU
  POPUP "&File"
    ITEM 24 "&Open ...\tCtrl+O"
    SEPARATOR
    POPUP "&Recent"
      ITEM 25 "one"
    END
  END
  ITEM 402 "&2-dim"
END

ACCELERATORS TESTMENU
  F2 402
  Ctrl+Shift+Z 123
  Delete 7
END

DIALOG TESTDLG 200 80 "A \"quoted\" caption"
  STATIC 231 5 5 100 10 "prompt"
  EDIT 211 5 20 100 12 READONLY
  RADIO 251 5 40 50 10 "first" GROUP
  LISTBOX 301 110 5 80 60 MULTI SORT
  DEFBUTTON 1 5 60 40 14 "OK" HIDDEN
END
)";
  ResourceScript parsed;
  ASSERT_FALSE(ParseResourceScript(script, "test.rc", parsed).has_value());

  const MenuTemplate& menu = parsed.menus.at("TESTMENU");
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].kind, MenuItem::Kind::Popup);
  ASSERT_EQ(menu.items[0].children.size(), 3u);
  EXPECT_EQ(menu.items[0].children[0].text, "&Open ...\tCtrl+O");
  EXPECT_EQ(menu.items[0].children[1].kind, MenuItem::Kind::Separator);
  // The third child of "&File" is the nested "&Recent" popup, and its one item carries id 25.
  EXPECT_EQ(menu.items[0].children[2].children[0].id, 25);
  EXPECT_EQ(menu.items[1].id, 402);

  const auto& keys = parsed.accelerators.at("TESTMENU").entries;
  ASSERT_EQ(keys.size(), 3u);
  // "F2" is expected to parse to kKeyF1 + 1, so the function keys are numbered one after another
  // from kKeyF1.
  EXPECT_EQ(keys[0].key, kKeyF1 + 1);
  EXPECT_EQ(keys[0].command, 402);
  // "Ctrl+Shift+Z" splits into the letter as the key and the two prefixes as modifier bits joined
  // with |.
  EXPECT_EQ(keys[1].key, 'Z');
  EXPECT_EQ(keys[1].modifiers, unsigned{kControl | kShift});
  EXPECT_EQ(keys[2].key, kKeyDelete);

  const DialogTemplate& dialog = parsed.dialogs.at("TESTDLG");
  EXPECT_EQ(dialog.caption, "A \"quoted\" caption");
  // Options written after a control (READONLY, GROUP, MULTI, SORT, HIDDEN) set flags on that
  // control; the five controls keep script order.
  ASSERT_EQ(dialog.controls.size(), 5u);
  EXPECT_TRUE(dialog.controls[1].readOnly);
  EXPECT_TRUE(dialog.controls[2].groupStart);
  EXPECT_TRUE(dialog.controls[3].multiSelect && dialog.controls[3].sorted);
  EXPECT_EQ(dialog.controls[4].kind, ControlKind::DefButton);
  EXPECT_TRUE(dialog.controls[4].hidden);
}

TEST(ResourceScript, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"MENU M\n  ITEM x \"a\"\nEND\n", "t.rc:2: ITEM <id> \"text\""},
      {"MENU M\n  ITEM 1 \"a\"\n", "t.rc:2: missing END"},
      {"ACCELERATORS A\n  Hyper+Q 3\nEND\n", "t.rc:2: unknown key Hyper+Q"},
      {"DIALOG D 10 10 \"c\"\n  SLIDER 1 0 0 1 1\nEND\n", "t.rc:2: unknown control SLIDER"},
      {"DIALOG D 10 10 \"c\"\n  EDIT 1 0 0 1 1 FANCY\nEND\n", "t.rc:2: unknown option FANCY"},
      {"MENU M\n  ITEM 1 \"open\nEND\n", "t.rc:2: unterminated text"},
      {"WINDOW W\n", "t.rc:1: unknown block WINDOW"},
      {"MENU M\nEND\nMENU M\nEND\n", "t.rc:4: menu M defined twice"},
  };
  for (const Case& c : cases) {
    ResourceScript parsed;
    const auto error = ParseResourceScript(c.script, "t.rc", parsed);
    ASSERT_TRUE(error.has_value()) << c.script;
    EXPECT_EQ(*error, c.error);
  }
}

TEST(ResourceScript, StringTableWithEscapes) {
  std::map<int, std::string> strings;
  // "\\t" in the file becomes a tab and "\\\\" a backslash, the \r of a CRLF ending is dropped,
  // and an id with nothing after its tab gets an empty string.
  ASSERT_FALSE(ParseStringTable("# c\n7\ta\\tb\\\\c\r\n8\t\n", "s.txt", strings).has_value());
  EXPECT_EQ(strings.at(7), "a\tb\\c");
  EXPECT_EQ(strings.at(8), "");
  EXPECT_EQ(*ParseStringTable("x\ty\n", "s.txt", strings), "s.txt:1: bad string id");
  EXPECT_EQ(*ParseStringTable("9 no tab\n", "s.txt", strings), "s.txt:1: <id><TAB><text> expected");
  // The map still holds 7 from the first call, so a later table that defines 7 again is refused.
  EXPECT_EQ(*ParseStringTable("7\tagain\n", "s.txt", strings), "s.txt:1: string 7 defined twice");
}

TEST(ResourceLibrary, EmbeddedResourcesAreWellFormed) {
  for (const std::string& problem : ResourceProblems()) ADD_FAILURE() << problem;
  EXPECT_EQ(LoadString(62), "hmm ...");
  EXPECT_EQ(LoadString(404), "no more room");
  EXPECT_EQ(LoadString(403, 10), "low memory");
  EXPECT_TRUE(HasDialogTemplate("YNCMBOX"));
  EXPECT_FALSE(HasString(99998));
  EXPECT_FALSE(FindHelpText("NO_SUCH_HELP").has_value());
}

namespace {

// The mnemonic of a menu text: the character after a single '&', lower-cased; 0 for none.
char MnemonicOf(const std::string& text) {
  // The bound k + 1 < size means a trailing '&' gives no mnemonic. For example, "&&Save &as" skips
  // the "&&" at 0 and returns 'a' from index 8.
  for (std::size_t k = 0; k + 1 < text.size(); ++k) {
    if (text[k] != '&') continue;
    if (text[k + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[k + 1])));
    ++k;  // "&&" is an ampersand
  }
  return 0;
}

void ExpectDistinctMnemonics(const std::vector<MenuItem>& items, const std::string& path) {
  std::map<char, std::string> seen;
  for (const MenuItem& item : items) {
    if (item.kind == MenuItem::Kind::Separator) continue;
    const char key = MnemonicOf(item.text);
    if (key != 0) {
      // emplace keeps the first text for a key, so the failure names both items that share the
      // letter.
      const auto [at, fresh] = seen.emplace(key, item.text);
      EXPECT_TRUE(fresh) << path << ": \"" << at->second << "\" and \"" << item.text << "\" share " << key;
    }
    // The path grows with each popup, so a failure reads like "GEO3MENU > &File".
    if (item.kind == MenuItem::Kind::Popup) ExpectDistinctMnemonics(item.children, path + " > " + item.text);
  }
}

}  // namespace

// Alt and a letter reaches one item only: within every popup of every menu (and its bar) the
// mnemonics differ.
TEST(ResourceLibrary, EveryMenuHasDistinctMnemonicsInEachPopup) {
  const std::vector<std::string> names = MenuNames();
  EXPECT_TRUE(std::find(names.begin(), names.end(), "GEO3MENU") != names.end());
  for (const std::string& name : names) ExpectDistinctMnemonics(LoadMenu(name).items, name);
}

TEST(ResourceLibraryDeathTest, MissingResourceStopsDebugBuilds) {
  // The "threadsafe" style runs each death statement in a freshly started copy of the test binary.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#ifndef NDEBUG
  EXPECT_DEATH(LoadString(99999), "missing resource: string 99999");
  EXPECT_DEATH(LoadMenu("NOSUCHMENU"), "missing resource: menu NOSUCHMENU");
#endif
}

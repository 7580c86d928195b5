/*
 * Tests TFileMsgWin's message boxes. Msg(n) shows the text numbered n, under the caption "hmm ..."
 * unless one is given. AskBox(text, caption, type) opens OKMBOX for type 0, YNMBOX for type 1, and
 * YNCMBOX for type 2 or any other tested value. It returns the ID of the button or key that ended
 * the box, and the box grows so that long or multi-line text fits above its buttons. A
 * ScriptedResponder plays the user: it answers each box in the order it was queued and records
 * what was shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/file_msg_win.h"
#include "shell/msg_dlg.h"
#include "platform/scripted_responder.h"

using namespace platform;
using shell::TFileMsgWin;

namespace {

// The numbers are not contiguous; for example 22, 26, 31 to 101, 107 and 128 are absent. Only the
// listed numbers are checked.
const std::vector<std::pair<int, std::string>> kMessages = {
    {1, "cannot understand"}, {2, "could not find"}, {3, "low memory...trouble!"}, {4, "no more room"},
    {5, "no graphics on clipboard"}, {6, "inconsistent data"}, {7, "ini file not saved"},
    {8, "incompatible versions!"}, {9, "nothing to do"}, {10, "nothing to show"}, {11, "cannot open file"},
    {12, "cannot save file"}, {13, "kitchen closed today"}, {14, "positive value?"}, {15, "make a selection"},
    {16, "tick interval changed"}, {17, "out of bounds"}, {18, "cannot edit this"}, {19, "cannot copy this"},
    {20, "too large"}, {21, "bad ini file"}, {23, "select two"}, {24, "missing data"},
    {25, "need at least one"}, {27, "not authorized"}, {28, "unprotected"}, {29, "protected"},
    {30, "do not match"}, {102, "point already labeled"}, {103, "need a circle"},
    {104, "cannot move this point"}, {105, "no such line"}, {106, "cannot undo this"},
    {108, "could not paste ... sorry"}, {109, "line too crowded"}, {110, "macro changes labels"},
    {111, "macro includes mouse data"}, {112, "macro deletes all lines"}, {113, "macro creates random elements"},
    {114, "circle too crowded"}, {115, "viewer too close"}, {116, "out of labels"}, {117, "too many lines"},
    {118, "label in use"}, {119, "need a sphere"}, {122, "duplicate label"}, {123, "mismatch"},
    {124, "segments do not match"}, {125, "degenerate face"}, {126, "tolerance exceeded"},
    {127, "coincident points"}, {129, "collinear points"}, {130, "out of order"}, {131, "too many macros"},
    {132, "undefined macro"}, {133, "needed for segment"}, {134, "needed for circle"},
    {135, "no such segment"}, {136, "not enough vertices"}, {137, "already drawn"}, {138, "no intersection"},
    {139, "at most 76 chars"}, {140, "no occurrences of X"}, {141, "need two measurements"},
    {142, "some calculations too long"}, {143, "coplanar points"}, {144, "polygon too concave"},
    {145, "incompatible tile"}, {146, "not enough circles"}, {147, "too many circles"},
};

}  // namespace

TEST(Messages, EveryNumberShowsItsTextUnderTheDefaultCaption) {
  TFileMsgWin window(nullptr, "w");
  ScriptedResponder script;
  // One IDOK is queued before each Msg so every box is answered, and shown().back() is the box
  // this call opened.
  for (const auto& [n, text] : kMessages) {
    script.AnswerMessage(IDOK);
    window.Msg(n);
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().back().text, text) << "message " << n;
    EXPECT_EQ(script.shown().back().caption, "hmm ...") << "message " << n;
  }
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST(Messages, AGivenCaptionReplacesTheDefault) {
  TFileMsgWin window(nullptr, "w");
  ScriptedResponder script;
  script.AnswerMessage(IDOK);
  window.Msg(4, "careful!");
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, "no more room");
  EXPECT_EQ(script.shown()[0].caption, "careful!");
}

TEST(Messages, AskBoxesAnswerTheirButtonsMnemonicKeys) {
  // The resource column follows boxType: 0 is OKMBOX, 1 is YNMBOX, 2 is YNCMBOX. In YNMBOX 'C'
  // matches no button, so the later press of 88 ends the box with IDYES; 'Q' in YNCMBOX behaves
  // the same way.
  struct Case {
    int boxType;
    const char* resource;
    int key;
    bool inButton;  // typed while the Cancel button has the focus, else where no control takes it
    int expected;   // what the box ends with; a key that answers nothing leaves it to button 88
  };
  const Case cases[] = {
      {2, "YNCMBOX", 'N', false, IDNO},  {2, "YNCMBOX", 'Y', false, IDYES}, {2, "YNCMBOX", 'C', false, IDCANCEL},
      {2, "YNCMBOX", 'N', true, IDNO},   {1, "YNMBOX", 'N', false, IDNO},   {1, "YNMBOX", 'C', false, IDYES},
      {2, "YNCMBOX", 'Q', false, IDYES}, {0, "OKMBOX", 'Y', false, IDOK},
  };
  TFileMsgWin window(nullptr, "w");
  for (const Case& c : cases) {
    ScriptedResponder script;
    // Capturing c by reference is sound because the script, and so the handler, ends with this
    // iteration.
    script.OnDialog(c.resource, [&](Dialog& d) {
      if (c.inButton) d.PressKeyInItem(IDCANCEL, c.key);
      else d.PressKey(c.key);
      // After a key ends the box this press has no effect. Otherwise it ends the box, with IDOK
      // for the OK box and button 88, answered as IDYES, for the others.
      d.PressButton(c.boxType == 0 ? IDOK : 88);  // ignored when the key ended the box
    });
    EXPECT_EQ(window.AskBox("save changes to a?", "careful!", c.boxType), c.expected)
        << c.resource << " key " << static_cast<char>(c.key);
  }
}

TEST(Messages, AskBoxEndsWithTheCodeOfTheButtonPressed) {
  struct Case {
    int boxType;
    const char* resource;
    int press;  // a button id, or 0 for Escape
    int expected;
  };
  // Button 88 yields IDYES and 89 yields IDNO. Escape yields IDCANCEL in every box, including
  // YNMBOX, which has no Cancel button. Box type 7 is shown as YNCMBOX.
  const Case cases[] = {
      {0, "OKMBOX", IDOK, IDOK},       {0, "OKMBOX", 0, IDCANCEL},    {1, "YNMBOX", 88, IDYES},
      {1, "YNMBOX", 89, IDNO},         {1, "YNMBOX", 0, IDCANCEL},    {2, "YNCMBOX", 88, IDYES},
      {2, "YNCMBOX", 89, IDNO},        {2, "YNCMBOX", IDCANCEL, IDCANCEL}, {7, "YNCMBOX", 89, IDNO},
  };
  TFileMsgWin window(nullptr, "w");
  for (const Case& c : cases) {
    ScriptedResponder script;
    std::string shownText, shownCaption;
    script.OnDialog(c.resource, [&](Dialog& d) {
      // Item 231 and the caption are read while the box is open, so the check covers what was
      // actually displayed.
      shownText = d.GetItemText(231);
      shownCaption = d.Caption();
      if (c.press == 0) d.PressKey(resources::kKeyEscape);
      else d.PressButton(c.press);
    });
    EXPECT_EQ(window.AskBox("save changes to a?", "careful!", c.boxType), c.expected)
        << "box " << c.boxType << " button " << c.press;
    EXPECT_TRUE(script.Unexpected().empty()) << "box " << c.boxType;
    EXPECT_EQ(shownText, "save changes to a?");
    EXPECT_EQ(shownCaption, "careful!");
  }
}

// A question or report of any length shows whole: the box grows to its text (a tiling's summary of
// five lines, a long file name, a long sentence), its buttons below the text and inside the box.
TEST(Messages, AnAskBoxGrowsToShowItsWholeText) {
  // This sentence is far wider than a default box, which forces the text to wrap across lines.
  const std::string sentence =
      "the pictures of this figure are larger than the page, and printing them will cut off every part "
      "that lies beyond the margins of the paper you chose in the printer set-up";
  // The texts cover CRLF line breaks with a blank line, a long path that can break at slashes, and
  // a long unbreakable name that can only be fitted by widening the box.
  const std::string texts[] = {
      "save changes to a?",
      "kites: 12\r\ndarts: 7\r\n\r\ntiles: 19\r\nedges: 44\r\nvertices: 26",
      "save changes to /home/teacher/lessons/geometry/spherical/triangles_and_their_polar_triangles.kvs?",
      sentence,
      "save changes to " + std::string(50, 'x') + ".kvs?",  // a name that cannot break: the box widens
  };
  TFileMsgWin window(nullptr, "w");
  for (const std::string& text : texts) {
    for (const int boxType : {0, 2}) {
      SCOPED_TRACE(text.substr(0, 20) + " box " + std::to_string(boxType));
      ScriptedResponder script;
      script.OnDialog(boxType == 0 ? "OKMBOX" : "YNCMBOX", [&](Dialog& d) {
        EXPECT_EQ(d.GetItemText(shell::kMessageTextStatic), text);
        // Fits must hold for both the pixel width and the line count. On failure, needed against
        // available pixels and lines against visible lines are printed.
        const Dialog::TextFit fit = d.MeasureControlText(0);
        EXPECT_TRUE(fit.Fits()) << fit.needed << " of " << fit.available << " px, " << fit.lines << " of "
                                << fit.visibleLines << " lines";
        const Rect label = d.ItemRect(shell::kMessageTextStatic);
        const Rect inside = d.ClientRect();
        // Only buttons that exist and are shown are checked. Each must start at or below the
        // text's bottom and lie inside the client area.
        for (const int button : {88, 89, int{IDOK}, int{IDCANCEL}}) {
          if (!d.HasItem(button) || !d.IsItemShown(button)) continue;
          const Rect r = d.ItemRect(button);
          EXPECT_GE(r.top, label.bottom) << button;
          EXPECT_TRUE(r.left >= 0 && r.right <= inside.right && r.bottom <= inside.bottom) << button;
        }
        // The handler ends the box with OK or No, and AskBox's result is ignored because only the
        // layout is under test.
        d.PressButton(boxType == 0 ? IDOK : 89);
      });
      window.AskBox(text, "careful!", boxType);
      EXPECT_TRUE(script.Unexpected().empty());
    }
  }
}

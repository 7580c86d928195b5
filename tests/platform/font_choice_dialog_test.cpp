// The font dialog as the program shows it: with effects it offers and returns the text colour,
// underline and strike-out; without, it offers none of them, so nothing ticked is dropped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QTimer>

#include "platform/font_choice_dialog.h"

namespace {

using platform::Color;
using platform::FontChoiceDialog;
using platform::FontDialogRequest;

FontDialogRequest Request(bool effects) {
  FontDialogRequest request;
  request.caption = "edit text";
  request.font.face = "Times";
  request.pointTenths = 120;
  request.color = Color{0, 0, 255};
  request.effects = effects;
  return request;
}

// The check boxes the dialog shows.
std::vector<QCheckBox*> ShownChecks(const FontChoiceDialog& dialog) {
  std::vector<QCheckBox*> shown;
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    if (box->isVisibleTo(&dialog)) shown.push_back(box);
  return shown;
}

TEST(FontChoiceDialog, WithEffectsTheColourChosenComesBackWithUnderlineAndStrikeOut) {
  FontChoiceDialog dialog(Request(true), nullptr);
  ASSERT_NE(dialog.colorButton(), nullptr);
  EXPECT_TRUE(dialog.colorButton()->isVisibleTo(&dialog));
  EXPECT_EQ(ShownChecks(dialog).size(), 2u);
  // Unchanged, the text keeps its colour.
  dialog.accept();
  EXPECT_EQ(dialog.Choice().color, (Color{0, 0, 255}));

  // The colour dialog the button opens is answered as a user would.
  QTimer::singleShot(0, [] {
    if (auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
      colours->setCurrentColor(QColor(200, 10, 30));
      colours->accept();
    }
  });
  dialog.colorButton()->click();
  QFont font = dialog.currentFont();
  font.setUnderline(true);
  font.setStrikeOut(true);
  dialog.setCurrentFont(font);
  dialog.accept();
  const platform::FontChoice choice = dialog.Choice();
  EXPECT_EQ(choice.color, (Color{200, 10, 30}));
  EXPECT_TRUE(choice.font.underline);
  EXPECT_TRUE(choice.strikeOut);

  // A colour dialog cancelled keeps the colour.
  QTimer::singleShot(0, [] {
    if (auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) colours->reject();
  });
  dialog.colorButton()->click();
  EXPECT_EQ(dialog.Choice().color, (Color{200, 10, 30}));
}

TEST(FontChoiceDialog, WithoutEffectsNoColourUnderlineOrStrikeOutIsOffered) {
  FontChoiceDialog dialog(Request(false), nullptr);
  EXPECT_EQ(dialog.colorButton(), nullptr);
  EXPECT_TRUE(ShownChecks(dialog).empty());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "edit text");
  dialog.accept();
  const platform::FontChoice choice = dialog.Choice();
  EXPECT_EQ(choice.color, (Color{0, 0, 255}));
  EXPECT_FALSE(choice.font.underline);
  EXPECT_EQ(choice.pointTenths, 120);
}

}  // namespace

#pragma once
// The standard font dialog as the program shows it: it offers what the font asked for keeps. With
// effects it offers the text colour (a button beside underline and strike-out that opens the colour
// dialog and shows the colour chosen); without, it offers neither colour nor underline nor
// strike-out, so nothing the user ticks is dropped.

#include <QFontDialog>
#include <QPushButton>

#include "platform/modal_responder.h"

namespace platform {

class FontChoiceDialog : public QFontDialog {
 public:
  FontChoiceDialog(const FontDialogRequest& request, QWidget* parent);

  // What the dialog holds now: the font with its height for the screen, its size, colour and
  // effects (the request's own where the dialog offers no effects).
  FontChoice Choice() const;

  // The colour button; null without effects.
  QPushButton* colorButton() const { return colorButton_; }

 private:
  void ChooseColor();
  void ShowColor();

  FontDialogRequest request_;
  Color color_;
  QPushButton* colorButton_ = nullptr;
};

}  // namespace platform

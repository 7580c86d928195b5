/*
 * Builds the font dialog from a request and reads the user's choice back out. The constructor
 * seeds the Qt widget dialog through InitialFont. With effects, it adds a colour button to the
 * group holding the check boxes; the button runs ChooseColor, which keeps the colour in color_ and
 * redraws the button's swatch through ShowColor. Choice merges the dialog's font into the
 * request's own fields.
 */
#include "platform/font_choice_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLayout>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "kernel/font_records.h"
#include "platform/qt_text.h"
#include "platform/stored_fonts.h"
#include "resources/resource_library.h"

namespace platform {

namespace {

constexpr int kColorString = 146;  // "color"
constexpr int kSwatchSize = 14;
// Weight used when the request gives zero or a negative weight.
constexpr int kNormalWeight = 400;

QFont InitialFont(const FontDialogRequest& request) {
  QFont font;
  if (!request.font.face.empty()) font.setFamily(ToQString(request.font.face));
  // Sizes are in tenths of a point and are at least 1: 120 gives 12.0 points, and 0 gives 0.1.
  font.setPointSizeF(std::max(1, request.pointTenths) / 10.0);
  font.setWeight(static_cast<QFont::Weight>(request.font.weight <= 0 ? kNormalWeight : request.font.weight));
  font.setItalic(request.font.italic);
  font.setUnderline(request.font.underline);
  font.setStrikeOut(request.strikeOut);
  return font;
}

}  // namespace

FontChoiceDialog::FontChoiceDialog(const FontDialogRequest& request, QWidget* parent)
    : QFontDialog(parent), request_(request), color_(request.color) {
  // The non-native dialog is needed so that its check boxes and group box exist as child widgets
  // to search.
  setOption(QFontDialog::DontUseNativeDialog, true);
  setCurrentFont(InitialFont(request));
  setWindowTitle(ToQString(request.caption));
  // Underline and strike-out sit in the dialog's effects box, its only check boxes.
  QGroupBox* effects = nullptr;
  for (QCheckBox* box : findChildren<QCheckBox*>())
    if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget())) effects = group;
  if (!request.effects) {
    if (effects) effects->hide();
    return;
  }
  // Without an effects group, the button is parented to the dialog itself and joins no layout.
  colorButton_ = new QPushButton(ToQString(resources::LoadString(kColorString)), effects ? static_cast<QWidget*>(effects) : this);
  colorButton_->setObjectName(QStringLiteral("fontColorButton"));
  colorButton_->setAutoDefault(false);
  if (effects && effects->layout()) effects->layout()->addWidget(colorButton_);
  connect(colorButton_, &QPushButton::clicked, this, [this] { ChooseColor(); });
  ShowColor();
}

void FontChoiceDialog::ChooseColor() {
  const QColor chosen = QColorDialog::getColor(QColor(color_.r, color_.g, color_.b), this, colorButton_->text());
  // An invalid colour means the colour dialog was cancelled, and the old colour stays.
  if (!chosen.isValid()) return;
  color_ = Color{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                 static_cast<std::uint8_t>(chosen.blue())};
  ShowColor();
}

void FontChoiceDialog::ShowColor() {
  QPixmap swatch(kSwatchSize, kSwatchSize);
  swatch.fill(QColor(color_.r, color_.g, color_.b));
  colorButton_->setIcon(QIcon(swatch));
}

FontChoice FontChoiceDialog::Choice() const {
  const QFont chosen = result() == QDialog::Accepted ? selectedFont() : currentFont();
  FontChoice choice;
  // Rounded to tenths, then turned into a negative pixel height: 120 tenths at 96 dots per inch
  // give -16.
  choice.pointTenths = static_cast<int>(std::lround(chosen.pointSizeF() * 10));
  // Starts from the request's font, so fields the dialog does not set carry over.
  choice.font = request_.font;
  choice.font.face = FromQString(chosen.family());
  choice.font.height = -kernel::MulDiv(choice.pointTenths, ScreenDpiY(), 720);
  choice.font.weight = chosen.weight();
  choice.font.italic = chosen.italic();
  // Colour, underline and strike-out are the user's only where the dialog offers them.
  choice.color = request_.effects ? color_ : request_.color;
  choice.font.underline = request_.effects ? chosen.underline() : request_.font.underline;
  choice.strikeOut = request_.effects ? chosen.strikeOut() : request_.strikeOut;
  return choice;
}

}  // namespace platform

/*
 * Sets up and runs printing: one process-wide printer setup (printer name, paper, orientation)
 * that Qt's page set-up dialog can change, and Printer jobs that draw their pages through a
 * PainterDC over a QPainter on a QPrinter, to a system printer or a PDF file. When a modal
 * responder is installed, it answers both dialogs and nothing is shown. A job's NextPage begins
 * the painter on its first call and starts a new page on each later one, each time handing out a
 * new non-raster DC. End or Abort close the painter, and the destructor ends a job that is still
 * running.
 */
#include "platform/printing.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/frame_window_impl.h"
#include "platform/keyboard_return.h"
#include "platform/modal_responder.h"
#include "platform/painter_dc.h"
#include "platform/qt_text.h"

namespace platform {

// started turns true on the first NextPage even when beginning the painter fails; once failed or
// aborted is set, NextPage only returns null.
struct Printer::Impl {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  std::unique_ptr<PainterDC> dc;
  bool started = false;
  bool failed = false;
  bool aborted = false;
};

namespace {

// The setup shared by the set-up dialog, PDF output and the print dialog; it starts from
// PrinterSetup's defaults.
PrinterSetup& SetupInForce() {
  static PrinterSetup setup;
  return setup;
}

// Any other name, an empty one included, gives A4; PaperName maps back only these five, so any
// other size Qt reports is stored as A4.
QPageSize PaperSize(const std::string& paper) {
  if (paper == "A3") return QPageSize(QPageSize::A3);
  if (paper == "A5") return QPageSize(QPageSize::A5);
  if (paper == "Letter") return QPageSize(QPageSize::Letter);
  if (paper == "Legal") return QPageSize(QPageSize::Legal);
  return QPageSize(QPageSize::A4);
}

std::string PaperName(const QPageSize& size) {
  switch (size.id()) {
    case QPageSize::A3: return "A3";
    case QPageSize::A5: return "A5";
    case QPageSize::Letter: return "Letter";
    case QPageSize::Legal: return "Legal";
    default: return "A4";
  }
}

// The printer name is applied only to a printer of the system, and an empty name leaves Qt's
// choice of printer unchanged.
void ApplySetup(QPrinter& printer, const PrinterSetup& setup, bool toFile) {
  if (!toFile && !setup.printerName.empty()) printer.setPrinterName(QString::fromStdString(setup.printerName));
  printer.setPageSize(PaperSize(setup.paper));
  printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void SetColorMode(QPrinter& printer, bool color) {
  printer.setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
}

}  // namespace

const PrinterSetup& CurrentPrinterSetup() { return SetupInForce(); }

bool PrinterSetupOffered() {
  if (CurrentModalResponder() != nullptr) return true;
  // Asked whenever a menu opens: the system's printers are looked up once.
  static const bool native = [] {
    QPrinter printer;
    ApplySetup(printer, SetupInForce(), false);
    return printer.outputFormat() == QPrinter::NativeFormat;
  }();
  return native;
}

bool ShowPrinterSetupDialog(FrameWindow* owner, std::string_view caption) {
  PrinterSetupRequest request;
  request.caption = std::string(caption);
  request.current = SetupInForce();
  if (ModalResponder* responder = CurrentModalResponder()) {
    const std::optional<PrinterSetup> chosen = responder->AnswerPrinterSetup(request);
    if (!chosen) return false;
    SetupInForce() = *chosen;
    return true;
  }
  QPrinter printer(QPrinter::HighResolution);
  ApplySetup(printer, request.current, false);
  // Only a printer of the system has a page set-up; printing into a file has none to offer.
  if (printer.outputFormat() != QPrinter::NativeFormat) return false;
  QPageSetupDialog dialog(&printer, NativeWidget(owner));
  dialog.setWindowTitle(ToQString(caption));
  const KeyboardComesBack keyboard;
  if (dialog.exec() != QDialog::Accepted) return false;
  PrinterSetup chosen;
  chosen.printerName = printer.printerName().toStdString();
  chosen.paper = PaperName(printer.pageLayout().pageSize());
  chosen.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  SetupInForce() = chosen;
  return true;
}

Printer::Printer(std::unique_ptr<Impl> impl, PrintDialogAnswer choice)
    : impl_(std::move(impl)), choice_(std::move(choice)) {}

// End leaves the painter inactive, so a job already ended or aborted is not ended a second time
// here.
Printer::~Printer() {
  if (impl_->started && impl_->painter.isActive()) End();
}

// No dialog is shown: the answer holds only the file's path, and the job prints in the setup in
// force.
std::unique_ptr<Printer> Printer::ToPdfFile(const std::string& path) {
  auto impl = std::make_unique<Impl>();
  impl->printer.setOutputFormat(QPrinter::PdfFormat);
  impl->printer.setOutputFileName(PathToQString(path));
  ApplySetup(impl->printer, SetupInForce(), true);
  PrintDialogAnswer choice;
  choice.pdfFile = path;
  return std::unique_ptr<Printer>(new Printer(std::move(impl), choice));
}

// Both bounds zero or less prints every page; a toPage of zero or less leaves the range open
// above. Example: from 3 and to 0 prints page 3 and every page after it; from 2 and to 4 prints
// pages 2, 3 and 4.
bool Printer::PrintsPage(int page) const {
  if (choice_.fromPage <= 0 && choice_.toPage <= 0) return true;
  return page >= choice_.fromPage && (choice_.toPage <= 0 || page <= choice_.toPage);
}

DC* Printer::NextPage() {
  if (impl_->failed || impl_->aborted) return nullptr;
  if (!impl_->started) {
    impl_->started = true;
    if (!impl_->painter.begin(&impl_->printer)) {
      impl_->failed = true;
      return nullptr;
    }
    // The DC is built as a vector target: printers are not drawn on as raster images.
    impl_->dc = std::make_unique<PainterDC>(ShareExternalPainter(impl_->painter), false);
    return impl_->dc.get();
  }
  // The previous page's DC is destroyed before the page break, so the pointer handed out by the
  // last call no longer points to a DC.
  impl_->dc.reset();
  if (!impl_->printer.newPage()) {
    impl_->failed = true;
    return nullptr;
  }
  impl_->dc = std::make_unique<PainterDC>(ShareExternalPainter(impl_->painter), false);
  return impl_->dc.get();
}

// Returns true only when at least one page was begun and nothing failed or was aborted; End with
// no NextPage before it returns false.
bool Printer::End() {
  impl_->dc.reset();
  if (impl_->painter.isActive()) impl_->failed = !impl_->painter.end() || impl_->failed;
  return impl_->started && !impl_->failed && !impl_->aborted;
}

// A second call does nothing. The PDF file is removed even when no page was ever begun.
void Printer::Abort() {
  if (impl_->aborted) return;
  impl_->aborted = true;
  impl_->dc.reset();
  if (impl_->painter.isActive()) {
    impl_->printer.abort();  // a printer's spooled job is cancelled
    impl_->painter.end();
  }
  if (impl_->printer.outputFormat() == QPrinter::PdfFormat && !impl_->printer.outputFileName().isEmpty()) {
    QFile::remove(impl_->printer.outputFileName());
  }
}

bool Printer::Aborted() const { return impl_->aborted; }

DeviceCaps Printer::Caps() const {
  DeviceCaps caps;
  caps.raster = false;
  const QPrinter& p = impl_->printer;
  caps.dpiX = p.logicalDpiX();
  caps.dpiY = p.logicalDpiY();
  caps.widthPixels = p.width();
  caps.heightPixels = p.height();
  caps.widthMm = p.widthMM();
  caps.heightMm = p.heightMM();
  // The printable area's corner, in pixels at the horizontal resolution, gives both offsets of the
  // page.
  const QRect printable = p.pageLayout().paintRectPixels(caps.dpiX);
  caps.physicalOffsetX = printable.left();
  caps.physicalOffsetY = printable.top();
  return caps;
}

std::unique_ptr<Printer> ShowPrintDialog(FrameWindow* owner, const PrintDialogRequest& request, bool color) {
  if (ModalResponder* responder = CurrentModalResponder()) {
    const std::optional<PrintDialogAnswer> answer = responder->AnswerPrintDialog(request);
    if (!answer) return nullptr;
    // A native printer here gets no setup applied, whereas a PDF file gets the setup in force
    // through ToPdfFile.
    std::unique_ptr<Printer> printer =
        answer->pdfFile.empty() ? std::unique_ptr<Printer>(new Printer(std::make_unique<Printer::Impl>(), *answer))
                                : Printer::ToPdfFile(answer->pdfFile);
    printer->choice_ = *answer;
    std::optional<bool> chosen;
    // The colour is the responder's choice only when it also answers colours; otherwise it is the
    // one asked for.
    if (auto* colors = dynamic_cast<PrintColorResponder*>(responder)) chosen = colors->AnswerPrintColor(color);
    printer->color_ = chosen.value_or(color);
    SetColorMode(printer->impl_->printer, printer->color_);
    return printer;
  }
  auto impl = std::make_unique<Printer::Impl>();
  ApplySetup(impl->printer, SetupInForce(), false);
  impl->printer.setDocName(PathToQString(request.documentName));
  // Starts with no page range chosen in the dialog.
  impl->printer.setFromTo(0, 0);
  SetColorMode(impl->printer, color);
  QPrintDialog dialog(&impl->printer, NativeWidget(owner));
  dialog.setWindowTitle(PathToQString(request.documentName));
  dialog.setMinMax(request.minPage, request.maxPage);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.allowPageRange);
  const KeyboardComesBack keyboard;
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  PrintDialogAnswer choice;
  // A PDF file chosen in the dialog becomes the path of the answer; a page range is kept only when
  // the user picked one.
  if (impl->printer.outputFormat() == QPrinter::PdfFormat)
    choice.pdfFile = PathFromQString(impl->printer.outputFileName());
  if (impl->printer.printRange() == QPrinter::PageRange) {
    choice.fromPage = impl->printer.fromPage();
    choice.toPage = impl->printer.toPage();
  }
  choice.copies = impl->printer.copyCount();
  const bool chosenColor = impl->printer.colorMode() == QPrinter::Color;
  std::unique_ptr<Printer> printer(new Printer(std::move(impl), choice));
  printer->color_ = chosenColor;
  return printer;
}

}  // namespace platform

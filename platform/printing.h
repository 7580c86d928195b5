#pragma once
// Printing: the standard print dialog gives a configured printer; the program draws each page
// through a DC with the printer's own resolution and printable area. Tests (and a user who
// chooses so) print to a PDF file.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dc.h"
#include "platform/modal_responder.h"

namespace platform {

class FrameWindow;

class Printer {
 public:
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // A printer that writes a PDF file, on the paper and in the orientation of the printer set-up
  // (A4 portrait unless it was changed).
  static std::unique_ptr<Printer> ToPdfFile(const std::string& path);

  const PrintDialogAnswer& choice() const { return choice_; }
  // The colour mode chosen in the print dialog: colour, or greys.
  bool PrintsInColor() const { return color_; }
  bool PrintsPage(int page) const;  // within the chosen range

  // Starts the document, or the next page; the DC is valid until the next call or End.
  // Null when the printer cannot start.
  DC* NextPage();
  // Finishes the document; false when printing failed or was aborted.
  bool End();
  // Abandons the job: nothing more is printed, the pages so far are dropped (a PDF file is not
  // left behind), and NextPage gives no more pages.
  void Abort();
  bool Aborted() const;
  DeviceCaps Caps() const;

 private:
  struct Impl;
  explicit Printer(std::unique_ptr<Impl> impl, PrintDialogAnswer choice);
  friend std::unique_ptr<Printer> ShowPrintDialog(FrameWindow*, const PrintDialogRequest&, bool);
  std::unique_ptr<Impl> impl_;
  PrintDialogAnswer choice_;
  bool color_ = true;
};

// A test's responder that answers the print dialog may choose its colour mode too.
class PrintColorResponder {
 public:
  virtual ~PrintColorResponder() = default;
  // The colour mode for the print dialog just answered; none leaves the one offered.
  virtual std::optional<bool> AnswerPrintColor(bool offered) = 0;
};

// The standard print dialog; none when the user cancels. The printer starts from the set-up the
// printer set-up dialog chose; the dialog offers colour, or greys when `color` is false.
std::unique_ptr<Printer> ShowPrintDialog(FrameWindow* owner, const PrintDialogRequest& request, bool color = true);

// The printer set-up dialog: the printer, paper and orientation of the next print jobs. False for
// Cancel, which keeps the set-up as it was.
// Where the system has no printer (only printing into a file), there is no set-up to offer: false
// without a dialog.
bool ShowPrinterSetupDialog(FrameWindow* owner, std::string_view caption);
// Whether the system has a printer whose set-up the dialog can show (always under a test's
// responder).
bool PrinterSetupOffered();
const PrinterSetup& CurrentPrinterSetup();

}  // namespace platform

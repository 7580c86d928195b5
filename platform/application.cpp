#include "platform/application.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <clocale>

#include "platform/qt_text.h"

namespace platform {

struct Application::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
  QApplication::setApplicationName("kavrine");
  // Numbers in files, exports and dialogs are written with a decimal point whatever the user's
  // language; Qt takes the locale from the environment, so put the numeric part back.
  std::setlocale(LC_NUMERIC, "C");
}

Application::~Application() = default;

int Application::Run() { return QApplication::exec(); }

void Application::Quit(int code) { QApplication::exit(code); }

void Application::ProcessPendingEvents() { QApplication::processEvents(); }

bool Application::Exists() { return QApplication::instance() != nullptr; }

int Application::ShownWindowCount() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); }));
}

std::string Application::ActiveWindowCaption() {
  const QWidget* active = QApplication::activeWindow();
  return active != nullptr ? FromQString(active->windowTitle()) : std::string();
}

}  // namespace platform

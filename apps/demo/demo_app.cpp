#include "demo_app.h"

#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <filesystem>
#include <iostream>
#include <vector>

#include "apps/common/safe_file.h"
#include "demo_window.h"

namespace orvanta::demo {
namespace {

bool EnvironmentSet(const char* name) {
  return !qEnvironmentVariableIsEmpty(name);
}

void Assign(std::optional<std::string>& option, std::string_view name, std::string_view value) {
  if (option) throw DemoUsageError(std::string(name) + " given twice");
  option = std::string(value);
}

// Encodes the picture as PNG in memory and writes it as the forms are
// written: atomically, and only over a regular file (a folder, pipe, socket
// or device is refused, a symbolic link is written through, the mode of an
// older picture is kept). Returns the error, if any.
std::optional<std::string> SavePicture(const QPixmap& picture, const std::string& path) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
    return path + ": cannot encode the screenshot as PNG";
  }
  try {
    common::WriteFileAtomically(
        std::filesystem::path(path),
        std::string_view(png.constData(), static_cast<std::size_t>(png.size())), "screenshot");
  } catch (const common::SafeFileError& e) {
    return e.what();
  }
  return std::nullopt;
}

}  // namespace

const char* const kDemoUsage =
    "usage: orvanta-demo [--load FILE] [--today YYYY-MM-DD] [--screenshot FILE.png]\n"
    "       orvanta-demo --help\n";

DemoOptions ParseDemoOptions(std::span<const std::string_view> arguments) {
  DemoOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    if (option == "--help" || option == "-h") {
      options.help = true;
      continue;
    }
    if (option != "--load" && option != "--today" && option != "--screenshot") {
      throw DemoUsageError("unknown option '" + std::string(option) + "'");
    }
    if (i + 1 == arguments.size()) throw DemoUsageError(std::string(option) + " needs a value");
    const std::string_view value = arguments[++i];
    if (option == "--load") {
      Assign(options.load, option, value);
    } else if (option == "--screenshot") {
      Assign(options.screenshot, option, value);
    } else {
      if (options.today) throw DemoUsageError("--today given twice");
      const QDate today =
          QDate::fromString(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())),
                            QStringLiteral("yyyy-MM-dd"));
      if (!today.isValid()) {
        throw DemoUsageError("--today needs a date YYYY-MM-DD, not '" + std::string(value) + "'");
      }
      if (today.year() < 100) {
        throw DemoUsageError("--today needs a date from 0100-01-01 to 9999-12-31, not '" +
                             std::string(value) + "'");
      }
      options.today = today;
    }
  }
  return options;
}

int RunDemo(int argc, char** argv) {
  DemoOptions options;
  try {
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    options = ParseDemoOptions(arguments);
  } catch (const DemoUsageError& e) {
    std::cerr << "orvanta-demo: " << e.what() << '\n' << kDemoUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kDemoUsage;
    return 0;
  }
  if (options.screenshot && !EnvironmentSet("QT_QPA_PLATFORM")) {
    // A picture needs no screen: draw offscreen unless told otherwise.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (!options.screenshot && !EnvironmentSet("QT_QPA_PLATFORM") && !EnvironmentSet("DISPLAY") &&
      !EnvironmentSet("WAYLAND_DISPLAY")) {
    std::cerr << "orvanta-demo: no display; set DISPLAY or QT_QPA_PLATFORM, or draw the "
                 "calendar in the terminal with 'orvanta show'\n";
    return 3;
  }

  QApplication application(argc, argv);
  DemoWindow window(options.today);
  if (options.load) {
    if (const auto error = window.OpenForm(QString::fromStdString(*options.load))) {
      std::cerr << "orvanta-demo: " << *error << '\n';
      return 2;
    }
  }
  window.show();
  if (!options.screenshot) return application.exec();

  QApplication::processEvents();
  if (const std::optional<std::string> error = SavePicture(window.grab(), *options.screenshot)) {
    std::cerr << "orvanta-demo: " << *error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace orvanta::demo

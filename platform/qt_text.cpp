/*
 * Converts program text, one byte per character, to and from Qt strings, and converts file paths
 * through Qt's local file-name encoding.
 */
#include "platform/qt_text.h"

#include <QFile>

#include "kernel/text_encoding.h"

namespace platform {

QString ToQString(std::string_view programText) {
  // Each byte becomes exactly one UTF-16 unit, so the string is sized once to the byte count and
  // filled in place.
  QString text(static_cast<qsizetype>(programText.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : programText) {
    const char32_t c = kernel::ProgramTextToUnicode(static_cast<std::uint8_t>(byte));
    *out++ = QChar(static_cast<char16_t>(c));  // every character of program text lies in the BMP
  }
  return text;
}

std::string FromQString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // The way back passes through UTF-8, which Utf8ToProgramText turns into program text.
  return kernel::Utf8ToProgramText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString PathToQString(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace platform

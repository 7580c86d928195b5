#include "kernel/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace kernel {

namespace {

constexpr int kDefaultPrecision = 6;  // what printf takes for a negative precision

// x printed with the given precision, exactly as printf does in the C locale.
std::string PrintReal(Real x, std::chars_format format, int precision) {
  if (precision < 0) precision = kDefaultPrecision;
  std::array<char, 128> small;
  const std::to_chars_result fits =
      std::to_chars(small.data(), small.data() + small.size(), x, format, precision);
  if (fits.ec == std::errc()) return std::string(small.data(), fits.ptr);
  // Fixed-point text of a huge value: up to 4933 digits before the point.
  std::string large(4950 + static_cast<std::size_t>(precision), '\0');
  const std::to_chars_result done =
      std::to_chars(large.data(), large.data() + large.size(), x, format, precision);
  large.resize(static_cast<std::size_t>(done.ptr - large.data()));
  return large;
}

// printf's field width: blanks on the left, or on the right for a negative width.
std::string FillToWidth(std::string text, int width) {
  const long long w = width < 0 ? -static_cast<long long>(width) : width;
  if (static_cast<long long>(text.size()) >= w) return text;
  const std::size_t fill = static_cast<std::size_t>(w) - text.size();
  if (width < 0) {
    text.append(fill, ' ');
  } else {
    text.insert(0, fill, ' ');
  }
  return text;
}

// The text without its minus sign when no digit of it is other than 0 ("-0.000", "-0.0E+00").
std::string WithoutSignOfZero(std::string text) {
  if (text.empty() || text[0] != '-') return text;
  for (const char c : text) {
    if (c == 'E' || c == 'e') break;
    if (c >= '1' && c <= '9') return text;
    if (c == 'i' || c == 'I' || c == 'n' || c == 'N') return text;  // -inf
  }
  return text.substr(1);
}

}  // namespace

std::string FormatLD(Real x, int width, int decimals) {
  return FillToWidth(WithoutSignOfZero(PrintReal(x, std::chars_format::fixed, decimals)), width);
}

std::string FixedText(Real x, int width, int decimals) {
  return FillToWidth(PrintReal(x, std::chars_format::fixed, decimals), width);
}

std::string FormatSci(Real x, int decimals, bool star) {
  std::string text = WithoutSignOfZero(PrintReal(x, std::chars_format::scientific, decimals));
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  text = FillToWidth(std::move(text), decimals + 3);
  if (star) {
    const std::size_t e = text.find('E');
    if (e != std::string::npos) text.replace(e, 1, "*10^");
  }
  return text;
}

std::string FormatLDAuto(Real x, int n) {
  static const Real kZero = std::exp(static_cast<Real>(-5000));  // below it a number counts as 0
  const Real a = std::fabs(x);
  if (a < kZero) {
    return FormatLD(0, n, n + 2);
  }
  const Real t = std::log(a) / std::log(static_cast<Real>(10));
  const std::int32_t e = RoundLD(std::floor(std::fabs(t + static_cast<Real>(1e-13))));
  if (a > static_cast<Real>(0.1) || static_cast<long long>(n) > 2LL * e) return FormatLD(x, n + 2, n);
  const Real scale = std::exp(static_cast<Real>(e + 1) * std::log(static_cast<Real>(10)));
  return FormatLD(x * scale, n + 2, n) + "E-" + std::to_string(e + 1);
}

namespace {

// The C library's reading of a terminated text in the "C" locale; end (when given) gets where the
// reading stopped.
Real ReadInCLocale(const std::string& terminated, char** end) {
  const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const Real value = c != static_cast<locale_t>(nullptr) ? strtold_l(terminated.c_str(), end, c)
                                                          : std::strtold(terminated.c_str(), end);
  if (c != static_cast<locale_t>(nullptr)) freelocale(c);
  return value;
}

}  // namespace

Real StrToLD(std::string_view text) {
  // The C library reads from a terminated text, and for "inf" and "nan" it looks on past the end
  // of what it takes (for "infinity" and "nan(...)"): the view may be a field of a larger buffer, so
  // it is read from a copy. strtold_l in the "C" locale reads a decimal point whatever the process
  // locale is, and it reads subnormal numbers (down to 4e-4951) to their value rather than to 0.
  return ReadInCLocale(std::string(text), nullptr);
}

std::optional<Real> ReadWholeReal(std::string_view text) {
  const std::string terminated(text);
  char* end = nullptr;
  const Real value = ReadInCLocale(terminated, &end);
  if (end == terminated.c_str()) return std::nullopt;
  for (const char* rest = end; *rest != '\0'; ++rest) {
    if (*rest != ' ' && *rest != '\t') return std::nullopt;
  }
  return value;
}

bool ReadWholeNumber(std::string_view text, int& value) {
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t firstDigit = i;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 2147483648LL) return false;
  }
  if (i == firstDigit) return false;
  skipBlanks();
  if (i != text.size()) return false;
  const long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue > 2147483647LL) return false;
  value = static_cast<int>(signedValue);
  return true;
}

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
  while (b != 0) {
    // x % -1 is 0, but the machine's division traps on INT32_MIN % -1.
    const std::int32_t r = b == -1 ? 0 : a % b;
    a = b;
    b = r;
  }
  return a;
}

void WidenRange(Real x, Real& lo, Real& hi) {
  if (lo > x) lo = x;
  if (x > hi) hi = x;
}

}  // namespace kernel

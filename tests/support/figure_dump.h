#pragma once
// A plain dump of a figure, one object a line: every point (existing or not, with its label and
// place), line, circle and text of a plane window; every point, face and curved element of a window
// in space. Printed to nine decimals it compares a figure as this program replays it with the
// same figure as the program that saved it did, maybe on another processor, within rounding; printed exactly (every bit
// of each number) it compares what this machine wrote with what it reads back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "kernel/face_surface_records.h"
#include "kernel/line_circle_records.h"
#include "view/text_item.h"

namespace figure_dump {

enum class Digits { kPrinted, kExact };

// The stages of a figure file's replay as a user goes through them: opened, a free point dragged,
// the last step undone, redone; each the suffix of the file its dump is kept in, beside the figure.
inline constexpr const char* kStages[] = {".opened", ".dragged", ".undone", ".redone"};

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A number as the dump prints it.
inline std::string Number(long double x, Digits digits, const char* printed = "%.9Lf") {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, digits == Digits::kExact ? "%La" : printed, x);
  return buffer;
}

// Every point (existing or not, with its place), line and circle of a plane window, one a line.
inline std::string Dump(const engine::FigureTables& t, Digits digits = Digits::kPrinted) {
  std::string out;
  for (int i = 0; i <= t.last_point; ++i) {
    out += "P" + std::to_string(i) + (t.exists[i] ? " 1 " : " 0 ") + std::to_string(t.names[i].label) + " " +
           Number(t.xy[i].x, digits) + " " + Number(t.xy[i].y, digits) + "\n";
  }
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = t.lines[l];
    out += "L" + std::to_string(l) + (line.exists ? " 1" : " 0");
    if (line.exists) {
      out += line.extends_first ? " 1" : " 0";
      out += line.extends_second ? "1" : "0";
      for (int k = 0; k < line.points.count && k < kernel::kLinePointCapacity; ++k) {
        out += " " + std::to_string(line.points.entries[k]);
      }
    }
    out += "\n";
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[c];
    out += "C" + std::to_string(c) + (circle.exists ? " 1" : " 0");
    if (circle.exists) {
      out += " " + std::to_string(circle.centre) + (circle.full_circle ? " 1 " : " 0 ") +
             Number(circle.arc_angle, digits, "%.6Lf");
      for (int k = 0; k < circle.count && k < kernel::kCirclePointCapacity; ++k) {
        out += " " + std::to_string(circle.points[k]);
      }
    }
    out += "\n";
  }
  return out;
}

// The texts placed on the figure, one a line after the objects (nothing for a figure without).
inline std::string Dump(const engine::FigureTables& t, const std::vector<view::TextItem>& texts,
                        Digits digits = Digits::kPrinted) {
  std::string out = Dump(t, digits);
  for (std::size_t k = 0; k < texts.size(); ++k) out += "T" + std::to_string(k) + " " + texts[k].text + "\n";
  return out;
}

// Every point (existing or not, with its label and place), face and curved element of a window in
// space, one a line.
inline std::string DumpSpace(const engine::FigureTables& t, const engine::SolidTables& s,
                             Digits digits = Digits::kPrinted) {
  const auto point = [digits](const kernel::Point3& p) {
    return " " + Number(p.x, digits) + " " + Number(p.y, digits) + " " + Number(p.z, digits);
  };
  std::string out;
  for (int i = 0; i <= t.last_point; ++i) {
    out += "P" + std::to_string(i) + (t.exists[i] ? " 1 " : " 0 ") + std::to_string(t.names[i].label) +
           point(t.xyz[i]) + "\n";
  }
  for (const kernel::FaceRecord& face : s.Faces()) {
    out += "F" + std::string(face.visible ? " 1" : " 0");
    for (int k = 0; k < face.count && k < kernel::kFaceVertexCapacity; ++k) out += " " + std::to_string(face.vertices[k]);
    out += "\n";
  }
  for (const kernel::SurfaceRecord& surface : s.Surfaces()) {
    out += "S " + std::to_string(surface.kind) + (surface.active ? " 1 " : " 0 ") + std::to_string(surface.code);
    for (const std::int16_t p : surface.points) out += " " + std::to_string(p);
    for (const long double x : {surface.param0, surface.param1, surface.param2, surface.param3}) {
      out += " " + Number(x, digits);
    }
    out += point(surface.u) + point(surface.v) + point(surface.w) + "\n";
  }
  return out;
}

// Two printed dumps alike but for numbers that differ in their last printed digit: a dump written
// by another program on another processor, whose long double may round otherwise in the last bits.
inline ::testing::AssertionResult SameWithinRounding(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected);
  std::istringstream b(actual);
  std::string lineA;
  std::string lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return ::testing::AssertionSuccess();
    if (moreA != moreB || lineA == lineB) {
      if (moreA == moreB) continue;
      return ::testing::AssertionFailure() << "line " << line << ": expected \"" << (moreA ? lineA : "")
                                           << "\", got \"" << (moreB ? lineB : "") << "\"";
    }
    std::istringstream wordsA(lineA);
    std::istringstream wordsB(lineB);
    std::string x;
    std::string y;
    bool alike = true;
    while (alike) {
      const bool moreX = static_cast<bool>(wordsA >> x);
      const bool moreY = static_cast<bool>(wordsB >> y);
      if (!moreX || !moreY) {
        alike = moreX == moreY;
        break;
      }
      if (x == y) continue;
      // Numbers with a decimal point: alike within two units of the last printed digit.
      char* endX = nullptr;
      char* endY = nullptr;
      const long double u = std::strtold(x.c_str(), &endX);
      const long double v = std::strtold(y.c_str(), &endY);
      const std::size_t point = x.find('.');
      alike = *endX == 0 && *endY == 0 && point != std::string::npos &&
              std::fabs(u - v) <= 2.5L * std::pow(10.0L, -static_cast<long double>(x.size() - point - 1));
    }
    if (!alike) {
      return ::testing::AssertionFailure() << "line " << line << ": expected \"" << lineA << "\", got \"" << lineB
                                           << "\"";
    }
  }
}

}  // namespace figure_dump

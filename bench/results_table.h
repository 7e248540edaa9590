// The one table that `make bench` prints, in Markdown: a row per figure,
// each next to the reference measured in the same run, with its target.
// The rows and notes that measure the 64-bit build end in "(64-bit)".
#pragma once

#include <string>

// The build that the rows and notes added from now on measure (kBuild32 or
// kBuild64, shared/shared_block.h); this program's own until it is set.
void SetMeasuredBuild(int build);

struct Target {
    enum Kind { None, RatioAtMost, FigureAtMost, FigureAtLeast } kind;
    double limit;
};
constexpr Target kNoTarget = {Target::None, 0};
inline Target RatioAtMost(double limit) { return {Target::RatioAtMost, limit}; }
inline Target FigureAtMost(double limit) { return {Target::FigureAtMost, limit}; }
inline Target FigureAtLeast(double limit) { return {Target::FigureAtLeast, limit}; }

// Not a number: a row without a reference figure.
extern const double kNoReference;

// A measured figure; with a reference, the ratio of the two.
void AddRow(const std::string& benchmark, double figure, const std::string& unit,
            double reference, Target target);
// A figure that is text, with a target that is a condition (`target` empty:
// none).
void AddTextRow(const std::string& benchmark, const std::string& figure, const std::string& unit,
                const std::string& target, bool met);

// A line printed under the table: something the figures alone do not say.
void AddNote(const std::string& note);

// Writes the table, and the notes under it, to standard output.
void PrintTable();

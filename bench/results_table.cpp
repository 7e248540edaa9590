#include "results_table.h"

#include <math.h>
#include <stdio.h>

#include <vector>

#include "shared/shared_block.h"

namespace {

constexpr char kNone[] = "-";

// The 64-bit program's rows and notes join the 32-bit program's in one
// table, marked with the bitness they measured: by build.
constexpr const char* kBitnessMarks[] = {"", " (64-bit)"};
const char* bitnessMark = kBitnessMarks[kThisBuild];

struct Row {
    std::string benchmark, figure, unit, reference, ratio, target, met;
};

std::vector<Row> rows;
std::vector<std::string> notes;

std::string Format(const char* format, double value)
{
    char text[64];
    snprintf(text, sizeof(text), format, value);
    return text;
}

// Three significant figures or more; whole numbers (counts, sizes in whole
// KiB) as they are.
std::string Number(double value)
{
    const double size = fabs(value);
    if (value == floor(value) || size >= 100)
        return Format("%.0f", value);
    return Format(size >= 10 ? "%.1f" : size >= 1 ? "%.2f" : "%.3f", value);
}

// Enough to tell a ratio of 1.05 apart from 1.049.
std::string Ratio(double value)
{
    return Format(value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.3f", value);
}

std::string TargetText(Target target, const std::string& unit)
{
    switch (target.kind) {
    case Target::RatioAtMost:   return "ratio <= " + Ratio(target.limit);
    case Target::FigureAtMost:  return "<= " + Number(target.limit) + " " + unit;
    case Target::FigureAtLeast: return ">= " + Number(target.limit) + " " + unit;
    case Target::None:          break;
    }
    return kNone;
}

bool Reached(Target target, double figure, double ratio)
{
    switch (target.kind) {
    case Target::RatioAtMost:   return ratio <= target.limit;
    case Target::FigureAtMost:  return figure <= target.limit;
    case Target::FigureAtLeast: return figure >= target.limit;
    case Target::None:          break;
    }
    return true;
}

void PrintLine(const Row& row)
{
    printf("| %s | %s | %s | %s | %s | %s | %s |\n", row.benchmark.c_str(), row.figure.c_str(),
           row.unit.c_str(), row.reference.c_str(), row.ratio.c_str(), row.target.c_str(),
           row.met.c_str());
}

}  // namespace

const double kNoReference = NAN;

void SetMeasuredBuild(int build)
{
    bitnessMark = kBitnessMarks[build];
}

void AddRow(const std::string& benchmark, double figure, const std::string& unit,
            double reference, Target target)
{
    const bool compared = !isnan(reference);
    const double ratio = compared ? figure / reference : NAN;
    const bool judged = target.kind == Target::FigureAtMost || target.kind == Target::FigureAtLeast
                        || (target.kind == Target::RatioAtMost && compared);
    rows.push_back({benchmark + bitnessMark, Number(figure), unit, compared ? Number(reference) : kNone,
                    compared ? Ratio(ratio) : kNone, TargetText(target, unit),
                    judged ? (Reached(target, figure, ratio) ? "yes" : "NO") : kNone});
}

void AddTextRow(const std::string& benchmark, const std::string& figure, const std::string& unit,
                const std::string& target, bool met)
{
    const bool judged = !target.empty();
    rows.push_back({benchmark + bitnessMark, figure, unit, kNone, kNone, judged ? target : kNone,
                    judged ? (met ? "yes" : "NO") : kNone});
}

void AddNote(const std::string& note)
{
    notes.push_back(note + bitnessMark);
}

void PrintTable()
{
    PrintLine({"Benchmark", "Figure", "Unit", "Reference figure", "Ratio", "Target", "Met?"});
    PrintLine({"---", "---:", "---", "---:", "---:", "---", "---"});
    for (const Row& row : rows)
        PrintLine(row);
    if (!notes.empty())
        printf("\n");
    for (const std::string& note : notes)
        printf("- %s\n", note.c_str());
    fflush(stdout);
}

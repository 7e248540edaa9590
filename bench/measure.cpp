#include "measure.h"

#include <windows.h>

#include <algorithm>

namespace {

volatile long long sink = 0;

}  // namespace

double Median(std::vector<double> figures)
{
    if (figures.empty())
        return 0;
    std::sort(figures.begin(), figures.end());
    const size_t middle = figures.size() / 2;
    return figures.size() % 2 != 0 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

double Seconds()
{
    static LARGE_INTEGER frequency = {};
    if (frequency.QuadPart == 0)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double TimeOf(const std::function<void()>& work)
{
    const double start = Seconds();
    work();
    return Seconds() - start;
}

std::vector<double> MediansOf(int runs, const std::vector<Measurement>& measurements)
{
    std::vector<std::vector<double>> figures(measurements.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t i = 0; i < measurements.size(); ++i)
            figures[i].push_back(measurements[i]());
    }
    std::vector<double> medians;
    for (const std::vector<double>& each : figures)
        medians.push_back(Median(each));
    return medians;
}

void Consume(long long value)
{
    sink = sink + value;
}

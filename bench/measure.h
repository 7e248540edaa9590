// Timing for the benchmarks: the performance counter, and medians of
// repeated runs. Measurements that are compared with one another run in
// turn, run for run, so that a machine that slows down or speeds up
// meanwhile weighs on all of them alike.
#pragma once

#include <functional>
#include <vector>

using Measurement = std::function<double()>;  // one run; returns its figure

// Seconds since an arbitrary start, from QueryPerformanceCounter.
double Seconds();

// The time one call of `work` takes, in seconds.
double TimeOf(const std::function<void()>& work);

double Median(std::vector<double> figures);

// Runs each measurement `runs` times, in turn; the median figure of each.
std::vector<double> MediansOf(int runs, const std::vector<Measurement>& measurements);

// Keeps a computed value alive, so that the compiler cannot drop the work
// that produced it.
void Consume(long long value);

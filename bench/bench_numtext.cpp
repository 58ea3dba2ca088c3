// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The number text rules against the standard library's conversions on the
// same numbers: readNumber against std::from_chars, writeDouble and
// writeSingle against std::to_chars in general form with 15 and 7 significant
// digits (and, for reference, in scientific form with the same digits).
//
// Each benchmark converts the whole mix once per iteration; the time shown is
// for the mix, and items/s counts single conversions. After the runs the
// program prints each rule's time over its baseline's.
#include "shell/numtext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// What the fields of the two calculators hold: survey coordinates, angles in
// grads (as typed, and as they come back from single precision), closure
// discrepancies, small integers and negative values. Each text is one that
// std::from_chars reads too: no blanks and no leading "+".
constexpr std::array<std::string_view, 24> kTexts = {
    "412345.678",       "4523456.789",   "410987.12",      "4519876.5",
    "-1234.567",        "-4523456.789",  "129.1628",       "50.0000018845267",
    "399.9999",         "200",           "87.654321",      "-12.5",
    "0.00009775118",    "1.5E-06",       "-0.0325",        "2.5e-07",
    "0",                "1",             "7",              "42",
    "-3",               "100",           "1E+15",          "0.1",
};

std::vector<double> doubles()
{
    std::vector<double> out;
    for (std::string_view t : kTexts)
        out.push_back(veltrix::numtext::readNumber(t));
    return out;
}

// The same numbers as singles, as the angle computations hold them.
std::vector<float> singles()
{
    std::vector<float> out;
    for (double d : doubles())
        out.push_back(static_cast<float>(d));
    return out;
}

void setItems(benchmark::State& state, std::size_t perIteration)
{
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(perIteration));
}

// ---- reading ------------------------------------------------------------------------

void read_rule(benchmark::State& state)
{
    for (auto _ : state)
        for (std::string_view t : kTexts) {
            double v = veltrix::numtext::readNumber(t);
            benchmark::DoNotOptimize(v);
        }
    setItems(state, kTexts.size());
}

void read_from_chars(benchmark::State& state)
{
    for (auto _ : state)
        for (std::string_view t : kTexts) {
            double v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
            benchmark::DoNotOptimize(v);
        }
    setItems(state, kTexts.size());
}

// ---- writing ------------------------------------------------------------------------

void write_double_rule(benchmark::State& state)
{
    const std::vector<double> values = doubles();
    for (auto _ : state)
        for (double v : values) {
            std::string s = veltrix::numtext::writeDouble(v);
            benchmark::DoNotOptimize(s.data());
            benchmark::ClobberMemory();
        }
    setItems(state, values.size());
}

template <typename Real>
void write_to_chars(benchmark::State& state, const std::vector<Real>& values,
                    std::chars_format form, int precision)
{
    std::array<char, 64> buf{};
    for (auto _ : state)
        for (Real v : values) {
            auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, form, precision);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::ClobberMemory();
        }
    setItems(state, values.size());
}

void write_double_general15(benchmark::State& state)
{
    write_to_chars(state, doubles(), std::chars_format::general, 15);
}

void write_double_scientific14(benchmark::State& state)
{
    write_to_chars(state, doubles(), std::chars_format::scientific, 14);
}

void write_single_rule(benchmark::State& state)
{
    const std::vector<float> values = singles();
    for (auto _ : state)
        for (float v : values) {
            std::string s = veltrix::numtext::writeSingle(v);
            benchmark::DoNotOptimize(s.data());
            benchmark::ClobberMemory();
        }
    setItems(state, values.size());
}

void write_single_general7(benchmark::State& state)
{
    write_to_chars(state, singles(), std::chars_format::general, 7);
}

void write_single_scientific6(benchmark::State& state)
{
    write_to_chars(state, singles(), std::chars_format::scientific, 6);
}

BENCHMARK(read_rule);
BENCHMARK(read_from_chars);
BENCHMARK(write_double_rule);
BENCHMARK(write_double_general15);
BENCHMARK(write_double_scientific14);
BENCHMARK(write_single_rule);
BENCHMARK(write_single_general7);
BENCHMARK(write_single_scientific6);

// Shows the runs as usual and keeps each benchmark's time per iteration: the
// median when the runs are repeated, the single run's otherwise.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median")
                    median_[name] = r.GetAdjustedRealTime();
            } else if (r.error_occurred == false) {
                single_[name] = r.GetAdjustedRealTime();
            }
        }
    }

    bool has(const std::string& name) const { return median_.count(name) || single_.count(name); }
    double time(const std::string& name) const
    {
        auto m = median_.find(name);
        return m != median_.end() ? m->second : single_.at(name);
    }

private:
    std::map<std::string, double> median_;
    std::map<std::string, double> single_;
};

struct Comparison {
    const char* rule;
    const char* baseline;
    const char* what;
};

constexpr Comparison kComparisons[] = {
    {"read_rule", "read_from_chars", "readNumber / from_chars"},
    {"write_double_rule", "write_double_general15", "writeDouble / to_chars general 15"},
    {"write_double_rule", "write_double_scientific14", "writeDouble / to_chars scientific 14"},
    {"write_single_rule", "write_single_general7", "writeSingle / to_chars general 7"},
    {"write_single_rule", "write_single_scientific6", "writeSingle / to_chars scientific 6"},
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nrule / baseline (the target, <= 1.5, is against from_chars and to_chars general)\n");
    for (const Comparison& c : kComparisons)
        if (reporter.has(c.rule) && reporter.has(c.baseline))
            std::printf("  %-40s %5.2f\n", c.what, reporter.time(c.rule) / reporter.time(c.baseline));
    return 0;
}

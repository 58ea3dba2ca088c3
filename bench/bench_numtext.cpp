// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The number text rules against the standard library's conversions on the
// same numbers: readNumber against std::from_chars, writeDouble and
// writeSingle against std::to_chars in general form with 15 and 7 significant
// digits (and, for reference, in scientific form with the same digits).
//
// Each benchmark converts the whole mix once per iteration; the time shown is
// for the mix, and items/s counts single conversions. After the runs the
// program prints each rule's time over its baseline's: the ratio of the two
// benchmarks' medians, and that of a paired measure in which the two take
// turns (see pairedRatio).
#include "core/numtext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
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
    "412345.678",
    "4523456.789",
    "410987.12",
    "4519876.5",
    "-1234.567",
    "-4523456.789",
    "129.1628",
    "50.0000018845267",
    "399.9999",
    "200",
    "87.654321",
    "-12.5",
    "0.00009775118",
    "1.5E-06",
    "-0.0325",
    "2.5e-07",
    "0",
    "1",
    "7",
    "42",
    "-3",
    "100",
    "1E+15",
    "0.1",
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

const std::vector<double>& doubleValues()
{
    static const std::vector<double> values = doubles();
    return values;
}

const std::vector<float>& singleValues()
{
    static const std::vector<float> values = singles();
    return values;
}

// ---- one pass over the mix ------------------------------------------------------------
// Each converts the whole mix once: one iteration of a benchmark, and one
// step of the paired measure below.

void readRulePass()
{
    for (std::string_view t : kTexts) {
        double v = veltrix::numtext::readNumber(t);
        benchmark::DoNotOptimize(v);
    }
}

void readFromCharsPass()
{
    for (std::string_view t : kTexts) {
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
        benchmark::DoNotOptimize(v);
    }
}

template <typename Real, std::string (*write)(Real), const std::vector<Real>& (*values)()>
void writeRulePass()
{
    for (Real v : values()) {
        std::string s = write(v);
        benchmark::DoNotOptimize(s.data());
        benchmark::ClobberMemory();
    }
}

template <typename Real, const std::vector<Real>& (*values)(), std::chars_format form,
          int precision>
void toCharsPass()
{
    std::array<char, 64> buf{};
    for (Real v : values()) {
        auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, form, precision);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}

using Pass = void (*)();

std::string writeDouble(double v) { return veltrix::numtext::writeDouble(v); }
std::string writeSingle(float v) { return veltrix::numtext::writeSingle(v); }

constexpr Pass kReadRule = readRulePass;
constexpr Pass kReadFromChars = readFromCharsPass;
constexpr Pass kWriteDoubleRule = writeRulePass<double, writeDouble, doubleValues>;
constexpr Pass kWriteDoubleGeneral15 =
    toCharsPass<double, doubleValues, std::chars_format::general, 15>;
constexpr Pass kWriteDoubleScientific14 =
    toCharsPass<double, doubleValues, std::chars_format::scientific, 14>;
constexpr Pass kWriteSingleRule = writeRulePass<float, writeSingle, singleValues>;
constexpr Pass kWriteSingleGeneral7 =
    toCharsPass<float, singleValues, std::chars_format::general, 7>;
constexpr Pass kWriteSingleScientific6 =
    toCharsPass<float, singleValues, std::chars_format::scientific, 6>;

// ---- the benchmarks -------------------------------------------------------------------

template <Pass pass>
void run(benchmark::State& state)
{
    pass(); // the mix's values made before the timing
    for (auto _ : state)
        pass();
    state.SetItemsProcessed(state.iterations() *
                            static_cast<benchmark::IterationCount>(kTexts.size()));
}

void read_rule(benchmark::State& state) { run<kReadRule>(state); }
void read_from_chars(benchmark::State& state) { run<kReadFromChars>(state); }
void write_double_rule(benchmark::State& state) { run<kWriteDoubleRule>(state); }
void write_double_general15(benchmark::State& state) { run<kWriteDoubleGeneral15>(state); }
void write_double_scientific14(benchmark::State& state) { run<kWriteDoubleScientific14>(state); }
void write_single_rule(benchmark::State& state) { run<kWriteSingleRule>(state); }
void write_single_general7(benchmark::State& state) { run<kWriteSingleGeneral7>(state); }
void write_single_scientific6(benchmark::State& state) { run<kWriteSingleScientific6>(state); }

BENCHMARK(read_rule);
BENCHMARK(read_from_chars);
BENCHMARK(write_double_rule);
BENCHMARK(write_double_general15);
BENCHMARK(write_double_scientific14);
BENCHMARK(write_single_rule);
BENCHMARK(write_single_general7);
BENCHMARK(write_single_scientific6);

// ---- the paired measure ---------------------------------------------------------------
// On a machine shared with other work the speed of the processor changes from
// one moment to the next, and two benchmarks run seconds apart can see
// different speeds. Here the rule and its baseline take turns: a round times
// 32 passes of the one and then 32 of the other (in alternating order), some
// 20 to 60 microseconds each, so that both see the same machine; the ratio is
// the median of 4001 rounds' own ratios.

using Clock = std::chrono::steady_clock;

double timePasses(Pass pass)
{
    constexpr int kPasses = 32;
    const auto start = Clock::now();
    for (int i = 0; i < kPasses; ++i)
        pass();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double pairedRatio(Pass rule, Pass baseline)
{
    constexpr int kRounds = 4001;
    std::vector<double> ratios;
    ratios.reserve(kRounds);
    for (int r = 0; r < kRounds; ++r) {
        double a = 0, b = 0;
        if (r % 2 == 0) {
            a = timePasses(rule);
            b = timePasses(baseline);
        } else {
            b = timePasses(baseline);
            a = timePasses(rule);
        }
        ratios.push_back(a / b);
    }
    std::nth_element(ratios.begin(), ratios.begin() + kRounds / 2, ratios.end());
    return ratios[kRounds / 2];
}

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
    Pass rulePass;
    Pass baselinePass;
    const char* what;
};

const Comparison kComparisons[] = {
    {"read_rule", "read_from_chars", kReadRule, kReadFromChars, "readNumber / from_chars"},
    {"write_double_rule", "write_double_general15", kWriteDoubleRule, kWriteDoubleGeneral15,
     "writeDouble / to_chars general 15"},
    {"write_double_rule", "write_double_scientific14", kWriteDoubleRule, kWriteDoubleScientific14,
     "writeDouble / to_chars scientific 14"},
    {"write_single_rule", "write_single_general7", kWriteSingleRule, kWriteSingleGeneral7,
     "writeSingle / to_chars general 7"},
    {"write_single_rule", "write_single_scientific6", kWriteSingleRule, kWriteSingleScientific6,
     "writeSingle / to_chars scientific 6"},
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

    std::printf(
        "\nrule / baseline (the target, <= 1.5, is against from_chars and to_chars general)\n");
    std::printf("  %-40s %9s %7s\n", "", "medians", "paired");
    for (const Comparison& c : kComparisons) {
        const double paired = pairedRatio(c.rulePass, c.baselinePass);
        if (reporter.has(c.rule) && reporter.has(c.baseline))
            std::printf("  %-40s %9.2f %7.2f\n", c.what,
                        reporter.time(c.rule) / reporter.time(c.baseline), paired);
        else
            std::printf("  %-40s %9s %7.2f\n", c.what, "-", paired);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Validation of the correctly rounded sine, cosine and arctangent against
// GNU MPFR at 200 bits (support/trig_check.h), on as many arguments as asked,
// run by scripts/validate-trig (not by CTest: 10^8 arguments take minutes):
//
//   validate_trig [COUNT [THREADS [SEED]]]
//
// COUNT arguments in all (10^8 unless given), spread evenly over the three
// functions and the kinds of arguments, on THREADS threads (6). For each
// function and kind it prints how many arguments were checked, how many the
// fast estimate decided and how many fell back on MPFR, the misrounds (which
// must be 0), the estimates outside their bound (0), the largest error over
// bound, and how many of the C library's results differ from the correctly
// rounded ones. The arguments that fell back are printed at the end, the hard
// cases for the tests. The status is 1 if anything was wrong.
#include "support/trig_check.h"

#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace testsupport::trigcheck;

namespace {

constexpr Function kFunctions[] = {Function::sine, Function::cosine, Function::arctangent};
constexpr std::size_t kKindCount = sizeof kKinds / sizeof kKinds[0];

struct Tally {
    std::uint64_t checked = 0;
    std::uint64_t fast = 0;
    std::uint64_t mpfr = 0;
    std::uint64_t misrounded = 0;
    std::uint64_t outsideBound = 0;
    std::uint64_t referenceUnsure = 0;
    std::uint64_t cLibraryOff = 0;
    double worstErrorOverBound = 0;

    void add(const Tally& t)
    {
        checked += t.checked;
        fast += t.fast;
        mpfr += t.mpfr;
        misrounded += t.misrounded;
        outsideBound += t.outsideBound;
        referenceUnsure += t.referenceUnsure;
        cLibraryOff += t.cLibraryOff;
        worstErrorOverBound = std::fmax(worstErrorOverBound, t.worstErrorOverBound);
    }
};

using Table = std::array<std::array<Tally, kKindCount>, 3>;

std::mutex printing;

double cLibrary(Function f, double x)
{
    return f == Function::sine ? std::sin(x) : f == Function::cosine ? std::cos(x) : std::atan(x);
}

bool sameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (a != a && b != b);
}

void work(std::uint64_t seed, std::uint64_t perCell, Table& table)
{
    Arguments arguments(seed);
    Checker checker;
    for (std::size_t fi = 0; fi < 3; ++fi)
        for (std::size_t ki = 0; ki < kKindCount; ++ki) {
            Tally& t = table[fi][ki];
            const Function f = kFunctions[fi];
            for (std::uint64_t n = 0; n < perCell; ++n) {
                const double x = arguments.next(kKinds[ki]);
                const Outcome o = checker.check(f, x);
                ++t.checked;
                t.fast += o.path == Path::fast;
                t.mpfr += o.path == Path::mpfr;
                t.worstErrorOverBound = std::fmax(t.worstErrorOverBound, o.errorOverBound);
                t.cLibraryOff += !sameDouble(cLibrary(f, x), o.expected);
                const bool wrong = !o.correct || !o.withinBound || !o.referenceSure;
                t.misrounded += !o.correct;
                t.outsideBound += !o.withinBound;
                t.referenceUnsure += !o.referenceSure;
                if (wrong || o.path == Path::mpfr) {
                    const std::lock_guard<std::mutex> lock(printing);
                    std::printf("%s %s(%s): %s, expected %s, error/bound %.3g%s\n",
                                wrong ? "WRONG" : "fallback", name(f), hex(x).c_str(),
                                hex(o.got).c_str(), hex(o.expected).c_str(), o.errorOverBound,
                                o.referenceSure ? "" : ", reference undecided");
                    std::fflush(stdout);
                }
            }
        }
}

} // namespace

int main(int argc, char** argv)
{
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000000;
    const unsigned threads = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 6;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    if (threads == 0 || count == 0) {
        std::fprintf(stderr, "usage: validate_trig [COUNT [THREADS [SEED]]]\n");
        return 2;
    }
    if (!mpfr_buildopt_tls_p() && threads > 1) {
        std::fprintf(stderr, "this MPFR is not thread-safe: run with THREADS 1\n");
        return 2;
    }
    const std::uint64_t cells = 3 * kKindCount * threads;
    const std::uint64_t perCell = (count + cells - 1) / cells;

    std::vector<Table> tables(threads);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(work, seed * 1000003 + i, perCell, std::ref(tables[i]));
    for (std::thread& w : workers)
        w.join();

    Table total{};
    for (const Table& t : tables)
        for (std::size_t fi = 0; fi < 3; ++fi)
            for (std::size_t ki = 0; ki < kKindCount; ++ki)
                total[fi][ki].add(t[fi][ki]);

    std::printf("\n%-5s %-18s %11s %11s %7s %9s %7s %7s %11s %9s\n", "", "arguments", "checked",
                "fast", "MPFR", "MPFR rate", "wrong", "bound", "err/bound", "C off");
    Tally all;
    bool failed = false;
    for (std::size_t fi = 0; fi < 3; ++fi) {
        Tally function;
        for (std::size_t ki = 0; ki < kKindCount; ++ki) {
            const Tally& t = total[fi][ki];
            function.add(t);
            std::printf("%-5s %-18s %11" PRIu64 " %11" PRIu64 " %7" PRIu64 " %9.2g %7" PRIu64
                        " %7" PRIu64 " %11.3f %9" PRIu64 "\n",
                        name(kFunctions[fi]), name(kKinds[ki]), t.checked, t.fast, t.mpfr,
                        t.fast + t.mpfr ? double(t.mpfr) / double(t.fast + t.mpfr) : 0.0,
                        t.misrounded + t.referenceUnsure, t.outsideBound, t.worstErrorOverBound,
                        t.cLibraryOff);
        }
        all.add(function);
    }
    failed = all.misrounded + all.outsideBound + all.referenceUnsure > 0;
    std::printf("\n%" PRIu64 " arguments: %" PRIu64 " misrounded, %" PRIu64
                " outside their bound, %" PRIu64 " with an undecided reference;"
                " %" PRIu64 " took MPFR; the C library is off on %" PRIu64 "\n",
                all.checked, all.misrounded, all.outsideBound, all.referenceUnsure, all.mpfr,
                all.cLibraryOff);
    mpfr_free_cache();
    return failed ? 1 : 0;
}

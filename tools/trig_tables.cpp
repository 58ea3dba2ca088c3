// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes src/intersection/trig_tables.h: the constants of the fast sine,
// cosine and arctangent (src/intersection/trig.cpp), every one computed here
// with GNU MPFR at 2000 bits and rounded to nearest as the file says:
//
//   trig_tables FILE     writes FILE
//
// A value written as a pair {hi, lo} is the double nearest to it and the
// double nearest to the rest. The program checks what the derivation of the
// functions' error bounds (in src/intersection/trig.cpp) takes for granted of the constants,
// and stops with a message if one of them does not hold.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrecision = 2000;
// The table of sines: sin(j pi / (2 kSteps)) for j = 0 ... kSteps, so that
// sines and cosines of multiples of pi / (2 kSteps) come from one table.
constexpr int kSteps = 1024;
// The table of arctangents: atan(i / kPoints) for i = 0 ... kPoints.
constexpr int kPoints = 1024;
// Words of 64 bits of 2 / pi after the binary point.
constexpr int kTwoOverPiWords = 22;

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "trig_tables: %s\n", what.c_str());
    std::exit(1);
}

class Number {
public:
    Number() { mpfr_init2(v_, kPrecision); }
    ~Number() { mpfr_clear(v_); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

std::string hex(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// The double nearest to v and the double nearest to what is left; checks
// that the pair is within 2^-106 |v| of v (2^-107 and a little: the rest is
// rounded to 53 bits and is at most half a unit of the first double).
std::string pair(const Number& v, const char* name)
{
    const double hi = mpfr_get_d(v.get(), MPFR_RNDN);
    Number rest;
    mpfr_sub_d(rest.get(), v.get(), hi, MPFR_RNDN);
    const double lo = mpfr_get_d(rest.get(), MPFR_RNDN);
    Number error;
    mpfr_sub_d(error.get(), rest.get(), lo, MPFR_RNDN);
    mpfr_abs(error.get(), error.get(), MPFR_RNDN);
    Number limit;
    mpfr_abs(limit.get(), v.get(), MPFR_RNDN);
    mpfr_mul_2si(limit.get(), limit.get(), -106, MPFR_RNDN);
    if (mpfr_cmp(error.get(), limit.get()) > 0)
        fail(std::string(name) + ": the pair is not within 2^-106 of the value");
    std::string text = "{";
    text += hex(hi);
    text += ", ";
    text += hex(lo);
    text += "}";
    return text;
}

std::string single(const Number& v) { return hex(mpfr_get_d(v.get(), MPFR_RNDN)); }

// v rounded to nearest to `bits` significant bits, as a double; v is left
// with what remains.
double takeBits(Number& v, mpfr_prec_t bits)
{
    mpfr_t part;
    mpfr_init2(part, bits);
    mpfr_set(part, v.get(), MPFR_RNDN);
    const double d = mpfr_get_d(part, MPFR_RNDN); // exact: bits <= 53
    mpfr_clear(part);
    mpfr_sub_d(v.get(), v.get(), d, MPFR_RNDN); // exact at 2000 bits
    return d;
}

// Significant bits of a double.
int significantBits(double d)
{
    if (d == 0)
        return 0;
    int e = 0;
    double m = std::frexp(std::fabs(d), &e);
    int bits = 0;
    while (m != 0) {
        m = m * 2;
        const double whole = std::floor(m);
        m -= whole;
        ++bits;
    }
    return bits;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: trig_tables FILE\n");
        return 2;
    }
    std::string out;
    // The file's own licence header (split here so that it is not read as
    // this file's).
    out += "// SPDX-"
           "FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>\n"
           "// SPDX-"
           "License-Identifier: GPL-3.0-or-later\n"
           "\n"
           "// Constants of the fast sine, cosine and arctangent (trig.cpp), computed\n"
           "// with GNU MPFR by tools/trig_tables.cpp: do not edit. To write it anew,\n"
           "// from a build folder:\n"
           "//   cmake --build . --target trig_tables\n"
           "//   tools/trig_tables ../src/intersection/trig_tables.h\n"
           "// The test trig_tables_current fails when this file differs from what the\n"
           "// program writes. {hi, lo}: the double nearest to the value and the double\n"
           "// nearest to the rest. trig.cpp derives the functions' error bounds.\n"
           "// clang-format off\n"
           "#pragma once\n"
           "\n"
           "#include <cstdint>\n"
           "\n"
           "namespace veltrix::intersection::tables {\n\n";

    Number pi;
    mpfr_const_pi(pi.get(), MPFR_RNDN);

    // ---- argument reduction
    out += "// The sine and the cosine reduce x to x - k step, step = pi / " +
           std::to_string(2 * kSteps) + ".\n";
    out += "inline constexpr int kSteps = " + std::to_string(kSteps) +
           "; // steps in a quarter circle\n";
    Number step;
    mpfr_div_ui(step.get(), pi.get(), 2 * kSteps, MPFR_RNDN);
    Number perRadian;
    mpfr_ui_div(perRadian.get(), 2 * kSteps, pi.get(), MPFR_RNDN);
    out += "// " + std::to_string(2 * kSteps) + " / pi, rounded to nearest\n";
    out += "inline constexpr double kStepsPerRadian = " + single(perRadian) + ";\n";
    out += "// step as a pair\n";
    out += "inline constexpr double kStep[2] = " + pair(step, "step") + ";\n";
    // Four parts: three of 27 bits, whose products with an integer k of at
    // most 26 bits are exact, and a fourth rounded to 53 bits.
    {
        Number rest;
        mpfr_set(rest.get(), step.get(), MPFR_RNDN);
        const double p1 = takeBits(rest, 27);
        const double p2 = takeBits(rest, 27);
        const double p3 = takeBits(rest, 27);
        const double p4 = takeBits(rest, 53);
        for (double p : {p1, p2, p3})
            if (significantBits(p) > 27)
                fail("a part of the step has more than 27 bits");
        // What is left beyond the four parts, against 2^-144.
        mpfr_abs(rest.get(), rest.get(), MPFR_RNDN);
        if (mpfr_cmp_d(rest.get(), 0x1p-144) > 0)
            fail("the four parts of the step leave more than 2^-144");
        out += "// step = kStepParts[0] + ... + kStepParts[3] + d, |d| <= 2^-144; the first\n"
               "// three have 27 significant bits at most\n";
        out += "inline constexpr double kStepParts[4] = {" + hex(p1) + ", " + hex(p2) + ", " +
               hex(p3) + ", " + hex(p4) + "};\n";
    }
    // 2 / pi, bit by bit, for arguments beyond the reach of the four parts.
    {
        Number twoOverPi;
        mpfr_ui_div(twoOverPi.get(), 2, pi.get(), MPFR_RNDN);
        out += "// The first " + std::to_string(64 * kTwoOverPiWords) +
               " bits of 2 / pi after the binary point, 64 a word, the\n"
               "// first word first\n";
        out += "inline constexpr std::uint64_t kTwoOverPi[" + std::to_string(kTwoOverPiWords) +
               "] = {\n";
        Number rest;
        mpfr_set(rest.get(), twoOverPi.get(), MPFR_RNDN);
        for (int w = 0; w < kTwoOverPiWords; ++w) {
            // Two halves of 32 bits (an unsigned long may have no more).
            std::uint64_t bits = 0;
            for (int half = 0; half < 2; ++half) {
                mpfr_mul_2ui(rest.get(), rest.get(), 32, MPFR_RNDN); // exact
                Number whole;
                mpfr_floor(whole.get(), rest.get());
                bits = bits << 32 | mpfr_get_ui(whole.get(), MPFR_RNDN);
                mpfr_sub(rest.get(), rest.get(), whole.get(), MPFR_RNDN); // exact
            }
            char text[32];
            std::snprintf(text, sizeof text, "0x%016llxu", static_cast<unsigned long long>(bits));
            out += std::string(w % 4 == 0 ? "    " : " ") + text + ",";
            if (w % 4 == 3 || w + 1 == kTwoOverPiWords)
                out += "\n";
        }
        out += "};\n";
    }
    out += "\n";

    // ---- the table of sines
    out += "// sin(j step), j = 0 ... kSteps\n";
    out += "inline constexpr double kSine[" + std::to_string(kSteps + 1) + "][2] = {\n";
    for (int j = 0; j <= kSteps; ++j) {
        Number v;
        mpfr_mul_ui(v.get(), step.get(), unsigned(j), MPFR_RNDN);
        mpfr_sin(v.get(), v.get(), MPFR_RNDN);
        out += "    " + pair(v, "sine table") + ",\n";
    }
    out += "};\n\n";

    // ---- polynomials: Taylor's coefficients, rounded to nearest
    const auto taylor = [&](const char* name, const char* what, std::vector<long> divisors) {
        out += std::string("// ") + what + "\n";
        out += std::string("inline constexpr double ") + name + "[" +
               std::to_string(divisors.size()) + "] = {";
        for (std::size_t i = 0; i < divisors.size(); ++i) {
            Number v;
            mpfr_set_si(v.get(), divisors[i] < 0 ? -1 : 1, MPFR_RNDN);
            mpfr_div_ui(v.get(), v.get(), static_cast<unsigned long>(std::labs(divisors[i])),
                        MPFR_RNDN);
            out += (i ? ", " : "") + single(v);
        }
        out += "};\n";
    };
    taylor("kCosine", "(cos r - 1) / r^2 = c0 + c1 r^2 + c2 r^4 + ...: -1/2, 1/24, -1/720",
           {-2, 24, -720});
    taylor("kSinePolynomial",
           "(sin r - r) / r^3 = s0 + s1 r^2 + s2 r^4 + ...: -1/6, 1/120, -1/5040",
           {-6, 120, -5040});
    taylor("kArctangentPolynomial",
           "(atan u - u) / u^3 = a0 + a1 u^2 + a2 u^4 + ...: -1/3, 1/5, -1/7", {-3, 5, -7});
    out += "\n";

    // ---- arctangent
    out += "// The arctangent takes atan(b) from a table, b = i / kPoints.\n";
    out += "inline constexpr int kPoints = " + std::to_string(kPoints) + ";\n";
    Number halfPi;
    mpfr_div_2ui(halfPi.get(), pi.get(), 1, MPFR_RNDN);
    out += "// pi / 2\n";
    out += "inline constexpr double kHalfPi[2] = " + pair(halfPi, "pi / 2") + ";\n";
    out += "// atan(i / kPoints), i = 0 ... kPoints\n";
    out += "inline constexpr double kArctangent[" + std::to_string(kPoints + 1) + "][2] = {\n";
    for (int i = 0; i <= kPoints; ++i) {
        Number v;
        mpfr_set_ui(v.get(), unsigned(i), MPFR_RNDN);
        mpfr_div_ui(v.get(), v.get(), kPoints, MPFR_RNDN);
        mpfr_atan(v.get(), v.get(), MPFR_RNDN);
        out += "    " + pair(v, "arctangent table") + ",\n";
    }
    out += "};\n\n";

    out += "} // namespace veltrix::intersection::tables\n"
           "// clang-format on\n";

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0)
        fail(std::string("cannot write ") + argv[1]);
    mpfr_free_cache();
    return 0;
}

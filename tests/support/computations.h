// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The four computations of the calculator windows as one table, and the
// invariants that every run of them keeps, whatever was typed: shared by the
// tests of bad inputs and the fuzz target of the commands (standard library
// only). A broken invariant throws Broken (support/checks.h).
//
// For every command and texts typed:
// - it reads and writes only controls the window has, and writes only its own
//   result controls;
// - every text it writes is empty (a result refused) or a finite number text
//   of the program's form that is written the same again (the discrepancies
//   in single form, the rest in double form); never "inf" or "nan";
// - it shows only the program's messages, with their titles, and ends in one
//   of its outcomes: no message and every result written (a computed angle
//   as a number); or a refusal as the last event, after which no result of
//   an earlier run stands: every result field emptied and every computed
//   angle written by this run, with a number or with its text of no angle
//   (".....?", "....?"). ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ writes nothing else (no angle is
//   written back). It, and ΟΙ ΔΙΕΥΘΥΝΣΕΙΣ ΠΡΟΣ ΤΟ Μ ΔΕΝ ΤΕΜΝΟΝΤΑΙ, are decided
//   on the angles before any bearing is taken; the other refusals
//   (ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ, ΤΟ ΣΗΜΕΙΟ Μ ΒΡΙΣΚΕΤΑΙ ΠΑΝΩ Η ΚΟΝΤΑ ΣΤΟΝ ΕΠΙΚΙΝΔΥΝΟ
//   ΚΥΚΛΟ) come after ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ once for each bearing between
//   coincident points. What the run showed before its refusal (the angle at
//   M, the angles written back) stays;
// - every control it did not write keeps its text (typed fields, the other
//   tabs, the other tabs' labels);
// - run again from the same texts, in a fresh window with a record that other
//   commands used, it writes the same texts and shows the same messages; and
//   the same when every field holds instead an exact text of the number it
//   reads as (the commands see the fields only through the reading rule),
//   whose points coincide where the typed ones do.
//
// The fuzz target makes a dozen runs an input, thousands of inputs a second
// under the sanitizers, so the checks are kept cheap: the windows are typed
// once an input and copied for each run, controls are found by their places
// in the window, texts are compared by hand (the fuzzer watches the C
// library's comparisons), and the reruns are held to what distinguishes them
// (checkComputation).
#pragma once

#include "core/numtext.h"
#include "intersection/commands.h"
#include "intersection/main_form_controls.h"
#include "intersection/state.h"
#include "support/checks.h"
#include "support/fake_form.h"
#include "support/texts.h"
#include "support/windows.h"
#include "tin/elevation.h"
#include "tin/tin_controls.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

using Names = std::vector<ControlName>;

struct Computation {
    const char* name;
    bool intersectionWindow;
    Names inputs;  // in the order the command reads them
    Names outputs; // every control the command may write
    Names results; // the outputs that a refusal empties
    Names angles;  // the computed angles' labels, which a refusal leaves with a number of this run
                   // or with their text of no angle
    Names singles; // the outputs written in single form
    const char* title;
    std::vector<const char*> refusals;       // the messages that end a run without a result
    std::vector<const char*> beforeBearings; // the refusals decided before any bearing
    const char* anglesRefused;               // the refusal that writes nothing else (or nullptr)
    // The bearings the command takes, as pairs of points; a point is the
    // index of its X in `inputs`, Y following.
    std::vector<std::array<int, 2>> bearings;
    std::vector<std::string> example; // texts of the inputs that give a result
    void (*run)(veltrix::Form&, veltrix::intersection::State&);
};

inline const std::array<Computation, 4>& computations()
{
    namespace t = veltrix::tin::controls;
    namespace c = veltrix::intersection::controls;
    namespace ix = veltrix::intersection;
    static const std::array<Computation, 4> all{{
        {"TIN elevation",
         false,
         {std::begin(t::kInputs), std::end(t::kInputs)},
         {t::Text12},
         {t::Text12},
         {},
         {},
         says::kTinTitle,
         {says::kNotATriangle, says::kOverflow},
         {},
         nullptr,
         {},
         {"412345.678", "4523456.789", "123.456", "412375.12", "4523460.25", "124.98", "412360",
          "4523490.5", "126.1", "412360", "4523465"},
         [](veltrix::Form& w, ix::State&) { veltrix::tin::compute(w); }},
        {"forward intersection",
         true,
         {std::begin(c::kForwardInputs), std::end(c::kForwardInputs)},
         {c::LM, c::XM1_B, c::YM1_B, c::XM2_B, c::YM2_B, c::DX_B, c::DY_B},
         {std::begin(c::kForwardResults), std::end(c::kForwardResults)},
         {c::LM},
         {c::DX_B, c::DY_B},
         says::kForwardTitle,
         {says::kAngleError, says::kNoSolution, says::kRaysDoNotMeet},
         {says::kAngleError, says::kRaysDoNotMeet},
         says::kAngleError,
         {{0, 2}},
         {"1000", "1000", "1100", "1050", "50", "60"},
         [](veltrix::Form& w, ix::State& s) { ix::forwardIntersection(w, s); }},
        {"side intersection",
         true,
         {std::begin(c::kSideInputs), std::end(c::kSideInputs)},
         {c::AA_B, c::BB_B, c::XXM1_B, c::YYM1_B, c::XXM2_B, c::YYM2_B, c::DXX_B, c::DYY_B},
         {std::begin(c::kSideResults), std::end(c::kSideResults)},
         {},
         {c::DXX_B, c::DYY_B},
         says::kSideTitle,
         {says::kAngleError, says::kNoSolution, says::kRaysDoNotMeet},
         {says::kAngleError, says::kRaysDoNotMeet},
         says::kAngleError,
         {{0, 2}},
         {"1000", "1000", "1100", "1050", "", "60", "70"},
         [](veltrix::Form& w, ix::State& s) { ix::sideIntersection(w, s); }},
        {"resection",
         true,
         {std::begin(c::kResectionInputs), std::end(c::kResectionInputs)},
         {c::AAA_B, c::BBB_B, c::CCC_B, c::LA, c::LB, c::LC, c::XXXM_B, c::YYYM_B},
         {std::begin(c::kResectionResults), std::end(c::kResectionResults)},
         {c::LA, c::LB, c::LC},
         {},
         says::kResectionTitle,
         {says::kAngleError, says::kNoSolution, says::kDangerCircle},
         {says::kAngleError},
         says::kAngleError,
         {{0, 4}, {0, 2}, {2, 0}, {2, 4}},
         {"500", "1000", "900", "300", "100", "200", "129.1628", "145.0897", ""},
         [](veltrix::Form& w, ix::State& s) { ix::resection(w, s); }},
    }};
    return all;
}

// The texts typed, per computation, per input field.
using Texts = std::array<std::vector<std::string>, 4>;

// Every computation's example typed.
inline Texts examples()
{
    Texts texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = computations()[k].example;
    return texts;
}

namespace detail {

inline bool contains(const Names& names, ControlName name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](ControlName n) { return sameText(name.view(), n.c_str()); });
}
inline bool contains(const Names& names, std::string_view name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](ControlName n) { return sameText(name, n.c_str()); });
}
inline bool contains(const std::vector<const char*>& texts, std::string_view text)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const char* t) { return sameText(text, t); });
}

// What a computed angle's label shows while it holds no angle.
inline std::string_view noAngle(std::string_view label)
{
    return sameText(label, veltrix::intersection::controls::LA.c_str()) ? says::kNoAngleAtA
                                                                        : says::kNoAngle;
}

// The window of computation k as it opens: the TIN window or the intersection
// window (each made once).
inline const FakeForm& openWindow(std::size_t k)
{
    static const FakeForm tin = tinWindow();
    static const FakeForm intersection = intersectionWindow();
    return computations()[k].intersectionWindow ? intersection : tin;
}

// Makes `w` the window of computation k with the texts typed: the TIN window,
// or the intersection window with all three tabs' fields typed.
inline void typeWindow(FakeForm& w, std::size_t k, const Texts& texts)
{
    const Computation& c = computations()[k];
    w = openWindow(k);
    for (std::size_t j = 0; j < computations().size(); ++j) {
        const Computation& other = computations()[j];
        if (other.intersectionWindow != c.intersectionWindow)
            continue;
        for (std::size_t i = 0; i < other.inputs.size() && i < texts[j].size(); ++i)
            w.type(other.inputs[i], texts[j][i]);
    }
}

// A set of a window's controls: bit i for its controls()[i].
using Places = std::uint64_t;
static_assert(FakeForm::kMaxControls <= 64);

inline Places placesOf(const Names& names, const FakeForm& w)
{
    Places set = 0;
    for (ControlName name : names)
        if (const std::size_t i = w.place(name); i < w.controls().size())
            set |= Places{1} << i;
    return set;
}
inline bool in(Places set, std::size_t place) { return (set >> place & 1) != 0; }

// Computation k's outputs, results, computed angles and outputs in single
// form in its window.
struct OutputPlaces {
    Places outputs = 0;
    Places results = 0;
    Places angles = 0;
    Places singles = 0;
};
inline const OutputPlaces& outputPlaces(std::size_t k)
{
    static const auto all = [] {
        std::array<OutputPlaces, 4> places;
        for (std::size_t j = 0; j < places.size(); ++j) {
            const Computation& c = computations()[j];
            const FakeForm& w = openWindow(j);
            places[j] = {placesOf(c.outputs, w), placesOf(c.results, w), placesOf(c.angles, w),
                         placesOf(c.singles, w)};
        }
        return places;
    }();
    return all[k];
}

inline std::string describe(const FakeForm::Events& events)
{
    std::string out;
    for (const auto& e : events)
        out += (e.message ? "\n      message " + quoted(e.name) + " / " + quoted(e.text)
                          : "\n      set " + e.name + " = " + quoted(e.text));
    return out.empty() ? "\n      (nothing)" : out;
}

inline std::string describe(const Computation& c, const std::vector<std::string>& typed)
{
    std::string out = c.name;
    for (std::size_t i = 0; i < c.inputs.size(); ++i)
        out += "\n      " + std::string(c.inputs[i].view()) + " = " +
               quoted(i < typed.size() ? typed[i] : std::string());
    return out;
}

// How many ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ messages the command's bearings give: one for
// each bearing between points that read as the same (the numbers of the
// typed texts, `values`, where they have been read already).
inline std::size_t coincidentBearings(const Computation& c, const std::vector<std::string>& typed,
                                      const std::vector<double>* values = nullptr)
{
    std::size_t count = 0;
    for (const auto& [from, to] : c.bearings) {
        const auto value = [&](int i) {
            const auto field = static_cast<std::size_t>(i);
            return values ? (*values)[field] : veltrix::numtext::readNumber(typed[field]);
        };
        if (value(from) == value(to) && value(from + 1) == value(to + 1))
            ++count;
    }
    return count;
}

} // namespace detail

// Checks one run of computation c, typed as `typed`, in a window that held
// `before` when the command started and `w` after it; `values`, where given,
// are the numbers that the typed texts read as.
inline void checkRun(const Computation& c, const std::vector<std::string>& typed,
                     const FakeForm::Controls& before, const FakeForm& w,
                     const std::vector<double>* values = nullptr)
{
    using detail::contains;
    using detail::in;
    const auto k = static_cast<std::size_t>(&c - computations().data());
    require(k < computations().size(), "a computation of the table");
    const detail::OutputPlaces& places = detail::outputPlaces(k);
    const auto context = [&] {
        return "\n    in the " + detail::describe(c, typed) +
               "\n    events:" + detail::describe(w.events);
    };

    require(w.unknownControls().empty(), "a command used a control the window does not have",
            [&] { return quoted(w.unknownControls().front()) + context(); });

    std::vector<const FakeForm::Event*> messages;
    std::size_t undetermined = 0;
    for (const auto& e : w.events) {
        if (e.message) {
            messages.push_back(&e);
            const bool bearing = sameText(e.name, says::kUndeterminedPoint) &&
                                 sameText(e.text, says::kIntersectionTitle) && !c.bearings.empty();
            const bool refusal = contains(c.refusals, e.name) && sameText(e.text, c.title);
            require(bearing || refusal, "a message that is not one of the command's messages",
                    [&] { return quoted(e.name) + " / " + quoted(e.text) + context(); });
            undetermined += bearing;
            continue;
        }
        require(in(places.outputs, e.control), "a command wrote a control that is not its result",
                [&] { return e.name + context(); });
        if (e.text.empty()) {
            require(in(places.results, e.control), "a command emptied a field that is not a result",
                    [&] { return e.name + context(); });
        } else if (in(places.angles, e.control) && sameText(e.text, detail::noAngle(e.name))) {
            // A computed angle that this run has none for.
        } else {
            const bool singleForm = in(places.singles, e.control);
            requireNumberText(e.text, singleForm, [&] { return e.name + context(); });
            if (singleForm)
                require(e.text[0] != '-', "a discrepancy is negative",
                        [&] { return e.name + context(); });
        }
    }
    const auto wasWritten = [&](ControlName name) { return w.written(name); };

    // What the command did not write keeps its text.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const ControlName name = before[i].name;
        const std::string& text = w.controls()[i].text;
        if (!w.written(i))
            require(text == before[i].text, "a control the command did not write changed", [&] {
                return std::string(name.view()) + " = " + quoted(text) + ", was " +
                       quoted(before[i].text) + context();
            });
    }

    // The outcome.
    if (messages.empty()) {
        for (ControlName name : c.outputs)
            require(wasWritten(name) && !w.current(name).empty() &&
                        !(contains(c.angles, name) &&
                          sameText(w.current(name), detail::noAngle(name.view()))),
                    "no message, yet a result is missing",
                    [&] { return std::string(name.view()) + context(); });
        return;
    }
    const FakeForm::Event& last = w.events.back();
    require(last.message && contains(c.refusals, last.name) && sameText(last.text, c.title),
            "messages shown, but the run does not end in a refusal", context);
    for (std::size_t i = 0; i + 1 < messages.size(); ++i)
        require(sameText(messages[i]->name, says::kUndeterminedPoint),
                "a message before the refusal that is not ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ", context);
    // No result of an earlier run stands: the results are emptied, and a
    // computed angle shows this run's (a number, checked above) or none.
    for (ControlName name : c.results)
        require(wasWritten(name) && w.current(name).empty(),
                "a refusal that leaves a result standing",
                [&] { return std::string(name.view()) + context(); });
    for (ControlName name : c.angles)
        require(wasWritten(name), "a refusal that leaves an earlier computed angle standing",
                [&] { return std::string(name.view()) + context(); });
    if (c.anglesRefused && sameText(last.name, c.anglesRefused)) {
        require(messages.size() == 1, "an angle refusal that says something else", context);
        for (const auto& e : w.events)
            require(e.message || in(places.results, e.control) ||
                        (in(places.angles, e.control) && sameText(e.text, detail::noAngle(e.name))),
                    "an angle refusal that writes an angle", context);
        return;
    }
    const std::size_t bearingMessages =
        contains(c.beforeBearings, last.name) ? 0 : detail::coincidentBearings(c, typed, values);
    require(undetermined == bearingMessages,
            "ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ not once for each bearing between coincident points",
            [&] { return std::to_string(undetermined) + " shown" + context(); });
}

// The three runs of a computation that checkComputation compares: the first,
// again with a used record, and retyped with the exact texts.
enum class Run { First, Again, Retyped };

// Texts typed into every computation's fields, and what their runs start
// from: the exact texts of the numbers they read as, and the windows with
// either typed. Each of the three runs is made in a window of its own, a
// copy of one of those. Texts typed anew replace the old ones in place, and
// the windows are assigned in place, so that their storage serves one run
// and one set of texts after another (a fuzz target keeps one Typing).
class Typing {
public:
    Typing() = default;
    explicit Typing(const Texts& texts) { type(texts); }

    void type(const Texts& texts)
    {
        typed_ = texts;
        typeAnew();
    }
    // The same, taking the texts (and leaving those typed before).
    void type(Texts&& texts)
    {
        std::swap(typed_, texts);
        typeAnew();
    }

    const Texts& typed() const { return typed_; }
    const Texts& exact() const { return exact_; }
    // The numbers that the typed texts read as.
    const std::array<std::vector<double>, 4>& values() const { return values_; }

    // The window of computation k with the typed texts or the exact ones.
    const FakeForm& window(std::size_t k, bool exact)
    {
        const bool intersection = computations()[k].intersectionWindow;
        auto& w = windows_[exact][intersection];
        if (!built_[exact][intersection]) {
            if (!w)
                w.emplace(detail::openWindow(k));
            detail::typeWindow(*w, k, exact ? exact_ : typed_);
            built_[exact][intersection] = true;
        }
        return *w;
    }

    // The window to make a run of computation k in, as window(k, exact) is.
    FakeForm& freshWindow(std::size_t k, Run run)
    {
        const bool intersection = computations()[k].intersectionWindow;
        const FakeForm& typed = window(k, run == Run::Retyped);
        const auto r = static_cast<std::size_t>(run);
        auto& w = runs_[r][intersection];
        if (w)
            *w = typed;
        else
            w.emplace(typed).events.reserve(16);
        return *w;
    }

private:
    void typeAnew()
    {
        for (std::size_t k = 0; k < typed_.size(); ++k) {
            values_[k].resize(typed_[k].size());
            exact_[k].resize(typed_[k].size());
            for (std::size_t i = 0; i < typed_[k].size(); ++i) {
                values_[k][i] = veltrix::numtext::readNumber(typed_[k][i]);
                show(exact_[k][i], values_[k][i]);
            }
        }
        built_ = {};
    }

    Texts typed_;
    std::array<std::vector<double>, 4> values_;
    Texts exact_;
    std::optional<FakeForm> windows_[2][2];      // [exact][intersection window]
    std::array<std::array<bool, 2>, 2> built_{}; // whether windows_ hold the texts typed now
    std::optional<FakeForm> runs_[3][2];         // [run][intersection window]
};

// Makes run `run` of computation k on the typed texts (or for Run::Retyped
// the exact ones) with record s; the window after it.
inline const FakeForm& runIn(std::size_t k, Typing& typing, Run run,
                             veltrix::intersection::State& s)
{
    const Texts& texts = run == Run::Retyped ? typing.exact() : typing.typed();
    require(texts[k].size() == computations()[k].inputs.size(), "a text for every input field");
    FakeForm& w = typing.freshWindow(k, run);
    computations()[k].run(w, s);
    return w;
}

// Every invariant of computation k on the texts: the run itself, again with
// `used` (a record that other commands used and that this run leaves used in
// its turn), and again with every field holding an exact text of the number it
// reads as.
//
// Every invariant of checkRun is one of the texts typed, the window before
// the run and the run's events (a command changes the window only by writing
// a control, which is an event), but that the command asks for no control the
// window does not have. Run again, the texts and the window are the first
// run's; retyped, the window differs in the typed fields alone, and of the
// texts checkRun reads only the numbers of the bearings' points, to tell
// which coincide. So a rerun that asks for no control the window does not
// have and gives the first run's events (and retyped, the same coincident
// points where it refuses) keeps every invariant that the first run kept, and
// is held to that.
inline void checkComputation(std::size_t k, Typing& typing, veltrix::intersection::State& used)
{
    const Computation& c = computations()[k];
    const Texts& texts = typing.typed();
    veltrix::intersection::State fresh;
    const FakeForm& run = runIn(k, typing, Run::First, fresh);
    checkRun(c, texts[k], typing.window(k, false).controls(), run, &typing.values()[k]);
    const auto& first = run.events;

    const auto noOtherControl = [&](const FakeForm& rerun, const char* which) {
        require(rerun.unknownControls().empty(),
                "a command used a control the window does not have", [&] {
                    return quoted(rerun.unknownControls().front()) + "\n    in the " +
                           detail::describe(c, texts[k]) + " (" + which + ")";
                });
    };

    const FakeForm& rerun = runIn(k, typing, Run::Again, used);
    noOtherControl(rerun, "run again");
    const auto& again = rerun.events;
    require(again == first, "the same texts give another run", [&] {
        return "\n    in the " + detail::describe(c, texts[k]) +
               "\n    first:" + detail::describe(first) + "\n    again:" + detail::describe(again);
    });

    veltrix::intersection::State other;
    const FakeForm& exactRun = runIn(k, typing, Run::Retyped, other);
    noOtherControl(exactRun, "retyped");
    const auto& retyped = exactRun.events;
    const auto differs = [&] {
        return "\n    typed: " + detail::describe(c, texts[k]) +
               "\n    exact: " + detail::describe(c, typing.exact()[k]) +
               "\n    first:" + detail::describe(first) +
               "\n    exact:" + detail::describe(retyped);
    };
    require(retyped == first, "texts that read as the same numbers give another run", differs);
    if (!retyped.empty() && retyped.back().message)
        require(detail::coincidentBearings(c, typing.exact()[k]) ==
                    detail::coincidentBearings(c, texts[k], &typing.values()[k]),
                "texts that read as the same numbers make other points coincide", differs);
}
inline void checkComputation(std::size_t k, const Texts& texts, veltrix::intersection::State& used)
{
    Typing typing(texts);
    checkComputation(k, typing, used);
}

// A record as another command might have left it.
inline veltrix::intersection::State usedRecord()
{
    veltrix::intersection::State s;
    s.XA = s.YA = s.XB = s.YB = s.XC = s.YC = 99;
    s.XM1 = s.YM1 = s.XM2 = s.YM2 = -7;
    s.ALPHA = s.BETA = s.MU = s.GAMMA = s.DX = s.DY = 1;
    return s;
}

} // namespace testsupport

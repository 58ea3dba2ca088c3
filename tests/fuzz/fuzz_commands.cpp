// libFuzzer target: arbitrary texts typed into the input fields of the four
// computations (TIN elevation, forward intersection, side intersection,
// resection), each command run over a fake window.
//
// Input: up to four sections separated by '#', one for each computation in
// that order; fewer sections are used again in turn (one section feeds all
// four). A '#' after the third one is an ordinary character. In a section the
// fields' texts are separated by '|', in the order of the computation's
// fields below; missing texts are empty, extra ones are not used. So
// "1000|1000|1100|1050|50|60" types A=(1000,1000), B=(1100,1050), alpha=50,
// beta=60 into the forward intersection (and the same texts into the others).
//
// Checks, for every command and input:
// - it reads and writes only controls the window has, and writes only its own
//   result controls;
// - every text it writes is empty (a result refused) or a finite number text
//   of the program's form that is written the same again (the discrepancies
//   in single form, the rest in double form); never "inf" or "nan";
// - it shows only the program's messages, with their titles, and ends in one
//   of its outcomes: no message and every result written; or, after
//   ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ once for each bearing between coincident points,
//   a refusal as the last event: ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ with nothing written, or
//   "no solution" with the results emptied (what it showed before, such as
//   the angle at M, stays);
// - every control it did not write keeps its text (typed fields, the other
//   tabs, the labels' "....?");
// - run again from the same texts, in a fresh window with a record that the
//   other commands used, it writes the same texts and shows the same messages;
//   and the same when every field holds instead an exact text of the number
//   it reads as (the commands see the fields only through the reading rule).
#include "check.h"
#include "fuzz_form.h"
#include "intersection/angles.h"
#include "intersection/commands.h"
#include "intersection/state.h"
#include "shell/numtext.h"
#include "tin/elevation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace fuzzcheck;
using fuzzsupport::FuzzForm;
using veltrix::Form;
using veltrix::intersection::State;
namespace ix = veltrix::intersection;
namespace numtext = veltrix::numtext;
namespace tin = veltrix::tin;

namespace {

using Names = std::vector<std::string_view>;

struct Computation {
    const char* name;
    bool intersectionWindow;
    Names inputs;
    Names outputs; // every control the command may write
    Names results; // the outputs that a "no solution" refusal empties
    Names singles; // the outputs written in single form
    const char* title;
    Names refusals;     // the messages that end a run without a result
    const char* silent; // the refusal that writes nothing (or nullptr)
    // The bearings the command takes, as pairs of points; a point is the
    // index of its X in `inputs`, Y following.
    std::vector<std::array<int, 2>> bearings;
    void (*run)(Form&, State&);
};

const std::array<Computation, 4> kComputations{{
    {"TIN elevation",
     false,
     {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
      "Text11"},
     {"Text12"},
     {"Text12"},
     {},
     tin::kTitle,
     {tin::kNotATriangle, tin::kOverflow},
     nullptr,
     {},
     [](Form& w, State&) { tin::compute(w); }},
    {"forward intersection",
     true,
     {"XA_B", "YA_B", "XB_B", "YB_B", "A_B", "B_B"},
     {"LM", "XM1_B", "YM1_B", "XM2_B", "YM2_B", "DX_B", "DY_B"},
     {"XM1_B", "YM1_B", "XM2_B", "YM2_B", "DX_B", "DY_B"},
     {"DX_B", "DY_B"},
     ix::kForwardTitle,
     {ix::kAngleError, ix::kNoSolution},
     ix::kAngleError,
     {{0, 2}},
     [](Form& w, State& s) { ix::forwardIntersection(w, s); }},
    {"side intersection",
     true,
     {"XXA_B", "YYA_B", "XXB_B", "YYB_B", "AA_B", "MM_B", "BB_B"},
     {"AA_B", "BB_B", "XXM1_B", "YYM1_B", "XXM2_B", "YYM2_B", "DXX_B", "DYY_B"},
     {"XXM1_B", "YYM1_B", "XXM2_B", "YYM2_B", "DXX_B", "DYY_B"},
     {"DXX_B", "DYY_B"},
     ix::kSideTitle,
     {ix::kAngleError, ix::kNoSolution},
     ix::kAngleError,
     {{0, 2}},
     [](Form& w, State& s) { ix::sideIntersection(w, s); }},
    {"resection",
     true,
     {"XXXA_B", "YYYA_B", "XXXB_B", "YYYB_B", "XXXC_B", "YYYC_B", "AAA_B", "BBB_B", "CCC_B"},
     {"AAA_B", "BBB_B", "CCC_B", "LA", "LB", "LC", "XXXM_B", "YYYM_B"},
     {"XXXM_B", "YYYM_B"},
     {},
     ix::kResectionTitle,
     {ix::kAngleError, ix::kNoSolution},
     ix::kAngleError,
     {{0, 4}, {0, 2}, {2, 0}, {2, 4}},
     [](Form& w, State& s) { ix::resection(w, s); }},
}};

using Texts = std::array<std::vector<std::string>, 4>; // per computation, per input field

bool contains(const Names& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

Texts parse(std::string_view data)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    while (sections.size() < 3) {
        const std::size_t hash = data.find('#', start);
        if (hash == std::string_view::npos)
            break;
        sections.push_back(data.substr(start, hash - start));
        start = hash + 1;
    }
    sections.push_back(data.substr(start));

    Texts texts;
    for (std::size_t k = 0; k < kComputations.size(); ++k) {
        const std::string_view section = sections[k % sections.size()];
        texts[k].resize(kComputations[k].inputs.size());
        std::size_t field = 0;
        std::size_t begin = 0;
        for (;;) {
            const std::size_t bar = section.find('|', begin);
            if (field < texts[k].size())
                texts[k][field] = std::string(section.substr(begin, bar - begin));
            ++field;
            if (bar == std::string_view::npos)
                break;
            begin = bar + 1;
        }
    }
    return texts;
}

// The window of computation k with the texts typed: the TIN window, or the
// intersection window with all three tabs' fields typed.
FuzzForm window(std::size_t k, const Texts& texts)
{
    const Computation& c = kComputations[k];
    FuzzForm w =
        c.intersectionWindow ? fuzzsupport::intersectionWindow() : fuzzsupport::tinWindow();
    for (std::size_t j = 0; j < kComputations.size(); ++j) {
        if (kComputations[j].intersectionWindow != c.intersectionWindow)
            continue;
        for (std::size_t i = 0; i < kComputations[j].inputs.size(); ++i)
            w.type(kComputations[j].inputs[i], texts[j][i]);
    }
    return w;
}

std::string describe(const std::vector<FuzzForm::Event>& events)
{
    std::string out;
    for (const auto& e : events)
        out += (e.message ? "\n      message " + quoted(e.name) + " / " + quoted(e.text)
                          : "\n      set " + e.name + " = " + quoted(e.text));
    return out.empty() ? "\n      (nothing)" : out;
}

std::string describe(const Computation& c, const std::vector<std::string>& typed)
{
    std::string out = c.name;
    for (std::size_t i = 0; i < c.inputs.size(); ++i)
        out += std::string("\n      ") + std::string(c.inputs[i]) + " = " + quoted(typed[i]);
    return out;
}

// How many ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ messages the command's bearings give: one for
// each bearing between points that read as the same.
std::size_t coincidentBearings(const Computation& c, const std::vector<std::string>& typed)
{
    std::size_t count = 0;
    for (const auto& [from, to] : c.bearings) {
        const auto value = [&](int i) { return numtext::readNumber(typed[std::size_t(i)]); };
        if (value(from) == value(to) && value(from + 1) == value(to + 1))
            ++count;
    }
    return count;
}

void checkRun(std::size_t k, const Texts& texts, const FuzzForm::Controls& before,
              const FuzzForm& w)
{
    const Computation& c = kComputations[k];
    const auto context = [&] {
        return "\n    in the " + describe(c, texts[k]) + "\n    events:" + describe(w.events);
    };

    Names written; // the controls the command wrote
    std::vector<const FuzzForm::Event*> messages;
    std::size_t undetermined = 0;
    for (const auto& e : w.events) {
        if (e.message) {
            messages.push_back(&e);
            const bool bearing = e.name == ix::kUndeterminedPoint &&
                                 e.text == ix::kIntersectionTitle && !c.bearings.empty();
            const bool refusal = contains(c.refusals, e.name) && e.text == c.title;
            require(bearing || refusal, "a message that is not one of the command's messages",
                    [&] { return quoted(e.name) + " / " + quoted(e.text) + context(); });
            undetermined += bearing;
            continue;
        }
        require(contains(c.outputs, e.name), "a command wrote a control that is not its result",
                [&] { return e.name + context(); });
        if (!contains(written, e.name))
            written.push_back(e.name);
        if (e.text.empty()) {
            require(contains(c.results, e.name), "a command emptied a field that is not a result",
                    [&] { return e.name + context(); });
        } else {
            const bool singleForm = contains(c.singles, e.name);
            requireNumberText(e.text, singleForm, [&] { return e.name + context(); });
            if (singleForm)
                require(e.text[0] != '-', "a discrepancy is negative",
                        [&] { return e.name + context(); });
        }
    }

    // What the command did not write keeps its text.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string_view name = before[i].name;
        const std::string& text = w.controls()[i].text;
        if (!contains(written, name))
            require(text == before[i].text, "a control the command did not write changed", [&] {
                return std::string(name) + " = " + quoted(text) + ", was " +
                       quoted(before[i].text) + context();
            });
    }

    // The outcome.
    const auto finalText = [&](std::string_view name) { return w.current(name); };
    if (messages.empty()) {
        for (auto name : c.outputs)
            require(contains(written, name) && !finalText(name).empty(),
                    "no message, yet a result is missing",
                    [&] { return std::string(name) + context(); });
        return;
    }
    const FuzzForm::Event& last = w.events.back();
    require(last.message && contains(c.refusals, last.name) && last.text == c.title,
            "messages shown, but the run does not end in a refusal", context);
    for (std::size_t i = 0; i + 1 < messages.size(); ++i)
        require(messages[i]->name == ix::kUndeterminedPoint,
                "a message before the refusal that is not ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ", context);
    if (c.silent && last.name == c.silent) {
        require(w.events.size() == 1, "an angle refusal that writes or says something else",
                context);
        return;
    }
    require(undetermined == coincidentBearings(c, texts[k]),
            "ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ not once for each bearing between coincident points",
            [&] { return std::to_string(undetermined) + " shown" + context(); });
    // What the run showed before it refused stays (a number, checked above);
    // the results are emptied.
    for (auto name : c.results)
        require(contains(written, name) && finalText(name).empty(),
                "a refusal that leaves a result standing",
                [&] { return std::string(name) + context(); });
}

std::vector<FuzzForm::Event> run(std::size_t k, const Texts& texts, State& s)
{
    FuzzForm w = window(k, texts);
    const FuzzForm::Controls before = w.controls();
    kComputations[k].run(w, s);
    checkRun(k, texts, before, w);
    return w.events;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Texts texts = parse(std::string_view(reinterpret_cast<const char*>(data), size));

    std::array<std::vector<FuzzForm::Event>, 4> first;
    for (std::size_t k = 0; k < kComputations.size(); ++k) {
        State fresh;
        first[k] = run(k, texts, fresh);
    }

    // Again, with one record that every command uses in turn, as the window does.
    State shared;
    shared.XA = shared.YA = shared.XB = shared.YB = shared.XC = shared.YC = 99;
    shared.XM1 = shared.YM1 = shared.XM2 = shared.YM2 = -7;
    shared.ALPHA = shared.BETA = shared.MU = shared.GAMMA = shared.DX = shared.DY = 1;
    for (std::size_t k = 0; k < kComputations.size(); ++k) {
        const auto again = run(k, texts, shared);
        require(again == first[k], "the same texts give another run", [&] {
            return "\n    in the " + describe(kComputations[k], texts[k]) +
                   "\n    first:" + describe(first[k]) + "\n    again:" + describe(again);
        });
    }

    // Every field retyped as an exact text of the number it reads as.
    Texts exact = texts;
    for (auto& fields : exact)
        for (auto& t : fields)
            t = show(numtext::readNumber(t));
    for (std::size_t k = 0; k < kComputations.size(); ++k) {
        State fresh;
        const auto retyped = run(k, exact, fresh);
        require(retyped == first[k], "texts that read as the same numbers give another run", [&] {
            return "\n    typed: " + describe(kComputations[k], texts[k]) +
                   "\n    exact: " + describe(kComputations[k], exact[k]) +
                   "\n    first:" + describe(first[k]) + "\n    exact:" + describe(retyped);
        });
    }
    return 0;
}

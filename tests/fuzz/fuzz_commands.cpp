// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary texts typed into the input fields of the four
// computations (TIN elevation, forward intersection, side intersection,
// resection), each command run over a fake window and held to the
// invariants of support/computations.h.
//
// Input: up to four sections separated by '#', one for each computation in
// that order; fewer sections are used again in turn (one section feeds all
// four). A '#' after the third one is an ordinary character. In a section the
// fields' texts are separated by '|', in the order of the computation's
// fields; missing texts are empty, extra ones are not used. So
// "1000|1000|1100|1050|50|60" types A=(1000,1000), B=(1100,1050), alpha=50,
// beta=60 into the forward intersection (and the same texts into the others).
#include "fuzz/target.h"
#include "support/computations.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

// Puts the texts of `data` in `texts`, over whatever they held (their
// storage serves again).
void parse(std::string_view data, Texts& texts)
{
    std::array<std::string_view, 4> sections;
    std::size_t count = 0;
    std::size_t start = 0;
    while (count < 3) {
        const std::size_t hash = data.find('#', start);
        if (hash == std::string_view::npos)
            break;
        sections[count++] = data.substr(start, hash - start);
        start = hash + 1;
    }
    sections[count++] = data.substr(start);

    for (std::size_t k = 0; k < computations().size(); ++k) {
        const std::string_view section = sections[k % count];
        texts[k].resize(computations()[k].inputs.size());
        for (std::string& t : texts[k])
            t.clear();
        std::size_t field = 0;
        std::size_t begin = 0;
        for (;;) {
            const std::size_t bar = section.find('|', begin);
            if (field < texts[k].size())
                texts[k][field].assign(section.substr(begin, bar - begin));
            ++field;
            if (bar == std::string_view::npos)
                break;
            begin = bar + 1;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept from one input to the next, so that their storage serves again
    // (typing takes the texts and gives back the last input's).
    static Texts texts;
    static Typing typing;
    parse(std::string_view(reinterpret_cast<const char*>(data), size), texts);
    typing.type(std::move(texts));
    fuzztarget::run([&] {
        // One record that every command uses in turn, as the window does.
        veltrix::intersection::State used = usedRecord();
        for (std::size_t k = 0; k < computations().size(); ++k)
            checkComputation(k, typing, used);
    });
    return 0;
}

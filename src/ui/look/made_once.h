// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the kit makes once and shares between controls and windows (fonts,
// palettes), so that every control of one look holds the same font and
// palette and the style's cached pictures of a face serve every window.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace veltrix::ui {

// Values made once for each key, kept in the order made. Keys are few (one
// for each look and desktop palette), so they are found by comparing them in
// turn. A new desktop palette brings new keys; once the store holds kLimit
// values it starts again empty, rather than growing without end.
template <typename Key, typename Value>
class MadeOnce {
public:
    static constexpr std::size_t kLimit = 256;

    // The value for `key`, made by `make()` if there is none yet. A copy:
    // fonts and palettes share their data, and a copy stays valid when the
    // store starts again.
    template <typename Make>
    Value get(const Key& key, Make make)
    {
        for (const auto& [k, v] : made_)
            if (k == key)
                return v;
        if (made_.size() >= kLimit)
            made_.clear();
        made_.emplace_back(key, make());
        return made_.back().second;
    }

private:
    std::vector<std::pair<Key, Value>> made_;
};

} // namespace veltrix::ui

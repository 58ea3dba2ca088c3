// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A window for the core's commands to talk to, for the tests and the fuzz
// targets alike (standard library only): the texts of a fixed set of
// controls, and every write and every message in order. A command that reads
// or writes a control the window does not have is recorded.
#pragma once

#include "core/form.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

using veltrix::ControlName;

struct Message {
    std::string message;
    std::string title;
    bool operator==(const Message&) const = default;
};

class FakeForm final : public veltrix::Form {
public:
    struct Control {
        ControlName name;
        std::string text;
        bool operator==(const Control&) const = default;
    };
    using Controls = std::vector<Control>;

    struct Event {
        bool message = false;    // a message shown; otherwise a text written
        std::string name;        // the control written, or the message
        std::string text;        // the text written, or the message's title
        std::size_t control = 0; // the control written: its place in controls()
        bool operator==(const Event&) const = default;
    };

    // The events of a run in order, as a vector holds them. Emptied and
    // filled again, the list writes over the events it kept, so that their
    // texts' storage serves again: a fuzz target runs a dozen commands an
    // input in the same windows.
    class Events {
    public:
        using const_iterator = std::vector<Event>::const_iterator;

        Events() = default;
        Events(const Events& other) : kept_(other.begin(), other.end()), size_(other.size_) {}
        Events& operator=(const Events& other)
        {
            for (std::size_t i = 0; i < other.size_; ++i) {
                const Event& e = other.kept_[i];
                assign(i, e.message, e.name, e.text, e.control);
            }
            size_ = other.size_;
            return *this;
        }

        const_iterator begin() const { return kept_.begin(); }
        const_iterator end() const { return kept_.begin() + static_cast<std::ptrdiff_t>(size_); }
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        const Event& operator[](std::size_t i) const { return kept_[i]; }
        const Event& back() const { return kept_[size_ - 1]; }
        const Event* data() const { return kept_.data(); }

        void push_back(bool message, std::string_view name, std::string_view text,
                       std::size_t control = 0)
        {
            assign(size_, message, name, text, control);
            ++size_;
        }
        void clear() { size_ = 0; }
        void reserve(std::size_t n) { kept_.reserve(n); }

        friend bool operator==(const Events& a, const Events& b)
        {
            return std::equal(a.begin(), a.end(), b.begin(), b.end());
        }

    private:
        void assign(std::size_t i, bool message, std::string_view name, std::string_view text,
                    std::size_t control)
        {
            if (i == kept_.size())
                kept_.emplace_back();
            Event& e = kept_[i];
            e.message = message;
            e.name.assign(name);
            e.text.assign(text);
            e.control = control;
        }

        std::vector<Event> kept_; // the first size_ are the list
        std::size_t size_ = 0;
    };

    // The window's controls, group after group, all empty. (At most
    // kMaxControls of them: the calculator windows have 40 at most.)
    FakeForm(std::initializer_list<std::span<const ControlName>> groups)
    {
        std::size_t count = 0;
        for (auto group : groups)
            count += group.size();
        if (count > kMaxControls)
            throw std::length_error("FakeForm: more controls than it holds");
        controls_.reserve(count);
        for (auto group : groups)
            for (ControlName name : group) {
                if (!find(name))
                    slots_[freeSlot(name)] = static_cast<std::uint8_t>(controls_.size() + 1);
                controls_.push_back({name, std::string()});
            }
        events.reserve(16);
    }

    std::string text(ControlName control) const override
    {
        if (const Control* c = find(control))
            return c->text;
        unknown_.emplace_back(control.view());
        return {};
    }

    void setText(ControlName control, std::string_view text) override
    {
        Control* c = find(control);
        if (!c) {
            unknown_.emplace_back(control.view());
            return;
        }
        c->text.assign(text);
        const auto place = static_cast<std::size_t>(c - controls_.data());
        written_[place] = true;
        events.push_back(false, control.view(), text, place);
    }

    void showError(std::string_view message, std::string_view title) override
    {
        events.push_back(true, message, title);
    }

    // The user typing into a field (or the window's own text of a label).
    void type(ControlName control, std::string_view text)
    {
        if (Control* c = find(control))
            c->text.assign(text);
        else
            unknown_.emplace_back(control.view());
    }

    // What a control holds now.
    const std::string& current(ControlName control) const
    {
        static const std::string none;
        const Control* c = find(control);
        return c ? c->text : none;
    }

    // The controls in the order of the window's table, with their texts.
    const Controls& controls() const { return controls_; }

    // The place of a control in controls(), or controls().size() for a name
    // that the window does not have.
    std::size_t place(ControlName control) const
    {
        const Control* c = find(control);
        return c ? static_cast<std::size_t>(c - controls_.data()) : controls_.size();
    }

    // Whether a command wrote a control: by name, or by its place in controls().
    bool written(ControlName control) const
    {
        const Control* c = find(control);
        return c && written_[static_cast<std::size_t>(c - controls_.data())];
    }
    bool written(std::size_t place) const { return written_[place]; }

    // The messages shown, in order.
    std::vector<Message> messages() const
    {
        std::vector<Message> shown;
        for (const Event& e : events)
            if (e.message)
                shown.push_back({e.name, e.text});
        return shown;
    }

    // Every event as a line: "set LM=89.9999988896835", "error MESSAGE / TITLE".
    std::vector<std::string> log() const
    {
        std::vector<std::string> lines;
        for (const Event& e : events)
            lines.push_back(e.message ? "error " + e.name + " / " + e.text
                                      : "set " + e.name + "=" + e.text);
        return lines;
    }

    // Names that a command asked for but that the window does not have.
    const std::vector<std::string>& unknownControls() const { return unknown_; }

    Events events;

    static constexpr std::size_t kMaxControls = 64;

private:
    // A control is found in a table of kSlots slots by a hash of its name
    // (open addressing): the fuzz targets look up controls a few hundred
    // times an input. A command names its controls by the same constants as
    // the window's table, but each translation unit may hold its own copy of
    // their texts (AddressSanitizer keeps them apart), so names whose
    // addresses differ are compared by their characters. Hash and comparison
    // are written out: in a fuzz target the fuzzer watches the C library's
    // comparisons, and would take these for the core's.
    static constexpr std::size_t kSlots = 2 * kMaxControls;

    static std::size_t slotOf(const char* name)
    {
        std::uint32_t h = 2166136261u; // FNV-1a
        for (; *name; ++name)
            h = (h ^ static_cast<unsigned char>(*name)) * 16777619u;
        return h % kSlots;
    }
    static bool sameName(const char* a, const char* b)
    {
        if (a == b)
            return true;
        for (; *a == *b; ++a, ++b)
            if (!*a)
                return true;
        return false;
    }

    std::size_t freeSlot(ControlName name) const
    {
        std::size_t slot = slotOf(name.c_str());
        while (slots_[slot])
            slot = (slot + 1) % kSlots;
        return slot;
    }
    const Control* find(ControlName name) const
    {
        for (std::size_t slot = slotOf(name.c_str()); slots_[slot]; slot = (slot + 1) % kSlots) {
            const Control& c = controls_[slots_[slot] - 1u];
            if (sameName(c.name.c_str(), name.c_str()))
                return &c;
        }
        return nullptr;
    }
    Control* find(ControlName name)
    {
        return const_cast<Control*>(std::as_const(*this).find(name));
    }

    Controls controls_;
    std::array<std::uint8_t, kSlots> slots_{}; // 1 + a control's place, or 0: free
    std::array<bool, kMaxControls> written_{}; // by the control's place
    mutable std::vector<std::string> unknown_;
};

// A line of FakeForm::log().
inline std::string set(ControlName control, std::string_view text)
{
    return "set " + std::string(control.view()) + "=" + std::string(text);
}
inline std::string error(std::string_view message, std::string_view title)
{
    return "error " + std::string(message) + " / " + std::string(title);
}

// A sink that keeps the messages it is shown.
struct RecordingSink final : veltrix::MessageSink {
    std::vector<Message> shown;
    void showError(std::string_view message, std::string_view title) override
    {
        shown.push_back({std::string(message), std::string(title)});
    }
};

} // namespace testsupport

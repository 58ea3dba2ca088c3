// A window for the core's commands to talk to: it holds the texts of a fixed
// set of controls and records every write and every message in order.
#pragma once

#include "shell/form.h"

#include <QTest>

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class FakeForm : public veltrix::Form {
public:
    struct Message {
        std::string message;
        std::string title;
        bool operator==(const Message& o) const { return message == o.message && title == o.title; }
    };

    FakeForm(std::initializer_list<std::string_view> controls)
        : FakeForm(std::span<const std::string_view>(controls.begin(), controls.size()))
    {
    }
    explicit FakeForm(std::span<const std::string_view> controls)
    {
        for (auto c : controls)
            texts_.emplace(std::string(c), std::string());
    }

    std::string text(std::string_view control) const override
    {
        auto it = texts_.find(control);
        if (it == texts_.end()) {
            unknown_.emplace_back(control);
            return {};
        }
        return it->second;
    }

    void setText(std::string_view control, std::string_view text) override
    {
        auto it = texts_.find(control);
        if (it == texts_.end()) {
            unknown_.emplace_back(control);
            return;
        }
        it->second = std::string(text);
        events.push_back("set " + std::string(control) + "=" + std::string(text));
    }

    void showError(std::string_view message, std::string_view title) override
    {
        messages.push_back({std::string(message), std::string(title)});
        events.push_back("error " + std::string(message) + " / " + std::string(title));
    }

    // The user typing into a field.
    void type(std::string_view control, std::string_view text)
    {
        auto it = texts_.find(control);
        QVERIFY2(it != texts_.end(), std::string(control).c_str());
        it->second = std::string(text);
    }

    std::map<std::string, std::string, std::less<>> snapshot() const { return texts_; }

    // Names that the code asked for but that the window does not have.
    const std::vector<std::string>& unknownControls() const { return unknown_; }

    std::vector<Message> messages;
    std::vector<std::string> events;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    mutable std::vector<std::string> unknown_;
};

} // namespace testsupport

// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A notice for screen readers alone.
#pragma once

#include <QAccessible>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace veltrix::ui {

// A notification of a window that a screen reader speaks when it is told of
// it: nothing is drawn, nothing takes the focus, and the window's controls
// are as they were. It is how a window tells that a computation is done while
// the focus stays in a field that did not change.
class Announcement {
public:
    explicit Announcement(QWidget* window);
    ~Announcement();
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    // The notice: its title and its text, told to a screen reader at once.
    void announce(const QString& title, const QString& text);

    // The notice as a screen reader finds it: role, name (the title) and
    // description (the text).
    QAccessibleInterface* accessibleInterface() const;

private:
    QAccessible::Id id_;
};

} // namespace veltrix::ui

// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible/announcement.h"

#include "ui/accessible/part.h"

namespace veltrix::ui {
namespace {

// The notification: a child of the window for a screen reader that asks it
// for its parent, but none of the window's controls, so that nobody meets it
// when going through them.
class AccessibleNotification final : public AccessiblePart {
public:
    explicit AccessibleNotification(QWidget* window) : AccessiblePart(window) {}

    bool isValid() const override { return owner(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return title_;
        if (t == QAccessible::Description)
            return text_;
        return {};
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    void set(const QString& title, const QString& text)
    {
        title_ = title;
        text_ = text;
    }

private:
    QString title_, text_;
};

} // namespace

Announcement::Announcement(QWidget* window)
    : id_(QAccessible::registerAccessibleInterface(new AccessibleNotification(window)))
{
}

Announcement::~Announcement() { QAccessible::deleteAccessibleInterface(id_); }

QAccessibleInterface* Announcement::accessibleInterface() const
{
    return QAccessible::accessibleInterface(id_);
}

void Announcement::announce(const QString& title, const QString& text)
{
    auto* notification = static_cast<AccessibleNotification*>(accessibleInterface());
    notification->set(title, text);
    if (!QAccessible::isActive())
        return;
    // A screen reader speaks a notification when it starts to show.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace veltrix::ui

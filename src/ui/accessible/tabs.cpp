// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible/tabs.h"

#include "ui/accessible/part.h"
#include "ui/widgets/tab_row.h"

#include <QAccessibleWidget>

#include <map>

namespace veltrix::ui {
namespace {

// One tab of the row. It has no widget of its own: the row answers for it.
class AccessibleTab final : public AccessiblePart, public QAccessibleActionInterface {
public:
    AccessibleTab(QTabBar* row, int index) : AccessiblePart(row), index_(index) {}

    // QAccessibleInterface::actionInterface() asks through this cast, so without the
    // ActionInterface answer a screen reader would find no way to press the tab.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The object can outlast its tab: with three tabs, the one for index 2 turns invalid when the
    // count drops to 2. The row is tested first because owner() becomes null once the widget is
    // destroyed.
    bool isValid() const override { return row() && index_ < row()->count(); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        QString caption = row()->tabText(index_);
        // The ampersand marks the shortcut letter and is not to be spoken: "&File" is read as
        // "File".
        caption.remove(QLatin1Char('&'));
        return caption;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = row()->tabRect(index_);
        // tabRect() is relative to the row, while accessibility rectangles are in screen
        // coordinates.
        return QRect(row()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = index_ == row()->currentIndex();
        s.focusable = true;
        s.selectable = true;
        s.selected = current;
        // A tab never holds the keyboard focus itself, so the row's focus is reported on its
        // current tab.
        s.focused = current && row()->hasFocus();
        s.disabled = !row()->isTabEnabled(index_);
        s.invisible = !row()->isVisible() || !row()->isTabVisible(index_);
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!isValid() || (name != pressAction() && name != setFocusAction()))
            return;
        if (name == setFocusAction())
            row()->setFocus(Qt::OtherFocusReason);
        // Both actions select the tab; the focus action first moves the keyboard focus to the row.
        row()->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QTabBar* row() const { return static_cast<QTabBar*>(owner()); }

    int index_;
};

// The list of tabs: the tabs and nothing else.
class AccessibleTabRow final : public QAccessibleWidget {
public:
    explicit AccessibleTabRow(QTabBar* row) : QAccessibleWidget(row, QAccessible::PageTabList) {}

    ~AccessibleTabRow() override
    {
        for (const auto& [index, id] : tabs_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return row()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= row()->count())
            return nullptr;
        // Each tab object is made on first request and kept by position, so repeated calls give
        // the same pointer, which indexOfChild() relies on. After a tab is moved or removed, the
        // object describes whichever tab now stands at its index.
        auto it = tabs_.find(index);
        if (it == tabs_.end()) {
            auto* tab = new AccessibleTab(row(), index);
            it = tabs_.emplace(index, QAccessible::registerAccessibleInterface(tab)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only tabs already handed out by child() can match; the search makes no new objects.
        for (const auto& [index, id] : tabs_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int index = row()->tabAt(row()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // An empty row has current index -1, which child() turns into null.
        return row()->hasFocus() ? child(row()->currentIndex()) : nullptr;
    }

private:
    QTabBar* row() const { return static_cast<QTabBar*>(widget()); }

    // Mutable because the const child() fills it; the destructor deletes the registered interfaces
    // by these ids.
    mutable std::map<int, QAccessible::Id> tabs_;
};

} // namespace

QAccessibleInterface* tabRowView(TabRow* row) { return new AccessibleTabRow(row); }

} // namespace veltrix::ui

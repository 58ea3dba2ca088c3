// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible/views.h"

#include "ui/accessible/part.h"
#include "ui/accessible/tabs.h"
#include "ui/accessible/text.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/line_widget.h"
#include "ui/widgets/result_label.h"
#include "ui/widgets/tab_control.h"
#include "ui/widgets/tab_row.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QGroupBox>
#include <QList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>

namespace veltrix::ui {
namespace {

// The caption of a frame, which flat review and a screen reader's reading
// of the window meet as a caption where it stands, before the frame's
// controls. (The frame's name is the caption too, but a screen reader reads
// a container's name only when the focus comes into it.)
class AccessibleFrameCaption final : public AccessiblePart {
public:
    explicit AccessibleFrameCaption(QGroupBox* frame) : AccessiblePart(frame) {}

    bool isValid() const override { return owner(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && frame() ? frame()->title() : QString();
    }
    QRect rect() const override
    {
        if (!frame())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(frame());
        option.text = frame()->title();
        option.lineWidth = 1;
        option.textAlignment = frame()->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect r = frame()->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame());
        return QRect(frame()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !frame() || !frame()->isVisible();
        s.readOnly = true;
        return s;
    }

private:
    QGroupBox* frame() const { return static_cast<QGroupBox*>(owner()); }
};

// A container whose children, for a screen reader, are the controls that it
// shows, in the order in which they were made; a frame's caption comes first.
class AccessibleContainer final : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget* container, QAccessible::Role role)
        : QAccessibleWidget(container, role)
    {
        if (auto* frame = qobject_cast<QGroupBox*>(container); frame && !frame->title().isEmpty())
            caption_ = QAccessible::registerAccessibleInterface(new AccessibleFrameCaption(frame));
    }
    ~AccessibleContainer() override
    {
        if (caption_)
            QAccessible::deleteAccessibleInterface(caption_);
    }

    int childCount() const override { return captions() + int(presented().size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < captions())
            return index < 0 ? nullptr : QAccessible::accessibleInterface(caption_);
        const QList<QWidget*> children = presented();
        index -= captions();
        if (index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (caption_ && child == QAccessible::accessibleInterface(caption_))
            return 0;
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        const int at = int(presented().indexOf(static_cast<QWidget*>(child->object())));
        return at < 0 ? -1 : captions() + at;
    }

private:
    int captions() const { return caption_ ? 1 : 0; }

    QList<QWidget*> presented() const
    {
        QList<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && presentedToScreenReaders(w))
                children.append(w);
        }
        // A tab control's row of tabs comes before the page below it (it is
        // raised above the pages only so that it takes their clicks).
        if (auto* tabs = qobject_cast<TabControl*>(widget())) {
            QWidget* row = tabs->tabBar();
            if (children.removeOne(row))
                children.prepend(row);
        }
        return children;
    }

    QAccessible::Id caption_ = 0;
};

template <class Widget>
bool is(const QString& className)
{
    return className == QLatin1String(Widget::staticMetaObject.className());
}

// The toolkit asks for a view by each class name of an object's class and
// of the classes it derives from, the most derived first; a class that this
// factory does not name keeps the toolkit's own view.
QAccessibleInterface* view(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* field = is<FieldEdit>(className) ? qobject_cast<FieldEdit*>(w) : nullptr)
        return fieldView(field);
    if (auto* label = is<ResultLabel>(className) ? qobject_cast<ResultLabel*>(w) : nullptr)
        return resultLabelView(label);
    if (auto* row = is<TabRow>(className) ? qobject_cast<TabRow*>(w) : nullptr)
        return tabRowView(row);
    if (is<TabControl>(className))
        return new AccessibleContainer(w, QAccessible::Client);
    // A window of the program (a message box keeps the toolkit's own view).
    if (className == QLatin1String("QWidget") && w->isWindow() && !qobject_cast<QDialog*>(w))
        return new AccessibleContainer(w, QAccessible::Window);
    if (className == QLatin1String("QGroupBox") && !static_cast<QGroupBox*>(w)->isCheckable())
        return new AccessibleContainer(w, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installViews()
{
    static const bool installed = (QAccessible::installFactory(view), true);
    Q_UNUSED(installed);
}

namespace {
constexpr const char* kLeftOut = "veltrixLeftOutOfScreenReaders";
}

bool presentedToScreenReaders(const QWidget* widget)
{
    return !widget->isHidden() && !qobject_cast<const LineWidget*>(widget) &&
           !widget->property(kLeftOut).toBool();
}

void leaveOutOfScreenReaders(QWidget* widget) { widget->setProperty(kLeftOut, true); }

void renewForScreenReaders(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    // A widget's next screen reader object is made when it is first asked for.
    for (QWidget* w : widgets)
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(w))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

} // namespace veltrix::ui

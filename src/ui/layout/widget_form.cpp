// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/widget_form.h"

#include "ui/widgets/message_box.h"
#include "ui/widgets/result_label.h"

#include <QLabel>
#include <QLineEdit>

namespace veltrix::ui {

std::string WidgetForm::text(ControlName control) const
{
    QWidget* w = controls_.find(control);
    if (auto* field = qobject_cast<QLineEdit*>(w))
        return field->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().toStdString();
    Q_ASSERT_X(false, "WidgetForm::text", control.c_str());
    return {};
}

void WidgetForm::setText(ControlName control, std::string_view text)
{
    QWidget* w = controls_.find(control);
    const QString t = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (auto* field = qobject_cast<QLineEdit*>(w)) {
        field->setText(t);
        // Show the leading digits when the number is wider than the field.
        field->setCursorPosition(0);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (auto* result = qobject_cast<ResultLabel*>(label))
            result->setValue(t);
        else
            label->setText(t);
        // A computed value wider than its label widens it toward the left, so
        // that it keeps standing right before its unit mark.
        const int needed = label->sizeHint().width();
        if (needed > label->width()) {
            const QRect g = label->geometry();
            label->setGeometry(g.right() + 1 - needed, g.y(), needed, g.height());
        }
        return;
    }
    Q_ASSERT_X(false, "WidgetForm::setText", control.c_str());
}

void WidgetForm::showError(std::string_view message, std::string_view title)
{
    showMessage(controls_.window(), QString::fromUtf8(title.data(), qsizetype(title.size())),
                QString::fromUtf8(message.data(), qsizetype(message.size())), true);
}

} // namespace veltrix::ui

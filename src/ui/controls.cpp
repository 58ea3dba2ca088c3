// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls.h"

#include "ui/field_edit.h"
#include "ui/message_box.h"
#include "ui/result_label.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrix::ui {

namespace {

// Font and colours set explicitly on every control, so that nothing is
// inherited from its container (a frame's coloured caption, for instance).
void applyLook(QWidget* w, const Look& look, QPalette::ColorRole backgroundRole)
{
    w->setFont(font(look));
    applyColours(w, look, backgroundRole);
    if (look.background && backgroundRole == QPalette::Window)
        w->setAutoFillBackground(true);
}

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// A caption wider than its label, in a stand-in font wider than the one the
// window was laid out for, is set a little smaller so that it shows whole.
void fitCaption(QLabel* label, int width)
{
    const QMargins margins = label->contentsMargins();
    const int room = width - 2 * label->frameWidth() - margins.left() - margins.right();
    QFont f = label->font();
    const qreal needed = QFontMetricsF(f).horizontalAdvance(label->text());
    if (needed <= room || needed <= 0)
        return;
    f.setPointSizeF(std::floor(f.pointSizeF() * room / needed * 4) / 4);
    label->setFont(f);
}

} // namespace

Controls::Controls(QWidget* window) : window_(window)
{
    // The window's own font, which whatever the tables do not dress (the
    // tab row) takes from it, rather than the desktop theme's.
    window->setFont(font(kDefaultLook));
}

QWidget* Controls::container(ControlName name) const
{
    if (name.empty())
        return window_;
    QWidget* c = find(name);
    Q_ASSERT_X(c, "Controls", name.c_str());
    return c ? c : window_;
}

void Controls::remember(ControlName name, QWidget* widget)
{
    if (name.empty())
        return;
    widget->setObjectName(QString::fromLatin1(name.c_str()));
    byName_[name.view()] = widget;
}

void Controls::addContainer(ControlName name, QWidget* container) { remember(name, container); }

QWidget* Controls::find(ControlName name) const
{
    auto it = byName_.find(name.view());
    return it == byName_.end() ? nullptr : it->second;
}

void Controls::add(std::span<const Control> table)
{
    for (const Control& c : table) {
        QWidget* parent = container(c.parent);
        const Look& look = *c.look;
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label:
        case Kind::ResultLabel: {
            auto* label = c.kind == Kind::ResultLabel ? new ResultLabel(qs(c.caption), parent)
                                                      : new QLabel(qs(c.caption), parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(look.align);
            if (look.sunken)
                label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            applyLook(label, look, QPalette::Window);
            // A right-aligned value keeps a little room before what follows it.
            if (look.align & Qt::AlignRight)
                label->setContentsMargins(0, 0, 2, 0);
            fitCaption(label, c.w);
            w = label;
            break;
        }
        case Kind::Field:
        case Kind::ResultField: {
            auto* field = new FieldEdit(parent);
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            field->setReadOnly(c.kind == Kind::ResultField);
            applyLook(field, look, QPalette::Base);
            if (c.kind == Kind::ResultField)
                showWhole(field);
            w = field;
            break;
        }
        case Kind::Button: {
            auto* button = new WrappingButton(qs(c.caption), parent);
            button->setAutoDefault(true); // Enter presses the focused button
            applyLook(button, look, QPalette::Button);
            w = button;
            break;
        }
        case Kind::Frame: {
            auto* frame = new QGroupBox(qs(c.caption), parent);
            // Announced with its own caption, not with that of the frame around it.
            frame->setAccessibleName(frame->title());
            // The caption's colour; the controls inside set their own.
            applyLook(frame, look, QPalette::Window);
            w = frame;
            break;
        }
        }
        w->setGeometry(c.x, c.y, c.w, c.h);
        remember(c.name, w);
    }
}

void Controls::add(std::span<const Line> table)
{
    for (const Line& l : table)
        remember(l.name, new LineWidget(container(l.parent), l));
}

void Controls::describe(std::span<const Description> table)
{
    for (const Description& d : table) {
        QWidget* w = find(d.control);
        Q_ASSERT_X(w, "Controls::describe", d.control.c_str());
        if (w)
            w->setAccessibleName(qs(d.name));
    }
}

// ---- WidgetForm ----------------------------------------------------------------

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

// ---- LineWidget ----------------------------------------------------------------

LineWidget::LineWidget(QWidget* parent, const Line& line)
    : QWidget(parent), colour_(color(line.colour)), width_(line.width)
{
    const int pad = line.width;
    const QRect box = QRect(QPoint(std::min(line.x1, line.x2), std::min(line.y1, line.y2)),
                            QPoint(std::max(line.x1, line.x2), std::max(line.y1, line.y2)))
                          .adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    from_ = QPoint(line.x1, line.y1) - box.topLeft();
    to_ = QPoint(line.x2, line.y2) - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower(); // beneath the fields and captions that stand on the sketch
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_, to_);
}

void copyRecordOnCtrlShiftC(QWidget* window, std::function<std::string()> record)
{
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window),
                     &QShortcut::activated, window, [record = std::move(record)] {
                         QApplication::clipboard()->setText(QString::fromStdString(record()));
                     });
}

// ---- WrappingButton --------------------------------------------------------------

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = shared(option.palette); // one cached face for every window
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

} // namespace veltrix::ui

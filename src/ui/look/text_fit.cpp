// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/text_fit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace veltrix::ui {

namespace {

// The room for text in a single-line field, in pixels: as the field lays out
// its text, the style's contents, less the text margins, the field's own two
// pixels at either side and a pixel for its cursor.
int textRoom(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    return contents.width() - 2 * 2 - 1;
}

// The font in which `text` takes at most `room` pixels: `normal` itself if it
// fits (or if no size could: more than eight characters to a pixel), else the
// largest smaller size, in quarter points, that fits.
QFont fittingFont(const QFont& normal, const QString& text, int room)
{
    // As a field or a label lays it out: the text's width, rounded.
    const auto fits = [&](const QFont& f) {
        return qRound(QFontMetricsF(f).horizontalAdvance(text)) <= room;
    };
    // No size shows more than a few characters to a pixel: a longer text (a
    // long paste) keeps the normal font, without being measured.
    if (text.isEmpty() || text.size() > 8 * qsizetype(qMax(room, 0)) || fits(normal))
        return normal;
    QFont f = normal;
    const qreal needed = QFontMetricsF(normal).horizontalAdvance(text);
    qreal points = std::floor(normal.pointSizeF() * room / needed * 4) / 4;
    for (; points > 1; points -= 0.25) {
        f.setPointSizeF(points);
        if (fits(f))
            break;
    }
    return f;
}

} // namespace

void fitCaption(QLabel* label, int width)
{
    const QMargins margins = label->contentsMargins();
    const int room = width - 2 * label->frameWidth() - margins.left() - margins.right();
    const QFont f = fittingFont(label->font(), label->text(), room);
    if (f != label->font())
        label->setFont(f);
}

namespace {

// Keeps a field's text whole: fitted whenever it changes and whenever the
// field takes or loses the focus.
class WholeText final : public QObject {
public:
    explicit WholeText(QLineEdit* field) : QObject(field), field_(field), normal_(field->font())
    {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &WholeText::fit);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            fit();
        return false;
    }

private:
    void fit()
    {
        const bool typing = field_->hasFocus() && !field_->isReadOnly();
        const QFont f = typing ? normal_ : fittingFont(normal_, field_->text(), textRoom(field_));
        if (f != field_->font())
            field_->setFont(f);
    }

    QLineEdit* field_;
    QFont normal_;
};

} // namespace

void showWhole(QLineEdit* field) { new WholeText(field); }

} // namespace veltrix::ui

// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/tab_control.h"

#include "ui/widgets/tab_row.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace veltrix::ui {

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new TabRow(this))
{
    bar_->setExpanding(true);
    bar_->setDrawBase(false);
    bar_->setUsesScrollButtons(false);
    // A click on a tab takes the focus, so that it never falls by itself into
    // a field of the page that appears.
    bar_->setFocusPolicy(Qt::StrongFocus);
    connect(bar_, &QTabBar::currentChanged, this, &TabControl::showPage);

    // Ctrl+Tab and Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp
    // to the one before, from anywhere in the window and round in a circle.
    auto* next = new QShortcut(this);
    next->setKeys(
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    connect(next, &QShortcut::activated, this, [this] { step(1); });
    auto* previous = new QShortcut(this);
    previous->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                       QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    connect(previous, &QShortcut::activated, this, [this] { step(-1); });
}

void TabControl::step(int by)
{
    const int count = bar_->count();
    if (count == 0)
        return;
    // The tab row takes the focus, as a click on a tab does.
    bar_->setFocus(Qt::ShortcutFocusReason);
    bar_->setCurrentIndex((bar_->currentIndex() + by + count) % count);
}

QWidget* TabControl::addPage(const QString& caption)
{
    auto* page = new QWidget(this);
    page->setGeometry(rect());
    // The first page is shown; the others wait for their tab.
    if (shown_)
        page->hide();
    else
        shown_ = page;
    pages_.append(page);
    bar_->addTab(caption);
    bar_->raise();
    return page;
}

// As a stack of pages shows one: the focus that was on the page that goes
// moves to the one that comes, and the tab row stays above them.
void TabControl::showPage(int index)
{
    QWidget* next = pages_.value(index);
    if (!next || next == shown_)
        return;
    QWidget* previous = shown_;
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    const QPointer<QWidget> focus = window()->focusWidget();
    const bool focusOnPrevious = focus && previous && previous->isAncestorOf(focus);
    if (previous) {
        previous->clearFocus();
        previous->hide();
    }
    shown_ = next;
    emit pageShowing(next);
    next->show();
    if (focusOnPrevious) {
        if (QWidget* f = next->focusWidget()) {
            f->setFocus();
        } else {
            QWidget* i = focus;
            while ((i = i->nextInFocusChain()) != focus) {
                if ((i->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !i->focusProxy() &&
                    i->isVisibleTo(next) && i->isEnabled() && next->isAncestorOf(i)) {
                    i->setFocus();
                    break;
                }
            }
            if (i == focus)
                next->setFocus();
        }
    }
    setUpdatesEnabled(updates);
}

QWidget* TabControl::page(int index) const { return pages_.value(index); }

int TabControl::currentIndex() const { return bar_->currentIndex(); }

void TabControl::setCurrentIndex(int index) { bar_->setCurrentIndex(index); }

QTabBar* TabControl::tabBar() const { return bar_; }

void TabControl::resizeEvent(QResizeEvent*)
{
    for (QWidget* page : pages_)
        page->setGeometry(rect());
    // One row of tabs across the whole control, as wide as each other.
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

QColor TabControl::paneColour(const QPalette& palette) const
{
    QImage pane(32, 32, QImage::Format_ARGB32_Premultiplied);
    pane.fill(Qt::transparent);
    QPainter p(&pane);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.palette = palette;
    frame.shape = QTabBar::RoundedNorth;
    frame.rect = pane.rect();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
    p.end();
    const QColor inside = pane.pixelColor(pane.width() / 2, pane.height() / 2);
    return inside.alpha() == 255 ? inside : palette.color(QPalette::Window);
}

void TabControl::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->sizeHint();
    frame.rect = rect().adjusted(0, bar_->sizeHint().height() - 1, 0, 0);
    frame.selectedTabRect = bar_->tabRect(bar_->currentIndex());
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace veltrix::ui

// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// On a desktop of two screens (the offscreen platform, two_screens.json), a
// calculator opens centred on the screen that holds the start menu, whose
// button opened it: where the user works, not on the first screen.
#include "intersection/main_form.h"
#include "shell/shell.h"
#include "shell/style.h"
#include "tin/tin_window.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace veltrix;

namespace {

// Whether a window's frame is centred on the screen's available area.
bool centredOn(const QWidget* w, const QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    return std::abs(w->frameGeometry().center().x() - area.center().x()) <= 1 &&
           std::abs(w->frameGeometry().center().y() - area.center().y()) <= 1;
}

} // namespace

class GuiScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void calculatorsOnTheMenusScreen_data();
    void calculatorsOnTheMenusScreen();
};

void GuiScreens::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    shell::setUpApplication(*qApp);
}

void GuiScreens::calculatorsOnTheMenusScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("the menu on the first screen") << 0;
    QTest::newRow("the menu moved to the second screen") << 1;
}

void GuiScreens::calculatorsOnTheMenusScreen()
{
    QFETCH(int, screen);
    QScreen* where = QGuiApplication::screens().at(screen);
    auto shell = std::make_unique<shell::Shell>();
    shell->start();
    QWidget* menu = shell->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The user drags the menu onto that screen.
    const QRect area = where->availableGeometry();
    menu->move(area.topLeft() + QPoint(100, 80));
    QTRY_COMPARE(menu->screen(), where);

    shell->openTin();
    QVERIFY(QTest::qWaitForWindowExposed(shell->tin()));
    QCOMPARE(shell->tin()->screen(), where);
    QVERIFY2(centredOn(shell->tin(), where),
             qPrintable(QString("at %1, %2").arg(shell->tin()->x()).arg(shell->tin()->y())));

    shell->openIntersection();
    QVERIFY(QTest::qWaitForWindowExposed(shell->intersection()));
    QCOMPARE(shell->intersection()->screen(), where);
    QVERIFY(centredOn(shell->intersection(), where));
}

QTEST_MAIN(GuiScreens)
#include "test_gui_screens.moc"

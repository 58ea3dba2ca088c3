// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields of both calculators as a keyboard, a clipboard and a mouse use
// them: the keypad's decimal key, typed, pasted and composed text, the
// shortcuts between the tabs and the double-click, on Qt's offscreen
// platform.
#include "intersection/main_form.h"
#include "intersection/main_form_controls.h"
#include "support/gui.h"
#include "support/names.h"
#include "support/open_windows.h"
#include "tin/tin_controls.h"
#include "ui/layout/controls.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/tab_control.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

using namespace veltrix;
namespace ic = veltrix::intersection::controls;
namespace tc = veltrix::tin::controls;
using testsupport::qs;
using testsupport::Window;
using enum testsupport::Window;

namespace {

// The expected texts below are built from this constant, so they follow a change of the field's
// capacity, within limits. One row puts a zero-width space after 20000 digits and expects a full
// field of digits, while another shows that the cut counts that space, so the capacity may not
// pass 20000. The ten-megabyte test needs at least 309 nines to leave the double range.
constexpr int kCapacity = ui::kFieldCapacity;

// A control's name is looked up in one window, so the pair is what clickInto() needs to reach a
// field.
struct FieldOf {
    Window window;
    ControlName name;
};

// Every input field of both calculators, the TIN window's first.
QList<FieldOf> inputFields()
{
    // Built afresh at each call from the control tables, so an input added to one of them is
    // tested without a change here.
    QList<FieldOf> fields;
    for (ControlName f : tc::kInputs)
        fields.append({Tin, f});
    // The spans give the three tables one common type, which a braced list needs even where their
    // lengths differ.
    for (const auto& tab : {std::span<const ControlName>(ic::kForwardInputs),
                            std::span<const ControlName>(ic::kSideInputs),
                            std::span<const ControlName>(ic::kResectionInputs)})
        for (ControlName f : tab)
            fields.append({Intersection, f});
    return fields;
}

// How text reaches a field.
enum class Entry { Pasted, Typed, Composed };

} // namespace

// Lets the test table carry an Entry as a column. The macro specialises a Qt template, so it has
// to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Entry)

class GuiFields : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each row of a test, not once per test, so no row
    // sees text, focus or a tab left by another. Within a row the windows are shared by the fields
    // the test loops over.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once per row. The names must stay in step, or the test runs
    // without its rows.
    void keypadDecimalKey_data();
    void keypadDecimalKey();
    void enteredText_data();
    void enteredText();
    void whatAFieldShowsIsWhatItReads_data();
    void whatAFieldShowsIsWhatItReads();
    void tenMegabytesPastedAreCut();
    void fieldTakenApartWithTheFocus();
    void tabShortcuts_data();
    void tabShortcuts();
    void doubleClickSelectsTheNumber_data();
    void doubleClickSelectsTheNumber();

private:
    // Callers check the result for null before they use it. The field belongs to the windows, so
    // the pointer is good only until cleanup().
    QLineEdit* clickInto(Window w, ControlName name) { return windows_->clickInto(w, name); }

    // Set in init() and emptied in cleanup(); the test bodies use it between the two without a
    // null check.
    std::unique_ptr<testsupport::OpenWindows> windows_;
};

void GuiFields::init()
{
    windows_ = std::make_unique<testsupport::OpenWindows>();
    // When this fails, Qt Test skips the test body for the row, which is why the bodies can rely
    // on open windows.
    QVERIFY(windows_->opened());
}

// Without this, the assignment in init() would build the next set of windows while the last one
// still stood, and two sets would compete for activation and focus.
void GuiFields::cleanup() { windows_.reset(); }

// The columns are plain ints, and Qt Test insists that a value has exactly its column's type,
// hence the casts of the key and modifier enums.
void GuiFields::keypadDecimalKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");

    // 124, the key, 585.
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("keypad comma (Greek layout)")
        << int(Qt::Key_Comma) << "," << keypad << "124.585";
    QTest::newRow("keypad full stop") << int(Qt::Key_Period) << "." << keypad << "124.585";
    // No key code names this character, so the row passes only if the field goes by the text of
    // the event.
    QTest::newRow("keypad Arabic decimal separator")
        << int(Qt::Key_unknown) << "\u066b" << keypad << "124.585";
    QTest::newRow("keypad comma with shift")
        << int(Qt::Key_Comma) << "," << (keypad | int(Qt::ShiftModifier)) << "124.585";
    // Key and text are those of the first row; the keypad modifier alone decides between a point
    // and a comma.
    QTest::newRow("main-keyboard comma stays")
        << int(Qt::Key_Comma) << "," << int(Qt::NoModifier) << "124,585";
    QTest::newRow("main-keyboard full stop")
        << int(Qt::Key_Period) << "." << int(Qt::NoModifier) << "124.585";
    // The other keypad keys must come through unchanged: 124, then 5, then 585 makes 1245585.
    QTest::newRow("keypad digit") << int(Qt::Key_5) << "5" << keypad << "1245585";
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << "+" << keypad << "124+585";
}

// Each row goes through every input field in turn and stops at the first that fails, whose name
// the message gives.
void GuiFields::keypadDecimalKey()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    for (const FieldOf& f : inputFields()) {
        QLineEdit* edit = clickInto(f.window, f.name);
        QVERIFY2(edit, f.name.c_str());
        edit->clear();
        testsupport::typeText(edit, "124");
        // The event is sent with its text spelled out, since a key code alone cannot say what a
        // layout makes of the key. The digits typed around it show that the character lands at the
        // cursor and that typing goes on after it.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key(key), text, mods);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key(key), text, mods);
        testsupport::typeText(edit, "585");
        QVERIFY2(edit->text() == shown, qPrintable(qs(f.name) + ": " + edit->text()));
    }
}

void GuiFields::enteredText_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("before"); // the field's text
    QTest::addColumn<int>("at");         // where the cursor stands in it
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("cursor"); // where the cursor stands after it

    // The typed run is left out where typedToo is false. For the last case it would also give
    // another result: entered one character at a time, the zero-width space is dropped before the
    // 2 arrives, and the 2 still fits.
    struct Case {
        const char* name;
        QString before;
        int at;
        QString entered;
        QString kept;
        int cursor;
        bool typedToo = true;
    };
    // Beyond the basic plane a character takes two UTF-16 units in a QString. Both must go, or
    // half a pair would stay between the 9 and the 1 and the cursor would not stand at 2.
    const QString tag = QString::fromUcs4(U"\U000e0031"); // a tag character
    const QString longRun = QString(20000, '3') + QChar(0x200b) + QString(20001, '3');
    // Positions count UTF-16 units of the kept text, so dropped characters do not move the cursor.
    // A paste is cut to the room left, and the text already there survives: into "12" at 1 go
    // capacity - 2 sevens, the 2 stays last and the cursor stands before it. The cut comes before
    // the dropping: capacity - 1 ones and a zero-width space fill the room, so the 2 behind them
    // is lost and the field ends one short.
    const Case cases[] = {
        {"zero-width space", "", 0, "12\u200b34.5", "1234.5", 6},
        {"zero-width joiners", "", 0, "1\u200c2\u200d3\u2060", "123", 3},
        {"right-to-left override", "", 0, "\u202e123.45\u202c", "123.45", 6},
        {"bidirectional marks and isolates", "", 0, "\u200e1\u200f2\u20663\u2069\u061c", "123", 3},
        {"byte order mark", "", 0, "\ufeff7.5", "7.5", 3},
        {"soft hyphen", "", 0, "1\u00ad000", "1000", 4},
        {"no-break space", "", 0, "1\u00a0234.5", "1 234.5", 7},
        {"figure, narrow, ideographic and em spaces", "", 0, "1\u2007234\u202f567\u30008\u2003",
         "1 234 567 8 ", 12},
        {"BEL", "", 0, "12\a5", "125", 3},
        {"DEL", "", 0, "12\u007f3", "123", 3},
        {"tab, line feed, carriage return", "", 0, "1\t2\n3\r\n", "123", 3},
        {"line and paragraph separators", "", 0, "4\u20285\u20296", "456", 3},
        {"tag character beyond the basic plane", "", 0, "9" + tag + "1", "91", 2},
        {"visible text stays", "", 0, "12,5 μ", "12,5 μ", 6},
        // Characters that look like a number's take its ASCII forms.
        {"minus sign", "", 0, "\u22127.5", "-7.5", 4},
        {"full-width digits", "", 0, "\uff10\uff11\uff12\uff13\uff14\uff15\uff16\uff17\uff18\uff19",
         "0123456789", 10},
        {"full-width signs and full stop", "", 0, "\uff0b1\uff0e5\uff0d", "+1.5-", 5},
        {"full-width comma stays", "", 0, "\uff11\uff12\uff0c\uff15", "12\uff0c5", 4},
        {"minus sign into the middle", "12", 1, "\u2212", "1-2", 2},
        {"into the middle", "1234", 2, "\u200b.\u200b", "12.34", 3},
        {"nothing visible", "56", 1, "\u200b\u202e", "56", 1},
        // The cursor stands after what was entered, before the rest: 3 typed
        // next makes 1235.
        {"into the middle, after a dropped character", "15", 1, "\u200b2", "125", 2},
        // A field takes no more than its capacity; the rest is dropped.
        {"a 40,001-character paste", "", 0, QString(40001, '7'), QString(kCapacity, '7'), kCapacity,
         false},
        {"a 40,001-character paste with a zero-width space", "", 0, longRun,
         QString(kCapacity, '3'), kCapacity, false},
        {"a long paste into a text", "12", 1, QString(40001, '7'),
         "1" + QString(kCapacity - 2, '7') + "2", kCapacity - 1, false},
        {"a paste that the cut leaves whole", "", 0, QString(kCapacity - 1, '1') + "\u200b2",
         QString(kCapacity - 1, '1'), kCapacity - 1, false},
    };
    // Each case becomes up to three rows with the same expectation, so the way text comes in makes
    // no difference to what is kept.
    for (const Case& c : cases)
        for (const auto& [entry, how] :
             {std::pair{Entry::Pasted, "pasted"}, std::pair{Entry::Typed, "typed"},
              std::pair{Entry::Composed, "composed"}})
            if (entry != Entry::Typed || c.typedToo)
                QTest::addRow("%s, %s", c.name, how)
                    << entry << c.before << c.at << c.entered << c.kept << c.cursor;
}

void GuiFields::enteredText()
{
    QFETCH(Entry, entry);
    QFETCH(QString, before);
    QFETCH(int, at);
    QFETCH(QString, entered);
    QFETCH(QString, kept);
    QFETCH(int, cursor);
    // Set once for all fields, as pasting leaves the clipboard as it is. Only the pasted rows read
    // it.
    QApplication::clipboard()->setText(entered);
    for (const FieldOf& f : inputFields()) {
        QLineEdit* edit = clickInto(f.window, f.name);
        QVERIFY2(edit, f.name.c_str());
        edit->setText(before);
        // This has to follow setText(), which moves the cursor to the end and clears any selection
        // the click made.
        edit->setCursorPosition(at);
        switch (entry) {
        case Entry::Pasted:
            QTest::keySequence(edit, QKeySequence::Paste);
            break;
        case Entry::Typed:
            testsupport::typeText(edit, entered);
            break;
        case Entry::Composed: {
            // What an input method hands over when a composition ends.
            QInputMethodEvent composed;
            // Only the commit string is set and the preedit text stays empty, so the whole text
            // arrives in one piece, as with a paste, but without the clipboard.
            composed.setCommitString(entered);
            // sendEvent() delivers at once and does not take the event over, so it can live on the
            // stack and the text is in place for the check below.
            QApplication::sendEvent(edit, &composed);
            break;
        }
        }
        // The message gives the length and only the first 40 characters, since a failing long row
        // could otherwise print thousands.
        QVERIFY2(edit->text() == kept,
                 qPrintable(qs(f.name) + ": " + QString::number(edit->text().size()) +
                            " characters: " + edit->text().left(40)));
        QCOMPARE(edit->cursorPosition(), cursor);
    }
}

// Each row gives what is pasted and what the field shows once Tab has left it. The two windows
// differ: an intersection number field is rewritten as the number read, so -7.50 becomes -7.5,
// while a TIN field keeps text that is read whole.
void GuiFields::whatAFieldShowsIsWhatItReads_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<ControlName>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("left"); // the text once the field is left

    QTest::newRow("X of A, zero-width space") << Intersection << ic::XXA_B << "12\u200b34.5"
                                              << "1234.5";
    QTest::newRow("Y of A, right-to-left override") << Intersection << ic::YA_B << "\u202e-7.50"
                                                    << "-7.5";
    // Two steps show here: the override character goes as the text comes in, and the trailing zero
    // goes when the field is left.
    QTest::newRow("alpha, no-break space") << Intersection << ic::AA_B << "1\u00a0234.5"
                                           << "1234.5";
    QTest::newRow("gamma, BEL") << Intersection << ic::CCC_B << "12\a5"
                                << "125";
    QTest::newRow("beta, DEL") << Intersection << ic::BBB_B << "12\u007f3"
                               << "123";
    QTest::newRow("X of A, minus sign") << Intersection << ic::XXA_B << "\u2212412345.678"
                                        << "-412345.678";
    QTest::newRow("alpha, full-width digits and full stop")
        << Intersection << ic::A_B << "\uff17\uff10\uff0e\uff15\uff10"
        << "70.5";
    QTest::newRow("X of B, a full-width comma ends the number")
        << Intersection << ic::XXXB_B << "\uff11\uff12\uff0c\uff15"
        << "12";
    // The mu field keeps its text as typed, less what is not seen.
    QTest::newRow("mu keeps its text") << Intersection << ic::MM_B << "\u202e7.50\u00a0g\u200b"
                                       << "7.50 g";
    // The TIN window rewrites a field that is left only where the
    // computation reads a part of it: what it reads whole stays as typed.
    QTest::newRow("TIN X1, zero-width space") << Tin << tc::Text1 << "4\u200b12345.678"
                                              << "412345.678";
    QTest::newRow("TIN X1, blanks") << Tin << tc::Text1 << " 412 345.678 "
                                    << " 412 345.678 ";
    QTest::newRow("TIN Y1, a leading point") << Tin << tc::Text2 << ".5"
                                             << ".5";
    // Reading stops at the comma, so only 12 counts, and the field is cut to show that.
    QTest::newRow("TIN Z1, a decimal comma") << Tin << tc::Text3 << "12,5"
                                             << "12";
    QTest::newRow("TIN X2, a unit") << Tin << tc::Text4 << "412375.12 m"
                                    << "412375.12";
    QTest::newRow("TIN Y3, a second point") << Tin << tc::Text8 << "1.2.3"
                                            << "1.2";
    // No part of this can be read as a number, so the field shows the 0 that is used instead.
    QTest::newRow("TIN X4, letters") << Tin << tc::Text10 << "abc"
                                     << "0";
    // The exponent belongs to the number, so all of it is read and it is not rewritten as 1000.
    QTest::newRow("TIN Y4, an exponent") << Tin << tc::Text11 << "1e3"
                                         << "1e3";
}

// Nothing clears the field first: the expected text is that of the paste alone, so the paste must
// find the field empty or replace what it holds.
void GuiFields::whatAFieldShowsIsWhatItReads()
{
    QFETCH(Window, window);
    QFETCH(ControlName, field);
    QFETCH(QString, pasted);
    QFETCH(QString, left);
    QLineEdit* edit = clickInto(window, field);
    QVERIFY(edit);
    QApplication::clipboard()->setText(pasted);
    QTest::keySequence(edit, QKeySequence::Paste);
    QTest::keyClick(edit, Qt::Key_Tab);
    // The rewriting happens on leaving the field. If Tab did not move the focus, the comparison
    // below would look at text still being edited.
    QVERIFY(QApplication::focusWidget() != edit);
    QCOMPARE(edit->text(), left);
}

void GuiFields::tenMegabytesPastedAreCut()
{
    // Ten megabytes of digits pasted: the field takes the first of them, as
    // many as it holds, and reads the number they make, beyond the double
    // range: the largest double.
    const qsizetype half = 5 << 20;
    // Five times 2 to the 20th is 5,242,880, so the clipboard holds 10,485,761 characters. The
    // zero-width space lies far beyond the cut and must not matter.
    QApplication::clipboard()->setText(QString(half, '9') + QChar(0x200b) + QString(half, '9'));
    QLineEdit* x = clickInto(Intersection, ic::XA_B);
    QVERIFY(x);
    QElapsedTimer clock;
    // Started after the clipboard is filled and the field clicked, so it times the paste and the
    // reading only. The time is reported, not limited, so a slow machine does not fail the test.
    clock.start();
    QTest::keySequence(x, QKeySequence::Paste);
    QCOMPARE(x->text(), QString(kCapacity, '9'));
    testsupport::pressEnter(x);
    // The largest double at 15 significant digits. The last digit is rounded up, so this text
    // stands slightly above the double itself.
    QCOMPARE(x->text(), QString("1.79769313486232E+308"));
    qInfo("pasted and read in %lld ms", qint64(clock.elapsed()));
}

void GuiFields::fieldTakenApartWithTheFocus()
{
    // A field that goes while it has the focus loses it while it is taken
    // apart: nothing of what is gone of it may be touched then.
    constexpr ControlName input("Input"), result("Result");
    const ui::Control table[] = {
        {ui::Kind::Field, input, ui::kWindow, 8, 8, 57, 19},
        {ui::Kind::ResultField, result, ui::kWindow, 8, 40, 97, 19},
    };
    // Even cycles delete the input field and odd ones the result field, ten times each, with a new
    // window every time.
    for (int cycle = 0; cycle < 20; ++cycle) {
        QWidget window;
        ui::Controls controls(&window);
        controls.add(table);
        window.resize(200, 100);
        window.show();
        // A widget has the focus only in the active window, so without this the hasFocus() check
        // below would fail.
        QVERIFY(testsupport::activate(&window));
        QLineEdit* f = controls.get<QLineEdit>(cycle % 2 ? result : input);
        f->setText("125.747501245466");
        f->setFocus(Qt::TabFocusReason);
        QVERIFY(f->hasFocus());
        // Deleted directly, not with deleteLater(), so that the focus is lost inside the
        // destructor, when the parts of the derived class are already gone. The window drops a
        // deleted child from its list and does not delete it again.
        delete f;
        // Only the address is compared here; f may no longer be followed.
        QVERIFY(window.focusWidget() != f);
    }
}

// The three tabs form a ring: Tab and PgDn go forward, Shift+Tab and PgUp back, so 2 leads on to 0
// and 0 back to 2. Rows with equal from and to expect no change of tab.
void GuiFields::tabShortcuts_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("onExitButton"); // else in the tab's first field

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab 0 to 1") << 0 << int(Qt::Key_Tab) << ctrl << 1 << false;
    QTest::newRow("Ctrl+Tab 1 to 2") << 1 << int(Qt::Key_Tab) << ctrl << 2 << false;
    QTest::newRow("Ctrl+Tab 2 round to 0") << 2 << int(Qt::Key_Tab) << ctrl << 0 << false;
    QTest::newRow("Ctrl+Shift+Tab 1 to 0") << 1 << int(Qt::Key_Tab) << ctrlShift << 0 << false;
    QTest::newRow("Ctrl+Shift+Tab 0 round to 2")
        << 0 << int(Qt::Key_Tab) << ctrlShift << 2 << false;
    // The X server gives Shift+Tab as Backtab.
    QTest::newRow("Ctrl+Shift+Backtab 2 to 1")
        << 2 << int(Qt::Key_Backtab) << ctrlShift << 1 << false;
    QTest::newRow("Ctrl+PgDn 1 to 2") << 1 << int(Qt::Key_PageDown) << ctrl << 2 << false;
    QTest::newRow("Ctrl+PgDn 2 round to 0") << 2 << int(Qt::Key_PageDown) << ctrl << 0 << false;
    QTest::newRow("Ctrl+PgUp 2 to 1") << 2 << int(Qt::Key_PageUp) << ctrl << 1 << false;
    QTest::newRow("Ctrl+PgUp 0 round to 2") << 0 << int(Qt::Key_PageUp) << ctrl << 2 << false;
    QTest::newRow("Ctrl+Tab on the exit button") << 1 << int(Qt::Key_Tab) << ctrl << 2 << true;
    QTest::newRow("Ctrl+PgUp on the exit button") << 1 << int(Qt::Key_PageUp) << ctrl << 0 << true;
    // Without Ctrl the keys keep their own work.
    QTest::newRow("Tab stays on the tab") << 1 << int(Qt::Key_Tab) << 0 << 1 << false;
    QTest::newRow("PgDn stays on the tab") << 0 << int(Qt::Key_PageDown) << 0 << 0 << false;
}

void GuiFields::tabShortcuts()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    QFETCH(bool, onExitButton);
    intersection::MainForm* w = windows_->shell().intersection();
    // Indexed by tab number, so the order must be that of the tabs. The click also has to bring
    // that tab to the front, as the window is new for each row.
    const ControlName firsts[] = {ic::XA_B, ic::XXA_B, ic::XXXA_B};
    QVERIFY(clickInto(Intersection, firsts[from]));
    // Done after the click, which chose the tab; this moves only the focus, to a button, so the
    // shortcut is tried from outside a field.
    if (onExitButton)
        w->controls().find(ic::Command1)->setFocus(Qt::TabFocusReason);
    // Sent to whatever has the focus, as a real keyboard would, and not to the tab control
    // directly.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->tabs()->currentIndex(), to);
    // The index alone would not show that the page itself has been brought up.
    QVERIFY(w->tabs()->page(to)->isVisible());
    if (to != from) {
        // The focus does not fall into a field of the page that appears,
        // where leaving it would write 0 into it.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == w);
        QVERIFY(!qobject_cast<QLineEdit*>(focus));
    }
}

// The clicked column is an index into the text, counted from 0. In -1234.5678E+5 index 0 is the
// sign, 7 the 6 after the point, 10 the E and 12 the last 5; each of them must select all 13
// characters. A comma or a unit ends the number, so 12,5 gives 12 or 5, depending on the side
// clicked.
void GuiFields::doubleClickSelectsTheNumber_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<ControlName>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("clicked"); // the character clicked
    QTest::addColumn<QString>("selected");

    const QString n = "-1234.5678E+5";
    QTest::newRow("after the point") << Intersection << ic::XXA_B << n << 7 << n;
    QTest::newRow("before the point") << Intersection << ic::XXA_B << n << 2 << n;
    QTest::newRow("on the sign") << Intersection << ic::XXA_B << n << 0 << n;
    QTest::newRow("on the exponent letter") << Intersection << ic::XXA_B << n << 10 << n;
    QTest::newRow("on the exponent") << Intersection << ic::XXA_B << n << 12 << n;
    QTest::newRow("blanks between digits")
        << Intersection << ic::YYA_B << "4 501 234.56" << 9 << "4 501 234.56";
    QTest::newRow("a unit after the number")
        << Intersection << ic::XXB_B << "7.50 m" << 2 << "7.50";
    QTest::newRow("the unit itself") << Intersection << ic::XXB_B << "7.50 m" << 5 << "m";
    QTest::newRow("after a comma") << Intersection << ic::XA_B << "12,5" << 3 << "5";
    QTest::newRow("before a comma") << Intersection << ic::XA_B << "12,5" << 0 << "12";
    QTest::newRow("TIN field") << Tin << tc::Text4 << n << 7 << n;
    QTest::newRow("result field") << Intersection << ic::XXM1_B << n << 7 << n;
    QTest::newRow("TIN result") << Tin << tc::Text12 << "2.5E-07" << 0 << "2.5E-07";
}

// Finds a pixel inside the wanted character by asking the field itself, so the test depends on no
// font or character width.
void GuiFields::doubleClickSelectsTheNumber()
{
    QFETCH(Window, window);
    QFETCH(ControlName, field);
    QFETCH(QString, text);
    QFETCH(int, clicked);
    QFETCH(QString, selected);
    QLineEdit* edit = clickInto(window, field);
    QVERIFY(edit);
    edit->setText(text);
    edit->repaint(); // the field places its text as it draws it
    // A point within the character clicked: left of the place where a click
    // puts the cursor after it.
    const int y = edit->height() / 2;
    int x = 0;
    // A click puts the cursor at the nearer edge of a character. The loop stops at the first pixel
    // that gives a position past the clicked index, and one step back is the last pixel in the
    // left half of that character. For index 7 that is just left of the middle of the 6.
    while (x < edit->width() && edit->cursorPositionAt(QPoint(x, y)) <= clicked)
        ++x;
    --x;
    // Guards the search: had the character been out of view, x would be -1 or the last pixel of
    // the field, and the double-click would test something else.
    QCOMPARE(edit->cursorPositionAt(QPoint(x, y)), clicked);
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(x, y));
    QCOMPARE(edit->selectedText(), selected);
    // The double-click may select but must not edit.
    QCOMPARE(edit->text(), text);
}

// Makes the QApplication before the test object, which the windows need. The generated file
// included after it needs the whole class, as the class is defined in this source and not in a
// header.
QTEST_MAIN(GuiFields)
#include "test_gui_fields.moc"
